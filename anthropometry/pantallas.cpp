#include "anthropometry/pantallas.h"

#include "anthropometry/frmantropometriadatos.h"
#include "anthropometry/frmantropometrianuevo.h"
#include "core/base/ventanas.h"

void RegistraPantallasAntropometria() {
    Ventanas::DefinePantalla(QStringLiteral("frmAntropometriaDatos"),
                             [] { return new frmAntropometriaDatos; });
    Ventanas::DefinePantalla(QStringLiteral("frmAntropometriaNuevo"),
                             [] { return new frmAntropometriaNuevo; });
}
