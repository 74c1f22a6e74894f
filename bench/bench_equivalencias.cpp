// The line editors and the food-measure links on a catalogue of 5,000 foods in 50 groups
// with ten stock comments each, 200 household measures and 500 links: the comment editor
// opened for a 40-line table (400 rows) and drawn, the household-measure editor's load of
// the same table, and the links screen opened and drawn, one keystroke of its foods filter
// and its save of the 500 links.
#include "bench/comun.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/screens/flexgrid.h"
#include "energy/frmtablaedicionequi.h"
#include "energy/frmtablaedicionnueva.h"
#include "foods/frmalimentosyequivalencias.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int Alimentos = 5000, Grupos = 50, ComentariosPorGrupo = 10, Medidas = 200, Vinculos = 500;
constexpr int LineasTabla = 40;
QString ultimoMensaje;

void Inserta(const QString& sql, const QVariantList& valores) {
    QSqlQuery q(ModZelt::Conexion());
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec()) std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
}

void Llena() {
    QSqlDatabase db = ModZelt::Conexion();
    db.transaction();
    static const char* raices[] = {"Leche",
                                   "Queso",
                                   "Pan",
                                   "Galletitas de agua con salvado y semillas",
                                   "Arroz",
                                   "Pollo",
                                   "Carne vacuna magra",
                                   "Manzana",
                                   "Zapallo",
                                   "Lenteja"};
    for (int g = 1; g <= Grupos; ++g) {
        Inserta(QStringLiteral("INSERT INTO nAlimentosGrupos (IdGrupo, Descripcion) VALUES (?, ?)"),
                {g, QStringLiteral("Grupo %1").arg(g)});
        for (int c = 0; c < ComentariosPorGrupo; ++c)
            Inserta(
                QStringLiteral("INSERT INTO nComentarios (IdRegistro, IdGrupo, Comentario) VALUES (?, ?, ?)"),
                {g * 100 + c, g,
                 QStringLiteral("Comentario %1 del grupo %2: preferir preparaciones caseras, sin agregado "
                                "de sal ni azúcar, repartidas en las comidas del día")
                     .arg(c)
                     .arg(g)});
    }
    for (int i = 1; i <= Alimentos; ++i)
        Inserta(QStringLiteral(
                    "INSERT INTO nAlimentos (IdAlimento, Descripcion, DescripcionLarga, IdGrupo, Orden, "
                    "FactorCorreccion, Unidad, Protector, PorcionDesde, PorcionHasta, Cantidad, "
                    "Equivalencia) VALUES (?, ?, ?, ?, ?, 1, 'grs.', 'NO', 100, 200, 1, 'taza')"),
                {i, QStringLiteral("%1 %2").arg(QString::fromUtf8(raices[i % 10])).arg(i * 7919 % 100000),
                 QString(), 1 + i % Grupos, i});
    for (int m = 1; m <= Medidas; ++m)
        Inserta(QStringLiteral(
                    "INSERT INTO nEquivalencias (IdEquivalencia, Equivalencia, ValorReal, Desde, Hasta, "
                    "Cantidad) VALUES (?, ?, 0, ?, ?, 1)"),
                {m, QStringLiteral("Medida %1").arg(m), m, m + 10});
    for (int v = 0; v < Vinculos; ++v)
        Inserta(
            QStringLiteral("INSERT INTO nEquivalenciasyAlimentos (IdEquivalencia, IdAlimento) VALUES (?, ?)"),
            {1 + v % Medidas, 1 + v * 7});
    Inserta(
        QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, Sexo, IdLocalidad, IdObra, "
                       "IdCategoria) VALUES (40, 'DNI', 'BANCO', '', 'MUJER', 0, 0, 1)"),
        {});
    Inserta(
        QStringLiteral("INSERT INTO nTablaCalorias (IdRegistro, Observaciones, Fecha, IdPadron, IdCalorias, "
                       "IdUsuario, CategoriaIDR) VALUES (1, '', '2024-03-15', 40, 0, 1, 'General')"),
        {});
    // Forty foods of forty groups, one line each.
    for (int l = 1; l <= LineasTabla; ++l)
        Inserta(
            QStringLiteral("INSERT INTO nTablaCaloriasDetalles (IdRegistro, IdAlimento, Cantidad, Hidratos, "
                           "Proteinas, Grasas, Calorias, Linea, Equivalencia, IdComentario, OtroComentario) "
                           "VALUES (1, ?, ?, 0, 0, 0, 0, ?, '1 taza', ?, 'libre')"),
            {l, 100 + l, l, (1 + l % Grupos) * 100 + l % ComentariosPorGrupo});
    db.commit();
}

void Comprueba(benchmark::State& state, int filas, int esperadas) {
    if (!ultimoMensaje.isEmpty()) state.SkipWithError(qPrintable(ultimoMensaje));
    if (filas != esperadas) state.SkipWithError("la grilla no tiene las filas esperadas");
    state.counters["filas"] = filas;
}

// The comment editor for the 40-line table: its 400 rows, heights and ticks, then drawn.
void BM_AbreComentarios(benchmark::State& state) {
    int filas = 0;
    for (auto _ : state) {
        ModZelt::CodigoElegido = QStringLiteral("1");
        auto* f = new frmTablaEdicionNueva;
        f->show();
        benchmark::DoNotOptimize(f->grab());
        filas = f->Flex->Rows() - 1;
        delete f;
    }
    Comprueba(state, filas, LineasTabla * ComentariosPorGrupo);
}
BENCHMARK(BM_AbreComentarios)->Unit(benchmark::kMillisecond);

// The household-measure editor's load of the same table, as each activation runs it.
void BM_CargaEquivalencias(benchmark::State& state) {
    auto* f = new frmTablaEdicionEqui;
    f->txtCodigo->setText(QStringLiteral("1"));
    for (auto _ : state)
        f->CargaLineas();
    Comprueba(state, f->Flex->Rows() - 1, LineasTabla);
    delete f;
}
BENCHMARK(BM_CargaEquivalencias)->Unit(benchmark::kMillisecond);

// The links screen: 5,000 foods with their wrapped heights, 500 links, 200 measures, drawn.
void BM_AbreVinculos(benchmark::State& state) {
    int filas = 0, vinculos = 0;
    for (auto _ : state) {
        auto* f = new frmAlimentosyEquivalencias;
        f->show();
        benchmark::DoNotOptimize(f->grab());
        filas = f->FlexAli->Rows() - 1;
        vinculos = f->FlexEqui->Rows() - 1;
        delete f;
    }
    Comprueba(state, filas, Alimentos + 1);
    if (vinculos != Vinculos) state.SkipWithError("no están los 500 vínculos");
}
BENCHMARK(BM_AbreVinculos)->Unit(benchmark::kMillisecond);

// One keystroke in the foods filter: the set filtered and the grid filled again.
void BM_FiltroAlimentos(benchmark::State& state) {
    auto* f = new frmAlimentosyEquivalencias;
    f->show();
    int i = 0;
    for (auto _ : state)
        f->txtfiltro->setText((i++ % 2) ? QStringLiteral("le") : QStringLiteral("l"));
    Comprueba(state, f->FlexAli->Rows() > 1 ? 1 : 0, 1);
    delete f;
}
BENCHMARK(BM_FiltroAlimentos)->Unit(benchmark::kMillisecond);

// "&Aceptar": every link deleted and the 500 written again, committed.
void BM_GrabaVinculos(benchmark::State& state) {
    auto* f = new frmAlimentosyEquivalencias;
    for (auto _ : state)
        f->cmdAceptar_Click();
    if (ultimoMensaje == QStringLiteral("Operación realizada")) ultimoMensaje.clear();
    Comprueba(state,
              ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nEquivalenciasyAlimentos")).toInt(),
              Vinculos);
    delete f;
}
BENCHMARK(BM_GrabaVinculos)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Any message (an error among them) is kept, never shown.
    return Banco::CorrePantallas(argc, argv, Llena, ultimoMensaje);
}
