#pragma once
#include <QSettings>
#include <QString>
#include <memory>

class QSaveFile;

// The program folder: where the executable, Tavelo.db, Tavelo.conf, Informes, Imagenes
// and Copias live. Tests point it at a temporary folder.
QString CarpetaPrograma();
void EstableceCarpetaPrograma(const QString& carpeta);
// A path inside the program folder.
QString RutaPrograma(const QString& relativa);

// Leaves a file readable and writable by its owner only (0600): Tavelo.db and Tavelo.conf
// whenever the program opens or creates them. False when it cannot.
bool SoloDelDuenio(const QString& ruta);
// Creates an empty file of mode 0600 when none exists; false when it cannot.
bool CreaSoloDelDuenio(const QString& ruta);
// Files that hold patient data (exports, copies) are their owner's only, as Tavelo.db is,
// whatever the umask. The folder is made when missing (with the ones above it) and left
// 0700; false when it cannot.
bool CarpetaSoloDelDuenio(const QString& ruta);
// Opens a file for writing, mode 0600 before its first byte whatever the umask or the mode
// of the file it replaces; false when it cannot.
bool AbreSoloDelDuenio(QSaveFile& archivo);

// Tavelo.conf of the program folder (created 0600, and tightened to it when opened).
std::unique_ptr<QSettings> Configuracion();
// A setting's value; never logged or shown.
QString LeeConfiguracion(const QString& clave, const QString& porDefecto = QString());

// The workstation: first non-loopback IPv4 address, and the host name.
QString DireccionIpLocal();
QString NombreEquipo();

// The regional settings: the system locale when it is Spanish, else es_AR; the key
// Regional of Tavelo.conf names another. Set as Qt's default at start.
QLocale LocaleRegional();
void AplicaLocaleRegional();
