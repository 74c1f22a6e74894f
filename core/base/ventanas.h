#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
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
// The names of the defined screens, sorted.
QStringList PantallasDefinidas();
// A new instance of a defined screen, neither registered nor shown (null when none).
QWidget* CreaPantalla(const QString& nombre);
// Opens a defined screen (single instance); null when no screen of that name exists.
QWidget* AbrePantalla(const QString& nombre);
// Opens a defined dialog modally: made and registered, readied by 'prepara', then run
// with exec() and unloaded when it closes. Returns exec()'s result; -1 when no dialog of
// that name exists (or one of that name is running modally already). One of that name
// open modeless is closed first: a modal showing starts afresh. An error raised by
// 'prepara' reaches the caller, and the dialog is unloaded without being shown.
int AbreModal(const QString& nombre, const std::function<void(QWidget*)>& prepara = {});

} // namespace Ventanas
