#include "core/screens/desplegables.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>

namespace ModZelt {

namespace {

// Qt's line box puts its cursor at the end of a text set into it, which scrolls a long
// text to its end: out of the user's typing, the box keeps its cursor at the start.
void VigilaCaja(QComboBox* c, QLineEdit* caja) {
    const auto alPrincipio = [c, caja] {
        if (!c->hasFocus() && caja->cursorPosition() != 0) caja->setCursorPosition(0);
    };
    QObject::connect(caja, &QLineEdit::cursorPositionChanged, caja, alPrincipio);
    alPrincipio();
}

// After a pick the box shows the entry's start: a whole text Qt selected stays selected,
// from its end back to its start, so typing still replaces it.
void VigilaEleccion(QComboBox* c) {
    QObject::connect(c, &QComboBox::activated, c, [c] {
        QLineEdit* caja = c->lineEdit();
        if (!caja) return;
        if (caja->hasSelectedText() && caja->selectedText() == caja->text())
            caja->setSelection(caja->text().size(), -caja->text().size());
        else
            caja->setCursorPosition(0);
    });
}

// A drop-down list opening: Qt makes it only as wide as the closed box when the box takes
// typing, and cuts its texts in the middle.
void AjustaDesplegada(QWidget* marco, QComboBox* c) {
    QAbstractItemView* v = c->view();
    v->setTextElideMode(Qt::ElideRight);
    const int bordes = marco->width() - v->viewport()->width();
    const QRect pantalla = (marco->screen() ? marco->screen() : c->screen())->availableGeometry();
    const int ancho = std::min(v->sizeHintForColumn(c->modelColumn()) + bordes, pantalla.width());
    if (ancho <= marco->width()) return;
    QRect lugar = marco->geometry();
    lugar.setWidth(ancho);
    if (lugar.right() > pantalla.right()) lugar.moveRight(pantalla.right());
    marco->setGeometry(lugar);
}

class Vigia : public QObject {
  public:
    explicit Vigia(QObject* padre) : QObject(padre) { setObjectName(QStringLiteral("Desplegables")); }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Polish:
            if (auto* c = qobject_cast<QComboBox*>(o)) VigilaEleccion(c);
            if (auto* caja = qobject_cast<QLineEdit*>(o))
                if (auto* c = qobject_cast<QComboBox*>(caja->parentWidget()); c && c->lineEdit() == caja)
                    VigilaCaja(c, caja);
            break;
        case QEvent::FocusOut:
            if (auto* c = qobject_cast<QComboBox*>(o); c && c->lineEdit()) {
                // Dropping the list down or another window taking the focus is no leaving.
                const auto razon = static_cast<QFocusEvent*>(e)->reason();
                if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason)
                    c->lineEdit()->setCursorPosition(0);
            }
            break;
        case QEvent::Show:
            if (auto* marco = qobject_cast<QWidget*>(o); marco && marco->isWindow())
                if (auto* c = qobject_cast<QComboBox*>(marco->parentWidget());
                    c && c->view()->window() == marco)
                    AjustaDesplegada(marco, c);
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

void PreparaDesplegables() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(QStringLiteral("Desplegables"), Qt::FindDirectChildrenOnly)) return;
    app->installEventFilter(new Vigia(app));
}

} // namespace ModZelt
