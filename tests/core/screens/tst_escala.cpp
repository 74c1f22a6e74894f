// Screen scaling: fitting a window to the screen against 800 x 600, the font rule and
// the proportional resize.
#include "core/base/modzelt.h"
#include "core/screens/escala.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

using namespace ModZelt;

namespace {
// A small window with one control for each case of the scaling. The widgets are children of w,
// which deletes them, so the pointers are good for as long as the struct lives.
struct Ventana {
    QWidget w;
    QLabel* etiqueta;
    QTableWidget* grilla;
    QLabel* aparcada;
    QLabel* anidada;
    Ventana() {
        w.resize(600, 450);
        etiqueta = new QLabel(QStringLiteral("Texto"), &w);
        QFont f(QStringLiteral("Tahoma"));
        // An explicit size, so that the expected fonts do not depend on the system's default.
        f.setPointSizeF(8.25);
        etiqueta->setFont(f);
        etiqueta->setGeometry(Px(240), 50, Px(2535), 20);
        grilla = new QTableWidget(2, 2, &w);
        grilla->setGeometry(10, 100, 200, 100);
        grilla->setColumnWidth(0, 50);
        grilla->setColumnWidth(1, 80);
        // A control on a hidden tab of the original's tab control.
        aparcada = new QLabel(&w);
        aparcada->setGeometry(Px(-74760), 10, 50, 20);
        // Not kept as a member, since the tests look only at the label inside it, whose
        // coordinates are relative to this widget.
        auto* marco = new QWidget(&w);
        marco->setGeometry(100, 250, 200, 100);
        anidada = new QLabel(marco);
        anidada->setGeometry(10, 20, 30, 40);
    }
};
} // namespace

class TestEscala : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before each test function and each data row; the tests write globals such
    // as AgrandaFuente, which could otherwise carry over into the next one.
    void init() { ReiniciaEstado(); }

    void ajustaResolucion_data() {
        QTest::addColumn<float>("ancho");
        QTest::addColumn<float>("alto");
        QTest::addColumn<bool>("agranda");
        QTest::addColumn<QRect>("etiqueta");
        QTest::addColumn<double>("fuente");
        QTest::addColumn<int>("xAparcada");
        QTest::addColumn<QRect>("anidada");
        QTest::addColumn<int>("columna1");
        // At 15 twips to the pixel this is (16, 50, 169, 20).
        const QRect base(Px(240), 50, Px(2535), 20);
        QTest::newRow("800x600 con fuente")
            << 800.f << 600.f << true << base << 8.25 << Px(-74760) << QRect(10, 20, 30, 40) << 80;
        // 240 twips (16 px) at 1.28 is 20.48; 2535 twips (169 px) is 216.32.
        QTest::newRow("1024x768") << 1024.f << 768.f << false << QRect(20, 64, 216, 26) << 8.25 << -4980
                                  << QRect(13, 26, 38, 51) << 102;
        // The factor is added to the point size, not multiplied: 8.25 + 1.28 = 9.53.
        QTest::newRow("1024x768 con fuente") << 1024.f << 768.f << true << QRect(20, 64, 216, 26) << 9.53
                                             << -4980 << QRect(13, 26, 38, 51) << 102;
        // Below 800 x 600 the factor is subtracted: 8.25 - 0.8 = 7.45.
        QTest::newRow("640x480 con fuente") << 640.f << 480.f << true << QRect(13, 40, 135, 16) << 7.45
                                            << -4987 << QRect(8, 16, 24, 32) << 64;
        // Each axis has its own factor, here 1.6 across and 1 down. The font stays at 8.25, so a
        // wider screen alone does not enlarge it.
        QTest::newRow("1280x600 con fuente") << 1280.f << 600.f << true << QRect(26, 50, 270, 20) << 8.25
                                             << -4974 << QRect(16, 20, 48, 40) << 128;
    }
    void ajustaResolucion() {
        QFETCH(float, ancho);
        QFETCH(float, alto);
        QFETCH(bool, agranda);
        QFETCH(QRect, etiqueta);
        QFETCH(double, fuente);
        QFETCH(int, xAparcada);
        QFETCH(QRect, anidada);
        QFETCH(int, columna1);
        // Must be set before the call, as it decides whether the label's font changes.
        AgrandaFuente = agranda;
        Ventana v;
        AjustaResolucion(&v.w, ancho, alto);
        QCOMPARE(AnchoPantallaPx, ancho);
        QCOMPARE(AltoPantallaPx, alto);
        QCOMPARE(v.etiqueta->geometry(), etiqueta);
        // Point sizes come out of floating-point sums, so they are compared within a hundredth; a
        // failure prints the size found.
        QVERIFY2(qAbs(v.etiqueta->font().pointSizeF() - fuente) < 0.01,
                 qPrintable(QString::number(v.etiqueta->font().pointSizeF())));
        QCOMPARE(v.aparcada->x(), xAparcada);
        QCOMPARE(v.anidada->geometry(), anidada);
        QCOMPARE(v.grilla->columnWidth(1), columna1);
        // The window itself keeps its size.
        QCOMPARE(v.w.size(), QSize(600, 450));
    }

    // 8 + 768 / 600 = 9.28. The calendar's font grows even with AgrandaFuente off, while the label
    // in the "1024x768" row keeps its 8.25.
    void calendarioSumaElFactorVertical() {
        AgrandaFuente = false;
        QWidget w;
        auto* c = new QCalendarWidget(&w);
        QFont f = c->font();
        f.setPointSizeF(8);
        c->setFont(f);
        AjustaResolucion(&w, 1024, 768);
        QVERIFY(qAbs(c->font().pointSizeF() - 9.28) < 0.01);
    }

    void redimensionaForm() {
        QWidget w;
        w.resize(400, 300); // 6000 x 4500 twips
        auto* c = new QLabel(&w);
        c->setGeometry(80, 60, 130, 25);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // RedimensionaForm works with sizes that include the frame, and the frame's thickness is
        // known only once the window is on screen. It is subtracted from each size asked for
        // below.
        const QSize marco = w.frameGeometry().size() - w.size();
        w.resize(400 - marco.width(), 300 - marco.height());
        QTRY_COMPARE(w.frameGeometry().size(), QSize(400, 300));
        // Zero stands for no size recorded yet, which makes the next call a first one.
        AnchoFormaAnterior = AltoFormaAnterior = 0;
        RedimensionaForm(&w); // the first call only records
        QCOMPARE(c->geometry(), QRect(80, 60, 130, 25));
        QCOMPARE(AnchoFormaAnterior, 6000.f);
        w.resize(600 - marco.width(), 360 - marco.height()); // 9000 x 5400 twips with the frame
        QTRY_COMPARE(w.frameGeometry().size(), QSize(600, 360));
        RedimensionaForm(&w);
        // Factors 9000 / 6000 = 1.5 and 5400 / 4500 = 1.2: x 80 to 120, y 60 to 72, width 130 to
        // 195.
        QCOMPARE(c->geometry(), QRect(120, 72, 195, 25)); // height kept
        // Below 3000 twips wide nothing is scaled or recorded.
        w.resize(150, 360);
        // 200 px are the 3000 twips of the limit.
        QTRY_VERIFY(w.frameGeometry().width() < 200);
        RedimensionaForm(&w);
        QCOMPARE(c->geometry(), QRect(120, 72, 195, 25));
        QCOMPARE(AnchoFormaAnterior, 9000.f);
        // Shrinking compares with the last size recorded within the limits.
        w.resize(300 - marco.width(), 360 - marco.height());
        QTRY_COMPARE(w.frameGeometry().size(), QSize(300, 360));
        RedimensionaForm(&w);
        // 4500 / 9000 halves x and width (195 to 97.5, rounded to 98), and the equal height leaves
        // y alone. Had the narrow size been recorded, the label would have grown instead.
        QCOMPARE(c->geometry(), QRect(60, 72, 98, 25));
    }
};

QTEST_MAIN(TestEscala)
#include "tst_escala.moc"
