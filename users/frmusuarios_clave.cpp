/*
 * Builds a dialog with three password boxes and, on acceptance, checks them against the stored
 * password before saving the new one. The constructor copies the stored value from RsGeneral,
 * which must therefore stand on the user's row at that moment. Accepting runs check, confirmation
 * and save in that order, and a refusal or a declined confirmation ends it with nothing saved.
 */
#include "users/frmusuarios_clave.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/recordset.h"

#include <QLineEdit>

using namespace ModZelt;

frmusuarios_clave::frmusuarios_clave(const QString& idUsuario, const QString& usuario, QWidget* parent)
    : DialogoClave(QStringLiteral("frmusuarios_clave"), QStringLiteral("Anular Contraseña"), idUsuario,
                   usuario, parent) {
    txtanterior = AgregaCaja(QStringLiteral("txtanterior"), QStringLiteral("Contraseña anterior:"));
    txtclave = AgregaCaja(QStringLiteral("txtclave"), QStringLiteral("Contraseña nueva:"));
    txtconfirma = AgregaCaja(QStringLiteral("txtconfirma"), QStringLiteral("Confirma contraseña:"));
    Termina();
    // Reading the field needs an open recordset standing on a row; otherwise guardada_ stays
    // empty.
    if (RsGeneral && RsGeneral->Abierto() && !RsGeneral->Eof() && !RsGeneral->Bof())
        guardada_ = RsGeneral->Texto(QStringLiteral("ClaveAcceso")).trimmed();
}

frmusuarios_clave::~frmusuarios_clave() {
    guardada_.fill(QLatin1Char(' '));
}

QLineEdit* frmusuarios_clave::CajaDe(Contrasenas::Caja c) const {
    switch (c) {
    case Contrasenas::Caja::Anterior:
        return txtanterior;
    case Contrasenas::Caja::Clave:
        return txtclave;
    default:
        return txtconfirma;
    }
}

void frmusuarios_clave::cmdAceptar_Click() {
    try {
        // A returned value is the reason for refusal, which Rechaza receives; no value lets the
        // save go on.
        if (const auto r = Contrasenas::RevisaCambio(guardada_, txtanterior->text(), txtclave->text(),
                                                     txtconfirma->text(), usuario_)) {
            Rechaza(*r);
            return;
        }
        if (!ConfirmaGuardar()) return;
        Guarda(txtconfirma->text());
        Guardada();
    } catch (const std::exception& e) {
        Mensaje(DescripcionError(e), Msg::vbCritical, QStringLiteral("Error"));
    }
}
