/*
 * Inserts groups, foods and nutrient values directly with SQL, and finds a form's text boxes by
 * index. The caller picks the ids and links the rows with them: a group's id goes into Alimento()
 * and a food's id into Valor(). The using declarations gather the shared helpers here, so a test
 * needs only this namespace.
 */
#pragma once
// Helpers of the food catalogue's tests: rows, forced failures and the pick lists.
#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "foods/frmaliyequi.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/prueba.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QWidget>

namespace AlimentosPrueba {

using AbmPrueba::Caja;
using AbmPrueba::CargaCodigo;
using AbmPrueba::Columna;
using AbmPrueba::Escenario;
using AbmPrueba::Escribe;

inline void Grupo(int id, const QString& descripcion) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nAlimentosGrupos (IdGrupo, Descripcion) VALUES (?, ?)"),
                     {id, descripcion});
}

// The four portion arguments default to a null QVariant, which is stored as SQL NULL. The long
// description repeats the short one, and the note is derived from it: Pan gets "nota de Pan".
inline void Alimento(int id, const QString& descripcion, int grupo, int orden, const QString& unidad = "grs.",
                     const QVariant& desde = QVariant(), const QVariant& hasta = QVariant(),
                     const QVariant& cantidad = QVariant(), const QVariant& equivalencia = QVariant()) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nAlimentos (IdAlimento, Descripcion, DescripcionLarga, IdGrupo, "
                       "Orden, FactorCorreccion, Unidad, Observaciones, Protector, PorcionDesde, "
                       "PorcionHasta, Cantidad, Equivalencia) VALUES (?, ?, ?, ?, ?, 1, ?, ?, 'NO', ?, ?, "
                       "?, ?)"),
        {id, descripcion, descripcion, grupo, orden, unidad, QStringLiteral("nota de ") + descripcion, desde,
         hasta, cantidad, equivalencia});
}

inline void Valor(int alimento, int componente, double valor) {
    ModZelt::Ejecuta(
        QStringLiteral(
            "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) VALUES (?, ?, ?)"),
        {alimento, componente, valor});
}

using Prueba::Directo;
using Prueba::Falla;
using Prueba::QuitaFalla;

// Index 3 looks for txtFields_3 at any depth below f. The result is null when there is no such
// box, so callers must pass an index the form has.
inline QLineEdit* Linea(QWidget* f, int i) {
    return f->findChild<QLineEdit*>(QStringLiteral("txtFields_%1").arg(i));
}

using Prueba::Elige;

} // namespace AlimentosPrueba
