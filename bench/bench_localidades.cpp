// The localities screen over 10,000 rows: opening it, and the filter at each keystroke.
#include "bench/comun.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/esquema.h"
#include "core/platform/programa.h"
#include "patients/frmlocalidades.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Filas = 10000;

void LlenaLocalidades() {
    static const char* nombres[] = {"San",   "Santa",  "Villa", "General", "Puerto", "Colonia", "Río",
                                    "Monte", "Laguna", "Cerro", "Paso",    "Nueva",  "Los",     "Las"};
    static const char* segundos[] = {"Martín", "Rosa",  "María",     "Carlos",    "Alegre", "Norte", "Sur",
                                     "Grande", "Chico", "del Valle", "Esperanza", "Viejo",  "Tala"};
    ModZelt::Transaccion t;
    for (int i = 1; i <= Filas; ++i) {
        const QString d =
            QStringLiteral("%1 %2 %3")
                .arg(QString::fromUtf8(nombres[i % 14]), QString::fromUtf8(segundos[(i / 14) % 13]))
                .arg(i);
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal, "
                                        "Observaciones) VALUES (?, ?, ?, ?)"),
                         {i, d, 1000 + i % 8000, QStringLiteral("observación de la localidad %1").arg(i)});
    }
    t.Confirma();
}

// Load: the list query of every row, the grid bound to it, the count.
void BM_AbrePantalla(benchmark::State& state) {
    for (auto _ : state) {
        auto* f = new frmlocalidades;
        f->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(f->Lista()->RecordCount());
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbrePantalla)->Unit(benchmark::kMillisecond);

// One keystroke in the filter box, typing and erasing a text (never empty), with the
// grid repainted.
void BM_FiltroPorTecla(benchmark::State& state) {
    auto* f = new frmlocalidades;
    f->show();
    auto* filtro = f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"));
    const QString texto = QStringLiteral("santa rosa 1");
    int n = 1, paso = 1;
    for (auto _ : state) {
        filtro->setText(texto.left(n));
        QCoreApplication::processEvents();
        if (n == texto.size())
            paso = -1;
        else if (n == 1)
            paso = 1;
        n += paso;
    }
    state.counters["filas"] = Filas;
    delete f;
}
BENCHMARK(BM_FiltroPorTecla)->Unit(benchmark::kMillisecond);

// Emptying the box reads the list again from the database.
void BM_FiltroVaciado(benchmark::State& state) {
    auto* f = new frmlocalidades;
    f->show();
    auto* filtro = f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"));
    for (auto _ : state) {
        state.PauseTiming();
        filtro->setText(QStringLiteral("s"));
        state.ResumeTiming();
        filtro->clear();
        QCoreApplication::processEvents();
    }
    delete f;
}
BENCHMARK(BM_FiltroVaciado)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    Banco::PlataformaFueraDePantalla();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
    // A fresh practice database in a temporary program folder.
    QTemporaryDir carpeta;
    Banco::BasePractica(carpeta);
    LlenaLocalidades();
    Banco::Corre(argc, argv);
    return 0;
}
