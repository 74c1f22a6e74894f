// The remote storage mode against a central service on the private MariaDB server: the
// remote login, the access log, the version notice, the message and history windows.
#include "tests/common/central.h"
#include "tests/core/shell/contestador.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/platform/programa.h"
#include "core/shell/frmacercaversiones.h"
#include "core/shell/frmmensaje.h"
#include "core/shell/remoto.h"
#include "tests/common/prueba.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace ModZelt;

namespace {
// Avisos compares whole strings, so this text must match the program's notice character for
// character. Changing the wording on one side alone makes the count drop to 0.
const QString kAviso =
    QStringLiteral("Existe una nueva versión. Puede descargarla desde el sitio del Sistema.");

// A CA certificate (public, of no real authority) written into the program folder.
const char* CertificadoCA = "-----BEGIN CERTIFICATE-----\n"
                            "MIIDLzCCAhegAwIBAgIUaZW6iDp4RSI4PND7u1RmmUZdSn4wDQYJKoZIhvcNAQEL\n"
                            "BQAwJjEkMCIGA1UEAwwbQXV0b3JpZGFkIGRlIHBydWViYXMgVGF2ZWxvMCAXDTI2\n"
                            "MTIyNjIxMTU1OVoYDzIxMjYxMjAyMjExNTU5WjAmMSQwIgYDVQQDDBtBdXRvcmlk\n"
                            "YWQgZGUgcHJ1ZWJhcyBUYXZlbG8wggEiMA0GCSqGSIb3DQEBAQUAA4IBDwAwggEK\n"
                            "AoIBAQDf4i2zlDyJDbewstLGwT0udCA7TvEZW0KkjhO+xMDJaG/pGpocMNICg+Vg\n"
                            "jrwzg06DLseOxnHdZjMsiDNL8kblTXf9+EjWw+/3gekRNnIva1KD5FsnZEumxq1K\n"
                            "nWB1CvsXQzwl5T4sGXKmftzUSITMaVqFH7YWfK6RQZuT7gHV9UN/1zAf0TLwv6vK\n"
                            "MEsx49/vS0BXA6bv03FtDxCwxPMgHNqR17gMpEi2dirqSyMyvS7z+HH5D7v5HQKb\n"
                            "KlQsV0o8b8EiZA72zQEo3k23riYHIo52TWHcOHIib0ZJ4/Md/1oE3812BkG8IQLM\n"
                            "rsyhqcA3UVVbvp73Eyl6YMz8Tpk1AgMBAAGjUzBRMB0GA1UdDgQWBBTHkEN9JoMy\n"
                            "A6eL8R2HcpFAwlRm7DAfBgNVHSMEGDAWgBTHkEN9JoMyA6eL8R2HcpFAwlRm7DAP\n"
                            "BgNVHRMBAf8EBTADAQH/MA0GCSqGSIb3DQEBCwUAA4IBAQB4elmwiDG/nZpj6JcA\n"
                            "V+sldSV+0/VZfRy6JwaECW2x86TkN/cxuSzk8Di7rwlMg7Vf0BpXikEkK+H0scig\n"
                            "mt0MfRzySWNFFYBnxoMcC7mVjKrx8Lr+iiav82E8f9STLY+uP23XL/0Nr1DEyjOY\n"
                            "zdOiTShPu8DRgKVsYTEx7osTqql3ZscCwo90N2F+axL2yyo71gOeknSOosVFP+Nz\n"
                            "yV5YglgGHo6BZOahxcLcwZXbaIojJWfpELy4CRQ/luM+yxPQOxkWeGrkhwjEAQtS\n"
                            "BJvIRZZw0iiFQcqsUTh8U8Mdud9iCsixnEwXXLmbRAQRZ+67r5E+EjulRud/6QzL\n"
                            "7Hms\n"
                            "-----END CERTIFICATE-----\n";

// Writes the same certificate under whatever name is asked for and returns the full path. Opening
// with WriteOnly truncates an earlier file of that name, and the QFile closes itself on return, so
// the content is on disk before the caller uses the path.
QString EscribeCA(const QString& nombre) {
    const QString ruta = RutaPrograma(nombre);
    QFile f(ruta);
    // qFatal ends the whole test program: without the file, the certificate tests would report
    // errors that have nothing to do with what they check.
    if (!f.open(QIODevice::WriteOnly)) qFatal("no se escribe %s", qPrintable(ruta));
    f.write(CertificadoCA);
    return ruta;
}

// Counts exact matches of the notice and ignores other messages. Tests that must exclude other
// messages also check the size of g.vistos.
int Avisos(const Prueba::GrabadorMensajes& g) {
    return g.Textos().count(kAviso);
}

} // namespace

// Qt Test runs the private slots in the order declared here. initTestCase and cleanupTestCase run
// once, init and cleanup surround each test and each data row, and a slot ending in _data fills
// the table for the slot of the same name. The central service is shared by the whole run, so
// tests depend on init to bring it back to a known state.
class TestRemoto : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void numeroVersion_data();
    void numeroVersion();
    void avisoVersion_data();
    void avisoVersion();
    void nombreDesconocido();
    void ingresoCorrecto();
    void claveDelClienteIncorrecta();
    void sinFilaEnUsuariosDelCliente();
    void servicioCentralInaccesible();
    void errorTrasAbrirLaBaseDelCliente();
    void registroFallido();
    void salidaUnaVez();
    void mensaje();
    void historial();
    void historialIlegible();
    void primeraActivacion_data();
    void primeraActivacion();
    void opcionesConCertificado_data();
    void opcionesConCertificado();
    void servidorSinTlsRechazado_data();
    void servidorSinTlsRechazado();

  private:
    // Created once in initTestCase and kept until cleanupTestCase. The tests change its rows, and
    // init calls Reinicia to undo that.
    std::unique_ptr<ServicioCentral> central_;
    // Replaced for each test and data row. As the later member, it would also be destroyed before
    // central_.
    std::unique_ptr<Prueba::Entorno> entorno_;
};

void TestRemoto::initTestCase() {
    // The version the notice is measured against throughout: a published 2.4.1 is newer than this
    // 2.4.0, while 2.4.0 and 2.3.9 are not.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
    // A temporary environment that exists while the central service is built and ends with this
    // function. Each test then gets its own from init.
    Prueba::Entorno inicial;
    central_ = std::make_unique<ServicioCentral>();
}

void TestRemoto::cleanupTestCase() {
    // The shared connection may still point at a database of the service, so it is let go before
    // the service object is destroyed.
    LiberaConexion();
    central_.reset();
}

// The order matters: the environment comes first, then the program's global state, then the
// settings and the service's rows. Several tests change settings and leave them changed, counting
// on this setup to run again before the next one.
void TestRemoto::init() {
    entorno_ = std::make_unique<Prueba::Entorno>();
    // The remote mode starts with the shared connection closed.
    LiberaConexion();
    // Selects the remote mode. salidaUnaVez sets 0 to get the local mode, so the value has to be
    // put back here each time.
    CodigoEdicion = 3;
    ReiniciaRemoto();
    central_->EscribeConfiguracion();
    // Tests count the access rows from zero and expect the first id to be 1, so rows left by an
    // earlier test would break them.
    central_->Reinicia();
}

// The connection is released while its environment still exists, then the environment goes. This
// also runs after a failed test, so an open connection does not pass to the next one.
void TestRemoto::cleanup() {
    LiberaConexion();
    entorno_.reset();
}

void TestRemoto::numeroVersion_data() {
    QTest::addColumn<QString>("programa");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("releas");
    QTest::addColumn<int>("revision");
    QTest::addColumn<bool>("nueva");
    QTest::newRow("revisión mayor") << "2.4.0" << 2 << 4 << 1 << true;
    QTest::newRow("igual") << "2.4.0" << 2 << 4 << 0 << false;
    QTest::newRow("anterior") << "2.4.0" << 2 << 3 << 9 << false;
    QTest::newRow("versión mayor") << "2.4.0" << 3 << 0 << 0 << true;
    // As text, "2.4.9" sorts after "2.4.10" and would look new. Compared as numbers, 9 is below
    // 10, so there is no notice.
    QTest::newRow("dos cifras") << "2.4.10" << 2 << 4 << 9 << false;
    // The release must outweigh a two-digit revision. If each part had only one decimal digit of
    // room, 2.4.10 and 2.5.0 would both give 250 and the newer one would be missed.
    QTest::newRow("release mayor") << "2.4.10" << 2 << 5 << 0 << true;
}

void TestRemoto::numeroVersion() {
    QFETCH(QString, programa);
    QFETCH(int, version);
    QFETCH(int, releas);
    QFETCH(int, revision);
    QFETCH(bool, nueva);
    QCOMPARE(HayVersionNueva(programa, version, releas, revision), nueva);
    // Pins the scale: 2 * 10000 + 4 * 100 + 0 = 20400, which leaves two digits for the release and
    // two for the revision.
    QCOMPARE(NumeroVersion(2, 4, 0), 20400);
}

void TestRemoto::avisoVersion_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("releas");
    QTest::addColumn<int>("revision");
    QTest::addColumn<bool>("aviso");
    QTest::newRow("2.4.1") << 2 << 4 << 1 << true;
    QTest::newRow("2.4.0") << 2 << 4 << 0 << false;
    QTest::newRow("2.3.9") << 2 << 3 << 9 << false;
    // The -1 is a mark for the test, not a version: it makes avisoVersion remove the version row,
    // and a missing row must not give a notice or stop the login.
    QTest::newRow("sin fila") << -1 << 0 << 0 << false;
}

// The notice comes at every attempt that reaches the central service, and the login goes on.
void TestRemoto::avisoVersion() {
    QFETCH(int, version);
    QFETCH(int, releas);
    QFETCH(int, revision);
    QFETCH(bool, aviso);
    if (version < 0)
        central_->QuitaVersion();
    else
        central_->EstableceVersion(version, releas, revision);
    Prueba::GrabadorMensajes g;
    // An unknown name makes ChequeaMySQL return false instead of throwing. Two equal attempts show
    // that the notice is not limited to the first one.
    QVERIFY(!ChequeaMySQL(QStringLiteral("nadie"), QStringLiteral("x")));
    QVERIFY(!ChequeaMySQL(QStringLiteral("nadie"), QStringLiteral("x")));
    QCOMPARE(Avisos(g), aviso ? 2 : 0);
    if (aviso) {
        QCOMPARE(g.vistos.first().estilo, Msg::vbCritical);
        QCOMPARE(g.vistos.first().titulo, QStringLiteral("Tavelo"));
    }
    // Cleared so that the count after the successful login covers that attempt alone: 1 for a
    // newer version, 0 otherwise.
    g.Limpia();
    QVERIFY(ChequeaMySQL(central_->usuario, central_->clave));
    QCOMPARE(Avisos(g), aviso ? 1 : 0);
}

// Three attempts with a name the service does not know: three notices, three entry rows.
void TestRemoto::nombreDesconocido() {
    central_->EstableceVersion(2, 4, 1);
    Prueba::GrabadorMensajes g;
    // The accent and the apostrophe check that the name passes through the lookup and the log
    // insert unchanged. An apostrophe pasted into SQL text would end the string early.
    const QString nombre = QStringLiteral("Pérez O'Brien");
    // A text found nowhere else in the test, so searching the access log for it at the end gives a
    // clear answer.
    const QString clave = QStringLiteral("NoSeGuarda-77");
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!ChequeaMySQL(nombre, clave));
        QVERIFY(!IngresoValido);
        QVERIFY(!Conexion().isOpen());
        QCOMPARE(ConectadoA, QStringLiteral("Tavelo - Web"));
        QCOMPARE(TipoBase, QStringLiteral("TaveloWeb"));
        // ChequeaMySQL writes no access row by itself. The row comes from this call, which uses
        // the state the failed attempt left behind.
        RegistraAcceso(QStringLiteral("Entrada"));
    }
    QCOMPARE(Avisos(g), 3);
    // Together with the count above, this shows that the three notices were the only messages: the
    // rejection itself shows none.
    QCOMPARE(g.vistos.size(), 3);
    const auto filas = central_->Accesos();
    QCOMPARE(filas.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(filas[i].id, i + 1);
        // User 0 stands for a login that did not succeed. The typed name is still kept, both in
        // its own column and after the fixed text in the remarks.
        QCOMPARE(filas[i].idUsuario, 0);
        QCOMPARE(filas[i].nombreUsuario, nombre);
        QCOMPARE(filas[i].tipoAcceso, QStringLiteral("Entrada"));
        QCOMPARE(filas[i].observaciones, QStringLiteral("INTENTO INGRESAR Us. ") + nombre);
        QCOMPARE(filas[i].ip, IpLocal);
        QCOMPARE(filas[i].nombrePc, NombrePc.trimmed());
        // Without this check, the comparison above would also pass if both names were empty.
        QVERIFY(!filas[i].nombrePc.isEmpty());
        // The name is unknown to the service, so there is no customer database to record. In
        // sinFilaEnUsuariosDelCliente the login also fails, but the database is known and is
        // written.
        QCOMPARE(filas[i].baseDeDatos, QString());
    }
    QVERIFY(!central_->TextoAccesos().contains(clave));
    QVERIFY(!MostrarNovedades);
}

void TestRemoto::ingresoCorrecto() {
    // The spaces at both ends must still be there when MensajeServidor is compared below: the
    // login stores the message as received.
    central_->EstableceMensaje(central_->usuario, QStringLiteral("  Hay turnos nuevos  "));
    Prueba::GrabadorMensajes g;
    QVERIFY(ChequeaMySQL(central_->usuario, central_->clave));
    QVERIFY(g.vistos.isEmpty());
    QVERIFY(IngresoValido);
    // The cast matches the type of IdUsuarioActual, because QCOMPARE needs both sides to have the
    // same type.
    QCOMPARE(IdUsuarioActual, std::int16_t(1));
    QCOMPARE(NombreUsuarioActual, central_->usuario);
    QCOMPARE(CategoriaUsuario, QStringLiteral("Profesionales"));
    QCOMPARE(TituloMensajes, QStringLiteral("Ordavia"));
    QVERIFY(RsPermisos && RsPermisos->Abierto());
    QVERIFY(RsPermisos->RecordCount() > 0);
    QCOMPARE(TipoBase, QStringLiteral("TaveloWeb"));
    QCOMPARE(ConectadoA, QStringLiteral("Tavelo - Web"));
    QCOMPARE(BaseDeDatosWeb, central_->BaseCliente());
    QCOMPARE(MensajeServidor, QStringLiteral("  Hay turnos nuevos  "));
    QVERIFY(MostrarNovedades);

    // The shared connection is on the customer's database, as the typed user, without
    // keeping the password.
    QSqlDatabase db = Conexion();
    QVERIFY(db.isOpen());
    QCOMPARE(db.driverName(), QStringLiteral("QMYSQL"));
    QCOMPARE(db.databaseName(), central_->BaseCliente());
    QCOMPARE(db.userName(), central_->usuario);
    QVERIFY(db.password().isEmpty());
    // Asks the server which database is in use. The checks above only read what the connection
    // object was told.
    QCOMPARE(ValorUnico(QStringLiteral("SELECT DATABASE()")).toString(), central_->BaseCliente());
    // CURRENT_USER() returns the account as user@host. Including the '@' in the prefix keeps a
    // longer name that merely begins with this one from passing.
    QVERIFY(
        ValorUnico(QStringLiteral("SELECT CURRENT_USER()")).toString().startsWith(central_->usuario + '@'));

    // The central service is reached only through connections of its own, held while used.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("TaveloCentralLogin")));
    RegistraAcceso(QStringLiteral("Entrada"));
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("TaveloCentralIngresos")));
    const auto filas = central_->Accesos();
    QCOMPARE(filas.size(), 1);
    QCOMPARE(filas[0].idUsuario, 1);
    QCOMPARE(filas[0].nombreUsuario, central_->usuario);
    QCOMPARE(filas[0].tipoAcceso, QStringLiteral("Entrada"));
    // Empty remarks mark a valid entry; a failed one carries the INTENTO INGRESAR text.
    QCOMPARE(filas[0].observaciones, QString());
    QCOMPARE(filas[0].baseDeDatos, central_->BaseCliente());
    QVERIFY(!central_->TextoAccesos().contains(central_->clave));
}

// The customer's database refuses the password: the driver's text rises, no row, and
// the next attempt runs the whole sequence again.
void TestRemoto::claveDelClienteIncorrecta() {
    central_->EstableceVersion(2, 4, 1);
    Prueba::GrabadorMensajes g;
    // A wrong password with a recognisable beginning, so the check on the error text can tell
    // whether the typed password was copied into it.
    const QString mala = QStringLiteral("MalaClave-") + central_->clave;
    try {
        ChequeaMySQL(central_->usuario, mala);
        QFAIL("the customer's database accepted a wrong password");
    } catch (const ErrorTavelo& e) {
        QVERIFY2(e.Descripcion().contains(QStringLiteral("Access denied")), qPrintable(e.Descripcion()));
        QVERIFY(!e.Descripcion().contains(mala));
    }
    QVERIFY(!IngresoValido);
    QVERIFY(!Conexion().isOpen());
    // The exception left ChequeaMySQL before any call to RegistraAcceso, and the login check adds
    // no row of its own.
    QVERIFY(central_->Accesos().isEmpty());

    QVERIFY(ChequeaMySQL(central_->usuario, central_->clave));
    // One notice for the refused attempt and one for the good one, so the central service was
    // consulted both times.
    QCOMPARE(Avisos(g), 2);
}

// The name and password open the customer's database, but its nUsuarios has no row for
// the name: the attempt fails, the connection is closed, and another user can log in.
void TestRemoto::sinFilaEnUsuariosDelCliente() {
    central_->EstableceVersion(2, 4, 1);
    Prueba::GrabadorMensajes g;
    // The server accepts this account, so nothing is thrown. The missing user row shows up as
    // false, as with an unknown name.
    QVERIFY(!ChequeaMySQL(central_->sinFila, central_->claveSinFila));
    QVERIFY(!IngresoValido);
    QCOMPARE(IdUsuarioActual, std::int16_t(0));
    QVERIFY(!Conexion().isOpen());
    RegistraAcceso(QStringLiteral("Entrada"));
    auto filas = central_->Accesos();
    QCOMPARE(filas.size(), 1);
    QCOMPARE(filas[0].idUsuario, 0);
    QCOMPARE(filas[0].observaciones, QStringLiteral("INTENTO INGRESAR Us. ") + central_->sinFila);
    // The attempt got as far as the customer's database, so its name is recorded even though the
    // user is 0.
    QCOMPARE(filas[0].baseDeDatos, central_->BaseCliente());

    // Without re-opening, the user row would be looked up on the previous account's
    // connection; with a wrong password the whole sequence must refuse it.
    QVERIFY_THROWS_EXCEPTION(ErrorTavelo, ChequeaMySQL(central_->usuario, QStringLiteral("mala")));
    QVERIFY(!IngresoValido);
    QVERIFY(ChequeaMySQL(central_->usuario, central_->clave));
    QCOMPARE(Conexion().userName(), central_->usuario);
    // Three attempts, three notices: the missing row, the wrong password and the good login each
    // went through the central service.
    QCOMPARE(Avisos(g), 3);
    RegistraAcceso(QStringLiteral("Entrada"));
    filas = central_->Accesos();
    // Only two rows for three attempts, because RegistraAcceso was not called after the one that
    // threw.
    QCOMPARE(filas.size(), 2);
    QCOMPARE(filas[1].id, 2);
    QCOMPARE(filas[1].idUsuario, 1);
    QCOMPARE(filas[1].observaciones, QString());
    QVERIFY(!central_->TextoAccesos().contains(central_->claveSinFila));
}

void TestRemoto::servicioCentralInaccesible() {
    {
        // The inner block ends this settings handle before ChequeaMySQL reads the settings. The
        // other tests that change a setting do the same.
        auto s = Configuracion();
        s->setValue(QLatin1String(ClaveClaveCentral), QStringLiteral("no-es-la-clave"));
    }
    Prueba::GrabadorMensajes g;
    try {
        ChequeaMySQL(central_->usuario, central_->clave);
        QFAIL("the central service accepted a wrong account password");
    } catch (const ErrorTavelo& e) {
        QVERIFY2(e.Descripcion().contains(QStringLiteral("Access denied")), qPrintable(e.Descripcion()));
        QVERIFY(!e.Descripcion().contains(QStringLiteral("no-es-la-clave")));
    }
    // Not even the version notice appears, since the version is read from the service that refused
    // the connection.
    QVERIFY(g.vistos.isEmpty());
    QVERIFY(!Conexion().isOpen());
    QVERIFY(central_->Accesos().isEmpty());
}

// The customer's database accepted the name and password, but the success steps fail
// (a user row without Categoria): the error rises, and the connection is not left open
// for a next attempt to get in under another name without its password.
void TestRemoto::errorTrasAbrirLaBaseDelCliente() {
    const QString base = central_->BaseCliente();
    // The name includes the database name, and the test gives it a row in nUsuarios but no entry
    // in the central service.
    const QString intruso = QStringLiteral("intruso_") + base;
    // Removes a value that the login needs after the customer's database is open, so the failure
    // comes later than the password check.
    central_->Admin(QStringLiteral("UPDATE %1.nUsuarios SET Categoria = NULL WHERE IdUsuario = 1").arg(base));
    central_->Admin(
        QStringLiteral("INSERT INTO %1.nUsuarios (IdUsuario, NombreUsuario, Categoria) VALUES (77, ?, ?)")
            .arg(base),
        {intruso, QStringLiteral("Profesionales")});
    // The rows go back as they were, whatever the outcome.
    const auto restaura = qScopeGuard([&] {
        central_->Admin(QStringLiteral("DELETE FROM %1.nUsuarios WHERE IdUsuario = 77").arg(base));
        central_->Admin(
            QStringLiteral("UPDATE %1.nUsuarios SET Categoria = 'Profesionales' WHERE IdUsuario = 1")
                .arg(base));
    });
    Prueba::GrabadorMensajes g;
    QVERIFY_THROWS_EXCEPTION(ErrorTavelo, ChequeaMySQL(central_->usuario, central_->clave));
    QVERIFY(!IngresoValido);
    QVERIFY(!Conexion().isOpen());
    // Row 77 would satisfy a lookup on a connection left open by the attempt before. The result
    // has to be false because the sequence starts again at the central service, which does not
    // know this name.
    QVERIFY(!ChequeaMySQL(intruso, QStringLiteral("cualquiera")));
    QVERIFY(!IngresoValido);
    QCOMPARE(IdUsuarioActual, std::int16_t(0));
}

// A log that cannot be written shows the error and lets the login go on.
void TestRemoto::registroFallido() {
    QVERIFY(ChequeaMySQL(central_->usuario, central_->clave));
    // The error window takes its title from this variable, so the test fixes the value it compares
    // below.
    TituloMensajes = QStringLiteral("Ordavia");
    {
        auto s = Configuracion();
        // Sends the access log to the central database, where writing nUsuariosAccesos fails. The
        // login above is already complete and is not affected.
        s->setValue(QLatin1String(ClaveBaseIngresos), central_->BaseCentral());
    }
    Prueba::GrabadorMensajes g;
    RegistraAcceso(QStringLiteral("Entrada"));
    QCOMPARE(g.vistos.size(), 1);
    QCOMPARE(g.Ultimo().estilo, Msg::vbCritical);
    QCOMPARE(g.Ultimo().titulo, QStringLiteral("Ordavia"));
    QVERIFY(g.Ultimo().texto.contains(QStringLiteral("nUsuariosAccesos")));
    // The failure belongs to the log's own connection: the customer's stays open, and the log's
    // must be removed on the error path too.
    QVERIFY(Conexion().isOpen());
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("TaveloCentralIngresos")));
}

// The exit row carries the entry row's name and is written once, however often the
// main window's unload asks for it.
void TestRemoto::salidaUnaVez() {
    QVERIFY(ChequeaMySQL(central_->usuario, central_->clave));
    RegistraAcceso(QStringLiteral("Entrada"));
    // Changed between entry and exit, to show that the exit row uses the name kept from the entry
    // and not the current value of this variable.
    NombreUsuarioActual = QStringLiteral("otro nombre");
    RegistraSalidaWeb();
    RegistraSalidaWeb();
    const auto filas = central_->Accesos();
    QCOMPARE(filas.size(), 2);
    QCOMPARE(filas[1].id, 2);
    QCOMPARE(filas[1].tipoAcceso, QStringLiteral("Salida"));
    QCOMPARE(filas[1].nombreUsuario, central_->usuario);
    QCOMPARE(filas[1].idUsuario, 1);
    QCOMPARE(filas[1].observaciones, QString());
    QCOMPARE(filas[1].baseDeDatos, central_->BaseCliente());

    // Not in the local mode.
    ReiniciaRemoto();
    // With the edition code at 0 the call must write nothing, so the count stays at the two rows
    // from the remote part.
    CodigoEdicion = 0;
    RegistraSalidaWeb();
    QCOMPARE(central_->Accesos().size(), 2);
}

void TestRemoto::mensaje() {
    // The line break and the tags show that the message is set as plain text. Read as HTML, the
    // <b> marks would vanish and the comparison with toPlainText would fail.
    MensajeServidor = QStringLiteral("Línea uno\nSegunda línea <b>sin formato</b>");
    frmMensaje f;
    QCOMPARE(f.objectName(), QStringLiteral("frmMensaje"));
    QCOMPARE(f.windowTitle(), QStringLiteral(" Tavelo."));
    QCOMPARE(f.Label1->text(), QStringLiteral("Mensaje del Sistema"));
    QCOMPARE(f.Text1->toPlainText(), MensajeServidor);
    QCOMPARE(f.Text1->alignment(), Qt::AlignHCenter);
    QCOMPARE(f.cmdImprimir->text(), QStringLiteral("&Aceptar"));
    QCOMPARE(f.size(), QSize(459, 303));
    f.show();
    QVERIFY(f.isVisible());
    Prueba::Pulsa(&f, QStringLiteral("cmdImprimir"));
    QVERIFY(!f.isVisible());
    // The button has to end the dialog as accepted, not merely hide it.
    QCOMPARE(f.result(), int(QDialog::Accepted));
}

// Versions newest first, collapsed, with their changes in order and their pictures.
void TestRemoto::historial() {
    // The rows go in out of order on purpose. In the expected tree, version 7 comes before 3;
    // within a version the third argument rises, and within equal values the last one falls. For
    // version 7 that gives 1/5, 2/2, 2/1, 2/0: "Otro tipo", "Reparado el fax", "Agregado el
    // correo", "Quitado el fax".
    central_->AgregaHistorial(3, QStringLiteral("Versión 2.3.0"), 1, QStringLiteral("Turnos"), 1);
    central_->AgregaHistorial(3, QStringLiteral("Versión 2.3.0"), 2, QStringLiteral("Arreglo de recetas"), 2);
    central_->AgregaHistorial(7, QStringLiteral("Versión 2.4.0"), 2, QStringLiteral("Quitado el fax"), 0);
    central_->AgregaHistorial(7, QStringLiteral("Versión 2.4.0"), 1, QStringLiteral("Otro tipo"), 5);
    central_->AgregaHistorial(7, QStringLiteral("Versión 2.4.0"), 2, QStringLiteral("Reparado el fax"), 2);
    central_->AgregaHistorial(7, QStringLiteral("Versión 2.4.0"), 2, QStringLiteral("Agregado el correo"), 1);

    frmAcercaVersiones f;
    QCOMPARE(f.windowTitle(), QStringLiteral(" Actualizaciones."));
    Prueba::GrabadorMensajes g;
    QVERIFY(f.Form_Load());
    QVERIFY(g.vistos.isEmpty());
    // The window keeps its connection after loading; it is released by done at the end of the
    // test.
    QVERIFY(QSqlDatabase::contains(QStringLiteral("TaveloCentralVersiones")));

    QTreeWidget* t = f.tvTreeView;
    QCOMPARE(t->objectName(), QStringLiteral("tvTreeView"));
    QCOMPARE(t->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = t->topLevelItem(0);
    QCOMPARE(raiz->text(0), QStringLiteral("Historial de versiones."));
    QVERIFY(raiz->isExpanded());
    QCOMPARE(raiz->childCount(), 2);

    struct Esperado {
        QString texto, imagen;
    };
    // The picture follows the last argument of each row: 1 gives Agregar, 2 Reparar and 0 Salir.
    // The value 5 has no picture, so its key is empty and its icon must be null.
    const QList<QList<Esperado>> cambios = {{{"Otro tipo", ""},
                                             {"Reparado el fax", "Reparar"},
                                             {"Agregado el correo", "Agregar"},
                                             {"Quitado el fax", "Salir"}},
                                            {{"Turnos", "Agregar"}, {"Arreglo de recetas", "Reparar"}}};
    const QStringList versiones = {QStringLiteral("Versión 2.4.0"), QStringLiteral("Versión 2.3.0")};
    for (int v = 0; v < 2; ++v) {
        QTreeWidgetItem* nodo = raiz->child(v);
        QCOMPARE(nodo->text(0), versiones[v]);
        QCOMPARE(frmAcercaVersiones::ClaveImagen(nodo), QStringLiteral("Fecha1"));
        QVERIFY(!nodo->isExpanded());
        // Checked before the inner loop, so child(c) cannot return null there.
        QCOMPARE(nodo->childCount(), cambios[v].size());
        for (int c = 0; c < cambios[v].size(); ++c) {
            QTreeWidgetItem* hoja = nodo->child(c);
            QCOMPARE(hoja->text(0), cambios[v][c].texto);
            QCOMPARE(frmAcercaVersiones::ClaveImagen(hoja), cambios[v][c].imagen);
            QCOMPARE(hoja->icon(0).isNull(), cambios[v][c].imagen.isEmpty());
            QVERIFY(!(hoja->flags() & Qt::ItemIsEditable));
        }
    }
    QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);

    f.show();
    f.resize(400, 500);
    // The tree starts at 8,8 and is 13 smaller than the window each way: 387 by 487 here, which
    // leaves 5 at the right and bottom. QTRY_COMPARE repeats the check because the resize may
    // arrive later, through the event loop.
    QTRY_COMPARE(t->geometry(), QRect(8, 8, 400 - 13, 500 - 13));
    // A size that leaves no room for the tree is not applied.
    f.resize(10, 10);
    QTest::qWait(20);
    QCOMPARE(t->geometry().size(), QSize(400 - 13, 500 - 13));

    f.done(QDialog::Rejected);
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("TaveloCentralVersiones")));
}

void TestRemoto::historialIlegible() {
    {
        auto s = Configuracion();
        // Points the central database at the one holding the access log, so reading
        // nVersionHistorial fails there.
        s->setValue(QLatin1String(ClaveBaseCentral), central_->BaseIngresos());
    }
    TituloMensajes = QStringLiteral("Ordavia");
    Prueba::GrabadorMensajes g;
    Contestador c;
    MuestraActualizaciones(nullptr);
    // A failed load gives one error message and no window, and the connection must be gone as
    // well.
    QVERIFY(c.vistas.isEmpty());
    QCOMPARE(g.vistos.size(), 1);
    QCOMPARE(g.Ultimo().estilo, Msg::vbCritical);
    QCOMPARE(g.Ultimo().titulo, QStringLiteral("Ordavia"));
    QVERIFY(g.Ultimo().texto.contains(QStringLiteral("nVersionHistorial")));
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("TaveloCentralVersiones")));
}

void TestRemoto::primeraActivacion_data() {
    // A QVariant column, because a QString column could not carry the database null of the last
    // row.
    QTest::addColumn<QVariant>("mensaje");
    QTest::addColumn<QStringList>("ventanas");
    QTest::newRow("con mensaje") << QVariant(QStringLiteral("Mañana no hay servicio"))
                                 << QStringList{"frmMensaje", "frmAcercaVersiones"};
    QTest::newRow("en blanco") << QVariant(QStringLiteral("   ")) << QStringList{"frmAcercaVersiones"};
    // A variant of string type with no value is bound as SQL NULL, which is a different case from
    // the blanks in the row above.
    QTest::newRow("nulo") << QVariant(QMetaType(QMetaType::QString)) << QStringList{"frmAcercaVersiones"};
}

// After the login, the first activation shows the message (unless blank) and then the
// history; later activations show nothing.
void TestRemoto::primeraActivacion() {
    QFETCH(QVariant, mensaje);
    QFETCH(QStringList, ventanas);
    central_->EstableceMensaje(central_->usuario, mensaje);
    central_->AgregaHistorial(1, QStringLiteral("Versión 2.4.0"), 1, QStringLiteral("Inicio"), 1);
    QVERIFY(ChequeaMySQL(central_->usuario, central_->clave));
    QVERIFY(MostrarNovedades);

    QWidget principal;
    principal.show();
    // Created before the activation so that it can record each window in the order shown.
    Contestador c;
    PrimeraActivacionWeb(&principal);
    QCOMPARE(c.vistas, ventanas);
    if (ventanas.size() == 2) QCOMPARE(c.mensaje, mensaje.toString());
    // value(0) gives an empty text when the list is empty, so a missing history fails the
    // comparison instead of reading past the end.
    QCOMPARE(c.versiones.value(0), QStringLiteral("Versión 2.4.0"));
    QVERIFY(!MostrarNovedades);

    c.vistas.clear();
    PrimeraActivacionWeb(&principal);
    // Gives the event loop time to open a window that was merely scheduled. Checking at once could
    // miss it.
    QTest::qWait(50);
    QVERIFY(c.vistas.isEmpty());
}

// Creates the application object the windows need and runs the class. The slots defined below
// still take part, since the class above already declares them.
QTEST_MAIN(TestRemoto)
#include "tst_remoto.moc"

// The CA files the settings name and the driver options they give: TLS checked against
// the CA; the customer's server takes the central's CA unless it names its own.
void TestRemoto::opcionesConCertificado_data() {
    QTest::addColumn<QString>("central");
    QTest::addColumn<QString>("cliente");
    QTest::addColumn<QString>("opcionesCentral"); // "!" an error
    QTest::addColumn<QString>("opcionesCliente");
    const QString base = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10");
    // Qt Test calls this function before init, so the program folder of the coming test is not
    // known yet. The rows hold %1, and the test replaces it.
    const QString ca = QStringLiteral(";SSL_CA=%1/ca.pem");
    const QString propio = QStringLiteral(";SSL_CA=%1/propio.pem");
    QTest::newRow("sin certificado") << ""
                                     << "" << base << base;
    // A bare name is looked up in the program folder. The customer's column is empty, so both
    // servers get the same file.
    QTest::newRow("relativo a la carpeta") << "ca.pem"
                                           << "" << base + ca << base + ca;
    QTest::newRow("absoluto") << "%1/ca.pem"
                              << "" << base + ca << base + ca;
    // The fallback goes one way: a certificate named for the customer's server adds nothing to the
    // central connection.
    QTest::newRow("uno para el cliente") << ""
                                         << "propio.pem" << base << base + propio;
    QTest::newRow("uno para cada uno") << "ca.pem"
                                       << "propio.pem" << base + ca << base + propio;
    // This file is never written, so naming it must be an error and not a connection without
    // SSL_CA.
    QTest::newRow("inexistente") << "falta.pem"
                                 << ""
                                 << "!"
                                 << "!";
    // This file does exist, so the error comes from its name. Qt separates connection options with
    // semicolons, and the path would be cut after "a".
    QTest::newRow("con punto y coma") << "a;b.pem"
                                      << ""
                                      << "!"
                                      << "!";
}

void TestRemoto::opcionesConCertificado() {
    QFETCH(QString, central);
    QFETCH(QString, cliente);
    QFETCH(QString, opcionesCentral);
    QFETCH(QString, opcionesCliente);
    const QString carpeta = CarpetaPrograma();
    EscribeCA(QStringLiteral("ca.pem"));
    EscribeCA(QStringLiteral("propio.pem"));
    EscribeCA(QStringLiteral("a;b.pem"));
    {
        auto s = Configuracion();
        // The replacement works on a copy. Rows without %1 pass through unchanged, so relative
        // names reach the settings as relative.
        s->setValue(QLatin1String(ClaveCACentral), QString(central).replace(QStringLiteral("%1"), carpeta));
        s->setValue(QLatin1String(ClaveCACliente), cliente);
    }
    // The error of a CA that cannot be used names it.
    const auto opciones = [](const QString& ca) -> QString {
        try {
            return OpcionesConexionRemota(ca);
        } catch (const ErrorTavelo& e) {
            return e.Descripcion().contains(ca) ? QStringLiteral("!") : e.Descripcion();
        }
    };
    QCOMPARE(opciones(CACentral()), opcionesCentral.replace(QStringLiteral("%1"), carpeta));
    QCOMPARE(opciones(CACliente()), opcionesCliente.replace(QStringLiteral("%1"), carpeta));
}

// With a CA named, the test server (which has no TLS) is refused instead of spoken to in
// the clear: the central service's connection, or the customer's when only its own is named.
void TestRemoto::servidorSinTlsRechazado_data() {
    QTest::addColumn<QString>("clave");
    // The row holds the settings key itself, so one test body covers both servers by setting a
    // different key.
    QTest::newRow("servicio central") << QString::fromLatin1(ClaveCACentral);
    QTest::newRow("servidor del cliente") << QString::fromLatin1(ClaveCACliente);
}

void TestRemoto::servidorSinTlsRechazado() {
    QFETCH(QString, clave);
    const QString ca = EscribeCA(QStringLiteral("ca.pem"));
    {
        auto s = Configuracion();
        // Only one key is set. With the customer's key, the central connection works without TLS
        // and the refusal comes at the second server.
        s->setValue(clave, QStringLiteral("ca.pem"));
    }
    Prueba::GrabadorMensajes g;
    try {
        ChequeaMySQL(central_->usuario, central_->clave);
        QFAIL("a server without TLS was accepted");
    } catch (const ErrorTavelo& e) {
        // Either wording is accepted, the one that speaks of an encrypted (TLS) connection or one
        // that mentions SSL, because the refusal can be reported in both ways.
        QVERIFY2(e.Descripcion().contains(QStringLiteral("cifrada (TLS)")) ||
                     e.Descripcion().contains(QStringLiteral("SSL")),
                 qPrintable(e.Descripcion()));
        QVERIFY(!e.Descripcion().contains(central_->clave));
    }
    QVERIFY(!IngresoValido);
    QVERIFY(!Conexion().isOpen());
    // The same settings without the CA: the server is reached as before.
    {
        auto s = Configuracion();
        s->remove(clave);
    }
    // The same name, password and servers now work, which shows that the refusal came from the
    // certificate setting alone.
    QVERIFY(ChequeaMySQL(central_->usuario, central_->clave));
    Q_UNUSED(ca);
}
