#pragma once
#include <QString>
#include <functional>

// Documents of the program folder opened with the workstation's viewer for their type.
namespace ModZelt {

// Asks the desktop's launcher (xdg-open, else Qt's desktop services) to open the file and
// returns at once. 'sinVisor' runs, once the launcher has answered, when no viewer could
// open it (no launcher, none for the type, or its failure); a file that does not exist is
// left to the launcher and not reported.
void AbreDocumento(const QString& ruta, std::function<void()> sinVisor);

} // namespace ModZelt
