#pragma once
#include "distribution/distribucion.h"

#include <QList>
#include <QString>
#include <QVector>

#include <optional>

// The stored daily distributions without a window: the sources a distribution takes its
// foods from, the intakes of the day, the foods offered, the lines of a stored
// distribution, their save and the delete, and the print's query.
namespace TablaDiaria {

// An entry of the source list: its text, the composition table's number ("0" for "Tabla
// Directa") and the table's real energy (the sum of its lines' kcal), the numbers in the
// workstation's plain form.
struct Fuente {
    QString texto, id, calorias;
};
// "Tabla Directa" first, then the patient's composition tables that have at least one line
// and whose energy record exists, newest first: the date, " - ", the record's kcal and
// " Kcal.".
QVector<Fuente> Fuentes(qint64 paciente);
// One such table of the patient as a loaded distribution shows it (" Cal." after the
// kcal); none when the table no longer qualifies.
std::optional<Fuente> FuenteGuardada(qint64 paciente, qint64 idTabla);

// The intakes of the day by their place in it (the reserved row 0 left out), numbers in
// the workstation's plain form.
QVector<Distribucion::Ingesta> Ingestas();

// The foods a source offers, each with its amount: a composition table's lines (their
// full amounts, in line order), or with idTabla 0 every food of the catalogue with amount
// "0", by number or (porOrden, as the filter lists them) by their place in the group. A
// filter that is not blank keeps the foods whose name begins with it, taken literally.
QVector<Distribucion::Alimento> Alimentos(qint64 idTabla, const QString& filtro = QString(),
                                          bool porOrden = false);

// The stored lines of a distribution whose food and intake still exist, by intake number
// and line; with a composition table (idTabla above 0) only those whose food stands among
// that table's lines, each line once. Their texts are made from the food's current name
// and unit.
QVector<Distribucion::Linea> Lineas(qint64 idRegistro, qint64 idTabla);
// The stored household texts of a distribution's lines whose food still exists: line
// number, food, intake and text, with the food's name and unit.
struct EquivalenciaGuardada {
    QString linea, idAlimento, idDiaria, equivalencia, descripcion, unidad;
};
QVector<EquivalenciaGuardada> Equivalencias(qint64 idRegistro);

// Replaces the distribution's stored lines by the lines with a food above 0, numbered 1 to
// n in the given order; amounts are stored as the numbers they read as, household texts
// exactly as they stand. A line whose food, intake or amount does not read as a number
// raises ErrorTavelo. Runs inside the caller's transaction; errors reach the caller.
void GrabaLineas(qint64 idRegistro, const QVector<Distribucion::Linea>& lineas);
// Whether a distribution with that number is stored.
bool Existe(qint64 idRegistro);
// Deletes the distribution's lines and header in one transaction.
void Borra(qint64 idRegistro);

// The print of one distribution (its number bound to '?'): the nine columns of
// "DistribucionDiaria.rpt" by intake number.
QString ConsultaInforme();

// The foods' values of the four totalled nutrients, read afresh (one query for all of them).
Composicion::ValoresAlimentos Valores(const QList<qint64>& alimentos);

} // namespace TablaDiaria
