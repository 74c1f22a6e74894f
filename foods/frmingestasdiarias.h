#pragma once
#include "core/screens/formularioabm.h"

// The intakes of the day: the meals a day's diet is divided into, with their position in
// the day and their share of the day's energy.
class frmIngestasDiarias : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmIngestasDiarias(QWidget* parent = nullptr);

  protected:
    bool V2_Requeridas() override;
};
