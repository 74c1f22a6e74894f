// The per-user rights grid: states from the module defaults and the stored rights, clicks,
// the save of the shown rights, the user list and the printed rights.
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/users/usuarios_prueba.h"
#include "users/frmusuariospermisosnuevo.h"
#include "users/pantallas.h"
#include "users/usuarios.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/reports/informes.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace ModZelt;
using namespace UsuariosPrueba;
using PermisosGrilla::Estado;

// clics() passes Estado through a test data column and QFETCH, which carry values as metatypes.
// The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(PermisosGrilla::Estado)

namespace {
// One-letter names let an expected grid be written as a small table. A Fila holds five states in
// the order Guardar, Editar, Eliminar, Imprimir, Ver, so index d stands for grid column d + 2.
constexpr Estado P = Estado::Permitido, D = Estado::Denegado, X = Estado::NoAplica, V = Estado::Vacio;
using Fila = QList<Estado>;
} // namespace

// Drives the real form through mouse clicks, focus changes and button presses, then checks three
// things apart: the states the form reports, the pictures its cells show and the rows in the
// database. init() writes the users and rights first, and each test opens the form itself, so a
// test can still change data before the form reads it. Grid rows count the heading as row 0, so
// module rows start at 1.
class TestFrmUsuariosPermisosNuevo : public QObject, public AbmPrueba::Escenario<frmUsuariosPermisosNuevo> {
    Q_OBJECT

    void Abre() {
        // The window must be active before a test goes on, because keyboard focus is given only
        // inside an active window and textoEscritoEnLaLista depends on focus moving.
        Escenario::Abre();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    void EligeUsuario(const QString& login) { Prueba::Elige(f->cboUsuario, login); }
    // Reads the whole grid from the form's own states, not from the pictures. Comparing full lists
    // means a click or a load that touches a wrong cell fails as well.
    QList<Fila> Estados() {
        QList<Fila> r;
        for (int fila = 1; fila < f->Flex->Rows(); ++fila) {
            Fila e;
            for (int d = 0; d < 5; ++d)
                e << f->EstadoCelda(fila, d);
            r << e;
        }
        return r;
    }
    // Returns the text of one column without its heading. Column 0 holds the module's number and
    // column 1 its name, so the two give the order of the rows.
    QStringList Columna(int c) {
        QStringList r;
        for (int fila = 1; fila < f->Flex->Rows(); ++fila)
            r << f->Flex->TextMatrix(fila, c);
        return r;
    }
    // Every right cell shows the picture of its state.
    bool PinturasSegunEstados() {
        for (int fila = 1; fila < f->Flex->Rows(); ++fila)
            for (int d = 0; d < 5; ++d) {
                // CellPicture() reads the current cell, so the current row and column are moved
                // over the grid. After this helper the current cell is the last one visited, not
                // the one a test clicked.
                f->Flex->Row(fila);
                f->Flex->Col(2 + d);
                const QImage visto = f->Flex->CellPicture().toImage();
                const QImage esperado = frmUsuariosPermisosNuevo::Imagen(f->EstadoCelda(fila, d)).toImage();
                if (visto != esperado) return false;
            }
        return true;
    }
    // Sends a real mouse click to the middle of a cell. The row comes in grid terms with the
    // heading as 0, while the Qt items start below the heading, hence fila - 1; the column is the
    // same in both. A cell without an item is located through the model index instead.
    void Clic(int fila, int columna) {
        auto* item = f->Flex->item(fila - 1, columna);
        QRect r = item ? f->Flex->visualItemRect(item)
                       : f->Flex->visualRect(f->Flex->model()->index(fila - 1, columna));
        // A cell that has no place in the view gives an invalid rectangle. The check then leaves
        // the helper before any click is sent and marks the test as failed.
        QVERIFY(r.isValid());
        QTest::mouseClick(f->Flex->viewport(), Qt::LeftButton, {}, r.center());
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    // ANA has rights on three modules, LUIS has none and EVA has exactly one, which covers the
    // full, the empty and the single-row grid. The last five numbers of Derecho follow the column
    // order Guardar to Ver. The 2 in ANA's module 10 is a stored value that is neither 0 nor 1.
    void init() {
        PreparaCaso();
        Catalogo();
        Usuario(2, QStringLiteral("ANA"), QStringLiteral("Ana Pérez"));
        Usuario(3, QStringLiteral("LUIS"), QStringLiteral("Luis Gómez"));
        Usuario(4, QStringLiteral("EVA"), QStringLiteral("Eva Sosa"), QStringLiteral("Administrativos"));
        Derecho(2, 10, 1, 0, 2, 1, 1);
        Derecho(2, 20, 1, 1, 0, 1, 0);
        Derecho(2, 30, 0, 1, 1, 0, 1);
        Derecho(4, 10, 1, 1, 1, 1, 1);
    }
    // Runs after a failed test too, so a failure forced by one test does not reach the next one.
    // The form is closed before the forced failure is removed.
    void cleanup() {
        CierraCaso();
        QuitaFalla();
    }

    void carga() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Permisos"));
        QCOMPARE(f->size(), QSize(633, 489));
        QCOMPARE(f->Frame1->title(), QStringLiteral("Usuario"));
        QStringList usuarios;
        // The three combos are parallel lists: one index gives the login, the number and the
        // person's name of the same user. Joining them by index, as in ANA/2/Ana Pérez, shows a
        // shift between them at once.
        for (int i = 0; i < f->cboUsuario->count(); ++i)
            usuarios << f->cboUsuario->itemText(i) + QLatin1Char('/') + f->cboid->itemText(i) +
                            QLatin1Char('/') + f->cboPersona->itemText(i);
        QCOMPARE(usuarios,
                 (QStringList{"ADMINISTRADOR/1/", "ANA/2/Ana Pérez", "LUIS/3/Luis Gómez", "EVA/4/Eva Sosa"}));
        QCOMPARE(f->cboUsuario->currentText(), QString());
        QVERIFY(!f->cboid->isVisibleTo(f) && !f->cboPersona->isVisibleTo(f));
        QVERIFY(f->txtnombre->isReadOnly());
        // Before a user is chosen the grid holds the heading and one empty row, so two rows do not
        // mean that a module is loaded.
        QCOMPARE(f->Flex->Rows(), 2);
        QCOMPARE(f->Flex->Cols(), 7);
        QStringList cabecera;
        for (int c = 0; c < 7; ++c)
            cabecera << f->Flex->TextMatrix(0, c);
        QCOMPARE(cabecera,
                 (QStringList{"IdModulo", "Pantalla", "Guardar", "Editar", "Eliminar", "Imprimir", "Ver"}));
        // The module's number stays in the grid as data for each row, hidden by a width of zero.
        QCOMPARE(f->Flex->ColWidth(0), 0);
        // The columns keep their designed total; a right's caption always fits its column,
        // the module's name giving up what the font needs.
        int total = 0;
        const QFontMetrics fm(f->Flex->horizontalHeader()->font());
        for (int c = 1; c < 7; ++c) {
            total += f->Flex->ColWidth(c);
            // Only the right columns, from 2 on, must hold their whole caption. Column 1 is the
            // one allowed to shrink, so below it has just an upper limit.
            if (c >= 2)
                QVERIFY2(fm.horizontalAdvance(cabecera[c]) < f->Flex->columnWidth(c),
                         qPrintable(cabecera[c]));
        }
        // The tolerance allows 15 units for each of the six visible columns, 90 in all, so totals
        // from 8880 to 9060 pass.
        QVERIFY(qAbs(total - 8970) <= 6 * 15);
        QVERIFY(f->Flex->ColWidth(1) <= 5120);
        QCOMPARE(Estados(), QList<Fila>{Fila(5, V)});
        QCOMPARE(Prueba::FallaDisposicion(f->Frame1), QString());
        QCOMPARE(Prueba::FallaDisposicion(f), QString());
        QVERIFY(msg->vistos.isEmpty());
    }

    // The rights are QVariant so that a row can carry a null. The last case expects a null right
    // to disable its button just as a 0 does.
    void permisosDeLaPantalla_data() {
        QTest::addColumn<QVariant>("guardar");
        QTest::addColumn<QVariant>("imprimir");
        QTest::addColumn<bool>("aceptar");
        QTest::addColumn<bool>("imprime");
        QTest::newRow("ambos") << QVariant(1) << QVariant(1) << true << true;
        QTest::newRow("solo imprimir") << QVariant(0) << QVariant(1) << false << true;
        QTest::newRow("nulos") << QVariant() << QVariant() << false << false;
    }
    void permisosDeLaPantalla() {
        QFETCH(QVariant, guardar);
        QFETCH(QVariant, imprimir);
        QFETCH(bool, aceptar);
        QFETCH(bool, imprime);
        // The rights are set before Abre() because the buttons are checked as soon as the form is
        // open. The screen's name is given in lower case with blanks around it, and the cases
        // still expect it to be matched.
        AbmPrueba::Derechos(QStringLiteral(" frmusuariospermisosnuevo "), guardar, 0, 0, imprimir);
        Abre();
        QCOMPARE(f->cmdGuardar->isEnabled(), aceptar);
        QCOMPARE(f->cmdImprimir->isEnabled(), imprime);
        QVERIFY(f->cmdSalir->isEnabled());
    }

    // Ordered by the modules' place: Turnos, Pacientes, Listados.
    void estadosDesdeDefectosYDerechos() {
        Abre();
        EligeUsuario(QStringLiteral("ANA"));
        QCOMPARE(f->txtnombre->text(), QStringLiteral("Ana Pérez"));
        QCOMPARE(Columna(0), (QStringList{"30", "10", "20"}));
        QCOMPARE(Columna(1), (QStringList{"Turnos", "Pacientes", "Listados"}));
        // Each cell combines two sources. Turnos is stored as 01101 but gives D X P D P: its
        // Editar is 1, yet the module does not offer that right. Pacientes is stored as 10211 and
        // gives P D D P P, so the odd 2 is shown as denied.
        QCOMPARE(Estados(), (QList<Fila>{{D, X, P, D, P}, {P, D, D, P, P}, {X, X, X, P, D}}));
        QVERIFY(PinturasSegunEstados());
        QVERIFY(!frmUsuariosPermisosNuevo::Imagen(P).isNull());
        // If the permitted and denied pictures were equal, the comparison of pictures above would
        // pass even with the two states swapped.
        QVERIFY(frmUsuariosPermisosNuevo::Imagen(P).toImage() !=
                frmUsuariosPermisosNuevo::Imagen(D).toImage());
        QCOMPARE(frmUsuariosPermisosNuevo::Imagen(X).size(), QSize(16, 16));
    }

    // Rows and columns are grid positions in ANA's loaded list. Row 2, column 4 is the Eliminar
    // right of Pacientes, stored as 2, and row 3, column 2 is a right that Listados does not
    // offer.
    void clics_data() {
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        QTest::addColumn<Estado>("despues");
        QTest::newRow("denegado pasa a permitido") << 1 << 2 << P;
        QTest::newRow("permitido pasa a denegado") << 2 << 5 << D;
        QTest::newRow("otro valor pasa a permitido") << 2 << 4 << P;
        QTest::newRow("no corresponde queda") << 3 << 2 << X;
    }
    void clics() {
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(Estado, despues);
        Abre();
        EligeUsuario(QStringLiteral("ANA"));
        const QList<Fila> antes = Estados();
        Clic(fila, columna);
        QList<Fila> esperado = antes;
        // Only the clicked cell may differ from the earlier grid. For a click on row 2, column 5
        // that is element [1][3], which goes from permitted to denied.
        esperado[fila - 1][columna - 2] = despues;
        QCOMPARE(Estados(), esperado);
        QVERIFY(PinturasSegunEstados());
        Clic(fila, 1); // the module's name: nothing
        QCOMPARE(Estados(), esperado);
        QCOMPARE(Derechos(2), (QStringList{"10:10211", "20:11010", "30:01101"})); // nothing written yet
    }

    // A denied, a not-applicable and an odd value are all stored as 0; the grid shows what
    // was stored.
    void aceptarGuardaLoMostrado() {
        // The clicks permit Guardar on Turnos and deny Ver on Pacientes. The save then writes
        // Turnos as 10101, where its former Editar 1 becomes 0 because that right does not apply,
        // and Pacientes as 10010, where the 2 becomes 0.
        Abre();
        EligeUsuario(QStringLiteral("ANA"));
        Clic(1, 2);
        Clic(2, 6);
        Prueba::Pulsa(f, "cmdGuardar");
        QCOMPARE(msg->Textos(), (QStringList{"Desea modificar el registro", "Operación realizada"}));
        QCOMPARE(msg->vistos[0].estilo, 36);
        QCOMPARE(msg->vistos[0].titulo, QStringLiteral("Ordavia"));
        QCOMPARE(msg->vistos[1].estilo, 64);
        QCOMPARE(Derechos(2), (QStringList{"10:10010", "20:00010", "30:10101"}));
        // EVA's row must stay as it was: the save replaces the rights of the chosen user only.
        QCOMPARE(Derechos(4), QStringList{"10:11111"});
        QCOMPARE(Estados(), (QList<Fila>{{P, X, P, D, P}, {P, D, D, P, D}, {X, X, X, P, D}}));
    }

    void responderNoNoGuarda() {
        Abre();
        EligeUsuario(QStringLiteral("ANA"));
        Clic(1, 2);
        // The answer is set before the button is pressed, because the question is asked and
        // answered during the press. Without a set answer the save goes ahead, as the other tests
        // show.
        msg->Responde(Msg::vbNo);
        Prueba::Pulsa(f, "cmdGuardar");
        QCOMPARE(msg->Textos(), QStringList{"Desea modificar el registro"});
        QCOMPARE(Derechos(2), (QStringList{"10:10211", "20:11010", "30:01101"}));
        // Refusing the save does not reload the grid, so the clicked change is still there to be
        // saved later.
        QCOMPARE(f->EstadoCelda(1, 0), P);
    }

    void falloAlGuardarConservaLosDerechos() {
        // Only the insert for module 20 fails, one of ANA's three. The old rights must come back
        // whole, so neither the removal of the old rows nor the insert of another module may
        // survive the failure.
        Falla(QStringLiteral("nUsuariosPermisos"), QStringLiteral("INSERT"),
              QStringLiteral("NEW.IdModulo = 20"));
        Abre();
        EligeUsuario(QStringLiteral("ANA"));
        Clic(1, 2);
        Prueba::Pulsa(f, "cmdGuardar");
        QCOMPARE(msg->vistos.size(), 2);
        Prueba::MuestraFalla(*msg, "fallo forzado", QStringLiteral("Ordavia"));
        QCOMPARE(Derechos(2), (QStringList{"10:10211", "20:11010", "30:01101"}));
        // The grid keeps the unsaved click after the error, so the user can try again without
        // repeating it.
        QCOMPARE(f->EstadoCelda(1, 0), P);
    }

    // A user without rows keeps one empty row: clicks change nothing, a save writes nothing.
    void usuarioSinFilas() {
        Abre();
        EligeUsuario(QStringLiteral("LUIS"));
        QCOMPARE(f->Flex->Rows(), 2);
        // The empty module number is what marks the row as holding no module; the row count alone
        // is the same as for a user with one module.
        QCOMPARE(Columna(0), QStringList{""});
        Clic(1, 3);
        QCOMPARE(Estados(), QList<Fila>{Fila(5, V)});
        QVERIFY(f->Flex->CellPicture().isNull());
        // The save is still confirmed and reported as done, although there is no module to write
        // and LUIS ends with no rows.
        Prueba::Pulsa(f, "cmdGuardar");
        QCOMPARE(msg->Textos(), (QStringList{"Desea modificar el registro", "Operación realizada"}));
        QCOMPARE(Derechos(3), QStringList());
    }

    // A long list opens at its first module.
    void muchosModulosEmpiezanArriba() {
        // Modules 100 to 139 give forty rows, 41 with the heading. All of them are given to LUIS,
        // who has no other rights.
        for (int m = 100; m < 140; ++m) {
            Ejecuta(
                QStringLiteral("INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, MuestraGuardar, "
                               "MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer) "
                               "VALUES (?, ?, ?, 1, 1, 1, 1, 1)"),
                {m, QStringLiteral("Módulo %1").arg(m), m});
            Derecho(3, m, 1, 1, 1, 1, 1);
        }
        Abre();
        EligeUsuario(QStringLiteral("LUIS"));
        // Pending events are handled first, so that a scroll or layout still waiting in the queue
        // has happened before the top row is read.
        QCoreApplication::processEvents();
        QCOMPARE(f->Flex->Rows(), 41);
        QCOMPARE(f->Flex->TopRow(), 1);
        QCOMPARE(f->Flex->Row(), 1);
    }

    void unSoloModuloSinFilaVacia() {
        Abre();
        EligeUsuario(QStringLiteral("EVA"));
        // The single module takes the place of the empty row instead of being added after it, so
        // the count stays at two and the name column tells the cases apart.
        QCOMPARE(f->Flex->Rows(), 2);
        QCOMPARE(Columna(1), QStringList{"Pacientes"});
        QCOMPARE(Estados(), QList<Fila>{Fila(5, P)});
    }

    // Opening the list reads it again and empties the choice; the grid keeps the last user's
    // rows, which a save then refuses, and the print covers every user.
    void desplegarVaciaLaEleccion() {
        // The folder is deleted when this object goes out of scope, so it must live until the
        // printed text has been read.
        QTemporaryDir pdfs;
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        Abre();
        EligeUsuario(QStringLiteral("ANA"));
        // ZOE is added while the form is already open. The count of five below, with the
        // administrator and the three users of init(), can only be reached if opening the list
        // reads the users again.
        Usuario(9, QStringLiteral("ZOE"), QStringLiteral("Zoe Díaz"));
        f->cboUsuario->showPopup();
        f->cboUsuario->hidePopup();
        QCOMPARE(f->cboUsuario->currentText(), QString());
        QCOMPARE(f->cboUsuario->count(), 5);
        QCOMPARE(Columna(1), (QStringList{"Turnos", "Pacientes", "Listados"}));
        Prueba::Pulsa(f, "cmdGuardar");
        QCOMPARE(msg->Textos(), QStringList{"Ingreso Usuario."});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Ordavia"));
        Prueba::Pulsa(f, "cmdImprimir");
        const QString texto = Prueba::TextoInformeUnico("UsuariosPermisos.rpt", "Permisos de Usuarios.");
        for (const char* t : {"Permisos de Usuarios.", "Consultorio Central", "ANA", "Ana Pérez", "EVA",
                              "Turnos", "Pacientes", "Listados"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        QVERIFY(!texto.contains("LUIS")); // no rights rows
        // The shared recordset of the report must be released once the print is done.
        QVERIFY(!RsInforme);
    }

    void imprimeElUsuarioElegido() {
        QTemporaryDir pdfs;
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        Abre();
        EligeUsuario(QStringLiteral("EVA"));
        Prueba::Pulsa(f, "cmdImprimir");
        // Checked before the report is read, so that a failed print shows its own message and not
        // just a missing text.
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join('|')));
        const QString texto = Prueba::TextoInformeUnico("UsuariosPermisos.rpt", "Permisos de Usuarios.");
        QVERIFY2(texto.contains("EVA") && texto.contains("Eva Sosa") && texto.contains("Administrativos") &&
                     texto.contains("Pacientes"),
                 qPrintable(texto));
        QVERIFY(!texto.contains("ANA"));
        QVERIFY(!texto.contains("Turnos"));
    }

    // Leaving the list: a text of no entry is refused and keeps the focus; an entry's name
    // typed whole is that user.
    void textoEscritoEnLaLista() {
        Abre();
        f->cboUsuario->setFocus();
        f->cboUsuario->setEditText(QStringLiteral("ZZZ"));
        // Moving the focus to the grid makes the combo check the typed text, as leaving it with
        // the Tab key would.
        f->Flex->setFocus(Qt::TabFocusReason);
        QCOMPARE(msg->Textos(), QStringList{"Ingrese un valor de la lista"});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(msg->Ultimo().titulo, QString());
        // The focus may come back only after further events, so the comparison is repeated until
        // it holds or the time runs out.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->cboUsuario));
        msg->Limpia();
        // Pressing save with the wrong text still in place gives the list's message again, and the
        // question about modifying is not asked.
        Prueba::Pulsa(f, "cmdGuardar");
        QCOMPARE(msg->Textos(), QStringList{"Ingrese un valor de la lista"});

        msg->Limpia();
        f->cboUsuario->setEditText(QStringLiteral("EVA"));
        f->Flex->setFocus(Qt::TabFocusReason);
        QVERIFY(msg->vistos.isEmpty());
        // Leaving the combo with a valid login loads the user, with the name and the grid filled
        // in, without the list being opened.
        QCOMPARE(f->txtnombre->text(), QStringLiteral("Eva Sosa"));
        QCOMPARE(Columna(1), QStringList{"Pacientes"});
    }

    // A bad stored value stops the load at its row; a save then leaves the modules the grid
    // does not show as they were.
    void cargaInterrumpida() {
        // Turnos comes before Pacientes in the grid, so the null in module 10 stops the load after
        // one good row.
        Ejecuta(QStringLiteral(
            "UPDATE nUsuariosPermisos SET Editar = NULL WHERE IdUsuario = 2 AND IdModulo = 10"));
        Abre();
        EligeUsuario(QStringLiteral("ANA"));
        QCOMPARE(msg->Textos(), QStringList{"Uso no válido de Null"});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(Columna(1).first(), QStringLiteral("Turnos"));
        QVERIFY(!Columna(1).contains("Pacientes"));
        Clic(1, 2);
        msg->Limpia();
        Prueba::Pulsa(f, "cmdGuardar");
        // The reload after the save stops at the same row again.
        QCOMPARE(msg->Textos(), (QStringList{"Desea modificar el registro", "Operación realizada",
                                             "Uso no válido de Null"}));
        // Only module 30, the one on screen, is rewritten. Module 10 keeps its null, shown as N,
        // and module 20 keeps 11010, although its rights that do not apply would become 0 in a
        // full save.
        QCOMPARE(Derechos(2), (QStringList{"10:1N211", "20:11010", "30:10101"}));
    }

    // A screen can be opened by name once its group is registered. The second call must return the
    // same window instead of creating another. The test unloads the windows itself, since this one
    // was not opened through Abre().
    void seAbrePorSuNombre() {
        RegistraPantallasUsuarios();
        QWidget* a = Ventanas::AbrePantalla("frmUsuariosPermisosNuevo");
        QVERIFY(qobject_cast<frmUsuariosPermisosNuevo*>(a));
        QCOMPARE(Ventanas::AbrePantalla("frmUsuariosPermisosNuevo"), a);
        Ventanas::DescargaTodas();
    }

    // As the README shows it, with every text whole: an administrative user's rights over
    // the shipped module catalogue.
    void captura() {
        // Resetting again drops the small catalogue and the users written by init(), so the
        // picture shows the full list of modules. The rights of the new user come from the
        // defaults of the category.
        entorno->Reinicia();
        entorno->Ingresa();
        Usuario(3, QStringLiteral("JPEREZ"), QStringLiteral("Juan Pérez"), QStringLiteral("Administrativos"));
        Usuarios::GrabaDerechos(3, QStringLiteral("Administrativos"), true);
        Abre();
        EligeUsuario(QStringLiteral("JPEREZ"));
        // Cut texts are looked for before the picture is taken, and a failure names them.
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("permisos"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestFrmUsuariosPermisosNuevo)
#include "tst_frmusuariospermisosnuevo.moc"
