/*
 * Builds a fixed-size dialog and loads it once, from its constructor: the header and grid are laid
 * out first, then the food whose code CodigoAlimento holds at that moment fills the rows. That
 * code must therefore be set before the dialog is constructed. Rows keep their nutrient group in a
 * hidden column and the check boxes keep the same key in their Tag property; that match alone
 * links a box to its rows. Hiding a row only sets its height to zero, so toggling a box reads no
 * data again.
 */
#include "foods/frmalimentoscomponentes.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/database/recordset.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"
#include "foods/cabeceraalimento.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <limits>
#include <tuple>

using namespace ModZelt;

namespace {

constexpr int AltoFila = 255; // twips of a shown row

} // namespace

// Arma must come first: Form_Load uses the header, the grid and the column width that it creates.
frmAlimentosComponentes::frmAlimentosComponentes(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAlimentosComponentes"));
    Arma();
    Protege([this] { Form_Load(); });
}

// Defined here because the header only forward-declares CabeceraAlimento, and unique_ptr needs the
// full type to delete it.
frmAlimentosComponentes::~frmAlimentosComponentes() = default;

void frmAlimentosComponentes::Arma() {
    setWindowTitle(QStringLiteral(" Composición Nutricional."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Dibujos::ColorVB(0xC0C0C0));
    setPalette(fondo);

    cabecera_ = std::make_unique<CabeceraAlimento>(this, QStringLiteral("Text2"), QStringLiteral("Text1"));
    lbl1 = cabecera_->lbl1;
    Text2 = cabecera_->grupo;
    Text1 = cabecera_->nombre;
    const int anchoEtiqueta = cabecera_->AnchoEtiquetas({}, 1100);
    const QFontMetrics fm(font());
    // The values' column fits the widest figure of the window's font.
    anchoTotal_ =
        std::max(800, static_cast<int>(Twips(fm.horizontalAdvance(FormatoTresDecimales(9999.999)) + 12)));
    // The grid takes the name column, the value column, a scroll bar and both frame edges, so no
    // horizontal scrolling is needed. With the 800 minimum for values, 1900 + 800 leaves 315 twips
    // for the rest before 3015 is exceeded.
    const int anchoGrilla = std::max(
        3015, 1900 + anchoTotal_ +
                  static_cast<int>(Twips(style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                         2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4)));
    int anchoCajas = 0;
    for (const char* t : {"MacroNutrientes", "Minerales", "Vitaminas"})
        anchoCajas =
            std::max(anchoCajas, static_cast<int>(Twips(fm.horizontalAdvance(QString::fromLatin1(t)) + 30)));
    anchoCajas = std::max(anchoCajas, 1935);
    const int xCajas = 120 + anchoGrilla + 105;
    // At the minimum sizes the parts add up exactly: the boxes start at 120 + 3015 + 105 = 3240,
    // and 3240 + 1935 + 120 = 5295. Wider fonts push the dialog out from there.
    const int ancho = std::max(5295, xCajas + anchoCajas + 120);
    setFixedSize(Px(ancho), Px(6030));

    cabecera_->Ubica(120, 120, anchoEtiqueta, ancho - 240 - anchoEtiqueta);

    FlexCom = new FlexGrid(this);
    FlexCom->setObjectName(QStringLiteral("FlexCom"));
    FlexCom->setGeometry(Px(120), Px(1320), Px(anchoGrilla), Px(4575));
    FlexCom->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FlexCom->ColumnaAyuda(1);

    Ch1 = new QCheckBox(QStringLiteral("MacroNutrientes"), this);
    Ch2 = new QCheckBox(QStringLiteral("Minerales"), this);
    Ch3 = new QCheckBox(QStringLiteral("Vitaminas"), this);
    int y = 1320;
    for (auto [c, nombre, tag] :
         {std::tuple{Ch1, "Ch1", "1"}, std::tuple{Ch2, "Ch2", "2"}, std::tuple{Ch3, "Ch3", "3"}}) {
        c->setObjectName(QString::fromLatin1(nombre));
        c->setProperty("Tag", QString::fromLatin1(tag));
        // Checked before the signal is connected, so this initial state does not run
        // MuestraGrupoIngesta.
        c->setChecked(true);
        c->setGeometry(Px(xCajas), Px(y), Px(anchoCajas), Px(285));
        y += 360;
        connect(c, &QCheckBox::toggled, this, [this, c] { Protege([this, c] { MuestraGrupoIngesta(c); }); });
    }

    QWidget* panel = Dibujos::BandaBotones(this, QRect(Px(xCajas), Px(5280), Px(anchoCajas), Px(615)));
    cmdAceptar = Boton(panel, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"));
    cmdAceptar->setGeometry(Px(240), Px(120), panel->width() - Px(480), Px(375));
    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmAlimentosComponentes::cmdAceptar_Click);
}

void frmAlimentosComponentes::FormaGrilla() {
    FlexCom->Redraw(false);
    FlexCom->Clear();
    FlexCom->FixedCols(0);
    FlexCom->Rows(2);
    FlexCom->FixedRows(1);
    FlexCom->FormatString(QStringLiteral("Id|<Compo. Nutricional|>Total|IdGrupoIngesta"));
    // Columns 0 and 3 have no width but still hold the nutrient's key and its group;
    // MuestraGrupoIngesta reads column 3.
    FlexCom->ColWidth(0, 0);
    FlexCom->ColWidth(1, 1900);
    FlexCom->ColWidth(2, anchoTotal_);
    FlexCom->ColWidth(3, 0);
    FlexCom->RowHeight(1, AltoFila);
    FlexCom->Redraw(true);
}

void frmAlimentosComponentes::Form_Load() {
    cabecera_->Limpia();
    FormaGrilla();
    // The full 64-bit range is accepted, so only text that gives no such integer stops the load,
    // leaving the blank grid.
    const auto codigo =
        LeeEntero(CodigoAlimento, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    if (!codigo) return; // no food has such a code
    const RsPtr rs = cabecera_->Muestra(*codigo);
    if (rs->RecordCount() == 0) return;

    FlexCom->Redraw(false);
    // One extra row for the headings: 3 nutrients give 4 rows, with data in 1 to 3.
    FlexCom->Rows(1 + rs->RecordCount());
    int fila = 1;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext(), ++fila) {
        const QVariant valor = rs->Valor(QStringLiteral("Valor"));
        FlexCom->TextMatrix(fila, 0, rs->Texto(QStringLiteral("IdComponente")));
        FlexCom->TextMatrix(fila, 1, rs->Texto(QStringLiteral("Componente")));
        // A null amount leaves the cell blank, so it can be told apart from a recorded zero.
        FlexCom->TextMatrix(fila, 2, valor.isNull() ? QString() : FormatoTresDecimales(valor.toDouble()));
        FlexCom->TextMatrix(fila, 3, rs->Texto(QStringLiteral("IdGrupoIngesta")));
        FlexCom->Row(fila);
        PintaFila(fila, 0, FlexCom);
        FlexCom->RowHeightTexto(fila, 1, AltoFila);
    }
    FlexCom->Row(1);
    FlexCom->Redraw(true);
}

void frmAlimentosComponentes::MuestraGrupoIngesta(QCheckBox* caja) {
    const QString tag = caja->property("Tag").toString();
    // Starts below the heading row. A row whose group matches none of the three tags is never
    // hidden.
    for (int f = 1; f < FlexCom->Rows(); ++f) {
        if (FlexCom->TextMatrix(f, 3) != tag) continue;
        // Uses the same height call as Form_Load, so a row shown again gets back the height it was
        // loaded with.
        if (caja->isChecked())
            FlexCom->RowHeightTexto(f, 1, AltoFila);
        else
            FlexCom->RowHeight(f, 0);
    }
}

void frmAlimentosComponentes::cmdAceptar_Click() {
    close();
}

void frmAlimentosComponentes::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs on each show, so a dialog that was moved and reopened is centred again, within the
    // screen area left free by the desktop's bars.
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}
