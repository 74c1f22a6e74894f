/*
 * Gives the window registry a name and a factory for each patient screen; a factory builds a new
 * window whenever it runs, and a caller opens the screen by that name.
 */
#include "patients/pantallas.h"

#include "core/base/ventanas.h"
#include "patients/frmlocalidades.h"
#include "patients/frmobra.h"
#include "patients/frmobservaciones.h"
#include "patients/frmpersonas.h"

void RegistraPantallasPacientes() {
    Ventanas::DefinePantalla(QStringLiteral("frmlocalidades"), [] { return new frmlocalidades; });
    Ventanas::DefinePantalla(QStringLiteral("frmobra"), [] { return new frmobra; });
    Ventanas::DefinePantalla(QStringLiteral("frmPersonas"), [] { return new frmPersonas; });
    Ventanas::DefinePantalla(QStringLiteral("frmObservaciones"), [] { return new frmObservaciones; });
}
