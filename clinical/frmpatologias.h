#pragma once
#include "clinical/catalogoagrupado.h"

class QComboBox;
class QLabel;

// The pathology catalogue: each pathology in one group of the background tree, with its
// order in the group and whether the background's checklist offers it. The code is never
// shown; rows marked Modifica "N" (the system rows, among them each group's "Descripción"
// slot) are neither changed nor deleted, nor is a pathology a patient's background names.
class frmPatologias : public CatalogoAgrupado {
    Q_OBJECT
  public:
    explicit frmPatologias(QWidget* parent = nullptr);

  protected:
    // The "Mostrar" combo ("S" / "N", or typed); the group picker is the catalogue's.
    QComboBox* cboVer = nullptr;
    QLabel* Label2 = nullptr;

    void C2_VaciaCodigo() override;                    // "Mostrar" is emptied too
    void S3_MuestraRegistro(const RsPtr& rs) override; // and shows the row's
    bool E1_HayRegistro() override;                    // system rows are not edited
    bool D1_HayRegistro() override;                    // nor deleted
    void A0_CompletaCajas() override;                  // "Mostrar", the group and Modifica
    void cmdImprimir_Click() override;                 // a failing print under "Error"

  private:
    // Modifica "N": the row belongs to the system.
    bool FilaDelSistema() const;
};
