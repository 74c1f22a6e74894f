/*
 * Sets up the shared DialogoBusqueda as the record lookup: FormaRegistro describes the window, its
 * columns and where the answer goes, and the constructor hands that to the base before loading.
 */
#include "core/shell/frmbuscarregistro.h"

#include "core/base/modzelt.h"

namespace {
// Lives outside the dialog because the base receives its address: the value carries over between
// dialogs until ReiniciaOrden clears it.
QString campoAnterior;

DialogoBusqueda::Forma FormaRegistro() {
    DialogoBusqueda::Forma f;
    f.nombre = QStringLiteral("frmBuscarRegistro");
    f.titulo = QStringLiteral(" Buscar registros ...");
    f.banderas =
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    f.ancho = 8175;
    f.alto = 5535;
    f.anchoGrilla = 7935;
    // Widths at opening and after a re-read; the fourth column (IdRegistro) never shows.
    f.anchosApertura = {2700, 1000, 3635, 0};
    f.anchosReleida = {3100, 1000, 3235, 0};
    f.columnaCentrada = 1;
    f.campoResultado = QStringLiteral("IdRegistro");
    f.elegido = &ModZelt::RegistroElegido;
    f.campoAnterior = &campoAnterior;
    return f;
}
} // namespace

void frmBuscarRegistro::ReiniciaOrden() {
    campoAnterior.clear();
}

frmBuscarRegistro::frmBuscarRegistro(QWidget* parent) : DialogoBusqueda(parent, FormaRegistro()) {
    Form_Load();
}
