#include "core/screens/formularioabmpaciente.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/recordsetmodel.h"
#include "core/reports/informes.h"
#include "core/screens/escala.h"

#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace ModZelt;

namespace {

// A box's text as a key: digits only, else none.
bool EsNumero(const QString& t) {
    bool ok = false;
    t.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

FormularioABMPaciente::FormularioABMPaciente(DefinicionABMPaciente definicion, QWidget* parent)
    : FormularioABM(definicion, parent), defp_(std::move(definicion)) {
    Ubica();
}

void FormularioABMPaciente::Ubica() {
    // The code box holds the patient and is never typed into; there is no filter.
    lblCodigo->hide();
    txtCodigo->hide();
    MarcoFiltro->hide();
    Label1->hide();
    lbltotal->hide();
    for (int i = 0; i < lblLabels.size(); ++i)
        if (lblLabels[i]->text().isEmpty()) lblLabels[i]->hide();

    // Captions stay readable while the frame is disabled (grey on grey otherwise).
    Frame1->setStyleSheet(Frame1->styleSheet() + QStringLiteral(" QLabel:disabled { color: #404040; }"));

    const int m = 8;
    const int ancho = width();
    const int altoArriba = Px(defp_.altoLista);

    // Header, top left.
    Frame4 = new QGroupBox(QStringLiteral("Paciente"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    const int anchoCabecera = ancho * 2 / 5;
    Frame4->setGeometry(m, m, anchoCabecera, altoArriba);
    const struct {
        const char* etiqueta;
        bool visible;
    } cabecera[] = {{"Peso:", false},    {"Talla:", false},    {"Circ. Muñeca:", false},
                    {"Paciente:", true}, {"Tipo Doc:", false}, {"Nº Doc:", true},
                    {"", false},         {"Sexo:", true},      {"Edad:", true}};
    int y = 22;
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(QString::fromUtf8(cabecera[i].etiqueta), Frame4);
        l->setObjectName(QStringLiteral("lblConsulta_%1").arg(i));
        auto* t = new QLineEdit(Frame4);
        t->setObjectName(QStringLiteral("txtConsulta_%1").arg(i));
        t->setReadOnly(true);
        if (cabecera[i].visible) {
            l->setGeometry(m, y, 70, 21);
            t->setGeometry(m + 72, y, anchoCabecera - m * 2 - 74, 21);
            y += 26;
        } else {
            l->hide();
            t->hide();
        }
        lblConsulta.append(l);
        txtConsulta.append(t);
    }

    // The list, top right.
    Grilla->setGeometry(m * 2 + anchoCabecera, m + 6, ancho - anchoCabecera - m * 3, altoArriba - 6);

    // The data frame below both, with the date picker in its first row.
    QRect r = Frame1->geometry();
    r.moveTop(m + altoArriba + 6);
    Frame1->setGeometry(r);
    lblFecha = new QLabel(defp_.etiquetaFecha, Frame1);
    lblFecha->setObjectName(QStringLiteral("lblFecha"));
    lblFecha->setGeometry(m, 20, 60, 21);
    DT1 = new QDateEdit(QDate::currentDate(), Frame1);
    DT1->setObjectName(QStringLiteral("DT1"));
    DT1->setCalendarPopup(true);
    DT1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DT1->setGeometry(m + 62, 20, 110, 21);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();

    const int altoTotal = r.bottom() + 6 + PanelBotones->height();
    resize(ancho, altoTotal);
    PanelBotones->setGeometry(0, altoTotal - PanelBotones->height(), ancho, PanelBotones->height());
}

// ---- The variant's procedures ----

void FormularioABMPaciente::SeleccionaDatos() {
    // PH1.
    if (txtCodigo->text().trimmed().isEmpty() || !EsNumero(txtCodigo->text())) {
        Mensaje(QStringLiteral("Ingrese Código"), Msg::vbExclamation, TituloMensajes);
        return;
    }
    // PH2.
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdPadron, TipoDoc, Apellido, Sexo, Talla, Peso, CMu, "
                                     "Fecha_Nacimiento FROM Padron WHERE IdPadron = ?"),
                      {txtCodigo->text().trimmed().toLongLong()});
    if (rs->RecordCount() == 0) {
        // PH4.
        Mensaje(QStringLiteral("Código no se encuentra"), Msg::vbExclamation, TituloMensajes);
        LimpiaCajasConsulta();
        return;
    }
    // PH3.
    rs->MoveFirst();
    const char* columnas[] = {"Peso", "Talla", "CMu", "Apellido", "TipoDoc", "IdPadron", "IdPadron", "Sexo"};
    for (int i = 0; i < 8; ++i)
        txtConsulta[i]->setText(rs->Texto(QString::fromLatin1(columnas[i])));
    txtConsulta[8]->setText(QString::number(CalculaEdad(rs->Valor(QStringLiteral("Fecha_Nacimiento")))));
}

void FormularioABMPaciente::LimpiaCajasConsulta() {
    for (QLineEdit* t : txtConsulta)
        t->clear();
}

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
        CargaLista();
        SeleccionaCodigo();
    });
}

// ---- Steps ----

void FormularioABMPaciente::M1_HabilitaMarcos(bool modo) {
    Frame1->setEnabled(modo);
}

void FormularioABMPaciente::LimpiaCajas() {
    for (int i = 0; i <= UltimoCampo && i < txtFields.size(); ++i)
        PoneCaja(i, QString());
    if (!txtFields.isEmpty()) txtFields[0]->setEnabled(true);
    DT1->setDate(QDate::currentDate());
}

void FormularioABMPaciente::N5_Foco() {
    DT1->setFocus();
}

bool FormularioABMPaciente::E1_HayRegistro() {
    if (!Caja(0).trimmed().isEmpty()) return true;
    Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
    return false;
}

bool FormularioABMPaciente::D1_HayRegistro() {
    if (!Caja(0).isEmpty()) return true;
    Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
    return false;
}

bool FormularioABMPaciente::D2_Confirma() {
    return Mensaje(Definicion().preguntaBorrar + Caja(defp_.cajaFecha) + QStringLiteral(" ?"),
                   Msg::vbYesNo + Msg::vbQuestion, defp_.tituloPreguntaBorrar) == Msg::vbYes;
}

void FormularioABMPaciente::D4_RefrescaLista() {
    CargaLista();
    SeleccionaCodigo();
}

void FormularioABMPaciente::cmdAceptar_Click() {
    try {
        // PA1.
        PoneCaja(defp_.cajaFecha, DT1->date().toString(QStringLiteral("dd/MM/yyyy")));
        PoneCaja(defp_.cajaPadron, txtCodigo->text());
        PoneCaja(defp_.cajaUsuario, QString::number(IdUsuarioActual));
        // PA2.
        if (!ValidaDatos()) return;
        {
            // PA3 to PA5. The message waits for the commit, so no box is shown while the
            // transaction holds its locks.
            Transaccion t;
            TransaccionAbierta = true;
            GrabaRegistro();
            t.Confirma();
            TransaccionAbierta = false;
        }
        G4_Informa();
        G5_LimpiaCajas();
        // PA6.
        ModoEdicion(false);
        CargaLista();
        SeleccionaCodigo();
    } catch (const std::exception& e) {
        // The transaction was rolled back when it went out of scope.
        TransaccionAbierta = false;
        MuestraError(e);
        Protege([this] {
            ModoEdicion(false);
            LimpiaCajas();
        });
    }
}

bool FormularioABMPaciente::V1_ClaveDuplicada() {
    return true;
}

void FormularioABMPaciente::GrabaRegistro() {
    QString sentencia;
    if (Agregando)
        sentencia = G1_SentenciaAlta();
    else if (Modificando)
        sentencia = G2_SentenciaCambio();
    if (!sentencia.isEmpty()) G3_Ejecuta(sentencia);
}

QString FormularioABMPaciente::G2_SentenciaCambio() {
    // Box 0 too: the key is written again with its own value.
    Entradas condicion(1);
    condicion[0].columna = CampoClave;
    condicion[0].valor = Caja(0);
    condicion[0].letra = QStringLiteral("N");
    return ArmaUpdate(NombreTabla, EntradasCajas(0), condicion, UltimoCampo, 1);
}

void FormularioABMPaciente::SeleccionaCodigo() {
    try {
        // PS1.
        if (!RsLista || !RsLista->Abierto()) return;
        // PS2.
        if (cmdModificar->isEnabled() && !RsLista->Eof() && !RsLista->Bof())
            Text1->setText(RsLista->Texto(CampoClave));
        // PS3.
        const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM ") + NombreTabla +
                                           QStringLiteral(" WHERE ") + CampoClave + QStringLiteral(" = ?"),
                                       {static_cast<qlonglong>(ValorNumerico(Text1->text()))});
        if (rs->RecordCount() == 0) return;
        rs->MoveFirst();
        // PS4: every box but the patient and the user.
        for (int i = 0; i <= UltimoCampo && i < Definicion().cajas.size(); ++i) {
            if (i == defp_.cajaPadron || i == defp_.cajaUsuario) continue;
            const CajaABM& c = Definicion().cajas[i];
            QString t = rs->Texto(c.columna);
            if (c.letra == QLatin1String("F") && !t.isEmpty()) {
                const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
                if (d.isValid()) {
                    t = d.toString(QStringLiteral("dd/MM/yyyy"));
                    if (i == defp_.cajaFecha) DT1->setDate(d);
                }
            }
            PoneCaja(i, t);
        }
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

void FormularioABMPaciente::R1_CargaFila() {
    SeleccionaCodigo();
}

void FormularioABMPaciente::cmdImprimir_Click() {
    Protege([this] {
        // PP1.
        if (!D1_HayRegistro()) return;
        // PP2 to PP4.
        P1_AbreInforme();
        P2_Imprime();
        P3_CierraInforme();
    });
}

void FormularioABMPaciente::P1_AbreInforme() {
    QString sql = Definicion().informe.consulta;
    if (!Definicion().informe.orden.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + Definicion().informe.orden;
    RsInforme = AbreRecordset(sql, {static_cast<qlonglong>(ValorNumerico(Text1->text()))});
}
