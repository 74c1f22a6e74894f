// The stored daily distributions without a window, on either engine: the source list and
// which tables it leaves out, the foods a source offers and the literal filter, the lines a
// load reads (each once), their save with its numbering and exact texts, the delete in one
// transaction and the print's query.
#include "tests/distribution/distribucion_prueba.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "distribution/tabladiaria.h"

#include <QtTest>

using namespace ModZelt;
using namespace DistribucionPrueba;
using Distribucion::Linea;

namespace {

QStringList Textos(const QVector<TablaDiaria::Fuente>& fuentes) {
    QStringList r;
    for (const TablaDiaria::Fuente& f : fuentes)
        r << f.texto + QStringLiteral("|") + f.id + QStringLiteral("|") + f.calorias;
    return r;
}

QStringList Textos(const QVector<Distribucion::Alimento>& alimentos) {
    QStringList r;
    for (const Distribucion::Alimento& a : alimentos)
        r << QStringList{a.id, a.descripcion, a.cantidad, a.unidad}.join(QLatin1Char('|'));
    return r;
}

QStringList Textos(const QVector<Linea>& lineas) {
    QStringList r;
    for (const Linea& l : lineas)
        r << l.Celdas().join(QLatin1Char('|'));
    return r;
}

Linea Nueva(const QString& alimento, const QString& diaria, const QString& cantidad,
            const QString& equivalencia) {
    Linea l;
    l.idAlimento = alimento;
    l.idDiaria = diaria;
    l.cantidad = cantidad;
    l.equivalencia = equivalencia;
    return l;
}

} // namespace

class TestTablaDiaria : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        Alimentos();
        TablaDelPaciente();
    }
    void cleanup() { Prueba::QuitaFalla(); }

    // "Tabla Directa" first, then the patient's tables with lines and an energy record,
    // newest first, each with the sum of its lines' kcal.
    void fuentes() {
        // A table without lines, one whose energy record is gone, another patient's one.
        TablasPrueba::TablaGuardada(11, Paciente, QStringLiteral("2024-05-01"));
        TablasPrueba::TablaGuardada(12, Paciente, QStringLiteral("2024-05-02"), 99);
        TablasPrueba::LineaGuardada(12, 7, 100, 1);
        TablasPrueba::TablaGuardada(13, 30111222, QStringLiteral("2024-05-03"));
        TablasPrueba::LineaGuardada(13, 7, 100, 1);
        // An older table of two lines whose kcal add up to a figure a double misses.
        TablasPrueba::TablaGuardada(14, Paciente, QStringLiteral("2023-12-31"));
        TablasPrueba::LineaGuardada(14, 7, 0.5, 1, QString(), 0, QString(), {0, 0, 0, 0.1});
        TablasPrueba::LineaGuardada(14, 8, 0.5, 2, QString(), 0, QString(), {0, 0, 0, 0.2});
        QCOMPARE(Textos(TablaDiaria::Fuentes(Paciente)),
                 (QStringList{"Tabla Directa|0|0", "16/03/2024 - 2000 Kcal.|10|800",
                              "31/12/2023 - 2000 Kcal.|14|0,3"}));
        // A patient without tables has "Tabla Directa" alone.
        QCOMPARE(Textos(TablaDiaria::Fuentes(40111222)), QStringList{"Tabla Directa|0|0"});
        // A loaded distribution's table, while it qualifies.
        const auto f = TablaDiaria::FuenteGuardada(Paciente, 10);
        QVERIFY(f);
        QCOMPARE(f->texto, QStringLiteral("16/03/2024 - 2000 Cal."));
        QCOMPARE(f->calorias, QStringLiteral("800"));
        for (int tabla : {11, 12, 13, 99})
            QVERIFY2(!TablaDiaria::FuenteGuardada(Paciente, tabla), qPrintable(QString::number(tabla)));
    }

    // The point workstation shows the same figures with its separator.
    void fuentesEnPunto() {
        Prueba::EstableceLocale(QStringLiteral("en_US"));
        TablasPrueba::LineaGuardada(10, 11, 10, 4, QString(), 0, QString(), {0, 0, 0, 0.5});
        QCOMPARE(Textos(TablaDiaria::Fuentes(Paciente)).value(1),
                 QStringLiteral("16/03/2024 - 2000 Kcal.|10|800.5"));
    }

    void alimentos_data() {
        QTest::addColumn<int>("tabla");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<bool>("porOrden");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("lineas de la tabla")
            << 10 << QString() << false
            << QStringList{"7|Leche entera|500|ml.", "8|Pan francés|150|grs.", "9|Manzana|200|grs."};
        QTest::newRow("tabla filtrada") << 10 << "le" << false << QStringList{"7|Leche entera|500|ml."};
        QTest::newRow("filtro en blanco")
            << 10 << "  " << false
            << QStringList{"7|Leche entera|500|ml.", "8|Pan francés|150|grs.", "9|Manzana|200|grs."};
        QTest::newRow("catalogo por numero")
            << 0 << QString() << false
            << QStringList{"0||0|", "7|Leche entera|0|ml.", "8|Pan francés|0|grs.", "9|Manzana|0|grs.",
                           "11|Leche d'avena 1%|0|ml."};
        QTest::newRow("catalogo por orden")
            << 0 << QString() << true
            << QStringList{"0||0|", "8|Pan francés|0|grs.", "11|Leche d'avena 1%|0|ml.",
                           "7|Leche entera|0|ml.", "9|Manzana|0|grs."};
        QTest::newRow("empieza, no contiene") << 0 << "anzana" << true << QStringList{};
        QTest::newRow("apostrofo literal")
            << 0 << "leche d'" << true << QStringList{"11|Leche d'avena 1%|0|ml."};
        QTest::newRow("comodines literales") << 0 << "Leche_" << true << QStringList{};
        QTest::newRow("por ciento literal") << 0 << "%avena" << true << QStringList{};
        // With a table, only that table's lines.
        QTest::newRow("tabla sin ese alimento") << 10 << "leche d" << false << QStringList{};
    }
    void alimentos() {
        QFETCH(int, tabla);
        QFETCH(QString, filtro);
        QFETCH(bool, porOrden);
        QFETCH(QStringList, filas);
        QCOMPARE(Textos(TablaDiaria::Alimentos(tabla, filtro, porOrden)), filas);
    }

    void ingestas() {
        Ejecuta(QStringLiteral(
            "UPDATE nTablaDiariaDes SET NroOrden = 9, Porcentaje = 12.5 WHERE IdRegistro = 1"));
        const QVector<Distribucion::Ingesta> i = TablaDiaria::Ingestas();
        QCOMPARE(i.size(), 6);
        QCOMPARE(i.first().descripcion, QStringLiteral("Media mañana"));
        QCOMPARE(i.last().id, QStringLiteral("1"));
        QCOMPARE(i.last().porcentaje, QStringLiteral("12,5"));
        QCOMPARE(i.last().orden, QStringLiteral("9"));
    }

    // A load reads each stored line once, by intake and line, its text made from the food's
    // current name; lines whose food or intake is gone, or (with a table) whose food the
    // table no longer holds, are left out.
    void lineas() {
        // The table holds milk on two lines.
        TablasPrueba::LineaGuardada(10, 7, 50, 4);
        DistribucionGuardada(1, Paciente, QStringLiteral("2024-04-01"), 10);
        LineaDiaria(1, 7, 3, 200, 2, QStringLiteral("1 taza"));
        LineaDiaria(1, 8, 1, 50.5, 3);
        LineaDiaria(1, 7, 1, 100, 5, QString());
        LineaDiaria(1, 11, 1, 20, 1); // not in the table
        LineaDiaria(1, 99, 1, 20, 6); // no such food
        LineaDiaria(1, 9, 77, 20, 7); // no such intake
        LineaDiaria(2, 9, 1, 20, 1);  // another distribution
        QCOMPARE(Textos(TablaDiaria::Lineas(1, 10)),
                 (QStringList{"8|Pan francés  (50,5 grs.)  ||50,5|1|3|Desayuno|1|",
                              "7|Leche entera  (100 ml.)  ||100|1|5|Desayuno|1|",
                              "7|Leche entera  (200 ml.)  1 taza||200|3|2|Almuerzo|3|1 taza"}));
        // "Tabla Directa" reads every line whose food and intake exist.
        QCOMPARE(TablaDiaria::Lineas(1, 0).size(), 4);
        QCOMPARE(TablaDiaria::Lineas(1, 0).first().idAlimento, QStringLiteral("11"));
        // A table deleted after the save takes its lines' foods with it.
        Ejecuta(QStringLiteral("DELETE FROM nTablaCaloriasDetalles WHERE IdRegistro = 10"));
        QVERIFY(TablaDiaria::Lineas(1, 10).isEmpty());
    }

    // Lines with a food are written 1 to n in the order given, amounts as numbers, texts
    // exactly as they stand; a reload reads them back; the store's line numbers do not count.
    void grabaYRelee() {
        DistribucionGuardada(4, Paciente, QStringLiteral("2024-04-01"), 10);
        LineaDiaria(4, 9, 1, 1, 1, QStringLiteral("vieja"));
        Transaccion t;
        QVector<Linea> lineas = {Nueva("8", "3", "150", "1 pan de l'abuela"), Nueva("0", "1", "5", "x"),
                                 Nueva("", "1", "5", ""), Nueva("7", "1", "0,5", ""),
                                 Nueva("9", "5", "2,25", "")};
        lineas[0].linea = QStringLiteral("9");
        TablaDiaria::GrabaLineas(4, lineas);
        t.Confirma();
        QCOMPARE(LineasGuardadas(4),
                 (QStringList{"8|3|150|1 pan de l'abuela|1", "7|1|0.5||2", "9|5|2.25||3"}));
        // Amounts are numbers the database adds up; empty texts are '' rather than Null.
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT SUM(Cantidad) FROM nTablaDiariaDetalles WHERE IdRegistro = 4"))
                .toDouble(),
            152.75);
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nTablaDiariaDetalles WHERE IdRegistro = 4 AND "
                                      "Equivalencia = ''"))
                .toInt(),
            2);
        QCOMPARE(Textos(TablaDiaria::Lineas(4, 10)).value(0),
                 QStringLiteral("7|Leche entera  (0,5 ml.)  ||0,5|1|2|Desayuno|1|"));
        const QVector<TablaDiaria::EquivalenciaGuardada> e = TablaDiaria::Equivalencias(4);
        QCOMPARE(e.size(), 3);
        QCOMPARE(e.first().equivalencia, QStringLiteral("1 pan de l'abuela"));
        QCOMPARE(e.first().descripcion, QStringLiteral("Pan francés"));
        QCOMPARE(e.first().unidad, QStringLiteral("grs."));
    }

    // An amount or intake that reads as no number stops the save; inside the caller's
    // transaction nothing of it stays.
    void valorNoValido_data() {
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("diaria");
        QTest::newRow("cantidad") << "1,2,3"
                                  << "1";
        QTest::newRow("ingesta") << "5"
                                 << "";
    }
    void valorNoValido() {
        QFETCH(QString, cantidad);
        QFETCH(QString, diaria);
        DistribucionGuardada(4, Paciente, QStringLiteral("2024-04-01"), 10);
        LineaDiaria(4, 9, 1, 1, 1, QStringLiteral("vieja"));
        const QStringList antes = Guardado(4);
        {
            Transaccion t;
            QVERIFY_THROWS_EXCEPTION(
                ErrorTavelo,
                TablaDiaria::GrabaLineas(4, {Nueva("8", "1", "5", ""), Nueva("7", diaria, cantidad, "")}));
        }
        QCOMPARE(Guardado(4), antes);
    }

    // The delete takes lines and header together; a failure between them leaves both.
    void borra() {
        DistribucionGuardada(5, Paciente, QStringLiteral("2024-04-01"), 10);
        LineaDiaria(5, 7, 1, 100, 1);
        LineaDiaria(5, 8, 1, 100, 2);
        DistribucionGuardada(6, Paciente, QStringLiteral("2024-04-02"), 10);
        LineaDiaria(6, 7, 1, 100, 1);
        QVERIFY(TablaDiaria::Existe(5));
        Prueba::Falla(QStringLiteral("nTablaDiaria"), QStringLiteral("DELETE"),
                      QStringLiteral("OLD.IdRegistro = 5"));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, TablaDiaria::Borra(5));
        QCOMPARE(LineasGuardadas(5).size(), 2);
        QVERIFY(TablaDiaria::Existe(5));
        Prueba::QuitaFalla();
        TablaDiaria::Borra(5);
        QVERIFY(!TablaDiaria::Existe(5));
        QVERIFY(LineasGuardadas(5).isEmpty());
        QCOMPARE(LineasGuardadas(6).size(), 1);
    }

    // The print's nine columns in their order, by intake number; a line whose food or
    // intake is gone does not print, nor does a distribution whose patient or user is gone.
    void consultaInforme() {
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Nombre = 'Dra. Gómez' WHERE IdUsuario = 1"));
        DistribucionGuardada(1, Paciente, QStringLiteral("2024-04-01"), 10);
        LineaDiaria(1, 8, 5, 50, 1, QStringLiteral("1 pan"));
        LineaDiaria(1, 7, 1, 200, 2, QStringLiteral("1 taza"));
        LineaDiaria(1, 9, 1, 150, 3);
        LineaDiaria(1, 99, 1, 20, 4);
        LineaDiaria(1, 9, 77, 20, 5); // no such intake
        const RsPtr rs = AbreRecordset(TablaDiaria::ConsultaInforme(), {1});
        QCOMPARE(rs->Campos(), (QStringList{"Descripcion", "Unidad", "IdDiaria", "Cantidad", "Equivalencia",
                                            "IngestaDiaria", "IdRegistro", "Nombre", "Apellido"}));
        QStringList filas;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            filas << rs->Texto(QStringLiteral("Descripcion")) + QStringLiteral("|") +
                         rs->Texto(QStringLiteral("IngestaDiaria")) + QStringLiteral("|") +
                         rs->Texto(QStringLiteral("Nombre")) + QStringLiteral("|") +
                         rs->Texto(QStringLiteral("Apellido"));
        QCOMPARE(filas,
                 (QStringList{"Leche entera|Desayuno|Dra. Gómez|PEREZ", "Manzana|Desayuno|Dra. Gómez|PEREZ",
                              "Pan francés|Cena|Dra. Gómez|PEREZ"}));
        Ejecuta(QStringLiteral("UPDATE nTablaDiaria SET IdUsuario = 77 WHERE IdRegistro = 1"));
        QCOMPARE(AbreRecordset(TablaDiaria::ConsultaInforme(), {1})->RecordCount(), 0);
    }

    // The values of the totals, read in one go.
    void valores() {
        const Composicion::ValoresAlimentos v = TablaDiaria::Valores({7, 7, 11, 99});
        // Milk's energy, protein, fat and carbohydrate, not its fifth value.
        QCOMPARE(v.value(7).size(), 4);
        QCOMPARE(v.value(11).size(), 2);
        QVERIFY(!v.contains(99));
    }
};

QTEST_MAIN(TestTablaDiaria)
#include "tst_tabladiaria.moc"
