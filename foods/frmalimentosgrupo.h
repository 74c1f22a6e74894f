#pragma once
#include "core/screens/formularioabm.h"

// Food groups: the catalogue every food belongs to.
class frmAlimentosGrupo : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmAlimentosGrupo(QWidget* parent = nullptr);

  protected:
    void BorraRegistro() override;
    bool E1_HayRegistro() override;
    bool D1_HayRegistro() override;
    bool D2_Confirma() override;
    void K2_Enter(int& KeyAscii) override;
    void P1_AbreInforme() override;
    bool eventFilter(QObject* o, QEvent* e) override;

    void txtFields_KeyPress(int Index, int& KeyAscii);
};
