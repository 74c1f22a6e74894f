/*
 * Runs a lookup dialog: it shows a list, narrows it as the user types, sorts it on header clicks
 * and hands one value back through a pointer. The constructor builds the widgets, connects them
 * and creates lista_, which does the work on the rows. The list stays empty until a derived class
 * calls Form_Load, which reads the shared TituloBusqueda, CampoBusqueda and ConsultaBusqueda, so
 * these must be set before. Closing by any route ends in done, which settles the result and
 * releases the list.
 */
#include "core/shell/dialogobusqueda.h"
#include "core/screens/ubica.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/screens/dibujolista.h"
#include "core/screens/escala.h"
#include "core/shell/dibujos.h"
#include "core/shell/listabusqueda.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>

using namespace ModZelt;

// The Forma is copied, so the caller's may be a temporary, but elegido and campoAnterior must
// point to strings that outlive the dialog: they are dereferenced without a null test.
DialogoBusqueda::DialogoBusqueda(QWidget* parent, const Forma& forma)
    : QDialog(parent, forma.banderas), forma_(forma) {
    setObjectName(forma_.nombre);
    setWindowTitle(forma_.titulo);
    // Must come before the connections and lista_, which all take the widget pointers it fills in.
    ArmaControles();

    connect(cmdAceptar, &QPushButton::clicked, this, &DialogoBusqueda::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &DialogoBusqueda::cmdCancelar_Click);
    // The signal also carries the clicked index, which the slot drops; the row is worked out by
    // lista_->Resultado, as for the button.
    connect(DG2, &QTableView::doubleClicked, this, &DialogoBusqueda::cmdAceptar_Click);
    connect(DG2->horizontalHeader(), &QHeaderView::sectionClicked, this, &DialogoBusqueda::DG2_HeadClick);
    // textChanged also fires when code sets the text, not only on typing, so a setText on this box
    // filters the list too.
    connect(txtFields_1, &QLineEdit::textChanged, this, &DialogoBusqueda::txtFields_Change);

    lista_ = new ListaBusqueda(DG2, txtFields_1, Option1, lbltotal, this);
}

// Each block is placed from the geometry of the one before, starting from the fixed size, so the
// steps cannot be reordered freely.
void DialogoBusqueda::ArmaControles() {
    setFixedSize(Px(forma_.ancho), Px(forma_.alto));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Dibujos::ColorVB(0xC0C0C0));
    setPalette(pal);
    const int anchoGrilla = Px(forma_.anchoGrilla);
    const int margen = (width() - anchoGrilla) / 2;

    lbl = new QLabel(this);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setTextFormat(Qt::PlainText);
    lbl->setGeometry(0, 0, width(), Px(400));
    lbl->setAlignment(Qt::AlignCenter);
    QFont verdana(QStringLiteral("Verdana"), 9);
    verdana.setBold(true);
    lbl->setFont(verdana);
    lbl->setAutoFillBackground(true);
    QPalette pl = lbl->palette();
    pl.setColor(QPalette::Window, Dibujos::ColorVB(0xA68753));
    pl.setColor(QPalette::WindowText, Qt::white);
    lbl->setPalette(pl);

    DG2 = new QTableView(this);
    DibujoLista(DG2);
    DG2->setObjectName(QStringLiteral("DG2"));
    DG2->setGeometry(margen, Px(480), anchoGrilla, Px(3135));
    DG2->verticalHeader()->setDefaultSectionSize(Px(255));

    Frame1 = new QGroupBox(QStringLiteral("Filtro"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // bottom() is the last pixel row inside the grid, top + height - 1, so the visible gap is
    // Px(60) less one pixel.
    Frame1->setGeometry(margen, DG2->geometry().bottom() + Px(60), anchoGrilla, Px(1000));
    Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame1 { color: blue; font-weight: bold; }"));
    lblLabels_1 = new QLabel(Frame1);
    lblLabels_1->setObjectName(QStringLiteral("lblLabels_1"));
    lblLabels_1->setTextFormat(Qt::PlainText);
    lblLabels_1->setGeometry(Px(120), Px(280), Px(1300), Px(300));
    txtFields_1 = new QLineEdit(Frame1);
    txtFields_1->setObjectName(QStringLiteral("txtFields_1"));
    // 1440 at the left and 1560 taken off the width leave 120 free at the right, matching the
    // caption's inset.
    txtFields_1->setGeometry(Px(1440), Px(260), Frame1->width() - Px(1560), Px(315));
    txtFields_1->setAlignment(Qt::AlignCenter);
    QFont arial(QStringLiteral("Arial"), 9);
    arial.setBold(true);
    txtFields_1->setFont(arial);
    Option1 = new QRadioButton(QStringLiteral("Buscar al principio"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(Px(120), Px(640), Px(2200), Px(300));
    Option2 = new QRadioButton(QStringLiteral("Buscar en cualquier parte"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(Px(2400), Px(640), Px(2700), Px(300));
    Option1->setChecked(true);

    QFont negrita = font();
    negrita.setBold(true);
    const int yTotal = Frame1->geometry().bottom() + Px(60);
    Label1 = new QLabel(QStringLiteral("Total de Registros:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(negrita);
    Label1->setGeometry(margen, yTotal, Px(1800), Px(300));
    lbltotal = new QLabel(QStringLiteral("0"), this);
    lbltotal->setObjectName(QStringLiteral("lbltotal"));
    lbltotal->setFont(negrita);
    lbltotal->setGeometry(margen + Px(1850), yTotal, Px(1200), Px(300));

    const int yBanda = yTotal + Px(360);
    QWidget* banda = Dibujos::BandaBotones(this, QRect(0, yBanda, width(), height() - yBanda));
    cmdAceptar = Boton(banda, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"));
    cmdCancelar = Boton(banda, QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"));
    // Half the free height, limited to Px(120) and never negative: with a limit of 8 and buttons
    // 25 high, a band of 35 gives 5 and a band of 20 gives 0.
    const int yBoton = qMin(Px(120), qMax(0, banda->height() - Px(375)) / 2);
    cmdCancelar->setGeometry(banda->width() - margen - Px(1215), yBoton, Px(1215), Px(375));
    // Two widths of 1215 and a gap of 70 make 2500, which puts this button to the left of
    // cmdCancelar while both keep to the grid's right margin.
    cmdAceptar->setGeometry(banda->width() - margen - Px(2500), yBoton, Px(1215), Px(375));

    if (QScreen* s = QApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void DialogoBusqueda::Form_Load() {
    // CampoBusqueda serves twice: as the caption of the filter box here and as the field given to
    // Filtra on each change of the text.
    lbl->setText(TituloBusqueda);
    lblLabels_1->setText(CampoBusqueda);
    Protege([&] { lista_->Abre(ConsultaBusqueda, forma_.anchosApertura, forma_.columnaCentrada); });
}

void DialogoBusqueda::txtFields_Change() {
    // Uses anchosReleida, not the opening widths, so a lookup can give its columns other widths
    // once the list has been filtered.
    Protege([&] { lista_->Filtra(CampoBusqueda, txtFields_1->text(), forma_.anchosReleida); });
}

void DialogoBusqueda::DG2_HeadClick(int columna) {
    // The previous header's field is kept outside the dialog, so it is still known when the lookup
    // is opened again.
    Protege([&] { lista_->OrdenaPorColumna(columna, *forma_.campoAnterior); });
}

void DialogoBusqueda::cmdAceptar_Click() {
    *forma_.elegido = lista_->Resultado(forma_.campoResultado);
    // The result has to be stored before this call, because done releases the list it is read
    // from.
    done(QDialog::Accepted);
}

void DialogoBusqueda::cmdCancelar_Click() {
    done(QDialog::Rejected);
}

// Escape and the window's close button arrive here as well, through QDialog::reject, so the
// clean-up is written once for all exits.
void DialogoBusqueda::done(int r) {
    // Any way out but accepting a row leaves "0"; the list goes and the link is off.
    if (r != QDialog::Accepted) *forma_.elegido = QStringLiteral("0");
    lista_->Libera();
    MuestraComposicion = false;
    // Comes last because it ends exec() and emits finished; whoever waits on either then finds the
    // chosen value already written.
    QDialog::done(r);
}
