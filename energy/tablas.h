#pragma once
#include "energy/comparacion.h"
#include "energy/composicion.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

class Recordset;

// What the composition table screen reads, without a window: the foods' values for a
// recomputation, the nutrients its grid lists, the recommended intakes of the patient's
// band, the categories, the foods it adds and the energy records it targets.
namespace Tablas {

// Every value row of the given foods, read at once (one query for the whole table): the
// four nutrients of the lines and all the nutrient totals come from one read. Given
// nutrients, only their rows are read.
Composicion::ValoresAlimentos ValoresAlimentos(const QList<qint64>& alimentos,
                                               const QList<int>& componentes = {});

// The nutrients of the nutrient grid: shown ("Ver") and active, ordered by Orden alone.
QVector<Composicion::Nutriente> Nutrientes();

// The intake rows of a band: whole-year bands (Edad "A") whose bounds hold the age, both
// inclusive, for the sex letter or for both sexes ("N"), and, when given, of one
// category. Ordered by Orden, EdadDesde, OrdenSexo and Id, so the row read last, which wins
// for its nutrient, is always the same one.
QVector<Comparacion::Ingesta> Ingestas(int edad, const QString& letraSexo,
                                       const std::optional<QString>& categoria = std::nullopt);
// The distinct categories of the intake rows (the reserved row 0 left out).
QStringList Categorias();

// A food's name; none when no food has the number.
std::optional<QString> DescripcionAlimento(qint64 idAlimento);

// One value row of a food as the add reads it.
struct ValorAgregado {
    QString idAlimento, descripcion, protector;
    int idComponente = 0;
    QVariant valor;
};
// The food joined with its value rows; empty when there is no such food or it has no value.
QVector<ValorAgregado> AlimentoConValores(qint64 idAlimento);

// The energy records offered as the table's target: the patient's (bound to '?'), newest
// first, each shown as its date, " - " and its kcal (TextoObjetivo) with its IdRegistro as key.
QString ConsultaObjetivos();
QString TextoObjetivo(const Recordset& fila);
// An energy record as a target: its text in the target list, and the target row's figures
// (carbohydrate, protein and fat grams and kcal, in the workstation's plain form); none
// when the record does not exist.
struct Objetivo {
    QString texto;
    QStringList figuras;
};
std::optional<Objetivo> LeeObjetivo(const QString& idRegistro);

} // namespace Tablas
