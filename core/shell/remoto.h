#pragma once
#include <QSqlDatabase>
#include <QString>

class QWidget;

// Remote storage mode (CodigoEdicion 3): the customer's database is located through the
// central account service, which also keeps the access log.
//
// Login dialog, "&Aceptar" in this mode:
//     ChequeaMySQL(usuario, clave);          // may raise ErrorTavelo: show it, write no row
//     RegistraAcceso("Entrada", QString());  // after every check that returned
// Main window: PrimeraActivacionWeb(this) at every activation (it acts once), and
// RegistraSalidaWeb() at its unload, however the user leaves (it writes once).
//
// The central service's host, port, account and password are settings of Tavelo.conf
// (keys below); no value of them is ever logged or shown.

// Settings keys and the default port.
inline constexpr const char* ClaveServidorCentral = "Central/Servidor";
inline constexpr const char* ClavePuertoCentral = "Central/Puerto";
inline constexpr const char* ClaveUsuarioCentral = "Central/Usuario";
inline constexpr const char* ClaveClaveCentral = "Central/Clave";
// Names of the two central databases; nCentral and nIngresos unless set otherwise.
inline constexpr const char* ClaveBaseCentral = "Central/BaseCentral";
inline constexpr const char* ClaveBaseIngresos = "Central/BaseIngresos";
inline constexpr int PuertoCentralPorDefecto = 33306;
// A CA file (PEM) for the central service and for the customer's server; the customer's
// defaults to the central's. When one is named, its connection requires TLS and accepts
// only a server certificate signed by that CA.
inline constexpr const char* ClaveCACentral = "Central/CA";
inline constexpr const char* ClaveCACliente = "Cliente/CA";

QString NombreBaseCentral();
QString NombreBaseIngresos();

// The CA files the settings name, as absolute paths (a relative one lies in the program
// folder); empty when none is named.
QString CACentral();
QString CACliente();
// The driver options of a remote connection: its timeout and, with a CA file, TLS checked
// against it. Raises ErrorTavelo for a CA file that is missing or cannot be named to the
// driver.
QString OpcionesConexionRemota(const QString& ca);

// A connection of its own on one of the central databases, with the account of the
// settings; open while the object lives. Opening raises ErrorTavelo with the driver's
// text. Queries on Base() must end before the object does.
class ConexionCentral {
  public:
    ConexionCentral(const QString& base, const QString& nombreConexion);
    ~ConexionCentral();
    QSqlDatabase Base() const;
    ConexionCentral(const ConexionCentral&) = delete;
    ConexionCentral& operator=(const ConexionCentral&) = delete;

  private:
    QString nombre_;
};

// The version notice. Each version is three whole numbers, read as the number made of
// each part formatted "00" and joined (2.4.0 -> 020400).
qint64 NumeroVersion(int version, int releas, int revision);
// The program's own version (the application version, else the build's).
QString VersionPrograma();
// True when the published version is newer than the program's.
bool HayVersionNueva(const QString& programa, int version, int releas, int revision);

// Locates the customer's database through the central service and opens Conexion on it
// with the typed user name and password. Returns IngresoValido. Catches nothing.
bool AbreConexionWeb(const QString& usuario, const QString& clave);
// The remote check of the login: opens the customer's database when Conexion is closed,
// then looks the typed name up in its nUsuarios. Returns IngresoValido. Errors rise.
bool ChequeaMySQL(const QString& usuario, const QString& clave);

// Writes one row of the access log ("Entrada" or "Salida"). The entry row carries the
// name typed at the last check and, for a failed attempt, the observation
// "INTENTO INGRESAR Us. " + that name (a non-empty 'observacion' is used instead); the
// exit row carries the name of the successful entry row. Errors are shown, not raised.
void RegistraAcceso(const QString& tipo, const QString& observacion = QString());
// The main window's unload in this mode: the "Salida" row, written once per run.
void RegistraSalidaWeb();

// The main window's activation in this mode: at the first one after the login
// (MostrarNovedades), the message of the day (when not blank) and the version history,
// both modal.
void PrimeraActivacionWeb(QWidget* principal);
// The version history window, modal; "&Actualizaciones" of the main window opens it.
void MuestraActualizaciones(QWidget* padre);

// Set-up of the central service (the tavelo-central tool and the tests). 'admin' is an
// open MySQL/MariaDB connection with the rights to create databases and accounts.
// Database names must be plain identifiers (letters, digits, '_'); account names and
// passwords go in as escaped literals. Errors raise ErrorTavelo.
namespace Central {
// Creates the two central databases (names of the settings) with their tables, and the
// service account of the settings' kind: reads nCentral, writes the access log. 'equipos'
// is the MySQL host pattern the account may connect from ("%" any).
void CreaBasesCentrales(const QSqlDatabase& admin, const QString& cuenta, const QString& clave,
                        const QString& equipos = QStringLiteral("%"));
// A customer installation whose database lives on 'servidor':'puerto' as 'base'.
struct Cliente {
    int idCliente = 0;
    QString nombre;
    QString servidor;
    int puerto = 3306;
    QString base;
};
// Registers the customer in nCentral and creates its database on the admin connection's
// server with the practice's tables and fixed rows.
void CreaBaseCliente(const QSqlDatabase& admin, const Cliente& cliente);
// An account of a customer: the MySQL account (same name and password) with the rights
// on the customer's database, and its nCentral rows. With 'primerUsuario' the customer's
// nUsuarios also gets its first user (a professional with every right, named
// 'nombreCompleto').
void AgregaCuenta(const QSqlDatabase& admin, const Cliente& cliente, int idUsuario, const QString& usuario,
                  const QString& clave, const QString& equipos = QStringLiteral("%"),
                  bool primerUsuario = false, const QString& mensaje = QString(),
                  const QString& nombreCompleto = QString());
// Makes the customer's database the current one of the admin connection, for statements
// that name its tables alone.
void UsaBaseCliente(const QSqlDatabase& admin, const Cliente& cliente);
// Drops the server's anonymous accounts (a fresh MariaDB has ''@'localhost' and ''@ the
// server's name): the server matches a connection from their hosts to them before any
// name@'%' account, which then refuses its own password. Returns the accounts dropped, each
// written ''@'host'.
QStringList QuitaCuentasAnonimas(const QSqlDatabase& admin);
} // namespace Central

// Tests: forget what the run's checks kept (typed name, entry name, exit written).
void ReiniciaRemoto();
