/*
 * Paints small pictures with QPainter on transparent pixmaps each time a function is called, with
 * nothing cached between calls. The button pictures come back wrapped in a QIcon, while the grid
 * marks come back as plain pixmaps. Shapes sit at fixed pixel positions, so a canvas of another
 * size needs its coordinates moved too. Later shapes cover earlier ones, which makes the order of
 * the drawing calls part of each picture.
 */
#include "energy/iconos.h"

#include <QPainter>
#include <QPixmap>

namespace IconosEnergia {

QIcon Calculadora() {
    QPixmap px(20, 20);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setPen(QColor(0x37, 0x47, 0x4f));
    p.setBrush(QColor(0xcf, 0xd8, 0xdc));
    p.drawRoundedRect(QRectF(3.5, 1.5, 13, 17), 2, 2);
    p.fillRect(QRectF(5, 3, 10, 4), QColor(0xc5, 0xe1, 0xa5));
    // The keys start at x = 5, 8.5 and 12 and at y = 9, 12 and 15, so the last one ends at (14.5,
    // 17), inside the body; that last key is the red one.
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c)
            p.fillRect(QRectF(5 + c * 3.5, 9 + f * 3, 2.5, 2),
                       f == 2 && c == 2 ? QColor(0xe5, 0x39, 0x35) : QColor(0x45, 0x5a, 0x64));
    return QIcon(px);
}

QIcon Tabla() {
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setPen(QColor(0x42, 0x42, 0x42));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    // The band must follow the frame, whose white fill would otherwise cover it.
    p.fillRect(QRectF(2, 3, 12, 3), QColor(0x1e, 0x88, 0xe5));
    p.drawLine(QPointF(6.5, 6), QPointF(6.5, 13.5));
    p.drawLine(QPointF(2, 9.5), QPointF(14, 9.5));
    return QIcon(px);
}

namespace {

QPixmap Lienzo(int lado = 16) {
    QPixmap px(lado, lado);
    // A new QPixmap has undefined pixels, so without this fill the background could show garbage.
    px.fill(Qt::transparent);
    return px;
}

QPixmap Punto(const QColor& color) {
    QPixmap px = Lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    // The rim is derived from the fill, darker(140) dividing its brightness by 1.4, so a new dot
    // needs just one colour.
    p.setPen(color.darker(140));
    p.setBrush(color);
    p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    return px;
}

} // namespace

QIcon Lupa() {
    QPixmap px = Lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x37, 0x47, 0x4f), 2));
    p.setBrush(QColor(0xe3, 0xf2, 0xfd));
    p.drawEllipse(QRectF(2, 2, 8, 8));
    p.setPen(QPen(QColor(0x5d, 0x40, 0x37), 3, Qt::SolidLine, Qt::RoundCap));
    // The handle's round cap reaches 1.5 pixels back from (10, 10) and so meets the lens rim,
    // which ends near (9.5, 9.5).
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    return QIcon(px);
}

QIcon Manzana() {
    QPixmap px = Lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0xb7, 0x1c, 0x1c));
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawEllipse(QRectF(2.5, 4.5, 11, 10));
    p.setPen(QPen(QColor(0x5d, 0x40, 0x37), 1.5));
    p.drawLine(QPointF(8, 5), QPointF(9, 1.5));
    // Without this the stem's brown pen would also outline the leaf.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    p.drawEllipse(QRectF(9, 1, 5, 3));
    return QIcon(px);
}

QIcon Agregar() {
    QPixmap px = Lienzo();
    QPainter p(&px);
    p.fillRect(QRectF(6.5, 2, 3, 12), QColor(0x2e, 0x7d, 0x32));
    p.fillRect(QRectF(2, 6.5, 12, 3), QColor(0x2e, 0x7d, 0x32));
    return QIcon(px);
}

QIcon Papelera() {
    QPixmap px = Lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x42, 0x42, 0x42));
    p.setBrush(QColor(0xbd, 0xbd, 0xbd));
    p.drawRect(QRectF(4.5, 4.5, 7, 10));
    p.drawRect(QRectF(2.5, 2.5, 11, 2));
    p.drawLine(QPointF(6.5, 2), QPointF(9.5, 2));
    for (double x : {6.5, 8.0, 9.5})
        p.drawLine(QPointF(x, 6.5), QPointF(x, 12.5));
    return QIcon(px);
}

QIcon Pacientes() {
    QPixmap px = Lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x90, 0xa4, 0xae));
    // The grey figure is painted first so that the blue one overlaps it and appears in front.
    p.drawEllipse(QRectF(8, 2, 5, 5));
    // Pie angles are in sixteenths of a degree: 180 * 16 is a half turn from three o'clock, which
    // leaves the upper half of the ellipse as shoulders.
    p.drawPie(QRectF(6, 7, 9, 10), 0, 180 * 16);
    p.setBrush(QColor(0x1e, 0x88, 0xe5));
    p.drawEllipse(QRectF(3, 3, 5, 5));
    p.drawPie(QRectF(1, 8, 9, 10), 0, 180 * 16);
    return QIcon(px);
}

QIcon Ingestas() {
    QPixmap px = Lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x61, 0x61, 0x61));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 4.5, 13, 9));
    // Round caps close the corner at (7, 11), where the two strokes of the check meet.
    p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 9), QPointF(7, 11));
    p.drawLine(QPointF(7, 11), QPointF(11, 6));
    return QIcon(px);
}

QPixmap PuntoVerde() {
    return Punto(QColor(0x2e, 0xb8, 0x3a));
}

QPixmap PuntoNaranja() {
    return Punto(QColor(0xff, 0x98, 0x00));
}

QPixmap CruzRoja() {
    QPixmap px = Lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
    return px;
}

} // namespace IconosEnergia
