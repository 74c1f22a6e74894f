#include "core/platform/documentos.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace ModZelt {

namespace {
// xdg-open's own answers: the file is missing (the system shows nothing of its own then).
constexpr int XdgArchivoInexistente = 2;
} // namespace

void AbreDocumento(const QString& ruta, std::function<void()> sinVisor) {
    const QString lanzador = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (lanzador.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ruta)) && sinVisor) sinVisor();
        return;
    }
    // Qt starts xdg-open detached and never hears that it found no viewer: run it here and
    // read its exit code. It may wait for the viewer to close; the process is left alone
    // at the program's end, so the viewer stays open.
    auto* p = new QProcess;
    p->setProgram(lanzador);
    p->setArguments({ruta});
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, [p, sinVisor](int codigo, QProcess::ExitStatus estado) {
        if ((estado != QProcess::NormalExit || (codigo != 0 && codigo != XdgArchivoInexistente)) && sinVisor)
            sinVisor();
        p->deleteLater();
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [p, sinVisor](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart) return;
        if (sinVisor) sinVisor();
        p->deleteLater();
    });
    p->start();
}

} // namespace ModZelt
