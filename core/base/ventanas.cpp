#include "core/base/ventanas.h"
#include <QDialog>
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

QStringList PantallasDefinidas() {
    QStringList nombres = Fabricas().keys();
    nombres.sort();
    return nombres;
}

QWidget* CreaPantalla(const QString& nombre) {
    auto it = Fabricas().constFind(nombre);
    return it == Fabricas().constEnd() ? nullptr : (*it)();
}

QWidget* AbrePantalla(const QString& nombre) {
    if (QWidget* w = Busca(nombre)) {
        TraeAlFrente(w);
        return w;
    }
    QWidget* w = CreaPantalla(nombre);
    if (!w) return nullptr;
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
        abierta->close();
        if (abierta) delete abierta.data();
    }
    QWidget* w = CreaPantalla(nombre);
    auto* d = qobject_cast<QDialog*>(w);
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
    return d->exec();
}

} // namespace Ventanas
