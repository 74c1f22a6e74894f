// The remote build's real login dialog and main window against a central service and a
// customer database on the private MariaDB server.
#include "tests/common/central.h"
#include "tests/core/shell/contestador.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/platform/programa.h"
#include "core/shell/frmacercaversiones.h"
#include "core/shell/frmlogin.h"
#include "core/shell/frmmensaje.h"
#include "core/shell/frmprincipal.h"
#include "core/shell/remoto.h"
#include "core/shell/salida.h"
#include "tests/common/prueba.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace ModZelt;

namespace {
const QString kAviso =
    QStringLiteral("Existe una nueva versión. Puede descargarla desde el sitio del Sistema.");
const QString kFallo = QStringLiteral("Nombre de Usuario o Contraseña no válidos.");

int salidas = 0;
void SalidaDePrueba(int) {
    ++salidas;
}

// Notes, when a window opened after the main window is unloaded, how many exit rows
// the log already holds.
class Testigo : public QWidget {
  public:
    Testigo(const ServicioCentral& c, std::shared_ptr<int> salidasAlCerrar)
        : central_(c), salidasAlCerrar(std::move(salidasAlCerrar)) {
        setObjectName(QStringLiteral("Testigo"));
    }

  protected:
    void closeEvent(QCloseEvent* e) override {
        *salidasAlCerrar = 0;
        for (const FilaAcceso& f : central_.Accesos())
            if (f.tipoAcceso == QLatin1String("Salida")) ++*salidasAlCerrar;
        QWidget::closeEvent(e);
    }

  private:
    const ServicioCentral& central_;
    std::shared_ptr<int> salidasAlCerrar;
};

frmPrincipal* Principal() {
    return qobject_cast<frmPrincipal*>(Ventanas::Busca(QStringLiteral("frmPrincipal")));
}

// Runs tavelo-central for accounts of this host's workstations; what it says on the
// terminal is added to 'errores'.
int CorreCentral(const QStringList& argumentos, const QString& clave, QString* errores) {
    return Prueba::CorreCentral(
        QStringLiteral(TAVELO_CENTRAL),
        QStringList{QStringLiteral("--equipos"), QStringLiteral("localhost")} + argumentos, clave, errores);
}
} // namespace

class TestIngresoWeb : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void nombreDesconocido();
    void claveDelClienteIncorrecta();
    void avisoVersion_data();
    void avisoVersion();
    void cuartoIntento();
    void sinFilaLuegoIngreso();
    void ingresoYSalida_data();
    void ingresoYSalida();
    void usuarioPosteriorConCategoria_data();
    void usuarioPosteriorConCategoria();
    void cuentaConCategoriaRefusada_data();
    void cuentaConCategoriaRefusada();
    void nombreDelUsuario_data();
    void nombreDelUsuario();

  private:
    // Types the name and password into the dialog and presses "&Aceptar".
    void Ingresa(const QString& usuario, const QString& clave);

    std::unique_ptr<ServicioCentral> central_;
    std::unique_ptr<Prueba::Entorno> entorno_;
    // The dialog registers itself as loaded: the program's exit may unload it.
    QPointer<frmLogin> login_;
};

void TestIngresoWeb::initTestCase() {
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
    EstableceSalidaPrograma(&SalidaDePrueba);
    Prueba::Entorno inicial;
    central_ = std::make_unique<ServicioCentral>();
}

void TestIngresoWeb::cleanupTestCase() {
    LiberaConexion();
    central_.reset();
    EstableceSalidaPrograma(nullptr);
}

void TestIngresoWeb::init() {
    entorno_ = std::make_unique<Prueba::Entorno>();
    salidas = 0;
    central_->EscribeConfiguracion();
    central_->Reinicia();
    central_->AgregaHistorial(3, QStringLiteral("Versión 2.3.0"), 1, QStringLiteral("Turnos"), 1);
    central_->AgregaHistorial(7, QStringLiteral("Versión 2.4.0"), 1, QStringLiteral("Correo"), 2);
    // The remote build.
    login_ = Prueba::AbreIngresoRemoto();
    QCOMPARE(CodigoEdicion, std::uint8_t(3));
}

void TestIngresoWeb::cleanup() {
    // A main window left open is unloaded here; whatever it still shows is answered, and
    // the exit it queues runs before the next case.
    Contestador c;
    Prueba::CierraIngresoRemoto(login_);
    entorno_.reset();
}

void TestIngresoWeb::Ingresa(const QString& usuario, const QString& clave) {
    Prueba::IngresaRemoto(login_, usuario, clave);
}

// An unknown name: an entry row with IdUsuario 0 and the observation, the failure
// message, one attempt counted.
void TestIngresoWeb::nombreDesconocido() {
    Prueba::GrabadorMensajes g;
    const QString clave = QStringLiteral("Secreta123");
    Ingresa(QStringLiteral("Desconocido"), clave);
    QCOMPARE(g.Textos(), QStringList{kFallo});
    QCOMPARE(g.Ultimo().estilo, Msg::vbCritical);
    QCOMPARE(g.Ultimo().titulo, QStringLiteral("Inicio de Sesión"));
    QCOMPARE(frmLogin::Intentos(), 1);
    QVERIFY(login_->isVisible());
    QVERIFY(!Principal());
    const auto filas = central_->Accesos();
    QCOMPARE(filas.size(), 1);
    QCOMPARE(filas[0].tipoAcceso, QStringLiteral("Entrada"));
    QCOMPARE(filas[0].idUsuario, 0);
    QCOMPARE(filas[0].nombreUsuario, QStringLiteral("Desconocido"));
    QCOMPARE(filas[0].observaciones, QStringLiteral("INTENTO INGRESAR Us. Desconocido"));
    QVERIFY(!central_->TextoAccesos().contains(clave));
}

// The customer's database refuses the password: its text is shown, no row, not counted;
// the right password then gets in.
void TestIngresoWeb::claveDelClienteIncorrecta() {
    Prueba::GrabadorMensajes g;
    Ingresa(central_->usuario, QStringLiteral("Equivocada9"));
    QCOMPARE(g.vistos.size(), 1);
    QVERIFY2(g.Ultimo().texto.contains(QStringLiteral("Access denied")), qPrintable(g.Ultimo().texto));
    QVERIFY(!g.Ultimo().texto.contains(QStringLiteral("Equivocada9")));
    QCOMPARE(g.Ultimo().estilo, Msg::vbCritical);
    QCOMPARE(frmLogin::Intentos(), 0);
    QVERIFY(central_->Accesos().isEmpty());
    QVERIFY(login_->isVisible());

    Contestador c;
    g.Limpia();
    Ingresa(central_->usuario, central_->clave);
    QVERIFY(g.vistos.isEmpty());
    QTRY_VERIFY(Principal());
    QCOMPARE(central_->Accesos().size(), 1);
    QVERIFY(!central_->TextoAccesos().contains(QStringLiteral("Equivocada9")));
    QVERIFY(!central_->TextoAccesos().contains(central_->clave));
}

void TestIngresoWeb::avisoVersion_data() {
    QTest::addColumn<int>("revision");
    QTest::addColumn<bool>("aviso");
    QTest::newRow("2.4.1") << 1 << true;
    QTest::newRow("2.4.0") << 0 << false;
}

void TestIngresoWeb::avisoVersion() {
    QFETCH(int, revision);
    QFETCH(bool, aviso);
    central_->EstableceVersion(2, 4, revision);
    Prueba::GrabadorMensajes g;
    Ingresa(QStringLiteral("Nadie"), QStringLiteral("x"));
    const QStringList esperados = aviso ? QStringList{kAviso, kFallo} : QStringList{kFallo};
    QCOMPARE(g.Textos(), esperados);
    if (aviso) {
        QCOMPARE(g.vistos.first().estilo, Msg::vbCritical);
        QCOMPARE(g.vistos.first().titulo, QStringLiteral("Tavelo"));
    }
}

// Three failures each show the message; the fourth writes its row and ends the program.
void TestIngresoWeb::cuartoIntento() {
    Prueba::GrabadorMensajes g;
    for (int i = 0; i < 4; ++i)
        Ingresa(central_->sinFila, central_->claveSinFila);
    QCOMPARE(g.Textos().count(kFallo), 3);
    QCOMPARE(salidas, 1);
    const auto filas = central_->Accesos();
    QCOMPARE(filas.size(), 4);
    for (const FilaAcceso& f : filas) {
        QCOMPARE(f.idUsuario, 0);
        QCOMPARE(f.observaciones, QStringLiteral("INTENTO INGRESAR Us. ") + central_->sinFila);
        QCOMPARE(f.baseDeDatos, central_->BaseCliente());
    }
    QVERIFY(!central_->TextoAccesos().contains(central_->claveSinFila));
}

// A name the customer's database accepts but its nUsuarios lacks fails; the next
// attempt goes through the whole sequence again and another user gets in.
void TestIngresoWeb::sinFilaLuegoIngreso() {
    Prueba::GrabadorMensajes g;
    Ingresa(central_->sinFila, central_->claveSinFila);
    QCOMPARE(g.Textos(), QStringList{kFallo});
    QCOMPARE(frmLogin::Intentos(), 1);
    Contestador c;
    Ingresa(central_->usuario, central_->clave);
    QTRY_VERIFY(Principal());
    QCOMPARE(g.vistos.size(), 1);
    QCOMPARE(Conexion().userName(), central_->usuario);
    const auto filas = central_->Accesos();
    QCOMPARE(filas.size(), 2);
    QCOMPARE(filas[0].idUsuario, 0);
    QCOMPARE(filas[1].idUsuario, 1);
    QCOMPARE(filas[1].nombreUsuario, central_->usuario);
}

void TestIngresoWeb::ingresoYSalida_data() {
    QTest::addColumn<QVariant>("mensaje");
    QTest::addColumn<QString>("salida");
    QTest::addColumn<int>("salidasAntes");
    QTest::newRow("mensaje, Salir") << QVariant(QStringLiteral("Corte el viernes")) << "MnuSalir" << 0;
    QTest::newRow("en blanco, Salir de la barra") << QVariant(QStringLiteral("  ")) << "Toolbar" << 0;
    QTest::newRow("en blanco, cierre") << QVariant(QStringLiteral("   ")) << "cierre" << 1;
}

// A successful login: the entry row, the first activation's windows, "&Datos" and
// "&Actualizaciones" shown, and one exit row however the user leaves.
void TestIngresoWeb::ingresoYSalida() {
    QFETCH(QVariant, mensaje);
    QFETCH(QString, salida);
    QFETCH(int, salidasAntes);
    central_->EstableceMensaje(central_->usuario, mensaje);
    Prueba::GrabadorMensajes g;
    Contestador c;
    Ingresa(central_->usuario, central_->clave);
    QVERIFY(g.vistos.isEmpty());
    QTRY_VERIFY(Principal());
    QPointer<frmPrincipal> p = Principal();
    QVERIFY(!login_->isVisible());
    // The window becomes the active one, as when the user first sees it.
    QApplication::setActiveWindow(p);
    QTRY_VERIFY(c.vistas.contains(QStringLiteral("frmAcercaVersiones")));

    const bool conMensaje = !mensaje.toString().trimmed().isEmpty();
    const QStringList ventanas =
        conMensaje ? QStringList{"frmMensaje", "frmAcercaVersiones"} : QStringList{"frmAcercaVersiones"};
    QCOMPARE(c.vistas, ventanas);
    if (conMensaje) QCOMPARE(c.mensaje, mensaje.toString());
    QCOMPARE(c.versiones, (QStringList{"Versión 2.4.0", "Versión 2.3.0"}));
    QVERIFY(p->Item(QStringLiteral("MnuDatosDB"))->isVisible());
    QVERIFY(p->Item(QStringLiteral("MnuActualizacion"))->isVisible());
    QVERIFY(p->TextoBarra().endsWith(QStringLiteral("Tavelo - Web")));

    // Activating it again shows nothing more.
    c.vistas.clear();
    QApplication::setActiveWindow(login_);
    QApplication::setActiveWindow(p);
    QTest::qWait(50);
    QVERIFY(c.vistas.isEmpty());

    auto filas = central_->Accesos();
    QCOMPARE(filas.size(), 1);
    QCOMPARE(filas[0].idUsuario, 1);
    QCOMPARE(filas[0].observaciones, QString());
    QCOMPARE(filas[0].baseDeDatos, central_->BaseCliente());

    // "&Actualizaciones" opens the history at any time.
    p->Item(QStringLiteral("MnuActualizacion"))->trigger();
    QCOMPARE(c.vistas, QStringList{"frmAcercaVersiones"});

    // A window opened later: "&Salir" unloads it before the exit row is written; the
    // close box writes the row first.
    auto salidasAlCerrar = std::make_shared<int>(-1);
    QPointer<Testigo> otra = new Testigo(*central_, salidasAlCerrar);
    Ventanas::Registra(otra);
    otra->show();

    if (salida == QLatin1String("MnuSalir"))
        p->Item(QStringLiteral("MnuSalir"))->trigger();
    else if (salida == QLatin1String("Toolbar"))
        p->Toolbar1_ButtonClick(QStringLiteral("Salir"));
    else
        p->close();
    // The close box's exit runs once the close is over.
    QTRY_COMPARE(salidas, 1);
    QTRY_VERIFY(!p);
    QTRY_VERIFY(!otra);
    QCOMPARE(*salidasAlCerrar, salidasAntes);

    filas = central_->Accesos();
    QCOMPARE(filas.size(), 2);
    QCOMPARE(filas[1].tipoAcceso, QStringLiteral("Salida"));
    QCOMPARE(filas[1].nombreUsuario, central_->usuario);
    QCOMPARE(filas[1].idUsuario, 1);
    QCOMPARE(filas[1].observaciones, QString());
    QVERIFY(!central_->TextoAccesos().contains(central_->clave));
}

// A later user made by tavelo-central with a category gets its row in the customer's
// nUsuarios with the category's default rights, and logs in with them.
void TestIngresoWeb::usuarioPosteriorConCategoria_data() {
    QTest::addColumn<QString>("categoria");
    QTest::addColumn<int>("idCentral");
    QTest::newRow("profesional") << "Profesionales" << 21;
    QTest::newRow("administrativo") << "Administrativos" << 22;
}
void TestIngresoWeb::usuarioPosteriorConCategoria() {
    QFETCH(QString, categoria);
    QFETCH(int, idCentral);
    const QString nombre = QStringLiteral("eva%1%2").arg(QCoreApplication::applicationPid()).arg(idCentral);
    const QString clave = QStringLiteral("Ev4-") + nombre;
    central_->Admin(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(nombre));
    QString errores;
    QCOMPARE(CorreCentral({QStringLiteral("cuenta"), QStringLiteral("5"), QString::number(idCentral), nombre,
                           QStringLiteral("--categoria"), categoria},
                          clave, &errores),
             0);
    QVERIFY2(!errores.contains(clave), "la contraseña no se muestra");

    Prueba::GrabadorMensajes g;
    Contestador c;
    Ingresa(nombre, clave);
    QTRY_VERIFY(Principal());
    QVERIFY(g.vistos.isEmpty());
    QCOMPARE(Conexion().userName(), nombre);
    // The next number of the customer's users, after the first user.
    QCOMPARE(IdUsuarioActual, 2);
    const QVariant id(IdUsuarioActual);
    QCOMPARE(
        ValorUnico(QStringLiteral("SELECT Categoria FROM nUsuarios WHERE IdUsuario = ?"), {id}).toString(),
        categoria);
    QCOMPARE(
        ValorUnico(QStringLiteral("SELECT NivelUsuario FROM nUsuarios WHERE IdUsuario = ?"), {id}).toInt(),
        categoria == QLatin1String("Profesionales") ? 1 : 2);
    // One rights row a module, each the module's defaults; Ver as the category reads it.
    const int modulos = ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nUsuariosModulos")).toInt();
    QVERIFY(modulos > 0);
    QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nUsuariosPermisos WHERE IdUsuario = ?"), {id})
                 .toInt(),
             modulos);
    const QString ver = categoria == QLatin1String("Profesionales") ? QStringLiteral("1")
                                                                    : QStringLiteral("m.CategoriaAdmin");
    QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nUsuariosPermisos p JOIN nUsuariosModulos m ON "
                                       "m.IdModulo = p.IdModulo WHERE p.IdUsuario = ? AND p.Guardar = "
                                       "m.MuestraGuardar AND p.Editar = m.MuestraEditar AND p.Eliminar = "
                                       "m.MuestraEliminar AND p.Imprimir = m.MuestraImprimir AND p.Ver = ") +
                            ver,
                        {id})
                 .toInt(),
             modulos);
    QVERIFY(RsPermisos && RsPermisos->RecordCount() == modulos);

    central_->Admin(
        QStringLiteral("DELETE FROM %1.nUsuariosPermisos WHERE IdUsuario = 2").arg(central_->BaseCliente()));
    central_->Admin(
        QStringLiteral("DELETE FROM %1.nUsuarios WHERE IdUsuario = 2").arg(central_->BaseCliente()));
    central_->Admin(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(nombre));
}

// A category the users do not have, one beside --primero, or a name the customer's
// database already has is refused before anything is made: no account, no central row,
// no user.
void TestIngresoWeb::cuentaConCategoriaRefusada_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("opciones");
    QTest::addColumn<QString>("error");
    const QString nuevo = QStringLiteral("juan%1").arg(QCoreApplication::applicationPid());
    QTest::newRow("otra categoría") << nuevo << QStringList{"--categoria", "profesionales"}
                                    << "La categoría debe ser Profesionales o Administrativos.";
    QTest::newRow("con --primero") << nuevo << QStringList{"--categoria", "Administrativos", "--primero"}
                                   << "--primero y --categoria no van juntos.";
    QTest::newRow("nombre que ya está")
        << QString() << QStringList{"--categoria", "Administrativos"} << "Ya existe el usuario";
}
void TestIngresoWeb::cuentaConCategoriaRefusada() {
    QFETCH(QString, nombre);
    QFETCH(QStringList, opciones);
    QFETCH(QString, error);
    // The first user's name in other letter case: the database compares names so.
    if (nombre.isEmpty()) nombre = central_->usuario.toUpper();
    const auto cuenta = [&](const QString& sql, const QVariantList& valores = {}) {
        return central_->Valor(sql.arg(central_->BaseCentral(), central_->BaseCliente()), valores).toInt();
    };
    const QString centrales = QStringLiteral("SELECT COUNT(*) FROM %1.nUsuarios WHERE NombreUsuario = ?");
    const int antes = cuenta(centrales, {nombre});
    const int usuarios = cuenta(QStringLiteral("SELECT COUNT(*) FROM %2.nUsuarios"));
    QString errores;
    QCOMPARE(CorreCentral(
                 QStringList{QStringLiteral("cuenta"), QStringLiteral("5"), QStringLiteral("23"), nombre} +
                     opciones,
                 QStringLiteral("Cl4ve-nueva"), &errores),
             1);
    QVERIFY2(errores.contains(error), qPrintable(errores));
    QCOMPARE(cuenta(QStringLiteral("SELECT COUNT(*) FROM mysql.user WHERE User = ?"), {nombre}), 0);
    QCOMPARE(cuenta(QStringLiteral("SELECT COUNT(*) FROM %1.nUsuarios WHERE IdUsuario = 23")), 0);
    QCOMPARE(cuenta(centrales, {nombre}), antes);
    QCOMPARE(cuenta(QStringLiteral("SELECT COUNT(*) FROM %2.nUsuarios")), usuarios);
}

// The user that tavelo-central writes into the customer's nUsuarios has the full name
// given with --nombre; without one (and without a terminal to ask on), its login name.
// A first user goes into a customer's new database.
void TestIngresoWeb::nombreDelUsuario_data() {
    QTest::addColumn<QStringList>("opciones");
    QTest::addColumn<QString>("nombre"); // null: no --nombre
    QTest::newRow("otro usuario, con nombre") << QStringList{"--categoria", "Profesionales"} << "Gómez Eva";
    QTest::newRow("otro usuario, sin nombre") << QStringList{"--categoria", "Administrativos"} << QString();
    QTest::newRow("primer usuario, con nombre") << QStringList{"--primero"} << "  Ruiz Ana María ";
    QTest::newRow("primer usuario, sin nombre") << QStringList{"--primero"} << QString();
}
void TestIngresoWeb::nombreDelUsuario() {
    QFETCH(QStringList, opciones);
    QFETCH(QString, nombre);
    const bool primero = opciones.contains(QStringLiteral("--primero"));
    const QString usuario = QStringLiteral("rosa%1").arg(QCoreApplication::applicationPid());
    const QString base = primero ? central_->BaseCliente() + QStringLiteral("_b") : central_->BaseCliente();
    const QString idCliente = primero ? QStringLiteral("6") : QStringLiteral("5");
    const auto limpia = [&] {
        central_->Admin(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(usuario));
        central_->Admin(QStringLiteral("DELETE FROM %1.nClientesUsuarios WHERE IdUsuario = 33")
                            .arg(central_->BaseCentral()));
        central_->Admin(
            QStringLiteral("DELETE FROM %1.nUsuarios WHERE IdUsuario = 33").arg(central_->BaseCentral()));
        if (primero) {
            central_->Admin(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(base));
            central_->Admin(
                QStringLiteral("DELETE FROM %1.nClientes WHERE IdCliente = 6").arg(central_->BaseCentral()));
        } else {
            central_->Admin(QStringLiteral("DELETE FROM %1.nUsuariosPermisos WHERE IdUsuario > 1").arg(base));
            central_->Admin(QStringLiteral("DELETE FROM %1.nUsuarios WHERE IdUsuario > 1").arg(base));
        }
    };
    limpia();
    QString errores;
    if (primero)
        QCOMPARE(
            CorreCentral({QStringLiteral("cliente"), idCliente, QStringLiteral("Consultorio Norte"), base},
                         QString(), &errores),
            0);
    QStringList argumentos{QStringLiteral("cuenta"), idCliente, QStringLiteral("33"), usuario};
    argumentos += opciones;
    if (!nombre.isNull()) argumentos += QStringList{QStringLiteral("--nombre"), nombre};
    QCOMPARE(CorreCentral(argumentos, QStringLiteral("Cl4ve-") + usuario, &errores), 0);
    const QVariant guardado = central_->Valor(
        QStringLiteral("SELECT Nombre FROM %1.nUsuarios WHERE NombreUsuario = ?").arg(base), {usuario});
    QCOMPARE(guardado.toString(), nombre.isNull() ? usuario : nombre.trimmed());
    if (primero)
        QCOMPARE(
            central_
                ->Valor(
                    QStringLiteral("SELECT IdUsuario FROM %1.nUsuarios WHERE NombreUsuario = ?").arg(base),
                    {usuario})
                .toInt(),
            1);
    limpia();
}

QTEST_MAIN(TestIngresoWeb)
#include "tst_ingresoweb.moc"
