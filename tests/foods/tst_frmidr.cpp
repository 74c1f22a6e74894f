// The recommended-intake viewer: the band grid with its merged cells, and one column of
// amounts per nutrient of the chosen group, each amount in its band's row.
#include "core/base/ventanas.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "foods/frmidr.h"
#include "foods/frmidrabm.h"
#include "foods/pantallas.h"
#include "tests/common/disposicion.h"
#include "tests/foods/alimentos_prueba.h"

#include <QPushButton>
#include <QtTest>

using namespace AlimentosPrueba;
using namespace ModZelt;

// Drives the viewer through child widgets found by object name and compares what its grids show
// with the rows of nIngestasRecomendadas. Qt Test puts init() and cleanup() around each case; a
// case first changes the table, locale or permission where it needs to, then calls Abre().
// Choosing a group fills FlexCom. FilaDe() looks a band's row up in Flex and the case reads that
// row in FlexCom, which works only while both grids keep the same rows. Messages land in
// msg->vistos, and several cases check that it stayed empty.
class TestFrmIDR : public QObject, public Escenario<frmIDR> {
    Q_OBJECT
    bool apartada = false; // the table is renamed away to make the reads fail

    FlexGrid* Flex() { return f->findChild<FlexGrid*>("Flex"); }
    FlexGrid* FlexCom() { return f->findChild<FlexGrid*>("FlexCom"); }
    void EligeGrupo(const char* item) {
        Elige(f->findChild<QComboBox*>("cboGrupo"), QString::fromUtf8(item));
    }
    // The band grid's row of a band.
    int FilaDe(const QString& categoria, const QString& rango, const QString& sexo) {
        // Row 0 holds the titles, so the search starts at 1. All three texts are needed: 14 - 18
        // with MUJER occurs under Embarazo and again under Población general.
        for (int r = 1; r < Flex()->Rows(); ++r) {
            // A merged cell keeps its text in every row it covers.
            if (Flex()->TextMatrix(r, 1) == categoria && Flex()->TextMatrix(r, 2) == rango &&
                Flex()->TextMatrix(r, 3) == sexo)
                return r;
        }
        // Not 0, which is the title row; cadaValorEnLaFilaDeSuBanda() accepts only results above
        // 0.
        return -1;
    }
    int ColumnaDe(const QString& titulo) {
        for (int c = 1; c < FlexCom()->Cols(); ++c)
            if (FlexCom()->TextMatrix(0, c) == titulo) return c;
        return -1;
    }
    QStringList Titulos() {
        QStringList r;
        for (int c = 1; c < FlexCom()->Cols(); ++c)
            r << FlexCom()->TextMatrix(0, c);
        return r;
    }
    // Adds one amount of one nutrient for one band. The nine values bind by position, so their
    // order must follow the column list; Edad is not among them because it is fixed at 'A'. No
    // check is made here, which lets a case store duplicate or incomplete bands.
    void Inserta(int id, int orden, const QString& categoria, int desde, int hasta, int ordenSexo,
                 const QString& sexo, int componente, const QString& valor) {
        Ejecuta(QStringLiteral(
                    "INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, "
                    "OrdenSexo, Sexo, IdComponente, Valor) VALUES (?, ?, ?, 'A', ?, ?, ?, ?, ?, ?)"),
                {id, orden, categoria, desde, hasta, ordenSexo, sexo, componente, valor});
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() { PreparaCaso(); }
    // Qt Test calls this after a failed case too, so the table gets its name back even when a case
    // stops halfway. The flag avoids a rename from a name that does not exist, which would be an
    // SQL error.
    void cleanup() {
        CierraCaso();
        if (apartada)
            Ejecuta(QStringLiteral("ALTER TABLE nIngestasApartadas RENAME TO nIngestasRecomendadas"));
        apartada = false;
    }

    void bandasConCeldasCombinadas() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Tablas de Ingestas Diarias Recomendadas (IDR)"));
        QCOMPARE(Flex()->Rows(), 21);
        QCOMPARE(Flex()->TextMatrix(0, 1), QStringLiteral("Categoría"));
        QCOMPARE(Flex()->ColWidth(0), 0);
        QCOMPARE(Flex()->TextMatrix(1, 1), QStringLiteral("Embarazo"));
        QCOMPARE(Flex()->TextMatrix(1, 2), QStringLiteral("14 - 18"));
        QCOMPARE(Flex()->TextMatrix(1, 3), QStringLiteral("MUJER"));
        QCOMPARE(Flex()->TextMatrix(7, 3), QStringLiteral("-"));
        QCOMPARE(Flex()->TextMatrix(9, 3), QStringLiteral("VARON"));
        // A category once across its bands, an age range once across its sexes.
        QCOMPARE(Flex()->rowSpan(0, 1), 3);
        // rowSpan() counts from the first band, TextMatrix() from the titles: row 6 here is grid
        // row 7, and 14 rows from there reach row 20, the last band. Row 8 is grid row 9, where
        // VARON shares its age range with the row below.
        QCOMPARE(Flex()->rowSpan(6, 1), 14);
        QCOMPARE(Flex()->rowSpan(8, 2), 2);
        QCOMPARE(Flex()->rowSpan(6, 2), 1);
        // The Sexo cells are striped.
        QCOMPARE(Flex()->Fondo(2, 3), ColorFranja);
        QCOMPARE(Flex()->Fondo(3, 3), ColorFondoVentana());
        // Until a group is chosen the value grid is an empty header line.
        QCOMPARE(FlexCom()->ColWidth(0), 0);
        QCOMPARE(FlexCom()->RowHeight(1), 0);
        QVERIFY(msg->vistos.isEmpty());
    }

    // The data covers the three groups, both decimal separators, and bands with a sex and without
    // one. An empty titulos list means that the titles are not compared.
    void cadaValorEnLaFilaDeSuBanda_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("rango");
        QTest::addColumn<QString>("sexo");
        QTest::addColumn<QString>("valor");
        QTest::newRow("macronutrientes") << "es_AR"
                                         << "1 - Macronutrientes"
                                         << QStringList{"Proteínas (grs.)", "Hidratos de carbono (grs.)",
                                                        "Fibra dietética (grs.)", "Agua (grs.)"}
                                         << "Agua (grs.)"
                                         << "Población general"
                                         << "14 - 18"
                                         << "MUJER"
                                         << "2300";
        QTest::newRow("minerales con coma")
            << "es_AR"
            << "2 - Minerales"
            << QStringList{"Calcio (mlgrs.)",  "Fósforo (mlgrs.)", "Hierro (mlgrs.)", "Magnesio (mlgrs.)",
                           "Sodio (mlgrs.)",   "Potasio (mlgrs.)", "Zinc (mlgrs.)",   "Cobre (mlgrs.)",
                           "Selenio (mcgrs.)", "Yodo (mcgrs.)"}
            << "Cobre (mlgrs.)"
            << "Lactancia"
            << "31 - 50"
            << "MUJER"
            << "1,3";
        QTest::newRow("minerales con punto") << "en_US"
                                             << "2 - Minerales" << QStringList{} << "Cobre (mlgrs.)"
                                             << "Población general"
                                             << "1 - 3"
                                             << "-"
                                             << "0.34";
        QTest::newRow("vitaminas") << "es_AR"
                                   << "3 - Vitaminas" << QStringList{} << "Vitamina D (mcgrs.)"
                                   << "Población general"
                                   << "71 - 110"
                                   << "VARON"
                                   << "20";
    }
    void cadaValorEnLaFilaDeSuBanda() {
        QFETCH(QString, locale);
        QFETCH(QString, grupo);
        QFETCH(QStringList, titulos);
        QFETCH(QString, columna);
        QFETCH(QString, categoria);
        QFETCH(QString, rango);
        QFETCH(QString, sexo);
        QFETCH(QString, valor);
        Prueba::EstableceLocale(locale);
        Abre();
        EligeGrupo(grupo.toUtf8().constData());
        if (!titulos.isEmpty()) QCOMPARE(Titulos(), titulos);
        QCOMPARE(FlexCom()->Rows(), Flex()->Rows());
        QVERIFY(FlexCom()->RowHeight(1) > 0);
        // A title or band that is not found gives -1, and the check ends the case before that
        // value is used as a cell index.
        const int c = ColumnaDe(columna);
        QVERIFY(c > 0);
        const int r = FilaDe(categoria, rango, sexo);
        QVERIFY(r > 0);
        QCOMPARE(FlexCom()->TextMatrix(r, c), valor);
        // Each header fits its column; every band row holds an amount.
        const QFontMetrics fm(FlexCom()->font());
        for (int k = 1; k < FlexCom()->Cols(); ++k) {
            QVERIFY(FlexCom()->columnWidth(k) > fm.horizontalAdvance(FlexCom()->TextMatrix(0, k)));
            for (int fila = 1; fila < FlexCom()->Rows(); ++fila)
                QVERIFY(!FlexCom()->TextMatrix(fila, k).isEmpty());
        }
        QCOMPARE(FlexCom()->Fondo(2, 1), ColorFranja);
        QVERIFY(msg->vistos.isEmpty());
    }

    // With no bands Flex keeps one blank row under the titles, so Rows() is 2 and not 1. A group
    // without amounts leaves FlexCom with its hidden column 0 alone.
    void tablaVacia() {
        Ejecuta(QStringLiteral("DELETE FROM nIngestasRecomendadas"));
        Abre();
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Flex()->TextMatrix(1, 1), QString());
        for (const char* g : {"1 - Macronutrientes", "2 - Minerales", "3 - Vitaminas"}) {
            EligeGrupo(g);
            QCOMPARE(FlexCom()->Cols(), 1);
            QCOMPARE(FlexCom()->ColWidth(0), 0);
        }
        QVERIFY(msg->vistos.isEmpty());
    }

    // Data that breaks the table's rules: a nutrient missing a band, two rows for one band,
    // a code of sex no band grid names. Every amount stays in its own band's row.
    void datosIrregularesNoCorrenLosValores() {
        Ejecuta(QStringLiteral("DELETE FROM nIngestasRecomendadas"));
        Inserta(1, 1, "Embarazo", 19, 30, 2, "M", 4, "71");
        Inserta(2, 3, "General", 19, 30, 1, "V", 4, "56");
        Inserta(3, 3, "General", 19, 30, 2, "M", 4, "46");
        Inserta(4, 3, "General", 19, 30, 1, "V", 11, "130"); // carbohydrate misses two bands
        Inserta(5, 3, "General", 19, 30, 1, "V", 11, "131"); // and holds two rows for one
        Inserta(6, 4, "Otros", 19, 30, 3, "X", 3, "30");
        Abre();
        // Six stored rows make four bands, since Ids 2, 4 and 5 share General, 19 - 30, V; the
        // titles are the fifth row.
        QCOMPARE(Flex()->Rows(), 5);
        QCOMPARE(Flex()->TextMatrix(4, 3), QString());
        EligeGrupo("1 - Macronutrientes");
        // The columns do not follow the component number: these are 4, 11 and 3. Water has no rows
        // here and gets no column.
        QCOMPARE(Titulos(),
                 (QStringList{"Proteínas (grs.)", "Hidratos de carbono (grs.)", "Fibra dietética (grs.)"}));
        QCOMPARE(FlexCom()->Rows(), 5);
        const QStringList proteinas{FlexCom()->TextMatrix(1, 1), FlexCom()->TextMatrix(2, 1),
                                    FlexCom()->TextMatrix(3, 1), FlexCom()->TextMatrix(4, 1)};
        QCOMPARE(proteinas, (QStringList{"71", "56", "46", ""}));
        const QStringList hidratos{FlexCom()->TextMatrix(1, 2), FlexCom()->TextMatrix(2, 2),
                                   FlexCom()->TextMatrix(3, 2), FlexCom()->TextMatrix(4, 2)};
        // Carbohydrate has amounts only for General V, grid row 2. Of its two rows there, the one
        // with Id 5 shows, and the other cells stay blank instead of sliding up.
        QCOMPARE(hidratos, (QStringList{"", "131", "", ""}));
        QCOMPARE(FlexCom()->TextMatrix(4, 3), QStringLiteral("30"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // One band gives the same two rows as an empty grid, so the count alone proves little; the
    // amounts and the row height show that row 1 is a real band.
    void unaSolaBanda() {
        Ejecuta(QStringLiteral("DELETE FROM nIngestasRecomendadas"));
        Inserta(1, 1, "General", 19, 30, 1, "V", 15, "1000");
        Inserta(2, 1, "General", 19, 30, 1, "V", 16, "700");
        Abre();
        QCOMPARE(Flex()->Rows(), 2);
        EligeGrupo("2 - Minerales");
        QCOMPARE(FlexCom()->Cols(), 3);
        QCOMPARE(FlexCom()->Rows(), 2);
        QCOMPARE(FlexCom()->TextMatrix(1, 1), QStringLiteral("1000"));
        QCOMPARE(FlexCom()->TextMatrix(1, 2), QStringLiteral("700"));
        QCOMPARE(FlexCom()->RowHeight(1), Flex()->RowHeight(1));
    }

    // Amounts changed meanwhile show only when the group is chosen again.
    void valoresNuevosAlElegirOtraVez() {
        Abre();
        EligeGrupo("2 - Minerales");
        const int c = ColumnaDe(QStringLiteral("Hierro (mlgrs.)"));
        const int r = FilaDe(QStringLiteral("Embarazo"), QStringLiteral("19 - 30"), QStringLiteral("MUJER"));
        QCOMPARE(FlexCom()->TextMatrix(r, c), QStringLiteral("27"));
        Ejecuta(QStringLiteral("UPDATE nIngestasRecomendadas SET Valor = '30' WHERE IdComponente = 17 AND "
                               "Categoria = 'Embarazo' AND EdadDesde = 19"));
        QCOMPARE(FlexCom()->TextMatrix(r, c), QStringLiteral("27"));
        // Chooses the item that is already current, so the reload must not depend on the selection
        // changing.
        EligeGrupo("2 - Minerales");
        QCOMPARE(FlexCom()->TextMatrix(r, c), QStringLiteral("30"));
    }

    void errorDeLaBaseSeMuestraYLaVentanaSigue() {
        Abre();
        // Renamed after Abre(), so the opening reads succeed and the failure falls on the read
        // that the group choice starts.
        Ejecuta(QStringLiteral("ALTER TABLE nIngestasRecomendadas RENAME TO nIngestasApartadas"));
        // Set before the first check, because a failing QCOMPARE returns from the case at once and
        // cleanup() then needs the flag.
        apartada = true;
        EligeGrupo("1 - Macronutrientes");
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(f->isVisible());
        // If the error path left Redraw off, the grid would no longer repaint.
        QVERIFY(FlexCom()->Redraw());
    }

    // The permission counts when the button is pressed: the same open window refuses the first
    // press and obeys the later ones once the flag has changed.
    void editorSegunElPermiso() {
        Permisos::EstableceFlagMenu(QStringLiteral("MnuIngestaABM"), false);
        Abre();
        QCOMPARE(f->findChild<QPushButton*>("cmdTabla")->toolTip(), QStringLiteral("Agregar o Editar IDR"));
        Prueba::Pulsa(f, "cmdTabla");
        QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        // Enabled, the button opens the editor once, whatever the clicks.
        Permisos::EstableceFlagMenu(QStringLiteral("MnuIngestaABM"), true);
        RegistraPantallasAlimentos();
        Prueba::Pulsa(f, "cmdTabla");
        Prueba::Pulsa(f, "cmdTabla");
        QWidget* editor = Ventanas::Busca(QStringLiteral("frmIDRabm"));
        QVERIFY(qobject_cast<frmIDRabm*>(editor));
        QVERIFY(editor->isVisible());
        QCOMPARE(msg->vistos.size(), 1);
        // The editor is a window apart from f, and the flags are tied to no window, so both are
        // undone here.
        Ventanas::DescargaTodas();
        Permisos::LimpiaFlags();
    }

    // As the README shows it, with every text whole: the shipped minerals band by band.
    void captura() {
        Abre();
        EligeGrupo("2 - Minerales");
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("idr"));
    }
};

// Supplies main() and runs the private slots as cases. Q_OBJECT stands in a .cpp file here, so the
// moc output has to be included after the class.
QTEST_MAIN(TestFrmIDR)
#include "tst_frmidr.moc"
