// The permission gates: menu flags at the main window's load, the gate test and each
// screen's buttons at its change of edit mode.
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/screens/permisos.h"
#include "core/shell/chequea.h"
#include "core/shell/frmprincipal.h"
#include "core/shell/salida.h"
#include "tests/common/prueba.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

using namespace ModZelt;

namespace {
// Installed as the program's exit routine for the whole run; it ignores its argument and just
// returns, so the test process goes on.
void SinSalida(int) {}

// Filas builds its rows by position, so a change of order here must be made there too.
const QStringList kCampos = {
    QStringLiteral("IdUsuario"), QStringLiteral("IdModulo"), QStringLiteral("Guardar"),
    QStringLiteral("Editar"),    QStringLiteral("Eliminar"), QStringLiteral("Imprimir"),
    QStringLiteral("Ver"),       QStringLiteral("Origen"),   QStringLiteral("Menues")};

// Permission rows in memory, in the order given: Origen, Menues, Guardar, Editar,
// Eliminar, Imprimir, Ver.
RsPtr Filas(const QVector<QVector<QVariant>>& filas) {
    QVector<QVector<QVariant>> datos;
    int id = 1;
    // Each row needs all seven values. The first two, Origen and Menues, move to the end, and the
    // user is 1 with modules numbered from 1.
    for (const auto& f : filas)
        datos.append({1, id++, f[2], f[3], f[4], f[5], f[6], f[0], f[1]});
    auto rs = std::make_shared<Recordset>();
    rs->AbreDesdeDatos(kCampos, datos);
    return rs;
}

// A screen with the four standard buttons.
QWidget* Pantalla(const QString& nombre) {
    // Has no parent, so the caller owns it; the buttons go with it.
    auto* w = new QWidget;
    w->setObjectName(nombre);
    for (const char* b : {"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir", "cmdVisualiza"}) {
        auto* p = new QPushButton(w);
        p->setObjectName(QLatin1String(b));
    }
    return w;
}

// One flag per button, in the order Pantalla creates them; the expected lists below follow it.
// Each button must exist, as the pointer found is used unchecked.
QList<bool> Estados(QWidget* w) {
    QList<bool> r;
    for (const char* b : {"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir", "cmdVisualiza"})
        r << w->findChild<QPushButton*>(QLatin1String(b))->isEnabled();
    return r;
}
} // namespace

class TestPermisos : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno_;

  private slots:
    void initTestCase() { EstableceSalidaPrograma(&SinSalida); }
    void cleanupTestCase() { EstableceSalidaPrograma(nullptr); }
    // Menu flags and exit state are global, so they are cleared here and again in cleanup, or one
    // test's refusals would reach the next.
    void init() {
        entorno_ = std::make_unique<Prueba::Entorno>();
        Permisos::LimpiaFlags();
        ReiniciaSalida();
        TituloMensajes = QStringLiteral("Ordavia");
    }
    void cleanup() {
        ReiniciaSalida();
        entorno_.reset();
        Permisos::LimpiaFlags();
    }

    void banderasDeMenu_data() {
        QTest::addColumn<QVector<QVector<QVariant>>>("filas");
        QTest::addColumn<bool>("alimentos");
        // A default QVariant is null and stands for a database null.
        const QVariant n;
        QTest::newRow("sin filas") << QVector<QVector<QVariant>>{} << true;
        QTest::newRow("Ver 0") << QVector<QVector<QVariant>>{{"frmAlimentos", "MnuAlimentos", 1, 1, 1, 1, 0}}
                               << false;
        // For a menu any of the non-zero values tried here grants; a button needs exactly 1.
        QTest::newRow("Ver 2 habilita")
            << QVector<QVector<QVariant>>{{"frmAlimentos", "MnuAlimentos", 1, 1, 1, 1, 2}} << true;
        // Menues is compared exactly, in case and in blanks, so a row that differs in either
        // leaves the item enabled. Origen is matched more loosely for the buttons.
        QTest::newRow("minusculas no coinciden")
            << QVector<QVector<QVariant>>{{"frmAlimentos", "mnualimentos", 1, 1, 1, 1, 0}} << true;
        QTest::newRow("blanco final no coincide")
            << QVector<QVector<QVariant>>{{"frmAlimentos", "MnuAlimentos ", 1, 1, 1, 1, 0}} << true;
        // With several rows for one item each overwrites the one before: 0 then 1 enables, 1 then
        // 0 disables. For buttons the first row wins instead.
        QTest::newRow("la ultima fila decide")
            << QVector<QVector<QVariant>>{{"a", "MnuAlimentos", 1, 1, 1, 1, 0},
                                          {"b", "MnuAlimentos", 1, 1, 1, 1, 1}}
            << true;
        QTest::newRow("la ultima fila decide (al reves)")
            << QVector<QVector<QVariant>>{{"a", "MnuAlimentos", 1, 1, 1, 1, 1},
                                          {"b", "MnuAlimentos", 1, 1, 1, 1, 0}}
            << false;
        QTest::newRow("Ver nulo rehusa")
            << QVector<QVector<QVariant>>{{"frmAlimentos", "MnuAlimentos", 1, 1, 1, 1, n}} << false;
    }
    void banderasDeMenu() {
        QFETCH(QVector<QVector<QVariant>>, filas);
        QFETCH(bool, alimentos);
        // The rows must be in place before the window opens, since its load is what turns them
        // into flags.
        RsPermisos = Filas(filas);
        auto* principal = Ventanas::Abre<frmPrincipal>();
        QCOMPARE(principal->Item(QStringLiteral("MnuAlimentos"))->isEnabled(), alimentos);
        QCOMPARE(Permisos::FlagMenu(QStringLiteral("MnuAlimentos")), alimentos);
        QVERIFY(RsPermisos->Eof()); // left at its end
        // Items that no row names keep their design state.
        QVERIFY(principal->Item(QStringLiteral("MnuComponentes"))->isEnabled());
        QVERIFY(principal->Item(QStringLiteral("MnuHabitos"))->isEnabled());
    }

    void menuDeshabilitadoMuestraElAviso() {
        RsPermisos = Filas({{"frmHabitos", "MnuHabitos", 1, 1, 1, 1, 0}});
        Ventanas::Abre<frmPrincipal>();
        Prueba::GrabadorMensajes m;
        // A hidden flag still gates.
        QVERIFY(!Permisos::MenuHabilitado(QStringLiteral("MnuHabitos")));
        QCOMPARE(m.vistos.size(), 1);
        QCOMPARE(m.Ultimo().texto, QStringLiteral("Función deshabilitada para este Usuario"));
        QCOMPARE(m.Ultimo().estilo, int(Msg::vbCritical));
        QCOMPARE(m.Ultimo().titulo, QStringLiteral("Ordavia"));
        // No row names this item, so its gate is open and the message count stays at 1.
        QVERIFY(Permisos::MenuHabilitado(QStringLiteral("MnuTablas")));
        QCOMPARE(m.vistos.size(), 1);
    }

    void archivosGrisNoTocaSusItems() {
        int abiertas = 0;
        Ventanas::DefinePantalla(QStringLiteral("frmAlimentos"), [&] {
            ++abiertas;
            return new QWidget;
        });
        // The row refuses the parent menu only. Alimentos has no row of its own, and the toolbar
        // asks for that item's flag, so its screen still opens.
        RsPermisos = Filas({{"", "MnuArchivos", 1, 1, 1, 1, 0}});
        auto* principal = Ventanas::Abre<frmPrincipal>();
        QVERIFY(!principal->Item(QStringLiteral("MnuArchivos"))->isEnabled());
        QVERIFY(principal->Item(QStringLiteral("MnuAlimentos"))->isEnabled());
        Prueba::GrabadorMensajes m;
        principal->Toolbar1_ButtonClick(QStringLiteral("Alimentos"));
        QCOMPARE(abiertas, 1);
        QVERIFY(m.vistos.isEmpty());
        QVERIFY(Ventanas::Busca(QStringLiteral("frmAlimentos")));
    }

    void barraConPuertaCerrada() {
        int abiertas = 0;
        Ventanas::DefinePantalla(QStringLiteral("frmPersonas"), [&] {
            ++abiertas;
            return new QWidget;
        });
        // The toolbar key, the menu item and the screen have different names here: Pacientes is
        // gated by MnuPacientes and opens frmPersonas.
        RsPermisos = Filas({{"frmPersonas", "MnuPacientes", 1, 1, 1, 1, 0}});
        auto* principal = Ventanas::Abre<frmPrincipal>();
        Prueba::GrabadorMensajes m;
        principal->Toolbar1_ButtonClick(QStringLiteral("Pacientes"));
        // The gate is asked before the screen is built, so its factory does not run at all.
        QCOMPARE(abiertas, 0);
        QCOMPARE(m.Textos(), QStringList{QStringLiteral("Función deshabilitada para este Usuario")});
    }

    void botonesDeLaPantalla_data() {
        QTest::addColumn<QVector<QVector<QVariant>>>("filas");
        QTest::addColumn<bool>("editando");
        QTest::addColumn<QList<bool>>("esperado");
        const QVariant n;
        const QList<bool> todos{true, true, true, true, true};
        const QList<bool> ninguno{false, false, false, false, false};
        // A row for another screen, with everything refused, must not touch this one. Without a
        // matching row the buttons stay as they were, even in edit mode.
        QTest::newRow("sin fila, consulta")
            << QVector<QVector<QVariant>>{{"frmotra", "", 0, 0, 0, 0, 1}} << false << todos;
        QTest::newRow("sin fila, edicion")
            << QVector<QVector<QVariant>>{{"frmotra", "", 0, 0, 0, 0, 1}} << true << todos;
        QTest::newRow("todo permitido, consulta")
            << QVector<QVector<QVariant>>{{"frmlocalidades", "", 1, 1, 1, 1, 1}} << false << todos;
        // Edit mode disables all five buttons although each right is granted.
        QTest::newRow("todo permitido, edicion")
            << QVector<QVector<QVariant>>{{"frmlocalidades", "", 1, 1, 1, 1, 1}} << true << ninguno;
        QTest::newRow("todo rehusado")
            << QVector<QVector<QVariant>>{{"frmlocalidades", "", 0, 0, 0, 0, 1}} << false << ninguno;
        // 2, -1 and null all refuse. The fifth button, cmdVisualiza, follows Imprimir and not Ver.
        QTest::newRow("solo 1 concede") << QVector<QVector<QVariant>>{{"frmlocalidades", "", 2, -1, n, 1, 1}}
                                        << false << QList<bool>{false, false, false, true, true};
        // Origen is matched without regard to case or outer blanks. Ver is 1 here, yet
        // cmdVisualiza is off because Imprimir is 0.
        QTest::newRow("origen con blancos y mayusculas")
            << QVector<QVector<QVariant>>{{" FRMLOCALIDADES ", "", 1, 0, 1, 0, 1}} << false
            << QList<bool>{true, false, true, false, false};
        // The second row grants everything, but only the first is used: 0, 1, 0, 1 gives off, on,
        // off, on, and cmdVisualiza on with Imprimir.
        QTest::newRow("la primera fila decide")
            << QVector<QVector<QVariant>>{{"frmlocalidades", "", 0, 1, 0, 1, 1},
                                          {"frmlocalidades", "", 1, 1, 1, 1, 1}}
            << false << QList<bool>{false, true, false, true, true};
        // A row with an empty Origen belongs to no screen, so its zeros refuse nothing.
        QTest::newRow("origen vacio no coincide")
            << QVector<QVector<QVariant>>{{"", "", 0, 0, 0, 0, 1}} << false << todos;
    }
    void botonesDeLaPantalla() {
        QFETCH(QVector<QVector<QVariant>>, filas);
        QFETCH(bool, editando);
        QFETCH(QList<bool>, esperado);
        RsPermisos = Filas(filas);
        // The object name given here is what Origen is compared with.
        std::unique_ptr<QWidget> w(Pantalla(QStringLiteral("frmlocalidades")));
        Permisos::AplicaPermisos(w.get(), editando);
        QCOMPARE(Estados(w.get()), esperado);
    }

    void reglaDeCargaIgnoraLaEdicion() {
        RsPermisos = Filas({{"frmlocalidades", "", 1, 0, 1, 1, 1}});
        std::unique_ptr<QWidget> w(Pantalla(QStringLiteral("frmlocalidades")));
        // The load rule takes no edit flag; only the rights count, so Editar at 0 turns off
        // cmdModificar alone.
        Permisos::AplicaPermisosCarga(w.get(), Permisos::MapaEstandar());
        QCOMPARE(Estados(w.get()), (QList<bool>{true, false, true, true, true}));
    }

    void sinRsPermisosNadaCambia() {
        RsPermisos.reset();
        std::unique_ptr<QWidget> w(Pantalla(QStringLiteral("frmlocalidades")));
        // One button is off beforehand, so the check shows that a null recordset neither disables
        // nor enables anything.
        w->findChild<QPushButton*>(QStringLiteral("cmdEliminar"))->setEnabled(false);
        Permisos::AplicaPermisos(w.get(), false);
        QCOMPARE(Estados(w.get()), (QList<bool>{true, true, false, true, true}));
    }

    void derechosCambiadosLleganAlSiguienteCambioDeModo() {
        // The login's own query: the scan re-reads it from the database.
        entorno_->AgregaUsuario(4, QStringLiteral("Ana"), QStringLiteral("x"));
        // Module 13 has to be the one the permission query ties to frmlocalidades, or the later
        // update could not turn off cmdEliminar.
        Ejecuta(QStringLiteral(
            "INSERT INTO nUsuariosPermisos (IdUsuario, IdModulo, Guardar, Editar, Eliminar, Imprimir, "
            "Ver) VALUES (4, 13, 1, 1, 1, 1, 1)"));
        RsPermisos = AbreRecordset(ConsultaPermisos(), {4});
        std::unique_ptr<QWidget> w(Pantalla(QStringLiteral("frmlocalidades")));
        Permisos::AplicaPermisos(w.get(), false);
        QCOMPARE(Estados(w.get()), (QList<bool>{true, true, true, true, true}));
        Ejecuta(QStringLiteral(
            "UPDATE nUsuariosPermisos SET Eliminar = 0 WHERE IdUsuario = 4 AND IdModulo = 13"));
        // RsPermisos is not opened again here; this call itself has to pick up the changed row,
        // and only cmdEliminar goes off.
        Permisos::AplicaPermisos(w.get(), false);
        QCOMPARE(Estados(w.get()), (QList<bool>{true, true, false, true, true}));
    }

    void sinFilasTodoHabilitado() {
        // An open recordset with no rows, unlike the null one above: the main window loads
        // normally and every flag stays granted.
        RsPermisos = Filas({});
        auto* principal = Ventanas::Abre<frmPrincipal>();
        for (QAction* a : principal->Items()) {
            QVERIFY2(Permisos::FlagMenu(a->objectName()), qPrintable(a->objectName()));
            // Qt greys a hidden action; every shown one is enabled.
            if (a->isVisible()) QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        }
        Prueba::GrabadorMensajes m;
        QVERIFY(Permisos::MenuHabilitado(QStringLiteral("MnuUsuarios")));
        QVERIFY(m.vistos.isEmpty());
    }
};

QTEST_MAIN(TestPermisos)
#include "tst_permisos.moc"
