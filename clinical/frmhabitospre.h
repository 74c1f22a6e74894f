#pragma once
#include "clinical/catalogohabitos.h"

// The questions of the eating-habits questionnaire (nHabitosPre).
class frmHabitosPre : public CatalogoHabitos {
    Q_OBJECT
  public:
    explicit frmHabitosPre(QWidget* parent = nullptr);

  protected:
    // The window starts its proportional resizing afresh.
    void L6_ReiniciaTamano() override;
};
