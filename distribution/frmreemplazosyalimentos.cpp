/*
 * Lets the user fill replacement groups with foods: ticks set in FlexAli become rows of FlexEqui
 * for the group picked in cboReem, and crossed rows are taken out again. FlexEqui holds the
 * memberships of all groups at once and hides those of the other groups with height 0, so it is
 * the working copy that cmdAceptar_Click stores whole. FlexAli's cells hold no food text; they
 * read rsAlimentos_ by row position, which lets a filter change the list without refilling them.
 * Arma must run before Form_Load, and CargaGrillas before the first filtering.
 */
#include "distribution/frmreemplazosyalimentos.h"

#include "distribution/reemplazos.h"
#include "energy/iconos.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/recordset.h"
#include "core/reports/informes.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/lineastexto.h"
#include "core/screens/listacodigos.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidgetItem>

using namespace ModZelt;

namespace {

constexpr int AltoLinea = 255;                                           // twips of one wrapped line of a row
constexpr int ColTilde = 1, ColCodigo = 2, ColDescripcion = 3;           // FlexAli
// The group number sits in a column of width 0, unseen but read by cboReem_Click, XpBs2_Click and
// Membresias to tell whose row it is.
constexpr int ColGrupo = 0, ColAlimento = 1, ColNombre = 2, ColCruz = 3; // FlexEqui

// The LEFT JOIN keeps foods that have no group. The alias Grupo is the field name txtfiltro_Change
// passes when filtering by group, so the two must match.
const QString ConsultaAlimentos = QStringLiteral(
    "SELECT nAlimentos.IdAlimento, nAlimentos.Descripcion, nAlimentosGrupos.Descripcion AS Grupo "
    "FROM nAlimentos LEFT JOIN nAlimentosGrupos ON nAlimentos.IdGrupo = nAlimentosGrupos.IdGrupo "
    "ORDER BY nAlimentos.IdGrupo, nAlimentos.Orden, nAlimentos.IdAlimento");

// Reads the memberships of all groups in one go; the inner join leaves out a membership whose food
// is not in nAlimentos.
const QString ConsultaMembresias = QStringLiteral(
    "SELECT nReemplazosSeleccion.IdGrupo, nReemplazosSeleccion.IdAlimento, nAlimentos.Descripcion "
    "FROM nReemplazosSeleccion INNER JOIN nAlimentos ON nAlimentos.IdAlimento = "
    "nReemplazosSeleccion.IdAlimento "
    "ORDER BY nReemplazosSeleccion.IdGrupo, nReemplazosSeleccion.IdAlimento");

const QString ConsultaInforme = QStringLiteral(
    "SELECT nAlimentos.IdAlimento, nAlimentos.Orden, nAlimentos.IdGrupo, nAlimentos.Descripcion, "
    "nReemplazosSeleccion.IdGrupo, nReemplazosGrupos.Descripcion "
    "FROM (nReemplazosSeleccion INNER JOIN nAlimentos ON nAlimentos.IdAlimento = "
    "nReemplazosSeleccion.IdAlimento) "
    "INNER JOIN nReemplazosGrupos ON nReemplazosGrupos.IdGrupo = nReemplazosSeleccion.IdGrupo "
    "ORDER BY nReemplazosSeleccion.IdGrupo, nAlimentos.IdGrupo, nAlimentos.Orden");

QLabel* Banda(const QString& texto, const char* nombre, QWidget* padre, const QRect& twips) {
    QLabel* l = BandaTitulo(texto, QString::fromLatin1(nombre), padre);
    l->setFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    l->setGeometry(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
    return l;
}

// The buttons' pictures: an arrow towards the group, a cross that clears the ticks, a bin
// for the marked rows and a plus for a new group.
QIcon Flecha() {
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x2e, 0x7d, 0x32));
    // The shaft runs from y 7 to 13 and the head narrows to its tip at (18, 10), so the arrow
    // points right, from FlexAli to FlexEqui.
    g.drawPolygon(QPolygonF({QPointF(3, 7), QPointF(11, 7), QPointF(11, 2), QPointF(18, 10), QPointF(11, 18),
                             QPointF(11, 13), QPointF(3, 13)}));
    return QIcon(p);
}

// Blanks around the number are accepted. Empty or non-numeric text gives 0 with ok false, so
// callers test ok to tell it from a real 0.
qint64 Numero(const QString& texto, bool* ok) {
    return texto.trimmed().toLongLong(ok);
}

} // namespace

// What FlexAli's cells show: the foods data set as the filter leaves it, read when a cell is
// drawn or asked for. A keystroke changes which food a row maps to, not the cells.
struct FuenteFilasAlimentos {
    RsPtr rs;
    // Field positions in rs, -1 until CargaGrillas looks them up; kept here so that drawing a cell
    // needs no search by name.
    int iId = -1, iDes = -1;
    QColor fondo;
};

namespace {

// A cell of FlexAli: the text of its row's food and the row's stripe; whatever is set on it
// (a tick, another alignment) it keeps as any cell does.
class CeldaAlimento : public QTableWidgetItem {
  public:
    // The alignment is copied when the cell is made, so FlexAli's column alignments must be set
    // before its first cells are created.
    CeldaAlimento(std::shared_ptr<const FuenteFilasAlimentos> fuente, int columna, Qt::Alignment alineacion)
        : QTableWidgetItem(QTableWidgetItem::UserType), fuente_(std::move(fuente)), columna_(columna),
          alineacion_(alineacion) {
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    void Fila(int fila) { fila_ = fila; }

    // A value set on the cell itself wins over the food's, which is how a tick stays visible. For
    // the same reason, text written into a cell would hide the food of whatever row the cell later
    // serves.
    QVariant data(int rol) const override {
        const QVariant propio = QTableWidgetItem::data(rol);
        if (propio.isValid()) return propio;
        switch (rol) {
        case Qt::DisplayRole:
        case Qt::EditRole: {
            // Rows count from 1 below the header, records from 0: grid row 1 shows record 0 of the
            // filtered data set.
            const int i = fila_ - 1;
            if (columna_ == ColCodigo) return fuente_->rs->ValorEn(i, fuente_->iId).toString();
            if (columna_ != ColDescripcion) return {};
            const QVariant d = fuente_->rs->ValorEn(i, fuente_->iDes);
            return d.isNull() ? QString() : d.toString();
        }
        case Qt::BackgroundRole:
            return QBrush(fila_ % 2 ? fuente_->fondo : ColorFranja);
        case Qt::TextAlignmentRole:
            return int(alineacion_);
        default:
            return {};
        }
    }

  private:
    std::shared_ptr<const FuenteFilasAlimentos> fuente_;
    int columna_;
    int fila_ = 0;
    Qt::Alignment alineacion_;
};

} // namespace

frmReemplazosyAlimentos::frmReemplazosyAlimentos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmReemplazosyAlimentos"));
    // Form_Load fills the controls that Arma creates, so this order is fixed.
    Arma();
    Protege([this] { Form_Load(); });
}

// Cells in the reserve were taken out of FlexAli, which gave up their ownership, so they have to
// be deleted here; those still in the grid go with it.
frmReemplazosyAlimentos::~frmReemplazosyAlimentos() {
    for (const auto& r : reserva_)
        qDeleteAll(r);
}

void frmReemplazosyAlimentos::Arma() {
    setWindowTitle(QStringLiteral(" Reemplazos y Alimentos"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFixedSize(Px(10935), Px(7815));

    // Positions are in twips and Px turns them into pixels. The right margin equals the left one:
    // 6000 + 4815 + 120 = 10935, the window's width.
    constexpr int xIzq = 120, xDer = 6000, anchoGrilla = 4815;
    Label2 = Banda(QStringLiteral("Alimentos"), "Label2", this, QRect(xIzq, 120, anchoGrilla, 285));
    FlexAli = new FlexGrid(this);
    FlexAli->setObjectName(QStringLiteral("FlexAli"));
    FlexAli->setGeometry(Px(xIzq), Px(450), Px(anchoGrilla), Px(5175));

    Frame3 = new QGroupBox(QStringLiteral("Filtro"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(Px(xIzq), Px(5700), Px(anchoGrilla), Px(1215));
    Label4 = new QLabel(QStringLiteral(" Según : "), Frame3);
    Label4->setObjectName(QStringLiteral("Label4"));
    cboFiltro = new QComboBox(Frame3);
    cboFiltro->setObjectName(QStringLiteral("cboFiltro"));
    cboFiltro->addItems({QStringLiteral("Descripción"), QStringLiteral("Grupo")});
    txtfiltro = new QLineEdit(Frame3);
    txtfiltro->setObjectName(QStringLiteral("txtfiltro"));
    const int xFiltro = Ubica(Label4, cboFiltro, 105, 270, 0, 1335, 315);
    // The width makes the box end 105 twips before the frame's right edge whatever xFiltro is:
    // xFiltro + 90 + (4815 - xFiltro - 195) = 4710.
    Ubica(nullptr, txtfiltro, xFiltro + 90, 270, 0, anchoGrilla - xFiltro - 195, 315);
    Option1 = new QRadioButton(QStringLiteral("Buscar al principio"), Frame3);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("En cualquier parte"), Frame3);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option1->setGeometry(Px(105), Px(720), Px(1800), Px(285));
    Option2->setGeometry(Px(1950), Px(720), Px(1800), Px(285));
    Option1->setChecked(true);
    Label3 = new QLabel(QStringLiteral("Reg:"), Frame3);
    Label3->setObjectName(QStringLiteral("Label3"));
    lbltotal = new QLabel(Frame3);
    lbltotal->setObjectName(QStringLiteral("lbltotal"));
    lbltotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Ubica(Label3, lbltotal, 3780, 720, 375, anchoGrilla - 3780 - 375 - 105, 285);

    Label5 =
        Banda(QStringLiteral("Grupos de Reemplazos"), "Label5", this, QRect(xDer, 120, anchoGrilla, 285));
    cboReem = new ListaCodigos(this);
    cboReem->setObjectName(QStringLiteral("cboReem"));
    cboReem->setEditable(false);
    cboReem->SoloElegir(true);
    cboReem->ValidaAlSalir(false);
    cboReem->setGeometry(Px(xDer), Px(465), Px(anchoGrilla - 480), Px(315));
    XpBs1 = new QPushButton(IconosEnergia::Agregar(), QString(), this);
    XpBs1->setObjectName(QStringLiteral("XpBs1"));
    XpBs1->setToolTip(QStringLiteral("Nueva Equivalencia"));
    XpBs1->setGeometry(Px(xDer + anchoGrilla - 420), Px(450), Px(420), Px(345));

    Label1 = Banda(QStringLiteral("Reemplazos"), "Label1", this, QRect(xDer, 870, anchoGrilla, 285));
    // Lies on the right end of Label1's band, so it has to be created after it: a later sibling is
    // stacked on top.
    XpBs3 = new QPushButton(IconosEnergia::Papelera(), QString(), this);
    XpBs3->setObjectName(QStringLiteral("XpBs3"));
    XpBs3->setToolTip(QStringLiteral("Quitar los marcados"));
    XpBs3->setGeometry(Px(xDer + anchoGrilla - 345), Px(870), Px(345), Px(285));
    FlexEqui = new FlexGrid(this);
    FlexEqui->setObjectName(QStringLiteral("FlexEqui"));
    FlexEqui->setGeometry(Px(xDer), Px(1200), Px(anchoGrilla), Px(5715));

    // Centres the 600-wide buttons in the gap between the grids: the gap is 6000 - 4935 = 1065,
    // half of the remaining 465 is 232, and xMedio is 5167.
    const int xMedio = xIzq + anchoGrilla + (xDer - xIzq - anchoGrilla - 600) / 2;
    XpBs2 = new QPushButton(Flecha(), QString(), this);
    XpBs2->setObjectName(QStringLiteral("XpBs2"));
    XpBs2->setToolTip(QStringLiteral("Agrega el alimento seleccionado"));
    XpBs2->setGeometry(Px(xMedio), Px(2700), Px(600), Px(525));
    XpBs4 = new QPushButton(IconosEnergia::Papelera(), QString(), this);
    XpBs4->setObjectName(QStringLiteral("XpBs4"));
    XpBs4->setToolTip(QStringLiteral("Quitar selección"));
    XpBs4->setGeometry(Px(xMedio), Px(3375), Px(600), Px(525));

    auto boton = [this](const char* texto, const char* nombre, int x) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setGeometry(Px(x), Px(7155), Px(1335), Px(435));
        return b;
    };
    cmdAceptar = boton("&Aceptar", "cmdAceptar", xIzq);
    cmdImprimir = boton("&Imprimir", "cmdImprimir", xIzq + 1455);
    XpBs5 = boton("&Reemplazos", "XpBs5", xIzq + 2910);
    cmdSalir = boton("&Salir", "cmdSalir", xDer + anchoGrilla - 1335);
    // Buttons of the window that it neither shows nor uses.
    for (auto [texto, nombre] : {std::pair{"&Nuevo", "cmdAgregar"}, std::pair{"&Visualizar", "cmdVisualiza"},
                                 std::pair{"&Eliminar", "cmdEliminar"}, std::pair{"&Cancelar", "cmdCancelar"},
                                 std::pair{"&Editar", "cmdModificar"}})
        boton(texto, nombre, 0)->hide();

    // Never shown: Alto takes the font and the wrapping width from it, so changing either here
    // changes the row heights of both grids.
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    Text1->setFont(verdana);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setGeometry(0, 0, Px(3855), Px(600));
    Text1->hide();
    // Hidden store for the code of the last food clicked, written by FlexAli_Click and read by
    // XpBs5_Click.
    txt = new QLineEdit(this);
    txt->setObjectName(QStringLiteral("txt"));
    txt->hide();
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Dibujos::Tilde());
    Image1->hide();
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(IconosEnergia::CruzRoja());
    Image2->hide();

    for (FlexGrid* g : {FlexAli, FlexEqui}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->WordWrap(true);
        g->ColumnaAyuda(g == FlexAli ? ColDescripcion : ColNombre);
    }
    connect(FlexAli, &FlexGrid::Click, this, [this] { FlexAli_Click(); });
    connect(FlexAli, &FlexGrid::DblClick, this, [this] { XpBs5_Click(); });
    connect(FlexEqui, &FlexGrid::Click, this, [this] { FlexEqui_Click(); });
    // The activated signal comes from the user's choice, not from code that fills or sets the
    // list, so loading the groups does not run cboReem_Click.
    connect(cboReem, &QComboBox::activated, this, [this] { cboReem_Click(); });
    connect(txtfiltro, &QLineEdit::textChanged, this, [this] { txtfiltro_Change(); });
    connect(XpBs1, &QPushButton::clicked, this, [this] { Protege([this] { XpBs1_Click(); }); });
    connect(XpBs2, &QPushButton::clicked, this, [this] { Protege([this] { XpBs2_Click(); }); });
    connect(XpBs3, &QPushButton::clicked, this, [this] { Protege([this] { XpBs3_Click(); }); });
    connect(XpBs4, &QPushButton::clicked, this, [this] { Protege([this] { XpBs4_Click(); }); });
    connect(XpBs5, &QPushButton::clicked, this, [this] { Protege([this] { XpBs5_Click(); }); });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmReemplazosyAlimentos::cmdAceptar_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmReemplazosyAlimentos::cmdImprimir_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &frmReemplazosyAlimentos::cmdSalir_Click);
}

void frmReemplazosyAlimentos::Form_Load() {
    CargaGruposReemplazo();
    CargaGrillas();
    cboFiltro->setCurrentIndex(0);
    // The buttons are given by object name, so these strings must agree with the names set in
    // Arma.
    Permisos::AplicaPermisosCarga(this, {{QStringLiteral("cmdAceptar"), QStringLiteral("Guardar")},
                                         {QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")},
                                         {QStringLiteral("cmdVisualiza"), QStringLiteral("Imprimir")}});
}

void frmReemplazosyAlimentos::CargaGruposReemplazo() {
    cboReem->Consulta(
        QStringLiteral("SELECT IdGrupo, Descripcion FROM nReemplazosGrupos ORDER BY IdGrupo"),
        [](const Recordset& r) {
            return r.Texto(QStringLiteral("IdGrupo")) + QStringLiteral(" - ") +
                   r.Texto(QStringLiteral("Descripcion"));
        },
        QStringLiteral("IdGrupo"));
    cboReem->Lee();
}

// None when the list's key is not a number, so callers can tell "no group picked" from a group.
std::optional<qint64> frmReemplazosyAlimentos::GrupoElegido() const {
    const QString clave = cboReem->Clave();
    bool ok = false;
    const qint64 g = Numero(clave, &ok);
    if (!ok) return std::nullopt;
    return g;
}

// Measuring a text is kept to once per description, since heights are asked for again at each
// filter change. Keying by text rather than by food means a changed description gets its own
// entry, and foods with equal names share one. The entries hold as long as Text1 keeps its font
// and width.
int frmReemplazosyAlimentos::Alto(const QString& descripcion) {
    auto it = altos_.constFind(descripcion);
    if (it == altos_.cend())
        it = altos_.insert(descripcion, AltoTexto(descripcion, Text1->font(), AnchoTexto(Text1), AltoLinea));
    return *it;
}

// Brings a grid back to a header and one blank row. In formato, "|" separates the columns and "<"
// or "^" before a title aligns it left or centred.
void frmReemplazosyAlimentos::PreparaGrilla(FlexGrid* g, const QString& formato) {
    g->Clear();
    g->FixedCols(0);
    g->Rows(2);
    g->FixedRows(1);
    g->FormatString(formato);
}

// Makes FlexAli hold n food rows by moving cells between the grid and the reserve, so a keystroke
// need not create and delete them. Going from 10 rows to 3 puts rows 10 to 4 in the reserve;
// growing to 5 takes rows 4 and 5 back from it. It compares filas, the new list, with mostradas_,
// the old one, so the caller must update mostradas_ only afterwards.
void frmReemplazosyAlimentos::AjustaFilas(int n, const QVector<int>& filas, bool todas) {
    const int cols = FlexAli->Cols();
    // One pile per column, because a cell keeps the column it was made for.
    reserva_.resize(cols);
    const int filaQt = FlexAli->FixedRows() >= 1 ? 1 : 0; // a row's number in Qt's own count
    {
        // The cells go quietly: one change for the whole grid is told at the end.
        const QSignalBlocker silencio(FlexAli->model());
        // The surplus cells must leave before Rows shrinks the grid, which would delete them.
        // Working from the bottom up leaves the lowest row last in each pile, so takeLast hands it
        // back first.
        for (int f = conCeldas_; f > n; --f)
            for (int c = cols - 1; c >= 0; --c)
                if (QTableWidgetItem* it = FlexAli->takeItem(f - filaQt, c)) reserva_[c].append(it);
    }
    // One food keeps the empty row after it, as the grid was always filled.
    FlexAli->Rows(1 + (n == 0 ? 1 : n == 1 ? 2 : n));
    {
        const QSignalBlocker silencio(FlexAli->model());
        for (int f = conCeldas_ + 1; f <= n; ++f)
            for (int c = 0; c < cols; ++c) {
                // The cast holds because the piles are fed only from rows up to conCeldas_, whose
                // cells were all created by this loop.
                auto* it = reserva_[c].isEmpty() ? new CeldaAlimento(fuente_, c, FlexAli->ColAlignment(c))
                                                 : static_cast<CeldaAlimento*>(reserva_[c].takeLast());
                it->Fila(f);
                FlexAli->setItem(f - filaQt, c, it);
            }
    }
    const int antes = conCeldas_;
    conCeldas_ = n;
    // A height is set again only where the row is new or now maps to another food; todas forces it
    // for all rows, for when a re-read may have changed a description without changing the food.
    for (int f = 1; f <= n; ++f)
        if (todas || f > antes || mostradas_.value(f - 1, -1) != filas[f - 1]) {
            const QVariant d = rsAlimentos_->ValorEn(f - 1, fuente_->iDes);
            FlexAli->RowHeight(f, Alto(d.isNull() ? QString() : d.toString()));
        }
    for (int f = n + 1; f < FlexAli->Rows(); ++f)
        FlexAli->RowHeight(f, -1);
    // Needed because the model's signals were blocked and reused cells show other foods without
    // having been set: without it the view could keep drawing the old text.
    if (n > 0)
        emit FlexAli->model()->dataChanged(FlexAli->model()->index(0, 0),
                                           FlexAli->model()->index(n - 1, cols - 1));
}

// Brings FlexAli in line with rsAlimentos_ as currently filtered. releidos says the data was read
// again, so even an identical list of markers is not taken as unchanged. Ticks do not survive a
// call, so foods ticked under one filter have to be added to a group before the filter text
// changes.
void frmReemplazosyAlimentos::LlenaAlimentos(bool releidos) {
    const int n = rsAlimentos_ ? rsAlimentos_->RecordCount() : 0;
    QVector<Recordset::Marcador> filas(n);
    for (int i = 0; i < n; ++i)
        filas[i] = rsAlimentos_->MarcadorEn(i);
    // The grid as building it again would show it: the same foods, no ticks, back at its
    // top with nothing picked (a keystroke that leaves the same foods, one more letter of
    // a word they all share, keeps what is picked on the first row).
    const bool mismas = !releidos && filas == mostradas_ && FlexAli->Row() == 1 && FlexAli->Col() == ColTilde;
    // Has to be read before Col(ColTilde) below moves the current cell.
    const bool otraColumna = FlexAli->Col() != ColTilde;
    FlexAli->Redraw(false);
    // A tick belongs to the cell, not to the food. Left in place, it would appear on whichever
    // food the row maps to next, or come back from the reserve on another row.
    for (int f = 1; f <= conCeldas_; ++f)
        if (!FlexAli->Imagen(f, ColTilde).isNull()) FlexAli->EstableceImagen(f, ColTilde, QPixmap());
    if (!mismas) AjustaFilas(n, filas, releidos);
    mostradas_ = filas;
    FlexAli->scrollToTop();
    FlexAli->Row(1);
    FlexAli->Col(ColTilde);
    // Built anew, the grid had nothing picked unless the current cell came back to the
    // tick column from another.
    if (!mismas && !otraColumna) FlexAli->selectionModel()->reset();
    FlexAli->Redraw(true);
}

// Reads foods and memberships from the database and builds both grids from scratch. Unsaved
// changes in FlexEqui are replaced by what is stored.
void frmReemplazosyAlimentos::CargaGrillas() {
    rsAlimentos_ = AbreRecordset(ConsultaAlimentos);
    FlexAli->Redraw(false);
    {
        const QSignalBlocker silencio(FlexAli->model());
        // The old cells point at the previous fuente_, so they and the reserve are deleted. With
        // conCeldas_ at 0, AjustaFilas then makes each cell anew.
        for (int f = conCeldas_; f >= 1; --f)
            for (int c = FlexAli->Cols() - 1; c >= 0; --c)
                delete FlexAli->takeItem(f - 1, c);
    }
    for (const auto& r : reserva_)
        qDeleteAll(r);
    reserva_.clear();
    conCeldas_ = 0;
    mostradas_.clear();
    PreparaGrilla(FlexAli, QStringLiteral("||^Código|<Descripción"));
    const int anchosAli[] = {0, 300, 700, 3500};
    for (int c = 0; c < 4; ++c)
        FlexAli->ColWidth(c, anchosAli[c]);
    FlexAli->ColAlignment(ColTilde, Qt::AlignCenter);
    FlexAli->ColAlignment(ColCodigo, Qt::AlignCenter);
    FlexAli->ColAlignment(ColDescripcion, Qt::AlignLeft | Qt::AlignVCenter);
    // Must be complete before LlenaAlimentos, whose new cells take a pointer to it and whose row
    // heights are read through iDes.
    fuente_ = std::make_shared<FuenteFilasAlimentos>();
    fuente_->rs = rsAlimentos_;
    fuente_->iId = rsAlimentos_->IndiceCampo(QStringLiteral("IdAlimento"));
    fuente_->iDes = rsAlimentos_->IndiceCampo(QStringLiteral("Descripcion"));
    fuente_->fondo = ColorFondoVentana();
    LlenaAlimentos(true);

    const RsPtr rs = AbreRecordset(ConsultaMembresias);
    FlexEqui->Redraw(false);
    PreparaGrilla(FlexEqui, QStringLiteral("IdGrupo|^Código|<Descripción|"));
    const int anchos[] = {0, 700, 3500, 300};
    for (int c = 0; c < 4; ++c)
        FlexEqui->ColWidth(c, anchos[c]);
    FlexEqui->ColAlignment(ColAlimento, Qt::AlignCenter);
    FlexEqui->ColAlignment(ColNombre, Qt::AlignLeft | Qt::AlignVCenter);
    FlexEqui->ColAlignment(ColCruz, Qt::AlignCenter);
    const int n = rs->RecordCount();
    // Sized as FlexAli is, header included: no memberships give 2 rows, one gives 3 and five give
    // 6. A spare row stays blank, and Membresias skips it.
    FlexEqui->Rows(1 + (n == 0 ? 1 : n == 1 ? 2 : n));
    int fila = 1;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext(), ++fila) {
        FlexEqui->TextMatrix(fila, ColGrupo, rs->Texto(QStringLiteral("IdGrupo")));
        FlexEqui->TextMatrix(fila, ColAlimento, rs->Texto(QStringLiteral("IdAlimento")));
        FlexEqui->TextMatrix(fila, ColNombre, rs->Texto(QStringLiteral("Descripcion")));
        FlexEqui->Row(fila);
        PintaFila(fila, 0, FlexEqui);
    }
    // No membership shows until a group is picked.
    for (int f = 1; f < FlexEqui->Rows(); ++f)
        FlexEqui->RowHeight(f, 0);
    FlexEqui->Row(1);
    FlexEqui->Redraw(true);
}

// Shows the rows of the picked group at the height of their wrapped names and hides the rest with
// height 0. With no group picked, g is empty and all rows are hidden; blank rows have no group
// number and stay hidden too.
void frmReemplazosyAlimentos::cboReem_Click() {
    const std::optional<qint64> g = GrupoElegido();
    FlexEqui->Redraw(false);
    for (int f = 1; f < FlexEqui->Rows(); ++f) {
        bool ok = false;
        const qint64 grupo = Numero(FlexEqui->TextMatrix(f, ColGrupo), &ok);
        FlexEqui->RowHeight(f, ok && g && grupo == *g ? Alto(FlexEqui->TextMatrix(f, ColNombre)) : 0);
    }
    FlexEqui->Redraw(true);
}

// Remembers the food's code in txt before anything else, so XpBs5_Click works on the last row
// clicked whether its tick went on or off. A blank row empties txt and gets no tick.
void frmReemplazosyAlimentos::FlexAli_Click() {
    const int fila = FlexAli->Row();
    if (fila < 1) return;
    txt->setText(FlexAli->TextMatrix(fila, ColCodigo));
    FlexAli->Col(ColTilde);
    bool ok = false;
    if (Numero(txt->text(), &ok) <= 0 || !ok) return;
    FlexAli->CellPicture(FlexAli->CellPicture().isNull() ? Image1->pixmap() : QPixmap());
}

// The cross only marks the row, and a second click takes it off; XpBs3_Click does the removing.
void frmReemplazosyAlimentos::FlexEqui_Click() {
    const int fila = FlexEqui->Row();
    if (fila < 1) return;
    FlexEqui->Col(ColCruz);
    bool ok = false;
    if (Numero(FlexEqui->TextMatrix(fila, ColGrupo), &ok) <= 0 || !ok) return;
    FlexEqui->CellPicture(FlexEqui->CellPicture().isNull() ? Image2->pixmap() : QPixmap());
}

void frmReemplazosyAlimentos::XpBs1_Click() {
    Ventanas::AbrePantalla(QStringLiteral("frmReemplazos"));
}

// Copies the ticked foods into the picked group, in the grid only. The ticks stay, so the same
// foods can be added to another group by picking it and pressing again; pressing twice for one
// group adds nothing the second time.
void frmReemplazosyAlimentos::XpBs2_Click() {
    const std::optional<qint64> g = GrupoElegido();
    if (cboReem->currentText().trimmed().isEmpty() || !g) {
        Mensaje(QStringLiteral("Seleccione Grupo"), Msg::vbCritical, TituloMensajes);
        cboReem->setFocus();
        return;
    }
    const QString grupo = QString::number(*g);
    // The foods the group holds already: a second row would list the food twice.
    QSet<QString> enGrupo;
    for (int f = 1; f < FlexEqui->Rows(); ++f)
        if (FlexEqui->TextMatrix(f, ColGrupo) == grupo) enGrupo.insert(FlexEqui->TextMatrix(f, ColAlimento));
    FlexEqui->Redraw(false);
    for (int f = 1; f < FlexAli->Rows(); ++f) {
        FlexAli->Row(f);
        FlexAli->Col(ColTilde);
        if (FlexAli->CellPicture().isNull()) continue;
        const QString codigo = FlexAli->TextMatrix(f, ColCodigo);
        if (enGrupo.contains(codigo)) continue;
        enGrupo.insert(codigo);
        // An empty FlexEqui is a header and one blank row, and that row is filled first. Otherwise
        // a row is appended: with 4 rows, Rows becomes 5 and the food goes into row 4.
        int destino = 1;
        if (!(FlexEqui->Rows() == 2 && FlexEqui->TextMatrix(1, ColAlimento).isEmpty())) {
            FlexEqui->Rows(FlexEqui->Rows() + 1);
            destino = FlexEqui->Rows() - 1;
        }
        const QString des = FlexAli->TextMatrix(f, ColDescripcion);
        FlexEqui->TextMatrix(destino, ColGrupo, grupo);
        FlexEqui->TextMatrix(destino, ColAlimento, codigo);
        FlexEqui->TextMatrix(destino, ColNombre, des);
        FlexEqui->RowHeight(destino, Alto(des));
    }
    FlexEqui->Redraw(true);
}

// Goes from the last row up because RemoveItem shifts the rows below it, and a downward walk would
// skip the one that moves up. Hidden rows are visited as well, so a cross set while another group
// was shown still counts.
void frmReemplazosyAlimentos::XpBs3_Click() {
    FlexEqui->Redraw(false);
    for (int f = FlexEqui->Rows() - 1; f >= 1; --f) {
        FlexEqui->Row(f);
        FlexEqui->Col(ColCruz);
        if (FlexEqui->CellPicture().isNull()) continue;
        if (FlexEqui->Rows() > 2) {
            FlexEqui->RemoveItem(f);
        } else {
            // The grid keeps one, empty, row.
            for (int c = 0; c < FlexEqui->Cols(); ++c)
                FlexEqui->TextMatrix(1, c, QString());
            // The picture goes too, or the next food XpBs2_Click writes into this row would start
            // out marked for removal.
            FlexEqui->CellPicture(QPixmap());
            FlexEqui->RowHeight(1, 0);
        }
    }
    FlexEqui->Row(1);
    FlexEqui->Redraw(true);
}

// Clears only the ticks: txt keeps its code, so XpBs5_Click still opens for the last food clicked.
void frmReemplazosyAlimentos::XpBs4_Click() {
    for (int f = 1; f < FlexAli->Rows(); ++f) {
        FlexAli->Row(f);
        FlexAli->Col(ColTilde);
        FlexAli->CellPicture(QPixmap());
    }
}

void frmReemplazosyAlimentos::XpBs5_Click() {
    bool ok = false;
    const qint64 codigo = Numero(txt->text(), &ok);
    if (!ok || codigo == 0) {
        Mensaje(QStringLiteral("Seleccione Alimento"), Msg::vbCritical, TituloMensajes);
        return;
    }
    VuelveDeDialogo = true;
    // Set before the modal window opens, so that the code is in place while it runs. Going through
    // the number drops blanks and leading zeros: " 012" becomes "12".
    CodigoAlimento = QString::number(codigo);
    Ventanas::AbreModal(QStringLiteral("frmReemyAli"));
}

// Typing is what starts the filter: a change in cboFiltro or in the option buttons takes effect at
// the next keystroke. FiltraGrilla works on rsAlimentos_ itself, the data set FlexAli's cells
// read, so LlenaAlimentos must follow at once to bring rows and heights in line.
void frmReemplazosyAlimentos::txtfiltro_Change() {
    if (!rsAlimentos_ || !rsAlimentos_->Abierto()) return;
    const QString campo = cboFiltro->currentText() == QStringLiteral("Grupo") ? QStringLiteral("Grupo")
                                                                              : QStringLiteral("Descripcion");
    FiltraGrilla(rsAlimentos_, txtfiltro, campo, lbltotal, Option1->isChecked() ? 0 : 1);
    // A re-read brings descriptions changed meanwhile (their heights are kept by text).
    LlenaAlimentos(txtfiltro->text().isEmpty());
}

// Collects group and food from all rows, hidden ones included, so the result covers each group and
// not just the one on show. Rows without a food code are the grid's blank ones.
QVector<std::pair<qint64, qint64>> frmReemplazosyAlimentos::Membresias() const {
    QVector<std::pair<qint64, qint64>> r;
    for (int f = 1; f < FlexEqui->Rows(); ++f) {
        if (FlexEqui->TextMatrix(f, ColAlimento).isEmpty()) continue;
        r.append({FlexEqui->TextMatrix(f, ColGrupo).toLongLong(),
                  FlexEqui->TextMatrix(f, ColAlimento).toLongLong()});
    }
    return r;
}

void frmReemplazosyAlimentos::cmdAceptar_Click() {
    Protege([this] {
        // Takes the complete set of pairs. If it throws, the message that follows is not reached,
        // so "Operación realizada" appears only after a normal return.
        Reemplazos::GrabaMembresias(Membresias());
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
    });
}

// Prints from the database, not from FlexEqui: changes not yet stored with cmdAceptar_Click do not
// appear in the report.
void frmReemplazosyAlimentos::cmdImprimir_Click() {
    Protege([] {
        RsInforme = AbreRecordset(ConsultaInforme);
        ModCrystal::ImprimeInforme(RsInforme,
                                   ModCrystal::RutaInforme(QStringLiteral("ReemplazosyAlimentos.rpt")),
                                   QStringLiteral("Alimentos y Reemplazos."),
                                   QStringLiteral("Alimentos y Reemplazos."), TituloInformes);
        RsInforme.reset();
    });
}

// Nothing is stored here; changes in FlexEqui reach the database through cmdAceptar_Click.
void frmReemplazosyAlimentos::cmdSalir_Click() {
    close();
}
