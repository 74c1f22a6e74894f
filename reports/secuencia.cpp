/*
 * Runs the ticked reports in order as one print run, unticking each as it is handed over, and then
 * releases the shared result set.
 */
#include "reports/secuencia.h"

#include "core/base/modzelt.h"
#include "core/database/recordset.h"
#include "core/reports/corrida.h"

#include <QCheckBox>

namespace Secuencia {

bool HayTildadas(const QVector<Parte>& partes) {
    for (const Parte& p : partes)
        if (p.tilde->isChecked()) return true;
    return false;
}

void Imprime(const QVector<Parte>& partes) {
    ModCrystal::Corrida corrida(partes.isEmpty() ? QString() : partes.first().tilde->window()->windowTitle());
    for (const Parte& p : partes) {
        if (!p.tilde->isChecked()) continue;
        p.imprime();
        // Checked before the tick is cleared, so the part that was cancelled keeps its own.
        if (corrida.Cancelada()) break;
        p.tilde->setChecked(false);
    }
    corrida.Termina();
    if (ModZelt::RsInforme) ModZelt::RsInforme->Cierra();
    ModZelt::RsInforme.reset();
}

} // namespace Secuencia
