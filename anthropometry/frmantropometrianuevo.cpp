/*
 * Runs the screen that lists, edits, saves, deletes and prints a patient's dated evaluations. The
 * base form receives the description of the header record and drives the steps overridden here.
 * Two grids are built from catalogues: measured values are typed into one, and Calculo turns them,
 * with the patient's data and the ideal weight, into the values, classes and coloured markers of
 * the other. A pending cell edit is confirmed before a calculation, the ideal-weight dialog or a
 * save reads the grids. Hidden labels carry sex, height, weight and body-mass index to that
 * dialog, whose two results come back through shared strings.
 */
#include "anthropometry/frmantropometrianuevo.h"

#include "anthropometry/antropometria.h"
#include "anthropometry/frmantroformulas.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/base/ventanas.h"
#include "core/database/numeros.h"
#include "core/platform/imagenes.h"
#include "core/reports/informes.h"
#include "core/screens/editorcelda.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"

#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

using namespace ModZelt;
using namespace Antropometria;

namespace {

// Box indexes.
enum { kId = 0, kPadron = 1, kFecha = 2, kPesoIdeal = 3, kCorregido = 4, kObservaciones = 5, kUsuario = 6 };

// Columns of the grids.
enum { kColId = 0, kColNombre = 1, kColValor = 2, kColResultado = 3, kColMarca = 4 };

DefinicionABMPaciente DefinicionEvaluacion() {
    DefinicionABMPaciente d;
    d.titulo = QStringLiteral(" Antropometría");
    d.ancho = 10440;
    d.tabla = QStringLiteral("nAntropometria");
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = QStringLiteral("Evaluación");
    d.nombreLista = QStringLiteral("DG1");
    // The position of an entry is its box index, so this order must match the enum above:
    // PesoIdeal is the fourth entry and kPesoIdeal is 3. Moving one without the other makes Caja,
    // txtFields and the required list point at the wrong field.
    d.cajas = {
        CajaABM::De("IdRegistro:", "IdRegistro", "N").Interna(),
        CajaABM::De("IdPadron:", "IdPadron", "N").Interna(),
        CajaABM::De("Fecha:", "Fecha", "F").Interna(),
        CajaABM::De("Peso Ideal:", "PesoIdeal", "D").Fila(1).Ancho(900).Filtro(FiltroTeclas::Decimales),
        CajaABM::De("PI Corregido:", "PICorregido", "D").Fila(2).Ancho(900).Filtro(FiltroTeclas::Decimales),
        CajaABM::De("Observaciones:", "Observaciones", "C").Fila(3).Ancho(4000).Multilinea(750),
        CajaABM::De("IdUsuario", "IdUsuario", "N").Interna()};
    d.cajaFecha = kFecha;
    d.cajaPadron = kPadron;
    d.cajaUsuario = kUsuario;
    d.etiquetaFecha = QStringLiteral("Fecha:");
    d.requeridas = {kId, kPadron, kPesoIdeal};
    // The placeholder takes the patient's key. Evaluations of the same date are ordered by
    // IdRegistro, the higher one first, so their order stays fixed from one load to the next.
    d.consultaLista = QStringLiteral(
        "SELECT * FROM nAntropometria WHERE IdPadron = ? ORDER BY Fecha DESC, IdRegistro DESC");
    d.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1230},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 2610}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar los Cálculos del %1 ?");
    return d;
}

// A filled 16 x 16 dot.
QPixmap Punto(const QColor& color) {
    return Lienzo(16, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QRectF(1, 1, 14, 14));
    });
}

// The object name matters as much as the pointer: the ideal-weight dialog finds lblSexo, lblTalla,
// lblPeso and lblIMC by these names, so renaming one there or here breaks the hand-over.
QLabel* EtiquetaOculta(const char* nombre, QWidget* padre, const QString& texto = QString()) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->hide();
    return l;
}

// The picture of the ideal-weight button: a small scale.
QIcon IconoBalanza() {
    return QIcon(Lienzo(16, [&](QPainter& p) {
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.4));
        p.drawLine(QPointF(8, 2), QPointF(8, 13));
        p.drawLine(QPointF(2.5, 4), QPointF(13.5, 4));
        p.drawLine(QPointF(4.5, 14), QPointF(11.5, 14));
        p.setBrush(QColor(0xFF, 0xC0, 0x40));
        // Qt counts these angles in sixteenths of a degree, counterclockwise from three o'clock.
        // Starting at 180 and spanning 180 more passes through the bottom, which gives the lower
        // half of the ellipse, a hanging pan.
        p.drawChord(QRectF(0.5, 5, 5, 5), 180 * 16, 180 * 16);
        p.drawChord(QRectF(10.5, 5, 5, 5), 180 * 16, 180 * 16);
    }));
}

// The width that shows a grid's visible columns beside its vertical scroll bar.
int AnchoGrilla(const FlexGrid* g) {
    // Column widths are stored in the units Px converts to pixels, while the frame and scroll bar
    // are already in pixels. A column of width 0 still counts in the loop but adds no room, so the
    // hidden id column needs no special case.
    int ancho = 2 * g->frameWidth() + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    for (int c = 0; c < g->Cols(); ++c)
        ancho += Px(g->ColWidth(c));
    return ancho;
}

} // namespace

frmAntropometriaNuevo::frmAntropometriaNuevo(QWidget* parent)
    : FormularioABMPaciente(DefinicionEvaluacion(), parent) {
    FlexDatos = new FlexGrid(Frame1);
    FlexDatos->setObjectName(QStringLiteral("FlexDatos"));
    FlexEva = new FlexGrid(Frame1);
    FlexEva->setObjectName(QStringLiteral("FlexEva"));
    for (FlexGrid* g : {FlexDatos, FlexEva}) {
        // Dispone makes each grid as wide as all its columns together, so there is nothing to
        // scroll sideways and a bar would only cover the last row.
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        LegibleDeshabilitado(g);
        LegibleDeshabilitado(g->horizontalHeader());
    }
    lblDatos = BandaTitulo(QStringLiteral("Datos Antropométricos"), QStringLiteral("lblDatos"), Frame1);
    lblEva = BandaTitulo(QStringLiteral("Evaluación Antropométrica"), QStringLiteral("lblEva"), Frame1);
    XpBs1 = Boton(Frame1, QStringLiteral("XpBs1"), QStringLiteral("&Calcular"));
    cmdPesoIdea = new QPushButton(Frame1);
    cmdPesoIdea->setObjectName(QStringLiteral("cmdPesoIdea"));
    cmdPesoIdea->setIcon(IconoBalanza());
    cmdPesoIdea->setToolTip(QStringLiteral("Calcular Peso Ideal"));
    cmdGraficar = Boton(PanelBotones, QStringLiteral("cmdGraficar"), QStringLiteral("&Graficar"));

    lblSexo = EtiquetaOculta("lblSexo", this, QStringLiteral("0"));
    lblTalla = EtiquetaOculta("lblTalla", this, QStringLiteral("0"));
    lblPeso = EtiquetaOculta("lblPeso", this, QStringLiteral("0"));
    lblIMC = EtiquetaOculta("lblIMC", this, QStringLiteral("0"));
    Image1 = EtiquetaOculta("Image1", this);
    Image1->setPixmap(Punto(QColor(0, 210, 53)));
    Image2 = EtiquetaOculta("Image2", this);
    Image2->setPixmap(Punto(QColor(250, 236, 58)));
    Image3 = EtiquetaOculta("Image3", this);
    Image3->setPixmap(Punto(QColor(255, 128, 0)));
    Image4 = EtiquetaOculta("Image4", this);
    Image4->setPixmap(Punto(QColor(255, 0, 0)));

    // txtFields holds boxes of more than one widget class, hence the casts: the weights are
    // single-line edits and the observations, declared with Multilinea, a plain text edit.
    for (int i : {kPesoIdeal, kCorregido})
        if (auto* t = qobject_cast<QLineEdit*>(txtFields[i])) t->setAlignment(Qt::AlignCenter);
    if (auto* t = qobject_cast<QPlainTextEdit*>(txtFields[kObservaciones]))
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The values are typed into the cells of column 2 of the rows that name a datum.
    EditorCelda::Reglas reglas;
    reglas.columnas = {kColValor};
    reglas.columnaLlena = kColNombre;
    reglas.filtro = SoloDecimales;
    reglas.vacio = QStringLiteral("0");
    // The state flags are read when the test runs, not when the rule is set, so the same editor
    // follows the form in and out of adding and modifying.
    reglas.habilitado = [this] { return Agregando || Modificando; };
    editor = new EditorCelda(FlexDatos, reglas);
    txt = editor->Caja();
    txt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The grids' columns, so the layout knows their widths before the first fill.
    CargaGrillaDatos();
    CargaGrillaFormulas();
    Dispone();

    connect(XpBs1, &QPushButton::clicked, this, [this] { XpBs1_Click(); });
    connect(cmdPesoIdea, &QPushButton::clicked, this, [this] { cmdPesoIdea_Click(); });
    connect(cmdGraficar, &QPushButton::clicked, this, [this] { cmdGraficar_Click(); });
    connect(FlexEva, &FlexGrid::DblClick, this, [this] { FlexEva_DblClick(); });
}

// Places the controls from top to bottom, each block measured from the one above. It starts from
// DT1, which the base form has already placed, and needs the column widths, so the grids must be
// filled first. The frame, the window and the button panel come last because their size follows
// from the blocks inside.
void frmAntropometriaNuevo::Dispone() {
    const int m = 8;
    // First row: the date and "&Calcular".
    XpBs1->setGeometry(DT1->geometry().right() + 16, DT1->y() - 2, Px(1095), Px(375));
    // The two grids under their bands.
    const int yBanda = DT1->geometry().bottom() + 10;
    // The band is 20 pixels high and the grid starts right under it. With 246 pixels of grid and a
    // gap of 8, the boxes start 274 pixels below yBanda.
    const int yGrilla = yBanda + 20;
    const int altoGrilla = 246;
    const int anchoDatos = AnchoGrilla(FlexDatos);
    const int anchoEva = AnchoGrilla(FlexEva);
    lblDatos->setGeometry(m, yBanda, anchoDatos, 20);
    FlexDatos->setGeometry(m, yGrilla, anchoDatos, altoGrilla);
    const int xEva = m + anchoDatos + m;
    lblEva->setGeometry(xEva, yBanda, anchoEva, 20);
    FlexEva->setGeometry(xEva, yGrilla, anchoEva, altoGrilla);
    // Under the data grid the ideal weights and their button; under the other, the notes.
    const int yCajas = yGrilla + altoGrilla + 8;
    // The other positions here are pixels, but Ubica is given its coordinates in twips, so m and
    // yCajas are multiplied by the twips in one pixel. The box widths are passed in twips already.
    const int t = static_cast<int>(Twips(1));
    Ubica(lblLabels[kPesoIdeal], txtFields[kPesoIdeal], m * t, yCajas * t, 1380, 1050);
    Ubica(lblLabels[kCorregido], txtFields[kCorregido], m * t, (yCajas + 27) * t, 1380, 1050);
    const QRect caja = txtFields[kCorregido]->geometry();
    // The two weight boxes stand 27 pixels apart, so a 24-pixel button that starts 13 pixels below
    // the top one sits between both rows and reads as belonging to the pair.
    cmdPesoIdea->setGeometry(caja.right() + 8, txtFields[kPesoIdeal]->y() + 13, 24, 24);
    lblLabels[kObservaciones]->setGeometry(xEva, yCajas, 100, 21);
    txtFields[kObservaciones]->setGeometry(xEva + 100, yCajas, anchoEva - 100, 48);

    QRect marco = Frame1->geometry();
    marco.setWidth(xEva + anchoEva + m);
    marco.setHeight(yCajas + 48 + 10);
    Frame1->setGeometry(marco);
    // QRect::right() is x + width - 1, which explains the extra 1: a frame at x 8 and 600 wide has
    // right() 607, and 607 + 8 + 1 = 616 leaves a margin of 8 on each side. The window can grow
    // here but does not shrink below its present width.
    const int ancho = std::max(width(), marco.right() + m + 1);
    const int alto = marco.bottom() + 6 + PanelBotones->height();
    resize(ancho, alto);
    PanelBotones->setGeometry(0, alto - PanelBotones->height(), ancho, PanelBotones->height());
    Grilla->resize(ancho - Grilla->x() - m, Grilla->height());
    // "&Graficar" between "&Imprimir" and "&Salir".
    cmdGraficar->setGeometry(cmdSalir->geometry());
    cmdSalir->move(cmdGraficar->x() + cmdGraficar->width() + 4, cmdSalir->y());
}

// ---- The grids ----

void frmAntropometriaNuevo::CargaGrillaDatos() {
    const RsPtr rs = DatosActivos();
    FlexDatos->Clear();
    FlexDatos->Redraw(false);
    // The bars separate the columns and the leading sign sets the alignment, < for left and > for
    // right. The last, empty title makes the fourth column, so the widths array below must keep
    // four entries.
    FlexDatos->FormatString(QStringLiteral("Id|<Datos|>Valor|"));
    FlexDatos->FixedCols(1);
    // The values and classes are a little wider than the screen was drawn, so that no
    // number or class is cut short in this platform's fonts.
    const int anchos[] = {0, 2950, 750, 0};
    for (int c = 0; c < 4; ++c)
        FlexDatos->ColWidth(c, anchos[c]);
    // The grid starts with the header and one blank row, and each datum adds the next blank one.
    // With three data the count goes from 2 to 5 and fila ends at 4; dropping the spare row leaves
    // 4, the header and three data.
    FlexDatos->Rows(2);
    int fila = 1;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        FlexDatos->Row(fila);
        FlexDatos->TextMatrix(fila, kColId, rs->Texto(QStringLiteral("IdRegistro")));
        FlexDatos->TextMatrix(fila, kColNombre, rs->Texto(QStringLiteral("Descripcion")));
        FlexDatos->TextMatrix(fila, kColValor, QStringLiteral("0"));
        PintaFila(fila, 0, FlexDatos);
        FlexDatos->Rows(FlexDatos->Rows() + 1);
        ++fila;
    }
    // No spare row after the last datum; an empty catalogue keeps one empty row.
    if (fila > 1) FlexDatos->Rows(FlexDatos->Rows() - 1);
    // The current cell is not shown as chosen until the user picks one.
    FlexDatos->clearSelection();
    FlexDatos->Redraw(true);
}

// Works like CargaGrillaDatos, but writes just the id and the name of each index. Value and result
// stay blank until Calculo fills them, which is why N5_Foco calls this to start a new evaluation
// without indices.
void frmAntropometriaNuevo::CargaGrillaFormulas() {
    const RsPtr rs = FormulasActivas();
    FlexEva->Clear();
    FlexEva->Redraw(false);
    FlexEva->FormatString(QStringLiteral("Id|<Fórmulas|^Valor|^Resultado|"));
    FlexEva->FixedCols(1);
    const int anchos[] = {0, 2700, 750, 2550, 300};
    for (int c = 0; c < 5; ++c)
        FlexEva->ColWidth(c, anchos[c]);
    FlexEva->ColAlignment(kColMarca, Qt::AlignCenter);
    FlexEva->Rows(2);
    int fila = 1;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        FlexEva->Row(fila);
        FlexEva->TextMatrix(fila, kColId, rs->Texto(QStringLiteral("IdRegistro")));
        FlexEva->TextMatrix(fila, kColNombre, rs->Texto(QStringLiteral("Descripcion")));
        PintaFila(fila, 0, FlexEva);
        FlexEva->Rows(FlexEva->Rows() + 1);
        ++fila;
    }
    if (fila > 1) FlexEva->Rows(FlexEva->Rows() - 1);
    FlexEva->clearSelection();
    FlexEva->Redraw(true);
}

// Entry i stands for grid row i + 1, because row 0 is the header. An empty catalogue still gives
// one entry, taken from the placeholder row, with an empty id.
QVector<FilaDato> frmAntropometriaNuevo::FilasDatos() const {
    QVector<FilaDato> filas;
    for (int f = 1; f < FlexDatos->Rows(); ++f)
        filas.append({FlexDatos->TextMatrix(f, kColId), FlexDatos->TextMatrix(f, kColValor)});
    return filas;
}

// Calculo writes its results back by position, so this list must keep the order of the grid and
// skip no row.
QVector<FilaFormula> frmAntropometriaNuevo::FilasFormulas() const {
    QVector<FilaFormula> filas;
    for (int f = 1; f < FlexEva->Rows(); ++f)
        filas.append({FlexEva->TextMatrix(f, kColId), FlexEva->TextMatrix(f, kColValor),
                      FlexEva->TextMatrix(f, kColResultado)});
    return filas;
}

// ---- The indices ----

void frmAntropometriaNuevo::Calculo() {
    const Paciente paciente{txtConsulta[7]->text(), txtConsulta[8]->text(), Caja(kPesoIdeal)};
    Etiquetas etiquetas{lblSexo->text(), lblTalla->text(), lblPeso->text(), lblIMC->text()};
    // The qualified name is needed: inside the class, plain Calculo means this method, which takes
    // no arguments.
    const Pasada pasada = Antropometria::Calculo(FilasDatos(), paciente, FilasFormulas(), etiquetas);
    // PoneMarca moves the grid's current cell, so its position and whether anything was selected
    // are noted before the loop and put back after it.
    const int fila0 = FlexEva->Row(), columna0 = FlexEva->Col();
    const bool elegida = FlexEva->selectionModel()->hasSelection();
    for (int i = 0; i < pasada.formulas.size(); ++i) {
        // Row 0 is the header: the first formula, i = 0, belongs to row 1.
        const int fila = i + 1;
        const FilaFormula& f = pasada.formulas[i];
        FlexEva->TextMatrix(fila, kColValor, f.valor);
        FlexEva->TextMatrix(fila, kColResultado, f.resultado);
        PoneMarca(fila, f.marca);
    }
    // The markers are set cell by cell; the grid goes back to the cell it stood on.
    FlexEva->Row(fila0);
    FlexEva->Col(columna0);
    if (!elegida) FlexEva->clearSelection();
    lblSexo->setText(pasada.etiquetas.sexo);
    lblTalla->setText(pasada.etiquetas.talla);
    lblPeso->setText(pasada.etiquetas.peso);
    lblIMC->setText(pasada.etiquetas.imc);
}

// SinCambio leaves the cell with the picture it has. A mark that is neither that nor one of the
// four colours leaves imagen null, and the empty pixmap then clears the cell. Alignment and
// picture apply to the current cell, so Row and Col must be set first; the caller restores them.
void frmAntropometriaNuevo::PoneMarca(int fila, Marca marca) {
    if (marca == Marca::SinCambio) return;
    QLabel* imagen = nullptr;
    switch (marca) {
    case Marca::Verde:
        imagen = Image1;
        break;
    case Marca::Amarilla:
        imagen = Image2;
        break;
    case Marca::Naranja:
        imagen = Image3;
        break;
    case Marca::Roja:
        imagen = Image4;
        break;
    default:
        break;
    }
    FlexEva->Row(fila);
    FlexEva->Col(kColMarca);
    FlexEva->CellAlignment(Qt::AlignCenter);
    FlexEva->CellPicture(imagen ? imagen->pixmap() : QPixmap());
}

// ---- Events ----

void frmAntropometriaNuevo::XpBs1_Click() {
    Protege([this] {
        editor->Confirma();
        Calculo();
    });
}

void frmAntropometriaNuevo::cmdPesoIdea_Click() {
    Protege([this] {
        editor->Confirma();
        // The labels must be filled before the dialog opens, as it reads them while it is being
        // built. Sex, weight and height are refreshed here from what is on screen; lblIMC keeps
        // the figure of the last Calculo, or 0 after the boxes are emptied.
        lblSexo->setText(LetraSexo(txtConsulta[7]->text()));
        for (const FilaDato& d : FilasDatos()) {
            // The catalogue ids decide which datum goes where: the row with id 2 feeds the weight
            // label and the row with id 1 the height label. Renumbering those catalogue rows would
            // break the hand-over.
            if (d.id.trimmed() == QLatin1String("2")) lblPeso->setText(LeeValor(d.valor).Texto());
            if (d.id.trimmed() == QLatin1String("1")) lblTalla->setText(LeeValor(d.valor).Texto());
        }
        VuelveDeDialogo = true;
        Ventanas::AbreModal(QStringLiteral("frmAntropometriaPesoIdeal"));
        // A box that already holds a value keeps it.
        if (Caja(kPesoIdeal).isEmpty()) PoneCaja(kPesoIdeal, PesoIdealPromedio);
        if (Caja(kCorregido).isEmpty()) PoneCaja(kCorregido, PesoIdealCorregido);
    });
}

void frmAntropometriaNuevo::cmdGraficar_Click() {
    Protege([] {
        VuelveDeDialogo = true;
        if (Permisos::MenuHabilitado(QStringLiteral("MnuGraficas")))
            Ventanas::AbrePantalla(QStringLiteral("frmGrafica"));
    });
}

void frmAntropometriaNuevo::FlexEva_DblClick() {
    Protege([this] {
        // The help window shows the card of the index on the grid's current row.
        if (!Frame1->isEnabled()) return;
        // The card is looked up by the name shown in the grid, not by the id, so the text in
        // kColNombre has to match what the help window knows.
        frmAntroFormulas::AbreFormula(FlexEva->TextMatrix(FlexEva->Row(), kColNombre));
    });
}

// ---- The pattern's steps ----

void frmAntropometriaNuevo::PL4_CargaCatalogos() {
    CargaGrillaDatos();
    CargaGrillaFormulas();
}

void frmAntropometriaNuevo::C1_VaciaCajas() {
    // The user box and the grids keep what they hold.
    for (int i = kId; i <= kObservaciones; ++i)
        PoneCaja(i, QString());
    // Zero is also the starting text of these labels. Resetting them keeps one evaluation's
    // figures from reaching the ideal-weight dialog through the next.
    for (QLabel* l : {lblSexo, lblTalla, lblIMC, lblPeso})
        l->setText(QStringLiteral("0"));
    editor->Oculta();
}

void frmAntropometriaNuevo::A0_CompletaCajas() {
    // The value being typed belongs to the evaluation saved.
    editor->Confirma();
    FormularioABMPaciente::A0_CompletaCajas();
}

void frmAntropometriaNuevo::N5_Foco() {
    // A new evaluation starts with empty indices and the data of the one shown.
    CargaGrillaFormulas();
    FormularioABMPaciente::N5_Foco();
}

// The blank test comes first, so the database is not asked about an empty key.
bool frmAntropometriaNuevo::E1_HayRegistro() {
    // A number left by a cancelled addition has no stored evaluation to modify.
    if (!Caja(kId).trimmed().isEmpty() && ExisteEvaluacion(ValorClave(Caja(kId)))) return true;
    Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
    return false;
}

bool frmAntropometriaNuevo::V2_Requeridas() {
    if (!FormularioABMPaciente::V2_Requeridas()) return false;
    // The ideal weight is read as its leading digits and point: 0 refuses it.
    if (ValorNumerico(Caja(kPesoIdeal)) != 0) return true;
    Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(kPesoIdeal) + QStringLiteral(". "), Msg::vbCritical,
            QStringLiteral("Error"));
    txtFields[kPesoIdeal]->setFocus();
    return false;
}

// Stops at the first value that cannot be read as a decimal, shows the message and returns false.
// Rows without an id, such as the placeholder of an empty catalogue, and blank values are passed
// over.
bool frmAntropometriaNuevo::VN_Numeros() {
    if (!FormularioABMPaciente::VN_Numeros()) return false;
    for (int f = 1; f < FlexDatos->Rows(); ++f) {
        const QString valor = FlexDatos->TextMatrix(f, kColValor);
        if (FlexDatos->TextMatrix(f, kColId).isEmpty() || valor.isEmpty() || Decimal4::Lee(valor)) continue;
        Mensaje(QStringLiteral("El valor debe ser un número"), Msg::vbCritical, QStringLiteral("Atención"));
        // The editor opens on the refused value.
        FlexDatos->Row(f);
        // Row and column must be set before Abre, which opens the editor on the current cell.
        FlexDatos->Col(kColValor);
        editor->Abre();
        return false;
    }
    return true;
}

// The base step runs the header's statement first, then the details are stored under the same key.
// Both grids are read at this moment, as they stand on screen.
void frmAntropometriaNuevo::G3_Ejecuta(const QString& sentencia) {
    FormularioABMPaciente::G3_Ejecuta(sentencia);
    GrabaDetalles(ValorClave(Caja(kId)), ValorClave(txtCodigo->text()), FilasDatos(), FilasFormulas());
}

// The base step is not called; BorraEvaluacion takes its place and needs the key still in its box.
void frmAntropometriaNuevo::B1_Borra() {
    // Data, indices and header go together, inside the delete's transaction.
    BorraEvaluacion(ValorClave(Caja(kId)));
}

void frmAntropometriaNuevo::SeleccionaCodigo() {
    FormularioABMPaciente::SeleccionaCodigo();
    Protege([this] {
        // Without an open list there is no evaluation to calculate. Text1 carries the key of the
        // one shown, so an empty or zero text also leaves the indices alone.
        if (!RsLista || !RsLista->Abierto()) return;
        // The indices shown are always those of the data on screen.
        if (ValorNumerico(Text1->text()) > 0) Calculo();
    });
}

void frmAntropometriaNuevo::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABMPaciente::S3_MuestraRegistro(rs);
    // A datum the evaluation holds no value for shows 0, not the value shown before.
    for (int f = 1; f < FlexDatos->Rows(); ++f)
        if (!FlexDatos->TextMatrix(f, kColId).isEmpty())
            FlexDatos->TextMatrix(f, kColValor, QStringLiteral("0"));
    // Stored values are matched to rows by id, not by position, so a changed catalogue order does
    // no harm. A stored value for IdDatos 3 goes to the row whose id cell reads 3; if no row has
    // that id, the value is not shown.
    const RsPtr valores = ValoresEvaluacion(ValorClave(Text1->text()));
    for (valores->MoveFirst(); !valores->Eof(); valores->MoveNext()) {
        const qlonglong id = valores->Valor(QStringLiteral("IdDatos")).toLongLong();
        for (int f = 1; f < FlexDatos->Rows(); ++f) {
            const QString celda = FlexDatos->TextMatrix(f, kColId);
            if (celda.isEmpty() || celda.toLongLong() != id) continue;
            FlexDatos->TextMatrix(f, kColValor, NumeroPlano(valores->Valor(QStringLiteral("Valor"))));
            break;
        }
    }
}

void frmAntropometriaNuevo::P2_Imprime() {
    // Without a usable key the queries are built for 0. The list must hold at least three queries
    // in this order, the report's own first and then those of its two subreports.
    const QStringList q = ConsultasInforme(ClaveNumerica(Caja(kId)).value_or(0));
    ModCrystal::ImprimeInformeSubinformes(
        q[0], q[1], q[2], ModCrystal::RutaInforme(QStringLiteral("Antropometria.rpt")),
        QStringLiteral("Antropometria"), QStringLiteral("Antropometria"), TituloInformes);
}
