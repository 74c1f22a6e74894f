/*
 * Builds the activity picker from Factores::TablaActividad, one grid row per entry, each factor a
 * link tied to ModZelt::FactorActividadElegido.
 */
#include "energy/frmcaloriasfa.h"

#include "core/base/modzelt.h"
#include "energy/factores.h"

frmCaloriasFA::frmCaloriasFA(QWidget* parent)
    : SelectorFactor(QStringLiteral("frmCaloriasFA"), QStringLiteral(" Factor Actividad"), parent) {
    Encabezado(QStringLiteral("Actividad"), 0);
    Encabezado(QStringLiteral("Descripción"), 1);
    Encabezado(QStringLiteral("Sexo"), 2);
    Encabezado(QStringLiteral("F.A."), 3);
    Encabezado(QStringLiteral("%"), 4);
    const auto& tabla = Factores::TablaActividad();
    for (int i = 0; i < tabla.size(); ++i) {
        const Factores::Actividad& a = tabla[i];
        // Row 0 stays free of entries, so entry 0 lands in row 1.
        const int fila = 1 + i;
        // One activity spans its two rows, the man's and the woman's.
        if (i % 2 == 0) {
            // Pairs rest on the table's order: entries 2 and 3 share cells starting at row 3, with
            // the texts of entry 2.
            Celda(a.actividad, fila, 0, 2);
            Celda(a.descripcion, fila, 1, 2, 1, 380);
        }
        Celda(a.sexo, fila, 2);
        Enlace(QStringLiteral("lblFA_%1").arg(i), a.factor, a.valor, &ModZelt::FactorActividadElegido, fila,
               3);
        Celda(a.porcentaje, fila, 4);
    }
    Termina();
}
