// The appointment tables on the engine of the run, and the book's day queries.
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

class TestTurnos : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;
    const QDate dia{2024, 5, 6};

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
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
        Ejecuta(QStringLiteral("SELECT %1 FROM %2").arg(columnas, tabla));
    }

    void sobreturnosPorDefecto() {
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
        QTest::newRow("superpuestas") << 3 << 2 << "Licencia";
        QTest::newRow("hasta") << 4 << 2 << "Ausencia Prevista";
        QTest::newRow("día posterior") << 5 << 2 << "";
        QTest::newRow("otro profesional") << 2 << 1 << "";
    }
    void ausencia() {
        QFETCH(int, dias);
        QFETCH(int, profesional);
        QFETCH(QString, motivo);
        const QString sql =
            QStringLiteral("INSERT INTO Vacaciones (IdRegistro, IdProfesional, Motivo, Desde, Hasta) "
                           "VALUES (?, 2, ?, ?, ?)");
        Ejecuta(sql, {2, QStringLiteral("Ausencia Prevista"), FormatoFecha(dia.addDays(3)),
                      FormatoFecha(dia.addDays(4))});
        Ejecuta(sql, {1, QStringLiteral("Licencia"), FormatoFecha(dia), FormatoFecha(dia.addDays(3))});
        const auto visto = Turnos::MotivoAusencia(profesional, dia.addDays(dias));
        QCOMPARE(visto.has_value(), !motivo.isEmpty());
        if (visto) QCOMPARE(*visto, motivo);
    }

    void feriado() {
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
        QTest::newRow("entre dos turnos") << 2 << 1 << 4 << false;
        QTest::newRow("antes") << 2 << -5 << -1 << false;
        QTest::newRow("turnos de otro profesional") << 4 << 0 << 9 << false;
        QTest::newRow("el otro profesional, un día") << 4 << 10 << 10 << true;
        QTest::newRow("desde después de hasta") << 2 << 6 << -2 << false;
    }
    void turnosEnElPeriodo() {
        QFETCH(int, profesional);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(bool, hay);
        Turno(1, 2, dia, "08:00", 40);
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
        Horario(1, 2, 4, "08:00", "12:00", 20);
        QCOMPARE(Turnos::ExisteBloque(profesional, dia, inicio, fin), existe);
    }

    // The day's bookings come by time, without those whose patient is gone.
    void turnosDelDia() {
        Paciente(40, QStringLiteral("PEREZ"));
        Turno(1, 2, dia, "10:30", 40);
        Turno(2, 2, dia, "09:00", 40);
        Turno(3, 2, dia, "08:00", 77);
        Turno(4, 1, dia, "08:30", 40);
        Turno(5, 2, dia.addDays(1), "08:30", 40);
        const RsPtr rs = Turnos::TurnosDia(2, dia);
        const QVector<Turnos::Reserva> r = Turnos::LeeReservas(*rs);
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0].hora.toString(), QStringLiteral("09:00"));
        QCOMPARE(r[1].hora.toString(), QStringLiteral("10:30"));
        QCOMPARE(r[1].apellido.toString(), QStringLiteral("PEREZ"));
        QCOMPARE(r[1].idRegistro.toInt(), 1);
        QCOMPARE(r[1].nroTurno.toInt(), 10);
    }
};

QTEST_MAIN(TestTurnos)
#include "tst_turnos.moc"
