#pragma once
// Helpers of the composition tables' tests: foods with their values, recommended-intake rows
// and the cells of the screen's grids.
#include "core/database/conexion.h"
#include "core/screens/flexgrid.h"
#include "tests/energy/energia_prueba.h"

#include <QPair>
#include <QStringList>

namespace TablasPrueba {

// A food with its protector flag and its values per 100 units (nutrient, value).
inline void Alimento(int id, const QString& descripcion, int grupo, const QString& protector,
                     const QList<QPair<int, double>>& valores) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nAlimentos (IdAlimento, Descripcion, DescripcionLarga, IdGrupo, "
                       "Orden, FactorCorreccion, Unidad, Protector) VALUES (?, ?, ?, ?, ?, 1, 'grs.', ?)"),
        {id, descripcion, descripcion, grupo, id, protector});
    for (const auto& [componente, valor] : valores)
        ModZelt::Ejecuta(
            QStringLiteral(
                "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) VALUES (?, ?, ?)"),
            {id, componente, valor});
}

// One recommended-intake row.
inline void Ingesta(int id, int orden, const QString& categoria, const QString& edad, int desde, int hasta,
                    int ordenSexo, const QString& sexo, int componente, const QString& valor) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, "
                       "EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES (?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?)"),
        {id, orden, categoria, edad, desde, hasta, ordenSexo, sexo, componente, valor});
}

inline QStringList Fila(FlexGrid* g, int fila, int desde = 0, int hasta = -1) {
    QStringList r;
    if (hasta < 0) hasta = g->Cols() - 1;
    for (int c = desde; c <= hasta; ++c)
        r << g->TextMatrix(fila, c);
    return r;
}

inline QStringList Columna(FlexGrid* g, int columna, int desde = 1) {
    QStringList r;
    for (int f = desde; f < g->Rows(); ++f)
        r << g->TextMatrix(f, columna);
    return r;
}

} // namespace TablasPrueba
