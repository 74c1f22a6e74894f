#pragma once
#include "core/screens/grafico.h"
#include "reports/listados.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVector>

// The appointment statistics of the listings window: the bookings of a date range counted
// per day or per calendar month, all of them or only the attended or the missed ones,
// optionally of one professional and one insurer.
namespace Estadisticas {

enum class Mostrar { Reservados, Atendidos, NoAtendidos };

// The filters of the bookings listing (the dates always used), and what is counted how.
struct Filtro : Listados::FiltroTurnos {
    Mostrar mostrar = Mostrar::Reservados;
    bool porMes = false;
};

// The caption of a "Mostrar :" option.
QString Leyenda(Mostrar m);
// The chart's title: the option, the range, then the professional and the insurer used.
QString Titulo(const Filtro& f);

// The counting statement (Total and Fecha, one row per date, by date) and its values.
struct Consulta {
    QString sql;
    QVariantList valores;
};
Consulta ConsultaConteo(const Filtro& f);

// One result row: a date and its bookings.
struct Conteo {
    QDate fecha;
    qint64 total = 0;
};

// One chart row: the label kept in the working list, the label the chart shows, the count.
struct Cubeta {
    QString etiqueta;
    QString etiquetaGrafico;
    qint64 cuenta = 0;
};

// Per day: one row per result row, labelled dd/mm/yy; none gives the single row "0".
// Per month: every month from the one of 'desde' to the one of 'hasta', labelled with the
// workstation's abbreviated month name and the year, with the counts of its dates; the
// chart's label is the name's first three characters and the year's last two. A range
// that ends in an earlier month gives no rows (the chart is then left as it was).
QVector<Cubeta> Cubetas(bool porMes, const QDate& desde, const QDate& hasta, const QVector<Conteo>& filas);

// The chart's rows: the label, "Can: " and the count, the count as value.
QVector<Graficos::Fila> FilasGrafico(const QVector<Cubeta>& cubetas);

} // namespace Estadisticas
