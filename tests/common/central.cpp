/*
 * Builds a throwaway central account service on a local MariaDB server and runs the login dialog
 * and the command-line tool against it. The constructor opens one named administrator connection,
 * writes the settings and creates databases and accounts whose names carry the process id; the
 * destructor drops them again. In between, the methods look that connection up by name to set rows
 * up or read them back, and a failed statement marks the running test as failed. The functions at
 * the end are used as a sequence: open the dialog, type into it, close it.
 */
#include "tests/common/central.h"

#include "core/base/error.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/esquema.h"
#include "core/platform/programa.h"
#include "core/shell/frmlogin.h"
#include "core/shell/remoto.h"
#include "core/shell/salida.h"
#include "tests/common/prueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

namespace {
constexpr const char* kAdmin = "prueba-central-admin";

// Id128 gives 32 hex digits without braces or hyphens, and the first 16 are kept.
QString Aleatoria() {
    return QUuid::createUuid().toString(QUuid::Id128).left(16);
}
} // namespace

int ServicioCentral::Puerto() const {
    // An unset or non-numeric variable reads as 0, and the "?:" then falls back to 33306.
    return qEnvironmentVariableIntValue("TAVELO_PRUEBA_PUERTO") ?: 33306;
}

QSqlDatabase ServicioCentral::Conexion() const {
    // The false looks the connection up without opening it, so isOpen() in the destructor sees its
    // state as it is.
    return QSqlDatabase::database(QLatin1String(kAdmin), false);
}

ServicioCentral::ServicioCentral() {
    // Process 4321 gives "nCentral_p4321", so two runs at the same time on one server do not share
    // databases or accounts.
    const QString sufijo = QStringLiteral("p%1").arg(QCoreApplication::applicationPid());
    central_ = QStringLiteral("nCentral_") + sufijo;
    ingresos_ = QStringLiteral("nIngresos_") + sufijo;
    cliente_ = QStringLiteral("cliente_") + sufijo;
    usuario = QStringLiteral("ana") + sufijo;
    clave = QStringLiteral("Cl4ve-") + Aleatoria();
    sinFila = QStringLiteral("luis") + sufijo;
    claveSinFila = QStringLiteral("Otra-") + Aleatoria();
    cuentaServicio = QStringLiteral("central") + sufijo;
    claveServicio = QStringLiteral("Srv-") + Aleatoria();

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QLatin1String(kAdmin));
    db.setHostName(QStringLiteral("127.0.0.1"));
    db.setPort(Puerto());
    db.setUserName(QStringLiteral("root"));
    // Connection options count only when set before open(). With this one an unreachable server
    // ends the run after about 5 seconds instead of a long wait.
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5"));
    if (!db.open())
        qFatal("MariaDB de pruebas no disponible en 127.0.0.1:%d: %s", Puerto(),
               qPrintable(db.lastError().text()));
    QSqlQuery(db).exec(QStringLiteral("SET NAMES utf8mb4"));
    // Process ids come round again, so a run that ended before its destructor may have left
    // databases or accounts under these same names.
    for (const QString& b : {central_, ingresos_, cliente_})
        Admin(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(b));
    // An account is a name plus a host: the 'localhost' here has to match the one given to the
    // calls below that create the accounts, and the one in the destructor.
    for (const QString& u : {usuario, sinFila, cuentaServicio})
        Admin(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(u));

    // The settings name the databases of this run; the set-up reads them.
    EscribeConfiguracion();
    try {
        Central::CreaBasesCentrales(db, cuentaServicio, claveServicio, QStringLiteral("localhost"));
        Central::Cliente c;
        c.idCliente = 5;
        c.nombre = QStringLiteral("Consultorio de pruebas");
        c.servidor = QStringLiteral("127.0.0.1");
        c.puerto = Puerto();
        c.base = cliente_;
        Central::CreaBaseCliente(db, c);
        // The last argument is the same text Reinicia() puts back, so the first case starts with
        // the same message as later ones.
        Central::AgregaCuenta(db, c, 11, usuario, clave, QStringLiteral("localhost"), true,
                              QStringLiteral("Bienvenida"));
        Central::AgregaCuenta(db, c, 12, sinFila, claveSinFila, QStringLiteral("localhost"), false);
    } catch (const ErrorTavelo& e) {
        qFatal("servicio central: %s", qPrintable(e.Descripcion()));
    }
}

ServicioCentral::~ServicioCentral() {
    {
        // The inner block ends the life of this handle and of the queries before removeDatabase(),
        // which warns that the connection is still in use when a copy of it remains.
        QSqlDatabase db = Conexion();
        if (db.isOpen()) {
            for (const QString& b : {central_, ingresos_, cliente_})
                QSqlQuery(db).exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(b));
            for (const QString& u : {usuario, sinFila, cuentaServicio})
                QSqlQuery(db).exec(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(u));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QLatin1String(kAdmin));
}

void ServicioCentral::EscribeConfiguracion() const {
    auto s = Configuracion();
    s->setValue(QLatin1String(ClaveServidorCentral), QStringLiteral("127.0.0.1"));
    s->setValue(QLatin1String(ClavePuertoCentral), Puerto());
    s->setValue(QLatin1String(ClaveUsuarioCentral), cuentaServicio);
    s->setValue(QLatin1String(ClaveClaveCentral), claveServicio);
    s->setValue(QLatin1String(ClaveBaseCentral), central_);
    s->setValue(QLatin1String(ClaveBaseIngresos), ingresos_);
    // Writes the values out at once, so that a separately started program can read them.
    s->sync();
}

// Values are bound by position, one per "?". A failed prepare or execution marks the test as
// failed with the SQL and the server's message, and gives an invalid QVariant.
QVariant ServicioCentral::Valor(const QString& sql, const QVariantList& valores) const {
    QSqlQuery q(Conexion());
    bool ok = q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    ok = ok && q.exec();
    if (!ok) QTest::qFail(qPrintable(sql + QStringLiteral(": ") + q.lastError().text()), __FILE__, __LINE__);
    // Statements that return no rows end here too: next() is false and the result is invalid,
    // which is why Admin() can run inserts and deletes through this method.
    return ok && q.next() ? q.value(0) : QVariant();
}

void ServicioCentral::Admin(const QString& sql, const QVariantList& valores) const {
    Valor(sql, valores);
}

// The offered data sets are not touched: a case that replaces them with OfreceConjuntos() has to
// call RestableceConjuntos() itself. The message is put back for 'usuario' alone.
void ServicioCentral::Reinicia() {
    Admin(QStringLiteral("DELETE FROM %1.nUsuariosAccesos").arg(ingresos_));
    Admin(QStringLiteral("DELETE FROM %1.nBackupRegistros").arg(ingresos_));
    Admin(QStringLiteral("DELETE FROM %1.nVersionHistorial").arg(central_));
    EstableceVersion(2, 4, 0);
    EstableceMensaje(usuario, QStringLiteral("Bienvenida"));
}

void ServicioCentral::EstableceVersion(int version, int releas, int revision) {
    // Removing the old row first leaves the table with just the version given.
    QuitaVersion();
    Admin(
        QStringLiteral("INSERT INTO %1.nVersion (Version, Releas, Revision) VALUES (?, ?, ?)").arg(central_),
        {version, releas, revision});
}

void ServicioCentral::QuitaVersion() {
    Admin(QStringLiteral("DELETE FROM %1.nVersion").arg(central_));
}

void ServicioCentral::AgregaHistorial(int orden, const QString& menu, int ordenSub, const QString& subMenu,
                                      int tipo) {
    // The new id is computed inside the insert: an empty table gives 0 + 1 = 1, a highest id of 7
    // gives 8. MAX without GROUP BY yields one row even on an empty table, so one entry is added
    // there as well.
    Admin(QStringLiteral(
              "INSERT INTO %1.nVersionHistorial (IdHistorial, OrdenMenu, Menu, OrdenSubMenu, SubMenu, "
              "TipoActualizacion) SELECT COALESCE(MAX(IdHistorial), 0) + 1, ?, ?, ?, ?, ? FROM "
              "%1.nVersionHistorial")
              .arg(central_),
          {orden, menu, ordenSub, subMenu, tipo});
}

// An invalid QVariant stores NULL. A name without a row changes nothing and does not fail the
// test.
void ServicioCentral::EstableceMensaje(const QString& u, const QVariant& mensaje) {
    Admin(QStringLiteral("UPDATE %1.nUsuarios SET mensaje = ? WHERE NombreUsuario = ?").arg(central_),
          {mensaje, u});
}

QVector<FilaAcceso> ServicioCentral::Accesos() const {
    QVector<FilaAcceso> r;
    QSqlQuery q(Conexion());
    if (!q.exec(
            QStringLiteral("SELECT Id, IdUsuario, NombreUsuario, TipoAcceso, Ip, NombrePc, Observaciones, "
                           "BaseDeDatos FROM %1.nUsuariosAccesos ORDER BY Id")
                .arg(ingresos_)))
        QTest::qFail(qPrintable(q.lastError().text()), __FILE__, __LINE__);
    // The indexes follow the column order of the SELECT above, so both must change together. After
    // a failed query the loop does not run and the list is empty.
    while (q.next()) {
        FilaAcceso f;
        f.id = q.value(0).toInt();
        f.idUsuario = q.value(1).toInt();
        f.nombreUsuario = q.value(2).toString();
        f.tipoAcceso = q.value(3).toString();
        f.ip = q.value(4).toString();
        f.nombrePc = q.value(5).toString();
        f.observaciones = q.value(6).toString();
        f.baseDeDatos = q.value(7).toString();
        r << f;
    }
    return r;
}

QString ServicioCentral::TextoAccesos() const {
    QStringList t;
    for (const FilaAcceso& f : Accesos())
        t << f.nombreUsuario << f.tipoAcceso << f.ip << f.nombrePc << f.observaciones << f.baseDeDatos;
    // The separator keeps a search from matching across two fields: "an" followed by "a" becomes
    // "an|a", not "ana".
    return t.join(QLatin1Char('|'));
}

QVector<FilaCopia> ServicioCentral::Copias() const {
    QVector<FilaCopia> r;
    QSqlQuery q(Conexion());
    if (!q.exec(QStringLiteral("SELECT Id, IdUsuario, IdBackupTabla, BaseDeDatos, FechaHora FROM "
                               "%1.nBackupRegistros ORDER BY Id")
                    .arg(ingresos_)))
        QTest::qFail(qPrintable(q.lastError().text()), __FILE__, __LINE__);
    // The braces fill FilaCopia in the order its fields are declared, which the SELECT repeats.
    while (q.next())
        r.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toString(),
                  q.value(4).toDateTime()});
    return r;
}

void ServicioCentral::OfreceConjuntos(const QVector<Ofrecido>& conjuntos) {
    Admin(QStringLiteral("DELETE FROM %1.nBackupTablas").arg(ingresos_));
    // Orden starts at 1 and follows the position in 'conjuntos', not the Id.
    int orden = 0;
    for (const Ofrecido& c : conjuntos)
        Admin(
            QStringLiteral("INSERT INTO %1.nBackupTablas (Id, Tabla, NombreTabla, Orden) VALUES (?, ?, ?, ?)")
                .arg(ingresos_),
            {c.id, c.tabla, c.nombreTabla, ++orden});
}

void ServicioCentral::RestableceConjuntos() {
    Admin(QStringLiteral("DELETE FROM %1.nBackupTablas").arg(ingresos_));
    // USE changes the default database of the shared connection, which is then handed to
    // AplicaFilasFijas(). It stays changed afterwards; the other statements built in this class
    // put the database name before the table.
    AdminDirecto(QStringLiteral("USE %1").arg(ingresos_));
    QStringList archivo;
    for (const QString& a : Esquema::ArchivosCentrales())
        if (a.endsWith(QStringLiteral("/nIngresos.sql"))) archivo << a;
    Esquema::AplicaFilasFijas(Conexion(), archivo);
}

void ServicioCentral::AdminDirecto(const QString& sql) const {
    QSqlQuery q(Conexion());
    if (!q.exec(sql))
        QTest::qFail(qPrintable(sql + QStringLiteral(": ") + q.lastError().text()), __FILE__, __LINE__);
}

namespace Prueba {

// Also gives -1 when the program cannot be copied into the folder. Only standard error is
// collected, appended to what 'salida' already holds; a null 'salida' skips it.
int CorreCentral(const QString& programa, const QStringList& argumentos, const QString& clave,
                 QString* salida) {
    const QString copia = QDir(CarpetaPrograma()).filePath(QStringLiteral("tavelo-central"));
    // An existing copy is reused, not replaced, even when 'programa' has changed since.
    if (!QFile::exists(copia) && !QFile::copy(programa, copia)) return -1;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Keeps a value set in the tester's own environment from reaching the program.
    env.remove(QStringLiteral("TAVELO_CLAVE_ADMIN"));
    env.insert(QStringLiteral("TAVELO_CLAVE_CUENTA"), clave);
    p.setProcessEnvironment(env);
    // A prompt that reads standard input meets end of file instead of waiting for someone to type.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(copia, argumentos);
    p.waitForFinished(60000);
    if (salida) *salida += QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The state left by an earlier login is cleared before the dialog is built. The caller holds the
// dialog until CierraIngresoRemoto() deletes it and undoes the edition set here.
frmLogin* AbreIngresoRemoto() {
    ModZelt::LiberaConexion();
    ReiniciaRemoto();
    ModZelt::ReiniciaSalida();
    frmLogin::ReiniciaIntentos();
    frmLogin::EstableceEdicion(3);
    auto* login = new frmLogin();
    login->show();
    return login;
}

void IngresaRemoto(frmLogin* login, const QString& usuario, const QString& clave) {
    // Emptying both boxes lets a case try again in the same dialog without leftovers from the
    // previous attempt.
    login->txtusuario->clear();
    login->txtclave->clear();
    Teclea(login->txtusuario, usuario);
    Teclea(login->txtclave, clave);
    Pulsa(login, QStringLiteral("cmdAceptar"));
}

void CierraIngresoRemoto(frmLogin* login) {
    delete login;
    Ventanas::DescargaTodas();
    // Runs the event loop for 30 ms, so that what closing the windows queued is handled before the
    // connection is freed and the edition changes.
    QTest::qWait(30);
    ModZelt::LiberaConexion();
    frmLogin::EstableceEdicion(0);
}

} // namespace Prueba
