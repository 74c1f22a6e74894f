/*
 * Registers four windows with Ventanas, each name paired with a captureless factory that builds a
 * new instance without a parent on each call. Nothing is constructed here, so a name can be
 * requested only after this function has run.
 */
#include "energy/pantallas.h"

#include "core/base/ventanas.h"
#include "energy/frmcalorias.h"
#include "energy/frmtabla.h"
#include "energy/frmtablaedicionequi.h"
#include "energy/frmtablaedicionnueva.h"

void RegistraPantallasEnergia() {
    Ventanas::DefinePantalla(QStringLiteral("frmCalorias"), [] { return new frmCalorias(); });
    Ventanas::DefinePantalla(QStringLiteral("frmTabla"), [] { return new frmTabla(); });
    Ventanas::DefinePantalla(QStringLiteral("frmTablaEdicionEqui"), [] { return new frmTablaEdicionEqui(); });
    Ventanas::DefinePantalla(QStringLiteral("frmTablaEdicionNueva"),
                             [] { return new frmTablaEdicionNueva(); });
}
