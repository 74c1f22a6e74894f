#pragma once
#include <functional>

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;

namespace ModZelt {

// Key filters, called first in a box's key-press handler with the key's character code
// (0 swallows the key). They judge the one key, never the box's text.
// Digits and control keys pass; any other printable key is refused with a message.
void SoloNumeros(int& tecla);
// As SoloNumeros, and "." or "," becomes the workstation's decimal separator.
void SoloDecimales(int& tecla);
// Enter becomes 0 and the focus moves to the next control in the window's tab order.
void PasaCampo(int& tecla);

// Selects the whole text of a box.
void SeleccionaTexto(QLineEdit* caja);

// A key about to reach a date box. A digit, when nothing is selected and the part under
// the cursor (day, month, year) is complete, so the digit could not be added to it:
// that part is selected and the digit replaces it, as after Tab; a part being typed
// takes further digits as before. Tab in a box that shows no date (its special text)
// moves on to the next control, as Tab does from any box. True when the key was dealt
// with here and must go no further.
bool TeclaEnFecha(QDateTimeEdit* fecha, const QKeyEvent* e);

// The character code of a key as the key filters take it: 13 for Enter, the typed
// character otherwise; -1 for a key that types nothing (arrows, function keys).
int CodigoTecla(const QKeyEvent* e);
// Runs a key filter on a key typed into a line box. Returns true when the key is
// consumed: refused, or replaced by the filter's character (which is then typed here).
bool FiltraTecla(QLineEdit* caja, const QKeyEvent* e, const std::function<void(int&)>& filtro);

} // namespace ModZelt
