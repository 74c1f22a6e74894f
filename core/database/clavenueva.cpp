#include "core/database/clavenueva.h"

#include "core/base/error.h"
#include "core/database/conexion.h"

namespace ModZelt {

void ReintentaClaveNueva(const std::function<void(int intento)>& intento, int intentos) {
    ReintentaClaveNueva(Conexion(), intento, intentos);
}

void ReintentaClaveNueva(const QSqlDatabase& db, const std::function<void(int intento)>& intento,
                         int intentos) {
    for (int vez = 0;; ++vez) {
        Transaccion t(db);
        try {
            intento(vez);
            t.Confirma();
            return;
        } catch (const ErrorTavelo& e) {
            // Only a clean roll-back of this attempt lets the next one start where it did.
            if (e.Numero() != ErrorTavelo::ClaveDuplicada || vez + 1 >= intentos || !t.Deshace()) throw;
        }
    }
}

} // namespace ModZelt
