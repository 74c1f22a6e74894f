#pragma once
#include <QString>

// Another running copy of the program: a lock file of the user's session, held from the
// first check to the end of the run. A crashed copy leaves a lock whose process is gone,
// which does not block the next start.
namespace ModZelt {

// True when another copy holds the lock; otherwise this copy takes it (and keeps it).
bool OtraCopiaCorriendo();
// The lock file's path: the user's runtime folder (else the temporary folder), named by
// the program.
QString RutaBloqueo();
// Tests: the folder of the lock file, and letting the lock go.
void EstableceCarpetaBloqueo(const QString& carpeta);
void LiberaBloqueo();

} // namespace ModZelt
