#include "distribution/frmtabladiariaequi.h"

namespace {

DefinicionEquivalencias DefinicionTablaDiariaEqui() {
    DefinicionEquivalencias d;
    d.nombre = QStringLiteral("frmTablaDiariaEqui");
    d.fondo = QColor(0xE0, 0xE0, 0xE0);
    d.formato = QStringLiteral("IdAlimento|<Alimento|^Cantidad|^Equivalencia|IdDiaria");
    d.anchos = {0, 4000, 800, 2600, 0};
    d.alineaciones = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter,
                      Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter,
                      Qt::AlignHCenter | Qt::AlignVCenter};
    // By food; a food's lines in their order within the distribution.
    d.consulta = QStringLiteral(
        "SELECT nTablaDiariaDetalles.IdAlimento, nAlimentos.Descripcion, nTablaDiariaDetalles.Cantidad, "
        "nTablaDiariaDetalles.Equivalencia, nTablaDiariaDetalles.IdDiaria FROM nTablaDiariaDetalles "
        "INNER JOIN nAlimentos ON nTablaDiariaDetalles.IdAlimento = nAlimentos.IdAlimento WHERE "
        "nTablaDiariaDetalles.IdRegistro = ? "
        "ORDER BY nTablaDiariaDetalles.IdAlimento, nTablaDiariaDetalles.Linea");
    d.columnas = {QStringLiteral("IdAlimento"), QStringLiteral("Descripcion"), QStringLiteral("Cantidad"),
                  QStringLiteral("Equivalencia"), QStringLiteral("IdDiaria")};
    d.altoLinea = 240;
    d.tabla = QStringLiteral("nTablaDiariaDetalles");
    d.claves = {{QStringLiteral("IdAlimento"), FormularioEquivalencias::ColAlimento},
                {QStringLiteral("IdDiaria"), 4}};
    d.columnaGraba = 2; // every line with an amount, an emptied text included
    return d;
}

} // namespace

frmTablaDiariaEqui::frmTablaDiariaEqui(QWidget* parent)
    : FormularioEquivalencias(DefinicionTablaDiariaEqui(), parent) {}
