#pragma once
// The foods' values of the figures' cases, written as the database stores them.
#include "core/base/decimal4.h"
#include "energy/composicion.h"

#include <QStringList>

namespace ComposicionPrueba {

// "food;nutrient;value" with the value in the point form, as stored.
inline Composicion::ValoresAlimentos Valores(const QStringList& especificacion) {
    Composicion::ValoresAlimentos r;
    for (const QString& e : especificacion) {
        const QStringList p = e.split(QLatin1Char(';'));
        r[p.at(0).toLongLong()].append({p.at(1).toInt(), *Decimal4::LeePunto(p.at(2))});
    }
    return r;
}

} // namespace ComposicionPrueba
