/*
 * Handles the web login, its access log and the setup of the central databases. A login first asks
 * the central service, through a short-lived ConexionCentral, which server and database belong to
 * the typed user, then opens the shared connection there with the typed name and password, and
 * last looks for the user's row. The outcome stays in shared ModZelt values such as IngresoValido
 * and IdUsuarioActual, which RegistraAcceso reads, so the check must come before the log row. The
 * Central functions work on an administrator's connection that the caller passes in.
 */
#include "core/shell/remoto.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/clavenueva.h"
#include "core/database/conexion.h"
#include "core/database/esquema.h"
#include "core/database/recordset.h"
#include "core/platform/programa.h"
#include "core/shell/chequea.h"
#include "core/shell/frmacercaversiones.h"
#include "core/shell/frmmensaje.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

using namespace ModZelt;

namespace {

// What the run's checks keep for the access log.
QString usuarioTecleado; // the name typed at the last check
QString usuarioEntrada;  // the name of the successful entry row, for the exit row
bool salidaEscrita = false;

// The two uses have separate connection names, because ConexionCentral first removes any
// connection already registered under its own name.
constexpr const char* ConexionLogin = "TaveloCentralLogin";
constexpr const char* ConexionIngresos = "TaveloCentralIngresos";

QString TextoError(const QSqlError& e) {
    return TextoErrorBase(e);
}

QString TextoCampo(const QSqlQuery& q, const char* campo) {
    const QVariant v = q.value(QString::fromLatin1(campo));
    return v.isNull() ? QString() : v.toString();
}

// An empty setting stays empty, which the callers take as no certificate and so no demand for
// encryption. A relative path is resolved by RutaPrograma.
QString RutaCA(const QString& ca) {
    const QString t = ca.trimmed();
    if (t.isEmpty()) return {};
    return QDir::isAbsolutePath(t) ? t : RutaPrograma(t);
}

// An open connection made with a CA must be encrypted: a server without TLS is refused
// rather than spoken to in the clear.
bool Cifrada(const QSqlDatabase& db) {
    // The server answers with a name and a value, and the value is blank on an unencrypted
    // session. A query that fails or returns no row counts as unencrypted too.
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'")) && q.next() &&
           !q.value(1).toString().trimmed().isEmpty();
}

const QString SinCifrado = QStringLiteral("El servidor %1 no ofrece una conexión cifrada (TLS), y la "
                                          "configuración pide una con el certificado %2.");

} // namespace

QString NombreBaseCentral() {
    return LeeConfiguracion(QString::fromLatin1(ClaveBaseCentral), QStringLiteral("nCentral"));
}

QString NombreBaseIngresos() {
    return LeeConfiguracion(QString::fromLatin1(ClaveBaseIngresos), QStringLiteral("nIngresos"));
}

QString CACentral() {
    return RutaCA(LeeConfiguracion(QString::fromLatin1(ClaveCACentral)));
}

// The customer database may have its own certificate; without one it uses the central one, so
// setting only the central certificate demands encryption on both connections.
QString CACliente() {
    const QString propia = RutaCA(LeeConfiguracion(QString::fromLatin1(ClaveCACliente)));
    return propia.isEmpty() ? CACentral() : propia;
}

// With "/etc/ca.pem" the result is "MYSQL_OPT_CONNECT_TIMEOUT=10;SSL_CA=/etc/ca.pem". A path that
// cannot be used throws here, before any connection is tried, instead of falling back to one
// without the certificate.
QString OpcionesConexionRemota(const QString& ca) {
    QString opciones = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10");
    if (ca.isEmpty()) return opciones;
    // The driver splits its options at ';' and trims each value.
    if (ca.contains(QLatin1Char(';')) || ca != ca.trimmed())
        throw ErrorTavelo(
            QStringLiteral(
                "La ruta del certificado %1 no puede llevar ';' ni blancos al principio o al final.")
                .arg(ca),
            ErrorTavelo::ValorInvalido);
    if (!QFileInfo(ca).isFile() || !QFileInfo(ca).isReadable())
        throw ErrorTavelo(QStringLiteral("No se encuentra el certificado %1.").arg(ca),
                          ErrorTavelo::ArchivoNoEncontrado);
    return opciones + QStringLiteral(";SSL_CA=") + ca;
}

// Either leaves an open connection registered under the name or throws with the name removed
// again. The destructor does not run for an object whose constructor throws, so the failure path
// does its own cleaning.
ConexionCentral::ConexionCentral(const QString& base, const QString& nombreConexion)
    : nombre_(nombreConexion) {
    if (QSqlDatabase::contains(nombre_)) QSqlDatabase::removeDatabase(nombre_);
    QString error;
    {
        // This handle lives in an inner block because Qt wants every copy of a connection gone
        // before removeDatabase is called on its name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nombre_);
        bool puertoValido = false;
        int puerto = LeeConfiguracion(QString::fromLatin1(ClavePuertoCentral)).trimmed().toInt(&puertoValido);
        // A port setting that is empty, not a number, zero or negative gives the default port.
        if (!puertoValido || puerto <= 0) puerto = PuertoCentralPorDefecto;
        db.setHostName(LeeConfiguracion(QString::fromLatin1(ClaveServidorCentral)));
        db.setPort(puerto);
        db.setDatabaseName(base);
        db.setUserName(LeeConfiguracion(QString::fromLatin1(ClaveUsuarioCentral)));
        db.setPassword(LeeConfiguracion(QString::fromLatin1(ClaveClaveCentral)));
        const QString ca = CACentral();
        try {
            db.setConnectOptions(OpcionesConexionRemota(ca));
        } catch (const ErrorTavelo& e) {
            // Kept as text instead of leaving at once, so that the password is still cleared and
            // the connection removed below.
            error = e.Descripcion();
        }
        if (error.isEmpty() && db.open()) {
            // The account's password is not kept once the connection is made.
            db.setPassword(QString());
            if (ca.isEmpty() || Cifrada(db)) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("SET NAMES utf8mb4"));
                // The only successful way out; everything after it belongs to a failed attempt.
                return;
            }
            error = SinCifrado.arg(db.hostName(), ca);
            db.close();
        } else if (error.isEmpty()) {
            error = TextoError(db.lastError());
        }
        db.setPassword(QString());
    }
    QSqlDatabase::removeDatabase(nombre_);
    throw ErrorTavelo(error, ErrorTavelo::BaseDeDatos);
}

ConexionCentral::~ConexionCentral() {
    {
        // The false argument fetches the connection without trying to open it again.
        QSqlDatabase db = QSqlDatabase::database(nombre_, false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(nombre_);
}

// Hands out a copy of the handle. Copies and the queries made on them must be gone before this
// object is destroyed, which is why the callers keep their queries in inner blocks.
QSqlDatabase ConexionCentral::Base() const {
    return QSqlDatabase::database(nombre_, false);
}

// Joins the parts as two digits each, so they compare as one number: 3, 4, 12 becomes "030412" and
// then 30412. The order holds for parts from 0 to 99, since a longer part would shift the ones
// before it.
qint64 NumeroVersion(int version, int releas, int revision) {
    const auto dos = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return (dos(version) + dos(releas) + dos(revision)).toLongLong();
}

// The version set on the running application wins over the one compiled in. With neither the text
// is empty, which HayVersionNueva reads as 0.0.0.
QString VersionPrograma() {
    const QString app = QCoreApplication::applicationVersion();
    if (!app.isEmpty()) return app;
#ifdef TAVELO_VERSION
    return QStringLiteral(TAVELO_VERSION);
#else
    return QString();
#endif
}

bool HayVersionNueva(const QString& programa, int version, int releas, int revision) {
    // Missing or non-numeric parts count as 0. Program "2.5" gives 20500, so a published 2, 5, 1
    // (20501) is newer and a published 2, 5, 0 is not.
    const QStringList partes = programa.split(QLatin1Char('.'));
    const auto parte = [&](int i) { return i < partes.size() ? partes.at(i).toInt() : 0; };
    return NumeroVersion(parte(0), parte(1), parte(2)) < NumeroVersion(version, releas, revision);
}

// Returns false when the central service does not know the user, and throws when a connection or a
// query fails, a wrong password included. On true the shared connection is open on the customer's
// database.
bool AbreConexionWeb(const QString& usuario, const QString& clave) {
    TipoBase = QStringLiteral("TaveloWeb");

    QString servidor, base;
    int puerto = 0;
    {
        // The central connection lives only in this block: it is closed before the customer's
        // database is opened, and its two queries end in blocks of their own before that.
        ConexionCentral central(NombreBaseCentral(), QString::fromLatin1(ConexionLogin));
        bool encontrado = false;
        {
            QSqlQuery version = AbreConsulta(central.Base(), QStringLiteral("SELECT * FROM nVersion"));
            if (version.next()) {
                // Only a notice; the login goes on with the installed version.
                if (HayVersionNueva(VersionPrograma(), version.value(QStringLiteral("Version")).toInt(),
                                    version.value(QStringLiteral("Releas")).toInt(),
                                    version.value(QStringLiteral("Revision")).toInt()))
                    Mensaje(QStringLiteral(
                                "Existe una nueva versión. Puede descargarla desde el sitio del Sistema."),
                            Msg::vbCritical, QStringLiteral("Tavelo"));
            }
        }
        {
            QSqlQuery cuenta = AbreConsulta(
                central.Base(),
                QStringLiteral("SELECT nClientes.MySqlServer, nClientes.MySqlDriver, nClientes.MySqlPort, "
                               "nClientes.MySqlBase, nUsuarios.mensaje "
                               "FROM nUsuarios, nClientes, nClientesUsuarios "
                               "WHERE nUsuarios.IdUsuario = nClientesUsuarios.IdUsuario "
                               "AND nClientesUsuarios.IdCliente = nClientes.IdCliente "
                               "AND nUsuarios.NombreUsuario = ?"),
                {usuario});
            // Only the first row is used, even if the user is linked to several customers.
            if (cuenta.next()) {
                encontrado = true;
                servidor = TextoCampo(cuenta, "MySqlServer");
                // The driver named by the service is read and not used: the driver is fixed.
                (void)TextoCampo(cuenta, "MySqlDriver");
                puerto = cuenta.value(QStringLiteral("MySqlPort")).toInt();
                base = TextoCampo(cuenta, "MySqlBase");
                // These values are stored before the password has been tested. RegistraAcceso
                // writes the database name, while PrimeraActivacionWeb uses the flag and the
                // message's text to decide what to show.
                BaseDeDatosWeb = base;
                MensajeServidor = TextoCampo(cuenta, "mensaje");
                MostrarNovedades = true;
            }
        }
        if (!encontrado) {
            IngresoValido = false;
            LiberaConexion();
            ConectadoA = QStringLiteral("Tavelo - Web");
            return false;
        }
    }

    // The shared connection is released first because the same name is registered again just
    // below.
    LiberaConexion();
    QString error;
    bool abierta = false;
    {
        // The driver is fixed: whatever the service names, this is a MySQL/MariaDB database.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QLatin1String(NombreConexion));
        db.setHostName(servidor);
        // Without a positive port from the service, the driver's own default stays in force.
        if (puerto > 0) db.setPort(puerto);
        db.setDatabaseName(base);
        // The typed name and password are the database account itself, so it is the server that
        // checks the password when the connection opens.
        db.setUserName(usuario);
        db.setPassword(clave);
        const QString ca = CACliente();
        try {
            db.setConnectOptions(OpcionesConexionRemota(ca));
            abierta = db.open();
            if (!abierta) error = TextoError(db.lastError());
        } catch (const ErrorTavelo& e) {
            // A certificate problem is held back here so that the password is cleared first; it is
            // thrown below as a database error, like a failed opening.
            error = e.Descripcion();
        }
        // The typed password is not kept in the shared connection.
        db.setPassword(QString());
        if (abierta && !ca.isEmpty() && !Cifrada(db)) {
            error = SinCifrado.arg(servidor, ca);
            abierta = false;
            db.close();
        }
        if (abierta) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SET NAMES utf8mb4"));
        }
    }
    // Done outside the block so that the local handle is already gone when the shared connection
    // is released.
    if (!abierta) {
        LiberaConexion();
        throw ErrorTavelo(error, ErrorTavelo::BaseDeDatos);
    }

    IngresoValido = true;
    ConectadoA = QStringLiteral("Tavelo - Web");
    return true;
}

// Tells whether the user may enter, and sets the values that RegistraAcceso needs on the way.
// Errors while opening the connection pass straight to the caller, and errors while reading the
// user's row do so after the login state has been undone.
bool ChequeaMySQL(const QString& usuario, const QString& clave) {
    IpLocal = DireccionIpLocal();
    // Padded with blanks, or cut, to exactly 256 characters; RegistraAcceso trims it again before
    // writing.
    NombrePc = NombreEquipo().leftJustified(256, QLatin1Char(' '), true);
    usuarioTecleado = usuario;

    // An open shared connection is reused without testing the password, with IngresoValido as the
    // earlier attempt left it. Each refusal below must therefore close the connection as well as
    // clear the flag.
    if (!Conexion().isOpen()) AbreConexionWeb(usuario, clave);
    if (!IngresoValido) return false;

    int filas = 0, fila = -1;
    try {
        if (RsGeneral) RsGeneral->Cierra();
        RsGeneral = AbreRecordset(
            QStringLiteral(
                "SELECT IdUsuario, NombreUsuario, Categoria FROM nUsuarios WHERE NombreUsuario = ?"),
            {usuario});
        // MariaDB ignores trailing blanks when it compares; the name as typed must not.
        const int columna = RsGeneral->IndiceCampo(QStringLiteral("NombreUsuario"));
        // Case is ignored but length is not: typed "ana" accepts "Ana" and rejects "ana " with a
        // blank. Matches are counted because two rows for one name are refused just like none.
        for (int i = 0; i < RsGeneral->RecordCount(); ++i)
            if (RsGeneral->ValorEn(i, columna).toString().compare(usuario, Qt::CaseInsensitive) == 0) {
                ++filas;
                fila = i;
            }
        if (filas == 1) {
            // The matching row need not be the first, so it is made current before the recordset
            // is handed over.
            RsGeneral->MueveA(fila);
            IngresoCorrecto(*RsGeneral);
            return IngresoValido;
        }
    } catch (...) {
        // Left open, the next attempt would reuse this user's connection for any typed
        // name without its password being checked.
        IdUsuarioActual = 0;
        IngresoValido = false;
        if (RsGeneral) RsGeneral->Cierra();
        LiberaConexion();
        throw;
    }

    IdUsuarioActual = 0;
    IngresoValido = false;
    // The database accepted the name and password but has no single user row for it:
    // close it, so the next attempt goes through the central service again.
    RsGeneral->Cierra();
    LiberaConexion();
    return false;
}

// An entry row carries the name just typed, and a refused one without a note of its own gets the
// attempt as its note. Any other type carries the name of the last accepted entry, so a refused
// attempt in between does not change who is logged as leaving.
void RegistraAcceso(const QString& tipo, const QString& observacion) {
    const bool entrada = tipo == QLatin1String("Entrada");
    QString nombre;
    QString nota = observacion;
    if (entrada) {
        nombre = usuarioTecleado;
        if (IngresoValido)
            usuarioEntrada = usuarioTecleado;
        else if (nota.isEmpty())
            nota = QStringLiteral("INTENTO INGRESAR Us. ") + usuarioTecleado;
    } else {
        nombre = usuarioEntrada;
    }

    try {
        ConexionCentral ingresos(NombreBaseIngresos(), QString::fromLatin1(ConexionIngresos));
        // Workstations logging in at the same moment take the same next Id: taken again.
        ReintentaClaveNueva(ingresos.Base(), [&](int) {
            // The Id is worked out inside the retried step, so each try sees the rows added
            // meanwhile. MAX over an empty table returns one null, which gives 1; a highest Id of
            // 41 gives 42.
            QVariant ultimo;
            {
                QSqlQuery q = AbreConsulta(ingresos.Base(),
                                           QStringLiteral("SELECT MAX(Id) AS ULTIMO FROM nUsuariosAccesos"));
                if (q.next()) ultimo = q.value(0);
            }
            const qint64 id = ultimo.isNull() ? 1 : ultimo.toLongLong() + 1;
            AbreConsulta(
                ingresos.Base(),
                QStringLiteral("INSERT INTO nUsuariosAccesos (Id, IdUsuario, NombreUsuario, TipoAcceso, Ip, "
                               "NombrePc, Observaciones, BaseDeDatos) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, static_cast<int>(IdUsuarioActual), nombre, tipo, IpLocal, NombrePc.trimmed(), nota,
                 BaseDeDatosWeb});
        });
    } catch (const std::exception& e) {
        // A log that cannot be written is shown to the user and goes no further, so it does not
        // stop the entry or the exit.
        MuestraError(e);
    }
}

void RegistraSalidaWeb() {
    if (CodigoEdicion != 3 || salidaEscrita) return;
    // Set before writing, so the exit is tried once per run even if several ways out call this or
    // the write fails.
    salidaEscrita = true;
    RegistraAcceso(QStringLiteral("Salida"));
}

void PrimeraActivacionWeb(QWidget* principal) {
    if (CodigoEdicion != 3 || !MostrarNovedades) return;
    // Cleared before the dialogs open, because their event loops could lead to a second call while
    // they are still on screen.
    MostrarNovedades = false;
    if (!MensajeServidor.trimmed().isEmpty()) {
        frmMensaje mensaje(principal);
        mensaje.exec();
    }
    MuestraActualizaciones(principal);
}

void MuestraActualizaciones(QWidget* padre) {
    frmAcercaVersiones versiones(padre);
    // Form_Load decides whether there is anything to show; on false the dialog is discarded
    // unseen.
    if (versiones.Form_Load()) versiones.exec();
}

namespace Central {
namespace {

// Names of databases cannot be bound as values, so they are checked and quoted before going into
// the SQL text. The pattern asks for 1 to 64 letters, digits or underscores: nCentral passes, and
// n-Central throws.
QString Identificador(const QString& nombre) {
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    if (!valido.match(nombre).hasMatch())
        throw ErrorTavelo(QStringLiteral("Nombre de base de datos no válido: %1").arg(nombre),
                          ErrorTavelo::ValorInvalido);
    return QLatin1Char('`') + nombre + QLatin1Char('`');
}

// A text as the server's own escaped literal (account names, passwords, host patterns).
QString Literal(const QSqlDatabase& db, const QString& texto) {
    QSqlField campo(QStringLiteral("v"), QMetaType(QMetaType::QString));
    campo.setValue(texto);
    return db.driver()->formatValue(campo);
}

void Ejecuta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {}) {
    AbreConsulta(db, sql, valores);
}

// Runs finished text without preparing it. It serves the statements on databases, accounts and
// grants, whose names must be part of the text, while Ejecuta binds the values of the inserts.
void EjecutaDirecto(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql)) throw ErrorDeBase(q.lastError(), db);
}

// The slash makes the whole file name match, not just its ending. The result is a list of one
// because that is what Esquema::Aplica takes.
QStringList ArchivoCentral(const QString& nombre) {
    for (const QString& a : Esquema::ArchivosCentrales())
        if (a.endsWith(QLatin1Char('/') + nombre)) return {a};
    throw ErrorTavelo(QStringLiteral("Falta el esquema %1").arg(nombre), ErrorTavelo::ArchivoNoEncontrado);
}

// User and host are quoted separately, as in 'ana'@'%'; quoting them together would make a single
// user name containing the at sign.
QString Cuenta(const QSqlDatabase& db, const QString& usuario, const QString& equipos) {
    return Literal(db, usuario) + QLatin1Char('@') + Literal(db, equipos);
}

void CreaCuentaMySql(const QSqlDatabase& admin, const QString& usuario, const QString& clave,
                     const QString& equipos) {
    if (usuario.isEmpty() || clave.isEmpty())
        throw ErrorTavelo(QStringLiteral("El usuario y la contraseña no pueden ser textos vacíos."),
                          ErrorTavelo::ValorInvalido);
    const QString cuenta = Cuenta(admin, usuario, equipos);
    // IF NOT EXISTS leaves the password of an existing account alone, so the ALTER that follows
    // sets it. Both cases end with the given password, and the call can be repeated.
    EjecutaDirecto(
        admin,
        QStringLiteral("CREATE USER IF NOT EXISTS %1 IDENTIFIED BY %2").arg(cuenta, Literal(admin, clave)));
    EjecutaDirecto(admin,
                   QStringLiteral("ALTER USER %1 IDENTIFIED BY %2").arg(cuenta, Literal(admin, clave)));
}

} // namespace

// Both names are checked before the first statement. An existing database makes CREATE DATABASE
// throw, and since the server commits such statements at once, whatever was created before a
// failure remains.
void CreaBasesCentrales(const QSqlDatabase& admin, const QString& cuenta, const QString& clave,
                        const QString& equipos) {
    const QString central = Identificador(NombreBaseCentral());
    const QString ingresos = Identificador(NombreBaseIngresos());
    for (const QString& base : {central, ingresos})
        EjecutaDirecto(
            admin,
            QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(base));
    // The schema files are applied to the session's current database, so each USE must come just
    // before its file. The session is left on the access database.
    EjecutaDirecto(admin, QStringLiteral("USE %1").arg(central));
    Esquema::Aplica(admin, ArchivoCentral(QStringLiteral("nCentral.sql")));
    EjecutaDirecto(admin, QStringLiteral("USE %1").arg(ingresos));
    Esquema::Aplica(admin, ArchivoCentral(QStringLiteral("nIngresos.sql")));

    // The account comes after the schemas because the server refuses a grant on a table that does
    // not exist, unless CREATE is among the rights granted.
    CreaCuentaMySql(admin, cuenta, clave, equipos);
    const QString quien = Cuenta(admin, cuenta, equipos);
    EjecutaDirecto(admin, QStringLiteral("GRANT SELECT ON %1.* TO %2").arg(central, quien));
    EjecutaDirecto(admin, QStringLiteral("GRANT SELECT, INSERT ON %1.* TO %2").arg(ingresos, quien));
    // The export replaces its registry rows; nothing else of the central service is deleted.
    EjecutaDirecto(admin, QStringLiteral("GRANT DELETE ON %1.nBackupRegistros TO %2").arg(ingresos, quien));
}

// Needs the central database, where the customer is registered first; if that insert fails, no
// customer database is created. The session ends on the new database.
void CreaBaseCliente(const QSqlDatabase& admin, const Cliente& cliente) {
    const QString base = Identificador(cliente.base);
    Ejecuta(
        admin,
        QStringLiteral(
            "INSERT INTO %1.nClientes (IdCliente, Nombre, MySqlServer, MySqlDriver, MySqlPort, MySqlBase) "
            "VALUES (?, ?, ?, ?, ?, ?)")
            .arg(Identificador(NombreBaseCentral())),
        {cliente.idCliente, cliente.nombre, cliente.servidor, QStringLiteral("{MySQL ODBC 5.2 ANSI Driver}"),
         cliente.puerto, cliente.base});
    EjecutaDirecto(
        admin,
        QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(base));
    EjecutaDirecto(admin, QStringLiteral("USE %1").arg(base));
    Esquema::Aplica(admin, Esquema::Archivos());
}

// Prepares what a web login looks up: a server account with rights on the customer's database, the
// user's central row and its link to the customer. The customer's database must be named in
// cliente, and idUsuario is the caller's choice.
void AgregaCuenta(const QSqlDatabase& admin, const Cliente& cliente, int idUsuario, const QString& usuario,
                  const QString& clave, const QString& equipos, bool primerUsuario, const QString& mensaje,
                  const QString& nombreCompleto) {
    const QString base = Identificador(cliente.base);
    const QString central = Identificador(NombreBaseCentral());
    CreaCuentaMySql(admin, usuario, clave, equipos);
    EjecutaDirecto(
        admin, QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, CREATE TEMPORARY TABLES, LOCK TABLES "
                              "ON %1.* TO %2")
                   .arg(base, Cuenta(admin, usuario, equipos)));
    // The export drops and creates again its three pivot tables, and no other table.
    for (const char* tabla : {"nAlimentosAgrupado", "nIngestasAgrupada", "nTablaCaloriasAgrupada"})
        EjecutaDirecto(admin, QStringLiteral("GRANT CREATE, DROP ON %1.%2 TO %3")
                                  .arg(base, QLatin1String(tabla), Cuenta(admin, usuario, equipos)));
    // A null message is stored as SQL NULL, which TextoCampo turns back into an empty text at
    // login.
    Ejecuta(
        admin,
        QStringLiteral("INSERT INTO %1.nUsuarios (IdUsuario, NombreUsuario, mensaje) VALUES (?, ?, ?)")
            .arg(central),
        {idUsuario, usuario, mensaje.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(mensaje)});
    // AbreConexionWeb joins the user to the customer through this row; without it the name is
    // treated as unknown.
    Ejecuta(
        admin,
        QStringLiteral("INSERT INTO %1.nClientesUsuarios (IdUsuario, IdCliente) VALUES (?, ?)").arg(central),
        {idUsuario, cliente.idCliente});
    // ChequeaMySQL also wants a row in the customer's own nUsuarios, and it is written here only
    // for the first user. The switch of database comes first because CreaPrimerUsuario is given no
    // database name.
    if (primerUsuario) {
        UsaBaseCliente(admin, cliente);
        Esquema::CreaPrimerUsuario(admin, usuario, clave, nombreCompleto);
    }
}

void UsaBaseCliente(const QSqlDatabase& admin, const Cliente& cliente) {
    EjecutaDirecto(admin, QStringLiteral("USE %1").arg(Identificador(cliente.base)));
}

// Reads the hosts completely and ends that query before dropping accounts on the same connection.
// Returns the accounts removed, quoted as they went into the DROP; if one fails the error is
// thrown and the earlier ones stay removed.
QStringList QuitaCuentasAnonimas(const QSqlDatabase& admin) {
    QStringList equipos;
    {
        QSqlQuery q(admin);
        if (!q.exec(QStringLiteral("SELECT Host FROM mysql.user WHERE User = '' ORDER BY Host")))
            throw ErrorDeBase(q.lastError(), admin);
        while (q.next())
            equipos << q.value(0).toString();
    }
    QStringList quitadas;
    for (const QString& equipo : equipos) {
        const QString cuenta = Cuenta(admin, QStringLiteral(""), equipo);
        EjecutaDirecto(admin, QStringLiteral("DROP USER %1").arg(cuenta));
        quitadas << cuenta;
    }
    return quitadas;
}

} // namespace Central

// Forgets the typed and accepted names and the exit mark, so that RegistraSalidaWeb can write a
// row again in the same process.
void ReiniciaRemoto() {
    usuarioTecleado.clear();
    usuarioEntrada.clear();
    salidaEscrita = false;
}
