#pragma once
#include <QString>
#include <exception>
#include <functional>
#include <utility>

// Message boxes. Style codes as the system writes them: 16 critical, 32 question,
// 48 exclamation, 64 information, + 4 for Yes/No (+1 for OK/Cancel).
namespace Msg {
inline constexpr int vbOKOnly = 0, vbOKCancel = 1, vbYesNo = 4;
inline constexpr int vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64;
inline constexpr int vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7;
} // namespace Msg

// Shows a message box and returns the answer (vbOK, vbYes, vbNo ...). An empty title
// shows "Tavelo".
int Mensaje(const QString& texto, int estilo = 0, const QString& titulo = QString());

// Shows a trapped error: its description, critical icon, title TituloMensajes.
void MuestraError(const std::exception& e);

// Runs an event's work: every screen and dialog event catches, an error is shown with
// MuestraError and never leaves the handler.
template <class F> void Protege(F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

// Tests replace the boxes with a function that records them and scripts the answer.
using ManejadorMensajes = std::function<int(const QString& texto, int estilo, const QString& titulo)>;
void EstableceManejadorMensajes(ManejadorMensajes m);
