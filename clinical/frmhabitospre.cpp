/*
 * Binds the shared habits catalogue to the questions and clears the remembered form size.
 */
#include "clinical/frmhabitospre.h"

#include "core/base/modzelt.h"

frmHabitosPre::frmHabitosPre(QWidget* parent) : CatalogoHabitos(Habitos::Tipo::Preguntas, parent) {}

void frmHabitosPre::L6_ReiniciaTamano() {
    ModZelt::AnchoFormaAnterior = 0;
    ModZelt::AltoFormaAnterior = 0;
}
