#include "anthropometry/frmgraficaimp.h"

#include "core/base/ventanas.h"
#include "core/screens/grafico.h"

#include <QLineEdit>
#include <QPointer>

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

QWidget* Grafica() {
    return Ventanas::Busca(QStringLiteral("frmGrafica"));
}

} // namespace

frmGraficaImp::frmGraficaImp(QWidget* parent) : DialogoGraficaImp(DefinicionPagina(), parent) {}

QString frmGraficaImp::TituloGrafico() const {
    QWidget* g = Grafica();
    auto* titulo = g ? g->findChild<QLineEdit*>(QStringLiteral("txtTitulo")) : nullptr;
    return titulo ? titulo->text() : QString();
}

Informes::PaginaGrafica::Dibujo frmGraficaImp::DibujoGrafico() const {
    QWidget* g = Grafica();
    QPointer<Graficos::Grafico> grafico =
        g ? g->findChild<Graficos::Grafico*>(QStringLiteral("MSC1")) : nullptr;
    if (!grafico) return {};
    return [grafico](QPainter& p, const QRectF& caja) {
        if (grafico) grafico->Dibuja(p, caja);
    };
}
