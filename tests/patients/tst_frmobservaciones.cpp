// General observations, the defining member of the per-patient record pattern.
#include "tests/patients/registro_prueba.h"

#include "core/base/ventanas.h"
#include "core/database/constructores.h"
#include "core/reports/informes.h"
#include "patients/frmobservaciones.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace RegistroPrueba;
using namespace ModZelt;

namespace {

// Inserts straight into the table, so the row exists without the form having saved it. The default
// author 9 differs from user 3 set in init, which lets modificaAutor tell that a save rewrote the
// author. Dates are passed as ISO text, for example "2024-03-01".
void Observacion(int id, qlonglong paciente, const char* fecha, const QString& texto, int usuario = 9) {
    Ejecuta(
        QStringLiteral("INSERT INTO nObservaciones (IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {id, paciente, QString::fromLatin1(fecha), texto, usuario});
}

// Reads the stored text from the table rather than from the box, so a test can tell what was saved
// from what is merely displayed.
QString Texto(int id) {
    return ValorUnico(QStringLiteral("SELECT Observaciones FROM nObservaciones WHERE IdRegistro = ?"), {id})
        .toString();
}

// Replaces the shared permission recordset with a single row for this form. Only the Editar value
// varies and the other rights stay at 1, so a difference in behaviour can come only from the edit
// right. It is called before Abre so that the form opens under these rights.
void Derechos(const QVariant& editar) {
    RsPermisos = std::make_shared<Recordset>();
    RsPermisos->AbreDesdeDatos({QStringLiteral("Origen"), QStringLiteral("Menues"), QStringLiteral("Guardar"),
                                QStringLiteral("Editar"), QStringLiteral("Eliminar"),
                                QStringLiteral("Imprimir"), QStringLiteral("Ver")},
                               {{QStringLiteral("frmObservaciones"), QString(), 1, editar, 1, 1, 1}});
}

} // namespace

// Each test starts from the rows that init inserts, changes globals or rows if it needs to, opens
// the form with Abre and then works through the real widgets. Results are checked in three places:
// the widgets, the messages collected in msg and the database itself.
class TestFrmObservaciones : public QObject, public AbmPrueba::Escenario<frmObservaciones> {
    Q_OBJECT

    QString Cabecera(int i) {
        // The box is looked up by its numbered name and dereferenced at once, so the index must be
        // one that the form really has; findChild gives null for an unknown name.
        return f->findChild<QLineEdit*>(QStringLiteral("txtConsulta_%1").arg(i))->text();
    }
    void Pulsa(const char* b) { Prueba::Pulsa(f, QString::fromLatin1(b)); }
    // Takes an enabled cmdAceptar as the sign that a record is being added or edited, so no
    // internal state of the form has to be read.
    bool Editando() { return f->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->isEnabled(); }
    QTableView* Lista() { return f->findChild<QTableView*>(QStringLiteral("DG1")); }
    // Clicks the centre of the cell with the real mouse path. The first visual column is
    // translated to its model index, so reordered columns do not matter, but the row must be
    // scrolled into sight. With the rows from init, row 0 is "mayo" and row 1 is "marzo".
    void ClicFila(int fila) {
        const QModelIndex i = Lista()->model()->index(fila, Lista()->horizontalHeader()->logicalIndex(0));
        QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, Lista()->visualRect(i).center());
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    // Qt Test runs this before each test function and again for each data row. Patient 50 owns the
    // latest observation of all, 2024-06-01, so a list that forgot to filter by patient would show
    // three rows and put "de otra" on top.
    void init() {
        PreparaCaso();
        TituloMensajes = QStringLiteral("Consultorio");
        IdUsuarioActual = 3;
        Paciente(40, QStringLiteral("PEREZ JUAN"), 0, 0, QDate(1980, 1, 15));
        Paciente(50, QStringLiteral("LOPEZ EVA"));
        Observacion(1, 40, "2024-03-01", QStringLiteral("marzo"));
        Observacion(2, 40, "2024-05-01", QStringLiteral("mayo"));
        Observacion(3, 50, "2024-06-01", QStringLiteral("de otra"));
        // The form takes its patient from this global, so a test that wants another one must
        // change it before Abre, as sinPaciente does.
        IdPadronActual = QStringLiteral("40");
    }
    void cleanup() {
        // A failed check returns from the test at once and skips the rest of its body. Lifting the
        // forced failure here keeps the one set in altaFalla from reaching the next test.
        Prueba::QuitaFalla();
        CierraCaso();
    }

    void carga() {
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Observaciones Generales"));
        QCOMPARE(Cabecera(3), QStringLiteral("PEREZ JUAN"));
        QCOMPARE(Cabecera(5), QStringLiteral("40"));
        QCOMPARE(Cabecera(7), QStringLiteral("VARON"));
        // The age depends on the day the test runs, so the expected value is calculated too; a
        // fixed number would go wrong at the next birthday.
        QCOMPARE(Cabecera(8), QString::number(CalculaEdad(QDate(1980, 1, 15))));
        QCOMPARE(Lista()->model()->rowCount(), 2);
        // The newest is shown at once to a user who may edit.
        QCOMPARE(Caja(f, 1), QStringLiteral("mayo"));
        // Stored as 2024-05-01 and shown day first, so 1 May must not come out as 5 January.
        QCOMPARE(Caja(f, 2), QStringLiteral("01/05/2024"));
        ClicFila(1);
        QCOMPARE(Caja(f, 1), QStringLiteral("marzo"));
        QCOMPARE(f->findChild<QDateEdit*>(QStringLiteral("DT1"))->date(), QDate(2024, 3, 1));
    }

    // Captions whole, nothing overlapping, in the header, the data frame and the buttons.
    void disposicion() {
        // Twenty older rows, numbered 10 to 29, join the two from init and make 22. That is meant
        // to overflow the list, so the width is checked while the vertical scroll bar takes its
        // share.
        for (int i = 10; i < 30; ++i)
            Observacion(i, 40, "2023-01-01", QStringLiteral("vieja"));
        Abre();
        QCOMPARE(Lista()->model()->rowCount(), 22);
        // Positions and sizes are final only once the window is exposed and its pending layout
        // events have run, hence this wait and the short one after it.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTest::qWait(50);
        QVERIFY(Lista()->verticalScrollBar()->maximum() > 0);
        QCOMPARE(Lista()->horizontalScrollBar()->maximum(), 0); // both columns in sight
        QCOMPARE(f->findChild<QPlainTextEdit*>(QStringLiteral("txtFields_1"))->verticalScrollBarPolicy(),
                 Qt::ScrollBarAlwaysOn);
        // The cast gives the elements of the braced list one common type. FallaDisposicion returns
        // an empty text when it finds nothing wrong; otherwise its text is printed after the name
        // of the frame.
        for (QWidget* marco : {static_cast<QWidget*>(f), f->findChild<QWidget*>(QStringLiteral("Frame4")),
                               f->findChild<QWidget*>(QStringLiteral("Frame1")),
                               f->findChild<QWidget*>(QStringLiteral("PanelBotones"))}) {
            QVERIFY(marco);
            const QString falla = FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(marco->objectName() + QStringLiteral(": ") + falla));
        }
    }

    // The screen's own texts and its buttons, left to right.
    void textos() {
        Abre();
        const QList<QPair<const char*, const char*>> etiquetas{
            {"lblFecha", " Fecha:"},      {"lblLabels_1", "Observaciones:"}, {"lblConsulta_3", "Paciente:"},
            {"lblConsulta_5", "Nº Doc:"}, {"lblConsulta_7", "Sexo:"},        {"lblConsulta_8", "Edad:"}};
        for (const auto& e : etiquetas) {
            auto* l = f->findChild<QLabel*>(QString::fromLatin1(e.first));
            // isVisibleTo asks whether the label would show if the form were shown, so the check
            // does not depend on the window being on screen.
            QVERIFY2(l && l->isVisibleTo(f), e.first);
            QCOMPARE(l->text(), QString::fromUtf8(e.second));
        }
        // These header boxes must exist, since they are dereferenced, but the user must not see
        // them.
        for (int i : {0, 1, 2, 4, 6})
            QVERIFY(!f->findChild<QLineEdit*>(QStringLiteral("txtConsulta_%1").arg(i))->isVisibleTo(f));
        const QStringList nombres{"cmdAgregar",  "cmdAceptar",  "cmdCancelar", "cmdModificar",
                                  "cmdEliminar", "cmdImprimir", "cmdSalir"};
        const QStringList textos{"&Nuevo",    "&Aceptar",  "&Cancelar", "&Editar",
                                 "&Eliminar", "&Imprimir", "&Salir"};
        // Starting at -1 lets the first button stand at 0; each following one must then lie
        // strictly further right. Positions are relative to the parent, so the comparison holds
        // only while the buttons share one.
        int x = -1;
        for (int i = 0; i < nombres.size(); ++i) {
            auto* b = f->findChild<QPushButton*>(nombres[i]);
            QVERIFY2(b && b->isVisibleTo(f), qPrintable(nombres[i]));
            QCOMPARE(b->text(), textos[i]);
            QVERIFY(b->x() > x);
            x = b->x();
        }
        QVERIFY(!f->findChild<QPushButton*>(QStringLiteral("cmdVisualiza"))->isVisibleTo(f));
        QVERIFY(!f->findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->isVisibleTo(f));
    }

    void sinPaciente() {
        // Overrides the "40" from init; "0" means that no patient is chosen, and the form must
        // open empty without a message.
        IdPadronActual = QStringLiteral("0");
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Cabecera(3), QString());
        QCOMPARE(Lista()->model()->rowCount(), 0);
        for (const char* b : {"cmdModificar", "cmdEliminar", "cmdImprimir"}) {
            // Cleared on each pass so that each button is matched with exactly one message of its
            // own.
            msg->vistos.clear();
            Pulsa(b);
            QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Seleccione registro")});
        }
    }

    // The save commits before "Operación realizada" is shown.
    void alta() {
        Abre();
        Pulsa("cmdAgregar");
        // The proposed number follows the highest one in the whole table, not the patient's own:
        // record 3 belongs to patient 50, so the next is 4.
        QCOMPARE(Caja(f, 0), QStringLiteral("4"));
        // Older than both existing records on purpose, so that the end of the test can tell the
        // newest record from the one just saved.
        f->findChild<QDateEdit*>(QStringLiteral("DT1"))->setDate(QDate(2024, 1, 10));
        Escribe(f, 1, QStringLiteral("enero, con 'comillas'"));
        qlonglong visto = -1;
        bool abierta = true;
        // Runs while the message is being shown. The count goes through a second connection, which
        // does not see uncommitted rows. The starting values -1 and true make the checks below
        // fail if the callback never runs.
        msg->alVer = [&](const QString&) {
            abierta = f->EnTransaccion();
            visto = CuentaDesdeOtraConexion(
                *entorno, QStringLiteral("SELECT COUNT(*) FROM nObservaciones WHERE IdRegistro = 4"));
        };
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(visto, 1);
        QVERIFY(!abierta);
        QVERIFY(!Editando());
        QCOMPARE(Cuenta(QStringLiteral("SELECT IdPadron FROM nObservaciones WHERE IdRegistro = 4")), 40);
        QCOMPARE(Cuenta(QStringLiteral("SELECT IdUsuario FROM nObservaciones WHERE IdRegistro = 4")), 3);
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT Tabla FROM nObservaciones WHERE IdRegistro = 4")).toString(),
            QStringLiteral("nObse"));
        QCOMPARE(
            FormatoFecha(ValorUnico(QStringLiteral("SELECT Fecha FROM nObservaciones WHERE IdRegistro = 4"))),
            QStringLiteral("2024-01-10"));
        QCOMPARE(Lista()->model()->rowCount(), 3);
        // The newest is shown again, not the one just saved.
        QCOMPARE(Caja(f, 1), QStringLiteral("mayo"));
    }

    // Both rows must be refused alike: text made only of blanks counts as no text.
    void vacia_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("vacía") << "";
        QTest::newRow("blancos") << "   ";
    }
    void vacia() {
        QFETCH(QString, texto);
        Abre();
        Pulsa("cmdAgregar");
        Escribe(f, 1, texto);
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Ingrese Observaciones. ")});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QVERIFY(Editando());
        // The refusal must leave the box as typed; the three blanks are still there, not trimmed
        // away.
        QCOMPARE(Caja(f, 1), texto);
    }

    // A save that fails is rolled back; the screen stays adding with the typed text and a
    // number still free, so "&Aceptar" again saves it.
    void altaFalla() {
        Abre();
        Pulsa("cmdAgregar");
        Escribe(f, 1, QStringLiteral("mía"));
        // The condition limits the forced failure to inserting the text 'mía', so the rows from
        // init and other statements are not affected.
        Prueba::Falla(QStringLiteral("nObservaciones"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.Observaciones = 'mía'"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, QStringLiteral("fallo forzado"), QStringLiteral("Consultorio"));
        QVERIFY(!f->EnTransaccion());
        QVERIFY(Editando());
        QCOMPARE(Caja(f, 1), QStringLiteral("mía"));
        QCOMPARE(Caja(f, 0), QStringLiteral("4"));
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nObservaciones")), 3);
        // The connection is usable afterwards: no transaction was left open.
        Prueba::QuitaFalla();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        QCOMPARE(Texto(4), QStringLiteral("mía"));
        QVERIFY(!Editando());
    }

    // Another workstation took the number meanwhile: the save takes the next one, which the
    // box shows when the save is reported; the other's record stays as it was.
    void numeroTomadoPorOtroPuesto() {
        Abre();
        Pulsa("cmdAgregar");
        QCOMPARE(Caja(f, 0), QStringLiteral("4"));
        Escribe(f, 1, QStringLiteral("mía"));
        // Inserted after the form proposed 4 and before its save, which is the moment when two
        // workstations collide.
        Observacion(4, 50, "2024-01-01", QStringLiteral("de la otra estación"));
        QString mostrado;
        // The number is read while the message is up, because once the save is over the form goes
        // on to show the newest record instead, as alta checks.
        msg->alVer = [&](const QString&) { mostrado = Caja(f, 0); };
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(mostrado, QStringLiteral("5"));
        QVERIFY(!f->EnTransaccion());
        QVERIFY(!Editando());
        QCOMPARE(Texto(4), QStringLiteral("de la otra estación"));
        QCOMPARE(Texto(5), QStringLiteral("mía"));
    }

    void modificaAutor() {
        Abre();
        // Row 1 is record 1, written by user 9. After the save it must carry user 3, and the total
        // of three rows shows that it was updated and not added again.
        ClicFila(1);
        Pulsa("cmdModificar");
        Escribe(f, 1, QStringLiteral("marzo corregido"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(Texto(1), QStringLiteral("marzo corregido"));
        QCOMPARE(Cuenta(QStringLiteral("SELECT IdUsuario FROM nObservaciones WHERE IdRegistro = 1")), 3);
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nObservaciones")), 3);
    }

    void elimina_data() {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("no") << int(Msg::vbNo);
        QTest::newRow("sí") << int(Msg::vbYes);
    }
    void elimina() {
        QFETCH(int, respuesta);
        Abre();
        ClicFila(1);
        // The answer must be queued before the button is pressed, because the question is asked
        // and answered within that click.
        msg->Responde(respuesta);
        Pulsa("cmdEliminar");
        QCOMPARE(msg->vistos.value(0).texto,
                 QStringLiteral("¿Desea eliminar las observaciones del día 01/03/2024 ?"));
        QCOMPARE(msg->vistos.value(0).estilo, 36);
        QCOMPARE(msg->vistos.value(0).titulo, QStringLiteral("Atención"));
        const bool si = respuesta == Msg::vbYes;
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nObservaciones WHERE IdRegistro = 1")),
                 si ? 0 : 1);
        if (si) QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        // Patient 40 starts with two rows in the list, so one remains after yes and both after no.
        QCOMPARE(Lista()->model()->rowCount(), si ? 1 : 2);
    }

    // Without the edit right no record reaches the boxes, not even by clicking its row. Deleting
    // therefore finds nothing selected, although the delete right itself is granted.
    void sinDerechoAEditar() {
        Derechos(0);
        Abre();
        QVERIFY(!f->findChild<QPushButton*>(QStringLiteral("cmdModificar"))->isEnabled());
        QCOMPARE(Caja(f, 1), QString());
        ClicFila(0);
        QCOMPARE(Caja(f, 1), QString());
        Pulsa("cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Seleccione registro")});
    }

    void imprime() {
        // The folder and its contents are removed when this object goes out of scope, so the
        // report must be read before the test ends.
        QTemporaryDir pdf;
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        // Drops the reports of earlier tests, since TextoInformeUnico expects to find a single
        // one.
        ModCrystal::LimpiaSalidasPruebas();
        Abre();
        ClicFila(1);
        Pulsa("cmdImprimir");
        QVERIFY(msg->vistos.isEmpty());
        const QString texto =
            Prueba::TextoInformeUnico(QStringLiteral("Observaciones.rpt"), QStringLiteral("Observaciones."));
        QVERIFY2(texto.contains(QStringLiteral("marzo")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("PEREZ JUAN")));
        // Only the clicked record may be printed; "mayo" is what the form showed on opening, so
        // its presence would mean that the click was ignored.
        QVERIFY(!texto.contains(QStringLiteral("mayo")));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestFrmObservaciones)
#include "tst_frmobservaciones.moc"
