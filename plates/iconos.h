#pragma once
#include <QColor>
#include <QIcon>
#include <QPixmap>

// The plate screens' button pictures, drawn at run time.
namespace IconosPlatos {

// Three colour swatches (the colour dialog's button).
QIcon Paleta();
// A small pie with a plus sign (a new plate slice).
QIcon NuevoComponente();
// A pie with its rim (draws the diagram).
QIcon Graficar();
// A diskette (saves the picture).
QIcon Guardar();
// A door with an arrow (closes the window).
QIcon Salir();
// The gallery's navigator: first, previous, next and last picture (k = 0 to 3).
QIcon Navegador(int k);
// An open folder with a magnifier (looks for picture files).
QIcon BuscarImagen();
// A picture crossed out in red (deletes a picture of the gallery).
QIcon BorrarImagen();
// A shaded ball of the colour, 'lado' pixels across (a meal with or without picture).
QPixmap Bola(const QColor& color, int lado);

} // namespace IconosPlatos
