#pragma once
#include <QString>

class QFont;
class QPlainTextEdit;
class QTableView;

namespace ModZelt {

// The lines a text takes in a multi-line box of that font whose text area is 'ancho'
// pixels wide, wrapped as the box wraps it: at word boundaries, a word longer than the
// line broken anywhere; each line break of the text starts a line (CR LF, CR or LF) and
// an empty text or an empty line counts one. Grids that size their rows by a text's
// wrapped lines use it.
int LineasTexto(const QString& texto, const QFont& fuente, int ancho);

// The height in twips of a grid row that shows a text in the lines LineasTexto gives for
// that font and width, 'twipsPorLinea' for each; at most the tallest row a grid takes
// (32,767 twips, a signed 16-bit number), so a longer text stays readable by scrolling.
int AltoTexto(const QString& texto, const QFont& fuente, int ancho, int twipsPorLinea);

// The height in pixels of one laid-out line of text in the font, as a wrapped text draws
// it (whole pixels, which may exceed the font's line spacing).
int AltoLineaTexto(const QFont& fuente);
// The lines 'texto' takes wrapped in a grid's cell of 'columna': the grid's font, the
// column's width less the cell's margins.
int LineasCelda(const QTableView* grilla, int columna, const QString& texto);
// The height in twips of a grid row whose cell in 'columna' shows 'texto' wrapped in the
// cell: 'twipsFila' for the first line and AltoLineaTexto for each further one.
// Grids that show long names in a narrow column size their rows with it, so no name is
// shortened.
int AltoFilaCelda(const QTableView* grilla, int columna, const QString& texto, int twipsFila);

// The width in pixels of a multi-line box's text area: the box less its frame, its
// vertical scroll bar when that is always shown, and the document's margins.
int AnchoTexto(const QPlainTextEdit* caja);

} // namespace ModZelt
