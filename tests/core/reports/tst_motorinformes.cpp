// Template parser and page layout, without windows or database.
#include "core/base/error.h"
#include "core/reports/composicion.h"
#include "core/reports/dibujo.h"
#include "core/reports/plantilla.h"
#include "core/reports/unepdf.h"
#include "tests/common/pdf_prueba.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Informes;

namespace {

// Calls fila once per row with indices 0 to n-1, in order. With n = 0 it is not called at all,
// which lets sinFilas pass an empty function; calling an empty std::function would throw.
Datos Filas(const QStringList& campos, int n, const std::function<QVector<QVariant>(int)>& fila) {
    Datos d;
    d.campos = campos;
    for (int i = 0; i < n; ++i)
        d.filas.append(fila(i));
    return d;
}

// Empty pieces are dropped, so the newline that ends a page's text leaves no empty last item and
// last() is really the last text drawn. A field that prints nothing therefore leaves no trace in
// the list either.
QStringList Renglones(const QString& texto) {
    return texto.split(u'\n', Qt::SkipEmptyParts);
}

// Shared by several tests, whose expected numbers follow from these heights. With the 12 mm top
// and bottom margins those tests count on, the body of an A4 page is 297 - 24 - 10 - 6 = 257 mm,
// room for 42 bands of 6 mm (252). Changing a height here moves the page breaks that
// encabezadoDeGrupoConSuDetalle looks for.
const char* Listado = R"(
[informe fuente="DejaVu Sans" tamano=9]
[encabezado-pagina alto=10]
parametro x=0 y=0 ancho=180 alto=6 nombre=TituloInforme
[encabezado-grupo columna=Grupo alto=6]
texto x=0 y=0 ancho=20 alto=5 texto="Grupo"
campo x=20 y=0 ancho=40 alto=5 columna=Grupo
[detalle alto=6]
campo x=0 y=0 ancho=40 alto=5 columna=Nombre
campo x=50 y=0 ancho=20 alto=5 columna=Valor decimales=2
[pie-grupo columna=Grupo alto=6]
texto x=0 y=0 ancho=20 alto=5 texto="Suma"
suma x=20 y=0 ancho=20 alto=5 columna=Valor decimales=2
cuenta x=50 y=0 ancho=20 alto=5
[pie-informe alto=6]
texto x=0 y=0 ancho=20 alto=5 texto="Total"
suma x=20 y=0 ancho=20 alto=5 columna=Valor decimales=1
cuenta x=50 y=0 ancho=20 alto=5
[pie-pagina alto=6]
pagina x=0 y=0 ancho=180 alto=5
cuenta x=100 y=0 ancho=20 alto=5
)";

// One line of text with its top left corner at x, y. Positions and sizes are in millimetres, while
// the PDF helpers measure in centimetres, so the checks divide by ten.
Trazo TextoEn(const QString& s, double x, double y, bool negrita = false) {
    Trazo t;
    t.rect = QRectF(x, y, 80, 6);
    t.lineas = QStringList{s};
    t.unaLinea = true;
    t.altoLinea = 4;
    t.fuente.familia = QStringLiteral("Liberation Sans");
    t.fuente.tamano = 10;
    t.fuente.negrita = negrita;
    return t;
}

// 'paginas' pages, each with its own bold mark ("<marca>-<n>"), its number, a few rows and a
// red box at the same place.
Documento Hojas(const QString& marca, int paginas, bool horizontal) {
    // Page numbers start at 1 within each document, whatever its place in a joined file;
    // CompruebaHojas rebuilds the same texts from marca, paginas and the same counter, so both
    // must change together.
    Documento d;
    d.horizontal = horizontal;
    for (int i = 1; i <= paginas; ++i) {
        Pagina p;
        p.trazos.append(TextoEn(QStringLiteral("%1-%2").arg(marca).arg(i), 20, 20, true));
        // With numeroPagina set, {N} and {M} are filled in when drawing: page 2 of 3 reads "Página
        // 2 de 3".
        Trazo numero = TextoEn(QStringLiteral("Página {N} de {M}"), 120, 20);
        numero.numeroPagina = true;
        p.trazos.append(numero);
        // Rows at y = 40, 46, 52, 58 and 64. The last one, "Fila 4 ñandú", is what CompruebaHojas
        // looks for, and its accented letters show that the fonts' character maps survive in the
        // file.
        for (int f = 0; f < 5; ++f)
            p.trazos.append(TextoEn(QStringLiteral("Fila %1 ñandú").arg(f), 20, 40 + f * 6));
        Trazo caja;
        caja.tipo = Trazo::Tipo::Caja;
        // In centimetres this is left 2.0, top 10.0 and width 3.0, the figures that CompruebaHojas
        // measures in the picture.
        caja.rect = QRectF(20, 100, 30, 10);
        caja.relleno = Qt::red;
        p.trazos.append(caja);
        d.paginas.append(p);
    }
    return d;
}

// pdftotext's complaints about a file: a damaged cross-reference table is rebuilt by
// poppler, so the text alone would not show it.
QString QuejasPdf(const QString& pdf) {
    // The "-" sends the extracted text to standard output, which is left unread; only standard
    // error is returned, so a file without complaints gives an empty string.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardError());
}

// A picture of page 'n' (1-based) at Prueba::kDpiImagen.
QImage ImagenPaginaPdf(const QString& pdf, int n) {
    // The page number is part of the name, so pictures of different pages of one PDF do not
    // overwrite each other. They land beside the PDF, inside the test's temporary directory.
    const QString base = pdf + QStringLiteral("-%1").arg(n);
    QProcess p;
    // The same page as first and last gives one picture, and -singlefile keeps pdftoppm from
    // adding a page number to the name, so the result is exactly base plus ".png".
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n),
             QStringLiteral("-r"), QString::number(Prueba::kDpiImagen), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, base});
    p.waitForFinished(30000);
    // A file that is missing or cannot be read gives a null image rather than an error.
    return QImage(base + QStringLiteral(".png"));
}

// Each document's pages: their marks and numbers in order, their paper, the red box.
void CompruebaHojas(const QString& pdf, const QList<std::tuple<QString, int, bool>>& documentos) {
    // The QCOMPARE and QVERIFY macros return from the function they stand in: a failure here ends
    // this helper and marks the test as failed, but the calling test goes on with its next
    // statement.
    QCOMPARE(QuejasPdf(pdf), QString());
    const QStringList textos = Prueba::TextosPaginasPdf(pdf);
    const QStringList papeles = Prueba::PapelesPdf(pdf);
    int total = 0;
    for (const auto& [marca, paginas, horizontal] : documentos)
        total += paginas;
    // Both lists hold one entry per page. Their sizes are checked before the loop below indexes
    // them with k, which would otherwise run past the end of a file with missing pages.
    QCOMPARE(textos.size(), total);
    QCOMPARE(papeles.size(), total);
    // k counts pages through the whole file while i starts again at 1 in each document. With
    // documents of 70, 45 and 1 pages, k = 70 is the first page of the second, which must read
    // "Página 1 de 45".
    int k = 0;
    for (const auto& [marca, paginas, horizontal] : documentos)
        for (int i = 1; i <= paginas; ++i, ++k) {
            const QString& t = textos[k];
            // The space after the mark matters: without it "Uno-1" would also be found on page
            // "Uno-10". It is there because the page number is drawn to the right at the same
            // height.
            QVERIFY2(t.contains(QStringLiteral("%1-%2 ").arg(marca).arg(i)) &&
                         t.contains(QStringLiteral("Página %1 de %2").arg(i).arg(paginas)) &&
                         t.contains(QStringLiteral("Fila 4 ñandú")),
                     qPrintable(QStringLiteral("página %1: %2").arg(k + 1).arg(t)));
            // A4 in points of 1/72 inch: 210 mm is 595 and 297 mm is 842, with the width first.
            QCOMPARE(papeles[k], horizontal ? QStringLiteral("842 x 595") : QStringLiteral("595 x 842"));
        }
    // The marks are bold and the other texts regular, so the bold face has to be listed apart.
    const QString fuentes = Prueba::FuentesPdf(pdf);
    QVERIFY2(fuentes.contains(QStringLiteral("LiberationSans-Bold")), qPrintable(fuentes));
    // Every font embedded ("emb", the fifth column from the end).
    for (const QString& linea : fuentes.split(u'\n'))
        if (linea.contains(QStringLiteral("TrueType")))
            QVERIFY2(linea.simplified().split(u' ').value(linea.simplified().count(u' ') - 4) ==
                         QStringLiteral("yes"),
                     qPrintable(fuentes));
    // The box of the last page where it was drawn.
    const QRectF roja = Prueba::CajaColor(ImagenPaginaPdf(pdf, total), [](QColor c) {
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    });
    // Centimetres: the box drawn at 20, 100 with a width of 30 mm must come out at 2.0, 10.0 and
    // 3.0, give or take the rounding to pixels.
    QVERIFY2(qAbs(roja.left() - 2.0) < 0.05 && qAbs(roja.top() - 10.0) < 0.05 &&
                 qAbs(roja.width() - 3.0) < 0.1,
             qPrintable(QStringLiteral("%1,%2 %3").arg(roja.left()).arg(roja.top()).arg(roja.width())));
}

} // namespace

// QtTest runs each private slot as a test, and one ending in _data supplies the rows for the test
// of the same name. Layout tests parse a template, compose it with in-memory rows and inspect the
// resulting strokes or their text; PDF tests write a real file and read it back with the poppler
// tools, so those tools and the Liberation Sans font must be installed.
class TstMotorInformes : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the other tests. The expected texts have a decimal comma and the day first,
    // such as "1234,50" and "05/03/2024", so they must not depend on the locale of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("es_AR"))); }

    void plantillaMalFormada_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sección desconocida") << "[detalles]"
                                             << "línea 1: sección desconocida \"detalles\"";
        QTest::newRow("objeto desconocido") << "[detalle]\nformula x=0 ancho=5"
                                            << "línea 2: objeto desconocido";
        QTest::newRow("objeto sin sección") << "texto x=0 ancho=5 texto=a"
                                            << "objeto fuera de una sección";
        QTest::newRow("sin ancho") << "[detalle]\ncampo x=0 columna=A"
                                   << "línea 2: falta \"ancho\"";
        QTest::newRow("campo sin columna") << "[detalle]\ncampo x=0 ancho=5"
                                           << "falta \"columna\" o \"posicion\"";
        QTest::newRow("comilla abierta") << "[detalle]\ntexto ancho=5 texto=\"abc"
                                         << "falta la comilla de cierre";
        QTest::newRow("número inválido") << "[detalle alto=x]"
                                         << "\"alto\" lleva un número no negativo";
        // The attribute is spelled tamano, without the tilde; the natural Spanish spelling must be
        // reported rather than silently ignored.
        QTest::newRow("atributo desconocido") << "[detalle]\ntexto ancho=5 tamaño=3"
                                              << "atributo desconocido \"tamaño\"";
        QTest::newRow("grupo sin columna") << "[encabezado-grupo alto=5]"
                                           << "el grupo lleva";
        // The name is looked up among the [subinforme] blocks of the same template, so a reference
        // without its block fails on parsing, before any data is involved.
        QTest::newRow("subinforme no definido") << "[pie-informe]\nsubinforme ancho=100 nombre=S"
                                                << "no está definido el subinforme \"S\"";
        // The same kind of object is accepted in a page footer: Listado has a cuenta there.
        QTest::newRow("suma en la cabecera") << "[encabezado-pagina]\nsuma ancho=5 columna=A"
                                             << "una suma o cuenta no va en el encabezado de página";
        QTest::newRow("subinforme con página") << "[detalle]\n[subinforme nombre=S]\n[pie-pagina alto=4]"
                                               << "un subinforme no tiene encabezado ni pie de página";
        QTest::newRow("informe tarde") << "[detalle]\n[informe]"
                                       << "[informe] va una sola vez";
        // Positions count from 1, so 0 is refused here, while a position beyond the last column
        // can be noticed only when the data arrive, as in faltanDatosOParametros.
        QTest::newRow("posición cero") << "[detalle]\ncampo ancho=5 posicion=0"
                                       << "\"posicion\" lleva un número entero";
    }
    void plantillaMalFormada() {
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        try {
            AnalizaPlantilla(texto, QStringLiteral("Prueba.rpt"));
            // Reached only when the parser accepts the bad template.
            QFAIL("no error");
        } catch (const ErrorTavelo& e) {
            // The common beginning, with the file's name and a line, is checked apart from the
            // fragment so that every row covers it.
            QVERIFY2(e.Descripcion().startsWith(QStringLiteral("Error en el informe \"Prueba.rpt\", línea ")),
                     qPrintable(e.Descripcion()));
            QVERIFY2(e.Descripcion().contains(mensaje), qPrintable(e.Descripcion()));
        }
    }

    void plantillaLeida() {
        // The first line is a comment and still counts as a line of the template. The last three
        // lines define the subreport after the place that uses it, so a name may be used before
        // its definition.
        const Plantilla p = AnalizaPlantilla(
            "# comentario\n[informe orientacion=horizontal margenes=\"10 11 12 13\" tamano=8]\n"
            "[detalle alto=5 fondo=#eeeeee]\n"
            "texto x=1.5 y=2 ancho=30 alto=4 texto=\"Dijo \"\"hola\"\" = sí\" negrita alinea=derecha ajusta\n"
            "campo ancho=10 posicion=3 formato=fecha tamano=12\n"
            "[pie-informe]\nsubinforme ancho=100 nombre=Sub\n"
            "[subinforme nombre=Sub]\n[detalle]\nparametro ancho=10 nombre=Otro\n",
            QStringLiteral("P.rpt"));
        QVERIFY(p.horizontal);
        // The margins come as left, top, right, bottom: of "10 11 12 13" the width loses the first
        // and the third. Landscape paper is 297 mm wide, which leaves 275.
        QCOMPARE(p.AnchoUtil(), 297.0 - 10 - 12);
        // Only detalle and pie-informe: the sections after [subinforme] belong to the subreport
        // and are not counted in the main template.
        QCOMPARE(p.secciones.size(), 2);
        const Objeto& t = p.secciones[0].objetos[0];
        // Within quotes a doubled quote stands for one, and an equals sign is plain text instead
        // of the start of a value.
        QCOMPARE(t.texto, QStringLiteral("Dijo \"hola\" = sí"));
        QCOMPARE(t.x, 1.5);
        QVERIFY(t.fuente.negrita && t.ajusta && t.alinea == Alineacion::Derecha);
        // This text gives no size and takes the 8 of [informe]; the field after it gives its own,
        // 12, which wins.
        QCOMPARE(t.fuente.tamano, 8.0);
        QCOMPARE(p.secciones[0].objetos[1].posicion, 3);
        QCOMPARE(p.secciones[0].objetos[1].fuente.tamano, 12.0);
        QCOMPARE(p.subinformes.keys(), QStringList{QStringLiteral("Sub")});
        // "Otro" is used only inside the subreport, so the list of parameters has to reach into
        // subreports too.
        QCOMPARE(p.Parametros(), QStringList{QStringLiteral("Otro")});
    }

    // Groups break on a change of column, with sums and counts per group and report,
    // and page numbers and page counts in the page footer.
    void gruposSumasYPaginas() {
        // The template is a UTF-8 literal, hence fromUtf8 before parsing.
        const Plantilla p = AnalizaPlantilla(QString::fromUtf8(Listado), QStringLiteral("L.rpt"));
        // 60 rows of group A and 30 of B, each worth 1.25. The sums must then be 75,00 and 37,50
        // with two decimals, and 112,5 in the report footer, which asks for one.
        const Datos d = Filas({"Grupo", "Nombre", "Valor"}, 90, [](int i) {
            return QVector<QVariant>{i < 60 ? QStringLiteral("A") : QStringLiteral("B"),
                                     QStringLiteral("Fila %1").arg(i), 1.25};
        });
        const Documento doc = Compone(p, d, {}, {{"TituloInforme", "Título"}});
        // The 90 rows need 95 bands with their two group headers, two group footers and the report
        // footer; at 42 to a page, two pages hold 84.
        QVERIFY(doc.paginas.size() >= 3);
        const QString todo = doc.Texto();
        // The newline in the pattern keeps "Fila 1" from being found in "Fila 10". A count of
        // exactly one catches both a lost row and one repeated at a page break.
        for (int i = 0; i < 90; ++i)
            QCOMPARE(todo.count(QStringLiteral("Fila %1\n").arg(i)), 1);
        // A page's texts come out one per line in drawing order, so label, sum and count follow
        // one another.
        QVERIFY(todo.contains(QStringLiteral("Suma\n75,00\n60\n")));
        QVERIFY(todo.contains(QStringLiteral("Suma\n37,50\n30\n")));
        QVERIFY(todo.contains(QStringLiteral("Total\n112,5\n90\n")));
        const int n = doc.paginas.size();
        int filas = 0;
        for (int k = 0; k < n; ++k) {
            const QStringList r = Renglones(doc.TextoPagina(k));
            QCOMPARE(r.first(), QStringLiteral("Título"));
            QVERIFY(r.contains(QStringLiteral("Página %1 de %2").arg(k + 1).arg(n)));
            // The page footer counts the detail rows of its own page.
            const int aqui = doc.TextoPagina(k).count(
                QRegularExpression(QStringLiteral("^Fila \\d+$"), QRegularExpression::MultilineOption));
            // The last object of the page footer is its cuenta, which starts again on each page,
            // unlike those of the group and the report.
            QCOMPARE(r.last(), QString::number(aqui));
            filas += aqui;
        }
        // The pages' own counts add up to all the rows, so none is counted on two pages or on
        // none.
        QCOMPARE(filas, 90);
        // Bodies never run into the footer.
        for (const Pagina& pg : doc.paginas)
            for (const Trazo& t : pg.trazos)
                if (t.lineas.value(0).startsWith(QStringLiteral("Fila")))
                    QVERIFY(t.rect.bottom() <= 297 - 12 - 6 + 0.01);
    }

    // A group header never stays alone at the bottom of a page.
    void encabezadoDeGrupoConSuDetalle() {
        const Plantilla p = AnalizaPlantilla(QString::fromUtf8(Listado), QStringLiteral("L.rpt"));
        // The range moves the header of group B across the end of the first page. Before it come
        // the header of A, its rows and its footer, so it would be band primeros + 3. With 38 it
        // is band 41 and its first row just fits as band 42; with 39 it would be band 42, alone at
        // the bottom, and has to move to the next page.
        for (int primeros = 38; primeros < 46; ++primeros) {
            const Datos d = Filas({"Grupo", "Nombre", "Valor"}, primeros + 3, [primeros](int i) {
                return QVector<QVariant>{i < primeros ? QStringLiteral("A") : QStringLiteral("B"),
                                         QStringLiteral("Fila %1").arg(i), 1};
            });
            const Documento doc = Compone(p, d, {}, {{"TituloInforme", "T"}});
            for (int k = 0; k < doc.paginas.size(); ++k) {
                const QStringList r = Renglones(doc.TextoPagina(k));
                // A header prints the label "Grupo" and then the group's value, so its first
                // detail row is two places further on. The last header of the page is the one that
                // could be left alone; a page without any gives -1 and is skipped.
                const int g = r.lastIndexOf(QStringLiteral("Grupo"));
                if (g >= 0)
                    QVERIFY2(g + 2 < r.size() && r[g + 2].startsWith(QStringLiteral("Fila")),
                             qPrintable(r.join('|')));
            }
        }
    }

    // A wrapped text makes its band grow; a text longer than a page goes on across pages.
    void ajusteYTextoLargo() {
        // The long field wraps within 60 mm. The text "Fin" beside it, the header and the footer
        // keep their fixed heights, so growth comes from the wrapped field alone.
        const Plantilla p = AnalizaPlantilla(
            "[encabezado-pagina alto=10]\ntexto ancho=100 texto=Cabecera\n"
            "[detalle alto=6]\ncampo x=0 y=0 ancho=60 alto=5 columna=Texto ajusta\n"
            "texto x=70 y=0 ancho=20 alto=5 texto=Fin\n[pie-pagina alto=6]\npagina ancho=100\n",
            QStringLiteral("A.rpt"));
        QStringList palabras;
        // Numbered words make each one recognisable, so a word lost between two pages can be told
        // from the rest.
        for (int i = 0; i < 1500; ++i)
            palabras << QStringLiteral("palabra%1").arg(i);
        const Datos d = Filas({"Texto"}, 2, [&](int i) {
            return QVector<QVariant>{i == 0 ? palabras.join(u' ') : QStringLiteral("corto")};
        });
        const Documento doc = Compone(p, d, {}, {});
        QVERIFY(doc.paginas.size() >= 3);
        QString todo;
        for (int k = 0; k < doc.paginas.size(); ++k) {
            const QStringList r = Renglones(doc.TextoPagina(k));
            QCOMPARE(r.first(), QStringLiteral("Cabecera"));
            QCOMPARE(r.last(), QStringLiteral("Página %1 de %2").arg(k + 1).arg(doc.paginas.size()));
            todo += doc.TextoPagina(k);
            for (const Trazo& t : doc.paginas[k].trazos)
                if (t.lineas.value(0).startsWith(QStringLiteral("palabra"))) {
                    // The body begins below the 12 mm margin and the 10 mm header, at 22, and ends
                    // above the footer and the bottom margin, at 297 - 12 - 6 = 279. Each piece of
                    // the long text must lie between the two; the 0.01 absorbs rounding.
                    QVERIFY(t.rect.top() >= 12 + 10 - 0.01);
                    QVERIFY(t.rect.bottom() <= 297 - 12 - 6 + 0.01);
                }
        }
        QString unido = todo;
        // Line ends become spaces so that a word at the end of a line also has one after it. The
        // search below needs a space on both sides, or "palabra1" would be found in "palabra10".
        unido.replace(u'\n', u' ');
        for (int i = 0; i < 1500; ++i)
            QVERIFY(unido.contains(QStringLiteral(" palabra%1 ").arg(i)) || i == 0);
        // The row after the long one must still be printed once the long text ends.
        QVERIFY(todo.contains(QStringLiteral("corto\n")));
    }

    // Columns that share a name are bound by position; values are formatted by kind.
    void columnasYFormatos() {
        // The third field asks for "fecha" while the data bring "Fecha": column names match
        // without regard to case.
        const Plantilla p = AnalizaPlantilla(
            "[detalle alto=6]\ncampo ancho=20 posicion=1\ncampo x=20 ancho=20 posicion=2\n"
            "campo x=40 ancho=20 columna=fecha formato=fecha\ncampo x=60 ancho=20 columna=Fecha2\n"
            "campo x=80 ancho=20 columna=Numero decimales=2\ncampo x=100 ancho=20 columna=Entero\n"
            "campo x=120 ancho=20 columna=Real\ncampo x=140 ancho=20 columna=Nulo\n",
            QStringLiteral("C.rpt"));
        Datos d;
        d.campos =
            QStringList{"Descripcion", "Descripcion", "Fecha", "Fecha2", "Numero", "Entero", "Real", "Nulo"};
        // The date text in ISO form is turned round by formato=fecha, and a real QDate prints as a
        // date without being told. The whole number 30123456 gets no thousands separators. The
        // Null prints nothing, which is why eight fields give seven texts below.
        d.filas.append(
            {"Obra", "Ciudad", "2024-03-05", QDate(2023, 12, 31), 1234.5, 30123456, 2.5, QVariant()});
        const QStringList r = Renglones(Compone(p, d, {}, {}).TextoPagina(0));
        QCOMPARE(r,
                 (QStringList{"Obra", "Ciudad", "05/03/2024", "31/12/2023", "1234,50", "30123456", "2,5"}));
    }

    void faltanDatosOParametros_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("columna")
            << "[detalle]\ncampo ancho=5 columna=Otra"
            << "El informe \"F.rpt\" (línea 2) usa la columna \"Otra\", que los datos no traen.";
        QTest::newRow("posición")
            << "[detalle]\ncampo ancho=5 posicion=3"
            << "El informe \"F.rpt\" (línea 2) usa la columna número 3 y los datos traen 1.";
        QTest::newRow("grupo") << "[encabezado-grupo columna=Otra]"
                               << "usa la columna \"Otra\"";
        QTest::newRow("parámetro") << "[detalle]\nparametro ancho=5 nombre=vFecha"
                                   << "Falta el valor del campo de fórmula \"vFecha\" del informe \"F.rpt\".";
    }
    void faltanDatosOParametros() {
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        Datos d;
        // A single column, which is why the message for position 3 says that the data bring 1.
        d.campos = QStringList{"Uno"};
        // Checked even when there are no rows.
        try {
            // The template itself is valid; the error must come from Compone, which compares it
            // with the columns and parameters it receives.
            Compone(AnalizaPlantilla(texto, QStringLiteral("F.rpt")), d, {}, {});
            QFAIL("no error");
        } catch (const ErrorTavelo& e) {
            QVERIFY2(e.Descripcion().contains(mensaje), qPrintable(e.Descripcion()));
        }
    }

    // An empty result set still gives one page with its headers and footers.
    void sinFilas() {
        const Plantilla p = AnalizaPlantilla(QString::fromUtf8(Listado), QStringLiteral("L.rpt"));
        // The braces in place of a row function make an empty std::function, which Filas never
        // calls when n is 0.
        const Documento doc =
            Compone(p, Filas({"Grupo", "Nombre", "Valor"}, 0, {}), {}, {{"TituloInforme", "Vacío"}});
        QCOMPARE(doc.paginas.size(), 1);
        // Neither "Grupo" nor "Suma" appears: without rows there is no group to open or close. The
        // report footer still prints its sum as "0,0" and its count as 0, and the final 0 is the
        // count of the page footer.
        QCOMPARE(Renglones(doc.TextoPagina(0)),
                 (QStringList{"Vacío", "Total", "0,0", "0", "Página 1 de 1", "0"}));
    }

    // Two subreports of one band: the second begins where the first ends.
    void subinformesEnUnaBanda() {
        const Plantilla p = AnalizaPlantilla(
            "[pie-informe alto=20]\ntexto ancho=50 texto=Pie\nsubinforme y=5 ancho=80 nombre=A\n"
            "subinforme x=90 y=5 ancho=80 nombre=B\n"
            "[subinforme nombre=A]\n[detalle alto=5]\ncampo ancho=50 posicion=1\n"
            "[subinforme nombre=B]\n[detalle alto=5]\ncampo ancho=50 posicion=1\n",
            QStringLiteral("D.rpt"));
        Datos a, b;
        a.campos = b.campos = QStringList{"X"};
        a.filas = {{"a1"}, {"a2"}, {"a3"}, {"a4"}, {"a5"}};
        b.filas = {{"b1"}};
        // The main report has a column and no rows, so its footer is the first band of the page,
        // at the top margin of 12 mm.
        const Documento doc = Compone(p, Datos{{"X"}, {}}, {{"A", a}, {"B", b}}, {});
        // Keyed by the text drawn, which works because no text is repeated in this document.
        QMap<QString, QRectF> donde;
        for (const Trazo& t : doc.paginas[0].trazos)
            donde.insert(t.lineas.value(0), t.rect);
        // Left margin 15, top margin 12, plus the y = 5 of the subreport within its band: (15,
        // 17).
        QCOMPARE(donde["a1"].topLeft(), QPointF(15, 12 + 5));
        QCOMPARE(donde["a5"].top(), 12 + 5 + 4 * 5.0);
        // B also asks for y = 5, but the five rows of A, 5 mm each, push it down to 17 + 25 = 42.
        // Its x is kept: 15 + 90 = 105.
        QCOMPARE(donde["b1"].topLeft(), QPointF(15 + 90, 12 + 5 + 5 * 5.0));
    }

    // Pictures come from BLOB columns, scaled into their box when drawn; a Null or
    // unreadable value draws nothing. Lines and boxes keep their place in the band.
    void imagenesLineasYCajas() {
        const Plantilla p = AnalizaPlantilla(
            "[detalle alto=30]\nimagen x=10 y=2 ancho=40 alto=20 columna=Foto\n"
            "linea x=0 y=25 ancho=180 grosor=0.5\ncaja x=60 y=2 ancho=30 alto=20 relleno=#ff0000\n",
            QStringLiteral("I.rpt"));
        // Square on purpose: in a box of 40 by 20 it cannot fill the width without being
        // stretched, which the pixels below would show.
        QImage foto(32, 32, QImage::Format_RGB32);
        foto.fill(Qt::blue);
        QByteArray png;
        // The buffer writes straight into png, giving the encoded bytes that a BLOB column would
        // hold.
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        foto.save(&b, "PNG");
        Datos d;
        d.campos = QStringList{"Foto"};
        // A good picture, a Null and bytes that are no picture. Three bands are laid out, but only
        // the first may yield a picture.
        d.filas = {{png}, {QVariant()}, {QByteArray("no es una imagen")}};
        const Documento doc = Compone(p, d, {}, {});
        QVector<QRectF> imagenes, cajas;
        for (const Trazo& t : doc.paginas[0].trazos) {
            if (t.tipo == Trazo::Tipo::Imagen) imagenes.append(t.rect);
            if (t.tipo == Trazo::Tipo::Caja) cajas.append(t.rect);
        }
        QCOMPARE(imagenes, (QVector<QRectF>{QRectF(15 + 10, 12 + 2, 40, 20)}));
        QCOMPARE(cajas.size(), 3);
        // The third band starts at 12 + 2 * 30 = 72, so bands without a picture keep their full
        // height.
        QCOMPARE(cajas[2], QRectF(15 + 60, 12 + 60 + 2, 30, 20));

        // Drawn: the picture keeps its shape, centred in its box.
        QImage hoja(210, 297, QImage::Format_RGB32);
        // At one pixel per millimetre, the scale given to DibujaPagina, pixel coordinates can be
        // read as page positions.
        hoja.fill(Qt::white);
        QPainter pintor(&hoja);
        DibujaPagina(pintor, doc, 0, 1.0);
        pintor.end();
        // The picture's box spans 25 to 65 across and 14 to 34 down. A square fits as 20 by 20,
        // centred from 35 to 55, so (45, 24) is blue while (26, 15), inside the box but beside the
        // picture, stays white. The red box starts at 75.
        QCOMPARE(hoja.pixelColor(45, 24), QColor(Qt::blue));
        QCOMPARE(hoja.pixelColor(26, 15), QColor(Qt::white));
        QCOMPARE(hoja.pixelColor(80, 24), QColor(Qt::red));
    }

    // A group marked nueva-pagina starts every group but the first on a new page.
    void grupoEnPaginaNueva() {
        const Plantilla p = AnalizaPlantilla(
            "[encabezado-grupo columna=G alto=6 nueva-pagina]\ncampo ancho=20 columna=G\n"
            "[detalle alto=6]\ncampo x=30 ancho=20 columna=N\n[pie-pagina alto=6]\npagina ancho=100\n",
            QStringLiteral("G.rpt"));
        Datos d;
        d.campos = QStringList{"G", "N"};
        d.filas = {{"A", "1"}, {"A", "2"}, {"B", "3"}, {"C", "4"}};
        const Documento doc = Compone(p, d, {}, {});
        // Three groups, three pages: no empty page comes before the first group, and the two rows
        // of A stay together.
        QCOMPARE(doc.paginas.size(), 3);
        QCOMPARE(doc.TextoPagina(0), QStringLiteral("A\n1\n2\nPágina 1 de 3\n"));
        QCOMPARE(doc.TextoPagina(2), QStringLiteral("C\n4\nPágina 3 de 3\n"));
    }

    // A subreport flows after its band with its own rows, sums and groups.
    void subinforme() {
        // The main report has two footers. The subreport hangs from the first, so the second,
        // "Después", shows whether the flow resumes after the subreport's last row.
        const Plantilla p = AnalizaPlantilla(
            "[detalle alto=6]\ncampo ancho=50 columna=Nombre\n"
            "[pie-informe alto=8]\ntexto ancho=50 texto=Antes\nsubinforme x=10 y=6 ancho=100 nombre=Sub\n"
            "[pie-informe alto=6]\ntexto ancho=50 texto=Después\n"
            "[subinforme nombre=Sub]\n[encabezado-informe alto=5]\ntexto ancho=50 texto=Componentes\n"
            "[detalle alto=5]\ncampo ancho=50 columna=Componente\n"
            "[pie-informe alto=5]\ncuenta ancho=20\n",
            QStringLiteral("S.rpt"));
        const Datos d = Filas({"Nombre"}, 1, [](int) { return QVector<QVariant>{"Principal"}; });
        // 80 rows of 5 mm are 400 mm, more than an A4 page is high, so the subreport must break
        // across pages.
        const Datos s =
            Filas({"Componente"}, 80, [](int i) { return QVector<QVariant>{QStringLiteral("C%1").arg(i)}; });
        const Documento doc = Compone(p, d, {{"Sub", s}}, {});
        QVERIFY(doc.paginas.size() >= 2);
        // Texto() puts a form feed between pages; left in, it would stick to a neighbouring text
        // and spoil the comparisons.
        const QStringList r = Renglones(doc.Texto().remove(u'\f'));
        QCOMPARE(r.mid(0, 4), (QStringList{"Principal", "Antes", "Componentes", "C0"}));
        // The 80 is the subreport's own cuenta, which counts its rows and not the single row of
        // the main report.
        QCOMPARE(r.mid(r.size() - 3), (QStringList{"C79", "80", "Después"}));
        for (const Trazo& t : doc.paginas[0].trazos)
            if (t.lineas.value(0) == QStringLiteral("C0")) QCOMPARE(t.rect.left(), 15.0 + 10);
        try {
            // The subreport's data are looked up by name, and leaving them out is an error rather
            // than an empty subreport.
            Compone(p, d, {}, {});
            QFAIL("no error");
        } catch (const ErrorTavelo& e) {
            QCOMPARE(
                e.Descripcion(),
                QStringLiteral("No se asignaron los datos del subinforme \"Sub\" del informe \"S.rpt\"."));
        }
    }

    // The PDF writer draws a page's glyphs together by font and colour: every word keeps
    // its place, a box drawn after a text still covers it and an underline spans only its
    // own text.
    void pdfConTextosAgrupados() {
        // Height and line spacing follow the font size: 10 points give 6 and 4 mm, and the
        // underlined 24 points give 14.4 and 9.6.
        auto texto = [](const QString& s, double x, double y, bool negrita, QColor color,
                        bool subrayado = false) {
            // The underlined one large enough for its line to show dark in the picture.
            const double tamano = subrayado ? 24 : 10;
            Trazo t;
            t.rect = QRectF(x, y, subrayado ? 80 : 45, tamano * 0.6);
            t.lineas = QStringList{s};
            t.unaLinea = true;
            t.altoLinea = tamano * 0.4;
            t.fuente.familia = QStringLiteral("Liberation Sans");
            t.fuente.tamano = tamano;
            t.fuente.negrita = negrita;
            t.fuente.subrayado = subrayado;
            t.color = color;
            return t;
        };
        Trazo caja;
        caja.tipo = Trazo::Tipo::Caja;
        caja.rect = QRectF(18, 58, 44, 10);
        caja.relleno = Qt::red;
        // No outline, so the red area is exactly the rectangle from 18 to 62 across and 58 to 68
        // down.
        caja.grosor = 0;
        Documento d;
        d.paginas.append(Pagina());
        // The order is part of the test. Black regular and blue bold alternate, so grouping has to
        // gather words that are apart, and the box comes right after "Tapado": drawing all the
        // black text last would bring that word back on top.
        d.paginas[0].trazos = {texto("Uno", 20, 20, false, Qt::black),
                               texto("Dos", 70, 20, true, Qt::blue),
                               texto("Tres", 120, 20, false, Qt::black),
                               texto("Cuatro", 20, 40, true, Qt::blue),
                               texto("Tapado", 20, 60, false, Qt::black),
                               caja,
                               texto("Subrayado", 20, 80, false, Qt::black, true),
                               texto("Lejos", 120, 80, false, Qt::black)};
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("agrupado.pdf"));
        GuardaPdf(d, pdf, QStringLiteral("Prueba"));

        const QList<Prueba::Palabra> palabras = Prueba::PalabrasPdf(pdf);
        // Seven words, "Tapado" included: the box hides it in the picture, but it remains in the
        // file's text.
        QCOMPARE(palabras.size(), 7);
        for (const Trazo& t : d.paginas[0].trazos) {
            if (t.tipo != Trazo::Tipo::Texto) continue;
            const QRectF c = Prueba::CajaPalabra(palabras, t.lineas[0]);
            QVERIFY2(!c.isEmpty(), qPrintable(t.lineas[0]));
            // Strokes are in millimetres and the words read back in centimetres. Each word must
            // start within half a millimetre of its rectangle and, below, stay inside its height.
            QVERIFY2(qAbs(c.left() - t.rect.left() / 10) < 0.05, qPrintable(t.lineas[0]));
            QVERIFY2(c.top() > t.rect.top() / 10 && c.bottom() < t.rect.bottom() / 10,
                     qPrintable(t.lineas[0]));
        }

        const QImage hoja = Prueba::ImagenPdf(pdf);
        QVERIFY(!hoja.isNull());
        auto oscuro = [](QColor c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; };
        // The box covers its text: nothing dark inside it.
        const QRectF tapa(QPointF(1.85, 5.85), QPointF(6.15, 6.75));
        QVERIFY(Prueba::CajaColor(
                    hoja.copy(QRectF(tapa.topLeft() * Prueba::kPxPorCm, tapa.bottomRight() * Prueba::kPxPorCm)
                                  .toRect()),
                    oscuro)
                    .isEmpty());
        // The blue texts, and only they, are blue.
        const QRectF azul = Prueba::CajaColor(
            hoja, [](QColor c) { return c.blue() > 150 && c.red() < 100 && c.green() < 100; });
        // "Cuatro" starts at 2.0 cm and "Dos" at 7.0, so the blue must reach from one to past the
        // other, and end before 12.0, where the black "Tres" begins.
        QVERIFY(azul.left() < 2.1 && azul.right() > 7.3 && azul.right() < 11.5);
        QVERIFY(azul.top() > 1.9 && azul.bottom() < 4.7);
        // The underline runs under "Subrayado" alone.
        const QLineF regla = Prueba::ReglaPdf(hoja);
        // The rectangle of "Subrayado" goes from 8.0 to 9.44 cm down, and the line must lie in its
        // lower part. It must also be shorter than the 8 cm of the rectangle; if it ran on to
        // "Lejos", which starts at 12 cm, it would be longer.
        QVERIFY2(regla.y1() > 8.4 && regla.y1() < 9.44, qPrintable(QString::number(regla.y1())));
        QVERIFY2(regla.length() > 3 && regla.length() < 8, qPrintable(QString::number(regla.length())));
    }

    // A long run of documents is written in parts and joined: every page in its order, on
    // its own paper, numbered within its document, its texts, fonts and boxes in place.
    void pdfLargo() {
        // 116 pages in all, with a change to landscape and back, and a last document of a single
        // page.
        const Documento a = Hojas(QStringLiteral("Uno"), 70, false),
                        b = Hojas(QStringLiteral("Dos"), 45, true),
                        c = Hojas(QStringLiteral("Tres"), 1, false);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("largo.pdf"));
        // The list holds plain pointers, so the documents must outlive the call.
        GuardaPdf(QList<const Documento*>{&a, &b, &c}, pdf, QStringLiteral("Listado de Turnos"));
        CompruebaHojas(pdf, {{QStringLiteral("Uno"), 70, false},
                             {QStringLiteral("Dos"), 45, true},
                             {QStringLiteral("Tres"), 1, false}});
        // The file's own title, as the first part carries it.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(30000);
        const QString datos = QString::fromUtf8(info.readAllStandardOutput());
        // pdfinfo pads its labels with a varying number of spaces, hence the " +".
        QVERIFY2(datos.contains(QRegularExpression(QStringLiteral("Title: +Listado de Turnos\n"))),
                 qPrintable(datos));
    }

    // Files of Qt's writer joined directly, each with its own fonts and paper.
    void unePdf() {
        QTemporaryDir dir;
        QList<QByteArray> archivos;
        const QList<std::tuple<QString, int, bool>> documentos = {{QStringLiteral("Uno"), 1, false},
                                                                  {QStringLiteral("Dos"), 3, true},
                                                                  {QStringLiteral("Tres"), 2, false}};
        for (const auto& [marca, paginas, horizontal] : documentos) {
            const QString ruta = dir.filePath(marca + QStringLiteral(".pdf"));
            // Each document is a complete file written by itself, so the three repeat font names
            // and object numbers that must not clash once joined.
            GuardaPdf(Hojas(marca, paginas, horizontal), ruta, QStringLiteral("Prueba"));
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadOnly));
            archivos.append(f.readAll());
        }
        // An empty optional means that the files could not be joined.
        const std::optional<QByteArray> unido = UnePdf(archivos);
        QVERIFY(unido);
        const QString pdf = dir.filePath(QStringLiteral("unido.pdf"));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(*unido);
        // Closed before checking, so that everything is on disk when the poppler programs open the
        // file by its path.
        f.close();
        CompruebaHojas(pdf, documentos);
    }

    // A file not laid out as Qt's writer lays its files, or missing what its pages use, is
    // not joined.
    void unePdfRechaza_data() {
        // Each replacement is as long as what it replaces, so the offsets in the cross-reference
        // table stay right and the file is refused for the one thing changed. An empty puesto
        // instead means replacing the whole file.
        QTest::addColumn<QByteArray>("buscado");
        QTest::addColumn<QByteArray>("puesto");
        QTest::newRow("no es un PDF") << QByteArray("%PDF") << QByteArray();
        QTest::newRow("sin tabla de referencias") << QByteArray("startxref") << QByteArray("startxreg");
        QTest::newRow("tabla en otro lugar") << QByteArray("\nxref\n") << QByteArray("\nxreg\n");
        // The newline keeps the search from stopping at "/Type /Pages"; a page then passes for a
        // node of the page tree.
        QTest::newRow("árbol de páginas anidado")
            << QByteArray("/Type /Page\n") << QByteArray("/Type /Pages");
        // In the cross-reference table "n" marks an object in use and "f" a free one, so an object
        // that the file contains is declared absent.
        QTest::newRow("falta un objeto") << QByteArray(" 00000 n \n") << QByteArray(" 00000 f \n");
    }
    void unePdfRechaza() {
        QFETCH(QByteArray, buscado);
        QFETCH(QByteArray, puesto);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("a.pdf"));
        GuardaPdf(Hojas(QStringLiteral("Uno"), 2, false), ruta, QStringLiteral("Prueba"));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bueno = f.readAll();
        // The unchanged file joins with itself, so the refusal at the end can be due only to the
        // change.
        QVERIFY(UnePdf({bueno, bueno}));
        QByteArray malo = bueno;
        if (puesto.isEmpty()) {
            malo = "<html></html>";
        } else {
            // The last entry of the table, or the first of anything else.
            const qsizetype i = buscado.startsWith(' ') ? malo.lastIndexOf(buscado) : malo.indexOf(buscado);
            // Without this, a pattern that the writer no longer produces would leave the file as
            // it was.
            QVERIFY(i >= 0);
            malo.replace(i, buscado.size(), puesto);
        }
        QVERIFY(!UnePdf({bueno, malo}));
    }

    // A report saved as PDF holds patient data: under the usual umask (022) its file is its
    // owner's only (0600), new or in place of one open to all, and nothing else is left
    // beside it.
    void pdfSoloDelDuenio_data() {
        QTest::addColumn<bool>("anterior");
        QTest::newRow("nuevo") << false;
        QTest::newRow("en lugar de uno abierto a todos") << true;
    }
    void pdfSoloDelDuenio() {
        QFETCH(bool, anterior);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("Listado.pdf"));
        if (anterior) {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("anterior");
            f.close();
            // Owner may read and write, group and others may read (0644): permissions that the new
            // file must not inherit.
            QVERIFY(QFile::setPermissions(pdf, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        Documento d;
        d.paginas.append(Pagina());
        Trazo t;
        t.rect = QRectF(20, 20, 45, 6);
        t.lineas = QStringList{QStringLiteral("Paciente")};
        t.unaLinea = true;
        t.altoLinea = 4;
        t.fuente.familia = QStringLiteral("Liberation Sans");
        t.fuente.tamano = 10;
        d.paginas[0].trazos = {t};
        // umask belongs to the whole process and returns the former value, which is put back right
        // after saving so that later tests are not affected.
        const mode_t antes = umask(022);
        GuardaPdf(d, pdf, QStringLiteral("Prueba"));
        umask(antes);
        // Qt also reports what the current user may do, through ReadUser and WriteUser. Those bits
        // are masked out so that only the owner's, group's and others' permissions are compared.
        QCOMPARE(QFileInfo(pdf).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The new text is read back, so in the second row the former content has really been
        // replaced.
        QCOMPARE(Prueba::PalabrasPdf(pdf).value(0).texto, QStringLiteral("Paciente"));
        // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Listado.pdf"});
    }
};

// Supplies main() with the application object that fonts and painting need. The .moc file has to
// be included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstMotorInformes)
#include "tst_motorinformes.moc"
