// Printing the patient list and one patient's history through the per-workstation
// scratch rows of nInfoPaciente.
#include "tests/patients/registro_prueba.h"

#include "core/database/constructores.h"
#include "core/reports/informes.h"
#include "patients/frmpersonasimp.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace RegistroPrueba;
using namespace ModZelt;

namespace {
// Drives the print dialog through its print handler and checks what it leaves behind: the scratch
// rows in nInfoPaciente and the text of the exported PDF. init seeds two patients, 40 with three
// events and 50 with one. ImprimeHistoria then plays a workstation: it sets the shared IpLocal,
// opens the dialog for a patient code and prints. The cases read the rows back through this count,
// filtered by address and patient, and the reports through the outputs ModCrystal records for
// tests.
qlonglong Filas(const QString& ip, qlonglong paciente) {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM nInfoPaciente WHERE IP = ? AND IdPadron = ?"),
                  {ip, paciente});
}
} // namespace

// The dialog is built on the stack by each case; the fixture gives the database and the
// login.
class TestFrmPersonasImp : public QObject, public AbmPrueba::Escenario<frmPersonasImp> {
    Q_OBJECT
    QTemporaryDir pdf;

    // Prints one patient's history as the workstation with that address.
    void ImprimeHistoria(const QString& ip, const QString& codigo) {
        // The address has to be in place before the print, because the scratch rows are stored
        // under it and the cases look them up by it.
        IpLocal = ip;
        frmPersonasImp d(codigo);
        // The list is the default choice even when a patient code is given, so the history has to
        // be asked for with Opt2.
        QVERIFY(d.Opt1->isChecked());
        d.Opt2->setChecked(true);
        d.cmdImprimir_Click();
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        // The titles, the PDF folder and the emptied output list are set again for each case,
        // after the common preparation.
        PreparaCaso();
        TituloMensajes = QStringLiteral("Consultorio");
        TituloInformes = QStringLiteral("Consultorio Dra. Paz");
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        // Outputs pile up across prints. Without this, the exact counts further down (3 in
        // dosEstaciones, 0 in errores) would include reports from earlier cases.
        ModCrystal::LimpiaSalidasPruebas();
        Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES "
                               "(5, 'San Isidro', 1642)"));
        Paciente(40, QStringLiteral("PEREZ JUAN"), 5, 0);
        Paciente(50, QStringLiteral("LOPEZ EVA"), 5, 0);
        // The doubled quotes are SQL escapes, so the stored text is: dijo 'no' al pan. It shows
        // whether quotes survive the copy into the scratch rows.
        Ejecuta(
            QStringLiteral("INSERT INTO nObservaciones (IdRegistro, IdPadron, Fecha, Observaciones) VALUES "
                           "(1, 40, '2024-03-01', 'dijo ''no'' al pan')"));
        Ejecuta(
            QStringLiteral("INSERT INTO nTurnos (IdRegistro, IdPadron, Fecha) VALUES (1, 40, '2024-05-01')"));
        // Carries a Tabla code that has no caption, which historia expects to come out as an empty
        // Evento.
        Ejecuta(QStringLiteral("INSERT INTO nPlatos (IdRegistro, IdPadron, Fecha, Tabla) VALUES "
                               "(1, 40, '2024-01-01', 'otra')"));
        // The one event of patient 50. Its text serves as a marker: found in a report of patient
        // 40, it would mean that histories are mixed.
        Ejecuta(QStringLiteral("INSERT INTO nCalorias (IdRegistro, IdPadron, Fecha, Observaciones) VALUES "
                               "(1, 50, '2024-02-02', 'plan de eva')"));
    }
    void cleanup() { CierraCaso(); }

    void disposicion() {
        frmPersonasImp d{QString()};
        d.show();
        // Frame1 is checked on its own because FallaDisposicion looks at direct children and does
        // not go down into a nested frame. The casts give the braced list a single element type.
        for (QWidget* marco : {static_cast<QWidget*>(&d), static_cast<QWidget*>(d.Frame1)}) {
            const QString falla = FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
        QVERIFY(d.Opt1->isChecked());
    }

    void listado() {
        frmPersonasImp d{QString()};
        QCOMPARE(d.windowTitle(), QStringLiteral(" Imprimir"));
        // Opt1 is still checked, so this prints the list of patients.
        d.cmdImprimir_Click();
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("Pacientes.rpt"),
                                                        QStringLiteral("Listado de Pacientes."));
        QVERIFY2(texto.contains(QStringLiteral("LOPEZ EVA")) && texto.contains(QStringLiteral("PEREZ JUAN")),
                 qPrintable(texto));
        // The list goes by name. PEREZ has the lower number (40 against 50) and was inserted
        // first, so an order by number or by insertion would fail here.
        QVERIFY(texto.indexOf(QStringLiteral("LOPEZ EVA")) < texto.indexOf(QStringLiteral("PEREZ JUAN")));
    }

    void historia() {
        ImprimeHistoria(QStringLiteral("10.0.0.1"), QStringLiteral("40"));
        QVERIFY(msg->vistos.isEmpty());
        // One row per event of patient 40: the observation, the appointment and the plate.
        QCOMPARE(Filas(QStringLiteral("10.0.0.1"), 40), 3);
        QCOMPARE(ValorUnico(QStringLiteral("SELECT Observaciones FROM nInfoPaciente WHERE Tabla = 'nObse'"))
                     .toString(),
                 QStringLiteral("dijo 'no' al pan"));
        // The appointment was seeded without a Tabla, and its scratch row is found under 'nTurn',
        // the first five letters of nTurnos, with the caption that goes with it.
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT Evento FROM nInfoPaciente WHERE Tabla = 'nTurn'")).toString(),
            QStringLiteral("Turno Otorgado"));
        // A null and an empty QString compare equal, so this accepts NULL as well as ''. The case
        // infoPacienteSinNulos in tst_padron.cpp tells them apart.
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT Evento FROM nInfoPaciente WHERE Tabla = 'otra'")).toString(),
            QString());
        QCOMPARE(
            FormatoFecha(ValorUnico(QStringLiteral("SELECT Fecha FROM nInfoPaciente WHERE Tabla = 'nTurn'"))),
            QStringLiteral("2024-05-01"));
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("PacientesInfo.rpt"),
                                                        QStringLiteral("Informe del Paciente."));
        QVERIFY2(texto.contains(QStringLiteral("PEREZ JUAN")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Turno Otorgado")));
        QVERIFY(!texto.contains(QStringLiteral("plan de eva")));
    }

    // Two workstations on one database: each refill touches only its own rows.
    void dosEstaciones() {
        ImprimeHistoria(QStringLiteral("10.0.0.1"), QStringLiteral("40"));
        ImprimeHistoria(QStringLiteral("10.0.0.2"), QStringLiteral("50"));
        QCOMPARE(Filas(QStringLiteral("10.0.0.1"), 40), 3);
        QCOMPARE(Filas(QStringLiteral("10.0.0.2"), 50), 1);
        // Repeats the first print after the other workstation's. A refill that added rows without
        // removing the old ones would leave 6 for patient 40.
        ImprimeHistoria(QStringLiteral("10.0.0.1"), QStringLiteral("40"));
        QCOMPARE(Filas(QStringLiteral("10.0.0.1"), 40), 3); // one set, not two
        QCOMPARE(Filas(QStringLiteral("10.0.0.2"), 50), 1);
        // Outputs are in printing order: s[1] is the history of patient 50 and s[2] the repeated
        // one of patient 40. Reading the PDFs shows that each report filters by address too, since
        // both sets of rows are in the table by then.
        const auto s = ModCrystal::SalidasPruebas();
        QCOMPARE(s.size(), 3);
        const QString segunda = Prueba::TextoPdf(s[1].pdf);
        QVERIFY2(segunda.contains(QStringLiteral("plan de eva")), qPrintable(segunda));
        QVERIFY(!segunda.contains(QStringLiteral("Turno Otorgado")));
        const QString tercera = Prueba::TextoPdf(s[2].pdf);
        QVERIFY(tercera.contains(QStringLiteral("Turno Otorgado")));
        QVERIFY(!tercera.contains(QStringLiteral("plan de eva")));
        // A workstation printing a patient without events empties only its own set.
        Paciente(60, QStringLiteral("SIN EVENTOS"), 5, 0);
        ImprimeHistoria(QStringLiteral("10.0.0.2"), QStringLiteral("60"));
        // Counts by address alone, so a row of patient 50 left from the earlier print would show
        // up here.
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nInfoPaciente WHERE IP = '10.0.0.2'")), 0);
        QCOMPARE(Filas(QStringLiteral("10.0.0.1"), 40), 3);
    }

    void errores_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sin paciente") << ""
                                      << "Seleccione registro";
        // An empty expected text means the wording is not compared, just the style of the box.
        QTest::newRow("no es número") << "4x"
                                      << "";
    }
    void errores() {
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        // A row from an earlier print. It must still be there at the end, which shows that a
        // refused code is turned down without emptying the workstation's rows.
        Ejecuta(QStringLiteral(
            "INSERT INTO nInfoPaciente (IdRegistro, IdPadron, IP) VALUES (9, 40, '10.0.0.1')"));
        ImprimeHistoria(QStringLiteral("10.0.0.1"), codigo);
        QCOMPARE(msg->vistos.size(), 1);
        if (!texto.isEmpty()) QCOMPARE(msg->Ultimo().texto, texto);
        // A missing selection gives style 64, a code that is not a number gives style 16.
        QCOMPARE(msg->Ultimo().estilo, texto.isEmpty() ? 16 : 64);
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 0);
        QCOMPARE(Filas(QStringLiteral("10.0.0.1"), 40), 1);
    }
};

// Supplies a main with the QApplication that the dialogs need. The moc output is included below it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFrmPersonasImp)
#include "tst_frmpersonasimp.moc"
