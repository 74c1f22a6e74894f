// The clinical tables' rules, their shipped rows and the windowless queries of the history.
#include "clinical/historia.h"
#include "tests/clinical/clinica_prueba.h"

#include "core/base/error.h"
#include "core/database/constructores.h"

#include <QSet>
#include <QtTest>

using namespace ClinicaPrueba;
using namespace ModZelt;

namespace {

// Walks from the first row to the end in the query's own order, so comparing the list checks
// sorting as well as membership. An empty recordset gives an empty list.
QStringList Nombres(const RsPtr& rs) {
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << rs->Texto(QStringLiteral("Nombre"));
    return r;
}

} // namespace

// One environment serves the whole run and is reset before each case, so no case may count on rows
// another one left. Cases about the shipped rows query what the reset leaves; those that expect
// particular groups and Ids call Catalogo() themselves first.
class TestHistoria : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() { entorno->Reinicia(); }
    // Destroys the environment as the last step of the run instead of leaving it to the test
    // object's destructor.
    void cleanupTestCase() { entorno.reset(); }

    // The shipped tree: two top nodes, groups with unique captions, each with its slot.
    void arbolEntregado() {
        const RsPtr menues = HistoriaClinica::Menues();
        QStringList tops;
        for (menues->MoveFirst(); !menues->Eof(); menues->MoveNext())
            tops << menues->Texto(QStringLiteral("NombreMenu"));
        // The list is compared in order, so swapping the two top nodes fails as much as losing
        // one.
        QCOMPARE(tops, (QStringList{"Antecedentes personales", "Antecedentes familiares"}));

        // Group 0 is reserved and hangs under no top node.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nSubMenu WHERE IdSubMenu = 0")).toInt(), 1);
        // The join drops a group whose IdMenu matches no menu. The 1 counted above shows that the
        // row exists, so the 0 here can only mean that it has no parent.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nSubMenu s INNER JOIN nMenu m ON s.IdMenu = "
                                           "m.IdMenu WHERE s.IdSubMenu = 0"))
                     .toInt(),
                 0);
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nPatologias WHERE Id = 0")).toInt(), 1);

        // Declared outside the menu loop, so a caption repeated under the other top node is caught
        // too. Captions are case-folded before going in, which makes two that differ only in
        // capitals collide.
        QSet<QString> captions;
        int grupos = 0;
        for (int menu : {1, 2}) {
            const RsPtr rs = HistoriaClinica::Grupos(menu);
            QVERIFY(rs->RecordCount() >= 4);
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
                const QString nombre = rs->Texto(QStringLiteral("NombreSubMenu"));
                QVERIFY2(!captions.contains(nombre.toCaseFolded()), qPrintable(nombre));
                captions.insert(nombre.toCaseFolded());
                // The family groups say so, the personal ones do not.
                QCOMPARE(nombre.endsWith(QLatin1String(" familiares")), menu == 2);
                const qint64 g = rs->Valor(QStringLiteral("IdSubMenu")).toLongLong();
                const std::optional<qint64> ranura = HistoriaClinica::RanuraDelGrupo(g);
                QVERIFY2(ranura, qPrintable(nombre));
                // A slot carries Modifica 'N', while the conditions checked further down carry
                // 'S'; that flag sets the two kinds of row apart.
                QCOMPARE(
                    ValorUnico(QStringLiteral("SELECT Modifica FROM nPatologias WHERE Id = ?"), {*ranura})
                        .toString(),
                    QStringLiteral("N"));
                // RanuraDelGrupo gives one Id and cannot tell whether a second row matches. This
                // counts the matches with the same module's condition, EsRanura, appended as SQL
                // text after the AND.
                QCOMPARE(
                    ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nPatologias WHERE IdSubMenu = ? AND ") +
                                   HistoriaClinica::EsRanura(),
                               {g})
                        .toInt(),
                    1);
                // Conditions to tick, offered and changeable.
                const RsPtr p = HistoriaClinica::PatologiasDelGrupo(g);
                QVERIFY2(p->RecordCount() >= 2, qPrintable(nombre));
                for (p->MoveFirst(); !p->Eof(); p->MoveNext())
                    QCOMPARE(p->Texto(QStringLiteral("Modifica")), QStringLiteral("S"));
                ++grupos;
            }
        }
        // The loop only visits menus 1 and 2. A group hung under another menu would be missed
        // there but counted here, so the totals would differ.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nSubMenu WHERE IdSubMenu <> 0")).toInt(),
                 grupos);
    }

    // Captions are unique whatever the letter case, as the tree finds nodes by them.
    void captionUnico() {
        // Any ErrorTavelo passes, so the caption must be the only thing wrong with this row: key
        // 90 has to stay free and menu 1 has to exist.
        QVERIFY_THROWS_EXCEPTION(
            ErrorTavelo, Ejecuta(QStringLiteral("INSERT INTO nSubMenu (IdSubMenu, IdMenu, NombreSubMenu) "
                                                "VALUES (90, 1, 'CIRCULATORIAS')")));
    }

    // Orden arrives as typed text: only a whole number is stored.
    void ordenEntero_data() {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<bool>("guarda");
        QTest::newRow("entero") << "7" << true;
        QTest::newRow("negativo") << "-2" << true;
        QTest::newRow("letras") << "siete" << false;
        QTest::newRow("número y letras") << "7b" << false;
        QTest::newRow("fracción") << "7.5" << false;
        QTest::newRow("coma") << "7,5" << false;
    }
    void ordenEntero() {
        QFETCH(QString, orden);
        QFETCH(bool, guarda);
        // LiteralTexto puts the order into the statement as a text literal, as typed input
        // arrives. Written as a bare number, 7.5 would not test how the column treats text, and 7b
        // would fail as bad SQL instead.
        const QString sql = QStringLiteral("INSERT INTO nPatologias (Id, Nombre, Orden, IdSubMenu) VALUES "
                                           "(900, 'Prueba', ") +
                            LiteralTexto(orden) + QStringLiteral(", '1')");
        if (guarda) {
            Ejecuta(sql);
            // Both sides are compared as numbers, so "-2" matches a stored -2 whatever type the
            // column hands back.
            QCOMPARE(ValorUnico(QStringLiteral("SELECT Orden FROM nPatologias WHERE Id = 900")).toDouble(),
                     orden.toDouble());
        } else {
            // The refusal has to raise an error and also leave no row 900 behind.
            QVERIFY_THROWS_EXCEPTION(ErrorTavelo, Ejecuta(sql));
            QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nPatologias WHERE Id = 900")).toInt(),
                     0);
        }
    }

    // A group's checklist: active, by order then Id, without its slot row (found by its exact name).
    void checklist_data() {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QStringList>("nombres");
        QTest::newRow("empate por Id, inactiva fuera") << 1 << QStringList{"Beta", "Gamma", "Alfa"};
        // The lower-case "descripción" is an ordinary condition and stays in the list, while this
        // group's real slot, row 20, is left out.
        QTest::newRow("minúsculas no es la ranura") << 2 << QStringList{"Épsilon", "descripción"};
        QTest::newRow("sin ranura") << 3 << QStringList{"Zeta"};
        // A group with no rows gives an empty recordset, not an error.
        QTest::newRow("sin filas") << 8 << QStringList();
    }
    void checklist() {
        QFETCH(int, grupo);
        QFETCH(QStringList, nombres);
        Catalogo();
        QCOMPARE(Nombres(HistoriaClinica::PatologiasDelGrupo(grupo)), nombres);
    }

    void ranuraDelGrupo() {
        Catalogo();
        // The expected value is wrapped in an optional so that QCOMPARE gets two values of one
        // type; an empty result then fails the comparison instead of being dereferenced.
        QCOMPARE(HistoriaClinica::RanuraDelGrupo(1), std::optional<qint64>(10));
        QCOMPARE(HistoriaClinica::RanuraDelGrupo(2), std::optional<qint64>(20));
        QVERIFY(!HistoriaClinica::RanuraDelGrupo(3));
        // A slot renamed with another letter case is a slot no more.
        Ejecuta(QStringLiteral("UPDATE nPatologias SET Nombre = 'DESCRIPCIÓN' WHERE Id = 20"));
        // Row 20 was the slot three lines up. After the rename it still exists, but the exact-name
        // match no longer finds it, so the result is empty.
        QVERIFY(!HistoriaClinica::RanuraDelGrupo(2));
    }

    void proximoOrden_data() {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("orden");
        QTest::newRow("cuenta la inactiva") << "" << 1 << "4";
        // The slot row gets the group's highest order, 12, and the next one offered is 12 + 1 =
        // 13. Leaving the slot out of the maximum would give a lower number.
        QTest::newRow("cuenta la ranura") << "UPDATE nPatologias SET Orden = 12 WHERE Id = 20" << 2 << "13";
        QTest::newRow("un solo orden") << "" << 3 << "2";
        QTest::newRow("grupo vacío") << "" << 8 << "1";
        // The insert names no Orden, so the group has a row but no order to add one to; the answer
        // is "1", as for an empty group.
        QTest::newRow("solo filas sin orden")
            << "INSERT INTO nPatologias (Id, Nombre, IdSubMenu) VALUES (50, 'X', 5)" << 5 << "1";
    }
    void proximoOrden() {
        QFETCH(QString, antes);
        QFETCH(int, grupo);
        QFETCH(QString, orden);
        Catalogo();
        // Runs after Catalogo() because the statement may change a row that Catalogo() provides,
        // such as row 20.
        if (!antes.isEmpty()) Ejecuta(antes);
        QCOMPARE(
            HistoriaClinica::ProximoOrden(QStringLiteral("nPatologias"), QStringLiteral("IdSubMenu"), grupo),
            orden);
    }
};

QTEST_MAIN(TestHistoria)
#include "tst_historia.moc"
