/*
 * Searches a professional's agenda for the first free time. BuscaTurnoLibre walks the days and
 * asks a FuenteTurnos for bookings and blocks; PrimeraLibre lays out one day's times and strikes
 * off the taken ones. FuenteBase answers from the database and remembers what it read, so one
 * object should serve one search: bookings made meanwhile in days already read are not seen.
 */
#include "appointments/turnolibre.h"

#include "appointments/diaturnos.h"
#include "core/base/error.h"
#include "core/database/constructores.h"

#include <QLocale>
#include <QSet>
#include <algorithm>

using namespace ModZelt;

namespace Turnos {

namespace {

QString Texto(const QVariant& v) {
    return !v.isValid() || v.isNull() ? QString() : v.toString();
}

// A stored date as the day's key, "yyyy-mm-dd": SQLite keeps that text, MariaDB gives a date.
QString ClaveFecha(const QVariant& v) {
    return v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
}

// Overbooking places of a block; Null counts as none.
int Sobreturnos(const QVariant& v) {
    const QString t = Texto(v).trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    // Text that is no number stops the search with a type error instead of passing for zero
    // places.
    if (!ok)
        throw ErrorTavelo(QStringLiteral("No coinciden los tipos: \"%1\"").arg(t),
                          ErrorTavelo::TipoIncompatible);
    return n;
}

std::optional<QString> PrimeraLibre(int nroDia, qlonglong profesional, const QVector<Reserva>& reservas,
                                    FuenteTurnos& fuente) {
    const QVector<Bloque> bloques = fuente.BloquesDia(profesional, nroDia);
    // Compared as the database compares texts, without regard to case.
    const int sobreturnosDia = int(std::count_if(reservas.begin(), reservas.end(), [](const Reserva& r) {
        return Texto(r.tipoTurno).compare(QLatin1String("SOBRETURNO"), Qt::CaseInsensitive) == 0;
    }));
    QVector<QString> horas;
    for (const Bloque& b : bloques) {
        const TramoBloque tramo = LeeTramo(b);
        // A block without a slot length can't be laid out, so the whole day gives nothing, even if
        // other blocks have free rows.
        if (tramo.duracion == 0) return std::nullopt;
        // The larger figure wins: a block with 2 places on a day with 3 overbookings is laid out
        // for 3. Cantidad may still give no row, and the minimum of 1 keeps the block's first time
        // in the list.
        const int cap = std::max(Sobreturnos(b.sobreturnos), sobreturnosDia);
        const int filas = std::max(tramo.Cantidad(cap), 1);
        for (int k = 0; k < filas; ++k)
            horas.append(tramo.Hora(k));
    }
    QVector<bool> tomada(horas.size(), false);
    for (const Reserva& r : reservas) {
        const QString hora = Texto(r.hora).trimmed();
        // A booking without a patient doesn't take its time. One with a patient marks every row of
        // that time, so two blocks sharing an hour both lose it.
        const bool paciente = !Texto(r.idPadron).isEmpty();
        for (int i = 0; i < horas.size(); ++i)
            if (horas[i] == hora && paciente) tomada[i] = true;
    }
    for (int i = 0; i < horas.size(); ++i)
        if (!tomada[i]) return horas[i];
    return std::nullopt;
}

} // namespace

// The remembered data belongs to one professional. Changing to another empties it all, and the
// invalid dates force the next reading of bookings.
void FuenteBase::Profesional(qlonglong profesional) {
    if (profesional == profesional_) return;
    profesional_ = profesional;
    desde_ = hasta_ = QDate();
    reservas_.clear();
    bloques_.clear();
}

QVector<Bloque> FuenteBase::BloquesDia(qlonglong profesional, int nroDia) {
    Profesional(profesional);
    const auto it = bloques_.constFind(nroDia);
    if (it != bloques_.constEnd()) return *it;
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT HoraInicio, HoraFin, Duracion, Sobreturnos FROM nHorarios "
                                     "WHERE IdProfesional = ? AND Numero = ?"),
                      {profesional, nroDia});
    // The result is kept even when empty, so a weekday without blocks isn't queried again.
    return bloques_[nroDia] = LeeBloques(*rs);
}

QVector<Reserva> FuenteBase::ReservasDia(qlonglong profesional, const QDate& dia) {
    Profesional(profesional);
    // The window is half-open: read from 1 March it covers up to 28 March, and asking for 29 March
    // reads the next 28 days. Bookings of the previous window are dropped, so going back reads
    // again.
    if (!desde_.isValid() || dia < desde_ || dia >= hasta_) {
        desde_ = dia;
        hasta_ = dia.addDays(28);
        reservas_.clear();
        const RsPtr rs = AbreRecordset(
            QStringLiteral("SELECT Fecha, Hora, IdPadron, TipoTurno, NroDia, NroTurno FROM nTurnos "
                           "WHERE Fecha >= ? AND Fecha < ? AND IdProfesional = ? ORDER BY Fecha, NroTurno"),
            {FormatoFecha(desde_), FormatoFecha(hasta_), profesional});
        for (Reserva& r : LeeReservas(*rs))
            reservas_[ClaveFecha(r.fecha)].append(std::move(r));
    }
    // A day inside the window without bookings has no entry and yields an empty list, which needs
    // no query.
    return reservas_.value(FormatoFecha(dia));
}

std::optional<QString> BuscaTurnoLibreDia(const QDate& dia, int nroDia, qlonglong profesional,
                                          FuenteTurnos& fuente) {
    return PrimeraLibre(nroDia, profesional, fuente.ReservasDia(profesional, dia), fuente);
}

std::optional<TurnoLibre> BuscaTurnoLibre(const QDate& hoy, qlonglong profesional, const QStringList& numeros,
                                          FuenteTurnos& fuente) {
    // Entries are matched as exact text, so "01" or " 1" names no weekday. The set also removes
    // repeats.
    QSet<int> dias;
    for (const QString& n : numeros)
        for (int w = 1; w <= 7; ++w)
            if (n == QString::number(w)) dias.insert(w);
    // The walk ends with a free time or when the last weekday has been removed. With no valid
    // weekday it doesn't start.
    for (QDate d = hoy; !dias.isEmpty(); d = d.addDays(1)) {
        const int w = NroDia(d);
        if (!dias.contains(w)) continue;
        const QVector<Reserva> reservas = fuente.ReservasDia(profesional, d);
        // Only bookings whose stored weekday number equals this day's count here; empty or
        // non-numeric ones don't.
        const bool hayReservas = std::any_of(reservas.begin(), reservas.end(), [w](const Reserva& r) {
            bool ok = false;
            return Texto(r.nroDia).toInt(&ok) == w && ok;
        });
        if (!hayReservas) {
            const QVector<Bloque> bloques = fuente.BloquesDia(profesional, w);
            if (bloques.isEmpty()) {
                dias.remove(w); // the schedule changed since the list was read
                continue;
            }
            // With nothing booked, the first block's start is the answer and no times need laying
            // out.
            return TurnoLibre{d, Texto(bloques.first().horaInicio)};
        }
        // A day with no free row simply falls through to the next date.
        if (auto hora = PrimeraLibre(w, profesional, reservas, fuente)) return TurnoLibre{d, *hora};
    }
    return std::nullopt;
}

QString TextoTurnoLibre(const TurnoLibre& turno) {
    return QLocale().toString(turno.dia, QLocale::LongFormat) + QStringLiteral(" a las ") + turno.hora;
}

} // namespace Turnos
