/*
 * Shows the recommended intakes of a nutrient group in two grids side by side, whose rows must
 * match. The first show loads the left grid from BandasVisor and keeps the list in Bandas, where
 * band i stands in row i + 1. Picking a group then reads its nutrients and amounts, builds a
 * column per nutrient on the right and places the amounts against Bandas. The bands must therefore
 * be loaded before a group is shown.
 */
#include "foods/frmidr.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "foods/componentes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace ModZelt;
using namespace IngestasRecomendadas;

namespace {

// Red, green, blue here; the hexadecimal beside it holds the same bytes with blue first, so FF FF
// C0 reads C0FFFF.
const QColor AmarilloPalido(0xFF, 0xFF, 0xC0); // &HC0FFFF
const QColor AzulGrupo(0x53, 0x87, 0xA6);      // &HA68753

} // namespace

frmIDR::frmIDR(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("frmIDR"));
    setWindowTitle(QStringLiteral(" Tablas de Ingestas Diarias Recomendadas (IDR)"));
    setFixedSize(Px(9855), Px(8535));
    const int m = Px(120);
    QFont negrita = font();
    negrita.setBold(true);

    lblGrupo = new QLabel(QStringLiteral("Grupo:"), this);
    lblGrupo->setObjectName(QStringLiteral("lblGrupo"));
    lblGrupo->setFont(negrita);
    lblGrupo->setAutoFillBackground(true);
    QPalette p = lblGrupo->palette();
    p.setColor(QPalette::Window, AmarilloPalido);
    lblGrupo->setPalette(p);
    cboGrupo = new ListaCodigos(QStringLiteral("cboGrupo"), this);
    cboGrupo->setEditable(false);
    cboGrupo->setFont(negrita);
    cboGrupo->Entradas(Componentes::ItemsGrupo());
    cboGrupo->Lee();
    cboGrupo->setStyleSheet(
        QStringLiteral("QComboBox#cboGrupo { color: white; background-color: %1; }").arg(AzulGrupo.name()));
    const int finGrupo = Ubica(lblGrupo, cboGrupo, 120, 120, 855, 3000, 330);
    cmdTabla = new QPushButton(this);
    cmdTabla->setObjectName(QStringLiteral("cmdTabla"));
    cmdTabla->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cmdTabla->setToolTip(QStringLiteral("Agregar o Editar IDR"));
    Ubica(nullptr, cmdTabla, finGrupo + 90, 105, 0, 390, 360);

    const int arriba = m + 30;
    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setGeometry(m, arriba, Px(3615), Px(7095));
    FlexCom = new FlexGrid(this);
    FlexCom->setObjectName(QStringLiteral("FlexCom"));
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: a grid at 8 that is
    // 241 wide has right() 248, and the next free pixel is 249.
    FlexCom->setGeometry(Flex->geometry().right() + 1 + Px(45), arriba, Px(6015), Px(7095));

    cmdSalir = Boton(this, QStringLiteral("cmdSalir"), QStringLiteral("&Salir"));
    cmdSalir->setGeometry(width() - m - Px(1095), height() - 6 - Px(375), Px(1095), Px(375));

    connect(cboGrupo, &QComboBox::activated, this, [this] { cboGrupo_Click(); });
    connect(cmdTabla, &QPushButton::clicked, this, [this] { cmdTabla_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { cmdSalir_Click(); });
}

void frmIDR::Carga() {
    if (cargado_) return;
    // Set before the load, so a show event during it does not start a second one, and a failed
    // load is not repeated.
    cargado_ = true;
    Form_Load();
}

void frmIDR::Form_Load() {
    Protege([this] { FormaGrillaIDR(); });
}

void frmIDR::FormaGrillaIDR() {
    // The value grid first: an empty header line until a group is chosen, even when the
    // bands cannot be read.
    FlexCom->Clear();
    FlexCom->ColWidth(0, 0);
    // Hides the single blank row; FormaGrillaValores sets -1 to bring it back.
    FlexCom->RowHeight(1, 0);
    FormaGrillaBandas();
}

void frmIDR::FormaGrillaBandas() {
    Flex->Clear();
    Flex->Redraw(false);
    // Bars separate the columns, < aligns left and ^ centres. The first, empty entry is column 0,
    // hidden by its zero width below.
    Flex->FormatString(QStringLiteral("|<Categoría|^Edad|^Sexo"));
    Flex->MergeCells(FlexGrid::flexMergeFree);
    // Equal neighbours in the merged columns are drawn as one cell, so category and age are
    // written in every row and still appear once per run.
    Flex->MergeCol(1, true);
    Flex->MergeCol(2, true);
    Flex->ColWidth(0, 0);
    Flex->ColWidth(1, 1560);
    Flex->ColWidth(2, 1000);
    Flex->ColWidth(3, 1000);
    Flex->Rows(2);
    Bandas.clear();
    try {
        Bandas = BandasVisor();
    } catch (...) {
        // Drawing must come back on before the error leaves, or the grid would stay frozen. Bandas
        // is already empty by then.
        Flex->Redraw(true);
        throw;
    }
    // Every band takes a row; with none the single empty row stays.
    Flex->Rows(1 + std::max<int>(1, Bandas.size()));
    for (int i = 0; i < Bandas.size(); ++i) {
        const int fila = i + 1;
        const Banda& b = Bandas[i];
        Flex->TextMatrix(fila, 1, b.categoria);
        Flex->TextMatrix(fila, 2, RangoEdad(b.edadDesde, b.edadHasta));
        Flex->TextMatrix(fila, 3, SexoVisor(b.sexo));
        Flex->EstableceFondo(fila, 3, fila % 2 != 0 ? ColorFondoVentana() : ColorFranja);
    }
    Flex->Redraw(true);
}

void frmIDR::FormaGrillaValores(int grupo) {
    // Both reads come before the grid is cleared, so a failed one leaves the previous group's
    // amounts on view.
    const QVector<Nutriente> nutrientes = NutrientesGrupo(grupo);
    const QVector<Valor> valores = ValoresGrupo(grupo);
    FlexCom->Clear();
    FlexCom->Redraw(false);
    FlexCom->Cols(static_cast<int>(nutrientes.size()) + 1);
    FlexCom->ColWidth(0, 0);
    const QFontMetrics fm(font());
    for (int i = 0; i < nutrientes.size(); ++i) {
        const int c = i + 1;
        FlexCom->ColAlignment(c, Qt::AlignHCenter | Qt::AlignVCenter);
        FlexCom->TextMatrix(0, c, nutrientes[i].titulo);
        // The title's width in twips plus 350 of room: 600 gives 950.
        FlexCom->ColWidth(c, static_cast<int>(Twips(fm.horizontalAdvance(nutrientes[i].titulo))) + 350);
    }
    // Takes the band grid's row count so the two line up, the blank row included when there are no
    // bands.
    FlexCom->Rows(Flex->Rows());
    FlexCom->RowHeight(1, -1);
    for (const Celda& c : UbicaValores(Bandas, nutrientes, valores))
        FlexCom->TextMatrix(c.fila, c.columna, ValorVisible(c.texto));
    for (int fila = 1; fila < FlexCom->Rows(); ++fila) {
        FlexCom->Row(fila);
        PintaFila(fila, 1, FlexCom);
    }
    FlexCom->Redraw(true);
}

void frmIDR::cboGrupo_Click() {
    Protege([this] {
        try {
            FormaGrillaValores(Componentes::NumeroGrupo(cboGrupo->currentText()));
        } catch (...) {
            // Covers an error raised after FormaGrillaValores has turned drawing off; the error
            // itself goes on to Protege.
            FlexCom->Redraw(true);
            throw;
        }
    });
}

void frmIDR::cmdTabla_Click() {
    Protege([] {
        if (Permisos::MenuHabilitado(QStringLiteral("MnuIngestaABM")))
            Ventanas::AbrePantalla(QStringLiteral("frmIDRabm"));
    });
}

void frmIDR::cmdSalir_Click() {
    close();
}

void frmIDR::showEvent(QShowEvent* e) {
    // The first show centres the window; later ones keep it where the user left it. One already
    // loaded through Carga() is not centred.
    if (!cargado_) {
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        Carga();
    }
    QWidget::showEvent(e);
}
