#pragma once
#include <QString>

#include <functional>

class QFont;
class QModelIndex;
class QTableView;

// A number in a grid cell is never elided: where it cannot fit, its column widens.
namespace ModZelt {

// Runs 'paso' once after each burst of changes to the grid: its rows, widths, scroll
// position or size (and its rows' heights when 'altos'). One watcher per name and grid.
void VigilaGrilla(QTableView* grilla, const QString& nombre, std::function<void()> paso, bool altos);

// Whether a cell's text is a number: digits with an optional sign and separators.
bool EsTextoNumero(const QString& texto);
// The room a cell leaves around its text: the style's margin on each side and the grid line.
int MargenesCelda(const QTableView* grilla);
// The width a cell needs to show its text whole: the text in the cell's font and the
// cell's margins.
int AnchoTextoCelda(const QTableView* grilla, const QModelIndex& indice);
// The same for a text in the grid's own font: the width a column needs to show it whole.
int AnchoTextoGrilla(const QTableView* grilla, const QString& texto);
// Widens the column to show 'texto' whole when it is narrower (a day in a list whose
// designed width cuts it).
void AnchoMinimoColumna(QTableView* grilla, int columna, const QString& texto);
// Whether a text in that font might be a number the column cannot show whole, told
// without laying it out: false for a text that is no number or surely fits (a grid filled
// with thousands of codes and amounts checks each).
bool PodriaNoCaber(const QTableView* grilla, int columna, const QString& texto, const QFont& fuente);
// Widens the cell's column when it holds a number that does not fit; true when it did.
bool EnsanchaParaNumero(QTableView* grilla, const QModelIndex& indice);
// Widens the columns whose numbers in the rows now in view do not fit.
void RevisaNumerosVisibles(QTableView* grilla);
// Keeps the numbers of the rows in view whole from now on: checked whenever the rows, the
// widths, the scroll position or the size change. Call it once the grid has its model.
void NumerosCompletos(QTableView* grilla);

} // namespace ModZelt
