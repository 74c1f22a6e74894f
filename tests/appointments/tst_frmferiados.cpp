// The holidays screen: the day from its picker, the refusal of a day that holds bookings at
// every save, the list latest first, the filter in both modes, the print, and what the
// appointment book shows for a holiday saved or deleted here.
#include "appointments/diaturnos.h"
#include "appointments/frmferiados.h"
#include "appointments/frmturnosnuevo.h"
#include "appointments/pantallas.h"
#include "tests/appointments/turnos_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/recordsetmodel.h"
#include "core/reports/informes.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace AbmPrueba;
using namespace ModZelt;
using namespace TurnosPrueba;

namespace {

// Drives the holidays form through its widgets and checks the outcome in the Feriados table, in
// the form's list and boxes, and in the messages raised. Each case starts from init, which adds
// two professionals and a patient; holidays and bookings the form should find on opening are
// stored before it opens. Nuevo starts and fills a record, and the case presses "cmdAceptar"
// itself. Messages are compared as a whole list, so an extra one fails a case just as a missing
// one does.
const QString Lista = QStringLiteral("DgFeriados");

// Writes straight to the table, past the form's own checks and text changes, so an apostrophe
// stays as given and an open form does not show the row until it reads again. Empty observations
// are stored as NULL.
void Inserta(int id, const QDate& dia, const QString& descripcion, const QString& obs = QString()) {
    Ejecuta(QStringLiteral(
                "INSERT INTO Feriados (IdRegistro, Dia, Descripcion, Observaciones) VALUES (?, ?, ?, ?)"),
            {id, FormatoFecha(dia), descripcion, obs.isEmpty() ? QVariant() : QVariant(obs)});
}

// The holidays stored, by key: "key dd/mm/yyyy description".
QStringList Feriados() {
    // The order is by key, not by day, so expected lists here follow the numbering and not what
    // the form's list shows.
    return Fechados(QStringLiteral("SELECT IdRegistro, Dia, Descripcion FROM Feriados ORDER BY IdRegistro"));
}

// The list's descriptions as shown, top down.
QStringList Descripciones(QWidget* f) {
    return ColumnaLista(f, Lista, QStringLiteral("Descripcion"));
}

} // namespace

class TestFrmFeriados : public QObject, public Escenario<frmFeriados> {
    Q_OBJECT
    const QDate dia{2031, 5, 1}; // a Thursday

    QDateEdit* DT1() { return f->findChild<QDateEdit*>("DT1"); }
    // QWidget::focusWidget gives the child that last asked for the focus, even while the window is
    // inactive. With none the name is empty, so a comparison fails instead of going through a null
    // pointer.
    QString Foco() { return f->focusWidget() ? f->focusWidget()->objectName() : QString(); }
    // Leaves the form adding and unsaved, so a case can fill another box or change the table
    // before accepting. The button comes first because it starts the record that the day and
    // description belong to.
    void Nuevo(const QDate& d, const QString& descripcion) {
        Prueba::Pulsa(f, "cmdAgregar");
        DT1()->setDate(d);
        Escribe(f, 2, descripcion);
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        // The bookings of the cases name professionals 2 and 4 and patient 40, so these must exist
        // first. Having two professionals lets a case show that the refusal is not tied to one of
        // them.
        Usuario(2, "alfa", QStringLiteral("Lic. Bruno Sosa"));
        Usuario(4, "zeta", QStringLiteral("Dra. Zulema Ortiz"));
        Paciente(40, QStringLiteral("PEREZ JUAN"));
    }
    // The permission flags are cleared after each case so that none carries over to the next.
    void cleanup() {
        CierraCaso();
        Permisos::LimpiaFlags();
    }

    void carga() {
        // The keys do not follow the dates: the list must show keys 2, 4, 3, 1, which neither key
        // order nor its reverse would give.
        Inserta(1, QDate(2030, 12, 25), QStringLiteral("Navidad"));
        Inserta(2, QDate(2031, 5, 25), QStringLiteral("Revolución de Mayo"));
        Inserta(3, QDate(2031, 1, 1), QStringLiteral("Año Nuevo"));
        Inserta(4, QDate(2031, 5, 25), QStringLiteral("Tedeum"), QStringLiteral("Sólo mañana"));
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Feriados"));
        QCOMPARE(f->findChild<QGroupBox*>("Frame1")->title(), QStringLiteral("Feriados"));
        QCOMPARE(f->findChild<QLabel*>("Label4")->text(),
                 QStringLiteral(" Que el campo Descripción contenga:"));
        QCOMPARE(f->findChild<QLabel*>("lblLabels_1")->text(), QStringLiteral("Día:"));
        QVERIFY(f->findChild<QWidget*>("txtCodigo")->isHidden());
        QVERIFY(f->findChild<QWidget*>("lblLabels_0")->isHidden());
        QVERIFY(f->findChild<QWidget*>("txtFields_1")->isHidden());
        // Opening loads no holiday into the boxes: the picker shows today although the list has
        // rows.
        QCOMPARE(DT1()->date(), QDate::currentDate());
        // Latest day first; the two of one day both listed.
        QCOMPARE(Descripciones(f), (QStringList{"Revolución de Mayo", "Tedeum", "Año Nuevo", "Navidad"}));
        QCOMPARE(Total(f), QStringLiteral("4"));
        auto* g = f->findChild<QTableView*>(Lista);
        QHeaderView* h = g->horizontalHeader();
        // The headings are gathered by visual position, skipping hidden columns. logicalIndex maps
        // the position on screen to the model's column, and the two orders may differ.
        QStringList titulos;
        for (int v = 0; v < h->count(); ++v)
            if (!g->isColumnHidden(h->logicalIndex(v)))
                titulos << g->model()->headerData(h->logicalIndex(v), Qt::Horizontal).toString();
        QCOMPARE(titulos, (QStringList{"Día", "Descripción", "Observaciones"}));
        QCOMPARE(g->model()->index(0, h->logicalIndex(0)).data().toString(), QStringLiteral("25/05/2031"));
        QCOMPARE(g->columnWidth(h->logicalIndex(1)), 314);
        // The helper returns a text saying what is wrong with the layout, empty when nothing is,
        // and that text becomes the failure message.
        const QString falla = Prueba::FallaDisposicion(f->findChild<QWidget*>("Frame1"));
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
        QVERIFY(msg->vistos.isEmpty());
    }

    void alta() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // With an empty table the proposed key is 1.
        QCOMPARE(Caja(f, 0), QStringLiteral("1"));
        QCOMPARE(Foco(), QStringLiteral("DT1"));
        QCOMPARE(DT1()->date(), QDate::currentDate());
        DT1()->setDate(dia);
        // The save turns the apostrophe into a space, so "Día d'Año" is stored as "Día d Año".
        // Cases that need a stored apostrophe go through Inserta.
        Escribe(f, 2, QStringLiteral("Día d'Año"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Feriados(), QStringList{"1 01/05/2031 Día d Año"});
        // An observations box left untouched is stored as NULL, not as an empty text.
        QVERIFY(Columna("Feriados", "IdRegistro", 1, "Observaciones").isNull());
        QCOMPARE(Total(f), QStringLiteral("1"));
        // A finished save leaves the adding mode and resets the form: the picker returns to today
        // and the description empties.
        QVERIFY(!f->EstaAgregando());
        QCOMPARE(DT1()->date(), QDate::currentDate());
        QCOMPARE(Caja(f, 2), QString());
    }

    // A booking of any professional and kind on the day refuses it, past days too; the day
    // beside it is accepted.
    void turnosDelDia_data() {
        QTest::addColumn<int>("profesional");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("turno"); // days from the holiday to the booking
        QTest::addColumn<bool>("pasado");
        QTest::addColumn<bool>("rechazado");
        QTest::newRow("turno normal") << 2 << "TURNONORMAL" << 0 << false << true;
        QTest::newRow("sobreturno de otro profesional") << 4 << "SOBRETURNO" << 0 << false << true;
        QTest::newRow("día pasado") << 2 << "TURNONORMAL" << 0 << true << true;
        // For the holiday of 01/05/2031 this booking is on 30/04. Together with the next case it
        // catches a comparison that is off by a day in either direction.
        QTest::newRow("turno el día anterior") << 2 << "TURNONORMAL" << -1 << false << false;
        QTest::newRow("turno el día siguiente") << 4 << "SOBRETURNO" << 1 << true << false;
    }
    void turnosDelDia() {
        QFETCH(int, profesional);
        QFETCH(QString, tipo);
        QFETCH(int, turno);
        QFETCH(bool, pasado);
        QFETCH(bool, rechazado);
        // The past holiday is counted back 30 days from the real current date, so it is in the
        // past whenever the test runs.
        const QDate d = pasado ? QDate::currentDate().addDays(-30) : dia;
        Turno(1, profesional, d.addDays(turno), "08:00", 40, "NO", tipo.toLatin1().constData());
        // The window is opened active because a refusal is followed by a check of where the focus
        // lands.
        QVERIFY(AbreActiva());
        Nuevo(d, QStringLiteral("Asueto"));
        Escribe(f, 3, QStringLiteral("Todo el día"));
        Prueba::Pulsa(f, "cmdAceptar");
        if (!rechazado) {
            QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
            QCOMPARE(Cuenta("Feriados"), 1);
            return;
        }
        QCOMPARE(msg->Textos(),
                 QStringList{"Existen turnos de profesionales asignados en esa fecha. Cancele los "
                             "mismos para poder continuar."});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        // The focus may settle only after pending events are handled, so the check is retried
        // until it holds or times out.
        QTRY_COMPARE(Foco(), QStringLiteral("DT1"));
        QCOMPARE(Cuenta("Feriados"), 0);
        // A refusal stores nothing and keeps the record open with its day and texts, so another
        // day can be chosen without typing them again.
        QVERIFY(f->EstaAgregando());
        QCOMPARE(DT1()->date(), d);
        QCOMPARE(Caja(f, 2), QStringLiteral("Asueto"));
        QCOMPARE(Caja(f, 3), QStringLiteral("Todo el día"));
    }

    // A change runs the booking test again for its day; an emptied observations box leaves
    // the stored text.
    void modificacion_data() {
        QTest::addColumn<bool>("turno");
        QTest::addColumn<QString>("observaciones");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("guardadas");
        // The refused save must drop both new texts: the observations stay "Cerrado" instead of
        // "Nota", and the description keeps its old wording.
        QTest::newRow("turno dado después")
            << true << "Nota"
            << "Existen turnos de profesionales asignados en esa fecha. Cancele "
               "los mismos para poder continuar."
            << "Cerrado";
        QTest::newRow("observaciones vaciadas") << false << ""
                                                << "Operación realizada"
                                                << "Cerrado";
        QTest::newRow("observaciones nuevas") << false << "Abre a las 14"
                                              << "Operación realizada"
                                              << "Abre a las 14";
    }
    void modificacion() {
        QFETCH(bool, turno);
        QFETCH(QString, observaciones);
        QFETCH(QString, mensaje);
        QFETCH(QString, guardadas);
        Inserta(1, dia, QStringLiteral("Día del Trabajador"), QStringLiteral("Cerrado"));
        // The booking goes in beside a holiday that is already stored, a state the form itself
        // would not have accepted when adding.
        if (turno) Turno(1, 4, dia, "10:00", 40);
        Abre();
        // Clicking the row loads the record: the picker takes its day, the hidden "txtFields_1"
        // the same day as text, and the boxes the rest.
        ClicFila(f, Lista, 0);
        QCOMPARE(DT1()->date(), dia);
        QCOMPARE(Caja(f, 1), QStringLiteral("01/05/2031"));
        QCOMPARE(Caja(f, 3), QStringLiteral("Cerrado"));
        Prueba::Pulsa(f, "cmdModificar");
        Escribe(f, 2, QStringLiteral("Día del Trabajo"));
        Escribe(f, 3, observaciones);
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(Columna("Feriados", "IdRegistro", 1, "Observaciones").toString(), guardadas);
        QCOMPARE(Feriados(),
                 QStringList{turno ? "1 01/05/2031 Día del Trabajador" : "1 01/05/2031 Día del Trabajo"});
        // A refused change stays open for correction and an accepted one ends; 'turno' doubles as
        // the refusal expected.
        QCOMPARE(f->EstaModificando(), turno);
    }

    // The day is not unique: a second holiday on it is saved without a question, and both are
    // listed, the earlier key first.
    void dosFeriadosElMismoDia() {
        Inserta(1, dia, QStringLiteral("Día del Trabajador"));
        Abre();
        Nuevo(dia, QStringLiteral("San José Obrero"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Descripciones(f), (QStringList{"Día del Trabajador", "San José Obrero"}));
    }

    void rechazos_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("foco");
        QTest::newRow("sin descripción") << "descripcion"
                                         << "Ingrese Descripción. "
                                         << "txtFields_2";
    }
    void rechazos() {
        QFETCH(QString, caso);
        QFETCH(QString, texto);
        QFETCH(QString, foco);
        QVERIFY(AbreActiva());
        // Three blanks must count as no description, so the box is not literally empty in this
        // case.
        Nuevo(dia, caso == "descripcion" ? QStringLiteral("   ") : QStringLiteral("Asueto"));
        // Nuevo has just written in the description box. The focus is moved away first, so that
        // finding it there afterwards is the work of the refusal.
        f->findChild<QWidget*>("txtFields_3")->setFocus();
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{texto});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QTRY_COMPARE(Foco(), foco);
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Cuenta("Feriados"), 0);
    }

    // Another workstation took the proposed number meanwhile: the save takes the next.
    void numeroTomadoPorOtroPuesto() {
        Abre();
        // The form proposes 1 when the record starts, and the row inserted next takes that key, so
        // the save has to move on to 2. Inserted before Nuevo, the row would be counted in the
        // proposal and the clash would not arise.
        Nuevo(dia, QStringLiteral("Asueto"));
        Inserta(1, dia.addDays(9), QStringLiteral("Otro"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Feriados(), (QStringList{"1 10/05/2031 Otro", "2 01/05/2031 Asueto"}));
        QVERIFY(!f->EstaAgregando());
    }

    // A delete asks with the day and tests no booking.
    void eliminar() {
        Inserta(1, dia, QStringLiteral("Día del Trabajador"));
        Inserta(2, dia.addDays(24), QStringLiteral("Revolución de Mayo"));
        Turno(1, 2, dia, "08:00", 40);
        Abre();
        // The latest day comes first, so row 0 is 25/05 and row 1 is 01/05, the day that holds the
        // booking.
        ClicFila(f, Lista, 1);
        // The answer No belongs to the first question and must leave both holidays stored.
        msg->Responde(Msg::vbNo);
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{"¿Desea eliminar el Día 01/05/2031?"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbYesNo + Msg::vbQuestion);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(Cuenta("Feriados"), 2);
        msg->Limpia();
        // This time no No is set and the delete goes through, although the day has a booking that
        // would refuse a save.
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), (QStringList{"¿Desea eliminar el Día 01/05/2031?", "Operación realizada"}));
        QCOMPARE(Feriados(), QStringList{"2 25/05/2031 Revolución de Mayo"});
        QCOMPARE(Total(f), QStringLiteral("1"));
        // The delete also empties the boxes, so the removed record's key does not stay on the
        // form.
        QCOMPARE(Caja(f, 0), QString());
    }

    // Begins-with on the description, literally and letter case aside, also while a record is
    // being edited (the list stays disabled).
    void filtro_data() {
        QTest::addColumn<bool>("editando");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("quedan");
        QTest::newRow("comienza") << false << "día" << QStringList{"Día del Trabajador", "Día d'Año"};
        // The word stands inside the first description, so the empty result tells "begins with"
        // from "contains".
        QTest::newRow("no en el medio") << false << "Trabajador" << QStringList{};
        QTest::newRow("apóstrofo") << false << "Día d'" << QStringList{"Día d'Año"};
        // In an SQL LIKE pattern "_" matches one character of whatever kind and would keep all
        // three descriptions; taken literally it keeps "_Asueto" alone.
        QTest::newRow("comodín literal") << false << "_" << QStringList{"_Asueto"};
        QTest::newRow("editando") << true << "Día d" << QStringList{"Día del Trabajador", "Día d'Año"};
    }
    void filtro() {
        QFETCH(bool, editando);
        QFETCH(QString, texto);
        QFETCH(QStringList, quedan);
        // The days go back as the keys go up, so key order and display order agree and the
        // expected lists can be read either way.
        Inserta(1, dia, QStringLiteral("Día del Trabajador"));
        Inserta(2, dia.addDays(-100), QStringLiteral("Día d'Año"));
        Inserta(3, dia.addDays(-200), QStringLiteral("_Asueto"));
        Abre();
        // The change is started before typing, to show that the filter box stays usable while a
        // record is open.
        if (editando) {
            ClicFila(f, Lista, 0);
            Prueba::Pulsa(f, "cmdModificar");
        }
        auto* caja = f->findChild<QLineEdit*>("txtfiltro");
        QVERIFY(Usable(f, "txtfiltro"));
        Prueba::Teclea(caja, texto);
        QCOMPARE(Descripciones(f), quedan);
        QCOMPARE(Total(f), QString::number(quedan.size()));
        // The box turns red when the filter leaves no row and is white otherwise.
        QCOMPARE(caja->palette().color(QPalette::Base),
                 quedan.isEmpty() ? QColor(Qt::red) : QColor(Qt::white));
        // While editing, the list follows the filter but takes no input, so another row cannot be
        // picked over the open record.
        QCOMPARE(Usable(f, Lista), !editando);
    }

    // The print takes the holidays whose description begins with the filter's text, a bound
    // value matched literally, latest day first.
    void imprimir_data() {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("estan");
        QTest::addColumn<QStringList>("faltan");
        QTest::newRow("sin filtro") << "" << QStringList{"Día del Trabajador", "Día d'Año", "_Asueto"}
                                    << QStringList{};
        QTest::newRow("comienza") << "Día" << QStringList{"Día del Trabajador", "Día d'Año"}
                                  << QStringList{"_Asueto"};
        // The absent texts are words the headings lack: "Día" is printed as a column title
        // whatever the filter, so its absence could not be checked.
        QTest::newRow("apóstrofo") << "Día d'" << QStringList{"Día d'Año"}
                                   << QStringList{"Trabajador", "_Asueto"};
        QTest::newRow("comodín literal")
            << "_" << QStringList{"_Asueto"} << QStringList{"Trabajador", "d'Año"};
    }
    void imprimir() {
        QFETCH(QString, filtro);
        QFETCH(QStringList, estan);
        QFETCH(QStringList, faltan);
        Inserta(1, dia, QStringLiteral("Día del Trabajador"), QStringLiteral("Cerrado todo el día"));
        Inserta(2, dia.addDays(-120), QStringLiteral("Día d'Año"));
        Inserta(3, dia.addDays(-200), QStringLiteral("_Asueto"));
        QTemporaryDir pdfs;
        // The reports go to a folder of this case, which is deleted with 'pdfs' when the function
        // ends, so the text has to be read before that.
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        Abre();
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), filtro);
        Prueba::Pulsa(f, "cmdImprimir");
        QCOMPARE(msg->Textos(), QStringList{});
        const QString texto = Prueba::TextoInformeUnico("Feriados.rpt", "Lista de Feriados.");
        // These texts are expected whatever the filter: title, practice name and column headings.
        // The literals are UTF-8, hence fromUtf8 for the accents.
        for (const char* s :
             {"Lista de Feriados.", "Consultorio Central", "Día", "Descripción", "Observaciones"})
            QVERIFY2(texto.contains(QString::fromUtf8(s)), qPrintable(texto));
        for (const QString& s : estan)
            QVERIFY2(texto.contains(s), qPrintable(s + " en\n" + texto));
        for (const QString& s : faltan)
            QVERIFY2(!texto.contains(s), qPrintable(s));
        // The order needs two records in the report, so it is checked without a filter: 01/05/2031
        // must come before the holiday 200 days earlier.
        if (filtro.isEmpty()) {
            QVERIFY(texto.contains("01/05/2031"));
            QVERIFY(texto.contains("Cerrado todo el día"));
            QVERIFY(texto.indexOf("Trabajador") < texto.indexOf("_Asueto"));
        }
        // The report's recordset must be empty again once the print is done.
        QVERIFY(!RsInforme);
    }

    // "&Visualizar" (never shown) reads the list again.
    void visualizar() {
        Abre();
        // The row is stored after the list was read, so the total stays at 0 until the button
        // reads again. The hidden button is clicked through its own click().
        Inserta(1, dia, QStringLiteral("Día del Trabajador"));
        QCOMPARE(Total(f), QStringLiteral("0"));
        f->findChild<QPushButton*>("cmdVisualiza")->click();
        QCOMPARE(Descripciones(f), QStringList{"Día del Trabajador"});
        QCOMPARE(Total(f), QStringLiteral("1"));
    }

    // A holiday saved here refuses its day in the book, with the book's message; deleted, the
    // day is laid out again.
    void libroMuestra() {
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Categoria = 'Administrativos' WHERE IdUsuario = 1"));
        const QDate lunes = Proximo(Qt::Monday);
        // Monday is day 2 in NroDia's numbering, so the timetable falls on 'lunes'. From 08:00 to
        // 10:00 in steps of 30 minutes there are 4 slots.
        Horario(1, 2, 2, "08:00", "10:00", 30);
        Abre();
        Nuevo(lunes, QStringLiteral("Asueto municipal"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});

        // The book is opened after the holiday is saved and must find it in the stored data. By
        // then the recorder holds the book's message and no longer the save's.
        auto* libro = LibroDe(QStringLiteral("Lic. Bruno Sosa"), lunes, msg.get());
        QCOMPARE(msg->Textos(), QStringList{"Día no laborable. Descripción: Asueto municipal "});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        // Two rows are the headings and one empty row: no slot is laid out on a holiday.
        QCOMPARE(libro->grdTurnos->Rows(), 2);

        ClicFila(f, Lista, 0);
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(Cuenta("Feriados"), 0);
        msg->Limpia();
        // Clicking the same day lays it out again from what is stored, so the book already open
        // notices the delete.
        libro->MV1_DateClick(lunes);
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(libro->grdTurnos->TextMatrix(1, Turnos::colHora), QStringLiteral("08:00"));
        // The heading row plus the 4 slots make 5.
        QCOMPARE(libro->grdTurnos->Rows(), 5);
        // The case owns the book it opened and deletes it here; the form 'f' is left to cleanup.
        delete libro;
    }

    void seAbrePorNombre() {
        // The screens are registered first, because the check that follows finds the form by its
        // name.
        RegistraPantallasTurnos();
        CompruebaAbrePorNombre<frmFeriados>(QStringLiteral("frmFeriados"));
    }

    void captura() {
        Inserta(1, QDate(2031, 1, 1), QStringLiteral("Año Nuevo"));
        // A long description, so that the picture shows how the list copes with one.
        Inserta(2, QDate(2031, 3, 24),
                QStringLiteral("Día Nacional de la Memoria por la Verdad y la Justicia"));
        Inserta(3, QDate(2031, 5, 1), QStringLiteral("Día del Trabajador"),
                QStringLiteral("Consultorio cerrado"));
        Inserta(4, QDate(2031, 5, 25), QStringLiteral("Revolución de Mayo"));
        Inserta(5, QDate(2031, 7, 9), QStringLiteral("Día de la Independencia"));
        Abre();
        // With the latest day first, 09/07 and 25/05 come above, so row 2 is 01/05, the holiday
        // with observations, and the picture shows the boxes filled.
        ClicFila(f, Lista, 2);
        CAPTURA_ENTERA(f, QStringLiteral("feriados"));
    }
};

// The form needs a QApplication, which this macro creates when the test is built with Qt Widgets.
// The moc output follows because the class is defined in this .cpp.
QTEST_MAIN(TestFrmFeriados)
#include "tst_frmferiados.moc"
