/*
 * Describes the measures table to FormularioABM and adds a blocking way to open it. Muestra()
 * reuses the registered window or creates one, shows it and runs a local event loop until the
 * window is destroyed, so the caller goes on after the close. Listing, editing and printing follow
 * the definition passed to the base.
 */
#include "foods/frmequivalencias.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"

#include <QEventLoop>
#include <QPointer>

using namespace ModZelt;

namespace {

DefinicionABM DefinicionEquivalencias() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Tabla de Equivalencias.");
    d.ancho = 8610;
    d.alto = 6600;
    d.tabla = QStringLiteral("nEquivalencias");
    d.campoClave = QStringLiteral("IdEquivalencia");
    d.tituloMarco = QStringLiteral("Equivalencia");
    d.nombreLista = QStringLiteral("DG1");
    // The code is never shown: a measure is loaded from the list, a new one gets the
    // proposed code. The focus then stays where it is.
    d.codigoOculto = true;
    d.focoAlCodigo = false;
    // Position matters: requeridas below counts from 0, so {0, 1, 2} means the code, the
    // description and the real value. The range limits and the amount are not in it.
    d.cajas = {CajaABM::De("Código :", "IdEquivalencia", "N").Ancho(900).Interna(),
               CajaABM::De("Descripción:", "Equivalencia", "C").Ancho(5000),
               CajaABM::De("Valor Real:", "ValorReal", "N").Fila(1).Ancho(1100),
               CajaABM::De("Valor Desde:", "Desde", "N").Fila(1).Ancho(1100),
               CajaABM::De("Valor Hasta:", "Hasta", "N").Fila(1).Ancho(1100),
               CajaABM::De("Cantidad:", "Cantidad", "D").Fila(2).Ancho(1100)};
    d.requeridas = {0, 1, 2};
    // Sorted by range: 1 to 3 comes before 1 to 5, and both before 2 to 2.
    d.consultaLista = QStringLiteral("SELECT * FROM nEquivalencias ORDER BY Desde, Hasta");
    d.columnas = {{QStringLiteral("Equivalencia"), QStringLiteral("Equivalencia"), 3975},
                  {QStringLiteral("Cantidad"), QStringLiteral("Cantidad"), 900},
                  {QStringLiteral("Valor Real"), QStringLiteral("ValorReal"), 975},
                  {QStringLiteral("Desde"), QStringLiteral("Desde"), 1065},
                  {QStringLiteral("Hasta"), QStringLiteral("Hasta"), 990}};
    d.campoFiltro = QStringLiteral("Equivalencia");
    d.filtroEnEdicion = true;
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar %1 ?");
    d.titulos.errorBorrado = QStringLiteral("Error");
    d.informe = {.consulta = QStringLiteral("SELECT * FROM nEquivalencias WHERE IdEquivalencia <> 0"),
                 .campoFiltro = QStringLiteral("Equivalencia"),
                 .orden = QStringLiteral("Equivalencia"),
                 .plantilla = QStringLiteral("Equivalencias.rpt"),
                 .titulo = QStringLiteral("Listado de Equivalencias.")};
    return d;
}

} // namespace

frmEquivalencias::frmEquivalencias(QWidget* parent) : FormularioABM(DefinicionEquivalencias(), parent) {
    setWindowModality(Qt::ApplicationModal);
}

void frmEquivalencias::Muestra() {
    QPointer<QWidget> w = Ventanas::Busca(QStringLiteral("frmEquivalencias"));
    if (!w) {
        auto* f = new frmEquivalencias();
        // Needed for the wait below: a close would otherwise just hide the window, destroyed would
        // not be emitted and the loop would not end.
        f->setAttribute(Qt::WA_DeleteOnClose);
        Ventanas::Registra(f);
        w = f;
    }
    QEventLoop espera;
    connect(w.data(), &QObject::destroyed, &espera, &QEventLoop::quit);
    w->show();
    w->raise();
    w->activateWindow();
    // Had the window been destroyed while it was being shown, w would be null and the signal
    // already spent; the loop would then wait for good, so it is not started.
    if (w) espera.exec();
}

// It does not rescale, yet its load resets the recorded size as the scaled screens do.
void frmEquivalencias::L6_ReiniciaTamano() {
    AnchoFormaAnterior = 0;
    AltoFormaAnterior = 0;
}
