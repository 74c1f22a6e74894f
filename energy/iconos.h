#pragma once
#include <QIcon>
#include <QPixmap>

// The energy screens' button pictures, drawn at run time.
namespace IconosEnergia {

// A pocket calculator (the calculators' "Calcular").
QIcon Calculadora();
// A small table (the factor buttons, which open a table of factors).
QIcon Tabla();

// The composition screen's buttons: a magnifier (the food lookup), an apple (the foods
// screen), a green plus (add the line), a bin (delete the marked lines), two people
// (other patients' tables) and a dish with a check (the recommended intakes).
QIcon Lupa();
QIcon Manzana();
QIcon Agregar();
QIcon Papelera();
QIcon Pacientes();
QIcon Ingestas();

// The marks of the composition grids, 16 x 16 pixels: a green dot (a recommended intake
// met), an orange dot (not met) and a red cross (a line marked for deletion).
QPixmap PuntoVerde();
QPixmap PuntoNaranja();
QPixmap CruzRoja();

} // namespace IconosEnergia
