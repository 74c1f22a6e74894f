// The foods screen opened over 500, 5,000 and 50,000 foods (its list read and drawn, its
// nutrient grid formed), beside the engine's own read of the same ordered rows, every
// value, in the same run. TAVELO_MOTOR=mariadb runs it on the test server.
#include "bench/entorno.h"
#include "bench/ladoalado.h"
#include "core/database/conexion.h"
#include "foods/frmalimentos.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTableView>
#include <benchmark/benchmark.h>

using namespace ModZelt;

namespace {

constexpr int Grupos = 20;
int enTabla = 0;

void Llena() {
    Transaccion t;
    for (int g = 1; g <= Grupos; ++g)
        Ejecuta(QStringLiteral("INSERT INTO nAlimentosGrupos (IdGrupo, Descripcion) VALUES (?, ?)"),
                {g, QStringLiteral("Grupo de alimentos %1").arg(g)});
    t.Confirma();
}

// The catalogue grown or cut to n foods (besides row 0), every column filled.
void Catalogo(int n) {
    static const char* raices[] = {"Pan",   "Leche", "Queso",  "Manzana", "Ñoquis", "Arroz",   "Pollo",
                                   "Carne", "Yogur", "Batata", "Zapallo", "Acelga", "Lenteja", "Durazno"};
    Transaccion t;
    if (n < enTabla) Ejecuta(QStringLiteral("DELETE FROM nAlimentos WHERE IdAlimento > ?"), {n});
    QSqlQuery q(Conexion());
    q.prepare(QStringLiteral(
        "INSERT INTO nAlimentos (IdAlimento, Descripcion, DescripcionLarga, IdGrupo, Orden, "
        "FactorCorreccion, "
        "Unidad, Observaciones, Protector, PorcionDesde, PorcionHasta, Equivalencia, Cantidad, Porcion, "
        "Pais) "
        "VALUES (?, ?, ?, ?, ?, 1.25, 'grs.', ?, ?, 100, 200, 'taza', 1, '1 taza', 'Argentina')"));
    for (int i = enTabla + 1; i <= n; ++i) {
        const QString nombre =
            QStringLiteral("%1 %2").arg(QString::fromUtf8(raices[i % 14])).arg(i * 7919 % 100000);
        q.addBindValue(i);
        q.addBindValue(nombre);
        q.addBindValue(nombre + QStringLiteral(" cocido, de la tabla de composición"));
        q.addBindValue(1 + i % Grupos);
        q.addBindValue(i / Grupos + 1);
        q.addBindValue(
            QStringLiteral("Observaciones del alimento %1: porción habitual y forma de preparación").arg(i));
        q.addBindValue(i % 3 ? QStringLiteral("NO") : QStringLiteral("SI"));
        if (!q.exec()) std::abort();
    }
    t.Confirma();
    enTabla = n;
}

// Opening: the screen built, shown and drawn, beside the engine's read of its list query.
void BM_AbreAlimentos(benchmark::State& estado) {
    const int n = int(estado.range(0));
    Catalogo(n);
    QSqlQuery q(Conexion());
    q.setForwardOnly(true);
    Banco::LadoALado t;
    int filas = 0, leidas = 0;
    for (auto _ : estado) {
        frmAlimentos* f = nullptr;
        t.Mide(
            [&] {
                f = new frmAlimentos;
                f->show();
                QCoreApplication::processEvents();
            },
            [&] {
                q.exec(f->Definicion().consultaLista);
                leidas = Banco::LeeTodo(q);
            });
        filas = f->Lista()->RecordCount();
        estado.PauseTiming();
        delete f;
        estado.ResumeTiming();
    }
    if (filas != n + 1 || leidas != filas) estado.SkipWithError("filas de la lista");
    t.Informa(estado);
    estado.counters["alimentos"] = n;
}
BENCHMARK(BM_AbreAlimentos)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorreEnEntorno(argc, argv, &Llena);
}
