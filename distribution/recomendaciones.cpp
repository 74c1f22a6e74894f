/*
 * Saves a patient's chosen recommendations by deleting the old rows and inserting the new ones,
 * and gives the query that prints them.
 */
#include "distribution/recomendaciones.h"

#include "core/database/conexion.h"
#include "core/database/constructores.h"

using namespace ModZelt;

namespace Recomendaciones {

void GrabaSeleccion(qint64 idPadron, const QStringList& ids, int idUsuario) {
    Transaccion t;
    // Deleting first keeps a recommendation chosen again from standing twice. With an empty list
    // nothing is inserted and the patient ends with no recommendations.
    Ejecuta(QStringLiteral("DELETE FROM nRecomendacionesDetalles WHERE IdPadron = ?"), {idPadron});
    for (const QString& id : ids) {
        const Entradas e{Entra(QStringLiteral("IdRegistro"), id, QStringLiteral("N")),
                         Entra(QStringLiteral("IdPadron"), QString::number(idPadron), QStringLiteral("N")),
                         Entra(QStringLiteral("IdUsuario"), QString::number(idUsuario), QStringLiteral("N"))};
        Ejecuta(ArmaInsert(QStringLiteral("nRecomendacionesDetalles"), e, 2));
    }
    // Reached only when every insert went through; an error before it leaves the old rows in
    // place.
    t.Confirma();
}

QString ConsultaInforme() {
    // The inner joins leave out a row whose patient, recommendation or user is no longer stored.
    return QStringLiteral(
        "SELECT nRecomendacionesDetalles.IdRegistro, nUsuarios.Nombre, Padron.Apellido, "
        "nRecomendaciones.Descripcion FROM ((nRecomendacionesDetalles "
        "INNER JOIN Padron ON Padron.IdPadron = nRecomendacionesDetalles.IdPadron) "
        "INNER JOIN nRecomendaciones ON nRecomendaciones.IdRegistro = nRecomendacionesDetalles.IdRegistro) "
        "INNER JOIN nUsuarios ON nUsuarios.IdUsuario = nRecomendacionesDetalles.IdUsuario "
        "WHERE nRecomendacionesDetalles.IdPadron = ?");
}

} // namespace Recomendaciones
