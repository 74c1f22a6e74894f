#pragma once
// The food catalogue the diet benchmarks compute over: shown nutrients up to 'nutrientes'
// (the shipped 33 and more), and 'alimentos' foods with a value of each, every third one
// protective.
#include "core/database/conexion.h"

#include <QSqlQuery>
#include <QString>

namespace Banco {

inline void CatalogoAlimentos(int alimentos, int nutrientes) {
    for (int n = 34; n <= nutrientes; ++n)
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nComponentes (IdComponente, Descripcion, Orden, IdGrupoIngesta, "
                           "Unidad, Ver, Activo) VALUES (?, ?, ?, 3, 'mlgrs.', 'S', 'S')"),
            {n, QStringLiteral("Nutriente %1").arg(n), n});
    QSqlQuery a(ModZelt::Conexion()), v(ModZelt::Conexion());
    a.prepare(
        QStringLiteral("INSERT INTO nAlimentos (IdAlimento, Descripcion, IdGrupo, Orden, Unidad, Protector) "
                       "VALUES (?, ?, 0, ?, 'grs.', ?)"));
    v.prepare(QStringLiteral(
        "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) VALUES (?, ?, ?)"));
    for (int i = 1; i <= alimentos; ++i) {
        a.addBindValue(i);
        a.addBindValue(QStringLiteral("Alimento %1").arg(i));
        a.addBindValue(i);
        a.addBindValue(i % 3 == 0 ? QStringLiteral("SI") : QStringLiteral("NO"));
        a.exec();
        for (int n = 1; n <= nutrientes; ++n) {
            v.addBindValue(i);
            v.addBindValue(n);
            v.addBindValue((i * 7 + n * 13) % 997 / 10.0);
            v.exec();
        }
    }
}

} // namespace Banco
