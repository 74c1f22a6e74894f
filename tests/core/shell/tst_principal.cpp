// The main window: every menu item with its caption and visibility, the toolbar, the
// exit order, the documents, the About box and the remote-only menus.
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/platform/programa.h"
#include "core/screens/permisos.h"
#include "core/shell/frmacerca.h"
#include "core/shell/frmprincipal.h"
#include "core/shell/salida.h"
#include "tests/common/prueba.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

using namespace ModZelt;

namespace {
// Both records are at file scope because a plain function and the windows' close events write to
// them; init() clears them before each case.
int salidas = 0;
// Window closings and the program's exit go into one list, so a single comparison proves their
// order.
QStringList descargas;
// Installed by initTestCase() as the program's exit. It records the call and returns, so the case
// goes on and can count a second exit; "fin" marks where the exit falls among the closings.
void RegistraSalida(int) {
    ++salidas;
    descargas << QStringLiteral("fin");
}

// A window that logs its objectName when it is closed. The name has to be set by the case, since
// without one the entry would be an empty string.
class Registrada : public QWidget {
  protected:
    void closeEvent(QCloseEvent* e) override {
        descargas << objectName();
        e->accept();
    }
};

// Both the expected table and the walk of the real menu bar produce this type, so the two lists
// can be compared index by index and field by field.
struct ItemEsperado {
    QString nombre;
    QString caption;
    // Holds the parent's object name, not its caption.
    QString padre; // empty for a top-level menu
    bool visible;
};

// The menu items in menu order, as the window's design gives them.
QList<ItemEsperado> TablaDeMenues() {
    QList<ItemEsperado> t;
    // Adds a top-level entry, whose parent stays empty. It does not change 'padre', so each menu()
    // call that has items is followed by an assignment to it.
    auto menu = [&](const char* n, const char* c, bool v = true) {
        t.append({QString::fromUtf8(n), QString::fromUtf8(c), {}, v});
    };
    QString padre;
    // 'padre' is captured by reference: an item belongs to whatever menu was assigned last. After
    // padre = "MnuArchivos", item("MnuAlimentos", "&Alimentos") appends {MnuAlimentos, &Alimentos,
    // MnuArchivos, true}.
    auto item = [&](const char* n, const char* c, bool v = true) {
        t.append({QString::fromUtf8(n), QString::fromUtf8(c), padre, v});
    };
    menu("MnuArchivos", "&Archivos");
    padre = QStringLiteral("MnuArchivos");
    item("MnuAlimentos", "&Alimentos");
    item("MnuComponentes", "&Componentes");
    item("MnuIngestas", "Ingestas Diarias");
    item("MnuEquivalencias", "Alimentos y Equivalencias", false);
    item("MnuReemplazosSel", "Alimentos y Reemplazos");
    item("MnuComentarios", "&Comentarios");
    item("MnuRecomendaciones", "&Recomendaciones");
    item("MnuIngestasDiarias", "&Ingestas Diarias Recomendadas");
    item("MnuPlatos", "&Componentes para Platos");
    item("MnuDatos", "&Datos Antropométricos");
    // Separators are written with the caption "-", the same mark ItemsDeLaVentana() gives them.
    item("Linea6", "-");
    item("MnuAnalisis", "&Analisis de Laboratorio");
    item("MnuPatologias", "&Patologías");
    item("Linea11", "-");
    item("MnuLocalidades", "&Localidades");
    item("MnuObras", "Obras Sociales");
    item("Linea4", "-");
    // Captions are compared exactly, so the trailing blank counts.
    item("MnuHorarios", "&Horarios ");
    item("MnuFeriados", "&Feriados");
    item("MnuVacaciones", "&Vacaciones");
    item("Linea5", "-");
    item("MnuSalir", "&Salir");
    menu("MnuUtilidades", "&Utilidades");
    padre = QStringLiteral("MnuUtilidades");
    item("MnuTurnos", "&Turnos");
    item("Linea22", "-");
    item("MnuRecetas", "Recetas");
    item("Linea7", "-");
    item("MnuListados", "&Listados");
    item("Linea10", "-");
    item("MnuAjustes", "&Opciones");
    menu("MnuNutricion", "&Nutrición");
    padre = QStringLiteral("MnuNutricion");
    item("MnuPacientes", "&Pacientes");
    item("Linea9", "-", false);
    menu("MnuSeguridad", "&Seguridad");
    padre = QStringLiteral("MnuSeguridad");
    item("MnuUsuarios", "&Usuarios");
    item("Linea8", "-");
    item("MnuPermisos", "&Permisos");
    menu("MnuDatosDB", "&Datos", false); // remote storage mode only
    padre = QStringLiteral("MnuDatosDB");
    item("MnuExportar", "Exportar Datos");
    menu("MnuAcerca", "&Acerca de ...");
    padre = QStringLiteral("MnuAcerca");
    item("MnuAcercaDe", "&Acerca de Tavelo");
    item("Linea21", "-");
    item("MnuDieta", "&Ver Modelo de Dieta");
    item("MnuManual", "&Manual del Usuario");
    item("MnuActualizacion", "&Actualizaciones", false); // remote storage mode only
    // The menu is hidden but its items are expected as visible: QAction::isVisible() reports the
    // action's own flag, not whether the menu that holds it can be reached.
    menu("MnuOculto", "&Ocultos", false);
    padre = QStringLiteral("MnuOculto");
    // These rows go through item() with its default visibility. Adding or removing one also means
    // changing the count of 27 checked in cadaItemConNombreTextoYVisibilidad().
    const char* const ocultos[][2] = {{"MnuGruposAlimentos", "Grupos de Alimentos"},
                                      {"MnuIngestaABM", "Ingestas Diaria Recomendada"},
                                      {"MnuGruposLaboratorio", "Grupos de Analisis de Laboratorio"},
                                      {"MnuRecordatorio", "Recordatorio"},
                                      {"MnuGruposRecetas", "Grupos de Recetas"},
                                      {"MnuImprimirDietas", "Imprimir Dietas"},
                                      {"MnuHistoriaClinica", "Historia Clinica"},
                                      {"MnuHabitos", "Habitos"},
                                      {"MnuHabitosPreguntas", "Habitos Preguntas"},
                                      {"MnuHabitosAlimentos", "Habitos Alimentos"},
                                      {"MnuObservaciones", "Observaciones"},
                                      {"MnuAntropometria", "Antropometría"},
                                      {"MnuGraficas", "Gráficas"},
                                      {"MnuCalorias", "Calorias"},
                                      {"MnuTablas", "Tablas"},
                                      {"MnuDistribucionDiaria", "Distribución Diaria"},
                                      {"MnuSugerencias", "Sugerencias"},
                                      {"MnuReemplazos", "Reemplazos"},
                                      {"MnuMosaico", "Mosaico"},
                                      {"MnuPlatosImagen", "Platos"},
                                      {"MnuAnexo", "Anexo"},
                                      {"MnuTablaEdicionNueva", "Comentarios Tabla Alminentos"},
                                      {"MnuTablaEdicionEqui", "Equivalencias Tabla Alminentos"},
                                      {"MnuTablaDiariaEqui", "Equivalencias Tabla Diaria"},
                                      {"MnuRecetasComentarios", "Recetas Comentarios"},
                                      {"MnuRecetasEquivalencias", "Recetas Equivalencias"},
                                      {"MnuReemEditaEqui", "Equivalencias Reemplazos"}};
    for (const auto& o : ocultos)
        item(o[0], o[1]);
    return t;
}

// The window's items as found by walking its menu bar (not through its own lists).
QList<ItemEsperado> ItemsDeLaVentana(QMainWindow* w) {
    QList<ItemEsperado> r;
    // The walk goes one level down. A submenu inside one of these menus would be listed as a
    // single item, without its contents.
    for (QAction* top : w->menuBar()->actions()) {
        r.append({top->objectName(), top->text(), {}, top->isVisible()});
        // A top-level action without a menu keeps its own row and contributes no children.
        if (!top->menu()) continue;
        // A separator's real text is empty, so it is turned into "-" to match the table; the empty
        // text itself is checked separately through Items().
        for (QAction* a : top->menu()->actions())
            r.append({a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(), top->objectName(),
                      a->isVisible()});
    }
    return r;
}
} // namespace

// The cases share process-wide state: the exit function, the registry of loaded windows, the
// edition code, the program folder and the document viewer. init() and cleanup() bring most of it
// back to a known start, and cases that change the rest put it back at their end. Windows are
// opened through Ventanas, which also unloads them, so the cases do not delete them.
class TestPrincipal : public QObject {
    Q_OBJECT

  private slots:
    // Must be in place before any case leaves the program, since several of them trigger the real
    // exit path.
    void initTestCase() { EstableceSalidaPrograma(&RegistraSalida); }
    void cleanupTestCase() { EstableceSalidaPrograma(nullptr); }
    // The title is set after ReiniciaEstado(), so the reset cannot overwrite it, and before any
    // case opens the window that displays it.
    void init() {
        ReiniciaEstado();
        Permisos::LimpiaFlags();
        ReiniciaSalida();
        salidas = 0;
        descargas.clear();
        TituloMensajes = QStringLiteral("Ordavia");
    }
    // Unloading the windows may add to the records; init() clears them before the next case. The
    // viewer is removed because documentosDeLaCarpetaDelPrograma() installs a lambda that refers
    // to a local list, which is gone once that case returns.
    void cleanup() {
        ReiniciaSalida();
        Ventanas::DescargaTodas();
        frmPrincipal::EstableceVisorDocumentos(nullptr);
    }

    void cadaItemConNombreTextoYVisibilidad() {
        auto* w = Ventanas::Abre<frmPrincipal>();
        const QList<ItemEsperado> esperados = TablaDeMenues();
        const QList<ItemEsperado> vistos = ItemsDeLaVentana(w);
        // Checked before the loop because a failed QCOMPARE leaves the case; otherwise a shorter
        // list would be indexed past its end.
        QCOMPARE(vistos.size(), esperados.size());
        for (int i = 0; i < esperados.size(); ++i) {
            // Put in each failure text to name the row, for example "item 1 (MnuAlimentos)".
            const QString donde = QStringLiteral("item %1 (%2)").arg(i).arg(esperados[i].nombre);
            QVERIFY2(vistos[i].nombre == esperados[i].nombre, qPrintable(donde + " es " + vistos[i].nombre));
            QVERIFY2(vistos[i].caption == esperados[i].caption,
                     qPrintable(donde + " dice " + vistos[i].caption));
            QVERIFY2(vistos[i].padre == esperados[i].padre, qPrintable(donde));
            QVERIFY2(vistos[i].visible == esperados[i].visible, qPrintable(donde));
        }
        // Adds each comparison as 0 or 1. The total checks the expected table itself, which would
        // otherwise go unnoticed if a row were missing from both it and the window.
        int ocultos = 0;
        for (const auto& e : esperados)
            ocultos += e.padre == QLatin1String("MnuOculto");
        QCOMPARE(ocultos, 27);
        QCOMPARE(w->windowTitle(), QStringLiteral(" Ordavia."));
        QCOMPARE(w->objectName(), QStringLiteral("frmPrincipal"));
        // No item has a shortcut or a check mark; a separator is a bare line, no text
        // drawn beside it.
        for (QAction* a : w->Items()) {
            QVERIFY(a->shortcut().isEmpty());
            QVERIFY(!a->isCheckable());
            if (a->isSeparator()) QVERIFY2(a->text().isEmpty(), qPrintable(a->objectName()));
        }
    }

    void barraDeHerramientas() {
        auto* w = Ventanas::Abre<frmPrincipal>();
        QCOMPARE(w->Toolbar1->objectName(), QStringLiteral("Toolbar1"));
        QStringList claves, ayudas;
        for (QAction* a : w->Toolbar1->actions()) {
            // The action's data is the key that Toolbar1_ButtonClick() receives, as
            // salirDeLaBarra() does with "Salir".
            claves << a->data().toString();
            ayudas << a->toolTip();
            // The bar shows icons without text, so a button lacking its icon would be blank and
            // the tooltip is its label.
            QVERIFY(!a->icon().isNull());
        }
        QCOMPARE(claves, (QStringList{"Alimentos", "Pacientes", "Turnos", "Opciones", "Salir"}));
        QCOMPARE(ayudas, (QStringList{"Alimentos", "Pacientes", "Turnos", "Opciones", "Salir"}));
        QCOMPARE(w->Toolbar1->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(w->statusBar()->objectName(), QStringLiteral("barra"));
    }

    void permisosNoDisponible() {
        auto* w = Ventanas::Abre<frmPrincipal>();
        // Created once the window is open, so it records what the click causes.
        Prueba::GrabadorMensajes m;
        w->Item(QStringLiteral("MnuPermisos"))->trigger();
        QCOMPARE(m.vistos.size(), 1);
        QCOMPARE(m.Ultimo().texto, QStringLiteral("Opción NO disponible en esta versión"));
        QCOMPARE(m.Ultimo().estilo, int(Msg::vbCritical));
        // This message carries its own title instead of TituloMensajes, which init() sets to
        // "Ordavia".
        QCOMPARE(m.Ultimo().titulo, QStringLiteral("Atención"));
        // The one loaded window is the main window itself: the item opened nothing.
        QCOMPARE(Ventanas::Cargadas().size(), 1);
    }

    // Triggering an item that has no screen behind it must be silent: no window beyond the main
    // one and no message.
    void itemsDePantallasQueAunNoExistenNoAbrenNada() {
        auto* w = Ventanas::Abre<frmPrincipal>();
        Prueba::GrabadorMensajes m;
        for (const char* n : {"MnuAlimentos", "MnuTurnos", "MnuUsuarios", "MnuListados"})
            w->Item(QLatin1String(n))->trigger();
        QCOMPARE(Ventanas::Cargadas().size(), 1);
        QVERIFY(m.vistos.isEmpty());
    }

    void salirDescargaLaMasNuevaPrimeroYLuegoLaPrincipal() {
        auto* w = Ventanas::Abre<frmPrincipal>();
        // The main window records its own unload through the exit it triggers.
        for (const char* n : {"primera", "segunda", "tercera"}) {
            // Allocated on the heap and handed to Ventanas, because leaving the program unloads
            // and destroys the registered windows.
            auto* v = new Registrada;
            v->setObjectName(QLatin1String(n));
            Ventanas::Registra(v);
            v->show();
        }
        // Turns null when the window is destroyed, while 'w' would be left dangling.
        QPointer<frmPrincipal> p(w);
        // The signal is emitted during destruction, so the lambda uses nothing of the window and
        // writes to the file-scope list.
        connect(w, &QObject::destroyed, [] { descargas << QStringLiteral("frmPrincipal"); });
        w->MnuSalir_Click();
        // Registered as primera, segunda, tercera, they close in reverse. The main window is
        // destroyed after them, and the exit function runs once no window is left.
        QCOMPARE(descargas, (QStringList{"tercera", "segunda", "primera", "frmPrincipal", "fin"}));
        QCOMPARE(salidas, 1);
        // There is no wait before this check: the window is already destroyed when
        // MnuSalir_Click() returns, so 'w' must not be used after that call.
        QVERIFY(p.isNull());
    }

    void cerrarLaVentanaTerminaUnaVez() {
        auto* w = Ventanas::Abre<frmPrincipal>();
        auto* v = new Registrada;
        v->setObjectName(QStringLiteral("otra"));
        Ventanas::Registra(v);
        v->show();
        w->close();
        // Unlike "&Salir", the close box leaves the exit to the event loop, so it has to be waited
        // for.
        QTRY_COMPARE(salidas, 1);
        // Gives a second queued exit the chance to run; without this pause the next count could
        // pass too early.
        QTest::qWait(20);
        QCOMPARE(salidas, 1);
        // The main window does not appear because this case does not connect to its destroyed
        // signal.
        QCOMPARE(descargas, (QStringList{"otra", "fin"}));
    }

    void salirDeLaBarra() {
        auto* w = Ventanas::Abre<frmPrincipal>();
        w->Toolbar1_ButtonClick(QStringLiteral("Salir"));
        // Compared without waiting: the toolbar button ends the program within the call, as the
        // menu item does.
        QCOMPARE(salidas, 1);
    }

    void documentosDeLaCarpetaDelPrograma() {
        QTemporaryDir dir;
        EstableceCarpetaPrograma(dir.path());
        QStringList abiertos;
        // Collects the paths instead of opening them, so the case needs no PDF reader.
        frmPrincipal::EstableceVisorDocumentos([&](const QString& r) { abiertos << r; });
        auto* w = Ventanas::Abre<frmPrincipal>();
        Prueba::GrabadorMensajes m;
        w->Item(QStringLiteral("MnuDieta"))->trigger();
        w->Item(QStringLiteral("MnuManual"))->trigger();
        // Neither file was created in the folder, yet both paths reach the viewer: the window does
        // not check that a document exists before asking for it.
        QCOMPARE(abiertos, (QStringList{QDir(dir.path()).filePath("Modelo de Dieta.pdf"),
                                        QDir(dir.path()).filePath("ManualTavelo.pdf")}));
        QVERIFY(QFileInfo(abiertos.first()).isAbsolute());
        QVERIFY(m.vistos.isEmpty()); // a missing file shows nothing of ours
        // The setting outlives the case, whereas the temporary folder is deleted when it returns.
        EstableceCarpetaPrograma(QString());
    }

    // Without a viewer for the document the workstation says so, naming the file; a file the
    // launcher opens, or one it cannot find, shows nothing of ours.
    void documentoSinVisor_data() {
        QTest::addColumn<int>("salida"); // the launcher's exit code; -1: no launcher at all
        QTest::addColumn<bool>("aviso");
        // A launcher that cannot be started and the codes 3 and 4 lead to the message; 0 and 2
        // stay quiet. Code 2 is what xdg-open returns for a file it cannot find.
        QTest::newRow("sin lanzador") << -1 << true;
        QTest::newRow("ningún visor para el tipo") << 3 << true;
        QTest::newRow("el visor falló") << 4 << true;
        QTest::newRow("abierto") << 0 << false;
        QTest::newRow("archivo inexistente") << 2 << false;
    }
    void documentoSinVisor() {
        QFETCH(int, salida);
        QFETCH(bool, aviso);
        // 'dir' is the program folder that should hold the manual; 'programas' becomes the entire
        // PATH, so whatever is put there decides which launcher is found.
        QTemporaryDir dir, programas;
        EstableceCarpetaPrograma(dir.path());
        // The launcher script writes the argument it was given into this file, which proves both
        // that it ran and what it was asked to open.
        const QString pedido = QDir(programas.path()).filePath(QStringLiteral("pedido"));
        // With -1 no script is written, so the search for xdg-open finds nothing.
        if (salida >= 0) {
            QFile lanzador(QDir(programas.path()).filePath(QStringLiteral("xdg-open")));
            QVERIFY(lanzador.open(QIODevice::WriteOnly));
            // For code 3 the script writes its first argument to 'pedido' and ends with "exit 3".
            // arg() leaves '%s' alone because its place markers are a percent sign followed by a
            // digit. The shell is named by its full path and printf is built into it, so the
            // script does not depend on the reduced PATH.
            lanzador.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                               .arg(pedido)
                               .arg(salida)
                               .toUtf8());
            // Closing flushes the script to disk before anything tries to run it.
            lanzador.close();
            // A newly written file is not executable, and without this permission the launcher
            // could not be started.
            lanzador.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        const QByteArray camino = qgetenv("PATH");
        // Replaces PATH rather than extending it, so an xdg-open installed on the host cannot be
        // picked up. The old value is kept in 'camino' because the environment belongs to the
        // whole process.
        qputenv("PATH", programas.path().toLocal8Bit());
        auto* w = Ventanas::Abre<frmPrincipal>();
        Prueba::GrabadorMensajes m;
        w->Item(QStringLiteral("MnuManual"))->trigger();
        const QString ruta = QDir(dir.path()).filePath(QStringLiteral("ManualTavelo.pdf"));
        // Waits until the launcher has really started. Otherwise the quiet rows could pass merely
        // because nothing had happened yet.
        if (salida >= 0) QTRY_VERIFY(QFile::exists(pedido));
        if (aviso) {
            QTRY_COMPARE(m.vistos.size(), 1);
            QCOMPARE(m.Ultimo().texto,
                     QStringLiteral("No hay un programa instalado para abrir el archivo ") + ruta);
            QCOMPARE(m.Ultimo().estilo, int(Msg::vbExclamation));
            QCOMPARE(m.Ultimo().titulo, QStringLiteral("Ordavia"));
        } else {
            // Silence cannot be waited for as an event, so the launcher gets time to end and a
            // message time to appear before the list is found empty.
            QTest::qWait(200);
            QVERIFY(m.vistos.isEmpty());
        }
        if (salida >= 0) {
            // Read after the message or the pause, not as soon as the file exists: the shell
            // creates it for the redirection before printf fills it.
            QFile f(pedido);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromLocal8Bit(f.readAll()), ruta);
        }
        qputenv("PATH", camino);
        EstableceCarpetaPrograma(QString());
    }

    void acercaDeEsModal() {
        QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
        auto* w = Ventanas::Abre<frmPrincipal>();
        QString version, titulo;
        bool modal = false;
        // Prepared before the trigger, because a modal dialog holds trigger() until it is closed.
        // The lambda presses Command1 to close it, and the locals it captures by reference are
        // still alive then.
        Prueba::ContestaModal([&](QWidget* d) {
            // The texts are copied out and compared after the dialog has closed: a failed QCOMPARE
            // inside the lambda would return from the lambda alone, not from the case.
            modal = d->isModal() && qobject_cast<frmacerca*>(d);
            titulo = d->windowTitle();
            version = d->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
            Prueba::Pulsa(d, QStringLiteral("Command1"));
        });
        w->Item(QStringLiteral("MnuAcercaDe"))->trigger();
        QVERIFY(modal);
        QCOMPARE(titulo, QStringLiteral(" Acerca de Tavelo"));
        QCOMPARE(version, QStringLiteral(" 2.4.0"));
    }

    // Each part is printed as a plain number without padding and the text starts with a blank: 2,
    // 10, 0 gives " 2.10.0" and 3, 0, 12 gives " 3.0.12".
    void textoDeVersion_data() {
        QTest::addColumn<int>("mayor");
        QTest::addColumn<int>("menor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("texto");
        QTest::newRow("2.4.0") << 2 << 4 << 0 << " 2.4.0";
        QTest::newRow("menor 10") << 2 << 10 << 0 << " 2.10.0";
        QTest::newRow("revision 12") << 3 << 0 << 12 << " 3.0.12";
    }
    void textoDeVersion() {
        QFETCH(int, mayor);
        QFETCH(int, menor);
        QFETCH(int, revision);
        QFETCH(QString, texto);
        QCOMPARE(frmacerca::TextoVersion(mayor, menor, revision), texto);
    }

    void menuesDelModoRemoto_data() {
        QTest::addColumn<int>("edicion");
        QTest::newRow("local") << 0;
        QTest::newRow("remoto") << 3;
    }
    void menuesDelModoRemoto() {
        QFETCH(int, edicion);
        // Set before the window is opened, so that both its construction and its first activation
        // see the edition.
        CodigoEdicion = std::uint8_t(edicion);
        auto* w = Ventanas::Abre<frmPrincipal>();
        w->activateWindow();
        QTest::qWait(20);
        QCOMPARE(w->Item(QStringLiteral("MnuDatosDB"))->isVisible(), edicion == 3);
        QCOMPARE(w->Item(QStringLiteral("MnuActualizacion"))->isVisible(), edicion == 3);
        // A further activation, delivered directly so that it does not depend on the window
        // system. The menus must keep their state, not switch back or appear in the local edition.
        QCoreApplication::sendEvent(w, new QEvent(QEvent::WindowActivate));
        QCOMPARE(w->Item(QStringLiteral("MnuDatosDB"))->isVisible(), edicion == 3);
        CodigoEdicion = 0;
    }

    void textoDeFondoYBarraDeEstado() {
        // These shared texts are set before the window is opened because it takes them over at
        // that point.
        NombreUsuarioActual = QStringLiteral("Ana");
        ConectadoA = QStringLiteral("Tavelo");
        TituloPantallaPrincipal = QStringLiteral("Lic. Ana <b>Pérez</b>");
        auto* w = Ventanas::Abre<frmPrincipal>();
        QCOMPARE(w->TextoBarra(), QStringLiteral("Usuario:  Ana  -  Conectado a: Tavelo"));
        QCOMPARE(w->lblpantallaprincipal->text(), TituloPantallaPrincipal);
        // With the label's automatic format the <b> in the title would be read as markup; plain
        // text shows the customer's text exactly as stored.
        QCOMPARE(w->lblpantallaprincipal->textFormat(), Qt::PlainText);
        QCOMPARE(w->Label1->text(), QStringLiteral("Ordavia"));
        // A later change of the text shows at the next start only.
        TituloPantallaPrincipal = QStringLiteral("Otro");
        QCOMPARE(w->lblpantallaprincipal->text(), QStringLiteral("Lic. Ana <b>Pérez</b>"));
    }
};

// The macro supplies main() with the application object that widgets need. The .moc include after
// it is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPrincipal)
#include "tst_principal.moc"
