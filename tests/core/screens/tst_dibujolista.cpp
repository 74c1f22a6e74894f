// A record list redrawn after each filter keeps what cannot have changed: it must look
// exactly as Qt's own list over the same rows at every step, its row numbers' header as
// wide and its scroll bars as drawn.
#include "core/database/recordset.h"
#include "core/database/recordsetmodel.h"
#include "core/platform/fuentes.h"
#include "core/screens/dibujolista.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {

// A list over 'rs' as the record screens build it, with the kept drawing or Qt's own.
std::unique_ptr<QTableView> Lista(const RsPtr& rs, bool guarda) {
    auto lista = std::make_unique<QTableView>();
    if (guarda) ModZelt::DibujoLista(lista.get());
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    auto* modelo = new RecordsetModel(lista.get());
    modelo->EstableceRecordset(rs);
    lista->setModel(modelo);
    lista->resize(420, 200);
    lista->show();
    return lista;
}

// Rows numbered from 1, their text the number.
RsPtr Filas(int n) {
    QVector<QVector<QVariant>> filas;
    for (int i = 1; i <= n; ++i)
        filas.append({i, QStringLiteral("localidad %1").arg(i), QString::number(i)});
    auto rs = std::make_shared<Recordset>();
    rs->AbreDesdeDatos({QStringLiteral("Id"), QStringLiteral("Descripcion"), QStringLiteral("Numero")},
                       filas);
    return rs;
}

QImage Dibujo(QWidget* w) {
    return w->grab().toImage();
}

} // namespace

class TestDibujoLista : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ModZelt::AplicaFuentes(); }

    // Each step filters the list (a text the numbers begin with) or empties the filter (an
    // empty text); the row count crosses the number of digits both ways, and comes back
    // to counts drawn before.
    void comoLaDeQt_data() {
        QTest::addColumn<int>("filas");
        QTest::addColumn<QStringList>("pasos");
        QTest::newRow("de nueve a diez y más") << 12 << QStringList{"1", "", "9", "", "1", ""};
        QTest::newRow("mil, cien, once y vuelta")
            << 1000 << QStringList{"1", "10", "100", "10", "1", "", "5", ""};
        QTest::newRow("diez mil a ninguna") << 10000 << QStringList{"9999", "x", "", "99", "", "x", ""};
    }
    void comoLaDeQt() {
        QFETCH(int, filas);
        QFETCH(QStringList, pasos);
        const RsPtr rs = Filas(filas);
        auto guardada = Lista(rs, true);
        auto deQt = Lista(rs, false);
        QVERIFY(QTest::qWaitForWindowExposed(guardada.get()));
        QVERIFY(QTest::qWaitForWindowExposed(deQt.get()));
        auto compara = [&](const QString& paso) {
            // Both lists settled: a scroll bar shows or hides after its range changed.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            QCOMPARE(guardada->verticalHeader()->sizeHint(), deQt->verticalHeader()->sizeHint());
            QCOMPARE(guardada->verticalHeader()->width(), deQt->verticalHeader()->width());
            QVERIFY2(Dibujo(guardada.get()) == Dibujo(deQt.get()), qPrintable(paso));
        };
        compara(QStringLiteral("al abrir"));
        for (const QString& paso : pasos) {
            if (paso.isEmpty())
                rs->QuitaFiltro();
            else
                rs->Filtra(QStringLiteral("Numero"), paso);
            compara(paso);
            // Scrolled to the end and to a row in the middle: the bars' other states.
            for (QTableView* l : {guardada.get(), deQt.get()})
                l->verticalScrollBar()->setValue(l->verticalScrollBar()->maximum());
            compara(paso + QStringLiteral(" al final"));
            for (QTableView* l : {guardada.get(), deQt.get()})
                l->verticalScrollBar()->setValue(l->verticalScrollBar()->maximum() / 2);
            compara(paso + QStringLiteral(" en medio"));
        }
        // Another font: the numbers' width is measured again.
        QFont grande = guardada->font();
        grande.setPointSizeF(grande.pointSizeF() * 2);
        guardada->setFont(grande);
        deQt->setFont(grande);
        compara(QStringLiteral("letra grande"));
        rs->Filtra(QStringLiteral("Numero"), QStringLiteral("1"));
        compara(QStringLiteral("letra grande, filtrada"));
    }
};

QTEST_MAIN(TestDibujoLista)
#include "tst_dibujolista.moc"
