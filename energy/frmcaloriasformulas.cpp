/*
 * Builds the explanation cards of the energy methods from a table of texts and shows one of them
 * on request. Tarjetas describes each card as lines of cells with column positions, and the
 * constructor turns each description into a hidden frame of labels. All the frames share one
 * rectangle, so MuestraTarjeta switches cards by visibility alone. The constructor leaves no card
 * visible, so a caller has to pick one through MuestraTarjeta.
 */
#include "energy/frmcaloriasformulas.h"

#include "core/screens/escala.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace ModZelt;

namespace {

// One line of a card: its cells left to right; the first one may be indented.
struct Linea {
    // May hold fewer cells than the card has columns; a line with a single cell then gets the full
    // width.
    QStringList celdas;
    int sangria = 0;
};

struct Tarjeta {
    int indice; // the frame's index in the array
    const char* tag;
    const char* titulo;
    QVector<Linea> lineas;
    // Measured from the card's inner margin, not from the frame's edge.
    QVector<int> columnas; // x of each cell, in pixels
};

// The literals hold accented letters, so they are read as UTF-8.
QString U(const char* t) {
    return QString::fromUtf8(t);
}

// The order of the cards here is free, since each one carries its own index; the indices must
// cover 0 to 4 without repeats, because they are the slots of frm.
QVector<Tarjeta> Tarjetas() {
    auto L = [](std::initializer_list<const char*> celdas, int sangria = 0) {
        Linea l;
        for (const char* c : celdas)
            l.celdas << U(c);
        l.sangria = sangria;
        return l;
    };
    return {
        {3,
         "Metodo Práctico",
         "Metodo Práctico",
         {L({"Bajar de peso", "Peso x 22"}), L({"Peso normal"}), L({"20 a 50 años", "Peso x 25"}, 20),
          L({"50 a 70 años", "Peso x 20"}, 20), L({"mas de 70", "Peso x 15"}, 20),
          L({"Subir (Cat. Leve)", "Peso x 35"}), L({"Subir (Cat Grave)", "Peso x 45"})},
         {0, 170}},
        {1,
         "Ecuación de Miffin",
         "Ecuación de Miffin",
         {L({"Varón", "(10 * Peso) + (6.25 * Talla [cm]) - (5 * Edad) + 5)"}),
          L({"Mujer", "((10 * Peso) + (6.25 * (Talla [cm]) - (5 * Edad) - 161)"})},
         {0, 70}},
        {0,
         "Ecuación de Harris Benedict",
         "Ecuación de Harris Benedict",
         {L({"Varón", "66 + (13.7 * Peso) + (5 * Talla [cm]) - (6.8 * Edad)"}),
          L({"Mujer", "655 + (9.7 * Peso) + (1.8 * Talla [cm]) - (4.7 * Edad)"})},
         {0, 70}},
        {2,
         "Ecuación de F.A.O / O.M.S",
         "Ecuación de F.A.O / O.M.S",
         {L({"Edad", "Varón", "Mujer"}), L({"0 a 3", "60.9 x Peso - 54.5", "61 x Peso - 51"}),
          L({"3 a 10", "22.7 x Peso + 495", "22.5 x Peso + 499"}),
          L({"10 a 18", "17.5 x Peso + 651", "12.2 x Peso + 746"}),
          L({"18 a 30", "15.3 x Peso + 679", "14.7 x Peso + 496"}),
          L({"30 a 60", "11.6 x Peso + 879", "8.7 x Peso + 829"}),
          L({"> 60", "13.5 x Peso + 487", "10.5 x Peso + 596"})},
         {0, 90, 250}},
        {4,
         "Instituto de Medicina",
         "Ecuación del Instituto de Medicina",
         {L({"Varón (Peso Normal)"}),
          L({"662 - 9.53 x Edad [años] + AF* x Peso  (15.91 x [Kg]) + 539.6 x Talla [m] )"}, 20),
          L({"Varon Sobrepeso u Obesidad"}),
          L({"864 - 9,72 x edad [años] + AF* x (14,2 x Peso [kg] + 503 x altura [m] )"}, 20),
          L({"Mujer (Peso Normal)"}),
          L({"354 - 6.91 x Edad [años] + AF* x (9.36 x Peso  [Kg]) + 726 x Talla [m] )"}, 20),
          L({"Mujer Sobrepeso u Obesidad"}),
          L({"387 - 7.31 x edad [años] + AF* x (10,9 x peso [kg] + 660.7 x altura [m] )"}, 20),
          L({"*AF = Actividad Física"})},
         {0}},
    };
}

} // namespace

frmCaloriasFormulas::frmCaloriasFormulas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCaloriasFormulas"));
    setWindowTitle(QStringLiteral(" Fórmulas Calóricas"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    const int m = 8, anchoMarco = 500, altoMarco = 270, altoLinea = 22;
    // Three margins: above the card, between card and button, and below the button.
    setFixedSize(anchoMarco + 2 * m, altoMarco + 3 * m + Px(375));

    QFont negrita = font();
    negrita.setBold(true);
    // The slots stay null until the loop fills them, and MuestraTarjeta uses each one without a
    // check.
    frm.resize(5);
    for (const Tarjeta& t : Tarjetas()) {
        auto* f = new QFrame(this);
        f->setObjectName(QStringLiteral("frm_%1").arg(t.indice));
        // The tag is the search key and may differ from the visible title, as on card 4, so a
        // title can be reworded without breaking the lookup.
        f->setProperty("Tag", U(t.tag));
        f->setFrameShape(QFrame::StyledPanel);
        // The height holds ten lines: they start at 8 + 22 + 8 = 38, and ten of 22 pixels end at
        // 258 of 270.
        f->setGeometry(m, m, anchoMarco, altoMarco);
        int n = 0;
        // Captures the frame and the counter by reference, so it numbers the labels of the current
        // card in the order they are made, the title being 0.
        auto rotulo = [&](const QString& texto, int x, int y, int ancho, bool resalta) {
            auto* l = new QLabel(texto, f);
            l->setObjectName(QStringLiteral("Label_%1_%2").arg(t.indice).arg(n++));
            l->setTextFormat(Qt::PlainText);
            if (resalta) l->setFont(negrita);
            l->setGeometry(x, y, ancho, altoLinea);
        };
        rotulo(U(t.titulo), m, m, anchoMarco - 2 * m, true);
        int y = m + altoLinea + 8;
        for (const Linea& l : t.lineas) {
            for (int c = 0; c < l.celdas.size(); ++c) {
                const int x = m + (c == 0 ? l.sangria : 0) + t.columnas.value(c);
                // A cell ends where the next column begins, or at the right margin when no cell
                // follows. On card 2 the second cell runs from x = 98 to 258, and the 4 pixels of
                // gap leave it 156 wide.
                const int fin = c + 1 < t.columnas.size() && c + 1 < l.celdas.size() ? m + t.columnas[c + 1]
                                                                                     : anchoMarco - m;
                // The FAO table's headings stand out like the card's title.
                rotulo(l.celdas[c], x, y, fin - x - 4, t.indice == 2 && &l == &t.lineas.first());
            }
            y += altoLinea;
        }
        f->hide();
        frm[t.indice] = f;
    }

    Command1 = new QPushButton(QStringLiteral("&Aceptar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(width() - Px(1095) - m, height() - Px(375) - m, Px(1095), Px(375));
    connect(Command1, &QPushButton::clicked, this, &frmCaloriasFormulas::Command1_Click);
    // Uses the dialog's size, so it has to follow setFixedSize.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

// The comparison is exact, accents and capitals included. Every frame is visited even after a
// match, because the card shown before must be hidden.
bool frmCaloriasFormulas::MuestraTarjeta(const QString& formula) {
    bool hallada = false;
    for (QFrame* f : frm) {
        const bool esta = f->property("Tag").toString() == formula;
        f->setVisible(esta);
        hallada = hallada || esta;
    }
    return hallada;
}

void frmCaloriasFormulas::Command1_Click() {
    close();
}
