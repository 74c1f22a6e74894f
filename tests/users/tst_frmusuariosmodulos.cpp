// The separate module catalogue editor and the main window's hidden buttons that open it
// and load the menu items into its table.
#include "tests/common/abm_prueba.h"
#include "tests/users/usuarios_prueba.h"
#include "users/frmusuariosmodulos.h"
#include "users/pantallas.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/shell/frmprincipal.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace AbmPrueba;
using namespace ModZelt;
using namespace UsuariosPrueba;

namespace {
// Fixes the table and key for the shared helper; the call is qualified so that it reaches that one
// and not this function. Tests read two things from the result: an invalid value means that the
// row does not exist, a null one that the column is empty.
QVariant Columna(int id, const QString& columna) {
    return AbmPrueba::Columna(QStringLiteral("UsuariosModulos"), QStringLiteral("IdModulo"), id, columna);
}

// All five flags start at 0 and Origen is fixed, so a test can tell values written by the screen
// from those it began with.
void Modulo(int id, const QString& nombre, const QString& menu) {
    Ejecuta(QStringLiteral("INSERT INTO UsuariosModulos (IdModulo, Nombre, Origen, Menues, MuestraGuardar, "
                           "MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer) "
                           "VALUES (?, ?, 'frmX', ?, 0, 0, 0, 0, 0)"),
            {id, nombre, menu});
}

void Par(int usuario, int modulo) {
    Ejecuta(QStringLiteral("INSERT INTO UsuariosPermisos (IdUsuario, IdModulo) VALUES (?, ?)"),
            {usuario, modulo});
}

// The pairs "usuario/modulo", sorted.
QStringList Pares() {
    // The module sorts before the user, so the pairs of a newly added module come last: 5/1, 7/1,
    // 5/2, 9/2, then 5/3.
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT IdUsuario, IdModulo FROM UsuariosPermisos ORDER BY IdModulo, IdUsuario"));
    QStringList r;
    // With no rows the loop ends at once and the result is an empty list, which is what
    // agregarSinUsuarios expects.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << rs->Texto(QStringLiteral("IdUsuario")) + QLatin1Char('/') +
                 rs->Texto(QStringLiteral("IdModulo"));
    return r;
}
} // namespace

// The screen under test is f and the recorded messages are in msg, both supplied by the base
// scenario. Tests type into the numbered boxes txtFields_0 onwards, press a button by name, and
// then look at the screen, the module row read by Columna and the permission pairs read by Pares.
// Saving a module touches both tables, so checking only one would miss half of the effect.
class TestFrmUsuariosModulos : public QObject, public Escenario<frmUsuariosModulos> {
    Q_OBJECT
    QStringList Habilitados() {
        // The names come out in the order of this array, whatever the layout, so expected lists
        // must follow the same order.
        QStringList r;
        for (const char* b : {"cmdAgregar", "cmdAceptar", "cmdCancelar", "cmdModificar", "cmdEliminar",
                              "cmdImprimir", "cmdVisualiza", "cmdSalir", "txtCodigo", "Frame1"})
            if (Habilitado(f, b)) r << QString::fromLatin1(b);
        return r;
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        // Codes 1 and 2 are taken, so the first module a test adds is number 3.
        Modulo(1, QStringLiteral("Pacientes"), QStringLiteral("MnuPacientes"));
        Modulo(2, QStringLiteral("Listados"), QStringLiteral("MnuListados"));
    }
    void cleanup() {
        CierraCaso();
        // A failed check leaves the test function at once, possibly with the forced failure still
        // in place. Removing it here keeps it from reaching the following tests.
        QuitaFalla();
    }

    void ventana() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral("Módulos de Sistema"));
        QCOMPARE(f->size(), QSize(621, 357));
        const QStringList captions = {" Código de Módulo:",  " Descripción :",      " Nombre del Módulo :",
                                      " Nombre del Menu :",  " Muestra Guardar :",  " Muestra Editar :",
                                      " Muestra Eliminar :", " Muestra Imprimir :", " Muestra Ver :"};
        // The caption's index is also the suffix of its label, and the boxes are numbered alike: 4
        // is Guardar and 5 is Editar.
        for (int i = 0; i < 9; ++i)
            QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblLabels_%1").arg(i))->text(), captions[i]);
        QCOMPARE(f->findChild<QLineEdit*>("txtFields_6")->maxLength(), 1);
        QVERIFY(!f->findChild<QTableView*>()->isVisibleTo(f)); // no list
        QList<QPushButton*> visibles;
        // Hidden buttons are skipped, so the list holds what the user can see in the panel.
        for (auto* b : f->findChild<QWidget*>("PanelBotones")->findChildren<QPushButton*>())
            if (b->isVisibleTo(f)) visibles << b;
        // findChildren does not return the buttons by position, so they are sorted by x before the
        // captions are compared.
        std::sort(visibles.begin(), visibles.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        QStringList botones; // left to right
        for (auto* b : visibles)
            botones << b->text();
        QCOMPARE(botones, (QStringList{"A&gregar", "&Aceptar", "&Cancelar", "&Modificar", "&Eliminar",
                                       "&Imprimir", "&Visualizar", "&Salir"}));
        // While viewing, the save and cancel buttons and the frame with the fields are off.
        // Pressing cmdAgregar below turns this round: only those three are on, so a code cannot be
        // loaded over a module being typed.
        QCOMPARE(Habilitados(), (QStringList{"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir",
                                             "cmdVisualiza", "cmdSalir", "txtCodigo"}));
        for (const char* marco : {"Frame1", "PanelBotones"})
            QCOMPARE(Prueba::FallaDisposicion(f->findChild<QWidget*>(marco)), QString());
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(Habilitados(), (QStringList{"cmdAceptar", "cmdCancelar", "Frame1"}));
    }

    // Empty flags are stored as shown; without users nothing else is written.
    void agregarSinUsuarios() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // The code is proposed by the screen as soon as adding starts, and the focus skips to the
        // description.
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("3"));
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>("txtFields_1"));
        Escribe(f, 1, QStringLiteral("Turnos"));
        // Only Editar is typed, as 0. The other four flags stay empty and are stored as 1, so an
        // empty box and a 0 must not be treated alike.
        Escribe(f, 5, QStringLiteral("0"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(msg->Ultimo().titulo, QString());
        for (const char* c : {"MuestraGuardar", "MuestraEliminar", "MuestraImprimir", "MuestraVer"})
            QCOMPARE(Columna(3, c).toInt(), 1);
        QCOMPARE(Columna(3, "MuestraEditar").toInt(), 0);
        // The menu box was never filled, and an empty text is stored as NULL, not as "".
        QVERIFY(Columna(3, "Menues").isNull());
        QCOMPARE(Pares(), QStringList());
        QVERIFY(!f->EstaAgregando());
        // A save leaves adding mode and clears the fields, ready for another code.
        QCOMPARE(AbmPrueba::Caja(f, 1), QString());
    }

    // User 5 has two pairs already but must receive only one for the new module, so users are
    // counted once however many rows they have: four pairs plus one each for 5, 7 and 9 make
    // seven.
    void agregarDaUnParACadaUsuario() {
        Par(5, 1);
        Par(5, 2);
        Par(7, 1);
        Par(9, 2);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, QStringLiteral("Turnos"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Pares(), (QStringList{"5/1", "7/1", "5/2", "9/2", "5/3", "7/3", "9/3"}));
    }

    // A modification keeps what was emptied and adds only the pairs a user lacks.
    void modificar() {
        // User 5 already has module 1 and user 7 has only module 2. Saving module 1 must add 7/1
        // alone, without repeating 5/1 or touching 7/2.
        Par(5, 1);
        Par(7, 2);
        Abre();
        CargaCodigo(f, "1");
        QCOMPARE(AbmPrueba::Caja(f, 3), QStringLiteral("MnuPacientes"));
        Prueba::Pulsa(f, "cmdModificar");
        QVERIFY(f->EstaModificando());
        // One box is emptied and another filled in the same save: the first keeps its stored
        // MnuPacientes, the second is overwritten. A menu name therefore cannot be removed by
        // clearing its box.
        Escribe(f, 3, QString());
        Escribe(f, 2, QStringLiteral("frmPersonas"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Columna(1, "Menues").toString(), QStringLiteral("MnuPacientes"));
        QCOMPARE(Columna(1, "Origen").toString(), QStringLiteral("frmPersonas"));
        QCOMPARE(Pares(), (QStringList{"5/1", "7/1", "7/2"}));
    }

    void codigo_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("descripcion");
        QTest::newRow("existente") << "2" << QStringList() << "Listados";
        QTest::newRow("inexistente") << "8" << QStringList{"Código no se encuentra"} << "";
        // "1.5" and "1a" must not be cut down to 1: that module exists, so a lenient conversion
        // would load it without any message.
        QTest::newRow("no es un número entero") << "1.5" << QStringList{"Código no se encuentra"} << "";
        QTest::newRow("letras detrás") << "1a" << QStringList{"Código no se encuentra"} << "";
        QTest::newRow("vacío") << "" << QStringList{"Ingrese Código"} << "";
    }
    void codigo() {
        QFETCH(QString, codigo);
        QFETCH(QStringList, mensajes);
        QFETCH(QString, descripcion);
        Abre();
        // Module 1 is loaded first, so that a failed search has something to clear and an empty
        // code something to leave alone.
        CargaCodigo(f, "1");
        CargaCodigo(f, codigo);
        QCOMPARE(msg->Textos(), mensajes);
        // A code that is found produces no message, so there is no last one to inspect.
        if (!mensajes.isEmpty()) {
            QCOMPARE(msg->Ultimo().estilo, 48);
            QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Mensaje del Sistema"));
        }
        if (codigo.isEmpty()) return; // the shown module stays
        // For a code that is not found this expects an empty description: the data of module 1
        // must not stay beside a search that failed.
        QCOMPARE(AbmPrueba::Caja(f, 1), descripcion);
        if (descripcion.isEmpty()) QCOMPARE(f->findChild<QLineEdit*>("txtCodigo")->text(), QString());
    }

    // The delete takes the number in the code box, not the module shown.
    void eliminarElDelCodigo() {
        Abre();
        CargaCodigo(f, "1");
        // The text is set without loading it, so the box says 2 while the fields still show module
        // 1.
        f->findChild<QLineEdit*>("txtCodigo")->setText(QStringLiteral("2"));
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), (QStringList{"Confirma eliminación del registro?", "Operación realizada"}));
        QCOMPARE(msg->vistos[0].estilo, 36);
        QCOMPARE(msg->vistos[0].titulo, QString());
        // An invalid value means that the row is gone: module 2 was deleted and module 1, the one
        // on screen, is still there.
        QVERIFY(Columna(1, "Nombre").isValid());
        QVERIFY(!Columna(2, "Nombre").isValid());
        QCOMPARE(AbmPrueba::Caja(f, 0), QString());
    }

    void sinModuloCargado() {
        Abre();
        // Neither button goes ahead without a loaded module. The delete stops before its
        // confirmation, which is why each press leaves just one message.
        Prueba::Pulsa(f, "cmdModificar");
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), (QStringList{"Seleccione registro", "Seleccione registro"}));
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(msg->Ultimo().titulo, QString());
        QVERIFY(!f->EstaModificando());
    }

    // A flag that is not a number is refused before the save; nothing is written.
    void banderaQueNoEsNumero() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, QStringLiteral("Turnos"));
        // Box 4 is the Guardar flag. The focus must go back to it and adding must stay on, so the
        // value can be corrected without typing the rest again.
        Escribe(f, 4, QStringLiteral("x"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>("txtFields_4"));
        QVERIFY(!Columna(3, "Nombre").isValid());
        QVERIFY(f->EstaAgregando());
    }

    // A failure amid the per-user rows leaves neither the module nor any pair; the screen
    // stays in edit mode with what was typed.
    void errorAlGrabar() {
        Par(5, 1);
        Par(7, 1);
        // Set only after the two pairs are in place, because the insert of 7/1 would trip it as
        // well. The condition matches user 7 alone, so the row for user 5 is free to succeed;
        // finding no 5/3 afterwards shows that the save is undone as a whole.
        Falla(QStringLiteral("UsuariosPermisos"), QStringLiteral("INSERT"),
              QStringLiteral("NEW.IdUsuario = 7"));
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, QStringLiteral("Turnos"));
        Prueba::Pulsa(f, "cmdAceptar");
        // Removed before the checks, since the same save is repeated below and must then go
        // through.
        QuitaFalla();
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY2(msg->Ultimo().texto.startsWith("Error en la Módulo GrabaRegistro\n") &&
                     msg->Ultimo().texto.contains("fallo forzado"),
                 qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QString());
        QVERIFY(!Columna(3, "Nombre").isValid());
        QCOMPARE(Pares(), (QStringList{"5/1", "7/1"}));
        QVERIFY(f->EstaAgregando());
        QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("Turnos"));
        msg->Limpia();
        // Nothing is typed again: the screen kept the data and the number 3, so pressing once more
        // completes the save and gives both users their pair.
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Pares(), (QStringList{"5/1", "7/1", "5/3", "7/3"}));
    }

    // The main window's hidden frame opens the editor.
    void seAbreDesdeElMarcoOculto() {
        // The users screens are registered before the main window opens, so that its button can
        // find the editor.
        RegistraPantallasUsuarios();
        auto* w = Ventanas::Abre<frmPrincipal>();
        QVERIFY(!w->Frame1->isVisibleTo(w));
        QCOMPARE(w->cmdModulos->text(), QStringLiteral("Módulos"));
        // The button is inside a hidden frame, where a simulated mouse press would not arrive;
        // click() triggers it directly.
        w->cmdModulos->click();
        // The search is by name and the cast confirms the type, so a missing window and a wrong
        // one both fail.
        QVERIFY(qobject_cast<frmUsuariosModulos*>(Ventanas::Busca("frmUsuariosModulos")));
        Ventanas::DescargaTodas();
    }

    // "Nombres de los Menues" and "Cargar Nombre Menu": one row per menu item, numbered in
    // menu order, captions upper-cased or as they are.
    void cargaLosItemsDelMenu_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("mayusculas");
        QTest::newRow("Nombres de los Menues") << "Command1" << true;
        QTest::newRow("Cargar Nombre Menu") << "Command24" << false;
    }
    void cargaLosItemsDelMenu() {
        QFETCH(QString, boton);
        QFETCH(bool, mayusculas);
        // The rows are numbered from 1, so modules 1 and 2 from init would clash with the first
        // two menu items.
        Ejecuta(QStringLiteral("DELETE FROM UsuariosModulos"));
        auto* w = Ventanas::Abre<frmPrincipal>();
        QCOMPARE(w->findChild<QPushButton*>(boton)->text(),
                 mayusculas ? QStringLiteral("Nombres de los Menues") : QStringLiteral("Cargar Nombre Menu"));
        // The No serves only the first press, which must write nothing; the second goes ahead with
        // the recorder's own answer.
        msg->Responde(Msg::vbNo);
        Prueba::Pulsa(w, boton);
        QCOMPARE(Cuenta("UsuariosModulos"), 0);
        Prueba::Pulsa(w, boton);
        QCOMPARE(
            msg->Textos(),
            (QStringList{"Este código carga los nombres del menu en una tabla de la base. Desea continuar",
                         "Este código carga los nombres del menu en una tabla de la base. Desea continuar",
                         "Proceso termiando"}));
        QCOMPARE(msg->vistos[0].estilo, 36);
        // The list is taken from the window itself, so the test follows the menu when items are
        // added or moved.
        const QList<QAction*> items = w->Items();
        QCOMPARE(Cuenta("UsuariosModulos"), int(items.size()));
        for (int i = 0; i < items.size(); ++i) {
            // A separator takes a row and a number like any other item and is stored as "-", so
            // item i is always found at code i + 1.
            const QString caption = items[i]->isSeparator() ? QStringLiteral("-") : items[i]->text();
            QCOMPARE(Columna(i + 1, "Menues").toString(), items[i]->objectName());
            QCOMPARE(Columna(i + 1, "Nombre").toString(), mayusculas ? caption.toUpper() : caption);
        }
        // A fixed text, independent of the loop above, which takes its expectations from the
        // window. It also shows that the "&" of the shortcut is stored with the caption.
        QCOMPARE(Columna(1, "Nombre").toString(),
                 mayusculas ? QStringLiteral("&ARCHIVOS") : QStringLiteral("&Archivos"));
        // A second load clashes with the rows there: nothing more is written.
        msg->Limpia();
        Prueba::Pulsa(w, boton);
        // The question and then the error: the final message must not appear, and the count below
        // must be the same as after the first load.
        QCOMPARE(msg->vistos.size(), 2);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(Cuenta("UsuariosModulos"), int(items.size()));
        Ventanas::DescargaTodas();
    }
};

QTEST_MAIN(TestFrmUsuariosModulos)
#include "tst_frmusuariosmodulos.moc"
