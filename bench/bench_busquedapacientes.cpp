// The patient lookup by surname (the register's search button and its dialog) at 5,000,
// 50,000 and 500,000 patients, side by side with SQLite's own work on the same rows in the
// same run: opening it against SQLite's read of the whole ordered list, each keystroke of a
// surname typed and erased against SQLite's LIKE for the same text, every matching row
// read. Each size ends with the program's peak memory over the lookup, and its ratio to the
// first size's.
#include "bench/crecimiento.h"
#include "bench/entorno.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/shell/frmbuscarvariable.h"
#include "patients/frmpersonas.h"
#include "patients/padron.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

using Banco::ConsultaPreparada;
using Banco::LadoALado;
using Banco::LeeTodo;
using Banco::LikeMotor;

const QString ConsultaMotor = QStringLiteral(
    "SELECT IdPadron AS Codigo, Apellido AS Nombre FROM Padron WHERE IdPadron <> 0 ORDER BY Apellido");
const QString ConsultaLike = QStringLiteral("SELECT IdPadron AS Codigo, Apellido AS Nombre FROM Padron WHERE "
                                            "IdPadron <> 0 AND Apellido LIKE ? ORDER BY Apellido");
// Typed letter by letter and erased back to its first letter: every state is a keystroke.
const QString Texto = QStringLiteral("gonzález ro");
int llenos = 0;
double picoPrimero = 0;

// Surnames as a register holds them: two of the common ones, many patients sharing each.
void LlenaPacientes(int pacientes) {
    static const char* apellidos[] = {
        "González",  "Rodríguez", "Gómez",   "Fernández", "López",    "Díaz",     "Martínez", "Pérez",
        "García",    "Sánchez",   "Romero",  "Sosa",      "Torres",   "Álvarez",  "Ruiz",     "Ramírez",
        "Flores",    "Benítez",   "Acosta",  "Medina",    "Herrera",  "Suárez",   "Aguirre",  "Giménez",
        "Gutiérrez", "Pereyra",   "Rojas",   "Molina",    "Castro",   "Ortiz",    "Silva",    "Núñez",
        "Luna",      "Juárez",    "Cabrera", "Ríos",      "Ferreyra", "Godoy",    "Morales",  "Domínguez",
        "Moreno",    "Peralta",   "Vega",    "Carrizo",   "Quiroga",  "Castillo", "Ledesma",  "Muñoz",
        "Ojeda",     "Ponce",     "Vera",    "Vázquez",   "Villalba", "Cardozo",  "Navarro",  "Ramos",
        "Arias",     "Coronel",   "Córdoba", "Figueroa",  "Correa",   "Cáceres",  "Vargas",   "Maldonado",
        "Mansilla",  "Farías",    "Rivero",  "Paz",       "Miranda",  "Roldán",   "Méndez",   "Lucero",
        "Cruz",      "Hernández", "Agüero",  "Páez",      "Blanco",   "Mendoza",  "Barrios",  "Escobar",
        "Ávila",     "Soria",     "Leiva",   "Acuña",     "Martín",   "Maidana",  "Moyano",   "Campos",
        "Olivera",   "Duarte",    "Soto",    "Bustos",    "Chávez",   "Ibáñez",   "Ñañez",    "Zárate"};
    constexpr int n = int(sizeof(apellidos) / sizeof(apellidos[0]));
    Banco::Crece(llenos, pacientes,
                 QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, Fecha_Nacimiento, "
                                "Sexo, IdLocalidad, IdObra, IdCategoria, ImagenRuta) VALUES "
                                "(?, 'DNI', ?, ?, '1980-01-01', 'MUJER', 0, 0, 1, ' ')"),
                 [](int fila) {
                     const int i = fila - 1;
                     const int a = int(qlonglong(i) * 2654435761u % (n * n));
                     // Documents out of step with the surnames.
                     return QVariantList{20000000 + qlonglong(i) * 7919 % 30000001,
                                         QStringLiteral("%1 %2").arg(QString::fromUtf8(apellidos[a % n]),
                                                                     QString::fromUtf8(apellidos[a / n])),
                                         QStringLiteral("Paciente %1").arg(i)};
                 });
}

frmPersonas* Registro(benchmark::State& estado) {
    LlenaPacientes(int(estado.range(0)));
    estado.counters["pacientes"] = double(estado.range(0));
    auto* f = new frmPersonas;
    f->show();
    QCoreApplication::processEvents();
    return f;
}

// The search button of the register: the dialog opened, its list read and drawn; it is
// timed until drawn, then cancelled. Beside it, SQLite's read of every row of the list.
void BM_AbreBusqueda(benchmark::State& estado) {
    auto* f = Registro(estado);
    auto* buscar = f->findChild<QPushButton*>(QStringLiteral("cmdBuscar"));
    QSqlQuery q = ConsultaPreparada(ConsultaMotor);
    LadoALado t;
    QString total;
    for (auto _ : estado) {
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmBuscarVariable*>(QApplication::activeModalWidget());
            if (!d) return;
            QCoreApplication::processEvents();
            d->repaint();
            t.pantalla.Termina();
            total = d->lbltotal->text();
            d->cmdCancelar_Click();
        });
        t.pantalla.Empieza();
        buscar->click();
        t.motor.Empieza();
        q.exec();
        benchmark::DoNotOptimize(LeeTodo(q));
        t.motor.Termina();
        t.Cierra();
    }
    if (total != QString::number(estado.range(0))) estado.SkipWithError("la lista no muestra a todos");
    t.Informa(estado);
    delete f;
}

// One keystroke in the dialog's filter box, the list drawn, beside SQLite's LIKE over the
// list for the same text.
void BM_Tecla(benchmark::State& estado) {
    LlenaPacientes(int(estado.range(0)));
    estado.counters["pacientes"] = double(estado.range(0));
    ModZelt::ConsultaBusqueda = Padron::ConsultaBusqueda();
    ModZelt::TituloBusqueda = QStringLiteral("Personas");
    ModZelt::CampoBusqueda = QStringLiteral("Nombre");
    ModZelt::AnchoColumnasFijo = true;
    auto* d = new frmBuscarVariable;
    d->show();
    QCoreApplication::processEvents();
    QSqlQuery q = ConsultaPreparada(ConsultaLike);
    LadoALado t;
    int n = 0;
    Banco::MideTeclas(estado, d->txtFields_1, q, Texto, t, n);
    t.Informa(estado);
    d->txtFields_1->setText(Texto);
    estado.counters["filas_gonzalez_ro"] = d->lbltotal->text().toDouble();
    d->cmdCancelar_Click();
    delete d;
}

// The program's peak memory over the lookup of this size: counted from before the search
// button is pressed until the dialog, opened and typed in (the surname letter by letter and
// back), is closed, without SQLite's side of the other benchmarks.
void BM_Memoria(benchmark::State& estado) {
    auto* f = Registro(estado);
    auto* buscar = f->findChild<QPushButton*>(QStringLiteral("cmdBuscar"));
    double pico = 0;
    for (auto _ : estado) {
        Banco::EmpiezaPicoMemoria();
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmBuscarVariable*>(QApplication::activeModalWidget());
            if (!d) return;
            for (int n = 0; n < 2 * Texto.size(); ++n) {
                d->txtFields_1->setText(Banco::Tecla(Texto, n));
                QCoreApplication::processEvents();
            }
            d->cmdCancelar_Click();
        });
        buscar->click();
        pico = Banco::PicoMemoriaMB();
    }
    if (picoPrimero == 0) picoPrimero = pico;
    estado.counters["pico_mb"] = pico;
    estado.counters["pico_razon"] = pico / picoPrimero;
    delete f;
}

void Registra() {
    for (const int n : {5000, 50000, 500000}) {
        benchmark::RegisterBenchmark("BM_AbreBusqueda", BM_AbreBusqueda)
            ->Arg(n)
            ->Iterations(n < 500000 ? 60 : 15)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Tecla", BM_Tecla)
            ->Arg(n)
            ->Iterations(60)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Memoria", BM_Memoria)->Arg(n)->Iterations(1);
    }
}

void Nada() {}

} // namespace

int main(int argc, char** argv) {
    Registra();
    return Banco::CorreEnEntorno(argc, argv, Nada);
}
