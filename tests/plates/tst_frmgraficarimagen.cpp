// The pie-diagram designer: the slice grid from the catalogue, the percentage editor and
// the running total, the drawing from the grid, and the saved bitmap file.
#include "plates/dibujotorta.h"
#include "plates/frmgraficarimagen.h"
#include "plates/pantallas.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"
#include "tests/plates/platos_prueba.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/platform/programa.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtMath>
#include <QtTest>

using namespace AbmPrueba;
using namespace PlatosPrueba;
using namespace ModZelt;

namespace {

// The shipped slices' colours, by row.
const QColor kColores[] = {QColor(67, 160, 71), QColor(230, 145, 56), QColor(66, 133, 244),
                           QColor(211, 47, 47), QColor(253, 216, 53), QColor(142, 68, 173)};

// A path only: the folder itself may be missing, as in sinCarpetaImagenes. It is worked out again
// at each call from CarpetaPrograma.
QString Imagenes() {
    return QDir(CarpetaPrograma()).filePath(QStringLiteral("Imagenes"));
}

// Hidden files are listed so that a leftover written beside the real one breaks a comparison.
// Subfolders are left out, so Imagenes does not show in the program folder's list, and a missing
// folder gives an empty list.
QStringList Archivos(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A point of the top face at 'parte' of the radius along the angle (turns from 3 o'clock).
QPoint EnCara(double vueltas, double parte = 0.6) {
    // The centre lies at r + 5 = 129.5 on both axes, and the vertical radius is 0.8 of the
    // horizontal one.
    const double r = 124.5, a = vueltas * 2 * M_PI;
    // The sine is subtracted because y grows downwards, so a quarter turn points up: EnCara(0.25)
    // gives x = 129 and y = floor(129.5 - 0.6 * 0.8 * 124.5) = 69.
    return QPoint(qFloor(r + 5 + parte * r * std::cos(a)), qFloor(r + 5 - parte * 0.8 * r * std::sin(a)));
}

} // namespace

// Drives the designer as a user would, through its named child widgets. init gives each case fresh
// data and an empty pictures folder; a case that needs other slices changes nPlatoComponentes
// before it calls Abre, then fills the grid, presses buttons and compares the pictures, the
// messages and the files on disk.
class TstFrmGraficarImagen : public QObject, public Escenario<frmGraficarImagen> {
    Q_OBJECT

    FlexGrid* Grilla() { return f->findChild<FlexGrid*>(QStringLiteral("FlexCom")); }
    // A single box serves all the percentage cells: it is laid over the cell being edited and
    // hidden otherwise, so its visibility tells whether an editor is open.
    QLineEdit* Txt() { return f->findChild<QLineEdit*>(QStringLiteral("txt")); }
    QLineEdit* Total() { return f->findChild<QLineEdit*>(QStringLiteral("txtTotal")); }
    QLineEdit* Nombre() { return f->findChild<QLineEdit*>(QStringLiteral("txtNombre")); }
    void Pulsa(const char* b) { Prueba::Pulsa(f, QString::fromLatin1(b)); }
    // Needed before clicks whose effect depends on keyboard focus, which a widget gets only in the
    // active window. A failed QVERIFY returns from this helper alone, so the calling case still
    // goes on.
    void Activa() {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    // 'fila' counts the header as row 0 while the model starts at the first slice, hence the minus
    // one: ClicCelda(6, 2) clicks model row 5. The rectangle is in the viewport's coordinates, so
    // the click goes to the viewport and not to the grid.
    void ClicCelda(int fila, int columna) {
        const QRect r = Grilla()->visualRect(Grilla()->model()->index(fila - 1, columna));
        QTest::mouseClick(Grilla()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The header is skipped, so position i of the list is grid row i + 1: Columna(1).at(1) is the
    // description in row 2.
    QStringList Columna(int columna) {
        QStringList r;
        for (int fila = 1; fila < Grilla()->Rows(); ++fila)
            r << Grilla()->TextMatrix(fila, columna);
        return r;
    }
    // Writes the cells directly, without the percentage editor and its key checks. A list shorter
    // than the grid leaves the remaining rows as they were: {"30", "70"} touches rows 1 and 2
    // only.
    void Porcentajes(const QStringList& valores) {
        for (int i = 0; i < valores.size(); ++i)
            Grilla()->TextMatrix(i + 1, 2, valores[i]);
    }
    QColor ColorTotal() { return Total()->palette().color(QPalette::Text); }
    // What the label really shows, as opposed to the image the form keeps. Image equality also
    // compares the pixel format, so the picture is brought to RGB32 before any comparison.
    QImage Mostrada(const char* caja) {
        return f->findChild<QLabel*>(QString::fromLatin1(caja))
            ->pixmap()
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    // Runs before every case and every data row. The locale fixes the decimal comma that the
    // expected texts carry, such as "25,5", and clearing the flags keeps a right set by
    // nuevoComponente out of the cases after it.
    void init() {
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        PreparaCaso();
        Permisos::LimpiaFlags();
        // Emptied and created again, because the saving cases compare the folder's whole listing
        // and not just the file they expect.
        QDir(Imagenes()).removeRecursively();
        QVERIFY(QDir(CarpetaPrograma()).mkpath(QStringLiteral("Imagenes")));
    }
    void cleanup() {
        // The catalogue that nuevoComponente opens is a window apart from the designer, so it has
        // to be closed by name; when it was never opened the lookup gives null and nothing is
        // done.
        for (const char* n : {"frmPlatosComponentes"})
            if (QWidget* w = Ventanas::Busca(QString::fromLatin1(n))) w->close();
        CierraCaso();
    }

    void carga() {
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Diseñar una nueva imagen."));
        QCOMPARE(f->size(), QSize(Px(10545), Px(6150)));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblCodigo"))->text(),
                 QStringLiteral("Nombre de la Imagen"));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
                 QStringLiteral("Porcentaje total de alimentos: "));
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("XpBs1"))->toolTip(),
                 QStringLiteral("Nuevo componente para platos"));
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("cmdGraficar"))->toolTip(),
                 QStringLiteral("Graficar ..."));
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("cmdGuardar"))->text(),
                 QStringLiteral("&Guardar"));
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("cmdSalir"))->text(), QStringLiteral("&Salir"));
        QCOMPARE(Nombre()->text(), QString());
        QCOMPARE(Total()->text(), QStringLiteral("0"));
        QCOMPARE(ColorTotal(), QColor(0, 0, 0));
        QVERIFY(!Txt()->isVisible());
        // One row per slice, by order, under the header; the hidden columns carry the key
        // and the colour number.
        FlexGrid* g = Grilla();
        // The header and the six shipped slices.
        QCOMPARE(g->Rows(), 7);
        const QStringList cabecera{"Id", "Descripción", "%", "Color", "IdPlatoIngesta", "IdIngesta", "Color"};
        for (int c = 0; c < 7; ++c)
            QCOMPARE(g->TextMatrix(0, c), cabecera[c]);
        QCOMPARE(Columna(0), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(Columna(1).at(1), QStringLiteral("Legumbres, cereales, papa, pan y pastas"));
        QCOMPARE(Columna(2), QStringList(6, QStringLiteral("0")));
        // The visible colour column carries no text: the colour is the cell's background, checked
        // below, and its number is kept in hidden column 6.
        QCOMPARE(Columna(3), QStringList(6, QString()));
        QCOMPARE(Columna(4), QStringList(6, QStringLiteral("0")));
        // The number holds red in its lowest byte, then green, then blue: 211 + 47 * 256 + 47 *
        // 65536 = 3092435, the colour of kColores[3].
        QCOMPARE(Columna(6).at(3), QStringLiteral("3092435"));
        // Width 0 hides a column from view only; its text can still be read through TextMatrix, as
        // the lines above do.
        for (int c : {0, 4, 5, 6})
            QCOMPARE(g->ColWidth(c), 0);
        QCOMPARE(g->ColWidth(2), 600);
        QCOMPARE(g->ColAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(g->ColAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        for (int fila = 1; fila <= 6; ++fila) {
            QCOMPARE(g->RowHeight(fila), 255);
            QCOMPARE(g->Fondo(fila, 3), kColores[fila - 1]);
            // The stripes: odd rows the window colour, even rows &HE7E4E4.
            QCOMPARE(g->Fondo(fila, 1), fila % 2 ? ColorFondoVentana() : QColor(228, 228, 231));
        }
        // Both drawings white, the legend in front of the pie area's right margin.
        QImage blanca(313, 289, QImage::Format_RGB32);
        blanca.fill(Qt::white);
        QCOMPARE(f->Imagen(), blanca);
        // The legend has the height of the pie's area but is 89 pixels wide. The copy keeps the
        // RGB32 format that the comparison needs.
        QCOMPARE(f->ImagenLeyenda(), blanca.copy(0, 0, 89, 289));
        QCOMPARE(Mostrada("Picture1"), f->Imagen());
        // Both corners are taken to the form's coordinates so that they can be compared whatever
        // their parents are. Starting at x = 264, the legend covers the last 49 columns of the
        // 313-pixel area and runs 40 pixels past it.
        auto* leyenda = f->findChild<QLabel*>(QStringLiteral("picLabel"));
        QCOMPARE(leyenda->mapTo(f, QPoint(0, 0)),
                 f->findChild<QWidget*>(QStringLiteral("Picture1"))->mapTo(f, QPoint(264, 0)));
    }

    void disposicion() {
        Abre();
        // Positions are measured once the window is on screen, when its layout has been applied.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        for (QWidget* marco : {static_cast<QWidget*>(f), f->findChild<QWidget*>(QStringLiteral("Frame1")),
                               f->findChild<QWidget*>(QStringLiteral("PanelBotones"))}) {
            // An empty text means that no fault was found. Each frame is checked by itself, and
            // the message carries its object name to tell which one failed.
            const QString falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(marco->objectName() + QStringLiteral(": ") + falla));
        }
        // Every shipped name shows whole in its column.
        FlexGrid* g = Grilla();
        // Six pixels more than the text's own advance are required, so a name that only just
        // touches the column's edges fails too.
        for (const QString& d : Columna(1))
            QVERIFY2(g->fontMetrics().horizontalAdvance(d) + 6 <= g->columnWidth(1), qPrintable(d));
    }

    // Every row of the table by its order, row 0 and an unnamed one included; the whole
    // order puts 2 before 10.
    void todasLasFilas() {
        // The key comes first and the order last. These rows are added before Abre so that the
        // grid loads them together with the shipped ones.
        Componente(0, QString(), QStringLiteral("0"), 0);
        Componente(7, QStringLiteral("Agua"), QStringLiteral("16711680"), 10);
        Componente(8, QStringLiteral("Sal"), QStringLiteral("8421504"), 2);
        Abre();
        Activa();
        // Sal, with order 2, comes after slice 2 and before slice 3; Agua, with order 10, comes
        // last. Compared as text, 10 would go ahead of 2.
        QCOMPARE(Columna(0), (QStringList{"0", "1", "2", "8", "3", "4", "5", "6", "7"}));
        // The unnamed row takes no editor.
        ClicCelda(1, 2);
        QVERIFY(!Txt()->isVisible());
        // Grid row 4 is Sal (keys 0, 1, 2, 8): a named row in the same column does open the
        // editor, so the refusal above is due to the missing name and not to the click.
        ClicCelda(4, 2);
        QVERIFY(Txt()->isVisible());
    }

    // With no slice the grid keeps one empty row out of sight, which no editor opens on,
    // and drawing leaves both areas white.
    void sinComponentes() {
        Ejecuta(QStringLiteral("DELETE FROM nPlatoComponentes"));
        Abre();
        Activa();
        // The header and the one empty row, which is hidden by its height of 0.
        QCOMPARE(Grilla()->Rows(), 2);
        QCOMPARE(Grilla()->RowHeight(1), 0);
        // A row without height offers nothing to click, so the current cell is moved there from
        // code.
        Grilla()->Row(1);
        Grilla()->Col(2);
        QVERIFY(!Txt()->isVisible());
        Pulsa("cmdGraficar");
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->Imagen().pixel(EnCara(0.25)), qRgb(255, 255, 255));
        // A point inside the square of the legend's first entry, which would be coloured if any
        // slice had been drawn.
        QCOMPARE(f->ImagenLeyenda().pixel(10, 30), qRgb(255, 255, 255));
    }

    // The percentage editor: its keys, its commits and the running total. Steps: "=x"
    // empties the box and types x; "U", "D", "E" Up, Down, Enter; "otra" moves the focus
    // to the name box.
    void editor_data() {
        QTest::addColumn<int>("filas"); // slices kept of the shipped six
        // 'desde' is the grid row clicked first and 'fila' the one the grid must end on, both
        // counted from 1; 'abierto' tells whether the box is still showing at the end.
        QTest::addColumn<int>("desde");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<int>("fila");
        QTest::addColumn<bool>("abierto");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("mensajes");
        const QStringList ceros(6, QStringLiteral("0"));
        // The expected percentage column: six zeros with the given places changed. Places count
        // from 0, unlike 'desde' and 'fila', so {0, "50"} is grid row 1.
        auto con = [&](QList<std::pair<int, const char*>> cambios) {
            QStringList v = ceros;
            for (const auto& [i, t] : cambios)
                v[i] = QString::fromUtf8(t);
            return v;
        };
        QTest::newRow("Enter confirma y baja")
            << 6 << 1 << QStringList{"=50", "E"} << 2 << true << con({{0, "50"}}) << "50" << QStringList{};
        // From row 2: 25 and Down go to row 3, 25,5 and Up return to row 2, and a second Up
        // reaches row 1. Both values stay committed and add up to 50,5.
        QTest::newRow("Abajo y Arriba") << 6 << 2 << QStringList{"=25", "D", "=25,5", "U", "U"} << 1 << true
                                        << con({{1, "25"}, {2, "25,5"}}) << "50,5" << QStringList{};
        QTest::newRow("Arriba en la primera se queda")
            << 6 << 1 << QStringList{"=10", "U"} << 1 << true << con({{0, "10"}}) << "10" << QStringList{};
        QTest::newRow("Abajo en la última se queda")
            << 6 << 6 << QStringList{"=5", "D"} << 6 << true << con({{5, "5"}}) << "5" << QStringList{};
        // Enter differs from Down here: on row 6 it steps back to row 5, while Down stays.
        QTest::newRow("Enter en la última de varias sube")
            << 6 << 6 << QStringList{"=5", "E"} << 5 << true << con({{5, "5"}}) << "5" << QStringList{};
        // With one slice there is no row above to step back to, so Enter stays on row 1 with the
        // box open.
        QTest::newRow("Enter con una sola fila se queda") << 1 << 1 << QStringList{"=100", "E"} << 1 << true
                                                          << QStringList{"100"} << "100" << QStringList{};
        // Up on row 1 commits the 30 and stays; the emptied box then commits 0 with Enter, moving
        // to row 2, and again with Down, moving to row 3. The first 0 replaces the 30, so the
        // total returns to 0.
        QTest::newRow("vacío con Enter o flecha deja 0")
            << 6 << 1 << QStringList{"=30", "U", "=", "E", "=", "D"} << 3 << true << ceros << "0"
            << QStringList{};
        // Losing the focus commits as Enter does, but closes the box and leaves the grid on its
        // row.
        QTest::newRow("vacío y el foco a otra caja deja 0")
            << 6 << 2 << QStringList{"=", "otra"} << 2 << false << ceros << "0" << QStringList{};
        QTest::newRow("escrito y el foco a otra caja") << 6 << 2 << QStringList{"=40", "otra"} << 2 << false
                                                       << con({{1, "40"}}) << "40" << QStringList{};
        // A typed point is stored as the locale's comma, and 12,5 + 0,5 shows as 13, without
        // trailing decimals.
        QTest::newRow("punto y coma son el separador")
            << 6 << 1 << QStringList{"=12.5", "E", "=0,5", "E"} << 3 << true << con({{0, "12,5"}, {1, "0,5"}})
            << "13" << QStringList{};
        // The message comes when the x is typed; the 3 already in the box survives, and Enter
        // commits it without a second message.
        QTest::newRow("letra rechazada") << 6 << 1 << QStringList{"=3x", "E"} << 2 << true << con({{0, "3"}})
                                         << "3" << QStringList{QStringLiteral("El valor debe ser un número")};
        // 33,3333 + 33,3333 + 33,3334 is exactly 100, which the editor case expects in green. An
        // error in the last decimal would change both the text and the colour.
        QTest::newRow("tercios suman 100")
            << 6 << 1 << QStringList{"=33,3333", "E", "=33,3333", "E", "=33,3334", "E"} << 4 << true
            << con({{0, "33,3333"}, {1, "33,3333"}, {2, "33,3334"}}) << "100" << QStringList{};
    }
    void editor() {
        QFETCH(int, filas);
        QFETCH(int, desde);
        QFETCH(QStringList, pasos);
        QFETCH(int, fila);
        QFETCH(bool, abierto);
        QFETCH(QStringList, valores);
        QFETCH(QString, total);
        QFETCH(QStringList, mensajes);
        // The shipped keys run from 1 to 6, so the number of slices to keep is also the highest
        // key kept: 1 leaves a single row and 6 deletes nothing.
        Ejecuta(QStringLiteral("DELETE FROM nPlatoComponentes WHERE Id > ?"), {filas});
        Abre();
        Activa();
        ClicCelda(desde, 2);
        QVERIFY(Txt()->isVisible());
        QVERIFY(Txt()->hasFocus());
        // The cell's value comes up selected, so that typing replaces it.
        QCOMPARE(Txt()->selectedText(), QStringLiteral("0"));
        // The cell's rectangle is relative to the viewport; adding the viewport's position takes
        // it to the grid's coordinates, where the box must cover the cell exactly.
        QCOMPARE(Txt()->geometry(), Grilla()
                                        ->visualRect(Grilla()->model()->index(desde - 1, 2))
                                        .translated(Grilla()->viewport()->pos()));
        // The function given here carries out the step "otra"; it ignores the step's text and
        // clicks the name box, which takes the focus away from the editor.
        Prueba::PasosEditor(Txt(), pasos,
                            [this](const QString&) { QTest::mouseClick(Nombre(), Qt::LeftButton); });
        QCOMPARE(Grilla()->Row(), fila);
        QCOMPARE(Txt()->isVisible(), abierto);
        // After a move the open box must show the value of the row it moved to, not what was typed
        // in the row before.
        if (abierto) QCOMPARE(Txt()->text(), Grilla()->TextMatrix(fila, 2));
        QCOMPARE(Columna(2), valores);
        QCOMPARE(Total()->text(), total);
        // Black for nothing assigned, green for exactly 100 and red for the rest, such as 50,5.
        const QColor color = total == QLatin1String("0")     ? QColor(0, 0, 0)
                             : total == QLatin1String("100") ? QColor(0, 0x80, 0)
                                                             : QColor(0xFF, 0, 0);
        QCOMPARE(ColorTotal(), color);
        QCOMPARE(msg->Textos(), mensajes);
    }

    // Drawing from the grid: the rows that take part, in grid order, in the legend and the
    // pie; a row of 0,5 or less counts in the total only.
    void graficar() {
        Abre();
        // Rows 3 and 6, with 0,5 and 0,4, fall out of the drawing, while 0,6 is just enough to
        // take part.
        Porcentajes({"50", "25", "0,5", "25", "0,6", "0,4"});
        Pulsa("cmdGraficar");
        QVERIFY(msg->vistos.isEmpty());
        const QImage& leyenda = f->ImagenLeyenda();
        // Positions from 0 of the rows that take part, so each one is grid row i + 1 and also
        // indexes kColores.
        const int enLeyenda[] = {0, 1, 3, 4};
        auto* g = f->findChild<FlexGrid*>(QStringLiteral("FlexCom"));
        QStringList nombres;
        for (int i : enLeyenda)
            nombres << g->TextMatrix(i + 1, 1);
        // The expected places are worked out with the label's own font and the legend's width,
        // since a name that wraps pushes down the entries below it.
        const QVector<Torta::EntradaLeyenda> e = Torta::DisposicionLeyenda(
            nombres, f->findChild<QLabel*>(QStringLiteral("picLabel"))->font(), leyenda.width());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QColor(leyenda.pixel(e[i].caja.center())), kColores[enLeyenda[i]]);
        // Below the fourth entry the legend is still white: the rows left out add no square of
        // their own.
        QCOMPARE(leyenda.pixel(10, e[3].caja.bottom() + 24), qRgb(255, 255, 255));
        const QImage& img = f->Imagen();
        // The first three slices end near 0.50, 0.75 and 0.99 of a turn, so these points fall well
        // inside them; the 0,6 slice is too thin to probe and is checked in the legend only.
        QCOMPARE(QColor(img.pixel(EnCara(0.25))), kColores[0]);
        QCOMPARE(QColor(img.pixel(EnCara(0.62))), kColores[1]);
        QCOMPARE(QColor(img.pixel(EnCara(0.87))), kColores[3]);
        // The boxes show the drawings kept in memory.
        QCOMPARE(Mostrada("Picture1"), img);
        QCOMPARE(Mostrada("picLabel"), leyenda);
        // A total of 40 still draws a whole pie: two halves.
        Porcentajes({"20", "0", "20", "0", "0", "0"});
        Pulsa("cmdGraficar");
        QCOMPARE(QColor(f->Imagen().pixel(EnCara(0.25))), kColores[0]);
        QCOMPARE(QColor(f->Imagen().pixel(EnCara(0.75))), kColores[2]);
    }

    // Nothing taking part: the legend is cleared, the pie stays as it was.
    void nadaQueDibujar() {
        Abre();
        Porcentajes({"30", "70"});
        Pulsa("cmdGraficar");
        // Kept by value, so a later drawing in the form cannot change it.
        const QImage antes = f->Imagen();
        // All six rows are written, so nothing remains of the 30 and 70. An empty cell is among
        // them and must count as no percentage, without an error.
        Porcentajes({"0,5", "0", "0,4", "", "0", "0"});
        Pulsa("cmdGraficar");
        QCOMPARE(f->Imagen(), antes);
        QCOMPARE(f->ImagenLeyenda().pixel(10, 32), qRgb(255, 255, 255));
    }

    // A slice whose stored colour is no number stops the drawing with the error.
    void colorIlegible() {
        Ejecuta(QStringLiteral("UPDATE nPlatoComponentes SET Color = 'verde' WHERE Id = 2"));
        Abre();
        // Row 2 is the slice with the unreadable colour, and it needs a percentage to take part in
        // the drawing.
        Porcentajes({"50", "50"});
        Pulsa("cmdGraficar");
        // One message in all, the opening of the form included.
        QCOMPARE(msg->Textos().size(), 1);
        QVERIFY(msg->Ultimo().texto.contains(QStringLiteral("verde")));
        QCOMPARE(msg->Ultimo().estilo, 16);
        // Not even the first slice is painted, although its own colour is readable: the error
        // leaves the pie's area untouched.
        QCOMPARE(f->Imagen().pixel(EnCara(0.25)), qRgb(255, 255, 255));
    }

    // "&Guardar": a blank name is refused, blanks around it are trimmed, and a name that is
    // no plain file name fails as a failed write, writing nothing anywhere.
    void guardar_data() {
        QTest::addColumn<QString>("nombre");
        // Empty when the save must leave no file behind.
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("estilo");
        QTest::addColumn<QString>("titulo");
        const QString titulo = QStringLiteral("<TituloMensajes>");
        QTest::newRow("vacío") << ""
                               << ""
                               << "Ingrese nombre de la imagen" << 16 << titulo;
        QTest::newRow("en blanco") << "   "
                                   << ""
                                   << "Ingrese nombre de la imagen" << 16 << titulo;
        QTest::newRow("simple") << "plato"
                                << "plato.bmp"
                                << "Imagen guardada" << 64 << titulo;
        QTest::newRow("blancos alrededor") << "  Plato de Ana  "
                                           << "Plato de Ana.bmp"
                                           << "Imagen guardada" << 64 << titulo;
        QTest::newRow("sube de carpeta") << "../fuera"
                                         << ""
                                         << "Nombre de archivo no válido: \"../fuera\"" << 16 << "Error";
        QTest::newRow("barra") << "a/b"
                               << ""
                               << "Nombre de archivo no válido: \"a/b\"" << 16 << "Error";
        QTest::newRow("barra invertida") << "a\\b"
                                         << ""
                                         << "Nombre de archivo no válido: \"a\\b\"" << 16 << "Error";
        QTest::newRow("unidad") << "C:plato"
                                << ""
                                << "Nombre de archivo no válido: \"C:plato\"" << 16 << "Error";
        QTest::newRow("dos puntos") << ".."
                                    << ""
                                    << "Nombre de archivo no válido: \"..\"" << 16 << "Error";
    }
    void guardar() {
        QFETCH(QString, nombre);
        QFETCH(QString, archivo);
        QFETCH(QString, mensaje);
        QFETCH(int, estilo);
        QFETCH(QString, titulo);
        Abre();
        Porcentajes({"50", "50"});
        Pulsa("cmdGraficar");
        // Taken before the save, to prove that the program folder gains no file.
        const QStringList antes = Archivos(CarpetaPrograma());
        Nombre()->setText(nombre);
        Pulsa("cmdGuardar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, estilo);
        // The marker text of guardar_data selects TituloMensajes; any other title is compared as
        // written.
        QCOMPARE(msg->Ultimo().titulo, titulo == QLatin1String("<TituloMensajes>") ? TituloMensajes : titulo);
        // Trimming applies to the file's name only: the box keeps what was typed, blanks included.
        QCOMPARE(Nombre()->text(), nombre);
        QCOMPARE(Archivos(CarpetaPrograma()), antes);
        // "../fuera" would land in the program folder if followed from Imagenes, and in its parent
        // if followed from the program folder, so both places are checked.
        QCOMPARE(Archivos(QDir(CarpetaPrograma()).filePath(QStringLiteral("..")))
                     .contains(QStringLiteral("fuera.bmp")),
                 false);
        // The whole listing is compared, so an extra file fails the case as much as a missing one.
        QCOMPARE(Archivos(Imagenes()), archivo.isEmpty() ? QStringList{} : QStringList{archivo});
        if (archivo.isEmpty()) return;
        // The pie's area alone, read back as a 313 × 289 bitmap.
        QImageReader lector(QDir(Imagenes()).filePath(archivo));
        QCOMPARE(lector.format(), QByteArray("bmp"));
        const QImage leida = lector.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(leida, f->Imagen());
        QCOMPARE(QColor(leida.pixel(EnCara(0.25))), kColores[0]);
        // The first legend square lies over this point on the form. It is white in the file
        // because the legend is not part of the saved picture.
        QCOMPARE(leida.pixel(264 + 10, 24 + 8), qRgb(255, 255, 255));
    }

    // A file of the same name is replaced without a question; a save before any drawing
    // writes the white area.
    void reemplazaSinPreguntar() {
        const QString ruta = QDir(Imagenes()).filePath(QStringLiteral("plato.bmp"));
        {
            // The inner block destroys the QFile, which writes out its content and closes it
            // before the form saves over the same path.
            QFile viejo(ruta);
            QVERIFY(viejo.open(QIODevice::WriteOnly));
            viejo.write("no es una imagen");
        }
        Abre();
        Nombre()->setText(QStringLiteral("plato"));
        Pulsa("cmdGuardar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Imagen guardada")});
        QImage blanca(313, 289, QImage::Format_RGB32);
        blanca.fill(Qt::white);
        // Reading a full white bitmap back proves that the old text was replaced and not merely
        // kept under the same name.
        QCOMPARE(QImage(ruta).convertToFormat(QImage::Format_RGB32), blanca);
        QCOMPARE(Archivos(Imagenes()), QStringList{QStringLiteral("plato.bmp")});
    }

    // Without the pictures folder the save fails under "Error" and creates nothing.
    void sinCarpetaImagenes() {
        // init has just created the folder; if it could not be removed, the case would prove
        // nothing.
        QVERIFY(QDir(Imagenes()).removeRecursively());
        Abre();
        Nombre()->setText(QStringLiteral("plato"));
        Pulsa("cmdGuardar");
        QCOMPARE(msg->Textos().size(), 1);
        QVERIFY2(msg->Ultimo().texto.startsWith(QStringLiteral("No se pudo guardar la imagen")),
                 qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        // The failed save must not create the missing folder either.
        QVERIFY(!QFileInfo::exists(Imagenes()));
    }

    // The button for a new slice opens the catalogue only with the user's right to it.
    void nuevoComponente_data() {
        QTest::addColumn<bool>("derecho");
        QTest::newRow("con derecho") << true;
        QTest::newRow("sin derecho") << false;
    }
    void nuevoComponente() {
        QFETCH(bool, derecho);
        // Set after the clean-up in init and before the form opens, so it holds from the start of
        // the form's life.
        Permisos::EstableceFlagMenu(QStringLiteral("MnuPlatos"), derecho);
        Abre();
        Pulsa("XpBs1");
        QWidget* w = Ventanas::Busca(QStringLiteral("frmPlatosComponentes"));
        QCOMPARE(w != nullptr, derecho);
        QCOMPARE(msg->Textos(), derecho
                                    ? QStringList{}
                                    : QStringList{QStringLiteral("Función deshabilitada para este Usuario")});
        if (!derecho) return;
        QVERIFY(w->isVisible());
        // A second press must find the window already open and not create another.
        Pulsa("XpBs1");
        QCOMPARE(Ventanas::Busca(QStringLiteral("frmPlatosComponentes")), w);
    }

    // The gallery opens it by name, once; "&Salir" unloads it.
    void abrePorNombre() {
        // AbrePantalla finds screens by their registered names, so the registration comes first.
        // This case does not use Abre: the window comes from the same route the gallery takes.
        RegistraPantallasPlatos();
        QWidget* w = Ventanas::AbrePantalla(QStringLiteral("frmGraficarImagen"));
        QVERIFY(w && w->objectName() == QLatin1String("frmGraficarImagen"));
        QCOMPARE(Ventanas::AbrePantalla(QStringLiteral("frmGraficarImagen")), w);
        // QPointer turns null when the widget is destroyed, which tells a window that was really
        // unloaded from one merely hidden. The check is retried because the destruction may wait
        // for the event loop.
        QPointer<QWidget> abierta(w);
        Prueba::Pulsa(w, QStringLiteral("cmdSalir"));
        QTRY_VERIFY(!abierta);
        QVERIFY(!Ventanas::Busca(QStringLiteral("frmGraficarImagen")));
    }

    // As the README shows it, with every text whole: the designer with a drawn plate;
    // when TAVELO_CAPTURAS names a folder, its screenshot and the saved picture.
    void captura() {
        Abre();
        Activa();
        Porcentajes({"40", "25", "10", "10", "5", "10"});
        Nombre()->setText(QStringLiteral("Plato de Ana"));
        // Opens the editor on the last row, so the screenshot shows the percentage box in place.
        ClicCelda(6, 2);
        Pulsa("cmdGraficar");
        QTest::qWait(100);
        CAPTURA_ENTERA(f, QStringLiteral("graficar-imagen"));
        // The legend is a picture the check cannot read: it shows whole, nothing over it,
        // and each slice's name fits it in its lines.
        auto* leyenda = f->findChild<QLabel*>(QStringLiteral("picLabel"));
        // The visible region would be smaller than the label if a sibling covered it or a parent
        // cut it.
        QCOMPARE(leyenda->visibleRegion(), QRegion(leyenda->rect()));
        auto* g = f->findChild<FlexGrid*>(QStringLiteral("FlexCom"));
        QStringList nombres;
        for (int fila = 1; fila < g->Rows(); ++fila)
            nombres << g->TextMatrix(fila, 1);
        QCOMPARE(nombres.size(), 6);
        for (const Torta::EntradaLeyenda& e :
             Torta::DisposicionLeyenda(nombres, leyenda->font(), leyenda->width()))
            QVERIFY(leyenda->rect().contains(e.texto));
        // The checks above run in every session; only the saved picture below depends on the
        // variable.
        const QString carpeta = qEnvironmentVariable("TAVELO_CAPTURAS");
        if (carpeta.isEmpty()) return;
        Pulsa("cmdGuardar");
        // The file written by the form is read back and stored as PNG, so the exported picture
        // also proves that the bitmap can be read.
        QVERIFY(QImage(QDir(Imagenes()).filePath(QStringLiteral("Plato de Ana.bmp")))
                    .save(QDir(carpeta).filePath(QStringLiteral("plato-guardado.png"))));
    }
};

// Supplies the main function that runs the private slots. The moc include after it is needed
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TstFrmGraficarImagen)
#include "tst_frmgraficarimagen.moc"
