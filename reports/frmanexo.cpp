#include "reports/frmanexo.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/recordset.h"
#include "core/reports/informes.h"
#include "core/screens/activacion.h"
#include "core/screens/cabecerapaciente.h"
#include "core/screens/permisos.h"
#include "reports/carpeta.h"
#include "reports/listaregistros.h"
#include "reports/secuencia.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace ModZelt;

namespace {

constexpr int kAlto = 22, kFila = 30;

int Ancho(QWidget* w) {
    return w->sizeHint().width() + 2;
}

struct Formulario {
    const char* tilde;     // the tick's caption
    const char* plantilla; // the report file
    const char* titulo;    // window caption and TituloInforme
};
// In printing order; the screen lists them 0, 2, 1, 3.
constexpr Formulario kFormularios[] = {
    {"Registro diario de Alimentos.", "AnexoRegistroAlimentos.rpt", "Registro diario de Alimentos."},
    {"Curva de peso.", "AnexoCurvadePeso.rpt", "Curva de Peso."},
    {"Registro diario de Alimentos y Glucemia.", "AnexoRegistroAlimentosGlucemia.rpt",
     "Registro diario de Alimentos y Glucemia."},
    {"Registro diario de actividad física.", "AnexoRegistroActividadFisica.rpt",
     "Registro diario de actividad física."}};
constexpr int kOrdenPantalla[] = {0, 2, 1, 3};

} // namespace

frmAnexo::frmAnexo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmAnexo"));
    setWindowTitle(QStringLiteral(" Anexo - Herramientas para el paciente."));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Dispone();
    Form_Load();
}

QString frmAnexo::ConsultaIngestas() {
    // The reserved intake 0 is no intake of the day.
    return QStringLiteral("SELECT * FROM nTablaDiariaDes WHERE IdRegistro <> 0 ORDER BY NroOrden ASC");
}

// ---- Layout ----

void frmAnexo::Dispone() {
    const int ancho = 520, m = 8, interior = ancho - 2 * m;
    txtCodigo = new QLineEdit(this);
    txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    txtCodigo->hide();

    Frame4 = new QGroupBox(QStringLiteral("Paciente"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    const CabeceraPaciente cabecera = CreaCabeceraPaciente(Frame4);
    lblConsulta = cabecera.etiquetas;
    txtConsulta = cabecera.cajas;
    cabecera.EnDosFilas(interior);
    Frame4->setGeometry(m, m, interior, 84);

    // The professional and the output choice.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblProfesional = new QLabel(QStringLiteral(" Profesional:"), Frame1);
    lblProfesional->setObjectName(QStringLiteral("lblProfesional"));
    cbo = new ListaRegistros(QStringLiteral("cbo"), QString(), Frame1);
    lblProfesional->setGeometry(12, 14, Ancho(lblProfesional), kAlto);
    cbo->setGeometry(12 + Ancho(lblProfesional) + 4, 14, interior - 28 - Ancho(lblProfesional), kAlto);
    Opt1 = new QRadioButton(QStringLiteral("Pantalla"), Frame1);
    Opt1->setObjectName(QStringLiteral("Opt1"));
    Opt2 = new QRadioButton(QStringLiteral("Impresora"), Frame1);
    Opt2->setObjectName(QStringLiteral("Opt2"));
    Opt1->setChecked(true);
    Opt1->setGeometry(cbo->x(), 14 + kFila, Ancho(Opt1), kAlto);
    Opt2->setGeometry(cbo->x() + Ancho(Opt1) + 16, 14 + kFila, Ancho(Opt2), kAlto);
    Frame1->setGeometry(m, Frame4->geometry().bottom() + 1 + m, interior, 14 + 2 * kFila);

    Frame2 = new QGroupBox(QStringLiteral("Formularios"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Chk1.resize(4);
    int fila = 0;
    for (int i : kOrdenPantalla) {
        Chk1[i] = new QCheckBox(QString::fromUtf8(kFormularios[i].tilde), Frame2);
        Chk1[i]->setObjectName(QStringLiteral("Chk1_%1").arg(i));
        Chk1[i]->setGeometry(12, 24 + fila++ * kFila, interior - 24, kAlto);
    }
    Frame2->setGeometry(m, Frame1->geometry().bottom() + 1 + m, interior, 24 + 4 * kFila);

    cmdImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdSalir = new QPushButton(QStringLiteral("&Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    const int yBotones = Frame2->geometry().bottom() + 1 + m;
    cmdSalir->setGeometry(ancho - m - 110, yBotones, 110, 28);
    cmdImprimir->setGeometry(ancho - 2 * m - 220, yBotones, 110, 28);
    setFixedSize(ancho, yBotones + 28 + m);

    connect(cmdImprimir, &QPushButton::clicked, this, [this] { cmdImprimir_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { cmdSalir_Click(); });
    CentraEnPantalla(this);
}

// ---- Load ----

void frmAnexo::Form_Load() {
    Protege([this] {
        ModoEdicion(false);
        if (IdPadronActual != QLatin1String("0")) {
            txtCodigo->setText(IdPadronActual);
            SeleccionaDatos();
        }
    });
    Protege([this] { CargaProfesionales(); });
}

void frmAnexo::ModoEdicion(bool modo) {
    cmdSalir->setEnabled(!modo);
    Permisos::AplicaPermisos(this, modo, {{QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")}});
}

void frmAnexo::SeleccionaDatos() {
    CabeceraPaciente{lblConsulta, txtConsulta}.Lee(txtCodigo->text());
}

void frmAnexo::CargaProfesionales() {
    cbo->Llena(
        AbreRecordset(Carpeta::ConsultaProfesionales()),
        [](const Recordset& f) { return f.Texto(QStringLiteral("Nombre")); }, QString());
}

// ---- Printing ----

void frmAnexo::cmdImprimir_Click() {
    Protege([this] {
        QVector<Secuencia::Parte> partes;
        for (int i = 0; i < 4; ++i)
            partes.append({Chk1[i], [this, i] {
                               const Formulario& f = kFormularios[i];
                               const QString titulo = QString::fromUtf8(f.titulo);
                               RsInforme = AbreRecordset(ConsultaIngestas());
                               ModCrystal::ImprimeInformeProfesional(
                                   RsInforme, ModCrystal::RutaInforme(QString::fromLatin1(f.plantilla)),
                                   Opt1->isChecked() ? -1 : 1, titulo, titulo, TituloInformes,
                                   cbo->currentText(), txtConsulta[3]->text());
                           }});
        const bool alguno = Secuencia::HayTildadas(partes);
        if (cbo->currentText().trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Seleccione Profesional."), Msg::vbInformation, TituloMensajes);
            return;
        }
        if (!alguno) {
            Mensaje(QStringLiteral("Seleccione informe para imprimir."), Msg::vbInformation, TituloMensajes);
            return;
        }
        Secuencia::Imprime(partes);
    });
}

void frmAnexo::cmdSalir_Click() {
    close();
}
