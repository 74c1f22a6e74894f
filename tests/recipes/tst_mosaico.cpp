// The weekly menus without a window on either engine: the working copy per intake, the
// recipe text rule, the rows written and read back exactly, and the delete in one
// transaction.
#include "recipes/mosaico.h"
#include "tests/common/prueba.h"
#include "tests/recipes/mosaico_prueba.h"

#include "core/database/conexion.h"

#include <QtTest>

using namespace ModZelt;
using namespace MosaicoPrueba;

class TstMosaico : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
    }
    void cleanup() { Prueba::QuitaFalla(); }

    // A day of an intake without an entry creates it with six empty days; a copy replaces
    // the entries it brings and leaves the others.
    void copia() {
        Mosaico::Copia c;
        QVERIFY(c.Vacia());
        QVERIFY(!c.HayIngesta());
        c.Pone(3, 2, QStringLiteral("Fideos"));
        QVERIFY(c.Tiene(3));
        QCOMPARE(c.DeIngesta(3), (Mosaico::Dias{"", "Fideos", "", "", "", "", ""}));
        c.Pone(3, 7, QStringLiteral("Arroz"));
        c.Pone(3, 0, QStringLiteral("fuera"));
        c.Pone(3, 8, QStringLiteral("fuera"));
        QCOMPARE(c.DeIngesta(3), (Mosaico::Dias{"", "Fideos", "", "", "", "", "Arroz"}));
        c.Pone(5, 1, QStringLiteral("Sopa"));

        Mosaico::Copia otra;
        otra.Pone(5, 3, QStringLiteral("Pollo"));
        otra.Pone(1, 1, QStringLiteral("Té"));
        c.Toma(otra);
        QCOMPARE(c.Entradas().keys(), (QList<qint64>{1, 3, 5}));
        QCOMPARE(c.DeIngesta(5), (Mosaico::Dias{"", "", "Pollo", "", "", "", ""}));
        QCOMPARE(c.DeIngesta(3)[1], QStringLiteral("Fideos"));
        QVERIFY(c.DeIngesta(9) == Mosaico::Dias{});
        c.Limpia();
        QVERIFY(c.Vacia());
    }

    // Only an entry with an intake above 0 counts as a detail to save.
    void hayIngesta_data() {
        QTest::addColumn<QList<qint64>>("ingestas");
        QTest::addColumn<bool>("hay");
        QTest::newRow("ninguna") << QList<qint64>{} << false;
        QTest::newRow("la reservada") << QList<qint64>{0} << false;
        QTest::newRow("negativa y reservada") << QList<qint64>{-2, 0} << false;
        QTest::newRow("una") << QList<qint64>{4} << true;
        QTest::newRow("reservada y una") << QList<qint64>{0, 6} << true;
    }
    void hayIngesta() {
        QFETCH(QList<qint64>, ingestas);
        QFETCH(bool, hay);
        Mosaico::Copia c;
        for (qint64 i : ingestas)
            c.Pone(i, 1, QString());
        QCOMPARE(c.HayIngesta(), hay);
    }

    void agregaReceta_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("receta");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("caja vacía") << ""
                                    << "Tarta de acelga"
                                    << "- Tarta de acelga";
        QTest::newRow("con texto") << "Té con leche"
                                   << "Budín"
                                   << "Té con leche- Budín";
        QTest::newRow("blanco al final") << "Sopa "
                                         << "Guiso"
                                         << "Sopa - Guiso";
        QTest::newRow("tras un salto") << "Fruta\n"
                                       << "Flan"
                                       << "Fruta\n- Flan";
    }
    void agregaReceta() {
        QFETCH(QString, texto);
        QFETCH(QString, receta);
        QFETCH(QString, resultado);
        QCOMPARE(Mosaico::AgregaReceta(texto, receta), resultado);
    }

    // The rows replace the stored ones; texts come back exactly (quotes, backslashes, line
    // breaks, long texts), empty days as '' and never Null; entries of intake 0 are left out.
    void grabaYLee() {
        Menu(4, 20111222, QStringLiteral("2024-04-01"));
        Fila(4, 2, {QStringLiteral("viejo")});
        Fila(4, 6, {QStringLiteral("viejo")});
        const QString largo = QStringLiteral("Verduras al vapor, ").repeated(600);
        Mosaico::Copia c;
        c.Pone(1, 1, QStringLiteral("Té d'hierbas \"verde\" \\ 100% _x_"));
        c.Pone(1, 7, QStringLiteral("Línea 1\nLínea 2"));
        c.Pone(3, 4, largo);
        c.Pone(0, 1, QStringLiteral("reservada"));
        {
            Transaccion t;
            Mosaico::GrabaDias(4, c);
            t.Confirma();
        }
        QCOMPARE(FilasGuardadas(4),
                 (QStringList{QStringLiteral("1|Té d'hierbas \"verde\" \\ 100% _x_||||||Línea 1\nLínea 2"),
                              QStringLiteral("3||||") + largo + QStringLiteral("|||")}));
        const Mosaico::Copia leida = Mosaico::DiasGuardados(4);
        QCOMPARE(leida.Entradas().keys(), (QList<qint64>{1, 3}));
        QCOMPARE(leida.DeIngesta(3)[3], largo);
        QCOMPARE(leida.DeIngesta(1), c.DeIngesta(1));
        QVERIFY(Mosaico::DiasGuardados(0).Vacia());
        QVERIFY(Mosaico::DiasGuardados(99).Vacia());
    }

    // A Null day stored by another program reads as an empty text.
    void nuloComoVacio() {
        Menu(2, 20111222, QStringLiteral("2024-04-01"));
        Fila(2, 5, {QStringLiteral("Sopa"), QVariant(), QStringLiteral("Pollo")});
        QCOMPARE(Mosaico::DiasGuardados(2).DeIngesta(5),
                 (Mosaico::Dias{"Sopa", "", "Pollo", "", "", "", ""}));
    }

    // Rows and header go together; a refused header delete keeps the rows too.
    void borra() {
        Menu(1, 20111222, QStringLiteral("2024-04-01"));
        Fila(1, 1, {QStringLiteral("a")});
        Fila(1, 3, {QStringLiteral("b")});
        Menu(2, 20111222, QStringLiteral("2024-04-02"));
        Fila(2, 1, {QStringLiteral("c")});
        const QStringList antes = Todo();
        Prueba::Falla(QStringLiteral("nMosaico"), QStringLiteral("DELETE"),
                      QStringLiteral("OLD.IdRegistro = 1"));
        QVERIFY_THROWS_EXCEPTION(std::exception, Mosaico::Borra(1));
        QCOMPARE(Todo(), antes);
        Prueba::QuitaFalla();
        QVERIFY(Mosaico::Existe(1));
        Mosaico::Borra(1);
        QVERIFY(!Mosaico::Existe(1));
        QVERIFY(FilasGuardadas(1).isEmpty());
        QCOMPARE(FilasGuardadas(2), QStringList{"1|c||||||"});
    }
};

QTEST_MAIN(TstMosaico)
#include "tst_mosaico.moc"
