// The overbooking's arithmetic: the hour after a block's last slot, the slot before an
// hour, and when a laid-out day takes an overbooking.
#include "appointments/diaturnos.h"
#include "appointments/sobreturno.h"
#include "tests/common/prueba.h"

#include <QtTest>

using namespace Turnos;

// Test tables pass their cells through Qt's meta type system, so the two vector types are declared
// before admite_data uses them as columns. The macro has to stand at global scope, hence the
// qualified names.
Q_DECLARE_METATYPE(QVector<Turnos::Bloque>)
Q_DECLARE_METATYPE(QVector<Turnos::Reserva>)

namespace {

// A fixed day in place of the clock: "past", "today" and "tomorrow" in the rows mean the same on
// each run.
const QDate Hoy(2024, 5, 6); // a Monday

// The places come as a QVariant so that a row can give a number or a Null.
Bloque B(const char* inicio, const char* fin, int duracion, const QVariant& sobreturnos) {
    return {QString::fromLatin1(inicio), QString::fromLatin1(fin), duracion, sobreturnos};
}

// One number fills both idPadron and idRegistro, so bookings of one row need different numbers to
// stay distinct.
Reserva R(const char* hora, int doc, const char* tipo = "TURNONORMAL") {
    Reserva r;
    r.hora = QString::fromLatin1(hora);
    r.idPadron = doc;
    r.asistio = QStringLiteral("NO");
    r.tipoTurno = QString::fromLatin1(tipo);
    r.idRegistro = doc;
    return r;
}

} // namespace

class TestSobreturno : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { Prueba::EstableceLocale(QStringLiteral("es_AR")); }

    void propuesta_data() {
        QTest::addColumn<QString>("ultimo");
        QTest::addColumn<int>("duracion");
        QTest::addColumn<QString>("propuesta");
        QTest::newRow("08:00 a 12:00 de a 20") << "11:40" << 20 << "12:00";
        QTest::newRow("09:00 a 13:00 de a 30") << "12:30" << 30 << "13:00";
        QTest::newRow("el siguiente, un turno después") << "13:00" << 30 << "13:30";
        QTest::newRow("10:45 y 15") << "10:45" << 15 << "11:00";
        QTest::newRow("10:50 y 15") << "10:50" << 15 << "11:05";
        QTest::newRow("10:30 y 60") << "10:30" << 60 << "11:30";
        // The sum wraps at 24 hours: 23:45 plus 15 minutes is 00:00, and in the next row 23:30
        // plus 90 is 01:00, with no sign that the day changed.
        QTest::newRow("medianoche") << "23:45" << 15 << "00:00";
        QTest::newRow("pasada la medianoche") << "23:30" << 90 << "01:00";
        QTest::newRow("sin hora") << "" << 30 << "";
        // The second character is a letter O, not a zero. A time that can't be read gives an empty
        // proposal, as an empty one does.
        QTest::newRow("hora ilegible") << "1O:00" << 30 << "";
    }
    void propuesta() {
        QFETCH(QString, ultimo);
        QFETCH(int, duracion);
        QFETCH(QString, propuesta);
        QCOMPARE(PropuestaSobreturno({ultimo, duracion}), propuesta);
        // The book hands over the slot before the time after a block's last slot: the
        // proposal is that time again.
        if (!propuesta.isEmpty()) {
            // Checked only for readable times, since an empty proposal can't lead back to "1O:00".
            QCOMPARE(TurnoAnterior(propuesta, duracion), ultimo);
            QCOMPARE(PropuestaSobreturno({TurnoAnterior(propuesta, duracion), duracion}), propuesta);
        }
    }

    void turnoAnterior_data() {
        QTest::addColumn<QString>("hora");
        QTest::addColumn<int>("duracion");
        QTest::addColumn<QString>("anterior");
        QTest::newRow("13:00 menos 30") << "13:00" << 30 << "12:30";
        // The subtraction wraps too: 00:00 less 15 minutes is 23:45.
        QTest::newRow("antes de la medianoche") << "00:00" << 15 << "23:45";
        QTest::newRow("con la hora") << "11:05" << 15 << "10:50";
        QTest::newRow("entrada vacía") << "" << 30 << "";
    }
    void turnoAnterior() {
        QFETCH(QString, hora);
        QFETCH(int, duracion);
        QFETCH(QString, anterior);
        QCOMPARE(TurnoAnterior(hora, duracion), anterior);
    }

    void admite_data() {
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QVector<Bloque>>("bloques");
        QTest::addColumn<QVector<Reserva>>("reservas");
        QTest::addColumn<bool>("admite");
        const QDate manana = Hoy.addDays(1);
        // A block from 09:00 to 10:00 in steps of 30 has the slots 09:00 and 09:30, so these two
        // bookings fill it.
        const QVector<Reserva> llenas{R("09:00", 1), R("09:30", 2)};
        QTest::newRow("todo reservado y una plaza")
            << manana << QVector<Bloque>{B("09:00", "10:00", 30, 1)} << llenas << true;
        QTest::newRow("hoy también") << Hoy << QVector<Bloque>{B("09:00", "10:00", 30, 1)} << llenas << true;
        QTest::newRow("un turno libre") << manana << QVector<Bloque>{B("09:00", "10:00", 30, 1)}
                                        << QVector<Reserva>{R("09:00", 1)} << false;
        // A booking between slots takes no slot.
        QTest::newRow("reserva fuera de turno") << manana << QVector<Bloque>{B("09:00", "10:00", 30, 1)}
                                                << QVector<Reserva>{R("09:00", 1), R("09:40", 2)} << false;
        QTest::newRow("sin plazas") << manana << QVector<Bloque>{B("09:00", "10:00", 30, 0)} << llenas
                                    << false;
        QTest::newRow("plazas nulas")
            << manana << QVector<Bloque>{B("09:00", "10:00", 30, QVariant())} << llenas << false;
        // The block's single place is used up by the overbooking at 10:00, the hour after its last
        // slot.
        QTest::newRow("plazas ya dadas") << manana << QVector<Bloque>{B("09:00", "10:00", 30, 1)}
                                         << llenas + QVector<Reserva>{R("10:00", 3, "SOBRETURNO")} << false;
        // Places add up over the blocks: 1 + 1 = 2, one given at 10:00, so one is left. The
        // booking at 14:00 fills the second block, without which a free slot would refuse the
        // overbooking.
        QTest::newRow("plazas de los bloques juntas")
            << manana << QVector<Bloque>{B("09:00", "10:00", 30, 1), B("14:00", "14:30", 30, 1)}
            << llenas + QVector<Reserva>{R("10:00", 3, "SOBRETURNO"), R("14:00", 4)} << true;
        QTest::newRow("día pasado") << Hoy.addDays(-1) << QVector<Bloque>{B("09:00", "10:00", 30, 1)}
                                    << llenas << false;
        QTest::newRow("sin bloques") << manana << QVector<Bloque>{} << llenas << false;
        // A block without a duration yields no slots to fill, so its one place doesn't count.
        QTest::newRow("duración 0") << manana << QVector<Bloque>{B("09:00", "10:00", 0, 1)} << llenas
                                    << false;
    }
    void admite() {
        QFETCH(QDate, dia);
        QFETCH(QVector<Bloque>, bloques);
        QFETCH(QVector<Reserva>, reservas);
        QFETCH(bool, admite);
        // The day is laid out from the same blocks and bookings that AdmiteSobreturno then
        // receives; the fixed Hoy decides whether it is past.
        const DiaTurnos d = DisponeDia(dia, Hoy, bloques, reservas, 1024, true);
        QCOMPARE(AdmiteSobreturno(d, bloques, reservas), admite);
    }
};

// Since the Q_OBJECT class is defined in a .cpp, its .moc has to be included after it for the
// program to link.
QTEST_MAIN(TestSobreturno)
#include "tst_sobreturno.moc"
