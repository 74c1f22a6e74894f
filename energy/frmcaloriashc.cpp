/*
 * Configures CalculadoraGramos for carbohydrate; the arithmetic stays in the base.
 */
#include "energy/frmcaloriashc.h"

#include "core/base/modzelt.h"

// Texts aside, this definition differs from the protein one in its false flag and in
// VuelveDeHidratos.
frmCaloriasHC::frmCaloriasHC(const QString& peso, const QString& gramosPorKilo, const QString& total,
                             QWidget* parent)
    : CalculadoraGramos({QStringLiteral("frmCaloriasHC"), QStringLiteral(" Cálculo de Hidratos de Carbono."),
                         QStringLiteral("Grs. H.C.:"), QStringLiteral("txtGrHidratos"),
                         QStringLiteral("Ingrese Hidratos."), false, &ModZelt::VuelveDeHidratos},
                        peso, gramosPorKilo, total, parent) {}
