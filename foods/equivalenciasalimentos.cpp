/*
 * Lists foods, measures and the links between them, and replaces the whole set of links at once.
 * Vinculos reads the stored links as texts for a grid, and GrabaVinculos takes back pairs of
 * texts, turns them into INSERT statements, and only then empties and refills the table in one
 * transaction.
 */
#include "foods/equivalenciasalimentos.h"

#include "core/base/error.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"

#include <limits>

using namespace ModZelt;

namespace EquivalenciasAlimentos {

// IdAlimento closes the sort, so foods that share group and Orden keep a fixed order.
RsPtr Alimentos() {
    return AbreRecordset(QStringLiteral(
        "SELECT nAlimentos.IdAlimento, nAlimentos.Descripcion, nAlimentosGrupos.Descripcion AS Grupo "
        "FROM nAlimentos LEFT JOIN nAlimentosGrupos ON nAlimentos.IdGrupo = nAlimentosGrupos.IdGrupo "
        "ORDER BY nAlimentos.IdGrupo, nAlimentos.Orden, nAlimentos.IdAlimento"));
}

// IdEquivalencia closes the sort, so measures with the same name and range keep a fixed order.
RsPtr Medidas() {
    return AbreRecordset(
        QStringLiteral("SELECT IdEquivalencia, Equivalencia, Cantidad, Desde, Hasta FROM "
                       "nEquivalencias ORDER BY Equivalencia, Desde, Hasta, IdEquivalencia"));
}

// The inner join drops a link whose measure is gone, so a set read here and saved back through
// GrabaVinculos no longer holds that link.
QVector<Vinculo> Vinculos() {
    const RsPtr rs = AbreRecordset(QStringLiteral(
        "SELECT nEquivalenciasyAlimentos.IdEquivalencia, nEquivalenciasyAlimentos.IdAlimento, "
        "nEquivalencias.Equivalencia, nEquivalencias.Cantidad, nEquivalencias.Desde, nEquivalencias.Hasta "
        "FROM nEquivalenciasyAlimentos INNER JOIN nEquivalencias "
        "ON nEquivalenciasyAlimentos.IdEquivalencia = nEquivalencias.IdEquivalencia "
        "ORDER BY nEquivalenciasyAlimentos.IdAlimento, nEquivalencias.Desde, nEquivalencias.Hasta"));
    QVector<Vinculo> r;
    r.reserve(rs->RecordCount());
    // Most columns are read by position, so the indexes must follow the column order of the SELECT
    // above.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({NumeroPlano(rs->Valor(0)), NumeroPlano(rs->Valor(1)),
                  rs->Texto(QStringLiteral("Equivalencia")), NumeroPlano(rs->Valor(3)),
                  NumeroPlano(rs->Valor(4)), NumeroPlano(rs->Valor(5))});
    return r;
}

// The pairs are the full wanted set and not a list of changes: an empty vector clears the table.
void GrabaVinculos(const QVector<QPair<QString, QString>>& pares) {
    // Every statement is built before the transaction opens.
    QStringList sentencias;
    for (const auto& [equivalencia, alimento] : pares) {
        // An incomplete pair is skipped without a message, so a half-filled row does not stop the
        // save.
        if (equivalencia.trimmed().isEmpty() || alimento.trimmed().isEmpty()) continue;
        Entradas e;
        for (const auto& [columna, texto] : {QPair{QStringLiteral("IdEquivalencia"), equivalencia},
                                             QPair{QStringLiteral("IdAlimento"), alimento}}) {
            // The accepted range is that of a 32-bit integer, narrower than the 64 bits used for
            // codes in Alimentos::GrabaAlimento.
            const auto n = LeeEntero(texto, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
            if (!n)
                throw ErrorTavelo(QStringLiteral("Valor no válido: \"%1\" no es un número").arg(texto),
                                  ErrorTavelo::ValorInvalido);
            // The text is written anew from the number read, so the typed form does not enter the
            // statement.
            e.append(Entra(columna, QString::number(*n), QStringLiteral("N")));
        }
        sentencias << ArmaInsert(QStringLiteral("nEquivalenciasyAlimentos"), e, 1);
    }
    Transaccion t;
    Ejecuta(QStringLiteral("DELETE FROM nEquivalenciasyAlimentos"));
    for (const QString& s : sentencias)
        Ejecuta(s);
    t.Confirma();
}

// Sorting by IdAlimento first keeps all the measures of one food together, ordered by their range.
QString ConsultaInforme() {
    return QStringLiteral(
        "SELECT nEquivalencias.Cantidad, nEquivalencias.Equivalencia, nEquivalencias.Desde, "
        "nEquivalencias.Hasta, "
        "nEquivalenciasyAlimentos.IdAlimento, nAlimentos.Orden, nAlimentos.IdGrupo, nAlimentos.Descripcion "
        "FROM (nEquivalenciasyAlimentos INNER JOIN nEquivalencias "
        "ON nEquivalenciasyAlimentos.IdEquivalencia = nEquivalencias.IdEquivalencia) "
        "INNER JOIN nAlimentos ON nEquivalenciasyAlimentos.IdAlimento = nAlimentos.IdAlimento "
        "ORDER BY nEquivalenciasyAlimentos.IdAlimento, nAlimentos.IdGrupo, nAlimentos.Orden, "
        "nEquivalencias.Desde, nEquivalencias.Hasta");
}

} // namespace EquivalenciasAlimentos
