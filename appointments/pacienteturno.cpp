/*
 * Finds or creates the patient of a booking from a document box. NumeroDocumento turns typed text
 * into a number, BuscaPacienteNumero looks it up in Padron, and two dialogs cover searching and
 * adding. EventoDocumento ties a box's focus and key events to its window's handlers.
 */
#include "appointments/pacienteturno.h"

#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/database/numeros.h"
#include "core/database/recordset.h"
#include "core/platform/imagenes.h"
#include "core/screens/permisos.h"
#include "core/shell/frmbuscarvariable.h"
#include "patients/frmpersonasrapido.h"
#include "patients/padron.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <limits>

using namespace ModZelt;

namespace Turnos {

std::optional<qint32> NumeroDocumento(const QString& texto) {
    const QString t = texto.trimmed();
    // Compares with '0' to '9' directly, which also rejects signs and the digits of other scripts.
    if (t.isEmpty() || std::any_of(t.begin(), t.end(), [](QChar c) { return c < u'0' || c > u'9'; }))
        return std::nullopt;
    const auto n = LeeEntero(t, 0, std::numeric_limits<qint32>::max());
    if (!n) return std::nullopt;
    return static_cast<qint32>(*n);
}

std::optional<PacienteHallado> BuscaPacienteNumero(qint64 numero, int tipo) {
    // A placeholder can bind a value but not a column name, so the name is inserted as text; it
    // can only be one of these two.
    const QString columna = tipo == 2 ? QStringLiteral("IdHistoria") : QStringLiteral("IdPadron");
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT IdPadron, IdHistoria, Apellido FROM Padron WHERE %1 = ?").arg(columna),
        {numero});
    if (rs->RecordCount() == 0) return std::nullopt;
    rs->MoveFirst();
    PacienteHallado p;
    // Pads without cutting: 1234567 becomes "01234567", and a ninth digit would be kept.
    p.documento =
        QStringLiteral("%1").arg(rs->Valor(QStringLiteral("IdPadron")).toLongLong(), 8, 10, QLatin1Char('0'));
    if (!rs->EsNulo(QStringLiteral("IdHistoria")))
        p.historia = QStringLiteral("%1").arg(rs->Valor(QStringLiteral("IdHistoria")).toLongLong(), 5, 10,
                                              QLatin1Char('0'));
    p.apellido = rs->Texto(QStringLiteral("Apellido"));
    return p;
}

void EligePaciente(QWidget* padre) {
    // The search is set up through shared variables, which must be filled before the dialog is
    // created.
    ConsultaBusqueda = Padron::ConsultaBusquedaPorNumero();
    TituloBusqueda = QStringLiteral("Personas");
    AnchoColumnasFijo = true;
    CampoBusqueda = QStringLiteral("Nombre");
    frmBuscarVariable dialogo(padre);
    dialogo.exec();
}

bool AgregaPaciente(QWidget* padre) {
    if (!Permisos::MenuHabilitado(QStringLiteral("MnuPacientes"))) return false;
    frmPersonasRapido dialogo(padre);
    dialogo.exec();
    return true;
}

QIcon IconoNuevo() {
    return QIcon(Lienzo(16, [&](QPainter& g) {
        g.setPen(QPen(QColor(0x00, 0x80, 0x00), 3));
        g.drawLine(8, 2, 8, 14);
        g.drawLine(2, 8, 14, 8);
    }));
}

bool EventoDocumento(QLineEdit* caja, QEvent* e, const std::function<void(int&)>& tecla,
                     const std::function<void()>& alSalir) {
    switch (e->type()) {
    case QEvent::FocusIn:
        SeleccionaTexto(caja);
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        // Opening the box's context menu or switching windows also takes the focus, but the user
        // hasn't finished with the box then.
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) alSalir();
        break;
    }
    case QEvent::KeyPress:
        return FiltraTecla(caja, static_cast<QKeyEvent*>(e), tecla);
    default:
        break;
    }
    return false;
}

} // namespace Turnos
