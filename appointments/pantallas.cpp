/*
 * Registers a factory under each screen name of the appointment book. Registering builds no
 * window: a screen is constructed, without a parent, when its factory runs.
 */
#include "appointments/pantallas.h"

#include "appointments/frmferiados.h"
#include "appointments/frmhorarios.h"
#include "appointments/frmturnosnuevo.h"
#include "appointments/frmturnosobservaciones.h"
#include "appointments/frmturnosrecordatorio.h"
#include "appointments/frmturnossobre.h"
#include "appointments/frmvacaciones.h"
#include "core/base/ventanas.h"

void RegistraPantallasTurnos() {
    // The text is the key a screen is asked for by, so changing one means changing its callers
    // too. Spelling is uneven ("frmhorarios" has no capitals) and should be kept as it stands.
    Ventanas::DefinePantalla(QStringLiteral("frmTurnosNuevo"), [] { return new frmTurnosNuevo; });
    Ventanas::DefinePantalla(QStringLiteral("frmhorarios"), [] { return new frmhorarios; });
    Ventanas::DefinePantalla(QStringLiteral("frmFeriados"), [] { return new frmFeriados; });
    Ventanas::DefinePantalla(QStringLiteral("frmVacaciones"), [] { return new frmVacaciones; });
    Ventanas::DefinePantalla(QStringLiteral("frmTurnosRecordatorio"),
                             [] { return new frmTurnosRecordatorio; });
    // The book's dialogs, opened modally by name.
    Ventanas::DefinePantalla(QStringLiteral("frmTurnosObservaciones"),
                             [] { return new frmTurnosObservaciones; });
    Ventanas::DefinePantalla(QStringLiteral("frmTurnosSobre"), [] { return new frmTurnosSobre; });
}
