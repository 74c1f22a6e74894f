/*
 * Configures the base chart print dialog with this dialog's names and page options, and lets it
 * draw a chart only while the opening screen has its first tab current; otherwise the drawing
 * handed back is empty.
 */
#include "reports/frmimprimirgraf.h"

#include "core/base/ventanas.h"

#include <QTabWidget>

namespace {

DialogoGraficaImp::Definicion DefinicionPagina() {
    DialogoGraficaImp::Definicion d;
    d.nombre = QStringLiteral("frmimprimirGraf");
    d.aceptar = QStringLiteral("cmdAgregar");
    d.cancelar = QStringLiteral("cmdSalir");
    d.abridor = QStringLiteral("frminformes");
    d.pagina.tituloNegrita = false;
    d.pagina.desdeEsquina = true;
    d.pagina.sextaLineaEsError = true;
    return d;
}

} // namespace

frmimprimirGraf::frmimprimirGraf(QWidget* parent) : DialogoGraficaImp(DefinicionPagina(), parent) {}

Informes::PaginaGrafica::Dibujo frmimprimirGraf::DibujoGrafico() const {
    QWidget* l = Ventanas::Busca(QStringLiteral("frminformes"));
    // A screen that is not open or has no TS1 leaves this null, which ends in the same empty
    // drawing.
    auto* pestanas = l ? l->findChild<QTabWidget*>(QStringLiteral("TS1")) : nullptr;
    // The chart is the one of the tab "Turnos", shown only while that tab is.
    if (!pestanas || pestanas->currentIndex() != 0) return {};
    return DialogoGraficaImp::DibujoGrafico();
}
