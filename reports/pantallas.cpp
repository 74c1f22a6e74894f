/*
 * Registers the five report screens with the window registry, pairing each name with a lambda that
 * builds a new window every time it is called, so two calls give two separate windows.
 */
#include "reports/pantallas.h"

#include "core/base/ventanas.h"
#include "reports/frmanexo.h"
#include "reports/frmcarpetas.h"
#include "reports/frmexportardatos.h"
#include "reports/frmimprimirgraf.h"
#include "reports/frminformes.h"

void RegistraPantallasInformes() {
    Ventanas::DefinePantalla(QStringLiteral("frminformes"), [] { return new frminformes; });
    Ventanas::DefinePantalla(QStringLiteral("frmimprimirGraf"), [] { return new frmimprimirGraf; });
    Ventanas::DefinePantalla(QStringLiteral("frmCarpetas"), [] { return new frmCarpetas; });
    Ventanas::DefinePantalla(QStringLiteral("frmAnexo"), [] { return new frmAnexo; });
    Ventanas::DefinePantalla(QStringLiteral("frmExportarDatos"), [] { return new frmExportarDatos; });
}
