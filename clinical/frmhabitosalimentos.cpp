/*
 * Binds the shared habits catalogue screen to the food list.
 */
#include "clinical/frmhabitosalimentos.h"

frmHabitosAlimentos::frmHabitosAlimentos(QWidget* parent)
    : CatalogoHabitos(Habitos::Tipo::Alimentos, parent) {}
