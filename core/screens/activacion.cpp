/*
 * Tells a window gaining activation from another program window apart from other returns, using an
 * event filter that remembers at deactivation where the activation went and decides at the next
 * one.
 */
#include "core/screens/activacion.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace ModZelt {

namespace {

// A child of the window it watches, so it is deleted with it and needs no other owner.
class Vigia : public QObject {
  public:
    Vigia(QWidget* ventana, std::function<void()> alActivar)
        : QObject(ventana), ventana_(ventana), alActivar_(std::move(alActivar)) {
        ventana->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != ventana_ || e->type() != QEvent::ActivationChange) return false;
        if (!ventana_->isActiveWindow()) {
            // Where the activation went decides whether coming back counts.
            QWidget* otra = QApplication::activeWindow();
            // No active window means another application took over. The flag starts false, so the
            // window's first activation does run alActivar_.
            sinVisita_ = !otra || qobject_cast<QMessageBox*>(otra);
        } else if (sinVisita_) {
            sinVisita_ = false;
        } else {
            alActivar_();
        }
        return false;
    }

  private:
    QWidget* ventana_;
    std::function<void()> alActivar_;
    bool sinVisita_ = false;
};

} // namespace

void VigilaActivacion(QWidget* ventana, std::function<void()> alActivar) {
    new Vigia(ventana, std::move(alActivar));
}

void CentraEnPantalla(QWidget* ventana) {
    QScreen* s = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect r = s->availableGeometry();
    // The size must be final by now: 800 by 600 centred on (959, 519) goes to (559, 219).
    ventana->move(r.center() - QPoint(ventana->width() / 2, ventana->height() / 2));
}

} // namespace ModZelt
