// The laboratory sheet over a catalogue of 150 analyses in 15 groups: building the grid,
// building it and loading a stored sheet into it, and one move of the in-cell editor, each
// drawn (offscreen) before the next; and saving the sheet.
// TAVELO_MOTOR=mariadb runs it on the test server (TAVELO_PRUEBA_PUERTO).
#include "bench/entorno.h"
#include "clinical/seccionlaboratorio.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/screens/editorcelda.h"
#include "core/screens/flexgrid.h"
#include "tests/common/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr int Grupos = 15, PorGrupo = 10, Hoja = 1;

void Llena() {
    using ModZelt::Ejecuta;
    ModZelt::Transaccion t;
    Ejecuta(QStringLiteral("DELETE FROM nAnalisisLaboratorio WHERE IdAnalisis <> 0"));
    Ejecuta(QStringLiteral("DELETE FROM nAnalisisLaboratorioGrupo WHERE IdGrupo <> 0"));
    Ejecuta(QStringLiteral("INSERT INTO nHistoriaLaboratorio (IdRegistro, IdProfesional, IdUsuario, Fecha, "
                           "Descripcion, IdPadron, Tabla, ValoresAnormales) VALUES (?, 3, 3, '2024-06-03', "
                           "'Control anual', 30111222, 'nLabo', '')"),
            {Hoja});
    int id = 1;
    for (int g = 1; g <= Grupos; ++g) {
        Ejecuta(QStringLiteral(
                    "INSERT INTO nAnalisisLaboratorioGrupo (IdGrupo, Descripcion, Orden) VALUES (?, ?, ?)"),
                {g, QStringLiteral("Grupo de análisis %1").arg(g), Grupos - g});
        for (int a = 1; a <= PorGrupo; ++a, ++id) {
            Ejecuta(
                QStringLiteral("INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, "
                               "ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (?, ?, ?, ?, ?, ?, ?, "
                               "'S', 'mg/dL')"),
                {id, QStringLiteral("Análisis %1 del grupo %2").arg(a).arg(g), g, a,
                 QStringLiteral("%1 a %2").arg(a * 10).arg(a * 20), a * 10, a * 20});
            // Below, at and above the range, by turns.
            Ejecuta(QStringLiteral("INSERT INTO nHistoriaLaboratorioDetalle (IdRegistro, IdAnalisis, Valor) "
                                   "VALUES (?, ?, ?)"),
                    {Hoja, id, a * (5 + 10 * (id % 3)) + 0.25});
        }
    }
    t.Confirma();
}

struct Pantalla {
    SeccionLaboratorio seccion;
    Pantalla() {
        seccion.EstableceEdicion([] { return true; });
        seccion.resize(744, 396);
        seccion.show();
        QCoreApplication::processEvents();
    }
};

// The grid built from the catalogue (a blank sheet).
void BM_ArmaHoja(benchmark::State& state) {
    Pantalla p;
    for (auto _ : state) {
        p.seccion.CargaAnalisis();
        QCoreApplication::processEvents();
    }
    state.counters["filas"] = p.seccion.Grilla()->Rows() - 1;
}
BENCHMARK(BM_ArmaHoja)->Unit(benchmark::kMillisecond);

// A stored sheet picked in the list: the grid built again and its 150 results loaded and
// marked.
void BM_CargaHoja(benchmark::State& state) {
    Pantalla p;
    for (auto _ : state) {
        p.seccion.CargaAnalisis();
        p.seccion.SeleccionaCodigoLaboratorio(Hoja);
        QCoreApplication::processEvents();
    }
    int marcados = 0;
    for (const QStringList& f : p.seccion.Filas())
        marcados += f[Laboratorio::ColMarcado] == QLatin1String("S");
    state.counters["marcados"] = marcados;
}
BENCHMARK(BM_CargaHoja)->Unit(benchmark::kMillisecond);

// One Down in the editor: the result committed and marked, the editor moved to the next
// analysis (over a header at each change of group) and opened there; from the top again at
// the end.
void BM_MueveEditor(benchmark::State& state) {
    Pantalla p;
    p.seccion.CargaAnalisis();
    p.seccion.SeleccionaCodigoLaboratorio(Hoja);
    FlexGrid* g = p.seccion.Grilla();
    EditorCelda* e = p.seccion.Editor();
    auto alPrincipio = [&] {
        g->Row(2);
        g->Col(Laboratorio::ColValor);
        e->Abre();
    };
    alPrincipio();
    qint64 pasos = 0;
    for (auto _ : state) {
        if (e->Fila() == g->Rows() - 1) {
            state.PauseTiming();
            alPrincipio();
            state.ResumeTiming();
        }
        const int antes = e->Fila();
        QTest::keyClick(e->Caja(), Qt::Key_Down);
        QCoreApplication::processEvents();
        pasos += e->Fila() - antes;
    }
    state.counters["filas_por_tecla"] = benchmark::Counter(double(pasos), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MueveEditor)->Unit(benchmark::kMillisecond);

// "&Aceptar" on the loaded sheet: its header and 150 results rewritten in one transaction.
void BM_GrabaHoja(benchmark::State& state) {
    Pantalla p;
    p.seccion.CargaAnalisis();
    p.seccion.SeleccionaCodigoLaboratorio(Hoja);
    Laboratorio::Hoja h;
    h.id = Hoja;
    h.profesional = h.usuario = 3;
    h.paciente = QStringLiteral("30111222");
    for (auto _ : state) {
        p.seccion.CompletaHoja(h);
        ModZelt::Transaccion t;
        ModZelt::Ejecuta(Laboratorio::SentenciaHoja(h, false));
        Laboratorio::GrabaResultados(h);
        t.Confirma();
    }
    state.counters["resultados"] = h.resultados.size();
}
BENCHMARK(BM_GrabaHoja)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorreEnEntorno(argc, argv, Llena);
}
