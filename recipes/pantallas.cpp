#include "recipes/pantallas.h"

#include "core/base/ventanas.h"
#include "recipes/frmmosaico.h"

void RegistraPantallasRecetas() {
    Ventanas::DefinePantalla(QStringLiteral("frmMosaico"), [] { return new frmMosaico(); });
}
