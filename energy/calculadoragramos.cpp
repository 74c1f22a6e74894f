/*
 * Lays out a fixed-size modal dialog whose text boxes are themselves the working state: each
 * calculation reads the typed boxes, hands the numbers to Reparto and writes the returned texts
 * into the read-only boxes. The constructor fills the inputs and then calls Form_Load, which
 * calculates at once if they can be used; later the calculate button does it. Accepting copies the
 * box texts as they stand, without calculating again. Closing passes through done, which settles
 * the caller's flag, so def_.vuelve must point to a bool that outlives the dialog.
 */
#include "energy/calculadoragramos.h"

#include "core/base/decimal4.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/screens/escala.h"
#include "core/shell/dibujos.h"
#include "energy/iconos.h"
#include "energy/reparto.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace ModZelt;

CalculadoraGramos::CalculadoraGramos(const Definicion& d, const QString& peso, const QString& gramosPorKilo,
                                     const QString& total, QWidget* parent)
    : QDialog(parent), def_(d), total_(total) {
    setObjectName(d.nombre);
    setWindowTitle(d.titulo);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(Px(5190), Px(2775));

    QFont negrita = font();
    negrita.setBold(true);
    const int m = 8, anchoEtiqueta = 96, anchoCaja = 80, alto = 21, paso = 27;
    int y = m;
    // Adds one label and box row and moves y down by 27, so the order of the calls is the order on
    // screen: the first row stands at 8, the second at 35, the third at 62.
    auto fila = [&](const QString& etiqueta, const QString& nombre, bool resultado) {
        auto* l = new QLabel(etiqueta, this);
        // Dropping the three letters of the box's prefix pairs the names: "txtPeso" gives
        // "lblPeso". The lookup of "lblDigestibilidad" further down relies on this.
        l->setObjectName(QStringLiteral("lbl") + nombre.mid(3));
        l->setFont(negrita);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Dibujos::ColorVB(0xA68753));
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        l->setIndent(4);
        l->setGeometry(m, y, anchoEtiqueta, alto);
        auto* t = new QLineEdit(this);
        t->setObjectName(nombre);
        t->setGeometry(m + anchoEtiqueta + 4, y, anchoCaja, alto);
        if (resultado) {
            t->setReadOnly(true);
            // Tab and clicks pass over the result boxes, so the focus stays among the inputs and
            // buttons.
            t->setFocusPolicy(Qt::NoFocus);
            QPalette q = t->palette();
            q.setColor(QPalette::Base, Dibujos::ColorVB(0xC0FFFF));
            q.setColor(QPalette::Text, Dibujos::ColorVB(0xFF0000));
            t->setPalette(q);
        } else {
            t->installEventFilter(this);
        }
        y += paso;
        return t;
    };
    txtPeso = fila(QStringLiteral("Peso:"), QStringLiteral("txtPeso"), false);
    txtGramos = fila(d.etiquetaGramos, d.nombreGramos, false);
    txtPorcentaje = fila(QStringLiteral("Porcentaje:"), QStringLiteral("txtPorcentaje"), true);
    txtCalorias = fila(QStringLiteral("Kcal:"), QStringLiteral("txtCalorias"), true);
    txtGrTotales = fila(QStringLiteral("Grs. Totales:"), QStringLiteral("txtGrTotales"), true);
    // This row comes last so that hiding it leaves no gap between the visible ones. The box still
    // exists because Form_Load and Calcula read its text for proteins.
    txtDigestibilidad = fila(QStringLiteral("% DG.:"), QStringLiteral("txtDigestibilidad"), false);
    txtDigestibilidad->hide();
    findChild<QLabel*>(QStringLiteral("lblDigestibilidad"))->hide();

    const int xBotones = m + anchoEtiqueta + anchoCaja + 24;
    cmdCalcular = new QPushButton(this);
    cmdCalcular->setObjectName(QStringLiteral("cmdCalcular"));
    cmdCalcular->setToolTip(QStringLiteral("Calcular"));
    cmdCalcular->setIcon(IconosEnergia::Calculadora());
    cmdCalcular->setIconSize(QSize(20, 20));
    cmdCalcular->setGeometry(xBotones, m, 34, 34);
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    // Placed from the bottom right corner, with "&Cancelar" below it; width() and height() are
    // right only because setFixedSize has already run.
    cmdAceptar->setGeometry(width() - Px(1095) - m, height() - 2 * Px(375) - m - 6, Px(1095), Px(375));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(width() - Px(1095) - m, height() - Px(375) - m, Px(1095), Px(375));
    // Without this, Enter in a text box would press one of the buttons, as QDialog makes its push
    // buttons auto-default.
    for (QPushButton* b : {cmdCalcular, cmdAceptar, cmdCancelar})
        b->setAutoDefault(false);
    connect(cmdCalcular, &QPushButton::clicked, this, &CalculadoraGramos::cmdCalcular_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &CalculadoraGramos::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &CalculadoraGramos::cmdCancelar_Click);

    txtPeso->setText(peso);
    txtGramos->setText(gramosPorKilo.trimmed().isEmpty() ? QStringLiteral("0") : gramosPorKilo);
    txtDigestibilidad->setText(QStringLiteral("100"));
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    // Must stay last: it reads the three input boxes filled just above.
    Form_Load();
}

// Leaving early shows no message and keeps the result boxes empty, in which case accepting hands
// back a percentage of "0". The digestibility counts only for proteins, since the carbohydrate
// calculation does not take it. Zero is let through.
void CalculadoraGramos::Form_Load() {
    // Computed at once when every input is a number that is not negative.
    const auto peso = Decimal4::Lee(txtPeso->text());
    const auto gramos = Decimal4::Lee(txtGramos->text());
    const auto dig = Decimal4::Lee(txtDigestibilidad->text());
    if (!peso || !gramos || *peso < 0 || *gramos < 0) return;
    if (def_.proteinas && (!dig || *dig < 0)) return;
    Protege([this] { Calcula(); });
}

// The total is the text given at construction, so it does not follow later changes on the energy
// screen. The boxes are written only once all three results exist; an exception before that leaves
// the earlier results showing.
void CalculadoraGramos::Calcula() {
    const Decimal4 peso = Decimal4::DeTexto(txtPeso->text());
    const Decimal4 gramos = Decimal4::DeTexto(txtGramos->text());
    const Decimal4 total = Decimal4::DeTexto(total_);
    const Reparto::Calculo c =
        def_.proteinas
            ? Reparto::CalculaProteinas(gramos, peso, Decimal4::DeTexto(txtDigestibilidad->text()), total)
            : Reparto::CalculaHidratos(gramos, peso, total);
    txtCalorias->setText(c.calorias);
    txtGrTotales->setText(c.gramosTotales);
    txtPorcentaje->setText(c.porcentaje);
}

// Where Form_Load stays silent, this tells the user which input is not a number, the weight first,
// and keeps the previous results. Each return leaves only the lambda, which is the whole body of
// the slot.
void CalculadoraGramos::cmdCalcular_Click() {
    Protege([this] {
        if (!Decimal4::Lee(txtPeso->text())) {
            Mensaje(QStringLiteral("Ingrese Peso."), Msg::vbExclamation, TituloMensajes);
            return;
        }
        if (!Decimal4::Lee(txtGramos->text())) {
            Mensaje(def_.mensajeGramos, Msg::vbExclamation, TituloMensajes);
            return;
        }
        Calcula();
    });
}

// The flag is set before accept(), which goes on to done(); that leaves it alone for an accepted
// result. Only an entirely empty text becomes "0".
void CalculadoraGramos::cmdAceptar_Click() {
    auto oCero = [](const QString& t) { return t.isEmpty() ? QStringLiteral("0") : t; };
    PorcentajeElegido = oCero(txtPorcentaje->text());
    GramosPorKiloElegido = oCero(txtGramos->text());
    *def_.vuelve = true;
    accept();
}

void CalculadoraGramos::cmdCancelar_Click() {
    reject();
}

// accept() and reject() both end here, and QDialog turns the close box into a reject(), so this
// one place clears the flag for each way of cancelling.
void CalculadoraGramos::done(int r) {
    // Cancel and the close box hand nothing back.
    if (r != QDialog::Accepted) *def_.vuelve = false;
    QDialog::done(r);
}

// SoloDecimales may change the key code it gets by reference. Returning true would keep the key
// from the box. The casts hold because o is one of the two line edits and the event a key press.
bool CalculadoraGramos::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == txtPeso || o == txtGramos))
        return FiltraTecla(static_cast<QLineEdit*>(o), static_cast<QKeyEvent*>(e),
                           [](int& t) { SoloDecimales(t); });
    return QDialog::eventFilter(o, e);
}
