/*
 * Builds and runs a screen of three grids: the foods on top, the catalogue's measures at the
 * bottom left and the links between both at the bottom right. The constructor creates the controls
 * and then loads the grids from EquivalenciasAlimentos. Picking a food copies its code into the
 * hidden txt, and from there it decides which links are shown, which food a new link gets and
 * which code the picker receives. The links grid holds the links of all foods together and hides
 * those of the others with a row height of 0. Adding and removing change that grid alone, until
 * cmdAceptar_Click hands its rows to GrabaVinculos.
 */
#include "foods/frmalimentosyequivalencias.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/numeros.h"
#include "core/platform/imagenes.h"
#include "core/reports/informes.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/lineastexto.h"
#include "core/screens/listas.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"
#include "foods/cabeceraalimento.h"
#include "foods/equivalenciasalimentos.h"
#include "foods/frmaliyequi.h"
#include "foods/frmequivalencias.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>

using namespace ModZelt;

namespace {

constexpr int AltoVinculo = 255;     // twips of a shown link
constexpr int AltoLineaNombre = 270; // twips per wrapped line of a food's name
// The mark is a picture in this last column, not a text, so the mark tests look at the cell's
// image.
constexpr int ColMarca = 6;

// The links and measures grids: measure, food, name, quantity, range and the mark.
const QString FormatoEquivalencias =
    QStringLiteral("IdEquivalencia|IdAlimento|<Descripción|^Cant.|>Desde|>Hasta|^");

// Position and width come in twips and pass through Px; the height is fixed, so the bars on one
// row line up with each other.
QLabel* Barra(QWidget* padre, const QString& texto, const char* nombre, int x, int y, int ancho) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    ColoreaTitulo(l);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setIndent(Px(60));
    l->setGeometry(Px(x), Px(y), Px(ancho), Px(315));
    return l;
}

// The pictures of the three buttons: the catalogue (a list), the link (an arrow towards the
// food's links) and the removal (a red bar).
QIcon Icono(int cual) {
    // The shapes are laid out for a canvas of 16 by 16; a value of cual other than 1 or 2 gives
    // the removal picture.
    return QIcon(Lienzo(16, [&](QPainter& p) {
        if (cual == 1) {
            p.setPen(QColor(0x42, 0x42, 0x42));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 1.5, 11, 13));
            p.setPen(QPen(QColor(0x1e, 0x88, 0xe5), 1.5));
            for (double y : {5.0, 8.0, 11.0})
                p.drawLine(QPointF(5, y), QPointF(11, y));
        } else if (cual == 2) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x2e, 0x7d, 0x32));
            p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(8, 6), QPointF(8, 2.5), QPointF(14, 8),
                                     QPointF(8, 13.5), QPointF(8, 10), QPointF(2, 10)}));
        } else {
            p.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
        }
    }));
}

QPushButton* Boton(QWidget* padre, const QString& texto, const char* nombre, int x, int ancho = 1095) {
    // The qualified name reaches the shared factory, which takes the object name before the text,
    // the reverse of this helper's own order.
    QPushButton* b = ModZelt::Boton(padre, QString::fromLatin1(nombre), texto);
    b->setGeometry(Px(x), Px(7200), Px(ancho), Px(375));
    return b;
}

// The layout of the links and measures grids, with one empty row.
void FormaEquivalencias(FlexGrid* g, const int (&anchos)[7]) {
    g->Clear();
    g->FixedCols(0);
    // One heading row and one blank row; callers with data set the row count again afterwards.
    g->Rows(2);
    g->FormatString(FormatoEquivalencias);
    // A width of 0 hides a column while its cells stay readable through TextMatrix, which is how
    // both codes travel unseen.
    for (int c = 0; c < 7; ++c)
        g->ColWidth(c, anchos[c]);
    g->ColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    g->ColAlignment(3, Qt::AlignHCenter | Qt::AlignVCenter);
    g->ColAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    g->ColAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    g->ColAlignment(6, Qt::AlignHCenter | Qt::AlignVCenter);
}

// Columns 0 and 1, the two codes, are hidden in both grids, and the measures grid hides the mark
// column too. The visible widths add up to 4250 of the 4575 twips of FlexEqui and to 3300 of the
// 3615 of Flex, so a wider column needs room taken from another one.
constexpr int AnchosVinculos[7] = {0, 0, 2150, 550, 650, 600, 300};
constexpr int AnchosMedidas[7] = {0, 0, 1600, 500, 600, 600, 0};

} // namespace

frmAlimentosyEquivalencias::frmAlimentosyEquivalencias(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmAlimentosyEquivalencias"));
    // Arma comes first: Form_Load fills the grids through pointers that are null until Arma has
    // created them.
    Arma();
    Protege([this] { Form_Load(); });
    CentraEnPantalla(this);
}

void frmAlimentosyEquivalencias::Arma() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Alimentos y Equivalencias"));
    // The controls sit at computed positions with no layout behind them, so nothing would follow a
    // change of size.
    setFixedSize(Px(8535), Px(7815));

    Barra(this, QStringLiteral("Alimentos"), "Label1", 120, 120, 8295);
    FlexAli = new FlexGrid(this);
    FlexAli->setObjectName(QStringLiteral("FlexAli"));
    FlexAli->setGeometry(Px(120), Px(480), Px(8295), Px(3255));
    FlexAli->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FlexAli->WordWrap(true);

    auto* marco = new QGroupBox(QStringLiteral("Filtro"), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setGeometry(Px(120), Px(3840), Px(8295), Px(855));
    auto* segun = new QLabel(QStringLiteral(" Según : "), marco);
    segun->setObjectName(QStringLiteral("Label2"));
    cboFiltro = new QComboBox(marco);
    cboFiltro->setObjectName(QStringLiteral("cboFiltro"));
    // txtfiltro_Change compares the current text with "Grupo" to choose the field, and any other
    // text means the description; renaming this entry needs the same change there.
    cboFiltro->addItems({QStringLiteral("Descripción"), QStringLiteral("Grupo")});
    txtfiltro = new QLineEdit(marco);
    txtfiltro->setObjectName(QStringLiteral("txtfiltro"));
    Option1 = new QRadioButton(QStringLiteral("Buscar al principio"), marco);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("En cualquier parte"), marco);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option1->setChecked(true);
    auto* registros = new QLabel(QStringLiteral("Registros:"), marco);
    registros->setObjectName(QStringLiteral("Label3"));
    lbltotal = new QLabel(marco);
    lbltotal->setObjectName(QStringLiteral("lbltotal"));
    // From the right: the count, the two options stacked, and the filter box takes the rest.
    const QFontMetrics fm(font());
    // Text is measured in pixels, but the positions here are in twips, so the width plus its extra
    // pixels is converted.
    auto twips = [&fm](const QString& t, int extra) {
        return static_cast<int>(Twips(fm.horizontalAdvance(t) + extra));
    };
    // The count has no text yet, so five zeros reserve the room for it.
    const int anchoRegistros = twips(registros->text(), 6), anchoTotal = twips(QStringLiteral("00000"), 6);
    // Worked back from the frame's right edge: with a label of 700 and a count of 500 twips, the
    // label starts at 8295 - 90 - 700 - 500 = 7005.
    const int xRegistros = 8295 - 90 - anchoRegistros - anchoTotal;
    Ubica(registros, lbltotal, xRegistros, 330, anchoRegistros, anchoTotal, 315);
    // Both options take the wider one's width, so neither text is cut and they share one left
    // edge.
    const int anchoOpcion = std::max(twips(Option1->text(), 26), twips(Option2->text(), 26));
    const int xOpciones = xRegistros - 120 - anchoOpcion;
    Option1->setGeometry(Px(xOpciones), Px(210), Px(anchoOpcion), Px(285));
    Option2->setGeometry(Px(xOpciones), Px(495), Px(anchoOpcion), Px(285));
    const int x = Ubica(segun, cboFiltro, 120, 330, 0, 1455, 315);
    // The box starts 120 twips after the combo and ends 150 before the options. With x at 2400 and
    // xOpciones at 5000 it starts at 2520, is 2330 wide and ends at 4850.
    Ubica(nullptr, txtfiltro, x + 120, 330, 0, xOpciones - 150 - x - 120, 315);

    Barra(this, QStringLiteral("Equivalencias del sistema"), "Label4", 120, 4800, 2775);
    XpBs1 = BotonImagen(this, QStringLiteral("XpBs1"), Icono(1), QStringLiteral("Tabla de equivalencias"));
    XpBs1->setGeometry(Px(3000), Px(4800), Px(375), Px(315));
    XpBs2 = BotonImagen(this, QStringLiteral("XpBs2"), Icono(2),
                        QStringLiteral("Agregar la equivalencia al alimento"));
    // A pixel right of its place, so the two buttons do not overlap.
    XpBs2->setGeometry(Px(3390), Px(4800), Px(375), Px(315));
    Barra(this, QStringLiteral("Equivalencias del alimento seleccionado"), "Label5", 3840, 4800, 4095);
    XpBs3 = BotonImagen(this, QStringLiteral("XpBs3"), Icono(3),
                        QStringLiteral("Quitar las equivalencias marcadas"));
    XpBs3->setGeometry(Px(8040), Px(4800), Px(375), Px(315));

    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setGeometry(Px(120), Px(5160), Px(3615), Px(1455));
    FlexEqui = new FlexGrid(this);
    FlexEqui->setObjectName(QStringLiteral("FlexEqui"));
    FlexEqui->setGeometry(Px(3840), Px(5160), Px(4575), Px(1815));
    for (FlexGrid* g : {Flex, FlexEqui}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->ColumnaAyuda(2);
    }
    auto* filtrar = new QLabel(QStringLiteral("Filtrar:"), this);
    filtrar->setObjectName(QStringLiteral("Label6"));
    txtFiltroEqui = new QLineEdit(this);
    txtFiltroEqui->setObjectName(QStringLiteral("txtFiltroEqui"));
    Ubica(filtrar, txtFiltroEqui, 120, 6720, 1080, 2535, 315);

    cmdAceptar = Boton(this, QStringLiteral("&Aceptar"), "cmdAceptar", 240);
    cmdImprimir = Boton(this, QStringLiteral("&Imprimir"), "cmdImprimir", 1440);
    cmdEquivalencia = Boton(this, QStringLiteral("&Equivalencia"), "cmdEquivalencia", 2640, 1335);
    cmdSalir = Boton(this, QStringLiteral("&Salir"), "cmdSalir", 7200);

    txt = new QLineEdit(this);
    txt->setObjectName(QStringLiteral("txt"));
    txt->hide();
    // Never shown: LlenaAlimentos measures the wrapped names with this editor's font and text
    // width, so changing either changes the row heights of the foods grid.
    Text4 = new QPlainTextEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setFont(QFont(QStringLiteral("Arial"), 9));
    Text4->resize(Px(7350), Px(600));
    Text4->hide();
    // A hidden holder of the tick picture, which FlexEqui_Click copies into the clicked link's
    // mark cell.
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(Dibujos::Tilde());
    Image2->hide();

    // Both signals lead to the same slot, so that a click on the row that is already current picks
    // its food as well. This matters after a fill, which leaves row 1 current without picking it.
    connect(FlexAli, &FlexGrid::SelChange, this, &frmAlimentosyEquivalencias::FlexAli_SelChange);
    connect(FlexAli, &FlexGrid::Click, this, &frmAlimentosyEquivalencias::FlexAli_SelChange);
    connect(FlexAli, &FlexGrid::DblClick, this, &frmAlimentosyEquivalencias::FlexAli_DblClick);
    connect(FlexEqui, &FlexGrid::Click, this, &frmAlimentosyEquivalencias::FlexEqui_Click);
    connect(Flex, &FlexGrid::DblClick, this, &frmAlimentosyEquivalencias::XpBs2_Click);
    // The combo and the two options have no slot of their own; their state is read when the filter
    // text changes.
    connect(txtfiltro, &QLineEdit::textChanged, this, &frmAlimentosyEquivalencias::txtfiltro_Change);
    connect(txtFiltroEqui, &QLineEdit::textChanged, this, &frmAlimentosyEquivalencias::txtFiltroEqui_Change);
    connect(XpBs1, &QPushButton::clicked, this, &frmAlimentosyEquivalencias::XpBs1_Click);
    connect(XpBs2, &QPushButton::clicked, this, &frmAlimentosyEquivalencias::XpBs2_Click);
    connect(XpBs3, &QPushButton::clicked, this, &frmAlimentosyEquivalencias::XpBs3_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmAlimentosyEquivalencias::cmdAceptar_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmAlimentosyEquivalencias::cmdImprimir_Click);
    connect(cmdEquivalencia, &QPushButton::clicked, this, &frmAlimentosyEquivalencias::cmdEquivalencia_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &frmAlimentosyEquivalencias::cmdSalir_Click);
}

void frmAlimentosyEquivalencias::Form_Load() {
    FormaEquivalencias(FlexEqui, AnchosVinculos);
    FormaEquivalencias(Flex, AnchosMedidas);
    // Both record sets stay open as members because the filter boxes work on them later. Each must
    // be assigned before its fill method runs, since that method reads the member.
    rsAlimentos_ = EquivalenciasAlimentos::Alimentos();
    LlenaAlimentos(false);
    LlenaVinculos();
    rsMedidas_ = EquivalenciasAlimentos::Medidas();
    LlenaMedidas();
    cboFiltro->setCurrentIndex(0);
}

void frmAlimentosyEquivalencias::LlenaAlimentos(bool filtrada) {
    // Filling moves the current row: that selects no food.
    llenando_ = true;
    // Clears the flag on every way out, an exception included; left set, it would make
    // FlexAli_SelChange ignore each later selection. Being declared before sin, it is destroyed
    // after it, so the flag still holds while sin ends.
    struct Fin {
        bool& b;
        ~Fin() { b = false; }
    } fin{llenando_};
    SinDibujo sin({FlexAli});
    FlexAli->Clear();
    FlexAli->FixedCols(0);
    FlexAli->Rows(2);
    // The two layouts differ in the alignment of the code and in the widths, but both share out
    // the same 8000 twips: 700 + 7300 at the load, 600 + 7400 after a filter.
    FlexAli->FormatString(filtrada ? QStringLiteral("|<Código|<Descripción")
                                   : QStringLiteral("|^Código|<Descripción"));
    FlexAli->ColWidth(0, 0);
    FlexAli->ColWidth(1, filtrada ? 600 : 700);
    FlexAli->ColWidth(2, filtrada ? 7400 : 7300);
    FlexAli->ColAlignment(1,
                          filtrada ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignVCenter);
    FlexAli->ColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    // Meant for the blank row that stays when there are no foods; with foods, the loop sets the
    // height of row 1 again.
    FlexAli->RowHeight(1, AltoVinculo);
    const RsPtr& rs = rsAlimentos_;
    // With a null or empty set the blank row stays. Its code cell is empty, so picking it leaves
    // AlimentoElegido at 0, which means no food.
    if (rs && rs->RecordCount() > 0) {
        // Row 0 is the heading, so record i goes to row i + 1: three records make four rows, and
        // the last record, index 2, lands in row 3.
        FlexAli->Rows(1 + rs->RecordCount());
        const int id = rs->IndiceCampo(QStringLiteral("IdAlimento"));
        const int descripcion = rs->IndiceCampo(QStringLiteral("Descripcion"));
        const QFont fuente = Text4->font();
        const int anchoTexto = AnchoTexto(Text4);
        for (int i = 0; i < rs->RecordCount(); ++i) {
            const int fila = i + 1;
            FlexAli->TextMatrix(fila, 1, NumeroPlano(rs->ValorEn(i, id)));
            const QString nombre = rs->ValorEn(i, descripcion).toString();
            FlexAli->TextMatrix(fila, 2, nombre);
            // Only the fill at the load measures how many lines a name wraps to; a filtered fill
            // gives each row the height of a single link.
            FlexAli->RowHeight(fila, filtrada ? AltoVinculo
                                              : AltoTexto(nombre, fuente, anchoTexto, AltoLineaNombre));
            FlexAli->Row(fila);
            PintaFila(fila, 0, FlexAli);
        }
    } else {
        FlexAli->Row(1);
        PintaFila(1, 0, FlexAli);
    }
    // The flag is still set here, so this move does not touch txt: after a filter, the links shown
    // still belong to the food picked before it.
    FlexAli->Row(1);
}

void frmAlimentosyEquivalencias::LlenaMedidas() {
    SinDibujo sin({Flex});
    FormaEquivalencias(Flex, AnchosMedidas);
    const RsPtr& rs = rsMedidas_;
    const int filas = rs ? rs->RecordCount() : 0;
    // At least one row remains under the heading: no records give 2 rows, five records give 6.
    Flex->Rows(1 + std::max(filas, 1));
    for (int i = 0; i < filas; ++i) {
        const int fila = i + 1;
        // Column 1, the food's code, stays empty because a catalogue measure belongs to no food;
        // XpBs2_Click fills it in the copy it makes.
        Flex->TextMatrix(fila, 0,
                         NumeroPlano(rs->ValorEn(i, rs->IndiceCampo(QStringLiteral("IdEquivalencia")))));
        Flex->TextMatrix(fila, 2, rs->ValorEn(i, rs->IndiceCampo(QStringLiteral("Equivalencia"))).toString());
        Flex->TextMatrix(fila, 3, NumeroPlano(rs->ValorEn(i, rs->IndiceCampo(QStringLiteral("Cantidad")))));
        Flex->TextMatrix(fila, 4, NumeroPlano(rs->ValorEn(i, rs->IndiceCampo(QStringLiteral("Desde")))));
        Flex->TextMatrix(fila, 5, NumeroPlano(rs->ValorEn(i, rs->IndiceCampo(QStringLiteral("Hasta")))));
        Flex->Row(fila);
        PintaFila(fila, 0, Flex);
    }
    if (filas == 0) PintaFila(1, 0, Flex);
    // Row 1 becomes current, so XpBs2_Click has a source row even if the user has not clicked a
    // measure.
    Flex->Row(1);
}

void frmAlimentosyEquivalencias::LlenaVinculos() {
    SinDibujo sin({FlexEqui});
    FormaEquivalencias(FlexEqui, AnchosVinculos);
    const auto vinculos = EquivalenciasAlimentos::Vinculos();
    // The explicit int is needed because size() may return a wider type than the literal 1, and
    // max would then not deduce a common one.
    FlexEqui->Rows(1 + std::max<int>(vinculos.size(), 1));
    for (int i = 0; i < vinculos.size(); ++i) {
        const auto& v = vinculos.at(i);
        const int fila = i + 1;
        // The order must follow columns 0 to 5 of FormatoEquivalencias. Column 6 gets no picture,
        // so no link starts out marked.
        const QString celdas[] = {v.idEquivalencia, v.idAlimento, v.equivalencia,
                                  v.cantidad,       v.desde,      v.hasta};
        for (int c = 0; c < 6; ++c)
            FlexEqui->TextMatrix(fila, c, celdas[c]);
        FlexEqui->Row(fila);
        PintaFila(fila, 0, FlexEqui);
    }
    // No food is selected yet: every link is hidden.
    for (int f = 1; f < FlexEqui->Rows(); ++f)
        FlexEqui->RowHeight(f, 0);
    FlexEqui->Row(1);
}

// An empty or unreadable code gives 0, which the callers take as no food chosen.
qint64 frmAlimentosyEquivalencias::AlimentoElegido() const {
    return LeeEntero(txt->text(), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max())
        .value_or(0);
}

void frmAlimentosyEquivalencias::MuestraVinculos() {
    const QString alimento = txt->text();
    SinDibujo sin({FlexEqui});
    // Codes are compared as text, so both grids must write them alike: "12" matches "12" but not
    // "012". With "12" chosen, rows of foods 12, 7 and 12 get heights 255, 0 and 255. The test for
    // an empty code keeps the blank row hidden when no food is chosen, as its own code is empty
    // too.
    for (int f = 1; f < FlexEqui->Rows(); ++f)
        FlexEqui->RowHeight(f,
                            FlexEqui->TextMatrix(f, 1) == alimento && !alimento.isEmpty() ? AltoVinculo : 0);
}

void frmAlimentosyEquivalencias::FlexAli_SelChange() {
    if (llenando_) return;
    Protege([this] {
        const int fila = FlexAli->Row();
        if (fila < 1 || fila >= FlexAli->Rows()) return;
        // The code must be in txt before MuestraVinculos runs, because that method reads it from
        // there.
        txt->setText(FlexAli->TextMatrix(fila, 1));
        MuestraVinculos();
    });
}

// Can be const because it writes the shared CodigoAlimento and no member. Going through the number
// turns an empty selection into "0", which the picker's load treats as no food.
void frmAlimentosyEquivalencias::EntregaAlimento() const {
    CodigoAlimento = QString::number(AlimentoElegido());
}

void frmAlimentosyEquivalencias::FlexAli_DblClick() {
    Protege([this] {
        // The code is handed over before the picker opens, since the picker reads it while
        // loading. There is no check for a chosen food here: without one, the picker opens with an
        // empty header.
        EntregaAlimento();
        // An open picker beside the screen is loaded again for this food, modally.
        frmAliyEqui::Muestra();
    });
}

void frmAlimentosyEquivalencias::txtfiltro_Change() {
    Protege([this] {
        if (!rsAlimentos_ || !rsAlimentos_->Abierto()) return;
        const QString campo = cboFiltro->currentText() == QLatin1String("Grupo")
                                  ? QStringLiteral("Grupo")
                                  : QStringLiteral("Descripcion");
        // The set is filtered first and the grid is then filled from the same set. Emptying the
        // box also comes through here, so the list keeps the filtered layout; only Form_Load asks
        // for the other one.
        FiltraGrilla(rsAlimentos_, txtfiltro, campo, lbltotal, Option1->isChecked() ? 0 : 1);
        LlenaAlimentos(true);
    });
}

void frmAlimentosyEquivalencias::txtFiltroEqui_Change() {
    Protege([this] {
        if (!rsMedidas_ || !rsMedidas_->Abierto()) return;
        // Measures have no count label, hence the null, and the mode is fixed at 0, the value that
        // "Buscar al principio" gives for the foods.
        FiltraGrilla(rsMedidas_, txtFiltroEqui, QStringLiteral("Equivalencia"), nullptr, 0);
        LlenaMedidas();
    });
}

bool frmAlimentosyEquivalencias::Marcada(int fila) const {
    return !FlexEqui->Imagen(fila, ColMarca).isNull();
}

void frmAlimentosyEquivalencias::FlexEqui_Click() {
    Protege([this] {
        const int fila = FlexEqui->Row();
        if (fila < 1 || fila >= FlexEqui->Rows()) return;
        // CellPicture works on the current cell, so the column moves to the mark first; a click
        // anywhere in the row therefore marks it.
        FlexEqui->Col(ColMarca);
        const auto medida = LeeEntero(FlexEqui->TextMatrix(fila, 0), 1, std::numeric_limits<qint64>::max());
        // The blank row has no measure code of 1 or more, so it cannot be marked.
        if (!medida) return;
        FlexEqui->CellPicture(FlexEqui->CellPicture().isNull() ? Image2->pixmap() : QPixmap());
    });
}

void frmAlimentosyEquivalencias::XpBs2_Click() {
    Protege([this] {
        if (AlimentoElegido() == 0) {
            Mensaje(QStringLiteral("Seleccione Alimento"), Msg::vbCritical, TituloMensajes);
            return;
        }
        const int origen = Flex->Row();
        if (origen < 1 || origen >= Flex->Rows()) return;
        // A grid without links still has one blank row, recognised by its two empty codes; it is
        // reused so that no gap stays above the first link.
        const bool vacia = FlexEqui->Rows() == 2 && FlexEqui->TextMatrix(1, 0).isEmpty() &&
                           FlexEqui->TextMatrix(1, 1).isEmpty();
        // With only the blank row the link goes to row 1. With three links the grid has 4 rows, so
        // the new one takes row 4 and the count grows to 5.
        const int fila = vacia ? 1 : FlexEqui->Rows();
        if (!vacia) FlexEqui->Rows(fila + 1);
        FlexEqui->TextMatrix(fila, 0, Flex->TextMatrix(origen, 0));
        // The food comes from txt and not from the measures grid, whose column 1 is empty.
        FlexEqui->TextMatrix(fila, 1, txt->text());
        for (int c = 2; c <= 5; ++c)
            FlexEqui->TextMatrix(fila, c, Flex->TextMatrix(origen, c));
        FlexEqui->Row(fila);
        PintaFila(fila, 0, FlexEqui);
        // The link belongs to the food on show, so its row is given a visible height directly,
        // without going over the others.
        FlexEqui->RowHeight(fila, AltoVinculo);
    });
}

void frmAlimentosyEquivalencias::XpBs3_Click() {
    Protege([this] {
        SinDibujo sin({FlexEqui});
        int fila = 1;
        while (fila < FlexEqui->Rows()) {
            // The index advances only past unmarked rows, because a removal brings the next row to
            // the same index. With rows 1 and 2 of three marked, row 1 is removed twice, and the
            // old row 3 ends up in row 1 and is kept.
            if (!Marcada(fila)) {
                ++fila;
                continue;
            }
            // The grid keeps one row.
            if (FlexEqui->Rows() == 2) FlexEqui->Rows(3);
            FlexEqui->RemoveItem(fila);
        }
        FlexEqui->Row(1);
        // Sets the heights again: a blank row added above has no food code and must be hidden.
        MuestraVinculos();
    });
}

void frmAlimentosyEquivalencias::XpBs1_Click() {
    // The measures changed there show here when the screen is opened again.
    Protege([] { frmEquivalencias::Muestra(); });
}

void frmAlimentosyEquivalencias::cmdAceptar_Click() {
    Protege([this] {
        QVector<QPair<QString, QString>> pares;
        // All rows go, the hidden ones of other foods included, as pairs of measure and food. A
        // grid without links sends one pair of empty texts, from its blank row.
        for (int f = 1; f < FlexEqui->Rows(); ++f)
            pares.append({FlexEqui->TextMatrix(f, 0), FlexEqui->TextMatrix(f, 1)});
        EquivalenciasAlimentos::GrabaVinculos(pares);
        // Reached only when GrabaVinculos returns normally; an exception skips the message.
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
    });
}

void frmAlimentosyEquivalencias::cmdImprimir_Click() {
    Protege([] {
        const QString titulo = QStringLiteral("Alimentos y Equivalencias.");
        // Declared before the set is opened, so the shared RsInforme is closed and released on
        // every way out, also when opening or printing throws. The null test covers an opening
        // that left no set.
        struct Cierra {
            ~Cierra() {
                if (RsInforme) RsInforme->Cierra();
                RsInforme.reset();
            }
        } cierra;
        RsInforme = AbreRecordset(EquivalenciasAlimentos::ConsultaInforme());
        ModCrystal::ImprimeInforme(RsInforme,
                                   ModCrystal::RutaInforme(QStringLiteral("EquivalenciasyAlimentos.rpt")),
                                   titulo, titulo, TituloInformes);
    });
}

void frmAlimentosyEquivalencias::cmdEquivalencia_Click() {
    Protege([this] {
        if (AlimentoElegido() == 0) {
            Mensaje(QStringLiteral("Seleccione Alimento"), Msg::vbCritical, TituloMensajes);
            return;
        }
        // Must come before Abre, because a newly created picker reads the code in its constructor.
        EntregaAlimento();
        // Open already, it only comes to the front with the food it was opened for.
        frmAliyEqui::Abre();
    });
}

void frmAlimentosyEquivalencias::cmdSalir_Click() {
    // Nothing is saved or asked here: link changes made since the last cmdAceptar_Click are not
    // stored.
    close();
}
