#pragma once
#include <QRectF>
#include <QString>
#include <array>
#include <functional>

class QPainter;
class QPrinter;

// The chart page: one A4 sheet, portrait or landscape, with the practice heading, a rule,
// the chart's title over up to five lines, the chart scaled into its box, and a footer with
// the date in the workstation's long form and the page number. The evolution chart of the
// anthropometry and the appointment statistics print on it; they differ in the title's
// boldness, in where the centimetres count from and in what a title too long for five lines
// does, so these are options.
namespace Informes {

// The title broken into the five slots of the page (slot 1 first; a slot left empty ends
// the title), and whether the text needed a sixth line, whose text and the rest are left
// out. Breaks at a carriage return within the width (it and the character after it are
// dropped), else at the last blank within the width (the blank stays at the end of the
// line); a run of more characters than the width without a blank is cut at the width.
struct LineasTitulo {
    std::array<QString, 5> lineas;
    bool sexta = false;
};
LineasTitulo Texto_en_varias_lineas(int ancho, const QString& texto);

class PaginaGrafica {
  public:
    enum class Orientacion { Vertical, Horizontal };
    struct Opciones {
        // The title lines in bold (the evolution chart) or not (the statistics).
        bool tituloNegrita = true;
        // Positions from the paper's corner rather than from the printable area.
        bool desdeEsquina = false;
        // A title that needs a sixth line raises "El subíndice está fuera del intervalo"
        // (the page is abandoned) instead of printing its first five lines.
        bool sextaLineaEsError = false;
    };
    // Paints the chart scaled into the box (device units of the painter).
    using Dibujo = std::function<void(QPainter&, const QRectF&)>;

    explicit PaginaGrafica(Opciones opciones);

    // What the page shows; read when it is printed.
    QString encabezado; // the practice heading
    QString titulo;     // the chart's title
    Dibujo grafico;     // none leaves the box empty

    // Prints the page and ends the document. Any failure once the page has begun aborts
    // the job (a file output is removed), so no half page is left; the error is raised.
    void Imprime(QPrinter& impresora, Orientacion orientacion);
    // The same on the default printer; with none, raises the core's "no printer" error.
    // Tests send the page to the printer that EstableceImpresoraPruebas prepares.
    void ImprimeEnPredeterminada(Orientacion orientacion);

    // The page's procedures, on the painter of the page being printed.
    void Imprime_Encabezado_Vertical();
    void Imprime_Encabezado_Horizontal();
    void Imprime_Pie_Vertical();
    void Imprime_Pie_Horizontal();

    // The five-line list of the heading just printed, and the footer's page number.
    std::array<QString, 5> Lineas;
    int Pagina = 0;

    // The chart's box, in centimetres from the origin.
    static QRectF CajaGrafico(Orientacion orientacion);

  private:
    void Encabezado(double finRegla, int ancho);
    void Pie(double y, double xPagina);

    Opciones opciones_;
    QPainter* p_ = nullptr;
};

// Tests: chart pages go to a printer of this preparation (a PDF file) instead of the
// default printer; an empty function restores it.
void EstableceImpresoraPruebas(std::function<void(QPrinter&)> prepara);

} // namespace Informes
