#pragma once
#include "core/screens/formularioabm.h"

class QComboBox;
class QLabel;

// The catalogue of measurable data (nAntropometriaDatos): name, group, order within the
// group and the shown flag that lists a datum in the evaluation's grid. Data are added and
// modified, never deleted: a datum no longer wanted is hidden.
class frmAntropometriaDatos : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmAntropometriaDatos(QWidget* parent = nullptr);

  protected:
    QComboBox* cboGrupo = nullptr;
    QComboBox* cboVer = nullptr;
    QLabel* lblNota = nullptr; // lblLabels_7

    // The group list.
    void CargaGrupos();
    void cboGrupo_Click();
    // The group text left in the list: blank, or an entry of the list.
    bool cboGrupo_Validate();
    // The group's key: the entry whose name equals the text shown; empty for none.
    QString IdGrupoElegido() const;

    void C1_VaciaCajas() override;
    void A0_CompletaCajas() override;
    bool V2_Requeridas() override;
    bool V3_Resultado() override;
    void S3_MuestraRegistro(const RsPtr& rs) override;

  private:
    void Dispone();
};
