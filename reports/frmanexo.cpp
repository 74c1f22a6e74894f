/*
 * Lets the user tick patient forms and prints the ticked ones for a chosen professional. One table
 * indexed 0 to 3 drives it: entry i gives the caption of box Chk1[i], its report file and its
 * title. The constructor lays out the controls before it loads the patient and the professionals.
 * On printing, each box is paired with an action that opens the intakes of the day and hands them
 * to the report, and Secuencia receives the pairs.
 */
#include "reports/frmanexo.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/recordset.h"
#include "core/reports/informes.h"
#include "reports/listaregistros.h"
#include "reports/secuencia.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

using namespace ModZelt;

namespace {

struct Formulario {
    // tilde and titulo are decoded as UTF-8 because captions here hold an accented letter;
    // plantilla is decoded as Latin-1, so a report file name should stay plain ASCII.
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
// Must hold each index from 0 to 3 once: Dispone creates only the boxes named here, and a missing
// index would leave a null pointer in Chk1.
constexpr int kOrdenPantalla[] = {0, 2, 1, 3};

} // namespace

frmAnexo::frmAnexo(QWidget* parent)
    : ImpresionPaciente(QStringLiteral("frmAnexo"), QStringLiteral(" Anexo - Herramientas para el paciente."),
                        520, QString(), parent) {
    Dispone();
    Form_Load();
}

void frmAnexo::Form_Load() {
    // Separate guards, so a failure with the patient does not keep the professionals from being
    // read.
    Protege([this] { CargaPaciente(); });
    Protege([this] { CargaProfesionales(); });
}

QString frmAnexo::ConsultaIngestas() {
    // The reserved intake 0 is no intake of the day.
    return QStringLiteral("SELECT * FROM nTablaDiariaDes WHERE IdRegistro <> 0 ORDER BY NroOrden ASC");
}

// ---- Layout ----

void frmAnexo::Dispone() {
    const int m = 8, interior = width() - 2 * m;

    // The professional and the output choice.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Reparented before they are placed, since a child's geometry counts from its parent's corner.
    // The casts give the braced list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(lblProfesional), static_cast<QWidget*>(cbo),
                       static_cast<QWidget*>(Opt1), static_cast<QWidget*>(Opt2)})
        w->setParent(Frame1);
    lblProfesional->setGeometry(12, 14, Ancho(lblProfesional), kAlto);
    // The list ends 12 short of the frame's right edge: with interior 504 and a label 80 wide it
    // starts at 96 and is 396 wide, ending at 492.
    cbo->setGeometry(12 + Ancho(lblProfesional) + 4, 14, interior - 28 - Ancho(lblProfesional), kAlto);
    Opt1->setGeometry(cbo->x(), 14 + kFila, Ancho(Opt1), kAlto);
    Opt2->setGeometry(cbo->x() + Ancho(Opt1) + 16, 14 + kFila, Ancho(Opt2), kAlto);
    Frame1->setGeometry(m, Frame4->geometry().bottom() + 1 + m, interior, 14 + 2 * kFila);

    Frame2 = new QGroupBox(QStringLiteral("Formularios"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // Sized first because the boxes are stored by form index but created in screen order: form 2
    // takes the second row and form 1 the third.
    Chk1.resize(4);
    int fila = 0;
    for (int i : kOrdenPantalla) {
        Chk1[i] = new QCheckBox(QString::fromUtf8(kFormularios[i].tilde), Frame2);
        Chk1[i]->setObjectName(QStringLiteral("Chk1_%1").arg(i));
        Chk1[i]->setGeometry(12, 24 + fila++ * kFila, interior - 24, kAlto);
    }
    Frame2->setGeometry(m, Frame1->geometry().bottom() + 1 + m, interior, 24 + 4 * kFila);

    PoneBotones(Frame2->geometry().bottom() + 1 + m);
}

// ---- Printing ----

void frmAnexo::cmdImprimir_Click() {
    Protege([this] {
        QVector<Secuencia::Parte> partes;
        for (int i = 0; i < 4; ++i)
            partes.append({Chk1[i], [this, i] {
                               const Formulario& f = kFormularios[i];
                               const QString titulo = QString::fromUtf8(f.titulo);
                               // Opened inside the action, so building the list of parts reads
                               // nothing from the database.
                               RsInforme = AbreRecordset(ConsultaIngestas());
                               ModCrystal::ImprimeInformeProfesional(
                                   RsInforme, ModCrystal::RutaInforme(QString::fromLatin1(f.plantilla)),
                                   Modo(), titulo, titulo, TituloInformes, cbo->currentText(),
                                   txtConsulta[3]->text());
                           }});
        const bool alguno = Secuencia::HayTildadas(partes);
        // A name of only blanks counts as no professional. This message comes first, even when no
        // form is ticked either.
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
