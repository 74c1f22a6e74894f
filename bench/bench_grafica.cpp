// The evolution chart of a patient with 500 evaluations: a change of chart type (the
// chart rebuilt and painted), the pick of a datum (its 500 points read and drawn), and the
// chart page rendered to a PDF file.
#include "anthropometry/frmantropometrianuevo.h"
#include "anthropometry/frmgrafica.h"
#include "anthropometry/pantallas.h"
#include "bench/comun.h"
#include "core/base/ventanas.h"
#include "core/reports/paginagrafica.h"
#include "core/screens/grafico.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Puntos = 500;
// Handed to CorrePantallas in main, which leaves messages here. The benchmarks test it after their
// loops, so a message raised by a screen turns into a reported error.
QString ultimoMensaje;

// Stores one patient with 500 weekly evaluations of two data each, 1,000 values in all. Both
// statements are prepared once and bound again for each row.
void Llena() {
    ModZelt::Transaccion t;
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, Sexo, Fecha_Nacimiento) "
                                    "VALUES (40, 'PEREZ JUAN', 'VARON', '1980-01-15')"));
    QSqlQuery e(ModZelt::Conexion());
    e.prepare(QStringLiteral("INSERT INTO nAntropometria (IdRegistro, IdPadron, Fecha, PesoIdeal, IdUsuario) "
                             "VALUES (?, 40, ?, 70, 1)"));
    QSqlQuery v(ModZelt::Conexion());
    v.prepare(QStringLiteral(
        "INSERT INTO nAntropometriaDetallesDatos (IdRegistro, IdDatos, Valor) VALUES (?, ?, ?)"));
    for (int i = 1; i <= Puntos; ++i) {
        e.addBindValue(i);
        // One evaluation every seven days, from 2010-01-08 for the first to 2019-08-02 for number
        // 500, so no two share a date.
        e.addBindValue(QDate(2010, 1, 1).addDays(i * 7).toString(Qt::ISODate));
        e.exec();
        for (int dato : {1, 2}) {
            v.addBindValue(i);
            v.addBindValue(dato);
            // Datum 1 stays at 170.5, while datum 2 moves between 60.0 and 89.9: evaluation 10
            // gives 370 % 300 = 70, hence 67.0.
            v.addBindValue(dato == 1 ? 170.5 : 60.0 + (i * 37 % 300) / 10.0);
            v.exec();
        }
    }
    t.Confirma();
}

// The evaluation screen of the patient and its chart, the weight drawn.
frmGrafica* Grafica() {
    // Static because each benchmark calls this function, and the library may run a benchmark
    // function several times while it settles the iteration count. The screens are registered and
    // the patient chosen once, before the evaluation screen is built, and that screen then stays
    // open for the rest of the run.
    static frmAntropometriaNuevo* evaluacion = nullptr;
    if (!evaluacion) {
        RegistraPantallasAntropometria();
        ModZelt::IdPadronActual = QStringLiteral("40");
        evaluacion = new frmAntropometriaNuevo;
        Ventanas::Registra(evaluacion);
        evaluacion->show();
    }
    auto* g = qobject_cast<frmGrafica*>(Ventanas::AbrePantalla(QStringLiteral("frmGrafica")));
    // The datum is looked up by its visible text, so this string must match the list exactly;
    // findText returns -1 otherwise and nothing would be selected. The selection is set before the
    // handler is called.
    g->cboDatos->setCurrentIndex(g->cboDatos->findText(QStringLiteral("Peso (kg)")));
    g->cboDatos_Click();
    return g;
}

void BM_CambiaTipo(benchmark::State& state) {
    frmGrafica* g = Grafica();
    int posicion = 0;
    for (auto _ : state) {
        // Starts at position 1 and wraps round: with four types it would go 1, 2, 3, 0. The list
        // must not be empty, as its count is the divisor.
        posicion = (posicion + 1) % g->Combo1->count();
        g->Combo1->setCurrentIndex(posicion);
        g->Combo1_Click();
        // Painted, as the screen shows it.
        benchmark::DoNotOptimize(g->MSC1->grab());
    }
    if (g->MSC1->Filas().size() != Puntos) state.SkipWithError("sin los puntos");
    if (!ultimoMensaje.isEmpty()) state.SkipWithError(qPrintable(ultimoMensaje));
    state.counters["puntos"] = Puntos;
}
BENCHMARK(BM_CambiaTipo)->Unit(benchmark::kMillisecond);

void BM_EligeDato(benchmark::State& state) {
    frmGrafica* g = Grafica();
    // The chart type is fixed before timing, so only the datum changes between passes.
    // PosicionDeCodigo turns a type's code into its place in the list.
    g->Combo1->setCurrentIndex(Graficos::PosicionDeCodigo(3));
    g->Combo1_Click();
    int dato = 0;
    for (auto _ : state) {
        // Gives 1, 0, 1 and so on. These are positions in cboDatos, not the IdDatos values stored
        // by Llena.
        dato = 1 - dato; // height and weight by turns
        g->cboDatos->setCurrentIndex(dato);
        g->cboDatos_Click();
        benchmark::DoNotOptimize(g->MSC1->grab());
    }
    if (!ultimoMensaje.isEmpty()) state.SkipWithError(qPrintable(ultimoMensaje));
}
BENCHMARK(BM_EligeDato)->Unit(benchmark::kMillisecond);

void BM_PaginaPdf(benchmark::State& state) {
    frmGrafica* g = Grafica();
    g->Combo1->setCurrentIndex(Graficos::PosicionDeCodigo(1));
    g->Combo1_Click();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
    // Sends the printer's output to a file. The path is captured by value, so the hook does not
    // depend on this function's local variable.
    Informes::EstableceImpresoraPruebas([pdf](QPrinter& p) { p.setOutputFileName(pdf); });
    bool horizontal = false;
    for (auto _ : state) {
        Informes::PaginaGrafica pagina({});
        pagina.encabezado = QStringLiteral("Consultorio Central");
        pagina.titulo = g->txtTitulo->text();
        Graficos::Grafico* grafico = g->MSC1;
        // Only the pointer is captured, so the chart screen must stay alive until the page has
        // been printed. The chart draws itself straight into the page's box, without passing
        // through a screen image.
        pagina.grafico = [grafico](QPainter& p, const QRectF& caja) { grafico->Dibuja(p, caja); };
        // The first page is horizontal and then they alternate, so the time reported is an average
        // of both orientations.
        horizontal = !horizontal;
        pagina.ImprimeEnPredeterminada(horizontal ? Informes::PaginaGrafica::Orientacion::Horizontal
                                                  : Informes::PaginaGrafica::Orientacion::Vertical);
    }
    // The hook is set outside this function's scope, so it is cleared before the temporary folder
    // it points to is deleted.
    Informes::EstableceImpresoraPruebas({});
    if (!QFileInfo::exists(pdf)) state.SkipWithError("sin PDF");
}
BENCHMARK(BM_PaginaPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorrePantallas(argc, argv, Llena, ultimoMensaje);
}
