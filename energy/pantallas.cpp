#include "energy/pantallas.h"

#include "core/base/ventanas.h"
#include "energy/frmcalorias.h"

void RegistraPantallasEnergia() {
    Ventanas::DefinePantalla(QStringLiteral("frmCalorias"), [] { return new frmCalorias(); });
}
