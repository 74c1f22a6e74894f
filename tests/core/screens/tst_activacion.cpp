// A screen's activation: coming from another window of the program counts, coming back
// from one of its message boxes or from another application does not.
#include "core/screens/activacion.h"

#include <QApplication>
#include <QMessageBox>
#include <QtTest>

class TestActivacion : public QObject {
    Q_OBJECT

    static bool Activa(QWidget* w) {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }

  private slots:
    void activaciones() {
        QWidget pantalla, otra;
        int veces = 0;
        ModZelt::VigilaActivacion(&pantalla, [&] { ++veces; });
        pantalla.show();
        QVERIFY(Activa(&pantalla));
        QCOMPARE(veces, 1); // the first activation counts

        otra.show();
        QVERIFY(Activa(&otra));
        QVERIFY(Activa(&pantalla));
        QCOMPARE(veces, 2); // back from another window of the program

        {
            QMessageBox caja(QMessageBox::Information, QStringLiteral("Tavelo"), QStringLiteral("Aviso"),
                             QMessageBox::Ok, &pantalla);
            caja.show();
            QVERIFY(Activa(&caja));
        }
        QVERIFY(Activa(&pantalla));
        QCOMPARE(veces, 2); // its own message box closed

        QApplication::setActiveWindow(nullptr); // another application takes the focus
        QTRY_VERIFY(!pantalla.isActiveWindow());
        QVERIFY(Activa(&pantalla));
        QCOMPARE(veces, 2);

        QVERIFY(Activa(&otra));
        QVERIFY(Activa(&pantalla));
        QCOMPARE(veces, 3);
    }

    void centra() {
        QWidget w;
        w.resize(300, 200);
        ModZelt::CentraEnPantalla(&w);
        const QRect r = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY((w.geometry().center() - r.center()).manhattanLength() <= 2);
    }
};

QTEST_MAIN(TestActivacion)
#include "tst_activacion.moc"
