// The energy screen with a patient of 200 records among 20,000: "&Calcular" (the five
// methods and their average into the grid) and a save (its transaction, the list read
// again and the newest record loaded with its grid computed again).
#include "bench/comun.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "energy/frmcalorias.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Registros = 20000;
constexpr int DelPaciente = 200;
QString ultimoMensaje;

// The screen's own steps, as its buttons run them.
class Pantalla : public frmCalorias {
  public:
    void Edita() { cmdModificar_Click(); }
    void Graba() {
        cmdModificar_Click();
        cmdAceptar_Click();
    }
};

void Llena() {
    ModZelt::Transaccion t;
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, Sexo, Talla, Fecha_Nacimiento) "
                                    "VALUES (40, 'PEREZ JUAN', 'VARON', '170', '1990-01-15')"));
    QSqlQuery q(ModZelt::Conexion());
    q.prepare(QStringLiteral(
        "INSERT INTO nCalorias (IdRegistro, IdPadron, Fecha, Observaciones, Calorias, Hidratos, Proteinas, "
        "Grasas, KHidratos, KProteinas, KGrasas, GHidratos, GProteinas, GGrasas, PesoIdeal, FactorAct, "
        "FactorInj, MetodoFormula, MetodoInstituto, IdUsuario) VALUES (?, ?, ?, ?, 2000, 55, 15, 30, 1100, "
        "300, "
        "600, 275, 75, 66.7, 70, 1.3, 1, 1, 0, 1)"));
    for (int i = 1; i <= Registros; ++i) {
        q.addBindValue(i);
        q.addBindValue(i % (Registros / DelPaciente) == 0 ? 40 : 1000 + i % 500);
        q.addBindValue(QDate(2015, 1, 1).addDays(i % 3000).toString(Qt::ISODate));
        q.addBindValue(QStringLiteral("Consulta %1").arg(i));
        q.exec();
    }
    t.Confirma();
}

void BM_Calcular(benchmark::State& state) {
    ModZelt::IdPadronActual = QStringLiteral("40");
    Banco::MidePaso<Pantalla>(
        state, ultimoMensaje, QString(), [](Pantalla& f) { f.XpBs1_Click(); },
        [](Pantalla& f) { f.Edita(); });
}
BENCHMARK(BM_Calcular)->Unit(benchmark::kMillisecond);

void BM_GrabaRegistro(benchmark::State& state) {
    ModZelt::IdPadronActual = QStringLiteral("40");
    Banco::MidePaso<Pantalla>(state, ultimoMensaje, QStringLiteral("Operación realizada"),
                              [](Pantalla& f) { f.Graba(); });
    state.counters["registros"] = Registros;
    state.counters["del_paciente"] = DelPaciente;
}
BENCHMARK(BM_GrabaRegistro)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // "Operación realizada" and any error are kept, never shown.
    return Banco::CorrePantallas(argc, argv, Llena, ultimoMensaje);
}
