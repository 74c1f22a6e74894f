/*
 * Gathers in one definition the grid's columns, the query that fills them and the keys of a stored
 * row, then hands it to the base form through the constructor; the class adds no behaviour of its
 * own.
 */
#include "distribution/frmtabladiariaequi.h"

#include "distribution/editoresequivalencias.h"

namespace {

DefinicionEquivalencias DefinicionTablaDiariaEqui() {
    DefinicionEquivalencias d =
        DefinicionEditorLineas(QStringLiteral("frmTablaDiariaEqui"),
                               QStringLiteral("IdAlimento|<Alimento|^Cantidad|^Equivalencia|IdDiaria"));
    d.fondo = QColor(0xE0, 0xE0, 0xE0);
    // By food; a food's lines in their order within the distribution.
    d.consulta = QStringLiteral(
        "SELECT nTablaDiariaDetalles.IdAlimento, nAlimentos.Descripcion, nTablaDiariaDetalles.Cantidad, "
        "nTablaDiariaDetalles.Equivalencia, nTablaDiariaDetalles.IdDiaria FROM nTablaDiariaDetalles "
        "INNER JOIN nAlimentos ON nTablaDiariaDetalles.IdAlimento = nAlimentos.IdAlimento WHERE "
        "nTablaDiariaDetalles.IdRegistro = ? "
        "ORDER BY nTablaDiariaDetalles.IdAlimento, nTablaDiariaDetalles.Linea");
    // Same order as the SELECT list and the five grid columns, counted from 0: the positions given
    // below rely on it, so a moved column must be moved in all three.
    d.columnas = {QStringLiteral("IdAlimento"), QStringLiteral("Descripcion"), QStringLiteral("Cantidad"),
                  QStringLiteral("Equivalencia"), QStringLiteral("IdDiaria")};
    d.tabla = QStringLiteral("nTablaDiariaDetalles");
    // Pairs a key field with the grid column holding its value; 4 is IdDiaria, the last one.
    d.claves = {{QStringLiteral("IdAlimento"), FormularioEquivalencias::ColAlimento},
                {QStringLiteral("IdDiaria"), 4}};
    d.columnaGraba = 2; // every line with an amount, an emptied text included
    return d;
}

} // namespace

frmTablaDiariaEqui::frmTablaDiariaEqui(QWidget* parent)
    : FormularioEquivalencias(DefinicionTablaDiariaEqui(), parent) {}
