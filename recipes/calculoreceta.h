#pragma once
#include "core/base/decimal4.h"
#include "energy/calculolineas.h"
#include "energy/composicion.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The figures of a recipe without a window: each line's carbohydrate, protein, fat and
// kcal, the recipe's totals and its totals per portion, the four indices (the composition
// table's, energy/composicion.h) and the recipe's total of every listed nutrient. The
// values of the foods come from a source the caller hands in, so the screen reads the
// catalogue at every recomputation and the tests give their own values.
namespace CalculoReceta {

using Composicion::Linea;

// The values of one food (nutrient and amount in 100 units), in any order.
using FuenteValores = std::function<QVector<Composicion::ValorNutriente>(qint64 idAlimento)>;

// The text of a line whose quantity is left open.
inline const QString SinCantidad = QStringLiteral("c/n");

// The nutrient grid's layout (format string, widths, alignments) and its rows from row 1
// for the shown nutrients: name with its unit, total "0", group, and "0" in the unused
// intake column; a grid without nutrients keeps one empty row.
Composicion::Disposicion DisposicionNutrientes();
QVector<QStringList> FilasNutrientes(const QVector<Composicion::Nutriente>& nutrientes);
// The totals grid's two rows (seven cells each): per portion and whole recipe, at "0".
QVector<QStringList> FilasTotales();

// A line's quantity as it counts: the decimal the text reads in the workstation's form;
// "c/n", a blank text and a text that is no number count 0.
Decimal4 Cantidad(const QString& texto);

// The quantity box of the entry row: blank, or one decimal number in the workstation's
// form. What the new line shows: "c/n" for a blank or zero quantity, else the text as
// typed.
bool CantidadParaAgregar(const QString& texto);
QString CantidadAgregada(const QString& texto);
// A quantity cell at the save: "c/n" or one decimal number.
bool CantidadGuardable(const QString& texto);
// The check of the in-cell editor when the focus leaves it: the message that refuses the
// text ("Número no válido", "Número negativo no válido"), or the empty text; "c/n" passes
// unchanged and a blank text stands for 0.
QString RechazoCantidad(const QString& texto);

struct Resultado : Composicion::Indices {
    // The lines with their four figures written.
    QVector<Linea> lineas;
    // Carbohydrate, protein, fat and kcal of the whole recipe, and divided by the portions
    // (set only when there are more than 0 portions).
    QStringList totales;
    std::optional<QStringList> porPorcion;
};
// A line whose quantity counts above 0 shows quantity × value / 100 of nutrients 11, 4, 5
// and 1 (a nutrient without a value leaves its cell) and adds its quantity and the texts it
// then shows to the totals, its kcal also to the protective kcal when its food is a
// protector ("SI"); a line whose quantity does not count shows the two-decimal zero and adds
// nothing. Rows without a food are passed over; without any line the totals are "0". The
// totals are sums of the two-decimal line texts.
Resultado Calcula(QVector<Linea> lineas, double porciones, const FuenteValores& fuente);

// The nutrient grid's total column: every row of a nutrient starts at "0", and each value
// of each line whose quantity counts adds value × quantity / 100 (four places) to the row
// of its nutrient, the total written in two decimals after every single addition. Values
// of nutrients the grid does not list are passed over; rows without a nutrient keep their
// text.
QStringList CalculaComponentes(const QVector<Linea>& lineas, const QVector<Composicion::FilaNutriente>& filas,
                               const FuenteValores& fuente);

// The same figures for a grid computed line by line (energy/calculolineas.h): a line has a
// food number, its quantity counts as Cantidad and only above 0, each value's amount is
// value × quantity / 100 to four places, and a nutrient total no line added to reads "0".
CalculoLineas::Reglas Reglas();

} // namespace CalculoReceta
