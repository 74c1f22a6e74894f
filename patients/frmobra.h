#pragma once
#include "core/screens/formularioabm.h"

class ListaCodigos;

// Health insurers, each with its type and locality chosen from pick lists that feed the
// hidden boxes 2 (IdTipo) and 9 (IdLocalidad).
class frmobra : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmobra(QWidget* parent = nullptr);

  protected:
    void CargaTiposObra();
    void CargaLocalidades();
    void DCboTipo_Click();
    void DcboLocalidad_Click();

    void L1_EstableceTabla() override;                 // reads the pick lists first
    void C2_VaciaCodigo() override;                    // and the pick lists lose their row
    void S3_MuestraRegistro(const RsPtr& rs) override; // the pick lists show the loaded row's

  private:
    ListaCodigos* DCboTipo = nullptr;
    ListaCodigos* DcboLocalidad = nullptr;
};
