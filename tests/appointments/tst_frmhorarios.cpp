// The weekly schedule blocks screen: the professional and its list, one row per ticked
// weekday, the refusals of the save, the exact repeat, the warnings of a change, the
// delete question, the filter, the print and the book's shortcut.
#include "appointments/frmhorarios.h"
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
#include "core/screens/listacodigos.h"
#include "core/screens/permisos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

using namespace AbmPrueba;
using namespace ModZelt;
using namespace TurnosPrueba;

namespace {

// Drives the weekly blocks screen through its own widgets and checks what it leaves in nHorarios,
// in the boxes and in the recorded messages. Before each case init() puts back the same users. A
// typical case then stores blocks directly, opens the screen, picks a professional, enters data
// and presses a button, in that order, because the list and the entries depend on the chosen
// professional. Stored rows are compared as short text lines, so one string list shows keys, days,
// times and offices at once. The slots ending in _data supply the rows for the slot of the same
// name, which runs once per row.
const QString Lista = QStringLiteral("dgHorarios");

// One stored block as a line: key, weekday and its number, times, minutes, office.
QString Bloque(int id) {
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM nHorarios WHERE IdHorario = ?"), {id});
    // A missing key gives "7 -" instead of an empty text, so a failed comparison still shows which
    // block was absent.
    if (rs->RecordCount() == 0) return QStringLiteral("%1 -").arg(id);
    rs->MoveFirst();
    // The first arg fills %1 with the key. The second takes all six texts in one pass, so a
    // percent sign inside a stored office is not taken for a placeholder. Block 7 on Monday from
    // 08:00 to 12:00 reads "7 Lunes/2 08:00-12:00 20' 2".
    return QStringLiteral("%1 %2/%3 %4-%5 %6' %7")
        .arg(id)
        .arg(rs->Texto("Dia"), rs->Texto("Numero"), rs->Texto("HoraInicio"), rs->Texto("HoraFin"),
             rs->Texto("Duracion"), rs->Texto("Consultorio"));
}

QStringList Bloques() {
    // The order by key matters: the cases compare this list position by position with their
    // expected lines.
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT IdHorario FROM nHorarios ORDER BY IdHorario"));
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << Bloque(rs->Valor("IdHorario").toInt());
    return r;
}

} // namespace

// The helpers find every widget by its object name at each call and do not test for null, so the
// names are a contract with the screen: renaming a widget there means renaming it here too.
class TestFrmHorarios : public QObject, public Escenario<frmhorarios> {
    Q_OBJECT

    ListaCodigos* Profesional() { return f->findChild<ListaCodigos*>("cboprof"); }
    // The check boxes count from 0 for Sunday to 6 for Saturday, while the stored Numero runs from
    // 1 to 7. Dia(1), Monday, is therefore stored as "Lunes/2", and Dia(0) as "Domingo/1".
    QCheckBox* Dia(int i) { return f->findChild<QCheckBox*>(QStringLiteral("chkDia_%1").arg(i)); }
    QTimeEdit* Hora(const char* nombre) { return f->findChild<QTimeEdit*>(nombre); }
    QComboBox* Combo(const char* nombre) { return f->findChild<QComboBox*>(nombre); }
    // Asks the window for its own focus widget, not the application's, so the answer does not
    // depend on the window being the active one. No focus at all gives an empty name.
    QString Foco() { return f->focusWidget() ? f->focusWidget()->objectName() : QString(); }

    // The user's choice: the list dropped down (read again) and a name picked.
    void EligeProfesional(const QString& nombre) {
        // The drop-down has to come first: a newly opened screen has no entries in this list, so
        // there would be no name to pick.
        Profesional()->showPopup();
        Profesional()->hidePopup();
        Prueba::Elige(Profesional(), nombre);
    }
    void EligePeriodicidad(const QString& texto) { Prueba::Elige(Combo("cboperiodicidad"), texto); }
    // A block's entries (after "&Nuevo" or "&Editar").
    void Llena(const QList<int>& dias, const QTime& inicio, const QTime& fin, const QString& duracion,
               const QString& consultorio = QStringLiteral("2")) {
        // All seven boxes are set, not just the wanted ones, so a day ticked earlier is cleared
        // when it is not in dias.
        for (int i = 0; i < 7; ++i)
            Dia(i)->setChecked(dias.contains(i));
        Hora("dt1")->setTime(inicio);
        Hora("dt2")->setTime(fin);
        // The text is typed in rather than picked, which lets the cases enter minutes the list
        // does not offer, such as 7 or 90.
        Combo("cboduracion")->setEditText(duracion);
        // Box 4 is the office. Its default here is 2, while blocks stored directly without an
        // office read back as 1, so the two kinds of row can be told apart in the expected lines.
        Escribe(f, 4, consultorio);
        EligePeriodicidad(QStringLiteral("Semanal"));
    }
    // The professional's blocks opened, one picked and "&Editar" pressed.
    void EditaBloque(int fila) {
        // The row is clicked first because the edit works on the block loaded by that click. A
        // failed QVERIFY in this helper returns from the helper only; the calling case carries on
        // with the failure already recorded.
        ClicFila(f, Lista, fila);
        Prueba::Pulsa(f, "cmdModificar");
        QVERIFY(f->EstaModificando());
    }

  private slots:
    // Runs once before all the cases, while init() and cleanup() run around each case and each
    // data row.
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        // The logged-in user is no professional here, so the list holds only these.
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Categoria = 'Administrativos' WHERE IdUsuario = 1"));
        // The users are stored out of order on purpose. By login, alfa comes before zeta, so Bruno
        // is listed before Zulema; sorting by full name would put "Dra." before "Lic." and storage
        // order would put Zulema first.
        Usuario(4, "zeta", QStringLiteral("Dra. Zulema Ortiz"));
        Usuario(2, "alfa", QStringLiteral("Lic. Bruno Sosa"));
        // An administrative user, who must not turn up among the professionals.
        Usuario(3, "beta", QStringLiteral("Mesa de Entradas"), QStringLiteral("Administrativos"));
    }
    // Qt Test runs this even after a failed check, which is why the settings that outlive a case
    // are put back here and not at the end of the cases: the forced database failure, the menu
    // flags, the edition code and the locale.
    void cleanup() {
        CierraCaso();
        Prueba::QuitaFalla();
        Permisos::LimpiaFlags();
        CodigoEdicion = 0;
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }

    void carga() {
        // A block exists before the screen opens, so the empty list checked below shows that
        // nothing is read without a choice, not that there was nothing to read.
        Horario(1, 2, 2, "08:00", "12:00", 20);
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Horarios de Atención"));
        QCOMPARE(f->objectName(), QStringLiteral("frmhorarios"));
        QCOMPARE(f->findChild<QGroupBox*>("Frame1")->title(), QStringLiteral("Horarios de Atención"));
        QCOMPARE(f->findChild<QLabel*>("Label4")->text(), QStringLiteral("Que el campo Día contenga:"));
        QCOMPARE(f->findChild<QLabel*>("lblLabels_1")->text(), QStringLiteral("Profesional:"));
        // The professional list waits for its first drop-down, the block list for a choice.
        QCOMPARE(Profesional()->count(), 0);
        QCOMPARE(FilasLista(f, Lista), 0);
        QCOMPARE(Total(f), QStringLiteral("0"));
        // isHidden looks at the widget's own hidden state, not at whether its parents are on
        // screen. Some of these widgets still carry data: cbonroProf the professional's key,
        // cbosobre the Sobreturnos value and txtFields_12 a copy of the observations.
        for (const char* oculto : {"txtCodigo", "cbonroProf", "cboEspecialidad", "CboIdEsp", "cbosobre",
                                   "cmdVisualiza", "txtFields_12"})
            QVERIFY2(f->findChild<QWidget*>(oculto)->isHidden(), oculto);
        // Monday to Saturday in one row, Sunday last.
        const QStringList nombres{"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"};
        // The name's position in the list is the number of its check box, hence Sunday first here
        // although it stands last on screen.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(Dia(i)->text(), nombres[i]);
        // Each day must lie to the left of the next one. The last pair compared is Friday with
        // Saturday, box 5 with box 6; Sunday is checked separately because its number, 0, breaks
        // the sequence.
        for (int i : {1, 2, 3, 4, 5})
            QVERIFY(Dia(i)->x() < Dia(i + 1)->x());
        QVERIFY(Dia(6)->x() < Dia(0)->x());
        QCOMPARE(Hora("dt1")->displayFormat(), QStringLiteral("HH.mm"));
        // Midnight doubles as "not entered": the save refuses 00:00 both as a start and as an end.
        QCOMPARE(Hora("dt1")->time(), QTime(0, 0));
        QStringList duraciones;
        for (int i = 0; i < Combo("cboduracion")->count(); ++i)
            duraciones << Combo("cboduracion")->itemText(i);
        // These are suggestions only, since the save also accepts minutes that are not among them.
        QCOMPARE(duraciones, (QStringList{"10", "15", "20", "25", "30", "35", "40", "45", "50", "55", "60"}));
        QCOMPARE(Combo("cboduracion")->currentText(), QString());
        QCOMPARE(Combo("cboperiodicidad")->count(), 3);
        QCOMPARE(Combo("cboperiodicidad")->itemText(2), QStringLiteral("Mensual"));
        QCOMPARE(Combo("cbosobre")->count(), 6);
        QVERIFY(f->findChild<QLabel*>("lblMinutos"));
        // Browsing: the data frame off, the professional, filter and list on.
        QVERIFY(!Usable(f, "Dias"));
        QVERIFY(Usable(f, "cboprof"));
        QVERIFY(Usable(f, "txtfiltro"));
        QVERIFY(!Habilitado(f, "cmdAceptar"));
        QVERIFY(msg->vistos.isEmpty());
        // The filter waits for a professional too.
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), QStringLiteral("Lu"));
        QCOMPARE(Total(f), QStringLiteral("0"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // Captions whole and nothing overlapping, in the window and in the data frame.
    void disposicion() {
        Abre();
        // The empty name stands for the window itself; the others are frames inside it.
        for (const char* marco : {"", "Frame1", "Dias", "Frame2", "PanelBotones"}) {
            QWidget* w = *marco ? f->findChild<QWidget*>(QString::fromLatin1(marco)) : f.data();
            // Stops with the frame's name before a null widget reaches the layout check.
            QVERIFY2(w, marco);
            // The check returns a description of the first problem, or an empty text when there is
            // none, and the frame's name is put in front of it in the failure message.
            const QString falla = Prueba::FallaDisposicion(w);
            QVERIFY2(falla.isEmpty(), qPrintable(QString::fromLatin1(marco) + QStringLiteral(": ") + falla));
        }
        QVERIFY(Prueba::TextoOscuro(f->findChild<QWidget*>("Dias")));
    }

    // Listed by login name, shown by full name; the reserved user only in the remote mode.
    // A drop-down reads the list again and keeps the choice.
    void profesionales_data() {
        QTest::addColumn<int>("edicion");
        QTest::addColumn<QStringList>("lista");
        QTest::newRow("local") << 0 << QStringList{"Lic. Bruno Sosa", "Dra. Zulema Ortiz"};
        // Edition code 3 is the remote mode. The reserved user is expected at the head of the
        // list, ahead of the two ordinary professionals.
        QTest::newRow("remoto") << 3 << QStringList{"Reservado", "Lic. Bruno Sosa", "Dra. Zulema Ortiz"};
    }
    void profesionales() {
        QFETCH(int, edicion);
        QFETCH(QStringList, lista);
        ReservadoProfesional();
        // Set before the screen opens, so every read of the list sees it; cleanup() returns it to
        // 0.
        CodigoEdicion = static_cast<std::uint8_t>(edicion);
        Abre();
        EligeProfesional(QStringLiteral("Dra. Zulema Ortiz"));
        QStringList nombres, claves;
        for (int i = 0; i < Profesional()->count(); ++i) {
            nombres << Profesional()->itemText(i);
            // cbonroProf runs parallel to the visible list: the entry at the same position holds
            // that professional's key. Zulema is last, so the last key must be 4.
            claves << Combo("cbonroProf")->itemText(i);
        }
        QCOMPARE(nombres, lista);
        QCOMPARE(claves.last(), QStringLiteral("4"));
        QCOMPARE(Combo("cbonroProf")->currentText(), QStringLiteral("4"));
        // A user arrives while the screen is open with a choice made. The login gama sorts before
        // zeta, so in the local mode Zulema moves from position 1 to 2. Keeping the position
        // instead of the person would now show "Dr. Nuevo".
        Usuario(6, "gama", QStringLiteral("Dr. Nuevo"));
        Profesional()->showPopup();
        Profesional()->hidePopup();
        QCOMPARE(Profesional()->count(), lista.size() + 1);
        QCOMPARE(Profesional()->currentText(), QStringLiteral("Dra. Zulema Ortiz"));
        QCOMPARE(Combo("cbonroProf")->currentText(), QStringLiteral("4"));
        // Typed keys choose nothing.
        Prueba::Teclea(Profesional(), QStringLiteral("x"));
        QCOMPARE(Profesional()->currentText(), QStringLiteral("Dra. Zulema Ortiz"));
    }

    // The chosen professional's blocks by weekday number, then start, with the list's columns.
    void listaDelProfesional() {
        // Keys are given against the expected order, so sorting by key would give 1, 2, 4, 5.
        // Blocks 1 and 4 share Wednesday, and the start decides between them: 08:00 before 14:00.
        // Block 3 belongs to the other professional and must not appear.
        Horario(1, 2, 4, "14:00", "18:00", 20);
        Horario(2, 2, 2, "08:00", "12:00", 30);
        Horario(3, 4, 3, "08:00", "12:00", 30);
        Horario(4, 2, 4, "08:00", "10:00", 15);
        Horario(5, 2, 1, "09:00", "11:00", 30);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        QCOMPARE(Total(f), QStringLiteral("4"));
        auto* g = f->findChild<QTableView*>(Lista);
        // The key is not among the visible columns, so the order is read from the recordset behind
        // the grid. The cast relies on the grid's model being the RecordsetModel itself, with no
        // proxy in between.
        const RsPtr rs = static_cast<RecordsetModel*>(g->model())->Rs();
        QStringList orden;
        for (int i = 0; i < rs->RecordCount(); ++i)
            orden << rs->ValorEn(i, rs->IndiceCampo("IdHorario")).toString();
        QCOMPARE(orden, (QStringList{"5", "2", "4", "1"}));
        QHeaderView* h = g->horizontalHeader();
        const QStringList titulos{"Día",      "Hora Inicio",  "Hora Fin",
                                  "Duración", "Periodicidad", "Observaciones"};
        const int anchos[] = {90, 69, 70, 58, 79, 245};
        QStringList vistos;
        // Goes by position on screen and turns each position into its model column, so a moved
        // header would be noticed. Hidden columns are skipped, and the number of titles seen so
        // far picks the expected width: the first visible column against 90, the second against
        // 69.
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (g->isColumnHidden(c)) continue;
            QCOMPARE(g->columnWidth(c), anchos[vistos.size()]);
            vistos << g->model()->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(vistos, titulos);
        EligeProfesional(QStringLiteral("Dra. Zulema Ortiz"));
        QCOMPARE(Total(f), QStringLiteral("1"));
    }

    // One row per ticked day, in weekday order from Sunday; later days take the next keys.
    void alta_data() {
        QTest::addColumn<QList<int>>("dias");
        QTest::addColumn<QStringList>("bloques");
        // Keys start at 7 because the case stores a block with key 6 beforehand.
        QTest::newRow("lunes y miércoles")
            << QList<int>{1, 3}
            << QStringList{"7 Lunes/2 08:00-12:00 20' 2", "8 Miércoles/4 08:00-12:00 20' 2"};
        // The days are given as Saturday, then Sunday, yet Sunday must get key 7 and Saturday key
        // 8: the rows follow the weekday number, not the order of the list.
        QTest::newRow("domingo y sábado")
            << QList<int>{6, 0}
            << QStringList{"7 Domingo/1 08:00-12:00 20' 2", "8 Sábado/7 08:00-12:00 20' 2"};
        QTest::newRow("un día") << QList<int>{5} << QStringList{"7 Viernes/6 08:00-12:00 20' 2"};
    }
    void alta() {
        QFETCH(QList<int>, dias);
        QFETCH(QStringList, bloques);
        // This block belongs to another professional and still pushes the proposed key to 7, since
        // keys are shared by the whole table.
        Horario(6, 4, 3, "08:00", "09:00", 30);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        Prueba::Pulsa(f, "cmdAgregar");
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Caja(f, 0), QStringLiteral("7"));
        // The focus starts on Monday, the first day in the row, although Sunday has the lowest
        // number.
        QCOMPARE(Foco(), QStringLiteral("chkDia_1"));
        // The reverse of browsing: the data frame opens, while the professional, the filter and
        // the list are locked so that the choice cannot change under the entry.
        QVERIFY(Usable(f, "Dias"));
        QVERIFY(!Usable(f, "cboprof"));
        QVERIFY(!Usable(f, "txtfiltro"));
        QVERIFY(!Usable(f, Lista));
        Llena(dias, QTime(8, 0), QTime(12, 0), QStringLiteral("20"));
        // A ticked day has a blue caption. The check at the end of the case expects black again
        // once the boxes are cleared.
        QCOMPARE(Dia(dias.first())->palette().color(QPalette::WindowText), QColor(Qt::blue));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QStringList escritos = Bloques();
        // Bloques() sorts by key, so the block with key 6 is the first line.
        escritos.removeFirst(); // the other professional's
        QCOMPARE(escritos, bloques);
        for (const QString& b : bloques) {
            // The key is the text before the first space, so "7 Lunes/2 08:00-12:00 20' 2" gives
            // 7.
            const int id = b.section(' ', 0, 0).toInt();
            QCOMPARE(Columna("nHorarios", "IdHorario", id, "IdProfesional").toInt(), 2);
            QCOMPARE(Columna("nHorarios", "IdHorario", id, "Periodicidad").toString(),
                     QStringLiteral("Semanal"));
            QCOMPARE(Columna("nHorarios", "IdHorario", id, "Sobreturnos").toInt(), 0); // unwritten
            QVERIFY(Columna("nHorarios", "IdHorario", id, "IdEspecialidad").isNull());
        }
        // Browsing again with empty boxes; the professional stays and the list shows the rows.
        QVERIFY(!f->EstaAgregando());
        // The stored block 6 is not counted here, as the list holds the chosen professional's
        // blocks only.
        QCOMPARE(Total(f), QString::number(bloques.size()));
        QCOMPARE(Profesional()->currentText(), QStringLiteral("Lic. Bruno Sosa"));
        for (int i = 0; i < 7; ++i)
            QVERIFY(!Dia(i)->isChecked());
        QCOMPARE(Hora("dt1")->time(), QTime(0, 0));
        QCOMPARE(Combo("cboperiodicidad")->currentText(), QString());
        QCOMPARE(Caja(f, 4), QString());
        QCOMPARE(Dia(dias.first())->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // Another workstation stores a block under a number this save was to take: the proposed
    // one (found by the check) or the next day's (refused by the key at its insert). The
    // days take the next free numbers instead, and the other's block stays.
    void numeroTomadoPorOtroPuesto_data() {
        QTest::addColumn<int>("tomado");
        QTest::addColumn<QStringList>("bloques");
        // The number offered on screen is gone by the time of the save, so Monday and Wednesday
        // move on to 8 and 9.
        QTest::newRow("el propuesto")
            << 7
            << QStringList{"6 Martes/3 08:00-09:00 30' 1", "7 Jueves/5 10:00-11:00 30' 1",
                           "8 Lunes/2 08:00-12:00 20' 2", "9 Miércoles/4 08:00-12:00 20' 2"};
        // Monday could have had 7, but Wednesday's 8 is taken. The expected result is 9 and 10
        // with 7 left free, so the whole set is numbered afresh and no row from the first attempt
        // remains at 7.
        QTest::newRow("el del segundo día")
            << 8
            << QStringList{"6 Martes/3 08:00-09:00 30' 1", "8 Jueves/5 10:00-11:00 30' 1",
                           "9 Lunes/2 08:00-12:00 20' 2", "10 Miércoles/4 08:00-12:00 20' 2"};
    }
    void numeroTomadoPorOtroPuesto() {
        QFETCH(int, tomado);
        QFETCH(QStringList, bloques);
        Horario(6, 4, 3, "08:00", "09:00", 30);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(Caja(f, 0), QStringLiteral("7"));
        Llena({1, 3}, QTime(8, 0), QTime(12, 0), QStringLiteral("20"));
        // The timing is the point of the case: the block goes in after the screen has proposed 7
        // and before the save. Stored any earlier, it would only have raised the proposal.
        Horario(tomado, 4, 5, "10:00", "11:00", 30);
        Prueba::Pulsa(f, "cmdAceptar");
        // The one message is the usual success, so the user is told nothing of the change of
        // numbers.
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Bloques(), bloques);
        QVERIFY(!f->EstaAgregando());
    }

    // Entries the checks let through unchanged.
    void aceptados_data() {
        QTest::addColumn<QTime>("inicio");
        QTest::addColumn<QTime>("fin");
        QTest::addColumn<QString>("duracion");
        QTest::addColumn<QString>("consultorio");
        QTest::addColumn<QString>("bloque");
        // Only a start later than the end is refused; equal times pass.
        QTest::newRow("inicio igual al fin") << QTime(9, 0) << QTime(9, 0) << "20"
                                             << "2"
                                             << "1 Martes/3 09:00-09:00 20' 2";
        QTest::newRow("7 minutos") << QTime(9, 0) << QTime(10, 0) << "7"
                                   << "2"
                                   << "1 Martes/3 09:00-10:00 7' 2";
        // Longer than the list's largest entry, 60, and not a divisor of the span either: 09:00 to
        // 13:00 is 240 minutes, which 90 does not divide evenly.
        QTest::newRow("90 minutos") << QTime(9, 0) << QTime(13, 0) << "90"
                                    << "2"
                                    << "1 Martes/3 09:00-13:00 90' 2";
        // The save turns the apostrophe into a space, so the stored office differs from the typed
        // one by that character.
        QTest::newRow("apóstrofo en el consultorio") << QTime(9, 0) << QTime(10, 0) << "10"
                                                     << "Sala d'Este"
                                                     << "1 Martes/3 09:00-10:00 10' Sala d Este";
    }
    void aceptados() {
        QFETCH(QTime, inicio);
        QFETCH(QTime, fin);
        QFETCH(QString, duracion);
        QFETCH(QString, consultorio);
        QFETCH(QString, bloque);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        Prueba::Pulsa(f, "cmdAgregar");
        Llena({2}, inicio, fin, duracion, consultorio);
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // Nothing is stored beforehand, so the first key is 1 and the whole table must be this one
        // line.
        QCOMPARE(Bloques(), QStringList{bloque});
    }

    // Each refusal: its text under "Error" with the critical icon, its focus, edit mode kept
    // with everything entered, nothing written.
    void rechazos_data() {
        // caso names the single entry that the test spoils after filling in a valid block.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("foco"); // empty: where it was
        // Without a day the focus goes to box 0, Sunday, and not to Monday, where a new entry
        // starts.
        QTest::newRow("sin día") << "dia"
                                 << "Ingrese Día. "
                                 << "chkDia_0";
        QTest::newRow("sin consultorio") << "consultorio"
                                         << "Ingrese Consultorio. "
                                         << "";
        QTest::newRow("inicio a medianoche") << "inicio"
                                             << "Ingrese Hora Inicio. "
                                             << "dt1";
        QTest::newRow("fin a medianoche") << "fin"
                                          << "Ingrese Hora fin. "
                                          << "dt2";
        QTest::newRow("inicio después del fin")
            << "invertido"
            << "La Hora de Inicio no puede ser mayor a la de Finalización."
            << "dt1";
        QTest::newRow("sin duración") << "duracion"
                                      << "Ingrese Duración. "
                                      << "cboduracion";
        // Entered as "00", so the refusal goes by the number and not only by an empty text.
        QTest::newRow("duración 0") << "cero"
                                    << "Ingrese Duración. "
                                    << "cboduracion";
        QTest::newRow("sin periodicidad") << "periodicidad"
                                          << "Ingrese Periodicidad. "
                                          << "cboperiodicidad";
    }
    void rechazos() {
        QFETCH(QString, caso);
        QFETCH(QString, texto);
        QFETCH(QString, foco);
        QVERIFY(AbreActiva());
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        Prueba::Pulsa(f, "cmdAgregar");
        // Everything is valid at this point. Only one entry is spoiled afterwards, so the refusal
        // can come from that entry alone.
        Llena({1}, QTime(8, 0), QTime(12, 0), QStringLiteral("20"));
        if (caso == "dia") Dia(1)->setChecked(false);
        // Two spaces count as an empty office.
        if (caso == "consultorio") Escribe(f, 4, QStringLiteral("  "));
        if (caso == "inicio") Hora("dt1")->setTime(QTime(0, 0));
        if (caso == "fin") Hora("dt2")->setTime(QTime(0, 0));
        // One minute past the end of 12:00, the smallest difference that has to be refused.
        if (caso == "invertido") Hora("dt1")->setTime(QTime(12, 1));
        if (caso == "duracion") Combo("cboduracion")->setEditText(QString());
        if (caso == "cero") Combo("cboduracion")->setEditText(QStringLiteral("00"));
        if (caso == "periodicidad") Combo("cboperiodicidad")->setEditText(QString());
        // Puts the focus in a known place before the save. The refusal for the office moves no
        // focus, and its row expects to find it still here.
        Hora("dt2")->setFocus();
        const int antes = Cuenta("nHorarios");
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{texto});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        // Waits for the focus instead of reading it once, as it may arrive only after pending
        // events have run.
        QTRY_COMPARE(Foco(), foco.isEmpty() ? QStringLiteral("dt2") : foco);
        QCOMPARE(Cuenta("nHorarios"), antes);
        QVERIFY(f->EstaAgregando());
        // The proposed key stays 1, so the entry is still the same unsaved block.
        QCOMPARE(Caja(f, 0), QStringLiteral("1"));
        QCOMPARE(Combo("cboperiodicidad")->currentText(),
                 caso == "periodicidad" ? QString() : QStringLiteral("Semanal"));
    }

    void nuevoSinProfesional() {
        QVERIFY(AbreActiva());
        // The refusal comes at the press of the button, before any entry: the screen never enters
        // add mode, and the focus goes to the list that has to be filled.
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(msg->Textos(), QStringList{"Ingrese Profesional. "});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QCOMPARE(Foco(), QStringLiteral("cboprof"));
        QVERIFY(!f->EstaAgregando());
    }

    // Texts typed where only a list entry or digits may stand.
    void escritos_data() {
        // queda is the text left in the box after the focus has moved away, and an empty mensaje
        // means that no message is expected.
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<QString>("mensaje");
        // The unknown text is reported but not erased, so the user can correct it.
        QTest::newRow("periodicidad fuera de la lista") << "cboperiodicidad"
                                                        << "Anual"
                                                        << "Anual"
                                                        << "Ingrese un valor de la lista";
        QTest::newRow("periodicidad de la lista") << "cboperiodicidad"
                                                  << "Mensual"
                                                  << "Mensual"
                                                  << "";
        // The letter is dropped and the digit stays: "1a" leaves "1".
        QTest::newRow("letras en la duración") << "cboduracion"
                                               << "1a"
                                               << "1"
                                               << "El valor debe ser un número";
        QTest::newRow("duración fuera de la lista") << "cboduracion"
                                                    << "7"
                                                    << "7"
                                                    << "";
    }
    void escritos() {
        QFETCH(QString, combo);
        QFETCH(QString, texto);
        QFETCH(QString, queda);
        QFETCH(QString, mensaje);
        QVERIFY(AbreActiva());
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        Prueba::Pulsa(f, "cmdAgregar");
        auto* c = f->findChild<QComboBox*>(combo);
        c->setFocus();
        Prueba::Teclea(c->lineEdit(), texto);
        // Leaving the box with the Tab reason sets off the check that belongs to losing the focus.
        f->findChild<QWidget*>("txtFields_4")->setFocus(Qt::TabFocusReason);
        QCOMPARE(c->currentText(), queda);
        if (mensaje.isEmpty()) {
            QVERIFY(msg->vistos.isEmpty());
            // Without a complaint the focus must really have left the box.
            QVERIFY(Foco() != combo);
            return;
        }
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        if (combo == "cboperiodicidad") {
            QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
            QCOMPARE(msg->Ultimo().titulo, QString()); // the program's own
            // The periodicity box takes the focus back after its message, possibly only after
            // pending events, hence the wait.
            QTRY_COMPARE(Foco(), combo);
        }
    }

    // A save that meets an exact repeat keeps the rows of the days before it and stops
    // there; an overlap is no repeat.
    void repetido_data() {
        QTest::addColumn<QList<int>>("dias");
        QTest::addColumn<QTime>("inicio");
        QTest::addColumn<QTime>("fin");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QStringList>("nuevos");
        // Monday is stored first under key 2, then Wednesday meets the stored block and the save
        // stops. Monday's row stays.
        QTest::newRow("en el segundo día")
            << QList<int>{1, 3} << QTime(8, 0) << QTime(12, 0)
            << QStringList{"El horario del día Miércoles de 08:00 a 12:00 ya existe"}
            << QStringList{"2 Lunes/2 08:00-12:00 20' 2"};
        // The repeat comes on the first day, so Friday is never tried and nothing is added.
        QTest::newRow("en el primer día")
            << QList<int>{3, 5} << QTime(8, 0) << QTime(12, 0)
            << QStringList{"El horario del día Miércoles de 08:00 a 12:00 ya existe"} << QStringList{};
        // 09:00 to 11:00 lies wholly inside 08:00 to 12:00, yet it is saved: only equal times on
        // the same day count as a repeat.
        QTest::newRow("solapado") << QList<int>{3} << QTime(9, 0) << QTime(11, 0)
                                  << QStringList{"Operación realizada"}
                                  << QStringList{"2 Miércoles/4 09:00-11:00 20' 2"};
    }
    void repetido() {
        QFETCH(QList<int>, dias);
        QFETCH(QTime, inicio);
        QFETCH(QTime, fin);
        QFETCH(QStringList, mensajes);
        QFETCH(QStringList, nuevos);
        // Stored with 30 minutes and office 1, whereas the entry has 20 minutes and office 2. It
        // still counts as a repeat, so duration and office play no part in the comparison.
        Horario(1, 2, 4, "08:00", "12:00", 30);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        Prueba::Pulsa(f, "cmdAgregar");
        Llena(dias, inicio, fin, QStringLiteral("20"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), mensajes);
        QCOMPARE(Bloques(), QStringList{"1 Miércoles/4 08:00-12:00 30' 1"} + nuevos);
        // Browsing again in every case; a stopped save leaves what was entered shown.
        QVERIFY(!f->EstaAgregando());
        QVERIFY(Habilitado(f, "cmdAgregar"));
        QCOMPARE(Total(f), QString::number(1 + nuevos.size()));
        // The ending of the first expected message tells the stopped saves from the completed one.
        if (mensajes.first().endsWith("ya existe")) {
            QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
            QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
            // Although the screen is back to browsing, the entries must still be there to read; a
            // completed save would have cleared them.
            for (int i : dias)
                QVERIFY(Dia(i)->isChecked());
            QCOMPARE(Caja(f, 4), QStringLiteral("2"));
            QCOMPARE(Hora("dt1")->time(), inicio);
        }
    }

    // The rows of one save are one transaction: a failure on a later day leaves none, and
    // the screen keeps what was entered for another try.
    void fallaEnElSegundoDia() {
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        Prueba::Pulsa(f, "cmdAgregar");
        Llena({1, 3}, QTime(8, 0), QTime(12, 0), QStringLiteral("20"));
        // The forced failure hits only the insert for weekday number 4, Wednesday. Monday's insert
        // goes through first, so the empty table afterwards shows that it was rolled back. A
        // repeat, by contrast, keeps the earlier days.
        Prueba::Falla(QStringLiteral("nHorarios"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.Numero = 4"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, "fallo forzado");
        QCOMPARE(Cuenta("nHorarios"), 0);
        QVERIFY(!f->EnTransaccion());
        QVERIFY(f->EstaAgregando());
        // With nothing stored, the proposed key is still 1.
        QCOMPARE(Caja(f, 0), QStringLiteral("1"));
        QVERIFY(Dia(1)->isChecked() && Dia(3)->isChecked());
        // The failure is lifted and the messages are cleared, then the same button is pressed
        // without entering anything again. This works only because the screen stayed in add mode
        // with its data.
        Prueba::QuitaFalla();
        msg->Limpia();
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Bloques(), (QStringList{"1 Lunes/2 08:00-12:00 20' 2", "2 Miércoles/4 08:00-12:00 20' 2"}));
    }

    // Changing 09:00-13:00: a later start and a shorter span each ask first; No keeps
    // editing with nothing written.
    void avisos_data() {
        QTest::addColumn<QTime>("inicio");
        QTest::addColumn<QTime>("fin");
        // The answers are used in order. An empty list leaves them to the default, which has to
        // act as Yes, since those rows expect the save to go through.
        QTest::addColumn<QList<int>>("respuestas");
        QTest::addColumn<QStringList>("preguntas"); // I: the start's, R: the span's
        QTest::addColumn<bool>("graba");
        // The start moves from 09:00 to 10:00 and the span shrinks from four hours to three, so
        // both questions come, the start's first.
        QTest::newRow("inicio posterior, mismo fin")
            << QTime(10, 0) << QTime(13, 0) << QList<int>{} << QStringList{"I", "R"} << true;
        // An earlier start and six hours instead of four take nothing away, so there is no
        // question.
        QTest::newRow("antes y después")
            << QTime(8, 0) << QTime(14, 0) << QList<int>{} << QStringList{} << true;
        // Later by an hour but still four hours long, so only the start is asked about.
        QTest::newRow("inicio posterior, mismo lapso")
            << QTime(10, 0) << QTime(14, 0) << QList<int>{} << QStringList{"I"} << true;
        // The start is unchanged and the span falls to three hours, so only the span is asked
        // about.
        QTest::newRow("fin anterior")
            << QTime(9, 0) << QTime(12, 0) << QList<int>{} << QStringList{"R"} << true;
        // A No to the first question ends the save, so the second is not asked although the span
        // is shorter too.
        QTest::newRow("No al inicio")
            << QTime(10, 0) << QTime(13, 0) << QList<int>{Msg::vbNo} << QStringList{"I"} << false;
        QTest::newRow("No al lapso") << QTime(10, 0) << QTime(13, 0) << QList<int>{Msg::vbYes, Msg::vbNo}
                                     << QStringList{"I", "R"} << false;
    }
    void avisos() {
        QFETCH(QTime, inicio);
        QFETCH(QTime, fin);
        QFETCH(QList<int>, respuestas);
        QFETCH(QStringList, preguntas);
        QFETCH(bool, graba);
        Horario(1, 2, 2, "09:00", "13:00", 30);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EditaBloque(0);
        Hora("dt1")->setTime(inicio);
        Hora("dt2")->setTime(fin);
        // The answers are queued before the button is pressed, because the questions come up while
        // the click is still being handled.
        for (int r : respuestas)
            msg->Responde(r);
        Prueba::Pulsa(f, "cmdAceptar");
        const QString resto =
            QStringLiteral(" Si tenia turnos otorgados no se veran mas. Se recomienda ver si "
                           "existen turnos otorgados y luego cambiar el horario. ¿ Desea "
                           "continuar ?");
        QStringList esperados;
        for (const QString& p : preguntas)
            esperados << (p == "I" ? QStringLiteral("Ha cambiado el horario de inicio.")
                                   : QStringLiteral("Ha reducido el horario de atención.")) +
                             resto;
        // The success message follows the questions only when every answer let the save continue.
        if (graba) esperados << QStringLiteral("Operación realizada");
        QCOMPARE(msg->Textos(), esperados);
        for (int i = 0; i < preguntas.size(); ++i) {
            QCOMPARE(msg->vistos[i].estilo, Msg::vbYesNo + Msg::vbQuestion);
            QCOMPARE(msg->vistos[i].titulo, TituloMensajes);
        }
        const QString guardado =
            graba
                ? QStringLiteral("1 Lunes/2 %1-%2 30' 1").arg(inicio.toString("HH:mm"), fin.toString("HH:mm"))
                : QStringLiteral("1 Lunes/2 09:00-13:00 30' 1");
        QCOMPARE(Bloques(), QStringList{guardado});
        // A refused question leaves the screen in edit mode, and a save ends it.
        QCOMPARE(f->EstaModificando(), !graba);
    }

    // A change updates the loaded block only: each further ticked day is a new block with
    // a fresh key; an emptied box leaves its column as stored.
    void modificacion_data() {
        QTest::addColumn<QList<int>>("dias");
        QTest::addColumn<QString>("consultorio");
        QTest::addColumn<QString>("observaciones");
        QTest::addColumn<QStringList>("bloques");
        QTest::addColumn<QString>("guardadas");
        QTest::newRow("otro consultorio")
            << QList<int>{1} << "3"
            << "Trae orden" << QStringList{"3 Lunes/2 09:00-13:00 30' 3", "5 Martes/3 08:00-12:00 30' 1"}
            << "Trae orden";
        // Monday is unticked and Thursday ticked: the loaded block moves to the new day and keeps
        // its key, 3.
        QTest::newRow("otro día") << QList<int>{4} << "1"
                                  << "Trae orden"
                                  << QStringList{"3 Jueves/5 09:00-13:00 30' 1",
                                                 "5 Martes/3 08:00-12:00 30' 1"}
                                  << "Trae orden";
        // The first ticked day, Monday, keeps key 3. Friday becomes a new block with key 6, one
        // above the highest stored key, 5.
        QTest::newRow("un día más") << QList<int>{1, 5} << "1"
                                    << "Trae orden"
                                    << QStringList{"3 Lunes/2 09:00-13:00 30' 1",
                                                   "5 Martes/3 08:00-12:00 30' 1",
                                                   "6 Viernes/6 09:00-13:00 30' 1"}
                                    << "Trae orden";
        // The box is emptied, yet the stored text must survive the save.
        QTest::newRow("observaciones vaciadas")
            << QList<int>{1} << "1"
            << "" << QStringList{"3 Lunes/2 09:00-13:00 30' 1", "5 Martes/3 08:00-12:00 30' 1"}
            << "Trae orden";
        // The apostrophe becomes a space here as well, just as in the office.
        QTest::newRow("apóstrofo en las observaciones")
            << QList<int>{1} << "1"
            << "Trae d'antes" << QStringList{"3 Lunes/2 09:00-13:00 30' 1", "5 Martes/3 08:00-12:00 30' 1"}
            << "Trae d antes";
    }
    void modificacion() {
        QFETCH(QList<int>, dias);
        QFETCH(QString, consultorio);
        QFETCH(QString, observaciones);
        QFETCH(QStringList, bloques);
        QFETCH(QString, guardadas);
        Horario(3, 2, 2, "09:00", "13:00", 30);
        Horario(5, 2, 3, "08:00", "12:00", 30);
        // Sobreturnos is set directly in the table because its box is hidden on the screen. The
        // check at the end of the case expects the 2 to survive a change.
        Ejecuta(QStringLiteral("UPDATE nHorarios SET Observaciones = 'Trae orden', Sobreturnos = 2 "
                               "WHERE IdHorario = 3"));
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        // Row 0 is block 3: the list goes by weekday, and Monday comes before block 5's Tuesday.
        ClicFila(f, Lista, 0);
        // The loaded block, in every box and list.
        QCOMPARE(Caja(f, 0), QStringLiteral("3"));
        QVERIFY(Dia(1)->isChecked());
        QVERIFY(!Dia(2)->isChecked());
        QCOMPARE(Hora("dt1")->time(), QTime(9, 0));
        QCOMPARE(Hora("dt2")->time(), QTime(13, 0));
        QCOMPARE(Combo("cboduracion")->currentText(), QStringLiteral("30"));
        QCOMPARE(Combo("cbosobre")->currentText(), QStringLiteral("2"));
        QCOMPARE(Combo("cboperiodicidad")->currentText(), QStringLiteral("Semanal"));
        QCOMPARE(Caja(f, 11), QStringLiteral("Trae orden"));
        // Box 12 is the hidden copy of the observations and is filled on loading along with box
        // 11.
        QCOMPARE(Caja(f, 12), QStringLiteral("Trae orden"));
        Prueba::Pulsa(f, "cmdModificar");
        // Every box is set, so the loaded Monday is unticked when the row does not ask for it.
        for (int i = 0; i < 7; ++i)
            Dia(i)->setChecked(dias.contains(i));
        Escribe(f, 4, consultorio);
        Escribe(f, 11, observaciones);
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Bloques(), bloques);
        QCOMPARE(Columna("nHorarios", "IdHorario", 3, "Observaciones").toString(), guardadas);
        QCOMPARE(Columna("nHorarios", "IdHorario", 3, "Sobreturnos").toInt(), 2);
        QCOMPARE(Caja(f, 12), QStringLiteral("Trae orden")); // never cleared
    }

    // A further day of a change that repeats a block stops the save after the loaded
    // block's update.
    void modificacionConRepetido() {
        Horario(3, 2, 2, "09:00", "13:00", 30);
        // Same times as the loaded block but on Tuesday, so ticking Tuesday in the change makes an
        // exact repeat.
        Horario(5, 2, 3, "09:00", "13:00", 30);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EditaBloque(0);
        Dia(2)->setChecked(true);
        Escribe(f, 4, QStringLiteral("7"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"El horario del día Martes de 09:00 a 13:00 ya existe"});
        // Monday's block already carries the new office, 7, when Tuesday stops the save, and that
        // update is kept. The only message is the one about the repeat, without the usual success.
        QCOMPARE(Bloques(), (QStringList{"3 Lunes/2 09:00-13:00 30' 7", "5 Martes/3 09:00-13:00 30' 1"}));
        QVERIFY(!f->EstaModificando());
    }

    // The delete question gives the times in the workstation's long time format.
    void eliminar_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("pregunta");
        QTest::newRow("sí") << "es_AR" << int(Msg::vbYes)
                            << "¿Desea eliminar el Día Lunes de 08:30:00 a 12:00:00?";
        QTest::newRow("no") << "es_AR" << int(Msg::vbNo)
                            << "¿Desea eliminar el Día Lunes de 08:30:00 a 12:00:00?";
        // The same stored times, 08:30 and 12:00, read "8:30:00 AM" and "12:00:00 PM" here, so the
        // question follows the locale and not the stored text.
        QTest::newRow("otra hora larga")
            << "en_US" << int(Msg::vbYes) << "¿Desea eliminar el Día Lunes de 8:30:00 AM a 12:00:00 PM?";
    }
    void eliminar() {
        QFETCH(QString, locale);
        QFETCH(int, respuesta);
        QFETCH(QString, pregunta);
        Prueba::EstableceLocale(locale);
        Horario(1, 2, 2, "08:30", "12:00", 30);
        Horario(2, 2, 4, "08:30", "12:00", 30);
        // A booking on a Monday at 08:30 falls inside the block about to be deleted, which makes
        // the count of bookings at the end meaningful.
        Turno(1, 2, Proximo(Qt::Monday), "08:30", 40);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        // With no row picked, the button only asks for one. The message is cleared afterwards so
        // that the question becomes the first message recorded.
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        msg->Limpia();
        ClicFila(f, Lista, 0);
        msg->Responde(respuesta);
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->vistos.first().texto, pregunta);
        QCOMPARE(msg->vistos.first().estilo, Msg::vbYesNo + Msg::vbQuestion);
        QCOMPARE(msg->vistos.first().titulo, TituloMensajes);
        // After a No the question is the only message and both blocks remain.
        if (respuesta == Msg::vbNo) {
            QCOMPARE(msg->vistos.size(), 1);
            QCOMPARE(Cuenta("nHorarios"), 2);
            return;
        }
        QCOMPARE(msg->Textos().last(), QStringLiteral("Operación realizada"));
        QCOMPARE(Bloques(), QStringList{"2 Miércoles/4 08:30-12:00 30' 1"});
        QCOMPARE(Cuenta("nTurnos"), 1); // its bookings stay
        QCOMPARE(Total(f), QStringLiteral("1"));
        // The deleted block must not stay loaded in the boxes, where its key would point at
        // nothing.
        QCOMPARE(Caja(f, 0), QString());
        QVERIFY(!Dia(1)->isChecked());
    }

    // Begins-with on the weekday, letter case aside; none left turns the box red.
    void filtro_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("filas");
        QTest::newRow("Mi") << "Mi" << 2;
        QTest::newRow("minúsculas") << "lu" << 1;
        // "es" occurs in both "Martes" and "Miércoles", but at the start of neither, so no row is
        // left.
        QTest::newRow("en el medio") << "es" << 0;
        QTest::newRow("ninguno") << "x" << 0;
    }
    void filtro() {
        QFETCH(QString, texto);
        QFETCH(int, filas);
        Horario(1, 2, 4, "08:00", "12:00", 30);
        Horario(2, 2, 2, "08:00", "12:00", 30);
        Horario(3, 2, 4, "14:00", "18:00", 30);
        Horario(4, 2, 3, "14:00", "18:00", 30);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        auto* caja = f->findChild<QLineEdit*>("txtfiltro");
        Prueba::Teclea(caja, texto);
        QCOMPARE(FilasLista(f, Lista), filas);
        QCOMPARE(Total(f), QString::number(filas));
        QCOMPARE(caja->palette().color(QPalette::Base), filas ? QColor(Qt::white) : QColor(Qt::red));
        // Clearing the box must bring all four blocks back.
        caja->clear();
        QCOMPARE(FilasLista(f, Lista), 4);
    }

    // The print takes the chosen professional's blocks by weekday, with the name.
    void imprimir() {
        // Stored directly, so the apostrophe is in the table and has to come out unchanged in the
        // print.
        Horario(1, 2, 4, "14:00", "18:00", 20, "Sala d'Este");
        Horario(2, 2, 2, "08:00", "12:00", 30, "1");
        // The other professional's block has times that occur nowhere else, so finding 07:15 in
        // the text would prove that it was printed.
        Horario(3, 4, 3, "07:15", "09:45", 15, "9");
        Abre();
        QTemporaryDir pdfs;
        // Sends the PDF to a temporary folder, which is deleted when pdfs goes out of scope. It
        // has to be set before the print button is pressed.
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        Prueba::Pulsa(f, "cmdImprimir");
        QCOMPARE(msg->Textos(), QStringList{});
        const QString texto = Prueba::TextoInformeUnico("HorariosProf.rpt", "Horarios de Atención.");
        for (const char* s : {"Horarios de Atención.", "Consultorio Central", "Lic. Bruno Sosa", "Día",
                              "Consultorio", "Hora Inicio", "Hora Fin", "Duración", "Lunes", "08:00", "12:00",
                              "Miércoles", "14:00", "Sala d'Este"})
            QVERIFY2(texto.contains(QString::fromUtf8(s)),
                     qPrintable(QString::fromUtf8(s) + " en\n" + texto));
        // Monday must come first although its key, 2, is the higher one. The loop above has
        // already found both words; otherwise a missing "Lunes" would give -1 and pass as the
        // smaller position.
        QVERIFY(texto.indexOf("Lunes") < texto.indexOf("Miércoles"));
        QVERIFY(!texto.contains("Zulema"));
        QVERIFY(!texto.contains("07:15"));
        // The shared report recordset must be released once the print is done.
        QVERIFY(!RsInforme);
    }

    void permisos() {
        // Only the first of the four rights is withheld, and only the add button is expected to be
        // off; the edit button stays on. The rights are set before the screen opens.
        Derechos(QStringLiteral("frmhorarios"), 0, 1, 1, 1);
        Abre();
        QVERIFY(!Habilitado(f, "cmdAgregar"));
        QVERIFY(Habilitado(f, "cmdModificar"));
    }

    // The menu and the book's "&Horarios" open the screen by its name, once.
    void seAbreDesdeElLibro() {
        // The screens are registered first, because both the button and the later call find this
        // one by its name.
        RegistraPantallasTurnos();
        Permisos::EstableceFlagMenu(QStringLiteral("MnuHorarios"), true);
        auto* libro = new frmTurnosNuevo;
        libro->setAttribute(Qt::WA_DeleteOnClose);
        libro->show();
        libro->cmdHorarios->click();
        QWidget* w = Ventanas::Busca(QStringLiteral("frmhorarios"));
        QVERIFY(qobject_cast<frmhorarios*>(w));
        // A second opening must return the window that is already there, not another copy.
        QCOMPARE(Ventanas::AbrePantalla(QStringLiteral("frmhorarios")), w);
        // These two windows were not opened through Abre(), so the case deletes them itself.
        delete w;
        delete libro;
    }

    // The screen with a block loaded shows every text whole (saved when TAVELO_CAPTURAS
    // names a folder).
    void captura() {
        Horario(1, 2, 2, "08:00", "12:00", 20, "1");
        Horario(2, 2, 4, "08:00", "12:00", 20, "1");
        Horario(3, 2, 4, "15:00", "19:30", 30, "2");
        Horario(4, 2, 6, "09:00", "13:00", 15, "Sala d Este");
        Ejecuta(QStringLiteral(
            "UPDATE nHorarios SET Observaciones = 'Sólo pacientes con orden' WHERE IdHorario = 3"));
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        // Row 2 is block 3: Monday, then Wednesday at 08:00, then Wednesday at 15:00. It is the
        // one with observations, so that box has text to show as well.
        ClicFila(f, Lista, 2);
        CAPTURA_ENTERA(f, QStringLiteral("horarios"));
    }
};

// Supplies main() with an application object and runs the class. The generated moc file is
// included below it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestFrmHorarios)
#include "tst_frmhorarios.moc"
