#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The shipped database: table definitions and fixed rows of database/*.sql, compiled in
// as resources and applied the same way to SQLite and MariaDB.
namespace Esquema {

// Resource paths of the practice database's files, in the order they apply.
QStringList Archivos();
// The central service's files (remote mode).
QStringList ArchivosCentrales();
// Type tokens ({ENTERO}, {TEXTO(n)} ...) turned into the engine's types.
QString Traduce(const QString& texto, bool mysql);
// The statements of one file.
QStringList Sentencias(const QString& texto);
// Applies files to a database; raises ErrorTavelo with the failing statement.
void Aplica(const QSqlDatabase& db, const QStringList& archivos);
// Only the INSERT statements (the fixed rows) of the files.
void AplicaFilasFijas(const QSqlDatabase& db, const QStringList& archivos);
// Every table the files create, in order.
QStringList Tablas(const QStringList& archivos);

// The kind of a column as the shipped definitions declare it ({ENTERO} a 32-bit whole
// number, {LARGO} a 64-bit one, {REAL}, {TEXTO(n)} and {MEMO}, {FECHA}, {BLOB}): the same
// answer on both engines. Desconocido for a table or column the definitions lack. The
// column name ignores letter case, as SQL does.
enum class TipoDato { Desconocido, Entero, Largo, Real, Texto, Fecha, Binario };
TipoDato TipoColumna(const QString& tabla, const QString& columna);

// The first user of a new practice: a professional with the chosen login name, password
// and full name (the name the "Profesional" columns show; empty leaves it unset) and the
// default rights of every module.
void CreaPrimerUsuario(const QSqlDatabase& db, const QString& nombre, const QString& clave,
                       const QString& nombreCompleto = QString());
// Creates a new local database file; refuses to overwrite one.
void CreaBaseLocal(const QString& archivo, const QString& usuario, const QString& clave,
                   const QString& nombreCompleto = QString());

} // namespace Esquema
