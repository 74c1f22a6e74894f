// The appointment book's day: four blocks of 10-minute slots holding 60 bookings, laid
// out, drawn into the slot grid, and chosen on the calendar (queries included).
#include "appointments/diaturnos.h"
#include "appointments/frmturnosnuevo.h"
#include "appointments/grillaturnos.h"
#include "appointments/turnos.h"
#include "bench/comun.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "tests/common/prueba.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

// Bookings follow the 10-minute slots without a break, so at most 66 fit the four blocks: number
// 65 falls at 19:55, while number 66 would fall at 20:00, when the last block ends.
constexpr int Reservas = 60;
// Fixed dates give the two layout benchmarks the same input on every run. BM_EligeDia takes its
// day from the clock instead, through SiembraDia.
const QDate Hoy(2024, 5, 6);
const QDate Dia(2024, 5, 13); // a Monday a week later

// 08:00-11:00, 11:00-13:00, 14:00-17:00 and 17:00-20:00: 66 slots.
QVector<Turnos::Bloque> Bloques() {
    // The only gap in the day is 13:00 to 14:00. HoraReserva jumps over it with its own constants,
    // so a change to these hours has to be made there too.
    return {{QStringLiteral("08:00"), QStringLiteral("11:00"), 10},
            {QStringLiteral("11:00"), QStringLiteral("13:00"), 10},
            {QStringLiteral("14:00"), QStringLiteral("17:00"), 10},
            {QStringLiteral("17:00"), QStringLiteral("20:00"), 10}};
}

// Booking i: one in six at five past its slot (a row of its own), the rest on slots.
QString HoraReserva(int i) {
    // The first 30 bookings fill the morning and the rest start at 14:00, 60 minutes being added
    // from booking 30 on. Booking 5 gives 480 + 50 + 5 = 535, or 08:55, leaving the 08:50 slot
    // without a booking; booking 30 gives 480 + 300 + 60 = 840, or 14:00.
    const int minutos = 8 * 60 + i * 10 + (i % 6 == 5 ? 5 : 0) + (i >= 30 ? 60 : 0);
    // Both parts are padded to two digits, so 485 minutes would read 08:05.
    return QStringLiteral("%1:%2")
        .arg(minutos / 60, 2, 10, QLatin1Char('0'))
        .arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

QVector<Turnos::Reserva> ReservasDia() {
    QVector<Turnos::Reserva> r;
    for (int i = 0; i < Reservas; ++i) {
        // Each value derives from i alone, so repeated calls return equal lists, with patient and
        // record numbers that do not repeat within a list.
        Turnos::Reserva t;
        t.hora = HoraReserva(i);
        t.nroTurno = Turnos::NroTurno(t.hora.toString());
        t.idPadron = 20000000 + i;
        t.asistio = i % 3 == 0 ? QStringLiteral("SI") : QStringLiteral("NO");
        // The same test as in HoraReserva: the ten bookings set five minutes off their slot are
        // the ones marked SOBRETURNO.
        t.tipoTurno = i % 6 == 5 ? QStringLiteral("SOBRETURNO") : QStringLiteral("TURNONORMAL");
        t.observaciones1 = QStringLiteral("Control mensual");
        t.idRegistro = i + 1;
        t.obraSocial = QStringLiteral("OSDE");
        t.apellido = QStringLiteral("PACIENTE %1").arg(i);
        t.telefono = QStringLiteral("4455-6677");
        t.fechaNacimiento = QDate(1980, 1, 1).addDays(i * 97);
        r.append(t);
    }
    return r;
}

void BM_DisponeDia(benchmark::State& state) {
    // Input is built before the loop, so the timing covers the layout alone.
    const auto bloques = Bloques();
    const auto reservas = ReservasDia();
    for (auto _ : state) {
        const Turnos::DiaTurnos d = Turnos::DisponeDia(Dia, Hoy, bloques, reservas, 1024, true);
        benchmark::DoNotOptimize(d.filas.size());
    }
    state.counters["filas"] =
        double(Turnos::DisponeDia(Dia, Hoy, bloques, reservas, 1024, true).filas.size());
}
BENCHMARK(BM_DisponeDia)->Unit(benchmark::kMillisecond);

// The layout drawn into a shown grid, painted once.
void BM_DisponeYMuestra(benchmark::State& state) {
    const auto bloques = Bloques();
    const auto reservas = ReservasDia();
    FlexGrid grilla;
    grilla.resize(593, 201);
    grilla.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        Turnos::MuestraDiaTurnos(&grilla, Turnos::DisponeDia(Dia, Hoy, bloques, reservas, 1024, true));
        // repaint() paints at once, whereas update() would wait for an event loop that does not
        // run between iterations, leaving the painting out of the timing.
        grilla.viewport()->repaint();
        benchmark::DoNotOptimize(grilla.Rows());
    }
    state.counters["filas"] = grilla.Rows() - 1;
}
BENCHMARK(BM_DisponeYMuestra)->Unit(benchmark::kMillisecond);

// The professional's Monday blocks and the day's bookings, stored once; gives the day.
QDate SiembraDia() {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Nombre, Categoria) VALUES "
                       "(7, 'alfa', 'Lic. Bruno Sosa', 'Profesionales')"));
    const auto bloques = Bloques();
    for (int i = 0; i < bloques.size(); ++i)
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nHorarios (IdHorario, IdProfesional, Dia, Consultorio, "
                           "HoraInicio, HoraFin, Duracion, Numero) VALUES (?, 7, 'Lunes', '1', ?, ?, 10, 2)"),
            {i + 1, bloques[i].horaInicio, bloques[i].horaFin});
    // Gives a day one to seven days ahead, never today: a Monday adds 8 - 1 = 7 and a Sunday 8 - 7
    // = 1. It has to be a Monday to agree with the 'Lunes' blocks and the day number 2 stored with
    // them and with the bookings.
    const QDate dia = QDate::currentDate().addDays(8 - QDate::currentDate().dayOfWeek()); // next Monday
    {
        // One transaction holds the 120 inserts, a patient and a booking for each of the 60.
        ModZelt::Transaccion t;
        for (const Turnos::Reserva& r : ReservasDia()) {
            ModZelt::Ejecuta(
                QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, Telefono, Fecha_Nacimiento, "
                               "IdObra) VALUES (?, ?, ?, ?, 0)"),
                {r.idPadron, r.apellido, r.telefono, ModZelt::FormatoFecha(r.fechaNacimiento)});
            ModZelt::Ejecuta(
                QStringLiteral("INSERT INTO nTurnos (IdRegistro, Hora, Horario, NroTurno, Fecha, "
                               "IdProfesional, IdPadron, Asistio, TipoTurno, ObraSocial, NroDia, "
                               "Observaciones1) VALUES (?, ?, ?, ?, ?, 7, ?, ?, ?, ?, 2, ?)"),
                {r.idRegistro, r.hora, r.hora, r.nroTurno, ModZelt::FormatoFecha(dia), r.idPadron, r.asistio,
                 r.tipoTurno, r.obraSocial, r.observaciones1});
        }
        t.Confirma();
    }
    return dia;
}

// A day click in the book: absence, holiday and reminder queries, the day's bookings and
// blocks, the layout and the grid, painted.
void BM_EligeDia(benchmark::State& state) {
    // The library may call this function several times while settling the iteration count. The
    // static keeps the seeding to the first call, as another would insert the same fixed ids
    // again.
    static const QDate dia = SiembraDia();
    auto* f = new frmTurnosNuevo;
    f->show();
    QCoreApplication::processEvents();
    f->cboPro->setCurrentIndex(0);
    // Setting the index in code does not emit the combo's activated signal, so the handler is
    // called directly.
    f->cboPro_Click(0);
    f->MV1->setSelectedDate(dia);
    for (auto _ : state) {
        f->MV1_DateClick(dia);
        f->grdTurnos->viewport()->repaint();
        benchmark::DoNotOptimize(f->grdTurnos->Rows());
    }
    state.counters["filas"] = f->grdTurnos->Rows() - 1;
    delete f;
}
BENCHMARK(BM_EligeDia)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Comes before QApplication, because Qt chooses its platform plugin when that object is
    // constructed.
    Banco::PlataformaFueraDePantalla();
    QApplication app(argc, argv);
    Prueba::Entorno entorno;
    Prueba::EstableceLocale(QStringLiteral("es_AR"));
    // The same width that the layout benchmarks pass to DisponeDia.
    ModZelt::AnchoPantallaPx = 1024;
    Banco::Corre(argc, argv);
    return 0;
}
