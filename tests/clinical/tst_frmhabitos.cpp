// The eating-habits record, offscreen: both grids built from the catalogues, the stored
// answers and frequencies loaded with their leading blank, the in-cell editors, the
// update-only save in one transaction, cancelling, a failed save, the prints per tab and
// the catalogue buttons.
#include "clinical/frmhabitos.h"
#include "clinical/frmhabitosalimentos.h"
#include "clinical/frmhabitospre.h"
#include "tests/clinical/clinica_prueba.h"
#include "tests/common/abm_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/reports/informes.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/numeroscompletos.h"
#include "core/screens/permisos.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace ClinicaPrueba;
using namespace ModZelt;

namespace {

// The patient and the record under test. Patient 50 with record 8, added in init, is there to show
// that nothing done to these spills over.
constexpr qlonglong Pac = 40;
constexpr int Reg = 7;

// Rows of the fixture's grids: questions and foods by their order.
enum Pregunta { Cocina = 1, Comidas, Agua };
// Rows count from 1 because row 0 is the header. They are positions and not keys: the questions in
// rows 1, 2, 3 have keys 3, 1, 2, and the foods in rows 1 to 4 have keys 2, 1, 4, 3. So what is
// typed in row Frutas is stored under key 4.
enum Alimento { Pan = 1, Leche, Frutas, Carne };

// Reads a column of the stored header of record 7, past the form, so the checks tell what was
// saved from what is only on screen.
QVariant Cabecera(const char* columna) {
    return AbmPrueba::Columna(QStringLiteral("nHabitos"), QStringLiteral("IdRegistro"), Reg,
                              QString::fromLatin1(columna));
}

} // namespace

// The tests act as a user would, clicking cells and typing into the editor laid over them, then
// compare the screen with the stored rows. Helpers are plain members; only the private slots run
// as tests, each between init and cleanup.
class TestFrmHabitos : public QObject, AbmPrueba::Escenario<frmHabitos> {
    Q_OBJECT

    FlexGrid* Preguntas() { return W<FlexGrid>("Flex1"); }
    FlexGrid* Alimentos() { return W<FlexGrid>("Flex"); }
    QLineEdit* Txt1() { return W<QLineEdit>("txt1"); }
    // Each grid has its own editor: Flex1 uses txt1 and Flex uses txt. Escribe and teclas choose
    // by that pairing, so a mixed pair would look at an editor that never opens.
    QLineEdit* Txt() { return W<QLineEdit>("txt"); }
    QLineEdit* Observaciones() { return W<QLineEdit>("txtFields_1"); }
    QDateEdit* Fecha() { return W<QDateEdit>("DT1"); }

    // The window open and active, so that focus moves count.
    void AbreActiva() {
        // Used by the tests that click into cells or depend on an editor losing the focus; the
        // others open the window with Abre alone.
        Abre();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    void Pestana(int i) { W<QTabWidget>("SSTab1")->setCurrentIndex(i); }
    void ClicCelda(FlexGrid* g, int fila, int columna) {
        // The grid counts its header as row 0 while the model holds the data rows only, hence the
        // minus one: grid row 3 is model row 2. Columns are the same in both. The rectangle is in
        // viewport coordinates, so the click goes to the viewport.
        const QRect r = g->visualRect(g->model()->index(fila - 1, columna));
        QVERIFY(r.isValid());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The cell's editor opened by a click, its text replaced by what is typed.
    void Escribe(FlexGrid* g, int fila, int columna, const QString& texto) {
        // The grid's tab has to be in front first, since a cell on a hidden page cannot be
        // clicked. The current tab therefore changes as a side effect, which imprime has to allow
        // for.
        Pestana(g == Preguntas() ? 0 : 1);
        ClicCelda(g, fila, columna);
        QLineEdit* e = g == Preguntas() ? Txt1() : Txt();
        QVERIFY(e->isVisible());
        // Removes the whole old text, the leading blank included, so the cell ends up with exactly
        // what is typed.
        e->selectAll();
        e->del();
        // The editor stays open after this. Its text reaches the cell when a key such as Enter, Up
        // or Down moves on, or when the focus leaves.
        Prueba::Teclea(e, texto);
    }
    QStringList Columna(FlexGrid* g, int columna) {
        QStringList r;
        // Starts at 1 to leave out the header. The list follows the rows on screen, unlike the
        // stored lists, which the checks expect by key.
        for (int i = 1; i < g->Rows(); ++i)
            r << g->TextMatrix(i, columna);
        return r;
    }
    // Types into both grids and the header of the fixture's record.
    void EditaTodo() {
        // Needs browse mode, as it presses "&Editar" itself, and it saves nothing: each test then
        // chooses to accept, cancel or fail. Column 2 holds an answer or the times a day, column 3
        // of the foods the times a week.
        Pulsa("cmdModificar");
        Observaciones()->setText(QStringLiteral("Come rápido"));
        Fecha()->setDate(QDate(2024, 6, 3));
        Escribe(Preguntas(), Cocina, 2, QStringLiteral("Mi abuela"));
        // The blanks around the text are deliberate: the cell must keep them as typed while the
        // stored answer becomes "Dos litros".
        Escribe(Preguntas(), Agua, 2, QStringLiteral("  Dos litros "));
        Escribe(Alimentos(), Frutas, 2, QStringLiteral("2"));
        Escribe(Alimentos(), Frutas, 3, QStringLiteral("14"));
    }
    // Checks that record 7 still holds what init stored. Answers read as key:answer and
    // frequencies as key:day:week, so "1:2:14" is food 1, twice a day and 14 times a week.
    void CompruebaGuardadoAntes() {
        QCOMPARE(Cabecera("Observaciones").toString(), QStringLiteral("Come apurada"));
        QCOMPARE(FormatoFecha(Cabecera("Fecha")), QStringLiteral("2024-03-05"));
        QCOMPARE(RespuestasGuardadas(Reg), (QStringList{"1:Cuatro", "3:Mi madre"}));
        QCOMPARE(FrecuenciasGuardadas(Reg), (QStringList{"1:2:14", "2:1:7"}));
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        TituloMensajes = QStringLiteral("Consultorio");
        TituloInformes = QStringLiteral("Consultorio Nutricional Centro");
        CatalogosDeHabitos();
        Paciente(Pac, QStringLiteral("GOMEZ ANA"));
        Paciente(50, QStringLiteral("PAZ LUIS"));
        // The header is stored with user 4 while the current user is 3, so the column tells
        // whether a save went through: 3 after a good one, 4 after a failed one.
        RegistroHabitos(Reg, Pac, "2024-03-05", QStringLiteral("Come apurada"), {"1:Cuatro", "3:Mi madre"},
                        {"2:1:7", "1:2:14"}, 4);
        // The other patient's values, "Tres" and 21, occur nowhere in record 7. If they turn up in
        // a save or a print, the wrong record was read or written.
        RegistroHabitos(8, 50, "2024-03-05", QVariant(), {"1:Tres"}, {"2:3:21"});
        // User and patient are read from these globals, so a test that wants another patient
        // changes IdPadronActual before it opens the window.
        IdUsuarioActual = 3;
        IdPadronActual = QString::number(Pac);
    }
    // Catalogue windows opened by a test are closed here so that the next one starts with none.
    // The forced failure is lifted here as well, because a failed check leaves the test before its
    // own QuitaFalla.
    void cleanup() {
        Ventanas::DescargaTodas();
        CierraCaso();
        Prueba::QuitaFalla();
    }

    // The record as it opens: the patient, the date and observations, both grids with
    // every catalogue row by order and the stored values after one blank, browse mode.
    void carga() {
        AbreActiva();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Hábitos Alimentarios."));
        QCOMPARE(W<QLineEdit>("txtConsulta_3")->text(), QStringLiteral("GOMEZ ANA"));
        QCOMPARE(W<QLineEdit>("txtConsulta_5")->text(), QStringLiteral("40"));
        QCOMPARE(W<QLineEdit>("txtConsulta_7")->text(), QStringLiteral("MUJER"));
        // The expected age is worked out from the birth date at run time, since a fixed number
        // would stop matching at the next birthday.
        QCOMPARE(W<QLineEdit>("txtConsulta_8")->text(),
                 QString::number(CalculaEdad(QStringLiteral("1980-01-15"))));
        QCOMPARE(W<QLabel>("lblFecha")->text(), QStringLiteral(" Fecha:"));
        QCOMPARE(Fecha()->date(), QDate(2024, 3, 5));
        QCOMPARE(W<QLabel>("lblLabels_1")->text(), QStringLiteral("Observaciones:"));
        QCOMPARE(Observaciones()->text(), QStringLiteral("Come apurada"));
        auto* tabs = W<QTabWidget>("SSTab1");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Anamnesis Alimentaria"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Consumo de Alimentos"));

        FlexGrid* p = Preguntas();
        QCOMPARE(p->Cols(), 4);
        QCOMPARE(p->TextMatrix(0, 1), QStringLiteral("Preguntas"));
        QCOMPARE(p->TextMatrix(0, 2), QStringLiteral("Respuestas"));
        // Columns 0 and 3 have no width. Column 0 still carries the key of each question, which is
        // how an answer on screen is tied to its stored row.
        QCOMPARE((QList<int>{p->columnWidth(0), p->columnWidth(1), p->columnWidth(2), p->columnWidth(3)}),
                 (QList<int>{0, Px(4500), Px(3620), 0}));
        QCOMPARE(Columna(p, 0), (QStringList{"3", "1", "2"}));
        QCOMPARE(Columna(p, 1), (QStringList{"¿Quién cocina?", "¿Cuántas comidas hace?", "¿Toma agua?"}));
        // A stored value shows after one blank, and a question with no stored row shows an empty
        // cell. "¿Toma agua?" has no row, hence "" and not " ".
        QCOMPARE(Columna(p, 2), (QStringList{" Mi madre", " Cuatro", ""}));

        FlexGrid* a = Alimentos();
        QCOMPARE(a->Cols(), 5);
        QCOMPARE((QStringList{a->TextMatrix(0, 1), a->TextMatrix(0, 2), a->TextMatrix(0, 3)}),
                 (QStringList{"Alimento", "Veces al día", "Veces por semana"}));
        QCOMPARE((QList<int>{a->columnWidth(1), a->columnWidth(2), a->columnWidth(3), a->columnWidth(4)}),
                 (QList<int>{Px(3100), Px(2500), Px(2500), 0}));
        QCOMPARE(Columna(a, 1), (QStringList{"Pan", "Leche", "Frutas", "Carne vacuna"}));
        // The stored 2:1:7 belongs to Pan in row 1 and 1:2:14 to Leche in row 2, so the values
        // must be matched by key and not by position.
        QCOMPARE(Columna(a, 2), (QStringList{" 1", " 2", "", ""}));
        QCOMPARE(Columna(a, 3), (QStringList{" 7", " 14", "", ""}));
        for (FlexGrid* g : {p, a}) {
            QCOMPARE(g->FixedRows(), 1);
            QCOMPARE(g->FixedCols(), 1);
            QVERIFY(g->columnWidth(0) == 0);
            QCOMPARE(g->rowHeight(0), g->rowHeight(1));
        }

        // Browse mode: the grids scroll, their cells open no editor.
        for (const char* w : {"Frame1", "Frame4", "cmdAceptar", "cmdCancelar"})
            QVERIFY2(!Activo(w), w);
        for (const char* w :
             {"cmdModificar", "cmdImprimir", "XpBs1", "cmdAlimentos", "cmdSalir", "Flex1", "Flex"})
            QVERIFY2(Activo(w), w);
        // The click lands on an enabled grid, so it is the browse mode and not a disabled widget
        // that has to keep the editor closed.
        ClicCelda(p, Cocina, 2);
        QVERIFY(!Txt1()->isVisible());
        QCOMPARE(p->TextMatrix(Cocina, 2), QStringLiteral(" Mi madre"));
        // The buttons of the record, left to right; no "&Nuevo", "&Eliminar" nor list.
        QStringList botones;
        QList<int> xs;
        for (const char* b : {"cmdAceptar", "cmdCancelar", "cmdModificar", "cmdImprimir", "XpBs1",
                              "cmdAlimentos", "cmdSalir"}) {
            auto* boton = W<QPushButton>(b);
            QVERIFY2(boton->isVisibleTo(f), b);
            botones << boton->text();
            // Positions are taken relative to the window, so they compare even between buttons
            // with different parents. Sorted values then prove the order from left to right.
            xs << boton->mapTo(f, QPoint()).x();
        }
        QCOMPARE(botones, (QStringList{"&Aceptar", "&Cancelar", "&Editar", "&Imprimir", "&Preguntas",
                                       "&Alimentos", "&Salir"}));
        QVERIFY(std::is_sorted(xs.begin(), xs.end()));
        for (const char* b : {"cmdAgregar", "cmdEliminar", "cmdVisualiza", "DG1", "txtCodigo"})
            QVERIFY2(!W(b)->isVisibleTo(f), b);
        // The editors: light yellow, hidden until a cell is edited.
        for (QLineEdit* e : {Txt1(), Txt()}) {
            QVERIFY(!e->isVisible());
            QCOMPARE(e->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
        }
        // The frames and the button panel are checked one by one besides the window itself, and
        // the text returned names the fault found.
        for (QWidget* w : {static_cast<QWidget*>(f.data()), W("Frame1"), W("Frame4"), W("PanelBotones")}) {
            const QString falla = Prueba::FallaDisposicion(w);
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
    }

    // The shipped questions and foods show whole in the grids, and in the catalogues'
    // description box.
    void catalogosEntregadosCaben() {
        // Replaces the short catalogues of init with the shipped ones; it must come before the
        // window opens and fills its grids.
        entorno->Reinicia();
        entorno->Ingresa();
        Abre();
        // The header counts as a row, so 18 rows are 17 questions and 30 rows are 29 foods.
        QCOMPARE(Preguntas()->Rows(), 18);
        QCOMPARE(Alimentos()->Rows(), 30);
        QStringList cortados;
        for (FlexGrid* g : {Preguntas(), Alimentos()})
            for (int fila = 1; fila < g->Rows(); ++fila) {
                const QModelIndex i = g->model()->index(fila - 1, 1);
                if (AnchoTextoCelda(g, i) > g->columnWidth(1)) cortados << g->TextMatrix(fila, 1);
            }
        for (FormularioABM* w : {static_cast<FormularioABM*>(Ventanas::Abre<frmHabitosPre>()),
                                 static_cast<FormularioABM*>(Ventanas::Abre<frmHabitosAlimentos>())}) {
            auto* caja = w->findChild<QLineEdit*>(QStringLiteral("txtFields_1"));
            const RsPtr rs = w->Lista();
            for (int i = 0; i < rs->RecordCount(); ++i) {
                const QString t = rs->ValorEn(i, rs->IndiceCampo(QStringLiteral("Descripcion"))).toString();
                // The text needs 8 pixels more than its own width: one of 200 pixels calls for a
                // box of at least 208.
                if (caja->fontMetrics().horizontalAdvance(t) + 8 > caja->width()) cortados << t;
            }
        }
        // Cut texts are collected and reported together, so one run names every entry that has to
        // be shortened.
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
    }

    // Edited, saved in one go (header, answers, frequencies; trimmed; an apostrophe as a
    // blank), the screen kept as shown; reopened, every value shows again, the last
    // question's and the last food's too.
    void editaGuardaYReabre() {
        AbreActiva();
        EditaTodo();
        QVERIFY(Activo("cmdAceptar") && !Activo("cmdModificar") && !Activo("cmdSalir"));
        Escribe(Preguntas(), Comidas, 2, QStringLiteral("Tres y d'ambas"));
        // The trailing blank goes at the save, and the times a day are left empty: the stored row
        // becomes "3::1".
        Escribe(Alimentos(), Carne, 3, QStringLiteral("1 "));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
        QVERIFY(!f->EnTransaccion());
        QCOMPARE(Cabecera("Observaciones").toString(), QStringLiteral("Come rápido"));
        QCOMPARE(FormatoFecha(Cabecera("Fecha")), QStringLiteral("2024-06-03"));
        // The save also signs the record: user 3 replaces the 4 that init stored.
        QCOMPARE(Cabecera("IdUsuario").toInt(), 3);
        QCOMPARE(Cabecera("IdPadron").toLongLong(), Pac);
        // Still two headers, one for each patient: the save updates the record and does not add
        // another.
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nHabitos")), 2);
        // The whole list shows the three rules at once: the apostrophe of "d'ambas" becomes a
        // blank, "  Dos litros " is trimmed, and question 2, which had no row before, gets one.
        QCOMPARE(RespuestasGuardadas(Reg), (QStringList{"1:Tres y d ambas", "2:Dos litros", "3:Mi abuela"}));
        QCOMPARE(FrecuenciasGuardadas(Reg), (QStringList{"1:2:14", "2:1:7", "3::1", "4:2:14"}));
        // The other patient's record is untouched.
        QCOMPARE(RespuestasGuardadas(8), QStringList{"1:Tres"});
        // Browse mode, nothing reloaded.
        QVERIFY(!Activo("cmdAceptar") && Activo("cmdModificar") && Activo("cmdSalir"));
        QVERIFY(!Txt()->isVisible() && !Txt1()->isVisible());
        // The save does not reload, so the cell still has its blanks as typed although the table
        // holds the trimmed text.
        QCOMPARE(Preguntas()->TextMatrix(Agua, 2), QStringLiteral("  Dos litros "));
        QCOMPARE(Observaciones()->text(), QStringLiteral("Come rápido"));

        // Destroys the window so that Abre builds a new one; only then do the checks below read
        // stored values and not leftovers on screen.
        delete f.data();
        Abre();
        QCOMPARE(Fecha()->date(), QDate(2024, 6, 3));
        QCOMPARE(Columna(Preguntas(), 2), (QStringList{" Mi abuela", " Tres y d ambas", " Dos litros"}));
        // Carne now has a stored row with no times a day, so the cell is one blank plus nothing, "
        // ". Before the save it had no row and showed "".
        QCOMPARE(Columna(Alimentos(), 2), (QStringList{" 1", " 2", " 2", " "}));
        QCOMPARE(Columna(Alimentos(), 3), (QStringList{" 7", " 14", " 14", " 1"}));
        // Saved unchanged, the leading blanks go again.
        Pulsa("cmdModificar");
        // The cells now hold the blank added at loading. If the save did not trim it, each round
        // of opening and saving would store one more.
        Pulsa("cmdAceptar");
        QCOMPARE(RespuestasGuardadas(Reg), (QStringList{"1:Tres y d ambas", "2:Dos litros", "3:Mi abuela"}));
        QCOMPARE(FrecuenciasGuardadas(Reg), (QStringList{"1:2:14", "2:1:7", "3::1", "4:2:14"}));
    }

    // Up, Down and Enter write the text, move the row and reopen the editor on the same
    // column; Enter on the last row of a grid of more than two rows goes up.
    void teclas_data() {
        QTest::addColumn<bool>("alimentos");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("destino");
        // The columns are grid, starting row, column, key and the row expected afterwards. Here
        // Enter moves from row 1 to row 2.
        QTest::newRow("enter baja") << false << int(Cocina) << 2 << int(Qt::Key_Return) << int(Comidas);
        // Row 3 is the last of the questions, so Enter goes back to row 2. The arrow keys do not
        // turn round: at either end they stay on their row, as the next two cases show.
        QTest::newRow("enter en la última sube")
            << false << int(Agua) << 2 << int(Qt::Key_Return) << int(Comidas);
        QTest::newRow("arriba en la fila 1 se queda")
            << false << int(Cocina) << 2 << int(Qt::Key_Up) << int(Cocina);
        QTest::newRow("abajo en la última se queda")
            << true << int(Carne) << 3 << int(Qt::Key_Down) << int(Carne);
        QTest::newRow("arriba en la semana") << true << int(Frutas) << 3 << int(Qt::Key_Up) << int(Leche);
    }
    void teclas() {
        QFETCH(bool, alimentos);
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(int, tecla);
        QFETCH(int, destino);
        AbreActiva();
        Pulsa("cmdModificar");
        FlexGrid* g = alimentos ? Alimentos() : Preguntas();
        QLineEdit* e = alimentos ? Txt() : Txt1();
        Escribe(g, fila, columna, QStringLiteral("x"));
        QTest::keyClick(e, static_cast<Qt::Key>(tecla));
        // The old cell must hold the text before the row moves, otherwise the "x" would be lost or
        // land in the destination.
        QCOMPARE(g->TextMatrix(fila, columna), QStringLiteral("x"));
        QCOMPARE(g->Row(), destino);
        QCOMPARE(g->Col(), columna);
        QVERIFY(e->isVisible());
        // The reopened editor holds the text of the destination, which is "x" when the row did not
        // change. All of it is selected, so the next key typed replaces it.
        QCOMPARE(e->text(), g->TextMatrix(destino, columna));
        QCOMPARE(e->selectedText(), e->text());
        // An emptied editor leaves its cell empty.
        e->clear();
        // Moving the focus away is the other way a text gets written. An emptied editor gives ""
        // and not the single blank that a loaded cell would have.
        Observaciones()->setFocus();
        QCOMPARE(g->TextMatrix(destino, columna), QString());
    }

    // Short catalogues: one question shows with one empty row below it, which opens no
    // editor and is not saved; an empty one shows one empty row, and a save drops the
    // record's earlier rows there.
    void catalogoCorto_data() {
        QTest::addColumn<QStringList>("preguntas");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QStringList>("guardadas");
        // The grid never shrinks to its header alone: one question gives two data rows, the second
        // one empty, and no questions give a single empty row.
        QTest::newRow("una pregunta")
            << QStringList{"3:¿Quién cocina?:10"} << QStringList{"¿Quién cocina?", ""} << QStringList{"3:Yo"};
        // Record 7 has answers 1 and 3 stored. With no question in the grid the save writes none
        // back, so both are gone afterwards.
        QTest::newRow("sin preguntas") << QStringList() << QStringList{""} << QStringList();
    }
    void catalogoCorto() {
        QFETCH(QStringList, preguntas);
        QFETCH(QStringList, filas);
        QFETCH(QStringList, guardadas);
        // The catalogue is replaced before the window opens, because the grid takes its rows then.
        LlenaCatalogoHabitos(QStringLiteral("nHabitosPre"), preguntas);
        AbreActiva();
        QCOMPARE(Columna(Preguntas(), 1), filas);
        Pulsa("cmdModificar");
        // Rows() includes the header, so the last row is Rows() - 1: 2 with one question, 1 with
        // none. In both cases that is the empty row.
        const int vacia = Preguntas()->Rows() - 1;
        ClicCelda(Preguntas(), vacia, 2);
        QVERIFY(!Txt1()->isVisible());
        if (!preguntas.isEmpty()) {
            QCOMPARE(Preguntas()->TextMatrix(1, 2), QStringLiteral(" Mi madre"));
            Escribe(Preguntas(), 1, 2, QStringLiteral("Yo"));
        }
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(RespuestasGuardadas(Reg), guardadas);
    }

    // "&Cancelar" keeps what was typed on screen, unsaved; the next "&Editar" and
    // "&Aceptar" save it. An emptied observations box leaves the stored text.
    void cancelar() {
        AbreActiva();
        EditaTodo();
        Observaciones()->clear();
        Pulsa("cmdCancelar");
        // Cancelling asks nothing and reports nothing, even with changes pending.
        QVERIFY(msg->vistos.isEmpty());
        QVERIFY(!Activo("cmdAceptar") && Activo("cmdModificar"));
        QVERIFY(!Txt()->isVisible() && !Txt1()->isVisible());
        QCOMPARE(Alimentos()->TextMatrix(Frutas, 3), QStringLiteral("14"));
        QCOMPARE(Preguntas()->TextMatrix(Cocina, 2), QStringLiteral("Mi abuela"));
        // The grids show the new values while the tables still hold the old ones; this is the
        // point where screen and store differ.
        CompruebaGuardadoAntes();
        Pulsa("cmdModificar");
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // The emptied box leaves "Come apurada" in place, while the date typed before the cancel
        // is stored by the same save.
        QCOMPARE(Cabecera("Observaciones").toString(), QStringLiteral("Come apurada"));
        QCOMPARE(FormatoFecha(Cabecera("Fecha")), QStringLiteral("2024-06-03"));
        QCOMPARE(RespuestasGuardadas(Reg), (QStringList{"1:Cuatro", "2:Dos litros", "3:Mi abuela"}));
        // Every food of the catalogue gets a row at the save, even one with nothing entered: Carne
        // is stored as "3::".
        QCOMPARE(FrecuenciasGuardadas(Reg), (QStringList{"1:2:14", "2:1:7", "3::", "4:2:14"}));
    }

    // An answer whose question is gone neither shows nor prints, and the next save drops
    // it; a question added meanwhile shows, empty, once the window is opened again.
    void preguntaQuitada() {
        // Key 9 is in no catalogue row, so this answer has no question to stand beside, on screen
        // or in print.
        Ejecuta(QStringLiteral(
            "INSERT INTO nHabitosRes (IdRegistro, IdTabla, Respuesta) VALUES (7, 9, 'vieja')"));
        QTemporaryDir pdf;
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        Abre();
        QVERIFY(!Columna(Preguntas(), 2).contains(QStringLiteral(" vieja")));
        Pulsa("cmdImprimir");
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("HabitosPreguntas.rpt"),
                                                        QStringLiteral("Anamnesis Alimentaria."));
        QVERIFY2(texto.contains(QStringLiteral("Mi madre")) && !texto.contains(QStringLiteral("vieja")),
                 qPrintable(texto));
        // The catalogue changes under an open window. The grid keeps its three questions plus the
        // header, 4 rows, because it was filled at opening.
        LlenaCatalogoHabitos(QStringLiteral("nHabitosPre"),
                             {QStringLiteral("1:¿Cuántas comidas hace?:20"),
                              QStringLiteral("2:¿Toma agua?:30"), QStringLiteral("3:¿Quién cocina?:10"),
                              QStringLiteral("4:¿Come solo?:40")});
        QCOMPARE(Preguntas()->Rows(), 4);
        Pulsa("cmdModificar");
        Pulsa("cmdAceptar");
        // The save rewrites the answers from the rows on screen: 9 is dropped, 2 is stored empty,
        // and 4 gets no row because the grid does not know it yet.
        QCOMPARE(RespuestasGuardadas(Reg), (QStringList{"1:Cuatro", "2:", "3:Mi madre"}));
        delete f.data();
        Abre();
        QCOMPARE(Columna(Preguntas(), 1).last(), QStringLiteral("¿Come solo?"));
        QCOMPARE(Columna(Preguntas(), 2).last(), QString());
    }

    // A food that no record names is deleted in its catalogue while the record is open:
    // the record's save stores nothing for it, so a food given its key later starts empty.
    void alimentoBorradoConElRegistroAbierto() {
        // With order 50 the new food comes last, so its key 5 is also its grid row, which Escribe
        // uses further on.
        Ejecuta(QStringLiteral(
            "INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (5, 'Mate', 50)"));
        AbreActiva();
        QCOMPARE(Columna(Alimentos(), 1).last(), QStringLiteral("Mate"));
        Pulsa("cmdAlimentos");
        auto* catalogo = qobject_cast<FormularioABM*>(Ventanas::Busca(QStringLiteral("frmHabitosAlimentos")));
        QVERIFY(catalogo);
        AbmPrueba::CargaCodigo(catalogo, QStringLiteral("5"));
        Prueba::Pulsa(catalogo, QStringLiteral("cmdEliminar"));
        QCOMPARE(msg->Textos(), (QStringList{"¿Desea eliminar Mate ?", "Operación realizada"}));
        // Forgets the question and the notice of the deletion, so the next check sees the messages
        // of the save alone.
        msg->Limpia();
        Pulsa("cmdModificar");
        // A value is typed on purpose for the deleted food, whose row is still on screen. The save
        // must leave it out and not store it under key 5.
        Escribe(Alimentos(), 5, 2, QStringLiteral("3"));
        // Up writes the text into the cell before the save, so the value really is in the grid
        // when "&Aceptar" reads it.
        QTest::keyClick(Txt(), Qt::Key_Up);
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(FrecuenciasGuardadas(Reg), (QStringList{"1:2:14", "2:1:7", "3::", "4::"}));
        // The new food takes the same key 5. Had the save stored a row for it, "Yerba" would open
        // with the "3" typed for "Mate".
        Ejecuta(QStringLiteral(
            "INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (5, 'Yerba', 50)"));
        delete f.data();
        Abre();
        QCOMPARE(Columna(Alimentos(), 1).last(), QStringLiteral("Yerba"));
        QCOMPARE(Columna(Alimentos(), 2).last(), QString());
    }

    // A failure amid the save leaves the stored record as it was and the screen editing
    // with everything entered: saving again stores it all.
    void fallaAlGrabar_data() {
        QTest::addColumn<QString>("tabla");
        QTest::newRow("en las respuestas") << "nHabitosRes";
        QTest::newRow("en las frecuencias") << "nHabitosDetalle";
    }
    void fallaAlGrabar() {
        QFETCH(QString, tabla);
        AbreActiva();
        EditaTodo();
        // Only the insert of key 3 fails: the first question in one case, the last food in the
        // other. Whichever table it hits, the header and both lists must come back as they were,
        // which only a single transaction around the whole save gives.
        Prueba::Falla(tabla, QStringLiteral("INSERT"), QStringLiteral("NEW.IdTabla = 3"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, "fallo forzado", QStringLiteral("Consultorio"));
        QVERIFY(!f->EnTransaccion());
        CompruebaGuardadoAntes();
        // User 4 is the one init stored, so the header's update was undone together with the rows.
        QCOMPARE(Cabecera("IdUsuario").toInt(), 4);
        // Still editing, the key and everything typed in place.
        QVERIFY(f->EstaModificando());
        QVERIFY(Activo("cmdAceptar") && Activo("Frame1"));
        // The key box still says 7. Without it the second "&Aceptar" would not know which record
        // to write.
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("7"));
        QCOMPARE(Observaciones()->text(), QStringLiteral("Come rápido"));
        QCOMPARE(Fecha()->date(), QDate(2024, 6, 3));
        QCOMPARE(Preguntas()->TextMatrix(Agua, 2), QStringLiteral("  Dos litros "));
        QCOMPARE(Alimentos()->TextMatrix(Frutas, 3), QStringLiteral("14"));
        Prueba::QuitaFalla();
        // Accepts again with nothing retyped, so the values stored now can only come from what the
        // screen kept through the failure.
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        QCOMPARE(Cabecera("Observaciones").toString(), QStringLiteral("Come rápido"));
        QCOMPARE(RespuestasGuardadas(Reg), (QStringList{"1:Cuatro", "2:Dos litros", "3:Mi abuela"}));
        QCOMPARE(FrecuenciasGuardadas(Reg), (QStringList{"1:2:14", "2:1:7", "3::", "4:2:14"}));
    }

    // A patient without a record (the launcher always makes one): today's date, empty
    // values; a save writes nothing and says why, and the screen stays editing.
    void sinRegistro() {
        IdPadronActual = QStringLiteral("50");
        // Only the header goes; the answer and the frequency of record 8 stay in their tables. The
        // empty grid shows that they are not reached without a header.
        Ejecuta(QStringLiteral("DELETE FROM nHabitos WHERE IdPadron = 50"));
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Fecha()->date(), QDate::currentDate());
        QCOMPARE(Columna(Preguntas(), 2), (QStringList{"", "", ""}));
        QCOMPARE(W<QLineEdit>("txtConsulta_3")->text(), QStringLiteral("PAZ LUIS"));
        Pulsa("cmdModificar");
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"El paciente no tiene registro de hábitos alimentarios."});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
        QVERIFY(f->EstaModificando());
        // Three rows in each table, two of record 7 and one of record 8: the refused save neither
        // added nor removed any.
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nHabitosRes")), 3);
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nHabitosDetalle")), 3);
    }

    // A patient gone from the register: the header says so, and the record loads all the
    // same.
    void pacienteQueNoEsta() {
        // Only the patient's row is deleted. The record is found by the patient's key, so it loads
        // although the name stays empty.
        Ejecuta(QStringLiteral("DELETE FROM Padron WHERE IdPadron = 40"));
        Abre();
        QCOMPARE(msg->Textos(), QStringList{"Código no se encuentra"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbExclamation);
        QCOMPARE(W<QLineEdit>("txtConsulta_3")->text(), QString());
        QCOMPARE(Observaciones()->text(), QStringLiteral("Come apurada"));
        QCOMPARE(Columna(Preguntas(), 2), (QStringList{" Mi madre", " Cuatro", ""}));
    }

    // With no current patient: empty grids, no patient, no message.
    void sinPaciente() {
        // "0" stands for no current patient. It differs from a patient who is not in the register,
        // whose case shows a message.
        IdPadronActual = QStringLiteral("0");
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(W<QLineEdit>("txtConsulta_3")->text(), QString());
        QCOMPARE(Columna(Preguntas(), 2), (QStringList{"", "", ""}));
    }

    // "&Imprimir" prints the tab on view from the stored rows only.
    void imprime_data() {
        QTest::addColumn<int>("pestana");
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("estan");
        QTest::addColumn<QStringList>("faltan");
        // "Sin guardar" is typed but never stored and "Tres" is the other patient's answer;
        // neither may print. "¿Toma agua?" prints because imprime stores an empty answer for it.
        QTest::newRow("anamnesis") << 0 << "HabitosPreguntas.rpt"
                                   << "Anamnesis Alimentaria."
                                   << QStringList{"¿Quién cocina?", "Mi madre", "¿Cuántas comidas hace?",
                                                  "Cuatro", "¿Toma agua?"}
                                   << QStringList{"Sin guardar", "Tres", "Leche"};
        // "Frutas" has no stored row, so it is left out although the grid shows it; the report
        // follows the stored frequencies and not the catalogue.
        QTest::newRow("consumo") << 1 << "HabitosAlimentos.rpt"
                                 << "Consumo de Alimentos."
                                 << QStringList{"Alimento", "Veces al día", "Veces por semana", "Pan",
                                                "Leche"}
                                 << QStringList{"Sin guardar", "21", "Frutas", "Mi madre"};
    }
    void imprime() {
        QFETCH(int, pestana);
        QFETCH(QString, plantilla);
        QFETCH(QString, titulo);
        QFETCH(QStringList, estan);
        QFETCH(QStringList, faltan);
        Ejecuta(QStringLiteral("INSERT INTO nHabitosRes (IdRegistro, IdTabla, Respuesta) VALUES (7, 2, '')"));
        QTemporaryDir pdf;
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        AbreActiva();
        Pulsa("cmdModificar");
        Escribe(Preguntas(), Agua, 2, QStringLiteral("Sin guardar"));
        Escribe(Alimentos(), Frutas, 2, QStringLiteral("Sin guardar"));
        // Cancelling leaves "Sin guardar" in both grids, so a report built from the screen would
        // give itself away.
        Pulsa("cmdCancelar");
        // The tab is chosen after the typing, since Escribe brings forward the tab of its own grid
        // and would undo an earlier choice.
        Pestana(pestana);
        Pulsa("cmdImprimir");
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Prueba::TextoInformeUnico(plantilla, titulo);
        QVERIFY2(texto.contains(titulo) && texto.contains(TituloInformes) &&
                     texto.contains(QStringLiteral("GOMEZ ANA")),
                 qPrintable(texto));
        for (const QString& t : estan)
            QVERIFY2(texto.contains(t), qPrintable(t + QStringLiteral(" falta en:\n") + texto));
        for (const QString& t : faltan)
            QVERIFY2(!texto.contains(t), qPrintable(t + QStringLiteral(" sobra en:\n") + texto));
        // By the catalogue's order.
        const QStringList orden = pestana == 0
                                      ? QStringList{"¿Quién cocina?", "¿Cuántas comidas hace?", "¿Toma agua?"}
                                      : QStringList{"Pan", "Leche"};
        // Compares the places of neighbouring names. All of them were found in the text above, so
        // no position is the -1 of a missing one.
        for (int i = 1; i < orden.size(); ++i)
            QVERIFY(texto.indexOf(orden[i - 1]) < texto.indexOf(orden[i]));
    }

    // A record saved with no rows in a table prints an empty report.
    void imprimeVacio() {
        // Removes the frequencies and leaves the header, so the report has a record to print but
        // no rows: its title appears, no food does.
        Ejecuta(QStringLiteral("DELETE FROM nHabitosDetalle"));
        QTemporaryDir pdf;
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        Abre();
        Pestana(1);
        Pulsa("cmdImprimir");
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("HabitosAlimentos.rpt"),
                                                        QStringLiteral("Consumo de Alimentos."));
        QVERIFY2(texto.contains(QStringLiteral("Consumo de Alimentos.")) &&
                     !texto.contains(QStringLiteral("Pan")),
                 qPrintable(texto));
    }

    // The catalogue buttons open their screens under the menu gate, once each.
    void catalogos_data() {
        // Each entry gives the case name, the button, the menu entry that governs it and the
        // screen it opens. The habilitado flag that catalogos fetches comes from the helper.
        AbmPrueba::FilasAbridores(
            {{"preguntas", "XpBs1", "MnuHabitosPreguntas", "frmHabitosPre"},
             {"alimentos", "cmdAlimentos", "MnuHabitosAlimentos", "frmHabitosAlimentos"}});
    }
    void catalogos() {
        QFETCH(QString, boton);
        QFETCH(QString, menu);
        QFETCH(QString, pantalla);
        QFETCH(bool, habilitado);
        // The flag is set before the button is pressed, and both values must show: allowed opens
        // the screen, denied gives the message and loads nothing.
        Permisos::EstableceFlagMenu(menu, habilitado);
        Abre();
        Prueba::Pulsa(f, boton);
        if (habilitado) {
            QVERIFY(msg->vistos.isEmpty());
            QWidget* w = Ventanas::Busca(pantalla);
            QVERIFY(w && w->isVisible());
            // A second press must reuse the window: the number of loaded windows stays the same.
            const int cargadas = Ventanas::Cargadas().size();
            Prueba::Pulsa(f, boton);
            QCOMPARE(Ventanas::Cargadas().size(), cargadas);
        } else {
            QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
            QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
            QVERIFY(!Ventanas::Busca(pantalla));
        }
    }

    // "&Editar" and "&Imprimir" by the screen's permission row, in browse mode only.
    void derechos_data() {
        // The rights are QVariant and not bool so that a row can carry a null as well as 0 and 1.
        QTest::addColumn<QVariant>("editar");
        QTest::addColumn<QVariant>("imprimir");
        QTest::newRow("sin editar") << QVariant(0) << QVariant(1);
        // A null right counts as no right: toInt gives 0 for it, so "&Imprimir" is expected to be
        // disabled.
        QTest::newRow("sin imprimir") << QVariant(1) << QVariant(QMetaType::fromType<int>());
    }
    void derechos() {
        QFETCH(QVariant, editar);
        QFETCH(QVariant, imprimir);
        AbmPrueba::Derechos(QStringLiteral("frmHabitos"), 0, editar, 0, imprimir);
        Abre();
        QCOMPARE(Activo("cmdModificar"), editar.toInt() == 1);
        QCOMPARE(Activo("cmdImprimir"), imprimir.toInt() == 1);
        QVERIFY(Activo("XpBs1") && Activo("cmdAlimentos"));
        // Without the right to edit there is no edit mode to look at, so that row ends here.
        if (editar.toInt() != 1) return;
        Pulsa("cmdModificar");
        // While editing, both buttons are off even where the right is given, but the two catalogue
        // buttons stay usable.
        QVERIFY(!Activo("cmdModificar") && !Activo("cmdImprimir"));
        QVERIFY(Activo("XpBs1") && Activo("cmdAlimentos"));
    }

    // Both tabs of a record being edited, and the question catalogue, with every text
    // whole (saved for the documentation when TAVELO_CAPTURAS names a folder).
    void capturas() {
        // The shipped catalogues, every menu item enabled.
        Permisos::LimpiaFlags();
        // Replaces the short catalogues of init with the shipped ones, whose keys go far enough
        // for the answers and frequencies stored below. The patient and the record are added
        // afterwards so that the restart does not wipe them.
        entorno->Reinicia();
        entorno->Ingresa();
        TituloMensajes = QStringLiteral("Consultorio");
        Paciente(Pac, QStringLiteral("GARCÍA MARÍA LAURA"));
        RegistroHabitos(Reg, Pac, "2024-03-05", QStringLiteral("Refiere comer apurada al mediodía"),
                        {"1:Cuatro", "2:8, 13, 17 y 21 h", "3:La cena", "5:Ella misma", "7:Bueno",
                         "8:Intolerancia a la lactosa", "10:1 litro"},
                        {"1:1:7", "3:2:14", "7:2:14", "11:0:0", "12:1:5", "14:1:3", "18:1:4", "27:1:7"});
        IdPadronActual = QString::number(Pac);
        AbreActiva();
        Pulsa("cmdModificar");
        // Typed after "&Editar" and left open, so the capture shows the editor over its cell.
        Escribe(Preguntas(), 9, 2, QStringLiteral("Hígado y mondongo"));
        CAPTURA_ENTERA(f, QStringLiteral("habitos-anamnesis"));
        Pestana(1);
        Escribe(Alimentos(), 4, 3, QStringLiteral("2"));
        CAPTURA_ENTERA(f, QStringLiteral("habitos-consumo"));
        // Leaves the edit unsaved and returns to browse mode before the question catalogue is
        // opened for the last capture.
        Pulsa("cmdCancelar");
        Pulsa("XpBs1");
        QWidget* pre = Ventanas::Busca(QStringLiteral("frmHabitosPre"));
        QVERIFY(pre);
        AbmPrueba::CargaCodigo(pre, QStringLiteral("6"));
        CAPTURA_ENTERA(pre, QStringLiteral("habitos-preguntas"));
    }
};

// Supplies main with a QApplication. The moc file is included after it because the Q_OBJECT class
// is declared in this source.
QTEST_MAIN(TestFrmHabitos)
#include "tst_frmhabitos.moc"
