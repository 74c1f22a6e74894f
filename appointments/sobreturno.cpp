/*
 * Works out overbooking hours and whether a day still admits one. Times pass through Minutos,
 * which gives nothing for unreadable text, and return as "hh:nn" through Reloj.
 */
#include "appointments/sobreturno.h"

#include <algorithm>
#include <optional>

namespace Turnos {

namespace {

// "hh:nn" as minutes from midnight: its first two characters the hour, its last two the
// minutes, each digits only.
std::optional<int> Minutos(const QString& hora) {
    // With fewer than four characters the hour and minute halves would overlap. "9:30" is long
    // enough but fails below, as its first half is "9:".
    if (hora.size() < 4) return std::nullopt;
    bool okHora = false, okMinutos = false;
    const QString h = hora.left(2), m = hora.right(2);
    const bool digitos = std::all_of(h.begin(), h.end(), [](QChar c) { return c.isDigit(); }) &&
                         std::all_of(m.begin(), m.end(), [](QChar c) { return c.isDigit(); });
    const int horas = h.toInt(&okHora), minutos = m.toInt(&okMinutos);
    if (!digitos || !okHora || !okMinutos) return std::nullopt;
    return horas * 60 + minutos;
}

QString Reloj(int horas, int minutos) {
    return QStringLiteral("%1:%2").arg(horas, 2, 10, QLatin1Char('0')).arg(minutos, 2, 10, QLatin1Char('0'));
}

} // namespace

QString PropuestaSobreturno(const UltimoTurno& ultimo) {
    const auto desde = Minutos(ultimo.hora);
    if (!desde) return {};
    int horas = *desde / 60;
    int minutos = *desde % 60 + ultimo.duracion;
    // Carries minutes into hours: "23:50" plus 20 gives 70 minutes, so hour 24 and minute 10,
    // which the wrap below turns into "00:10".
    while (minutos >= 60) {
        ++horas;
        minutos -= 60;
    }
    while (minutos < 0) {
        --horas;
        minutos += 60;
    }
    horas = ((horas % 24) + 24) % 24;
    return Reloj(horas, minutos);
}

QString TurnoAnterior(const QString& hora, int duracion) {
    const auto m = Minutos(hora);
    if (!m) return {};
    // Remainders of negative numbers are negative in C++, hence the added day: "00:10" less 30 is
    // -20, then 1420, "23:40".
    const int r = (((*m - duracion) % 1440) + 1440) % 1440;
    return Reloj(r / 60, r % 60);
}

bool AdmiteSobreturno(const DiaTurnos& dia, const QVector<Bloque>& bloques,
                      const QVector<Reserva>& reservas) {
    if (dia.pasado || dia.fin != FinDia::Completo) return false;
    bool hayTurnos = false;
    for (const FilaTurno& f : dia.filas) {
        // A row with shade 0 doesn't count as a slot. One unreserved slot is enough to refuse,
        // since the day isn't full.
        if (f.sombra == 0) continue;
        hayTurnos = true;
        if (!f.reservada) return false;
    }
    if (!hayTurnos) return false;
    int plazas = 0;
    for (const Bloque& b : bloques)
        if (b.sobreturnos.isValid() && !b.sobreturnos.isNull()) plazas += b.sobreturnos.toInt();
    const auto dados = std::count_if(reservas.begin(), reservas.end(), [](const Reserva& r) {
        return r.tipoTurno.toString().compare(QLatin1String("SOBRETURNO"), Qt::CaseInsensitive) == 0;
    });
    // Strictly fewer: with 2 places in all, a second overbooking is admitted and a third is not.
    return dados < plazas;
}

} // namespace Turnos
