// The recommended-intake editor: one nutrient's amounts per band, saved as a whole with
// fresh keys, or deleted.
#include "core/base/mensajes.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "foods/frmidrabm.h"
#include "tests/common/disposicion.h"
#include "tests/foods/alimentos_prueba.h"

#include <QPushButton>
#include <QtTest>

using namespace AlimentosPrueba;
using namespace ModZelt;

// Works the editor as a user does: pick a nutrient in cboCom, press cmdModificar, type amounts in
// the single box txt that moves over the Valor column, then save, cancel or delete. Edita() and
// Pasos() do the typing. Columna() reads what the grid shows and Guardadas() what the table holds,
// so a case can tell the screen from the stored rows. A save keeps the edit mode on, and
// cmdCancelar ends it. The messages land in msg, which also answers the questions. Forced failures
// and permission flags are undone in cleanup().
class TestFrmIDRabm : public QObject, public Escenario<frmIDRabm> {
    Q_OBJECT

    void Abre() {
        // Qualified, because this method hides the base one and a bare Abre() would call itself
        // without end.
        Escenario::Abre();
        // Two cases compare QApplication::focusWidget(), which reports a widget only while a
        // window of the program is active.
        Prueba::EsperaVentana(f, true);
    }
    FlexGrid* Flex() { return f->findChild<FlexGrid*>("Flex"); }
    ListaCodigos* Com() { return f->findChild<ListaCodigos*>("cboCom"); }
    QLineEdit* Caja() { return f->findChild<QLineEdit*>("txt"); }
    // Makes a Valor cell current, as a click does, which opens the editor there.
    void Edita(int fila) {
        // Leaves the Valor column first, so that the last call is a real change of cell even when
        // column 4 was already current, and the row changes without crossing another Valor cell.
        Flex()->Col(0);
        Flex()->Row(fila);
        Flex()->Col(4);
    }
    // Steps: "=x" empties the box and types x; "U", "D", "E" the keys Up, Down and Enter;
    // "F" gives the focus to the combo.
    void Pasos(const QStringList& pasos) {
        for (const QString& p : pasos) {
            if (p.startsWith(QLatin1Char('='))) {
                // The text then goes in key by key, so the box can refuse single characters. A
                // lone "=" clears the box and types nothing, which is how a blank amount is made.
                Caja()->clear();
                Prueba::Teclea(Caja(), p.mid(1));
            } else if (p == QLatin1String("F")) {
                Com()->setFocus();
            } else {
                QTest::keyClick(Caja(), p == QLatin1String("U")   ? Qt::Key_Up
                                        : p == QLatin1String("D") ? Qt::Key_Down
                                                                  : Qt::Key_Return);
            }
        }
    }
    QStringList Columna(int c) {
        QStringList r;
        for (int fila = 1; fila < Flex()->Rows(); ++fila)
            r << Flex()->TextMatrix(fila, c);
        return r;
    }
    // Keys and amounts of a nutrient's rows, in key order.
    QStringList Guardadas(int componente) {
        // Returned as Id=Valor, so Id 7 with 650.5 reads 7=650.5. Comparing two such lists detects
        // new keys even when the amounts are equal, and section() takes the halves apart.
        const RsPtr rs = AbreRecordset(
            QStringLiteral("SELECT Id, Valor FROM nIngestasRecomendadas WHERE IdComponente = ? ORDER BY Id"),
            {componente});
        QStringList r;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            r << rs->Texto("Id") + QLatin1Char('=') + rs->Texto("Valor");
        return r;
    }
    int MayorId() { return ValorUnico("SELECT MAX(Id) FROM nIngestasRecomendadas").toInt(); }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() { PreparaCaso(); }
    // Runs after a failed case as well, so neither a forced SQL failure nor a permission flag
    // reaches the next case.
    void cleanup() {
        CierraCaso();
        QuitaFalla();
        Permisos::LimpiaFlags();
    }

    void abreSinNutrienteElegido() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Ingestas Diarias Recomendadas"));
        QCOMPARE(Com()->count(), 33);
        const int agua = Com()->findText(QStringLiteral("Agua (grs.)"));
        QVERIFY(agua >= 0);
        QCOMPARE(Com()->itemData(agua).toString(), QStringLiteral("2"));
        QVERIFY(!Caja()->isVisible());
        QCOMPARE(Com()->findText(QStringLiteral("Reservado ()")), -1);
        QCOMPARE(Com()->currentText(), QString());
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Flex()->TextMatrix(0, 4), QStringLiteral("Valor"));
        // Column 0 carries the row's key and stays hidden with 5 to 9, leaving category, age
        // range, sex and Valor in view.
        for (int c : {0, 5, 6, 7, 8, 9})
            QCOMPARE(Flex()->ColWidth(c), 0);
        QVERIFY(!f->Editando());
        QVERIFY(!AbmPrueba::Habilitado(f, "cmdAceptar"));
        QVERIFY(!AbmPrueba::Habilitado(f, "cmdCancelar"));
        QVERIFY(AbmPrueba::Habilitado(f, "cmdSalir"));
        QVERIFY(!AbmPrueba::Usable(f, "Flex"));
        QVERIFY(msg->vistos.isEmpty());
    }

    void nutrienteConFilasMuestraLasSuyas() {
        Abre();
        Elige(Com(), QStringLiteral("Hierro (mlgrs.)"));
        QCOMPARE(f->ComponenteActual(), QStringLiteral("17"));
        QCOMPARE(Flex()->Rows(), 21);
        QCOMPARE(Flex()->TextMatrix(1, 1), QStringLiteral("Embarazo"));
        QCOMPARE(Flex()->TextMatrix(1, 2), QStringLiteral("14 - 18"));
        QCOMPARE(Flex()->TextMatrix(1, 3), QStringLiteral("MUJER"));
        QCOMPARE(Flex()->TextMatrix(1, 4), QStringLiteral("27"));
        QCOMPARE(Flex()->TextMatrix(7, 3), QStringLiteral("-"));
        // A key above 0 marks a stored row; nutrienteSinFilasYSuPrimerGuardado() expects "0" here
        // for bands the nutrient does not have yet.
        QVERIFY(Flex()->TextMatrix(1, 0).toInt() > 0);
        QCOMPARE(Flex()->rowSpan(0, 1), 3);
        QCOMPARE(Flex()->Fondo(2, 3), ColorFranja);
        QCOMPARE(Flex()->Fondo(2, 1), Flex()->Fondo(1, 1));
        // Amounts in the workstation's plain form.
        Elige(Com(), QStringLiteral("Cobre (mlgrs.)"));
        QCOMPARE(Flex()->TextMatrix(7, 4), QStringLiteral("0,34"));
    }

    // A nutrient without rows is offered every band with "0"; its first save creates
    // them, with keys above all others, in band order.
    void nutrienteSinFilasYSuPrimerGuardado() {
        Abre();
        // Read before the save, as the new keys are checked against the highest key of the whole
        // table, not just of this nutrient.
        const int mayor = MayorId();
        Elige(Com(), QStringLiteral("Energía (Kcal)"));
        QCOMPARE(Flex()->Rows(), 21);
        QCOMPARE(Columna(0), QStringList(20, "0"));
        QCOMPARE(Columna(4), QStringList(20, "0"));
        QCOMPARE(Flex()->TextMatrix(20, 1), QStringLiteral("Población general"));
        Prueba::Pulsa(f, "cmdModificar");
        QVERIFY(f->Editando());
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QVERIFY(f->Editando());
        const QStringList filas = Guardadas(1);
        QCOMPARE(filas.size(), 20);
        // Twenty bands take mayor + 1 to mayor + 20, so the key tells the band: mayor + 1 is grid
        // row 1, Embarazo, and mayor + 9 is grid row 9, a VARON band, stored as V.
        QCOMPARE(filas.first(), QStringLiteral("%1=0").arg(mayor + 1));
        QCOMPARE(filas.last(), QStringLiteral("%1=0").arg(mayor + 20));
        QCOMPARE(ValorUnico("SELECT Sexo FROM nIngestasRecomendadas WHERE Id = ?", {mayor + 9}).toString(),
                 QStringLiteral("V"));
        QCOMPARE(
            ValorUnico("SELECT Categoria FROM nIngestasRecomendadas WHERE Id = ?", {mayor + 1}).toString(),
            QStringLiteral("Embarazo"));
        Prueba::Pulsa(f, "cmdCancelar");
        QVERIFY(!f->Editando());
        QVERIFY(AbmPrueba::Habilitado(f, "cmdSalir"));
    }

    // Saved twice unchanged: the same amounts under keys given again above every other.
    void guardarDosVecesDaClavesNuevas() {
        Abre();
        Elige(Com(), QStringLiteral("Proteínas (grs.)"));
        const QStringList antes = Guardadas(4);
        Prueba::Pulsa(f, "cmdModificar");
        Prueba::Pulsa(f, "cmdAceptar");
        // Needs no second press of cmdModificar, because a save leaves the edit mode on.
        Prueba::Pulsa(f, "cmdAceptar");
        const QStringList despues = Guardadas(4);
        QCOMPARE(despues.size(), 20);
        QVERIFY(despues != antes);
        // Guardadas() sorts by Id, so the last entry has the nutrient's highest key; being equal
        // to MayorId(), it is the highest of the table too.
        QCOMPARE(despues.last().section('=', 0, 0).toInt(), MayorId());
        for (int i = 0; i < 20; ++i)
            QCOMPARE(despues[i].section('=', 1), antes[i].section('=', 1));
    }

    void falloAlGuardarConservaLasFilas() {
        Abre();
        Elige(Com(), QStringLiteral("Zinc (mlgrs.)"));
        const QStringList antes = Guardadas(19);
        // Inserts fail only for sex code N, so rows with other codes can go in before the error.
        // Afterwards the table must hold the old rows under their old keys, which takes undoing
        // the whole save and not just the failing row.
        Falla("nIngestasRecomendadas", "INSERT", "NEW.Sexo = 'N'");
        Prueba::Pulsa(f, "cmdModificar");
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, "fallo forzado", TituloMensajes);
        QCOMPARE(Guardadas(19), antes);
        QVERIFY(f->Editando());
    }

    // With no band in the whole table the editor shows one empty row and saves nothing.
    void sinBandasNoGuardaNada() {
        Ejecuta(QStringLiteral("DELETE FROM nIngestasRecomendadas"));
        Abre();
        Elige(Com(), QStringLiteral("Calcio (mlgrs.)"));
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Flex()->TextMatrix(1, 1), QString());
        Prueba::Pulsa(f, "cmdModificar");
        Prueba::Pulsa(f, "cmdAceptar");
        // The save reports success though there is nothing to write; the blank row must not become
        // a stored band.
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(AbmPrueba::Cuenta("nIngestasRecomendadas"), 0);
    }

    void eliminarPreguntaPorElNutrienteMostrado() {
        Abre();
        Elige(Com(), QStringLiteral("Yodo (mcgrs.)"));
        // Answers the first question with No. The second press below sets no answer and the delete
        // goes ahead, so msg lets it through by default.
        msg->Responde(Msg::vbNo);
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{"¿Desea eliminar los valores de Yodo (mcgrs.) ?"});
        QCOMPARE(msg->Ultimo().estilo, 36);
        QCOMPARE(Guardadas(22).size(), 20);
        msg->Limpia();
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->vistos.size(), 1); // no confirmation follows
        QVERIFY(Guardadas(22).isEmpty());
        // Component 21 must keep its twenty rows: the delete is bound to one nutrient.
        QCOMPARE(Guardadas(21).size(), 20);
        // The grid now offers every band with "0"; saving it recreates them.
        QCOMPARE(Columna(4), QStringList(20, "0"));
        Prueba::Pulsa(f, "cmdModificar");
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Guardadas(22).size(), 20);
    }

    void sinNutrienteEscrito_data() {
        QTest::addColumn<QString>("boton");
        QTest::newRow("editar") << "cmdModificar";
        QTest::newRow("eliminar") << "cmdEliminar";
    }
    void sinNutrienteEscrito() {
        QFETCH(QString, boton);
        Abre();
        // Blanks count as no nutrient at all, which has its own message; nutrienteEscrito() covers
        // a name that is not in the list.
        Com()->setEditText(QStringLiteral("   "));
        Prueba::Pulsa(f, boton);
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(QApplication::focusWidget(), Com());
        QVERIFY(!f->Editando());
    }

    void botonesSegunLosDerechos_data() {
        QTest::addColumn<QVariant>("editar");
        QTest::addColumn<QVariant>("eliminar");
        QTest::addColumn<bool>("conFila");
        // Without a rights row for the window both actions are allowed, so the two zeros here are
        // not used. In a row that exists, a null right counts as denied.
        QTest::newRow("sin fila") << QVariant(0) << QVariant(0) << false;
        QTest::newRow("todos") << QVariant(1) << QVariant(1) << true;
        QTest::newRow("sin editar") << QVariant(0) << QVariant(1) << true;
        QTest::newRow("eliminar nulo") << QVariant(1) << QVariant() << true;
    }
    void botonesSegunLosDerechos() {
        QFETCH(QVariant, editar);
        QFETCH(QVariant, eliminar);
        QFETCH(bool, conFila);
        if (conFila) AbmPrueba::Derechos(QStringLiteral("frmIDRabm"), 1, editar, eliminar, 1);
        Abre();
        const bool puedeEditar = !conFila || editar.toInt() == 1;
        const bool puedeEliminar = !conFila || (!eliminar.isNull() && eliminar.toInt() == 1);
        QCOMPARE(AbmPrueba::Habilitado(f, "cmdModificar"), puedeEditar);
        QCOMPARE(AbmPrueba::Habilitado(f, "cmdEliminar"), puedeEliminar);
        if (!puedeEditar) return;
        Elige(Com(), QStringLiteral("Zinc (mlgrs.)"));
        Prueba::Pulsa(f, "cmdModificar");
        QVERIFY(!AbmPrueba::Habilitado(f, "cmdModificar"));
        QVERIFY(!AbmPrueba::Habilitado(f, "cmdEliminar"));
        QVERIFY(!AbmPrueba::Habilitado(f, "cmdSalir"));
        QVERIFY(AbmPrueba::Usable(f, "Flex"));
        Prueba::Pulsa(f, "cmdCancelar");
        // Leaving the edit mode must bring cmdEliminar back to what the right allows and not
        // simply enable it: with a null right it stays off.
        QCOMPARE(AbmPrueba::Habilitado(f, "cmdEliminar"), puedeEliminar);
    }

    void catalogoDeNutrientesSegunElPermiso() {
        Permisos::EstableceFlagMenu(QStringLiteral("MnuComponentes"), false);
        Abre();
        QCOMPARE(f->findChild<QPushButton*>("cmdComponente")->toolTip(), QStringLiteral("Ver Componentes"));
        Prueba::Pulsa(f, "cmdComponente");
        QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
        QCOMPARE(msg->Ultimo().estilo, 16);
    }

    // The editor over the Valor cells: Up, Down and Enter, a blank amount committed as
    // "0" on every path, and the decimal separator of the workstation.
    void editorDeImportes_data() {
        // Iron starts as 27, 27, 27, 10 in rows 1 to 4 and 8, 8 in rows 19 and 20, so a different
        // number in valores is one the steps wrote.
        QTest::addColumn<int>("desde");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<int>("fila");            // where the editor ends
        QTest::addColumn<QStringList>("valores"); // rows 1 to 4 and 19, 20
        QTest::newRow("Enter baja") << 1 << QStringList{"=30", "E"} << 2
                                    << QStringList{"30", "27", "27", "10", "8", "8"};
        QTest::newRow("Arriba en la primera fila se queda")
            << 1 << QStringList{"=31", "U"} << 1 << QStringList{"31", "27", "27", "10", "8", "8"};
        // Row 3 takes 2,5 and Down moves to row 4. There 3.5 is typed with a point and shows as
        // 3,5, and Up commits it and returns to row 3.
        QTest::newRow("Abajo y Arriba") << 3 << QStringList{"=2,5", "D", "=3.5", "U"} << 3
                                        << QStringList{"27", "27", "2,5", "3,5", "8", "8"};
        // Enter leaves row 2 as 0 for row 3, Up leaves row 3 as 0 for row 2, and Down leaves row 2
        // again for row 3, where the editor ends.
        QTest::newRow("vacío con Enter, Arriba y Abajo es 0")
            << 2 << QStringList{"=", "E", "=", "U", "=", "D"} << 3
            << QStringList{"27", "0", "0", "10", "8", "8"};
        // -1 skips the checks on the editor's place, since the focus has gone to the combo.
        QTest::newRow("vacío al perder el foco es 0")
            << 4 << QStringList{"=", "F"} << -1 << QStringList{"27", "27", "27", "0", "8", "8"};
        // Enter in row 20 has no row below and goes up to 19, whereas Down in the same place stays
        // at 20.
        QTest::newRow("Enter en la última sube")
            << 20 << QStringList{"=9", "E"} << 19 << QStringList{"27", "27", "27", "10", "8", "9"};
        QTest::newRow("Abajo en la última se queda")
            << 20 << QStringList{"=7", "D"} << 20 << QStringList{"27", "27", "27", "10", "8", "7"};
        // The x is refused with a message while 1 and 2 stay, so the amount becomes 12.
        QTest::newRow("letras rechazadas")
            << 1 << QStringList{"=1x2", "E"} << 2 << QStringList{"12", "27", "27", "10", "8", "8"};
    }
    void editorDeImportes() {
        QFETCH(int, desde);
        QFETCH(QStringList, pasos);
        QFETCH(int, fila);
        QFETCH(QStringList, valores);
        Abre();
        Elige(Com(), QStringLiteral("Hierro (mlgrs.)"));
        Prueba::Pulsa(f, "cmdModificar");
        Edita(desde);
        QVERIFY(Caja()->isVisible());
        QCOMPARE(Caja()->text(), Flex()->TextMatrix(desde, 4));
        QCOMPARE(Caja()->selectedText(), Caja()->text());
        Pasos(pasos);
        const QStringList vistos{Flex()->TextMatrix(1, 4),  Flex()->TextMatrix(2, 4),
                                 Flex()->TextMatrix(3, 4),  Flex()->TextMatrix(4, 4),
                                 Flex()->TextMatrix(19, 4), Flex()->TextMatrix(20, 4)};
        QCOMPARE(vistos, valores);
        if (fila > 0) {
            QCOMPARE(Flex()->Row(), fila);
            QVERIFY(Caja()->isVisible());
            QCOMPARE(Caja()->geometry().size(), Flex()->CellRect().size());
        }
        const bool letras = pasos.join(QString()).contains('x');
        QCOMPARE(msg->Textos(), letras ? QStringList{"El valor debe ser un número"} : QStringList{});
    }

    // Only the amounts of rows with a band take the editor, and only while editing.
    void editorSoloEnImportesAlEditar() {
        Abre();
        Elige(Com(), QStringLiteral("Hierro (mlgrs.)"));
        Edita(1);
        QVERIFY(!Caja()->isVisible());
        Prueba::Pulsa(f, "cmdModificar");
        // The current column is still 4 from Edita(1), so Row(2) crosses a Valor cell in edit mode
        // before Col(1) leaves it; the box must be hidden at the end.
        Flex()->Row(2);
        Flex()->Col(1);
        QVERIFY(!Caja()->isVisible());
        Edita(2);
        QVERIFY(Caja()->isVisible());
        // Removes the bands while the box is open. The next choice rebuilds the grid with one
        // blank row, so the box has to close and must not open there.
        Ejecuta(QStringLiteral("DELETE FROM nIngestasRecomendadas"));
        Elige(Com(), QStringLiteral("Zinc (mlgrs.)"));
        QVERIFY(!Caja()->isVisible());
        Edita(1);
        QVERIFY(!Caja()->isVisible());
    }

    // The amount being typed is saved with the others; the save keeps the edit mode.
    void guardarIncluyeLoQueSeEscribe() {
        Abre();
        Elige(Com(), QStringLiteral("Calcio (mlgrs.)"));
        Prueba::Pulsa(f, "cmdModificar");
        Edita(7);
        // Enter commits 650,5 in row 7, ages from 1; 710 is still in the box over row 8, ages from
        // 4, when the save is pressed.
        Pasos({"=650,5", "E", "=710"});
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QVERIFY(!Caja()->isVisible());
        QVERIFY(f->Editando());
        // Valor is stored with a point, though the grid shows a comma.
        QCOMPARE(
            ValorUnico("SELECT Valor FROM nIngestasRecomendadas WHERE IdComponente = 15 AND EdadDesde = 1")
                .toString(),
            QStringLiteral("650.5"));
        QCOMPARE(
            ValorUnico("SELECT Valor FROM nIngestasRecomendadas WHERE IdComponente = 15 AND EdadDesde = 4")
                .toString(),
            QStringLiteral("710"));
        // Shown again in the workstation's form.
        Elige(Com(), QStringLiteral("Calcio (mlgrs.)"));
        QCOMPARE(Flex()->TextMatrix(7, 4), QStringLiteral("650,5"));
    }

    // A pasted amount that is no number is refused at the save; nothing is written.
    void importeQueNoEsNumero() {
        Abre();
        Elige(Com(), QStringLiteral("Calcio (mlgrs.)"));
        const QStringList antes = Guardadas(15);
        Prueba::Pulsa(f, "cmdModificar");
        // Written straight into the cell, past the box and its check of the keys. 1,2,3 has only
        // digits and commas and yet is no number, so the save has to check the whole amount
        // itself.
        Flex()->TextMatrix(5, 4, QStringLiteral("1,2,3"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(Guardadas(15), antes);
        QCOMPARE(Flex()->Row(), 5);
        QVERIFY(Caja()->isVisible());
        QVERIFY(f->Editando());
    }

    // Cancelling keeps the typed amounts on screen unsaved; picking again shows the stored.
    void cancelarDejaLoEscrito() {
        Abre();
        Elige(Com(), QStringLiteral("Calcio (mlgrs.)"));
        Prueba::Pulsa(f, "cmdModificar");
        Edita(1);
        Pasos({"=5", "E"});
        // Enter has put 5 in the grid, and cancelling does not reread the table, so row 1 shows 5
        // while the stored amount is still 1300.
        Prueba::Pulsa(f, "cmdCancelar");
        QVERIFY(!f->Editando());
        QVERIFY(!Caja()->isVisible());
        QCOMPARE(Flex()->TextMatrix(1, 4), QStringLiteral("5"));
        QCOMPARE(ValorUnico("SELECT Valor FROM nIngestasRecomendadas WHERE IdComponente = 15 AND Categoria = "
                            "'Embarazo' AND EdadDesde = 14")
                     .toString(),
                 QStringLiteral("1300"));
        Elige(Com(), QStringLiteral("Calcio (mlgrs.)"));
        QCOMPARE(Flex()->TextMatrix(1, 4), QStringLiteral("1300"));
    }

    // A typed name that is no entry is refused; one typed in full is the nutrient the
    // delete shows, names and deletes.
    void nutrienteEscrito() {
        Abre();
        Elige(Com(), QStringLiteral("Zinc (mlgrs.)"));
        Com()->setFocus();
        // Differs from the entry only in the case of its first letter, which is enough for a
        // refusal even though Zinc is the nutrient on show.
        Com()->setEditText(QStringLiteral("zinc (mlgrs.)"));
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{"Ingrese un valor de la lista"});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(Guardadas(19).size(), 20);
        msg->Limpia();
        // Typed without being picked: the delete has to resolve the text to component 22 first, or
        // it would remove the rows of Zinc, component 19, chosen before.
        Com()->setEditText(QStringLiteral("Yodo (mcgrs.)"));
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{"¿Desea eliminar los valores de Yodo (mcgrs.) ?"});
        QCOMPARE(f->ComponenteActual(), QStringLiteral("22"));
        QVERIFY(Guardadas(22).isEmpty());
        QCOMPARE(Guardadas(19).size(), 20);
        // Leaving the combo for the grid with a text that is no entry keeps the focus there.
        Prueba::Pulsa(f, "cmdModificar");
        msg->Limpia();
        Com()->setFocus();
        Com()->setEditText(QStringLiteral("Yod"));
        f->findChild<QWidget*>("Flex")->setFocus();
        QCOMPARE(msg->Textos(), QStringList{"Ingrese un valor de la lista"});
        // Retries while events run, as the focus may return to the combo only after setFocus() has
        // ended. The cast gives both sides the same type, which the comparison needs.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Com()));
    }

    // Picking another nutrient while editing shows it and keeps the mode.
    void elegirOtroAlEditar() {
        Abre();
        Elige(Com(), QStringLiteral("Zinc (mlgrs.)"));
        Prueba::Pulsa(f, "cmdModificar");
        Elige(Com(), QStringLiteral("Selenio (mcgrs.)"));
        QVERIFY(f->Editando());
        QCOMPARE(f->ComponenteActual(), QStringLiteral("21"));
        // Row 20 shows selenium's own amount, so the grid was reloaded and not just the code
        // changed.
        QCOMPARE(Flex()->TextMatrix(20, 4), QStringLiteral("55"));
    }

    // As the README shows it, with every text whole: iron's amounts, one being typed.
    void captura() {
        Abre();
        Elige(Com(), QStringLiteral("Hierro (mlgrs.)"));
        Prueba::Pulsa(f, "cmdModificar");
        Edita(12);
        // No Enter follows, so the box stays open over row 12 for the picture.
        Pasos({QStringLiteral("=15,5")});
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("idr-editor"));
    }
};

QTEST_MAIN(TestFrmIDRabm)
#include "tst_frmidrabm.moc"
