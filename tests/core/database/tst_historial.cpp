/*
 * Checks the query that ArmaHistorial builds for one IdPadron, and the names TraeNombreTabla gives
 * for the codes found in its Tabla column. The query unites twelve tables, newest first. Registro
 * writes rows into them, and Filas runs the query through a recordset and flattens each row into
 * one string to compare. init empties the tables listed by TablasHistorial before each test, so a
 * test sees only the rows it wrote itself.
 */
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/historial.h"
#include "core/database/recordset.h"
#include "tests/common/prueba.h"
#include <QtTest>
#include <memory>

using namespace ModZelt;

class TestHistorial : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

    // Without a codigo the insert leaves the Tabla column out altogether, so its default fills it;
    // binding a Null instead would not bring in the default. The table's name is spliced in
    // because SQL cannot bind an identifier.
    static void Registro(const QString& tabla, int id, int padron, const QDate& fecha, const QString& obs,
                         const QVariant& codigo = QVariant()) {
        if (codigo.isValid())
            Ejecuta(QStringLiteral("INSERT INTO %1 (IdRegistro, IdPadron, Fecha, Observaciones, Tabla) "
                                   "VALUES (?, ?, ?, ?, ?)")
                        .arg(tabla),
                    {id, padron, fecha, obs, codigo});
        else
            Ejecuta(QStringLiteral(
                        "INSERT INTO %1 (IdRegistro, IdPadron, Fecha, Observaciones) VALUES (?, ?, ?, ?)")
                        .arg(tabla),
                    {id, padron, fecha, obs});
    }
    // Keeps the order the query gives and puts one blank between the fields, so a row with no
    // Observaciones ends in a blank.
    static QStringList Filas(int padron) {
        QStringList filas;
        RsPtr rs = AbreRecordset(ArmaHistorial(padron));
        for (; !rs->Eof(); rs->MoveNext())
            filas << QStringLiteral("%1 %2 %3 %4")
                         .arg(rs->Texto(QStringLiteral("Fecha")), rs->Texto(QStringLiteral("Tabla")),
                              rs->Texto(QStringLiteral("IdRegistro")),
                              rs->Texto(QStringLiteral("Observaciones")));
        return filas;
    }

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    // QtTest calls this before every test function, and again before every data row of nombres.
    void init() {
        for (const QString& t : TablasHistorial())
            Ejecuta(QStringLiteral("DELETE FROM ") + t);
    }
    void cleanupTestCase() { entorno.reset(); }

    void texto() {
        const QString sql = ArmaHistorial(40);
        QVERIFY(sql.startsWith(
            QStringLiteral("SELECT Fecha, Tabla, IdRegistro, Observaciones FROM nCalorias WHERE IdPadron = "
                           "40 UNION SELECT Fecha, Tabla, "
                           "IdRegistro, Observaciones FROM nHabitos WHERE IdPadron = 40 UNION SELECT")));
        QVERIFY(sql.endsWith(
            QStringLiteral("FROM nHistoriaLaboratorio WHERE IdPadron = 40 ORDER BY FECHA DESC ")));
        // Twelve tables need eleven joins. The text also pins plain UNION: a UNION ALL would not
        // be counted, and mismoDiaYRepetidos relies on repeated rows being dropped.
        QCOMPARE(sql.count(QStringLiteral("UNION SELECT")), 11);
        // The blank after the number makes sure that it ends there.
        QVERIFY(ArmaHistorial(-7).contains(QStringLiteral("IdPadron = -7 ")));
    }

    // Every table joins, newest first, with the code its column default (or its screen) gave.
    void todasLasTablas() {
        const QStringList tablas = TablasHistorial();
        QCOMPARE(tablas.size(), 12);
        for (int i = 0; i < tablas.size(); ++i) {
            // These two tables are given their code in the insert; the other ten are left to the
            // column's default, which the comparison below then checks.
            const bool escribeCodigo =
                tablas[i] == QLatin1String("nHistoria") || tablas[i] == QLatin1String("nHistoriaLaboratorio");
            const QVariant codigo = !escribeCodigo ? QVariant()
                                    : tablas[i] == QLatin1String("nHistoria")
                                        ? QVariant(QStringLiteral("nHist"))
                                        : QVariant(QStringLiteral("nLabo"));
            // Each table gets a date of its own, from 2018-01-01 for the first to 2018-01-12 for
            // the last, so the expected order has no ties.
            Registro(tablas[i], i + 1, 40, QDate(2018, 1, 1).addDays(i), tablas[i], codigo);
            // A row of another IdPadron with a later date: if one of the twelve conditions were
            // missing, it would turn up ahead of the expected rows.
            Registro(tablas[i], 100 + i, 41, QDate(2019, 1, 1), QStringLiteral("otro"), codigo);
        }
        const QStringList filas = Filas(40);
        QCOMPARE(filas.size(), 12);
        // Matched by position with TablasHistorial, so a change of order there must be repeated
        // here.
        const QStringList codigos{"nCalo", "nAlim", "nAntr", "nObse", "nHist", "nTabl",
                                  "nTurn", "nAnte", "nDist", "nMosa", "nPlat", "nLabo"};
        for (int i = 0; i < 12; ++i) {
            const int k = 11 - i; // newest first: the last table has the latest date
            // For i = 0, k is 11 and the row reads "2018-01-12 nLabo 12 nHistoriaLaboratorio". The
            // first arg call fills %1 and %2 together, and the next two take %3 and %4.
            QCOMPARE(filas[i], QStringLiteral("%1 %2 %3 %4")
                                   .arg(QDate(2018, 1, 1).addDays(k).toString(Qt::ISODate), codigos[k])
                                   .arg(k + 1)
                                   .arg(tablas[k]));
            // A code that a table can write but TraeNombreTabla does not know would leave its row
            // in the history without a name.
            QVERIFY(!TraeNombreTabla(codigos[k]).isEmpty());
        }
    }

    // Four rows go in and three come out. The first two share IdRegistro and date but differ in
    // code and text, so both stay; the third repeats the first from another table and merges with
    // it.
    void mismoDiaYRepetidos() {
        Registro(QStringLiteral("nHistoria"), 1, 40, QDate(2020, 5, 5), QStringLiteral("consulta"),
                 QStringLiteral("nHist"));
        Registro(QStringLiteral("nHistoriaAntecedentes"), 1, 40, QDate(2020, 5, 5),
                 QStringLiteral("antecedente"));
        // Equal in all four columns: shown once.
        Registro(QStringLiteral("nHistoriaLaboratorio"), 1, 40, QDate(2020, 5, 5), QStringLiteral("consulta"),
                 QStringLiteral("nHist"));
        // The oldest row, with a null text: it must come last, and its line ends in the blank that
        // precedes Observaciones.
        Registro(QStringLiteral("nObservaciones"), 9, 40, QDate(2019, 5, 5), QString());
        QStringList filas = Filas(40);
        QCOMPARE(filas.size(), 3);
        QCOMPARE(filas.last(), QStringLiteral("2019-05-05 nObse 9 "));
        filas.removeLast();
        // The order by date says nothing about rows of the same day, so the two left are sorted
        // here before comparing; without this the result would depend on the engine.
        filas.sort();
        QCOMPARE(filas, (QStringList{"2020-05-05 nAnte 1 antecedente", "2020-05-05 nHist 1 consulta"}));
        // Two different codes may share one name, so a name cannot be turned back into its code.
        QCOMPARE(TraeNombreTabla(QStringLiteral("nHist")), TraeNombreTabla(QStringLiteral("nAnte")));
    }

    void sinRegistros() {
        // The row belongs to 41, so the empty result for 40 comes from the condition and not from
        // empty tables.
        Registro(QStringLiteral("nTurnos"), 1, 41, QDate(2020, 5, 5), QStringLiteral("x"));
        QVERIFY(Filas(40).isEmpty());
    }

    // The lookup is exact: other capitals, a blank behind or the table's full name in place of the
    // code all give an empty name, not an error.
    void nombres_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("nObse") << "nObse"
                               << "Observaciones Generales";
        QTest::newRow("nAlim") << "nAlim"
                               << "Hábitos Alimentarios";
        QTest::newRow("nHist") << "nHist"
                               << "Historia Clínica";
        QTest::newRow("nAnte") << "nAnte"
                               << "Historia Clínica";
        QTest::newRow("nAntr") << "nAntr"
                               << "Datos Antropometricos";
        QTest::newRow("nCalo") << "nCalo"
                               << "Distribución Calórica";
        QTest::newRow("nTabl") << "nTabl"
                               << "Tabla Calórica";
        QTest::newRow("nTurn") << "nTurn"
                               << "Turno Otorgado";
        QTest::newRow("nDist") << "nDist"
                               << "Distribución de Alimentos";
        QTest::newRow("nMosa") << "nMosa"
                               << "Mosaico de Menúes";
        QTest::newRow("nPlat") << "nPlat"
                               << "Graficar platos";
        QTest::newRow("nLabo") << "nLabo"
                               << "Analisis de Laboratorio";
        QTest::newRow("vacío") << ""
                               << "";
        // QCOMPARE takes a null QString and an empty one as equal, so this row asks only that no
        // name comes back, whichever of the two it is.
        QTest::newRow("nulo") << QString() << "";
        QTest::newRow("mayúsculas") << "NOBSE"
                                    << "";
        QTest::newRow("blanco detrás") << "nObse "
                                       << "";
        QTest::newRow("nombre de tabla") << "nObservaciones"
                                         << "";
    }
    void nombres() {
        QFETCH(QString, codigo);
        QFETCH(QString, nombre);
        QCOMPARE(TraeNombreTabla(codigo), nombre);
    }
};

QTEST_MAIN(TestHistorial)
#include "tst_historial.moc"
