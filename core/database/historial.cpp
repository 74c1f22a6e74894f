/*
 * Builds the SQL that gathers one patient's dated records into a single list, and turns table
 * codes into captions. ArmaHistorial walks the names given by TablasHistorial and joins one SELECT
 * per table; it returns text and runs nothing. TraeNombreTabla works apart from them, on a fixed
 * lookup of its own.
 */
#include "core/database/historial.h"

#include <QHash>

namespace ModZelt {

const QStringList& TablasHistorial() {
    // Every table listed here must have the columns Fecha, Tabla, IdRegistro, Observaciones and
    // IdPadron, or the whole joined query fails.
    static const QStringList tablas{QStringLiteral("nCalorias"),      QStringLiteral("nHabitos"),
                                    QStringLiteral("nAntropometria"), QStringLiteral("nObservaciones"),
                                    QStringLiteral("nHistoria"),      QStringLiteral("nTablaCalorias"),
                                    QStringLiteral("nTurnos"),        QStringLiteral("nHistoriaAntecedentes"),
                                    QStringLiteral("nTablaDiaria"),   QStringLiteral("nMosaico"),
                                    QStringLiteral("nPlatos"),        QStringLiteral("nHistoriaLaboratorio")};
    return tablas;
}

QString ArmaHistorial(qint64 idPadron) {
    const QString n = QString::number(idPadron);
    QString sql;
    for (const QString& tabla : TablasHistorial()) {
        // Goes in from the second table on. UNION, unlike UNION ALL, also folds rows equal in all
        // four columns into one.
        if (!sql.isEmpty()) sql += QStringLiteral("UNION ");
        sql += QStringLiteral("SELECT Fecha, Tabla, IdRegistro, Observaciones FROM ") + tabla +
               QStringLiteral(" WHERE IdPadron = ") + n + QLatin1Char(' ');
    }
    // A single ORDER BY after the last SELECT sorts the joined result as a whole.
    return sql + QStringLiteral("ORDER BY FECHA DESC ");
}

// The keys are short codes, none of them a name from TablasHistorial: one of those names gives the
// empty text.
QString TraeNombreTabla(const QString& tabla) {
    static const QHash<QString, QString> nombres{
        {QStringLiteral("nObse"), QStringLiteral("Observaciones Generales")},
        {QStringLiteral("nAlim"), QStringLiteral("Hábitos Alimentarios")},
        {QStringLiteral("nHist"), QStringLiteral("Historia Clínica")},
        {QStringLiteral("nAnte"), QStringLiteral("Historia Clínica")},
        {QStringLiteral("nAntr"), QStringLiteral("Datos Antropometricos")},
        {QStringLiteral("nCalo"), QStringLiteral("Distribución Calórica")},
        {QStringLiteral("nTabl"), QStringLiteral("Tabla Calórica")},
        {QStringLiteral("nTurn"), QStringLiteral("Turno Otorgado")},
        {QStringLiteral("nDist"), QStringLiteral("Distribución de Alimentos")},
        {QStringLiteral("nMosa"), QStringLiteral("Mosaico de Menúes")},
        {QStringLiteral("nPlat"), QStringLiteral("Graficar platos")},
        {QStringLiteral("nLabo"), QStringLiteral("Analisis de Laboratorio")},
    };
    return nombres.value(tabla);
}

} // namespace ModZelt
