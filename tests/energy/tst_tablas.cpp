// What the composition screen reads, on either engine: the band of recommended intakes
// (bounds, sex letter, both-sexes rows, category, order), the listed nutrients, the foods'
// values in one read, the food added and the energy records offered as target.
#include "tests/energy/tablas_prueba.h"

#include "core/base/modzelt.h"
#include "core/database/recordset.h"
#include "energy/tablas.h"

#include <QtTest>

using namespace TablasPrueba;
using namespace ModZelt;

// QtTest runs init() before every data row, not only once per function. The bodies lean on that:
// alimentoAgregado() inserts food 7 again for each of its rows, so Reinicia() has to leave nothing
// behind from the row before.
class TstTablas : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    // Built once, before the first init(), which dereferences the pointer without checking it.
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        // Set again before each row because registrosDeEnergia() switches to en_US, and that
        // choice would otherwise carry over into whatever runs next.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }

    // The expected rows refer to the intakes that the body inserts. Their order follows the second
    // argument of Ingesta() and then the first: Deporte (2), the General rows (3) numbered 2, 3
    // and 8, then D'Alba (4). Sorting by category name would put D'Alba first and fail.
    void bandaDelPaciente_data() {
        QTest::addColumn<int>("edad");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("categoria"); // "*": any category
        QTest::addColumn<QStringList>("filas"); // "nutrient:amount:category" in the order read
        const QString todas = QStringLiteral("*");
        // Age 19 closes the 14 to 19 band and opens the 19 to 30 one, so nutrient 4 comes back
        // twice for General, with 52 and with 56.
        QTest::newRow("los dos limites incluidos")
            << 19 << "V" << todas
            << QStringList{"1:3000:Deporte", "4:52:General", "4:56:General", "1:2500:General", "4:60:D'Alba"};
        QTest::newRow("limite superior")
            << 30 << "M" << todas << QStringList{"4:71:Embarazo", "4:46:General"};
        QTest::newRow("limite inferior") << 14 << "V" << todas << QStringList{"4:52:General"};
        QTest::newRow("fuera de las bandas") << 31 << "V" << todas << QStringList{};
        // 13 falls in the gap between the 1 to 3 band and the 14 to 19 one, so the nearest band
        // must not be used instead.
        QTest::newRow("debajo de la banda") << 13 << "V" << todas << QStringList{};
        // The 1 to 3 row has the letter N and answers to both M and V. It also carries a 1 before
        // the letter, as the V rows do, so filtering on that number instead of the letter would
        // lose it here.
        QTest::newRow("ambos sexos para mujer") << 2 << "M" << todas << QStringList{"4:13:General"};
        QTest::newRow("ambos sexos para varon") << 3 << "V" << todas << QStringList{"4:13:General"};
        QTest::newRow("una categoria") << 25 << "V"
                                       << "Deporte" << QStringList{"1:3000:Deporte"};
        QTest::newRow("categoria de otro sexo") << 25 << "V"
                                                << "Embarazo" << QStringList{};
        // The match ignores case, but the category returned keeps its stored spelling, General.
        // The 52 row is missing because its band ends at 19 and the patient is 25.
        QTest::newRow("categoria sin distinguir mayusculas")
            << 25 << "V"
            << "general" << QStringList{"4:56:General", "1:2500:General"};
        QTest::newRow("apostrofo en la categoria") << 25 << "V"
                                                   << "D'Alba" << QStringList{"4:60:D'Alba"};
        // The whole text is compared as a category name, and no row has that name, so the list is
        // empty. Read as part of the SQL it would be a condition that holds for every row.
        QTest::newRow("categoria inexistente") << 25 << "V"
                                               << "' OR '1'='1" << QStringList{};
    }
    void bandaDelPaciente() {
        QFETCH(int, edad);
        QFETCH(QString, letra);
        QFETCH(QString, categoria);
        QFETCH(QStringList, filas);
        Ejecuta(QStringLiteral("DELETE FROM nIngestasRecomendadas"));
        // Inserted out of order: the lookup orders them itself.
        Ingesta(8, 3, "General", "A", 19, 30, 1, "V", 1, "2500");
        Ingesta(3, 3, "General", "A", 19, 30, 1, "V", 4, "56");
        Ingesta(2, 3, "General", "A", 14, 19, 1, "V", 4, "52");
        Ingesta(4, 3, "General", "A", 19, 30, 2, "M", 4, "46");
        Ingesta(1, 1, "Embarazo", "A", 19, 30, 2, "M", 4, "71");
        Ingesta(5, 3, "General", "A", 1, 3, 1, "N", 4, "13");
        // This row fits the age and letter of several cases, yet its 99 is expected in none: the M
        // in the fourth argument, where the others have A, keeps it out.
        Ingesta(6, 3, "General", "M", 19, 30, 1, "V", 4, "99");
        Ingesta(7, 2, "Deporte", "A", 19, 30, 1, "V", 1, "3000");
        Ingesta(9, 4, "D'Alba", "A", 19, 30, 1, "V", 4, "60");
        // The asterisk is only this test's mark. It becomes an empty optional, which asks for no
        // category filter, while other texts are passed as they are.
        const auto ingestas = Tablas::Ingestas(
            edad, letra, categoria == QLatin1String("*") ? std::nullopt : std::optional(categoria));
        QStringList leidas;
        for (const auto& i : ingestas)
            leidas << QStringLiteral("%1:%2:%3").arg(i.idComponente, i.valor, i.categoria);
        QCOMPARE(leidas, filas);
    }

    // General is stored twice and must be listed once, and the row with category 0 must not
    // appear. The list is sorted before comparing, so the test does not fix the order in which
    // Categorias() returns it.
    void categoriasSinLaFilaReservada() {
        Ejecuta(QStringLiteral("DELETE FROM nIngestasRecomendadas"));
        Ingesta(0, 0, "Reservada", "A", 0, 0, 0, "N", 0, "0");
        Ingesta(1, 1, "Embarazo", "A", 19, 30, 2, "M", 4, "71");
        Ingesta(2, 3, "General", "A", 19, 30, 1, "V", 4, "56");
        Ingesta(3, 3, "General", "A", 19, 30, 2, "M", 4, "46");
        QStringList c = Tablas::Categorias();
        c.sort();
        QCOMPARE(c, (QStringList{"Embarazo", "General"}));
    }

    // Shown and active nutrients, by Orden alone, each with its unit and group.
    void nutrientesDeLaGrilla() {
        // Each update hides one nutrient through a different column, so 2 and 3 both have to be
        // absent from the ids below. Either flag alone is enough to drop a nutrient.
        Ejecuta(QStringLiteral("UPDATE nComponentes SET Ver = 'N' WHERE IdComponente = 2"));
        Ejecuta(QStringLiteral("UPDATE nComponentes SET Activo = 'N' WHERE IdComponente = 3"));
        const auto n = Tablas::Nutrientes();
        QStringList ids;
        for (const auto& x : n)
            ids << x.id;
        QCOMPARE(ids.mid(0, 13),
                 (QStringList{"1", "4", "5", "6", "10", "12", "14", "7", "11", "9", "15", "16", "17"}));
        QCOMPARE(ids.size(), 31);
        QVERIFY(!ids.contains("0"));
        QCOMPARE(n[0].descripcion, QStringLiteral("Energía"));
        QCOMPARE(n[0].unidad, QStringLiteral("Kcal"));
        // Nutrient 8 comes after 17, which shows that the ids play no part in the order.
        QCOMPARE(n[14].id, QStringLiteral("8"));
        QCOMPARE(n[14].grupo, QStringLiteral("2"));
    }

    // One read for all the table's foods, repeated ones once; a Null value holds nothing.
    void valoresDeLosAlimentos() {
        Alimento(7, "Leche", 3, "SI", {{1, 61}, {4, 3.2}, {11, 4.7}});
        Alimento(8, "Pan", 4, "NO", {{1, 270}});
        Alimento(9, "Sin valores", 4, "NO", {});
        Ejecuta(QStringLiteral(
            "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) VALUES (8, 3, NULL)"));
        // Food 7 is asked for twice and must still hold three values, not six. Food 9 has no
        // values and 99 does not exist, so neither gets a key and the result has two entries.
        const auto v = Tablas::ValoresAlimentos({7, 8, 7, 9, 99});
        QCOMPARE(v.size(), 2);
        QCOMPARE(v.value(7).size(), 3);
        // Food 8 has two stored rows, but the one for nutrient 3 is Null and is left out.
        QCOMPARE(v.value(8).size(), 1);
        Decimal4 proteinas;
        for (const auto& x : v.value(7))
            if (x.idComponente == 4) proteinas = x.valor;
        QCOMPARE(proteinas, *Decimal4::LeePunto(QStringLiteral("3.2")));
        QVERIFY(Tablas::ValoresAlimentos({}).isEmpty());
        // Only the nutrients asked for.
        const auto dos = Tablas::ValoresAlimentos({7, 8}, {1, 11});
        // Food 7 keeps 1 and 11 of its three nutrients. Food 8 has no value for 11, so it returns
        // one entry and no zero in its place.
        QCOMPARE(dos.value(7).size(), 2);
        QCOMPARE(dos.value(8).size(), 1);
        for (const auto& x : dos.value(7))
            QVERIFY(x.idComponente == 1 || x.idComponente == 11);
    }

    // Food numbers beyond 16 bits are looked up like any other.
    void alimentoAgregado_data() {
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<int>("valores");
        QTest::newRow("con valores") << 7LL << "Leche" << 2;
        QTest::newRow("numero grande") << 40000LL << "Queso de campo" << 1;
        QTest::newRow("sin valores") << 9LL << "Sin valores" << 0;
        QTest::newRow("sin alimento") << 55LL << "" << 0;
    }
    void alimentoAgregado() {
        QFETCH(qlonglong, id);
        QFETCH(QString, descripcion);
        QFETCH(int, valores);
        Alimento(7, "Leche", 3, "SI", {{1, 61}, {4, 3.2}});
        Alimento(40000, "Queso de campo", 3, "NO", {{1, 300}});
        Alimento(9, "Sin valores", 4, "NO", {});
        // Foods 9 and 55 both give no rows below, so the description is what tells a food without
        // values from a missing one. value_or() turns a missing description into the empty text
        // that the data row expects.
        QCOMPARE(Tablas::DescripcionAlimento(id).value_or(QString()), descripcion);
        const auto filas = Tablas::AlimentoConValores(id);
        QCOMPARE(filas.size(), valores);
        for (const auto& f : filas) {
            QCOMPARE(f.descripcion, descripcion);
            QCOMPARE(f.idAlimento, QString::number(id));
        }
        // Guarded by the id because the rows without values leave the list empty, and filas[0]
        // would then be out of range.
        if (id == 7) QCOMPARE(filas[0].protector, QStringLiteral("SI"));
    }

    // Only the figure with a fraction changes with the locale, 66,7 against 66.7. The dates keep
    // day/month/year and 2000 has no thousands separator in either one.
    void registrosDeEnergia_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QStringList>("figuras");
        QTest::newRow("coma") << "es_AR" << QStringList{"20/05/2024 - 2000", "15/03/2024 - 2000"}
                              << QStringList{"275", "75", "66,7", "2000"};
        QTest::newRow("punto") << "en_US" << QStringList{"20/05/2024 - 2000", "15/03/2024 - 2000"}
                               << QStringList{"275", "75", "66.7", "2000"};
    }
    void registrosDeEnergia() {
        QFETCH(QString, locale);
        QFETCH(QStringList, textos);
        QFETCH(QStringList, figuras);
        Prueba::EstableceLocale(locale);
        EnergiaPrueba::Paciente(20111222, "PEREZ", "VARON", "170", 35);
        EnergiaPrueba::Paciente(30111222, "GOMEZ", "MUJER", "160", 40);
        EnergiaPrueba::Registro(3, 20111222, "2024-03-15");
        EnergiaPrueba::Registro(4, 20111222, "2024-05-20");
        EnergiaPrueba::Registro(5, 30111222, "2024-06-01");
        // The patient's number is bound to the query. Record 5 is the newest of all but belongs to
        // the other patient, so it must not show; the other two come newest first, 4 before 3.
        const RsPtr rs = AbreRecordset(Tablas::ConsultaObjetivos(), {20111222LL});
        QStringList vistos;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            vistos << Tablas::TextoObjetivo(*rs);
        QCOMPARE(vistos, textos);
        // Record 3 is the March one, second in the list above, hence textos[1]. Reading it by its
        // number must give the same text as the list.
        const auto objetivo = Tablas::LeeObjetivo(QStringLiteral("3"));
        QVERIFY(objetivo);
        QCOMPARE(objetivo->texto, textos[1]);
        QCOMPARE(objetivo->figuras, figuras);
        // An unknown number and an empty one both give an empty result, not an objective with
        // blank figures.
        QVERIFY(!Tablas::LeeObjetivo(QStringLiteral("99")));
        QVERIFY(!Tablas::LeeObjetivo(QString()));
    }
};

// The class is declared in a .cpp file, so the .moc include below is needed to bring in its
// meta-object code.
QTEST_MAIN(TstTablas)
#include "tst_tablas.moc"
