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
    p.fillRect(QRectF(2, 3, 12, 3), QColor(0x1e, 0x88, 0xe5));
    p.drawLine(QPointF(6.5, 6), QPointF(6.5, 13.5));
    p.drawLine(QPointF(2, 9.5), QPointF(14, 9.5));
    return QIcon(px);
}

} // namespace IconosEnergia
