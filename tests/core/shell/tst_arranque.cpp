// The program's start as a user meets it: the splash, the second-copy refusal, the login
// and its failure count, and the main window after a success.
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/claves.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/shell/arranque.h"
#include "core/shell/chequea.h"
#include "core/shell/frmlogin.h"
#include "core/shell/frmprincipal.h"
#include "core/shell/instancia.h"
#include "core/shell/salida.h"
#include "tests/common/prueba.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPointer>
#include <QStatusBar>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace ModZelt;

namespace {
// Counts the ends of the program, which RegistraSalida records instead of letting the process
// finish. Tests wait for it to reach 1 to know that a start has run its course.
int salidas = 0;
void RegistraSalida(int) {
    ++salidas;
}

// One text for every refusal, so it does not reveal whether the name or the password was wrong.
const QString kFallo = QStringLiteral("Nombre de Usuario o Contraseña no válidos.");

// Types a name and password into the login and presses "&Aceptar".
void Intenta(frmLogin* login, const QString& usuario, const QString& clave) {
    // The login must be alive. Both boxes are overwritten, so what an earlier attempt left in them
    // does not matter.
    login->txtusuario->setText(usuario);
    login->txtclave->setText(clave);
    Prueba::Pulsa(login, QStringLiteral("cmdAceptar"));
}

// Counts hidden logins too, since allWidgets() lists every existing widget. A login that was
// closed but not yet deleted still counts, which is why one test waits for zero.
int LoginsVivos() {
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<frmLogin*>(w)) ++n;
    return n;
}
} // namespace

// Most tests follow one path: ContestaModal sets a handler for the login before IniciaPrograma(0)
// starts the program, the handler types and presses buttons while the dialog is open, and the test
// then waits for an exit or for the main window. GrabadorMensajes collects the messages meanwhile.
// Program state such as the failure count and the session variables is global, so init() resets
// what one test could pass to the next.
class TestArranque : public QObject {
    Q_OBJECT
    QTemporaryDir bloqueos_;
    // Made anew for each test, so the rows a test inserts, changes or deletes do not reach the
    // others.
    std::unique_ptr<Prueba::Entorno> entorno_;

  private slots:
    void initTestCase() {
        // Set before any start, because a real exit would end the test process itself.
        EstableceSalidaPrograma(&RegistraSalida);
        // A folder of its own keeps these locks apart from those of a copy running on the same
        // machine.
        EstableceCarpetaBloqueo(bloqueos_.path());
    }
    // The handler is a function of this test, so it is taken out again once the tests are over.
    void cleanupTestCase() { EstableceSalidaPrograma(nullptr); }

    void init() {
        entorno_ = std::make_unique<Prueba::Entorno>();
        // Ana, with id 1, is the user the tests count on. Rows added by a test take other ids.
        entorno_->AgregaUsuario(1, QStringLiteral("Ana"), QStringLiteral("secreta"));
        salidas = 0;
        // The count belongs to the class and not to a dialog, so failures from an earlier test
        // would bring the final refusal too soon.
        frmLogin::ReiniciaIntentos();
        ReiniciaSalida();
        // A start takes the lock within this same process. If it were still held, the next start
        // would be refused as a second copy.
        LiberaBloqueo();
    }
    void cleanup() {
        // Leaving the main window (if one opened) runs the exit, whose process end the
        // test has replaced.
        ReiniciaSalida();
        entorno_.reset();
        // Lets the event loop run briefly, so that windows waiting to be deleted are gone before
        // the next test looks for them.
        QTest::qWait(20);
    }

    void segundaCopiaMuestraElAvisoSinLogin() {
        QLockFile otra(RutaBloqueo());
        // Holds the program's own lock file, which stands for the first copy. A QLockFile refuses
        // a second holder even within one process, and zero means no waiting. The lock is released
        // when the test ends.
        QVERIFY(otra.tryLock(0));
        Prueba::GrabadorMensajes m;
        IniciaPrograma(0);
        // The start may go on in the event loop after the call returns, so the exit is waited for
        // and not checked at once.
        QTRY_COMPARE_WITH_TIMEOUT(salidas, 1, 3000);
        QCOMPARE(m.vistos.size(), 1);
        QCOMPARE(m.Ultimo().texto, QStringLiteral("Ordavia se encuentra corriendo "));
        QCOMPARE(m.Ultimo().estilo, int(Msg::vbCritical));
        QCOMPARE(m.Ultimo().titulo, QString()); // TituloMensajes is still empty
        // The refusal must come before the login and leave no splash behind.
        QCOMPARE(LoginsVivos(), 0);
        QVERIFY(!Ventanas::Busca(QStringLiteral("frmSplash")));
    }

    void bloqueoDeUnaCopiaCaidaNoImpide() {
        // The lock of a copy that crashed: its process no longer exists.
        QFile f(RutaBloqueo());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The layout QLockFile writes: process id, program name and host name, one on each line.
        // The host must be this machine's, because whether a process still lives can only be asked
        // locally.
        f.write("999999\ntavelo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        f.close();
        Prueba::GrabadorMensajes m;
        bool visto = false;
        // If the old lock still counted, no login would open and visto would stay false.
        // Cancelling ends the start, so the exit can be waited for.
        Prueba::ContestaModal([&](QWidget* w) {
            visto = qobject_cast<frmLogin*>(w) != nullptr;
            Prueba::Pulsa(w, QStringLiteral("cmdCancelar"));
        });
        IniciaPrograma(0);
        QTRY_COMPARE_WITH_TIMEOUT(salidas, 1, 5000);
        QVERIFY(visto);
        QVERIFY(m.vistos.isEmpty());
    }

    void tresFallosYElCuartoTermina() {
        Prueba::GrabadorMensajes m;
        QStringList titulos;
        // Stays at -1 if the handler does not reach its end, which the comparison with 3 then
        // shows.
        int enCuarto = -1;
        Prueba::ContestaModal([&](QWidget* w) {
            QPointer<frmLogin> login = qobject_cast<frmLogin*>(w);
            // A failed check inside the handler returns from the handler alone, not from the test.
            // The login then stays unanswered and the wait for the exit fails as well.
            QVERIFY(login);
            QCOMPARE(login->windowTitle(), QStringLiteral("Inicio de Sesión ..."));
            // The password shows one "*" per character.
            login->txtclave->setText(QStringLiteral("clave"));
            QCOMPARE(login->txtclave->displayText(), QStringLiteral("*****"));
            // Attempts 0 and 2 press the button and attempt 1 presses Enter, so the count goes 1,
            // 2, 3 by both ways of accepting.
            for (int i = 0; i < 3; ++i) {
                if (i == 1) {
                    // Enter anywhere in the dialog accepts, as the button does.
                    login->txtclave->setText(QStringLiteral("mala"));
                    Prueba::PulsaTecla(login->txtclave, Qt::Key_Return);
                } else {
                    Intenta(login, QStringLiteral("Ana"), QStringLiteral("mala"));
                }
                QCOMPARE(frmLogin::Intentos(), i + 1);
                // After a refusal the name is left selected, so typing replaces it.
                QCOMPARE(login->txtusuario->selectedText(), QStringLiteral("Ana"));
            }
            // Three failures are still allowed. It is the fourth, just below, that ends the
            // program.
            QCOMPARE(salidas, 0);
            Intenta(login, QStringLiteral("Ana"), QStringLiteral("otra"));
            // Taken inside the handler, right after the fourth attempt, to tell its messages from
            // any that might come later.
            enCuarto = m.vistos.size();
        });
        IniciaPrograma(0);
        QTRY_COMPARE_WITH_TIMEOUT(salidas, 1, 5000);
        QCOMPARE(enCuarto, 3); // the fourth attempt shows nothing
        for (const auto& v : m.vistos) {
            QCOMPARE(v.texto, kFallo);
            QCOMPARE(v.estilo, int(Msg::vbCritical));
            QCOMPARE(v.titulo, QStringLiteral("Inicio de Sesión"));
        }
        QVERIFY(!IngresoValido);
        QCOMPARE(IdUsuarioActual, std::int16_t(0));
    }

    // The login offers no name: both boxes open empty, whoever the users are.
    void loginAbreVacio() {
        // Starts with a text no box should hold: if the handler did not run, the comparisons with
        // an empty text would fail.
        QString usuario = QStringLiteral("?"), clave = QStringLiteral("?");
        Prueba::ContestaModal([&](QWidget* w) {
            auto* login = qobject_cast<frmLogin*>(w);
            QVERIFY(login);
            usuario = login->txtusuario->text();
            clave = login->txtclave->text();
            Prueba::Pulsa(w, QStringLiteral("cmdCancelar"));
        });
        IniciaPrograma(0);
        QTRY_COMPARE_WITH_TIMEOUT(salidas, 1, 5000);
        QCOMPARE(usuario, QString());
        QCOMPARE(clave, QString());
    }

    // One failure, then the login is closed by its window and not by its button. It must come back
    // with the count still at 1, and cancelling the second one ends the program.
    void cerrarElLoginLoVuelveAMostrarYSigueLaCuenta() {
        Prueba::GrabadorMensajes m;
        int segundas = 0;
        Prueba::ContestaModal([&](QWidget* w) {
            Intenta(qobject_cast<frmLogin*>(w), QStringLiteral("Nadie"), QStringLiteral("x"));
            // Set before the first login closes, since the next one opens as a result of that
            // closing and needs its answer ready.
            Prueba::ContestaModal([&](QWidget* w2) {
                ++segundas;
                // Closing the window neither adds a failure nor clears the count.
                QCOMPARE(frmLogin::Intentos(), 1);
                Prueba::Pulsa(w2, QStringLiteral("cmdCancelar"));
            });
            w->close();
        });
        IniciaPrograma(0);
        QTRY_COMPARE_WITH_TIMEOUT(salidas, 1, 5000);
        // One second login and one message: closing is not reported as a failed attempt.
        QCOMPARE(segundas, 1);
        QCOMPARE(m.vistos.size(), 1);
        QVERIFY(!IngresoValido);
    }

    // The preparacion column selects what is stored before the attempt. Rows that name no
    // preparation run against the user init() created.
    void usuariosQueNoEntran_data() {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("preparacion");
        QTest::newRow("nombre desconocido") << "Nadie"
                                            << "secreta"
                                            << "";
        QTest::newRow("clave errada") << "Ana"
                                      << "secreto"
                                      << "";
        // The name is compared whole: a blank after it makes it another name.
        QTest::newRow("blanco al final") << "Ana "
                                         << "secreta"
                                         << "";
        // In this row and the next two, Luis has no usable password. Typing one just as empty must
        // not let him in.
        QTest::newRow("clave vacia") << "Luis"
                                     << ""
                                     << "vacia";
        QTest::newRow("clave nula") << "Luis"
                                    << ""
                                    << "nula";
        QTest::newRow("clave en blanco") << "Luis"
                                         << "  "
                                         << "blanco";
        QTest::newRow("dos usuarios con un nombre") << "Ana"
                                                    << "secreta"
                                                    << "duplicado";
    }
    void usuariosQueNoEntran() {
        QFETCH(QString, usuario);
        QFETCH(QString, clave);
        QFETCH(QString, preparacion);
        // In the order of the placeholders. The password is written into each statement because
        // the cases differ in that alone: empty, NULL or blanks.
        const QVariantList fila{7, QStringLiteral("Luis"), QStringLiteral("Profesionales"), 1};
        if (preparacion == QLatin1String("vacia"))
            Ejecuta(
                QStringLiteral(
                    "INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Categoria, NivelUsuario, ClaveAcceso) "
                    "VALUES (?, ?, ?, ?, '')"),
                fila);
        else if (preparacion == QLatin1String("nula"))
            Ejecuta(
                QStringLiteral(
                    "INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Categoria, NivelUsuario, ClaveAcceso) "
                    "VALUES (?, ?, ?, ?, NULL)"),
                fila);
        else if (preparacion == QLatin1String("blanco"))
            Ejecuta(
                QStringLiteral(
                    "INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Categoria, NivelUsuario, ClaveAcceso) "
                    "VALUES (?, ?, ?, ?, '   ')"),
                fila);
        // Kept because it is needed twice: to swap the table now, and to put it back from inside
        // the handler.
        const bool duplicado = preparacion == QLatin1String("duplicado");
        if (duplicado) {
            // The table refuses a second row with one name; a copy without that rule shows
            // the check's own refusal of a name that is not unique.
            Ejecuta(QStringLiteral("ALTER TABLE nUsuarios RENAME TO nUsuariosGuardados"));
            Ejecuta(QStringLiteral("CREATE TABLE nUsuarios (IdUsuario INTEGER, NombreUsuario VARCHAR(100), "
                                   "Categoria VARCHAR(50), NivelUsuario INTEGER, ClaveAcceso VARCHAR(255))"));
            // Both rows hold a valid hash of the right password, so the refusal can only come from
            // the name being there twice.
            for (int id : {1, 2})
                Ejecuta(QStringLiteral(
                            "INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Categoria, NivelUsuario, "
                            "ClaveAcceso) VALUES (?, 'Ana', 'Profesionales', 1, ?)"),
                        {id, ClaveGuardada(QStringLiteral("secreta"), QStringLiteral("Ana"))});
        }
        Prueba::GrabadorMensajes m;
        Prueba::ContestaModal([&](QWidget* w) {
            Intenta(qobject_cast<frmLogin*>(w), usuario, clave);
            if (duplicado) {
                // Put the table back while the connection is still open.
                Ejecuta(QStringLiteral("DROP TABLE nUsuarios"));
                // The copy has to be dropped first, since the rename needs the name free.
                Ejecuta(QStringLiteral("ALTER TABLE nUsuariosGuardados RENAME TO nUsuarios"));
            }
            // Comes last, because cancelling ends the start and the table has to be back by then.
            Prueba::Pulsa(w, QStringLiteral("cmdCancelar"));
        });
        IniciaPrograma(0);
        QTRY_COMPARE_WITH_TIMEOUT(salidas, 1, 5000);
        // Exactly one message, the same for every row, whatever the reason for the refusal.
        QCOMPARE(m.Textos(), QStringList{kFallo});
        QVERIFY(!IngresoValido);
        QCOMPARE(IdUsuarioActual, std::int16_t(0));
        // The permissions are not loaded for a user who was refused.
        QVERIFY(!RsPermisos);
    }

    // Every attempt costs one Argon2id computation, whether the name exists, has a password
    // or an old scrambled one: the answer's delay does not tell which names exist.
    void cadaIntentoCuestaUnCalculo_data() {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<bool>("entra");
        QTest::newRow("nombre desconocido") << "Nadie"
                                            << "secreta" << false;
        QTest::newRow("clave errada") << "Ana"
                                      << "secreto" << false;
        QTest::newRow("clave correcta") << "Ana"
                                        << "secreta" << true;
        QTest::newRow("sin clave guardada") << "Luis"
                                            << "" << false;
        QTest::newRow("clave antigua errada") << "Eva"
                                              << "otra" << false;
        // The costliest case to keep at one: the old value is checked and also rewritten as a
        // hash, and together they may take a single computation.
        QTest::newRow("clave antigua correcta") << "Eva"
                                                << "vieja" << true;
    }
    void cadaIntentoCuestaUnCalculo() {
        QFETCH(QString, usuario);
        QFETCH(QString, clave);
        QFETCH(bool, entra);
        // Luis has no password and Eva an old scrambled one. Both go in for every row, before the
        // count is read, so preparing them is not measured.
        Ejecuta(QStringLiteral(
                    "INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Categoria, NivelUsuario, ClaveAcceso) "
                    "VALUES (7, 'Luis', 'Profesionales', 1, NULL), (8, 'Eva', 'Profesionales', 1, ?)"),
                {ClaveCodificada(QStringLiteral("vieja"), QStringLiteral("Eva"))});
        // The difference is what matters, since computations made earlier in the process are also
        // in the counter.
        const int antes = CalculosArgon();
        // Called directly, without the login, so that nothing but the check itself adds to the
        // count.
        Chequea(usuario, clave);
        QCOMPARE(CalculosArgon() - antes, 1);
        QCOMPARE(IngresoValido, entra);
    }

    void exitoDejaSoloLaVentanaPrincipal() {
        // Gives the practice row known values, so that each variable checked below can be traced
        // to its column.
        Ejecuta(
            QStringLiteral("UPDATE DatosEmpresa SET PantallaPrincipal = ?, TituloInforme = ?, Apellido = ?, "
                           "NOMBRE = ?, AgrandaFuente = 'false' WHERE IdRegistro = 1"),
            {QStringLiteral("Consultorio\nNorte"), QStringLiteral("Lic. Ana"), QStringLiteral("Pérez"),
             QStringLiteral("Ana")});
        Prueba::GrabadorMensajes m;
        Prueba::ContestaModal([&](QWidget* w) {
            // The password ignores letter case.
            Intenta(qobject_cast<frmLogin*>(w), QStringLiteral("Ana"), QStringLiteral("SECRETA"));
        });
        IniciaPrograma(0);
        QTRY_VERIFY_WITH_TIMEOUT(Ventanas::Busca(QStringLiteral("frmPrincipal")), 5000);
        // The main window can be registered while others are still closing, so the list is given
        // time to come down to one.
        QTRY_COMPARE(Ventanas::Cargadas().size(), 1);
        auto* principal = qobject_cast<frmPrincipal*>(Ventanas::Cargadas().first());
        QVERIFY(principal);
        // A closed login is deleted later by the event loop, hence the wait.
        QTRY_COMPARE(LoginsVivos(), 0);
        // Hidden top-level widgets may exist, so the comparison is made with the visible ones
        // alone.
        QWidgetList visibles;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) visibles << w;
        QCOMPARE(visibles, QWidgetList{principal});
        QVERIFY(m.vistos.isEmpty());
        QCOMPARE(salidas, 0);

        // The first check holds on either database, since it uses the connection's own name. The
        // next one fixes that name, and applies outside MariaDB.
        QCOMPARE(principal->TextoBarra(), QStringLiteral("Usuario:  Ana  -  Conectado a: ") + ConectadoA);
        if (!Prueba::EnMariaDB())
            QCOMPARE(principal->TextoBarra(), QStringLiteral("Usuario:  Ana  -  Conectado a: Tavelo"));
        QCOMPARE(TituloMensajes, QStringLiteral("Ordavia"));
        QCOMPARE(IdUsuarioActual, std::int16_t(1));
        QCOMPARE(NombreUsuarioActual, QStringLiteral("Ana"));
        QCOMPARE(CategoriaUsuario, QStringLiteral("Profesionales"));
        QCOMPARE(TituloPantallaPrincipal, QStringLiteral("Consultorio\nNorte"));
        QCOMPARE(principal->lblpantallaprincipal->text(), QStringLiteral("Consultorio\nNorte"));
        QCOMPARE(TituloInformes, QStringLiteral("Lic. Ana"));
        // Surname first, then the name, with one blank between: "Pérez" and "Ana" give "Pérez
        // Ana".
        QCOMPARE(NombreProfesional, QStringLiteral("Pérez Ana"));
        QVERIFY(!AgrandaFuente); // "false" read without regard to case
        QVERIFY(RsPermisos && RsPermisos->Abierto());
        // The user's row with its password is not kept once checked.
        QVERIFY(!RsGeneral || !RsGeneral->Abierto());
        QVERIFY(principal->isMaximized() || principal->windowState() & Qt::WindowMaximized);
    }

    void claveAntiguaSeReescribeComoHash() {
        // Encoded from capitals and typed below in small letters: an old password ignores case as
        // a new one does.
        const QString antigua = ClaveCodificada(QStringLiteral("VIEJA"), QStringLiteral("Beto"));
        Ejecuta(QStringLiteral(
                    "INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Categoria, NivelUsuario, ClaveAcceso) "
                    "VALUES (3, 'Beto', 'Administrativos', 2, ?)"),
                {antigua});
        Chequea(QStringLiteral("Beto"), QStringLiteral("vieja"));
        QVERIFY(IngresoValido);
        QCOMPARE(CategoriaUsuario, QStringLiteral("Administrativos"));
        // Read back from the table, because the rewriting is a change in the stored row and not in
        // memory.
        const QString guardada =
            ValorUnico(QStringLiteral("SELECT ClaveAcceso FROM nUsuarios WHERE IdUsuario = 3")).toString();
        QVERIFY(guardada != antigua);
        QVERIFY(!EsClaveAntigua(guardada));
        // The new value must differ, no longer be of the old kind, and still accept the same
        // password. Without this last check, a rewrite could lock the user out unnoticed.
        QVERIFY(ClaveCorrecta(guardada, QStringLiteral("VIEJA"), QStringLiteral("Beto")));
        // A wrong password leaves an old value as it is.
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET ClaveAcceso = ? WHERE IdUsuario = 3"), {antigua});
        // The old value has just been put back, so this attempt starts from the same state as the
        // first and differs in the password alone.
        Chequea(QStringLiteral("Beto"), QStringLiteral("otra"));
        QVERIFY(!IngresoValido);
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT ClaveAcceso FROM nUsuarios WHERE IdUsuario = 3")).toString(),
            antigua);
    }

    void nombreConOtrasMayusculasNoEntra() {
        // The login name is part of the password's key: it must be typed as it was set.
        Chequea(QStringLiteral("ANA"), QStringLiteral("secreta"));
        QVERIFY(!IngresoValido);
        // The same password enters with the name as it was set, so the refusal above is due to the
        // capitals alone.
        Chequea(QStringLiteral("Ana"), QStringLiteral("secreta"));
        QVERIFY(IngresoValido);
    }

    void errorEnLaCargaTrasAceptarAbreIgual() {
        // DatosEmpresa without rows: the user was accepted, so the main window opens with
        // what was read, after the error's description.
        Ejecuta(QStringLiteral("DELETE FROM DatosEmpresa"));
        // The handler does not cancel: the attempt is accepted and the login closes by itself,
        // even though the loading that follows fails.
        Prueba::GrabadorMensajes m;
        Prueba::ContestaModal([&](QWidget* w) {
            Intenta(qobject_cast<frmLogin*>(w), QStringLiteral("Ana"), QStringLiteral("secreta"));
        });
        IniciaPrograma(0);
        QTRY_VERIFY_WITH_TIMEOUT(Ventanas::Busca(QStringLiteral("frmPrincipal")), 5000);
        QCOMPARE(m.vistos.size(), 1);
        QCOMPARE(m.Ultimo().estilo, int(Msg::vbCritical));
        // The one message describes the loading error. It must not be the login's refusal, as the
        // password was right.
        QVERIFY(m.Ultimo().texto != kFallo);
        QCOMPARE(TituloMensajes, QString()); // set only after the practice data
    }

    void usuarioSinCategoriaEsUnFalloContado() {
        // The name and password are valid and the category is left out, so reading the user fails
        // after the password has been accepted.
        Ejecuta(QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario, NivelUsuario, ClaveAcceso) "
                               "VALUES (5, 'Eva', 1, ?)"),
                {ClaveGuardada(QStringLiteral("clave"), QStringLiteral("Eva"))});
        Prueba::GrabadorMensajes m;
        Prueba::ContestaModal([&](QWidget* w) {
            Intenta(qobject_cast<frmLogin*>(w), QStringLiteral("Eva"), QStringLiteral("clave"));
            // The attempt counts as a failure like any other, and the login stays open for another
            // try.
            QCOMPARE(frmLogin::Intentos(), 1);
            Prueba::Pulsa(w, QStringLiteral("cmdCancelar"));
        });
        IniciaPrograma(0);
        QTRY_COMPARE_WITH_TIMEOUT(salidas, 1, 5000);
        // Two messages: the first comes from the error and is not examined, the second is the
        // usual refusal.
        QCOMPARE(m.vistos.size(), 2);
        QCOMPARE(m.vistos[1].texto, kFallo);
        QVERIFY(!IngresoValido);
    }

    // What the program sets before its first window: its name and version, no display name
    // of its own (the window system would append it to every caption), Qt's own texts in
    // Spanish, the screens' font, and no end when a window closes.
    void preparaLaAplicacion() {
        // The default locale and the program name belong to the whole process, so both are saved
        // here and put back at the end.
        const QLocale antes;
        const QString nombre = QCoreApplication::applicationName();
        PreparaAplicacion(3, QStringLiteral("2.4.1"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("tavelo-web"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.4.1"));
        // Without a display name of its own, Qt answers with the program name. Changing that name
        // and seeing the display name follow proves that none was set.
        QCoreApplication::setApplicationName(QStringLiteral("otro"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("otro"));
        // These texts come from Qt's own translations, so they show that the Spanish ones are
        // loaded, for the file dialog and the print dialog.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Guardar como"));
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Imprimir"));
        // QFontInfo tells the family really in use. QFont would repeat the requested name even if
        // another font had taken its place.
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        // Qt's default, put back after the check together with the name and the locale.
        QGuiApplication::setQuitOnLastWindowClosed(true);
        QCoreApplication::setApplicationName(nombre);
        QLocale::setDefault(antes);
    }
};

QTEST_MAIN(TestArranque)
#include "tst_arranque.moc"
