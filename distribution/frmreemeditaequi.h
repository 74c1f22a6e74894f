#pragma once
#include "core/screens/formularioequivalencias.h"

// The household-measure texts of the chosen replacements of one saved replacement list
// (nReemplazosDetalles), typed in the grid or taken from the picker for the replacement
// food, stored by list, replaced food and replacement. The replacement-list screen opens it
// with the list's number in CodigoElegido.
class frmReemEditaEqui : public FormularioEquivalencias {
    Q_OBJECT
  public:
    explicit frmReemEditaEqui(QWidget* parent = nullptr);
};
