#pragma once
#include "core/database/recordset.h"

#include <QPair>
#include <QString>
#include <QVector>

// The links of foods to the household measures of the catalogue (nEquivalenciasyAlimentos)
// without a window: what the links screen lists, its save and its report.
namespace EquivalenciasAlimentos {

// Every food, the reserved one included, by group and position, with its group's name as
// Grupo (empty when the group is missing): IdAlimento, Descripcion, Grupo.
RsPtr Alimentos();
// Every measure of the catalogue by name, then Desde and Hasta.
RsPtr Medidas();

// A stored link with its measure's columns as the grid shows them (numbers in the
// workstation's plain form).
struct Vinculo {
    QString idEquivalencia, idAlimento, equivalencia, cantidad, desde, hasta;
};
// The stored links whose measure still exists, by food, then the measure's Desde and Hasta.
QVector<Vinculo> Vinculos();

// Replaces every stored link by the given pairs (measure, food), each written as numbers,
// in one transaction: an error leaves the links as they were. A pair whose measure or food
// is empty is left out; one that is no number raises ErrorTavelo before anything is written.
void GrabaVinculos(const QVector<QPair<QString, QString>>& pares);

// The report's query: the stored links with their measure and food (both joins inner).
QString ConsultaInforme();

} // namespace EquivalenciasAlimentos
