// The browse grids' model with columns read on demand for the rows drawn.
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/database/recordsetmodel.h"
#include "tests/common/prueba.h"
#include <QtTest>

class TestRecordsetModel : public QObject {
    Q_OBJECT

    // Rows of a table of several blocks, some values Null, a date and a fraction among them.
    static void Llena(int filas) {
        ModZelt::Ejecuta(QStringLiteral("CREATE TABLE tdiferida (Id INTEGER, Nombre VARCHAR(40), "
                                        "Unidad VARCHAR(20), Fecha VARCHAR(10), Cantidad DOUBLE)"));
        ModZelt::Transaccion t;
        for (int i = 1; i <= filas; ++i)
            ModZelt::Ejecuta(QStringLiteral("INSERT INTO tdiferida VALUES (?, ?, ?, ?, ?)"),
                             {i, QStringLiteral("nombre %1").arg(i % 97),
                              i % 11 ? QVariant(QStringLiteral("u%1").arg(i % 5)) : QVariant(),
                              QStringLiteral("2030-%1-15").arg(1 + i % 12, 2, 10, QLatin1Char('0')),
                              i / 4.0});
        t.Confirma();
    }
    // Every cell of the deferred model against a model over the whole rows read at once.
    static void Compara(const RecordsetModel& m, const RecordsetModel& entero) {
        QCOMPARE(m.rowCount(), entero.rowCount());
        QCOMPARE(m.columnCount(), entero.columnCount());
        for (int c = 0; c < m.columnCount(); ++c) {
            QCOMPARE(m.headerData(c, Qt::Horizontal).toString(),
                     entero.headerData(c, Qt::Horizontal).toString());
            // Rows are asked for out of order, as a scrolled grid asks.
            for (int k = 0; k < m.rowCount(); ++k) {
                const int r = (k * 131) % m.rowCount();
                for (int rol : {int(Qt::DisplayRole), int(Qt::EditRole)})
                    QCOMPARE(m.data(m.index(r, c), rol), entero.data(entero.index(r, c), rol));
            }
        }
    }

  private slots:
    void columnasDiferidas_data() {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("filtro");
        QTest::newRow("todas") << "Id" << QString();
        QTest::newRow("al revés") << "Id DESC" << QString();
        QTest::newRow("por nombre, filtradas") << "Nombre, Id" << QStringLiteral("nombre 1");
    }
    void columnasDiferidas() {
        QFETCH(QString, orden);
        QFETCH(QString, filtro);
        Prueba::Entorno e;
        Llena(700);
        const QString desde = QStringLiteral(" FROM tdiferida ORDER BY ") + orden;
        const RsPtr rs = AbreRecordset(QStringLiteral("SELECT Id, Nombre") + desde);
        const RsPtr todo =
            AbreRecordset(QStringLiteral("SELECT Id, Nombre, Unidad, Fecha, Cantidad") + desde);
        RecordsetModel m, entero;
        m.ColumnasDiferidas(QStringLiteral("tdiferida"), QStringLiteral("Id"),
                            {QStringLiteral("Unidad"), QStringLiteral("Fecha"), QStringLiteral("Cantidad")});
        m.EstableceRecordset(rs);
        entero.EstableceRecordset(todo);
        QCOMPARE(m.IndiceColumna(QStringLiteral("nombre")), 1);
        QCOMPARE(m.IndiceColumna(QStringLiteral("CANTIDAD")), 4);
        QCOMPARE(m.IndiceColumna(QStringLiteral("Observaciones")), -1);
        if (!filtro.isEmpty()) {
            rs->Filtra(QStringLiteral("Nombre"), filtro);
            todo->Filtra(QStringLiteral("Nombre"), filtro);
            QVERIFY(rs->RecordCount() > 0);
        }
        Compara(m, entero);
        if (QTest::currentTestFailed()) return;

        // A change read again shows at once, in a block read before it.
        ModZelt::Ejecuta(
            QStringLiteral("UPDATE tdiferida SET Unidad = 'nueva', Cantidad = 0.5 WHERE Id = 7"));
        rs->Requery();
        todo->Requery();
        Compara(m, entero);
        if (QTest::currentTestFailed()) return;
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tdiferida"));
    }

    // The set's rows deleted after it was read: their own columns stay, the deferred ones
    // show empty, and the rows next to them still show theirs.
    void filaBorradaQuedaVacia() {
        Prueba::Entorno e;
        Llena(20);
        const RsPtr rs = AbreRecordset(QStringLiteral("SELECT Id, Nombre FROM tdiferida ORDER BY Id"));
        ModZelt::Ejecuta(QStringLiteral("DELETE FROM tdiferida WHERE Id = 8"));
        RecordsetModel m;
        m.ColumnasDiferidas(QStringLiteral("tdiferida"), QStringLiteral("Id"), {QStringLiteral("Unidad")});
        m.EstableceRecordset(rs);
        QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Unidad"));
        QCOMPARE(m.data(m.index(7, 1)).toString(), QStringLiteral("nombre 8"));
        QCOMPARE(m.data(m.index(7, 2)), QVariant(QString()));
        QCOMPARE(m.data(m.index(8, 2)).toString(), QStringLiteral("u4"));
        QCOMPARE(m.data(m.index(10, 2)), QVariant(QString())); // row 11 holds a Null
        // Without deferred columns the model is the set's alone.
        m.ColumnasDiferidas(QString(), QString(), {});
        QCOMPARE(m.columnCount(), 2);
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tdiferida"));
    }
};

QTEST_MAIN(TestRecordsetModel)
#include "tst_recordsetmodel.moc"
