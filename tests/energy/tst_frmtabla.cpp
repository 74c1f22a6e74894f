// The composition table screen: the layout of its grids with the patient's band, the add by
// number and by lookup with its messages, the quantity editor's keys and checks, marks and
// deletes, the target, the category choice, the group check boxes, its modes and its child
// windows behind their gates, on either engine.
#include "tests/common/disposicion.h"
#include "tests/energy/grilladieta_prueba.h"
#include "tests/energy/tablas_prueba.h"
#include "tests/foods/alimentos_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/database/numeros.h"
#include "core/screens/escala.h"
#include "core/screens/permisos.h"
#include "core/shell/frmbuscarregistro.h"
#include "core/shell/frmbuscarvariable.h"
#include "energy/frmcalorias.h"
#include "energy/frmtabla.h"
#include "energy/pantallas.h"
#include "foods/pantallas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QtTest>

using namespace TablasPrueba;
using namespace ModZelt;

namespace {

// Drives the composition table window through its grids, boxes and buttons, and compares what it
// shows with what the database holds. init stores a patient, an energy record, three foods and a
// set of intakes before any window opens, because the screen reads them while loading. A case then
// opens the window, enters edit mode with cmdAgregar or cmdModificar, adds lines and either
// cancels or saves. Program-wide values such as IdPadronActual, VuelveDeDialogo and the menu flags
// are shared between cases, so their order of setting matters.
constexpr qlonglong Paciente = 20111222;

// The two foods of most cases, per 100 g: milk (protective) and bread.
void Alimentos() {
    // Groups 3 and 4 are the ones the three foods below refer to.
    AlimentosPrueba::Grupo(3, QStringLiteral("Lácteos"));
    AlimentosPrueba::Grupo(4, QStringLiteral("Panificados"));
    // Each pair is a nutrient id and its amount per 100 g: 1 energy, 4 protein, 5 fat, 11
    // carbohydrate, 8 sodium, 15 calcium, 3 fibre. The expected figures of many cases come from
    // these numbers, so a change here moves them all.
    Alimento(7, "Leche entera", 3, "SI", {{1, 61}, {4, 3.2}, {5, 3.3}, {11, 4.7}, {8, 43}, {15, 113}});
    Alimento(8, "Pan francés", 4, "NO", {{1, 270}, {4, 9}, {5, 3}, {11, 56}, {8, 500}, {3, 2.7}});
    // An empty list stores a food without any nutrient value, the case alimentoSinValores needs.
    Alimento(9, "Sin valores", 4, "NO", {});
}

// A male band of 19 to 50 with a sports category read first, a women-only pregnancy category
// and a both-sexes row.
void Ingestas() {
    // Clears the intakes already in the database, so that the ten rows below alone decide the
    // expected amounts.
    Ejecuta(QStringLiteral("DELETE FROM nIngestasRecomendadas"));
    // The arguments run from row id, category number and name to the age range 19 to 50, the sex
    // as number and letter, the nutrient and its amount. Letter "V" serves men, "M" women and "N"
    // both.
    Ingesta(1, 3, "General", "A", 19, 50, 1, "V", 1, "2000");
    Ingesta(2, 3, "General", "A", 19, 50, 1, "V", 4, "56");
    Ingesta(3, 3, "General", "A", 19, 50, 1, "V", 5, "35");
    Ingesta(4, 3, "General", "A", 19, 50, 1, "V", 8, "1500");
    Ingesta(5, 3, "General", "A", 19, 50, 2, "M", 4, "46");
    // Protein has 90 here and 56 in the general category. Category 3 is read after category 1, so
    // 56 stays, while fibre, which only this category gives, keeps its 38.5.
    Ingesta(6, 1, "Deporte", "A", 19, 50, 1, "V", 4, "90");
    Ingesta(7, 1, "Deporte", "A", 19, 50, 1, "V", 15, "1000");
    Ingesta(8, 1, "Deporte", "A", 19, 50, 1, "V", 3, "38.5");
    Ingesta(9, 2, "Embarazo", "A", 19, 50, 2, "M", 4, "71");
    Ingesta(10, 3, "General", "A", 19, 50, 1, "N", 15, "1000");
}

} // namespace

// The functions before the private slots are helpers that Qt Test does not run. Among the slots, a
// name ending in _data supplies the rows of the test it is named after, and init and cleanup run
// around each row, not just around each function.
class TstFrmTabla : public QObject, public GrillaDietaPrueba::Escenario<frmTabla> {
    Q_OBJECT

    frmTabla* Abre(const QString& paciente = QString::number(Paciente)) {
        // The window takes its patient from this global while it loads, so it must be set before
        // the base opens the screen. The text "0" stands for no patient.
        IdPadronActual = paciente;
        // The qualification is needed: a plain Abre() would find this same function with its
        // default argument and call itself without end.
        Escenario::Abre();
        Prueba::EsperaVentana(f, true);
        return f;
    }
    // Column 5 of the nutrient grid holds the recommended amount. Inside the class this name hides
    // the free function that stores an intake, which is why bandasAlCargar writes the namespace in
    // front of it.
    QString Ingesta(int id) { return FlexCom()->TextMatrix(FilaNutriente(id), 5); }
    // The mark of a nutrient: "verde", "naranja" or "".
    QString Marca(int id) { return MarcaFila(FilaNutriente(id)); }
    // Reads the picture in column 4 and compares it with the images of Image1 and Image3. It has
    // to move the grid's current cell there to read it. A nutrient that is not listed gives "sin
    // fila", so it cannot be mistaken for a row without a mark.
    QString MarcaFila(int fila) {
        if (fila < 1) return QStringLiteral("sin fila");
        FlexCom()->Row(fila);
        FlexCom()->Col(4);
        const QImage i = FlexCom()->CellPicture().toImage();
        if (i.isNull()) return {};
        if (i == W<QLabel>("Image1")->pixmap().toImage()) return QStringLiteral("verde");
        if (i == W<QLabel>("Image3")->pixmap().toImage()) return QStringLiteral("naranja");
        return QStringLiteral("otra");
    }
    // The member hides the namespace's function of the same name, so the call must be qualified.
    bool Marcada(int fila) { return TablasPrueba::Marcada(Flex(), fila); }
    // Everything the nutrient grid shows.
    QStringList Nutrientes() {
        // Serves as a snapshot: objetivo and categoria compare it before and after an action to
        // show that texts and marks did not change. Row 0 is the heading and gets no mark.
        QStringList r;
        for (int f = 0; f < FlexCom()->Rows(); ++f)
            r << Fila(FlexCom(), f).join(QLatin1Char('|')) + QStringLiteral("|") +
                     (f > 0 ? MarcaFila(f) : QString());
        return r;
    }
    // Types a food number, leaves the box, types the quantity and presses Enter in it.
    void Agrega(const QString& numero, const QString& cantidad) { TablasPrueba::Agrega(f, numero, cantidad); }
    // Clicks a cell of the lines grid.
    void Clic(int fila, int columna) { EnergiaPrueba::ClicFila(Flex(), fila, columna); }
    QLineEdit* Editor() { return W<QLineEdit>("txt"); }
    // Drops the target list down and picks an energy record.
    void EligeObjetivo(const QString& texto) {
        // The list is dropped down before the choice, as a user would do. Dropping it also empties
        // the text of an earlier choice, which objetivo checks, so the helper starts from no
        // selection.
        auto* cbo = W<QComboBox>("cboCal");
        cbo->showPopup();
        cbo->hidePopup();
        AlimentosPrueba::Elige(cbo, texto);
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        // The expected texts use a comma for decimals and a dot for thousands, as in "2.000,0".
        // Without a fixed locale they would depend on the machine that runs the tests.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        // A man of 35 falls inside the 19 to 50 band that Ingestas stores for men.
        EnergiaPrueba::Paciente(Paciente, QStringLiteral("PEREZ"), QStringLiteral("VARON"),
                                QStringLiteral("170"), 35);
        // This record gives the target list its entry of 2000 kcal, which most of the saving cases
        // choose.
        EnergiaPrueba::Registro(3, Paciente, "2024-03-15");
        Alimentos();
        Ingestas();
    }
    void cleanup() {
        // A failed QCOMPARE leaves the test function at once, so whatever a case set up has to be
        // undone here. The forced failure, the menu flags and the open windows are cleared before
        // the case itself is closed.
        Prueba::QuitaFalla();
        Permisos::LimpiaFlags();
        Ventanas::DescargaTodas();
        CierraCaso();
    }

    // The launcher opens it by name; the grids are laid out for the patient's band.
    void abreConLasGrillasDelPaciente() {
        // A screen can be opened by name once it is registered. This case does not use Abre, since
        // the opening by name is what it checks, and so it sets the patient itself.
        RegistraPantallasEnergia();
        IdPadronActual = QString::number(Paciente);
        f = qobject_cast<frmTabla*>(Ventanas::AbrePantalla(QStringLiteral("frmTabla")));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral(" Tabla de composición de Alimentos"));
        QCOMPARE(Texto("txtConsulta_3"), QStringLiteral("PEREZ"));
        QCOMPARE(Texto("txtConsulta_7"), QStringLiteral("VARON"));
        QCOMPARE(Texto("txtConsulta_8"), QStringLiteral("35"));
        // The column numbers used all through the tests follow from this heading: 0 food number, 1
        // name, 2 quantity, 3 carbohydrate, 4 protein, 5 fat, 6 kcal, 7 mark, 8 protective, 9
        // household text.
        QCOMPARE(Fila(Flex(), 0, 1), (QStringList{"Alimento", "Cantidad", "Hidratos", "Proteinas", "Grasas",
                                                  "Kcal", "", "Protector", "Equivalencia"}));
        // One heading and one empty row. That pristine row is filled by the first add instead of
        // being followed by a new one.
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Fila(Flex(), 1), QStringList(10, QString()));
        // Columns 0 and 8 have no width but do hold data: the food number and the protective flag
        // are read from them in other cases.
        QCOMPARE(Flex()->ColWidth(0), 0);
        QCOMPARE(Flex()->ColWidth(8), 0);
        QCOMPARE(Fila(Flex2(), 0, 1), (QStringList{"Totales:", "0", "0", "0", "0", "0"}));
        QCOMPARE(Fila(Flex2(), 1, 1), (QStringList{"Totales según fórmula:", "0", "0", "0", "0", "0"}));
        QCOMPARE(FlexCom()->TextMatrix(0, 1), QStringLiteral("Comp. Nutricional"));
        QCOMPARE(FlexCom()->TextMatrix(0, 5), QStringLiteral("IDR"));
        // Every shown, active nutrient by Orden, its unit in its name; no marks yet.
        QCOMPARE(FlexCom()->Rows(), 34);
        // In this grid column 0 is the nutrient id, 1 the name, 2 the total, 4 the mark and 5 the
        // recommended amount. The amount has one decimal here, while a category chosen later shows
        // it as stored.
        QCOMPARE(Fila(FlexCom(), 1), (QStringList{"1", "Energía (Kcal)", "0", "1", "", "2.000,0"}));
        QCOMPARE(Marca(1), QString());
        // The band's amounts: the general category, read last, wins over the sports one.
        QCOMPARE(Ingesta(4), QStringLiteral("56,0"));
        QCOMPARE(Ingesta(8), QStringLiteral("1.500,0"));
        QCOMPARE(Ingesta(15), QStringLiteral("1.000,0"));
        // Fibre has a row only in the sports category, so the categories are merged nutrient by
        // nutrient and the last one read does not wipe out the others.
        QCOMPARE(Ingesta(3), QStringLiteral("38,5"));
        // A nutrient without any intake row shows zero.
        QCOMPARE(Ingesta(33), QStringLiteral("0,0"));
        QCOMPARE(W<QComboBox>("cboCategoria")->currentText(), QStringLiteral("General"));
        for (const char* l : {"lblCos", "lblDen", "lblAnti", "lblAli"})
            QCOMPARE(Texto(l), QStringLiteral("0"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // Browse and edit modes enable their own controls.
    void modos_data() {
        // Each control gets its own data row named after it, so a failure tells which one is
        // wrong. The flag says whether it can be used while browsing, and editing must give the
        // opposite.
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("enNavegacion");
        for (const char* c : {"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir", "cmdComentario",
                              "cmdEqui", "cmdSalir", "DG1"})
            QTest::newRow(c) << QString::fromLatin1(c) << true;
        for (const char* c :
             {"cmdAceptar", "cmdCancelar", "cmdRegistros", "cmdBuscar", "cmdAlimentos", "cmdAdd", "cmdDelete",
              "txtCantidad", "txtId", "cboCategoria", "Ch1", "Ch2", "Ch3", "Frame1"})
            QTest::newRow(c) << QString::fromLatin1(c) << false;
    }
    void modos() {
        QFETCH(QString, control);
        QFETCH(bool, enNavegacion);
        Abre();
        QCOMPARE(AbmPrueba::Usable(f, control), enNavegacion);
        Pulsa("cmdAgregar");
        // The same control is checked in three states: after opening, after cmdAgregar and after
        // cmdCancelar. The last check makes sure that cancelling returns it to its first state.
        QCOMPARE(AbmPrueba::Usable(f, control), !enNavegacion);
        Pulsa("cmdCancelar");
        QCOMPARE(AbmPrueba::Usable(f, control), enNavegacion);
        QVERIFY(!W<QPushButton>("cmdVisualiza")->isVisible());
    }

    // The first add fills the pristine row, the next ones follow; the lookup picks a food.
    void agregaPorNumeroYPorBusqueda() {
        Abre();
        Pulsa("cmdAgregar");
        // The food's name is looked up when txtId loses the focus, so the test moves from box to
        // box instead of setting the texts.
        Caja("txtId")->setFocus();
        Prueba::Teclea(Caja("txtId"), QStringLiteral("7"));
        Caja("txtCantidad")->setFocus();
        QCOMPARE(Texto("lblDes"), QStringLiteral(" Leche entera"));
        Prueba::Teclea(Caja("txtCantidad"), QStringLiteral("150"));
        Prueba::PulsaTecla(Caja("txtCantidad"), Qt::Key_Return);
        QCOMPARE(Flex()->Rows(), 2);
        // The values per 100 g are multiplied by 1.5: 4.7 gives 7,05, 3.2 gives 4,80, 3.3 gives
        // 4,95 and 61 gives 91,50.
        QCOMPARE(Fila(Flex(), 1, 0, 8),
                 (QStringList{"7", "Leche entera", "150", "7,05", "4,80", "4,95", "91,50", "", "SI"}));
        QCOMPARE(Fila(Flex2(), 0, 2), (QStringList{"150", "7,05", "4,80", "4,95", "91,50"}));
        // The second index agrees with 91,50 / 150 = 0,61 and the first with its inverse, 150 /
        // 91,50 = 1,64. The last is 100,00 with a protective food as the sole line.
        QCOMPARE((QStringList{Texto("lblCos"), Texto("lblDen"), Texto("lblAnti"), Texto("lblAli")}),
                 (QStringList{"1,64", "0,61", "0,63", "100,00"}));
        // An accepted add empties both boxes and the name and puts the focus back on the number,
        // ready for the next food.
        QCOMPARE(Texto("txtId") + Texto("txtCantidad") + Texto("lblDes"), QString());
        QVERIFY(Caja("txtId")->hasFocus());

        // The lookup's choice fills the number and the name; a quantity below 1 with the
        // workstation's comma is taken.
        VuelveDeDialogo = false;
        BuscaAlimento(QStringLiteral("Pan"));
        QVERIFY(VuelveDeDialogo);
        QCOMPARE(Texto("txtId"), QStringLiteral("8"));
        QCOMPARE(Texto("lblDes"), QStringLiteral(" Pan francés"));
        QCOMPARE(f->focusWidget(), Caja("txtCantidad"));
        Prueba::Teclea(Caja("txtCantidad"), QStringLiteral("0,5"));
        Pulsa("cmdAdd");
        QCOMPARE(Flex()->Rows(), 3);
        // Half a gram of bread: 56 x 0.005 = 0,28 and 270 x 0.005 = 1,35. Protein, 0.045, and fat,
        // 0.015, are rounded up to 0,05 and 0,02.
        QCOMPARE(Fila(Flex(), 2, 0, 8),
                 (QStringList{"8", "Pan francés", "0,5", "0,28", "0,05", "0,02", "1,35", "", "NO"}));
        QCOMPARE(Fila(Flex2(), 0, 2), (QStringList{"150,5", "7,33", "4,85", "4,97", "92,85"}));
        // The nutrient totals with their marks: energy a minimum, sodium a maximum.
        QCOMPARE(Total(1), QStringLiteral("92,85"));
        // Energy reaches 92,85 of 2000, and a minimum that is not met is orange. Sodium is 64.5
        // from the milk plus 2.5 from the bread, 67,00 in all, below its maximum of 1500 and so
        // green.
        QCOMPARE(Marca(1), QStringLiteral("naranja"));
        QCOMPARE(Total(8), QStringLiteral("67,00"));
        QCOMPARE(Marca(8), QStringLiteral("verde"));
        QCOMPARE(Total(3), QStringLiteral("0,01"));
        QCOMPARE(Total(33), QStringLiteral("0,00"));
        // A minimum of 0 is met by a total of 0, so the mark is green. The next check is the
        // opposite edge: for a maximum of 0, a total of 0 is not below it and gives orange.
        QCOMPARE(Marca(33), QStringLiteral("verde"));
        QCOMPARE(Marca(6), QStringLiteral("naranja")); // a maximum without intake
        QVERIFY(msg->vistos.isEmpty());

        // A food twice makes two lines; a lookup left without a choice changes nothing.
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        // Lines are not merged by food: the second milk goes to the end with its own quantity.
        QCOMPARE(Columna(Flex(), 0), (QStringList{"7", "8", "7"}));
        Caja("txtId")->setText(QStringLiteral("5"));
        // The answer must be set up before the button is pressed, because a modal window holds the
        // test inside Pulsa until something closes it.
        Prueba::ContestaModal([](QWidget* w) { static_cast<frmBuscarVariable*>(w)->cmdCancelar_Click(); });
        Pulsa("cmdBuscar");
        QCOMPARE(Texto("txtId"), QStringLiteral("5"));
    }

    void mensajesDelAgregado_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("mensaje");
        // An empty text here means that the focus is not checked for that row.
        QTest::addColumn<QString>("foco");
        QTest::newRow("sin alimento") << ""
                                      << "100"
                                      << "Ingrese descripción."
                                      << "";
        // No food has number 55, so no name is found, and the message is the same as for an empty
        // number.
        QTest::newRow("alimento inexistente") << "55"
                                              << "100"
                                              << "Ingrese descripción."
                                              << "";
        QTest::newRow("sin cantidad") << "7"
                                      << ""
                                      << "Ingrese cantidad."
                                      << "txtCantidad";
        QTest::newRow("cantidad cero") << "7"
                                       << "0"
                                       << "Ingrese cantidad."
                                       << "txtCantidad";
        QTest::newRow("cero con coma") << "7"
                                       << "0,00"
                                       << "Ingrese cantidad."
                                       << "txtCantidad";
        // Two commas do not make a number, and the quantity is treated as missing instead of being
        // read up to the second comma.
        QTest::newRow("dos comas") << "7"
                                   << "1,2,3"
                                   << "Ingrese cantidad."
                                   << "txtCantidad";
    }
    void mensajesDelAgregado() {
        QFETCH(QString, numero);
        QFETCH(QString, cantidad);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Abre();
        Pulsa("cmdAgregar");
        Agrega(numero, cantidad);
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        // After a quantity error the focus goes to the quantity box, so the user can correct it at
        // once.
        if (!foco.isEmpty()) QCOMPARE(QApplication::focusWidget(), Caja(qPrintable(foco)));
        QCOMPARE(Fila(Flex(), 1), QStringList(10, QString()));
        // Nothing was added and nothing typed is lost.
        QCOMPARE(Texto("txtCantidad"), cantidad);
    }

    // A food without values adds no line, says so and empties the boxes.
    void alimentoSinValores() {
        Abre();
        Pulsa("cmdAgregar");
        Agrega(QStringLiteral("9"), QStringLiteral("100"));
        QCOMPARE(msg->vistos.size(), 1);
        // This is a notice and not an error, unlike the refusals in mensajesDelAgregado, and it
        // also empties the boxes, which those refusals do not.
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Flex()->TextMatrix(1, 0), QString());
        QCOMPARE(Texto("txtId") + Texto("txtCantidad") + Texto("lblDes"), QString());
        // A number beyond 16 bits is looked up like any other; a number without a food
        // leaves the name shown.
        Alimento(40000, "Queso de campo", 3, "NO", {{1, 300}});
        Agrega(QStringLiteral("40000"), QStringLiteral("10"));
        // The line lands in row 1, so the refused food before it left the pristine row untouched.
        // The number 40000 is above 32767, the largest signed 16-bit value.
        QCOMPARE(Fila(Flex(), 1, 0, 2), (QStringList{"40000", "Queso de campo", "10"}));
        Caja("txtId")->setFocus();
        Prueba::Teclea(Caja("txtId"), QStringLiteral("7"));
        Caja("txtCantidad")->setFocus();
        Caja("txtId")->setFocus();
        // The name of food 7 is already shown. This number matches no food, and leaving the box
        // with it must not clear or replace that name.
        Caja("txtId")->setText(QStringLiteral("99999999999"));
        Caja("txtCantidad")->setFocus();
        QCOMPARE(Texto("lblDes"), QStringLiteral(" Leche entera"));
    }

    // Up, Down and Enter write the cell, move as the rows allow and recompute.
    void teclasDelEditor_data() {
        QTest::addColumn<int>("lineas");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("destino");
        // Enter moves down except in the last row, where it moves up, and stays where it is when
        // there is a single line. Up and Down stop at the first and last rows.
        QTest::newRow("enter en la ultima sube") << 2 << 2 << int(Qt::Key_Return) << 1;
        QTest::newRow("enter en la primera baja") << 2 << 1 << int(Qt::Key_Return) << 2;
        QTest::newRow("enter con una sola linea queda") << 1 << 1 << int(Qt::Key_Return) << 1;
        QTest::newRow("abajo en la ultima queda") << 2 << 2 << int(Qt::Key_Down) << 2;
        QTest::newRow("abajo baja") << 2 << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("arriba en la primera queda") << 2 << 1 << int(Qt::Key_Up) << 1;
        QTest::newRow("arriba sube") << 2 << 2 << int(Qt::Key_Up) << 1;
    }
    void teclasDelEditor() {
        QFETCH(int, lineas);
        QFETCH(int, fila);
        QFETCH(int, tecla);
        QFETCH(int, destino);
        Abre();
        Pulsa("cmdAgregar");
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        if (lineas == 2) Agrega(QStringLiteral("8"), QStringLiteral("100"));
        // A click on the quantity column opens the editor over the cell with the cell's text in
        // it.
        Clic(fila, 2);
        QVERIFY(Editor()->isVisible());
        QCOMPARE(Editor()->text(), QStringLiteral("100"));
        Prueba::Teclea(Editor(), QStringLiteral("200"));
        Prueba::PulsaTecla(Editor(), tecla);
        // What was typed replaces the old 100 instead of being added to it, and it is written to
        // the row being left, not to the row the editor moves to.
        QCOMPARE(Flex()->TextMatrix(fila, 2), QStringLiteral("200"));
        QCOMPARE(Flex()->Row(), destino);
        QVERIFY(Editor()->isVisible());
        // The editor stays open after the move and must show the quantity of its new row. If it
        // kept the old text, the next key would write it into the wrong line.
        QCOMPARE(Editor()->text(), Flex()->TextMatrix(destino, 2));
        // The figures follow the new quantity.
        const QString kcal = fila == 1 ? QStringLiteral("122,00") : QStringLiteral("540,00");
        // Doubling the quantity doubles the kcal: 61 becomes 122,00 for milk and 270 becomes
        // 540,00 for bread.
        QCOMPARE(Flex()->TextMatrix(fila, 6), kcal);
        // The energy total adds the line left unchanged: 122 + 270 = 392 when milk changes, 61 +
        // 540 = 601 when bread does.
        QCOMPARE(Total(1), lineas == 1 ? QStringLiteral("122,00")
                           : fila == 1 ? QStringLiteral("392,00")
                                       : QStringLiteral("601,00"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // Emptied and Enter: the line stays with 0 and contributes nothing.
    void editorVacioGuardaCero() {
        Abre();
        Pulsa("cmdAgregar");
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        Agrega(QStringLiteral("8"), QStringLiteral("100"));
        Clic(1, 2);
        Editor()->clear();
        Prueba::PulsaTecla(Editor(), Qt::Key_Return);
        // An emptied quantity is taken as 0. The line is not removed, and its figures become
        // "0,00".
        QCOMPARE(Fila(Flex(), 1, 0, 6),
                 (QStringList{"7", "Leche entera", "0", "0,00", "0,00", "0,00", "0,00"}));
        QCOMPARE(Fila(Flex2(), 0, 2), (QStringList{"100", "56,00", "9,00", "3,00", "270,00"}));
        // Calcium comes from the milk alone, since the bread has no value for it, so a zeroed milk
        // line leaves no calcium at all.
        QCOMPARE(Total(15), QStringLiteral("0,00"));
    }

    // Leaving the editor for another control checks its text under "Error".
    void editorRechazaAlSalir_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        // The text the cell must hold after the focus leaves: the old 100 when the entry is
        // refused, the new value when it is taken.
        QTest::addColumn<QString>("celda");
        QTest::newRow("no es un numero") << "abc"
                                         << "Número no válido"
                                         << "100";
        QTest::newRow("negativo") << "-5"
                                  << "Número negativo no válido"
                                  << "100";
        QTest::newRow("vacio es cero") << ""
                                       << ""
                                       << "0";
        QTest::newRow("decimal") << "12,5"
                                 << ""
                                 << "12,5";
    }
    void editorRechazaAlSalir() {
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        QFETCH(QString, celda);
        Abre();
        Pulsa("cmdAgregar");
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        Clic(1, 2);
        Editor()->setText(texto);
        // Moving the focus away is what starts the check; no key is pressed in this case.
        W("txtFields_1")->setFocus();
        if (mensaje.isEmpty()) {
            QVERIFY(msg->vistos.isEmpty());
        } else {
            // The focus may return to the editor a moment after the message, once pending events
            // are handled, so the check is repeated until it holds or times out.
            QTRY_VERIFY(Editor()->hasFocus());
            QCOMPARE(msg->Textos(), QStringList{mensaje});
            QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
            QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        }
        QCOMPARE(Flex()->TextMatrix(1, 2), celda);
    }

    // In browse mode the editor does not open.
    void editorSoloEnEdicion() {
        Abre();
        Pulsa("cmdAgregar");
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        Pulsa("cmdCancelar");
        // Cancelling has returned the screen to browse mode, where the same click that opens the
        // editor in teclasDelEditor must do nothing.
        Clic(1, 2);
        QVERIFY(!Editor()->isVisible());
    }

    // Marked lines go; deleting every line leaves one empty row and zeroed totals.
    void marcaYBorra() {
        Abre();
        Pulsa("cmdAgregar");
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        Agrega(QStringLiteral("8"), QStringLiteral("100"));
        Agrega(QStringLiteral("7"), QStringLiteral("50"));
        // Column 7 switches a line's mark on and off. Rows 1 and 3 end up marked and row 2,
        // clicked twice, does not, so the delete has to handle lines that are not next to each
        // other.
        Clic(1, 7);
        Clic(3, 7);
        Clic(2, 7);
        Clic(2, 7); // a second click takes the mark away
        QVERIFY(Marcada(1) && !Marcada(2) && Marcada(3));
        Pulsa("cmdDelete");
        QCOMPARE(Columna(Flex(), 0), QStringList{"8"});
        // The bread line moves from row 2 to row 1, and it must not take over the mark of the line
        // that was there.
        QVERIFY(!Marcada(1));
        QCOMPARE(Fila(Flex2(), 0, 2), (QStringList{"100", "56,00", "9,00", "3,00", "270,00"}));
        QCOMPARE(Total(1), QStringLiteral("270,00"));

        const QString cos = Texto("lblCos");
        Clic(1, 7);
        Pulsa("cmdDelete");
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Fila(Flex(), 1), QStringList(10, QString()));
        // With no lines left the totals go back to a plain "0", as in a new table, while the
        // nutrient totals are recomputed and read "0,00".
        QCOMPARE(Fila(Flex2(), 0, 2), QStringList(5, QStringLiteral("0")));
        QCOMPARE(Texto("lblCos"), cos); // the indices keep what they show
        for (int id : {1, 4, 8, 33})
            QCOMPARE(Total(id), QStringLiteral("0,00"));
        // Every row is marked again for its zero total.
        QCOMPARE(Marca(1), QStringLiteral("naranja"));
        // Fat is a maximum of 35 and 0 is below it, so it is green. Nutrient 33 is a minimum of 0
        // that 0 meets, green too.
        QCOMPARE(Marca(5), QStringLiteral("verde"));
        QCOMPARE(Marca(33), QStringLiteral("verde"));
        // The empty row cannot be marked; the next add fills it.
        Clic(1, 7);
        // A mark on the pristine row would let cmdDelete act on a line that holds no food.
        QVERIFY(!Marcada(1));
        Agrega(QStringLiteral("8"), QStringLiteral("10"));
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Flex()->TextMatrix(1, 0), QStringLiteral("8"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // Choosing a target fills the target row only.
    void objetivo() {
        EnergiaPrueba::Registro(4, Paciente, "2024-05-20");
        EnergiaPrueba::Paciente(30111222, QStringLiteral("GOMEZ"), QStringLiteral("MUJER"), QString(), 40);
        // A record of another patient, there to show that it is not offered: the list must count
        // two entries, not three.
        EnergiaPrueba::Registro(5, 30111222, "2024-06-01");
        // Only the kcal and the fat grams of the newer record are changed, so the target row can
        // be told from the 2000 kcal one in these two columns.
        Ejecuta(
            QStringLiteral("UPDATE nCalorias SET Calorias = 1850.5, GGrasas = 61.2 WHERE IdRegistro = 4"));
        Abre();
        Pulsa("cmdAgregar");
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        // Copies of the lines, the totals and the nutrients, taken before the choice, to show
        // below that the target touches none of them.
        const QStringList lineas = Fila(Flex(), 1), totales = Fila(Flex2(), 0), nutrientes = Nutrientes();
        const QString cos = Texto("lblCos");
        auto* cbo = W<QComboBox>("cboCal");
        cbo->showPopup();
        cbo->hidePopup();
        QCOMPARE(cbo->count(), 2);
        // The newest record comes first, and its decimals use the comma of the workstation.
        QCOMPARE(cbo->itemText(0), QStringLiteral("20/05/2024 - 1850,5"));
        QCOMPARE(cbo->itemText(1), QStringLiteral("15/03/2024 - 2000"));
        QCOMPARE(cbo->currentText(), QString());
        AlimentosPrueba::Elige(cbo, QStringLiteral("20/05/2024 - 1850,5"));
        // The target row has no quantity of its own, so that column stays "0". The other figures
        // appear as stored, without being padded to two decimals.
        QCOMPARE(Fila(Flex2(), 1, 1),
                 (QStringList{"Totales según fórmula:", "0", "275", "75", "61,2", "1850,5"}));
        QCOMPARE(Fila(Flex(), 1), lineas);
        QCOMPARE(Fila(Flex2(), 0), totales);
        QCOMPARE(Nutrientes(), nutrientes);
        QCOMPARE(Texto("lblCos"), cos);
        // Typing does not change it; dropping it down again empties its text.
        Prueba::Teclea(cbo, QStringLiteral("1"));
        QCOMPARE(cbo->currentText(), QStringLiteral("20/05/2024 - 1850,5"));
        cbo->showPopup();
        cbo->hidePopup();
        QCOMPARE(cbo->currentText(), QString());
        // Emptying the list's text does not undo the choice: the target row still shows the record
        // chosen before.
        QCOMPARE(Fila(Flex2(), 1, 6), QStringList{"1850,5"});
        QVERIFY(msg->vistos.isEmpty());
    }

    // A category with rows rebuilds the grid with its amounts as stored and recomputes; one
    // without rows for the patient says so under the program's title and changes nothing.
    void categoria() {
        Abre();
        Pulsa("cmdAgregar");
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        auto* cbo = W<QComboBox>("cboCategoria");
        cbo->showPopup();
        cbo->hidePopup();
        QCOMPARE(cbo->currentText(), QStringLiteral("General"));
        QCOMPARE(cbo->count(), 3);
        const QStringList antes = Nutrientes();
        // The pregnancy category has a single row and it is for women, so nothing is found for a
        // male patient.
        AlimentosPrueba::Elige(cbo, QStringLiteral("Embarazo"));
        QCOMPARE(msg->Textos(), QStringList{"La selección actual no posee datos. Intente nuevamente."});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QCOMPARE(msg->Ultimo().titulo, QString());
        QCOMPARE(Nutrientes(), antes);
        // The box keeps the category that was refused although the grid still shows the amounts of
        // the former one.
        QCOMPARE(cbo->currentText(), QStringLiteral("Embarazo"));

        msg->Limpia();
        AlimentosPrueba::Elige(cbo, QStringLiteral("Deporte"));
        QVERIFY(msg->vistos.isEmpty());
        // The rebuilt row differs from the first layout: the name has no unit and the amount is a
        // plain "0", since the sports category has no energy row.
        QCOMPARE(Fila(FlexCom(), FilaNutriente(1), 1), (QStringList{"Energía", "61,00", "1", "", "0"}));
        QCOMPARE(Ingesta(4), QStringLiteral("90"));
        QCOMPARE(Ingesta(15), QStringLiteral("1000"));
        QCOMPARE(Ingesta(3), QStringLiteral("38,5"));
        QCOMPARE(Total(15), QStringLiteral("113,00"));
        // Calcium reaches 113 of 1000 and is orange. Energy is green because any total meets a
        // minimum of 0.
        QCOMPARE(Marca(15), QStringLiteral("naranja"));
        QCOMPARE(Marca(1), QStringLiteral("verde"));
        QCOMPARE(Marca(5), QStringLiteral("naranja")); // fat: a maximum of 0
        // A typed category runs no lookup and is kept as typed.
        cbo->setEditText(QStringLiteral("Mi categoría"));
        // Leaving the box is the moment at which a typed text could start a lookup, so the focus
        // is moved before checking that none took place.
        W("txtFields_1")->setFocus();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(cbo->currentText(), QStringLiteral("Mi categoría"));
        QCOMPARE(Ingesta(4), QStringLiteral("90"));
    }

    // The patient's sex chooses the band: a woman, or no patient at all, looks up women's
    // rows; both-sexes rows serve either.
    void bandaPorSexo_data() {
        QTest::addColumn<QString>("sexo");
        QTest::addColumn<QString>("proteinas");
        QTest::addColumn<QString>("calcio");
        // A man gets the general 56 for protein, not the sports 90. Calcium has the same amount in
        // the man's sports row and in the row for both sexes.
        QTest::newRow("varon") << "VARON"
                               << "56,0"
                               << "1.000,0";
        // A woman has 71 from the pregnancy category and 46 from the general one. The general one
        // has the higher number, is read last and wins.
        QTest::newRow("mujer") << "MUJER"
                               << "46,0"
                               << "1.000,0";
        QTest::newRow("sin sexo") << ""
                                  << "46,0"
                                  << "1.000,0";
    }
    void bandaPorSexo() {
        QFETCH(QString, sexo);
        QFETCH(QString, proteinas);
        QFETCH(QString, calcio);
        // The sex is changed before the window opens, because the band is chosen while the screen
        // loads.
        Ejecuta(QStringLiteral("UPDATE Padron SET Sexo = ? WHERE IdPadron = ?"), {sexo, Paciente});
        Abre();
        QCOMPARE(Ingesta(4), proteinas);
        QCOMPARE(Ingesta(15), calcio);
        QCOMPARE(W<QComboBox>("cboCategoria")->currentText(), QStringLiteral("General"));
    }

    // A cleared group hides its rows, which are still computed; a new layout shows them all.
    void gruposOcultosSeCalculan() {
        Abre();
        Pulsa("cmdAgregar");
        QTest::mouseClick(W<QCheckBox>("Ch2"), Qt::LeftButton);
        QVERIFY(!W<QCheckBox>("Ch2")->isChecked());
        // A hidden row has height 0 but stays in the grid, so its total can be computed and read.
        QCOMPARE(FlexCom()->RowHeight(FilaNutriente(8)), 0);
        QCOMPARE(FlexCom()->RowHeight(FilaNutriente(15)), 0);
        QVERIFY(FlexCom()->RowHeight(FilaNutriente(1)) > 0);
        QVERIFY(FlexCom()->RowHeight(FilaNutriente(23)) > 0);
        Agrega(QStringLiteral("7"), QStringLiteral("150"));
        // Milk at 150 g gives 43 x 1.5 = 64,50 of sodium and 113 x 1.5 = 169,50 of calcium,
        // although both rows are out of sight.
        QCOMPARE(Total(8), QStringLiteral("64,50"));
        QCOMPARE(Total(15), QStringLiteral("169,50"));
        // Recomputing after an add must not bring the hidden rows back.
        QCOMPARE(FlexCom()->RowHeight(FilaNutriente(8)), 0);
        QTest::mouseClick(W<QCheckBox>("Ch2"), Qt::LeftButton);
        QVERIFY(FlexCom()->RowHeight(FilaNutriente(8)) > 0);
        // "&Nuevo" ticks the three boxes.
        QTest::mouseClick(W<QCheckBox>("Ch3"), Qt::LeftButton);
        Pulsa("cmdCancelar");
        // Cancelling lays the grid out again with all its rows, yet the box stays unticked. The
        // two agree again when cmdAgregar ticks the boxes.
        QVERIFY(FlexCom()->RowHeight(FilaNutriente(23)) > 0);
        QVERIFY(!W<QCheckBox>("Ch3")->isChecked());
        Pulsa("cmdAgregar");
        QVERIFY(W<QCheckBox>("Ch3")->isChecked());
    }

    // "&Cancelar" clears the grids, the target and the indices; the add-line boxes stay.
    void cancelarLimpia() {
        Abre();
        Pulsa("cmdAgregar");
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        // The function written in place opens and closes the list and then hands over the box, so
        // the text is looked for after the list has been dropped down.
        AlimentosPrueba::Elige(
            [&] {
                auto* c = W<QComboBox>("cboCal");
                c->showPopup();
                c->hidePopup();
                return c;
            }(),
            QStringLiteral("15/03/2024 - 2000"));
        Caja("txtId")->setText(QStringLiteral("8"));
        Pulsa("cmdCancelar");
        // The lines go back to one pristine row, whose ten cells are all empty.
        QCOMPARE(Fila(Flex(), 1), QStringList(10, QString()));
        QCOMPARE(Fila(Flex2(), 1, 2), QStringList(5, QStringLiteral("0")));
        QCOMPARE(W<QComboBox>("cboCal")->currentText(), QString());
        QCOMPARE(Texto("lblCos"), QStringLiteral("0"));
        // A cancelled table shows a plain "0", as when the screen opens, and not the "0,00" that a
        // computed total of zero has.
        QCOMPARE(Total(1), QStringLiteral("0"));
        // The number typed in the add-line box is not part of the table and survives the cancel.
        QCOMPARE(Texto("txtId"), QStringLiteral("8"));
    }

    // Without a current patient: nothing in the header, the list or the targets.
    void sinPaciente() {
        Abre(QStringLiteral("0"));
        QCOMPARE(Texto("txtConsulta_3"), QString());
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 0);
        // The age counts as 0 without a patient, and the stored bands start at 19, so no amount
        // applies.
        QCOMPARE(Ingesta(4), QStringLiteral("0,0")); // no band holds the age 0
        QCOMPARE(W<QComboBox>("cboCategoria")->currentText(), QString());
        Pulsa("cmdAgregar");
        auto* cbo = W<QComboBox>("cboCal");
        cbo->showPopup();
        cbo->hidePopup();
        QCOMPARE(cbo->count(), 0);
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        // Lines can be added without a patient; what is missing is the list, the band and the
        // targets.
        QCOMPARE(Flex()->TextMatrix(1, 0), QStringLiteral("7"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // The child windows open behind their menu gates; the line editors need a table shown.
    void ventanasHijas() {
        RegistraPantallasAlimentos();
        Ejecuta(QStringLiteral(
                    "INSERT INTO nTablaCalorias (IdRegistro, Observaciones, Fecha, IdPadron, IdCalorias, "
                    "IdUsuario, CategoriaIDR) VALUES (6, 'dieta', '2024-03-16', ?, 3, 1, 'General')"),
                {Paciente});
        // With no patient there is no table in the list, so the button must ask for one before it
        // looks at any menu gate.
        Abre(QStringLiteral("0"));
        Pulsa("cmdComentario");
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        // Destroys the window directly so that the next opening loads a new one for the patient
        // with a table.
        delete f.data();

        Abre();
        msg->Limpia();
        CodigoElegido.clear();
        // The gate is closed here. The table's number is handed over in CodigoElegido before the
        // refusal, so the code must be 6 even though no editor opens.
        Permisos::EstableceFlagMenu(QStringLiteral("MnuTablaEdicionNueva"), false);
        Pulsa("cmdComentario");
        QCOMPARE(CodigoElegido, QStringLiteral("6"));
        QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
        msg->Limpia();
        Pulsa("cmdEqui"); // its gate open, the editor opens for the table
        QVERIFY(msg->vistos.isEmpty());

        Pulsa("cmdModificar");
        QVERIFY(!W<QPushButton>("cmdRegistros")->isEnabled());
        Permisos::EstableceFlagMenu(QStringLiteral("MnuAlimentos"), false);
        // Reset so that the check after the press can tell whether the button set it. A closed
        // gate must leave it false, while the successful opening further down sets it to true.
        VuelveDeDialogo = false;
        Pulsa("cmdAlimentos");
        QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QVERIFY(!VuelveDeDialogo);
        Permisos::EstableceFlagMenu(QStringLiteral("MnuAlimentos"), true);
        Pulsa("cmdAlimentos");
        QVERIFY(VuelveDeDialogo);
        QVERIFY(Ventanas::Busca(QStringLiteral("frmAlimentos")));

        msg->Limpia();
        Pulsa("XpBs1");
        QVERIFY(Ventanas::Busca(QStringLiteral("frmIDR")));
        Permisos::EstableceFlagMenu(QStringLiteral("MnuIngestasDiarias"), false);
        // A double click on the nutrient grid passes the same kind of gate: with its menu closed,
        // it answers with the refusal message.
        emit FlexCom()->DblClick();
        QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
    }

    // The nutrient names show whole, wrapped in their rows where they must, as the foods and
    // recipe screens show them: the "Ácidos grasos …" rows are told apart, and a group hidden
    // and shown again keeps its rows so.
    void nombresDeNutrientesEnteros() {
        Abre();
        const auto cortados = [this] {
            QStringList r;
            FlexGrid* g = FlexCom();
            // Walks the rows of the model, skips those out of sight and gathers the names whose
            // row is lower than the height the view asks for. An empty list means that no text is
            // cut.
            for (int q = 0; q < g->model()->rowCount(); ++q) {
                if (g->isRowHidden(q) || g->rowHeight(q) == 0) continue;
                // The height the view itself asks for the row's texts at their column widths.
                if (static_cast<QAbstractItemView*>(g)->sizeHintForRow(q) > g->rowHeight(q))
                    r << g->model()->index(q, 1).data().toString();
            }
            return r;
        };
        QCOMPARE(cortados(), QStringList());
        QStringList acidos;
        int envueltas = 0;
        for (int fila = 1; fila < FlexCom()->Rows(); ++fila) {
            if (FlexCom()->TextMatrix(fila, 1).startsWith(QStringLiteral("Ácidos grasos")))
                acidos << FlexCom()->TextMatrix(fila, 1);
            // RowHeight counts in the grid's own units, and a row taller than 255 is taken as one
            // whose name is wrapped.
            if (FlexCom()->RowHeight(fila) > 255) ++envueltas;
        }
        QCOMPARE(acidos.size(), 4);
        // A set drops repeated texts, so a size of 4 proves that the four names differ from one
        // another.
        QCOMPARE(QSet<QString>(acidos.begin(), acidos.end()).size(), 4);
        QVERIFY(envueltas >= 4);
        // Two clicks hide the group and show it again. The rows have to come back at their wrapped
        // height, which the check after the loop confirms.
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(W<QCheckBox>("Ch1"), Qt::LeftButton);
        QVERIFY(W<QCheckBox>("Ch1")->isChecked());
        QCOMPARE(cortados(), QStringList());
        QVERIFY(msg->vistos.isEmpty());
    }

    // A filled table against an energy target and the shipped recommended intakes, and the
    // lookup of stored tables, every text whole (saved for the documentation when
    // TAVELO_CAPTURAS names a folder).
    void capturas() {
        // Starting over drops what init stored, its short set of intakes included, so the patient,
        // the energy record, the groups and the foods are all created again here.
        entorno->Reinicia();
        entorno->Ingresa();
        EnergiaPrueba::Paciente(Paciente, QStringLiteral("PEREZ JUAN"), QStringLiteral("VARON"),
                                QStringLiteral("172"), 35);
        EnergiaPrueba::Registro(3, Paciente, "2024-03-15");
        AlimentosPrueba::Grupo(1, QStringLiteral("Lácteos"));
        AlimentosPrueba::Grupo(2, QStringLiteral("Carnes"));
        AlimentosPrueba::Grupo(3, QStringLiteral("Cereales"));
        AlimentosPrueba::Grupo(4, QStringLiteral("Frutas y verduras"));
        AlimentosPrueba::Grupo(5, QStringLiteral("Grasas"));
        // Energy, protein, fat, saturated fat, cholesterol, carbohydrate, sugars, fibre, sodium,
        // calcium, iron, vitamin A, vitamin C.
        const int ids[] = {1, 4, 5, 6, 7, 11, 9, 3, 8, 15, 17, 23, 33};
        const struct {
            int id;
            const char* nombre;
            int grupo;
            const char* protector;
            double valores[13];
        } alimentos[] = {
            {10,
             "Leche parcialmente descremada",
             1,
             "SI",
             {46, 3.1, 1.5, 1, 6, 4.8, 4.8, 0, 44, 120, 0.1, 20, 1}},
            {11, "Queso por salut", 1, "SI", {290, 22, 22, 14, 70, 1, 0.5, 0, 600, 700, 0.3, 200, 0}},
            {20, "Pechuga de pollo sin piel", 2, "SI", {120, 22.5, 2.6, 0.7, 73, 0, 0, 0, 45, 5, 0.4, 9, 0}},
            {30, "Arroz blanco cocido", 3, "NO", {130, 2.7, 0.3, 0.1, 0, 28.2, 0.1, 0.4, 1, 10, 0.2, 0, 0}},
            {31, "Pan francés", 3, "NO", {270, 9, 3, 0.7, 0, 56, 3, 2.7, 500, 20, 1.5, 0, 0}},
            {40, "Manzana roja", 4, "SI", {52, 0.3, 0.2, 0, 0, 13.8, 10.4, 2.4, 1, 6, 0.1, 3, 4.6}},
            {41, "Zanahoria cruda", 4, "SI", {41, 0.9, 0.2, 0, 0, 9.6, 4.7, 2.8, 69, 33, 0.3, 835, 5.9}},
            {42, "Naranja", 4, "SI", {47, 0.9, 0.1, 0, 0, 11.8, 9.4, 2.4, 0, 40, 0.1, 11, 53.2}},
            {50, "Aceite de girasol", 5, "NO", {884, 0, 100, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        };
        for (const auto& a : alimentos) {
            QList<QPair<int, double>> valores;
            for (int i = 0; i < 13; ++i)
                valores.append({ids[i], a.valores[i]});
            Alimento(a.id, QString::fromUtf8(a.nombre), a.grupo, QString::fromLatin1(a.protector), valores);
        }
        Abre();
        Pulsa("cmdAgregar");
        W("txtFields_1")->setFocus();
        Prueba::Teclea(W("txtFields_1"), QStringLiteral("Plan hipocalorico"));
        // Food number and quantity are texts because Agrega types them into the boxes.
        const std::pair<const char*, const char*> lineas[] = {{"10", "500"}, {"11", "30"},  {"31", "120"},
                                                              {"20", "150"}, {"30", "200"}, {"41", "100"},
                                                              {"40", "150"}, {"42", "200"}, {"50", "20"}};
        for (const auto& [id, cantidad] : lineas)
            Agrega(QString::fromLatin1(id), QString::fromLatin1(cantidad));
        auto* cbo = W<QComboBox>("cboCal");
        cbo->showPopup();
        cbo->hidePopup();
        AlimentosPrueba::Elige(cbo, QStringLiteral("15/03/2024 - 2000"));
        // Hides one nutrient group and then marks the fourth line, so the picture shows both
        // states.
        QTest::mouseClick(W<QCheckBox>("Ch3"), Qt::LeftButton);
        Clic(4, 7);
        CAPTURA_ENTERA(f, QStringLiteral("tabla"));

        // The lookup of other patients' tables.
        const struct {
            qlonglong padron;
            const char* apellido;
            int tabla;
            const char* fecha;
            const char* observaciones;
        } otras[] = {{27333444, "ALVAREZ MARIA LAURA", 21, "2024-02-12", "Plan de descenso, 1500 kcal"},
                     {27333444, "ALVAREZ MARIA LAURA", 22, "2024-03-04", "Con colaciones de media mañana"},
                     {30111222, "GOMEZ ANA", 23, "2023-11-28", "Vegetariana con lácteos y huevos"},
                     {25999000, "RODRIGUEZ PEDRO", 24, "2024-01-17", "Deportista, día de entrenamiento"}};
        for (const auto& o : otras) {
            // One patient appears in two of the four rows, so the patient is stored only if not
            // there yet.
            if (ValorUnico(QStringLiteral("SELECT COUNT(*) FROM Padron WHERE IdPadron = ?"), {o.padron})
                    .toInt() == 0)
                EnergiaPrueba::Paciente(o.padron, QString::fromUtf8(o.apellido), QStringLiteral("MUJER"),
                                        QString(), 40);
            TablaGuardada(o.tabla, o.padron, QString::fromLatin1(o.fecha), 3,
                          QString::fromUtf8(o.observaciones));
        }
        // Starts with a text so that the check after the press fails if the lookup window never
        // opens. When it does open, the answer replaces this with the texts found cut.
        QStringList cortados{QStringLiteral("sin búsqueda")};
        Prueba::ContestaModal([&](QWidget* w) {
            cortados = Prueba::CapturaRevisada(w, QStringLiteral("tablas-realizadas"));
            static_cast<frmBuscarRegistro*>(w)->cmdCancelar_Click();
        });
        Pulsa("cmdRegistros");
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        QVERIFY(msg->vistos.isEmpty());
    }

    // A database error in an event is shown; the screen keeps its mode and its lines.
    void errorDeBaseDeDatos() {
        Abre();
        Pulsa("cmdAgregar");
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        // Without this table the food's values cannot be read, so the next add runs into a
        // database error.
        Ejecuta(QStringLiteral("ALTER TABLE nAlimentosComponentes RENAME TO nAlimentosComponentesAparte"));
        Agrega(QStringLiteral("8"), QStringLiteral("100"));
        // The name is restored before anything is compared. A failed comparison leaves the
        // function, and the table would otherwise stay renamed.
        Ejecuta(QStringLiteral("ALTER TABLE nAlimentosComponentesAparte RENAME TO nAlimentosComponentes"));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QVERIFY(W<QPushButton>("cmdAceptar")->isEnabled());
        // The milk line entered before the error is still in its row.
        QCOMPARE(Flex()->TextMatrix(1, 0), QStringLiteral("7"));
    }

    // ---- Stored tables ----

    // A new table is saved with its header, its lines in grid order with their household
    // texts, and the total of every listed nutrient, the hidden ones too; the screen then
    // shows it as stored.
    void grabaTablaNueva() {
        // A cup defined with the figures 200 and 250. The quantity 225 lies between them and is
        // saved as "1 taza"; 150 is three quarters of 200 and is saved as "3/4 taza". Bread has no
        // portion and gets an empty text.
        Porcion(7, 200, 250, 1, QStringLiteral("taza"));
        Abre();
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 0);
        Pulsa("cmdAgregar");
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("1"));
        AbmPrueba::Escribe(f, 1, QStringLiteral("Plan de prueba"));
        W<QDateEdit>("DT1")->setDate(QDate(2024, 4, 2));
        Agrega(QStringLiteral("7"), QStringLiteral("150"));
        Agrega(QStringLiteral("8"), QStringLiteral("0,5"));
        Agrega(QStringLiteral("7"), QStringLiteral("225"));
        EligeObjetivo(QStringLiteral("15/03/2024 - 2000"));
        QTest::mouseClick(W<QCheckBox>("Ch2"), Qt::LeftButton);
        QCOMPARE(FlexCom()->RowHeight(FilaNutriente(8)), 0);
        QStringList totales;
        // The shown totals are gathered before the save, because saving loads the table again and
        // replaces them. Each becomes "id:number", the form in which TotalesGuardados returns the
        // stored ones.
        for (int r = 1; r < FlexCom()->Rows(); ++r)
            totales << FlexCom()->TextMatrix(r, 0) + QStringLiteral(":") +
                           QString::number(*LeeNumero(FlexCom()->TextMatrix(r, 2)));
        // The grid follows Orden and not the id, so the texts are sorted by id before the
        // comparison. The id is compared as a number, since as text 10 would come before 2.
        std::sort(totales.begin(), totales.end(), [](const QString& a, const QString& b) {
            return a.section(':', 0, 0).toInt() < b.section(':', 0, 0).toInt();
        });
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        // The last seven fields are number, remark, date, patient, energy record, user and
        // category.
        QCOMPARE(Guardado(1).mid(Guardado(1).size() - 7),
                 (QStringList{"1", "Plan de prueba", "2024-04-02", QString::number(Paciente), "3", "1",
                              "General"}));
        // A stored line holds food, quantity, carbohydrate, protein, fat, kcal, line number,
        // household text, comment number and comment text. For 225 g of milk, 4.7 x 2.25 = 10.575
        // is stored as 10.58.
        QCOMPARE(LineasGuardadas(1),
                 (QStringList{"7|150|7.05|4.8|4.95|91.5|1|3/4 taza|0|", "8|0.5|0.28|0.05|0.02|1.35|2||0|",
                              "7|225|10.58|7.2|7.43|137.25|3|1 taza|0|"}));
        QCOMPARE(totales.size(), 33);
        QCOMPARE(TotalesGuardados(1), totales);
        // Energy adds 91.5, 1.35 and 137.25 to 230.1. Sodium adds 161.25 from 375 g of milk and
        // 2.5 from the bread to 163.75.
        QVERIFY(totales.contains(QStringLiteral("1:230.1")));
        QVERIFY(totales.contains(QStringLiteral("8:163.75"))); // sodium, hidden at the save

        // Browse mode with the table loaded from the list.
        QVERIFY(!W<QPushButton>("cmdAceptar")->isEnabled());
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 1);
        QCOMPARE(Caja("Text1")->text(), QStringLiteral("1"));
        QCOMPARE(Columna(Flex(), 2), (QStringList{"150", "0,5", "225"}));
        QCOMPARE(Columna(Flex(), 9), (QStringList{"3/4 taza", "", "1 taza"}));
        QCOMPARE(Fila(Flex(), 3, 3, 6), (QStringList{"10,58", "7,20", "7,43", "137,25"}));
        QCOMPARE(Total(1), QStringLiteral("230,10"));
        QCOMPARE(Marca(1), QStringLiteral("naranja"));
        QCOMPARE(Fila(Flex2(), 1, 3), (QStringList{"275", "75", "66,7", "2000"}));
        QCOMPARE(W<QComboBox>("cboCal")->currentText(), QStringLiteral("15/03/2024 - 2000"));
        // Loading the saved table ticks the group again and shows its rows, although it was hidden
        // when saving.
        QVERIFY(W<QCheckBox>("Ch2")->isChecked());
        QVERIFY(FlexCom()->RowHeight(FilaNutriente(8)) > 0);
    }

    // The save's checks, in order: nothing is written and the edit goes on with what was
    // entered.
    void validaciones_data() {
        QTest::addColumn<bool>("objetivo");
        QTest::addColumn<bool>("categoria");
        QTest::addColumn<bool>("lineas");
        QTest::addColumn<QString>("cantidad"); // written into line 1; empty keeps it
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("foco");
        QTest::newRow("sin objetivo") << false << true << true << ""
                                      << "Ingrese  Calorias calculadas. "
                                      << "Error"
                                      << "cboCal";
        QTest::newRow("sin categoria") << true << false << true << ""
                                       << "Ingrese  Categoría. "
                                       << "Error"
                                       << "cboCategoria";
        QTest::newRow("sin alimentos") << true << true << false << ""
                                       << "Ingrese Alimentos a la tabla"
                                       << "Error"
                                       << "";
        // Target and foods are both missing. The message about the target must be the one shown,
        // which fixes the order of these two checks.
        QTest::newRow("objetivo antes que alimentos") << false << true << false << ""
                                                      << "Ingrese  Calorias calculadas. "
                                                      << "Error"
                                                      << "cboCal";
        QTest::newRow("cantidad que no es numero") << true << true << true << "1,2,3"
                                                   << "El valor debe ser un número"
                                                   << "Atención"
                                                   << "txt";
    }
    void validaciones() {
        QFETCH(bool, objetivo);
        QFETCH(bool, categoria);
        QFETCH(bool, lineas);
        QFETCH(QString, cantidad);
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        QFETCH(QString, foco);
        Abre();
        Pulsa("cmdAgregar");
        if (lineas) Agrega(QStringLiteral("7"), QStringLiteral("100"));
        // Written straight into the cell, past the editor's own check, so that the check made by
        // the save itself is reached.
        if (!cantidad.isEmpty()) Flex()->TextMatrix(1, 2, cantidad);
        if (objetivo) EligeObjetivo(QStringLiteral("15/03/2024 - 2000"));
        if (!categoria) W<QComboBox>("cboCategoria")->setEditText(QString());
        // Copied after the case's changes, so the comparison at the end covers the bad quantity as
        // well: the save must not correct or clear it.
        const QStringList antes = Fila(Flex(), 1);
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, titulo);
        // The focus may settle after the message closes, so the check is repeated for a while.
        if (!foco.isEmpty()) QTRY_COMPARE(QApplication::focusWidget()->objectName(), foco);
        // No header may be left behind by a refused save.
        QCOMPARE(AbmPrueba::Cuenta("nTablaCalorias"), 0);
        QVERIFY(f->EstaAgregando());
        QVERIFY(W<QPushButton>("cmdAceptar")->isEnabled());
        QCOMPARE(Fila(Flex(), 1), antes);
    }

    // A quantity whose figures overflow never reaches the stored table.
    void cantidadQueDesborda_data() { GrillaDietaPrueba::CasosDesborde(); }
    void cantidadQueDesborda() {
        Abre();
        GrillaDietaPrueba::CantidadQueDesborda(
            {f, msg.get(),
             [this](const QString& previa) {
                 // Prepares a new table for the shared check. The text has the form
                 // "number=quantity", so "7=100" would add 100 g of food 7; the part after the
                 // sign is taken whole.
                 Pulsa("cmdAgregar");
                 EligeObjetivo(QStringLiteral("15/03/2024 - 2000"));
                 Agrega(previa.section(QLatin1Char('='), 0, 0), previa.section(QLatin1Char('='), 1));
             },
             [this] { return Fila(Flex2(), 0, 2); }, [] { return LineasGuardadas(1); },
             QStringLiteral("nTablaCalorias"), QStringLiteral("nTablaCaloriasDetalles")});
    }

    // A forced failure at any step of the save leaves the stored table as it was and the
    // screen editing what was entered; the next "&Aceptar" saves it.
    void fallaAlGrabar_data() {
        // Chooses between the two ways of saving. A new table inserts its header, lines and
        // totals; an edited one updates the header, then deletes and inserts its lines and totals.
        // The eight rows make each of these steps fail in turn.
        QTest::addColumn<bool>("editando");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("evento");
        QTest::newRow("alta de la cabecera") << false << "nTablaCalorias"
                                             << "INSERT";
        QTest::newRow("lineas de una tabla nueva") << false << "nTablaCaloriasDetalles"
                                                   << "INSERT";
        QTest::newRow("totales de una tabla nueva") << false << "nTablaCaloriasComponentes"
                                                    << "INSERT";
        QTest::newRow("cambio de la cabecera") << true << "nTablaCalorias"
                                               << "UPDATE";
        QTest::newRow("borrado de las lineas") << true << "nTablaCaloriasDetalles"
                                               << "DELETE";
        QTest::newRow("lineas nuevas") << true << "nTablaCaloriasDetalles"
                                       << "INSERT";
        QTest::newRow("borrado de los totales") << true << "nTablaCaloriasComponentes"
                                                << "DELETE";
        QTest::newRow("totales nuevos") << true << "nTablaCaloriasComponentes"
                                        << "INSERT";
    }
    void fallaAlGrabar() {
        QFETCH(bool, editando);
        QFETCH(QString, tabla);
        QFETCH(QString, evento);
        // This stored table has one header, one line and one total. It is the one edited in half
        // of the rows and the one that must not be disturbed in the others.
        TablaGuardada(6, Paciente, QStringLiteral("2024-03-16"), 3, QStringLiteral("guardada"));
        LineaGuardada(6, 7, 100, 1, QStringLiteral("1 vaso"), 0, QString(), {4.7, 3.2, 3.3, 61});
        TotalGuardado(6, 1, 61);
        Abre();
        const QStringList antes = Guardado(6);
        if (editando) {
            Pulsa("cmdModificar");
            AbmPrueba::Escribe(f, 1, QStringLiteral("cambiada"));
        } else {
            Pulsa("cmdAgregar");
            EligeObjetivo(QStringLiteral("15/03/2024 - 2000"));
        }
        Agrega(QStringLiteral("8"), QStringLiteral("50"));
        const QStringList lineas = Columna(Flex(), 1), cantidades = Columna(Flex(), 2);
        // The condition 1 = 1 holds for any row, so the first statement of that kind on the table
        // fails. It is set after the edits are entered, so that it strikes during the save.
        Prueba::Falla(tabla, evento, QStringLiteral("1 = 1"));
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY2(msg->Ultimo().texto.contains(QStringLiteral("fallo forzado")),
                 qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        // A transaction left open would hold the partial work and get in the way of the next save.
        QVERIFY(!f->EnTransaccion());
        QCOMPARE(Guardado(6), antes);
        QCOMPARE(AbmPrueba::Cuenta("nTablaCalorias"), 1);
        // A count of one in each of the three tables shows that whatever was written before the
        // failing step was taken back, new header included.
        QCOMPARE(AbmPrueba::Cuenta("nTablaCaloriasDetalles"), 1);
        QCOMPARE(AbmPrueba::Cuenta("nTablaCaloriasComponentes"), 1);
        QCOMPARE(editando ? f->EstaModificando() : f->EstaAgregando(), true);
        QVERIFY(W<QPushButton>("cmdAceptar")->isEnabled());
        // The lines on screen are the user's only copy of the edit now, so they must be the ones
        // entered before the failure.
        QCOMPARE(Columna(Flex(), 1), lineas);
        QCOMPARE(Columna(Flex(), 2), cantidades);
        if (editando) QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("cambiada"));

        // With the failure gone, the same screen must save without anything being typed again.
        Prueba::QuitaFalla();
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // The edited table keeps 6, and the new one takes the next number, 7. The edited table
        // ends with its stored line and the added one, the new table with the added one alone.
        const int id = editando ? 6 : 7;
        QCOMPARE(LineasGuardadas(id).size(), editando ? 2 : 1);
        QCOMPARE(LineasGuardadas(id).last().section('|', 0, 1), QStringLiteral("8|50"));
    }

    // Editing a stored table: each food keeps the comments of its first stored line, a new
    // food gets none, a deleted line takes its comment along; an emptied remark and an
    // untouched target stay as stored.
    void editaTabla() {
        Alimento(10, "Manzana", 5, "SI", {{1, 52}, {4, 0.3}, {5, 0.2}, {11, 13.8}});
        EnergiaPrueba::Registro(4, Paciente, "2024-05-20");
        TablaGuardada(6, Paciente, QStringLiteral("2024-03-16"), 3, QStringLiteral("dieta"));
        // Food 7 is stored twice with different comments, number 2 on the first line and number 3
        // on the third. That is what shows which of them is kept.
        LineaGuardada(6, 7, 100, 1, QStringLiteral("1 vaso"), 2, QStringLiteral("sin azúcar"));
        LineaGuardada(6, 8, 50, 2, QString(), 4, QStringLiteral("tostado"));
        LineaGuardada(6, 7, 200, 3, QStringLiteral("2 vasos"), 3, QStringLiteral("otro"));
        Abre();
        QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("dieta"));
        QCOMPARE(Columna(Flex(), 0), (QStringList{"7", "8", "7"}));
        Pulsa("cmdModificar");
        QVERIFY(!W<QPushButton>("cmdRegistros")->isEnabled());
        AbmPrueba::Escribe(f, 1, QString());
        // Marks and removes the bread line, whose comment must disappear with it.
        Clic(2, 7);
        Pulsa("cmdDelete");
        Agrega(QStringLiteral("7"), QStringLiteral("50"));
        Agrega(QStringLiteral("10"), QStringLiteral("30"));
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // The comment follows the food, so the 200 g line changes from its own "otro" to "sin
        // azúcar", and the new 50 g line gets it too. The household texts stay with their lines.
        // Lines are numbered again from 1, and the apple's kcal is 52 x 0.3 = 15.6.
        QCOMPARE(LineasGuardadas(6),
                 (QStringList{"7|100|4.7|3.2|3.3|61|1|1 vaso|2|sin azúcar",
                              "7|200|9.4|6.4|6.6|122|2|2 vasos|2|sin azúcar",
                              "7|50|2.35|1.6|1.65|30.5|3||2|sin azúcar", "10|30|4.14|0.09|0.06|15.6|4||0|"}));
        // The remark was emptied on screen and "dieta" is still stored. Energy record 3 stays as
        // well, although the patient has a newer one.
        QCOMPARE(Guardado(6).mid(Guardado(6).size() - 7),
                 (QStringList{"6", "dieta", "2024-03-16", QString::number(Paciente), "3", "1", "General"}));
        QCOMPARE(AbmPrueba::Cuenta("nTablaCalorias"), 1);
    }

    // A new table dated before another of the patient is saved; the screen then shows the
    // newer one.
    void nuevaConFechaAnterior() {
        TablaGuardada(6, Paciente, QStringLiteral("2024-05-01"), 3, QStringLiteral("reciente"));
        Abre();
        Pulsa("cmdAgregar");
        // An earlier date than the stored table's puts the new table second in the list.
        W<QDateEdit>("DT1")->setDate(QDate(2024, 1, 10));
        AbmPrueba::Escribe(f, 1, QStringLiteral("vieja"));
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        EligeObjetivo(QStringLiteral("15/03/2024 - 2000"));
        Pulsa("cmdAceptar");
        QCOMPARE(AbmPrueba::Columna("nTablaCalorias", "IdRegistro", 7, "Observaciones").toString(),
                 QStringLiteral("vieja"));
        // After the save the screen shows the first table of the list, which is the newest by date
        // and not the one just saved.
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("6"));
        QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("reciente"));
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 2);
    }

    // "&Nuevo" proposes a number no distribution or replacement list names; a number another
    // workstation took meanwhile is taken again at the save.
    void numeroDeLaTabla() {
        TablaGuardada(6, Paciente, QStringLiteral("2024-03-16"));
        // A distribution list refers to table 8, which has no header of its own. Proposing 7 plus
        // one would attach the new table to that old list.
        Ejecuta(QStringLiteral(
                    "INSERT INTO nTablaDiaria (IdRegistro, IdPadron, IdTablaCalorias) VALUES (1, ?, 8)"),
                {Paciente});
        Abre();
        Pulsa("cmdAgregar");
        // The highest header is 6, but number 8 is in use by the distribution list, so the next
        // free number after both is 9.
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("9"));
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        EligeObjetivo(QStringLiteral("15/03/2024 - 2000"));
        // Another workstation saves a table under that number.
        TablaGuardada(9, 30111222, QStringLiteral("2024-03-20"), 3, QStringLiteral("de otro puesto"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // The other workstation's table keeps number 9 with its remark and gets none of these
        // lines; this one is saved as 10, lines included.
        QCOMPARE(AbmPrueba::Columna("nTablaCalorias", "IdRegistro", 9, "Observaciones").toString(),
                 QStringLiteral("de otro puesto"));
        QCOMPARE(AbmPrueba::Columna("nTablaCalorias", "IdRegistro", 10, "IdPadron").toLongLong(), Paciente);
        QCOMPARE(LineasGuardadas(10).size(), 1);
        QVERIFY(LineasGuardadas(9).isEmpty());
        // The box must change from the proposed 9 to the number really used.
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("10"));
    }

    // The delete asks by the table's date and takes its lines, totals and header; a failure
    // inside it leaves all three as they were.
    void eliminaTabla_data() {
        QTest::addColumn<QString>("falla"); // the table whose delete fails; empty for none
        QTest::newRow("sin falla") << "";
        QTest::newRow("falla en las lineas") << "nTablaCaloriasDetalles";
        QTest::newRow("falla en los totales") << "nTablaCaloriasComponentes";
        QTest::newRow("falla en la cabecera") << "nTablaCalorias";
    }
    void eliminaTabla() {
        QFETCH(QString, falla);
        // Two tables of the same patient: 6 is the newer one and is shown first, while 7 has to
        // come through every variant unchanged.
        for (const auto& [id, fecha] : {std::pair{6, "2024-03-16"}, std::pair{7, "2024-02-01"}}) {
            TablaGuardada(id, Paciente, QString::fromLatin1(fecha), 3, QStringLiteral("tabla %1").arg(id));
            LineaGuardada(id, 7, 100, 1);
            TotalGuardado(id, 1, 61);
        }
        Abre();
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("6"));
        const QStringList seis = Guardado(6), siete = Guardado(7);
        // Answering no must leave the table complete, and the single message checked below shows
        // that nothing followed the question.
        msg->Responde(Msg::vbNo);
        Pulsa("cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{"¿Desea eliminar la selección de alimentos del 16/03/2024 ?"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbYesNo + Msg::vbQuestion);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(Guardado(6), seis);

        // Set after the refused attempt, so it acts on the confirmed delete that follows.
        if (!falla.isEmpty()) Prueba::Falla(falla, QStringLiteral("DELETE"), QStringLiteral("1 = 1"));
        msg->Limpia();
        Pulsa("cmdEliminar");
        // The question and its outcome, either the success notice or the error.
        QCOMPARE(msg->vistos.size(), 2);
        if (falla.isEmpty()) {
            QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
            QVERIFY(Guardado(6).isEmpty());
            // Once table 6 is gone the screen moves on to the remaining table and shows its line.
            QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("7"));
            QCOMPARE(Columna(Flex(), 0), QStringList{"7"});
        } else {
            QVERIFY2(msg->Ultimo().texto.contains(QStringLiteral("fallo forzado")),
                     qPrintable(msg->Ultimo().texto));
            QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
            // A failure on the header comes after lines or totals may already be deleted, so the
            // three must be restored together.
            QCOMPARE(Guardado(6), seis);
            QVERIFY(!f->EnTransaccion());
        }
        QCOMPARE(Guardado(7), siete);
    }

    void eliminaSinTabla() {
        Abre();
        Pulsa("cmdEliminar");
        // With no table to delete, the user gets this notice and is not asked to confirm.
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
    }

    // A loaded table shows its lines by Linea with today's figures, its stored totals with
    // two decimals and their marks, its target and its category; a line change computes
    // the totals again.
    void cargaTabla() {
        TablaGuardada(6, Paciente, QStringLiteral("2024-03-16"), 3, QStringLiteral("dieta"), 1,
                      QStringLiteral("Deporte"));
        // Stored out of order, with line number 2 before 1, and with figures of 9 that do not fit
        // half a gram of bread. The screen must sort the lines and show figures computed from the
        // catalogue.
        LineaGuardada(6, 8, 0.5, 2, QString(), 0, QString(), {9, 9, 9, 9});
        LineaGuardada(6, 7, 150, 1, QStringLiteral("3/4 taza"));
        LineaGuardada(6, 44, 10, 3); // its food is no longer in the catalogue
        TotalGuardado(6, 1, 1234.5);
        TotalGuardado(6, 8, 10);
        // No listed nutrient has id 999; its total must be passed over without an error.
        TotalGuardado(6, 999, 5);
        Abre();
        // One heading and two lines: the line whose food is gone is left out.
        QCOMPARE(Flex()->Rows(), 3);
        QCOMPARE(Fila(Flex(), 1), (QStringList{"7", "Leche entera", "150", "7,05", "4,80", "4,95", "91,50",
                                               "", "SI", "3/4 taza"}));
        QCOMPARE(Fila(Flex(), 2, 0, 6),
                 (QStringList{"8", "Pan francés", "0,5", "0,28", "0,05", "0,02", "1,35"}));
        QCOMPARE(Fila(Flex2(), 0, 2), (QStringList{"150,5", "7,33", "4,85", "4,97", "92,85"}));
        QCOMPARE(Fila(Flex2(), 1, 3), (QStringList{"275", "75", "66,7", "2000"}));
        // The stored 1234.5 is shown although the lines add up to 92,85 kcal, so loading does not
        // recompute the nutrient totals.
        QCOMPARE(Total(1), QStringLiteral("1.234,50"));
        QCOMPARE(Marca(1), QStringLiteral("naranja"));
        QCOMPARE(Total(8), QStringLiteral("10,00"));
        QCOMPARE(Marca(8), QStringLiteral("verde"));
        // A nutrient without a stored total shows a plain "0" and no mark, unlike a computed zero.
        QCOMPARE(Total(4), QStringLiteral("0"));
        QCOMPARE(Marca(4), QString());
        QCOMPARE(W<QComboBox>("cboCal")->currentText(), QStringLiteral("15/03/2024 - 2000"));
        // The stored category shows; the intakes stay those of the band's default lookup.
        QCOMPARE(W<QComboBox>("cboCategoria")->currentText(), QStringLiteral("Deporte"));
        QCOMPARE(Ingesta(4), QStringLiteral("56,0"));
        QVERIFY(msg->vistos.isEmpty());

        Pulsa("cmdModificar");
        Agrega(QStringLiteral("8"), QStringLiteral("10"));
        // The add replaces the stored total by the sum of the lines: 91.5 + 1.35 + 27 = 119,85.
        // Protein is 4.8 + 0.045 + 0.9 = 5.745, shown as 5,75.
        QCOMPARE(Total(1), QStringLiteral("119,85"));
        QCOMPARE(Total(4), QStringLiteral("5,75"));
    }

    // A table whose energy record was deleted loads without a target and asks for one.
    void objetivoBorrado() {
        // No energy record has number 99, which is how a table looks once its record has been
        // deleted.
        TablaGuardada(6, Paciente, QStringLiteral("2024-03-16"), 99);
        LineaGuardada(6, 7, 100, 1);
        Abre();
        QCOMPARE(W<QComboBox>("cboCal")->currentText(), QString());
        QCOMPARE(Fila(Flex2(), 1, 2), QStringList(5, QStringLiteral("0")));
        Pulsa("cmdModificar");
        Pulsa("cmdAceptar");
        // The missing target blocks the save even if the user changed nothing, so such a table
        // needs a new target before it can be stored again.
        QCOMPARE(msg->Textos(), QStringList{"Ingrese  Calorias calculadas. "});
    }

    // A new table starts from another patient's: its lines and household texts, no comments,
    // its stored totals with one decimal; the target row waits for a target.
    void copiaDeOtroPaciente() {
        EnergiaPrueba::Paciente(30111222, QStringLiteral("GOMEZ"), QStringLiteral("MUJER"), QString(), 40);
        TablaGuardada(6, Paciente, QStringLiteral("2024-03-16"), 3, QStringLiteral("propia"));
        TablaGuardada(9, 30111222, QStringLiteral("2024-02-10"), 3, QStringLiteral("de Gomez"));
        // The source lines are stored out of order and with comments: the copy must put them in
        // line order and leave the comments behind.
        LineaGuardada(9, 8, 20, 2, QStringLiteral("1 rebanada"), 4, QStringLiteral("tostado"));
        LineaGuardada(9, 7, 250, 1, QStringLiteral("1 taza"), 2, QStringLiteral("sin azúcar"));
        TotalGuardado(9, 1, 1204.56);
        TotalGuardado(9, 8, 207.5);
        TotalGuardado(9, 999, 5);
        Abre();
        Pulsa("cmdAgregar");
        // A line and a target entered before the copy, to see what it replaces: the line goes, and
        // so do the figures of the target row.
        Agrega(QStringLiteral("8"), QStringLiteral("100"));
        EligeObjetivo(QStringLiteral("15/03/2024 - 2000"));
        const QStringList antes = Fila(Flex(), 1);

        // The lookup left without a choice changes nothing.
        Prueba::ContestaModal([](QWidget* w) { static_cast<frmBuscarRegistro*>(w)->cmdCancelar_Click(); });
        Pulsa("cmdRegistros");
        QCOMPARE(Fila(Flex(), 1), antes);

        int filas = -1;
        QString titulo;
        // The answer runs inside the modal window, so it notes what it sees and the comparisons
        // are made after the window has closed.
        Prueba::ContestaModal([&](QWidget* w) {
            auto* b = qobject_cast<frmBuscarRegistro*>(w);
            QVERIFY(b);
            titulo = b->lbl->text();
            filas = b->DG2->model()->rowCount();
            b->cmdAceptar_Click();
        });
        Pulsa("cmdRegistros");
        QCOMPARE(titulo, QStringLiteral("Tablas realizadas"));
        QCOMPARE(filas, 1); // the patient's own table is not offered
        // Text2 holds the number of the table that was copied.
        QCOMPARE(Caja("Text2")->text(), QStringLiteral("9"));
        QCOMPARE(Flex()->Rows(), 3);
        QCOMPARE(Fila(Flex(), 1), (QStringList{"7", "Leche entera", "250", "11,75", "8,00", "8,25", "152,50",
                                               "", "SI", "1 taza"}));
        QCOMPARE(Fila(Flex(), 2, 0, 2), (QStringList{"8", "Pan francés", "20"}));
        QCOMPARE(Flex()->TextMatrix(2, 9), QStringLiteral("1 rebanada"));
        // The stored 1204.56 is rounded to one decimal, where a table loaded from the list shows
        // two.
        QCOMPARE(Total(1), QStringLiteral("1.204,6"));
        QCOMPARE(Marca(1), QStringLiteral("naranja"));
        QCOMPARE(Total(8), QStringLiteral("207,5"));
        QCOMPARE(Marca(8), QStringLiteral("verde"));
        QCOMPARE(Total(4), QStringLiteral("0"));
        QCOMPARE(Marca(4), QString());
        // The figures of the target row are cleared, while the list still shows the text of the
        // record chosen earlier.
        QCOMPARE(Fila(Flex2(), 1, 2), QStringList(5, QStringLiteral("0")));
        QCOMPARE(W<QComboBox>("cboCal")->currentText(), QStringLiteral("15/03/2024 - 2000"));
        // The screen is still adding, so the save creates a table for the current patient and
        // leaves the source as it is.
        QVERIFY(f->EstaAgregando());

        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // Saved as 10, the number after the source's 9. The household texts are copied as they
        // were, and the comment fields are 0 and empty.
        QCOMPARE(LineasGuardadas(10), (QStringList{"7|250|11.75|8|8.25|152.5|1|1 taza|0|",
                                                   "8|20|11.2|1.8|0.6|54|2|1 rebanada|0|"}));
        // The total is stored as the screen shows it, 1204.6, and not with the source's second
        // decimal.
        QVERIFY(TotalesGuardados(10).contains(QStringLiteral("1:1204.6")));
    }

    // Without a patient the lookup offers every patient's tables.
    void copiaSinPaciente() {
        TablaGuardada(6, Paciente, QStringLiteral("2024-03-16"));
        Abre(QStringLiteral("0"));
        Pulsa("cmdAgregar");
        int filas = -1;
        Prueba::ContestaModal([&](QWidget* w) {
            filas = static_cast<frmBuscarRegistro*>(w)->DG2->model()->rowCount();
            static_cast<frmBuscarRegistro*>(w)->cmdCancelar_Click();
        });
        Pulsa("cmdRegistros");
        // With no current patient there is no own table to leave out, so the stored one is
        // offered.
        QCOMPARE(filas, 1);
        QVERIFY(msg->vistos.isEmpty());
    }

    // While VuelveDeDialogo is set, every activation shows the household texts stored in
    // the lines meanwhile; the energy screen's activation stops it.
    void releeEquivalenciasAlActivar() {
        TablaGuardada(6, Paciente, QStringLiteral("2024-03-16"));
        LineaGuardada(6, 7, 100, 1, QStringLiteral("1 vaso"));
        LineaGuardada(6, 8, 50, 2);
        LineaGuardada(6, 7, 200, 3, QStringLiteral("2 vasos"));
        Abre();
        QCOMPARE(Columna(Flex(), 9), (QStringList{"1 vaso", "", "2 vasos"}));
        // Changes the stored texts behind the screen's back, as another window would. It works by
        // food, so both milk lines get the same text.
        auto guarda = [](const char* taza, const char* pan) {
            Ejecuta(QStringLiteral("UPDATE nTablaCaloriasDetalles SET Equivalencia = ? WHERE IdAlimento = 7"),
                    {QString::fromUtf8(taza)});
            Ejecuta(QStringLiteral("UPDATE nTablaCaloriasDetalles SET Equivalencia = ? WHERE IdAlimento = 8"),
                    {QString::fromUtf8(pan)});
        };
        QWidget otra;
        otra.show();
        auto vuelve = [&](QWidget* desde) {
            // The window must first lose the activation, since a window that is already active
            // would not be activated again.
            desde->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(desde));
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
        };
        guarda("1 taza", "1 rebanada");
        // With the flag down the return must not read the texts again, and the grid keeps the old
        // ones.
        VuelveDeDialogo = false;
        vuelve(&otra);
        QCOMPARE(Columna(Flex(), 9), (QStringList{"1 vaso", "", "2 vasos"}));
        VuelveDeDialogo = true;
        vuelve(&otra);
        QCOMPARE(Columna(Flex(), 9), (QStringList{"1 taza", "1 rebanada", "1 taza"}));
        guarda("2 tazas", "2 rebanadas");
        // The flag is not set again before this return, so the second reading shows that the
        // screen leaves it up after using it.
        vuelve(&otra);
        QCOMPARE(Columna(Flex(), 9), (QStringList{"2 tazas", "2 rebanadas", "2 tazas"}));

        // The energy screen clears the flag when it is activated.
        IdPadronActual = QString::number(Paciente);
        auto* calorias = new frmCalorias;
        // The window was created with new and has no owner here; this attribute makes it delete
        // itself when closed at the end.
        calorias->setAttribute(Qt::WA_DeleteOnClose);
        calorias->show();
        guarda("3 tazas", "3 rebanadas");
        vuelve(calorias);
        QVERIFY(!VuelveDeDialogo);
        // The texts of the last change are not shown because the energy screen cleared the flag
        // before this window became active again.
        QCOMPARE(Columna(Flex(), 9), (QStringList{"2 tazas", "2 rebanadas", "2 tazas"}));
        calorias->close();
    }

    // Each load rewrites the bands that start at 150, with or without a patient; a second
    // load finds none and leaves the intakes as the first left them.
    void bandasAlCargar_data() {
        QTest::addColumn<QString>("paciente");
        QTest::newRow("con paciente") << QString::number(Paciente);
        QTest::newRow("sin paciente") << "0";
    }
    void bandasAlCargar() {
        QFETCH(QString, paciente);
        // Inside the class the plain name would find the member that reads an amount, so the
        // namespace is needed to reach the function that stores a row.
        TablasPrueba::Ingesta(20, 3, "General", "A", 150, 200, 1, "V", 4, "99");
        Abre(paciente);
        QCOMPARE(AbmPrueba::Columna("nIngestasRecomendadas", "Id", 20, "EdadDesde").toInt(), 70);
        // The band 150 to 200 becomes 70 to 110. Row 2, which starts at 19, shows that other bands
        // are left alone.
        QCOMPARE(AbmPrueba::Columna("nIngestasRecomendadas", "Id", 20, "EdadHasta").toInt(), 110);
        QCOMPARE(AbmPrueba::Columna("nIngestasRecomendadas", "Id", 2, "EdadDesde").toInt(), 19);
        auto bandas = [] {
            QStringList r;
            const RsPtr rs = AbreRecordset(
                QStringLiteral("SELECT Id, EdadDesde, EdadHasta FROM nIngestasRecomendadas ORDER BY Id"));
            // Builds one "id:from-to" text per row, such as "20:70-110". The query sorts by Id, so
            // two readings can be compared as lists.
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
                r << rs->Texto(QStringLiteral("Id")) + QLatin1Char(':') +
                         rs->Texto(QStringLiteral("EdadDesde")) + QLatin1Char('-') +
                         rs->Texto(QStringLiteral("EdadHasta"));
            return r;
        };
        const QStringList primera = bandas();
        delete f.data();
        Abre(paciente);
        // After the first load no band starts at 150 any more, so the second one has nothing to
        // rewrite and every range must be the same.
        QCOMPARE(bandas(), primera);
    }
};

// Creates main() for this class. The generated moc file is included after it because a class with
// Q_OBJECT defined in a source file needs that code in the same unit.
QTEST_MAIN(TstFrmTabla)
#include "tst_frmtabla.moc"
