// The recommended daily intakes without a window: the shipped table, where each amount
// goes in the viewer, and the editor's save of one nutrient.
#include "core/base/error.h"
#include "foods/ingestasrecomendadas.h"
#include "tests/foods/alimentos_prueba.h"

#include <QMap>
#include <QRegularExpression>
#include <QtTest>

using namespace IngestasRecomendadas;
using namespace AlimentosPrueba;
using namespace ModZelt;

using Importe = IngestasRecomendadas::Valor;

namespace {

// Builds a band from literals. Only the category goes through UTF-8, as it may carry accents. The
// age unit comes last, so that most callers can leave it at "A"; the viewer's bands pass it empty.
Banda B(const char* orden, const char* categoria, const char* desde, const char* hasta, const char* ordenSexo,
        const char* sexo, const char* edad = "A") {
    // Filled by position: Edad is the third field of Banda although it is the last argument here.
    return {QString::fromLatin1(orden), QString::fromUtf8(categoria), QString::fromLatin1(edad),
            QString::fromLatin1(desde), QString::fromLatin1(hasta),   QString::fromLatin1(ordenSexo),
            QString::fromLatin1(sexo)};
}

// Rows of the table for one nutrient, one per band, with the given keys and amounts.
void Fila(int id, const Banda& b, int componente, const QString& valor) {
    // The band's texts become integers for the numeric keys, while the amount is bound as text, so
    // callers write it with a point, as in "1000.5".
    Ejecuta(
        QStringLiteral("INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, "
                       "OrdenSexo, Sexo, IdComponente, Valor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, b.orden.toInt(), b.categoria, b.edad, b.edadDesde.toInt(), b.edadHasta.toInt(),
         b.ordenSexo.toInt(), b.sexo, componente, valor});
}

// Turns each cell into one text, so 56 at row 2, column 1 reads "2,1=56" and a failed comparison
// shows which cell is off. The order of the cells is kept, which makes it part of what is
// compared.
QStringList Texto(const QVector<Celda>& celdas) {
    QStringList r;
    for (const Celda& c : celdas)
        r << QStringLiteral("%1,%2=%3").arg(c.fila).arg(c.columna).arg(c.texto);
    return r;
}

// Keys and amounts of a nutrient's rows, in key order.
QStringList Guardadas(int componente) {
    // Each row becomes key, sex, lower age and amount, as in "10:M19=70". With the key in the text
    // and in the sort, a save that numbers its rows otherwise shows up at once. A nutrient without
    // rows gives an empty list, which the delete test relies on.
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT Id, Sexo, EdadDesde, Valor FROM nIngestasRecomendadas WHERE "
                                     "IdComponente = ? ORDER BY Id"),
                      {componente});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << rs->Texto("Id") + QLatin1Char(':') + rs->Texto("Sexo") + rs->Texto("EdadDesde") +
                 QLatin1Char('=') + rs->Texto("Valor");
    return r;
}

} // namespace

// Needed to carry the vector through addColumn() and QFETCH. It stands at global scope, outside
// the unnamed namespace, because the macro specialises a Qt template.
Q_DECLARE_METATYPE(QVector<Importe>)

class TestIngestasRecomendadas : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

    // A small table of three bands: nutrient 4 has rows 1 to 3, nutrient 15 rows 7 to 9.
    void TablaChica() {
        // The shipped rows go first, since the bands offered for a nutrient come from the rows of
        // this same table; any row left would add bands to the three expected.
        Ejecuta(QStringLiteral("DELETE FROM nIngestasRecomendadas"));
        const Banda bandas[] = {B("1", "Embarazo", "19", "30", "2", "M"),
                                B("3", "General", "19", "30", "1", "V"),
                                B("3", "General", "19", "30", "2", "M")};
        for (int i = 0; i < 3; ++i) {
            // The amounts fall by ten per band: 70, 60 and 50 under keys 1, 2 and 3.
            Fila(1 + i, bandas[i], 4, QStringLiteral("%1").arg(70 - 10 * i));
            // Keys 7 to 9 belong to the other nutrient and lie above those of nutrient 4. The
            // highest key is therefore 9, from which the save tests work out theirs.
            Fila(7 + i, bandas[i], 15, QStringLiteral("1000.5"));
        }
    }

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        // The slots below delete and rewrite the table, so each case, data rows included, starts
        // from a reset environment.
        entorno->Reinicia();
        // Set again for each case because some data rows switch to en_US; the expected "0,5" and
        // "1000,5" need the decimal comma.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }
    // Lifts a failure armed with Falla() even if the slot stopped at a failed check.
    void cleanup() { QuitaFalla(); }

    // The shipped table keeps the rules the viewer and the editor rely on: every nutrient
    // with rows has exactly one per band, in key order the bands' listing order, and a
    // band's Orden, OrdenSexo and Edad are alike for every nutrient (else there would be
    // more distinct bands).
    void tablaEntregadaCumpleLasReglas() {
        QStringList bandas;
        // All seven fields go into the text, so two bands that differ just in Orden, OrdenSexo or
        // Edad count as two and break the expected 20.
        for (const Banda& b : BandasEditor())
            bandas << QStringList{b.orden, b.categoria, b.edad, b.edadDesde, b.edadHasta, b.ordenSexo, b.sexo}
                          .join('|');
        QCOMPARE(bandas.size(), 20);
        // The LEFT JOIN keeps amounts whose nutrient is not in the catalogue, with Existe null, so
        // that they fail below; an inner join would drop them unnoticed. The sort by key within a
        // nutrient gives the order compared later.
        const RsPtr rs = AbreRecordset(QStringLiteral(
            "SELECT i.*, c.IdComponente AS Existe FROM nIngestasRecomendadas i LEFT JOIN nComponentes c ON "
            "i.IdComponente = c.IdComponente ORDER BY i.IdComponente, i.Id"));
        // A QMap hands out its keys in ascending order, so keys() can be compared directly with
        // the list built by counting up.
        QMap<int, QStringList> porNutriente;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            QVERIFY2(!rs->EsNulo("Existe"), qPrintable(rs->Texto("IdComponente")));
            porNutriente[rs->Valor("IdComponente").toInt()]
                << QStringList{rs->Texto("Orden"),     rs->Texto("Categoria"), rs->Texto("Edad"),
                               rs->Texto("EdadDesde"), rs->Texto("EdadHasta"), rs->Texto("OrdenSexo"),
                               rs->Texto("Sexo")}
                       .join('|');
            // Amounts are plain numbers with a point.
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"))
                         .match(rs->Texto("Valor"))
                         .hasMatch(),
                     qPrintable(rs->Texto("Valor")));
        }
        // One comparison per nutrient covers a band left out, a band given twice and rows in
        // another order.
        for (auto it = porNutriente.cbegin(); it != porNutriente.cend(); ++it)
            QCOMPARE(it.value(), bandas);
        // Energy, fat, its acids, cholesterol and sugars: the tables give no amount.
        const QList<int> sinFilas{1, 5, 6, 7, 9, 10, 12, 14};
        QList<int> conFilas;
        // Of the 32 numbers from 2 to 33, seven are in sinFilas, which leaves 25 nutrients with
        // rows. The eighth excluded, 1, lies before the range. The lookup of a woman's bands
        // counts on the same 25.
        for (int c = 2; c <= 33; ++c)
            if (!sinFilas.contains(c)) conFilas << c;
        QCOMPARE(porNutriente.keys(), conFilas);
        QCOMPARE(bandas.first(), QStringLiteral("1|Embarazo|A|14|18|2|M"));
        QCOMPARE(bandas.last(), QStringLiteral("3|Población general|A|71|110|2|M"));
    }

    // Amounts read in each nutrient's unit, as the tables give them.
    void tablaEntregadaEnLaUnidadDeCadaNutriente_data() {
        QTest::addColumn<int>("componente");
        QTest::addColumn<QString>("categoria");
        // Lower age of the band. Together with nutrient, category and sex it picks the row to
        // read.
        QTest::addColumn<int>("desde");
        QTest::addColumn<QString>("sexo");
        QTest::addColumn<QString>("valor");
        QTest::newRow("agua en gramos") << 2 << "Población general" << 19 << "V"
                                        << "3700";
        // Sex "N" marks a band for both sexes, which the grids show as "-".
        QTest::newRow("fibra niños") << 3 << "Población general" << 4 << "N"
                                     << "25";
        QTest::newRow("proteínas lactancia") << 4 << "Lactancia" << 14 << "M"
                                             << "71";
        QTest::newRow("sodio 1 a 3") << 8 << "Población general" << 1 << "N"
                                     << "800";
        QTest::newRow("hidratos embarazo") << 11 << "Embarazo" << 31 << "M"
                                           << "175";
        QTest::newRow("potasio varón") << 13 << "Población general" << 31 << "V"
                                       << "3400";
        QTest::newRow("calcio mujer 51") << 15 << "Población general" << 51 << "M"
                                         << "1200";
        QTest::newRow("hierro mujer 19") << 17 << "Población general" << 19 << "M"
                                         << "18";
        // A fraction is stored with a point, whatever the locale in use.
        QTest::newRow("cobre en miligramos") << 20 << "Población general" << 19 << "V"
                                             << "0.9";
        QTest::newRow("cobre niños") << 20 << "Población general" << 1 << "N"
                                     << "0.34";
        QTest::newRow("yodo lactancia") << 22 << "Lactancia" << 19 << "M"
                                        << "290";
        QTest::newRow("vitamina A lactancia") << 23 << "Lactancia" << 14 << "M"
                                              << "1200";
        QTest::newRow("vitamina D 71") << 24 << "Población general" << 71 << "M"
                                       << "20";
        QTest::newRow("vitamina K varón") << 26 << "Población general" << 51 << "V"
                                          << "120";
        QTest::newRow("B6 mujer 51") << 30 << "Población general" << 51 << "M"
                                     << "1.5";
        QTest::newRow("folato embarazo") << 31 << "Embarazo" << 19 << "M"
                                         << "600";
        QTest::newRow("vitamina C varón 14") << 33 << "Población general" << 14 << "V"
                                             << "75";
    }
    void tablaEntregadaEnLaUnidadDeCadaNutriente() {
        QFETCH(int, componente);
        QFETCH(QString, categoria);
        QFETCH(int, desde);
        QFETCH(QString, sexo);
        QFETCH(QString, valor);
        // Compared as text, not as a number, so "0.90" would not pass for "0.9".
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT Valor FROM nIngestasRecomendadas WHERE IdComponente = ? AND "
                                      "Categoria = ? AND EdadDesde = ? AND Sexo = ?"),
                       {componente, categoria, desde, sexo})
                .toString(),
            valor);
    }

    // A woman's lookup in key order ends on the general band, after pregnancy and lactation.
    void busquedaDeUnaMujerTerminaEnLaBandaGeneral() {
        // Nutrients are not filtered, so the result holds all bands that fit a woman of 25:
        // pregnancy, lactation and general for each of the 25 nutrients, 75 rows. Code that reads
        // such rows by key and keeps the last one ends on the general amount, so the keys must
        // leave that band behind the other two.
        const RsPtr rs =
            AbreRecordset(QStringLiteral("SELECT Categoria FROM nIngestasRecomendadas WHERE Edad = 'A' "
                                         "AND EdadDesde <= 25 AND EdadHasta >= 25 AND Sexo = 'M' "
                                         "ORDER BY Id"));
        QCOMPARE(rs->RecordCount(), 25 * 3);
        rs->MoveLast();
        QCOMPARE(rs->Texto("Categoria"), QStringLiteral("Población general"));
    }

    void sexoEnLasGrillas_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("visor");
        QTest::addColumn<QString>("editor");
        QTest::newRow("varón") << "V"
                               << "VARON"
                               << "VARON";
        QTest::newRow("mujer") << "M"
                               << "MUJER"
                               << "MUJER";
        QTest::newRow("ambos") << "N"
                               << "-"
                               << "-";
        // The two grids part ways on a code they do not know. The viewer leaves the cell blank,
        // but the editor shows the code as it is, because its cell is read back when saving and a
        // blank would lose it.
        QTest::newRow("otro código") << "X"
                                     << ""
                                     << "X";
        // Codes are matched with their case here, so "v" is treated as unknown.
        QTest::newRow("minúscula") << "v"
                                   << ""
                                   << "v";
    }
    void sexoEnLasGrillas() {
        QFETCH(QString, codigo);
        QFETCH(QString, visor);
        QFETCH(QString, editor);
        QCOMPARE(SexoVisor(codigo), visor);
        QCOMPARE(SexoEditor(codigo), editor);
        // What the editor shows is written back as the stored code.
        QCOMPARE(CodigoSexo(editor), codigo);
    }

    void valorMostradoYGuardado_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("visible");
        QTest::newRow("coma") << "es_AR"
                              << "0.34"
                              << "0,34";
        QTest::newRow("punto") << "en_US"
                               << "0.34"
                               << "0.34";
        // No thousands separator is put in, so 1300 does not become "1.300" in es_AR.
        QTest::newRow("entero sin miles") << "es_AR"
                                          << "1300"
                                          << "1300";
        // The amount is shown as a number, not as the stored text, so trailing zeros go.
        QTest::newRow("ceros de más") << "es_AR"
                                      << "2.50"
                                      << "2,5";
        QTest::newRow("cero") << "es_AR"
                              << "0"
                              << "0";
    }
    void valorMostradoYGuardado() {
        QFETCH(QString, locale);
        QFETCH(QString, guardado);
        QFETCH(QString, visible);
        Prueba::EstableceLocale(locale);
        QCOMPARE(ValorVisible(guardado), visible);
        // Shown and saved again, an amount keeps its value.
        QCOMPARE(ValorVisible(ValorGuardado(visible)), visible);
    }

    // A stored text that is no plain number shows as stored.
    void valorNoNumericoSeMuestraComoEsta() {
        QCOMPARE(ValorVisible(QStringLiteral("ver nota")), QStringLiteral("ver nota"));
        // Stored amounts have a point in every locale. A comma makes this text no number even
        // under es_AR, so it passes through unchanged.
        QCOMPARE(ValorVisible(QStringLiteral("1,5")), QStringLiteral("1,5"));
        // An empty stored text stays empty on screen, whereas an empty cell is saved as "0".
        QCOMPARE(ValorVisible(QString()), QString());
    }

    void valorEscrito_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("guardado"); // empty: refused
        QTest::newRow("vacío") << "es_AR"
                               << ""
                               << "0";
        // Blanks alone count as an empty cell and are saved as zero, not refused.
        QTest::newRow("blancos") << "es_AR"
                                 << "   "
                                 << "0";
        QTest::newRow("coma") << "es_AR"
                              << "0,9"
                              << "0.9";
        QTest::newRow("punto en puesto con punto") << "en_US"
                                                   << "2.4"
                                                   << "2.4";
        QTest::newRow("entero") << "es_AR"
                                << "1300"
                                << "1300";
        QTest::newRow("blancos alrededor") << "es_AR"
                                           << " 15 "
                                           << "15";
        // In es_AR the point separates thousands, so this is one thousand three hundred and not
        // 1.3.
        QTest::newRow("miles como los escribe el programa") << "es_AR"
                                                            << "1.300"
                                                            << "1300";
        QTest::newRow("dos comas") << "es_AR"
                                   << "1,2,3"
                                   << "";
        QTest::newRow("letras") << "es_AR"
                                << "12a"
                                << "";
        // The form is valid, but the value is beyond the range of a double and becomes infinite,
        // which is refused as well.
        QTest::newRow("infinito") << "en_US"
                                  << "1e999"
                                  << "";
    }
    void valorEscrito() {
        QFETCH(QString, locale);
        QFETCH(QString, escrito);
        QFETCH(QString, guardado);
        Prueba::EstableceLocale(locale);
        // An empty text can mark the refusals because no accepted input is saved as one: even an
        // empty cell gives "0".
        if (guardado.isEmpty()) {
            // Written as try and catch, since the number of the error is checked and not just that
            // one is thrown. QFAIL returns from the slot instead of throwing, so the handler does
            // not swallow it.
            try {
                const QString r = ValorGuardado(escrito);
                QFAIL(qPrintable(QStringLiteral("aceptado como ") + r));
            } catch (const ErrorTavelo& e) {
                QCOMPARE(e.Numero(), ErrorTavelo::ValorInvalido);
            }
        } else {
            QCOMPARE(ValorGuardado(escrito), guardado);
        }
    }

    // Each amount goes to the row of its band and the column of its nutrient, whatever
    // order the rows come in and whatever rules the data breaks.
    void cadaValorEnLaCeldaDeSuBandaYNutriente_data() {
        QTest::addColumn<QVector<Importe>>("valores");
        QTest::addColumn<QStringList>("celdas");
        // These three bands are rows 1, 2 and 3 of the grid, and nutrients 4 and 15 its columns 1
        // and 2. Amounts start at row 1, column 1.
        const Banda emb = B("1", "Embarazo", "19", "30", "2", "M");
        const Banda v = B("3", "General", "19", "30", "1", "V");
        const Banda m = B("3", "General", "19", "30", "2", "M");
        QTest::newRow("completos") << QVector<Importe>{{"4", emb, "71"},  {"4", v, "56"},
                                                       {"4", m, "46"},    {"15", emb, "1000"},
                                                       {"15", v, "1000"}, {"15", m, "1000"}}
                                   << QStringList{"1,1=71",   "2,1=56",   "3,1=46",
                                                  "1,2=1000", "2,2=1000", "3,2=1000"};
        // The band without an amount gets no cell at all, not one with a zero.
        QTest::newRow("falta una banda")
            << QVector<Importe>{{"4", v, "56"}, {"4", m, "46"}, {"15", emb, "1000"}}
            << QStringList{"2,1=56", "3,1=46", "1,2=1000"};
        // Cells come out in the order of the amounts; each place is looked up, not counted from
        // the one before.
        QTest::newRow("fuera de orden")
            << QVector<Importe>{{"4", m, "46"}, {"4", emb, "71"}} << QStringList{"3,1=46", "1,1=71"};
        // Both amounts point at row 2, column 1. The later 60 replaces 56, and a single cell is
        // returned.
        QTest::newRow("dos filas para una banda: queda la última")
            << QVector<Importe>{{"4", v, "56"}, {"4", v, "60"}} << QStringList{"2,1=60"};
        // The viewer's bands carry no Edad, so a row with "M" and one with "A" fall on the same
        // cell and the later amount stays.
        QTest::newRow("difieren sólo en la edad")
            << QVector<Importe>{{"4", v, "56"}, {"4", B("3", "General", "19", "30", "1", "V", "M"), "4"}}
            << QStringList{"2,1=4"};
        // Category and sex are matched regardless of case, here "GENERAL" and "v".
        QTest::newRow("categoría en otras mayúsculas")
            << QVector<Importe>{{"4", B("3", "GENERAL", "19", "30", "1", "v"), "56"}}
            << QStringList{"2,1=56"};
        QTest::newRow("nutriente sin columna")
            << QVector<Importe>{{"99", v, "1"}, {"4", v, "56"}} << QStringList{"2,1=56"};
        // No band runs from 51 to 70, so the amount is dropped rather than put in the nearest row.
        QTest::newRow("banda que no está")
            << QVector<Importe>{{"4", B("3", "General", "51", "70", "1", "V"), "56"}} << QStringList{};
    }
    void cadaValorEnLaCeldaDeSuBandaYNutriente() {
        QFETCH(QVector<Importe>, valores);
        QFETCH(QStringList, celdas);
        // Edad is empty here, just as BandasVisor() returns it; the amounts come with "A" and must
        // still find their row.
        const QVector<Banda> bandas{B("1", "Embarazo", "19", "30", "2", "M", ""),
                                    B("3", "General", "19", "30", "1", "V", ""),
                                    B("3", "General", "19", "30", "2", "M", "")};
        const QVector<Nutriente> nutrientes{{"4", "Proteínas (grs.)"}, {"15", "Calcio (mlgrs.)"}};
        QCOMPARE(Texto(UbicaValores(bandas, nutrientes, valores)), celdas);
    }

    void planSoloConFilasDeBandaYClavesSeguidas() {
        // Four rows of the grid, the second without a band. That one is passed over even though it
        // has an amount, and it uses up no key, so the others get 41, 42 and 43 without a gap.
        const QVector<FilaEditor> filas{{"0", B("1", "Embarazo", "19", "30", "2", "M"), "71"},
                                        {"0", Banda{}, "5"},
                                        {"0", B("3", "General", "19", "30", "1", "V"), ""},
                                        {"0", B("3", "General", "19", "30", "2", "M"), "0,5"}};
        const QVector<FilaGuardada> plan = PlanGrabacion(filas, 41);
        QCOMPARE(plan.size(), 3);
        QCOMPARE(plan[0].id, 41);
        QCOMPARE(plan[1].id, 42);
        QCOMPARE(plan[2].id, 43);
        // An empty amount is planned as "0", and "0,5" is turned into its stored form with a
        // point.
        QCOMPARE(plan[1].valor, QStringLiteral("0"));
        QCOMPARE(plan[2].valor, QStringLiteral("0.5"));
        QCOMPARE(plan[2].banda.sexo, QStringLiteral("M"));
        // A grid holding nothing but a row without a band gives an empty plan.
        QVERIFY(PlanGrabacion({{"0", Banda{}, "0"}}, 1).isEmpty());
    }

    void nutrienteSinFilasOfreceCadaBandaConCero() {
        TablaChica();
        // Nutrient 33 has no rows in the small table, so its bands are taken from those of the
        // other nutrients. The key "0" stands for a row not stored yet.
        const QVector<FilaEditor> filas = FilasNutriente(QStringLiteral("33"));
        QCOMPARE(filas.size(), 3);
        for (const FilaEditor& f : filas) {
            QCOMPARE(f.id, QStringLiteral("0"));
            QCOMPARE(f.valor, QStringLiteral("0"));
            QCOMPARE(f.banda.edad, QStringLiteral("A"));
        }
        QCOMPARE(filas[0].banda.categoria, QStringLiteral("Embarazo"));
        QCOMPARE(filas[2].banda.sexo, QStringLiteral("M"));
        // With rows: its own, by Orden then key, amounts as a cell shows them.
        const QVector<FilaEditor> calcio = FilasNutriente(QStringLiteral("15"));
        QCOMPARE(calcio.size(), 3);
        QCOMPARE(calcio[0].id, QStringLiteral("7"));
        // Shown with the decimal comma of es_AR and, again, without a thousands separator.
        QCOMPARE(calcio[0].valor, QStringLiteral("1000,5"));
        // A table without bands offers nothing.
        Ejecuta(QStringLiteral("DELETE FROM nIngestasRecomendadas"));
        QVERIFY(FilasNutriente(QStringLiteral("4")).isEmpty());
    }

    // The save replaces the nutrient's rows with keys above every other, in band order.
    void grabarDaClavesSeguidasSobreTodas() {
        TablaChica();
        QVector<FilaEditor> filas = FilasNutriente(QStringLiteral("4"));
        // Typed as a user would in es_AR; it must reach the table as "57.5".
        filas[1].valor = QStringLiteral("57,5");
        GrabaNutriente(QStringLiteral("4"), filas);
        // The highest key left is 9, held by nutrient 15, so the new rows take 10, 11 and 12. The
        // freed 1 to 3 are not used again.
        QCOMPARE(Guardadas(4), (QStringList{"10:M19=70", "11:V19=57.5", "12:M19=50"}));
        QCOMPARE(Guardadas(15).size(), 3);
        // Saved again unchanged: the same amounts, their keys given again above the others.
        GrabaNutriente(QStringLiteral("4"), FilasNutriente(QStringLiteral("4")));
        // The keys come out the same because the nutrient's own rows go before the new keys are
        // worked out: without 10 to 12 the highest is 9 once more.
        QCOMPARE(Guardadas(4), (QStringList{"10:M19=70", "11:V19=57.5", "12:M19=50"}));
        // A nutrient without rows gets one row per band with "0".
        GrabaNutriente(QStringLiteral("33"), FilasNutriente(QStringLiteral("33")));
        // Now nutrient 4 holds up to 12, so the three bands get 13 to 15.
        QCOMPARE(Guardadas(33), (QStringList{"13:M19=0", "14:V19=0", "15:M19=0"}));
        QCOMPARE(ValorUnico("SELECT Categoria FROM nIngestasRecomendadas WHERE Id = 13").toString(),
                 QStringLiteral("Embarazo"));
    }

    // A failure inside the save, or an amount that is no number, keeps the old rows.
    void falloAlGrabarConservaLasFilas_data() {
        // Chooses between a failure raised by the database while writing and an amount refused on
        // conversion.
        QTest::addColumn<bool>("forzado");
        QTest::newRow("falla la base a mitad") << true;
        QTest::newRow("importe que no es un número") << false;
    }
    void falloAlGrabarConservaLasFilas() {
        QFETCH(bool, forzado);
        TablaChica();
        QVector<FilaEditor> filas = FilasNutriente(QStringLiteral("4"));
        // The second band is the one with sex "V", so the forced failure comes after the first row
        // could already have been inserted. The old rows can only survive if the delete and that
        // insert are undone together. In the other case the third amount cannot be converted.
        if (forzado)
            Falla("nIngestasRecomendadas", "INSERT", "NEW.Sexo = 'V'");
        else
            filas[2].valor = QStringLiteral("5x");
        // The two cases may throw different types, so the common base class is expected. What
        // matters is the check that follows: keys 1 to 3 with their old amounts.
        QVERIFY_THROWS_EXCEPTION(std::exception, GrabaNutriente(QStringLiteral("4"), filas));
        QCOMPARE(Guardadas(4), (QStringList{"1:M19=70", "2:V19=60", "3:M19=50"}));
    }

    void grabarSinBandasNoEscribeNada() {
        Ejecuta(QStringLiteral("DELETE FROM nIngestasRecomendadas"));
        // The only row has no band, so the plan is empty and nothing is inserted; a row with blank
        // keys would otherwise become a band of its own.
        GrabaNutriente(QStringLiteral("4"), {{"0", Banda{}, "0"}});
        QCOMPARE(AbmPrueba::Cuenta("nIngestasRecomendadas"), 0);
    }

    void borrarQuitaSoloLasFilasDelNutriente() {
        TablaChica();
        // Nutrient 15 shares the same three bands, so its rows show that the delete goes by
        // nutrient and not by band.
        BorraNutriente(QStringLiteral("4"));
        QVERIFY(Guardadas(4).isEmpty());
        QCOMPARE(Guardadas(15).size(), 3);
    }

    // The viewer's reads: bands in listing order, a group's nutrients with rows by Orden.
    void lecturasDelVisor() {
        TablaChica();
        const QVector<Banda> bandas = BandasVisor();
        QCOMPARE(bandas.size(), 3);
        QCOMPARE(bandas[0].categoria, QStringLiteral("Embarazo"));
        QCOMPARE(bandas[1].sexo, QStringLiteral("V"));
        // The viewer's bands leave Edad out, which is why amounts are placed without looking at
        // it.
        QVERIFY(bandas[1].edad.isEmpty());
        // Only nutrients with rows are given, so of group 1 just nutrient 4 appears.
        const QVector<Nutriente> macro = NutrientesGrupo(1);
        QCOMPARE(macro.size(), 1);
        QCOMPARE(macro[0].titulo, QStringLiteral("Proteínas (grs.)"));
        // Nutrient 15 is the one with rows in group 2, and it brings one amount for each of the
        // three bands.
        QCOMPARE(ValoresGrupo(2).size(), 3);
        QVERIFY(NutrientesGrupo(3).isEmpty());
        // Rows of a nutrient the catalogue does not hold are not read.
        Fila(50, bandas[0], 500, QStringLiteral("1"));
        // Still the three amounts of nutrient 4; the row just added for 500 does not appear.
        QCOMPARE(ValoresGrupo(1).size(), 3);
    }
};

QTEST_MAIN(TestIngestasRecomendadas)
#include "tst_ingestasrecomendadas.moc"
