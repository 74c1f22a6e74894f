#pragma once

class QFileDialog;

namespace ModZelt {

// A file dialog as the program shows it: Qt's own (the translation speaks Spanish), its
// sizes and dates written in the program's locale (Qt writes them in the system's), and
// the size, kind and date columns as wide as what they show. Call it before exec().
void PreparaDialogoArchivos(QFileDialog* dialogo);

} // namespace ModZelt
