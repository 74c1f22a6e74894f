#pragma once

// Makes the patient register's screens known to the window registry by name, so the
// main window and other subsystems open them without naming their classes.
void RegistraPantallasPacientes();
