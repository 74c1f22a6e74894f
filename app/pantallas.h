#pragma once

// Makes the screens of every subsystem built into the program known by name.
void RegistraTodasLasPantallas();
