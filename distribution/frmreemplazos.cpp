/*
 * Passes a catalogue definition for nReemplazosGrupos to the base form, then runs CentraCajas once
 * that base is built.
 */
#include "distribution/frmreemplazos.h"

#include "distribution/catalogoreemplazos.h"

frmReemplazos::frmReemplazos(QWidget* parent)
    : FormularioABM(CatalogoReemplazos::Definicion({" Grupos de Reemplazos", "nReemplazosGrupos", "IdGrupo",
                                                    "Grupo de reemplazo", "¿Desea eliminar el Grupo %1 ?"}),
                    parent) {
    CatalogoReemplazos::CentraCajas(this);
}
