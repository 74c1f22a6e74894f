// Opening a 10,000-row result set with its browse-grid model on a temporary SQLite file.
#include "bench/comun.h"
#include "core/database/recordset.h"
#include "core/database/recordsetmodel.h"
#include <QApplication>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kFilas = 10000;

// The first call creates and fills the file and later ones reuse it, so both benchmarks read the
// same rows. They call it before their timed loops, which keeps the filling out of the results.
QSqlDatabase Base() {
    static QTemporaryDir* dir = nullptr;
    if (!dir) {
        dir = new QTemporaryDir;
        Banco::BaseTemporal(*dir, kFilas);
    }
    return QSqlDatabase::database(QLatin1String(Banco::kConexion));
}

void BM_AbreRecordsetConModelo(benchmark::State& estado) {
    QSqlDatabase db = Base();
    for (auto _ : estado) {
        auto rs = std::make_shared<Recordset>();
        rs->Abre(QStringLiteral("SELECT * FROM nAlimentos ORDER BY Descripcion"), {}, db);
        RecordsetModel modelo;
        modelo.EstableceRecordset(rs);
        // What a list shows first: the visible page of cells.
        for (int f = 0; f < 30; ++f)
            for (int c = 0; c < modelo.columnCount(); ++c)
                benchmark::DoNotOptimize(modelo.data(modelo.index(f, c)));
        benchmark::DoNotOptimize(modelo.rowCount());
    }
    // Counts the whole set for each pass, so the rate is in rows opened, though only 30 rows of
    // cells are read.
    estado.SetItemsProcessed(estado.iterations() * kFilas);
}
BENCHMARK(BM_AbreRecordsetConModelo)->Unit(benchmark::kMillisecond);

// The same shown in a table view (offscreen), as a browse grid is.
void BM_AbreRecordsetEnVista(benchmark::State& estado) {
    QSqlDatabase db = Base();
    QTableView vista;
    vista.resize(800, 400);
    vista.show();
    for (auto _ : estado) {
        auto rs = std::make_shared<Recordset>();
        rs->Abre(QStringLiteral("SELECT * FROM nAlimentos ORDER BY Descripcion"), {}, db);
        RecordsetModel modelo;
        modelo.EstableceRecordset(rs);
        vista.setModel(&modelo);
        // Grabbing the view makes it paint at once, so the pass includes drawing the visible
        // cells.
        benchmark::DoNotOptimize(vista.grab());
        // The model is destroyed at the end of the pass while the view lives on, so it is detached
        // first.
        vista.setModel(nullptr);
    }
}
BENCHMARK(BM_AbreRecordsetEnVista)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform when constructed.
    Banco::PlataformaFueraDePantalla();
    QApplication app(argc, argv);
    Banco::Corre(argc, argv);
    // Done after the benchmarks have returned, when their own handles to the connection are gone.
    QSqlDatabase::removeDatabase(QLatin1String(Banco::kConexion));
    return 0;
}
