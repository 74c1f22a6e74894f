/*
 * Supplies the settings that turn the generic equivalence editor into one for nReemplazosDetalles.
 * The function gathers the query, columns, keys and target column in one definition, and the
 * constructor passes it to the base class.
 */
#include "distribution/frmreemeditaequi.h"

#include "distribution/editoresequivalencias.h"

namespace {

DefinicionEquivalencias DefinicionReemEditaEqui() {
    DefinicionEquivalencias d =
        DefinicionEditorLineas(QStringLiteral("frmReemEditaEqui"),
                               QStringLiteral("IdAlimento|<Alimento|^Cantidad|^Equivalencia|^IdAlimento"));
    // The replacements, shown and picked by the replacement food, in the order of the foods
    // they replace.
    d.consulta = QStringLiteral(
        "SELECT nReemplazosDetalles.IdAlimentoReem, nAlimentos.Descripcion, nReemplazosDetalles.Cantidad2, "
        "nReemplazosDetalles.Equivalencia, nReemplazosDetalles.IdAlimento FROM nReemplazosDetalles "
        "INNER JOIN nAlimentos ON nReemplazosDetalles.IdAlimentoReem = nAlimentos.IdAlimento WHERE "
        "nReemplazosDetalles.IdRegistro = ? "
        "ORDER BY nReemplazosDetalles.IdAlimento, nReemplazosDetalles.IdAlimentoReem");
    d.columnas = {QStringLiteral("IdAlimentoReem"), QStringLiteral("Descripcion"),
                  QStringLiteral("Cantidad2"), QStringLiteral("Equivalencia"), QStringLiteral("IdAlimento")};
    d.tabla = QStringLiteral("nReemplazosDetalles");
    // Both foods are needed to single out a row, since one food can replace several others in the
    // same list. The 4 is the position of IdAlimento in columnas and in the SELECT, counted from
    // 0.
    d.claves = {{QStringLiteral("IdAlimentoReem"), FormularioEquivalencias::ColAlimento},
                {QStringLiteral("IdAlimento"), 4}};
    d.columnaGraba = FormularioEquivalencias::ColEquivalencia; // an emptied text is not written
    return d;
}

} // namespace

frmReemEditaEqui::frmReemEditaEqui(QWidget* parent)
    : FormularioEquivalencias(DefinicionReemEditaEqui(), parent) {}
