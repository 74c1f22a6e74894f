/*
 * Ties the name of each distribution screen to a function that builds it, so that a screen can be
 * asked for by text, without the asking code including its header.
 */
#include "distribution/pantallas.h"

#include "core/base/ventanas.h"
#include "distribution/frmrecomendaciones.h"
#include "distribution/frmrecomendacionessel.h"
#include "distribution/frmreemedita.h"
#include "distribution/frmreemeditaequi.h"
#include "distribution/frmreemplazos.h"
#include "distribution/frmreemplazosyalimentos.h"
#include "distribution/frmreemyali.h"
#include "distribution/frmtabladiaria.h"
#include "distribution/frmtabladiariaequi.h"

void RegistraPantallasDistribucion() {
    // The function runs only when the screen is asked for: registering builds no form, and each
    // call gives a new one. The text is the key, so renaming it here means renaming it wherever
    // the screen is opened.
    Ventanas::DefinePantalla(QStringLiteral("frmReemplazos"), [] { return new frmReemplazos(); });
    Ventanas::DefinePantalla(QStringLiteral("frmRecomendaciones"), [] { return new frmRecomendaciones(); });
    Ventanas::DefinePantalla(QStringLiteral("frmReemplazosyAlimentos"),
                             [] { return new frmReemplazosyAlimentos(); });
    Ventanas::DefinePantalla(QStringLiteral("frmReemyAli"), [] { return new frmReemyAli(); });
    Ventanas::DefinePantalla(QStringLiteral("frmRecomendacionesSel"),
                             [] { return new frmRecomendacionesSel(); });
    Ventanas::DefinePantalla(QStringLiteral("frmTablaDiaria"), [] { return new frmTablaDiaria(); });
    // Built without a parent, so no parent widget deletes it.
    Ventanas::DefinePantalla(QStringLiteral("frmTablaDiariaEqui"), [] { return new frmTablaDiariaEqui(); });
    Ventanas::DefinePantalla(QStringLiteral("frmReemEdita"), [] { return new frmReemEdita(); });
    Ventanas::DefinePantalla(QStringLiteral("frmReemEditaEqui"), [] { return new frmReemEditaEqui(); });
}
