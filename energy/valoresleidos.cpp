/*
 * Caches food values in two containers: leidos_ marks foods already asked for, and valores_ holds
 * those that returned values, so foods without any are not requested again.
 */
#include "energy/valoresleidos.h"

#include <utility>

ValoresLeidos::ValoresLeidos(Lector lee) : lee_(std::move(lee)) {}

void ValoresLeidos::Lee(const QList<qint64>& alimentos) {
    QList<qint64> nuevos;
    QSet<qint64> pedidos;
    for (qint64 id : alimentos) {
        if (leidos_.contains(id) || pedidos.contains(id)) continue;
        pedidos.insert(id);
        nuevos.append(id);
    }
    if (nuevos.isEmpty()) return;
    const Composicion::ValoresAlimentos leidos = lee_(nuevos);
    for (qint64 id : nuevos) {
        // Marked only after the read returns, so if lee_ throws, the next Lee retries these foods.
        leidos_.insert(id);
        if (const auto it = leidos.constFind(id); it != leidos.constEnd()) valores_.insert(id, *it);
    }
}

const QVector<Composicion::ValorNutriente>* ValoresLeidos::De(qint64 alimento) const {
    const auto it = valores_.constFind(alimento);
    // Points into valores_: don't keep it past a later Lee or Olvida.
    return it == valores_.constEnd() ? nullptr : &*it;
}

void ValoresLeidos::Olvida() {
    valores_.clear();
    leidos_.clear();
}
