#pragma once
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

// Mouse cursors kept as Windows cursor files (.cur) in the program folder.
namespace Cursores {

// The file name of the links' hand cursor in the program folder.
inline constexpr const char* ArchivoMano = "HAND-M.CUR";

// The links' hand: HAND-M.CUR of the program folder, or the system's pointing hand when the
// file is missing or unreadable (never an error).
QCursor CursorMano();

// Reads a cursor file: its first picture and hot spot; nullopt when it is no cursor file.
std::optional<QCursor> LeeCursor(const QString& ruta);
// The picture and hot spot of a cursor file's first entry.
struct Imagen {
    QImage imagen;
    QPoint punto;
};
std::optional<Imagen> LeeImagenCursor(const QString& ruta);

// Writes a picture (up to 256 × 256) as a cursor file with the given hot spot; false when
// the file cannot be written.
bool EscribeCursor(const QImage& imagen, QPoint punto, const QString& ruta);

// Our own hand picture (32 × 32, black outline, white fill, transparent around) and its hot
// spot, the tip of the pointing finger.
QImage DibujoMano();
QPoint PuntoMano();

} // namespace Cursores
