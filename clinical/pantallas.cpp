/*
 * Registers seven clinical screens with Ventanas, each as a name paired with a function that
 * creates a new instance on every call.
 */
#include "clinical/pantallas.h"

#include "clinical/frmanalisis.h"
#include "clinical/frmanalisisgrupo.h"
#include "clinical/frmhabitos.h"
#include "clinical/frmhabitosalimentos.h"
#include "clinical/frmhabitospre.h"
#include "clinical/frmpatologias.h"
#include "clinical/frmpersonasap.h"
#include "core/base/ventanas.h"

void RegistraPantallasClinica() {
    // The name is the key a screen is opened by, so it has to match the callers' text exactly; the
    // lambda constructs nothing until it is called.
    Ventanas::DefinePantalla(QStringLiteral("frmAnalisis"), [] { return new frmAnalisis; });
    Ventanas::DefinePantalla(QStringLiteral("frmAnalisisGrupo"), [] { return new frmAnalisisGrupo; });
    Ventanas::DefinePantalla(QStringLiteral("frmHabitos"), [] { return new frmHabitos; });
    Ventanas::DefinePantalla(QStringLiteral("frmHabitosAlimentos"), [] { return new frmHabitosAlimentos; });
    Ventanas::DefinePantalla(QStringLiteral("frmHabitosPre"), [] { return new frmHabitosPre; });
    Ventanas::DefinePantalla(QStringLiteral("frmPatologias"), [] { return new frmPatologias; });
    Ventanas::DefinePantalla(QStringLiteral("frmPersonasAP"), [] { return new frmPersonasAP; });
}
