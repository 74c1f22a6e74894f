#include "clinical/pantallas.h"

#include "clinical/frmpersonasap.h"
#include "core/base/ventanas.h"

void RegistraPantallasClinica() {
    Ventanas::DefinePantalla(QStringLiteral("frmPersonasAP"), [] { return new frmPersonasAP; });
}
