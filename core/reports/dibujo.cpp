#include "core/reports/dibujo.h"
#include "core/base/error.h"
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace Informes {

QFont FuenteQt(const Fuente& f) {
    QFont q(f.familia);
    q.setPointSizeF(f.tamano);
    q.setBold(f.negrita);
    q.setItalic(f.cursiva);
    q.setUnderline(f.subrayado);
    // Widths must not depend on the device's hinting, or lines broken at the
    // reference resolution would not fit on screen.
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

namespace {

Qt::Alignment Horizontal(Alineacion a) {
    switch (a) {
    case Alineacion::Centro:
        return Qt::AlignHCenter;
    case Alineacion::Derecha:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

QRectF Escala(const QRectF& r, double k) {
    return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
}

} // namespace

void DibujaPagina(QPainter& p, const Documento& d, int n, double k) {
    const Pagina& pagina = d.paginas.at(n);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Trazo& t : pagina.trazos) {
        switch (t.tipo) {
        case Trazo::Tipo::Linea: {
            QPen pen(t.color, std::max(t.grosor * k, 1.0));
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(QPointF(t.rect.left() * k, t.rect.top() * k),
                       QPointF(t.rect.right() * k, t.rect.bottom() * k));
            break;
        }
        case Trazo::Tipo::Caja:
            if (t.grosor > 0)
                p.setPen(QPen(t.color, std::max(t.grosor * k, 1.0)));
            else
                p.setPen(Qt::NoPen);
            p.setBrush(t.relleno.isValid() ? QBrush(t.relleno) : QBrush(Qt::NoBrush));
            p.drawRect(Escala(t.rect, k));
            p.setBrush(Qt::NoBrush);
            break;
        case Trazo::Tipo::Imagen: {
            const QRectF caja = Escala(t.rect, k);
            QSizeF tam = QSizeF(t.imagen.size()).scaled(caja.size(), Qt::KeepAspectRatio);
            QRectF r(QPointF(), tam);
            r.moveCenter(caja.center());
            p.drawImage(r, t.imagen);
            break;
        }
        case Trazo::Tipo::Texto: {
            p.setFont(FuenteQt(t.fuente));
            p.setPen(t.color);
            const Qt::Alignment h = Horizontal(t.alinea);
            if (t.unaLinea) {
                QString s = t.lineas.value(0);
                if (t.numeroPagina) s = TextoNumeroPagina(s, n + 1, d.paginas.size());
                const QRectF r = Escala(t.rect, k);
                p.save();
                // Some slack: screen fonts run a little wider than the reference.
                p.setClipRect(r.adjusted(-k, -1, k, 1));
                p.drawText(r, int(h | Qt::AlignVCenter) | Qt::TextSingleLine, s);
                p.restore();
            } else {
                for (int i = 0; i < t.lineas.size(); ++i) {
                    const QRectF r(t.rect.left() * k, (t.rect.top() + t.desplazamiento + i * t.altoLinea) * k,
                                   t.rect.width() * k, t.altoLinea * k);
                    p.drawText(r, int(h | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
                               t.lineas[i]);
                }
            }
            break;
        }
        }
    }
    p.restore();
}

void GuardaPdf(const Documento& d, const QString& ruta, const QString& titulo) {
    QPdfWriter w(ruta);
    w.setResolution(600);
    w.setTitle(titulo);
    w.setCreator(QStringLiteral("Tavelo"));
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                d.horizontal ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&w))
        throw ErrorTavelo(
            QStringLiteral("No se puede escribir el archivo %1").arg(QFileInfo(ruta).absoluteFilePath()));
    const double k = w.resolution() / 25.4;
    for (int i = 0; i < d.paginas.size(); ++i) {
        if (i > 0) w.newPage();
        DibujaPagina(p, d, i, k);
    }
    p.end();
}

void PreparaImpresora(QPrinter& impresora, const Documento& d, const QString& titulo) {
    impresora.setDocName(titulo);
    impresora.setFullPage(true);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setPageOrientation(d.horizontal ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void ImprimeDocumento(const Documento& d, QPrinter& impresora) {
    QPainter p;
    if (!p.begin(&impresora))
        throw ErrorTavelo(
            QStringLiteral("No se puede imprimir en la impresora \"%1\".").arg(impresora.printerName()));
    const double k = impresora.resolution() / 25.4;
    // Fit our A4 page on whatever paper the printer has.
    const QRectF papel = impresora.paperRect(QPrinter::DevicePixel);
    const double escala =
        std::min({1.0, papel.width() / (d.AnchoPagina() * k), papel.height() / (d.AltoPagina() * k)});
    const int desde = impresora.fromPage() > 0 ? impresora.fromPage() - 1 : 0;
    const int hasta =
        impresora.toPage() > 0 ? std::min<int>(impresora.toPage(), d.paginas.size()) : d.paginas.size();
    for (int i = desde; i < hasta; ++i) {
        if (i > desde) impresora.newPage();
        p.save();
        p.scale(escala, escala);
        DibujaPagina(p, d, i, k);
        p.restore();
    }
    p.end();
}

} // namespace Informes
