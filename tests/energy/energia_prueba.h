#pragma once
// Helpers of the energy screens' tests: patients and records in the fresh database, and the
// controls of the energy screen.
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/screens/flexgrid.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/prueba.h"

#include <QComboBox>
#include <QDate>
#include <QTest>

namespace EnergiaPrueba {

using AbmPrueba::Caja;
using AbmPrueba::Escribe;

// A patient whose age today is 'edad' (no date of birth when edad < 0).
inline void Paciente(qlonglong id, const QString& apellido, const QString& sexo, const QString& talla,
                     int edad) {
    const QVariant nacimiento =
        edad < 0 ? QVariant()
                 : QVariant(QDate::currentDate().addYears(-edad).addDays(-10).toString(Qt::ISODate));
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, Fecha_Nacimiento, Sexo, "
                       "Talla, IdLocalidad, IdObra, IdCategoria) VALUES (?, 'DNI', ?, '', ?, ?, ?, 0, 0, 1)"),
        {id, apellido, nacimiento, sexo, talla});
}

// A stored calculation with its inputs (weight 70, factors 1, normal weight, goal 1) and
// the given split; the formula columns hold stale values a load must not show.
inline void Registro(int id, qlonglong paciente, const char* fecha, const QString& observaciones = QString(),
                     int metodo = 1) {
    ModZelt::Ejecuta(
        QStringLiteral(
            "INSERT INTO nCalorias (IdRegistro, IdPadron, Fecha, Observaciones, Calorias, Hidratos, "
            "Proteinas, Grasas, KHidratos, KProteinas, KGrasas, GHidratos, GProteinas, GGrasas, "
            "PesoIdeal, FactorAct, FactorInj, MetodoFormula, MetodoInstituto, MetodoPractico, "
            "EcuMiffin, GastoMeta, IdUsuario, GrPRo, GrHC, Por) VALUES (?, ?, ?, ?, 2000, 55, 15, 30, "
            "1100, 300, 600, 275, 75, 66.7, 70, 1, 1, ?, 0, 1, 2, 3, 9, 0, 0, 0)"),
        {id, paciente, QString::fromLatin1(fecha), observaciones, metodo});
}

inline FlexGrid* Grilla(QWidget* f) {
    return f->findChild<FlexGrid*>(QStringLiteral("Flex"));
}

// The grid's row of a formula, by the Id in its hidden first column; -1 when absent.
inline int FilaFormula(QWidget* f, int id) {
    FlexGrid* g = Grilla(f);
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 0) == QString::number(id)) return r;
    return -1;
}

// A formula's resting and total cells.
inline QStringList Resultado(QWidget* f, int id) {
    const int r = FilaFormula(f, id);
    if (r < 0) return {QStringLiteral("<sin fila>")};
    return {Grilla(f)->TextMatrix(r, 2), Grilla(f)->TextMatrix(r, 3)};
}

inline QComboBox* Lista(QWidget* f, const char* nombre) {
    return f->findChild<QComboBox*>(QString::fromLatin1(nombre));
}

// Clicks the middle of a grid row.
inline void ClicFila(FlexGrid* g, int fila, int columna = 1) {
    const QRect r = g->visualRect(g->model()->index(fila - 1, columna));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

inline qlonglong Cuenta(const QString& sql, const QVariantList& valores = {}) {
    return ModZelt::ValorUnico(sql, valores).toLongLong();
}

} // namespace EnergiaPrueba
