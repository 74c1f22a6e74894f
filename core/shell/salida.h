#pragma once

// The program's way in to its local database and its way out.
namespace ModZelt {

// Opens the local database file Tavelo.db of the program folder; on failure shows the
// driver's text under TituloMensajes and ends the program.
void AbreConexion();

// Ends the program: unloads every window newest first, closes the shared result sets
// and the connection. Errors on the way are ignored.
void CierraPrograma();
// What CierraPrograma (and a failed AbreConexion) does at its last step: by default the
// process exits. Tests record the call instead; callers return right after it.
void EstableceSalidaPrograma(void (*salida)(int));

// CierraPrograma, called so that the caller may go on when a test has replaced the
// process exit (the caller returns at once).
void SalePrograma();
// True from the first call of SalePrograma in the run (the main window's unload then
// leaves the exit to the call already running).
bool EnSalida();
// Tests: a new run.
void ReiniciaSalida();

} // namespace ModZelt
