// The pie-diagram designer with twelve slices taking part: "Graficar" (the slice list read
// from the grid, the legend and the pie with its rim drawn and shown) and "&Guardar" (the
// 313 × 289 bitmap written to Imagenes, replacing the file of the run before).
#include "bench/comun.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/platform/programa.h"
#include "core/screens/flexgrid.h"
#include "plates/frmgraficarimagen.h"

#include <QDir>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int Sectores = 12;
QString ultimoMensaje;

// The screen's own steps, as its buttons run them.
class Pantalla : public frmGraficarImagen {
  public:
    void Porcentajes() {
        for (int fila = 1; fila < FlexCom->Rows(); ++fila)
            FlexCom->TextMatrix(fila, 2, QString::number(fila * 3));
    }
    void Nombre(const QString& nombre) { txtNombre->setText(nombre); }
    void Grafica() { cmdGraficar_Click(); }
    void Guarda() { cmdGuardar_Click(); }
};

void Llena() {
    QDir(CarpetaPrograma()).mkpath(QStringLiteral("Imagenes"));
    ModZelt::Ejecuta(QStringLiteral("DELETE FROM nPlatoComponentes"));
    for (int i = 1; i <= Sectores; ++i)
        ModZelt::Ejecuta(
            QStringLiteral(
                "INSERT INTO nPlatoComponentes (Id, Descripcion, Color, Orden) VALUES (?, ?, ?, ?)"),
            {i, QStringLiteral("Componente %1").arg(i), QString::number(0x123456 * i % 0x1000000), i});
}

void BM_Graficar(benchmark::State& state) {
    auto* f = new Pantalla;
    f->show();
    f->Porcentajes();
    for (auto _ : state)
        f->Grafica();
    if (!ultimoMensaje.isEmpty()) state.SkipWithError(qPrintable(ultimoMensaje));
    state.counters["sectores"] = Sectores;
    delete f;
}
BENCHMARK(BM_Graficar)->Unit(benchmark::kMillisecond);

void BM_Guardar(benchmark::State& state) {
    auto* f = new Pantalla;
    f->show();
    f->Porcentajes();
    f->Grafica();
    f->Nombre(QStringLiteral("Plato de prueba"));
    for (auto _ : state)
        f->Guarda();
    if (ultimoMensaje != QStringLiteral("Imagen guardada")) state.SkipWithError(qPrintable(ultimoMensaje));
    delete f;
}
BENCHMARK(BM_Guardar)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // "Imagen guardada" and any error are kept, never shown.
    return Banco::CorrePantallas(argc, argv, Llena, ultimoMensaje);
}
