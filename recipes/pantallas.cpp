#include "recipes/pantallas.h"

#include "core/base/ventanas.h"
#include "recipes/frmmosaico.h"
#include "recipes/frmrecetas.h"

void RegistraPantallasRecetas() {
    Ventanas::DefinePantalla(QStringLiteral("frmMosaico"), [] { return new frmMosaico(); });
    Ventanas::DefinePantalla(QStringLiteral("frmRecetas"), [] { return new frmRecetas(); });
}
