#include "appointments/frmturnosnuevo.h"

#include "appointments/diaturnos.h"
#include "appointments/frmturnosrecordatoriover.h"
#include "appointments/grillaturnos.h"
#include "appointments/turnos.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimeEdit>
#include <QTimer>

using namespace ModZelt;

namespace {

const QColor Fondo(0xC0, 0xC0, 0xC0);           // &HC0C0C0
const QColor DiaResaltado(0xFF, 0xE0, 0xC0);    // &HC0E0FF
const QString Azul = QStringLiteral("#0000FF"); // frame captions, &HFF0000

// Runs an event's work; an error is shown and never leaves the handler.
template <class F> void Protege(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

// Places a control at twips (left, top, width, height) within its parent.
void Ubica(QWidget* w, int x, int y, int ancho, int alto) {
    w->setGeometry(Px(x), Px(y), Px(ancho), Px(alto));
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, int x, int y, int ancho,
                 int alto = 255) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    Ubica(l, x, y, ancho, alto);
    return l;
}

QGroupBox* Marco(QWidget* padre, const QString& nombre, const QString& titulo, int x, int y, int ancho,
                 int alto) {
    auto* g = new QGroupBox(titulo, padre);
    g->setObjectName(nombre);
    // Captions stay readable while the frame is disabled (grey on grey otherwise).
    g->setStyleSheet(
        QStringLiteral("QGroupBox#%1 { color: %2; } QLabel:disabled { color: #404040; }").arg(nombre, Azul));
    Ubica(g, x, y, ancho, alto);
    return g;
}

QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto, int x, int y,
                   int ancho = 1215, int alto = 375) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    Ubica(b, x, y, ancho, alto);
    return b;
}

// A picture button: an icon and a tool tip, no caption.
QPushButton* BotonImagen(QWidget* padre, const QString& nombre, const QString& ayuda, const QIcon& icono,
                         int x, int y, int lado = 375) {
    auto* b = Boton(padre, nombre, QString(), x, y, lado, lado);
    b->setIcon(icono);
    b->setToolTip(ayuda);
    return b;
}

// A "+" drawn for the buttons that add a record.
QIcon IconoNuevo(const QWidget* w) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x00, 0x80, 0x00), 3));
    g.drawLine(8, 2, 8, 14);
    g.drawLine(2, 8, 14, 8);
    Q_UNUSED(w);
    return QIcon(p);
}

void Colorea(QWidget* w, const QColor& texto, const QColor& fondo = QColor()) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, texto);
    if (fondo.isValid()) {
        p.setColor(QPalette::Window, fondo);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

} // namespace

frmTurnosNuevo::frmTurnosNuevo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmTurnosNuevo"));
    Arma();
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
    const QIcon nuevo = IconoNuevo(this);

    FrameProfesionales = Marco(this, QStringLiteral("FrameProfesionales"), QStringLiteral("Profesionales"),
                               120, 240, 4455, 855);
    cboPro = new QComboBox(FrameProfesionales);
    cboPro->setObjectName(QStringLiteral("cboPro"));
    cboPro->setEditable(true);
    cboPro->setInsertPolicy(QComboBox::NoInsert);
    cboPro->installEventFilter(this);
    Ubica(cboPro, 120, 360, 3735, 315);
    XpBs1 = BotonImagen(FrameProfesionales, QStringLiteral("XpBs1"), QStringLiteral("Nuevo Profesional"),
                        nuevo, 3930, 330);

    Etiqueta(this, QStringLiteral("Label1"), QStringLiteral(" Día seleccionado:"), 120, 1320, 1755);
    lbldia = Etiqueta(this, QStringLiteral("lbldia"), QString(), 1920, 1200, 2655, 375);
    lbldia->setTextFormat(Qt::PlainText);
    QFont grande = lbldia->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.25);
    lbldia->setFont(grande);
    Colorea(lbldia, QColor(0x00, 0x00, 0xC0)); // &HC00000
    Etiqueta(this, QStringLiteral("Label2"), QStringLiteral("Próximo Turno Libre:"), 120, 1800, 2400);
    lblTurnoLibre = Etiqueta(this, QStringLiteral("lblTurnoLibre"), QString(), 120, 2160, 4455);
    lblTurnoLibre->setTextFormat(Qt::PlainText);
    Colorea(lblTurnoLibre, QColor(0x80, 0x00, 0x00), Qt::white); // &H000080 on white

    // The patient of a new booking.
    FramePaciente =
        Marco(this, QStringLiteral("FramePaciente"), QStringLiteral("Paciente"), 120, 2640, 4455, 1455);
    Etiqueta(FramePaciente, QStringLiteral("Label3"), QStringLiteral(" Nº Documento:"), 120, 330, 1200);
    txtnro = new QLineEdit(FramePaciente);
    txtnro->setObjectName(QStringLiteral("txtnro"));
    txtnro->setAlignment(Qt::AlignCenter);
    Ubica(txtnro, 1320, 300, 1335, 315);
    {
        QPalette t = txtnro->palette();
        t.setColor(QPalette::Text, QColor(0x80, 0x00, 0x00));
        t.setColor(QPalette::Base, Qt::white);
        txtnro->setPalette(t);
    }
    cmdBuscar = BotonImagen(FramePaciente, QStringLiteral("cmdBuscar"), QStringLiteral("Buscar Pacientes"),
                            style()->standardIcon(QStyle::SP_FileDialogContentsView), 2730, 270);
    cmdPacientes = BotonImagen(FramePaciente, QStringLiteral("cmdPacientes"),
                               QStringLiteral("Nuevo Paciente"), nuevo, 3150, 270);
    lblPersona = Etiqueta(FramePaciente, QStringLiteral("lblPersona"), QString(), 120, 690, 4215, 315);
    lblPersona->setTextFormat(Qt::PlainText);
    lblPersona->setAlignment(Qt::AlignCenter);
    QFont negrita = lblPersona->font();
    negrita.setBold(true);
    lblPersona->setFont(negrita);
    Colorea(lblPersona, QColor(0x80, 0x00, 0x00), Qt::white);
    Etiqueta(FramePaciente, QStringLiteral("Label4"), QStringLiteral(" Observaciones:"), 120, 1080, 1200);
    txtObservaciones = new QLineEdit(FramePaciente);
    txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
    Ubica(txtObservaciones, 1320, 1050, 3015, 315);

    // The schedule panel.
    FrameHorarios = Marco(this, QStringLiteral("FrameHorarios"), QStringLiteral("Horarios de atención"), 4680,
                          240, 3135, 2295);
    Flex = new FlexGrid(FrameHorarios);
    Flex->setObjectName(QStringLiteral("Flex"));
    Ubica(Flex, 120, 360, 2895, 1695);

    FrameAsistencia = Marco(this, QStringLiteral("FrameAsistencia"), QStringLiteral("Control de asistencias"),
                            4680, 2640, 3135, 1095);
    Etiqueta(FrameAsistencia, QStringLiteral("Label5"), QStringLiteral("El paciente asistió:"), 120, 330,
             1500);
    Option1 = new QRadioButton(QStringLiteral("Si"), FrameAsistencia);
    Option1->setObjectName(QStringLiteral("Option1"));
    Ubica(Option1, 1680, 300, 600, 285);
    Option1->setChecked(true);
    Colorea(Option1, QColor(0x00, 0x80, 0x00)); // &H8000
    Option2 = new QRadioButton(QStringLiteral("No"), FrameAsistencia);
    Option2->setObjectName(QStringLiteral("Option2"));
    Ubica(Option2, 2340, 300, 660, 285);
    cmdAsistencia =
        BotonImagen(FrameAsistencia, QStringLiteral("cmdAsistencia"), QStringLiteral("Confirmar Asistencia"),
                    style()->standardIcon(QStyle::SP_DialogApplyButton), 1680, 630, 420);
    cmdComprobante =
        BotonImagen(FrameAsistencia, QStringLiteral("cmdComprobante"), QStringLiteral("Imprimir Comprobante"),
                    style()->standardIcon(QStyle::SP_FileIcon), 2340, 630, 420);

    FrameFecha =
        Marco(this, QStringLiteral("FrameFecha"), QStringLiteral("Fecha y Hora"), 7920, 240, 2895, 3495);
    MV1 = new QCalendarWidget(FrameFecha);
    MV1->setObjectName(QStringLiteral("MV1"));
    MV1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MV1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    MV1->setGridVisible(false);
    Ubica(MV1, 120, 300, 2655, 2310);
    Etiqueta(FrameFecha, QStringLiteral("Label6"), QStringLiteral("Hora :"), 120, 2760, 600);
    DTHora = new QTimeEdit(FrameFecha);
    DTHora->setObjectName(QStringLiteral("DTHora"));
    DTHora->setDisplayFormat(QStringLiteral("HH:mm"));
    Ubica(DTHora, 780, 2700, 1200, 345);

    // The colour legend of the day grid.
    Etiqueta(this, QStringLiteral("Label7"), QStringLiteral(" Color de fila para el Control de Asistencias:"),
             4680, 3840, 3450);
    Etiqueta(this, QStringLiteral("Label8"), QStringLiteral(" Asistió:"), 8160, 3840, 840);
    auto* asistio = Etiqueta(this, QStringLiteral("Shape1"), QString(), 9000, 3840, 375);
    asistio->setFrameShape(QFrame::Box);
    Colorea(asistio, Qt::black, QColor(0xFF, 0xFF, 0xFF));
    Etiqueta(this, QStringLiteral("Label9"), QStringLiteral(" NO Asistió:"), 9480, 3840, 960);
    auto* noAsistio = Etiqueta(this, QStringLiteral("Shape2"), QString(), 10440, 3840, 375);
    noAsistio->setFrameShape(QFrame::Box);
    Colorea(noAsistio, Qt::black, Turnos::ColorNoAsistio);

    Etiqueta(this, QStringLiteral("Label10"), QStringLiteral("Recordar :"), 120, 4260, 900);
    XpBs4 = BotonImagen(this, QStringLiteral("XpBs4"), QStringLiteral("Nuevo Recordatorio"), nuevo, 1080,
                        4170, 345);
    Lista = new QListWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers); // items are never edited in place
    Lista->setWordWrap(true);
    Ubica(Lista, 120, 4560, 1695, 2655);

    grdTurnos = new FlexGrid(this);
    grdTurnos->setObjectName(QStringLiteral("grdTurnos"));
    Ubica(grdTurnos, 1920, 4200, 8895, 3015);

    cmdAgregar = Boton(this, QStringLiteral("cmdAgregar"), QStringLiteral("&Nuevo"), 240, 7440);
    cmdAceptar = Boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"), 1560, 7440);
    cmdCancelar = Boton(this, QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"), 2880, 7440);
    cmdEliminar = Boton(this, QStringLiteral("cmdEliminar"), QStringLiteral("&Eliminar"), 4200, 7440);
    cmdImprimir = Boton(this, QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"), 5520, 7440);
    cmdHorarios = Boton(this, QStringLiteral("cmdHorarios"), QStringLiteral("&Horarios"), 6840, 7440);
    cmdSalir = Boton(this, QStringLiteral("cmdSalir"), QStringLiteral("&Salir"), 9480, 7440);

    // The hidden controls.
    cboIdProf = new QComboBox(this);
    cboIdProf->setObjectName(QStringLiteral("cboIdProf"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    cboNumero = new QComboBox(this);
    cboNumero->setObjectName(QStringLiteral("cboNumero"));
    lblFeriado = new QLabel(this);
    lblFeriado->setObjectName(QStringLiteral("lblFeriado"));
    cboHora = new QComboBox(this);
    cboHora->setObjectName(QStringLiteral("cboHora"));
    for (QWidget* w : std::initializer_list<QWidget*>{cboIdProf, List1, cboNumero, lblFeriado, cboHora})
        w->hide();

    connect(cboPro, &QComboBox::activated, this, &frmTurnosNuevo::cboPro_Click);
    // A day chosen by the keyboard is shown as a clicked one, so the day a booking takes is
    // always the day shown; a click on the day already chosen shows it again.
    connect(MV1, &QCalendarWidget::selectionChanged, this, [this] { MV1_DateClick(MV1->selectedDate()); });
    connect(MV1, &QCalendarWidget::clicked, this, [this](const QDate& d) {
        if (d == fechaAlPulsar_) MV1_DateClick(d);
    });
    if (auto* vista = MV1->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"))) {
        diasCalendario_ = vista->viewport();
        diasCalendario_->installEventFilter(this);
    }
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { Lista_DblClick(); });
    connect(XpBs1, &QPushButton::clicked, this, &frmTurnosNuevo::XpBs1_Click);
    connect(XpBs4, &QPushButton::clicked, this, &frmTurnosNuevo::XpBs4_Click);
    connect(cmdHorarios, &QPushButton::clicked, this, &frmTurnosNuevo::cmdHorarios_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &frmTurnosNuevo::cmdSalir_Click);
}

// ---- Load, activation, unload ----

void frmTurnosNuevo::Carga() {
    if (cargado_) return;
    cargado_ = true;
    Form_Load();
}

void frmTurnosNuevo::Form_Load() {
    Protege([this] {
        CampoClave = QStringLiteral("IdRegistro");
        ModoEdicion(false);
        cboPro->clear();
        cboIdProf->clear();
        RsProfesionales = Turnos::Profesionales();
        for (RsProfesionales->MoveFirst(); !RsProfesionales->Eof(); RsProfesionales->MoveNext()) {
            cboPro->addItem(RsProfesionales->Texto(QStringLiteral("Nombre")));
            cboIdProf->addItem(RsProfesionales->Texto(QStringLiteral("IdUsuario")));
        }
        cboPro->setCurrentIndex(-1);
        cboIdProf->setCurrentIndex(-1);
        DTHora->setTime(QTime(0, 0));
        const QDate hoy = QDate::currentDate();
        {
            const QSignalBlocker sinDia(MV1);
            MV1->setSelectedDate(hoy);
        }
        lbldia->setText(hoy.toString(QStringLiteral("dd/MM/yyyy")));
        IniciaGrillaTurnos();
        IniciaGrillaHorarios();
    });
}

void frmTurnosNuevo::Form_Activate() {
    Protege([this] { CargaRecordatorios(); });
}

void frmTurnosNuevo::Form_Unload() {
    for (RsPtr* rs : {&RsProfesionales, &RsHorariosDia, &RsTurnosDia}) {
        if (*rs) (*rs)->Cierra();
        rs->reset();
    }
}

void frmTurnosNuevo::showEvent(QShowEvent* e) {
    if (!cargado_) {
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect r = s->availableGeometry();
            move(r.center() - QPoint(width() / 2, height() / 2));
        }
        Carga();
    }
    QWidget::showEvent(e);
}

void frmTurnosNuevo::closeEvent(QCloseEvent* e) {
    if (!descargado_) {
        descargado_ = true;
        Form_Unload();
    }
    QWidget::closeEvent(e);
}

void frmTurnosNuevo::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        // Closing one of its own message boxes is no visit to another window.
        inactivoPorMensaje_ = qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr;
        return;
    }
    if (inactivoPorMensaje_) {
        inactivoPorMensaje_ = false;
        return;
    }
    Form_Activate();
}

bool frmTurnosNuevo::eventFilter(QObject* o, QEvent* e) {
    if (o == diasCalendario_ && e->type() == QEvent::MouseButtonPress) fechaAlPulsar_ = MV1->selectedDate();
    if (o == cboPro && e->type() == QEvent::FocusOut) {
        const auto razon = static_cast<QFocusEvent*>(e)->reason();
        // A drop-down or a message box taking the focus is no leaving of the box.
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason && cboPro_Validate())
            QTimer::singleShot(0, cboPro, [this] { cboPro->setFocus(); });
    }
    return QWidget::eventFilter(o, e);
}

// ---- Edit mode and rights ----

void frmTurnosNuevo::ModoEdicion(bool modo) {
    FramePaciente->setEnabled(modo);
    FrameProfesionales->setEnabled(!modo);
    FrameFecha->setEnabled(!modo);
    // Browse mode starts from enabled and the user's row narrows it; edit mode turns the
    // three buttons off whatever the rights.
    const Permisos::MapaBotones mapa{{QStringLiteral("cmdAgregar"), QStringLiteral("Guardar")},
                                     {QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar")},
                                     {QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")}};
    for (QPushButton* b : {cmdAgregar, cmdEliminar, cmdImprimir})
        b->setEnabled(!modo);
    Permisos::AplicaPermisos(this, modo, mapa);
    DerechoEliminar = Permisos::Derecho(this, QStringLiteral("Eliminar")).value_or(true);
    cmdHorarios->setEnabled(!modo);
    cmdAceptar->setEnabled(modo);
    cmdCancelar->setEnabled(modo);
    cmdSalir->setEnabled(!modo);
    grdTurnos->setEnabled(!modo);
}

// ---- The professional and the schedule panel ----

qlonglong frmTurnosNuevo::IdProfesional() const {
    return cboIdProf->currentText().trimmed().toLongLong();
}

void frmTurnosNuevo::IniciaGrillaHorarios() {
    Flex->Rows(2);
    Flex->Clear();
    Flex->FormatString(QStringLiteral("Día|^Horario|^Cons Nº"));
    const int anchos[] = {800, 1100, 700};
    for (int c = 0; c < 3; ++c) {
        Flex->ColWidth(c, anchos[c]);
        Flex->ColAlignment(c, c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
}

void frmTurnosNuevo::cboPro_Click(int indice) {
    Protege([this, indice] {
        List1->clear();
        cboIdProf->setCurrentIndex(indice);
        IniciaGrillaHorarios();
        RsHorariosDia = Turnos::BloquesProfesional(IdProfesional());
        if (RsHorariosDia->RecordCount() > 0) {
            cboNumero->clear();
            Flex->Redraw(false);
            int r = 0;
            for (RsHorariosDia->MoveFirst(); !RsHorariosDia->Eof(); RsHorariosDia->MoveNext()) {
                const QString dia = RsHorariosDia->Texto(QStringLiteral("Dia"));
                const QString inicio =
                    Turnos::FormatoHora(RsHorariosDia->Valor(QStringLiteral("HoraInicio")));
                const QString fin = Turnos::FormatoHora(RsHorariosDia->Valor(QStringLiteral("HoraFin")));
                const QString consultorio = RsHorariosDia->Texto(QStringLiteral("Consultorio"));
                List1->addItem(dia + QStringLiteral(" de ") + inicio + QStringLiteral(" a ") + fin +
                               QStringLiteral(" - ") + consultorio);
                cboNumero->addItem(RsHorariosDia->Texto(QStringLiteral("Numero")));
                ++r;
                Flex->Rows(r + 1);
                Flex->TextMatrix(r, 0, dia);
                Flex->TextMatrix(r, 1, inicio + QStringLiteral(" a ") + fin);
                Flex->TextMatrix(r, 2, consultorio);
            }
            Flex->Redraw(true);
            RsHorariosDia->Cierra();
        }
        if (List1->count() > 0) {
            MV1_DateClick(MV1->selectedDate());
        } else {
            lblTurnoLibre->clear();
            IniciaGrillaTurnos();
            IniciaGrillaHorarios();
        }
    });
}

bool frmTurnosNuevo::cboPro_Validate() {
    const QString t = cboPro->currentText();
    if (t.trimmed().isEmpty()) return false;
    if (cboPro->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) return false;
    Mensaje(QStringLiteral("Ingrese un valor de la lista"), Msg::vbInformation);
    return true;
}

// ---- The day ----

void frmTurnosNuevo::IniciaGrillaTurnos() {
    Turnos::IniciaGrillaTurnos(grdTurnos, Turnos::AnchosTurnos(AnchoPantallaPx));
}

void frmTurnosNuevo::ArmaGrillaTurnos() {
    cboHora->clear();
    const QVector<Turnos::Bloque> bloques = Turnos::LeeBloques(*RsHorariosDia);
    const QVector<Turnos::Reserva> reservas = Turnos::LeeReservas(*RsTurnosDia);
    const Turnos::DiaTurnos dia = Turnos::DisponeDia(MV1->selectedDate(), QDate::currentDate(), bloques,
                                                     reservas, AnchoPantallaPx, DerechoEliminar);
    Turnos::MuestraDiaTurnos(grdTurnos, dia);
    if (dia.duracionTurno) DuracionTurno = *dia.duracionTurno;
    cboHora->addItems(dia.horas);
    if (dia.eliminar) cmdEliminar->setEnabled(*dia.eliminar);
    if (dia.fin == Turnos::FinDia::Error) Mensaje(dia.error, Msg::vbCritical, TituloMensajes);
}

void frmTurnosNuevo::MV1_DateClick(const QDate&) {
    Protege([this] {
        const QDate d = MV1->selectedDate();
        if (!cboPro->currentText().trimmed().isEmpty()) {
            if (const auto motivo = Turnos::MotivoAusencia(IdProfesional(), d)) {
                Mensaje(QStringLiteral("El Profesional no atiende. Motivo: ") + *motivo + QStringLiteral(" "),
                        Msg::vbInformation, TituloMensajes);
                IniciaGrillaTurnos();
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
        lbldia->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
        cmdAsistencia->setEnabled(false);
        cmdComprobante->setEnabled(false);
        CargaRecordatorios();
        if (List1->count() == 0) return;

        const int nroDia = Turnos::NroDia(d);
        RsTurnosDia = Turnos::TurnosDia(IdProfesional(), d);
        RsHorariosDia = Turnos::BloquesDia(IdProfesional(), nroDia);
        IniciaGrillaTurnos();
        List1->setCurrentRow(-1);
        if (RsHorariosDia->RecordCount() == 0) {
            RsHorariosDia->Cierra();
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
        for (int i = 0; i < List1->count() && i < cboNumero->count(); ++i) {
            if (cboNumero->itemText(i).trimmed().toInt() != nroDia) continue;
            List1->item(i)->setSelected(true);
            cboNumero->setCurrentIndex(i);
            if (i + 1 < Flex->Rows())
                for (int c = 0; c < Flex->Cols(); ++c)
                    Flex->EstableceFondo(i + 1, c, DiaResaltado);
        }
    });
}

// ---- Reminders ----

void frmTurnosNuevo::CargaRecordatorios() {
    const RsPtr rs = Turnos::Recordatorios(MV1->selectedDate());
    Lista->clear();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        Lista->addItem(QString::number(Lista->count() + 1) + QStringLiteral("- ") +
                       rs->Texto(QStringLiteral("Descripcion")));
}

void frmTurnosNuevo::Lista_DblClick() {
    if (Lista->count() == 0) return;
    const QList<QListWidgetItem*> elegidos = Lista->selectedItems();
    QListWidgetItem* item = !elegidos.isEmpty() ? elegidos.first() : Lista->currentItem();
    if (!item) item = Lista->item(0);
    TextoRecordatorio = item->text();
    frmTurnosRecordatorioVer visor(this);
    visor.exec();
}

// ---- Shortcuts ----

void frmTurnosNuevo::XpBs1_Click() {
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
    Protege([] {
        if (Permisos::MenuHabilitado(QStringLiteral("MnuHorarios")))
            Ventanas::AbrePantalla(QStringLiteral("frmhorarios"));
    });
}

void frmTurnosNuevo::cmdSalir_Click() {
    close();
}
