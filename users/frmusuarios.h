#pragma once
#include "core/screens/formularioabm.h"

class QComboBox;
class QLabel;
class QPushButton;

// The users who may log in: login name, display name, category and, for professionals, the
// registration number. Every save also writes the user's rights on every module from the
// catalogue; "&Contraseña" opens the password dialog that fits the user. In the remote mode
// the screen only shows, filters and loads.
class frmusuarios : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmusuarios(QWidget* parent = nullptr);

    void cmdContraseña_Click();
    void cmdVisualiza_Click();
    void cboCategoria_Click();
    bool cboCategoria_Validate();

  protected:
    void ModoEdicion(bool modo) override; // the remote mode leaves only "&Salir"
    void GrabaRegistro() override;        // errors reach "&Aceptar", which stays in edit mode
    void cmdAceptar_Click() override;
    void cmdImprimir_Click() override; // prints nothing

    void M3_HabilitaControles(bool modo) override;
    void C2_VaciaCodigo() override; // and the category's text
    void N5_Foco() override;
    bool E1_HayRegistro() override; // the shown user must be the code box's
    bool D1_HayRegistro() override; // and no record may name the user
    bool A1_Valida() override;      // the category goes into its hidden boxes first
    void A3_RefrescaLista() override;
    bool V1_ClaveDuplicada() override; // and the login name
    bool V3_Resultado() override;      // the category is required
    void G3_Ejecuta(const QString& sentencia) override;
    void S3_MuestraRegistro(const RsPtr& rs) override;
    void K2_Enter(int& KeyAscii) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void MuestraMatricula(bool muestra);

    QComboBox* cboCategoria = nullptr;
    QLabel* lblAviso = nullptr;
    QPushButton* cmdContraseña = nullptr;
};
