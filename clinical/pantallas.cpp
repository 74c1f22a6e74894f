#include "clinical/pantallas.h"

#include "clinical/frmpatologias.h"
#include "clinical/frmpersonasap.h"
#include "core/base/ventanas.h"

void RegistraPantallasClinica() {
    Ventanas::DefinePantalla(QStringLiteral("frmPatologias"), [] { return new frmPatologias; });
    Ventanas::DefinePantalla(QStringLiteral("frmPersonasAP"), [] { return new frmPersonasAP; });
}
