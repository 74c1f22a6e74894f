/*
 * Locates the program folder and, on top of it, the settings file, the owner-only file helpers,
 * the workstation's identity and the regional locale. Paths go through CarpetaPrograma, so a
 * folder set with EstableceCarpetaPrograma affects the calls made after it. Reading a setting
 * leaves a missing settings file missing, while Configuracion creates it.
 */
#include "core/platform/programa.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QLocale>
#include <QNetworkInterface>
#include <QSaveFile>

namespace {
QString& Carpeta() {
    static QString c;
    return c;
}
} // namespace

QString CarpetaPrograma() {
    // An empty folder means none was set; the executable's own folder then needs the application
    // object.
    if (Carpeta().isEmpty()) return QCoreApplication::applicationDirPath();
    return Carpeta();
}

void EstableceCarpetaPrograma(const QString& carpeta) {
    Carpeta() = carpeta;
}

QString RutaPrograma(const QString& relativa) {
    return QDir(CarpetaPrograma()).filePath(relativa);
}

bool SoloDelDuenio(const QString& ruta) {
    const QFileDevice::Permissions duenio = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // ReadUser/WriteUser are the owner's bits as this process sees them.
    if ((QFile::permissions(ruta) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser)) == duenio) return true;
    // Reached when the mode differs: 0644 still carries the group and others bits after the mask,
    // while 0600 matches and needs no change.
    return QFile::setPermissions(ruta, duenio);
}

bool CreaSoloDelDuenio(const QString& ruta) {
    if (QFile::exists(ruta)) return SoloDelDuenio(ruta);
    // Created with its final mode: never readable by others, not even for a moment.
    QFile f(ruta);
    // NewOnly makes the open fail if another process created the file after the check above.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    f.close();
    // The umask may have taken bits from the requested mode, so it is checked again.
    return SoloDelDuenio(ruta);
}

bool CarpetaSoloDelDuenio(const QString& ruta) {
    const QFileDevice::Permissions duenio =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileInfo carpeta(ruta);
    // Made with its final mode: never open to others, not even for a moment.
    if (!carpeta.exists() &&
        (!QDir().mkpath(carpeta.absolutePath()) || !QDir().mkdir(carpeta.absoluteFilePath(), duenio)))
        return false;
    // Asked afresh, because carpeta may hold what it read before the folder was made; a plain file
    // of that name is refused.
    if (!QFileInfo(ruta).isDir()) return false;
    // ReadUser/WriteUser/ExeUser are the owner's bits as this process sees them.
    const QFileDevice::Permissions propios =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    if ((QFile::permissions(ruta) & ~propios) == duenio) return true;
    return QFile::setPermissions(ruta, duenio);
}

bool AbreSoloDelDuenio(QSaveFile& archivo) {
    if (!archivo.open(QIODevice::WriteOnly)) return false;
    // Still empty: whatever is written goes under the owner's mode only.
    if (archivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) return true;
    // Cancelled so that a later commit cannot replace the target file.
    archivo.cancelWriting();
    return false;
}

std::unique_ptr<QSettings> Configuracion() {
    const QString ruta = RutaPrograma(QStringLiteral("Tavelo.conf"));
    CreaSoloDelDuenio(ruta);
    return std::make_unique<QSettings>(ruta, QSettings::IniFormat);
}

QString LeeConfiguracion(const QString& clave, const QString& porDefecto) {
    const QString ruta = RutaPrograma(QStringLiteral("Tavelo.conf"));
    if (!QFile::exists(ruta)) return porDefecto;
    SoloDelDuenio(ruta);
    QSettings s(ruta, QSettings::IniFormat);
    return s.value(clave, porDefecto).toString();
}

QString DireccionIpLocal() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp) || (i.flags() & QNetworkInterface::IsLoopBack)) continue;
        for (const QNetworkAddressEntry& e : i.addressEntries()) {
            const QHostAddress a = e.ip();
            // The first match in the system's interface order is returned; IPv6 addresses are
            // passed over.
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
        }
    }
    return QStringLiteral("127.0.0.1");
}

QString NombreEquipo() {
    return QHostInfo::localHostName();
}

QLocale LocaleRegional() {
    const QString nombre = LeeConfiguracion(QStringLiteral("Regional"));
    if (!nombre.isEmpty()) return QLocale(nombre);
    const QLocale sistema = QLocale::system();
    if (sistema.language() == QLocale::Spanish) return sistema;
    return QLocale(QLocale::Spanish, QLocale::Argentina);
}

void AplicaLocaleRegional() {
    // Reaches QLocale objects default-constructed from now on; existing ones keep their locale.
    QLocale::setDefault(LocaleRegional());
}
