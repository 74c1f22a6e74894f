#pragma once

// Makes the energy screens known to the window registry by name, so the patient register's
// launcher opens them without naming their classes.
void RegistraPantallasEnergia();
