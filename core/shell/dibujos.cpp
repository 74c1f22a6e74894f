/*
 * Paints the shell's pictures with QPainter at the size the caller asks for and returns them by
 * value; no state is kept here, so each call paints again. Backgrounds fill a local pixmap, while
 * the key, the logo and the toolbar icons draw through ModZelt::Lienzo with a lambda. One helper,
 * Hoja, draws the leaf in the splash, the logo and the food icon. The larger pictures use
 * fractions of the requested size and so scale with it; the 16-pixel ones use fixed coordinates.
 */
#include "core/shell/dibujos.h"

#include "core/platform/imagenes.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QWidget>

namespace Dibujos {

// The lowest byte is red and the third is blue, the reverse of the usual RRGGBB: 0xA96634 gives
// red 0x34, green 0x66, blue 0xA9. Bits above the third byte are ignored.
QColor ColorVB(unsigned int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

namespace {

// A stylised leaf: the product's emblem.
void Hoja(QPainter& p, const QPointF& centro, double largo, double angulo, const QColor& color) {
    // The save and restore pair keeps the moved origin, the rotation, the pen and the brush from
    // leaking into what the caller draws next.
    p.save();
    // Translating before rotating makes the leaf turn about its stalk, which sits at centro; the
    // other way round the stalk's position would be rotated too. Degrees run clockwise because y
    // grows downwards, so -90 points the leaf straight up.
    p.translate(centro);
    p.rotate(angulo);
    QPainterPath path;
    path.moveTo(0, 0);
    // Two curves mirrored about the x axis, out to the tip and back, close the outline at the
    // stalk.
    path.cubicTo(largo * 0.25, -largo * 0.35, largo * 0.75, -largo * 0.35, largo, 0);
    path.cubicTo(largo * 0.75, largo * 0.35, largo * 0.25, largo * 0.35, 0, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
    p.setPen(QPen(color.darker(140), largo * 0.03));
    p.drawLine(QPointF(0, 0), QPointF(largo * 0.95, 0));
    p.restore();
}

} // namespace

// Qt's parent ownership frees the band together with padre. The background is filled from the
// palette, so auto-fill has to be on for the grey to show.
QWidget* BandaBotones(QWidget* padre, const QRect& zona) {
    auto* banda = new QWidget(padre);
    banda->setObjectName(QStringLiteral("Picture1"));
    banda->setGeometry(zona);
    banda->setAutoFillBackground(true);
    QPalette pb = banda->palette();
    pb.setColor(QPalette::Window, ColorVB(0x808080));
    banda->setPalette(pb);
    return banda;
}

QPixmap FondoSplash(const QSize& tamano) {
    QPixmap px(tamano);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, tamano.width(), tamano.height());
    g.setColorAt(0, QColor(0x2e, 0x7d, 0x32));
    g.setColorAt(0.55, QColor(0x66, 0xbb, 0x6a));
    g.setColorAt(1, QColor(0xc5, 0xe1, 0xa5));
    // A new pixmap starts with undefined contents, so the gradient has to cover the whole
    // rectangle before the translucent leaves are blended over it.
    p.fillRect(px.rect(), g);
    // Leaf lengths follow the height only: 300 pixels high gives 165, 132 and 115.5. All three
    // share one stalk point and fan out by angle.
    const double l = tamano.height() * 0.55;
    const QPointF c(tamano.width() * 0.72, tamano.height() * 0.80);
    Hoja(p, c, l, -70, QColor(255, 255, 255, 70));
    Hoja(p, c, l * 0.8, -115, QColor(255, 255, 255, 55));
    Hoja(p, c, l * 0.7, -25, QColor(255, 255, 255, 45));
    return px;
}

QPixmap FondoLogin(const QSize& tamano) {
    QPixmap px(tamano);
    QPainter p(&px);
    // Start and end share x = 0, so the colour changes only from top to bottom.
    QLinearGradient g(0, 0, 0, tamano.height());
    g.setColorAt(0, ColorVB(0xA96634));
    g.setColorAt(1, ColorVB(0x5A3A1E));
    p.fillRect(px.rect(), g);
    return px;
}

QPixmap LlaveLogin(const QSize& tamano) {
    return ModZelt::Lienzo(tamano, [&](QPainter& p) {
        const double w = tamano.width(), h = tamano.height();
        p.setPen(QPen(QColor(0xff, 0xd5, 0x4f), w * 0.09));
        p.setBrush(Qt::NoBrush);
        // Both radii come from the width, so the ring of the key stays round even when the size is
        // not square. The three lines after it are the shaft and its two teeth.
        p.drawEllipse(QPointF(w * 0.32, h * 0.35), w * 0.2, w * 0.2);
        p.drawLine(QPointF(w * 0.45, h * 0.5), QPointF(w * 0.85, h * 0.9));
        p.drawLine(QPointF(w * 0.7, h * 0.75), QPointF(w * 0.62, h * 0.83));
        p.drawLine(QPointF(w * 0.8, h * 0.85), QPointF(w * 0.72, h * 0.93));
    });
}

QPixmap FondoPrincipal(const QSize& tamano) {
    QPixmap px(tamano);
    QPainter p(&px);
    // The radius is 0.7 of the longer side. At 1000 x 600 it is 700 while a corner lies about 583
    // from the centre, so the corners stop short of the darkest grey.
    QRadialGradient g(tamano.width() / 2.0, tamano.height() / 2.0,
                      qMax(tamano.width(), tamano.height()) * 0.7);
    g.setColorAt(0, QColor(0x9e, 0xa7, 0xad));
    g.setColorAt(1, QColor(0x55, 0x5d, 0x63));
    p.fillRect(px.rect(), g);
    return px;
}

QPixmap Logo(const QSize& tamano) {
    return ModZelt::Lienzo(tamano, [&](QPainter& p) {
        // Half the shorter side, so the disc fits whatever the proportions. Drawn at 0.92 r with a
        // pen of 0.06 r, its outer edge ends at 0.95 r, inside the canvas.
        const double r = qMin(tamano.width(), tamano.height()) / 2.0;
        const QPointF c(tamano.width() / 2.0, tamano.height() / 2.0);
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(0xf1, 0xf8, 0xe9));
        g.setColorAt(1, QColor(0xaa, 0xd5, 0x8a));
        p.setPen(QPen(QColor(0x33, 0x69, 0x1e), r * 0.06));
        p.setBrush(g);
        p.drawEllipse(c, r * 0.92, r * 0.92);
        // The leaves grow from a point 0.45 r below the centre; the upright one, 0.95 r long,
        // therefore ends 0.5 r above it.
        const QPointF base(c.x(), c.y() + r * 0.45);
        Hoja(p, base, r * 0.95, -90, QColor(0x43, 0xa0, 0x47));
        Hoja(p, base, r * 0.75, -135, QColor(0x7c, 0xb3, 0x42));
        Hoja(p, base, r * 0.75, -45, QColor(0x2e, 0x7d, 0x32));
    });
}

QPixmap Tilde() {
    QPixmap px(16, 16);
    px.fill(Qt::white);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3.5, 8.5), QPointF(6.5, 11.5), QPointF(12.5, 4.5)}));
    return px;
}

QIcon IconoPrograma() {
    return QIcon(Logo(QSize(64, 64)));
}

// Keys are compared exactly, including case. A key that matches none of the four tests gets the
// last drawing, the power symbol, which is how "Salir" obtains its icon.
QIcon IconoBarra(const QString& clave) {
    return QIcon(ModZelt::Lienzo(16, [&](QPainter& p) {
        if (clave == QLatin1String("Alimentos")) {
            p.setBrush(QColor(0xe5, 0x39, 0x35));
            p.setPen(QColor(0x8e, 0x24, 0x22));
            p.drawEllipse(QRectF(2, 4, 12, 11));
            Hoja(p, QPointF(8, 5), 6, -60, QColor(0x43, 0xa0, 0x47));
        } else if (clave == QLatin1String("Pacientes")) {
            p.setBrush(QColor(0x1e, 0x88, 0xe5));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(5, 1, 6, 6));
            p.drawRoundedRect(QRectF(2, 8, 12, 8), 4, 4);
        } else if (clave == QLatin1String("Turnos")) {
            p.setPen(QColor(0x42, 0x42, 0x42));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1.5, 2.5, 13, 12));
            p.fillRect(QRectF(2, 3, 12, 3), QColor(0xe5, 0x39, 0x35));
            // Six day cells, three columns by two rows: x is 3.5, 7 and 10.5, y is 8 and 11.
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 2; ++j)
                    p.fillRect(QRectF(3.5 + i * 3.5, 8 + j * 3, 2, 2), QColor(0x61, 0x61, 0x61));
        } else if (clave == QLatin1String("Opciones")) {
            p.setPen(QPen(QColor(0x54, 0x6e, 0x7a), 2.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(8, 8), 4, 4);
            for (int i = 0; i < 8; ++i) {
                // Each tooth starts again from the unrotated state, because i * 45 is the full
                // angle and not a step from the previous tooth.
                p.save();
                p.translate(8, 8);
                p.rotate(i * 45);
                p.drawLine(QPointF(0, 5), QPointF(0, 7.5));
                p.restore();
            }
        } else {
            p.setPen(QPen(QColor(0xc6, 0x28, 0x28), 2));
            // Qt measures arcs in sixteenths of a degree, anticlockwise from three o'clock. From
            // 120 the arc sweeps 300 degrees to 420, that is 60, leaving the gap at the top for
            // the vertical line.
            p.drawArc(QRectF(2.5, 3, 11, 11), 120 * 16, 300 * 16);
            p.drawLine(QPointF(8, 1), QPointF(8, 8));
        }
    }));
}

} // namespace Dibujos
