// The foods screen over 5,000 foods and 40 active nutrients: showing a food (its row and
// its value grid) and saving it (the food row and its 40 value rows in one transaction,
// then the list read again).
#include "bench/comun.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/esquema.h"
#include "core/platform/programa.h"
#include "foods/frmalimentos.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Alimentos = 5000;
constexpr int Nutrientes = 40;
constexpr int Grupos = 20;
QString ultimoMensaje;

// The screen's own steps, as its buttons and the code box run them.
class Pantalla : public frmAlimentos {
  public:
    void Muestra(int codigo) {
        txtCodigo->setText(QString::number(codigo));
        int tecla = 13;
        txtCodigo_KeyPress(tecla);
    }
    void Graba() {
        cmdModificar_Click();
        cmdAceptar_Click();
    }
};

void Llena() {
    ModZelt::Transaccion t;
    // The shipped list has 33 active nutrients; the rest up to 40 are added.
    const int activos =
        ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nComponentes WHERE Activo = 'S'")).toInt();
    for (int i = activos + 1; i <= Nutrientes; ++i)
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nComponentes (IdComponente, Descripcion, Orden, IdGrupoIngesta, "
                           "Unidad, Ver, Activo) VALUES (?, ?, ?, 3, 'mlgrs.', 'S', 'S')"),
            {100 + i, QStringLiteral("Nutriente %1").arg(i), 100 + i});
    for (int g = 1; g <= Grupos; ++g)
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO nAlimentosGrupos (IdGrupo, Descripcion) VALUES (?, ?)"),
                         {g, QStringLiteral("Grupo %1").arg(g)});
    QSqlQuery alimento(ModZelt::Conexion());
    alimento.prepare(QStringLiteral("INSERT INTO nAlimentos (IdAlimento, Descripcion, DescripcionLarga, "
                                    "IdGrupo, Orden, FactorCorreccion, Unidad, "
                                    "Protector, PorcionDesde, PorcionHasta, Equivalencia, Cantidad) VALUES "
                                    "(?, ?, ?, ?, ?, 1, 'grs.', 'NO', 100, "
                                    "200, 'taza', 1)"));
    QSqlQuery valor(ModZelt::Conexion());
    valor.prepare(QStringLiteral(
        "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) VALUES (?, ?, ?)"));
    QSqlQuery componentes(ModZelt::Conexion());
    componentes.exec(QStringLiteral("SELECT IdComponente FROM nComponentes WHERE Activo = 'S'"));
    QList<int> ids;
    while (componentes.next())
        ids << componentes.value(0).toInt();
    for (int a = 1; a <= Alimentos; ++a) {
        const QString nombre = QStringLiteral("Alimento %1").arg(a);
        alimento.addBindValue(a);
        alimento.addBindValue(nombre);
        alimento.addBindValue(nombre);
        alimento.addBindValue(1 + a % Grupos);
        alimento.addBindValue(a);
        alimento.exec();
        for (int c : ids) {
            valor.addBindValue(a);
            valor.addBindValue(c);
            valor.addBindValue((a * 31 + c * 7) % 1000 / 8.0);
            valor.exec();
        }
    }
    t.Confirma();
}

// A food shown: its row read with its group, the boxes filled, its values in the grid.
void BM_MuestraAlimento(benchmark::State& state) {
    int codigo = 1;
    Banco::MidePaso<Pantalla>(state, ultimoMensaje, QString(), [&](Pantalla& f) {
        f.Muestra(codigo);
        codigo = (codigo + 96) % Alimentos + 1;
    });
    state.counters["alimentos"] = Alimentos;
    state.counters["nutrientes"] = Nutrientes;
}
BENCHMARK(BM_MuestraAlimento)->Unit(benchmark::kMillisecond);

// A shown food saved: the checks, the food row and its value rows in one transaction,
// the list of 5,000 foods read again.
void BM_GrabaAlimento(benchmark::State& state) {
    int codigo = 1;
    Banco::MidePaso<Pantalla>(state, ultimoMensaje, QStringLiteral("Operación realizada"), [&](Pantalla& f) {
        state.PauseTiming();
        f.Muestra(codigo);
        codigo = (codigo + 96) % Alimentos + 1;
        state.ResumeTiming();
        f.Graba();
    });
}
BENCHMARK(BM_GrabaAlimento)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // "Operación realizada" and any error are kept, never shown.
    return Banco::CorrePantallas(argc, argv, Llena, ultimoMensaje);
}
