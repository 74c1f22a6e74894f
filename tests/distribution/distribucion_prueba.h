#pragma once
// Helpers of the daily distributions' tests: a patient with composition tables, foods with
// their values, stored distributions and what the database holds of them.
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "tests/energy/tablas_prueba.h"
#include "tests/foods/alimentos_prueba.h"

#include <QStringList>

namespace DistribucionPrueba {

constexpr qlonglong Paciente = 20111222;

// A stored distribution's header.
inline void DistribucionGuardada(int id, qlonglong paciente, const QString& fecha, int tabla,
                                 const QString& observaciones = QString(), int usuario = 1) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nTablaDiaria (IdRegistro, Observaciones, Fecha, IdPadron, "
                                    "IdTablaCalorias, IdUsuario) VALUES (?, ?, ?, ?, ?, ?)"),
                     {id, observaciones, fecha, paciente, tabla, usuario});
}

// A stored line.
inline void LineaDiaria(int id, int alimento, int diaria, double cantidad, int linea,
                        const QVariant& equivalencia = QVariant()) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nTablaDiariaDetalles (IdRegistro, IdAlimento, IdDiaria, Cantidad, "
                       "Equivalencia, Linea) VALUES (?, ?, ?, ?, ?, ?)"),
        {id, alimento, diaria, cantidad, equivalencia, linea});
}

// The stored lines of a distribution by Linea, "food|intake|amount|text|line"; the amount
// as the number it is, a Null text as "<nulo>".
inline QStringList LineasGuardadas(int id) {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdAlimento, IdDiaria, Cantidad, Equivalencia, Linea FROM "
                                     "nTablaDiariaDetalles WHERE IdRegistro = ? ORDER BY Linea"),
                      {id});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const QVariant e = rs->Valor(QStringLiteral("Equivalencia"));
        r << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(rs->Valor(QStringLiteral("IdAlimento")).toLongLong())
                 .arg(rs->Valor(QStringLiteral("IdDiaria")).toLongLong())
                 .arg(rs->Valor(QStringLiteral("Cantidad")).toDouble())
                 .arg(e.isNull() ? QStringLiteral("<nulo>") : e.toString())
                 .arg(rs->Valor(QStringLiteral("Linea")).toLongLong());
    }
    return r;
}

// Everything stored of a distribution: its header's columns, then its lines.
inline QStringList Guardado(int id) {
    QStringList r;
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdRegistro, Observaciones, Fecha, IdPadron, "
                                     "IdTablaCalorias, IdUsuario FROM nTablaDiaria WHERE IdRegistro = ?"),
                      {id});
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        for (int i = 0; i < rs->CantidadCampos(); ++i)
            r << rs->ValorEn(rs->Posicion(), i).toString();
    return r + LineasGuardadas(id);
}

// The foods of most cases, per 100 units: milk, bread, apple and a food whose name holds
// an apostrophe and a wildcard.
inline void Alimentos() {
    AlimentosPrueba::Grupo(3, QStringLiteral("Lácteos"));
    AlimentosPrueba::Grupo(4, QStringLiteral("Panificados"));
    AlimentosPrueba::Alimento(7, QStringLiteral("Leche entera"), 3, 2, QStringLiteral("ml."));
    AlimentosPrueba::Alimento(8, QStringLiteral("Pan francés"), 4, 1, QStringLiteral("grs."));
    AlimentosPrueba::Alimento(9, QStringLiteral("Manzana"), 4, 3, QStringLiteral("grs."));
    AlimentosPrueba::Alimento(11, QStringLiteral("Leche d'avena 1%"), 3, 1, QStringLiteral("ml."));
    const std::tuple<int, int, double> valores[] = {
        {7, 1, 61}, {7, 4, 3.2}, {7, 5, 3.3}, {7, 11, 4.7},  {7, 8, 43},  {8, 1, 270},  {8, 4, 9},
        {8, 5, 3},  {8, 11, 56}, {9, 1, 52},  {9, 11, 13.8}, {11, 1, 40}, {11, 4, 0.25}};
    for (const auto& [alimento, componente, valor] : valores)
        AlimentosPrueba::Valor(alimento, componente, valor);
}

// The patient with an energy record (3, 2000 kcal) and a composition table (10) of 800 real
// kcal: milk 500, bread 150 and apple 200, each line with its stored kcal.
inline void TablaDelPaciente() {
    EnergiaPrueba::Paciente(Paciente, QStringLiteral("PEREZ"), QStringLiteral("VARON"), QStringLiteral("170"),
                            35);
    EnergiaPrueba::Registro(3, Paciente, "2024-03-15");
    TablasPrueba::TablaGuardada(10, Paciente, QStringLiteral("2024-03-16"));
    TablasPrueba::LineaGuardada(10, 7, 500, 1, QString(), 0, QString(), {23.5, 16, 16.5, 305});
    TablasPrueba::LineaGuardada(10, 8, 150, 2, QString(), 0, QString(), {84, 13.5, 4.5, 391});
    TablasPrueba::LineaGuardada(10, 9, 200, 3, QString(), 0, QString(), {27.6, 0, 0, 104});
}

} // namespace DistribucionPrueba
