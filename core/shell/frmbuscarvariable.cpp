/*
 * Sets up the shared DialogoBusqueda as the code lookup and adds a link, lblComp, that opens the
 * composition screen for the current row. FormaVariable describes the window for the base; the
 * constructor then adds the link and calls Form_Load, which decides whether it shows. Mouse events
 * reach the link's behaviour through eventFilter.
 */
#include "core/shell/frmbuscarvariable.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/screens/escala.h"
#include "core/shell/listabusqueda.h"

#include <QEvent>
#include <QLabel>

using namespace ModZelt;

namespace {
// The field of the previous header click, for the whole run.
QString campoAnterior;

DialogoBusqueda::Forma FormaVariable() {
    DialogoBusqueda::Forma f;
    f.nombre = QStringLiteral("frmBuscarVariable");
    f.titulo = QStringLiteral(" Buscar ...");
    f.banderas = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    f.ancho = 5535;
    f.alto = 5775;
    f.anchoGrilla = 5295;
    f.anchosApertura = {850, 3850};
    f.anchosReleida = f.anchosApertura;
    f.columnaCentrada = 0;
    f.campoResultado = QStringLiteral("Codigo");
    f.elegido = &CodigoElegido;
    f.campoAnterior = &campoAnterior;
    return f;
}
} // namespace

void frmBuscarVariable::ReiniciaOrden() {
    campoAnterior.clear();
}

frmBuscarVariable::frmBuscarVariable(QWidget* parent) : DialogoBusqueda(parent, FormaVariable()) {
    lblComp = new QLabel(QStringLiteral("< Composición Nutricional >"), this);
    lblComp->setObjectName(QStringLiteral("lblComp"));
    lblComp->setAlignment(Qt::AlignCenter);
    // Placed from lbltotal, which the base constructor must already have created. The link starts
    // Px(200) left of that label's right edge and ends the same distance before the window's edge.
    lblComp->setGeometry(lbltotal->geometry().right() - Px(200), lbltotal->geometry().y(),
                         width() - lbltotal->geometry().right(), lbltotal->height());
    lblComp->setCursor(Qt::PointingHandCursor);
    lblComp->setMouseTracking(true);
    lblComp->installEventFilter(this);
    // The dialog also watches itself, with tracking on so that moves arrive without a button held:
    // a move over its bare surface switches the highlight off.
    setMouseTracking(true);
    installEventFilter(this);
    Form_Load();
}

void frmBuscarVariable::Form_Load() {
    // Read on each load, so the caller must set MuestraComposicion before creating the dialog.
    lblComp->setVisible(MuestraComposicion);
    ResaltaEnlace(false);
    DialogoBusqueda::Form_Load();
}

void frmBuscarVariable::ResaltaEnlace(bool resaltado) {
    QFont f = lblComp->font();
    f.setBold(resaltado);
    f.setUnderline(resaltado);
    lblComp->setFont(f);
    lblComp->setStyleSheet(resaltado ? QStringLiteral("color: blue;") : QStringLiteral("color: black;"));
}

bool frmBuscarVariable::eventFilter(QObject* o, QEvent* e) {
    if (o == lblComp) {
        if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove)
            ResaltaEnlace(true);
        else if (e->type() == QEvent::Leave)
            ResaltaEnlace(false);
        else if (e->type() == QEvent::MouseButtonRelease)
            lblComp_Click();
    } else if (o == this && e->type() == QEvent::MouseMove) {
        ResaltaEnlace(false);
    }
    // The events are only observed; none is swallowed here, so the label and the dialog still
    // handle them as usual.
    return QDialog::eventFilter(o, e);
}

void frmBuscarVariable::lblComp_Click() {
    Protege([&] {
        // Without a current food there is nothing to show.
        const QString codigo = lista_->Resultado(QStringLiteral("Codigo"));
        if (codigo == QLatin1String("0")) return;
        // Handed over through a shared variable, so it must be set before the screen is opened.
        CodigoAlimento = codigo;
        if (!Ventanas::PantallaDefinida(QStringLiteral("frmAlimentosComponentes"))) return;
        QWidget* w = Ventanas::AbrePantalla(QStringLiteral("frmAlimentosComponentes"));
        if (auto* d = qobject_cast<QDialog*>(w)) {
            // Changing modality has no effect on a visible window, so the dialog is hidden and
            // exec() shows it again as modal. A screen that is not a QDialog stays as AbrePantalla
            // left it.
            d->hide();
            d->exec();
        }
    });
}
