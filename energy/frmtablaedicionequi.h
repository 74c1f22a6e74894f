#pragma once
#include "core/screens/formularioequivalencias.h"

// The household-measure texts of the lines of one saved composition table
// (nTablaCaloriasDetalles), typed in the grid or taken from the picker, stored by table and
// food. The composition screen opens it with the table's number in CodigoElegido.
class frmTablaEdicionEqui : public FormularioEquivalencias {
    Q_OBJECT
  public:
    explicit frmTablaEdicionEqui(QWidget* parent = nullptr);
};
