/*
 * Adds a patient through a short modal dialog. Thirteen text boxes stand for thirteen columns of
 * Padron; some are shown, and the hidden ones carry values taken from the lists, the date picker
 * or fixed defaults. Accepting copies the controls into the boxes, validates, and then inserts one
 * row inside a transaction, with the history number computed at that moment. The document number
 * starts as a proposal, and the dialog may replace it if it is taken, while a number typed by the
 * user is kept. The caller reads the outcome from CodigoElegido.
 */
#include "patients/frmpersonasrapido.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/database/clavenueva.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/screens/escala.h"
#include "core/screens/listacodigos.h"
#include "core/screens/ubica.h"
#include "patients/padron.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ModZelt;

namespace {

// Both tables are indexed by the box number, so entry i of each describes txtFields[i], and they
// must keep the same length and order as the boxes. For example, box 5 is "F" and
// Fecha_Nacimiento. GrabaRegistro treats "F" as a date and passes the other letters on with the
// box's text.
const char* const Letras[] = {"N", "C", "C", "N", "C", "F", "C", "C", "N", "N", "N", "F", "C"};
const char* const Columnas[] = {"IdPadron",         "TipoDoc",       "Apellido",  "IdHistoria",  "Telefono",
                                "Fecha_Nacimiento", "Sexo",          "Domicilio", "IdLocalidad", "IdObra",
                                "IdCategoria",      "Fecha_Ingreso", "IdEstado"};

} // namespace

frmPersonasRapido::frmPersonasRapido(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPersonasRapido"));
    setWindowTitle(QStringLiteral(" Agregar Persona"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    const int ancho = Px(5055), alto = Px(4455);
    setFixedSize(ancho, alto);

    // Boxes are made as the dialog reads, top to bottom, so Tab and Enter follow it; the
    // hidden ones come last.
    txtFields.resize(13);
    // Boxes are born hidden and with the event filter on; fila() shows the ones that get a row. A
    // box without a row still takes part in the save.
    auto caja = [this](int i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("txtFields_%1").arg(i));
        t->hide();
        t->installEventFilter(this);
        txtFields[i] = t;
        return t;
    };
    const int xe = 8, xc = 126, ac = ancho - xc - 8;
    int y = 8;
    auto etiqueta = [&](const char* texto, const char* nombre) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setGeometry(xe, y, xc - xe, 21);
    };
    // Places the control on the current row and moves y down 25 pixels, so rows fall at 8, 33, 58
    // and so on. etiqueta() reads the same y, so the label has to be placed before this call or it
    // would land one row lower than its control.
    auto fila = [&](QWidget* w, int anchoW) {
        w->setGeometry(xc, y, anchoW, 21);
        w->show();
        y += 25;
    };
    QPalette azul = palette();
    azul.setColor(QPalette::Text, Qt::blue);
    etiqueta(" Nº Documento:", "lblLabels_0");
    caja(0)->setPalette(azul);
    fila(txtFields[0], 110);
    etiqueta(" Tipo Doc.", "lblLabels_1");
    cboTipo = new ListaCodigos(QStringLiteral("cboTipo"), this);
    fila(cboTipo, 110);
    etiqueta(" Apellido y Nombre:", "lblLabels_2");
    caja(2)->setPalette(azul);
    fila(txtFields[2], ac);
    etiqueta(" Fecha Nacimiento:", "lblLabels_5");
    DT1 = new QDateEdit(QDate::currentDate(), this);
    DT1->setObjectName(QStringLiteral("DT1"));
    DT1->setCalendarPopup(true);
    DT1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* lEdad = new QLabel(QStringLiteral("Edad:"), this);
    lEdad->setObjectName(QStringLiteral("Label1"));
    lEdad->setGeometry(xc + 116, y, 34, 21);
    lblEdad = new QLabel(this);
    lblEdad->setObjectName(QStringLiteral("lblEdad"));
    lblEdad->setGeometry(xc + 150, y, 24, 21);
    auto* lAnios = new QLabel(QStringLiteral("años"), this);
    lAnios->setObjectName(QStringLiteral("Label2"));
    lAnios->setGeometry(xc + 176, y, 30, 21);
    fila(DT1, 110);
    etiqueta(" Sexo", "lblLabels_6");
    cboSexo = new QComboBox(this);
    cboSexo->setObjectName(QStringLiteral("cboSexo"));
    cboSexo->addItems({QStringLiteral("VARON"), QStringLiteral("MUJER")});
    // No sex is preselected: the current text stays empty until the user picks one, and
    // ValidaDatos then asks for it.
    cboSexo->setCurrentIndex(-1);
    fila(cboSexo, 110);
    etiqueta(" Teléfono:", "lblLabels_4");
    fila(caja(4), ac);
    etiqueta(" Domicilio:", "lblLabels_7");
    fila(caja(7), ac);
    etiqueta(" Localidad:", "lblLabels_8");
    DcboLocalidad = new ListaCodigos(QStringLiteral("DcboLocalidad"), this);
    fila(DcboLocalidad, ac);
    etiqueta(" Obra Social", "lblLabels_9");
    DcObra = new ListaCodigos(QStringLiteral("DcObra"), this);
    fila(DcObra, ac);
    // The queries must be set before Form_Load, whose Carga methods read them. The document type
    // has no key column because the save stores its text, while the other two lists store their
    // ids.
    cboTipo->Consulta(Padron::ConsultaTiposDoc, QStringLiteral("Descripcion"));
    DcboLocalidad->Consulta(Padron::ConsultaLocalidades, QStringLiteral("Descripcion"),
                            QStringLiteral("IdLocalidad"));
    DcObra->Consulta(Padron::ConsultaObras, QStringLiteral("Descripcion"), QStringLiteral("IdObra"));
    // The document types are read once; the dialog's list messages carry no title of their own.
    cboTipo->ReleeAlDesplegar(false);
    for (ListaCodigos* c : {cboTipo, DcboLocalidad, DcObra}) {
        c->TituloMensaje(QString());
        c->Exime(cmdAceptar);
    }
    // resize() left null pointers, so this creates just the boxes that got no row above: 1, 3, 5,
    // 6 and 8 to 12. Without it, cmdAceptar_Click and GrabaRegistro would use null boxes.
    for (int i = 0; i <= 12; ++i)
        if (!txtFields[i]) caja(i);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Frame1"));
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    panel->setPalette(p);
    panel->setGeometry(0, alto - 40, ancho, 40);
    cmdAceptar = Boton(panel, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"));
    cmdAceptar->setGeometry(ancho - 2 * (Px(1095) + 8), 7, Px(1095), Px(375));
    cmdCancelar = Boton(panel, QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"));
    cmdCancelar->setGeometry(ancho - (Px(1095) + 8), 7, Px(1095), Px(375));

    connect(cmdAceptar, &QPushButton::clicked, this, &frmPersonasRapido::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmPersonasRapido::cmdCancelar_Click);
    connect(DT1, &QDateEdit::dateChanged, this, &frmPersonasRapido::DT1_Change);

    // Runs last because it fills the lists, box 0, the date and the age label, which must exist by
    // now.
    Form_Load();
}

// The names are joined into the SQL text, since identifiers cannot be bound as parameters; pass
// constants, not user input. MAX over an empty table gives Null, hence the 1; a largest value of
// 41 gives 42.
int frmPersonasRapido::TraeNumeroHistoria(const QString& tabla, const QString& campo) {
    const QVariant v = ValorUnico(QStringLiteral("SELECT MAX(") + campo + QStringLiteral(") FROM ") + tabla);
    return v.isNull() || !v.isValid() ? 1 : v.toInt() + 1;
}

void frmPersonasRapido::CargaTiposDoc() {
    cboTipo->Lee();
}

void frmPersonasRapido::CargaLocalidades() {
    DcboLocalidad->Lee();
}

void frmPersonasRapido::CargaObras() {
    DcObra->Lee();
}

void frmPersonasRapido::Form_Load() {
    Protege([this] {
        // The names come first because ProponeNumero, called further down, reads NombreTabla and
        // CampoClave.
        NombreTabla = QStringLiteral("Padron");
        CampoClave = QStringLiteral("IdPadron");
        CampoHistoria = QStringLiteral("IdHistoria");
        UltimoCampo = 12;
        CargaTiposDoc();
        CargaLocalidades();
        CargaObras();
        ProponeNumero();
        DT1->setDate(QDate::currentDate());
        // Called directly because the picker was created with today's date: setting the same date
        // again emits no dateChanged, and the age label would stay blank.
        DT1_Change();
        Agregando = true;
    });
}

// The proposal is kept in propuesta_ as well as in the box, so that NumeroPropuesto can later tell
// whether the user changed it. Both must be updated together.
void frmPersonasRapido::ProponeNumero() {
    propuesta_ = QString::number(TraeProximoId(NombreTabla, CampoClave));
    txtFields[0]->setText(propuesta_);
}

// Compares text, not numbers: with "120" proposed, " 120 " still counts as the proposal but "0120"
// counts as typed. An empty propuesta_, as before the first proposal, does not match even an empty
// box.
bool frmPersonasRapido::NumeroPropuesto() const {
    return !propuesta_.isEmpty() && txtFields[0]->text().trimmed() == propuesta_;
}

void frmPersonasRapido::DT1_Change() {
    lblEdad->setText(QString::number(CalculaEdad(DT1->date())));
}

// Expects cmdAceptar_Click to have copied the lists into the hidden boxes first, because the type
// and the sex are checked there. It stops at the first problem, with a message and the focus on a
// control the user can reach.
bool frmPersonasRapido::ValidaDatos() {
    auto falta = [this](const char* etiqueta, QWidget* foco) {
        Mensaje(QStringLiteral("Ingrese ") + QString::fromUtf8(etiqueta) + QStringLiteral(". "),
                Msg::vbCritical, QStringLiteral("Error"));
        if (foco) foco->setFocus();
        return false;
    };
    const QString doc = txtFields[0]->text().trimmed();
    if (!doc.isEmpty()) {
        // A number the column cannot hold is refused before any query.
        const auto id = Padron::NumeroPaciente(doc);
        if (!id) {
            Mensaje(QStringLiteral("El valor debe ser un número"), Msg::vbCritical, TituloMensajes);
            txtFields[0]->setFocus();
            return false;
        }
        // The number the dialog proposed, taken meanwhile elsewhere: the next free one.
        const bool existe = Padron::Existe(*id);
        // A clash on the proposal is not the user's mistake, so box 0 silently gets a new number
        // and the remaining checks go on. A typed number that exists is refused instead.
        if (existe && NumeroPropuesto()) {
            ProponeNumero();
        } else if (existe) {
            Mensaje(QStringLiteral("El Nº de Documento ") + QString::number(*id) +
                        QStringLiteral(" ya existe."),
                    Msg::vbCritical, QStringLiteral("Error"));
            txtFields[0]->setFocus();
            return false;
        }
    }
    if (doc.isEmpty()) return falta(" Nº Documento:", txtFields[0]);
    if (txtFields[1]->text().trimmed().isEmpty()) return falta(" Tipo Doc.", cboTipo);
    if (txtFields[2]->text().trimmed().isEmpty()) return falta(" Apellido y Nombre:", txtFields[2]);
    if (txtFields[6]->text().trimmed().isEmpty()) return falta(" Sexo", cboSexo);
    if (!Padron::FechaNacimientoValida(DT1->date())) {
        Mensaje(QStringLiteral("Fecha de Nacimiento no válida."), Msg::vbExclamation, TituloMensajes);
        DT1->setFocus();
        return false;
    }
    for (ListaCodigos* c : {cboTipo, DcboLocalidad, DcObra})
        if (!c->Valida()) return false;
    return true;
}

// Builds one entry per box from 0 to UltimoCampo and lets ArmaInsert turn them into the INSERT. An
// empty box keeps its letter but gets neither column nor value. A date box is passed as a QDate
// when its text reads as dd/MM/yyyy, and as plain text otherwise.
void frmPersonasRapido::GrabaRegistro() {
    Entradas entradas(UltimoCampo + 1);
    for (int i = 0; i <= UltimoCampo; ++i) {
        entradas[i].letra = QString::fromLatin1(Letras[i]);
        const QString t = txtFields[i]->text();
        if (t.isEmpty()) continue;
        entradas[i].columna = QString::fromLatin1(Columnas[i]);
        if (entradas[i].letra == QLatin1String("F")) {
            const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            entradas[i].valor = d.isValid() ? QVariant(d) : QVariant(t);
        } else {
            entradas[i].valor = t;
        }
    }
    Ejecuta(ArmaInsert(NombreTabla, entradas, UltimoCampo));
}

// The order matters: controls to boxes, validation, transaction, then the message and accept().
// When ValidaDatos refuses, nothing has been written and the dialog stays open.
void frmPersonasRapido::cmdAceptar_Click() {
    try {
        txtFields[1]->setText(cboTipo->currentText());
        txtFields[5]->setText(DT1->date().toString(QStringLiteral("dd/MM/yyyy")));
        txtFields[6]->setText(cboSexo->currentText());
        // The locality and the insurer are the entries their texts name; an empty text, none.
        for (auto [lista, caja] : {std::pair{DcboLocalidad, 8}, std::pair{DcObra, 9}})
            if (lista->EnLista()) txtFields[caja]->setText(lista->Clave());
        // These three columns have no control in the dialog: IdCategoria and IdEstado are stored
        // as 1 and Fecha_Ingreso as today.
        txtFields[10]->setText(QStringLiteral("1"));
        txtFields[11]->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        txtFields[12]->setText(QStringLiteral("1"));
        if (!ValidaDatos()) return;
        {
            // The block limits the transaction's life, so it is over before the success message
            // waits for the user. An exception leaves the block without reaching Confirma.
            Transaccion t;
            TransaccionAbierta = true;
            // Attempt 0 keeps the number that ValidaDatos accepted; later attempts take a new
            // proposal first. Box 0 therefore ends up with the number really inserted, which is
            // the one handed to CodigoElegido.
            auto graba = [this](int intento) {
                if (intento > 0) ProponeNumero();
                // Computed here, so a number taken meanwhile by another workstation is not reused.
                txtFields[3]->setText(QString::number(TraeNumeroHistoria(NombreTabla, CampoHistoria)));
                GrabaRegistro();
            };
            // Only a proposed number may be swapped on a retry. A typed one gets a single attempt,
            // and if the insert fails the error is shown instead of saving the patient under
            // another number.
            if (NumeroPropuesto())
                ReintentaClaveNueva(graba);
            else
                graba(0);
            t.Confirma();
            TransaccionAbierta = false;
        }
        // Set after the commit and before accept(), because done() reads it to decide whether
        // CodigoElegido is kept or becomes "0".
        guardado_ = true;
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
        CodigoElegido = txtFields[0]->text();
        accept();
    } catch (const std::exception& e) {
        TransaccionAbierta = false;
        MuestraError(e);
    }
}

void frmPersonasRapido::cmdCancelar_Click() {
    reject();
}

// accept() and reject() both end in done(), which makes it the one place to settle CodigoElegido.
void frmPersonasRapido::done(int r) {
    // Any way out but a save leaves "0", the window's close button included.
    if (!guardado_) CodigoElegido = QStringLiteral("0");
    QDialog::done(r);
}

bool frmPersonasRapido::eventFilter(QObject* o, QEvent* e) {
    if (auto* caja = qobject_cast<QLineEdit*>(o); caja && txtFields.contains(caja)) {
        // The focus event is not consumed: after the text is selected it goes on to the box as
        // usual.
        if (e->type() == QEvent::FocusIn) {
            SeleccionaTexto(caja);
        } else if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                int tecla = 13;
                PasaCampo(tecla);
                // Consuming the key keeps Enter from reaching QDialog, which would press the
                // default button instead of just moving to the next field.
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}
