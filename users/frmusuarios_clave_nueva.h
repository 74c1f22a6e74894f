#pragma once
#include "users/dialogoclave.h"

// Gives a first password to a user who has none. After a save the confirmation box holds
// the scrambled form, so pressing "&Aceptar" again is refused: the boxes no longer match.
class frmusuarios_clave_nueva : public DialogoClave {
    Q_OBJECT
  public:
    frmusuarios_clave_nueva(const QString& idUsuario, const QString& usuario, QWidget* parent = nullptr);

    QLineEdit* txtclave = nullptr;
    QLineEdit* txtconfirma = nullptr;

    void cmdAceptar_Click() override;

  protected:
    QLineEdit* CajaDe(Contrasenas::Caja c) const override;
};
