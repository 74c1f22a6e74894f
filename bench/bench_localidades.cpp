// The localities screen over 100,000 rows, side by side with SQLite's own work on the same
// rows in the same run: a filter keystroke in the real screen and grid against SQLite's LIKE
// over the list, and emptying the box (the list read again) against SQLite's read of the
// same ordered rows.
#include "bench/comun.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/platform/fuentes.h"
#include "patients/frmlocalidades.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int Filas = 100000;
const QString Consulta =
    QStringLiteral("SELECT * FROM Localidades WHERE IdLocalidad <> 0 ORDER BY Descripcion");
const QString ConsultaLike = QStringLiteral(
    "SELECT * FROM Localidades WHERE IdLocalidad <> 0 AND Descripcion LIKE ? ORDER BY Descripcion");
// Typed letter by letter and erased back to its first letter: every state is a keystroke.
const QString Texto = QStringLiteral("santa rosa 1");

void LlenaLocalidades() {
    static const char* nombres[] = {"San",   "Santa",  "Villa", "General", "Puerto", "Colonia", "Río",
                                    "Monte", "Laguna", "Cerro", "Paso",    "Nueva",  "Los",     "Las"};
    static const char* segundos[] = {"Martín", "Rosa",  "María",     "Carlos",    "Alegre", "Norte", "Sur",
                                     "Grande", "Chico", "del Valle", "Esperanza", "Viejo",  "Tala"};
    ModZelt::Transaccion t;
    QSqlQuery q(ModZelt::Conexion());
    q.prepare(QStringLiteral(
        "INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal, Observaciones) VALUES (?, ?, ?, ?)"));
    for (int i = 1; i <= Filas; ++i) {
        q.addBindValue(i);
        q.addBindValue(
            QStringLiteral("%1 %2 %3")
                .arg(QString::fromUtf8(nombres[i % 14]), QString::fromUtf8(segundos[(i / 14) % 13]))
                .arg(i));
        q.addBindValue(1000 + i % 8000);
        q.addBindValue(QStringLiteral("observación de la localidad %1").arg(i));
        q.exec();
    }
    t.Confirma();
}

// The text of the n-th keystroke of the cycle (1 to 12 letters and back).
QString Tecla(int n) {
    const int ciclo = 2 * (Texto.size() - 1);
    const int k = n % ciclo;
    return Texto.left(k < Texto.size() ? k + 1 : ciclo - k + 1);
}

// Per-iteration times as counters: the median and the slowest.
struct Tiempos {
    std::vector<double> ms;
    QElapsedTimer reloj;
    void Empieza() { reloj.start(); }
    void Termina() { ms.push_back(reloj.nsecsElapsed() / 1e6); }
    void Informa(benchmark::State& estado) {
        if (ms.empty()) return;
        std::sort(ms.begin(), ms.end());
        estado.counters["mediana_ms"] = ms[ms.size() / 2];
        estado.counters["max_ms"] = ms.back();
    }
};

frmlocalidades* Pantalla() {
    auto* f = new frmlocalidades;
    f->show();
    QCoreApplication::processEvents();
    return f;
}

// Every value of every row the query gives, as a screen reads them.
int LeeTodo(QSqlQuery& q) {
    int filas = 0;
    const int columnas = q.record().count();
    while (q.next()) {
        for (int c = 0; c < columnas; ++c)
            benchmark::DoNotOptimize(q.value(c));
        ++filas;
    }
    return filas;
}

// Opening: the list query of every row, the grid bound to it, the count.
void BM_AbrePantalla(benchmark::State& estado) {
    for (auto _ : estado) {
        auto* f = Pantalla();
        benchmark::DoNotOptimize(f->Lista()->RecordCount());
        estado.PauseTiming();
        delete f;
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_AbrePantalla)->Unit(benchmark::kMillisecond);

// One keystroke in the filter box of the real screen, the grid repainted.
void BM_Tecla_Pantalla(benchmark::State& estado) {
    auto* f = Pantalla();
    auto* filtro = f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"));
    Tiempos t;
    int n = 0;
    for (auto _ : estado) {
        t.Empieza();
        filtro->setText(Tecla(n++));
        QCoreApplication::processEvents();
        t.Termina();
    }
    t.Informa(estado);
    delete f;
}
BENCHMARK(BM_Tecla_Pantalla)->Unit(benchmark::kMillisecond);

// The same keystrokes as SQLite's LIKE over the same list, every matching row read.
void BM_Tecla_SqliteLike(benchmark::State& estado) {
    QSqlQuery q(ModZelt::Conexion());
    q.setForwardOnly(true);
    q.prepare(ConsultaLike);
    Tiempos t;
    int n = 0;
    for (auto _ : estado) {
        t.Empieza();
        q.addBindValue(Tecla(n++) + QLatin1Char('%'));
        q.exec();
        benchmark::DoNotOptimize(LeeTodo(q));
        t.Termina();
    }
    t.Informa(estado);
}
BENCHMARK(BM_Tecla_SqliteLike)->Unit(benchmark::kMillisecond);

// The first keystroke after the list was read again.
void BM_PrimeraTecla_Pantalla(benchmark::State& estado) {
    auto* f = Pantalla();
    auto* filtro = f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"));
    Tiempos t;
    for (auto _ : estado) {
        estado.PauseTiming();
        filtro->clear();
        QCoreApplication::processEvents();
        estado.ResumeTiming();
        t.Empieza();
        filtro->setText(QStringLiteral("s"));
        QCoreApplication::processEvents();
        t.Termina();
    }
    t.Informa(estado);
    delete f;
}
BENCHMARK(BM_PrimeraTecla_Pantalla)->Unit(benchmark::kMillisecond);

// Emptying the box: the list read again from the database and shown.
void BM_Releer_Pantalla(benchmark::State& estado) {
    auto* f = Pantalla();
    auto* filtro = f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"));
    Tiempos t;
    for (auto _ : estado) {
        estado.PauseTiming();
        filtro->setText(QStringLiteral("s"));
        QCoreApplication::processEvents();
        estado.ResumeTiming();
        t.Empieza();
        filtro->clear();
        QCoreApplication::processEvents();
        t.Termina();
    }
    t.Informa(estado);
    delete f;
}
BENCHMARK(BM_Releer_Pantalla)->Unit(benchmark::kMillisecond);

// SQLite's own read of the same ordered rows, every value read.
void BM_Releer_Sqlite(benchmark::State& estado) {
    QSqlQuery q(ModZelt::Conexion());
    q.setForwardOnly(true);
    Tiempos t;
    for (auto _ : estado) {
        t.Empieza();
        q.exec(Consulta);
        benchmark::DoNotOptimize(LeeTodo(q));
        t.Termina();
    }
    t.Informa(estado);
}
BENCHMARK(BM_Releer_Sqlite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    Banco::PlataformaFueraDePantalla();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
    ModZelt::AplicaFuentes();
    // A fresh practice database in a temporary program folder.
    QTemporaryDir carpeta;
    Banco::BasePractica(carpeta);
    LlenaLocalidades();
    Banco::Corre(argc, argv);
    return 0;
}
