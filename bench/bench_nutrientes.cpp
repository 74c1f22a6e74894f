// The nutrient side of the catalogue on the shipped data: opening the recommended-intake
// viewer and choosing a group (20 bands, up to 11 nutrients), and saving a new nutrient in
// the nutrient catalogue with 5,000 foods (its row and 5,000 zero values in one
// transaction, then the list read again).
#include "comun.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/screens/listacodigos.h"
#include "foods/frmcomponentes.h"
#include "foods/frmidr.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int Alimentos = 5000;
QString ultimoMensaje;

class Visor : public frmIDR {
  public:
    void EligeGrupo(int i) {
        cboGrupo->setCurrentIndex(i);
        cboGrupo_Click();
    }
};

class Catalogo : public frmComponentes {
  public:
    void GrabaNuevo() {
        cmdAgregar_Click();
        PoneCaja(1, QStringLiteral("Cromo"));
        cboGrupo->setCurrentIndex(1);
        cboGrupo_Click();
        cboUnidad->setEditText(QStringLiteral("mcgrs."));
        cboVer->setCurrentIndex(0);
        cmdAceptar_Click();
    }
};

void Llena() {
    ModZelt::Transaccion t;
    QSqlQuery alimento(ModZelt::Conexion());
    alimento.prepare(
        QStringLiteral("INSERT INTO nAlimentos (IdAlimento, Descripcion, DescripcionLarga, IdGrupo, "
                       "Orden, FactorCorreccion, Unidad, Protector, PorcionDesde, PorcionHasta, "
                       "Equivalencia, Cantidad) VALUES (?, ?, ?, 0, ?, 1, 'grs.', 'NO', 100, 200, "
                       "'taza', 1)"));
    for (int a = 1; a < Alimentos; ++a) { // with the reserved food, 5,000
        const QString nombre = QStringLiteral("Alimento %1").arg(a);
        alimento.addBindValue(a);
        alimento.addBindValue(nombre);
        alimento.addBindValue(nombre);
        alimento.addBindValue(a);
        alimento.exec();
    }
    t.Confirma();
}

// The viewer opened, its band grid built, and one group's amounts laid out.
void BM_AbreIDRConGrupo(benchmark::State& state) {
    for (auto _ : state) {
        auto* f = new Visor;
        f->show();
        f->EligeGrupo(static_cast<int>(state.range(0)));
        QApplication::processEvents();
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
    if (!ultimoMensaje.isEmpty()) state.SkipWithError(qPrintable(ultimoMensaje));
}
BENCHMARK(BM_AbreIDRConGrupo)->Arg(0)->Arg(1)->Arg(2)->ArgName("grupo")->Unit(benchmark::kMillisecond);

// A new nutrient saved with a zero value for each of the 5,000 foods.
void BM_GrabaNutrienteNuevo(benchmark::State& state) {
    auto* f = new Catalogo;
    f->show();
    for (auto _ : state) {
        f->GrabaNuevo();
        state.PauseTiming();
        if (ultimoMensaje != QStringLiteral("Operación realizada")) {
            state.SkipWithError(qPrintable(ultimoMensaje));
            break;
        }
        // Each run starts from the same catalogue.
        ModZelt::Ejecuta(QStringLiteral("DELETE FROM nAlimentosComponentes WHERE IdComponente = 34"));
        ModZelt::Ejecuta(QStringLiteral("DELETE FROM nComponentes WHERE IdComponente = 34"));
        ultimoMensaje.clear();
        state.ResumeTiming();
    }
    state.counters["alimentos"] =
        ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nAlimentos")).toInt();
    delete f;
}
BENCHMARK(BM_GrabaNutrienteNuevo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorrePantallas(argc, argv, Llena, ultimoMensaje);
}
