#include "appointments/pantallas.h"

#include "appointments/frmturnosnuevo.h"
#include "core/base/ventanas.h"

void RegistraPantallasTurnos() {
    Ventanas::DefinePantalla(QStringLiteral("frmTurnosNuevo"), [] { return new frmTurnosNuevo; });
}
