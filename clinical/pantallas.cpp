#include "clinical/pantallas.h"

#include "clinical/frmanalisis.h"
#include "clinical/frmanalisisgrupo.h"
#include "clinical/frmpatologias.h"
#include "clinical/frmpersonasap.h"
#include "core/base/ventanas.h"

void RegistraPantallasClinica() {
    Ventanas::DefinePantalla(QStringLiteral("frmAnalisis"), [] { return new frmAnalisis; });
    Ventanas::DefinePantalla(QStringLiteral("frmAnalisisGrupo"), [] { return new frmAnalisisGrupo; });
    Ventanas::DefinePantalla(QStringLiteral("frmPatologias"), [] { return new frmPatologias; });
    Ventanas::DefinePantalla(QStringLiteral("frmPersonasAP"), [] { return new frmPersonasAP; });
}
