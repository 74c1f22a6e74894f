#include "recipes/frmrecetasequivalencias.h"

namespace {

DefinicionEquivalencias DefinicionRecetasEquivalencias() {
    DefinicionEquivalencias d;
    d.nombre = QStringLiteral("frmRecetasEquivalencias");
    d.titulo = QStringLiteral(" Editar Equivalencias.");
    d.fondo = QColor(0xE0, 0xE0, 0xE0);
    d.formato = QStringLiteral("IdAlimento|<Alimento|^Cantidad|^Equivalencia");
    d.anchos = {0, 4000, 800, 2600};
    d.alineaciones = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter,
                      Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter};
    // The stored lines in the recipe's order; a line whose food is gone is not shown.
    d.consulta = QStringLiteral(
        "SELECT nRecetasDetalles.IdAlimento, nAlimentos.Descripcion, nRecetasDetalles.Cantidad, "
        "nRecetasDetalles.Equivalencia, nRecetasDetalles.Linea FROM nRecetasDetalles INNER JOIN nAlimentos "
        "ON nRecetasDetalles.IdAlimento = nAlimentos.IdAlimento WHERE nRecetasDetalles.IdReceta = ? "
        "ORDER BY nRecetasDetalles.IdReceta, nRecetasDetalles.Linea");
    d.columnas = {QStringLiteral("IdAlimento"), QStringLiteral("Descripcion"), QStringLiteral("Cantidad"),
                  QStringLiteral("Equivalencia")};
    // Every line with a quantity, by recipe and food.
    d.tabla = QStringLiteral("nRecetasDetalles");
    d.campoRegistro = QStringLiteral("IdReceta");
    d.claves = {{QStringLiteral("IdAlimento"), FormularioEquivalencias::ColAlimento}};
    d.columnaGraba = 2;
    d.ocultaAlGrabar = false;
    // A scroll hides the editor; leaving its cell afterwards still writes what was typed.
    d.desplazamiento = EditorCelda::Desplazamiento::OcultaYConserva;
    return d;
}

} // namespace

frmRecetasEquivalencias::frmRecetasEquivalencias(QWidget* parent)
    : FormularioEquivalencias(DefinicionRecetasEquivalencias(), parent) {}
