#include "recipes/pantallas.h"

#include "core/base/ventanas.h"

void RegistraPantallasRecetas() {}
