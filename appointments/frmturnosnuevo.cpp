/*
 * Runs the booking window for one professional and one day. Choosing a professional fills the
 * weekly panel and leads to MV1_DateClick, the central step: it turns away absences and holidays,
 * reads the day's blocks and bookings, and has the Turnos functions lay out the grid.
 * cmdAgregar_Click opens edit mode and cmdAceptar_Click ends it by checking and storing the
 * booking, while cancellations and overbookings start from browse mode. After a change to the
 * bookings the day and the next free slot are read again from the database. Hidden controls hold
 * shared state: List1 and cboNumero run in step, cboHora has the overbooking hours, and lblFeriado
 * blocks a day.
 */
#include "appointments/frmturnosnuevo.h"

#include "appointments/diaturnos.h"
#include "appointments/frmturnosobservaciones.h"
#include "appointments/frmturnosrecordatoriover.h"
#include "appointments/frmturnossobre.h"
#include "appointments/grillaturnos.h"
#include "appointments/pacienteturno.h"
#include "appointments/sobreturno.h"
#include "appointments/turnolibre.h"
#include "appointments/turnos.h"
#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/reports/informes.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "patients/padron.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimeEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace ModZelt;

namespace {

// The &H values beside the colours are written blue, green, red, the reverse of QColor: &HC0E0FF
// becomes (0xFF, 0xE0, 0xC0).
const QColor Fondo(0xC0, 0xC0, 0xC0);        // &HC0C0C0
const QColor DiaResaltado(0xFF, 0xE0, 0xC0); // &HC0E0FF
const QColor RojoOscuro(0x80, 0x00, 0x00);   // &H80
const QColor VerdeSi(0x00, 0x80, 0x00);      // &H8000
const QColor RojoNo(0xC0, 0x00, 0x00);       // &HC0

// The kind stored with a booking. ValidaDatos chooses between the two, and cmdSobreturno_Click
// stores the second one directly.
const QString Normal = QStringLiteral("TURNONORMAL");
const QString Sobreturno = QStringLiteral("SOBRETURNO");

// The day as the book shows it.
QString FechaCorta(const QDate& d) {
    // For labels and titles; dates that go into a query pass through FormatoFecha instead.
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

template <class W> W* Crea(QWidget* padre, const char* nombre) {
    auto* w = new W(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

QGroupBox* Marco(QWidget* padre, const char* nombre, const QString& titulo, int x, int y, int ancho,
                 int alto) {
    QGroupBox* g = MarcoAzul(padre, nombre, titulo);
    Ubica(nullptr, g, x, y, 0, ancho, alto);
    return g;
}

// The object name has a use beyond debugging: the rights map in ModoEdicion refers to buttons by
// these names, so a rename must be made in both places.
QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, int x, int y) {
    QPushButton* b = ModZelt::Boton(padre, QString::fromLatin1(nombre), texto);
    Ubica(nullptr, b, x, y, 0, 1215, 375);
    return b;
}

// Text colour and, when given, the background of a caption; set before it is placed, so
// it keeps them when disabled.
void Colorea(QWidget* w, const QColor& texto, const QColor& fondo = QColor()) {
    QPalette p = w->palette();
    // Without a colour group, setColor writes the active, inactive and disabled colours together,
    // which is what keeps the text from going grey. Labels draw with WindowText, edit fields with
    // Text.
    p.setColor(QPalette::WindowText, texto);
    p.setColor(QPalette::Text, texto);
    // The default QColor() is invalid and means "leave the background alone". A label needs
    // autoFillBackground as well, or its new background would not be painted.
    if (fondo.isValid()) {
        p.setColor(QPalette::Window, fondo);
        p.setColor(QPalette::Base, fondo);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

// Widens a column, never narrows it, so that its longest text (or, for a text that wraps,
// its longest word) shows whole.
void EnsanchaATextos(FlexGrid* g, int columna, bool porPalabra = false) {
    // Starting from the present width is what keeps the column from narrowing. With a column of 80
    // pixels, a text of 95 and a margin of 9, the result is 104; a text of 60 leaves it at 80.
    int ancho = g->columnWidth(columna);
    // The style's text margins, the grid line, and the fraction of a pixel the text's own
    // layout may take beyond its rounded width.
    const int margen = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 3;
    const QFontMetricsF medida(g->font());
    // Row 0 is the heading and is not measured.
    for (int f = 1; f < g->Rows(); ++f) {
        const QString texto = g->TextMatrix(f, columna);
        for (const QString& parte : porPalabra ? texto.split(QLatin1Char(' ')) : QStringList{texto})
            ancho = std::max(ancho, int(std::ceil(medida.horizontalAdvance(parte))) + margen);
    }
    g->setColumnWidth(columna, ancho);
}

} // namespace

// The reminders the list shows, read in parts: an entry reads its text when drawn or asked
// for, so a day of thousands lists their count and the ones in view.
struct FuenteRecordatorios {
    // Replaced as a whole by CargaRecordatorios. The entries share this holder and not the
    // recordset itself, so they read the new rows without being created again.
    RsPtr rs;
};

namespace {

// A list entry that keeps its row number and not its text. The row must exist in the current
// recordset; CargaRecordatorios sees to that by reusing entries only when the counts match.
class EntradaRecordatorio : public QListWidgetItem {
  public:
    EntradaRecordatorio(std::shared_ptr<const FuenteRecordatorios> fuente, int fila)
        : QListWidgetItem(nullptr, QListWidgetItem::UserType), fuente_(std::move(fuente)), fila_(fila) {}
    QVariant data(int rol) const override {
        // What was set on the entry itself wins. Otherwise the display and edit roles read the
        // stored row, and other roles go back empty, which lets the view use its defaults.
        const QVariant propio = QListWidgetItem::data(rol);
        if (propio.isValid() || (rol != Qt::DisplayRole && rol != Qt::EditRole)) return propio;
        // Rows count from 0 and the numbers shown from 1: row 0 is reminder 1.
        return Turnos::RecordatorioNumerado(fila_ + 1, fuente_->rs->ValorEn(fila_, 0).toString());
    }

  private:
    std::shared_ptr<const FuenteRecordatorios> fuente_;
    int fila_;
};

} // namespace

// Builds the controls without loading the window's data; showEvent starts that through Carga the
// first time the window appears.
frmTurnosNuevo::frmTurnosNuevo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmTurnosNuevo"));
    Arma();
    VigilaActivacion(this, [this] { Form_Activate(); });
}

frmTurnosNuevo::~frmTurnosNuevo() = default;

// ---- Layout ----

void frmTurnosNuevo::Arma() {
    setWindowTitle(QStringLiteral(" Reserva de Turnos"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFixedSize(Px(11055), Px(8100));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Fondo);
    setPalette(p);
    const QIcon nuevo = Turnos::IconoNuevo();

    FrameProfesionales =
        Marco(this, "FrameProfesionales", QStringLiteral("Profesionales"), 120, 240, 4455, 855);
    cboPro = new ListaCodigos(QStringLiteral("cboPro"), FrameProfesionales);
    // Reading on drop-down is off, so Form_Load has to read the list once itself.
    cboPro->ReleeAlDesplegar(false);  // a professional added meanwhile is listed at the next opening
    cboPro->TituloMensaje(QString()); // its refusal carries the program's own title
    Ubica(nullptr, cboPro, 120, 330, 0, 3735, 315);
    XpBs1 =
        BotonImagen(FrameProfesionales, QStringLiteral("XpBs1"), nuevo, QStringLiteral("Nuevo Profesional"));
    Ubica(nullptr, XpBs1, 3930, 300, 0, 375, 375);
    // The specialty and study buttons of the original layout do nothing and are never shown.
    XpBs2 =
        BotonImagen(FrameProfesionales, QStringLiteral("XpBs2"), nuevo, QStringLiteral("Nueva Especialidad"));
    XpBs3 = BotonImagen(FrameProfesionales, QStringLiteral("XpBs3"), nuevo, QStringLiteral("Nuevo Estudio"));

    lbldia = Crea<QLabel>(this, "lbldia");
    // A QLabel guesses the format of its text, and anything resembling markup would be drawn as
    // rich text. Plain format shows it as it is.
    lbldia->setTextFormat(Qt::PlainText);
    QFont grande = lbldia->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.25);
    lbldia->setFont(grande);
    Colorea(lbldia, QColor(0x00, 0x00, 0xC0)); // &HC00000
    Ubica(Etiqueta(this, "Label1", QStringLiteral(" Día seleccionado:")), lbldia, 120, 1230, 1800, 2655);
    Ubica(Etiqueta(this, "Label2", QStringLiteral("Próximo Turno Libre:")), nullptr, 120, 1800, 2400, 0);
    lblTurnoLibre = Crea<QLabel>(this, "lblTurnoLibre");
    lblTurnoLibre->setTextFormat(Qt::PlainText);
    Colorea(lblTurnoLibre, RojoOscuro, Qt::white); // &H000080 on white
    Ubica(nullptr, lblTurnoLibre, 120, 2130, 0, 4455, 315);

    // The patient of a new booking.
    FramePaciente = Marco(this, "FramePaciente", QStringLiteral("Paciente"), 120, 2640, 4455, 1455);
    txtnro = Crea<QLineEdit>(FramePaciente, "txtnro");
    txtnro->setAlignment(Qt::AlignCenter);
    Colorea(txtnro, RojoOscuro, Qt::white);
    Ubica(Etiqueta(FramePaciente, "Label3", QStringLiteral(" Nº Documento:")), txtnro, 120, 300, 1320, 1335,
          315);
    cmdBuscar = BotonImagen(FramePaciente, QStringLiteral("cmdBuscar"),
                            style()->standardIcon(QStyle::SP_FileDialogContentsView),
                            QStringLiteral("Buscar Pacientes"));
    Ubica(nullptr, cmdBuscar, 2850, 270, 0, 375, 375);
    cmdPacientes =
        BotonImagen(FramePaciente, QStringLiteral("cmdPacientes"), nuevo, QStringLiteral("Nuevo Paciente"));
    Ubica(nullptr, cmdPacientes, 3270, 270, 0, 375, 375);
    lblPersona = Crea<QLabel>(FramePaciente, "lblPersona");
    lblPersona->setTextFormat(Qt::PlainText);
    lblPersona->setAlignment(Qt::AlignCenter);
    QFont negrita = lblPersona->font();
    negrita.setBold(true);
    lblPersona->setFont(negrita);
    Colorea(lblPersona, RojoOscuro, Qt::white);
    // The filter gives the box its key handling and the patient lookup on leaving it; see
    // eventFilter.
    txtnro->installEventFilter(this);
    Ubica(nullptr, lblPersona, 120, 675, 0, 4215, 315);
    txtObservaciones = Crea<QLineEdit>(FramePaciente, "txtObservaciones");
    Ubica(Etiqueta(FramePaciente, "Label4", QStringLiteral(" Observaciones:")), txtObservaciones, 120, 1050,
          1320, 2895, 315);

    // The schedule panel.
    FrameHorarios =
        Marco(this, "FrameHorarios", QStringLiteral("Horarios de atención"), 4680, 240, 3135, 2295);
    Flex = Crea<FlexGrid>(FrameHorarios, "Flex");
    Ubica(nullptr, Flex, 120, 360, 0, 2895, 1695);

    FrameAsistencia =
        Marco(this, "FrameAsistencia", QStringLiteral("Control de asistencias"), 4680, 2640, 3135, 1095);
    Option1 = Crea<QRadioButton>(FrameAsistencia, "Option1");
    Option1->setText(QStringLiteral("Si"));
    // Set before the toggled signal is connected, so Option1_Click does not run for it and the
    // green has to be given by hand on the next line.
    Option1->setChecked(true);
    Colorea(Option1, QColor(0x00, 0x80, 0x00)); // &H8000
    Ubica(Etiqueta(FrameAsistencia, "Label5", QStringLiteral("El paciente asistió:")), Option1, 120, 300,
          1560, 600, 285);
    Option2 = Crea<QRadioButton>(FrameAsistencia, "Option2");
    Option2->setText(QStringLiteral("No"));
    Ubica(nullptr, Option2, 2340, 300, 0, 660, 285);
    cmdAsistencia = BotonImagen(FrameAsistencia, QStringLiteral("cmdAsistencia"),
                                style()->standardIcon(QStyle::SP_DialogApplyButton),
                                QStringLiteral("Confirmar Asistencia"));
    Ubica(nullptr, cmdAsistencia, 1680, 630, 0, 420, 420);
    cmdComprobante =
        BotonImagen(FrameAsistencia, QStringLiteral("cmdComprobante"),
                    style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Imprimir Comprobante"));
    Ubica(nullptr, cmdComprobante, 2340, 630, 0, 420, 420);

    FrameFecha = Marco(this, "FrameFecha", QStringLiteral("Fecha y Hora"), 7920, 240, 2895, 3495);
    MV1 = Crea<QCalendarWidget>(FrameFecha, "MV1");
    MV1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MV1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    Ubica(nullptr, MV1, 120, 300, 0, 2655, 2310);
    DTHora = Crea<QTimeEdit>(FrameFecha, "DTHora");
    DTHora->setDisplayFormat(QStringLiteral("HH:mm"));
    Ubica(Etiqueta(FrameFecha, "Label6", QStringLiteral("Hora :")), DTHora, 120, 2730, 660, 1200, 345);

    // The colour legend of the day grid.
    Ubica(Etiqueta(this, "Label7", QStringLiteral(" Color de fila para el Control de Asistencias:")), nullptr,
          4680, 3840, 3480, 0);
    auto* asistio = Crea<QLabel>(this, "Shape1");
    asistio->setFrameShape(QFrame::Box);
    Colorea(asistio, Qt::black, QColor(0xFF, 0xFF, 0xFF));
    Ubica(Etiqueta(this, "Label8", QStringLiteral(" Asistió:")), asistio, 8160, 3840, 840, 375, 255);
    auto* noAsistio = Crea<QLabel>(this, "Shape2");
    noAsistio->setFrameShape(QFrame::Box);
    Colorea(noAsistio, Qt::black, Turnos::ColorNoAsistio);
    Ubica(Etiqueta(this, "Label9", QStringLiteral(" NO Asistió:")), noAsistio, 9480, 3840, 960, 375, 255);

    Ubica(Etiqueta(this, "Label10", QStringLiteral("Recordar :")), nullptr, 120, 4230, 900, 0);
    XpBs4 = BotonImagen(this, QStringLiteral("XpBs4"), nuevo, QStringLiteral("Nuevo Recordatorio"));
    Ubica(nullptr, XpBs4, 1080, 4170, 0, 345, 345);
    Lista = Crea<QListWidget>(this, "Lista");
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers); // items are never edited in place
    Lista->setWordWrap(true);
    // Laid out a batch of entries at a time: a day of thousands shows at once.
    Lista->setLayoutMode(QListView::Batched);
    Ubica(nullptr, Lista, 120, 4560, 0, 1695, 2655);

    grdTurnos = Crea<FlexGrid>(this, "grdTurnos");
    Ubica(nullptr, grdTurnos, 1920, 4200, 0, 8895, 3015);

    cmdAgregar = Boton(this, "cmdAgregar", QStringLiteral("&Nuevo"), 240, 7440);
    cmdAceptar = Boton(this, "cmdAceptar", QStringLiteral("&Aceptar"), 1560, 7440);
    cmdCancelar = Boton(this, "cmdCancelar", QStringLiteral("&Cancelar"), 2880, 7440);
    cmdEliminar = Boton(this, "cmdEliminar", QStringLiteral("&Eliminar"), 4200, 7440);
    cmdImprimir = Boton(this, "cmdImprimir", QStringLiteral("&Imprimir"), 5520, 7440);
    cmdHorarios = Boton(this, "cmdHorarios", QStringLiteral("&Horarios"), 6840, 7440);
    cmdSalir = Boton(this, "cmdSalir", QStringLiteral("&Salir"), 9480, 7440);
    cmdSobreturno = Boton(this, "cmdSobreturno", QStringLiteral("&Sobreturno"), 8160, 7440);

    // The hidden controls.
    List1 = Crea<QListWidget>(this, "List1");
    // Row i of this list is the weekday number of the block in row i of List1; cboPro_Click fills
    // both together. MV1_DateClick uses the pair to find the day's blocks, and BuscaTurnoLibre
    // takes the weekdays from here.
    cboNumero = Crea<QComboBox>(this, "cboNumero");
    lblFeriado = Crea<QLabel>(this, "lblFeriado");
    // Holds, for each block of the day, the hour proposed for an overbooking, with the slot length
    // in minutes as item data. ArmaGrillaTurnos fills it and cmdSobreturno_Click uses it.
    cboHora = Crea<QComboBox>(this, "cboHora");
    txtIdPaciente = Crea<QLineEdit>(this, "txtIdPaciente");
    for (QWidget* w : std::initializer_list<QWidget*>{List1, cboNumero, lblFeriado, cboHora, txtIdPaciente,
                                                      cmdSobreturno, XpBs2, XpBs3})
        w->hide();

    // activated answers to the user's choice, so filling the list in Form_Load does not start a
    // search.
    connect(cboPro, &QComboBox::activated, this, &frmTurnosNuevo::cboPro_Click);
    // A day chosen by the keyboard is shown as a clicked one, so the day a booking takes is
    // always the day shown; a click on the day already chosen shows it again.
    connect(MV1, &QCalendarWidget::selectionChanged, this, [this] { MV1_DateClick(MV1->selectedDate()); });
    // fechaAlPulsar_ is the day selected before the press. With the 5th selected, a click on the
    // 6th is shown by selectionChanged, and this handler sees 5th against 6th and does nothing; a
    // click on the 5th again is shown from here. Without the test a new day would be shown twice,
    // messages included.
    connect(MV1, &QCalendarWidget::clicked, this, [this](const QDate& d) {
        if (d == fechaAlPulsar_) MV1_DateClick(d);
    });
    // Finds the calendar's inner view by the name Qt gives it. Mouse presses reach that view's
    // viewport and not the calendar widget, so the filter is installed there.
    if (auto* vista = MV1->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"))) {
        diasCalendario_ = vista->viewport();
        diasCalendario_->installEventFilter(this);
    }
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { Lista_DblClick(); });
    connect(XpBs1, &QPushButton::clicked, this, &frmTurnosNuevo::XpBs1_Click);
    connect(XpBs4, &QPushButton::clicked, this, &frmTurnosNuevo::XpBs4_Click);
    connect(cmdBuscar, &QPushButton::clicked, this, &frmTurnosNuevo::cmdBuscar_Click);
    connect(cmdPacientes, &QPushButton::clicked, this, &frmTurnosNuevo::cmdPacientes_Click);
    connect(grdTurnos, &FlexGrid::Click, this, &frmTurnosNuevo::grdTurnos_Click);
    connect(grdTurnos, &FlexGrid::DblClick, this, &frmTurnosNuevo::grdTurnos_DblClick);
    // Both options repaint on any change, by the user or by the grid's preselection.
    connect(Option1, &QRadioButton::toggled, this, &frmTurnosNuevo::Option1_Click);
    connect(cmdAsistencia, &QPushButton::clicked, this, &frmTurnosNuevo::cmdAsistencia_Click);
    connect(cmdComprobante, &QPushButton::clicked, this, &frmTurnosNuevo::cmdComprobante_Click);
    connect(cmdAgregar, &QPushButton::clicked, this, &frmTurnosNuevo::cmdAgregar_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmTurnosNuevo::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmTurnosNuevo::cmdCancelar_Click);
    connect(cmdEliminar, &QPushButton::clicked, this, &frmTurnosNuevo::cmdEliminar_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmTurnosNuevo::cmdImprimir_Click);
    connect(cmdHorarios, &QPushButton::clicked, this, &frmTurnosNuevo::cmdHorarios_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &frmTurnosNuevo::cmdSalir_Click);
    connect(cmdSobreturno, &QPushButton::clicked, this, &frmTurnosNuevo::cmdSobreturno_Click);
}

// ---- Load, activation, unload ----

void frmTurnosNuevo::Carga() {
    // Loads once, however often the window is shown. The flag goes up before Form_Load, so a
    // nested show event during loading does not start it again.
    if (cargado_) return;
    cargado_ = true;
    Form_Load();
}

void frmTurnosNuevo::Form_Load() {
    Protege([this] {
        CampoClave = QStringLiteral("IdRegistro");
        // Browse mode is set before the data is read, so the buttons already follow the user's
        // rights when the lists appear.
        ModoEdicion(false);
        cboPro->Consulta(Turnos::ConsultaProfesionales(), QStringLiteral("Nombre"),
                         QStringLiteral("IdUsuario"));
        cboPro->Lee();
        // Midnight stands for "no hour chosen" throughout this window; cmdAgregar_Click and
        // ValidaDatos refuse it.
        DTHora->setTime(QTime(0, 0));
        const QDate hoy = QDate::currentDate();
        {
            // Selecting a day in code can fire selectionChanged, and MV1_DateClick might then open
            // with a holiday message before the window is ready. The day's label is therefore set
            // by hand below.
            const QSignalBlocker sinDia(MV1);
            MV1->setSelectedDate(hoy);
        }
        lbldia->setText(FechaCorta(hoy));
        IniciaGrillaTurnos();
        IniciaGrillaHorarios();
    });
}

void frmTurnosNuevo::Form_Activate() {
    // Runs on each activation, so a reminder added in the window that XpBs4_Click opens is listed
    // on coming back here.
    Protege([this] { CargaRecordatorios(); });
}

void frmTurnosNuevo::Form_Unload() {
    // Both are null until a professional has been chosen, hence the test before closing.
    for (RsPtr* rs : {&RsHorariosDia, &RsTurnosDia}) {
        if (*rs) (*rs)->Cierra();
        rs->reset();
    }
}

void frmTurnosNuevo::showEvent(QShowEvent* e) {
    // Centring and loading belong to the first appearance; later shows leave the window where the
    // user put it.
    if (!cargado_) {
        CentraEnPantalla(this);
        Carga();
    }
    QWidget::showEvent(e);
}

void frmTurnosNuevo::closeEvent(QCloseEvent* e) {
    // The flag keeps a second close event from unloading again.
    if (!descargado_) {
        descargado_ = true;
        Form_Unload();
    }
    QWidget::closeEvent(e);
}

bool frmTurnosNuevo::eventFilter(QObject* o, QEvent* e) {
    // The filter runs before the calendar handles the press, so this is still the previous
    // selection. The event is not swallowed: it goes on to the calendar, which then changes the
    // day.
    if (o == diasCalendario_ && e->type() == QEvent::MouseButtonPress) fechaAlPulsar_ = MV1->selectedDate();
    // Leaving the document box for another control looks the patient up.
    if (o == txtnro)
        return Turnos::EventoDocumento(
            txtnro, e, [this](int& k) { txtnro_KeyPress(k); }, [this] { txtnro_LostFocus(); });
    return QWidget::eventFilter(o, e);
}

// ---- Edit mode and rights ----

void frmTurnosNuevo::ModoEdicion(bool modo) {
    // In edit mode the patient frame, Aceptar and Cancelar are on, and the professional, the date
    // and the grid are locked. GrabaRegistro reads the professional and the day straight from
    // their controls, so the lock keeps them as cmdAgregar_Click checked them.
    Editando = modo;
    FramePaciente->setEnabled(modo);
    FrameProfesionales->setEnabled(!modo);
    FrameFecha->setEnabled(!modo);
    // Browse mode starts from enabled and the user's row narrows it; edit mode turns the
    // three buttons off whatever the rights.
    const Permisos::MapaBotones mapa{{QStringLiteral("cmdAgregar"), QStringLiteral("Guardar")},
                                     {QStringLiteral("cmdSobreturno"), QStringLiteral("Guardar")},
                                     {QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar")},
                                     {QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")}};
    for (QPushButton* b : {cmdAgregar, cmdSobreturno, cmdEliminar, cmdImprimir})
        b->setEnabled(!modo);
    Permisos::AplicaPermisos(this, modo, mapa);
    // Kept because cmdEliminar is switched again for each day laid out, and DisponeDia needs the
    // right for that. Where no right is found for the button, it counts as granted.
    DerechoEliminar = Permisos::Derecho(this, QStringLiteral("Eliminar")).value_or(true);
    cmdHorarios->setEnabled(!modo);
    cmdAceptar->setEnabled(modo);
    cmdCancelar->setEnabled(modo);
    cmdSalir->setEnabled(!modo);
    grdTurnos->setEnabled(!modo);
}

// ---- The professional and the schedule panel ----

qlonglong frmTurnosNuevo::IdProfesional() const {
    // A key that is not a number, as with nothing chosen, gives 0.
    return cboPro->Clave().toLongLong();
}

void frmTurnosNuevo::IniciaGrillaHorarios() {
    Flex->Rows(2);
    Flex->Clear();
    // Bars separate the column headings and ^ centres a column, as in the classic FlexGrid format
    // string.
    Flex->FormatString(QStringLiteral("Día|^Horario|^Cons Nº"));
    const int anchos[] = {800, 1100, 700};
    for (int c = 0; c < 3; ++c) {
        Flex->ColWidth(c, anchos[c]);
        Flex->ColAlignment(c, c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
}

// Fills the weekly panel from the professional's blocks, then shows the selected day again and
// looks for the next free slot. A professional without blocks gets empty grids and no search.
void frmTurnosNuevo::cboPro_Click(int) {
    Protege([this] {
        List1->clear();
        cboNumero->clear(); // kept in step with List1, so no weekday of another professional stays
        IniciaGrillaHorarios();
        // The recordset member is shared with MV1_DateClick, which puts the day's blocks in it.
        // The weekly rows are copied to the controls and the set closed before that call.
        RsHorariosDia = Turnos::BloquesProfesional(IdProfesional());
        if (RsHorariosDia->RecordCount() > 0) {
            cboNumero->clear();
            // Drawing is off while rows are added and measured, so the panel does not flicker; it
            // is turned on again once the widths and heights are settled.
            Flex->Redraw(false);
            int r = 0;
            for (RsHorariosDia->MoveFirst(); !RsHorariosDia->Eof(); RsHorariosDia->MoveNext()) {
                const QString dia = RsHorariosDia->Texto(QStringLiteral("Dia"));
                const QString inicio =
                    Turnos::FormatoHora(RsHorariosDia->Valor(QStringLiteral("HoraInicio")));
                const QString fin = Turnos::FormatoHora(RsHorariosDia->Valor(QStringLiteral("HoraFin")));
                const QString consultorio = RsHorariosDia->Texto(QStringLiteral("Consultorio"));
                // Gives entries such as "Lunes de 08:00 a 12:00 - 3". The entry, its weekday
                // number and the panel row are added in the same pass, so entry i belongs to panel
                // row i + 1, below the heading.
                List1->addItem(dia + QStringLiteral(" de ") + inicio + QStringLiteral(" a ") + fin +
                               QStringLiteral(" - ") + consultorio);
                cboNumero->addItem(RsHorariosDia->Texto(QStringLiteral("Numero")));
                ++r;
                // Row 0 is the heading, so the first block needs two rows and block r needs r + 1.
                Flex->Rows(r + 1);
                Flex->TextMatrix(r, 0, dia);
                Flex->TextMatrix(r, 1, inicio + QStringLiteral(" a ") + fin);
                Flex->TextMatrix(r, 2, consultorio);
            }
            // Weekday names and times show whole in the workstation's font; the office takes
            // the room left and wraps in its row when longer, each of its words whole.
            for (int c = 0; c < 2; ++c)
                EnsanchaATextos(Flex, c);
            // The room beside the first two columns. The scroll bar's width is taken off even when
            // no bar shows, so that one appearing later covers nothing. A grid of 210 pixels with
            // a frame of 1, columns of 60 and 80 and a bar of 16 leaves 52.
            const int libre = Flex->width() - 2 * Flex->frameWidth() - Flex->columnWidth(0) -
                              Flex->columnWidth(1) -
                              Flex->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Flex);
            Flex->setColumnWidth(2, std::max(Flex->columnWidth(2), libre));
            EnsanchaATextos(Flex, 2, true);
            // Comes after the widths are final, since the wrapping, and with it the row height,
            // depends on the width of column 2.
            for (int f = 1; f <= r; ++f)
                Flex->RowHeightTexto(f, 2, -1);
            Flex->Redraw(true);
            RsHorariosDia->Cierra();
        }
        if (List1->count() > 0) {
            // The day is shown even though the date did not change, because its bookings are now
            // those of another professional.
            MV1_DateClick(MV1->selectedDate());
            BuscaTurnoLibre();
        } else {
            lblTurnoLibre->clear();
            IniciaGrillaTurnos();
            IniciaGrillaHorarios();
        }
    });
}

// ---- The day ----

void frmTurnosNuevo::IniciaGrillaTurnos() {
    Turnos::IniciaGrillaTurnos(grdTurnos, Turnos::AnchosTurnos(AnchoPantallaPx));
}

// Both recordsets must be open for the same day; MV1_DateClick reads them just before the call.
// DisponeDia works out the layout from plain data and MuestraDiaTurnos draws it, so
// cmdSobreturno_Click can ask for the same layout without touching the grid.
void frmTurnosNuevo::ArmaGrillaTurnos() {
    cboHora->clear();
    const QVector<Turnos::Bloque> bloques = Turnos::LeeBloques(*RsHorariosDia);
    const QVector<Turnos::Reserva> reservas = Turnos::LeeReservas(*RsTurnosDia);
    const Turnos::DiaTurnos dia = Turnos::DisponeDia(MV1->selectedDate(), QDate::currentDate(), bloques,
                                                     reservas, AnchoPantallaPx, DerechoEliminar);
    Turnos::MuestraDiaTurnos(grdTurnos, dia);
    // A day that gives no slot length leaves the former one in place.
    if (dia.duracionTurno) DuracionTurno = *dia.duracionTurno;
    // One hour per entry, with its slot length as item data. value(i) returns 0 where no length
    // exists, and cmdSobreturno_Click does not step forward with a length of 0.
    for (int i = 0; i < dia.horas.size(); ++i)
        cboHora->addItem(dia.horas.at(i), dia.duraciones.value(i));
    // An empty result leaves the button as it was. Edit mode keeps it off whatever the day allows.
    if (dia.eliminar) cmdEliminar->setEnabled(*dia.eliminar && !Editando);
    // Shown after the grid is drawn, so the rows that could be laid out are on screen behind the
    // message.
    if (dia.fin == Turnos::FinDia::Error) Mensaje(dia.error, Msg::vbCritical, TituloMensajes);
}

// Shows the day selected in the calendar; the argument is not used. Also serves as the refresh
// after a booking, a cancellation or a conflict, since it reads the day from the database again.
// The professional's absence is tested first, then the holidays, and either one ends with an empty
// grid.
void frmTurnosNuevo::MV1_DateClick(const QDate&) {
    Protege([this] {
        const QDate d = MV1->selectedDate();
        // Without a professional there is no absence to look up, but the holidays and the
        // reminders still apply.
        if (!cboPro->currentText().trimmed().isEmpty()) {
            if (const auto motivo = Turnos::MotivoAusencia(IdProfesional(), d)) {
                Mensaje(QStringLiteral("El Profesional no atiende. Motivo: ") + *motivo + QStringLiteral(" "),
                        Msg::vbInformation, TituloMensajes);
                IniciaGrillaTurnos();
                // The "S" is what stops cmdAgregar_Click and cmdSobreturno_Click on this day;
                // HayHorarios keeps the value of an earlier day here and cannot serve for that.
                lblFeriado->setText(QStringLiteral("S"));
                return;
            }
        }
        if (const auto feriado = Turnos::Feriado(d)) {
            Mensaje(QStringLiteral("Día no laborable. Descripción: ") + *feriado + QStringLiteral(" "),
                    Msg::vbInformation, TituloMensajes);
            IniciaGrillaTurnos();
            lblFeriado->setText(QStringLiteral("S"));
            return;
        }
        lblFeriado->setText(QStringLiteral("N"));
        lbldia->setText(FechaCorta(d));
        // No row is picked in the fresh grid. grdTurnos_Click turns both buttons on once a booked
        // row is clicked.
        cmdAsistencia->setEnabled(false);
        cmdComprobante->setEnabled(false);
        CargaRecordatorios();
        // No weekly blocks, or no professional yet: the reminders are already loaded, and there is
        // no grid to build.
        if (List1->count() == 0) return;

        // Must count weekdays as the blocks' Numero does, where frmhorarios stores Sunday as 1 and
        // Monday as 2.
        const int nroDia = Turnos::NroDia(d);
        RsTurnosDia = Turnos::TurnosDia(IdProfesional(), d);
        RsHorariosDia = Turnos::BloquesDia(IdProfesional(), nroDia);
        IniciaGrillaTurnos();
        List1->setCurrentRow(-1);
        if (RsHorariosDia->RecordCount() == 0) {
            RsHorariosDia->Cierra();
            // cmdAgregar_Click reads this flag to refuse a booking on a weekday the professional
            // does not work.
            HayHorarios = false;
        } else {
            ArmaGrillaTurnos();
            HayHorarios = true;
        }

        // The panel rows of the day's weekday, by the blocks' weekday number.
        List1->clearSelection();
        for (int f = 1; f < Flex->Rows(); ++f)
            for (int c = 0; c < Flex->Cols(); ++c)
                Flex->EstableceFondo(f, c, ColorFondoVentana());
        // Marks each block of the weekday, so a Monday with a morning and an afternoon block gets
        // two coloured rows. The backgrounds were reset above, since the former day's rows would
        // otherwise keep their colour.
        for (int i = 0; i < List1->count() && i < cboNumero->count(); ++i) {
            if (cboNumero->itemText(i).trimmed().toInt() != nroDia) continue;
            List1->item(i)->setSelected(true);
            cboNumero->setCurrentIndex(i);
            // Entry i stands in panel row i + 1 because of the heading; the test guards against a
            // panel with fewer rows than the list.
            if (i + 1 < Flex->Rows())
                for (int c = 0; c < Flex->Cols(); ++c)
                    Flex->EstableceFondo(i + 1, c, DiaResaltado);
        }
    });
}

// ---- Reminders ----

void frmTurnosNuevo::CargaRecordatorios() {
    // Reminders belong to the day and not to the professional, so they load without one being
    // chosen.
    const RsPtr rs = Turnos::Recordatorios(MV1->selectedDate());
    const int n = rs->RecordCount();
    if (!recordatorios_) recordatorios_ = std::make_shared<FuenteRecordatorios>();
    // The new recordset goes into the shared holder before the list is touched, so whatever the
    // list draws next comes from the new rows. When the counts differ, the entries are thrown away
    // and created again for the new range.
    recordatorios_->rs = rs;
    // As many reminders as the list holds: its entries stay and read the new ones; laid
    // out again, since a text may have changed. The list goes back to its start with
    // nothing picked, as when filled again.
    if (Lista->count() == n) {
        // Dropping the current item and the selection matters for Lista_DblClick, which would
        // otherwise take the entry picked for the earlier day.
        Lista->setCurrentItem(nullptr);
        Lista->clearSelection();
        Lista->doItemsLayout();
        Lista->scrollToTop();
        return;
    }
    Lista->clear();
    for (int i = 0; i < n; ++i)
        Lista->addItem(new EntradaRecordatorio(recordatorios_, i));
}

void frmTurnosNuevo::Lista_DblClick() {
    if (Lista->count() == 0) return;
    const QList<QListWidgetItem*> elegidos = Lista->selectedItems();
    // Takes the selected entry, else the current one, else the first, so a double click in a list
    // that has entries opens one of them.
    QListWidgetItem* item = !elegidos.isEmpty() ? elegidos.first() : Lista->currentItem();
    if (!item) item = Lista->item(0);
    // text() goes through EntradaRecordatorio::data, so the text includes the reminder's number.
    // It is set before the viewer is created.
    TextoRecordatorio = item->text();
    frmTurnosRecordatorioVer visor(this);
    visor.exec();
}

// ---- The next free slot ----

void frmTurnosNuevo::BuscaTurnoLibre() {
    // The label is emptied and not left alone, so a slot of another professional cannot remain on
    // screen.
    if (cboPro->currentText().trimmed().isEmpty() || cboNumero->count() == 0) {
        lblTurnoLibre->clear();
        return;
    }
    QStringList numeros;
    for (int i = 0; i < cboNumero->count(); ++i)
        numeros << cboNumero->itemText(i);
    Turnos::FuenteBase fuente;
    // The search starts from today, whatever day the calendar shows, and uses the weekday numbers
    // of the panel. Without a result the label goes blank.
    const auto libre = Turnos::BuscaTurnoLibre(QDate::currentDate(), IdProfesional(), numeros, fuente);
    lblTurnoLibre->setText(libre ? Turnos::TextoTurnoLibre(*libre) : QString());
}

// ---- The patient of a new booking ----

void frmTurnosNuevo::txtnro_KeyPress(int& KeyAscii) {
    // The key is passed by reference: PasaCampo receives what SoloNumeros has left of it, so the
    // order of the two calls matters.
    SoloNumeros(KeyAscii);
    PasaCampo(KeyAscii);
}

void frmTurnosNuevo::txtnro_LostFocus() {
    if (txtnro->text().trimmed().isEmpty()) {
        // ValidaDatos takes a blank surname as "no patient", so emptying this label is enough to
        // stop a save.
        lblPersona->clear();
        return;
    }
    if (const auto numero = Turnos::NumeroDocumento(txtnro->text())) {
        TraePaciente(*numero);
    } else {
        lblPersona->clear();
        PacienteElegido.clear();
    }
}

// Looks the number up and fills the patient's data. PacienteElegido is set here, after a match,
// and cmdAceptar_Click takes the patient's number from it, not from what stands in the box.
void frmTurnosNuevo::TraePaciente(qint64 numero) {
    Protege([&] {
        const auto p = Turnos::BuscaPacienteNumero(numero);
        if (!p) {
            // A number that names no patient leaves none chosen, so the save asks for one.
            lblPersona->clear();
            PacienteElegido.clear();
            return;
        }
        // The typed number gives way to the document as it is stored, and PacienteElegido is then
        // read back from the box, so the two agree.
        txtnro->setText(p->documento);
        lblPersona->setText(p->apellido);
        PacienteElegido = txtnro->text();
    });
}

// Takes over the patient picked or added in another window. A code that is no number, or is not
// positive, leaves the patient data as it was.
void frmTurnosNuevo::TomaCodigoElegido() {
    if (const auto n = Turnos::NumeroDocumento(CodigoElegido); n && *n > 0) {
        txtnro->setText(CodigoElegido);
        TraePaciente(*n);
    }
}

void frmTurnosNuevo::cmdBuscar_Click() {
    Protege([this] {
        Turnos::EligePaciente(this);
        TomaCodigoElegido();
    });
}

void frmTurnosNuevo::cmdPacientes_Click() {
    Protege([this] {
        // A patient window that ends without adding anyone must not bring in the code left by an
        // earlier choice.
        if (Turnos::AgregaPaciente(this)) TomaCodigoElegido();
    });
}

// ---- Booking ----

void frmTurnosNuevo::LimpiaCajas() {
    IdRegistroNuevo = 0;
    PacienteElegido.clear();
    txtnro->clear();
    lblPersona->clear();
    txtObservaciones->clear();
    // Back to "no hour", so the next booking asks for its hour again.
    DTHora->setTime(QTime(0, 0));
}

void frmTurnosNuevo::cmdAgregar_Click() {
    Protege([this] {
        auto rechaza = [](const char* texto, int estilo, QWidget* foco) {
            Mensaje(QString::fromUtf8(texto), estilo, TituloMensajes);
            foco->setFocus();
        };
        // Compares days and not hours: yesterday is refused, today passes.
        if (MV1->selectedDate() < QDate::currentDate())
            return rechaza("Imposible dar turno, la fecha ya pasó.", Msg::vbCritical, cmdAgregar);
        if (cboPro->currentText().trimmed().isEmpty())
            return rechaza("Ingrese el Profesional.", Msg::vbCritical, cboPro);
        // Set by MV1_DateClick for a holiday and also for an absence of the professional, so this
        // text answers both.
        if (lblFeriado->text() == QLatin1String("S"))
            return rechaza("Día no laborable.", Msg::vbInformation, DTHora);
        if (!HayHorarios)
            return rechaza("Sin horarios de atención para el día seleccionado", Msg::vbCritical, DTHora);
        if (DTHora->time().toString(QStringLiteral("HH:mm")) == QLatin1String("00:00"))
            return rechaza("Ingrese hora.", Msg::vbCritical, DTHora);
        ModoEdicion(true);
        // A provisional number: GrabaRegistro does not hand it to InsertaTurno, and replaces it
        // with the id that was really stored.
        IdRegistroNuevo = TraeProximoId(QStringLiteral("nTurnos"), CampoClave);
        // Works only after ModoEdicion(true): until then the patient frame is disabled, and a
        // disabled control takes no focus.
        txtnro->setFocus();
    });
}

// Besides checking, it settles the booking's kind and slot number, which GrabaRegistro then uses.
// HoraTurno must already be set, as cmdAceptar_Click does.
bool frmTurnosNuevo::ValidaDatos() {
    auto rechaza = [](const QString& texto, QWidget* foco = nullptr) {
        Mensaje(texto, Msg::vbCritical, TituloMensajes);
        if (foco) foco->setFocus();
        return false;
    };
    // Row 0 is the heading, so a row below 1 means that no slot is picked.
    if (grdTurnos->Row() < 1)
        return rechaza(QStringLiteral("No existen horarios para el dia ") +
                       QLocale().toString(MV1->selectedDate(), QStringLiteral("dddd")) + QStringLiteral("."));
    if (cboPro->currentText().trimmed().isEmpty())
        return rechaza(QStringLiteral("Ingrese el Profesional."), cboPro);
    if (lblPersona->text().trimmed().isEmpty()) return rechaza(QStringLiteral("Ingrese Paciente."), txtnro);
    if (DTHora->time().toString(QStringLiteral("HH:mm")) == QLatin1String("00:00"))
        return rechaza(QStringLiteral("Ingrese la hora del Turno."));
    // A slot of the rows down to the chosen one is a normal booking; any other time is an
    // overbooking. Both take their slot number from their own time.
    TipoTurno = Sobreturno;
    // With slots at 08:00, 08:15 and 08:30 and the third row picked, 08:15 is found and gives a
    // normal booking, while 08:20 is not found and stays an overbooking.
    for (int f = 1; f <= grdTurnos->Row(); ++f)
        if (grdTurnos->TextMatrix(f, Turnos::colHora) == HoraTurno) {
            TipoTurno = Normal;
            break;
        }
    NroTurnoNuevo = Turnos::NroTurno(HoraTurno);
    return true;
}

// Stores the booking that ValidaDatos has passed. The hour is tested twice, here and again by
// InsertaTurno. In both cases the refusal shows the day anew, so the other booking can be seen,
// and returns with edit mode and the entered data still in place for another try.
void frmTurnosNuevo::GrabaRegistro() {
    const QDate dia = MV1->selectedDate();
    auto rechazaOcupada = [&](const QString& hora) {
        Mensaje(QStringLiteral("El horario de las ") + hora + QStringLiteral(" ya está ocupado"),
                Msg::vbCritical, QStringLiteral("Error"));
        MV1_DateClick(dia);
    };
    // Spares the user's time in the plain case; the answer that counts comes from InsertaTurno, as
    // the hour may be taken between the two.
    if (const auto hora = Turnos::HoraOcupada(IdProfesional(), dia, HoraTurno)) return rechazaOcupada(*hora);
    Turnos::NuevoTurno t;
    t.fecha = dia;
    t.profesional = IdProfesional();
    t.nombreProfesional = cboPro->currentText();
    t.paciente = NumeroPaciente;
    t.hora = HoraTurno;
    t.nroTurno = NroTurnoNuevo;
    t.tipo = TipoTurno;
    t.obraSocial = Turnos::ObraSocialPaciente(NumeroPaciente);
    t.nota = txtObservaciones->text();
    t.usuario = IdUsuarioActual;
    const Turnos::TurnoGrabado grabado = Turnos::InsertaTurno(t);
    // Another workstation booked the time since the check above.
    if (grabado.ocupada) return rechazaOcupada(*grabado.ocupada);
    // The cleanup below is reached only after the booking is stored; both refusals return earlier.
    IdRegistroNuevo = grabado.id;
    MV1_DateClick(dia);
    LimpiaCajas();
    ModoEdicion(false);
}

void frmTurnosNuevo::cmdAceptar_Click() {
    // A failure leaves edit mode on with everything entered, and nothing stored.
    Protege([this] {
        // A number typed and accepted at once (a shortcut leaves the focus in the box) is
        // looked up first.
        if (txtnro->hasFocus()) txtnro_LostFocus();
        // Written as HH:mm, the form of the grid's hour cells, because ValidaDatos compares the
        // two as text.
        HoraTurno = DTHora->time().toString(QStringLiteral("HH:mm")).trimmed();
        // Without a chosen patient, NumeroPaciente keeps its earlier value. That value is not
        // stored, because the places that clear PacienteElegido clear the surname too, and
        // ValidaDatos stops on a blank surname.
        if (!PacienteElegido.isEmpty())
            if (const auto n = Turnos::NumeroDocumento(PacienteElegido)) NumeroPaciente = *n;
        if (!ValidaDatos()) return;
        GrabaRegistro();
        // Runs also after GrabaRegistro found the hour taken, since the other booking may have
        // used up the slot announced as free.
        BuscaTurnoLibre();
    });
}

void frmTurnosNuevo::cmdCancelar_Click() {
    Protege([this] {
        ModoEdicion(false);
        LimpiaCajas();
    });
}

// ---- The day grid's clicks ----

void frmTurnosNuevo::grdTurnos_Click() {
    Protege([this] {
        const int f = grdTurnos->Row();
        const QString hora = f >= 1 ? grdTurnos->TextMatrix(f, Turnos::colHora) : QString();
        // A filled document cell marks a booked row; the other handlers of the grid use the same
        // sign.
        const bool reservada = !hora.isEmpty() && !grdTurnos->TextMatrix(f, Turnos::colDocumento).isEmpty();
        const QTime t = QTime::fromString(Turnos::FormatoHora(hora), QStringLiteral("HH:mm"));
        // The clicked slot becomes the hour of the next booking. A heading or a cell without a
        // valid time sets 00:00, which cmdAgregar_Click refuses.
        DTHora->setTime(!hora.isEmpty() && t.isValid() ? t : QTime(0, 0));
        cmdAsistencia->setEnabled(reservada);
        cmdComprobante->setEnabled(reservada);
        // The option offers the opposite of what is stored.
        if (reservada)
            (grdTurnos->TextMatrix(f, Turnos::colAsistio) == QLatin1String("SI") ? Option2 : Option1)
                ->setChecked(true);
    });
}

void frmTurnosNuevo::grdTurnos_DblClick() {
    Protege([this] {
        const int f = grdTurnos->Row();
        // A free slot has no booking to show details of.
        if (f < 1 || grdTurnos->TextMatrix(f, Turnos::colDocumento).isEmpty()) return;
        // The booking-detail dialog takes the row and, once it has saved, gives it back as
        // the grid should show it; the day is not laid out again.
        frmTurnosObservaciones::Fila fila;
        for (int c = 0; c < Turnos::ColumnasTurno; ++c)
            fila[c] = grdTurnos->TextMatrix(f, c);
        std::optional<frmTurnosObservaciones::Fila> grabada;
        // The function prepares the dialog once it has been created: it hands over the row and
        // listens for acceptance. A window of another type is left alone, and grabada then stays
        // empty.
        Ventanas::AbreModal(QStringLiteral("frmTurnosObservaciones"), [&](QWidget* w) {
            auto* d = qobject_cast<frmTurnosObservaciones*>(w);
            if (!d) return;
            d->Carga(fila);
            // The row is copied out at the moment of acceptance, while the dialog still exists.
            // grabada lives in this method and outlasts the modal call, so capturing it by
            // reference holds.
            connect(d, &QDialog::accepted, d, [&grabada, d] {
                if (d->Grabado()) grabada = d->FilaGrabada();
            });
        });
        if (!grabada) return;
        // The dialog's other cells are not written back: the hour, the document and the attendance
        // stay as the grid has them.
        for (int c : {Turnos::colTelefono, Turnos::colObraSocial, Turnos::colEdad, Turnos::colObservaciones})
            grdTurnos->TextMatrix(f, c, grabada->at(c));
    });
}

// ---- Attendance and cancellation ----

void frmTurnosNuevo::Option1_Click() {
    // Radio buttons with the same parent exclude each other, so a change of one is a change of
    // both, and listening to Option1 alone is enough. The checked one gets its colour and the
    // other goes black.
    Colorea(Option1, Option1->isChecked() ? VerdeSi : QColor(Qt::black));
    Colorea(Option2, Option2->isChecked() ? RojoNo : QColor(Qt::black));
}

void frmTurnosNuevo::cmdAsistencia_Click() {
    Protege([this] {
        const int f = grdTurnos->Row();
        bool ok = false;
        // ok stays false for a row without a readable id, so the test below refuses the heading, a
        // free slot and a missing id alike.
        const qlonglong id = f >= 1 ? grdTurnos->TextMatrix(f, Turnos::colIdTurno).toLongLong(&ok) : 0;
        if (f < 1 || grdTurnos->TextMatrix(f, Turnos::colDocumento).isEmpty() || !ok) {
            Mensaje(QStringLiteral("Seleccione registro"), Msg::vbExclamation, TituloMensajes);
            return;
        }
        // The captions are the stored values: "Si" is saved as SI and "No" as NO. grdTurnos_Click
        // compares the cell with SI, so changing a caption would change the data and break that
        // comparison.
        const QString valor = (Option1->isChecked() ? Option1 : Option2)->text().toUpper();
        if (EjecutaContando(QStringLiteral("UPDATE nTurnos SET Asistio = ? WHERE IdRegistro = ?"),
                            {valor, id}) == 0) {
            // The booking went meanwhile: the day as it is stored now.
            MV1_DateClick(MV1->selectedDate());
            return;
        }
        // The change touches one row, so its cell and colour are updated in place and the day is
        // not read again; the picked row and the scroll position stay.
        grdTurnos->TextMatrix(f, Turnos::colAsistio, valor);
        const QColor color = valor == QLatin1String("SI") ? ColorFondoVentana() : Turnos::ColorNoAsistio;
        for (int c = Turnos::colDocumento; c <= Turnos::colObservaciones; ++c)
            grdTurnos->EstableceFondo(f, c, color);
    });
}

// Deletes the picked booking after a question. A free slot gets a message instead, and with no row
// picked there is only the refresh at the end.
void frmTurnosNuevo::cmdEliminar_Click() {
    Protege([this] {
        const int f = grdTurnos->Row();
        if (f >= 1) {
            if (grdTurnos->TextMatrix(f, Turnos::colDocumento).isEmpty()) {
                Mensaje(QStringLiteral("Seleccione registro"), Msg::vbExclamation, TituloMensajes);
            } else if (Mensaje(QStringLiteral("¿Va a eliminar el turno de las ") +
                                   grdTurnos->TextMatrix(f, Turnos::colHora) +
                                   QStringLiteral(" otorgado a ") +
                                   grdTurnos->TextMatrix(f, Turnos::colApellido) +
                                   QStringLiteral(", desea continuar?"),
                               Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) == Msg::vbYes) {
                // The row is found by its id and not by the hour, so another booking at the same
                // hour is not touched.
                Ejecuta(QStringLiteral("DELETE FROM nTurnos WHERE IdRegistro = ?"),
                        {grdTurnos->TextMatrix(f, Turnos::colIdTurno).toLongLong()});
                for (int c = Turnos::colDocumento; c <= Turnos::colAsistio; ++c)
                    grdTurnos->TextMatrix(f, c, QString());
            }
        }
        // Runs after a No and after a refusal as well, so the grid then shows what is stored now,
        // including changes made at other workstations.
        MV1_DateClick(MV1->selectedDate());
        BuscaTurnoLibre();
    });
}

// ---- Receipt and day list ----

void frmTurnosNuevo::cmdComprobante_Click() {
    Protege([this] {
        const int f = grdTurnos->Row();
        if (f < 1 || grdTurnos->TextMatrix(f, Turnos::colDocumento).isEmpty()) {
            Mensaje(QStringLiteral("Seleccione registro"), Msg::vbExclamation, TituloMensajes);
            return;
        }
        // Comprobante takes the patient from this hidden box, which is filled just for the call
        // and emptied afterwards.
        txtIdPaciente->setText(grdTurnos->TextMatrix(f, Turnos::colDocumento));
        Comprobante();
        txtIdPaciente->clear();
    });
}

void frmTurnosNuevo::Comprobante() {
    Protege([this] {
        // The hour is not passed in: grdTurnos_Click put it into DTHora when the row was picked,
        // so the click must have come first.
        const QString hora = DTHora->time().toString(QStringLiteral("HH:mm"));
        // Patient, professional, day and hour together pick the booking. The inner joins need a
        // matching row in each table: a patient whose IdObra is not in ObraSocial gives an empty
        // receipt.
        RsInforme = AbreRecordset(
            QStringLiteral("SELECT ObraSocial.Descripcion, Padron.Apellido, nTurnos.Fecha, nTurnos.Hora, "
                           "nUsuarios.Nombre FROM ((ObraSocial INNER JOIN Padron ON ObraSocial.IdObra = "
                           "Padron.IdObra) INNER JOIN nTurnos ON Padron.IdPadron = nTurnos.IdPadron) "
                           "INNER JOIN nUsuarios ON nTurnos.IdProfesional = nUsuarios.IdUsuario "
                           "WHERE nTurnos.IdPadron = ? AND nTurnos.IdProfesional = ? AND nTurnos.Fecha = ? "
                           "AND nTurnos.Hora = ? ORDER BY nTurnos.Hora"),
            {Padron::Numero(txtIdPaciente->text()), IdProfesional(), FormatoFecha(MV1->selectedDate()),
             hora});
        const QString titulo = QStringLiteral("Comprobante de Turno.");
        ModCrystal::ImprimeInforme(RsInforme, ModCrystal::RutaInforme(QStringLiteral("TurnosComp.rpt")),
                                   titulo, titulo, TituloInformes);
    });
}

void frmTurnosNuevo::cmdImprimir_Click() {
    Protege([this] {
        const QDate dia = MV1->selectedDate();
        // Read from the tables and not from the grid, so the list holds bookings and no free
        // slots. Two bookings with the same hour follow by their slot number. As in the receipt,
        // the inner joins leave out bookings without a matching patient or insurer row.
        RsInforme = AbreRecordset(
            QStringLiteral(
                "SELECT ObraSocial.Descripcion AS Obra, Padron.Apellido, Padron.Telefono, nTurnos.Hora, "
                "Padron.Fecha_Nacimiento, nTurnos.Observaciones1 FROM (ObraSocial INNER JOIN Padron "
                "ON ObraSocial.IdObra = Padron.IdObra) INNER JOIN nTurnos ON Padron.IdPadron = "
                "nTurnos.IdPadron WHERE nTurnos.Fecha = ? AND nTurnos.IdProfesional = ? "
                "ORDER BY nTurnos.Hora, nTurnos.NroTurno"),
            {FormatoFecha(dia), IdProfesional()});
        const QString titulo = QStringLiteral("Fecha: ") + FechaCorta(dia) + QStringLiteral(". ") +
                               QStringLiteral(" Profesional: ") + cboPro->currentText() +
                               QStringLiteral("  ");
        ModCrystal::ImprimeInforme(RsInforme, ModCrystal::RutaInforme(QStringLiteral("Turnos.rpt")), titulo,
                                   titulo, TituloInformes);
    });
}

// ---- Shortcuts ----

void frmTurnosNuevo::XpBs1_Click() {
    // The shortcut obeys the right of the matching menu entry; without it the click does nothing.
    Protege([] {
        if (Permisos::MenuHabilitado(QStringLiteral("MnuUsuarios")))
            Ventanas::AbrePantalla(QStringLiteral("frmusuarios"));
    });
}

void frmTurnosNuevo::XpBs4_Click() {
    Protege([] {
        if (Permisos::MenuHabilitado(QStringLiteral("MnuRecordatorio")))
            Ventanas::AbrePantalla(QStringLiteral("frmTurnosRecordatorio"));
    });
}

void frmTurnosNuevo::cmdHorarios_Click() {
    // Blocks changed in that window appear here once the professional is chosen again: coming back
    // to this window refreshes the reminders and nothing else.
    Protege([] {
        if (Permisos::MenuHabilitado(QStringLiteral("MnuHorarios")))
            Ventanas::AbrePantalla(QStringLiteral("frmhorarios"));
    });
}

// ---- Overbooking ----

void frmTurnosNuevo::cmdSobreturno_Click() {
    Protege([this] {
        // The same conditions as for a normal booking, but without messages: a blocked day or one
        // without blocks just ends the click.
        const QDate dia = MV1->selectedDate();
        if (cboPro->currentText().trimmed().isEmpty() || lblFeriado->text() == QLatin1String("S") ||
            !HayHorarios)
            return;
        // Only a day whose every slot is booked, and that still has overbooking places,
        // as it is stored now.
        const QVector<Turnos::Bloque> bloques =
            Turnos::LeeBloques(*Turnos::BloquesDia(IdProfesional(), Turnos::NroDia(dia)));
        const QVector<Turnos::Reserva> reservas =
            Turnos::LeeReservas(*Turnos::TurnosDia(IdProfesional(), dia));
        // The layout is worked out again from the rows just read and is not drawn; the grid may be
        // older than the tables.
        const Turnos::DiaTurnos dispuesto = Turnos::DisponeDia(dia, QDate::currentDate(), bloques, reservas,
                                                               AnchoPantallaPx, DerechoEliminar);
        if (!Turnos::AdmiteSobreturno(dispuesto, bloques, reservas)) return;

        // Each block's entry is the time after its last slot; the dialog adds one slot to
        // the last one. An hour a booking of the day already holds is passed over.
        QVector<Turnos::UltimoTurno> ultimos;
        for (int i = 0; i < cboHora->count(); ++i) {
            const int duracion = cboHora->itemData(i).toInt();
            QString hora = cboHora->itemText(i);
            // Moves the hour on by one slot while it is taken. With 12:00 proposed, slots of 15
            // minutes and bookings at 12:00 and 12:15, it stops at 12:30. The limit of 1440 steps,
            // the minutes of a day, ends the loop even with slots of one minute and a full day.
            for (int vueltas = 0; !hora.isEmpty() && duracion > 0 && vueltas < 1440; ++vueltas) {
                const bool ocupada =
                    std::any_of(reservas.begin(), reservas.end(), [&](const Turnos::Reserva& r) {
                        // Compared as text, so both sides must have the same HH:mm form.
                        return r.hora.toString().trimmed() == hora;
                    });
                if (!ocupada) break;
                hora = Turnos::PropuestaSobreturno({hora, duracion});
            }
            // One slot back from the hour found: for 12:30 the dialog receives 12:15 and proposes
            // 12:30 itself. The list keeps the order of cboHora, so the index chosen in the dialog
            // is valid there too.
            ultimos.append({Turnos::TurnoAnterior(hora, duracion), duracion});
        }
        // Stays -1 unless the dialog is accepted, and that value ends the method below.
        int elegida = -1;
        Ventanas::AbreModal(QStringLiteral("frmTurnosSobre"), [&](QWidget* w) {
            auto* d = qobject_cast<frmTurnosSobre*>(w);
            if (!d) return;
            d->Carga(dia, ultimos);
            connect(d, &QDialog::accepted, d, [&elegida, d] { elegida = d->Elegida(); });
        });
        if (!SobreturnoAceptado || elegida < 0) return;

        // The patient and the hour come from what the dialog left behind, the professional and the
        // day from this window. No note is set for an overbooking.
        Turnos::NuevoTurno t;
        t.fecha = dia;
        t.profesional = IdProfesional();
        t.nombreProfesional = cboPro->currentText();
        t.paciente = Padron::Numero(DocumentoSobreturno);
        t.hora = HoraSobreturno;
        t.nroTurno = Turnos::NroTurno(HoraSobreturno);
        t.tipo = Sobreturno;
        t.obraSocial = Turnos::ObraSocialPaciente(t.paciente);
        t.usuario = IdUsuarioActual;
        const Turnos::TurnoGrabado grabado = Turnos::InsertaTurno(t);
        if (grabado.ocupada) {
            Mensaje(QStringLiteral("El horario de las ") + *grabado.ocupada +
                        QStringLiteral(" ya está ocupado"),
                    Msg::vbCritical, QStringLiteral("Error"));
            // The day is shown anew with the booking that got there first; the proposed hour is
            // not moved on.
            MV1_DateClick(dia);
            return;
        }
        // Must come before the change to cboHora below, since laying out the day fills that list
        // again and would overwrite it.
        MV1_DateClick(dia);
        // The block's next overbooking comes one slot later.
        if (elegida < cboHora->count()) {
            // With 12:30 just booked and slots of 15 minutes, the entry becomes 12:45.
            const int duracion = cboHora->itemData(elegida).toInt();
            cboHora->setItemText(elegida, Turnos::PropuestaSobreturno({HoraSobreturno, duracion}));
        }
        BuscaTurnoLibre();
    });
}

void frmTurnosNuevo::cmdSalir_Click() {
    // Goes through closeEvent, where the recordsets are closed, the same way as the window's own
    // close button.
    close();
}
