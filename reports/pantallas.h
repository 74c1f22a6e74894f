#pragma once

// Makes the screens of the listings, diet folder, annex forms and export known to the
// window registry by name.
void RegistraPantallasInformes();
