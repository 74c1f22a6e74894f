#pragma once

// Registers the screens of the listings, the diet folder and the annex forms by name.
void RegistraPantallasInformes();
