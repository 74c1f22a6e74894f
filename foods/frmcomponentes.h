#pragma once
#include "core/screens/formularioabm.h"

class ListaCodigos;
class QLabel;

// The nutrient catalogue: every nutrient the nutrition figures are computed for, its group,
// unit, order and whether the food grids show it. A new nutrient gets a zero value for every
// food. Nutrients are neither deleted nor printed here.
class frmComponentes : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmComponentes(QWidget* parent = nullptr);

  protected:
    ListaCodigos* cboGrupo = nullptr;
    ListaCodigos* cboUnidad = nullptr;
    ListaCodigos* cboVer = nullptr;
    QLabel* lblNota = nullptr;

    void cboGrupo_Click();

    void C1_VaciaCajas() override;
    void A0_CompletaCajas() override;
    bool V2_Requeridas() override;
    void G3_Ejecuta(const QString& sentencia) override;
    void S3_MuestraRegistro(const RsPtr& rs) override;
};
