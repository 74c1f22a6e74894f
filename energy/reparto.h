#pragma once
#include "core/base/decimal4.h"

#include <QString>

#include <optional>

// The macronutrient split of the energy screen and its grams-per-kg calculators, without
// any window. Texts are the boxes' (the workstation's form); results are written in the
// plain number form. A box that is no number raises ErrorTavelo (TipoIncompatible) before
// any result is made.
namespace Reparto {

// Boxes 4 to 7: the total energy and the carbohydrate, protein and fat percentages.
struct Entrada {
    QString total, hidratos, proteinas, grasas;
};
// Boxes 5 to 13 after the split, and whether the percentages fail to add up to 100.
struct Resultado {
    QString hidratos, proteinas, grasas;    // as typed; "0" when empty or 0
    QString kHidratos, kProteinas, kGrasas; // kcal, one decimal
    QString gHidratos, gProteinas, gGrasas; // grams: kcal / 4, / 4 and / 9, one decimal
    bool sumaDistinta = false;              // hidratos + proteinas + grasas != 100
};
// The split of a total that is not empty (the screen asks for it first).
Resultado Reparte(const Entrada& e);

// The fat link: 100 - proteins - carbohydrates, not rounded.
QString GrasasRestantes(const QString& hidratos, const QString& proteinas);

// A calculator's three results: kcal, total grams and percent of the screen's total (empty
// when that total is 0, so nothing divides by zero).
struct Calculo {
    QString calorias, gramosTotales, porcentaje;
};
// Carbohydrates: kcal = g × weight × 4 and grams = g × weight, both whole numbers.
Calculo CalculaHidratos(Decimal4 gramosPorKilo, Decimal4 peso, Decimal4 total);
// Proteins: as carbohydrates, the grams divided by the digestibility in percent.
Calculo CalculaProteinas(Decimal4 gramosPorKilo, Decimal4 peso, Decimal4 digestibilidad, Decimal4 total);

} // namespace Reparto
