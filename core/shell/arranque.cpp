#include "core/shell/arranque.h"

#include "core/shell/frmlogin.h"
#include "core/shell/frmsplash.h"

namespace ModZelt {

frmSplash* IniciaPrograma(int edicion) {
    frmLogin::EstableceEdicion(edicion);
    auto* splash = new frmSplash();
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return splash;
}

} // namespace ModZelt
