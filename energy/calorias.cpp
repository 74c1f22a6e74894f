/*
 * Reads and updates the formula catalogue with SQL, and picks the number for a new energy record.
 */
#include "energy/calorias.h"

#include "core/database/conexion.h"
#include "core/database/constructores.h"

#include <algorithm>

namespace Calorias {

RsPtr Formulas() {
    return AbreRecordset(
        QStringLiteral("SELECT Id, Formula, Orden, Activo FROM nCaloriasFormulas ORDER BY Orden, Id"));
}

void GuardaFormula(int id, std::int64_t orden, const QString& activo) {
    ModZelt::Ejecuta(QStringLiteral("UPDATE nCaloriasFormulas SET Orden = ?, Activo = ? WHERE Id = ?"),
                     {static_cast<qlonglong>(orden), activo, id});
}

std::int32_t ProximoRegistro() {
    // Taking the larger proposal clears both tables: with 8 from nCalorias and 12 from
    // nTablaCalorias, the new record gets 12.
    return std::max(ModZelt::TraeProximoId(QStringLiteral("nCalorias"), QStringLiteral("IdRegistro")),
                    ModZelt::TraeProximoId(QStringLiteral("nTablaCalorias"), QStringLiteral("IdCalorias")));
}

} // namespace Calorias
