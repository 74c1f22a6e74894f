#pragma once
#include "core/screens/formularioabm.h"

// Recommendations: the advice texts ticked for each patient.
class frmRecomendaciones : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmRecomendaciones(QWidget* parent = nullptr);
};
