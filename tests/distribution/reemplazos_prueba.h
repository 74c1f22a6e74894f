#pragma once
// Helpers of the replacement and recommendation tests: foods with an energy value, groups,
// memberships and a click on a grid cell.
#include "tests/foods/alimentos_prueba.h"

#include "core/database/conexion.h"
#include "core/database/numeros.h"
#include "core/screens/flexgrid.h"

#include <QTest>

namespace ReemplazosPrueba {

using namespace AlimentosPrueba;

// A food of catalogue group 1 with its energy per 100 units (none: no energy row).
inline void AlimentoConEnergia(int id, const QString& descripcion, std::optional<double> energia,
                               int grupo = 1) {
    Alimento(id, descripcion, grupo, id);
    if (energia) Valor(id, 1, *energia);
}

inline void GrupoReemplazo(int id, const QString& descripcion) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nReemplazosGrupos (IdGrupo, Descripcion) VALUES (?, ?)"),
                     {id, descripcion});
}

inline void Pertenece(int grupo, int alimento) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nReemplazosSeleccion (IdGrupo, IdAlimento) VALUES (?, ?)"),
                     {grupo, alimento});
}

// The stored memberships as "group:food", in a fixed order.
inline QStringList Membresias() {
    QStringList r;
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT IdGrupo, IdAlimento FROM nReemplazosSeleccion ORDER BY IdGrupo, IdAlimento"));
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << rs->Texto(QStringLiteral("IdGrupo")) + QLatin1Char(':') +
                 rs->Texto(QStringLiteral("IdAlimento"));
    return r;
}

// The stored rows of a patient's replacement list, "food>replacement|amount1|amount2|text"
// (amounts in the workstation's plain form, a Null text as <nulo>).
inline QStringList Guardados(int id) {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdAlimento, IdAlimentoReem, Cantidad1, Cantidad2, "
                                     "Equivalencia FROM nReemplazosDetalles WHERE IdRegistro = ? "
                                     "ORDER BY IdAlimento, IdAlimentoReem"),
                      {id});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << QStringLiteral("%1>%2|%3|%4|%5")
                 .arg(rs->Valor(QStringLiteral("IdAlimento")).toLongLong())
                 .arg(rs->Valor(QStringLiteral("IdAlimentoReem")).toLongLong())
                 .arg(ModZelt::NumeroPlano(rs->Valor(QStringLiteral("Cantidad1"))),
                      ModZelt::NumeroPlano(rs->Valor(QStringLiteral("Cantidad2"))),
                      rs->EsNulo(QStringLiteral("Equivalencia")) ? QStringLiteral("<nulo>")
                                                                 : rs->Texto(QStringLiteral("Equivalencia")));
    return r;
}

// Clicks the middle of a grid cell as the user does.
inline void Clic(FlexGrid* g, int fila, int columna, bool doble = false) {
    g->scrollToItem(nullptr);
    const QModelIndex i = g->model()->index(fila - 1, columna);
    g->scrollTo(i);
    const QRect r = g->visualRect(i);
    QVERIFY2(r.height() > 0, "fila oculta");
    if (doble)
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
    else
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

inline bool Marcada(FlexGrid* g, int fila, int columna) {
    g->Row(fila);
    g->Col(columna);
    return !g->CellPicture().isNull();
}

} // namespace ReemplazosPrueba
