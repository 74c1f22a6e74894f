/*
 * Edits the order and the active flag of the energy formulas, one row at a time.
 * Calorias::Formulas supplies the recordset behind the list; a click moves its cursor to that row
 * and copies the row into the boxes, with the Id in a hidden one. Accepting checks the boxes,
 * stores them through Calorias::GuardaFormula and reads the list again. The hidden Id, not the
 * list's selection, decides which row is written.
 */
#include "energy/frmcaloriasformulasactivar.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/database/recordsetmodel.h"
#include "core/screens/escala.h"
#include "core/screens/formularioabm.h"
#include "core/shell/dibujos.h"
#include "energy/calorias.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include <limits>

using namespace ModZelt;

frmCaloriasFormulasActivar::frmCaloriasFormulasActivar(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCaloriasFormulasActivar"));
    setWindowTitle(QStringLiteral(" Fórmulas para el cáculo de calorías."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(Px(4575), Px(4215));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Dibujos::ColorVB(0xC0C0C0));
    setPalette(p);

    const int m = 8;
    lblOrden = new QLabel(QStringLiteral("Orden:"), this);
    lblOrden->setObjectName(QStringLiteral("lblOrden"));
    lblOrden->setGeometry(m, m + 2, 44, 21);
    txtOrden = new QLineEdit(this);
    txtOrden->setObjectName(QStringLiteral("txtOrden"));
    txtOrden->setGeometry(m + 46, m, 56, 21);
    // Routes the box's keys through eventFilter, which lets SoloNumeros judge them.
    txtOrden->installEventFilter(this);
    lblActivo = new QLabel(QStringLiteral("Activo:"), this);
    lblActivo->setObjectName(QStringLiteral("lblActivo"));
    lblActivo->setGeometry(m + 120, m + 2, 46, 21);
    cboActivo = new QComboBox(this);
    cboActivo->setObjectName(QStringLiteral("cboActivo"));
    cboActivo->addItems({QStringLiteral("S"), QStringLiteral("N")});
    // Starts with nothing chosen, so an untouched list fails the check for Activo instead of
    // passing as "S".
    cboActivo->setCurrentIndex(-1);
    cboActivo->setGeometry(m + 168, m, 56, 21);
    cboActivo->installEventFilter(this);
    txtCodigo = new QLineEdit(this);
    txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    txtCodigo->hide();

    const int altoBoton = Px(375);
    DG1 = new QTableView(this);
    DG1->setObjectName(QStringLiteral("DG1"));
    DG1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DG1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DG1->setSelectionMode(QAbstractItemView::SingleSelection);
    DG1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DG1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    modelo_ = new RecordsetModel(DG1);
    DG1->setModel(modelo_);
    DG1->setGeometry(m, m + 30, width() - 2 * m, height() - (m + 30) - altoBoton - 2 * m);

    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(width() - 2 * (Px(1095) + m), height() - altoBoton - m, Px(1095), altoBoton);
    cmdSalir = new QPushButton(QStringLiteral("&Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setGeometry(width() - Px(1095) - m, height() - altoBoton - m, Px(1095), altoBoton);
    // A push button in a QDialog is an auto-default one; without this, Enter in the order box
    // could press a button and save or close.
    cmdAceptar->setAutoDefault(false);
    cmdSalir->setAutoDefault(false);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmCaloriasFormulasActivar::cmdAceptar_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &frmCaloriasFormulasActivar::cmdSalir_Click);
    connect(DG1, &QTableView::clicked, this, [this](const QModelIndex& i) {
        // The cursor must move first, since DG1_Click reads the recordset's current row and not
        // the clicked index.
        if (rs_ && i.isValid()) rs_->MueveA(i.row());
        DG1_Click();
    });

    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    // Comes last because loading fills the model and sizes the columns of the view built above.
    Form_Load();
}

void frmCaloriasFormulasActivar::Form_Load() {
    Protege([this] { CargaLista(); });
}

void frmCaloriasFormulasActivar::CargaLista() {
    // The model lets go of the old recordset before rs_ is replaced, so it is not left showing
    // rows of the one being dropped.
    modelo_->EstableceRecordset(nullptr);
    rs_ = Calorias::Formulas();
    modelo_->EstableceRecordset(rs_);
    modelo_->EstableceTitulos(
        {QString(), QStringLiteral("Fórmula"), QStringLiteral("Orden"), QStringLiteral("Activo")});
    // Column 0 needs no title for the same reason: it is not shown.
    DG1->setColumnHidden(0, true);
    DG1->setColumnWidth(1, Px(2600));
    DG1->setColumnWidth(2, Px(600));
    DG1->setColumnWidth(3, Px(600));
    // An empty recordset has no first row to move to. The boxes are left alone, so after a save
    // they still hold the row just written while the cursor is back on the first one.
    if (rs_->RecordCount() > 0) rs_->MoveFirst();
}

void frmCaloriasFormulasActivar::DG1_Click() {
    Protege([this] {
        if (!rs_ || !rs_->Abierto() || rs_->Eof() || rs_->Bof()) return;
        txtCodigo->setText(rs_->Texto(QStringLiteral("Id")));
        txtOrden->setText(rs_->Texto(QStringLiteral("Orden")));
        // A value other than S or N gives findText's -1, which clears the choice, and the row
        // cannot be saved until one is picked.
        cboActivo->setCurrentIndex(cboActivo->findText(rs_->Texto(QStringLiteral("Activo")).trimmed()));
    });
}

void frmCaloriasFormulasActivar::cmdAceptar_Click() {
    Protege([this] {
        const double codigo = FormularioABM::ValorNumerico(txtCodigo->text());
        // Id 6 is the average's row. Returning here refuses a new order for it as well as hiding
        // it.
        if (codigo == 6) {
            Mensaje(QStringLiteral("El Promedio no se puede ocultar."), Msg::vbCritical, TituloMensajes);
            return;
        }
        // The hidden box starts empty and is filled by a click on the list, so zero stands for no
        // row chosen.
        if (codigo == 0) {
            Mensaje(QStringLiteral("Seleccione registro."), Msg::vbCritical, TituloMensajes);
            return;
        }
        // Kept as a double so that the range can be tested before the conversion: 2147483647
        // passes and 2147483648 throws, with nothing written.
        const double orden = FormularioABM::ValorNumerico(txtOrden->text());
        if (orden == 0) {
            Mensaje(QStringLiteral("Ingrese Orden."), Msg::vbCritical, TituloMensajes);
            return;
        }
        if (cboActivo->currentText().trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Ingrese Activo."), Msg::vbCritical, TituloMensajes);
            return;
        }
        // The column holds a whole number: a longer one is refused, never cut.
        if (orden > std::numeric_limits<std::int32_t>::max() ||
            orden < std::numeric_limits<std::int32_t>::min())
            throw ErrorTavelo(QStringLiteral("Desbordamiento"), ErrorTavelo::Desbordamiento);
        Calorias::GuardaFormula(static_cast<int>(codigo), static_cast<std::int64_t>(orden),
                                cboActivo->currentText().trimmed());
        // Reads the rows back so that the list shows the stored values by the time the message
        // appears.
        CargaLista();
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
    });
}

void frmCaloriasFormulasActivar::cmdSalir_Click() {
    close();
}

bool frmCaloriasFormulasActivar::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // FiltraTecla's answer decides whether the key still reaches the box.
        if (o == txtOrden) return FiltraTecla(txtOrden, k, [](int& t) { SoloNumeros(t); });
        // The list takes no typed keys: its letter is chosen from it.
        if (o == cboActivo && !k->text().isEmpty() && k->text().at(0).isPrint()) return true;
    }
    return QDialog::eventFilter(o, e);
}
