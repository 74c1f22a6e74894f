#include "core/platform/programa.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QLocale>
#include <QNetworkInterface>

namespace {
QString& Carpeta() {
    static QString c;
    return c;
}
} // namespace

QString CarpetaPrograma() {
    if (Carpeta().isEmpty()) return QCoreApplication::applicationDirPath();
    return Carpeta();
}

void EstableceCarpetaPrograma(const QString& carpeta) {
    Carpeta() = carpeta;
}

QString RutaPrograma(const QString& relativa) {
    return QDir(CarpetaPrograma()).filePath(relativa);
}

std::unique_ptr<QSettings> Configuracion() {
    const QString ruta = RutaPrograma(QStringLiteral("Tavelo.conf"));
    if (!QFile::exists(ruta)) {
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly)) f.close();
    }
    QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return std::make_unique<QSettings>(ruta, QSettings::IniFormat);
}

QString LeeConfiguracion(const QString& clave, const QString& porDefecto) {
    const QString ruta = RutaPrograma(QStringLiteral("Tavelo.conf"));
    if (!QFile::exists(ruta)) return porDefecto;
    QSettings s(ruta, QSettings::IniFormat);
    return s.value(clave, porDefecto).toString();
}

QString DireccionIpLocal() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp) || (i.flags() & QNetworkInterface::IsLoopBack)) continue;
        for (const QNetworkAddressEntry& e : i.addressEntries()) {
            const QHostAddress a = e.ip();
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
    QLocale::setDefault(LocaleRegional());
}
