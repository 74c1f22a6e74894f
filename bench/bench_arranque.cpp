// The program's start as a user meets it: from the start to the login dialog on the
// screen (the splash's fixed 700 ms wait left out), and from an accepted login to the
// main window on the screen.
#include "bench/comun.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/esquema.h"
#include "core/platform/programa.h"
#include "core/shell/arranque.h"
#include "core/shell/chequea.h"
#include "core/shell/frmlogin.h"
#include "core/shell/frmprincipal.h"
#include "core/shell/frmsplash.h"
#include "core/shell/instancia.h"
#include "core/shell/salida.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

void SinSalida(int) {}

// Events run until the window is on the screen.
bool EsperaExpuesta(QWidget* w) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000) {
        if (w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed()) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return false;
}

void Limpia() {
    ModZelt::ReiniciaSalida();
    Ventanas::DescargaTodas();
    ModZelt::ReiniciaSalida();
    ModZelt::LiberaBloqueo();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Start: the splash window shown, then its timer's step (the second-copy check and the
// login dialog) until the dialog is on the screen.
void BM_InicioHastaLogin(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        frmSplash* splash = ModZelt::IniciaPrograma(0);
        splash->Timer1->stop();
        EsperaExpuesta(splash);
        qint64 mostrado = -1;
        // Runs in the login's own loop, once it is shown.
        QTimer::singleShot(0, [&] {
            if (auto* login = qobject_cast<frmLogin*>(QApplication::activeModalWidget())) {
                EsperaExpuesta(login);
                mostrado = reloj.nsecsElapsed();
                login->reject();
            }
        });
        splash->Timer1_Timer();
        if (mostrado < 0) {
            state.SkipWithError("el login no apareció");
            break;
        }
        state.SetIterationTime(double(mostrado) / 1e9);
        Limpia();
    }
}
BENCHMARK(BM_InicioHastaLogin)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// "&Aceptar" with a right password: the check, the user's rights and practice data, the
// main window built, fitted and on the screen.
void BM_LoginHastaPrincipal(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto* login = new frmLogin();
        login->show();
        EsperaExpuesta(login);
        login->txtusuario->setText(QStringLiteral("Ana"));
        login->txtclave->setText(QStringLiteral("clave de prueba"));
        state.ResumeTiming();
        login->cmdAceptar_Click();
        auto* principal = Ventanas::Busca(QStringLiteral("frmPrincipal"));
        if (!principal || !EsperaExpuesta(principal)) {
            state.SkipWithError("la ventana principal no apareció");
            break;
        }
        state.PauseTiming();
        delete login;
        Limpia();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoginHastaPrincipal)->Unit(benchmark::kMillisecond)->Iterations(20);

// The local check of a refused login: a name nobody has against a known name with a wrong
// password (both run one Argon2id check, so neither answers sooner).
void BM_ChequeaRechazo(benchmark::State& state) {
    const QString usuario = state.range(0) ? QStringLiteral("Ana") : QStringLiteral("Nadie");
    for (auto _ : state) {
        ModZelt::Chequea(usuario, QStringLiteral("no es la clave"));
        benchmark::DoNotOptimize(ModZelt::IngresoValido);
    }
    state.SetLabel(state.range(0) ? "clave errada" : "nombre desconocido");
}
BENCHMARK(BM_ChequeaRechazo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    Banco::PlataformaFueraDePantalla();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QTemporaryDir dir;
    EstableceCarpetaPrograma(dir.path());
    ModZelt::EstableceCarpetaBloqueo(dir.path());
    Esquema::CreaBaseLocal(dir.filePath(QStringLiteral("Tavelo.db")), QStringLiteral("Ana"),
                           QStringLiteral("clave de prueba"));
    ModZelt::EstableceSalidaPrograma(&SinSalida);
    Banco::Corre(argc, argv);
    Limpia();
    ModZelt::LiberaConexion();
    return 0;
}
