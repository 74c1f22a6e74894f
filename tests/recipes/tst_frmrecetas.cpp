// The recipe screen: its layout, modes and rights, the lines added by number and by lookup
// with their messages, the quantity editor, marks and deletes, the save of header, lines and
// nutrient totals, the load, the copy and replacement through the recipe lookup, the delete,
// forced failures, the household texts taken up after a line editor, the filter and the
// buttons that open other screens behind their gates, on either engine.
#include "tests/energy/grilladieta_prueba.h"
#include "tests/foods/alimentos_prueba.h"
#include "tests/recipes/recetas_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/database/equivalencia.h"
#include "core/screens/permisos.h"
#include "core/shell/frmbuscarvariable.h"
#include "recipes/frmrecetas.h"
#include "recipes/pantallas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace ModZelt;
using namespace RecetasPrueba;
using TablasPrueba::Columna;
using TablasPrueba::Fila;

namespace {

// Milk (protective) and bread per 100 g, a food without values, and one with a portion range.
void Alimentos() {
    // The group numbers 3 and 4 are what the foods below refer to, so both groups are stored
    // before the foods.
    AlimentosPrueba::Grupo(3, QStringLiteral("Lácteos"));
    AlimentosPrueba::Grupo(4, QStringLiteral("Panificados"));
    // Each pair is a nutrient number and its amount per 100 g. The cases below show that 11 feeds
    // the Hidratos column, 4 Proteinas, 5 Grasas and 1 Kcal: 150 g of milk gives 4.7 x 1.5 = 7.05
    // of Hidratos and 61 x 1.5 = 91.5 Kcal.
    TablasPrueba::Alimento(7, "Leche entera", 3, "SI",
                           {{1, 61}, {4, 3.2}, {5, 3.3}, {11, 4.7}, {8, 43}, {20, 113}});
    TablasPrueba::Alimento(8, "Pan francés", 4, "NO", {{1, 270}, {4, 9}, {5, 3}, {11, 56}, {8, 500}});
    // The empty list gives a food that exists in the catalogue but has no nutrient rows, so its
    // lines must come out as zeros and not as an error.
    TablasPrueba::Alimento(9, "Sin valores", 4, "NO", {});
    // The household measure covers 100 to 300 g of milk. A line of 150 g therefore takes "1 taza",
    // while 400 g and 50 g fall outside it, and the cases ask TraeEquivalencia for the expected
    // text.
    TablasPrueba::Porcion(7, 100, 300, 1, QStringLiteral("taza"));
}

// A stand-in dialog under a name, whose exec() runs 'accion' (set before each use).
std::function<void(QDialog*)> accionDialogo;
// The factory reads accionDialogo only when a dialog runs, so a case may set or replace the action
// after the screen is registered. The name is captured by value because the factory outlives this
// call.
void DefineDialogo(const QString& nombre) {
    Ventanas::DefinePantalla(nombre, [nombre] {
        auto* d = new QDialog;
        d->setObjectName(nombre);
        // The zero timer fires once the event loop of exec() is running, which lets the action act
        // as the user inside the open dialog. The accept() that follows is what ends exec();
        // without it the case would stay blocked there.
        QTimer::singleShot(0, d, [d] {
            // With no action set the dialog just accepts, since calling an empty std::function
            // would throw.
            if (accionDialogo) accionDialogo(d);
            d->accept();
        });
        return d;
    });
}

} // namespace

// Drives the real screen through its named controls and compares grids, boxes, messages and stored
// rows. Here f is the open screen, and msg records the message boxes in order and can script an
// answer or run a hook when one appears. Expected figures use the decimal comma on screen and the
// point in stored rows.
class TstFrmRecetas : public QObject, public GrillaDietaPrueba::Escenario<frmRecetas> {
    Q_OBJECT

    frmRecetas* Abre() {
        Escenario::Abre();
        // Several cases depend on keyboard focus or on the window being activated again, so the
        // window has to be the active one before a case goes on.
        f->activateWindow();
        Prueba::EsperaVentana(f, true);
        return f;
    }
    // The order is fixed, because the cases compare the four labels as one list.
    QStringList Indices() { return {Texto("lblCos"), Texto("lblDen"), Texto("lblAnti"), Texto("lblAli")}; }
    // Types a food number, leaves the box, types the quantity and presses Enter in it.
    void Agrega(const QString& numero, const QString& cantidad) { TablasPrueba::Agrega(f, numero, cantidad); }
    // An empty text picks the blank entry of the combo, which is how the reserved group case uses
    // it.
    void EligeGrupo(const QString& grupo) { AlimentosPrueba::Elige(W<QComboBox>("cboGrupo"), grupo); }
    // "&Nuevo" with a name, a group, portions and the lines given as "food=quantity".
    void Nueva(const QString& nombre, const QString& grupo, const QString& porciones,
               const QStringList& lineas) {
        // The button comes first because the boxes and the line controls can only be used in edit
        // mode, and it also proposes the new recipe number.
        Pulsa("cmdAgregar");
        AbmPrueba::Escribe(f, 1, nombre);
        // Only a null group skips the choice and leaves the combo as "Nuevo" set it, which is how
        // the case without a group is built.
        if (!grupo.isNull()) EligeGrupo(grupo);
        AbmPrueba::Escribe(f, 3, porciones);
        // The part after "=" may be empty: "8=" adds food 8 with no quantity, which the grid shows
        // as "c/n". An empty list adds no line.
        for (const QString& l : lineas)
            Agrega(l.section(QLatin1Char('='), 0, 0), l.section(QLatin1Char('='), 1));
    }
    // A row of the recipe list by its name.
    void Elige(const QString& nombre) {
        // The position of the name in the column is used as the row to click, so names must be
        // unique in a case; for a repeated name the first row would be taken. A missing name gives
        // -1.
        const int fila =
            AbmPrueba::ColumnaLista(f, QStringLiteral("DG1"), QStringLiteral("Nombre")).indexOf(nombre);
        // QVERIFY2 returns from this helper only. The case is marked as failed, but the caller's
        // next statements still run.
        QVERIFY2(fila >= 0, qPrintable(nombre));
        AbmPrueba::ClicFila(f, QStringLiteral("DG1"), fila);
    }
    // Column 2 holds the quantity and opens the editor in edit mode; column 7 holds the tick.
    void Clic(int fila, int columna) { EnergiaPrueba::ClicFila(Flex(), fila, columna); }
    // One text box serves as the editor for whichever quantity cell is current, so its text and
    // visibility tell the state of the editing.
    QLineEdit* Editor() { return W<QLineEdit>("txt"); }
    bool Marcada(int fila) { return TablasPrueba::Marcada(Flex(), fila); }
    // Two stored recipes: 1 with milk, bread and milk again (comments on milk), 2 with bread.
    void Guardadas() {
        // Recipe 1 holds milk twice, with different texts and comments, so that the cases can tell
        // whether something is matched by line or by food.
        Receta(1, QStringLiteral("Budín de pan"), 4, QStringLiteral("4"), QStringLiteral("Argentina"),
               QStringLiteral("Mezclar y hornear."));
        Linea(1, 7, 200, 1, QStringLiteral("1 taza"), 3, QStringLiteral("tibia"));
        // A stored quantity of 0 stands for "c/n", and the load turns it back into that text.
        Linea(1, 8, 0, 2);
        Linea(1, 7, 100, 3, QStringLiteral("media taza"), 5, QStringLiteral("fría"));
        // The stored total is unlike the sum of the lines on purpose: they give 122 + 0 + 61 = 183
        // Kcal. A 999 on screen therefore proves that the total was read from the table and not
        // worked out again.
        RecetasPrueba::Total(1, 1, 999);
        // Three decimals show the rounding on screen, where this becomes "12,35".
        RecetasPrueba::Total(1, 8, 12.345);
        RecetasPrueba::Total(1, 777, 5);
        Receta(2, QStringLiteral("Tostadas"), 5, QStringLiteral("1"));
        Linea(2, 8, 50, 1, QStringLiteral("2 rebanadas"));
        // This total does agree with its line: 50 g of bread at 270 Kcal per 100 g is 135.
        RecetasPrueba::Total(2, 1, 135);
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        // Scripted stand-ins, whatever a case before registered under their names.
        for (const char* n : {"frmRecetasBuscar", "frmRecetaImprime"})
            DefineDialogo(QString::fromLatin1(n));
        // The foods go in after PreparaCaso(), and before a case stores lines that refer to them
        // or opens the screen.
        Alimentos();
        // Some actions capture local variables of their case by reference. Dropping the last one
        // here keeps it from running later, when those variables no longer exist.
        accionDialogo = nullptr;
    }
    void cleanup() {
        // QtTest calls cleanup() even when a case stops halfway, and the failure cases for the
        // delete return with the forced failure still in place. It is lifted first so that closing
        // the case does not run into it.
        Prueba::QuitaFalla();
        Permisos::LimpiaFlags();
        CierraCaso();
    }

    // The main menu opens it by name; the grids are laid out, no recipe is shown.
    void abreConLasGrillas() {
        Guardadas();
        RegistraPantallasRecetas();
        // This case opens the screen through the registry and not through Abre(), so the
        // qobject_cast also proves that the registered name yields a frmRecetas.
        f = qobject_cast<frmRecetas*>(Ventanas::AbrePantalla(QStringLiteral("frmRecetas")));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral(" Recetas."));
        QCOMPARE(Fila(Flex(), 0, 1), (QStringList{"Alimento", "Cantidad", "Hidratos", "Proteinas", "Grasas",
                                                  "Kcal", "", "Protector", "Equivalencia"}));
        // An empty grid is one heading row plus one blank row, so two rows with an empty row 1
        // means no lines. Later cases rely on the same reading.
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Fila(Flex(), 1), QStringList(10, QString()));
        // The totals grid has no heading row: row 0 is per portion and row 1 is the whole recipe.
        // Untouched figures read "0", while calculated ones carry two decimals, such as "0,00".
        QCOMPARE(Fila(Flex2(), 0, 1), (QStringList{"Totales por porción:", "", "0", "0", "0", "0"}));
        QCOMPARE(Fila(Flex2(), 1, 1), (QStringList{"Totales:", "", "0", "0", "0", "0"}));
        // The expected number of rows comes from the catalogue itself, so the check holds however
        // many nutrients are visible and active.
        const int nutrientes =
            ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nComponentes WHERE Ver = 'S' AND Activo = 'S'"))
                .toInt();
        QCOMPARE(FlexCom()->Rows(), 1 + nutrientes);
        QCOMPARE(Fila(FlexCom(), 1), (QStringList{"1", "Energía (Kcal)", "0", "1", "", "0"}));
        // Columns 0, 3, 4 and 5 carry working data with the rows, among them the nutrient number
        // in column 0, and are hidden by a width of zero.
        for (int c : {0, 3, 4, 5})
            QCOMPARE(FlexCom()->ColWidth(c), 0);
        QCOMPARE(Indices(), QStringList(4, QStringLiteral("0")));
        // The list by name with its groups; the reserved group is offered, groups by name.
        QCOMPARE(AbmPrueba::ColumnaLista(f, QStringLiteral("DG1"), QStringLiteral("Nombre")),
                 (QStringList{"Budín de pan", "Tostadas"}));
        QCOMPARE(AbmPrueba::ColumnaLista(f, QStringLiteral("DG1"), QStringLiteral("Grupo")),
                 (QStringList{"Postres", "Panes"}));
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("2"));
        QCOMPARE(W<QLabel>("Label1")->text(), QStringLiteral("Total de Recetas:"));
        // The blank first entry is the reserved group; the save refuses it, as the validation
        // cases show.
        QCOMPARE(Prueba::TextosLista(W<QComboBox>("cboGrupo")),
                 (QStringList{"", "Bebidas", "Entradas", "Panes", "Platos principales", "Postres", "Sopas"}));
        QCOMPARE(W<QComboBox>("cboFiltro")->currentText(), QStringLiteral("Nombre"));
        QVERIFY(W<QRadioButton>("Option1")->isChecked());
        for (const char* c : {"Ch1", "Ch2", "Ch3"})
            QVERIFY(W<QCheckBox>(c)->isChecked());
        QVERIFY(msg->vistos.isEmpty());
    }

    // Each row names a control and whether it can be used while browsing. The expectation for
    // editing is the opposite, so a control that should work in both modes does not fit this
    // table.
    void modos_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("navegando");
        QTest::addColumn<bool>("editando");
        const std::pair<const char*, bool> controles[] = {
            {"cmdAgregar", true},    {"cmdAceptar", false}, {"cmdCancelar", false},  {"cmdModificar", true},
            {"cmdEliminar", true},   {"cmdImprimir", true}, {"cmdComentario", true}, {"cmdEqui", true},
            {"cmdRegistros", false}, {"cmdSalir", true},    {"cmdAlimentos", false}, {"cmdBuscar", false},
            {"cmdAdd", false},       {"cmdDelete", false},  {"txtId", false},        {"txtCantidad", false},
            {"Ch1", false},          {"Ch3", false},        {"DG1", true},           {"Frame1", false},
            {"Frame2", true},        {"XpBs2", false}};
        for (const auto& [control, navegando] : controles)
            QTest::newRow(control) << QString::fromLatin1(control) << navegando << !navegando;
    }
    void modos() {
        QFETCH(QString, control);
        QFETCH(bool, navegando);
        QFETCH(bool, editando);
        Receta(1, QStringLiteral("Budín"), 4);
        Abre();
        // The state is checked on opening, while adding, while modifying and after cancelling, so
        // a control left in the wrong state by a change of mode is caught in either direction.
        QCOMPARE(AbmPrueba::Usable(f, control), navegando);
        Pulsa("cmdAgregar");
        QCOMPARE(AbmPrueba::Usable(f, control), editando);
        Pulsa("cmdCancelar");
        // Adding and cancelling leaves no recipe chosen, so one is picked before "Modificar".
        Elige(QStringLiteral("Budín"));
        Pulsa("cmdModificar");
        QCOMPARE(AbmPrueba::Usable(f, control), editando);
        Pulsa("cmdCancelar");
        QCOMPARE(AbmPrueba::Usable(f, control), navegando);
    }

    // The rights of the screen's row decide the four buttons in browse mode; without the
    // Editar right a recipe cannot be loaded from the list, but with Guardar it can be copied.
    void derechos() {
        Guardadas();
        // Only the first of the four rights is granted. It must enable "cmdAgregar" and leave the
        // other three buttons off.
        AbmPrueba::Derechos(QStringLiteral("frmRecetas"), 1, 0, 0, 0);
        Abre();
        QVERIFY(AbmPrueba::Habilitado(f, QStringLiteral("cmdAgregar")));
        for (const char* b : {"cmdModificar", "cmdEliminar", "cmdImprimir"})
            QVERIFY2(!AbmPrueba::Habilitado(f, QString::fromLatin1(b)), b);
        Elige(QStringLiteral("Tostadas"));
        // The click on the list selects a row but loads nothing, so the name box stays empty.
        QCOMPARE(AbmPrueba::Caja(f, 1), QString());
        // Setting CodigoElegido is how a lookup hands back its choice; here it stands for the user
        // picking recipe 2.
        accionDialogo = [](QDialog*) { CodigoElegido = QStringLiteral("2"); };
        Pulsa("cmdAgregar");
        Pulsa("cmdRegistros");
        QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("Tostadas"));
        // The name comes from recipe 2, but the number is the new one: the highest stored is 2, so
        // 3 is proposed.
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("3"));
    }

    // Lines by number, with an empty quantity ("c/n") and by the lookup; the figures, the
    // totals per portion, the indices and the nutrient totals follow each line.
    void agregaLineas() {
        Abre();
        Pulsa("cmdAgregar");
        // Two portions make the per portion row half of the totals row in the checks below.
        AbmPrueba::Escribe(f, 3, QStringLiteral("2"));
        Agrega(QStringLiteral("7"), QStringLiteral("150"));
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Fila(Flex(), 1, 0, 8),
                 (QStringList{"7", "Leche entera", "150", "7,05", "4,80", "4,95", "91,50", "", "SI"}));
        // Halves are rounded up: 7.05 / 2 = 3.525 shows as "3,53" and 4.95 / 2 = 2.475 as "2,48".
        QCOMPARE(Fila(Flex2(), 0, 3), (QStringList{"3,53", "2,40", "2,48", "45,75"}));
        QCOMPARE(Fila(Flex2(), 1, 3), (QStringList{"7,05", "4,80", "4,95", "91,50"}));
        // The first two figures match 150 g / 91.5 Kcal = 1.64 and 91.5 Kcal / 150 g = 0.61. The
        // last reads 100 while the only line is a food marked "SI" as protective.
        QCOMPARE(Indices(), (QStringList{"1,64", "0,61", "0,63", "100,00"}));
        QCOMPARE(Total(1), QStringLiteral("91,50"));
        QCOMPARE(Total(20), QStringLiteral("169,50"));
        // Milk has no value for nutrient 3, so its row keeps the plain "0" and does not become
        // "0,00".
        QCOMPARE(Total(3), QStringLiteral("0"));
        // Joining the three texts checks in one comparison that number, quantity and name are all
        // empty after the line is added; the focus is then back on the number, ready for the next
        // one.
        QCOMPARE(Texto("txtId") + Texto("txtCantidad") + Texto("lblDes"), QString());
        QVERIFY(Caja("txtId")->hasFocus());

        Agrega(QStringLiteral("8"), QString());
        QCOMPARE(Fila(Flex(), 2, 0, 6),
                 (QStringList{"8", "Pan francés", "c/n", "0,00", "0,00", "0,00", "0,00"}));
        // A "c/n" line adds nothing, so the totals stay exactly as the milk left them.
        QCOMPARE(Fila(Flex2(), 1, 3), (QStringList{"7,05", "4,80", "4,95", "91,50"}));
        QCOMPARE(Total(1), QStringLiteral("91,50"));

        // The lookup's choice fills number and name; half a unit with the comma counts.
        BuscaAlimento(QStringLiteral("Pan"));
        QCOMPARE(Texto("txtId"), QStringLiteral("8"));
        QCOMPARE(Texto("lblDes"), QStringLiteral(" Pan francés"));
        Prueba::Teclea(Caja("txtCantidad"), QStringLiteral("0,5"));
        Pulsa("cmdAdd");
        // Half a gram of bread gives 56 x 0.005 = 0.28, 9 x 0.005 = 0.045 shown as "0,05", 3 x
        // 0.005 = 0.015 shown as "0,02", and 270 x 0.005 = 1.35.
        QCOMPARE(Fila(Flex(), 3, 2, 6), (QStringList{"0,5", "0,28", "0,05", "0,02", "1,35"}));
        QCOMPARE(Fila(Flex2(), 1, 3), (QStringList{"7,33", "4,85", "4,97", "92,85"}));
        QCOMPARE(Total(1), QStringLiteral("92,85"));
        // A food without values makes a line of zeros.
        Agrega(QStringLiteral("9"), QStringLiteral("10"));
        QCOMPARE(Fila(Flex(), 4, 1, 6), (QStringList{"Sin valores", "10", "0,00", "0,00", "0,00", "0,00"}));
        QVERIFY(msg->vistos.isEmpty());
    }

    void mensajesDelAgregado_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin alimento") << ""
                                      << "100"
                                      << "Ingrese descripción.";
        QTest::newRow("alimento inexistente") << "55"
                                              << "100"
                                              << "Ingrese descripción.";
        // Two commas cannot be read as a number, so the line is refused although the food exists.
        QTest::newRow("dos separadores") << "7"
                                         << "1,2,5"
                                         << "Número no válido";
    }
    void mensajesDelAgregado() {
        QFETCH(QString, numero);
        QFETCH(QString, cantidad);
        QFETCH(QString, mensaje);
        Abre();
        Pulsa("cmdAgregar");
        // An earlier food's name in the box does not stand for the code typed now.
        Caja("lblDes")->setText(QStringLiteral(" Pan francés"));
        // setText() fills the boxes without typing or leaving them, so the old name is still in
        // the label when the button is pressed. The add must check the number itself for the first
        // two rows to be refused.
        Caja("txtId")->setText(numero);
        Caja("txtCantidad")->setText(cantidad);
        Pulsa("cmdAdd");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        // The blank row is still the only one, so a refused line leaves no trace in the grid.
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Flex()->TextMatrix(1, 1), QString());
    }

    // The quantity editor: Enter and the arrows walk the lines and recompute; leaving it
    // checks the text; "c/n" passes unchanged and an emptied text commits "0".
    void editorDeCantidad() {
        Abre();
        Pulsa("cmdAgregar");
        AbmPrueba::Escribe(f, 3, QStringLiteral("1"));
        Agrega(QStringLiteral("7"), QStringLiteral("100"));
        Agrega(QStringLiteral("8"), QString());
        // Clicking a quantity cell places the editor there with the text of the cell.
        Clic(1, 2);
        QVERIFY(Editor()->isVisible());
        QCOMPARE(Editor()->text(), QStringLiteral("100"));
        // In these steps "=200" puts a text in the editor, "E" is Enter, and "U" and "D" are the
        // up and down arrows. Moving off the row commits the text: 61 x 2 = 122 Kcal.
        Prueba::PasosEditor(Editor(), {"=200", "E"});
        QCOMPARE(Flex()->TextMatrix(1, 2), QStringLiteral("200"));
        QCOMPARE(Flex()->TextMatrix(1, 6), QStringLiteral("122,00"));
        QCOMPARE(Flex()->Row(), 2);
        // Enter on the last row goes up when there are two lines; "c/n" unchanged.
        Prueba::PasosEditor(Editor(), {"E"});
        QCOMPARE(Flex()->TextMatrix(2, 2), QStringLiteral("c/n"));
        QCOMPARE(Flex()->Row(), 1);
        // Up on the first line has nowhere to go and must keep the row, not land on the heading.
        Prueba::PasosEditor(Editor(), {"U"});
        QCOMPARE(Flex()->Row(), 1);
        // Down reaches the bread line, 50 replaces "c/n", and the up arrow commits it just as
        // Enter does: 270 x 0.5 = 135, which with the 122 of the milk makes 257.
        Prueba::PasosEditor(Editor(), {"D", "=50", "U"});
        QCOMPARE(Flex()->TextMatrix(2, 2), QStringLiteral("50"));
        QCOMPARE(Flex()->TextMatrix(2, 6), QStringLiteral("135,00"));
        QCOMPARE(Total(1), QStringLiteral("257,00"));
        // Leaving for another control: a negative and a non-number are refused, the focus
        // stays; an emptied box commits "0".
        Clic(1, 2);
        for (const auto& [texto, mensaje] :
             {std::pair{"-3", "Número negativo no válido"}, std::pair{"abc", "Número no válido"}}) {
            // The messages are cleared on each turn so that the comparison sees only the one
            // caused by this text.
            msg->Limpia();
            Editor()->setText(QString::fromLatin1(texto));
            W("txtFields_1")->setFocus();
            // The focus may come back only after pending events are handled, so the check is
            // retried and not made once.
            QTRY_VERIFY(Editor()->hasFocus());
            QCOMPARE(msg->Textos(), QStringList{QString::fromUtf8(mensaje)});
            QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
            // A refused text stays in the editor and does not reach the cell, which keeps the last
            // accepted quantity.
            QCOMPARE(Flex()->TextMatrix(1, 2), QStringLiteral("200"));
        }
        msg->Limpia();
        Editor()->clear();
        W("txtFields_1")->setFocus();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Flex()->TextMatrix(1, 2), QStringLiteral("0"));
        QCOMPARE(Flex()->TextMatrix(1, 6), QStringLiteral("0,00"));
        // The milk line now counts as 0, so the totals are those of 50 g of bread alone: 56, 9, 3
        // and 270 halved.
        QCOMPARE(Fila(Flex2(), 1, 3), (QStringList{"28,00", "4,50", "1,50", "135,00"}));
        // Outside edit mode no editor opens.
        Pulsa("cmdCancelar");
        Clic(1, 2);
        QVERIFY(!Editor()->isVisible());
    }

    // Ticks work in every mode; deleting every line leaves one empty row and zeros.
    void marcasYBorrado() {
        Guardadas();
        Abre();
        Elige(QStringLiteral("Budín de pan"));
        // The case clicks twice while browsing: the first click sets the tick and the second takes
        // it away, although the delete button is disabled in this mode.
        Clic(2, 7);
        QVERIFY(Marcada(2));
        Clic(2, 7);
        QVERIFY(!Marcada(2));
        QVERIFY(!W<QPushButton>("cmdDelete")->isEnabled());
        Pulsa("cmdModificar");
        Clic(1, 7);
        Pulsa("cmdDelete");
        // Column 0 holds the food numbers. Only the first milk line was ticked, so the second one
        // stays: deletion goes by row and not by food.
        QCOMPARE(Columna(Flex(), 0), (QStringList{"8", "7"}));
        QCOMPARE(Fila(Flex2(), 1, 3), (QStringList{"4,70", "3,20", "3,30", "61,00"}));
        // Deleting a line works the total out from the remaining ones: 100 g of milk is 61 and the
        // bread is "c/n". The 999 that was loaded is dropped, not reduced by the 122 of the
        // deleted line.
        QCOMPARE(Total(1), QStringLiteral("61,00"));
        // After the first delete the remaining lines moved up to rows 1 and 2, so these two clicks
        // tick everything that is left.
        Clic(1, 7);
        Clic(2, 7);
        Pulsa("cmdDelete");
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Fila(Flex(), 1), QStringList(10, QString()));
        QCOMPARE(Fila(Flex2(), 0, 2), (QStringList{"", "0", "0", "0", "0"}));
        QCOMPARE(Fila(Flex2(), 1, 2), (QStringList{"", "0", "0", "0", "0"}));
        QCOMPARE(Total(1), QStringLiteral("0"));
        // Nutrient 8 had come from the stored total, 12.345, and must also return to zero once
        // there are no lines.
        QCOMPARE(Total(8), QStringLiteral("0"));
    }

    // A new recipe: header, lines (c/n as 0, the household text of the portion range for a
    // blank one) and the total of every listed nutrient, hidden groups too; the success
    // message only once the other workstations see the rows.
    void grabaNueva() {
        // Recipe 4 makes the proposed number 5, which shows that the next number follows the
        // highest stored and not the number of recipes.
        Receta(4, QStringLiteral("Otra"), 1);
        Abre();
        Nueva(QStringLiteral("Leche con pan"), QStringLiteral("Postres"), QStringLiteral("2"),
              {"7=150", "8=", "7=400"});
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("5"));
        // Clearing the check box hides the rows of its nutrients by giving them height 0. The rows
        // remain in the grid, so the save still has to write their totals.
        W<QCheckBox>("Ch2")->click();
        QCOMPARE(FlexCom()->RowHeight(FilaNutriente(20)), 0);
        QCOMPARE(FlexCom()->RowHeight(FilaNutriente(1)), 255);
        // The initial -1 cannot be a count, so it tells "the message never appeared" apart from
        // "no rows were visible".
        qlonglong vistasAlAvisar = -1;
        // The hook runs when the message is shown and counts through a second connection, which
        // does not see uncommitted rows. Finding the three lines there proves that the commit came
        // before the message; recipe 4 has no lines to add to the count.
        msg->alVer = [&](const QString& texto) {
            if (texto == QStringLiteral("Operación realizada"))
                vistasAlAvisar = Prueba::CuentaDesdeOtraConexion(
                    *entorno, QStringLiteral("SELECT COUNT(*) FROM nRecetasDetalles"));
        };
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(vistasAlAvisar, 3);
        QCOMPARE(Cabecera(5),
                 (QStringList{"5", "Leche con pan", "4", "2", "null", "1", "null", "null", "null"}));
        // 400 g lies outside the 100 to 300 range of the cup, so the expected text is asked from
        // TraeEquivalencia. It must not be empty, or the comparison below would prove little.
        const QString fuera = TraeEquivalencia(400, 7);
        QVERIFY(!fuera.isEmpty());
        // The fields are food, quantity, the four figures, the position of the line, the household
        // text, and the number and text of the comment. The "c/n" line is stored with 0 and a
        // blank household text.
        QCOMPARE(Lineas(5), (QStringList{"7|150|7.05|4.8|4.95|91.5|1|1 taza|0|", "8|0|0|0|0|0|2||0|",
                                         "7|400|18.8|12.8|13.2|244|3|" + fuera + "|0|"}));
        const QStringList totales = Totales(5);
        // 91.5 + 0 + 244 = 335.5 for nutrient 1, and 169.5 + 452 = 621.5 for nutrient 20, whose
        // row was hidden. Nutrient 3 has no values and is still stored, with 0.
        QVERIFY(totales.contains(QStringLiteral("1|335.5")));
        QVERIFY(totales.contains(QStringLiteral("20|621.5")));
        QVERIFY(totales.contains(QStringLiteral("3|0")));
        // The heading row is taken off, which leaves exactly one stored total for each nutrient
        // row.
        QCOMPARE(totales.size(), FlexCom()->Rows() - 1);
        // Back to browse, empty, the list read again with the new recipe.
        QVERIFY(!f->EstaAgregando());
        QCOMPARE(AbmPrueba::Caja(f, 1), QString());
        QCOMPARE(Flex()->TextMatrix(1, 1), QString());
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("2"));
    }

    // On a point workstation the quantities are typed and shown with the point, and stored
    // as the same numbers.
    void grabaConPuntoDecimal() {
        // The locale is set before the screen opens, so that its first figures already use the
        // point.
        Prueba::EstableceLocale(QStringLiteral("en_US"));
        Abre();
        Nueva(QStringLiteral("Tostada"), QStringLiteral("Panes"), QStringLiteral("1"), {"8=0.5", "7=1250"});
        QCOMPARE(Fila(Flex(), 1, 2, 6), (QStringList{"0.5", "0.28", "0.05", "0.02", "1.35"}));
        // The sums are 0.28 + 58.75 = 59.03 and 1.35 + 762.5 = 763.85. The 1250 g must not be
        // shown with a grouping mark that could be read back as a decimal.
        QCOMPARE(Fila(Flex2(), 1, 3), (QStringList{"59.03", "40.05", "41.27", "763.85"}));
        QCOMPARE(Total(1), QStringLiteral("763.85"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // The stored figures are the rounded ones of the grid, 0.05 and 0.02, not the 0.045 and
        // 0.015 of the exact calculation.
        QCOMPARE(Lineas(1).value(0).section('|', 0, 5), QStringLiteral("8|0.5|0.28|0.05|0.02|1.35"));
        QCOMPARE(Lineas(1).value(1).section('|', 0, 5), QStringLiteral("7|1250|58.75|40|41.25|762.5"));
        QVERIFY(Totales(1).contains(QStringLiteral("1|763.85")));
    }

    // Another workstation took the proposed number meanwhile: the recipe and its lines are
    // saved under the next one, and the other's recipe keeps its own.
    void numeroTomadoPorOtroPuesto() {
        Receta(1, QStringLiteral("Primera"), 4);
        QVERIFY(AbreActiva());
        Nueva(QStringLiteral("Nueva"), QStringLiteral("Postres"), QStringLiteral("3"), {"7=100"});
        // The other recipe is stored after the screen has proposed number 2 and before the save,
        // which is the moment when two workstations collide.
        Receta(2, QStringLiteral("Tomada en otra estación"), 4);
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(AbmPrueba::Columna("nRecetas", "IdReceta", 2, "Descripcion").toString(),
                 QStringLiteral("Tomada en otra estación"));
        QCOMPARE(AbmPrueba::Columna("nRecetas", "IdReceta", 3, "Descripcion").toString(),
                 QStringLiteral("Nueva"));
        // The lines have to follow the number finally given. Any line under 2 would have been
        // attached to the other workstation's recipe.
        QVERIFY(Lineas(2).isEmpty());
        QCOMPARE(Lineas(3).size(), 1);
        QCOMPARE(Lineas(3).value(0).section('|', 0, 1), QStringLiteral("7|100"));
    }

    void validaciones_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        // An empty expected focus means that the case does not check where the focus goes.
        QTest::newRow("sin numero") << "numero"
                                    << "Ingrese  Código. "
                                    << "";
        QTest::newRow("sin nombre") << "nombre"
                                    << "Ingrese  Descripción. "
                                    << "txtFields_1";
        QTest::newRow("sin grupo") << "grupo"
                                   << "Ingrese  Grupo. "
                                   << "cboGrupo";
        QTest::newRow("grupo reservado") << "reservado"
                                         << "Ingrese  Grupo. "
                                         << "cboGrupo";
        QTest::newRow("porciones cero") << "cero"
                                        << "Ingrese cantidad de porciones"
                                        << "txtFields_3";
        QTest::newRow("porciones vacias") << "vacias"
                                          << "Ingrese cantidad de porciones"
                                          << "txtFields_3";
        QTest::newRow("sin lineas") << "lineas"
                                    << "Ingrese Alimentos a la receta"
                                    << "";
        // The refused quantity is expected to put the focus in the editor of the grid, so that it
        // can be corrected in place.
        QTest::newRow("cantidad no numerica") << "cantidad"
                                              << "Número no válido"
                                              << "txt";
    }
    void validaciones() {
        QFETCH(QString, caso);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Receta(1, QStringLiteral("Primera"), 4);
        QVERIFY(AbreActiva());
        // Every case starts from a recipe that is valid except for the one fault under test, so
        // the single message expected can only come from that fault.
        Nueva(QStringLiteral("Nueva"), caso == QLatin1String("grupo") ? QString() : QStringLiteral("Postres"),
              caso == QLatin1String("cero")
                  ? QStringLiteral("0")
                  : (caso == QLatin1String("vacias") ? QString() : QStringLiteral("3")),
              caso == QLatin1String("lineas") ? QStringList() : QStringList{"7=100"});
        // Here "Postres" was chosen first and the blank entry is picked afterwards, unlike the
        // case in which no group was ever chosen.
        if (caso == QLatin1String("reservado")) EligeGrupo(QString());
        if (caso == QLatin1String("numero")) AbmPrueba::Escribe(f, 0, QStringLiteral(" "));
        if (caso == QLatin1String("nombre")) AbmPrueba::Escribe(f, 1, QStringLiteral("  "));
        // The text is written straight into the cell, past the editor and its own check, so it is
        // the save that has to find it.
        if (caso == QLatin1String("cantidad")) Flex()->TextMatrix(1, 2, QStringLiteral("1,2,5"));
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        if (!foco.isEmpty()) QCOMPARE(f->focusWidget()->objectName(), foco);
        // A refused save keeps the screen in add mode and stores nothing: only the recipe prepared
        // at the start is there, without lines.
        QVERIFY(f->EstaAgregando());
        QCOMPARE(AbmPrueba::Cuenta("nRecetas"), 1);
        QCOMPARE(AbmPrueba::Cuenta("nRecetasDetalles"), 0);
        if (caso != QLatin1String("lineas"))
            QCOMPARE(Flex()->TextMatrix(1, 1), QStringLiteral("Leche entera"));
    }

    // A quantity whose figures overflow never reaches the stored recipe.
    void cantidadQueDesborda_data() { GrillaDietaPrueba::CasosDesborde(); }
    // The shared scenario does the typing and the checks. This case gives it how to build a recipe
    // from a first line, how to read the totals and the stored lines, and the two tables that must
    // hold no overflowed figures. No recipe is stored beforehand, so the new one would be number
    // 1.
    void cantidadQueDesborda() {
        Abre();
        GrillaDietaPrueba::CantidadQueDesborda(
            {f, msg.get(),
             [this](const QString& previa) {
                 Nueva(QStringLiteral("Nueva"), QStringLiteral("Postres"), QStringLiteral("2"), {previa});
             },
             [this] { return Fila(Flex2(), 0, 3) + Fila(Flex2(), 1, 3); }, [] { return Lineas(1); },
             QStringLiteral("nRecetas"), QStringLiteral("nRecetasDetalles")});
    }

    // A loaded recipe: its boxes, group, lines ("c/n" for 0, the stored household texts), the
    // nutrient totals of its last save beside lines recomputed from today's catalogue; a line
    // whose food is gone is not shown, and a recipe whose group is gone is not listed.
    void cargaReceta() {
        Guardadas();
        Receta(3, QStringLiteral("Sin grupo"), 99);
        // Food 55 is not in the catalogue. The three quantities expected below show that its line
        // is left out and the others keep their order.
        Linea(1, 55, 10, 4);
        Abre();
        QCOMPARE(AbmPrueba::ColumnaLista(f, QStringLiteral("DG1"), QStringLiteral("Nombre")),
                 (QStringList{"Budín de pan", "Tostadas"}));
        // The box is cleared first so that the check at the end can show that loading a recipe
        // ticks it again.
        W<QCheckBox>("Ch3")->setChecked(false);
        Elige(QStringLiteral("Budín de pan"));
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("1"));
        QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("Budín de pan"));
        QCOMPARE(AbmPrueba::Caja(f, 3), QStringLiteral("4"));
        QCOMPARE(AbmPrueba::Caja(f, 4), QStringLiteral("Argentina"));
        QCOMPARE(AbmPrueba::Caja(f, 6), QStringLiteral("Mezclar y hornear."));
        QCOMPARE(AbmPrueba::Caja(f, 7), QStringLiteral("10 min"));
        QCOMPARE(W<QComboBox>("cboGrupo")->currentText(), QStringLiteral("Postres"));
        QCOMPARE(Columna(Flex(), 2), (QStringList{"200", "c/n", "100"}));
        QCOMPARE(Columna(Flex(), 9), (QStringList{"1 taza", "", "media taza"}));
        // The lines are calculated from the catalogue: 200 g of milk is 122, "c/n" is 0 and 100 g
        // is 61.
        QCOMPARE(Columna(Flex(), 6), (QStringList{"122,00", "0,00", "61,00"}));
        // The recipe has four portions: 14.1 / 4 = 3.525 is shown as "3,53" and 183 / 4 = 45.75.
        QCOMPARE(Fila(Flex2(), 0, 3), (QStringList{"3,53", "2,40", "2,48", "45,75"}));
        QCOMPARE(Total(1), QStringLiteral("999,00"));
        QCOMPARE(Total(8), QStringLiteral("12,35"));
        // No total is stored for nutrient 4, so it shows "0" even though the lines do contain it.
        // This confirms that a load does not fill gaps in the stored totals from the lines.
        QCOMPARE(Total(4), QStringLiteral("0"));
        QVERIFY(W<QCheckBox>("Ch3")->isChecked());
        QVERIFY(msg->vistos.isEmpty());
    }

    // Editing: an emptied text keeps the stored one; every line of a food takes the comment
    // of its first stored line; "Operación realizada" and back to browse.
    void editaReceta() {
        Guardadas();
        Abre();
        Elige(QStringLiteral("Budín de pan"));
        Pulsa("cmdModificar");
        AbmPrueba::Escribe(f, 6, QString());
        AbmPrueba::Escribe(f, 1, QStringLiteral("Budín"));
        // Adding a third milk line lets the case see which comment a line without one of its own
        // receives.
        Agrega(QStringLiteral("7"), QStringLiteral("50"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // The name changed, while the text emptied above is still "Mezclar y hornear." in the
        // stored header.
        QCOMPARE(Cabecera(1), (QStringList{"1", "Budín", "4", "4", "Argentina", "1", "Mezclar y hornear.",
                                           "10 min", "20 min"}));
        // The third line had comment 5, "fría", and now carries 3, "tibia", like the first milk
        // line. The household texts, in contrast, stay with their own lines: "media taza" is kept
        // and the new line gets the one for 50 g.
        QCOMPARE(Lineas(1),
                 (QStringList{"7|200|9.4|6.4|6.6|122|1|1 taza|3|tibia", "8|0|0|0|0|0|2||0|",
                              "7|100|4.7|3.2|3.3|61|3|media taza|3|tibia",
                              "7|50|2.35|1.6|1.65|30.5|4|" + TraeEquivalencia(50, 7) + "|3|tibia"}));
        QCOMPARE(Lineas(2).size(), 1);
        QVERIFY(!f->EstaModificando());
    }

    // Through the lookup: while adding, the chosen recipe is copied under the new number
    // (without its comments); while editing, it replaces the shown one and is the one saved.
    void copiaYReemplazoPorLaBusqueda() {
        Guardadas();
        Abre();
        QString consulta;
        accionDialogo = [&](QDialog*) {
            consulta = ConsultaBusqueda;
            QCOMPARE(TituloBusqueda, QStringLiteral("Recetas"));
            QCOMPARE(CampoBusqueda, QStringLiteral("Nombre"));
            QVERIFY(AnchoColumnasFijo);
            CodigoElegido = QStringLiteral("1");
        };
        Pulsa("cmdAgregar");
        Pulsa("cmdRegistros");
        // Running the captured query shows that it is valid on the engine in use and that its
        // first row is the recipe expected by name order.
        const RsPtr rs = AbreRecordset(consulta);
        QCOMPARE(rs->RecordCount(), 2);
        QCOMPARE(rs->Texto(QStringLiteral("Nombre")) + rs->Texto(QStringLiteral("Grupo")) +
                     rs->Texto(QStringLiteral("Codigo")),
                 QStringLiteral("Budín de panPostres1"));
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("3"));
        QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("Budín de pan"));
        QCOMPARE(Columna(Flex(), 2), (QStringList{"200", "c/n", "100"}));
        // The copy takes over the stored total, 999, and not the 183 that its lines add up to.
        QCOMPARE(Total(1), QStringLiteral("999,00"));
        const QStringList original = Guardada(1);
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // Field 0 is the recipe number, the only part of the header in which the copy may differ.
        QCOMPARE(Cabecera(3).mid(1), Cabecera(1).mid(1));
        QCOMPARE(Lineas(3), (QStringList{"7|200|9.4|6.4|6.6|122|1|1 taza|0|", "8|0|0|0|0|0|2||0|",
                                         "7|100|4.7|3.2|3.3|61|3|media taza|0|"}));
        // As no line was touched after the copy, the save writes the totals as they were taken
        // over.
        QVERIFY(Totales(3).contains(QStringLiteral("1|999")));
        QCOMPARE(Guardada(1), original);

        // Editing recipe 2, the lookup brings recipe 1, which the save modifies.
        msg->Limpia();
        // The action set above is still in force, so the lookup opened from recipe 2 chooses
        // recipe 1 again.
        Elige(QStringLiteral("Tostadas"));
        const QStringList tostadas = Guardada(2);
        Pulsa("cmdModificar");
        Pulsa("cmdRegistros");
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("1"));
        AbmPrueba::Escribe(f, 8, QStringLiteral("45 min"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Cabecera(1).value(8), QStringLiteral("45 min"));
        // Recipe 2 was the one selected when the editing began, yet it must stay untouched because
        // the lookup changed which recipe is being edited.
        QCOMPARE(Guardada(2), tostadas);

        // A lookup left without a choice changes nothing.
        accionDialogo = [](QDialog*) { CodigoElegido = QStringLiteral("0"); };
        Pulsa("cmdAgregar");
        AbmPrueba::Escribe(f, 1, QStringLiteral("escrita"));
        Pulsa("cmdRegistros");
        QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("escrita"));
    }

    // The delete asks, then takes header, lines and totals together.
    void borraReceta_data() {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("si") << int(Msg::vbYes);
        QTest::newRow("no") << int(Msg::vbNo);
    }
    void borraReceta() {
        QFETCH(int, respuesta);
        Guardadas();
        Abre();
        Elige(QStringLiteral("Budín de pan"));
        // The answer is set before the button is pressed, because the question is asked and
        // answered within that click.
        msg->Responde(respuesta);
        Pulsa("cmdEliminar");
        QCOMPARE(msg->vistos.first().texto, QStringLiteral("¿Desea eliminar la receta Budín de pan ?"));
        if (respuesta == Msg::vbNo) {
            // After "No" the question is the only message, and the three lines are still stored.
            QCOMPARE(msg->vistos.size(), 1);
            QCOMPARE(Lineas(1).size(), 3);
            return;
        }
        QCOMPARE(msg->Textos().last(), QStringLiteral("Operación realizada"));
        // Guardada() gives an empty list only when nothing of the recipe is left; the other recipe
        // keeps its line.
        QCOMPARE(Guardada(1), QStringList());
        QCOMPARE(Lineas(2).size(), 1);
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("1"));
        QCOMPARE(AbmPrueba::Caja(f, 0), QString());
    }

    // A failure at any statement of a save or a delete leaves what is stored as it was; a
    // failed save stays in edit mode with everything entered.
    void fallas_data() {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("evento");
        // The loops pair each action with each statement, and the two conditions below drop the
        // pairs that cannot happen. That leaves three rows for a new recipe and five for an edited
        // one, plus the three deletes added at the end.
        for (const char* accion : {"nueva", "edita"})
            for (const auto& [tabla, evento] :
                 {std::pair{"nRecetas", "INSERT"}, std::pair{"nRecetas", "UPDATE"},
                  std::pair{"nRecetasDetalles", "DELETE"}, std::pair{"nRecetasDetalles", "INSERT"},
                  std::pair{"nRecetasComponentes", "DELETE"}, std::pair{"nRecetasComponentes", "INSERT"}}) {
                const bool cabecera = QLatin1String(tabla) == QLatin1String("nRecetas");
                const bool nueva = qstrcmp(accion, "nueva") == 0;
                // A new recipe inserts its header and an edited one updates it. For "nueva" with
                // "UPDATE" the comparison is false != true, so the row is skipped; "edita" with
                // "INSERT" is skipped in the same way.
                if (cabecera && (qstrcmp(evento, "INSERT") == 0) != nueva) continue;
                // A new recipe has no stored rows for a delete to meet.
                if (nueva && qstrcmp(evento, "DELETE") == 0) continue;
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(accion, tabla, evento)))
                    << accion << tabla << evento;
            }
        for (const char* tabla : {"nRecetas", "nRecetasDetalles", "nRecetasComponentes"})
            QTest::newRow(qPrintable(QStringLiteral("borra %1").arg(tabla))) << "borra" << tabla << "DELETE";
    }
    void fallas() {
        QFETCH(QString, accion);
        QFETCH(QString, tabla);
        QFETCH(QString, evento);
        Guardadas();
        Abre();
        // Both recipes are kept as they were before the action, so damage to the one not being
        // edited would show as well.
        const QStringList antes = Guardada(1) + Guardada(2);
        Elige(QStringLiteral("Budín de pan"));
        if (accion == QLatin1String("nueva")) {
            Nueva(QStringLiteral("Nueva"), QStringLiteral("Panes"), QStringLiteral("2"), {"8=30"});
        } else if (accion == QLatin1String("edita")) {
            Pulsa("cmdModificar");
            AbmPrueba::Escribe(f, 1, QStringLiteral("cambiada"));
            Agrega(QStringLiteral("8"), QStringLiteral("30"));
        }
        const QStringList cantidades = Columna(Flex(), 2);
        // The condition "1 = 1" holds for any row, so the first matching statement on the table
        // fails.
        Prueba::Falla(tabla, evento, QStringLiteral("1 = 1"));
        msg->Limpia();
        Pulsa(accion == QLatin1String("borra") ? "cmdEliminar" : "cmdAceptar");
        const QStringList textos = msg->Textos();
        // The error of the database has to reach the user as the last message, and the success
        // message must not appear at all.
        QVERIFY2(textos.last().contains(QStringLiteral("fallo forzado")), qPrintable(textos.join('|')));
        QVERIFY(!textos.contains(QStringLiteral("Operación realizada")));
        // An open transaction would hold back or swallow the next save, so the failure must also
        // have closed it.
        QVERIFY(!f->EnTransaccion());
        QCOMPARE(Guardada(1) + Guardada(2), antes);
        QCOMPARE(AbmPrueba::Cuenta("nRecetas"), 2);
        if (accion == QLatin1String("borra")) return;
        QCOMPARE(accion == QLatin1String("nueva") ? f->EstaAgregando() : f->EstaModificando(), true);
        QCOMPARE(Columna(Flex(), 2), cantidades);
        if (accion == QLatin1String("edita")) QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("cambiada"));
        // With the failure lifted, pressing the same button again must work from what is still on
        // the screen, without anything being typed again.
        Prueba::QuitaFalla();
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // The bread line of 30 g was the last one entered. The new recipe gets number 3, after the
        // two stored, and the edited one keeps 1.
        QCOMPARE(Lineas(accion == QLatin1String("nueva") ? 3 : 1).last().section('|', 0, 1),
                 QStringLiteral("8|30"));
    }

    // After the household-measure editor was opened for the shown recipe, each activation
    // shows the texts stored meanwhile, and a later save keeps them.
    void tomaEquivalenciasAlActivar() {
        Guardadas();
        Permisos::EstableceFlagMenu(QStringLiteral("MnuRecetasEquivalencias"), true);
        QPointer<QWidget> editorLineas;
        Ventanas::DefinePantalla(QStringLiteral("frmRecetasEquivalencias"), [&editorLineas] {
            auto* w = new QWidget;
            editorLineas = w;
            return w;
        });
        Abre();
        Elige(QStringLiteral("Budín de pan"));
        // Passing through another window and back makes the recipe screen receive a new
        // activation, which is when it takes up the stored texts.
        auto vuelve = [&](QWidget* desde) {
            desde->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(desde));
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
        };
        QWidget otra;
        otra.show();
        // The texts change in the table before the line editor has been opened, so the activation
        // that follows must leave the grid as it was loaded.
        Ejecuta(QStringLiteral("UPDATE nRecetasDetalles SET Equivalencia = 'otra' WHERE IdReceta = 1"));
        vuelve(&otra);
        QCOMPARE(Columna(Flex(), 9), (QStringList{"1 taza", "", "media taza"}));

        Pulsa("cmdEqui");
        QVERIFY(editorLineas);
        // The button leaves the number of the shown recipe in CodigoElegido, which is how the
        // other screen learns which one to edit.
        QCOMPARE(CodigoElegido, QStringLiteral("1"));
        QVERIFY(VuelveDeDialogo);
        Ejecuta(QStringLiteral(
            "UPDATE nRecetasDetalles SET Equivalencia = '2 tazas' WHERE IdReceta = 1 AND IdAlimento = 7"));
        vuelve(editorLineas);
        // Both milk lines show the new text, and the bread line shows the "otra" stored earlier,
        // so the activation reads every line again and not only those just changed.
        QCOMPARE(Columna(Flex(), 9), (QStringList{"2 tazas", "otra", "2 tazas"}));
        Ejecuta(QStringLiteral(
            "UPDATE nRecetasDetalles SET Equivalencia = '3 tazas' WHERE IdReceta = 1 AND IdAlimento = 7"));
        // This return comes from an unrelated window, so the texts are taken up on later
        // activations too and not only when coming back from the editor.
        vuelve(&otra);
        Pulsa("cmdModificar");
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // The save writes the texts shown in the grid. Had the last activation been missed, it
        // would have put "2 tazas" back over the newer text.
        QCOMPARE(Lineas(1).value(0).section('|', 7, 7), QStringLiteral("3 tazas"));
        QCOMPARE(Lineas(1).value(2).section('|', 7, 7), QStringLiteral("3 tazas"));
        if (editorLineas) editorLineas->close();
    }

    // The buttons that open other screens, behind their gates.
    void otrasPantallas_data() {
        // The column "edicion" marks buttons that only work in edit mode, and "conReceta" those
        // that need a recipe to be shown.
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<bool>("edicion");
        QTest::addColumn<bool>("conReceta");
        QTest::newRow("grupos") << "XpBs2"
                                << "MnuGruposRecetas"
                                << "frmRecetasGrupos" << true << false;
        QTest::newRow("alimentos") << "cmdAlimentos"
                                   << "MnuAlimentos"
                                   << "frmAlimentos" << true << false;
        QTest::newRow("comentarios") << "cmdComentario"
                                     << "MnuRecetasComentarios"
                                     << "frmRecetasComentarios" << false << true;
        QTest::newRow("equivalencias") << "cmdEqui"
                                       << "MnuRecetasEquivalencias"
                                       << "frmRecetasEquivalencias" << false << true;
    }
    void otrasPantallas() {
        QFETCH(QString, boton);
        QFETCH(QString, menu);
        QFETCH(QString, pantalla);
        QFETCH(bool, edicion);
        QFETCH(bool, conReceta);
        Guardadas();
        int abiertas = 0;
        Ventanas::DefinePantalla(pantalla, [&abiertas] {
            ++abiertas;
            return new QWidget;
        });
        Abre();
        // Edit mode is entered and cancelled around the click, so each attempt starts from browse
        // mode.
        auto pulsa = [&] {
            if (edicion) Pulsa("cmdAgregar");
            Prueba::Pulsa(f, boton);
            if (edicion) Pulsa("cmdCancelar");
        };
        if (conReceta) {
            // The first attempt is made with no recipe shown and must only ask for one. Recipe 2
            // is then chosen so that the rest of the case reaches the gate.
            pulsa();
            QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
            QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
            Elige(QStringLiteral("Tostadas"));
        }
        msg->Limpia();
        Permisos::EstableceFlagMenu(menu, false);
        pulsa();
        QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
        QCOMPARE(abiertas, 0);
        msg->Limpia();
        Permisos::EstableceFlagMenu(menu, true);
        // Both globals are reset just before the last attempt, so the values checked afterwards
        // can only have been set by this click.
        VuelveDeDialogo = false;
        CodigoElegido = QStringLiteral("0");
        pulsa();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(abiertas, 1);
        if (conReceta) QCOMPARE(CodigoElegido, QStringLiteral("2"));
        // The group button is left out of this check; for the other three the flag must be set
        // when the screen opens.
        if (boton != QLatin1String("XpBs2")) QVERIFY(VuelveDeDialogo);
    }

    // The print dialog opens modally without a gate and reads the shown recipe's boxes.
    void imprime() {
        Guardadas();
        Abre();
        Elige(QStringLiteral("Tostadas"));
        QString leido;
        accionDialogo = [&](QDialog*) {
            // The dialog looks the recipe screen up by name, and the case falls back on its own
            // pointer when the registry does not return one.
            auto* receta = qobject_cast<frmRecetas*>(Ventanas::Busca(QStringLiteral("frmRecetas")));
            QWidget* ventana = receta ? receta : f.data();
            // The boxes are read while the dialog is open, which proves that the recipe is still
            // shown at that moment.
            leido = AbmPrueba::Caja(ventana, 0) + QLatin1Char('|') + AbmPrueba::Caja(ventana, 1);
        };
        Pulsa("cmdImprimir");
        QCOMPARE(leido, QStringLiteral("2|Tostadas"));
    }

    // As the README shows it, with every text whole at 1024 x 768: a loaded recipe with
    // large figures (saved when TAVELO_CAPTURAS names a folder).
    void captura() {
        Guardadas();
        Receta(6, QStringLiteral("Pan casero de campo con semillas"), 5, QStringLiteral("12"), QVariant(),
               QStringLiteral(
                   "Entibiar la leche y disolver la levadura.\nMezclar con la harina y las semillas, "
                   "amasar diez minutos y dejar levar una hora.\nHornear a 200 °C durante 40 minutos."));
        // The lines agree with the totals stored below: 6750 + 762.5 + 0 = 7512.5 for nutrient 1,
        // and 12500 + 537.5 = 13037.5 for nutrient 8.
        Linea(6, 8, 2500, 1);
        Linea(6, 7, 1250, 2, QStringLiteral("5 tazas"));
        Linea(6, 8, 0, 3);
        RecetasPrueba::Total(6, 1, 7512.5);
        RecetasPrueba::Total(6, 8, 13037.5);
        Abre();
        Elige(QStringLiteral("Pan casero de campo con semillas"));
        // Figures of a thousand or more carry a grouping point, so these are among the widest
        // texts the columns have to hold.
        QCOMPARE(Fila(Flex2(), 1, 3), (QStringList{"1.458,75", "265,00", "116,25", "7.512,50"}));
        QVERIFY(f->width() <= 1024 && f->frameGeometry().height() <= 768);
        // The list names each control whose text does not fit, so a failure says which one to
        // widen.
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        for (const char* marco : {"Frame1", "Frame2"}) {
            const QString falla = Prueba::FallaDisposicion(W(marco));
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
        Prueba::Captura(f, QStringLiteral("recetas"));
    }

    // The filter: the column and the match chosen, the text literal; changing the option
    // waits for the next change of the text; after a save the list is whole again.
    void filtra() {
        Guardadas();
        Receta(3, QStringLiteral("Pan d'agua"), 5);
        Abre();
        // With the first option the name must begin with the text, whatever its case: "pan" finds
        // "Pan d'agua" but not "Budín de pan".
        Prueba::Teclea(W<QLineEdit>("txtfiltro"), QStringLiteral("pan"));
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("1"));
        W<QRadioButton>("Option2")->setChecked(true);
        // Matching anywhere would give two recipes, so a count still at 1 shows that the option
        // alone did not run the filter again.
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("1"));
        Prueba::Teclea(W<QLineEdit>("txtfiltro"), QStringLiteral("x"));
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("0"));
        W<QLineEdit>("txtfiltro")->clear();
        // The quote is part of the searched text. It must neither break the query nor be lost, and
        // with the second option the match inside "Pan d'agua" is found.
        Prueba::Teclea(W<QLineEdit>("txtfiltro"), QStringLiteral("d'a"));
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("1"));
        W<QComboBox>("cboFiltro")->setCurrentIndex(1);
        W<QLineEdit>("txtfiltro")->clear();
        Prueba::Teclea(W<QLineEdit>("txtfiltro"), QStringLiteral("pane"));
        // No recipe name contains "pane", so the two found, "Tostadas" and "Pan d'agua", come from
        // the group column, where both have "Panes".
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("2"));
        Nueva(QStringLiteral("Scones"), QStringLiteral("Postres"), QStringLiteral("6"), {"8=100"});
        Pulsa("cmdAceptar");
        // The three stored recipes and the new one are all listed, although "Scones" and "Budín de
        // pan" would not pass the filter typed before the save.
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("4"));
    }
};

QTEST_MAIN(TstFrmRecetas)
#include "tst_frmrecetas.moc"
