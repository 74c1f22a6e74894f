#pragma once
#include "clinical/catalogohabitos.h"

// The foods of the eating-habits frequency grid (nHabitosTabla).
class frmHabitosAlimentos : public CatalogoHabitos {
    Q_OBJECT
  public:
    explicit frmHabitosAlimentos(QWidget* parent = nullptr);
};
