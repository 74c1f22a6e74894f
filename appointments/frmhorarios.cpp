/*
 * Edits the weekly timetable of one professional, with FormularioABM supplying the general flow of
 * adding, editing and deleting, and the overrides here filling its steps. The constructor puts
 * pickers in place of several text boxes, but the boxes stay the common ground: S3_MuestraRegistro
 * copies a loaded row from them into the pickers, and A1_Valida copies the pickers back before
 * ValidaDatos and GrabaRegistro read them. The professional chosen in cboprof decides which blocks
 * AbreLista lists and who owns a saved row. E4_BloqueaClave has to run after a row is shown,
 * because the warnings of A1_Valida compare against the hours it remembers.
 */
#include "appointments/frmhorarios.h"

#include "appointments/listaprofesionales.h"
#include "appointments/turnos.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/database/clavenueva.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/database/recordsetmodel.h"
#include "core/screens/escala.h"
#include "core/screens/listacodigos.h"
#include "core/screens/ubica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimeEdit>

using namespace ModZelt;

namespace {

// Positions in the cajas list of DefinicionHorarios, so both must keep the same order: a box
// inserted in one and not in the other shifts the boxes behind it. Inside the form's methods
// Caja(...) is the inherited call that reads a box's text, not this enum.
enum Caja {
    kCodigo = 0,
    kProfesional = 1,
    kEspecialidad = 2,
    kDia = 3,
    kConsultorio = 4,
    kInicio = 5,
    kFin = 6,
    kDuracion = 7,
    kSobreturnos = 8,
    kPeriodicidad = 9,
    kNumero = 10,
    kObservaciones = 11,
    kObservacionesCargadas = 12
};

// Describes the table, the boxes, the list columns and the report to the base form. The widths
// given to boxes that are later replaced still count, since the pickers take those places.
DefinicionABM DefinicionHorarios() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Horarios de Atención");
    d.ancho = 10200;
    d.alto = 7800;
    d.tabla = QStringLiteral("nHorarios");
    d.campoClave = QStringLiteral("IdHorario");
    d.tituloMarco = QStringLiteral("Horarios de Atención");
    d.nombreLista = QStringLiteral("dgHorarios");
    // The entries follow the order of the Caja enum. The last two name the same column,
    // Observaciones: box 11 is the one the user edits, and box 12 holds the loaded text.
    d.cajas = {CajaABM::De("Código:", "IdHorario", "N").Interna(),
               CajaABM::De("Profesional:", "IdProfesional", "N").Interna(),
               CajaABM::De("Especialidad:", "IdEspecialidad", "N").Interna(),
               CajaABM::De("Día:", "Dia", "C").Ancho(8700).Oculta(),
               CajaABM::De("Consultorio:", "Consultorio", "C").Fila(1).Ancho(2200),
               CajaABM::De("Hora Inicio:", "HoraInicio", "C").Fila(1).Ancho(900).Oculta(),
               CajaABM::De("Hora fin:", "HoraFin", "C").Fila(1).Ancho(900).Oculta(),
               CajaABM::De("Duración:", "Duracion", "N").Fila(2).Ancho(900).Oculta(),
               CajaABM::De("Sobreturnos:", "Sobreturnos", "N").Fila(2).Interna(),
               CajaABM::De("Periodicidad:", "Periodicidad", "C").Fila(2).Ancho(1700).Oculta(),
               CajaABM::De("Numero de dia", "Numero", "N").Fila(2).Interna(),
               CajaABM::De("Observaciones:", "Observaciones", "C").Fila(3).Ancho(8400).Multilinea(600),
               CajaABM::De("Observaciones:", "Observaciones", "C").Fila(3).Interna()};
    d.columnas = {{QStringLiteral("Día"), QStringLiteral("Dia"), 1350},
                  {QStringLiteral("Hora Inicio"), QStringLiteral("HoraInicio"), 1035},
                  {QStringLiteral("Hora Fin"), QStringLiteral("HoraFin"), 1050},
                  {QStringLiteral("Duración"), QStringLiteral("Duracion"), 870},
                  {QStringLiteral("Periodicidad"), QStringLiteral("Periodicidad"), 1185},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 3675}};
    d.campoFiltro = QStringLiteral("Dia");
    d.etiquetaFiltro = QStringLiteral("Que el campo Día contenga:");
    d.codigoOculto = true;
    d.focoAlCodigo = false;
    d.informe.plantilla = QStringLiteral("HorariosProf.rpt");
    d.informe.titulo = QStringLiteral("Horarios de Atención.");
    return d;
}

// The weekday boxes in index order; the weekday's number is the index plus 1.
const char* const kDias[] = {"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"};

// Title of the refusals; the yes/no questions carry TituloMensajes instead.
const QString kError = QStringLiteral("Error");

// The workstation's long time format; a time of day names no zone, so the format's zone
// (with its brackets) is left out.
QString HoraLarga(const QTime& hora) {
    // Starts from the locale's own pattern, so the order of the parts and any AM/PM mark stay as
    // the workstation has them. "HH:mm:ss (t)" becomes "HH:mm:ss".
    QString formato = QLocale().timeFormat(QLocale::LongFormat);
    // Takes a run of t's standing as a word of its own, with the blanks before it and a bracket on
    // either side. The word boundaries keep a t inside a longer word.
    static const QRegularExpression zona(QStringLiteral("\\s*\\(?\\bt+\\b\\)?"));
    formato.remove(zona);
    return QLocale().toString(hora, formato.trimmed());
}

// The caption of a weekday box: blue when ticked, black otherwise, also while disabled.
void PintaDia(QCheckBox* c) {
    QPalette p = c->palette();
    const QColor color = c->isChecked() ? QColor(Qt::blue) : QColor(Qt::black);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(g, r, color);
    c->setPalette(p);
}

// An editable combo of fixed entries whose keys pass the digits filter.
class ComboNumeros : public QComboBox {
  public:
    ComboNumeros(const char* nombre, const QStringList& entradas, QWidget* padre) : QComboBox(padre) {
        setObjectName(QString::fromLatin1(nombre));
        // Has to come before the completer and lineEdit() calls: a combo that is not editable has
        // no edit field and takes no completer.
        setEditable(true);
        // A duration typed by hand, such as 17, stays in the edit field and does not join the list
        // when Enter is pressed.
        setInsertPolicy(QComboBox::NoInsert);
        // Completion would change a typed 1 into 10.
        setCompleter(nullptr);
        addItems(entradas);
        // Qt selects the first entry when an empty combo is filled; without this a new block would
        // open with 10 minutes already chosen.
        setCurrentIndex(-1);
        lineEdit()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == lineEdit() && e->type() == QEvent::KeyPress)
            return FiltraTecla(lineEdit(), static_cast<QKeyEvent*>(e), [](int& k) { SoloNumeros(k); });
        return QComboBox::eventFilter(o, e);
    }
};

} // namespace

// The base constructor gets the definition first, so the captions, the frame and the boxes exist
// by the time the pickers replace them.
frmhorarios::frmhorarios(QWidget* parent) : FormularioABM(DefinicionHorarios(), parent) {
    // The professional stands above the data frame: the caption of box 1 and the list.
    cboprof = new ListaProfesionales(QStringLiteral("cboprof"), QStringLiteral("cbonroProf"), this);
    // The list of keys that goes with the names. AbreLista and A1_Valida read the professional's
    // number from its current text; an empty text reads as 0 in AbreLista.
    cbonroProf = cboprof->Claves();
    cboprof->Consulta(Turnos::ConsultaProfesionales(), QStringLiteral("Nombre"), QStringLiteral("IdUsuario"));
    cboprof->SoloElegir(true);
    cboprof->ReleeAlDesplegar(false); // CargaProfesionales does it, keeping the choice
    cboprof->TituloMensaje(QString());
    QLabel* etiquetaProfesional = lblLabels[kProfesional];
    // Changing a widget's parent hides it, hence the show() that follows.
    etiquetaProfesional->setParent(this);
    etiquetaProfesional->show();
    Ubica(etiquetaProfesional, cboprof, 120, 120, 0, 3600, 0);

    // The specialty pair: never shown, and nothing fills it.
    cboEspecialidad = new ListaCodigos(QStringLiteral("cboEspecialidad"), this);
    cboEspecialidad->SoloElegir(true);
    cboEspecialidad->TituloMensaje(QString());
    cboEspecialidad->hide();
    CboIdEsp = new QComboBox(this);
    CboIdEsp->setObjectName(QStringLiteral("CboIdEsp"));
    CboIdEsp->hide();
    // Keeps the number on the same row as the description. While both lists are empty, A1_Valida
    // puts an empty text into the specialty box.
    connect(cboEspecialidad, &QComboBox::activated, CboIdEsp, &QComboBox::setCurrentIndex);

    // The weekday boxes in one row from Monday to Saturday, Sunday last.
    auto* dias = new QWidget;
    dias->setObjectName(QStringLiteral("Dias"));
    int x = 0;
    // Only the place on screen follows this order; i stays the weekday's index. Monday stands
    // first with index 1 and number 2, Sunday stands last with index 0 and number 1.
    for (int i : {1, 2, 3, 4, 5, 6, 0}) {
        auto* c = new QCheckBox(QString::fromUtf8(kDias[i]), dias);
        c->setObjectName(QStringLiteral("chkDia_%1").arg(i));
        // The width comes from the caption in the current font, and the next box starts 8 pixels
        // after it, so a longer name pushes the rest along.
        c->setGeometry(x, 0, c->sizeHint().width(), 21);
        x += c->sizeHint().width() + 8;
        chkDia[i] = c;
        PintaDia(c);
        connect(c, &QCheckBox::toggled, this, [this, i] { chkDia_Click(i); });
    }
    // The text box behind the row of days remains in use: it holds the day's name that
    // GrabaRegistro writes and S3_MuestraRegistro compares.
    ReemplazaCaja(kDia, dias);

    // The pickers show a dot between hours and minutes, while the boxes get a colon from
    // A1_Valida; the comparisons with "00:00" depend on that colon.
    for (QTimeEdit** t : {&dt1, &dt2}) {
        *t = new QTimeEdit;
        (*t)->setDisplayFormat(QStringLiteral("HH.mm"));
    }
    dt1->setObjectName(QStringLiteral("dt1"));
    dt2->setObjectName(QStringLiteral("dt2"));
    ReemplazaCaja(kInicio, dt1);
    ReemplazaCaja(kFin, dt2);

    // Gives 10, 15, 20 and so on up to 60. The combo is editable, so other lengths can be typed.
    QStringList duraciones;
    for (int m = 10; m <= 60; m += 5)
        duraciones << QString::number(m);
    cboduracion = new ComboNumeros("cboduracion", duraciones, nullptr);
    ReemplazaCaja(kDuracion, cboduracion);
    auto* minutos = new QLabel(QStringLiteral("minutos"), Frame1);
    minutos->setObjectName(QStringLiteral("lblMinutos"));
    // Used twice: as the label's width and, with 5 pixels more, as the shift of the periodicity to
    // the right. A text of 44 pixels gives a label of 50 and a shift of 55.
    const int anchoMinutos = minutos->fontMetrics().horizontalAdvance(minutos->text()) + 6;
    minutos->setGeometry(cboduracion->geometry().right() + 5, cboduracion->y(), anchoMinutos, 21);
    LegibleDeshabilitado(minutos);
    // Stays hidden but still carries a value: S3_MuestraRegistro loads the block's count into it
    // and A1_Valida returns it to its box, so editing other data does not blank it.
    cbosobre = new ComboNumeros("cbosobre", {"0", "1", "2", "3", "4", "5"}, this);
    cbosobre->hide();

    cboperiodicidad = new ListaCodigos(QStringLiteral("cboperiodicidad"), nullptr);
    cboperiodicidad->Entradas(
        {QStringLiteral("Semanal"), QStringLiteral("Quincenal"), QStringLiteral("Mensual")});
    cboperiodicidad->ReleeAlDesplegar(false);
    cboperiodicidad->TituloMensaje(QString());
    // The entries are read here once, since reading them again on drop-down was turned off above.
    cboperiodicidad->Lee();
    ReemplazaCaja(kPeriodicidad, cboperiodicidad);
    // "minutos" stands between the duration and the periodicity's caption.
    for (QWidget* w : std::initializer_list<QWidget*>{lblLabels[kPeriodicidad], cboperiodicidad})
        w->move(w->x() + anchoMinutos + 5, w->y());

    connect(cboprof, &ListaCodigos::Desplegando, this, [this] { Protege([this] { CargaProfesionales(); }); });
    // activated comes from a choice by the user and not from changes made in code, so reading the
    // list again on drop-down does not clear the boxes.
    connect(cboprof, &QComboBox::activated, this, [this] { cboprof_Click(); });
    connect(cmdVisualiza, &QPushButton::clicked, this, [this] { cmdVisualiza_Click(); });
}

// ---- The professional ----

void frmhorarios::CargaProfesionales() {
    cboprof->Lee();
}

// The boxes are emptied before the list changes, so no block of the former professional stays on
// screen beside the new one's list.
void frmhorarios::cboprof_Click() {
    Protege([this] {
        LimpiaCajas();
        AbreLista();
    });
}

void frmhorarios::AbreLista() {
    // The model lets go of the old recordset before it is closed, so the view is not left reading
    // closed rows.
    ModeloLista->EstableceRecordset(nullptr);
    if (RsLista) RsLista->Cierra();
    // Sorting by the weekday's number gives calendar order starting on Sunday (1); by name, Jueves
    // would come before Lunes. Two blocks of one day follow by their start.
    RsLista = AbreRecordset(QStringLiteral("SELECT * FROM nHorarios WHERE IdProfesional = ? "
                                           "ORDER BY Numero, HoraInicio"),
                            {cbonroProf->currentText().toLongLong()});
    ModeloLista->EstableceRecordset(RsLista);
    AplicaColumnas();
    lbltotal->setText(QString::number(RsLista->RecordCount()));
}

// Reached through toggled, so it repaints both for a click by the user and for the setChecked
// calls in C1_VaciaCajas and S3_MuestraRegistro.
void frmhorarios::chkDia_Click(int Index) {
    PintaDia(chkDia[Index]);
}

void frmhorarios::cmdVisualiza_Click() {
    Protege([this] {
        if (cboprof->currentText().trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Ingrese Profesional."), Msg::vbCritical, kError);
            return;
        }
        AbreLista();
    });
}

// ---- Steps of the pattern ----

void frmhorarios::cmdAgregar_Click() {
    // The professional is asked for before edit mode starts, because M1_HabilitaMarcos then locks
    // the list and the choice could no longer be made.
    Protege([this] {
        if (cboprof->currentText().trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(kProfesional) + QStringLiteral(". "),
                    Msg::vbCritical, kError);
            cboprof->setFocus();
            return;
        }
        FormularioABM::cmdAgregar_Click();
    });
}

void frmhorarios::L1_EstableceTabla() {
    FormularioABM::L1_EstableceTabla();
    // Box 12 repeats the column of box 11; counted in, it would bring Observaciones a second time
    // into the INSERT that GrabaRegistro builds up to this limit.
    UltimoCampo = kObservaciones;
}

// AbreLista does this work from cboprof_Click and cmdVisualiza_Click, which is why it tests
// RsLista for null before closing it.
void frmhorarios::L4_AbreLista() {}

// The professional is locked during an edit since A1_Valida takes the number from the list at
// saving time: another choice there would hand the block to someone else.
void frmhorarios::M1_HabilitaMarcos(bool modo) {
    FormularioABM::M1_HabilitaMarcos(modo);
    cboprof->setEnabled(!modo);
    cboEspecialidad->setEnabled(!modo);
}

void frmhorarios::C1_VaciaCajas() {
    FormularioABM::C1_VaciaCajas();
    for (QCheckBox* c : chkDia)
        c->setChecked(false);
    // 00:00 stands for "not entered"; ValidaDatos refuses it for both the start and the end.
    dt1->setTime(QTime(0, 0));
    dt2->setTime(QTime(0, 0));
    cboduracion->setCurrentIndex(-1);
    cboduracion->setEditText(QString());
    cbosobre->setCurrentIndex(-1);
    cbosobre->setEditText(QString());
    cboperiodicidad->Limpia();
}

void frmhorarios::N5_Foco() {
    // Monday, the leftmost box of the row, not index 0.
    chkDia[1]->setFocus();
}

// The hours are taken from the pickers, so the row must already be shown. A block from 08:30 to
// 12:30 leaves 8.5 as the start and 4 as the span.
void frmhorarios::E4_BloqueaClave() {
    FormularioABM::E4_BloqueaClave();
    inicioCargado_ = PasaHoraDecimal(dt1->time()).value_or(0);
    duracionCargada_ = PasaHoraDecimal(dt2->time()).value_or(0) - inicioCargado_;
}

bool frmhorarios::Continua(const QString& aviso) {
    return Mensaje(aviso + QStringLiteral(" Si tenia turnos otorgados no se veran mas. Se recomienda ver si "
                                          "existen turnos otorgados y luego cambiar el horario. ¿ Desea "
                                          "continuar ?"),
                   Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) == Msg::vbYes;
}

// Asks once for a later start and once for a shorter span, and either No stops the save. With
// 08:00 to 12:00 loaded, 09:00 to 13:00 brings the first question, 08:00 to 11:00 the second, and
// 09:00 to 12:00 both. A new block is not asked about.
bool frmhorarios::A1_Valida() {
    if (Modificando) {
        const double inicio = PasaHoraDecimal(dt1->time()).value_or(0);
        const double fin = PasaHoraDecimal(dt2->time()).value_or(0);
        if (inicio > inicioCargado_ && !Continua(QStringLiteral("Ha cambiado el horario de inicio.")))
            return false;
        if (fin - inicio < duracionCargada_ &&
            !Continua(QStringLiteral("Ha reducido el horario de atención.")))
            return false;
    }
    // The boxes are filled before ValidaDatos, which tests the boxes for most fields, and before
    // GrabaRegistro, which builds its statements from them.
    PoneCaja(kProfesional, cbonroProf->currentText());
    PoneCaja(kEspecialidad, CboIdEsp->currentText());
    PoneCaja(kInicio, dt1->time().toString(QStringLiteral("HH:mm")));
    PoneCaja(kFin, dt2->time().toString(QStringLiteral("HH:mm")));
    PoneCaja(kDuracion, cboduracion->currentText());
    PoneCaja(kSobreturnos, cbosobre->currentText());
    PoneCaja(kPeriodicidad, cboperiodicidad->currentText());
    return ValidaDatos();
}

bool frmhorarios::ValidaDatos() {
    // Names the missing field by its caption, moves the focus when a control is given, and returns
    // false so that a check can end with it.
    auto falta = [this](int caja, QWidget* foco) {
        Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(caja) + QStringLiteral(". "), Msg::vbCritical,
                kError);
        if (foco) foco->setFocus();
        return false;
    };
    if (!V1_ClaveDuplicada()) return false;
    if (Caja(kCodigo).trimmed().isEmpty()) return falta(kCodigo, nullptr);
    if (std::none_of(chkDia.begin(), chkDia.end(), [](QCheckBox* c) { return c->isChecked(); }))
        return falta(kDia, chkDia[0]);
    if (Caja(kConsultorio).trimmed().isEmpty()) return falta(kConsultorio, nullptr);
    // A start at midnight counts as not entered.
    if (Caja(kInicio) == QLatin1String("00:00")) return falta(kInicio, dt1);
    if (Caja(kFin) == QLatin1String("00:00")) return falta(kFin, dt2);
    if (dt1->time() > dt2->time()) {
        Mensaje(QStringLiteral("La Hora de Inicio no puede ser mayor a la de Finalización."), Msg::vbCritical,
                kError);
        dt1->setFocus();
        return false;
    }
    // Slots of no minutes would stop the book's layout on every such day.
    const auto minutos = LeeNumero(Caja(kDuracion));
    // An empty box, "0" or a negative number is refused here; 15 passes.
    if (Caja(kDuracion).trimmed().isEmpty() || (minutos && *minutos <= 0))
        return falta(kDuracion, cboduracion);
    if (Caja(kPeriodicidad).trimmed().isEmpty()) return falta(kPeriodicidad, cboperiodicidad);
    return VN_Numeros();
}

// Writes the ticked days in index order, Sunday first. For a new block with key 40 and Monday and
// Wednesday ticked, Monday gets key 40 and number 2, Wednesday key 41 and number 4. For a modified
// block the loaded row takes the first ticked day, and the further days are inserted.
void frmhorarios::GrabaRegistro() {
    const bool modificando = Modificando;
    // The key, the day and the weekday number are the boxes the loop overwrites; these copies put
    // them back after a failure.
    const QString clave = Caja(kCodigo), dia = Caja(kDia), numero = Caja(kNumero);
    const qlonglong profesional = Caja(kProfesional).toLongLong();
    QString repetido;
    try {
        // Every row of the save or none; the rows before an exact repeat are kept.
        Transaccion t;
        TransaccionAbierta = true;
        // A block deleted elsewhere gets no further days either.
        if (modificando) GE_Existe();
        auto graba = [&](int intento) {
            // Another workstation took one of the numbers: all of them again, from the next free one.
            if (intento > 0) {
                // A repeat noted by the failed attempt no longer counts, since the days are gone
                // through again from the first.
                repetido.clear();
                if (modificando)
                    PoneCaja(kCodigo, clave);
                else
                    PoneProximaClave();
            }
            bool primero = true;
            for (int i = 0; i < 7; ++i) {
                if (!chkDia[i]->isChecked()) continue;
                if (!primero) {
                    // A modified block's further days are new blocks, each with a fresh key.
                    const qlonglong siguiente =
                        modificando ? TraeProximoId(NombreTabla, CampoClave) : Caja(kCodigo).toLongLong() + 1;
                    PoneCaja(kCodigo, QString::number(siguiente));
                }
                PoneCaja(kDia, chkDia[i]->text());
                PoneCaja(kNumero, QString::number(i + 1));
                if (modificando && primero) {
                    // The loaded block is updated without the test for a repeat: with its day and
                    // hours unchanged, ExisteBloque would find the block itself.
                    Ejecuta(G2_SentenciaCambio());
                } else if (Turnos::ExisteBloque(profesional, Caja(kDia), Caja(kInicio), Caja(kFin))) {
                    repetido = QStringLiteral("El horario del día ") + Caja(kDia) + QStringLiteral(" de ") +
                               Caja(kInicio) + QStringLiteral(" a ") + Caja(kFin) +
                               QStringLiteral(" ya existe");
                    // Leaves the loop, not the transaction. With Monday, Wednesday and Friday
                    // ticked and Wednesday already there, Monday is committed and Friday is not
                    // tried.
                    break;
                } else {
                    Ejecuta(ArmaInsert(NombreTabla, EntradasCajas(0), UltimoCampo));
                }
                primero = false;
            }
        };
        // The numbers are the program's: taken afresh (a modified block's further days) or
        // counted up from the proposal; from a typed code they stay the user's.
        if (modificando || ClavePropuesta())
            ReintentaClaveNueva(graba);
        else
            graba(0);
        t.Confirma();
        TransaccionAbierta = false;
    } catch (...) {
        TransaccionAbierta = false;
        // Nothing was written: the boxes are as they were entered.
        PoneCaja(kCodigo, clave);
        PoneCaja(kDia, dia);
        PoneCaja(kNumero, numero);
        // Passed on after the boxes are restored, so the caller still learns of the failure.
        throw;
    }
    // Told after the commit, so the message box does not hold the transaction open while it waits.
    // The return skips the success message and the clearing of the boxes.
    if (!repetido.isEmpty()) {
        Mensaje(repetido, Msg::vbCritical, kError);
        return;
    }
    G4_Informa();
    G5_LimpiaCajas();
}

bool frmhorarios::D2_Confirma() {
    return Mensaje(QStringLiteral("¿Desea eliminar el Día ") + Caja(kDia) + QStringLiteral(" de ") +
                       HoraLarga(dt1->time()) + QStringLiteral(" a ") + HoraLarga(dt2->time()) +
                       QStringLiteral("?"),
                   Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) == Msg::vbYes;
}

void frmhorarios::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABM::S3_MuestraRegistro(rs);
    // Box 12 lies past UltimoCampo and is filled here on its own.
    MuestraCaja(kObservacionesCargadas, rs);
    // The stored name must equal the caption exactly, accents included. GrabaRegistro stores the
    // captions, so changing one in kDias would leave the rows already stored without a ticked day.
    for (QCheckBox* c : chkDia)
        c->setChecked(c->text() == Caja(kDia));
    // A stored value that gives no valid time shows as 00:00, which ValidaDatos takes as not
    // entered.
    auto hora = [&](const QString& columna) {
        const QTime t = QTime::fromString(Turnos::FormatoHora(rs->Valor(columna)), QStringLiteral("HH:mm"));
        return t.isValid() ? t : QTime(0, 0);
    };
    dt1->setTime(hora(QStringLiteral("HoraInicio")));
    dt2->setTime(hora(QStringLiteral("HoraFin")));
    // Set as text and not by index, so a stored length outside the list, such as 17, shows too.
    cboduracion->setEditText(Caja(kDuracion));
    cbosobre->setEditText(Caja(kSobreturnos));
    cboperiodicidad->Muestra(Caja(kPeriodicidad), Caja(kPeriodicidad));
}

// Reports the blocks of the professional chosen in the list, whatever row is selected. The inner
// join leaves out blocks whose professional has no row in nUsuarios.
void frmhorarios::P1_AbreInforme() {
    RsInforme = AbreRecordset(
        QStringLiteral(
            "SELECT nHorarios.IdProfesional, nHorarios.Numero, nHorarios.Dia, nHorarios.Consultorio, "
            "nHorarios.HoraInicio, nHorarios.HoraFin, nHorarios.Duracion, nUsuarios.Nombre "
            "FROM nHorarios INNER JOIN nUsuarios ON nHorarios.IdProfesional = nUsuarios.IdUsuario "
            "WHERE nHorarios.IdProfesional = ? ORDER BY nHorarios.IdProfesional, nHorarios.Numero"),
        {cbonroProf->currentText().trimmed().toLongLong()});
}
