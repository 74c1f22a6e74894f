/*
 * Reads and updates the record of exports per data set and practice database. LeeConjuntos lists
 * the sets with their last export; RegistraCopia replaces the row of one set and database, asking
 * TraeProximoIdIngresos for a key when there is none yet.
 */
#include "reports/registrocopias.h"

#include "core/base/error.h"
#include "core/database/clavenueva.h"
#include "core/database/conexion.h"

#include <QSqlQuery>

namespace RegistroCopias {

QVector<ConjuntoOfrecido> LeeConjuntos(const QSqlDatabase& ingresos, const QString& base) {
    // The database is compared in the ON clause; in a WHERE it would drop the sets never exported
    // from this base.
    QSqlQuery q = ModZelt::AbreConsulta(
        ingresos,
        QStringLiteral("SELECT nBackupTablas.Id, nBackupTablas.Tabla, nBackupTablas.NombreTabla, "
                       "nBackupRegistros.FechaHora FROM nBackupTablas LEFT JOIN nBackupRegistros "
                       "ON nBackupTablas.Id = nBackupRegistros.IdBackupTabla AND "
                       "nBackupRegistros.BaseDeDatos = ? ORDER BY nBackupTablas.Orden, "
                       "nBackupTablas.Id"),
        {base});
    QVector<ConjuntoOfrecido> r;
    while (q.next())
        r.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                  q.value(3).isNull() ? QDateTime() : q.value(3).toDateTime()});
    return r;
}

int TraeProximoIdIngresos(const QSqlDatabase& ingresos, const QString& tabla, const QString& campoClave) {
    // Names from code only.
    QSqlQuery q = ModZelt::AbreConsulta(
        ingresos, QStringLiteral("SELECT MAX(%1) AS ULTIMO FROM %2").arg(campoClave, tabla));
    // MAX over an empty table still returns one row, holding null. With 7 as the highest key the
    // result is 8.
    if (!q.next() || q.value(0).isNull()) return 1;
    return q.value(0).toInt() + 1;
}

void RegistraCopia(const QSqlDatabase& ingresos, int idBackupTabla, const QString& base, int idUsuario) {
    const QSqlDatabase& db = ingresos;
    // Two workstations exporting at once may both take the next Id: the second takes it again.
    ModZelt::ReintentaClaveNueva(db, [&](int) {
        // The lambda can run again after a key clash, so the key and the flag start afresh on each
        // attempt.
        int id = 0;
        bool existe = false;
        {
            // The inner block ends this query before the DELETE and INSERT use the same
            // connection.
            QSqlQuery q = ModZelt::AbreConsulta(
                db,
                QStringLiteral("SELECT Id FROM nBackupRegistros WHERE IdBackupTabla = ? AND "
                               "BaseDeDatos = ? ORDER BY Id"),
                {idBackupTabla, base});
            if (q.next()) {
                existe = true;
                id = q.value(0).toInt();
            }
        }
        if (!existe)
            id = TraeProximoIdIngresos(db, QStringLiteral("nBackupRegistros"), QStringLiteral("Id"));
        else
            ModZelt::AbreConsulta(db, QStringLiteral("DELETE FROM nBackupRegistros WHERE Id = ?"), {id});
        // FechaHora is not in the list, so the database fills it in.
        ModZelt::AbreConsulta(
            db,
            QStringLiteral("INSERT INTO nBackupRegistros (Id, IdUsuario, IdBackupTabla, BaseDeDatos) "
                           "VALUES (?, ?, ?, ?)"),
            {id, idUsuario, idBackupTabla, base});
    });
}

} // namespace RegistroCopias
