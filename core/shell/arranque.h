#pragma once

class frmSplash;

namespace ModZelt {
// The start of the program: sets the build's storage mode and shows the splash window,
// whose timer carries on (the login, then the main window). The caller runs the event
// loop; the program ends through CierraPrograma.
frmSplash* IniciaPrograma(int edicion);
} // namespace ModZelt
