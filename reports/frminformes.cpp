/*
 * Builds a fixed-size window of three tabs, fills its pick lists from the database, and turns the
 * ticked filters into a printed listing or a chart of booking counts. The constructor lays out the
 * widgets before it loads, because loading writes into them. For a listing, the current tab's
 * fields become a filter, Listados answers with SQL, values, template and title, and the opened
 * recordset goes to the report printer. For the chart, the same booking filter is extended, and
 * the counts are spread over day or month buckets. Tab index 0 is bookings, 1 patients, 2
 * schedules.
 */
#include "reports/frminformes.h"

#include "appointments/listaprofesionales.h"
#include "appointments/turnos.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"
#include "core/reports/informes.h"
#include "core/screens/activacion.h"
#include "core/screens/grafico.h"
#include "core/screens/listacodigos.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "reports/estadisticas.h"
#include "reports/listados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

using namespace ModZelt;

namespace {

constexpr int kAlto = 22; // one row of boxes and lists
// Must stay above kAlto, or rows overlap: 30 less 22 leaves 8 pixels between them.
constexpr int kFila = 30; // from one row to the next

QCheckBox* Tilde(const QString& texto, const QString& nombre, QWidget* padre) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(nombre);
    return c;
}

// The name doubles as an identifier for lookups, so it takes Latin-1 text, while the visible
// caption comes as a QString and may carry accents.
QRadioButton* Opcion(const QString& texto, const char* nombre, QWidget* padre) {
    auto* o = new QRadioButton(texto, padre);
    o->setObjectName(QString::fromLatin1(nombre));
    return o;
}

// An editable list of fixed entries that takes any typed text as well.
QComboBox* ListaLibre(const char* nombre, QWidget* padre, const QStringList& entradas = {}) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(entradas);
    // Qt makes the first entry current when an empty combo box gets items; -1 undoes that, so the
    // field starts blank instead of holding a value nobody picked.
    c->setCurrentIndex(-1);
    return c;
}

// Widgets in a row from x, each at its own width, 'hueco' apart; returns the x after the last.
int EnFila(const QVector<QPair<QWidget*, int>>& fila, int x, int y, int hueco = 8) {
    // The gap is added after the last widget too. Widths 100 and 50 from x = 12 with a gap of 8
    // land at 12 and 120, and the result is 178, not the right edge 170; a caller that wants the
    // edge takes the gap off again.
    for (const auto& [w, ancho] : fila) {
        w->setGeometry(x, y, ancho, kAlto);
        x += ancho + hueco;
    }
    return x;
}

// The width comes from the size hint, so it follows the current font and style; the layout is
// computed from it instead of fixed numbers, with 2 pixels to spare against clipped text.
int AnchoTexto(QWidget* w) {
    return w->sizeHint().width() + 2;
}

} // namespace

frminformes::frminformes(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frminformes"));
    setWindowTitle(QStringLiteral("Listados"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The order matters: Form_Load uses the tabs, date boxes, lists and chart that Dispone
    // creates, and before that their pointers are null.
    Dispone();
    Form_Load();
}

// ---- Layout ----

void frminformes::Dispone() {
    // The tabs take 640 - 24 - 28 = 588 pixels of height from y = 8 and so end at 596; the button
    // row starts at 640 - 8 - 28 = 604, which keeps the same margin of 8 between them.
    const int ancho = 900, alto = 640, m = 8;
    setFixedSize(ancho, alto);
    TS1 = new QTabWidget(this);
    TS1->setObjectName(QStringLiteral("TS1"));
    TS1->setGeometry(m, m, ancho - 2 * m, alto - 3 * m - 28);
    for (const char* pestana : {"Turnos", "Pacientes", "Varios"}) {
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("Pestana") + QString::fromLatin1(pestana));
        TS1->addTab(pagina, QString::fromLatin1(pestana));
    }
    // The pages are fetched by the position they were added in. TS1_Click, cmdImprimir_Click and
    // the chart methods test these same numbers, as does the print dialog for the chart, so
    // reordering the tabs means changing all of them.
    DisponeTurnos(TS1->widget(0));
    DisponePacientes(TS1->widget(1));
    DisponeVarios(TS1->widget(2));

    cmdGraficar = new QPushButton(QStringLiteral("&Graficar"), this);
    cmdImpGrafica = new QPushButton(QStringLiteral("&Imprimir Gráfica"), this);
    cmdImprimir = new QPushButton(QStringLiteral("&Imprimir Listado"), this);
    cmdSalir = new QPushButton(QStringLiteral("&Salir"), this);
    int x = m;
    for (QPushButton* b : {cmdGraficar, cmdImpGrafica}) {
        b->setGeometry(x, alto - m - 28, 130, 28);
        // 130 of button plus a gap of 8.
        x += 138;
    }
    // The right-hand pair is counted back from the window edge: 268 is two buttons of 130 and the
    // gap of 8, so this one spans 624 to 754 and cmdSalir starts at 762.
    cmdImprimir->setGeometry(ancho - m - 268, alto - m - 28, 130, 28);
    cmdSalir->setGeometry(ancho - m - 130, alto - m - 28, 130, 28);
    cmdGraficar->setObjectName(QStringLiteral("cmdGraficar"));
    cmdImpGrafica->setObjectName(QStringLiteral("cmdImpGrafica"));
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    // These three are never shown: they are parented to the window, which deletes them, and serve
    // as named holders for the chart's title, labels and counts.
    txtTitulo = new QLineEdit(this);
    txtTitulo->setObjectName(QStringLiteral("txtTitulo"));
    txtTitulo->hide();
    lstFecha = new QListWidget(this);
    lstFecha->setObjectName(QStringLiteral("lstFecha"));
    lstFecha->hide();
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();

    // Connected only after the buttons exist. Adding the first page to an empty QTabWidget already
    // emits currentChanged, and TS1_Click would then run on null button pointers.
    connect(TS1, &QTabWidget::currentChanged, this, [this] { TS1_Click(); });
    connect(cmdGraficar, &QPushButton::clicked, this, [this] { cmdGraficar_Click(); });
    connect(cmdImpGrafica, &QPushButton::clicked, this, [this] { cmdImpGrafica_Click(); });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { cmdImprimir_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { cmdSalir_Click(); });
    // The activated signal comes from a choice by the user, not from a change made in code, so
    // filling the list does not reach Combo1_Click; Form_Load sets the first chart type itself.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    CentraEnPantalla(this);
}

void frminformes::DisponeTurnos(QWidget* pagina) {
    const int m = 8, ancho = TS1->width() - 2 * m - 4;
    Frame1 = new QGroupBox(QStringLiteral("Turnos"), pagina);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Entry 2 stays null, so a loop over the vector must skip it.
    ChkProf.resize(4);
    ChkProf[0] = Tilde(QStringLiteral("Turnos reservados desde fecha:"), QStringLiteral("ChkProf_0"), Frame1);
    ChkProf[1] = Tilde(QStringLiteral("Segun Profesional:"), QStringLiteral("ChkProf_1"), Frame1);
    ChkProf[3] = Tilde(QStringLiteral("Según Obra Social:"), QStringLiteral("ChkProf_3"), Frame1);
    DT1 = SelectorFecha("DT1", Frame1);
    Label1 = Etiqueta(Frame1, "Label1", QStringLiteral("hasta:"));
    DT2 = SelectorFecha("DT2", Frame1);
    cboprof = new ListaProfesionales(QStringLiteral("cboprof"), QStringLiteral("cbonroProf"), Frame1);
    cbonroProf = cboprof->Claves();
    cboprof->ReleeAlDesplegar(false); // read once, at load
    cboprof->TituloMensaje(QString());
    cboObra = new ListaCodigos(QStringLiteral("cboObra"), Frame1);
    cboObra->ReleeAlDesplegar(false);
    cboObra->TituloMensaje(QString());

    // The widest of the three captions sets one width for all the tick boxes, so the two lists
    // below the dates start at the same x.
    const int anchoTilde =
        std::max({AnchoTexto(ChkProf[0]), AnchoTexto(ChkProf[1]), AnchoTexto(ChkProf[3])}) + 4;
    const int anchoFecha = std::max(104, DT1->sizeHint().width());
    const int xCaja = 12 + anchoTilde;
    // EnFila counts one gap beyond the last date box; taking off 8 gives the box's real right
    // edge.
    const int finFechas =
        EnFila({{ChkProf[0], anchoTilde}, {DT1, anchoFecha}, {Label1, AnchoTexto(Label1)}, {DT2, anchoFecha}},
               12, 24) -
        8;
    // The frame fits whichever is wider, the row of dates or a list of at least 320 pixels, plus a
    // border of 12. The lists then stretch to fill the width chosen.
    const int anchoMarco1 = std::max(finFechas + 12, xCaja + 320 + 12);
    EnFila({{ChkProf[1], anchoTilde}, {cboprof, anchoMarco1 - xCaja - 12}}, 12, 24 + kFila, 0);
    EnFila({{ChkProf[3], anchoTilde}, {cboObra, anchoMarco1 - xCaja - 12}}, 12, 24 + 2 * kFila, 0);
    Frame1->setGeometry(m, 6, anchoMarco1, 24 + 3 * kFila);

    Frame2 = new QGroupBox(QStringLiteral("Opciones de Listado"), pagina);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    optDet = Opcion(QStringLiteral("Informe Detallado"), "optDet", Frame2);
    optTot = Opcion(QStringLiteral("Informe Totalizado"), "optTot", Frame2);
    optDet->setChecked(true);
    optDet->setGeometry(14, 24, AnchoTexto(optDet), kAlto);
    optTot->setGeometry(14, 24 + kFila, AnchoTexto(optTot), kAlto);
    // QRect::right() is the left edge plus the width minus 1, hence the + 1 to reach the first
    // free pixel. The width is what the first frame leaves over, so both together end level with
    // Frame3 below.
    Frame2->setGeometry(Frame1->geometry().right() + 1 + m, 6, ancho - anchoMarco1 - m, Frame1->height());

    Frame3 = new QGroupBox(QStringLiteral("Opciones de Gráfico"), pagina);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Label3 = Etiqueta(Frame3, "Label3", QStringLiteral("Mostrar :"));
    optReservados = Opcion(QStringLiteral("Turnos reservados"), "optReservados", Frame3);
    optAtendidos = Opcion(QStringLiteral("Pacientes Atendidos"), "optAtendidos", Frame3);
    OptNoAten = Opcion(QStringLiteral("Pacientes No Atendidos"), "OptNoAten", Frame3);
    Label4 = Etiqueta(Frame3, "Label4", QStringLiteral("Organizar :"));
    optdia = Opcion(QStringLiteral(" por día."), "optdia", Frame3);
    optMes = Opcion(QStringLiteral(" por mes."), "optMes", Frame3);
    Label5 = Etiqueta(Frame3, "Label5", QStringLiteral("Tipo de Gráfica:"));
    Combo1 = new QComboBox(Frame3);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Graficos::LlenaTipos(Combo1);
    // Routes the key presses of this list through eventFilter before the list handles them.
    Combo1->installEventFilter(this);
    // The two groups of options are apart, each in its own box.
    auto* grupoMostrar = new QWidget(Frame3);
    // Qt keeps radio buttons exclusive among those sharing a parent. With all five directly in
    // Frame3, picking optMes would clear the choice of what to count.
    auto* grupoOrganizar = new QWidget(Frame3);
    for (QRadioButton* o : {optReservados, optAtendidos, OptNoAten})
        o->setParent(grupoMostrar);
    for (QRadioButton* o : {optdia, optMes})
        o->setParent(grupoOrganizar);
    // Checked only once each group has its own parent; while they were siblings, checking optdia
    // would have unchecked optReservados.
    optReservados->setChecked(true);
    optdia->setChecked(true);
    const int anchoLeyenda = std::max(AnchoTexto(Label3), AnchoTexto(Label4)) + 4;
    Label3->setGeometry(12, 24, anchoLeyenda, kAlto);
    grupoMostrar->setGeometry(12 + anchoLeyenda, 24, ancho - 24 - anchoLeyenda, kAlto);
    // Positions here are relative to the group's own box, so the row starts at 0, 0 and the box
    // carries the offset inside Frame3.
    EnFila({{optReservados, AnchoTexto(optReservados)},
            {optAtendidos, AnchoTexto(optAtendidos)},
            {OptNoAten, AnchoTexto(OptNoAten)}},
           0, 0, 24);
    Label4->setGeometry(12, 24 + kFila, anchoLeyenda, kAlto);
    const int finOrganizar = EnFila({{optdia, AnchoTexto(optdia)}, {optMes, AnchoTexto(optMes)}}, 0, 0, 24);
    grupoOrganizar->setGeometry(12 + anchoLeyenda, 24 + kFila, finOrganizar, kAlto);
    const int anchoTipo = std::max(150, Combo1->sizeHint().width());
    // Placed from the right border inwards, and the caption is then placed from the list's left
    // edge, so a wider list pushes the caption left.
    Combo1->setGeometry(ancho - 12 - anchoTipo, 24 + kFila, anchoTipo, kAlto);
    Label5->setGeometry(Combo1->x() - 8 - AnchoTexto(Label5), 24 + kFila, AnchoTexto(Label5), kAlto);
    Frame3->setGeometry(m, Frame1->geometry().bottom() + 1 + m, ancho, 24 + 2 * kFila);

    MSC1 = new Graficos::Grafico(pagina);
    MSC1->setObjectName(QStringLiteral("MSC1"));
    // The chart gets whatever height remains under the option frames. The tab bar's size hint is
    // subtracted because TS1's height includes the bar, while y is counted from the top of the
    // page.
    const int yGrafico = Frame3->geometry().bottom() + 1 + m;
    MSC1->setGeometry(m, yGrafico, ancho, TS1->height() - TS1->tabBar()->sizeHint().height() - yGrafico - 12);
}

void frminformes::DisponePacientes(QWidget* pagina) {
    Frame4 = new QGroupBox(QStringLiteral("Pacientes"), pagina);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    // Entries 0 and 1 stay null. The tick numbers run from 2 to 7, so the arrays of captions and
    // fields are read at i - 2: Ch1[4] goes with text 2, "Obra Social:", and field 2, cboObra2.
    Ch1.resize(8);
    const char* const textos[] = {
        "Grupo Sanguimeo:", "Sexo:", "Obra Social:", "Estado Civil:", "Localidad:", "Apellido y Nombre:"};
    for (int i = 2; i <= 7; ++i)
        Ch1[i] = Tilde(QString::fromUtf8(textos[i - 2]), QStringLiteral("Ch1_%1").arg(i), Frame4);
    cboGSan = ListaLibre("cboGSan", Frame4, {"A +", "B +", "AB +", "0 +", "A -", "B -", "AB -", "0 -"});
    cbosexo = ListaLibre("cbosexo", Frame4, {"VARON", "MUJER"});
    cboObra2 = ListaLibre("cboObra2", Frame4);
    cboECivil =
        ListaLibre("cboECivil", Frame4,
                   {"Soltero /a", "Casado /a", "Divorciado /a", "Viudo /a", "Pareja Estable", "Otras ..."});
    cboLocalidad = ListaLibre("cboLocalidad", Frame4);
    Text1 = new QLineEdit(Frame4);
    Text1->setObjectName(QStringLiteral("Text1"));
    int anchoTilde = 0;
    for (int i = 2; i <= 7; ++i)
        anchoTilde = std::max(anchoTilde, AnchoTexto(Ch1[i]) + 4);
    // Must keep the order of the captions above, since a tick and its field are paired by position
    // alone. The const comes from the array's type and is cast away below because EnFila moves the
    // widgets.
    const QWidget* campos[] = {cboGSan, cbosexo, cboObra2, cboECivil, cboLocalidad, Text1};
    for (int i = 2; i <= 7; ++i)
        EnFila({{Ch1[i], anchoTilde}, {const_cast<QWidget*>(campos[i - 2]), 320}}, 12, 24 + (i - 2) * kFila,
               0);
    Frame4->setGeometry(8, 6, 12 + anchoTilde + 320 + 12, 24 + 6 * kFila);
}

void frminformes::DisponeVarios(QWidget* pagina) {
    Frame5 = new QGroupBox(QStringLiteral("Informes Varios"), pagina);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    // Entries 1 to 5 stay null; the two buttons share Frame5 and so exclude each other, which lets
    // the printing code ask only about opt[0].
    opt.resize(7);
    opt[0] = Opcion(QStringLiteral("Horarios agrupados por consultorio."), "opt_0", Frame5);
    opt[6] = Opcion(QStringLiteral("Horarios de Profesionales agrupados por día."), "opt_6", Frame5);
    opt[0]->setChecked(true);
    const int anchoOpcion = std::max(AnchoTexto(opt[0]), AnchoTexto(opt[6]));
    opt[0]->setGeometry(14, 24, anchoOpcion, kAlto);
    opt[6]->setGeometry(14, 24 + kFila, anchoOpcion, kAlto);
    Frame5->setGeometry(8, 6, std::max(400, anchoOpcion + 28), 24 + 2 * kFila);
}

// ---- Load ----

void frminformes::Form_Load() {
    Protege([this] {
        // All three buttons hang on the one right "Imprimir", the chart button included.
        Permisos::AplicaPermisosCarga(this, {{QStringLiteral("cmdGraficar"), QStringLiteral("Imprimir")},
                                             {QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")},
                                             {QStringLiteral("cmdImpGrafica"), QStringLiteral("Imprimir")}});
        TS1->setCurrentIndex(0);
        // Called directly because setCurrentIndex emits nothing when the index is already 0, and
        // the button visibility would otherwise not be set at load.
        TS1_Click();
        DT1->setDate(QDate::currentDate());
        DT2->setDate(QDate::currentDate());
        MSC1->FijaTipo(Graficos::CodigoEnPosicion(0));
    });
    // Each list reports its own failure and the next is still read.
    Protege([this] { CargaProfesionales(); });
    Protege([this] { CargaObras(); });
    Protege([this] { CargaLocalidades(); });
}

void frminformes::CargaProfesionales() {
    // The query and its text and key columns have to be in place before the list is read. Reading
    // happens here once, as the list was told not to reread on opening.
    cboprof->Consulta(Turnos::ConsultaProfesionales(), QStringLiteral("Nombre"), QStringLiteral("IdUsuario"));
    cboprof->Lee();
    cboprof->Limpia();
}

void frminformes::CargaObras() {
    // Every insurer, the reserved row 0 too.
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdObra, Descripcion FROM ObraSocial ORDER BY Descripcion"));
    QStringList nombres;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        nombres << rs->Texto(QStringLiteral("Descripcion"));
    // One read of the table serves both insurer lists, the one for bookings and the one for
    // patients, so the two offer the same names in the same order.
    cboObra->Entradas(nombres);
    cboObra->Lee();
    cboObra->Limpia();
    cboObra2->clear();
    cboObra2->addItems(nombres);
    cboObra2->setCurrentIndex(-1);
}

void frminformes::CargaLocalidades() {
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT * FROM Localidades WHERE IdLocalidad <> 0 ORDER BY Descripcion"));
    // Emptied before refilling, so a repeated call does not double the entries. Unlike the
    // insurers, the query leaves out row 0.
    cboLocalidad->clear();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        cboLocalidad->addItem(rs->Texto(QStringLiteral("Descripcion")));
    cboLocalidad->setCurrentIndex(-1);
}

// ---- Events ----

void frminformes::TS1_Click() {
    // Both chart buttons belong to the first tab; cmdImprimir stays visible on each tab, as all
    // three have a listing.
    const bool turnos = TS1->currentIndex() == 0;
    cmdGraficar->setVisible(turnos);
    cmdImpGrafica->setVisible(turnos);
}

// Copies the fields whether or not their boxes are ticked; the por... flags tell the receiver
// which values count. Shared by the listing and the chart, so a filter added here reaches both.
Listados::FiltroTurnos frminformes::FiltroTurnos() const {
    Listados::FiltroTurnos f;
    f.porFechas = ChkProf[0]->isChecked();
    f.desde = DT1->date();
    f.hasta = DT2->date();
    f.porProfesional = ChkProf[1]->isChecked();
    // Taken from the hidden key list, not from the visible name, so the two lists have to stay on
    // the same professional.
    f.idProfesional = cbonroProf->currentText();
    f.profesional = cboprof->currentText();
    f.porObra = ChkProf[3]->isChecked();
    f.obraSocial = cboObra->currentText();
    f.totalizado = optTot->isChecked();
    return f;
}

void frminformes::cmdImprimir_Click() {
    Protege([this] {
        // Stays empty when the builder finds nothing to list by, which is answered below with the
        // message to choose a filter.
        std::optional<Listados::Listado> l;
        switch (TS1->currentIndex()) {
        case 0:
            l = Listados::Turnos(FiltroTurnos());
            break;
        case 1: {
            Listados::FiltroPacientes f;
            // Keeps an unticked box apart from a ticked one with a blank field: the first gives
            // nullopt, the second an empty string. The number passed is the index in Ch1.
            auto valor = [this](int i, const QString& texto) {
                return Ch1[i]->isChecked() ? std::optional<QString>(texto) : std::nullopt;
            };
            f.grupoSanguineo = valor(2, cboGSan->currentText());
            f.sexo = valor(3, cbosexo->currentText());
            f.obraSocial = valor(4, cboObra2->currentText());
            f.estadoCivil = valor(5, cboECivil->currentText());
            f.localidad = valor(6, cboLocalidad->currentText());
            f.apellido = valor(7, Text1->text());
            l = Listados::Pacientes(f);
            break;
        }
        // Reached with the tab "Varios", index 2; one of its two buttons is always checked, so not
        // opt[0] means by day.
        default:
            l = Listados::ListadoHorarios(opt[0]->isChecked() ? Listados::Horarios::PorConsultorio
                                                              : Listados::Horarios::PorDia);
        }
        if (!l) {
            Mensaje(QStringLiteral("Seleccione filtro."), Msg::vbCritical, TituloMensajes);
            return;
        }
        // The SQL and its values travel separately and are joined when the recordset is opened.
        // RsInforme is not a local: it is closed and released after printing, so nothing keeps
        // hold of the finished listing.
        RsInforme = AbreRecordset(l->sql, l->valores);
        ModCrystal::ImprimeInforme(RsInforme, ModCrystal::RutaInforme(l->plantilla), l->titulo, l->titulo,
                                   TituloInformes);
        RsInforme->Cierra();
        RsInforme.reset();
    });
}

void frminformes::cmdGraficar_Click() {
    // Repeats by index what the hidden button already implies, so a direct call from another tab
    // draws nothing.
    if (TS1->currentIndex() != 0) return;
    Protege([this] { Grafica(); });
}

void frminformes::Grafica() {
    // Checked first because the date range also sets the chart's axis: the buckets are built from
    // desde to hasta, and without them there is nothing to spread the counts over.
    if (!ChkProf[0]->isChecked()) {
        Mensaje(QStringLiteral("La Fecha es un dato necesario para ver la gráfica."), Msg::vbCritical,
                TituloMensajes);
        return;
    }
    // Asked only when the filter is ticked; a name made of spaces counts as missing. The focus
    // goes to the list so the user can fill it in at once.
    if (ChkProf[1]->isChecked() && cboprof->currentText().trimmed().isEmpty()) {
        Mensaje(QStringLiteral("Ingrese Profesional."), Msg::vbCritical, TituloMensajes);
        cboprof->setFocus();
        return;
    }
    if (ChkProf[3]->isChecked() && cboObra->currentText().trimmed().isEmpty()) {
        Mensaje(QStringLiteral("Ingrese Obra Social."), Msg::vbCritical, TituloMensajes);
        cboObra->setFocus();
        return;
    }
    Estadisticas::Filtro f;
    // Assigns just the base part of the chart's filter, so the chart selects by the same dates,
    // professional and insurer as the listing; the chart's own fields are set next.
    static_cast<Listados::FiltroTurnos&>(f) = FiltroTurnos();
    // Atendidos and NoAtendidos are tested in turn and Reservados is what remains, so it is also
    // the result if neither other button is checked.
    f.mostrar = optAtendidos->isChecked() ? Estadisticas::Mostrar::Atendidos
                : OptNoAten->isChecked()  ? Estadisticas::Mostrar::NoAtendidos
                                          : Estadisticas::Mostrar::Reservados;
    f.porMes = optMes->isChecked();
    // Kept in a member because printing comes later: the title then describes the filters used for
    // the drawing, even if the user has changed the fields since.
    TituloGrafico = Estadisticas::Titulo(f);

    const Estadisticas::Consulta c = Estadisticas::ConsultaConteo(f);
    const RsPtr rs = AbreRecordset(c.sql, c.valores);
    QVector<Estadisticas::Conteo> filas;
    // Only reserves space; the rows themselves are counted by the loop.
    filas.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        filas.append(
            {ComoFecha(rs->Valor(QStringLiteral("Fecha"))), rs->Valor(QStringLiteral("Total")).toLongLong()});
    rs->Cierra();

    lstFecha->clear();
    List1->clear();
    // Takes the raw counts by date and the range, and gives one labelled count per bucket. With
    // porMes set the buckets are months, otherwise days.
    const QVector<Estadisticas::Cubeta> cubetas = Estadisticas::Cubetas(f.porMes, f.desde, f.hasta, filas);
    for (const Estadisticas::Cubeta& b : cubetas) {
        // The label and the count are added together, so row n of lstFecha always goes with row n
        // of List1.
        lstFecha->addItem(b.etiqueta);
        List1->addItem(QString::number(b.cuenta));
    }
    // A month range that ends before it starts leaves the chart as it was.
    if (!cubetas.isEmpty()) MSC1->FijaFilas(Estadisticas::FilasGrafico(cubetas));
}

void frminformes::cmdImpGrafica_Click() {
    Protege([this] {
        // Only the tab that holds the chart prints it.
        if (TS1->currentIndex() != 0) return;
        // Filled before the dialog opens, since AbreModal is given only the dialog's name and the
        // title has to be waiting on this screen. If no chart was drawn yet, the title is empty.
        txtTitulo->setText(TituloGrafico);
        Ventanas::AbreModal(QStringLiteral("frmimprimirGraf"));
    });
}

void frminformes::cmdSalir_Click() {
    close();
}

void frminformes::Combo1_Click() {
    Protege([this] {
        // A negative code stands for no chart type and leaves the chart as it is.
        const int codigo = Graficos::CodigoEnPosicion(Combo1->currentIndex());
        if (codigo >= 0) MSC1->FijaTipo(codigo);
    });
}

bool frminformes::eventFilter(QObject* objeto, QEvent* evento) {
    // The chart types are only picked: typed characters are swallowed.
    if (objeto == Combo1 && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Returning true ends the key press here. Arrows and function keys carry no text, and
        // Enter or Tab carry a control character, so they pass on and the list can still be worked
        // by keyboard. The space bar counts as printable and is swallowed with the letters.
        if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint()) return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
