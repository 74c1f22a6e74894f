#pragma once

// The shell's way out: CierraPrograma, called so that the caller may go on when a test
// has replaced the process exit (the caller returns at once).
namespace ModZelt {
void SalePrograma();
// True from the first call of SalePrograma in the run (the main window's unload then
// leaves the exit to the call already running).
bool EnSalida();
// Tests: a new run.
void ReiniciaSalida();
} // namespace ModZelt
