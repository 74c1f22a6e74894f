// The evaluation screen: its grids from the catalogues, the evaluation shown with its
// indices, the save of four tables in one transaction, the delete and the print.
#include "anthropometry/frmantropometrianuevo.h"
#include "anthropometry/pantallas.h"
#include "tests/anthropometry/antropometria_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/reports/informes.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"

#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace AbmPrueba;
using namespace AntropometriaPrueba;
using namespace ModZelt;

namespace {

// The patient key doubles as the document number: carga expects the header's number box to show
// this same value.
const qlonglong kPaciente = 30111222;

// The birthday lies ten days in the past, so the age has already turned 35 and a run that crosses
// midnight can't change it.
QDate Nacimiento() {
    return QDate::currentDate().addYears(-35).addDays(-10);
}

} // namespace

// Qt Test runs each private slot as a test in the order declared, with init before and cleanup
// after every one, and once per row where a _data slot exists. The screen f exists only after
// Abre(), so rows, globals and permissions that must be in place at opening are set before that
// call.
class TstFrmAntropometriaNuevo : public QObject, public Escenario<frmAntropometriaNuevo> {
    Q_OBJECT

    FlexGrid* Datos() { return f->findChild<FlexGrid*>(QStringLiteral("FlexDatos")); }
    FlexGrid* Eva() { return f->findChild<FlexGrid*>(QStringLiteral("FlexEva")); }
    QString Cabecera(int i) {
        return f->findChild<QLineEdit*>(QStringLiteral("txtConsulta_%1").arg(i))->text();
    }
    QString Etiqueta(const char* nombre) {
        return f->findChild<QLabel*>(QString::fromLatin1(nombre))->text();
    }
    // The marker is handed back as a QImage because QImage compares by content. That lets a test
    // check the picture in a grid cell against one of the form's four hidden labels.
    QImage Imagen(int i) {
        return f->findChild<QLabel*>(QStringLiteral("Image%1").arg(i))->pixmap().toImage();
    }
    // Edit mode is read from outside, by whether the accept button is enabled, so the tests see
    // the mode as a user would.
    bool Editando() { return Habilitado(f, "cmdAceptar"); }
    void Pulsa(const char* b) { Prueba::Pulsa(f, QString::fromLatin1(b)); }
    // The value cell of a datum, found by its key.
    int FilaDato(int id) {
        // Row 0 is the heading, so the search starts at 1. With the six fixed data shown, key 28
        // is found in row 5; a key that isn't shown gives -1.
        for (int r = 1; r < Datos()->Rows(); ++r)
            if (Datos()->TextMatrix(r, 0) == QString::number(id)) return r;
        return -1;
    }
    // The text goes straight into the cell, past the editor and its key filter. validacion relies
    // on this to plant a value such as 7a that can't be typed. The datum must be one of those
    // shown, because the row found is used as it comes.
    void Valor(int id, const QString& texto) { Datos()->TextMatrix(FilaDato(id), 2, texto); }
    QString Valor(int id) { return Datos()->TextMatrix(FilaDato(id), 2); }
    QLineEdit* Txt() { return f->findChild<QLineEdit*>(QStringLiteral("txt")); }
    // A mouse click on a cell of the data grid.
    void ClicCelda(int fila, int columna) {
        // Grid rows count the heading and model rows don't, hence the minus one: grid row 2 is
        // model row 1. The rectangle is in viewport coordinates, so the click below has to go to
        // the viewport and not to the grid itself.
        const QRect r = Datos()->visualRect(Datos()->model()->index(fila - 1, columna));
        QTest::mouseClick(Datos()->viewport(), Qt::LeftButton, {}, r.center());
    }
    void Activa() {
        // Keyboard focus exists only in an active window. Tests that check hasFocus or type into
        // the editor call this right after Abre().
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    // The four tables as rows, to compare before and after.
    QStringList Tablas() {
        // Every query has an ORDER BY, so unchanged tables give equal lists whatever order the
        // database returns rows in. One comparison of two such lists then shows whether a save or
        // delete left anything behind.
        QStringList r;
        r << Filas(
            QStringLiteral("SELECT IdRegistro, IdPadron, Fecha, PesoIdeal, PICorregido, Observaciones, "
                           "IdUsuario FROM nAntropometria ORDER BY IdRegistro"));
        r << Filas(QStringLiteral("SELECT * FROM nAntropometriaDetallesDatos ORDER BY IdRegistro, IdDatos"));
        r << Filas(
            QStringLiteral("SELECT * FROM nAntropometriaDetallesFormulas ORDER BY IdRegistro, IdFormula"));
        r << Filas(QStringLiteral("SELECT IdPadron, Talla, Peso FROM Padron ORDER BY IdPadron"));
        return r;
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        // Set again for every test because grabaNueva switches to es_MX, while most expected
        // texts, such as 72,5, need the decimal comma.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        PreparaCaso();
        // The flags outlive the screen: without this reset, the menu flag that graficar turns off
        // would still hold in the tests after it.
        Permisos::LimpiaFlags();
        // 35 years old whatever the day the tests run.
        Paciente(kPaciente, QStringLiteral("GÓMEZ RAÚL"), QStringLiteral("VARON"), Nacimiento(),
                 QStringLiteral("170"), QStringLiteral("80"));
        // This patient has no birth date, height or weight, and serves the tests that need
        // somebody other than the main patient.
        Paciente(40, QStringLiteral("LÓPEZ ANA"), QStringLiteral("MUJER"), QVariant());
        // Each entry is a datum key and its stored value, with a decimal point whatever the
        // locale. The 70 is the ideal weight, and the optional last argument, 72.5 in the next
        // call, is the corrected one. March holds all six fixed data and May only three, so the
        // tests can see how gaps are shown.
        Evaluacion(1, kPaciente, "2024-03-01", 70, QStringLiteral("marzo"),
                   {"1=175", "2=80", "26=82", "27=95", "28=100", "29=17"});
        Evaluacion(2, kPaciente, "2024-05-01", 70, QStringLiteral("mayo"), {"1=175", "2=70.5", "29=17"},
                   72.5);
        // An evaluation of another patient, with the latest date of all: it must not appear in the
        // main patient's list, yet it takes number 3, so the next new evaluation gets 4.
        Evaluacion(3, 40, "2024-06-01", 55, QStringLiteral("de otra"), {"1=160", "2=50"});
        // The screen takes its patient from this global when it opens. A test that wants another
        // patient overwrites it before calling Abre().
        IdPadronActual = QString::number(kPaciente);
    }
    void cleanup() { CierraCaso(); }

    void carga() {
        // Opens on the main patient, whose May evaluation is expected to be shown without any
        // click in the list.
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Antropometría"));
        QCOMPARE(Cabecera(3), QStringLiteral("GÓMEZ RAÚL"));
        QCOMPARE(Cabecera(5), QString::number(kPaciente));
        QCOMPARE(Cabecera(7), QStringLiteral("VARON"));
        QCOMPARE(Cabecera(8), QStringLiteral("35"));
        // isVisibleTo asks whether the box would show if the form did, so the answer doesn't
        // depend on the window being on screen yet.
        for (int i : {0, 1, 2, 4, 6})
            QVERIFY(!f->findChild<QLineEdit*>(QStringLiteral("txtConsulta_%1").arg(i))->isVisibleTo(f));
        // The shown data by group and order, the indices by order, no spare row.
        QCOMPARE(Columna(Datos(), 0), (QStringList{"1", "2", "26", "27", "28", "29"}));
        QCOMPARE(Columna(Datos(), 1),
                 (QStringList{"Talla (cm)", "Peso (kg)", "Peso Habitual (kg)", "Circunferencia Cintura (cm)",
                              "Circunferencia Cadera (cm)", "Circunferencia Muñeca (cm)"}));
        QCOMPARE(Columna(Eva(), 0), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        QCOMPARE(Columna(Eva(), 1),
                 (QStringList{"IMC", "Contextura Corporal", "% Peso Ideal", "% Masa Grasa", "% Sobrepeso",
                              "% Cambio de Peso (PCP)", "Indice Cintura / Cadera"}));
        // The newest evaluation, its values in the workstation's form and its indices.
        QCOMPARE(f->findChild<QTableView*>(QStringLiteral("DG1"))->model()->rowCount(), 2);
        QCOMPARE(Caja(f, 3), QStringLiteral("70"));
        QCOMPARE(Caja(f, 4), QStringLiteral("72,5"));
        QCOMPARE(Caja(f, 5), QStringLiteral("mayo"));
        QCOMPARE(f->findChild<QDateEdit*>(QStringLiteral("DT1"))->date(), QDate(2024, 5, 1));
        // May stores only data 1, 2 and 29; the three it lacks are shown as 0, not as blanks. The
        // stored 70.5 appears with a comma.
        QCOMPARE(Columna(Datos(), 2), (QStringList{"175", "70,5", "0", "0", "0", "17"}));
        // 70.5 kg over 1.75 m squared is 70.5 / 3.0625 = 23.02, shown as 23 without a trailing
        // decimal.
        QCOMPARE(Celda(Eva(), 1, 2), QStringLiteral("23"));
        QCOMPARE(Celda(Eva(), 1, 3), QStringLiteral("Peso Normal"));
        QCOMPARE(Marca(Eva(), 1), Imagen(1));
        // Height over wrist: 175 / 17 = 10.29, rounded to 10,3.
        QCOMPARE(Celda(Eva(), 2, 2), QStringLiteral("10,3"));
        QCOMPARE(Celda(Eva(), 2, 3), QStringLiteral("Mediana"));
        // This row gets its text even though the usual weight is 0 here and no change can be
        // worked out from it.
        QCOMPARE(Celda(Eva(), 6, 3), QStringLiteral("Ver tabla de valores"));
        QCOMPARE(Etiqueta("lblSexo"), QStringLiteral("V"));
        QCOMPARE(Etiqueta("lblTalla"), QStringLiteral("175"));
        QCOMPARE(Etiqueta("lblPeso"), QStringLiteral("70,5"));
        QCOMPARE(Etiqueta("lblIMC"), QStringLiteral("23"));
        // An evaluation is on screen but the form is still browsing: its field frame is disabled
        // until Nuevo or Editar is pressed.
        QVERIFY(!Editando());
        QVERIFY(!Habilitado(f, "Frame1"));
        QVERIFY(Habilitado(f, "cmdGraficar"));
    }

    // The screen's own texts, hidden boxes and buttons left to right.
    void textos() {
        Abre();
        const QList<QPair<const char*, const char*>> etiquetas{{"lblFecha", "Fecha:"},
                                                               {"lblLabels_3", "Peso Ideal:"},
                                                               {"lblLabels_4", "PI Corregido:"},
                                                               {"lblLabels_5", "Observaciones:"},
                                                               {"lblDatos", "Datos Antropométricos"},
                                                               {"lblEva", "Evaluación Antropométrica"},
                                                               {"lblConsulta_3", "Paciente:"},
                                                               {"lblConsulta_5", "Nº Doc:"},
                                                               {"lblConsulta_7", "Sexo:"},
                                                               {"lblConsulta_8", "Edad:"}};
        for (const auto& e : etiquetas) {
            auto* l = f->findChild<QLabel*>(QString::fromLatin1(e.first));
            QVERIFY2(l && l->isVisibleTo(f), e.first);
            // The expected texts hold accents and the sign in Nº, so they are read as UTF-8;
            // object names are plain ASCII and fromLatin1 is enough for them.
            QCOMPARE(l->text(), QString::fromUtf8(e.second));
        }
        for (int i : {0, 1, 2, 6})
            QVERIFY(!f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(i))->isVisibleTo(f));
        for (const char* n :
             {"lblSexo", "lblTalla", "lblPeso", "lblIMC", "Image1", "Image2", "Image3", "Image4"})
            QVERIFY2(!f->findChild<QLabel*>(QString::fromLatin1(n))->isVisibleTo(f), n);
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("XpBs1"))->text(), QStringLiteral("&Calcular"));
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("cmdPesoIdea"))->toolTip(),
                 QStringLiteral("Calcular Peso Ideal"));
        const QStringList nombres{"cmdAgregar",  "cmdAceptar",  "cmdCancelar", "cmdModificar",
                                  "cmdEliminar", "cmdImprimir", "cmdGraficar", "cmdSalir"};
        const QStringList textos{"&Nuevo",    "&Aceptar",  "&Cancelar", "&Editar",
                                 "&Eliminar", "&Imprimir", "&Graficar", "&Salir"};
        // Starting at -1 lets the first button sit at x = 0. Each later one must start strictly to
        // the right of the one before, so two buttons at the same place fail as well.
        int x = -1;
        for (int i = 0; i < nombres.size(); ++i) {
            auto* b = f->findChild<QPushButton*>(nombres[i]);
            QVERIFY2(b && b->isVisibleTo(f), qPrintable(nombres[i]));
            QCOMPARE(b->text(), textos[i]);
            QVERIFY(b->x() > x);
            x = b->x();
        }
        // Markers are 16 x 16 dots in the four colours.
        const QColor colores[] = {{0, 210, 53}, {250, 236, 58}, {255, 128, 0}, {255, 0, 0}};
        // The labels are numbered from 1 and the colours from 0, hence i - 1. The pixel read is at
        // the centre of the square, away from any border or rounded corner.
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(Imagen(i).size(), QSize(16, 16));
            QCOMPARE(QColor(Imagen(i).pixel(8, 8)), colores[i - 1]);
        }
    }

    // Captions whole and nothing overlapping, grids' columns in sight.
    void disposicion() {
        Abre();
        // Geometry is final only once the window has been laid out and exposed; measured earlier,
        // column widths and positions could still be the initial ones.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // The cast gives the braced list a single element type. Form, frames and button panel are
        // checked one by one, and the object name goes into the message to tell which of them
        // failed.
        for (QWidget* marco : {static_cast<QWidget*>(f), f->findChild<QWidget*>(QStringLiteral("Frame4")),
                               f->findChild<QWidget*>(QStringLiteral("Frame1")),
                               f->findChild<QWidget*>(QStringLiteral("PanelBotones"))}) {
            const QString falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(marco->objectName() + QStringLiteral(": ") + falla));
        }
        for (FlexGrid* g : {Datos(), Eva()}) {
            // Adds up the visible columns only, a hidden one counting as 0. A sum wider than the
            // viewport would push part of the grid out of sight.
            int ancho = 0;
            for (int c = 0; c < g->Cols(); ++c)
                ancho += g->isColumnHidden(c) ? 0 : g->columnWidth(c);
            QVERIFY2(ancho <= g->viewport()->width(), qPrintable(g->objectName()));
        }
        QVERIFY(f->width() <= 1024 && f->height() <= 740);
        // The widest numbers and classes fit their cells.
        auto cabe = [](FlexGrid* g, int columna, const QString& texto) {
            // The text must fit with 8 pixels to spare, measured in the grid's own font, so the
            // cell's margins don't cut it.
            return g->fontMetrics().horizontalAdvance(texto) + 8 <= g->columnWidth(columna);
        };
        for (const char* v : {"-100,5", "180,55", "1234,5"})
            QVERIFY2(cabe(Datos(), 2, QString::fromLatin1(v)) && cabe(Eva(), 2, QString::fromLatin1(v)), v);
        for (const char* c : {"Desnutrición Moderada", "No presenta Obesidad", "Obesidad Androide",
                              "Ver tabla de valores", "Obesidad Mórbida"})
            QVERIFY2(cabe(Eva(), 3, QString::fromUtf8(c)), c);
        for (const char* c : {"Circunferencia Cintura (cm)", "Circ. Media del Brazo (cm)"})
            QVERIFY2(cabe(Datos(), 1, QString::fromUtf8(c)), c);
        auto* lista = f->findChild<QTableView*>(QStringLiteral("DG1"));
        QVERIFY(lista->fontMetrics().horizontalAdvance(QStringLiteral("30/12/2024")) + 8 <=
                lista->columnWidth(2));
    }

    // The grids hold one row per catalogue row, no spare one; an empty catalogue leaves one
    // empty row. Rows alternate the window colour and the stripe.
    void llenadoDeGrillas_data() {
        // activos lists the data to switch on and filas the keys expected in the grid, in order.
        // In the case 1,4,3 the expected order is 1, 3, 4, which shows that the catalogue's order
        // decides and not the order of switching on. Key 0 must count as an ordinary row.
        QTest::addColumn<QString>("activos");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("los fijos") << "1,2,26,27,28,29" << QStringList{"1", "2", "26", "27", "28", "29"};
        QTest::newRow("uno solo") << "27" << QStringList{"27"};
        QTest::newRow("ninguno") << "" << QStringList{""};
        QTest::newRow("otro grupo en su orden") << "1,4,3" << QStringList{"1", "3", "4"};
        QTest::newRow("la fila 0 marcada") << "0,2" << QStringList{"0", "2"};
    }
    void llenadoDeGrillas() {
        QFETCH(QString, activos);
        QFETCH(QStringList, filas);
        // With no evaluation stored, nothing overwrites the value column, so what is checked is
        // the initial filling alone.
        Paciente(41, QStringLiteral("SIN EVALUACIONES"), QStringLiteral("MUJER"), QVariant());
        IdPadronActual = QStringLiteral("41");
        Ejecuta(QStringLiteral("UPDATE nAntropometriaDatos SET Activo = 'N'"));
        // Skipping empty parts matters for the case with no active data: an empty text would
        // otherwise yield one empty id, which toInt turns into 0, a real key in the catalogue.
        for (const QString& id : activos.split(QLatin1Char(','), Qt::SkipEmptyParts))
            Ejecuta(QStringLiteral("UPDATE nAntropometriaDatos SET Activo = 'S' WHERE IdRegistro = ?"),
                    {id.toInt()});
        Abre();
        QCOMPARE(Datos()->Rows(), filas.size() + 1);
        QCOMPARE(Columna(Datos(), 0), filas);
        for (int r = 1; r < Datos()->Rows(); ++r) {
            // A row with a datum starts at 0, while the single empty row left by an empty
            // catalogue has no value either.
            QCOMPARE(Datos()->TextMatrix(r, 2), filas[r - 1].isEmpty() ? QString() : QStringLiteral("0"));
            if (filas[r - 1].isEmpty()) continue;
            // Odd rows take the window colour and even ones the stripe, counted with the heading
            // as row 0, so the first datum is unstriped.
            QCOMPARE(Datos()->Fondo(r, 1), r % 2 ? ColorFondoVentana() : ColorFranja);
        }
        // Seven indices plus the heading. Hiding data doesn't touch this grid.
        QCOMPARE(Eva()->Rows(), 8);
        QCOMPARE(Eva()->Fondo(2, 3), ColorFranja);
        QCOMPARE(Eva()->Fondo(3, 3), ColorFondoVentana());
    }

    void sinEvaluaciones() {
        IdPadronActual = QStringLiteral("40");
        // Evaluation 3 is this patient's only one. Deleting its header row is enough to empty the
        // list; its detail rows may stay.
        Ejecuta(QStringLiteral("DELETE FROM nAntropometria WHERE IdPadron = 40"));
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->findChild<QTableView*>(QStringLiteral("DG1"))->model()->rowCount(), 0);
        QCOMPARE(Columna(Datos(), 2), (QStringList{"0", "0", "0", "0", "0", "0"}));
        // With nothing to show, the indices are blank while the data above are 0, so a missing
        // evaluation isn't mistaken for one whose indices came out as 0.
        QCOMPARE(Columna(Eva(), 2), QStringList(7, QString()));
        QCOMPARE(Columna(Eva(), 3), QStringList(7, QString()));
        for (const char* b : {"cmdModificar", "cmdEliminar", "cmdImprimir"}) {
            // Cleared on every turn, so the list of texts holds just the message of the button
            // pressed now.
            msg->Limpia();
            Pulsa(b);
            QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Seleccione registro")});
            QCOMPARE(msg->Ultimo().estilo, 64);
            QVERIFY(!Editando());
        }
    }

    void sinPaciente() {
        // A patient number of 0 stands for nobody chosen: the form must still open, with an empty
        // header and list and no message.
        IdPadronActual = QStringLiteral("0");
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Cabecera(3), QString());
        QCOMPARE(f->findChild<QTableView*>(QStringLiteral("DG1"))->model()->rowCount(), 0);
    }

    // "&Nuevo" keeps the data on screen as the new evaluation's start and empties the indices.
    void nuevo() {
        Abre();
        Pulsa("cmdAgregar");
        QVERIFY(Editando());
        QVERIFY(Habilitado(f, "Frame1"));
        // The new number follows the highest one stored, 3, although that evaluation belongs to
        // another patient.
        QCOMPARE(Caja(f, 0), QStringLiteral("4"));
        QCOMPARE(Caja(f, 3), QString());
        QCOMPARE(Caja(f, 4), QString());
        QCOMPARE(Caja(f, 5), QString());
        QCOMPARE(f->findChild<QDateEdit*>(QStringLiteral("DT1"))->date(), QDate::currentDate());
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>(QStringLiteral("DT1")));
        QCOMPARE(Columna(Datos(), 2), (QStringList{"175", "70,5", "0", "0", "0", "17"}));
        QCOMPARE(Columna(Eva(), 2), QStringList(7, QString()));
        QCOMPARE(Columna(Eva(), 3), QStringList(7, QString()));
        QVERIFY(Marca(Eva(), 1).isNull());
        // The hidden label goes back to 0 while the index cell is blank, so the two are not the
        // same text after Nuevo.
        QCOMPARE(Etiqueta("lblIMC"), QStringLiteral("0"));
    }

    // "&Calcular" shows value, class and marker of every index from what is on screen.
    void calcular() {
        Abre();
        Pulsa("cmdAgregar");
        // With these inputs and the wrist of 17 carried over from May: contexture 160 / 17 = 9.4;
        // ideal weight 80 / 57.5 = 139.1 %, so the excess is 39.1; weight change (76 - 80) / 76 =
        // -5.3 %, a gain being negative; waist over hip 90 / 100 = 0.9.
        Valor(1, QStringLiteral("160"));
        Valor(2, QStringLiteral("80"));
        Valor(26, QStringLiteral("76"));
        Valor(27, QStringLiteral("90"));
        Valor(28, QStringLiteral("100"));
        Escribe(f, 3, QStringLiteral("57,5"));
        Pulsa("XpBs1");
        // 80 / 2.56 is 31.25 exactly: the half goes to the even digit.
        QCOMPARE(Columna(Eva(), 2), (QStringList{"31,2", "9,4", "139,1", "29,3", "39,1", "-5,3", "0,9"}));
        QCOMPARE(Columna(Eva(), 3), (QStringList{"Obesidad 1º", "Grande", "Obesidad 1º", "Obesidad",
                                                 "Obesidad Grave", "Ver tabla de valores", "Generalizada"}));
        // Marker 4 is the last of the four colours checked in textos. The contexture in row 2 is a
        // body type with no good or bad side, so that row has no marker.
        for (int r : {1, 3, 4, 5})
            QCOMPARE(Marca(Eva(), r), Imagen(4));
        QVERIFY(Marca(Eva(), 2).isNull());
        QCOMPARE(Etiqueta("lblIMC"), QStringLiteral("31,2"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // The value editor: its keys and commits on the screen's data grid. Steps: "=x" empties
    // the box and types x; "U", "D", "E" Up, Down, Enter; "nombre" clicks the name of the
    // row below; "otra" moves the focus to the ideal weight box.
    void editor_data() {
        // desde is the grid row clicked first, fila the current row after the last step and
        // abierto whether the editor is still open. valores is the whole value column, so a commit
        // to the wrong row shows up too.
        QTest::addColumn<QString>("activos");
        QTest::addColumn<int>("desde");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<int>("fila");
        QTest::addColumn<bool>("abierto");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QStringList>("mensajes");
        const QString fijos = QStringLiteral("1,2,26,27,28,29");
        QTest::newRow("Enter confirma y baja")
            << fijos << 1 << QStringList{"=180", "E"} << 2 << true
            << QStringList{"180", "70,5", "0", "0", "0", "17"} << QStringList{};
        // Starts in row 2: 71 is committed and Down goes to row 3, where 1 is typed; Up commits it
        // and returns to row 2, and the second Up ends in row 1.
        QTest::newRow("Abajo y Arriba") << fijos << 2 << QStringList{"=71", "D", "=1", "U", "U"} << 1 << true
                                        << QStringList{"175", "71", "1", "0", "0", "17"} << QStringList{};
        QTest::newRow("Arriba en la primera se queda")
            << fijos << 1 << QStringList{"=170", "U"} << 1 << true
            << QStringList{"170", "70,5", "0", "0", "0", "17"} << QStringList{};
        QTest::newRow("Abajo en la última se queda")
            << fijos << 6 << QStringList{"=16", "D"} << 6 << true
            << QStringList{"175", "70,5", "0", "0", "0", "16"} << QStringList{};
        // Enter has no row below the sixth, so it goes up to row 5. This differs from Down, which
        // stays on the last row.
        QTest::newRow("Enter en la última de varias sube")
            << fijos << 6 << QStringList{"=18", "E"} << 5 << true
            << QStringList{"175", "70,5", "0", "0", "0", "18"} << QStringList{};
        QTest::newRow("un solo dato: Enter confirma y se queda")
            << "2" << 1 << QStringList{"=60", "E"} << 1 << true << QStringList{"60"} << QStringList{};
        // Row 1 is emptied and Enter moves to row 2, that one is emptied and Down moves to row 3,
        // and Up from there returns to row 2. All three hold 0 at the end.
        QTest::newRow("vacío con Enter o una flecha deja 0")
            << fijos << 1 << QStringList{"=", "E", "=", "D", "=", "U"} << 2 << true
            << QStringList{"0", "0", "0", "0", "0", "17"} << QStringList{};
        // Losing the focus commits the value but leaves the editor open on its row, unlike a click
        // on another cell of the grid.
        QTest::newRow("vacío y el foco a otra caja deja 0")
            << fijos << 2 << QStringList{"=", "otra"} << 2 << true
            << QStringList{"175", "0", "0", "0", "0", "17"} << QStringList{};
        // The name column can't be edited: the click commits 81 to row 3, makes row 4 current and
        // opens no editor there.
        QTest::newRow("clic en un nombre confirma y cierra")
            << fijos << 3 << QStringList{"=81", "nombre"} << 4 << false
            << QStringList{"175", "70,5", "81", "0", "0", "17"} << QStringList{};
        // The typed point becomes the locale's comma, and the x is refused with a message without
        // spoiling what was already typed. Enter then commits 72,5.
        QTest::newRow("separador y letras")
            << fijos << 2 << QStringList{"=72.5x", "E"} << 3 << true
            << QStringList{"175", "72,5", "0", "0", "0", "17"} << QStringList{"El valor debe ser un número"};
        QTest::newRow("sin datos no abre")
            << "" << 1 << QStringList{} << 1 << false << QStringList{""} << QStringList{};
    }
    void editor() {
        QFETCH(QString, activos);
        QFETCH(int, desde);
        QFETCH(QStringList, pasos);
        QFETCH(int, fila);
        QFETCH(bool, abierto);
        QFETCH(QStringList, valores);
        QFETCH(QStringList, mensajes);
        // Done before Abre() because the grids are filled from the catalogue when the screen
        // opens.
        Ejecuta(QStringLiteral("UPDATE nAntropometriaDatos SET Activo = 'N'"));
        for (const QString& id : activos.split(QLatin1Char(','), Qt::SkipEmptyParts))
            Ejecuta(QStringLiteral("UPDATE nAntropometriaDatos SET Activo = 'S' WHERE IdRegistro = ?"),
                    {id.toInt()});
        Abre();
        Activa();
        // The editor opens only in edit mode, so an addition is started before the cell is
        // clicked.
        Pulsa("cmdAgregar");
        ClicCelda(desde, 2);
        QCOMPARE(Txt()->isVisible(), !activos.isEmpty());
        if (Txt()->isVisible()) {
            QVERIFY(Txt()->hasFocus());
            // The whole value is selected on opening, so the first key typed replaces it.
            QCOMPARE(Txt()->selectedText(), Datos()->TextMatrix(desde, 2));
            // The cell's rectangle is relative to the viewport and the editor's position to the
            // grid around it. Shifting by the viewport's position brings both to the same origin;
            // otherwise they would differ by the height of the heading.
            QCOMPARE(Txt()->geometry(), Datos()
                                            ->visualRect(Datos()->model()->index(desde - 1, 2))
                                            .translated(Datos()->viewport()->pos()));
        }
        // PasosEditor takes the key steps itself; this callback supplies the two that need the
        // form, the click on a name and the click on the ideal weight box.
        Prueba::PasosEditor(Txt(), pasos, [this](const QString& p) {
            if (p == QLatin1String("nombre"))
                ClicCelda(Datos()->Row() + 1, 1);
            else if (p == QLatin1String("otra"))
                QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("txtFields_3")), Qt::LeftButton);
        });
        QCOMPARE(Datos()->Row(), fila);
        QCOMPARE(Txt()->isVisible(), abierto);
        // While the editor is open it must mirror the cell it stands on, also after it has moved
        // to another row.
        if (abierto) QCOMPARE(Txt()->text(), Datos()->TextMatrix(fila, 2));
        QCOMPARE(Columna(Datos(), 2), valores);
        QCOMPARE(msg->Textos(), mensajes);
    }

    // A value typed and "&Aceptar" clicked at once is saved; while browsing no editor opens.
    void escritoYAceptar() {
        Abre();
        Activa();
        ClicCelda(2, 2);
        // While browsing, a click on a value cell only selects it.
        QVERIFY(!Txt()->isVisible());
        Pulsa("cmdModificar");
        ClicCelda(2, 2);
        QVERIFY(Txt()->isVisible());
        Txt()->clear();
        Prueba::Teclea(Txt(), QStringLiteral("68,25"));
        // A mouse click, not the Pulsa helper, so the button is pressed while the editor is still
        // open with uncommitted text. The save has to pick up 68,25 and store it as 68.25.
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("cmdAceptar")), Qt::LeftButton);
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(
            Filas(QStringLiteral("SELECT Valor FROM nAntropometriaDetallesDatos WHERE IdRegistro = 2 AND "
                                 "IdDatos = 2")),
            QStringList{QStringLiteral("68.25")});
        QVERIFY(!Txt()->isVisible());
        QCOMPARE(Valor(2), QStringLiteral("68,25"));
    }

    // A save writes the header, one row per grid row in each detail table and the
    // patient's height and weight, commits, and only then says so.
    void grabaNueva_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("calcula");
        QTest::newRow("coma, sin calcular") << "es_AR" << false;
        QTest::newRow("coma, calculada") << "es_AR" << true;
        QTest::newRow("punto, calculada") << "es_MX" << true;
    }
    void grabaNueva() {
        QFETCH(QString, locale);
        QFETCH(bool, calcula);
        // Must come before Abre() and before w() is used, since both the shown values and the
        // typed ones follow the current locale.
        Prueba::EstableceLocale(locale);
        // Test numbers are written with a point and turned into the form a user of the current
        // locale would type: 180.5 becomes 180,5 in es_AR and stays as it is in es_MX.
        auto w = [](const char* t) {
            return QString::fromLatin1(t).replace(QLatin1Char('.'), QLocale().decimalPoint());
        };
        Abre();
        Pulsa("cmdAgregar");
        // Later than the two stored dates, so after the save this evaluation is the newest and the
        // one the screen goes to.
        f->findChild<QDateEdit*>(QStringLiteral("DT1"))->setDate(QDate(2024, 7, 2));
        Valor(1, w("180.5"));
        Valor(2, w("90.25"));
        Valor(28, w("101"));
        Escribe(f, 3, w("75.5"));
        Escribe(f, 5, QStringLiteral("julio, con 'comillas'"));
        if (calcula) Pulsa("XpBs1");
        // Both start with values that make the checks fail, so the test can't pass if the callback
        // is never reached.
        bool abierta = true;
        qlonglong visto = -1;
        // Runs while the message is being shown. The count comes from a second connection, which
        // doesn't see uncommitted rows, so finding all seven index rows proves that the commit
        // came before the message.
        msg->alVer = [&](const QString&) {
            abierta = f->EnTransaccion();
            visto = Prueba::CuentaDesdeOtraConexion(
                *entorno,
                QStringLiteral("SELECT COUNT(*) FROM nAntropometriaDetallesFormulas WHERE IdRegistro = 4"));
        };
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(!abierta);
        QCOMPARE(visto, 7);
        QVERIFY(!Editando());
        // The corrected weight box was left empty and its column stays null. Each quote in the
        // remarks is stored as a space, which explains the double space before comillas and the
        // one after it.
        QCOMPARE(
            Filas(QStringLiteral("SELECT IdPadron, PesoIdeal, PICorregido, Observaciones, IdUsuario, Tabla "
                                 "FROM nAntropometria WHERE IdRegistro = 4")),
            QStringList{QStringLiteral("30111222|75.5|<nulo>|julio, con  comillas |1|nAntr")});
        QCOMPARE(
            FormatoFecha(ValorUnico(QStringLiteral("SELECT Fecha FROM nAntropometria WHERE IdRegistro = 4"))),
            QStringLiteral("2024-07-02"));
        // Untouched data are saved with what the grid shows: 0 for usual weight and waist, and the
        // wrist of 17 kept from May. Values are stored with a point in both locales.
        QCOMPARE(Filas(QStringLiteral(
                     "SELECT IdDatos, Valor FROM nAntropometriaDetallesDatos WHERE IdRegistro = 4 "
                     "ORDER BY IdDatos")),
                 (QStringList{"1|180.5", "2|90.25", "26|0", "27|0", "28|101", "29|17"}));
        // Saving without Calcular still writes one row per index, with 0 both as value and as
        // class.
        const QStringList sinCalcular{"1|0|0", "2|0|0", "3|0|0", "4|0|0", "5|0|0", "6|0|0", "7|0|0"};
        // 90.25 / 1.805 squared = 27.7; 180.5 / 17 = 10.6; 90.25 / 75.5 = 119.5 %, hence an excess
        // of 19.5. There is no usual weight and no waist, so the last two values are 0, and row 7
        // has no class text either.
        const QStringList calculada{"1|27.7|Sobrepeso",
                                    "2|10.6|Pequeña",
                                    "3|119.5|Sobrepeso",
                                    "4|25.1|Obesidad",
                                    "5|19.5|Sobrepeso",
                                    "6|0|Ver tabla de valores",
                                    "7|0|0"};
        QCOMPARE(
            Filas(QStringLiteral("SELECT IdFormula, Valor, Resultado FROM nAntropometriaDetallesFormulas "
                                 "WHERE IdRegistro = 4 ORDER BY IdFormula")),
            calcula ? calculada : sinCalcular);
        QCOMPARE(Filas(QStringLiteral("SELECT Talla, Peso FROM Padron WHERE IdPadron = ?"), {kPaciente}),
                 QStringList{QStringLiteral("180.5|90.25")});
        // The list is read again and the newest, the one saved, shown with its indices.
        QCOMPARE(f->findChild<QTableView*>(QStringLiteral("DG1"))->model()->rowCount(), 3);
        QCOMPARE(Caja(f, 0), QStringLiteral("4"));
        // Also expected in the run that didn't calculate and stored zeros: the shown indices are
        // worked out again from the data and not read from the index table.
        QCOMPARE(Celda(Eva(), 1, 3), QStringLiteral("Sobrepeso"));
    }

    // A database error on one data row leaves the four tables as they were, and the
    // screen in edit mode with everything typed.
    void fallaEnUnaFilaDeDatos_data() {
        QTest::addColumn<bool>("agregando");
        QTest::newRow("nueva") << true;
        QTest::newRow("modificada") << false;
    }
    void fallaEnUnaFilaDeDatos() {
        QFETCH(bool, agregando);
        // The trigger refuses datum 28, the fifth of the six grid rows, so a save going down the
        // grid has already written other rows when it fails and the rollback has something to
        // undo. Each database has its own way to raise an error inside a trigger.
        if (EsMySQL())
            Directo(QStringLiteral("CREATE TRIGGER falla_dato BEFORE INSERT ON nAntropometriaDetallesDatos "
                                   "FOR EACH ROW BEGIN IF NEW.IdDatos = 28 THEN SIGNAL SQLSTATE '45000' "
                                   "SET MESSAGE_TEXT = 'fila forzada'; END IF; END"));
        else
            Directo(QStringLiteral("CREATE TRIGGER falla_dato BEFORE INSERT ON nAntropometriaDetallesDatos "
                                   "WHEN NEW.IdDatos = 28 BEGIN SELECT RAISE(ABORT, 'fila forzada'); END"));
        Abre();
        // Taken after opening and before editing, so it holds exactly what the failed save must
        // leave.
        const QStringList antes = Tablas();
        Pulsa(agregando ? "cmdAgregar" : "cmdModificar");
        Valor(1, QStringLiteral("181"));
        Valor(28, QStringLiteral("99"));
        Escribe(f, 3, QStringLiteral("77"));
        Escribe(f, 5, QStringLiteral("no se guarda"));
        Pulsa("cmdAceptar");
        // Dropped before the first check, because a failed check leaves the test at once and the
        // trigger would stay in the database.
        Directo(QStringLiteral("DROP TRIGGER falla_dato"));
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, QStringLiteral("fila forzada"));
        QCOMPARE(Tablas(), antes);
        QVERIFY(!f->EnTransaccion());
        QVERIFY(Editando());
        // The screen must still know whether it was adding or modifying, or the retry below would
        // write the wrong kind of save.
        QCOMPARE(f->EstaAgregando(), agregando);
        QCOMPARE(Caja(f, 3), QStringLiteral("77"));
        QCOMPARE(Caja(f, 5), QStringLiteral("no se guarda"));
        QCOMPARE(Valor(1), QStringLiteral("181"));
        QCOMPARE(Valor(28), QStringLiteral("99"));
        // Once the fault is gone the same save goes through.
        msg->Limpia();
        // No value is typed again: the second attempt works only if the failed one left boxes,
        // grid and number ready to be saved.
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(Filas(QStringLiteral("SELECT Talla FROM Padron WHERE IdPadron = ?"), {kPaciente}),
                 QStringList{QStringLiteral("181")});
    }

    // The ideal weight is required and not 0 (read from its leading digits and point, so a
    // value below 1 written with a comma reads as 0); value cells must be numbers.
    void validacion_data() {
        // ideal goes into the ideal weight box and celda into the weight cell. foco is the object
        // name of the widget that must end up with the focus, txt being the grid's editor.
        QTest::addColumn<QString>("ideal");
        QTest::addColumn<QString>("celda");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("foco");
        QTest::newRow("sin peso ideal") << ""
                                        << "70"
                                        << "Ingrese Peso Ideal. "
                                        << "Error"
                                        << "txtFields_3";
        QTest::newRow("peso ideal en blanco") << "  "
                                              << "70"
                                              << "Ingrese Peso Ideal. "
                                              << "Error"
                                              << "txtFields_3";
        QTest::newRow("peso ideal 0") << "0"
                                      << "70"
                                      << "Ingrese Peso Ideal. "
                                      << "Error"
                                      << "txtFields_3";
        // Reading stops at the comma, so 0,5 gives 0 and gets the same message as an empty box.
        QTest::newRow("peso ideal 0,5") << "0,5"
                                        << "70"
                                        << "Ingrese Peso Ideal. "
                                        << "Error"
                                        << "txtFields_3";
        // The leading digit reads as 7, so this text passes the test for 0 and is refused only by
        // the later number check, with a different message and title.
        QTest::newRow("peso ideal con dos comas") << "7,0,5"
                                                  << "70"
                                                  << "El valor debe ser un número"
                                                  << "Atención"
                                                  << "txtFields_3";
        QTest::newRow("celda con dos comas") << "70"
                                             << "7,0,5"
                                             << "El valor debe ser un número"
                                             << "Atención"
                                             << "txt";
        QTest::newRow("celda con letras") << "70"
                                          << "7a"
                                          << "El valor debe ser un número"
                                          << "Atención"
                                          << "txt";
    }
    void validacion() {
        QFETCH(QString, ideal);
        QFETCH(QString, celda);
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        QFETCH(QString, foco);
        Abre();
        const QStringList antes = Tablas();
        Pulsa("cmdAgregar");
        Escribe(f, 3, ideal);
        Valor(2, celda);
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, titulo);
        QCOMPARE(f->focusWidget()->objectName(), foco);
        // Only the cell cases end in the editor; a refused ideal weight sends the focus to its own
        // box.
        if (foco == QLatin1String("txt")) {
            // The editor stands over the refused value.
            QCOMPARE(Datos()->Row(), FilaDato(2));
            QCOMPARE(Datos()->Col(), 2);
            QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txt"))->text(), celda);
        }
        QVERIFY(Editando());
        QCOMPARE(Caja(f, 3), ideal);
        QCOMPARE(Valor(2), celda);
        QCOMPARE(Tablas(), antes);
    }

    // A modification writes only the boxes that hold text, the key among them, and replaces
    // the detail rows; an older evaluation still gives the patient its height and weight.
    void modificaUnaAnterior() {
        Abre();
        // List rows count from 0 with the newest first, so 1 is the March evaluation and 0 the May
        // one.
        ClicFila(f, QStringLiteral("DG1"), 1);
        QCOMPARE(Caja(f, 5), QStringLiteral("marzo"));
        QCOMPARE(Columna(Datos(), 2), (QStringList{"175", "80", "82", "95", "100", "17"}));
        Pulsa("cmdModificar");
        QVERIFY(Editando());
        QVERIFY(f->EstaModificando());
        // Emptying a box doesn't clear what is stored: the remarks still read marzo after the
        // save, and the corrected weight, null before, stays null.
        Escribe(f, 5, QString());
        Escribe(f, 4, QString());
        Valor(2, QStringLiteral("78,5"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(Filas(QStringLiteral("SELECT Observaciones, PesoIdeal, PICorregido FROM nAntropometria "
                                      "WHERE IdRegistro = 1")),
                 QStringList{QStringLiteral("marzo|70|<nulo>")});
        QCOMPARE(
            Filas(QStringLiteral("SELECT Valor FROM nAntropometriaDetallesDatos WHERE IdRegistro = 1 AND "
                                 "IdDatos = 2")),
            QStringList{QStringLiteral("78.5")});
        QCOMPARE(Filas(QStringLiteral("SELECT Talla, Peso FROM Padron WHERE IdPadron = ?"), {kPaciente}),
                 QStringList{QStringLiteral("175|78.5")});
        // The screen shows the newest evaluation again, not the one saved.
        QCOMPARE(Caja(f, 5), QStringLiteral("mayo"));
    }

    // Re-saving after a datum was hidden drops its stored value; a height or weight "0" is
    // written to the patient as "0"; a patient column whose datum has no row stays.
    void filasDelPaciente() {
        // Hides the height before the screen opens, so its row is absent from the grid and from
        // everything the save goes through.
        Ejecuta(QStringLiteral("UPDATE nAntropometriaDatos SET Activo = 'N' WHERE IdRegistro = 1"));
        Abre();
        Pulsa("cmdModificar");
        Valor(2, QStringLiteral("0"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        // Evaluation 2 held data 1, 2 and 29. The save replaced them with one row per datum shown,
        // so 1 is gone and 26, 27 and 28 are new.
        QCOMPARE(Filas(QStringLiteral("SELECT IdDatos FROM nAntropometriaDetallesDatos WHERE IdRegistro = 2 "
                                      "ORDER BY IdDatos")),
                 (QStringList{"2", "26", "27", "28", "29"}));
        // The height keeps the patient's own 170; the 175 of the old detail row is not copied. The
        // weight takes the 0 just entered.
        QCOMPARE(Filas(QStringLiteral("SELECT Talla, Peso FROM Padron WHERE IdPadron = ?"), {kPaciente}),
                 QStringList{QStringLiteral("170|0")});
    }

    // Showing a stored evaluation writes 0 for the data it holds no value for.
    void datoSinValorMuestraCero() {
        Abre();
        // March is shown first because it has values for all six data: only then do the zeros
        // after going back to May prove that old values are overwritten and don't linger.
        ClicFila(f, QStringLiteral("DG1"), 1);
        QCOMPARE(Valor(26), QStringLiteral("82"));
        ClicFila(f, QStringLiteral("DG1"), 0);
        QCOMPARE(Columna(Datos(), 2), (QStringList{"175", "70,5", "0", "0", "0", "17"}));
        QCOMPARE(Celda(Eva(), 6, 2), QStringLiteral("0"));
        // Without a waist the pass leaves the waist-hip row as the other evaluation left it.
        QCOMPARE(Celda(Eva(), 7, 2), QStringLiteral("0,95"));
        // March's 95 / 100 gave 0,95 and this class. May has no waist, so both texts are still
        // those of March.
        QCOMPARE(Celda(Eva(), 7, 3), QStringLiteral("Generalizada"));
    }

    // "&Editar" on the number a cancelled addition left has nothing stored to modify.
    void editarTrasCancelarUnAlta() {
        Abre();
        Pulsa("cmdAgregar");
        Pulsa("cmdCancelar");
        QVERIFY(!Editando());
        // The number proposed for the addition remains in the box although no row 4 exists, so a
        // non-empty box alone doesn't mean there is something to edit.
        QCOMPARE(Caja(f, 0), QStringLiteral("4"));
        Pulsa("cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Seleccione registro")});
        QVERIFY(!Editando());
    }

    void eliminar_data() {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("sí") << int(Msg::vbYes);
        QTest::newRow("no") << int(Msg::vbNo);
    }
    void eliminar() {
        QFETCH(int, respuesta);
        // Gives evaluation 2 an index row, so the count of 0 further down shows a real delete in
        // that table too.
        Ejecuta(QStringLiteral(
            "INSERT INTO nAntropometriaDetallesFormulas (IdRegistro, IdFormula, Valor, Resultado) "
            "VALUES (2, 1, 23, 'Peso Normal')"));
        Abre();
        const QStringList antes = Tablas();
        msg->Responde(respuesta);
        bool abierta = true;
        // Called for the question and for the final message. Only the final one matters here: the
        // transaction must be closed by the time success is announced.
        msg->alVer = [&](const QString& t) {
            if (t == QStringLiteral("Operación realizada")) abierta = f->EnTransaccion();
        };
        Pulsa("cmdEliminar");
        QCOMPARE(msg->vistos.first().texto, QStringLiteral("¿Desea eliminar los Cálculos del 01/05/2024 ?"));
        QCOMPARE(msg->vistos.first().estilo, 36);
        QCOMPARE(msg->vistos.first().titulo, QStringLiteral("Atención"));
        // Answering no ends after the question, with no second message and no change in any table.
        if (respuesta == Msg::vbNo) {
            QCOMPARE(msg->vistos.size(), 1);
            QCOMPARE(Tablas(), antes);
            return;
        }
        QCOMPARE(msg->Textos().last(), QStringLiteral("Operación realizada"));
        QVERIFY(!abierta);
        for (const char* t :
             {"nAntropometria", "nAntropometriaDetallesDatos", "nAntropometriaDetallesFormulas"})
            QCOMPARE(ValorUnico(
                         QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IdRegistro = 2").arg(QLatin1String(t)))
                         .toInt(),
                     0);
        // The three evaluations hold 6, 3 and 2 data rows; without the 3 of the deleted one, 8
        // remain, so no other evaluation lost any.
        QCOMPARE(Cuenta(QStringLiteral("nAntropometriaDetallesDatos")), 8);
        // Deleting doesn't touch the patient: height and weight keep the values set in init.
        QCOMPARE(Filas(QStringLiteral("SELECT Talla, Peso FROM Padron WHERE IdPadron = ?"), {kPaciente}),
                 QStringList{QStringLiteral("170|80")});
        // The remaining evaluation is shown.
        QCOMPARE(f->findChild<QTableView*>(QStringLiteral("DG1"))->model()->rowCount(), 1);
        QCOMPARE(Caja(f, 5), QStringLiteral("marzo"));
    }

    // The print shows what is stored: the header, the data with their names and the
    // indices with theirs, in the two subreports.
    void imprime() {
        // Index 7 is stored as 0.91 although this evaluation has no waist or hip, so finding 0,91
        // in the print shows that it was read from the table and not worked out again.
        Ejecuta(QStringLiteral(
            "INSERT INTO nAntropometriaDetallesFormulas (IdRegistro, IdFormula, Valor, Resultado) "
            "VALUES (2, 1, 23, 'Peso Normal'), (2, 7, 0.91, 'Generalizada')"));
        // The folder is removed when this object goes out of scope, so it must live until the
        // report has been read.
        QTemporaryDir pdf;
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        Abre();
        Pulsa("cmdImprimir");
        QVERIFY(msg->vistos.isEmpty());
        const QString texto =
            Prueba::TextoInformeUnico(QStringLiteral("Antropometria.rpt"), QStringLiteral("Antropometria"));
        for (const char* t :
             {"Consultorio Central", "Antropometria", "GÓMEZ RAÚL", "01/05/2024", "mayo",
              "Datos Antropométricos", "Talla (cm)", "175", "Peso (kg)", "70,5", "Circunferencia Muñeca (cm)",
              "Evaluación Antropométrica", "IMC", "23", "Indice Cintura / Cadera", "0,91"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        // The stored class is left out of the print; just the index's name and value appear.
        QVERIFY(!texto.contains(QStringLiteral("Peso Normal")));
        // The usual weight has no stored row for this evaluation, so it isn't printed, whereas the
        // screen shows it as 0.
        QVERIFY(!texto.contains(QStringLiteral("Peso Habitual")));
        // Three stored data, 1, 2 and 29, and the two indices inserted above. The pointer is
        // tested first because it is dereferenced right after.
        QVERIFY(ModCrystal::RsSubinformes[1] && ModCrystal::RsSubinformes[1]->RecordCount() == 3);
        QVERIFY(ModCrystal::RsSubinformes[2] && ModCrystal::RsSubinformes[2]->RecordCount() == 2);
    }

    // A user denied "Editar" never gets an evaluation shown: nothing to print either.
    void sinDerechoAEditar() {
        // The 0 is the right to edit, as the disabled button below confirms; the other rights stay
        // granted.
        Derechos(QStringLiteral("frmAntropometriaNuevo"), 1, 0, 1, 1);
        Abre();
        QVERIFY(!Habilitado(f, "cmdModificar"));
        QCOMPARE(Caja(f, 0), QString());
        // Clicking a row doesn't get round the missing right: the boxes stay empty, so printing
        // finds no evaluation chosen.
        ClicFila(f, QStringLiteral("DG1"), 1);
        QCOMPARE(Caja(f, 5), QString());
        Pulsa("cmdImprimir");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Seleccione registro")});
    }

    // With no shown datum the grid's one empty row fails on the database: nothing is saved.
    void sinDatosActivos() {
        Ejecuta(QStringLiteral("UPDATE nAntropometriaDatos SET Activo = 'N'"));
        Abre();
        const QStringList antes = Tablas();
        Pulsa("cmdAgregar");
        // A valid ideal weight gets the save past the form's own check, so the error comes from
        // writing the grid's empty row.
        Escribe(f, 3, QStringLiteral("70"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(Tablas(), antes);
        QVERIFY(Editando());
    }

    void graficar() {
        // Denies the charts to this user. The button stays enabled, and the refusal comes as a
        // message when it is pressed.
        Permisos::EstableceFlagMenu(QStringLiteral("MnuGraficas"), false);
        Abre();
        Pulsa("cmdAgregar");
        QVERIFY(Habilitado(f, "cmdGraficar"));
        Pulsa("cmdGraficar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Función deshabilitada para este Usuario")});
        QCOMPARE(msg->Ultimo().estilo, 16);
        // Set even though no chart was opened, so the flag alone doesn't tell whether a dialog was
        // really shown.
        QVERIFY(VuelveDeDialogo);
    }

    // The hand-over labels before the ideal-weight dialog: the sex and the data of the grid.
    void pesoIdeal() {
        Abre();
        Pulsa("cmdAgregar");
        Valor(1, QStringLiteral("168,5"));
        // With two commas this isn't a number, so the weight label is expected to receive 0 and
        // not the raw text.
        Valor(2, QStringLiteral("7,0,5"));
        // These globals are how the dialog's results come back. They are filled beforehand, so the
        // box shows 64,3 on return without anybody working in the dialog.
        PesoIdealPromedio = QStringLiteral("64,3");
        PesoIdealCorregido = QStringLiteral("68,1");
        Escribe(f, 4, QStringLiteral("66"));
        Pulsa("cmdPesoIdea");
        QCOMPARE(Etiqueta("lblSexo"), QStringLiteral("V"));
        QCOMPARE(Etiqueta("lblTalla"), QStringLiteral("168,5"));
        QCOMPARE(Etiqueta("lblPeso"), QStringLiteral("0"));
        QCOMPARE(Caja(f, 3), QStringLiteral("64,3"));
        // The corrected weight typed by hand stays at 66, although the global holds 68,1; only the
        // ideal weight box is replaced.
        QCOMPARE(Caja(f, 4), QStringLiteral("66"));
        QVERIFY(VuelveDeDialogo);
    }

    // As the README shows it, with every text whole: the evaluation that holds every fixed
    // datum, its value being edited (saved when TAVELO_CAPTURAS names a folder).
    void captura() {
        Abre();
        Activa();
        ClicFila(f, QStringLiteral("DG1"), 1);
        Pulsa("cmdModificar");
        ClicCelda(2, 2);
        // Lets pending layout and painting finish, so the texts are measured and the picture taken
        // in their final state.
        QTest::qWait(100);
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("antropometria"));
    }

    // The patient launcher and the main window open the screens by name.
    void abrePorNombre() {
        // Names must be registered before AbrePantalla can turn one into a window.
        RegistraPantallasAntropometria();
        for (const char* n : {"frmAntropometriaNuevo", "frmAntropometriaDatos"}) {
            QWidget* w = Ventanas::AbrePantalla(QString::fromLatin1(n));
            QVERIFY2(w && w->objectName() == QLatin1String(n), n);
            // Asking again for an open screen must return the same window, not a second copy.
            QCOMPARE(Ventanas::AbrePantalla(QString::fromLatin1(n)), w);
            w->close();
        }
        QVERIFY(msg->vistos.isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The include below is required
// because a class with Q_OBJECT is declared in a .cpp, so the code moc generates for it must be
// compiled here.
QTEST_MAIN(TstFrmAntropometriaNuevo)
#include "tst_frmantropometrianuevo.moc"
