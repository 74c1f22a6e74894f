// The recipe screen recomputing a 40-line recipe against 40 shown nutrients, in a catalogue
// of 5,000 foods with a value of each nutrient: the lines' figures, both totals rows, the
// indices and the nutrient totals, the foods' values read included; the same through the
// quantity editor as the user commits a changed quantity, on 40 and on 160 lines; 40 and
// 160 lines entered one by one; and the windowless figures alone. Then the stored recipe:
// its save with 40 lines and 40 totals, and its load from the list.
#include "bench/comun.h"
#include "bench/grilladieta.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/screens/editorcelda.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "energy/grillasdieta.h"
#include "energy/tablas.h"
#include "recipes/calculoreceta.h"
#include "recipes/frmrecetas.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

using BancoGrilla::Nutrientes;
constexpr int LineasReceta = 40;
QString ultimoMensaje;

// The screen's own steps, as its controls run them.
class Pantalla : public BancoGrilla::Pantalla<frmRecetas> {
  public:
    void Nueva() {
        cmdAgregar_Click();
        PoneCaja(1, QStringLiteral("Receta de banco"));
        PoneCaja(3, QStringLiteral("4"));
        cboGrupo->EligeClave(QStringLiteral("3"));
    }
    // Lines 'desde' to 'hasta' (excluded; to the end when negative) of 'lineas'.
    void Agrega(int lineas, int desde = 0, int hasta = -1) {
        for (int i = desde; i < (hasta < 0 ? lineas : hasta); ++i) {
            grilla->entrada->txtId->setText(BancoGrilla::Alimento(i, lineas));
            grilla->entrada->txtCantidad->setText(BancoGrilla::Cantidad(i));
            cmdAdd_Click();
        }
    }
    QVector<Composicion::FilaNutriente> FilasNutrientes() const {
        const FlexGrid* FlexCom = grilla->FlexCom;
        QVector<Composicion::FilaNutriente> r;
        for (int f = 1; f < FlexCom->Rows(); ++f)
            r.append({FlexCom->TextMatrix(f, 0), FlexCom->TextMatrix(f, 2), QString()});
        return r;
    }
    // The save's statements of an edit, in their transaction: header, comments read, 40
    // lines and 40 totals replaced.
    void GrabaCambio() {
        cmdModificar_Click();
        A0_CompletaCajas();
        {
            ModZelt::Transaccion t;
            G3_Ejecuta(G2_SentenciaCambio());
            t.Confirma();
        }
        ModoEdicion(false);
    }
    void CargaDeLista() { R1_CargaFila(); }
    void Guarda() { cmdAceptar_Click(); }
};

void Llena() {
    ModZelt::Transaccion t;
    BancoGrilla::Catalogo();
    t.Confirma();
}

Pantalla* Abre(int lineas = LineasReceta) {
    return BancoGrilla::Abre<Pantalla>(lineas);
}

void Comprueba(benchmark::State& state, const Pantalla& f, int lineas = LineasReceta) {
    BancoGrilla::Comprueba(state, ultimoMensaje, f, lineas);
}

// A recomputation after an activation: every food's values read again in one read, every
// line and nutrient total computed.
void BM_Recalcula(benchmark::State& state) {
    BancoGrilla::MideRecalcula<Pantalla>(state, ultimoMensaje, LineasReceta);
}
BENCHMARK(BM_Recalcula)->Unit(benchmark::kMillisecond);

// A quantity changed in the grid's editor and committed: the editor, the cell, the
// recomputation.
void BM_EditaCantidad(benchmark::State& state) {
    const int lineas = static_cast<int>(state.range(0));
    Pantalla* f = Abre(lineas);
    BancoGrilla::MideCambio(state, *f, lineas);
    Comprueba(state, *f, lineas);
    delete f;
}
BENCHMARK(BM_EditaCantidad)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

// A new recipe's lines entered one by one, each computed as it is added.
void BM_EntraLineas(benchmark::State& state) {
    BancoGrilla::MideEntrada<Pantalla>(state, ultimoMensaje);
}
BENCHMARK(BM_EntraLineas)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

// The windowless figures alone, the values already read.
void BM_Calculadora(benchmark::State& state) {
    Pantalla* f = Abre();
    const auto lineas = f->LineasActuales();
    const auto filas = f->FilasNutrientes();
    const auto valores = f->Valores();
    const CalculoReceta::FuenteValores fuente = [&valores](qint64 id) { return valores.value(id); };
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculoReceta::Calcula(lineas, 4, fuente));
        benchmark::DoNotOptimize(CalculoReceta::CalculaComponentes(lineas, filas, fuente));
    }
    Comprueba(state, *f);
    delete f;
}
BENCHMARK(BM_Calculadora)->Unit(benchmark::kMillisecond);

void CompruebaGuardada(benchmark::State& state, const Pantalla& f) {
    if (ultimoMensaje == QStringLiteral("Operación realizada")) ultimoMensaje.clear();
    Comprueba(state, f);
    const auto cuenta = [](const char* tabla) {
        return ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IdReceta = 1")
                                       .arg(QString::fromLatin1(tabla)))
            .toInt();
    };
    if (cuenta("nRecetasDetalles") != LineasReceta || cuenta("nRecetasComponentes") != Nutrientes)
        state.SkipWithError("la receta guardada no tiene 40 líneas y 40 totales");
}

// A stored recipe shown from the list.
Pantalla* AbreGuardada() {
    for (const char* t : {"nRecetasDetalles", "nRecetasComponentes", "nRecetas"})
        ModZelt::Ejecuta(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    Pantalla* f = Abre();
    f->Guarda();
    if (ultimoMensaje == QStringLiteral("Operación realizada")) ultimoMensaje.clear();
    f->Lista()->MoveFirst();
    f->CargaDeLista();
    return f;
}

// The save of an edited recipe: header, 40 lines and 40 nutrient totals, committed.
void BM_GrabaReceta(benchmark::State& state) {
    Pantalla* f = AbreGuardada();
    for (auto _ : state)
        f->GrabaCambio();
    CompruebaGuardada(state, *f);
    delete f;
}
BENCHMARK(BM_GrabaReceta)->Unit(benchmark::kMillisecond);

// The load of the stored recipe from the list, its lines computed.
void BM_CargaReceta(benchmark::State& state) {
    Pantalla* f = AbreGuardada();
    for (auto _ : state)
        f->CargaDeLista();
    CompruebaGuardada(state, *f);
    delete f;
}
BENCHMARK(BM_CargaReceta)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Any message (an error among them) is kept, never shown.
    return Banco::CorrePantallas(argc, argv, Llena, ultimoMensaje);
}
