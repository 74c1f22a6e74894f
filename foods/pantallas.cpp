#include "foods/pantallas.h"

#include "core/base/ventanas.h"
#include "foods/frmalimentos.h"
#include "foods/frmalimentoscomponentes.h"
#include "foods/frmalimentosgrupo.h"

void RegistraPantallasAlimentos() {
    Ventanas::DefinePantalla(QStringLiteral("frmAlimentos"), [] { return new frmAlimentos(); });
    Ventanas::DefinePantalla(QStringLiteral("frmAlimentosGrupo"), [] { return new frmAlimentosGrupo(); });
    Ventanas::DefinePantalla(QStringLiteral("frmAlimentosComponentes"),
                             [] { return new frmAlimentosComponentes(); });
}
