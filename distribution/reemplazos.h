#pragma once
#include "core/base/decimal4.h"

#include <QString>
#include <QVector>
#include <optional>
#include <utility>

// Replacement amounts: for a food and an amount of it, the other foods of its replacement
// group in amounts of the same energy, rounded to tens. The rule reads its data through a
// source, so it runs alike over the database and over rows a test gives.
namespace Reemplazos {

// One other food of the group, as the source reads it.
struct Miembro {
    qint64 idAlimento = 0;
    QString descripcion;
    std::optional<Decimal4> energia; // kcal per 100 units; none without an energy value
};

// A candidate of the list: the food and its equivalent amount in its own unit.
struct Candidato {
    qint64 idAlimento = 0;
    QString descripcion;
    qint64 cantidad = 0;
    bool operator==(const Candidato&) const = default;
};

class Fuente {
  public:
    virtual ~Fuente() = default;
    // The food's energy per 100 units; none when the food is unknown or has no energy value.
    virtual std::optional<Decimal4> Energia(qint64 idAlimento) const = 0;
    // The group the food counts in: its lowest-numbered membership; none without one.
    virtual std::optional<qint64> Grupo(qint64 idAlimento) const = 0;
    // The foods of the group that exist in the catalogue, the given one left out, in any order.
    virtual QVector<Miembro> Miembros(qint64 grupo, qint64 excepto) const = 0;
};

// The source over the shared connection (nAlimentos, nAlimentosComponentes component 1,
// nReemplazosSeleccion).
class FuenteBase : public Fuente {
  public:
    std::optional<Decimal4> Energia(qint64 idAlimento) const override;
    std::optional<qint64> Grupo(qint64 idAlimento) const override;
    QVector<Miembro> Miembros(qint64 grupo, qint64 excepto) const override;
};

// The amount of a candidate of 'valorEnergia' kcal per 100 units that carries 'energia'
// kcal: 100 x energia / valorEnergia to a whole number (halves to even), then its units
// digit dropped, 6 to 9 rounding up to the next ten and 0 to 5 down. None when the value
// is 0 (no amount carries the energy) or the amount lies beyond a whole number's range.
std::optional<qint64> CantidadEquivalente(Decimal4 energia, Decimal4 valorEnergia);

// The candidates of the food for the amount, by description (letter case aside), then by
// food number; each food once. Empty for a negative amount, a food without an energy value,
// a food in no group; a candidate without an energy value, or with 0, is left out.
QVector<Candidato> ListaReemplazos(qint64 idAlimento, Decimal4 cantidad, const Fuente& fuente);
// The same for a typed amount in the workstation's form; nothing for a text that is no number.
QVector<Candidato> ListaReemplazos(qint64 idAlimento, const QString& cantidad, const Fuente& fuente);

// The memberships as the membership screen stores them: (group, food) pairs.
using Membresia = std::pair<qint64, qint64>;
// Replaces every stored membership with these, in this order, in one transaction; raises
// (after the rollback) when a statement fails, leaving the stored rows as they were.
void GrabaMembresias(const QVector<Membresia>& membresias);

} // namespace Reemplazos
