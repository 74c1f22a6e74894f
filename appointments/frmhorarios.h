#pragma once
#include "core/screens/formularioabm.h"

#include <array>

class ListaCodigos;
class ListaProfesionales;
class QCheckBox;
class QComboBox;
class QTimeEdit;

// The professionals' weekly schedule blocks: for the professional chosen, one row of
// nHorarios per weekday ticked, with its office, start, end, slot length and periodicity.
class frmhorarios : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmhorarios(QWidget* parent = nullptr);

  protected:
    void CargaProfesionales();
    void cboprof_Click();
    void chkDia_Click(int Index);
    void cmdVisualiza_Click();

    void cmdAgregar_Click() override;  // asks for the professional first
    void L1_EstableceTabla() override; // box 12 lies past UltimoCampo
    void L4_AbreLista() override;      // the list waits for a professional
    void M1_HabilitaMarcos(bool modo) override;
    void C1_VaciaCajas() override;
    void N5_Foco() override;
    void E4_BloqueaClave() override; // and remembers the block's start and span
    bool A1_Valida() override;       // the warnings of a change, the pickers into the boxes
    bool ValidaDatos() override;
    void GrabaRegistro() override; // one row per ticked day
    bool D2_Confirma() override;
    void S3_MuestraRegistro(const RsPtr& rs) override;
    void P1_AbreInforme() override;

  private:
    // The chosen professional's blocks into the list.
    void AbreLista();
    // Whether the user goes on past a warning.
    bool Continua(const QString& aviso);

    ListaProfesionales* cboprof = nullptr;
    QComboBox* cbonroProf = nullptr;
    ListaCodigos* cboEspecialidad = nullptr;
    QComboBox* CboIdEsp = nullptr;
    std::array<QCheckBox*, 7> chkDia{};
    QTimeEdit* dt1 = nullptr;
    QTimeEdit* dt2 = nullptr;
    QComboBox* cboduracion = nullptr;
    QComboBox* cbosobre = nullptr;
    ListaCodigos* cboperiodicidad = nullptr;
    // The loaded block's start and span (end minus start), decimal hours, from "&Editar".
    double inicioCargado_ = 0, duracionCargada_ = 0;
};
