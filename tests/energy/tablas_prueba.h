#pragma once
// Helpers of the composition tables' tests: foods with their values, recommended-intake rows
// and the cells of the screen's grids.
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/screens/flexgrid.h"
#include "tests/common/prueba.h"
#include "tests/energy/energia_prueba.h"

#include <QLineEdit>
#include <QPair>
#include <QStringList>
#include <QTest>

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

// A stored composition table, its lines and its nutrient totals.
inline void TablaGuardada(int id, qlonglong paciente, const QString& fecha, const QVariant& idCalorias = 3,
                          const QString& observaciones = QString(), int usuario = 1,
                          const QString& categoria = QStringLiteral("General")) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nTablaCalorias (IdRegistro, Observaciones, Fecha, IdPadron, "
                                    "IdCalorias, IdUsuario, CategoriaIDR) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {id, observaciones, fecha, paciente, idCalorias, usuario, categoria});
}
inline void LineaGuardada(int id, int alimento, double cantidad, int linea,
                          const QString& equivalencia = QString(), int comentario = 0,
                          const QString& otro = QString(), const QList<double>& cifras = {0, 0, 0, 0}) {
    ModZelt::Ejecuta(
        QStringLiteral(
            "INSERT INTO nTablaCaloriasDetalles (IdRegistro, IdAlimento, Cantidad, Hidratos, "
            "Proteinas, Grasas, Calorias, Linea, Equivalencia, IdComentario, OtroComentario) VALUES "
            "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, alimento, cantidad, cifras.value(0), cifras.value(1), cifras.value(2), cifras.value(3), linea,
         equivalencia.isNull() ? QVariant() : QVariant(equivalencia), comentario,
         otro.isNull() ? QVariant() : QVariant(otro)});
}
inline void TotalGuardado(int id, int componente, double total) {
    ModZelt::Ejecuta(
        QStringLiteral(
            "INSERT INTO nTablaCaloriasComponentes (IdRegistro, IdComponente, Total) VALUES (?, ?, ?)"),
        {id, componente, total});
}
// A stock comment of a food group.
inline void Comentario(int id, int grupo, const QString& texto) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nComentarios (IdRegistro, IdGrupo, Comentario) VALUES (?, ?, ?)"),
        {id, grupo, texto});
}
// A food's portion range and household measure, as TraeEquivalencia reads them.
inline void Porcion(int alimento, int desde, int hasta, int cantidad, const QString& equivalencia) {
    ModZelt::Ejecuta(QStringLiteral("UPDATE nAlimentos SET PorcionDesde = ?, PorcionHasta = ?, Cantidad = ?, "
                                    "Equivalencia = ? WHERE IdAlimento = ?"),
                     {desde, hasta, cantidad, equivalencia, alimento});
}

// The stored lines of a table by Linea, "food|quantity|carbohydrate|protein|fat|kcal|line|
// household text|stock comment|free comment"; numbers as the database returns them.
inline QStringList LineasGuardadas(int id) {
    const RsPtr rs = AbreRecordset(
        QStringLiteral(
            "SELECT IdAlimento, Cantidad, Hidratos, Proteinas, Grasas, Calorias, Linea, Equivalencia, "
            "IdComentario, OtroComentario FROM nTablaCaloriasDetalles WHERE IdRegistro = ? ORDER BY Linea"),
        {id});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        QStringList c;
        for (int i = 0; i < rs->CantidadCampos(); ++i)
            c << rs->ValorEn(rs->Posicion(), i).toString();
        r << c.join(QLatin1Char('|'));
    }
    return r;
}
// The stored totals of a table, "nutrient:total" by nutrient.
inline QStringList TotalesGuardados(int id) {
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT IdComponente, Total FROM "
                                                  "nTablaCaloriasComponentes WHERE IdRegistro = ? "
                                                  "ORDER BY IdComponente"),
                                   {id});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << rs->Texto(QStringLiteral("IdComponente")) + QStringLiteral(":") +
                 rs->Valor(QStringLiteral("Total")).toString();
    return r;
}
// Every stored row of a table's three tables, to compare before and after.
inline QStringList Guardado(int id) {
    QStringList r = LineasGuardadas(id) + TotalesGuardados(id);
    const RsPtr rs = AbreRecordset(
        QStringLiteral(
            "SELECT IdRegistro, Observaciones, Fecha, IdPadron, IdCalorias, IdUsuario, CategoriaIDR "
            "FROM nTablaCalorias WHERE IdRegistro = ?"),
        {id});
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        for (int i = 0; i < rs->CantidadCampos(); ++i)
            r << rs->ValorEn(rs->Posicion(), i).toString();
    return r;
}

// Types into the open in-cell editor of a grid, in place of its text.
inline void EscribeEnCelda(QLineEdit* caja, const QString& texto) {
    QVERIFY(caja->isVisible());
    caja->selectAll();
    caja->del();
    Prueba::Teclea(caja, texto);
}

// Types a food number into the entry row, leaves the box, types the quantity and presses
// Enter in it, as the user adds a line.
inline void Agrega(QWidget* f, const QString& numero, const QString& cantidad) {
    // Back from a dialog, the window takes the focus events again once it is active.
    if (!f->isActiveWindow()) {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    auto* id = f->findChild<QLineEdit*>(QStringLiteral("txtId"));
    auto* cantidadCaja = f->findChild<QLineEdit*>(QStringLiteral("txtCantidad"));
    id->setFocus();
    id->clear();
    Prueba::Teclea(id, numero);
    cantidadCaja->setFocus();
    cantidadCaja->clear();
    Prueba::Teclea(cantidadCaja, cantidad);
    Prueba::PulsaTecla(cantidadCaja, Qt::Key_Return);
}

// The nutrient grid's row of a nutrient; -1 when it has none.
inline int FilaNutriente(FlexGrid* g, int id) {
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 0) == QString::number(id)) return r;
    return -1;
}

// Whether a line carries the delete mark.
inline bool Marcada(FlexGrid* g, int fila) {
    g->Row(fila);
    g->Col(7);
    return !g->CellPicture().isNull();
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
