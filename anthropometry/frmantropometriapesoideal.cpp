/*
 * Works out a patient's ideal weight by three methods, with an average and a corrected weight, in
 * a small modal dialog. Building it creates the controls, reads sex, height, weight and body-mass
 * index from the hidden labels of the evaluation screen and calculates at once. After that the
 * index is the one input the user can change, and the calculator button repeats the calculation
 * with it. The results reach the evaluation screen through two shared strings, emptied at load and
 * filled on accepting.
 */
#include "anthropometry/frmantropometriapesoideal.h"

#include "anthropometry/frmantroformulas.h"
#include "anthropometry/indices.h"
#include "anthropometry/pesoideal.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/platform/imagenes.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

using namespace ModZelt;
using Dibujos::ColorVB;

namespace {

// These numbers index txtFields, and the formula buttons in cmdF use the same ones, which
// cmdF_Click passes on to choose the card. A change of order must therefore be made in the boxes,
// the buttons and the cards together.
enum { kSugerido = 0, kHanwi = 1, kPractico = 2, kPromedio = 3, kCorregido = 4 };

// Sizes in pixels. A box of 174 and a button of 20 leave a gap of 6 within the band's width of
// 200.
const int kMargen = 8, kAncho = 200, kCaja = 174, kBoton = 20, kAltoBanda = 18, kAltoCaja = 21;

// A caption band over a box.
QLabel* Titulo(const QString& texto, const QString& nombre, QWidget* padre, int y) {
    QLabel* l = BandaTitulo(texto, nombre, padre);
    l->setGeometry(kMargen, y, kAncho, kAltoBanda);
    return l;
}

// The pictures of the small buttons: a formula sign and a calculator.
QIcon IconoFormula() {
    return QIcon(Lienzo(16, [&](QPainter& p) {
        p.setPen(QColor(0x30, 0x30, 0x90));
        p.setBrush(QColor(0xFF, 0xFF, 0xE0));
        p.drawRect(QRectF(0.5, 0.5, 15, 15));
        QFont f(QStringLiteral("Times New Roman"));
        // A pixel size, unlike a point size, does not vary with the screen's resolution, so the
        // letters keep fitting the 16-pixel picture.
        f.setPixelSize(13);
        f.setItalic(true);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("fx"));
    }));
}

QIcon IconoCalcular() {
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(QColor(0xD8, 0xD8, 0xD8));
    p.drawRect(2, 0, 12, 15);
    p.setBrush(QColor(0xC0, 0xFF, 0xC0));
    p.drawRect(4, 2, 8, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x40, 0x40));
    // The keys are 2 x 2 squares in steps of 3, with one pixel between them: x takes 4, 7 and 10,
    // and y takes 7, 10 and 13.
    for (int fila = 0; fila < 3; ++fila)
        for (int col = 0; col < 3; ++col)
            p.drawRect(4 + col * 3, 7 + fila * 2 + fila, 2, 2);
    return QIcon(px);
}

} // namespace

frmAntropometriaPesoIdeal::frmAntropometriaPesoIdeal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAntropometriaPesoIdeal"));
    setWindowTitle(QStringLiteral(" Cálculo de Peso Ideal"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, ColorVB(0xE0E0E0));
    setPalette(fondo);
    // Dispone creates the widgets, so it has to run before the connections and before Form_Load
    // writes into the boxes.
    Dispone();
    connect(cmdCalcular, &QPushButton::clicked, this, &frmAntropometriaPesoIdeal::cmdCalcular_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmAntropometriaPesoIdeal::cmdAceptar_Click);
    // Index 3 is left out because the average has no formula button and cmdF[3] is null.
    for (int i : {0, 1, 2, 4})
        connect(cmdF[i], &QPushButton::clicked, this, [this, i] { cmdF_Click(i); });
    Protege([this] { Form_Load(); });
}

// Builds the dialog from top to bottom, with y holding the top of the next block. It runs 8, 57,
// 106, 178, 227 and 291, so the accept button starts at 291 and the dialog ends up 216 wide and
// 324 high.
void frmAntropometriaPesoIdeal::Dispone() {
    auto caja = [&](const QString& nombre, QWidget* padre, int y, bool resultado) {
        auto* t = new QLineEdit(padre);
        t->setObjectName(nombre);
        t->setAlignment(Qt::AlignCenter);
        t->setGeometry(kMargen, y, kCaja, kAltoCaja);
        if (resultado) {
            t->setReadOnly(true);
            // With click focus the Tab key skips the result boxes, but their text can still be
            // selected and copied with the mouse.
            t->setFocusPolicy(Qt::ClickFocus);
        }
        return t;
    };
    auto boton = [&](const QString& nombre, QWidget* padre, int y, const QIcon& icono, const QString& ayuda) {
        auto* b = new QPushButton(padre);
        b->setObjectName(nombre);
        b->setIcon(icono);
        b->setIconSize(QSize(16, 16));
        b->setToolTip(ayuda);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the index
        // box would then press one of them. cmdAceptar is set the same way below, so Enter does
        // not close the dialog.
        b->setAutoDefault(false);
        b->setGeometry(kMargen + kAncho - kBoton, y, kBoton, kAltoCaja);
        return b;
    };
    auto pinta = [](QLineEdit* t, QColor fondo, QColor letra, bool negrita) {
        QPalette p = t->palette();
        p.setColor(QPalette::Base, fondo);
        p.setColor(QPalette::Text, letra);
        t->setPalette(p);
        QFont f = t->font();
        f.setBold(negrita);
        t->setFont(f);
    };

    txtFields.resize(5);
    // The new entries are null pointers, and entry 3 stays so.
    cmdF.resize(5);
    const QIcon formula = IconoFormula();
    const QString ver = QStringLiteral("Ver formula");
    int y = kMargen;
    Titulo(QStringLiteral("Método Práctico:"), QStringLiteral("lblLabels_2"), this, y);
    txtFields[kPractico] = caja(QStringLiteral("txtFields_2"), this, y + 20, true);
    cmdF[2] = boton(QStringLiteral("cmdF_2"), this, y + 20, formula, ver);
    y += 49;
    Titulo(QStringLiteral("Formula de Hanwi:"), QStringLiteral("lblLabels_1"), this, y);
    txtFields[kHanwi] = caja(QStringLiteral("txtFields_1"), this, y + 20, true);
    cmdF[1] = boton(QStringLiteral("cmdF_1"), this, y + 20, formula, ver);
    y += 49;
    Titulo(QStringLiteral("Segun I.M.C sugerido"), QStringLiteral("lblLabels_0"), this, y);
    txtIMC = caja(QStringLiteral("txtIMC"), this, y + 20, false);
    txtIMC->setToolTip(QStringLiteral("Ingrese IMC sugerido"));
    cmdF[0] = boton(QStringLiteral("cmdF_0"), this, y + 20, formula, ver);
    txtFields[kSugerido] = caja(QStringLiteral("txtFields_0"), this, y + 43, true);
    cmdCalcular =
        boton(QStringLiteral("cmdCalcular"), this, y + 43, IconoCalcular(), QStringLiteral("Calcular"));
    y += 72;
    Titulo(QStringLiteral("Promedio Peso Ideal:"), QStringLiteral("lblLabels_3"), this, y);
    txtFields[kPromedio] = caja(QStringLiteral("txtFields_3"), this, y + 20, true);
    y += 49;

    // The corrected weight in a frame of its own.
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    // Positions inside the frame count from its own corner. The frame starts 4 pixels left of the
    // margin and its contents 4 pixels in, so they line up with the boxes above: 4 + 4 = 8. The
    // helpers place controls at the margin, hence the moves after them.
    frame->setGeometry(kMargen - 4, y, kAncho + 8, 56);
    Titulo(QStringLiteral("Peso ideal corregido"), QStringLiteral("lblLabels_4"), frame, 6)->move(4, 6);
    txtFields[kCorregido] = caja(QStringLiteral("txtFields_4"), frame, 28, true);
    txtFields[kCorregido]->move(4, 28);
    cmdF[4] = boton(QStringLiteral("cmdF_4"), frame, 28, formula, ver);
    cmdF[4]->move(4 + kAncho - kBoton, 28);
    y += 64;

    cmdAceptar = Boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"));
    cmdAceptar->setAutoDefault(false);
    cmdAceptar->setGeometry(kMargen + (kAncho - 73) / 2, y, 73, 25);

    for (int i : {kSugerido, kHanwi, kPractico})
        pinta(txtFields[i], ColorVB(0xC0FFFF), ColorVB(0xFF0000), false);
    for (int i : {kPromedio, kCorregido})
        pinta(txtFields[i], ColorVB(0xFFC0C0), palette().color(QPalette::Text), true);
    setFixedSize(kMargen * 2 + kAncho, y + 25 + kMargen);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void frmAntropometriaPesoIdeal::Form_Load() {
    // Nothing is handed back unless "&Aceptar" is pressed.
    PesoIdealPromedio.clear();
    PesoIdealCorregido.clear();
    QString talla, peso, imc = QStringLiteral("0");
    // If the evaluation screen is not found, the index stays at 0 and the other texts stay empty.
    // A missing label likewise gives an empty text instead of a null access.
    if (QWidget* pantalla = Ventanas::Busca(QStringLiteral("frmAntropometriaNuevo"))) {
        auto texto = [pantalla](const char* nombre) {
            auto* l = pantalla->findChild<QLabel*>(QString::fromLatin1(nombre));
            return l ? l->text() : QString();
        };
        sexo_ = texto("lblSexo");
        talla = texto("lblTalla");
        peso = texto("lblPeso");
        imc = texto("lblIMC");
    }
    talla_ = Antropometria::LeeValor(talla);
    peso_ = Antropometria::LeeValor(peso);
    txtIMC->setText(imc);
    CalculaPesoIdeal();
}

// Sex, height and weight are those kept at load; just the index is read again from its box. The
// qualified call is needed because this method hides the function of the same name.
void frmAntropometriaPesoIdeal::CalculaPesoIdeal() {
    const Antropometria::PesoIdeal r =
        Antropometria::CalculaPesoIdeal(sexo_, talla_, Decimal4::Lee(txtIMC->text()), peso_);
    txtFields[kPractico]->setText(r.practico);
    txtFields[kHanwi]->setText(r.hanwi);
    txtFields[kSugerido]->setText(r.sugerido);
    txtFields[kPromedio]->setText(r.promedio);
    txtFields[kCorregido]->setText(r.corregido);
}

void frmAntropometriaPesoIdeal::cmdCalcular_Click() {
    Protege([this] { CalculaPesoIdeal(); });
}

void frmAntropometriaPesoIdeal::cmdF_Click(int indice) {
    Protege([indice] { frmAntroFormulas::AbreCarta(indice); });
}

void frmAntropometriaPesoIdeal::cmdAceptar_Click() {
    // The texts are copied as shown, before accept() ends the dialog, because the evaluation
    // screen reads them as soon as it regains control.
    PesoIdealPromedio = txtFields[kPromedio]->text();
    PesoIdealCorregido = txtFields[kCorregido]->text();
    accept();
}
