/*
 * Opens the program's windows, remembers which are loaded and adjusts each one as it shows.
 * Opening by name looks in the registry first; failing that, a factory makes the window, which is
 * named, registered and shown. Its native window's Show event then reaches an application-wide
 * filter, which sets the transient parent, chains the controls for Tab and moves the frame onto
 * the screen. The registry and the owner are held as QPointers, so a window destroyed elsewhere
 * turns null by itself. Factories must be defined before a screen is opened by name, and the
 * filter needs the application object to exist.
 */
#include "core/base/ventanas.h"
#include "core/base/teclas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QWindow>
#include <algorithm>

namespace Ventanas {

namespace {

QPointer<QWidget>& DuenioActual() {
    static QPointer<QWidget> d;
    return d;
}

// Set on a window once its controls are chained.
constexpr const char* kOrdenTab = "tavelo_ordenTab";

// Bars belong to the main window's frame; composite widgets chain their own parts.
bool EsBarra(const QWidget* w) {
    return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QToolBar*>(w) ||
           qobject_cast<const QStatusBar*>(w);
}
// A plain QScrollArea is let through, so the controls it holds are chained one by one; other
// scroll areas, such as views and text editors, count as a single stop.
bool EsCompuesto(const QWidget* w) {
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w)) ||
           qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || EsBarra(w);
}
// A widget with a focus proxy hands its focus to another widget, so chaining it too would give Tab
// two stops for one control.
bool Enfocable(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}
// Makes the same tests as Encadena, so a frame with nothing to focus is left out of the row
// sorting and cannot pull its neighbours into a row.
bool TieneEnfocables(const QWidget* w) {
    for (QObject* o : w->children()) {
        auto* h = qobject_cast<QWidget*>(o);
        if (!h || h->isWindow() || EsBarra(h)) continue;
        if (Enfocable(h) || (!EsCompuesto(h) && TieneEnfocables(h))) return true;
    }
    return false;
}

// Rows from top to bottom, each from left to right: two widgets share a row when the
// middle of either lies within the other's height.
void OrdenaEnFilas(QList<QWidget*>& ws) {
    std::stable_sort(ws.begin(), ws.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() < b->y() || (a->y() == b->y() && a->x() < b->x());
    });
    const auto dentro = [](int y, const QRect& r) { return y >= r.top() && y <= r.bottom(); };
    QList<QWidget*> orden;
    while (!ws.isEmpty()) {
        // The topmost widget left opens the row, and the others are compared with it alone, so a
        // row cannot creep downwards. A box at y 10, 20 high, spans 10 to 29 with its middle at
        // 19: a control spanning 14 to 25 joins it, one spanning 40 to 63 starts another row.
        QList<QWidget*> fila{ws.takeFirst()};
        const QRect g = fila.first()->geometry();
        for (int i = 0; i < ws.size();) {
            const QRect o = ws[i]->geometry();
            if (dentro(o.center().y(), g) || dentro(g.center().y(), o))
                fila.append(ws.takeAt(i));
            else
                ++i;
        }
        std::stable_sort(fila.begin(), fila.end(), [](const QWidget* a, const QWidget* b) {
            return a->x() < b->x() || (a->x() == b->x() && a->y() < b->y());
        });
        orden += fila;
    }
    ws = orden;
}

// Walks depth first, so a frame's controls stay together in the chain. Sorting is done per
// container because a child's geometry is relative to its parent. A focusable container comes
// before its own contents.
void Encadena(QWidget* contenedor, QList<QWidget*>& cadena) {
    QList<QWidget*> hijos;
    for (QObject* o : contenedor->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || EsBarra(w)) continue;
        if (Enfocable(w) || (!EsCompuesto(w) && TieneEnfocables(w))) hijos.append(w);
    }
    OrdenaEnFilas(hijos);
    for (QWidget* w : hijos) {
        if (Enfocable(w)) cadena.append(w);
        if (!EsCompuesto(w)) Encadena(w, cadena);
    }
}

// Menus, popups, tooltips and splash screens have other window types and are left as they are.
bool EsVentanaDelPrograma(const QWidget* w) {
    const Qt::WindowType t = w->windowType();
    return t == Qt::Window || t == Qt::Dialog || t == Qt::Tool;
}

// Qt's own dialogs keep the tab order Qt gave them.
bool EsDialogoDeQt(const QWidget* w) {
    // inherits() compares class names up the hierarchy, so subclasses of these dialogs match too.
    for (const char* clase :
         {"QMessageBox", "QFileDialog", "QColorDialog", "QFontDialog", "QInputDialog", "QProgressDialog",
          "QErrorMessage", "QWizard", "QAbstractPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog"})
        if (w->inherits(clase)) return true;
    return false;
}

QWidget* VentanaDe(const QWindow* nativa) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == nativa) return w;
    return nullptr;
}

// Installed on the application, it sees the events of its objects and lets them through, except a
// date-box key that TeclaEnFecha has dealt with.
class Reglas : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
            // The native window shows after the widget's own show handling, so the
            // screen's placement is done by now, and before the window system maps it.
            if (o->isWindowType()) AlMostrar(static_cast<QWindow*>(o));
            break;
        case QEvent::KeyPress:
            if (auto* fecha = qobject_cast<QDateTimeEdit*>(o))
                return ModZelt::TeclaEnFecha(fecha, static_cast<QKeyEvent*>(e));
            break;
        default:
            break;
        }
        return false;
    }

  private:
    static void AlMostrar(QWindow* nativa) {
        // QWidgetWindow is Qt's internal class for the native window behind a top-level widget; it
        // has no public header, hence the test by name.
        if (!nativa->inherits("QWidgetWindow")) return;
        QWidget* w = VentanaDe(nativa);
        if (!w || !EsVentanaDelPrograma(w)) return;
        QWidget* duenio = DuenioActual();
        if (duenio && duenio != w && duenio->windowHandle() && !nativa->transientParent())
            nativa->setTransientParent(duenio->windowHandle());
        // The mark makes this happen once: a window hidden and shown again keeps its tab order,
        // and controls added later need their own call to OrdenVisual.
        if (!EsDialogoDeQt(w) && !w->property(kOrdenTab).toBool()) {
            w->setProperty(kOrdenTab, true);
            OrdenVisual(w);
        }
        MeteEnPantalla(w);
    }
};

QList<QPointer<QWidget>>& Lista() {
    static QList<QPointer<QWidget>> lista;
    return lista;
}
QHash<QString, std::function<QWidget*()>>& Fabricas() {
    static QHash<QString, std::function<QWidget*()>> f;
    return f;
}
// Runs before each search or listing of the registry, which is why those loops can dereference the
// pointers without testing them.
void Limpia() {
    Lista().removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
}
} // namespace

// A window registered again keeps its first place, so the load order does not change.
void Registra(QWidget* w) {
    if (!w) return;
    Limpia();
    for (const auto& p : Lista())
        if (p == w) return;
    Lista().append(w);
}

QList<QWidget*> Cargadas() {
    Limpia();
    QList<QWidget*> r;
    for (const auto& p : Lista())
        r.append(p.data());
    return r;
}

QWidget* Busca(const QString& nombre) {
    Limpia();
    for (const auto& p : Lista())
        if (p->objectName() == nombre) return p.data();
    return nullptr;
}

void DescargaTodas() {
    Limpia();
    // Newest first; each window's own close handling runs.
    while (!Lista().isEmpty()) {
        // Taken off the list before closing, and the list is read afresh each round, because close
        // handling may open or close other windows. A window still alive after close(), whether it
        // refused or its deletion is merely queued, is deleted at once.
        QPointer<QWidget> w = Lista().takeLast();
        if (w.isNull()) continue;
        w->close();
        if (!w.isNull()) delete w.data();
    }
}

void TraeAlFrente(QWidget* w) {
    if (!w) return;
    if (w->isMinimized()) w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
}

// Defining a name again replaces its earlier factory.
void DefinePantalla(const QString& nombre, std::function<QWidget*()> fabrica) {
    Fabricas().insert(nombre, std::move(fabrica));
}

bool PantallaDefinida(const QString& nombre) {
    return Fabricas().contains(nombre);
}

QStringList PantallasDefinidas() {
    QStringList nombres = Fabricas().keys();
    nombres.sort();
    return nombres;
}

QWidget* CreaPantalla(const QString& nombre) {
    auto it = Fabricas().constFind(nombre);
    return it == Fabricas().constEnd() ? nullptr : (*it)();
}

// A second filter would handle each event twice. Without an application the flag stays unset, so a
// later call can still install it.
void AplicaReglas() {
    static bool aplicadas = false;
    if (aplicadas || !qApp) return;
    aplicadas = true;
    qApp->installEventFilter(new Reglas(qApp));
}

void EstableceDuenio(QWidget* principal) {
    DuenioActual() = principal;
}

QWidget* Duenio() {
    return DuenioActual();
}

void MeteEnPantalla(QWidget* ventana) {
    if (!ventana || !ventana->isWindow()) return;
    if (ventana->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    QScreen* s = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect zona = s->availableGeometry();
    QRect marco = ventana->frameGeometry();
    QWidget* duenio = DuenioActual();
    // A frame equal to the contents means the decorations are not known yet. An owner framed at
    // 816 x 639 around 800 x 600 adds 16 x 39 to the size.
    if (marco == ventana->geometry() && !(ventana->windowFlags() & Qt::FramelessWindowHint) && duenio &&
        duenio != ventana && duenio->isVisible())
        marco.setSize(marco.size() + duenio->frameGeometry().size() - duenio->geometry().size());
    QPoint p = marco.topLeft();
    // With the area ending at x 1919, a frame from 1500 to 2099 moves left by 180, to 1320. The
    // left and top limits are applied last, so they win for a window larger than the area.
    if (marco.right() > zona.right()) p.rx() -= marco.right() - zona.right();
    if (marco.bottom() > zona.bottom()) p.ry() -= marco.bottom() - zona.bottom();
    p.setX(std::max(p.x(), zona.left()));
    p.setY(std::max(p.y(), zona.top()));
    // A window's position is its frame's.
    if (p != marco.topLeft()) ventana->move(p);
}

void OrdenVisual(QWidget* ventana) {
    if (!ventana) return;
    QList<QWidget*> cadena;
    Encadena(ventana, cadena);
    for (int i = 1; i < cadena.size(); ++i)
        QWidget::setTabOrder(cadena[i - 1], cadena[i]);
    // A grid passes Tab on to the next control, as the Windows grids did; the arrow keys
    // move between its cells.
    for (QWidget* w : cadena)
        if (auto* grilla = qobject_cast<QAbstractItemView*>(w)) grilla->setTabKeyNavigation(false);
}

QWidget* AbrePantalla(const QString& nombre) {
    if (QWidget* w = Busca(nombre)) {
        TraeAlFrente(w);
        return w;
    }
    QWidget* w = CreaPantalla(nombre);
    if (!w) return nullptr;
    // Busca goes by object name, so a screen without one takes the name it was defined under.
    if (w->objectName().isEmpty()) w->setObjectName(nombre);
    w->setAttribute(Qt::WA_DeleteOnClose);
    Registra(w);
    w->show();
    return w;
}

int AbreModal(const QString& nombre, const std::function<void(QWidget*)>& prepara) {
    if (QPointer<QWidget> abierta = Busca(nombre)) {
        // Running modally already, it is not opened twice; open modeless, it is loaded afresh.
        if (abierta->isModal()) return -1;
        // With WA_DeleteOnClose, close() merely queues the deletion, so the old window is deleted
        // here before a new one of the same name is registered.
        abierta->close();
        if (abierta) delete abierta.data();
    }
    QWidget* w = CreaPantalla(nombre);
    auto* d = qobject_cast<QDialog*>(w);
    // Reached by a name without a factory, where deleting null does nothing, and by a screen that
    // is not a dialog, which is destroyed unshown.
    if (!d) {
        delete w;
        return -1;
    }
    if (d->objectName().isEmpty()) d->setObjectName(nombre);
    d->setAttribute(Qt::WA_DeleteOnClose);
    Registra(d);
    // A dialog that fails while it is readied never opens, and leaves no window behind.
    try {
        if (prepara) prepara(d);
    } catch (...) {
        delete d;
        throw;
    }
    // exec() honours WA_DeleteOnClose by deleting the dialog before it returns, so d must not be
    // used afterwards.
    return d->exec();
}

} // namespace Ventanas
