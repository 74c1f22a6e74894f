#pragma once
// What the benchmarks share: the platform, the run, a fresh practice database, and a
// temporary SQLite database with a foods table of n rows.
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/esquema.h"
#include "core/platform/programa.h"

#include <QApplication>
#include <QLocale>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace Banco {

// Screens are drawn off screen unless the run asks for a platform.
inline void PlataformaFueraDePantalla() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the benchmarks the command line names.
inline void Corre(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// A fresh practice database (user "banco") in the temporary program folder, open as the
// shared connection.
inline void BasePractica(const QTemporaryDir& carpeta) {
    EstableceCarpetaPrograma(carpeta.path());
    const QString archivo = QDir(carpeta.path()).filePath(QStringLiteral("Tavelo.db"));
    Esquema::CreaBaseLocal(archivo, QStringLiteral("banco"), QStringLiteral("banco"));
    ModZelt::AbreConexionLocal(archivo);
    ModZelt::TipoBase = QStringLiteral("Tavelo");
}

// The run of a screen's benchmarks on a comma workstation: a fresh practice database that
// 'llena' fills, message boxes kept in 'ultimoMensaje' (never shown), then the benchmarks.
inline int CorrePantallas(int argc, char** argv, void (*llena)(), QString& ultimoMensaje) {
    PlataformaFueraDePantalla();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
    ModZelt::ComaDecimal = true;
    QTemporaryDir carpeta;
    BasePractica(carpeta);
    llena();
    EstableceManejadorMensajes([&ultimoMensaje](const QString& texto, int, const QString&) {
        ultimoMensaje = texto;
        return Msg::vbOK;
    });
    Corre(argc, argv);
    return 0;
}

// One step of a screen timed: the screen P opened and shown once for the run, 'prepara'
// run on it once, 'paso' at each iteration. The run is marked failed unless the last
// message it showed is 'esperado' (empty: none at all).
template <class P, class Paso, class Prepara = std::nullptr_t>
void MidePaso(benchmark::State& state, QString& ultimoMensaje, const QString& esperado, Paso paso,
              Prepara prepara = nullptr) {
    ultimoMensaje.clear();
    auto* f = new P;
    f->show();
    if constexpr (!std::is_null_pointer_v<Prepara>) prepara(*f);
    for (auto _ : state)
        paso(*f);
    if (ultimoMensaje != esperado)
        state.SkipWithError(ultimoMensaje.isEmpty() ? "sin mensaje" : qPrintable(ultimoMensaje));
    delete f;
}

inline const char* kConexion = "banco";

inline QSqlDatabase BaseTemporal(QTemporaryDir& dir, int filas) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConexion));
    db.setDatabaseName(dir.filePath(QStringLiteral("banco.db")));
    if (!db.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
        std::exit(1);
    }
    QSqlQuery q(db);
    q.exec(QStringLiteral(
        "CREATE TABLE nAlimentos (IdAlimento INTEGER PRIMARY KEY, Descripcion TEXT COLLATE NOCASE, "
        "IdGrupo INTEGER, PorcionDesde INTEGER, PorcionHasta INTEGER, Equivalencia TEXT, Fecha TEXT)"));
    static const char* raices[] = {"Pan",     "Panceta", "Empanada", "Leche",  "Queso", "Manzana",
                                   "Ñoquis",  "Arroz",   "Pollo",    "Carne",  "Yogur", "Batata",
                                   "Zapallo", "Acelga",  "Lenteja",  "Durazno"};
    db.transaction();
    q.prepare(QStringLiteral("INSERT INTO nAlimentos VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 1; i <= filas; ++i) {
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("%1 %2").arg(QString::fromUtf8(raices[i % 16])).arg(i * 7919 % 100000));
        q.addBindValue(i % 12);
        q.addBindValue(100);
        q.addBindValue(200);
        q.addBindValue(QStringLiteral("taza"));
        q.addBindValue(QStringLiteral("2018-03-15"));
        q.exec();
    }
    db.commit();
    return db;
}

} // namespace Banco
