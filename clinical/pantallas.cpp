#include "pantallas.h"

#include "core/screens/ventanas.h"
#include "frmpersonasap.h"

void RegistraPantallasClinica() {
    Ventanas::DefinePantalla(QStringLiteral("frmPersonasAP"), [] { return new frmPersonasAP; });
}
