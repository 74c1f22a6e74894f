// Replacement amounts for a food of a 400-food group, and the membership screen over 5,000
// foods: opening it and one filter keystroke with the food grid rebuilt.
#include "bench/entorno.h"
#include "core/database/conexion.h"
#include "distribution/frmreemplazosyalimentos.h"
#include "distribution/reemplazos.h"

#include "core/screens/flexgrid.h"

#include <QLineEdit>
#include <QRadioButton>
#include <benchmark/benchmark.h>

using namespace ModZelt;

namespace {

constexpr int kAlimentos = 5000, kGrupo = 400;

void Llena() {
    Transaccion t;
    Ejecuta(QStringLiteral("INSERT INTO nAlimentosGrupos (IdGrupo, Descripcion) VALUES (1, 'Cereales'), "
                           "(2, 'Lácteos'), (3, 'Carnes')"));
    for (int i = 1; i <= kAlimentos; ++i) {
        Ejecuta(QStringLiteral(
                    "INSERT INTO nAlimentos (IdAlimento, Descripcion, IdGrupo, Orden) VALUES (?, ?, ?, ?)"),
                {i,
                 QStringLiteral("Alimento %1 %2")
                     .arg(i % 2 ? QStringLiteral("pan") : QStringLiteral("queso"))
                     .arg(i),
                 1 + i % 3, i});
        Ejecuta(QStringLiteral(
                    "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) VALUES (?, 1, ?)"),
                {i, 50 + i % 400});
        if (i <= kGrupo)
            Ejecuta(QStringLiteral("INSERT INTO nReemplazosSeleccion (IdGrupo, IdAlimento) VALUES (2, ?)"),
                    {i});
        else if (i % 10 == 0)
            Ejecuta(QStringLiteral("INSERT INTO nReemplazosSeleccion (IdGrupo, IdAlimento) VALUES (?, ?)"),
                    {3 + i % 5, i});
    }
    t.Confirma();
}

void BM_ListaReemplazos(benchmark::State& estado) {
    const Reemplazos::FuenteBase base;
    for (auto _ : estado) {
        const auto lista = Reemplazos::ListaReemplazos(200, Decimal4(150), base);
        benchmark::DoNotOptimize(lista.size());
    }
}
BENCHMARK(BM_ListaReemplazos)->Unit(benchmark::kMillisecond);

void BM_PantallaAbre(benchmark::State& estado) {
    for (auto _ : estado) {
        frmReemplazosyAlimentos f;
        benchmark::DoNotOptimize(f.FlexAli->Rows());
    }
}
BENCHMARK(BM_PantallaAbre)->Unit(benchmark::kMillisecond);

// Typing "alimento 1" and back, one keystroke per step, each rebuilding the food grid
// (begins with / anywhere).
void BM_PantallaFiltra(benchmark::State& estado) {
    frmReemplazosyAlimentos f;
    (estado.range(0) ? f.Option2 : f.Option1)->setChecked(true);
    const QString texto = estado.range(0) ? QStringLiteral("queso 1") : QStringLiteral("alimento 1");
    QStringList pasos;
    for (int i = 1; i <= texto.size(); ++i)
        pasos << texto.left(i);
    for (int i = texto.size() - 1; i >= 1; --i)
        pasos << texto.left(i);
    int i = 0;
    for (auto _ : estado)
        f.txtfiltro->setText(pasos[i++ % pasos.size()]);
    estado.counters["filas"] = f.FlexAli->Rows() - 1;
}
BENCHMARK(BM_PantallaFiltra)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorreEnEntorno(argc, argv, &Llena);
}
