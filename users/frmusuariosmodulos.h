#pragma once
#include "core/screens/formularioabm.h"

class QComboBox;
class QLabel;

// The separate module catalogue UsuariosModulos, one module at a time, found by its number
// (there is no list). Adding a module gives every user of UsuariosPermisos a row for it;
// no rights apply on this screen.
class frmUsuariosModulos : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmUsuariosModulos(QWidget* parent = nullptr);

  protected:
    Permisos::MapaBotones MapaPermisos() const override { return {}; }
    void cmdAceptar_Click() override;
    void cmdImprimir_Click() override; // no action

    void L4_AbreLista() override {}
    void M3_HabilitaControles(bool modo) override;
    bool E1_HayRegistro() override;
    void E4_BloqueaClave() override {} // the number stays editable
    bool D2_Confirma() override;
    void D4_RefrescaLista() override {}
    void BE_Existe() override; // the module of the code box, not the one shown
    void B1_Borra() override;
    void B2_Informa() override;
    void G3_Ejecuta(const QString& sentencia) override;
    bool S1_HayCodigo() override;
    RsPtr S2_LeeRegistro() override;
    void S4_NoEncontrado() override;

  private:
    QLabel* lblLeyenda = nullptr;
    QComboBox* cboSis = nullptr;
};
