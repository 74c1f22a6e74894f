// The patient's replacement list over 5,000 foods: a click on a food line of a 400-food
// group (its candidates listed and ticked from a 240-entry working list), and the two line
// household-measure editors loading 240 lines.
#include "bench/entorno.h"
#include "core/database/conexion.h"
#include "core/screens/flexgrid.h"
#include "distribution/frmreemedita.h"
#include "distribution/frmreemeditaequi.h"
#include "distribution/frmtabladiariaequi.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

using namespace ModZelt;

namespace {

constexpr int kAlimentos = 5000, kGrupo = 400, kLineas = 240;
constexpr qlonglong kPaciente = 20111222;

void Llena() {
    Transaccion t;
    Ejecuta(QStringLiteral("INSERT INTO nAlimentosGrupos (IdGrupo, Descripcion) VALUES (1, 'Cereales'), "
                           "(2, 'Lácteos'), (3, 'Carnes')"));
    for (int i = 1; i <= kAlimentos; ++i) {
        Ejecuta(
            QStringLiteral("INSERT INTO nAlimentos (IdAlimento, Descripcion, IdGrupo, Orden, PorcionDesde, "
                           "PorcionHasta, Cantidad, Equivalencia) VALUES (?, ?, ?, ?, 1, 1000, 30, 'taza')"),
            {i, QStringLiteral("Alimento %1 de nombre largo que ocupa más de una línea en la grilla").arg(i),
             1 + i % 3, i});
        Ejecuta(QStringLiteral(
                    "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) VALUES (?, 1, ?)"),
                {i, 50 + i % 400});
        if (i <= kGrupo)
            Ejecuta(QStringLiteral("INSERT INTO nReemplazosSeleccion (IdGrupo, IdAlimento) VALUES (2, ?)"),
                    {i});
    }
    Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, Sexo, Fecha_Nacimiento) VALUES "
                           "(?, 'PEREZ', 'VARON', '1985-06-01')"),
            {kPaciente});
    Ejecuta(QStringLiteral("INSERT INTO nTablaCalorias (IdRegistro, Fecha, IdPadron, IdCalorias, IdUsuario) "
                           "VALUES (10, '2024-03-16', ?, 1, 3)"),
            {kPaciente});
    Ejecuta(QStringLiteral("INSERT INTO nReemplazos (IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario) "
                           "VALUES (10, ?, '2024-03-16', '', 3)"),
            {kPaciente});
    // 40 lines of the group's foods; the working list ticks six replacements of each.
    for (int l = 1; l <= 40; ++l) {
        Ejecuta(QStringLiteral("INSERT INTO nTablaCaloriasDetalles (IdRegistro, IdAlimento, Cantidad, Linea) "
                               "VALUES (10, ?, 150, ?)"),
                {l * 5, l});
        for (int r = 1; r <= kLineas / 40; ++r)
            Ejecuta(QStringLiteral("INSERT INTO nReemplazosDetalles (IdRegistro, IdAlimento, Cantidad1, "
                                   "IdAlimentoReem, Cantidad2, Equivalencia) VALUES (10, ?, 150, ?, 120, "
                                   "'1 taza')"),
                    {l * 5, 200 + r * 7});
    }
    // A distribution of 240 lines over six intakes.
    for (int l = 1; l <= kLineas; ++l)
        Ejecuta(
            QStringLiteral("INSERT INTO nTablaDiariaDetalles (IdRegistro, IdAlimento, IdDiaria, Cantidad, "
                           "Equivalencia, Linea) VALUES (1, ?, ?, 100, '1 taza', ?)"),
            {l * 3, 1 + l % 6, l});
    t.Confirma();
}

// A click on a food line: the grid of candidates prepared, the 399 others of its group
// listed with their amounts and heights, and the ticks of the working list set.
void BM_ClicLinea(benchmark::State& estado) {
    IdPadronActual = QString::number(kPaciente);
    frmReemEdita f;
    f.Carga();
    int marcadas = 0;
    for (auto _ : estado) {
        f.FlexAli->Row(1);
        f.FlexAli_Click();
        benchmark::DoNotOptimize(f.FlexReem->Rows());
    }
    for (int r = 1; r < f.FlexReem->Rows(); ++r)
        marcadas += f.FlexReem->Imagen(r, 1).isNull() ? 0 : 1;
    estado.counters["candidatos"] = f.FlexReem->Rows() - 1;
    estado.counters["tildes"] = marcadas;
}
BENCHMARK(BM_ClicLinea)->Unit(benchmark::kMillisecond);

// An editor's load of 240 lines (read, written, each row sized to its wrapped name).
template <class T> void CargaEditor(benchmark::State& estado, const char* registro) {
    T f;
    f.txtCodigo->setText(QString::fromLatin1(registro));
    for (auto _ : estado) {
        f.CargaLineas();
        benchmark::DoNotOptimize(f.Flex->Rows());
    }
    estado.counters["lineas"] = f.Flex->Rows() - 1;
}
void BM_EditorDistribucion(benchmark::State& estado) {
    CargaEditor<frmTablaDiariaEqui>(estado, "1");
}
void BM_EditorReemplazos(benchmark::State& estado) {
    CargaEditor<frmReemEditaEqui>(estado, "10");
}
BENCHMARK(BM_EditorDistribucion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorReemplazos)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorreEnEntorno(argc, argv, &Llena);
}
