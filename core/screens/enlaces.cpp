/*
 * Lights link captions under the pointer and puts them out again from the bare background around
 * them. A label lights itself on enter or move, and nothing in the label puts it out when the
 * pointer leaves. That falls to the group, whose event filter sees the mouse moves of its surfaces
 * and turns off every registered link together with the window's cursor.
 */
#include "core/screens/enlaces.h"

#include "core/platform/cursores.h"

#include <QEnterEvent>
#include <QMouseEvent>

EtiquetaEnlace::EtiquetaEnlace(const QString& texto, QWidget* parent) : QLabel(texto, parent) {
    setTextFormat(Qt::PlainText);
    // Without tracking, Qt sends moves only while a button is held, and mouseMoveEvent could not
    // light a link enabled under a resting pointer.
    setMouseTracking(true);
    Muestra(false);
}

void EtiquetaEnlace::Muestra(bool encendida) {
    encendida_ = encendida;
    QFont f = font();
    f.setBold(encendida);
    f.setUnderline(encendida);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, encendida ? QColor(0, 0, 255) : QColor(Qt::black));
    setPalette(p);
}

void EtiquetaEnlace::Enciende() {
    if (!encendida_) Muestra(true);
    // Read at each lighting, as the file may come or go while the program runs.
    if (QWidget* v = window()) v->setCursor(Cursores::CursorMano());
}

void EtiquetaEnlace::Apaga() {
    if (encendida_) Muestra(false);
}

void EtiquetaEnlace::enterEvent(QEnterEvent* e) {
    QLabel::enterEvent(e);
    if (isEnabled() && !encendida_) Enciende();
}

void EtiquetaEnlace::mouseMoveEvent(QMouseEvent* e) {
    if (isEnabled() && !encendida_) Enciende();
    e->accept();
}

void EtiquetaEnlace::mousePressEvent(QMouseEvent* e) {
    pulsada_ = e->button() == Qt::LeftButton;
    e->accept();
}

// A click needs the left press and the left release both inside the label. The signal goes out
// last, with pulsada_ already cleared, so no member is touched after a slot has run.
void EtiquetaEnlace::mouseReleaseEvent(QMouseEvent* e) {
    const bool clic = pulsada_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pulsada_ = false;
    e->accept();
    if (clic && isEnabled()) emit Click();
}

GrupoEnlaces::GrupoEnlaces(QWidget* ventana) : QObject(ventana), ventana_(ventana) {
    AgregaSuperficie(ventana);
}

void GrupoEnlaces::Agrega(EtiquetaEnlace* enlace) {
    enlaces_.append(enlace);
}

void GrupoEnlaces::AgregaSuperficie(QWidget* superficie) {
    superficie->setMouseTracking(true);
    superficie->installEventFilter(this);
}

void GrupoEnlaces::ApagaTodos() {
    // The QPointer entries turn null when a link is destroyed, so links may go before the group.
    for (const auto& e : enlaces_)
        if (e) e->Apaga();
    ventana_->unsetCursor();
}

bool GrupoEnlaces::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        auto* w = static_cast<QWidget*>(o);
        const auto* m = static_cast<QMouseEvent*>(e);
        // Only the surface's own background: a move over a control on it passes up to the
        // surface too, and must not count.
        if (!w->childAt(m->position().toPoint())) ApagaTodos();
    }
    return QObject::eventFilter(o, e);
}
