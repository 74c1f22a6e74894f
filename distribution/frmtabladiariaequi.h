#pragma once
#include "core/screens/formularioequivalencias.h"

// The household-measure texts of the lines of one saved daily distribution
// (nTablaDiariaDetalles), typed in the grid or taken from the picker, stored by
// distribution, food and intake. The distribution screen opens it with the distribution's
// number in CodigoElegido.
class frmTablaDiariaEqui : public FormularioEquivalencias {
    Q_OBJECT
  public:
    explicit frmTablaDiariaEqui(QWidget* parent = nullptr);
};
