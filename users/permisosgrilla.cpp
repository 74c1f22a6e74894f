/*
 * Turns a module's default and a user's stored right into the state of one grid cell, and that
 * state back into the 0 or 1 to store. Both values pass through Byte first, so an unreadable one
 * raises an error and never becomes a state.
 */
#include "users/permisosgrilla.h"

#include "core/base/error.h"

#include <cmath>

namespace PermisosGrilla {

QStringList Derechos() {
    return {QStringLiteral("Guardar"), QStringLiteral("Editar"), QStringLiteral("Eliminar"),
            QStringLiteral("Imprimir"), QStringLiteral("Ver")};
}

QStringList Defectos() {
    return {QStringLiteral("MuestraGuardar"), QStringLiteral("MuestraEditar"),
            QStringLiteral("MuestraEliminar"), QStringLiteral("MuestraImprimir"),
            QStringLiteral("MuestraVer")};
}

int Byte(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) throw ErrorTavelo(QStringLiteral("Uso no válido de Null"), 94);
    bool ok = false;
    const double d = valor.toString().trimmed().toDouble(&ok);
    if (!ok || std::isnan(d))
        throw ErrorTavelo(QStringLiteral("No coinciden los tipos"), ErrorTavelo::TipoIncompatible);
    // The default rounding mode rounds halves to even.
    const double r = std::nearbyint(d);
    // The range is tested after rounding: 255.4 becomes 255 and passes, 255.5 becomes 256 and
    // raises. Infinity, which the parse accepts, stops here too.
    if (r < 0 || r > 255) throw ErrorTavelo(QStringLiteral("Desbordamiento"), 6);
    return static_cast<int>(r);
}

Estado EstadoDe(const QVariant& defecto, const QVariant& derecho) {
    const int d = Byte(defecto);
    // Read before the default is tested, so a Null right raises even where the default is 0.
    const int v = Byte(derecho);
    if (d == 0) return Estado::NoAplica;
    return v == 1 ? Estado::Permitido : Estado::Denegado;
}

Estado Alterna(Estado e) {
    switch (e) {
    case Estado::Permitido:
        return Estado::Denegado;
    case Estado::Denegado:
        return Estado::Permitido;
    default:
        return e;
    }
}

int ValorGrabado(Estado e) {
    return e == Estado::Permitido ? 1 : 0;
}

} // namespace PermisosGrilla
