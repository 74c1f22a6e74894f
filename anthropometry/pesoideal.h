#pragma once
#include "core/base/decimal4.h"

#include <QString>
#include <optional>

// The ideal-weight estimate of the evaluation, without a window: three methods, their
// average and the corrected ideal weight, which moves the average a quarter of the way
// towards the actual weight. Texts are the workstation's plain form of four-place decimals.
namespace Antropometria {

// The five boxes of the ideal-weight dialog.
struct PesoIdeal {
    QString sugerido;  // the weight for the suggested index, whole kg
    QString hanwi;     // the Hamwi formula, one decimal
    QString practico;  // the practical method, one decimal
    QString promedio;  // the average of the three, one decimal
    QString corregido; // average + (weight - average) x 0.25, one decimal; only for an average above 0
};

// 'sexo' "V" selects the men's formulas, any other letter the women's; height in cm, weight
// in kg. Without a suggested index (an empty box or no number), and for a step whose result
// leaves the four-place range, that box and the ones computed from it stay empty, so no
// value from them is handed back. Roundings take an exact half to the even digit.
PesoIdeal CalculaPesoIdeal(const QString& sexo, Decimal4 talla, std::optional<Decimal4> imc, Decimal4 peso);

} // namespace Antropometria
