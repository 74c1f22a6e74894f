#pragma once
#include <QIcon>

// The energy screens' button pictures, drawn at run time.
namespace IconosEnergia {

// A pocket calculator (the calculators' "Calcular").
QIcon Calculadora();
// A small table (the factor buttons, which open a table of factors).
QIcon Tabla();

} // namespace IconosEnergia
