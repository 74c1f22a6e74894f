#pragma once
// The run of benchmarks over the tests' environment: a fresh practice database on SQLite,
// or on the test server with TAVELO_MOTOR=mariadb (TAVELO_PRUEBA_PUERTO).
#include "bench/comun.h"
#include "core/base/modzelt.h"
#include "tests/common/prueba.h"

#include <QApplication>

namespace Banco {

// A comma workstation, message boxes recorded (never shown), the logged-in user, the
// database filled by 'llena', then the benchmarks the command line names.
inline int CorreEnEntorno(int argc, char** argv, void (*llena)(), int usuario = 3) {
    PlataformaFueraDePantalla();
    QApplication app(argc, argv);
    Prueba::Entorno entorno;
    Prueba::GrabadorMensajes mensajes;
    Prueba::EstableceLocale(QStringLiteral("es_AR"));
    ModZelt::IdUsuarioActual = usuario;
    llena();
    Corre(argc, argv);
    return 0;
}

} // namespace Banco
