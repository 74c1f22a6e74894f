#pragma once
// Reading a printed PDF page back: its words with their boxes, its fonts, and a picture of
// it to find the rule and coloured boxes in (poppler's command-line tools); the text and
// paper of each page; the PDF file dialog answered.
#include "core/reports/vistaprevia.h"
#include "tests/common/prueba.h"
#include <QImage>
#include <QLineF>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>

namespace Prueba {

inline constexpr double kPuntosPorCm = 72.0 / 2.54;
inline constexpr int kDpiImagen = 100;
inline constexpr double kPxPorCm = kDpiImagen / 2.54;

struct Palabra {
    QString texto;
    QRectF caja; // centimetres from the paper's corner
};

// The words of the first page with their boxes (pdftotext -bbox).
inline QList<Palabra> PalabrasPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<Palabra> r;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QRectF caja(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) / kPuntosPorCm,
                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) / kPuntosPorCm);
        r.append({m.captured(5), caja});
    }
    return r;
}

// The box of the first word with that text; empty when there is none.
inline QRectF CajaPalabra(const QList<Palabra>& palabras, const QString& texto) {
    for (const Palabra& p : palabras)
        if (p.texto == texto) return p.caja;
    return {};
}

inline QString FuentesPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {pdf});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The first page as a picture at kDpiImagen.
inline QImage ImagenPdf(const QString& pdf) {
    const QString base = pdf + QStringLiteral("-pagina");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpiImagen),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    p.waitForFinished(30000);
    return QImage(base + QStringLiteral(".png"));
}

// The bounding box of the pixels of a colour, in centimetres.
inline QRectF CajaColor(const QImage& img, const std::function<bool(QColor)>& es) {
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (es(img.pixelColor(x, y))) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return QRectF(QPointF(x0, y0) / kPxPorCm, QPointF(x1 + 1, y1 + 1) / kPxPorCm);
}

// The longest run of dark pixels of any row, in centimetres: the rule (texts are far shorter).
inline QLineF ReglaPdf(const QImage& img) {
    QLineF mejor;
    for (int y = 0; y < img.height(); ++y) {
        int inicio = -1;
        for (int x = 0; x <= img.width(); ++x) {
            const QColor c = x < img.width() ? img.pixelColor(x, y) : QColor(Qt::white);
            const bool oscuro = c.red() < 100 && c.green() < 100 && c.blue() < 100;
            if (oscuro && inicio < 0) inicio = x;
            if (!oscuro && inicio >= 0) {
                if (x - inicio > mejor.length() * kPxPorCm)
                    mejor = QLineF(QPointF(inicio, y + 0.5) / kPxPorCm, QPointF(x, y + 0.5) / kPxPorCm);
                inicio = -1;
            }
        }
    }
    return mejor;
}

// The text of each page, in order (pdftotext ends every page with a form feed).
inline QStringList TextosPaginasPdf(const QString& pdf) {
    QStringList paginas = TextoPdf(pdf).split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
    return paginas;
}

// The paper of each page in points, "595 x 842" (portrait A4) or "842 x 595".
inline QStringList PapelesPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"),
            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9999"), pdf});
    p.waitForFinished(30000);
    static const QRegularExpression re(QStringLiteral("Page +\\d+ size: +([0-9.]+ x [0-9.]+) pts"));
    QStringList r;
    for (auto it = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();)
        r << it.next().captured(1);
    return r;
}

// Answers the PDF file dialog while it lives: records each name it proposes and chooses
// 'ruta' (the empty text cancels).
class ElectorPdf {
  public:
    explicit ElectorPdf(const QString& ruta) : ruta_(ruta) {
        EstableceElectorArchivoPdf([this](const QString& propuesto) {
            propuestos << propuesto;
            return ruta_;
        });
    }
    ~ElectorPdf() { EstableceElectorArchivoPdf({}); }
    ElectorPdf(const ElectorPdf&) = delete;
    ElectorPdf& operator=(const ElectorPdf&) = delete;
    QStringList propuestos;

  private:
    QString ruta_;
};

} // namespace Prueba
