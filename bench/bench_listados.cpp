// The listings window over 50,000 bookings of ten professionals spread over 24 months: the
// detailed bookings listing of the whole range rendered to a PDF file (the button's whole
// work: statement, template, layout, file), beside the engine's read of the same rows, and
// its steps apart, and the chart of the 24 months drawn by "&Graficar" (statement, month
// rows, chart rebuilt and painted).
// TAVELO_MOTOR=mariadb runs it on the test server (TAVELO_PRUEBA_PUERTO).
#include "bench/entorno.h"
#include "bench/ladoalado.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/reports/composicion.h"
#include "core/reports/dibujo.h"
#include "core/reports/informes.h"
#include "core/reports/motorinformes.h"
#include "core/screens/grafico.h"
#include "reports/frminformes.h"
#include "reports/listados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Turnos = 50000, Profesionales = 10, Pacientes = 2000;
const QDate Desde(2030, 1, 1), Hasta(2031, 12, 31);

void Llena() {
    using ModZelt::Ejecuta;
    ModZelt::Transaccion t;
    for (int p = 2; p < Profesionales + 2; ++p)
        Ejecuta(QStringLiteral(
                    "INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Nombre, Categoria, NivelUsuario) "
                    "VALUES (?, ?, ?, 'Profesionales', 1)"),
                {p, QStringLiteral("prof%1").arg(p, 2, 10, QLatin1Char('0')),
                 QStringLiteral("Lic. Profesional Número %1").arg(p)});
    static const char* apellidos[] = {"GARCÍA",   "FERNÁNDEZ", "GONZÁLEZ", "RODRÍGUEZ", "LÓPEZ",
                                      "MARTÍNEZ", "PÉREZ",     "GÓMEZ",    "SÁNCHEZ",   "DÍAZ"};
    for (int i = 1; i <= Pacientes; ++i)
        Ejecuta(
            QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, IdLocalidad, IdObra) "
                           "VALUES (?, 'DNI', ?, '', 0, 0)"),
            {20000000 + i, QStringLiteral("%1 %2").arg(QString::fromUtf8(apellidos[i % 10])).arg(i)});
    // A hundred bookings a statement, spread evenly over the 730 days.
    QString sql =
        QStringLiteral("INSERT INTO nTurnos (IdRegistro, Hora, Horario, Fecha, IdProfesional, IdPadron, "
                       "Asistio, TipoTurno, ObraSocial) VALUES ");
    for (int i = 0; i < 100; ++i)
        sql += (i ? QStringLiteral(", ") : QString()) +
               QStringLiteral("(?, ?, ?, ?, ?, ?, ?, 'TURNONORMAL', ?)");
    const int dias = int(Desde.daysTo(Hasta)) + 1;
    QVariantList valores;
    for (int id = 1; id <= Turnos; ++id) {
        const int k = id - 1;
        const QDate dia = Desde.addDays(k * dias / Turnos);
        // Every professional's bookings of a day are consecutive numbers: 20-minute slots from 8:00.
        const int minutos = 8 * 60 + k / Profesionales % 24 * 20;
        const QString hora = QStringLiteral("%1:%2")
                                 .arg(minutos / 60, 2, 10, QLatin1Char('0'))
                                 .arg(minutos % 60, 2, 10, QLatin1Char('0'));
        valores << id << hora << hora << ModZelt::FormatoFecha(dia) << 2 + k % Profesionales
                << 20000001 + k % Pacientes << (k % 3 ? QStringLiteral("SI") : QStringLiteral("NO"))
                << (k % 4 ? QStringLiteral("OSDE") : QStringLiteral("Swiss Medical"));
        if (id % 100 == 0) {
            Ejecuta(sql, valores);
            valores.clear();
        }
    }
    t.Confirma();
}

Listados::Listado TodosLosTurnos() {
    Listados::FiltroTurnos f;
    f.porFechas = true;
    f.desde = Desde;
    f.hasta = Hasta;
    return *Listados::Turnos(f);
}

// The listings screen asking for every booking of the seeded dates, its PDF files going to
// a folder of its own.
struct PantallaListado {
    QTemporaryDir dir;
    frminformes* f = nullptr;
    PantallaListado() {
        ModCrystal::EstableceCarpetaPdfPruebas(dir.path());
        f = new frminformes;
        f->ChkProf[0]->setChecked(true);
        f->DT1->setDate(Desde);
        f->DT2->setDate(Hasta);
    }
    ~PantallaListado() {
        delete f;
        ModCrystal::EstableceCarpetaPdfPruebas(QString());
    }
    PantallaListado(const PantallaListado&) = delete;
    PantallaListado& operator=(const PantallaListado&) = delete;
    // One press of "&Imprimir Listado": the pages of its listing.
    int Imprime() {
        f->cmdImprimir_Click();
        const int paginas = int(ModCrystal::SalidasPruebas().value(0).documento.paginas.size());
        ModCrystal::LimpiaSalidasPruebas();
        return paginas;
    }
};

// The button's whole work: 50,000 rows read, laid out and written to a PDF file.
void BM_ListadoTurnosPdf(benchmark::State& state) {
    PantallaListado p;
    int paginas = 0;
    for (auto _ : state)
        paginas = p.Imprime();
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_ListadoTurnosPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same button timed by turns with the engine's own read of the listing's rows (every
// value), so both meet the same load: medians, slowest and the ratio of the two.
void BM_ListadoTurnosPdfYMotor(benchmark::State& state) {
    PantallaListado p;
    const Listados::Listado l = TodosLosTurnos();
    QSqlQuery q(ModZelt::Conexion());
    q.setForwardOnly(true);
    q.prepare(l.sql);
    Banco::LadoALado t;
    int paginas = 0, filas = 0;
    for (auto _ : state)
        t.Mide([&] { paginas = p.Imprime(); },
               [&] {
                   for (const QVariant& v : l.valores)
                       q.addBindValue(v);
                   q.exec();
                   filas = Banco::LeeTodo(q);
               });
    if (paginas != 1043 || filas != Turnos) state.SkipWithError("páginas o filas");
    t.Informa(state);
}
BENCHMARK(BM_ListadoTurnosPdfYMotor)->Unit(benchmark::kMillisecond)->Iterations(5);

// Its steps: the statement read, the pages laid out, the file written.
void BM_ListadoLectura(benchmark::State& state) {
    const Listados::Listado l = TodosLosTurnos();
    int filas = 0;
    for (auto _ : state)
        filas = AbreRecordset(l.sql, l.valores)->RecordCount();
    state.counters["filas"] = filas;
}
BENCHMARK(BM_ListadoLectura)->Unit(benchmark::kMillisecond)->Iterations(3);

Informes::Documento Compone(const Listados::Listado& l, const RsPtr& rs) {
    auto informe = Informes::Motor().AbreInforme(ModCrystal::RutaInforme(l.plantilla));
    informe->AsignaDatos(rs.get());
    informe->AsignaFormula(QStringLiteral("TituloInforme"), l.titulo);
    informe->AsignaFormula(QStringLiteral("EncabezadoInforme"), QStringLiteral("Consultorio Central"));
    return informe->Compone();
}

void BM_ListadoComposicion(benchmark::State& state) {
    const Listados::Listado l = TodosLosTurnos();
    const RsPtr rs = AbreRecordset(l.sql, l.valores);
    for (auto _ : state)
        benchmark::DoNotOptimize(Compone(l, rs));
}
BENCHMARK(BM_ListadoComposicion)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ListadoEscrituraPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const Listados::Listado l = TodosLosTurnos();
    const Informes::Documento doc = Compone(l, AbreRecordset(l.sql, l.valores));
    for (auto _ : state)
        Informes::GuardaPdf(doc, dir.filePath(QStringLiteral("l.pdf")), l.titulo);
}
BENCHMARK(BM_ListadoEscrituraPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The listings window shown, the whole range's dates ticked.
frminformes* Listados() {
    auto* f = new frminformes;
    f->show();
    QCoreApplication::processEvents();
    f->ChkProf[0]->setChecked(true);
    f->DT1->setDate(Desde);
    f->DT2->setDate(Hasta);
    return f;
}

// "&Graficar" then the chart painted as the window shows it.
void Grafica(benchmark::State& state, frminformes* f, const char* filas) {
    for (auto _ : state) {
        f->cmdGraficar_Click();
        f->MSC1->viewport()->repaint();
    }
    state.counters[filas] = f->MSC1->Filas().size();
    delete f;
}

// Per month over the 24 months (statement, month rows, chart rebuilt): every booking, or
// one professional's.
void BM_Grafica24Meses(benchmark::State& state) {
    frminformes* f = Listados();
    f->optMes->setChecked(true);
    f->ChkProf[1]->setChecked(state.range(0) != 0);
    if (state.range(0)) f->findChild<QComboBox*>(QStringLiteral("cboprof"))->setCurrentIndex(3);
    Grafica(state, f, "meses");
}
BENCHMARK(BM_Grafica24Meses)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Per day over the same range: 730 rows.
void BM_Grafica730Dias(benchmark::State& state) {
    Grafica(state, Listados(), "dias");
}
BENCHMARK(BM_Grafica730Dias)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorreEnEntorno(argc, argv, Llena);
}
