#pragma once
#include "core/database/recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>
#include <optional>

// The patient register's rules that need no window: the patient's number, the reading of a
// patient, the required entries, the renumbering of his records and the scratch rows of
// his history.
namespace Padron {

// The pick lists of the register and the quick add: document types (their text is what
// is stored), localities and insurers (text Descripcion, key the id).
extern const QString ConsultaTiposDoc;
extern const QString ConsultaLocalidades;
extern const QString ConsultaObras;

// The surname lookup's list: every patient but row 0, IdPadron as Codigo and the surname
// as Nombre, by surname; read as far as it is shown. The booking's lookup lists them in the
// order of their numbers.
QString ConsultaBusqueda();
QString ConsultaBusquedaPorNumero();

// The patient's number in a code box: one whole number of IdPadron's range (blanks around
// it allowed); none for anything else, a number far out of range included.
std::optional<qint64> NumeroPaciente(const QString& texto);
// The same for a number the screen has already checked: anything else raises ErrorTavelo.
qint64 Numero(const QString& texto);

// The patient with his locality (as Localidad) and insurer (as Obra); no row when the
// number names no patient, or when his locality or insurer row is missing.
RsPtr LeePaciente(qint64 id);
// Whether a patient has that number.
bool Existe(qint64 id);
// Deletes the patient's row; his records in the other tables stay.
void BorraPaciente(qint64 id);

// One required entry of the register's save: the data box it is read from and the
// caption its message names ("Ingrese " + caption + ". ").
struct Requerida {
    int caja;
    QString etiqueta;
};
// In the order they are checked: document, type, name, sex, birth date.
const QVector<Requerida>& Requeridas();
// The first required entry whose box is blank after trimming; -1 when none is.
int FaltaRequerida(const std::function<QString(int caja)>& caja);
// A birth date may not lie after today.
bool FechaNacimientoValida(const QDate& fecha, const QDate& hoy = QDate::currentDate());

// The tables whose IdPadron follows a change of the patient's document number.
const QStringList& TablasPaciente();
// Moves every row of those tables from one number to the other (inside the caller's
// transaction).
void RenumeraPaciente(qint64 anterior, qint64 nuevo);

// Creates the patient's eating-habits record (today, by the user logged in) when he has
// none; true when it was created.
bool CreaHabitos(qint64 id);

// Rewrites this workstation's scratch rows of nInfoPaciente (those whose IP is IpLocal)
// with the patient's history, newest first; other workstations' rows stay untouched. An
// event without caption or observations gets empty texts, never Null.
void LlenaInfoPaciente(qint64 id);
// The same for every patient of the register, in one transaction: this workstation's
// scratch rows then hold every patient's history.
void LlenaInfoPacientes();

} // namespace Padron
