#pragma once

// Makes the clinical history's screens known to the window registry by name, so the
// patient register's launcher and the main window open them without naming their classes.
void RegistraPantallasClinica();
