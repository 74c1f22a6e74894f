/*
 * Shows one food in a small dialog and, for an amount typed by the user, fills a grid with the
 * foods that can take its place. The constructor builds the widgets and then loads the food named
 * by the shared CodigoAlimento into the read-only boxes, keeping its number in alimento_. Enter in
 * the amount box is caught by the event filter and handed to the key handler, which passes
 * alimento_ and the typed text to Reemplazos::ListaReemplazos. Each list starts from a reset grid,
 * so the results of one amount do not mix with those of the next.
 */
#include "distribution/frmreemyali.h"

#include "distribution/reemplazos.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/numeros.h"
#include "core/database/recordset.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/lineastexto.h"
#include "core/screens/listas.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>

using namespace ModZelt;

namespace {

constexpr int AltoLinea = 255;         // twips of one wrapped line of a candidate's row
// The grid's column and the hidden box Text2 both take this width. They have to stay equal: row
// heights come from the text as it wraps in Text2, so a different column would wrap at other
// places than those measured.
constexpr int AnchoDescripcion = 4600; // twips of the descriptions' column

// The food with its catalogue group; a food without a group or without values still
// shows who it is.
const QString ConsultaAlimento = QStringLiteral(
    "SELECT nAlimentos.IdAlimento, nAlimentos.Descripcion, nAlimentosGrupos.Descripcion AS Grupo "
    "FROM nAlimentos LEFT JOIN nAlimentosGrupos ON nAlimentos.IdGrupo = nAlimentosGrupos.IdGrupo "
    "WHERE nAlimentos.IdAlimento = ?");

// Labels paint with the Window and WindowText roles, line edits with Base and Text. Setting both
// pairs lets one function colour both kinds of widget.
void Colores(QWidget* w, unsigned int fondo, const QColor& texto) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    for (auto rol : {QPalette::Window, QPalette::Base})
        p.setColor(rol, Dibujos::ColorVB(fondo));
    for (auto rol : {QPalette::WindowText, QPalette::Text})
        p.setColor(rol, texto);
    w->setPalette(p);
}

} // namespace

frmReemyAli::frmReemyAli(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmReemyAli"));
    Arma();
    // Comes after Arma because Form_Load writes to the boxes and the grid at once.
    Protege([this] { Form_Load(); });
}

void frmReemyAli::Arma() {
    setWindowTitle(QStringLiteral(" Verificar Reemplazos"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Px(5910), Px(5430));
    PintaFondo(this, Dibujos::ColorVB(0x808080));

    auto etiqueta = [this](const char* texto, const char* nombre) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        l->setObjectName(QString::fromLatin1(nombre));
        Colores(l, 0xE0E0E0, Qt::black);
        return l;
    };
    lbl1 = new QLabel(this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setTextFormat(Qt::PlainText);
    lbl1->setAlignment(Qt::AlignCenter);
    Colores(lbl1, 0xA68753, Qt::white);
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text4 = new QLineEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    for (QLineEdit* t : {Text3, Text4}) {
        t->setReadOnly(true);
        Colores(t, 0xA68753, Qt::white);
    }
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignCenter);
    QFont arial(QStringLiteral("Arial"), 9);
    arial.setBold(true);
    Text1->setFont(arial);
    Text1->installEventFilter(this);

    constexpr int x = 120, anchoEtiqueta = 1200, alto = 315;
    // What the 5910 twips leave after both margins and the label: 5910 - 240 - 1200 = 4470.
    const int anchoCaja = 5910 - 2 * x - anchoEtiqueta;
    Ubica(etiqueta(" Código:", "Label1"), lbl1, x, 120, anchoEtiqueta, 1000, alto);
    Ubica(etiqueta(" Grupo:", "Label3"), Text3, x, 495, anchoEtiqueta, anchoCaja, alto);
    Ubica(etiqueta(" Descripción:", "Label5"), Text4, x, 870, anchoEtiqueta, anchoCaja, alto);
    Ubica(etiqueta(" Cantidad:", "Label2"), Text1, x, 1245, anchoEtiqueta, 735, alto);

    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Flex->setGeometry(Px(x), Px(1680), Px(5910 - 2 * x), Px(3015));
    Flex->WordWrap(true);

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    Text2->setFont(tahoma);
    Flex->setFont(tahoma); // drawn in the font it is measured in
    Text2->setGeometry(0, 0, Px(AnchoDescripcion), Px(600));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->hide();

    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    // A QDialog presses an auto-default button on Enter, and here Enter has to ask for the list,
    // not close the window.
    cmdAceptar->setAutoDefault(false);
    cmdAceptar->setGeometry(Px(5910 - x - 1215), Px(4845), Px(1215), Px(405));
    connect(cmdAceptar, &QPushButton::clicked, this, &frmReemyAli::cmdAceptar_Click);
}

// Leaves the heading and one data row of height 0, so the grid looks empty although it has two
// rows. A caller that fills row 1 must give it a height again, as Text1_KeyPress does.
void frmReemyAli::PreparaGrilla() {
    Flex->Redraw(false);
    Flex->Clear();
    Flex->Rows(2);
    Flex->FixedRows(1);
    Flex->FixedCols(0);
    Flex->FormatString(QStringLiteral("|^Cantidad|<Descripción"));
    Flex->ColWidth(0, 0);
    Flex->ColWidth(1, 800);
    Flex->ColWidth(2, AnchoDescripcion);
    Flex->ColAlignment(1, Qt::AlignCenter);
    Flex->ColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    Flex->RowHeight(1, 0);
    Flex->Redraw(true);
}

void frmReemyAli::Form_Load() {
    lbl1->clear();
    Text3->clear();
    Text4->clear();
    PreparaGrilla();
    // The limits are those of qint64 itself, so they turn no number away. A code that cannot be
    // read as an integer ends the load here, with the boxes blank and alimento_ still -1.
    const auto codigo =
        LeeEntero(CodigoAlimento, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    if (!codigo) return;
    alimento_ = *codigo;
    const RsPtr rs = AbreRecordset(ConsultaAlimento, {*codigo});
    if (rs->Eof()) return;
    lbl1->setText(rs->Texto(QStringLiteral("IdAlimento")));
    Text4->setText(QStringLiteral(" ") + rs->Texto(QStringLiteral("Descripcion")));
    Text3->setText(QStringLiteral(" ") + rs->Texto(QStringLiteral("Grupo")));
    // A text longer than its box would otherwise stay scrolled to its end; position 0 brings its
    // beginning into view.
    Text3->setCursorPosition(0);
    Text4->setCursorPosition(0);
}

void frmReemyAli::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    // The grid is reset before the checks, so an amount without candidates leaves it empty instead
    // of showing the list of the amount before.
    PreparaGrilla();
    if (alimento_ < 0) return;
    const QVector<Reemplazos::Candidato> lista =
        Reemplazos::ListaReemplazos(alimento_, Text1->text(), Reemplazos::FuenteBase());
    if (lista.isEmpty()) return;
    Flex->Redraw(false);
    // One row more than there are candidates, for the heading: three candidates give four rows,
    // and entry i goes to row i + 1.
    Flex->Rows(1 + lista.size());
    for (int i = 0; i < lista.size(); ++i) {
        const int fila = i + 1;
        Flex->TextMatrix(fila, 1, QString::number(lista[i].cantidad));
        Flex->TextMatrix(fila, 2, lista[i].descripcion);
        // This also undoes the height 0 that PreparaGrilla left on row 1.
        Flex->RowHeight(fila, AltoTexto(lista[i].descripcion, Text2->font(), AnchoTexto(Text2), AltoLinea));
        Flex->Row(fila);
        PintaFila(fila, 0, Flex);
    }
    Flex->Row(1);
    Flex->Redraw(true);
}

void frmReemyAli::cmdAceptar_Click() {
    close();
}

// Both Enter keys, the main one and the keypad's, become code 13 for Text1_KeyPress. Returning
// true ends the event here, so neither the line edit nor the dialog acts on it; other keys go on
// as usual.
bool frmReemyAli::eventFilter(QObject* o, QEvent* e) {
    if (o == Text1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            int tecla = 13;
            Protege([&] { Text1_KeyPress(tecla); });
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
