// The recipe dialogs over 5,000 recipes in 30 groups and a catalogue of 500 foods: the
// lookup opened, one keystroke of its filter (from the start and anywhere, with the list
// drawn), the box emptied again, and the line editors opened for a 60-line recipe and drawn.
#include "bench/comun.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/screens/flexgrid.h"
#include "recipes/frmrecetasbuscar.h"
#include "recipes/frmrecetascomentarios.h"
#include "recipes/frmrecetasequivalencias.h"
#include "tests/recipes/dialogos_prueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

constexpr int Recetas = 5000, Grupos = 30, Alimentos = 500, LineasReceta = 60;
QString ultimoMensaje;

void Llena() {
    QSqlDatabase db = ModZelt::Conexion();
    db.transaction();
    static const char* platos[] = {"Sopa de",  "Tarta de", "Budín de",  "Ensalada de", "Guiso de",
                                   "Crema de", "Flan de",  "Pastel de", "Salteado de", "Puré de"};
    static const char* bases[] = {"calabaza",  "acelga", "pollo",  "lentejas", "manzana",
                                  "zanahoria", "arroz",  "choclo", "espinaca", "queso"};
    ModZelt::Ejecuta(QStringLiteral("DELETE FROM nRecetasGrupos WHERE IdGrupo <> 0"), {});
    for (int g = 1; g <= Grupos; ++g)
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO nRecetasGrupos (IdGrupo, Descripcion) VALUES (?, ?)"),
                         {g, QStringLiteral("Grupo de recetas %1").arg(g)});
    for (int r = 1; r <= Recetas; ++r)
        ModZelt::Ejecuta(
            QStringLiteral(
                "INSERT INTO nRecetas (IdReceta, Descripcion, IdGrupo, Porciones) VALUES (?, ?, ?, '4')"),
            {r,
             QStringLiteral("%1 %2 %3")
                 .arg(QString::fromUtf8(platos[r % 10]), QString::fromUtf8(bases[r / 10 % 10]))
                 .arg(r * 7919 % 100000),
             1 + r % Grupos});
    for (int a = 1; a <= Alimentos; ++a)
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nAlimentos (IdAlimento, Descripcion, IdGrupo, Orden, Unidad) VALUES "
                           "(?, ?, 1, ?, 'grs.')"),
            {a,
             a % 3
                 ? QStringLiteral("Alimento %1").arg(a)
                 : QStringLiteral("Harina de trigo 0000 tamizada dos veces, para repostería fina %1").arg(a),
             a});
    // Recipe 1: sixty lines, pairs of one food side by side, comments and measures.
    for (int l = 1; l <= LineasReceta; ++l)
        ModZelt::Ejecuta(
            QStringLiteral(
                "INSERT INTO nRecetasDetalles (IdReceta, IdAlimento, Cantidad, Linea, Equivalencia, "
                "IdComentario, OtroComentario) VALUES (1, ?, ?, ?, '1 taza', 0, 'a gusto')"),
            {1 + (l + 1) / 2, 10 * l, l});
    db.commit();
    DialogosPrueba::EntradasBusqueda();
}

void Comprueba(benchmark::State& state, int filas, int esperadas) {
    if (!ultimoMensaje.isEmpty()) state.SkipWithError(qPrintable(ultimoMensaje));
    if (filas != esperadas) state.SkipWithError("no están las filas esperadas");
    state.counters["filas"] = filas;
}

// The lookup opened: the 5,000 recipes read, listed and drawn.
void BM_AbreBuscador(benchmark::State& state) {
    int filas = 0;
    for (auto _ : state) {
        auto* d = new frmRecetasBuscar;
        d->show();
        benchmark::DoNotOptimize(d->grab());
        filas = d->lbltotal->text().toInt();
        delete d;
    }
    Comprueba(state, filas, Recetas);
}
BENCHMARK(BM_AbreBuscador)->Unit(benchmark::kMillisecond);

// One keystroke: a name typed letter by letter and erased again ("s", "so", "sop", "sopa",
// "sop" ...), the list filtered and drawn. Arg 0: from the start; 1: anywhere.
void BM_TeclaBuscador(benchmark::State& state) {
    auto* d = new frmRecetasBuscar;
    d->show();
    (state.range(0) ? d->Option2 : d->Option1)->setChecked(true);
    const QString palabra = state.range(0) ? QStringLiteral("lente") : QStringLiteral("sopa");
    QStringList pasos;
    for (int i = 1; i <= palabra.size(); ++i)
        pasos << palabra.left(i);
    for (int i = palabra.size() - 1; i >= 2; --i)
        pasos << palabra.left(i);
    int i = 0, filas = 0;
    for (auto _ : state) {
        d->txtfiltro->setText(pasos.at(i++ % pasos.size()));
        benchmark::DoNotOptimize(d->DG2->viewport()->grab());
        filas = std::max(filas, d->lbltotal->text().toInt());
    }
    Comprueba(state, filas > 0 ? 1 : 0, 1);
    delete d;
}
BENCHMARK(BM_TeclaBuscador)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A letter typed into the empty box and erased again: the erasing reads the 5,000 recipes
// again from the database and draws them.
void BM_VaciaBuscador(benchmark::State& state) {
    auto* d = new frmRecetasBuscar;
    d->show();
    int filas = 0;
    for (auto _ : state) {
        d->txtfiltro->setText(QStringLiteral("s"));
        d->txtfiltro->clear();
        benchmark::DoNotOptimize(d->DG2->viewport()->grab());
        filas = d->lbltotal->text().toInt();
    }
    Comprueba(state, filas, Recetas);
    delete d;
}
BENCHMARK(BM_VaciaBuscador)->Unit(benchmark::kMillisecond);

// The comment editor opened for the 60-line recipe: lines, merges and heights, drawn.
void BM_AbreComentarios(benchmark::State& state) {
    int filas = 0;
    for (auto _ : state) {
        ModZelt::CodigoElegido = QStringLiteral("1");
        auto* f = new frmRecetasComentarios;
        f->show();
        benchmark::DoNotOptimize(f->grab());
        filas = f->Flex->Rows() - 1;
        delete f;
    }
    Comprueba(state, filas, LineasReceta);
}
BENCHMARK(BM_AbreComentarios)->Unit(benchmark::kMillisecond);

// The household-measure editor's load of the same recipe, as each activation runs it, drawn.
void BM_CargaEquivalencias(benchmark::State& state) {
    auto* f = new frmRecetasEquivalencias;
    f->show();
    f->txtCodigo->setText(QStringLiteral("1"));
    for (auto _ : state) {
        f->CargaLineas();
        benchmark::DoNotOptimize(f->Flex->viewport()->grab());
    }
    Comprueba(state, f->Flex->Rows() - 1, LineasReceta);
    delete f;
}
BENCHMARK(BM_CargaEquivalencias)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Any message (an error among them) is kept, never shown.
    return Banco::CorrePantallas(argc, argv, Llena, ultimoMensaje);
}
