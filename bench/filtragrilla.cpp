// FiltraGrilla over 100,000 rows, one call per keystroke, with the browse grid's model
// attached (as the record-maintenance lists have it).
#include "bench/comun.h"
#include "core/database/recordset.h"
#include "core/database/recordsetmodel.h"
#include "core/screens/listas.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kFilas = 100000;
QTemporaryDir* dir = nullptr;
RsPtr rs;
RecordsetModel* modelo = nullptr;

void Prepara() {
    if (rs) return;
    dir = new QTemporaryDir;
    QSqlDatabase db = Banco::BaseTemporal(*dir, kFilas);
    rs = std::make_shared<Recordset>();
    rs->Abre(QStringLiteral("SELECT * FROM nAlimentos ORDER BY Descripcion"), {}, db);
    modelo = new RecordsetModel;
    modelo->EstableceRecordset(rs);
}

// Typing "pan" letter by letter and deleting it back to one letter: each state change
// is one keystroke.
void BM_FiltraGrilla_Tecleo(benchmark::State& estado) {
    Prepara();
    const int modo = static_cast<int>(estado.range(0));
    QLineEdit caja;
    QLabel total;
    const QStringList textos{QStringLiteral("p"), QStringLiteral("pa"), QStringLiteral("pan"),
                             QStringLiteral("pa")};
    int i = 0;
    for (auto _ : estado) {
        caja.setText(textos[i++ % textos.size()]);
        ModZelt::FiltraGrilla(rs, &caja, QStringLiteral("Descripcion"), &total, modo);
        benchmark::DoNotOptimize(modelo->rowCount());
    }
    estado.counters["filas_visibles"] = rs->RecordCount();
}
BENCHMARK(BM_FiltraGrilla_Tecleo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A text that matches nothing (the box turns red).
void BM_FiltraGrilla_SinCoincidencias(benchmark::State& estado) {
    Prepara();
    QLineEdit caja;
    QLabel total;
    caja.setText(QStringLiteral("xqz"));
    for (auto _ : estado)
        ModZelt::FiltraGrilla(rs, &caja, QStringLiteral("Descripcion"), &total, 1);
}
BENCHMARK(BM_FiltraGrilla_SinCoincidencias)->Unit(benchmark::kMillisecond);

// The first keystroke after the rows were read: the column's folded texts are built then.
void BM_FiltraGrilla_PrimeraTecla(benchmark::State& estado) {
    Prepara();
    QLineEdit caja;
    QLabel total;
    caja.setText(QStringLiteral("p"));
    for (auto _ : estado) {
        estado.PauseTiming();
        rs->Requery();
        estado.ResumeTiming();
        ModZelt::FiltraGrilla(rs, &caja, QStringLiteral("Descripcion"), &total, 0);
    }
}
BENCHMARK(BM_FiltraGrilla_PrimeraTecla)->Unit(benchmark::kMillisecond);

// Emptying the box: the filter goes and all 100,000 rows are read again from the database.
void BM_FiltraGrilla_Vaciar(benchmark::State& estado) {
    Prepara();
    QLineEdit caja;
    QLabel total;
    for (auto _ : estado)
        ModZelt::FiltraGrilla(rs, &caja, QStringLiteral("Descripcion"), &total, 0);
}
BENCHMARK(BM_FiltraGrilla_Vaciar)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    Banco::PlataformaFueraDePantalla();
    QApplication app(argc, argv);
    Banco::Corre(argc, argv);
    delete modelo;
    rs.reset();
    QSqlDatabase::removeDatabase(QLatin1String(Banco::kConexion));
    delete dir;
    return 0;
}
