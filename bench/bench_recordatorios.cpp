// The book's companions: the day's reminders listed from a table of 10,000 (25 a day, or
// all on the day shown), the same with 1,000, 10,000 and 100,000 all on the day beside the
// engine's own read of them, listed again or anew, and the booking detail's save (the
// booking and its patient in one transaction, the row handed back) among 50,000 bookings
// and patients.
#include "appointments/diaturnos.h"
#include "appointments/frmturnosnuevo.h"
#include "appointments/frmturnosobservaciones.h"
#include "appointments/turnos.h"
#include "bench/entorno.h"
#include "bench/ladoalado.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/screens/listacodigos.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr int Recordatorios = 10000;
constexpr int Pacientes = 50000;
const QDate Desde(2031, 1, 1);

// 'cuantos' reminders: 25 on each of 400 days, or every one on the first day.
void SiembraRecordatorios(bool todosElMismoDia, int cuantos = Recordatorios) {
    static std::pair<int, int> sembrado{-1, 0};
    if (sembrado == std::pair{int(todosElMismoDia), cuantos}) return;
    sembrado = {int(todosElMismoDia), cuantos};
    ModZelt::Transaccion t;
    ModZelt::Ejecuta(QStringLiteral("DELETE FROM nRecordatorio WHERE Id <> 0"));
    QSqlQuery q(ModZelt::Conexion());
    q.prepare(QStringLiteral("INSERT INTO nRecordatorio (Id, Descripcion, Fecha) VALUES (?, ?, ?)"));
    for (int i = 1; i <= cuantos; ++i) {
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("Recordatorio número %1 del día").arg(i));
        q.addBindValue(ModZelt::FormatoFecha(todosElMismoDia ? Desde : Desde.addDays(i % 400)));
        if (!q.exec()) std::abort();
    }
    t.Confirma();
}

// The list of the day shown, read and drawn.
void BM_CargaRecordatorios(benchmark::State& state) {
    SiembraRecordatorios(state.range(0) == 1);
    auto* f = new frmTurnosNuevo;
    f->show();
    QCoreApplication::processEvents();
    f->MV1->setSelectedDate(Desde);
    for (auto _ : state) {
        f->CargaRecordatorios();
        f->Lista->viewport()->repaint();
        benchmark::DoNotOptimize(f->Lista->count());
    }
    state.counters["del_dia"] = f->Lista->count();
    delete f;
}
BENCHMARK(BM_CargaRecordatorios)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("todos_el_mismo_dia")
    ->Unit(benchmark::kMillisecond);

// The day's list of every reminder of the table, read and drawn, beside the engine's read
// of the day's reminders. A list filled anew comes to the day from a day without
// reminders each time; otherwise the same day is listed again.
void ListaDelDia(benchmark::State& state, bool anew) {
    const int n = int(state.range(0));
    SiembraRecordatorios(true, n);
    auto* f = new frmTurnosNuevo;
    f->show();
    QCoreApplication::processEvents();
    f->MV1->setSelectedDate(Desde);
    QSqlQuery q(ModZelt::Conexion());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT Descripcion FROM nRecordatorio WHERE Fecha = ? ORDER BY Id"));
    Banco::LadoALado t;
    int leidas = 0;
    // The day changes without the book's day click, which would list it.
    std::optional<QSignalBlocker> sinDia;
    if (anew) sinDia.emplace(f->MV1);
    for (auto _ : state) {
        if (anew) {
            f->MV1->setSelectedDate(Desde.addDays(1));
            f->CargaRecordatorios();
            f->MV1->setSelectedDate(Desde);
        }
        t.Mide(
            [&] {
                f->CargaRecordatorios();
                f->Lista->viewport()->repaint();
            },
            [&] {
                q.addBindValue(ModZelt::FormatoFecha(Desde));
                q.exec();
                leidas = Banco::LeeTodo(q);
            });
    }
    if (f->Lista->count() != n || leidas != n) state.SkipWithError("recordatorios del día");
    t.Informa(state);
    state.counters["del_dia"] = n;
    delete f;
}

// The same day listed again (the book coming back to the front).
void BM_RecordatoriosCrece(benchmark::State& state) {
    ListaDelDia(state, false);
}
BENCHMARK(BM_RecordatoriosCrece)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The day's list filled anew (what lies below the view is laid out afterwards, a batch at a
// time).
void BM_RecordatoriosNuevos(benchmark::State& state) {
    ListaDelDia(state, true);
}
BENCHMARK(BM_RecordatoriosNuevos)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void Llena() {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO ObraSocial (IdObra, Descripcion, IdLocalidad) VALUES (1, 'OSDE', 0)"));
    ModZelt::Ejecuta(QStringLiteral(
        "INSERT INTO ObraSocial (IdObra, Descripcion, IdLocalidad) VALUES (2, 'Swiss Medical', 0)"));
    ModZelt::Transaccion t;
    for (int i = 1; i <= Pacientes; ++i) {
        // Twenty bookings a day, 08:00 to 17:30 every half hour.
        const QString hora = QTime(8, 0).addSecs(1800 * (i % 20)).toString(QStringLiteral("HH:mm"));
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, Telefono, Fecha_Nacimiento, IdObra) "
                           "VALUES (?, ?, '4455-6677', '1980-01-01', 1)"),
            {20000000 + i, QStringLiteral("PACIENTE %1").arg(i)});
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nTurnos (IdRegistro, Hora, Horario, NroTurno, Fecha, IdProfesional, "
                           "IdPadron, Asistio, TipoTurno, ObraSocial, NroDia, Observaciones1) "
                           "VALUES (?, ?, ?, ?, ?, 7, ?, 'NO', 'TURNONORMAL', 'OSDE', 2, '')"),
            {i, hora, hora, int(Turnos::NroTurno(hora)), ModZelt::FormatoFecha(Desde.addDays(i / 20)),
             20000000 + i});
    }
    t.Confirma();
}

// "&Aceptar" of the booking detail: both updates in their transaction and the row given
// back; the dialog is loaded outside the timing.
void BM_GrabaDetalle(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int turno = 1 + (i++ * 7919) % Pacientes;
        frmTurnosObservaciones::Fila fila;
        fila[Turnos::colDocumento] = QString::number(20000000 + turno);
        fila[Turnos::colApellido] = QStringLiteral("PACIENTE");
        fila[Turnos::colObraSocial] = QStringLiteral("OSDE");
        fila[Turnos::colIdTurno] = QString::number(turno);
        frmTurnosObservaciones d;
        d.Carga(fila);
        d.txtTelefono->setText(QStringLiteral(" 15-%1 ").arg(i));
        d.txtObservaciones->setText(QStringLiteral("Trae los análisis %1").arg(i));
        d.cboObra->setEditText(i % 2 ? QStringLiteral("Swiss Medical") : QStringLiteral("OSDE"));
        state.ResumeTiming();
        d.cmdAceptar->click();
        benchmark::DoNotOptimize(d.Grabado());
    }
}
BENCHMARK(BM_GrabaDetalle)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    ModZelt::AnchoPantallaPx = 1024;
    return Banco::CorreEnEntorno(argc, argv, &Llena);
}
