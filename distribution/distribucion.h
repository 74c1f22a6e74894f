#pragma once
#include "core/base/decimal4.h"
#include "energy/composicion.h"
#include "energy/valoresleidos.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The lines of a daily distribution without a window: the line store with its numbers,
// moves and order, the two views of it, the free amounts of the source's foods, the texts
// of a line and the macronutrient totals. Amounts are texts in the workstation's number
// form, worked as four-decimal fixed-point values (Decimal4) with halves to the even digit.
// The screen hands in its cells and writes back what comes out.
namespace Distribucion {

// Columns of a line, the same in the store and in the view.
enum ColumnaLinea : int {
    clId = 0,       // the food's number
    clTexto,        // the line text
    clMarca,        // the view's removal mark (a picture); nothing in the store
    clCantidad,     // the amount placed
    clIdDiaria,     // the intake's number
    clLinea,        // the line number, which ties a view row to its store line
    clIngesta,      // the intake's name
    clOrden,        // the intake's place in the day
    clEquivalencia, // the household-measure text
    ColumnasLinea
};
// Columns of the food grid.
enum ColumnaAlimento : int { caNada = 0, caId, caDescripcion, caCantidad, caUnidad, ColumnasAlimento };

// An intake of the day as the intake lists hold it.
struct Ingesta {
    QString id, descripcion, porcentaje, orden;
};

// One line: the texts of its columns (the mark aside).
struct Linea {
    QString idAlimento, texto, cantidad, idDiaria, linea, ingesta, orden, equivalencia;
    // The text of a column; the mark column is empty.
    QString Celda(int columna) const;
    // The nine cells of a row.
    QStringList Celdas() const;
};

// A food the source offers: a row of the food grid.
struct Alimento {
    QString id, descripcion, cantidad, unidad;
};

// A number as the lines and grids hold it (the workstation's form); none when the text is
// no number.
std::optional<Decimal4> Monto(const QString& texto);
// A text as a whole number (a food code, an intake, a line number); none otherwise.
std::optional<qint64> Entero(const QString& texto);

// The distribution's lines as they will be saved, in store order. Line numbers are unique
// among them: a new line takes one more than the largest held (1 in an empty store), a
// loaded line keeps its stored number, and moves and removals find a line by it.
class Almacen {
  public:
    const QVector<Linea>& Lineas() const { return lineas_; }
    bool Vacio() const { return lineas_.isEmpty(); }
    int Cantidad() const { return static_cast<int>(lineas_.size()); }

    // The number the next new line takes.
    int ProximaLinea() const;
    // Appends a new line with the next number, which it returns.
    int Agrega(Linea l);
    // The lines of a load in the order read, each with its stored number; a line whose
    // number is not a whole number above 0, or repeats one already held, takes the next
    // one, so numbers stay unique.
    void Carga(const QVector<Linea>& lineas);
    void Limpia() {
        lineas_.clear();
        mayor_ = 0;
    }

    // The index of the line with that number; -1 when none has it.
    int Indice(const QString& linea) const;
    const Linea* Busca(const QString& linea) const;
    // Removes the line with that number; false when none has it.
    bool Quita(const QString& linea);
    // The lines of the two numbers exchange their places (every column goes with its
    // line); false when either is missing.
    bool Intercambia(const QString& a, const QString& b);
    // Sorted by the intake's place in the day as a number, ascending; lines of the same
    // place keep their order (an unreadable place counts as 0).
    void OrdenaPorIngesta();
    // Replaces the household text of a line (the texts the line editor stored).
    bool PoneEquivalencia(const QString& linea, const QString& equivalencia, const QString& texto);

  private:
    // The largest line number held (0 for none), walking the lines.
    qint64 Mayor() const;
    QVector<Linea> lineas_;
    // The largest number as of the last change, so a new line is numbered without a walk.
    qint64 mayor_ = 0;
};

// One row of a view: a line or an intake heading.
struct FilaVista {
    bool titulo = false; // a heading: no food, its name in columns 1 to 5
    Linea linea;         // the line; for a heading its name in 'ingesta'
    // The nine cells of the row.
    QStringList Celdas() const;
};
// The lines of one intake, in store order (their intake column read as a number).
QVector<FilaVista> VistaIngesta(const Almacen& almacen, qint64 idIngesta);
// Every line under its intake's heading: the store sorted by intake order (and left so),
// then a heading wherever the intake name changes from one line to the next. Empty for an
// empty store.
QVector<FilaVista> VistaTodas(Almacen& almacen);

// ---- Free amounts ----

// The amount of a food row less the amounts of every line of its food (the food codes'
// texts equal), in the plain form of the result; negative results stay.
QString Libre(const Alimento& alimento, const QVector<Linea>& lineas);
// The free amount of every row of the grid at once (DescuentaDistribuidos); rows without a
// food keep their amount.
void DescuentaDistribuidos(QVector<Alimento>& alimentos, const QVector<Linea>& lineas);
// a + b and a - b in the plain form; an unreadable text counts as 0.
QString Suma(const QString& a, const QString& b);
QString Resta(const QString& a, const QString& b);

// ---- Adding a line ----

// Why an add places nothing, in the order the add tests them.
enum class Rechazo {
    Ninguno,
    Cantidad, // the amount is no number in the workstation's form, or not above 0
    Superior, // with a composition table, above the food's free amount
    Ingesta,  // no intake chosen
    Alimento  // no food row offered
};
// The tests of an add: the typed amount, whether a composition table limits it, the
// chosen food row (none when the grid offers no food) and the intake box's text.
Rechazo PruebaAgregado(const QString& cantidad, bool conTabla, const std::optional<Alimento>& alimento,
                       const QString& ingesta);
// The message of a refusal ("Ingrese Cantidad" ...); empty for none.
QString MensajeRechazo(Rechazo r);

// The head of a new line's text (ArmaDescripcion): the food's name, ": (", the amount, a
// blank, the unit and ") ". The amount is written as typed when a composition table is
// chosen and it equals the food's free amount; otherwise in its plain form (12,5 for 12,50).
QString ArmaDescripcion(const Alimento& alimento, const QString& cantidad, bool conTabla);
// A new line of the chosen food, amount and intake with its household text: the store's
// text is the head, a blank and the household text; the view's, the head and the text.
struct LineaNueva {
    Linea linea;        // for the store (its number is given when it is added)
    QString textoVista; // column 1 of the view's row
};
LineaNueva ArmaLinea(const Alimento& alimento, const QString& cantidad, const Ingesta& ingesta,
                     const QString& equivalencia, bool conTabla);
// The text of a stored line: the name, "  (", the amount, " ", the unit, ")  " and the
// household text (nothing after the blanks when there is none).
QString TextoGuardado(const QString& descripcion, const QString& cantidad, const QString& unidad,
                      const QString& equivalencia);

// ---- Totals ----

// The values of the given foods, read afresh at each call (the catalogue, or a test's).
using FuenteValores = std::function<Composicion::ValoresAlimentos(const QList<qint64>& alimentos)>;
// One row of the view as the totals read it: its food (empty or 0 on a heading or the
// empty row) and its amount.
struct FilaTotal {
    QString idAlimento, cantidad;
};
struct Totales {
    Decimal4 hidratos, proteinas, grasas, kcal;
};
// What one row adds to the totals: for each value of its food of those four nutrients, in
// the order read, the total it goes to and its figure.
struct Aporte {
    struct Parte {
        Decimal4 Totales::*total;
        Decimal4 cifra;
    };
    QVector<Parte> partes;
};
// The share of a row with a food above 0: for each of its values of the four nutrients,
// the amount × value (four decimals) / 100 rounded to two decimals, halves to the even
// digit. Nothing for another row or a food without values; raises when a figure cannot be
// computed.
Aporte AporteFila(const FilaTotal& fila, const Composicion::ValoresAlimentos& valores);
// Adds a row's share to the totals, part by part (raises on an overflow).
void Suma(Totales& t, const Aporte& a);
// The carbohydrate (11), protein (4), fat (5) and energy (1) of the rows: the shares of the
// rows added in row order. The values of all the rows' foods are read in one call of the
// source.
Totales Calcula(const QVector<FilaTotal>& filas, const FuenteValores& fuente);

// Calcula from memory: a food's values are read the first time a row of it is totalled
// (one call of the source for all the foods new to it) and a row's share is worked out
// once per food and amount text; both are kept until Olvida. A change of one row then
// reads nothing for the others and works out only its own share, while the totals are
// still the sums over every row in row order, figure for figure those of Calcula.
class Totalizador {
  public:
    explicit Totalizador(FuenteValores fuente) : valores_(std::move(fuente)) {}
    Totales Calcula(const QVector<FilaTotal>& filas);
    // The share of one row, its food read when it is new.
    Aporte AporteDe(const FilaTotal& fila);
    // Drops what was read and worked out: the next totals read their foods again.
    void Olvida();

  private:
    // Reads, in one call, the foods never read of the rows whose share is not worked out.
    void Lee(const QVector<FilaTotal>& filas);
    Aporte Memoria(const FilaTotal& fila);

    ValoresLeidos valores_;
    QHash<QPair<QString, QString>, Aporte> aportes_;
};
// The rows of the lines as the totals read them (each line's food and amount), as the view
// of every intake holds them.
QVector<FilaTotal> FilasTotales(const QVector<Linea>& lineas);
// The energy share of an intake (lblTotal): percentage × real kcal / 100 in two decimals
// ("#0.00", the workstation's separator) when both are above 0, else "0".
QString TotalIngesta(const QString& porcentaje, const QString& calorias);

} // namespace Distribucion
