#pragma once

// Makes the appointment book's screens known to the window registry by name, so the main
// window and other subsystems open them without naming their classes.
void RegistraPantallasTurnos();
