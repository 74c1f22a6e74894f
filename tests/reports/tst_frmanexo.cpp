// The annex forms on either engine: the checks and their order, the four forms in their
// printing order (not the screen's), previewed or printed (without a printer into one PDF
// file), their ticks after a full run and after a missing template, and the intakes of the
// day, the patient and the professional read back from each PDF.
#include "reports/frmanexo.h"
#include "reports/listaregistros.h"
#include "reports/pantallas.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/pdf_prueba.h"
#include "tests/common/prueba.h"
#include "tests/reports/informes_prueba.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/reports/informes.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace AbmPrueba;
using namespace InformesPrueba;
using namespace ModZelt;

namespace {

const QStringList kPlantillas{"AnexoRegistroAlimentos.rpt", "AnexoCurvadePeso.rpt",
                              "AnexoRegistroAlimentosGlucemia.rpt", "AnexoRegistroActividadFisica.rpt"};
const QStringList kTitulos{"Registro diario de Alimentos.", "Curva de Peso.",
                           "Registro diario de Alimentos y Glucemia.",
                           "Registro diario de actividad física."};

} // namespace

class TstFrmAnexo : public QObject, public EscenarioImpresion<frmAnexo> {
    Q_OBJECT

    void Imprime(const QList<int>& formularios) { ImprimeMarcadas(f.data(), formularios); }
  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasInformes();
    }
    void init() {
        PreparaCaso();
        PacienteYProfesionales();
        IdPadronActual = QString::number(kPaciente);
    }
    void cleanup() { CierraCaso(); }

    // The header, the professionals of level 1, the output choice, the forms in the screen's
    // order (0, 2, 1, 3 from the top).
    void carga() {
        Abre();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Anexo - Herramientas para el paciente."));
        QCOMPARE(f->txtConsulta[3]->text(), QStringLiteral("PEREZ JUAN"));
        QCOMPARE(f->txtConsulta[5]->text(), QString::number(kPaciente));
        QCOMPARE(f->txtConsulta[7]->text(), QStringLiteral("VARON"));
        QCOMPARE(f->lblProfesional->text(), QStringLiteral(" Profesional:"));
        QStringList nombres;
        for (int i = 0; i < f->cbo->count(); ++i)
            nombres << f->cbo->itemText(i);
        QCOMPARE(nombres, (QStringList{"Dr. Carlos Díaz", "Dra. Laura Paz"}));
        QCOMPARE(f->cbo->currentIndex(), -1);
        QTest::keyClicks(f->cbo, QStringLiteral("Dra"));
        QCOMPARE(f->cbo->currentIndex(), -1);
        QVERIFY(f->Opt1->isChecked());
        QCOMPARE(f->Opt1->text(), QStringLiteral("Pantalla"));
        QCOMPARE(f->Opt2->text(), QStringLiteral("Impresora"));
        const QStringList leyendas{"Registro diario de Alimentos.", "Curva de peso.",
                                   "Registro diario de Alimentos y Glucemia.",
                                   "Registro diario de actividad física."};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f->Chk1[i]->text(), leyendas[i]);
            QVERIFY(!f->Chk1[i]->isChecked());
        }
        QVERIFY(f->Chk1[0]->y() < f->Chk1[2]->y());
        QVERIFY(f->Chk1[2]->y() < f->Chk1[1]->y());
        QVERIFY(f->Chk1[1]->y() < f->Chk1[3]->y());
        QVERIFY(f->width() <= 1024 && f->height() <= 740);
        for (QWidget* marco : {static_cast<QWidget*>(f.data()), static_cast<QWidget*>(f->Frame4),
                               static_cast<QWidget*>(f->Frame1), static_cast<QWidget*>(f->Frame2)}) {
            const QString falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(marco->objectName() + QStringLiteral(": ") + falla));
        }
    }

    // The professional is asked for first, then a form.
    void controles_data() {
        QTest::addColumn<bool>("profesional");
        QTest::addColumn<bool>("tildado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("nada") << false << false << "Seleccione Profesional.";
        QTest::newRow("sin profesional") << false << true << "Seleccione Profesional.";
        QTest::newRow("sin formulario") << true << false << "Seleccione informe para imprimir.";
    }
    void controles() {
        QFETCH(bool, profesional);
        QFETCH(bool, tildado);
        QFETCH(QString, mensaje);
        Abre();
        if (profesional) Elige(f->cbo, 1);
        Imprime(tildado ? QList<int>{2} : QList<int>{});
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(ModCrystal::SalidasPruebas().isEmpty());
        QCOMPARE(Tildadas(f->Chk1), tildado ? QList<int>{2} : QList<int>{});
    }

    // All four in their printing order, previewed or printed; afterwards none is ticked.
    void cuatro_data() {
        QTest::addColumn<bool>("impresora");
        QTest::newRow("pantalla") << false;
        QTest::newRow("impresora") << true;
    }
    void cuatro() {
        QFETCH(bool, impresora);
        Abre();
        Elige(f->cbo, 1);
        f->Opt2->setChecked(impresora);
        Imprime({3, 1, 2, 0});
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('\n'))));
        QStringList esperadas;
        for (int i = 0; i < 4; ++i)
            esperadas << kPlantillas[i] + QLatin1Char('|') + kTitulos[i] + QLatin1Char('|') +
                             (impresora ? QStringLiteral("impresora") : QStringLiteral("pantalla"));
        QCOMPARE(Salidas(), esperadas);
        QVERIFY(Tildadas(f->Chk1).isEmpty());
        QVERIFY(!RsInforme);
        const auto salidas = ModCrystal::SalidasPruebas();
        for (int i = 0; i < 4; ++i) {
            const QString texto = Prueba::TextoPdf(salidas[i].pdf);
            for (const QString& t : {QStringLiteral("Consultorio Central"), kTitulos[i],
                                     QStringLiteral("PEREZ JUAN"), QStringLiteral("Dra. Laura Paz")})
                QVERIFY2(texto.contains(t), qPrintable(t + QStringLiteral(" en ") + texto));
            const QString falla = Prueba::FallaTextosInforme(salidas[i].documento);
            QVERIFY2(falla.isEmpty(), qPrintable(kPlantillas[i] + QStringLiteral(": ") + falla));
            // The intakes of the day, in their order, on every form but the weight curve.
            if (i == 1) continue;
            qsizetype antes = -1;
            for (const char* ingesta :
                 {"Desayuno", "Media mañana", "Almuerzo", "Merienda", "Cena", "Colación"}) {
                const qsizetype donde = texto.indexOf(QString::fromUtf8(ingesta));
                QVERIFY2(donde > antes, ingesta);
                antes = donde;
            }
        }
    }

    // With no printer installed the forms go into one PDF file, asked for once under the
    // screen's caption, in their printing order (the weight curve on landscape paper).
    void unArchivoSinImpresora() {
        ModCrystal::EstableceCarpetaPdfPruebas(QString());
        ModCrystal::EstableceSinImpresoraPruebas(true);
        const QString pdf = QDir(carpetaPdf.path()).filePath(QStringLiteral("anexo.pdf"));
        Prueba::ElectorPdf elector(pdf);
        Abre();
        Elige(f->cbo, 1);
        f->Opt2->setChecked(true);
        Imprime({3, 1, 2, 0});
        ModCrystal::EstableceSinImpresoraPruebas(false);
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('\n'))));
        QCOMPARE(elector.propuestos, QStringList{"Anexo - Herramientas para el paciente.pdf"});
        QVERIFY(ModCrystal::VistasPrevias().isEmpty());
        QVERIFY(Tildadas(f->Chk1).isEmpty());
        const QStringList paginas = Prueba::TextosPaginasPdf(pdf);
        const QStringList papeles = Prueba::PapelesPdf(pdf);
        QCOMPARE(paginas.size(), 4);
        QCOMPARE(papeles, (QStringList{"595 x 842", "842 x 595", "595 x 842", "595 x 842"}));
        for (int i = 0; i < 4; ++i) {
            for (const QString& t :
                 {kTitulos[i], QStringLiteral("PEREZ JUAN"), QStringLiteral("Dra. Laura Paz")})
                QVERIFY2(paginas[i].contains(t), qPrintable(t + QStringLiteral(" en ") + paginas[i]));
            for (int otro = 0; otro < 4; ++otro)
                if (otro != i) QVERIFY(!paginas[i].contains(kTitulos[otro]));
        }
    }

    // The forms' result set: every intake but the reserved row 0, by its place in the day.
    void ingestas() {
        Ejecuta(QStringLiteral("UPDATE nTablaDiariaDes SET NroOrden = 9 WHERE IdRegistro = 1"));
        const RsPtr rs = AbreRecordset(frmAnexo::ConsultaIngestas());
        QStringList r;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            r << rs->Texto(QStringLiteral("Descripcion"));
        QCOMPARE(r, (QStringList{"Media mañana", "Almuerzo", "Merienda", "Cena", "Colación", "Desayuno"}));
        QVERIFY(rs->IndiceCampo(QStringLiteral("Porcentaje")) >= 0);
        // With no intake in the catalogue each form prints without intake rows.
        Ejecuta(QStringLiteral("DELETE FROM nTablaDiariaDes WHERE IdRegistro <> 0"));
        Abre();
        Elige(f->cbo, 0);
        Imprime({0, 2});
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 2);
        QVERIFY(!ModCrystal::SalidasPruebas()[0].documento.Texto().contains(QStringLiteral("Desayuno")));
        QVERIFY(
            ModCrystal::SalidasPruebas()[0].documento.Texto().contains(QStringLiteral("Dr. Carlos Díaz")));
    }

    // A missing template ends the run at its form: the forms before it are unticked, it and
    // the later ticked ones stay ticked.
    void faltaPlantilla() {
        Abre();
        Elige(f->cbo, 1);
        const QString ruta = ModCrystal::RutaInforme(QStringLiteral("AnexoCurvadePeso.rpt"));
        QVERIFY(QFile::rename(ruta, ruta + QStringLiteral(".aparte")));
        Imprime({0, 1, 3});
        QVERIFY(QFile::rename(ruta + QStringLiteral(".aparte"), ruta));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(Salidas(),
                 QStringList{kPlantillas[0] + QLatin1Char('|') + kTitulos[0] + QStringLiteral("|pantalla")});
        QCOMPARE(Tildadas(f->Chk1), (QList<int>{1, 3}));
        QVERIFY(RsInforme);
    }

    // A patient that is not in the register: the forms carry an empty patient name.
    void pacienteInexistente() {
        IdPadronActual = QStringLiteral("999");
        Abre();
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Código no se encuentra")});
        msg->Limpia();
        Elige(f->cbo, 1);
        Imprime({0});
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 1);
        QVERIFY(!ModCrystal::SalidasPruebas()[0].documento.Texto().contains(QStringLiteral("PEREZ")));
    }

    void derechos_data() { FilasDerechoImprimir(QStringLiteral("frmAnexo")); }
    void derechos() {
        CompruebaDerechoImprimir([this] { return Abre(); });
    }

    void seAbrePorNombre() { CompruebaAbrePorNombre<frmAnexo>(QStringLiteral("frmAnexo")); }

    // The annex with two parts ticked, every text whole; for the documentation, when
    // TAVELO_CAPTURAS names a folder, it and the printed parts.
    void capturas() {
        const QString carpeta = qEnvironmentVariable("TAVELO_CAPTURAS");
        Abre();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        Elige(f->cbo, 1);
        f->Chk1[0]->setChecked(true);
        f->Chk1[2]->setChecked(true);
        CAPTURA_ENTERA(f, QStringLiteral("anexo"));
        Imprime({1});
        const auto salidas = ModCrystal::SalidasPruebas();
        QCOMPARE(salidas.size(), 3);
        if (carpeta.isEmpty()) return;
        for (const auto& s : salidas)
            QVERIFY(Prueba::ImagenPdf(s.pdf).save(carpeta + QStringLiteral("/informe-") +
                                                  QFileInfo(s.plantilla).completeBaseName() +
                                                  QStringLiteral(".png")));
    }
};

QTEST_MAIN(TstFrmAnexo)
#include "tst_frmanexo.moc"
