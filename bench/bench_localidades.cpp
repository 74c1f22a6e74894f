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
    double Termina() {
        ms.push_back(reloj.nsecsElapsed() / 1e6);
        return ms.back();
    }
    static double Mediana(std::vector<double> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    void Informa(benchmark::State& estado, const std::string& nombre) const {
        if (ms.empty()) return;
        estado.counters[nombre + "_mediana_ms"] = Mediana(ms);
        estado.counters[nombre + "_max_ms"] = *std::max_element(ms.begin(), ms.end());
    }
};

// The screen and SQLite timed by turns in each iteration, so both meet the same load; the
// ratio is the median of the iterations' own ratios.
struct LadoALado {
    Tiempos pantalla, sqlite;
    std::vector<double> razones;
    void Cierra() { razones.push_back(pantalla.ms.back() / sqlite.ms.back()); }
    void Informa(benchmark::State& estado) const {
        pantalla.Informa(estado, "pantalla");
        sqlite.Informa(estado, "sqlite");
        estado.counters["razon"] = Tiempos::Mediana(razones);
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

// SQLite's LIKE over the list for a typed text, every matching row read.
void LikeSqlite(QSqlQuery& q, const QString& texto) {
    q.addBindValue(texto + QLatin1Char('%'));
    q.exec();
    benchmark::DoNotOptimize(LeeTodo(q));
}

QSqlQuery ConsultaPreparada(const QString& sql) {
    QSqlQuery q(ModZelt::Conexion());
    q.setForwardOnly(true);
    q.prepare(sql);
    return q;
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

// One keystroke in the filter box of the real screen, the grid repainted, beside SQLite's
// LIKE over the same list for the same text.
void BM_Tecla(benchmark::State& estado) {
    auto* f = Pantalla();
    auto* filtro = f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"));
    QSqlQuery q = ConsultaPreparada(ConsultaLike);
    LadoALado t;
    int n = 0;
    for (auto _ : estado) {
        const QString texto = Tecla(n++);
        t.pantalla.Empieza();
        filtro->setText(texto);
        QCoreApplication::processEvents();
        t.pantalla.Termina();
        t.sqlite.Empieza();
        LikeSqlite(q, texto);
        t.sqlite.Termina();
        t.Cierra();
    }
    t.Informa(estado);
    delete f;
}
BENCHMARK(BM_Tecla)->Unit(benchmark::kMillisecond);

// The first keystroke after the list was read again (every row looked at), beside SQLite's
// LIKE for the same letter.
void BM_PrimeraTecla(benchmark::State& estado) {
    auto* f = Pantalla();
    auto* filtro = f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"));
    QSqlQuery q = ConsultaPreparada(ConsultaLike);
    LadoALado t;
    for (auto _ : estado) {
        estado.PauseTiming();
        filtro->clear();
        QCoreApplication::processEvents();
        estado.ResumeTiming();
        t.pantalla.Empieza();
        filtro->setText(QStringLiteral("s"));
        QCoreApplication::processEvents();
        t.pantalla.Termina();
        t.sqlite.Empieza();
        LikeSqlite(q, QStringLiteral("s"));
        t.sqlite.Termina();
        t.Cierra();
    }
    t.Informa(estado);
    delete f;
}
BENCHMARK(BM_PrimeraTecla)->Unit(benchmark::kMillisecond);

// Emptying the box: the list read again from the database and shown, beside SQLite's own
// read of the same ordered rows.
void BM_Releer(benchmark::State& estado) {
    auto* f = Pantalla();
    auto* filtro = f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"));
    QSqlQuery q = ConsultaPreparada(Consulta);
    LadoALado t;
    for (auto _ : estado) {
        estado.PauseTiming();
        filtro->setText(QStringLiteral("s"));
        QCoreApplication::processEvents();
        estado.ResumeTiming();
        t.pantalla.Empieza();
        filtro->clear();
        QCoreApplication::processEvents();
        t.pantalla.Termina();
        t.sqlite.Empieza();
        q.exec();
        benchmark::DoNotOptimize(LeeTodo(q));
        t.sqlite.Termina();
        t.Cierra();
    }
    t.Informa(estado);
    delete f;
}
BENCHMARK(BM_Releer)->Unit(benchmark::kMillisecond);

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
