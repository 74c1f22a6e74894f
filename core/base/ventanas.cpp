#include "core/base/ventanas.h"
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QHash>
#include <QPointer>

namespace Ventanas {

namespace {
QList<QPointer<QWidget>>& Lista() {
    static QList<QPointer<QWidget>> lista;
    return lista;
}
QHash<QString, std::function<QWidget*()>>& Fabricas() {
    static QHash<QString, std::function<QWidget*()>> f;
    return f;
}
void Limpia() {
    Lista().removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
}
} // namespace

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

void DefinePantalla(const QString& nombre, std::function<QWidget*()> fabrica) {
    Fabricas().insert(nombre, std::move(fabrica));
}

bool PantallaDefinida(const QString& nombre) {
    return Fabricas().contains(nombre);
}

QWidget* AbrePantalla(const QString& nombre) {
    if (QWidget* w = Busca(nombre)) {
        TraeAlFrente(w);
        return w;
    }
    auto it = Fabricas().constFind(nombre);
    if (it == Fabricas().constEnd()) return nullptr;
    QWidget* w = (*it)();
    if (!w) return nullptr;
    if (w->objectName().isEmpty()) w->setObjectName(nombre);
    w->setAttribute(Qt::WA_DeleteOnClose);
    Registra(w);
    w->show();
    return w;
}

void MuestraModal(QWidget* w) {
    if (!w) return;
    // A screen is loaded afresh for each modal showing: one open modeless goes first.
    if (QPointer<QWidget> abierta = w->objectName().isEmpty() ? nullptr : Busca(w->objectName())) {
        abierta->close();
        if (abierta) delete abierta.data();
    }
    // Over the window that opens it, so the window system gives the activation back to it.
    if (!w->parentWidget())
        if (QWidget* activa = QApplication::activeWindow(); activa && activa != w)
            w->setParent(activa, w->windowFlags());
    QPointer<QWidget> p(w);
    w->setAttribute(Qt::WA_DeleteOnClose);
    Registra(w);
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->exec();
    } else {
        w->setWindowModality(Qt::ApplicationModal);
        QEventLoop espera;
        QObject::connect(w, &QObject::destroyed, &espera, &QEventLoop::quit);
        w->show();
        if (p) espera.exec();
    }
    // A dialog closed by done() hides without closing: it goes now.
    if (p) delete p.data();
}

bool MuestraPantallaModal(const QString& nombre) {
    auto it = Fabricas().constFind(nombre);
    if (it == Fabricas().constEnd()) return false;
    QWidget* w = (*it)();
    if (!w) return false;
    if (w->objectName().isEmpty()) w->setObjectName(nombre);
    MuestraModal(w);
    return true;
}

} // namespace Ventanas
