/*
 * Checks the household-measure text that TraeEquivalencia gives for an amount of a food, such as
 * "1 1/2 taza". initTestCase builds the environment and seeds nine rows in nAlimentos, each with
 * its own mix of range, count and measure. texto_data pairs a row's id and an amount with the
 * expected text, and texto asks for it under two locales. The rows are not changed after seeding,
 * so the cases share them and can run in any order.
 */
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/equivalencia.h"
#include "tests/common/prueba.h"
#include <QtTest>
#include <memory>

using namespace ModZelt;

class TestEquivalencia : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

    // The values come as QVariant so that a row can hold Null: a QVariant built from a QMetaType
    // alone is null but keeps its type, and is bound like the others.
    static void Alimento(int id, const QVariant& desde, const QVariant& hasta, const QVariant& cantidad,
                         const QVariant& equivalencia) {
        Ejecuta(QStringLiteral(
                    "INSERT INTO nAlimentos (IdAlimento, Descripcion, PorcionDesde, PorcionHasta, Cantidad, "
                    "Equivalencia) VALUES (?, ?, ?, ?, ?, ?)"),
                {id, QStringLiteral("Alimento %1").arg(id), desde, hasta, cantidad, equivalencia});
    }

  private slots:
    void initTestCase() {
        entorno = std::make_unique<Prueba::Entorno>();
        // Frees the ids 1 to 9 for the inserts below; rows with an id of 0 or less stay.
        Ejecuta(QStringLiteral("DELETE FROM nAlimentos WHERE IdAlimento > 0"));
        Alimento(1, 100, 200, 1, QStringLiteral("taza"));
        Alimento(2, 50, 70, 2, QStringLiteral("rebanadas"));
        // The middle is 100, so an amount reads directly as hundredths of a portion: 31 is 0.31.
        Alimento(3, 95, 105, 1, QStringLiteral("taza"));
        Alimento(4, 100, 200, 1, QStringLiteral(""));
        Alimento(5, 100, 0, 1, QStringLiteral("taza"));
        Alimento(6, QVariant(QMetaType::fromType<int>()), 200, 1, QStringLiteral("taza"));
        Alimento(7, 100, 200, 1, QVariant(QMetaType::fromType<QString>()));
        Alimento(8, 100, 200, QVariant(QMetaType::fromType<int>()), QStringLiteral("vaso"));
        Alimento(9, 12, 13, 3, QStringLiteral("cucharadas"));
    }
    void cleanupTestCase() { entorno.reset(); }

    void texto_data() {
        QTest::addColumn<int>("alimento");
        QTest::addColumn<double>("cantidad");
        QTest::addColumn<QString>("esperado");
        // The worked examples (middle of the range 150).
        QTest::newRow("150 en rango") << 1 << 150.0 << "1 taza";
        QTest::newRow("75") << 1 << 75.0 << "1/2 taza";
        // 30 / 150 is 0.20, and the quarters go upwards: a small remainder still shows as 1/4.
        QTest::newRow("30") << 1 << 30.0 << "1/4 taza";
        QTest::newRow("225") << 1 << 225.0 << "1 1/2 taza";
        QTest::newRow("400") << 1 << 400.0 << "2 3/4 taza";
        // 290 / 150 is 1.93; a fraction above 0.85 carries into the whole part. Outside the range
        // the blank before the absent fraction stays, hence two blanks, against one for an amount
        // in range.
        QTest::newRow("290") << 1 << 290.0 << "2  taza";
        QTest::newRow("300") << 1 << 300.0 << "2  taza";
        QTest::newRow("0") << 1 << 0.0 << " taza";
        QTest::newRow("desde incluido") << 1 << 100.0 << "1 taza";
        QTest::newRow("hasta incluido") << 1 << 200.0 << "1 taza";
        // Just past the edge the ratio takes over: 200.0001 / 150 is 1.33, and 0.33 falls in the
        // half band, so the text jumps from 1 to 1 1/2.
        QTest::newRow("apenas fuera") << 1 << 200.0001 << "1 1/2 taza";
        // The whole part comes from the rounded ratio (1.996 is 2.00).
        QTest::newRow("299,4") << 1 << 299.4 << "2  taza";
        // Outside the range the ratio counts household measures: 1.5 portions × 2.
        QTest::newRow("rebanadas") << 2 << 90.0 << "3  rebanadas";
        QTest::newRow("rebanadas en rango") << 2 << 60.0 << "2 rebanadas";
        // 15 / 60 is 0.25 portions, times 2 slices is 0.5: the quarters are taken after
        // multiplying by the count.
        QTest::newRow("rebanadas, media") << 2 << 15.0 << "1/2 rebanadas";
        // Quarter bands (middle 100).
        QTest::newRow("0,3") << 3 << 30.0 << "1/4 taza";
        // The bands end at 0.30, 0.55 and 0.85, each end included; these pairs stand on both sides
        // of each.
        QTest::newRow("0,31") << 3 << 31.0 << "1/2 taza";
        QTest::newRow("0,55") << 3 << 55.0 << "1/2 taza";
        QTest::newRow("0,56") << 3 << 56.0 << "3/4 taza";
        QTest::newRow("0,85") << 3 << 85.0 << "3/4 taza";
        QTest::newRow("0,86") << 3 << 86.0 << "1  taza";
        QTest::newRow("0,9") << 3 << 90.0 << "1  taza";
        QTest::newRow("0,004") << 3 << 0.4 << " taza";
        // Hundredths round halves to even: 0.305 is 0.30, 0.315 is 0.32.
        QTest::newRow("0,305") << 3 << 30.5 << "1/4 taza";
        QTest::newRow("0,315") << 3 << 31.5 << "1/2 taza";
        QTest::newRow("12,5") << 3 << 12.5 << "1/4 taza";
        QTest::newRow("1,3") << 3 << 130.0 << "1 1/4 taza";
        QTest::newRow("sin medida en rango") << 4 << 150.0 << "1 ";
        QTest::newRow("sin medida fuera") << 4 << 75.0 << "1/2 ";
        QTest::newRow("medida nula") << 7 << 150.0 << "1 ";
        QTest::newRow("hasta 0") << 5 << 50.0 << "";
        QTest::newRow("hasta 0, en 0") << 5 << 0.0 << "";
        QTest::newRow("desde nulo") << 6 << 50.0 << "";
        QTest::newRow("cantidad nula cuenta una") << 8 << 75.0 << "1/2 vaso";
        // In range the stored count is written as it is, so a Null leaves nothing before the
        // blank; outside the range it counts as one.
        QTest::newRow("cantidad nula en rango") << 8 << 150.0 << " vaso";
        // An amount with decimals is looked up in the range the same on either workstation.
        QTest::newRow("12,5 en rango") << 9 << 12.5 << "3 cucharadas";
        QTest::newRow("13,0001 fuera") << 9 << 13.0001 << "3 1/4 cucharadas";
        QTest::newRow("sin alimento") << 99 << 150.0 << "";
    }
    void texto() {
        QFETCH(int, alimento);
        QFETCH(double, cantidad);
        QFETCH(QString, esperado);
        // One expected text serves both locales, so a decimal comma that slipped into the lookup
        // or the result would show under es_AR.
        for (const char* l : {"es_AR", "en_US"}) {
            Prueba::EstableceLocale(QString::fromLatin1(l));
            QCOMPARE(TraeEquivalencia(cantidad, alimento), esperado);
        }
    }
};

QTEST_MAIN(TestEquivalencia)
#include "tst_equivalencia.moc"
