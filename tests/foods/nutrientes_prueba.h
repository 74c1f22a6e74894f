#pragma once
// Helpers of the nutrient-side catalogues' tests.
#include "core/database/conexion.h"
#include "tests/common/prueba.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>

namespace NutrientesPrueba {

// A row of a table that a later subsystem brings, naming a catalogue row by its key in
// 'columna'. A table the database lacks is made for the case (and dropped after it);
// one that has arrived keeps its definition and loses only the row.
class FilaQueNombra {
  public:
    FilaQueNombra(const QString& tabla, const QString& columna, int clave)
        : tabla_(tabla), columna_(columna) {
        creada_ = !ModZelt::Conexion().tables().contains(tabla);
        if (creada_)
            ModZelt::Ejecuta(
                QStringLiteral("CREATE TABLE %1 (IdRegistro INTEGER, %2 INTEGER)").arg(tabla, columna));
        // The row belongs to record -1 of the table's own key (its first column), so the
        // clean-up leaves the test's other rows alone.
        clave_ = ModZelt::Conexion().record(tabla).fieldName(0);
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (-1, ?)").arg(tabla, clave_, columna),
                         {clave});
    }
    ~FilaQueNombra() {
        if (creada_)
            ModZelt::Ejecuta(QStringLiteral("DROP TABLE ") + tabla_);
        else
            ModZelt::Ejecuta(QStringLiteral("DELETE FROM %1 WHERE %2 = -1").arg(tabla_, clave_));
    }
    FilaQueNombra(const FilaQueNombra&) = delete;
    FilaQueNombra& operator=(const FilaQueNombra&) = delete;

  private:
    QString tabla_, columna_, clave_;
    bool creada_ = false;
};

} // namespace NutrientesPrueba
