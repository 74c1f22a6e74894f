// The fonts the screens ask for: the Windows families land on the metric-compatible
// Liberation fonts, never on the wide DejaVu fallback, and the application font is the
// screens' own 8-point sans.
#include "core/platform/fuentes.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QtTest>

using namespace ModZelt;

class TstFuentes : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { AplicaFuentes(); }

    void familiasDeLasPantallas_data() {
        QTest::addColumn<QString>("pedida");
        QTest::addColumn<QString>("dibujada");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Tahoma") << "Tahoma"
                                << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
        QTest::newRow("letra distinta") << "tahoma"
                                        << "Liberation Sans";
    }
    void familiasDeLasPantallas() {
        QFETCH(QString, pedida);
        QFETCH(QString, dibujada);
        QFont f(pedida);
        f.setPointSizeF(8.25);
        f.setBold(true);
        QCOMPARE(QFontInfo(f).family(), dibujada);
        QCOMPARE(FamiliaEquivalente(pedida), dibujada);
    }

    // A family the screens never name keeps Qt's own choice.
    void familiaSinEquivalente() { QVERIFY(FamiliaEquivalente(QStringLiteral("DejaVu Sans")).isEmpty()); }

    // A widget that sets no font of its own draws with 8.25-point Liberation Sans: an
    // eight-digit document fits where the screens were laid out for it.
    void fuentePredeterminada() {
        QLabel l(QStringLiteral("30123456"));
        const QFontInfo info(l.font());
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(l.font().pointSizeF(), 8.25);
        QFont ancha(QStringLiteral("DejaVu Sans"));
        ancha.setPointSizeF(8.25);
        QVERIFY(l.fontMetrics().horizontalAdvance(l.text()) <
                QFontMetrics(ancha).horizontalAdvance(l.text()));
    }

    // Applying them twice changes nothing.
    void dosVeces() {
        AplicaFuentes();
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QApplication::font(), FuentePantallas());
    }
};

QTEST_MAIN(TstFuentes)
#include "tst_fuentes.moc"
