// The plate record and its gallery: a record's meals with their pictures and comments, the
// navigator, the import of files, giving and taking pictures, the save and delete in one
// transaction each, the in-use refusal, the print and the enlarged view.
#include "plates/dibujotorta.h"
#include "plates/frmgraficarplato.h"
#include "plates/pantallas.h"
#include "plates/platos.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"
#include "tests/plates/platos_prueba.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/platform/programa.h"
#include "core/reports/informes.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace AbmPrueba;
using namespace PlatosPrueba;
using namespace ModZelt;

namespace {

// The patient the form opens for: init puts this number in IdPadronActual. Records 1 and 2 belong
// to it and record 3 to patient 40, which is why the form's list must hold two rows.
const qlonglong kPaciente = 30111222;
// Plain colours far apart, so one pixel from the middle of a picture box is enough to tell which
// gallery picture it shows.
const QColor kRojo(220, 0, 0), kVerde(0, 160, 0), kAzul(0, 0, 220);

// Ties a gallery number to the colour its bitmap is painted with, so a test can go from an
// expected number to an expected pixel: ColorDe(7) is kVerde. A number outside the three fixtures
// gives grey.
QColor ColorDe(int id) {
    switch (id) {
    case 4:
        return kRojo;
    case 7:
        return kVerde;
    case 12:
        return kAzul;
    default:
        return QColor(90, 90, 90);
    }
}

// The colour at the middle of a picture box; invalid when it shows nothing.
QColor Centro(QLabel* l) {
    // A missing label and a label without a pixmap both read as the invalid colour, so tests can
    // compare with QColor() or ask isValid() without checking the label first.
    if (!l || l->pixmap().isNull()) return {};
    const QImage img = l->pixmap().toImage();
    // QColor built from a QRgb ignores its alpha, so the result compares equal to the opaque
    // colours declared above.
    return QColor(img.pixel(img.width() / 2, img.height() / 2));
}

// The rows of a query as "a|b|c" texts.
QStringList Filas(const QString& sql) {
    // Rows come back in the order the query gives them, so callers that compare several rows at
    // once sort in the SQL.
    const RsPtr rs = AbreRecordset(sql);
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        QStringList c;
        for (int i = 0; i < rs->CantidadCampos(); ++i)
            c << rs->Texto(rs->NombreCampo(i));
        // An empty last field still leaves its bar, as in "4|2|" for a comment without text. The
        // bar is not escaped, so this suits data that contains none.
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

// A pie of the shipped slices, as the designer saves it.
QByteArray PlatoTorta(const QList<int>& porcentajes) {
    // The index wraps at six, so a seventh slice would take the first colour again. The lists
    // capturas passes each add up to 100, such as 50, 25 and 25.
    const quint32 colores[] = {4694083, 3707366, 16024898, 3092435, 3528957, 11355278};
    QVector<Torta::SectorTorta> sectores;
    for (int i = 0; i < porcentajes.size(); ++i)
        sectores.append({Decimal4(porcentajes[i]), colores[i % 6], QString()});
    // The slices are painted over this blank image in place, and the result is then turned into
    // the bytes the gallery table stores.
    QImage img = Torta::ImagenEnBlanco(Torta::kAreaTorta);
    Torta::DibujaTorta(img, sectores);
    return BytesBmp(img);
}

} // namespace

// Drives the real form through its widgets and then reads the tables back with SQL. Tests open the
// form themselves instead of leaving it to init, because several change the tables first and the
// form must see those changes when it loads. The helpers look widgets up by object name, so
// renaming one in the form breaks them.
class TstFrmGraficarPlato : public QObject, public Escenario<frmGraficarPlato> {
    Q_OBJECT

    QComboBox* Combo() { return f->findChild<QComboBox*>(QStringLiteral("cboDis")); }
    // The hidden table where the form keeps the pictures given to the meals. Row 0 holds the
    // headings, rows 1 to 4 the meals; column 1 is the meal's number and column 2 its picture's.
    FlexGrid* Aux() { return f->findChild<FlexGrid*>(QStringLiteral("FlexAux")); }
    QLabel* Etiqueta(const QString& n) { return f->findChild<QLabel*>(n); }
    // Takes the meal's number, which starts at 1, while Elige takes the list's index, which starts
    // at 0: the meal chosen with Elige(2) has its comment in Obs(3).
    QPlainTextEdit* Obs(int k) { return f->findChild<QPlainTextEdit*>(QStringLiteral("txtObs_%1").arg(k)); }
    // The number of the gallery picture on show, not of the record: "0" before the gallery is
    // first opened.
    QString Id() { return f->findChild<QLineEdit*>(QStringLiteral("txtId"))->text(); }
    // isVisibleTo asks whether the label would show if the form did, so the answer does not depend
    // on the window being on screen.
    bool Verde() { return Etiqueta(QStringLiteral("Image2"))->isVisibleTo(f); }
    bool Rojo() { return Etiqueta(QStringLiteral("Image1"))->isVisibleTo(f); }
    // Edit mode is read from the accept button, which is enabled while a record is being added or
    // modified and disabled in browse mode.
    bool Editando() { return Habilitado(f, "cmdAceptar"); }
    void Pulsa(const QString& b) { Prueba::Pulsa(f, b); }
    // The column of the meal table with the pictures, meal by meal.
    QStringList Asignadas() {
        // Skips the heading row and returns four texts. An empty text is a meal untouched since
        // the form opened; "0" is a meal without a picture after a record was loaded, a picture
        // taken away, or an assignment made with an empty gallery.
        QStringList r;
        for (int i = 1; i < Aux()->Rows(); ++i)
            r << Aux()->TextMatrix(i, 2);
        return r;
    }
    // The meal as the user picks it from the list.
    void Elige(int indice) {
        // Qt emits activated when the user picks an entry, not when setCurrentIndex is called, so
        // the signal is sent by hand; otherwise whatever the form connects to it would not run.
        Combo()->setCurrentIndex(indice);
        emit Combo()->activated(indice);
    }
    // Presses navigator buttons in turn: 0 goes to the first picture, 1 to the previous, 2 to the
    // next and 3 to the last. "3,1" over 4, 7 and 12 ends on 7, and an empty text presses nothing.
    void Navega(const QString& pasos) {
        for (const QString& p : pasos.split(QLatin1Char(','), Qt::SkipEmptyParts))
            Pulsa(QStringLiteral("cmdReg_") + p);
    }
    // A snapshot of the record tables and the gallery in one list. Taken before and after an
    // operation, two equal snapshots show that a refused or rolled-back change left no row behind.
    // The sorting keeps the comparison independent of storage order.
    QStringList Tablas() {
        return QStringList()
               << Filas(QStringLiteral("SELECT IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario, Tabla "
                                       "FROM nPlatos ORDER BY IdRegistro"))
               << Filas(QStringLiteral(
                      "SELECT * FROM nPlatosDetalles ORDER BY IdRegistro, IdPlatoIngesta, IdImagen"))
               << Filas(QStringLiteral(
                      "SELECT * FROM nPlatosComentarios ORDER BY IdRegistro, IdPlatoIngesta, Observaciones"))
               << Galeria();
    }
    // Compares pictures by number and length, which reveals one added, removed or resized. A
    // picture replaced by another of the same length would go unnoticed; importa compares the
    // bytes themselves.
    QStringList Galeria() {
        return Filas(
            QStringLiteral("SELECT IdRegistro, LENGTH(Imagen) FROM nPlatosImagenes ORDER BY IdRegistro"));
    }
    // Answers the open-file dialog: picks the file, or cancels for an empty path.
    void ContestaArchivo(const QString& ruta, QString* carpeta = nullptr, QStringList* filtros = nullptr) {
        // Must be set up before the click that opens the dialog, since that click does not return
        // until the dialog is closed. The lambda copies the two pointers, so the variables they
        // point to have to live until then.
        Prueba::ContestaModal([=](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            // A window that is not the file dialog is closed, so the test goes on to a failed
            // check instead of waiting for an answer.
            if (!d) return w->close();
            // The folder and filters are read while the dialog still exists; importa checks them
            // after the click has returned.
            if (carpeta) *carpeta = d->directory().absolutePath();
            if (filtros) *filtros = d->nameFilters();
            if (ruta.isEmpty()) {
                d->reject();
            } else {
                // Typed into the name box, as a user does.
                d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(ruta);
                // accept is protected in QFileDialog but public in QDialog, hence the cast. The
                // function is virtual, so the file dialog's own version still runs and handles the
                // typed path.
                static_cast<QDialog*>(d)->accept();
            }
            return true;
        });
    }
    QString Imagenes() { return RutaPrograma(QStringLiteral("Imagenes")); }
    // The text of the one printed record (the PDF writes "fi" as one ligature).
    QString Texto() {
        // Without the replacement the word "gráfica" would carry the single character U+FB01 where
        // the tests look for "f" and "i", and the search for the title would fail.
        return Prueba::TextoInformeUnico(QStringLiteral("DistribucionDiariaGrafico.rpt"),
                                         QStringLiteral("Distribución gráfica de Alimentos."))
            .replace(QChar(0xFB01), QStringLiteral("fi"));
    }

  private slots:
    // Runs once for the whole class. The screens are registered here because abrePorNombre and
    // abreDisenador rely on finding them by name.
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasPlatos();
    }
    void init() {
        // Runs before each test and each data row, so the fixture is built anew: three records,
        // three pictures, four meal pictures and twelve comments. The totals the tests expect are
        // counted from these.
        PreparaCaso();
        // The birth date lies 35 years and ten days before today, so the age shown is 35 on
        // whatever day the tests run. The second patient exists to own a record that must stay out
        // of the list.
        Ejecuta(
            QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, Fecha_Nacimiento, Sexo, "
                           "IdLocalidad, "
                           "IdObra, IdCategoria) VALUES (?, 'DNI', 'GÓMEZ RAÚL', '', ?, 'VARON', 0, 0, 1), "
                           "(40, 'DNI', 'LÓPEZ ANA', '', NULL, 'MUJER', 0, 0, 1)"),
            {kPaciente, QDate::currentDate().addYears(-35).addDays(-10)});
        // The saved header must carry user 1, and the printed report must show this name.
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Nombre = 'Ana Pérez' WHERE IdUsuario = 1"));
        // The pictures go in as 12, 4, 7 on purpose: a navigator that followed the order of
        // insertion instead of the number would then show 12 first and fail.
        for (int id : {12, 4, 7})
            Imagen(id, Bmp(ColorDe(id)));
        // Breakfast (1) has picture 4 and the afternoon meal (3) picture 7. The four texts are the
        // comments of meals 1 to 4, and an empty one is still stored as a row.
        Plato(
            1, kPaciente, "2024-03-01", QStringLiteral("marzo"), {{1, 4}, {3, 7}},
            {QStringLiteral("Desayuno liviano"), QString(), QStringLiteral("Merienda con fruta"), QString()});
        // Meal 4 has a comment but no picture, and meal 1 has neither, so loading this record
        // after record 1 shows whether anything of the earlier one stays behind.
        Plato(2, kPaciente, "2024-05-01", QStringLiteral("mayo"), {{2, 12}},
              {QString(), QStringLiteral("Almuerzo completo"), QString(), QStringLiteral("Cena temprano")});
        // Belongs to the other patient and shares picture 4 with record 1. It takes number 3, so a
        // new record of the tested patient becomes 4, and its rows must survive a delete of record
        // 2.
        Plato(3, 40, "2024-06-01", QStringLiteral("de otra"), {{1, 4}},
              {QString(), QString(), QString(), QString()});
        // Has to be set before the form opens, since the form takes its patient from here.
        IdPadronActual = QString::number(kPaciente);
    }
    void cleanup() {
        // Runs even when a test stopped at a failed check, so a forced failure cannot leak into
        // the next test. It is taken away before the case is closed.
        Prueba::QuitaFalla();
        CierraCaso();
    }

    // The shipped meals, the patient's list, and nothing loaded until a record is picked.
    void carga() {
        // Opens the form without touching it and checks the state the other tests start from:
        // meals listed but none chosen, the meal table built but empty, the gallery not yet read.
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Distribución gráfica de Alimentos"));
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txtConsulta_3"))->text(),
                 QStringLiteral("GÓMEZ RAÚL"));
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txtConsulta_8"))->text(), QStringLiteral("35"));
        // Records 1 and 2; record 3 is stored too but belongs to patient 40.
        QCOMPARE(FilasLista(f, QStringLiteral("DG1")), 2);
        QStringList comidas;
        for (int i = 0; i < Combo()->count(); ++i)
            comidas << Combo()->itemText(i);
        QCOMPARE(comidas, (QStringList{"Desayuno", "Almuerzo", "Merienda", "Cena"}));
        QCOMPARE(Combo()->currentText(), QString());
        // One heading row plus four meals.
        QCOMPARE(Aux()->Rows(), 5);
        QCOMPARE(Aux()->TextMatrix(0, 1), QStringLiteral("IdIngesta"));
        QCOMPARE(Aux()->TextMatrix(0, 2), QStringLiteral("IdImagen"));
        QCOMPARE(Aux()->ColWidth(0), 0);
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(Aux()->TextMatrix(i, 1), QString::number(i));
            QVERIFY(!Obs(i)->isVisibleTo(f));
        }
        QCOMPARE(Asignadas(), (QStringList{"", "", "", ""}));
        QCOMPARE(Caja(f, 0), QString());
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QString());
        QCOMPARE(Id(), QStringLiteral("0"));
        // The gallery's recordset does not exist until editing starts; modos checks that "&Nuevo"
        // creates it.
        QVERIFY(!f->Galeria());
        QVERIFY(Rojo() && !Verde());
        QVERIFY(!Aux()->isVisibleTo(f));
        QVERIFY(!Editando());
        QVERIFY(!Habilitado(f, "Frame1"));
        QVERIFY(Habilitado(f, "Frame2"));
    }

    // The screen's own texts and pictures, and every caption whole inside its frame.
    void textosYDisposicion() {
        Abre();
        // Positions are only final once the window has been laid out and shown, and the checks
        // below compare geometry.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        const QList<QPair<const char*, const char*>> etiquetas{{"lblFecha", " Fecha:"},
                                                               {"lblLabels_1", "Observaciones:"},
                                                               {"lblPlato", "Plato:"},
                                                               {"lblComentarios", "Comentarios"},
                                                               {"lbl_9", "Seleccione Imagen"}};
        for (const auto& e : etiquetas) {
            QLabel* l = Etiqueta(QString::fromLatin1(e.first));
            QVERIFY2(l && l->isVisibleTo(f), e.first);
            QCOMPARE(l->text(), QString::fromUtf8(e.second));
        }
        QCOMPARE(f->findChild<QGroupBox*>(QStringLiteral("Frame3"))->title(),
                 QStringLiteral("Imagen Asignada"));
        const QList<QPair<const char*, const char*>> ayudas{
            {"cmdIMGSeleccionar", "Buscar imagenes ..."},
            {"cmdIMGNueva", "Crear nueva imagen ..."},
            {"cmdIMGBorrar", "Eliminar imagen de la base de datos ..."}};
        for (const auto& a : ayudas)
            QCOMPARE(f->findChild<QPushButton*>(QString::fromLatin1(a.first))->toolTip(),
                     QString::fromUtf8(a.second));
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("cmdIMGAsignar"))->text(),
                 QStringLiteral("&Asignar"));
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("cmdIMGEliminar"))->text(),
                 QStringLiteral("&Eliminar"));
        for (int k = 0; k < 4; ++k)
            QVERIFY(!f->findChild<QPushButton*>(QStringLiteral("cmdReg_%1").arg(k))->icon().isNull());
        // The two balls lie exactly on top of each other, so showing one and hiding the other
        // looks like a single light changing colour.
        QCOMPARE(Etiqueta(QStringLiteral("Image1"))->geometry(),
                 Etiqueta(QStringLiteral("Image2"))->geometry());
        QCOMPARE(Etiqueta(QStringLiteral("Image1"))->pixmap().size(), QSize(32, 32));
        QCOMPARE(f->size(), QSize(Px(9975), Px(7935)));
        const QStringList botones{"cmdAgregar",  "cmdAceptar",  "cmdCancelar", "cmdModificar",
                                  "cmdEliminar", "cmdImprimir", "cmdSalir"};
        // Starting at -1 lets a first button at x = 0 pass. After that each button must lie
        // strictly to the right of the one before, which fixes the order of the bar.
        int x = -1;
        for (const QString& b : botones) {
            auto* w = f->findChild<QPushButton*>(b);
            QVERIFY2(w->isVisibleTo(f) && w->x() > x, qPrintable(b));
            x = w->x();
        }
        // findChild searches descendants and never returns the object it is called on, so the
        // form's own name is treated apart. An empty text from FallaDisposicion means it found
        // nothing wrong.
        for (const char* n : {"frmGraficarPlato", "Frame4", "Frame2", "Frame1", "Frame3", "PanelBotones"}) {
            QWidget* marco = qstrcmp(n, "frmGraficarPlato") == 0
                                 ? f.data()
                                 : f->findChild<QWidget*>(QString::fromLatin1(n));
            const QString falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(QString::fromLatin1(n) + QStringLiteral(": ") + falla));
        }
    }

    // A list click loads the record: its boxes, its pictures by meal, its comments (none
    // left from the record shown before), and the first meal shown.
    void cargaRegistro() {
        Abre();
        // The list shows the newest record first, so row 1 is record 1 of March and row 0 is
        // record 2 of May. The other tests count on this order as well.
        ClicFila(f, QStringLiteral("DG1"), 1);
        QCOMPARE(Caja(f, 0), QStringLiteral("1"));
        QCOMPARE(Caja(f, 1), QStringLiteral("marzo"));
        QCOMPARE(f->findChild<QDateEdit*>(QStringLiteral("DT1"))->date(), QDate(2024, 3, 1));
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("1"));
        // Loading fills all four rows: a meal without a picture becomes "0" and no longer has the
        // empty text it had on opening.
        QCOMPARE(Asignadas(), (QStringList{"4", "0", "7", "0"}));
        QCOMPARE(Obs(1)->toPlainText(), QStringLiteral("Desayuno liviano"));
        QCOMPARE(Obs(3)->toPlainText(), QStringLiteral("Merienda con fruta"));
        QCOMPARE(Combo()->currentText(), QStringLiteral("Desayuno"));
        QVERIFY(Obs(1)->isVisibleTo(f) && !Obs(2)->isVisibleTo(f));
        // Picture1 shows the picture of the chosen meal, while Picture2, used in later tests,
        // shows the current gallery picture.
        QCOMPARE(Centro(Etiqueta(QStringLiteral("Picture1"))), kRojo);
        QVERIFY(Verde() && !Rojo());

        // The second record is loaded over the first without closing the form. Breakfast has
        // neither picture nor comment here, so its box, its text and the ball must all go back to
        // empty.
        ClicFila(f, QStringLiteral("DG1"), 0);
        QCOMPARE(Caja(f, 1), QStringLiteral("mayo"));
        QCOMPARE(Asignadas(), (QStringList{"0", "12", "0", "0"}));
        QCOMPARE(Obs(1)->toPlainText(), QString());
        QCOMPARE(Obs(4)->toPlainText(), QStringLiteral("Cena temprano"));
        QVERIFY(!Centro(Etiqueta(QStringLiteral("Picture1"))).isValid());
        QVERIFY(Rojo() && !Verde());
        QVERIFY(msg->vistos.isEmpty());
    }

    // Browse mode keeps the meal area and gallery closed; "&Nuevo" opens the gallery on its
    // first picture; "&Cancelar" closes it again, keeping the picture's number.
    void modos() {
        Abre();
        Pulsa(QStringLiteral("cmdAgregar"));
        QVERIFY(Editando());
        QVERIFY(Habilitado(f, "Frame1") && Habilitado(f, "Frame2"));
        QVERIFY(!Habilitado(f, "DG1") && !Habilitado(f, "cmdSalir") && !Habilitado(f, "cmdImprimir"));
        // One more than the highest stored number, which is record 3 of the other patient:
        // numbering runs across patients.
        QCOMPARE(Caja(f, 0), QStringLiteral("4"));
        QVERIFY(f->Galeria());
        // This 4 is the lowest gallery number and only happens to equal the new record's number
        // checked above.
        QCOMPARE(Id(), QStringLiteral("4"));
        QCOMPARE(Centro(Etiqueta(QStringLiteral("Picture2"))), kRojo);
        QCOMPARE(Combo()->currentText(), QString());
        Pulsa(QStringLiteral("cmdCancelar"));
        QVERIFY(!Editando());
        QVERIFY(!Habilitado(f, "Frame1") && Habilitado(f, "Frame2") && Habilitado(f, "DG1"));
        // Cancelling clears the picture but not its number, so Id() by itself does not tell
        // whether the gallery is open.
        QCOMPARE(Id(), QStringLiteral("4"));
        QVERIFY(!Centro(Etiqueta(QStringLiteral("Picture2"))).isValid());
        // "&Editar" with nothing loaded.
        Pulsa(QStringLiteral("cmdModificar"));
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Seleccione registro")});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QVERIFY(!Editando());
    }

    // The navigator walks the gallery by number and never leaves it.
    void navegador_data() {
        QTest::addColumn<QList<int>>("imagenes");
        QTest::addColumn<QString>("pasos");
        QTest::addColumn<int>("esperada");
        const QList<int> ninguna, una{7}, tres{12, 4, 7};
        // Each of the four buttons is pressed on an empty gallery, where the number must stay 0,
        // and on one with a single picture, where it must stay 7.
        for (const char* k : {"0", "1", "2", "3"}) {
            QTest::addRow("vacía %s", k) << ninguna << QString::fromLatin1(k) << 0;
            QTest::addRow("una %s", k) << una << QString::fromLatin1(k) << 7;
        }
        // With no step pressed the gallery must stand on its lowest number, 4, although the
        // pictures are inserted as 12, 4, 7.
        QTest::newRow("tres al abrir") << tres << "" << 4;
        QTest::newRow("tres primera") << tres << "2,2,0" << 4;
        QTest::newRow("tres anterior en la primera") << tres << "1" << 4;
        QTest::newRow("tres siguiente") << tres << "2" << 7;
        QTest::newRow("tres siguiente dos veces") << tres << "2,2" << 12;
        // 4, 7, 12 and then 12 again: going past the end stays on the last picture instead of
        // wrapping or emptying the box.
        QTest::newRow("tres siguiente en la última") << tres << "2,2,2" << 12;
        QTest::newRow("tres última") << tres << "3" << 12;
        QTest::newRow("tres última y anterior") << tres << "3,1" << 7;
        // 12, 7, 4 and then 4 again, the same rule at the beginning.
        QTest::newRow("tres anterior hasta el principio") << tres << "3,1,1,1" << 4;
        QTest::newRow("tres siguiente y anterior") << tres << "2,1" << 4;
    }
    void navegador() {
        QFETCH(QList<int>, imagenes);
        QFETCH(QString, pasos);
        QFETCH(int, esperada);
        // Replaces the pictures init stored with those of the data row. This comes before the form
        // opens, so the gallery is read in its new state.
        Ejecuta(QStringLiteral("DELETE FROM nPlatosImagenes"));
        for (int id : imagenes)
            Imagen(id, Bmp(ColorDe(id)));
        Abre();
        Pulsa(QStringLiteral("cmdAgregar"));
        if (imagenes.isEmpty()) QCOMPARE(Id(), QStringLiteral("0"));
        Navega(pasos);
        QCOMPARE(Id(), QString::number(esperada));
        // The number and the picture are checked separately, as a form could update one and not
        // the other. For an expected 0 the box must be empty.
        QCOMPARE(Centro(Etiqueta(QStringLiteral("Picture2"))), esperada ? ColorDe(esperada) : QColor());
        QVERIFY(msg->vistos.isEmpty());
    }

    // Files imported through the dialog store exactly their bytes and show as the last
    // picture; an empty file, a cancelled dialog and a missing file add nothing.
    void importa_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<qint64>("largo");
        // Lengths just below, at and just above 1024 bytes, where a copy made in blocks would lose
        // or pad bytes at the edge.
        QTest::newRow("1023") << "archivo" << qint64(1023);
        QTest::newRow("1024") << "archivo" << qint64(1024);
        QTest::newRow("1025") << "archivo" << qint64(1025);
        QTest::newRow("bitmap") << "bitmap" << qint64(0);
        QTest::newRow("vacío") << "archivo" << qint64(0);
        QTest::newRow("cancelado") << "cancelado" << qint64(0);
        QTest::newRow("inexistente") << "inexistente" << qint64(0);
    }
    void importa() {
        QFETCH(QString, caso);
        QFETCH(qint64, largo);
        Abre();
        Pulsa(QStringLiteral("cmdAgregar"));
        const QStringList antes = Galeria();
        QByteArray bytes = caso == QLatin1String("bitmap") ? Bmp(QColor(200, 100, 0)) : Bytes(largo, 11);
        // The file is written in every case, and the path is replaced afterwards for the two that
        // do not use it. Its upper-case extension matches the second pattern of the dialog's
        // filter.
        QString ruta = Archivo(Imagenes(), QStringLiteral("plato.BMP"), bytes);
        if (caso == QLatin1String("cancelado")) ruta.clear();
        if (caso == QLatin1String("inexistente")) ruta = QDir(Imagenes()).filePath(QStringLiteral("no.bmp"));
        QString carpeta;
        QStringList filtros;
        ContestaArchivo(ruta, &carpeta, &filtros);
        Pulsa(QStringLiteral("cmdIMGSeleccionar"));
        // Compared as QDir and not as text, so two spellings of the same folder count as equal.
        QCOMPARE(QDir(carpeta), QDir(Imagenes()));
        QCOMPARE(filtros, QStringList{QStringLiteral("Archivos bmp (*.bmp *.BMP)")});
        if (caso == QLatin1String("inexistente")) {
            QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Ruta de Archivo inválida")});
            QCOMPARE(msg->Ultimo().estilo, 48);
            QCOMPARE(msg->Ultimo().titulo, QString());
        } else {
            QVERIFY(msg->vistos.isEmpty());
        }
        if (bytes.isEmpty() || caso == QLatin1String("cancelado") || caso == QLatin1String("inexistente")) {
            QCOMPARE(Galeria(), antes);
            // The gallery opened on 4 and now stands on 12: even when nothing was added, the form
            // ends on the last picture.
            QCOMPARE(Id(), QStringLiteral("12"));
            return;
        }
        // The new picture takes the highest number plus one, 12 + 1.
        QCOMPARE(Id(), QStringLiteral("13"));
        QCOMPARE(Largo(13), qlonglong(bytes.size()));
        QVERIFY(*Platos::LeeImagen(13) == bytes);
        // The test bytes of the other rows are no bitmap, so they are stored but the box stays
        // empty. The "bitmap" row alone can show a colour.
        QCOMPARE(Centro(Etiqueta(QStringLiteral("Picture2"))),
                 caso == QLatin1String("bitmap") ? QColor(200, 100, 0) : QColor());
        // The navigator walks the new picture as the last one.
        Navega(QStringLiteral("1,2"));
        // From 13 back to 12 and forward to 13 again, so the new picture is part of the sequence
        // the buttons walk and not merely on display.
        QCOMPARE(Id(), QStringLiteral("13"));
    }

    // A file of 32 MB is refused with one message that names the limit, and neither the gallery
    // nor edit mode is affected.
    void importaDemasiadoGrande() {
        Abre();
        Pulsa(QStringLiteral("cmdAgregar"));
        QFile grande(QDir(Imagenes()).filePath(QStringLiteral("grande.bmp")));
        // Resizing an empty file gives it exactly 33,554,432 bytes without writing them. The
        // refusal must therefore already apply at the limit itself, not one byte above it.
        QVERIFY(grande.open(QIODevice::WriteOnly) && grande.resize(32 * 1024 * 1024));
        grande.close();
        const QStringList antes = Galeria();
        ContestaArchivo(grande.fileName());
        Pulsa(QStringLiteral("cmdIMGSeleccionar"));
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, QStringLiteral("32 MB"), TituloMensajes);
        QCOMPARE(Galeria(), antes);
        QVERIFY(Editando());
    }

    // "&Asignar" gives the shown picture to the chosen meal, "&Eliminar" takes it away; the
    // balls follow. Without a meal both ask for one.
    void asignaYQuita() {
        // AbreActiva instead of Abre, because QApplication::focusWidget() returns nothing useful
        // while the window is not active.
        QVERIFY(AbreActiva());
        Pulsa(QStringLiteral("cmdAgregar"));
        for (const char* b : {"cmdIMGAsignar", "cmdIMGEliminar"}) {
            // The second button gives the same message as the first; without clearing, the list
            // would hold two and the comparison would fail.
            msg->Limpia();
            Pulsa(QString::fromLatin1(b));
            QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Ingrese Plato.")});
            QCOMPARE(msg->Ultimo().estilo, 48);
            QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
            QCOMPARE(QApplication::focusWidget(), Combo());
        }
        QCOMPARE(Asignadas(), (QStringList{"", "", "", ""}));
        msg->Limpia();
        Elige(1);
        QVERIFY(Rojo() && !Verde());
        QVERIFY(Obs(2)->isVisibleTo(f) && !Obs(1)->isVisibleTo(f));
        // One step from 4 to 7, so the picture assigned is not the one the gallery opened on.
        Navega(QStringLiteral("2"));
        Pulsa(QStringLiteral("cmdIMGAsignar"));
        QCOMPARE(Asignadas(), (QStringList{"", "7", "", ""}));
        QVERIFY(Verde() && !Rojo());
        QCOMPARE(Centro(Etiqueta(QStringLiteral("Picture1"))), kVerde);
        // Going to another meal and back shows that the assignment is kept in the meal table and
        // not just in the picture box.
        Elige(0);
        QVERIFY(Rojo());
        QVERIFY(!Centro(Etiqueta(QStringLiteral("Picture1"))).isValid());
        Elige(1);
        QVERIFY(Verde());
        QCOMPARE(Centro(Etiqueta(QStringLiteral("Picture1"))), kVerde);
        Pulsa(QStringLiteral("cmdIMGEliminar"));
        // The meal goes to "0" and not back to the empty text, while the three untouched meals
        // stay empty.
        QCOMPARE(Asignadas(), (QStringList{"", "0", "", ""}));
        QVERIFY(Rojo() && !Verde());
        QVERIFY(!Centro(Etiqueta(QStringLiteral("Picture1"))).isValid());
        // Taking a picture from a meal does not remove it from the gallery.
        QCOMPARE(Galeria().size(), 3);
        // Typed letters do not pick another meal.
        QTest::keyClicks(Combo(), QStringLiteral("cm"));
        // A combo box normally jumps to the entry starting with the typed letter, so "c" would
        // move it to "Cena", index 3, and change the meal by accident.
        QCOMPARE(Combo()->currentIndex(), 1);
        QVERIFY(msg->vistos.isEmpty());
    }

    // With an empty gallery "&Asignar" leaves the meal without a picture.
    void asignaSinGaleria() {
        Ejecuta(QStringLiteral("DELETE FROM nPlatosImagenes"));
        Abre();
        Pulsa(QStringLiteral("cmdAgregar"));
        Elige(2);
        Pulsa(QStringLiteral("cmdIMGAsignar"));
        // With no picture on show the gallery number is 0, and that is what the meal receives: the
        // same value as after "&Eliminar".
        QCOMPARE(Asignadas(), (QStringList{"", "", "0", ""}));
        QVERIFY(Rojo());
        QVERIFY(msg->vistos.isEmpty());
    }

    // A new record: the header, one detail row per meal with a picture and exactly four
    // comments; "Operación realizada" once the rows are committed; the gallery untouched.
    void grabaNuevo() {
        Abre();
        const QStringList galeria = Galeria();
        Pulsa(QStringLiteral("cmdAgregar"));
        f->findChild<QDateEdit*>(QStringLiteral("DT1"))->setDate(QDate(2024, 7, 15));
        // The apostrophe is there to be replaced: the stored text must read "plato d oro".
        Escribe(f, 1, QStringLiteral("plato d'oro"));
        Elige(0);
        Navega(QStringLiteral("2"));
        Pulsa(QStringLiteral("cmdIMGAsignar"));
        Obs(1)->setPlainText(QStringLiteral("pan y té"));
        Elige(2);
        Navega(QStringLiteral("3"));
        Pulsa(QStringLiteral("cmdIMGAsignar"));
        // Both apostrophes become spaces, so the row is expected as "fruta  fresca " with two
        // spaces in the middle and one at the end.
        Obs(3)->setPlainText(QStringLiteral("fruta 'fresca'"));
        // Dinner gets a comment but no picture, so it must appear among the comments and not among
        // the detail rows.
        Elige(3);
        Obs(4)->setPlainText(QStringLiteral("sopa"));
        // Both start with values that fail the checks below, so the test cannot pass if the
        // message never appears.
        bool abierta = true;
        qlonglong vistasAfuera = -1;
        // Called while the message is on show, which is the moment to look: the transaction must
        // already be closed, and a second connection, which sees committed rows only, must find
        // the new ones.
        msg->alVer = [&](const QString&) {
            abierta = f->EnTransaccion();
            vistasAfuera = Prueba::CuentaDesdeOtraConexion(
                *entorno, QStringLiteral("SELECT COUNT(*) FROM nPlatosComentarios"));
        };
        Pulsa(QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QVERIFY(!abierta);
        // Twelve comments from the three fixture records plus the four of the new one.
        QCOMPARE(vistasAfuera, 16);
        const QString fila = QStringLiteral("4|%1|2024-07-15|plato d oro|1|nPlat").arg(kPaciente);
        QVERIFY(
            Filas(QStringLiteral("SELECT IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario, Tabla FROM "
                                 "nPlatos WHERE IdRegistro = 4")) == QStringList{fila});
        // Two rows for four meals: a meal without a picture has no detail row at all.
        QCOMPARE(Filas(QStringLiteral(
                     "SELECT * FROM nPlatosDetalles WHERE IdRegistro = 4 ORDER BY IdPlatoIngesta")),
                 (QStringList{"4|1|7", "4|3|12"}));
        // Meal 2 was never visited and still gets its row with an empty text.
        QCOMPARE(Filas(QStringLiteral(
                     "SELECT * FROM nPlatosComentarios WHERE IdRegistro = 4 ORDER BY IdPlatoIngesta")),
                 (QStringList{"4|1|pan y té", "4|2|", "4|3|fruta  fresca ", "4|4|sopa"}));
        QCOMPARE(Galeria(), galeria);
        // Browse mode on the patient's newest record, which is the one saved.
        QVERIFY(!Editando());
        QCOMPARE(FilasLista(f, QStringLiteral("DG1")), 3);
        QCOMPARE(Caja(f, 0), QStringLiteral("4"));
        QCOMPARE(Combo()->currentText(), QStringLiteral("Desayuno"));
        // Breakfast of the reloaded record, whose picture is 7.
        QCOMPARE(Centro(Etiqueta(QStringLiteral("Picture1"))), kVerde);
        QVERIFY(Verde());
    }

    // A modified record keeps a stored observation whose box was emptied; its pictures and
    // comments are replaced by what the screen holds.
    void grabaModificado() {
        // Changes record 1 in four ways before saving: the observation is emptied, meal 3 loses
        // its picture, meal 2 gains one, and meal 2 gets a comment.
        Abre();
        ClicFila(f, QStringLiteral("DG1"), 1);
        Pulsa(QStringLiteral("cmdModificar"));
        QVERIFY(Editando());
        // The record's number is locked while modifying, as it is the key the detail and comment
        // rows are stored under.
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("txtFields_0"))->isEnabled());
        Escribe(f, 1, QString());
        Elige(2);
        Pulsa(QStringLiteral("cmdIMGEliminar"));
        Elige(1);
        Navega(QStringLiteral("3"));
        Pulsa(QStringLiteral("cmdIMGAsignar"));
        Obs(2)->setPlainText(QStringLiteral("nuevo"));
        Pulsa(QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(Filas(QStringLiteral("SELECT Observaciones, Fecha FROM nPlatos WHERE IdRegistro = 1")),
                 QStringList{QStringLiteral("marzo|2024-03-01")});
        // Meal 1 keeps picture 4, meal 2 gains 12, and the row of meal 3 is gone.
        QCOMPARE(Filas(QStringLiteral(
                     "SELECT * FROM nPlatosDetalles WHERE IdRegistro = 1 ORDER BY IdPlatoIngesta")),
                 (QStringList{"1|1|4", "1|2|12"}));
        // Meal 3 keeps its comment although its picture was taken away; the two are stored
        // independently.
        QCOMPARE(Filas(QStringLiteral(
                     "SELECT * FROM nPlatosComentarios WHERE IdRegistro = 1 ORDER BY IdPlatoIngesta")),
                 (QStringList{"1|1|Desayuno liviano", "1|2|nuevo", "1|3|Merienda con fruta", "1|4|"}));
        // Still the fixture's twelve: the four old comments were replaced, not added to.
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nPlatosComentarios")), 12);
    }

    // A failure on a comment row leaves the three tables (and the gallery) as they were and
    // the screen editing with everything entered; once mended, the same save goes through.
    void fallaEnUnComentario_data() {
        QTest::addColumn<bool>("agregando");
        QTest::newRow("nuevo") << true;
        QTest::newRow("modificado") << false;
    }
    void fallaEnUnComentario() {
        QFETCH(bool, agregando);
        Abre();
        ClicFila(f, QStringLiteral("DG1"), 0);
        const QStringList antes = Tablas();
        // The condition lets the comments of other meals through and fails on meal 3 alone. The
        // failure therefore strikes inside the set of comments instead of rejecting the whole
        // table.
        Prueba::Falla(QStringLiteral("nPlatosComentarios"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.IdPlatoIngesta = 3"));
        Pulsa(agregando ? QStringLiteral("cmdAgregar") : QStringLiteral("cmdModificar"));
        Escribe(f, 1, QStringLiteral("no se guarda"));
        Elige(0);
        Navega(QStringLiteral("0"));
        Pulsa(QStringLiteral("cmdIMGAsignar"));
        Obs(1)->setPlainText(QStringLiteral("comentario"));
        Pulsa(QStringLiteral("cmdAceptar"));
        // One message, the error; a second would mean that success was announced too.
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, QStringLiteral("fallo forzado"));
        QCOMPARE(Tablas(), antes);
        QVERIFY(!f->EnTransaccion());
        QVERIFY(Editando());
        // The form must also remember whether it was adding or modifying, or the second attempt
        // would save in the wrong way.
        QCOMPARE(f->EstaAgregando(), agregando);
        QCOMPARE(Caja(f, 1), QStringLiteral("no se guarda"));
        QCOMPARE(Obs(1)->toPlainText(), QStringLiteral("comentario"));
        QCOMPARE(Asignadas().first(), QStringLiteral("4"));
        Prueba::QuitaFalla();
        msg->Limpia();
        Pulsa(QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        // Adding creates record 4. Modifying works on row 0 of the list, which is record 2.
        const QString id = agregando ? QStringLiteral("4") : QStringLiteral("2");
        QCOMPARE(Filas(QStringLiteral("SELECT Observaciones FROM nPlatos WHERE IdRegistro = ") + id),
                 QStringList{QStringLiteral("no se guarda")});
        // 16 when adding (12 + 4) and 12 when modifying. Rows left over from the failed attempt
        // would make the total larger.
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nPlatosComentarios")), 16 - (agregando ? 0 : 4));
    }

    // The delete asks naming the record's number, then removes its pictures, header and
    // comments in one transaction, leaving the gallery and other records; the list is read
    // again.
    void elimina_data() {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("sí") << int(Msg::vbYes);
        QTest::newRow("no") << int(Msg::vbNo);
    }
    void elimina() {
        QFETCH(int, respuesta);
        Abre();
        ClicFila(f, QStringLiteral("DG1"), 0);
        const QStringList antes = Tablas();
        const QStringList galeria = Galeria();
        // The answer is set before the click, because the question is asked and answered inside
        // it.
        msg->Responde(respuesta);
        bool abierta = true;
        // The question passes through here as well, before the work starts, so the state is taken
        // only at the success message. Since abierta starts as true, a missing message fails the
        // test.
        msg->alVer = [&](const QString& t) {
            if (t == QStringLiteral("Operación realizada")) abierta = f->EnTransaccion();
        };
        Pulsa(QStringLiteral("cmdEliminar"));
        QCOMPARE(msg->vistos.first().texto, QStringLiteral("¿Desea eliminar el Expediente Nº:  2 ?"));
        QCOMPARE(msg->vistos.first().estilo, 36);
        QCOMPARE(msg->vistos.first().titulo, QStringLiteral("Atención"));
        // Refusing must end after the question, with all the tables as they were.
        if (respuesta == Msg::vbNo) {
            QCOMPARE(msg->vistos.size(), 1);
            QCOMPARE(Tablas(), antes);
            return;
        }
        QCOMPARE(msg->Textos().last(), QStringLiteral("Operación realizada"));
        QVERIFY(!abierta);
        for (const char* t : {"nPlatos", "nPlatosDetalles", "nPlatosComentarios"})
            QCOMPARE(ValorUnico(
                         QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IdRegistro = 2").arg(QLatin1String(t)))
                         .toInt(),
                     0);
        // Four detail rows less the one of record 2.
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nPlatosDetalles")), 3);
        // Twelve comments less the four of record 2.
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nPlatosComentarios")), 8);
        QCOMPARE(Galeria(), galeria);
        QCOMPARE(FilasLista(f, QStringLiteral("DG1")), 1);
    }

    // A failure in the last of the three deletes leaves the record whole.
    void fallaAlEliminar() {
        Abre();
        ClicFila(f, QStringLiteral("DG1"), 0);
        const QStringList antes = Tablas();
        // The failure comes in the table deleted last, so the pictures and the header are already
        // gone inside the transaction and must be brought back.
        Prueba::Falla(QStringLiteral("nPlatosComentarios"), QStringLiteral("DELETE"),
                      QStringLiteral("OLD.IdRegistro = 2"));
        Pulsa(QStringLiteral("cmdEliminar"));
        // The question and then the error. No answer is set here, and the second message shows
        // that the delete went ahead.
        QCOMPARE(msg->vistos.size(), 2);
        Prueba::MuestraFalla(*msg, QStringLiteral("fallo forzado"));
        QCOMPARE(Tablas(), antes);
        QVERIFY(!f->EnTransaccion());
    }

    // A picture a stored record names, or the record being edited, is not deleted.
    void borraImagenEnUso() {
        // Picture 20 is named by no stored record, which the second half of the test needs.
        Imagen(20, Bmp(Qt::yellow));
        Abre();
        Pulsa(QStringLiteral("cmdAgregar"));
        QCOMPARE(Id(), QStringLiteral("4"));
        // Picture 4 is used by records 1 and 3. The refusal is the only message, so the user is
        // not asked to confirm something that cannot be done.
        Pulsa(QStringLiteral("cmdIMGBorrar"));
        QCOMPARE(msg->Textos(),
                 QStringList{QStringLiteral("No se puede eliminar: el registro está en uso.")});
        QCOMPARE(msg->Ultimo().estilo, 48);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        Elige(0);
        Navega(QStringLiteral("3"));
        QCOMPARE(Id(), QStringLiteral("20"));
        // Nothing is saved at this point: the tables do not mention picture 20, so the refusal can
        // only come from looking at the meals on the screen.
        Pulsa(QStringLiteral("cmdIMGAsignar"));
        msg->Limpia();
        Pulsa(QStringLiteral("cmdIMGBorrar"));
        QCOMPARE(msg->Textos(),
                 QStringList{QStringLiteral("No se puede eliminar: el registro está en uso.")});
        // The three fixture pictures and number 20, all still there.
        QCOMPARE(Galeria().size(), 4);
    }

    // Both answers to the confirmation, for a picture that neither a stored record nor the screen
    // uses.
    void borraImagen_data() {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("sí") << int(Msg::vbYes);
        QTest::newRow("no") << int(Msg::vbNo);
    }
    void borraImagen() {
        QFETCH(int, respuesta);
        Imagen(20, Bmp(Qt::yellow));
        Abre();
        ClicFila(f, QStringLiteral("DG1"), 0);
        Pulsa(QStringLiteral("cmdModificar"));
        Navega(QStringLiteral("3"));
        msg->Responde(respuesta);
        // Clears the messages seen so far but must leave the answer set just above, on which the
        // "no" row depends.
        msg->Limpia();
        Pulsa(QStringLiteral("cmdIMGBorrar"));
        QCOMPARE(msg->vistos.first().texto,
                 QStringLiteral("Este proceso elimina la imagen de la base de datos, ¿ Desea continuar ?"));
        QCOMPARE(msg->vistos.first().estilo, 36);
        QCOMPARE(msg->vistos.first().titulo, TituloMensajes);
        if (respuesta == Msg::vbNo) {
            QCOMPARE(msg->vistos.size(), 1);
            QCOMPARE(Galeria().size(), 4);
            QCOMPARE(Id(), QStringLiteral("20"));
            return;
        }
        QCOMPARE(msg->Textos().last(), QStringLiteral("Operación realizada"));
        // LeeImagen gives an empty result for a number that is not stored.
        QVERIFY(!Platos::LeeImagen(20));
        QCOMPARE(Galeria().size(), 3);
        // The gallery is read again and shows its first picture.
        QCOMPARE(Id(), QStringLiteral("4"));
        // The form's own recordset must have lost the row too, or the navigator would still step
        // onto the deleted picture.
        QCOMPARE(f->Galeria()->RecordCount(), 3);
    }

    // The print: the record's meals that have a picture, each with its picture and comment,
    // rendered to PDF; a record whose pictures are all gone, or none loaded, gives an
    // empty report.
    void imprime() {
        QTemporaryDir pdf;
        // Must be set before printing, so that the PDF goes to a temporary folder that disappears
        // with the test.
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        Abre();
        ClicFila(f, QStringLiteral("DG1"), 1);
        Pulsa(QStringLiteral("cmdImprimir"));
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Texto();
        for (const char* t :
             {"Consultorio Central", "Distribución gráfica de Alimentos.", "GÓMEZ RAÚL", "01/03/2024",
              "marzo", "Ana Pérez", "Desayuno", "Desayuno liviano", "Merienda", "Merienda con fruta"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        // Lunch and dinner have no picture in record 1, so the report leaves them out.
        QVERIFY(!texto.contains(QStringLiteral("Almuerzo")));
        QVERIFY(!texto.contains(QStringLiteral("Cena")));
        const auto salida = ModCrystal::SalidasPruebas().first();
        // Takes the middle pixel of the images on the report's pages, in drawing order, which
        // checks that the right picture stands with the right meal: 4 for breakfast, then 7.
        QList<QColor> colores;
        for (const auto& p : salida.documento.paginas)
            for (const auto& t : p.trazos)
                if (t.tipo == Informes::Trazo::Tipo::Imagen)
                    colores << QColor(t.imagen.pixel(t.imagen.width() / 2, t.imagen.height() / 2));
        QCOMPARE(colores, (QList<QColor>{kRojo, kVerde}));
        QProcess imagenes;
        // Runs the external pdfimages tool, so it must be installed and on the path; if it cannot
        // start, waitForFinished returns false and the check below fails.
        imagenes.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), salida.pdf});
        QVERIFY(imagenes.waitForFinished(30000));
        int dibujadas = 0;
        // In the tool's table the third column is the type. Counting "image" there skips the
        // heading lines and entries of other types, such as masks.
        for (const QString& l : QString::fromUtf8(imagenes.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (l.simplified().section(QLatin1Char(' '), 2, 2) == QLatin1String("image")) ++dibujadas;
        QCOMPARE(dibujadas, 2);
    }

    // Three ways for the report to end up without meals: the picture is gone from the gallery, no
    // record is chosen, or the record has no detail rows.
    void imprimeVacio_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("sin imágenes en la galería") << "borradas";
        QTest::newRow("ninguno cargado") << "ninguno";
        QTest::newRow("sin imágenes asignadas") << "sin asignar";
    }
    void imprimeVacio() {
        QFETCH(QString, caso);
        QTemporaryDir pdf;
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        // Removes the single picture of record 2 but leaves the detail row that names it, so the
        // report finds an assignment with no picture behind it.
        if (caso == QLatin1String("borradas"))
            Ejecuta(QStringLiteral("DELETE FROM nPlatosImagenes WHERE IdRegistro = 12"));
        if (caso == QLatin1String("sin asignar"))
            Ejecuta(QStringLiteral("DELETE FROM nPlatosDetalles WHERE IdRegistro = 2"));
        Abre();
        if (caso != QLatin1String("ninguno")) ClicFila(f, QStringLiteral("DG1"), 0);
        Pulsa(QStringLiteral("cmdImprimir"));
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Texto();
        QVERIFY(texto.contains(QStringLiteral("Distribución gráfica de Alimentos.")));
        // The title is still printed but the patient's name is not, even in the rows where a
        // record is loaded.
        QVERIFY(!texto.contains(QStringLiteral("GÓMEZ")));
        QVERIFY(!texto.contains(QStringLiteral("Almuerzo")));
    }

    // After "&Cancelar" the print is still the record last loaded.
    void imprimeTrasCancelar() {
        QTemporaryDir pdf;
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        Abre();
        ClicFila(f, QStringLiteral("DG1"), 1);
        Pulsa(QStringLiteral("cmdModificar"));
        Pulsa(QStringLiteral("cmdCancelar"));
        // The number box is already empty here, so the report cannot be taking its record from it.
        QCOMPARE(Caja(f, 0), QString());
        Pulsa(QStringLiteral("cmdImprimir"));
        const QString texto = Texto();
        QVERIFY(texto.contains(QStringLiteral("Merienda con fruta")));
    }

    // Stored bytes that are no picture show nothing, never an error, in every reader.
    void bytesQueNoSonImagen() {
        QTemporaryDir pdf;
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        // Plain text stored as picture 30, the highest number, so the navigator's last button
        // reaches it. The update below gives it to breakfast of record 1.
        Imagen(30, QByteArray("no es una imagen"));
        Ejecuta(QStringLiteral(
            "UPDATE nPlatosDetalles SET IdImagen = 30 WHERE IdRegistro = 1 AND IdPlatoIngesta = 1"));
        Abre();
        ClicFila(f, QStringLiteral("DG1"), 1);
        QVERIFY(!Centro(Etiqueta(QStringLiteral("Picture1"))).isValid());
        // The ball is green although the box is empty: it follows the assigned number, not whether
        // the bytes can be shown.
        QVERIFY(Verde());
        Pulsa(QStringLiteral("cmdImprimir"));
        // Unlike a picture missing from the gallery, an unreadable one keeps its meal in the
        // report with its comment.
        QVERIFY(Texto().contains(QStringLiteral("Desayuno liviano")));
        Pulsa(QStringLiteral("cmdModificar"));
        Navega(QStringLiteral("3"));
        QCOMPARE(Id(), QStringLiteral("30"));
        QVERIFY(!Centro(Etiqueta(QStringLiteral("Picture2"))).isValid());
        // Starts as false, so the test fails if the enlarged view never opens.
        bool blanca = false;
        Prueba::ContestaModal([&](QWidget* w) {
            blanca = Centro(w->findChild<QLabel*>(QStringLiteral("Picture1"))) == QColor();
            w->close();
        });
        QTest::mouseClick(Etiqueta(QStringLiteral("Picture2")), Qt::LeftButton);
        QVERIFY(blanca);
        QVERIFY(msg->vistos.isEmpty());
    }

    // The enlarged view: a tool window without caption showing the gallery's picture, drawn
    // again each time it is activated.
    void vistaAmpliada() {
        Abre();
        Pulsa(QStringLiteral("cmdAgregar"));
        // Filled in while the view is open and compared after the click has returned, since a
        // failed QCOMPARE inside the lambda would leave just the lambda and not the test.
        QColor visto, otraVez;
        bool activas = false;
        Qt::WindowFlags banderas;
        QSize tamano;
        QString nombre;
        Prueba::ContestaModal([&](QWidget* w) {
            nombre = w->objectName();
            banderas = w->windowFlags();
            tamano = w->size();
            visto = Centro(w->findChild<QLabel*>(QStringLiteral("Picture1")));
            // Another window of the program comes in front, the picture changes, and the
            // view is activated again.
            Ejecuta(QStringLiteral("UPDATE nPlatosImagenes SET Imagen = ? WHERE IdRegistro = 4"),
                    {Bmp(kAzul)});
            QWidget otra;
            otra.show();
            otra.activateWindow();
            activas = QTest::qWaitForWindowActive(&otra);
            w->activateWindow();
            // The wait stands first in the expression so that it runs even if the first one
            // failed; activas ends as true only if both windows became active.
            activas = QTest::qWaitForWindowActive(w) && activas;
            otraVez = Centro(w->findChild<QLabel*>(QStringLiteral("Picture1")));
            // A click on the picture is what closes the view; the check for an active modal widget
            // further down relies on it.
            QTest::mouseClick(w->findChild<QLabel*>(QStringLiteral("Picture1")), Qt::LeftButton);
        });
        QTest::mouseClick(Etiqueta(QStringLiteral("Picture2")), Qt::LeftButton);
        QCOMPARE(nombre, QStringLiteral("frmGraficarPlatoMuestra"));
        QVERIFY(banderas.testFlag(Qt::Tool));
        QVERIFY(!banderas.testFlag(Qt::WindowTitleHint));
        QVERIFY(!banderas.testFlag(Qt::WindowMinimizeButtonHint) &&
                !banderas.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(tamano, QSize(Px(5520), Px(4215)));
        // Red before the change and blue after it: the view reads the table again on activation
        // and does not reuse the image it opened with.
        QCOMPARE(visto, kRojo);
        QVERIFY(activas);
        QCOMPARE(otraVez, kAzul);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(msg->vistos.isEmpty());
    }

    // "Crear nueva imagen ..." opens the designer beside the record, modeless.
    void abreDisenador() {
        Abre();
        Pulsa(QStringLiteral("cmdAgregar"));
        Pulsa(QStringLiteral("cmdIMGNueva"));
        QWidget* d = Ventanas::Busca(QStringLiteral("frmGraficarImagen"));
        QVERIFY(d && d->isVisible());
        // Modeless, so the record stays reachable and in edit mode while a picture is being drawn.
        QVERIFY(!d->isModal());
        QVERIFY(VuelveDeDialogo);
        QVERIFY(Editando());
        // A window of its own that does not close with this click's return, so the test closes it.
        d->close();
    }

    // The patient launcher opens the screen by name.
    void abrePorNombre() {
        QWidget* w = Ventanas::AbrePantalla(QStringLiteral("frmGraficarPlato"));
        QVERIFY(w && w->objectName() == QLatin1String("frmGraficarPlato"));
        // A second request returns the window already open instead of creating another.
        QCOMPARE(Ventanas::AbrePantalla(QStringLiteral("frmGraficarPlato")), w);
        // This window was not opened through the usual helper, so it is closed by hand.
        w->close();
        QVERIFY(msg->vistos.isEmpty());
    }

    // As the README shows them, with every text whole (saved when TAVELO_CAPTURAS names a
    // folder): a record in browse mode, the gallery while editing, the enlarged view.
    void capturas() {
        // Replaces the plain colour squares with drawn pies before the form opens, so the captures
        // look like real plates. Numbers and assignments stay as init made them.
        Ejecuta(QStringLiteral("UPDATE nPlatosImagenes SET Imagen = ? WHERE IdRegistro = 4"),
                {PlatoTorta({50, 25, 25})});
        Ejecuta(QStringLiteral("UPDATE nPlatosImagenes SET Imagen = ? WHERE IdRegistro = 7"),
                {PlatoTorta({30, 20, 30, 20})});
        Ejecuta(QStringLiteral("UPDATE nPlatosImagenes SET Imagen = ? WHERE IdRegistro = 12"),
                {PlatoTorta({25, 25, 15, 15, 10, 10})});
        Ejecuta(
            QStringLiteral("UPDATE nPlatos SET Observaciones = 'Plan de descenso de peso, primera semana' "
                           "WHERE IdRegistro = 1"));
        QVERIFY(AbreActiva());
        ClicFila(f, QStringLiteral("DG1"), 1);
        // A short pause lets pending paint and layout events run before texts are measured and the
        // window is captured.
        QTest::qWait(50);
        QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("platos"));
        Pulsa(QStringLiteral("cmdModificar"));
        // Meal 3 has picture 7 while the gallery moves to 12, so the capture shows two different
        // plates.
        Elige(2);
        Navega(QStringLiteral("3"));
        QTest::qWait(50);
        cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("platos-galeria"));
        QColor vista;
        // The enlarged view exists only during the click below, so its capture has to be taken
        // from inside the handler.
        Prueba::ContestaModal([&](QWidget* w) {
            QTest::qWait(50);
            vista = Centro(w->findChild<QLabel*>(QStringLiteral("Picture1")));
            Prueba::Captura(w, QStringLiteral("platos-ampliada"));
            w->close();
        });
        QTest::mouseClick(Etiqueta(QStringLiteral("Picture2")), Qt::LeftButton);
        QVERIFY(vista.isValid());
    }
};

// Creates the application object the widgets need and runs the private slots. The moc file is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TstFrmGraficarPlato)
#include "tst_frmgraficarplato.moc"
