// The eating-habits record against catalogues of 100 questions and 200 foods, every one
// answered: opening the window (both grids built and the stored record loaded into them,
// drawn offscreen), and "&Aceptar" (the header, 200 frequencies and 100 answers rewritten
// in one transaction). TAVELO_MOTOR=mariadb runs it on the test server
// (TAVELO_PRUEBA_PUERTO).
#include "bench/entorno.h"
#include "clinical/frmhabitos.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/screens/flexgrid.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

constexpr int Preguntas = 100, Alimentos = 200, Registro = 1;
constexpr qlonglong Paciente = 30111222;

void Llena() {
    using ModZelt::Ejecuta;
    ModZelt::Transaccion t;
    Ejecuta(QStringLiteral("DELETE FROM nHabitosPre"));
    Ejecuta(QStringLiteral("DELETE FROM nHabitosTabla"));
    Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, Fecha_Nacimiento, Sexo) "
                           "VALUES (?, 'DNI', 'GARCÍA MARÍA LAURA', '', '1985-03-15', 'MUJER')"),
            {Paciente});
    Ejecuta(QStringLiteral("INSERT INTO nHabitos (IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario) "
                           "VALUES (?, ?, '2024-06-03', 'Control anual', 3)"),
            {Registro, Paciente});
    // Orders run against the keys, so the grids are sorted by the database.
    for (int i = 1; i <= Preguntas; ++i) {
        Ejecuta(QStringLiteral("INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (?, ?, ?)"),
                {i, QStringLiteral("¿Pregunta número %1 del cuestionario?").arg(i), Preguntas - i});
        Ejecuta(QStringLiteral("INSERT INTO nHabitosRes (IdRegistro, IdTabla, Respuesta) VALUES (?, ?, ?)"),
                {Registro, i, QStringLiteral("Respuesta a la pregunta %1").arg(i)});
    }
    for (int i = 1; i <= Alimentos; ++i) {
        Ejecuta(QStringLiteral("INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (?, ?, ?)"),
                {i, QStringLiteral("Alimento número %1").arg(i), Alimentos - i});
        Ejecuta(QStringLiteral(
                    "INSERT INTO nHabitosDetalle (IdRegistro, IdTabla, Dia, Semana) VALUES (?, ?, ?, ?)"),
                {Registro, i, QString::number(i % 4), QString::number(i % 4 * 7)});
    }
    t.Confirma();
}

// The window for the patient, shown and drawn.
frmHabitos* Abre() {
    ModZelt::IdPadronActual = QString::number(Paciente);
    auto* f = new frmHabitos;
    f->show();
    QCoreApplication::processEvents();
    return f;
}

void Pulsa(QWidget* f, const char* boton) {
    f->findChild<QPushButton*>(QString::fromLatin1(boton))->click();
}

// Opening: the window built, both grids filled from the catalogues and the record's 300
// stored values brought into them, drawn; then closed (not timed).
void BM_AbreRegistro(benchmark::State& state) {
    int filas = 0;
    for (auto _ : state) {
        frmHabitos* f = Abre();
        state.PauseTiming();
        filas = f->findChild<FlexGrid*>(QStringLiteral("Flex1"))->Rows() +
                f->findChild<FlexGrid*>(QStringLiteral("Flex"))->Rows() - 2;
        delete f;
        state.ResumeTiming();
    }
    state.counters["filas"] = filas;
}
BENCHMARK(BM_AbreRegistro)->Unit(benchmark::kMillisecond);

// "&Aceptar" after "&Editar" (not timed): the header updated, both detail sets deleted and
// inserted again, committed, "Operación realizada" recorded.
void BM_GrabaRegistro(benchmark::State& state) {
    frmHabitos* f = Abre();
    for (auto _ : state) {
        state.PauseTiming();
        Pulsa(f, "cmdModificar");
        state.ResumeTiming();
        Pulsa(f, "cmdAceptar");
        QCoreApplication::processEvents();
    }
    state.counters["filas"] =
        ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHabitosRes")).toInt() +
        ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHabitosDetalle")).toInt();
    delete f;
}
BENCHMARK(BM_GrabaRegistro)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorreEnEntorno(argc, argv, Llena);
}
