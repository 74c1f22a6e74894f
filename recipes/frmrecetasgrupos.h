#pragma once
#include "core/screens/formularioabm.h"

// Recipe groups: the catalogue every recipe is filed under.
class frmRecetasGrupos : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmRecetasGrupos(QWidget* parent = nullptr);
};
