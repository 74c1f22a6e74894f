#pragma once
#include "core/database/recordset.h"

#include <QString>
#include <cstdint>

// The energy records' data, without any window: the formula catalogue and the record
// numbers of nCalorias.
namespace Calorias {

// Every row of nCaloriasFormulas (Id, Formula, Orden, Activo) in ascending Orden; rows that
// share an Orden keep the order of their Id.
RsPtr Formulas();
// Sets one formula's order and visibility; the values go as bound parameters.
void GuardaFormula(int id, std::int64_t orden, const QString& activo);

// The number of a new record: above the largest IdRegistro and above every record number a
// composition table names as its target, so a deleted record's number is never given again
// while a table still names it.
std::int32_t ProximoRegistro();

} // namespace Calorias
