/*
 * Prints one chart page: heading and rule, wrapped title, chart, then footer. Imprime sets up the
 * sheet, opens a painter on the printer and lends it to the procedures through p_, which is set
 * just for that time. Positions are given in centimetres and turned into device units at the
 * painter's resolution. An error raised while drawing aborts the job and goes on to the caller.
 */
#include "core/reports/paginagrafica.h"

#include "core/base/error.h"
#include "core/platform/imagenes.h"
#include "core/reports/informes.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace Informes {

namespace {

// Empty until a test sets it; ImprimeEnPredeterminada takes an empty function to mean the real
// printer.
std::function<void(QPrinter&)>& PreparaPruebas() {
    static std::function<void(QPrinter&)> prepara;
    return prepara;
}

// A position in centimetres from the painter's origin, in device units.
QPointF Cm(const QPainter& p, double x, double y) {
    // At 300 dpi, 2 cm becomes 2 / 2.54 * 300, about 236 units. The two axes are scaled apart
    // because their resolutions may differ.
    const QPaintDevice* d = p.device();
    return {x / 2.54 * d->logicalDpiX(), y / 2.54 * d->logicalDpiY()};
}

const QString Arial = QStringLiteral("Arial");
const QString Si = QStringLiteral("B"), No = QStringLiteral("N"), Cursiva = QStringLiteral("I");

} // namespace

LineasTitulo Texto_en_varias_lineas(int ancho, const QString& texto) {
    LineasTitulo r;
    // A width below one character could never shorten the text.
    ancho = std::max(ancho, 1);
    QString resto = texto;
    std::size_t k = 0;
    while (!resto.trimmed().isEmpty()) {
        // Tested only while text remains, so a title that exactly fills the five slots does not
        // set sexta. Trailing blanks do not count as text.
        if (k == r.lineas.size()) {
            r.sexta = true;
            break;
        }
        const qsizetype retorno = resto.indexOf(QLatin1Char('\r'));
        if (retorno >= 0 && retorno + 1 <= ancho) {
            // The carriage return and the line feed after it are not printed.
            r.lineas[k] = resto.left(retorno);
            resto = resto.mid(retorno + 2);
        } else if (retorno >= 0 || resto.size() > ancho) {
            // With a width of 10, "Peso y talla" has its last blank within the width at index 6,
            // so the cut is at 7: the line is "Peso y " and "talla" remains.
            const qsizetype blanco = resto.left(ancho).lastIndexOf(QLatin1Char(' '));
            // A run without a blank is cut at the width, so every line shortens the text.
            const qsizetype corte = blanco >= 0 ? blanco + 1 : ancho;
            r.lineas[k] = resto.left(corte);
            resto = resto.mid(corte);
        } else {
            r.lineas[k] = resto;
            resto.clear();
        }
        ++k;
    }
    return r;
}

PaginaGrafica::PaginaGrafica(Opciones opciones) : opciones_(opciones) {}

QRectF PaginaGrafica::CajaGrafico(Orientacion orientacion) {
    return orientacion == Orientacion::Vertical ? QRectF(2.0, 4.5, 17.0, 8.0) : QRectF(1.4, 3.5, 27.5, 15.0);
}

void PaginaGrafica::Encabezado(double finRegla, int ancho) {
    QPainter& p = *p_;
    ModZelt::FijaFuenteImpresora(p, Arial, 10, No, Cursiva, No);
    ModZelt::ImprimeTexto(p, 2.0f, 1.5f, encabezado);
    // A pen of width 0 draws one device pixel wide at whatever resolution the printer has.
    p.setPen(QPen(Qt::black, 0));
    p.drawLine(Cm(p, 2.0, 2.0), Cm(p, finRegla, 2.0));
    ModZelt::FijaFuenteImpresora(p, Arial, 11, opciones_.tituloNegrita ? Si : No, Cursiva, No);
    const LineasTitulo t = Texto_en_varias_lineas(ancho, titulo);
    // The heading and the rule are already painted here; the catch in Imprime abandons that page.
    if (t.sexta && opciones_.sextaLineaEsError)
        throw ErrorTavelo(QStringLiteral("El subíndice está fuera del intervalo"),
                          ErrorTavelo::IndiceFueraDeRango);
    Lineas = t.lineas;
    float y = 3.0f;
    for (const QString& linea : Lineas) {
        // An empty slot ends the title, including one left by two line breaks in a row.
        if (linea.isEmpty()) break;
        ModZelt::ImprimeTexto(p, 2.0f, y, linea);
        y += 0.5f;
    }
}

void PaginaGrafica::Pie(double y, double xPagina) {
    QPainter& p = *p_;
    ModZelt::FijaFuenteImpresora(p, Arial, 9, No, Cursiva, No);
    ModZelt::ImprimeTexto(p, 2.0f, float(y), QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
    ModZelt::ImprimeTexto(p, float(xPagina), float(y), QStringLiteral("Página ") + QString::number(Pagina));
}

void PaginaGrafica::Imprime_Encabezado_Vertical() {
    Encabezado(20.0, 90);
}

void PaginaGrafica::Imprime_Encabezado_Horizontal() {
    Encabezado(28.5, 115);
}

void PaginaGrafica::Imprime_Pie_Vertical() {
    Pie(29.0, 18.0);
}

void PaginaGrafica::Imprime_Pie_Horizontal() {
    Pie(20.0, 27.0);
}

void PaginaGrafica::Imprime(QPrinter& impresora, Orientacion orientacion) {
    const bool vertical = orientacion == Orientacion::Vertical;
    // The layout is set before the painter begins, so that it holds for this first page.
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setPageOrientation(vertical ? QPageLayout::Portrait : QPageLayout::Landscape);
    impresora.setFullPage(opciones_.desdeEsquina);
    QPainter p;
    if (!p.begin(&impresora)) throw ErrorTavelo(QStringLiteral("No se pudo comenzar la impresión."));
    // The heading and footer procedures dereference p_ without a test, so they may run only
    // between here and its reset, for instance from the chart function.
    p_ = &p;
    try {
        if (vertical)
            Imprime_Encabezado_Vertical();
        else
            Imprime_Encabezado_Horizontal();
        if (grafico) {
            const QRectF c = CajaGrafico(orientacion);
            // Built from two corners: the portrait box runs from (2.0, 4.5) to (19.0, 12.5) cm.
            const QRectF caja(Cm(p, c.left(), c.top()), Cm(p, c.right(), c.bottom()));
            // The clip keeps the chart inside its box, and the saved state keeps its pen, font and
            // transformations out of the footer.
            p.save();
            p.setClipRect(caja);
            try {
                grafico(p, caja);
            } catch (...) {
                // The saved state is popped before the error leaves, so the outer catch ends a
                // balanced painter.
                p.restore();
                throw;
            }
            p.restore();
        }
        // Set before the footer, which prints it.
        Pagina = 1;
        if (vertical)
            Imprime_Pie_Vertical();
        else
            Imprime_Pie_Horizontal();
    } catch (...) {
        // The painter is a local of this call, so the pointer must not outlive it.
        p_ = nullptr;
        impresora.abort();
        p.end();
        // A file output would keep the half page the job stopped on.
        if (!impresora.outputFileName().isEmpty()) QFile::remove(impresora.outputFileName());
        throw;
    }
    p_ = nullptr;
    if (!p.end()) throw ErrorTavelo(QStringLiteral("No se pudo terminar la impresión."));
}

void PaginaGrafica::ImprimeEnPredeterminada(Orientacion orientacion) {
    if (const auto& prepara = PreparaPruebas()) {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        prepara(impresora);
        Imprime(impresora, orientacion);
        return;
    }
    QPrinter impresora(ModCrystal::ImpresoraPredeterminada(), QPrinter::HighResolution);
    Imprime(impresora, orientacion);
}

void EstableceImpresoraPruebas(std::function<void(QPrinter&)> prepara) {
    PreparaPruebas() = std::move(prepara);
}

} // namespace Informes
