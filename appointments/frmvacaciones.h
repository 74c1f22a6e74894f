#pragma once
#include "core/screens/formularioabm.h"

class ListaCodigos;
class ListaProfesionales;
class QComboBox;
class QDateEdit;

// The periods a professional does not attend (vacations, planned absences, leaves), one
// row of Vacaciones each; a period that holds a booking of the professional is refused.
class frmVacaciones : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmVacaciones(QWidget* parent = nullptr);

  protected:
    void CargaProfesionales();
    void cmdVisualiza_Click();

    void L1_EstableceTabla() override; // reads the professionals first
    void L4_AbreLista() override;      // and the period's days shown whole
    void C1_VaciaCajas() override;     // and the pickers and lists
    void N5_Foco() override;
    void A0_CompletaCajas() override; // the lists and pickers into their boxes
    bool ValidaDatos() override;
    bool D2_Confirma() override;
    void S3_MuestraRegistro(const RsPtr& rs) override;

  private:
    // The list's day columns at least as wide as a day.
    void EnsanchaFechas();

    ListaProfesionales* cboprof = nullptr;
    QComboBox* cbonroprof = nullptr;
    ListaCodigos* cbomotivo = nullptr;
    QDateEdit* dtdesde = nullptr;
    QDateEdit* dthasta = nullptr;
};
