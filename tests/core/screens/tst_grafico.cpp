// The twelve-type chart: the entries and codes of the type lists, what each type draws,
// the rows and the type kept across changes, and the chart painted into a page's box.
#include "core/base/error.h"
#include "core/screens/grafico.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <QtTest>

using namespace Graficos;

namespace {

QVector<Fila> Filas() {
    return {{QStringLiteral("01/03/24"), QStringLiteral("Valor: 80"), 80},
            {QStringLiteral("01/05/24"), QStringLiteral("Valor: 70,5"), 70.5},
            {QStringLiteral("01/05/24"), QStringLiteral("Valor: 72"), 72}};
}

// What a chart holds: each series' kind and its number of points, bars or slices.
QStringList Series(QChart* c) {
    QStringList r;
    for (QAbstractSeries* s : c->series()) {
        if (auto* b = qobject_cast<QBarSeries*>(s))
            r << QStringLiteral("barras %1").arg(b->barSets().value(0)->count());
        else if (auto* a = qobject_cast<QAreaSeries*>(s))
            r << QStringLiteral("area %1").arg(a->upperSeries()->count());
        else if (auto* x = qobject_cast<QScatterSeries*>(s))
            r << QStringLiteral("puntos %1").arg(x->count());
        else if (auto* l = qobject_cast<QLineSeries*>(s))
            r << QStringLiteral("linea %1").arg(l->count());
        else if (auto* p = qobject_cast<QPieSeries*>(s))
            r << QStringLiteral("circular %1").arg(p->count());
    }
    return r;
}

QStringList Categorias(QChart* c) {
    for (QAbstractAxis* a : c->axes(Qt::Horizontal))
        if (auto* cat = qobject_cast<QBarCategoryAxis*>(a)) return cat->categories();
    return {};
}

} // namespace

class TstGrafico : public QObject {
    Q_OBJECT
  private slots:
    void tipos_data() {
        QTest::addColumn<int>("posicion");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QStringList>("series");
        const QStringList barras{"barras 3"}, linea{"linea 3"}, area{"area 3"}, paso{"linea 6"},
            comb{"barras 3", "linea 3"};
        QTest::newRow("BARRAS 2D") << 0 << "BARRAS 2D" << 1 << barras;
        QTest::newRow("BARRAS 3D") << 1 << "BARRAS 3D" << 0 << barras;
        QTest::newRow("LINEA 2D") << 2 << "LINEA 2D" << 3 << linea;
        QTest::newRow("LINEA 3D") << 3 << "LINEA 3D" << 2 << linea;
        QTest::newRow("AREA 2D") << 4 << "AREA 2D" << 5 << area;
        QTest::newRow("AREA 3D") << 5 << "AREA 3D" << 4 << area;
        QTest::newRow("CIRCULAR 2D") << 6 << "CIRCULAR 2D" << 14 << QStringList{"circular 3"};
        QTest::newRow("PASO 2D") << 7 << "PASO 2D" << 7 << paso;
        QTest::newRow("PASO 3D") << 8 << "PASO 3D" << 6 << paso;
        QTest::newRow("COMB. 2D") << 9 << "COMB. 2D" << 9 << comb;
        QTest::newRow("COMB. 3D") << 10 << "COMB. 3D" << 8 << comb;
        QTest::newRow("XY 2D") << 11 << "XY 2D" << 16 << QStringList{"puntos 3"};
    }
    // Each entry of the list, its code and what it draws of three rows.
    void tipos() {
        QFETCH(int, posicion);
        QFETCH(QString, entrada);
        QFETCH(int, codigo);
        QFETCH(QStringList, series);
        QComboBox combo;
        LlenaTipos(&combo);
        QCOMPARE(combo.count(), 12);
        QCOMPARE(combo.itemText(posicion), entrada);
        QCOMPARE(CodigoEnPosicion(posicion), codigo);
        QCOMPARE(PosicionDeCodigo(codigo), posicion);

        Grafico g;
        g.resize(600, 400);
        g.FijaFilas(Filas());
        g.FijaTipo(codigo);
        QCOMPARE(g.Tipo(), codigo);
        QCOMPARE(Series(g.chart()), series);
        const Forma forma = FormaDe(codigo);
        if (forma == Forma::Circular || forma == Forma::XY) {
            QVERIFY(Categorias(g.chart()).isEmpty());
        } else {
            // Both label levels in each category, one under the other.
            const QStringList c = Categorias(g.chart());
            QCOMPARE(c.size(), 3);
            QCOMPARE(c[0], QStringLiteral("01/03/24<br>Valor: 80"));
            QCOMPARE(c[1], QStringLiteral("01/05/24<br>Valor: 70,5"));
        }
        // The series carries the values in row order.
        if (auto* l = qobject_cast<QXYSeries*>(g.chart()->series().last())) {
            QCOMPARE(l->at(0).y(), 80.0);
            QCOMPARE(l->at(l->count() - 1).y(), 72.0);
        }
        if (auto* p = qobject_cast<QPieSeries*>(g.chart()->series().value(0))) {
            QCOMPARE(p->slices()[1]->value(), 70.5);
            QCOMPARE(p->slices()[1]->label(), QStringLiteral("01/05/24\nValor: 70,5"));
        }
        // Drawn without a fault at a visible size.
        g.show();
        QVERIFY(!g.grab().isNull());
    }

    void fueraDeLaLista() {
        QCOMPARE(CodigoEnPosicion(-1), -1);
        QCOMPARE(CodigoEnPosicion(12), -1);
        QCOMPARE(PosicionDeCodigo(15), -1);
        Grafico g;
        g.FijaTipo(14);
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, g.FijaTipo(15));
        QCOMPARE(g.Tipo(), 14);
    }

    // New rows keep the type; a new type keeps the rows.
    void seConservan() {
        Grafico g;
        g.FijaTipo(14);
        g.FijaFilas(Filas());
        QCOMPARE(Series(g.chart()), QStringList{"circular 3"});
        g.FijaFilas({{QStringLiteral("0"), QStringLiteral("Valor: 0"), 0}});
        QCOMPARE(Series(g.chart()), QStringList{"circular 1"});
        g.FijaTipo(1);
        QCOMPARE(Series(g.chart()), QStringList{"barras 1"});
        QCOMPARE(Categorias(g.chart()), QStringList{"0<br>Valor: 0"});
        QCOMPARE(g.Filas().size(), 1);
        g.FijaFilas({});
        QVERIFY(g.chart()->series().isEmpty());
    }

    // A new drawing leaves nothing of the one before in the scene, also before the event
    // loop runs again (a print right after a pick draws the scene as it stands).
    void nadaDelAnterior() {
        Grafico g;
        g.resize(600, 400);
        g.FijaTipo(3);
        g.FijaFilas({{QStringLiteral("01/01/20"), QStringLiteral("Valor: 164"), 164}});
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.FijaFilas(Filas());
        QStringList textos;
        for (QGraphicsItem* i : g.scene()->items()) {
            if (auto* t = dynamic_cast<QGraphicsTextItem*>(i)) textos << t->toPlainText();
            if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(i)) textos << t->text();
        }
        QVERIFY(textos.join(QLatin1Char(' ')).contains(QStringLiteral("01/03/24")));
        QVERIFY2(!textos.join(QLatin1Char(' ')).contains(QStringLiteral("01/01/20")),
                 qPrintable(textos.join(", ")));
        QVERIFY2(!textos.contains(QStringLiteral("150")), qPrintable(textos.join(", ")));
    }

    // Rows that read alike keep a category each; label texts are never markup.
    void categorias() {
        Grafico g;
        g.FijaTipo(1);
        g.FijaFilas({{QStringLiteral("01/03/24"), QStringLiteral("Valor: 80"), 80},
                     {QStringLiteral("01/03/24"), QStringLiteral("Valor: 80"), 80},
                     {QStringLiteral("<b>x</b>"), QStringLiteral("Valor: a&b"), 1}});
        const QStringList c = Categorias(g.chart());
        QCOMPARE(c.size(), 3);
        QVERIFY(c[0] != c[1]);
        QCOMPARE(c[2], QStringLiteral("&lt;b&gt;x&lt;/b&gt;<br>Valor: a&amp;b"));
        auto* barras = qobject_cast<QBarSeries*>(g.chart()->series().value(0));
        QVERIFY(barras);
        QCOMPARE(barras->barSets()[0]->count(), 3);
    }

    // The value axis takes in every value and 0.
    void ejeDeValores() {
        Grafico g;
        g.FijaTipo(3);
        g.FijaFilas(
            {{QStringLiteral("a"), QStringLiteral("b"), -4}, {QStringLiteral("c"), QStringLiteral("d"), 93}});
        auto* y = qobject_cast<QValueAxis*>(g.chart()->axes(Qt::Vertical).value(0));
        QVERIFY(y);
        QVERIFY(y->min() <= -4 && y->max() >= 93);
        g.FijaFilas({{QStringLiteral("a"), QStringLiteral("b"), 50}});
        QVERIFY(y != g.chart()->axes(Qt::Vertical).value(0));
        y = qobject_cast<QValueAxis*>(g.chart()->axes(Qt::Vertical).value(0));
        QVERIFY(y->min() <= 0 && y->max() >= 50);
    }

    // Painted into a page's box at the box's proportions; the chart on screen is left as it was.
    void dibuja() {
        Grafico g;
        g.resize(697, 401);
        g.FijaTipo(1);
        g.FijaFilas(Filas());
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const QSizeF antes = g.chart()->size();
        QImage img(1700, 800, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        g.Dibuja(p, QRectF(100, 50, 1500, 700));
        p.end();
        QCOMPARE(g.chart()->size(), antes);
        // Something is drawn inside the box and nothing outside it.
        int dentro = 0, fuera = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                if (img.pixel(x, y) == qRgb(255, 255, 255)) continue;
                (QRect(100, 50, 1500, 700).contains(x, y) ? dentro : fuera)++;
            }
        QVERIFY(dentro > 1000);
        QCOMPARE(fuera, 0);
    }
};

QTEST_MAIN(TstGrafico)
#include "tst_grafico.moc"
