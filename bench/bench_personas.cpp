// The patient register over 50,000 patients: finding one by document number, with his
// register entry, locality, insurer and event list.
#include "bench/entorno.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/historial.h"
#include "core/screens/flexgrid.h"
#include "patients/frmpersonas.h"
#include "tests/common/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr int Pacientes = 50000;
// Documents are spaced 7 apart, so they run from 20,000,000 to 20,349,993 (49,999 * 7 above the
// first).
constexpr qlonglong PrimerDocumento = 20000000;

// Every patient gets events in three tables; one in ten has a long clinical note.
void LlenaPacientes() {
    // One transaction holds all 200,002 inserts, so they are committed together by Confirma() at
    // the end instead of row by row.
    ModZelt::Transaccion t;
    // The locality and the insurer go in first because every patient row below refers to id 1 of
    // both.
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES "
                                    "(1, 'San Isidro', 1642)"));
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO ObraSocial (IdObra, Descripcion, IdTipo, IdLocalidad) VALUES "
                       "(1, 'OSDE', 1, 1)"));
    // The counter runs on across the three tables: patient i takes 3i + 1, 3i + 2 and 3i + 3,
    // ending at 150,000.
    int registro = 1;
    for (int i = 0; i < Pacientes; ++i) {
        const qlonglong doc = PrimerDocumento + i * 7;
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Fecha_Nacimiento, Sexo, "
                           "IdLocalidad, IdObra, IdCategoria, ImagenRuta) VALUES "
                           "(?, 'DNI', ?, '1980-01-01', 'MUJER', 1, 1, 1, ' ')"),
            {doc, QStringLiteral("PACIENTE %1").arg(i)});
        // The long note is 17 characters repeated 40 times, 680 in all.
        const QString nota =
            i % 10 == 0 ? QStringLiteral("control mensual, ").repeated(40) : QStringLiteral("control");
        for (const char* tabla : {"nObservaciones", "nTurnos", "nCalorias"}) {
            ModZelt::Ejecuta(
                QStringLiteral("INSERT INTO %1 (IdRegistro, IdPadron, Fecha, Observaciones) VALUES "
                               "(?, ?, ?, ?)")
                    .arg(QString::fromLatin1(tabla)),
                {registro++, doc, QStringLiteral("2024-%1-15").arg(1 + i % 12, 2, 10, QLatin1Char('0')),
                 nota});
        }
    }
    t.Confirma();
}

// Enter in the code box: the reading of the patient and his event list.
void BM_BuscaPorDocumento(benchmark::State& state) {
    auto* f = new frmPersonas;
    f->show();
    // Pending events from showing the window are handled here, outside the timed loop.
    QCoreApplication::processEvents();
    auto* codigo = f->findChild<QLineEdit*>(QStringLiteral("txtCodigo"));
    auto* grilla = f->findChild<FlexGrid*>(QStringLiteral("Flex"));
    int i = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 50,000, so the first 50,000 searches each hit a different
        // patient, in scattered order: indices 0, 7919, 15838 and so on.
        const qlonglong doc = PrimerDocumento + ((i++ * 7919) % Pacientes) * 7;
        codigo->setText(QString::number(doc));
        QTest::keyClick(codigo, Qt::Key_Return);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grilla->Rows());
    }
    state.counters["pacientes"] = Pacientes;
    // Row 0 is left out, and the count is that of the last patient searched. It must be read
    // before the form is deleted, since the grid is its child.
    state.counters["eventos"] = grilla->Rows() - 1;
    delete f;
}
BENCHMARK(BM_BuscaPorDocumento)->Unit(benchmark::kMillisecond);

// The history query alone, for one patient.
void BM_Historial(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        const qlonglong doc = PrimerDocumento + ((i++ * 7919) % Pacientes) * 7;
        // The highest document, 20,349,993, fits in 32 bits, so the cast loses nothing.
        auto rs = AbreRecordset(ModZelt::ArmaHistorial(static_cast<std::int32_t>(doc)));
        benchmark::DoNotOptimize(rs->RecordCount());
    }
}
BENCHMARK(BM_Historial)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorreEnEntorno(argc, argv, LlenaPacientes);
}
