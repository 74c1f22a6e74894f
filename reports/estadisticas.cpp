/*
 * Counts appointments over a date range and shapes the counts for a chart. ConsultaConteo builds
 * the statement and its bound values from the filter; the caller runs it and hands the rows as
 * Conteo to Cubetas, which groups them by day or month, and FilasGrafico turns the groups into
 * chart rows. Titulo words the same filter for the heading, so a new condition belongs in both.
 */
#include "reports/estadisticas.h"

#include "core/database/constructores.h"

#include <QLocale>

namespace Estadisticas {

namespace {

QString EtiquetaMes(int mes, int anio) {
    // The label also serves as the key by which Cubetas finds a month, so the rows and the counts
    // must both take it from here.
    return QLocale().monthName(mes, QLocale::ShortFormat) + QLatin1Char(' ') + QString::number(anio);
}

} // namespace

QString Leyenda(Mostrar m) {
    switch (m) {
    case Mostrar::Atendidos:
        return QStringLiteral("Pacientes Atendidos");
    case Mostrar::NoAtendidos:
        return QStringLiteral("Pacientes No Atendidos");
    case Mostrar::Reservados:
        break;
    }
    // Reserved bookings leave the switch to arrive here, which also gives any other value a
    // caption.
    return QStringLiteral("Turnos reservados");
}

QString Titulo(const Filtro& f) {
    QString t = Leyenda(f.mostrar) + QStringLiteral(" desde: ") + Listados::FechaTitulo(f.desde) +
                QStringLiteral(" hasta ") + Listados::FechaTitulo(f.hasta) + QLatin1Char('.');
    if (f.porProfesional) t += QStringLiteral(" Profesional: ") + f.profesional + QLatin1Char('.');
    if (f.porObra) t += QStringLiteral(" Obra Social: ") + f.obraSocial + QLatin1Char('.');
    return t;
}

Consulta ConsultaConteo(const Filtro& f) {
    Consulta c;
    // The dates enter the text as literals; the later filters use '?', so values must be appended
    // in the same order as their conditions.
    c.sql = QStringLiteral("SELECT COUNT(Asistio) AS Total, Fecha FROM nTurnos WHERE Fecha BETWEEN %1 AND %2")
                .arg(ModZelt::FechaSQL(f.desde), ModZelt::FechaSQL(f.hasta));
    if (f.porProfesional) {
        c.sql += QStringLiteral(" AND nTurnos.IdProfesional = ?");
        // Text that is not a number converts to 0, and the statement then looks for professional
        // 0.
        c.valores << f.idProfesional.trimmed().toLongLong();
    }
    if (f.porObra) {
        c.sql += QStringLiteral(" AND nTurnos.ObraSocial = ?");
        c.valores << Listados::Texto(f.obraSocial);
    }
    if (f.mostrar == Mostrar::Atendidos) c.sql += QStringLiteral(" AND Asistio = 'SI'");
    if (f.mostrar == Mostrar::NoAtendidos) c.sql += QStringLiteral(" AND Asistio = 'NO'");
    // The condition above already fixes a single professional, so the additional grouping column
    // still leaves one row per date.
    c.sql += f.porProfesional ? QStringLiteral(" GROUP BY Fecha, IdProfesional")
                              : QStringLiteral(" GROUP BY Fecha");
    c.sql += QStringLiteral(" ORDER BY Fecha");
    return c;
}

QVector<Cubeta> Cubetas(bool porMes, const QDate& desde, const QDate& hasta, const QVector<Conteo>& filas) {
    QVector<Cubeta> r;
    if (!porMes) {
        // An empty result still yields one zero row, so the daily chart has something to draw.
        if (filas.isEmpty()) return {{QStringLiteral("0"), QStringLiteral("0"), 0}};
        for (const Conteo& c : filas) {
            const QString e = c.fecha.toString(QStringLiteral("dd/MM/yy"));
            r.append({e, e, c.total});
        }
        return r;
    }
    // Both end months count: November 2023 to February 2024 gives 12 + 2 - 11 + 1 = 4. An end in
    // an earlier month gives 0 or less, and the loop below does not run.
    const int meses = (hasta.year() - desde.year()) * 12 + hasta.month() - desde.month() + 1;
    int mes = desde.month(), anio = desde.year();
    for (int i = 0; i < meses; ++i) {
        const QString e = EtiquetaMes(mes, anio);
        // A label "mar 2024" is shortened to "mar 24" for the chart, while the full one is kept
        // for matching.
        r.append({e, e.left(3) + QLatin1Char(' ') + e.right(2), 0});
        // After December the month returns to 1 and the year advances, so ranges across New Year
        // stay in sequence.
        if (++mes > 12) {
            mes = 1;
            ++anio;
        }
    }
    // Months are created with 0 beforehand and only added to here, so a month without bookings
    // keeps its place. A date outside the range matches no label and is not counted.
    for (const Conteo& c : filas) {
        const QString e = EtiquetaMes(c.fecha.month(), c.fecha.year());
        for (Cubeta& b : r)
            if (b.etiqueta == e) {
                b.cuenta += c.total;
                break;
            }
    }
    return r;
}

QVector<Graficos::Fila> FilasGrafico(const QVector<Cubeta>& cubetas) {
    QVector<Graficos::Fila> r;
    r.reserve(cubetas.size());
    for (const Cubeta& c : cubetas)
        r.append({c.etiquetaGrafico, QStringLiteral("Can: ") + QString::number(c.cuenta), double(c.cuenta)});
    return r;
}

} // namespace Estadisticas
