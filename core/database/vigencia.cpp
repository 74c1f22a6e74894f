#include "core/database/vigencia.h"

#include "core/base/error.h"
#include "core/database/conexion.h"

namespace ModZelt {

bool FilaGuardada(const QString& tabla, const QString& campo, const QVariant& clave) {
    // Looked up, not taken from an update's count of rows: MariaDB counts only the rows an
    // update changes, so an edit that changes no value would read as a row gone.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + tabla + QStringLiteral(" WHERE ") + campo +
                  QStringLiteral(" = ?");
    if (EsMySQL()) sql += QStringLiteral(" FOR UPDATE");
    return ValorUnico(sql, {clave}).toLongLong() > 0;
}

void ExigeFila(const QString& tabla, const QString& campo, const QVariant& clave) {
    if (!FilaGuardada(tabla, campo, clave))
        throw ErrorTavelo(QStringLiteral("Seleccione registro"), ErrorTavelo::ValorInvalido);
}

} // namespace ModZelt
