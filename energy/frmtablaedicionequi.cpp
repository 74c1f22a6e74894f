/*
 * Describes to the shared equivalences form the grid, the query and the stored column of one
 * composition table's lines. The constructor hands that description to the base class and adds no
 * behaviour of its own.
 */
#include "energy/frmtablaedicionequi.h"

namespace {

DefinicionEquivalencias DefinicionTablaEdicionEqui() {
    DefinicionEquivalencias d;
    d.nombre = QStringLiteral("frmTablaEdicionEqui");
    d.formato = QStringLiteral("IdAlimento|<Alimento|^Cantidad|^Equivalencia");
    // The headings, widths, alignments and result columns are four lists in the same order, so a
    // column added to one has to be added to the others. The zero width hides the food number
    // while the row still carries it.
    d.anchos = {0, 4000, 800, 2600};
    d.alineaciones = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter,
                      Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter};
    // By food, as the lines are saved; a food's lines in their order.
    d.consulta = QStringLiteral(
        "SELECT nTablaCaloriasDetalles.IdAlimento, nAlimentos.Descripcion, nTablaCaloriasDetalles.Cantidad, "
        "nTablaCaloriasDetalles.Equivalencia FROM nTablaCaloriasDetalles INNER JOIN nAlimentos "
        "ON nTablaCaloriasDetalles.IdAlimento = nAlimentos.IdAlimento WHERE "
        "nTablaCaloriasDetalles.IdRegistro = ? "
        "ORDER BY nTablaCaloriasDetalles.IdAlimento, nTablaCaloriasDetalles.Linea");
    d.columnas = {QStringLiteral("IdAlimento"), QStringLiteral("Descripcion"), QStringLiteral("Cantidad"),
                  QStringLiteral("Equivalencia")};
    d.tabla = QStringLiteral("nTablaCaloriasDetalles");
    d.claves = {{QStringLiteral("IdAlimento"), FormularioEquivalencias::ColAlimento}};
    d.columnaGraba = 2;
    d.permisoAlCargar = true;
    d.pickerSinAlimento = true;
    return d;
}

} // namespace

frmTablaEdicionEqui::frmTablaEdicionEqui(QWidget* parent)
    : FormularioEquivalencias(DefinicionTablaEdicionEqui(), parent) {}
