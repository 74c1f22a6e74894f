// The placement helper: caption and control at twips positions, readable when disabled.
#include "core/screens/ubica.h"
#include "tests/common/disposicion.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>

using namespace ModZelt;

class TestUbica : public QObject {
    Q_OBJECT

  private slots:
    void posiciones_data() {
        QTest::addColumn<bool>("conEtiqueta");
        QTest::addColumn<int>("anchoEtiqueta");
        QTest::addColumn<int>("alto");
        QTest::addColumn<QRect>("etiqueta");
        QTest::addColumn<QRect>("control");
        QTest::addColumn<int>("siguiente");
        // 15 twips a pixel: (150, 300) is (10, 20).
        QTest::newRow("ancho dado") << true << 1500 << 0 << QRect(10, 20, 100, 21) << QRect(110, 20, 90, 21)
                                    << 3000;
        QTest::newRow("alto dado") << true << 1500 << 750 << QRect(10, 20, 100, 21) << QRect(110, 20, 90, 50)
                                   << 3000;
        QTest::newRow("sin etiqueta guarda su lugar")
            << false << 1500 << 0 << QRect() << QRect(110, 20, 90, 21) << 3000;
        QTest::newRow("sin etiqueta ni lugar") << false << 0 << 0 << QRect() << QRect(10, 20, 90, 21) << 1500;
    }
    void posiciones() {
        QFETCH(bool, conEtiqueta);
        QFETCH(int, anchoEtiqueta);
        QFETCH(int, alto);
        QFETCH(QRect, etiqueta);
        QFETCH(QRect, control);
        QFETCH(int, siguiente);
        QWidget marco;
        QLabel lbl(QStringLiteral("Código:"), &marco);
        QLineEdit caja(&marco);
        const int x = Ubica(conEtiqueta ? &lbl : nullptr, &caja, 150, 300, anchoEtiqueta, 1350, alto);
        QCOMPARE(x, siguiente);
        if (conEtiqueta) QCOMPARE(lbl.geometry(), etiqueta);
        QCOMPARE(caja.geometry(), control);
    }

    // Without a width the caption takes its text's, whole, and the control follows it.
    void anchoDeLaEtiqueta() {
        QWidget marco;
        QLabel lbl(QStringLiteral("Observaciones del día:"), &marco);
        QLineEdit caja(&marco);
        Ubica(&lbl, &caja, 0, 0, 0, 1500);
        QVERIFY(lbl.width() >= lbl.fontMetrics().horizontalAdvance(lbl.text()));
        QCOMPARE(caja.x(), lbl.width());
    }

    // Inside a disabled grey frame the caption and the control's text stay dark.
    void legibleDeshabilitado_data() {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("caja") << "caja";
        QTest::newRow("lista") << "lista";
        QTest::newRow("fecha") << "fecha";
    }
    void legibleDeshabilitado() {
        QFETCH(QString, tipo);
        QGroupBox marco;
        marco.setAutoFillBackground(true);
        QPalette p = marco.palette();
        p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        marco.setPalette(p);
        marco.resize(400, 80);
        auto* lbl = new QLabel(QStringLiteral("Dato:"), &marco);
        QWidget* control = nullptr;
        if (tipo == "caja") {
            control = new QLineEdit(QStringLiteral("12345"), &marco);
        } else if (tipo == "lista") {
            auto* c = new QComboBox(&marco);
            c->addItem(QStringLiteral("Villa Norte"));
            control = c;
        } else {
            control = new QDateEdit(QDate(2024, 5, 1), &marco);
        }
        Ubica(lbl, control, 150, 300, 900, 2400);
        marco.setEnabled(false);
        marco.show();
        QVERIFY(Prueba::TextoOscuro(lbl));
        // The control's text area, clear of its frame and arrows.
        QVERIFY(Prueba::TextoOscuro(control, QRect(4, 4, control->width() / 2, control->height() - 8)));
    }

    // The background colour fills the widget only: a box inside keeps its own.
    void fondo() {
        QWidget marco;
        marco.resize(60, 40);
        QLineEdit caja(&marco);
        caja.setGeometry(10, 10, 40, 20);
        PintaFondo(&marco, QColor(0xC0, 0xC0, 0xC0));
        const QImage img = marco.grab().toImage();
        QCOMPARE(QColor(img.pixel(2, 2)), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(QColor(img.pixel(30, 20)) != QColor(0xC0, 0xC0, 0xC0));
    }

    // A band stays white on its colour inside a disabled frame, and shows markup as text.
    void banda() {
        QGroupBox marco;
        marco.resize(300, 60);
        QLabel* l = BandaTitulo(QStringLiteral("<b>Datos</b>"), QStringLiteral("lblDatos"), &marco);
        l->setGeometry(10, 10, 200, 20);
        marco.setEnabled(false);
        marco.show();
        QCOMPARE(l->objectName(), QStringLiteral("lblDatos"));
        QVERIFY(l->font().bold());
        QCOMPARE(l->alignment(), Qt::AlignCenter);
        const QImage img = l->grab().toImage();
        QCOMPARE(img.pixelColor(2, 2), QColor(0x53, 0x87, 0xA6));
        int blancos = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) > 230) ++blancos;
        QVERIFY(blancos > 20);
        // The tags are drawn as characters, so the text is wider than "Datos" alone.
        QVERIFY(l->sizeHint().width() >
                l->fontMetrics().horizontalAdvance(QStringLiteral("<b>Datos</b>")) - 4);
    }

    // A blue frame caption leaves the captions inside it black; a picture button has no
    // text, only its icon and tool tip; a captioned one no picture.
    void marcoYBoton() {
        QWidget ventana;
        ventana.resize(300, 120);
        QGroupBox* g = MarcoAzul(&ventana, "Frame1", QStringLiteral("MMMMMMMM"));
        g->setGeometry(0, 0, 300, 80);
        QLabel* l = Etiqueta(g, "Label1", QStringLiteral("MMMMMMMM"));
        l->setGeometry(10, 40, 200, 21);
        QPixmap p(16, 16);
        p.fill(Qt::red);
        QPushButton* b =
            BotonImagen(&ventana, QStringLiteral("cmdBuscar"), QIcon(p), QStringLiteral("Buscar Pacientes"));
        b->setGeometry(10, 85, 25, 25);
        ventana.show();
        QCOMPARE(g->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(l->objectName(), QStringLiteral("Label1"));
        auto azules = [](const QImage& img) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    if (c.blue() > 150 && c.red() < 100 && c.green() < 100) ++n;
                }
            return n;
        };
        QVERIFY(azules(ventana.grab(QRect(0, 0, 300, 20)).toImage()) > 10);
        QCOMPARE(azules(l->grab().toImage()), 0);
        QVERIFY(b->text().isEmpty());
        QCOMPARE(b->toolTip(), QStringLiteral("Buscar Pacientes"));
        QVERIFY(!b->icon().isNull());
        QCOMPARE(b->objectName(), QStringLiteral("cmdBuscar"));
        // A captioned button: its name and its caption, with its mnemonic.
        QPushButton* aceptar = Boton(&ventana, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"));
        QCOMPARE(aceptar->parentWidget(), &ventana);
        QCOMPARE(aceptar->objectName(), QStringLiteral("cmdAceptar"));
        QCOMPARE(aceptar->text(), QStringLiteral("&Aceptar"));
        QVERIFY(aceptar->icon().isNull());
    }
};

QTEST_MAIN(TestUbica)
#include "tst_ubica.moc"
