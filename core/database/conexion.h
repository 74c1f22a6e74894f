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

// A transaction on the shared connection (or the given one), rolled back unless Confirma()
// ran. One opened while another is open on the same connection is a savepoint inside it:
// Confirma releases it, its rows waiting for the outer commit, and a roll-back undoes only
// what was written since it opened. On MariaDB a transaction reads what other connections
// have committed (READ COMMITTED), so a number or a row read again inside it is current.
class Transaccion {
  public:
    Transaccion();
    explicit Transaccion(const QSqlDatabase& db);
    ~Transaccion();
    void Confirma();
    // False when the roll-back itself failed (the engine had already ended the transaction).
    bool Deshace();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

  private:
    void Abre();
    void Cierra();
    QSqlDatabase db_;
    int nivel_ = 0; // 0: the transaction itself; n: its n-th nested savepoint
    bool abierta_ = false;
};

} // namespace ModZelt
