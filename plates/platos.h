#pragma once
#include "core/database/recordset.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

class QLabel;

// The plate records and the picture gallery without a window: the meals, the gallery's
// pictures, the import of a file, the save and delete of a record, the printed record.
namespace Platos {

// The largest file the gallery takes: 32 MiB less one byte.
inline constexpr qint64 kTamanoMaximo = 32 * 1024 * 1024 - 1;

// The meals (Id, Descripcion), by Orden.
RsPtr Ingestas();

// The gallery: the numbers of its pictures (IdRegistro), ascending, so a new import comes
// last. The pictures themselves are read one at a time, when shown.
RsPtr Galeria();
// The stored bytes of a picture; none when no picture has that number.
std::optional<QByteArray> LeeImagen(qint64 id);
// Whether a plate record names the picture.
bool ImagenEnUso(qint64 id);
void BorraImagen(qint64 id);

// Stores the file's bytes, exactly as they are, as a new picture numbered MAX + 1, and
// returns its number; an empty file stores nothing and gives 0. A file of 32 MiB or more,
// or one that cannot be read, raises ErrorTavelo and stores nothing.
qint64 ImportaImagen(const QString& ruta);

// Draws stored bytes into a picture box, scaled to fit and centred; bytes that are no
// picture, and no bytes, leave the box empty. Never raises.
void MuestraImagen(const std::optional<QByteArray>& bytes, QLabel* caja);

// One meal of a record being saved: its picture (0 for none) and its comment.
struct Ingesta {
    qint64 id = 0;
    qint64 imagen = 0;
    QString comentario;
};
// Replaces the record's pictures (one row per meal with a picture above 0) and comments
// (one row per meal, empty ones included; an apostrophe is stored as a blank). Runs
// inside the caller's transaction; errors reach the caller.
void GrabaIngestas(qint64 idRegistro, const QVector<Ingesta>& ingestas);
// Deletes the record's pictures, the record and its comments, in one transaction. The
// gallery is not touched.
void BorraPlato(const QVariant& idRegistro);

// The printed record, IdRegistro bound to '?': one row per meal whose picture is still
// in the gallery, by IdIngesta and Id.
QString ConsultaInforme();

} // namespace Platos
