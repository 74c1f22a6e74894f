// The stored composition tables on either engine: the numbers of new tables, the lines'
// save with its renumbering, comments by food, household texts and figures as numbers, the
// totals, what a load reads back, the delete in one transaction, the band upkeep and the
// lookup of other patients' tables.
#include "tests/energy/tablas_prueba.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"
#include "energy/tablacalorias.h"

#include <QtTest>

using namespace TablasPrueba;
using namespace ModZelt;

namespace {

constexpr qlonglong Perez = 20111222, Gomez = 30111222;

// Every stored row of the three tables, whatever the table.
QStringList Todo() {
    QStringList r;
    for (const char* t : {"nTablaCalorias", "nTablaCaloriasDetalles", "nTablaCaloriasComponentes"})
        r << QString::number(
            EnergiaPrueba::Cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)));
    for (int id : {6, 7})
        r << Guardado(id);
    return r;
}

} // namespace

class TstTablaCalorias : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        EnergiaPrueba::Paciente(Perez, QStringLiteral("PEREZ"), QStringLiteral("VARON"),
                                QStringLiteral("170"), 35);
        EnergiaPrueba::Paciente(Gomez, QStringLiteral("GOMEZ"), QStringLiteral("MUJER"), QString(), 40);
        Alimento(7, "Leche entera", 3, "SI", {{1, 61}});
        Alimento(8, "Pan francés", 4, "NO", {{1, 270}});
        Alimento(9, "Arroz", 4, "NO", {{1, 130}});
        // Milk: 200 to 250 ml are one cup; bread has no portion range.
        Porcion(7, 200, 250, 1, QStringLiteral("taza"));
    }
    void cleanup() { Prueba::QuitaFalla(); }

    // A new table's number stays above every number a table has or a distribution or a
    // replacement list names.
    void proximoRegistro_data() {
        QTest::addColumn<QList<int>>("tablas");
        QTest::addColumn<QList<int>>("distribuciones"); // the table numbers they name
        QTest::addColumn<QList<int>>("reemplazos");
        QTest::addColumn<int>("proximo");
        QTest::newRow("nada guardado") << QList<int>{} << QList<int>{} << QList<int>{} << 1;
        QTest::newRow("tablas") << QList<int>{2, 5} << QList<int>{} << QList<int>{} << 6;
        QTest::newRow("distribucion de una tabla borrada")
            << QList<int>{2} << QList<int>{9} << QList<int>{} << 10;
        QTest::newRow("reemplazo de una tabla borrada")
            << QList<int>{2} << QList<int>{3} << QList<int>{12} << 13;
        QTest::newRow("distribucion directa") << QList<int>{4} << QList<int>{0} << QList<int>{} << 5;
    }
    void proximoRegistro() {
        QFETCH(QList<int>, tablas);
        QFETCH(QList<int>, distribuciones);
        QFETCH(QList<int>, reemplazos);
        QFETCH(int, proximo);
        for (int t : tablas)
            TablaGuardada(t, Perez, QStringLiteral("2024-03-01"));
        int n = 1;
        for (int d : distribuciones)
            Ejecuta(QStringLiteral(
                        "INSERT INTO nTablaDiaria (IdRegistro, IdPadron, IdTablaCalorias) VALUES (?, ?, ?)"),
                    {n++, Perez, d});
        for (int r : reemplazos)
            Ejecuta(QStringLiteral("INSERT INTO nReemplazos (IdRegistro, IdPadron) VALUES (?, ?)"),
                    {r, Perez});
        QCOMPARE(TablaCalorias::ProximoRegistro(), proximo);
        QVERIFY(!TablaCalorias::NumeroOcupado(proximo));
        for (const QList<int>& l : {tablas, distribuciones, reemplazos})
            for (int id : l)
                QVERIFY(TablaCalorias::NumeroOcupado(id));
    }

    // The lines replace the stored ones, numbered in the given order; each food keeps the
    // comments of its first stored line; blank household texts come from the food's portion.
    void grabaLineas() {
        TablaGuardada(6, Perez, QStringLiteral("2024-03-01"));
        LineaGuardada(6, 7, 200, 1, QStringLiteral("1 taza"), 2, QStringLiteral("sin azúcar"));
        LineaGuardada(6, 8, 50, 2, QString(), 4, QStringLiteral("tostado"));
        LineaGuardada(6, 7, 100, 3, QString(), 3, QStringLiteral("otro"));
        LineaGuardada(6, 9, 80, 4, QString(), 5, QStringLiteral("integral"));
        // Another table's lines are left alone.
        TablaGuardada(7, Gomez, QStringLiteral("2024-03-02"));
        LineaGuardada(7, 7, 10, 1, QString(), 2, QStringLiteral("de Gomez"));
        const QStringList otra = LineasGuardadas(7);

        TablaCalorias::GrabaLineas(6, {{"9", "1.250,5", "1.234,50", "0,25", "", "99,99", ""},
                                       {"7", "225", "10,58", "7,20", "7,43", "137,25", ""},
                                       {"12", "30", "1", "2", "3", "4", "  "},
                                       {"7", "0,5", "0,02", "0,02", "0,02", "0,31", "media taza"}});
        QCOMPARE(LineasGuardadas(6),
                 (QStringList{"9|1250.5|1234.5|0.25|0|99.99|1||5|integral",
                              "7|225|10.58|7.2|7.43|137.25|2|1 taza|2|sin azúcar", "12|30|1|2|3|4|3||0|",
                              "7|0.5|0.02|0.02|0.02|0.31|4|media taza|2|sin azúcar"}));
        QCOMPARE(LineasGuardadas(7), otra);
        // The figures are numbers, not texts.
        const RsPtr rs = AbreRecordset(QStringLiteral("SELECT Cantidad, Hidratos, Calorias FROM "
                                                      "nTablaCaloriasDetalles WHERE IdRegistro = 6"));
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            for (int c = 0; c < 3; ++c)
                QCOMPARE(rs->ValorEn(rs->Posicion(), c).typeId(), int(QMetaType::Double));

        // Saved again with one line left: it is line 1, and a food saved for the first time
        // before has no comment to carry.
        TablaCalorias::GrabaLineas(6, {{"12", "40", "0", "0", "0", "0", ""}});
        QCOMPARE(LineasGuardadas(6), QStringList{"12|40|0|0|0|0|1||0|"});
    }

    // A point workstation writes figures with a point and groups with commas.
    void grabaLineasConPunto() {
        Prueba::EstableceLocale(QStringLiteral("en_US"));
        TablaGuardada(6, Perez, QStringLiteral("2024-03-01"));
        TablaCalorias::GrabaLineas(6, {{"8", "1,250.5", "1,234.50", "0.25", "3", "4", "x"}});
        QCOMPARE(LineasGuardadas(6), QStringList{"8|1250.5|1234.5|0.25|3|4|1|x|0|"});
    }

    void grabaLineasRechaza_data() {
        QTest::addColumn<QString>("alimento");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("cifra");
        QTest::newRow("cantidad que no es numero") << "7"
                                                   << "abc"
                                                   << "1";
        QTest::newRow("cantidad vacia") << "7"
                                        << ""
                                        << "1";
        QTest::newRow("dos comas") << "7"
                                   << "1,2,3"
                                   << "1";
        QTest::newRow("alimento que no es numero") << "7x"
                                                   << "10"
                                                   << "1";
        QTest::newRow("alimento mas alla de 32 bits") << "99999999999"
                                                      << "10"
                                                      << "1";
        QTest::newRow("cifra que no es numero") << "7"
                                                << "10"
                                                << "1,2,3";
    }
    void grabaLineasRechaza() {
        QFETCH(QString, alimento);
        QFETCH(QString, cantidad);
        QFETCH(QString, cifra);
        TablaGuardada(6, Perez, QStringLiteral("2024-03-01"));
        bool rechazada = false;
        try {
            TablaCalorias::GrabaLineas(6, {{alimento, cantidad, cifra, "0", "0", "0", "x"}});
        } catch (const ErrorTavelo&) {
            rechazada = true;
        }
        QVERIFY(rechazada);
    }

    // The totals replace the stored ones; the grid's empty row is not written.
    void grabaTotales() {
        TotalGuardado(6, 33, 5);
        TotalGuardado(7, 1, 99);
        TablaCalorias::GrabaTotales(6, {{"1", "1.234,56"}, {"4", "0,00"}, {"8", "0"}, {"", ""}});
        QCOMPARE(TotalesGuardados(6), (QStringList{"1:1234.56", "4:0", "8:0"}));
        QCOMPARE(TotalesGuardados(7), QStringList{"1:99"});
        QCOMPARE(ValorUnico(QStringLiteral("SELECT Total FROM nTablaCaloriasComponentes WHERE IdRegistro = 6 "
                                           "AND IdComponente = 1"))
                     .typeId(),
                 int(QMetaType::Double));
    }

    // What a load reads: the lines by Linea whose food still exists, quantities in the
    // workstation's plain form, a Null text as empty.
    void lineasGuardadas() {
        LineaGuardada(6, 8, 0.5, 3);
        LineaGuardada(6, 7, 150, 1, QStringLiteral("1/2 taza"));
        LineaGuardada(6, 44, 10, 2); // a food deleted from the catalogue
        LineaGuardada(6, 9, 1250.25, 4);
        Ejecuta(QStringLiteral("UPDATE nAlimentos SET Protector = NULL WHERE IdAlimento = 9"));
        QStringList vistas;
        for (const TablaCalorias::LineaGuardada& l : TablaCalorias::Lineas(6))
            vistas << QStringList{l.idAlimento, l.descripcion, l.cantidad, l.protector, l.equivalencia}.join(
                '|');
        QCOMPARE(vistas, (QStringList{"7|Leche entera|150|SI|1/2 taza", "8|Pan francés|0,5|NO|",
                                      "9|Arroz|1250,25||"}));
        QVERIFY(TablaCalorias::Lineas(99).isEmpty());
    }

    // The delete takes lines, totals and header together; a failure at any of them leaves
    // all three as they were.
    void borra_data() {
        QTest::addColumn<QString>("falla"); // the table whose delete fails; empty for none
        QTest::newRow("sin falla") << "";
        QTest::newRow("falla en las lineas") << "nTablaCaloriasDetalles";
        QTest::newRow("falla en los totales") << "nTablaCaloriasComponentes";
        QTest::newRow("falla en la cabecera") << "nTablaCalorias";
    }
    void borra() {
        QFETCH(QString, falla);
        for (int id : {6, 7}) {
            TablaGuardada(id, Perez, QStringLiteral("2024-03-01"));
            LineaGuardada(id, 7, 100, 1);
            LineaGuardada(id, 8, 100, 2);
            TotalGuardado(id, 1, 331);
        }
        const QStringList antes = Todo(), otra = Guardado(7);
        if (!falla.isEmpty())
            Prueba::Falla(falla, QStringLiteral("DELETE"), QStringLiteral("OLD.IdRegistro = 6"));
        bool rechazado = false;
        try {
            TablaCalorias::Borra(6);
        } catch (const ErrorTavelo& e) {
            rechazado = true;
            QVERIFY2(e.Descripcion().contains(QStringLiteral("fallo forzado")), qPrintable(e.Descripcion()));
        }
        QCOMPARE(rechazado, !falla.isEmpty());
        if (rechazado) {
            QCOMPARE(Todo(), antes);
        } else {
            QVERIFY(Guardado(6).isEmpty());
            QCOMPARE(Guardado(7), otra);
        }
    }

    // Bands stored from 150 up become 70 to 110, once.
    void bandas() {
        Ejecuta(QStringLiteral("DELETE FROM nIngestasRecomendadas"));
        Ingesta(1, 1, "General", "A", 150, 200, 1, "V", 1, "2000");
        Ingesta(2, 1, "General", "A", 150, 150, 2, "M", 4, "46");
        Ingesta(3, 1, "General", "A", 51, 150, 1, "V", 4, "56");
        auto bandas = [] {
            QStringList r;
            const RsPtr rs = AbreRecordset(
                QStringLiteral("SELECT Id, EdadDesde, EdadHasta FROM nIngestasRecomendadas ORDER BY Id"));
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
                r << QStringLiteral("%1:%2-%3")
                         .arg(rs->Texto("Id"), rs->Texto("EdadDesde"), rs->Texto("EdadHasta"));
            return r;
        };
        TablaCalorias::ActualizaBandas();
        const QStringList esperadas{"1:70-110", "2:70-110", "3:51-150"};
        QCOMPARE(bandas(), esperadas);
        TablaCalorias::ActualizaBandas();
        QCOMPARE(bandas(), esperadas);
    }

    // The lookup offers other patients' tables only, by surname and date; without a
    // patient it offers every table.
    void otrasTablas_data() {
        QTest::addColumn<QString>("paciente");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("de otro paciente")
            << QString::number(Perez)
            << QStringList{"ALVAREZ|2024-02-01|alta|9", "GOMEZ|2024-01-05|b|8", "GOMEZ|2024-03-01|a|7"};
        QTest::newRow("sin paciente") << "0"
                                      << QStringList{"ALVAREZ|2024-02-01|alta|9", "GOMEZ|2024-01-05|b|8",
                                                     "GOMEZ|2024-03-01|a|7", "PEREZ|2024-04-01|propia|6"};
        QTest::newRow("paciente vacio") << ""
                                        << QStringList{"ALVAREZ|2024-02-01|alta|9", "GOMEZ|2024-01-05|b|8",
                                                       "GOMEZ|2024-03-01|a|7", "PEREZ|2024-04-01|propia|6"};
    }
    void otrasTablas() {
        QFETCH(QString, paciente);
        QFETCH(QStringList, filas);
        EnergiaPrueba::Paciente(40111222, QStringLiteral("ALVAREZ"), QStringLiteral("VARON"), QString(), 50);
        TablaGuardada(6, Perez, QStringLiteral("2024-04-01"), 3, QStringLiteral("propia"));
        TablaGuardada(7, Gomez, QStringLiteral("2024-03-01"), 3, QStringLiteral("a"));
        TablaGuardada(8, Gomez, QStringLiteral("2024-01-05"), 3, QStringLiteral("b"));
        TablaGuardada(9, 40111222, QStringLiteral("2024-02-01"), 3, QStringLiteral("alta"));
        TablaGuardada(10, 55555555, QStringLiteral("2024-02-01"), 3, QStringLiteral("sin paciente"));
        TablaGuardada(0, Gomez, QStringLiteral("2024-02-01"), 3, QStringLiteral("reservada"));
        const RsPtr rs = AbreRecordset(TablaCalorias::ConsultaOtrasTablas(paciente));
        QCOMPARE(rs->CantidadCampos(), 4);
        QCOMPARE(rs->IndiceCampo(QStringLiteral("Nombre")), 0);
        QCOMPARE(rs->IndiceCampo(QStringLiteral("IdRegistro")), 3);
        QStringList vistas;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            vistas << QStringList{rs->Texto(QStringLiteral("Nombre")),
                                  ComoFecha(rs->Valor(QStringLiteral("Fecha"))).toString(Qt::ISODate),
                                  rs->Texto(QStringLiteral("Observaciones")),
                                  rs->Texto(QStringLiteral("IdRegistro"))}
                          .join(QLatin1Char('|'));
        QCOMPARE(vistas, filas);
    }
};

QTEST_MAIN(TstTablaCalorias)
#include "tst_tablacalorias.moc"
