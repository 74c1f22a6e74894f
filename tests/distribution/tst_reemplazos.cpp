// The replacement amounts: the rounding rule, the list over a given source and over the
// database.
#include "distribution/reemplazos.h"
#include "tests/distribution/reemplazos_prueba.h"

#include <QtTest>

using namespace ReemplazosPrueba;
using namespace Reemplazos;
using namespace ModZelt;

namespace {

// The result of LeePunto is dereferenced unchecked, so a literal passed here must be a number
// written with a decimal point, whatever the locale.
Decimal4 D(const char* texto) {
    return *Decimal4::LeePunto(QString::fromLatin1(texto));
}

// Rows in memory: foods with their energy, memberships as (group, food).
class FuenteFija : public Fuente {
  public:
    // A food known to have no energy value holds an empty optional here, which differs from a
    // stored 0: the first is left out of the lists, and the second gives amounts of 0 when it is
    // the given food.
    QHash<qint64, std::optional<Decimal4>> energia;
    // The keys double as the catalogue: an id without a name counts as no food, even if a
    // membership mentions it.
    QHash<qint64, QString> nombres;
    // Kept in the order the test adds them, with repeated pairs and unknown foods allowed, so that
    // the list code has to cope with both.
    QVector<Reemplazos::Membresia> membresias;

    void Agrega(qint64 id, const char* nombre, const char* valor) {
        nombres[id] = QString::fromUtf8(nombre);
        // A null text means no energy value; D runs only when there is one to read.
        energia[id] = valor ? std::optional(D(valor)) : std::nullopt;
    }
    std::optional<Decimal4> Energia(qint64 id) const override {
        return nombres.contains(id) ? energia.value(id) : std::nullopt;
    }
    // The smallest group number wins, so the order of the rows does not matter: a food in groups 9
    // and 1 answers 1. A food in no group answers empty.
    std::optional<qint64> Grupo(qint64 id) const override {
        std::optional<qint64> g;
        for (const Reemplazos::Membresia& m : membresias)
            if (m.second == id && (!g || m.first < *g)) g = m.first;
        return g;
    }
    // Leaves out the excepted food and ids without a name, but passes on repeated pairs, members
    // without energy and the row order untouched. Sorting, dropping duplicates and skipping
    // unusable values are thus left to ListaReemplazos, which is what the tests check.
    QVector<Miembro> Miembros(qint64 grupo, qint64 excepto) const override {
        QVector<Miembro> r;
        for (const Reemplazos::Membresia& m : membresias)
            if (m.first == grupo && m.second != excepto && nombres.contains(m.second))
                r.append({m.second, nombres.value(m.second), energia.value(m.second)});
        return r;
    }
};

// Joins the list into one line so that a single comparison checks foods, amounts and order. An
// empty list gives an empty text, which is what the rows for rejected input expect.
QString Texto(const QVector<Candidato>& lista) {
    QStringList r;
    for (const Candidato& c : lista)
        r << QStringLiteral("%1 %2").arg(c.descripcion).arg(c.cantidad);
    return r.join(QStringLiteral(", "));
}

} // namespace

class TestReemplazos : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

    // The worked example: 270 kcal per 100 of the given food; candidates of 350, 380, 260
    // and 90; a member without an energy value, one at 0 and one that is not a food.
    static FuenteFija Ejemplo() {
        FuenteFija f;
        f.Agrega(1, "Pan", "270");
        f.Agrega(2, "Galletitas", "350");
        f.Agrega(3, "arroz", "380");
        f.Agrega(4, "Fideos", "260");
        f.Agrega(5, "Papa", "90");
        f.Agrega(6, "Sin valor", nullptr);
        f.Agrega(7, "Caldo", "0");
        // Pairs are group, then food. Food 99 is never added, so its membership points at nothing.
        f.membresias = {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 99}};
        return f;
    }

  private slots:
    // The amount is 100 x energia / valor rounded to tens, where a remainder of exactly 5 goes
    // down and anything above it goes up: 125 gives 120, but 125.5 gives 130.
    void cantidadEquivalente_data() {
        QTest::addColumn<QString>("energia");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<qlonglong>("cantidad");
        // 100 x energia / 100 is the quotient itself.
        const std::pair<const char*, qlonglong> cocientes[] = {
            {"0.4", 0},     {"4", 0},       {"5", 0},       {"5.5", 10},    {"6", 10},
            {"112.5", 110}, {"113.5", 110}, {"115", 110},   {"124.5", 120}, {"125", 120},
            {"125.5", 130}, {"126", 130},   {"1005", 1000}, {"1006", 1010}, {"0", 0}};
        for (const auto& [q, c] : cocientes)
            QTest::newRow(q) << QString::fromLatin1(q) << "100" << c;
        // 405 is the energy of 150 of a food with 270 per 100. 40500 / 350 = 115.7, which goes to
        // 120; the next three rows divide the same 405 by 380, 260 and 90.
        QTest::newRow("405 / 350") << "405"
                                   << "350" << 120LL;
        QTest::newRow("405 / 380") << "405"
                                   << "380" << 110LL;
        QTest::newRow("405 / 260") << "405"
                                   << "260" << 160LL;
        QTest::newRow("405 / 90") << "405"
                                  << "90" << 450LL;
        QTest::newRow("cuatro decimales") << "0.0565"
                                          << "1" << 10LL; // 5.65 -> 6 -> 10
    }
    void cantidadEquivalente() {
        QFETCH(QString, energia);
        QFETCH(QString, valor);
        QFETCH(qlonglong, cantidad);
        QCOMPARE(CantidadEquivalente(*Decimal4::LeePunto(energia), *Decimal4::LeePunto(valor)),
                 std::optional<qint64>(cantidad));
    }

    void sinValorNoHayCantidad() {
        QCOMPARE(CantidadEquivalente(D("405"), D("0")), std::nullopt);
        // The quotient would be 9 x 10^17; a result too large must come back as no amount, just
        // like a division by zero.
        QCOMPARE(CantidadEquivalente(D("900000000000"), D("0.0001")), std::nullopt);
    }

    void lista_data() {
        QTest::addColumn<qlonglong>("alimento");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("esperado");
        // By description, letter case aside; no value, 0 and the missing food are left out.
        QTest::newRow("ejemplo") << 1LL << "150"
                                 << "arroz 110, Fideos 160, Galletitas 120, Papa 450";
        QTest::newRow("coma decimal") << 1LL << "150,0"
                                      << "arroz 110, Fideos 160, Galletitas 120, Papa 450";
        // An amount of 0 is valid input and lists the candidates at 0, whereas a negative or
        // unreadable one lists nothing.
        QTest::newRow("cantidad 0") << 1LL << "0"
                                    << "arroz 0, Fideos 0, Galletitas 0, Papa 0";
        // Food 7 is left out as a candidate because of its 0, yet as the given food it still has a
        // list: its energy is 0, so each amount is 0.
        QTest::newRow("energía 0") << 7LL << "150"
                                   << "arroz 0, Fideos 0, Galletitas 0, Pan 0, Papa 0";
        // 200 of a food with 90 per 100 is 180: 18000 / 380 = 47.4 gives 50, and 18000 / 260 =
        // 69.2 gives 70.
        QTest::newRow("otro alimento") << 5LL << "200"
                                       << "arroz 50, Fideos 70, Galletitas 50, Pan 70";
        QTest::newRow("negativa") << 1LL << "-150"
                                  << "";
        QTest::newRow("no es número") << 1LL << "abc"
                                      << "";
        QTest::newRow("vacía") << 1LL << ""
                               << "";
        QTest::newRow("alimento desconocido") << 42LL << "150"
                                              << "";
        QTest::newRow("sin valor de energía") << 6LL << "150"
                                              << "";
        // The amount times 270 / 100 is 2.43 x 10^15; the list must come back empty rather than
        // with wrong figures.
        QTest::newRow("fuera de rango") << 1LL << "900000000000000"
                                        << "";
    }
    void lista() {
        QFETCH(qlonglong, alimento);
        QFETCH(QString, cantidad);
        QFETCH(QString, esperado);
        // Set before the amount is read, since the row with "150,0" relies on the decimal comma.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        QCOMPARE(Texto(ListaReemplazos(alimento, cantidad, Ejemplo())), esperado);
    }

    void grupoUnicoEIguales() {
        FuenteFija f = Ejemplo();
        // Alone in its group: nothing to list.
        f.Agrega(20, "Manteca", "750");
        f.membresias.append({9, 20});
        // Group 9 holds food 20 alone, and the given food is never its own replacement.
        QVERIFY(ListaReemplazos(20, D("10"), f).isEmpty());
        // In two groups the lowest-numbered counts, whatever the order of the rows.
        f.Agrega(21, "Aceite", "900");
        f.membresias.prepend({8, 21});
        f.membresias.append({1, 20});
        f.membresias.append({1, 21});
        f.membresias.append({1, 1});
        // Foods 1, 20 and 21 now share group 1, which outranks groups 2, 9 and 8. The energy is
        // 405 again: 40500 / 900 = 45 goes down to 40, and 40500 / 750 = 54 gives 50.
        QCOMPARE(Texto(ListaReemplazos(1, D("150"), f)), QStringLiteral("Aceite 40, Manteca 50"));
        // Here the energy is 750: 75000 / 900 = 83.3 gives 80, and 75000 / 270 = 277.8 gives 280.
        QCOMPARE(Texto(ListaReemplazos(20, D("100"), f)), QStringLiteral("Aceite 80, Pan 280"));
        // Same descriptions go by food number; a pair stored twice lists once.
        f = FuenteFija();
        f.Agrega(1, "Pan", "270");
        f.Agrega(5, "Queso", "300");
        f.Agrega(3, "Queso", "300");
        // Food 5 comes before food 3 and appears twice, so neither the row order nor the raw rows
        // could produce the expected result.
        f.membresias = {{1, 1}, {1, 5}, {1, 3}, {1, 5}};
        const QVector<Candidato> l = ListaReemplazos(1, D("100"), f);
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[0].idAlimento, 3);
        QCOMPARE(l[1].idAlimento, 5);
    }

    // The database's source gives the same list as rows in memory.
    void sobreLaBase() {
        entorno = std::make_unique<Prueba::Entorno>();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        Grupo(1, QStringLiteral("Cereales"));
        AlimentoConEnergia(1, QStringLiteral("Pan"), 270);
        AlimentoConEnergia(2, QStringLiteral("Galletitas"), 350);
        AlimentoConEnergia(3, QStringLiteral("arroz"), 380);
        AlimentoConEnergia(4, QStringLiteral("Fideos"), 260);
        AlimentoConEnergia(5, QStringLiteral("Papa"), 90);
        AlimentoConEnergia(6, QStringLiteral("Sin valor"), std::nullopt);
        AlimentoConEnergia(7, QStringLiteral("Caldo"), 0);
        Valor(6, 4, 10);   // a protein value is no energy value
        Valor(99, 1, 100); // an energy row of a food no longer in the catalogue
        // Food 99 joins the group with an energy row but no catalogue entry, so only the catalogue
        // check can keep it out of the list.
        for (int a : {1, 2, 3, 4, 5, 6, 7, 99})
            Pertenece(2, a);
        Pertenece(5, 1); // a higher group does not count
        Pertenece(5, 6);
        const FuenteBase base;
        QCOMPARE(Texto(ListaReemplazos(1, QStringLiteral("150"), base)),
                 QStringLiteral("arroz 110, Fideos 160, Galletitas 120, Papa 450"));
        // The fixed text above pins the result itself; this ties the database to the memory
        // source, so the two cannot drift apart unnoticed.
        QCOMPARE(Texto(ListaReemplazos(1, QStringLiteral("150"), base)),
                 Texto(ListaReemplazos(1, QStringLiteral("150"), Ejemplo())));
        QCOMPARE(base.Grupo(1), std::optional<qint64>(2));
        QCOMPARE(base.Grupo(42), std::nullopt);
        QCOMPARE(base.Energia(99), std::nullopt);
        QCOMPARE(base.Energia(6), std::nullopt);
        QVERIFY(ListaReemplazos(6, QStringLiteral("150"), base).isEmpty());
        // Food 99 has both a group and an energy row, yet as the given food it must list nothing.
        QVERIFY(ListaReemplazos(99, QStringLiteral("150"), base).isEmpty());
        // Energy 0 lists every candidate at 0.
        QCOMPARE(Texto(ListaReemplazos(7, QStringLiteral("150"), base)),
                 QStringLiteral("arroz 0, Fideos 0, Galletitas 0, Pan 0, Papa 0"));
    }

    // The whole-table save replaces every row, or none.
    void grabaMembresias() {
        // The environment already exists when sobreLaBase ran first; creating it here lets this
        // test also run on its own.
        if (!entorno) entorno = std::make_unique<Prueba::Entorno>();
        entorno->Reinicia();
        Pertenece(1, 10);
        Pertenece(2, 20);
        GrabaMembresias({{3, 30}, {3, 31}, {1, 30}});
        // The two earlier rows are gone, and 1:30 comes first although it was given last.
        QCOMPARE(Membresias(), (QStringList{"1:30", "3:30", "3:31"}));
        Falla(QStringLiteral("nReemplazosSeleccion"), QStringLiteral("INSERT"),
              QStringLiteral("NEW.IdAlimento = 99"));
        // The valid pair 4:40 goes along with the failing one, so a save that is not undone as a
        // whole would show up as a new row or as missing old ones.
        QVERIFY_THROWS_EXCEPTION(std::exception, GrabaMembresias({{4, 40}, {4, 99}}));
        // The forced failure is lifted before the next save.
        QuitaFalla();
        QCOMPARE(Membresias(), (QStringList{"1:30", "3:30", "3:31"}));
        // An empty list is a valid save and clears the table; it does not mean "nothing to do".
        GrabaMembresias({});
        QCOMPARE(Membresias(), QStringList{});
    }
};

QTEST_MAIN(TestReemplazos)
#include "tst_reemplazos.moc"
