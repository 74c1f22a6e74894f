#pragma once
#include "core/base/decimal4.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <optional>

// The arithmetic of a plate diagram, without a window: the running total of the typed
// percentages, which rows become slices, their shares of a whole pie and its angles, the
// darker shade of the rim, and where the pie and the legend entries lie. Colours are
// numbers with red in the lowest byte, green in the middle one and blue in the highest
// (red + 256 x green + 65536 x blue).
namespace Torta {

// One slice of a drawing.
struct SectorTorta {
    Decimal4 Porcentaje; // the typed percentage; after Normaliza, its share of 100
    quint32 Color = 0;
    QString Descripcion;
};

// One row of the slice grid as the drawing reads it.
struct FilaTorta {
    QString descripcion;
    QString porcentaje; // as typed, in the workstation's form
    QString color;      // the colour number as text
};

// 2π as the drawing takes it.
inline constexpr double kVuelta = 6.2831853;
// Vertical radius over horizontal radius.
inline constexpr double kAspecto = 0.8;

// A typed percentage: the workstation's form; an empty text or one that is no number is 0.
Decimal4 LeePorcentaje(const QString& texto);
// The sum of the rows' percentages.
Decimal4 Total(const QStringList& porcentajes);
// The colour of the total's text: black when it reads exactly "0", green (&H8000) when
// exactly "100", red otherwise.
QColor ColorTotal(const QString& texto);

// Whether a row becomes a slice: it has a description and its percentage, rounded to a
// whole number with an exact half to the even digit, is above 0 (0,5 is not, 0,51 is).
bool TomaParte(const QString& descripcion, const QString& porcentaje);
// The slices of the rows that take part, in grid order. Raises ErrorTavelo (type
// mismatch) when such a row's colour is no colour number.
QVector<SectorTorta> Sectores(const QVector<FilaTorta>& filas);
// Each percentage becomes 100 × p / sum, kept to four decimals. False, and nothing
// changes, when the sum is 0 (an empty list).
bool Normaliza(QVector<SectorTorta>& sectores);

// A slice's angles in radians, counter-clockwise from 3 o'clock.
struct Angulo {
    double inicio = 0;
    double fin = 0;
};
// The angles of the slices from their cumulative shares; the first starts at 0 and the
// last ends at a whole turn, whatever the rounding of the shares.
QVector<Angulo> Angulos(const QVector<SectorTorta>& sectores);
// An angle in sixteenths of a degree, as QPainter takes it (a whole turn is 5760).
int Dieciseisavos(double radianes);

// Each of red, green and blue less 30, floored at 0.
quint32 OscureceColor(quint32 color);
// The colour number of a text: a whole number from 0 to &HFFFFFF; none otherwise.
std::optional<quint32> LeeColor(const QString& texto);
// The colour number of a colour, as decimal digits.
QString TextoColor(const QColor& color);

// The horizontal radius of the pie in an area of that size: the smaller side halved,
// less 20.
double Radio(int ancho, int alto);
// The vertical offsets of the centres of the rim's layers, deepest first (17 down to 6).
QVector<int> Capas();
// The vertical offset of the top face's centre.
inline constexpr int kCapaSuperior = 5;
// The bounding box of the ellipse centred (r + 5, r + k) with radii r and 0.8 r.
QRectF Elipse(double radio, int k);

// The filled square of legend entry i (0-based), 16 pixels a side from (2, 24(i + 1)).
QRect CajaLeyenda(int i);
// Where the description of legend entry i starts (its top left corner).
QPoint TextoLeyenda(int i);

} // namespace Torta
