// A 1,000-row listing through the report engine: the whole runner call (template, data,
// layout, PDF file) and its layout and PDF steps apart.
#include "bench/entorno.h"
#include "core/database/recordset.h"
#include "core/reports/dibujo.h"
#include "core/reports/informes.h"
#include "core/reports/motorinformes.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Feeds one set of localities, built in memory before timing starts, to three benchmarks, so no
// figure includes a database query. ListadoAPdf goes through ModCrystal, whose PDF folder and
// recorded outputs outlive the call and are put back or emptied here. The other two drive the
// engine directly, in the order open, data, formulas, Compone.
constexpr int Filas = 1000;

// The template as the program finds it: in its folder's Informes (the run's temporary
// program folder holds every template the build installs).
QString Plantilla() {
    return ModCrystal::RutaInforme(QStringLiteral("Localidades.rpt"));
}

// The row number picks every value, so each run lays out the same text: row 8 is "San Martín 8"
// with postal code 5008 and an observation, while row 9, a multiple of 3, has a null one.
RsPtr Localidades() {
    static const char* nombres[] = {"San Martín",     "Villa del Rosario", "Río Cuarto",       "Alta Gracia",
                                    "Colonia Caroya", "Jesús María",       "Villa Carlos Paz", "Cosquín"};
    QVector<QVector<QVariant>> filas;
    filas.reserve(Filas);
    for (int i = 1; i <= Filas; ++i)
        filas.append(
            {i, QStringLiteral("%1 %2").arg(QString::fromUtf8(nombres[i % 8])).arg(i), 5000 + i % 900,
             i % 3 ? QVariant(
                         QStringLiteral("Zona de atención %1, con visitas quincenales al consultorio").arg(i))
                   : QVariant()});
    auto rs = std::make_shared<Recordset>();
    rs->AbreDesdeDatos({"IdLocalidad", "Descripcion", "CodPostal", "Observaciones"}, filas);
    return rs;
}

void ListadoAPdf(benchmark::State& state) {
    QTemporaryDir dir;
    ModCrystal::EstableceCarpetaPdfPruebas(dir.path());
    const RsPtr rs = Localidades();
    int paginas = 0;
    for (auto _ : state) {
        ModCrystal::ImprimeInforme(rs, Plantilla(), QStringLiteral("Listado de Localidades."),
                                   QStringLiteral("Listado de Localidades."),
                                   QStringLiteral("Consultorio Nutricional"));
        // The page count is taken before the outputs are emptied; emptying them on each pass
        // leaves last() with this pass's listing and stops them piling up.
        paginas = ModCrystal::SalidasPruebas().last().documento.paginas.size();
        ModCrystal::LimpiaSalidasPruebas();
    }
    state.counters["paginas"] = paginas;
    // Reset while dir still exists, since its destructor removes the folder on return.
    ModCrystal::EstableceCarpetaPdfPruebas(QString());
}

void Composicion(benchmark::State& state) {
    const RsPtr rs = Localidades();
    for (auto _ : state) {
        // Opened inside the loop, so the figure covers reading the template as well as the layout.
        auto informe = Informes::Motor().AbreInforme(Plantilla());
        informe->AsignaDatos(rs.get());
        informe->AsignaFormula(QStringLiteral("TituloInforme"), QStringLiteral("Listado de Localidades."));
        informe->AsignaFormula(QStringLiteral("EncabezadoInforme"),
                               QStringLiteral("Consultorio Nutricional"));
        benchmark::DoNotOptimize(informe->Compone());
    }
}

void EscrituraPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const RsPtr rs = Localidades();
    auto informe = Informes::Motor().AbreInforme(Plantilla());
    informe->AsignaDatos(rs.get());
    informe->AsignaFormula(QStringLiteral("TituloInforme"), QStringLiteral("Listado de Localidades."));
    informe->AsignaFormula(QStringLiteral("EncabezadoInforme"), QStringLiteral("Consultorio Nutricional"));
    // Composed once outside the loop: only the writing is timed, each pass to the same file name.
    const Informes::Documento doc = informe->Compone();
    for (auto _ : state)
        Informes::GuardaPdf(doc, dir.filePath(QStringLiteral("l.pdf")), QStringLiteral("Listado"));
}

} // namespace

BENCHMARK(ListadoAPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(Composicion)->Unit(benchmark::kMillisecond);
BENCHMARK(EscrituraPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The seeding step is empty because the rows never come from the database.
    return Banco::CorreEnEntorno(argc, argv, [] {});
}
