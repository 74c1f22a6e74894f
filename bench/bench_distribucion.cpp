// The daily distribution screen with a loaded distribution of 240 lines over the six intakes
// of the day, taken from an 80-line composition table in a catalogue of 5,000 foods with 40
// values each: the switch to the all-intakes view with its totals (what must fit in one
// frame), the choice of one intake, the totals alone, the load from the list, and the
// windowless view and totals without the grid. Then a new distribution of "Tabla Directa"
// with its lines in one intake: an amount added to and a line removed from 160 lines, and
// 40 or 160 lines entered one by one.
#include "bench/comun.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/screens/flexgrid.h"
#include "distribution/distribucion.h"
#include "distribution/frmtabladiaria.h"
#include "distribution/tabladiaria.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int Alimentos = 5000;
constexpr int Nutrientes = 40;
constexpr int LineasTabla = 80;
constexpr int Ingestas = 6;
constexpr int LineasDistribucion = 240;
QString ultimoMensaje;

class Pantalla : public frmTablaDiaria {
  public:
    using frmTablaDiaria::SeleccionaCodigo;
    int FilasVista() const { return findChild<FlexGrid*>(QStringLiteral("Flex1"))->Rows() - 1; }
    FlexGrid* GrillaAlimentos() const { return findChild<FlexGrid*>(QStringLiteral("Flex")); }
    FlexGrid* GrillaLineas() const { return findChild<FlexGrid*>(QStringLiteral("Flex1")); }
};

void Llena() {
    ModZelt::Transaccion t;
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, Sexo, Talla, Fecha_Nacimiento) "
                                    "VALUES (40, 'PEREZ JUAN', 'VARON', '170', '1990-01-15')"));
    ModZelt::Ejecuta(QStringLiteral(
        "INSERT INTO nCalorias (IdRegistro, IdPadron, Fecha, Calorias) VALUES (1, 40, '2024-03-01', 2000)"));
    for (int n = 34; n <= Nutrientes; ++n)
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nComponentes (IdComponente, Descripcion, Orden, IdGrupoIngesta, "
                           "Unidad, Ver, Activo) VALUES (?, ?, ?, 3, 'mlgrs.', 'S', 'S')"),
            {n, QStringLiteral("Nutriente %1").arg(n), n});
    QSqlQuery a(ModZelt::Conexion()), v(ModZelt::Conexion());
    a.prepare(
        QStringLiteral("INSERT INTO nAlimentos (IdAlimento, Descripcion, IdGrupo, Orden, Unidad, Protector) "
                       "VALUES (?, ?, 0, ?, 'grs.', 'NO')"));
    v.prepare(QStringLiteral(
        "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) VALUES (?, ?, ?)"));
    for (int i = 1; i <= Alimentos; ++i) {
        a.addBindValue(i);
        // Names of one and of two lines in the grids.
        a.addBindValue(
            i % 4 == 0
                ? QStringLiteral("Alimento %1 de nombre largo que ocupa dos renglones en la grilla").arg(i)
                : QStringLiteral("Alimento %1").arg(i));
        a.addBindValue(i);
        a.exec();
        for (int n = 1; n <= Nutrientes; ++n) {
            v.addBindValue(i);
            v.addBindValue(n);
            v.addBindValue((i * 7 + n * 13) % 997 / 10.0);
            v.exec();
        }
    }
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nTablaCalorias (IdRegistro, Fecha, IdPadron, IdCalorias, "
                                    "IdUsuario) VALUES (1, '2024-03-02', 40, 1, 1)"));
    for (int l = 0; l < LineasTabla; ++l)
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nTablaCaloriasDetalles (IdRegistro, IdAlimento, Cantidad, "
                           "Calorias, Linea) VALUES (1, ?, 600, 25, ?)"),
            {1 + l * (Alimentos / LineasTabla), l + 1});
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nTablaDiaria (IdRegistro, Fecha, IdPadron, IdTablaCalorias, "
                                    "IdUsuario) VALUES (1, '2024-03-03', 40, 1, 1)"));
    // Each table food three times, the lines spread over the six intakes.
    for (int l = 0; l < LineasDistribucion; ++l)
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nTablaDiariaDetalles (IdRegistro, IdAlimento, IdDiaria, "
                           "Cantidad, Equivalencia, Linea) VALUES (1, ?, ?, ?, '1 porción', ?)"),
            {1 + (l % LineasTabla) * (Alimentos / LineasTabla), 1 + l % Ingestas, 50 + l % 7, l + 1});
    t.Confirma();
}

Pantalla* Abre() {
    ModZelt::IdPadronActual = QStringLiteral("40");
    auto* f = new Pantalla;
    f->show();
    return f;
}

void Comprueba(benchmark::State& state, const Pantalla& f, int filas) {
    if (!ultimoMensaje.isEmpty()) state.SkipWithError(qPrintable(ultimoMensaje));
    if (f.Almacen().Cantidad() != LineasDistribucion)
        state.SkipWithError("la distribución no tiene 240 líneas");
    if (f.FilasVista() != filas)
        state.SkipWithError(qPrintable(QStringLiteral("la vista tiene %1 filas").arg(f.FilasVista())));
    state.counters["lineas"] = f.Almacen().Cantidad();
    state.counters["filas"] = f.FilasVista();
}

// "Ver todas las ingestas": the store sorted, 240 lines under six headings, each row sized
// to its text, and the day's totals from the lines' values read afresh.
void BM_VerTodasLasIngestas(benchmark::State& state) {
    Pantalla* f = Abre();
    for (auto _ : state)
        f->Opt2_Click();
    Comprueba(state, *f, LineasDistribucion + Ingestas);
    delete f;
}
BENCHMARK(BM_VerTodasLasIngestas)->Unit(benchmark::kMillisecond);

// Choosing an intake: its 40 lines and their totals.
void BM_EligeIngesta(benchmark::State& state) {
    Pantalla* f = Abre();
    int i = 0;
    for (auto _ : state)
        f->cboDis_Click(i++ % Ingestas);
    Comprueba(state, *f, LineasDistribucion / Ingestas);
    delete f;
}
BENCHMARK(BM_EligeIngesta)->Unit(benchmark::kMillisecond);

// The day's totals alone (the values of the 240 lines' foods read in one query).
void BM_Calcula(benchmark::State& state) {
    Pantalla* f = Abre();
    for (auto _ : state)
        f->Calcula();
    Comprueba(state, *f, LineasDistribucion + Ingestas);
    delete f;
}
BENCHMARK(BM_Calcula)->Unit(benchmark::kMillisecond);

// The distribution loaded from the list: header, source, 80 foods with their free
// amounts, 240 lines and the all-intakes view with its totals.
void BM_CargaDistribucion(benchmark::State& state) {
    Pantalla* f = Abre();
    for (auto _ : state)
        f->SeleccionaCodigo();
    Comprueba(state, *f, LineasDistribucion + Ingestas);
    delete f;
}
BENCHMARK(BM_CargaDistribucion)->Unit(benchmark::kMillisecond);

// The windowless all-intakes view and totals, the values already read.
void BM_VistaYTotalesSinGrilla(benchmark::State& state) {
    Pantalla* f = Abre();
    Distribucion::Almacen almacen = f->Almacen();
    QList<qint64> alimentos;
    for (const Distribucion::Linea& l : almacen.Lineas())
        alimentos.append(l.idAlimento.toLongLong());
    const Composicion::ValoresAlimentos valores = TablaDiaria::Valores(alimentos);
    for (auto _ : state) {
        const QVector<Distribucion::FilaVista> vista = Distribucion::VistaTodas(almacen);
        QVector<Distribucion::FilaTotal> filas;
        filas.reserve(vista.size());
        for (const Distribucion::FilaVista& v : vista)
            filas.append({v.linea.idAlimento, v.linea.cantidad});
        benchmark::DoNotOptimize(
            Distribucion::Calcula(filas, [&valores](const QList<qint64>&) { return valores; }));
    }
    Comprueba(state, *f, LineasDistribucion + Ingestas);
    delete f;
}
BENCHMARK(BM_VistaYTotalesSinGrilla)->Unit(benchmark::kMillisecond);

// ---- A new distribution, line by line ----

// Breakfast picked from the intake list.
void EligeDesayuno(Pantalla& f) {
    f.findChild<QComboBox*>(QStringLiteral("cboDis"))->setCurrentIndex(0);
    f.cboDis_Click(0);
}

// A new distribution of "Tabla Directa" (the whole catalogue offered) with breakfast chosen.
Pantalla* AbreNueva() {
    Pantalla* f = Abre();
    f->findChild<QPushButton*>(QStringLiteral("cmdAgregar"))->click();
    f->cboCal_DropDown();
    f->cboCal_Click(0);
    EligeDesayuno(*f);
    return f;
}

// The food-grid row of the k-th food placed: 160 different foods spread over the catalogue.
int FilaAlimento(int k) {
    return 2 + (k * 31) % (Alimentos - 1);
}

// Places the amount of the k-th food in the chosen intake.
void Coloca(Pantalla& f, int k, const QString& cantidad = QStringLiteral("125,5")) {
    f.GrillaAlimentos()->Row(FilaAlimento(k));
    f.findChild<QLineEdit*>(QStringLiteral("txtCantidad"))->setText(cantidad);
    f.XpBs1_Click();
}

// Empty lines and view, the intake chosen again; the activation that follows another screen.
void Vacia(Pantalla& f) {
    f.FormaGrillaDistribucion();
    f.FormaGrillaLineas();
    f.Form_Activate();
    EligeDesayuno(f);
}

// Marks the last line of the view and removes it.
void QuitaUltima(Pantalla& f) {
    FlexGrid* g = f.GrillaLineas();
    g->Row(g->Rows() - 1);
    g->Col(Distribucion::clMarca);
    f.Flex1_Click();
    f.XpBs3_Click();
}

void CompruebaNueva(benchmark::State& state, const Pantalla& f, int lineas) {
    if (!ultimoMensaje.isEmpty()) state.SkipWithError(qPrintable(ultimoMensaje));
    if (f.Almacen().Cantidad() != lineas || f.FilasVista() != lineas)
        state.SkipWithError(qPrintable(
            QStringLiteral("%1 líneas, %2 filas").arg(f.Almacen().Cantidad()).arg(f.FilasVista())));
    state.counters["lineas"] = f.Almacen().Cantidad();
}

// A step run outside the timing when 'fuera'.
template <class Paso> void Aparte(benchmark::State& state, bool fuera, Paso paso) {
    if (fuera) state.PauseTiming();
    paso();
    if (fuera) state.ResumeTiming();
}

// The intake's 160 lines, then at each iteration one amount added (a food already placed
// once) and that line marked and removed again: the add or the removal timed.
void BM_CambioEnLineas(benchmark::State& state, bool agrega) {
    ultimoMensaje.clear();
    const int n = static_cast<int>(state.range(0));
    Pantalla* f = AbreNueva();
    for (int k = 0; k < n; ++k)
        Coloca(*f, k);
    for (auto _ : state) {
        Aparte(state, !agrega, [f] { Coloca(*f, 7, QStringLiteral("80")); });
        Aparte(state, agrega, [f] { QuitaUltima(*f); });
    }
    CompruebaNueva(state, *f, n);
    delete f;
}
BENCHMARK_CAPTURE(BM_CambioEnLineas, agrega, true)->Arg(160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CambioEnLineas, quita, false)->Arg(160)->Unit(benchmark::kMillisecond);

// 40 or 160 different foods placed one by one in an empty distribution, each food's values
// unread at the start. "veces40" is the time of the whole entry over that of its first 40
// lines, both taken in the same iterations, so the machine's load weighs on them alike.
void BM_ColocaUnaPorUna(benchmark::State& state) {
    ultimoMensaje.clear();
    const int n = static_cast<int>(state.range(0));
    Pantalla* f = AbreNueva();
    double todas = 0, primeras = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Vacia(*f);
        state.ResumeTiming();
        QElapsedTimer reloj;
        reloj.start();
        for (int k = 0; k < n; ++k) {
            if (k == 40) primeras += static_cast<double>(reloj.nsecsElapsed());
            Coloca(*f, k);
        }
        todas += static_cast<double>(reloj.nsecsElapsed());
        if (n <= 40) primeras = todas;
    }
    CompruebaNueva(state, *f, n);
    state.counters["veces40"] = primeras > 0 ? todas / primeras : 0;
    delete f;
}
BENCHMARK(BM_ColocaUnaPorUna)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorrePantallas(argc, argv, Llena, ultimoMensaje);
}
