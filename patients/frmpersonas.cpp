/*
 * Runs the patient master screen: it finds, shows, adds, changes and deletes rows of Padron and
 * opens the other screens for the chosen patient. The text boxes, many of them hidden, are the
 * working copy of the record: SeleccionaCodigo fills them from the database and sets the lists,
 * pickers and photo, and cmdAceptar_Click copies lists and pickers back before ValidaDatos checks
 * and GrabaRegistro writes. The code box keeps the number the patient was loaded under while box 0
 * holds the number to save, so a difference between them while modifying means a renumbering.
 * Agregando and Modificando choose between insert and update, and stop a reactivation from reading
 * over unsaved typing.
 */
#include "patients/frmpersonas.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/historial.h"
#include "core/platform/dialogoarchivos.h"
#include "core/platform/programa.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "core/shell/frmbuscarvariable.h"
#include "patients/frmlocalidades.h"
#include "patients/frmobra.h"
#include "patients/frmobservaciones.h"
#include "patients/frmpersonasimp.h"
#include "patients/grillaeventos.h"
#include "patients/padron.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

using namespace ModZelt;

namespace {

// Doubles as the pickers' minimum date and their mark for empty, so this very day cannot be
// entered as a real date.
const QDate FechaNinguna(1800, 1, 1); // the pickers' "no date"
// Counted from 0 in Cajas, where it is the last entry; a row inserted above it shifts this number.
constexpr int kFoto = 28;             // the photo's path, ImagenRuta

// Box index, caption, column, letter; the visible ones are placed by hand below.
struct CajaPadron {
    const char* etiqueta;
    const char* columna;
    const char* letra;
};
// The position in this table is the box number used all over the class, as in Caja(4) for the
// birth date or PoneCaja(17, ...). New entries therefore belong at the end, or every such number
// has to be adjusted.
const CajaPadron Cajas[] = {{"Nº Documento", "IdPadron", "N"},
                            {"Tipo Doc.", "TipoDoc", "C"},
                            {"Apellido y Nombre", "Apellido", "C"},
                            {"", "Nombre", "C"},
                            {"F. Nacimiento", "Fecha_Nacimiento", "F"},
                            {"F. Ingreso", "Fecha_Ingreso", "F"},
                            {"Sexo", "Sexo", "C"},
                            {"G. Sanguineo", "GrupoSan", "C"},
                            {"Estado Civil", "EstadoCivil", "C"},
                            {"Teléfono", "Telefono", "C"},
                            {"Celular", "Celular", "C"},
                            {"Domicilio", "Domicilio", "C"},
                            {"E-Mail:", "Email", "C"},
                            {"CP", "CodPostal", "C"},
                            {"Localidad", "IdLocalidad", "C"},
                            {"Obra Social", "IdObra", "C"},
                            {"Ocupación:", "Ocupacion", "C"},
                            {"", "IdCategoria", "C"},
                            {"", "Matricula", "C"},
                            {"Observaciones", "Observaciones", "C"},
                            {"", "Talla", "C"},
                            {"", "Peso", "C"},
                            {"", "CCintura", "C"},
                            {"", "CCadera", "C"},
                            {"", "CMu", "C"},
                            {"", "PNi", "C"},
                            {"", "PAdole", "C"},
                            {"", "PHabitual", "C"},
                            {"Fotografía:", "ImagenRuta", "C"}};
// Boxes not listed here stay hidden but still carry values. Numbers 1, 4 to 8, 14 and 15 are fed
// from lists and pickers when saving, and 17 is set by code.
const int Visibles[] = {0, 2, 9, 10, 11, 12, 13, 16, 19};

DefinicionABM DefinicionPersonas() {
    DefinicionABM d;
    d.nombre = QStringLiteral("frmPersonas");
    d.titulo = QStringLiteral(" Pacientes");
    d.ancho = 11820;
    d.alto = 8700;
    d.tabla = QStringLiteral("Padron");
    d.campoClave = QStringLiteral("IdPadron");
    d.tituloMarco = QStringLiteral("Datos Generales");
    d.nombreLista = QStringLiteral("DgPersonas");
    for (const CajaPadron& c : Cajas) {
        CajaABM k = CajaABM::De(c.etiqueta, c.columna, c.letra);
        // The loop variable is a reference into the array, so subtracting the array's start gives
        // the box number; iterating by copy would break this. For "Apellido" the difference is 2,
        // which is in Visibles, so oculta becomes false.
        k.oculta = !std::count(std::begin(Visibles), std::end(Visibles), int(&c - Cajas));
        d.cajas.append(k);
    }
    d.cajas[0].azul = d.cajas[0].negrita = true;
    d.cajas[19].multilinea = true;
    return d;
}

} // namespace

// Arma has to run before the activation callback can fire, because Form_Activate may load a
// patient into the lists and pickers that Arma creates.
frmPersonas::frmPersonas(QWidget* parent) : FormularioABM(DefinicionPersonas(), parent) {
    Arma();
    VigilaActivacion(this, [this] { Form_Activate(); });
}

// The order is a contract: a row's position is its index here, ListView_ItemClick treats 1 and 2
// specially, and ArmaLanzador takes its colours by the same index. The static vector is built on
// the first call, so the returned reference stays valid afterwards.
const QVector<frmPersonas::ItemLanzador>& frmPersonas::ItemsLanzador() {
    static const QVector<ItemLanzador> items{
        {QStringLiteral("Historia Clínica"), QStringLiteral("MnuHistoriaClinica"),
         QStringLiteral("frmPersonasAP")},
        {QStringLiteral("Hábitos\n   Alimentarios"), QStringLiteral("MnuHabitos"),
         QStringLiteral("frmHabitos")},
        {QStringLiteral("Observaciones"), QStringLiteral("MnuObservaciones"),
         QStringLiteral("frmObservaciones")},
        {QStringLiteral("Antropometría"), QStringLiteral("MnuAntropometria"),
         QStringLiteral("frmAntropometriaNuevo")},
        {QStringLiteral("Calorías"), QStringLiteral("MnuCalorias"), QStringLiteral("frmCalorias")},
        {QStringLiteral("Tablas"), QStringLiteral("MnuTablas"), QStringLiteral("frmTabla")},
        {QStringLiteral("Dist. Diaria"), QStringLiteral("MnuDistribucionDiaria"),
         QStringLiteral("frmTablaDiaria")},
        {QStringLiteral("Sugerencias"), QStringLiteral("MnuSugerencias"),
         QStringLiteral("frmRecomendacionesSel")},
        {QStringLiteral("Reemplazos"), QStringLiteral("MnuReemplazosSel"), QStringLiteral("frmReemEdita")},
        {QStringLiteral("Mosaico"), QStringLiteral("MnuMosaico"), QStringLiteral("frmMosaico")},
        {QStringLiteral("Platos"), QStringLiteral("MnuPlatosImagen"), QStringLiteral("frmGraficarPlato")},
        {QStringLiteral("Anexo"), QStringLiteral("MnuAnexo"), QStringLiteral("frmAnexo")}};
    return items;
}

// ---- Layout ----

void frmPersonas::Arma() {
    const int m = 8;
    auto nuevaLista = [this](const char* nombre) {
        return new ListaCodigos(QString::fromLatin1(nombre), Frame1);
    };
    auto etiqueta = [this](const QString& texto, const QString& nombre) {
        auto* l = new QLabel(texto, Frame1);
        l->setObjectName(nombre);
        return l;
    };
    // A caption and its element at pixel positions; both stay readable in browse mode.
    auto par = [](QLabel* l, QWidget* w, int x, int y, int anchoEtiqueta, int ancho, int alto = 21) {
        // The layout is counted in pixels while Ubica is given twips, so every figure is converted
        // here and nowhere else.
        Ubica(l, w, int(Twips(x)), int(Twips(y)), int(Twips(anchoEtiqueta)), int(Twips(ancho)),
              int(Twips(alto)));
    };

    // The code box and the search button; no list and no filter.
    lblCodigo->setText(QStringLiteral("Nº Documento:"));
    lblCodigo->setGeometry(m, m, 112, 21);
    txtCodigo->setToolTip(QStringLiteral("Ingrese el Nº de Documento"));
    txtCodigo->setGeometry(m + 114, m, 110, 21);
    cmdBuscar = Boton(this, QStringLiteral("cmdBuscar"), QStringLiteral("..."));
    cmdBuscar->setToolTip(QStringLiteral("Buscar Paciente"));
    cmdBuscar->setGeometry(m + 228, m - 1, 30, 23);
    Grilla->hide();
    MarcoFiltro->hide();
    Label1->hide();
    lbltotal->hide();
    for (int i = 0; i < lblLabels.size(); ++i)
        lblLabels[i]->hide();

    // The data frame.
    Frame1->setGeometry(m, m + 30, 610, 310);
    // Places a box of the definition together with its own caption. All captions were hidden just
    // above, so only those placed through this helper become visible again; a caption for a hidden
    // box stays out of the frame.
    auto ubica = [&](int i, int x, int y, int anchoEtiqueta, int ancho, int alto = 21) {
        par(lblLabels[i], txtFields[i], x, y, anchoEtiqueta, ancho, alto);
        lblLabels[i]->show();
    };
    // Two columns of caption and element; the photo takes the frame's right.
    const int x1 = m + 112, x2 = 318, x2e = 398;
    // Each row advances by 26 pixels, 21 for the element and 5 of gap. The ten rows start at 20,
    // 46, 72 and so on up to 254, where the observations box of 40 ends at 294, inside the frame's
    // 310.
    int y = 20;
    ubica(0, m, y, 112, 100);
    cboTipo1 = nuevaLista("cboTipo1");
    par(etiqueta(QStringLiteral("Tipo Doc."), QStringLiteral("lblTipo")), cboTipo1, x2, y, x2e - x2, 100);
    y += 26;
    ubica(2, m, y, 112, 378);
    y += 26;
    DT1 = new QDateEdit(Frame1);
    DT1->setObjectName(QStringLiteral("DT1"));
    par(etiqueta(QStringLiteral("F. Nacimiento"), QStringLiteral("lblNacimiento")), DT1, m, y, x1 - m, 100);
    lblEdad = new QLabel(Frame1);
    lblEdad->setObjectName(QStringLiteral("lblEdad"));
    lblEdad->setTextFormat(Qt::PlainText);
    lblEdad->setAlignment(Qt::AlignCenter);
    par(etiqueta(QStringLiteral("Edad:"), QStringLiteral("lblEdadTitulo")), lblEdad, 223, y, 35, 24);
    // This caption is only the unit after the age, so there is no element to place beside it.
    par(etiqueta(QStringLiteral("años"), QStringLiteral("lblAnios")), nullptr, 282, y, 32, 0);
    DT2 = new QDateEdit(Frame1);
    DT2->setObjectName(QStringLiteral("DT2"));
    par(etiqueta(QStringLiteral("F. Ingreso"), QStringLiteral("lblIngreso")), DT2, x2, y, x2e - x2, 100);
    for (QDateEdit* d : {DT1, DT2}) {
        // The calendar popup must be switched on before PermiteFechaVacia, because the filter
        // installed there asks the picker for its calendar widget, which exists only for a picker
        // with a popup.
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        PermiteFechaVacia(d);
        d->setDate(QDate::currentDate());
    }
    y += 26;
    cboSexo = nuevaLista("cboSexo");
    cboSexo->Entradas({QStringLiteral("VARON"), QStringLiteral("MUJER")});
    par(etiqueta(QStringLiteral("Sexo"), QStringLiteral("lblSexo")), cboSexo, m, y, x1 - m, 100);
    cboGSan = nuevaLista("cboGSan");
    cboGSan->Entradas({QStringLiteral("A +"), QStringLiteral("B +"), QStringLiteral("AB +"),
                       QStringLiteral("0 +"), QStringLiteral("A -"), QStringLiteral("B -"),
                       QStringLiteral("AB -"), QStringLiteral("0 -")});
    par(etiqueta(QStringLiteral("G. Sanguineo"), QStringLiteral("lblGSan")), cboGSan, x2, y, x2e - x2, 64);
    y += 26;
    cboECivil = nuevaLista("cboECivil");
    cboECivil->Entradas({QStringLiteral("Soltero /a"), QStringLiteral("Casado /a"),
                         QStringLiteral("Divorciado /a"), QStringLiteral("Viudo /a"),
                         QStringLiteral("Pareja Estable"), QStringLiteral("Otras ...")});
    par(etiqueta(QStringLiteral("Estado Civil"), QStringLiteral("lblECivil")), cboECivil, m, y, x1 - m, 140);
    ubica(16, x2, y, 80, 100);
    y += 26;
    ubica(9, m, y, 112, 180);
    ubica(10, x2, y, 80, 100);
    y += 26;
    ubica(11, m, y, 112, 180);
    ubica(13, x2, y, 80, 100);
    y += 26;
    ubica(12, m, y, 112, 378);
    y += 26;
    cboLocalidad = nuevaLista("cboLocalidad");
    par(etiqueta(QStringLiteral("Localidad"), QStringLiteral("lblLocalidad")), cboLocalidad, m, y, x1 - m,
        150);
    XpBs1 = Boton(Frame1, QStringLiteral("XpBs1"), QStringLiteral("+"));
    XpBs1->setToolTip(QStringLiteral("Nueva Localidad"));
    // The list starts at x1 and is 150 wide, so 152 leaves two pixels before the button. The
    // insurer's button follows the same sum: 300 + 70 + 104 + 2 = 476.
    XpBs1->setGeometry(x1 + 152, y, 22, 21);
    cboObra = nuevaLista("cboObra");
    par(etiqueta(QStringLiteral("Obra Social"), QStringLiteral("lblObra")), cboObra, 300, y, 70, 104);
    XpBs2 = Boton(Frame1, QStringLiteral("XpBs2"), QStringLiteral("+"));
    XpBs2->setToolTip(QStringLiteral("Nueva Obra Social"));
    XpBs2->setGeometry(476, y, 22, 21);
    // The document type is given no key column because its text is what gets stored; the locality
    // and the insurer are stored by key and shown by description.
    cboTipo1->Consulta(Padron::ConsultaTiposDoc, QStringLiteral("Descripcion"));
    cboLocalidad->Consulta(Padron::ConsultaLocalidades, QStringLiteral("Descripcion"),
                           QStringLiteral("IdLocalidad"));
    cboObra->Consulta(Padron::ConsultaObras, QStringLiteral("Descripcion"), QStringLiteral("IdObra"));
    // The document type is only picked, never typed; the fixed lists are read once.
    cboTipo1->SoloElegir(true);
    cboTipo1->ValidaAlSalir(false);
    // The locality and the insurer are left out of this loop, since their "+" buttons lead to
    // screens where new entries can be made while this one is open.
    for (ListaCodigos* c : {cboTipo1, cboSexo, cboGSan, cboECivil})
        c->ReleeAlDesplegar(false);
    // These three take their entries from code, so they can be read during layout; Form_Load reads
    // the other three, which depend on queries.
    for (ListaCodigos* c : {cboSexo, cboGSan, cboECivil})
        c->Lee();
    // "&Aceptar" checks every list itself.
    for (ListaCodigos* c : ListasValidadas())
        c->Exime(cmdAceptar);
    y += 26;
    ubica(19, m, y, 112, 478, 40);
    // The photo, at the frame's right.
    auto* lblFoto = etiqueta(QStringLiteral("Fotografía:"), QStringLiteral("lblFoto"));
    lblFoto->setGeometry(502, 20, 100, 18);
    LegibleDeshabilitado(lblFoto);
    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true); // stretched to the box, as the original photo box
    // Image1, its caption and the two buttons below share the left edge 502, just right of the
    // elements that end at 498.
    Image1->setGeometry(502, 40, 98, 110);
    LegibleDeshabilitado(Image1); // its box's line too
    Command2 = Boton(Frame1, QStringLiteral("Command2"), QStringLiteral("..."));
    Command2->setToolTip(QStringLiteral("Fotografía"));
    Command2->setGeometry(502, 152, 48, 22);
    Command4 = Boton(Frame1, QStringLiteral("Command4"), QStringLiteral("X"));
    Command4->setGeometry(552, 152, 48, 22);

    // The launcher at the right.
    lblOpciones = new QLabel(QStringLiteral("Opciones"), this);
    lblOpciones->setObjectName(QStringLiteral("lblOpciones"));
    lblOpciones->setAlignment(Qt::AlignCenter);
    lblOpciones->setAutoFillBackground(true);
    QPalette p = lblOpciones->palette();
    p.setColor(QPalette::Window, QColor(0x53, 0x87, 0xA6)); // &HA68753
    p.setColor(QPalette::WindowText, Qt::white);
    lblOpciones->setPalette(p);
    // The frame ends at 8 + 610 = 618, and one more margin gives 626; the launcher takes whatever
    // width the form has left.
    lblOpciones->setGeometry(626, m, width() - 626 - m, 22);
    ListView = new QListWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setViewMode(QListView::IconMode);
    ListView->setIconSize(QSize(32, 32));
    ListView->setMovement(QListView::Static);
    ListView->setResizeMode(QListView::Adjust);
    ListView->setWordWrap(true);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The height makes the list end level with the data frame: 30 + 318 = 348, and 38 + 310 = 348.
    ListView->setGeometry(626, m + 22, width() - 626 - m, 310 + 30 - 22);
    // One item a row, as wide as the list, so no caption is cut short.
    ListView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scroll bar is permanently shown, so its width can be subtracted once without the cells
    // changing later. The cell height allows for the icon, two lines of text and 8 pixels of air,
    // because one caption contains a line break.
    ListView->setGridSize(QSize(ListView->width() - 2 * ListView->frameWidth() -
                                    ListView->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                ListView->iconSize().height() + 2 * ListView->fontMetrics().height() + 8));

    // The event list below the frame, and the hidden box that measures its texts.
    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Flex->WordWrap(true);
    // 8 + 30 + 310 + 6 = 354: the frame's bottom edge plus a gap. The list then fills the space
    // down to 6 pixels above the button panel.
    const int yFlex = m + 30 + 310 + 6;
    Flex->setGeometry(m, yFlex, width() - 2 * m, PanelBotones->y() - 6 - yFlex);
    // It is never shown; CargaEventos lends it to the grid loader. Its font, width and permanent
    // scroll bar decide where a text wraps, so changing any of them changes what is measured.
    txt = new QPlainTextEdit(this);
    txt->setObjectName(QStringLiteral("txt"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    txt->setFont(tahoma);
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setGeometry(0, 0, Px(5550), 40);
    txt->hide();

    // The pictures of the events: Image2(0) to (10).
    Image2 = GrillaEventos::Iconos();

    // "&Dietas" stands between "&Imprimir" and "&Salir".
    XpBs3 = Boton(PanelBotones, QStringLiteral("XpBs3"), QStringLiteral("&Dietas"));
    // The new button takes over the place of cmdSalir, so that geometry must be read before
    // cmdSalir is moved aside by its own width plus 4.
    XpBs3->setGeometry(cmdSalir->geometry());
    cmdSalir->move(cmdSalir->x() + cmdSalir->width() + 4, cmdSalir->y());

    connect(cmdBuscar, &QPushButton::clicked, this, &frmPersonas::cmdBuscar_Click);
    connect(Command2, &QPushButton::clicked, this, &frmPersonas::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmPersonas::Command4_Click);
    connect(XpBs1, &QPushButton::clicked, this, &frmPersonas::XpBs1_Click);
    connect(XpBs2, &QPushButton::clicked, this, &frmPersonas::XpBs2_Click);
    connect(XpBs3, &QPushButton::clicked, this, &frmPersonas::XpBs3_Click);
    connect(ListView, &QListWidget::itemClicked, this, &frmPersonas::ListView_ItemClick);
    // Connected at the very end, when lblEdad exists and the starting date is already set, so the
    // age is not computed halfway through the layout. From here on, changes made by code trigger
    // it as well as those of the user.
    connect(DT1, &QDateEdit::dateChanged, this, &frmPersonas::DT1_Change);
}

// The lists whose text can be typed and may therefore match no entry; the document type is missing
// because it can only be picked. Arma exempts these from their check on the way to the accept
// button, and ValidaDatos checks the same set, so one list of names keeps both in step.
QVector<ListaCodigos*> frmPersonas::ListasValidadas() const {
    return {cboSexo, cboGSan, cboECivil, cboLocalidad, cboObra};
}

// ---- Pick lists ----

void frmPersonas::CargaTiposDoc() {
    cboTipo1->Lee();
}

void frmPersonas::CargaLocalidades() {
    cboLocalidad->Lee();
}

void frmPersonas::CargaObras() {
    cboObra->Lee();
}

// Compares with the picker's own minimum, so the answer has meaning only for a picker prepared by
// PermiteFechaVacia. Read a date for saving or for the age only after asking this.
bool frmPersonas::FechaVacia(const QDateEdit* fecha) {
    return fecha->date() == fecha->minimumDate();
}
void frmPersonas::VaciaFecha(QDateEdit* fecha) {
    fecha->setDate(fecha->minimumDate());
}

namespace {
// An empty picker must still take a date typed or picked.
class FiltroFechaVacia : public QObject {
  public:
    // The picker is the parent, so it deletes the filter and the stored pointer cannot outlive it.
    // Both the picker and its calendar are watched, because the popup receives its own show event.
    explicit FiltroFechaVacia(QDateEdit* fecha) : QObject(fecha), fecha_(fecha) {
        fecha->installEventFilter(this);
        fecha->calendarWidget()->installEventFilter(this);
    }
    // Acts only while the picker is empty and always returns false, so the event still reaches its
    // target. Once a date is set, typing and the calendar behave as usual.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show && e->type() != QEvent::KeyPress) return false;
        if (!frmPersonas::FechaVacia(fecha_)) return false;
        // The empty picker's calendar opens on today's month, not on the "no date" one.
        if (e->type() == QEvent::Show && o == fecha_->calendarWidget())
            fecha_->calendarWidget()->setCurrentPage(QDate::currentDate().year(),
                                                     QDate::currentDate().month());
        // A digit typed into the empty picker starts a date from today's, day first.
        if (o == fecha_ && e->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(e)->text();
            if (!t.isEmpty() && t.at(0).isDigit()) {
                // The date is set first and the day section selected next, then the same key goes
                // on to the picker and lands in the day. Typing 5 into an empty picker thus begins
                // with day 5 of the current month and year; a following digit finds the picker no
                // longer empty and is left alone.
                fecha_->setDate(QDate::currentDate());
                fecha_->setSelectedSection(QDateTimeEdit::DaySection);
            }
        }
        return false;
    }

  private:
    QDateEdit* fecha_;
};
} // namespace

void frmPersonas::PermiteFechaVacia(QDateEdit* fecha) {
    fecha->setMinimumDate(FechaNinguna);
    // Qt shows this text instead of the date when the picker stands at its minimum. It has to be a
    // blank rather than an empty string, which would switch the feature off and display
    // 01/01/1800.
    fecha->setSpecialValueText(QStringLiteral(" "));
    new FiltroFechaVacia(fecha);
}

// ---- Event list ----

void frmPersonas::PreparaGrillaEventos() {
    GrillaEventos::Prepara(Flex);
}

void frmPersonas::CargaEventos() {
    // Takes the number from the code box, so the caller must have put the loaded patient's number
    // there. A text that is no patient number leaves the grid untouched.
    const auto id = Padron::NumeroPaciente(txtCodigo->text());
    if (id) GrillaEventos::Carga(Flex, *id, txt, Image2);
}

// ---- Launcher ----

void frmPersonas::ArmaLanzador() {
    // Clearing first means that a second call does not double the entries.
    ListView->clear();
    // One colour for each launcher entry, in the same order; both have twelve, and the loop below
    // indexes without checking, so a new entry needs a colour too.
    const QColor colores[] = {QColor(0xCC, 0x33, 0x33), QColor(0x66, 0x99, 0x00), QColor(0x33, 0x66, 0xCC),
                              QColor(0x33, 0x99, 0x66), QColor(0xE6, 0x8A, 0x00), QColor(0xCC, 0x66, 0x00),
                              QColor(0x00, 0x99, 0x99), QColor(0x99, 0x33, 0x99), QColor(0x66, 0x66, 0x99),
                              QColor(0x99, 0x66, 0x33), QColor(0x33, 0x33, 0x99), QColor(0x66, 0x66, 0x66)};
    int i = 0;
    for (const ItemLanzador& it : ItemsLanzador()) {
        // Giving the list as parent appends the item and hands over its ownership, so row numbers
        // follow ItemsLanzador. The drawn number is the index plus one: "Observaciones", at index
        // 2, shows 3.
        auto* item = new QListWidgetItem(QIcon(GrillaEventos::Dibujo(32, colores[i], QString::number(i + 1))),
                                         it.texto, ListView);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // captions cannot be edited
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        ++i;
    }
}

void frmPersonas::ListView_ItemClick(QListWidgetItem* item) {
    Protege([&] {
        // Box 0 is filled when a patient is loaded, so a number that was merely typed in the code
        // box is not enough.
        if (txtCodigo->text().trimmed().isEmpty() || Caja(0).trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
            return;
        }
        // The code box may have been retyped after loading. With patient 100 on display and 200
        // typed, opening a screen would show one person's name here and another's data there.
        if (Caja(0).trimmed() != txtCodigo->text().trimmed()) {
            Mensaje(QStringLiteral("Verifique Nº Documento"), Msg::vbInformation, TituloMensajes);
            return;
        }
        // The screens are opened without any argument for the patient; this shared variable
        // carries the number, so it is set before any of them opens.
        IdPadronActual = txtCodigo->text();
        if (!item) return;
        const int indice = ListView->row(item);
        if (indice < 0 || indice >= ItemsLanzador().size()) return;
        const ItemLanzador& it = ItemsLanzador()[indice];
        // The gate comes first: a user who may not open the habits gets no record either.
        if (!Permisos::MenuHabilitado(it.menu)) return;
        // Runs before the habits screen is opened, and only for that entry, so the record is in
        // place when the screen comes up.
        if (indice == 1) Padron::CreaHabitos(Padron::Numero(IdPadronActual));
        if (indice == 2)
            Ventanas::Abre<frmObservaciones>();
        else
            Ventanas::AbrePantalla(it.pantalla); // a module not built yet opens nothing
    });
}

void frmPersonas::XpBs3_Click() {
    Protege([this] {
        // Set before the check, so an empty code box also leaves the shared number empty instead
        // of keeping the previous patient's.
        IdPadronActual = txtCodigo->text();
        if (IdPadronActual.trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
            return;
        }
        if (Permisos::MenuHabilitado(QStringLiteral("MnuImprimirDietas")))
            Ventanas::AbrePantalla(QStringLiteral("frmCarpetas"));
    });
}

// ---- Procedures ----

void frmPersonas::ModoEdicion(bool modo) {
    FormularioABM::ModoEdicion(modo);
    // A patient picked in the search would overwrite the boxes being edited and the code box,
    // whose number GrabaRegistro needs to find the row.
    cmdBuscar->setEnabled(!modo);
}

void frmPersonas::LimpiaCajas() {
    // Two limits apply: the last field that belongs to the record, and the number of boxes that
    // really exist.
    for (int i = 0; i <= UltimoCampo && i < txtFields.size(); ++i)
        PoneCaja(i, QString());
    for (ListaCodigos* c : {cboTipo1, cboSexo, cboGSan, cboECivil, cboLocalidad, cboObra})
        c->Limpia();
    Image1->clear();
    txtFields[0]->setEnabled(true);
    PreparaGrillaEventos();
    // Only the entry date returns to today. The birth date picker, the age label and the code box
    // are left as they are, so callers that need them emptied do it themselves, as
    // cmdAgregar_Click does.
    DT2->setDate(QDate::currentDate());
}

// Returns an empty text on success and a message on failure, when the old picture is removed too.
// Callers choose: loading a patient ignores the message, picking a file turns it into an error.
QString frmPersonas::MuestraFoto(const QString& ruta) {
    QImageReader lector(ruta);
    // The format is taken from the file's bytes, so a PNG that was named .jpg is still shown.
    lector.setDecideFormatFromContent(true);
    const QImage imagen = lector.read();
    if (imagen.isNull()) {
        Image1->clear();
        // The fallback matters because an empty result would tell the caller that the picture was
        // shown.
        return lector.errorString().isEmpty() ? QStringLiteral("Imagen no válida") : lector.errorString();
    }
    Image1->setPixmap(QPixmap::fromImage(imagen));
    return {};
}

void frmPersonas::SeleccionaCodigo() {
    Protege([this] {
        // 1. A text that is no patient's number (one far out of range among them) finds none.
        const auto id = Padron::NumeroPaciente(txtCodigo->text());
        const RsPtr rs = id ? Padron::LeePaciente(*id) : RsPtr();
        // 2.
        if (!rs || rs->RecordCount() == 0) {
            Mensaje(QStringLiteral("Código no se encuentra"), Msg::vbExclamation, TituloMensajes);
            LimpiaCajas();
            return;
        }
        rs->MoveFirst();
        // 3.
        const auto& cajas = Definicion().cajas;
        // Values are fetched by column name and stored by index, so the query behind LeePaciente
        // has to return every column of the definition up to UltimoCampo.
        for (int i = 0; i <= UltimoCampo; ++i) {
            QString t = rs->Texto(cajas[i].columna);
            if (cajas[i].letra == QLatin1String("F") && !t.isEmpty()) {
                // Dates are rewritten in the format cmdAceptar_Click also uses; a text that cannot
                // be read as a date stays in the box unchanged, and its picker is emptied further
                // down.
                const QDate d = ComoFecha(t);
                if (d.isValid()) t = d.toString(QStringLiteral("dd/MM/yyyy"));
            }
            PoneCaja(i, t);
        }
        // 4.
        cboTipo1->Muestra(Caja(1), Caja(1));
        // The stored number replaces whatever was typed, so the code box and box 0 start out
        // equal. Later comparisons are made on text, and a difference in form alone would look
        // like a renumbering.
        txtCodigo->setText(rs->Texto(QStringLiteral("IdPadron")));
        const QDate nacimiento = ComoFecha(Caja(4)), ingreso = ComoFecha(Caja(5));
        // A missing or unreadable date empties the picker; otherwise it would go on showing the
        // date of the patient viewed before.
        nacimiento.isValid() ? DT1->setDate(nacimiento) : VaciaFecha(DT1);
        ingreso.isValid() ? DT2->setDate(ingreso) : VaciaFecha(DT2);
        cboSexo->Muestra(Caja(6), Caja(6));
        cboGSan->Muestra(Caja(7), Caja(7));
        cboECivil->Muestra(Caja(8), Caja(8));
        // Key and description both come from the row read, so the names show without looking them
        // up in the list.
        cboLocalidad->Muestra(rs->Texto(QStringLiteral("IdLocalidad")),
                              rs->Texto(QStringLiteral("Localidad")));
        cboObra->Muestra(rs->Texto(QStringLiteral("IdObra")), rs->Texto(QStringLiteral("Obra")));
        // 5. A path that is no longer a picture shows no photo; the reading goes on.
        if (!Caja(kFoto).trimmed().isEmpty())
            MuestraFoto(Caja(kFoto));
        else
            Image1->clear();
        // 6.
        DT1_Change();
        // 7.
        PreparaGrillaEventos();
        // Must follow the rewriting of the code box above, because the events are looked up by its
        // text.
        CargaEventos();
    });
}

// An empty picker gives an empty label rather than an age counted from 1800. SeleccionaCodigo also
// calls this directly, since the picker sends no signal when the next patient has the same birth
// date.
void frmPersonas::DT1_Change() {
    lblEdad->setText(FechaVacia(DT1) ? QString() : QString::number(CalculaEdad(DT1->date())));
}

// Stops at the first failure, reports it and puts the focus on the control concerned. False, also
// returned after an exception, makes cmdAceptar_Click leave at once, still in edit mode and with
// the typing intact.
bool frmPersonas::ValidaDatos() {
    try {
        // Tells whether the number in box 0 may be used; it can also replace that number, so box 0
        // must be read again afterwards.
        auto clave = [this] {
            // A number the column cannot hold is refused before any query.
            const auto id = Padron::NumeroPaciente(Caja(0));
            if (!id) {
                Mensaje(QStringLiteral("El valor debe ser un número"), Msg::vbCritical, TituloMensajes);
                txtFields[0]->setFocus();
                return false;
            }
            if (!Padron::Existe(*id)) return true;
            // The number the screen proposed, taken meanwhile elsewhere: the next free one.
            if (ClavePropuesta()) {
                PoneProximaClave();
                return true;
            }
            Mensaje(QStringLiteral("El Nº de Documento ") + QString::number(*id) +
                        QStringLiteral(" ya existe."),
                    Msg::vbCritical, QStringLiteral("Error"));
            txtFields[0]->setFocus();
            return false;
        };
        // 1 and 2.
        if (Agregando && !Caja(0).trimmed().isEmpty() && !clave()) return false;
        // Only a changed number is checked. Saving patient 100 as 100 would otherwise be refused
        // because 100 exists, being the patient's own row; changing it to 250 asks whether 250 is
        // taken.
        if (Modificando && Caja(0).trimmed() != txtCodigo->text() && !clave()) return false;
        // 3, and the birth date, which a new patient no longer inherits.
        const int falta = Padron::FaltaRequerida([this](int i) { return Caja(i); });
        // The value is a position in Requeridas, not a box number, and is negative when nothing is
        // missing.
        if (falta >= 0) {
            const Padron::Requerida& r = Padron::Requeridas()[falta];
            Mensaje(QStringLiteral("Ingrese ") + r.etiqueta + QStringLiteral(". "), Msg::vbCritical,
                    QStringLiteral("Error"));
            // Boxes 1, 4 and 6 are hidden, so the focus goes to the list or picker that feeds
            // them. Making another hidden box required calls for a further case here. The casts
            // give the branches one common pointer type.
            QWidget* foco = r.caja == 1   ? static_cast<QWidget*>(cboTipo1)
                            : r.caja == 6 ? static_cast<QWidget*>(cboSexo)
                            : r.caja == 4 ? static_cast<QWidget*>(DT1)
                                          : txtFields[r.caja];
            foco->setFocus();
            return false;
        }
        if (!Padron::FechaNacimientoValida(DT1->date())) {
            Mensaje(QStringLiteral("Fecha de Nacimiento no válida."), Msg::vbExclamation, TituloMensajes);
            DT1->setFocus();
            return false;
        }
        // A typed text that is no entry is never saved.
        for (ListaCodigos* c : ListasValidadas())
            if (!c->Valida()) return false;
        return true;
    } catch (const std::exception& e) {
        MuestraError(e);
        return false;
    }
}

void frmPersonas::GrabaRegistro() {
    // Only the statements: the caller holds the transaction and reports after the commit.
    const Entradas entradas = EntradasCajas(0);
    // With neither flag set nothing is written. The entries were taken from the boxes at this
    // call, so a key replaced during validation is the one inserted.
    if (Agregando) {
        Ejecuta(ArmaInsert(NombreTabla, entradas, UltimoCampo));
    } else if (Modificando) {
        // Runs within the caller's transaction, so if the update that follows fails, the
        // renumbering is undone with it.
        if (Caja(0).trimmed() != txtCodigo->text())
            Padron::RenumeraPaciente(Padron::Numero(txtCodigo->text()), Padron::Numero(Caja(0)));
        Entradas condicion(1);
        condicion[0].columna = CampoClave;
        // The condition uses the number the patient was loaded under, while box 0 among the
        // entries supplies the number to store.
        condicion[0].valor = txtCodigo->text();
        condicion[0].letra = QStringLiteral("N");
        Ejecuta(ArmaUpdate(NombreTabla, entradas, condicion, UltimoCampo, 1));
    }
}

void frmPersonas::BorraRegistro() {
    Protege([this] {
        // The number comes from box 0, the record on display and the one named in the question,
        // not from the code box, which may have been retyped. If the deletion throws, neither the
        // message nor the clearing is reached.
        Padron::BorraPaciente(Padron::Numero(Caja(0)));
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
        LimpiaCajas();
    });
}

// ---- Events ----

void frmPersonas::Form_Load() {
    Protege([this] {
        ArmaLanzador();
        L1_EstableceTabla();
        ModoEdicion(false);
        LimpiaCajas();
        // Only the lists filled by queries are read here; Arma has already read those with fixed
        // entries.
        CargaTiposDoc();
        CargaLocalidades();
        CargaObras();
        // Needed for the birth date because LimpiaCajas does not touch that picker.
        DT1->setDate(QDate::currentDate());
        DT2->setDate(QDate::currentDate());
    });
}

void frmPersonas::Form_Activate() {
    // While adding or editing, a reading would replace what the user has typed.
    if (Agregando || Modificando) return;
    // Without this, activating the screen with an empty code box would bring up the "not found"
    // message.
    if (txtCodigo->text().trimmed().isEmpty()) return;
    // Reading again on return picks up what another screen has changed meanwhile, such as the
    // events of this patient.
    SeleccionaCodigo();
}

void frmPersonas::txtCodigo_KeyPress(int& KeyAscii) {
    Protege([&] {
        SoloNumeros(KeyAscii);
        if (KeyAscii != 13) return;
        // The parameter is a reference, so zeroing it keeps the Enter key from being handled
        // further after it has served as the command to search.
        KeyAscii = 0;
        if (txtCodigo->text().trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Ingrese Código"), Msg::vbCritical, QStringLiteral("Error"));
            txtCodigo->setFocus();
            return;
        }
        SeleccionaCodigo();
    });
}

void frmPersonas::cmdBuscar_Click() {
    Protege([this] {
        // The search dialog gets its query, title, field and column setting through shared
        // variables, so they are set before it is created; its answer comes back the same way in
        // CodigoElegido.
        ConsultaBusqueda = Padron::ConsultaBusqueda();
        TituloBusqueda = QStringLiteral("Personas");
        CampoBusqueda = QStringLiteral("Nombre");
        AnchoColumnasFijo = true;
        {
            // The inner block destroys the dialog before the patient is loaded.
            frmBuscarVariable dialogo(this);
            dialogo.exec();
        }
        // Both "0" and an empty text mean that nobody was chosen; the patient on display then
        // stays.
        if (CodigoElegido != QLatin1String("0") && !CodigoElegido.isEmpty()) {
            txtCodigo->setText(CodigoElegido);
            SeleccionaCodigo();
        }
    });
}

void frmPersonas::cmdAgregar_Click() {
    Protege([this] {
        ModoEdicion(true);
        Agregando = true;
        // Clearing comes before the proposed number and the value of box 17, which it would wipe
        // out.
        LimpiaCajas();
        txtCodigo->clear();
        // A new patient starts without a birth date: it must be entered.
        VaciaFecha(DT1);
        // The picker sends no signal if it was already empty, so the label is cleared explicitly.
        lblEdad->clear();
        PoneProximaClave();
        txtFields[0]->setFocus();
        PoneCaja(17, QStringLiteral("1"));
    });
}

void frmPersonas::cmdModificar_Click() {
    Protege([this] {
        // An empty box 0 means no patient is loaded, whatever the code box says.
        if (Caja(0).isEmpty()) {
            Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
            txtCodigo->setFocus();
            return;
        }
        ModoEdicion(true);
        // From here until saving, the code box must keep its number: it is the old key that the
        // comparison for renumbering and the update condition rely on.
        Modificando = true;
    });
}

void frmPersonas::cmdAceptar_Click() {
    // The order is fixed: controls into boxes, checks, writing, then clearing. The checks and the
    // statements read boxes that would still hold older values if the copying came later.
    try {
        // 1.
        PoneCaja(1, cboTipo1->currentText());
        // An empty picker is stored as an empty text, never as its minimum date 01/01/1800.
        PoneCaja(4, FechaVacia(DT1) ? QString() : DT1->date().toString(QStringLiteral("dd/MM/yyyy")));
        PoneCaja(5, FechaVacia(DT2) ? QString() : DT2->date().toString(QStringLiteral("dd/MM/yyyy")));
        PoneCaja(6, cboSexo->currentText());
        PoneCaja(7, cboGSan->currentText());
        PoneCaja(8, cboECivil->currentText());
        // The locality and the insurer come from the text shown, never from an older pick;
        // an emptied text clears a stored one.
        for (auto [lista, caja] : {std::pair{cboLocalidad, 14}, std::pair{cboObra, 15}}) {
            // Skipping leaves the older key in the box for the moment; ValidaDatos refuses the
            // unmatched text, so that key is not saved under a wrong name.
            if (!lista->EnLista()) continue; // refused by the checks below
            const QString id = lista->Clave();
            // Emptying the locality of an existing patient puts "0" in box 14, while a new patient
            // without one leaves the box empty.
            PoneCaja(caja, id.isEmpty() && Modificando ? QStringLiteral("0") : id);
        }
        PoneCaja(17, QStringLiteral("1"));
        // 2.
        if (!ValidaDatos()) return;
        // 3.
        const bool renumera = Modificando && Caja(0).trimmed() != txtCodigo->text();
        // Kept now because LimpiaCajas will empty box 0. Afterwards it replaces the old number in
        // the code box, so the next activation looks for the patient under the new one.
        const QString nuevo = renumera ? QString::number(Padron::Numero(Caja(0))) : QString();
        {
            // The block limits the transaction's life: an exception before Confirma leaves it
            // unconfirmed, and the message box below is not shown while it is open.
            Transaccion t;
            // The callback ignores its flag because GrabaRegistro reads the boxes afresh each time
            // it runs.
            EscribeConClaveNueva([this](bool) { GrabaRegistro(); });
            t.Confirma();
        }
        // Only now, with the transaction closed, the report and the clearing.
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
        LimpiaCajas();
        if (renumera) txtCodigo->setText(nuevo);
        // 4.
        ModoEdicion(false);
        txtCodigo->setFocus();
    } catch (const std::exception& e) {
        // 5. The transaction has been rolled back.
        MuestraError(e);
        // An exception thrown inside this handler is not caught by the try above, so the clearing
        // has its own guard. Unlike a failed check, a failed write ends the editing and empties
        // the boxes.
        Protege([this] {
            ModoEdicion(false);
            LimpiaCajas();
        });
    }
}

void frmPersonas::cmdCancelar_Click() {
    Protege([this] {
        // Nothing reaches the database before cmdAceptar_Click, so there is nothing to undo. After
        // a change the code box still holds the number, and Enter there reads the patient again.
        ModoEdicion(false);
        LimpiaCajas();
    });
}

void frmPersonas::cmdEliminar_Click() {
    Protege([this] {
        if (Caja(0).isEmpty()) {
            Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
            txtCodigo->setFocus();
            return;
        }
        // Any answer other than yes, closing the question included, leaves the patient in place.
        if (Mensaje(QStringLiteral("¿Desea eliminar a ") + Caja(2) + QStringLiteral(" ") + Caja(3) +
                        QStringLiteral("?"),
                    Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) != Msg::vbYes)
            return;
        BorraRegistro();
    });
}

void frmPersonas::cmdImprimir_Click() {
    Protege([this] {
        frmPersonasImp dialogo(txtCodigo->text(), this);
        dialogo.exec();
    });
}

void frmPersonas::Command2_Click() {
    Protege([this] {
        QFileDialog dialogo(this, QStringLiteral("Fotografía"), RutaPrograma(QStringLiteral("Imagenes")),
                            QStringLiteral("Todos los archivos (*)"));
        // Only a file that exists can be chosen, but the filter admits every type; MuestraFoto
        // decides whether it is a picture.
        dialogo.setFileMode(QFileDialog::ExistingFile);
        PreparaDialogoArchivos(&dialogo);
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
        const QString ruta = dialogo.selectedFiles().constFirst();
        if (ruta.isEmpty()) return;
        // Only the path is kept, not the picture. The file is read again whenever the patient is
        // loaded, so moving it later leaves the photo blank.
        PoneCaja(kFoto, ruta);
        const QString error = MuestraFoto(ruta);
        // Thrown so that a failed picture is handled by Protege like other errors of this screen.
        if (!error.isEmpty()) throw ErrorTavelo(error);
    });
}

void frmPersonas::Command4_Click() {
    Image1->clear();
    // A blank stands for no photo: SeleccionaCodigo trims the box before deciding whether to read
    // a file.
    PoneCaja(kFoto, QStringLiteral(" "));
}

void frmPersonas::XpBs1_Click() {
    Protege([] {
        // The permission is asked at each click, by the name of the menu entry, so this shortcut
        // follows the same right as the menu.
        if (Permisos::MenuHabilitado(QStringLiteral("MnuLocalidades"))) Ventanas::Abre<frmlocalidades>();
    });
}

void frmPersonas::XpBs2_Click() {
    Protege([] {
        if (Permisos::MenuHabilitado(QStringLiteral("MnuObras"))) Ventanas::Abre<frmobra>();
    });
}
