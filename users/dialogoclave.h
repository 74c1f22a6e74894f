#pragma once
#include "users/contrasenas.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// What the two password dialogs share: password boxes in a column with their captions, the
// buttons "&Aceptar" and "&Cancelar", and a refusal that sends the user back to a box.
// The user's number and login name are those the users screen shows.
class DialogoClave : public QDialog {
    Q_OBJECT
  public:
    DialogoClave(const QString& nombre, const QString& titulo, const QString& idUsuario,
                 const QString& usuario, QWidget* parent);
    ~DialogoClave() override;

    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    virtual void cmdAceptar_Click() = 0;
    void cmdCancelar_Click();

  protected:
    // A password box under the previous one; entering it selects its text.
    QLineEdit* AgregaCaja(const QString& nombre, const QString& etiqueta);
    // Places the buttons under the boxes and fixes the dialog's size.
    void Termina();
    // Shows the refusal (critical icon, title "Error") and focuses its box.
    void Rechaza(const Contrasenas::Rechazo& r);
    virtual QLineEdit* CajaDe(Contrasenas::Caja c) const = 0;
    // "¿Desea guardar la nueva contraseña?" answered Yes.
    bool ConfirmaGuardar();
    // Stores the confirmation; returns its old scrambled form.
    QString Guarda(const QString& confirma);
    void Guardada();

    bool eventFilter(QObject* o, QEvent* e) override;

    const QString idUsuario_;
    const QString usuario_;

  private:
    int y_ = 16;
};
