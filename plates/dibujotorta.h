#pragma once
#include "plates/torta.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// The plate diagram drawn into memory bitmaps and saved as a bitmap file, without a window.
namespace Torta {

// The drawing area and the legend, in pixels.
inline constexpr QSize kAreaTorta(313, 289);
inline constexpr QSize kAreaLeyenda(89, 289);

// A white bitmap of that size (RGB32).
QImage ImagenEnBlanco(const QSize& tamano);

// Where legend entry i shows: its filled square and the rectangle its description takes.
struct EntradaLeyenda {
    QRect caja;
    QRect texto;
};
// The legend's entries for these descriptions in a legend of that width: a description
// wraps in the width right of its square (at word boundaries, a longer word anywhere) and
// the entries below move down by its further lines, so each shows whole; entries of one
// line stand where CajaLeyenda and TextoLeyenda put them.
QVector<EntradaLeyenda> DisposicionLeyenda(const QStringList& descripciones, const QFont& fuente, int ancho);
// The legend: the area cleared to white, then for each slice its filled square and its
// description beside it, as DisposicionLeyenda lays them out, in the given font.
void DibujaLeyenda(QImage& leyenda, const QVector<SectorTorta>& sectores, const QFont& fuente);
// The pie with its rim, without antialiasing: the slices' percentages become their shares
// of 100; the area is cleared to white and the twelve darker layers of the rim are drawn
// deepest first, then the top face. With no slice (a sum of 0) the area keeps what it
// showed.
void DibujaTorta(QImage& area, QVector<SectorTorta> sectores);

// Whether a picture name can be a file name inside the pictures folder: not empty, not
// "." or "..", and without "/", "\", ":" or a control character.
bool NombreImagenValido(const QString& nombre);
// The file of a picture: the program folder's "Imagenes", the name, ".bmp". Raises
// ErrorTavelo for a name NombreImagenValido refuses.
QString RutaImagen(const QString& carpetaPrograma, const QString& nombre);
// Writes the bitmap as a ".bmp" file, replacing a file of that name; the file appears
// whole or not at all. Raises ErrorTavelo when it cannot be written (a missing folder, no
// room).
void GuardaImagen(const QImage& imagen, const QString& ruta);

} // namespace Torta
