// The in-cell editor on a bare grid: its keys, its commits and where it stands.
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/screens/editorcelda.h"
#include "core/screens/flexgrid.h"
#include "tests/common/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>
#include <memory>

using Causa = EditorCelda::Causa;

namespace {

// A window with a grid of named rows (column 1) and their values (column 2), another box
// to take the focus, and the editor over the value column.
struct Banco {
    // The window owns the grid and the other box through Qt's parent link, so the raw pointers
    // below are not deleted by hand and must not be used once the bench is gone.
    QWidget ventana;
    FlexGrid* g;
    QLineEdit* otra;
    EditorCelda* editor = nullptr;
    // Row and cause of each commit, in the order they came; the column is dropped. It stays empty
    // when a test brings its own alConfirmar, because the constructor then leaves that hook alone.
    QList<std::pair<int, Causa>> confirmados;

    // 'nombres': one body row each; an empty name makes a row without editor.
    explicit Banco(const QStringList& nombres, EditorCelda::Reglas r = Reglas()) {
        ventana.resize(420, 300);
        g = new FlexGrid(&ventana);
        g->setGeometry(10, 10, 300, 200);
        g->FormatString(QStringLiteral("Id|<Nombre|>Valor|>Otro"));
        // Row 0 holds the headings, so the body runs from 1 to the number of names: four names
        // give five rows, and nombres[0] lands in row 1.
        g->Rows(1 + nombres.size());
        for (int f = 1; f <= nombres.size(); ++f) {
            g->TextMatrix(f, 0, QString::number(f));
            g->TextMatrix(f, 1, nombres[f - 1]);
            // Ten times the row number, so each row starts with a value of its own: finding "20"
            // in row 2 later means that nothing was written there.
            g->TextMatrix(f, 2, QString::number(f * 10));
        }
        otra = new QLineEdit(&ventana);
        otra->setObjectName(QStringLiteral("otra"));
        otra->setGeometry(10, 230, 100, 22);
        // The hook captures this bench, which therefore has to stay where it was built. It is set
        // before the editor is made, since the editor receives the rules in its constructor.
        if (!r.alConfirmar) r.alConfirmar = [this](int fila, int, Causa c) { confirmados.append({fila, c}); };
        editor = new EditorCelda(g, r);
        ventana.show();
        ventana.activateWindow();
        // Focus moves between widgets take effect in an active window, and most of the tests rest
        // on them, so the bench waits here before any cell is edited.
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
    }
    // The rules most tests start from: column 2 is editable and an emptied text is committed as
    // "0". A test changes single fields of the returned copy and hands it to the constructor.
    static EditorCelda::Reglas Reglas() {
        EditorCelda::Reglas r;
        r.columnas = {2};
        r.vacio = QStringLiteral("0");
        return r;
    }
    QLineEdit* Caja() { return editor->Caja(); }
    // Makes the cell current as a click would, which opens the editor there.
    void Edita(int fila, int columna = 2) {
        // Column 0 is in no test's editable columns, so the row changes with no editor standing
        // and the last call is the one that opens it. If an editor was already open, this first
        // step leaves its cell and may commit it; tests that count commits therefore clear the
        // list after calling this.
        g->Col(0);
        g->Row(fila);
        g->Col(columna);
    }
    // Column 2 of the body rows from top to bottom, heading left out, so that one comparison also
    // catches a write to a wrong row.
    QStringList Valores() {
        QStringList r;
        for (int f = 1; f < g->Rows(); ++f)
            r << g->TextMatrix(f, 2);
        return r;
    }
};

} // namespace

// Each test builds its own bench as a local, so the window is gone before cleanup() drops the
// message recorder. The functions ending in _data feed rows to the test of the same name, and
// init() and cleanup() run around each of those rows.
class TestEditorCelda : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::GrabadorMensajes> msg;

  private slots:
    void init() {
        // The decimals case depends on this locale: a typed "1.5" has to end as "1,5".
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        // A new recorder for each row, made before the bench, lets a test compare the whole list
        // of messages without leftovers from the row before.
        msg = std::make_unique<Prueba::GrabadorMensajes>();
    }
    void cleanup() { msg.reset(); }

    // A step beginning with "=" enters the text that follows it; E, D and U are Enter, Down and
    // Up. The column "reglas" names a change to the usual rules, which teclas() applies, and
    // "desde" is the row where the editor first opens.
    void teclas_data() {
        QTest::addColumn<QStringList>("nombres");
        QTest::addColumn<QString>("reglas");
        QTest::addColumn<int>("desde");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<int>("fila");            // current row at the end
        QTest::addColumn<bool>("abierto");        // the editor over it
        QTest::addColumn<QStringList>("valores"); // column 2 at the end
        const QStringList cuatro{"A", "B", "C", "D"};
        QTest::newRow("Enter baja y confirma")
            << cuatro << "" << 1 << QStringList{"=5", "E"} << 2 << true << QStringList{"5", "20", "30", "40"};
        // From row 2, "7" and Down write row 2 and go to 3; "8" and Up write row 3 and go back to
        // 2; the last Up leaves row 2 as it is and ends on 1.
        QTest::newRow("Abajo y Arriba") << cuatro << "" << 2 << QStringList{"=7", "D", "=8", "U", "U"} << 1
                                        << true << QStringList{"10", "7", "8", "40"};
        QTest::newRow("Arriba en la primera fila se queda")
            << cuatro << "" << 1 << QStringList{"U"} << 1 << true << QStringList{"10", "20", "30", "40"};
        // The key has nowhere to go, yet the text is still committed: row 4 changes from "40" to
        // "4" and the editor remains over it.
        QTest::newRow("Abajo en la última se queda")
            << cuatro << "" << 4 << QStringList{"=4", "D"} << 4 << true << QStringList{"10", "20", "30", "4"};
        // Enter differs from Down here: on the last row it turns back to row 3 instead of staying,
        // after writing "1" in row 4.
        QTest::newRow("Enter en la última sube una fila")
            << cuatro << "" << 4 << QStringList{"=1", "E"} << 3 << true << QStringList{"10", "20", "30", "1"};
        QTest::newRow("Enter con una sola fila se queda")
            << QStringList{"A"} << "" << 1 << QStringList{"=2", "E"} << 1 << true << QStringList{"2"};
        // A lone blank counts as empty too: rows 2 and 3 both end as "0", the first left with Down
        // and the second with Enter.
        QTest::newRow("vacío confirma el valor de vacío")
            << cuatro << "" << 2 << QStringList{"=", "D", "= ", "E"} << 4 << true
            << QStringList{"10", "0", "0", "40"};
        QTest::newRow("sin valor de vacío queda vacío") << cuatro << "sinvacio" << 2 << QStringList{"=", "U"}
                                                        << 1 << true << QStringList{"10", "", "30", "40"};
        // With vacioConTeclas off, a commit by key writes the text as it stands, so the blank
        // reaches the cell instead of "0".
        QTest::newRow("teclas sin la regla de vacío")
            << cuatro << "teclascrudas" << 2 << QStringList{"= ", "D"} << 3 << true
            << QStringList{"10", " ", "30", "40"};
        // Row 2 has no name. The key still makes it the current row, after "3" is written in row
        // 1, but no editor opens there.
        QTest::newRow("fila sin nombre: el editor se cierra")
            << QStringList{"A", "", "C"} << "" << 1 << QStringList{"=3", "D"} << 2 << false
            << QStringList{"3", "20", "30"};
        // The point is turned into the locale's comma without complaint and the letter is refused,
        // which accounts for the single message teclas() expects.
        QTest::newRow("decimales: separador y letras")
            << cuatro << "decimales" << 1 << QStringList{"=1.5a", "E"} << 2 << true
            << QStringList{"1,5", "20", "30", "40"};
        // Here the comma itself is the refused key, so "2,5" arrives as "25", again with one
        // message.
        QTest::newRow("números: sin separador") << cuatro << "numeros" << 3 << QStringList{"=2,5", "U"} << 2
                                                << true << QStringList{"10", "20", "25", "40"};
        QTest::newRow("movimiento propio salta una fila") << cuatro << "saltea" << 1 << QStringList{"=9", "D"}
                                                          << 3 << true << QStringList{"9", "20", "30", "40"};
    }
    void teclas() {
        QFETCH(QStringList, nombres);
        QFETCH(QString, reglas);
        QFETCH(int, desde);
        QFETCH(QStringList, pasos);
        QFETCH(int, fila);
        QFETCH(bool, abierto);
        QFETCH(QStringList, valores);
        EditorCelda::Reglas r = Banco::Reglas();
        if (reglas == "sinvacio") r.vacio = QString();
        if (reglas == "teclascrudas") r.vacioConTeclas = false;
        if (reglas == "decimales") r.filtro = ModZelt::SoloDecimales;
        if (reglas == "numeros") r.filtro = ModZelt::SoloNumeros;
        // The hook gets the current row and the cause and returns the row to go to: Down from row
        // 1 gives 3, and returning the same row for other causes means no move.
        if (reglas == "saltea") r.mueve = [](int f, Causa c) { return c == Causa::Abajo ? f + 2 : f; };
        Banco b(nombres, r);
        b.Edita(desde);
        QVERIFY(b.Caja()->isVisible());
        // Opening selects the whole text of the cell, so the first character typed replaces the
        // old value.
        QCOMPARE(b.Caja()->selectedText(), b.g->TextMatrix(desde, 2));
        // The same box is used for all the steps, because the editor moves it from row to row
        // rather than making a new one.
        Prueba::PasosEditor(b.Caja(), pasos);
        QCOMPARE(b.g->Row(), fila);
        QCOMPARE(b.editor->Abierto(), abierto);
        QCOMPARE(b.Caja()->isVisible(), abierto);
        // The box's text, row and focus are compared just when the editor should be open; over a
        // row without editor they say nothing.
        if (abierto) {
            QCOMPARE(b.Caja()->text(), b.g->TextMatrix(fila, 2));
            QCOMPARE(b.editor->Fila(), fila);
            QVERIFY(b.Caja()->hasFocus());
        }
        QCOMPARE(b.Valores(), valores);
        const bool refusa = reglas == "decimales" || reglas == "numeros";
        QCOMPARE(msg->Textos(), refusa ? QStringList{"El valor debe ser un número"} : QStringList{});
    }

    // Keys commit the row they left, then the editor stands over the new one.
    void confirmacionDeTeclas() {
        Banco b({"A", "B", "C"});
        b.editor->Confirma(); // closed: nothing
        QVERIFY(b.confirmados.isEmpty());
        b.Edita(1);
        // Drops whatever the moves inside Edita() committed, so the list holds the commits of the
        // keys alone.
        b.confirmados.clear();
        Prueba::PasosEditor(b.Caja(), {"=4", "D", "=6", "E"});
        // Each commit carries the row that was left, not the one arrived at: Down leaves 1, Enter
        // leaves 2, and the editor ends on 3.
        const QList<std::pair<int, Causa>> esperado{{1, Causa::Abajo}, {2, Causa::Enter}};
        QCOMPARE(b.confirmados, esperado);
        QCOMPARE(b.editor->Fila(), 3);
    }

    // Each row leaves the emptied editor of row 2 in a different way. "0" in the cell means that
    // the text was committed and "20" that it was dropped; "abierto" tells whether an editor is
    // open afterwards, be it over row 2 or over the new cell.
    void otrasConfirmaciones_data() {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("valor"); // row 2's value afterwards
        QTest::addColumn<bool>("abierto");  // the editor still open
        QTest::addColumn<int>("causa");     // of the single commit; -1 none
        QTest::newRow("otra celda de valor") << "fila"
                                             << "0" << true << int(Causa::SaleCelda);
        QTest::newRow("otra columna") << "columna"
                                      << "0" << false << int(Causa::SaleCelda);
        QTest::newRow("el foco a otro control") << "foco"
                                                << "0" << true << int(Causa::PierdeFoco);
        QTest::newRow("el foco a otro control, que lo cierra") << "foco-oculta"
                                                               << "0" << false << int(Causa::PierdeFoco);
        // A click changes the cell as well as the focus, yet one commit is expected, under
        // PierdeFoco and not SaleCelda.
        QTest::newRow("clic en otra celda") << "clic"
                                            << "0" << true << int(Causa::PierdeFoco);
        QTest::newRow("desplazar oculta sin confirmar") << "desplaza"
                                                        << "20" << false << -1;
        // Scrolling hides the box but keeps its text pending; leaving the cell afterwards is what
        // commits it, so the cause is SaleCelda.
        QTest::newRow("desplazar y salir de la celda confirma") << "desplaza-conserva"
                                                                << "0" << false << int(Causa::SaleCelda);
        QTest::newRow("desplazar confirma") << "desplaza-confirma"
                                            << "0" << false << int(Causa::Desplaza);
        QTest::newRow("la grilla toma el foco") << "grilla"
                                                << "0" << false << int(Causa::PierdeFoco);
        QTest::newRow("grilla rehecha") << "rehecha"
                                        << "20" << false << -1;
        QTest::newRow("grilla vaciada") << "vaciada"
                                        << "" << false << -1;
        // Losing the focus to another window is not a commit: the user may come back and go on
        // typing, so the box stays open with its text.
        QTest::newRow("otra ventana toma el foco") << "ventana"
                                                   << "20" << true << -1;
    }
    void otrasConfirmaciones() {
        QFETCH(QString, como);
        QFETCH(QString, valor);
        QFETCH(bool, abierto);
        QFETCH(int, causa);
        EditorCelda::Reglas r = Banco::Reglas();
        if (como == "desplaza-conserva") r.desplazamiento = EditorCelda::Desplazamiento::OcultaYConserva;
        if (como == "desplaza-confirma") r.desplazamiento = EditorCelda::Desplazamiento::Confirma;
        if (como == "grilla") r.confirmaAlEnfocarGrilla = true;
        if (como == "foco-oculta") r.ocultaAlPerderFoco = true;
        QStringList nombres;
        // Forty rows do not fit in a grid 200 high, which gives the scroll bar a range; without it
        // the scrolling cases would move nothing.
        for (int i = 0; i < 40; ++i)
            nombres << QStringLiteral("N%1").arg(i);
        Banco b(nombres, r);
        b.Edita(2);
        b.confirmados.clear();
        // An emptied box is committed as "0" under the usual rules, which tells a commit apart
        // from the "20" the cell started with.
        b.Caja()->clear();
        // Declared outside the branch that shows it, so it stays alive and active until the checks
        // are done; closed earlier, it could hand the activation back.
        QWidget otraVentana;
        if (como == "fila") {
            b.g->Row(3);
        } else if (como == "columna") {
            b.g->Col(1);
        } else if (como == "foco" || como == "foco-oculta") {
            b.otra->setFocus();
        } else if (como == "clic") {
            // The model counts body rows from 0 while the grid counts its heading as row 0, so
            // index 4 is grid row 5, as the check after the click shows.
            const QRect celda = b.g->visualRect(b.g->model()->index(4, 2));
            QTest::mouseClick(b.g->viewport(), Qt::LeftButton, {}, celda.center());
            QCOMPARE(b.editor->Fila(), 5);
        } else if (como.startsWith("desplaza")) {
            // Goes to the far end, which takes row 2 out of view while it is still the current
            // cell.
            b.g->verticalScrollBar()->setValue(b.g->verticalScrollBar()->maximum());
            if (como == "desplaza-conserva") b.g->Col(1);
        } else if (como == "grilla") {
            b.g->setFocus();
        } else if (como == "rehecha") {
            b.g->Rows(b.g->Rows() + 1);
        } else if (como == "vaciada") {
            b.g->Clear();
        } else if (como == "ventana") {
            otraVentana.show();
            otraVentana.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&otraVentana));
        }
        QCOMPARE(b.g->TextMatrix(2, 2), valor);
        QCOMPARE(b.editor->Abierto(), abierto);
        if (causa < 0) {
            QVERIFY(b.confirmados.isEmpty());
        } else {
            // Exactly one: a step that both takes the focus and hides the box or changes the cell
            // must not commit the same text twice.
            QCOMPARE(b.confirmados.size(), 1);
            QCOMPARE(b.confirmados.first(), std::make_pair(2, Causa(causa)));
        }
    }

    // The row comes into view before the editor shows, so the box lies inside the grid.
    void filaALaVistaAntesDeAbrir() {
        QStringList nombres;
        for (int i = 0; i < 60; ++i)
            nombres << QStringLiteral("N%1").arg(i);
        Banco b(nombres);
        b.g->TopRow(1);
        const int fila = 40;
        // Makes sure of the starting point: row 40, index 39 in the model, lies below the visible
        // part, so opening the editor there has to scroll.
        QVERIFY(b.g->rowViewportPosition(fila - 1) > b.g->viewport()->height());
        b.Edita(fila);
        QVERIFY(b.editor->Abierto()); // its own scrolling does not close it
        // The viewport's rectangle in the grid's own coordinates, without headings and scroll
        // bars; the box is measured against it in the same coordinates.
        const QRect vista = b.g->viewport()->geometry();
        QVERIFY2(vista.contains(b.Caja()->geometry()), qPrintable(QStringLiteral("%1,%2 en %3,%4 %5x%6")
                                                                      .arg(b.Caja()->y())
                                                                      .arg(b.Caja()->height())
                                                                      .arg(vista.x())
                                                                      .arg(vista.y())
                                                                      .arg(vista.width())
                                                                      .arg(vista.height())));
        QCOMPARE(b.Caja()->geometry(), b.g->CellRect());
        // The same going down with the keys, past the bottom of the view.
        for (int i = 0; i < 15; ++i)
            QTest::keyClick(b.Caja(), Qt::Key_Down);
        // Fifteen rows down from 40 is 55, still short of the last row, 60, so the rule for keys
        // on the last row plays no part.
        QCOMPARE(b.editor->Fila(), fila + 15);
        QVERIFY(b.g->viewport()->geometry().contains(b.Caja()->geometry()));
        // A cell wider than the view is cut at the view's edge.
        b.g->ColWidth(2, 9000);
        // Comes back up from row 55, so the grid scrolls again, now with the wide column.
        b.Edita(fila);
        QVERIFY(b.g->viewport()->geometry().contains(b.Caja()->geometry()));
    }

    void soloCeldasEditables_data() {
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        QTest::addColumn<bool>("abre");
        QTest::newRow("valor con nombre") << 1 << 2 << true;
        QTest::newRow("otra columna") << 1 << 3 << false;
        QTest::newRow("fila sin nombre") << 2 << 2 << false;
        // True for the second bench alone, where column 3 is editable; the test adds its own
        // condition on the column for the first one.
        QTest::newRow("segunda columna editable") << 3 << 3 << true;
    }
    void soloCeldasEditables() {
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(bool, abre);
        EditorCelda::Reglas r = Banco::Reglas();
        // Row 2 is shut by the hook although it has the name "B", so this refusal does not come
        // from an empty name.
        r.filaEditable = [](int f) { return f != 2; };
        r.columnas = {2};
        Banco b({"A", "B", "C"}, r);
        b.Edita(fila, columna);
        QCOMPARE(b.editor->Abierto(), abre && columna == 2);
        // With column 3 editable as well (rows of either column).
        EditorCelda::Reglas dos = Banco::Reglas();
        dos.columnas = {2, 3};
        // Turns off the demand for a name: row 2 of this bench has none and its editor is still
        // expected to open.
        dos.columnaLlena = -1;
        Banco c({"A", "", "C"}, dos);
        c.Edita(fila, columna);
        // With neither the hook nor the name in the way, the column alone decides: row 1 with
        // column 3 opens here although "abre" is false for it.
        QCOMPARE(c.editor->Abierto(), columna >= 2);
    }

    // While its screen is not editing, or the grid is being filled, nothing opens; a screen
    // that opens on a click only does not open on a change of cell.
    void cuandoAbre() {
        bool editando = false;
        EditorCelda::Reglas r = Banco::Reglas();
        // Captured by reference, so the editor sees the later change of the variable; the variable
        // is declared before the bench in order to outlive it.
        r.habilitado = [&] { return editando; };
        r.apertura = EditorCelda::Apertura::AlHacerClic;
        Banco b({"A", "B", "C"}, r);
        b.Edita(1);
        QVERIFY(!b.editor->Abierto());
        const QPoint centro = b.g->visualRect(b.g->model()->index(1, 2)).center();
        // The same click is made twice, on grid row 2: first while the screen is not editing, then
        // while it is. The second one falls on a cell that is already current, so it is the click
        // and not a change of cell that opens the editor.
        QTest::mouseClick(b.g->viewport(), Qt::LeftButton, {}, centro);
        QVERIFY(!b.editor->Abierto());
        editando = true;
        QTest::mouseClick(b.g->viewport(), Qt::LeftButton, {}, centro);
        QCOMPARE(b.editor->Fila(), 2);
        b.g->Row(3); // a change of cell closes it; no click, no editor
        QVERIFY(!b.editor->Abierto());
        QCOMPARE(b.g->TextMatrix(2, 2), QStringLiteral("20"));

        Banco c({"A", "B", "C"});
        // Redraw switched off stands for a grid being filled. Moving to the cell then opens
        // nothing, and the editor is asked for by hand once the drawing is back on.
        c.g->Redraw(false);
        c.Edita(2);
        QVERIFY(!c.editor->Abierto());
        c.g->Redraw(true);
        c.editor->Abre();
        QVERIFY(c.editor->Abierto());
    }

    // A refused text keeps the focus and the cell; nothing is written until it is mended.
    void validacionRetieneElFoco() {
        EditorCelda::Reglas r = Banco::Reglas();
        // The hook may rewrite the text before judging it: an empty one becomes "0", passes the
        // number test and is what gets written. Returning false keeps the user in the box.
        r.valida = [](QString& t) {
            if (t.trimmed().isEmpty()) t = QStringLiteral("0");
            bool ok = false;
            t.toInt(&ok);
            if (!ok) Mensaje(QStringLiteral("Número no válido"), 16, QStringLiteral("Error"));
            return ok;
        };
        Banco b({"A", "B", "C"}, r);
        b.Edita(1);
        b.confirmados.clear();
        b.Caja()->setText(QStringLiteral("x"));
        b.otra->setFocus();
        // The focus may come back only after pending events are handled, so the test waits for it
        // instead of checking at once.
        QTRY_VERIFY(b.Caja()->hasFocus());
        // A single message: giving the focus back to the box must not validate the same text a
        // second time.
        QCOMPARE(msg->Textos(), QStringList{"Número no válido"});
        QCOMPARE(b.g->TextMatrix(1, 2), QStringLiteral("10"));
        // A click on another cell: the grid stays on the editor's cell.
        const QPoint centro = b.g->visualRect(b.g->model()->index(2, 2)).center();
        QTest::mouseClick(b.g->viewport(), Qt::LeftButton, {}, centro);
        QTRY_VERIFY(b.Caja()->hasFocus());
        QCOMPARE(b.g->Row(), 1);
        QCOMPARE(b.g->TextMatrix(1, 2), QStringLiteral("10"));
        QVERIFY(b.confirmados.isEmpty());
        // Emptied, the hook makes it "0", which passes.
        b.Caja()->clear();
        b.otra->setFocus();
        QCOMPARE(b.g->TextMatrix(1, 2), QStringLiteral("0"));
        QCOMPARE(b.confirmados.size(), 1);
        // One message for the move to the other box and one for the click; the emptied text,
        // mended by the hook, adds none.
        QCOMPARE(msg->vistos.size(), 2);
    }

    // A text the screen refuses at its commit stays in the box over its cell, whatever the
    // commit: nothing is written, a key does not move, the grid keeps its cell. At the loss
    // of the focus to another control it is just not committed.
    void rechazoAlConfirmar_data() {
        // "avisa" tells whether the refusal shows its message. It is false for the focus going to
        // another control, where the user is let go without a word.
        QTest::addColumn<QString>("como");
        QTest::addColumn<bool>("avisa");
        QTest::newRow("enter") << "enter" << true;
        QTest::newRow("otra fila") << "fila" << true;
        QTest::newRow("clic en la grilla") << "clic" << true;
        QTest::newRow("desplazar") << "desplaza" << true;
        QTest::newRow("a pedido") << "orden" << true;
        QTest::newRow("el foco a otro control") << "foco" << false;
    }
    void rechazoAlConfirmar() {
        QFETCH(QString, como);
        QFETCH(bool, avisa);
        EditorCelda::Reglas r = Banco::Reglas();
        // These two rules turn scrolling and the grid taking the focus into commits, so that those
        // cases reach the hook that refuses.
        r.desplazamiento = EditorCelda::Desplazamiento::Confirma;
        r.confirmaAlEnfocarGrilla = true;
        QList<Causa> causas;
        // The hook is told the cause, so it can refuse without a message when the focus is merely
        // lost. Refusals are noted in a list declared before the bench, which must outlive it.
        r.acepta = [&causas](const QString& t, Causa c) {
            bool ok = false;
            t.toInt(&ok);
            if (!ok) {
                causas << c;
                if (c != Causa::PierdeFoco)
                    Mensaje(QStringLiteral("Número no válido"), 16, QStringLiteral("Error"));
            }
            return ok;
        };
        QStringList nombres;
        for (int i = 0; i < 40; ++i)
            nombres << QStringLiteral("N%1").arg(i);
        Banco b(nombres, r);
        b.Edita(2);
        b.confirmados.clear();
        b.Caja()->setText(QStringLiteral("x"));
        if (como == "enter") {
            QTest::keyClick(b.Caja(), Qt::Key_Return);
        } else if (como == "fila") {
            b.g->Row(3);
        } else if (como == "clic") {
            const QRect celda = b.g->visualRect(b.g->model()->index(4, 2));
            QTest::mouseClick(b.g->viewport(), Qt::LeftButton, {}, celda.center());
        } else if (como == "desplaza") {
            b.g->verticalScrollBar()->setValue(b.g->verticalScrollBar()->maximum());
        } else if (como == "orden") {
            QVERIFY(!b.editor->Confirma());
        } else {
            b.otra->setFocus();
        }
        QCOMPARE(msg->Textos(), avisa ? QStringList{"Número no válido"} : QStringList{});
        // The number of refusals is left open; what must be exact is the list of messages above,
        // one at most for each action.
        QVERIFY(!causas.isEmpty());
        QCOMPARE(b.g->TextMatrix(2, 2), QStringLiteral("20"));
        QVERIFY(b.confirmados.isEmpty());
        QCOMPARE(b.editor->Fila(), 2);
        QCOMPARE(b.g->Row(), 2);
        QCOMPARE(b.Caja()->text(), QStringLiteral("x"));
        QVERIFY(b.Caja()->isVisible());
        // Matters most after scrolling: row 2 had left the view, and the refusal has to bring it
        // back with the box over it.
        QVERIFY(b.g->viewport()->geometry().contains(b.Caja()->geometry()));
        // Not asked for when the focus went to the other control, since a refusal there does not
        // call the user back.
        if (avisa) QTRY_VERIFY(b.Caja()->hasFocus());
        // Mended, the same commit goes through.
        b.Caja()->setText(QStringLiteral("7"));
        // Works in each case, even with the focus elsewhere: the editor is still open on row 2 and
        // a commit on request does not depend on the focus.
        QVERIFY(b.editor->Confirma());
        QCOMPARE(b.g->TextMatrix(2, 2), QStringLiteral("7"));
    }

    // Opening may take the cell's text without its blanks, and tells the screen.
    void alAbrir() {
        EditorCelda::Reglas r = Banco::Reglas();
        r.recortaAlAbrir = true;
        QList<std::pair<int, int>> abiertas;
        r.alAbrir = [&](int fila, int columna) { abiertas.append({fila, columna}); };
        Banco b({"A", "B"}, r);
        b.g->TextMatrix(2, 2, QStringLiteral("  c/n "));
        b.Edita(2);
        QCOMPARE(b.Caja()->text(), QStringLiteral("c/n"));
        QVERIFY(!abiertas.isEmpty());
        // Looks at the last call alone, as the test does not fix how many times an opening is
        // announced.
        QCOMPARE(abiertas.last(), std::make_pair(2, 2));
        // Left without an edit, the cell gets the text the editor shows.
        b.g->Row(1);
        QCOMPARE(b.g->TextMatrix(2, 2), QStringLiteral("c/n"));
    }

    // An error of the screen's hook while leaving a cell is shown under "Error".
    void errorAlSalirDeLaCelda() {
        EditorCelda::Reglas r = Banco::Reglas();
        // Takes the place of the bench's recording hook. The exception must not escape from the
        // change of cell; its text becomes the message.
        r.alConfirmar = [](int, int, Causa) { throw std::runtime_error("sin conexión"); };
        Banco b({"A", "B"}, r);
        b.Edita(1);
        b.Caja()->setText(QStringLiteral("3"));
        b.g->Row(2);
        QCOMPARE(msg->Textos(), QStringList{"sin conexión"});
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        // The value was written despite the error, and the move to row 2 still ended with the
        // editor open there: the hook's failure undoes neither.
        QCOMPARE(b.g->TextMatrix(1, 2), QStringLiteral("3"));
        QCOMPARE(b.editor->Fila(), 2);
    }
};

// Supplies main() with a QApplication, which widgets need. The include after it is required
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestEditorCelda)
#include "tst_editorcelda.moc"
