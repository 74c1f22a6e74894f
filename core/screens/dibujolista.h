#pragma once

class QTableView;

namespace ModZelt {

// A list whose rows change at each filter keystroke and when its box is emptied: what its
// redraw would measure or draw again though it cannot have changed is kept. The row
// numbers' header keeps its width for each count of rows it has shown (Qt measures a
// hundred numbers at each end whenever the count changes); the scroll bars keep their
// drawing for each state. For a model whose row labels are the rows' numbers. Call it
// before the list's vertical header is set up: it replaces that header and the bars.
void DibujoLista(QTableView* lista);

} // namespace ModZelt
