// The day layout of the appointment book: slots, bookings, colours, the past day and the
// early stops; the slot number and weekday of a booking.
#include "appointments/diaturnos.h"
#include "appointments/turnos.h"
#include "tests/common/prueba.h"

#include <QtTest>

using namespace Turnos;

// Checks DisponeDia, which turns one day's blocks and bookings into grid rows, and the helpers for
// slot number, weekday and column widths. B and R build the input, Resumen flattens the resulting
// rows into short texts, and Serie writes the texts expected for a run of free slots, so a table
// row shows input and grid side by side. A slot ending in _data feeds the slot of the same name
// through QFETCH, which needs the types declared here as metatypes. The cases share the locale:
// initTestCase sets it, and the case that changes it puts it back.
Q_DECLARE_METATYPE(QVector<Turnos::Bloque>)
Q_DECLARE_METATYPE(QVector<Turnos::Reserva>)
Q_DECLARE_METATYPE(Turnos::FinDia)

namespace {

// DisponeDia takes today as an argument, so past, today and later are measured from this fixed
// date and not from the clock.
const QDate Hoy(2024, 5, 6); // a Monday

// The duration is a QVariant so that a case can pass a null one, which ends the layout in
// FinDia::Error, while 0 ends it in FinDia::DuracionCero.
Bloque B(const char* inicio, const char* fin, const QVariant& duracion) {
    return {QString::fromLatin1(inicio), QString::fromLatin1(fin), duracion};
}

// A booking of patient 'doc' at 'hora'; the other columns are what the booking save writes.
Reserva R(const char* hora, int doc, const char* asistio = "NO", const char* tipo = "TURNONORMAL",
          const QVariant& nroTurno = QVariant()) {
    Reserva r;
    r.hora = QString::fromLatin1(hora);
    r.idPadron = doc;
    // A null pointer for 'asistio' or 'tipo' becomes a null QVariant, which is how a case builds a
    // booking with that column unset.
    r.asistio = asistio ? QVariant(QString::fromLatin1(asistio)) : QVariant();
    r.tipoTurno = tipo ? QVariant(QString::fromLatin1(tipo)) : QVariant();
    // Without a number the booking gets the one its time gives, 10:30 giving 10. A passed 0 is a
    // valid value and is kept. A null number cannot be asked for here, so celdasDeLaReserva clears
    // the field afterwards.
    r.nroTurno = nroTurno.isValid() ? nroTurno : QVariant(NroTurno(r.hora.toString()));
    // Key and surname derive from the document, so expected cells can be worked out: 12345678
    // gives key 12346678 and surname "P12345678".
    r.idRegistro = doc + 1000;
    r.apellido = QStringLiteral("P%1").arg(doc);
    return r;
}

// Ninguno leaves the switch and gives "-". Without a default label a compiler can warn when a new
// colour has no letter.
QChar Letra(Tono t) {
    switch (t) {
    case Tono::Ventana:
        return QLatin1Char('V');
    case Tono::Cerrado:
        return QLatin1Char('C');
    case Tono::NoAsistio:
        return QLatin1Char('N');
    case Tono::Sobreturno:
        return QLatin1Char('S');
    case Tono::Ninguno:
        break;
    }
    return QLatin1Char('-');
}

// One text per row: its time, "#" and the patient when booked, then the colours of the time
// cell and of the patient cells ("08:00#40 VN").
QStringList Resumen(const DiaTurnos& d) {
    QStringList r;
    for (const FilaTurno& f : d.filas) {
        QString t = f.celdas[colHora];
        // A free slot has an empty document cell and gets no "#". The cleared grid's empty row has
        // no time either and comes out as " --".
        if (!f.celdas[colDocumento].isEmpty()) t += QLatin1Char('#') + f.celdas[colDocumento];
        // The document cell stands for the patient cells; coloresPorColumna checks the columns one
        // by one.
        r << t + QLatin1Char(' ') + Letra(f.TonoCelda(colHora)) + Letra(f.TonoCelda(colDocumento));
    }
    return r;
}

// 'cuantos' free slots from 'desde', 'paso' minutes apart, each with the same colours.
QStringList Serie(const QTime& desde, int paso, int cuantos, const char* tonos) {
    QStringList r;
    // The start itself is the first text, so 16 texts of 15 minutes from 08:00 run to 11:45.
    for (int k = 0; k < cuantos; ++k)
        r << desde.addSecs(60 * paso * k).toString(QStringLiteral("HH:mm")) + QLatin1Char(' ') +
                 QString::fromLatin1(tonos);
    return r;
}

} // namespace

class TestDiaTurnos : public QObject {
    Q_OBJECT
  private slots:
    // Decimal texts are expected with a comma, as in "10,00", so the locale is fixed here and not
    // taken from the machine.
    void initTestCase() { Prueba::EstableceLocale(QStringLiteral("es_AR")); }

    void disposicion_data() {
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QVector<Bloque>>("bloques");
        QTest::addColumn<QVector<Reserva>>("reservas");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<FinDia>("fin");
        QTest::addColumn<QStringList>("horas");

        // A later day is laid out in slots, as today is; a past day takes another path and lists
        // its bookings.
        const QDate manana = Hoy.addDays(1);
        const QStringList sinHoras;
        // The slot count is the block's minutes over the slot's: 240 / 15 = 16. The entry in
        // 'horas' is the start plus count times duration, here 12:00.
        QTest::newRow("4 horas de a 15 dan 16 turnos")
            << manana << QVector<Bloque>{B("08:00", "12:00", 15)} << QVector<Reserva>{}
            << Serie(QTime(8, 0), 15, 16, "VV") << FinDia::Completo << QStringList{"12:00"};
        // 90 / 60 = 1.5 rounds to 2, so the slots run past the block's end and the time entry is
        // 10:00, not 09:30.
        QTest::newRow("1,5 turnos redondea a 2")
            << manana << QVector<Bloque>{B("08:00", "09:30", 60)} << QVector<Reserva>{}
            << QStringList{"08:00 VV", "09:00 VV"} << FinDia::Completo << QStringList{"10:00"};
        // 150 / 60 = 2.5 goes to the even 2, so the last half hour gets no slot. Rounding halves
        // up would add a 10:00 row.
        QTest::newRow("2,5 turnos redondea al par")
            << manana << QVector<Bloque>{B("08:00", "10:30", 60)} << QVector<Reserva>{}
            << QStringList{"08:00 VV", "09:00 VV"} << FinDia::Completo << QStringList{"10:00"};
        QTest::newRow("2,5 turnos de 10 minutos")
            << manana << QVector<Bloque>{B("09:10", "09:35", 10)} << QVector<Reserva>{}
            << QStringList{"09:10 VV", "09:20 VV"} << FinDia::Completo << QStringList{"09:30"};
        // A count that rounds to 0 still gives its start, and leaves its time entry empty.
        QTest::newRow("inicio igual al fin")
            << manana << QVector<Bloque>{B("08:00", "08:00", 30)} << QVector<Reserva>{}
            << QStringList{"08:00 VV"} << FinDia::Completo << QStringList{""};
        // The shading changes with the block, not with the row. The rows stand in time order,
        // although as text "14,00" would sort before "8,00".
        QTest::newRow("dos bloques alternan el sombreado")
            << manana << QVector<Bloque>{B("08:00", "10:00", 30), B("14:00", "16:00", 30)}
            << QVector<Reserva>{} << Serie(QTime(8, 0), 30, 4, "VV") + Serie(QTime(14, 0), 30, 4, "CC")
            << FinDia::Completo << QStringList{"10:00", "16:00"};
        QTest::newRow("tercer bloque vuelve al fondo")
            << manana
            << QVector<Bloque>{B("08:00", "08:30", 30), B("09:00", "09:30", 30), B("10:00", "10:30", 30)}
            << QVector<Reserva>{} << QStringList{"08:00 VV", "09:00 CC", "10:00 VV"} << FinDia::Completo
            << QStringList{"08:30", "09:30", "10:30"};
        QTest::newRow("minutos que pasan a la hora")
            << manana << QVector<Bloque>{B("09:50", "10:35", 15)} << QVector<Reserva>{}
            << QStringList{"09:50 VV", "10:05 VV", "10:20 VV"} << FinDia::Completo << QStringList{"10:35"};
        QTest::newRow("turnos de 90 minutos")
            << manana << QVector<Bloque>{B("08:00", "12:30", 90)} << QVector<Reserva>{}
            << QStringList{"08:00 VV", "09:30 VV", "11:00 VV"} << FinDia::Completo << QStringList{"12:30"};
        QTest::newRow("turnos de 45 minutos")
            << manana << QVector<Bloque>{B("10:30", "12:45", 45)} << QVector<Reserva>{}
            << QStringList{"10:30 VV", "11:15 VV", "12:00 VV"} << FinDia::Completo << QStringList{"12:45"};
        // 44 / 15 = 2.93 rounds to 3 slots. The time entry is 23:15 plus 45 minutes, which wraps
        // to 00:00 without adding a row.
        QTest::newRow("después de las 23:45 sigue 00:00")
            << manana << QVector<Bloque>{B("23:15", "23:59", 15)} << QVector<Reserva>{}
            << QStringList{"23:15 VV", "23:30 VV", "23:45 VV"} << FinDia::Completo << QStringList{"00:00"};

        // A booking whose time matches a slot fills that row. Attendance "NO" colours the patient
        // cells and leaves the time cell in the block's shading.
        QTest::newRow("reserva en su turno")
            << manana << QVector<Bloque>{B("10:00", "11:00", 15)} << QVector<Reserva>{R("10:30", 40)}
            << QStringList{"10:00 VV", "10:15 VV", "10:30#40 VN", "10:45 VV"} << FinDia::Completo
            << QStringList{"11:00"};
        // 10:05 is no slot of the block, so the booking gets its own row, sorted between 10:00 and
        // 10:15. Such a row has no block shading, hence "--" when attendance is "SI".
        QTest::newRow("reserva entre turnos en fila propia")
            << manana << QVector<Bloque>{B("10:00", "10:30", 15)} << QVector<Reserva>{R("10:05", 41, "SI")}
            << QStringList{"10:00 VV", "10:05#41 --", "10:15 VV"} << FinDia::Completo << QStringList{"10:30"};
        QTest::newRow("asistencia confirmada conserva el sombreado")
            << manana << QVector<Bloque>{B("08:00", "09:00", 30), B("10:00", "11:00", 30)}
            << QVector<Reserva>{R("08:30", 42, "SI"), R("10:00", 43, "SI")}
            << QStringList{"08:00 VV", "08:30#42 VV", "10:00#43 CC", "10:30 CC"} << FinDia::Completo
            << QStringList{"09:00", "11:00"};
        // The slots stop at 11:30, so 12:00 needs its own row. The overbooking colour and the
        // unconfirmed one appear together, each on its own cells.
        QTest::newRow("sobreturno al final del bloque")
            << manana << QVector<Bloque>{B("11:00", "12:00", 30)}
            << QVector<Reserva>{R("12:00", 44, "NO", "SOBRETURNO", 0)}
            << QStringList{"11:00 VV", "11:30 VV", "12:00#44 SN"} << FinDia::Completo << QStringList{"12:00"};
        QTest::newRow("sobreturno en un turno de la lista")
            << manana << QVector<Bloque>{B("11:00", "12:00", 30)}
            << QVector<Reserva>{R("11:30", 45, "SI", "SOBRETURNO", 0)}
            << QStringList{"11:00 VV", "11:30#45 SV"} << FinDia::Completo << QStringList{"12:00"};
        // The later booking's texts win; the colour of the earlier one stays.
        QTest::newRow("dos reservas a la misma hora")
            << manana << QVector<Bloque>{B("10:00", "10:30", 30)}
            << QVector<Reserva>{R("10:00", 46, "NO"), R("10:00", 47, "SI")} << QStringList{"10:00#47 VN"}
            << FinDia::Completo << QStringList{"10:30"};
        // The second booking finds the row the first one added, so there is one row at 10:10 with
        // the later patient's texts.
        QTest::newRow("dos reservas fuera de turno a la misma hora")
            << manana << QVector<Bloque>{B("10:00", "10:30", 30)}
            << QVector<Reserva>{R("10:10", 48, "SI"), R("10:10", 49, "SI")}
            << QStringList{"10:00 VV", "10:10#49 --"} << FinDia::Completo << QStringList{"10:30"};
        // The blanks around the stored time must not keep it from matching the 10:00 slot;
        // otherwise the booking would get a second row.
        QTest::newRow("hora guardada con blancos")
            << manana << QVector<Bloque>{B("10:00", "10:30", 30)} << QVector<Reserva>{R(" 10:00 ", 50, "SI")}
            << QStringList{"10:00#50 VV"} << FinDia::Completo << QStringList{"10:30"};
        QTest::newRow("fila propia de la madrugada va primera")
            << manana << QVector<Bloque>{B("08:00", "08:30", 30)} << QVector<Reserva>{R("00:30", 51, "SI")}
            << QStringList{"00:30#51 --", "08:00 VV"} << FinDia::Completo << QStringList{"08:30"};
        QTest::newRow("hoy se dispone en turnos")
            << Hoy << QVector<Bloque>{B("08:00", "09:00", 30)} << QVector<Reserva>{R("08:00", 52)}
            << QStringList{"08:00#52 VN", "08:30 VV"} << FinDia::Completo << QStringList{"09:00"};
        // Only a day without blocks lets a booking take the cleared grid's empty row.
        QTest::newRow("sin bloques la reserva toma la fila 1")
            << manana << QVector<Bloque>{} << QVector<Reserva>{R("09:00", 53, "SI")}
            << QStringList{"09:00#53 --"} << FinDia::Completo << QStringList{};

        // A past day ignores its blocks: no free slots and no time entries. In the first case
        // 10:30 has number 10 and so comes before 09:00, which was given 12.
        const QDate ayer = Hoy.addDays(-1);
        // A past day lists its bookings by NroTurno: an overbooking may carry any number.
        QTest::newRow("día pasado por NroTurno")
            << ayer << QVector<Bloque>{B("08:00", "12:00", 15)}
            << QVector<Reserva>{R("09:00", 54, "NO", "SOBRETURNO", 12), R("10:30", 55, "SI")}
            << QStringList{"10:30#55 --", "09:00#54 SN"} << FinDia::Completo << sinHoras;
        QTest::newRow("día pasado sin reservas")
            << ayer << QVector<Bloque>{B("08:00", "12:00", 15)} << QVector<Reserva>{} << QStringList{" --"}
            << FinDia::Completo << sinHoras;
        // A null attendance is accepted on a past day and leaves the row uncoloured; from today on
        // it ends the layout in an error.
        QTest::newRow("día pasado sin asistencia guardada")
            << ayer << QVector<Bloque>{} << QVector<Reserva>{R("09:00", 56, nullptr)}
            << QStringList{"09:00#56 --"} << FinDia::Completo << sinHoras;

        // The blocks are laid out before the bookings are placed. The 0 in the second block stops
        // the day there, so the first block's rows stay but patient 57 does not appear at 08:00.
        QTest::newRow("duración 0 detiene el día")
            << manana << QVector<Bloque>{B("08:00", "09:00", 30), B("10:00", "11:00", 0)}
            << QVector<Reserva>{R("08:00", 57)} << QStringList{"08:00 VV", "08:30 VV"} << FinDia::DuracionCero
            << QStringList{"09:00"};
        QTest::newRow("duración 0 en el primer bloque")
            << manana << QVector<Bloque>{B("08:00", "09:00", 0)} << QVector<Reserva>{R("08:00", 58)}
            << QStringList{" --"} << FinDia::DuracionCero << sinHoras;
        // The second start has a letter O where a zero belongs, so it cannot be read as a time.
        // What the first block gave is kept.
        QTest::newRow("hora de inicio ilegible")
            << manana << QVector<Bloque>{B("08:00", "09:00", 30), B("1O:00", "11:00", 30)}
            << QVector<Reserva>{} << QStringList{"08:00 VV", "08:30 VV"} << FinDia::Error
            << QStringList{"09:00"};
        QTest::newRow("duración nula")
            << manana << QVector<Bloque>{B("08:00", "09:00", QVariant())} << QVector<Reserva>{}
            << QStringList{" --"} << FinDia::Error << sinHoras;
        // Bookings are placed in turn: patient 59 is already in its row when the one without a
        // type fails, and 08:30 stays free.
        QTest::newRow("reserva sin tipo")
            << manana << QVector<Bloque>{B("08:00", "09:00", 30)}
            << QVector<Reserva>{R("08:00", 59, "SI"), R("08:30", 60, "SI", nullptr)}
            << QStringList{"08:00#59 VV", "08:30 VV"} << FinDia::Error << QStringList{"09:00"};
        QTest::newRow("reserva sin asistencia desde hoy")
            << Hoy << QVector<Bloque>{B("08:00", "09:00", 30)} << QVector<Reserva>{R("08:00", 61, nullptr)}
            << QStringList{"08:00 VV", "08:30 VV"} << FinDia::Error << QStringList{"09:00"};
        // The type is needed on a past day too. Patient 62 has number 9 and 63 has number 10, so
        // the first row exists before the failure.
        QTest::newRow("día pasado con reserva sin tipo")
            << ayer << QVector<Bloque>{}
            << QVector<Reserva>{R("09:00", 62, "SI"), R("10:00", 63, "SI", nullptr)}
            << QStringList{"09:00#62 --"} << FinDia::Error << sinHoras;
    }
    void disposicion() {
        QFETCH(QDate, dia);
        QFETCH(QVector<Bloque>, bloques);
        QFETCH(QVector<Reserva>, reservas);
        QFETCH(QStringList, filas);
        QFETCH(FinDia, fin);
        QFETCH(QStringList, horas);
        // 1024 is the screen width that the column widths depend on; true is the right to delete,
        // which eliminarSinDerecho withholds.
        const DiaTurnos d = DisponeDia(dia, Hoy, bloques, reservas, 1024, true);
        QCOMPARE(Resumen(d), filas);
        QCOMPARE(d.fin, fin);
        // The error text goes with FinDia::Error alone; a day stopped by a duration of 0 has none.
        QCOMPARE(d.error.isEmpty(), fin != FinDia::Error);
        QCOMPARE(d.horas, horas);
        // Each time entry carries its block's slot minutes.
        QCOMPARE(d.duraciones.size(), d.horas.size());
        // Time entries follow the blocks' order and an early stop cuts off the tail, so entry i
        // belongs to block i even when there are fewer entries than blocks.
        for (int i = 0; i < d.duraciones.size(); ++i)
            QCOMPARE(d.duraciones.at(i), bloques.at(i).duracion.toInt());
        QCOMPARE(d.pasado, dia < Hoy);
        // "&Eliminar" is decided only by a finished layout: on for today and later.
        QCOMPARE(d.eliminar.has_value(), fin == FinDia::Completo);
        if (d.eliminar) QCOMPARE(*d.eliminar, dia >= Hoy);
    }

    // The colours cover their columns only: the shading 1 to 10, the unconfirmed booking
    // 2 to 9, the overbooking's time cell.
    void coloresPorColumna() {
        const DiaTurnos d = DisponeDia(Hoy, Hoy, {B("08:00", "08:30", 30), B("09:00", "09:30", 30)},
                                       {R("09:00", 70, "NO", "SOBRETURNO")}, 1024, true);
        QCOMPARE(d.filas.size(), 2);
        QString primera, segunda;
        for (int c = 0; c < ColumnasTurno; ++c) {
            primera += Letra(d.filas[0].TonoCelda(c));
            segunda += Letra(d.filas[1].TonoCelda(c));
        }
        QCOMPARE(primera, QStringLiteral("-VVVVVVVVVV"));
        // By column: 0 has no colour, 1 the overbooking, 2 to 9 the unconfirmed booking, and 10
        // shows the second block's shading because nothing covers it.
        QCOMPARE(segunda, QStringLiteral("-SNNNNNNNNC"));
        QCOMPARE(d.filas[1].sombra, 2);
        // The booking fell on an existing slot, so the row is booked but is not one added for it.
        QVERIFY(d.filas[1].reservada && !d.filas[1].propia);
    }

    void eliminarSinDerecho() {
        // Without the right the finished layout still decides the button: the value is present and
        // false, not missing.
        const DiaTurnos d = DisponeDia(Hoy, Hoy, {B("08:00", "08:30", 30)}, {}, 1024, false);
        QCOMPARE(d.eliminar, std::optional<bool>(false));
    }

    void duracionTurno() {
        // With two different durations the last block's is the one kept, 25 and not 20.
        const DiaTurnos d =
            DisponeDia(Hoy, Hoy, {B("08:00", "09:00", 20), B("10:00", "11:00", 25)}, {}, 1024, true);
        QCOMPARE(d.duracionTurno, std::optional<QString>(QStringLiteral("25")));
        // A past day lays out no blocks, so it has no duration to give.
        QVERIFY(!DisponeDia(Hoy.addDays(-3), Hoy, {B("08:00", "09:00", 20)}, {}, 1024, true).duracionTurno);
    }

    void celdasDeLaReserva_data() {
        QTest::addColumn<QDate>("dia");
        QTest::newRow("desde hoy") << Hoy;
        QTest::newRow("día pasado") << Hoy.addDays(-7);
    }
    void celdasDeLaReserva() {
        QFETCH(QDate, dia);
        Reserva r = R("10:00", 12345678, "SI");
        r.telefono = QStringLiteral("4455-6677");
        r.obraSocial = QStringLiteral("O'Higgins Salud");
        r.observaciones1 = QStringLiteral("Trae análisis");
        r.fechaNacimiento = QDate(1980, 5, 7); // turns 44 the day after Hoy
        Reserva sinDatos = R("10:30", 87654321, "SI");
        // From today on the first cell comes from the time, 10:30 giving "10,50", so a null number
        // does not matter. On a past day the cell shows the number itself and is empty here.
        sinDatos.nroTurno = QVariant();
        const DiaTurnos d = DisponeDia(dia, Hoy, {B("10:00", "11:00", 30)}, {r, sinDatos}, 1024, true);
        QCOMPARE(d.filas.size(), 2);
        // Rows are looked up by document, so the check does not depend on their order. An unlisted
        // patient gives an empty list, which fails the comparison.
        auto celdas = [&d](const char* doc) {
            for (const FilaTurno& f : d.filas)
                if (f.celdas[colDocumento] == QLatin1String(doc))
                    return QStringList(f.celdas.begin(), f.celdas.end());
            return QStringList();
        };
        QCOMPARE(celdas("12345678"),
                 (QStringList{dia < Hoy ? "10" : "10,00", "10:00", "12345678", "P12345678", "4455-6677",
                              "O'Higgins Salud", "SI", "TURNONORMAL", "43", "Trae análisis", "12346678"}));
        // Unset fields come out as empty cells, except the age, which is 0 without a birth date.
        QCOMPARE(celdas("87654321"), (QStringList{dia < Hoy ? "" : "10,50", "10:30", "87654321", "P87654321",
                                                  "", "", "SI", "TURNONORMAL", "0", "", "87655321"}));
    }

    // Column 0 is the sort key: decimal hours with two decimals in the workstation's form.
    void horasDecimales_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("texto");
        // 20 / 60 is 0.333 and gives ",33"; 40 / 60 is 0.667 and gives ",67", so the value is
        // rounded and not cut.
        QTest::newRow("08:20") << "es_AR"
                               << "08:20"
                               << "8,33";
        QTest::newRow("08:40") << "es_AR"
                               << "08:40"
                               << "8,67";
        QTest::newRow("14:00") << "es_AR"
                               << "14:00"
                               << "14,00";
        QTest::newRow("punto") << "en_US"
                               << "08:40"
                               << "8.67";
    }
    void horasDecimales() {
        QFETCH(QString, locale);
        QFETCH(QString, hora);
        QFETCH(QString, texto);
        Prueba::EstableceLocale(locale);
        // B takes char pointers, so 'h' holds the bytes during the call. Equal start and end count
        // 0 slots, which still leaves one row to read.
        const QByteArray h = hora.toLatin1();
        const DiaTurnos d = DisponeDia(Hoy, Hoy, {B(h.constData(), h.constData(), 10)}, {}, 1024, true);
        // The locale is put back before comparing: a failing QCOMPARE returns at once and would
        // leave en_US to the cases that follow.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        QCOMPARE(d.filas.at(0).celdas[colNumero], texto);
    }

    void anchos_data() {
        QTest::addColumn<double>("pantalla");
        QTest::addColumn<int>("edad");
        QTest::addColumn<int>("observaciones");
        // The age column is 0.5625 times the screen and the observations 4.25 times: 800 gives 450
        // and 3400.
        QTest::newRow("800") << 800.0 << 450 << 3400;
        QTest::newRow("1024") << 1024.0 << 576 << 4352;
        QTest::newRow("1280") << 1280.0 << 720 << 5440;
        QTest::newRow("1920") << 1920.0 << 1080 << 8160;
        // 1366 gives 768.375 and 5805.5, rounded to 768 and 5806.
        QTest::newRow("1366 redondea") << 1366.0 << 768 << 5806;
    }
    void anchos() {
        QFETCH(double, pantalla);
        QFETCH(int, edad);
        QFETCH(int, observaciones);
        // Two columns scale with the screen and the others are fixed. Width 0 goes to the number,
        // document, attendance, type and booking key.
        const std::array<int, ColumnasTurno> esperado{0, 600, 0,    2900,          1750, 1900,
                                                      0, 0,   edad, observaciones, 0};
        QCOMPARE(AnchosTurnos(pantalla), esperado);
        QCOMPARE(DisponeDia(Hoy, Hoy, {}, {}, pantalla, true).anchos, esperado);
    }

    void nroTurno_data() {
        QTest::addColumn<QString>("hora");
        QTest::addColumn<int>("numero");
        // The time is taken as decimal hours and rounded, halves to the even number: 9.25 gives 9,
        // 9.5 gives 10, and 10.5 gives 10 as well.
        QTest::newRow("09:15") << "09:15" << 9;
        QTest::newRow("09:30 media al par de arriba") << "09:30" << 10;
        QTest::newRow("09:45") << "09:45" << 10;
        QTest::newRow("10:30 media al par de abajo") << "10:30" << 10;
        QTest::newRow("11:30") << "11:30" << 12;
        QTest::newRow("08:20") << "08:20" << 8;
        QTest::newRow("00:30") << "00:30" << 0;
        // 23.5 goes up to 24; the number does not wrap to 0 at midnight.
        QTest::newRow("23:30") << "23:30" << 24;
        QTest::newRow("08:57 pasa de la media") << "08:57" << 9;
    }
    void nroTurno() {
        QFETCH(QString, hora);
        QFETCH(int, numero);
        QCOMPARE(int(NroTurno(hora)), numero);
    }

    void nroDia_data() {
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("nombre");
        // Days count from Sunday as 1 to Saturday as 7, unlike QDate::dayOfWeek, where Monday is 1
        // and Sunday 7.
        QTest::newRow("domingo") << QDate(2024, 5, 5) << 1 << "Domingo";
        QTest::newRow("lunes") << QDate(2024, 5, 6) << 2 << "Lunes";
        QTest::newRow("miércoles") << QDate(2024, 5, 8) << 4 << "Miércoles";
        QTest::newRow("sábado") << QDate(2024, 5, 11) << 7 << "Sábado";
    }
    void nroDia() {
        QFETCH(QDate, dia);
        QFETCH(int, numero);
        QFETCH(QString, nombre);
        QCOMPARE(NroDia(dia), numero);
        QCOMPARE(NombreDia(numero), nombre);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestDiaTurnos)
#include "tst_diaturnos.moc"
