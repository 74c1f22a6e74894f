#include "arranque.h"

#include "frmlogin.h"
#include "frmsplash.h"

namespace ModZelt {

frmSplash* IniciaPrograma(int edicion) {
    frmLogin::EstableceEdicion(edicion);
    auto* splash = new frmSplash();
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return splash;
}

} // namespace ModZelt
