/*
 * Lets the user correct the phone, insurer, birth date and note that go with one booking. Carga()
 * keeps a copy of the grid's row in fila_ and fills the boxes from it, except the birth date,
 * which it reads from Padron. cmdAceptar_Click() gathers the boxes into a DetalleTurno, has
 * GrabaDetalleTurno() write it, and only then brings the copy up to date and sets grabado_.
 * Carga() has to run before the user can accept, because the booking's key and the patient's
 * document are taken from fila_ and not from any box. After the dialog closes, Grabado() tells
 * whether FilaGrabada() holds edited values.
 */
#include "appointments/frmturnosobservaciones.h"

#include "appointments/turnos.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/listacodigos.h"
#include "core/screens/ubica.h"
#include "patients/frmpersonas.h"
#include "patients/padron.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ModZelt;
using namespace Turnos;

namespace {} // namespace

// Builds the controls and connects them, but reads no data; that is left to Carga(). Ubica() takes
// the label, the control, the left and top position, the label's width and the control's width, so
// a control without a label passes nullptr and 0. The frame ends at 120 + 5280 = 5400 and
// "&Cancelar" at 4185 + 1215 = 5400, which keeps their right edges in line.
frmTurnosObservaciones::frmTurnosObservaciones(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTurnosObservaciones"));
    setWindowTitle(QStringLiteral(" Editar datos."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Px(5520), Px(3780));

    lblPaciente_2 = Etiqueta(this, "lblPaciente_2", QString());
    lblPaciente_2->setTextFormat(Qt::PlainText);
    lblPaciente_2->setAlignment(Qt::AlignCenter);
    QFont negrita = lblPaciente_2->font();
    negrita.setBold(true);
    lblPaciente_2->setFont(negrita);
    Ubica(Etiqueta(this, "lblPaciente_0", QStringLiteral(" Paciente:")), lblPaciente_2, 120, 150, 960, 4320);

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Ubica(nullptr, Frame1, 120, 540, 0, 5280, 2520);
    const int x = 120, etiqueta = 1380;
    txtDoc = new QLineEdit(Frame1);
    txtDoc->setObjectName(QStringLiteral("txtDoc"));
    txtDoc->setAlignment(Qt::AlignCenter);
    txtDoc->setFont(negrita);
    txtDoc->setReadOnly(true); // the patient's key is changed in the register only
    txtDoc->installEventFilter(this);
    Ubica(Etiqueta(Frame1, "Label1", QStringLiteral(" Nº Documento:")), txtDoc, x, 240, etiqueta, 1500);
    txtTelefono = new QLineEdit(Frame1);
    txtTelefono->setObjectName(QStringLiteral("txtTelefono"));
    txtTelefono->setAlignment(Qt::AlignCenter);
    Ubica(Etiqueta(Frame1, "Label2", QStringLiteral(" Teléfono:")), txtTelefono, x, 690, etiqueta, 2400);
    cboObra = new ListaCodigos(QStringLiteral("cboObra"), Frame1);
    Ubica(Etiqueta(Frame1, "Label3", QStringLiteral(" Obra Social")), cboObra, x, 1140, etiqueta, 3600);
    DT1 = new QDateEdit(Frame1);
    DT1->setObjectName(QStringLiteral("DT1"));
    DT1->setCalendarPopup(true);
    DT1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Needed for the blank state that Carga() sets with VaciaFecha() and the save tests with
    // FechaVacia().
    frmPersonas::PermiteFechaVacia(DT1);
    Ubica(Etiqueta(Frame1, "Label4", QStringLiteral(" Fecha Nacim.:")), DT1, x, 1590, etiqueta, 1500);
    txtObservaciones = new QLineEdit(Frame1);
    txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
    Ubica(Etiqueta(Frame1, "Label5", QStringLiteral(" Observaciones:")), txtObservaciones, x, 2040, etiqueta,
          3600);

    cmdAceptar = Boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"));
    Ubica(nullptr, cmdAceptar, 2865, 3210, 0, 1215, 375);
    cmdCancelar = Boton(this, QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"));
    Ubica(nullptr, cmdCancelar, 4185, 3210, 0, 1215, 375);
    // Both buttons decide about the insurer's text themselves.
    cboObra->Exime(cmdAceptar);
    cboObra->Exime(cmdCancelar);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmTurnosObservaciones::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmTurnosObservaciones::cmdCancelar_Click);
    CentraEnPantalla(this);
}

// The order matters: the date is blanked first, so that a patient without a birth date does not
// show the previous one, and the insurers are listed before the row's insurer is looked for among
// them.
void frmTurnosObservaciones::Carga(const Fila& fila) {
    fila_ = fila;
    grabado_ = false;
    frmPersonas::VaciaFecha(DT1);
    CargaObras();
    lblPaciente_2->setText(QStringLiteral(" ") + fila[colDocumento] + QStringLiteral(" - ") +
                           fila[colApellido]);
    txtDoc->setText(fila[colDocumento]);
    txtTelefono->setText(fila[colTelefono]);
    // The booking's insurer by its exact name; of equal names the last one listed.
    int elegida = -1;
    // The loop has no break, so a later match replaces an earlier one. With two insurers of the
    // same name listed with keys 4 and 9, the entry with key 9 is shown. When no name matches,
    // elegida stays -1 and the box is cleared, so the user must choose an insurer before saving.
    for (int i = 0; i < cboObra->count(); ++i)
        if (cboObra->itemText(i) == fila[colObraSocial]) elegida = i;
    if (elegida >= 0)
        cboObra->Muestra(cboObra->itemData(elegida).toString(), cboObra->itemText(elegida));
    else
        cboObra->Limpia();
    txtObservaciones->setText(fila[colObservaciones]);
    // A patient without a birth date keeps none until one is set.
    if (const auto id = Padron::NumeroPaciente(fila[colDocumento])) {
        // The row carries only the age in colEdad, so the date itself has to come from the
        // patient's record. A document that gives no patient number skips the query and leaves the
        // date blank.
        const QVariant nacimiento =
            ValorUnico(QStringLiteral("SELECT Fecha_Nacimiento FROM Padron WHERE IdPadron = ?"), {*id});
        if (const QDate d = ComoFecha(nacimiento); !nacimiento.isNull() && d.isValid()) DT1->setDate(d);
    }
}

void frmTurnosObservaciones::CargaObras() {
    // Every insurer, the reserved row 0 among them; of equal names the lower key first.
    cboObra->Consulta(QStringLiteral("SELECT * FROM ObraSocial ORDER BY Descripcion, IdObra"),
                      QStringLiteral("Descripcion"), QStringLiteral("IdObra"));
    cboObra->Lee();
}

// Receives the key by reference, so SoloNumeros() can change what FiltraTecla() goes on to use.
void frmTurnosObservaciones::txtDoc_KeyPress(int& KeyAscii) {
    SoloNumeros(KeyAscii);
}

bool frmTurnosObservaciones::eventFilter(QObject* o, QEvent* e) {
    if (o == txtDoc && e->type() == QEvent::KeyPress)
        return FiltraTecla(txtDoc, static_cast<QKeyEvent*>(e), [this](int& k) { txtDoc_KeyPress(k); });
    return QDialog::eventFilter(o, e);
}

// Checks the insurer, saves, updates the row copy and closes, in that order. Either failed check
// returns early with the dialog still open and fila_ untouched.
void frmTurnosObservaciones::cmdAceptar_Click() {
    // A failure leaves both rows, the book's row and the dialog as they were.
    Protege([this] {
        if (cboObra->Vacia()) {
            Mensaje(QStringLiteral("Ingrese Obra Social"), Msg::vbCritical, TituloMensajes);
            return;
        }
        if (!cboObra->Valida()) return;
        DetalleTurno d;
        d.idTurno = fila_[colIdTurno].toLongLong();
        d.paciente = Padron::Numero(fila_[colDocumento]);
        d.observaciones1 = txtObservaciones->text().trimmed();
        d.obraSocial = cboObra->currentText();
        d.telefono = txtTelefono->text().trimmed();
        // A blank date leaves d.nacimiento as an invalid QDate, which stands for "no birth date"
        // both in the save and in the age worked out below.
        if (!frmPersonas::FechaVacia(DT1)) d.nacimiento = DT1->date();
        d.idObra = cboObra->Clave().toLongLong();
        // Everything after this call depends on it: if it throws, the row copy keeps its old
        // values, grabado_ stays false and the dialog is not accepted.
        GrabaDetalleTurno(d);
        fila_[colTelefono] = txtTelefono->text();
        fila_[colObraSocial] = cboObra->currentText();
        fila_[colObservaciones] = txtObservaciones->text();
        // The age is worked out again from the date just entered, since the grid's old value may
        // no longer fit. Without a date, CalculaEdad() receives a null QVariant and not an invalid
        // date.
        fila_[colEdad] =
            QString::number(CalculaEdad(d.nacimiento.isValid() ? QVariant(d.nacimiento) : QVariant()));
        grabado_ = true;
        accept();
    });
}

void frmTurnosObservaciones::cmdCancelar_Click() {
    reject();
}
