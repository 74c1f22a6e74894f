/*
 * Runs the recipe editor: header boxes from the base class, and a GrillaDieta with the food lines,
 * totals and nutrients. SeleccionaCodigo(qint64) loads a recipe into the boxes, the group list and
 * the grids, then recalculates. On saving, A0_CompletaCajas brings pending input into place,
 * V2_Requeridas and VN_Numeros check it, and G3_Ejecuta writes header, lines and totals. Lines
 * edited on other screens come back through releeAlActivar_, which Form_Activate hands to the
 * grid.
 */
#include "recipes/frmrecetas.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/base/ventanas.h"
#include "core/screens/activacion.h"
#include "core/screens/editorcelda.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"
#include "energy/grilladieta.h"
#include "energy/iconos.h"
#include "energy/tablas.h"
#include "recipes/calculoreceta.h"
#include "recipes/recetas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>

#include <optional>
#include <tuple>

using namespace ModZelt;
using namespace Composicion;
using GrillasDieta::AltoFila;

namespace {

// Positions in d.cajas below. SeleccionaCodigo also walks the boxes by these numbers, starting at
// cReceta, so the order has to match the definition.
enum Caja : int {
    cReceta = 0,
    cDescripcion,
    cGrupo,
    cPorciones,
    cPais,
    cUsuario,
    cPreparacion,
    cElaboracion,
    cCoccion
};

DefinicionABM DefinicionRecetas() {
    DefinicionABM d;
    d.nombre = QStringLiteral("frmRecetas");
    d.titulo = QStringLiteral(" Recetas.");
    d.tabla = QStringLiteral("nRecetas");
    d.campoClave = QStringLiteral("IdReceta");
    d.tituloMarco = QStringLiteral("Receta");
    d.nombreLista = QStringLiteral("DG1");
    // The group's own box is hidden: ArmaCabecera puts the list cboGrupo in its place, and
    // A0_CompletaCajas copies the chosen code back into the box.
    d.cajas = {CajaABM::De(" Código:", "IdReceta", "N").Interna(),
               CajaABM::De(" Descripción:", "Descripcion", "C"),
               CajaABM::De(" Grupo:", "IdGrupo", "N").Oculta(),
               CajaABM::De(" Porciones:", "Porciones", "C").Filtro(FiltroTeclas::Numeros),
               CajaABM::De(" País:", "Pais", "C").Interna(),
               CajaABM::De("IdUsuario", "IdUsuario", "N").Interna(),
               CajaABM::De(" Preparación:", "Preparacion", "C").Multilinea(2400),
               CajaABM::De(" Elaboración:", "TiempoElaboracion", "C"),
               CajaABM::De(" Cocción:", "TiempoCoccion", "C")};
    d.consultaLista = Recetas::ConsultaLista();
    d.columnas = {{QStringLiteral("Descripción"), QStringLiteral("Nombre"), 1875},
                  {QStringLiteral("Grupo"), QStringLiteral("Grupo"), 2190}};
    d.campoFiltro = QStringLiteral("Nombre");
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar la receta %1 ?");
    d.focoAlCodigo = false;
    d.codigoOculto = true;
    return d;
}

// The recipe's figures: its rules, and its portions for the totals per portion.
GrillaDieta::Definicion DefinicionGrilla(std::function<double()> porciones) {
    GrillaDieta::Definicion g;
    g.reglas = CalculoReceta::Reglas();
    g.rechazo = CalculoReceta::RechazoCantidad;
    // The grid taking the focus back writes the text without a recomputation.
    g.recalculaAlEnfocarGrilla = false;
    // A code that names no food clears the name, so the add refuses it.
    g.limpiaSinAlimento = true;
    g.filasTotales = CalculoReceta::FilasTotales;
    // Kept as a function and not as a figure, so the grid can ask for the portions as they stand
    // when it needs them.
    g.porciones = std::move(porciones);
    return g;
}

// The light yellow (&HC0FFFF) of the entry boxes and the quantity editor.
void AmarilloClaro(QLineEdit* caja) {
    // Without a colour group, setColor changes all of them, so the box stays yellow when it is
    // disabled too.
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, Dibujos::ColorVB(0xC0FFFF));
    caja->setPalette(p);
}

} // namespace

frmRecetas::frmRecetas(QWidget* parent) : FormularioABM(DefinicionRecetas(), parent) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The two functions run later, so they see the portions box and the accept button as they are
    // at that moment. The grid object has to exist before Arma, which builds the layout through
    // it.
    grilla = new GrillaDieta(this, DefinicionGrilla([this] { return ValorNumerico(Caja(cPorciones)); }),
                             [this] { return cmdAceptar->isEnabled(); });
    Arma();
    // Ties Form_Activate to the window's activation, which is how changes made in the line editors
    // get back here.
    VigilaActivacion(this, [this] { Protege([this] { Form_Activate(); }); });
}

// ---- Layout ----

void frmRecetas::Arma() {
    const int m = 8;
    // The grid's widths in twips: the layouts' own, widened where a figure of the window's
    // font would not fit, so that no number is ever cut short.
    anchosLineas_ = GrillasDieta::AnchosLineas(font());
    anchosNutrientes_ = CalculoReceta::DisposicionNutrientes().anchos;
    // The sample figure decides the room: a total with more than five whole digits may need a
    // wider one.
    anchosNutrientes_[cnTotal] =
        GrillasDieta::Cabe(font(), anchosNutrientes_[cnTotal], FormatoDosDecimales(99999.99));
    const int anchoLineas = grilla->AnchoGrilla(anchosLineas_);
    const int anchoDerecha = std::max(grilla->AnchoGrilla(anchosNutrientes_), 300);
    const int xDerecha = m + anchoLineas + m;
    const int ancho = xDerecha + anchoDerecha + m;

    // The header comes first because its height places both the list beside it and the entry row
    // under it.
    const int altoCabecera = ArmaCabecera(anchoLineas);
    ArmaLista(xDerecha, anchoDerecha, altoCabecera);

    // The entry row, then the grids: lines and totals on the left, nutrients on the right.
    const int yLinea = m + altoCabecera + 8;
    grilla->ArmaEntrada(120, static_cast<int>(Twips(yLinea)), static_cast<int>(Twips(xDerecha)) - 120,
                        [this] { cmdAdd_Click(); });
    const GrillasDieta::EntradaAlimento* e = grilla->entrada;
    for (QLineEdit* t : {e->txtId, e->txtCantidad, e->lblDes})
        AmarilloClaro(t);

    // The result is where the row of indices goes, and the window's height is reckoned from it.
    const int yIndices = grilla->ArmaGrillas(m, yLinea + 28, anchoLineas, 210, xDerecha, anchoDerecha);
    grilla->AjustaNombres(anchosNutrientes_, grilla->MarcoGrilla());
    AmarilloClaro(grilla->txt);
    grilla->ArmaIndices(120, yIndices);

    grilla->ArmaBotones(PanelBotones,
                        {cmdAgregar, cmdAceptar, cmdCancelar, cmdModificar, cmdEliminar, cmdImprimir},
                        cmdSalir, IconosEnergia::Lupa(), QStringLiteral("Buscar Receta"));
    connect(grilla->cmdComentario, &QPushButton::clicked, this, &frmRecetas::cmdComentario_Click);
    connect(grilla->cmdEqui, &QPushButton::clicked, this, &frmRecetas::cmdEqui_Click);
    connect(grilla->cmdRegistros, &QPushButton::clicked, this, &frmRecetas::cmdRegistros_Click);
    // With the indices at 560 and a button bar 50 high, this gives 560 + 24 + 8 + 50 = 642.
    const int alto = yIndices + 24 + 8 + PanelBotones->height();
    resize(ancho, alto);
    PanelBotones->setGeometry(0, alto - PanelBotones->height(), ancho, PanelBotones->height());

    connect(e->cmdAdd, &QPushButton::clicked, this, &frmRecetas::cmdAdd_Click);
}

// Works in pixels from top to bottom and returns the frame's height, on which Arma and ArmaLista
// base their own positions.
int frmRecetas::ArmaCabecera(int anchoMarco) {
    const int m = 8;
    // Takes pixels, goes through twips because Ubica expects them, and returns the x that lies 8
    // pixels past the end of what it placed, ready for the next control of the row.
    auto coloca = [](QLabel* lbl, QWidget* caja, int x, int y, int ancho, int alto = 0) {
        return Px(Ubica(lbl, caja, int(Twips(x)), int(Twips(y)), 0, int(Twips(ancho)), int(Twips(alto)))) + 8;
    };
    auto nota = [this](const char* nombre) {
        auto* l = new QLabel(QStringLiteral("(Tiempo estimado)"), Frame1);
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    // Every caption of the frame as wide as the widest, so the boxes line up.
    int anchoEtiqueta = 0;
    // The portions caption is left out: it stands in the middle of a row and does not have to line
    // up.
    for (int i : {cDescripcion, cGrupo, cPreparacion, cElaboracion, cCoccion})
        anchoEtiqueta =
            std::max(anchoEtiqueta, QFontMetrics(font()).horizontalAdvance(lblLabels[i]->text()) + 6);
    // Gives the caption the common width itself and passes no label on, so that only the box is
    // left for Ubica to place.
    auto alinea = [&](int i, QWidget* caja, int x, int y, int ancho, int alto = 0) {
        lblLabels[i]->setGeometry(x, y, anchoEtiqueta, 21);
        return coloca(nullptr, caja, x + anchoEtiqueta, y, ancho, alto);
    };

    cboGrupo = new ListaCodigos(QStringLiteral("cboGrupo"), Frame1);
    // Groups are only picked from the list, never typed.
    cboGrupo->setEditable(false);
    cboGrupo->SoloElegir(true);
    cboGrupo->Consulta(Recetas::ConsultaGrupos(), QStringLiteral("Descripcion"), QStringLiteral("IdGrupo"));
    ReemplazaCaja(cGrupo, cboGrupo);
    XpBs2 = BotonImagen(Frame1, QStringLiteral("XpBs2"), IconosEnergia::Tabla(),
                        QStringLiteral("Grupos de Recetas"));

    const int interior = anchoMarco - 2 * m;
    int y = 20;
    alinea(cDescripcion, txtFields[cDescripcion], m, y, interior - anchoEtiqueta);
    y += 28;
    int x = alinea(cGrupo, cboGrupo, m, y, 190);
    // The button covers x - 4 to x + 21, closing half of the 8 pixels coloca leaves. The portions
    // caption at x + 32 then has 11 pixels free before it.
    XpBs2->setGeometry(x - 4, y - 1, 25, 23);
    coloca(lblLabels[cPorciones], txtFields[cPorciones], x + 32, y, 50);
    y += 28;
    x = alinea(cElaboracion, txtFields[cElaboracion], m, y, 110);
    x = coloca(nota("Label9"), nullptr, x - 4, y, 0);
    x = coloca(lblLabels[cCoccion], txtFields[cCoccion], x + 8, y, 110);
    coloca(nota("Label10"), nullptr, x - 4, y, 0);
    y += 28;
    const int altoPreparacion = 150;
    alinea(cPreparacion, txtFields[cPreparacion], m, y, interior - anchoEtiqueta, altoPreparacion);
    // The cast relies on Multilinea in the definition, which makes this box a QPlainTextEdit;
    // without that mark the cast would be wrong.
    static_cast<QPlainTextEdit*>(txtFields[cPreparacion])->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The rows stand at 20, 48, 76 and 104, so the height is 104 + 150 + 10 = 264.
    const int alto = y + altoPreparacion + 10;
    Frame1->setGeometry(m, m, anchoMarco, alto);
    connect(XpBs2, &QPushButton::clicked, this, &frmRecetas::XpBs2_Click);
    return alto;
}

// Placed from the bottom up, so the list gets whatever height is left. With a header 264 high, the
// filter is at 8 + 264 - 72 = 200, the count at 176, and the list is 176 - 2 - 8 = 166 high.
void frmRecetas::ArmaLista(int x, int ancho, int alto) {
    const int m = 8;
    const QFontMetrics fm(font());
    // The filter frame at the foot of the header, the count above it, the list on top.
    const int altoFiltro = 72;
    const int yFiltro = m + alto - altoFiltro;
    MarcoFiltro->setGeometry(x, yFiltro, ancho, altoFiltro);
    Option1 = new QRadioButton(QStringLiteral("Buscar al principio"), MarcoFiltro);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Option1->setGeometry(m, 18, fm.horizontalAdvance(Option1->text()) + 24, 21);
    Option2 = new QRadioButton(QStringLiteral("En cualquier parte"), MarcoFiltro);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(Option1->geometry().right() + 8, 18, fm.horizontalAdvance(Option2->text()) + 24, 21);
    auto* segun = new QLabel(QStringLiteral(" Según : "), MarcoFiltro);
    segun->setObjectName(QStringLiteral("Label2"));
    cboFiltro = new QComboBox(MarcoFiltro);
    cboFiltro->setObjectName(QStringLiteral("cboFiltro"));
    // F1_Filtra passes the chosen text on as the field to filter by, so these have to be names of
    // fields in the list's query, not free captions.
    cboFiltro->addItems({QStringLiteral("Nombre"), QStringLiteral("Grupo")});
    const int anchoCbo = std::max(80, cboFiltro->sizeHint().width());
    const int xCbo = Px(Ubica(segun, cboFiltro, int(Twips(m)), int(Twips(44)), 0, int(Twips(anchoCbo))));
    Label4->hide();
    txtfiltro->setGeometry(xCbo + 8, 44, ancho - xCbo - 8 - m, 21);

    Label1->setText(QStringLiteral("Total de Recetas:"));
    const int yTotal = yFiltro - 24;
    Label1->setGeometry(x, yTotal, fm.horizontalAdvance(Label1->text()) + 6, 21);
    lbltotal->setGeometry(x + Label1->width(), yTotal, 80, 21);
    Grilla->setGeometry(x, m, ancho, yTotal - 2 - m);
}

// ---- The pattern's steps ----

void frmRecetas::L3_LimpiaCajas() {
    // Row 0 is Nombre, the field the definition also gives as the filter's own.
    cboFiltro->setCurrentIndex(0);
    CargaGrupos();
    FormularioABM::L3_LimpiaCajas();
}

void frmRecetas::LimpiaCajas() {
    FormularioABM::LimpiaCajas();
    // The grids are formed anew before they are emptied, which also reads the nutrient rows again.
    FormaGrillas();
    FormaGrillaTotales();
    grilla->Limpia();
    cboGrupo->Limpia();
}

void frmRecetas::SeleccionaCodigo() {
    // A code that is empty or not a number becomes 0, which the other overload answers with a
    // message.
    SeleccionaCodigo(ClaveNumerica(txtCodigo->text()).value_or(0));
}

void frmRecetas::M1_HabilitaMarcos(bool modo) {
    FormularioABM::M1_HabilitaMarcos(modo);
    // The grid gets the same mode as the frames, so lines and header are opened or locked
    // together.
    grilla->HabilitaMarcos(modo);
}

void frmRecetas::M3_HabilitaControles(bool modo) {
    FormularioABM::M3_HabilitaControles(modo);
    grilla->HabilitaControles(modo);
}

void frmRecetas::N5_Foco() {
    FormularioABM::N5_Foco();
    grilla->TildaGrupos();
}

void frmRecetas::A0_CompletaCajas() {
    // A quantity being typed belongs to the recipe saved.
    GrillasDieta::ConfirmaCantidad(grilla->editor);
    // The save works from the boxes, so the code chosen in the list has to be copied into the
    // hidden one.
    PoneCaja(cGrupo, cboGrupo->Clave());
    // Overwritten on every pass with the current user, so a recipe changed by somebody else no
    // longer shows who created it.
    PoneCaja(cUsuario, QString::number(IdUsuarioActual));
}

// Stops at the first thing missing: falta shows its message, moves the focus if there is a box to
// go to, and returns false so that the lines below can return it directly.
bool frmRecetas::V2_Requeridas() {
    auto falta = [](const QString& texto, QWidget* foco) {
        Mensaje(texto, Msg::vbCritical, QStringLiteral("Error"));
        if (foco) foco->setFocus();
        return false;
    };
    auto ingrese = [this](int i) {
        return QStringLiteral("Ingrese ") + EtiquetaCorta(i) + QStringLiteral(". ");
    };
    if (Caja(cReceta).trimmed().isEmpty()) return falta(ingrese(cReceta), nullptr);
    if (Caja(cDescripcion).trimmed().isEmpty()) return falta(ingrese(cDescripcion), txtFields[cDescripcion]);
    if (cboGrupo->currentText().isEmpty()) return falta(ingrese(cGrupo), cboGrupo);
    // One test covers an empty box, a text without a number and a plain zero; none of them could
    // serve to divide the totals.
    if (ValorNumerico(Caja(cPorciones)) == 0)
        return falta(QStringLiteral("Ingrese cantidad de porciones"), txtFields[cPorciones]);
    // Lines start at row 1, so a first line without food means that the recipe has none.
    if (grilla->Flex->TextMatrix(1, clAlimento).isEmpty())
        return falta(QStringLiteral("Ingrese Alimentos a la receta"), nullptr);
    return true;
}

bool frmRecetas::VN_Numeros() {
    // The quantities in the grid are looked at only once the header's numbers have passed, so the
    // user gets one message at a time.
    if (!FormularioABM::VN_Numeros()) return false;
    return grilla->CantidadesGuardables(CalculoReceta::CantidadGuardable, QStringLiteral("Número no válido"),
                                        QStringLiteral("Error"));
}

void frmRecetas::G3_Ejecuta(const QString& sentencia) {
    // The header's statement goes first; lines and totals are then written under the number in the
    // box. The totals are taken from the grid as it shows them, so they must be up to date by now.
    FormularioABM::G3_Ejecuta(sentencia);
    const qint64 id = ClaveNumerica(Caja(cReceta)).value_or(0);
    Recetas::GrabaLineas(id, grilla->LineasGrilla());
    Recetas::GrabaTotales(id, grilla->TotalesGrilla());
}

void frmRecetas::A3_RefrescaLista() {
    CargaRecetas();
}

void frmRecetas::D4_RefrescaLista() {
    CargaRecetas();
}

void frmRecetas::B1_Borra() {
    // Header, lines and totals go together, inside the delete's transaction.
    Recetas::Borra(ClaveNumerica(Caja(cReceta)).value_or(0));
}

// Shows the recipe of the list's current row. While cmdModificar is disabled nothing happens, so
// moving through the list does not replace a recipe being edited. Setting txtCodigo first matters:
// it makes the loading fill the number box too.
void frmRecetas::R1_CargaFila() {
    if (!RsLista || !RsLista->Abierto() || RsLista->Eof() || RsLista->Bof()) return;
    if (!cmdModificar->isEnabled()) return;
    txtCodigo->setText(RsLista->Texto(CampoClave));
    FormaGrillas();
    FormaGrillaTotales();
    SeleccionaCodigo(ClaveNumerica(txtCodigo->text()).value_or(0));
}

void frmRecetas::F1_Filtra() {
    // Mode 0 looks at the start of the field and 1 anywhere in it, as the captions of the two
    // options say.
    FiltraGrilla(RsLista, txtfiltro, cboFiltro->currentText(), lbltotal, Option1->isChecked() ? 0 : 1);
}

void frmRecetas::cmdImprimir_Click() {
    // Nothing is handed over, since the print dialog reads the number and name from this window's
    // boxes.
    Protege([] { Ventanas::AbreModal(QStringLiteral("frmRecetaImprime")); });
}

// ---- Lists and loading ----

void frmRecetas::CargaGrupos() {
    cboGrupo->Lee();
}

void frmRecetas::CargaRecetas() {
    // The list is opened before its total is shown, as the total belongs to the rows just read.
    L4_AbreLista();
    L5_MuestraTotal();
}

// Loads a recipe in a fixed order: boxes, group, lines, stored totals, then the calculation over
// them. A number of 0 or one that is not found returns before anything on screen changes by this
// method's own doing.
void frmRecetas::SeleccionaCodigo(qint64 numero) {
    if (numero == 0) {
        Mensaje(QStringLiteral("Ingrese Código"), Msg::vbExclamation, TituloMensajes);
        return;
    }
    const RsPtr rs = Recetas::LeeReceta(numero);
    if (rs->Eof()) {
        S4_NoEncontrado();
        return;
    }
    rs->MoveFirst();
    // While adding (no recipe picked) the number of the new recipe stays.
    const bool conservaNumero = txtCodigo->text().isEmpty();
    // With txtCodigo empty and recipe 25 chosen in the lookup, every box but the number takes the
    // values of 25. Saving then stores them under the new number, as a copy.
    for (int i = cReceta; i <= UltimoCampo; ++i)
        if (i != cReceta || !conservaNumero) MuestraCaja(i, rs);
    // The group exists (the read joins it), though the list may not have it yet.
    CargaGrupos();
    cboGrupo->Muestra(rs->Texto(QStringLiteral("IdGrupo")), rs->Texto(QStringLiteral("Grupo")));
    GrillasDieta::MuestraLineas(grilla->Flex, Recetas::Lineas(numero), QStringLiteral("0"));
    grilla->MuestraTotales(Recetas::Totales(numero), FormatoDosDecimales);
    // Comes after the lines and totals have been shown, because it works on what the grid holds.
    grilla->Calcula();
    grilla->TildaGrupos();
}

// ---- The grids ----

void frmRecetas::FormaGrillas() {
    grilla->FormaLineas(anchosLineas_);
    // Read first: a failure leaves the grid as it was.
    const QVector<QStringList> filas = CalculoReceta::FilasNutrientes(Tablas::Nutrientes());
    SinDibujo sin({grilla->FlexCom});
    Disposicion d = CalculoReceta::DisposicionNutrientes();
    // The widths widened in Arma replace the layout's own; otherwise the total column would go
    // back to a width that may cut its figures.
    d.anchos = anchosNutrientes_;
    grilla->FormaNutrientes(d, filas);
}

void frmRecetas::FormaGrillaTotales() {
    // Uses the widths of the lines, so each total stands under its column.
    grilla->FormaTotales(anchosLineas_);
}

// ---- Adding a line ----

void frmRecetas::cmdAdd_Click() {
    // Refuses the line at the first problem and touches the grid only at the end, so a refused
    // entry leaves the recipe as it was.
    Protege([this] {
        GrillasDieta::EntradaAlimento* e = grilla->entrada;
        // The line takes the food of the code box, whatever the name shows.
        e->TraeAlimento(e->txtId->text());
        // An unknown code leaves the name blank, through limpiaSinAlimento, so this one test stops
        // both an empty entry and a wrong code.
        if (e->lblDes->text().trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Ingrese descripción."), Msg::vbCritical, TituloMensajes);
            return;
        }
        if (!CalculoReceta::CantidadParaAgregar(e->txtCantidad->text())) {
            Mensaje(QStringLiteral("Número no válido"), Msg::vbCritical, QStringLiteral("Error"));
            e->txtCantidad->setFocus();
            return;
        }
        const auto id = NumeroAlimento(e->txtId->text());
        // The food is read again for its description and its protector value; if it cannot be
        // found, the line is dropped without a message.
        const auto alimento = id ? Recetas::LeeAlimento(*id) : std::nullopt;
        if (!alimento) return;
        // A nutrient the food has no value for shows nothing, as zero.
        const QString cero = FormatoDosDecimales(0);
        // The values go in by position, so a change in the order of the fields of Linea has to be
        // followed here.
        const Linea nueva{QString::number(*id),
                          CalculoReceta::CantidadAgregada(e->txtCantidad->text()),
                          cero,
                          cero,
                          cero,
                          cero,
                          alimento->protector};
        grilla->AgregaLinea(nueva, alimento->descripcion);
    });
}

// ---- The other screens ----

void frmRecetas::cmdComentario_Click() {
    Protege([this] {
        // The flag is set only if the line editor was opened, so a refusal causes no reading on
        // the next activation. cmdEqui_Click works the same way with its own menu and screen.
        if (grilla->AbreEditorLinea(Caja(cReceta), QStringLiteral("MnuRecetasComentarios"),
                                    QStringLiteral("frmRecetasComentarios")))
            releeAlActivar_ = true;
    });
}

void frmRecetas::cmdEqui_Click() {
    Protege([this] {
        if (grilla->AbreEditorLinea(Caja(cReceta), QStringLiteral("MnuRecetasEquivalencias"),
                                    QStringLiteral("frmRecetasEquivalencias")))
            releeAlActivar_ = true;
    });
}

void frmRecetas::XpBs2_Click() {
    Protege([] {
        // The button follows the permission of the menu entry, so it opens nothing for a user
        // without it. Groups added there reach the list at the next CargaGrupos.
        if (Permisos::MenuHabilitado(QStringLiteral("MnuGruposRecetas")))
            Ventanas::AbrePantalla(QStringLiteral("frmRecetasGrupos"));
    });
}

void frmRecetas::cmdRegistros_Click() {
    Protege([this] {
        // The lookup gets its query, title and search field through shared variables and answers
        // in CodigoElegido, so all of them have to be set before it opens.
        ConsultaBusqueda = Recetas::ConsultaBusqueda();
        TituloBusqueda = QStringLiteral("Recetas");
        CampoBusqueda = QStringLiteral("Nombre");
        AnchoColumnasFijo = true;
        // Stands for no choice, so closing the lookup does not load a recipe chosen earlier.
        CodigoElegido = QStringLiteral("0");
        // A lookup that is not part of the program chooses nothing.
        Ventanas::AbreModal(QStringLiteral("frmRecetasBuscar"));
        if (CodigoElegido.isEmpty() || CodigoElegido == QLatin1String("0")) return;
        // The grids are formed again only after a real choice; until then the recipe on screen
        // stays as it is.
        FormaGrillas();
        FormaGrillaTotales();
        SeleccionaCodigo(ClaveNumerica(CodigoElegido).value_or(0));
    });
}

void frmRecetas::Form_Activate() {
    // After a line editor was opened, what the line editors stored shows here.
    grilla->Activa(releeAlActivar_, Caja(cReceta), Recetas::Equivalencias);
}

// ---- Events routed by control ----
