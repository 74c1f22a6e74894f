#include "energy/pantallas.h"

#include "core/base/ventanas.h"
#include "energy/frmcalorias.h"
#include "energy/frmtabla.h"

void RegistraPantallasEnergia() {
    Ventanas::DefinePantalla(QStringLiteral("frmCalorias"), [] { return new frmCalorias(); });
    Ventanas::DefinePantalla(QStringLiteral("frmTabla"), [] { return new frmTabla(); });
}
