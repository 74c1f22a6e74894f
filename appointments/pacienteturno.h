#pragma once
#include <QIcon>
#include <QString>
#include <functional>
#include <optional>

class QEvent;
class QLineEdit;
class QWidget;

// The patient of a booking, found by his document number: what the book and the
// overbooking dialog share.
namespace Turnos {

// A document box's number: digits only, within the 32 bits a patient number has. Anything
// else (pasted, too long) names no patient.
std::optional<qint32> NumeroDocumento(const QString& texto);

struct PacienteHallado {
    QString documento; // IdPadron with eight digits
    QString historia;  // IdHistoria with five digits (empty when Null)
    QString apellido;
};
// The patient whose IdPadron (kind 1) or IdHistoria (kind 2) is the number; none when
// nobody has it.
std::optional<PacienteHallado> BuscaPacienteNumero(qint64 numero, int tipo = 1);

// The lookup dialog over the patients ("Personas"); its choice is left in CodigoElegido
// ("0" for none).
void EligePaciente(QWidget* padre);
// The quick add, behind the patients' menu item: false (after its refusal) when the item
// is disabled; otherwise the new patient's number is left in CodigoElegido ("0" for none).
bool AgregaPaciente(QWidget* padre);

// The picture of the buttons that add a record (a patient, a professional, a reminder).
QIcon IconoNuevo();

// An event of a document box, for its window's event filter: its text is selected when it
// is entered, each key goes through 'tecla' (the box's key-press handler) and leaving it
// for another control calls 'alSalir' (its lost-focus handler); a message box or another
// window taking the focus for a while does not. True when the key was consumed.
bool EventoDocumento(QLineEdit* caja, QEvent* e, const std::function<void(int&)>& tecla,
                     const std::function<void()>& alSalir);

} // namespace Turnos
