// The food composition dialog: one food's values of the active nutrients, the group check
// boxes, and its opening from the food lookup's link.
#include "foods/frmalimentoscomponentes.h"
#include "tests/common/disposicion.h"
#include "tests/foods/alimentos_prueba.h"

#include "core/base/ventanas.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/shell/frmbuscarvariable.h"
#include "foods/pantallas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace AlimentosPrueba;
using namespace ModZelt;

namespace {

// The grid's rows as "id name value", the shown ones only.
QStringList Visibles(FlexGrid* g) {
    QStringList r;
    // Row 0 holds the headings, so data starts at 1. An unticked group leaves its rows in the grid
    // with height 0, so height, not the row count, tells what the user sees.
    for (int f = 1; f < g->Rows(); ++f)
        if (g->RowHeight(f) > 0)
            r << QStringLiteral("%1 %2 %3")
                     .arg(g->TextMatrix(f, 0), g->TextMatrix(f, 1), g->TextMatrix(f, 2));
    return r;
}

} // namespace

// The environment lasts for the whole run, while the data and the message recorder are renewed for
// each data row. Most cases build the dialog through Abre and read its widgets directly; the last
// one lets the lookup open it.
class TestFrmAlimentosComponentes : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;
    // Its list of messages is also how a case proves that the dialog stayed silent.
    std::unique_ptr<Prueba::GrabadorMensajes> msg;

    // The dialog takes its food from the global CodigoAlimento, not from an argument, so the code
    // must be set before construction. The caller owns the result, which is not shown yet: cases
    // that click or capture call show() themselves.
    std::unique_ptr<frmAlimentosComponentes> Abre(const QString& codigo) {
        CodigoAlimento = codigo;
        return std::make_unique<frmAlimentosComponentes>();
    }

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        msg = std::make_unique<Prueba::GrabadorMensajes>();
        // Also undoes the en_US that a row of muestraLosValoresConTresDecimales may have left,
        // since init runs before every data row.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        Grupo(3, QStringLiteral("Lácteos"));
        Alimento(7, QStringLiteral("Leche entera"), 3, 1);
        Alimento(8, QStringLiteral("Yogur"), 3, 2);
        // No group 44 is inserted, so this food tests a header whose group name cannot be found.
        Alimento(9, QStringLiteral("Sin grupo"), 44, 1);
        // Energy, protein and fat (macronutrients), sodium (mineral), vitamin A; water is
        // inactive, so its value is not shown.
        Valor(7, 1, 12.5);
        // Nutrients go in as 1, 5, 8, 23, 4 but are expected as 1, 4, 5, 8, 23, so a list in
        // insertion order would fail. This value also checks rounding without a thousands
        // separator: 1234,568.
        Valor(7, 5, 1234.5678);
        // A stored zero is a value like the others and must appear as 0,000, not be dropped as if
        // missing.
        Valor(7, 8, 0);
        Valor(7, 23, 3.25);
        // Half of the last decimal shown: it must round up to 0,001 instead of vanishing into
        // 0,000.
        Valor(7, 4, 0.0005);
        Valor(7, 2, 88);
        Ejecuta(QStringLiteral("UPDATE nComponentes SET Activo = 'N' WHERE IdComponente = 2"));
        Valor(8, 1, 60);
    }
    // Runs after a failed check too, so a window left open by one case does not reach the next.
    void cleanup() {
        msg.reset();
        Ventanas::DescargaTodas();
    }

    // The same stored numbers under both locales: only the decimal sign may change, never the
    // digits or the order.
    void muestraLosValoresConTresDecimales_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("coma") << "es_AR"
                              << QStringList{"1 Energía 12,500", "4 Proteínas 0,001",
                                             "5 Grasas totales 1234,568", "8 Sodio 0,000",
                                             "23 Vitamina A 3,250"};
        QTest::newRow("punto") << "en_US"
                               << QStringList{"1 Energía 12.500", "4 Proteínas 0.001",
                                              "5 Grasas totales 1234.568", "8 Sodio 0.000",
                                              "23 Vitamina A 3.250"};
    }
    void muestraLosValoresConTresDecimales() {
        QFETCH(QString, locale);
        QFETCH(QStringList, filas);
        Prueba::EstableceLocale(locale);
        auto d = Abre(QStringLiteral("7"));
        QCOMPARE(d->windowTitle(), QStringLiteral(" Composición Nutricional."));
        QCOMPARE(d->lbl1->text(), QStringLiteral("7"));
        QCOMPARE(d->Text2->text(), QStringLiteral(" Lácteos"));
        QCOMPARE(d->Text1->text(), QStringLiteral(" Leche entera"));
        QVERIFY(d->Text1->isReadOnly() && d->Text2->isReadOnly());
        QCOMPARE(Visibles(d->FlexCom), filas);
        // Visibles skips rows of height 0, so it alone would not notice water sitting hidden in
        // the grid. The total, heading plus five, proves that it was not loaded.
        QCOMPARE(d->FlexCom->Rows(), 1 + filas.size());
        QCOMPARE(d->FlexCom->TextMatrix(0, 1), QStringLiteral("Compo. Nutricional"));
        // Hidden column 3 holds 1 for protein, the same number as Ch1, the box that governs the
        // macronutrients.
        QCOMPARE(d->FlexCom->TextMatrix(2, 3), QStringLiteral("1"));
        QCOMPARE(d->FlexCom->ColWidth(0), 0);
        QCOMPARE(d->FlexCom->ColWidth(3), 0);
        // All boxes start ticked; cadaCajaSoloSuGrupo relies on this, because its first click on a
        // box must untick it.
        for (QCheckBox* c : {d->Ch1, d->Ch2, d->Ch3})
            QVERIFY(c->isChecked());
        // Rows are shaded by their place: odd ones plain, even ones striped.
        QCOMPARE(d->FlexCom->Fondo(2, 1), ColorFranja);
        QVERIFY(d->FlexCom->Fondo(1, 1) != ColorFranja);
        QVERIFY(msg->vistos.isEmpty());
    }

    // Each box shows or hides its own group only; ticked again, the rows come back in their
    // places and keep the shading of their place in the full list.
    void cadaCajaSoloSuGrupo_data() {
        // Each digit names a box, 1 to 3 for Ch1 to Ch3. The first string is clicked to untick,
        // the second to tick again, and ids are the nutrient codes still shown.
        QTest::addColumn<QString>("destildadas");
        QTest::addColumn<QString>("retildadas");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("sin minerales") << "2"
                                       << "" << QStringList{"1", "4", "5", "23"};
        QTest::newRow("sin macronutrientes") << "1"
                                             << "" << QStringList{"8", "23"};
        QTest::newRow("sin vitaminas") << "3"
                                       << "" << QStringList{"1", "4", "5", "8"};
        QTest::newRow("ninguna") << "123"
                                 << "" << QStringList{};
        QTest::newRow("minerales de vuelta") << "2"
                                             << "2" << QStringList{"1", "4", "5", "8", "23"};
        // All three groups are hidden, then box 2 is clicked once more, so only sodium (8)
        // returns.
        QTest::newRow("solo minerales") << "123"
                                        << "2" << QStringList{"8"};
    }
    void cadaCajaSoloSuGrupo() {
        QFETCH(QString, destildadas);
        QFETCH(QString, retildadas);
        QFETCH(QStringList, ids);
        auto d = Abre(QStringLiteral("7"));
        // Simulated mouse clicks need a widget that is visible and laid out.
        d->show();
        QCheckBox* cajas[] = {d->Ch1, d->Ch2, d->Ch3};
        // The digit 2 gives index 1, which is Ch2. Digits outside 1 to 3 would read beyond the
        // array.
        for (QChar c : destildadas)
            QTest::mouseClick(cajas[c.digitValue() - 1], Qt::LeftButton);
        // A click only toggles, so a digit here must also be in destildadas; otherwise it would
        // untick the box instead.
        for (QChar c : retildadas)
            QTest::mouseClick(cajas[c.digitValue() - 1], Qt::LeftButton);
        QStringList vistos;
        for (int f = 1; f < d->FlexCom->Rows(); ++f)
            if (d->FlexCom->RowHeight(f) > 0) vistos << d->FlexCom->TextMatrix(f, 0);
        QCOMPARE(vistos, ids);
        // Heading plus five nutrients in every case, even with all groups hidden: the boxes change
        // heights and never remove rows.
        QCOMPARE(d->FlexCom->Rows(), 6);
        QCOMPARE(d->FlexCom->Fondo(4, 1), ColorFranja); // sodium, fourth in the full list
    }

    // The dialog always opens: a food without values shows who it is over an empty grid,
    // a code without a food shows nothing.
    void sinValoresOSinAlimento_data() {
        // cabecera joins code, group and food name with bars. A found food puts a blank before
        // both names, even when the group name is empty; without a food all three are empty,
        // giving two bare bars.
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("cabecera");
        QTest::newRow("sin valores") << "8"
                                     << "8| Lácteos| Yogur";
        // Food 9 gets just a value for water, which is inactive, so its grid must look like that
        // of a food with no values.
        QTest::newRow("solo valores inactivos") << "9"
                                                << "9| | Sin grupo";
        QTest::newRow("sin alimento") << "99"
                                      << "||";
        // Larger than a signed 32-bit integer can hold (2147483647): it must count as no food, not
        // wrap round to another code or raise an error.
        QTest::newRow("codigo grande") << "3000000000"
                                       << "||";
        // Starts with the valid code 7, so reading only the leading digits would wrongly open
        // Leche entera.
        QTest::newRow("no es un codigo") << "7x"
                                         << "||";
        QTest::newRow("vacio") << ""
                               << "||";
    }
    void sinValoresOSinAlimento() {
        QFETCH(QString, codigo);
        QFETCH(QString, cabecera);
        // init gave food 8 a value; without this delete the first row would not be a food without
        // values.
        Ejecuta(QStringLiteral("DELETE FROM nAlimentosComponentes WHERE IdAlimento = 8"));
        Valor(9, 2, 5);
        auto d = Abre(codigo);
        QCOMPARE(QStringList({d->lbl1->text(), d->Text2->text(), d->Text1->text()}).join(QLatin1Char('|')),
                 cabecera);
        // An empty grid keeps one blank row under the heading, hence 2 and not 1.
        QCOMPARE(d->FlexCom->Rows(), 2);
        QCOMPARE(d->FlexCom->TextMatrix(1, 1), QString());
        QCOMPARE(d->FlexCom->TextMatrix(0, 2), QStringLiteral("Total"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // A food's values with every text whole (saved for the documentation when
    // TAVELO_CAPTURAS names a folder).
    void capturas() {
        // Water was made inactive in init, and its 88.13 below would otherwise be missing from the
        // capture.
        Ejecuta(QStringLiteral("UPDATE nComponentes SET Activo = 'S'"));
        // Clears the values from init first, so that the list below is the whole composition and
        // no nutrient is entered twice.
        Ejecuta(QStringLiteral("DELETE FROM nAlimentosComponentes WHERE IdAlimento = 7"));
        const std::pair<int, double> valores[] = {
            {1, 61},   {4, 3.15}, {5, 3.25},  {6, 1.865}, {10, 0.812}, {12, 0.195}, {14, 0.1},   {7, 10},
            {11, 4.8}, {9, 5.05}, {3, 0},     {2, 88.13}, {15, 113},   {16, 84},    {17, 0.03},  {18, 10},
            {8, 43},   {13, 132}, {19, 0.37}, {23, 46},   {24, 1.3},   {27, 0.046}, {28, 0.169}, {33, 0}};
        for (const auto& [componente, valor] : valores)
            Valor(7, componente, valor);
        auto d = Abre(QStringLiteral("7"));
        d->show();
        CAPTURA_ENTERA(d.get(), QStringLiteral("composicion"));
    }

    // The lookup's link opens it for the lookup's current food, afresh each time, and
    // "&Aceptar" closes it without handing anything back.
    void seAbreDesdeLaBusqueda() {
        // Here the test does not build the dialog: the lookup opens it, so the food screens are
        // registered beforehand.
        RegistraPantallasAlimentos();
        // The lookup is set up through these globals, which are filled before it is built. Sorting
        // by group and position puts food 7 first, ahead of 8 in group 3 and of 9 in group 44, so
        // it is the current one at the first click.
        ConsultaBusqueda = QStringLiteral("SELECT IdAlimento AS Codigo, Descripcion FROM nAlimentos WHERE "
                                          "IdAlimento <> 0 ORDER BY IdGrupo, Orden");
        TituloBusqueda = QStringLiteral("Alimentos");
        CampoBusqueda = QStringLiteral("Descripcion");
        AnchoColumnasFijo = true;
        MuestraComposicion = true;
        frmBuscarVariable buscar;
        QStringList vistos;
        // lblComp_Click does not return until the modal dialog closes, so the answer has to be
        // armed before each click. One call serves one dialog.
        auto contesta = [&vistos] {
            Prueba::ContestaModal([&vistos](QWidget* w) {
                auto* d = qobject_cast<frmAlimentosComponentes*>(w);
                if (!d) {
                    // An unexpected window is noted and closed, so the case fails at the final
                    // comparison instead of waiting on an open modal window.
                    vistos << QStringLiteral("otra ventana");
                    w->close();
                    return;
                }
                // Text1 already starts with a blank, so plain joining gives "7 Leche entera".
                vistos << d->lbl1->text() + d->Text1->text();
                d->Ch2->setChecked(false);
                QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
            });
        };
        contesta();
        buscar.lblComp_Click();
        // Once closed, the dialog must also be gone from the open windows, so that the next click
        // builds a new one for the new food.
        QVERIFY(!Ventanas::Busca(QStringLiteral("frmAlimentosComponentes")));
        // Filters the lookup down to Yogur, which becomes its current food.
        buscar.txtFields_1->setText(QStringLiteral("Yo"));
        contesta();
        buscar.lblComp_Click();
        QCOMPARE(vistos, (QStringList{"7 Leche entera", "8 Yogur"}));
        // The code travels through the global, which keeps the last food opened.
        QCOMPARE(CodigoAlimento, QStringLiteral("8"));
        QVERIFY(!Ventanas::Busca(QStringLiteral("frmAlimentosComponentes")));
    }
};

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// declared in a source file, not in a header.
QTEST_MAIN(TestFrmAlimentosComponentes)
#include "tst_frmalimentoscomponentes.moc"
