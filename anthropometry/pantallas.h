#pragma once

// Makes the anthropometry screens known to the window registry by name: the main window's
// "&Datos Antropométricos" and the patient launcher open them so.
void RegistraPantallasAntropometria();
