// Replacement amounts for a food of a 400-food group, and the membership screen over 5,000
// foods: opening it and one filter keystroke with the food grid brought to the foods left;
// then the "begins with" keystroke over 500, 5,000 and 50,000 foods beside the engine's own
// LIKE over the same rows in the same run.
#include "bench/entorno.h"
#include "bench/ladoalado.h"
#include "core/database/conexion.h"
#include "distribution/frmreemplazosyalimentos.h"
#include "distribution/reemplazos.h"

#include "core/screens/flexgrid.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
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

// Typing "alimento 1" and back, one keystroke per step, each bringing the food grid to the
// foods left (begins with / anywhere).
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

// The catalogue grown or cut to n foods, named as Llena names them.
void Catalogo(int n) {
    static int enTabla = kAlimentos;
    Transaccion t;
    if (n < enTabla) Ejecuta(QStringLiteral("DELETE FROM nAlimentos WHERE IdAlimento > ?"), {n});
    QSqlQuery q(Conexion());
    q.prepare(QStringLiteral(
        "INSERT INTO nAlimentos (IdAlimento, Descripcion, IdGrupo, Orden) VALUES (?, ?, ?, ?)"));
    for (int i = enTabla + 1; i <= n; ++i) {
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("Alimento %1 %2")
                           .arg(i % 2 ? QStringLiteral("pan") : QStringLiteral("queso"))
                           .arg(i));
        q.addBindValue(1 + i % 3);
        q.addBindValue(i);
        if (!q.exec()) std::abort();
    }
    t.Confirma();
    enTabla = n;
}

// One "begins with" keystroke of "alimento 1" typed and erased, the grid brought to the foods
// left and drawn, beside the engine's LIKE for the same text over the screen's list, every
// row read.
void BM_TeclaCrece(benchmark::State& estado) {
    const int n = int(estado.range(0));
    Catalogo(n);
    auto* f = new frmReemplazosyAlimentos;
    f->show();
    QCoreApplication::processEvents();
    QSqlQuery q(Conexion());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT nAlimentos.IdAlimento, nAlimentos.Descripcion, nAlimentosGrupos.Descripcion AS Grupo "
        "FROM nAlimentos LEFT JOIN nAlimentosGrupos ON nAlimentos.IdGrupo = nAlimentosGrupos.IdGrupo "
        "WHERE nAlimentos.Descripcion LIKE ? ORDER BY nAlimentos.IdGrupo, nAlimentos.Orden, "
        "nAlimentos.IdAlimento"));
    const QString texto = QStringLiteral("alimento 1");
    QStringList pasos;
    for (int i = 1; i <= texto.size(); ++i)
        pasos << texto.left(i);
    for (int i = texto.size() - 1; i >= 1; --i)
        pasos << texto.left(i);
    Banco::LadoALado t;
    int i = 0;
    for (auto _ : estado) {
        const QString paso = pasos[i++ % pasos.size()];
        t.Mide(
            [&] {
                f->txtfiltro->setText(paso);
                QCoreApplication::processEvents();
            },
            [&] {
                q.addBindValue(paso + QLatin1Char('%'));
                q.exec();
                benchmark::DoNotOptimize(Banco::LeeTodo(q));
            });
    }
    t.Informa(estado);
    estado.counters["alimentos"] = n;
    delete f;
}
BENCHMARK(BM_TeclaCrece)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorreEnEntorno(argc, argv, &Llena);
}
