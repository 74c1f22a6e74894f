/*
 * Shows one gallery picture in a fixed-size dialog and keeps no picture number of its own. Both
 * showing the window and activating it go through Form_Activate, which reads the number afresh
 * from the other screen's box. A left-button release, on the label or on the dialog itself, ends
 * in accept().
 */
#include "plates/frmgraficarplatomuestra.h"

#include "plates/platos.h"

#include "core/base/mensajes.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/formularioabm.h"
#include "core/screens/ubica.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

using namespace ModZelt;

// Only the pointer to the box is kept, so the box must live as long as this dialog can still be
// activated.
frmGraficarPlatoMuestra::frmGraficarPlatoMuestra(const QLineEdit* txtId, QWidget* parent)
    : QDialog(parent), txtId_(txtId) {
    setObjectName(QStringLiteral("frmGraficarPlatoMuestra"));
    // A fixed tool window without caption, outside the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint);
    setFixedSize(Px(5520), Px(4215));
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Slightly wider than the window (5535 against 5520 twips), so no strip of the dialog shows at
    // the right edge.
    Picture1->setGeometry(0, 0, Px(5535), Px(4215));
    PintaFondo(Picture1, Qt::white);
    Picture1->installEventFilter(this);
    VigilaActivacion(this, [this] { Form_Activate(); });
}

void frmGraficarPlatoMuestra::Form_Activate() {
    Protege([this] {
        // A null box counts as 0. Only a number above 0 is looked up: "12" reads picture 12, while
        // "0" passes nullopt and reads nothing.
        const qint64 id = txtId_ ? static_cast<qint64>(FormularioABM::ValorNumerico(txtId_->text())) : 0;
        Platos::MuestraImagen(id > 0 ? Platos::LeeImagen(id) : std::nullopt, Picture1);
    });
}

void frmGraficarPlatoMuestra::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    CentraEnPantalla(this);
    // Drawn before the window first shows, so it never appears blank in between.
    Form_Activate();
}

void frmGraficarPlatoMuestra::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) accept();
    QDialog::mouseReleaseEvent(e);
}

bool frmGraficarPlatoMuestra::eventFilter(QObject* o, QEvent* e) {
    if (o == Picture1 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        accept();
        // Stops the release here; passed on to the dialog, it could call accept() a second time.
        return true;
    }
    return QDialog::eventFilter(o, e);
}
