#pragma once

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

} // namespace ModZelt
