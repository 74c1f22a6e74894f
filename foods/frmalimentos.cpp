/*
 * Runs the screen that maintains foods: a FormularioABM described by DefinicionAlimentos, with
 * pick lists in place of some boxes, an editable grid of nutrient values and a filter over the
 * food list. The lettered steps override those of the base form to add the lists and the grid.
 * Showing a food takes two reads, its row for the boxes and its value rows for the grid; saving
 * copies the lists into their boxes and writes both parts together. FormaGrillaComponentes must
 * have built the rows before MuestraValores can place figures in them.
 */
#include "foods/frmalimentos.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/screens/editorcelda.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "core/shell/frmbuscarvariable.h"
#include "foods/frmalimentosgrupo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include <tuple>

using namespace ModZelt;

namespace {

// Indexes of the boxes in d.cajas, txtFields and lblLabels, so the order must be that of the list
// in DefinicionAlimentos. kCodigo has to stay at 0, because copying another food starts at box 1
// to spare the code.
enum Caja {
    kCodigo = 0,
    kDescripcion,
    kGrupo,
    kOrden,
    kFactor,
    kUnidad,
    kObservaciones,
    kProtector,
    kLarga,
    kDesde,
    kHasta,
    kEquivalencia,
    kCantidad
};

constexpr int kAltoFila = 255; // twips of a shown grid row

// Serves both the base form's record and LeeAlimento. nAlimentos.* brings the columns that the
// boxes name, and Grupo the text for the pick list. A food whose group is missing returns no row.
const QString kConsultaAlimento = QStringLiteral(
    "SELECT nAlimentos.*, nAlimentosGrupos.Descripcion AS Grupo FROM nAlimentos, nAlimentosGrupos "
    "WHERE nAlimentos.IdGrupo = nAlimentosGrupos.IdGrupo AND nAlimentos.IdAlimento = ?");

DefinicionABM DefinicionAlimentos() {
    DefinicionABM d;
    d.nombre = QStringLiteral("frmAlimentos");
    d.titulo = QStringLiteral(" Alimentos");
    d.ancho = 11535;
    d.alto = 7335;
    d.tabla = QStringLiteral("nAlimentos");
    d.campoClave = QStringLiteral("IdAlimento");
    d.tituloMarco = QStringLiteral("Alimento");
    d.nombreMarcoFiltro = QStringLiteral("Frame3");
    d.nombreLista = QStringLiteral("DG1");
    // Position i is the box that the Caja enum numbers i, so a box added or moved here changes the
    // enum too. Of the boxes marked Oculta, three get a pick list in their place in Arma;
    // Observaciones gets none, and its caption is hidden there.
    d.cajas = {CajaABM::De("Codigo :", "IdAlimento", "N"),
               CajaABM::De("Descripción:", "Descripcion", "C"),
               CajaABM::De("Grupo :", "IdGrupo", "C").Oculta(),
               CajaABM::De("Orden:", "Orden", "N"),
               CajaABM::De("F.C.:", "FactorCorreccion", "D"),
               CajaABM::De("Unidad:", "Unidad", "C").Oculta(),
               CajaABM::De("Observac..:", "Observaciones", "C").Oculta(),
               CajaABM::De("Alimento Protector:", "Protector", "C").Oculta(),
               CajaABM::De("Descr. Larga:", "DescripcionLarga", "C"),
               CajaABM::De("desde:", "PorcionDesde", "N"),
               CajaABM::De("hasta:", "PorcionHasta", "N"),
               CajaABM::De("Equivalencia:", "Equivalencia", "C"),
               CajaABM::De("Cantidad:", "Cantidad", "N")};
    // The key and the filter's columns of every food; the rest of each row shown is read
    // when it comes into view, and the whole food when it is picked.
    d.consultaLista = QStringLiteral("SELECT nAlimentos.IdAlimento, nAlimentos.Descripcion, "
                                     "nAlimentosGrupos.Descripcion as Grupo FROM nAlimentos, "
                                     "nAlimentosGrupos WHERE nAlimentos.IdGrupo = nAlimentosGrupos.IdGrupo "
                                     "ORDER BY nAlimentosGrupos.IdGrupo, "
                                     "nAlimentos.Orden ");
    // Each of these names is absent from the columns of consultaLista and present in d.columnas
    // below; a column moved from one query to the other has to be moved here as well.
    d.columnasDiferidas = {QStringLiteral("Unidad"),           QStringLiteral("Orden"),
                           QStringLiteral("FactorCorreccion"), QStringLiteral("Protector"),
                           QStringLiteral("Equivalencia"),     QStringLiteral("Cantidad"),
                           QStringLiteral("PorcionDesde"),     QStringLiteral("PorcionHasta")};
    d.consultaRegistro = kConsultaAlimento;
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdAlimento"), 690},
                  {QStringLiteral("Grupo"), QStringLiteral("Grupo"), 1500},
                  {QStringLiteral("Descripcion"), QStringLiteral("Descripcion"), 2400},
                  {QStringLiteral("Unidad"), QStringLiteral("Unidad"), 690},
                  {QStringLiteral("Orden"), QStringLiteral("Orden"), 600},
                  {QStringLiteral("F.C. "), QStringLiteral("FactorCorreccion"), 540},
                  {QStringLiteral("Prot."), QStringLiteral("Protector"), 540},
                  {QStringLiteral("Equivalencia"), QStringLiteral("Equivalencia"), 1400},
                  {QStringLiteral("Cantidad"), QStringLiteral("Cantidad"), 750},
                  {QStringLiteral("Porc. Desde"), QStringLiteral("PorcionDesde"), 900},
                  {QStringLiteral("Porc. Hasta"), QStringLiteral("PorcionHasta"), 900}};
    d.campoFiltro = QStringLiteral("Descripcion");
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar ");
    d.informe.plantilla = QStringLiteral("Alimentos.rpt");
    d.informe.titulo = QStringLiteral("Listado de Alimentos");
    d.redimensiona = false;
    return d;
}

} // namespace

frmAlimentos::frmAlimentos(QWidget* parent) : FormularioABM(DefinicionAlimentos(), parent) {
    // Arma works out the positions once, from the size the window has then, and nothing here
    // places the controls again for a larger window.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Comes after the base constructor, whose boxes, frames and buttons Arma moves and replaces.
    Arma();
}

// The screen's own controls and its layout, which differs from the pattern's.
void frmAlimentos::Arma() {
    const int m = 8;
    const QFontMetrics fm(font());
    auto etiqueta = [&](QWidget* padre, const QString& texto, const char* nombre = nullptr) {
        auto* l = new QLabel(texto, padre);
        if (nombre) l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    // A caption as wide as its text and its control at pixel positions; returns the x of
    // the next pair.
    auto coloca = [](QLabel* lbl, QWidget* caja, int x, int y, int ancho) {
        // Ubica measures in twips, so the pixels are converted on the way in and the result on the
        // way back; 6 is the gap before the next pair.
        return Px(Ubica(lbl, caja, int(Twips(x)), int(Twips(y)), 0, int(Twips(ancho)))) + 6;
    };

    // The pick lists take the places of the hidden boxes 2, 5 and 7.
    cboGrupo = new ListaCodigos(QStringLiteral("cboGrupo"), Frame1);
    cboGrupo->Consulta(
        QStringLiteral("SELECT * FROM nAlimentosGrupos WHERE IdGrupo <> 0 ORDER BY Descripcion"),
        QStringLiteral("Descripcion"), QStringLiteral("IdGrupo"));
    // "&Aceptar" checks the group itself, so its click does not show the message twice.
    cboGrupo->Exime(cmdAceptar);
    // The replaced box goes on carrying the value: A1_Valida copies the list's key into it before
    // the save.
    ReemplazaCaja(kGrupo, cboGrupo);
    cboUnidad = new QComboBox(Frame1);
    cboUnidad->setObjectName(QStringLiteral("cboUnidad"));
    // Units outside the list can be typed. NoInsert keeps them from being added to the list, and
    // without a completer Qt does not finish the text by itself.
    cboUnidad->setEditable(true);
    cboUnidad->setInsertPolicy(QComboBox::NoInsert);
    cboUnidad->setCompleter(nullptr);
    cboUnidad->addItems({QStringLiteral("grs."), QStringLiteral("ml."), QStringLiteral("mlgrs."),
                         QStringLiteral("mcgrs."), QStringLiteral("lts."), QStringLiteral("U.I.")});
    cboUnidad->setCurrentIndex(-1);
    ReemplazaCaja(kUnidad, cboUnidad);
    cboPro = new QComboBox(Frame1);
    cboPro->setObjectName(QStringLiteral("cboPro"));
    cboPro->addItems({QStringLiteral("SI"), QStringLiteral("NO")});
    // Starts without a choice: the text is then empty and V2_Requeridas asks for one.
    cboPro->setCurrentIndex(-1);
    ReemplazaCaja(kProtector, cboPro);
    lblLabels[kObservaciones]->hide();
    cmdBuscar = Boton(Frame1, QStringLiteral("cmdBuscar"), QStringLiteral("..."));
    cmdBuscar->setToolTip(QStringLiteral("Nuevo Grupo"));

    // Data frame, five lines.
    int y = 20;
    // x runs along a line, each call returning where the next pair begins, and y goes down 28
    // pixels per line.
    int x = coloca(lblLabels[kCodigo], txtFields[kCodigo], m, y, 60);
    x = coloca(lblLabels[kGrupo], cboGrupo, x, y, 200);
    cmdBuscar->setGeometry(x - 4, y, 24, 21);
    coloca(lblLabels[kOrden], txtFields[kOrden], x + 26, y, 50);
    y += 28;
    coloca(lblLabels[kDescripcion], txtFields[kDescripcion], m, y, 420);
    y += 28;
    coloca(lblLabels[kLarga], txtFields[kLarga], m, y, 420);
    y += 28;
    x = coloca(lblLabels[kUnidad], cboUnidad, m, y, 90);
    x = coloca(lblLabels[kFactor], txtFields[kFactor], x, y, 60);
    coloca(lblLabels[kProtector], cboPro, x, y, 60);
    y += 28;
    x = coloca(lblLabels[kEquivalencia], txtFields[kEquivalencia], m, y, 90);
    x = coloca(lblLabels[kCantidad], txtFields[kCantidad], x, y, 30);
    auto* porcion = etiqueta(Frame1, QStringLiteral("Porción:"), "lblPorcion");
    // This caption has no control of its own; it heads the "desde" and "hasta" boxes that follow
    // on the same line.
    x = coloca(porcion, nullptr, x, y, 0) - 2;
    x = coloca(lblLabels[kDesde], txtFields[kDesde], x, y, 38);
    coloca(lblLabels[kHasta], txtFields[kHasta], x, y, 38);
    const int anchoMarco = 525;
    // The last line has y = 20 + 4 * 28 = 132, so the frame is 164 high from 38 and its bottom is
    // 201. The grid, the check boxes and the list are placed from that figure: the boxes at 181
    // and the list at 209.
    Frame1->setGeometry(m, m + 30, anchoMarco, y + 32);
    const int abajoMarco = Frame1->geometry().bottom();

    // The copy link beside the code box, shown only while adding or modifying.
    lblComp = etiqueta(this, QStringLiteral("< Traer datos de un Alimento cargado >"), "lblComp");
    lblComp->setGeometry(txtCodigo->geometry().right() + 20, m, 260, 21);
    lblComp->setCursor(Qt::PointingHandCursor);
    lblComp->setMouseTracking(true);
    // A QLabel has no clicked signal, so eventFilter turns its mouse events into the click and the
    // highlight.
    lblComp->installEventFilter(this);
    lblComp->hide();

    // The nutrient grid to the right of the frame, its check boxes under it.
    FlexCom = new FlexGrid(this);
    FlexCom->setObjectName(QStringLiteral("FlexCom"));
    const int xGrilla = m + anchoMarco + 8;
    FlexCom->setGeometry(xGrilla, m, width() - xGrilla - m, abajoMarco - m - 24);
    Ch1 = new QCheckBox(QStringLiteral("MacroNut."), this);
    Ch2 = new QCheckBox(QStringLiteral("Min."), this);
    Ch3 = new QCheckBox(QStringLiteral("Vit."), this);
    int xc = xGrilla;
    const std::initializer_list<std::tuple<QCheckBox*, const char*, const char*>> cajas = {
        {Ch1, "Ch1", "1"}, {Ch2, "Ch2", "2"}, {Ch3, "Ch3", "3"}};
    for (auto [c, nombre, tag] : cajas) {
        c->setObjectName(QString::fromLatin1(nombre));
        // The tag is the IdGrupoIngesta whose rows the box shows or hides; MuestraGrupoIngesta
        // compares it with column 3 of the grid.
        c->setProperty("Tag", QString::fromLatin1(tag));
        c->setChecked(true);
        c->setGeometry(xc, abajoMarco - 20, fm.horizontalAdvance(c->text()) + 28, 21);
        xc += c->width() + 6;
        // clicked does not fire on setChecked, so the initial state set above touches no row.
        connect(c, &QCheckBox::clicked, this, [this, c] { MuestraGrupoIngesta(c); });
    }
    // Tooltip events go to the viewport of a scrolling view, so the filter is installed there and
    // not on the grid.
    FlexCom->viewport()->installEventFilter(this);
    EditorCelda::Reglas reglas;
    // Column 2 holds the values; the others are the codes and the name laid out in
    // FormaGrillaComponentes.
    reglas.columnas = {2};
    reglas.filtro = SoloDecimales;
    reglas.vacio = QStringLiteral("0");
    editor = new EditorCelda(FlexCom, reglas);
    txt = editor->Caja();

    // The list, then the filter frame with the column choice and the count.
    MarcoFiltro->setGeometry(m, height() - 37 - 6 - 50, width() - 2 * m, 50);
    Label4->hide();
    txtfiltro->setGeometry(m, 20, 150, 21);
    lblSegun = etiqueta(MarcoFiltro, QStringLiteral(" Según : "), "Label2");
    cboFiltro = new QComboBox(MarcoFiltro);
    cboFiltro->setObjectName(QStringLiteral("cboFiltro"));
    cboFiltro->addItems({QStringLiteral("Descripcion"), QStringLiteral("Grupo")});
    int xf = coloca(lblSegun, cboFiltro, m + 154, 20, std::max(95, cboFiltro->sizeHint().width()));
    Option1 = new QRadioButton(QStringLiteral("Buscar al principio"), MarcoFiltro);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Option1->setGeometry(xf, 20, fm.horizontalAdvance(Option1->text()) + 24, 21);
    xf += Option1->width() + 4;
    Option2 = new QRadioButton(QStringLiteral("En cualquier parte"), MarcoFiltro);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(xf, 20, fm.horizontalAdvance(Option2->text()) + 24, 21);
    xf += Option2->width() + 6;
    // setParent hides a widget, which is why this label and lbltotal need the show calls below.
    Label1->setParent(MarcoFiltro);
    Label1->setGeometry(xf, 20, fm.horizontalAdvance(Label1->text()) + 6, 21);
    lbltotal->setParent(MarcoFiltro);
    lbltotal->setGeometry(xf + Label1->width(), 20, MarcoFiltro->width() - xf - Label1->width() - 4, 21);
    Label1->show();
    lbltotal->show();
    const int yLista = abajoMarco + 8;
    Grilla->setGeometry(m, yLista, width() - 2 * m, MarcoFiltro->y() - 6 - yLista);

    // eventFilter walks this same list of boxes, so a box added to one must be added to the other.
    for (int i : {kCodigo, kOrden, kFactor, kDesde, kHasta, kCantidad})
        txtFields[i]->installEventFilter(this);
    cboPro->installEventFilter(this);

    // activated fires on the user's choice and not when code changes the index, so showing a
    // stored food keeps its own Orden.
    connect(cboGrupo, &QComboBox::activated, this, [this] { Protege([this] { cboGrupo_Click(); }); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmAlimentos::cmdBuscar_Click);
}

// ---- Pattern steps ----

void frmAlimentos::L3_LimpiaCajas() {
    FormularioABM::L3_LimpiaCajas();
    // The groups and the grid's rows are read from the database each time this step runs.
    CargaGrupos();
    FormaGrillaComponentes();
    cboFiltro->setCurrentIndex(0);
}

// Every header of the list readable: a column is at least as wide as its caption.
void frmAlimentos::L4_AbreLista() {
    FormularioABM::L4_AbreLista();
    // The base step has to come first, since it opens the list whose columns are measured here.
    QHeaderView* h = Grilla->horizontalHeader();
    for (int c = 0; c < h->count(); ++c)
        if (!Grilla->isColumnHidden(c))
            Grilla->setColumnWidth(c, std::max(Grilla->columnWidth(c), h->sectionSizeHint(c)));
}

void frmAlimentos::M4_TerminaEdicion(bool modo) {
    FormularioABM::M4_TerminaEdicion(modo);
    lblComp->setVisible(modo);
}

void frmAlimentos::C1_VaciaCajas() {
    FormularioABM::C1_VaciaCajas();
    // An editor left open would stay over the grid with the text of a food no longer shown.
    editor->Oculta();
    cboGrupo->Limpia();
    cboUnidad->setCurrentIndex(-1);
    // In an editable combo the typed text is kept apart from the index, so it is emptied
    // explicitly.
    cboUnidad->setEditText(QString());
    cboPro->setCurrentIndex(-1);
}

void frmAlimentos::N4_ProponeClave() {
    FormularioABM::N4_ProponeClave();
    PoneCaja(kCantidad, QStringLiteral("1"));
    // Puts a 0 beside every active nutrient, in place of the figures of the food shown before.
    FormaGrillaComponentes();
}

bool frmAlimentos::E1_HayRegistro() {
    // The code box can be retyped after a food is shown. With food 12 in the boxes and 15 typed,
    // the change is refused and the focus returns to the code. Texts are compared, so "012" does
    // not match "12".
    if (Caja(kCodigo) != txtCodigo->text()) {
        Mensaje(QStringLiteral("Los Códigos para Modificar no coinciden."), Msg::vbInformation,
                TituloMensajes);
        txtCodigo->setFocus();
        return false;
    }
    return FormularioABM::E1_HayRegistro();
}

// Deleting acts on the food shown, whatever the code box holds.
bool frmAlimentos::D1_HayRegistro() {
    // Names the base version on purpose: this class's own E1_HayRegistro would bring back the
    // comparison with the code box.
    return FormularioABM::E1_HayRegistro();
}

bool frmAlimentos::D2_Confirma() {
    return Mensaje(QStringLiteral("¿Desea eliminar ") + Caja(kDescripcion) + QStringLiteral(" ?"),
                   Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) == Msg::vbYes;
}

// The food's values and its row go together or not at all.
void frmAlimentos::B1_Borra() {
    Alimentos::BorraAlimento(Caja(kCodigo));
}

bool frmAlimentos::A1_Valida() {
    // An invalid group ends the step before any box has been changed.
    if (!cboGrupo->Valida()) return false;
    // The boxes the pick lists feed, the factor's default and the long name's copy; they
    // stay in the boxes when a check then fails.
    PoneCaja(kGrupo, cboGrupo->Clave());
    PoneCaja(kFactor, Alimentos::FactorCorreccion(Caja(kFactor)));
    PoneCaja(kUnidad, cboUnidad->currentText());
    PoneCaja(kProtector, cboPro->currentText());
    if (Caja(kLarga).trimmed().isEmpty()) PoneCaja(kLarga, Caja(kDescripcion));
    return ValidaDatos();
}

// The food row and its value rows in the save's transaction.
void frmAlimentos::G3_Ejecuta(const QString& sentencia) {
    // GrabaAlimento runs the statement itself, so the base step is not called; a second run would
    // write the food twice.
    Alimentos::GrabaAlimento(sentencia, Caja(kCodigo), ValoresGrilla());
}

void frmAlimentos::A3_RefrescaLista() {
    if (!RsLista || !RsLista->Abierto()) return;
    // Position and key are taken before the refresh, which reads the list again. After a change
    // the food is looked up by key, because a new group or Orden may have moved it; after an
    // addition the last row is taken.
    const bool habiaFila = !RsLista->Eof() && !RsLista->Bof();
    const QString clave = habiaFila ? RsLista->Texto(CampoClave) : QString();
    RefrescaLista();
    if (Modificando && habiaFila)
        RsLista->Busca(CampoClave, clave);
    else if (Agregando && RsLista->RecordCount() > 0)
        RsLista->MoveLast();
    // Nothing is selected when the recordset stands on no row.
    if (RsLista->Posicion() >= 0 && !RsLista->Eof()) Grilla->selectRow(RsLista->Posicion());
}

bool frmAlimentos::V2_Requeridas() {
    struct Requerida {
        QString texto;
        QString etiqueta;
        // The control the user sees, which for a replaced box is its pick list.
        QWidget* foco;
    };
    // The order here is the order of the messages: the first empty entry is reported and focused,
    // and the rest wait for the next attempt.
    const Requerida requeridas[] = {
        {Caja(kCodigo).trimmed(), EtiquetaCorta(kCodigo), txtFields[kCodigo]},
        // Blanks choose no group: saved so, the food would drop out of every list.
        {cboGrupo->currentText().trimmed(), EtiquetaCorta(kGrupo), cboGrupo},
        {Caja(kOrden).trimmed(), EtiquetaCorta(kOrden), txtFields[kOrden]},
        {Caja(kDescripcion).trimmed(), EtiquetaCorta(kDescripcion), txtFields[kDescripcion]},
        {cboUnidad->currentText(), EtiquetaCorta(kUnidad), cboUnidad},
        {cboPro->currentText(), EtiquetaCorta(kProtector), cboPro},
    };
    for (const Requerida& r : requeridas) {
        if (!r.texto.isEmpty()) continue;
        Mensaje(QStringLiteral("Ingrese ") + r.etiqueta + QStringLiteral(". "), Msg::vbCritical,
                QStringLiteral("Error"));
        r.foco->setFocus();
        return false;
    }
    return true;
}

bool frmAlimentos::V3_Resultado() {
    // Reading the grid commits an open cell, so a figure still being typed is checked too.
    const int i = Alimentos::ValorNoNumerico(ValoresGrilla());
    if (i < 0) return FormularioABM::V3_Resultado();
    Mensaje(QStringLiteral("El valor debe ser un número"), Msg::vbCritical, QStringLiteral("Atención"));
    // The editor opens on the refused value.
    FlexCom->Col(0);
    // The index counts from 0 and row 0 of the grid is the header, so a refused third value, i =
    // 2, is in row 3.
    FlexCom->Row(i + 1);
    FlexCom->Col(2);
    return false;
}

RsPtr frmAlimentos::LeeAlimento(const QString& codigo) {
    // Empty when no food has the code or when its group is missing, as the query joins both.
    return AbreRecordset(kConsultaAlimento, {ValorClave(codigo)});
}

// Boxes 'desde' to 12 and the pick lists from a food read with its group.
void frmAlimentos::MuestraAlimento(const RsPtr& rs, int desde) {
    for (int i = desde; i <= UltimoCampo; ++i) {
        const QString columna = Definicion().cajas[i].columna;
        // The factor is a decimal and takes the workstation's separator, the form in which
        // FactorCorreccion reads it back at the save.
        PoneCaja(i, i == kFactor ? Alimentos::TextoDecimal(rs->Valor(columna)) : rs->Texto(columna));
    }
    cboGrupo->Muestra(rs->Texto(QStringLiteral("IdGrupo")), rs->Texto(QStringLiteral("Grupo")));
    cboUnidad->setEditText(rs->Texto(QStringLiteral("Unidad")));
    // Reads the box that the loop has just filled. A text other than SI or NO is not found, and
    // the -1 leaves the list without a choice.
    cboPro->setCurrentIndex(cboPro->findText(Caja(kProtector)));
}

void frmAlimentos::S3_MuestraRegistro(const RsPtr& rs) {
    MuestraAlimento(rs, 0);
}

void frmAlimentos::K2_Enter(int& KeyAscii) {
    // Keys other than Enter just pass the digits filter; Enter goes on to load the food.
    if (KeyAscii != 13) {
        SoloNumeros(KeyAscii);
        return;
    }
    // The key has been used; 0 keeps it from being processed further.
    KeyAscii = 0;
    SeleccionaCodigo();
    // The selection fills the boxes through S3_MuestraRegistro; the grid's values are a separate
    // read with the same code.
    CargaValoresComponentes(txtCodigo->text());
}

void frmAlimentos::R1_CargaFila() {
    // Before the first row or past the last there is no key to read.
    if (!RsLista || !RsLista->Abierto() || RsLista->Eof() || RsLista->Bof()) return;
    // While cmdModificar is disabled nothing is loaded, so moving through the list leaves the
    // boxes and the grid as they are.
    if (!cmdModificar->isEnabled()) return;
    const QString codigo = RsLista->Texto(CampoClave);
    txtCodigo->setText(codigo);
    SeleccionaCodigo();
    CargaValoresComponentes(codigo);
    txtCodigo->setFocus();
}

void frmAlimentos::F1_Filtra() {
    // The combo's text is handed over as the column name, so its items must be columns of
    // consultaLista. The last argument is 0 for a match at the beginning and 1 for one anywhere.
    FiltraGrilla(RsLista, txtfiltro, cboFiltro->currentText(), lbltotal, Option1->isChecked() ? 0 : 1);
}

void frmAlimentos::P1_AbreInforme() {
    QString sql = QStringLiteral(
        "SELECT nAlimentos.IdAlimento, nAlimentos.Orden, nAlimentos.Protector, nAlimentos.Descripcion, "
        "nAlimentos.Unidad, nAlimentos.FactorCorreccion, nAlimentos.PorcionDesde, nAlimentos.PorcionHasta, "
        "nAlimentos.Cantidad, nAlimentos.Equivalencia, nAlimentosGrupos.IdGrupo, "
        "nAlimentosGrupos.Descripcion AS "
        "Grupo FROM nAlimentos, nAlimentosGrupos WHERE nAlimentos.IdGrupo = nAlimentosGrupos.IdGrupo");
    QVariantList valores;
    // The report follows the screen's filter, with the same column and kind of match, but applied
    // by the database. The typed text is bound as a parameter; the mark after ESCAPE has to be the
    // one the pattern functions put before wildcards.
    if (!txtfiltro->text().isEmpty()) {
        sql += cboFiltro->currentIndex() == 1
                   ? QStringLiteral(" AND nAlimentosGrupos.Descripcion LIKE ? ESCAPE '!'")
                   : QStringLiteral(" AND nAlimentos.Descripcion LIKE ? ESCAPE '!'");
        valores << (Option1->isChecked() ? PatronEmpieza(txtfiltro->text())
                                         : PatronContiene(txtfiltro->text()));
    }
    // Joined last, because the optional filter above still belongs to the WHERE clause.
    sql += QStringLiteral(" ORDER BY nAlimentosGrupos.IdGrupo, nAlimentos.Orden");
    RsInforme = AbreRecordset(sql, valores);
}

void frmAlimentos::U1_LiberaLista() {
    FormularioABM::U1_LiberaLista();
    // The values last shown in the grid are held in a recordset of their own, which is let go
    // together with the list.
    rsValores_.reset();
}

// ---- Group pick list ----

void frmAlimentos::CargaGrupos() {
    cboGrupo->Lee();
}

void frmAlimentos::cboGrupo_Click() {
    // Replaces whatever the box held, also when the group of an existing food is picked again.
    PoneCaja(kOrden, Alimentos::ProximoOrden(cboGrupo->Clave()));
}

void frmAlimentos::cboPro_KeyPress(int& KeyAscii) {
    // Turns every key that reaches it into 0, which eventFilter takes as handled, so typing
    // letters cannot change the choice.
    KeyAscii = 0;
}

void frmAlimentos::txtFields_KeyPress(int Index, int& KeyAscii) {
    // The factor is the one box here that takes decimals; the others go through the whole-number
    // filter.
    if (Index == kFactor)
        SoloDecimales(KeyAscii);
    else
        SoloNumeros(KeyAscii);
}

void frmAlimentos::cmdBuscar_Click() {
    Protege([this] {
        // The group screen opens from here only if its own menu entry is enabled for the user.
        if (Permisos::MenuHabilitado(QStringLiteral("MnuGruposAlimentos")))
            Ventanas::Abre<frmAlimentosGrupo>();
    });
}

// ---- Nutrient grid ----

void frmAlimentos::FormaGrillaComponentes() {
    // The rows under an open editor are about to be cleared.
    editor->Oculta();
    const RsPtr rs = Alimentos::ComponentesActivos();
    FlexCom->Redraw(false);
    FlexCom->Clear();
    FlexCom->FixedCols(0);
    FlexCom->Rows(1);
    FlexCom->FixedRows(1);
    // Column 0 is the nutrient's code, which the save needs, and column 3 its group, which the
    // check boxes need; both get width 0 below. Column 1 shows the name and column 2 the value.
    FlexCom->FormatString(QStringLiteral("Id|<Compo. Nutricional|>Total|IdGrupoIngesta"));
    FlexCom->ColWidth(0, 0);
    FlexCom->ColWidth(1, 2160);
    FlexCom->ColWidth(2, 800);
    FlexCom->ColWidth(3, 0);
    // The names take the room the figures and the scroll bar leave; a name still too long
    // wraps in its row, so the rows of one family ("Ácidos grasos …") are told apart.
    const int barra = FlexCom->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FlexCom);
    // The room left is the grid's width less both borders, the scroll bar and the value column:
    // 400 pixels with borders of 1, a bar of 17 and a column of 53 leave 328. The width set above
    // stays as the minimum.
    FlexCom->setColumnWidth(1,
                            std::max(FlexCom->columnWidth(1), FlexCom->width() - 2 * FlexCom->frameWidth() -
                                                                  barra - FlexCom->columnWidth(2)));
    FlexCom->Rows(1 + rs->RecordCount());
    // Rebuilt together with the rows, since an old entry would send a value to another nutrient's
    // row.
    filaDeComponente_.clear();
    int fila = 1;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext(), ++fila) {
        const QString id = rs->Texto(QStringLiteral("IdComponente"));
        FlexCom->TextMatrix(fila, 0, id);
        FlexCom->TextMatrix(fila, 1,
                            rs->Texto(QStringLiteral("Descripcion")) + QStringLiteral(" (") +
                                rs->Texto(QStringLiteral("Unidad")) + QStringLiteral(")"));
        // A nutrient without a stored value keeps this 0, and the save then writes it as a row
        // like the rest.
        FlexCom->TextMatrix(fila, 2, QStringLiteral("0"));
        FlexCom->TextMatrix(fila, 3, rs->Texto(QStringLiteral("IdGrupoIngesta")));
        const QColor color = (fila % 2 != 0) ? ColorFondoVentana() : ColorFranja;
        for (int c = 0; c < 4; ++c)
            FlexCom->EstableceFondo(fila, c, color);
        FlexCom->RowHeightTexto(fila, 1, kAltoFila);
        filaDeComponente_.insert(id, fila);
    }
    FlexCom->Redraw(true);
}

void frmAlimentos::CargaValoresComponentes(const QString& codigo) {
    MuestraValores(Alimentos::ValoresAlimento(codigo));
}

void frmAlimentos::MuestraValores(const RsPtr& valores) {
    rsValores_ = valores;
    // A food without stored values gets a freshly built grid of zeros, so no figure of the
    // previous food remains.
    if (valores->RecordCount() == 0) {
        FormaGrillaComponentes();
        return;
    }
    // The editor would otherwise carry the previous food's text into this one.
    editor->Oculta();
    FlexCom->Redraw(false);
    // Back to zero first: a food need not have a row for every nutrient, and the previous figure
    // would stay in the gaps.
    for (int f = 1; f < FlexCom->Rows(); ++f)
        FlexCom->TextMatrix(f, 2, QStringLiteral("0"));
    for (valores->MoveFirst(); !valores->Eof(); valores->MoveNext()) {
        // The stored values include those of inactive nutrients; they have no row in the grid and
        // are passed over.
        const auto it = filaDeComponente_.constFind(valores->Texto(QStringLiteral("IdComponente")));
        if (it != filaDeComponente_.constEnd())
            FlexCom->TextMatrix(*it, 2, Alimentos::FormatoValor(valores->Valor(QStringLiteral("Valor"))));
    }
    FlexCom->Redraw(true);
}

void frmAlimentos::MuestraGrupoIngesta(QCheckBox* caja) {
    const QString tag = caja->property("Tag").toString();
    for (int f = 1; f < FlexCom->Rows(); ++f) {
        // Column 3 and the tag are compared as texts, "1" to "3" for the boxes made in Arma.
        if (FlexCom->TextMatrix(f, 3) != tag) continue;
        // Rows are hidden by a height of 0 and not removed, so ValoresGrilla still reads them and
        // the save keeps their values.
        if (caja->isChecked())
            FlexCom->RowHeightTexto(f, 1, kAltoFila);
        else
            FlexCom->RowHeight(f, 0);
    }
}

// Every grid row, hidden ones included; an open editor is committed first, so the save
// holds what the grid shows.
QVector<Alimentos::ValorComponente> frmAlimentos::ValoresGrilla() {
    editor->Confirma();
    QVector<Alimentos::ValorComponente> r;
    r.reserve(FlexCom->Rows() - 1);
    for (int f = 1; f < FlexCom->Rows(); ++f)
        r.append({FlexCom->TextMatrix(f, 0), FlexCom->TextMatrix(f, 2)});
    return r;
}

void frmAlimentos::TraeDatosAlimento(const QString& codigo) {
    // Both reads come first, so a failure leaves the boxes and the grid as they were.
    const RsPtr rs = LeeAlimento(codigo);
    // An unknown code ends the copy with the boxes and the grid unchanged.
    if (rs->RecordCount() == 0) return;
    const RsPtr valores = Alimentos::ValoresAlimento(codigo);
    rs->MoveFirst();
    // Starting at box 1 keeps the code of the food being edited; the group, the Orden and the
    // other boxes take the copied food's data.
    MuestraAlimento(rs, 1);
    MuestraValores(valores);
}

void frmAlimentos::lblComp_Click() {
    Protege([this] {
        // The search window receives only its parent, so the query, the title and the search
        // column reach it through these shared variables, which must be set before it is built.
        ConsultaBusqueda = Alimentos::ConsultaBusqueda();
        TituloBusqueda = QStringLiteral("Alimentos");
        CampoBusqueda = QStringLiteral("Descripcion");
        AnchoColumnasFijo = true;
        // Preset to "0", so closing the window without a choice reads as none; the search query
        // leaves food 0 out, so the value cannot be a real pick.
        CodigoElegido = QStringLiteral("0");
        {
            // The inner block destroys the search window before the chosen food is loaded.
            frmBuscarVariable buscar(this);
            buscar.exec();
        }
        if (CodigoElegido.isEmpty() || CodigoElegido == QLatin1String("0")) return;
        TraeDatosAlimento(CodigoElegido);
    });
}

void frmAlimentos::ResaltaEnlace(bool resaltado) {
    // Font and palette are changed on copies and set again, because the label hands them out as
    // constants.
    QFont f = lblComp->font();
    f.setBold(resaltado);
    f.setUnderline(resaltado);
    lblComp->setFont(f);
    QPalette p = lblComp->palette();
    p.setColor(QPalette::WindowText, resaltado ? QColor(Qt::blue) : QColor(Qt::black));
    lblComp->setPalette(p);
}

// ---- Events routed by control ----

bool frmAlimentos::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type tipo = e->type();
    // Long nutrient names do not fit their column: the pointer shows them whole.
    if (FlexCom && o == FlexCom->viewport() && tipo == QEvent::ToolTip) {
        auto* ayuda = static_cast<QHelpEvent*>(e);
        // rowAt counts the rows under the header from 0, so the fixed rows are added: with one
        // header row, 4 becomes grid row 5.
        const int fila = FlexCom->rowAt(ayuda->pos().y()) + FlexCom->FixedRows();
        // Below the last row rowAt gives -1, which the sum turns into 0; without the first test
        // the header's text would be shown there.
        if (FlexCom->rowAt(ayuda->pos().y()) >= 0 && fila < FlexCom->Rows())
            QToolTip::showText(ayuda->globalPos(), FlexCom->TextMatrix(fila, 1), FlexCom->viewport());
        else
            QToolTip::hideText();
        return true;
    }
    if (o == lblComp) {
        if (tipo == QEvent::MouseButtonRelease)
            lblComp_Click();
        else if (tipo == QEvent::Enter)
            ResaltaEnlace(true);
        else if (tipo == QEvent::Leave)
            ResaltaEnlace(false);
        // The label still receives the event after the link has reacted to it.
        return false;
    }
    if (o == cboPro && tipo == QEvent::KeyPress) {
        int KeyAscii = CodigoTecla(static_cast<QKeyEvent*>(e));
        // A key without a character code goes on to the list, which handles it as usual.
        if (KeyAscii < 0) return false;
        cboPro_KeyPress(KeyAscii);
        return KeyAscii == 0;
    }
    if (tipo == QEvent::KeyPress) {
        for (int i : {kCodigo, kOrden, kFactor, kDesde, kHasta, kCantidad}) {
            if (o != txtFields[i]) continue;
            // Key presses in these boxes end here and do not reach the base form's filter; a false
            // result sends the key on to the box.
            return FiltraTecla(qobject_cast<QLineEdit*>(txtFields[i]), static_cast<QKeyEvent*>(e),
                               [this, i](int& KeyAscii) { txtFields_KeyPress(i, KeyAscii); });
        }
    }
    // Whatever is not handled above belongs to the base form.
    return FormularioABM::eventFilter(o, e);
}
