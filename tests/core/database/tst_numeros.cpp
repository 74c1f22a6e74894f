/*
 * Checks how numbers typed by a user are read, and how stored ones are written, under the decimal
 * and group separators of a locale. LeeNumero, LeeEntero and LeeNumeroColumna return an empty
 * optional for a text they refuse, so most tables carry a column that says whether the text is
 * valid. Each reading or writing test sets its locale before the call, and cleanup puts es_AR back
 * afterwards. leeLoQueEscribe ties both directions together by reading back what the writers
 * produce. No test here builds the database environment: the column types come from the schema
 * definitions.
 */
#include "core/database/constructores.h"
#include "core/database/esquema.h"
#include "core/database/numeros.h"
#include "tests/common/prueba.h"
#include <QtTest>
#include <limits>

using namespace ModZelt;

namespace {
// Passed together, the two limits leave the whole qint64 range open, so a refusal is due to the
// text and not to the caller's bounds.
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
} // namespace

class TestNumeros : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every test function and data row, even a failed one, so an en_US or es_ES row
    // does not leave its locale to the next.
    void cleanup() { Prueba::EstableceLocale(QStringLiteral("es_AR")); }

    // The accepted form is strict: blanks around, one sign, digits with groups of three or none,
    // and a single decimal separator. The separator of the other locale is not tried as a second
    // guess, since that could change the value by a factor of a hundred or a thousand without
    // notice.
    void leeNumero_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<double>("valor");
        const QString coma = QStringLiteral("es_AR"), punto = QStringLiteral("en_US"),
                      es = QStringLiteral("es_ES");
        QTest::newRow("coma: decimal") << coma << "2,5" << true << 2.5;
        QTest::newRow("coma: blancos y signo") << coma << "  -12,50 " << true << -12.5;
        QTest::newRow("coma: signo más") << coma << "+3" << true << 3.0;
        // Digits may be absent on one side of the separator, here or in the next row, but not on
        // both: a lone separator is refused further down.
        QTest::newRow("coma: sin parte entera") << coma << ",5" << true << 0.5;
        QTest::newRow("coma: separador al final") << coma << "5," << true << 5.0;
        QTest::newRow("coma: agrupado") << coma << "1.234,50" << true << 1234.5;
        QTest::newRow("coma: agrupado largo") << coma << "-12.345.678" << true << -12345678.0;
        // The sign of a zero is dropped; leeNumero looks at the sign bit for this.
        QTest::newRow("coma: cero negativo") << coma << "-0" << true << 0.0;
        // Under es_AR the point separates groups, and "5" is not a group of three. Skipping the
        // point would read 15, ten times what was probably meant.
        QTest::newRow("coma: punto como decimal") << coma << "1.5" << false << 0.0;
        QTest::newRow("coma: grupo corto") << coma << "1.23,4" << false << 0.0;
        QTest::newRow("coma: grupo largo") << coma << "1.2345" << false << 0.0;
        // Groups belong to the whole part; after the decimal comma a point is refused.
        QTest::newRow("coma: grupo tras decimal") << coma << "1,234.567" << false << 0.0;
        // Four digits before the first point are refused under es_AR but taken under es_ES in the
        // next row, so the rule for the first group depends on the locale.
        QTest::newRow("coma: cuatro antes del grupo") << coma << "1234.567" << false << 0.0;
        // Qt writes a first group of four there; only that form is taken.
        QTest::newRow("es_ES: cuatro como lo escribe") << es << "1234.567,5" << true << 1234567.5;
        QTest::newRow("es_ES: sin agrupar") << es << "1234,5" << true << 1234.5;
        QTest::newRow("coma: grupo al principio") << coma << ".123" << false << 0.0;
        QTest::newRow("coma: dos separadores") << coma << "1,234,5" << false << 0.0;
        QTest::newRow("coma: letras") << coma << "12a" << false << 0.0;
        QTest::newRow("coma: dos números") << coma << "1 2" << false << 0.0;
        QTest::newRow("coma: dos signos") << coma << "--1" << false << 0.0;
        QTest::newRow("coma: signo solo") << coma << "-" << false << 0.0;
        QTest::newRow("coma: separador solo") << coma << "," << false << 0.0;
        QTest::newRow("coma: vacío") << coma << "" << false << 0.0;
        QTest::newRow("coma: blancos") << coma << "   " << false << 0.0;
        // QChar::isDigit is true for these digits of other scripts, so a check built on it would
        // let them through.
        QTest::newRow("coma: arábigo-índicos") << coma << QString::fromUtf8("\u0661\u0662") << false << 0.0;
        QTest::newRow("coma: dígitos de ancho completo")
            << coma << QString::fromUtf8("\uFF11") << false << 0.0;
        QTest::newRow("coma: exponente") << coma << "1e309" << false << 0.0;
        // 1000 would fit a double well, so it is the exponent itself that is refused, not just the
        // overflow of 1e309 above.
        QTest::newRow("coma: exponente chico") << coma << "1e3" << false << 0.0;
        QTest::newRow("coma: infinito") << coma << "inf" << false << 0.0;
        QTest::newRow("coma: infinito en castellano") << coma << QString::fromUtf8("∞") << false << 0.0;
        QTest::newRow("coma: nan") << coma << "NaN" << false << 0.0;
        QTest::newRow("coma: hexadecimal") << coma << "0x1A" << false << 0.0;
        // Well formed, but 400 nines exceed the largest double, about 1.8e308. The result is a
        // refusal and not an infinity.
        QTest::newRow("coma: más allá de un double")
            << coma << QString(400, QLatin1Char('9')) << false << 0.0;
        QTest::newRow("punto: decimal") << punto << "2.5" << true << 2.5;
        QTest::newRow("punto: agrupado") << punto << "1,234.50" << true << 1234.5;
        // The mirror of "1.5" under es_AR: the comma groups here, and one digit is no group.
        QTest::newRow("punto: coma como decimal") << punto << "2,5" << false << 0.0;
        QTest::newRow("punto: dos separadores") << punto << "1.234.5" << false << 0.0;
        QTest::newRow("punto: grupo mal puesto") << punto << "1,234,5" << false << 0.0;
    }
    void leeNumero() {
        QFETCH(QString, locale);
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(double, valor);
        Prueba::EstableceLocale(locale);
        const auto r = LeeNumero(texto);
        QCOMPARE(r.has_value(), valido);
        // A refused row has no value to look at; its 0.0 in the table just fills the column.
        if (valido) {
            QCOMPARE(*r, valor);
            // -0.0 == 0.0 holds for doubles, so QCOMPARE cannot tell them apart; only the sign bit
            // shows a negative zero that would later be written as "-0".
            QVERIFY(!std::signbit(*r) || valor < 0);
        }
    }

    // What the program writes itself reads back as the same number (values with one
    // decimal, so no format rounds them).
    void leeLoQueEscribe_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("valor");
        // 21 rows: three locales by seven values. The values go from zero past a thousand and a
        // million, where group separators can come into play, and es_ES brings its own rule for a
        // first group of four.
        for (const char* l : {"es_AR", "en_US", "es_ES"})
            for (double v : {0.0, 2.5, -1234.5, 1234567.5, 12345678.5, 999.5, 1000.0})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(l)).arg(v)))
                    << QString::fromLatin1(l) << v;
    }
    void leeLoQueEscribe() {
        QFETCH(QString, locale);
        QFETCH(double, valor);
        Prueba::EstableceLocale(locale);
        // Each writer's text goes back through LeeNumero under the same locale. A change in how
        // one of them groups digits must be matched in the reader, or a box could refuse the
        // number the program itself put there.
        for (const QString& t : {FormatoUnDecimal(valor), FormatoDosDecimales(valor),
                                 FormatoTresDecimales(valor), NumeroPlano(valor)}) {
            const auto r = LeeNumero(t);
            // Shows the text that was refused, as the data row names only the locale and the
            // value.
            QVERIFY2(r.has_value(), qPrintable(t));
            QCOMPARE(*r, valor);
        }
    }

    // An integer follows the same separators as LeeNumero, but must also be whole and lie between
    // minimo and maximo.
    void leeEntero_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("minimo");
        QTest::addColumn<qint64>("maximo");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<qint64>("valor");
        const QString coma = QStringLiteral("es_AR"), punto = QStringLiteral("en_US"),
                      es = QStringLiteral("es_ES");
        QTest::newRow("simple") << coma << " 42 " << qint64(0) << qint64(100) << true << qint64(42);
        QTest::newRow("negativo") << coma << "-7" << qint64(-10) << qint64(10) << true << qint64(-7);
        QTest::newRow("agrupado") << coma << "1.234" << qint64(0) << kMax << true << qint64(1234);
        QTest::newRow("agrupado con punto") << punto << "1,234" << qint64(0) << kMax << true << qint64(1234);
        // A fraction made only of zeros is accepted, so "3,00" is 3; "1,5" is refused and not
        // rounded.
        QTest::newRow("ceros decimales") << coma << "3,00" << qint64(0) << qint64(10) << true << qint64(3);
        QTest::newRow("fracción") << coma << "1,5" << qint64(0) << qint64(10) << false << qint64(0);
        QTest::newRow("fracción con punto")
            << punto << "1.5" << qint64(0) << qint64(10) << false << qint64(0);
        QTest::newRow("punto en puesto de coma")
            << coma << "1.5" << qint64(0) << qint64(10) << false << qint64(0);
        // LeeNumero takes ",5", but an integer needs at least one digit before the separator.
        QTest::newRow("sin parte entera") << coma << ",0" << qint64(0) << qint64(10) << false << qint64(0);
        // Both bounds are included: 0 and 10 pass, -1 and 11 do not.
        QTest::newRow("en el mínimo") << coma << "0" << qint64(0) << qint64(10) << true << qint64(0);
        QTest::newRow("en el máximo") << coma << "10" << qint64(0) << qint64(10) << true << qint64(10);
        QTest::newRow("bajo el mínimo") << coma << "-1" << qint64(0) << qint64(10) << false << qint64(0);
        QTest::newRow("sobre el máximo") << coma << "11" << qint64(0) << qint64(10) << false << qint64(0);
        // A double cannot hold this value: it would round to 9223372036854775808, one past the
        // limit. The digits must be read as an integer all the way.
        QTest::newRow("máximo de 64 bits") << coma << "9223372036854775807" << kMin << kMax << true << kMax;
        // Its positive counterpart does not fit a qint64, so reading the digits first and changing
        // the sign afterwards would overflow.
        QTest::newRow("mínimo de 64 bits") << coma << "-9223372036854775808" << kMin << kMax << true << kMin;
        QTest::newRow("uno más que 64 bits")
            << coma << "9223372036854775808" << kMin << kMax << false << qint64(0);
        QTest::newRow("uno menos que 64 bits")
            << coma << "-9223372036854775809" << kMin << kMax << false << qint64(0);
        // Twenty digits that still fit an unsigned 64-bit integer but not a signed one, so a
        // reading through quint64 needs a check of its own.
        QTest::newRow("muy largo") << coma << "12345678901234567890" << kMin << kMax << false << qint64(0);
        // 300 nines are still a finite double, so testing for infinity would not catch them.
        QTest::newRow("cientos de dígitos")
            << coma << QString(300, QLatin1Char('9')) << kMin << kMax << false << qint64(0);
        QTest::newRow("letras") << coma << "12x" << kMin << kMax << false << qint64(0);
        QTest::newRow("exponente") << coma << "1e3" << kMin << kMax << false << qint64(0);
        QTest::newRow("vacío") << coma << "" << kMin << kMax << false << qint64(0);
    }
    void leeEntero() {
        QFETCH(QString, locale);
        QFETCH(QString, texto);
        QFETCH(qint64, minimo);
        QFETCH(qint64, maximo);
        QFETCH(bool, valido);
        QFETCH(qint64, valor);
        Prueba::EstableceLocale(locale);
        const auto r = LeeEntero(texto, minimo, maximo);
        QCOMPARE(r.has_value(), valido);
        if (valido) QCOMPARE(*r, valor);
    }

    // A number box's column decides what it takes, the same on both engines: the shipped
    // definitions say {ENTERO} (32 bits), {LARGO} (64 bits) or a decimal.
    void leeNumeroColumna_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QVariant>("esperado"); // invalid: refused
        // "1.500" is one thousand five hundred under es_AR. The expected value is a long long even
        // for a 32-bit column, and leeNumeroColumna checks that type too.
        QTest::newRow("entero") << "Localidades"
                                << "CodPostal"
                                << "1.500" << QVariant(1500LL);
        // Capitals do not matter in a column's name, while they do in a table's name, as
        // tipoColumna shows.
        QTest::newRow("entero, la columna sin distinguir mayúsculas") << "Localidades"
                                                                      << "codpostal"
                                                                      << "7" << QVariant(7LL);
        QTest::newRow("entero con fracción") << "Localidades"
                                             << "CodPostal"
                                             << "1,5" << QVariant();
        QTest::newRow("entero, máximo de 32 bits") << "Localidades"
                                                   << "IdLocalidad"
                                                   << "2147483647" << QVariant(2147483647LL);
        // One past 2^31 - 1: it would fit the qint64 that carries the result, but the column takes
        // 32 bits, so it is refused before it gets to the database.
        QTest::newRow("entero, pasado 32 bits") << "Localidades"
                                                << "IdLocalidad"
                                                << "2147483648" << QVariant();
        QTest::newRow("largo, pasado 32 bits") << "Padron"
                                               << "IdPadron"
                                               << "30123456789" << QVariant(30123456789LL);
        QTest::newRow("largo, pasado 64 bits") << "Padron"
                                               << "IdPadron"
                                               << "12345678901234567890" << QVariant();
        QTest::newRow("real") << "nEquivalencias"
                              << "ValorReal"
                              << "2,5" << QVariant(2.5);
        QTest::newRow("real sin número") << "nEquivalencias"
                                         << "ValorReal"
                                         << "1,2,3" << QVariant();
        // A table or column missing from the definitions is not an error: the text is read as a
        // decimal, with no check for whole numbers or size.
        QTest::newRow("columna desconocida como decimal") << "Inexistente"
                                                          << "X"
                                                          << "2,5" << QVariant(2.5);
    }
    void leeNumeroColumna() {
        QFETCH(QString, tabla);
        QFETCH(QString, columna);
        QFETCH(QString, texto);
        QFETCH(QVariant, esperado);
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        const auto r = LeeNumeroColumna(texto, tabla, columna);
        // An invalid QVariant in the table stands for a refusal, so both sides must agree on
        // whether there is a value.
        QCOMPARE(r.has_value(), esperado.isValid());
        // A refused text ends here; reading *r without a value would be undefined behaviour.
        if (!r) return;
        // Comparing two QVariant converts between number types, so an int 7 equals a long long 7.
        // The type needs a check of its own, because it decides how the value is bound later.
        QCOMPARE(r->typeId(), esperado.typeId());
        QCOMPARE(*r, esperado);
    }

    // LeeNumeroColumna depends on this lookup: Entero and Largo lead to whole numbers of 32 and 64
    // bits. A name that is not found gives Desconocido and no exception.
    void tipoColumna() {
        using Esquema::TipoDato;
        QCOMPARE(Esquema::TipoColumna("Localidades", "IdLocalidad"), TipoDato::Entero);
        QCOMPARE(Esquema::TipoColumna("Padron", "IdPadron"), TipoDato::Largo);
        QCOMPARE(Esquema::TipoColumna("nEquivalencias", "Cantidad"), TipoDato::Real);
        QCOMPARE(Esquema::TipoColumna("Localidades", "Descripcion"), TipoDato::Texto);
        QCOMPARE(Esquema::TipoColumna("Localidades", "Observaciones"), TipoDato::Texto);
        QCOMPARE(Esquema::TipoColumna("nObservaciones", "Fecha"), TipoDato::Fecha);
        // Table names keep their case, as MariaDB on Linux does.
        QCOMPARE(Esquema::TipoColumna("localidades", "IdLocalidad"), TipoDato::Desconocido);
        QCOMPARE(Esquema::TipoColumna("Localidades", "NoEsta"), TipoDato::Desconocido);
    }

    // NumeroPlano writes a value with the locale's decimal separator, no groups, no exponent and
    // no spare zeros. It takes doubles, integers and decimals that arrive as text with a point.
    void numeroPlano_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("esperado");
        const QString coma = QStringLiteral("es_AR"), punto = QStringLiteral("en_US"),
                      es = QStringLiteral("es_ES");
        QTest::newRow("coma: double") << coma << QVariant(2.5) << "2,5";
        QTest::newRow("punto: double") << punto << QVariant(2.5) << "2.5";
        QTest::newRow("coma: sin agrupar") << coma << QVariant(1234567.25) << "1234567,25";
        QTest::newRow("punto: sin agrupar") << punto << QVariant(1234567.25) << "1234567.25";
        QTest::newRow("coma: double entero") << coma << QVariant(72.0) << "72";
        // 0.1 has no exact double; the shortest digits that lead back to the same value are
        // written, not the long tail of the stored one.
        QTest::newRow("coma: el más corto") << coma << QVariant(0.1) << "0,1";
        // The default format of QString::number would give 1e+20, which LeeNumero refuses.
        QTest::newRow("coma: grande sin exponente") << coma << QVariant(1e20) << "100000000000000000000";
        QTest::newRow("coma: cero negativo") << coma << QVariant(-0.0) << "0";
        QTest::newRow("coma: negativo") << coma << QVariant(-3.75) << "-3,75";
        QTest::newRow("coma: entero") << coma << QVariant(qlonglong(1234567)) << "1234567";
        QTest::newRow("coma: int") << coma << QVariant(-12) << "-12";
        // A text that reads as a number with a point is treated as one: the zeros at the end go
        // and the point becomes the locale's separator.
        QTest::newRow("coma: decimal exacto como texto") << coma << QVariant("2.500") << "2,5";
        QTest::newRow("punto: decimal exacto como texto") << punto << QVariant("2.500") << "2.5";
        QTest::newRow("coma: texto entero con ceros") << coma << QVariant("12.000") << "12";
        QTest::newRow("coma: texto cero negativo") << coma << QVariant("-0.00") << "0";
        // Twenty digits, more than the 17 or so a double keeps. Passing through a double would
        // lose the .125, so the text itself has to be reworked.
        QTest::newRow("coma: decimal largo sin perder dígitos")
            << coma << QVariant("12345678901234567.125") << "12345678901234567,125";
        // A typed Null and an invalid QVariant both give an empty text and not "0", so a missing
        // value stays distinct from a zero.
        QTest::newRow("coma: nulo") << coma << QVariant(QMetaType::fromType<double>()) << "";
        QTest::newRow("coma: inválido") << coma << QVariant() << "";
        // Text that is not a number with a point passes through unchanged; "2,5" in the next row
        // stays as it is for the same reason.
        QTest::newRow("coma: texto") << coma << QVariant("abc") << "abc";
        QTest::newRow("coma: texto ya con coma") << coma << QVariant("2,5") << "2,5";
        QTest::newRow("coma: texto vacío") << coma << QVariant("") << "";
    }
    void numeroPlano() {
        QFETCH(QString, locale);
        QFETCH(QVariant, valor);
        QFETCH(QString, esperado);
        Prueba::EstableceLocale(locale);
        QCOMPARE(NumeroPlano(valor), esperado);
    }
};

// Runs on a QCoreApplication, without a graphical platform, as nothing here needs a window.
QTEST_GUILESS_MAIN(TestNumeros)
#include "tst_numeros.moc"
