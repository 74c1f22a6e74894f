/*
 * Ties each plate screen's name to a factory that builds a new window whenever it is run; the
 * names must match those the openers use.
 */
#include "plates/pantallas.h"

#include "core/base/ventanas.h"
#include "plates/frmgraficarimagen.h"
#include "plates/frmgraficarplato.h"
#include "plates/frmplatoscomponentes.h"

void RegistraPantallasPlatos() {
    Ventanas::DefinePantalla(QStringLiteral("frmPlatosComponentes"), [] { return new frmPlatosComponentes; });
    Ventanas::DefinePantalla(QStringLiteral("frmGraficarImagen"), [] { return new frmGraficarImagen; });
    Ventanas::DefinePantalla(QStringLiteral("frmGraficarPlato"), [] { return new frmGraficarPlato; });
}
