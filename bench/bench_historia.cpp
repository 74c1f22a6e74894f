// The clinical history of a patient with 500 consultations over a background tree of 20
// groups of 30 pathologies: opening the window, and saving a background of 100 ticks.
// TAVELO_MOTOR=mariadb runs it on the test server (TAVELO_PRUEBA_PUERTO).
#include "bench/entorno.h"
#include "clinical/antecedentes.h"
#include "clinical/frmpersonasap.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "tests/common/prueba.h"

#include <QApplication>
#include <QTableView>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr qlonglong Paciente = 30111222;
// 20 groups of 30 pathologies make 600 rows, plus one heading row per group: 620 in nPatologias.
constexpr int Consultas = 500, Grupos = 20, PorGrupo = 30, Marcas = 100;

// Stores the patient, the professional, 500 weekly consultations and the background tree in one
// transaction. The numbering of the pathologies matters beyond this function, because
// BM_GrabaAntecedentes works out the same ids by formula.
void Llena() {
    using ModZelt::Ejecuta;
    ModZelt::Transaccion t;
    Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion) VALUES (1, 'Rosario')"));
    Ejecuta(QStringLiteral("INSERT INTO ObraSocial (IdObra, Descripcion) VALUES (1, 'OSDE')"));
    Ejecuta(QStringLiteral(
                "INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Fecha_Nacimiento, Sexo, IdLocalidad, "
                "IdObra, IdCategoria) VALUES (?, 'DNI', 'GOMEZ ANA', '1980-01-15', 'MUJER', 1, 1, 1)"),
            {Paciente});
    Ejecuta(
        QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario, NivelUsuario, Nombre, Categoria) "
                       "VALUES (3, 'PRIOS', 1, 'Dra. Paula Ríos', 'Profesionales')"));
    for (int i = 1; i <= Consultas; ++i)
        Ejecuta(
            QStringLiteral("INSERT INTO nHistoria (IdRegistro, IdProfesional, IdUsuario, Fecha, Descripcion, "
                           "IdPadron, Tabla) VALUES (?, 3, 3, ?, ?, ?, 'nHist')"),
            {i, QDate(2010, 1, 1).addDays(i * 7).toString(Qt::ISODate),
             QStringLiteral("Control mensual, adherencia a la dieta y evolución del peso %1").arg(i),
             Paciente});
    // The rows with key 0 are kept; the rest go, so that ids counted from 1 meet no earlier rows.
    Ejecuta(QStringLiteral("DELETE FROM nPatologias WHERE Id <> 0"));
    Ejecuta(QStringLiteral("DELETE FROM nSubMenu WHERE IdSubMenu <> 0"));
    // One running id covers headings and pathologies. Group g therefore takes a block of 31: its
    // heading is (g - 1) * 31 + 1 and its pathologies the next 30. For group 2 that is 32, then 33
    // to 62.
    int id = 1;
    for (int g = 1; g <= Grupos; ++g) {
        // Groups 1 to 10 hang from menu 1 and groups 11 to 20 from menu 2.
        Ejecuta(QStringLiteral("INSERT INTO nSubMenu (IdSubMenu, IdMenu, NombreSubMenu) VALUES (?, ?, ?)"),
                {g, g <= Grupos / 2 ? 1 : 2, QStringLiteral("Grupo %1").arg(g)});
        // The heading row of the group: order 0 puts it before the pathologies, which count from
        // 1, and its Activo and Modifica flags are 'N' where theirs are 'S'.
        Ejecuta(
            QStringLiteral("INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES "
                           "(?, 'Descripción', 'N', 0, ?, 'N')"),
            {id++, g});
        for (int p = 1; p <= PorGrupo; ++p)
            Ejecuta(QStringLiteral(
                        "INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES "
                        "(?, ?, 'S', ?, ?, 'S')"),
                    {id++, QStringLiteral("Patología %1 del grupo %2").arg(p).arg(g), p, g});
    }
    t.Confirma();
}

// From the launcher's click to the window shown: header, tree, both lists.
void BM_AbreHistoria(benchmark::State& state) {
    ModZelt::IdPadronActual = QString::number(Paciente);
    int filas = 0, grupos = 0;
    for (auto _ : state) {
        auto* f = new frmPersonasAP;
        f->show();
        // Pending events are handled inside the timing, so work the window leaves for the event
        // loop on being shown is counted too.
        QCoreApplication::processEvents();
        filas = f->findChild<QTableView*>(QStringLiteral("DG1"))->model()->rowCount();
        grupos = f->findChild<QTreeWidget*>(QStringLiteral("tvTreeView"))->topLevelItem(0)->childCount();
        // Destroying the window also falls within the measured time, as the timer is not paused
        // here.
        delete f;
    }
    state.counters["consultas"] = filas;
    state.counters["grupos_personales"] = grupos;
}
BENCHMARK(BM_AbreHistoria)->Unit(benchmark::kMillisecond);

// "&Aceptar" in the background: 100 ticks over five groups and one text per group.
void BM_GrabaAntecedentes(benchmark::State& state) {
    // Works on the background state directly, without a window, so only the save itself is timed.
    // The ticks and texts are set up once before the loop.
    EstadoAntecedentes e;
    e.Lee(Paciente);
    // 100 / 30 + 1 = 4 passes with integer division. Starting from an empty selection, groups 1 to
    // 3 give 30 ticks each and group 4 the last 10.
    for (int g = 1; g <= Marcas / PorGrupo + 1; ++g) {
        // The group is opened before its text is stored and its pathologies are ticked. The second
        // argument is the heading's id from Llena's numbering, 63 for group 3; if the blocks there
        // change size, this formula and the one for the ticks must follow.
        e.AbreGrupo(g, (g - 1) * (PorGrupo + 1) + 1);
        e.GuardaTexto(QStringLiteral("Antecedente del grupo %1").arg(g));
        for (int p = 1; p <= PorGrupo && e.Seleccion().size() < Marcas; ++p)
            e.Marca((g - 1) * (PorGrupo + 1) + 1 + p);
    }
    // The same state is saved on each pass, so passes after the first write over a background that
    // is already stored.
    for (auto _ : state)
        e.Graba(Paciente, 3);
    // Reports the ticks really held, which shows whether the setup reached the intended 100.
    state.counters["marcas"] = e.Seleccion().size();
    state.counters["textos"] = e.Ranuras().size();
}
BENCHMARK(BM_GrabaAntecedentes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorreEnEntorno(argc, argv, Llena);
}
