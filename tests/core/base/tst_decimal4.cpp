/*
 * Checks a decimal amount type that counts in ten-thousandths: reading, writing, rounding,
 * arithmetic and its errors. Most tests are pairs in Qt Test's manner, where a slot ending in
 * _data fills a table and the slot of the same name runs once per row. Expected amounts are
 * written as point-form text and compared through TextoSQL, which keeps the workstation's decimal
 * separator out of the result. Tests about that separator set the locale themselves, since it is
 * process-wide state that stays in place for the tests after them. Ties go to the even digit
 * throughout.
 */
#include "core/base/decimal4.h"
#include "core/base/error.h"
#include "tests/common/prueba.h"

#include <QtTest>

namespace {

// An amount from its point form; the table rows are written so.
Decimal4 D(const char* punto) {
    // An unreadable amount here is a slip in a table and not a result under test, so it stops the
    // whole run with the offending text.
    const auto d = Decimal4::LeePunto(QString::fromLatin1(punto));
    if (!d) qFatal("no es un número: %s", punto);
    return *d;
}

} // namespace

// Failure messages show the amount.
char* toString(const Decimal4& d) {
    // QCOMPARE picks this overload up for Decimal4 and frees the result with delete[], which is
    // why the text is copied with qstrdup: the buffer behind qPrintable is gone when the statement
    // ends.
    return qstrdup(qPrintable(d.TextoSQL()));
}

class TstDecimal4 : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives a locale and a text as a user might type it. The rows cover where grouping is
    // accepted, which separator counts, how digits beyond the fourth decimal round, and both ends
    // of the range.
    void lee_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<qlonglong>("unidades");
        struct {
            const char* nombre;
            const char* locale;
            const char* texto;
            // False when the text must be refused as a whole. "12.34" under es_AR is such a case:
            // the point can only group there, and a group has three digits.
            bool valido;
            // The amount times 10000, so 1757,7 is 17577000. Digits past the fourth round half to
            // even: 1,23455 is 12345.5 units and goes to 12346, 1,23445 is 12344.5 and goes to
            // 12344, and 1,234450001 lies above the half and goes to 12345. The largest value is
            // that of a signed 64-bit integer. In refused rows the 0 is a filler that is not
            // compared.
            qlonglong unidades;
        } casos[] = {
            {"coma", "es_AR", "1757,7", true, 17577000},
            {"coma, entero", "es_AR", "1758", true, 17580000},
            {"coma, blancos y signo", "es_AR", "  -0,5 ", true, -5000},
            {"coma, más", "es_AR", "+3", true, 30000},
            {"coma, agrupado", "es_AR", "1.234,5", true, 12345000},
            {"coma, dos grupos", "es_AR", "1.234.567", true, 12345670000},
            {"coma, grupo mal puesto", "es_AR", "12.34", false, 0},
            {"coma, el punto no separa decimales", "es_AR", "1.5", false, 0},
            {"coma, sin entero", "es_AR", ",5", true, 5000},
            {"coma, sin decimales", "es_AR", "5,", true, 50000},
            {"coma, quinto decimal sobre la mitad", "es_AR", "1,23456", true, 12346},
            {"coma, mitad hacia el par (arriba)", "es_AR", "1,23455", true, 12346},
            {"coma, mitad hacia el par (abajo)", "es_AR", "1,23445", true, 12344},
            {"coma, apenas sobre la mitad", "es_AR", "1,234450001", true, 12345},
            {"coma, la mitad del primer lugar", "es_AR", "0,00005", true, 0},
            {"coma, ceros a la izquierda", "es_AR", "007,50", true, 75000},
            {"coma, máximo", "es_AR", "922337203685477,5807", true, 9223372036854775807LL},
            {"coma, mínimo", "es_AR", "-922337203685477,5807", true, -9223372036854775807LL},
            {"coma, pasado el máximo", "es_AR", "922337203685477,5808", false, 0},
            {"coma, dieciséis cifras", "es_AR", "1234567890123456", false, 0},
            {"coma, vacío", "es_AR", "", false, 0},
            {"coma, blancos", "es_AR", "   ", false, 0},
            {"coma, solo el separador", "es_AR", ",", false, 0},
            {"coma, solo el signo", "es_AR", "-", false, 0},
            {"coma, letras", "es_AR", "abc", false, 0},
            {"coma, exponente", "es_AR", "1e5", false, 0},
            {"coma, dos separadores", "es_AR", "1,2,3", false, 0},
            {"coma, blanco tras el signo", "es_AR", "- 5", false, 0},
            {"coma, texto detrás", "es_AR", "12kg", false, 0},
            {"punto", "en_US", "1757.7", true, 17577000},
            {"punto, agrupado", "en_US", "1,234.5", true, 12345000},
            {"punto, la coma no separa decimales", "en_US", "2,5", false, 0},
            {"punto, México", "es_MX", "0.0001", true, 1},
        };
        // The texts are decoded as UTF-8, while the locale names are plain ASCII.
        for (const auto& c : casos)
            QTest::newRow(c.nombre) << QString::fromLatin1(c.locale) << QString::fromUtf8(c.texto) << c.valido
                                    << c.unidades;
    }
    // Runs each text through both ways of reading: Lee reports a refusal with an empty optional,
    // DeTexto with an exception. They must agree on which texts are numbers and on the amount.
    void lee() {
        QFETCH(QString, locale);
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(qlonglong, unidades);
        // Set before reading, because Lee takes the decimal separator from the workstation's
        // setting.
        Prueba::EstableceLocale(locale);
        const auto d = Decimal4::Lee(texto);
        QCOMPARE(d.has_value(), valido);
        // The comparison above has already returned on a mismatch, so d holds a value whenever
        // valido is true.
        if (valido) {
            QCOMPARE(d->Unidades(), unidades);
            QCOMPARE(Decimal4::DeTexto(texto), *d);
        } else {
            // QFAIL is reached when DeTexto accepts the text. An exception of another type is not
            // caught here and makes the test fail as well.
            try {
                Decimal4::DeTexto(texto);
                QFAIL("DeTexto leyó un texto que no es un número");
            } catch (const ErrorTavelo& e) {
                QCOMPARE(e.Numero(), ErrorTavelo::TipoIncompatible);
            }
        }
    }

    // The plain form, and reading it back gives the same amount.
    void texto_data() {
        // The units are the input and both texts are expected output, one per decimal separator.
        QTest::addColumn<qlonglong>("unidades");
        QTest::addColumn<QString>("coma");
        QTest::addColumn<QString>("punto");
        QTest::newRow("un decimal") << 17577000LL << "1757,7"
                                    << "1757.7";
        QTest::newRow("entero") << 17580000LL << "1758"
                                << "1758";
        QTest::newRow("negativo bajo uno") << -5000LL << "-0,5"
                                           << "-0.5";
        // One unit, the smallest step the type can tell apart from zero.
        QTest::newRow("la menor") << 1LL << "0,0001"
                                  << "0.0001";
        QTest::newRow("cero") << 0LL << "0"
                              << "0";
        QTest::newRow("cuatro decimales") << 12345678LL << "1234,5678"
                                          << "1234.5678";
        // Thousands are not grouped on output, although lee accepts grouped input such as
        // "1.234,5".
        QTest::newRow("sin agrupar") << 12345678900000LL << "1234567890"
                                     << "1234567890";
        // 100050000 units are exactly 10005: zeros after the decimal separator are dropped
        // together with the separator, while those inside the whole part stay.
        QTest::newRow("ceros internos") << 100050000LL << "10005"
                                        << "10005";
        // The largest number of units, which also has to survive being read back without
        // overflowing.
        QTest::newRow("máximo") << 9223372036854775807LL << "922337203685477,5807"
                                << "922337203685477.5807";
    }
    void texto() {
        QFETCH(qlonglong, unidades);
        QFETCH(QString, coma);
        QFETCH(QString, punto);
        const Decimal4 d = Decimal4::DeUnidades(unidades);
        // Checked before any locale is set here, because the SQL form has a point whatever the
        // workstation uses.
        QCOMPARE(d.TextoSQL(), punto);
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        QCOMPARE(d.Texto(), coma);
        // A text that cannot be read turns into -1, an amount no row has, so the failure appears
        // as a plain mismatch and an empty optional is not dereferenced.
        QCOMPARE(Decimal4::Lee(coma).value_or(Decimal4(-1)), d);
        Prueba::EstableceLocale(QStringLiteral("en_US"));
        QCOMPARE(d.Texto(), punto);
        QCOMPARE(Decimal4::Lee(punto).value_or(Decimal4(-1)), d);
        QCOMPARE(Decimal4::LeePunto(punto).value_or(Decimal4(-1)), d);
    }

    // A value exactly halfway goes to the neighbour whose last digit is even: 1001.25 gives 1001.2
    // and 1001.75 gives 1001.8. The rows with 1001.2499 and 1001.2501 sit one unit either side of
    // the half and show that just the exact tie is treated so.
    void redondea_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("mitad, par abajo") << "1001.25" << 1 << "1001.2";
        QTest::newRow("mitad, par arriba") << "1001.75" << 1 << "1001.8";
        QTest::newRow("bajo la mitad") << "1001.2499" << 1 << "1001.2";
        QTest::newRow("sobre la mitad") << "1001.2501" << 1 << "1001.3";
        QTest::newRow("gramos") << "231.25" << 1 << "231.2";
        QTest::newRow("entero, mitad a par abajo") << "92.5" << 0 << "92";
        QTest::newRow("entero, mitad a par arriba") << "93.5" << 0 << "94";
        // The sign does not change the rule: -2.5 goes to -2 and -3.5 to -4, mirroring 2.5 and
        // 3.5.
        QTest::newRow("negativo, par abajo") << "-2.5" << 0 << "-2";
        QTest::newRow("negativo, par arriba") << "-3.5" << 0 << "-4";
        QTest::newRow("negativo un decimal") << "-1001.25" << 1 << "-1001.2";
        QTest::newRow("a entero sin mitad") << "16.8" << 0 << "17";
        // The tie lies between 2.67 and 2.68, and 8 is the even digit. Binary rounding of the same
        // number would give 2.67, a difference that dobles examines.
        QTest::newRow("dos decimales") << "2.675" << 2 << "2.68";
        QTest::newRow("tres decimales") << "1.2345" << 3 << "1.234";
        // Four is the precision of the type itself, so nothing is left to round.
        QTest::newRow("cuatro, sin cambio") << "1.2345" << 4 << "1.2345";
        // Halfway between 9.9 and 10.0: 99 tenths is odd, so it goes up to 100. The carry adds a
        // digit and the text loses its decimal part.
        QTest::newRow("acarreo") << "9.95" << 1 << "10";
    }
    void redondea() {
        QFETCH(QString, valor);
        QFETCH(int, decimales);
        QFETCH(QString, esperado);
        QCOMPARE(D(qPrintable(valor)).Redondea(decimales).TextoSQL(), esperado);
    }

    // The four operations, with results that need more than four decimals rounded half to even.
    // Sums and differences are exact and need no rounding.
    void aritmetica_data() {
        QTest::addColumn<QChar>("op");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("suma") << QChar('+') << "0.1"
                              << "0.2"
                              << "0.3";
        QTest::newRow("suma negativa") << QChar('+') << "-5.5"
                                       << "2.25"
                                       << "-3.25";
        QTest::newRow("resta") << QChar('-') << "100"
                               << "55.5"
                               << "44.5";
        QTest::newRow("producto exacto") << QChar('*') << "6.25"
                                         << "160.2"
                                         << "1001.25";
        // The exact product is 0.00005, half a unit, and zero is the even neighbour.
        QTest::newRow("producto, mitad a par abajo") << QChar('*') << "0.0001"
                                                     << "0.5"
                                                     << "0";
        // Here the exact product is 1.5 units, which goes to 2. With the row before it, this tells
        // half to even apart from both half up and half down.
        QTest::newRow("producto, mitad a par arriba") << QChar('*') << "0.0003"
                                                      << "0.5"
                                                      << "0.0002";
        QTest::newRow("producto negativo") << QChar('*') << "-0.0003"
                                           << "0.5"
                                           << "-0.0002";
        QTest::newRow("producto de factores") << QChar('*') << "1.85"
                                              << "1.3"
                                              << "2.405";
        // The rest is below the half, so the digits are cut. In the next row 0.66666... lies above
        // it and the last digit goes up.
        QTest::newRow("cociente periódico") << QChar('/') << "1"
                                            << "3"
                                            << "0.3333";
        QTest::newRow("cociente hacia arriba") << QChar('/') << "2"
                                               << "3"
                                               << "0.6667";
        QTest::newRow("cociente, mitad a par abajo") << QChar('/') << "0.0001"
                                                     << "2"
                                                     << "0";
        QTest::newRow("cociente, mitad a par arriba") << QChar('/') << "0.0003"
                                                      << "2"
                                                      << "0.0002";
        // The quotient is -51.38888..., and rounding to the nearest moves it away from zero.
        QTest::newRow("cociente negativo") << QChar('/') << "-462.5"
                                           << "9"
                                           << "-51.3889";
        QTest::newRow("cociente exacto") << QChar('/') << "925"
                                         << "4"
                                         << "231.25";
    }
    // Each operator is run together with its assigning form on a copy of the left operand. r is
    // checked against the table and acumulado against r, so the two forms cannot drift apart.
    void aritmetica() {
        QFETCH(QChar, op);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, esperado);
        const Decimal4 x = D(qPrintable(a)), y = D(qPrintable(b));
        Decimal4 r, acumulado = x;
        switch (op.toLatin1()) {
        case '+':
            r = x + y;
            acumulado += y;
            break;
        case '-':
            r = x - y;
            acumulado -= y;
            break;
        case '*':
            r = x * y;
            acumulado *= y;
            break;
        // Division is the default branch, so a row with an operator other than +, - or * would be
        // divided.
        default:
            r = x / y;
            acumulado /= y;
            break;
        }
        QCOMPARE(r.TextoSQL(), esperado);
        QCOMPARE(acumulado, r);
    }

    // One rounding of the exact result, not a rounding to four decimals first: the exact
    // 0.14995 is 0.1, while 0.1500 would give 0.2.
    void unaSolaRedondeo_data() {
        // Each row has the result of the single rounding and the result of rounding step by step.
        // Where both columns agree, the row checks the arithmetic alone.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c"); // empty: a product only
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("esperado");
        // Expected from the ordinary operators followed by Redondea. For 0.2999 by 0.5 the product
        // is first stored as 0.15, and that tie then goes to 0.2.
        QTest::addColumn<QString>("enDosPasos");
        QTest::newRow("producto") << "0.2999"
                                  << "0.5"
                                  << "" << 1 << "0.1"
                                  << "0.2";
        QTest::newRow("producto a entero") << "4"
                                           << "70"
                                           << "" << 0 << "280"
                                           << "280";
        QTest::newRow("porcentaje de un total") << "50"
                                                << "1850"
                                                << "100" << 1 << "925"
                                                << "925";
        QTest::newRow("porcentaje con mitad") << "25"
                                              << "1850"
                                              << "100" << 1 << "462.5"
                                              << "462.5";
        // The same 0.14995, this time reached through a division: 0.2999 by 50 is 14.995, and over
        // 100 it falls just short of the half.
        QTest::newRow("cantidad por valor sobre cien") << "0.2999"
                                                       << "50"
                                                       << "100" << 1 << "0.1"
                                                       << "0.2";
        // The divisor has decimals of its own, so its scale has to be taken into account: 1 over
        // 0.3 is 3.3333 and not 0.3333.
        QTest::newRow("divisor con decimales") << "1"
                                               << "1"
                                               << "0.3" << 4 << "3.3333"
                                               << "3.3333";
        // The exact -0.125 is a tie, and -0.12 has the even digit; the sign comes from the
        // divisor.
        QTest::newRow("divisor negativo") << "1"
                                          << "1"
                                          << "-8" << 2 << "-0.12"
                                          << "-0.12";
    }
    void unaSolaRedondeo() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(int, decimales);
        QFETCH(QString, esperado);
        QFETCH(QString, enDosPasos);
        const Decimal4 x = D(qPrintable(a)), y = D(qPrintable(b));
        // An empty c chooses the two-factor function; otherwise the third amount is the divisor.
        if (c.isEmpty()) {
            QCOMPARE(Decimal4::Producto(x, y, decimales).TextoSQL(), esperado);
            QCOMPARE((x * y).Redondea(decimales).TextoSQL(), enDosPasos);
        } else {
            const Decimal4 z = D(qPrintable(c));
            QCOMPARE(Decimal4::ProductoCociente(x, y, z, decimales).TextoSQL(), esperado);
            // The operators work from left to right and each stores four decimals, so the value is
            // rounded after the product, after the quotient and again by Redondea.
            QCOMPARE((x * y / z).Redondea(decimales).TextoSQL(), enDosPasos);
        }
    }

    // A double is taken by its decimal value: where the binary double lies on the other
    // side of the half, the result follows the decimal value, not the binary one.
    void dobles_data() {
        // The last column marks the rows where rounding the stored binary value would give another
        // amount. Those show that the conversion goes by the decimal digits of the double.
        QTest::addColumn<double>("valor");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<bool>("binarioAlOtroLado");
        // The nearest double to 0.15 is slightly below it, so printf gives 0.1. Taken as the
        // decimal 0.15 it is a tie and goes to the even 0.2.
        QTest::newRow("0,15: binario debajo") << 0.15 << 1 << "0.2" << true;
        // The opposite case: the double lies slightly above 0.45 and printf gives 0.5, while the
        // decimal tie goes to 0.4.
        QTest::newRow("0,45: binario encima") << 0.45 << 1 << "0.4" << true;
        QTest::newRow("2,675: binario debajo") << 2.675 << 2 << "2.68" << true;
        QTest::newRow("-0,15") << -0.15 << 1 << "-0.2" << true;
        // The double is below 1.005, yet both ways end at 1.00, because the even digit is also the
        // lower one. Hence the false.
        QTest::newRow("1,005 al par") << 1.005 << 2 << "1" << false;
        QTest::newRow("suma inexacta") << 0.1 + 0.2 << 4 << "0.3" << false;
        // The sum is 700 + 1001.25 - 150 + 5 = 1556.25, a tie that goes to 1556.2. Small errors
        // from the intermediate steps must not push it to either side.
        QTest::newRow("Mifflin con mitad") << 10 * 70 + 6.25 * 160.2 - 5 * 30 + 5.0 << 1 << "1556.2" << false;
        QTest::newRow("total del Instituto") << 1.5 * 2630.5322 << 1 << "3945.8" << false;
        // Far below half a unit, so it becomes zero and gives "0" without a sign or an exponent.
        QTest::newRow("diminuto") << 1e-9 << 4 << "0" << false;
        QTest::newRow("quince cifras con mitad") << 123456789.12345 << 4 << "123456789.1234" << false;
        QTest::newRow("entero") << 280.0 << 0 << "280" << false;
    }
    void dobles() {
        QFETCH(double, valor);
        QFETCH(int, decimales);
        QFETCH(QString, esperado);
        QFETCH(bool, binarioAlOtroLado);
        QCOMPARE(Decimal4::RedondeaDouble(valor, decimales).TextoSQL(), esperado);
        // DeDouble is expected to be the same rounding at the type's full precision, so the
        // four-decimal rows serve for it too.
        if (decimales == 4) QCOMPARE(Decimal4::DeDouble(valor).TextoSQL(), esperado);
        // Rounding by the binary value (what printf does) gives the other result.
        const QString binario = QString::number(valor, 'f', decimales);
        // Tests the row itself: if binary rounding gave the same amount, the row would prove
        // nothing about the decimal rule. Comparing amounts and not texts keeps a trailing zero
        // from counting as a difference.
        if (binarioAlOtroLado)
            QVERIFY2(D(qPrintable(binario)) != D(qPrintable(esperado)), qPrintable(binario));
    }

    void textoDouble_data() {
        // Text straight from a double, without going through an amount: the rows include values
        // too large and too small for four-decimal units.
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("coma");
        QTest::addColumn<QString>("punto");
        QTest::newRow("suma inexacta") << 0.1 + 0.2 << "0,3"
                                       << "0.3";
        // Fifteen significant digits are written, the last one rounded. That is also what hides
        // the binary error of 0.1 + 0.2 in the row before.
        QTest::newRow("quince cifras") << 2.0 / 3.0 << "0,666666666666667"
                                       << "0.666666666666667";
        QTest::newRow("producto de factores") << 1540.5 * 1.3 * 1.7 << "3404,505"
                                              << "3404.505";
        // Past the largest amount, which is about 9.2e14, and still written in full without an
        // exponent.
        QTest::newRow("grande") << 1e20 << "100000000000000000000"
                                << "100000000000000000000";
        // Smaller than one unit of the type, so it would turn into 0 if it were converted to an
        // amount first.
        QTest::newRow("pequeño") << 1.23e-7 << "0,000000123"
                                 << "0.000000123";
        // The sign of a negative zero must not reach the screen.
        QTest::newRow("cero negativo") << -0.0 << "0"
                                       << "0";
        QTest::newRow("negativo") << -1757.7 << "-1757,7"
                                  << "-1757.7";
        QTest::newRow("entero") << 1758.0 << "1758"
                                << "1758";
    }
    // The same value under both locales; the decimal separator is the sole difference.
    void textoDouble() {
        QFETCH(double, valor);
        QFETCH(QString, coma);
        QFETCH(QString, punto);
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        QCOMPARE(Decimal4::TextoDouble(valor), coma);
        Prueba::EstableceLocale(QStringLiteral("en_US"));
        QCOMPARE(Decimal4::TextoDouble(valor), punto);
    }

    // Stored values: numbers as they come from either engine, texts in the point form.
    void deValor_data() {
        // hay tells whether there is an amount at all. Absent and zero are different results, so
        // the refused rows expect an empty optional and not 0.
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<bool>("hay");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("double") << QVariant(1100.5) << true << "1100.5";
        QTest::newRow("double inexacto") << QVariant(0.1 + 0.2) << true << "0.3";
        QTest::newRow("entero") << QVariant(3) << true << "3";
        QTest::newRow("entero largo") << QVariant(qlonglong(40000000)) << true << "40000000";
        // The test runs under es_AR, where Lee refuses "1.5", but in a stored value the point
        // separates decimals. The next row shows that the workstation's comma is read as well.
        QTest::newRow("texto con punto") << QVariant(QStringLiteral("1234.5")) << true << "1234.5";
        QTest::newRow("texto del puesto") << QVariant(QStringLiteral("12,5")) << true << "12.5";
        QTest::newRow("nulo") << QVariant() << false << "";
        // A null that knows its type is Double. Converting it directly would give 0, so it has to
        // be recognised as null first.
        QTest::newRow("nulo tipado") << QVariant(QMetaType(QMetaType::Double)) << false << "";
        QTest::newRow("texto vacío") << QVariant(QString()) << false << "";
        QTest::newRow("texto que no es número") << QVariant(QStringLiteral("x")) << false << "";
    }
    void deValor() {
        QFETCH(QVariant, valor);
        QFETCH(bool, hay);
        QFETCH(QString, esperado);
        // A comma workstation is the demanding case, because both text forms have to be understood
        // there.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        const auto d = Decimal4::DeValor(valor);
        QCOMPARE(d.has_value(), hay);
        if (hay) QCOMPARE(d->TextoSQL(), esperado);
    }

    // Single checks that need no table: comparisons, also with plain integers, sign, whole part
    // and conversions to and from other types.
    void comparaciones() {
        QVERIFY(D("1.85") > D("1.8499"));
        QVERIFY(D("-0.0001") < Decimal4());
        QVERIFY(D("22") == 22);
        QVERIFY(D("0.5") != 0);
        QVERIFY(Decimal4().EsCero());
        QCOMPARE(D("-3.75").Abs(), D("3.75"));
        // The whole part is cut towards zero: -3.75 gives -3, where rounding down would give -4.
        QCOMPARE(D("-3.75").Entero(), -3);
        QCOMPARE(-D("2"), D("-2"));
        // QCOMPARE allows doubles a tiny relative difference, so this does not demand identical
        // bits.
        QCOMPARE(D("1.85").ADouble(), 1.85);
        QCOMPARE(D("1.85").Valor().toDouble(), 1.85);
        // An amount turned into a stored value and read back must be the same. If the reading
        // failed, the default of zero would not match.
        QCOMPARE(Decimal4::DeValor(D("123456.7891").Valor()).value_or(Decimal4()), D("123456.7891"));
    }

    // caso selects the operation in the switch of errores and numero is the error it must raise,
    // so the numbers here and the case labels have to be kept in step.
    void errores_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("numero");
        QTest::newRow("suma pasada del máximo") << 0 << ErrorTavelo::Desbordamiento;
        QTest::newRow("producto pasado del máximo") << 1 << ErrorTavelo::Desbordamiento;
        QTest::newRow("entero pasado del máximo") << 2 << ErrorTavelo::Desbordamiento;
        QTest::newRow("cociente por cero") << 3 << ErrorTavelo::DivisionPorCero;
        QTest::newRow("producto y cociente por cero") << 4 << ErrorTavelo::DivisionPorCero;
        QTest::newRow("cinco decimales") << 5 << ErrorTavelo::ValorInvalido;
        // Infinity is refused as a value that is not an amount, whereas the finite 1e300 in the
        // next row is a number that merely does not fit. The two carry different errors.
        QTest::newRow("double infinito") << 6 << ErrorTavelo::ValorInvalido;
        QTest::newRow("double enorme") << 7 << ErrorTavelo::Desbordamiento;
    }
    void errores() {
        QFETCH(int, caso);
        QFETCH(int, numero);
        // The largest amount, from which a single unit more or a doubling already leaves the
        // range.
        const Decimal4 maximo = Decimal4::DeUnidades(9223372036854775807LL);
        try {
            switch (caso) {
            case 0:
                (void)(maximo + D("0.0001"));
                break;
            case 1:
                (void)(maximo * 2);
                break;
            // 10^15 would need 10^19 units, above the 64-bit limit of about 9.2 * 10^18, so the
            // constructor itself must raise the error.
            case 2:
                (void)Decimal4(1000000000000000LL);
                break;
            case 3:
                (void)(D("1") / 0);
                break;
            // The divisor is the third argument; the last one is the number of decimals, which is
            // in range here so that the zero is the single cause.
            case 4:
                (void)Decimal4::ProductoCociente(1, 2, 0, 1);
                break;
            // One decimal more than the type holds.
            case 5:
                (void)D("1").Redondea(5);
                break;
            case 6:
                (void)Decimal4::DeDouble(qInf());
                break;
            default:
                (void)Decimal4::DeDouble(1e300);
                break;
            }
            // Reached when the operation returned normally; the macro then records the failure and
            // leaves the function.
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            QCOMPARE(e.Numero(), numero);
        }
    }
};

// Starts the tests with a core application and no graphical one, as none of them creates a widget.
// The .moc file is included at the end because a class with Q_OBJECT defined in a .cpp needs its
// generated code in the same unit.
QTEST_GUILESS_MAIN(TstDecimal4)
#include "tst_decimal4.moc"
