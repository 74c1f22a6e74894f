/*
 * Drives a patient's clinical history as three sections sharing one window: background,
 * consultations and laboratory sheets. seccion_ holds the section on view; MuestraSeccion sets it,
 * and the save, delete, numbering and print steps branch on it. Consultations go through the
 * inherited record pattern; sheets use the same pattern and the same boxes, with steps overridden
 * to reach their own table and results; the background bypasses the pattern and saves directly.
 * The two lists are loaded when the window opens and requeried after a save or a deletion.
 */
#include "clinical/frmpersonasap.h"

#include "clinical/historia.h"
#include "clinical/seccionantecedentes.h"
#include "clinical/seccionlaboratorio.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/numeros.h"
#include "core/database/recordsetmodel.h"
#include "core/database/vigencia.h"
#include "core/reports/informes.h"
#include "core/screens/escala.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"

#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>

using namespace ModZelt;

namespace {

// The consultation's boxes, in the order its statements write them.
enum Caja { CajaId, CajaProfesional, CajaUsuario, CajaFecha, CajaMotivo, CajaPadron, CajaTabla };

// The definition describes nHistoria, but the laboratory section borrows its boxes and its key
// field name for nHistoriaLaboratorio, so a change to the key or to the filled boxes affects both
// sections.
DefinicionABMPaciente DefinicionHistoria() {
    DefinicionABMPaciente d;
    d.titulo = QStringLiteral(" Historia Clínica");
    d.ancho = 11400;
    d.tabla = QStringLiteral("nHistoria");
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = QStringLiteral("Consulta");
    d.nombreLista = QStringLiteral("DG1");
    // Only the reason is typed; the screen fills the others. The key's caption is the one
    // its missing-box message quotes.
    d.cajas = {CajaABM::De("IdRegistro", "IdRegistro", "N").Interna(),
               CajaABM::De("", "IdProfesional", "N").Interna(),
               CajaABM::De("", "IdUsuario", "N").Interna(),
               CajaABM::De("", "Fecha", "F").Interna(),
               CajaABM::De("Motivo de Consulta", "Descripcion", "C").Fila(1).Ancho(10000).Multilinea(1000),
               CajaABM::De("", "IdPadron", "C").Fila(1).Interna(),
               CajaABM::De("", "Tabla", "C").Fila(1).Interna()};
    d.cajaFecha = CajaFecha;
    d.cajaPadron = CajaPadron;
    d.cajaUsuario = CajaUsuario;
    d.etiquetaFecha = QStringLiteral("Fecha");
    d.requeridas = {CajaId, CajaMotivo};
    d.consultaLista = HistoriaClinica::ConsultaConsultas();
    d.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1300},
                  {QStringLiteral("Profesional"), QStringLiteral("Profesional"), 2600},
                  {QStringLiteral("Motivo de Consulta"), QStringLiteral("Descripcion"), 6200}};
    // Left without a question because D2_Confirma asks its own.
    d.titulos.preguntaBorrar.reset();
    return d;
}

const QColor Azul(0x00, 0x00, 0xFF); // &HFF0000

// The laboratory list's columns.
const QVector<ColumnaListaABM> ColumnasLaboratorio{
    {QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1035},
    {QStringLiteral("Profesional"), QStringLiteral("Profesional"), 2025},
    {QStringLiteral("Valores fuera de los límites "), QStringLiteral("ValoresAnormales"), 2490},
    {QStringLiteral("Observaciones"), QStringLiteral("Descripcion"), 2550}};

} // namespace

frmPersonasAP::frmPersonasAP(QWidget* parent) : FormularioABMPaciente(DefinicionHistoria(), parent) {
    DisponeSecciones();
}

// Lays the window out in pixels from the top down, creating the two extra sections hidden, and
// ends by resizing the window to what was placed.
void frmPersonasAP::DisponeSecciones() {
    const int m = 8;
    const int ancho = width();

    // The boxes the screen fills keep the names the history gives them.
    const struct {
        int caja;
        const char* nombre;
    } nombres[] = {{CajaId, "txtId"},
                   {CajaProfesional, "txtIdProfesional"},
                   {CajaUsuario, "txtIdUsuario"},
                   {CajaMotivo, "txtMotivo"},
                   {CajaPadron, "txtIdPadron"}};
    for (const auto& n : nombres)
        txtFields[n.caja]->setObjectName(QString::fromLatin1(n.nombre));
    // The cast relies on the reason being declared Multilinea in the definition, which is what
    // makes its box a plain-text editor.
    auto* motivo = qobject_cast<QPlainTextEdit*>(txtFields[CajaMotivo]);
    motivo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Header, top left: the surname on one row, document, sex and age on the next.
    const int anchoCabecera = ancho * 3 / 5;
    CabeceraEnDosFilas(QRect(m, m, anchoCabecera, 84));
    // Ubica takes twips, while this layout is worked out in pixels.
    auto t = [](int px) { return static_cast<int>(Twips(px)); };

    // Section chooser, top right.
    FrameSecciones = new QGroupBox(QStringLiteral("Sección"), this);
    FrameSecciones->setObjectName(QStringLiteral("FrameSecciones"));
    // The width leaves one margin on the right: with ancho 760 the header takes 456, the chooser
    // starts at 472 and is 280 wide, ending at 752.
    FrameSecciones->setGeometry(2 * m + anchoCabecera, m, ancho - anchoCabecera - 3 * m, 84);
    const struct {
        QRadioButton** opcion;
        const char* nombre;
        const char* texto;
    } opciones[] = {
        {&Opt1, "Opt1", "Antecedentes"}, {&Opt2, "Opt2", "Consultas"}, {&Opt3, "Opt3", "Laboratorio"}};
    // The options land at 20, 41 and 62, so the last one ends at 82, just inside the 84-pixel
    // frame.
    int y = 20;
    for (const auto& o : opciones) {
        *o.opcion = new QRadioButton(QString::fromUtf8(o.texto), FrameSecciones);
        (*o.opcion)->setObjectName(QString::fromLatin1(o.nombre));
        (*o.opcion)->setGeometry(m, y, FrameSecciones->width() - 2 * m, 20);
        y += 21;
    }
    // clicked is emitted for the user's clicks but not for setChecked, so MuestraSeccion can set
    // the buttons without calling itself again.
    connect(Opt1, &QRadioButton::clicked, this, [this] { Opt1_Click(); });
    connect(Opt2, &QRadioButton::clicked, this, [this] { Opt2_Click(); });
    connect(Opt3, &QRadioButton::clicked, this, [this] { Opt3_Click(); });

    // The three sections share one place below; the consultation frame and the sheet
    // leave room for their lists.
    const int ySeccion = m + 84 + 8;
    const int altoSeccion = 540;
    // The area starts at y 100 and is 540 high, so it ends at 640. The consultation frame takes
    // 100 to 240 and its list 246 to 640; the sheet takes 100 to 498 and its list 504 to 640.
    const QRect zona(m, ySeccion, ancho - 2 * m, altoSeccion);

    // The pattern's data frame is the consultation frame; its caption stays blue.
    Frame1->setObjectName(QStringLiteral("Frame2"));
    // The selector matches the object name set just above; under another name the caption would
    // lose its colour.
    Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame2::title { color: #0000FF; }"));
    Frame1->setGeometry(zona.x(), zona.y(), zona.width(), 140);
    ModZelt::Ubica(lblFecha, DT1, t(m), t(22), t(42), t(110));
    // The reason's caption stands above its box.
    ModZelt::Ubica(lblLabels[CajaMotivo], nullptr, t(m), t(48), t(200), 0);
    ModZelt::Ubica(nullptr, motivo, t(m), t(70), 0, t(zona.width() - 2 * m), t(62));
    Grilla->setGeometry(zona.x(), zona.y() + 146, zona.width(), altoSeccion - 146);

    Antecedentes = new SeccionAntecedentes(this);
    Antecedentes->setGeometry(zona);
    Antecedentes->hide();

    Hojas = new SeccionLaboratorio(this);
    const int altoListaLaboratorio = 136;
    Hojas->setGeometry(zona.x(), zona.y(), zona.width(), zona.height() - altoListaLaboratorio - 6);
    // A callback rather than a value, so the sheet asks at each moment whether a save is possible;
    // the enabled save button stands for edit mode.
    Hojas->EstableceEdicion([this] { return cmdAceptar->isEnabled(); });
    Hojas->hide();
    DG2 = CreaLista(this, QStringLiteral("DG2"), ModeloLaboratorio);
    DG2->setGeometry(zona.x(), zona.bottom() + 1 - altoListaLaboratorio, zona.width(), altoListaLaboratorio);
    DG2->hide();
    // The recordset is moved to the clicked row first, because DG2_Click reads the recordset's
    // current row and knows nothing of the view's index.
    connect(DG2, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (RsLaboratorio && RsLaboratorio->Abierto()) RsLaboratorio->MueveA(i.row());
        DG2_Click();
    });

    // QRect::bottom() is the last row inside the rectangle, hence the + 1: here 639 + 1 + 8 puts
    // the button panel at y 648.
    const int altoTotal = zona.bottom() + 1 + 8 + PanelBotones->height();
    resize(ancho, altoTotal);
    PanelBotones->setGeometry(0, altoTotal - PanelBotones->height(), ancho, PanelBotones->height());
}

// An empty or non-numeric code gives 0, which is what the loads and reports receive when no
// patient is chosen.
qint64 frmPersonasAP::Paciente() const {
    return txtCodigo->text().trimmed().toLongLong();
}

// ---- Sections ----

void frmPersonasAP::PintaOpciones() {
    for (QRadioButton* o : {Opt1, Opt2, Opt3}) {
        // Each button starts again from the frame's palette, so one that is no longer checked
        // loses its blue.
        QPalette p = FrameSecciones->palette();
        if (o->isChecked()) {
            p.setColor(QPalette::WindowText, Azul);
            p.setColor(QPalette::ButtonText, Azul);
        }
        o->setPalette(p);
    }
}

// Makes a section current: records it, shows its controls, clears the boxes and sets the buttons.
// seccion_ is set first because the overridden steps consult it.
void frmPersonasAP::MuestraSeccion(Seccion s) {
    seccion_ = s;
    Opt1->setChecked(s == Seccion::Antecedentes);
    Opt2->setChecked(s == Seccion::Consultas);
    Opt3->setChecked(s == Seccion::Laboratorio);
    PintaOpciones();
    Antecedentes->setVisible(s == Seccion::Antecedentes);
    Frame1->setVisible(s == Seccion::Consultas);
    Grilla->setVisible(s == Seccion::Consultas);
    Hojas->setVisible(s == Seccion::Laboratorio);
    DG2->setVisible(s == Seccion::Laboratorio);
    // Consultations and sheets share the key box, so a number left from one section would name an
    // unrelated row in the other's table.
    LimpiaCajas();
    if (s != Seccion::Antecedentes) {
        ModoEdicion(false);
        return;
    }
    // The background has no edit mode: it saves and prints at any time, by the rights.
    Agregando = Modificando = false;
    for (QPushButton* b : {cmdAgregar, cmdCancelar, cmdModificar, cmdEliminar})
        b->setEnabled(false);
    cmdAceptar->setEnabled(true);
    cmdImprimir->setEnabled(true);
    cmdSalir->setEnabled(true);
    // Applied after the buttons are enabled, so that the user's rights have the last word on
    // saving and printing.
    Permisos::AplicaPermisos(this, false,
                             {{QStringLiteral("cmdAceptar"), QStringLiteral("Guardar")},
                              {QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")}});
}

void frmPersonasAP::Opt1_Click() {
    Protege([this] { MuestraSeccion(Seccion::Antecedentes); });
}

void frmPersonasAP::Opt2_Click() {
    Protege([this] { MuestraSeccion(Seccion::Consultas); });
}

void frmPersonasAP::Opt3_Click() {
    Protege([this] { MuestraSeccion(Seccion::Laboratorio); });
}

// ---- Load ----

void frmPersonasAP::Form_Load() {
    // A failing step ends the load; the parts not reached stay empty.
    Protege([this] {
        L1_EstableceTabla();
        // The text "0" stands for no current patient; the window then opens without looking one
        // up.
        if (IdPadronActual != QLatin1String("0")) {
            txtCodigo->setText(IdPadronActual);
            SeleccionaDatos();
        }
        MuestraSeccion(Seccion::Consultas);
        DT1->setDate(QDate::currentDate());
        ModoEdicion(false);
        // Comes after the patient's code is in its box, since Paciente() reads it from there; the
        // two lists that follow depend on it as well.
        Antecedentes->Carga(Paciente());
        CargaLista();
        CargaListaLaboratorio();
    });
}

// ---- Steps of the pattern ----

void frmPersonasAP::LimpiaCajas() {
    FormularioABMPaciente::LimpiaCajas();
    // The sheet is not one of the pattern's boxes, so it has to be cleared separately.
    Hojas->Limpia();
}

// Replaces the pattern's step: both data frames change together, whichever section is on view.
void frmPersonasAP::M1_HabilitaMarcos(bool modo) {
    Frame1->setEnabled(modo);
    Hojas->HabilitaMarco(modo);
}

void frmPersonasAP::M3_HabilitaControles(bool modo) {
    FormularioABMPaciente::M3_HabilitaControles(modo);
    // The sheets' list is locked while editing, so a click cannot load another sheet over the one
    // being entered.
    DG2->setEnabled(!modo);
}

// Consultations and sheets are numbered separately, each from its own table, although the key
// field has the same name in both.
QString frmPersonasAP::NC_ProximaClave() {
    const QString tabla = seccion_ == Seccion::Laboratorio ? QStringLiteral("nHistoriaLaboratorio")
                                                           : QStringLiteral("nHistoria");
    return QString::number(TraeProximoId(tabla, CampoClave));
}

// The sheet's date is found by its object name, so "DT2" must stay the name SeccionLaboratorio
// gives it.
void frmPersonasAP::N5_Foco() {
    if (seccion_ == Seccion::Laboratorio)
        Hojas->findChild<QWidget*>(QStringLiteral("DT2"))->setFocus();
    else
        FormularioABMPaciente::N5_Foco();
}

void frmPersonasAP::R1_CargaFila() {
    // Without the right to edit a row loads nothing, not even the record loaded before.
    if (!RsLista || !RsLista->Abierto() || RsLista->Eof() || RsLista->Bof()) return;
    if (!cmdModificar->isEnabled()) return;
    FormularioABMPaciente::R1_CargaFila();
}

bool frmPersonasAP::D2_Confirma() {
    return Mensaje(QStringLiteral("¿Desea eliminar el registro ?"), Msg::vbYesNo + Msg::vbQuestion,
                   TituloMensajes) == Msg::vbYes;
}

// Checks the row in the table of the section on view; the same number may exist in both tables, so
// asking the wrong one could give a false answer.
void frmPersonasAP::GE_Existe() {
    if (seccion_ == Seccion::Laboratorio)
        ExigeFila(QStringLiteral("nHistoriaLaboratorio"), CampoClave, ValorClave(Caja(CajaId)));
    else
        FormularioABMPaciente::GE_Existe();
}

// A deletion makes the same check as a save, including the choice of table.
void frmPersonasAP::BE_Existe() {
    GE_Existe();
}

void frmPersonasAP::B1_Borra() {
    // A sheet goes with its results, in one transaction.
    if (seccion_ == Seccion::Laboratorio)
        Laboratorio::BorraHoja(Caja(CajaId).trimmed().toLongLong());
    else
        FormularioABMPaciente::B1_Borra();
}

// Both lists are requeried whichever section the deletion came from.
void frmPersonasAP::D4_RefrescaLista() {
    RefrescaLista();
    RefrescaListaLaboratorio();
}

// ---- Save ----

void frmPersonasAP::cmdAceptar_Click() {
    // The background goes straight to its own save, without the pattern's validation or
    // statements. The other two enter the pattern, whose overridden steps then tell them apart by
    // seccion_.
    switch (seccion_) {
    case Seccion::Antecedentes:
        GrabaAntecedentes();
        break;
    case Seccion::Consultas:
    case Seccion::Laboratorio:
        FormularioABMPaciente::cmdAceptar_Click();
        break;
    }
}

void frmPersonasAP::A0_CompletaCajas() {
    FormularioABMPaciente::A0_CompletaCajas();
    // Written after the base has filled its boxes. The current user replaces whatever professional
    // a loaded record had put there, and HojaAGrabar takes its value from this box.
    PoneCaja(CajaProfesional, QString::number(IdUsuarioActual));
    PoneCaja(CajaTabla, QStringLiteral("nHist"));
}

bool frmPersonasAP::A1_Valida() {
    // A result still in the editor is committed first; a refused one saves nothing.
    if (seccion_ == Seccion::Laboratorio && !Hojas->ConfirmaEditor()) return false;
    return FormularioABMPaciente::A1_Valida();
}

// The definition also requires the reason, which belongs to the consultation frame and is hidden
// while a sheet is on view; the base check would therefore refuse a sheet for a box the user
// cannot fill.
bool frmPersonasAP::V2_Requeridas() {
    if (seccion_ != Seccion::Laboratorio) return FormularioABMPaciente::V2_Requeridas();
    // A sheet needs only its number.
    if (!Caja(CajaId).trimmed().isEmpty()) return true;
    Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(CajaId) + QStringLiteral(". "), Msg::vbCritical,
            QStringLiteral("Error"));
    return false;
}

// Gathers the sheet to save from two places: key, professional, user and patient from the shared
// boxes, then the rest from the laboratory section, which completes the same structure.
Laboratorio::Hoja frmPersonasAP::HojaAGrabar() {
    Laboratorio::Hoja h;
    h.id = Caja(CajaId).trimmed().toLongLong();
    h.profesional = Caja(CajaProfesional).toLongLong();
    h.usuario = Caja(CajaUsuario).toLongLong();
    h.paciente = Caja(CajaPadron);
    Hojas->CompletaHoja(h);
    return h;
}

QString frmPersonasAP::G1_SentenciaAlta() {
    if (seccion_ != Seccion::Laboratorio) return FormularioABMPaciente::G1_SentenciaAlta();
    // Kept in hoja_ because G3_Ejecuta needs the same sheet again to write its results; the
    // statement must be built before that step runs.
    hoja_ = HojaAGrabar();
    return Laboratorio::SentenciaHoja(hoja_, true);
}

QString frmPersonasAP::G2_SentenciaCambio() {
    if (seccion_ != Seccion::Laboratorio) return FormularioABMPaciente::G2_SentenciaCambio();
    // Gathered afresh for each save, so hoja_ does not carry over results from an earlier one;
    // false asks for an update instead of an insert.
    hoja_ = HojaAGrabar();
    return Laboratorio::SentenciaHoja(hoja_, false);
}

void frmPersonasAP::G3_Ejecuta(const QString& sentencia) {
    // The sheet's header and its results, in the save's one transaction.
    FormularioABMPaciente::G3_Ejecuta(sentencia);
    // Follows the header, so that a new sheet's row is already written when its results are
    // stored. hoja_ was filled by G1_SentenciaAlta or G2_SentenciaCambio.
    if (seccion_ == Seccion::Laboratorio) Laboratorio::GrabaResultados(hoja_);
}

// Calls FormularioABM directly, passing over the version in FormularioABMPaciente, and then
// requeries both lists so that they show what was saved.
void frmPersonasAP::A4_ModoNavegacion() {
    // After a save no record stays chosen.
    FormularioABM::A4_ModoNavegacion();
    RefrescaLista();
    RefrescaListaLaboratorio();
}

// ---- Laboratory sheets ----

void frmPersonasAP::CargaListaLaboratorio() {
    // The model lets go of the old recordset before it is closed, so the list is never bound to a
    // closed one.
    ModeloLaboratorio->EstableceRecordset(nullptr);
    if (RsLaboratorio) RsLaboratorio->Cierra();
    RsLaboratorio = AbreRecordset(Laboratorio::ConsultaHojas(), {Paciente()});
    ModeloLaboratorio->EstableceRecordset(RsLaboratorio);
    AplicaColumnas(DG2, ModeloLaboratorio, RsLaboratorio, ColumnasLaboratorio);
    // The room the columns leave goes to the two long texts, so that they wrap in fewer
    // lines and each row's whole texts fit the list.
    const int valores = RsLaboratorio->IndiceCampo(QStringLiteral("ValoresAnormales"));
    const int notas = RsLaboratorio->IndiceCampo(QStringLiteral("Descripcion"));
    // The field's index doubles as the list's column. If either field is absent the widths stay as
    // AplicaColumnas left them.
    if (valores < 0 || notas < 0) return;
    const int filas = DG2->verticalHeader()->isHidden() ? 0 : DG2->verticalHeader()->sizeHint().width();
    // What remains of the list's width after its frame, row header, columns and a vertical scroll
    // bar, which is counted even when none is showing.
    const int libre = DG2->width() - 2 * DG2->frameWidth() - filas - DG2->horizontalHeader()->length() -
                      DG2->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, DG2);
    if (libre <= 1) return;
    // The second column takes the rest less one pixel, so the total stays within the free room:
    // 101 gives 50 and 50, 100 gives 50 and 49. With 1 there would be nothing to add, hence the
    // exit above.
    DG2->setColumnWidth(valores, DG2->columnWidth(valores) + libre / 2);
    DG2->setColumnWidth(notas, DG2->columnWidth(notas) + libre - libre / 2 - 1);
}

// Runs the open query again in place, keeping the column widths that CargaListaLaboratorio worked
// out; before the first load it does nothing.
void frmPersonasAP::RefrescaListaLaboratorio() {
    if (RsLaboratorio && RsLaboratorio->Abierto()) RsLaboratorio->Requery();
}

void frmPersonasAP::DG2_Click() {
    Protege([this] {
        // Without the right to edit a row loads nothing.
        if (!RsLaboratorio || !RsLaboratorio->Abierto() || RsLaboratorio->Eof() || RsLaboratorio->Bof())
            return;
        if (!cmdModificar->isEnabled()) return;
        // SeleccionaCodigoLaboratorio takes the number from this box, so it must be filled before
        // that call.
        PoneCaja(CajaId, RsLaboratorio->Texto(QStringLiteral("IdRegistro")));
        Hojas->CargaAnalisis();
        SeleccionaCodigoLaboratorio();
    });
}

// The section loads the sheet and hands back its header row, from which the shared boxes are
// filled; the pattern's save and delete then work on this sheet through CajaId.
void frmPersonasAP::SeleccionaCodigoLaboratorio() {
    const RsPtr hoja = Hojas->SeleccionaCodigoLaboratorio(Caja(CajaId).trimmed().toLongLong());
    PoneCaja(CajaId, NumeroPlano(hoja->Valor(QStringLiteral("IdRegistro"))));
    PoneCaja(CajaPadron, hoja->Texto(QStringLiteral("IdPadron")));
    PoneCaja(CajaProfesional, hoja->Texto(QStringLiteral("IdProfesional")));
    PoneCaja(CajaUsuario, hoja->Texto(QStringLiteral("IdUsuario")));
}

// The confirmation is reached only if Graba returns; an exception goes to MuestraError instead,
// and the buttons are left as they were.
void frmPersonasAP::GrabaAntecedentes() {
    // A failure leaves the stored background as it was and the section ready to save
    // again with everything entered.
    try {
        Antecedentes->Graba(Paciente());
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

// ---- Print ----

void frmPersonasAP::cmdImprimir_Click() {
    // Each report is built from the patient's number alone, so it does not take in what is entered
    // on screen but not yet saved.
    Protege([this] {
        switch (seccion_) {
        case Seccion::Antecedentes:
            ImprimeAntecedentes();
            break;
        case Seccion::Consultas:
            ImprimeConsultas();
            break;
        case Seccion::Laboratorio:
            ImprimeLaboratorio();
            break;
        }
    });
}

void frmPersonasAP::ImprimeAntecedentes() {
    const QString titulo = QStringLiteral("Antecedentes personales y familiares.");
    // RsInforme is shared by the three reports, so each print replaces the recordset of the one
    // before.
    RsInforme = HistoriaClinica::InformeAntecedentes(Paciente());
    ModCrystal::ImprimeInforme(RsInforme,
                               ModCrystal::RutaInforme(QStringLiteral("PacientesAntecedentes.rpt")), titulo,
                               titulo, TituloInformes);
}

void frmPersonasAP::ImprimeConsultas() {
    const QString titulo = QStringLiteral("Historia Clínica.");
    RsInforme = HistoriaClinica::InformeConsultas(Paciente());
    ModCrystal::ImprimeInforme(RsInforme, ModCrystal::RutaInforme(QStringLiteral("PacientesHistoria.rpt")),
                               titulo, titulo, TituloInformes);
}

void frmPersonasAP::ImprimeLaboratorio() {
    RsInforme = HistoriaClinica::InformeLaboratorio(Paciente());
    // The two texts differ in this report, while the other two pass one title twice.
    ModCrystal::ImprimeInforme(RsInforme, ModCrystal::RutaInforme(QStringLiteral("PacientesLaboratorio.rpt")),
                               QStringLiteral("Historia Clínica."),
                               QStringLiteral("Analisis de Laboratorio."), TituloInformes);
}
