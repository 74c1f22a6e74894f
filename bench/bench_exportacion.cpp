// Two data sets of the export, each end to end as the run writes it: its preparation, its
// statement read and its file written. "AlimentosComponentes" over 2,000 foods with 40
// nutrients each (the pivot table dropped, created and filled again), "PacientesDetalles"
// over 5,000 patients of 20 events each (this workstation's 100,000 history rows copied
// again in one transaction). TAVELO_MOTOR=mariadb runs them on the test server
// (TAVELO_PRUEBA_PUERTO).
#include "bench/entorno.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "reports/archivoexportacion.h"
#include "reports/exportacion.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The first set stores 2,000 x 40 = 80,000 nutrient values and the second 5,000 x 20 = 100,000
// dated records. The 20 events per patient are written out in Llena's loop and its type split, so
// both change together.
constexpr int Alimentos = 2000, Componentes = 40, Pacientes = 5000;
// Patient documents run without gaps from 20000000 to 20004999, since Llena adds the loop index to
// this base.
constexpr qlonglong PrimerPaciente = 20000000;

// Inserts many rows of one table through one prepared statement.
class Filas {
  public:
    // Builds the INSERT with one "?" per column, so cantidad must equal the number of names in
    // columnas: 3 gives "VALUES (?, ?, ?)". The table and column names go into the text as they
    // are, because placeholders can only stand for values. The statement is prepared on the
    // connection current at construction.
    Filas(const char* tabla, const char* columnas, int cantidad) : q_(ModZelt::Conexion()) {
        QStringList marcas;
        for (int i = 0; i < cantidad; ++i)
            marcas << QStringLiteral("?");
        q_.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QLatin1String(tabla), QLatin1String(columnas), marcas.join(QStringLiteral(", "))));
    }
    // Binds by position, so the values must come in the order of columnas. A failed insert ends
    // the whole process through qFatal, so no figures are taken from a half-filled database.
    void operator()(const QVariantList& valores) {
        for (int i = 0; i < valores.size(); ++i)
            q_.bindValue(i, valores[i]);
        if (!q_.exec()) qFatal("%s", qPrintable(q_.lastError().text()));
    }

  private:
    QSqlQuery q_;
};

// Fills both data sets inside one transaction, confirmed only at the end. Each group of prepared
// statements lives in its own block, so its queries are destroyed before that confirmation.
void Llena() {
    using ModZelt::Ejecuta;
    ModZelt::IpLocal = QStringLiteral("10.0.0.1");
    ModZelt::Transaccion t;
    // Rows already in these three tables would share the keys numbered from 1 below and change the
    // size of the set measured.
    Ejecuta(QStringLiteral("DELETE FROM nComponentes"));
    Ejecuta(QStringLiteral("DELETE FROM nAlimentos"));
    Ejecuta(QStringLiteral("DELETE FROM nAlimentosComponentes"));
    {
        Filas componente("nComponentes", "IdComponente, Descripcion, Orden", 3);
        for (int c = 1; c <= Componentes; ++c)
            componente({c, QStringLiteral("Nutriente número %1 (mg)").arg(c), c});
        Filas alimento("nAlimentos", "IdAlimento, Descripcion, IdGrupo, Orden", 4);
        Filas valor("nAlimentosComponentes", "IdAlimento, IdComponente, Valor", 3);
        for (int a = 1; a <= Alimentos; ++a) {
            alimento({a, QStringLiteral("Alimento número %1").arg(a), a % 12, a});
            // Each food gets a value for each nutrient, so the table has no gaps. The value
            // depends on both keys: food 2 with nutrient 3 stores 2 * 0.25 + 3 = 3.5.
            for (int c = 1; c <= Componentes; ++c)
                valor({a, c, a * 0.25 + c});
        }
    }
    {
        // 20 dated records per patient across the history's tables.
        Filas paciente("Padron", "IdPadron, TipoDoc, Apellido, Nombre, IdLocalidad, IdObra", 6);
        Filas observacion("nObservaciones", "IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario, Tabla",
                          6);
        Filas historia("nHistoria", "IdRegistro, IdPadron, Fecha, Descripcion, Observaciones, Tabla", 6);
        Filas turno("nTurnos", "IdRegistro, IdPadron, Fecha, Hora, IdProfesional, Observaciones, Tabla", 7);
        Filas calorias("nCalorias", "IdRegistro, IdPadron, Fecha, Observaciones, Tabla", 5);
        Filas antropometria("nAntropometria", "IdRegistro, IdPadron, Fecha, Observaciones, Tabla", 5);
        // One counter numbers the records of all five history tables, so an IdRegistro is not
        // repeated between them and ends at 100,000.
        int id = 0;
        for (int p = 0; p < Pacientes; ++p) {
            const qlonglong doc = PrimerPaciente + p;
            paciente({doc, QStringLiteral("DNI"), QStringLiteral("APELLIDO %1").arg(p),
                      QStringLiteral("Nombre"), 0, 0});
            const QDate base(2020, 1, 1);
            for (int e = 0; e < 20; ++e) {
                ++id;
                // Events of a patient lie 30 days apart, and p % 30 shifts patients against each
                // other. Patient 31, event 2 falls 60 + 1 = 61 days after the base, on 2020-03-02;
                // the latest possible offset is 19 * 30 + 29 = 599 days.
                const QString fecha = base.addDays(e * 30 + p % 30).toString(QStringLiteral("yyyy-MM-dd"));
                const QString texto = QStringLiteral("Evento %1 del paciente %2").arg(e).arg(p);
                // The 20 events split 8, 4, 4, 2 and 2 over the five tables: 40,000 observations,
                // 20,000 history rows, 20,000 appointments, and 10,000 each of calories and
                // anthropometry.
                if (e < 8)
                    observacion({id, doc, fecha, texto, 3, QStringLiteral("nObse")});
                else if (e < 12)
                    historia({id, doc, fecha, texto, texto, QStringLiteral("nHist")});
                else if (e < 16)
                    turno(
                        {id, doc, fecha, QStringLiteral("09:00"), 1000 + p, texto, QStringLiteral("nTurn")});
                else if (e < 18)
                    calorias({id, doc, fecha, texto, QStringLiteral("nCalo")});
                else
                    antropometria({id, doc, fecha, texto, QStringLiteral("nAntr")});
            }
        }
    }
    t.Confirma();
}

// One set exported: preparation, statement and file. Counts the file's lines.
void Exporta(benchmark::State& state, const char* clave) {
    QTemporaryDir dir;
    const QString ruta = QDir(dir.path()).filePath(QStringLiteral("salida.txt"));
    int lineas = 0;
    for (auto _ : state) {
        // Called inside the timed loop because the preparation is part of what is measured. The
        // result is dereferenced directly, so clave has to name a set that SentenciaConjunto
        // knows.
        const auto s = Exportacion::SentenciaConjunto(QString::fromLatin1(clave));
        QSqlQuery rs(ModZelt::Conexion());
        // Set before the statement runs, so the driver need not keep rows already passed. The
        // result can then be read only once, from first to last.
        rs.setForwardOnly(true);
        rs.prepare(s->sql);
        for (const QVariant& v : s->valores)
            rs.addBindValue(v);
        // The query is handed on already standing on its first row. An empty result therefore ends
        // the benchmark just as a failed statement does.
        if (!rs.exec() || !rs.next()) {
            state.SkipWithError(qPrintable(rs.lastError().text()));
            return;
        }
        ArchivoExportacion::Exportar_Recordset(rs, ruta, QLatin1Char('\t'));
        // Reading the file back to count its lines is kept out of the measured time.
        state.PauseTiming();
        QFile f(ruta);
        f.open(QIODevice::ReadOnly);
        lineas = f.readAll().count('\n');
        state.ResumeTiming();
    }
    state.counters["lineas"] = lineas;
    // Read while dir still exists, since the temporary folder and its file go when this function
    // returns.
    state.counters["bytes"] = QFileInfo(ruta).size();
}

void BM_AlimentosComponentes(benchmark::State& state) {
    Exporta(state, "AlimentosComponentes");
}
// Three passes are fixed here, so the library does not choose the count itself by repeated trial
// runs.
BENCHMARK(BM_AlimentosComponentes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PacientesDetalles(benchmark::State& state) {
    Exporta(state, "PacientesDetalles");
}
BENCHMARK(BM_PacientesDetalles)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorreEnEntorno(argc, argv, &Llena);
}
