/*
 * Scales a window's controls in two ways: once from the 800 x 600 design to the screen, and then
 * step by step as the user resizes the window. Both start from the same flat list of controls
 * gathered by Controles, and both leave widgets placed by a layout alone. The first pass records
 * the screen size in AnchoPantallaPx and AltoPantallaPx. The second compares the window's frame
 * with AnchoFormaAnterior and AltoFormaAnterior and then overwrites them, so each resize builds on
 * the one before.
 */
#include "core/screens/escala.h"

#include "core/base/modzelt.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>

namespace ModZelt {

namespace {

// The tab control of the original hid its inactive tabs' controls by moving them this far
// left; a control with a negative Left lies on such a hidden tab.
constexpr float DesplazamientoTab = 75000.0f / 15.0f;

// Widgets the window system manages itself (menus, docked bars) are passed over.
bool EsBarra(const QWidget* w) {
    return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w) ||
           qobject_cast<const QToolBar*>(w) || qobject_cast<const QStatusBar*>(w);
}

// Composite controls: their inner widgets are not controls of the window.
bool EsCompuesto(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QCalendarWidget*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QHeaderView*>(w) || EsBarra(w);
}

// A layout places this widget; moving it by hand would be undone.
bool EnLayout(const QWidget* w) {
    const QWidget* padre = w->parentWidget();
    return padre && padre->layout() && padre->layout()->indexOf(const_cast<QWidget*>(w)) >= 0;
}

// Tab and stack pages are walked but not listed, since their container sets their geometry. A
// composite control is listed but not entered, so it scales as one piece. Separate windows that
// are children of this one are left out with everything in them.
void Recoge(QWidget* contenedor, QList<QWidget*>& controles) {
    QList<QWidget*> hijos;
    if (auto* tab = qobject_cast<QTabWidget*>(contenedor)) {
        // The pages belong to the tab control; their controls are the window's.
        for (int i = 0; i < tab->count(); ++i)
            if (tab->widget(i)) Recoge(tab->widget(i), controles);
        return;
    }
    if (auto* pila = qobject_cast<QStackedWidget*>(contenedor)) {
        for (int i = 0; i < pila->count(); ++i)
            Recoge(pila->widget(i), controles);
        return;
    }
    for (QObject* o : contenedor->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || EsBarra(w)) continue;
        controles.append(w);
        if (!EsCompuesto(w)) Recoge(w, controles);
    }
}

// Every control of the window, nested ones included, parents before their children.
QList<QWidget*> Controles(QWidget* ventana) {
    QList<QWidget*> controles;
    // A main window places its central widget itself, so only the controls inside that widget are
    // listed.
    if (auto* mw = qobject_cast<QMainWindow*>(ventana)) {
        if (mw->centralWidget()) Recoge(mw->centralWidget(), controles);
    } else {
        Recoge(ventana, controles);
    }
    return controles;
}

// Geometry is relative to the parent, so each control scales on its own numbers. A parked control
// is brought back to its real place first: with fx 1.28, x = -4900 becomes 100, scales to 128 and
// is parked again at -4872. Scaling -4900 directly would give -6272 and lose the place.
void EscalaGeometria(QWidget* w, float fx, float fy) {
    if (EnLayout(w)) return;
    const QRect g = w->geometry();
    float x = g.x();
    const bool aparcado = x < 0;
    if (aparcado) x += DesplazamientoTab;
    x *= fx;
    if (aparcado) x -= DesplazamientoTab;
    w->setGeometry(qRound(x), qRound(g.y() * fy), qRound(g.width() * fx), qRound(g.height() * fy));
}

void EscalaColumnas(QHeaderView* h, float fx) {
    if (!h) return;
    for (int i = 0; i < h->count(); ++i)
        h->resizeSection(i, qRound(h->sectionSize(i) * fx));
}

// Adds points to a font rather than multiplying its size. A font set in pixels reports no point
// size, so it is converted at 96 dpi, where 16 pixels make 12 points. A result of zero or less
// leaves the font as it was.
QFont FuenteMas(QFont f, float puntos) {
    const qreal tamano = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75;
    const qreal nuevo = tamano + puntos;
    if (nuevo > 0) f.setPointSizeF(nuevo);
    return f;
}

} // namespace

void AjustaResolucion(QWidget* ventana) {
    if (!ventana) return;
    QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const QSize s = pantalla->size();
    AjustaResolucion(ventana, float(s.width()), float(s.height()));
}

// Each call multiplies the current geometry again, so a second call on the same window would scale
// it twice.
void AjustaResolucion(QWidget* ventana, float anchoPx, float altoPx) {
    if (!ventana) return;
    try {
        AnchoPantallaPx = anchoPx;
        AltoPantallaPx = altoPx;
        const float fx = AnchoPantallaPx / 800.0f;
        const float fy = AltoPantallaPx / 600.0f;

        // A maximised window cannot be moved and keeps its place.
        if (!(ventana->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            // Centres the window at its present size, which is not scaled: 800 x 600 on 1024 x 768
            // goes to 112, 84.
            const int x = (qRound(anchoPx) - ventana->width()) / 2;
            const int y = (qRound(altoPx) - ventana->height()) / 2;
            ventana->move(x, y);
        }

        const QList<QWidget*> controles = Controles(ventana);
        // Fonts as designed, before any of them changes (children inherit their
        // parent's font, so each must grow from its own design size once).
        QList<QFont> fuentes;
        QList<QFont> fuentesEncabezado;
        for (QWidget* w : controles) {
            fuentes.append(w->font());
            auto* tabla = qobject_cast<QTableView*>(w);
            fuentesEncabezado.append(tabla ? tabla->horizontalHeader()->font() : QFont());
        }

        for (QWidget* w : controles) {
            // The tab control keeps its own geometry; the controls on its pages are in the list
            // and do scale.
            if (qobject_cast<QTabWidget*>(w)) continue;
            if (auto* tabla = qobject_cast<QTableView*>(w))
                EscalaColumnas(tabla->horizontalHeader(), fx);
            else if (auto* arbol = qobject_cast<QTreeView*>(w))
                EscalaColumnas(arbol->header(), fx);
            EscalaGeometria(w, fx, fy);
        }

        for (int i = 0; i < controles.size(); ++i) {
            QWidget* w = controles[i];
            // The new size is stored back in the list, so with AgrandaFuente on, the change below
            // adds to it: at a height of 768, 8 points become 9.28 here and 10.56 after.
            if (qobject_cast<QCalendarWidget*>(w)) {
                // The month calendar's font follows the vertical factor whatever the option.
                fuentes[i] = FuenteMas(fuentes[i], fy);
                w->setFont(fuentes[i]);
            }
            // At exactly 600 the factor is 1, which would still add a whole point, so the design
            // fonts are kept.
            if (!AgrandaFuente || AltoPantallaPx == 600.0f) continue;
            const float cambio = AltoPantallaPx < 600.0f ? -fy : fy;
            w->setFont(FuenteMas(fuentes[i], cambio));
            // The header gets a font of its own only when fonts grow, worked out from its own
            // design size.
            if (auto* tabla = qobject_cast<QTableView*>(w); tabla && cambio > 0)
                tabla->horizontalHeader()->setFont(FuenteMas(fuentesEncabezado[i], cambio));
        }
    } catch (...) {
        // Scaling never stops a window from opening.
    }
}

void RedimensionaForm(QWidget* ventana) {
    if (!ventana) return;
    try {
        const float W = float(Twips(ventana->frameGeometry().width()));
        const float H = float(Twips(ventana->frameGeometry().height()));
        // Below 200 pixels wide or about 267 high nothing is scaled or recorded, so the next
        // larger size is still compared with the last one recorded.
        if (W < 3000.0f || H < 4000.0f) return;

        const QList<QWidget*> controles = Controles(ventana);
        // Takes a percentage of change and applies it to left and width alike.
        auto escalaX = [&](float p, bool crece) {
            for (QWidget* w : controles) {
                if (EnLayout(w)) continue;
                const QRect g = w->geometry();
                const float s = crece ? 1.0f : -1.0f;
                const float left = g.x() + s * p * g.x() / 100.0f;
                const float width = g.width() + s * p * g.width() / 100.0f;
                w->setGeometry(qRound(left), g.y(), qRound(width), g.height());
            }
        };
        // Vertically only the position changes; heights stay as they are.
        auto escalaY = [&](float q, bool crece) {
            for (QWidget* w : controles) {
                if (EnLayout(w)) continue;
                const QRect g = w->geometry();
                const float s = crece ? 1.0f : -1.0f;
                w->move(g.x(), qRound(g.y() + s * q * g.y() / 100.0f));
            }
        };
        // Shrinking is measured against the old size and growing, further down, against the old
        // size too: 12000 to 9000 twips gives 25 percent off, so a left of 100 becomes 75, and
        // back to 12000 gives 33.3 percent more, which returns it to 100.
        if (AnchoFormaAnterior > W) escalaX(100.0f - W * 100.0f / AnchoFormaAnterior, false);
        if (AltoFormaAnterior > H) escalaY(100.0f - H * 100.0f / AltoFormaAnterior, false);
        // A recorded size of zero means there is nothing to compare with yet, so that call only
        // stores the size.
        if (AnchoFormaAnterior > 0 && AnchoFormaAnterior < W)
            escalaX(W * 100.0f / AnchoFormaAnterior - 100.0f, true);
        if (AltoFormaAnterior > 0 && AltoFormaAnterior < H)
            escalaY(H * 100.0f / AltoFormaAnterior - 100.0f, true);
        AnchoFormaAnterior = W;
        AltoFormaAnterior = H;
    } catch (...) {
    }
}

} // namespace ModZelt
