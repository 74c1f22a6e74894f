#include "core/screens/filasenvueltas.h"

#include "core/screens/lineastexto.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace ModZelt {

namespace {

// Watches one list, as a child of it found again by its name. Changes come in bursts (a
// list read row by row): one pass after them.
class Vigia : public QObject {
  public:
    explicit Vigia(QTableView* lista) : QObject(lista), lista_(lista) {
        setObjectName(QStringLiteral("FilasEnvueltas"));
        lista->setWordWrap(true);
        if (QAbstractItemModel* m = lista->model()) {
            connect(m, &QAbstractItemModel::modelReset, this, &Vigia::Programa);
            connect(m, &QAbstractItemModel::layoutChanged, this, &Vigia::Programa);
            connect(m, &QAbstractItemModel::rowsInserted, this, &Vigia::Programa);
            connect(m, &QAbstractItemModel::dataChanged, this, &Vigia::Programa);
        }
        connect(lista->horizontalHeader(), &QHeaderView::sectionResized, this, &Vigia::Programa);
        connect(lista->verticalScrollBar(), &QScrollBar::valueChanged, this, &Vigia::Programa);
        lista->viewport()->installEventFilter(this);
        Programa();
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show) Programa();
        return QObject::eventFilter(o, e);
    }

  private:
    void Programa() {
        if (pendiente_) return;
        pendiente_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                pendiente_ = false;
                Ajusta();
            },
            Qt::QueuedConnection);
    }

    // From the first row in view down, each row as high as its texts need: a row made
    // taller moves the next ones down, so the rows in view are found as it goes.
    void Ajusta() {
        const QAbstractItemModel* m = lista_->model();
        if (!m) return;
        const int filas = m->rowCount(lista_->rootIndex());
        const int alto = lista_->viewport()->height();
        for (int f = std::max(lista_->rowAt(0), 0); f < filas; ++f) {
            if (lista_->isRowHidden(f)) continue;
            if (lista_->rowViewportPosition(f) >= alto) break;
            const int pide = AltoFilaEnvuelta(lista_, f);
            if (pide != lista_->rowHeight(f)) lista_->verticalHeader()->resizeSection(f, pide);
        }
    }

    QTableView* lista_;
    bool pendiente_ = false;
};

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
    if (!lista || lista->findChild<QObject*>(QStringLiteral("FilasEnvueltas"), Qt::FindDirectChildrenOnly))
        return;
    new Vigia(lista);
}

} // namespace ModZelt
