#pragma once
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// The stored composition tables without a window: their numbers, the save of a table's
// lines and nutrient totals, what a load or a copy reads back, the delete, the upkeep of
// the recommended-intake bands and the queries of the lookup and the two reports.
namespace TablaCalorias {

// The number "&Nuevo" proposes: above the largest table number and above every number a
// daily distribution (IdTablaCalorias) or a replacement list (IdRegistro) names, so a new
// table never meets the rows a deleted table left behind.
std::int32_t ProximoRegistro();
// Whether a new table may not take the number: a table has it, or a distribution or a
// replacement list names it.
bool NumeroOcupado(qint64 idRegistro);

// One row of the lines grid as the save reads it: the cells' texts.
struct LineaGrilla {
    QString idAlimento, cantidad, hidratos, proteinas, grasas, kcal, equivalencia;
};
// Replaces the table's stored lines by one line per row, numbered 1 to n in the given
// order. Quantities and figures are stored as the numbers the cells show in the
// workstation's form (an empty figure is 0); a blank household text is the one
// TraeEquivalencia gives for the quantity of the food. Each line takes the stock and free
// comment of the first stored line of its food (by Linea), and a food new to the table
// gets 0 and the empty text; household and free texts are stored exactly as they stand
// (apostrophes included), as the line editors store them. A quantity or food number that does not read as a
// number raises ErrorTavelo. Runs inside the caller's transaction; errors reach the caller.
void GrabaLineas(qint64 idRegistro, const QVector<LineaGrilla>& lineas);

// One row of the nutrient grid: its nutrient (empty on the grid's trailing empty row,
// which is not written) and its total as shown.
struct TotalGrilla {
    QString idComponente, total;
};
// Replaces the table's stored nutrient totals, each the number the grid shows.
void GrabaTotales(qint64 idRegistro, const QVector<TotalGrilla>& totales);

// A stored line joined with its food, as the load and the copy show it: the quantity in
// the workstation's plain form, an empty text for a Null protector or household text.
struct LineaGuardada {
    QString idAlimento, descripcion, cantidad, protector, equivalencia;
};
// The table's lines whose food still exists, by Linea.
QVector<LineaGuardada> Lineas(qint64 idRegistro);
// The table's stored totals: the nutrient and its amount.
QVector<QPair<QString, double>> Totales(qint64 idRegistro);
// The household texts of the table's stored lines (food, text), in the order read.
QVector<QPair<QString, QString>> Equivalencias(qint64 idRegistro);

// Deletes the table's lines, totals and header in one transaction.
void Borra(qint64 idRegistro);

// Rewrites the recommended-intake bands that start at 150 to the band 70 to 110.
void ActualizaBandas();

// The lookup of other patients' tables: surname as Nombre, date, remark and IdRegistro,
// by surname and date; the patient's own tables (when 'paciente' holds a number) are
// left out, and so are tables without a patient row.
QString ConsultaOtrasTablas(const QString& paciente);

// The reports of a table: the food list (its number bound to '?'), and the calculation
// detail and its nutrient totals (the number written in). The table's own print lists the
// foods in line order; the diet folder lists them by food.
enum class OrdenLista { PorLinea, PorAlimento };
QString ConsultaLista(OrdenLista orden = OrdenLista::PorLinea);
QString ConsultaDetalle(qint64 idRegistro);
QString ConsultaTotales(qint64 idRegistro);

} // namespace TablaCalorias
