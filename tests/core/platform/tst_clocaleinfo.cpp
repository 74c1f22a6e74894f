/*
 * Checks what a CLocaleInfo reports about the default QLocale: separators, date order, language
 * and country names. The data rows give a locale and its expected answers, and the matching slot
 * makes that locale the process-wide default before building the object that reads it. The default
 * is the state shared between tests, so it is put back after every row. The date-order test works
 * on pattern strings alone and doesn't depend on it.
 */
#include "core/platform/clocaleinfo.h"
#include <QtTest>

class TestCLocaleInfo : public QObject {
    Q_OBJECT

  private slots:
    // Runs after each data row as well as after each plain test, so an en_US or sv_SE default
    // never leaks into the next one.
    void cleanup() { QLocale::setDefault(QLocale(QStringLiteral("es_AR"))); }

    void lectura_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("miles");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("ordenLargo");
        QTest::addColumn<QString>("pais");
        QTest::newRow("es_AR") << "es_AR"
                               << ","
                               << "."
                               << "DMY"
                               << "DMY"
                               << "Argentina";
        QTest::newRow("es_ES") << "es_ES"
                               << ","
                               << "."
                               << "DMY"
                               << "DMY"
                               << "Spain";
        QTest::newRow("es_MX") << "es_MX"
                               << "."
                               << ","
                               << "DMY"
                               << "DMY"
                               << "Mexico";
        QTest::newRow("en_US") << "en_US"
                               << "."
                               << ","
                               << "MDY"
                               << "MDY"
                               << "United States";
        // Here the short and long orders differ, so an answer taken from the wrong pattern fails.
        // The thousands mark is a no-break space, and an ordinary space would not compare equal.
        QTest::newRow("sv_SE") << "sv_SE"
                               << "," << QString(QChar(0xA0)) << "YMD"
                               << "DMY"
                               << "Sweden";
    }
    void lectura() {
        QFETCH(QString, locale);
        QFETCH(QString, decimal);
        QFETCH(QString, miles);
        QFETCH(QString, orden);
        QFETCH(QString, ordenLargo);
        QFETCH(QString, pais);
        // Must come before the constructor: an instance built earlier would still answer for the
        // previous default.
        QLocale::setDefault(QLocale(locale));
        CLocaleInfo info;
        QCOMPARE(info.sDecimal(), decimal);
        QCOMPARE(info.sSeparadorMiles(), decimal);
        QCOMPARE(info.Thousands(), miles);
        QCOMPARE(info.DateFormatOrder(), orden);
        QCOMPARE(info.LongDateFormatOrder(), ordenLargo);
        QCOMPARE(info.CountryName(), pais);
        QVERIFY(!info.NativeLanguage().isEmpty());
        QVERIFY(!info.NativeCountryName().isEmpty());
        QVERIFY(!info.ShortDateFormat().isEmpty());
        QVERIFY(!info.LongDateFormat().isEmpty());
        QCOMPARE(info.LocaleInfo(CLocaleInfo::LOCALE_SDECIMAL), decimal);
        // An id with no answer gives an empty text. Null and empty QStrings compare equal, so
        // either passes.
        QCOMPARE(info.LocaleInfo(0x7777), QString());
    }

    // The instance keeps the locale it read until GetLCID runs again.
    void identificador() {
        QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
        CLocaleInfo info;
        const auto ar = info.GetLCID();
        QCOMPARE(info.Language(), QStringLiteral("Spanish"));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QCOMPARE(info.sDecimal(), QStringLiteral(","));
        // This call also does the re-reading, so it has to stay between the comma check and the
        // point check.
        QVERIFY(info.GetLCID() != ar);
        QCOMPARE(info.sDecimal(), QStringLiteral("."));
        QCOMPARE(info.Language(), QStringLiteral("English"));
    }

    void ordenFecha_data() {
        QTest::addColumn<QString>("patron");
        QTest::addColumn<QString>("orden");
        QTest::newRow("d/M/yy") << "d/M/yy"
                                << "DMY";
        QTest::newRow("M/d/yy") << "M/d/yy"
                                << "MDY";
        QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd"
                                    << "YMD";
        QTest::newRow("largo es") << "dddd, d 'de' MMMM 'de' yyyy"
                                  << "DMY";
        // The weekday "dddd" comes first but is not the day number. Counting it would give DMY
        // instead of MDY.
        QTest::newRow("largo en") << "dddd, MMMM d, yyyy"
                                  << "MDY";
        // The quoted d is literal text. Taking it for the day would put D ahead of Y.
        QTest::newRow("comillas") << "'d' yyyy/MM/dd"
                                  << "YMD";
    }
    void ordenFecha() {
        QFETCH(QString, patron);
        QFETCH(QString, orden);
        QCOMPARE(CLocaleInfo::OrdenFecha(patron), orden);
    }
};

QTEST_GUILESS_MAIN(TestCLocaleInfo)
#include "tst_clocaleinfo.moc"
