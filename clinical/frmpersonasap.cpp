#include "clinical/frmpersonasap.h"

#include "clinical/historia.h"
#include "clinical/seccionantecedentes.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/reports/informes.h"
#include "core/screens/escala.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"

#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace ModZelt;

namespace {

// The consultation's boxes, in the order its statements write them.
enum Caja { CajaId, CajaProfesional, CajaUsuario, CajaFecha, CajaMotivo, CajaPadron, CajaTabla };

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
    d.titulos.preguntaBorrar.reset();
    return d;
}

const QColor Azul(0x00, 0x00, 0xFF); // &HFF0000

} // namespace

frmPersonasAP::frmPersonasAP(QWidget* parent) : FormularioABMPaciente(DefinicionHistoria(), parent) {
    DisponeSecciones();
}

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
    auto* motivo = qobject_cast<QPlainTextEdit*>(txtFields[CajaMotivo]);
    motivo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Header, top left: the surname on one row, document, sex and age on the next.
    const int anchoCabecera = ancho * 3 / 5;
    Frame4->setGeometry(m, m, anchoCabecera, 84);
    auto t = [](int px) { return static_cast<int>(Twips(px)); };
    const int anchoFila = anchoCabecera - 2 * m;
    ModZelt::Ubica(lblConsulta[3], txtConsulta[3], t(m), t(22), t(60), t(anchoFila - 60));
    int x = ModZelt::Ubica(lblConsulta[5], txtConsulta[5], t(m), t(52), t(54), t(92));
    x = ModZelt::Ubica(lblConsulta[7], txtConsulta[7], x + t(10), t(52), t(38), t(78));
    ModZelt::Ubica(lblConsulta[8], txtConsulta[8], x + t(10), t(52), t(40), t(anchoFila - Px(x) - 50));

    // Section chooser, top right.
    FrameSecciones = new QGroupBox(QStringLiteral("Sección"), this);
    FrameSecciones->setObjectName(QStringLiteral("FrameSecciones"));
    FrameSecciones->setGeometry(2 * m + anchoCabecera, m, ancho - anchoCabecera - 3 * m, 84);
    const struct {
        QRadioButton** opcion;
        const char* nombre;
        const char* texto;
    } opciones[] = {
        {&Opt1, "Opt1", "Antecedentes"}, {&Opt2, "Opt2", "Consultas"}, {&Opt3, "Opt3", "Laboratorio"}};
    int y = 20;
    for (const auto& o : opciones) {
        *o.opcion = new QRadioButton(QString::fromUtf8(o.texto), FrameSecciones);
        (*o.opcion)->setObjectName(QString::fromLatin1(o.nombre));
        (*o.opcion)->setGeometry(m, y, FrameSecciones->width() - 2 * m, 20);
        y += 21;
    }
    connect(Opt1, &QRadioButton::clicked, this, [this] { Opt1_Click(); });
    connect(Opt2, &QRadioButton::clicked, this, [this] { Opt2_Click(); });
    connect(Opt3, &QRadioButton::clicked, this, [this] { Opt3_Click(); });

    // The three sections share one place below; the consultation frame leaves room for
    // its list.
    const int ySeccion = m + 84 + 8;
    const int altoSeccion = 330;
    const QRect zona(m, ySeccion, ancho - 2 * m, altoSeccion);

    // The pattern's data frame is the consultation frame; its caption stays blue.
    Frame1->setObjectName(QStringLiteral("Frame2"));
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

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(zona);
    Frame3->hide();

    const int altoTotal = zona.bottom() + 1 + 8 + PanelBotones->height();
    resize(ancho, altoTotal);
    PanelBotones->setGeometry(0, altoTotal - PanelBotones->height(), ancho, PanelBotones->height());
}

qint64 frmPersonasAP::Paciente() const {
    return txtCodigo->text().trimmed().toLongLong();
}

// ---- Sections ----

void frmPersonasAP::PintaOpciones() {
    for (QRadioButton* o : {Opt1, Opt2, Opt3}) {
        QPalette p = FrameSecciones->palette();
        if (o->isChecked()) {
            p.setColor(QPalette::WindowText, Azul);
            p.setColor(QPalette::ButtonText, Azul);
        }
        o->setPalette(p);
    }
}

void frmPersonasAP::MuestraSeccion(Seccion s) {
    seccion_ = s;
    Opt1->setChecked(s == Seccion::Antecedentes);
    Opt2->setChecked(s == Seccion::Consultas);
    Opt3->setChecked(s == Seccion::Laboratorio);
    PintaOpciones();
    Antecedentes->setVisible(s == Seccion::Antecedentes);
    Frame1->setVisible(s == Seccion::Consultas);
    Grilla->setVisible(s == Seccion::Consultas);
    Frame3->setVisible(s == Seccion::Laboratorio);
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
        if (IdPadronActual != QLatin1String("0")) {
            txtCodigo->setText(IdPadronActual);
            SeleccionaDatos();
        }
        MuestraSeccion(Seccion::Consultas);
        DT1->setDate(QDate::currentDate());
        ModoEdicion(false);
        Antecedentes->Carga(Paciente());
        CargaLista();
    });
}

// ---- Steps of the pattern ----

void frmPersonasAP::M1_HabilitaMarcos(bool modo) {
    Frame1->setEnabled(modo);
    Frame3->setEnabled(modo);
}

void frmPersonasAP::N4_ProponeClave() {
    const QString tabla = seccion_ == Seccion::Laboratorio ? QStringLiteral("nHistoriaLaboratorio")
                                                           : QStringLiteral("nHistoria");
    PoneCaja(CajaId, QString::number(TraeProximoId(tabla, CampoClave)));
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

void frmPersonasAP::D4_RefrescaLista() {
    RefrescaLista();
}

// ---- Save ----

void frmPersonasAP::cmdAceptar_Click() {
    switch (seccion_) {
    case Seccion::Antecedentes:
        GrabaAntecedentes();
        break;
    case Seccion::Consultas:
        FormularioABMPaciente::cmdAceptar_Click();
        break;
    case Seccion::Laboratorio:
        break;
    }
}

void frmPersonasAP::A0_CompletaCajas() {
    FormularioABMPaciente::A0_CompletaCajas();
    PoneCaja(CajaProfesional, QString::number(IdUsuarioActual));
    PoneCaja(CajaTabla, QStringLiteral("nHist"));
}

void frmPersonasAP::A4_ModoNavegacion() {
    // After a save no record stays chosen.
    FormularioABM::A4_ModoNavegacion();
    RefrescaLista();
}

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
    Protege([this] {
        switch (seccion_) {
        case Seccion::Antecedentes:
            ImprimeAntecedentes();
            break;
        case Seccion::Consultas:
            ImprimeConsultas();
            break;
        case Seccion::Laboratorio:
            break;
        }
    });
}

void frmPersonasAP::ImprimeAntecedentes() {
    const QString titulo = QStringLiteral("Antecedentes personales y familiares.");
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
