#pragma once
#include "core/database/recordset.h"
#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;
class FlexGrid;

namespace ModZelt {

// Stripe colour of the lists and the colour of a closed appointment slot.
inline const QColor ColorFranja(228, 228, 231);
inline const QColor ColorTurnoCerrado(224, 224, 224);
// The system colour of window backgrounds (the background of lists and boxes).
QColor ColorFondoVentana();

// Colours the grid's current row from the first column to the last: the window
// background for an odd row number, the stripe colour for an even one.
void PintaFila(int fila, int primeraColumna, FlexGrid* grilla);
// Makes the row current and colours its columns 1 to 10: window background for state 1,
// the closed-slot colour otherwise.
void PintaFilaTurno(int estado, FlexGrid* grilla, int fila);

// The incremental filter of a list: rows whose column begins with (mode 0) or contains
// (other modes) the box's text; an empty box clears the filter and reads the rows again.
// The box turns red when no row is left; the label shows the row count.
void FiltraGrilla(const RsPtr& rs, QLineEdit* caja, const QString& campo, QLabel* total, int modo);

} // namespace ModZelt
