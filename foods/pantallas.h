#pragma once

// Makes the food catalogue's screens known to the window registry, so the main window
// (and the screens of other subsystems) open them by name.
void RegistraPantallasAlimentos();
