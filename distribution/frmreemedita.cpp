/*
 * Edits the replacements ticked for the foods of one of a patient's composition tables.
 * SeleccionaCodigo takes the table's number into Text1, where Tabla() reads it, and loads the
 * header, the food lines and the stored ticks (lista_). A click on a food sets linea_ and fills
 * candidatos_, whose entry i is row i + 1 of the right grid; a click there changes lista_ and the
 * cell's picture together. Nothing reaches the database until A2_Graba writes header and ticks in
 * one transaction. After the household-measure editor has been opened, Form_Activate takes the
 * stored texts into lista_.
 */
#include "distribution/frmreemedita.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/equivalencia.h"
#include "core/database/numeros.h"
#include "core/database/vigencia.h"
#include "core/reports/informes.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/lineastexto.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"

#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <limits>

using namespace ModZelt;
using namespace ReemplazosPaciente;

namespace {

// Positions in the definition's list of boxes below; both must keep the same order.
enum Caja : int { cRegistro = 0, cObservaciones, cFecha };
// Columns of both grids.
enum Columna : int { colId = 0, colTilde, colCantidad, colDescripcion };

constexpr int AltoLinea = 255; // twips of a grid row per wrapped line
constexpr int AnchoGrilla = 5655, AltoGrilla = 4215;

DefinicionABMPaciente DefinicionReemEdita() {
    DefinicionABMPaciente d;
    d.nombre = QStringLiteral("frmReemEdita");
    d.titulo = QStringLiteral(" Seleccionar Reemplazos para el Paciente");
    d.ancho = 11790;
    d.alto = 8070;
    d.tabla = QStringLiteral("nReemplazos");
    d.campoClave = QStringLiteral("IdRegistro");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {CajaABM::De("Código:", "IdRegistro", "N").Interna(),
               CajaABM::De("Observaciones:", "Observaciones", "C"), CajaABM::De("", "Fecha", "F").Interna()};
    // The date box is internal and has no caption; the date is edited in DT1, and the save reads
    // it from there.
    d.cajaFecha = cFecha;
    // The patient and the user are written by the save itself.
    d.cajaPadron = -1;
    d.cajaUsuario = -1;
    d.etiquetaFecha = QStringLiteral(" Fecha:");
    // The list holds the patient's composition tables: each has at most one replacement list.
    d.consultaLista = QStringLiteral("SELECT IdRegistro, Fecha, Observaciones FROM nTablaCalorias WHERE "
                                     "IdPadron = ? ORDER BY Fecha DESC, IdRegistro DESC");
    d.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1020},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 3825}};
    // Lists are not added or deleted here: the rows come from the composition tables, and saving
    // one without a list gives it its first.
    d.botonesOcultos = {QStringLiteral("cmdAgregar"), QStringLiteral("cmdEliminar")};
    d.informe.plantilla = QStringLiteral("Reemplazos.rpt");
    d.informe.titulo = QStringLiteral("Reemplazos.");
    return d;
}

// Accepts the whole qint64 range; a text that is no whole number gives none, which callers use to
// detect an empty cell or box.
std::optional<qint64> Entero(const QString& texto) {
    return LeeEntero(texto, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

// A caption of the grids: white on &HA68753.
QLabel* Rotulo(QWidget* padre, QLabel* l, const QString& texto, const char* nombre) {
    // An existing label such as Label1 is only restyled; a null pointer makes a new one.
    if (!l) l = new QLabel(padre);
    l->setText(texto);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Dibujos::ColorVB(0xA68753));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->show();
    return l;
}

// A hidden box that is only measured: its font and width decide how many lines a description wraps
// into, and so the row's height.
QPlainTextEdit* Medida(QWidget* padre, const char* nombre, const QFont& fuente, int twips) {
    auto* t = new QPlainTextEdit(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setFont(fuente);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->resize(Px(twips), 40);
    t->hide();
    return t;
}

} // namespace

frmReemEdita::frmReemEdita(QWidget* parent) : FormularioABMPaciente(DefinicionReemEdita(), parent) {
    // The grids are created here and must exist before the two calls that lay them out.
    Arma();
    PreparaGrillaAlimentos();
    PreparaGrillaReemplazos();
    VigilaActivacion(this, [this] { Protege([this] { Form_Activate(); }); });
}

// ---- Layout ----

void frmReemEdita::Arma() {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // In pixels, unlike the layout constants in twips, which go through Px.
    const int m = 8;
    const int ancho = Px(Definicion().ancho);
    const int anchoGrilla = Px(AnchoGrilla);

    // The patient on the left, the tables beside it.
    const int anchoCabecera = Px(6135);
    CabeceraEnDosFilas(QRect(m, m, anchoCabecera, 84));
    // Three margins are taken off: left, between the two blocks and right, so the list ends one
    // margin from the window's edge.
    Grilla->setGeometry(m * 2 + anchoCabecera, m + 6, ancho - anchoCabecera - m * 3, 78);

    // The list's header: its date and observations.
    Frame1->setGeometry(m, Frame4->geometry().bottom() + 8, ancho - 2 * m, 46);
    const int yMarco = 255;
    const int x = Ubica(lblFecha, DT1, 120, yMarco, 0, 1500);
    // The observations box takes what is left of the frame after its start, its label's measured
    // width plus 6 pixels, and 120 twips at the right.
    Ubica(lblLabels[cObservaciones], txtFields[cObservaciones], x + 240, yMarco, 0,
          static_cast<int>(Twips(Frame1->width())) - x - 240 - 120 -
              static_cast<int>(
                  Twips(QFontMetrics(font()).horizontalAdvance(lblLabels[cObservaciones]->text()) + 6)));

    // The foods on the left, the candidates on the right, each under its caption.
    const int yRotulo = Frame1->geometry().bottom() + 8;
    const int xDerecha = ancho - m - anchoGrilla;
    Label2 = Rotulo(this, nullptr, QStringLiteral("Alimentos"), "Label2");
    Label2->setGeometry(m, yRotulo, anchoGrilla, 22);
    Rotulo(this, Label1, QStringLiteral("Reemplazos"), "Label1")
        ->setGeometry(xDerecha, yRotulo, anchoGrilla, 22);
    const int yGrillas = yRotulo + 24;
    FlexAli = new FlexGrid(this);
    FlexAli->setObjectName(QStringLiteral("FlexAli"));
    FlexAli->setGeometry(m, yGrillas, anchoGrilla, Px(AltoGrilla));
    FlexReem = new FlexGrid(this);
    FlexReem->setObjectName(QStringLiteral("FlexReem"));
    FlexReem->setGeometry(xDerecha, yGrillas, anchoGrilla, Px(AltoGrilla));
    for (FlexGrid* g : {FlexAli, FlexReem}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->WordWrap(true);
        // No bar is needed: the columns add up to 5350 twips in either grid (750 + 4600, and 300 +
        // 750 + 4300), which leaves 305 of the 5655 for the vertical bar and the frame.
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Each box is 50 twips wider than the description column it measures for, 4600 and 4300;
    // change a column and its box together.
    Text2 = Medida(this, "Text2", FlexAli->font(), 4650);
    Text3 = Medida(this, "Text3", FlexReem->font(), 4350);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Dibujos::Tilde());
    Image1->hide();

    // The buttons: "&Aceptar" to "&Equivalencias" from the left, "&Salir" at the right.
    const int alto = yGrillas + Px(AltoGrilla) + 8 + PanelBotones->height();
    resize(ancho, alto);
    PanelBotones->setGeometry(0, alto - PanelBotones->height(), ancho, PanelBotones->height());
    cmdEqui = new QPushButton(QStringLiteral("&Equivalencias"), PanelBotones);
    cmdEqui->setObjectName(QStringLiteral("cmdEqui"));
    int bx = Px(240);
    for (QPushButton* b : {cmdAceptar, cmdCancelar, cmdModificar, cmdImprimir, cmdEqui}) {
        // The ampersand marks the shortcut and takes no room, so it is left out of the measure;
        // text() returns a copy, so the caption keeps it.
        const int anchoBoton = std::max(
            Px(1095), QFontMetrics(b->font()).horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 16);
        b->setGeometry(bx, 6, anchoBoton, Px(375));
        // Buttons start at least 1200 twips apart; a wider one pushes the next to 4 pixels after
        // its end.
        bx += std::max(anchoBoton + 4, Px(1200));
    }
    cmdSalir->setGeometry(ancho - Px(240) - Px(1095), 6, Px(1095), Px(375));

    connect(FlexAli, &FlexGrid::Click, this, [this] { Protege([this] { FlexAli_Click(); }); });
    connect(FlexReem, &FlexGrid::Click, this, [this] { Protege([this] { FlexReem_Click(); }); });
    connect(cmdEqui, &QPushButton::clicked, this, [this] { Protege([this] { cmdEqui_Click(); }); });
}

// The number of the table shown, or none while Text1 holds no number; the load, the ticks and the
// save all start from it.
std::optional<qint64> frmReemEdita::Tabla() const {
    return Entero(Text1->text());
}

// ---- The grids ----

namespace {

// Either grid empty with its layout: its one empty row of height 0, so it shows the header alone.
void PreparaGrilla(FlexGrid* g, int anchoTilde, int anchoDescripcion) {
    SinDibujo sin(g);
    g->Clear();
    g->FixedCols(0);
    g->Rows(2);
    g->RowHeight(1, 0);
    g->FormatString(QStringLiteral("IdAlimento||^Cantidad|<Descripción"));
    // The food's id is kept at width 0, and so is the tick column of the foods' grid, which is
    // never ticked.
    const int anchos[] = {0, anchoTilde, 750, anchoDescripcion};
    for (int c = 0; c < 4; ++c)
        g->ColWidth(c, anchos[c]);
    g->ColAlignment(colTilde, Qt::AlignCenter);
    g->ColAlignment(colCantidad, Qt::AlignCenter);
    g->ColAlignment(colDescripcion, Qt::AlignLeft | Qt::AlignVCenter);
    g->Row(1);
}

} // namespace

void frmReemEdita::PreparaGrillaAlimentos() {
    PreparaGrilla(FlexAli, 0, 4600);
}

void frmReemEdita::PreparaGrillaReemplazos() {
    PreparaGrilla(FlexReem, 300, 4300);
    // Both describe the rows just removed; kept, they would let a click tick a candidate of the
    // previous food.
    candidatos_.clear();
    linea_.reset();
}

void frmReemEdita::EscribeFila(FlexGrid* g, int fila, qint64 idAlimento, const QString& cantidad,
                               const QString& descripcion, const QPlainTextEdit* medida) {
    g->TextMatrix(fila, colId, QString::number(idAlimento));
    g->TextMatrix(fila, colCantidad, cantidad);
    g->TextMatrix(fila, colDescripcion, descripcion);
    // This also replaces the height 0 that PreparaGrilla gave row 1, so the first food or
    // candidate becomes visible.
    g->RowHeight(fila, AltoTexto(descripcion, medida->font(), AnchoTexto(medida), AltoLinea));
    // The current row moves with each row written, so callers go back to row 1 when they finish.
    g->Row(fila);
    PintaFila(fila, 0, g);
}

void frmReemEdita::MarcaElegidos() {
    if (!linea_) return;
    // One mark for each candidate, in the same order; the pictures go one row lower because row 0
    // is the header.
    const QVector<bool> marcas = lista_.Marcas(linea_->idAlimento, candidatos_);
    for (int i = 0; i < marcas.size(); ++i)
        FlexReem->EstableceImagen(i + 1, colTilde, marcas[i] ? Image1->pixmap() : QPixmap());
}

// ---- Showing a table ----

void frmReemEdita::SeleccionaCodigo() {
    Protege([this] {
        // Both grids are emptied first, so the early returns below leave no rows of another table.
        PreparaGrillaAlimentos();
        PreparaGrillaReemplazos();
        if (!RsLista || !RsLista->Abierto()) return;
        // When the list is not on a record, Text1 keeps its number and the same table is loaded
        // again.
        if (!RsLista->Eof() && !RsLista->Bof()) {
            Text1->setText(RsLista->Texto(CampoClave));
            // Set even when the table has no list yet, because E1_HayRegistro compares this box
            // with Text1.
            PoneCaja(cRegistro, Text1->text());
        }
        const auto tabla = Tabla();
        if (!tabla) return;
        // A table without a list of its own starts empty and dated today.
        if (const auto c = LeeCabecera(*tabla)) {
            PoneCaja(cRegistro, QString::number(c->idRegistro));
            PoneCaja(cObservaciones, c->observaciones);
            PoneCaja(cFecha,
                     c->fecha.isValid() ? c->fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString());
            DT1->setDate(c->fecha.isValid() ? c->fecha : QDate::currentDate());
        } else {
            PoneCaja(cObservaciones, QString());
            PoneCaja(cFecha, QString());
            DT1->setDate(QDate::currentDate());
        }
        const QVector<LineaTabla> lineas = LineasTabla(*tabla);
        {
            SinDibujo sin(FlexAli);
            // A table without foods keeps the hidden blank row.
            if (!lineas.isEmpty()) FlexAli->Rows(1 + lineas.size());
            for (int i = 0; i < lineas.size(); ++i)
                EscribeFila(FlexAli, i + 1, lineas[i].idAlimento, lineas[i].cantidad, lineas[i].descripcion,
                            Text2);
            FlexAli->Row(1);
        }
        // Loaded once for all the table's foods; clicking from food to food only reads lista_, so
        // unsaved ticks survive the change.
        lista_.Carga(LeeElegidos(*tabla));
    });
}

// ---- Food lines and candidates ----

void frmReemEdita::FlexAli_Click() {
    // Emptied before any test, so a click that finds no food leaves no candidates of the earlier
    // one.
    PreparaGrillaReemplazos();
    const int fila = FlexAli->Row();
    if (fila < 1 || fila >= FlexAli->Rows()) return;
    const auto alimento = Entero(FlexAli->TextMatrix(fila, colId));
    // The blank row has no id and stops here.
    if (!alimento) return;
    const QString cantidad = FlexAli->TextMatrix(fila, colCantidad);
    // An amount that cannot be read counts as 0 for the ticks, while the search for candidates
    // gets the text as shown.
    linea_ = LineaElegida{*alimento, Decimal4::Lee(cantidad).value_or(Decimal4())};
    candidatos_ = Reemplazos::ListaReemplazos(*alimento, cantidad, Reemplazos::FuenteBase());
    // The food stays chosen, but with no candidates every row fails the range test in
    // FlexReem_Click.
    if (candidatos_.isEmpty()) return;
    SinDibujo sin(FlexReem);
    FlexReem->Rows(1 + candidatos_.size());
    for (int i = 0; i < candidatos_.size(); ++i)
        EscribeFila(FlexReem, i + 1, candidatos_[i].idAlimento, QString::number(candidatos_[i].cantidad),
                    candidatos_[i].descripcion, Text3);
    FlexReem->Row(1);
    MarcaElegidos();
}

void frmReemEdita::FlexReem_Click() {
    const int fila = FlexReem->Row();
    // Only a listed candidate can be ticked: an entry always has its replacement.
    if (!linea_ || fila < 1 || fila > candidatos_.size()) return;
    FlexReem->Col(colTilde);
    // Row 1 is candidate 0.
    const Reemplazos::Candidato& c = candidatos_[fila - 1];
    // The picture tells the present state: a ticked candidate is removed from lista_, an empty one
    // is added.
    if (!FlexReem->Imagen(fila, colTilde).isNull()) {
        FlexReem->EstableceImagen(fila, colTilde, QPixmap());
        lista_.Destilda(linea_->idAlimento, c.idAlimento);
        return;
    }
    const qint64 tabla = Tabla().value_or(0);
    // The household-text lookup is handed over as a function of the amount and the food's id.
    lista_.Tilda(ArmaElegido(tabla, linea_->idAlimento, linea_->cantidad, c, [](double cantidad, qint64 id) {
        return TraeEquivalencia(cantidad, static_cast<std::int32_t>(id));
    }));
    // Drawn last: if building the entry raises, the cell stays unticked, as lista_ does.
    FlexReem->EstableceImagen(fila, colTilde, Image1->pixmap());
}

// ---- Modes ----

void frmReemEdita::M1_HabilitaMarcos(bool modo) {
    FormularioABMPaciente::M1_HabilitaMarcos(modo);
    // Candidates can be ticked only while editing; this override leaves the foods' grid alone.
    FlexReem->setEnabled(modo);
}

void frmReemEdita::M2_AplicaPermisos(bool modo) {
    // While editing, these actions are off, so neither the print nor the measure editor starts
    // over unsaved ticks. The null test allows for a button that does not exist.
    for (QPushButton* b : {cmdAgregar, cmdModificar, cmdEliminar, cmdImprimir, cmdVisualiza, cmdEqui})
        if (b) b->setEnabled(!modo);
}

bool frmReemEdita::E1_HayRegistro() {
    // Two empty texts are equal and pass this test, so having nothing selected is caught by the
    // next one with its own message.
    if (Caja(cRegistro) != Text1->text()) {
        Mensaje(QStringLiteral("Los Códigos para Modificar no coinciden."), Msg::vbInformation,
                TituloMensajes);
        return false;
    }
    if (!Caja(cRegistro).isEmpty()) return true;
    Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
    return false;
}

// ---- The save ----

void frmReemEdita::A2_Graba() {
    const auto tabla = Tabla();
    // Raised before the transaction is opened.
    if (!tabla) throw ErrorTavelo(QStringLiteral("Seleccione registro"), ErrorTavelo::ValorInvalido);
    Cabecera c;
    c.idRegistro = *tabla;
    c.idPadron = Entero(txtCodigo->text()).value_or(0);
    c.fecha = DT1->date();
    c.observaciones = Caja(cObservaciones);
    c.idUsuario = IdUsuarioActual;
    {
        Transaccion t;
        TransaccionAbierta = true;
        // Lowers the flag on any exit, by exception too. It is declared after the transaction, so
        // it is destroyed first and the flag is already down when the transaction ends.
        struct Cierra {
            bool& marca;
            ~Cierra() { marca = false; }
        } cierra{TransaccionAbierta};
        // Checked inside the transaction and before the write, so nothing is written for a
        // composition table that fails the check.
        GE_Existe();
        Graba(c, lista_);
        t.Confirma();
    }
    // Outside the block: the transaction object is gone and the flag is down by the time the
    // result is reported.
    G4_Informa();
}

void frmReemEdita::GE_Existe() {
    // The list hangs from the composition table shown, which may have no list yet.
    ExigeFila(QStringLiteral("nTablaCalorias"), QStringLiteral("IdRegistro"), Tabla().value_or(0));
}

// ---- The print ----

bool frmReemEdita::P0_HayQueImprimir() {
    if (!Caja(cRegistro).isEmpty()) return true;
    Mensaje(QStringLiteral("Seleccione registro"), Msg::vbCritical, TituloMensajes);
    return false;
}

void frmReemEdita::P1_AbreInforme() {
    // The report is read from the database by the number in the register box, not from lista_.
    RsInforme = AbreRecordset(ConsultaInforme(), {ValorClave(Caja(cRegistro))});
}

// ---- The line household-measure editor ----

void frmReemEdita::cmdEqui_Click() {
    VuelveDeDialogo = true;
    CodigoElegido = Caja(cRegistro);
    const auto codigo = Entero(CodigoElegido);
    // Besides a text that is no number, 0 and negative numbers are refused.
    if (!codigo || *codigo <= 0) {
        Mensaje(QStringLiteral("Función deshabilitada para este Usuario"), Msg::vbCritical, TituloMensajes);
        return;
    }
    if (!Permisos::MenuHabilitado(QStringLiteral("MnuReemEditaEqui"))) return;
    // Remembered only when the screen did open; Form_Activate does nothing until then.
    if (Ventanas::AbrePantalla(QStringLiteral("frmReemEditaEqui"))) editorTabla_ = *codigo;
}

void frmReemEdita::Form_Activate() {
    if (!editorTabla_) return;
    VuelveDeDialogo = false;
    const auto tabla = Tabla();
    // If the editor was opened for table 12 and table 15 is now shown, nothing is taken: the ticks
    // of 15 came from its own load.
    if (!tabla || *tabla != *editorTabla_) return;
    // Reads the stored entries again for their household texts, which the editor may have changed
    // since lista_ was loaded.
    lista_.TomaEquivalencias(LeeElegidos(*tabla));
}
