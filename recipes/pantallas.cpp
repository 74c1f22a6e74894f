/*
 * Links each recipe and menu screen's name to a lambda that builds it. The lambdas capture nothing
 * and return a new form, created without a parent, on every call.
 */
#include "recipes/pantallas.h"

#include "core/base/ventanas.h"
#include "recipes/frmmosaico.h"
#include "recipes/frmrecetaimprime.h"
#include "recipes/frmrecetasbuscar.h"
#include "recipes/frmrecetascomentarios.h"
#include "recipes/frmrecetasequivalencias.h"
#include "recipes/frmrecetasgrupos.h"

void RegistraPantallasRecetas() {
    // The text is the key under which the screen is defined, so renaming the class does not change
    // it.
    Ventanas::DefinePantalla(QStringLiteral("frmMosaico"), [] { return new frmMosaico(); });
    Ventanas::DefinePantalla(QStringLiteral("frmRecetasGrupos"), [] { return new frmRecetasGrupos(); });
    Ventanas::DefinePantalla(QStringLiteral("frmRecetasBuscar"), [] { return new frmRecetasBuscar(); });
    Ventanas::DefinePantalla(QStringLiteral("frmRecetasComentarios"),
                             [] { return new frmRecetasComentarios(); });
    Ventanas::DefinePantalla(QStringLiteral("frmRecetasEquivalencias"),
                             [] { return new frmRecetasEquivalencias(); });
    Ventanas::DefinePantalla(QStringLiteral("frmRecetaImprime"), [] { return new frmRecetaImprime(); });
}
