// Pick lists show the start of their texts: the drop-down list as wide as its entries and
// on the screen, a long entry cut at its end; a list that takes typing shows the start of
// its text whenever it does not have the focus.
#include "core/platform/fuentes.h"
#include "core/screens/desplegables.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>
#include <memory>

namespace {

const QString Largo = QStringLiteral("Ciudad Autónoma de Buenos Aires");

} // namespace

class TestDesplegables : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> ventana_;
    QComboBox* lista_ = nullptr;
    QLineEdit* otra_ = nullptr;

    void Arma(bool seEscribe, const QStringList& entradas, int x = 10) {
        ventana_ = std::make_unique<QWidget>();
        ventana_->setGeometry(0, 0, 600, 200);
        lista_ = new QComboBox(ventana_.get());
        lista_->setObjectName(QStringLiteral("cboLocalidad"));
        lista_->setEditable(seEscribe);
        lista_->setGeometry(x, 10, 110, 22);
        lista_->addItems(entradas);
        otra_ = new QLineEdit(ventana_.get());
        otra_->setGeometry(10, 60, 100, 22);
        ventana_->show();
        ventana_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
        // The list is not where the user types.
        otra_->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(otra_->hasFocus());
    }
    QWidget* Desplegada() { return lista_->view()->window(); }

  private slots:
    void initTestCase() {
        ModZelt::AplicaFuentes();
        ModZelt::PreparaDesplegables();
        ModZelt::PreparaDesplegables(); // once is enough; again changes nothing
    }
    void cleanup() {
        ventana_.reset();
        lista_ = nullptr;
    }

    void desplegadaEntera_data() {
        QTest::addColumn<bool>("seEscribe");
        QTest::newRow("lista que se escribe") << true;
        QTest::newRow("lista que sólo se elige") << false;
    }
    void desplegadaEntera() {
        QFETCH(bool, seEscribe);
        Arma(seEscribe, {QStringLiteral("Córdoba"), Largo, QStringLiteral("San Martín")});
        lista_->showPopup();
        QTRY_VERIFY(Desplegada()->isVisible());
        const QStringList elididos = Prueba::TextosElididos(lista_->view());
        QVERIFY2(elididos.isEmpty(), qPrintable(elididos.join(QStringLiteral(", "))));
        QVERIFY(Desplegada()->width() > lista_->width());
        QVERIFY(lista_->screen()->availableGeometry().contains(Desplegada()->geometry()));
        lista_->hidePopup();
        // Opened again it is as wide, not wider.
        const int ancho = Desplegada()->width();
        lista_->showPopup();
        QTRY_VERIFY(Desplegada()->isVisible());
        QCOMPARE(Desplegada()->width(), ancho);
    }

    // An entry wider than the screen: the list takes the screen's width, stays on it, and
    // the entry shows its start, cut at its end.
    void entradaMasAnchaQueLaPantalla() {
        const QString enorme = Largo + QString(QStringLiteral(" y alrededores")).repeated(40);
        Arma(true, {QStringLiteral("Córdoba"), enorme}, 480);
        lista_->showPopup();
        QTRY_VERIFY(Desplegada()->isVisible());
        const QRect pantalla = lista_->screen()->availableGeometry();
        QCOMPARE(Desplegada()->width(), pantalla.width());
        QVERIFY(pantalla.contains(Desplegada()->geometry()));
        QCOMPARE(lista_->view()->textElideMode(), Qt::ElideRight);
        const QStringList elididos = Prueba::TextosElididos(lista_->view());
        QCOMPARE(elididos.size(), 1);
        QVERIFY2(elididos.first().contains(QStringLiteral("se ve \"") + Largo), qPrintable(elididos.first()));
    }

    // The closed box shows the start: a text the program puts in, a pick, and what is left
    // when the focus moves on; while typing the box follows the cursor.
    void cerradaMuestraElPrincipio() {
        Arma(true, {QStringLiteral("Córdoba"), Largo});
        lista_->setEditText(Largo);
        QVERIFY(Prueba::PrincipioVisible(lista_->lineEdit()));
        lista_->setCurrentIndex(0);
        lista_->setCurrentIndex(1);
        QVERIFY(Prueba::PrincipioVisible(lista_->lineEdit()));
        lista_->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(lista_->hasFocus());
        lista_->lineEdit()->end(false);
        QVERIFY(!Prueba::PrincipioVisible(lista_->lineEdit()));
        otra_->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(otra_->hasFocus());
        QVERIFY(Prueba::PrincipioVisible(lista_->lineEdit()));
        QCOMPARE(lista_->currentText(), Largo);
    }

    // A pick from the dropped-down list shows the entry's start, the list keeping the focus;
    // a whole text selected stays selected, from its end back to its start.
    void eleccionMuestraElPrincipio() {
        Arma(true, {QStringLiteral("Córdoba"), Largo});
        lista_->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(lista_->hasFocus());
        lista_->showPopup();
        QTRY_VERIFY(Desplegada()->isVisible());
        QAbstractItemView* v = lista_->view();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(1, 0)).center());
        QTRY_VERIFY(!Desplegada()->isVisible());
        QCOMPARE(lista_->currentText(), Largo);
        QVERIFY(lista_->hasFocus());
        QVERIFY(Prueba::PrincipioVisible(lista_->lineEdit()));
        lista_->lineEdit()->selectAll();
        Prueba::Elige(lista_, 1);
        QCOMPARE(lista_->lineEdit()->selectedText(), Largo);
        QVERIFY(Prueba::PrincipioVisible(lista_->lineEdit()));
    }
};

QTEST_MAIN(TestDesplegables)
#include "tst_desplegables.moc"
