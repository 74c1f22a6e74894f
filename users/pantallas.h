#pragma once

// Makes the users' screens known to the window registry by name, so the main window and
// the appointment book open them without naming their classes.
void RegistraPantallasUsuarios();
