#pragma once
#include "core/database/recordset.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>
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

// A schedule block as the day's layout reads it.
struct Bloque {
    QVariant horaInicio, horaFin, duracion;
};

// A booking of the day with its patient's columns, as read.
struct Reserva {
    QVariant nroTurno, hora, idPadron, asistio, tipoTurno, observaciones1, idRegistro, obraSocial;
    QVariant apellido, telefono, fechaNacimiento;
};

// The rows of a result set from its current row to its end.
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
// The day's reminders in Id order.
RsPtr Recordatorios(const QDate& dia);

} // namespace Turnos
