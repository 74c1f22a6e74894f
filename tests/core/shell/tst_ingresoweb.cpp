// The remote build's real login dialog and main window against a central service and a
// customer database on the private MariaDB server.
#include "tests/common/central.h"
#include "tests/core/shell/contestador.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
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
    LiberaConexion();
    ReiniciaRemoto();
    ReiniciaSalida();
    frmLogin::ReiniciaIntentos();
    salidas = 0;
    central_->EscribeConfiguracion();
    central_->Reinicia();
    central_->AgregaHistorial(3, QStringLiteral("Versión 2.3.0"), 1, QStringLiteral("Turnos"), 1);
    central_->AgregaHistorial(7, QStringLiteral("Versión 2.4.0"), 1, QStringLiteral("Correo"), 2);
    // The remote build.
    frmLogin::EstableceEdicion(3);
    login_ = new frmLogin();
    login_->show();
    QCOMPARE(CodigoEdicion, std::uint8_t(3));
}

void TestIngresoWeb::cleanup() {
    // A main window left open is unloaded here; whatever it still shows is answered, and
    // the exit it queues runs before the next case.
    Contestador c;
    delete login_.data();
    Ventanas::DescargaTodas();
    QTest::qWait(30);
    LiberaConexion();
    frmLogin::EstableceEdicion(0);
    entorno_.reset();
}

void TestIngresoWeb::Ingresa(const QString& usuario, const QString& clave) {
    login_->txtusuario->clear();
    login_->txtclave->clear();
    Prueba::Teclea(login_->txtusuario, usuario);
    Prueba::Teclea(login_->txtclave, clave);
    Prueba::Pulsa(login_, QStringLiteral("cmdAceptar"));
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

QTEST_MAIN(TestIngresoWeb)
#include "tst_ingresoweb.moc"
