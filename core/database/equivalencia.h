#pragma once
#include <QString>
#include <cstdint>

namespace ModZelt {

// The household-measure text of an amount of a food («1 1/2 taza»), from the food's
// portion range, Cantidad and Equivalencia in nAlimentos. Empty when the food is missing
// or has no usable range. The amount is taken to four decimals.
QString TraeEquivalencia(double cantidad, std::int32_t idAlimento);

} // namespace ModZelt
