#pragma once

class QColor;
class QDateEdit;
class QGroupBox;
class QIcon;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace ModZelt {

// A disabled frame greys its captions and box texts to the grey of the window, so they
// vanish; the widget keeps its enabled colours for its texts (captions, box and list
// texts, button texts) when it or its frame is disabled. It only stops taking input.
void LegibleDeshabilitado(QWidget* w);

// Places a caption and its control on a line, in twips: the caption at (x, y),
// anchoEtiqueta wide (0: its text's width), the control after it, ancho wide and alto high
// (0: one line of text, as the caption). Both stay readable when disabled. Either may be
// null: a control without caption still starts anchoEtiqueta after x. Returns the x after the control,
// in twips, so the next pair of the line can follow.
int Ubica(QLabel* etiqueta, QWidget* control, int x, int y, int anchoEtiqueta, int ancho, int alto = 0);

// Fills the widget's own background with the colour (its window colour); boxes and lists
// inside keep theirs.
void PintaFondo(QWidget* w, const QColor& color);

// A caption band as the screens head their grids and boxes: the text white, bold and
// centred on &HA68753, plain text, readable when disabled.
QLabel* BandaTitulo(const QString& texto, const QString& nombre, QWidget* padre);

// A caption with its object name.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto);
// A frame whose caption is blue (&HFF0000), as the appointment screens head their parts.
QGroupBox* MarcoAzul(QWidget* padre, const char* nombre, const QString& titulo);
// A date picker as the record screens use it: the calendar drops down, the day shows as
// dd/mm/yyyy, today to start with.
QDateEdit* SelectorFecha(const char* nombre, QWidget* padre = nullptr);
// A button with its object name and its caption.
QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto);
// A picture button without caption: its object name, its picture and its tooltip.
QPushButton* BotonImagen(QWidget* padre, const QString& nombre, const QIcon& icono, const QString& ayuda);

} // namespace ModZelt
