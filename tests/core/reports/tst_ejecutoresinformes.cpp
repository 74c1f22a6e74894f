// The four report runners: data binding, parameters, subreports, modes, failures and
// the preview windows.
#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/platform/programa.h"
#include "core/reports/informes.h"
#include "core/reports/vistaprevia.h"
#include "tests/common/pdf_prueba.h"
#include "tests/common/prueba.h"
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

namespace {

using Prueba::EscribePlantilla;
using Prueba::Nombres;
using Prueba::PlantillaNombres;

// Subreports in section and object order: Primero (report header), then Segundo and
// Tercero (two objects of the report footer).
QString ConSubinformes(int cuantos) {
    // Every block line is a kind followed by key=value pairs. The two parameters sit in the page
    // header, so their text comes out ahead of "Inicio" from the report header. The detail prints
    // the column Titulo of the main query.
    QString t =
        QStringLiteral("[encabezado-pagina alto=12]\nparametro ancho=180 alto=6 nombre=EncabezadoInforme\n"
                       "parametro y=6 ancho=180 alto=6 nombre=TituloInforme\n"
                       "[encabezado-informe alto=6]\ntexto ancho=100 texto=Inicio\n");
    const QStringList nombres{"Primero", "Segundo", "Tercero"};
    // At y=6 the subreport starts just below the 6 high text "Inicio". With cuantos at 0 neither
    // an object nor a definition is written.
    if (cuantos > 0) t += QStringLiteral("subinforme y=6 ancho=150 nombre=Primero\n");
    t += QStringLiteral("[detalle alto=6]\ncampo ancho=100 alto=5 columna=Titulo\n[pie-informe alto=6]\n");
    // Starts at 1 because nombres[0] already has its place in the header. For cuantos = 3 this
    // writes Segundo and Tercero in the footer; more than 3 would index past the list.
    for (int i = 1; i < cuantos; ++i)
        t += QStringLiteral("subinforme ancho=150 nombre=%1\n").arg(nombres[i]);
    // Each object placed above needs a definition block of the same name. The field is bound by
    // position 1, not by column name, so the tests can call the query's column Nombre, A, B or C.
    // Both %1 marks take the same name, which gives the visible heading "SubPrimero".
    for (int i = 0; i < cuantos; ++i)
        t +=
            QStringLiteral("[subinforme nombre=%1]\n[encabezado-informe alto=5]\ntexto ancho=60 texto=Sub%1\n"
                           "[detalle alto=5]\ncampo x=5 ancho=100 alto=5 posicion=1\n")
                .arg(nombres[i]);
    return t;
}

// Turns line breaks and runs of blanks into single spaces, so comparisons on text read from a PDF
// depend on its order and not on where its lines break.
QString Simplifica(const QString& s) {
    return s.simplified();
}

} // namespace

// Qt Test calls the private slots in turn, with init() and cleanup() around each test function and
// around each row of its _data function. The runners keep module-wide state in ModCrystal (the
// output folder, the captured outputs, the open previews, the subreport sets), so a test has to
// choose its folder itself and can't count on what another one left.
class TstEjecutoresInformes : public QObject {
    Q_OBJECT
  private slots:
    // An empty PDF folder is the starting point: runs then open preview windows. A test that sets
    // the folder gets its result in SalidasPruebas() instead. The title set here is the one
    // fallasDelEjecutor expects on the message box.
    void init() {
        entorno_ = std::make_unique<Prueba::Entorno>();
        ModZelt::TituloMensajes = QStringLiteral("Consultorio");
        ModCrystal::LimpiaSalidasPruebas();
        ModCrystal::EstableceCarpetaPdfPruebas(QString());
    }
    // Preview windows are closed first, while the environment they were opened under still exists;
    // entorno_ goes last, the reverse of the order in init().
    void cleanup() {
        Prueba::CierraVistasPrevias();
        ModCrystal::EstableceCarpetaPdfPruebas(QString());
        ModCrystal::LimpiaSalidasPruebas();
        entorno_.reset();
    }

    // Query 1 feeds the report, query 2 its one subreport; the empty third leaves its
    // slot a new set that is not open. The sets stay after the call.
    void subinformeConLaSegundaConsulta() {
        const QString ruta = EscribePlantilla(QStringLiteral("Sub1.rpt"), ConSubinformes(1));
        ModCrystal::EstableceCarpetaPdfPruebas(pdf_.path());
        // Kept from before the call so that the slot can be compared afterwards. It may be null,
        // which the check further down allows for.
        const auto viejo = ModCrystal::RsSubinformes[2];
        ModCrystal::ImprimeInformeSubinformes(
            QStringLiteral("SELECT 'Principal' AS Titulo"),
            QStringLiteral("SELECT 'Componente uno' AS Nombre UNION ALL SELECT 'Componente dos'"), QString(),
            ruta, QStringLiteral("Con subinforme"), QStringLiteral("Título \"sub\""),
            QStringLiteral("Encabezado"));
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 1);
        const QString texto = Simplifica(Prueba::TextoPdf(ModCrystal::SalidasPruebas()[0].pdf));
        // The expected order follows the template: the two page header parameters, "Inicio", the
        // subreport of the report header with its two rows, and only then the detail row of query
        // 1. The quotes in the title must come through unchanged.
        QVERIFY2(texto.startsWith(QStringLiteral("Encabezado Título \"sub\" Inicio SubPrimero Componente uno "
                                                 "Componente dos Principal")),
                 qPrintable(texto));
        // Slot 0 holds the main query and slot 1 the first subreport's, here with the two rows of
        // the UNION ALL.
        QVERIFY(ModCrystal::RsSubinformes[0]->Abierto() && ModCrystal::RsSubinformes[1]->Abierto());
        QCOMPARE(ModCrystal::RsSubinformes[1]->RecordCount(), 2);
        QVERIFY(ModCrystal::RsSubinformes[2] && !ModCrystal::RsSubinformes[2]->Abierto());
        QVERIFY(!viejo || ModCrystal::RsSubinformes[2] != viejo);
        QVERIFY(ModCrystal::VistasPrevias().isEmpty());
    }

    // Two subreports take queries 2 and 3 in section and object order.
    void dosSubinformesEnOrden() {
        // With two subreports Primero lies in the report header and Segundo in the footer, one on
        // each side of the detail row.
        const QString ruta = EscribePlantilla(QStringLiteral("Sub2.rpt"), ConSubinformes(2));
        ModCrystal::EstableceCarpetaPdfPruebas(pdf_.path());
        ModCrystal::ImprimeInformeSubinformes(QStringLiteral("SELECT 'P' AS Titulo"),
                                              QStringLiteral("SELECT 'Dos' AS A"),
                                              QStringLiteral("SELECT 'Tres' AS B"), ruta, QStringLiteral("x"),
                                              QStringLiteral("T"), QStringLiteral("E"));
        const QString texto = Simplifica(Prueba::TextoPdf(ModCrystal::SalidasPruebas()[0].pdf));
        // "Dos" from query 2 under SubPrimero, "P" from the detail, then "Tres" from query 3 under
        // SubSegundo. Swapped sets would exchange "Dos" and "Tres".
        QVERIFY2(texto.contains(QStringLiteral("SubPrimero Dos P SubSegundo Tres")), qPrintable(texto));
    }

    // Failures stop the runner before any window opens; the screen shows the description.
    void fallasDeSubinformes_data() {
        QTest::addColumn<int>("subinformes");
        QTest::addColumn<QString>("tercera");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("mensaje");
        // The call carries one main query and two more, so a template with three subreports asks
        // for a set beyond the last slot.
        QTest::newRow("tercer subinforme") << 3 << "SELECT 1 AS C" << int(ErrorTavelo::IndiceFueraDeRango)
                                           << "El subíndice está fuera del intervalo";
        // The empty third query leaves its slot with a set that is not open, and the second
        // subreport of the template needs exactly that one. In subinformeConLaSegundaConsulta the
        // same empty query does no harm because no subreport uses it.
        QTest::newRow("consulta vacía")
            << 2 << "" << 3704 << "La operación no está permitida si el objeto está cerrado.";
    }
    void fallasDeSubinformes() {
        QFETCH(int, subinformes);
        QFETCH(QString, tercera);
        QFETCH(int, numero);
        QFETCH(QString, mensaje);
        const QString ruta = EscribePlantilla(QStringLiteral("SubN.rpt"), ConSubinformes(subinformes));
        // No PDF folder is set here, so a run that got through would open a preview; that gives
        // the last check of this test its meaning. Only ErrorTavelo is caught: an exception of
        // another type leaves the function and fails the test.
        try {
            ModCrystal::ImprimeInformeSubinformes(
                QStringLiteral("SELECT 'P' AS Titulo"), QStringLiteral("SELECT 2 AS C"), tercera, ruta,
                QStringLiteral("x"), QStringLiteral("T"), QStringLiteral("E"));
            QFAIL("no error");
        } catch (const ErrorTavelo& e) {
            QCOMPARE(e.Descripcion(), mensaje);
            QCOMPARE(e.Numero(), numero);
        }
        QVERIFY(ModCrystal::VistasPrevias().isEmpty());
    }

    void fallasDelEjecutor_data() {
        QTest::addColumn<int>("ejecutor"); // 0 ImprimeInforme, 1 Paciente, 2 Profesional
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<int>("datos"); // 0 open, 1 closed, 2 null
        // Compared as the start of the message, so the row for the missing file can stop before
        // the path, which the test checks apart.
        QTest::addColumn<QString>("mensaje");
        // Shared by the two rows where EncabezadoInforme is the missing field. The messages quote
        // the file name, so it has to stay the same as the "P.rpt" the test writes.
        const QString faltaEnc = "El informe \"P.rpt\" no tiene el campo de fórmula \"EncabezadoInforme\".";
        // An empty template is the mark for "write no file": the test then uses a path where there
        // is none.
        QTest::newRow("plantilla inexistente") << 0 << "" << 0 << "No se encuentra el archivo del informe: ";
        QTest::newRow("conjunto cerrado")
            << 0 << PlantillaNombres << 1 << "La operación no está permitida si el objeto está cerrado.";
        QTest::newRow("sin conjunto")
            << 0 << PlantillaNombres << 2 << "La operación no está permitida si el objeto está cerrado.";
        // The runner has a value for EncabezadoInforme but the template only declares
        // TituloInforme. A value without a field is an error, not something to skip.
        QTest::newRow("parámetro de más") << 0 << "[detalle]\nparametro ancho=50 nombre=TituloInforme\n"
                                          << 0 << faltaEnc;
        // The opposite case: the template declares vFecha, for which ImprimeInforme has no value.
        // Here the message says that the value is missing, not the field.
        QTest::newRow("parámetro que falta")
            << 0 << QString::fromUtf8(PlantillaNombres) + "[pie-informe]\nparametro ancho=50 nombre=vFecha\n"
            << 0 << "Falta el valor del campo de fórmula \"vFecha\" del informe \"P.rpt\".";
        // The template has the patient runner's other two fields, so vFecha is the only one that
        // can be named.
        QTest::newRow("paciente sin vFecha")
            << 1
            << "[detalle]\nparametro ancho=50 nombre=TituloInforme\nparametro ancho=50 nombre=vPaciente\n"
            << 0 << "El informe \"P.rpt\" no tiene el campo de fórmula \"vFecha\".";
        // The professional's runner sets its fields in the order TituloInforme,
        // Profesional, Paciente, EncabezadoInforme: the first one missing is named.
        QTest::newRow("profesional sin Profesional")
            << 2
            << "[detalle]\nparametro ancho=50 nombre=TituloInforme\nparametro ancho=50 "
               "nombre=EncabezadoInforme\n"
            << 0 << "El informe \"P.rpt\" no tiene el campo de fórmula \"Profesional\".";
        // The first three fields in the runner's order are present, so it gets as far as the last
        // one, EncabezadoInforme, before it stops.
        QTest::newRow("profesional sin encabezado")
            << 2
            << "[detalle]\nparametro ancho=50 nombre=TituloInforme\nparametro ancho=50 nombre=Profesional\n"
               "parametro ancho=50 nombre=Paciente\n"
            << 0 << faltaEnc;
        // The message gives the line of the template where the column is used. The 5 is counted in
        // PlantillaNombres, so lines added to or removed from that shared template before the
        // field change this expected text.
        QTest::newRow("columna ausente")
            << 0 << QString::fromUtf8(PlantillaNombres).replace("columna=Nombre", "columna=Otra") << 0
            << "El informe \"P.rpt\" (línea 5) usa la columna \"Otra\", que los datos no traen.";
    }
    void fallasDelEjecutor() {
        QFETCH(int, ejecutor);
        QFETCH(QString, plantilla);
        QFETCH(int, datos);
        QFETCH(QString, mensaje);
        const QString ruta = plantilla.isEmpty() ? RutaPrograma(QStringLiteral("Informes/NoExiste.rpt"))
                                                 : EscribePlantilla("P.rpt", plantilla);
        // For datos = 2 the pointer is null, and the close on the next line is skipped because it
        // asks for datos = 1 only.
        RsPtr rs = datos == 2 ? nullptr : Nombres(3);
        if (datos == 1) rs->Cierra();
        // Taken before the call. topLevelWidgets() also counts hidden windows, so the comparison
        // at the end notices a preview that was created and never shown, which the list of
        // previews alone might not reveal.
        const int ventanas = QApplication::topLevelWidgets().size();
        // Has to exist before MuestraError is called: it records the text, style and title of the
        // message, which the checks below read.
        Prueba::GrabadorMensajes mensajes;
        // As a screen's event does it.
        try {
            // The patient and professional runners get mode -1, the preview, so for all three the
            // failure has to come before a window would have opened.
            if (ejecutor == 0)
                ModCrystal::ImprimeInforme(rs, ruta, QStringLiteral("C"), QStringLiteral("T"),
                                           QStringLiteral("E"));
            else if (ejecutor == 1)
                ModCrystal::ImprimeInformePaciente(rs, ruta, -1, QStringLiteral("C"), QStringLiteral("T"),
                                                   QStringLiteral("01/02/2025"), QStringLiteral("P"));
            else
                ModCrystal::ImprimeInformeProfesional(rs, ruta, -1, QStringLiteral("C"), QStringLiteral("T"),
                                                      QStringLiteral("E"), QStringLiteral("Pr"),
                                                      QStringLiteral("Pa"));
            QFAIL("no error");
        } catch (const std::exception& e) {
            // Turns the exception into the message the user would see. The checks that follow are
            // on that message and not on the exception, so they cover the way from one to the
            // other as well.
            MuestraError(e);
        }
        QCOMPARE(mensajes.vistos.size(), 1);
        QVERIFY2(mensajes.Ultimo().texto.startsWith(mensaje), qPrintable(mensajes.Ultimo().texto));
        // Together with the prefix above, this shows that the message for the missing file closes
        // with the full path that was asked for.
        if (plantilla.isEmpty()) QVERIFY(mensajes.Ultimo().texto.endsWith(ruta));
        QCOMPARE(mensajes.Ultimo().estilo, int(Msg::vbCritical));
        QCOMPARE(mensajes.Ultimo().titulo, QStringLiteral("Consultorio"));
        QVERIFY(ModCrystal::VistasPrevias().isEmpty());
        QCOMPARE(QApplication::topLevelWidgets().size(), ventanas);
    }

    // Each call opens its own modeless window at 0, 0 titled with the caption, and
    // returns; the window keeps the pages after the caller closes its set.
    void dosVistasPrevias() {
        const QString ruta = EscribePlantilla(QStringLiteral("P.rpt"), QString::fromUtf8(PlantillaNombres));
        // 100 rows are enough for a second page. The set is closed right after the call, so pages
        // that were still to be read from it would be missing from the count and the text checked
        // below.
        RsPtr rs = Nombres(100);
        ModCrystal::ImprimeInforme(rs, ruta, QStringLiteral("Listado de Localidades."), QStringLiteral("Uno"),
                                   QStringLiteral("E"));
        rs->Cierra();
        ModCrystal::ImprimeInforme(Nombres(2), ruta, QStringLiteral("Otro listado"), QStringLiteral("Dos"),
                                   QStringLiteral("E"));
        const QList<QWidget*> v = ModCrystal::VistasPrevias();
        // Checked before v[0] and v[1] are used. The list keeps the windows in the order they were
        // opened.
        QCOMPARE(v.size(), 2);
        QCOMPARE(v[0]->windowTitle(), QStringLiteral("Listado de Localidades."));
        QCOMPARE(v[1]->windowTitle(), QStringLiteral("Otro listado"));
        for (QWidget* w : v) {
            QVERIFY(w->isVisible() && w->isWindow());
            QCOMPARE(w->windowModality(), Qt::NonModal);
            QCOMPARE(w->pos(), QPoint(0, 0));
        }
        QVERIFY(!QApplication::activeModalWidget());
        auto* uno = qobject_cast<VistaPrevia*>(v[0]);
        QVERIFY(uno->CantidadPaginas() >= 2);
        // The first page starts with the page header, the title and the first row, each on its own
        // line.
        QVERIFY(uno->Documento().TextoPagina(0).startsWith(QStringLiteral("E\nUno\nFila 0\n")));
        QCOMPARE(qobject_cast<VistaPrevia*>(v[1])->CantidadPaginas(), 1);
        // Closing one leaves the other.
        v[0]->close();
        // Closing a window may leave its deletion posted as an event, and no event loop is running
        // here to deliver it. Sending the DeferredDelete events by hand settles it before the list
        // is read; v[0] and uno must not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ModCrystal::VistasPrevias(), QList<QWidget*>{v[1]});
    }

    // Navigation, zoom and save as PDF in the preview window.
    void manejoDeLaVistaPrevia() {
        const QString ruta = EscribePlantilla(QStringLiteral("P.rpt"), QString::fromUtf8(PlantillaNombres));
        ModCrystal::ImprimeInforme(Nombres(120), ruta, QStringLiteral("Vista"), QStringLiteral("Título"),
                                   QStringLiteral("E"));
        auto* v = qobject_cast<VistaPrevia*>(ModCrystal::VistasPrevias().value(0));
        QVERIFY(v);
        const int n = v->CantidadPaginas();
        // At least three pages, so that page 1, reached with "cmdSiguiente", is not the last one
        // too. With two pages, page 1 and page n - 1 would be the same and "cmdUltima" would prove
        // nothing.
        QVERIFY(n >= 3);
        // Finds the action by its object name, triggers it and returns it, so the QVERIFY around
        // each call fails on a missing action instead of using a null pointer.
        auto accion = [v](const char* nombre) {
            QAction* a = v->findChild<QAction*>(QLatin1String(nombre));
            if (a) a->trigger();
            return a;
        };
        // On the first page there is nothing to go back to; the same is checked for "cmdSiguiente"
        // on the last page. Pages count from 0.
        QVERIFY(!v->findChild<QAction*>("cmdAnterior")->isEnabled());
        QVERIFY(accion("cmdSiguiente"));
        QCOMPARE(v->PaginaActual(), 1);
        QVERIFY(accion("cmdUltima"));
        QCOMPARE(v->PaginaActual(), n - 1);
        QVERIFY(!v->findChild<QAction*>("cmdSiguiente")->isEnabled());
        QVERIFY(accion("cmdPrimera"));
        QCOMPARE(v->PaginaActual(), 0);
        auto* zoom = v->findChild<QComboBox*>("cboZoom");
        auto* hoja = v->findChild<QLabel*>("imgHoja");
        // It opens fitted to the width of its visible area, as laid out on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(v));
        QCOMPARE(zoom->currentIndex(), 0);
        // The sheet leaves 24 pixels of the viewport's width free, and 2 pixels of difference are
        // accepted for rounding. The width is read after the window is exposed, since before that
        // the layout may not have its final size.
        const int visible = v->findChild<QScrollArea*>("areaHoja")->viewport()->width();
        QVERIFY2(std::abs(hoja->width() - (visible - 24)) <= 2,
                 qPrintable(QStringLiteral("%1 / %2").arg(hoja->width()).arg(visible)));
        const int ancho = hoja->width();
        zoom->setCurrentIndex(zoom->findText(QStringLiteral("200 %")));
        QVERIFY(hoja->width() > ancho);
        // The page is 210 mm wide; twice that, over 25.4 mm to the inch, times the screen's dots
        // per inch gives the pixels. At 96 dpi: 210 * 2 * 96 / 25.4 = 1587.4, so a sheet from 1585
        // to 1589 pixels passes.
        QVERIFY(std::abs(hoja->width() - qRound(210 * 2 * v->logicalDpiX() / 25.4)) <= 2);

        const QString destino = QDir(pdf_.path()).filePath(QStringLiteral("guardado.pdf"));
        // Set up before the action is triggered, because the modal dialog holds up that call until
        // something answers it. A window that is not a file dialog is closed so that the test
        // doesn't hang.
        Prueba::ContestaModal([destino](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (!d) return w->close();
            d->selectFile(destino);
            // accept() is protected in QFileDialog but public in QDialog. The cast gets to it, and
            // as it is virtual the file dialog's own version still runs.
            static_cast<QDialog*>(d)->accept();
            // Gives the lambda the same bool result as the return of close() above.
            return true;
        });
        QVERIFY(accion("cmdGuardarPdf"));
        QVERIFY(QFile::exists(destino));
        const QString texto = Prueba::TextoPdf(destino);
        QVERIFY2(texto.contains(QStringLiteral("Título")), qPrintable(texto));
        // arg(n) fills both marks, so with 5 pages this looks for "Página 5 de 5": the last page
        // is in the file and knows the total.
        QVERIFY(texto.contains(QStringLiteral("Página %1 de %1").arg(n)));
    }

    // Print from the preview: the print dialog's printer gets every page.
    void imprimirDesdeLaVistaPrevia() {
        const QString ruta = EscribePlantilla(QStringLiteral("P.rpt"), QString::fromUtf8(PlantillaNombres));
        ModCrystal::ImprimeInforme(Nombres(120), ruta, QStringLiteral("Vista"), QStringLiteral("Título"),
                                   QStringLiteral("E"));
        auto* v = qobject_cast<VistaPrevia*>(ModCrystal::VistasPrevias().value(0));
        QVERIFY(v);
        const QString destino = QDir(pdf_.path()).filePath(QStringLiteral("impreso.pdf"));
        // Set only when the dialog that appeared really was a print dialog, so that a run with no
        // dialog, or another one, is told apart from a failed print.
        bool visto = false;
        Prueba::ContestaModal([&](QWidget* w) {
            auto* d = qobject_cast<QPrintDialog*>(w);
            if (!d) return void(w->close());
            visto = true;
            // The printer belongs to the dialog, and is pointed at a PDF file before the dialog is
            // accepted. The pages then go to destino, where their text can be read, and need no
            // device.
            d->printer()->setOutputFormat(QPrinter::PdfFormat);
            d->printer()->setOutputFileName(destino);
            d->done(QDialog::Accepted);
        });
        v->findChild<QAction*>("cmdImprimir")->trigger();
        QVERIFY(visto);
        const QString texto = Prueba::TextoPdf(destino);
        // As in the saving test, this is the text of the last page, so the print did not stop at
        // the page in view.
        QVERIFY2(texto.contains(QStringLiteral("Página %1 de %1").arg(v->CantidadPaginas())),
                 qPrintable(texto));
    }

    // Mode -1 previews; any other mode prints without a dialog, and with no printer
    // into the PDF file the user chooses.
    void modos_data() {
        QTest::addColumn<int>("ejecutor");
        QTest::addColumn<int>("modo");
        // The runners keep the numbers used in fallasDelEjecutor: 1 patient, 2 professional. The
        // printing rows use modes 0 and 1, two different values that must both lead to printing.
        QTest::newRow("paciente en pantalla") << 1 << -1;
        QTest::newRow("paciente a la impresora") << 1 << 0;
        QTest::newRow("profesional en pantalla") << 2 << -1;
        QTest::newRow("profesional a la impresora") << 2 << 1;
    }
    void modos() {
        QFETCH(int, ejecutor);
        QFETCH(int, modo);
        // One parameter for each value the runner sets, side by side in the detail. With a single
        // data row each value comes out once, from left to right, which gives the lines of
        // esperado below.
        const QString ruta = EscribePlantilla(
            QStringLiteral("Ficha.rpt"),
            ejecutor == 1
                ? QStringLiteral(
                      "[detalle alto=6]\nparametro ancho=50 nombre=TituloInforme\n"
                      "parametro x=50 ancho=50 nombre=vFecha\nparametro x=100 ancho=50 nombre=vPaciente\n")
                : QStringLiteral("[detalle alto=6]\nparametro ancho=40 nombre=EncabezadoInforme\n"
                                 "parametro x=40 ancho=40 nombre=TituloInforme\n"
                                 "parametro x=80 ancho=40 nombre=Profesional\nparametro x=120 ancho=40 "
                                 "nombre=Paciente\n"));
        // A function because the printing rows run the report twice, first without a printer and
        // then with the output caught. Each run gets a new set of its own.
        auto corre = [&] {
            if (ejecutor == 1)
                ModCrystal::ImprimeInformePaciente(Nombres(1), ruta, modo, QStringLiteral("Carátula"),
                                                   QStringLiteral("Dieta"), QStringLiteral("05/06/2025"),
                                                   QStringLiteral("Ruiz, Ana"));
            else
                ModCrystal::ImprimeInformeProfesional(
                    Nombres(1), ruta, modo, QStringLiteral("Anexo"), QStringLiteral("Ficha"),
                    QStringLiteral("Consultorio"), QStringLiteral("Lic. Paz"), QStringLiteral("Ruiz, Ana"));
        };
        // The caption ("Carátula" or "Anexo") is not in this text: it names the window and the
        // proposed file, and is not printed on the page.
        const QString esperado = ejecutor == 1 ? QStringLiteral("Dieta\n05/06/2025\nRuiz, Ana\n")
                                               : QStringLiteral("Consultorio\nFicha\nLic. Paz\nRuiz, Ana\n");
        if (modo == -1) {
            corre();
            const auto v = ModCrystal::VistasPrevias();
            QCOMPARE(v.size(), 1);
            QCOMPARE(qobject_cast<VistaPrevia*>(v[0])->Documento().TextoPagina(0), esperado);
            return;
        }
        // Without a printer: the PDF file asked for, written with the report, nothing shown.
        {
            // The block limits elector to the first run. It answers the request for a file with
            // this path and notes the names that were proposed.
            const QString elegido = QDir(pdf_.path()).filePath(QStringLiteral("sin-impresora.pdf"));
            Prueba::ElectorPdf elector(elegido);
            ModCrystal::EstableceSinImpresoraPruebas(true);
            corre();
            // Switched off before the second run, which has to take the printer's way.
            ModCrystal::EstableceSinImpresoraPruebas(false);
            // The name offered is the caption with ".pdf" added.
            QCOMPARE(elector.propuestos, QStringList{ejecutor == 1 ? QStringLiteral("Carátula.pdf")
                                                                   : QStringLiteral("Anexo.pdf")});
            QVERIFY(ModCrystal::VistasPrevias().isEmpty());
            // Text read back from a PDF may break its lines elsewhere, so both sides are reduced
            // to single spaces. The copy is needed because replace() changes the string in place
            // and esperado is const.
            QCOMPARE(Prueba::TextoPdf(elegido).simplified(),
                     QString(esperado).replace(u'\n', u' ').simplified());
        }
        // The printed pages, caught in the test folder.
        ModCrystal::EstableceCarpetaPdfPruebas(pdf_.path());
        corre();
        QVERIFY(ModCrystal::VistasPrevias().isEmpty());
        // Exactly one output: the run without a printer wrote its file and left no entry in this
        // list.
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 1);
        QVERIFY(ModCrystal::SalidasPruebas()[0].impresora);
        QCOMPARE(ModCrystal::SalidasPruebas()[0].documento.TextoPagina(0), esperado);
    }

    // The history template over the real query on either engine: two columns named
    // Descripcion bound by position, dates read back as dates.
    void historiaDesdeLaBase() {
        // The rows go in from the referred to the referring: the locality 3, the insurer 9 that
        // lies in it, the patient with both, and then the patient's notes. The query uses inner
        // joins, so without any of them the report would have no rows.
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES (?, ?, ?)"),
            {3, QStringLiteral("Río Ceballos"), 5111});
        ModZelt::Ejecuta(
            QStringLiteral(
                "INSERT INTO ObraSocial (IdObra, Descripcion, IdTipo, IdLocalidad) VALUES (?, ?, ?, ?)"),
            {9, QStringLiteral("Obra del Sur"), 1, 3});
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, Fecha_Nacimiento, IdLocalidad, IdObra, "
                           "Sexo) VALUES (?, ?, ?, ?, ?, ?)"),
            {25111222, QStringLiteral("Sosa, Inés"), QStringLiteral("1990-07-14"), 3, 9,
             QStringLiteral("Femenino")});
        // i = 0 gives "Nota 0" dated 2025-03-10 and i = 1 gives "Nota 1" dated 2025-04-10, so
        // insertion order is the opposite of the order the query asks for.
        for (int i = 0; i < 2; ++i)
            ModZelt::Ejecuta(
                QStringLiteral(
                    "INSERT INTO nInfoPaciente (IdRegistro, Fecha, Tabla, Observaciones, IdPadron, "
                    "Evento, IP) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {i + 1, QStringLiteral("2025-0%1-10").arg(i + 3), QStringLiteral("nObse"),
                 QStringLiteral("Nota %1").arg(i), 25111222, QStringLiteral("Observaciones"),
                 QStringLiteral("10.0.0.1")});
        // The last two columns are both called Descripcion, first the insurer's and then the
        // locality's. The template relies on their places, so moving columns in this list moves
        // data in the report. The IP picks the two notes inserted above.
        RsPtr rs = AbreRecordset(
            QStringLiteral(
                "SELECT Padron.IdPadron, Padron.Apellido, Padron.Telefono, Padron.Domicilio, "
                "Padron.CodPostal, "
                "Padron.Fecha_Nacimiento, Padron.Email, Padron.EstadoCivil, Padron.Sexo, Padron.Ocupacion, "
                "nInfoPaciente.Fecha, nInfoPaciente.Observaciones, nInfoPaciente.Evento, "
                "ObraSocial.Descripcion, Localidades.Descripcion FROM ((Padron INNER JOIN ObraSocial ON "
                "Padron.IdObra = ObraSocial.IdObra) INNER JOIN Localidades ON Padron.IdLocalidad = "
                "Localidades.IdLocalidad) INNER JOIN nInfoPaciente ON Padron.IdPadron = "
                "nInfoPaciente.IdPadron "
                "WHERE nInfoPaciente.IP = ? ORDER BY nInfoPaciente.Fecha DESC"),
            {QStringLiteral("10.0.0.1")});
        ModCrystal::EstableceCarpetaPdfPruebas(pdf_.path());
        ModCrystal::ImprimeInforme(rs, ModCrystal::RutaInforme(QStringLiteral("PacientesInfo.rpt")),
                                   QStringLiteral("Informe del Paciente."),
                                   QStringLiteral("Informe del Paciente."), QStringLiteral("E"));
        const QString texto = Simplifica(Prueba::TextoPdf(ModCrystal::SalidasPruebas()[0].pdf));
        // These pieces cover the risky points: "Río Ceballos" and "Obra del Sur" would change
        // places if the two Descripcion columns were mixed up, the dates inserted as 1990-07-14
        // must print as 14/07/1990, and the April note comes before the March one.
        for (const char* t :
             {"Paciente: Sosa, Inés Documento: 25111222", "Localidad: Río Ceballos",
              "Obra Social: Obra del Sur Nacimiento: 14/07/1990", "Sexo: Femenino",
              "10/04/2025 Observaciones Nota 1 10/03/2025 Observaciones Nota 0", "Cantidad de registros: 2"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), qPrintable(texto));
    }

    // Callers may write the template's path as the original did, with backslashes.
    void rutaConBarrasInvertidas() {
        ModCrystal::EstableceCarpetaPdfPruebas(pdf_.path());
        auto rs = std::make_shared<Recordset>();
        // A single locality, with a null in Observaciones, is enough: this test is about finding
        // the template.
        rs->AbreDesdeDatos({"IdLocalidad", "Descripcion", "CodPostal", "Observaciones"},
                           {{1, "Centro", 5000, QVariant()}});
        // Each doubled backslash is one in the path. Where the backslash is not a separator, the
        // file is found only if the runner converts it first.
        ModCrystal::ImprimeInforme(rs, CarpetaPrograma() + QStringLiteral("\\Informes\\Localidades.rpt"),
                                   QStringLiteral("Listado de Localidades."),
                                   QStringLiteral("Listado de Localidades."), QStringLiteral("E"));
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 1);
        // The line breaks on both sides require "Centro" to be a line of its own, not a part of a
        // longer text.
        QVERIFY(ModCrystal::SalidasPruebas()[0].documento.Texto().contains(QStringLiteral("\nCentro\n")));
    }

    // The preview opens in front of the screen that printed. Printed from a modal dialog of
    // that screen it stands over the dialog, usable while the dialog stays open; once the
    // dialog goes it is the active window, over the screen.
    void vistaPreviaAlFrente_data() {
        QTest::addColumn<bool>("desdeDialogo");
        QTest::newRow("desde la pantalla") << false;
        QTest::newRow("desde un diálogo de la pantalla") << true;
    }
    void vistaPreviaAlFrente() {
        QFETCH(bool, desdeDialogo);
        const QString ruta = EscribePlantilla(QStringLiteral("P.rpt"), QString::fromUtf8(PlantillaNombres));
        QWidget pantalla;
        pantalla.setWindowTitle(QStringLiteral(" Pacientes"));
        pantalla.resize(600, 400);
        pantalla.show();
        pantalla.activateWindow();
        // The screen has to be the active window before printing; otherwise the preview could end
        // up active without having come to the front of anything.
        QVERIFY(QTest::qWaitForWindowActive(&pantalla));
        const auto imprime = [&] {
            ModCrystal::ImprimeInforme(Nombres(120), ruta, QStringLiteral("Listado de Pacientes."),
                                       QStringLiteral("T"), QStringLiteral("E"));
        };
        // Declared out here because in the dialog case it is filled in from within the answer to
        // the modal dialog, and the checks at the end serve both cases.
        VistaPrevia* v = nullptr;
        if (!desdeDialogo) {
            imprime();
            v = qobject_cast<VistaPrevia*>(ModCrystal::VistasPrevias().value(0));
            QVERIFY(v);
        } else {
            QDialog dialogo(&pantalla);
            dialogo.setModal(true);
            // As the window system does, the screen behind the dialog takes the focus back
            // when the dialog goes.
            struct DevuelveFoco : QObject {
                // One filter watches both windows: hiding the dialog activates the screen, and
                // each activation of the screen is counted. The count proves that the screen did
                // take the focus, so that a preview found active afterwards had to win it back.
                QWidget* pantalla;
                int activaciones = 0;
                explicit DevuelveFoco(QWidget* p) : pantalla(p) {}
                bool eventFilter(QObject* o, QEvent* e) override {
                    if (o != pantalla && e->type() == QEvent::Hide) pantalla->activateWindow();
                    if (o == pantalla && e->type() == QEvent::WindowActivate) ++activaciones;
                    // False lets the event go on to its window; the filter only watches.
                    return false;
                }
            } devuelveFoco(&pantalla);
            dialogo.installEventFilter(&devuelveFoco);
            pantalla.installEventFilter(&devuelveFoco);
            // Stays at -1 if the click was never made. 0 would mean that it was made and not
            // taken, and 1 that the preview moved to its second page.
            int pagina = -1;
            // Noted while the dialog is open, because later the preview must have no transient
            // parent at all, as the end of the test checks.
            QWindow* sobre = nullptr;
            // Set up before exec(), which doesn't return until the dialog is closed. The report is
            // therefore printed from inside the dialog's own event loop, as a button of it would
            // do.
            Prueba::ContestaModal([&](QWidget* m) {
                imprime();
                v = qobject_cast<VistaPrevia*>(ModCrystal::VistasPrevias().value(0));
                if (v && QTest::qWaitForWindowExposed(v)) {
                    sobre = v->windowHandle()->transientParent();
                    // A click as the window system delivers it: a window the dialog blocks
                    // would not take it.
                    QWidget* siguiente = v->findChild<QToolBar*>("tbVistaPrevia")
                                             ->widgetForAction(v->findChild<QAction*>("cmdSiguiente"));
                    // The click is sent to the window in its coordinates, so the centre of the
                    // button is mapped from the button to the preview.
                    QTest::mouseClick(v->windowHandle(), Qt::LeftButton, {},
                                      siguiente->mapTo(v, siguiente->rect().center()));
                    pagina = v->PaginaActual();
                }
                // Closes the dialog whether or not the preview appeared, so exec() returns; hiding
                // it sets off the screen's activation through the filter.
                m->close();
            });
            dialogo.exec();
            QVERIFY(v);
            QCOMPARE(sobre, dialogo.windowHandle());
            QCOMPARE(pagina, 1);
            // Waits for the activation, which may arrive some time after the dialog has gone.
            // Looking at the preview before it would miss the moment when the focus is disputed.
            QTRY_VERIFY(devuelveFoco.activaciones > 0);
            // The filter object ends with this block, while the screen lives until the end of the
            // test.
            pantalla.removeEventFilter(&devuelveFoco);
        }
        // In front, a window of its own from then on.
        QTRY_COMPARE(QApplication::activeWindow(), v);
        QVERIFY(!v->windowHandle()->transientParent());
        // Removed here, while the screen it was opened over still exists.
        delete v;
    }

    // The toolbar keeps every command in view, "Cerrar" included, whatever the window's width.
    void barraCompleta() {
        const QString ruta = EscribePlantilla(QStringLiteral("P.rpt"), QString::fromUtf8(PlantillaNombres));
        ModCrystal::ImprimeInforme(Nombres(3), ruta, QStringLiteral("Vista"), QStringLiteral("T"),
                                   QStringLiteral("E"));
        auto* v = qobject_cast<VistaPrevia*>(ModCrystal::VistasPrevias().value(0));
        QVERIFY(v);
        QVERIFY(QTest::qWaitForWindowExposed(v));
        auto* barra = v->findChild<QToolBar*>("tbVistaPrevia");
        // First the width it opens with, then 300 pixels, a narrow window.
        for (int ancho : {v->width(), 300}) {
            v->resize(ancho, v->height());
            // Lets the toolbar lay itself out again; the geometry read below would otherwise be
            // that of the previous width.
            QCoreApplication::processEvents();
            for (const char* nombre : {"cmdImprimir", "cmdGuardarPdf", "cmdUltima", "cmdCerrar"}) {
                QWidget* b = barra->widgetForAction(v->findChild<QAction*>(QLatin1String(nombre)));
                // A button's geometry is relative to the toolbar, its parent, so it can be
                // compared with the toolbar's own rectangle. A button that was cut off, or hidden
                // for lack of room, fails here, and the message gives its name.
                QVERIFY2(b && b->isVisible() && barra->rect().contains(b->geometry()), nombre);
            }
        }
        auto* cerrar =
            qobject_cast<QToolButton*>(barra->widgetForAction(v->findChild<QAction*>("cmdCerrar")));
        QCOMPARE(cerrar->text(), QStringLiteral("Cerrar"));
    }

    // The name "Guardar como PDF" proposes, and the path it writes.
    void nombrePdf_data() {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("nombre");
        // Captions often end in a dot; kept, it would give "Listado de Localidades..pdf".
        QTest::newRow("punto final") << "Listado de Localidades."
                                     << "Listado de Localidades.pdf";
        QTest::newRow("puntos suspensivos") << "Informe del Paciente..."
                                            << "Informe del Paciente.pdf";
        QTest::newRow("blancos") << "  Listado. "
                                 << "Listado.pdf";
        // Only dots at the end go. The one inside stays, and "Paz" is not taken for an extension.
        QTest::newRow("punto interior") << "Dra. Paz"
                                        << "Dra. Paz.pdf";
        // ":" and "/" can't be in the name and give way to blanks. The blank that already followed
        // the colon doesn't add a second one: "Soc.: A/B" ends as "Soc. A B".
        QTest::newRow("caracteres prohibidos") << "Obras Soc.: A/B"
                                               << "Obras Soc. A B.pdf";
        QTest::newRow("vacío") << ""
                               << "Informe.pdf";
        // Nothing is left once the dots are removed, so it falls back on the same name as an empty
        // caption.
        QTest::newRow("solo puntos") << "..."
                                     << "Informe.pdf";
    }
    void nombrePdf() {
        QFETCH(QString, titulo);
        QFETCH(QString, nombre);
        QCOMPARE(VistaPrevia::NombrePdf(titulo), nombre);
        QVERIFY(!VistaPrevia::NombrePdf(titulo).contains(QStringLiteral("..")));
    }
    void rutaPdf_data() {
        QTest::addColumn<QString>("elegida");
        QTest::addColumn<QString>("ruta");
        QTest::newRow("propuesta") << "/tmp/Listado.pdf"
                                   << "/tmp/Listado.pdf";
        // The extension is recognised in capitals too and is left as the user wrote it, without a
        // second ".pdf".
        QTest::newRow("mayúsculas") << "/tmp/Listado.PDF"
                                    << "/tmp/Listado.PDF";
        QTest::newRow("sin extensión") << "/tmp/Listado"
                                       << "/tmp/Listado.pdf";
        QTest::newRow("punto final") << "/tmp/informe."
                                     << "/tmp/informe.pdf";
        // The final dot is dropped before the extension is looked for; in the other order this
        // would end as "informe.pdf.pdf".
        QTest::newRow("extensión y punto") << "/tmp/informe.pdf."
                                           << "/tmp/informe.pdf";
        // What follows the inner dot is not an extension to be replaced: ".pdf" is added after it.
        QTest::newRow("punto interior") << "/tmp/Dra. Paz"
                                        << "/tmp/Dra. Paz.pdf";
    }
    void rutaPdf() {
        QFETCH(QString, elegida);
        QFETCH(QString, ruta);
        QCOMPARE(VistaPrevia::RutaPdf(elegida), ruta);
    }

    // The dialog proposes that name for the window's caption.
    void dialogoProponeElNombre() {
        const QString ruta = EscribePlantilla(QStringLiteral("P.rpt"), QString::fromUtf8(PlantillaNombres));
        ModCrystal::ImprimeInforme(Nombres(3), ruta, QStringLiteral("Listado de Localidades."),
                                   QStringLiteral("T"), QStringLiteral("E"));
        auto* v = qobject_cast<VistaPrevia*>(ModCrystal::VistasPrevias().value(0));
        QVERIFY(v);
        // Remains empty if no file dialog appears, and then the comparison at the end fails.
        QString propuesto;
        Prueba::ContestaModal([&](QWidget* w) {
            // Only the file name is compared, since the folder the dialog starts in depends on the
            // machine.
            if (auto* d = qobject_cast<QFileDialog*>(w))
                propuesto = QFileInfo(d->selectedFiles().value(0)).fileName();
            // Closing without accepting is enough, as the test needs the proposal and not the
            // file.
            w->close();
        });
        v->findChild<QAction*>("cmdGuardarPdf")->trigger();
        QCOMPARE(propuesto, QStringLiteral("Listado de Localidades.pdf"));
    }

  private:
    // Held by pointer so that init() can build a new environment for each test and cleanup() can
    // end it at a fixed point.
    std::unique_ptr<Prueba::Entorno> entorno_;
    // One folder for the whole run, deleted with the test object. Files of earlier tests stay in
    // it, so tests that write here use names of their own.
    QTemporaryDir pdf_;
};

// Creates the QApplication that the windows and dialogs need and then runs the tests of the class.
QTEST_MAIN(TstEjecutoresInformes)
#include "tst_ejecutoresinformes.moc"
