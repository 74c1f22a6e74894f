#pragma once
#include "core/screens/formularioabm.h"

class QDateEdit;

// The days the practice gives no appointments, one row of Feriados per day; a day that
// holds a booking is refused.
class frmFeriados : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmFeriados(QWidget* parent = nullptr);

  protected:
    void cmdVisualiza_Click();

    void C1_VaciaCajas() override; // and the day back to today
    void N5_Foco() override;
    void A0_CompletaCajas() override; // the picked day into its box
    bool ValidaDatos() override;      // a day with bookings first
    void S3_MuestraRegistro(const RsPtr& rs) override;

  private:
    QDateEdit* DT1 = nullptr;
};
