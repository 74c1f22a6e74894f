#pragma once
#include <QIcon>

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

} // namespace IconosPlatos
