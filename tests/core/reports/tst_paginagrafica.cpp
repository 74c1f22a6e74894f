// The chart page: the title's line breaking, and the page itself on a PDF printer, read
// back from the file (words and their boxes, fonts, the rule and the chart's box in a
// picture of the page).
#include "core/base/error.h"
#include "core/reports/paginagrafica.h"
#include "tests/common/pdf_prueba.h"
#include "tests/common/prueba.h"

#include <QDate>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

using Informes::LineasTitulo;
using Informes::PaginaGrafica;
using Orientacion = Informes::PaginaGrafica::Orientacion;

namespace {

// Picks the chart's red out of the page picture. Pure red (255, 0, 0) passes; a half-blended edge
// pixel such as (255, 128, 128) or the black of text (0, 0, 0) does not, so the box found by
// colour stays within full red.
bool Rojo(QColor c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

} // namespace

// Builds pages with Pagina, prints them with Imprime into a temporary folder and compares what is
// read back from the PDF with positions in centimetres. The printer hook is shared by the whole
// program, so cleanup takes it away after each test.
class TstPaginaGrafica : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Number of the last file asked for. It stays raised when printing throws, and that is how
    // sextaLinea and fallaAMitad work out the name of the file that must not exist.
    int n_ = 0;

    // A page printed on a PDF printer with margins of 4 mm all round, as a laser printer's.
    QString Imprime(PaginaGrafica& pagina, Orientacion o) {
        // The counter goes up before the name is made, so the first file is pagina1.pdf and no
        // test reads a page left by an earlier one.
        const QString pdf = dir_.filePath(QStringLiteral("pagina%1.pdf").arg(++n_));
        // The lambda keeps its own copy of the path because the hook outlives this call, until the
        // next Imprime or cleanup. The .pdf ending makes QPrinter write a PDF.
        Informes::EstableceImpresoraPruebas([pdf](QPrinter& p) {
            p.setOutputFileName(pdf);
            p.setPageMargins(QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter);
        });
        // An exception from the page goes straight through to the test, which then gets no path
        // back.
        pagina.ImprimeEnPredeterminada(o);
        return pdf;
    }
    // The chart is replaced by a fill of its whole box in plain red, so the box can be measured in
    // the picture with Rojo.
    static PaginaGrafica Pagina(PaginaGrafica::Opciones opciones, const QString& titulo) {
        PaginaGrafica p(opciones);
        p.encabezado = QStringLiteral("Consultorio Central");
        p.titulo = titulo;
        p.grafico = [](QPainter& pintor, const QRectF& caja) { pintor.fillRect(caja, Qt::red); };
        return p;
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The long date expected in geometria is written with the default locale, so it has to be
        // fixed before a page is printed.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }
    // An empty function removes the hook. sinImpresora depends on it: with the hook still in place
    // it would print to a PDF.
    void cleanup() { Informes::EstableceImpresoraPruebas({}); }

    // Each row gives the line width in characters, the text, the lines expected without the empty
    // ones that fill up to five, and whether a sixth line with text was left over.
    void lineas_data() {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<bool>("sexta");

        // 10 + 9 x 10 = 100 characters, a blank at the end of each ten. The 90th is therefore a
        // blank: at width 90 the cut falls right after it and the last ten characters make the
        // second line.
        const QString cien = QStringLiteral("Paciente: ") + QString(QStringLiteral("ABCDEFGHI ")).repeated(9);
        QTest::newRow("cien caracteres, vertical")
            << 90 << cien << QStringList{cien.left(90), cien.mid(90)} << false;
        QTest::newRow("cien caracteres, horizontal") << 115 << cien << QStringList{cien} << false;
        // 40 + 1 + 49 = 90 characters, a text that just fits and must not be cut at its blank.
        const QString noventa = QString(QLatin1Char('a')).repeated(40) + QLatin1Char(' ') +
                                QString(QLatin1Char('b')).repeated(49);
        QTest::newRow("exactamente el ancho") << 90 << noventa << QStringList{noventa} << false;
        // With 91 characters the cut goes back to the blank at index 40. The first line keeps that
        // blank (41 characters) and the second takes the 49 b and the c.
        QTest::newRow("uno más: al último blanco, que queda")
            << 90 << noventa + QLatin1Char('c')
            << QStringList{noventa.left(41), QString(QLatin1Char('b')).repeated(49) + QLatin1Char('c')}
            << false;
        QTest::newRow("retorno dentro del ancho") << 90 << QStringLiteral("Paciente:\r\nGÓMEZ RAÚL")
                                                  << QStringList{"Paciente:", "GÓMEZ RAÚL"} << false;
        // The four letters and the carriage return fill the width of 5 and the line feed falls
        // outside it. The pair must still count as one break, with no empty line after it.
        QTest::newRow("retorno justo en el ancho")
            << 5 << QStringLiteral("abcd\r\nef") << QStringList{"abcd", "ef"} << false;
        // The first six characters are "abc de", with no break among them, so the line ends at the
        // blank. The break is met on the next line, after "defgh".
        QTest::newRow("retorno más allá del ancho: corta en el blanco")
            << 6 << QStringLiteral("abc defgh\r\nij") << QStringList{"abc ", "defgh", "ij"} << false;
        QTest::newRow("tira sin blancos: se corta en el ancho")
            << 4 << QStringLiteral("abcdefghij") << QStringList{"abcd", "efgh", "ij"} << false;
        QTest::newRow("cinco líneas")
            << 90 << QStringLiteral("1\r\n2\r\n3\r\n4\r\n5") << QStringList{"1", "2", "3", "4", "5"} << false;
        // The text of the sixth line is dropped and leaves just the flag.
        QTest::newRow("una sexta: quedan las cinco primeras")
            << 90 << QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6 y 7") << QStringList{"1", "2", "3", "4", "5"}
            << true;
        // The limit also holds for lines made by the width: eleven characters by twos leave "k"
        // for a sixth.
        QTest::newRow("tira larga de seis líneas")
            << 2 << QStringLiteral("abcdefghijk") << QStringList{"ab", "cd", "ef", "gh", "ij"} << true;
        // What remains after the fifth line is blank, so the flag stays down.
        QTest::newRow("blancos al final no piden otra línea")
            << 90 << QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n   ") << QStringList{"1", "2", "3", "4", "5"}
            << false;
        QTest::newRow("vacío") << 90 << QString() << QStringList{} << false;
        QTest::newRow("solo blancos") << 90 << QStringLiteral("    ") << QStringList{} << false;
    }
    void lineas() {
        QFETCH(int, ancho);
        QFETCH(QString, texto);
        QFETCH(QStringList, lineas);
        QFETCH(bool, sexta);
        const LineasTitulo r = Informes::Texto_en_varias_lineas(ancho, texto);
        QStringList vistas;
        for (const QString& l : r.lineas)
            vistas << l;
        // The result has five entries whatever the text, so the expected list is filled with empty
        // strings to the same length.
        while (!lineas.isEmpty() && lineas.size() < 5)
            lineas << QString();
        // The loop above passes over an empty list, which stands for five empty lines.
        if (lineas.isEmpty()) lineas = QStringList(5, QString());
        QCOMPARE(vistas, lineas);
        QCOMPARE(r.sexta, sexta);
    }

    // Every element at its place in both orientations, from the printable area (within the
    // margins) or from the paper's corner.
    void geometria_data() {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("desdeEsquina");
        QTest::newRow("vertical") << false << false;
        QTest::newRow("horizontal") << true << false;
        QTest::newRow("vertical desde la esquina") << false << true;
        QTest::newRow("horizontal desde la esquina") << true << true;
    }
    void geometria() {
        QFETCH(bool, horizontal);
        QFETCH(bool, desdeEsquina);
        PaginaGrafica::Opciones o;
        o.desdeEsquina = desdeEsquina;
        // 10 + 90 + 3 = 103 characters: over the 90 of a portrait line and under the 115 of a
        // landscape one. FIN thus lands on the second line in portrait and on the first in
        // landscape.
        const QString titulo = QStringLiteral("Paciente: ") +
                               QString(QStringLiteral("ABCDEFGHI ")).repeated(9) + QStringLiteral("FIN");
        PaginaGrafica pagina = Pagina(o, titulo);
        const Orientacion orientacion = horizontal ? Orientacion::Horizontal : Orientacion::Vertical;
        const QString pdf = Imprime(pagina, orientacion);
        // The 4 mm margins set in Imprime, in centimetres. A page measured from the paper's corner
        // ignores them.
        const double d = desdeEsquina ? 0.0 : 0.4; // the origin's offset
        // 1.2 mm, well below both the 0.4 offset and the 0.5 between title lines, so a wrong
        // origin or a wrong line cannot pass.
        const double tol = 0.12;

        const QList<Prueba::Palabra> palabras = Prueba::PalabrasPdf(pdf);
        auto primera = [&](const QString& texto) { return Prueba::CajaPalabra(palabras, texto); };
        auto cerca = [&](const QRectF& caja, double x, double y) {
            return std::abs(caja.left() - (x + d)) < tol && std::abs(caja.top() - (y + d)) < tol;
        };
        QVERIFY2(cerca(primera(QStringLiteral("Consultorio")), 2.0, 1.5), "encabezado");
        // Portrait: two title lines (90 characters); landscape: one (115).
        QVERIFY2(cerca(primera(QStringLiteral("Paciente:")), 2.0, 3.0), "título");
        const QRectF fin = primera(QStringLiteral("FIN"));
        if (horizontal)
            QVERIFY2(std::abs(fin.top() - (3.0 + d)) < tol, "una línea");
        else
            QVERIFY2(std::abs(fin.top() - (3.5 + d)) < tol, "dos líneas");
        const double yPie = horizontal ? 20.0 : 29.0;
        const QString fecha = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
        // A box belongs to a single word, so the date's first word gives its position; the whole
        // date is looked for in the text below.
        QVERIFY2(cerca(primera(fecha.section(QLatin1Char(' '), 0, 0)), 2.0, yPie), "fecha");
        QVERIFY2(cerca(primera(QStringLiteral("Página")), horizontal ? 27.0 : 18.0, yPie), "página");
        QVERIFY(Prueba::TextoPdf(pdf).contains(QStringLiteral("Página 1")));
        QVERIFY(Prueba::TextoPdf(pdf).contains(fecha));

        const QImage img = Prueba::ImagenPdf(pdf);
        QVERIFY(!img.isNull());
        QCOMPARE(img.width() > img.height(), horizontal);
        const QRectF caja = Prueba::CajaColor(img, Rojo);
        // The expected box comes from the class itself. This checks that the chart is drawn where
        // CajaGrafico says, not which numbers it holds.
        const QRectF esperada = PaginaGrafica::CajaGrafico(orientacion).translated(d, d);
        QVERIFY2(std::abs(caja.left() - esperada.left()) < tol &&
                     std::abs(caja.top() - esperada.top()) < tol &&
                     std::abs(caja.width() - esperada.width()) < tol &&
                     std::abs(caja.height() - esperada.height()) < tol,
                 qPrintable(QStringLiteral("caja %1,%2 %3x%4")
                                .arg(caja.left())
                                .arg(caja.top())
                                .arg(caja.width())
                                .arg(caja.height())));
        // The rule runs from x = 2.0 to 20.0 in portrait or 28.5 in landscape, at y = 2.0. With
        // the margins, portrait gives 2.4 to 20.4 at 2.4.
        const QLineF regla = Prueba::ReglaPdf(img);
        QVERIFY2(
            std::abs(regla.y1() - (2.0 + d)) < tol && std::abs(regla.x1() - (2.0 + d)) < tol &&
                std::abs(regla.x2() - ((horizontal ? 28.5 : 20.0) + d)) < tol,
            qPrintable(QStringLiteral("regla %1,%2 a %3").arg(regla.x1()).arg(regla.y1()).arg(regla.x2())));
    }

    // The title in bold italic Arial 11 on the evolution page, in italic alone on the other;
    // the heading and footer in italic.
    void negrita_data() {
        QTest::addColumn<bool>("negrita");
        QTest::newRow("negrita") << true;
        QTest::newRow("sin negrita") << false;
    }
    void negrita() {
        QFETCH(bool, negrita);
        PaginaGrafica::Opciones o;
        o.tituloNegrita = negrita;
        PaginaGrafica pagina = Pagina(o, QStringLiteral("Paciente: RUIZ"));
        const QString fuentes = Prueba::FuentesPdf(Imprime(pagina, Orientacion::Vertical));
        // The italic face must be there in both rows, because the heading and footer use it even
        // when the title is bold. The names are those of Liberation Sans, which stands in for
        // Arial on the test machine.
        QVERIFY2(fuentes.contains(QStringLiteral("LiberationSans-Italic")), qPrintable(fuentes));
        QCOMPARE(fuentes.contains(QStringLiteral("LiberationSans-BoldItalic")), negrita);
        QVERIFY(!fuentes.contains(QStringLiteral("LiberationSans-Regular")));
    }

    // A title of six lines: five are printed on one page, or the page is refused.
    void sextaLinea() {
        const QString titulo = QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\nseis");
        PaginaGrafica cinco = Pagina({}, titulo);
        const QString pdf = Imprime(cinco, Orientacion::Vertical);
        // Lineas counts from 0, so this is the fifth line, still readable on the page object after
        // printing.
        QCOMPARE(cinco.Lineas[4], QStringLiteral("5"));
        QVERIFY(!Prueba::TextoPdf(pdf).contains(QStringLiteral("seis")));

        PaginaGrafica::Opciones o;
        o.sextaLineaEsError = true;
        PaginaGrafica error = Pagina(o, titulo);
        try {
            Imprime(error, Orientacion::Horizontal);
            // Reached when nothing was thrown; QFAIL ends the test there.
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            QCOMPARE(e.Descripcion(), QStringLiteral("El subíndice está fuera del intervalo"));
        }
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("pagina%1.pdf").arg(n_))));
    }

    // A failure while the page is being drawn stops the job: no half page is left.
    void fallaAMitad() {
        PaginaGrafica pagina = Pagina({}, QStringLiteral("Paciente: RUIZ"));
        // The chart function runs while the page is being painted, so this error comes with the
        // print job already begun.
        pagina.grafico = [](QPainter&, const QRectF&) { throw ErrorTavelo(QStringLiteral("sin gráfica")); };
        try {
            Imprime(pagina, Orientacion::Vertical);
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            QCOMPARE(e.Descripcion(), QStringLiteral("sin gráfica"));
        }
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("pagina%1.pdf").arg(n_))));
        // The page counter must not keep counting a page that was never finished.
        QCOMPARE(pagina.Pagina, 0);
    }

    // Without a printer (the test machine has none) the page says so and prints nothing.
    void sinImpresora() {
        // With a real default printer the call below would put a sheet on paper, so the test is
        // skipped.
        if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("hay una impresora predeterminada");
        PaginaGrafica pagina = Pagina({}, QStringLiteral("Paciente: RUIZ"));
        try {
            // Called directly and not through Imprime, whose hook would supply the printer that
            // must be lacking here.
            pagina.ImprimeEnPredeterminada(Orientacion::Vertical);
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            QVERIFY(e.Descripcion().startsWith(QStringLiteral("No hay una impresora predeterminada")));
        }
    }
};

QTEST_MAIN(TstPaginaGrafica)
#include "tst_paginagrafica.moc"
