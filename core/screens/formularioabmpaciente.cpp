/*
 * Turns the one-table maintenance screen into one for a single patient's records, keeping two keys
 * apart: txtCodigo holds the patient, and the hidden Text1 holds the key of the record last taken
 * from the list. Loading sets txtCodigo first, because the header, the list query and the save all
 * read it. After that, CargaLista puts RsLista on a row, SeleccionaCodigo copies that row's key
 * into Text1 and reads the full record, and MuestraCaja fills the boxes and the date picker.
 * Deletes and saves end by running the same pair again.
 */
#include "core/screens/formularioabmpaciente.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/recordsetmodel.h"
#include "core/reports/informes.h"
#include "core/screens/cabecerapaciente.h"
#include "core/screens/escala.h"
#include "core/screens/ubica.h"

#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace ModZelt;

// The base is built from a copy of the definition before defp_ takes the original by move, so the
// move cannot empty what the base receives. Dispone runs last because it rearranges controls that
// the base has already created.
FormularioABMPaciente::FormularioABMPaciente(DefinicionABMPaciente definicion, QWidget* parent)
    : FormularioABM(Base(definicion), parent), defp_(std::move(definicion)) {
    Dispone();
}

// Returning the parameter as a DefinicionABM keeps only the base part; the patient fields are read
// from defp_ instead.
DefinicionABM FormularioABMPaciente::Base(DefinicionABMPaciente d) {
    // PD2: the question names the record's date.
    d.cajaPregunta = d.cajaFecha;
    return d;
}

void FormularioABMPaciente::Dispone() {
    // There is no filter: the list holds the patient's rows.
    MarcoFiltro->hide();
    Label1->hide();
    lbltotal->hide();

    const int m = 8;
    const int ancho = width();
    const int altoArriba = Px(defp_.altoLista);

    // Header, top left.
    Frame4 = new QGroupBox(QStringLiteral("Paciente"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    // With a window 1000 pixels wide the header takes 400, and the list starts at 416 and is 576
    // wide, which leaves the same 8-pixel margin on the right.
    const int anchoCabecera = ancho * 2 / 5;
    Frame4->setGeometry(m, m, anchoCabecera, altoArriba);
    const CabeceraPaciente cabecera = CreaCabeceraPaciente(Frame4);
    lblConsulta = cabecera.etiquetas;
    txtConsulta = cabecera.cajas;
    int y = 22;
    for (int i = 0; i < 9; ++i) {
        if (!CabeceraPaciente::Visible(i)) continue;
        // Positions here are in pixels while Ubica takes twips, hence the conversions. Skipped
        // boxes use up no row, since y advances only for visible ones.
        ModZelt::Ubica(lblConsulta[i], txtConsulta[i], static_cast<int>(Twips(m)), static_cast<int>(Twips(y)),
                       static_cast<int>(Twips(72)), static_cast<int>(Twips(anchoCabecera - m * 2 - 74)));
        y += 26;
    }

    // The list, top right.
    Grilla->setGeometry(m * 2 + anchoCabecera, m + 6, ancho - anchoCabecera - m * 3, altoArriba - 6);

    // The data frame below both, with the date picker in its first row.
    QRect r = Frame1->geometry();
    r.moveTop(m + altoArriba + 6);
    Frame1->setGeometry(r);
    lblFecha = new QLabel(defp_.etiquetaFecha, Frame1);
    lblFecha->setObjectName(QStringLiteral("lblFecha"));
    DT1 = new QDateEdit(QDate::currentDate(), Frame1);
    DT1->setObjectName(QStringLiteral("DT1"));
    DT1->setCalendarPopup(true);
    DT1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    ModZelt::Ubica(lblFecha, DT1, static_cast<int>(Twips(m)), static_cast<int>(Twips(20)),
                   static_cast<int>(Twips(62)), static_cast<int>(Twips(110)));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();

    // moveTop kept the frame's height, so r.bottom() already reflects the shift, and the window
    // grows or shrinks to end just below the button panel.
    const int altoTotal = r.bottom() + 6 + PanelBotones->height();
    resize(ancho, altoTotal);
    PanelBotones->setGeometry(0, altoTotal - PanelBotones->height(), ancho, PanelBotones->height());
}

void FormularioABMPaciente::CabeceraEnDosFilas(const QRect& marco) {
    Frame4->setGeometry(marco);
    CabeceraPaciente{lblConsulta, txtConsulta}.EnDosFilas(marco.width());
}

// ---- The variant's procedures ----

void FormularioABMPaciente::SeleccionaDatos() {
    // PH1 to PH4.
    CabeceraPaciente{lblConsulta, txtConsulta}.Lee(txtCodigo->text());
}

void FormularioABMPaciente::LimpiaCajasConsulta() {
    for (QLineEdit* t : txtConsulta)
        t->clear();
}

// The model lets go of the old recordset before it is closed, so the grid never reads from a
// closed one. Leaving the cursor on the first row is what makes a following SeleccionaCodigo show
// the newest record.
void FormularioABMPaciente::CargaLista() {
    // PQ1.
    ModeloLista->EstableceRecordset(nullptr);
    if (RsLista) RsLista->Cierra();
    RsLista = AbreRecordset(Definicion().consultaLista, {ValorClave(txtCodigo->text())});
    if (RsLista->RecordCount() > 0) RsLista->MoveFirst();
    ModeloLista->EstableceRecordset(RsLista);
    AplicaColumnas();
}

// ---- Load ----

void FormularioABMPaciente::Form_Load() {
    // With no current patient ("0") the load stops with RsLista unopened, a state that
    // SeleccionaCodigo checks for.
    Protege([this] {
        // PL1.
        L1_EstableceTabla();
        // PL2.
        ModoEdicion(false);
        LimpiaCajas();
        // PL3.
        if (IdPadronActual == QLatin1String("0")) return;
        // PL4.
        txtCodigo->setText(IdPadronActual);
        SeleccionaDatos();
        PL4_CargaCatalogos();
        CargaLista();
        if (defp_.muestraAlCargar) SeleccionaCodigo();
    });
}

// ---- Steps ----

void FormularioABMPaciente::C2_VaciaCodigo() {
    DT1->setDate(QDate::currentDate());
}

void FormularioABMPaciente::N5_Foco() {
    DT1->setFocus();
}

void FormularioABMPaciente::D4_RefrescaLista() {
    CargaLista();
    SeleccionaCodigo();
}

// Runs before the checks, so required boxes among these three are already filled when they are
// tested. An edit also stamps the current user over the earlier one.
void FormularioABMPaciente::A0_CompletaCajas() {
    PoneCaja(defp_.cajaFecha, DT1->date().toString(QStringLiteral("dd/MM/yyyy")));
    PoneCaja(defp_.cajaPadron, txtCodigo->text());
    PoneCaja(defp_.cajaUsuario, QString::number(IdUsuarioActual));
}

// Browse mode has to come first: SeleccionaCodigo takes the key from the list only while
// cmdModificar is enabled.
void FormularioABMPaciente::A4_ModoNavegacion() {
    FormularioABM::A4_ModoNavegacion();
    CargaLista();
    SeleccionaCodigo();
}

void FormularioABMPaciente::GF_Falla(const std::exception& e) {
    FormularioABM::GF_Falla(e);
    Protege([this] {
        if (Agregando) PoneProximaClave();
    });
}

// Entries start at box 0, so the key is among the written columns as well as in the condition.
QString FormularioABMPaciente::G2_SentenciaCambio() {
    Entradas condicion(1);
    condicion[0].columna = CampoClave;
    condicion[0].valor = Caja(0);
    condicion[0].letra = QStringLiteral("N");
    return ArmaUpdate(NombreTabla, EntradasCajas(0), condicion, UltimoCampo, 1);
}

// Text1 keeps its previous key when the list is empty or cmdModificar is disabled. After the last
// row is deleted, for example, that old key finds no record and the boxes stay as they were.
void FormularioABMPaciente::SeleccionaCodigo() {
    Protege([&] {
        // PS1.
        if (!RsLista || !RsLista->Abierto()) return;
        // PS2.
        if (cmdModificar->isEnabled() && !RsLista->Eof() && !RsLista->Bof())
            Text1->setText(RsLista->Texto(CampoClave));
        // PS3.
        const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM ") + NombreTabla +
                                           QStringLiteral(" WHERE ") + CampoClave + QStringLiteral(" = ?"),
                                       {ValorClave(Text1->text())});
        if (rs->RecordCount() == 0) return;
        rs->MoveFirst();
        // PS4.
        S3_MuestraRegistro(rs);
    });
}

void FormularioABMPaciente::MuestraCaja(int i, const RsPtr& rs) {
    if (i == defp_.cajaPadron || i == defp_.cajaUsuario) return;
    FormularioABM::MuestraCaja(i, rs);
    if (i == defp_.cajaFecha) {
        const QDate d = QDate::fromString(Caja(i), QStringLiteral("dd/MM/yyyy"));
        if (d.isValid()) DT1->setDate(d);
    }
}

void FormularioABMPaciente::R1_CargaFila() {
    SeleccionaCodigo();
}

// The record is chosen by the key in Text1, not by a filter text, so it prints the one
// SeleccionaCodigo last looked up.
void FormularioABMPaciente::P1_AbreInforme() {
    QString sql = Definicion().informe.consulta;
    if (!Definicion().informe.orden.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + Definicion().informe.orden;
    RsInforme = AbreRecordset(sql, {ValorClave(Text1->text())});
}
