#pragma once
#include <QChartView>
#include <QString>
#include <QVector>
#include <array>

class QComboBox;
class QPainter;

// The chart of the evolution and statistics screens: one series of rows, each with two
// label levels and a value, drawn as one of the twelve types of their "Tipo de Gráfica:"
// lists, chosen by the chart's own type codes. The three-dimensional types are drawn as
// their flat forms. A change of type keeps the rows; new rows keep the type.
namespace Graficos {

struct TipoGrafico {
    const char* entrada; // as the list shows it
    int codigo;
};
// The twelve entries of a chart-type list, in their order.
const std::array<TipoGrafico, 12>& Tipos();
// Fills a list with the twelve entries.
void LlenaTipos(QComboBox* combo);
// The type code of the entry at a position of the list; -1 outside the list.
int CodigoEnPosicion(int posicion);
// The list position of a type code; -1 for a code that is not in the list.
int PosicionDeCodigo(int codigo);

// How a type is drawn.
enum class Forma {
    Barras,
    Linea,
    Area,
    Circular,
    Paso,      // a level line from the middle of one row to the middle of the next
    Combinada, // bars and a line through their tops
    XY         // points on two value axes, the row number across
};
// The form of a type code of the list; an unknown code raises ErrorTavelo.
Forma FormaDe(int codigo);

struct Fila {
    QString nivel1; // the row's first label (a date, a month)
    QString nivel2; // its second label ("Valor: 80")
    double valor = 0;
};

// A row's category: both label levels, the second under the first, as the chart shows
// them (plain texts, escaped).
QString Categoria(const Fila& fila);

class Grafico : public QChartView {
    Q_OBJECT
  public:
    explicit Grafico(QWidget* parent = nullptr);

    // Replaces the rows and draws them in the current type.
    void FijaFilas(QVector<Fila> filas);
    const QVector<Fila>& Filas() const { return filas_; }
    // Draws the rows in the type of that code (see FormaDe).
    void FijaTipo(int codigo);
    int Tipo() const { return tipo_; }

    // Paints the chart scaled into a box of a painter (the chart page): the chart is laid
    // out at the box's proportions, at its width on screen, so its texts keep their size
    // against it.
    void Dibuja(QPainter& p, const QRectF& caja);

  private:
    void Redibuja();
    void Construye(QChart* c);

    QVector<Fila> filas_;
    int tipo_ = 1;
};

} // namespace Graficos
