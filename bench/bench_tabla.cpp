// The composition screen recomputing a 40-line table against 40 shown nutrients, in a
// catalogue of 5,000 foods with a value of each nutrient: the lines' figures, the totals
// and indices, and the nutrient totals with their marks, the foods' values read included;
// and the windowless calculator alone, without the reads; the save's check that every line
// can be computed; a quantity changed in the grid of a 160-line table; and 40 and 160 lines
// entered one by one. Then the stored table: its save with 40 lines and 40 nutrient totals,
// its load from the list, and "&Aceptar" of an edit as the user runs it (the checks, the
// save, then the list and the table read again).
#include "bench/comun.h"
#include "bench/grilladieta.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "energy/composicion.h"
#include "energy/frmtabla.h"
#include "energy/tablas.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

using BancoGrilla::Nutrientes;
constexpr int LineasTabla = 40;
QString ultimoMensaje;

// The screen's own steps, as its controls run them.
class Pantalla : public BancoGrilla::Pantalla<frmTabla> {
  public:
    void Nueva() { cmdAgregar_Click(); }
    // Each line as the entry row adds it: the number, its food's name, the quantity, the add.
    // Lines 'desde' to 'hasta' (excluded; to the end when negative) of 'lineas'.
    void Agrega(int lineas, int desde = 0, int hasta = -1) {
        for (int i = desde; i < (hasta < 0 ? lineas : hasta); ++i) {
            Entrada(BancoGrilla::Alimento(i, lineas), BancoGrilla::Cantidad(i));
            cmdAdd_Click();
        }
    }
    QVector<Composicion::FilaNutriente> FilasNutrientes() const {
        const FlexGrid* FlexCom = grilla->FlexCom;
        QVector<Composicion::FilaNutriente> r;
        for (int f = 1; f < FlexCom->Rows(); ++f)
            r.append({FlexCom->TextMatrix(f, 0), FlexCom->TextMatrix(f, 2), FlexCom->TextMatrix(f, 5)});
        return r;
    }
    // The save's check of the quantities and of the lines' figures.
    bool CompruebaLineas() { return VN_Numeros(); }

    // The table filled, against the patient's energy record, saved as a new one: the
    // screen then shows it loaded from the list.
    void GuardaNueva() {
        Nueva();
        Agrega(LineasTabla);
        cboCal->Lee();
        cboCal->EligeClave(QStringLiteral("1"));
        cmdAceptar_Click();
    }
    // The save's statements of an edit, in their transaction: the stored header looked up,
    // header, comments read, 40 lines and 40 totals replaced.
    void GrabaCambio() {
        cmdModificar_Click();
        A0_CompletaCajas();
        {
            ModZelt::Transaccion t;
            GE_Existe();
            G3_Ejecuta(G2_SentenciaCambio());
            t.Confirma();
        }
        // Browse mode again with the table still shown.
        ModoEdicion(false);
    }
    // A click on the list's row: the grids laid out, the table read and shown, its lines
    // computed.
    void CargaDeLista() { R1_CargaFila(); }
    // "&Editar" and "&Aceptar".
    void EditaYAcepta() {
        cmdModificar_Click();
        cmdAceptar_Click();
    }
};

void Llena() {
    ModZelt::Transaccion t;
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, Sexo, Talla, Fecha_Nacimiento) "
                                    "VALUES (40, 'PEREZ JUAN', 'VARON', '170', '1990-01-15')"));
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nCalorias (IdRegistro, IdPadron, Fecha, Calorias, GHidratos, "
                       "GProteinas, GGrasas, IdUsuario) VALUES (1, 40, '2024-03-15', 2000, 275, "
                       "75, 66.7, 1)"));
    // Seven more shown nutrients beside the shipped 33.
    BancoGrilla::Catalogo();
    t.Confirma();
    // Every screen of the run is the patient's.
    ModZelt::IdPadronActual = QStringLiteral("40");
}

Pantalla* Abre(int lineas = LineasTabla) {
    return BancoGrilla::Abre<Pantalla>(lineas);
}

void Comprueba(benchmark::State& state, const Pantalla& f, int lineas = LineasTabla) {
    BancoGrilla::Comprueba(state, ultimoMensaje, f, lineas);
}

// A recomputation after an activation: every food's values read again in one read, every
// line and nutrient total computed.
void BM_Recalcula(benchmark::State& state) {
    BancoGrilla::MideRecalcula<Pantalla>(state, ultimoMensaje, LineasTabla);
}
BENCHMARK(BM_Recalcula)->Unit(benchmark::kMillisecond);

// The two procedures as the load and the category choice run them, after an activation.
void BM_CalculaYCalculaComponentes(benchmark::State& state) {
    Pantalla* f = Abre();
    for (auto _ : state) {
        f->Grilla()->Olvida();
        f->Grilla()->Calcula();
        f->Grilla()->CalculaComponentes();
    }
    Comprueba(state, *f);
    delete f;
}
BENCHMARK(BM_CalculaYCalculaComponentes)->Unit(benchmark::kMillisecond);

// The windowless figures alone, the values already read.
void BM_Calculadora(benchmark::State& state) {
    Pantalla* f = Abre();
    const auto lineas = f->LineasActuales();
    const auto filas = f->FilasNutrientes();
    const auto valores = f->Valores();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Composicion::Calcula(lineas, valores));
        benchmark::DoNotOptimize(Composicion::CalculaComponentes(lineas, filas, valores));
    }
    Comprueba(state, *f);
    delete f;
}
BENCHMARK(BM_Calculadora)->Unit(benchmark::kMillisecond);

// The read of the table's values alone.
void BM_LecturaValores(benchmark::State& state) {
    Pantalla* f = Abre();
    for (auto _ : state)
        benchmark::DoNotOptimize(f->Valores());
    Comprueba(state, *f);
    delete f;
}
BENCHMARK(BM_LecturaValores)->Unit(benchmark::kMillisecond);

// The save's check that every line can be computed: the values read once and the lines'
// figures and nutrient totals computed, nothing written.
void BM_CompruebaLineas(benchmark::State& state) {
    Pantalla* f = Abre();
    for (auto _ : state)
        if (!f->CompruebaLineas()) state.SkipWithError("la tabla no se puede calcular");
    Comprueba(state, *f);
    delete f;
}
BENCHMARK(BM_CompruebaLineas)->Unit(benchmark::kMillisecond);

// A quantity changed in the grid's editor and committed, on a table of 160 lines: the line,
// the totals, the indices, the nutrient totals and their marks shown again.
void BM_CambiaCantidad160(benchmark::State& state) {
    Pantalla* f = Abre(160);
    BancoGrilla::MideCambio(state, *f, 160);
    Comprueba(state, *f, 160);
    delete f;
}
BENCHMARK(BM_CambiaCantidad160)->Unit(benchmark::kMillisecond);

// A new table's lines entered one by one, each computed as it is added.
void BM_EntraLineas(benchmark::State& state) {
    BancoGrilla::MideEntrada<Pantalla>(state, ultimoMensaje);
}
BENCHMARK(BM_EntraLineas)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

// The stored table: 40 lines and 40 totals, and the screen showing it.
void CompruebaGuardada(benchmark::State& state, const Pantalla& f) {
    // The save's own message is the one expected.
    if (ultimoMensaje == QStringLiteral("Operación realizada")) ultimoMensaje.clear();
    Comprueba(state, f);
    const auto cuenta = [](const char* tabla) {
        return ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IdRegistro = 1")
                                       .arg(QString::fromLatin1(tabla)))
            .toInt();
    };
    if (cuenta("nTablaCaloriasDetalles") != LineasTabla || cuenta("nTablaCaloriasComponentes") != Nutrientes)
        state.SkipWithError("la tabla guardada no tiene 40 líneas y 40 totales");
}

Pantalla* AbreGuardada() {
    ModZelt::Ejecuta(QStringLiteral("DELETE FROM nTablaCaloriasDetalles"));
    ModZelt::Ejecuta(QStringLiteral("DELETE FROM nTablaCaloriasComponentes"));
    ModZelt::Ejecuta(QStringLiteral("DELETE FROM nTablaCalorias"));
    auto* f = new Pantalla;
    f->show();
    f->GuardaNueva();
    if (ultimoMensaje == QStringLiteral("Operación realizada")) ultimoMensaje.clear();
    return f;
}

// The save of an edited table: header, 40 lines and 40 nutrient totals, committed.
void BM_GrabaTabla(benchmark::State& state) {
    Pantalla* f = AbreGuardada();
    for (auto _ : state)
        f->GrabaCambio();
    CompruebaGuardada(state, *f);
    delete f;
}
BENCHMARK(BM_GrabaTabla)->Unit(benchmark::kMillisecond);

// The load of a stored table from the list, its lines computed.
void BM_CargaTabla(benchmark::State& state) {
    Pantalla* f = AbreGuardada();
    for (auto _ : state)
        f->CargaDeLista();
    CompruebaGuardada(state, *f);
    delete f;
}
BENCHMARK(BM_CargaTabla)->Unit(benchmark::kMillisecond);

// "&Editar" and "&Aceptar" as the user presses them: checks, save, message, the list and
// the table read again.
void BM_EditaYAcepta(benchmark::State& state) {
    Pantalla* f = AbreGuardada();
    for (auto _ : state)
        f->EditaYAcepta();
    CompruebaGuardada(state, *f);
    delete f;
}
BENCHMARK(BM_EditaYAcepta)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Any message (an error among them) is kept, never shown.
    return Banco::CorrePantallas(argc, argv, Llena, ultimoMensaje);
}
