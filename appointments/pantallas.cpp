#include "pantallas.h"

#include "core/screens/ventanas.h"
#include "frmturnosnuevo.h"

void RegistraPantallasTurnos() {
    Ventanas::DefinePantalla(QStringLiteral("frmTurnosNuevo"), [] { return new frmTurnosNuevo; });
}
