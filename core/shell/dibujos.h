#pragma once
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

// The shell's pictures, drawn at run time so the program folder needs no picture files:
// the splash and login backgrounds, the main window's background and logo, the icons.
namespace Dibujos {

// &HBBGGRR colours as the windows give them.
QColor ColorVB(unsigned int bgr);

QPixmap FondoSplash(const QSize& tamano);
QPixmap FondoLogin(const QSize& tamano);
QPixmap LlaveLogin(const QSize& tamano);
QPixmap FondoPrincipal(const QSize& tamano);
QPixmap Logo(const QSize& tamano);
QIcon IconoPrograma();
// Toolbar icons by key ("Alimentos", "Pacientes", "Turnos", "Opciones", "Salir").
QIcon IconoBarra(const QString& clave);

} // namespace Dibujos
