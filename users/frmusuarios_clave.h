#pragma once
#include "users/dialogoclave.h"

// Changes a password after checking the old one. The stored value is the one the users
// screen left in RsGeneral when it opened the dialog; the dialog keeps it only while open.
class frmusuarios_clave : public DialogoClave {
    Q_OBJECT
  public:
    frmusuarios_clave(const QString& idUsuario, const QString& usuario, QWidget* parent = nullptr);
    ~frmusuarios_clave() override;

    QLineEdit* txtanterior = nullptr;
    QLineEdit* txtclave = nullptr;
    QLineEdit* txtconfirma = nullptr;

    void cmdAceptar_Click() override;

  protected:
    QLineEdit* CajaDe(Contrasenas::Caja c) const override;

  private:
    QString guardada_;
};
