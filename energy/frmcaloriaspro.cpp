/*
 * Configures CalculadoraGramos for protein and adds no logic of its own.
 */
#include "energy/frmcaloriaspro.h"

#include "core/base/modzelt.h"

// The true flag sets this calculator apart from the carbohydrate one, along with
// VuelveDeProteinas.
frmCaloriasPro::frmCaloriasPro(const QString& peso, const QString& gramosPorKilo, const QString& total,
                               QWidget* parent)
    : CalculadoraGramos({QStringLiteral("frmCaloriasPro"), QStringLiteral(" Cálculo de Proteinas."),
                         QStringLiteral("Grs. Pr.:"), QStringLiteral("txtGrProteinas"),
                         QStringLiteral("Ingrese Gramos de Proteínas."), true, &ModZelt::VuelveDeProteinas},
                        peso, gramosPorKilo, total, parent) {}
