#include "pantallas.h"

#include "core/screens/ventanas.h"
#include "frmalimentos.h"
#include "frmalimentosgrupo.h"
#include "frmcomentarios.h"
#include "frmcomponentes.h"
#include "frmidr.h"
#include "frmidrabm.h"
#include "frmingestasdiarias.h"

void RegistraPantallasAlimentos() {
    Ventanas::DefinePantalla(QStringLiteral("frmAlimentos"), [] { return new frmAlimentos(); });
    Ventanas::DefinePantalla(QStringLiteral("frmAlimentosGrupo"), [] { return new frmAlimentosGrupo(); });
    Ventanas::DefinePantalla(QStringLiteral("frmComponentes"), [] { return new frmComponentes(); });
    Ventanas::DefinePantalla(QStringLiteral("frmIngestasDiarias"), [] { return new frmIngestasDiarias(); });
    Ventanas::DefinePantalla(QStringLiteral("frmComentarios"), [] { return new frmComentarios(); });
    Ventanas::DefinePantalla(QStringLiteral("frmIDR"), [] { return new frmIDR(); });
    Ventanas::DefinePantalla(QStringLiteral("frmIDRabm"), [] { return new frmIDRabm(); });
}
