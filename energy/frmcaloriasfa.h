#pragma once
#include "energy/selectorfactor.h"

// The activity picker: activities by sex with their factors; clicking one leaves it in
// FactorActividadElegido.
class frmCaloriasFA : public SelectorFactor {
    Q_OBJECT
  public:
    explicit frmCaloriasFA(QWidget* parent = nullptr);
};
