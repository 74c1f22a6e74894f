/*
 * Sends each message either to an installed handler or to a modal QMessageBox, and returns the
 * answer code from whichever one ran. MuestraError goes through Mensaje as well, so a handler also
 * receives the errors caught by Protege.
 */
#include "core/base/mensajes.h"
#include "core/base/error.h"
#include "core/base/modzelt.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Empty at start, which means real boxes; installing an empty function brings them back.
ManejadorMensajes manejador;

int MuestraCaja(const QString& texto, int estilo, const QString& titulo) {
    QMessageBox caja(QApplication::activeWindow());
    caja.setWindowTitle(titulo.isEmpty() ? QStringLiteral("Tavelo") : titulo);
    caja.setTextFormat(Qt::PlainText);
    caja.setText(texto);
    // The icon is a field, not separate flags: 48 is 16 + 32, so the masked value is compared
    // whole. A style of 36 splits into 32, the question icon, and 4, Yes/No.
    switch (estilo & 0x70) {
    case Msg::vbCritical:
        caja.setIcon(QMessageBox::Critical);
        break;
    case Msg::vbQuestion:
        caja.setIcon(QMessageBox::Question);
        break;
    case Msg::vbExclamation:
        caja.setIcon(QMessageBox::Warning);
        break;
    case Msg::vbInformation:
        caja.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    QPushButton* si = nullptr;
    QPushButton* no = nullptr;
    QPushButton* aceptar = nullptr;
    QPushButton* cancelar = nullptr;
    switch (estilo & 0x7) {
    case Msg::vbYesNo:
        si = caja.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
        no = caja.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        caja.setDefaultButton(si);
        break;
    case Msg::vbOKCancel:
        aceptar = caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
        cancelar = caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
        caja.setDefaultButton(aceptar);
        break;
    default:
        aceptar = caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
        break;
    }
    caja.exec();
    QAbstractButton* pulsado = caja.clickedButton();
    if (si && pulsado == si) return Msg::vbYes;
    // With no button clicked, pulsado is null and counts as the refusing answer. The buttons the
    // style did not create are null too, hence the test on each pointer first.
    if (no && (pulsado == no || !pulsado)) return Msg::vbNo;
    if (cancelar && (pulsado == cancelar || !pulsado)) return Msg::vbCancel;
    return Msg::vbOK;
}
} // namespace

int Mensaje(const QString& texto, int estilo, const QString& titulo) {
    if (manejador) return manejador(texto, estilo, titulo);
    return MuestraCaja(texto, estilo, titulo);
}

void MuestraError(const std::exception& e) {
    Mensaje(DescripcionError(e), Msg::vbCritical, ModZelt::TituloMensajes);
}

void EstableceManejadorMensajes(ManejadorMensajes m) {
    manejador = std::move(m);
}
