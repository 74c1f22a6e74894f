// Keys in a date box: wherever the cursor was put (a click, Home, Tab), digits replace the
// part under it and go on into the next parts, as they do after Tab; Tab leaves the box.
#include "core/base/ventanas.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QtTest>

// Drives a real QDateEdit with simulated clicks and keys, then checks the date it holds or which
// widget has the focus. The typing test runs once per data row: it brings the cursor into the box
// in the row's way, types the digits and compares the date. The other two cover Tab and Shift+Tab
// through a box with and without a date, and typing into a read-only one. Each test builds its own
// widgets, so only the rules applied at the start are shared.
class TestTeclas : public QObject {
    Q_OBJECT

  private slots:
    // QtTest runs this once before the first test, so every box below is created with the rules
    // already applied.
    void initTestCase() { Ventanas::AplicaReglas(); }

    // In 15/05/2020 the cursor positions 0 to 2 touch the day, 3 to 5 the month and 6 to 10 the
    // year.
    void fechaTecleada_data() {
        QTest::addColumn<QString>("entrada"); // "clic N", "tab" or "inicio"
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QDate>("esperada");
        // The box holds 15/05/2020.
        QTest::newRow("clic dentro del día") << "clic 1"
                                             << "23" << QDate(2020, 5, 23);
        QTest::newRow("clic al final del día") << "clic 2"
                                               << "09" << QDate(2020, 5, 9);
        QTest::newRow("clic en el mes") << "clic 4"
                                        << "07" << QDate(2020, 7, 15);
        QTest::newRow("clic en el año") << "clic 8"
                                        << "1990" << QDate(1990, 5, 15);
        QTest::newRow("clic tras el año") << "clic 10"
                                          << "1990" << QDate(1990, 5, 15);
        // 23 fills the day, 07 runs on into the month, and the year, which gets no digits, stays
        // 2020.
        QTest::newRow("día y mes seguidos") << "clic 0"
                                            << "2307" << QDate(2020, 7, 23);
        // The click lands between the 1 and the 5, yet the first two digits must replace the whole
        // day.
        QTest::newRow("fecha entera") << "clic 1"
                                      << "23071990" << QDate(1990, 7, 23);
        QTest::newRow("con Inicio") << "inicio"
                                    << "0612" << QDate(2020, 12, 6);
        QTest::newRow("con Tab, como antes") << "tab"
                                             << "11" << QDate(2020, 5, 11);
    }
    void fechaTecleada() {
        QFETCH(QString, entrada);
        QFETCH(QString, digitos);
        QFETCH(QDate, esperada);
        QWidget ventana;
        auto* otra = new QLineEdit(&ventana);
        otra->setGeometry(10, 10, 100, 22);
        auto* fecha = new QDateEdit(QDate(2020, 5, 15), &ventana);
        // The click positions in the data rows count characters of this format.
        fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        fecha->setCalendarPopup(true);
        fecha->setGeometry(10, 40, 110, 22);
        ventana.show();
        ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        // The focus starts outside the box, so it is the click or Tab under test that brings it
        // in.
        otra->setFocus();
        if (entrada == QLatin1String("tab")) {
            QTest::keyClick(otra, Qt::Key_Tab);
        } else if (entrada == QLatin1String("inicio")) {
            // Starts at the end of the month, so that Home has to move the cursor back to the day.
            Prueba::ClicEnFecha(fecha, 5);
            QTest::keyClick(fecha, Qt::Key_Home);
        } else {
            Prueba::ClicEnFecha(fecha, entrada.section(QLatin1Char(' '), 1).toInt());
        }
        // A failed check inside a helper returns only from that helper, so the test has to stop
        // here itself.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(QApplication::focusWidget(), fecha);
        Prueba::Teclea(fecha, digitos);
        QCOMPARE(fecha->date(), esperada);
    }

    // Tab leaves a box that shows no date (its special text) as it leaves any box, and
    // goes through the parts of one that holds a date before it leaves.
    void tabDejaLaFecha() {
        QWidget ventana;
        auto* antes = new QLineEdit(&ventana);
        antes->setObjectName(QStringLiteral("antes"));
        antes->setGeometry(10, 10, 100, 22);
        auto* fecha = new QDateEdit(&ventana);
        fecha->setObjectName(QStringLiteral("fecha"));
        fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        fecha->setMinimumDate(QDate(1800, 1, 1));
        // Qt shows this text only while the date equals the minimum, and an empty string would
        // turn it off, hence the space.
        fecha->setSpecialValueText(QStringLiteral(" "));
        fecha->setDate(fecha->minimumDate());
        fecha->setGeometry(10, 40, 110, 22);
        auto* despues = new QLineEdit(&ventana);
        despues->setObjectName(QStringLiteral("despues"));
        despues->setGeometry(10, 70, 100, 22);
        ventana.show();
        ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        // Four stops for three widgets: the last one shows that the chain closes, with the
        // dateless box taking a single Tab.
        QCOMPARE(Prueba::OrdenTab(antes, 4), (QStringList{"antes", "fecha", "despues", "antes"}));
        fecha->setFocus(Qt::TabFocusReason);
        QTest::keyClick(fecha, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), antes);
        // Any date above the minimum brings the three parts back.
        fecha->setDate(QDate(2020, 5, 15));
        fecha->setFocus(Qt::TabFocusReason);
        // Entering by Tab starts at part 0, the day; two Tabs reach the month (1) and the year
        // (2), and the third leaves.
        for (int parte = 1; parte < 3; ++parte) {
            QTest::keyClick(fecha, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), fecha);
            QCOMPARE(fecha->currentSectionIndex(), parte);
        }
        QTest::keyClick(fecha, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), despues);
    }

    // A read-only box takes nothing, wherever the cursor stands.
    void fechaSoloLectura() {
        QDateEdit fecha(QDate(2020, 5, 15));
        fecha.setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        fecha.setReadOnly(true);
        fecha.show();
        fecha.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fecha));
        Prueba::ClicEnFecha(&fecha, 1);
        // In a writable box the same click and digits give the 23rd.
        Prueba::Teclea(&fecha, QStringLiteral("23"));
        QCOMPARE(fecha.date(), QDate(2020, 5, 15));
    }
};

QTEST_MAIN(TestTeclas)
#include "tst_teclas.moc"
