/*
 * Ties the name of each food screen to a function that builds it, so that code elsewhere can ask
 * for a window by its text name without including its header. RegistraPantallasAlimentos has to
 * run before one of these names is asked for.
 */
#include "foods/pantallas.h"

#include "core/base/ventanas.h"
#include "foods/frmalimentos.h"
#include "foods/frmalimentoscomponentes.h"
#include "foods/frmalimentosgrupo.h"
#include "foods/frmalimentosyequivalencias.h"
#include "foods/frmaliyequi.h"
#include "foods/frmcomentarios.h"
#include "foods/frmcomponentes.h"
#include "foods/frmidr.h"
#include "foods/frmidrabm.h"
#include "foods/frmingestasdiarias.h"

void RegistraPantallasAlimentos() {
    // The window is built inside the lambda, without a parent, and the lambda keeps no pointer to
    // it. The text is what callers look up, so renaming a class leaves it as it is.
    Ventanas::DefinePantalla(QStringLiteral("frmAlimentos"), [] { return new frmAlimentos(); });
    Ventanas::DefinePantalla(QStringLiteral("frmAlimentosGrupo"), [] { return new frmAlimentosGrupo(); });
    Ventanas::DefinePantalla(QStringLiteral("frmAlimentosComponentes"),
                             [] { return new frmAlimentosComponentes(); });
    Ventanas::DefinePantalla(QStringLiteral("frmAliyEqui"), [] { return new frmAliyEqui(); });
    Ventanas::DefinePantalla(QStringLiteral("frmAlimentosyEquivalencias"),
                             [] { return new frmAlimentosyEquivalencias(); });
    Ventanas::DefinePantalla(QStringLiteral("frmComponentes"), [] { return new frmComponentes(); });
    Ventanas::DefinePantalla(QStringLiteral("frmIngestasDiarias"), [] { return new frmIngestasDiarias(); });
    Ventanas::DefinePantalla(QStringLiteral("frmComentarios"), [] { return new frmComentarios(); });
    Ventanas::DefinePantalla(QStringLiteral("frmIDR"), [] { return new frmIDR(); });
    Ventanas::DefinePantalla(QStringLiteral("frmIDRabm"), [] { return new frmIDRabm(); });
}
