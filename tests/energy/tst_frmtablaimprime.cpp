// Printing a composition table on either engine: the dialog, the food list and the
// calculation detail with its totals subreport as stored, the rows the joins leave out, and
// the dialog opened from the composition screen.
#include "tests/common/disposicion.h"
#include "tests/energy/tablas_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/reports/dibujo.h"
#include "core/reports/informes.h"
#include "energy/frmtabla.h"
#include "energy/frmtablaimprime.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace TablasPrueba;
using namespace ModZelt;

namespace {

constexpr qlonglong Paciente = 20111222;

} // namespace

// The fixture stores one composition table, number 6, afresh for each test; the tests print it
// through frmTablaImprime and read the result back from ModCrystal's list of captured outputs, as
// PDF text or as a laid out document. The environment lasts for the whole run, while the message
// recorder lasts for one test.
class TstFrmTablaImprime : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;
    std::unique_ptr<Prueba::GrabadorMensajes> msg;
    // One folder serves the whole run and goes when the test object is destroyed. The tests find
    // their reports through SalidasPruebas, not by listing it.
    QTemporaryDir pdf;

    // Prints the table with one of the two options.
    void Imprime(const QString& registro, bool detalle) {
        // The click handler is called directly, so the dialog is not shown. A QVERIFY that fails
        // here leaves only this helper; the calling test is marked as failed but goes on to its
        // own checks.
        frmTablaImprime d(registro);
        QVERIFY(d.Opt1->isChecked());
        // With false this changes nothing and Opt1 stays as the dialog set it; with true the radio
        // buttons exclude each other and Opt1 is released.
        d.Opt2->setChecked(detalle);
        d.cmdImprimir_Click();
    }

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        msg = std::make_unique<Prueba::GrabadorMensajes>();
        // The expected texts depend on this locale: 250.5 has to print as "250,5" and the table's
        // date as "16/03/2024".
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        TituloMensajes = QStringLiteral("Consultorio");
        TituloInformes = QStringLiteral("Consultorio Dra. Paz");
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        // Tests count the outputs and read them by index, so each has to start from an empty list.
        ModCrystal::LimpiaSalidasPruebas();
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Nombre = 'Dra. Laura Paz' WHERE IdUsuario = 1"));
        // The energy record was saved by another professional (user 9).
        Ejecuta(QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Nombre) VALUES (9, 'ana', "
                               "'Lic. Ana Ruiz')"));
        EnergiaPrueba::Paciente(Paciente, QStringLiteral("PEREZ JUAN"), QStringLiteral("VARON"),
                                QStringLiteral("170"), 35);
        EnergiaPrueba::Registro(3, Paciente, "2024-03-15");
        Alimento(7, "Leche entera", 3, "SI", {{1, 61}});
        Alimento(8, "Pan francés", 4, "NO", {{1, 270}});
        Alimento(9, "Arroz blanco", 4, "NO", {{1, 130}});
        // The long description differs from the name to show which one a report reads: the food
        // list is expected to print "Leche de vaca entera fluida", the detail "Leche entera".
        Ejecuta(QStringLiteral("UPDATE nAlimentos SET DescripcionLarga = 'Leche de vaca entera fluida', "
                               "Unidad = 'ml.' WHERE IdAlimento = 7"));
        Comentario(4, 4, QStringLiteral("Preferir tostado"));
        // The table is saved by user 1 a day after energy record 3, which belongs to user 9. A
        // professional or a date in a report therefore tells which of the two rows it came from.
        TablaGuardada(6, Paciente, QStringLiteral("2024-03-16"), 3, QStringLiteral("Plan de otoño"), 1);
        // Saved in this order; printed by Linea.
        LineaGuardada(6, 8, 50, 2, QStringLiteral("1 rebanada"), 4, QString(), {28, 4.5, 1.5, 135});
        LineaGuardada(6, 7, 250.5, 1, QStringLiteral("1 taza"), 0, QStringLiteral("sin azúcar"),
                      {11.77, 8.02, 8.27, 152.81});
        // The food list drops this line for want of its stock comment. The detail still counts it:
        // its 104 is part of the sum tablaLarga expects.
        LineaGuardada(6, 9, 80, 3, QString(), 77, QString(), {22.56, 2.16, 0.24, 104}); // comment 77 missing
        LineaGuardada(6, 44, 10, 4); // a food deleted from the catalogue
        // The totals go in as 15, 1, 8, 11, which is not the order they print in. Component 1 adds
        // up the lines' energy, 135 + 152.81 + 104 = 391.81, and component 11 their carbohydrates,
        // 28 + 11.77 + 22.56 = 62.33.
        TotalGuardado(6, 15, 300.25);
        TotalGuardado(6, 1, 391.81);
        TotalGuardado(6, 8, 250.5);
        TotalGuardado(6, 11, 62.33);
    }
    void cleanup() {
        ModCrystal::EstableceCarpetaPdfPruebas(QString());
        // The recorder is released before the next init resets the environment and makes a new
        // one.
        msg.reset();
    }

    void disposicion() {
        frmTablaImprime d{QStringLiteral("6")};
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral(" Imprimir"));
        QCOMPARE(d.Label1->text(), QStringLiteral(" Tipo de Informe:"));
        QVERIFY(d.Label1->font().bold());
        QCOMPARE(d.Opt1->text(), QStringLiteral("Lista de Alimentos"));
        QCOMPARE(d.Opt2->text(), QStringLiteral("Detalle de cálculos"));
        QCOMPARE(d.cmdImprimir->text(), QStringLiteral("&Aceptar"));
        QCOMPARE(d.cmdCancelar->text(), QStringLiteral("&Cancelar"));
        QVERIFY(d.width() >= 369 && d.height() >= 81);
        // The options at the left, the buttons at the right.
        QVERIFY(d.Frame1->geometry().right() < d.cmdImprimir->x());
        // The frame is checked as a container of its own, besides the dialog. The casts are needed
        // because a braced list in a range for must have elements of one type.
        for (QWidget* marco : {static_cast<QWidget*>(&d), static_cast<QWidget*>(d.Frame1)}) {
            const QString falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
    }

    // The food list: the lines with a food and a stock comment row, by Linea, with the
    // patient and the professional who saved the table.
    void listaDeAlimentos() {
        Imprime(QStringLiteral("6"), false);
        QVERIFY(msg->vistos.isEmpty());
        // Both reports carry the same title, so the template's name is what tells the list from
        // the detail.
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("AlimentosTabla.rpt"),
                                                        QStringLiteral("Selección de Alimentos."));
        // The literals are UTF-8 bytes and need fromUtf8 for their accents to match. On a failure
        // the whole report text is shown beside the missing piece.
        for (const char* t : {"Consultorio Dra. Paz", "Selección de Alimentos.", "PEREZ JUAN",
                              "Dra. Laura Paz", "Leche de vaca entera fluida", "250,5", "ml.", "1 taza",
                              "sin azúcar", "Pan francés", "1 rebanada", "Preferir tostado"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)),
                     qPrintable(QString::fromUtf8(t) + QStringLiteral(" en ") + texto));
        // The milk was stored after the bread but has Linea 1, so this fails if the rows come out
        // as inserted. The loop above has to come first: indexOf gives -1 for a missing text,
        // which would pass as "earlier".
        QVERIFY(texto.indexOf(QStringLiteral("Leche de vaca")) <
                texto.indexOf(QStringLiteral("Pan francés")));
        QVERIFY(!texto.contains(QStringLiteral("Arroz")));
        // User 9 saved only the energy record, and this report names the table's professional.
        QVERIFY(!texto.contains(QStringLiteral("Lic. Ana Ruiz")));
        // Exactly the two lines the joins keep.
        const auto salidas = ModCrystal::SalidasPruebas();
        QCOMPARE(salidas.size(), 1);
        // RsInforme outlives the dialog, so printing has to leave it empty for the next report.
        QVERIFY(!RsInforme);
        const QString falla = Prueba::FallaTextosInforme(salidas[0].documento);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
    }

    // The calculation detail: the lines' stored figures by Linea, the target, the energy
    // record's professional and patient, and the totals subreport by the nutrients' Orden.
    void detalleDeCalculos() {
        // The rice line gets a stock comment that exists, so this case does not depend on the
        // missing 77; tablaLarga leaves 77 in place and covers that.
        Ejecuta(QStringLiteral("UPDATE nTablaCaloriasDetalles SET IdComentario = 0 WHERE IdAlimento = 9"));
        Imprime(QStringLiteral("6"), true);
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("AlimentosTablaDetalles.rpt"),
                                                        QStringLiteral("Selección de Alimentos."));
        // 275, 66,7 and 2000 are target figures from the energy record; the lines and totals
        // stored in init hold none of them.
        for (const char* t : {"Consultorio Dra. Paz", "PEREZ JUAN", "Lic. Ana Ruiz", "16/03/2024",
                              "Plan de otoño", "Leche entera", "250,5", "11,77", "152,81", "Arroz blanco",
                              "22,56", "391,81", "Totales según fórmula:", "275", "66,7", "2000"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)),
                     qPrintable(QString::fromUtf8(t) + QStringLiteral(" en ") + texto));
        QVERIFY(!texto.contains(QStringLiteral("Dra. Laura Paz")));
        // "Pan francés" is not in the list above, but its absence still fails here: its position
        // would be -1, below that of "Leche entera".
        QVERIFY(texto.indexOf(QStringLiteral("Leche entera")) < texto.indexOf(QStringLiteral("Pan francés")));
        QVERIFY(texto.indexOf(QStringLiteral("Pan francés")) < texto.indexOf(QStringLiteral("Arroz blanco")));
        // Orden 1, 9, 13, 17: the groups interleave.
        const QStringList totales{"Energía", "Hidratos de carbono", "Calcio", "Sodio"};
        // The search starts at the subreport's heading, so a nutrient named earlier in the report
        // cannot count as a total.
        int anterior = texto.indexOf(QStringLiteral("Totales de componentes"));
        QVERIFY(anterior > 0);
        for (const QString& t : totales) {
            // Each name is looked for from the previous one onwards, so a missing or misplaced
            // name gives -1 and fails. Carbohydrates, component 11, are expected before component
            // 8, which rules out an order by component number.
            const int i = texto.indexOf(t, anterior);
            QVERIFY2(i > anterior, qPrintable(t));
            anterior = i;
        }
        QVERIFY(texto.contains(QStringLiteral("300,25")));
        const QString falla = Prueba::FallaTextosInforme(ModCrystal::SalidasPruebas()[0].documento);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));

        // The patient printed is the energy record's.
        EnergiaPrueba::Paciente(30111222, QStringLiteral("GOMEZ ANA"), QStringLiteral("MUJER"), QString(),
                                40);
        // Only the energy record changes patient; the table stays as it was saved for PEREZ JUAN,
        // so the two now disagree.
        Ejecuta(QStringLiteral("UPDATE nCalorias SET IdPadron = 30111222 WHERE IdRegistro = 3"));
        // The first detail is dropped from the list because the next check expects a single
        // report.
        ModCrystal::LimpiaSalidasPruebas();
        Imprime(QStringLiteral("6"), true);
        const QString otro = Prueba::TextoInformeUnico(QStringLiteral("AlimentosTablaDetalles.rpt"),
                                                       QStringLiteral("Selección de Alimentos."));
        QVERIFY2(otro.contains(QStringLiteral("GOMEZ ANA")) && !otro.contains(QStringLiteral("PEREZ JUAN")),
                 qPrintable(otro));
    }

    // A long table with long names, large figures and long comments runs over pages whose
    // texts all fit.
    void tablaLarga_data() {
        QTest::addColumn<bool>("detalle");
        QTest::newRow("lista de alimentos") << false;
        QTest::newRow("detalle de calculos") << true;
    }
    void tablaLarga() {
        QFETCH(bool, detalle);
        Ejecuta(QStringLiteral("UPDATE Padron SET Apellido = 'FERNANDEZ DE LA TORRE MARIA DE LOS ANGELES' "
                               "WHERE IdPadron = ?"),
                {Paciente});
        Ejecuta(QStringLiteral("UPDATE nTablaCalorias SET Observaciones = ? WHERE IdRegistro = 6"),
                {QStringLiteral("Plan de descenso de peso con colaciones a media mañana y media tarde, sin "
                                "frituras, con lácteos descremados y cuatro porciones de frutas por día")});
        Ejecuta(QStringLiteral("UPDATE nCalorias SET Calorias = 12345.5, GHidratos = 1543.25, "
                               "GProteinas = 617.75, GGrasas = 411.5 WHERE IdRegistro = 3"));
        Ejecuta(QStringLiteral("UPDATE nComentarios SET Comentario = 'Preferir integral, tostado y sin "
                               "manteca agregada' WHERE IdRegistro = 4"));
        // Foods 100 to 143 take Linea 10 to 53, after the four lines from init. They use stock
        // comment 4, lengthened above, so the food list keeps them all.
        for (int i = 0; i < 44; ++i) {
            const int alimento = 100 + i;
            Alimento(alimento, QStringLiteral("Yogur entero bebible con cereales y frutas %1").arg(i), 4,
                     "SI", {{1, 100}});
            Ejecuta(
                QStringLiteral("UPDATE nAlimentos SET DescripcionLarga = ? WHERE IdAlimento = ?"),
                {QStringLiteral("Yogur entero bebible sabor vainilla con cereales y frutas secas %1").arg(i),
                 alimento});
            LineaGuardada(6, alimento, 1250.75, 10 + i, QStringLiteral("2 tazas y media de desayuno"), 4,
                          QStringLiteral("sin azúcar agregada, en dos tomas"),
                          {234.56, 98.76, 87.65, 2345.67});
        }
        // Components 1, 8, 11 and 15 already have totals from init and are skipped so as not to
        // store them twice. Selecting from nComponentes means a number without a nutrient inserts
        // nothing.
        for (int c = 1; c <= 40; ++c)
            Ejecuta(
                QStringLiteral("INSERT INTO nTablaCaloriasComponentes (IdRegistro, IdComponente, Total) "
                               "SELECT 6, IdComponente, 123456.78 FROM nComponentes WHERE IdComponente = ? "
                               "AND IdComponente NOT IN (1, 8, 11, 15)"),
                {c});
        Imprime(QStringLiteral("6"), detalle);
        QVERIFY(msg->vistos.isEmpty());
        const auto salidas = ModCrystal::SalidasPruebas();
        QCOMPARE(salidas.size(), 1);
        QVERIFY(salidas[0].documento.paginas.size() >= 2);
        const QString falla = Prueba::FallaTextosInforme(salidas[0].documento);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
        const QString texto = Prueba::TextoPdf(salidas[0].pdf);
        // The detail has to print the energy of all its lines: 44 x 2345.67 = 103209.48, plus the
        // 391.81 of the milk, bread and rice, gives 103601,29. The list has no such sum, so one
        // line's amount is looked for.
        QVERIFY2(texto.contains(detalle ? QStringLiteral("103601,29") : QStringLiteral("1250,75")),
                 qPrintable(texto));
    }

    // Inner joins: without the table's energy record the detail has no line; without the
    // user who saved it the food list is empty.
    void filasQueLosCrucesDejan_data() {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<bool>("detalle");
        QTest::addColumn<QString>("ausente");
        // Each row breaks one join. The absent text follows the report: the detail prints the
        // food's name, the list its long description.
        QTest::newRow("registro de energia borrado") << "DELETE FROM nCalorias" << true << "Leche entera";
        QTest::newRow("usuario del registro borrado")
            << "DELETE FROM nUsuarios WHERE IdUsuario = 9" << true << "Leche entera";
        QTest::newRow("usuario de la tabla borrado")
            << "DELETE FROM nUsuarios WHERE IdUsuario = 1" << false << "Leche de vaca";
        // The milk line uses stock comment 0, so deleting that row takes the line out of the list.
        QTest::newRow("sin comentario 0")
            << "DELETE FROM nComentarios WHERE IdRegistro = 0" << false << "Leche de vaca";
    }
    void filasQueLosCrucesDejan() {
        QFETCH(QString, cambio);
        QFETCH(bool, detalle);
        QFETCH(QString, ausente);
        Ejecuta(cambio);
        Imprime(QStringLiteral("6"), detalle);
        QVERIFY(msg->vistos.isEmpty());
        const auto salidas = ModCrystal::SalidasPruebas();
        // A join that leaves lines out is not an error: the report is still produced, without a
        // message.
        QCOMPARE(salidas.size(), 1);
        const QString texto = Prueba::TextoPdf(salidas[0].pdf);
        QVERIFY2(!texto.contains(ausente), qPrintable(texto));
    }

    // With no table shown nothing is queried; a failure is shown and the dialog stays.
    void errores_data() {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("plantilla"); // removed from Informes; empty keeps them
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("estilo");
        QTest::newRow("sin tabla") << ""
                                   << ""
                                   << "Seleccione registro" << int(Msg::vbInformation);
        QTest::newRow("plantilla ausente") << "6"
                                           << "AlimentosTabla.rpt"
                                           << "AlimentosTabla.rpt" << int(Msg::vbCritical);
    }
    void errores() {
        QFETCH(QString, registro);
        QFETCH(QString, plantilla);
        QFETCH(QString, mensaje);
        QFETCH(int, estilo);
        const QString ruta = ModCrystal::RutaInforme(plantilla);
        const QString aparte = ruta + QStringLiteral(".aparte");
        if (!plantilla.isEmpty()) QVERIFY(QFile::rename(ruta, aparte));
        frmTablaImprime d(registro);
        d.show();
        d.cmdImprimir_Click();
        // The template goes back before any result is checked, because a failed check leaves the
        // test at once and the following tests would lack the file.
        if (!plantilla.isEmpty()) QVERIFY(QFile::rename(aparte, ruta));
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY2(msg->Ultimo().texto.contains(mensaje), qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().estilo, estilo);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 0);
        QVERIFY(d.isVisible());
    }

    // "&Imprimir" of the composition screen opens the dialog with the table shown; the
    // dialog stays open for the other report.
    void desdeLaPantalla() {
        // The composition screen opens on the current patient's table, so the patient is set
        // before the screen is built.
        IdPadronActual = QString::number(Paciente);
        frmTabla tabla;
        tabla.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabla));
        // The answer is prepared before the button is pressed, since the modal dialog holds the
        // press until it closes. Opt1 is checked on opening, so the first click prints the list
        // and the second the detail; Cancelar then lets the press return.
        Prueba::ContestaModal([](QWidget* w) {
            auto* d = qobject_cast<frmTablaImprime*>(w);
            QVERIFY(d);
            d->cmdImprimir_Click();
            d->Opt2->setChecked(true);
            d->cmdImprimir_Click();
            QVERIFY(d->isVisible());
            d->cmdCancelar_Click();
        });
        Prueba::Pulsa(&tabla, QStringLiteral("cmdImprimir"));
        const auto salidas = ModCrystal::SalidasPruebas();
        QCOMPARE(salidas.size(), 2);
        QCOMPARE(QFileInfo(salidas[0].plantilla).fileName(), QStringLiteral("AlimentosTabla.rpt"));
        QCOMPARE(QFileInfo(salidas[1].plantilla).fileName(), QStringLiteral("AlimentosTablaDetalles.rpt"));
        QVERIFY(Prueba::TextoPdf(salidas[1].pdf).contains(QStringLiteral("391,81")));
        QVERIFY(msg->vistos.isEmpty());
    }

    // The dialog with every text whole; for the documentation, when TAVELO_CAPTURAS names
    // a folder, it and the first page of each report.
    void capturas() {
        const QString carpeta = qEnvironmentVariable("TAVELO_CAPTURAS");
        {
            frmTablaImprime d{QStringLiteral("6")};
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            CAPTURA_ENTERA(&d, QStringLiteral("tabla-imprime"));
        }
        // With a stock comment that exists, the rice appears in the pictured food list too.
        Ejecuta(QStringLiteral("UPDATE nTablaCaloriasDetalles SET IdComentario = 0 WHERE IdAlimento = 9"));
        Imprime(QStringLiteral("6"), false);
        Imprime(QStringLiteral("6"), true);
        const auto salidas = ModCrystal::SalidasPruebas();
        QCOMPARE(salidas.size(), 2);
        // Without a folder the test still checks the dialog and both printings; only the images
        // are skipped.
        if (carpeta.isEmpty()) return;
        QVERIFY(Prueba::ImagenInforme(salidas[0].documento)
                    .save(carpeta + QStringLiteral("/informe-AlimentosTabla.png")));
        QVERIFY(Prueba::ImagenInforme(salidas[1].documento)
                    .save(carpeta + QStringLiteral("/informe-AlimentosTablaDetalles.png")));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc file has to be included after it.
QTEST_MAIN(TstFrmTablaImprime)
#include "tst_frmtablaimprime.moc"
