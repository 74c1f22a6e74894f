#pragma once

class QTableView;

namespace ModZelt {

// A list's texts show whole in their columns: each row in view is as high as its tallest
// text wrapped in its cell (AltoLineaTexto more for each further line, at most the
// list's own height), checked whenever the rows, the widths, the scroll position or the
// size change. Only the rows in view are measured, so a long list costs no more than a
// short one. Call it once the list has its model.
void FilasEnvueltas(QTableView* lista);

// The height in pixels a row of the list needs for its texts wrapped in their cells.
int AltoFilaEnvuelta(const QTableView* lista, int fila);

} // namespace ModZelt
