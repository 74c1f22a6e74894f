/*
 * Works out what a pie drawing needs, from typed rows to angles and rectangles. Sectores picks and
 * reads the rows, Normaliza must then turn the percentages into shares of 100, and Angulos adds
 * them up into radians that Dieciseisavos converts for QPainter. Capas and Elipse place the
 * stacked ellipses of the rim. The functions keep no state between calls.
 */
#include "plates/torta.h"

#include "core/base/error.h"
#include "core/database/numeros.h"
#include "core/shell/dibujos.h"

#include <algorithm>
#include <cmath>

namespace Torta {

Decimal4 LeePorcentaje(const QString& texto) {
    return Decimal4::Lee(texto).value_or(Decimal4());
}

Decimal4 Total(const QStringList& porcentajes) {
    Decimal4 total;
    for (const QString& p : porcentajes)
        total += LeePorcentaje(p);
    return total;
}

QColor ColorTotal(const QString& texto) {
    // The text itself is compared, so "100,00" comes out red. The lowest byte is red here, which
    // makes 0x0000FF red, not blue.
    if (texto == QLatin1String("0")) return Dibujos::ColorVB(0x000000);
    if (texto == QLatin1String("100")) return Dibujos::ColorVB(0x008000);
    return Dibujos::ColorVB(0x0000FF);
}

bool TomaParte(const QString& descripcion, const QString& porcentaje) {
    if (descripcion.isEmpty()) return false;
    const auto p = Decimal4::Lee(porcentaje);
    return p && p->Redondea(0) > Decimal4(0);
}

QVector<SectorTorta> Sectores(const QVector<FilaTorta>& filas) {
    QVector<SectorTorta> r;
    for (const FilaTorta& f : filas) {
        // Skipped before its colour is read, so a bad colour in an unused row raises nothing.
        if (!TomaParte(f.descripcion, f.porcentaje)) continue;
        const auto color = LeeColor(f.color);
        if (!color)
            throw ErrorTavelo(QStringLiteral("No coinciden los tipos: \"%1\" no es un color").arg(f.color),
                              ErrorTavelo::TipoIncompatible);
        r.append({LeePorcentaje(f.porcentaje), *color, f.descripcion});
    }
    return r;
}

bool Normaliza(QVector<SectorTorta>& sectores) {
    Decimal4 suma;
    for (const SectorTorta& s : sectores)
        suma += s.Porcentaje;
    if (suma.EsCero()) return false;
    // The sum is complete before the first share is overwritten. Three rows of 30 give 33.3333
    // each, 99.9999 together.
    for (SectorTorta& s : sectores)
        s.Porcentaje = Decimal4::ProductoCociente(Decimal4(100), s.Porcentaje, suma, 4);
    return true;
}

QVector<Angulo> Angulos(const QVector<SectorTorta>& sectores) {
    QVector<Angulo> r;
    r.reserve(sectores.size());
    Decimal4 acumulado;
    for (const SectorTorta& s : sectores) {
        Angulo a;
        // A slice starts from the same sum the previous one ended on, so neighbours share an edge
        // without a gap.
        a.inicio = kVuelta * acumulado.ADouble() / 100;
        acumulado += s.Porcentaje;
        a.fin = kVuelta * acumulado.ADouble() / 100;
        r.append(a);
    }
    // The shares may sum to a little more or less than 100: the pie closes where it began.
    if (!r.isEmpty()) r.last().fin = kVuelta;
    return r;
}

int Dieciseisavos(double radianes) {
    return static_cast<int>(std::lround(radianes / kVuelta * 5760.0));
}

quint32 OscureceColor(quint32 color) {
    // The floor stops a dark channel from borrowing from the next: red 200, green 100 and blue 10
    // become 170, 70 and 0.
    auto canal = [](int v) { return static_cast<quint32>(std::max(v - 30, 0)); };
    const quint32 rojo = canal(static_cast<int>(color & 0xFF));
    const quint32 verde = canal(static_cast<int>((color & 0xFF00) / 256));
    const quint32 azul = canal(static_cast<int>((color & 0xFF0000) / 65536));
    return rojo + 256 * verde + 65536 * azul;
}

std::optional<quint32> LeeColor(const QString& texto) {
    const auto n = ModZelt::LeeEntero(texto, 0, 0xFFFFFF);
    if (!n) return std::nullopt;
    return static_cast<quint32>(*n);
}

QString TextoColor(const QColor& color) {
    return QString::number(color.red() + 256 * color.green() + 65536 * color.blue());
}

double Radio(int ancho, int alto) {
    return std::min(ancho, alto) / 2.0 - 20;
}

QVector<int> Capas() {
    QVector<int> r;
    // Starts at 37 - 20 = 17; lround keeps a floating-point product slightly off 20 from costing a
    // layer.
    for (int k = static_cast<int>(std::lround(37 - 25 * kAspecto)); k >= 6; --k)
        r.append(k);
    return r;
}

QRectF Elipse(double radio, int k) {
    // With radius 80 and k 5 the centre is (85, 85) and the box is 160 by 128 from (5, 21); a
    // larger k just moves it down.
    const QPointF centro(radio + 5, radio + k);
    return QRectF(centro.x() - radio, centro.y() - kAspecto * radio, 2 * radio, 2 * kAspecto * radio);
}

QRect CajaLeyenda(int i) {
    return QRect(2, 24 * (i + 1), 16, 16);
}

QPoint TextoLeyenda(int i) {
    return QPoint(24, 24 * i + 26);
}

} // namespace Torta
