#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// Registry of loaded windows, in load order. Opening a screen that is already loaded
// brings it to the front; the exit unloads them newest first.
namespace Ventanas {

// Records a window as loaded (done by Abre; screens built by hand call it in their load).
void Registra(QWidget* w);
// Loaded windows, oldest first.
QList<QWidget*> Cargadas();
// The loaded window with that object name, or null.
QWidget* Busca(const QString& nombre);
// Unloads every window, newest first.
void DescargaTodas();

// Shows a loaded window in front.
void TraeAlFrente(QWidget* w);

// Opens the screen T as a single instance: brings a loaded one to the front, otherwise
// creates, registers and shows it. The object name of T's instance is its class name.
template <class T> T* Abre() {
    const QString nombre = QString::fromLatin1(T::staticMetaObject.className());
    if (auto* w = qobject_cast<T*>(Busca(nombre))) {
        TraeAlFrente(w);
        return w;
    }
    auto* w = new T();
    if (w->objectName().isEmpty()) w->setObjectName(nombre);
    w->setAttribute(Qt::WA_DeleteOnClose);
    Registra(w);
    w->show();
    return w;
}

// Screens that core cannot name (they live in the subsystems) are opened by name
// through factories the program defines at start.
void DefinePantalla(const QString& nombre, std::function<QWidget*()> fabrica);
bool PantallaDefinida(const QString& nombre);
// Opens a defined screen (single instance); null when no screen of that name exists.
QWidget* AbrePantalla(const QString& nombre);

// Shows a window modally over the active window, registered while it lives, and returns
// once it is closed (it is deleted then). A dialog runs its own exec(). A loaded window of
// the same object name, open modeless, is closed first: a modal showing starts afresh.
void MuestraModal(QWidget* w);
// Loads a defined screen afresh and shows it modally (MuestraModal). False when no screen
// of that name exists.
bool MuestraPantallaModal(const QString& nombre);

} // namespace Ventanas
