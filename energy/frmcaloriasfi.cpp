/*
 * Builds the injury picker from Factores::TablaInjuria, where position in the table decides the
 * layout: the first five entries stand alone and the rest are grouped as burns.
 */
#include "energy/frmcaloriasfi.h"

#include "core/base/modzelt.h"
#include "energy/factores.h"

frmCaloriasFI::frmCaloriasFI(QWidget* parent)
    : SelectorFactor(QStringLiteral("frmCaloriasFI"), QStringLiteral(" Factor de Injuria"), parent) {
    Encabezado(QStringLiteral("Injuria"), 0, 2);
    Encabezado(QStringLiteral("F.I."), 2);
    Encabezado(QStringLiteral("%"), 3);
    const auto& tabla = Factores::TablaInjuria();
    // The burns: "Quemados" stands beside their five rows, which share one percentage.
    const int quemados = 5;
    for (int i = 0; i < tabla.size(); ++i) {
        const Factores::Injuria& f = tabla[i];
        const int fila = 1 + i;
        if (i < quemados) {
            // The name takes columns 0 and 1 here; a burn row leaves column 0 to the shared label.
            Celda(f.injuria, fila, 0, 1, 2);
            Celda(f.porcentaje, fila, 3);
        } else {
            if (i == quemados) {
                // With ten entries the label starts at row 6 and spans 10 - 5 = 5 rows.
                Celda(QStringLiteral("Quemados"), fila, 0, static_cast<int>(tabla.size()) - quemados);
                Celda(f.porcentaje, fila, 3, static_cast<int>(tabla.size()) - quemados);
            }
            Celda(f.injuria, fila, 1);
        }
        Enlace(QStringLiteral("lblFI_%1").arg(i), f.factor, f.valor, &ModZelt::FactorInjuriaElegido, fila, 2);
    }
    Termina();
}
