// The localities screen at 1,000, 10,000 and 100,000 rows, side by side with SQLite's own
// work on the same rows in the same run: a filter keystroke in the real screen and grid
// against SQLite's LIKE over the list, and emptying the box against SQLite's read of the
// same ordered rows (the list read again after another workstation saved; nothing read
// when nothing changed).
#include "bench/comun.h"
#include "bench/crecimiento.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/platform/fuentes.h"
#include "patients/frmlocalidades.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using Banco::ConsultaPreparada;
using Banco::LadoALado;
using Banco::LeeTodo;
using Banco::LikeMotor;

const QString Consulta =
    QStringLiteral("SELECT * FROM Localidades WHERE IdLocalidad <> 0 ORDER BY Descripcion");
const QString ConsultaLike = QStringLiteral(
    "SELECT * FROM Localidades WHERE IdLocalidad <> 0 AND Descripcion LIKE ? ORDER BY Descripcion");
// Typed letter by letter and erased back to its first letter: every state is a keystroke.
const QString Texto = QStringLiteral("santa rosa 1");
QTemporaryDir* carpeta = nullptr;
int llenas = 0;

// The table holds 'filas' localities.
void LlenaLocalidades(int filas) {
    static const char* nombres[] = {"San",   "Santa",  "Villa", "General", "Puerto", "Colonia", "Río",
                                    "Monte", "Laguna", "Cerro", "Paso",    "Nueva",  "Los",     "Las"};
    static const char* segundos[] = {"Martín", "Rosa",  "María",     "Carlos",    "Alegre", "Norte", "Sur",
                                     "Grande", "Chico", "del Valle", "Esperanza", "Viejo",  "Tala"};
    Banco::Crece(
        llenas, filas,
        QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal, Observaciones) "
                       "VALUES (?, ?, ?, ?)"),
        [](int i) {
            return QVariantList{
                i,
                QStringLiteral("%1 %2 %3")
                    .arg(QString::fromUtf8(nombres[i % 14]), QString::fromUtf8(segundos[(i / 14) % 13]))
                    .arg(i),
                1000 + i % 8000, QStringLiteral("observación de la localidad %1").arg(i)};
        });
}

frmlocalidades* Pantalla(benchmark::State& estado) {
    LlenaLocalidades(int(estado.range(0)));
    estado.counters["filas"] = double(estado.range(0));
    auto* f = new frmlocalidades;
    f->show();
    QCoreApplication::processEvents();
    return f;
}

// Another workstation saves a row (one postal code one more): the list must be read again.
void OtraEstacionGraba() {
    QSqlDatabase otra = QSqlDatabase::database(QStringLiteral("otra"), false);
    if (!otra.isValid()) {
        otra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otra"));
        otra.setDatabaseName(QDir(carpeta->path()).filePath(QStringLiteral("Tavelo.db")));
    }
    if (!otra.isOpen()) otra.open();
    QSqlQuery u(otra);
    if (!u.exec(QStringLiteral("UPDATE Localidades SET CodPostal = CodPostal + 1 WHERE IdLocalidad = 1")))
        std::fprintf(stderr, "otra estación: %s\n", qPrintable(u.lastError().text()));
}

// Opening: the list query of every row, the grid bound to it, the count.
void BM_AbrePantalla(benchmark::State& estado) {
    LlenaLocalidades(int(estado.range(0)));
    for (auto _ : estado) {
        auto* f = new frmlocalidades;
        f->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(f->Lista()->RecordCount());
        estado.PauseTiming();
        delete f;
        estado.ResumeTiming();
    }
}

// One keystroke in the filter box of the real screen, the grid repainted, beside SQLite's
// LIKE over the same list for the same text.
void BM_Tecla(benchmark::State& estado) {
    auto* f = Pantalla(estado);
    auto* filtro = f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"));
    QSqlQuery q = ConsultaPreparada(ConsultaLike);
    LadoALado t;
    int n = 0;
    Banco::MideTeclas(estado, filtro, q, Texto, t, n);
    t.Informa(estado);
    delete f;
}

// The first keystroke after the list was read again (every row looked at), beside SQLite's
// LIKE for the same letter.
void BM_PrimeraTecla(benchmark::State& estado) {
    auto* f = Pantalla(estado);
    auto* filtro = f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"));
    QSqlQuery q = ConsultaPreparada(ConsultaLike);
    LadoALado t;
    for (auto _ : estado) {
        estado.PauseTiming();
        OtraEstacionGraba();
        filtro->clear();
        QCoreApplication::processEvents();
        estado.ResumeTiming();
        t.pantalla.Empieza();
        filtro->setText(QStringLiteral("s"));
        QCoreApplication::processEvents();
        t.pantalla.Termina();
        t.motor.Empieza();
        LikeMotor(q, QStringLiteral("s"));
        t.motor.Termina();
        t.Cierra();
    }
    t.Informa(estado);
    delete f;
}

// Emptying the box: the list read again from the database and shown (another workstation
// saved meanwhile; 'cambio' 0: nothing changed), beside SQLite's own read of the same
// ordered rows, every value (after another save too, when the screen's came after one).
void BM_Releer(benchmark::State& estado) {
    auto* f = Pantalla(estado);
    const bool cambio = estado.range(1) != 0;
    auto* filtro = f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"));
    QSqlQuery q = ConsultaPreparada(Consulta);
    LadoALado t;
    for (auto _ : estado) {
        estado.PauseTiming();
        filtro->setText(QStringLiteral("s"));
        QCoreApplication::processEvents();
        if (cambio) OtraEstacionGraba();
        estado.ResumeTiming();
        t.pantalla.Empieza();
        filtro->clear();
        QCoreApplication::processEvents();
        t.pantalla.Termina();
        // SQLite reads in the same state: after another workstation's save it reads the
        // file again, not the pages the screen's read left in its cache.
        if (cambio) {
            estado.PauseTiming();
            OtraEstacionGraba();
            estado.ResumeTiming();
        }
        t.motor.Empieza();
        q.exec();
        benchmark::DoNotOptimize(LeeTodo(q));
        t.motor.Termina();
        t.Cierra();
    }
    t.Informa(estado);
    delete f;
}

// Every size runs whole before the next one, so the table only grows.
void Registra() {
    for (const int n : {1000, 10000, 100000}) {
        benchmark::RegisterBenchmark("BM_AbrePantalla", BM_AbrePantalla)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Tecla", BM_Tecla)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_PrimeraTecla", BM_PrimeraTecla)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond);
        // Enough turns at every size for a steady median on a busy machine.
        benchmark::RegisterBenchmark("BM_Releer", BM_Releer)
            ->Args({n, 1})
            ->ArgNames({"filas", "cambio"})
            ->Iterations(n < 100000 ? 100 : 21)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Releer", BM_Releer)
            ->Args({n, 0})
            ->ArgNames({"filas", "cambio"})
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    Banco::PlataformaFueraDePantalla();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
    ModZelt::AplicaFuentes();
    // A fresh practice database in a temporary program folder.
    QTemporaryDir dir;
    carpeta = &dir;
    Banco::BasePractica(dir);
    Registra();
    Banco::Corre(argc, argv);
    QSqlDatabase::removeDatabase(QStringLiteral("otra"));
    return 0;
}
