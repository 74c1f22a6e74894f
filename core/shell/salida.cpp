#include "core/shell/salida.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/platform/programa.h"

#include <cstdio>
#include <cstdlib>

namespace ModZelt {

namespace {
void SalidaPorDefecto(int codigo) {
    std::fflush(nullptr);
    std::exit(codigo);
}
void (*salidaPrograma)(int) = &SalidaPorDefecto;

bool enSalida = false;
// Through a plain function pointer: the caller must not be compiled as if the call
// never came back, since a test's exit does come back.
void (*volatile cierra)() = &CierraPrograma;
} // namespace

void AbreConexion() {
    try {
        AbreConexionLocal(RutaPrograma(QStringLiteral("Tavelo.db")));
    } catch (const std::exception& e) {
        Mensaje(DescripcionError(e), Msg::vbCritical, TituloMensajes);
        salidaPrograma(1);
    }
}

void CierraPrograma() {
    try {
        Ventanas::DescargaTodas();
    } catch (...) {
    }
    RsGeneral.reset();
    RsPermisos.reset();
    RsEmpresa.reset();
    try {
        LiberaConexion();
    } catch (...) {
    }
    salidaPrograma(0);
}

void EstableceSalidaPrograma(void (*salida)(int)) {
    salidaPrograma = salida ? salida : &SalidaPorDefecto;
}

void SalePrograma() {
    enSalida = true;
    cierra();
}

bool EnSalida() {
    return enSalida;
}

void ReiniciaSalida() {
    enSalida = false;
}

} // namespace ModZelt
