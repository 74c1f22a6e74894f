// The screen tests' check of cut texts, on one small window per case: what it must find
// and what it must leave alone.
#include "core/platform/fuentes.h"
#include "tests/common/disposicion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using Arma = std::function<void(QWidget*)>;

// Serves both as the text put into the widgets and as the finding expected from them, so the two
// cannot drift apart. It must stay wider than the narrow widgets below and narrower than the wide
// ones.
const QString Largo = QStringLiteral("Ciudad Autónoma de Buenos Aires");
const QString Acidos = QStringLiteral("Ácidos grasos monoinsaturados (grs.)");

// The window becomes the parent and so the owner: deleting it deletes what was placed on it. The
// name is read as Latin-1, so keep it plain ASCII.
template <typename T> T* Pon(QWidget* ventana, const QRect& lugar, const char* nombre) {
    auto* w = new T(ventana);
    w->setObjectName(QString::fromLatin1(nombre));
    w->setGeometry(lugar);
    return w;
}

// The first entry added to an empty list becomes the current one, so the closed box shows
// "Córdoba" until a case picks index 1 or writes another text.
QComboBox* Lista(QWidget* ventana, int ancho, bool seEscribe) {
    auto* c = Pon<QComboBox>(ventana, QRect(10, 10, ancho, 22), "cboLista");
    c->setEditable(seEscribe);
    c->addItems({QStringLiteral("Córdoba"), Largo});
    return c;
}

// A launcher: its entries under their icons in cells of a fixed width.
void Iconos(QWidget* ventana, int ancho) {
    auto* l = Pon<QListWidget>(ventana, QRect(10, 10, 360, 200), "ListView");
    l->setViewMode(QListView::IconMode);
    l->setWordWrap(false);
    // With wrapping off, a text wider than the cell has no second line to go to. The cases use
    // cells of 240 and 80 pixels for the same two entries.
    l->setGridSize(QSize(ancho, 60));
    QPixmap icono(32, 32);
    icono.fill(Qt::red);
    for (const QString& t : {QStringLiteral("Córdoba"), Largo})
        new QListWidgetItem(QIcon(icono), t, l);
}

// The list drops down once its window shows.
void Despliega(QComboBox* c) {
    // Just a mark on the widget: the case is built before its window shows, so casos() reads the
    // property later and opens the list then.
    c->setProperty("despliega", true);
}

// Row 0 carries the text under test and row 1 a short one. Row heights are left to the caller,
// which needs them for the wrapped cases.
QTableWidget* Grilla(QWidget* ventana, int ancho, const QString& texto, bool envuelve) {
    auto* g = Pon<QTableWidget>(ventana, QRect(10, 10, 360, 200), "Grilla");
    // The counts come first: a width set on a column that does not exist yet is ignored, and an
    // item needs its cell to be in range.
    g->setRowCount(2);
    g->setColumnCount(2);
    g->setWordWrap(envuelve);
    g->setColumnWidth(0, ancho);
    g->setItem(0, 0, new QTableWidgetItem(texto));
    g->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Sal")));
    return g;
}

} // namespace

// Lets the builder travel through the test table by addColumn and QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Arma)

class TestTextosCortados : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> ventana_;

  private slots:
    // Whether a text fits a width in pixels depends on the font, so this runs once before the
    // first case.
    void initTestCase() { ModZelt::AplicaFuentes(); }
    // Runs after each row, even when a failed check has left casos() early, so no window reaches
    // the next case.
    void cleanup() { ventana_.reset(); }

    // Each row pairs a builder with its expected finding. The builder is only stored here; casos()
    // runs it on a fresh window.
    void casos_data() {
        QTest::addColumn<Arma>("arma");
        QTest::addColumn<QString>("hallazgo"); // a text the finding names; empty: nothing found
        QTest::newRow("rótulo entero") << Arma([](QWidget* v) {
            Pon<QLabel>(v, QRect(10, 10, 200, 20), "lblLocalidad")->setText(QStringLiteral("Localidad"));
        }) << QString();
        QTest::newRow("rótulo cortado") << Arma([](QWidget* v) {
            Pon<QLabel>(v, QRect(10, 10, 40, 20), "lblObs")->setText(QStringLiteral("Observaciones del día"));
        }) << QStringLiteral("Observaciones del día");
        QTest::newRow("rótulo con atajo entero") << Arma([](QWidget* v) {
            // The '&' of a caption with a buddy is the underlined letter, not a character.
            auto* caja = Pon<QLineEdit>(v, QRect(120, 10, 100, 20), "txtNombre");
            auto* l = Pon<QLabel>(v, QRect(10, 10, 0, 20), "lblNombre");
            l->setText(QStringLiteral("&Nombre de fichero:"));
            l->setBuddy(caja);
            // The width is that of the caption without its '&', plus one pixel. A check that
            // measured the '&' as well would wrongly call this label cut.
            l->resize(l->fontMetrics().horizontalAdvance(QStringLiteral("Nombre de fichero:")) + 1, 20);
        }) << QString();
        QTest::newRow("botón cortado") << Arma([](QWidget* v) {
            // The finding is expected without the '&', as the user reads the caption.
            Pon<QPushButton>(v, QRect(10, 10, 40, 24), "cmdEquivalencias")
                ->setText(QStringLiteral("&Equivalencias"));
        }) << QStringLiteral("Equivalencias");
        QTest::newRow("casilla cortada") << Arma([](QWidget* v) {
            Pon<QCheckBox>(v, QRect(10, 10, 40, 20), "Ch1")->setText(QStringLiteral("Vitaminas."));
        }) << QStringLiteral("Vitaminas.");
        QTest::newRow("lista cerrada entera") << Arma([](QWidget* v) { Lista(v, 260, false); }) << QString();
        QTest::newRow("lista cerrada cortada")
            << Arma([](QWidget* v) { Lista(v, 90, false)->setCurrentIndex(1); }) << Largo;
        QTest::newRow("lista que se escribe con su principio") << Arma([](QWidget* v) {
            QComboBox* c = Lista(v, 120, true);
            c->setEditText(Largo);
            // Setting the text leaves the cursor at its end, with the box scrolled there. Back at
            // 0 the beginning shows, and that is enough for a box that can be scrolled.
            c->lineEdit()->setCursorPosition(0);
        }) << QString();
        // The cursor stays at the end, so the beginning is out of view. The finding is recognised
        // here by its explanation, not by the text.
        QTest::newRow("lista que se escribe con su final")
            << Arma([](QWidget* v) { Lista(v, 120, true)->setEditText(Largo); })
            << QStringLiteral("no muestra su principio");
        QTest::newRow("lista que se escribe con un texto corto")
            << Arma([](QWidget* v) { Lista(v, 120, true)->setEditText(QStringLiteral("Córdoba")); })
            << QString();
        QTest::newRow("lista desplegada entera")
            << Arma([](QWidget* v) { Despliega(Lista(v, 300, true)); }) << QString();
        // The closed box holds the short first entry, so a finding of the long one has to come
        // from the dropped list.
        QTest::newRow("lista desplegada cortada en el medio")
            << Arma([](QWidget* v) { Despliega(Lista(v, 110, true)); }) << Largo;
        QTest::newRow("lista de textos entera") << Arma([](QWidget* v) {
            Pon<QListWidget>(v, QRect(10, 10, 300, 100), "ListView")
                ->addItems({QStringLiteral("Córdoba"), Largo});
        }) << QString();
        QTest::newRow("lista de textos más ancha que su lugar") << Arma([](QWidget* v) {
            // It scrolls sideways: its texts are whole, not shortened.
            Pon<QListWidget>(v, QRect(10, 10, 90, 100), "ListView")
                ->addItems({QStringLiteral("Córdoba"), Largo});
        }) << QString();
        QTest::newRow("lista de iconos entera") << Arma([](QWidget* v) { Iconos(v, 240); }) << QString();
        QTest::newRow("lista de iconos cortada") << Arma([](QWidget* v) { Iconos(v, 80); }) << Largo;
        QTest::newRow("árbol cortado") << Arma([](QWidget* v) {
            auto* a = Pon<QTreeWidget>(v, QRect(10, 10, 300, 150), "TreeView");
            a->setColumnCount(2);
            // The tree is 300 pixels wide: it is the 70 of its first column, less the indentation,
            // that cut the text.
            a->setColumnWidth(0, 70);
            new QTreeWidgetItem(a, {Largo, QStringLiteral("x")});
        }) << Largo;
        QTest::newRow("grilla entera")
            << Arma([](QWidget* v) { Grilla(v, 300, Acidos, false); }) << QString();
        QTest::newRow("grilla cortada") << Arma([](QWidget* v) { Grilla(v, 90, Acidos, false); }) << Acidos;
        // This row and the next share text, width and wrapping. Here the row grows to hold the
        // wrapped lines; there it is held at 18 pixels and the lines do not fit.
        QTest::newRow("grilla envuelta en su alto")
            << Arma([](QWidget* v) { Grilla(v, 110, Acidos, true)->resizeRowToContents(0); }) << QString();
        QTest::newRow("grilla envuelta sin su alto")
            << Arma([](QWidget* v) { Grilla(v, 110, Acidos, true)->setRowHeight(0, 18); }) << Acidos;
        QTest::newRow("grilla con un número cortado")
            << Arma([](QWidget* v) { Grilla(v, 24, QStringLiteral("1.470,80"), false); })
            << QStringLiteral("1.470,80");
        // The cell under test is empty, so the finding has to come from the header over the 30
        // pixel column.
        QTest::newRow("grilla con un título cortado") << Arma([](QWidget* v) {
            QTableWidget* g = Grilla(v, 30, QString(), false);
            g->setHorizontalHeaderLabels({QStringLiteral("Observaciones"), QStringLiteral("Hora")});
        }) << QStringLiteral("Observaciones");
    }
    void casos() {
        QFETCH(Arma, arma);
        QFETCH(QString, hallazgo);
        ventana_ = std::make_unique<QWidget>();
        // Large enough for the widest widgets, which end at 370 by 210, so the window's own edge
        // cuts nothing.
        ventana_->resize(400, 300);
        arma(ventana_.get());
        ventana_->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
        for (QComboBox* c : ventana_->findChildren<QComboBox*>())
            if (c->property("despliega").toBool()) {
                // A list can drop down only from a window already on screen, and its view must be
                // visible before its entries are examined.
                c->showPopup();
                QTRY_VERIFY(c->view()->isVisible());
            }
        // The picture is thrown away: taking it makes the window finish its layout and paint
        // itself before the texts are measured.
        ventana_->grab();
        const QStringList cortados = Prueba::TextosCortados(ventana_.get());
        // Joined so that the expected text may be part of a longer finding. Other findings beside
        // it are accepted, while a row that expects none fails on a single one.
        const QString todos = cortados.join(QStringLiteral(", "));
        if (hallazgo.isEmpty())
            QVERIFY2(cortados.isEmpty(), qPrintable(todos));
        else
            QVERIFY2(todos.contains(hallazgo),
                     qPrintable(QStringLiteral("sin \"%1\" en: %2").arg(hallazgo, todos)));
    }
};

QTEST_MAIN(TestTextosCortados)
#include "tst_textoscortados.moc"
