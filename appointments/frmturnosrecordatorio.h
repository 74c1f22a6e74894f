#pragma once
#include "core/screens/formularioabm.h"

class QDateEdit;

// The day reminders the appointment book lists for the day it shows: one text per row of
// nRecordatorio with its day, picked in DT1. Every user has all its buttons.
class frmTurnosRecordatorio : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmTurnosRecordatorio(QWidget* parent = nullptr);

    void DT2_Change();
    void cmdVisualiza_Click();

  protected:
    void C1_VaciaCajas() override; // and both pickers back to today
    void M2_AplicaPermisos(bool modo) override;
    void A0_CompletaCajas() override; // the picked day into its box
    void S3_MuestraRegistro(const RsPtr& rs) override;
    bool P0_HayQueImprimir() override { return false; } // the screen prints no report

  private:
    QDateEdit* DT1 = nullptr;
    QDateEdit* DT2 = nullptr; // the day filter; never shown
};
