#include "core/screens/filasenvueltas.h"

#include "core/screens/lineastexto.h"
#include "core/screens/numeroscompletos.h"

#include <QHeaderView>
#include <QTableView>

namespace ModZelt {

namespace {

// From the first row in view down, each row as high as its texts need: a row made taller
// moves the next ones down, so the rows in view are found as it goes.
void Ajusta(QTableView* lista) {
    const QAbstractItemModel* m = lista->model();
    if (!m) return;
    const int filas = m->rowCount(lista->rootIndex());
    const int alto = lista->viewport()->height();
    for (int f = std::max(lista->rowAt(0), 0); f < filas; ++f) {
        if (lista->isRowHidden(f)) continue;
        if (lista->rowViewportPosition(f) >= alto) break;
        const int pide = AltoFilaEnvuelta(lista, f);
        if (pide != lista->rowHeight(f)) lista->verticalHeader()->resizeSection(f, pide);
    }
}

} // namespace

int AltoFilaEnvuelta(const QTableView* lista, int fila) {
    const QAbstractItemModel* m = lista->model();
    const int base = lista->verticalHeader()->defaultSectionSize();
    int lineas = 1;
    for (int c = 0; c < m->columnCount(lista->rootIndex()); ++c) {
        if (lista->isColumnHidden(c) || lista->columnWidth(c) <= 0) continue;
        const QString texto = m->index(fila, c, lista->rootIndex()).data(Qt::DisplayRole).toString();
        if (!texto.isEmpty()) lineas = std::max(lineas, LineasCelda(lista, c, texto));
    }
    const int pide = base + (lineas - 1) * AltoLineaTexto(lista->font());
    return std::max(base, std::min(pide, lista->viewport()->height()));
}

void FilasEnvueltas(QTableView* lista) {
    if (!lista) return;
    lista->setWordWrap(true);
    // Not on the rows' heights: the pass sets them itself.
    VigilaGrilla(
        lista, QStringLiteral("FilasEnvueltas"), [lista] { Ajusta(lista); }, false);
}

} // namespace ModZelt
