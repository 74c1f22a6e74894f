// The program: tavelo (local database) or, built with TAVELO_EDICION=3, tavelo-web.
#include "app/pantallas.h"
#include "core/platform/programa.h"
#include "core/shell/arranque.h"

#include <QApplication>

#ifndef TAVELO_EDICION
#define TAVELO_EDICION 0
#endif
#ifndef TAVELO_VERSION
#define TAVELO_VERSION "0.0.0"
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(TAVELO_EDICION == 3 ? QStringLiteral("tavelo-web") : QStringLiteral("tavelo"));
    app.setApplicationDisplayName(QStringLiteral("Tavelo"));
    app.setApplicationVersion(QStringLiteral(TAVELO_VERSION));
    // The program ends only through CierraPrograma, never because a window closed (the
    // splash goes before the main window shows).
    app.setQuitOnLastWindowClosed(false);
    AplicaLocaleRegional();
    RegistraTodasLasPantallas();
    ModZelt::IniciaPrograma(TAVELO_EDICION);
    return app.exec();
}
