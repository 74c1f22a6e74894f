#include "core/shell/instancia.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace ModZelt {

namespace {
QString carpetaBloqueo;
std::unique_ptr<QLockFile> bloqueo;
} // namespace

QString RutaBloqueo() {
    QString carpeta = carpetaBloqueo;
    if (carpeta.isEmpty()) carpeta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (carpeta.isEmpty()) carpeta = QDir::tempPath();
    QString nombre = QCoreApplication::applicationName();
    if (nombre.isEmpty()) nombre = QStringLiteral("tavelo");
    // The temporary folder is shared by every user: the name carries the user's.
    QString usuario = qEnvironmentVariable("USER");
    if (usuario.isEmpty()) usuario = qEnvironmentVariable("LOGNAME");
    return QDir(carpeta).filePath(nombre + QLatin1Char('-') + usuario + QStringLiteral(".lock"));
}

bool OtraCopiaCorriendo() {
    if (bloqueo && bloqueo->isLocked()) return false;
    bloqueo = std::make_unique<QLockFile>(RutaBloqueo());
    // A live copy holds its lock however long it runs; a dead one's lock is taken over
    // because its process is gone, not because of its age.
    bloqueo->setStaleLockTime(0);
    if (bloqueo->tryLock(0)) return false;
    bloqueo.reset();
    return true;
}

void EstableceCarpetaBloqueo(const QString& carpeta) {
    LiberaBloqueo();
    carpetaBloqueo = carpeta;
}

void LiberaBloqueo() {
    if (bloqueo) bloqueo->unlock();
    bloqueo.reset();
}

} // namespace ModZelt
