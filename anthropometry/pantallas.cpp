/*
 * Pairs each screen's name with a function that creates it, so a screen is built when its function
 * runs and not at registration.
 */
#include "anthropometry/pantallas.h"

#include "anthropometry/frmantroformulas.h"
#include "anthropometry/frmantropometriadatos.h"
#include "anthropometry/frmantropometrianuevo.h"
#include "anthropometry/frmantropometriapesoideal.h"
#include "anthropometry/frmgrafica.h"
#include "anthropometry/frmgraficaimp.h"
#include "core/base/ventanas.h"

void RegistraPantallasAntropometria() {
    Ventanas::DefinePantalla(QStringLiteral("frmAntropometriaDatos"),
                             [] { return new frmAntropometriaDatos; });
    Ventanas::DefinePantalla(QStringLiteral("frmAntropometriaNuevo"),
                             [] { return new frmAntropometriaNuevo; });
    Ventanas::DefinePantalla(QStringLiteral("frmAntropometriaPesoIdeal"),
                             [] { return new frmAntropometriaPesoIdeal; });
    Ventanas::DefinePantalla(QStringLiteral("frmAntroFormulas"), [] { return new frmAntroFormulas; });
    // frmGrafica looks up "frmAntropometriaNuevo" and opens "frmGraficaImp" by these texts, so a
    // name changed here has to change there as well.
    Ventanas::DefinePantalla(QStringLiteral("frmGrafica"), [] { return new frmGrafica; });
    Ventanas::DefinePantalla(QStringLiteral("frmGraficaImp"), [] { return new frmGraficaImp; });
}
