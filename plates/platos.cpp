/*
 * Reads and writes the picture gallery and the plate records through SQL with bound values.
 * Pictures live in nPlatosImagenes; a record names them by number in nPlatosDetalles and keeps its
 * comments in nPlatosComentarios. GrabaIngestas writes those last two tables and ConsultaInforme
 * joins them again, so the rows one leaves decide what the other prints. ImportaImagen, LeeImagen
 * and MuestraImagen carry a picture's bytes from file to table to label.
 */
#include "plates/platos.h"

#include "core/base/error.h"
#include "core/database/clavenueva.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/platform/imagenes.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

using namespace ModZelt;

namespace Platos {

RsPtr Ingestas() {
    return AbreRecordset(QStringLiteral("SELECT Id, Descripcion FROM nPlatoIngesta ORDER BY Orden, Id"));
}

RsPtr Galeria() {
    return AbreRecordset(QStringLiteral("SELECT IdRegistro FROM nPlatosImagenes ORDER BY IdRegistro"));
}

std::optional<QByteArray> LeeImagen(qint64 id) {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT Imagen FROM nPlatosImagenes WHERE IdRegistro = ?"), {id});
    // No row gives nullopt, while a row with an empty picture gives an empty array; MuestraImagen
    // clears the box for both.
    if (rs->RecordCount() == 0) return std::nullopt;
    rs->MoveFirst();
    return rs->Valor(0).toByteArray();
}

bool ImagenEnUso(qint64 id) {
    return ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nPlatosDetalles WHERE IdImagen = ?"), {id})
               .toLongLong() > 0;
}

// Does not look at nPlatosDetalles: ask ImagenEnUso first, since a meal whose picture is gone
// drops out of ConsultaInforme's inner join.
void BorraImagen(qint64 id) {
    Ejecuta(QStringLiteral("DELETE FROM nPlatosImagenes WHERE IdRegistro = ?"), {id});
}

qint64 ImportaImagen(const QString& ruta) {
    QFile archivo(ruta);
    // The length decides before anything is read: a file too large is never loaded.
    const qint64 largo = QFileInfo(ruta).size();
    if (largo == 0) return 0;
    if (largo > kTamanoMaximo)
        throw ErrorTavelo(
            QStringLiteral("La imagen es demasiado grande: el archivo debe ocupar menos de 32 MB."),
            ErrorTavelo::Desbordamiento);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorTavelo(QStringLiteral("No se pudo leer el archivo ") + ruta,
                          ErrorTavelo::ArchivoNoEncontrado);
    const QByteArray bytes = archivo.readAll();
    archivo.close();
    // readAll returns no error of its own, so a short read is noticed by its length; this keeps a
    // cut picture out of the gallery.
    if (bytes.size() != largo)
        throw ErrorTavelo(QStringLiteral("No se pudo leer el archivo ") + ruta,
                          ErrorTavelo::ArchivoNoEncontrado);
    qint64 id = 0;
    // Number and insert share the retried block, so a new attempt takes a fresh number, and id
    // keeps that of the last attempt.
    ReintentaClaveNueva([&](int) {
        id = TraeProximoId(QStringLiteral("nPlatosImagenes"), QStringLiteral("IdRegistro"));
        Ejecuta(QStringLiteral("INSERT INTO nPlatosImagenes (IdRegistro, Imagen) VALUES (?, ?)"),
                {id, bytes});
    });
    return id;
}

void MuestraImagen(const std::optional<QByteArray>& bytes, QLabel* caja) {
    if (!caja) return;
    if (bytes && !bytes->isEmpty()) {
        try {
            ADOBinary::CargaImagenBlob(*bytes, caja);
            return;
        } catch (const std::exception&) {
            // Stored bytes that are no picture: the box stays empty.
        }
    }
    caja->clear();
}

void GrabaIngestas(qint64 idRegistro, const QVector<Ingesta>& ingestas) {
    // Old rows go first, so saving again does not double them. Three meals with pictures 7, 0 and
    // 9 leave two detail rows and three comment rows.
    Ejecuta(QStringLiteral("DELETE FROM nPlatosDetalles WHERE IdRegistro = ?"), {idRegistro});
    for (const Ingesta& i : ingestas)
        if (i.imagen > 0)
            Ejecuta(QStringLiteral("INSERT INTO nPlatosDetalles (IdRegistro, IdPlatoIngesta, IdImagen) "
                                   "VALUES (?, ?, ?)"),
                    {idRegistro, i.id, i.imagen});
    Ejecuta(QStringLiteral("DELETE FROM nPlatosComentarios WHERE IdRegistro = ?"), {idRegistro});
    // A meal without a comment still gets its row: ConsultaInforme uses an inner join on the
    // comments and would otherwise lose the meal's picture.
    for (const Ingesta& i : ingestas)
        Ejecuta(QStringLiteral("INSERT INTO nPlatosComentarios (IdRegistro, IdPlatoIngesta, Observaciones) "
                               "VALUES (?, ?, ?)"),
                {idRegistro, i.id, QString(i.comentario).replace(QLatin1Char('\''), QLatin1Char(' '))});
}

void BorraPlato(const QVariant& idRegistro) {
    Transaccion t;
    // A table name cannot be bound to '?', so these fixed names go into the text; the record
    // number is bound.
    for (const char* tabla : {"nPlatosDetalles", "nPlatos", "nPlatosComentarios"})
        Ejecuta(QStringLiteral("DELETE FROM %1 WHERE IdRegistro = ?").arg(QLatin1String(tabla)),
                {idRegistro});
    t.Confirma();
}

// Comments are matched on record and meal together; on the record alone, three meals with pictures
// would give nine rows. A record without pictures yields no rows, whatever its comments.
QString ConsultaInforme() {
    return QStringLiteral(
        "SELECT nPlatos.IdRegistro AS IdRegistro, nPlatos.Fecha AS Fecha, "
        "nPlatos.Observaciones AS Observaciones, Padron.Apellido AS Apellido, nUsuarios.Nombre AS Nombre, "
        "nPlatosComentarios.Observaciones AS Comentarios, nPlatosImagenes.Imagen AS Imagen, "
        "nPlatoIngesta.Id AS Id, nPlatoIngesta.Descripcion AS Descripcion, "
        "nPlatoIngesta.IdIngesta AS IdIngesta "
        "FROM nPlatos "
        "INNER JOIN Padron ON nPlatos.IdPadron = Padron.IdPadron "
        "INNER JOIN nUsuarios ON nPlatos.IdUsuario = nUsuarios.IdUsuario "
        "INNER JOIN nPlatosDetalles ON nPlatos.IdRegistro = nPlatosDetalles.IdRegistro "
        "INNER JOIN nPlatosImagenes ON nPlatosDetalles.IdImagen = nPlatosImagenes.IdRegistro "
        "INNER JOIN nPlatoIngesta ON nPlatosDetalles.IdPlatoIngesta = nPlatoIngesta.Id "
        "INNER JOIN nPlatosComentarios ON nPlatosDetalles.IdRegistro = nPlatosComentarios.IdRegistro "
        "AND nPlatosDetalles.IdPlatoIngesta = nPlatosComentarios.IdPlatoIngesta "
        "WHERE nPlatos.IdRegistro = ? "
        "ORDER BY nPlatos.IdRegistro, nPlatoIngesta.IdIngesta, nPlatoIngesta.Id");
}

} // namespace Platos
