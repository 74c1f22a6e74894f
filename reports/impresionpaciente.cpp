/*
 * Builds the window that report screens derive from: patient header, professional list, output
 * choice and two buttons wired to their handlers. The constructor leaves the list, the choice and
 * the buttons unplaced; a derived screen positions the first two itself and calls PoneBotones for
 * the rest. CargaPaciente sets browse mode and then reads the header through the hidden txtCodigo.
 * The professional list stays empty until CargaProfesionales runs.
 */
#include "reports/impresionpaciente.h"

#include "core/base/modzelt.h"
#include "core/database/recordset.h"
#include "core/screens/activacion.h"
#include "core/screens/cabecerapaciente.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "reports/carpeta.h"
#include "reports/listaregistros.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace ModZelt;

ImpresionPaciente::ImpresionPaciente(const QString& nombre, const QString& titulo, int ancho,
                                     const QString& clavesProfesionales, QWidget* parent)
    : QWidget(parent) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Only the width is settled here; the height is provisional until PoneBotones fixes the size.
    resize(ancho, height());
    const int m = 8;
    txtCodigo = new QLineEdit(this);
    txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    txtCodigo->hide();
    Frame4 = new QGroupBox(QStringLiteral("Paciente"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    const CabeceraPaciente cabecera = CreaCabeceraPaciente(Frame4);
    lblConsulta = cabecera.etiquetas;
    txtConsulta = cabecera.cajas;
    // With ancho 600 the frame and its rows are 584 wide, which leaves a margin of 8 on each side.
    cabecera.EnDosFilas(ancho - 2 * m);
    Frame4->setGeometry(m, m, ancho - 2 * m, 84);

    lblProfesional = new QLabel(QStringLiteral(" Profesional:"), this);
    lblProfesional->setObjectName(QStringLiteral("lblProfesional"));
    cbo = new ListaRegistros(QStringLiteral("cbo"), clavesProfesionales, this);
    Opt1 = new QRadioButton(QStringLiteral("Pantalla"), this);
    Opt1->setObjectName(QStringLiteral("Opt1"));
    Opt1->setChecked(true);
    Opt2 = new QRadioButton(QStringLiteral("Impresora"), this);
    Opt2->setObjectName(QStringLiteral("Opt2"));
    cmdImprimir = Boton(this, QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"));
    cmdSalir = Boton(this, QStringLiteral("cmdSalir"), QStringLiteral("&Salir"));
    // The handler is pure virtual in this class; the lambda calls it on a click, after
    // construction, so the derived screen's version runs.
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { cmdImprimir_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { cmdSalir_Click(); });
}

void ImpresionPaciente::PoneBotones(int y) {
    const int m = 8, ancho = width();
    cmdSalir->setGeometry(ancho - m - 110, y, 110, 28);
    // At width 600, Salir starts at 482 and Imprimir at 364, so 8 remain between them.
    cmdImprimir->setGeometry(ancho - 2 * m - 220, y, 110, 28);
    setFixedSize(ancho, y + 28 + m);
    CentraEnPantalla(this);
}

void ImpresionPaciente::CargaPaciente() {
    ModoEdicion(false);
    // With "0" no patient is read and the header keeps its present content.
    if (IdPadronActual != QLatin1String("0")) {
        txtCodigo->setText(IdPadronActual);
        SeleccionaDatos();
    }
}

int ImpresionPaciente::Ancho(QWidget* w) {
    return w->sizeHint().width() + 2;
}

int ImpresionPaciente::Modo() const {
    return Opt1->isChecked() ? -1 : 1;
}

void ImpresionPaciente::ModoEdicion(bool modo) {
    cmdImprimir->setEnabled(!modo);
    cmdSalir->setEnabled(!modo);
    txtCodigo->setEnabled(!modo);
    // Comes after the plain enabling above, which would otherwise overwrite what the rights
    // decide.
    Permisos::AplicaPermisos(this, modo, {{QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")}});
}

void ImpresionPaciente::SeleccionaDatos() {
    CabeceraPaciente{lblConsulta, txtConsulta}.Lee(txtCodigo->text());
}

void ImpresionPaciente::CargaProfesionales() {
    cbo->Llena(
        AbreRecordset(Carpeta::ConsultaProfesionales()),
        [](const Recordset& f) { return f.Texto(QStringLiteral("Nombre")); }, QStringLiteral("IdUsuario"));
}

void ImpresionPaciente::cmdSalir_Click() {
    close();
}
