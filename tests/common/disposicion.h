#pragma once
// Layout checks of a screen as drawn: dark text, elements inside their frame, texts that
// fit their places, Tab order; and the README's screenshots.
#include "core/screens/numeroscompletos.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QWidget>
#include <limits>

namespace Prueba {

// Whether a widget, as drawn (its children included), shows dark text: a caption or
// a box text that a disabled frame greyed into the grey window would show none.
inline bool TextoOscuro(QWidget* w, const QRect& zona = QRect()) {
    if (!w) return false;
    const QImage img = w->grab(zona.isNull() ? QRect(QPoint(0, 0), w->size()) : zona).toImage();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 110) return true;
    return false;
}

// The visible elements directly inside 'marco' lie within it and do not overlap, and each
// caption is shown whole. Empty when all is well, else what is wrong.
inline QString FallaDisposicion(QWidget* marco) {
    QList<QWidget*> visibles;
    for (QWidget* w : marco->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(marco) && !w->isWindow()) visibles << w;
    for (QWidget* w : visibles) {
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty() && l->pixmap().isNull()) {
            // A wrapped caption needs the height of its lines, any other its width.
            const bool cortado =
                l->wordWrap() ? l->heightForWidth(l->width()) > l->height()
                              : l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width();
            if (cortado) return QStringLiteral("cortado: ") + l->text();
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
            if (b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 8 >
                b->width())
                return QStringLiteral("cortado: ") + b->text();
        if (!marco->rect().contains(w->geometry()))
            return QStringLiteral("fuera: %1 (%2,%3 %4x%5 en %6x%7)")
                .arg(w->objectName())
                .arg(w->x())
                .arg(w->y())
                .arg(w->width())
                .arg(w->height())
                .arg(marco->width())
                .arg(marco->height());
        for (QWidget* o : visibles)
            if (o != w && !(o->geometry() & w->geometry()).isEmpty())
                return QStringLiteral("encima: ") + w->objectName() + QStringLiteral(" / ") + o->objectName();
    }
    return {};
}

// The room a line box draws its text in, as its style lays the box out.
inline QRect SitioDeTexto(QLineEdit* caja) {
    QStyleOptionFrame o;
    o.initFrom(caja);
    o.rect = caja->rect();
    o.lineWidth = caja->hasFrame() ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, caja) : 0;
    return caja->style()
        ->subElementRect(QStyle::SE_LineEditContents, &o, caja)
        .marginsRemoved(caja->textMargins());
}

// Whether a line box shows its whole text (text width against the room the box draws it
// in): empty when it does, else what is cut.
inline QString CajaCompleta(QLineEdit* caja) {
    const QRect r = SitioDeTexto(caja);
    const int sitio = r.width() - 2 * 2; // the box's own horizontal margin each side
    const int texto = caja->fontMetrics().horizontalAdvance(caja->text());
    if (texto <= sitio) return {};
    return QStringLiteral("%1: \"%2\" mide %3 px en %4 px")
        .arg(caja->objectName(), caja->text())
        .arg(texto)
        .arg(sitio);
}

namespace Detalle {

// A paint engine that keeps the texts painted through it, where each starts, and paints
// nothing: what a widget or an item delegate draws, read back as text.
class MotorTextos final : public QPaintEngine {
  public:
    struct Texto {
        QString texto;
        QPointF origen;
    };
    MotorTextos() : QPaintEngine(QPaintEngine::AllFeatures) {}
    QList<Texto> textos;

    bool begin(QPaintDevice*) override {
        textos.clear();
        matriz_ = QTransform();
        return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& e) override {
        if (e.state() & DirtyTransform) matriz_ = e.transform();
    }
    void drawTextItem(const QPointF& p, const QTextItem& t) override {
        textos.append({t.text(), matriz_.map(p)});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    Type type() const override { return User; }

  private:
    QTransform matriz_;
};

// A page of the widget's size and resolution painted through MotorTextos.
class LienzoTextos final : public QPaintDevice {
  public:
    explicit LienzoTextos(const QWidget* w)
        : tamano_(w->size().expandedTo(QSize(1, 1))), dpi_(w->logicalDpiY()) {}
    QPaintEngine* paintEngine() const override { return &motor_; }
    const QList<MotorTextos::Texto>& Textos() const { return motor_.textos; }
    // Every text painted, one after the other.
    QString Todo() const {
        QString r;
        for (const MotorTextos::Texto& t : motor_.textos)
            r += t.texto;
        return r;
    }

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return tamano_.width();
        case PdmHeight:
            return tamano_.height();
        case PdmWidthMM:
            return tamano_.width() * 254 / (10 * dpi_);
        case PdmHeightMM:
            return tamano_.height() * 254 / (10 * dpi_);
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

  private:
    mutable MotorTextos motor_;
    QSize tamano_;
    int dpi_;
};

// The view's own option for its items, and a list's laid-out size (protected in them).
struct VistaAbierta : QAbstractItemView {
    using QAbstractItemView::initViewItemOption;
};
struct ListaAbierta : QListView {
    using QListView::contentsSize;
};

// The rectangle a view paints an item in: a list paints its items no wider (or, flowing
// left to right, no taller) than what it lays out, which for a combo box's drop-down list
// is the list's own width.
inline QRect LugarItem(const QAbstractItemView* v, const QModelIndex& i) {
    QRect r = v->visualRect(i);
    const auto* l = qobject_cast<const QListView*>(v);
    if (!l) return r;
    const QSize contenido = (l->*(&ListaAbierta::contentsSize))();
    if (l->flow() == QListView::TopToBottom)
        r.setWidth(
            std::min(std::max(v->viewport()->width(), contenido.width()) - 2 * l->spacing(), r.width()));
    else
        r.setHeight(
            std::min(std::max(v->viewport()->height(), contenido.height()) - 2 * l->spacing(), r.height()));
    return r;
}

} // namespace Detalle

// Whether a line box shows the start of its text: a text longer than the box, scrolled to
// its end (as a text set by the program is), hides its start.
inline bool PrincipioVisible(QLineEdit* caja) {
    if (caja->text().isEmpty()) return true;
    const QRect r = SitioDeTexto(caja);
    Detalle::LienzoTextos lienzo(caja);
    caja->render(&lienzo);
    for (const Detalle::MotorTextos::Texto& t : lienzo.Textos())
        if (t.origen.x() < r.left()) return false;
    return true;
}

// The texts of a list's or grid's items in view that the view draws shortened with "…"
// (cut in the middle or at the end, or a wrapped text whose last line shows is cut).
inline QStringList TextosElididos(QAbstractItemView* v) {
    QStringList r;
    const QAbstractItemModel* m = v->model();
    if (!m || qobject_cast<QHeaderView*>(v)) return r;
    const QRect vista = v->viewport()->rect();
    const QModelIndex raiz = v->rootIndex();
    Detalle::LienzoTextos lienzo(v->viewport());
    const auto revisa = [&](const QModelIndex& i) {
        const QRect celda = Detalle::LugarItem(v, i);
        if (!celda.isValid() || celda.isEmpty() || !celda.intersects(vista)) return;
        const QString texto = i.data(Qt::DisplayRole).toString();
        if (texto.isEmpty()) return;
        QStyleOptionViewItem o;
        (v->*(&Detalle::VistaAbierta::initViewItemOption))(&o);
        o.rect = celda;
        {
            QPainter p(&lienzo);
            v->itemDelegateForIndex(i)->paint(&p, o, i);
        }
        const QString dibujado = lienzo.Todo();
        const QChar puntos(0x2026);
        if (dibujado.count(puntos) > texto.count(puntos))
            r << QStringLiteral("%1: \"%2\" se ve \"%3\"").arg(v->objectName(), texto, dibujado);
    };
    if (auto* g = qobject_cast<QTableView*>(v)) {
        const int ultima = g->rowAt(vista.height() - 1), derecha = g->columnAt(vista.width() - 1);
        for (int f = std::max(g->rowAt(0), 0); f < m->rowCount(raiz) && (ultima < 0 || f <= ultima); ++f) {
            if (g->isRowHidden(f) || g->rowHeight(f) == 0) continue;
            for (int c = std::max(g->columnAt(0), 0);
                 c < m->columnCount(raiz) && (derecha < 0 || c <= derecha); ++c)
                if (!g->isColumnHidden(c) && g->columnWidth(c) > 0) revisa(m->index(f, c, raiz));
        }
    } else if (auto* a = qobject_cast<QTreeView*>(v)) {
        for (QModelIndex i = a->indexAt(QPoint(0, 0)); i.isValid() && a->visualRect(i).top() < vista.height();
             i = a->indexBelow(i))
            for (int c = 0; c < m->columnCount(i.parent()); ++c)
                if (!a->isColumnHidden(c)) revisa(i.siblingAtColumn(c));
    } else {
        const int columna = qobject_cast<QListView*>(v) ? static_cast<QListView*>(v)->modelColumn() : 0;
        for (int f = 0; f < m->rowCount(raiz); ++f)
            if (!(qobject_cast<QListView*>(v) && static_cast<QListView*>(v)->isRowHidden(f)))
                revisa(m->index(f, columna, raiz));
    }
    return r;
}

// The numbers a grid shows in its rows in view that do not fit their cells.
inline QStringList NumerosCortados(QTableView* g) {
    QStringList r;
    const QAbstractItemModel* m = g->model();
    if (!m) return r;
    const int ultima = g->rowAt(g->viewport()->height() - 1);
    for (int f = std::max(g->rowAt(0), 0); f < m->rowCount() && (ultima < 0 || f <= ultima); ++f) {
        if (g->isRowHidden(f) || g->rowHeight(f) == 0) continue;
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(f, c);
            const QString t = i.data().toString();
            if (g->isColumnHidden(c) || g->columnWidth(c) == 0 || !ModZelt::EsTextoNumero(t)) continue;
            if (ModZelt::AnchoTextoCelda(g, i) > g->columnWidth(c))
                r << QStringLiteral("%1: %2 en %3 px").arg(g->objectName(), t).arg(g->columnWidth(c));
        }
    }
    return r;
}

// A text as shown with its shortcut letter underlined: the single '&' gone, "&&" one '&'.
inline QString SinAtajo(const QString& texto) {
    QString r;
    for (int i = 0; i < texto.size(); ++i) {
        if (texto[i] == QLatin1Char('&') && i + 1 < texto.size()) ++i;
        r += texto[i];
    }
    return r;
}

// What a window as drawn shows cut: a caption, a button's or a choice's text, the text a
// closed pick list shows (a list that takes typing must at least show its start), a number
// in a box, a grid's number or column title, a text of a list or grid (an open drop-down
// list among them) drawn shortened with "…". Empty when every text fits its place.
inline QStringList TextosCortados(QWidget* ventana) {
    QStringList r;
    const auto cortado = [&](QWidget* w, const QString& texto, int mide, int sitio) {
        if (mide > sitio)
            r << QStringLiteral("%1: \"%2\" mide %3 px en %4 px")
                     .arg(w->objectName(), texto)
                     .arg(mide)
                     .arg(sitio);
    };
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(ventana) || w->isWindow() || w->width() <= 0 || w->height() <= 0) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText ||
                (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
                continue;
            if (l->wordWrap()) {
                if (l->heightForWidth(l->width()) > l->height())
                    r << QStringLiteral("%1: \"%2\" no cabe en %3 líneas")
                             .arg(l->objectName(), l->text())
                             .arg(l->height() / std::max(1, l->fontMetrics().lineSpacing()));
                continue;
            }
            int sitio = l->contentsRect().width() - 2 * l->margin();
            if (l->indent() > 0) sitio -= l->indent();
            // A caption with a buddy shows its '&' as the underlined shortcut letter.
            const QString texto = l->buddy() ? SinAtajo(l->text()) : l->text();
            for (const QString& linea : texto.split(QLatin1Char('\n')))
                cortado(l, linea, l->fontMetrics().horizontalAdvance(linea), sitio);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QString texto = QString(b->text()).remove(QLatin1Char('&'));
            if (!texto.isEmpty())
                cortado(b, texto, b->fontMetrics().horizontalAdvance(texto) + 8, b->width());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            const QString texto = QString(b->text()).remove(QLatin1Char('&'));
            if (texto.isEmpty()) continue;
            const bool caja = qobject_cast<QCheckBox*>(w);
            const int marca =
                b->style()->pixelMetric(caja ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                        nullptr, b) +
                b->style()->pixelMetric(
                    caja ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
            cortado(b, texto, marca + b->fontMetrics().horizontalAdvance(texto), b->width());
        } else if (auto* c = qobject_cast<QComboBox*>(w);
                   c && !c->isEditable() && !c->currentText().isEmpty()) {
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = false;
            o.frame = c->hasFrame();
            const QRect campo =
                c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            cortado(c, c->currentText(), c->fontMetrics().horizontalAdvance(c->currentText()), campo.width());
        } else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable() && c->lineEdit()) {
            if (!PrincipioVisible(c->lineEdit()))
                r << QStringLiteral("%1: \"%2\" no muestra su principio")
                         .arg(c->objectName(), c->currentText());
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && ModZelt::EsTextoNumero(e->text())) {
            const QString falla = CajaCompleta(e);
            if (!falla.isEmpty()) r << falla;
        } else if (auto* g = qobject_cast<QTableView*>(w); g && g->model()) {
            r << NumerosCortados(g) << TextosElididos(g);
            const QHeaderView* h = g->horizontalHeader();
            if (!h->isVisible()) continue;
            for (int c = 0; c < g->model()->columnCount(); ++c) {
                if (h->isSectionHidden(c) || h->sectionSize(c) == 0) continue;
                const int x = h->sectionViewportPosition(c);
                if (x < 0 || x + h->sectionSize(c) > h->viewport()->width()) continue; // not wholly in view
                const QString titulo = g->model()->headerData(c, Qt::Horizontal).toString();
                // The style draws a title with its header margin on each side.
                const int margen = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
                if (!titulo.trimmed().isEmpty())
                    cortado(g, titulo, h->fontMetrics().horizontalAdvance(titulo) + 2 * margen,
                            h->sectionSize(c));
            }
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            r << TextosElididos(v);
        }
    }
    return r;
}

// Saves the window as drawn as the README's screenshot captura-<nombre>.png, when
// TAVELO_CAPTURAS names a folder.
inline void Captura(QWidget* ventana, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("TAVELO_CAPTURAS");
    if (carpeta.isEmpty()) return;
    QCoreApplication::processEvents();
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("captura-%1.png").arg(nombre));
    if (!ventana->grab().save(ruta)) qWarning("no se guarda %s", qPrintable(ruta));
}

// Saves the screenshot as Captura does and gives back what the window shows cut
// (TextosCortados): every screenshot is checked, saved or not.
inline QStringList CapturaRevisada(QWidget* ventana, const QString& nombre) {
    Captura(ventana, nombre);
    QCoreApplication::processEvents();
    return TextosCortados(ventana);
}

// In a test function: takes the screenshot and fails with what it shows cut.
#define CAPTURA_ENTERA(ventana, nombre)                                                                      \
    do {                                                                                                     \
        const QStringList cortados_ = Prueba::CapturaRevisada((ventana), (nombre));                          \
        QVERIFY2(cortados_.isEmpty(), qPrintable(cortados_.join(QStringLiteral(", "))));                     \
    } while (false)

// The names of the elements that Tab visits from 'desde', in order (a list or a date picker
// once, by its own name), up to 'cuantos'.
inline QStringList OrdenTab(QWidget* desde, int cuantos) {
    QStringList r;
    QWidget* ventana = desde->window();
    ventana->activateWindow();
    if (!QTest::qWaitForWindowActive(ventana)) return {QStringLiteral("<ventana inactiva>")};
    desde->setFocus(Qt::OtherFocusReason);
    for (int i = 0; r.size() < cuantos && i < 4 * cuantos; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w) return r << QStringLiteral("<sin foco>");
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            w = w->parentWidget();
        if (r.isEmpty() || r.last() != w->objectName()) r << w->objectName(); // a date's sections
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return r;
}

} // namespace Prueba
