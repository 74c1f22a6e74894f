// The appointment tables on the engine of the run, and the book's day queries.
#include "appointments/turnolibre.h"
#include "appointments/turnos.h"
#include "tests/appointments/turnos_prueba.h"
#include "tests/common/prueba.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"

#include <QtTest>
#include <memory>

using namespace ModZelt;
using namespace TurnosPrueba;

// Checks the appointment queries and inserts of Turnos against a real database rather than mocks.
// A single environment serves the whole run and is reset before each case, so the tests seed fixed
// keys and count rows without clearing up after themselves. The usual path is to seed rows through
// the TurnosPrueba helpers or raw SQL, call one Turnos function, and then compare its result or
// read the table back. Tests with a _data companion run once per row, mostly with days given as
// offsets from one fixed Monday. The last cases run the free-slot search over stored blocks and
// bookings instead of over values made in memory.
class TestTurnos : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;
    // A Monday, so its weekday number is 2 in the numbering used here (1 = Sunday). The schedule
    // blocks seeded on weekday 2 and the expected NroDia=2 depend on it; moving the date to
    // another weekday breaks them.
    const QDate dia{2024, 5, 6};

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    // QtTest calls this before every test function and again before every data row, so keys such
    // as 1 and 2 can be reused and a COUNT(*) needs no filter.
    void init() { entorno->Reinicia(); }
    void cleanupTestCase() { entorno.reset(); }

    // Every column the book and the later screens read exists.
    void columnas_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("columnas");
        QTest::newRow("nHorarios")
            << "nHorarios"
            << "IdHorario, IdProfesional, IdEspecialidad, Dia, Consultorio, HoraInicio, "
               "HoraFin, Duracion, Sobreturnos, Periodicidad, Numero, Observaciones, "
               "CantidadTurnos, Turno";
        QTest::newRow("Vacaciones") << "Vacaciones"
                                    << "IdRegistro, IdProfesional, Motivo, Desde, Hasta, Observaciones";
        QTest::newRow("Feriados") << "Feriados"
                                  << "IdRegistro, Dia, Descripcion, Observaciones";
        QTest::newRow("nRecordatorio") << "nRecordatorio"
                                       << "Id, Descripcion, Fecha";
    }
    void columnas() {
        QFETCH(QString, tabla);
        QFETCH(QString, columnas);
        // There is no comparison here: the case relies on Ejecuta to report a statement the engine
        // refuses. The tables' contents don't matter, since naming an unknown column is enough to
        // make the SELECT invalid.
        Ejecuta(QStringLiteral("SELECT %1 FROM %2").arg(columnas, tabla));
    }

    void sobreturnosPorDefecto() {
        // The helper's INSERT leaves Sobreturnos out, so the value read back comes from the table
        // definition and not from the test.
        Horario(1, 2, 2, "08:00", "12:00", 30);
        QCOMPARE(ValorUnico(QStringLiteral("SELECT Sobreturnos FROM nHorarios WHERE IdHorario = 1")).toInt(),
                 0);
    }

    // The reserved reminder has no day, so no day lists it.
    void recordatorioReservado() {
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nRecordatorio WHERE Id = 0 AND Fecha IS NULL"))
                .toInt(),
            1);
        // With this row stored the table holds two reminders; a count of 1 shows that the reserved
        // one, with its null date, stays out of the day's list.
        Recordatorio(4, dia, QStringLiteral("Uno"));
        QCOMPARE(Turnos::Recordatorios(dia)->RecordCount(), 1);
    }

    // An absence covers both of its ends, for its own professional; the first row speaks.
    void ausencia_data() {
        QTest::addColumn<int>("dias");
        QTest::addColumn<int>("profesional");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("día anterior") << -1 << 2 << "";
        QTest::newRow("desde") << 0 << 2 << "Licencia";
        // Day +3 is the last day of "Licencia" (0 to +3) and the first of "Ausencia Prevista" (+3
        // to +4). Both rows match, and key 1 must win.
        QTest::newRow("superpuestas") << 3 << 2 << "Licencia";
        QTest::newRow("hasta") << 4 << 2 << "Ausencia Prevista";
        QTest::newRow("día posterior") << 5 << 2 << "";
        // Day +2 lies inside the absence of professional 2, so only the filter by professional can
        // give an empty answer for 1.
        QTest::newRow("otro profesional") << 2 << 1 << "";
    }
    void ausencia() {
        QFETCH(int, dias);
        QFETCH(int, profesional);
        QFETCH(QString, motivo);
        const QString sql =
            QStringLiteral("INSERT INTO Vacaciones (IdRegistro, IdProfesional, Motivo, Desde, Hasta) "
                           "VALUES (?, 2, ?, ?, ?)");
        // Key 2 is inserted before key 1 on purpose: a query that merely returned rows in
        // insertion order would answer "Ausencia Prevista" on the shared day.
        Ejecuta(sql, {2, QStringLiteral("Ausencia Prevista"), FormatoFecha(dia.addDays(3)),
                      FormatoFecha(dia.addDays(4))});
        Ejecuta(sql, {1, QStringLiteral("Licencia"), FormatoFecha(dia), FormatoFecha(dia.addDays(3))});
        const auto visto = Turnos::MotivoAusencia(profesional, dia.addDays(dias));
        // An empty motivo in the data row stands for "no absence", so presence is compared first
        // and the text is read only when there is one.
        QCOMPARE(visto.has_value(), !motivo.isEmpty());
        if (visto) QCOMPARE(*visto, motivo);
    }

    void feriado() {
        // As with the absences, the higher key goes in first, so "Primero" can only come back if
        // the choice among holidays of one day doesn't follow insertion order.
        Ejecuta(
            QStringLiteral("INSERT INTO Feriados (IdRegistro, Dia, Descripcion) VALUES (2, ?, 'Segundo')"),
            {FormatoFecha(dia)});
        Ejecuta(
            QStringLiteral("INSERT INTO Feriados (IdRegistro, Dia, Descripcion) VALUES (1, ?, 'Primero')"),
            {FormatoFecha(dia)});
        QCOMPARE(Turnos::Feriado(dia), std::optional<QString>(QStringLiteral("Primero")));
        QVERIFY(!Turnos::Feriado(dia.addDays(1)));
    }

    // The holidays' booking test: any professional's booking of any kind on the day; a
    // booking whose patient row is gone still counts.
    void turnosEnElDia_data() {
        QTest::addColumn<int>("dias");
        QTest::addColumn<bool>("hay");
        QTest::newRow("turno normal") << 0 << true;
        QTest::newRow("día siguiente") << 1 << false;
        QTest::newRow("sobreturno") << 5 << true;
        QTest::newRow("otro profesional, sin paciente") << 10 << true;
        QTest::newRow("día anterior") << -1 << false;
    }
    void turnosEnElDia() {
        QFETCH(int, dias);
        QFETCH(bool, hay);
        // Three bookings at offsets 0, +5 and +10 give the data rows their hits; offsets -1 and +1
        // fall beside the first one and must find nothing.
        Turno(1, 2, dia, "08:00", 40);
        Turno(2, 2, dia.addDays(5), "12:00", 40, "NO", "SOBRETURNO");
        Turno(3, 4, dia.addDays(10), "09:30", 77);
        QCOMPARE(Turnos::HayTurnosDia(dia.addDays(dias)), hay);
    }

    // The absences' booking test: the professional's own bookings from the first day to
    // the last, both included.
    void turnosEnElPeriodo_data() {
        QTest::addColumn<int>("profesional");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<bool>("hay");
        QTest::newRow("primer día") << 2 << 0 << 2 << true;
        QTest::newRow("último día") << 2 << -3 << 0 << true;
        QTest::newRow("entre los extremos, sobreturno") << 2 << 3 << 7 << true;
        // Days +1 to +4 fit exactly between the bookings at 0 and +5, so a range that reached one
        // day too far on either side would turn this true.
        QTest::newRow("entre dos turnos") << 2 << 1 << 4 << false;
        QTest::newRow("antes") << 2 << -5 << -1 << false;
        // Days 0 to +9 hold two bookings of professional 2 and stop one day short of the only
        // booking of professional 4, at +10.
        QTest::newRow("turnos de otro profesional") << 4 << 0 << 9 << false;
        QTest::newRow("el otro profesional, un día") << 4 << 10 << 10 << true;
        // The ends are reversed, +6 to -2. Swapping them would take in the bookings at 0 and +5,
        // so a false answer shows that a reversed period counts as empty.
        QTest::newRow("desde después de hasta") << 2 << 6 << -2 << false;
    }
    void turnosEnElPeriodo() {
        QFETCH(int, profesional);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(bool, hay);
        Turno(1, 2, dia, "08:00", 40);
        // This booking is marked as attended and is an overbooking, and it is the only one between
        // +3 and +7, so neither mark may exclude it from the test.
        Turno(2, 2, dia.addDays(5), "12:00", 40, "SI", "SOBRETURNO");
        Turno(3, 4, dia.addDays(10), "09:30", 40);
        QCOMPARE(Turnos::HayTurnosPeriodo(profesional, dia.addDays(desde), dia.addDays(hasta)), hay);
    }

    // Only a block of the same professional, weekday, start and end repeats one.
    void bloqueRepetido_data() {
        QTest::addColumn<int>("profesional");
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<bool>("existe");
        QTest::newRow("el mismo") << 2 << "Miércoles"
                                  << "08:00"
                                  << "12:00" << true;
        QTest::newRow("otro fin") << 2 << "Miércoles"
                                  << "08:00"
                                  << "11:00" << false;
        QTest::newRow("otro inicio") << 2 << "Miércoles"
                                     << "09:00"
                                     << "12:00" << false;
        QTest::newRow("otro día") << 2 << "Jueves"
                                  << "08:00"
                                  << "12:00" << false;
        QTest::newRow("otro profesional") << 4 << "Miércoles"
                                          << "08:00"
                                          << "12:00" << false;
    }
    void bloqueRepetido() {
        QFETCH(int, profesional);
        QFETCH(QString, dia);
        QFETCH(QString, inicio);
        QFETCH(QString, fin);
        QFETCH(bool, existe);
        // Weekday 4 is stored by name through NombreDia, and the lookup passes the literal
        // "Miércoles", so the two spellings must agree, accent included. Every data row but the
        // first changes just one of the four values compared; the duration of 20 takes no part.
        Horario(1, 2, 4, "08:00", "12:00", 20);
        QCOMPARE(Turnos::ExisteBloque(profesional, dia, inicio, fin), existe);
    }

    // The day's bookings come by time, without those whose patient is gone.
    void turnosDelDia() {
        Paciente(40, QStringLiteral("PEREZ"));
        // Keys run against the clock here: key 1 is at 10:30 and key 2 at 09:00, so ordering by
        // key would fail. Of the other three bookings, one has patient 77, who is not seeded, one
        // belongs to professional 1 and one is on the next day.
        Turno(1, 2, dia, "10:30", 40);
        Turno(2, 2, dia, "09:00", 40);
        Turno(3, 2, dia, "08:00", 77);
        Turno(4, 1, dia, "08:30", 40);
        Turno(5, 2, dia.addDays(1), "08:30", 40);
        const RsPtr rs = Turnos::TurnosDia(2, dia);
        const QVector<Turnos::Reserva> r = Turnos::LeeReservas(*rs);
        // A failed QCOMPARE returns from the test, so the indexing below is reached only with two
        // elements.
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0].hora.toString(), QStringLiteral("09:00"));
        QCOMPARE(r[1].hora.toString(), QStringLiteral("10:30"));
        QCOMPARE(r[1].apellido.toString(), QStringLiteral("PEREZ"));
        QCOMPARE(r[1].idRegistro.toInt(), 1);
        QCOMPARE(r[1].nroTurno.toInt(), 10);
    }

    // Builds a complete booking for the insert tests. It sits among the private slots, but QtTest
    // runs only those without parameters, so it is not taken for a case. Callers change single
    // fields of the returned copy afterwards, as notaVacia does with the note.
    Turnos::NuevoTurno Nuevo(const char* hora, qint64 paciente = 40) {
        Turnos::NuevoTurno t;
        t.fecha = dia;
        t.profesional = 2;
        t.nombreProfesional = QStringLiteral("Lic. Bruno Sosa");
        t.paciente = paciente;
        t.hora = QString::fromLatin1(hora);
        t.nroTurno = Turnos::NroTurno(t.hora);
        t.tipo = QStringLiteral("TURNONORMAL");
        // The apostrophes and accents in this text and the note would break a statement built by
        // pasting values into the SQL, or show a loss in encoding, when the columns are read back.
        t.obraSocial = QStringLiteral("Obra d'Aquí");
        t.nota = QStringLiteral("Trae el análisis de O'Brien");
        t.usuario = 7;
        return t;
    }

    // Every column as the book writes it; the key is the next one, taken at the insert.
    void insertaTurno() {
        const Turnos::TurnoGrabado primero = Turnos::InsertaTurno(Nuevo("10:30"));
        QCOMPARE(primero.id, 1); // an empty table starts at 1
        QVERIFY(!primero.ocupada);
        // Key 9 leaves a gap after key 1, and belongs to another professional. The next insert
        // must get 10, so the key follows the highest one in the whole table; counting rows would
        // give 3.
        Turno(9, 3, dia, "08:00", 41);
        const Turnos::TurnoGrabado segundo = Turnos::InsertaTurno(Nuevo("11:30"));
        QCOMPARE(segundo.id, 10);
        const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM nTurnos WHERE IdRegistro = 1"));
        QCOMPARE(rs->RecordCount(), 1);
        // Each entry is "column=value". The loop below takes the name before the first "=", reads
        // that column and rebuilds the same form, so one comparison covers all the columns and a
        // mismatch names its column.
        const QStringList esperado{"IdRegistro=1",
                                   "Hora=10:30",
                                   "Horario=10:30",
                                   "NroTurno=10",
                                   "Fecha=2024-05-06",
                                   "IdProfesional=2",
                                   "IdPadron=40",
                                   "Asistio=NO",
                                   "IdUsuario=7",
                                   "TipoTurno=TURNONORMAL",
                                   "ObraSocial=Obra d'Aquí",
                                   "NroDia=2",
                                   "Observaciones=Profesional: Lic. Bruno Sosa. Trae el análisis de O'Brien",
                                   "Observaciones1=Trae el análisis de O'Brien",
                                   "Tabla=nTurn",
                                   "IdEspecialidad="};
        QStringList visto;
        for (const QString& c : esperado) {
            const QString campo = c.section(QLatin1Char('='), 0, 0);
            visto << campo + QLatin1Char('=') + rs->Texto(campo);
        }
        QCOMPARE(visto, esperado);
        // The list above only shows that IdEspecialidad reads as empty text; this tells a stored
        // null from an empty string.
        QVERIFY(rs->EsNulo(QStringLiteral("IdEspecialidad")));
        // The slot numbers expected in these tests fit the time in hours rounded to the nearest
        // whole, with halves going to the even number: 10:30 is 10.5 and gives 10, 11:30 is 11.5
        // and gives 12, 08:20 gives 8.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT NroTurno FROM nTurnos WHERE IdRegistro = 10")).toInt(),
                 12);
    }

    // An empty note is stored empty, and the history text ends in the full stop and a blank.
    void notaVacia() {
        Turnos::NuevoTurno t = Nuevo("08:20");
        t.nota.clear();
        Turnos::InsertaTurno(t);
        // The case stores a single booking, so these queries need no WHERE.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT Observaciones FROM nTurnos")).toString(),
                 QStringLiteral("Profesional: Lic. Bruno Sosa. "));
        QCOMPARE(ValorUnico(QStringLiteral("SELECT Observaciones1 FROM nTurnos")).toString(), QString());
        QCOMPARE(ValorUnico(QStringLiteral("SELECT NroTurno FROM nTurnos")).toInt(), 8);
    }

    // A time another workstation booked after any check: the unique index refuses the row,
    // nothing is stored and the holder's time comes back. The same time with another
    // professional, or the same patient at another time, is free.
    void ocupadoPorOtraEstacion() {
        // The row is written through a separate connection before the insert, and the test makes
        // no check in between, so the refusal has to come from the insert itself.
        TurnoDeOtraEstacion(*entorno, 1, 2, dia, "10:30", 41);
        const Turnos::TurnoGrabado r = Turnos::InsertaTurno(Nuevo("10:30"));
        QCOMPARE(r.ocupada, std::optional<QString>(QStringLiteral("10:30")));
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nTurnos")).toInt(), 1);
        // The holder is patient 41 while Nuevo books for 40 by default, which shows that the first
        // row was not overwritten.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT IdPadron FROM nTurnos")).toInt(), 41);
        QCOMPARE(Turnos::HoraOcupada(2, dia, QStringLiteral("10:30")),
                 std::optional<QString>(QStringLiteral("10:30")));
        QVERIFY(!Turnos::HoraOcupada(2, dia, QStringLiteral("11:00")));
        QVERIFY(!Turnos::HoraOcupada(2, dia.addDays(1), QStringLiteral("10:30")));
        QVERIFY(!Turnos::HoraOcupada(3, dia, QStringLiteral("10:30")));

        // Patient 41 now takes the same time with professional 3 and then 11:00 with professional
        // 2. Both go in, so the table ends with three rows, counting the other workstation's.
        Turnos::NuevoTurno otro = Nuevo("10:30", 41);
        otro.profesional = 3;
        QVERIFY(!Turnos::InsertaTurno(otro).ocupada);
        QVERIFY(!Turnos::InsertaTurno(Nuevo("11:00", 41)).ocupada);
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nTurnos")).toInt(), 3);
    }

    // Any other refusal is raised, and leaves nothing stored.
    void otraFalla() {
        // The condition 1 = 1 holds for any row, so every insert into nTurnos is made to fail with
        // an error unrelated to the time being taken.
        Prueba::Falla(QStringLiteral("nTurnos"), QStringLiteral("INSERT"), QStringLiteral("1 = 1"));
        QString error;
        try {
            Turnos::InsertaTurno(Nuevo("10:30"));
        } catch (const ErrorTavelo& e) {
            error = e.Descripcion();
        }
        // The forced failure is removed before the checks, because a failed QVERIFY2 leaves the
        // function at once and would skip the removal. If nothing was raised, error is still empty
        // and the check below fails.
        Prueba::QuitaFalla();
        QVERIFY2(error.contains(QStringLiteral("fallo forzado")), qPrintable(error));
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nTurnos")).toInt(), 0);
    }

    void obraSocialPaciente() {
        Obra(5, QStringLiteral("Obra d'Aquí"));
        Paciente(40, QStringLiteral("PEREZ"), QVariant(), QString(), 5);
        Paciente(41, QStringLiteral("GOMEZ"), QVariant(), QString(), 9); // his insurer's row is gone
        Paciente(42, QStringLiteral("LOPEZ"));                           // the reserved row 0
        QCOMPARE(Turnos::ObraSocialPaciente(40), QStringLiteral("Obra d'Aquí"));
        QCOMPARE(Turnos::ObraSocialPaciente(42), QString());
        // Patient 41 exists but points to insurer 9, which has no row, while 77 has no patient row
        // at all. Both must raise the same message. Patient 42, with insurer 0, gives an empty
        // name and no error.
        for (qint64 sinObra : {41, 77}) {
            QString error;
            try {
                Turnos::ObraSocialPaciente(sinObra);
            } catch (const ErrorTavelo& e) {
                error = e.Descripcion();
            }
            QCOMPARE(error, QStringLiteral("No se encuentra la Obra Social del paciente."));
        }
    }

    // What the free-slot search reads: one professional's blocks of a weekday with their
    // overbooking places, and his bookings of one day by slot number.
    void fuenteBase() {
        // Blocks 1 and 2 are the ones asked for; block 3 differs only by weekday and block 4 by
        // professional, so each filter has a row it must leave out.
        Horario(1, 2, 2, "08:00", "12:00", 15);
        Horario(2, 2, 2, "14:00", "16:00", 30);
        Horario(3, 2, 3, "08:00", "09:00", 30);
        Horario(4, 3, 2, "08:00", "09:00", 30);
        // The Horario helper doesn't write Sobreturnos, so block 2 gets its two places here, and
        // block 1 shows the default as "+0".
        Ejecuta(QStringLiteral("UPDATE nHorarios SET Sobreturnos = 2 WHERE IdHorario = 2"));
        Turno(1, 2, dia, "10:30", 40);
        Turno(2, 2, dia, "09:00", 41, "NO", "SOBRETURNO");
        Turno(3, 3, dia, "08:00", 41);
        Turno(4, 2, dia.addDays(1), "08:00", 41);
        Turnos::FuenteBase fuente;
        const QVector<Turnos::Bloque> b = fuente.BloquesDia(2, 2);
        QCOMPARE(b.size(), 2);
        QStringList bloques;
        for (const Turnos::Bloque& x : b)
            bloques << QStringLiteral("%1-%2/%3+%4")
                           .arg(x.horaInicio.toString(), x.horaFin.toString(), x.duracion.toString(),
                                x.sobreturnos.toString());
        bloques.sort(); // the storage's order is its own
        QCOMPARE(bloques, (QStringList{"08:00-12:00/15+0", "14:00-16:00/30+2"}));
        const QVector<Turnos::Reserva> r = fuente.ReservasDia(2, dia);
        QCOMPARE(r.size(), 2);
        // The 09:00 booking has the higher key but the lower slot number, 9 against 10, so it must
        // come first.
        QCOMPARE(r[0].hora.toString(), QStringLiteral("09:00"));
        QCOMPARE(r[0].tipoTurno.toString(), QStringLiteral("SOBRETURNO"));
        QCOMPARE(r[1].idPadron.toInt(), 40);
        QCOMPARE(r[1].nroDia.toInt(), 2);
        // The search on the stored day: 16 slots from 08:00 and the 09:00 overbooking's place.
        QCOMPARE(Turnos::BuscaTurnoLibreDia(dia, 2, 2, fuente),
                 std::optional<QString>(QStringLiteral("08:00")));
        // The next day, a day past the four weeks read first, another professional.
        Turno(5, 2, dia.addDays(40), "08:00", 40);
        // The same source is asked again after serving another day. The booking at +40 was stored
        // after the first read and lies beyond its 28 days, so finding it takes a new read; +39
        // checks that it is not credited to a neighbouring day.
        QCOMPARE(fuente.ReservasDia(2, dia.addDays(1)).size(), 1);
        QCOMPARE(fuente.ReservasDia(2, dia.addDays(40)).size(), 1);
        QCOMPARE(fuente.ReservasDia(2, dia.addDays(39)).size(), 0);
        QCOMPARE(fuente.ReservasDia(3, dia).size(), 1);
        QCOMPARE(fuente.BloquesDia(3, 2).size(), 1);
        // Back to the first professional and day after asking about others: the answer must still
        // be 2, so what the source keeps from one request must not leak into another.
        QCOMPARE(fuente.ReservasDia(2, dia).size(), 2);
    }

    // The walk over stored weeks: Mondays booked solid for 'llenas' weeks (past the four
    // weeks a source reads at once), another professional's bookings on the free Monday.
    void busquedaSobreLaBase_data() {
        QTest::addColumn<int>("llenas");
        QTest::addColumn<int>("media"); // a week with only 08:00 taken, -1 for none
        QTest::addColumn<int>("semanas");
        QTest::addColumn<QString>("hora");
        QTest::newRow("libre hoy") << 0 << -1 << 0 << "08:00";
        QTest::newRow("seis semanas llenas") << 6 << -1 << 6 << "08:00";
        // Six weeks are booked, but week 4 has only 08:00 taken. The search must stop there, 28
        // days on, and offer 08:30 instead of going on to week 6.
        QTest::newRow("la quinta semana a medias") << 6 << 4 << 4 << "08:30";
    }
    void busquedaSobreLaBase() {
        QFETCH(int, llenas);
        QFETCH(int, media);
        QFETCH(int, semanas);
        QFETCH(QString, hora);
        // An hour in steps of 30 minutes gives two slots, 08:00 and 08:30, so two bookings fill a
        // Monday.
        Horario(1, 2, 2, "08:00", "09:00", 30);
        Horario(2, 3, 2, "08:00", "09:00", 30);
        int id = 0;
        for (int w = 0; w < llenas; ++w) {
            Turno(++id, 2, dia.addDays(7 * w), "08:00", 40);
            // Leaving out this second booking in week 'media' opens its 08:30 slot; with -1 no
            // week matches and all of them are filled.
            if (w != media) Turno(++id, 2, dia.addDays(7 * w), "08:30", 41);
        }
        // Professional 3 holds 08:00 on the first Monday that professional 2 has entirely free.
        // With no full weeks that is the starting day itself, and 08:00 must still be offered.
        Turno(++id, 3, dia.addDays(7 * llenas), "08:00", 41);
        Turnos::FuenteBase fuente;
        const auto libre = Turnos::BuscaTurnoLibre(dia, 2, {QStringLiteral("2")}, fuente);
        // Checked before the result is dereferenced; a failure here ends the case.
        QVERIFY(libre);
        QCOMPARE(libre->dia, dia.addDays(7 * semanas));
        QCOMPARE(libre->hora, hora);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included here, after
// the full definition, for its meta-object code to be compiled.
QTEST_MAIN(TestTurnos)
#include "tst_turnos.moc"
