/*
 * Lets the user spread foods over the intakes of a patient's day and stores the result as one
 * record with its lines. The chosen source fills Flex with foods and their amounts; adding one
 * puts a line into almacen_, and Flex1 shows almacen_ either for one intake or for all of them
 * under headings. The store, not the grid, is what gets saved, so a change to the lines has to
 * reach both. The sums of the view and of all lines are cached and must be dropped with
 * OlvidaSumas whenever rows, lines or food values change. The base form drives loading, editing
 * and saving through the overridden steps.
 */
#include "distribution/frmtabladiaria.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/base/ventanas.h"
#include "core/database/constructores.h"
#include "core/database/equivalencia.h"
#include "core/database/numeros.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/lineastexto.h"
#include "core/screens/listacodigos.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"
#include "distribution/tabladiaria.h"
#include "energy/iconos.h"
#include "energy/lineasdieta.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>

#include <limits>

using namespace ModZelt;
using namespace Distribucion;

namespace {

// These values index the boxes, so their order must be that of d.cajas below. The loops that show
// or empty the boxes run from cRegistro to cTabla and rely on cUsuario being the last.
enum Caja : int { cRegistro = 0, cObservaciones, cFecha, cPadron, cTabla, cUsuario };

constexpr int AltoLinea = 255;  // twips of a grid row per line of its text
constexpr int AltoTitulo = 280; // twips of an intake heading
constexpr Qt::Alignment Izquierda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Derecha = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centro = Qt::AlignHCenter | Qt::AlignVCenter;
// The two text widths serve twice, for the grid columns and for the hidden boxes Text3 and Text4
// that measure wrapped lines. Changing one use alone would give rows too high or too low for their
// text.
constexpr int AnchoNombre = 4150, AnchoLineaTexto = 4300, AnchoMarca = 300, AnchoCantidad = 500;

// Describes the table, its boxes, the list and the report to the base form, which is built from
// this before Arma runs.
DefinicionABMPaciente DefinicionTablaDiaria() {
    DefinicionABMPaciente d;
    d.nombre = QStringLiteral("frmTablaDiaria");
    d.titulo = QStringLiteral(" Distribución Diaria de Alimentos.");
    d.ancho = 13200;
    d.alto = 9000;
    d.tabla = QStringLiteral("nTablaDiaria");
    d.campoClave = QStringLiteral("IdRegistro");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {CajaABM::De("Código:", "IdRegistro", "N").Interna(),
               CajaABM::De("Observaciones:", "Observaciones", "C"),
               CajaABM::De("", "Fecha", "F").Interna(),
               CajaABM::De("", "IdPadron", "N").Interna(),
               CajaABM::De("Distribución de Alimentos:", "IdTablaCalorias", "N").Oculta(),
               CajaABM::De("", "IdUsuario", "N").Interna()};
    d.cajaFecha = cFecha;
    d.cajaPadron = cPadron;
    d.cajaUsuario = cUsuario;
    // Distributions of one date: the one made last first.
    d.consultaLista =
        QStringLiteral("SELECT * FROM nTablaDiaria WHERE IdPadron = ? ORDER BY Fecha DESC, IdRegistro DESC");
    d.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1020},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 3825}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar la distribución del día %1 ?");
    d.titulos.preguntaBorrar.reset();
    d.informe.consulta = TablaDiaria::ConsultaInforme();
    d.informe.plantilla = QStringLiteral("DistribucionDiaria.rpt");
    d.informe.titulo = QStringLiteral("Distribución diaria de Alimentos.");
    return d;
}

// A hidden list kept parallel to a shown one; its text can also be set on its own.
QComboBox* ListaOculta(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEditable(true);
    c->hide();
    return c;
}

// The twips a figure of the grid's font needs, at least the designed width.
int AnchoCifra(const QWidget* w, int twips, const QString& muestra) {
    // The sample is measured in pixels, 12 more are added for room, and the sum is turned into
    // twips before it is compared. If that gives 1080 against a designed 500, the column gets
    // 1080; if it gives 450, it keeps 500.
    return std::max(twips, static_cast<int>(Twips(QFontMetrics(w->font()).horizontalAdvance(muestra) + 12)));
}

// Column c takes entry c of both lists. The loop runs over the widths, so there must be at least
// as many alignments as widths.
void Columnas(FlexGrid* g, const QVector<int>& anchos, const QVector<Qt::Alignment>& alineaciones) {
    for (int c = 0; c < anchos.size(); ++c) {
        g->ColWidth(c, anchos[c]);
        g->ColAlignment(c, alineaciones[c]);
    }
}

} // namespace

frmTablaDiaria::frmTablaDiaria(QWidget* parent)
    : FormularioABMPaciente(DefinicionTablaDiaria(), parent), totales_(TablaDiaria::Valores) {
    Arma();
    // From here on Form_Activate runs when the window is activated, which is how changes made in
    // other windows get noticed.
    VigilaActivacion(this, [this] { Protege([this] { Form_Activate(); }); });
}

// ---- Layout ----

void frmTablaDiaria::Arma() {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    const int m = 8;
    auto twips = [](int px) { return static_cast<int>(Twips(px)); };
    auto rotulo = [](QWidget* padre, const QString& texto, const char* nombre) {
        auto* l = new QLabel(texto, padre);
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };

    // The grids' widths decide the window's: foods on the left, lines on the right, the
    // placing controls between them.
    const QString cifra = QStringLiteral("99999,99");
    // Measured in the window's font so that a figure such as 99999,99 fits. The grid widths, and
    // through them the window's, grow with this value.
    const int anchoCantidad = AnchoCifra(this, AnchoCantidad, cifra);
    const int marcoGrilla = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int anchoAlimentos = Px(AnchoNombre) + Px(anchoCantidad) + barra + marcoGrilla;
    const int anchoLineas = Px(AnchoLineaTexto) + Px(AnchoMarca) + Px(anchoCantidad) + barra + marcoGrilla;
    const int anchoCentro = std::max(
        180, QFontMetrics(font()).horizontalAdvance(QStringLiteral("Ver solo ingesta seleccionada")) + 30);
    const int ancho =
        std::max(Px(Definicion().ancho), m + anchoAlimentos + m + anchoCentro + m + anchoLineas + m);
    resize(ancho, height());
    Grilla->setGeometry(Grilla->x(), Grilla->y(), ancho - Grilla->x() - m, Grilla->height());

    // The distribution frame: date, source, its real energy and the remark.
    cboCal = new ListaCodigos(QStringLiteral("cboCal"), Frame1);
    // The source is only picked from the list or set by the program.
    cboCal->SoloElegir(true);
    // The entries come from cboCal_DropDown, which calls CargaTablas each time the list is about
    // to open.
    cboCal->ReleeAlDesplegar(false);
    cboCal->ValidaAlSalir(false);
    cboCal->lineEdit()->setReadOnly(true);
    ReemplazaCaja(cTabla, cboCal);
    cboId = ListaOculta(Frame1, "cboId");
    cboCalorias = ListaOculta(Frame1, "cboCalorias");
    txtCalorias = new QLineEdit(Frame1);
    txtCalorias->setObjectName(QStringLiteral("txtCalorias"));
    txtCalorias->setReadOnly(true);
    txtCalorias->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtCalorias->setFocusPolicy(Qt::NoFocus);
    Frame1->setGeometry(m, Frame4->geometry().bottom() + 6, ancho - 2 * m, 46);
    const int yMarco = 255;
    // Ubica's result is the x from which the next control is placed, so these calls form a chain
    // from left to right and cannot be reordered without moving the controls.
    int x = Ubica(lblFecha, DT1, 120, yMarco, 0, 1500);
    const QFontMetrics fm(font());
    x = Ubica(lblLabels[cTabla], cboCal, x + 240, yMarco, 0,
              std::max(2700, twips(fm.horizontalAdvance(QStringLiteral("00/00/0000 - 0000,0 Kcal.")) + 34)));
    x = Ubica(rotulo(Frame1, QStringLiteral("Kcal. Reales"), "lblCalorias"), txtCalorias, x + 240, yMarco, 0,
              AnchoCifra(this, 900, QStringLiteral("99999,9999")));
    const int anchoObservaciones = twips(fm.horizontalAdvance(lblLabels[cObservaciones]->text()));
    // The remark takes the rest of the frame: with a frame of 13000 twips, x at 7000 and a label
    // of 1200, it gets 13000 - 7000 - 240 - 120 - 1200 = 4440.
    Ubica(lblLabels[cObservaciones], txtFields[cObservaciones], x + 240, yMarco, 0,
          twips(Frame1->width()) - x - 240 - 120 - anchoObservaciones);

    // The grids.
    const int yCuerpo = Frame1->geometry().bottom() + 8;
    const int altoGrillas = 400;
    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->WordWrap(true);
    Flex->setGeometry(m, yCuerpo, anchoAlimentos, altoGrillas);
    Flex1 = new FlexGrid(this);
    Flex1->setObjectName(QStringLiteral("Flex1"));
    Flex1->WordWrap(true);
    // Merging is allowed for the grid as a whole but decided row by row: EscribeTitulo turns it on
    // for headings, and EscribeFila turns it off for lines.
    Flex1->MergeCells(FlexGrid::flexMergeFree);
    const int xLineas = ancho - m - anchoLineas;
    Flex1->setGeometry(xLineas, yCuerpo, anchoLineas, altoGrillas);
    for (FlexGrid* g : {Flex, Flex1})
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The boxes that measure the wrapped lines of a name (food grid) and a line text.
    Text3 = new QPlainTextEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    // The box must have the grid's font as well as its column width, or the number of lines
    // counted would not be the number drawn.
    Text3->setFont(Flex->font());
    Text3->resize(Px(AnchoNombre), 40);
    Text3->hide();
    Text4 = new QPlainTextEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setFont(Flex1->font());
    Text4->resize(Px(AnchoLineaTexto), 40);
    Text4->hide();

    ArmaCentro(m + anchoAlimentos + m, yCuerpo, xLineas - m - (m + anchoAlimentos + m));

    // The button bar under the grids, "&Equivalencias" before "&Salir".
    const int alto = yCuerpo + altoGrillas + 8 + PanelBotones->height();
    // The height is only known now, since it follows from where the frame ended; the button bar is
    // then put at the very bottom.
    resize(ancho, alto);
    PanelBotones->setGeometry(0, alto - PanelBotones->height(), ancho, PanelBotones->height());
    cmdEqui = new QPushButton(QStringLiteral("&Equivalencias"), PanelBotones);
    cmdEqui->setObjectName(QStringLiteral("cmdEqui"));
    int bx = m;
    for (QPushButton* b :
         {cmdAgregar, cmdAceptar, cmdCancelar, cmdModificar, cmdEliminar, cmdImprimir, cmdEqui, cmdSalir}) {
        // The ampersand marks the shortcut letter and is not drawn, so it is left out of the
        // measured text. Short captions still get at least 1095 twips.
        const int anchoBoton = std::max(
            Px(1095), QFontMetrics(b->font()).horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 16);
        b->setGeometry(bx, 6, anchoBoton, Px(375));
        bx += anchoBoton + 4;
    }

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(IconosEnergia::CruzRoja());
    Image2->hide();

    connect(cboCal, &ListaCodigos::Desplegando, this, [this] { Protege([this] { cboCal_DropDown(); }); });
    // QComboBox::activated is sent only when the user picks an entry. The many setCurrentIndex
    // calls in this class therefore do not run cboCal_Click, which would throw away the lines, or
    // cboDis_Click.
    connect(cboCal, &QComboBox::activated, this, [this](int i) { Protege([this, i] { cboCal_Click(i); }); });
    connect(cboDis, &QComboBox::activated, this, [this](int i) { Protege([this, i] { cboDis_Click(i); }); });
    // clicked is not sent by setChecked, so code that switches the view has to call the matching
    // Muestra method itself.
    connect(Opt1, &QRadioButton::clicked, this, [this] { Protege([this] { Opt1_Click(); }); });
    connect(Opt2, &QRadioButton::clicked, this, [this] { Protege([this] { Opt2_Click(); }); });
    connect(txtFiltro, &QLineEdit::textChanged, this, [this] { Protege([this] { txtFiltro_Change(); }); });
    connect(Flex, &FlexGrid::Click, this, [this] { Protege([this] { Flex_Click(); }); });
    connect(Flex, &FlexGrid::DblClick, this, [this] { Protege([this] { Flex_DblClick(); }); });
    connect(Flex1, &FlexGrid::Click, this, [this] { Protege([this] { Flex1_Click(); }); });
    connect(XpBs1, &QPushButton::clicked, this, [this] { Protege([this] { XpBs1_Click(); }); });
    connect(XpBs2, &QPushButton::clicked, this, [this] { Protege([this] { XpBs2_Click(); }); });
    connect(XpBs3, &QPushButton::clicked, this, [this] { Protege([this] { XpBs3_Click(); }); });
    connect(cmdSube, &QPushButton::clicked, this, [this] { Protege([this] { cmdSube_Click(); }); });
    connect(cmdBaja, &QPushButton::clicked, this, [this] { Protege([this] { cmdBaja_Click(); }); });
    // Connected directly, without a Protege around it, because cmdEqui_Click has its own inside.
    connect(cmdEqui, &QPushButton::clicked, this, &frmTablaDiaria::cmdEqui_Click);
}

// Stacks the controls downwards, with yy as the running top edge in pixels. Ubica is given twips
// and setGeometry pixels, so values for Ubica go through twips() first.
void frmTablaDiaria::ArmaCentro(int x, int y, int ancho) {
    auto twips = [](int px) { return static_cast<int>(Twips(px)); };
    auto rotulo = [this](const QString& texto, const char* nombre) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    // Makes a framed, bold, right-aligned figure on white that starts at "0". Plain text format
    // keeps Qt from reading the content as rich text.
    auto valor = [this](const char* nombre, bool rojo) {
        auto* l = new QLabel(QStringLiteral("0"), this);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::StyledPanel);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, rojo ? Dibujos::ColorVB(0x80) : QColor(Qt::black));
        l->setPalette(p);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    const int tx = twips(x), ta = twips(ancho);
    const int paso = 26;
    int yy = y;
    // The food filter.
    rotulo(QStringLiteral("Filtrar Alimentos:"), "Label6")->setGeometry(x, yy, ancho, 18);
    yy += 18;
    txtFiltro = new QLineEdit(this);
    txtFiltro->setObjectName(QStringLiteral("txtFiltro"));
    Ubica(nullptr, txtFiltro, tx, twips(yy), 0, ta);
    yy += paso + 6;
    // The intake and its share.
    rotulo(QStringLiteral("Ingesta:"), "Label7")->setGeometry(x, yy, ancho, 18);
    yy += 18;
    cboDis = new QComboBox(this);
    cboDis->setObjectName(QStringLiteral("cboDis"));
    cboDis->installEventFilter(this);
    Ubica(nullptr, cboDis, tx, twips(yy), 0, ta);
    cboIdDis = ListaOculta(this, "cboIdDis");
    cboPor = ListaOculta(this, "cboPor");
    cboOrden = ListaOculta(this, "cboOrden");
    yy += paso;
    const int anchoRotulo = std::max(QFontMetrics(font()).horizontalAdvance(QStringLiteral("% Kcal.:")),
                                     QFontMetrics(font()).horizontalAdvance(QStringLiteral("Kcal:"))) +
                            8;
    // At most 100 pixels, or less when the centre has no room for that beside the captions.
    const int anchoValor = std::min(ancho - anchoRotulo, 100);
    lblPor = valor("lblPor", false);
    Ubica(rotulo(QStringLiteral("% Kcal.:"), "Label8"), lblPor, tx, twips(yy), twips(anchoRotulo),
          twips(anchoValor));
    yy += paso;
    lblTotal = valor("lblTotal", true);
    Ubica(rotulo(QStringLiteral("Total:"), "Label9"), lblTotal, tx, twips(yy), twips(anchoRotulo),
          twips(anchoValor));
    yy += paso + 6;
    // The amount and the add.
    txtCantidad = new QLineEdit(QStringLiteral("0"), this);
    txtCantidad->setObjectName(QStringLiteral("txtCantidad"));
    txtCantidad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtCantidad->installEventFilter(this);
    Ubica(rotulo(QStringLiteral("Cant."), "Label10"), txtCantidad, tx, twips(yy), twips(anchoRotulo),
          twips(anchoValor));
    XpBs1 = BotonImagen(this, QStringLiteral("XpBs1"), IconosEnergia::Agregar(),
                        QStringLiteral("Agrega el alimento seleccionado"));
    XpBs1->setGeometry(x + anchoRotulo + anchoValor + 4, yy - 1, 25, 23);
    XpBs2 = BotonImagen(this, QStringLiteral("XpBs2"), IconosEnergia::Lupa(),
                        QStringLiteral("Composición Nutricional"));
    // The button stays hidden; Flex_DblClick runs its handler.
    XpBs2->hide();
    yy += paso + 6;
    // The two views.
    Opt1 = new QRadioButton(QStringLiteral("Ver solo ingesta seleccionada"), this);
    Opt1->setObjectName(QStringLiteral("Opt1"));
    Opt1->setGeometry(x, yy, ancho, 20);
    yy += 22;
    Opt2 = new QRadioButton(QStringLiteral("Ver todas las ingestas"), this);
    Opt2->setObjectName(QStringLiteral("Opt2"));
    Opt2->setGeometry(x, yy, ancho, 20);
    // Nothing is connected yet at this point, and the start view is the one of all intakes, as
    // SeleccionaCodigo also sets after each load.
    Opt2->setChecked(true);
    yy += paso + 4;
    // The line buttons.
    XpBs3 = BotonImagen(this, QStringLiteral("XpBs3"), IconosEnergia::Papelera(),
                        QStringLiteral("Eliminar los alimentos marcados"));
    cmdSube = BotonImagen(this, QStringLiteral("cmdSube"), style()->standardIcon(QStyle::SP_ArrowUp),
                          QStringLiteral("Subir un nivel"));
    cmdBaja = BotonImagen(this, QStringLiteral("cmdBaja"), style()->standardIcon(QStyle::SP_ArrowDown),
                          QStringLiteral("Bajar un nivel"));
    int bx = x;
    for (QPushButton* b : {XpBs3, cmdSube, cmdBaja}) {
        b->setGeometry(bx, yy, 25, 25);
        bx += 29;
    }
    yy += paso + 10;
    // The totals of the lines shown.
    const std::tuple<QLabel**, const char*, const char*, bool> totales[] = {{&lblH, "lblH", "H.C:", false},
                                                                            {&lblP, "lblP", "Pro:", false},
                                                                            {&lblG, "lblG", "Gra:", false},
                                                                            {&lblC, "lblC", "Kcal:", true}};
    // The captions get the names Label11 to Label14, continuing from Label10 above. Each entry
    // carries the address of the member to fill, so the new label is stored through the pointer.
    int n = 11;
    for (const auto& [etiqueta, nombre, texto, rojo] : totales) {
        *etiqueta = valor(nombre, rojo);
        const QByteArray nombreRotulo = "Label" + QByteArray::number(n++);
        Ubica(rotulo(QString::fromUtf8(texto), nombreRotulo.constData()), *etiqueta, tx, twips(yy),
              twips(anchoRotulo), twips(anchoValor));
        yy += paso;
    }
}

// ---- The grids' layouts ----

void frmTablaDiaria::FormaGrillaAlimentos() {
    SinDibujo sin({Flex});
    // Leaves the heading and one empty row. That row has no food code, which is how AlimentoFila
    // tells it from a food. Only the name and the amount have a width; the code and the unit are
    // kept in columns of width 0 for the code to read back.
    Flex->Clear();
    Flex->FixedCols(0);
    Flex->FormatString(QStringLiteral("IdAlimento||<Alimento|Cant.|Unidad"));
    Columnas(Flex, {0, 0, AnchoNombre, AnchoCifra(Flex, AnchoCantidad, QStringLiteral("99999,99")), 0},
             {Izquierda, Izquierda, Izquierda, Derecha, Izquierda});
    Flex->Rows(2);
    Flex->RowHeight(1, AltoLinea);
    Flex->Row(1);
}

void frmTablaDiaria::FormaGrillaDistribucion() {
    // The cached view sum belongs to the rows about to be cleared. Without this, a later SumaVista
    // would return the figures of rows that are gone.
    OlvidaSumas();
    SinDibujo sin({Flex1});
    Flex1->Clear();
    Flex1->FixedCols(0);
    Flex1->FormatString(
        QStringLiteral("IdAlimento|<Alimento||Cant.|IdDiaria|Linea|Descri|Orden|Equivalencia"));
    Columnas(Flex1,
             {0, AnchoLineaTexto, AnchoMarca, AnchoCifra(Flex1, AnchoCantidad, QStringLiteral("99999,99")), 0,
              0, 0, 0, 0},
             {Izquierda, Izquierda, Centro, Derecha, Izquierda, Izquierda, Izquierda, Izquierda, Izquierda});
    Flex1->Rows(2);
    // Row 1 may have been a heading in the view before, so merging is switched off for the empty
    // row.
    Flex1->MergeRow(1, false);
    Flex1->RowHeight(1, AltoLinea);
    Flex1->Row(1);
}

void frmTablaDiaria::FormaGrillaLineas() {
    // Empties the store of lines, not a grid. guardadas_ goes with it because it holds numbers of
    // lines in that store.
    OlvidaSumas();
    almacen_.Limpia();
    guardadas_.clear();
}

// ---- Load ----

void frmTablaDiaria::Form_Load() {
    Protege([this] {
        // The lists and the empty grids are set up before the patient is read, so a window without
        // a patient still has its columns and intakes.
        L1_EstableceTabla();
        ModoEdicion(false);
        DT1->setDate(QDate::currentDate());
        CargaIngestas();
        FormaGrillaAlimentos();
        FormaGrillaDistribucion();
        FormaGrillaLineas();
        // The patient is read once; the window keeps him while it stays open.
        const auto id = LeeEntero(IdPadronActual, 1, std::numeric_limits<qint64>::max());
        // Numbers below 1 are refused by the lower limit, so a code of 0 ends the load here just
        // as a missing one does.
        if (!id) return;
        paciente_ = QString::number(*id);
        txtCodigo->setText(paciente_);
        SeleccionaDatos();
        // The list has to be loaded before SeleccionaCodigo, which takes the record to show from
        // the list's current row.
        CargaDistribuciones();
        SeleccionaCodigo();
    });
}

void frmTablaDiaria::CargaIngestas() {
    const QVector<Ingesta> ingestas = TablaDiaria::Ingestas();
    for (QComboBox* c : {cboDis, cboIdDis, cboPor, cboOrden})
        c->clear();
    // The four lists are filled in step: index n is the same intake in each, and cboDis_Click
    // depends on that to find its code, share and order.
    for (const Ingesta& i : ingestas) {
        cboIdDis->addItem(i.id);
        cboDis->addItem(i.descripcion);
        cboPor->addItem(i.porcentaje);
        cboOrden->addItem(i.orden);
    }
    // A QComboBox selects its first entry when it is filled from empty; this takes the selection
    // off again, so no intake counts as chosen.
    cboDis->setCurrentIndex(-1);
}

void frmTablaDiaria::CargaDistribuciones() {
    CargaLista();
}

// ---- The source ----

void frmTablaDiaria::CargaTablas() {
    // Without a valid patient there is one source left, "Tabla Directa", with table 0 and energy
    // 0.
    const auto paciente = LeeEntero(paciente_, 1, std::numeric_limits<qint64>::max());
    const QVector<TablaDiaria::Fuente> fuentes =
        paciente ? TablaDiaria::Fuentes(*paciente)
                 : QVector<TablaDiaria::Fuente>{
                       {QStringLiteral("Tabla Directa"), QStringLiteral("0"), QStringLiteral("0")}};
    for (QComboBox* c : {static_cast<QComboBox*>(cboCal), cboId, cboCalorias}) {
        // Clearing changes the current entry and would send signals; they are held back and the
        // former blocking state is put back afterwards.
        const bool bloqueadas = c->blockSignals(true);
        c->clear();
        c->blockSignals(bloqueadas);
    }
    for (const TablaDiaria::Fuente& f : fuentes) {
        // Index n must be the same source in all three lists, since cboCal_Click uses one index
        // for them all.
        cboCal->addItem(f.texto, f.id);
        cboId->addItem(f.id);
        cboCalorias->addItem(f.calorias);
    }
}

void frmTablaDiaria::cboCal_DropDown() {
    // The three texts are saved because CargaTablas empties the lists. Opening the list and
    // closing it without a choice then leaves the source, its number and its energy as they were.
    const QString texto = cboCal->currentText();
    const QString id = cboId->currentText(), calorias = cboCalorias->currentText();
    CargaTablas();
    // The texts shown stay until an entry is picked.
    for (QComboBox* c : {static_cast<QComboBox*>(cboCal), cboId, cboCalorias})
        c->setCurrentIndex(-1);
    cboCal->setEditText(texto);
    cboId->setEditText(id);
    cboCalorias->setEditText(calorias);
}

void frmTablaDiaria::cboCal_Click(int indice) {
    if (indice < 0) return;
    // The number must be set before TablaElegida is called below, as that reads cboId.
    cboId->setCurrentIndex(indice);
    cboCalorias->setCurrentIndex(indice);
    // Every line placed so far goes with the source it came from.
    FormaGrillaAlimentos();
    FormaGrillaDistribucion();
    FormaGrillaLineas();
    PoneTotales(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    const qint64 tabla = TablaElegida();
    // Without a table there is no real energy to show, so the box gets 0 whatever the entry says.
    txtCalorias->setText(tabla > 0 ? cboCalorias->currentText() : QStringLiteral("0"));
    LlenaAlimentos(TablaDiaria::Alimentos(tabla));
    // The intake's share follows the source's energy.
    if (Opt1->isChecked() && cboDis->currentIndex() >= 0)
        TotalIngesta();
    else
        lblTotal->setText(Opt1->isChecked() ? QStringLiteral("0") : txtCalorias->text());
}

// Gives 0 for the direct table and also for an empty, unreadable or negative number, so callers
// have one value to test for "no table".
qint64 frmTablaDiaria::TablaElegida() const {
    const auto id = Entero(cboId->currentText());
    return id && *id > 0 ? *id : 0;
}

// ---- The food grid ----

void frmTablaDiaria::CargaAlimento(int fila, const Alimento& alimento) {
    Flex->TextMatrix(fila, caId, alimento.id);
    Flex->TextMatrix(fila, caDescripcion, alimento.descripcion);
    Flex->TextMatrix(fila, caCantidad, alimento.cantidad);
    Flex->TextMatrix(fila, caUnidad, alimento.unidad);
    // Each wrapped line counts 255 twips, so a name that needs two lines gives a row of 510.
    Flex->RowHeight(fila,
                    AltoLinea * LineasTexto(alimento.descripcion, Text3->font(), ModZelt::AnchoTexto(Text3)));
}

// The grid is reset before the test for an empty list, so a filter that matches nothing shows the
// one empty row and not the foods of before.
void frmTablaDiaria::LlenaAlimentos(const QVector<Alimento>& alimentos) {
    FormaGrillaAlimentos();
    SinDibujo sin({Flex});
    if (alimentos.isEmpty()) return;
    Flex->Rows(1 + static_cast<int>(alimentos.size()));
    for (int i = 0; i < alimentos.size(); ++i)
        CargaAlimento(i + 1, alimentos[i]);
    Flex->Row(1);
}

// Gives no food for the heading, for a row beyond the end and for the empty row, so callers can
// pass the current row without checking it.
std::optional<Alimento> frmTablaDiaria::AlimentoFila(int fila) const {
    if (fila < 1 || fila >= Flex->Rows() || Flex->TextMatrix(fila, caId).isEmpty()) return std::nullopt;
    return Alimento{Flex->TextMatrix(fila, caId), Flex->TextMatrix(fila, caDescripcion),
                    Flex->TextMatrix(fila, caCantidad), Flex->TextMatrix(fila, caUnidad)};
}

// Each amount is read from the same cell the result is written to. It must therefore follow a
// fresh LlenaAlimentos; run on amounts already lowered, it would start from the wrong figure. All
// lines of the store count, not just those in view.
void frmTablaDiaria::DescuentaDistribuidos() {
    if (!ConTabla()) return;
    SinDibujo sin({Flex});
    for (int f = 1; f < Flex->Rows(); ++f)
        if (const auto a = AlimentoFila(f)) Flex->TextMatrix(f, caCantidad, Libre(*a, almacen_.Lineas()));
}

void frmTablaDiaria::txtFiltro_Change() {
    const qint64 tabla = TablaElegida();
    // The foods are read again with the amounts of the source, so what the lines have already used
    // must be taken off once more.
    LlenaAlimentos(TablaDiaria::Alimentos(tabla, txtFiltro->text(), true));
    DescuentaDistribuidos();
}

void frmTablaDiaria::Flex_Click() {
    if (Flex->Row() < 1) return;
    // Proposes the whole amount shown for the food; the user can lower it before adding.
    txtCantidad->setText(Flex->TextMatrix(Flex->Row(), caCantidad));
}

void frmTablaDiaria::Flex_DblClick() {
    XpBs2_Click();
}

void frmTablaDiaria::XpBs2_Click() {
    VuelveDeDialogo = true;
    if (Flex->Row() < 1) return;
    // The empty row has no code and opens nothing. Otherwise the code is handed over in the shared
    // CodigoAlimento, which must be set before the dialog opens.
    const auto id = Entero(Flex->TextMatrix(Flex->Row(), caId));
    if (!id || *id <= 0) return;
    CodigoAlimento = QString::number(*id);
    Ventanas::AbreModal(QStringLiteral("frmAlimentosComponentes"));
}

// ---- Loading a distribution ----

void frmTablaDiaria::SeleccionaCodigo() {
    // The order matters: the source decides which foods are listed, the lines are read with that
    // source, and only when both are there can the used amounts be taken off and the view drawn.
    Protege([this] {
        if (!RsLista || !RsLista->Abierto()) return;
        // While cmdModificar is disabled, or when the list has no current row, the number already
        // in Text1 is kept and used.
        if (cmdModificar->isEnabled() && !RsLista->Eof() && !RsLista->Bof())
            Text1->setText(RsLista->Texto(CampoClave));
        const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM nTablaDiaria WHERE IdRegistro = ?"),
                                       {ValorClave(Text1->text())});
        if (rs->RecordCount() > 0) {
            rs->MoveFirst();
            for (int i = cRegistro; i <= cTabla; ++i)
                MuestraCaja(i, rs);
            // The index goes first and the text second, because changing the index rewrites the
            // text of an editable list.
            cboId->setCurrentIndex(-1);
            cboId->setEditText(Caja(cTabla));
        }
        // The source: "Tabla Directa", the stored table while it qualifies, or none.
        const auto tabla = Entero(cboId->currentText());
        if (!tabla || *tabla <= 0) {
            txtCalorias->setText(QStringLiteral("0"));
            // An empty or unreadable number becomes "0", so A0_CompletaCajas has a number to write
            // for the direct table.
            cboId->setEditText(QString::number(Entero(Caja(cTabla)).value_or(0)));
            cboCal->Muestra(QStringLiteral("0"), QStringLiteral("Tabla Directa"));
            cboCalorias->setEditText(QStringLiteral("0"));
            LlenaAlimentos(TablaDiaria::Alimentos(0));
        } else if (const auto fuente = TablaDiaria::FuenteGuardada(paciente_.toLongLong(), *tabla)) {
            cboId->setEditText(fuente->id);
            cboCal->Muestra(fuente->id, fuente->texto);
            cboCalorias->setEditText(fuente->calorias);
            txtCalorias->setText(fuente->calorias);
            LlenaAlimentos(TablaDiaria::Alimentos(*tabla));
        } else {
            // A table that no longer qualifies shows no source of its own, nor one of before.
            cboCal->Limpia();
            // cboId is left with the stored number. That is what lets V2_Requeridas accept an edit
            // although no source is shown, and A0_CompletaCajas write the same table again.
            cboCalorias->setEditText(QStringLiteral("0"));
            txtCalorias->setText(QStringLiteral("0"));
            FormaGrillaAlimentos();
        }
        // The lines as stored, their texts from the foods' current names.
        const auto registro = Entero(Caja(cRegistro));
        // Without a record number the store is filled with nothing, which also removes the lines
        // of the record shown before.
        almacen_.Carga(registro ? TablaDiaria::Lineas(*registro, TablaElegida()) : QVector<Linea>());
        // Remembers which lines came from the database. Form_Activate uses it to tell them from
        // lines added since.
        guardadas_.clear();
        for (const Linea& l : almacen_.Lineas())
            guardadas_.insert(l.linea);
        DescuentaDistribuidos();
        cboDis->setCurrentIndex(-1);
        lblPor->setText(QStringLiteral("0"));
        // With all intakes in view the total is the energy of the whole source, not the share of
        // one intake.
        lblTotal->setText(txtCalorias->text());
        // setChecked does not send clicked, so the view is drawn by the call below.
        Opt2->setChecked(true);
        MuestraTodasIngestas();
    });
}

// ---- The pattern's steps ----

void frmTablaDiaria::LimpiaCajas() {
    // Boxes 0 to 4 (the user's box is written at each save), box 0 enabled again; the
    // intake chosen, the energy shown and the record taken from the list stay.
    for (int i = cRegistro; i <= cTabla; ++i)
        PoneCaja(i, QString());
    C3_HabilitaClave();
    cboCal->Limpia();
    // Here too the index is cleared before the text, so that both the selection and a text set by
    // hand are gone.
    cboId->setCurrentIndex(-1);
    cboId->setEditText(QString());
    txtCantidad->setText(QStringLiteral("0"));
    FormaGrillaAlimentos();
    FormaGrillaDistribucion();
    FormaGrillaLineas();
    PoneTotales(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
}

void frmTablaDiaria::M1_HabilitaMarcos(bool modo) {
    FormularioABMPaciente::M1_HabilitaMarcos(modo);
    // Lines can only be added, removed or moved while the form is being edited;
    // txtCantidad_KeyPress relies on XpBs1 being disabled otherwise.
    for (QWidget* w : {XpBs1, XpBs3, cmdSube, cmdBaja})
        w->setEnabled(modo);
}

void frmTablaDiaria::M3_HabilitaControles(bool modo) {
    FormularioABMPaciente::M3_HabilitaControles(modo);
    // The opposite of the editing buttons: the measure editor works on stored lines, so it is out
    // of reach while the form is being edited.
    cmdEqui->setEnabled(!modo);
}

void frmTablaDiaria::N3_LimpiaCajas() {
    FormularioABMPaciente::N3_LimpiaCajas();
    DT1->setDate(QDate::currentDate());
    // Lifts the lock that E4_BloqueaClave puts on the source for an edit; without this, a new
    // record after an edit could not choose one.
    cboCal->setEnabled(true);
}

bool frmTablaDiaria::E1_HayRegistro() {
    // Only a stored distribution is edited: a number "&Nuevo" proposed and "&Cancelar" left
    // behind names none.
    const auto id = Entero(Caja(cRegistro));
    if (id && TablaDiaria::Existe(*id)) return true;
    Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
    return false;
}

void frmTablaDiaria::E4_BloqueaClave() {
    FormularioABMPaciente::E4_BloqueaClave();
    // An edit keeps the distribution's source.
    cboCal->setEnabled(false);
}

void frmTablaDiaria::A0_CompletaCajas() {
    FormularioABMPaciente::A0_CompletaCajas();
    // The patient and the table are not typed in their boxes, so they are copied there just before
    // saving. The table comes from cboId, which holds the number, not from the text shown in
    // cboCal.
    PoneCaja(cPadron, paciente_);
    PoneCaja(cTabla, cboId->currentText());
}

bool frmTablaDiaria::A1_Valida() {
    // The record is looked up again at saving, so an edit whose distribution no longer exists is
    // stopped with the message of E1_HayRegistro.
    if (Modificando && !E1_HayRegistro()) return false;
    return FormularioABMPaciente::A1_Valida();
}

bool frmTablaDiaria::V2_Requeridas() {
    // The source is chosen when adding; an edit keeps the stored one, shown or not.
    if (cboCal->currentText().isEmpty() && (!Modificando || cboId->currentText().isEmpty())) {
        Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(cTabla) + QStringLiteral(". "), Msg::vbCritical,
                QStringLiteral("Error"));
        cboCal->setFocus();
        return false;
    }
    return FormularioABMPaciente::V2_Requeridas();
}

bool frmTablaDiaria::VN_Numeros() {
    if (!FormularioABMPaciente::VN_Numeros()) return false;
    const QVector<Linea>& lineas = almacen_.Lineas();
    const QVector<FilaTotal> filas = FilasTotales(lineas);
    // The callback sums only the first n lines, so with n = 2 the third line plays no part. This
    // lets the first line that makes the totals impossible to compute be found by its index.
    const auto mala = LineasDieta::PrimeraIncalculable(static_cast<int>(lineas.size()),
                                                       [&](int n) { totales_.Calcula(filas.mid(0, n)); });
    if (!mala) return true;
    MuestraError(mala->error);
    const QString linea = lineas[mala->indice].linea;
    // The line is looked for by its number, since rows and store positions differ once headings
    // are shown. If its intake is not in view no row is selected, but saving is still refused.
    for (int f = 1; f < Flex1->Rows(); ++f) {
        if (Flex1->TextMatrix(f, clLinea) != linea || Flex1->TextMatrix(f, clId).isEmpty()) continue;
        Flex1->Row(f);
        if (Opt1->isChecked()) ResaltaLinea(f);
        break;
    }
    return false;
}

void frmTablaDiaria::G3_Ejecuta(const QString& sentencia) {
    // The record is written before its lines, which are stored under its number. All lines of the
    // store are passed, including those of intakes not in view.
    FormularioABMPaciente::G3_Ejecuta(sentencia);
    TablaDiaria::GrabaLineas(Entero(Caja(cRegistro)).value_or(0), almacen_.Lineas());
}

void frmTablaDiaria::A4_ModoNavegacion() {
    // Everything is emptied and read again from the database, so lines changed but not saved
    // disappear.
    ModoEdicion(false);
    FormaGrillaAlimentos();
    FormaGrillaDistribucion();
    FormaGrillaLineas();
    SeleccionaDatos();
    CargaDistribuciones();
    SeleccionaCodigo();
}

void frmTablaDiaria::B1_Borra() {
    // Takes the place of the base form's deletion, which is not called.
    TablaDiaria::Borra(Entero(Caja(cRegistro)).value_or(0));
}

void frmTablaDiaria::R1_CargaFila() {
    // Both grids and the store are emptied first, so nothing of the former record remains if the
    // load below stops early.
    FormaGrillaAlimentos();
    FormaGrillaDistribucion();
    FormaGrillaLineas();
    SeleccionaCodigo();
}

// ---- Intakes and views ----

void frmTablaDiaria::TotalIngesta() {
    // The namespace has to be written out: inside the class the bare name means this method, which
    // takes no arguments.
    lblTotal->setText(Distribucion::TotalIngesta(cboPor->currentText(), txtCalorias->text()));
}

void frmTablaDiaria::cboDis_Click(int indice) {
    if (indice < 0) return;
    // Moves the hidden lists to the same entry, as everything below reads the code and the share
    // from them.
    for (QComboBox* c : {cboIdDis, cboPor, cboOrden})
        c->setCurrentIndex(indice);
    lblPor->setText(cboPor->currentText());
    // Does not send clicked, so the intake is drawn once, by the call below.
    Opt1->setChecked(true);
    TotalIngesta();
    MuestraIngesta(Entero(cboIdDis->currentText()).value_or(0));
    // MuestraIngesta fills the rows but leaves the total labels alone, so they are computed here.
    Calcula();
}

void frmTablaDiaria::Opt1_Click() {
    if (cboDis->currentIndex() < 0) {
        // The hidden list may still stand on an intake chosen earlier. Code 0 replaces it, so the
        // view does not show an intake that cboDis no longer names.
        cboIdDis->setCurrentIndex(-1);
        cboIdDis->setEditText(QStringLiteral("0"));
    }
    MuestraIngesta(Entero(cboIdDis->currentText()).value_or(0));
}

void frmTablaDiaria::Opt2_Click() {
    // Going back to all intakes drops the chosen one, so a food cannot be added until an intake is
    // picked again.
    cboDis->setCurrentIndex(-1);
    lblPor->setText(QStringLiteral("0"));
    lblTotal->setText(txtCalorias->text());
    MuestraTodasIngestas();
}

void frmTablaDiaria::AjustaAlto(int fila) {
    Flex1->RowHeight(fila, AltoLinea * LineasTexto(Flex1->TextMatrix(fila, clTexto), Text4->font(),
                                                   ModZelt::AnchoTexto(Text4)));
}

void frmTablaDiaria::EscribeFila(int fila, const QStringList& celdas) {
    Flex1->MergeRow(fila, false);
    for (int c = 0; c < ColumnasLinea; ++c)
        if (c != clMarca) Flex1->TextMatrix(fila, c, celdas.value(c));
    // Must come after the texts, because the height is worked out from what the row now holds.
    AjustaAlto(fila);
}

// Recognises the one empty row left by FormaGrillaDistribucion. The text is tested as well as the
// food code, so a lone row with some text does not count as empty.
bool frmTablaDiaria::VistaVacia() const {
    return Flex1->Rows() == 2 && Flex1->TextMatrix(1, clId).isEmpty() &&
           Flex1->TextMatrix(1, clTexto).isEmpty();
}

void frmTablaDiaria::MuestraIngesta(qint64 idIngesta) {
    // The rows are built from the store before the grid is reset; the store itself is not changed
    // by switching views.
    const QVector<FilaVista> filas = VistaIngesta(almacen_, idIngesta);
    FormaGrillaDistribucion();
    SinDibujo sin({Flex1});
    if (filas.isEmpty()) return;
    Flex1->Rows(1 + static_cast<int>(filas.size()));
    for (int i = 0; i < filas.size(); ++i)
        EscribeFila(i + 1, filas[i].Celdas());
}

void frmTablaDiaria::AgregaTituloIngesta(const QString& ingesta) {
    const int fila = Flex1->Rows();
    Flex1->Rows(fila + 1);
    EscribeTitulo(fila, ingesta);
}

void frmTablaDiaria::EscribeTitulo(int fila, const QString& ingesta) {
    FilaVista titulo;
    titulo.titulo = true;
    titulo.linea.ingesta = ingesta;
    const QStringList celdas = titulo.Celdas();
    for (int c = 0; c < ColumnasLinea; ++c)
        Flex1->TextMatrix(fila, c, celdas[c]);
    Flex1->MergeRow(fila, true);
    Flex1->RowHeight(fila, AltoTitulo);
    // The Cell calls act on the current cell, so the grid is moved to the heading for them and
    // then put back where it was.
    const int f0 = Flex1->Row(), c0 = Flex1->Col();
    Flex1->Row(fila);
    Flex1->Col(clTexto);
    Flex1->CellFontBold(true);
    Flex1->CellForeColor(Qt::white);
    Flex1->CellBackColor(Dibujos::ColorVB(0xA68753));
    Flex1->Row(f0);
    Flex1->Col(c0);
}

void frmTablaDiaria::MuestraTodasIngestas() {
    // The headings count as rows: two intakes with three lines between them give five entries and,
    // with the grid's own heading, six rows.
    const QVector<FilaVista> filas = VistaTodas(almacen_);
    FormaGrillaDistribucion();
    {
        SinDibujo sin({Flex1});
        if (filas.isEmpty()) {
            PoneTotales(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
            return;
        }
        // The first heading takes the empty row; the rest follow it.
        Flex1->Rows(1 + static_cast<int>(filas.size()));
        for (int i = 0; i < filas.size(); ++i) {
            if (filas[i].titulo)
                EscribeTitulo(i + 1, filas[i].linea.ingesta);
            else
                EscribeFila(i + 1, filas[i].Celdas());
        }
        Flex1->Row(1);
    }
    // Runs after the block so that the grid's SinDibujo guard has already ended.
    Calcula();
}

// ---- Adding, marking, removing, moving ----

void frmTablaDiaria::txtCantidad_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) {
        // The key is set to 0 so that nothing handles Enter again. It adds the food only while the
        // button could do it too.
        KeyAscii = 0;
        if (XpBs1->isEnabled()) Protege([this] { XpBs1_Click(); });
        return;
    }
    SoloDecimales(KeyAscii);
}

void frmTablaDiaria::XpBs1_Click() {
    const int filaAlimento = Flex->Row();
    const std::optional<Alimento> alimento = AlimentoFila(filaAlimento);
    const bool conTabla = ConTabla();
    // The code below reads the food and the parsed amount without testing them, so each case
    // without a food or a usable amount has to be turned down here.
    const Rechazo rechazo = PruebaAgregado(txtCantidad->text(), conTabla, alimento, cboDis->currentText());
    if (rechazo != Rechazo::Ninguno) {
        Mensaje(MensajeRechazo(rechazo), Msg::vbCritical, TituloMensajes);
        cboDis->setFocus();
        return;
    }
    const QString cantidad = txtCantidad->text();
    const QString equivalencia = TraeEquivalencia(
        Monto(cantidad)->ADouble(), static_cast<std::int32_t>(Entero(alimento->id).value_or(0)));
    const Ingesta ingesta{cboIdDis->currentText(), cboDis->currentText(), cboPor->currentText(),
                          cboOrden->currentText()};
    LineaNueva nueva = ArmaLinea(*alimento, cantidad, ingesta, equivalencia, conTabla);
    // Computed first: a line whose totals cannot be computed, in its intake or among all
    // the lines, is not added. It goes last in both, so each sum is the one before it with
    // the line's share added.
    const Aporte aporte = totales_.AporteDe({nueva.linea.idAlimento, nueva.linea.cantidad});
    // These are copies. If a sum fails, the cached values, the store and the grid are all still as
    // they were before the click.
    Totales vista = SumaVista(), todas = SumaLineas();
    Suma(vista, aporte);
    Suma(todas, aporte);
    nueva.linea.linea = QString::number(almacen_.Agrega(nueva.linea));
    // The caches are brought up to date by hand instead of being dropped: with 100 kcal in view
    // and 900 in all, a line of 50 leaves 150 and 950 without adding up the lines again.
    sumaVista_ = vista;
    sumaLineas_ = todas;
    {
        SinDibujo sin({Flex1});
        int fila = 1;
        // The first line takes the empty row 1; later ones go into a new row at the end, which
        // matches their place in the sums.
        if (!VistaVacia()) {
            fila = Flex1->Rows();
            Flex1->Rows(fila + 1);
        }
        QStringList celdas = nueva.linea.Celdas();
        // The view gets its own text, which may differ from the one kept in the store.
        celdas[clTexto] = nueva.textoVista;
        EscribeFila(fila, celdas);
    }
    // Only a table's amounts run out: with 300 available and 120 added, 180 are left to
    // distribute.
    if (conTabla) Flex->TextMatrix(filaAlimento, caCantidad, Resta(alimento->cantidad, cantidad));
    PoneTotales(vista.hidratos.Texto(), vista.proteinas.Texto(), vista.grasas.Texto(), vista.kcal.Texto());
}

void frmTablaDiaria::Flex1_Click() {
    const int fila = Flex1->Row(), columna = Flex1->Col();
    if (fila < 1) return;
    // With all intakes in view a click on the text does nothing, since moving lines works only
    // within one intake.
    if (columna == clTexto && Opt1->isChecked()) {
        ResaltaLinea(fila);
        return;
    }
    if (columna == clMarca) {
        const auto id = Entero(Flex1->TextMatrix(fila, clId));
        // Rows without a food, such as the empty one, cannot be marked, so XpBs3_Click never finds
        // a mark on them.
        if (!id || *id <= 0) return;
        Flex1->CellPicture(Flex1->CellPicture().isNull() ? Image2->pixmap() : QPixmap());
    }
}

void frmTablaDiaria::ResaltaLinea(int fila) {
    const QColor fondo = ColorFondoVentana();
    // The colour is taken off each row first, so that one line at a time is highlighted.
    for (int f = 1; f < Flex1->Rows(); ++f)
        Flex1->EstableceFondo(f, clTexto, fondo);
    Flex1->EstableceFondo(fila, clTexto, Dibujos::ColorVB(0xFF8080));
}

void frmTablaDiaria::XpBs3_Click() {
    // Dropped before the loop, since both the view and the store are about to lose lines.
    OlvidaSumas();
    const bool conTabla = ConTabla();
    {
        SinDibujo sin({Flex, Flex1});
        int fila = 1;
        while (fila < Flex1->Rows()) {
            if (Flex1->Imagen(fila, clMarca).isNull()) {
                // The row advances only when nothing is removed. After a removal the next row
                // moves up into the same place: with rows 2 and 3 marked, removing 2 makes the old
                // 3 the new 2, and skipping ahead would miss it.
                ++fila;
                continue;
            }
            // The view keeps one row.
            if (Flex1->Rows() == 2) {
                // An empty row is added before the last one goes, so the grid ends up in the state
                // VistaVacia looks for.
                Flex1->Rows(3);
                Flex1->MergeRow(2, false);
                Flex1->RowHeight(2, AltoLinea);
            }
            const QString alimento = Flex1->TextMatrix(fila, clId),
                          cantidad = Flex1->TextMatrix(fila, clCantidad);
            if (conTabla)
                for (int f = 1; f < Flex->Rows(); ++f)
                    if (Flex->TextMatrix(f, caId) == alimento)
                        Flex->TextMatrix(f, caCantidad, Suma(Flex->TextMatrix(f, caCantidad), cantidad));
            // The number is read from the row, so this and the next line must come before
            // RemoveItem. Out of guardadas_, it cannot be taken for a stored line on the next
            // activation.
            guardadas_.remove(Flex1->TextMatrix(fila, clLinea));
            almacen_.Quita(Flex1->TextMatrix(fila, clLinea));
            Flex1->RemoveItem(fila);
        }
    }
    Calcula();
}

void frmTablaDiaria::Mueve(int paso) {
    if (!Opt1->isChecked()) return;
    const int r = Flex1->Row();
    const int n = r + paso;
    // The target must be a line row: moving row 1 up would reach row 0, the heading, and moving
    // the last row down would leave the grid. Both do nothing.
    if (r < 1 || n < 1 || n >= Flex1->Rows()) return;
    // Both numbers are read before the swap, which exchanges the number column too.
    const QString lineaR = Flex1->TextMatrix(r, clLinea), lineaN = Flex1->TextMatrix(n, clLinea);
    OlvidaSumas();
    {
        SinDibujo sin({Flex1});
        for (int c = 0; c < ColumnasLinea; ++c) {
            const QString t = Flex1->TextMatrix(r, c);
            Flex1->TextMatrix(r, c, Flex1->TextMatrix(n, c));
            Flex1->TextMatrix(n, c, t);
        }
        AjustaAlto(r);
        AjustaAlto(n);
    }
    // The same exchange is made in the store, so the new order is the one saved and the one shown
    // when the view is drawn again.
    almacen_.Intercambia(lineaR, lineaN);
    // The highlight follows the moved line; the marks stay on their rows.
    const int columna = Flex1->Col();
    Flex1->EstableceFondo(r, columna, ColorFondoVentana());
    Flex1->Row(n);
    Flex1->EstableceFondo(n, columna, Dibujos::ColorVB(0xFF8080));
}

void frmTablaDiaria::cmdSube_Click() {
    Mueve(-1);
}

void frmTablaDiaria::cmdBaja_Click() {
    Mueve(1);
}

// ---- Totals ----

void frmTablaDiaria::PoneTotales(const QString& h, const QString& p, const QString& g, const QString& c) {
    lblH->setText(h);
    lblP->setText(p);
    lblG->setText(g);
    lblC->setText(c);
}

QVector<FilaTotal> frmTablaDiaria::FilasVista() const {
    QVector<FilaTotal> filas;
    filas.reserve(Flex1->Rows());
    // No row is left out: headings and the empty row are passed on just as they are.
    for (int f = 1; f < Flex1->Rows(); ++f)
        filas.append({Flex1->TextMatrix(f, clId), Flex1->TextMatrix(f, clCantidad)});
    return filas;
}

void frmTablaDiaria::Calcula() {
    // Forces a new sum of the rows in view. The sum of all lines is kept, as a change of view does
    // not alter it.
    sumaVista_.reset();
    const Totales t = SumaVista();
    PoneTotales(t.hidratos.Texto(), t.proteinas.Texto(), t.grasas.Texto(), t.kcal.Texto());
}

Totales frmTablaDiaria::SumaVista() {
    // The result is stored only once the calculation has ended, so a failure leaves the cache
    // empty and the next call tries again.
    if (!sumaVista_) sumaVista_ = totales_.Calcula(FilasVista());
    return *sumaVista_;
}

// Reads the store, so it covers each intake whatever the view shows.
Totales frmTablaDiaria::SumaLineas() {
    if (!sumaLineas_) sumaLineas_ = totales_.Calcula(FilasTotales(almacen_.Lineas()));
    return *sumaLineas_;
}

void frmTablaDiaria::OlvidaSumas() {
    sumaVista_.reset();
    sumaLineas_.reset();
}

// ---- The line household-measure editor ----

void frmTablaDiaria::cmdEqui_Click() {
    Protege([this] {
        VuelveDeDialogo = true;
        if (ValorNumerico(Caja(cRegistro)) == 0) {
            Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
            return;
        }
        // The record number goes to the editor through the shared CodigoElegido, so it is set
        // before the screen opens. editorRegistro_ is noted only when the screen did open; it
        // tells Form_Activate whose texts to read again.
        CodigoElegido = Caja(cRegistro);
        if (!Permisos::MenuHabilitado(QStringLiteral("MnuTablaDiariaEqui"))) return;
        if (Ventanas::AbrePantalla(QStringLiteral("frmTablaDiariaEqui")))
            editorRegistro_ = Entero(CodigoElegido);
    });
}

void frmTablaDiaria::Form_Activate() {
    // The window left may have changed a food's values: the next totals read them again.
    totales_.Olvida();
    // The cached sums were made with the food values just forgotten, so they go as well.
    OlvidaSumas();
    if (!editorRegistro_) return;
    const auto id = Entero(Caja(cRegistro));
    // If the user has meanwhile moved to another record, the edited texts do not concern the lines
    // in memory; they are read when that record is loaded.
    if (!id || *id != *editorRegistro_) return;
    // The editor writes only the household texts of stored lines; a line of the store
    // that is still that stored line takes the text, its line text made again with it.
    bool cambio = false;
    for (const TablaDiaria::EquivalenciaGuardada& e : TablaDiaria::Equivalencias(*id)) {
        const Linea* l = guardadas_.contains(e.linea) ? almacen_.Busca(e.linea) : nullptr;
        // A line counts as the stored one only if food and intake still match, since the same
        // number may now stand for other content. Equal texts are passed over, to avoid a needless
        // redraw.
        if (!l || l->idAlimento != e.idAlimento || l->idDiaria != e.idDiaria ||
            l->equivalencia == e.equivalencia)
            continue;
        almacen_.PoneEquivalencia(e.linea, e.equivalencia,
                                  TextoGuardado(e.descripcion, l->cantidad, e.unidad, e.equivalencia));
        cambio = true;
    }
    // Without a change the grid is not filled again, which keeps the user's marks and selected
    // row.
    if (!cambio) return;
    if (Opt1->isChecked())
        MuestraIngesta(Entero(cboIdDis->currentText()).value_or(0));
    else
        MuestraTodasIngestas();
}

// ---- Events routed by control ----

bool frmTablaDiaria::eventFilter(QObject* o, QEvent* e) {
    // Keys typed in the amount box pass through txtCantidad_KeyPress first, which may change the
    // code or set it to 0.
    if (o == txtCantidad && e->type() == QEvent::KeyPress)
        return FiltraTecla(txtCantidad, static_cast<QKeyEvent*>(e),
                           [this](int& KeyAscii) { txtCantidad_KeyPress(KeyAscii); });
    // An intake is only chosen from the list: typed characters are dropped.
    if (o == cboDis && e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        // Keys without a printable character, such as the arrows and Enter, go on to the list, so
        // it can still be used from the keyboard.
        if (!t.isEmpty() && t.at(0).isPrint()) return true;
    }
    return FormularioABMPaciente::eventFilter(o, e);
}
