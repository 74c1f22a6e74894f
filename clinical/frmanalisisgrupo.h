#pragma once
#include "core/screens/formularioabm.h"

// The groups the laboratory analyses are catalogued under; the sheet lists them by Orden,
// each under a header row with its name. Opened only from the analysis catalogue.
class frmAnalisisGrupo : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmAnalisisGrupo(QWidget* parent = nullptr);

  protected:
    void N4_ProponeClave() override; // the order proposed equal to the code
};
