#include "plates/iconos.h"

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

namespace IconosPlatos {

namespace {

void Lienzo(QPainter& p, QPixmap& px) {
    px.fill(Qt::transparent);
    p.begin(&px);
    p.setRenderHint(QPainter::Antialiasing);
}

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
    QPixmap px(16, 16);
    QPainter p;
    Lienzo(p, px);
    p.setPen(QColor(0x42, 0x42, 0x42));
    const QColor colores[] = {QColor(0xe5, 0x39, 0x35), QColor(0x43, 0xa0, 0x47), QColor(0x1e, 0x88, 0xe5)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colores[i]);
        p.drawRect(QRectF(1.5 + i * 4.5, 4.5 + (i % 2) * 2, 4, 6));
    }
    p.end();
    return QIcon(px);
}

QIcon NuevoComponente() {
    QPixmap px(22, 22);
    QPainter p;
    Lienzo(p, px);
    Torta(p, QRectF(1, 4, 15, 15));
    p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2.5));
    p.drawLine(QPointF(17, 2), QPointF(17, 10));
    p.drawLine(QPointF(13, 6), QPointF(21, 6));
    p.end();
    return QIcon(px);
}

QIcon Graficar() {
    QPixmap px(22, 22);
    QPainter p;
    Lienzo(p, px);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x75, 0x75, 0x75));
    p.drawEllipse(QRectF(1, 6, 20, 14));
    Torta(p, QRectF(1, 3, 20, 14));
    p.end();
    return QIcon(px);
}

QIcon Guardar() {
    QPixmap px(18, 18);
    QPainter p;
    Lienzo(p, px);
    p.setPen(QColor(0x1a, 0x23, 0x7e));
    p.setBrush(QColor(0x39, 0x49, 0xab));
    p.drawRoundedRect(QRectF(1.5, 1.5, 15, 15), 1.5, 1.5);
    p.fillRect(QRectF(4, 2, 10, 5), Qt::white);
    p.fillRect(QRectF(4, 10, 10, 6), QColor(0xc5, 0xca, 0xe9));
    p.end();
    return QIcon(px);
}

QIcon Salir() {
    QPixmap px(18, 18);
    QPainter p;
    Lienzo(p, px);
    p.setPen(QColor(0x5d, 0x40, 0x37));
    p.setBrush(QColor(0x8d, 0x6e, 0x63));
    p.drawRect(QRectF(2.5, 1.5, 8, 15));
    p.setPen(QPen(QColor(0xc6, 0x28, 0x28), 2));
    p.drawLine(QPointF(8, 9), QPointF(16, 9));
    p.drawLine(QPointF(13, 6), QPointF(16, 9));
    p.drawLine(QPointF(13, 12), QPointF(16, 9));
    p.end();
    return QIcon(px);
}

QIcon Navegador(int k) {
    QPixmap px(16, 16);
    QPainter p;
    Lienzo(p, px);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x23, 0x7e));
    // A triangle pointing left (k 0 and 1) or right (2 and 3); the outer ones with a bar.
    const bool derecha = k >= 2;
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
    p.end();
    return QIcon(px);
}

QIcon BuscarImagen() {
    QPixmap px(18, 18);
    QPainter p;
    Lienzo(p, px);
    p.setPen(QColor(0xa0, 0x6e, 0x00));
    p.setBrush(QColor(0xff, 0xc8, 0x3d));
    p.drawRect(QRectF(1.5, 4.5, 11, 9));
    p.drawRect(QRectF(1.5, 3, 5, 2));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.6));
    p.setBrush(QColor(0xe3, 0xf2, 0xfd));
    p.drawEllipse(QRectF(8, 7, 6, 6));
    p.drawLine(QPointF(13.2, 12.2), QPointF(16.5, 15.5));
    p.end();
    return QIcon(px);
}

QIcon BorrarImagen() {
    QPixmap px(18, 18);
    QPainter p;
    Lienzo(p, px);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    Torta(p, QRectF(4, 4, 8, 8));
    p.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), 2.2));
    p.drawLine(QPointF(9, 8), QPointF(16, 16));
    p.drawLine(QPointF(16, 8), QPointF(9, 16));
    p.end();
    return QIcon(px);
}

QPixmap Bola(const QColor& color, int lado) {
    QPixmap px(lado, lado);
    QPainter p;
    Lienzo(p, px);
    QRadialGradient brillo(QPointF(lado * 0.35, lado * 0.35), lado * 0.6);
    brillo.setColorAt(0, color.lighter(170));
    brillo.setColorAt(1, color.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(brillo);
    p.drawEllipse(QRectF(1, 1, lado - 2, lado - 2));
    p.end();
    return px;
}

} // namespace IconosPlatos
