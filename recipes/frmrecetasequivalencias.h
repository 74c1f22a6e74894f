#pragma once
#include "core/screens/formularioequivalencias.h"

// The household-measure texts of the lines of one saved recipe (nRecetasDetalles), typed in
// the grid or taken from the picker, stored by recipe and food. The recipe editor opens it
// with the recipe's number in CodigoElegido.
class frmRecetasEquivalencias : public FormularioEquivalencias {
    Q_OBJECT
  public:
    explicit frmRecetasEquivalencias(QWidget* parent = nullptr);
};
