/*
 * Offers two reports in a small modal dialog and prints the chosen one. Accepting runs a query
 * into RsInforme and hands it to ModCrystal::ImprimeInforme with the matching .rpt layout. The
 * list reads the register directly. The detail first has Padron::LlenaInfoPaciente copy the
 * patient's events into nInfoPaciente and then reads back the rows marked with IpLocal, so the
 * copy must come before the query.
 */
#include "patients/frmpersonasimp.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/reports/informes.h"
#include "core/screens/ubica.h"
#include "patients/padron.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace ModZelt;

frmPersonasImp::frmPersonasImp(const QString& codigo, QWidget* parent) : QDialog(parent), codigo_(codigo) {
    setObjectName(QStringLiteral("frmPersonasImp"));
    setWindowTitle(QStringLiteral(" Imprimir"));
    // setWindowFlags replaces the whole set of flags, so Qt::Dialog has to be named again here.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(300, 150);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 8, 284, 96);
    Label1 = new QLabel(QStringLiteral(" Tipo de Informe:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 200, 20);
    Opt1 = new QRadioButton(QStringLiteral("Listado de Pacientes"), Frame1);
    Opt1->setObjectName(QStringLiteral("Opt1"));
    Opt1->setGeometry(24, 32, 240, 22);
    // Both buttons have Frame1 as parent, so Qt keeps them exclusive. With this one checked from
    // the start there is no "nothing chosen" state, and cmdImprimir_Click can test Opt1 alone.
    Opt1->setChecked(true);
    Opt2 = new QRadioButton(QStringLiteral("Detalle de Paciente"), Frame1);
    Opt2->setObjectName(QStringLiteral("Opt2"));
    Opt2->setGeometry(24, 58, 240, 22);
    cmdImprimir = Boton(this, QStringLiteral("cmdImprimir"), QStringLiteral("&Aceptar"));
    cmdImprimir->setGeometry(100, 114, 90, 26);
    cmdCancelar = Boton(this, QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"));
    cmdCancelar->setGeometry(200, 114, 90, 26);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmPersonasImp::cmdImprimir_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmPersonasImp::cmdCancelar_Click);
}

// Neither report calls accept(), so the dialog stays open afterwards and the other report can be
// printed too.
void frmPersonasImp::cmdImprimir_Click() {
    try {
        if (Opt1->isChecked()) {
            // Every patient: SQLite sorts them faster than it walks the surname index
            // ("+" keeps it from using the index for the order; the order is the same).
            RsInforme = AbreRecordset(QStringLiteral(
                "SELECT Padron.IdPadron, Padron.Apellido, Padron.Telefono, Padron.Celular, Padron.Domicilio, "
                "Localidades.Descripcion FROM Padron INNER JOIN Localidades ON Padron.IdLocalidad = "
                "Localidades.IdLocalidad ORDER BY +Padron.Apellido"));
            ModCrystal::ImprimeInforme(RsInforme, ModCrystal::RutaInforme(QStringLiteral("Pacientes.rpt")),
                                       QStringLiteral("Listado de Pacientes."),
                                       QStringLiteral("Listado de Pacientes."), TituloInformes);
            return;
        }
        // Tested after the list branch on purpose: the list needs no patient and prints even with
        // an empty code.
        if (codigo_.isEmpty()) {
            Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
            return;
        }
        // The number enters the query as a number; anything else is refused here.
        Padron::LlenaInfoPaciente(Padron::Numero(codigo_));
        // The workstation filter is enough to pick the patient, because LlenaInfoPaciente has just
        // replaced this workstation's rows with his. The inner join on nInfoPaciente means that a
        // patient without events gives no rows, not one row with his personal data.
        RsInforme = AbreRecordset(
            QStringLiteral(
                "SELECT Padron.IdPadron, Padron.Apellido, Padron.Telefono, Padron.Domicilio, "
                "Padron.CodPostal, Padron.Fecha_Nacimiento AS Fecha_nacimiento, Padron.Email, "
                "Padron.EstadoCivil, Padron.Sexo, Padron.Ocupacion, nInfoPaciente.Fecha, "
                "nInfoPaciente.Observaciones, nInfoPaciente.Evento, ObraSocial.Descripcion, "
                "Localidades.Descripcion FROM ((Padron INNER JOIN ObraSocial ON Padron.IdObra = "
                "ObraSocial.IdObra) INNER JOIN Localidades ON Padron.IdLocalidad = Localidades.IdLocalidad) "
                "INNER JOIN nInfoPaciente ON Padron.IdPadron = nInfoPaciente.IdPadron "
                "WHERE nInfoPaciente.IP = ? ORDER BY nInfoPaciente.Fecha DESC"),
            {IpLocal});
        ModCrystal::ImprimeInforme(RsInforme, ModCrystal::RutaInforme(QStringLiteral("PacientesInfo.rpt")),
                                   QStringLiteral("Informe del Paciente."),
                                   QStringLiteral("Informe del Paciente."), TituloInformes);
    } catch (const std::exception& e) {
        // A std::exception from either report ends here as a message, so it does not leave the
        // slot.
        MuestraError(e);
    }
}

void frmPersonasImp::cmdCancelar_Click() {
    reject();
}
