/*
 * Configures the shared chart-printing dialog for the evolution chart, giving it the names of its
 * buttons and of the screen that opens it, and the page's layout switches.
 */
#include "anthropometry/frmgraficaimp.h"

namespace {

DialogoGraficaImp::Definicion DefinicionPagina() {
    DialogoGraficaImp::Definicion d;
    d.nombre = QStringLiteral("frmGraficaImp");
    d.aceptar = QStringLiteral("cmdImprimir");
    d.cancelar = QStringLiteral("cmdCancelar");
    d.abridor = QStringLiteral("frmGrafica");
    d.pagina.tituloNegrita = true;
    d.pagina.desdeEsquina = false;
    d.pagina.sextaLineaEsError = false;
    return d;
}

} // namespace

frmGraficaImp::frmGraficaImp(QWidget* parent) : DialogoGraficaImp(DefinicionPagina(), parent) {}
