/*
 * Edits the recommended amounts of one nutrient, a grid row per band. actual_ names the nutrient
 * the grid shows, which can differ from the combo's text until NutrienteNombrado brings them
 * together; editando_ says whether cells may be edited. CargaComponente fills the grid from
 * actual_, hidden columns included, and FilasGrilla rebuilds the rows for the checks and the save,
 * so the grid itself is the working copy. Changes are stored from cmdAceptar_Click and
 * cmdEliminar_Click, through GrabaNutriente and BorraNutriente.
 */
#include "foods/frmidrabm.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/base/ventanas.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/screens/editorcelda.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace ModZelt;
using namespace IngestasRecomendadas;

namespace {

const QColor AmarilloPalido(0xFF, 0xFF, 0xC0); // &HC0FFFF

// Column order of the grid, shared by the FormatString, anchos and celdas, which must change
// together with it. kId and the columns from kEdad on have zero width: they carry row data that
// the visible text does not hold.
enum Columna { kId = 0, kCategoria, kRango, kSexo, kValor, kEdad, kDesde, kHasta, kOrden, kOrdenSexo };

} // namespace

frmIDRabm::frmIDRabm(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("frmIDRabm"));
    setWindowTitle(QStringLiteral(" Ingestas Diarias Recomendadas"));
    setFixedSize(Px(6375), Px(8535));
    const int m = Px(120);
    QFont negrita = font();
    negrita.setBold(true);

    lblComponente = new QLabel(QStringLiteral("Componente:"), this);
    lblComponente->setObjectName(QStringLiteral("lblComponente"));
    lblComponente->setFont(negrita);
    lblComponente->setAutoFillBackground(true);
    QPalette p = lblComponente->palette();
    p.setColor(QPalette::Window, AmarilloPalido);
    lblComponente->setPalette(p);
    cboCom = new ListaCodigos(QStringLiteral("cboCom"), this);
    // Lists names such as "Hierro (mg)" under their IdComponente. COALESCE matters because joining
    // a null unit makes the whole text null in standard SQL; with it the entry reads "Hierro ()".
    cboCom->Consulta(
        QStringLiteral("SELECT IdComponente, ") +
            SqlConcatena({QStringLiteral("Descripcion"), QStringLiteral("' ('"),
                          QStringLiteral("COALESCE(Unidad, '')"), QStringLiteral("')'")}) +
            QStringLiteral(" AS Texto FROM nComponentes WHERE IdComponente <> 0 ORDER BY Descripcion"),
        QStringLiteral("Texto"), QStringLiteral("IdComponente"));
    // Read only at the load: a nutrient added meanwhile is listed when the window opens again.
    cboCom->ReleeAlDesplegar(false);
    cboCom->setFont(negrita);
    const int finComponente = Ubica(lblComponente, cboCom, 120, 120, 0, 3700, 330);
    cmdComponente = new QPushButton(this);
    cmdComponente->setObjectName(QStringLiteral("cmdComponente"));
    cmdComponente->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdComponente->setToolTip(QStringLiteral("Ver Componentes"));
    Ubica(nullptr, cmdComponente, finComponente + 90, 105, 0, 390, 360);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The extra pixels are the room around the grid: 12 across is 6 on either side, 20 down is 12
    // above and 8 below.
    Frame1->setGeometry(m, m + 30, Px(5895) + 12, Px(6855) + 20);
    Flex = new FlexGrid(Frame1);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setGeometry(6, 12, Px(5895), Px(6855));
    // Only the amount of a row with a band is edited; a blank amount commits "0" on every
    // path, the keys included.
    EditorCelda::Reglas reglas;
    reglas.columnas = {kValor};
    reglas.columnaLlena = kCategoria;
    reglas.filtro = SoloDecimales;
    reglas.vacio = QStringLiteral("0");
    // Reads the member at the time of asking, so the editor follows the mode without being told of
    // a change.
    reglas.habilitado = [this] { return editando_; };
    Editor = new EditorCelda(Flex, reglas);
    QLineEdit* txt = Editor->Caja();
    txt->setFrame(false);
    txt->setAlignment(Qt::AlignCenter);
    txt->setFont(QFont(QStringLiteral("Arial"), 9));
    QPalette pt = txt->palette();
    pt.setColor(QPalette::Base, AmarilloPalido);
    txt->setPalette(pt);

    const struct {
        QPushButton** boton;
        const char* nombre;
        const char* texto;
    } botones[] = {{&cmdAceptar, "cmdAceptar", "&Aceptar"},
                   {&cmdCancelar, "cmdCancelar", "&Cancelar"},
                   {&cmdModificar, "cmdModificar", "&Editar"},
                   {&cmdEliminar, "cmdEliminar", "&Eliminar"},
                   {&cmdSalir, "cmdSalir", "&Salir"}};
    // Five equal buttons between the margins, with four gaps of 4 pixels. For a width of 425 and m
    // of 8: (425 - 16 - 16) / 5 = 78, and the 3 pixels lost in the division stay at the right.
    const int ancho = (width() - 2 * m - 4 * 4) / 5;
    int x = m;
    for (const auto& b : botones) {
        *b.boton = new QPushButton(QString::fromUtf8(b.texto), this);
        (*b.boton)->setObjectName(QString::fromLatin1(b.nombre));
        (*b.boton)->setGeometry(x, height() - 8 - Px(375), ancho, Px(375));
        x += ancho + 4;
    }

    // The buttons check the combo themselves.
    for (QPushButton* b : {cmdAceptar, cmdCancelar, cmdModificar, cmdEliminar, cmdSalir, cmdComponente})
        cboCom->Exime(b);
    connect(cboCom, &QComboBox::activated, this, [this] { cboCom_Click(); });
    connect(cmdComponente, &QPushButton::clicked, this, [this] { cmdComponente_Click(); });
    connect(cmdModificar, &QPushButton::clicked, this, [this] { cmdModificar_Click(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    connect(cmdEliminar, &QPushButton::clicked, this, [this] { cmdEliminar_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { cmdSalir_Click(); });
}

void frmIDRabm::Carga() {
    if (cargado_) return;
    cargado_ = true;
    Form_Load();
}

void frmIDRabm::Form_Load() {
    Protege([this] {
        // Browse mode comes first, so a failed read still leaves the buttons in a known state,
        // with Salir enabled.
        ModoEdicion(false);
        CargaComponentes();
        FormaGrillaValores();
    });
}

void frmIDRabm::CargaComponentes() {
    cboCom->Lee();
    // Leaves nothing chosen after the read, so the user has to name a nutrient.
    cboCom->Limpia();
}

// Leaves the headings, the merged columns and one blank row: the state before a nutrient is
// loaded, and the start of each load.
void frmIDRabm::FormaGrillaValores() {
    Flex->Redraw(false);
    Flex->Clear();
    Flex->FormatString(QStringLiteral("Id|<Categoría|^Edad|^Sexo|^Valor|Edad|Edad1|Edad2|Orden|OrdenSexo"));
    Flex->MergeCells(FlexGrid::flexMergeFree);
    Flex->MergeCol(kCategoria, true);
    Flex->MergeCol(kRango, true);
    const int anchos[] = {0, 2400, 1100, 1100, 1000, 0, 0, 0, 0, 0};
    for (int c = 0; c < 10; ++c)
        Flex->ColWidth(c, anchos[c]);
    Flex->Rows(2);
    Flex->Redraw(true);
}

void frmIDRabm::CargaComponente() {
    FormaGrillaValores();
    // Read while drawing is still on: if it throws, the grid is left blank but not frozen.
    const QVector<FilaEditor> filas = FilasNutriente(actual_);
    Flex->Redraw(false);
    Flex->Rows(1 + std::max<int>(1, filas.size()));
    for (int i = 0; i < filas.size(); ++i) {
        const int r = i + 1;
        const FilaEditor& f = filas[i];
        // In the order of Columna. The age limits go in twice, as the text RangoEdad makes and raw
        // in hidden columns, so FilasGrilla can hand them back as they were read.
        const QString celdas[] = {f.id,
                                  f.banda.categoria,
                                  RangoEdad(f.banda.edadDesde, f.banda.edadHasta),
                                  SexoEditor(f.banda.sexo),
                                  f.valor,
                                  f.banda.edad,
                                  f.banda.edadDesde,
                                  f.banda.edadHasta,
                                  f.banda.orden,
                                  f.banda.ordenSexo};
        for (int c = 0; c < 10; ++c)
            Flex->TextMatrix(r, c, celdas[c]);
        Flex->Row(r);
        PintaFila(r, kSexo, Flex);
    }
    Flex->Redraw(true);
}

// The inverse of the fill in CargaComponente. The blank line of an empty grid is returned too, so
// callers must allow for a row without a band.
QVector<FilaEditor> frmIDRabm::FilasGrilla() const {
    QVector<FilaEditor> r;
    for (int fila = 1; fila < Flex->Rows(); ++fila) {
        Banda b;
        b.orden = Flex->TextMatrix(fila, kOrden);
        b.categoria = Flex->TextMatrix(fila, kCategoria);
        b.edad = Flex->TextMatrix(fila, kEdad);
        b.edadDesde = Flex->TextMatrix(fila, kDesde);
        b.edadHasta = Flex->TextMatrix(fila, kHasta);
        b.ordenSexo = Flex->TextMatrix(fila, kOrdenSexo);
        // The sex has no hidden column, so its code is recovered from the visible label;
        // SexoEditor and CodigoSexo must stay inverse to each other.
        b.sexo = CodigoSexo(Flex->TextMatrix(fila, kSexo));
        r.append({Flex->TextMatrix(fila, kId), b, Flex->TextMatrix(fila, kValor)});
    }
    return r;
}

void frmIDRabm::ModoEdicion(bool editando) {
    editando_ = editando;
    // Disabling the frame disables the grid inside it as well; the combo lies outside and is not
    // touched here.
    Frame1->setEnabled(editando);
    const Permisos::MapaBotones mapa{{QStringLiteral("cmdModificar"), QStringLiteral("Editar")},
                                     {QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar")}};
    // Off while editing whatever the rights; in browse mode the rights narrow them.
    cmdModificar->setEnabled(!editando);
    cmdEliminar->setEnabled(!editando);
    Permisos::AplicaPermisos(this, editando, mapa);
    cmdAceptar->setEnabled(editando);
    cmdCancelar->setEnabled(editando);
    cmdSalir->setEnabled(!editando);
}

void frmIDRabm::cboCom_Click() {
    Protege([this] {
        actual_ = cboCom->Clave();
        CargaComponente();
    });
}

// Returns true only when the combo names a valid nutrient and the grid shows that same one, so
// edit and delete act on what is on screen. A text that Valida() refuses ends the action just as
// an empty combo does.
bool frmIDRabm::NutrienteNombrado() {
    if (cboCom->Vacia()) {
        Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
        cboCom->setFocus();
        return false;
    }
    if (!cboCom->Valida()) return false;
    // A name typed in full and not picked: the grid shows it first.
    if (cboCom->Clave() != actual_) {
        actual_ = cboCom->Clave();
        CargaComponente();
    }
    return true;
}

// Gives the grid row of the first amount that is not a number, or 0 when there is none; row 0 is
// the heading, so the result doubles as a condition. Blank amounts and rows without a band pass.
// With "abc" as the third amount, i is 2 and the result 3.
int frmIDRabm::FilaInvalida() const {
    const QVector<FilaEditor> filas = FilasGrilla();
    for (int i = 0; i < filas.size(); ++i)
        if (TieneBanda(filas[i].banda) && !filas[i].valor.trimmed().isEmpty() && !LeeNumero(filas[i].valor))
            return i + 1;
    return 0;
}

void frmIDRabm::cmdComponente_Click() {
    Protege([] {
        // Without the right to that menu entry the click does nothing.
        if (Permisos::MenuHabilitado(QStringLiteral("MnuComponentes")))
            Ventanas::AbrePantalla(QStringLiteral("frmComponentes"));
    });
}

void frmIDRabm::cmdModificar_Click() {
    Protege([this] {
        if (NutrienteNombrado()) ModoEdicion(true);
    });
}

void frmIDRabm::cmdAceptar_Click() {
    // A failure rolls the save back and leaves the grid and the edit mode as they were.
    Protege([this] {
        // The amount being typed is part of the save.
        if (Editor->Abierto()) Editor->Confirma();
        if (const int fila = FilaInvalida()) {
            Mensaje(QStringLiteral("El valor debe ser un número"), Msg::vbCritical,
                    QStringLiteral("Atención"));
            // Abre() takes no position, so the faulty cell is made current first.
            Flex->Row(fila);
            Flex->Col(kValor);
            Editor->Abre();
            return;
        }
        // The save acts on the nutrient the grid shows, and the combo names it.
        if (cboCom->Clave() != actual_) cboCom->EligeClave(actual_);
        GrabaNutriente(actual_, FilasGrilla());
        Editor->Oculta();
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
    });
}

void frmIDRabm::cmdCancelar_Click() {
    Protege([this] {
        ModoEdicion(false);
        Editor->Oculta();
    });
}

void frmIDRabm::cmdEliminar_Click() {
    Protege([this] {
        if (!NutrienteNombrado()) return;
        if (Mensaje(QStringLiteral("¿Desea eliminar los valores de ") + cboCom->currentText() +
                        QStringLiteral(" ?"),
                    Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) != Msg::vbYes)
            return;
        // actual_ equals the combo's key since NutrienteNombrado, so the values deleted belong to
        // the nutrient named in the question. The reload then shows what is stored after the
        // delete.
        BorraNutriente(actual_);
        CargaComponente();
    });
}

void frmIDRabm::cmdSalir_Click() {
    close();
}

void frmIDRabm::showEvent(QShowEvent* e) {
    // Centring belongs to the first show; the load is finished before the base class handles the
    // event.
    if (!cargado_) {
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        Carga();
    }
    QWidget::showEvent(e);
}
