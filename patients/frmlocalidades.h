#pragma once
#include "core/screens/formularioabm.h"

// Localities: the places patients and health insurers point to.
class frmlocalidades : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmlocalidades(QWidget* parent = nullptr);
};
