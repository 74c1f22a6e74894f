// Creates the practice's local database Tavelo.db with its fixed rows and the first user.
// The first password is chosen by the person who sets up: from TAVELO_CLAVE_INICIAL, or
// asked on the terminal without echo. The first user's full name (the professional's name
// the records show) comes from TAVELO_NOMBRE_INICIAL or is asked on the terminal; without
// either it is the login name.
#include "core/base/error.h"
#include "core/database/esquema.h"
#include "core/platform/programa.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

// One reader of the terminal for every answer.
static QTextStream& Entrada() {
    static QTextStream in(stdin);
    return in;
}

static QString PideLinea(const char* pregunta) {
    std::fprintf(stderr, "%s", pregunta);
    std::fflush(stderr);
    return Entrada().readLine();
}

static QString PideClave(const char* pregunta) {
    std::fprintf(stderr, "%s", pregunta);
    std::fflush(stderr);
    termios anterior{};
    const bool terminal = tcgetattr(STDIN_FILENO, &anterior) == 0;
    if (terminal) {
        termios sinEco = anterior;
        sinEco.c_lflag &= ~ECHO;
        tcsetattr(STDIN_FILENO, TCSANOW, &sinEco);
    }
    const QString linea = Entrada().readLine();
    if (terminal) tcsetattr(STDIN_FILENO, TCSANOW, &anterior);
    std::fprintf(stderr, "\n");
    return linea;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool siFalta = args.removeAll(QStringLiteral("--si-falta")) > 0;
    QString usuario = qEnvironmentVariable("TAVELO_USUARIO_INICIAL", QStringLiteral("ADMINISTRADOR"));
    const int iu = args.indexOf(QStringLiteral("--usuario"));
    if (iu >= 0 && iu + 1 < args.size()) {
        usuario = args[iu + 1];
        args.remove(iu, 2);
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "Uso: tavelo-base [--si-falta] [--usuario NOMBRE] ARCHIVO.db\n");
        return 2;
    }
    const QString archivo = args[0];
    if (QFile::exists(archivo)) {
        if (siFalta) return 0;
        std::fprintf(stderr, "La base %s ya existe; no se reemplaza.\n", qPrintable(archivo));
        return 1;
    }
    QString clave = qEnvironmentVariable("TAVELO_CLAVE_INICIAL");
    QString nombre = qEnvironmentVariable("TAVELO_NOMBRE_INICIAL").trimmed();
    const bool terminal = isatty(STDIN_FILENO);
    if (clave.isEmpty() && !terminal) {
        if (siFalta) {
            std::fprintf(stderr, "Tavelo.db no existe: se creará al iniciar con scripts/run.sh, "
                                 "o con TAVELO_CLAVE_INICIAL al compilar.\n");
            return 0;
        }
        std::fprintf(stderr, "Indique la contraseña del primer usuario en TAVELO_CLAVE_INICIAL.\n");
        return 1;
    }
    if (terminal && (nombre.isEmpty() || clave.isEmpty()))
        std::fprintf(stderr, "Primer usuario: %s\n", qPrintable(usuario));
    if (nombre.isEmpty() && terminal)
        nombre =
            PideLinea(qPrintable(QStringLiteral("Apellido y nombre del primer usuario [%1]: ").arg(usuario)))
                .trimmed();
    if (nombre.isEmpty()) nombre = usuario.trimmed();
    if (clave.isEmpty()) {
        clave = PideClave("Contraseña del primer usuario: ");
        if (clave.isEmpty()) {
            std::fprintf(stderr, "La contraseña del primer usuario no puede estar vacía.\n");
            return 1;
        }
        if (PideClave("Confirme la contraseña: ") != clave) {
            std::fprintf(stderr, "Las contraseñas no coinciden.\n");
            return 1;
        }
    }
    try {
        Esquema::CreaBaseLocal(archivo, usuario, clave, nombre);
    } catch (const ErrorTavelo& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Descripcion()));
        return 1;
    }
    // The settings file beside it, ready to be filled in, readable by its owner only.
    const QString configuracion = QFileInfo(archivo).absoluteDir().filePath(QStringLiteral("Tavelo.conf"));
    if (!CreaSoloDelDuenio(configuracion))
        std::fprintf(stderr, "No se puede crear %s\n", qPrintable(configuracion));
    std::fprintf(stderr, "Base creada: %s (usuario %s, %s)\n", qPrintable(archivo), qPrintable(usuario),
                 qPrintable(nombre));
    return 0;
}
