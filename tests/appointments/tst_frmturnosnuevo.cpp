// The appointment book on a seeded database: the professionals, the schedule panel, the
// day selection and its refusals, the laid-out day, the reminders and their viewer, the
// rights of its buttons and its shortcuts; booking (the patient box, the lookup and the
// quick add, the refusals, the save and its clashes and failures), attendance,
// cancellation, the next free slot, the receipt and the day list.
#include "appointments/diaturnos.h"
#include "appointments/frmturnosnuevo.h"
#include "appointments/frmturnosrecordatorio.h"
#include "appointments/frmturnosrecordatoriover.h"
#include "appointments/pantallas.h"
#include "tests/appointments/turnos_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/shell/frmbuscarvariable.h"
#include "patients/frmpersonasrapido.h"
#include "users/pantallas.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimeEdit>
#include <QtTest>

using namespace AbmPrueba;
using namespace ModZelt;
using namespace TurnosPrueba;

namespace {

// A VB colour constant keeps blue in its highest byte and red in its lowest, so &HC0E0FF splits
// into blue C0, green E0 and red FF, and QColor takes them the other way round, as FF, E0, C0.
const QColor Resaltado(0xFF, 0xE0, 0xC0); // &HC0E0FF

// Reads a column from grid row 1 down, since row 0 holds the captions. A cleared grid still has
// its one blank row, so the answer is then a list with one empty text, not an empty list.
QStringList Columna(FlexGrid* g, int columna) {
    QStringList r;
    for (int f = 1; f < g->Rows(); ++f)
        r << g->TextMatrix(f, columna);
    return r;
}

// Answers the grid row, counted with the header as row 0, of the first line that shows this time,
// or -1 when none does. A found row is therefore 1 or more, which is what callers check before
// they use it.
int FilaDeHora(FlexGrid* g, const QString& hora) {
    for (int f = 1; f < g->Rows(); ++f)
        if (g->TextMatrix(f, Turnos::colHora) == hora) return f;
    return -1;
}

// The texts in display order, so a comparison checks the order and the running numbers along with
// the contents.
QStringList Items(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// The grid as the cleared state leaves it: the header and one empty row.
bool Vacia(FlexGrid* g) {
    // Two rows mean the header and the blank line. A grid with a header alone, or with slots
    // drawn, does not count as cleared.
    if (g->Rows() != 2) return false;
    for (int c = 0; c < g->Cols(); ++c)
        if (!g->TextMatrix(1, c).isEmpty()) return false;
    return true;
}

// A screen to be opened by name, standing in for one of another subsystem.
class PantallaVecina : public QWidget {};

// The booking-detail dialog's stand-in: it keeps the book's row it was opened on.
class DetalleVecino : public QDialog {
  public:
    // Static because the dialog is made by a registered factory and the test holds no pointer to
    // it. The value outlives the dialog, so a case has to clear it before it looks for a new one.
    static inline QString visto;
    DetalleVecino() {
        // The factory takes no arguments, so the dialog finds the open book among the top-level
        // windows and reads the booking key from the grid's current row. That row must already be
        // the double-clicked one when the dialog is built.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* libro = qobject_cast<frmTurnosNuevo*>(w))
                visto = libro->grdTurnos->TextMatrix(libro->grdTurnos->Row(), Turnos::colIdTurno);
        // The accept waits for the event loop. Called straight from the constructor it would come
        // before exec(), which would then show the dialog and block the test with nobody to close
        // it.
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

// Leaving a box for the next control.
void Sale(QWidget* w) {
    // The event is sent straight to the box, so its focus-out handling runs before this call
    // returns and the window need not be active. The window's real focus widget does not change.
    QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &salida);
}

// The text colour from the widget's own palette, which is where the book's attendance options are
// expected to carry their green, red or black.
QColor TextoDe(QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// The first day from today on with a block of the seeded professional (Sunday 09:00 or
// Monday 08:00), answered with its start when it holds no booking.
QString PrimerLibre() {
    // Starts at today itself and walks at most to the coming Sunday: run on a Wednesday it moves
    // four days and answers with 09:00, run on a Monday it stays and answers with 08:00. The time
    // of day plays no part, so a slot of today counts even after its hour has gone by.
    QDate d = QDate::currentDate();
    while (d.dayOfWeek() != Qt::Sunday && d.dayOfWeek() != Qt::Monday)
        d = d.addDays(1);
    // Built with the default locale's long date, so the expected text follows the language of the
    // machine that runs the test.
    return QLocale().toString(d, QLocale::LongFormat) + QStringLiteral(" a las ") +
           (d.dayOfWeek() == Qt::Sunday ? QStringLiteral("09:00") : QStringLiteral("08:00"));
}

// The text the next-free-slot label should show for a known day and time, in the same form as
// PrimerLibre() but without searching for the day.
QString Largo(const QDate& d, const char* hora) {
    return QLocale().toString(d, QLocale::LongFormat) + QStringLiteral(" a las ") + QString::fromLatin1(hora);
}

} // namespace

// Each case runs between init(), which seeds the users, schedule blocks and patients, and
// cleanup(). A case adds its own rows, opens the book with Abre(), drives it through the helpers
// below and then checks three things: the widgets in f, the messages collected in msg and the rows
// in the database. Rows that the book reads on opening must be stored before Abre(). Qt Test runs
// the private slots as cases and pairs each one with the slot of the same name ending in _data, so
// the helpers stay outside that section.
class TestFrmTurnosNuevo : public QObject, public Escenario<frmTurnosNuevo> {
    Q_OBJECT
    QDate lunes;

    // Goes through the combo as a user's choice would, which makes the book load that
    // professional's schedule panel.
    void EligeProfesional(const QString& nombre) { Prueba::Elige(f->cboPro, nombre); }
    // The user's choice of a day: a new day selects it, the day already chosen is clicked.
    void EligeDia(const QDate& d) {
        // QCalendarWidget emits no selection change when it is given the date it already has, so
        // without this branch choosing the same day twice would do nothing. The direct call takes
        // the path of a click on the shown day.
        if (f->MV1->selectedDate() == d)
            f->MV1_DateClick(d);
        else
            f->MV1->setSelectedDate(d);
    }
    // A click on the grid's row of that time, as the user makes it.
    void ClicHora(const QString& hora) {
        // Needs the day drawn and browse mode on, because the grid is disabled while a booking is
        // being entered.
        FlexGrid* g = f->grdTurnos;
        const int fila = FilaDeHora(g, hora);
        // A failed check here leaves just this helper; the calling case runs on, though Qt Test
        // has already marked it as failed.
        QVERIFY2(fila > 0, qPrintable(hora));
        // The model does not count the header, so grid row 1 is model row 0. The name column is
        // used because it is visible, while columns such as the document or the key have width 0
        // and no area to click.
        const QModelIndex i = g->model()->index(fila - 1, Turnos::colApellido);
        // A row scrolled out of sight has its rectangle outside the viewport, and a click at its
        // centre would miss it.
        g->scrollTo(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        // Confirms that the click reached the intended row; the handlers that run later read the
        // current row.
        QCOMPARE(g->Row(), fila);
    }
    // setText() bypasses the key handling, so letters or blanks get into the box as a paste would
    // put them there. The patient lookup runs when the box is left, hence the focus-out straight
    // after.
    void Documento(const QString& texto) {
        f->txtnro->setText(texto);
        Sale(f->txtnro);
    }
    // The book with the seeded professional's Monday on screen, a slot clicked, "&Nuevo"
    // pressed and a patient found.
    void Reserva(const QString& hora, const QString& documento = QStringLiteral("40")) {
        // The order matters. The professional and the day draw the slots, the click puts the
        // slot's time into the picker, and "&Nuevo" refuses without a time. Once it succeeds the
        // grid is locked and the patient frame opens, so the document comes last.
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        ClicHora(hora);
        Prueba::Pulsa(f, QStringLiteral("cmdAgregar"));
        Documento(documento);
        // The given document has to name a seeded patient. Without a name the later save would
        // stop at the patient question instead of reaching what the case is about.
        QVERIFY(!f->lblPersona->text().isEmpty());
    }
    // Both signs are required, the save button and the patient frame, so a screen left halfway
    // between browse and edit mode does not pass as editing.
    bool EnEdicion() const { return f->cmdAceptar->isEnabled() && f->FramePaciente->isEnabled(); }
    // Counts the bookings of all professionals and days, so a case has to include the rows it
    // seeded itself.
    int CuentaTurnos() const { return Cuenta(QStringLiteral("nTurnos")); }
    // Reads one column of the booking at that time on the case's Monday, by default for
    // professional 2. A column name cannot be a bound parameter, so it goes into the text with
    // arg(), while the date, professional and time are bound.
    QVariant DeTurno(const QString& columna, const QString& hora, int profesional = 2) {
        return ValorUnico(
            QStringLiteral("SELECT %1 FROM nTurnos WHERE Fecha = ? AND IdProfesional = ? AND Hora = ?")
                .arg(columna),
            {FormatoFecha(lunes), profesional, hora});
    }
    // Sends the reports of this case to PDF files in a fresh folder, where their text can be read
    // back. It has to run before the print button is pressed; the list of earlier outputs is
    // emptied so that a check for a single report does not meet an old one.
    void ImprimeAPdf() {
        pdfs = std::make_unique<QTemporaryDir>();
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs->path());
        ModCrystal::LimpiaSalidasPruebas();
    }
    // Owns the folder of the printed files. QTemporaryDir deletes its folder when destroyed, so it
    // is kept as a member to last until the case has read its reports.
    std::unique_ptr<QTemporaryDir> pdfs;
    // Dra. Zulema Ortiz attends today 08:00 to 09:00 in 30-minute slots, and her today is
    // on screen: her next free slot moves with her bookings of today.
    void HoyZulema() {
        // The block is placed on today's weekday number, so the case works on any day of the week.
        // From 08:00 to 09:00 in steps of 30 there are two slots, 08:00 and 08:30. It is stored
        // first, since choosing the professional reads the blocks.
        Horario(3, 4, Turnos::NroDia(QDate::currentDate()), "08:00", "09:00", 30, "3");
        Abre();
        EligeProfesional(QStringLiteral("Dra. Zulema Ortiz"));
        EligeDia(QDate::currentDate());
    }
    // The single click scrolls the row into view and makes it current, so the double click can
    // take its row from the grid.
    void DobleClicHora(const QString& hora) {
        ClicHora(hora);
        FlexGrid* g = f->grdTurnos;
        const QModelIndex i = g->model()->index(g->Row() - 1, Turnos::colApellido);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    }
    // The control that holds the window's focus (a combo's own box stands for the combo).
    QString Foco() const {
        // QWidget::focusWidget() tells which child holds the focus inside the window even when the
        // window is not the active one, so a case can check focus without waiting for activation.
        // With no such child the answer is an empty name.
        QWidget* w = f->focusWidget();
        if (w && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
        return w ? w->objectName() : QString();
    }
    // The patient frame as the user left it.
    QStringList Cajas() const {
        // Document, patient name, note and time, gathered so that a case can compare them before
        // and after a step. The cleared frame reads as three empty texts and 00:00.
        return {f->txtnro->text(), f->lblPersona->text(), f->txtObservaciones->text(),
                f->DTHora->time().toString(QStringLiteral("HH:mm"))};
    }

  private slots:
    // Runs once before the first case; the data itself is laid out afresh in init().
    void initTestCase() { AbreEntorno(); }
    void init() {
        // Runs before each case and before each data row, so a row does not see the bookings
        // stored by the one before it. The case is prepared first, then the book's own data, which
        // yields the Monday that the dates below are counted from.
        PreparaCaso();
        lunes = PreparaLibro();
        // Zulema is stored first but has the later login name, so a list sorted by login shows
        // Bruno ahead of her. The user "beta" belongs to the "Administrativos" group and must not
        // appear among the professionals.
        Usuario(4, "zeta", QStringLiteral("Dra. Zulema Ortiz"));
        Usuario(2, "alfa", QStringLiteral("Lic. Bruno Sosa"));
        Usuario(3, "beta", QStringLiteral("Mesa de Entradas"), QStringLiteral("Administrativos"));
        // The third argument is the weekday counted from Sunday as 1, so this is a Monday block
        // and the next a Sunday one. In 30-minute steps Monday has eight slots, 08:00 to 11:30,
        // and Sunday four, 09:00 to 10:30; the end time is not itself a slot.
        Horario(1, 2, 2, "08:00", "12:00", 30, "1");
        Horario(2, 2, 1, "09:00", "11:00", 30, "2");
        // This patient has a birth date and a phone, the next has neither, so the grid's age and
        // phone columns are tried both filled and without data.
        Paciente(40, QStringLiteral("PEREZ JUAN"), QDate(1980, 1, 1), QStringLiteral("4455-6677"));
        Paciente(41, QStringLiteral("GOMEZ ANA"));
    }
    // Runs after a failed case too. The menu flags and CodigoEdicion are program-wide, so a value
    // left by one case would change what the next one sees.
    void cleanup() {
        CierraCaso();
        Permisos::LimpiaFlags();
        CodigoEdicion = 0;
    }

    void carga() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Reserva de Turnos"));
        // Listed by login name, shown by full name; no one chosen.
        QCOMPARE(f->cboPro->count(), 2);
        // The order tells the sort key: by full name "Dra. Zulema Ortiz" would come first, by
        // login "alfa" precedes "zeta".
        QCOMPARE(f->cboPro->itemText(0), QStringLiteral("Lic. Bruno Sosa"));
        QCOMPARE(f->cboPro->itemText(1), QStringLiteral("Dra. Zulema Ortiz"));
        // Each entry carries the user's key as text next to the name; IdProfesional() answers with
        // the same number once the entry is chosen.
        QCOMPARE(f->cboPro->itemData(0).toString(), QStringLiteral("2"));
        QCOMPARE(f->cboPro->itemData(1).toString(), QStringLiteral("4"));
        // Two entries and still no text: opening the book must not pick the first professional by
        // itself.
        QVERIFY(f->cboPro->currentText().isEmpty());
        QCOMPARE(f->MV1->selectedDate(), QDate::currentDate());
        QCOMPARE(f->lbldia->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        // 00:00 is how the picker says that no time has been entered; "&Nuevo" asks for one while
        // it stands there.
        QCOMPARE(f->DTHora->time(), QTime(0, 0));
        QVERIFY(f->lblTurnoLibre->text().isEmpty());
        QCOMPARE(f->CampoClave, QStringLiteral("IdRegistro"));
        QVERIFY(Vacia(f->grdTurnos));
        QCOMPARE(f->grdTurnos->Cols(), 11);
        // The captions are listed by column number, so a column moved or renamed fails here before
        // the cases that read cells by position go wrong.
        const QStringList cabecera{"Nº",       "Hora",          "Nº Doc.", "Apellido y Nombre",
                                   "Teléfono", "Obra Social",   "Asistió", "Tipo",
                                   "Edad",     "Observaciones", "IdTurno"};
        for (int c = 0; c < 11; ++c)
            QCOMPARE(f->grdTurnos->TextMatrix(0, c), cabecera[c]);
        // Hidden columns, and the two that grow with the screen (1024 pixels).
        for (int c : {0, 2, 6, 7, 10})
            QCOMPARE(f->grdTurnos->ColWidth(c), 0);
        QCOMPARE(f->grdTurnos->columnWidth(8), Px(576));
        QCOMPARE(f->grdTurnos->columnWidth(9), Px(4352));
        QVERIFY(Vacia(f->Flex));
        QCOMPARE(f->Flex->TextMatrix(0, 0), QStringLiteral("Día"));
        QCOMPARE(f->Flex->TextMatrix(0, 1), QStringLiteral("Horario"));
        QCOMPARE(f->Flex->TextMatrix(0, 2), QStringLiteral("Cons Nº"));
        QCOMPARE(f->Flex->columnWidth(0), Px(800));
        QCOMPARE(f->Flex->columnWidth(1), Px(1100));
        QCOMPARE(f->Flex->columnWidth(2), Px(700));
        // Opening must not raise a message, even with no professional chosen.
        QVERIFY(msg->vistos.isEmpty());
    }

    // Captions whole and nothing overlapping, in the window and in each frame, also while a
    // frame is disabled.
    void disposicion() {
        Abre();
        for (const char* marco :
             {"", "FrameProfesionales", "FramePaciente", "FrameHorarios", "FrameAsistencia", "FrameFecha"}) {
            // The empty name stands for the window itself; the others are looked up by object
            // name, and the next check stops the case if a frame has been renamed.
            QWidget* w = *marco ? f->findChild<QWidget*>(QString::fromLatin1(marco)) : f.data();
            QVERIFY2(w, marco);
            const QString falla = Prueba::FallaDisposicion(w);
            QVERIFY2(falla.isEmpty(), qPrintable(QString::fromLatin1(marco) + QStringLiteral(": ") + falla));
        }
        // The patient frame is disabled in browse mode, which makes this the place to check that a
        // disabled frame still shows dark, readable text.
        QVERIFY(!f->FramePaciente->isEnabled());
        QVERIFY(Prueba::TextoOscuro(f->FramePaciente));
    }

    // The same database is opened with two values of the edition code: with 0 the reserved user is
    // left out of the professionals, with 3 it is listed first.
    void usuarioReservado_data() {
        QTest::addColumn<int>("edicion");
        QTest::addColumn<QStringList>("lista");
        QTest::newRow("local") << 0 << QStringList{"Lic. Bruno Sosa", "Dra. Zulema Ortiz"};
        QTest::newRow("remoto") << 3 << QStringList{"Reservado", "Lic. Bruno Sosa", "Dra. Zulema Ortiz"};
    }
    void usuarioReservado() {
        QFETCH(int, edicion);
        QFETCH(QStringList, lista);
        // The reserved user and the edition code both have to be in place before Abre(), because
        // the list is filled while the book opens.
        ReservadoProfesional();
        CodigoEdicion = static_cast<std::uint8_t>(edicion);
        Abre();
        QStringList nombres;
        for (int i = 0; i < f->cboPro->count(); ++i)
            nombres << f->cboPro->itemText(i);
        QCOMPARE(nombres, lista);
    }

    void panelDeHorarios() {
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        // Three rows are the header and the professional's two blocks.
        QCOMPARE(f->Flex->Rows(), 3);
        // Sunday comes first although its block was stored second: the panel follows the weekday
        // number, 1 before 2, not the block's key.
        QCOMPARE(Columna(f->Flex, 0), (QStringList{"Domingo", "Lunes"}));
        QCOMPARE(Columna(f->Flex, 1), (QStringList{"09:00 a 11:00", "08:00 a 12:00"}));
        QCOMPARE(Columna(f->Flex, 2), (QStringList{"2", "1"}));
        // The list box repeats the panel's rows in the same order, with day, hours and office
        // joined in one text.
        QCOMPARE(Items(f->List1),
                 (QStringList{"Domingo de 09:00 a 11:00 - 2", "Lunes de 08:00 a 12:00 - 1"}));
        QCOMPARE(f->cboNumero->itemText(0), QStringLiteral("1"));
        QCOMPARE(f->cboNumero->itemText(1), QStringLiteral("2"));
        QCOMPARE(f->IdProfesional(), 2);
        for (int r = 1; r < f->Flex->Rows(); ++r)
            for (int c = 0; c < 3; ++c)
                // Text, margins and grid line within the column, as the style draws a cell.
                QVERIFY2(f->Flex->fontMetrics().horizontalAdvance(f->Flex->TextMatrix(r, c)) + 8 <=
                             f->Flex->columnWidth(c),
                         qPrintable(f->Flex->TextMatrix(r, c)));

        // A professional without blocks: empty panel, empty grid, no next free slot.
        f->lblTurnoLibre->setText(QStringLiteral("x"));
        // The label was given an "x" just above, so finding it empty afterwards proves that the
        // change of professional cleared it.
        EligeProfesional(QStringLiteral("Dra. Zulema Ortiz"));
        QVERIFY(Vacia(f->Flex));
        QVERIFY(Vacia(f->grdTurnos));
        QCOMPARE(f->List1->count(), 0);
        QVERIFY(f->lblTurnoLibre->text().isEmpty());
        QVERIFY(msg->vistos.isEmpty());
    }

    // Covers in one Monday a normal unattended booking, an attended overbooking between two slots,
    // a booking of another professional at the same day and a booking without its patient.
    void diaConReservas() {
        Turno(1, 2, lunes, "08:30", 40, "NO", "TURNONORMAL", QStringLiteral("Trae análisis"));
        Turno(2, 2, lunes, "10:05", 41, "SI", "SOBRETURNO");
        Turno(3, 4, lunes, "09:00", 41);  // another professional's
        Turno(4, 2, lunes, "09:30", 999); // its patient row is gone
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        FlexGrid* g = f->grdTurnos;
        // The eight slots of the block and the 10:05 overbooking, merged by time between 10:00 and
        // 10:30, make nine rows.
        QCOMPARE(Columna(g, 1), (QStringList{"08:00", "08:30", "09:00", "09:30", "10:00", "10:05", "10:30",
                                             "11:00", "11:30"}));
        // 09:00 stays free because its booking belongs to professional 4, and 09:30 shows as free
        // because patient 999 has no row to join with.
        QCOMPARE(Columna(g, 3), (QStringList{"", "PEREZ JUAN", "", "", "", "GOMEZ ANA", "", "", ""}));
        const int f0830 = FilaDeHora(g, QStringLiteral("08:30")),
                  f1005 = FilaDeHora(g, QStringLiteral("10:05"));
        // The hidden first column holds the time as decimal hours with a comma: 08:30 is 8 +
        // 30/60, shown as "8,50".
        QCOMPARE(g->TextMatrix(f0830, 0), QStringLiteral("8,50"));
        QCOMPARE(g->TextMatrix(f0830, 2), QStringLiteral("40"));
        QCOMPARE(g->TextMatrix(f0830, 4), QStringLiteral("4455-6677"));
        QCOMPARE(g->TextMatrix(f0830, 5), QStringLiteral("OSDE"));
        QCOMPARE(g->TextMatrix(f0830, 6), QStringLiteral("NO"));
        // The expected age is worked out from the same birth date at run time, so the check does
        // not go stale at the patient's next birthday.
        QCOMPARE(g->TextMatrix(f0830, 8), QString::number(CalculaEdad(QDate(1980, 1, 1))));
        QCOMPARE(g->TextMatrix(f0830, 9), QStringLiteral("Trae análisis"));
        QCOMPARE(g->TextMatrix(f0830, 10), QStringLiteral("1"));
        QCOMPARE(g->TextMatrix(f1005, 7), QStringLiteral("SOBRETURNO"));
        // A patient without a birth date shows age 0, not an empty cell.
        QCOMPARE(g->TextMatrix(f1005, 8), QStringLiteral("0"));
        // Colours: the unconfirmed booking, the overbooking's time, the block's shading.
        for (int c = 2; c <= 9; ++c)
            QCOMPARE(g->Fondo(f0830, c), Turnos::ColorNoAsistio);
        // The unattended colour starts at the document column, so the time cell keeps the window's
        // background.
        QCOMPARE(g->Fondo(f0830, 1), ColorFondoVentana());
        // An overbooking colours its time cell alone. This booking is attended, so the rest of its
        // row stays plain and the two colourings can be told apart.
        QCOMPARE(g->Fondo(f1005, 1), Turnos::ColorSobreturno);
        QCOMPARE(g->Fondo(f1005, 3), ColorFondoVentana());
        // A redraw puts the current row back on the first slot, whatever was current before.
        QCOMPARE(g->Row(), 1);
        // Painting is switched off while the rows are laid out; left off, the grid would look
        // frozen from then on.
        QVERIFY(g->updatesEnabled());
        // The day's state and the panel row of its weekday.
        QVERIFY(f->HayHorarios);
        // The label serves as a flag: "N" for a day that is attended, "S" for one refused.
        QCOMPARE(f->lblFeriado->text(), QStringLiteral("N"));
        QCOMPARE(f->lbldia->text(), lunes.toString(QStringLiteral("dd/MM/yyyy")));
        // Cancelling is open on a day still to come, while attendance and receipt wait for a click
        // on a booked row.
        QVERIFY(f->cmdEliminar->isEnabled());
        QVERIFY(!f->cmdAsistencia->isEnabled());
        QVERIFY(!f->cmdComprobante->isEnabled());
        // The number combo and the list box both move to the second entry, the position of Monday
        // in this professional's panel.
        QCOMPARE(f->cboNumero->currentIndex(), 1);
        QVERIFY(f->List1->item(1)->isSelected() && !f->List1->item(0)->isSelected());
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(f->Flex->Fondo(1, c), ColorFondoVentana());
            QCOMPARE(f->Flex->Fondo(2, c), Resaltado);
        }
        // The block's minutes are kept as text in a program-wide variable; the case with a block
        // of 0 minutes reads the same one.
        QCOMPARE(DuracionTurno, QStringLiteral("30"));
        // The combo gets one entry, the hour at which Monday's block ends, which is not offered as
        // a slot.
        QCOMPARE(f->cboHora->count(), 1);
        QCOMPARE(f->cboHora->itemText(0), QStringLiteral("12:00"));
        QVERIFY(msg->vistos.isEmpty());

        // The Sunday block's row is highlighted on a Sunday, and the Monday's no longer.
        EligeDia(lunes.addDays(6));
        QCOMPARE(f->Flex->Fondo(1, 0), Resaltado);
        QCOMPARE(f->Flex->Fondo(2, 0), ColorFondoVentana());
        // Monday plus six days is the following Sunday: 09:00 to 11:00 in half hours gives four
        // slots, and no row of Monday's layout is left behind.
        QCOMPARE(Columna(g, 1), (QStringList{"09:00", "09:30", "10:00", "10:30"}));
    }

    // A weekday without a block shows nothing, whatever it holds.
    void diaSinBloque() {
        // The Tuesday booking is stored on purpose: the weekday has no block, so the grid must
        // stay cleared even though the table holds a row for that date.
        const QDate martes = lunes.addDays(1);
        Turno(1, 2, martes, "09:00", 40);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        // Monday is shown first to raise the flag, so that its fall on Tuesday is a real change
        // and not just the starting value.
        EligeDia(lunes);
        QVERIFY(f->HayHorarios);
        EligeDia(martes);
        QVERIFY(Vacia(f->grdTurnos));
        QVERIFY(!f->HayHorarios);
        // A weekday without a block is not a refusal: the flag stays "N" and the day shown still
        // moves on to Tuesday.
        QCOMPARE(f->lblFeriado->text(), QStringLiteral("N"));
        QCOMPARE(f->lbldia->text(), martes.toString(QStringLiteral("dd/MM/yyyy")));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(f->Flex->Fondo(2, c), ColorFondoVentana());
        QVERIFY(msg->vistos.isEmpty());
    }

    // A past day lists its bookings alone, without free slots between them. They are stored here
    // with the later time first, so the order of the rows shows that they are sorted by time.
    void diaPasado() {
        const QDate pasado = lunes.addDays(-7);
        Turno(1, 2, pasado, "10:30", 40, "SI");
        Turno(2, 2, pasado, "09:00", 41, "NO");
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        QVERIFY(f->cmdEliminar->isEnabled());
        EligeDia(pasado);
        QCOMPARE(Columna(f->grdTurnos, 1), (QStringList{"09:00", "10:30"}));
        // On a past day the first column shows a whole number, 10 for 10:30, where the laid-out
        // day shows 08:30 as "8,50".
        QCOMPARE(Columna(f->grdTurnos, 0), (QStringList{"9", "10"}));
        QCOMPARE(f->grdTurnos->Fondo(1, 2), Turnos::ColorNoAsistio);
        // The button was enabled on the coming Monday a moment before, so this shows that it is
        // the past date that disables it.
        QVERIFY(!f->cmdEliminar->isEnabled());
    }

    // The third column is the professional who is away. The last row gives the absence to
    // professional 4 and expects no text, which stands for a day that is accepted. The blank at
    // the end of each message is part of the expected text.
    void diaRechazado_data() {
        QTest::addColumn<bool>("ausencia");
        QTest::addColumn<bool>("feriado");
        QTest::addColumn<int>("ausente");
        QTest::addColumn<QString>("texto");
        QTest::newRow("ausencia") << true << false << 2 << "El Profesional no atiende. Motivo: Vacaciones ";
        QTest::newRow("feriado") << false << true << 2
                                 << "Día no laborable. Descripción: Día del Trabajador ";
        QTest::newRow("ausencia antes que feriado")
            << true << true << 2 << "El Profesional no atiende. Motivo: Vacaciones ";
        QTest::newRow("ausencia de otro profesional") << true << false << 4 << "";
    }
    void diaRechazado() {
        QFETCH(bool, ausencia);
        QFETCH(bool, feriado);
        QFETCH(int, ausente);
        QFETCH(QString, texto);
        // A good Monday one week later is shown first, so a refusal can be seen to leave that
        // day's label and flag in place.
        const QDate otro = lunes.addDays(7);
        // The absence runs from two days before Monday up to Monday itself, so the case tries its
        // last day and shows that the end date is included.
        if (ausencia)
            Ejecuta(QStringLiteral("INSERT INTO Vacaciones (IdRegistro, IdProfesional, Motivo, Desde, Hasta) "
                                   "VALUES (1, ?, 'Vacaciones', ?, ?)"),
                    {ausente, FormatoFecha(lunes.addDays(-2)), FormatoFecha(lunes)});
        if (feriado)
            Ejecuta(QStringLiteral("INSERT INTO Feriados (IdRegistro, Dia, Descripcion) VALUES "
                                   "(1, ?, 'Día del Trabajador')"),
                    {FormatoFecha(lunes)});
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(otro);
        // The header and eight slots: this day lies outside the absence and the holiday.
        QCOMPARE(f->grdTurnos->Rows(), 9);
        msg->Limpia();
        EligeDia(lunes);
        // An absence of someone else leaves the day as it would be without it: no message, the
        // flag at "N" and all eight slots.
        if (texto.isEmpty()) {
            QVERIFY(msg->vistos.isEmpty());
            QCOMPARE(f->lblFeriado->text(), QStringLiteral("N"));
            QCOMPARE(f->grdTurnos->Rows(), 9);
            return;
        }
        // Exactly one message, also when the absence and the holiday fall on the same day: the
        // absence is reported and the holiday is not added to it.
        QCOMPARE(msg->Textos(), QStringList{texto});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(Vacia(f->grdTurnos));
        // The flag turns to "S" for an absence as well as for a holiday, so it means that the day
        // is refused and not strictly that it is a holiday.
        QCOMPARE(f->lblFeriado->text(), QStringLiteral("S"));
        // The day shown stays the one before.
        QCOMPARE(f->lbldia->text(), otro.toString(QStringLiteral("dd/MM/yyyy")));
        // Still true from the day before: the refusal comes ahead of reading the new day's blocks.
        QVERIFY(f->HayHorarios);
    }

    // Before a professional is chosen a day checks only for a holiday.
    void diaSinProfesional() {
        // The absence belongs to professional 2, whom nobody has chosen, so it must raise no
        // message.
        Ejecuta(QStringLiteral("INSERT INTO Vacaciones (IdRegistro, IdProfesional, Motivo, Desde, Hasta) "
                               "VALUES (1, 2, 'Licencia', ?, ?)"),
                {FormatoFecha(lunes), FormatoFecha(lunes)});
        Recordatorio(1, lunes, QStringLiteral("Llamar al laboratorio"));
        Abre();
        EligeDia(lunes);
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->lbldia->text(), lunes.toString(QStringLiteral("dd/MM/yyyy")));
        // The reminders belong to the day and not to a professional, so they are listed although
        // the grid stays empty.
        QCOMPARE(Items(f->Lista), QStringList{"1- Llamar al laboratorio"});
        QVERIFY(Vacia(f->grdTurnos));
        Ejecuta(QStringLiteral("INSERT INTO Feriados (IdRegistro, Dia, Descripcion) VALUES (1, ?, 'Paro')"),
                {FormatoFecha(lunes)});
        // The holiday was stored after the day had been shown. EligeDia() finds the date already
        // selected and goes through the click path, which reads the day again.
        EligeDia(lunes);
        QCOMPARE(msg->Textos(), QStringList{"Día no laborable. Descripción: Paro "});
        QCOMPARE(f->lblFeriado->text(), QStringLiteral("S"));
    }

    // A block of 0 minutes stops the layout at that block; the grid still draws.
    void duracionCero() {
        // Weekday number 4 is Wednesday. Its first block gives 08:00 and 08:30; in the second a
        // step of 0 minutes would never get from 10:00 to 11:00, so the layout has to stop there
        // instead of looping.
        const QDate miercoles = lunes.addDays(2);
        Horario(3, 2, 4, "08:00", "09:00", 30);
        Horario(4, 2, 4, "10:00", "11:00", 0);
        Turno(1, 2, miercoles, "08:00", 40);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes.addDays(-14)); // a past day disables "&Eliminar"
        QVERIFY(!f->cmdEliminar->isEnabled());
        EligeDia(miercoles);
        QCOMPARE(Columna(f->grdTurnos, 1), (QStringList{"08:00", "08:30"}));
        // The 08:00 booking is not drawn: the layout ends at the faulty block with the free slots
        // laid out so far and no patient filled in.
        QCOMPARE(Columna(f->grdTurnos, 3), (QStringList{"", ""}));
        QVERIFY(f->grdTurnos->updatesEnabled());
        QVERIFY(!f->cmdEliminar->isEnabled()); // a finished layout would have enabled it
        // The variable holds the minutes of the last block taken up, here the one of 0.
        QCOMPARE(DuracionTurno, QStringLiteral("0"));
        // Stopping at such a block is silent, unlike the block with an unreadable time, which
        // shows an error.
        QVERIFY(msg->vistos.isEmpty());
    }

    void errorDeDisposicion() {
        // Weekday number 5 is Thursday. The second block's start is written with the letter O in
        // place of the zero, so it cannot be read as a time and the layout fails midway.
        const QDate jueves = lunes.addDays(3);
        Horario(3, 2, 5, "08:00", "09:00", 30);
        Horario(4, 2, 5, "1O:00", "11:00", 30);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(jueves);
        QCOMPARE(msg->vistos.size(), 1);
        // Just the beginning of the message is fixed, which leaves room for details after it.
        QVERIFY(msg->Ultimo().texto.startsWith(QStringLiteral("No coinciden los tipos")));
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        // The slots of the first block stay on screen, and painting must be on again even though
        // the layout ended with an error.
        QCOMPARE(Columna(f->grdTurnos, 1), (QStringList{"08:00", "08:30"}));
        QVERIFY(f->grdTurnos->updatesEnabled());
    }

    // A day reached with the keyboard or the mouse is shown; clicking the shown day again
    // reads it again.
    void diaDelCalendario() {
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        // The name is the one Qt gives to the calendar's inner table view; keys and clicks have to
        // go there, since the outer widget does not draw the days itself.
        auto* vista = f->MV1->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(vista);
        // The arrow key moves the selection by a day, from Monday to a Tuesday without a block,
        // and the book must follow without a click.
        QTest::keyClick(vista, Qt::Key_Right);
        QCOMPARE(f->MV1->selectedDate(), lunes.addDays(1));
        QCOMPARE(f->lbldia->text(), lunes.addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
        QVERIFY(!f->HayHorarios);
        QTest::keyClick(vista, Qt::Key_Left);
        QVERIFY(f->HayHorarios);
        // Stored after Monday was drawn, so it can appear only if the day is read again.
        Turno(1, 2, lunes, "08:00", 40);
        const QModelIndex celda = vista->currentIndex();
        QVERIFY(celda.isValid());
        const QPoint punto = vista->visualRect(celda).center();
        // The click falls on the cell already selected. The calendar reports no change of
        // selection for it, which is why the book has to answer to the click as well.
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
        QCOMPARE(f->MV1->selectedDate(), lunes);
        // Row 1 is the 08:00 slot, which now carries the patient of the new booking.
        QCOMPARE(f->grdTurnos->TextMatrix(1, Turnos::colApellido), QStringLiteral("PEREZ JUAN"));
        QVERIFY(msg->vistos.isEmpty());
    }

    void recordatorios() {
        // Stored out of order, with gaps between the keys and one reminder of the next day. The
        // list numbers them by position in key order, so keys 3, 7 and 12 become 1, 2 and 3.
        Recordatorio(7, lunes, QStringLiteral("Reunión de equipo"));
        Recordatorio(3, lunes, QStringLiteral("Pedir insumos"));
        Recordatorio(12, lunes, QStringLiteral("Llamar a O'Brien"));
        Recordatorio(5, lunes.addDays(1), QStringLiteral("Otro día"));
        // Row 0 gets a text, yet it has no place in the day's list, as the comparison below shows.
        Ejecuta(QStringLiteral("UPDATE nRecordatorio SET Descripcion = 'sin día' WHERE Id = 0"));
        Abre();
        EligeDia(lunes);
        const QStringList dia{"1- Pedir insumos", "2- Reunión de equipo", "3- Llamar a O'Brien"};
        QCOMPARE(Items(f->Lista), dia);
        // The entries are for reading; editing in place would change the text on screen without
        // touching the table.
        QCOMPARE(f->Lista->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Activation reads them again; a day without reminders empties the list.
        Recordatorio(20, lunes, QStringLiteral("Nuevo"));
        f->Form_Activate();
        QCOMPARE(Items(f->Lista), dia + QStringList{"4- Nuevo"});
        // Wednesday has no reminders, so the entries of Monday must go and not stay from the day
        // before.
        EligeDia(lunes.addDays(2));
        QCOMPARE(f->Lista->count(), 0);
        QVERIFY(msg->vistos.isEmpty());
    }

    // Listing the same reminders again leaves the list as filling it anew does: the same
    // entries, nothing picked, at its start; a changed text shows.
    void recordatoriosSinCambios() {
        // Sixty entries are enough to need scrolling; the check on the scroll bar further down
        // confirms that before the list is read again.
        for (int i = 1; i <= 60; ++i)
            Recordatorio(i, lunes, QStringLiteral("Recordatorio %1").arg(i));
        Abre();
        EligeDia(lunes);
        QCOMPARE(f->Lista->count(), 60);
        // A current entry and a scrolled view are set up so that both can be seen to return to the
        // start.
        f->Lista->setCurrentRow(50);
        f->Lista->scrollToBottom();
        QVERIFY(f->Lista->verticalScrollBar()->value() > 0);
        // The stored reminders have not changed, so a list that skips the refill must still drop
        // the selection and the scroll position itself.
        f->Form_Activate();
        QCOMPARE(f->Lista->count(), 60);
        QCOMPARE(f->Lista->item(59)->text(), QStringLiteral("60- Recordatorio 60"));
        QCOMPARE(f->Lista->currentItem(), nullptr);
        QVERIFY(f->Lista->selectedItems().isEmpty());
        QCOMPARE(f->Lista->verticalScrollBar()->value(), 0);
        Ejecuta(QStringLiteral("UPDATE nRecordatorio SET Descripcion = 'Cambiado' WHERE Id = 30"));
        f->Form_Activate();
        // The keys run from 1 to 60, so key 30 is the thirtieth entry, at index 29. An update of
        // one text must show even though the number of entries is the same.
        QCOMPARE(f->Lista->item(29)->text(), QStringLiteral("30- Cambiado"));
    }

    // A day of more reminders than are read at once lists each in the order of its number,
    // none of another day; listed again after a text grew longer, its entry takes the lines
    // the new text wraps into.
    void recordatoriosMuchos() {
        // The keys fall as the texts rise: R1 gets 999 and R300 gets 700. In key order R300
        // therefore comes first, and a list in order of storage would come out reversed.
        for (int i = 1; i <= 300; ++i)
            Recordatorio(1000 - i, lunes, QStringLiteral("R%1").arg(i));
        // Key 10 is lower than all the others, so if the reading in portions let another day in,
        // this entry would turn up at the top.
        Recordatorio(10, lunes.addDays(1), QStringLiteral("Otro día"));
        Abre();
        // The heights checked below exist only for a list that has been laid out, so the window is
        // shown.
        f->show();
        EligeDia(lunes);
        QStringList esperados;
        // Entry k carries the text R(301 - k): the first is "1- R300" and the last "300- R1".
        for (int k = 1; k <= 300; ++k)
            esperados << QStringLiteral("%1- R%2").arg(k).arg(301 - k);
        QCOMPARE(Items(f->Lista), esperados);
        // Index 249 is entry 250, whose text is R51, and R51 was stored under key 1000 - 51 = 949,
        // the one updated below.
        QListWidgetItem* entrada = f->Lista->item(249);
        QTRY_VERIFY(f->Lista->visualItemRect(entrada).height() > 0);
        const int alto = f->Lista->visualItemRect(entrada).height();
        const QString largo =
            QStringLiteral("Llamar al laboratorio por los análisis que faltan de la semana");
        Ejecuta(QStringLiteral("UPDATE nRecordatorio SET Descripcion = ? WHERE Id = 949"), {largo});
        f->Form_Activate();
        QCOMPARE(f->Lista->count(), 300);
        // The same item object is still there: the text was changed in place and not by emptying
        // and filling the list. That is the situation in which the view could keep an outdated
        // height.
        QCOMPARE(f->Lista->item(249), entrada);
        QCOMPARE(entrada->text(), QStringLiteral("250- ") + largo);
        // Laid out again: the next entry starts below its taller rows.
        auto siguienteDebajo = [&] {
            const QRect r = f->Lista->visualItemRect(entrada);
            return r.height() > alto && f->Lista->visualItemRect(f->Lista->item(250)).top() > r.bottom();
        };
        // The view lays its items out later, from the event loop, so the check is repeated until
        // it holds or time runs out.
        QTRY_VERIFY(siguienteDebajo());
        // The last entry must still be reachable by scrolling once the entry above it has grown.
        f->Lista->scrollToItem(f->Lista->item(299));
        QTRY_VERIFY(f->Lista->viewport()->rect().intersects(f->Lista->visualItemRect(f->Lista->item(299))));
    }

    // A failing reminder query at activation is shown, never left to end the program.
    void errorAlActivar() {
        // Renaming the table makes the reminder query fail at the next activation while the rest
        // of the database stays whole.
        Abre();
        Ejecuta(QStringLiteral("ALTER TABLE nRecordatorio RENAME TO nRecordatorioAparte"));
        f->Form_Activate();
        // The name is put back before the first check, because a failed check returns from the
        // case at once and would leave the table renamed.
        Ejecuta(QStringLiteral("ALTER TABLE nRecordatorioAparte RENAME TO nRecordatorio"));
        QCOMPARE(msg->vistos.size(), 1);
        // The message has to carry the database's own text, which names the missing table.
        QVERIFY(msg->Ultimo().texto.contains(QStringLiteral("nRecordatorio")));
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
    }

    void visorDeRecordatorio() {
        // The second entry is opened, not the first, so the viewer is shown to take the picked
        // one.
        Recordatorio(1, lunes, QStringLiteral("Primero"));
        Recordatorio(2, lunes, QStringLiteral("Segundo, con un texto largo que no entra en la lista"));
        Abre();
        EligeDia(lunes);
        f->Lista->setCurrentRow(1);
        QString visto, titulo;
        bool soloLectura = false;
        // The answer has to be prepared before the double click, since that call does not return
        // until the dialog is closed. What the dialog showed is copied out here and compared
        // afterwards, when the dialog is gone.
        Prueba::ContestaModal([&](QWidget* w) {
            auto* d = qobject_cast<frmTurnosRecordatorioVer*>(w);
            QVERIFY(d);
            visto = d->Text1->toPlainText();
            titulo = d->windowTitle();
            soloLectura = d->Text1->isReadOnly();
            d->cmdAceptar->click();
        });
        f->Lista_DblClick();
        QCOMPARE(visto, QStringLiteral("2- Segundo, con un texto largo que no entra en la lista"));
        // The viewer's text travels in a program-wide variable, which still holds it after
        // closing, running number included.
        QCOMPARE(TextoRecordatorio, visto);
        QCOMPARE(titulo, QStringLiteral(" Recordatorio."));
        QVERIFY(soloLectura);

        // With an empty list nothing opens.
        EligeDia(lunes.addDays(1));
        // Emptied first, so that finding it empty after the call proves that the handler stopped
        // before preparing a viewer.
        TextoRecordatorio.clear();
        f->Lista_DblClick();
        QVERIFY(TextoRecordatorio.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // An empty QVariant stands for NULL in the rights row. The rows pin the rule that a right is
    // granted by the value 1 alone, so 0, NULL and 2 all refuse, while a screen without a row of
    // its own has everything granted.
    void derechos_data() {
        QTest::addColumn<bool>("fila");
        QTest::addColumn<QVariant>("guardar");
        QTest::addColumn<QVariant>("eliminar");
        QTest::addColumn<QVariant>("imprimir");
        QTest::newRow("sin fila: todo habilitado") << false << QVariant() << QVariant() << QVariant();
        QTest::newRow("todo permitido") << true << QVariant(1) << QVariant(1) << QVariant(1);
        QTest::newRow("sin guardar") << true << QVariant(0) << QVariant(1) << QVariant(1);
        QTest::newRow("eliminar nulo") << true << QVariant(1) << QVariant() << QVariant(1);
        QTest::newRow("imprimir 2 no es permiso") << true << QVariant(1) << QVariant(1) << QVariant(2);
    }
    void derechos() {
        QFETCH(bool, fila);
        QFETCH(QVariant, guardar);
        QFETCH(QVariant, eliminar);
        QFETCH(QVariant, imprimir);
        // Without a row for the book, a row full of zeros is stored for another screen, so the
        // case also shows that rights are looked up by the screen's name.
        if (fila)
            AbmPrueba::Derechos(QStringLiteral("frmTurnosNuevo"), guardar, 1, eliminar, imprimir);
        else
            AbmPrueba::Derechos(QStringLiteral("frmOtra"), 0, 0, 0, 0);
        // The expected state of a button: granted when there is no row, otherwise when the value
        // is exactly 1.
        auto concedido = [&](const QVariant& v) { return !fila || v == QVariant(1); };
        Abre();
        QCOMPARE(f->cmdAgregar->isEnabled(), concedido(guardar));
        QCOMPARE(f->cmdEliminar->isEnabled(), concedido(eliminar));
        QCOMPARE(f->cmdImprimir->isEnabled(), concedido(imprimir));
        // Schedules and exit depend on no right of this table, and save and cancel wait for edit
        // mode.
        QVERIFY(f->cmdHorarios->isEnabled() && f->cmdSalir->isEnabled());
        QVERIFY(!f->cmdAceptar->isEnabled() && !f->cmdCancelar->isEnabled());
        // The day layout enables "&Eliminar" by the kept delete right.
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        // Drawing a coming day enables the button only as far as the right allows; a user without
        // it must not gain it by picking a date.
        QCOMPARE(f->cmdEliminar->isEnabled(), concedido(eliminar));

        // Switched directly, without a booking, to look at the controls alone.
        f->ModoEdicion(true);
        for (QPushButton* b : {f->cmdAgregar, f->cmdEliminar, f->cmdImprimir, f->cmdHorarios, f->cmdSalir})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(f->cmdAceptar->isEnabled() && f->cmdCancelar->isEnabled());
        QVERIFY(f->FramePaciente->isEnabled());
        // The professional, the date and the grid are locked during a booking, so the day and the
        // person it is meant for cannot change under it.
        QVERIFY(!f->FrameProfesionales->isEnabled() && !f->FrameFecha->isEnabled() &&
                !f->grdTurnos->isEnabled());

        // Going back to browse mode has to restore each button by its right; enabling them all
        // would hand a refused right to the user.
        f->ModoEdicion(false);
        QCOMPARE(f->cmdAgregar->isEnabled(), concedido(guardar));
        QCOMPARE(f->cmdEliminar->isEnabled(), concedido(eliminar));
        QCOMPARE(f->cmdImprimir->isEnabled(), concedido(imprimir));
        QVERIFY(!f->FramePaciente->isEnabled());
        QVERIFY(f->FrameProfesionales->isEnabled() && f->FrameFecha->isEnabled() &&
                f->grdTurnos->isEnabled());
    }

    // A typed name must be one of the list, exactly; the refusal has the program's title.
    void profesionalEscrito() {
        Abre();
        // An empty or blank box counts as no professional and passes, and so does a name written
        // exactly as listed.
        for (const char* texto : {"", "   ", "Lic. Bruno Sosa"}) {
            f->cboPro->setEditText(QString::fromUtf8(texto));
            QVERIFY2(f->cboPro->Valida(), texto);
        }
        QVERIFY(msg->vistos.isEmpty());
        // The same name in lower case is refused, so the comparison heeds capitals.
        f->cboPro->setEditText(QStringLiteral("lic. bruno sosa"));
        QVERIFY(!f->cboPro->Valida());
        QCOMPARE(msg->Textos(), QStringList{"Ingrese un valor de la lista"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QVERIFY(msg->Ultimo().titulo.isEmpty()); // the program's own title
        // A refused text leaves no professional chosen, which IdProfesional() reports as 0.
        QCOMPARE(f->IdProfesional(), 0);
    }

    // The list is read when the book opens: a professional added meanwhile waits for the
    // next opening.
    void profesionalNuevoAlReabrir() {
        Abre();
        // Added while the book is open. Opening the drop-down would be the moment for a late
        // reading, and the count must still be two after it.
        Usuario(6, "gama", QStringLiteral("Dr. Nuevo"));
        f->cboPro->showPopup();
        f->cboPro->hidePopup();
        QCOMPARE(f->cboPro->count(), 2);
        // Deleting the screen and opening it again reads the users anew; f is a guarded pointer,
        // so it does not dangle in between.
        delete f.data();
        Abre();
        QCOMPARE(f->cboPro->count(), 3);
    }

    // Each row names the button, the menu item whose flag governs it and the screen it should
    // open.
    void atajos_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("pantalla");
        QTest::newRow("nuevo profesional") << "XpBs1"
                                           << "MnuUsuarios"
                                           << "frmusuarios";
        QTest::newRow("nuevo recordatorio") << "XpBs4"
                                            << "MnuRecordatorio"
                                            << "frmTurnosRecordatorio";
        QTest::newRow("horarios") << "cmdHorarios"
                                  << "MnuHorarios"
                                  << "frmhorarios";
    }
    void atajos() {
        QFETCH(QString, boton);
        QFETCH(QString, menu);
        QFETCH(QString, pantalla);
        Ventanas::DefinePantalla(pantalla, [] { return new PantallaVecina; });
        Abre();
        // With the menu item switched off the button must refuse with a message and leave no
        // screen behind.
        Permisos::EstableceFlagMenu(menu, false);
        f->findChild<QPushButton*>(boton)->click();
        QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(!Ventanas::Busca(pantalla));
        Permisos::EstableceFlagMenu(menu, true);
        f->findChild<QPushButton*>(boton)->click();
        QWidget* abierta = Ventanas::Busca(pantalla);
        QVERIFY(abierta);
        // Still the one message from the refusal, so the permitted click raised none.
        QCOMPARE(msg->vistos.size(), 1);
        // The screen is a window of its own and does not go away with the book; left open it would
        // be found by name in a later case.
        delete abierta;
    }

    // The shortcuts find the real screens by name; an open one comes to the front, and
    // stays the only one.
    void atajosAbrenLasPantallas_data() {
        // Button, registered name and class are given apart, because the name under which a screen
        // is looked up and the class behind it are checked separately.
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QString>("clase");
        QTest::newRow("usuarios") << "XpBs1"
                                  << "frmusuarios"
                                  << "frmusuarios";
        QTest::newRow("recordatorios") << "XpBs4"
                                       << "frmTurnosRecordatorio"
                                       << "frmTurnosRecordatorio";
    }
    void atajosAbrenLasPantallas() {
        QFETCH(QString, boton);
        QFETCH(QString, pantalla);
        QFETCH(QString, clase);
        RegistraPantallasTurnos();
        RegistraPantallasUsuarios();
        // The book must be the active window here, as the case goes on to test which window comes
        // to the front.
        QVERIFY(AbreActiva());
        f->findChild<QPushButton*>(boton)->click();
        QPointer<QWidget> abierta = Ventanas::Busca(pantalla);
        QVERIFY(abierta);
        QCOMPARE(QString::fromLatin1(abierta->metaObject()->className()), clase);
        // The screen is made active once, then the book, so that the second click finds it open
        // but behind.
        abierta->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(abierta));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->findChild<QPushButton*>(boton)->click();
        // The same object as before: the second click raised the open screen instead of building
        // another.
        QCOMPARE(Ventanas::Busca(pantalla), abierta.data());
        QTRY_VERIFY(abierta->isActiveWindow());
        int abiertas = 0;
        // Counting the visible windows of that name catches a second copy that a lookup by name,
        // which answers with one window, could hide.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == pantalla && w->isVisible()) ++abiertas;
        QCOMPARE(abiertas, 1);
        QVERIFY(msg->vistos.isEmpty());
        delete abierta.data();
    }

    // The specialty and study buttons stay out of sight and open nothing.
    void botonesSinAccion() {
        Abre();
        // The windows are counted before and after the clicks, so a screen opened under any name
        // would show.
        const QList<QWidget*> antes = QApplication::topLevelWidgets();
        for (const auto& [boton, ayuda] :
             {std::pair{"XpBs2", "Nueva Especialidad"}, {"XpBs3", "Nuevo Estudio"}}) {
            auto* b = f->findChild<QPushButton*>(QString::fromLatin1(boton));
            QVERIFY2(b, boton);
            // Asked relative to the book, so the answer reflects the button's own hiding and does
            // not depend on whether the book is on screen.
            QVERIFY(!b->isVisibleTo(f));
            QCOMPARE(b->toolTip(), QString::fromUtf8(ayuda));
            // click() works on a hidden button as long as it is enabled, so its action is really
            // tried.
            b->click();
        }
        QCOMPARE(QApplication::topLevelWidgets().size(), antes.size());
        QVERIFY(msg->vistos.isEmpty());
        QVERIFY(f->cmdSobreturno->isHidden());
    }

    // A reminder saved, moved or deleted in the reminders screen shows in the book's list
    // at its next activation, not before.
    void recordatoriosAlActivar() {
        // The real reminders screen is registered and used next to the book, because the refresh
        // depends on the activation that passes between two real windows.
        RegistraPantallasTurnos();
        Recordatorio(1, lunes, QStringLiteral("Pedir insumos"));
        QVERIFY(AbreActiva());
        EligeDia(lunes);
        QCOMPARE(Items(f->Lista), QStringList{"1- Pedir insumos"});
        f->XpBs4->click();
        QPointer<QWidget> r = Ventanas::Busca(QStringLiteral("frmTurnosRecordatorio"));
        QVERIFY(r);
        // Both lambdas wait until the window system has made the change, since an activation asked
        // for may arrive later than the call.
        auto vuelveAlLibro = [&] {
            f->activateWindow();
            return QTest::qWaitForWindowActive(f);
        };
        auto vaAPantalla = [&] {
            r->activateWindow();
            return QTest::qWaitForWindowActive(r);
        };
        auto* DT1 = r->findChild<QDateEdit*>(QStringLiteral("DT1"));

        QVERIFY(vaAPantalla());
        Prueba::Pulsa(r, QStringLiteral("cmdAgregar"));
        DT1->setDate(lunes);
        Escribe(r, 1, QStringLiteral("Reunión"));
        Prueba::Pulsa(r, QStringLiteral("cmdAceptar"));
        // The reminder is saved, but the book has not been activated since, so its list must still
        // show the old state.
        QCOMPARE(Items(f->Lista), QStringList{"1- Pedir insumos"});
        QVERIFY(vuelveAlLibro());
        // The list is read again when the activation event arrives, hence the repeated check.
        QTRY_COMPARE(Items(f->Lista), (QStringList{"1- Pedir insumos", "2- Reunión"}));

        QVERIFY(vaAPantalla());
        // Reminder 1 is moved to Tuesday. Monday keeps the second one, which is renumbered to "1-"
        // because the number is its position and not its key.
        CargaCodigo(r, QStringLiteral("1"));
        Prueba::Pulsa(r, QStringLiteral("cmdModificar"));
        DT1->setDate(lunes.addDays(1));
        Prueba::Pulsa(r, QStringLiteral("cmdAceptar"));
        QVERIFY(vuelveAlLibro());
        QTRY_COMPARE(Items(f->Lista), QStringList{"1- Reunión"});

        QVERIFY(vaAPantalla());
        // The reminder added above took key 2, the one after the seeded 1, although the list shows
        // it as the first.
        CargaCodigo(r, QStringLiteral("2"));
        Prueba::Pulsa(r, QStringLiteral("cmdEliminar"));
        QVERIFY(vuelveAlLibro());
        QTRY_COMPARE(Items(f->Lista), QStringList{});
        EligeDia(lunes.addDays(1));
        // The moved reminder was not lost: it turns up on the day it was given.
        QCOMPARE(Items(f->Lista), QStringList{"1- Pedir insumos"});
        // One message for the save, one for the move, then the question and the result of the
        // deletion. The book itself adds none while it refreshes.
        QCOMPARE(msg->Textos(),
                 (QStringList{"Operación realizada", "Operación realizada",
                              "¿Desea eliminar el Recordatorio Reunión?", "Operación realizada"}));
        delete r.data();
    }

    // ---- Booking ----

    // "&Nuevo" refuses in this order, each refusal with its icon and focus, and stays in
    // browse mode.
    void nuevoRechazado_data() {
        QTest::addColumn<int>("dia"); // days after next Monday; -100 for yesterday
        QTest::addColumn<bool>("profesional");
        QTest::addColumn<bool>("feriado");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("icono");
        QTest::addColumn<QString>("foco");
        // The rows pile up several faults on purpose to fix the order of the checks: date gone by,
        // professional, holiday, weekday without blocks, time. Here the professional and the time
        // are missing too, and the date is still the one reported.
        QTest::newRow("ayer, antes que todo")
            << -100 << false << false << ""
            << "Imposible dar turno, la fecha ya pasó." << int(Msg::vbCritical) << "cmdAgregar";
        QTest::newRow("sin profesional") << 0 << false << true << ""
                                         << "Ingrese el Profesional." << int(Msg::vbCritical) << "cboPro";
        QTest::newRow("feriado, antes que la hora")
            << 0 << true << true << ""
            << "Día no laborable." << int(Msg::vbInformation) << "DTHora";
        QTest::newRow("día sin horarios")
            << 1 << true << false << "10:00"
            << "Sin horarios de atención para el día seleccionado" << int(Msg::vbCritical) << "DTHora";
        QTest::newRow("sin hora") << 0 << true << false << ""
                                  << "Ingrese hora." << int(Msg::vbCritical) << "DTHora";
    }
    void nuevoRechazado() {
        QFETCH(int, dia);
        QFETCH(bool, profesional);
        QFETCH(bool, feriado);
        QFETCH(QString, hora);
        QFETCH(QString, texto);
        QFETCH(int, icono);
        QFETCH(QString, foco);
        // Yesterday has no fixed distance from the coming Monday, so a special value stands for it
        // and the other rows count days from that Monday.
        const QDate d = dia == -100 ? QDate::currentDate().addDays(-1) : lunes.addDays(dia);
        if (feriado)
            Ejecuta(
                QStringLiteral("INSERT INTO Feriados (IdRegistro, Dia, Descripcion) VALUES (1, ?, 'Paro')"),
                {FormatoFecha(d)});
        Abre();
        if (profesional) EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(d);
        // Set by hand, because a weekday without blocks has no slot to click. With the time
        // present, the refusal can be traced to the missing schedule.
        if (!hora.isEmpty()) f->DTHora->setTime(QTime::fromString(hora, QStringLiteral("HH:mm")));
        // Choosing a holiday has already raised its own message, which is dropped so that the
        // comparison sees what the button says.
        msg->Limpia();
        f->txtObservaciones->setFocus();
        Prueba::Pulsa(f, QStringLiteral("cmdAgregar"));
        QCOMPARE(msg->Textos(), QStringList{texto});
        QCOMPARE(msg->Ultimo().estilo, icono);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        // The focus lands on the control where the fault can be put right; for a past date it
        // stays on the button that was pressed.
        QCOMPARE(Foco(), foco);
        QVERIFY(!EnEdicion());
        QVERIFY(f->cmdAgregar->isEnabled());
        // 0 means that no key is taken: a refused attempt must not reserve a booking number.
        QCOMPARE(f->IdRegistroNuevo, 0);
    }

    // The document box: digits only, Enter moves on without changing it.
    void teclasDelDocumento() {
        Abre();
        // This case needs a truly active window, because Enter has to move the real focus and the
        // lookup runs when the box loses it.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // Outside edit mode the patient frame is disabled and the box could not take the focus.
        f->ModoEdicion(true);
        f->txtnro->setFocus();
        // The x is refused with a message and dropped, so 4 and 0 arrive as "40".
        Prueba::Teclea(f->txtnro, QStringLiteral("4x0"));
        QCOMPARE(f->txtnro->text(), QStringLiteral("40"));
        QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
        QTest::keyClick(f->txtnro, Qt::Key_Return);
        // On leaving the box the number is filled with zeros to eight digits, from "40" to
        // "00000040".
        QCOMPARE(f->txtnro->text(), QStringLiteral("00000040"));
        QCOMPARE(f->lblPersona->text(), QStringLiteral("PEREZ JUAN"));
        QVERIFY(f->focusWidget() != f->txtnro);
        // Still the single message of the x: Enter passes through the digits-only rule without
        // being refused.
        QCOMPARE(msg->vistos.size(), 1);
    }

    // Leaving the document box looks the patient up; a number that names no one, or a text
    // that is no 32-bit number, leaves no patient chosen.
    void documento_data() {
        // Brings in the shared rows for this kind of box. The row below adds letters, which typing
        // would stop but setText() lets in, as a paste does.
        FilasDocumento();
        QTest::newRow("pegado con letras") << "4a1"
                                           << "4a1"
                                           << ""
                                           << "";
        // An empty box empties the name; the patient chosen stays until the save asks.
        QTest::newRow("vacío") << "  "
                               << "  "
                               << ""
                               << "00000040";
    }
    void documento() {
        QFETCH(QString, texto);
        QFETCH(QString, caja);
        QFETCH(QString, persona);
        QFETCH(QString, elegido);
        // Patient 40 is already chosen before the box is changed, so each row shows what becomes
        // of an earlier choice.
        Reserva(QStringLiteral("10:30"));
        QCOMPARE(f->txtnro->text(), QStringLiteral("00000040"));
        QCOMPARE(f->lblPersona->text(), QStringLiteral("PEREZ JUAN"));
        Documento(texto);
        QCOMPARE(f->txtnro->text(), caja);
        QCOMPARE(f->lblPersona->text(), persona);
        QCOMPARE(f->PacienteElegido, elegido);
        // Leaving the box with a number that finds nobody is silent; the question for the patient
        // comes at the save.
        QVERIFY(msg->vistos.isEmpty());
        // A row that names a patient ends here; the rest of the case is for an empty name.
        if (!persona.isEmpty()) return;
        // Without a name the save asks for the patient, and stays in edit mode.
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Ingrese Paciente."});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(Foco(), QStringLiteral("txtnro"));
        QVERIFY(EnEdicion());
        // The save goes by the name shown, so nothing is stored even in the row where the earlier
        // patient's number is still held.
        QCOMPARE(CuentaTurnos(), 0);
    }

    // A slot of today booked: every column stored, no message, the boxes empty, the day
    // and the next free slot drawn again.
    void reservaEnUnTurno() {
        // The insurer's name and the note both contain an apostrophe, which would break an SQL
        // statement put together as plain text.
        Obra(5, QStringLiteral("Obra d'Aquí"));
        Ejecuta(QStringLiteral("UPDATE Padron SET IdObra = 5 WHERE IdPadron = 40"));
        Turno(7, 2, lunes, "08:00", 41); // another professional's: the next key is 8
        HoyZulema();
        const QString hoy = Largo(QDate::currentDate(), "08:00");
        // 08:00 is expected at whatever hour the test runs, so the search for the next free slot
        // does not skip today's hours that have gone by.
        QCOMPARE(f->lblTurnoLibre->text(), hoy);
        ClicHora(QStringLiteral("08:00"));
        Prueba::Pulsa(f, QStringLiteral("cmdAgregar"));
        QVERIFY(EnEdicion());
        QCOMPARE(Foco(), QStringLiteral("txtnro"));
        // The next key is one above the highest in the table, 7 + 1 = 8, counted over the bookings
        // of all professionals.
        QCOMPARE(f->IdRegistroNuevo, 8);
        Documento(QStringLiteral("40"));
        f->txtObservaciones->setText(QStringLiteral("Trae el análisis de O'Brien"));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QVERIFY(msg->vistos.isEmpty());
        const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM nTurnos WHERE IdProfesional = 4"));
        QCOMPARE(rs->RecordCount(), 1);
        rs->MoveFirst();
        QStringList visto;
        // The columns are read back one by one as "name=value", so a mismatch names the column in
        // the failure message.
        for (const char* c :
             {"IdRegistro", "Hora", "Horario", "NroTurno", "IdProfesional", "IdPadron", "Asistio",
              "IdUsuario", "TipoTurno", "ObraSocial", "NroDia", "Observaciones", "Observaciones1"})
            visto << QString::fromLatin1(c) + QLatin1Char('=') + rs->Texto(QString::fromLatin1(c));
        // Expected from 08:00 on a normal slot: slot number 8 and attendance "NO". The note is
        // stored twice, once behind the professional's name and once as it was typed; the insurer
        // is stored by name, not by key.
        QCOMPARE(visto, (QStringList{
                            "IdRegistro=8", "Hora=08:00", "Horario=08:00", "NroTurno=8", "IdProfesional=4",
                            "IdPadron=40", "Asistio=NO", QStringLiteral("IdUsuario=%1").arg(IdUsuarioActual),
                            "TipoTurno=TURNONORMAL", "ObraSocial=Obra d'Aquí",
                            QStringLiteral("NroDia=%1").arg(Turnos::NroDia(QDate::currentDate())),
                            "Observaciones=Profesional: Dra. Zulema Ortiz. Trae el análisis de O'Brien",
                            "Observaciones1=Trae el análisis de O'Brien"}));
        // Both sides go through the same formatting, so the comparison does not depend on the type
        // in which the date comes back.
        QCOMPARE(FormatoFecha(rs->Valor(QStringLiteral("Fecha"))), FormatoFecha(QDate::currentDate()));
        // Browse mode again, the boxes empty, the booking on its slot, the label moved on.
        QVERIFY(!EnEdicion());
        QCOMPARE(Cajas(), (QStringList{"", "", "", "00:00"}));
        QVERIFY(f->PacienteElegido.isEmpty());
        QCOMPARE(f->IdRegistroNuevo, 0);
        // The grid must show the booking without the user choosing the day again, which proves the
        // redraw after the save.
        QCOMPARE(
            f->grdTurnos->TextMatrix(FilaDeHora(f->grdTurnos, QStringLiteral("08:00")), Turnos::colApellido),
            QStringLiteral("PEREZ JUAN"));
        // With 08:00 taken, the other slot of the one-hour block is the next free one.
        QCOMPARE(f->lblTurnoLibre->text(), Largo(QDate::currentDate(), "08:30"));
    }

    // The kind and slot number come from the time: a slot at or above the clicked row is a
    // normal booking, any other time an overbooking.
    void tipoDeTurno_data() {
        // The slot number is the time in hours rounded to a whole number, with halves going to the
        // even neighbour: 10:30 is 10.5 and gives 10, 08:30 is 8.5 and gives 8, but 09:30 is 9.5
        // and gives 10.
        QTest::addColumn<QString>("clic");
        QTest::addColumn<QString>("escrita");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("nro");
        QTest::newRow("un turno") << "10:30"
                                  << ""
                                  << "TURNONORMAL" << 10;
        QTest::newRow("un turno y media hora par") << "08:30"
                                                   << ""
                                                   << "TURNONORMAL" << 8;
        // 10:05 is no slot of the block, so it is an overbooking; 10.08 hours rounds to 10.
        QTest::newRow("entre dos turnos") << "10:00"
                                          << "10:05"
                                          << "SOBRETURNO" << 10;
        // 11:00 is a slot, yet it lies below the clicked 09:00. The search ends at the clicked
        // row, so it is stored as an overbooking.
        QTest::newRow("un turno más abajo") << "09:00"
                                            << "11:00"
                                            << "SOBRETURNO" << 11;
        // The reverse: 09:30 lies above the clicked 11:00, is found on the way and counts as a
        // normal booking.
        QTest::newRow("un turno más arriba") << "11:00"
                                             << "09:30"
                                             << "TURNONORMAL" << 10;
        // 12:10 falls after the last slot and even after the block's end at 12:00, and is still
        // accepted, as an overbooking with number 12.
        QTest::newRow("después del último") << "11:30"
                                            << "12:10"
                                            << "SOBRETURNO" << 12;
    }
    void tipoDeTurno() {
        QFETCH(QString, clic);
        QFETCH(QString, escrita);
        QFETCH(QString, tipo);
        QFETCH(int, nro);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        ClicHora(clic);
        // Written after the click, because the click puts the slot's own time into the picker. The
        // clicked row stays current and sets how far the slots are compared.
        if (!escrita.isEmpty()) f->DTHora->setTime(QTime::fromString(escrita, QStringLiteral("HH:mm")));
        Prueba::Pulsa(f, QStringLiteral("cmdAgregar"));
        Documento(QStringLiteral("41"));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QVERIFY(msg->vistos.isEmpty());
        const QString hora = escrita.isEmpty() ? clic : escrita;
        QCOMPARE(DeTurno(QStringLiteral("TipoTurno"), hora).toString(), tipo);
        QCOMPARE(DeTurno(QStringLiteral("NroTurno"), hora).toInt(), nro);
        // An overbooking has no slot to fill, so finding its time in the grid shows that the
        // redraw gave it a row of its own.
        const int fila = FilaDeHora(f->grdTurnos, hora);
        QVERIFY(fila > 0);
        QCOMPARE(f->grdTurnos->TextMatrix(fila, Turnos::colTipo), tipo);
        QCOMPARE(f->grdTurnos->TextMatrix(fila, Turnos::colApellido), QStringLiteral("GOMEZ ANA"));
    }

    // A time another workstation booked meanwhile, found by the clash test or refused by
    // the unique index: the message, the day drawn again, edit mode kept with everything
    // entered, the next free slot searched again; accepting again meets the same clash.
    void ocupadoPorOtraEstacion_data() {
        QTest::addColumn<bool>("indice");
        QTest::newRow("leído antes de grabar") << false;
        QTest::newRow("rechazado por el índice") << true;
    }
    void ocupadoPorOtraEstacion() {
        // Both ways end in the same message, so the user cannot tell which of the two checks
        // caught the clash, and the checks below are shared.
        QFETCH(bool, indice);
        Reserva(QStringLiteral("10:30"));
        f->txtObservaciones->setText(QStringLiteral("Control"));
        const QStringList cajas = Cajas();
        // The rival booking goes in through a separate connection, as another workstation would
        // store it, for the same professional, day and time but a different patient.
        auto otra = [this] { TurnoDeOtraEstacion(*entorno, 1, 2, lunes, "10:30", 41); };
        // The hook runs the rival booking just before the insert, after the clash test has found
        // the time free, so only the unique index is left to refuse it. Without the hook the
        // booking is already there when the test reads.
        if (indice)
            Turnos::EstableceAntesDeInsertar(otra);
        else
            otra();
        f->lblTurnoLibre->setText(QStringLiteral("x"));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        // Removed before the first check, since a failed check leaves the case and the hook would
        // go on working in the next one.
        Turnos::EstableceAntesDeInsertar({});
        QCOMPARE(msg->Textos(), QStringList{"El horario de las 10:30 ya está ocupado"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        // This message has the title "Error", unlike the other refusals, which carry the program's
        // own title.
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        // One row, the other workstation's, with its patient unchanged: the refused save neither
        // added to it nor wrote over it.
        QCOMPARE(CuentaTurnos(), 1);
        QCOMPARE(DeTurno(QStringLiteral("IdPadron"), QStringLiteral("10:30")).toInt(), 41);
        QCOMPARE(
            f->grdTurnos->TextMatrix(FilaDeHora(f->grdTurnos, QStringLiteral("10:30")), Turnos::colApellido),
            QStringLiteral("GOMEZ ANA"));
        QVERIFY(EnEdicion());
        // Nothing typed is lost, so the user can change the time and accept again.
        QCOMPARE(Cajas(), cajas);
        // The "x" set before the save is gone: the search ran again. 10:30 is not the first slot
        // of any block, so the expected answer is the same as without bookings.
        QCOMPARE(f->lblTurnoLibre->text(), PrimerLibre());
        msg->Limpia();
        // The second attempt runs without the hook and meets the stored row, so from here on both
        // data rows take the path of the clash test.
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"El horario de las 10:30 ya está ocupado"});
        QVERIFY(EnEdicion());
        // "&Cancelar" leaves it, nothing written.
        Prueba::Pulsa(f, QStringLiteral("cmdCancelar"));
        QVERIFY(!EnEdicion());
        QCOMPARE(Cajas(), (QStringList{"", "", "", "00:00"}));
        QCOMPARE(CuentaTurnos(), 1);
    }

    // The key "&Nuevo" took is taken again at the save: another workstation that stored a
    // booking meanwhile keeps its key.
    void claveTomadaPorOtraEstacion() {
        Reserva(QStringLiteral("10:30"));
        // The table is empty, so "&Nuevo" proposes key 1, the very key that the other workstation
        // uses next.
        QCOMPARE(f->IdRegistroNuevo, 1);
        TurnoDeOtraEstacion(*entorno, 1, 2, lunes, "09:00", 41);
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QVERIFY(msg->vistos.isEmpty());
        // The save counted again and stored the booking under 2. Keeping the proposed 1 would have
        // clashed with the 09:00 booking.
        QCOMPARE(DeTurno(QStringLiteral("IdRegistro"), QStringLiteral("10:30")).toInt(), 2);
        QCOMPARE(DeTurno(QStringLiteral("IdPadron"), QStringLiteral("09:00")).toInt(), 41);
        QVERIFY(!EnEdicion());
    }

    // A failed save stores nothing, shows why and keeps edit mode with the patient, the note
    // and the time; accepted again once the cause is gone, it stores the booking.
    void grabacionFallida_data() {
        // One row makes the database refuse the insert, the other stops the save because the
        // patient's insurer cannot be found.
        QTest::addColumn<bool>("forzada");
        QTest::addColumn<QString>("texto");
        QTest::newRow("la inserción falla") << true << "fallo forzado";
        QTest::newRow("la obra social del paciente no está")
            << false << "No se encuentra la Obra Social del paciente.";
    }
    void grabacionFallida() {
        QFETCH(bool, forzada);
        QFETCH(QString, texto);
        // The condition "1 = 1" holds for each insert into the table, so the failure does not
        // depend on the values of the booking.
        if (forzada)
            Prueba::Falla(QStringLiteral("nTurnos"), QStringLiteral("INSERT"), QStringLiteral("1 = 1"));
        else
            Ejecuta(QStringLiteral("UPDATE Padron SET IdObra = 9 WHERE IdPadron = 40"));
        Reserva(QStringLiteral("10:30"));
        f->txtObservaciones->setText(QStringLiteral("Control"));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->vistos.size(), 1);
        // Checked for the reason inside the text, because the database may wrap its message in
        // words of its own.
        QVERIFY2(msg->Ultimo().texto.contains(texto), qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(CuentaTurnos(), 0);
        // A second connection sees committed rows alone, so this confirms that nothing was written
        // for the other workstations either.
        QCOMPARE(Prueba::CuentaDesdeOtraConexion(*entorno, QStringLiteral("SELECT COUNT(*) FROM nTurnos")),
                 0);
        QVERIFY(EnEdicion());
        QCOMPARE(Cajas(), (QStringList{"00000040", "PEREZ JUAN", "Control", "10:30"}));

        // The cause is removed while the booking is still on screen, and the same button must then
        // succeed with the boxes untouched.
        if (forzada)
            Prueba::QuitaFalla();
        else
            Ejecuta(QStringLiteral("UPDATE Padron SET IdObra = 0 WHERE IdPadron = 40"));
        msg->Limpia();
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QVERIFY(msg->vistos.isEmpty());
        // The note typed before the failure is the one stored, so edit mode really kept it.
        QCOMPARE(DeTurno(QStringLiteral("Observaciones1"), QStringLiteral("10:30")).toString(),
                 QStringLiteral("Control"));
        QVERIFY(!EnEdicion());
    }

    // Leaving a booking halfway empties the four boxes, drops the chosen patient and gives back
    // the key by setting it to 0; the table is left as it was and no question is asked.
    void cancelar() {
        Reserva(QStringLiteral("10:30"));
        f->txtObservaciones->setText(QStringLiteral("Control"));
        Prueba::Pulsa(f, QStringLiteral("cmdCancelar"));
        QVERIFY(!EnEdicion());
        QCOMPARE(Cajas(), (QStringList{"", "", "", "00:00"}));
        QVERIFY(f->PacienteElegido.isEmpty());
        QCOMPARE(f->IdRegistroNuevo, 0);
        QCOMPARE(CuentaTurnos(), 0);
        QVERIFY(msg->vistos.isEmpty());
    }

    // The lookup lists the patients but the reserved row 0 and returns the one chosen;
    // cancelled, it returns "0" and nothing changes.
    void buscarPaciente() {
        Reserva(QStringLiteral("10:30"));
        QStringList listados;
        QString titulo;
        // In the lookup's grid, column 0 is the document and column 1 the name. The handler notes
        // all the documents listed, then picks the row of GOMEZ ANA and accepts.
        Prueba::ContestaModal([&](QWidget* w) {
            auto* d = qobject_cast<frmBuscarVariable*>(w);
            QVERIFY(d);
            titulo = d->lbl->text();
            QAbstractItemModel* m = d->DG2->model();
            int fila = -1;
            for (int r = 0; r < m->rowCount(); ++r) {
                listados << m->index(r, 0).data().toString();
                if (m->index(r, 1).data().toString() == QLatin1String("GOMEZ ANA")) fila = r;
            }
            d->DG2->setCurrentIndex(m->index(fila, 1));
            d->cmdAceptar->click();
        });
        Prueba::Pulsa(f, QStringLiteral("cmdBuscar"));
        // Sorted here because the case is about who is listed, not in which order.
        listados.sort();
        QCOMPARE(listados, (QStringList{"40", "41"}));
        QCOMPARE(titulo, QStringLiteral("Personas"));
        // The dialog hands its choice back in a program-wide variable; the book then fills the box
        // to eight digits, as after typing.
        QCOMPARE(CodigoElegido, QStringLiteral("41"));
        QCOMPARE(f->txtnro->text(), QStringLiteral("00000041"));
        QCOMPARE(f->lblPersona->text(), QStringLiteral("GOMEZ ANA"));
        QCOMPARE(f->PacienteElegido, QStringLiteral("00000041"));

        // "0" is the answer for a cancelled lookup, and the book has to tell it from a document
        // and keep the patient it had.
        Prueba::ContestaModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        Prueba::Pulsa(f, QStringLiteral("cmdBuscar"));
        QCOMPARE(CodigoElegido, QStringLiteral("0"));
        QCOMPARE(f->lblPersona->text(), QStringLiteral("GOMEZ ANA"));
        QCOMPARE(f->PacienteElegido, QStringLiteral("00000041"));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        // Patient 40 was typed first and 41 picked in the lookup, so the stored row shows that the
        // later choice is the one saved.
        QCOMPARE(DeTurno(QStringLiteral("IdPadron"), QStringLiteral("10:30")).toInt(), 41);
        QVERIFY(msg->vistos.isEmpty());
    }

    // The quick add, behind the patients' menu item, returns the new patient or "0".
    void pacienteRapido() {
        Reserva(QStringLiteral("10:30"));
        Prueba::ContestaModal([](QWidget* w) {
            auto* d = qobject_cast<frmPersonasRapido*>(w);
            QVERIFY(d);
            // Typed with a leading zero: the number is 123, and the book shows it filled to eight
            // digits as "00000123".
            d->txtFields[0]->setText(QStringLiteral("0123"));
            d->cboTipo->setEditText(QStringLiteral("DNI"));
            d->txtFields[2]->setText(QStringLiteral("RUIZ ANA"));
            d->cboSexo->setCurrentIndex(d->cboSexo->findText(QStringLiteral("MUJER")));
            d->DT1->setDate(QDate(1985, 7, 1));
            d->cmdAceptar->click();
        });
        Prueba::Pulsa(f, QStringLiteral("cmdPacientes"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"}); // the dialog's own
        QCOMPARE(f->txtnro->text(), QStringLiteral("00000123"));
        QCOMPARE(f->lblPersona->text(), QStringLiteral("RUIZ ANA"));
        QCOMPARE(f->PacienteElegido, QStringLiteral("00000123"));

        Prueba::ContestaModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        Prueba::Pulsa(f, QStringLiteral("cmdPacientes"));
        // As with the lookup, "0" means that no patient was added, and RUIZ ANA stays chosen.
        QCOMPARE(CodigoElegido, QStringLiteral("0"));
        QCOMPARE(f->lblPersona->text(), QStringLiteral("RUIZ ANA"));

        msg->Limpia();
        // No answer for a dialog is prepared this time, because with the menu item off the dialog
        // must not open. cleanup() resets the flag.
        Permisos::EstableceFlagMenu(QStringLiteral("MnuPacientes"), false);
        Prueba::Pulsa(f, QStringLiteral("cmdPacientes"));
        QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(!QApplication::activeModalWidget());
        // The refusal changes nothing in the booking under way, which is still saved for the
        // patient added before.
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(DeTurno(QStringLiteral("IdPadron"), QStringLiteral("10:30")).toInt(), 123);
    }

    // A click on a booked slot sets the time and enables attendance and receipt; on a free
    // slot it sets the time and disables them.
    void clicEnLaGrilla() {
        Turno(1, 2, lunes, "08:30", 40);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        // The booked slot is clicked first, so that the free one clicked next has two enabled
        // buttons to disable.
        ClicHora(QStringLiteral("08:30"));
        QCOMPARE(f->DTHora->time(), QTime(8, 30));
        QVERIFY(f->cmdAsistencia->isEnabled() && f->cmdComprobante->isEnabled());
        ClicHora(QStringLiteral("11:00"));
        QCOMPARE(f->DTHora->time(), QTime(11, 0));
        QVERIFY(!f->cmdAsistencia->isEnabled() && !f->cmdComprobante->isEnabled());
        QVERIFY(msg->vistos.isEmpty());
    }

    // A double click on a booked row opens the booking-detail dialog on that row; on a free
    // slot nothing opens.
    void dobleClic() {
        Turno(1, 2, lunes, "08:30", 40);
        Ventanas::DefinePantalla(QStringLiteral("frmTurnosObservaciones"), [] { return new DetalleVecino; });
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        // The static text may still hold a value from an earlier dialog.
        DetalleVecino::visto.clear();
        // The free slot goes first: an empty text after it means that no dialog was built, and the
        // key that follows can come from the booked row alone.
        DobleClicHora(QStringLiteral("10:00"));
        QVERIFY(DetalleVecino::visto.isEmpty());
        DobleClicHora(QStringLiteral("08:30"));
        QCOMPARE(DetalleVecino::visto, QStringLiteral("1"));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(msg->vistos.isEmpty());
    }

    // ---- Attendance and cancellation ----

    // The option offers the opposite of what is stored; the button stores it in this
    // professional's booking only, and colours the row.
    void asistencia() {
        // Two bookings with the same day, time and patient but different professionals: an update
        // that left the professional out would change both.
        Turno(1, 2, lunes, "08:30", 40);
        Turno(2, 4, lunes, "08:30", 40);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        FlexGrid* g = f->grdTurnos;
        const int fila = FilaDeHora(g, QStringLiteral("08:30"));
        struct Paso {
            bool si;
            const char* guardado;
            QColor fondo;
        };
        // Two rounds there and back: the booking starts as "NO", so "SI" is offered first, and the
        // second round starts from the state stored by the first.
        for (const Paso& p :
             {Paso{true, "SI", ColorFondoVentana()}, Paso{false, "NO", Turnos::ColorNoAsistio}}) {
            // The row is clicked again in each round, as it is the click that reads the stored
            // attendance and sets the options to its opposite.
            ClicHora(QStringLiteral("08:30"));
            QCOMPARE(f->Option1->isChecked(), p.si);
            QCOMPARE(f->Option2->isChecked(), !p.si);
            // The option picked is coloured, green for attended and dark red for not attended, and
            // the other one goes back to black.
            QCOMPARE(TextoDe(f->Option1), p.si ? QColor(0x00, 0x80, 0x00) : QColor(Qt::black));
            QCOMPARE(TextoDe(f->Option2), p.si ? QColor(Qt::black) : QColor(0xC0, 0x00, 0x00));
            Prueba::Pulsa(f, QStringLiteral("cmdAsistencia"));
            QCOMPARE(
                ValorUnico(QStringLiteral("SELECT Asistio FROM nTurnos WHERE IdRegistro = 1")).toString(),
                QString::fromLatin1(p.guardado));
            // The cell and the row's colour are compared as well as the table, so the screen is
            // shown to agree with what was stored.
            QCOMPARE(g->TextMatrix(fila, Turnos::colAsistio), QString::fromLatin1(p.guardado));
            for (int c = Turnos::colDocumento; c <= Turnos::colObservaciones; ++c)
                QCOMPARE(g->Fondo(fila, c), p.fondo);
        }
        // The other professional's booking at the same time still has its first value after both
        // rounds.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT Asistio FROM nTurnos WHERE IdRegistro = 2")).toString(),
                 QStringLiteral("NO"));
        QVERIFY(msg->vistos.isEmpty());

        // The current row moved to a free slot with the keyboard: the button, still enabled,
        // asks for a booking.
        ClicHora(QStringLiteral("08:30"));
        // The arrow key changes the current row without a mouse click, so the buttons keep the
        // state set by the booked row. The handler must therefore look at the row itself and not
        // rely on its button being enabled.
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->Row(), fila + 1);
        QVERIFY(f->cmdAsistencia->isEnabled());
        Prueba::Pulsa(f, QStringLiteral("cmdAsistencia"));
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbExclamation);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
    }

    // A booking another workstation cancelled meanwhile: nothing is stored and the day is
    // drawn as it is now.
    void asistenciaDeTurnoBorrado() {
        Turno(1, 2, lunes, "08:30", 40);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        ClicHora(QStringLiteral("08:30"));
        // Deleted over another connection after the click, so the book still shows the booking and
        // has its button enabled.
        OtraEstacion(*entorno, QStringLiteral("DELETE FROM nTurnos WHERE IdRegistro = 1"));
        Prueba::Pulsa(f, QStringLiteral("cmdAsistencia"));
        // An update that finds no row is not reported; the redrawn day, with the slot free and the
        // button disabled, is what tells the user.
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(CuentaTurnos(), 0);
        const int fila = FilaDeHora(f->grdTurnos, QStringLiteral("08:30"));
        QVERIFY(f->grdTurnos->TextMatrix(fila, Turnos::colDocumento).isEmpty());
        QVERIFY(f->grdTurnos->TextMatrix(fila, Turnos::colAsistio).isEmpty());
        QVERIFY(!f->cmdAsistencia->isEnabled());
    }

    // On a past day the attendance is recorded; a booking cannot be cancelled there.
    void asistenciaEnDiaPasado() {
        // The same button works two weeks back, where cancelling is disabled: attendance is often
        // entered after the day, so the two follow different rules.
        const QDate pasado = lunes.addDays(-14);
        Turno(1, 2, pasado, "08:30", 40);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(pasado);
        QVERIFY(!f->cmdEliminar->isEnabled());
        ClicHora(QStringLiteral("08:30"));
        Prueba::Pulsa(f, QStringLiteral("cmdAsistencia"));
        QCOMPARE(ValorUnico(QStringLiteral("SELECT Asistio FROM nTurnos")).toString(), QStringLiteral("SI"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // The question names the time and the patient; Yes deletes this professional's booking
    // only. Either way the day is drawn again and the next free slot searched again.
    void cancelacion_data() {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("No") << int(Msg::vbNo);
        QTest::newRow("Sí") << int(Msg::vbYes);
    }
    void cancelacion() {
        QFETCH(int, respuesta);
        const QDate hoy = QDate::currentDate();
        // Both professionals have a booking today at 08:00 for the same patient, so the deletion
        // has to go by professional and not just by day and time.
        Turno(1, 4, hoy, "08:00", 40);
        Turno(2, 2, hoy, "08:00", 40);
        HoyZulema();
        // Zulema has the slots 08:00 and 08:30; with the first one booked the label starts at
        // 08:30.
        QCOMPARE(f->lblTurnoLibre->text(), Largo(hoy, "08:30"));
        ClicHora(QStringLiteral("08:00"));
        // A mark in place of the label's text, so that even after "No", when the answer is the
        // same 08:30, the new search can be recognised.
        f->lblTurnoLibre->setText(QStringLiteral("x"));
        // The reply has to be in place before the button is pressed, since the question is asked
        // inside that call.
        msg->Responde(respuesta);
        Prueba::Pulsa(f, QStringLiteral("cmdEliminar"));
        QCOMPARE(msg->Textos(),
                 QStringList{"¿Va a eliminar el turno de las 08:00 otorgado a PEREZ JUAN, desea continuar?"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbYesNo + Msg::vbQuestion);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        const bool borrado = respuesta == Msg::vbYes;
        QCOMPARE(CuentaTurnos(), borrado ? 1 : 2);
        // The booking of professional 2 is still there under either answer; a missing row could
        // not give back the 2.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT IdProfesional FROM nTurnos WHERE IdRegistro = 2")).toInt(),
                 2);
        QCOMPARE(
            f->grdTurnos->TextMatrix(FilaDeHora(f->grdTurnos, QStringLiteral("08:00")), Turnos::colApellido),
            borrado ? QString() : QStringLiteral("PEREZ JUAN"));
        // After "Yes" the freed 08:00 is the earliest slot again; after "No" it is still taken.
        QCOMPARE(f->lblTurnoLibre->text(), Largo(hoy, borrado ? "08:00" : "08:30"));
    }

    // On a free slot "&Eliminar" asks for a booking; with no professional the label stays
    // empty. The day is drawn again in both.
    void cancelacionSinTurno() {
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        // A free slot is clicked, so the current row has no booking key to delete.
        ClicHora(QStringLiteral("10:00"));
        Turno(1, 2, lunes, "11:00", 41); // stored meanwhile: shown by the redraw
        f->lblTurnoLibre->setText(QStringLiteral("x"));
        Prueba::Pulsa(f, QStringLiteral("cmdEliminar"));
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbExclamation);
        QCOMPARE(
            f->grdTurnos->TextMatrix(FilaDeHora(f->grdTurnos, QStringLiteral("11:00")), Turnos::colApellido),
            QStringLiteral("GOMEZ ANA"));
        // The label was marked with an "x", so it was worked out again; 11:00 is not the first
        // slot of a block and does not change the answer.
        QCOMPARE(f->lblTurnoLibre->text(), PrimerLibre());
        QCOMPARE(CuentaTurnos(), 1);

        // The book is opened again to get back to the state with no professional chosen, which is
        // reached here by starting anew.
        delete f.data();
        Abre();
        msg->Limpia();
        f->lblTurnoLibre->setText(QStringLiteral("x"));
        f->cmdEliminar_Click();
        // With no professional there is nobody to search a slot for, so the mark is replaced by an
        // empty text.
        QVERIFY(f->lblTurnoLibre->text().isEmpty());
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
    }

    // ---- Receipt and day list ----

    // The receipt of the selected booking, found by the time in the picker: its caption, the
    // practice heading and its row; another time finds none and prints an empty receipt.
    void comprobante() {
        // Booking 3 repeats the time and patient of booking 1 for another professional, and
        // booking 2 is the same professional at another time; neither may reach the receipt.
        Obra(5, QStringLiteral("Obra d'Aquí"));
        Ejecuta(QStringLiteral("UPDATE Padron SET IdObra = 5 WHERE IdPadron = 40"));
        Turno(1, 2, lunes, "08:30", 40);
        Turno(2, 2, lunes, "10:00", 41);
        Turno(3, 4, lunes, "08:30", 40);
        ImprimeAPdf();
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        ClicHora(QStringLiteral("08:30"));
        Prueba::Pulsa(f, QStringLiteral("cmdComprobante"));
        QVERIFY(msg->vistos.isEmpty());
        // The helper expects exactly one output with this report name and caption, which is why
        // the outputs are emptied before each further print.
        QString texto = Prueba::TextoInformeUnico(QStringLiteral("TurnosComp.rpt"),
                                                  QStringLiteral("Comprobante de Turno."));
        for (const QString& t :
             {TituloInformes, QStringLiteral("Comprobante de Turno."), QStringLiteral("PEREZ JUAN"),
              QStringLiteral("Obra d'Aquí"), lunes.toString(QStringLiteral("dd/MM/yyyy")),
              QStringLiteral("08:30"), QStringLiteral("Lic. Bruno Sosa")})
            QVERIFY2(texto.contains(t), qPrintable(t + QStringLiteral(" en:\n") + texto));
        // "Paciente:" is printed once for each booking in the receipt, so counting it counts the
        // bookings.
        QCOMPARE(texto.count(QStringLiteral("Paciente:")), 1); // the other professional's is not his
        QVERIFY(!texto.contains(QStringLiteral("GOMEZ ANA")));
        QCOMPARE(ModCrystal::SalidasPruebas().first().documento.paginas.size(), 1);
        // The box has no patient number left in it after printing.
        QVERIFY(f->txtIdPaciente->text().isEmpty());

        ModCrystal::LimpiaSalidasPruebas();
        // The picker is moved to 09:00 while the booked 08:30 row stays current. The row lets the
        // button act, but the time in the picker selects the booking, and at 09:00 there is none.
        f->DTHora->setTime(QTime(9, 0));
        Prueba::Pulsa(f, QStringLiteral("cmdComprobante"));
        texto = Prueba::TextoInformeUnico(QStringLiteral("TurnosComp.rpt"),
                                          QStringLiteral("Comprobante de Turno."));
        QVERIFY(texto.contains(TituloInformes));
        QVERIFY(!texto.contains(QStringLiteral("Paciente:")));

        // Without a booked row: the question for one, nothing printed.
        ModCrystal::LimpiaSalidasPruebas();
        // A free slot disables the button, so the handler is called directly to reach its own
        // check of the row.
        ClicHora(QStringLiteral("11:00"));
        f->cmdComprobante_Click();
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbExclamation);
        QVERIFY(ModCrystal::SalidasPruebas().isEmpty());
    }

    // The day list: its caption, the heading, the day's bookings by time with their patient's
    // columns; a booking whose patient's insurer is missing is left out; a day without
    // bookings, or no professional, prints an empty list.
    void listaDelDia_data() {
        // The first column counts days from Monday; 7 is the Monday after, which has slots but no
        // bookings. The last column holds the times expected, in printing order.
        QTest::addColumn<int>("dia");
        QTest::addColumn<bool>("profesional");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("con turnos") << 0 << true << QStringList{"08:30", "10:05", "11:00"};
        QTest::newRow("sin turnos") << 7 << true << QStringList{};
        QTest::newRow("sin profesional") << 0 << false << QStringList{};
    }
    void listaDelDia() {
        QFETCH(int, dia);
        QFETCH(bool, profesional);
        QFETCH(QStringList, filas);
        Obra(5, QStringLiteral("Obra d'Aquí"));
        Ejecuta(QStringLiteral("UPDATE Padron SET IdObra = 5 WHERE IdPadron = 40"));
        // Insurer 9 does not exist, so this patient's 09:00 booking has no match when the insurer
        // is joined and drops out of the list.
        Paciente(42, QStringLiteral("SIN OBRA"), QVariant(), QString(), 9);
        // Stored out of time order, with 11:00 before 08:30, so the printed order shows the
        // sorting. The 09:30 booking belongs to professional 4 and must stay out.
        Turno(1, 2, lunes, "11:00", 41, "NO", "TURNONORMAL", QStringLiteral("Primera vez"));
        Turno(2, 2, lunes, "08:30", 40, "SI", "TURNONORMAL", QStringLiteral("Trae análisis"));
        Turno(3, 2, lunes, "10:05", 40, "NO", "SOBRETURNO");
        Turno(4, 2, lunes, "09:00", 42);
        Turno(5, 4, lunes, "09:30", 41);
        ImprimeAPdf();
        Abre();
        if (profesional) EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes.addDays(dia));
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        QVERIFY(msg->vistos.isEmpty());
        // The caption has two blanks before "Profesional:" and two at the end; without a
        // professional the name is empty and the rest stays as it is.
        const QString titulo =
            QStringLiteral("Fecha: ") + lunes.addDays(dia).toString(QStringLiteral("dd/MM/yyyy")) +
            QStringLiteral(".  Profesional: ") +
            (profesional ? QStringLiteral("Lic. Bruno Sosa") : QString()) + QStringLiteral("  ");
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("Turnos.rpt"), titulo);
        QVERIFY2(texto.contains(TituloInformes), qPrintable(texto));
        // The text extraction closes up the blanks; the caption itself is compared whole above.
        QVERIFY2(texto.simplified().contains(titulo.simplified()), qPrintable(texto));
        // The printed total counts the rows of the list, so for the full day it is 3 and not the 4
        // bookings stored for this professional.
        QVERIFY2(texto.simplified().contains(QStringLiteral("Cantidad de turnos: %1").arg(filas.size())),
                 qPrintable(texto));
        // Each time is searched from where the last one was found, so the times must appear in the
        // given order and not merely somewhere in the text.
        int desde = 0;
        for (const QString& h : filas) {
            const int i = texto.indexOf(h, desde);
            QVERIFY2(i > desde, qPrintable(h + QStringLiteral(" en:\n") + texto));
            desde = i;
        }
        // Patient 40 has two of the three bookings of the full day and none in the other rows, so
        // the name is present exactly when rows are expected.
        QCOMPARE(texto.contains(QStringLiteral("PEREZ JUAN")), !filas.isEmpty());
        // A day without rows ends here; the patient columns below exist only in the full list.
        if (filas.isEmpty()) return;
        for (const char* t :
             {"GOMEZ ANA", "Obra d'Aquí", "4455-6677", "01/01/1980", "Trae análisis", "Primera vez"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        QVERIFY(!texto.contains(QStringLiteral("SIN OBRA")));
        QVERIFY(!texto.contains(QStringLiteral("09:30")));
    }

    // The book showing a day with bookings, a booking in progress and the day list's
    // preview, as the README shows them, with every text whole (saved when TAVELO_CAPTURAS
    // names a folder).
    void captura() {
        const char* horas[] = {"08:00", "08:30", "09:00", "10:05", "10:30", "11:00"};
        const char* nombres[] = {"PEREZ JUAN",       "GOMEZ ANA",   "RODRIGUEZ MARÍA LAURA",
                                 "FERNÁNDEZ CARLOS", "LÓPEZ SOFÍA", "MARTÍNEZ DIEGO"};
        Obra(5, QStringLiteral("OSDE"));
        // Six bookings with patients 50 to 55. Those at index 0 and 3 are attended, index 3 is the
        // 10:05 overbooking and index 1 carries a note, so the picture shows each colour of the
        // grid.
        for (int i = 0; i < 6; ++i) {
            Paciente(50 + i, QString::fromUtf8(nombres[i]), QDate(1970 + 7 * i, 3, 1 + i),
                     QStringLiteral("4455-66%1").arg(i, 2, 10, QLatin1Char('0')), 5);
            Turno(i + 1, 2, lunes, horas[i], 50 + i, i % 3 == 0 ? "SI" : "NO",
                  i == 3 ? "SOBRETURNO" : "TURNONORMAL",
                  i == 1 ? QStringLiteral("Trae análisis") : QString());
        }
        Recordatorio(1, lunes, QStringLiteral("Llamar al laboratorio"));
        Recordatorio(2, lunes, QStringLiteral("Reunión de equipo 13 hs"));
        // An office named in words shows whole in the schedule.
        Ejecuta(QStringLiteral("UPDATE nHorarios SET Consultorio = 'Consultorio 2' WHERE IdHorario = 2"));
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        // Lists the texts that are cut on screen, so a failure names them. The check inside the
        // lambda leaves just the lambda, and the picture is still taken.
        const auto enteros = [](QWidget* w) {
            const QStringList cortados = Prueba::TextosCortados(w);
            QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        };
        enteros(f);
        Prueba::Captura(f, QStringLiteral("turnos"));

        // A booking in progress: a free slot clicked, "&Nuevo", the patient found, a note.
        ClicHora(QStringLiteral("09:30"));
        Prueba::Pulsa(f, QStringLiteral("cmdAgregar"));
        // Document 52 is the third patient seeded above, the one with the longest name.
        Documento(QStringLiteral("52"));
        f->txtObservaciones->setText(QStringLiteral("Control mensual, trae análisis"));
        QVERIFY(EnEdicion());
        enteros(f);
        Prueba::Captura(f, QStringLiteral("turnos-reserva"));
        // The booking is given up before printing, since the print button is disabled in edit
        // mode.
        Prueba::Pulsa(f, QStringLiteral("cmdCancelar"));

        // The day list in its preview window.
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        // This case does not call ImprimeAPdf(), so the list goes to a preview window, and exactly
        // one must be open.
        const QList<QWidget*> vistas = ModCrystal::VistasPrevias();
        QCOMPARE(vistas.size(), 1);
        // Gives the preview a moment of event processing to lay out and paint itself before its
        // texts are measured and the picture is taken.
        QTest::qWait(50);
        enteros(vistas.first());
        Prueba::Captura(vistas.first(), QStringLiteral("turnos-lista"));
        // The preview is deleted here so that it is not still open when the next case looks at the
        // program's windows.
        delete vistas.first();
        QVERIFY(msg->vistos.isEmpty());
    }

    // The screen has to be registered first; the helper then opens it by its name and checks that
    // the class behind it is this one.
    void seAbrePorNombre() {
        RegistraPantallasTurnos();
        CompruebaAbrePorNombre<frmTurnosNuevo>(QStringLiteral("frmTurnosNuevo"));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The
// generated file included after it is required because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_MAIN(TestFrmTurnosNuevo)
#include "tst_frmturnosnuevo.moc"
