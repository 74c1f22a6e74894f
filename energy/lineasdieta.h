#pragma once
#include "core/base/error.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// The stored lines of a diet record and its nutrient totals, for any record kept the way a
// composition table is (a header, its lines by Linea with household text and comments,
// one total per nutrient): composition tables and recipes. Table and column names come
// from code, never from the user.
namespace LineasDieta {

// Where a record kind keeps its rows.
struct Tablas {
    QString cabecera; // the header table
    QString detalles; // the lines
    QString totales;  // the nutrient totals
    QString clave;    // the record's number, in all three
};

// One row of the lines grid as the save reads it: the cells' texts.
struct LineaGrilla {
    QString idAlimento, cantidad, hidratos, proteinas, grasas, kcal, equivalencia;
    // The household text goes as it stands, blank too (a line without a quantity).
    bool equivalenciaFija = false;
};
// Replaces the record's stored lines by one line per row, numbered 1 to n in the given
// order. Quantities and figures are stored as the numbers the cells show in the
// workstation's form (an empty figure is 0); a blank household text is the one
// TraeEquivalencia gives for the quantity of the food, unless the line keeps its own. Each
// line takes the stock and free comment of the first stored line of its food (by Linea),
// and a food new to the record gets 0 and the empty text; household and free texts are
// stored exactly as they stand (apostrophes included), as the line editors store them. A
// quantity or food number that does not read as a number raises ErrorTavelo. Runs inside
// the caller's transaction; errors reach the caller.
void GrabaLineas(const Tablas& t, qint64 id, const QVector<LineaGrilla>& lineas);

// One row of the nutrient grid: its nutrient (empty on a grid's trailing empty row, which
// is not written) and its total as shown.
struct TotalGrilla {
    QString idComponente, total;
};
// Replaces the record's stored nutrient totals, each the number the grid shows.
void GrabaTotales(const Tablas& t, qint64 id, const QVector<TotalGrilla>& totales);

// A stored line joined with its food: the quantity in the workstation's plain form, an
// empty text for a Null protector or household text.
struct LineaGuardada {
    QString idAlimento, descripcion, cantidad, protector, equivalencia;
};
// The record's lines whose food still exists, by Linea.
QVector<LineaGuardada> Lineas(const Tablas& t, qint64 id);
// The record's stored totals: the nutrient and its amount.
QVector<QPair<QString, double>> Totales(const Tablas& t, qint64 id);
// The household texts of the record's stored lines (food, text), in the order read.
QVector<QPair<QString, QString>> Equivalencias(const Tablas& t, qint64 id);

// Deletes the record's lines, totals and header in one transaction.
void Borra(const Tablas& t, qint64 id);

// A line whose figures cannot be computed, with the calculation's error. No such line may
// stay where a save stores it: an add computes its lines first and adds nothing when they
// raise; a save refuses the first line that cannot be computed.
struct LineaIncalculable {
    int indice; // among the lines, from 0
    ErrorTavelo error;
};
// Whether an error says that figures cannot be computed (an overflow, a division by zero, a
// value out of range), as against a failure to read them.
bool EsIncalculable(const ErrorTavelo& e);
// The first of 'cuantas' lines whose figures cannot be computed with the lines before it;
// none when all of them can. 'calcula(n)' computes the figures of the first n lines,
// writing nothing, and raises when it cannot; it runs once when every line can be computed.
// Errors of another kind reach the caller.
std::optional<LineaIncalculable> PrimeraIncalculable(int cuantas, const std::function<void(int n)>& calcula);

} // namespace LineasDieta
