// The macronutrient split, the fat link and the grams-per-kg calculators without a window,
// on a comma and on a point workstation.
#include "core/base/error.h"
#include "energy/reparto.h"
#include "tests/common/prueba.h"

#include <QtTest>

using namespace Reparto;

namespace {

// Texts of the cases are written with a point; the workstation's form has its separator.
QString Local(QString punto) {
    // Reads the default locale at the moment of the call, so a test must set its locale first. On
    // es_AR 66.7 becomes 66,7 and an empty text stays empty. Only the decimal point is handled, so
    // the cases are written without grouped thousands.
    if (QLocale().decimalPoint() == QLatin1String(",")) punto.replace(QLatin1Char('.'), QLatin1Char(','));
    return punto;
}

// The result of LeePunto is dereferenced without a check, so the text must be a readable number in
// point form, whatever the locale.
Decimal4 D(const char* punto) {
    return *Decimal4::LeePunto(QString::fromLatin1(punto));
}

const char* const Locales[] = {"es_AR", "en_US"};

} // namespace

// QtTest pairs a slot with the one of the same name ending in _data: that one declares columns and
// rows, and the slot then runs once per row. A QFETCH must repeat the column's name and type
// exactly, or the test aborts.
class TstReparto : public QObject {
    Q_OBJECT

  private slots:
    // One row traced: 2000 kcal at 55, 15 and 30 percent gives 1100, 300 and 600 kcal; at 4, 4 and
    // 9 kcal per gram that is 275, 75 and 66.67 g, the last shown as 66.7. Kcal and grams show one
    // decimal at most and drop a final zero, while the percentages keep their four decimals.
    void reparte_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("entrada");  // total, carbohydrates, proteins, fat
        QTest::addColumn<QStringList>("esperado"); // boxes 5 to 13
        QTest::addColumn<bool>("aviso");
        // An empty percentage counts as 0 and shows as "0", which here leaves the sum at 45 and
        // raises the warning. A total of 0 whose percentages add to 100 gives zeros without a
        // warning.
        const struct {
            const char* nombre;
            QStringList entrada, esperado;
            bool aviso;
        } casos[] = {
            {"2000 en 55, 15 y 30",
             {"2000", "55", "15", "30"},
             {"55", "15", "30", "1100", "300", "600", "275", "75", "66.7"},
             false},
            // 231.25 g: the half goes to the even digit; the sum is 95.
            {"1850 en 50, 20 y 25",
             {"1850", "50", "20", "25"},
             {"50", "20", "25", "925", "370", "462.5", "231.2", "92.5", "51.4"},
             true},
            {"un porcentaje vacío",
             {"2000", "", "15", "30"},
             {"0", "15", "30", "0", "300", "600", "0", "75", "66.7"},
             true},
            {"un porcentaje en cero con decimales",
             {"2000", "0.0", "15", "30"},
             {"0", "15", "30", "0", "300", "600", "0", "75", "66.7"},
             true},
            {"decimales",
             {"2000", "55.5", "14.5", "30"},
             {"55.5", "14.5", "30", "1110", "290", "600", "277.5", "72.5", "66.7"},
             false},
            // 300.15 and 300.45 kcal, to the even digit both.
            {"kcal con mitad hacia arriba",
             {"2001", "15", "15", "70"},
             {"15", "15", "70", "300.2", "300.2", "1400.7", "75", "75", "155.6"},
             false},
            {"kcal con mitad hacia abajo",
             {"2003", "15", "15", "70"},
             {"15", "15", "70", "300.4", "300.4", "1402.1", "75.1", "75.1", "155.8"},
             false},
            // The sum is taken with four decimals.
            {"suma exacta con cuatro decimales",
             {"1000", "33.3333", "33.3333", "33.3334"},
             {"33.3333", "33.3333", "33.3334", "333.3", "333.3", "333.3", "83.3", "83.3", "37"},
             false},
            {"suma casi cien",
             {"1000", "33.3333", "33.3333", "33.3333"},
             {"33.3333", "33.3333", "33.3333", "333.3", "333.3", "333.3", "83.3", "83.3", "37"},
             true},
            {"total cero", {"0", "55", "15", "30"}, {"55", "15", "30", "0", "0", "0", "0", "0", "0"}, false},
        };
        // The locale goes into the row's name, so that a failure tells which separator it came
        // from and the names stay distinct.
        for (const char* l : Locales)
            for (const auto& c : casos)
                QTest::addRow("%s (%s)", c.nombre, l)
                    << QString::fromLatin1(l) << c.entrada << c.esperado << c.aviso;
    }
    void reparte() {
        QFETCH(QString, locale);
        QFETCH(QStringList, entrada);
        QFETCH(QStringList, esperado);
        QFETCH(bool, aviso);
        Prueba::EstableceLocale(locale);
        const Resultado r =
            Reparte({Local(entrada[0]), Local(entrada[1]), Local(entrada[2]), Local(entrada[3])});
        // Same order as the expected list: percentages, kcal and grams, with carbohydrates,
        // proteins and fat inside each group. Changing it on one side only would compare one
        // nutrient with another.
        const QStringList obtenido{r.hidratos, r.proteinas, r.grasas,     r.kHidratos, r.kProteinas,
                                   r.kGrasas,  r.gHidratos, r.gProteinas, r.gGrasas};
        QStringList locales;
        for (const QString& e : esperado)
            locales << Local(e);
        // Compared as texts, so the separator and the number of decimals count as well as the
        // amount.
        QCOMPARE(obtenido, locales);
        // The flag tells that the percentages do not add to exactly 100: 33.3333 three times is
        // 99.9999 and sets it, while 33.3334 as the last makes 100 and does not. The nine results
        // are given either way.
        QCOMPARE(r.sumaDistinta, aviso);
    }

    // A box that is no number stops the split before any result.
    void reparteIlegible_data() {
        QTest::addColumn<QStringList>("entrada");
        QTest::newRow("total") << QStringList{"dos mil", "55", "15", "30"};
        QTest::newRow("hidratos") << QStringList{"2000", "55%", "15", "30"};
        // With the comma as separator, 15.5 must be refused, not read as fifteen and a half or as
        // 155.
        QTest::newRow("proteínas con el otro separador") << QStringList{"2000", "55", "15.5", "30"};
        QTest::newRow("grasas") << QStringList{"2000", "55", "15", "-"};
    }
    void reparteIlegible() {
        QFETCH(QStringList, entrada);
        // The entries go in without Local, which would turn 15.5 into a readable 15,5 and take
        // away the reason for its row.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        try {
            Reparte({entrada[0], entrada[1], entrada[2], entrada[3]});
            // Reached only when Reparte accepts the unreadable box; without this the row would
            // pass having checked nothing.
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            // Another number would mean that the split stopped for some other reason than a text
            // that is no number.
            QCOMPARE(e.Numero(), ErrorTavelo::TipoIncompatible);
        }
    }

    // The fat is what the other two percentages leave of 100: 100 - 55.5 - 15 = 29.5.
    void grasas_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("hidratos");
        QTest::addColumn<QString>("proteinas");
        QTest::addColumn<QString>("grasas"); // empty: an error
        for (const char* l : Locales) {
            const QString loc = QString::fromLatin1(l);
            QTest::addRow("55 y 15 (%s)", l) << loc << "55"
                                             << "15"
                                             << "30";
            QTest::addRow("55,5 y 15 (%s)", l) << loc << "55.5"
                                               << "15"
                                               << "29.5";
            // All four decimals are kept, 100 - 33.3333 - 33.3333 = 33.3334, so that the three
            // percentages add to exactly 100 in Reparte and raise no warning there.
            QTest::addRow("sin redondeo (%s)", l) << loc << "33.3333"
                                                  << "33.3333"
                                                  << "33.3334";
            // Past 100 the remainder comes back negative, 100 - 60 - 50 = -10, neither cut to 0
            // nor refused.
            QTest::addRow("más de cien (%s)", l) << loc << "60"
                                                 << "50"
                                                 << "-10";
            // An empty box is an error here, whereas Reparte takes an empty percentage as 0.
            QTest::addRow("hidratos vacío (%s)", l) << loc << ""
                                                    << "15"
                                                    << "";
            QTest::addRow("proteínas vacío (%s)", l) << loc << "55"
                                                     << ""
                                                     << "";
        }
    }
    void grasas() {
        QFETCH(QString, locale);
        QFETCH(QString, hidratos);
        QFETCH(QString, proteinas);
        QFETCH(QString, grasas);
        Prueba::EstableceLocale(locale);
        try {
            QCOMPARE(GrasasRestantes(Local(hidratos), Local(proteinas)), Local(grasas));
            // In a row that expects an error, an empty text returned in its place would satisfy
            // the comparison above; this check makes it fail.
            QVERIFY(!grasas.isEmpty());
        } catch (const ErrorTavelo& e) {
            // An error is right only in the rows without an expected fat; in the others its
            // description goes to the report.
            QVERIFY2(grasas.isEmpty(), qPrintable(e.Descripcion()));
        }
    }

    // 4 g per kg at 70 kg is 280 g, 1120 kcal and 56 percent of 2000. Digestibility changes only
    // the proteins' total grams: 1 g per kg at 70 kg and 80 percent still gives 280 kcal and 14
    // percent from 70 g, but 70 / 0.80 = 87.5 g, shown as 88.
    void calculadoras_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("proteinas");
        QTest::addColumn<QString>("gramosPorKilo");
        QTest::addColumn<QString>("peso");
        QTest::addColumn<QString>("digestibilidad");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("esperado"); // kcal, total grams, percent
        const struct {
            const char* nombre;
            bool proteinas;
            const char *g, *peso, *dig, *total;
            QStringList esperado;
        } casos[] = {
            {"hidratos, 4 g por kg", false, "4", "70", "100", "2000", {"1120", "280", "56"}},
            {"proteínas, 1,2 g por kg", true, "1.2", "70", "100", "2000", {"336", "84", "17"}},
            // Whole numbers with the half to the even one: 140.5, 141.5, 35.125, 12.5 and 13.5.
            {"kcal, mitad al par abajo", false, "0.5", "70.25", "100", "2000", {"140", "35", "7"}},
            {"kcal, mitad al par arriba", false, "0.5", "70.75", "100", "2000", {"142", "35", "7"}},
            {"porcentaje, mitad al par abajo", false, "1", "62.5", "100", "2000", {"250", "62", "12"}},
            {"porcentaje, mitad al par arriba", false, "1", "67.5", "100", "2000", {"270", "68", "14"}},
            {"proteínas, digestibilidad 80", true, "1", "70", "80", "2000", {"280", "88", "14"}},
            // Nothing divides by zero: the percentage stays empty.
            {"total cero", false, "4", "70", "100", "0", {"1120", "280", ""}},
            {"total cero, proteínas", true, "1.2", "70", "100", "0", {"336", "84", ""}},
        };
        for (const char* l : Locales)
            for (const auto& c : casos)
                QTest::addRow("%s (%s)", c.nombre, l)
                    << QString::fromLatin1(l) << c.proteinas << QString::fromLatin1(c.g)
                    << QString::fromLatin1(c.peso) << QString::fromLatin1(c.dig)
                    << QString::fromLatin1(c.total) << c.esperado;
    }
    void calculadoras() {
        QFETCH(QString, locale);
        QFETCH(bool, proteinas);
        QFETCH(QString, gramosPorKilo);
        QFETCH(QString, peso);
        QFETCH(QString, digestibilidad);
        QFETCH(QString, total);
        QFETCH(QStringList, esperado);
        // The arguments are already numbers and the expected results are whole, so nothing goes
        // through Local: both locales must give the same texts.
        Prueba::EstableceLocale(locale);
        const Decimal4 g = D(qPrintable(gramosPorKilo)), p = D(qPrintable(peso)), t = D(qPrintable(total));
        // Only the proteins take a digestibility; in a carbohydrate row the 100 just fills the
        // column.
        const Calculo c =
            proteinas ? CalculaProteinas(g, p, D(qPrintable(digestibilidad)), t) : CalculaHidratos(g, p, t);
        QCOMPARE((QStringList{c.calorias, c.gramosTotales, c.porcentaje}), esperado);
    }
};

// Starts an application without a GUI, which is enough for plain calculations; a test that creates
// a widget could not run under it.
QTEST_GUILESS_MAIN(TstReparto)
#include "tst_reparto.moc"
