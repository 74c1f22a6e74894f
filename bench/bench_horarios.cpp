// What the schedules, holidays and absences screens ask of a practice with 50,000 bookings:
// the holiday's booking test of a day, the absence's test of a month for one professional,
// and the schedules screen's list of a professional with 40 blocks.
// TAVELO_MOTOR=mariadb runs it on the test server (TAVELO_PRUEBA_PUERTO).
#include "appointments/frmhorarios.h"
#include "appointments/turnos.h"
#include "bench/entorno.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/screens/listacodigos.h"

#include <QApplication>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

// Ten professionals (2 to 11) with ten bookings each on every weekday from Monday
// 2030-01-07 on: 500 weekdays, 50,000 bookings. Professional 12 has none.
constexpr int Profesionales = 10, PorDia = 10, Dias = 500, Bloques = 40;
const QDate Primero(2030, 1, 7);

QDate DiaHabil(int i) {
    return Primero.addDays(i / 5 * 7 + i % 5);
}

void Llena() {
    using ModZelt::Ejecuta;
    ModZelt::Transaccion t;
    for (int p = 2; p <= Profesionales + 2; ++p)
        Ejecuta(QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Nombre, Categoria) VALUES "
                               "(?, ?, ?, 'Profesionales')"),
                {p, QStringLiteral("prof%1").arg(p, 2, 10, QLatin1Char('0')),
                 QStringLiteral("Profesional %1").arg(p)});
    // A hundred bookings a statement: one weekday of every professional.
    QString sql = QStringLiteral("INSERT INTO nTurnos (IdRegistro, Hora, Horario, NroTurno, Fecha, "
                                 "IdProfesional, IdPadron, Asistio, TipoTurno, NroDia) VALUES ");
    for (int i = 0; i < Profesionales * PorDia; ++i)
        sql += i ? QStringLiteral(", (?, ?, ?, ?, ?, ?, ?, 'NO', 'TURNONORMAL', ?)")
                 : QStringLiteral("(?, ?, ?, ?, ?, ?, ?, 'NO', 'TURNONORMAL', ?)");
    int id = 0;
    for (int d = 0; d < Dias; ++d) {
        const QDate dia = DiaHabil(d);
        QVariantList valores;
        for (int p = 2; p < Profesionales + 2; ++p)
            for (int k = 0; k < PorDia; ++k) {
                const QString hora = QStringLiteral("%1:%2")
                                         .arg(8 + k / 2, 2, 10, QLatin1Char('0'))
                                         .arg(k % 2 * 30, 2, 10, QLatin1Char('0'));
                valores << ++id << hora << hora << Turnos::NroTurno(hora) << ModZelt::FormatoFecha(dia) << p
                        << 20000000 + id % 3000 << Turnos::NroDia(dia);
            }
        Ejecuta(sql, valores);
    }
    // Forty blocks of every professional: eight a weekday, Monday to Friday.
    int bloque = 0;
    for (int p = 2; p < Profesionales + 2; ++p)
        for (int b = 0; b < Bloques; ++b) {
            const int numero = 2 + b / 8;
            const QString inicio = QStringLiteral("%1:00").arg(7 + b % 8, 2, 10, QLatin1Char('0'));
            const QString fin = QStringLiteral("%1:45").arg(7 + b % 8, 2, 10, QLatin1Char('0'));
            Ejecuta(QStringLiteral("INSERT INTO nHorarios (IdHorario, IdProfesional, Dia, Consultorio, "
                                   "HoraInicio, HoraFin, Duracion, Periodicidad, Numero, Observaciones) "
                                   "VALUES (?, ?, ?, '1', ?, ?, 15, 'Semanal', ?, 'Consultorio central')"),
                    {++bloque, p, Turnos::NombreDia(numero), inicio, fin, numero});
        }
    t.Confirma();
}

// The holiday's test of a day: a weekday with 100 bookings, and a Saturday with none.
void BM_TurnosDelDia(benchmark::State& state) {
    const QDate habil = DiaHabil(250);
    const QDate dia = state.range(0) ? habil : habil.addDays(Qt::Saturday - habil.dayOfWeek());
    bool hay = false;
    for (auto _ : state) {
        hay = Turnos::HayTurnosDia(dia);
        benchmark::DoNotOptimize(hay);
    }
    state.counters["hay"] = hay;
}
BENCHMARK(BM_TurnosDelDia)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The absence's test of a month (2031-03-01 to 2031-03-31, 2,100 bookings of the ten
// professionals): one of them, whose bookings are found, and professional 12, who has
// none, so every booking of the month is looked at.
void BM_TurnosDelMes(benchmark::State& state) {
    const qlonglong profesional = state.range(0);
    bool hay = false;
    for (auto _ : state) {
        hay = Turnos::HayTurnosPeriodo(profesional, QDate(2031, 3, 1), QDate(2031, 3, 31));
        benchmark::DoNotOptimize(hay);
    }
    state.counters["hay"] = hay;
}
BENCHMARK(BM_TurnosDelMes)->Arg(7)->Arg(12)->Unit(benchmark::kMillisecond);

// Choosing a professional in the schedules screen: the boxes emptied, the 40 blocks read
// among 400 and bound to the list, which is drawn.
void BM_ListaProfesional(benchmark::State& state) {
    auto* f = new frmhorarios;
    f->show();
    QCoreApplication::processEvents();
    auto* prof = f->findChild<ListaCodigos*>(QStringLiteral("cboprof"));
    auto* lista = f->findChild<QTableView*>(QStringLiteral("dgHorarios"));
    prof->Lee();
    const int i = prof->findText(QStringLiteral("Profesional 7"));
    prof->setCurrentIndex(i);
    for (auto _ : state) {
        emit prof->activated(i);
        lista->viewport()->repaint();
        benchmark::DoNotOptimize(lista->model()->rowCount());
    }
    state.counters["bloques"] = lista->model()->rowCount();
    delete f;
}
BENCHMARK(BM_ListaProfesional)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorreEnEntorno(argc, argv, Llena);
}
