// The program: tavelo (local database) or, built with TAVELO_EDICION=3, tavelo-web.
#include "app/pantallas.h"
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
    ModZelt::PreparaAplicacion(TAVELO_EDICION, QStringLiteral(TAVELO_VERSION));
    RegistraTodasLasPantallas();
    ModZelt::IniciaPrograma(TAVELO_EDICION);
    return app.exec();
}
