#pragma once
#include "clinical/habitos.h"
#include "core/screens/formularioabm.h"

// The two catalogues behind the eating-habits record, one screen on two tables: the
// questions of the questionnaire and the foods of the frequency grid, each a key, a text
// and an order. The record's grids list every row by Orden; the list here leaves row 0
// out. The digits-only code, the description as typed, an optional order that is never
// proposed; no print; the count shown by the filter only; a row that a patient's record
// names is not deleted. Each catalogue is a member of its own (frmHabitosPre,
// frmHabitosAlimentos), since the rights name them apart.
class CatalogoHabitos : public FormularioABM {
    Q_OBJECT
  public:
    enum Cajas { CajaId, CajaDescripcion, CajaOrden };

    CatalogoHabitos(Habitos::Tipo lista, QWidget* parent = nullptr);

  private:
    // The boxes stand left to right as code, order, description.
    void Dispone();
};
