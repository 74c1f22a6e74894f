// The activity and injury pickers: each link gives back its factor, the table shows as
// kept, and closing without a click chooses nothing.
#include "core/base/modzelt.h"
#include "core/screens/enlaces.h"
#include "energy/frmcaloriasfa.h"
#include "energy/frmcaloriasfi.h"
#include "tests/common/prueba.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace ModZelt;

namespace {

// Any text other than "FA" gives the injury picker. The caller owns the window, which goes away
// with the pointer at the end of the test.
std::unique_ptr<SelectorFactor> Selector(const QString& cual) {
    if (cual == QLatin1String("FA")) return std::make_unique<frmCaloriasFA>();
    return std::make_unique<frmCaloriasFI>();
}
// A reference to the variable the picker writes its choice to, so a test can also set it
// beforehand. It must be asked with the same text as Selector, or the other picker's factor is
// read.
Decimal4& Elegido(const QString& cual) {
    return cual == QLatin1String("FA") ? FactorActividadElegido : FactorInjuriaElegido;
}

} // namespace

class TstSelectoresFactor : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls this before each data row, not once per method, so no row depends on the order
    // in which the rows run.
    void init() {
        ReiniciaEstado();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }

    void enlace_data() {
        QTest::addColumn<QString>("cual");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("valor"); // point form
        // The position in the list is the number in the label's name. Factors repeat, 1,3 at 0 and
        // 1 and 1,6 at 2 and 5, so a link is found by its name and not by its text.
        const char* fa[][2] = {{"1,3", "1.3"}, {"1,3", "1.3"}, {"1,6", "1.6"}, {"1,5", "1.5"},
                               {"1,7", "1.7"}, {"1,6", "1.6"}, {"2,1", "2.1"}, {"1,9", "1.9"}};
        // The bound is written by hand: an entry added to the list is tested only if the 8 grows
        // with it, and the same holds for the 10 below.
        for (int i = 0; i < 8; ++i)
            QTest::addRow("lblFA_%d", i) << "FA" << i << fa[i][0] << fa[i][1];
        // A range gives its lower bound.
        const char* fi[][2] = {
            {"0,70 - 1,00", "0.7"}, {"1,00 - 1,05", "1"}, {"1,05 - 1,25", "1.05"}, {"1,25 - 1,30", "1.25"},
            {"1,30 - 1,55", "1.3"}, {"1,25", "1.25"},     {"1,5", "1.5"},          {"1,70", "1.7"},
            {"1,85", "1.85"},       {"2,00", "2"}};
        for (int i = 0; i < 10; ++i)
            QTest::addRow("lblFI_%d", i) << "FI" << i << fi[i][0] << fi[i][1];
    }
    void enlace() {
        QFETCH(QString, cual);
        QFETCH(int, indice);
        QFETCH(QString, texto);
        QFETCH(QString, valor);
        auto s = Selector(cual);
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        // The name is built from both columns, "FA" and 3 giving lblFA_3. The check that follows
        // stops the row if no such link exists, before the pointer is used.
        auto* e = s->findChild<EtiquetaEnlace*>(QStringLiteral("lbl%1_%2").arg(cual).arg(indice));
        QVERIFY(e);
        QCOMPARE(e->text(), texto);
        QTest::mouseClick(e, Qt::LeftButton);
        // The window is opened with show and not exec, so the test keeps control and can read the
        // result as soon as the click returns.
        QCOMPARE(s->result(), int(QDialog::Accepted));
        QVERIFY(!s->isVisible());
        // TextoSQL writes the point form without trailing zeros even on a comma workstation: the
        // link "1,05 - 1,25" must leave 1.05, and "2,00" must leave 2.
        QCOMPARE(Elegido(cual).TextoSQL(), valor);
    }

    void sinElegir_data() {
        QTest::addColumn<QString>("cual");
        QTest::addColumn<bool>("cierre"); // the close box instead of "&Aceptar"
        QTest::newRow("actividad, aceptar") << "FA" << false;
        QTest::newRow("actividad, cierre") << "FA" << true;
        QTest::newRow("injuria, aceptar") << "FI" << false;
        QTest::newRow("injuria, cierre") << "FI" << true;
    }
    void sinElegir() {
        QFETCH(QString, cual);
        QFETCH(bool, cierre);
        // 1.45 is the factor of no link in either picker, so a choice made by mistake while
        // closing would show in the last comparison.
        Elegido(cual) = *Decimal4::LeePunto(QStringLiteral("1.45"));
        auto s = Selector(cual);
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        if (cierre)
            s->close();
        else
            Prueba::Pulsa(s.get(), QStringLiteral("cmdAceptar"));
        // The button closes the window as rejected too, in spite of its caption: only a click on a
        // link accepts.
        QCOMPARE(s->result(), int(QDialog::Rejected));
        QCOMPARE(Elegido(cual).TextoSQL(), QStringLiteral("1.45"));
    }

    void ventana_data() {
        QTest::addColumn<QString>("cual");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("textos"); // some of the table's texts
        // The leading space belongs to the title, which is compared whole.
        QTest::newRow("actividad") << "FA"
                                   << " Factor Actividad"
                                   << QStringList{"Actividad", "Descripción", "Sexo", "F.A.", "%",
                                                  "Muy leve",  "Intensa",     "H",    "M",    "100"};
        QTest::newRow("injuria") << "FI"
                                 << " Factor de Injuria"
                                 << QStringList{"Injuria",     "F.I.",    "Quemados", "50 % SCQ +",
                                                "Trauma Leve", "20 - 60", "40 - 100"};
    }
    void ventana() {
        QFETCH(QString, cual);
        QFETCH(QString, titulo);
        QFETCH(QStringList, textos);
        auto s = Selector(cual);
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        QCOMPARE(s->windowTitle(), titulo);
        QVERIFY(s->width() <= 1024 && s->height() <= 740);
        QStringList vistos;
        for (QLabel* l : s->findChildren<QLabel*>()) {
            vistos << l->text();
            // A label's geometry is in its parent's coordinates, so this holds for labels placed
            // directly on the window; one inside a container would need mapping first.
            QVERIFY2(s->rect().contains(l->geometry()), qPrintable(l->text()));
            // One-line cells show whole, also a link lit in bold.
            if (!l->wordWrap()) {
                // Bold is set on a copy of the font, so the label itself is not altered. Measuring
                // the normal weight alone would let through a link that is cut off once lit.
                QFont fuente = l->font();
                if (qobject_cast<EtiquetaEnlace*>(l)) fuente.setBold(true);
                QVERIFY2(QFontMetrics(fuente).horizontalAdvance(l->text()) <= l->contentsRect().width(),
                         qPrintable(l->text()));
            }
        }
        // Each text must match a whole label; finding it inside a longer one is not enough.
        for (const QString& t : textos)
            QVERIFY2(vistos.contains(t), qPrintable(t));
        // The first description as kept.
        QVERIFY(cual != QLatin1String("FA") ||
                vistos.contains(
                    QStringLiteral("Actividades en posición sentada y de pie, sedentaria. Pintar, manejar, "
                                   "trabajo de laboratorio, oficinista, coser, planchar, cocinar, etc")));
    }

    // The links light over themselves and go back over the window's background.
    void resaltado() {
        auto s = Selector(QStringLiteral("FI"));
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        auto* a = s->findChild<EtiquetaEnlace*>(QStringLiteral("lblFI_2"));
        auto* b = s->findChild<EtiquetaEnlace*>(QStringLiteral("lblFI_7"));
        QTest::mouseMove(a);
        // Going from one link to the other does not put out the first: both must be lit at once
        // before the pointer leaves them.
        QTest::mouseMove(b);
        // The moves take effect through the event loop, so the state is polled for a while and not
        // read once.
        QTRY_VERIFY(a->Encendida() && b->Encendida());
        // The point (2, 2) has to stay free of labels, since it is the move over the bare window
        // that puts out both links.
        QTest::mouseMove(s.get(), QPoint(2, 2));
        QTRY_VERIFY(!a->Encendida() && !b->Encendida());
    }
};

QTEST_MAIN(TstSelectoresFactor)
#include "tst_selectoresfactor.moc"
