#pragma once
#include "energy/composicion.h"

#include <QList>
#include <QSet>

#include <functional>

// The values of the foods a grid shows, each food read once: a food's values are asked for
// the first time it is needed, the foods not read yet asked for together, and kept until
// Olvida (on activation, when a catalogue may have changed).
class ValoresLeidos {
  public:
    // The values of the given foods, in one read.
    using Lector = std::function<Composicion::ValoresAlimentos(const QList<qint64>& alimentos)>;

    explicit ValoresLeidos(Lector lee);

    // Reads, in one call and in the order given, the foods not read yet (each once); no call
    // when all were read. A food the read has no values for stays read, without values.
    void Lee(const QList<qint64>& alimentos);
    // The values of a food read; none for a food not read or without values.
    const QVector<Composicion::ValorNutriente>* De(qint64 alimento) const;
    // Every food read with its values.
    const Composicion::ValoresAlimentos& Todos() const { return valores_; }
    // Drops what was read: the next Lee reads every food again.
    void Olvida();

  private:
    Lector lee_;
    Composicion::ValoresAlimentos valores_;
    QSet<qint64> leidos_;
};
