/*
 * Checks a table widget with Visual Basic style accessors by writing through them and reading back
 * through both those accessors and the Qt table beneath. Two row numberings meet throughout: the
 * grid counts the fixed header as row 0, while the Qt model starts after the fixed rows, so with
 * one fixed row grid row 3 is model row 2. Each test builds its own grids, so the tests do not
 * depend on one another's order. Slots ending in _data fill a table of cases, and the slot of the
 * same name runs once for each. Later tests exercise the helpers that measure numbers and widen
 * columns.
 */
#include "core/base/error.h"
#include "core/screens/flexgrid.h"
#include "core/screens/numeroscompletos.h"
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest>

class TestFlexGrid : public QObject {
    Q_OBJECT

    static QPoint Centro(FlexGrid& g, int fila, int columna) {
        // Takes a row in grid numbering and shifts it to the model's: row 2 with one fixed row is
        // model row 1. Columns need no shift, because fixed columns are part of the model. The
        // point is in viewport coordinates, so events built from it must go to g.viewport().
        return g.visualRect(g.model()->index(fila - g.FixedRows(), columna)).center();
    }

  private slots:
    // A new grid has its header as row 0, so the current cell starts at row 1, column 0, the first
    // cell that is not fixed.
    void inicial() {
        FlexGrid g;
        QCOMPARE(g.Rows(), 2);
        QCOMPARE(g.Cols(), 2);
        QCOMPARE(g.FixedRows(), 1);
        QCOMPARE(g.FixedCols(), 0);
        QCOMPARE(g.Row(), 1);
        QCOMPARE(g.Col(), 0);
        QCOMPARE(g.TextMatrix(0, 1), QString());
        // No column numbers in the header.
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), QString());
    }

    // The help column shows a cell's whole text under the pointer; other columns show none.
    void ayudaDeColumna() {
        FlexGrid g;
        g.resize(300, 120);
        g.Cols(3);
        g.Rows(3);
        // Widths are given at 15 units to the pixel, so 450 makes 30 pixels, too narrow for the
        // long text written next.
        g.ColWidth(1, 450);
        g.TextMatrix(1, 1, QStringLiteral("Ácidos grasos monoinsaturados (grs.)"));
        g.TextMatrix(1, 2, QStringLiteral("12,50"));
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // Sends the tooltip event straight to the viewport instead of hovering, so the test does
        // not wait for the system's tooltip delay. The event needs the point twice, in viewport
        // and in screen coordinates.
        auto pasa = [&g](int columna) {
            const QPoint p = Centro(g, 1, columna);
            QHelpEvent e(QEvent::ToolTip, p, g.viewport()->mapToGlobal(p));
            QApplication::sendEvent(g.viewport(), &e);
        };
        pasa(1);
        // Qt hides tooltips through a timer, so the check that none is visible is retried; a
        // tooltip that is shown appears at once and is checked directly below.
        QTRY_VERIFY(!QToolTip::isVisible());
        g.ColumnaAyuda(1);
        pasa(1);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Ácidos grasos monoinsaturados (grs.)"));
        pasa(2);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // In a format, | separates the columns and a leading <, ^ or > aligns one left, centred or
    // right. The sign is not part of the title, and a title without a sign has general alignment.
    void formatString_data() {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<int>("filas");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<QList<int>>("alineaciones"); // 0 general, 1 left, 2 centre, 3 right
        QTest::newRow("nutrientes") << "Id|<Compo. Nutricional|>Total|IdGrupoIngesta" << 2
                                    << QStringList{"Id", "Compo. Nutricional", "Total", "IdGrupoIngesta"}
                                    << QList<int>{0, 1, 3, 0};
        QTest::newRow("primera vacía")
            << "|<Fórmulas|^Gasto Metabólico en Reposo|^Gasto Metabólico Total|Activo" << 2
            << QStringList{"", "Fórmulas", "Gasto Metabólico en Reposo", "Gasto Metabólico Total", "Activo"}
            << QList<int>{0, 1, 2, 2, 0};
        // What follows the semicolon fills column 0 downwards from row 0. Its four entries, the
        // first one empty, make four rows, with Desayuno in row 1 and Cena in row 3.
        QTest::newRow("con filas") << "|^Lunes|^Martes;|Desayuno|Almuerzo|Cena" << 4
                                   << QStringList{"", "Lunes", "Martes"} << QList<int>{0, 2, 2};
    }
    void formatString() {
        QFETCH(QString, formato);
        QFETCH(int, filas);
        QFETCH(QStringList, titulos);
        QFETCH(QList<int>, alineaciones);
        FlexGrid g;
        // Starts with more columns than any case has, so the format must also shrink the grid to
        // its own count.
        g.Cols(9);
        g.FormatString(formato);
        QCOMPARE(g.Cols(), titulos.size());
        QCOMPARE(g.Rows(), filas);
        // Indexed by the numbers in the alineaciones column. General and left share one value,
        // because ColAlignment reads the same for both.
        const Qt::Alignment formas[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                        Qt::AlignHCenter | Qt::AlignVCenter,
                                        Qt::AlignRight | Qt::AlignVCenter};
        for (int c = 0; c < titulos.size(); ++c) {
            QCOMPARE(g.TextMatrix(0, c), titulos[c]);
            QCOMPARE(g.model()->headerData(c, Qt::Horizontal).toString(), titulos[c]);
            QCOMPARE(g.ColAlignment(c), formas[alineaciones[c]]);
            // An empty title sets no minimum width; any other title must fit in its column.
            if (!titulos[c].isEmpty())
                QVERIFY(g.columnWidth(c) >= g.fontMetrics().horizontalAdvance(titulos[c]));
        }
        // Writing the text gives the cell an item, since a QTableWidget returns null for cells
        // never set. That item must carry the alignment the format gave its column.
        g.TextMatrix(1, 1, QStringLiteral("x"));
        QCOMPARE(Qt::Alignment(g.item(0, 1)->textAlignment()), formas[alineaciones[1]]);
        if (filas == 4) {
            QCOMPARE(g.TextMatrix(1, 0), QStringLiteral("Desayuno"));
            QCOMPARE(g.TextMatrix(3, 0), QStringLiteral("Cena"));
        }
    }

    // Valid rows run from 0 to Rows() - 1 and valid columns from 0 to Cols() - 1. With 4 rows and
    // 3 columns, (3, 2) is the last cell, while row 4, column 3, row -1 and a count of 0 rows each
    // throw ErrorTavelo.
    void textoYRangos() {
        FlexGrid g;
        g.Cols(3);
        g.Rows(4);
        g.TextMatrix(3, 2, QStringLiteral("Ñandú"));
        QCOMPARE(g.TextMatrix(3, 2), QStringLiteral("Ñandú"));
        QCOMPARE(g.TextMatrix(2, 2), QString());
        g.Row(3);
        g.Col(2);
        // Text() reads and writes the current cell, here (3, 2) as set by the two calls above.
        QCOMPARE(g.Text(), QStringLiteral("Ñandú"));
        g.Text(QStringLiteral("otro"));
        QCOMPARE(g.TextMatrix(3, 2), QStringLiteral("otro"));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, g.TextMatrix(4, 0));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, g.TextMatrix(0, 3, QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, g.Row(-1));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, g.Rows(0));
        // Fewer rows keep the current row inside the grid.
        g.Rows(2);
        // The current row was 3; with two rows left it falls back to row 1, the last one.
        QCOMPARE(g.Row(), 1);
    }

    // Sizes are held at 15 units to the pixel: 1500 gives 100 pixels, 750 gives 50 and 255 gives
    // 17. A size of 0 hides the row or column and reads back as 0.
    void medidas() {
        FlexGrid g;
        g.Cols(3);
        g.Rows(3);
        g.ColWidth(1, 1500);
        QCOMPARE(g.columnWidth(1), 100);
        QCOMPARE(g.ColWidth(1), 1500);
        g.ColWidth(1, 0);
        QVERIFY(g.isColumnHidden(1));
        QCOMPARE(g.ColWidth(1), 0);
        // A positive width must both show the hidden column again and size it.
        g.ColWidth(1, 750);
        QVERIFY(!g.isColumnHidden(1));
        QCOMPARE(g.columnWidth(1), 50);
        g.RowHeight(1, 255);
        // rowHeight and isRowHidden belong to Qt and take model rows, so grid row 1 is row 0 here
        // and grid row 2 is row 1.
        QCOMPARE(g.rowHeight(0), 17);
        QCOMPARE(g.RowHeight(1), 255);
        g.RowHeight(2, 0);
        QVERIFY(g.isRowHidden(1));
        QCOMPARE(g.RowHeight(2), 0);
        // A height of -1 brings a hidden row back without naming a size.
        g.RowHeight(2, -1);
        QVERIFY(!g.isRowHidden(1));
        // Row 0 is the horizontal header, so its height shows, hides and sizes the header instead
        // of a table row.
        g.RowHeight(0, 0);
        QVERIFY(g.horizontalHeader()->isHidden());
        QCOMPARE(g.RowHeight(0), 0);
        g.RowHeight(0, 300);
        QVERIFY(!g.horizontalHeader()->isHidden());
        QCOMPARE(g.RowHeight(0), 300);
    }

    void celdaActualYEventos() {
        FlexGrid g;
        g.Cols(3);
        g.Rows(5);
        QList<QString> orden;
        // The handlers read the current cell at the moment of the signal. LeaveCell must therefore
        // come before the move, while the old cell is still current, and EnterCell after it.
        connect(&g, &FlexGrid::LeaveCell,
                [&] { orden << QStringLiteral("leave %1,%2").arg(g.Row()).arg(g.Col()); });
        connect(&g, &FlexGrid::EnterCell,
                [&] { orden << QStringLiteral("enter %1,%2").arg(g.Row()).arg(g.Col()); });
        connect(&g, &FlexGrid::RowColChange, [&] { orden << QStringLiteral("rowcol"); });
        connect(&g, &FlexGrid::SelChange, [&] { orden << QStringLiteral("sel"); });
        g.Row(3);
        // Moving from (1, 0) to (3, 0) gives the whole sequence once, in this order.
        QCOMPARE(orden, (QList<QString>{"leave 1,0", "enter 3,0", "rowcol", "sel"}));
        orden.clear();
        g.Row(3); // same cell: nothing
        QVERIFY(orden.isEmpty());
        g.Col(2);
        QCOMPARE(orden.first(), QStringLiteral("leave 3,0"));
        // Qt's own current cell follows: grid row 3 is model row 2, and the column is the same in
        // both.
        QCOMPARE(g.currentRow(), 2);
        QCOMPARE(g.currentColumn(), 2);
        // The header row can be the current row for its formats.
        g.Row(0);
        g.CellFontBold(true);
        QVERIFY(g.CellFontBold());
        // The bold set with row 0 current lands on the header item of the current column, since
        // the header is not a row of the model.
        QVERIFY(g.horizontalHeaderItem(2)->font().bold());
    }

    void raton() {
        FlexGrid g;
        g.Cols(3);
        g.Rows(5);
        g.resize(400, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QSignalSpy click(&g, &FlexGrid::Click), abajo(&g, &FlexGrid::MouseDown),
            doble(&g, &FlexGrid::DblClick), sel(&g, &FlexGrid::SelChange);
        // No row is numbered -1, so this value survives only if MouseDown never arrives.
        int filaAlBajar = -1;
        connect(&g, &FlexGrid::MouseDown, [&] { filaAlBajar = g.Row(); });
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, Centro(g, 2, 1));
        QCOMPARE(g.Row(), 2);
        QCOMPARE(g.Col(), 1);
        // The handler already saw row 2, so the current cell moves before MouseDown is emitted.
        QCOMPARE(filaAlBajar, 2);
        QCOMPARE(click.count(), 1);
        QCOMPARE(abajo.count(), 1);
        // The click went from (1, 0) to (2, 1), changing row and column together, yet the
        // selection change is reported once.
        QCOMPARE(sel.count(), 1);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, Centro(g, 4, 2));
        QCOMPARE(doble.count(), 1);
        QCOMPARE(g.Row(), 4);
        // The rectangle of the current cell, for an editor laid over it.
        const QRect r = g.CellRect();
        QCOMPARE(r.size(), g.visualRect(g.model()->index(3, 2)).size());
        // childAt takes coordinates of the grid itself, not of its viewport, so this checks that
        // CellRect answers in the grid's coordinates, as an editor placed over the cell as the
        // grid's child needs.
        QCOMPARE(g.childAt(r.center()), g.viewport());
    }

    void fijas() {
        FlexGrid g;
        g.Cols(3);
        g.Rows(4);
        g.FixedCols(1);
        // The current column was 0, which has just become fixed, so it moves to the first column
        // that is not.
        QCOMPARE(g.Col(), 1);
        QCOMPARE(g.Fondo(2, 0), g.palette().color(QPalette::Button));
        QCOMPARE(g.Fondo(2, 1), g.palette().color(QPalette::Base));
        // Item (1, 0) is grid row 2; cells in a fixed column cannot be selected.
        QVERIFY(!(g.item(1, 0)->flags() & Qt::ItemIsSelectable));
        g.resize(400, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // A click on a fixed cell moves the current row to the one clicked but leaves the current
        // column outside the fixed ones.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, Centro(g, 3, 0));
        QCOMPARE(g.Row(), 3);
        QCOMPARE(g.Col(), 1);
        // New rows get their fixed cells too.
        g.AddItem(QStringLiteral("a\tb"));
        QCOMPARE(g.Fondo(4, 0), g.palette().color(QPalette::Button));
        // Without fixed rows row 0 is an ordinary row and the header is gone; texts stay.
        g.TextMatrix(0, 1, QStringLiteral("Título"));
        // Removing the fixed row turns the header's texts into model row 0 and moves every other
        // row down by one in the model. Grid numbering must not notice: (0, 1) and (4, 1) read the
        // same before and after, and Rows() stays 5.
        g.FixedRows(0);
        QVERIFY(g.horizontalHeader()->isHidden());
        QCOMPARE(g.Rows(), 5);
        QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("Título"));
        QCOMPARE(g.TextMatrix(4, 1), QStringLiteral("b"));
        g.FixedRows(1);
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Título"));
        QCOMPARE(g.TextMatrix(4, 1), QStringLiteral("b"));
    }

    // The Cell accessors act on the current cell alone, so formats set at (2, 1) must not show
    // after moving to column 2.
    void formatosDeCelda() {
        FlexGrid g;
        g.Cols(3);
        g.Rows(3);
        g.Row(2);
        g.Col(1);
        QCOMPARE(g.CellBackColor(), g.palette().color(QPalette::Base));
        g.CellBackColor(QColor(0x53, 0x87, 0xA6));
        g.CellForeColor(Qt::white);
        g.CellFontBold(true);
        g.CellAlignment(Qt::AlignCenter);
        QCOMPARE(g.CellBackColor(), QColor(0x53, 0x87, 0xA6));
        QCOMPARE(g.CellForeColor(), QColor(Qt::white));
        QVERIFY(g.CellFontBold());
        QCOMPARE(g.CellAlignment(), Qt::AlignCenter);
        g.Col(2);
        QVERIFY(!g.CellFontBold());
        QVERIFY(g.CellPicture().isNull());
        QPixmap tilde(12, 12);
        tilde.fill(Qt::green);
        g.CellPicture(tilde);
        QCOMPARE(g.CellPicture().size(), QSize(12, 12));
        // Any cell's picture, without moving the current cell.
        const int fila = g.Row();
        QCOMPARE(g.Imagen(fila, 2).size(), QSize(12, 12));
        QVERIFY(g.Imagen(fila, 1).isNull());
        g.EstableceImagen(fila, 1, tilde);
        QCOMPARE(g.Col(), 2);
        QVERIFY(!g.Imagen(fila, 1).isNull());
        // A null pixmap is how a picture is taken away; no separate call exists for it in this
        // test.
        g.EstableceImagen(fila, 1, QPixmap());
        QVERIFY(g.Imagen(fila, 1).isNull());
        {
            // Drawing is suspended for as long as this object lives. The braces end its life,
            // which is what lets Redraw() be true again below.
            SinDibujo sin({&g});
            QVERIFY(!g.Redraw());
        }
        QVERIFY(g.Redraw());
        // Drawn without trouble.
        g.resize(300, 200);
        // grab() renders the widget without showing it, so the cells with colours and a picture go
        // through painting here.
        QVERIFY(!g.grab().isNull());
        g.CellPicture(QPixmap());
        QVERIFY(g.CellPicture().isNull());
    }

    void combinaciones() {
        FlexGrid g;
        g.Cols(4);
        g.Rows(5);
        // Line f of this table fills grid row f + 1, which is model row f, so the rowSpan and
        // columnSpan calls below can be read with these indexes directly.
        const char* texto[4][4] = {
            {"", "A", "x", "1"}, {"", "A", "x", "2"}, {"", "B", "x", "3"}, {"G", "G", "G", "G"}};
        g.Redraw(false);
        QVERIFY(!g.updatesEnabled());
        for (int f = 0; f < 4; ++f)
            for (int c = 0; c < 4; ++c)
                g.TextMatrix(f + 1, c, QString::fromLatin1(texto[f][c]));
        // Equal neighbouring texts merge only in columns and rows marked with MergeCol and
        // MergeRow. Columns 0 and 3 are not marked.
        g.MergeCells(FlexGrid::flexMergeFree);
        g.MergeCol(1, true);
        g.MergeCol(2, true);
        g.MergeRow(4, true);
        QCOMPARE(g.rowSpan(0, 1), 1); // nothing merges while drawing is suspended
        // Resuming drawing works out the merges at once, so the spans can be read with no event
        // loop.
        g.Redraw(true);
        QVERIFY(g.updatesEnabled());
        QCOMPARE(g.rowSpan(0, 1), 2);    // A A
        QCOMPARE(g.rowSpan(2, 1), 1);    // B, then the merged row
        QCOMPARE(g.rowSpan(0, 2), 3);    // x x x, free of column 1
        QCOMPARE(g.columnSpan(3, 0), 4); // G G G G across
        QCOMPARE(g.rowSpan(0, 3), 1);    // column 3 does not merge
        // Restricted: a column merges only where the one to its left merged.
        g.MergeCells(FlexGrid::flexMergeRestrictColumns);
        // Column 1 groups the rows as A A and B, so the three x of column 2 split at the same
        // place: two merged, then one alone.
        QCOMPARE(g.rowSpan(0, 2), 2);
        QCOMPARE(g.rowSpan(2, 2), 1);
        // Later changes merge by themselves once events run.
        g.MergeCells(FlexGrid::flexMergeFree);
        // Turns the B into an A, making three in a row. The merge waits for events, hence the
        // retried comparison.
        g.TextMatrix(3, 1, QStringLiteral("A"));
        QTRY_COMPARE(g.rowSpan(0, 1), 3);
        g.MergeCells(FlexGrid::flexMergeNever);
        // Turning merging off takes effect immediately and returns each cell to a span of one.
        QCOMPARE(g.rowSpan(0, 1), 1);
        QCOMPARE(g.columnSpan(3, 0), 1);
    }

    // A merged row stays merged when rows before it go or come, and the row that takes its
    // place does not merge.
    void combinacionSigueALaFila() {
        FlexGrid g;
        g.Cols(3);
        g.Rows(5);
        g.MergeCells(FlexGrid::flexMergeFree);
        for (int c = 0; c < 3; ++c) {
            g.TextMatrix(2, c, QStringLiteral("x"));
            g.TextMatrix(3, c, QStringLiteral("Cena"));
        }
        g.MergeRow(3, true);
        // Applies the merges now instead of waiting for events. Grid row 3 is model row 2, so that
        // is where the span is read.
        g.ActualizaCombinaciones();
        QCOMPARE(g.columnSpan(2, 0), 3);
        // The row of x's becomes row 1 and the Cena row becomes row 2. The merge flag must move
        // with its row; were it kept by number, it would remain on row 3.
        g.RemoveItem(1);
        QVERIFY(g.MergeRow(2));
        QVERIFY(!g.MergeRow(3));
        g.ActualizaCombinaciones();
        QCOMPARE(g.columnSpan(0, 0), 1); // the row of x's, not merged
        QCOMPARE(g.columnSpan(1, 0), 3);
        // Inserting at row 1 pushes the Cena row back to 3, and the new row starts without a flag.
        g.AddItem(QStringLiteral("a\tb\tc"), 1);
        QVERIFY(!g.MergeRow(1));
        QVERIFY(g.MergeRow(3));
        g.ActualizaCombinaciones();
        QCOMPARE(g.columnSpan(2, 0), 3);
        // Growing adds rows that do not merge; shrinking drops the flags of the rows gone.
        g.Rows(3);
        // With three rows, row 3 does not exist, and asking for its flag answers false instead of
        // throwing. After growing to six rows the new row 3 must not inherit the old flag.
        QVERIFY(!g.MergeRow(3));
        g.Rows(6);
        QVERIFY(!g.MergeRow(3));
    }

    void filas() {
        FlexGrid g;
        g.Cols(2);
        g.Rows(1);
        g.AddItem(QStringLiteral("1\tuno"));
        g.AddItem(QStringLiteral("3\ttres"));
        // With an index, the new row goes in before the row now holding that number, so "tres"
        // moves from row 2 to row 3.
        g.AddItem(QStringLiteral("2\tdos"), 2);
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("dos"));
        QCOMPARE(g.TextMatrix(3, 1), QStringLiteral("tres"));
        g.AddItem(QStringLiteral("solo"));
        QCOMPARE(g.TextMatrix(4, 0), QStringLiteral("solo"));
        // A text with fewer parts than columns leaves the remaining cells empty.
        QCOMPARE(g.TextMatrix(4, 1), QString());
        g.RemoveItem(1);
        QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("dos"));
        // Row 0 is fixed, so it can neither be removed nor have a row inserted in its place. Row 4
        // is one past the last of the four rows. The refused calls leave the count unchanged.
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, g.RemoveItem(0));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, g.RemoveItem(4));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, g.AddItem(QStringLiteral("x"), 0));
        QCOMPARE(g.Rows(), 4);

        g.TextMatrix(0, 0, QStringLiteral("Id"));
        g.ColWidth(1, 900);
        g.Row(2);
        g.CellBackColor(Qt::red);
        // Clear empties texts, the header's included, and drops cell formats, but keeps the number
        // of rows and the column widths. The red background was at (2, 0), since the current
        // column was still 0.
        g.Clear();
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(g.TextMatrix(0, 0), QString());
        QCOMPARE(g.TextMatrix(2, 1), QString());
        QCOMPARE(g.Fondo(2, 0), g.palette().color(QPalette::Base));
        QCOMPARE(g.ColWidth(1), 900);
    }

    void desplazamiento() {
        FlexGrid g;
        g.Cols(2);
        g.Rows(200);
        g.resize(200, 150);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QSignalSpy scroll(&g, &FlexGrid::Scroll);
        // Moving the current cell from code does not scroll.
        g.Row(150);
        // Row 150 is far outside a window 150 pixels high, so a grid that followed its current
        // cell would have scrolled here.
        QCOMPARE(scroll.count(), 0);
        g.TopRow(100);
        QVERIFY(scroll.count() >= 1);
        QCOMPARE(g.TopRow(), 100);
        // With its first column hidden the grid scrolls all the same.
        g.ColWidth(0, 0);
        g.TopRow(1);
        // Row 1 is the first row below the header, so this is the top of the scroll range.
        QCOMPARE(g.TopRow(), 1);
        g.TopRow(60);
        QCOMPARE(g.TopRow(), 60);
    }

    // A number never shows cut: where it does not fit its cell, the column widens, in or out
    // of view and whatever set the width; other texts keep the width they were given.
    void numerosCompletos_data() {
        // The last column, entero, tells whether the text must end up whole. Only numbers must:
        // plain words and a date with slashes are left cut.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("fila");
        QTest::addColumn<bool>("negrita");
        QTest::addColumn<bool>("entero");
        QTest::newRow("energía de cuatro cifras") << "1234,000" << 1 << false << true;
        QTest::newRow("agrupado") << "1.234.567,5" << 1 << false << true;
        QTest::newRow("negativo") << "-12345" << 1 << false << true;
        // Row 90 is out of view when written, so widening cannot depend on the row being painted
        // first.
        QTest::newRow("fuera de la vista") << "98765432" << 90 << false << true;
        // Bold digits are usually wider, so a column fitted to the plain text has to be fitted
        // again after the font changes.
        QTest::newRow("en negrita después") << "1234,000" << 1 << true << true;
        QTest::newRow("texto") << "Ácidos grasos monoinsaturados" << 1 << false << false;
        QTest::newRow("fecha") << "15/03/2024" << 1 << false << false;
    }
    void numerosCompletos() {
        QFETCH(QString, texto);
        QFETCH(int, fila);
        QFETCH(bool, negrita);
        QFETCH(bool, entero);
        FlexGrid g;
        g.Cols(3);
        g.Rows(100);
        g.resize(300, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // 300 units are 20 pixels, narrower than any text of the cases.
        g.ColWidth(2, 300);
        g.TextMatrix(fila, 2, texto);
        if (negrita) {
            g.Row(fila);
            g.Col(2);
            g.CellFontBold(true);
        }
        // A width set afterwards, narrower than the number, does not cut it either once the
        // row is in view.
        g.ColWidth(2, 300);
        g.TopRow(fila);
        // The widening after a width set by hand may wait for events, so they run before the
        // column is measured.
        QCoreApplication::processEvents();
        QFont fuente = g.font();
        fuente.setBold(negrita);
        // The room for text is the column less a margin at each side and one pixel for the grid
        // line. With a style metric of 2 the margin is 3, and a 60 pixel column leaves 60 - 6 - 1
        // = 53.
        const int margen = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
        const int libre = g.columnWidth(2) - 2 * margen - 1;
        // The comparison works both ways: numbers must fit, and the other texts must not, which
        // shows that nothing widened the column for them.
        QCOMPARE(QFontMetrics(fuente).horizontalAdvance(texto) <= libre, entero);
        if (!entero) QCOMPARE(g.ColWidth(2), 300);
    }

    // A number told to fit without laying it out does fit, whatever its characters, font
    // and column; a text that is no number never needs the column wider.
    void cotaDeNumeros_data() {
        QTest::addColumn<int>("puntos");
        QTest::addColumn<bool>("negrita");
        QTest::newRow("8 puntos") << 8 << false;
        QTest::newRow("8 puntos, negrita") << 8 << true;
        QTest::newRow("14 puntos") << 14 << false;
    }
    void cotaDeNumeros() {
        QFETCH(int, puntos);
        QFETCH(bool, negrita);
        FlexGrid g;
        QFont fuente = g.font();
        fuente.setPointSize(puntos);
        fuente.setBold(negrita);
        g.setFont(fuente);
        const QStringList numeros{"0",         "1",    "11111",   "88888888", "-1.234,5", "+0,25",
                                  "1.111.111", " 42 ", "4444,44", "9",        "10",       "777"};
        const int margenes = ModZelt::MargenesCelda(&g);
        // Tries widths from 4 to 118 pixels in steps of 3, so each number passes from not fitting
        // to fitting somewhere near its real width.
        for (int ancho = 4; ancho <= 120; ancho += 3) {
            g.setColumnWidth(1, ancho);
            for (const QString& n : numeros) {
                const bool cabe = QFontMetrics(fuente).horizontalAdvance(n) + margenes <= ancho;
                // PodriaNoCaber may answer true for a number that does fit, which only costs an
                // exact measurement. Answering false for one that does not fit would leave it cut,
                // so only that answer is checked.
                if (!ModZelt::PodriaNoCaber(&g, 1, n, fuente)) QVERIFY2(cabe, qPrintable(n));
            }
            QVERIFY(!ModZelt::PodriaNoCaber(&g, 1, QStringLiteral("Leche 1000"), fuente));
            // A tab is outside what can be judged without laying the text out, so the answer is
            // true at each width, even the widest.
            QVERIFY(ModZelt::PodriaNoCaber(&g, 1, QStringLiteral("\t1"), fuente));
        }
    }

    // The width a number needs is the width it is laid out with, whatever the font, one set
    // after another on the same grid, and in cells of another font; a text that is no
    // number the same.
    void anchoDeNumeros_data() {
        QTest::addColumn<int>("puntos");
        QTest::addColumn<bool>("negrita");
        QTest::addColumn<qreal>("espaciado");
        QTest::addColumn<QString>("familia");
        QTest::newRow("8 puntos") << 8 << false << 0.0 << QString();
        QTest::newRow("14 puntos, negrita") << 14 << true << 0.0 << QString();
        QTest::newRow("espaciado") << 10 << false << 1.5 << QString();
        QTest::newRow("serif") << 11 << false << 0.0 << "DejaVu Serif";
    }
    void anchoDeNumeros() {
        QFETCH(int, puntos);
        QFETCH(bool, negrita);
        QFETCH(qreal, espaciado);
        QFETCH(QString, familia);
        FlexGrid g;
        g.Cols(3);
        g.Rows(3);
        const QStringList textos{"0",    "11",      "1234,000",  "1.234.567,5", "-12345",     "+0,25",
                                 " 42 ", "4444,44", "90.817,36", "7 1",         "15/03/2024", "Pan 100"};
        const int margenes = ModZelt::MargenesCelda(&g);
        // Compares the grid's measure of each text with Qt's own layout in the same font, plus the
        // cell margins. It runs for the default font first and then for the case's, on one grid,
        // so a width remembered from the earlier font would show as a difference.
        const auto compara = [&](const QFont& fuente) {
            g.setFont(fuente);
            for (const QString& t : textos)
                QCOMPARE(ModZelt::AnchoTextoGrilla(&g, t),
                         QFontMetrics(fuente).horizontalAdvance(t) + margenes);
        };
        compara(g.font());
        QFont fuente = g.font();
        fuente.setPointSize(puntos);
        fuente.setBold(negrita);
        // A spacing of 0 and an empty family mean that the case leaves that property as it is.
        if (espaciado != 0) fuente.setLetterSpacing(QFont::AbsoluteSpacing, espaciado);
        if (!familia.isEmpty()) fuente.setFamily(familia);
        compara(fuente);
        // A cell of its own font widens its column to that font's width.
        g.setFont(QFont());
        g.setColumnWidth(1, 10);
        g.TextMatrix(1, 1, QStringLiteral("98765,43"));
        g.Row(1);
        g.Col(1);
        g.CellFontBold(true);
        QFont negra = g.font();
        negra.setBold(true);
        // match looks down column 1 for the text and returns a list; value(0) gives an invalid
        // index if nothing was found, which the next check catches.
        const QModelIndex celda =
            g.model()->match(g.model()->index(0, 1), Qt::DisplayRole, QStringLiteral("98765,43")).value(0);
        QVERIFY(celda.isValid());
        ModZelt::EnsanchaParaNumero(&g, celda);
        // The width must come from the cell's bold font and not from the grid's plain one.
        QCOMPARE(g.columnWidth(1),
                 QFontMetrics(negra).horizontalAdvance(QStringLiteral("98765,43")) + margenes);
    }

    // Rows filled at once hold what cell-by-cell filling leaves: texts, backgrounds, flags
    // of fixed cells, alignments, columns widened for numbers, earlier texts replaced.
    void llenaFilas_data() {
        QTest::addColumn<int>("fijas");
        QTest::addColumn<bool>("previas");
        QTest::newRow("sin fijas") << 0 << false;
        QTest::newRow("una fija, sobre textos previos") << 1 << true;
    }
    void llenaFilas() {
        QFETCH(int, fijas);
        QFETCH(bool, previas);
        // Column 0 is empty, column 1 holds numbers and column 2 holds words. In rows 2 to 20 the
        // twelve-digit number falls on rows 7 and 14, and it is what forces column 1 to widen.
        auto texto = [](int f, int c) {
            if (c == 0) return QString();
            if (c == 1) return f % 7 == 0 ? QStringLiteral("123456789012") : QString::number(f);
            return QStringLiteral("Alimento %1").arg(f);
        };
        auto fondo = [](int f) { return f % 2 ? QColor(Qt::white) : QColor(228, 228, 231); };
        FlexGrid uno, otro;
        for (FlexGrid* g : {&uno, &otro}) {
            g->Cols(3);
            g->Rows(30);
            g->FixedCols(fijas);
            g->ColAlignment(1, Qt::AlignCenter);
            g->ColWidth(1, 300);
            // Column 0 gets earlier texts in rows 1 to 29. The fill must empty them in rows 2 to
            // 20 and leave those outside that range alone.
            if (previas)
                for (int f = 1; f < 30; ++f)
                    g->TextMatrix(f, 0, QStringLiteral("antes"));
        }
        for (int f = 2; f <= 20; ++f)
            for (int c = 0; c < 3; ++c) {
                // An empty text is written only where there may be an earlier one to replace.
                if (!texto(f, c).isEmpty() || previas) uno.TextMatrix(f, c, texto(f, c));
                uno.EstableceFondo(f, c, fondo(f));
            }
        // Both ends are included, matching the loop above that fills the other grid cell by cell.
        otro.LlenaFilas(2, 20, texto, fondo);
        for (int f = 0; f < 30; ++f)
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(otro.TextMatrix(f, c), uno.TextMatrix(f, c));
                QCOMPARE(otro.Fondo(f, c), uno.Fondo(f, c));
                // CellAlignment reads the current cell, so both grids must be moved to the cell
                // before comparing.
                otro.Row(f);
                otro.Col(c);
                uno.Row(f);
                uno.Col(c);
                QCOMPARE(otro.CellAlignment(), uno.CellAlignment());
                // Row 0 lives in the header and has no table item, and a cell never written may
                // have none either, so flags are compared only where the first grid has an item.
                if (f > 0 && uno.item(f - 1, c)) {
                    QVERIFY(otro.item(f - 1, c));
                    QCOMPARE(otro.item(f - 1, c)->flags(), uno.item(f - 1, c)->flags());
                }
            }
        QCOMPARE(otro.ColWidth(1), uno.ColWidth(1));
        QVERIFY(otro.ColWidth(1) > 300); // the long code widened it
        // Row 0 is fixed and row 30 is one past the last, so neither range is accepted.
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, otro.LlenaFilas(0, 3, texto, fondo));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, otro.LlenaFilas(25, 30, texto, fondo));
    }

    // A hidden column stays hidden whatever it holds.
    void numeroEnColumnaOculta() {
        FlexGrid g;
        g.Cols(3);
        // Width 0 hides the column. Widening it for the number would bring it back into view, so
        // it must remain hidden after events have run too.
        g.ColWidth(0, 0);
        g.TextMatrix(1, 0, QStringLiteral("123456789"));
        QCoreApplication::processEvents();
        QVERIFY(g.isColumnHidden(0));
        QCOMPARE(g.ColWidth(0), 0);
    }

    // A column narrower than a text widens to show it whole; a wider or hidden one stays.
    void anchoMinimoColumna_data() {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<bool>("oculta");
        QTest::addColumn<bool>("ensancha");
        QTest::newRow("angosta") << 20 << false << true;
        QTest::newRow("ancha") << 300 << false << false;
        QTest::newRow("oculta") << 20 << true << false;
    }
    void anchoMinimoColumna() {
        QFETCH(int, ancho);
        QFETCH(bool, oculta);
        QFETCH(bool, ensancha);
        // A plain QTableWidget, to show that the helper does not need a FlexGrid. Rows here are
        // model rows and widths are pixels.
        QTableWidget g(2, 2);
        const QString dia = QStringLiteral("28/12/2031");
        g.setItem(1, 1, new QTableWidgetItem(dia));
        g.setColumnWidth(1, ancho);
        g.setColumnHidden(1, oculta);
        ModZelt::AnchoMinimoColumna(&g, 1, dia);
        QCOMPARE(g.isColumnHidden(1), oculta);
        if (oculta) return;
        const int necesario = ModZelt::AnchoTextoCelda(&g, g.model()->index(1, 1));
        // The width measured from the text alone and the width measured from the cell must agree,
        // as this item has no font of its own.
        QCOMPARE(ModZelt::AnchoTextoGrilla(&g, dia), necesario);
        QCOMPARE(g.columnWidth(1), ensancha ? necesario : ancho);
    }
};

// QTEST_MAIN supplies main() with a QApplication, which widgets require. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFlexGrid)
#include "tst_flexgrid.moc"
