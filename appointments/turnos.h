#pragma once
#include "core/database/recordset.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <functional>
#include <optional>

// The appointment book's records and the queries it reads a day with.
namespace Turnos {

// A day's weekday as the bookings and schedule blocks number it: 1 = Sunday … 7 = Saturday.
int NroDia(const QDate& dia);
// The weekday's name as the schedules screen writes it ("Domingo" … "Sábado"); empty
// outside 1 to 7.
QString NombreDia(int numero);
// A booking's slot number: its time as decimal hours written with two decimals, then
// rounded to a whole number with halves to the even one (09:30 gives 10, 10:30 gives 10).
std::int16_t NroTurno(const QString& hora);
// A stored time shown as "hh:nn" (two-digit hour and minutes); a text that is no time of
// day is shown as stored.
QString FormatoHora(const QVariant& hora);

// A schedule block as the day's layout and the free-slot search read it.
struct Bloque {
    QVariant horaInicio, horaFin, duracion;
    QVariant sobreturnos; // overbooking places, read only by the free-slot search
};

// A booking of the day with its patient's columns, as read.
struct Reserva {
    QVariant nroTurno, hora, idPadron, asistio, tipoTurno, observaciones1, idRegistro, obraSocial;
    QVariant apellido, telefono, fechaNacimiento;
    QVariant nroDia, fecha;
};

// The rows of a result set from its current row to its end; a column the query did not
// read stays empty.
QVector<Bloque> LeeBloques(Recordset& rs);
QVector<Reserva> LeeReservas(Recordset& rs);

// The professionals of the book's list (IdUsuario, Nombre): users of the category
// "Profesionales" by login name; the local mode leaves the reserved user 0 out.
QString ConsultaProfesionales();
// Every user of the category "Profesionales" by login name, the reserved user 0 kept.
QString ConsultaTodosProfesionales();
// All blocks of a professional, Sunday first, each weekday's by start.
RsPtr BloquesProfesional(qlonglong profesional);
// The professional's blocks on one weekday (NroDia), by start.
RsPtr BloquesDia(qlonglong profesional, int nroDia);
// The professional's bookings of one day with their patients, by time. A booking whose
// patient row is gone is not read.
RsPtr TurnosDia(qlonglong profesional, const QDate& dia);
// The motive of the professional's first absence that covers the day.
std::optional<QString> MotivoAusencia(qlonglong profesional, const QDate& dia);
// The description of the first holiday on the day.
std::optional<QString> Feriado(const QDate& dia);
// Whether a booking of any professional and any kind is dated on the day.
bool HayTurnosDia(const QDate& dia);
// Whether the professional has a booking of any kind dated from 'desde' to 'hasta', both
// days included (none when 'desde' lies after 'hasta').
bool HayTurnosPeriodo(qlonglong profesional, const QDate& desde, const QDate& hasta);
// Whether the professional has a block on the weekday (its name) with exactly that start
// and end ("hh:nn" texts).
bool ExisteBloque(qlonglong profesional, const QString& dia, const QString& inicio, const QString& fin);
// The texts (Descripcion) of the day's reminders in Id order, read in parts: their count
// and the rows asked for (a day may hold thousands).
RsPtr Recordatorios(const QDate& dia);
// A reminder as the book lists it, numbered by its place ("1- ...").
QString RecordatorioNumerado(int numero, const QString& texto);

// A new booking as the book saves it.
struct NuevoTurno {
    QDate fecha;
    qlonglong profesional = 0;
    QString nombreProfesional; // as the book's professional box shows it
    qint64 paciente = 0;
    QString hora; // "hh:nn"
    std::int16_t nroTurno = 0;
    QString tipo; // "TURNONORMAL" or "SOBRETURNO"
    QString obraSocial;
    QString nota;
    std::int16_t usuario = 0;
};

// The Hora of the professional's booking at that day and time, when there is one.
std::optional<QString> HoraOcupada(qlonglong profesional, const QDate& dia, const QString& hora);
// The name of the patient's insurer, as a booking keeps it; raises ErrorTavelo when the
// patient or his insurer's row is missing.
QString ObraSocialPaciente(qint64 paciente);

struct TurnoGrabado {
    std::int32_t id = 0;            // the stored booking's IdRegistro
    std::optional<QString> ocupada; // or the Hora of the booking that already holds the time
};
// Inserts the booking in a transaction of its own, its key taken inside it and taken again
// when another workstation stored that key meanwhile (ReintentaClaveNueva). When the day,
// professional and time are already booked (stored since any earlier check), the unique
// index refuses it: nothing is stored and the holder's Hora comes back. Any other failure
// raises.
TurnoGrabado InsertaTurno(const NuevoTurno& t);
// What the booking-detail dialog saves: the booking's own note and insurer name, and its
// patient's phone, birth date (none: Null) and insurer.
struct DetalleTurno {
    qlonglong idTurno = 0; // nTurnos.IdRegistro
    qint64 paciente = 0;   // Padron.IdPadron, never changed
    QString observaciones1, obraSocial;
    QString telefono;
    QDate nacimiento;
    qlonglong idObra = 0;
};
// Writes the booking and then the patient in one transaction: a failure of either leaves
// both rows as they were, and raises. A patient row that is gone changes nothing.
void GrabaDetalleTurno(const DetalleTurno& d);

// Tests: runs in InsertaTurno just before its transaction, as another workstation saving
// the same time after the book's clash test; empty for none.
void EstableceAntesDeInsertar(std::function<void()> accion);

} // namespace Turnos
