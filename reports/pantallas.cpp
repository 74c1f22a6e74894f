#include "reports/pantallas.h"

#include "core/base/ventanas.h"
#include "reports/frmexportardatos.h"

void RegistraPantallasInformes() {
    Ventanas::DefinePantalla(QStringLiteral("frmExportarDatos"), [] { return new frmExportarDatos; });
}
