#pragma once
#include <QString>

class frmSplash;

namespace ModZelt {
// What the program sets before its first window: its name (tavelo, or tavelo-web for the
// remote mode, edition 3) and version, and no display name, so every window's caption is
// exactly the one its screen sets; the end through CierraPrograma only, never because a
// window closed; the rules every window follows (Ventanas::AplicaReglas), the regional
// settings, the fonts and Qt's Spanish texts.
void PreparaAplicacion(int edicion, const QString& version);

// The start of the program: sets the build's storage mode and shows the splash window,
// whose timer carries on (the login, then the main window). The caller runs the event
// loop; the program ends through CierraPrograma.
frmSplash* IniciaPrograma(int edicion);
} // namespace ModZelt
