// The explanation cards: the card whose tag is the method's name, and none for another text.
#include "energy/frmcaloriasformulas.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

// Asks a window for the card of a formula name and checks which of five frames ends up in sight. A
// data row gives the name, the expected frame number and one label text. The test calls
// MuestraTarjeta before showing the window, then compares visibility, tag and label sizes, and
// closes it through Command1. A frame number of -1 means that no card may appear.
class TstFrmCaloriasFormulas : public QObject {
    Q_OBJECT

  private slots:
    void tarjeta_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("marco"); // -1: none
        QTest::addColumn<QString>("texto");
        QTest::newRow("práctico") << "Metodo Práctico" << 3 << "Peso x 45";
        QTest::newRow("Mifflin") << "Ecuación de Miffin" << 1
                                 << "((10 * Peso) + (6.25 * (Talla [cm]) - (5 * Edad) - 161)";
        QTest::newRow("Harris") << "Ecuación de Harris Benedict" << 0
                                << "655 + (9.7 * Peso) + (1.8 * Talla [cm]) - (4.7 * Edad)";
        QTest::newRow("FAO") << "Ecuación de F.A.O / O.M.S" << 2 << "10.5 x Peso + 596";
        QTest::newRow("Instituto") << "Instituto de Medicina" << 4 << "*AF = Actividad Física";
        QTest::newRow("promedio") << "Promedio" << -1 << "";
        // Differs from the first row's name only in its initial letter, so it pins an exact,
        // case-sensitive match.
        QTest::newRow("otro texto") << "metodo práctico" << -1 << "";
    }
    void tarjeta() {
        QFETCH(QString, formula);
        QFETCH(int, marco);
        QFETCH(QString, texto);
        frmCaloriasFormulas f;
        QCOMPARE(f.windowTitle(), QStringLiteral(" Fórmulas Calóricas"));
        QCOMPARE(f.MuestraTarjeta(formula), marco >= 0);
        // A child of an unshown window reports isVisible() as false, so the window must be exposed
        // before the loop can tell the chosen frame from the rest.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int i = 0; i < 5; ++i) {
            auto* m = f.findChild<QFrame*>(QStringLiteral("frm_%1").arg(i));
            QCOMPARE(m->isVisible(), i == marco);
        }
        if (marco < 0) return;
        auto* m = f.findChild<QFrame*>(QStringLiteral("frm_%1").arg(marco));
        QCOMPARE(m->property("Tag").toString(), formula);
        bool hallado = false;
        for (QLabel* l : m->findChildren<QLabel*>()) {
            hallado = hallado || l->text() == texto;
            // Every text fits its place.
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
            QVERIFY2(m->rect().contains(l->geometry()), qPrintable(l->text()));
        }
        QVERIFY(hallado);
        QTest::mouseClick(f.findChild<QWidget*>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(!f.isVisible());
    }
};

QTEST_MAIN(TstFrmCaloriasFormulas)
#include "tst_frmcaloriasformulas.moc"
