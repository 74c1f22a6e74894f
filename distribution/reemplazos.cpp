/*
 * Turns an amount of one food into amounts of the other foods in its group that carry the same
 * energy. ListaReemplazos asks the source for the food's energy value, then its group, then the
 * group's members, and passes each member through CantidadEquivalente. A missing answer at any
 * step ends in an empty list, not an error. FuenteBase answers from the database, and
 * GrabaMembresias writes the memberships it reads.
 */
#include "distribution/reemplazos.h"

#include "core/database/conexion.h"
#include "core/database/recordset.h"

#include <QSet>
#include <algorithm>
#include <cmath>

using namespace ModZelt;

namespace Reemplazos {

std::optional<Decimal4> FuenteBase::Energia(qint64 idAlimento) const {
    // The food must be in the catalogue: an energy row of a deleted food counts for nothing.
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT c.Valor FROM nAlimentos a INNER JOIN nAlimentosComponentes c "
                                     "ON c.IdAlimento = a.IdAlimento WHERE a.IdAlimento = ? AND "
                                     "c.IdComponente = 1"),
                      {idAlimento});
    // A second way to none is the conversion below, which returns an optional too.
    if (rs->Eof()) return std::nullopt;
    return Decimal4::DeValor(rs->Valor(0));
}

std::optional<qint64> FuenteBase::Grupo(qint64 idAlimento) const {
    // MIN over no rows still returns one row, holding Null, so the null test is what finds a food
    // without a group.
    const QVariant g = ValorUnico(
        QStringLiteral("SELECT MIN(IdGrupo) FROM nReemplazosSeleccion WHERE IdAlimento = ?"), {idAlimento});
    if (!g.isValid() || g.isNull()) return std::nullopt;
    return g.toLongLong();
}

// The component condition stands in the LEFT JOIN, not in WHERE, so members without an energy
// value come back too, with none as energy; ListaReemplazos drops them.
QVector<Miembro> FuenteBase::Miembros(qint64 grupo, qint64 excepto) const {
    const RsPtr rs = AbreRecordset(
        QStringLiteral(
            "SELECT s.IdAlimento, a.Descripcion, c.Valor FROM nReemplazosSeleccion s "
            "INNER JOIN nAlimentos a ON a.IdAlimento = s.IdAlimento "
            "LEFT JOIN nAlimentosComponentes c ON c.IdAlimento = s.IdAlimento AND c.IdComponente = 1 "
            "WHERE s.IdGrupo = ? AND s.IdAlimento <> ?"),
        {grupo, excepto});
    QVector<Miembro> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({rs->Valor(0).toLongLong(), rs->Texto(QStringLiteral("Descripcion")),
                  Decimal4::DeValor(rs->Valor(2))});
    return r;
}

std::optional<qint64> CantidadEquivalente(Decimal4 energia, Decimal4 valorEnergia) {
    if (valorEnergia.EsCero()) return std::nullopt;
    // 100 x energia is exact; the quotient is a double, brought to a whole number with
    // halves to even (the default rounding mode).
    const double cociente = (static_cast<double>(energia.Unidades()) / 100.0) / valorEnergia.ADouble();
    const double q = std::nearbyint(cociente);
    // Up to this limit a double holds whole numbers exactly, so the cast below neither overflows
    // nor loses units.
    if (!std::isfinite(q) || std::fabs(q) > 9.0e15) return std::nullopt;
    const auto entero = static_cast<qint64>(q);
    const qint64 digito = (entero < 0 ? -entero : entero) % 10;
    // For 150 kcal and a value of 52, 15000 / 52 = 288.46 becomes 288 and then 290. 285 gives 280
    // and 286 gives 290; 4 gives 0, which is a result and not none.
    return digito <= 5 ? entero - digito : entero - digito + 10;
}

QVector<Candidato> ListaReemplazos(qint64 idAlimento, Decimal4 cantidad, const Fuente& fuente) {
    if (cantidad < Decimal4(0)) return {};
    const std::optional<Decimal4> valor = fuente.Energia(idAlimento);
    if (!valor) return {};
    const std::optional<qint64> grupo = fuente.Grupo(idAlimento);
    if (!grupo) return {};
    Decimal4 energia;
    try {
        // The energy is worked out once and shared by the candidates: 150 units at 52 kcal per 100
        // carry 78 kcal.
        energia = Decimal4::ProductoCociente(cantidad, *valor, Decimal4(100), 4);
    } catch (const std::exception&) {
        return {}; // beyond the amounts a fixed-point number holds: no energy to match
    }

    QVector<Miembro> miembros = fuente.Miembros(*grupo, idAlimento);
    // The food number settles equal descriptions, as std::sort keeps no order among equals.
    std::sort(miembros.begin(), miembros.end(), [](const Miembro& a, const Miembro& b) {
        const int c = a.descripcion.compare(b.descripcion, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.idAlimento < b.idAlimento;
    });
    QVector<Candidato> r;
    QSet<qint64> vistos;
    for (const Miembro& m : miembros) {
        // A food enters 'vistos' only once it has an amount, so a row without energy does not
        // block a later row of the same food that has one.
        if (m.idAlimento == idAlimento || !m.energia || vistos.contains(m.idAlimento)) continue;
        const std::optional<qint64> c = CantidadEquivalente(energia, *m.energia);
        if (!c) continue;
        vistos.insert(m.idAlimento);
        r.append({m.idAlimento, m.descripcion, *c});
    }
    return r;
}

QVector<Candidato> ListaReemplazos(qint64 idAlimento, const QString& cantidad, const Fuente& fuente) {
    const std::optional<Decimal4> c = Decimal4::Lee(cantidad);
    if (!c) return {};
    return ListaReemplazos(idAlimento, *c, fuente);
}

void GrabaMembresias(const QVector<Membresia>& membresias) {
    Transaccion t;
    // There is no WHERE: the caller must pass the memberships of all groups, and an empty vector
    // empties the table.
    Ejecuta(QStringLiteral("DELETE FROM nReemplazosSeleccion"));
    for (const Membresia& m : membresias)
        Ejecuta(QStringLiteral("INSERT INTO nReemplazosSeleccion (IdGrupo, IdAlimento) VALUES (?, ?)"),
                {m.first, m.second});
    t.Confirma();
}

} // namespace Reemplazos
