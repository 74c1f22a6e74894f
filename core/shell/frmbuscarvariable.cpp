#include "frmbuscarvariable.h"

#include "../database/modzelt.h"
#include "../screens/escala.h"
#include "../screens/mensajes.h"
#include "../screens/ventanas.h"
#include "armabusqueda.h"
#include "listabusqueda.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace ModZelt;

namespace {
// The field of the previous header click, for the whole run.
QString campoAnterior;
const QVector<int> kAnchos = {850, 3850};
} // namespace

void frmBuscarVariable::ReiniciaOrden() {
    campoAnterior.clear();
}

frmBuscarVariable::frmBuscarVariable(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmBuscarVariable"));
    setWindowTitle(QStringLiteral(" Buscar ..."));
    const ControlesBusqueda c = ArmaBusqueda(this, 5535, 5775, 5295);
    lbl = c.lbl;
    DG2 = c.DG2;
    Frame1 = c.Frame1;
    lblLabels_1 = c.lblLabels_1;
    txtFields_1 = c.txtFields_1;
    Option1 = c.Option1;
    Option2 = c.Option2;
    lbltotal = c.lbltotal;
    cmdAceptar = c.cmdAceptar;
    cmdCancelar = c.cmdCancelar;

    lblComp = new QLabel(QStringLiteral("< Composición Nutricional >"), this);
    lblComp->setObjectName(QStringLiteral("lblComp"));
    lblComp->setAlignment(Qt::AlignCenter);
    lblComp->setGeometry(c.lbltotal->geometry().right() - Px(200), c.lbltotal->geometry().y(),
                         width() - c.lbltotal->geometry().right(), c.lbltotal->height());
    lblComp->setCursor(Qt::PointingHandCursor);
    lblComp->setMouseTracking(true);
    lblComp->installEventFilter(this);
    setMouseTracking(true);
    installEventFilter(this);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmBuscarVariable::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmBuscarVariable::cmdCancelar_Click);
    connect(DG2, &QTableView::doubleClicked, this, &frmBuscarVariable::cmdAceptar_Click);
    connect(DG2->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmBuscarVariable::DG2_HeadClick);
    connect(txtFields_1, &QLineEdit::textChanged, this, &frmBuscarVariable::txtFields_Change);

    lista_ = new ListaBusqueda(DG2, txtFields_1, Option1, lbltotal, this);
    Form_Load();
}

void frmBuscarVariable::Form_Load() {
    lbl->setText(TituloBusqueda);
    lblLabels_1->setText(CampoBusqueda);
    lblComp->setVisible(MuestraComposicion);
    ResaltaEnlace(false);
    try {
        lista_->Abre(ConsultaBusqueda, kAnchos, 0);
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

void frmBuscarVariable::txtFields_Change() {
    try {
        lista_->Filtra(CampoBusqueda, txtFields_1->text(), kAnchos);
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

void frmBuscarVariable::DG2_HeadClick(int columna) {
    try {
        lista_->OrdenaPorColumna(columna, campoAnterior);
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

void frmBuscarVariable::cmdAceptar_Click() {
    CodigoElegido = lista_->Resultado(QStringLiteral("Codigo"));
    done(QDialog::Accepted);
}

void frmBuscarVariable::cmdCancelar_Click() {
    done(QDialog::Rejected);
}

void frmBuscarVariable::done(int r) {
    // Any way out but accepting a row leaves "0"; the list goes and the link is off.
    if (r != QDialog::Accepted) CodigoElegido = QStringLiteral("0");
    lista_->Libera();
    MuestraComposicion = false;
    QDialog::done(r);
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
    return QDialog::eventFilter(o, e);
}

void frmBuscarVariable::lblComp_Click() {
    try {
        // Without a current food there is nothing to show.
        const QString codigo = lista_->Resultado(QStringLiteral("Codigo"));
        if (codigo == QLatin1String("0")) return;
        CodigoAlimento = codigo;
        if (!Ventanas::PantallaDefinida(QStringLiteral("frmAlimentosComponentes"))) return;
        QWidget* w = Ventanas::AbrePantalla(QStringLiteral("frmAlimentosComponentes"));
        if (auto* d = qobject_cast<QDialog*>(w)) {
            d->hide();
            d->exec();
        }
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}
