#include "pantallas.h"

#include "core/screens/ventanas.h"
#include "frmlocalidades.h"
#include "frmobra.h"
#include "frmobservaciones.h"
#include "frmpersonas.h"

void RegistraPantallasPacientes() {
    Ventanas::DefinePantalla(QStringLiteral("frmlocalidades"), [] { return new frmlocalidades; });
    Ventanas::DefinePantalla(QStringLiteral("frmobra"), [] { return new frmobra; });
    Ventanas::DefinePantalla(QStringLiteral("frmPersonas"), [] { return new frmPersonas; });
    Ventanas::DefinePantalla(QStringLiteral("frmObservaciones"), [] { return new frmObservaciones; });
}
