#include "reports/secuencia.h"

#include "core/base/modzelt.h"
#include "core/database/recordset.h"

#include <QCheckBox>

namespace Secuencia {

bool HayTildadas(const QVector<Parte>& partes) {
    for (const Parte& p : partes)
        if (p.tilde->isChecked()) return true;
    return false;
}

void Imprime(const QVector<Parte>& partes) {
    for (const Parte& p : partes) {
        if (!p.tilde->isChecked()) continue;
        p.imprime();
        p.tilde->setChecked(false);
    }
    if (ModZelt::RsInforme) ModZelt::RsInforme->Cierra();
    ModZelt::RsInforme.reset();
}

} // namespace Secuencia
