#include "core/shell/salida.h"

#include "core/database/conexion.h"

namespace ModZelt {

namespace {
bool enSalida = false;
// Through a plain function pointer: the caller must not be compiled as if the call
// never came back, since a test's exit does come back.
void (*volatile cierra)() = &CierraPrograma;
} // namespace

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
