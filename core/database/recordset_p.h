#pragma once
// What the two source files of Recordset share.
#include "core/database/lecturasqlite.h"
#include "core/database/recordset.h"

#include <QHash>
#include <functional>

namespace RecordsetInterno {

// The rows of a query on the connection: straight from SQLite, otherwise through Qt, whose
// error it raises. 'antes' runs once the query is ready, before its first row is read (see
// LecturaSqlite::Lee).
LecturaSqlite::Filas LeeConsulta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores,
                                 int reserva = 0, const LecturaSqlite::Antes& antes = {});

} // namespace RecordsetInterno

struct Recordset::Partes {
    ConsultaPorPartes consulta;
    // A stretch of the list: its rows that meet a condition, in the list's order. A filter
    // the database compares otherwise than the list does may take several stretches, whose
    // rows follow one another in the list's order.
    struct Tramo {
        QString condicion;
        QVariantList valores;
        int filas = 0;
        int desde = 0; // position of its first row
    };
    QVector<Tramo> tramos;
    int total = 0;
    // The filter in force, for reading every row with it.
    int columnaFiltro = -1;
    QString textoFiltro;
    Coincidencia modoFiltro = Coincidencia::Empieza;
    // Blocks of rows read, by stretch and number; the least used go first.
    struct Bloque {
        QVector<QVector<QVariant>> columnas;
        int filas = 0;
        quint64 uso = 0;
    };
    mutable QHash<qint64, Bloque> bloques;
    mutable quint64 reloj = 0;
};
