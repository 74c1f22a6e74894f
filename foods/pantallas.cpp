#include "pantallas.h"

#include "core/screens/ventanas.h"
#include "frmalimentos.h"
#include "frmalimentosgrupo.h"

void RegistraPantallasAlimentos() {
    Ventanas::DefinePantalla(QStringLiteral("frmAlimentos"), [] { return new frmAlimentos(); });
    Ventanas::DefinePantalla(QStringLiteral("frmAlimentosGrupo"), [] { return new frmAlimentosGrupo(); });
}
