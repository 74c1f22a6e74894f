#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The program's one connection to its database.
namespace ModZelt {

inline constexpr const char* NombreConexion = "Tavelo";

// The shared connection; a released one is re-created closed, with the driver of the
// storage mode (QMYSQL when CodigoEdicion is 3, QSQLITE otherwise).
QSqlDatabase Conexion();
// Drops the connection object (it is re-created at the next use).
void LiberaConexion();
// True when the connection is a MySQL/MariaDB one.
bool EsMySQL();

// Opens the local database file Tavelo.db of the program folder; on failure shows the
// driver's text under TituloMensajes and ends the program.
void AbreConexion();
// The same without the message and the exit: raises ErrorTavelo. AbreConexion uses it.
void AbreConexionLocal(const QString& archivo);

// Executes one statement on the connection; values are bound in order to '?' marks.
// Raises ErrorTavelo with the database's text.
void Ejecuta(const QString& sql, const QVariantList& valores = {});
// Number of rows the statement changed.
int EjecutaContando(const QString& sql, const QVariantList& valores = {});
// First column of the first row (invalid QVariant when there is none).
QVariant ValorUnico(const QString& sql, const QVariantList& valores = {});

// A transaction on the shared connection, rolled back unless Confirma() ran.
class Transaccion {
public:
    Transaccion();
    ~Transaccion();
    void Confirma();
    void Deshace();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

private:
    bool abierta_ = false;
};

// Ends the program: unloads every window newest first, closes the shared result sets
// and the connection. Errors on the way are ignored.
void CierraPrograma();
// What CierraPrograma (and a failed AbreConexion) does at its last step: by default the
// process exits. Tests record the call instead; callers return right after it.
void EstableceSalidaPrograma(void (*salida)(int));

} // namespace ModZelt
