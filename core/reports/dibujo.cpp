#include "core/reports/dibujo.h"
#include "core/base/error.h"
#include "core/platform/programa.h"
#include "core/reports/unepdf.h"
#include <QBuffer>
#include <QFileInfo>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QSaveFile>
#include <QTextLayout>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <vector>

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

// A line of text laid out for the device: its glyphs, width and height.
struct Forma {
    QList<QGlyphRun> corridas;
    double ancho = 0, alto = 0;
};

// The texts of one drawing, each laid out once per font: a listing repeats its dates,
// times, names and numbers on every page, and laying a text out costs far more than
// drawing its glyphs.
class Formas {
  public:
    const Forma& De(QPainter& p, const Fuente& f, const QString& texto) {
        QHash<QString, Forma>& deFuente = PorFuente(f);
        auto it = deFuente.constFind(texto);
        if (it != deFuente.constEnd()) return *it;
        // Kept within bounds for documents of many different texts.
        if (cuantas_ > 50000) {
            fuentes_.clear();
            cuantas_ = 0;
            return De(p, f, texto);
        }
        QTextLayout capa(texto, FuenteQt(f), p.device());
        QTextOption op;
        op.setWrapMode(QTextOption::NoWrap);
        capa.setTextOption(op);
        capa.beginLayout();
        QTextLine linea = capa.createLine();
        capa.endLayout();
        Forma forma;
        if (linea.isValid()) {
            forma.ancho = linea.naturalTextWidth();
            forma.alto = linea.height();
            forma.corridas = capa.glyphRuns();
        }
        ++cuantas_;
        return *deFuente.insert(texto, std::move(forma));
    }

  private:
    // A report uses a handful of fonts: a short list searched in turn.
    QHash<QString, Forma>& PorFuente(const Fuente& f) {
        for (auto& [fuente, formas] : fuentes_)
            if (fuente.tamano == f.tamano && fuente.negrita == f.negrita && fuente.cursiva == f.cursiva &&
                fuente.subrayado == f.subrayado && fuente.familia == f.familia)
                return formas;
        fuentes_.push_back({f, {}});
        return fuentes_.back().second;
    }

    std::vector<std::pair<Fuente, QHash<QString, Forma>>> fuentes_;
    qsizetype cuantas_ = 0;
};

// The glyphs of a page gathered by font and colour and drawn as one run each: the PDF
// writer opens a text object and sets its font and colour for every run it is given, and
// a listing's page holds hundreds of short texts. Runs with lines of their own (underline)
// are drawn apart, as their line spans the whole run.
class Lotes {
  public:
    bool Agrega(const QGlyphRun& c, const QPointF& origen, const QColor& color) {
        if (c.flags() != QGlyphRun::GlyphRunFlags()) return false;
        const QRawFont fuente = c.rawFont();
        Lote* l = nullptr;
        for (Lote& x : lotes_)
            if (x.color == color && x.fuente == fuente) {
                l = &x;
                break;
            }
        if (!l) {
            lotes_.push_back({fuente, color, {}, {}});
            l = &lotes_.back();
        }
        const QList<quint32> glifos = c.glyphIndexes();
        const QList<QPointF> posiciones = c.positions();
        const qsizetype n = std::min(glifos.size(), posiciones.size());
        // Whole device units (1/600 inch on a PDF page): the writer spells each glyph's
        // offset from the one before, and a fraction takes nine digits there, which the
        // page's compression then has to get through.
        for (qsizetype i = 0; i < n; ++i) {
            l->glifos.append(glifos[i]);
            const QPointF q = origen + posiciones[i];
            l->posiciones.append(QPointF(std::round(q.x()), std::round(q.y())));
        }
        return true;
    }

    // Draws what was gathered; before anything that may cover the texts.
    void Dibuja(QPainter& p) {
        for (const Lote& l : lotes_) {
            if (l.glifos.isEmpty()) continue;
            QGlyphRun r;
            r.setRawFont(l.fuente);
            r.setGlyphIndexes(l.glifos);
            r.setPositions(l.posiciones);
            p.setPen(l.color);
            p.drawGlyphRun(QPointF(), r);
        }
        lotes_.clear();
    }

  private:
    struct Lote {
        QRawFont fuente;
        QColor color;
        QList<quint32> glifos;
        QList<QPointF> posiciones;
    };
    std::vector<Lote> lotes_;
};

// Draws a laid-out line in the box: aligned across as asked, centred up and down. With
// 'lotes' the glyphs are gathered there to be drawn later.
void DibujaLinea(QPainter& p, const Forma& forma, const QRectF& r, Qt::Alignment h, Lotes* lotes,
                 const QColor& color) {
    double x = r.left();
    if (h == Qt::AlignRight)
        x = r.right() - forma.ancho;
    else if (h == Qt::AlignHCenter)
        x = r.left() + (r.width() - forma.ancho) / 2;
    const QPointF origen(x, r.top() + (r.height() - forma.alto) / 2);
    for (const QGlyphRun& c : forma.corridas)
        if (!lotes || !lotes->Agrega(c, origen, color)) {
            p.setPen(color);
            p.drawGlyphRun(origen, c);
        }
}

void Dibuja(QPainter& p, const Documento& d, int n, double k, Formas& formas, bool agrupa) {
    Lotes lotes;
    Lotes* const enLote = agrupa ? &lotes : nullptr;
    const Pagina& pagina = d.paginas.at(n);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Trazo& t : pagina.trazos) {
        if (t.tipo != Trazo::Tipo::Texto) lotes.Dibuja(p);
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
            const Qt::Alignment h = Horizontal(t.alinea);
            if (t.unaLinea) {
                QString s = t.lineas.value(0);
                if (t.numeroPagina) s = TextoNumeroPagina(s, n + 1, d.paginas.size());
                const QRectF r = Escala(t.rect, k);
                const Forma& forma = formas.De(p, t.fuente, s);
                // Some slack: screen fonts run a little wider than the reference. Only a
                // text wider than its box is clipped to it.
                const QRectF corte = r.adjusted(-k, -1, k, 1);
                if (forma.ancho <= corte.width() && forma.alto <= corte.height()) {
                    DibujaLinea(p, forma, r, h, enLote, t.color);
                } else {
                    p.save();
                    p.setClipRect(corte);
                    DibujaLinea(p, forma, r, h, nullptr, t.color);
                    p.restore();
                }
            } else {
                for (int i = 0; i < t.lineas.size(); ++i) {
                    const QRectF r(t.rect.left() * k, (t.rect.top() + t.desplazamiento + i * t.altoLinea) * k,
                                   t.rect.width() * k, t.altoLinea * k);
                    DibujaLinea(p, formas.De(p, t.fuente, t.lineas[i]), r, h, enLote, t.color);
                }
            }
            break;
        }
        }
    }
    lotes.Dibuja(p);
    p.restore();
}

} // namespace

void DibujaPagina(QPainter& p, const Documento& d, int n, double k) {
    Formas formas;
    Dibuja(p, d, n, k, formas, false);
}

void GuardaPdf(const Documento& d, const QString& ruta, const QString& titulo) {
    GuardaPdf(QList<const Documento*>{&d}, ruta, titulo);
}

namespace {

QPageLayout Diseno(const Documento& d) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       d.horizontal ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// A page to write: its document and its number there.
struct Hoja {
    const Documento* documento;
    int indice;
};

// Writes the pages in turn as one PDF; false when the writer cannot start.
bool EscribePdf(QIODevice* destino, const QList<Hoja>& hojas, const QString& titulo) {
    QPdfWriter w(destino);
    w.setResolution(600);
    w.setTitle(titulo);
    w.setCreator(QStringLiteral("Tavelo"));
    if (!hojas.isEmpty()) w.setPageLayout(Diseno(*hojas.first().documento));
    QPainter p;
    if (!p.begin(&w)) return false;
    const double k = w.resolution() / 25.4;
    Formas formas;
    for (qsizetype i = 0; i < hojas.size(); ++i) {
        const Hoja& h = hojas[i];
        if (i > 0) {
            // The next page takes the layout set before it begins.
            if (h.documento != hojas[i - 1].documento) w.setPageLayout(Diseno(*h.documento));
            w.newPage();
        }
        Dibuja(p, *h.documento, h.indice, k, formas, true);
    }
    p.end();
    return true;
}

// Qt's writer spells out every glyph and compresses every page on the painting thread: a
// long document is written in parts on threads of their own and the files joined. Each
// part lays its texts out again and carries its own subset of the fonts, which outweighs
// what a thread saves below this many pages.
constexpr qsizetype PaginasPorParte = 32;

int Partes(qsizetype paginas) {
    const int hilos = std::min(QThread::idealThreadCount(), 8);
    return int(std::clamp<qsizetype>(paginas / PaginasPorParte, 1, std::max(hilos, 1)));
}

std::optional<QByteArray> EscribePorPartes(const QList<Hoja>& hojas, const QString& titulo, int partes) {
    const auto parte = [&hojas, &titulo, partes](int i) -> std::optional<QByteArray> {
        const qsizetype desde = hojas.size() * i / partes, hasta = hojas.size() * (i + 1) / partes;
        QByteArray pdf;
        QBuffer b(&pdf);
        b.open(QIODevice::WriteOnly);
        if (!EscribePdf(&b, hojas.mid(desde, hasta - desde), titulo)) return std::nullopt;
        b.close();
        return pdf;
    };
    std::vector<std::future<std::optional<QByteArray>>> otras;
    for (int i = 1; i < partes; ++i)
        otras.push_back(std::async(std::launch::async, parte, i));
    QList<std::optional<QByteArray>> pdfs{parte(0)};
    for (auto& f : otras)
        pdfs.append(f.get());
    QList<QByteArray> archivos;
    for (auto& pdf : pdfs) {
        if (!pdf) return std::nullopt;
        archivos.append(std::move(*pdf));
    }
    return UnePdf(archivos);
}

} // namespace

void GuardaPdf(const QList<const Documento*>& documentos, const QString& ruta, const QString& titulo) {
    const auto falla = [&ruta] {
        throw ErrorTavelo(
            QStringLiteral("No se puede escribir el archivo %1").arg(QFileInfo(ruta).absoluteFilePath()));
    };
    QList<Hoja> hojas;
    for (const Documento* d : documentos)
        for (int i = 0; i < d->paginas.size(); ++i)
            hojas.append({d, i});
    // A report holds patient data: its file is its owner's only, as the database is, and a
    // failed run leaves no half-written file in its place.
    QSaveFile archivo(ruta);
    if (!AbreSoloDelDuenio(archivo)) falla();
    const int partes = Partes(hojas.size());
    std::optional<QByteArray> unido;
    if (partes > 1) unido = EscribePorPartes(hojas, titulo, partes);
    if (unido) {
        if (archivo.write(*unido) != unido->size()) falla();
    } else if (!EscribePdf(&archivo, hojas, titulo)) {
        falla();
    }
    if (!archivo.commit()) falla();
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
    Formas formas;
    for (int i = desde; i < hasta; ++i) {
        if (i > desde) impresora.newPage();
        p.save();
        p.scale(escala, escala);
        Dibuja(p, d, i, k, formas, true);
        p.restore();
    }
    p.end();
}

} // namespace Informes
