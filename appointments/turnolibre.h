#pragma once
#include "appointments/turnos.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// A professional's next free slot from a given day on, without a window. The days are read
// through a data source, so a caller chooses both today and the data.
namespace Turnos {

// What the search reads of one professional.
class FuenteTurnos {
  public:
    virtual ~FuenteTurnos() = default;
    // The blocks of a weekday (1 = Sunday) in the order the storage gives them:
    // HoraInicio, HoraFin, Duracion, Sobreturnos.
    virtual QVector<Bloque> BloquesDia(qlonglong profesional, int nroDia) = 0;
    // The bookings of a day by slot number: Hora, IdPadron, TipoTurno, NroDia.
    virtual QVector<Reserva> ReservasDia(qlonglong profesional, const QDate& dia) = 0;
};

// The blocks and bookings of the shared connection. One source serves one search: it reads
// the bookings of four weeks at a time and each weekday's blocks once, so a walk over weeks
// booked solid costs few queries (and few round trips to a server).
class FuenteBase : public FuenteTurnos {
  public:
    QVector<Bloque> BloquesDia(qlonglong profesional, int nroDia) override;
    QVector<Reserva> ReservasDia(qlonglong profesional, const QDate& dia) override;

  private:
    void Profesional(qlonglong profesional);
    qlonglong profesional_ = -1;
    QDate desde_, hasta_;                       // the days read, hasta_ excluded
    QHash<QString, QVector<Reserva>> reservas_; // by the day's "yyyy-mm-dd"
    QHash<int, QVector<Bloque>> bloques_;
};

struct TurnoLibre {
    QDate dia;
    QString hora;
};

// The first free row of one day's working list: each block's slots and then its
// overbooking places (the larger of its Sobreturnos, Null counting as 0, and the day's
// overbookings), the blocks in the order read; a row is taken by a booking of exactly its
// time. Nothing when every row is taken or a block has 0 minutes.
std::optional<QString> BuscaTurnoLibreDia(const QDate& dia, int nroDia, qlonglong profesional,
                                          FuenteTurnos& fuente);

// Walks from 'hoy' one day at a time over the weekdays 'numeros' names (the texts "1" to
// "7"; any other entry is left out): a day without bookings gives the start of its first
// block read, a day with bookings its first free row. Nothing when no weekday is left; a
// weekday whose blocks are gone is dropped, so the walk always ends.
std::optional<TurnoLibre> BuscaTurnoLibre(const QDate& hoy, qlonglong profesional, const QStringList& numeros,
                                          FuenteTurnos& fuente);

// The label's text: the day in the default locale's long date form, " a las " and the time.
QString TextoTurnoLibre(const TurnoLibre& turno);

} // namespace Turnos
