// A booking in the appointment book over 50,000 stored bookings, with one professional
// booked solid for the next 90 days: "&Aceptar" (the clash test, the insert, the day drawn
// again and the next free slot searched from today), and the redraw and the search alone.
// TAVELO_MOTOR=mariadb runs it on the test server (TAVELO_PRUEBA_PUERTO).
#include "appointments/frmturnosnuevo.h"
#include "appointments/turnos.h"
#include "bench/entorno.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTime>
#include <benchmark/benchmark.h>

namespace {

constexpr int Reservas = 50000, Pacientes = 5000, DiasLlenos = 90;
constexpr int Profesional = 3, Otros = 9; // professionals 4 to 12 hold the other bookings
constexpr qlonglong PrimerPaciente = 20000000;

// Monday to Saturday, 08:00-12:00 and 14:00-18:00 in 20-minute slots: 24 a day.
const char* const Bloques[][2] = {{"08:00", "12:00"}, {"14:00", "18:00"}};

QString Hora(int slot) {
    const int m = (slot < 12 ? 8 * 60 : 14 * 60) + (slot % 12) * 20;
    return QTime(m / 60, m % 60).toString(QStringLiteral("HH:mm"));
}

bool DiaDeBloque(const QDate& d) {
    return d.dayOfWeek() != Qt::Sunday;
}

// The first block day after the booked stretch: where the benchmark books.
QDate DiaLibre() {
    QDate d = QDate::currentDate().addDays(DiasLlenos);
    while (!DiaDeBloque(d))
        d = d.addDays(1);
    return d;
}

int llenos = 0;

void Reserva(int id, int profesional, const QDate& dia, const QString& hora, qlonglong paciente) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nTurnos (IdRegistro, Hora, Horario, NroTurno, Fecha, IdProfesional, "
                       "IdPadron, Asistio, IdUsuario, TipoTurno, ObraSocial, NroDia, Observaciones, "
                       "Observaciones1) VALUES (?, ?, ?, ?, ?, ?, ?, 'NO', 1, 'TURNONORMAL', 'OSDE', ?, "
                       "'Profesional: X. Control', 'Control')"),
        {id, hora, hora, Turnos::NroTurno(hora), ModZelt::FormatoFecha(dia), profesional, paciente,
         Turnos::NroDia(dia)});
}

void Llena() {
    using ModZelt::Ejecuta;
    ModZelt::Transaccion t;
    Ejecuta(
        QStringLiteral("INSERT INTO ObraSocial (IdObra, Descripcion, IdLocalidad) VALUES (1, 'OSDE', 0)"));
    for (int i = 0; i < Pacientes; ++i)
        Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, Telefono, "
                               "Fecha_Nacimiento, IdLocalidad, IdObra) VALUES (?, 'DNI', ?, '', '4455-6677', "
                               "?, 0, 1)"),
                {PrimerPaciente + i, QStringLiteral("PACIENTE %1").arg(i),
                 ModZelt::FormatoFecha(QDate(1950, 1, 1).addDays(i * 7))});
    for (int p = Profesional; p <= Profesional + Otros; ++p) {
        Ejecuta(QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario, NivelUsuario, Nombre, "
                               "Categoria) VALUES (?, ?, 1, ?, 'Profesionales')"),
                {p, QStringLiteral("PRO%1").arg(p), QStringLiteral("Profesional %1").arg(p)});
        for (int numero = 2; numero <= 7; ++numero)
            for (int b = 0; b < 2; ++b)
                Ejecuta(QStringLiteral("INSERT INTO nHorarios (IdHorario, IdProfesional, Dia, Consultorio, "
                                       "HoraInicio, HoraFin, Duracion, Sobreturnos, Numero) VALUES "
                                       "(?, ?, ?, '1', ?, ?, 20, 0, ?)"),
                        {p * 100 + numero * 10 + b, p, Turnos::NombreDia(numero),
                         QString::fromLatin1(Bloques[b][0]), QString::fromLatin1(Bloques[b][1]), numero});
    }
    int id = 0;
    // The professional of the benchmark: every slot from today for 90 days.
    const QDate hoy = QDate::currentDate();
    for (QDate d = hoy; d < hoy.addDays(DiasLlenos); d = d.addDays(1))
        if (DiaDeBloque(d))
            for (int s = 0; s < 24; ++s, ++id)
                Reserva(id + 1, Profesional, d, Hora(s), PrimerPaciente + id % Pacientes);
    llenos = id;
    // The others' bookings, every slot of 223 days each, from 300 days before today to 243
    // after.
    for (int k = 0; id < Reservas; ++k, ++id) {
        const int otro = k % Otros;
        const int n = k / Otros;
        const int profesional = Profesional + 1 + otro;
        const QDate d = hoy.addDays(-300 + otro * 40 + n / 24);
        Reserva(id + 1, profesional, d, Hora(n % 24), PrimerPaciente + id % Pacientes);
    }
    t.Confirma();
}

// The book with the professional chosen and the free day after his stretch shown.
frmTurnosNuevo* Libro() {
    auto* f = new frmTurnosNuevo;
    f->show();
    QCoreApplication::processEvents();
    const int i = f->cboPro->findText(QStringLiteral("Profesional %1").arg(Profesional));
    f->cboPro->setCurrentIndex(i);
    f->cboPro_Click(i);
    f->MV1->setSelectedDate(DiaLibre());
    return f;
}

void Comprueba(benchmark::State& state, frmTurnosNuevo* f, const char* hora) {
    const QString esperado =
        QLocale().toString(DiaLibre(), QLocale::LongFormat) + QStringLiteral(" a las ") + QLatin1String(hora);
    if (f->lblTurnoLibre->text() != esperado)
        state.SkipWithError(qPrintable(QStringLiteral("próximo libre: ") + f->lblTurnoLibre->text()));
}

// "&Aceptar" of a booking into the free day's first slot, its grid painted. Between the
// runs, and not timed: the booking deleted, the day drawn again, the slot clicked, "&Nuevo"
// and the patient's number.
void BM_Aceptar(benchmark::State& state) {
    frmTurnosNuevo* f = Libro();
    const QString dia = ModZelt::FormatoFecha(DiaLibre());
    for (auto _ : state) {
        state.PauseTiming();
        ModZelt::Ejecuta(QStringLiteral("DELETE FROM nTurnos WHERE Fecha = ? AND IdProfesional = ?"),
                         {dia, Profesional});
        f->MV1_DateClick(DiaLibre());
        f->grdTurnos->Row(1);
        f->grdTurnos_Click();
        f->cmdAgregar_Click();
        f->txtnro->setText(QString::number(PrimerPaciente + 7));
        f->txtnro_LostFocus();
        state.ResumeTiming();
        f->cmdAceptar_Click();
        f->grdTurnos->viewport()->repaint();
    }
    if (f->grdTurnos->TextMatrix(1, 3) != QLatin1String("PACIENTE 7"))
        state.SkipWithError("no se grabó el turno");
    Comprueba(state, f, "08:20");
    state.counters["reservas"] = ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nTurnos")).toInt();
    state.counters["llenos"] = llenos;
    ModZelt::Ejecuta(QStringLiteral("DELETE FROM nTurnos WHERE Fecha = ? AND IdProfesional = ?"),
                     {dia, Profesional});
    delete f;
}
BENCHMARK(BM_Aceptar)->Unit(benchmark::kMillisecond);

// The day drawn again alone (absence, holiday and reminder queries, bookings, blocks,
// layout, grid painted).
void BM_RedibujaDia(benchmark::State& state) {
    frmTurnosNuevo* f = Libro();
    for (auto _ : state) {
        f->MV1_DateClick(DiaLibre());
        f->grdTurnos->viewport()->repaint();
    }
    state.counters["filas"] = f->grdTurnos->Rows() - 1;
    delete f;
}
BENCHMARK(BM_RedibujaDia)->Unit(benchmark::kMillisecond);

// The search alone: 90 days booked solid, then the free day.
void BM_BuscaTurnoLibre(benchmark::State& state) {
    frmTurnosNuevo* f = Libro();
    for (auto _ : state)
        f->BuscaTurnoLibre();
    Comprueba(state, f, "08:00");
    delete f;
}
BENCHMARK(BM_BuscaTurnoLibre)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorreEnEntorno(argc, argv, Llena, 1);
}
