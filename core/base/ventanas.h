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

// The rules every window of the program follows, for the whole run (installed once; the
// program's start and the tests' environment do it). Each window, as it shows:
// - is transient for the owner (the main window) unless it has a parent window of its
//   own, so raising the maximised main window never hides it;
// - the first time, takes the visual tab order (OrdenVisual), unless it is one of Qt's
//   own dialogs;
// - is moved inside its screen's available area when an edge would fall outside
//   (MeteEnPantalla), after its own placement.
// Besides, every key typed into a date box goes through ModZelt::TeclaEnFecha first.
void AplicaReglas();

// The window that owns every other one; null while there is none (before the login).
void EstableceDuenio(QWidget* principal);
QWidget* Duenio();

// Moves a top-level window, frame included, inside the available area of its screen when
// any edge falls outside; the top left corner wins when the window is larger than the
// area. A maximised or full-screen window is left alone. Before the window system has
// drawn the frame, the owner's frame stands for it.
void MeteEnPantalla(QWidget* ventana);

// Chains the window's controls for Tab in the order they are seen: rows from top to
// bottom, each from left to right; a frame's controls go together, where the frame
// stands. Controls inside composite widgets (lists, date boxes, grids) are not chained,
// and a grid passes Tab on instead of moving between its cells.
void OrdenVisual(QWidget* ventana);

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
