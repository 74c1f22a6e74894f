#include "users/pantallas.h"

#include "core/base/ventanas.h"
#include "users/frmusuarios.h"
#include "users/frmusuariosmodulos.h"
#include "users/frmusuariospermisosnuevo.h"

void RegistraPantallasUsuarios() {
    Ventanas::DefinePantalla(QStringLiteral("frmusuarios"), [] { return new frmusuarios; });
    Ventanas::DefinePantalla(QStringLiteral("frmUsuariosModulos"), [] { return new frmUsuariosModulos; });
    // No menu opens the rights grid; it is known by name all the same.
    Ventanas::DefinePantalla(QStringLiteral("frmUsuariosPermisosNuevo"),
                             [] { return new frmUsuariosPermisosNuevo; });
}
