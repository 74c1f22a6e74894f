/*
 * Modal recipe search: it runs the query the caller left in shared variables, narrows and sorts
 * the rows, and hands back the code and name of the chosen one in shared variables too. The
 * constructor builds the widgets, gives some of them to a ListaBusqueda, connects the signals and
 * loads, so the query, title and field must be set before the dialog is constructed. Typing and
 * header clicks are passed on to that list object. Accepting, cancelling and closing the window
 * all end in done, which settles the result and releases the list.
 */
#include "recipes/frmrecetasbuscar.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"
#include "core/shell/listabusqueda.h"

#include <QComboBox>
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
QString ultimoCampoOrden;

// Name 2700 twips, group 2000, the code hidden: at the opening and after each re-read.
const QVector<int> AnchosFijos{2700, 2000, 0};

// The size is set as a real number because sizes such as 8.25 are used here, which an integer
// point size would cut.
QFont Fuente(const char* familia, qreal puntos, bool negrita = false) {
    QFont f(QString::fromLatin1(familia));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// Takes twips, relative to the widget's parent: lblLabels_0 at 240 inside Frame1 at 120 stands
// about 360 twips from the window's left edge.
void Coloca(QWidget* w, int x, int y, int ancho, int alto) {
    w->setGeometry(Px(x), Px(y), Px(ancho), Px(alto));
}

} // namespace

// Index 1 gives the group; any other, also the -1 of a combo box without a choice, falls back to
// the name. The constructor fills cboFiltro from here, so its items are the column names searched,
// and a further choice needs both a case here and an item there.
QString frmRecetasBuscar::CampoFiltro(int indice) {
    return indice == 1 ? QStringLiteral("Grupo") : QStringLiteral("Nombre");
}

void frmRecetasBuscar::ReiniciaOrden() {
    ultimoCampoOrden.clear();
}

frmRecetasBuscar::frmRecetasBuscar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmRecetasBuscar"));
    setWindowTitle(QStringLiteral(" Buscar Recetas ..."));
    setModal(true);
    setFixedSize(Px(5535), Px(5775));
    PintaFondo(this, Dibujos::ColorVB(0xC0C0C0));

    lbl = new QLabel(this);
    lbl->setObjectName(QStringLiteral("lbl"));
    // The title comes from the caller and is shown as it stands, with no markup interpreted.
    lbl->setTextFormat(Qt::PlainText);
    lbl->setAlignment(Qt::AlignCenter);
    lbl->setFont(Fuente("Verdana", 9, true));
    // Without this the label would not paint the Window colour set below.
    lbl->setAutoFillBackground(true);
    QPalette pl = lbl->palette();
    pl.setColor(QPalette::Window, Dibujos::ColorVB(0xA68753));
    pl.setColor(QPalette::WindowText, Qt::white);
    lbl->setPalette(pl);
    Coloca(lbl, 120, 120, 5295, 255);

    DG2 = new QTableView(this);
    DG2->setObjectName(QStringLiteral("DG2"));
    DG2->verticalHeader()->setDefaultSectionSize(Px(255));
    Coloca(DG2, 120, 480, 5295, 3135);

    Frame1 = new QGroupBox(QStringLiteral("Filtro"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(Fuente("Verdana", 8.25, true));
    Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame1 { color: #0000ff; }"));
    Coloca(Frame1, 120, 3720, 5295, 1215);
    // The frame's caption font is its own; what it holds keeps the window's.
    lblLabels_0 = new QLabel(QStringLiteral(" Según campo:"), Frame1);
    lblLabels_0->setObjectName(QStringLiteral("lblLabels_0"));
    lblLabels_0->setFont(Fuente("Arial", 8.25));
    Coloca(lblLabels_0, 240, 360, 1185, 255);
    cboFiltro = new QComboBox(Frame1);
    cboFiltro->setObjectName(QStringLiteral("cboFiltro"));
    cboFiltro->setFont(Fuente("Tahoma", 8.25));
    cboFiltro->addItems({CampoFiltro(0), CampoFiltro(1)});
    Coloca(cboFiltro, 1440, 360, 1095, 315);
    txtfiltro = new QLineEdit(Frame1);
    txtfiltro->setObjectName(QStringLiteral("txtfiltro"));
    txtfiltro->setFont(Fuente("Tahoma", 8.25, true));
    Coloca(txtfiltro, 2640, 360, 2415, 315);
    Option1 = new QRadioButton(QStringLiteral("Buscar al principio"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setFont(Fuente("Arial", 8.25));
    Coloca(Option1, 240, 840, 2295, 255);
    Option2 = new QRadioButton(QStringLiteral("Buscar en cualquier parte"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setFont(Fuente("Arial", 8.25));
    Coloca(Option2, 2640, 840, 2415, 255);
    // Both options have Frame1 as parent, so checking one clears the other.
    Option1->setChecked(true);
    lblLabels_1 = new QLabel(Frame1);
    lblLabels_1->setObjectName(QStringLiteral("lblLabels_1"));
    lblLabels_1->setTextFormat(Qt::PlainText);
    lblLabels_1->hide();

    Label1 = new QLabel(QStringLiteral("Total de Registros:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Fuente("Verdana", 8.25));
    Coloca(Label1, 120, 5400, 1695, 255);
    lbltotal = new QLabel(QStringLiteral("0"), this);
    lbltotal->setObjectName(QStringLiteral("lbltotal"));
    lbltotal->setFont(Fuente("Verdana", 8.25, true));
    lbltotal->setAlignment(Qt::AlignCenter);
    PintaFondo(lbltotal, Dibujos::ColorVB(0xE0E0E0));
    Coloca(lbltotal, 2040, 5400, 735, 255);

    // The buttons on their grey panel.
    QWidget* banda = Dibujos::BandaBotones(this, QRect(Px(2880), Px(5040), Px(2535), Px(615)));
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), banda);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(Px(120), Px(120), Px(1095), Px(375));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), banda);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(Px(1320), Px(120), Px(1095), Px(375));
    CentraEnPantalla(this);

    // Created after the widgets it receives and before the connections and Form_Load, because the
    // handlers use it without a null check.
    lista_ = new ListaBusqueda(DG2, txtfiltro, Option1, lbltotal, this);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmRecetasBuscar::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmRecetasBuscar::cmdCancelar_Click);
    connect(DG2, &QTableView::doubleClicked, this, &frmRecetasBuscar::cmdAceptar_Click);
    connect(DG2->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmRecetasBuscar::DG2_HeadClick);
    connect(txtfiltro, &QLineEdit::textChanged, this, &frmRecetasBuscar::txtfiltro_Change);
    Form_Load();
}

// Takes the title, field and query as they are at this moment; a later change to them does not
// show until this runs again.
void frmRecetasBuscar::Form_Load() {
    lbl->setText(TituloBusqueda);
    lblLabels_1->setText(CampoBusqueda);
    cboFiltro->setCurrentIndex(0);
    // No column centred: the name stands at the left.
    Protege([this] { lista_->Abre(ConsultaBusqueda, AnchosFijos, -1); });
}

// Runs at every change of the text, clearing it included, and reads the field from cboFiltro at
// that moment.
void frmRecetasBuscar::txtfiltro_Change() {
    Protege(
        [this] { lista_->Filtra(CampoFiltro(cboFiltro->currentIndex()), txtfiltro->text(), AnchosFijos); });
}

// The previous field is kept outside the dialog, so the first click in a newly opened window is
// still handled with the field of an earlier one.
void frmRecetasBuscar::DG2_HeadClick(int columna) {
    Protege([this, columna] { lista_->OrdenaPorColumna(columna, ultimoCampoOrden); });
}

// Code and name are both read before done, which releases the list. The name is emptied first, so
// a result without a usable row cannot keep the name of an earlier search.
void frmRecetasBuscar::cmdAceptar_Click() {
    CodigoElegido = lista_->Resultado(QStringLiteral("Codigo"));
    NombreElegido.clear();
    const RsPtr rs = lista_->Rs();
    if (CodigoElegido != QLatin1String("0") && rs) {
        // With no current cell the first row is taken. The view's row is used directly as the
        // recordset's row, so both must keep the same order.
        const int fila = DG2->currentIndex().isValid() ? DG2->currentIndex().row() : 0;
        const int columna = rs->IndiceCampo(QStringLiteral("Nombre"));
        // In an empty list row 0 fails the test 0 < 0 and the name stays empty; a negative column
        // index is turned away as well.
        if (columna >= 0 && fila >= 0 && fila < rs->RecordCount())
            NombreElegido = rs->ValorEn(fila, columna).toString();
    }
    done(QDialog::Accepted);
}

void frmRecetasBuscar::cmdCancelar_Click() {
    done(QDialog::Rejected);
}

// Overridden because accept and reject both come through here, so Escape and the close button get
// the same treatment as Cancel.
void frmRecetasBuscar::done(int r) {
    // Any way out but accepting a row leaves "0" and "", never an earlier choice.
    if (r != QDialog::Accepted) {
        CodigoElegido = QStringLiteral("0");
        NombreElegido.clear();
    }
    // An accepted result can still be empty; callers then get the same "0" as after a cancel.
    if (CodigoElegido.isEmpty()) CodigoElegido = QStringLiteral("0");
    lista_->Libera();
    // Cleared on acceptance as well as on cancel, so the setting lasts for one search only.
    MuestraComposicion = false;
    QDialog::done(r);
}
