#include "frmbuscarregistro.h"

#include "../database/modzelt.h"
#include "../screens/mensajes.h"
#include "armabusqueda.h"
#include "listabusqueda.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace ModZelt;

namespace {
QString campoAnterior;
// Widths at opening and after a re-read; the fourth column (IdRegistro) never shows.
const QVector<int> kAnchosApertura = {2700, 1000, 3635, 0};
const QVector<int> kAnchosReleida = {3100, 1000, 3235, 0};
} // namespace

void frmBuscarRegistro::ReiniciaOrden() {
    campoAnterior.clear();
}

frmBuscarRegistro::frmBuscarRegistro(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmBuscarRegistro"));
    setWindowTitle(QStringLiteral(" Buscar registros ..."));
    const ControlesBusqueda c = ArmaBusqueda(this, 8175, 5535, 7935);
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

    connect(cmdAceptar, &QPushButton::clicked, this, &frmBuscarRegistro::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmBuscarRegistro::cmdCancelar_Click);
    connect(DG2, &QTableView::doubleClicked, this, &frmBuscarRegistro::cmdAceptar_Click);
    connect(DG2->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmBuscarRegistro::DG2_HeadClick);
    connect(txtFields_1, &QLineEdit::textChanged, this, &frmBuscarRegistro::txtFields_Change);

    lista_ = new ListaBusqueda(DG2, txtFields_1, Option1, lbltotal, this);
    Form_Load();
}

void frmBuscarRegistro::Form_Load() {
    lbl->setText(TituloBusqueda);
    lblLabels_1->setText(CampoBusqueda);
    try {
        lista_->Abre(ConsultaBusqueda, kAnchosApertura, 1);
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

void frmBuscarRegistro::txtFields_Change() {
    try {
        lista_->Filtra(CampoBusqueda, txtFields_1->text(), kAnchosReleida);
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

void frmBuscarRegistro::DG2_HeadClick(int columna) {
    try {
        lista_->OrdenaPorColumna(columna, campoAnterior);
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

void frmBuscarRegistro::cmdAceptar_Click() {
    RegistroElegido = lista_->Resultado(QStringLiteral("IdRegistro"));
    done(QDialog::Accepted);
}

void frmBuscarRegistro::cmdCancelar_Click() {
    done(QDialog::Rejected);
}

void frmBuscarRegistro::done(int r) {
    if (r != QDialog::Accepted) RegistroElegido = QStringLiteral("0");
    lista_->Libera();
    MuestraComposicion = false;
    QDialog::done(r);
}
