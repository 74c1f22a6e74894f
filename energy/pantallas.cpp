#include "pantallas.h"

#include "core/screens/ventanas.h"
#include "frmcalorias.h"

void RegistraPantallasEnergia() {
    Ventanas::DefinePantalla(QStringLiteral("frmCalorias"), [] { return new frmCalorias(); });
}
