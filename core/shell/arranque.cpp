#include "core/shell/arranque.h"

#include "core/base/ventanas.h"
#include "core/platform/fuentes.h"
#include "core/platform/idioma.h"
#include "core/platform/programa.h"
#include "core/screens/desplegables.h"
#include "core/shell/frmlogin.h"
#include "core/shell/frmsplash.h"

#include <QApplication>

namespace ModZelt {

void PreparaAplicacion(int edicion, const QString& version) {
    QCoreApplication::setApplicationName(edicion == 3 ? QStringLiteral("tavelo-web")
                                                      : QStringLiteral("tavelo"));
    QCoreApplication::setApplicationVersion(version);
    // No display name: the window system's layer would append it to every caption.
    // The splash goes before the main window shows.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Owned, placed on the screen, chained for Tab; date boxes take typed digits.
    Ventanas::AplicaReglas();
    AplicaLocaleRegional();
    AplicaFuentes();
    PreparaDesplegables();
    CargaTraduccionQt();
}

frmSplash* IniciaPrograma(int edicion) {
    frmLogin::EstableceEdicion(edicion);
    auto* splash = new frmSplash();
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return splash;
}

} // namespace ModZelt
