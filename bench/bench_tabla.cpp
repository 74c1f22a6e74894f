// The composition screen recomputing a 40-line table against 40 shown nutrients, in a
// catalogue of 5,000 foods with a value of each nutrient: the lines' figures, the totals
// and indices, and the nutrient totals with their marks, the foods' values read included;
// and the windowless calculator alone, without the reads.
#include "bench/comun.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/screens/flexgrid.h"
#include "energy/composicion.h"
#include "energy/frmtabla.h"
#include "energy/tablas.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int Alimentos = 5000;
constexpr int Nutrientes = 40;
constexpr int LineasTabla = 40;
QString ultimoMensaje;

// The screen's own steps, as its controls run them.
class Pantalla : public frmTabla {
  public:
    void LlenaTabla() {
        cmdAgregar_Click();
        for (int i = 0; i < LineasTabla; ++i) {
            const QString id = QString::number(1 + i * (Alimentos / LineasTabla));
            txtId->setText(id);
            TraeAlimento(id);
            txtCantidad->setText(QString::number(50 + i * 5));
            cmdAdd_Click();
        }
    }
    int LineasGrilla() const { return Flex->Rows() - 1; }
    int NutrientesGrilla() const { return FlexCom->Rows() - 1; }
    QVector<Composicion::Linea> LineasActuales() const { return Lineas(); }
    QVector<Composicion::FilaNutriente> FilasNutrientes() const {
        QVector<Composicion::FilaNutriente> r;
        for (int f = 1; f < FlexCom->Rows(); ++f)
            r.append({FlexCom->TextMatrix(f, 0), FlexCom->TextMatrix(f, 2), FlexCom->TextMatrix(f, 5)});
        return r;
    }
    Composicion::ValoresAlimentos Valores() const { return LeeValores(); }
};

void Llena() {
    ModZelt::Transaccion t;
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, Sexo, Talla, Fecha_Nacimiento) "
                                    "VALUES (40, 'PEREZ JUAN', 'VARON', '170', '1990-01-15')"));
    // Seven more shown nutrients beside the shipped 33.
    for (int n = 34; n <= Nutrientes; ++n)
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nComponentes (IdComponente, Descripcion, Orden, IdGrupoIngesta, "
                           "Unidad, Ver, Activo) VALUES (?, ?, ?, 3, 'mlgrs.', 'S', 'S')"),
            {n, QStringLiteral("Nutriente %1").arg(n), n});
    QSqlQuery a(ModZelt::Conexion()), v(ModZelt::Conexion());
    a.prepare(
        QStringLiteral("INSERT INTO nAlimentos (IdAlimento, Descripcion, IdGrupo, Orden, Unidad, Protector) "
                       "VALUES (?, ?, 0, ?, 'grs.', ?)"));
    v.prepare(QStringLiteral(
        "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) VALUES (?, ?, ?)"));
    for (int i = 1; i <= Alimentos; ++i) {
        a.addBindValue(i);
        a.addBindValue(QStringLiteral("Alimento %1").arg(i));
        a.addBindValue(i);
        a.addBindValue(i % 3 == 0 ? QStringLiteral("SI") : QStringLiteral("NO"));
        a.exec();
        for (int n = 1; n <= Nutrientes; ++n) {
            v.addBindValue(i);
            v.addBindValue(n);
            v.addBindValue((i * 7 + n * 13) % 997 / 10.0);
            v.exec();
        }
    }
    t.Confirma();
}

Pantalla* Abre() {
    ModZelt::IdPadronActual = QStringLiteral("40");
    auto* f = new Pantalla;
    f->show();
    f->LlenaTabla();
    return f;
}

void Comprueba(benchmark::State& state, const Pantalla& f) {
    if (!ultimoMensaje.isEmpty()) state.SkipWithError(qPrintable(ultimoMensaje));
    if (f.LineasGrilla() != LineasTabla || f.NutrientesGrilla() != Nutrientes)
        state.SkipWithError("la tabla no tiene 40 líneas y 40 nutrientes");
    state.counters["lineas"] = f.LineasGrilla();
    state.counters["nutrientes"] = f.NutrientesGrilla();
}

// What every change of a line runs: Calcula and CalculaComponentes on one read of values.
void BM_Recalcula(benchmark::State& state) {
    Pantalla* f = Abre();
    for (auto _ : state)
        f->Recalcula();
    Comprueba(state, *f);
    delete f;
}
BENCHMARK(BM_Recalcula)->Unit(benchmark::kMillisecond);

// The two procedures as the load and the category choice run them, each with its read.
void BM_CalculaYCalculaComponentes(benchmark::State& state) {
    Pantalla* f = Abre();
    for (auto _ : state) {
        f->Calcula();
        f->CalculaComponentes();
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

} // namespace

int main(int argc, char** argv) {
    // Any message (an error among them) is kept, never shown.
    return Banco::CorrePantallas(argc, argv, Llena, ultimoMensaje);
}
