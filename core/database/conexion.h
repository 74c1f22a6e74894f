#pragma once
#include "core/base/error.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QSqlError;

// The program's one connection to its database.
namespace ModZelt {

inline constexpr const char* NombreConexion = "Tavelo";

// The database's own text of an error, else the driver's.
QString TextoErrorBase(const QSqlError& e);
// A database error as the user reads it: the usual engine failures (the database locked by
// another workstation, a text too long for its column, a refused key) in Spanish with the
// engine's own text after it, alike on SQLite and MariaDB, numbered as ErrorTavelo names
// them; any other, the engine's text (ErrorTavelo::BaseDeDatos). 'db' is the connection
// that gave it (its engine).
ErrorTavelo ErrorDeBase(const QSqlError& e, const QSqlDatabase& db);

// The shared connection; a released one is re-created closed, with the driver of the
// storage mode (QMYSQL when CodigoEdicion is 3, QSQLITE otherwise).
QSqlDatabase Conexion();
// Drops the connection object (it is re-created at the next use).
void LiberaConexion();
// True when the connection is a MySQL/MariaDB one.
bool EsMySQL();

// Opens a local database file; raises ErrorTavelo with the driver's text (the shell's
// AbreConexion shows it and ends the program).
void AbreConexionLocal(const QString& archivo);

// Executes one statement on the connection; values are bound in order to '?' marks.
// Raises ErrorTavelo with the database's text.
void Ejecuta(const QString& sql, const QVariantList& valores = {});
// Number of rows the statement changed.
int EjecutaContando(const QString& sql, const QVariantList& valores = {});
// A query read forward only, on the shared connection or the given one, with the values
// bound in order to '?' marks. Raises ErrorTavelo with the database's text.
QSqlQuery AbreConsulta(const QString& sql, const QVariantList& valores = {});
QSqlQuery AbreConsulta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {});
// First column of the first row (invalid QVariant when there is none).
QVariant ValorUnico(const QString& sql, const QVariantList& valores = {});

// A transaction on the shared connection, rolled back unless Confirma() ran. One opened
// while another is open joins it as a savepoint: its Confirma keeps its work for the outer
// one to commit, its rollback undoes only its own work, so a procedure that holds its own
// transaction can run inside a screen's.
class Transaccion {
  public:
    Transaccion();
    ~Transaccion();
    void Confirma();
    void Deshace();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

  private:
    void Cierra(bool confirma);
    bool abierta_ = false;
    int nivel_ = 0; // 1 for the outermost
};

} // namespace ModZelt
