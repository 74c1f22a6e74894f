#pragma once
#include "core/screens/formularioabm.h"

// Replacement groups: named groups of interchangeable foods.
class frmReemplazos : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmReemplazos(QWidget* parent = nullptr);
};
