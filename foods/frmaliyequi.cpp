/*
 * Builds and runs a small dialog that turns a quantity of one food into its household-measure
 * text. The caller sets the shared CodigoAlimento before opening it, and the constructor creates
 * the controls and then loads that food into the header. Keys typed in the quantity box go through
 * eventFilter to Text1_KeyPress, where Enter reads the quantity and the food code shown and puts
 * the text of TraeEquivalencia into txt. The result travels back in the shared
 * EquivalenciaElegida, emptied at the load and filled by cmdAceptar_Click.
 */
#include "foods/frmaliyequi.h"

#include "core/base/decimal4.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/base/ventanas.h"
#include "core/database/equivalencia.h"
#include "core/database/numeros.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"
#include "foods/cabeceraalimento.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

using namespace ModZelt;

namespace {

QFrame* Regla(QWidget* padre, int y, int ancho) {
    auto* l = new QFrame(padre);
    // The thickness is 2 real pixels, not twips; the button panel starts at Px(1890) + 2, right
    // below the second rule.
    l->setGeometry(0, Px(y), Px(ancho), 2);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    return l;
}

} // namespace

frmAliyEqui::frmAliyEqui(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAliyEqui"));
    Arma();
    Protege([this] { Form_Load(); });
    CentraEnPantalla(this);
}

// Defined here and not in the header, where CabeceraAlimento is only declared: unique_ptr needs
// the complete type to delete it.
frmAliyEqui::~frmAliyEqui() = default;

void frmAliyEqui::Muestra() {
    Ventanas::AbreModal(QStringLiteral("frmAliyEqui"));
}

frmAliyEqui* frmAliyEqui::Abre() {
    return Ventanas::Abre<frmAliyEqui>();
}

void frmAliyEqui::Arma() {
    // A fixed tool window: no taskbar entry, no minimise or maximise button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Verificar Equivalencias"));
    constexpr int ancho = 5895, alto = 2895, x = 120;
    setFixedSize(Px(ancho), Px(alto));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Dibujos::ColorVB(0x808080));
    fondo.setColor(QPalette::WindowText, Qt::white);
    setPalette(fondo);

    cabecera_ = std::make_unique<CabeceraAlimento>(this, QStringLiteral("Text3"), QStringLiteral("Text4"));
    // These pointers refer to the header's own controls, so cabecera_ must exist before they are
    // taken.
    lbl1 = cabecera_->lbl1;
    Text3 = cabecera_->grupo;
    Text4 = cabecera_->nombre;
    auto* cantidad = new QLabel(QStringLiteral(" Cantidad:"), this);
    cantidad->setObjectName(QStringLiteral("Label4"));
    // One label width serves the header and the quantity row, so their boxes line up. With 1200
    // twips the header's boxes get 5895 - 240 - 1200 = 4455.
    const int anchoEtiqueta = cabecera_->AnchoEtiquetas({cantidad->text()}, 1200);
    cabecera_->Ubica(x, 120, anchoEtiqueta, ancho - 2 * x - anchoEtiqueta);
    Regla(this, 1260, ancho);

    QFont negrita(QStringLiteral("Arial"), 9);
    negrita.setBold(true);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFont(negrita);
    Text1->installEventFilter(this);
    txt = new QLineEdit(this);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setReadOnly(true);
    txt->setFocusPolicy(Qt::NoFocus);
    txt->setAlignment(Qt::AlignCenter);
    txt->setFont(negrita);
    QPalette amarillo = txt->palette();
    amarillo.setColor(QPalette::Base, Dibujos::ColorVB(0xC0FFFF));
    amarillo.setColor(QPalette::Text, Qt::black);
    txt->setPalette(amarillo);
    const int finCantidad = Ubica(cantidad, Text1, x, 1410, anchoEtiqueta, 1000, 330);
    // Fills the rest of the row up to the right margin: if the quantity ends at 2400, the box
    // starts at 2490, is 3285 wide and ends at 5775, 120 before the edge.
    Ubica(nullptr, txt, finCantidad + 90, 1410, 0, ancho - x - finCantidad - 90, 330);
    Regla(this, 1890, ancho);

    // The buttons on their grey panel.
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    panel->setGeometry(0, Px(1890) + 2, Px(ancho), Px(alto - 1890) - 2);
    panel->setAutoFillBackground(true);
    QPalette gris = panel->palette();
    gris.setColor(QPalette::Window, Dibujos::ColorVB(0xC0C0C0));
    gris.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(gris);
    cmdAceptar = Boton(panel, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"));
    cmdSalir = Boton(panel, QStringLiteral("cmdSalir"), QStringLiteral("&Salir"));
    const int yBoton = (panel->height() - Px(375)) / 2;
    // The first button spans 3255 to 4470 and the second 4560 to 5775, which leaves 90 twips
    // between them and 120 at the right.
    cmdAceptar->setGeometry(Px(ancho - 2 * 1215 - 210), yBoton, Px(1215), Px(375));
    cmdSalir->setGeometry(Px(ancho - 1215 - 120), yBoton, Px(1215), Px(375));
    // Enter belongs to the quantity box: no button answers it.
    for (QPushButton* b : {cmdAceptar, cmdSalir}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(cmdAceptar, &QPushButton::clicked, this, &frmAliyEqui::cmdAceptar_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &frmAliyEqui::cmdSalir_Click);
    Text1->setFocus();
}

void frmAliyEqui::Form_Load() {
    EquivalenciaElegida.clear();
    cabecera_->Limpia();
    Text1->clear();
    txt->clear();
    // The 32-bit limits match the type TraeEquivalencia is given later; a code that is empty,
    // unreadable or outside them leaves the header empty.
    const auto codigo = LeeEntero(CodigoAlimento, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max());
    // The reserved food 0 (a line without a food hands it over) is no food to show.
    if (!codigo || *codigo == 0) return;
    cabecera_->Muestra(*codigo);
}

void frmAliyEqui::Text1_KeyPress(int& KeyAscii) {
    SoloNumeros(KeyAscii);
    if (KeyAscii != 13) return;
    // A key set to 0 counts as used: eventFilter sees that 13 has changed and stops the event.
    KeyAscii = 0;
    // Only Enter computes; a quantity the amount cannot hold, or none, gives no text.
    const auto cantidad = Decimal4::Lee(Text1->text());
    const auto alimento = LeeEntero(lbl1->text(), std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
    if (!cantidad || !alimento) {
        txt->clear();
        return;
    }
    // The cast loses nothing, since LeeEntero has already limited the code to 32 bits.
    txt->setText(TraeEquivalencia(cantidad->ADouble(), static_cast<std::int32_t>(*alimento)));
    // Puts the cursor at the start, so a text longer than the box shows its beginning.
    txt->setCursorPosition(0);
}

bool frmAliyEqui::eventFilter(QObject* o, QEvent* e) {
    if (o == Text1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const int original = CodigoTecla(k);
        if (original < 0) return false;
        int tecla = original;
        // The key goes by reference, so the value left by Text1_KeyPress can be compared with the
        // original after the call.
        Protege([&] { Text1_KeyPress(tecla); });
        // Enter is used here and never reaches the dialog; a refused key is dropped.
        return tecla != original;
    }
    return QDialog::eventFilter(o, e);
}

void frmAliyEqui::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmAliyEqui::cmdAceptar_Click() {
    // Hands back what txt shows, which is an empty text if Enter has computed nothing.
    EquivalenciaElegida = txt->text();
    close();
}

void frmAliyEqui::cmdSalir_Click() {
    close();
}
