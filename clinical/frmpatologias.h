#pragma once
#include "core/screens/formularioabm.h"

class ListaCodigos;
class QComboBox;
class QLabel;

// The pathology catalogue: each pathology in one group of the background tree, with its
// order in the group and whether the background's checklist offers it. The code is never
// shown; rows marked Modifica "N" (the system rows, among them each group's "Descripción"
// slot) are neither changed nor deleted, nor is a pathology a patient's background names.
class frmPatologias : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmPatologias(QWidget* parent = nullptr);

  protected:
    // The group picker over nSubMenu, and the "Mostrar" combo ("S" / "N", or typed).
    ListaCodigos* cboGrupo = nullptr;
    QComboBox* cboVer = nullptr;
    QLabel* Label2 = nullptr;

    void CargaGrupos();
    // Choosing a group proposes the next order within it.
    void cboGrupo_Click();

    void L1_EstableceTabla() override;                 // reads the groups first
    void C2_VaciaCodigo() override;                    // the combos are emptied too
    void S3_MuestraRegistro(const RsPtr& rs) override; // the combos show the row's
    bool E1_HayRegistro() override;                    // system rows are not edited
    bool D1_HayRegistro() override;                    // nor deleted
    void A0_CompletaCajas() override;                  // "Mostrar", the group and Modifica
    bool A1_Valida() override;                         // a typed group must be listed
    bool V2_Requeridas() override;                     // a missing group: focus to its combo
    void cmdImprimir_Click() override;                 // a failing print under "Error"

  private:
    // Modifica "N": the row belongs to the system.
    bool FilaDelSistema() const;
};
