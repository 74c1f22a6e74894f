#pragma once
#include "core/screens/formularioabm.h"

// Food groups: the catalogue every food belongs to.
class frmAlimentosGrupo : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmAlimentosGrupo(QWidget* parent = nullptr);
};
