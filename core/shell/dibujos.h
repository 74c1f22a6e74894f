#pragma once
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>

class QWidget;

// The shell's pictures, drawn at run time so the program folder needs no picture files:
// the splash and login backgrounds, the main window's background and logo, the icons.
namespace Dibujos {

// &HBBGGRR colours as the windows give them.
QColor ColorVB(unsigned int bgr);

// The grey button band of the dialogs (Picture1), over 'zona' of 'padre'.
QWidget* BandaBotones(QWidget* padre, const QRect& zona);

QPixmap FondoSplash(const QSize& tamano);
QPixmap FondoLogin(const QSize& tamano);
QPixmap LlaveLogin(const QSize& tamano);
QPixmap FondoPrincipal(const QSize& tamano);
QPixmap Logo(const QSize& tamano);
QIcon IconoPrograma();
// The tick of the checklist grids: a green mark on white, 16 x 16 pixels.
QPixmap Tilde();
// Toolbar icons by key ("Alimentos", "Pacientes", "Turnos", "Opciones", "Salir").
QIcon IconoBarra(const QString& clave);

} // namespace Dibujos
