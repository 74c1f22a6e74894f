// A list's texts wrap in their rows: the rows in view as high as their texts, measured as
// they come into view, and never taller than the list.
#include "core/platform/fuentes.h"
#include "core/screens/filasenvueltas.h"
#include "tests/common/disposicion.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {

const QString Nota = QStringLiteral("Primera consulta: refiere picoteo nocturno y poca actividad física");

} // namespace

class TestFilasEnvueltas : public QObject {
    Q_OBJECT
    std::unique_ptr<QTableView> lista_;
    QStandardItemModel modelo_;
    int una_ = 0; // the height of a row of one line

    // 'filas' rows: a date and, every third row, a long note (a short one otherwise).
    void Arma(int filas) {
        modelo_.clear();
        modelo_.setColumnCount(2);
        for (int f = 0; f < filas; ++f)
            modelo_.appendRow({new QStandardItem(QStringLiteral("12/08/2024")),
                               new QStandardItem(f % 3 == 0 ? Nota : QStringLiteral("Control"))});
        lista_ = std::make_unique<QTableView>();
        lista_->setModel(&modelo_);
        lista_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        una_ = lista_->fontMetrics().height() + 6;
        lista_->verticalHeader()->setDefaultSectionSize(una_);
        lista_->resize(360, 220);
        lista_->setColumnWidth(0, 80);
        lista_->setColumnWidth(1, 160);
        ModZelt::FilasEnvueltas(lista_.get());
        lista_->show();
        QVERIFY(QTest::qWaitForWindowExposed(lista_.get()));
    }
    QStringList Elididos() {
        QCoreApplication::processEvents();
        return Prueba::TextosElididos(lista_.get());
    }

  private slots:
    void initTestCase() { ModZelt::AplicaFuentes(); }
    void cleanup() { lista_.reset(); }

    // Only the rows in view are measured: a row far down keeps its one line until it is
    // scrolled into view.
    void filasALaVista() {
        Arma(3000);
        QTRY_VERIFY(lista_->rowHeight(0) > una_);
        QVERIFY2(Elididos().isEmpty(), qPrintable(Elididos().join(QStringLiteral(", "))));
        QCOMPARE(lista_->rowHeight(1), una_);
        QCOMPARE(lista_->rowHeight(2400), una_);
        lista_->scrollTo(modelo_.index(2400, 1), QAbstractItemView::PositionAtTop);
        QTRY_VERIFY(lista_->rowHeight(2400) > una_);
        QVERIFY2(Elididos().isEmpty(), qPrintable(Elididos().join(QStringLiteral(", "))));
        QCOMPARE(lista_->rowHeight(2401), una_);
    }

    // A wider column takes the note in fewer lines, a narrower one in more.
    void anchoDeLaColumna() {
        Arma(10);
        QTRY_VERIFY(lista_->rowHeight(0) > una_);
        const int alto = lista_->rowHeight(0);
        lista_->setColumnWidth(1, 100);
        QTRY_VERIFY(lista_->rowHeight(0) > alto);
        QVERIFY2(Elididos().isEmpty(), qPrintable(Elididos().join(QStringLiteral(", "))));
        lista_->setColumnWidth(1, lista_->fontMetrics().horizontalAdvance(Nota) + 20);
        QTRY_COMPARE(lista_->rowHeight(0), una_);
        QVERIFY2(Elididos().isEmpty(), qPrintable(Elididos().join(QStringLiteral(", "))));
    }

    // Rows read later are measured too; a text taller than the list takes the list's height.
    void filasNuevasYTextoMasAltoQueLaLista() {
        Arma(2);
        modelo_.appendRow(
            {new QStandardItem(QStringLiteral("13/08/2024")), new QStandardItem(Nota.repeated(12))});
        QTRY_COMPARE(lista_->rowHeight(2), lista_->viewport()->height());
    }
};

QTEST_MAIN(TestFilasEnvueltas)
#include "tst_filasenvueltas.moc"
