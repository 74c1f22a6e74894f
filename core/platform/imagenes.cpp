/*
 * Turns encoded picture bytes into a pixmap the size of a label, and offers helpers that draw on
 * pixmaps or on a printer's painter. The printer helpers share the painter's state: ImprimeTexto
 * measures with whatever font FijaFuenteImpresora left there, so the font has to be set first.
 */
#include "core/platform/imagenes.h"

#include "core/base/error.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

namespace ADOBinary {

QRect RectanguloAjustado(const QSize& imagen, const QSize& caja) {
    if (imagen.width() <= 0 || imagen.height() <= 0) return {};
    const double sx = double(caja.width()) / imagen.width();
    const double sy = double(caja.height()) / imagen.height();
    // The smaller ratio wins so that neither side overflows: a 200x100 picture in a 100x100 box
    // gives 0.5 and 1.0, hence 100x50 placed at (0, 25).
    const double s = sy >= sx ? sx : sy;
    const int dw = qRound(imagen.width() * s);
    const int dh = qRound(imagen.height() * s);
    return QRect(qRound((caja.width() - dw) / 2.0), qRound((caja.height() - dh) / 2.0), dw, dh);
}

void AjustaImagen(const QImage& imagen, QLabel* caja) {
    if (!caja) return;
    const QSize tamano = caja->contentsRect().size();
    if (tamano.isEmpty()) return;
    // The drawing is kept in the box's pixmap, so it survives repainting.
    QPixmap lienzo(tamano);
    lienzo.fill(caja->palette().color(caja->backgroundRole()));
    if (!imagen.isNull()) {
        QPainter p(&lienzo);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(RectanguloAjustado(imagen.size(), tamano), imagen);
    }
    caja->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caja->setPixmap(lienzo);
}

void CargaImagenBlob(const QByteArray& bytes, QLabel* caja) {
    QImage imagen;
    // Thrown before the label is touched, so the picture it showed stays.
    if (!imagen.loadFromData(bytes)) throw ErrorTavelo(QStringLiteral("Imagen no válida"), 481);
    AjustaImagen(imagen, caja);
}

void CargaImagenBlob(const QVariant& columna, QLabel* caja) {
    CargaImagenBlob(columna.toByteArray(), caja);
}

} // namespace ADOBinary

namespace ModZelt {

QPixmap Lienzo(const QSize& tamano, const std::function<void(QPainter&)>& trazo) {
    QPixmap px(tamano);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    trazo(p);
    p.end();
    return px;
}

void FijaFuenteImpresora(QPainter& impresora, const QString& fuente, float tamano, const QString& negrita,
                         const QString& cursiva, const QString& subrayado) {
    QFont f = impresora.font();
    f.setFamily(fuente);
    // A zero or negative size keeps the size the painter's font already had.
    if (tamano > 0) f.setPointSizeF(tamano);
    if (negrita == QLatin1String("B"))
        f.setBold(true);
    else if (negrita == QLatin1String("N"))
        f.setBold(false);
    if (cursiva == QLatin1String("I"))
        f.setItalic(true);
    else if (cursiva == QLatin1String("N"))
        f.setItalic(false);
    f.setUnderline(subrayado == QLatin1String("S"));
    impresora.setFont(f);
}

void ImprimeTexto(QPainter& impresora, float x, float y, const QString& texto) {
    const QPaintDevice* d = impresora.device();
    const double dpiX = d ? d->logicalDpiX() : 96.0;
    const double dpiY = d ? d->logicalDpiY() : 96.0;
    // Centimetres become device units through inches: x = 5.08 at 600 dpi lands on 1200.
    const QPointF origen(x / 2.54 * dpiX, y / 2.54 * dpiY);
    const QFontMetricsF m(impresora.font(), const_cast<QPaintDevice*>(d));
    // drawText takes the baseline, so the ascent is added to make y the top of the text.
    impresora.drawText(QPointF(origen.x(), origen.y() + m.ascent()), texto);
}

void RegistraError(const QString&, const QString&, const QString&, const QString&, const QString&,
                   const QString&, short, const QString&, const QString&) {}

} // namespace ModZelt
