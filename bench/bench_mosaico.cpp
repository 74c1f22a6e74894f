// The weekly menu screen with a patient of 20 menus, each holding the six seeded intakes
// with seven day texts of 1,500 characters: loading a menu from the list, showing one
// intake, and an edit saved through "&Aceptar" (header and six rows in one transaction,
// then the list and the newest menu read again).
#include "bench/comun.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "recipes/frmmosaico.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int Menus = 20;
constexpr int Ingestas = 6;
constexpr int LargoDia = 1500;
QString ultimoMensaje;

class Pantalla : public frmMosaico {
  public:
    using frmMosaico::cmdAceptar_Click;
    using frmMosaico::cmdModificar_Click;
    using frmMosaico::SeleccionaCodigo;
};

QString TextoDia(int menu, int ingesta, int dia) {
    QString t = QStringLiteral("Menú %1, ingesta %2, día %3: ").arg(menu).arg(ingesta).arg(dia);
    while (t.size() < LargoDia)
        t += QStringLiteral("verduras de estación al vapor, ");
    return t.left(LargoDia);
}

void Llena() {
    ModZelt::Transaccion t;
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, Sexo, Talla, Fecha_Nacimiento) "
                                    "VALUES (40, 'PEREZ JUAN', 'VARON', '170', '1990-01-15')"));
    QSqlQuery c(ModZelt::Conexion()), d(ModZelt::Conexion());
    c.prepare(QStringLiteral("INSERT INTO nMosaico (IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario) "
                             "VALUES (?, 40, ?, ?, 1)"));
    d.prepare(QStringLiteral("INSERT INTO nMosaicoDetalles (IdRegistro, IdIngesta, Dia1, Dia2, Dia3, Dia4, "
                             "Dia5, Dia6, Dia7) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int m = 1; m <= Menus; ++m) {
        c.addBindValue(m);
        c.addBindValue(QDate(2024, 1, 1).addDays(7 * m).toString(Qt::ISODate));
        c.addBindValue(QStringLiteral("Semana %1").arg(m));
        c.exec();
        for (int i = 1; i <= Ingestas; ++i) {
            d.addBindValue(m);
            d.addBindValue(i);
            for (int k = 1; k <= 7; ++k)
                d.addBindValue(TextoDia(m, i, k));
            d.exec();
        }
    }
    t.Confirma();
    ModZelt::IdPadronActual = QStringLiteral("40");
}

void Comprueba(benchmark::State& state, const Pantalla& f) {
    if (f.DiasPorIngesta().Entradas().size() != Ingestas)
        state.SkipWithError("el menú no tiene seis ingestas");
}

// The newest menu from the list: header, six rows of long texts, the first intake shown.
void BM_CargaMosaico(benchmark::State& state) {
    Banco::MidePaso<Pantalla>(state, ultimoMensaje, QString(), [&](Pantalla& f) {
        f.SeleccionaCodigo();
        Comprueba(state, f);
    });
}
BENCHMARK(BM_CargaMosaico)->Unit(benchmark::kMillisecond);

// One intake chosen: its seven long texts into the boxes.
void BM_EligeIngesta(benchmark::State& state) {
    int i = 0;
    Banco::MidePaso<Pantalla>(state, ultimoMensaje, QString(),
                              [&](Pantalla& f) { f.cboDis_Click(i++ % Ingestas); });
}
BENCHMARK(BM_EligeIngesta)->Unit(benchmark::kMillisecond);

// "&Editar" and "&Aceptar" on the newest menu: its header and six rows written in one
// transaction, the message after the commit, the list and the newest menu read again.
void BM_GrabaMosaico(benchmark::State& state) {
    Banco::MidePaso<Pantalla>(state, ultimoMensaje, QStringLiteral("Operación realizada"), [&](Pantalla& f) {
        f.cmdModificar_Click();
        f.cmdAceptar_Click();
        Comprueba(state, f);
    });
}
BENCHMARK(BM_GrabaMosaico)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorrePantallas(argc, argv, Llena, ultimoMensaje);
}
