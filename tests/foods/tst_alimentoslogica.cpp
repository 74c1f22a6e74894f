// The catalogue's text rules on comma and point workstations.
#include "foods/alimentos.h"
#include "tests/common/prueba.h"

#include <QtTest>

// No database environment is created here. Each body sets the locale from its own data row before
// calling the function, so the rows do not depend on the order they run in.
class TestAlimentosLogica : public QObject {
    Q_OBJECT
  private slots:
    void formatoValor_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("coma") << "es_AR" << QVariant(12.5) << "12,500";
        QTest::newRow("punto") << "en_US" << QVariant(12.5) << "12.500";
        // Rounded to three decimals, 12345.6789 gives 12345,679, and no thousands separator is
        // added.
        QTest::newRow("sin miles") << "es_AR" << QVariant(12345.6789) << "12345,679";
        QTest::newRow("sin miles punto") << "en_US" << QVariant(1234567.0) << "1234567.000";
        QTest::newRow("cero") << "es_AR" << QVariant(0) << "0,000";
        // -0.0001 rounds to zero at three decimals, and the minus sign must go with it: "-0.000"
        // would fail.
        QTest::newRow("negativo cero") << "en_US" << QVariant(-0.0001) << "0.000";
        // A value held as text is read with a point even where the locale writes a comma, so
        // "3.25" becomes 3,250.
        QTest::newRow("texto guardado") << "es_AR" << QVariant(QStringLiteral("3.25")) << "3,250";
    }
    void formatoValor() {
        QFETCH(QString, locale);
        QFETCH(QVariant, valor);
        QFETCH(QString, texto);
        Prueba::EstableceLocale(locale);
        QCOMPARE(Alimentos::FormatoValor(valor), texto);
    }

    // A box that is blank or amounts to zero yields a factor of 1. Other entries come back as
    // typed, still with the workstation's own decimal separator.
    void factorCorreccion_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("vacía") << "es_AR"
                               << ""
                               << "1";
        QTest::newRow("blancos") << "es_AR"
                                 << "  "
                                 << "1";
        QTest::newRow("cero") << "es_AR"
                              << "0"
                              << "1";
        QTest::newRow("cero con coma") << "es_AR"
                                       << "0,00"
                                       << "1";
        // A separator with no digits counts as nothing entered, so it also gives 1.
        QTest::newRow("coma sola") << "es_AR"
                                   << ","
                                   << "1";
        // The fraction has to be read before testing for zero: stopping at the comma would see 0
        // and replace 0,85 with 1.
        QTest::newRow("menor que uno con coma") << "es_AR"
                                                << "0,85"
                                                << "0,85";
        QTest::newRow("menor que uno con punto") << "en_US"
                                                 << "0.85"
                                                 << "0.85";
        QTest::newRow("entero") << "en_US"
                                << "2"
                                << "2";
    }
    void factorCorreccion() {
        QFETCH(QString, locale);
        QFETCH(QString, caja);
        QFETCH(QString, guardado);
        Prueba::EstableceLocale(locale);
        QCOMPARE(Alimentos::FactorCorreccion(caja), guardado);
    }

    // A decimal loaded into a box must read back as the same number when saved again.
    void textoDecimal_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("coma") << "es_AR" << QVariant(0.85) << "0,85";
        QTest::newRow("punto") << "en_US" << QVariant(0.85) << "0.85";
        // Unlike FormatoValor(), no decimals are padded, so 1.0 is written as 1.
        QTest::newRow("entero") << "es_AR" << QVariant(1.0) << "1";
        // A thousands separator here would put a second mark in the box, next to the decimal
        // comma.
        QTest::newRow("grande sin miles") << "es_AR" << QVariant(1234.5) << "1234,5";
        // Null gives an empty box, which keeps it distinct from a stored zero.
        QTest::newRow("nulo") << "es_AR" << QVariant() << "";
    }
    void textoDecimal() {
        QFETCH(QString, locale);
        QFETCH(QVariant, valor);
        QFETCH(QString, texto);
        Prueba::EstableceLocale(locale);
        QCOMPARE(Alimentos::TextoDecimal(valor), texto);
    }
};

QTEST_MAIN(TestAlimentosLogica)
#include "tst_alimentoslogica.moc"
