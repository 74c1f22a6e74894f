/*
 * Estimates the ideal weight in steps, each an optional that stays empty when its numbers leave
 * the range or an input is absent. The average needs all three methods, and the correction needs
 * the average.
 */
#include "anthropometry/pesoideal.h"

#include "core/base/error.h"

#include <functional>

namespace Antropometria {

namespace {

// A step of the estimate; one whose numbers leave the range gives nothing.
std::optional<Decimal4> Paso(const std::function<Decimal4()>& paso) {
    // Only ErrorTavelo becomes an empty result; other exceptions reach the caller.
    try {
        return paso();
    } catch (const ErrorTavelo&) {
        return std::nullopt;
    }
}

QString Texto(const std::optional<Decimal4>& v) {
    return v ? v->Texto() : QString();
}

} // namespace

PesoIdeal CalculaPesoIdeal(const QString& sexo, Decimal4 talla, std::optional<Decimal4> imc, Decimal4 peso) {
    const bool varon = sexo == QLatin1String("V");
    // At 170 cm a man gets 70; a woman gets 70 less 10 %, 63.
    const auto practico = Paso([&] {
        const Decimal4 base = talla - 100;
        if (varon) return base.Redondea(1);
        // The 10 % share passes through a double and back to four places.
        const Decimal4 parte = Decimal4::RedondeaDouble(10.0 * base.ADouble() / 100.0, 4);
        return (base - parte).Redondea(1);
    });
    const auto hanwi = Paso([&] {
        const double h = talla.ADouble() - 150.0;
        // At 170 cm: 47.7 + 21.76, rounded to 69.5, for a man.
        const double v = varon ? 47.7 + h * 2.72 / 2.5 : 45.5 + h * 2.27 / 2.5;
        return Decimal4::RedondeaDouble(v, 1);
    });
    std::optional<Decimal4> sugerido;
    if (imc)
        sugerido = Paso([&] {
            const Decimal4 cuadrado = talla * talla / 10000;
            return Decimal4::Producto(*imc, cuadrado, 0);
        });
    std::optional<Decimal4> promedio;
    if (sugerido && hanwi && practico)
        promedio = Paso([&] { return Decimal4::ProductoCociente(*sugerido + *hanwi + *practico, 1, 3, 1); });
    std::optional<Decimal4> corregido;
    // An average of 67.8 and a weight of 80 give 283.4 / 4 = 70.85, rounded to 70.8.
    if (promedio && *promedio > 0)
        // average + (weight - average) x 0.25, rounded once.
        corregido = Paso([&] { return Decimal4::ProductoCociente(*promedio * 3 + peso, 1, 4, 1); });
    return {Texto(sugerido), Texto(hanwi), Texto(practico), Texto(promedio), Texto(corregido)};
}

} // namespace Antropometria
