#include "distribution/pantallas.h"

#include "core/base/ventanas.h"
#include "distribution/frmtabladiaria.h"

void RegistraPantallasDistribucion() {
    Ventanas::DefinePantalla(QStringLiteral("frmTablaDiaria"), [] { return new frmTablaDiaria(); });
}
