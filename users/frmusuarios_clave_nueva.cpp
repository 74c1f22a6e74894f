/*
 * Builds a dialog with two password boxes and saves the password once both pass the check and the
 * user confirms. No stored password is read, so only the two boxes take part in the check. An
 * exception from any step ends in an error message.
 */
#include "users/frmusuarios_clave_nueva.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"

#include <QLineEdit>

frmusuarios_clave_nueva::frmusuarios_clave_nueva(const QString& idUsuario, const QString& usuario,
                                                 QWidget* parent)
    : DialogoClave(QStringLiteral("frmusuarios_clave_nueva"), QStringLiteral("Nueva Contraseña"), idUsuario,
                   usuario, parent) {
    // Not in the task bar: a tool window of the users screen.
    setWindowFlag(Qt::Tool, true);
    txtclave = AgregaCaja(QStringLiteral("txtclave"), QStringLiteral("Contraseña de acceso:"));
    txtconfirma = AgregaCaja(QStringLiteral("txtconfirma"), QStringLiteral("Confirma contraseña:"));
    Termina();
}

QLineEdit* frmusuarios_clave_nueva::CajaDe(Contrasenas::Caja c) const {
    // This dialog has no box for an old password, so every value other than Clave, Anterior
    // included, leads to the confirmation box.
    return c == Contrasenas::Caja::Clave ? txtclave : txtconfirma;
}

void frmusuarios_clave_nueva::cmdAceptar_Click() {
    try {
        if (const auto r = Contrasenas::RevisaPrimera(txtclave->text(), txtconfirma->text())) {
            Rechaza(*r);
            return;
        }
        if (!ConfirmaGuardar()) return;
        txtconfirma->setText(Guarda(txtconfirma->text()));
        Guardada();
    } catch (const std::exception& e) {
        Mensaje(DescripcionError(e), Msg::vbCritical, QStringLiteral("Error"));
    }
}
