#pragma once
#include "appointments/diaturnos.h"
#include "appointments/turnos.h"

#include <QString>
#include <QVector>

// The overbooking's hours and when a day takes one, without a window.
namespace Turnos {

// One block of the day as the overbooking dialog takes it: its last slot ("hh:nn") and
// the minutes of its slots.
struct UltimoTurno {
    QString hora;
    int duracion = 0;
};

// The hour proposed after a block's last slot: the hour (its first two characters) and the
// minutes (its last two) plus the slot's minutes, the minutes carried into the hour and an
// hour past 23 starting again from 0, "hh:nn". Empty when the last slot is no time.
QString PropuestaSobreturno(const UltimoTurno& ultimo);
// The time one slot earlier on the 24-hour clock, "hh:nn"; empty when it is no time.
QString TurnoAnterior(const QString& hora, int duracion);

// Whether the laid-out day takes an overbooking: laid out from today on with its slots,
// every slot booked, and fewer overbookings on the day than the overbooking places
// (Sobreturnos, Null counting as 0) of its blocks together.
bool AdmiteSobreturno(const DiaTurnos& dia, const QVector<Bloque>& bloques, const QVector<Reserva>& reservas);

} // namespace Turnos
