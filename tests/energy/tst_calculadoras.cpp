// The carbohydrate and protein calculators: what they show at opening, their messages, and
// what they hand back to the energy screen.
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "energy/frmcaloriashc.h"
#include "energy/frmcaloriaspro.h"
#include "tests/common/prueba.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace ModZelt;

namespace {

// Builds the calculator a row asks for and returns it through its base class, so each test body
// serves both windows. The texts go in as the user would see them, in the order weight, grams per
// kilo, total kcal; they stay strings because empty and unreadable input are cases of their own.
std::unique_ptr<CalculadoraGramos> Calculadora(bool proteinas, const QString& peso, const QString& gramos,
                                               const QString& total) {
    if (proteinas) return std::make_unique<frmCaloriasPro>(peso, gramos, total);
    return std::make_unique<frmCaloriasHC>(peso, gramos, total);
}

// Reads the result boxes in the order percentage, kcal, total grams, which the expected lists
// follow. It compares raw text, so a box left empty is distinct from one that shows "0".
QStringList Resultados(CalculadoraGramos* c) {
    return {c->txtPorcentaje->text(), c->txtCalorias->text(), c->txtGrTotales->text()};
}

} // namespace

// Every case runs on the carbohydrate or the protein window, picked by the "proteinas" column.
// Inputs enter through the constructor or the boxes, results are read from the boxes, and what the
// window hands back is read from the shared variables PorcentajeElegido, GramosPorKiloElegido and
// the two VuelveDe flags.
class TstCalculadoras : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::GrabadorMensajes> msg;

  private slots:
    // Qt Test runs this before each data row, so no row sees the state or the messages of the one
    // before. The comma locale is needed because rows write decimals as "1,2".
    void init() {
        ReiniciaEstado();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        TituloMensajes = QStringLiteral("Consultorio");
        msg = std::make_unique<Prueba::GrabadorMensajes>();
    }
    // Drops the recorder at the end of the row, so the old one is gone before init builds the
    // next.
    void cleanup() { msg.reset(); }

    void ventana_data() {
        QTest::addColumn<bool>("proteinas");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("gramos");
        QTest::newRow("hidratos") << false << " Cálculo de Hidratos de Carbono."
                                  << "txtGrHidratos";
        QTest::newRow("proteínas") << true << " Cálculo de Proteinas."
                                   << "txtGrProteinas";
    }
    void ventana() {
        QFETCH(bool, proteinas);
        QFETCH(QString, titulo);
        QFETCH(QString, gramos);
        auto c = Calculadora(proteinas, QStringLiteral("70"), QString(), QStringLiteral("2000"));
        c->show();
        // A child widget counts as visible just when its window is shown, so without this wait the
        // check that the digestibility box is hidden would prove nothing.
        QVERIFY(QTest::qWaitForWindowExposed(c.get()));
        QCOMPARE(c->windowTitle(), titulo);
        QCOMPARE(c->size(), QSize(346, 185));
        QVERIFY(c->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(c->txtGramos->objectName(), gramos);
        // The grams were passed as an empty text; the box turns that into "0".
        QCOMPARE(c->txtGramos->text(), QStringLiteral("0"));
        QVERIFY(!c->txtDigestibilidad->isVisible());
        QCOMPARE(c->txtDigestibilidad->text(), QStringLiteral("100"));
        for (QLineEdit* r : {c->txtPorcentaje, c->txtCalorias, c->txtGrTotales})
            QVERIFY(r->isReadOnly());
        QCOMPARE(c->cmdCalcular->toolTip(), QStringLiteral("Calcular"));
    }

    // At opening the results are computed when the inputs are numbers that are not negative.
    void alAbrir_data() {
        QTest::addColumn<bool>("proteinas");
        QTest::addColumn<QString>("peso");
        QTest::addColumn<QString>("gramos");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("resultados");
        // 70 kg × 4 g = 280 g; 280 × 4 kcal = 1120 kcal; 1120 / 2000 = 56 %.
        QTest::newRow("hidratos") << false << "70"
                                  << "4"
                                  << "2000" << QStringList{"56", "1120", "280"};
        // 70 × 1,2 = 84 g and 84 × 4 = 336 kcal; 336 / 2000 is 16,8 %, shown without decimals as
        // 17.
        QTest::newRow("proteínas") << true << "70"
                                   << "1,2"
                                   << "2000" << QStringList{"17", "336", "84"};
        // Empty grams count as 0 at opening, so the results are zeros and not blanks.
        QTest::newRow("sin gramos") << false << "70"
                                    << ""
                                    << "2000" << QStringList{"0", "0", "0"};
        // The percentage would divide by 0 and stays empty, while kcal and grams, which don't need
        // the total, are still filled in.
        QTest::newRow("total cero") << true << "70"
                                    << "1,2"
                                    << "0" << QStringList{"", "336", "84"};
        QTest::newRow("peso negativo") << false << "-70"
                                       << "4"
                                       << "2000" << QStringList{"", "", ""};
        QTest::newRow("peso ilegible") << true << "7x"
                                       << "4"
                                       << "2000" << QStringList{"", "", ""};
    }
    void alAbrir() {
        QFETCH(bool, proteinas);
        QFETCH(QString, peso);
        QFETCH(QString, gramos);
        QFETCH(QString, total);
        QFETCH(QStringList, resultados);
        auto c = Calculadora(proteinas, peso, gramos, total);
        QCOMPARE(Resultados(c.get()), resultados);
        // Input that can't be computed at opening is passed over in silence; the messages belong
        // to the Calcular button.
        QVERIFY(msg->vistos.isEmpty());
    }

    void mensajes_data() {
        QTest::addColumn<bool>("proteinas");
        QTest::addColumn<QString>("peso");
        QTest::addColumn<QString>("gramos");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("hidratos sin peso") << false << ""
                                           << "4"
                                           << "Ingrese Peso.";
        // Both boxes are empty here and a single message is expected, so the weight is checked
        // first and the check stops there.
        QTest::newRow("proteínas sin peso") << true << ""
                                            << ""
                                            << "Ingrese Peso.";
        QTest::newRow("hidratos sin gramos") << false << "70"
                                             << ""
                                             << "Ingrese Hidratos.";
        // "1,2,3" is no number, and it gets the same message as missing grams.
        QTest::newRow("proteínas sin gramos") << true << "70"
                                              << "1,2,3"
                                              << "Ingrese Gramos de Proteínas.";
    }
    void mensajes() {
        QFETCH(bool, proteinas);
        QFETCH(QString, peso);
        QFETCH(QString, gramos);
        QFETCH(QString, mensaje);
        // Opens with valid figures so that the result boxes hold something; the last check can
        // then tell that a refused calculation leaves them as they were.
        auto c = Calculadora(proteinas, QStringLiteral("70"), QStringLiteral("4"), QStringLiteral("2000"));
        const QStringList antes = Resultados(c.get());
        c->txtPeso->setText(peso);
        c->txtGramos->setText(gramos);
        c->cmdCalcular->click();
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, int(Msg::vbExclamation));
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
        QCOMPARE(Resultados(c.get()), antes);
    }

    // "&Aceptar" hands back the boxes as they stand, even a percentage computed before the
    // grams changed; the other ways out hand back nothing.
    void salida_data() {
        QTest::addColumn<bool>("proteinas");
        QTest::addColumn<QString>("boton"); // empty: the close box
        QTest::addColumn<bool>("vuelve");
        QTest::addColumn<QString>("porcentaje");
        QTest::addColumn<QString>("gramos");
        QTest::newRow("hidratos, aceptar") << false << "cmdAceptar" << true << "56"
                                           << "5";
        QTest::newRow("proteínas, aceptar") << true << "cmdAceptar" << true << "17"
                                            << "5";
        QTest::newRow("hidratos, cancelar") << false << "cmdCancelar" << false << "x"
                                            << "x";
        QTest::newRow("proteínas, cierre") << true << "" << false << "x"
                                           << "x";
    }
    void salida() {
        QFETCH(bool, proteinas);
        QFETCH(QString, boton);
        QFETCH(bool, vuelve);
        QFETCH(QString, porcentaje);
        QFETCH(QString, gramos);
        // "x" is a value no calculation yields, so finding it afterwards proves nothing was
        // written. Both flags start at true, so the rows that leave without accepting show that
        // the window clears its own flag.
        PorcentajeElegido = GramosPorKiloElegido = QStringLiteral("x");
        VuelveDeHidratos = VuelveDeProteinas = true;
        auto c = Calculadora(proteinas, QStringLiteral("70"),
                             proteinas ? QStringLiteral("1,2") : QStringLiteral("4"), QStringLiteral("2000"));
        c->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.get()));
        // Setting the text does not recompute. Carbohydrates opened with 4 g gave 56 %, and
        // accepting now returns 56 together with 5, although 5 g would give 70 %.
        c->txtGramos->setText(QStringLiteral("5"));
        if (boton.isEmpty())
            c->close();
        else
            Prueba::Pulsa(c.get(), boton);
        QVERIFY(!c->isVisible());
        QCOMPARE(proteinas ? VuelveDeProteinas : VuelveDeHidratos, vuelve);
        // The other calculator's flag is not touched.
        QCOMPARE(proteinas ? VuelveDeHidratos : VuelveDeProteinas, true);
        QCOMPARE(PorcentajeElegido, porcentaje);
        QCOMPARE(GramosPorKiloElegido, gramos);
    }

    // With a total of 0 the percentage stays empty and is handed back as "0".
    void totalCero() {
        auto c = Calculadora(false, QStringLiteral("70"), QStringLiteral("4"), QStringLiteral("0"));
        // The window is never shown: click() works on a hidden button as long as it is enabled.
        c->cmdAceptar->click();
        QCOMPARE(PorcentajeElegido, QStringLiteral("0"));
        QCOMPARE(GramosPorKiloElegido, QStringLiteral("4"));
        QVERIFY(VuelveDeHidratos);
    }

    void teclas() {
        auto c = Calculadora(true, QStringLiteral(""), QString(), QStringLiteral("2000"));
        // The typed point comes out as the locale's decimal comma, so the keys must go through the
        // box's own key handling; setText would not test that.
        Prueba::Teclea(c->txtPeso, QStringLiteral("70.5"));
        QCOMPARE(c->txtPeso->text(), QStringLiteral("70,5"));
        Prueba::Teclea(c->txtGramos, QStringLiteral("a"));
        QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
    }
};

// The windows are widgets and need a full application object, which this macro creates.
QTEST_MAIN(TstCalculadoras)
#include "tst_calculadoras.moc"
