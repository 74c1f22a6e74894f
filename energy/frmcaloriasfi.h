#pragma once
#include "energy/selectorfactor.h"

// The injury picker: injuries with their factors (a range gives its lower bound); clicking
// one leaves it in FactorInjuriaElegido.
class frmCaloriasFI : public SelectorFactor {
    Q_OBJECT
  public:
    explicit frmCaloriasFI(QWidget* parent = nullptr);
};
