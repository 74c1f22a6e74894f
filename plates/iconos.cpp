/*
 * Paints small pictures with QPainter instead of loading them from files. Each public function
 * passes Lienzo a side and a lambda that draws on that square. The coordinates are fitted by hand
 * to that side, so a new side means new shapes; only Bola scales with its size. Later shapes cover
 * earlier ones, and the pen and brush stay set until something changes them.
 */
#include "plates/iconos.h"

#include "core/platform/imagenes.h"

#include <QLineF>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

#include <initializer_list>

namespace IconosPlatos {

using ModZelt::Lienzo;

namespace {

// The outline and the fill of the shapes that follow.
void Lapiz(QPainter& p, const QPen& borde, const QBrush& relleno) {
    p.setPen(borde);
    p.setBrush(relleno);
}

// Strokes drawn one by one in the pen, as arrows, crosses and plus signs are.
void Trazos(QPainter& p, const QPen& pen, std::initializer_list<QLineF> lineas) {
    p.setPen(pen);
    for (const QLineF& l : lineas)
        p.drawLine(l);
}

// The cuts are in sixteenths of a degree, so 5760 closes the circle. drawPie takes a start and a
// span, hence the subtraction: the second slice starts at 2000 and spans 1400, or 87.5 degrees.
// The painter is left without a pen, so set one before drawing lines.
void Torta(QPainter& p, const QRectF& r) {
    const QColor colores[] = {QColor(0x43, 0xa0, 0x47), QColor(0xe6, 0x91, 0x38), QColor(0x42, 0x85, 0xf4),
                              QColor(0xd3, 0x2f, 0x2f)};
    const int partes[] = {0, 2000, 3400, 4600, 5760};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colores[i]);
        p.drawPie(r, partes[i], partes[i + 1] - partes[i]);
    }
}

} // namespace

QIcon Paleta() {
    return Lienzo(16, [](QPainter& p) {
        p.setPen(QColor(0x42, 0x42, 0x42));
        const QColor colores[] = {QColor(0xe5, 0x39, 0x35), QColor(0x43, 0xa0, 0x47),
                                  QColor(0x1e, 0x88, 0xe5)};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(colores[i]);
            // The step of 4.5 leaves half a pixel between swatches 4 wide; the corners are (1.5,
            // 4.5), (6, 6.5) and (10.5, 4.5).
            p.drawRect(QRectF(1.5 + i * 4.5, 4.5 + (i % 2) * 2, 4, 6));
        }
    });
}

QIcon NuevoComponente() {
    return Lienzo(22, [](QPainter& p) {
        Torta(p, QRectF(1, 4, 15, 15));
        Trazos(p, QPen(QColor(0x2e, 0x7d, 0x32), 2.5), {{17, 2, 17, 10}, {13, 6, 21, 6}});
    });
}

QIcon Graficar() {
    return Lienzo(22, [](QPainter& p) {
        Lapiz(p, Qt::NoPen, QColor(0x75, 0x75, 0x75));
        // The grey ellipse has the pie's size but lies 3 pixels lower, so the pie drawn over it
        // leaves just the lower edge showing as the rim.
        p.drawEllipse(QRectF(1, 6, 20, 14));
        Torta(p, QRectF(1, 3, 20, 14));
    });
}

QIcon Guardar() {
    return Lienzo(18, [](QPainter& p) {
        Lapiz(p, QColor(0x1a, 0x23, 0x7e), QColor(0x39, 0x49, 0xab));
        p.drawRoundedRect(QRectF(1.5, 1.5, 15, 15), 1.5, 1.5);
        p.fillRect(QRectF(4, 2, 10, 5), Qt::white);
        p.fillRect(QRectF(4, 10, 10, 6), QColor(0xc5, 0xca, 0xe9));
    });
}

QIcon Salir() {
    return Lienzo(18, [](QPainter& p) {
        Lapiz(p, QColor(0x5d, 0x40, 0x37), QColor(0x8d, 0x6e, 0x63));
        p.drawRect(QRectF(2.5, 1.5, 8, 15));
        Trazos(p, QPen(QColor(0xc6, 0x28, 0x28), 2), {{8, 9, 16, 9}, {13, 6, 16, 9}, {13, 12, 16, 9}});
    });
}

QIcon Navegador(int k) {
    return Lienzo(16, [k](QPainter& p) {
        Lapiz(p, Qt::NoPen, QColor(0x1a, 0x23, 0x7e));
        // A triangle pointing left (k 0 and 1) or right (2 and 3); the outer ones with a bar.
        const bool derecha = k >= 2;
        // x is the left edge of a triangle 7 wide, whichever way it points. For k 0 the bar fills
        // 2 to 4 and the triangle 5 to 12; k 3 mirrors that.
        auto triangulo = [&](double x) {
            const QPointF puntas[] = {
                {derecha ? x : x + 7, 3}, {derecha ? x : x + 7, 13}, {derecha ? x + 7 : x, 8}};
            p.drawPolygon(puntas, 3);
        };
        if (k == 0 || k == 3) {
            p.drawRect(QRectF(derecha ? 12 : 2, 3, 2, 10));
            triangulo(derecha ? 4 : 5);
        } else {
            triangulo(4.5);
        }
    });
}

QIcon BuscarImagen() {
    return Lienzo(18, [](QPainter& p) {
        Lapiz(p, QColor(0xa0, 0x6e, 0x00), QColor(0xff, 0xc8, 0x3d));
        p.drawRect(QRectF(1.5, 4.5, 11, 9));
        p.drawRect(QRectF(1.5, 3, 5, 2));
        // The handle is drawn with this same pen, so it must stay set after the lens.
        Lapiz(p, QPen(QColor(0x30, 0x30, 0x30), 1.6), QColor(0xe3, 0xf2, 0xfd));
        p.drawEllipse(QRectF(8, 7, 6, 6));
        p.drawLine(QPointF(13.2, 12.2), QPointF(16.5, 15.5));
    });
}

QIcon BorrarImagen() {
    return Lienzo(18, [](QPainter& p) {
        Lapiz(p, QColor(0x60, 0x60, 0x60), Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        Torta(p, QRectF(4, 4, 8, 8));
        Trazos(p, QPen(QColor(0xd3, 0x2f, 0x2f), 2.2), {{9, 8, 16, 16}, {16, 8, 9, 16}});
    });
}

QPixmap Bola(const QColor& color, int lado) {
    return Lienzo(lado, [&](QPainter& p) {
        // The highlight sits up and left of the centre: with lado 20 it starts at (7, 7) and
        // reaches the dark shade 12 pixels away.
        QRadialGradient brillo(QPointF(lado * 0.35, lado * 0.35), lado * 0.6);
        brillo.setColorAt(0, color.lighter(170));
        brillo.setColorAt(1, color.darker(130));
        Lapiz(p, Qt::NoPen, brillo);
        p.drawEllipse(QRectF(1, 1, lado - 2, lado - 2));
    });
}

} // namespace IconosPlatos
