#include "core/screens/dibujolista.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>

#include <cmath>

namespace ModZelt {

namespace {

// The row numbers of a list. Its labels are a function of the section alone, so its size
// hint depends only on the count of sections (with none hidden), the font and the style.
class CabeceraFilas : public QHeaderView {
  public:
    explicit CabeceraFilas(QWidget* padre) : QHeaderView(Qt::Vertical, padre) {
        // As QTableView sets up its own.
        setSectionsClickable(true);
        setHighlightSections(true);
    }

    void setModel(QAbstractItemModel* modelo) override {
        anchos_.clear();
        if (conexion_) disconnect(conexion_);
        QHeaderView::setModel(modelo);
        if (modelo)
            conexion_ =
                connect(modelo, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
                    if (o == Qt::Vertical) anchos_.clear();
                });
    }

    QSize sizeHint() const override {
        const int n = count();
        if (n == 0 || hiddenSectionCount() > 0) return QHeaderView::sizeHint();
        auto it = anchos_.constFind(n);
        if (it != anchos_.cend()) return *it;
        // A list filtered letter by letter shows many counts; a few hundred is plenty.
        if (anchos_.size() > 256) anchos_.clear();
        // Measured as Qt does, the first and the last hundred sections, but now: Qt's own
        // hint may still be the one of the count before.
        QSize s(0, 0);
        for (int i = 0; i < std::min(n, 100); ++i)
            s = s.expandedTo(sectionSizeFromContents(i));
        for (int i = std::max(n - 100, 100); i < n; ++i)
            s = s.expandedTo(sectionSizeFromContents(i));
        return *anchos_.insert(n, s);
    }

  protected:
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) anchos_.clear();
        QHeaderView::changeEvent(e);
    }

  private:
    mutable QHash<int, QSize> anchos_;
    QMetaObject::Connection conexion_;
};

// A scroll bar of the list, drawn once for each state and then copied: the style fills its
// long parts in spans that Qt hands to other threads and waits for, which costs more than
// the drawing, and the whole list (both bars) is drawn again whenever its rows change. The
// state is all the style is given; while the mouse is on the bar or a button is down it is
// drawn as ever (what it shows then depends on where the mouse is).
class BarraLista : public QScrollBar {
  public:
    BarraLista(Qt::Orientation orientacion, QWidget* padre) : QScrollBar(orientacion, padre) {}

  protected:
    void paintEvent(QPaintEvent* e) override {
        // A fractional scale would round the copy's size: drawn as ever too.
        const qreal escala = devicePixelRatioF();
        if (underMouse() || QApplication::mouseButtons() != Qt::NoButton || escala != std::floor(escala) ||
            style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
            QScrollBar::paintEvent(e);
            return;
        }
        QStyleOptionSlider opcion;
        initStyleOption(&opcion);
        opcion.subControls = QStyle::SC_All;
        const QString clave = QStringLiteral("BarraLista %1 %2 %3 %4 %5 %6 %7 %8 %9")
                                  .arg(quintptr(style()))
                                  .arg(opcion.rect.width())
                                  .arg(opcion.rect.height())
                                  .arg(escala)
                                  .arg(int(opcion.state))
                                  .arg(int(opcion.direction))
                                  .arg(opcion.palette.cacheKey())
                                  .arg(opcion.minimum)
                                  .arg(opcion.maximum) +
                              QStringLiteral(" %1 %2 %3 %4 %5 %6")
                                  .arg(opcion.sliderPosition)
                                  .arg(opcion.sliderValue)
                                  .arg(opcion.pageStep)
                                  .arg(opcion.singleStep)
                                  .arg(int(opcion.upsideDown))
                                  .arg(int(opcion.orientation));
        QPixmap dibujo;
        if (!QPixmapCache::find(clave, &dibujo)) {
            dibujo = QPixmap(opcion.rect.size() * escala);
            dibujo.setDevicePixelRatio(escala);
            dibujo.fill(Qt::transparent);
            QPainter p(&dibujo);
            p.setFont(font());
            p.setPen(palette().color(foregroundRole()));
            style()->drawComplexControl(QStyle::CC_ScrollBar, &opcion, &p, this);
            p.end();
            QPixmapCache::insert(clave, dibujo);
        }
        QPainter(this).drawPixmap(0, 0, dibujo);
    }
};

} // namespace

void DibujoLista(QTableView* lista) {
    if (!lista) return;
    lista->setVerticalHeader(new CabeceraFilas(lista));
    lista->setVerticalScrollBar(new BarraLista(Qt::Vertical, lista));
    lista->setHorizontalScrollBar(new BarraLista(Qt::Horizontal, lista));
    // What the view connects to the bars it makes itself (fetching more rows at the end,
    // the item under the mouse while scrolling).
    QObject::connect(lista->verticalScrollBar(), SIGNAL(actionTriggered(int)), lista,
                     SLOT(verticalScrollbarAction(int)), Qt::UniqueConnection);
    QObject::connect(lista->horizontalScrollBar(), SIGNAL(actionTriggered(int)), lista,
                     SLOT(horizontalScrollbarAction(int)), Qt::UniqueConnection);
    QObject::connect(lista->verticalScrollBar(), SIGNAL(valueChanged(int)), lista,
                     SLOT(verticalScrollbarValueChanged(int)), Qt::UniqueConnection);
    QObject::connect(lista->horizontalScrollBar(), SIGNAL(valueChanged(int)), lista,
                     SLOT(horizontalScrollbarValueChanged(int)), Qt::UniqueConnection);
}

} // namespace ModZelt
