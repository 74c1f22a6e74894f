// Rows inserted in batches: every row arrives with its values, whatever the count against
// the batch size; a row of many columns makes smaller batches; a refused batch is an error.
#include "core/base/error.h"
#include "core/database/conexion.h"
#include "core/database/lotes.h"
#include "tests/common/prueba.h"

#include <QSqlQuery>
#include <QtTest>
#include <memory>

using namespace ModZelt;

// init gives each test a new, empty pruebaLotes, while muchasColumnas makes and drops a table of
// its own. The rows go in through InsercionLotes and are read back with plain queries, so the
// class under test does not check itself.
class TestLotes : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

    // Sorted by Id because a SELECT promises no order by itself. Null is written as "nulo", since
    // toString would make it look like an empty text.
    static QStringList Filas() {
        QStringList r;
        QSqlQuery q(Conexion());
        q.exec(QStringLiteral("SELECT Id, Texto, Valor FROM pruebaLotes ORDER BY Id"));
        while (q.next())
            r << QStringLiteral("%1|%2|%3")
                     .arg(q.value(0).toString(),
                          q.value(1).isNull() ? QStringLiteral("nulo") : q.value(1).toString(),
                          q.value(2).toString());
        return r;
    }

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        // Dropping first also clears a table left by a run that stopped before cleanupTestCase.
        Ejecuta(QStringLiteral("DROP TABLE IF EXISTS pruebaLotes"));
        Ejecuta(
            QStringLiteral("CREATE TABLE pruebaLotes (Id INTEGER NOT NULL, Texto VARCHAR(50), Valor DOUBLE, "
                           "PRIMARY KEY (Id))"));
    }
    void cleanupTestCase() {
        Ejecuta(QStringLiteral("DROP TABLE IF EXISTS pruebaLotes"));
        entorno.reset();
    }

    void filas_data() {
        QTest::addColumn<int>("filas");
        QTest::addColumn<int>("porLote");
        // With no rows at all, Termina has nothing to send and must leave the table empty without
        // an error.
        QTest::newRow("ninguna") << 0 << 3;
        QTest::newRow("una") << 1 << 3;
        QTest::newRow("menos que un lote") << 2 << 3;
        QTest::newRow("un lote justo") << 3 << 3;
        QTest::newRow("un lote y una") << 4 << 3;
        QTest::newRow("varios lotes") << 10 << 3;
        QTest::newRow("de a una") << 5 << 1;
        // Five full batches of 200 and one row over.
        QTest::newRow("muchas") << 1001 << 200;
    }
    void filas() {
        QFETCH(int, filas);
        QFETCH(int, porLote);
        QStringList esperadas;
        {
            // The block ends the life of lotes before the rows are read back.
            InsercionLotes lotes(QStringLiteral("pruebaLotes"),
                                 {QStringLiteral("Id"), QStringLiteral("Texto"), QStringLiteral("Valor")},
                                 porLote);
            // Row 1 is expected as 1|d'Ángelo "1"|1.5 and row 4 as 4|nulo|4.5. Halves are exact in
            // a double, so the texts compare without rounding.
            for (int i = 1; i <= filas; ++i) {
                // Texts that a spliced statement would break, and Null, go in bound.
                const QVariant texto = i % 4 == 0 ? QVariant(QMetaType(QMetaType::QString))
                                                  : QVariant(QStringLiteral("d'Ángelo \"%1\"").arg(i));
                lotes.Agrega({i, texto, i + 0.5});
                esperadas << QStringLiteral("%1|%2|%3")
                                 .arg(i)
                                 .arg(texto.isNull() ? QStringLiteral("nulo") : texto.toString(),
                                      QString::number(i + 0.5));
            }
            // Agrega sends a batch when it fills; what is left over waits for this call. With 10
            // rows in batches of 3, that is the tenth.
            lotes.Termina();
        }
        QCOMPARE(Filas(), esperadas);
    }

    void muchasColumnas() {
        // 1,000 columns: a batch of 200 rows would pass the engines' limit of bound values.
        QStringList columnas, definicion;
        for (int c = 0; c < 1000; ++c) {
            columnas << QStringLiteral("c%1").arg(c);
            definicion << QStringLiteral("c%1 INTEGER").arg(c);
        }
        Ejecuta(QStringLiteral("DROP TABLE IF EXISTS pruebaAncha"));
        Ejecuta(QStringLiteral("CREATE TABLE pruebaAncha (%1)").arg(definicion.join(QStringLiteral(", "))));
        {
            // No batch size is passed, so the constructor's default applies and has to shrink for
            // this width: 200 rows would mean 200,000 values in one statement.
            InsercionLotes lotes(QStringLiteral("pruebaAncha"), columnas);
            for (int f = 0; f < 250; ++f) {
                QVariantList v;
                for (int c = 0; c < 1000; ++c)
                    v << f;
                lotes.Agrega(v);
            }
            lotes.Termina();
        }
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM pruebaAncha")).toInt(), 250);
        // Row f holds f in each column, so the last one adds up to 0 + 1 + ... + 249 = 31125. The
        // count shows a lost row, and the sum shows wrong values at the far end of the rows.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT SUM(c999) FROM pruebaAncha")).toInt(), 249 * 250 / 2);
        Ejecuta(QStringLiteral("DROP TABLE pruebaAncha"));
    }

    void loteRechazado() {
        // A key that clashes: the batch's error rises with the database's text.
        InsercionLotes lotes(QStringLiteral("pruebaLotes"),
                             {QStringLiteral("Id"), QStringLiteral("Texto"), QStringLiteral("Valor")}, 2);
        // One row of two: the batch is not full yet, so nothing can clash here.
        lotes.Agrega({1, QStringLiteral("a"), 1.0});
        // This row fills the batch, which goes out inside Agrega with Id 1 twice against the
        // primary key. A caller must therefore expect the error from Agrega and not just from
        // Termina.
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, lotes.Agrega({1, QStringLiteral("b"), 2.0}));
        // Two values for three columns are refused by Agrega.
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, lotes.Agrega({2, QStringLiteral("faltan")}));
    }
};

QTEST_MAIN(TestLotes)
#include "tst_lotes.moc"
