#include "core/base/error.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/database/recordsetmodel.h"
#include "tests/common/prueba.h"
#include <QtTest>

class TestRecordset : public QObject {
    Q_OBJECT
    RsPtr Alimentos() {
        auto rs = std::make_shared<Recordset>();
        rs->AbreDesdeDatos({QStringLiteral("Id"), QStringLiteral("Descripcion")},
                           {{3, QStringLiteral("Panceta")},
                            {1, QStringLiteral("Empanada")},
                            {10, QStringLiteral("pan*")},
                            {2, QVariant()},
                            {4, QStringLiteral("D'Este ñandú")}});
        return rs;
    }

  private slots:
    void navegacion() {
        auto rs = Alimentos();
        QCOMPARE(rs->RecordCount(), 5);
        QVERIFY(!rs->Eof());
        QCOMPARE(rs->Valor(QStringLiteral("id")).toInt(), 3); // field names ignore case
        rs->MoveLast();
        rs->MoveNext();
        QVERIFY(rs->Eof());
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, rs->Valor(0));
        rs->MoveFirst();
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, rs->Valor(QStringLiteral("NoExiste")));
        QVERIFY(rs->Texto(QStringLiteral("Descripcion")) == QStringLiteral("Panceta"));
    }

    void filtro_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("contiene");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("empieza, sin mayúsculas") << "pan" << false << QList<int>{3, 10};
        QTest::newRow("contiene") << "PAN" << true << QList<int>{3, 1, 10};
        QTest::newRow("asterisco literal") << "pan*" << false << QList<int>{10};
        QTest::newRow("apóstrofo literal") << "d'e" << false << QList<int>{4};
        QTest::newRow("eñe y acento") << "ÑANDÚ" << true << QList<int>{4};
        QTest::newRow("nada") << "zz" << false << QList<int>{};
    }
    void filtro() {
        QFETCH(QString, texto);
        QFETCH(bool, contiene);
        QFETCH(QList<int>, ids);
        auto rs = Alimentos();
        rs->Filtra(QStringLiteral("Descripcion"), texto,
                   contiene ? Recordset::Coincidencia::Contiene : Recordset::Coincidencia::Empieza);
        QList<int> vistos;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            vistos << rs->Valor(0).toInt();
        QCOMPARE(vistos, ids);
        rs->QuitaFiltro();
        QCOMPARE(rs->RecordCount(), 5);
    }

    void ordenYMarcadores() {
        auto rs = Alimentos();
        rs->Ordena(QStringLiteral("Id"));
        QList<int> ids;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            ids << rs->Valor(0).toInt();
        QCOMPARE(ids, (QList<int>{1, 2, 3, 4, 10})); // numbers as numbers, not "10" < "2"
        rs->MueveA(2);
        const auto m = rs->Bookmark();
        rs->Filtra(QStringLiteral("Descripcion"), QStringLiteral("pan"));
        QVERIFY(rs->IrAMarcador(m));
        QCOMPARE(rs->Valor(0).toInt(), 3);
        rs->Filtra(QStringLiteral("Descripcion"), QStringLiteral("emp"));
        QVERIFY(!rs->IrAMarcador(m));
    }

    // A filter keeps the sort of the set, and numbers filter by their text.
    void filtroConOrdenYNumeros() {
        auto rs = Alimentos();
        rs->Ordena(QStringLiteral("Id"), false);
        rs->Filtra(QStringLiteral("Descripcion"), QStringLiteral("PAN"), Recordset::Coincidencia::Contiene);
        QList<int> ids;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            ids << rs->Valor(0).toInt();
        QCOMPARE(ids, (QList<int>{10, 3, 1}));
        rs->Filtra(QStringLiteral("Id"), QStringLiteral("1"));
        ids.clear();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            ids << rs->Valor(0).toInt();
        QCOMPARE(ids, (QList<int>{10, 1}));
        rs->QuitaFiltro();
        QCOMPARE(rs->RecordCount(), 5);
        QCOMPARE(rs->Valor(0).toInt(), 10);
    }

    void requeryLeeLoNuevo() {
        Prueba::Entorno e;
        ModZelt::Ejecuta(QStringLiteral("CREATE TABLE tprueba (Id INTEGER, Nombre VARCHAR(20))"));
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO tprueba VALUES (?, ?)"), {1, QStringLiteral("uno")});
        auto rs =
            AbreRecordset(QStringLiteral("SELECT Id, Nombre FROM tprueba WHERE Id > ? ORDER BY Id"), {0});
        RecordsetModel modelo;
        modelo.EstableceRecordset(rs);
        QCOMPARE(modelo.rowCount(), 1);
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO tprueba VALUES (?, ?)"), {2, QStringLiteral("dos")});
        rs->Filtra(QStringLiteral("Nombre"), QStringLiteral("x"));
        QCOMPARE(modelo.rowCount(), 0);
        rs->Requery();
        QCOMPARE(rs->RecordCount(), 2);
        QCOMPARE(modelo.rowCount(), 2);
        QCOMPARE(modelo.data(modelo.index(1, 1)).toString(), QStringLiteral("dos"));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, AbreRecordset(QStringLiteral("SELECT * FROM noexiste")));
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tprueba"));
    }

    void fechasSeMuestranDiaMesAnio() {
        auto rs = std::make_shared<Recordset>();
        rs->AbreDesdeDatos({QStringLiteral("Fecha")}, {{QStringLiteral("2018-03-15")}, {QDate(2019, 1, 2)}});
        RecordsetModel m;
        m.EstableceRecordset(rs);
        QCOMPARE(m.data(m.index(0, 0)).toString(), QStringLiteral("15/03/2018"));
        QCOMPARE(m.data(m.index(1, 0)).toString(), QStringLiteral("02/01/2019"));
        rs->MueveA(1);
        QCOMPARE(rs->Texto(QStringLiteral("Fecha")), QStringLiteral("2019-01-02"));
    }
};

QTEST_MAIN(TestRecordset)
#include "tst_recordset.moc"
