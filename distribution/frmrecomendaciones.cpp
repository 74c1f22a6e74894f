/*
 * Hands the base form a catalogue definition over nRecomendaciones, keyed by IdRegistro, and calls
 * CentraCajas once the base constructor has run.
 */
#include "distribution/frmrecomendaciones.h"

#include "distribution/catalogoreemplazos.h"

frmRecomendaciones::frmRecomendaciones(QWidget* parent)
    : FormularioABM(
          CatalogoReemplazos::Definicion({" Recomendaciones", "nRecomendaciones", "IdRegistro",
                                          "Reomendaciones", "¿Desea eliminar la Recomendación %1 ?"}),
          parent) {
    CatalogoReemplazos::CentraCajas(this);
}
