#pragma once
#include "core/shell/dialogobusqueda.h"

// Record lookup: as the code lookup, returning IdRegistro in RegistroElegido ("0" =
// nothing chosen).
class frmBuscarRegistro : public DialogoBusqueda {
    Q_OBJECT
  public:
    explicit frmBuscarRegistro(QWidget* parent = nullptr);

    // Tests: a new run (the field of the previous header click is forgotten).
    static void ReiniciaOrden();
};
