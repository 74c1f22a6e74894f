#pragma once
// Helpers of the users' tests: a small module catalogue, users with rights, forced failures.
#include "tests/common/prueba.h"

#include "core/database/conexion.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace UsuariosPrueba {

using Prueba::Falla;
using Prueba::QuitaFalla;

// Three modules instead of the shipped ones: Pacientes with every right, Listados that only
// prints and that administrative users may see, Turnos without modify.
//   IdModulo Nombre     NroOrden Origen       G E D I V CategoriaAdmin
//   10       Pacientes  2        frmPersonas  1 1 1 1 1 0
//   20       Listados   3        frminformes  0 0 0 1 1 1
//   30       Turnos     1        frmTurnos    1 0 1 1 1 1
inline void Catalogo() {
    ModZelt::Ejecuta(QStringLiteral("DELETE FROM nUsuariosModulos"));
    const QString alta = QStringLiteral("INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, "
                                        "Menues, MuestraGuardar, MuestraEditar, "
                                        "MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    ModZelt::Ejecuta(alta, {10, "Pacientes", 2, "frmPersonas", "MnuPacientes", 1, 1, 1, 1, 1, 0});
    ModZelt::Ejecuta(alta, {20, "Listados", 3, "frminformes", "MnuListados", 0, 0, 0, 1, 1, 1});
    ModZelt::Ejecuta(alta, {30, "Turnos", 1, "frmTurnos", "MnuTurnos", 1, 0, 1, 1, 1, 1});
}

// A user row without a password, and optionally its rights rows.
inline void Usuario(int id, const QString& login, const QString& nombre,
                    const QString& categoria = QStringLiteral("Profesionales")) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario, NivelUsuario, Nombre, "
                                    "Categoria, Matricula) VALUES (?, ?, ?, ?, ?, ?)"),
                     {id, login, categoria == QLatin1String("Profesionales") ? 1 : 2, nombre, categoria,
                      QStringLiteral("M-%1").arg(id)});
}

inline void Derecho(int usuario, int modulo, const QVariant& g, const QVariant& e, const QVariant& d,
                    const QVariant& i, const QVariant& v) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nUsuariosPermisos (IdUsuario, IdModulo, Guardar, Editar, "
                                    "Eliminar, Imprimir, Ver) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {usuario, modulo, g, e, d, i, v});
}

// A user's rights rows, "IdModulo:GEDIV" in module order ("10:11111").
inline QStringList Derechos(int usuario) {
    QSqlQuery q(ModZelt::Conexion());
    q.prepare(
        QStringLiteral("SELECT IdModulo, Guardar, Editar, Eliminar, Imprimir, Ver FROM nUsuariosPermisos "
                       "WHERE IdUsuario = ? ORDER BY IdModulo"));
    q.addBindValue(usuario);
    QStringList r;
    if (!q.exec()) return {q.lastError().text()};
    while (q.next()) {
        QString s = q.value(0).toString() + QLatin1Char(':');
        for (int c = 1; c <= 5; ++c)
            s += q.value(c).isNull() ? QStringLiteral("N") : q.value(c).toString();
        r << s;
    }
    return r;
}

} // namespace UsuariosPrueba
