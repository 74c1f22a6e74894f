/*
 * Shows and edits one patient's eating habits: a record with date and observations, and two grids,
 * the questions and the foods. Loading builds the grids' rows from the catalogues, looks up the
 * patient's record and pours its saved values over those rows. Saving confirms an open cell
 * editor, updates the record and then writes the details of both grids, read back from their
 * cells. The cells are thus the only store of typed answers, and rebuilding a grid drops what was
 * not saved. Both grids share the same methods, told apart by Tipo.
 */
#include "clinical/frmhabitos.h"

#include "clinical/frmhabitosalimentos.h"
#include "clinical/frmhabitospre.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/numeros.h"
#include "core/reports/informes.h"
#include "core/screens/editorcelda.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/ubica.h"

#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <limits>

using namespace ModZelt;
using Habitos::Fila;
using Habitos::Tipo;

namespace {

DefinicionABMPaciente DefinicionHabitos() {
    DefinicionABMPaciente d;
    d.titulo = QStringLiteral(" Hábitos Alimentarios.");
    d.ancho = 9300;
    d.tabla = QStringLiteral("nHabitos");
    d.campoClave = QStringLiteral("IdRegistro");
    d.nombreLista = QStringLiteral("DG1");
    // Only the observations are typed; the date picker stands for the date, and the
    // screen fills the key, the patient and the user.
    d.cajas = {CajaABM::De("IdRegistro", "IdRegistro", "N").Interna(),
               CajaABM::De("Observaciones:", "Observaciones", "C"), CajaABM::De("", "Fecha", "F").Interna(),
               CajaABM::De("", "IdPadron", "N").Interna(), CajaABM::De("", "IdUsuario", "N").Interna()};
    // These are positions in d.cajas above, so moving a box there means changing its index too.
    d.cajaFecha = frmHabitos::CajaFecha;
    d.cajaPadron = frmHabitos::CajaPadron;
    d.cajaUsuario = frmHabitos::CajaUsuario;
    // The record is loaded with the window: none is added, chosen from a list or deleted.
    d.botonesOcultos = {QStringLiteral("cmdAgregar"), QStringLiteral("cmdEliminar")};
    return d;
}

// Each grid's format, and its columns' widths in twips; the first and last columns are
// hidden.
const char* const FormatoPreguntas = "|<Preguntas|<Respuestas|";
// One width for each column of the format: three bars separate four columns. FormaColumnas reads
// as many widths as the grid has columns, so an array shorter than its format would be read past
// its end.
const int AnchosPreguntas[] = {0, 4500, 3620, 0};
const char* const FormatoAlimentos = "|<Alimento|<Veces al día|<Veces por semana|";
const int AnchosAlimentos[] = {0, 3100, 2500, 2500, 0};

const QString kSinRegistro = QStringLiteral("El paciente no tiene registro de hábitos alimentarios.");

// Text that is not a whole number gives no value, which the callers take as no patient or no
// record.
std::optional<qint64> Entero(const QString& texto) {
    return LeeEntero(texto.trimmed(), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

} // namespace

frmHabitos::frmHabitos(QWidget* parent) : FormularioABMPaciente(DefinicionHabitos(), parent) {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Each entry holds the addresses of the members to fill, so one loop builds both tabs. The
    // order of the entries is the order of the tabs, and cmdImprimir_Click relies on it by taking
    // tab 0 for the questions.
    const struct {
        FlexGrid** grilla;
        EditorCelda** editor;
        QLineEdit** caja;
        const char* nombre;
        const char* nombreCaja;
        const char* pestana;
        Tipo lista;
    } grillas[] = {{&Flex1, &editor1, &txt1, "Flex1", "txt1", "Anamnesis Alimentaria", Tipo::Preguntas},
                   {&Flex, &editor, &txt, "Flex", "txt", "Consumo de Alimentos", Tipo::Alimentos}};
    for (const auto& g : grillas) {
        // Created without a parent; addTab hands the page to the tab widget, which then owns it
        // together with the grid inside.
        auto* pagina = new QWidget;
        *g.grilla = new FlexGrid(pagina);
        auto* capa = new QVBoxLayout(pagina);
        capa->setContentsMargins(4, 4, 4, 4);
        capa->addWidget(*g.grilla);
        (*g.grilla)->setObjectName(QString::fromLatin1(g.nombre));
        (*g.grilla)->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        (*g.grilla)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        LegibleDeshabilitado(*g.grilla);
        LegibleDeshabilitado((*g.grilla)->horizontalHeader());
        SSTab1->addTab(pagina, QString::fromUtf8(g.pestana));
        // The value cells of the rows that name an entry, typed as free text: an emptied
        // cell stays empty. Scrolling hides the box, and leaving its cell afterwards
        // still writes what it holds.
        EditorCelda::Reglas r;
        r.columnas = Habitos::TablasDe(g.lista).columnas;
        // Column 0 is hidden, so the entry's name stands in column 1.
        r.columnaLlena = 1;
        r.desplazamiento = EditorCelda::Desplazamiento::OcultaYConserva;
        // A function and not a value, so the editor follows the current mode instead of the one at
        // construction.
        r.habilitado = [this] { return Modificando; };
        r.nombre = QString::fromLatin1(g.nombreCaja);
        *g.editor = new EditorCelda(*g.grilla, r);
        *g.caja = (*g.editor)->Caja();
    }

    XpBs1 = Boton(PanelBotones, QStringLiteral("XpBs1"), QStringLiteral("&Preguntas"));
    cmdAlimentos = Boton(PanelBotones, QStringLiteral("cmdAlimentos"), QStringLiteral("&Alimentos"));
    connect(XpBs1, &QPushButton::clicked, this, [this] { XpBs1_Click(); });
    connect(cmdAlimentos, &QPushButton::clicked, this, [this] { cmdAlimentos_Click(); });

    // The grids' columns before the load, which fills their rows.
    FormaColumnas(Tipo::Preguntas);
    FormaColumnas(Tipo::Alimentos);
    Dispone();
}

void frmHabitos::Dispone() {
    const int m = 8, ancho = width();
    // Positions here are kept in pixels; t converts them for Ubica, which is given twips.
    auto t = [](int px) { return static_cast<int>(Twips(px)); };
    Grilla->hide();
    LegibleDeshabilitado(Frame4);
    CabeceraEnDosFilas(QRect(m, m, ancho - 2 * m, 84));

    // The record frame: the date, and the observations beside it.
    const int yMarco = m + 84 + 6;
    Frame1->setGeometry(m, yMarco, ancho - 2 * m, 52);
    Ubica(lblFecha, DT1, t(m), t(20), t(44), t(110));
    // right() is the last pixel inside the date picker, so 1 + 16 leaves 16 free pixels before the
    // label.
    const int x = DT1->geometry().right() + 1 + 16;
    // The label is placed first because its real width decides where the box starts. The box then
    // takes the rest of the frame less the margin: in a frame of 604 with the box at 250, that is
    // 604 - 250 - 8 = 346 pixels.
    Ubica(lblLabels[CajaObservaciones], nullptr, t(x), t(20), 0, 0);
    const int xCaja = lblLabels[CajaObservaciones]->geometry().right() + 1;
    Ubica(nullptr, txtFields[CajaObservaciones], t(xCaja), t(20), 0, t(Frame1->width() - xCaja - m));

    // The tabs, each grid filling its page.
    const int yTabs = yMarco + 52 + 6;
    const int altoTabs = 340;
    SSTab1->setGeometry(m, yTabs, ancho - 2 * m, altoTabs);

    // The buttons, "&Preguntas" and "&Alimentos" before "&Salir".
    const int alto = yTabs + altoTabs + 8 + PanelBotones->height();
    // The height follows from the contents: the tabs start at 8 + 84 + 6 + 52 + 6 = 156 and are
    // 340 high, so with the gap of 8 the button panel starts at 504.
    resize(ancho, alto);
    PanelBotones->setGeometry(0, alto - PanelBotones->height(), ancho, PanelBotones->height());
    // Read before any button moves: the first new button takes the place of cmdSalir, which ends
    // up two steps to the right.
    const QRect salir = cmdSalir->geometry();
    const int paso = salir.width() + 4;
    XpBs1->setGeometry(salir);
    cmdAlimentos->setGeometry(salir.translated(paso, 0));
    cmdSalir->setGeometry(salir.translated(2 * paso, 0));
}

// ---- The grids ----

FlexGrid* frmHabitos::GrillaDe(Tipo lista) const {
    return lista == Tipo::Preguntas ? Flex1 : Flex;
}

QVector<Fila> frmHabitos::FilasDe(Tipo lista) const {
    const FlexGrid* g = GrillaDe(lista);
    QVector<Fila> filas;
    filas.reserve(g->Rows());
    // Row 0 is the header, so grid row 3 becomes filas[2]. VuelcaGuardadas adds the 1 back when it
    // writes.
    for (int f = 1; f < g->Rows(); ++f) {
        Fila celdas;
        for (int c = 0; c < g->Cols(); ++c)
            celdas << g->TextMatrix(f, c);
        filas.append(celdas);
    }
    return filas;
}

void frmHabitos::FormaColumnas(Tipo lista) {
    const bool preguntas = lista == Tipo::Preguntas;
    FlexGrid* g = GrillaDe(lista);
    g->Clear();
    g->FormatString(QString::fromUtf8(preguntas ? FormatoPreguntas : FormatoAlimentos));
    g->FixedCols(1);
    const int* anchos = preguntas ? AnchosPreguntas : AnchosAlimentos;
    for (int c = 0; c < g->Cols(); ++c) {
        g->ColWidth(c, anchos[c]);
        g->ColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Leaves the header and one blank row until ArmaGrilla sets the real number.
    g->Rows(2);
}

void frmHabitos::ArmaGrilla(Tipo lista) {
    FlexGrid* g = GrillaDe(lista);
    // Read first: a failing read leaves the grid as it was.
    const QVector<Fila> filas = Habitos::Filas(lista, Habitos::Catalogo(lista));
    SinDibujo sinDibujo(g);
    // Clears the old cells, which the loop below depends on: it skips empty values and would
    // otherwise leave earlier text standing.
    FormaColumnas(lista);
    // One row more than the catalogue gives, for the header: 12 entries make 13 rows.
    g->Rows(1 + static_cast<int>(filas.size()));
    for (int i = 0; i < filas.size(); ++i)
        for (int c = 0; c < filas[i].size(); ++c)
            if (!filas[i][c].isEmpty()) g->TextMatrix(i + 1, c, filas[i][c]);
    g->Row(1);
    g->Col(1);
    g->clearSelection();
}

void frmHabitos::VuelcaGuardadas(Tipo lista, qint64 registro) {
    // Starts from the rows already in the grid, so ArmaGrilla must have filled them first. The
    // saved values are merged into this copy, and only value cells that differ are written back.
    QVector<Fila> filas = FilasDe(lista);
    Habitos::Vuelca(lista, filas, Habitos::Guardadas(lista, registro));
    FlexGrid* g = GrillaDe(lista);
    SinDibujo sinDibujo(g);
    for (int i = 0; i < filas.size(); ++i)
        for (int c : Habitos::TablasDe(lista).columnas)
            if (filas[i][c] != g->TextMatrix(i + 1, c)) g->TextMatrix(i + 1, c, filas[i][c]);
}

void frmHabitos::FormaGrillasHabitos() {
    ArmaGrilla(Tipo::Preguntas);
    ArmaGrilla(Tipo::Alimentos);
}

void frmHabitos::ConfirmaEditores() {
    for (EditorCelda* e : {editor1, editor})
        if (e->Abierto()) e->Confirma();
}

void frmHabitos::OcultaEditores() {
    editor1->Oculta();
    editor->Oculta();
}

std::optional<qint64> frmHabitos::Paciente() const {
    return Entero(txtCodigo->text());
}

std::optional<qint64> frmHabitos::Registro() const {
    return Entero(Caja(CajaId));
}

// ---- Events ----

void frmHabitos::XpBs1_Click() {
    Protege([] {
        if (Permisos::MenuHabilitado(QStringLiteral("MnuHabitosPreguntas"))) Ventanas::Abre<frmHabitosPre>();
    });
}

void frmHabitos::cmdAlimentos_Click() {
    Protege([] {
        if (Permisos::MenuHabilitado(QStringLiteral("MnuHabitosAlimentos")))
            Ventanas::Abre<frmHabitosAlimentos>();
    });
}

void frmHabitos::cmdImprimir_Click() {
    Protege([this] {
        const bool preguntas = SSTab1->currentIndex() == 0;
        const Tipo lista = preguntas ? Tipo::Preguntas : Tipo::Alimentos;
        const QString titulo =
            preguntas ? QStringLiteral("Anamnesis Alimentaria.") : QStringLiteral("Consumo de Alimentos.");
        // Without a valid patient number the report is asked for patient 0.
        RsInforme = Habitos::Informe(lista, Paciente().value_or(0));
        // RsInforme outlives this call, so the local object closes and releases it on the way out,
        // even when printing throws.
        struct Libera {
            ~Libera() {
                if (RsInforme) RsInforme->Cierra();
                RsInforme.reset();
            }
        } libera;
        ModCrystal::ImprimeInforme(RsInforme,
                                   ModCrystal::RutaInforme(preguntas
                                                               ? QStringLiteral("HabitosPreguntas.rpt")
                                                               : QStringLiteral("HabitosAlimentos.rpt")),
                                   titulo, titulo, TituloInformes);
    });
}

// ---- The pattern's steps ----

void frmHabitos::Form_Load() {
    Protege([this] {
        L1_EstableceTabla();
        ModoEdicion(false);
        SSTab1->setCurrentIndex(0);
        FormaGrillasHabitos();
        // A current patient of "0" means none is chosen: the window stays with the bare catalogue
        // rows and looks up no record.
        if (IdPadronActual == QLatin1String("0")) return;
        // Set before the two steps below, since SeleccionaCodigo gets the patient from this box
        // through Paciente().
        txtCodigo->setText(IdPadronActual);
        SeleccionaDatos();
        SeleccionaCodigo();
    });
}

void frmHabitos::LimpiaCajas() {
    FormularioABMPaciente::LimpiaCajas();
    // Hidden before the grids are rebuilt, because an open editor belongs to a cell of the rows
    // about to be replaced.
    OcultaEditores();
    FormaGrillasHabitos();
}

void frmHabitos::SeleccionaCodigo() {
    Protege([this] {
        // Today's date is set first, so it remains when the patient has no record.
        DT1->setDate(QDate::currentDate());
        const std::optional<qint64> paciente = Paciente();
        if (!paciente) return;
        const RsPtr rs = Habitos::Registro(*paciente);
        // The grids then keep the catalogue rows as built, with no saved answers.
        if (rs->RecordCount() == 0) return;
        rs->MoveFirst();
        // Must come before Registro(), which reads the key from the box this step fills; the
        // details of both grids are looked up by that key.
        S3_MuestraRegistro(rs);
        const std::optional<qint64> registro = Registro();
        if (!registro) return;
        VuelcaGuardadas(Tipo::Preguntas, *registro);
        VuelcaGuardadas(Tipo::Alimentos, *registro);
    });
}

void frmHabitos::M1_HabilitaMarcos(bool modo) {
    // The grids stay enabled so that every row can be scrolled to and read; their editors
    // open only while editing.
    Frame1->setEnabled(modo);
    Frame4->setEnabled(modo);
}

Permisos::MapaBotones frmHabitos::MapaPermisos() const {
    // Adding and deleting have their buttons hidden, so only editing and printing are tied to a
    // right.
    return {{QStringLiteral("cmdModificar"), QStringLiteral("Editar")},
            {QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")}};
}

void frmHabitos::A0_CompletaCajas() {
    // What an editor still holds belongs to the save.
    ConfirmaEditores();
    // By now the editors' text is in the cells, where G3_Ejecuta will look for it through FilasDe.
    FormularioABMPaciente::A0_CompletaCajas();
}

QString frmHabitos::G2_SentenciaCambio() {
    // Without a record (the launcher makes one first) there is nothing to update.
    if (!Registro()) throw ErrorTavelo(kSinRegistro);
    // The pattern's update, skipping the per-patient variant's rewrite of the key.
    return FormularioABM::G2_SentenciaCambio();
}

void frmHabitos::G3_Ejecuta(const QString& sentencia) {
    // The record itself is updated first and its details after, so an update that throws leaves
    // the details untouched.
    FormularioABMPaciente::G3_Ejecuta(sentencia);
    const std::optional<qint64> registro = Registro();
    if (!registro) throw ErrorTavelo(kSinRegistro);
    // Both grids are read whole from their cells, whichever tab is in front, and handed over in
    // one call, the foods before the questions.
    Habitos::GrabaDetalle(*registro, Habitos::Plan(Tipo::Alimentos, FilasDe(Tipo::Alimentos)),
                          Habitos::Plan(Tipo::Preguntas, FilasDe(Tipo::Preguntas)));
}

void frmHabitos::A4_ModoNavegacion() {
    // Calls the step of FormularioABM directly, passing over the one of FormularioABMPaciente.
    FormularioABM::A4_ModoNavegacion();
    OcultaEditores();
}

void frmHabitos::Q1_ModoNavegacion() {
    // What is typed stays on screen, unsaved, for a later save.
    ConfirmaEditores();
    FormularioABMPaciente::Q1_ModoNavegacion();
}

void frmHabitos::Q2_LimpiaCajas() {
    // No base step is called, and not LimpiaCajas either: that one rebuilds the grids and would
    // wipe the answers Q1_ModoNavegacion has just confirmed.
    OcultaEditores();
}
