// The diet folder on either engine: the patient's header and record lists, the parts in
// their fixed order with every tick cleared after its hand-over, a missing template ending
// the run, the parts previewed in cascade or printed, without a printer into one PDF file,
// and each part's columns read back from its PDF.
#include "reports/carpeta.h"
#include "reports/frmcarpetas.h"
#include "reports/listaregistros.h"
#include "reports/pantallas.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/pantalla.h"
#include "tests/common/pdf_prueba.h"
#include "tests/common/prueba.h"
#include "tests/distribution/distribucion_prueba.h"
#include "tests/energy/tablas_prueba.h"
#include "tests/plates/platos_prueba.h"
#include "tests/recipes/mosaico_prueba.h"
#include "tests/reports/informes_prueba.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/constructores.h"
#include "core/reports/composicion.h"
#include "core/reports/dibujo.h"
#include "core/reports/informes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

using namespace AbmPrueba;
using namespace InformesPrueba;
using namespace ModZelt;

class TstFrmCarpetas : public QObject, public EscenarioImpresion<frmCarpetas> {
    Q_OBJECT

    // Ticks the parts and prints.
    void Imprime(const QList<int>& partes) { ImprimeMarcadas(f.data(), partes); }

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasInformes();
    }
    void init() {
        PreparaCaso();
        TituloInformes = QStringLiteral("Consultorio Dra. Paz");
        PacienteYProfesionales();
        Paciente(30111222, QStringLiteral("OTRO PACIENTE"), {QStringLiteral("MUJER")});
        TablasPrueba::Alimento(7, "Leche entera", 3, "SI", {{1, 61}});
        TablasPrueba::Alimento(8, "Pan francés", 4, "NO", {{1, 270}});
        Ejecuta(QStringLiteral("UPDATE nAlimentos SET DescripcionLarga = 'Leche de vaca entera fluida', "
                               "Unidad = 'ml.' WHERE IdAlimento = 7"));
        TablasPrueba::Comentario(4, 4, QStringLiteral("Preferir tostado"));
        TablasPrueba::TablaGuardada(6, kPaciente, QStringLiteral("2024-03-16"), 3,
                                    QStringLiteral("Plan de otoño"), 2);
        // Saved with the bread first: the folder lists the foods by food.
        TablasPrueba::LineaGuardada(6, 8, 50, 1, QStringLiteral("1 rebanada"), 4);
        TablasPrueba::LineaGuardada(6, 7, 250.5, 2, QStringLiteral("1 taza"), 0,
                                    QStringLiteral("sin azúcar"));
        TablasPrueba::TablaGuardada(7, kPaciente, QStringLiteral("2024-04-01"), 3, QString(), 1);
        Ejecuta(QStringLiteral("UPDATE nTablaCalorias SET Observaciones = NULL WHERE IdRegistro = 7"));
        TablasPrueba::TablaGuardada(9, 30111222, QStringLiteral("2024-05-01"), 3, QStringLiteral("de otra"),
                                    1);
        // Two plate records of the patient, one of another; the first with two meals whose
        // pictures are in the gallery and a third whose picture is gone.
        PlatosPrueba::Imagen(11, PlatosPrueba::Bmp(Qt::red));
        PlatosPrueba::Imagen(12, PlatosPrueba::Bmp(Qt::blue));
        PlatosPrueba::Plato(
            4, kPaciente, "2024-03-18", QStringLiteral("Plato de otoño"), {{3, 12}, {1, 11}, {2, 99}},
            {QStringLiteral("Con fruta"), QStringLiteral("Sin sal"), QStringLiteral("Media porción")});
        PlatosPrueba::Plato(5, kPaciente, "2024-04-02", QString(), {{1, 11}}, {QStringLiteral("Igual")});
        PlatosPrueba::Plato(6, 30111222, "2024-05-01", QStringLiteral("de otra"), {{1, 11}},
                            {QStringLiteral("x")});
        // A distribution of the patient over two intakes, and one of another patient.
        DistribucionPrueba::DistribucionGuardada(21, kPaciente, QStringLiteral("2024-03-17"), 6,
                                                 QStringLiteral("Semana 1"), 2);
        DistribucionPrueba::LineaDiaria(21, 8, 3, 50, 1);
        DistribucionPrueba::LineaDiaria(21, 7, 1, 200, 2, QStringLiteral("1 taza"));
        DistribucionPrueba::DistribucionGuardada(22, 30111222, QStringLiteral("2024-05-01"), 9);
        // The patient's replacement list of table 6: the bread by milk and by a food whose row
        // is gone (not printed); a list of the other patient.
        Ejecuta(
            QStringLiteral("INSERT INTO nReemplazos (IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario) "
                           "VALUES (6, ?, '2024-03-19', 'Cambios de otoño', 2), "
                           "(9, 30111222, '2024-05-02', 'de otra', 1)"),
            {kPaciente});
        Ejecuta(
            QStringLiteral("INSERT INTO nReemplazosDetalles (IdRegistro, IdAlimento, Cantidad1, "
                           "IdAlimentoReem, Cantidad2, Equivalencia) VALUES (6, 8, 50, 7, 220, '1 taza'), "
                           "(6, 8, 50, 99, 10, 'nada'), (9, 8, 10, 7, 40, 'otra')"));
        // Two recommendations given to the patient, one to the other.
        for (const auto& [id, padron] :
             {std::pair{2, kPaciente}, std::pair{4, kPaciente}, std::pair{3, 30111222LL}})
            Ejecuta(QStringLiteral("INSERT INTO nRecomendacionesDetalles (IdRegistro, IdPadron, IdUsuario) "
                                   "VALUES (?, ?, 2)"),
                    {id, padron});
        IdPadronActual = QString::number(kPaciente);
    }
    void cleanup() { CierraCaso(); }

    // The header, the cover's settings and the lists of the patient's records.
    void carga() {
        Abre();
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('\n'))));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Imprimir Dieta."));
        QCOMPARE(f->txtCodigo->text(), QString::number(kPaciente));
        QVERIFY(!f->txtCodigo->isVisible());
        QCOMPARE(f->txtConsulta[3]->text(), QStringLiteral("PEREZ JUAN"));
        QCOMPARE(f->txtConsulta[5]->text(), QString::number(kPaciente));
        QCOMPARE(f->txtConsulta[7]->text(), QStringLiteral("VARON"));
        QCOMPARE(f->txtConsulta[8]->text(), QString::number(CalculaEdad(QDate(1985, 6, 1))));
        for (int i : {3, 5, 7, 8})
            QVERIFY(f->txtConsulta[i]->isVisible());
        for (int i : {0, 1, 2, 4, 6})
            QVERIFY(!f->txtConsulta[i]->isVisible());
        QCOMPARE(f->lblConsulta[3]->text(), QStringLiteral("Paciente:"));
        QCOMPARE(f->lblConsulta[5]->text(), QStringLiteral("Nº Doc:"));
        QCOMPARE(f->lblConsulta[7]->text(), QStringLiteral("Sexo:"));
        QCOMPARE(f->lblConsulta[8]->text(), QStringLiteral("Edad:"));
        QCOMPARE(f->lblTitulo->text(), QStringLiteral(" Título:"));
        QCOMPARE(f->lblFecha->text(), QStringLiteral(" Fecha:"));
        QCOMPARE(f->lblProfesional->text(), QStringLiteral(" Profesional:"));
        QVERIFY(f->txt->text().isEmpty());
        QCOMPARE(f->DT1->date(), QDate::currentDate());
        QVERIFY(f->Opt1->isChecked());
        QCOMPARE(f->Opt2->text(), QStringLiteral("Impresora"));
        const QStringList leyendas{
            "Carátula ", "Selección de Alimentos", "Distribución Diaria", "Reemplazos", "Recomendaciones",
            "Mosaico:",  "Platos (Gráficas):"};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(f->Chk1[i]->text(), leyendas[i]);
            QVERIFY(!f->Chk1[i]->isChecked());
        }
        // The professionals of level 1, the patient's tables with their dates and notes.
        QCOMPARE(Prueba::TextosLista(f->cbo), (QStringList{"Dr. Carlos Díaz", "Dra. Laura Paz"}));
        QCOMPARE(Prueba::TextosLista(f->findChild<QComboBox*>(QStringLiteral("cboId"))),
                 (QStringList{"1", "2"}));
        QCOMPARE(Prueba::TextosLista(f->cboCal), (QStringList{"16/03/2024 Plan de otoño", "01/04/2024 "}));
        QCOMPARE(Prueba::TextosLista(f->findChild<QComboBox*>(QStringLiteral("cboIdCal"))),
                 (QStringList{"6", "7"}));
        QCOMPARE(f->cboCal->currentIndex(), -1);
        QCOMPARE(f->cboCal->Numero(), 0);
        QCOMPARE(Prueba::TextosLista(f->cboDiaria), QStringList{"17/03/2024 Semana 1"});
        QCOMPARE(Prueba::TextosLista(f->findChild<QComboBox*>(QStringLiteral("cboDiariaId"))),
                 QStringList{"21"});
        // The recommendations have no list: all of the patient's print.
        QVERIFY(!f->Lista(4));
        // The plate records by their dates alone.
        QCOMPARE(Prueba::TextosLista(f->cboPla), (QStringList{"18/03/2024", "02/04/2024"}));
        QCOMPARE(Prueba::TextosLista(f->findChild<QComboBox*>(QStringLiteral("cboIdPla"))),
                 (QStringList{"4", "5"}));
        // Picking an entry picks its number; typed characters pick nothing.
        Elige(f->cboCal, 1);
        QCOMPARE(f->cboCal->Numero(), 7);
        QTest::keyClicks(f->cboCal, QStringLiteral("0123"));
        QCOMPARE(f->cboCal->currentIndex(), 1);
        QCOMPARE(f->cboCal->Numero(), 7);
        // Only the parts this build prints can be ticked.
        for (int i = 1; i < 7; ++i)
            QCOMPARE(f->Chk1[i]->isEnabled(), Carpeta::ParteDe(i) != nullptr);
        QVERIFY(f->Chk1[0]->isEnabled());
        QVERIFY(f->Chk1[1]->isEnabled());
    }

    void disposicion() {
        Abre();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(f->width() <= 1024 && f->height() <= 740);
        for (QWidget* marco : {static_cast<QWidget*>(f.data()), static_cast<QWidget*>(f->Frame4),
                               static_cast<QWidget*>(f->Frame2), static_cast<QWidget*>(f->Frame3)}) {
            const QString falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(marco->objectName() + QStringLiteral(": ") + falla));
        }
    }

    // A patient that is not in the register: the message, an empty header and no records.
    void pacienteInexistente() {
        IdPadronActual = QStringLiteral("999");
        Abre();
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Código no se encuentra")});
        QCOMPARE(msg->Ultimo().estilo, 48);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(f->txtConsulta[3]->text().isEmpty());
        QCOMPARE(f->cboCal->count(), 0);
        // The recommendations have no patient to select by: the run ends there.
        msg->Limpia();
        Imprime({0, 4});
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 1);
        QCOMPARE(Tildadas(f->Chk1), QList<int>{4});
    }

    void nadaTildado() {
        Abre();
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Seleccione informe para imprimir.")});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(ModCrystal::SalidasPruebas().isEmpty());
    }

    // Every part that can be ticked, in order; afterwards no tick is left and the shared set
    // is released. The cover follows the output choice, the reports always preview.
    void corridaCompleta_data() {
        QTest::addColumn<bool>("impresora");
        QTest::newRow("pantalla") << false;
        QTest::newRow("impresora") << true;
    }
    void corridaCompleta() {
        QFETCH(bool, impresora);
        Abre();
        f->txt->setText(QStringLiteral("Plan alimentario de otoño"));
        f->DT1->setDate(QDate(2024, 3, 20));
        Elige(f->cbo, 1);
        Elige(f->cboCal, 0);
        Elige(f->cboPla, 0);
        Elige(f->cboDiaria, 0);
        f->Opt2->setChecked(impresora);
        QList<int> todas;
        for (int i = 0; i < 7; ++i)
            if (f->Chk1[i]->isEnabled()) todas << i;
        Imprime(todas);
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('\n'))));
        QStringList esperadas{QStringLiteral("Caratula.rpt|Carátula|") +
                              (impresora ? QStringLiteral("impresora") : QStringLiteral("pantalla"))};
        for (const Carpeta::Parte& p : Carpeta::Partes())
            esperadas << p.plantilla + QLatin1Char('|') + p.titulo + QStringLiteral("|pantalla");
        QCOMPARE(Salidas(), esperadas);
        QVERIFY(Tildadas(f->Chk1).isEmpty());
        QVERIFY(!RsInforme);
        for (const auto& s : ModCrystal::SalidasPruebas()) {
            const QString falla = Prueba::FallaTextosInforme(s.documento);
            QVERIFY2(falla.isEmpty(), qPrintable(s.plantilla + QStringLiteral(": ") + falla));
        }

        // The cover: its title, date and patient, the professional's name, no practice heading.
        const QString portada = Prueba::TextoPdf(ModCrystal::SalidasPruebas()[0].pdf);
        for (const char* t : {"Plan alimentario de otoño", "Paciente:", "PEREZ JUAN", "Fecha:", "20/03/2024",
                              "Profesional:", "Dra. Laura Paz"})
            QVERIFY2(portada.contains(QString::fromUtf8(t)),
                     qPrintable(QString::fromUtf8(t) + QStringLiteral(" en ") + portada));
        QVERIFY(!portada.contains(QStringLiteral("Consultorio Dra. Paz")));

        // The chosen table's foods by food, with the patient and the professional who saved it.
        const QString tabla = Prueba::TextoPdf(ModCrystal::SalidasPruebas()[1].pdf);
        for (const char* t : {"Consultorio Dra. Paz", "Selección de Alimentos.", "PEREZ JUAN",
                              "Dra. Laura Paz", "Leche de vaca entera fluida", "250,5", "ml.", "1 taza",
                              "sin azúcar", "Pan francés", "50", "1 rebanada", "Preferir tostado"})
            QVERIFY2(tabla.contains(QString::fromUtf8(t)),
                     qPrintable(QString::fromUtf8(t) + QStringLiteral(" en ") + tabla));
        QVERIFY(tabla.indexOf(QStringLiteral("Leche de vaca")) <
                tabla.indexOf(QStringLiteral("Pan francés")));
    }

    // The whole folder to print with no printer installed: one PDF file, asked for once under
    // the screen's caption, holding every page of the cover and then of each part in order
    // (the weekly menu on landscape paper). Nothing else is shown.
    void unArchivoSinImpresora() {
        MosaicoPrueba::Menu(8, kPaciente, QStringLiteral("2024-03-19"), QStringLiteral("Semana 1"), 2);
        MosaicoPrueba::Fila(8, 1, {QStringLiteral("Té con leche")});
        Abre();
        f->txt->setText(QStringLiteral("Plan alimentario de otoño"));
        Elige(f->cbo, 1);
        Elige(f->cboCal, 0);
        Elige(f->cboDiaria, 0);
        Elige(f->cboReem, 0);
        Elige(f->cboMos, 0);
        Elige(f->cboPla, 0);
        f->Opt2->setChecked(true);
        const QList<int> todas{0, 1, 2, 3, 4, 5, 6};
        // Each part's pages, printed apart first.
        Imprime(todas);
        QList<int> inicios;
        int total = 0;
        for (const auto& s : ModCrystal::SalidasPruebas()) {
            inicios << total;
            total += s.documento.paginas.size();
        }
        QCOMPARE(inicios.size(), 7);

        ModCrystal::EstableceCarpetaPdfPruebas(QString());
        ModCrystal::EstableceSinImpresoraPruebas(true);
        const QString pdf = QDir(carpetaPdf.path()).filePath(QStringLiteral("carpeta.pdf"));
        Prueba::ElectorPdf elector(pdf);
        Imprime(todas);
        ModCrystal::EstableceSinImpresoraPruebas(false);
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('\n'))));
        QCOMPARE(elector.propuestos, QStringList{"Imprimir Dieta.pdf"});
        QVERIFY(ModCrystal::VistasPrevias().isEmpty());
        QVERIFY(Tildadas(f->Chk1).isEmpty());
        QVERIFY(!RsInforme);

        const QStringList paginas = Prueba::TextosPaginasPdf(pdf);
        const QStringList papeles = Prueba::PapelesPdf(pdf);
        QCOMPARE(paginas.size(), total);
        QCOMPARE(papeles.size(), total);
        // Each part's first page with its title and a text of its own record.
        const std::pair<QString, QString> partes[] = {
            {QStringLiteral("Plan alimentario de otoño"), QStringLiteral("Dra. Laura Paz")},
            {QStringLiteral("Selección de Alimentos."), QStringLiteral("Leche de vaca entera fluida")},
            {QStringLiteral("Distribución diaria de Alimentos."), QStringLiteral("Leche entera")},
            {QStringLiteral("Reemplazos."), QStringLiteral("Cambios de otoño")},
            {QStringLiteral("Recomendaciones."), QStringLiteral("PEREZ JUAN")},
            {QStringLiteral("Menús Semanales."), QStringLiteral("Té con leche")},
            {QStringLiteral("Distribución gráfica de Alimentos."), QStringLiteral("Plato de otoño")}};
        for (int k = 0; k < 7; ++k) {
            const auto& [titulo, dato] = partes[k];
            const QString& pagina = paginas[inicios[k]];
            for (const QString& t : {titulo, dato})
                QVERIFY2(pagina.contains(t), qPrintable(t + QStringLiteral(" en ") + pagina));
            if (k > 0) QVERIFY2(!paginas[inicios[k] - 1].contains(titulo), qPrintable(titulo));
        }
        for (int n = 0; n < total; ++n) {
            const bool menu = n >= inicios[5] && n < inicios[6];
            QCOMPARE(papeles[n], menu ? QStringLiteral("842 x 595") : QStringLiteral("595 x 842"));
        }
        // The README's picture of the file's first page, when TAVELO_CAPTURAS names a folder.
        const QString carpeta = qEnvironmentVariable("TAVELO_CAPTURAS");
        if (!carpeta.isEmpty())
            QVERIFY(Prueba::ImagenPdf(pdf).save(
                QDir(carpeta).filePath(QStringLiteral("informe-carpeta-pdf.png"))));
    }

    // Cancelling the file choice prints nothing, says nothing and keeps every tick.
    void sinImpresoraCancelada() {
        ModCrystal::EstableceCarpetaPdfPruebas(QString());
        ModCrystal::EstableceSinImpresoraPruebas(true);
        Prueba::ElectorPdf elector{QString()};
        Abre();
        f->Opt2->setChecked(true);
        Imprime({0, 1, 4});
        ModCrystal::EstableceSinImpresoraPruebas(false);
        QCOMPARE(elector.propuestos.size(), 1);
        QVERIFY(msg->vistos.isEmpty());
        QVERIFY(ModCrystal::VistasPrevias().isEmpty());
        QCOMPARE(Tildadas(f->Chk1), (QList<int>{0, 1, 4}));
    }

    // On the screen the folder's previews cascade, each below and right of the last, wholly
    // on the screen.
    void vistasEnCascada() {
        ModCrystal::EstableceCarpetaPdfPruebas(QString());
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
        Abre();
        Imprime({0, 1, 2, 3, 4, 5, 6});
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('\n'))));
        const QList<QWidget*> v = ModCrystal::VistasPrevias();
        QCOMPARE(v.size(), 7);
        QCOMPARE(v[0]->windowTitle(), QStringLiteral("Carátula"));
        const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
        for (int i = 0; i < v.size(); ++i) {
            QVERIFY2(pantalla.contains(v[i]->frameGeometry()), qPrintable(v[i]->windowTitle()));
            if (i > 0) {
                const QPoint paso = v[i]->pos() - v[i - 1]->pos();
                QVERIFY2(paso.x() > 0 && paso.y() > 0, qPrintable(v[i]->windowTitle()));
            }
        }
    }

    // The replacement lists by date; the chosen one prints the replaced food over its
    // replacements (the two food names taken by position), with its patient and professional.
    void reemplazos() {
        Abre();
        QCOMPARE(Prueba::TextosLista(f->cboReem), QStringList{"19/03/2024"});
        QCOMPARE(Prueba::TextosLista(f->findChild<QComboBox*>(QStringLiteral("cboReemId"))),
                 QStringList{"6"});
        Elige(f->cboReem, 0);
        Imprime({3});
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('\n'))));
        QCOMPARE(Salidas(), QStringList{"Reemplazos.rpt|Reemplazos.|pantalla"});
        QVERIFY(Tildadas(f->Chk1).isEmpty());
        const auto salida = ModCrystal::SalidasPruebas().at(0);
        const QString falla = Prueba::FallaTextosInforme(salida.documento);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
        const QString texto = Prueba::TextoPdf(salida.pdf);
        for (const char* t : {"Consultorio Dra. Paz", "Reemplazos.", "PEREZ JUAN", "Dra. Laura Paz",
                              "Cambios de otoño", "Pan francés", "Leche entera", "220", "1 taza"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)),
                     qPrintable(QString::fromUtf8(t) + QStringLiteral(" en ") + texto));
        QVERIFY(texto.indexOf(QStringLiteral("Pan francés")) < texto.indexOf(QStringLiteral("Leche entera")));
        QVERIFY(!texto.contains(QStringLiteral("nada")));
        QVERIFY(!texto.contains(QStringLiteral("otra")));
    }

    // Nothing chosen: the parts run with the number 0; the cover reads the reserved user.
    void sinElegir() {
        Abre();
        Imprime({0, 1});
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 2);
        const QString tabla = ModCrystal::SalidasPruebas()[1].documento.Texto();
        QVERIFY(tabla.contains(QStringLiteral("Selección de Alimentos.")));
        QVERIFY(!tabla.contains(QStringLiteral("PEREZ JUAN")));
        QVERIFY(Tildadas(f->Chk1).isEmpty());
    }

    // The weekly menus listed by date; the chosen one prints its intakes by number with the
    // seven days, the patient and the professional who saved it.
    void mosaico() {
        MosaicoPrueba::Menu(8, kPaciente, QStringLiteral("2024-03-19"), QStringLiteral("Semana 1"), 2);
        MosaicoPrueba::Fila(8, 5,
                            {QStringLiteral("Sopa de calabaza"), QString(), QStringLiteral("Omelette")});
        MosaicoPrueba::Fila(8, 1,
                            {QStringLiteral("Té con leche"), QString(), QString(), QString(), QString(),
                             QString(), QStringLiteral("Licuado")});
        MosaicoPrueba::Menu(9, kPaciente, QStringLiteral("2024-04-05"));
        MosaicoPrueba::Fila(9, 1, {QStringLiteral("Otro menú")});
        MosaicoPrueba::Menu(10, 30111222, QStringLiteral("2024-05-01"));
        Abre();
        QCOMPARE(Prueba::TextosLista(f->cboMos), (QStringList{"19/03/2024", "05/04/2024"}));
        QCOMPARE(Prueba::TextosLista(f->findChild<QComboBox*>(QStringLiteral("cboIdMos"))),
                 (QStringList{"8", "9"}));
        QVERIFY(f->Chk1[5]->isEnabled());
        Elige(f->cboMos, 0);
        Imprime({5});
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('\n'))));
        QCOMPARE(Salidas(), QStringList{"Mosaico.rpt|Menús Semanales.|pantalla"});
        QVERIFY(Tildadas(f->Chk1).isEmpty());
        const QString texto = Prueba::TextoPdf(ModCrystal::SalidasPruebas()[0].pdf);
        int desde = 0;
        for (const char* t :
             {"Consultorio Dra. Paz", "Menús Semanales.", "PEREZ JUAN", "Dra. Laura Paz", "Día 1", "Día 7",
              "Desayuno", "Té con leche", "Licuado", "Cena", "Sopa de calabaza", "Omelette"}) {
            const int i = texto.indexOf(QString::fromUtf8(t), desde);
            QVERIFY2(i >= 0, qPrintable(QString::fromUtf8(t) + QStringLiteral(" en ") + texto));
            desde = i;
        }
        QVERIFY(!texto.contains(QStringLiteral("Otro menú")));
    }

    // A template missing from Informes ends the run: what was handed over is unticked, the
    // failed part and the later ones stay ticked, and the shared set stays open.
    void faltaPlantilla_data() {
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<int>("impresos");
        QTest::newRow("la carátula") << "Caratula.rpt" << 0;
        QTest::newRow("la selección de alimentos") << "AlimentosTabla.rpt" << 1;
    }
    void faltaPlantilla() {
        QFETCH(QString, plantilla);
        QFETCH(int, impresos);
        Abre();
        Elige(f->cboCal, 0);
        const QString ruta = ModCrystal::RutaInforme(plantilla);
        QVERIFY(QFile::rename(ruta, ruta + QStringLiteral(".aparte")));
        Imprime({0, 1});
        QVERIFY(QFile::rename(ruta + QStringLiteral(".aparte"), ruta));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(ModCrystal::SalidasPruebas().size(), impresos);
        QCOMPARE(Tildadas(f->Chk1), impresos == 0 ? (QList<int>{0, 1}) : QList<int>{1});
        QVERIFY(RsInforme);
        // The next run prints what is still ticked.
        msg->Limpia();
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 2);
        QVERIFY(Tildadas(f->Chk1).isEmpty());
        QVERIFY(!RsInforme);
    }

    // A table saved while the screen is open is listed at the next drop-down, which clears
    // the choice; the professionals are read once.
    void releeAlDesplegar() {
        Abre();
        Elige(f->cboCal, 0);
        TablasPrueba::TablaGuardada(8, kPaciente, QStringLiteral("2024-06-10"), 3, QStringLiteral("Verano"),
                                    1);
        Profesional(5, "nuevo", QStringLiteral("Lic. Nueva"));
        f->cboCal->showPopup();
        f->cboCal->hidePopup();
        QCOMPARE(Prueba::TextosLista(f->cboCal),
                 (QStringList{"16/03/2024 Plan de otoño", "01/04/2024 ", "10/06/2024 Verano"}));
        QCOMPARE(f->cboCal->Numero(), 0);
        f->cbo->showPopup();
        f->cbo->hidePopup();
        QCOMPARE(f->cbo->count(), 2);
    }

    // The print right of frmCarpetas decides "&Imprimir"; without a row it stays enabled.
    void derechos_data() { FilasDerechoImprimir(QStringLiteral("frmCarpetas")); }
    void derechos() {
        CompruebaDerechoImprimir([this] { return Abre(); });
    }

    void seAbrePorNombre() { CompruebaAbrePorNombre<frmCarpetas>(QStringLiteral("frmCarpetas")); }

    // The screen with every text whole; for the documentation, when TAVELO_CAPTURAS names
    // a folder, it and the cover's page.
    void capturas() {
        const QString carpeta = qEnvironmentVariable("TAVELO_CAPTURAS");
        Abre();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->txt->setText(QStringLiteral("Plan alimentario de otoño"));
        Elige(f->cbo, 1);
        Elige(f->cboCal, 0);
        Elige(f->cboPla, 0);
        Elige(f->cboDiaria, 0);
        for (int i : {0, 1, 2, 4, 6})
            f->Chk1[i]->setChecked(true);
        CAPTURA_ENTERA(f, QStringLiteral("carpeta"));
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 5);
        if (carpeta.isEmpty()) return;
        QVERIFY(Prueba::ImagenInforme(ModCrystal::SalidasPruebas()[0].documento)
                    .save(carpeta + QStringLiteral("/informe-Caratula.png")));
    }
};

int main(int argc, char** argv) {
    Prueba::Pantalla1024();
    QApplication app(argc, argv);
    TstFrmCarpetas t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_frmcarpetas.moc"
