// The nutrient catalogue's rules without a window: groups, proposed order, units and a
// new nutrient's zero values.
#include "foods/componentes.h"
#include "tests/foods/alimentos_prueba.h"

#include <QtTest>

using namespace AlimentosPrueba;
using namespace ModZelt;

// init() resets the environment before each data row, so the changes made here to units, foods and
// zero values are not meant to reach the next one.
class TestComponentes : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() { entorno->Reinicia(); }

    void numeroDeGrupo_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("macronutrientes") << "1 - Macronutrientes" << 1 << "Macronutrientes";
        QTest::newRow("minerales") << "2 - Minerales" << 2 << "Minerales";
        QTest::newRow("vitaminas") << "3 - Vitaminas" << 3 << "Vitaminas";
        QTest::newRow("vacío") << "" << 0 << "";
        // Text that does not start with a number gives 0, even when it is the name of a real
        // group.
        QTest::newRow("sin número") << "Minerales" << 0 << "";
        QTest::newRow("blancos delante") << "  2 - Minerales" << 2 << "Minerales";
        // The number is returned without checking that the group exists; it is NombreGrupo() that
        // answers with an empty name for 7.
        QTest::newRow("otro número") << "7 - Otros" << 7 << "";
        // Twenty nines do not fit in an int. The result stops at 9999 instead of overflowing or
        // falling back to 0.
        QTest::newRow("número enorme") << "99999999999999999999" << 9999 << "";
    }
    void numeroDeGrupo() {
        QFETCH(QString, texto);
        QFETCH(int, grupo);
        QFETCH(QString, nombre);
        QCOMPARE(Componentes::NumeroGrupo(texto), grupo);
        QCOMPARE(Componentes::NombreGrupo(grupo), nombre);
        // The pick list's own items lead back to their number.
        if (!nombre.isEmpty()) QCOMPARE(Componentes::NumeroGrupo(Componentes::ItemGrupo(grupo)), grupo);
    }

    // The test inserts no nutrients, so 13, 23 and 34 rest on those the reset leaves in groups 1
    // to 3; changing that starting data changes these numbers. A group with none starts at 1.
    void ordenPropuesto_data() {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("orden");
        QTest::newRow("macronutrientes") << 1 << "13";
        QTest::newRow("minerales") << 2 << "23";
        QTest::newRow("vitaminas") << 3 << "34";
        QTest::newRow("grupo sin nutrientes") << 4 << "1";
    }
    void ordenPropuesto() {
        QFETCH(int, grupo);
        QFETCH(QString, orden);
        QCOMPARE(Componentes::ProximoOrden(grupo), orden);
    }

    void unidadesDistintasDeTodos() {
        const QStringList unidades = Componentes::Unidades();
        // Five are the four named units below plus the empty one, each listed once however many
        // nutrients share it.
        QCOMPARE(unidades.size(), 5);
        for (const char* u : {"Kcal", "grs.", "mlgrs.", "mcgrs."})
            QVERIFY2(unidades.contains(QLatin1String(u)), u);
        QVERIFY(unidades.contains(QString())); // the reserved row's empty unit
        Ejecuta(QStringLiteral("UPDATE nComponentes SET Unidad = 'U.I.' WHERE IdComponente = 24"));
        // The second call must see the update just made, so a list kept from the first call would
        // fail here.
        QVERIFY(Componentes::Unidades().contains(QStringLiteral("U.I.")));
    }

    // A new nutrient gets exactly one zero value per food, the reserved food included.
    void nuevoNutrienteConCeroPorAlimento_data() {
        QTest::addColumn<int>("alimentos");
        QTest::newRow("sin alimentos") << 0;
        QTest::newRow("sólo el reservado") << 1;
        QTest::newRow("varios") << 4;
    }
    void nuevoNutrienteConCeroPorAlimento() {
        QFETCH(int, alimentos);
        // Cleared first so that the number of foods is exactly the row's count. The loop numbers
        // them from 0, the reserved food: with 4 they are 0 to 3, and with 0 nothing may be
        // written.
        Ejecuta(QStringLiteral("DELETE FROM nAlimentos"));
        for (int i = 0; i < alimentos; ++i)
            Alimento(i, QStringLiteral("Alimento %1").arg(i), 0, i);
        Componentes::GrabaCeros(QStringLiteral("40"));
        QCOMPARE(ValorUnico("SELECT COUNT(*) FROM nAlimentosComponentes WHERE IdComponente = 40").toInt(),
                 alimentos);
        QCOMPARE(
            ValorUnico("SELECT COUNT(*) FROM nAlimentosComponentes WHERE IdComponente = 40 AND Valor = 0")
                .toInt(),
            alimentos);
        // The two counts above would still match if one food got two zeros and another none.
        // Counting distinct foods rules that out: with 4 foods, such a mix gives 3.
        QCOMPARE(
            ValorUnico("SELECT COUNT(DISTINCT IdAlimento) FROM nAlimentosComponentes WHERE IdComponente = 40")
                .toInt(),
            alimentos);
    }
};

QTEST_MAIN(TestComponentes)
#include "tst_componentes.moc"
