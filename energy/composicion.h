#pragma once
#include "core/base/decimal4.h"
#include "energy/comparacion.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <Qt>

#include <optional>

// The figures of a diet composition table without a window: the layouts of its three
// grids, each line's nutrients, the table's totals and indices, and the nutrient totals
// with their marks. The screen hands in the cells' texts and the foods' values and writes
// the returned texts back into its grids.
namespace Composicion {

// Nutrients named by key.
inline constexpr int ComponenteKcal = 1;
inline constexpr int ComponenteProteinas = 4;
inline constexpr int ComponenteGrasas = 5;
inline constexpr int ComponenteHidratos = 11;

// Columns of the lines grid.
enum ColumnaLinea : int {
    clId = 0,
    clAlimento,
    clCantidad,
    clHidratos,
    clProteinas,
    clGrasas,
    clKcal,
    clMarca,
    clProtector,
    clEquivalencia,
};
// Columns of the nutrient grid.
enum ColumnaNutriente : int {
    cnId = 0,
    cnDescripcion,
    cnTotal,
    cnGrupo,
    cnMarca,
    cnIngesta,
};

// A grid's layout: its format string and, per column, the width in twips and the cells'
// alignment; 'centradas' are the header cells centred after the columns are aligned.
struct Disposicion {
    QString formato;
    QVector<int> anchos;
    QVector<Qt::Alignment> alineaciones;
    QVector<int> centradas;
};
Disposicion DisposicionLineas();
Disposicion DisposicionTotales();
// The nutrient grid after a layout, or (porCategoria) rebuilt for a chosen category.
Disposicion DisposicionNutrientes(bool porCategoria);

// A nutrient listed in the nutrient grid (shown and active, in its Orden).
struct Nutriente {
    QString id, descripcion, unidad, grupo;
};
// The nutrient grid's rows from row 1, six cells each: one per nutrient and, with fewer
// than two nutrients, the trailing empty row the layout keeps. After a layout the name
// carries its unit, the total is "0" and the intake the one-decimal zero; after a category
// choice the name goes alone and total and intake are "0".
QVector<QStringList> FilasNutrientes(const QVector<Nutriente>& nutrientes, bool porCategoria);
// The totals grid's two rows (seven cells each): the totals row and the target row, at 0.
QVector<QStringList> FilasTotales();

// The cells of one line that the figures read or write.
struct Linea {
    QString id;       // the food's number; empty on the placeholder row
    QString cantidad; // as typed or stored
    QString hidratos; // the line's carbohydrate, protein, fat and kcal (two decimals)
    QString proteinas;
    QString grasas;
    QString kcal;
    QString protector; // "SI" for a protective food
};

// One value of a food: the amount of a nutrient in 100 units.
struct ValorNutriente {
    int idComponente = 0;
    Decimal4 valor;
};
// The values of the table's foods by food number, each food's in the order read.
using ValoresAlimentos = QHash<qint64, QVector<ValorNutriente>>;

// The cell of a line that holds one of the four nutrients (11, 4, 5, 1); null for others.
QString* CeldaNutriente(Linea& l, int idComponente);
// A nutrient grid row's nutrient number; none for a row without one.
std::optional<int> NumeroNutriente(const QString& texto);

// A line's food number; none for the placeholder row or a text that is no whole number.
std::optional<qint64> NumeroAlimento(const QString& texto);
// A cell's number as the workstation writes it; an empty or unreadable cell counts as 0.
Decimal4 Cifra(const QString& texto);

// The add's test of its quantity box: one number above 0 in the workstation's form, so a
// quantity below 1 (0,5 on a comma workstation) is accepted.
bool CantidadParaAgregar(const QString& texto);
// The check of a quantity when the grid's editor is left for another control: the message
// that refuses it ("Número no válido", "Número negativo no válido"), or the empty text. A
// blank text stands for 0.
QString RechazoCantidad(const QString& texto);

// What Calcula leaves: the lines with columns 3 to 6 recomputed, the totals row's columns 2
// to 6, and the four indices, set only when the quantity and the energy are both above 0
// (the antiketogenic one also only when its denominator is not 0); an index left unset
// keeps what its label shows.
struct Indices {
    std::optional<QString> cociente, densidad, anticetogeno, protectores;
};
struct Resultado : Indices {
    QVector<Linea> lineas;
    QStringList totales;
};
// The four indices of a diet's totals (quantity, carbohydrate, protein, fat, kcal and the
// kcal of protective foods), each in two-decimal text: quantity per kcal, kcal per unit of
// quantity, the antiketogenic ratio (0.9 G + 0.42 P) / (HC + 0.1 G + 0.58 P), the bracket
// kept to four places, and the protective share of the kcal in percent. None is set
// unless quantity and kcal are above 0; the antiketogenic one not when its denominator is 0.
Indices CalculaIndices(Decimal4 q, Decimal4 hc, Decimal4 p, Decimal4 g, Decimal4 kcal,
                       Decimal4 kcalProtectores);
// A line's figure of one nutrient: quantity × value / 100, the product brought to four
// decimals, in two-decimal text.
QString FiguraLinea(Decimal4 cantidad, Decimal4 valor);
// Each line's carbohydrate, protein, fat and kcal is quantity × value / 100 (the product
// brought to four decimals, the division in double) in two-decimal text; a nutrient
// without a value leaves its cell. The totals add the texts the lines then show, so they
// are sums of rounded figures; the quantity total is the plain sum. A table without lines
// shows "0" in every total.
Resultado Calcula(QVector<Linea> lineas, const ValoresAlimentos& valores);

// One row of the nutrient grid: its nutrient (empty for the trailing empty row), its total
// and its intake as shown.
struct FilaNutriente {
    QString id, total, ingesta;
};
// The nutrient totals recomputed from the lines (column 2 of every nutrient row) and the
// mark of each row against its intake.
struct ResultadoComponentes {
    QStringList totales;
    QVector<Comparacion::Marca> marcas;
};
// Every total starts at the two-decimal zero; each line, in grid order, adds value ×
// quantity / 100 (in double, brought to four decimals) of each of its food's values to the
// row of that nutrient, and the total is written in two decimals after every single
// addition. Values of nutrients the grid does not list are ignored. Rows without a nutrient
// keep their texts and get no mark.
ResultadoComponentes CalculaComponentes(const QVector<Linea>& lineas, const QVector<FilaNutriente>& filas,
                                        const ValoresAlimentos& valores);

} // namespace Composicion
