// The energy equations without a window: every method with its rounding, the bands and the
// PA table at their bounds, and the average, on a comma and on a point workstation.
#include "core/base/error.h"
#include "energy/ecuaciones.h"
#include "tests/common/prueba.h"

#include <QtTest>

using namespace Ecuaciones;

namespace {

// The parsed value is dereferenced without a test, so pass only literals that are valid numbers in
// the point form. The literal keeps its point on a comma workstation too: leeDatos compares
// against D("70.5") while es_AR is set.
Decimal4 D(const char* punto) {
    return *Decimal4::LeePunto(QString::fromLatin1(punto));
}

// A plain number written in the point form, as the workstation writes it.
QString Local(QString punto) {
    // Reads the default locale at the moment of the call, so the case must set its locale first.
    // It suits ungrouped numbers only: "1,839.12" would become "1,839,12", which is why
    // calcula_data spells out its grouped texts for both locales.
    if (QLocale().decimalPoint() == QLatin1String(",")) punto.replace(QLatin1Char('.'), QLatin1Char(','));
    return punto;
}

// Numbers are given in the point form and go through D, so the same inputs serve both locales.
// With the default factors of 1 the total equals the resting value; a row that tests the total has
// to pass its own fa or fi.
Datos Persona(const char* sexo, const char* peso, const char* talla, int edad, const char* fa = "1",
              const char* fi = "1", int mp = PesoNormal, int im = InstitutoPesoNormal) {
    Datos d;
    d.sexo = QString::fromLatin1(sexo);
    d.peso = D(peso);
    d.talla = D(talla);
    d.edad = edad;
    d.factorActividad = D(fa);
    d.factorInjuria = D(fi);
    d.metodoPractico = mp;
    d.metodoInstituto = im;
    return d;
}

} // namespace

// QFETCH and addColumn carry a value inside a QVariant, which needs the type registered; without
// this line the "datos" column would not compile.
Q_DECLARE_METATYPE(Ecuaciones::Datos)

class TstEcuaciones : public QObject {
    Q_OBJECT

    // Every case runs on a comma and on a point workstation.
    static void Locales(const char* nombre, const Datos& d, int id, const char* reposo, const char* total) {
        // Adds two rows for each call, with the locale in the row name so that a failure tells
        // which workstation it belongs to. The expected texts stay in the point form here and are
        // converted by Local when the row runs.
        for (const char* l : {"es_AR", "en_US"})
            QTest::addRow("%s (%s)", nombre, l) << QString::fromLatin1(l) << d << id << reposo << total;
    }

  private slots:
    // Each row is built so that one rule decides its result. The first four share one person and
    // differ only in the equation; the later ones change the weight, sex, age or factors to reach
    // a rounding half, a band or a fallback.
    void formulas_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Datos>("datos");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("reposo"); // point form
        QTest::addColumn<QString>("total");
        // For this person Mifflin gives 700 + 1062.5 - 150 + 5 = 1617.5 and the practical method
        // 70 × 25 = 1750. FAO gives 1750 as well, so a mix-up of those two equations would not
        // show in these rows.
        const Datos varon = Persona("VARON", "70", "170", 30);
        Locales("Mifflin, varón", varon, FormulaCaloricaMifflin, "1617.5", "1617.5");
        Locales("Harris, varón", varon, FormulaCaloricaHarris, "1671", "1671");
        Locales("FAO, varón 19 a 30", varon, FormulaCaloricaFAO, "1750", "1750");
        Locales("práctico, peso normal", varon, FormulaCaloricaPractico, "1750", "1750");
        // 1556.25 exactly: the half goes to the even digit.
        Locales("Mifflin, mitad al par", Persona("VARON", "70", "160.2", 30), FormulaCaloricaMifflin,
                "1556.2", "1556.2");
        // The exact resting value is 600 + 1031.25 - 200 - 161 = 1270.25, a half that goes down to
        // the even 2. The total is 1270.2 × 1.3 = 1651.26, shown as 1651.3.
        Locales("Mifflin, mujer, con factores", Persona("MUJER", "60", "165", 40, "1.3"),
                FormulaCaloricaMifflin, "1270.2", "1651.3");
        // Fixed-point: 1677.85 goes down to the even 8.
        Locales("Harris, varón, mitad al par", Persona("VARON", "70.5", "170", 30), FormulaCaloricaHarris,
                "1677.8", "1677.8");
        // Both factors multiply the resting value: 1346 × 1.5 × 1.2 = 2422.8.
        Locales("Harris, mujer, factores", Persona("MUJER", "60", "165", 40, "1.5", "1.2"),
                FormulaCaloricaHarris, "1346", "2422.8");
        // The double 1315.35 lies below the half; its decimal value goes up to the even 4.
        Locales("Harris, mujer, double bajo la mitad", Persona("MUJER", "50.5", "160", 25),
                FormulaCaloricaHarris, "1315.4", "1315.4");
        // The total of the rounded resting value, the half to the even digit.
        Locales("FAO, mujer mayor de 60, factores", Persona("MUJER", "70", "160", 61, "1.5", "1.3"),
                FormulaCaloricaFAO, "1331", "2595.4");
        // A negative age belongs to no FAO band, so the result is 0 and not the value of the
        // youngest band.
        Locales("FAO, edad negativa", Persona("VARON", "70", "170", -1), FormulaCaloricaFAO, "0", "0");
        // The PA coefficient scales only the weight and height part. The rows below give 376.1
        // with PA 0 and 2407.1 with PA 1, so that part is about 2031; with PA 1.11 the result is
        // 376.1 + 1.11 × 2031 = 2630.5.
        Locales("Instituto, varón, FA 1,5", Persona("VARON", "70", "170", 30, "1.5"),
                FormulaCaloricaInstituto, "2630.5", "3945.8");
        // Below an activity factor of 1 the coefficient is 0, and only the part that depends on
        // neither weight nor height is left. The total still uses the factor itself: 376.1 × 0.9 =
        // 338.49, shown as 338.5.
        Locales("Instituto, FA 0,9: PA 0", Persona("VARON", "70", "170", 30, "0.9"), FormulaCaloricaInstituto,
                "376.1", "338.5");
        Locales("Instituto, FA 2,6: PA 0", Persona("VARON", "70", "170", 30, "2.6"), FormulaCaloricaInstituto,
                "376.1", "977.9");
        // Shows that this equation's total is taken before the resting value is rounded: 2407.1 ×
        // 1.4 = 3369.94 would be shown as 3369.9, not 3370. The FAO total above works the other
        // way, from the rounded value.
        Locales("Instituto, FA 1,4: PA 1", Persona("VARON", "70", "170", 30, "1.4"), FormulaCaloricaInstituto,
                "2407.1", "3370");
        // The total again comes from the unrounded resting value: 2048.2 × 1.5 would give only
        // 3072.3.
        Locales("Instituto, mujer, FA 1,5", Persona("MUJER", "60", "165", 40, "1.5"),
                FormulaCaloricaInstituto, "2048.2", "3072.4");
        Locales("Instituto, varón con sobrepeso",
                Persona("VARON", "90", "175", 45, "1.7", "1", PesoNormal, InstitutoSobrepeso),
                FormulaCaloricaInstituto, "3124.4", "5311.5");
        // A weight class that is no entry of the list takes the overweight equations.
        Locales("Instituto, sin clase elegida", Persona("VARON", "90", "175", 45, "1.7", "1", PesoNormal, -1),
                FormulaCaloricaInstituto, "3124.4", "5311.5");
        // Every other sex text is female: 700 + 1062.5 - 150 - 161.
        Locales("Mifflin, sexo vacío", Persona("", "70", "170", 30), FormulaCaloricaMifflin, "1451.5",
                "1451.5");
        // The comparison of the sex text is case-sensitive, so "varon" gets the female constant
        // and the same 1451.5 as an empty text.
        Locales("Mifflin, varon en minúsculas", Persona("varon", "70", "170", 30), FormulaCaloricaMifflin,
                "1451.5", "1451.5");
        // The practical total is not rounded: every digit of the product, up to fifteen.
        Locales("práctico, total sin redondeo",
                Persona("VARON", "70.3", "170", 30, "1.3", "1.15", BajarDePeso), FormulaCaloricaPractico,
                "1546.6", "2312.167");
        // The resting value 70.0125 × 20 = 1400.25 goes to the even 1400.2. The total is also
        // 1400.2, not 1400.25: it is left unrounded, but it starts from the rounded resting value.
        Locales("práctico, mitad al par", Persona("VARON", "70.0125", "170", 51), FormulaCaloricaPractico,
                "1400.2", "1400.2");
        // The goal sets the kcal per kilo: 70 × 35 = 2450 here and 70 × 45 = 3150 in the next row.
        Locales("práctico, subir leve", Persona("VARON", "70", "170", 30, "1", "1", SubirLeve),
                FormulaCaloricaPractico, "2450", "2450");
        Locales("práctico, subir grave", Persona("VARON", "70", "170", 30, "1", "1", SubirGrave),
                FormulaCaloricaPractico, "3150", "3150");
    }
    void formulas() {
        QFETCH(QString, locale);
        QFETCH(Datos, datos);
        QFETCH(int, id);
        QFETCH(QString, reposo);
        QFETCH(QString, total);
        // Must come before Formula, which writes its texts with the workstation's separator, and
        // before Local, which reads the same setting.
        Prueba::EstableceLocale(locale);
        const auto r = Formula(id, datos);
        // Formula's result can be empty; this check ends the case before the lines below
        // dereference it.
        QVERIFY(r);
        QCOMPARE(r->reposo, Local(reposo));
        QCOMPARE(r->total, Local(total));
        // The texts pin the exact digits; these two check that the numeric values carry the
        // rounded result as well. QCOMPARE compares doubles with a relative tolerance.
        QCOMPARE(r->valorReposo, reposo.toDouble());
        QCOMPARE(r->valorTotal, total.toDouble());
    }

    void kcalPorKilo_data() {
        QTest::addColumn<int>("metodo");
        QTest::addColumn<int>("edad");
        QTest::addColumn<int>("kcal");
        // For the normal-weight goal the age picks the band, so the ages sit on both sides of each
        // change: 50 gives 25 and 51 gives 20, 70 gives 20 and 71 gives 15. Ages 8, 19 and 20 show
        // that there is no separate band for the young.
        for (auto [edad, kcal] : std::initializer_list<std::pair<int, int>>{
                 {8, 25}, {19, 25}, {20, 25}, {50, 25}, {51, 20}, {70, 20}, {71, 15}, {100, 15}})
            QTest::addRow("peso normal, %d años", edad) << int(PesoNormal) << edad << kcal;
        // The other goals ignore the age. Gaining at 80 years still gives 35 and at 10 years 45,
        // where the normal-weight goal would give 15 and 25. The casts to int are needed because a
        // row's value must have exactly the type of its column.
        QTest::newRow("bajar de peso") << int(BajarDePeso) << 30 << 22;
        QTest::newRow("subir leve") << int(SubirLeve) << 80 << 35;
        QTest::newRow("subir grave") << int(SubirGrave) << 10 << 45;
        // No goal chosen, index -1, yields 0 kcal instead of falling back to one of the goals.
        QTest::newRow("sin objetivo") << -1 << 30 << 0;
    }
    void kcalPorKilo() {
        QFETCH(int, metodo);
        QFETCH(int, edad);
        QFETCH(int, kcal);
        QCOMPARE(KcalPorKilo(metodo, edad), kcal);
    }

    void fao_data() {
        QTest::addColumn<int>("edad");
        QTest::addColumn<QString>("varon");
        QTest::addColumn<QString>("mujer");
        // Each band appears with its first and last age for a weight of 70 kg: 0 to 3, 4 to 10, 11
        // to 18, 19 to 30, 31 to 60, and from 61 on. When a bound moves, both neighbouring entries
        // have to change.
        const struct {
            int edad;
            const char *varon, *mujer;
        } casos[] = {
            {-1, "0", "0"},       {0, "4208.5", "4219"}, {3, "4208.5", "4219"}, {4, "2084", "2074"},
            {10, "2084", "2074"}, {11, "1876", "1600"},  {18, "1876", "1600"},  {19, "1750", "1525"},
            {30, "1750", "1525"}, {31, "1691", "1438"},  {60, "1691", "1438"},  {61, "1432", "1331"},
        };
        for (const auto& c : casos)
            QTest::addRow("%d años", c.edad)
                << c.edad << QString::fromLatin1(c.varon) << QString::fromLatin1(c.mujer);
    }
    void fao() {
        QFETCH(int, edad);
        QFETCH(QString, varon);
        QFETCH(QString, mujer);
        // TextoSQL gives the point form, so this case needs no locale and no conversion of the
        // expected text.
        QCOMPARE(EcuacionFAO(QStringLiteral("VARON"), 70, edad).TextoSQL(), varon);
        QCOMPARE(EcuacionFAO(QStringLiteral("MUJER"), 70, edad).TextoSQL(), mujer);
    }
    // Up to 3 years the female equation is fixed-point: 61 × 70.0001 - 51 exactly.
    void faoMujerPequena() { QCOMPARE(EcuacionFAO(QString(), D("70.0001"), 2), D("4219.0061")); }

    void coeficienteActividad_data() {
        QTest::addColumn<QString>("fa");
        QTest::addColumn<QString>("varon");
        QTest::addColumn<QString>("mujer");
        // The upper bound of a step belongs to that step, so each one is paired with a value one
        // ten-thousandth above it: 1.4 still gives 1, while 1.4001 gives 1.11 or 1.12. Outside 1
        // to 2.5 the coefficient is 0.
        const struct {
            const char *fa, *varon, *mujer;
        } casos[] = {
            {"0.9999", "0", "0"},       {"1", "1", "1"},         {"1.4", "1", "1"},
            {"1.4001", "1.11", "1.12"}, {"1.5", "1.11", "1.12"}, {"1.6", "1.11", "1.12"},
            {"1.6001", "1.25", "1.27"}, {"1.9", "1.25", "1.27"}, {"1.9001", "1.48", "1.45"},
            {"2.5", "1.48", "1.45"},    {"2.5001", "0", "0"},
        };
        for (const auto& c : casos)
            QTest::addRow("FA %s", c.fa)
                << QString::fromLatin1(c.fa) << QString::fromLatin1(c.varon) << QString::fromLatin1(c.mujer);
    }
    void coeficienteActividad() {
        QFETCH(QString, fa);
        QFETCH(QString, varon);
        QFETCH(QString, mujer);
        QCOMPARE(CoeficienteActividad(QStringLiteral("VARON"), D(qPrintable(fa))).TextoSQL(), varon);
        QCOMPARE(CoeficienteActividad(QStringLiteral("MUJER"), D(qPrintable(fa))).TextoSQL(), mujer);
    }

    // The whole grid in catalogue order: which rows are averaged, and that the average is
    // computed last wherever it stands.
    void calcula_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QList<int>>("orden");
        // The letters follow the position in 'orden', not the Id. Reordering a row's Ids means
        // reordering its letters too.
        QTest::addColumn<QString>("activos"); // one letter per row of 'orden'
        QTest::addColumn<QString>("reposo");
        QTest::addColumn<QString>("total");
        for (const char* l : {"es_AR", "en_US"}) {
            const bool coma = QByteArray(l) == "es_AR";
            // The average is shown grouped and with two decimals, unlike the plain results of the
            // single methods, so both spellings are given by hand.
            auto grupo = [coma](const char* punto, const char* comaTexto) {
                return QString::fromLatin1(coma ? comaTexto : punto);
            };
            // The five results add up to 1750 + 1617.5 + 1671 + 1750 + 2407.1 = 9195.6, and a
            // fifth of that is 1839.12. The average's own row is active too but is not counted.
            QTest::addRow("todas (%s)", l)
                << QString::fromLatin1(l) << QList<int>{1, 2, 3, 4, 5, 6} << "SSSSSS"
                << grupo("1,839.12", "1.839,12") << grupo("1,839.12", "1.839,12");
            // With a single active method the average is that method's value, still written with
            // two decimals.
            QTest::addRow("una activa (%s)", l)
                << QString::fromLatin1(l) << QList<int>{1, 2, 3, 4, 5, 6} << "NSNNNS"
                << grupo("1,617.50", "1.617,50") << grupo("1,617.50", "1.617,50");
            // With nothing to average the result is a plain "0", without decimals and without a
            // division by zero.
            QTest::addRow("ninguna (%s)", l)
                << QString::fromLatin1(l) << QList<int>{1, 2, 3, 4, 5, 6} << "NNNNNS"
                << "0"
                << "0";
            // Harris (1671) hidden: (1750 + 1617.5 + 1750 + 2407.1) / 4.
            QTest::addRow("una oculta (%s)", l)
                << QString::fromLatin1(l) << QList<int>{1, 2, 3, 4, 5, 6} << "SSNSSS"
                << grupo("1,881.15", "1.881,15") << grupo("1,881.15", "1.881,15");
            // The practical method below the average still counts; the average first too.
            QTest::addRow("una bajo el promedio (%s)", l)
                << QString::fromLatin1(l) << QList<int>{2, 3, 4, 5, 6, 1} << "SSSSSS"
                << grupo("1,839.12", "1.839,12") << grupo("1,839.12", "1.839,12");
            QTest::addRow("el promedio primero (%s)", l)
                << QString::fromLatin1(l) << QList<int>{6, 1, 2, 3, 4, 5} << "SSSSSS"
                << grupo("1,839.12", "1.839,12") << grupo("1,839.12", "1.839,12");
        }
    }
    void calcula() {
        QFETCH(QString, locale);
        QFETCH(QList<int>, orden);
        QFETCH(QString, activos);
        QFETCH(QString, reposo);
        QFETCH(QString, total);
        Prueba::EstableceLocale(locale);
        QVector<Fila> filas;
        for (int i = 0; i < orden.size(); ++i)
            filas.append({orden[i], QString(activos[i]), {}});
        // A row of another Id keeps what it shows.
        filas.append({7, QStringLiteral("S"), {QStringLiteral("x"), QStringLiteral("y"), 0, 0}});
        // Calcula fills the results into the rows in place; their order stays as it was built
        // above.
        Calcula(filas, Persona("VARON", "70", "170", 30));
        // Methods 1 to 5 for the same person with factors of 1, so one text serves for resting
        // value and total alike.
        const QHash<int, QString> esperados{
            {1, "1750"}, {2, "1617.5"}, {3, "1671"}, {4, "1750"}, {5, "2407.1"}};
        for (const Fila& f : filas) {
            if (f.id == FormulaCaloricaPromedio) {
                QCOMPARE(f.resultado.reposo, reposo);
                QCOMPARE(f.resultado.total, total);
            } else if (f.id == 7) {
                QCOMPARE(f.resultado.reposo, QStringLiteral("x"));
                QCOMPARE(f.resultado.total, QStringLiteral("y"));
            } else {
                // Hidden methods are computed all the same.
                QCOMPARE(f.resultado.reposo, Local(esperados.value(f.id)));
                QCOMPARE(f.resultado.total, Local(esperados.value(f.id)));
            }
        }
    }

    void leeDatos_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("textos"); // peso, talla, edad, FA, FI
        QTest::addColumn<bool>("valido");
        // The accepted rows must all describe the same weight, factor and age, because leeDatos
        // compares them with fixed values.
        QTest::newRow("coma") << "es_AR" << QStringList{"70,5", "170", "30", "1,3", "1"} << true;
        QTest::newRow("punto") << "en_US" << QStringList{"70.5", "170", "30", "1.3", "1"} << true;
        QTest::newRow("peso con letras") << "es_AR" << QStringList{"70kg", "170", "30", "1", "1"} << false;
        QTest::newRow("talla vacía") << "es_AR" << QStringList{"70", "", "30", "1", "1"} << false;
        // On a comma workstation "1.3" is refused rather than read as 13 or as 1.3.
        QTest::newRow("factor con el otro separador")
            << "es_AR" << QStringList{"70", "170", "30", "1.3", "1"} << false;
    }
    void leeDatos() {
        QFETCH(QString, locale);
        QFETCH(QStringList, textos);
        QFETCH(bool, valido);
        Prueba::EstableceLocale(locale);
        try {
            const Datos d = LeeDatos(textos[0], textos[1], textos[2], QStringLiteral("VARON"), textos[3],
                                     textos[4], PesoNormal, InstitutoPesoNormal);
            // Reached only when LeeDatos did not throw, so a row that should have been refused
            // fails here.
            QVERIFY(valido);
            QCOMPARE(d.peso, D("70.5"));
            QCOMPARE(d.factorActividad, D("1.3"));
            // An age typed as text arrives as a number equal to 30, like the weight and the factor
            // above.
            QCOMPARE(d.edad, Decimal4(30));
        } catch (const ErrorTavelo& e) {
            // An unexpected refusal fails with the error's own description, which names the cause
            // in the test log.
            QVERIFY2(!valido, qPrintable(e.Descripcion()));
            QCOMPARE(e.Numero(), ErrorTavelo::TipoIncompatible);
        }
    }
};

// The equations need no window, so this runs on a QCoreApplication and works without a display.
// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TstEcuaciones)
#include "tst_ecuaciones.moc"
