// The evaluation screen with 60 shown data and a patient of 200 evaluations among 10,000
// (each with its 60 values): opening it (header, both grids filled, the list, the newest
// evaluation shown and its indices computed), showing another evaluation of the list,
// the index pass alone, and a save (header, 60 data rows, 7 index rows and the patient
// in one transaction, then the list read again and the newest shown).
#include "anthropometry/frmantropometrianuevo.h"
#include "bench/comun.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"

#include <QDate>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int Evaluaciones = 10000;
constexpr int DelPaciente = 200;
constexpr int Datos = 60;
QString ultimoMensaje;

// The screen's own steps, as its events run them.
class Pantalla : public frmAntropometriaNuevo {
  public:
    // A click on a row of the list.
    void Muestra(int fila) {
        RsLista->MueveA(fila);
        SeleccionaCodigo();
    }
    void Calcula() { XpBs1_Click(); }
    void Graba() {
        cmdModificar_Click();
        cmdAceptar_Click();
    }
};

void Llena() {
    ModZelt::Transaccion t;
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, Sexo, Fecha_Nacimiento) "
                                    "VALUES (40, 'PEREZ JUAN', 'VARON', '1980-01-15')"));
    // The fixed data and 54 more, all shown.
    QSqlQuery q(ModZelt::Conexion());
    q.prepare(
        QStringLiteral("INSERT INTO nAntropometriaDatos (IdRegistro, Descripcion, Grupo, IdGrupo, Orden, "
                       "Activo) VALUES (?, ?, 'Medidas', 1, ?, 'S')"));
    QList<int> ids;
    for (int id = 1; ids.size() < Datos; ++id)
        ids.append(id);
    for (int id : ids) {
        if (ModZelt::ValorUnico(
                QStringLiteral("SELECT COUNT(*) FROM nAntropometriaDatos WHERE IdRegistro = ?"), {id})
                .toInt() > 0) {
            ModZelt::Ejecuta(
                QStringLiteral("UPDATE nAntropometriaDatos SET Activo = 'S' WHERE IdRegistro = ?"), {id});
            continue;
        }
        q.addBindValue(id);
        q.addBindValue(QStringLiteral("Medida %1").arg(id));
        q.addBindValue(id);
        q.exec();
    }
    QSqlQuery e(ModZelt::Conexion());
    e.prepare(
        QStringLiteral("INSERT INTO nAntropometria (IdRegistro, IdPadron, Fecha, PesoIdeal, Observaciones, "
                       "IdUsuario) VALUES (?, ?, ?, 70, ?, 1)"));
    QSqlQuery v(ModZelt::Conexion());
    v.prepare(QStringLiteral(
        "INSERT INTO nAntropometriaDetallesDatos (IdRegistro, IdDatos, Valor) VALUES (?, ?, ?)"));
    for (int i = 1; i <= Evaluaciones; ++i) {
        e.addBindValue(i);
        e.addBindValue(i % (Evaluaciones / DelPaciente) == 0 ? 40 : 1000 + i % 500);
        e.addBindValue(QDate(2015, 1, 1).addDays(i % 3000).toString(Qt::ISODate));
        e.addBindValue(QStringLiteral("Control %1").arg(i));
        e.exec();
        for (int id : ids) {
            v.addBindValue(i);
            v.addBindValue(id);
            v.addBindValue(id == 1 ? 170.5 : id == 2 ? 72.25 : 10.0 + id % 50);
            v.exec();
        }
    }
    t.Confirma();
}

void BM_AbrePantalla(benchmark::State& state) {
    ModZelt::IdPadronActual = QStringLiteral("40");
    for (auto _ : state) {
        auto* f = new Pantalla;
        f->Carga();
        benchmark::DoNotOptimize(f);
        delete f;
    }
    if (!ultimoMensaje.isEmpty()) state.SkipWithError(qPrintable(ultimoMensaje));
    state.counters["datos"] = Datos;
    state.counters["evaluaciones"] = DelPaciente;
}
BENCHMARK(BM_AbrePantalla)->Unit(benchmark::kMillisecond);

void BM_MuestraEvaluacion(benchmark::State& state) {
    ModZelt::IdPadronActual = QStringLiteral("40");
    int fila = 0;
    Banco::MidePaso<Pantalla>(state, ultimoMensaje, QString(), [&](Pantalla& f) {
        fila = (fila + 37) % DelPaciente;
        f.Muestra(fila);
    });
}
BENCHMARK(BM_MuestraEvaluacion)->Unit(benchmark::kMillisecond);

void BM_Calculo(benchmark::State& state) {
    ModZelt::IdPadronActual = QStringLiteral("40");
    Banco::MidePaso<Pantalla>(state, ultimoMensaje, QString(), [](Pantalla& f) { f.Calcula(); });
}
BENCHMARK(BM_Calculo)->Unit(benchmark::kMicrosecond);

void BM_GrabaEvaluacion(benchmark::State& state) {
    ModZelt::IdPadronActual = QStringLiteral("40");
    Banco::MidePaso<Pantalla>(state, ultimoMensaje, QStringLiteral("Operación realizada"),
                              [](Pantalla& f) { f.Graba(); });
}
BENCHMARK(BM_GrabaEvaluacion)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // "Operación realizada" and any error are kept, never shown.
    return Banco::CorrePantallas(argc, argv, Llena, ultimoMensaje);
}
