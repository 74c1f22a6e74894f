/*
 * Shows help cards that explain how each index or ideal weight is worked out; the texts are fixed
 * and nothing is calculated here. The constructor builds eleven framed pages plus a blank one in a
 * stack, filling each through the chained calls of a short-lived Carta. AbreFormula and AbreCarta
 * open the window modally and choose the page by Tag or by index. Both ways end in MuestraCarta,
 * which switches the page and then calls Ajusta so that the window shrinks or grows to fit it.
 */
#include "anthropometry/frmantroformulas.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/screens/escala.h"
#include "core/screens/ubica.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace ModZelt;

namespace {

// In twips, turned to pixels by Px. The cards and the stack both take this width, so a page fills
// the stack exactly.
const int kAnchoCarta = Px(3735);

// Plain text is forced because QLabel otherwise guesses at markup, and cells such as "< 18.5" or
// "<= 0" must appear as typed.
QLabel* Texto(const QString& texto, QWidget* padre, Qt::Alignment alineacion = Qt::AlignCenter) {
    auto* l = new QLabel(texto, padre);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alineacion);
    return l;
}

// One card: its title, the formula and the table of the classes, top to bottom.
class Carta {
  public:
    // Giving the layout its frame installs it there, so the frame owns the layout and the labels.
    // The Carta itself can therefore be a temporary that dies at the end of its statement. Use one
    // Carta per frame, since a widget accepts only one layout.
    Carta(QFrame* marco) : marco_(marco), v_(new QVBoxLayout(marco)) {
        v_->setContentsMargins(8, 6, 8, 8);
        v_->setSpacing(4);
    }
    // Like the other building steps it returns the same object, so the order of the chained calls
    // is the order on the card from top to bottom.
    Carta& Titulo(const QString& texto) {
        QLabel* l = Texto(texto, marco_, Qt::AlignLeft | Qt::AlignVCenter);
        QFont f = l->font();
        f.setBold(true);
        f.setUnderline(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: #0000C0"));
        v_->addWidget(l);
        return *this;
    }
    // The numerator over a rule over the denominator, a factor beside the fraction.
    Carta& Fraccion(const QString& numerador, const QString& denominador, const QString& factor = {}) {
        // The grid has the numerator in row 0, the rule in row 1 and the denominator in row 2. A
        // factor sits in column 1 across all three rows, which centres it on the rule.
        auto* g = new QGridLayout;
        g->setSpacing(1);
        g->addWidget(Texto(numerador, marco_), 0, 0);
        auto* raya = new QFrame(marco_);
        raya->setFrameShape(QFrame::HLine);
        raya->setFixedHeight(2);
        raya->setStyleSheet(QStringLiteral("background: black"));
        g->addWidget(raya, 1, 0);
        g->addWidget(Texto(denominador, marco_), 2, 0);
        if (!factor.isEmpty()) g->addWidget(Texto(factor, marco_), 0, 1, 3, 1);
        // The stretches on both sides keep the fraction at its natural width, so the rule is as
        // long as the wider of its two texts and not as wide as the card.
        auto* h = new QHBoxLayout;
        h->addStretch();
        h->addLayout(g);
        h->addStretch();
        v_->addLayout(h);
        return *this;
    }
    Carta& Linea(const QString& texto) {
        v_->addWidget(Texto(texto, marco_));
        return *this;
    }
    // A formula of one sex under the sex's name.
    Carta& Sexo(const QString& sexo, const QString& formula) {
        // The name is set apart in bold at the left, while the formula goes through Linea and is
        // centred below it.
        QLabel* l = Texto(sexo, marco_, Qt::AlignLeft | Qt::AlignVCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        v_->addWidget(l);
        return Linea(formula);
    }
    // Boxed rows of ranges and classes, under bold headings when there are any.
    Carta& Tabla(const QList<QStringList>& filas, const QStringList& encabezados = {}) {
        auto* g = new QGridLayout;
        g->setSpacing(-1);
        // With no gaps the boxes of neighbouring cells touch and read as one ruled table.
        g->setHorizontalSpacing(0);
        g->setVerticalSpacing(0);
        int r = 0;
        auto celda = [&](const QString& t, int fila, int columna, bool negrita) {
            QLabel* l = Texto(t, marco_);
            l->setFrameShape(QFrame::Box);
            l->setMargin(2);
            if (negrita) {
                QFont f = l->font();
                f.setBold(true);
                l->setFont(f);
            }
            g->addWidget(l, fila, columna);
        };
        // Headings take row 0 and push the data down to row 1; without them the data starts at row
        // 0. The weight-change table has one heading row and four data rows, so it fills rows 0 to
        // 4.
        if (!encabezados.isEmpty()) {
            for (int c = 0; c < encabezados.size(); ++c)
                celda(encabezados[c], r, c, true);
            ++r;
        }
        for (const QStringList& fila : filas) {
            // Each row sets its own number of cells, so rows of unequal length would leave holes
            // at the right.
            for (int c = 0; c < fila.size(); ++c)
                celda(fila[c], r, c, false);
            ++r;
        }
        v_->addSpacing(2);
        v_->addLayout(g);
        return *this;
    }
    // The stretch takes up spare height and keeps the content at the top. It must come last, as
    // anything added later would land below it; returning nothing ends the chain.
    void Fin() { v_->addStretch(); }

  private:
    // Parent of the labels and rules made by the building steps.
    QFrame* marco_;
    QVBoxLayout* v_;
};

} // namespace

frmAntroFormulas::frmAntroFormulas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAntroFormulas"));
    setWindowTitle(QStringLiteral(" Fórmulas"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    cartas = new QStackedWidget(this);
    cartas->setObjectName(QStringLiteral("cartas"));
    // The blank page is a plain QWidget and is added first, so card 0 is page 1 of the stack.
    // Pages are chosen by pointer for that reason, never by stack position.
    vacia_ = new QWidget(cartas);
    cartas->addWidget(vacia_);
    // All frames exist before any is filled, so the cards below can be written in any order and
    // frm[i] is still card i.
    for (int i = 0; i <= 10; ++i) {
        auto* f = new QFrame(cartas);
        f->setObjectName(QStringLiteral("frm_%1").arg(i));
        f->setFrameShape(QFrame::Box);
        f->setFixedWidth(kAnchoCarta);
        frm.append(f);
        cartas->addWidget(f);
    }
    auto tag = [this](int i, const char* t) { frm[i]->setProperty("Tag", QString::fromUtf8(t)); };

    // Height is in metres: 70 kg at 1.75 m gives 70 / 3.0625 = 22.9, which falls in "Peso Normal".
    tag(8, "IMC");
    Carta(frm[8])
        .Titulo(QStringLiteral("IMC:"))
        .Fraccion(QStringLiteral("Peso"), QStringLiteral("Talla [mts] x Talla [mts]"))
        .Tabla({{QStringLiteral(" < 18.5 "), QStringLiteral("Bajo Peso")},
                {QStringLiteral("18.5 a 24.9 "), QStringLiteral("Peso Normal")},
                {QStringLiteral("25 a 29.9"), QStringLiteral("Sobrepeso")},
                {QStringLiteral("30 a 34.9"), QStringLiteral("Obesidad 1º")},
                {QStringLiteral("35 a 39.9"), QStringLiteral("Obesidad 2º")},
                {QStringLiteral(">= 40"), QStringLiteral("Obesidad Mórbida")}})
        .Fin();

    // Both measures need the same unit: a height of 170 over a wrist of 17 gives 10, "Mediana".
    tag(9, "Contextura Corporal");
    Carta(frm[9])
        .Titulo(QStringLiteral("Contextura:"))
        .Fraccion(QStringLiteral("Talla"), QStringLiteral("Circunferencia Muñeca"))
        .Tabla({{QStringLiteral("> 10.4"), QStringLiteral("Pequeña")},
                {QStringLiteral("9.6 a 10.4"), QStringLiteral("Mediana")},
                {QStringLiteral("< 9.6"), QStringLiteral("Grande")}})
        .Fin();

    tag(5, "% Peso Ideal");
    Carta(frm[5])
        .Titulo(QStringLiteral("% Peso Ideal:"))
        .Fraccion(QStringLiteral("Peso "), QStringLiteral(" Peso Ideal x 100"))
        .Tabla({{QStringLiteral(" < 75"), QStringLiteral("Desnutrición Severa")},
                {QStringLiteral("75 a 84"), QStringLiteral("Desnutrición Moderada")},
                {QStringLiteral("85 a 89"), QStringLiteral("Desnutrición Leve")},
                {QStringLiteral("90 a 109"), QStringLiteral("Normal o Estandar")},
                {QStringLiteral("110 a 119"), QStringLiteral("Sobrepeso")},
                {QStringLiteral("120 a 139"), QStringLiteral("Obesidad 1º")},
                {QStringLiteral("140 a 179"), QStringLiteral("Obesidad 2º")},
                {QStringLiteral(">= 180"), QStringLiteral("Obesidad Mórbida")}})
        .Fin();

    // The two formulas differ only in the factor after 10.8, 1 for men and 0 for women. With an
    // IMC of 25 at age 40 a man gets 30 + 9.2 - 10.8 - 5.4 = 23, under his limit of 25, and a
    // woman 33.8, over hers of 30.
    tag(6, "% Masa Grasa");
    Carta(frm[6])
        .Titulo(QStringLiteral("% Masa Grasa:"))
        .Sexo(QStringLiteral("Varón"), QStringLiteral("(1.2 x IMC) + 0.23  x Edad  - 10.8  x 1 - 5.4"))
        .Sexo(QStringLiteral("Mujer"), QStringLiteral("(1.2 x IMC) + 0.23  x Edad  - 10.8  x 0 - 5.4"))
        .Tabla({{QStringLiteral("Varón > 25"), QStringLiteral("Obesidad")},
                {QStringLiteral("Mujer > 30"), QStringLiteral("Obesidad")}})
        .Fin();

    // A weight of 80 against an ideal of 70 gives 10 / 70 x 100 = 14.3, in the "Sobrepeso" row.
    tag(7, "% Sobrepeso");
    Carta(frm[7])
        .Titulo(QStringLiteral("% Sobrepeso"))
        .Fraccion(QStringLiteral("( Peso - Peso Ideal ) "), QStringLiteral("Peso Ideal"),
                  QStringLiteral("x 100"))
        .Tabla({{QStringLiteral("<= 0"), QStringLiteral("No Presenta")},
                {QStringLiteral("0 a 20"), QStringLiteral("Sobrepeso")},
                {QStringLiteral("20 a 29"), QStringLiteral("Obesidad Media")},
                {QStringLiteral(">= 30"), QStringLiteral("Obesidad Grave")}})
        .Fin();

    // Falling from 80 to 76 is 4 / 80 x 100 = 5 %: significant over one month, grave over one
    // week.
    tag(3, "% Cambio de Peso (PCP)");
    Carta(frm[3])
        .Titulo(QStringLiteral("% Cambio de Peso (PCP)"))
        .Fraccion(QStringLiteral("Peso  Habitual - Peso"), QStringLiteral("Peso Habitual"),
                  QStringLiteral("x 100"))
        .Tabla({{QStringLiteral("1 semana"), QStringLiteral("1 a 2 %"), QStringLiteral("+ 2 %")},
                {QStringLiteral("1 mes"), QStringLiteral("5 %"), QStringLiteral("+ 5 %")},
                {QStringLiteral("3 meses"), QStringLiteral("7,5 %"), QStringLiteral("+ 7,5 %")},
                {QStringLiteral("6 meses"), QStringLiteral("10 %"), QStringLiteral("+ 10 %")}},
               {QStringLiteral("Tiempo"), QStringLiteral("Significativa"), QStringLiteral("Grave")})
        .Fin();

    // Each sex has its own table, and the second heading names the sex. A ratio of 0.90 is in no
    // row for men but is "Obesidad Androide" for women.
    tag(10, "Indice Cintura / Cadera");
    Carta(frm[10])
        .Titulo(QStringLiteral("Indice Cintura / Cadera"))
        .Linea(QStringLiteral("Circ. Cintura / Circ. Cadera"))
        .Tabla({{QStringLiteral("> 0.95"), QStringLiteral("Obesidad Androide")},
                {QStringLiteral("<  0.75"), QStringLiteral("Obesidad Ginoide")}},
               {QStringLiteral("Valor"), QStringLiteral("Hombres")})
        .Tabla({{QStringLiteral("> 0.85"), QStringLiteral("Obesidad Androide")},
                {QStringLiteral("< 0.70"), QStringLiteral("Obesidad Ginoide")}},
               {QStringLiteral("Valor"), QStringLiteral("Mujeres")})
        .Fin();

    // This card and cards 1, 2 and 4 get no Tag because they explain weight methods, not indices;
    // open them by number with AbreCarta. Here an IMC of 22 at 1.70 m gives 63.6 kg.
    Carta(frm[0])
        .Titulo(QStringLiteral("Según IMC sugerido"))
        .Linea(QStringLiteral("IMC * ( Talla * Talla )"))
        .Fin();
    // Height is in centimetres here: 160 gives 47.7 + 10.88 = 58.58 for a man and 45.5 + 9.08 =
    // 54.58 for a woman.
    Carta(frm[1])
        .Titulo(QStringLiteral("Fórmula de Hanwi:"))
        .Sexo(QStringLiteral("Varón"), QStringLiteral("47.7 + ( Talla  - 150) * 2.72 / 2.5"))
        .Sexo(QStringLiteral("Mujer"), QStringLiteral("45.5 + ( Talla  - 150) * 2.27 / 2.5"))
        .Fin();
    // At 170 cm a man gets 70, and a woman 70 less its tenth, 63.
    Carta(frm[2])
        .Titulo(QStringLiteral("Metodo Práctico:"))
        .Sexo(QStringLiteral("Varón"), QStringLiteral("(Talla) - 100"))
        .Sexo(QStringLiteral("Mujer"), QStringLiteral("(Talla - 100 ) - 10%"))
        .Fin();
    // A weight of 80 with an ideal of 60 gives 20 x 0.25 + 60 = 65.
    Carta(frm[4])
        .Titulo(QStringLiteral("Peso Ideal Corregido"))
        .Linea(QStringLiteral("(Peso - Peso Ideal) x 0.25 + Peso Ideal"))
        .Fin();

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Command1 = Boton(Frame1, QStringLiteral("Command1"), QStringLiteral("&Aceptar"));
    Command1->setFixedSize(Px(1095), Px(375));
    auto* h = new QHBoxLayout(Frame1);
    h->setContentsMargins(0, 0, 0, 0);
    h->addStretch();
    h->addWidget(Command1);
    h->addStretch();

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(Px(120), Px(120), Px(120), Px(120));
    v->setSpacing(Px(120));
    v->addWidget(cartas);
    v->addWidget(Frame1);
    connect(Command1, &QPushButton::clicked, this, &frmAntroFormulas::Command1_Click);
    // Starts on the blank page. This must follow the creation of the window's layout, which Ajusta
    // uses.
    MuestraCarta(-1);
}

// The Tags set in the constructor must match the catalogue's descriptions letter by letter, case
// and spaces included. An index renamed on one side only opens on the blank page.
void frmAntroFormulas::MuestraTag(const QString& tag) {
    for (int i = 0; i < frm.size(); ++i)
        if (frm[i]->property("Tag").toString() == tag) return MuestraCarta(i);
    MuestraCarta(-1);
}

void frmAntroFormulas::MuestraCarta(int indice) {
    if (indice >= 0 && indice < frm.size())
        cartas->setCurrentWidget(frm[indice]);
    else
        cartas->setCurrentWidget(vacia_);
    Ajusta();
}

// The blank page is no QFrame, so the cast gives null, which is not in the list, and indexOf
// answers -1.
int frmAntroFormulas::CartaVisible() const {
    return frm.indexOf(qobject_cast<QFrame*>(cartas->currentWidget()));
}

// The window is as tall as the card it shows.
void frmAntroFormulas::Ajusta() {
    QWidget* actual = cartas->currentWidget();
    // A stack's own size hint covers its largest page, so the height is taken from the current
    // page alone. The blank page counts as 0, leaving just the button and the margins.
    const int alto = actual == vacia_ ? 0 : actual->sizeHint().height();
    cartas->setFixedSize(kAnchoCarta, alto);
    // The layout must be recomputed before sizeHint is read, or the window could be fixed at the
    // previous card's size.
    layout()->activate();
    setFixedSize(sizeHint());
}

void frmAntroFormulas::Command1_Click() {
    accept();
}

void frmAntroFormulas::AbreFormula(const QString& descripcion) {
    VuelveDeDialogo = true;
    // The card is chosen in the callback that receives the window. The text is captured by
    // reference, so the callback has to run before this function returns.
    Ventanas::AbreModal(QStringLiteral("frmAntroFormulas"), [&](QWidget* w) {
        if (auto* f = qobject_cast<frmAntroFormulas*>(w)) f->MuestraTag(descripcion);
    });
}

void frmAntroFormulas::AbreCarta(int indice) {
    VuelveDeDialogo = true;
    // An index outside 0 to 10 still opens the window, on the blank page.
    Ventanas::AbreModal(QStringLiteral("frmAntroFormulas"), [&](QWidget* w) {
        if (auto* f = qobject_cast<frmAntroFormulas*>(w)) f->MuestraCarta(indice);
    });
}
