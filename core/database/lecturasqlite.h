#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <optional>

struct sqlite3;

// Reading a query straight through SQLite's own interface, on the connection Qt opened:
// the values are the ones Qt's driver gives (whole numbers as qlonglong, reals as double,
// texts as QString, blobs as QByteArray, Null as a null QString), without Qt's copy of
// every row and every value on the way.
namespace LecturaSqlite {

// The SQLite handle of an open QSQLITE connection; nullptr for any other.
sqlite3* Manejador(const QSqlDatabase& db);

// The rows of a query, by column.
struct Filas {
    QStringList campos;
    QVector<QVector<QVariant>> columnas;
    int filas = 0;
};

// Runs the query with the values bound in order to its '?' marks and appends its rows.
// False, with nothing read, when SQLite refuses or fails it: the caller runs it through Qt,
// which reports the error in its own words.
// 'antes' runs once the statement is ready, before its first row is read; it may give the
// columns an earlier read of the same query left (kept until the read ends): a text equal
// to the one they hold at about the same row is shared with it instead of made again.
using Antes = std::function<const QVector<QVector<QVariant>>*()>;
bool Lee(sqlite3* db, const QString& sql, const QVariantList& valores, Filas& destino, int reserva = 0,
         const Antes& antes = {});

// What tells whether the database may have changed since: another connection's commit
// (PRAGMA data_version), this connection's own writes and schema changes. A state taken
// inside a transaction tells nothing: what was read may still be rolled back.
struct Estado {
    qint64 version = -1;
    qint64 esquema = -1;
    qint64 cambios = -1;
    bool enTransaccion = false;
    bool operator==(const Estado&) const = default;
};
std::optional<Estado> EstadoActual(sqlite3* db);

} // namespace LecturaSqlite
