// The program's windows as a user meets them on a 1024 x 768 screen, drawn off screen with
// the program's own start (fonts, translation, screens): the texts the issue found cut
// show whole. With TAVELO_CAPTURAS=<folder> the run also writes the screenshots of the
// README (captura-*.png) into that folder.
#include "anthropometry/frmantroformulas.h"
#include "anthropometry/frmgrafica.h"
#include "app/pantallas.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/platform/programa.h"
#include "core/reports/informes.h"
#include "core/reports/paginagrafica.h"
#include "core/screens/grafico.h"
#include "core/shell/arranque.h"
#include "core/shell/frmlogin.h"
#include "core/shell/frmprincipal.h"
#include "core/shell/frmsplash.h"
#include "tests/common/disposicion.h"
#include "tests/common/pantalla.h"
#include "tests/common/prueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

using namespace ModZelt;

namespace {

// Windows drawn on the black screen in the order given, as the window system stacks them.
QImage Compone(const QList<QWidget*>& ventanas) {
    // The image has the size of the test screen, so a window's position is used as it stands as a
    // pixel position here; whatever lies beyond the edge is clipped.
    QImage img(1024, 768, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    // A later window covers an earlier one, so callers list them from bottom to top. Null and
    // hidden entries are skipped, which lets a caller pass a window that never opened.
    for (QWidget* w : ventanas)
        if (w && w->isVisible()) p.drawPixmap(w->geometry().topLeft(), w->grab());
    return img;
}

// Saves the windows as the README's screenshot (only with TAVELO_CAPTURAS); gives back what
// the window on top shows cut.
QStringList Guarda(const QString& nombre, const QList<QWidget*>& ventanas) {
    // Pending layout and paint events run first; otherwise the picture and the measurement could
    // show a half-built window.
    QCoreApplication::processEvents();
    const QString carpeta = qEnvironmentVariable("TAVELO_CAPTURAS");
    if (!carpeta.isEmpty()) {
        const QString ruta = QDir(carpeta).filePath(QStringLiteral("captura-%1.png").arg(nombre));
        // A failed save gives just a warning and does not change the test's result. The check for
        // cut texts below runs whether or not a folder is set.
        if (!Compone(ventanas).save(ruta)) qWarning("no se guarda %s", qPrintable(ruta));
    }
    // Only the last window is measured, so the one under test must come last. An empty list or a
    // null last window gives an empty result, which reads as "nothing cut"; callers have to check
    // the window themselves.
    return ventanas.isEmpty() || !ventanas.last() ? QStringList() : Prueba::TextosCortados(ventanas.last());
}

// The id is given by the caller because other rows point to it: patients and health insurers here
// refer to locality 1.
void Localidad(int id, const QString& nombre, int postal, const QString& nota = QString()) {
    Ejecuta(
        QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal, Observaciones) VALUES "
                       "(?, ?, ?, ?)"),
        {id, nombre, postal, nota});
}

// The whole name goes in the surname and the first name stays empty. The row refers to locality 1
// and insurer 1, which init() adds, and is dated today; a test that needs another locality updates
// the row afterwards.
void Paciente(qlonglong id, const QString& apellido) {
    Ejecuta(
        QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, Fecha_Nacimiento, "
                       "Fecha_Ingreso, Sexo, Telefono, Domicilio, Email, IdLocalidad, IdObra, IdCategoria, "
                       "Observaciones, ImagenRuta) VALUES (?, 'DNI', ?, '', '1985-03-15', ?, 'MUJER', "
                       "'4444-5555', 'Av. Libertador 1234', 'mgarcia@correo.com.ar', 1, 1, 1, ?, ' ')"),
        {id, apellido, FormatoFecha(QDate::currentDate()),
         QStringLiteral("Paciente derivada por el Dr. Lopez para control de peso.")});
}

// A food of group 1 and its values by component (1 is the energy).
void Alimento(int id, const QString& nombre, const QList<std::pair<int, double>>& valores) {
    // One name fills both the short and the long description. The food belongs to group 1, which
    // init() has to have inserted.
    Ejecuta(
        QStringLiteral("INSERT INTO nAlimentos (IdAlimento, Descripcion, DescripcionLarga, IdGrupo, Orden, "
                       "FactorCorreccion, Unidad, Protector, PorcionDesde, PorcionHasta, Cantidad, "
                       "Equivalencia) VALUES (?, ?, ?, 1, 1, 0.9, 'ml.', 'SI', 200, 250, 1, 'vaso')"),
        {id, nombre, nombre});
    // One row is written per pair, and a value of 0 is stored like the others: {4, 0} gives a row
    // with 0, not a missing component.
    for (const auto& [componente, valor] : valores)
        Ejecuta(QStringLiteral(
                    "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) VALUES (?, ?, ?)"),
                {id, componente, valor});
}

// Loads a record as a user would: the code is put in the box and Return is sent, since the key
// press is what asks the screen for the record. The events processed afterwards let the screen
// finish filling before the caller measures it.
void Carga(QWidget* pantalla, const QString& codigo) {
    auto* c = pantalla->findChild<QLineEdit*>(QStringLiteral("txtCodigo"));
    c->setText(codigo);
    QTest::keyClick(c, Qt::Key_Return);
    QCoreApplication::processEvents();
}

} // namespace

// QtTest runs init() and cleanup() around each private slot, so the tests don't depend on one
// another's rows or windows. The longer tests gather the cut texts of several windows in one list
// and check it at the end, so one cut text does not stop the remaining screenshots. An empty
// string or list from the layout helpers means that nothing was found wrong.
class TstCapturas : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno_;
    // Declared after entorno_, so it is also destroyed before it, the same order cleanup() uses.
    std::unique_ptr<Prueba::GrabadorMensajes> mensajes_;

    frmPrincipal* Principal() {
        auto* p = Ventanas::Abre<frmPrincipal>();
        QCoreApplication::processEvents();
        return p;
    }
    // Gives back null when the screen does not open; the wait is then skipped.
    QWidget* Abre(const QString& nombre) {
        QWidget* w = Ventanas::AbrePantalla(nombre);
        if (w) Prueba::EsperaVentana(w);
        QCoreApplication::processEvents();
        return w;
    }

    // The foods screen over the main window showing a food whose energy has four digits,
    // and its value grid.
    void AbreValores(QWidget*& alimentos, QTableView*& valores) {
        // Values of different widths: 1234.5 is the wide one that the tests measure, beside a 0
        // and a 99.9.
        Alimento(7, QStringLiteral("Aceite de girasol"), {{1, 1234.5}, {4, 0}, {5, 99.9}});
        Principal();
        alimentos = Abre(QStringLiteral("frmAlimentos"));
        // A failed QVERIFY returns from this helper alone, not from the test that called it. The
        // callers therefore start with null pointers and check valores again before using it.
        QVERIFY(alimentos);
        Carga(alimentos, QStringLiteral("7"));
        valores = alimentos->findChild<QTableView*>(QStringLiteral("FlexCom"));
    }

  private slots:
    // The environment comes first because the inserts below need its database. As it is made anew
    // for each test, several tests can add the same patient number, 30111222.
    void init() {
        entorno_ = std::make_unique<Prueba::Entorno>();
        mensajes_ = std::make_unique<Prueba::GrabadorMensajes>();
        entorno_->Ingresa();
        // Alimento() files its foods under this group.
        Ejecuta(QStringLiteral("INSERT INTO nAlimentosGrupos (IdGrupo, Descripcion) VALUES (1, 'Lacteos')"));
        // Insurer 1 is the one Paciente() points to and the one whose record capturasDelManual()
        // loads. Both rows refer to locality 1, added just below.
        Ejecuta(QStringLiteral(
            "INSERT INTO ObraSocial (IdObra, Descripcion, IdTipo, Telefono, Calle, Numero, Piso, "
            "Depto, IdLocalidad, EMail, Contacto, Observaciones) VALUES (1, 'OSDE', 2, "
            "'0351-4223344', 'Av. Colón', '1200', '3', 'B', 1, 'info@osde.com', 'Laura Pérez', "
            "'Convenio vigente'), (2, 'PAMI', 1, '0800-222-7264', 'Belgrano', '55', '', '', 1, "
            "'', '', '')"));
        // Localities 1 and 4 share postal code 5000, so the code does not identify a locality. Ids
        // 1 to 4 are taken here; localidadLarga() adds number 5.
        Localidad(1, QStringLiteral("Córdoba"), 5000, QStringLiteral("Capital"));
        Localidad(2, QStringLiteral("Villa Carlos Paz"), 5152);
        Localidad(3, QStringLiteral("Alta Gracia"), 5186, QStringLiteral("Sierras"));
        Localidad(4, QStringLiteral("San Martín"), 5000);
    }
    // The windows are unloaded while the environment still stands, and the environment goes last.
    // QtTest calls this after a failed test too, so windows left open by an early return are also
    // unloaded.
    void cleanup() {
        Ventanas::DescargaTodas();
        mensajes_.reset();
        entorno_.reset();
    }

    // The login over the splash, with the first user's name typed: the name shows whole.
    void loginConAdministrador() {
        auto* splash = new frmSplash;
        // The timer is stopped before the splash is shown, so it cannot fire while the login is
        // being tested.
        splash->Timer1->stop();
        splash->show();
        auto* login = new frmLogin;
        login->show();
        // The login must be on screen before keys are sent to it and its boxes are measured.
        QVERIFY(QTest::qWaitForWindowExposed(login));
        QStringList cortados = Guarda(QStringLiteral("splash"), {splash});
        Prueba::Teclea(login->txtusuario, QStringLiteral("ADMINISTRADOR"));
        // The text is compared before the box is measured: if a letter were lost in typing, a
        // shorter name could fit and hide a box that is too narrow.
        QCOMPARE(login->txtusuario->text(), QStringLiteral("ADMINISTRADOR"));
        const QString falla = Prueba::CajaCompleta(login->txtusuario);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
        QVERIFY2(Prueba::FallaDisposicion(login).isEmpty(), qPrintable(Prueba::FallaDisposicion(login)));
        cortados << Guarda(QStringLiteral("login"), {splash, login});
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        // Both windows were created with new instead of through Ventanas, so the test deletes them
        // itself.
        delete login;
        delete splash;
    }

    // The patient finder with an eight-digit document: the document shows whole.
    void buscadorConDocumentoDeOchoCifras() {
        // The surnames and the numbers sort in opposite ways: GONZALEZ comes before PAZ, but
        // 30123456 is the larger number. The test expects 30123456 in the first row, so a list
        // ordered by rising document number would fail it.
        Paciente(30123456, QStringLiteral("GONZALEZ ROMINA"));
        Paciente(4567890, QStringLiteral("PAZ ANA"));
        auto* principal = Principal();
        QWidget* personas = Abre(QStringLiteral("frmPersonas"));
        QVERIFY(personas);
        QStringList cortados;
        QString codigo;
        // The answer is set up before the button is pressed, because the modal dialog holds the
        // press until it is closed. The results are copied to outer variables and checked after
        // the dialog is gone; a failed check inside the lambda would leave just the lambda.
        Prueba::ContestaModal([&](QWidget* d) {
            Prueba::EsperaVentana(d);
            auto* g = d->findChild<QTableView*>(QStringLiteral("DG2"));
            QCoreApplication::processEvents();
            codigo = g ? g->model()->index(0, 0).data().toString() : QString();
            // A missing grid is reported as a cut text, so it cannot pass as an empty result.
            cortados = g ? Prueba::NumerosCortados(g) : QStringList{QStringLiteral("sin lista")};
            cortados << Guarda(QStringLiteral("buscador"), {principal, personas, d});
            d->close();
        });
        Prueba::Pulsa(personas, QStringLiteral("cmdBuscar"));
        // If the finder never opened, codigo is still empty and the test fails here, although
        // cortados would be empty as well.
        QCOMPARE(codigo, QStringLiteral("30123456"));
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
    }

    // The foods value grid with a four-digit energy value: every figure shows whole.
    void valoresConEnergiaDeCuatroCifras() {
        QWidget* alimentos = nullptr;
        QTableView* valores = nullptr;
        AbreValores(alimentos, valores);
        QVERIFY(valores);
        // Row 0 is the energy and column 2 its value, shown with a decimal comma, three decimals
        // and no thousands mark: 1234.5 becomes "1234,500". This makes sure the wide figure is
        // really in the grid before the widths are judged.
        QCOMPARE(valores->model()->index(0, 2).data().toString(), QStringLiteral("1234,500"));
        const QStringList cortados = Prueba::NumerosCortados(valores);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
    }

    // The names of the foods value grid show whole, wrapped in their rows where they must:
    // the three "Ácidos grasos …" rows are told apart.
    void nombresDeValoresCompletos() {
        QWidget* alimentos = nullptr;
        QTableView* valores = nullptr;
        AbreValores(alimentos, valores);
        QVERIFY(valores);
        QStringList acidos, cortados;
        for (int f = 0; f < valores->model()->rowCount(); ++f) {
            // A hidden row or one of height 0 shows no name, so it has nothing to cut.
            if (valores->isRowHidden(f) || valores->rowHeight(f) == 0) continue;
            const QString nombre = valores->model()->index(f, 1).data().toString();
            if (nombre.startsWith(QStringLiteral("Ácidos grasos"))) acidos << nombre;
            // The height the view itself asks for the row's texts at their column widths.
            const int pide = static_cast<QAbstractItemView*>(valores)->sizeHintForRow(f);
            // The hint is asked through the base class because QTableView redeclares
            // sizeHintForRow as protected; the call is virtual, so the table's own version still
            // answers. A row 30 px high whose texts need 44 is reported as "pide 44 px en 30 px".
            if (pide > valores->rowHeight(f))
                cortados << QStringLiteral("\"%1\" pide %2 px en %3 px")
                                .arg(nombre)
                                .arg(pide)
                                .arg(valores->rowHeight(f));
        }
        // Finding both names also proves that the loop saw visible rows, so an empty list of cut
        // names cannot come from an empty grid.
        QVERIFY(acidos.contains(QStringLiteral("Ácidos grasos monoinsaturados (grs.)")));
        QVERIFY(acidos.contains(QStringLiteral("Ácidos grasos poliinsaturados (grs.)")));
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        // The grid keeps its place in the window: no name pushes the figures out of view.
        QVERIFY(valores->horizontalScrollBar()->maximum() == 0);
        QVERIFY(valores->geometry().right() < alimentos->width());
    }

    // The ideal-weight dialog, every help card, the evolution chart and its print dialog:
    // each text whole and nothing over another; with TAVELO_CAPTURAS, their screenshots
    // and a picture of the printed page.
    void antropometriaPesoIdealYGrafica() {
        Paciente(30111222, QStringLiteral("GARCIA MARIA"));
        const char* fechas[] = {"2024-02-05", "2024-03-11", "2024-04-15", "2024-05-20", "2024-06-24"};
        const double pesos[] = {78.4, 76.9, 75.2, 74.6, 72.8};
        for (int i = 0; i < 5; ++i) {
            // The five records get ids 1 to 5, and the detail rows below use the same i + 1 to
            // hang from them.
            Ejecuta(QStringLiteral("INSERT INTO nAntropometria (IdRegistro, IdPadron, Fecha, PesoIdeal, "
                                   "Observaciones, IdUsuario) VALUES (?, 30111222, ?, 62, 'Control', 1)"),
                    {i + 1, QString::fromLatin1(fechas[i])});
            // Datum 1 stays at 164 in the five records while datum 2 falls from 78.4 to 72.8. The
            // 164.0 has to be a double: both pairs must have the same type for the braced list to
            // compile.
            for (const auto& [dato, valor] : {std::pair{1, 164.0}, std::pair{2, pesos[i]}})
                Ejecuta(QStringLiteral("INSERT INTO nAntropometriaDetallesDatos (IdRegistro, IdDatos, Valor) "
                                       "VALUES (?, ?, ?)"),
                        {i + 1, dato, valor});
        }
        QStringList cortados;
        auto* principal = Principal();
        // The patient is chosen through this global before the screen opens, since no code is
        // typed into it as in frmPersonas.
        IdPadronActual = QStringLiteral("30111222");
        QWidget* evaluacion = Abre(QStringLiteral("frmAntropometriaNuevo"));
        QVERIFY(evaluacion);
        Prueba::Pulsa(evaluacion, QStringLiteral("cmdModificar"));

        // The starting text is a failure by itself. It is replaced when the dialog appears, so a
        // button that opens nothing fails the check below.
        QString falla = QStringLiteral("sin diálogo");
        Prueba::ContestaModal([&](QWidget* d) {
            Prueba::EsperaVentana(d);
            // The dialog and its inner frame are checked apart and the messages joined; the result
            // is empty only when both are in order.
            falla = Prueba::FallaDisposicion(d) +
                    Prueba::FallaDisposicion(d->findChild<QWidget*>(QStringLiteral("Frame1")));
            cortados << Guarda(QStringLiteral("peso-ideal"), {principal, evaluacion, d});
            d->close();
        });
        Prueba::Pulsa(evaluacion, QStringLiteral("cmdPesoIdea"));
        QVERIFY2(falla.isEmpty(), qPrintable(falla));

        frmAntroFormulas ayuda;
        // Each card is shown before it is measured, and the check looks at the card's own frame.
        // Card 5 is the one saved as a screenshot.
        for (int i = 0; i < ayuda.frm.size(); ++i) {
            ayuda.MuestraCarta(i);
            ayuda.show();
            QCoreApplication::processEvents();
            const QString carta = Prueba::FallaDisposicion(ayuda.frm[i]);
            QVERIFY2(carta.isEmpty(), qPrintable(QStringLiteral("frm_%1 %2").arg(i).arg(carta)));
            if (i == 5) cortados << Guarda(QStringLiteral("formula"), {principal, evaluacion, &ayuda});
        }
        ayuda.hide();

        Prueba::Pulsa(evaluacion, QStringLiteral("cmdGraficar"));
        // The button opened the chart, so the test has to look it up by name; the cast gives null
        // if it is missing or of another type.
        auto* grafica = qobject_cast<frmGrafica*>(Ventanas::Busca(QStringLiteral("frmGrafica")));
        QVERIFY(grafica);
        Prueba::EsperaVentana(grafica);
        grafica->cboDatos->setCurrentIndex(1);
        // The handler is called by hand after the index is set, in place of the user's click. The
        // chart must then hold five rows, one for each record inserted above.
        grafica->cboDatos_Click();
        QCOMPARE(grafica->MSC1->Filas().size(), 5);
        for (QWidget* marco : {static_cast<QWidget*>(grafica), static_cast<QWidget*>(grafica->Shape1)}) {
            falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
        cortados << Guarda(QStringLiteral("grafica-linea"), {principal, evaluacion, grafica});
        grafica->Combo1->setCurrentIndex(6);
        grafica->Combo1_Click();
        cortados << Guarda(QStringLiteral("grafica-circular"), {principal, evaluacion, grafica});
        // Back to the first entry, so that the page is printed with that kind of chart and not
        // with entry 6.
        grafica->Combo1->setCurrentIndex(0);
        grafica->Combo1_Click();

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
        // Sends the printout to a file in the temporary folder, which is removed with dir when the
        // test ends. The lambda keeps its own copy of the path.
        Informes::EstableceImpresoraPruebas([pdf](QPrinter& p) { p.setOutputFileName(pdf); });
        falla = QStringLiteral("sin diálogo");
        Prueba::ContestaModal([&](QWidget* d) {
            Prueba::EsperaVentana(d);
            falla = Prueba::FallaDisposicion(d) +
                    Prueba::FallaDisposicion(d->findChild<QWidget*>(QStringLiteral("Frame1")));
            cortados << Guarda(QStringLiteral("grafica-imprimir"), {principal, evaluacion, grafica, d});
            // This dialog is answered with its print button instead of being closed, because the
            // check below needs the PDF to exist.
            Prueba::Pulsa(d, QStringLiteral("cmdImprimir"));
        });
        Prueba::Pulsa(grafica, QStringLiteral("cmdImprimir"));
        // The printer setting is removed before the checks: a failed check returns at once and
        // would leave it in place for the tests that follow.
        Informes::EstableceImpresoraPruebas({});
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
        QVERIFY(QFile::exists(pdf));
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        const QString carpeta = qEnvironmentVariable("TAVELO_CAPTURAS");
        // An ordinary run ends here, so pdftoppm has to be installed only where the screenshots
        // are made.
        if (carpeta.isEmpty()) return;
        // The page is drawn at 60 dots per inch, so 10 inches of paper give 600 pixels. With
        // -singlefile the tool adds just ".png" to the name it is given, which makes
        // captura-grafica-pagina.png.
        QProcess png;
        png.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf,
                   QDir(carpeta).filePath(QStringLiteral("captura-grafica-pagina"))});
        // Waits up to 30 seconds, with the PDF still in place because dir is alive. It is also
        // false when the program cannot be started.
        QVERIFY(png.waitForFinished(30000));
        QCOMPARE(png.exitCode(), 0);
    }

    // A patient living in a locality with a long name: the closed list shows the name's
    // start, the list dropped down shows it whole.
    void localidadLarga() {
        const QString largo = QStringLiteral("Ciudad Autónoma de Buenos Aires");
        Localidad(5, largo, 1000);
        Paciente(30111222, QStringLiteral("GARCIA MARIA"));
        // Paciente() puts the patient in locality 1; the change has to be made before Carga()
        // reads the record.
        Ejecuta(QStringLiteral("UPDATE Padron SET IdLocalidad = 5 WHERE IdPadron = 30111222"));
        auto* principal = Principal();
        QWidget* personas = Abre(QStringLiteral("frmPersonas"));
        Carga(personas, QStringLiteral("30111222"));
        auto* lista = personas->findChild<QComboBox*>(QStringLiteral("cboLocalidad"));
        QVERIFY(lista);
        QCOMPARE(lista->currentText(), largo);
        QStringList cortados = Prueba::TextosCortados(personas);
        Prueba::Pulsa(personas, QStringLiteral("cmdModificar"));
        lista->showPopup();
        QTRY_VERIFY(lista->view()->isVisible());
        // The dropped list is a window of its own. It goes last so that Guarda() measures it,
        // while the patient screen under it is measured separately.
        cortados << Prueba::TextosCortados(personas)
                 << Guarda(QStringLiteral("personas-localidad"),
                           {principal, personas, lista->view()->window()});
        // The screen's columns run from 0 to 1023 and right() is the last column covered, so 1023
        // still fits and 1024 does not.
        QVERIFY(lista->view()->window()->geometry().right() < 1024);
        lista->hidePopup();
        // Leaving the list after picking the name shows its start again.
        lista->setFocus(Qt::MouseFocusReason);
        lista->setCurrentIndex(lista->findText(largo));
        // Moving the focus to another box is what makes the list be left, as the Tab key would.
        personas->findChild<QWidget*>(QStringLiteral("txtFields_2"))->setFocus(Qt::TabFocusReason);
        cortados << Prueba::TextosCortados(personas);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Pulsa(personas, QStringLiteral("cmdCancelar"));
    }

    // Qt's file dialog, as the patient's photograph opens it, speaks the program's language:
    // a file's size and date in the workstation's form, every column wide enough for them.
    void dialogoDeArchivos() {
        QFile foto(RutaPrograma(QStringLiteral("Imagenes/foto.jpg")));
        QVERIFY(foto.open(QIODevice::WriteOnly));
        // The size is chosen to have a fraction: 271770 / 1024 is about 265.4, so the text must
        // carry a decimal mark. The bytes are no real picture; the test looks at the file's size
        // and date.
        foto.write(QByteArray(271770, 'x'));
        // Closing writes out what is buffered, so the size and date on disk are final before the
        // dialog reads them.
        foto.close();
        Paciente(30111222, QStringLiteral("GARCIA MARIA"));
        auto* principal = Principal();
        QWidget* personas = Abre(QStringLiteral("frmPersonas"));
        Carga(personas, QStringLiteral("30111222"));
        Prueba::Pulsa(personas, QStringLiteral("cmdModificar"));
        QStringList cortados{QStringLiteral("sin diálogo")};
        QString tamano, fecha;
        Prueba::ContestaModal([&](QWidget* d) {
            QVERIFY(QTest::qWaitForWindowExposed(d));
            auto* lista = d->findChild<QTreeView*>(QStringLiteral("treeView"));
            // Qt's file model reads the folder in the background, so the dialog can be visible
            // before it has rows. The tree is found by the name Qt's own dialog gives it.
            QTRY_VERIFY(lista && lista->model()->rowCount(lista->rootIndex()) > 0);
            QTest::qWait(200);
            const QModelIndex nombre = lista->model()->index(0, 0, lista->rootIndex());
            // In Qt's file model column 1 is the size and column 3 the date of change.
            tamano = nombre.siblingAtColumn(1).data().toString();
            fecha = nombre.siblingAtColumn(3).data().toString();
            cortados = Guarda(QStringLiteral("archivos"), {principal, personas, d});
            d->close();
        });
        Prueba::Pulsa(personas, QStringLiteral("Command2"));
        QCOMPARE(tamano, QLocale().formattedDataSize(271770));
        // The comparison above would also hold for a whole number; this makes sure the text really
        // shows the workstation's decimal mark.
        QVERIFY2(tamano.contains(QLocale().decimalPoint()), qPrintable(tamano));
        QCOMPARE(fecha, QLocale().toString(QFileInfo(foto).lastModified(), QLocale::ShortFormat));
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Pulsa(personas, QStringLiteral("cmdCancelar"));
    }

    // The windows of the README's screenshots show every text whole (saved only with
    // TAVELO_CAPTURAS).
    void capturasDelManual() {
        QStringList cortados;
        Paciente(30111222, QStringLiteral("GARCIA MARIA"));
        Ejecuta(
            QStringLiteral(
                "INSERT INTO nObservaciones (IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario) "
                "VALUES (1, 30111222, ?, ?, 1)"),
            {FormatoFecha(QDate::currentDate()),
             QStringLiteral("Primera consulta: refiere picoteo nocturno y poca actividad física. Se indica "
                            "registro alimentario de 7 días.")});
        Alimento(1, QStringLiteral("Leche entera"), {{1, 62.5}, {2, 88.1}, {4, 3.1}, {5, 3.2}});
        auto* principal = Principal();
        cortados << Guarda(QStringLiteral("principal"), {principal});

        QWidget* personas = Abre(QStringLiteral("frmPersonas"));
        Carga(personas, QStringLiteral("30111222"));
        cortados << Guarda(QStringLiteral("personas"), {principal, personas});
        auto* lanzador = personas->findChild<QListWidget*>(QStringLiteral("ListView"));
        // Emits the list's signal for its third entry, as a click on it would, and the
        // observations screen is expected to open from it.
        QMetaObject::invokeMethod(lanzador, "itemClicked", Q_ARG(QListWidgetItem*, lanzador->item(2)));
        QWidget* observaciones = Ventanas::Busca(QStringLiteral("frmObservaciones"));
        QVERIFY(observaciones);
        Prueba::EsperaVentana(observaciones);
        // Picks the first observation so that the screenshot shows it selected.
        if (auto* lista = observaciones->findChild<QTableView*>(QStringLiteral("DG1")))
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                              lista->visualRect(lista->model()->index(0, 1)).center());
        cortados << Guarda(QStringLiteral("observaciones"), {principal, personas, observaciones});
        observaciones->close();
        personas->close();

        QWidget* localidades = Abre(QStringLiteral("frmlocalidades"));
        Carga(localidades, QStringLiteral("1"));
        cortados << Guarda(QStringLiteral("localidades"), {principal, localidades});
        localidades->close();

        QWidget* obras = Abre(QStringLiteral("frmobra"));
        Carga(obras, QStringLiteral("1"));
        cortados << Guarda(QStringLiteral("obras"), {principal, obras});
        obras->close();

        QWidget* alimentos = Abre(QStringLiteral("frmAlimentos"));
        Carga(alimentos, QStringLiteral("1"));
        cortados << Guarda(QStringLiteral("alimentos"), {principal, alimentos});
        Prueba::Pulsa(alimentos, QStringLiteral("cmdImprimir"));
        QCoreApplication::processEvents();
        // The preview just asked for is taken to be the last in the list; the list must not be
        // empty before last() is called.
        const QList<QWidget*> vistas = ModCrystal::VistasPrevias();
        QVERIFY(!vistas.isEmpty());
        Prueba::EsperaVentana(vistas.last());
        QCoreApplication::processEvents();
        cortados << Guarda(QStringLiteral("vista-previa"), {principal, alimentos, vistas.last()});
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
    }
};

int main(int argc, char** argv) {
    // The screen is set up before QApplication exists, because Qt chooses its platform and screen
    // when that object is built. This order is why the test has its own main instead of
    // QTEST_MAIN.
    Prueba::Pantalla1024();
    QApplication app(argc, argv);
    PreparaAplicacion(0, QStringLiteral("2.4.0"));
    // The tests open screens by name, so the names have to be registered before the first test
    // runs.
    RegistraTodasLasPantallas();
    TstCapturas t;
    // The result becomes the exit code: 0 when the tests passed, something else when one failed.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_capturas.moc"
