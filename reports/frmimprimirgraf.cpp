#include "reports/frmimprimirgraf.h"

#include "core/base/ventanas.h"
#include "core/screens/grafico.h"

#include <QLineEdit>
#include <QPointer>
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

QWidget* Listados() {
    return Ventanas::Busca(QStringLiteral("frminformes"));
}

} // namespace

frmimprimirGraf::frmimprimirGraf(QWidget* parent) : DialogoGraficaImp(DefinicionPagina(), parent) {}

QString frmimprimirGraf::TituloGrafico() const {
    QWidget* l = Listados();
    auto* titulo = l ? l->findChild<QLineEdit*>(QStringLiteral("txtTitulo")) : nullptr;
    return titulo ? titulo->text() : QString();
}

Informes::PaginaGrafica::Dibujo frmimprimirGraf::DibujoGrafico() const {
    QWidget* l = Listados();
    auto* pestanas = l ? l->findChild<QTabWidget*>(QStringLiteral("TS1")) : nullptr;
    // The chart is the one of the tab "Turnos", shown only while that tab is.
    if (!pestanas || pestanas->currentIndex() != 0) return {};
    QPointer<Graficos::Grafico> grafico = l->findChild<Graficos::Grafico*>(QStringLiteral("MSC1"));
    if (!grafico) return {};
    return [grafico](QPainter& p, const QRectF& caja) {
        if (grafico) grafico->Dibuja(p, caja);
    };
}
