#pragma once
#include "core/screens/formularioabm.h"

class ListaCodigos;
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

  protected:
    void ModoEdicion(bool modo) override; // the remote mode leaves only "&Salir"
    void cmdImprimir_Click() override;    // prints nothing

    void M3_HabilitaControles(bool modo) override;
    void C2_VaciaCodigo() override; // and the category's text
    void N5_Foco() override;
    void A0_CompletaCajas() override; // the category into its hidden boxes
    void A3_RefrescaLista() override;
    bool V1_ClaveDuplicada() override;                  // and the login name
    bool V3_Resultado() override;                       // the category is required
    void G3_Ejecuta(const QString& sentencia) override; // and the rights
    void S3_MuestraRegistro(const RsPtr& rs) override;
    void K2_Enter(int& KeyAscii) override; // a zero code loads nothing

  private:
    void MuestraMatricula(bool muestra);

    ListaCodigos* cboCategoria = nullptr;
    QLabel* lblAviso = nullptr;
    QPushButton* cmdContraseña = nullptr;
};
