// The next free slot: the working list of a weekday (its slots and overbooking places),
// the walk from today over the block weekdays, and the label's text. Today and the data
// are the test's own.
#include "appointments/turnolibre.h"
#include "tests/common/prueba.h"

#include "core/base/error.h"

#include <QHash>
#include <QtTest>

using namespace Turnos;

namespace {

// Weekdays count from Sunday as 1, so in the rows weekday 4 is Wednesday, two days after this
// date.
const QDate Hoy(2024, 5, 6); // a Monday (weekday 2)

// Blocks and bookings held in memory; counts what the search reads.
class FuentePrueba : public FuenteTurnos {
  public:
    // Blocks are kept by weekday and bookings by date, as the search asks for them. Within a
    // weekday the vector keeps the order in which blocks were added, and several rows depend on
    // that order.
    QHash<int, QVector<Bloque>> bloques;
    QHash<QDate, QVector<Reserva>> reservas;
    // Raised by both readers, whatever they return, so zero proves that the search asked for
    // nothing.
    int lecturas = 0;

    // Just professional 2 has data; another number reads as empty, so a search that passed on the
    // wrong one would fail the rows that expect a time.
    QVector<Bloque> BloquesDia(qlonglong profesional, int nroDia) override {
        ++lecturas;
        return profesional == 2 ? bloques.value(nroDia) : QVector<Bloque>{};
    }
    QVector<Reserva> ReservasDia(qlonglong profesional, const QDate& dia) override {
        ++lecturas;
        return profesional == 2 ? reservas.value(dia) : QVector<Reserva>{};
    }

    // "2 08:00 12:00 15 1": weekday, start, end, Duracion and Sobreturnos ("-" for Null).
    void Bloques(const QStringList& lineas) {
        for (const QString& l : lineas) {
            const QStringList p = l.split(QLatin1Char(' '));
            // Start and end stay as text, unchecked, which lets valorIlegible send in times that
            // can't be read.
            Bloque b{p[1], p[2], p[3].toInt(), QVariant()};
            // A missing fifth field and "-" both leave the QVariant Null.
            if (p.size() > 4 && p[4] != QLatin1String("-")) b.sobreturnos = p[4].toInt();
            bloques[p[0].toInt()].append(b);
        }
    }
    // "0 08:00": days after today and time; then "S" for an overbooking, "b" for a time
    // stored between blanks, "dN" for a stored NroDia other than the day's.
    void Reservas(const QStringList& lineas) {
        // Gives each booking of a call its own number.
        int doc = 40;
        for (const QString& l : lineas) {
            const QStringList p = l.split(QLatin1Char(' '));
            const QDate dia = Hoy.addDays(p[0].toInt());
            Reserva r;
            r.hora = p[1];
            r.idPadron = doc++;
            r.tipoTurno = QStringLiteral("TURNONORMAL");
            // Set from the date first, so that a "dN" mark further down can replace it.
            r.nroDia = NroDia(dia);
            // Marks begin at the third field and may be combined, in whichever order.
            for (const QString& marca : p.mid(2)) {
                if (marca == QLatin1String("S")) r.tipoTurno = QStringLiteral("SOBRETURNO");
                if (marca == QLatin1String("b")) r.hora = QStringLiteral(" %1 ").arg(p[1]);
                if (marca.startsWith(QLatin1Char('d'))) r.nroDia = marca.mid(1).toInt();
            }
            reservas[dia].append(r);
        }
    }
};

// 'cuantas' bookings on day 'dia' from 'desde', 'paso' minutes apart.
QStringList Llenas(int dia, const QTime& desde, int paso, int cuantas) {
    // Llenas(0, 08:00, 15, 16) runs from "0 08:00" to "0 11:45", as the last k is 15 and 15 x 15 =
    // 225 minutes. The lines are in the form that Reservas parses.
    QStringList r;
    for (int k = 0; k < cuantas; ++k)
        r << QStringLiteral("%1 %2").arg(dia).arg(
            desde.addSecs(60 * paso * k).toString(QStringLiteral("HH:mm")));
    return r;
}

// The answer as "days after today hh:nn", empty for none.
QString Respuesta(const std::optional<TurnoLibre>& t) {
    // "21 08:00" is the Monday three weeks after Hoy. An empty text can't be confused with an
    // answer, which holds at least the day and a blank.
    return t ? QStringLiteral("%1 %2").arg(Hoy.daysTo(t->dia)).arg(t->hora) : QString();
}

} // namespace

class TestTurnoLibre : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { Prueba::EstableceLocale(QStringLiteral("es_AR")); }

    void busqueda_data() {
        QTest::addColumn<QStringList>("numeros");
        QTest::addColumn<QStringList>("bloques");
        QTest::addColumn<QStringList>("reservas");
        QTest::addColumn<QString>("libre");

        const QStringList lunes{"2"};
        // With no bookings the day isn't searched for the earliest time: the first block read
        // gives the answer, so 10:00 wins over 08:00. The present hour plays no part.
        QTest::newRow("hoy sin reservas: el inicio del primer bloque leído, aunque haya pasado")
            << lunes << QStringList{"2 10:00 12:00 30", "2 08:00 09:00 30"} << QStringList{} << "0 10:00";
        QTest::newRow("hoy no es día de bloque")
            << QStringList{"4"} << QStringList{"4 14:00 15:00 30"} << QStringList{} << "2 14:00";
        // Both Monday slots are taken, so the walk goes on to Wednesday, two days later.
        QTest::newRow("día completo: el siguiente día de bloque")
            << QStringList{"2", "4"} << QStringList{"2 08:00 09:00 30", "4 14:00 15:00 30"}
            << QStringList{"0 08:00", "0 08:30"} << "2 14:00";
        QTest::newRow("primer turno libre del día")
            << lunes << QStringList{"2 08:00 09:00 15"} << QStringList{"0 08:00", "0 08:30"} << "0 08:15";
        // Three Mondays are full, and the fourth, 21 days on, has no bookings and answers with its
        // block's start.
        QTest::newRow("semanas completas hasta un día sin reservas")
            << lunes << QStringList{"2 08:00 09:00 30"}
            << Llenas(0, QTime(8, 0), 30, 2) + Llenas(7, QTime(8, 0), 30, 2) + Llenas(14, QTime(8, 0), 30, 2)
            << "21 08:00";

        // 08:00-12:00 of 15 minutes: 16 rows, one more with an overbooking place.
        const QStringList diesiseis = Llenas(0, QTime(8, 0), 15, 16);
        // The 16 bookings run up to 11:45 and no place adds a row, so the next Monday answers.
        QTest::newRow("16 turnos completos sin lugares de sobreturno")
            << lunes << QStringList{"2 08:00 12:00 15 0"} << diesiseis << "7 08:00";
        QTest::newRow("Sobreturnos 1 agrega las 12:00")
            << lunes << QStringList{"2 08:00 12:00 15 1"} << diesiseis << "0 12:00";
        QTest::newRow("Sobreturnos nulo cuenta 0")
            << lunes << QStringList{"2 08:00 12:00 15 -"} << diesiseis << "7 08:00";
        // The day's overbooking raises the places from 0 to 1, which adds the row 12:00. The
        // overbooking itself is at 12:40, which is no row, so 12:00 stays free.
        QTest::newRow("un sobreturno del día abre un lugar")
            << lunes << QStringList{"2 08:00 12:00 15 0"} << diesiseis + QStringList{"0 12:40 S"}
            << "0 12:00";
        // Here the overbooking adds the 12:00 row and also takes it, so the day is full.
        QTest::newRow("el sobreturno de las 12:00 ocupa su lugar")
            << lunes << QStringList{"2 08:00 12:00 15 0"} << diesiseis + QStringList{"0 12:00 S"}
            << "7 08:00";
        // The larger of 2 places and 2 overbookings is 2, adding 12:00 and 12:15, both taken.
        // Adding the two numbers would give four rows and leave 12:30 free.
        QTest::newRow("el mayor de Sobreturnos y los sobreturnos del día")
            << lunes << QStringList{"2 08:00 12:00 15 2"}
            << diesiseis + QStringList{"0 12:00 S", "0 13:00 S"} + QStringList{"0 12:15"} << "7 08:00";
        // The place belongs to the first block, whose rows become 08:00 and 08:30. The second
        // keeps only 10:00.
        QTest::newRow("cada bloque con sus lugares")
            << lunes << QStringList{"2 08:00 08:30 30 1", "2 10:00 10:30 30 0"}
            << QStringList{"0 08:00", "0 10:00"} << "0 08:30";

        // Slot counts by the span, halves to the even number.
        QTest::newRow("08:00-08:25 de 10: dos filas")
            << lunes << QStringList{"2 08:00 08:25 10"} << QStringList{"0 08:00", "0 08:10"} << "7 08:00";
        // 35 / 10 = 3.5 goes to 4, so there is a row at 08:30 although it would run past the
        // block's end.
        QTest::newRow("08:00-08:35 de 10: cuatro filas")
            << lunes << QStringList{"2 08:00 08:35 10"} << Llenas(0, QTime(8, 0), 10, 3) << "0 08:30";
        QTest::newRow("09:10-09:35 de 10: dos filas")
            << lunes << QStringList{"2 09:10 09:35 10"} << QStringList{"0 09:10"} << "0 09:20";
        // 25 / 10 = 2.5, plus one place is 3.5, which rounds to 4 rows, the last at 08:30.
        // Rounding before adding would give 2 + 1 = 3 and a full day.
        QTest::newRow("la mitad y un lugar redondean juntos: 3,5 da 4")
            << lunes << QStringList{"2 08:00 08:25 10 1"} << Llenas(0, QTime(8, 0), 10, 3) << "0 08:30";
        // A span of 0 still yields one row; the booking takes it and the search moves on a week.
        QTest::newRow("inicio igual al fin: una fila")
            << lunes << QStringList{"2 08:00 08:00 30"} << QStringList{"0 08:00"} << "7 08:00";
        QTest::newRow("minutos que pasan a la hora")
            << lunes << QStringList{"2 09:50 10:35 15"} << QStringList{"0 09:50"} << "0 10:05";
        // 29 / 15 plus one place is about 2.93, so 3 rows: 23:30, 23:45 and 00:00. The last wraps
        // but is still reported under the same day.
        QTest::newRow("después de las 23:45 sigue 00:00")
            << lunes << QStringList{"2 23:30 23:59 15 1"} << QStringList{"0 23:30", "0 23:45"} << "0 00:00";

        QTest::newRow("una reserva entre turnos no toma ninguno")
            << lunes << QStringList{"2 08:00 09:00 15"} << QStringList{"0 08:07"} << "0 08:00";
        // The stored time is " 08:00 ", which has to match the row 08:00 for 08:30 to be the
        // answer.
        QTest::newRow("hora guardada con blancos")
            << lunes << QStringList{"2 08:00 09:00 30"} << QStringList{"0 08:00 b"} << "0 08:30";
        QTest::newRow("los bloques en el orden leído, sin ordenar")
            << lunes << QStringList{"2 14:00 15:00 30", "2 08:00 09:00 30"} << QStringList{"0 14:00"}
            << "0 14:30";
        // 08:30 is free in the first block, yet the block with duration 0 makes the search skip
        // the whole day.
        QTest::newRow("duración 0 con reservas pasa el día")
            << lunes << QStringList{"2 08:00 09:00 30", "2 10:00 11:00 0"} << QStringList{"0 08:00"}
            << "7 08:00";
        // Without bookings the first block's start is answered before a duration matters.
        QTest::newRow("duración 0 sin reservas responde el inicio")
            << lunes << QStringList{"2 08:00 09:00 30", "2 10:00 11:00 0"} << QStringList{} << "0 08:00";
        // The booking has today's date but weekday 5, so it is left out and the day counts as
        // having none.
        QTest::newRow("una reserva con NroDia de otro día no cuenta")
            << lunes << QStringList{"2 08:00 09:00 30"} << QStringList{"0 08:00 d5"} << "0 08:00";

        // Weekday lists that would never end the walk.
        QTest::newRow("sin días de bloque")
            << QStringList{} << QStringList{"2 08:00 09:00 30"} << QStringList{} << "";
        // Weekdays are matched as exact text: "02" and " 2" don't stand for 2, even though Monday
        // has a block here.
        QTest::newRow("números fuera de 1 a 7")
            << QStringList{"0", "8", "02", " 2"} << QStringList{"2 08:00 09:00 30"} << QStringList{} << "";
        // The repeated weekday neither skips nor ends the day: the first block is full and the
        // second offers 10:00.
        QTest::newRow("un día de dos bloques figura dos veces")
            << QStringList{"2", "2"} << QStringList{"2 08:00 09:00 30", "2 10:00 11:00 30"}
            << Llenas(0, QTime(8, 0), 30, 2) << "0 10:00";
        QTest::newRow("los bloques de un día ya no están")
            << QStringList{"2", "3"} << QStringList{"3 09:00 10:00 30"} << QStringList{} << "1 09:00";
        // The listed weekday has no blocks on any date, so the walk must end with no answer
        // instead of going from week to week.
        QTest::newRow("ningún bloque queda")
            << lunes << QStringList{} << Llenas(0, QTime(8, 0), 30, 2) + Llenas(7, QTime(8, 0), 30, 2) << "";
    }
    void busqueda() {
        QFETCH(QStringList, numeros);
        QFETCH(QStringList, bloques);
        QFETCH(QStringList, reservas);
        QFETCH(QString, libre);
        // A new source for each row, so no blocks, bookings or counts carry over.
        FuentePrueba fuente;
        fuente.Bloques(bloques);
        fuente.Reservas(reservas);
        QCOMPARE(Respuesta(BuscaTurnoLibre(Hoy, 2, numeros, fuente)), libre);
    }

    // Without a weekday to walk, no day is read.
    void sinDiasNoLee() {
        FuentePrueba fuente;
        fuente.Bloques({"2 08:00 09:00 30"});
        // The source does hold a block, so the empty result comes from the weekday list alone.
        QVERIFY(!BuscaTurnoLibre(Hoy, 2, {"9"}, fuente));
        QCOMPARE(fuente.lecturas, 0);
    }

    void dia_data() {
        QTest::addColumn<QStringList>("bloques");
        QTest::addColumn<QStringList>("reservas");
        QTest::addColumn<QString>("libre");
        // The search of a single day doesn't pass to the following week: a full day gives no time,
        // where busqueda would answer "7 08:00".
        QTest::newRow("todo tomado") << QStringList{"2 08:00 09:00 30"} << Llenas(0, QTime(8, 0), 30, 2)
                                     << "";
        QTest::newRow("sin bloques") << QStringList{} << QStringList{"0 08:00"} << "";
        QTest::newRow("sin reservas") << QStringList{"2 08:00 09:00 30"} << QStringList{} << "08:00";
        QTest::newRow("reservas de otro día no cuentan")
            << QStringList{"2 08:00 09:00 30"} << QStringList{"7 08:00"} << "08:00";
    }
    void dia() {
        QFETCH(QStringList, bloques);
        QFETCH(QStringList, reservas);
        QFETCH(QString, libre);
        FuentePrueba fuente;
        fuente.Bloques(bloques);
        fuente.Reservas(reservas);
        // No answer becomes an empty text, so one column covers both outcomes.
        QCOMPARE(BuscaTurnoLibreDia(Hoy, 2, 2, fuente).value_or(QString()), libre);
    }

    // A block value that cannot be read ends the search with its error.
    void valorIlegible_data() {
        QTest::addColumn<QString>("bloque");
        // Both rows have a letter O in place of the leading zero.
        QTest::newRow("hora de inicio") << "2 O8:00 09:00 30";
        QTest::newRow("hora de fin") << "2 08:00 O9:00 30";
    }
    void valorIlegible() {
        QFETCH(QString, bloque);
        FuentePrueba fuente;
        fuente.Bloques({bloque});
        // With a booking the day can't be answered by the first block's start alone, so the search
        // has to work out the rows from the block's times.
        fuente.Reservas({"0 08:00"});
        // Stays empty if nothing is thrown, and the check below then fails; an exception of
        // another type isn't caught here.
        QString error;
        try {
            BuscaTurnoLibre(Hoy, 2, {"2"}, fuente);
        } catch (const ErrorTavelo& e) {
            error = e.Descripcion();
        }
        QVERIFY2(error.startsWith(QStringLiteral("No coinciden los tipos")), qPrintable(error));
    }

    // The long date of the workstation's regional settings, then the time.
    void texto_data() {
        QTest::addColumn<QString>("regional");
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QString>("texto");
        // The same code gives the weekday, day, month and year in the order and words of the
        // regional settings; only the " a las " part and the time are added to the long date.
        QTest::newRow("es_AR") << "es_AR" << QDate(2024, 5, 6) << "lunes, 6 de mayo de 2024 a las 08:30";
        QTest::newRow("es_ES") << "es_ES" << QDate(2024, 9, 1)
                               << "domingo, 1 de septiembre de 2024 a las 08:30";
    }
    void texto() {
        QFETCH(QString, regional);
        QFETCH(QDate, dia);
        QFETCH(QString, texto);
        Prueba::EstableceLocale(regional);
        QCOMPARE(TextoTurnoLibre({dia, QStringLiteral("08:30")}), texto);
        // initTestCase sets the locale just once, so it is put back here for whatever runs next.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }
};

QTEST_MAIN(TestTurnoLibre)
#include "tst_turnolibre.moc"
