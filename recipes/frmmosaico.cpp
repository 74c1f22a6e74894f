/*
 * Runs the screen for a patient's weekly menu, where the intake chosen in cboDis decides which
 * seven day texts the boxes show. The texts of all intakes live in copia_: leaving a day box
 * writes its text there, choosing an intake fills the boxes from it, and a save hands the whole
 * copy to Mosaico::GrabaDias. Steps that use the copy or open a lookup first call
 * ValidaDiaConFoco, since text still being typed is not in the copy yet. The overrides add the day
 * texts to the load, clear, save and delete steps of the base class.
 */
#include "recipes/frmmosaico.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/numeros.h"
#include "core/reports/informes.h"
#include "core/screens/escala.h"
#include "core/screens/ubica.h"
#include "core/shell/frmbuscarregistro.h"
#include "distribution/tabladiaria.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <limits>

using namespace ModZelt;

namespace {

// Positions in d.cajas below. A box added or moved there has to be added or moved here too, or
// Caja(cRegistro) would read another field.
enum Caja : int { cRegistro = 0, cObservaciones, cFecha, cPadron, cUsuario };

// The VB value has blue in its high byte and QColor takes red first, so the same colour reads in
// reverse: red FF, green FF, blue C0.
const QColor AmarilloFoco(0xFF, 0xFF, 0xC0); // &HC0FFFF

// Describes the screen to the base class, which builds its boxes, list and report from this. The
// two columns name fields of ConsultaLista, so the query has to keep returning Fecha and
// Observaciones.
DefinicionABMPaciente DefinicionMosaico() {
    DefinicionABMPaciente d;
    d.nombre = QStringLiteral("frmMosaico");
    d.titulo = QStringLiteral(" Mosaico Alimentario");
    d.ancho = 15000;
    d.tabla = QStringLiteral("nMosaico");
    d.campoClave = QStringLiteral("IdRegistro");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {CajaABM::De("", "IdRegistro", "N").Interna(),
               CajaABM::De("Observaciones:", "Observaciones", "C"), CajaABM::De("", "Fecha", "F").Interna(),
               CajaABM::De("", "IdPadron", "N").Interna(), CajaABM::De("", "IdUsuario", "N").Interna()};
    d.consultaLista = Mosaico::ConsultaLista();
    d.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1020},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 6375}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar del día %1?");
    // Cleared so that a title the definition may carry by default for the delete question does not
    // apply here.
    d.titulos.preguntaBorrar.reset();
    d.informe.consulta = Mosaico::ConsultaInforme();
    d.informe.plantilla = QStringLiteral("Mosaico.rpt");
    d.informe.titulo = QStringLiteral("Menús Semanales.");
    return d;
}

// The box's own background while it has the focus, the window's otherwise.
void PintaCaja(QPlainTextEdit* t, const QColor& color) {
    QPalette p = t->palette();
    // The Disabled group is left out, so a box keeps its own locked look when M1_HabilitaMarcos
    // disables it.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::Base, color);
    t->setPalette(p);
}

// Entering and leaving a box as the user does: focus changes from switching windows or
// from a context menu are neither.
bool CambioDelUsuario(const QEvent* e) {
    // The cast holds only for FocusIn and FocusOut events; eventFilter tests the type before it
    // calls this.
    const auto r = static_cast<const QFocusEvent*>(e)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

} // namespace

// The base is built from the definition first, so the frame, boxes and buttons that Arma places
// already exist.
frmMosaico::frmMosaico(QWidget* parent) : FormularioABMPaciente(DefinicionMosaico(), parent) {
    Arma();
}

// ---- Layout ----

void frmMosaico::Arma() {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    const int m = 8;
    const int ancho = width();
    const QFontMetrics fm(font());

    // The data frame: the date, then the observation to the frame's end.
    const int yMarco = 300;
    // Ubica works in twips and returns where the pair ends; the observation's caption starts 240
    // twips after that.
    const int x = Ubica(lblFecha, DT1, 120, yMarco, 0, 1500);
    const int anchoEtiqueta =
        static_cast<int>(Twips(fm.horizontalAdvance(lblLabels[cObservaciones]->text()) + 6));
    // The box takes what the frame has left, less 120 twips at the right. With a frame of 10000, x
    // at 3000 and a caption of 1500 it gets 10000 - 3000 - 240 - 1500 - 120 = 5140.
    Ubica(lblLabels[cObservaciones], txtFields[cObservaciones], x + 240, yMarco, anchoEtiqueta,
          static_cast<int>(Twips(Frame1->width())) - x - 240 - anchoEtiqueta - 120);

    // The intake selector; the ids are kept at the same positions.
    int y = Frame1->geometry().bottom() + 8;
    lblIngesta = new QLabel(QStringLiteral("Ingesta:"), this);
    lblIngesta->setObjectName(QStringLiteral("lblIngesta"));
    cboDis = new QComboBox(this);
    cboDis->setObjectName(QStringLiteral("cboDis"));
    cboDis->installEventFilter(this);
    cboIdDis = new QComboBox(this);
    cboIdDis->setObjectName(QStringLiteral("cboIdDis"));
    cboIdDis->hide();
    Ubica(lblIngesta, cboDis, static_cast<int>(Twips(m)), static_cast<int>(Twips(y)), 0,
          std::max(3000, static_cast<int>(
                             Twips(fm.horizontalAdvance(QStringLiteral("Media mañana y colación")) + 40))));
    y = cboDis->geometry().bottom() + 8;

    // Seven day boxes of equal width side by side, each under its caption.
    const int separacion = 4;
    // Seven boxes have six gaps between them. A window 1000 pixels wide gives (1000 - 16 - 24) / 7
    // = 137, and the pixel lost in the division stays at the right.
    const int anchoDia = (ancho - 2 * m - 6 * separacion) / Mosaico::DiasSemana;
    const int altoBanda = fm.height() + 6;
    const int altoDia = 320;
    // Slot 0 stays null so that the index is the day number. A failed qobject_cast also gives
    // null, which indexOf finds at 0; that is why the searches in txt accept only k >= 1.
    lblDia.fill(nullptr, Mosaico::DiasSemana + 1);
    txt.fill(nullptr, Mosaico::DiasSemana + 1);
    for (int k = 1; k <= Mosaico::DiasSemana; ++k) {
        const int xDia = m + (k - 1) * (anchoDia + separacion);
        lblDia[k] = BandaTitulo(QStringLiteral("Día %1").arg(k), QStringLiteral("lblDia_%1").arg(k), this);
        lblDia[k]->setGeometry(xDia, y, anchoDia, altoBanda);
        auto* t = new QPlainTextEdit(this);
        t->setObjectName(QStringLiteral("txt_%1").arg(k));
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab goes on to the next control, which stores the text, instead of putting a tab
        // character into the menu.
        t->setTabChangesFocus(true);
        t->setGeometry(xDia, y + altoBanda, anchoDia, altoDia);
        LegibleDeshabilitado(t);
        // The filter turns this box's focus events into txt_GotFocus, txt_Validate and
        // txt_LostFocus; without it nothing typed would reach copia_ on leaving the box.
        t->installEventFilter(this);
        txt[k] = t;
    }
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();

    // The button bar under the days, the two buttons of this screen before "&Salir".
    const int alto = y + altoBanda + altoDia + 8 + PanelBotones->height();
    resize(ancho, alto);
    PanelBotones->setGeometry(0, alto - PanelBotones->height(), ancho, PanelBotones->height());
    cmdRecetas = new QPushButton(QStringLiteral("&Recetas"), PanelBotones);
    cmdRecetas->setObjectName(QStringLiteral("cmdRecetas"));
    cmdRegistros = new QPushButton(QStringLiteral("&Registros"), PanelBotones);
    cmdRegistros->setObjectName(QStringLiteral("cmdRegistros"));
    cmdRegistros->setToolTip(QStringLiteral("Muestra registros de otros Pacientes"));
    int bx = m;
    for (QPushButton* b : {cmdAgregar, cmdAceptar, cmdCancelar, cmdModificar, cmdEliminar, cmdImprimir,
                           cmdRecetas, cmdRegistros, cmdSalir}) {
        // Measured without the ampersand, which marks the shortcut and takes no room on the
        // button.
        const int anchoBoton = std::max(
            Px(1095), QFontMetrics(b->font()).horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 16);
        b->setGeometry(bx, 6, anchoBoton, Px(375));
        bx += anchoBoton + 4;
    }

    // activated comes only from a choice by the user, not from setCurrentIndex. Code that sets the
    // intake itself therefore has to call cboDis_Click afterwards to refresh the boxes.
    connect(cboDis, &QComboBox::activated, this, [this](int i) { Protege([this, i] { cboDis_Click(i); }); });
    connect(cmdRecetas, &QPushButton::clicked, this, &frmMosaico::cmdRecetas_Click);
    connect(cmdRegistros, &QPushButton::clicked, this, &frmMosaico::cmdRegistros_Click);
}

// ---- Lists ----

void frmMosaico::Form_Load() {
    // The intakes are read before the base loads: SeleccionaCodigo stops short of showing day
    // texts while the combo is empty.
    Protege([this] { CargaIngestas(); });
    FormularioABMPaciente::Form_Load();
}

// One loop fills both combos, so row n of cboIdDis holds the id of row n of cboDis. Sorting or
// filtering just one of them would file texts under the wrong intake.
void frmMosaico::CargaIngestas() {
    cboDis->clear();
    cboIdDis->clear();
    for (const Distribucion::Ingesta& i : TablaDiaria::Ingestas()) {
        cboDis->addItem(i.descripcion);
        cboIdDis->addItem(i.id);
    }
    // Adding to an empty combo selects its first row, so the choice is taken back to leave no
    // intake chosen.
    cboDis->setCurrentIndex(-1);
    cboIdDis->setCurrentIndex(-1);
}

// Takes the id from the hidden combo, so it is right only once cboDis_Click has moved that combo
// to the visible one's row. An id that cannot be read counts as 0.
qint64 frmMosaico::IngestaElegida() const {
    if (cboDis->currentText().trimmed().isEmpty()) return 0;
    return LeeEntero(cboIdDis->currentText(), 0, std::numeric_limits<qint64>::max()).value_or(0);
}

// An empty or unreadable number box gives 0.
qint64 frmMosaico::Registro() const {
    return LeeEntero(Caja(cRegistro), 0, std::numeric_limits<qint64>::max()).value_or(0);
}

// Aligns the hidden combo, then shows the intake's texts, or blanks if the copy has none for it.
// The boxes are overwritten without being read, so what they hold must already be in copia_.
void frmMosaico::cboDis_Click(int indice) {
    if (indice < 0) return;
    cboIdDis->setCurrentIndex(indice);
    const qint64 ingesta = IngestaElegida();
    const Mosaico::Dias dias = copia_.DeIngesta(ingesta);
    const bool tiene = copia_.Tiene(ingesta);
    for (int k = 1; k <= Mosaico::DiasSemana; ++k)
        txt[k]->setPlainText(tiene ? dias[k - 1] : QString());
}

// ---- Day boxes ----

void frmMosaico::txt_GotFocus(int Index) {
    // Texts are filed by intake, so without one there is nowhere to keep what would be typed.
    if (cboDis->currentText().trimmed().isEmpty()) {
        // The focus leaves first, so closing the message does not bring it back here.
        cboDis->setFocus();
        Mensaje(QStringLiteral("Ingrese ingesta"), Msg::vbCritical, QStringLiteral("Atención"));
        return;
    }
    PintaCaja(txt[Index], AmarilloFoco);
}

void frmMosaico::txt_Validate(int Index) {
    const qint64 ingesta = IngestaElegida();
    // Tested here as well, because txt_GotFocus sending the focus away for lack of an intake makes
    // the box lose it and brings control here.
    if (!cboDis->currentText().trimmed().isEmpty()) copia_.Pone(ingesta, Index, txt[Index]->toPlainText());
    // Remembered after the focus has gone, so that cmdRecetas_Click knows which day gets the
    // recipe.
    DiaEditado = static_cast<std::int16_t>(Index);
}

// The colour comes from the application's palette, as the box's own holds the yellow by now.
void frmMosaico::txt_LostFocus(int Index) {
    PintaCaja(txt[Index], QApplication::palette().color(QPalette::Active, QPalette::Base));
}

// focusWidget() names the window's focus child even while the window is inactive, so hasFocus()
// confirms that the box really has the focus.
void frmMosaico::ValidaDiaConFoco() {
    const int k = static_cast<int>(txt.indexOf(qobject_cast<QPlainTextEdit*>(focusWidget())));
    if (k >= 1 && txt[k]->hasFocus()) txt_Validate(k);
}

// ---- The pattern's steps ----

void frmMosaico::LimpiaCajas() {
    FormularioABMPaciente::LimpiaCajas();
    for (int k = 1; k <= Mosaico::DiasSemana; ++k)
        txt[k]->clear();
    // Cleared along with the boxes; otherwise the texts of the previous menu would be saved with
    // the next one.
    copia_.Limpia();
}

// While cmdModificar is enabled, the key comes from the current row of the list; otherwise Text1
// is used as it stands. With no list open, a key of 0 ends the step before any read.
void frmMosaico::SeleccionaCodigo() {
    Protege([this] {
        if (RsLista && RsLista->Abierto()) {
            if (cmdModificar->isEnabled() && !RsLista->Eof() && !RsLista->Bof())
                Text1->setText(RsLista->Texto(CampoClave));
        } else if (LeeEntero(Text1->text(), 0, std::numeric_limits<qint64>::max()).value_or(0) == 0) {
            return;
        }
        const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM nMosaico WHERE IdRegistro = ?"),
                                       {ValorClave(Text1->text())});
        if (rs->RecordCount() > 0) {
            rs->MoveFirst();
            S3_MuestraRegistro(rs);
        }
        // Registro() reads the box that S3_MuestraRegistro has just filled, so the day texts have
        // to be loaded after it.
        copia_ = Mosaico::DiasGuardados(Registro());
        if (cboDis->count() == 0) return;
        cboDis->setCurrentIndex(0);
        cboDis_Click(0);
    });
}

void frmMosaico::M1_HabilitaMarcos(bool modo) {
    FormularioABMPaciente::M1_HabilitaMarcos(modo);
    for (int k = 1; k <= Mosaico::DiasSemana; ++k)
        txt[k]->setEnabled(modo);
    cmdRecetas->setEnabled(modo);
    // This follows modo alone, while E4_BloqueaClave turns the button off again; that lasts only
    // if the key is locked after the frames are enabled.
    cmdRegistros->setEnabled(modo);
}

void frmMosaico::E4_BloqueaClave() {
    FormularioABMPaciente::E4_BloqueaClave();
    // A copy is offered only while adding.
    cmdRegistros->setEnabled(false);
}

// V2_Requeridas and G3_Ejecuta look at copia_, not at the boxes, so a day still being typed is
// stored first.
void frmMosaico::A0_CompletaCajas() {
    ValidaDiaConFoco();
    FormularioABMPaciente::A0_CompletaCajas();
}

// Asks the copy, so texts of an intake that is not on show count too.
bool frmMosaico::V2_Requeridas() {
    if (copia_.HayIngesta()) return true;
    Mensaje(QStringLiteral("Ingrese detalles."), Msg::vbCritical, QStringLiteral("Error"));
    return false;
}

// The base runs the header's statement first, then the days of every intake in the copy are
// written under the same number.
void frmMosaico::G3_Ejecuta(const QString& sentencia) {
    FormularioABMPaciente::G3_Ejecuta(sentencia);
    Mosaico::GrabaDias(Registro(), copia_);
}

// The base step is not called: the delete is left entirely to Mosaico::Borra.
void frmMosaico::B1_Borra() {
    Mosaico::Borra(Registro());
}

bool frmMosaico::P0_HayQueImprimir() {
    if (!Caja(cRegistro).isEmpty()) return true;
    Mensaje(QStringLiteral("Seleccione registro"), Msg::vbCritical, TituloMensajes);
    return false;
}

// The number is bound as a parameter of the report's query, so P0_HayQueImprimir must have found
// one.
void frmMosaico::P1_AbreInforme() {
    RsInforme = AbreRecordset(Definicion().informe.consulta, {ValorClave(Caja(cRegistro))});
}

// ---- Recipes and copies ----

void frmMosaico::cmdRecetas_Click() {
    Protege([this] {
        // Besides storing the text, this sets DiaEditado to the box with the focus, so with the
        // shortcut the recipe goes to the day being typed.
        ValidaDiaConFoco();
        ConsultaBusqueda = Mosaico::ConsultaRecetas();
        TituloBusqueda = QStringLiteral("Recetas");
        AnchoColumnasFijo = true;
        CampoBusqueda = QStringLiteral("Nombre");
        // A lookup that never runs chooses nothing either.
        CodigoElegido = QStringLiteral("0");
        Ventanas::AbreModal(QStringLiteral("frmRecetasBuscar"));
        if (CodigoElegido.isEmpty() || CodigoElegido == QLatin1String("0")) return;
        // Keeps the index on the real boxes: slot 0 is null and there is none past 7.
        if (DiaEditado < 1 || DiaEditado > Mosaico::DiasSemana) return;
        QPlainTextEdit* t = txt[DiaEditado];
        t->setPlainText(Mosaico::AgregaReceta(t->toPlainText(), NombreElegido));
        t->moveCursor(QTextCursor::End);
        // The recipe is so far only in the box. With the focus there, leaving the box or the next
        // ValidaDiaConFoco stores it in the copy.
        t->setFocus();
    });
}

void frmMosaico::cmdRegistros_Click() {
    Protege([this] {
        ValidaDiaConFoco();
        ConsultaBusqueda = Mosaico::ConsultaMosaicos();
        TituloBusqueda = QStringLiteral("Mosaicos realizados");
        AnchoColumnasFijo = true;
        CampoBusqueda = QStringLiteral("Nombre");
        // Set before the dialog opens, so that closing it without a choice does not reuse an
        // earlier one.
        RegistroElegido = QStringLiteral("0");
        {
            frmBuscarRegistro buscar(this);
            buscar.exec();
        }
        if (RegistroElegido.isEmpty() || RegistroElegido == QLatin1String("0")) return;
        Text2->setText(RegistroElegido);
        SeleccionaRegistro();
    });
}

void frmMosaico::SeleccionaRegistro() {
    // A number that is missing, unreadable or 0 leaves the working copy untouched.
    const auto id = ClaveNumerica(Text2->text());
    if (!id || *id == 0) return;
    // Only the day texts come: the new menu keeps its number, date and observation.
    copia_.Toma(Mosaico::DiasGuardados(*id));
    if (cboDis->count() == 0) return;
    cboDis->setCurrentIndex(0);
    cboDis_Click(0);
}

// ---- Events ----

bool frmMosaico::eventFilter(QObject* o, QEvent* e) {
    // An intake is only chosen from the list: typed characters are dropped.
    if (o == cboDis && e->type() == QEvent::KeyPress) {
        // Keys without printable text still pass: the letter a is dropped, while the arrows, Tab
        // and Enter keep working.
        const QString t = static_cast<QKeyEvent*>(e)->text();
        if (!t.isEmpty() && t.at(0).isPrint()) return true;
    }
    const int k = static_cast<int>(txt.indexOf(qobject_cast<QPlainTextEdit*>(o)));
    if (k >= 1 && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) && CambioDelUsuario(e)) {
        Protege([&] {
            if (e->type() == QEvent::FocusIn) {
                txt_GotFocus(k);
            } else {
                // The text is stored before the background is restored, in the order Validate,
                // LostFocus.
                txt_Validate(k);
                txt_LostFocus(k);
            }
        });
    }
    // Focus events are handed on as well, so this filter does not keep them from the box.
    return FormularioABMPaciente::eventFilter(o, e);
}
