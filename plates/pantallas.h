#pragma once

// Makes the plate screens known to the window registry by name: the main window's
// "&Componentes para Platos", the patient launcher's "Platos" and the plate gallery open
// them so.
void RegistraPantallasPlatos();
