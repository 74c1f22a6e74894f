#pragma once
#include "appointments/diaturnos.h"

#include <array>

class FlexGrid;

// Draws the book's day into its slot grid.
namespace Turnos {

// Clears the grid (texts and colours) and sets its header, widths and alignments; leaves
// the header and one empty row.
void IniciaGrillaTurnos(FlexGrid* grilla, const std::array<int, ColumnasTurno>& anchos);
// Clears the grid and shows the laid-out day with drawing suspended, then draws it once,
// also when the layout stopped early. Row 1 becomes current when the layout finished.
void MuestraDiaTurnos(FlexGrid* grilla, const DiaTurnos& dia);

} // namespace Turnos
