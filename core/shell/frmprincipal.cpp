/*
 * Builds the main window, from which the other screens are opened and the program is left. Menu,
 * Opcion and Linea enter each menu item in items_, for lookup by name, and in orden_, which keeps
 * the order of creation. Form_Load turns the permission flags into enabled or disabled items,
 * while a toolbar button asks for the permission of its matching item when clicked. ArmaMenues has
 * to run before ArmaBarra, and ArmaFondo before ArmaMarcoOculto, because the later step uses
 * objects of the earlier one. Closing the window queues the exit of the program unless one is
 * already running.
 */
#include "core/shell/frmprincipal.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/platform/documentos.h"
#include "core/platform/programa.h"
#include "core/screens/escala.h"
#include "core/screens/permisos.h"
#include "core/shell/dibujos.h"
#include "core/shell/frmacerca.h"
#include "core/shell/frmopciones.h"
#include "core/shell/remoto.h"
#include "core/shell/salida.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

using namespace ModZelt;

namespace {
// While it holds a function, that function receives the documents to show; when empty,
// AbreDocumento uses the normal way. It is not a member, so one setting serves every window.
std::function<void(const QString&)> visorDocumentos;

// The hidden permission flags: items that exist only so that a permission row can name
// them and a screen can test them.
const char* const kOcultos[][2] = {
    {"MnuGruposAlimentos", "Grupos de Alimentos"},
    {"MnuIngestaABM", "Ingestas Diaria Recomendada"},
    {"MnuGruposLaboratorio", "Grupos de Analisis de Laboratorio"},
    {"MnuRecordatorio", "Recordatorio"},
    {"MnuGruposRecetas", "Grupos de Recetas"},
    {"MnuImprimirDietas", "Imprimir Dietas"},
    {"MnuHistoriaClinica", "Historia Clinica"},
    {"MnuHabitos", "Habitos"},
    {"MnuHabitosPreguntas", "Habitos Preguntas"},
    {"MnuHabitosAlimentos", "Habitos Alimentos"},
    {"MnuObservaciones", "Observaciones"},
    {"MnuAntropometria", "Antropometría"},
    {"MnuGraficas", "Gráficas"},
    {"MnuCalorias", "Calorias"},
    {"MnuTablas", "Tablas"},
    {"MnuDistribucionDiaria", "Distribución Diaria"},
    {"MnuSugerencias", "Sugerencias"},
    {"MnuReemplazos", "Reemplazos"},
    {"MnuMosaico", "Mosaico"},
    {"MnuPlatosImagen", "Platos"},
    {"MnuAnexo", "Anexo"},
    {"MnuTablaEdicionNueva", "Comentarios Tabla Alminentos"},
    {"MnuTablaEdicionEqui", "Equivalencias Tabla Alminentos"},
    {"MnuTablaDiariaEqui", "Equivalencias Tabla Diaria"},
    {"MnuRecetasComentarios", "Recetas Comentarios"},
    {"MnuRecetasEquivalencias", "Recetas Equivalencias"},
    {"MnuReemEditaEqui", "Equivalencias Reemplazos"},
};

// Toolbar keys, their gates and the screens they open.
struct BotonBarraDef {
    const char* clave;
    // Name of the menu item whose permission decides whether the button opens its screen.
    const char* menu;
    const char* pantalla;
};
// Salir has no gate and no screen: Toolbar1_ButtonClick handles its key before reading either.
const BotonBarraDef kBarra[] = {
    {"Alimentos", "MnuAlimentos", "frmAlimentos"},
    {"Pacientes", "MnuPacientes", "frmPersonas"},
    {"Turnos", "MnuTurnos", "frmTurnosNuevo"},
    {"Opciones", "MnuAjustes", "frmOpciones"},
    {"Salir", "", ""},
};

void AbrePantallaDe(const QString& pantalla) {
    if (pantalla == QLatin1String("frmOpciones")) {
        Ventanas::Abre<frmOpciones>();
        return;
    }
    // Screens of later subsystems open once the program defines them.
    Ventanas::AbrePantalla(pantalla);
}
} // namespace

void frmPrincipal::EstableceVisorDocumentos(std::function<void(const QString&)> visor) {
    visorDocumentos = std::move(visor);
}

frmPrincipal::frmPrincipal(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmPrincipal"));
    // Every other window is transient for this one, so it never covers an open screen.
    Ventanas::EstableceDuenio(this);
    setWindowTitle(QStringLiteral(" Ordavia."));
    setWindowIcon(Dibujos::IconoPrograma());
    // Maximised; without a window manager to honour that, the screen's whole work area.
    if (QScreen* s = QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());
    else
        resize(800, 600);
    setWindowState(Qt::WindowMaximized);
    ArmaMenues();
    ArmaBarra();
    ArmaFondo();
    ArmaMarcoOculto();
    // The window still opens; the error shows what went wrong.
    Protege([this] { Form_Load(); });
}

// Without padre the menu goes on the menu bar. The name is put on the menu's action as well,
// because items_ and orden_ hold actions and the permission flags are looked up by the action's
// object name.
QMenu* frmPrincipal::Menu(const QString& nombre, const QString& texto, QMenu* padre) {
    QMenu* m = padre ? padre->addMenu(texto) : menuBar()->addMenu(texto);
    m->setObjectName(nombre);
    m->menuAction()->setObjectName(nombre);
    items_.insert(nombre, m->menuAction());
    orden_.append(m->menuAction());
    return m;
}

// With an empty pantalla the item gets no handler: the caller connects its own, or leaves the item
// as a mere flag. nombre has to be unique, since a second insert under it would replace the first
// in items_ while orden_ kept both.
QAction* frmPrincipal::Opcion(QMenu* menu, const QString& nombre, const QString& texto,
                              const QString& pantalla) {
    QAction* a = menu->addAction(texto);
    a->setObjectName(nombre);
    items_.insert(nombre, a);
    orden_.append(a);
    if (!pantalla.isEmpty())
        connect(a, &QAction::triggered, this, [pantalla] { Protege([&] { AbrePantallaDe(pantalla); }); });
    return a;
}

// A separator is named and listed like the other items, so it has a permission flag and takes a
// number in CargaNombresMenu.
QAction* frmPrincipal::Linea(QMenu* menu, const QString& nombre) {
    QAction* a = menu->addSeparator();
    a->setObjectName(nombre);
    // No text: a separator with a text is drawn as a section heading, the "-" showing.
    items_.insert(nombre, a);
    orden_.append(a);
    return a;
}

// The order of these calls is also the numbering CargaNombresMenu writes: MnuArchivos is 1,
// MnuAlimentos 2, MnuComponentes 3, and the separator Linea6 is 12. Inserting or moving an item
// shifts the numbers of those after it.
void frmPrincipal::ArmaMenues() {
    QMenu* archivos = Menu(QStringLiteral("MnuArchivos"), QStringLiteral("&Archivos"));
    Opcion(archivos, QStringLiteral("MnuAlimentos"), QStringLiteral("&Alimentos"),
           QStringLiteral("frmAlimentos"));
    Opcion(archivos, QStringLiteral("MnuComponentes"), QStringLiteral("&Componentes"),
           QStringLiteral("frmComponentes"));
    Opcion(archivos, QStringLiteral("MnuIngestas"), QStringLiteral("Ingestas Diarias"),
           QStringLiteral("frmIngestasDiarias"));
    // Hidden, yet still listed, so its flag is set and it keeps number 5.
    Opcion(archivos, QStringLiteral("MnuEquivalencias"), QStringLiteral("Alimentos y Equivalencias"),
           QStringLiteral("frmAlimentosyEquivalencias"))
        ->setVisible(false);
    Opcion(archivos, QStringLiteral("MnuReemplazosSel"), QStringLiteral("Alimentos y Reemplazos"),
           QStringLiteral("frmReemplazosyAlimentos"));
    Opcion(archivos, QStringLiteral("MnuComentarios"), QStringLiteral("&Comentarios"),
           QStringLiteral("frmComentarios"));
    Opcion(archivos, QStringLiteral("MnuRecomendaciones"), QStringLiteral("&Recomendaciones"),
           QStringLiteral("frmRecomendaciones"));
    Opcion(archivos, QStringLiteral("MnuIngestasDiarias"), QStringLiteral("&Ingestas Diarias Recomendadas"),
           QStringLiteral("frmIDR"));
    Opcion(archivos, QStringLiteral("MnuPlatos"), QStringLiteral("&Componentes para Platos"),
           QStringLiteral("frmPlatosComponentes"));
    Opcion(archivos, QStringLiteral("MnuDatos"), QStringLiteral("&Datos Antropométricos"),
           QStringLiteral("frmAntropometriaDatos"));
    Linea(archivos, QStringLiteral("Linea6"));
    Opcion(archivos, QStringLiteral("MnuAnalisis"), QStringLiteral("&Analisis de Laboratorio"),
           QStringLiteral("frmAnalisis"));
    Opcion(archivos, QStringLiteral("MnuPatologias"), QStringLiteral("&Patologías"),
           QStringLiteral("frmPatologias"));
    Linea(archivos, QStringLiteral("Linea11"));
    Opcion(archivos, QStringLiteral("MnuLocalidades"), QStringLiteral("&Localidades"),
           QStringLiteral("frmlocalidades"));
    Opcion(archivos, QStringLiteral("MnuObras"), QStringLiteral("Obras Sociales"), QStringLiteral("frmobra"));
    Linea(archivos, QStringLiteral("Linea4"));
    Opcion(archivos, QStringLiteral("MnuHorarios"), QStringLiteral("&Horarios "),
           QStringLiteral("frmhorarios"));
    Opcion(archivos, QStringLiteral("MnuFeriados"), QStringLiteral("&Feriados"),
           QStringLiteral("frmFeriados"));
    Opcion(archivos, QStringLiteral("MnuVacaciones"), QStringLiteral("&Vacaciones"),
           QStringLiteral("frmVacaciones"));
    Linea(archivos, QStringLiteral("Linea5"));
    connect(Opcion(archivos, QStringLiteral("MnuSalir"), QStringLiteral("&Salir")), &QAction::triggered, this,
            &frmPrincipal::MnuSalir_Click);

    QMenu* utilidades = Menu(QStringLiteral("MnuUtilidades"), QStringLiteral("&Utilidades"));
    Opcion(utilidades, QStringLiteral("MnuTurnos"), QStringLiteral("&Turnos"),
           QStringLiteral("frmTurnosNuevo"));
    Linea(utilidades, QStringLiteral("Linea22"));
    Opcion(utilidades, QStringLiteral("MnuRecetas"), QStringLiteral("Recetas"), QStringLiteral("frmRecetas"));
    Linea(utilidades, QStringLiteral("Linea7"));
    Opcion(utilidades, QStringLiteral("MnuListados"), QStringLiteral("&Listados"),
           QStringLiteral("frminformes"));
    Linea(utilidades, QStringLiteral("Linea10"));
    Opcion(utilidades, QStringLiteral("MnuAjustes"), QStringLiteral("&Opciones"),
           QStringLiteral("frmOpciones"));

    QMenu* nutricion = Menu(QStringLiteral("MnuNutricion"), QStringLiteral("&Nutrición"));
    Opcion(nutricion, QStringLiteral("MnuPacientes"), QStringLiteral("&Pacientes"),
           QStringLiteral("frmPersonas"));
    Linea(nutricion, QStringLiteral("Linea9"))->setVisible(false);

    QMenu* seguridad = Menu(QStringLiteral("MnuSeguridad"), QStringLiteral("&Seguridad"));
    Opcion(seguridad, QStringLiteral("MnuUsuarios"), QStringLiteral("&Usuarios"),
           QStringLiteral("frmusuarios"));
    Linea(seguridad, QStringLiteral("Linea8"));
    connect(Opcion(seguridad, QStringLiteral("MnuPermisos"), QStringLiteral("&Permisos")),
            &QAction::triggered, this, &frmPrincipal::MnuPermisos_Click);

    QMenu* datos = Menu(QStringLiteral("MnuDatosDB"), QStringLiteral("&Datos"));
    Opcion(datos, QStringLiteral("MnuExportar"), QStringLiteral("Exportar Datos"),
           QStringLiteral("frmExportarDatos"));

    QMenu* acerca = Menu(QStringLiteral("MnuAcerca"), QStringLiteral("&Acerca de ..."));
    connect(Opcion(acerca, QStringLiteral("MnuAcercaDe"), QStringLiteral("&Acerca de Tavelo")),
            &QAction::triggered, this, &frmPrincipal::MnuAcercaDe_Click);
    Linea(acerca, QStringLiteral("Linea21"));
    connect(Opcion(acerca, QStringLiteral("MnuDieta"), QStringLiteral("&Ver Modelo de Dieta")),
            &QAction::triggered, this, &frmPrincipal::MnuDieta_Click);
    connect(Opcion(acerca, QStringLiteral("MnuManual"), QStringLiteral("&Manual del Usuario")),
            &QAction::triggered, this, &frmPrincipal::MnuManual_Click);
    connect(Opcion(acerca, QStringLiteral("MnuActualizacion"), QStringLiteral("&Actualizaciones")),
            &QAction::triggered, this, &frmPrincipal::MnuActualizacion_Click);

    QMenu* ocultos = Menu(QStringLiteral("MnuOculto"), QStringLiteral("&Ocultos"));
    // Hiding the menu's action takes the whole menu off the bar, while its items stay in items_
    // and orden_ and so receive flags in Form_Load.
    ocultos->menuAction()->setVisible(false);
    for (const auto& o : kOcultos)
        Opcion(ocultos, QString::fromUtf8(o[0]), QString::fromUtf8(o[1]));

    // Mode 3 is the remote one; just there do the export menu and the updates item show.
    // Form_Activate sets the same two again.
    const bool remoto = CodigoEdicion == 3;
    items_.value(QStringLiteral("MnuDatosDB"))->setVisible(remoto);
    items_.value(QStringLiteral("MnuActualizacion"))->setVisible(remoto);
}

void frmPrincipal::ArmaBarra() {
    Toolbar1 = addToolBar(QString());
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->toggleViewAction()->setVisible(false);
    // Together with the hidden toggle action this keeps the user from removing the bar:
    // QMainWindow's own context menu would offer to hide it.
    setContextMenuPolicy(Qt::NoContextMenu);
    for (const auto& b : kBarra) {
        // For Opciones the caption "&Opciones" becomes "Opciones"; text() returns a copy, so the
        // menu item keeps its accelerator. The lookup needs MnuAjustes to exist already.
        const QString clave = QString::fromUtf8(b.clave);
        // The tool tip of "Opciones" is the caption of its menu item without the accelerator.
        const QString ayuda =
            clave == QLatin1String("Opciones")
                ? items_.value(QStringLiteral("MnuAjustes"))->text().remove(QLatin1Char('&'))
                : clave;
        QAction* a = Toolbar1->addAction(Dibujos::IconoBarra(clave), ayuda);
        a->setObjectName(QStringLiteral("Toolbar1_") + clave);
        a->setToolTip(ayuda);
        a->setData(clave);
        botones_.insert(clave, a);
        connect(a, &QAction::triggered, this, [this, clave] { Toolbar1_ButtonClick(clave); });
    }

    barra = statusBar();
    barra->setObjectName(QStringLiteral("barra"));
    barra->setSizeGripEnabled(false);
    panel_ = new QLabel(barra);
    panel_->setObjectName(QStringLiteral("barra_Panel1"));
    // Plain text, so that a user name with characters such as < is shown as it is.
    panel_->setTextFormat(Qt::PlainText);
    barra->addWidget(panel_, 1);
}

void frmPrincipal::ArmaFondo() {
    fondo_ = new QWidget(this);
    fondo_->setObjectName(QStringLiteral("fondo"));
    fondo_->setAutoFillBackground(true);
    QPalette pal = fondo_->palette();
    pal.setColor(QPalette::Window, Dibujos::ColorVB(0x808080));
    fondo_->setPalette(pal);
    setCentralWidget(fondo_);

    Shape2 = new QFrame(fondo_);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setStyleSheet(
        QStringLiteral("QFrame#Shape2 { border: 3px solid #C0C0C0; background: transparent; }"));

    Image2 = new QLabel(fondo_);
    Image2->setObjectName(QStringLiteral("Image2"));
    // The picture is drawn once at 800 x 560 and stretched to the label, so UbicaFondo has only to
    // change the label's geometry.
    Image2->setScaledContents(true);
    Image2->setPixmap(Dibujos::FondoPrincipal(QSize(800, 560)));
    // Image2 was created later and would lie over the border; raising Shape2 puts it on top, and
    // its transparent inside lets the picture through. The labels made after this call lie above
    // both.
    Shape2->raise();

    ucImage1 = new QLabel(fondo_);
    ucImage1->setObjectName(QStringLiteral("ucImage1"));
    ucImage1->setAttribute(Qt::WA_TranslucentBackground);
    ucImage1->setAlignment(Qt::AlignCenter);

    Label1 = new QLabel(QStringLiteral("Ordavia"), fondo_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(21.75);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: #C0C0C0; background: transparent;"));

    lblpantallaprincipal = new QLabel(fondo_);
    lblpantallaprincipal->setObjectName(QStringLiteral("lblpantallaprincipal"));
    lblpantallaprincipal->setTextFormat(Qt::PlainText);
    QFont g(QStringLiteral("Haettenschweiler"));
    g.setPointSizeF(15.75);
    lblpantallaprincipal->setFont(g);
    lblpantallaprincipal->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    UbicaFondo();
}

void frmPrincipal::ArmaMarcoOculto() {
    Frame1 = new QFrame(fondo_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 8, 200, 100);
    Frame1->hide();
    const struct {
        QPushButton** boton;
        const char* nombre;
        const char* texto;
        void (frmPrincipal::*accion)();
    } botones[] = {{&cmdModulos, "cmdModulos", "Módulos", &frmPrincipal::cmdModulos_Click},
                   {&Command1, "Command1", "Nombres de los Menues", &frmPrincipal::Command1_Click},
                   {&Command24, "Command24", "Cargar Nombre Menu", &frmPrincipal::Command24_Click}};
    // Steps of 32 give tops at 4, 36 and 68; with a height of 28 the last button ends at 96,
    // inside the frame's 100.
    int y = 4;
    for (const auto& b : botones) {
        *b.boton = new QPushButton(QString::fromUtf8(b.texto), Frame1);
        (*b.boton)->setObjectName(QString::fromLatin1(b.nombre));
        (*b.boton)->setGeometry(4, y, 190, 28);
        connect(*b.boton, &QPushButton::clicked, this, b.accion);
        y += 32;
    }
}

void frmPrincipal::cmdModulos_Click() {
    Protege([] { AbrePantallaDe(QStringLiteral("frmUsuariosModulos")); });
}

// Writes the captions in capitals; Command24_Click does the same with the captions as they stand.
void frmPrincipal::Command1_Click() {
    CargaNombresMenu(true);
}

void frmPrincipal::Command24_Click() {
    CargaNombresMenu(false);
}

void frmPrincipal::CargaNombresMenu(bool mayusculas) {
    if (Mensaje(
            QStringLiteral("Este código carga los nombres del menu en una tabla de la base. Desea continuar"),
            Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) != Msg::vbYes)
        return;
    try {
        // All the items or none: a clash with an existing number leaves the table as it was.
        Transaccion t;
        // Raised before use, so the first row is 1, MnuArchivos, "&Archivos", or "&ARCHIVOS" in
        // capitals: the accelerator mark is stored too.
        int id = 0;
        for (QAction* a : orden_) {
            // A separator's caption is its line, "-".
            const QString caption = a->isSeparator() ? QStringLiteral("-") : a->text();
            Ejecuta(QStringLiteral("INSERT INTO UsuariosModulos (IdModulo, Menues, Nombre) VALUES (?, ?, ?)"),
                    {++id, a->objectName(), mayusculas ? caption.toUpper() : caption});
        }
        t.Confirma();
    } catch (const std::exception& e) {
        // The transaction object is already destroyed here, since leaving the try block unwinds it
        // first; the error box therefore does not wait with it alive.
        MuestraError(e);
        return;
    }
    Mensaje(QStringLiteral("Proceso termiando"), Msg::vbInformation, TituloMensajes);
}

void frmPrincipal::UbicaFondo() {
    // A resize can arrive before ArmaFondo has made the background.
    if (!fondo_) return;
    const QRect r = fondo_->rect();
    Image2->setGeometry(r.adjusted(3, 3, -3, -3));
    Shape2->setGeometry(r);
    // A third of the shorter side, but at least 64. For an area of 900 x 600, lado is 200, the
    // centre is (449, 299) and the logo's corner lands at (349, 133), a third of its size above
    // the middle; Label1 then starts at 332 + 8 = 340.
    const int lado = qMax(64, qMin(r.width(), r.height()) / 3);
    ucImage1->setGeometry(r.center().x() - lado / 2, r.center().y() - lado / 2 - lado / 3, lado, lado);
    ucImage1->setPixmap(Dibujos::Logo(QSize(lado, lado)));
    const int alto = Label1->sizeHint().height();
    Label1->setGeometry(0, ucImage1->geometry().bottom() + 8, r.width(), alto);
    // adjustSize comes first because the position is reckoned from the bottom with the label's new
    // height.
    lblpantallaprincipal->adjustSize();
    lblpantallaprincipal->move(Px(360), r.height() - lblpantallaprincipal->height() - Px(360));
}

// The children of fondo_ are in no layout, so each change of size has to place them again.
void frmPrincipal::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    UbicaFondo();
}

void frmPrincipal::Form_Load() {
    // Every item is declared with its design state; the user's rows then set theirs.
    for (QAction* a : orden_)
        Permisos::EstableceFlagMenu(a->objectName(), true);
    // Must stand between the two loops: before the first, its result would be overwritten with
    // true; after the second, it would not reach the actions.
    Permisos::HabilitaMenues();
    // The menus are in orden_ too, and disabling the action of a menu makes everything under it
    // unreachable.
    for (QAction* a : orden_)
        a->setEnabled(Permisos::FlagMenu(a->objectName()));

    panel_->setText(QStringLiteral("Usuario:  ") + NombreUsuarioActual +
                    QStringLiteral("  -  Conectado a: ") + ConectadoA);
    lblpantallaprincipal->setText(TituloPantallaPrincipal);
    // The title label was empty when ArmaFondo placed it; its new size needs a new position.
    UbicaFondo();
    AjustaResolucion(this);
}

// Runs at each activation of the window, not once, so in mode 3 PrimeraActivacionWeb is called
// every time.
void frmPrincipal::Form_Activate() {
    if (CodigoEdicion == 3) PrimeraActivacionWeb(this);
    const bool remoto = CodigoEdicion == 3;
    items_.value(QStringLiteral("MnuDatosDB"))->setVisible(remoto);
    items_.value(QStringLiteral("MnuActualizacion"))->setVisible(remoto);
}

bool frmPrincipal::event(QEvent* e) {
    const bool r = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate) {
        // Keeps an error in here from passing through Qt's event loop, which does not support
        // exceptions thrown from handlers.
        Protege([&] { Form_Activate(); });
    }
    return r;
}

void frmPrincipal::closeEvent(QCloseEvent* e) {
    // The unload is never cancelled; in the remote mode the exit row goes first.
    e->accept();
    // Called on each close in mode 3, also when an exit is already running.
    if (CodigoEdicion == 3) RegistraSalidaWeb();
    // Closed by its frame: the exit runs once this window's close is over (it unloads the
    // window itself too). Within an exit already running, that exit goes on.
    // A window that is gone by then was unloaded along with all the others, by an exit or
    // an unload that is not ours to finish.
    if (!EnSalida())
        QMetaObject::invokeMethod(
            qApp,
            [yo = QPointer<frmPrincipal>(this)] {
                // Both are tested again because time passes between queueing and running: yo is
                // null if the window has been destroyed, and an exit may have begun meanwhile. The
                // call is bound to qApp, so it is delivered even without the window.
                if (yo && !EnSalida()) SalePrograma();
            },
            Qt::QueuedConnection);
}

// Gives null for a name that was never entered, so the result needs a test before use.
QAction* frmPrincipal::Item(const QString& nombre) const {
    return items_.value(nombre);
}
QList<QAction*> frmPrincipal::Items() const {
    return orden_;
}
// Keys are those of kBarra, such as Turnos, not menu names; an unknown one gives null.
QAction* frmPrincipal::BotonBarra(const QString& clave) const {
    return botones_.value(clave);
}
QString frmPrincipal::TextoBarra() const {
    return panel_->text();
}

// Finds the row of the key: Turnos asks for the permission of MnuTurnos and, if it is granted,
// opens frmTurnosNuevo.
void frmPrincipal::Toolbar1_ButtonClick(const QString& clave) {
    Protege([&] {
        for (const auto& b : kBarra) {
            if (clave != QString::fromUtf8(b.clave)) continue;
            // Leaving is not subject to a permission, so it is tested before the gate.
            if (clave == QLatin1String("Salir")) {
                MnuSalir_Click();
                return;
            }
            if (Permisos::MenuHabilitado(QString::fromUtf8(b.menu)))
                AbrePantallaDe(QString::fromUtf8(b.pantalla));
            return;
        }
        Mensaje(QStringLiteral("Función deshabilitada para este Usuario"), Msg::vbCritical, TituloMensajes);
    });
}

// Starts the exit directly instead of closing the window; a closeEvent that arrives while the exit
// runs finds EnSalida true and queues nothing more.
void frmPrincipal::MnuSalir_Click() {
    SalePrograma();
}

void frmPrincipal::MnuPermisos_Click() {
    Mensaje(QStringLiteral("Opción NO disponible en esta versión"), Msg::vbCritical,
            QStringLiteral("Atención"));
}

void frmPrincipal::MnuAcercaDe_Click() {
    frmacerca acerca(this);
    acerca.exec();
}

void frmPrincipal::AbreDocumento(const QString& archivo) {
    // A missing file shows nothing of ours; a workstation without a viewer for it says so.
    const QString ruta = RutaPrograma(archivo);
    // A viewer set beforehand takes over completely: neither the normal opening nor its message is
    // used.
    if (visorDocumentos) {
        visorDocumentos(ruta);
        return;
    }
    // The qualification is required: inside this class the plain name finds the member function,
    // which takes a single argument. ruta is copied into the callback, so it stays valid whenever
    // that runs.
    ModZelt::AbreDocumento(ruta, [ruta] {
        Mensaje(QStringLiteral("No hay un programa instalado para abrir el archivo %1").arg(ruta),
                Msg::vbExclamation, TituloMensajes);
    });
}

void frmPrincipal::MnuDieta_Click() {
    AbreDocumento(QStringLiteral("Modelo de Dieta.pdf"));
}
void frmPrincipal::MnuManual_Click() {
    AbreDocumento(QStringLiteral("ManualTavelo.pdf"));
}

void frmPrincipal::MnuActualizacion_Click() {
    // The menu item that leads here is visible just in mode 3.
    Protege([&] { MuestraActualizaciones(this); });
}
