/*
 * Asks for the patient and hour of an overbooking and hands the answer back through shared
 * variables. Carga() turns the day's blocks into proposals in Combo1, while the patient comes from
 * a typed number, the lookup or the quick add, which all end in TraePaciente(). PacienteElegido
 * and lblPersona are set and cleared together, and cmdAceptar_Click() demands both. On acceptance
 * it fills DocumentoSobreturno, HoraSobreturno and elegida_; done() withdraws the acceptance on
 * any other way out. The caller should test SobreturnoAceptado first, because a cancelled dialog
 * leaves the other two variables as they were.
 */
#include "appointments/frmturnossobre.h"

#include "appointments/pacienteturno.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/ubica.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace ModZelt;

namespace {

// Makes a bold, sunken label for a value that is shown but not edited. Plain text format keeps a
// patient's name from being read as markup.
QLabel* Dato(QWidget* padre, const char* nombre) {
    auto* l = Etiqueta(padre, nombre, QString());
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    QFont negrita = l->font();
    negrita.setBold(true);
    l->setFont(negrita);
    return l;
}

} // namespace

frmTurnosSobre::frmTurnosSobre(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTurnosSobre"));
    setWindowTitle(QStringLiteral(" Sobreturno"));
    // No close box: the dialog ends by its buttons (Escape counts as "&Cancelar").
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Px(5040), Px(2880));

    auto* FrameFecha = MarcoAzul(this, "Frame1", QStringLiteral("Fecha y Hora"));
    Ubica(nullptr, FrameFecha, 120, 60, 0, 4800, 795);
    lbldia = Dato(FrameFecha, "lbldia");
    // Ubica() returns the horizontal position after the pair it placed, so the hour follows the
    // date, and Combo1 the hour, without fixed coordinates.
    const int trasDia =
        Ubica(Etiqueta(FrameFecha, "Label1", QStringLiteral("Fecha :")), lbldia, 120, 330, 660, 1080);
    lblHora = Dato(FrameFecha, "lblHora");
    const int trasHora = Ubica(Etiqueta(FrameFecha, "Label2", QStringLiteral("Hora :")), lblHora,
                               trasDia + 240, 330, 600, 780);
    Combo1 = new QComboBox(FrameFecha);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->installEventFilter(this);
    Ubica(nullptr, Combo1, trasHora + 120, 315, 0, 1080, 345);
    Combo1->hide();

    auto* FramePaciente = MarcoAzul(this, "Frame2", QStringLiteral("Paciente"));
    Ubica(nullptr, FramePaciente, 120, 960, 0, 4800, 1290);
    txtnro = new QLineEdit(FramePaciente);
    txtnro->setObjectName(QStringLiteral("txtnro"));
    txtnro->setAlignment(Qt::AlignCenter);
    Ubica(Etiqueta(FramePaciente, "Label3", QStringLiteral(" Nº Documento:")), txtnro, 120, 330, 1320, 1335,
          315);
    cmdBuscar = BotonImagen(FramePaciente, QStringLiteral("cmdBuscar"),
                            style()->standardIcon(QStyle::SP_FileDialogContentsView),
                            QStringLiteral("Buscar Pacientes"));
    Ubica(nullptr, cmdBuscar, 2880, 300, 0, 375, 375);
    cmdPacientes = BotonImagen(FramePaciente, QStringLiteral("cmdPacientes"), Turnos::IconoNuevo(),
                               QStringLiteral("Nuevo Paciente"));
    Ubica(nullptr, cmdPacientes, 3300, 300, 0, 375, 375);
    lblPersona = Dato(FramePaciente, "lblPersona");
    Ubica(nullptr, lblPersona, 120, 780, 0, 4560, 345);
    txtHC = new QLineEdit(FramePaciente);
    txtHC->setObjectName(QStringLiteral("txtHC"));
    auto* etiquetaHC = Etiqueta(FramePaciente, "Label4", QStringLiteral(" Nº H. C. :"));
    // This pair takes the same place as lblPersona (120, 780) and would cover it, so both the
    // label and the box are hidden. The box still receives the patient's number in TraePaciente().
    Ubica(etiquetaHC, txtHC, 120, 780, 1320, 1335, 315);
    etiquetaHC->hide();
    txtHC->hide();

    cmdAceptar = Boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"));
    Ubica(nullptr, cmdAceptar, 2385, 2370, 0, 1215, 375);
    cmdCancelar = Boton(this, QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"));
    Ubica(nullptr, cmdCancelar, 3705, 2370, 0, 1215, 375);

    txtnro->installEventFilter(this);
    txtHC->installEventFilter(this);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmTurnosSobre::cmdBuscar_Click);
    connect(cmdPacientes, &QPushButton::clicked, this, &frmTurnosSobre::cmdPacientes_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmTurnosSobre::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmTurnosSobre::cmdCancelar_Click);
    CentraEnPantalla(this);
}

// Clears the previous answer and offers one proposal per block, in the order given. Positions in
// ultimos and in Combo1 match, which is what lets the caller use Elegida() as an index into its
// own list.
void frmTurnosSobre::Carga(const QDate& dia, const QVector<Turnos::UltimoTurno>& ultimos) {
    SobreturnoAceptado = false;
    elegida_ = -1;
    lbldia->setText(dia.toString(QStringLiteral("dd/MM/yy")));
    {
        // Without the blocker, clearing and refilling the list would run Combo1_Click() on the
        // way. The label is set once instead, by the direct call at the end.
        const QSignalBlocker sinClic(Combo1);
        Combo1->clear();
        for (const Turnos::UltimoTurno& u : ultimos)
            Combo1->addItem(Turnos::PropuestaSobreturno(u));
        // With no blocks the index is -1 and the text empty, so lblHora stays blank and "&Aceptar"
        // asks for an hour.
        Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
    }
    // One block: its hour alone; several: the list of them to choose from.
    Combo1->setVisible(Combo1->count() > 1);
    Combo1_Click();
}

void frmTurnosSobre::Combo1_Click() {
    lblHora->setText(Combo1->currentText());
}

// ---- The patient ----

void frmTurnosSobre::txtnro_KeyPress(int& KeyAscii) {
    // SoloNumeros() goes first and may change the key; PasaCampo() then sees what is left of it.
    // txtHC uses this same handler.
    SoloNumeros(KeyAscii);
    PasaCampo(KeyAscii);
}

// Settles the typed number into a patient or into none. An empty box and a text that
// NumeroDocumento() turns down both clear the name and PacienteElegido, so an earlier patient
// cannot be accepted under a different number.
void frmTurnosSobre::txtnro_LostFocus() {
    if (txtnro->text().trimmed().isEmpty()) {
        lblPersona->clear();
        PacienteElegido.clear();
        return;
    }
    if (const auto numero = Turnos::NumeroDocumento(txtnro->text())) {
        TraePaciente(*numero, 1);
    } else {
        // A number no patient can have finds nobody.
        lblPersona->clear();
        PacienteElegido.clear();
    }
}

// Works as txtnro_LostFocus() does, but searches with type 2, the number kept in txtHC.
void frmTurnosSobre::txtHC_LostFocus() {
    if (txtHC->text().trimmed().isEmpty()) {
        lblPersona->clear();
        PacienteElegido.clear();
        return;
    }
    if (const auto numero = Turnos::NumeroDocumento(txtHC->text())) {
        TraePaciente(*numero, 2);
    } else {
        lblPersona->clear();
        PacienteElegido.clear();
    }
}

// The type selects the number searched by: 1 for the document, 2 for the one in txtHC. A match
// rewrites both boxes from the record, so whichever number was typed, PacienteElegido ends up
// holding the document.
void frmTurnosSobre::TraePaciente(qint64 numero, int tipo) {
    Protege([&] {
        const auto p = Turnos::BuscaPacienteNumero(numero, tipo);
        if (!p) {
            // Nobody with that number: no patient chosen, so "&Aceptar" asks for one.
            lblPersona->clear();
            PacienteElegido.clear();
            return;
        }
        txtnro->setText(p->documento);
        txtHC->setText(p->historia);
        lblPersona->setText(p->apellido);
        PacienteElegido = p->documento;
    });
}

void frmTurnosSobre::TomaCodigoElegido() {
    // A code that is empty, not a number or 0 leaves the current patient in place. The test on n
    // comes before *n because an empty optional must not be read.
    if (const auto n = Turnos::NumeroDocumento(CodigoElegido); n && *n > 0) {
        txtnro->setText(CodigoElegido);
        TraePaciente(*n, 1);
    }
}

void frmTurnosSobre::cmdBuscar_Click() {
    Protege([this] {
        Turnos::EligePaciente(this);
        TomaCodigoElegido();
    });
}

void frmTurnosSobre::cmdPacientes_Click() {
    Protege([this] {
        // The code is taken only when the quick add reports success, so a code left from before is
        // not picked up after a cancelled one.
        if (Turnos::AgregaPaciente(this)) TomaCodigoElegido();
    });
}

// ---- Accept, cancel ----

void frmTurnosSobre::cmdAceptar_Click() {
    // A number typed and accepted at once (a shortcut leaves the focus in the box) is
    // looked up first.
    if (txtnro->hasFocus()) txtnro_LostFocus();
    // Reset before the checks, so that each early return leaves the dialog open with nothing
    // accepted.
    SobreturnoAceptado = false;
    if (Combo1->currentIndex() < 0 || Combo1->currentText().isEmpty()) {
        Mensaje(QStringLiteral("Ingrese Hora."), Msg::vbCritical, TituloMensajes);
        return;
    }
    if (lblPersona->text().isEmpty() || PacienteElegido.isEmpty()) {
        Mensaje(QStringLiteral("Ingrese Paciente."), Msg::vbCritical, TituloMensajes);
        txtnro->setFocus();
        return;
    }
    SobreturnoAceptado = true;
    DocumentoSobreturno = PacienteElegido;
    // Only the first five characters of the proposal are the hour: a text starting with "10:45"
    // gives "10:45", whatever follows it.
    HoraSobreturno = Combo1->currentText().left(5);
    elegida_ = Combo1->currentIndex();
    accept();
}

void frmTurnosSobre::cmdCancelar_Click() {
    reject();
}

// QDialog's accept() and reject() both end here, so this one place covers "&Cancelar" and Escape
// alike. An accepted result passes through with the values cmdAceptar_Click() has just set.
void frmTurnosSobre::done(int r) {
    // Any way out but an accepted proposal counts as "&Cancelar".
    if (r != QDialog::Accepted) {
        SobreturnoAceptado = false;
        elegida_ = -1;
    }
    QDialog::done(r);
}

bool frmTurnosSobre::eventFilter(QObject* o, QEvent* e) {
    auto tecla = [this](int& k) { txtnro_KeyPress(k); };
    if (o == txtnro) return Turnos::EventoDocumento(txtnro, e, tecla, [this] { txtnro_LostFocus(); });
    if (o == txtHC) return Turnos::EventoDocumento(txtHC, e, tecla, [this] { txtHC_LostFocus(); });
    // The proposals are only picked from the list: keys other than Tab do nothing.
    if (o == Combo1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Returning true swallows the key, so an arrow or a letter cannot change the hour, while
        // Tab and Shift+Tab return false and still move the focus.
        return k != Qt::Key_Tab && k != Qt::Key_Backtab;
    }
    return QDialog::eventFilter(o, e);
}
