#pragma once
#include <functional>

class QWidget;

namespace ModZelt {

// Runs 'alActivar' each time the window becomes the active window coming from another
// window of the program, the screens and dialogs it opened itself included. Closing one
// of its message boxes is no activation, nor is coming back from another application, so
// what the user typed is never read over.
void VigilaActivacion(QWidget* ventana, std::function<void()> alActivar);

// Places a window in the middle of its screen.
void CentraEnPantalla(QWidget* ventana);

} // namespace ModZelt
