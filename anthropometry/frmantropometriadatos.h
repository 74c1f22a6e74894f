#pragma once
#include "core/screens/formularioabm.h"

class ListaCodigos;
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
    ListaCodigos* cboGrupo = nullptr; // the group's name, carrying its Id
    QComboBox* cboVer = nullptr;
    QLabel* lblNota = nullptr; // lblLabels_7

    // The group list: its entries read again, the order proposed for a picked group.
    void CargaGrupos();
    void cboGrupo_Click();

    void Form_Load() override;
    void C1_VaciaCajas() override;
    void A0_CompletaCajas() override;
    bool V2_Requeridas() override;
    bool V3_Resultado() override;
    void S3_MuestraRegistro(const RsPtr& rs) override;

  private:
    void Dispone();
};
