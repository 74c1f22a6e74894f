#pragma once
#include "core/screens/formularioabm.h"

// The two plain catalogues of the replacements and recommendations: one screen built
// twice over a table of a key and a description.
namespace CatalogoReemplazos {

struct Diferencias {
    const char* titulo;   // window caption
    const char* tabla;    // NombreTabla
    const char* clave;    // CampoClave
    const char* marco;    // caption of Frame1
    const char* pregunta; // the delete question, %1 the description
};

DefinicionABM Definicion(const Diferencias& d);
// Both boxes centre their text.
void CentraCajas(FormularioABM* f);

} // namespace CatalogoReemplazos
