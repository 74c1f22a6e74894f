// The clinical history screen: its sections, the consultations and the background, offscreen.
#include "clinical/frmpersonasap.h"
#include "clinical/pantallas.h"
#include "core/base/ventanas.h"
#include "tests/clinical/clinica_prueba.h"

#include "core/base/mensajes.h"
#include "core/reports/informes.h"
#include "core/screens/flexgrid.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace ClinicaPrueba;
using namespace ModZelt;

namespace {

// The patient the screen opens on: init() puts it, as text, in IdPadronActual. Patient 50 exists
// beside it so that a query which forgets to filter by patient brings in a foreign note and breaks
// a row count.
constexpr qlonglong Pac = 40;

// Inserts a note straight into the table, without going through the screen. The one usuario
// argument is bound to both IdProfesional and IdUsuario, and fecha is ISO text such as
// "2024-03-01". The caller picks the id: tests that add a note expect the screen to propose 5, so
// the notes seeded by init() must keep 4 as their highest.
void Consulta(int id, qlonglong paciente, const char* fecha, const QString& motivo, int usuario) {
    Ejecuta(QStringLiteral("INSERT INTO nHistoria (IdRegistro, IdProfesional, IdUsuario, Fecha, Descripcion, "
                           "IdPadron, Tabla) VALUES (?, ?, ?, ?, ?, ?, 'nHist')"),
            {id, usuario, usuario, QString::fromLatin1(fecha), motivo, paciente});
}

} // namespace

// Each test seeds or alters the database, opens the window, drives it through its widgets by
// object name, and then checks what the user sees: the messages recorded in msg, the widgets, and
// the rows left in the tables. Rights and the current patient are set before Abre(), so that the
// window loads with them. QObject has to stay first in the base list, because moc requires it with
// multiple inheritance.
class TestFrmPersonasAP : public QObject, AbmPrueba::Escenario<frmPersonasAP> {
    Q_OBJECT

    void Cierra() {
        // Destroys the window instead of closing it, so that what the next Abre() shows has to
        // come from the database and not from widgets still in memory.
        if (f) delete f.data();
    }
    // Reads a one-line or a multi-line box alike. Anything else, a null widget included, gives the
    // marker "<sin texto>", so a wrong name can't pass for an empty box in a comparison with
    // QString().
    QString Texto(const char* nombre) {
        QWidget* w = W(nombre);
        if (auto* l = qobject_cast<QLineEdit*>(w)) return l->text();
        if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
        return QStringLiteral("<sin texto>");
    }
    // Replaces the whole text at once, with no key events and no change of focus. Tests that
    // depend on typing into a focused box use Prueba::Teclea instead.
    void Escribe(const char* nombre, const QString& texto) { W<QPlainTextEdit>(nombre)->setPlainText(texto); }
    // Uses click() and not setChecked(), so the button emits clicked as it does for a user.
    void Opcion(const char* nombre) { W<QRadioButton>(nombre)->click(); }

    // The consultations list: rows and one column by its field.
    QTableView* DG1() { return W<QTableView>("DG1"); }
    // Finds the column by field name, so the tests don't depend on the order of the columns. fila
    // counts from 0 in the order the list shows, and the result is the text as displayed, not the
    // raw field.
    QString Celda(int fila, const char* campo) {
        const int c = f->Lista()->IndiceCampo(QString::fromLatin1(campo));
        return DG1()->model()->index(fila, c).data().toString();
    }
    // Sends a real mouse click to the middle of the row's date cell, so the list's own click
    // handling runs. The target is the viewport because item views take mouse events there and
    // visualRect() answers in its coordinates. The row has to be scrolled into view.
    void ClicFila(int fila) {
        const QRect r =
            DG1()->visualRect(DG1()->model()->index(fila, f->Lista()->IndiceCampo(QStringLiteral("Fecha"))));
        QTest::mouseClick(DG1()->viewport(), Qt::LeftButton, {}, r.center());
    }

    // The background: tree nodes by caption, checklist rows by name.
    QTreeWidgetItem* Nodo(const QString& texto) {
        // MatchRecursive is needed to reach the groups, which hang below the top nodes. With
        // repeated captions the first match wins, and an unknown caption gives null.
        const auto items =
            W<QTreeWidget>("tvTreeView")->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.first();
    }
    void ClicNodo(const QString& texto) {
        QTreeWidget* t = W<QTreeWidget>("tvTreeView");
        QTreeWidgetItem* n = Nodo(texto);
        // Reports the missing caption and leaves the helper before n is dereferenced.
        QVERIFY2(n, qPrintable(texto));
        // The rectangle of an item under a folded parent is not valid, so the top node above a
        // group must be expanded before the group is clicked.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(n).center());
    }
    FlexGrid* Flex() { return W<FlexGrid>("Flex"); }
    // Lists the pathologies in the order shown, adding " ✓" to the ticked ones. The tick is a
    // picture in column 2 and the name is text in column 1. CellPicture() takes no position and
    // answers for the current cell, hence the Row() and Col() calls before it; as a side effect
    // the grid's current cell ends on the last row. A grid with one blank row gives a list with
    // one empty string, not an empty list.
    QStringList Checklist() {
        QStringList r;
        // Starts at 1 because row 0 is the fixed heading.
        for (int i = 1; i < Flex()->Rows(); ++i) {
            Flex()->Row(i);
            Flex()->Col(2);
            r << Flex()->TextMatrix(i, 1) +
                     (Flex()->CellPicture().isNull() ? QString() : QStringLiteral(" ✓"));
        }
        return r;
    }
    // Clicks the first row with this name, which toggles its tick, and fails the test when no row
    // has it.
    void ClicPatologia(const QString& nombre) {
        for (int i = 1; i < Flex()->Rows(); ++i)
            if (Flex()->TextMatrix(i, 1) == nombre) {
                // The grid counts its heading as row 0 but the model doesn't, so the model row is
                // one less, while the column is the same. In "Grupo A", "Alfa" is grid row 3 and
                // is clicked at model row 2.
                const QRect r = Flex()->visualRect(Flex()->model()->index(i - 1, 1));
                QTest::mouseClick(Flex()->viewport(), Qt::LeftButton, {}, r.center());
                return;
            }
        QFAIL(qPrintable(nombre));
    }
    // Bold marks a group that has something recorded for the patient. The caption must exist in
    // the tree, since the node is used directly.
    bool Negrita(const QString& grupo) { return Nodo(grupo)->font(0).bold(); }

  private slots:
    void initTestCase() { AbreEntorno(); }
    // Runs before each test, so none sees another's changes. The seed leaves four notes: 1, 2 and
    // 4 for patient 40, and 3 for patient 50. The list then shows two of them, note 2 in row 0 and
    // note 1 in row 1, and the next free number is 5. Many tests count on these figures.
    void init() {
        PreparaCaso();
        TituloMensajes = QStringLiteral("Consultorio");
        TituloInformes = QStringLiteral("Consultorio Nutricional Centro");
        // The patient's printed reports need this locality row; imprimeSinLocalidad deletes it and
        // gets a report without the patient.
        Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion) VALUES (1, 'Rosario')"));
        Ejecuta(QStringLiteral("INSERT INTO ObraSocial (IdObra, Descripcion) VALUES (1, 'OSDE')"));
        Catalogo();
        Paciente(Pac, QStringLiteral("GOMEZ ANA"));
        Paciente(50, QStringLiteral("OTRO"));
        Usuario(3, QStringLiteral("Dra. Paula Ríos"));
        Usuario(4, QStringLiteral("Lic. Juan Paz"));
        Usuario(6, QStringLiteral("Baja"));
        // The dates are deliberately out of step with the numbers. Newest first gives 2, 4, 1 for
        // this patient, while sorting by number downwards would give 4, 2, 1, so the two orders
        // can't be confused.
        Consulta(1, Pac, "2024-03-01", QStringLiteral("control de marzo"), 3);
        Consulta(2, Pac, "2024-05-01", QStringLiteral("control de mayo"), 4);
        Consulta(3, 50, "2024-06-01", QStringLiteral("de otro paciente"), 3);
        // User 9 is never inserted, which leaves this note without a user to name: the list drops
        // it, but the printed history keeps it.
        Consulta(4, Pac, "2024-04-01", QStringLiteral("de un usuario borrado"), 9);
        IdUsuarioActual = 3;
        IdPadronActual = QString::number(Pac);
    }
    // Qt Test calls this even when the test has failed, so a forced database failure left in place
    // by an early exit doesn't reach the next test.
    void cleanup() {
        Prueba::QuitaFalla();
        CierraCaso();
    }

    void carga() {
        Abre();
        // Checked first, with the texts joined into the failure output, so that an error during
        // the load is reported in its own words and not as some blank box further down.
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('|'))));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Historia Clínica"));
        QCOMPARE(Texto("txtConsulta_3"), QStringLiteral("GOMEZ ANA"));
        QCOMPARE(Texto("txtConsulta_5"), QStringLiteral("40"));
        QCOMPARE(Texto("txtConsulta_7"), QStringLiteral("MUJER"));
        // The expected age is worked out from the birth date on the day of the run; a fixed number
        // would stop matching at the patient's next birthday.
        QCOMPARE(Texto("txtConsulta_8"), QString::number(CalculaEdad(QDate(1980, 1, 15))));
        // "Consultas" is chosen, its caption blue; no record is chosen.
        QCOMPARE(f->SeccionActual(), frmPersonasAP::Seccion::Consultas);
        QVERIFY(W<QRadioButton>("Opt2")->isChecked());
        QCOMPARE(W("Opt2")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(W("Opt1")->palette().color(QPalette::WindowText) != QColor(0, 0, 255));
        // isVisibleTo(f) tells whether the widget would show if the window did, so the result
        // depends on the chosen section and not on whether the window is already on screen.
        QVERIFY(W("Frame2")->isVisibleTo(f) && DG1()->isVisibleTo(f));
        QVERIFY(!W("Frame1")->isVisibleTo(f) && !W("Frame3")->isVisibleTo(f));
        QCOMPARE(Texto("txtId"), QString());
        QCOMPARE(W<QDateEdit>("DT1")->date(), QDate::currentDate());
        // The patient's notes newest first, by the saving user's name; a deleted user's drop out.
        QCOMPARE(DG1()->model()->rowCount(), 2);
        QCOMPARE(Celda(0, "Descripcion"), QStringLiteral("control de mayo"));
        QCOMPARE(Celda(0, "Profesional"), QStringLiteral("Lic. Juan Paz"));
        QCOMPARE(Celda(1, "Profesional"), QStringLiteral("Dra. Paula Ríos"));
        QCOMPARE(DG1()
                     ->model()
                     ->headerData(f->Lista()->IndiceCampo(QStringLiteral("Descripcion")), Qt::Horizontal)
                     .toString(),
                 QStringLiteral("Motivo de Consulta"));
        // The tree is built at load.
        QVERIFY(Nodo(QStringLiteral("Grupo A")) && Nodo(QStringLiteral("Personales")));
        QVERIFY(Nodo(QStringLiteral("Personales"))->isExpanded());
    }

    // Captions whole, nothing overlapping or outside its frame, in both sections.
    void disposicion() {
        Abre();
        // Layouts settle their final geometry when the window is shown, so nothing is measured
        // before that.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        for (const char* opcion : {"Opt2", "Opt1"}) {
            Opcion(opcion);
            for (const char* marco : {"Frame4", "FrameSecciones", "Frame2", "Frame1", "PanelBotones"}) {
                QWidget* w = W(marco);
                // Frame1 and Frame2 belong to different sections, so a frame hidden in one pass is
                // measured in the other. The check on the whole window after this loop covers how
                // the frames sit relative to each other.
                if (!w->isVisibleTo(f)) continue;
                const QString falla = Prueba::FallaDisposicion(w);
                QVERIFY2(falla.isEmpty(),
                         qPrintable(QString::fromLatin1(marco) + QStringLiteral(": ") + falla));
            }
            const QString falla = Prueba::FallaDisposicion(f);
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
    }

    // The launcher and the main window open the subsystem's screens by name, once each.
    void abrePorNombre() {
        // The names must be registered before they can be opened.
        RegistraPantallasClinica();
        for (const char* nombre : {"frmPersonasAP", "frmPatologias", "frmAnalisis", "frmAnalisisGrupo"}) {
            QWidget* w = Ventanas::AbrePantalla(QString::fromLatin1(nombre));
            QVERIFY2(w && w->objectName() == QLatin1String(nombre), nombre);
            // Asking again for an open screen has to give back the same window, not a second one.
            QCOMPARE(Ventanas::AbrePantalla(QString::fromLatin1(nombre)), w);
            w->close();
        }
    }

    // An unknown patient is a warning and not a failed step: the name stays blank, but the load
    // goes on and still builds the tree. cargaQueFalla shows the opposite case, where the load
    // stops.
    void pacienteInexistente() {
        IdPadronActual = QStringLiteral("77");
        Abre();
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Código no se encuentra"));
        QCOMPARE(msg->Ultimo().estilo, Msg::vbExclamation);
        QCOMPARE(Texto("txtConsulta_3"), QString());
        QVERIFY(Nodo(QStringLiteral("Grupo C")));
        QCOMPARE(DG1()->model()->rowCount(), 0);
    }

    // A failing step ends the load: the tree fails, so the list after it stays empty.
    void cargaQueFalla() {
        // Renaming the table makes the query behind the tree fail without touching the data.
        Ejecuta(QStringLiteral("ALTER TABLE nSubMenu RENAME TO nSubMenuFuera"));
        Abre();
        // Put back before the checks, because a failing QCOMPARE leaves the function at once and
        // would skip it.
        Ejecuta(QStringLiteral("ALTER TABLE nSubMenuFuera RENAME TO nSubMenu"));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
        // The patient's data is read before the tree, so it is already on screen when the load
        // breaks off.
        QCOMPARE(Texto("txtConsulta_3"), QStringLiteral("GOMEZ ANA"));
        QCOMPARE(DG1()->model()->rowCount(), 0);
    }

    // "Editar" and "Eliminar" need a chosen record: not at load, not after a change of section.
    void seleccioneRegistro_data() {
        QTest::addColumn<QString>("boton");
        // When true, the test first chooses a record and then changes section, which has to forget
        // the choice.
        QTest::addColumn<bool>("eligeYCambia");
        QTest::newRow("editar al abrir") << "cmdModificar" << false;
        QTest::newRow("eliminar al abrir") << "cmdEliminar" << false;
        QTest::newRow("editar tras cambiar de sección") << "cmdModificar" << true;
        QTest::newRow("eliminar tras cambiar de sección") << "cmdEliminar" << true;
    }
    void seleccioneRegistro() {
        QFETCH(QString, boton);
        QFETCH(bool, eligeYCambia);
        Abre();
        if (eligeYCambia) {
            ClicFila(0);
            // Proves that a record really was chosen; without this, the message below would appear
            // for the same reason as in the rows that choose nothing.
            QCOMPARE(Texto("txtId"), QStringLiteral("2"));
            Opcion("Opt3");
        }
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid during the call but must not be kept in a variable beyond it.
        Pulsa(boton.toLatin1().constData());
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Seleccione registro")});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
        QVERIFY(!f->EstaModificando());
        // All four notes are still there: without a chosen record "Eliminar" stops before deleting
        // anything.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHistoria")).toInt(), 4);
    }

    void motivoEnBlanco_data() {
        QTest::addColumn<QString>("motivo");
        QTest::newRow("vacío") << "";
        // Spaces and line breaks count as no reason at all, the same as an empty box.
        QTest::newRow("blancos") << "   \n ";
    }
    void motivoEnBlanco() {
        QFETCH(QString, motivo);
        Abre();
        Pulsa("cmdAgregar");
        QCOMPARE(Texto("txtId"), QStringLiteral("5"));
        // focusWidget() gives the child that would hold the focus within this window, so the check
        // doesn't need the window to be the active one.
        QCOMPARE(f->focusWidget(), W<QDateEdit>("DT1"));
        Escribe("txtMotivo", motivo);
        Pulsa("cmdAceptar");
        // Compared character by character, including the space at the end.
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Ingrese Motivo de Consult. ")});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QCOMPARE(f->focusWidget(), W("txtMotivo"));
        // The refusal leaves the user where they were, still adding and able to accept, with the
        // focus moved to the box that has to be filled.
        QVERIFY(f->EstaAgregando() && Activo("cmdAceptar"));
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHistoria")).toInt(), 4);
    }

    void guardaConsulta() {
        Abre();
        Pulsa("cmdAgregar");
        W<QDateEdit>("DT1")->setDate(QDate(2024, 7, 2));
        // The apostrophe is there on purpose: the screen stores it as a space, so "d'Ana" is
        // expected back as "d Ana" in the table and in the list.
        Escribe("txtMotivo", QStringLiteral("dieta d'Ana, hipocalórica"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM nHistoria WHERE IdRegistro = 5"));
        // Makes sure the row exists before MoveFirst() and the field reads below.
        QCOMPARE(rs->RecordCount(), 1);
        rs->MoveFirst();
        QCOMPARE(rs->Texto(QStringLiteral("IdProfesional")), QStringLiteral("3"));
        QCOMPARE(rs->Texto(QStringLiteral("IdUsuario")), QStringLiteral("3"));
        QCOMPARE(rs->Texto(QStringLiteral("IdPadron")), QStringLiteral("40"));
        QCOMPARE(rs->Texto(QStringLiteral("Fecha")), QStringLiteral("2024-07-02"));
        QCOMPARE(rs->Texto(QStringLiteral("Descripcion")), QStringLiteral("dieta d Ana, hipocalórica"));
        QCOMPARE(rs->Texto(QStringLiteral("Tabla")), QStringLiteral("nHist"));
        // Listed first, by the saving user; browse mode and nothing chosen.
        QCOMPARE(DG1()->model()->rowCount(), 3);
        QCOMPARE(Celda(0, "Descripcion"), QStringLiteral("dieta d Ana, hipocalórica"));
        QCOMPARE(Celda(0, "Profesional"), QStringLiteral("Dra. Paula Ríos"));
        QVERIFY(!f->EstaAgregando() && !Activo("cmdAceptar") && Activo("cmdSalir"));
        QCOMPARE(Texto("txtId"), QString());
        QCOMPARE(Texto("txtMotivo"), QString());
    }

    // Editing as another user makes that user the note's professional and user.
    void editaOtroUsuario() {
        Abre();
        ClicFila(1);
        QCOMPARE(Texto("txtId"), QStringLiteral("1"));
        QCOMPARE(Texto("txtMotivo"), QStringLiteral("control de marzo"));
        QCOMPARE(W<QDateEdit>("DT1")->date(), QDate(2024, 3, 1));
        // Changed after the window has opened and the note has loaded, so the save passes only if
        // the screen takes the user afresh instead of remembering the one from the load.
        IdUsuarioActual = 4;
        Pulsa("cmdModificar");
        // The list is locked while editing, so a click on another row can't replace the note being
        // edited.
        QVERIFY(f->EstaModificando() && !DG1()->isEnabled());
        Escribe("txtMotivo", QStringLiteral("control de marzo, revisado"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM nHistoria WHERE IdRegistro = 1"));
        rs->MoveFirst();
        QCOMPARE(rs->Texto(QStringLiteral("IdProfesional")), QStringLiteral("4"));
        QCOMPARE(rs->Texto(QStringLiteral("IdUsuario")), QStringLiteral("4"));
        QCOMPARE(rs->Texto(QStringLiteral("Descripcion")), QStringLiteral("control de marzo, revisado"));
        // Still four, so the edit updated the note and didn't add a copy.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHistoria")).toInt(), 4);
        // The date wasn't touched, so the note is still in row 1, now under the other user's name.
        QCOMPARE(Celda(1, "Profesional"), QStringLiteral("Lic. Juan Paz"));
    }

    void eliminar_data() {
        QTest::addColumn<int>("respuesta");
        // Counts the whole table, the other patient's note and the orphaned one included: 4, or 3
        // after one deletion.
        QTest::addColumn<int>("quedan");
        QTest::newRow("no") << int(Msg::vbNo) << 4;
        QTest::newRow("sí") << int(Msg::vbYes) << 3;
    }
    void eliminar() {
        QFETCH(int, respuesta);
        QFETCH(int, quedan);
        Abre();
        ClicFila(0);
        // The answer has to be queued before the click, because the question is asked and answered
        // inside it.
        msg->Responde(respuesta);
        Pulsa("cmdEliminar");
        // Looks at the first message and not the last: after a yes, the confirmation of the
        // deletion follows the question.
        QCOMPARE(msg->vistos.first().texto, QStringLiteral("¿Desea eliminar el registro ?"));
        QCOMPARE(msg->vistos.first().estilo, Msg::vbYesNo + Msg::vbQuestion);
        QCOMPARE(msg->vistos.first().titulo, QStringLiteral("Consultorio"));
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHistoria")).toInt(), quedan);
        if (respuesta == Msg::vbYes) {
            QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
            QCOMPARE(DG1()->model()->rowCount(), 1);
            QCOMPARE(Texto("txtId"), QString());
        } else {
            // After a no, the question is the only message and the list keeps its two rows.
            QCOMPARE(msg->vistos.size(), 1);
            QCOMPARE(DG1()->model()->rowCount(), 2);
        }
    }

    // A save that fails rolls back and keeps the note in edit mode to be saved again.
    void consultaQueFalla() {
        Abre();
        Pulsa("cmdAgregar");
        Escribe("txtMotivo", QStringLiteral("primera consulta"));
        // The condition limits the failure to the insert of this very text, so other writes to the
        // table go through.
        Prueba::Falla(QStringLiteral("nHistoria"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.Descripcion = 'primera consulta'"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, QStringLiteral("fallo forzado"), QStringLiteral("Consultorio"));
        // A transaction left open here would get in the way of the second save below.
        QVERIFY(!f->EnTransaccion());
        QVERIFY(f->EstaAgregando() && Activo("cmdAceptar"));
        QCOMPARE(Texto("txtMotivo"), QStringLiteral("primera consulta"));
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHistoria WHERE IdRegistro = 5")).toInt(),
                 0);
        // A number still free, so saving again keeps what was typed.
        QCOMPARE(Texto("txtId"), QStringLiteral("5"));
        // With the failure lifted, the same click on "Aceptar" succeeds with nothing typed again,
        // which proves that the form kept the whole note.
        Prueba::QuitaFalla();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT Descripcion FROM nHistoria WHERE IdRegistro = 5")).toString(),
            QStringLiteral("primera consulta"));
    }

    // Another workstation takes the proposed number meanwhile: the note is saved under the
    // next one, which the box shows when the save is reported.
    void numeroTomadoPorOtroPuesto() {
        Abre();
        Pulsa("cmdAgregar");
        QCOMPARE(Texto("txtId"), QStringLiteral("5"));
        Escribe("txtMotivo", QStringLiteral("primera consulta"));
        // Inserted after the screen has proposed 5 and before it saves, which is the moment at
        // which another workstation could take the number.
        Consulta(5, 50, "2024-01-01", QStringLiteral("ajena"), 3);
        QString mostrado;
        // Reads the box at the moment the message is shown. Once the save is over the box is empty
        // again, so a check after Pulsa() would come too late to see the 6.
        msg->alVer = [&](const QString&) { mostrado = Texto("txtId"); };
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(mostrado, QStringLiteral("6"));
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT Descripcion FROM nHistoria WHERE IdRegistro = 5")).toString(),
            QStringLiteral("ajena"));
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT Descripcion FROM nHistoria WHERE IdRegistro = 6")).toString(),
            QStringLiteral("primera consulta"));
        QVERIFY(!f->EstaAgregando());
    }

    // The buttons of each section by the rights of the screen; no row means all allowed.
    void botones_data() {
        // Each expected string has one position per button, in the order of the letters NACEBIS,
        // with a dash for a disabled one. "N--EBIS" thus means that Aceptar and Cancelar are off
        // and the other five are on; the B stands for Eliminar.
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QList<int>>("derechos"); // Guardar, Editar, Eliminar, Imprimir; empty: no row
        QTest::addColumn<QString>(
            "activos"); // of Nuevo, Aceptar, Cancelar, Editar, Eliminar, Imprimir, Salir
        QTest::newRow("consultas sin fila") << "Opt2" << QList<int>() << "N--EBIS";
        QTest::newRow("consultas con todo") << "Opt2" << QList<int>{1, 1, 1, 1} << "N--EBIS";
        QTest::newRow("consultas sin guardar ni imprimir") << "Opt2" << QList<int>{0, 1, 1, 0} << "---EB-S";
        QTest::newRow("consultas solo guardar") << "Opt2" << QList<int>{1, 0, 0, 0} << "N-----S";
        QTest::newRow("antecedentes sin fila") << "Opt1" << QList<int>() << "-A---IS";
        QTest::newRow("antecedentes con todo") << "Opt1" << QList<int>{1, 1, 1, 1} << "-A---IS";
        QTest::newRow("antecedentes sin guardar") << "Opt1" << QList<int>{0, 1, 1, 1} << "-----IS";
        QTest::newRow("antecedentes sin imprimir") << "Opt1" << QList<int>{1, 1, 1, 0} << "-A----S";
        QTest::newRow("laboratorio") << "Opt3" << QList<int>{1, 0, 1, 1} << "N---BIS";
    }
    void botones() {
        QFETCH(QString, seccion);
        QFETCH(QList<int>, derechos);
        QFETCH(QString, activos);
        // Without a row for the screen, another screen's row.
        const QString origen =
            derechos.isEmpty() ? QStringLiteral("frmOtra") : QStringLiteral("frmPersonasAP");
        // Filled only after origen has been chosen, which depends on the list being empty. The
        // four zeros make the indexing below valid and give the other screen a row that denies
        // everything, so a lookup that ignored the screen's name would disable buttons and fail.
        if (derechos.isEmpty()) derechos = {0, 0, 0, 0};
        AbmPrueba::Derechos(origen, derechos[0], derechos[1], derechos[2], derechos[3]);
        Abre();
        // "Consultas" is already chosen at load, so going through "Opt1" first makes its rows test
        // a real return to the section and not just the initial state.
        Opcion("Opt1");
        Opcion(seccion.toLatin1().constData());
        const char* botones[] = {"cmdAgregar",  "cmdAceptar",  "cmdCancelar", "cmdModificar",
                                 "cmdEliminar", "cmdImprimir", "cmdSalir"};
        // Runs parallel to botones: letter i stands for button i, so both must change together.
        const QString letras = QStringLiteral("NACEBIS");
        QString visto;
        for (int i = 0; i < 7; ++i)
            visto += Activo(botones[i]) ? letras[i] : QLatin1Char('-');
        QCOMPARE(visto, activos);
    }

    // Without the right to edit, a row click loads nothing.
    void sinDerechoAEditar() {
        // The rights go in the order save, edit, delete, print, so the single 0 takes away
        // editing.
        AbmPrueba::Derechos(QStringLiteral("frmPersonasAP"), 1, 0, 1, 1);
        Abre();
        ClicFila(0);
        QCOMPARE(Texto("txtId"), QString());
        QCOMPARE(Texto("txtMotivo"), QString());
    }

    // A section change abandons the note being entered.
    void cambioDeSeccionAbandona() {
        Abre();
        Pulsa("cmdAgregar");
        Escribe("txtMotivo", QStringLiteral("sin guardar"));
        Opcion("Opt1");
        Opcion("Opt2");
        QVERIFY(!f->EstaAgregando() && !Activo("cmdAceptar"));
        QCOMPARE(Texto("txtMotivo"), QString());
        // Leaving the section discards the text without saving it.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHistoria")).toInt(), 4);
    }

    // Ticks and texts saved, then shown again when the window opens anew.
    void antecedentesGuardadosYReabiertos() {
        Abre();
        Opcion("Opt1");
        QVERIFY(W("Frame1")->isVisibleTo(f) && !DG1()->isVisibleTo(f));
        ClicNodo(QStringLiteral("Grupo A"));
        // The group's own order, which is neither alphabetical nor by number: Beta is 12, Gamma 13
        // and Alfa 11.
        QCOMPARE(Checklist(), (QStringList{"Beta", "Gamma", "Alfa"}));
        ClicPatologia(QStringLiteral("Beta"));
        ClicPatologia(QStringLiteral("Alfa"));
        // The second click on "Alfa" takes its tick off again, so the group ends with two ticks
        // and not three.
        ClicPatologia(QStringLiteral("Alfa"));
        ClicPatologia(QStringLiteral("Gamma"));
        QCOMPARE(Checklist(), (QStringList{"Beta ✓", "Gamma ✓", "Alfa"}));
        W("txtObse")->setFocus();
        // Typed key by key into the focused box, as a user would. Moving to the next group then
        // has to keep this text for "Grupo A" and show an empty box for "Grupo B".
        Prueba::Teclea(W("txtObse"), QStringLiteral("madre diabética"));
        ClicNodo(QStringLiteral("Grupo B"));
        QCOMPARE(Texto("txtObse"), QString());
        QCOMPARE(Checklist(), (QStringList{"Épsilon", "descripción"}));
        ClicPatologia(QStringLiteral("Épsilon"));
        // Typed and saved without leaving the box: the text reaches its slot first.
        W("txtObse")->setFocus();
        Prueba::Teclea(W("txtObse"), QStringLiteral("sin sal"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QVERIFY(Activo("cmdAceptar"));
        // Each pair is pathology and group, so "12:1" is Beta in the first group and "21:2"
        // Épsilon in the second. Alfa, ticked and unticked, leaves no row.
        QCOMPARE(ParesGuardados(Pac), (QStringList{"12:1", "13:1", "21:2"}));
        QCOMPARE(TextosGuardados(Pac), (QStringList{"10:1:madre diabética", "20:2:sin sal"}));

        // From here on, the ticks, the texts and the bold captions can come only from the tables.
        Cierra();
        Abre();
        Opcion("Opt1");
        QVERIFY(Negrita(QStringLiteral("Grupo A")) && Negrita(QStringLiteral("Grupo B")));
        QVERIFY(!Negrita(QStringLiteral("Grupo C")));
        ClicNodo(QStringLiteral("Grupo A"));
        QCOMPARE(Checklist(), (QStringList{"Beta ✓", "Gamma ✓", "Alfa"}));
        QCOMPARE(Texto("txtObse"), QStringLiteral("madre diabética"));
        // A top node empties the checklist, keeps the box on the last group and folds.
        ClicNodo(QStringLiteral("Familiares"));
        QCOMPARE(Checklist(), QStringList{QString()});
        QCOMPARE(Texto("txtObse"), QStringLiteral("madre diabética"));
        QVERIFY(!Nodo(QStringLiteral("Familiares"))->isExpanded());
        ClicNodo(QStringLiteral("Familiares"));
        QVERIFY(Nodo(QStringLiteral("Familiares"))->isExpanded());
        // The one message is the earlier save: neither reopening nor browsing the tree raised
        // another.
        QVERIFY(msg->vistos.size() == 1);
    }

    // The background save fails as a whole; the section stays ready to save again.
    void antecedentesQueFallan() {
        // Starts from Beta ticked and two texts stored, one of them empty, so there is something
        // for the failed save to leave untouched.
        Antecedentes(Pac, 7, {"12:1"}, {"10:viejo", "20:"});
        Abre();
        Opcion("Opt1");
        ClicNodo(QStringLiteral("Grupo A"));
        // Unticks Beta, which was stored, and the next click ticks Alfa; the save therefore has
        // both a row to remove and one to add.
        ClicPatologia(QStringLiteral("Beta"));
        ClicPatologia(QStringLiteral("Alfa"));
        // Only the table of the texts is taken away, so the save breaks although the table of the
        // ticks is still usable. The ticks must come back unchanged all the same.
        Ejecuta(QStringLiteral("ALTER TABLE nHistoriaAnteDescri RENAME TO nHistoriaAnteDescriFuera"));
        Pulsa("cmdAceptar");
        Ejecuta(QStringLiteral("ALTER TABLE nHistoriaAnteDescriFuera RENAME TO nHistoriaAnteDescri"));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QVERIFY(msg->Ultimo().texto.contains(QLatin1String("nHistoriaAnteDescri")));
        QCOMPARE(ParesGuardados(Pac), QStringList{"12:1"});
        QCOMPARE(TextosGuardados(Pac), (QStringList{"10:1:viejo", "20:2:"}));
        QVERIFY(Activo("cmdAceptar"));
        // The screen keeps the new ticks while the database keeps the old ones, so a second save
        // has everything it needs.
        QCOMPARE(Checklist(), (QStringList{"Beta", "Gamma", "Alfa ✓"}));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        // Saved without another click: Beta's row is gone and Alfa's has taken its place.
        QCOMPARE(ParesGuardados(Pac), QStringList{"11:1"});
    }

    void imprimeConsultas() {
        QTemporaryDir pdf;
        // Sends the report to a folder that is removed when pdf goes out of scope, so the PDF has
        // to be read before the test returns.
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        Abre();
        Pulsa("cmdImprimir");
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("PacientesHistoria.rpt"),
                                                        QStringLiteral("Historia Clínica."));
        QVERIFY2(texto.contains(QStringLiteral("Consultorio Nutricional Centro")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Historia Clínica.")));
        QVERIFY(texto.contains(QStringLiteral("GOMEZ ANA")) && texto.contains(QStringLiteral("OSDE")) &&
                texto.contains(QStringLiteral("Rosario")));
        // Every note of the patient, the deleted user's too, newest first.
        const int mayo = texto.indexOf(QStringLiteral("control de mayo"));
        const int abril = texto.indexOf(QStringLiteral("de un usuario borrado"));
        const int marzo = texto.indexOf(QStringLiteral("control de marzo"));
        // One chained comparison checks presence and order together: indexOf() gives -1 for a
        // missing text, which can't be greater than the position before it.
        QVERIFY2(mayo >= 0 && abril > mayo && marzo > abril, qPrintable(texto));
        // Stored as 2024-05-01 and printed with the day first.
        QVERIFY(texto.contains(QStringLiteral("01/05/2024")));
        QVERIFY(!texto.contains(QStringLiteral("de otro paciente")));
    }

    void imprimeAntecedentes() {
        // Given in an order that differs from the one expected on paper, so a report that simply
        // followed the stored rows would fail.
        Antecedentes(Pac, 7, {"21:2", "12:1", "11:1"}, {"10:madre diabética", "20:"});
        QTemporaryDir pdf;
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        Abre();
        Opcion("Opt1");
        Pulsa("cmdImprimir");
        QVERIFY(msg->vistos.isEmpty());
        const QString texto =
            Prueba::TextoInformeUnico(QStringLiteral("PacientesAntecedentes.rpt"),
                                      QStringLiteral("Antecedentes personales y familiares."));
        QVERIFY2(texto.contains(QStringLiteral("Consultorio Nutricional Centro")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Antecedentes personales y familiares.")));
        QVERIFY(texto.contains(QStringLiteral("GOMEZ ANA")));
        // By group, then the order within it.
        const int a = texto.indexOf(QStringLiteral("Grupo A")), beta = texto.indexOf(QStringLiteral("Beta")),
                  alfa = texto.indexOf(QStringLiteral("Alfa")), b = texto.indexOf(QStringLiteral("Grupo B")),
                  eps = texto.indexOf(QStringLiteral("Épsilon"));
        // Beta (12) has to come before Alfa (11), which rules out sorting by number or by name
        // within the group.
        QVERIFY2(a >= 0 && beta > a && alfa > beta && b > alfa && eps > b, qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("madre diabética")));
        // Gamma belongs to a printed group but isn't ticked, so it must not appear.
        QVERIFY(!texto.contains(QStringLiteral("Gamma")));
    }

    // A patient whose locality row is missing prints an empty report, whatever the section.
    void imprimeSinLocalidad_data() {
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("plantilla");
        QTest::newRow("consultas") << "Opt2"
                                   << "PacientesHistoria.rpt";
        QTest::newRow("antecedentes") << "Opt1"
                                      << "PacientesAntecedentes.rpt";
    }
    void imprimeSinLocalidad() {
        QFETCH(QString, seccion);
        QFETCH(QString, plantilla);
        // The patient does have a background, so the empty report is due to the missing locality
        // and not to a lack of data.
        Antecedentes(Pac, 7, {"12:1"}, {"10:x"});
        Ejecuta(QStringLiteral("DELETE FROM Localidades WHERE IdLocalidad = 1"));
        QTemporaryDir pdf;
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        Abre();
        Opcion(seccion.toLatin1().constData());
        Pulsa("cmdImprimir");
        // A report is still produced, from the template of the chosen section; it just lacks the
        // patient.
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 1);
        QCOMPARE(QFileInfo(ModCrystal::SalidasPruebas()[0].plantilla).fileName(), plantilla);
        QVERIFY(!Prueba::TextoPdf(ModCrystal::SalidasPruebas()[0].pdf).contains(QStringLiteral("GOMEZ ANA")));
    }

    // As the README shows them, with every text whole: a patient's consultations, her
    // background and her laboratory sheets, over the shipped catalogues.
    void capturas() {
        // Starts again from a fresh database, which drops what init() seeded; this is why the
        // locality, the patient and the user are inserted once more and the two current ids set
        // again.
        entorno->Reinicia();
        entorno->Ingresa();
        Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion) VALUES (1, 'Rosario')"));
        Ejecuta(QStringLiteral("INSERT INTO ObraSocial (IdObra, Descripcion) VALUES (1, 'OSDE')"));
        Paciente(Pac, QStringLiteral("GOMEZ, ANA MARÍA"));
        Usuario(3, QStringLiteral("Dra. Paula Ríos"));
        IdUsuarioActual = 3;
        IdPadronActual = QString::number(Pac);
        // One note every 20 days: the first on 25 January 2024, the second on 14 February and the
        // eleventh, 200 days after the first, on 12 August.
        for (int i = 1; i <= 11; ++i)
            Ejecuta(QStringLiteral("INSERT INTO nHistoria (IdRegistro, IdProfesional, IdUsuario, Fecha, "
                                   "Descripcion, IdPadron, Tabla) VALUES (?, 3, 3, ?, ?, ?, 'nHist')"),
                    {i, FormatoFecha(QDate(2024, 1, 25).addDays(20 * (i - 1))),
                     QStringLiteral("Control mensual, buena adherencia a la dieta hipocalórica %1").arg(i),
                     Pac});
        // Diabetes and obesity ticked in the endocrine group, with its text.
        Antecedentes(Pac, 1, {QStringLiteral("2:1"), QStringLiteral("4:1")},
                     {QStringLiteral("1:Diagnóstico a los 30 años; en tratamiento con metformina.")},
                     "2024-01-10", 3);
        // The written summary and the numbered results are passed separately and nothing here
        // derives one from the other, so they have to be kept in step by hand: 98 appears in both.
        // The second sheet below has fourteen results but names seven of them in its summary,
        // where decimals take a comma and not a point.
        HojaLaboratorio(1, Pac, "2024-03-04", QStringLiteral("Control anual."),
                        QStringLiteral("Glucemia en ayunas: 98 mg/dL - "), {QStringLiteral("9:98")});
        HojaLaboratorio(
            2, Pac, "2024-08-12", QStringLiteral("En ayunas de 12 horas; toma levotiroxina 50 µg."),
            QStringLiteral("Hemoglobina: 11,8 g/dL - Hematocrito: 36,1 % - Glucemia en ayunas: 112 "
                           "mg/dL - Colesterol total: 200 mg/dL - Colesterol LDL: 131 mg/dL - "
                           "Triglicéridos: 190 mg/dL - TSH: 5,6 mUI/L - "),
            {"1:4.3", "2:11.8", "3:36.1", "4:88", "7:6800", "8:265000", "9:112", "10:5.6", "11:14", "12:0.8",
             "26:200", "27:131", "30:190", "37:5.6"});
        Abre();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // Cut-off texts are gathered over the three sections and checked once at the end, so one
        // bad caption doesn't stop the remaining captures and the failure lists them all.
        QStringList cortados = Prueba::TextosCortados(f);
        Prueba::Captura(f, QStringLiteral("historia-consultas"));
        Opcion("Opt1");
        ClicNodo(QStringLiteral("Endocrinas, nutricionales y metabólicas"));
        cortados << Prueba::TextosCortados(f);
        Prueba::Captura(f, QStringLiteral("historia-antecedentes"));
        Opcion("Opt3");
        auto* hojas = W<QTableView>("DG2");
        // Clicks the first sheet so that its results are on screen for the capture.
        // logicalIndex(0) gives the column shown leftmost, which need not be the model's column 0.
        QTest::mouseClick(
            hojas->viewport(), Qt::LeftButton, {},
            hojas->visualRect(hojas->model()->index(0, hojas->horizontalHeader()->logicalIndex(0))).center());
        cortados << Prueba::TextosCortados(f);
        Prueba::Captura(f, QStringLiteral("historia-laboratorio"));
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
    }
};

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_MAIN(TestFrmPersonasAP)
#include "tst_frmpersonasap.moc"
