// Writes the links' hand cursor (our own drawing) into the given file; the build puts it
// into the program folder as HAND-M.CUR.
#include "core/platform/cursores.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: tavelo-cursor ARCHIVO.CUR\n");
        return 2;
    }
    if (!Cursores::EscribeCursor(Cursores::DibujoMano(), Cursores::PuntoMano(),
                                 QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "no se pudo escribir %s\n", argv[1]);
        return 1;
    }
    return 0;
}
