// The nutrient catalogue screen: pick lists feeding hidden boxes, the proposed order, and a
// new nutrient's zero values for every food.
#include "foods/frmcomponentes.h"
#include "tests/common/disposicion.h"
#include "tests/foods/alimentos_prueba.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QtTest>

using namespace AlimentosPrueba;
using namespace ModZelt;

// Checks the nutrient catalogue from the screen down to the tables: what the list shows, what a
// save stores and which entries are refused. Nuevo starts an addition and fills it in, Lista reads
// a column of the list, and Dato reads the stored row by its code. The catalogue that PreparaCaso
// leaves has 34 rows, code 0 among them, so the list shows 33 and a new nutrient gets code 34. The
// three foods of init are there because saving a new nutrient also writes one value for each food.
class TestFrmComponentes : public QObject, public Escenario<frmComponentes> {
    Q_OBJECT

    void Abre() {
        // Calls the base version by its full name; without it this method would call itself.
        Escenario::Abre();
        Prueba::EsperaVentana(f, true);
    }
    QComboBox* Combo(const char* nombre) { return f->findChild<QComboBox*>(nombre); }
    QVariant Dato(int id, const char* columna) {
        return Columna("nComponentes", "IdComponente", id, columna);
    }
    // Takes the column's number in the model, which does not change when the header shows the
    // columns in another order. The tests use 0 for the code, 1 for the description and 3 for the
    // order.
    QStringList Lista(int columna) {
        auto* g = f->findChild<QTableView*>("DG1");
        QStringList r;
        for (int i = 0; i < g->model()->rowCount(); ++i)
            r << g->model()->index(i, columna).data().toString();
        return r;
    }
    // Fills a new nutrient's boxes and lists.
    void Nuevo(const QString& descripcion, const QString& grupo, const QString& unidad, const QString& ver) {
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, descripcion);
        if (!grupo.isEmpty()) Elige(Combo("cboGrupo"), grupo);
        Combo("cboUnidad")->setEditText(unidad);
        if (!ver.isEmpty()) Elige(Combo("cboVer"), ver);
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    // These foods join the one the case already has, which is why a new nutrient is expected to
    // get 4 values and not 3.
    void init() {
        PreparaCaso();
        Alimento(1, QStringLiteral("Leche"), 0, 1);
        Alimento(2, QStringLiteral("Pan"), 0, 2);
        Alimento(3, QStringLiteral("Arroz"), 0, 3);
    }
    void cleanup() {
        CierraCaso();
        QuitaFalla();
    }

    void abreConLaListaEnOrden() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Componentes"));
        QCOMPARE(f->findChild<QGroupBox*>("Frame1")->title(), QStringLiteral("Componente"));
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("33"));
        QStringList ordenes = Lista(3);
        QCOMPARE(ordenes.first(), QStringLiteral("1"));
        QCOMPARE(Lista(1).first(), QStringLiteral("Energía"));
        // The row with code 0 exists in the table and can be loaded by its code, but it must not
        // appear in the list.
        QVERIFY(!Lista(0).contains(QStringLiteral("0")));
        QStringList titulos;
        auto* g = f->findChild<QTableView*>("DG1");
        auto* h = g->horizontalHeader();
        // Goes by position on screen and turns each position into its model column, so the titles
        // come out in the order the user reads them. The comparison below fixes that order as well
        // as the names.
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (!g->isColumnHidden(c)) titulos << g->model()->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(titulos, (QStringList{"Código", "Descripción", "Desc. Corta ", "Grupo", "Orden", "Unidad",
                                       "Mostrar"}));
        for (const char* oculto : {"cmdEliminar", "cmdImprimir", "cmdVisualiza"})
            QVERIFY2(f->findChild<QWidget*>(oculto)->isHidden(), oculto);
        // These boxes carry data for the lists and the save, and the user must not see them.
        for (int i = 4; i <= 8; ++i)
            QVERIFY(f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(i))->isHidden());
        QCOMPARE(Combo("cboGrupo")->count(), 3);
        // Entries join the key and the name of the group. The tests pick by this whole text, while
        // the table stores the two parts apart.
        QCOMPARE(Combo("cboGrupo")->itemText(1), QStringLiteral("2 - Minerales"));
        QVERIFY(f->findChild<QLabel*>("lblNota")->text().startsWith("* Indica si el componente"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // A new nutrient: one row with its group name, and a zero value for every food.
    void nuevoConCeroParaCadaAlimento() {
        Abre();
        Nuevo(QStringLiteral("Cromo"), QStringLiteral("2 - Minerales"), QStringLiteral("mcgrs."),
              QStringLiteral("S"));
        // Both numbers are proposals: 34 follows the highest code, 33, and 23 follows the highest
        // order within Minerales, 22.
        QCOMPARE(Caja(f, 0), QStringLiteral("34"));
        QCOMPARE(Caja(f, 3), QStringLiteral("23"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Dato(34, "Descripcion").toString(), QStringLiteral("Cromo"));
        QCOMPARE(Dato(34, "IdGrupoIngesta").toInt(), 2);
        // The picked text 2 - Minerales is stored as key 2 in one column and as the bare name in
        // the other, without the number or the dash.
        QCOMPARE(Dato(34, "GrupoIngesta").toString(), QStringLiteral("Minerales"));
        QCOMPARE(Dato(34, "Unidad").toString(), QStringLiteral("mcgrs."));
        QCOMPARE(Dato(34, "Ver").toString(), QStringLiteral("S"));
        QCOMPARE(Dato(34, "Orden").toInt(), 23);
        // Never given Eliminar; Activo from the column's default.
        QVERIFY(Dato(34, "Eliminar").isNull());
        QCOMPARE(Dato(34, "Activo").toString(), QStringLiteral("S"));
        // This count takes only zero values and the next one takes every value of the nutrient. As
        // both are 4, each food has one and none holds anything else.
        QCOMPARE(
            ValorUnico("SELECT COUNT(*) FROM nAlimentosComponentes WHERE IdComponente = 34 AND Valor = 0")
                .toInt(),
            4);
        QCOMPARE(ValorUnico("SELECT COUNT(*) FROM nAlimentosComponentes WHERE IdComponente = 34").toInt(), 4);
        // Listed at its order and loaded by a click.
        QVERIFY(!f->EstaAgregando());
        const int fila = Lista(1).indexOf(QStringLiteral("Cromo"));
        // indexOf gives -1 when the name is missing. Position 0 is not accepted either, since
        // Energía heads the list and the new nutrient belongs further down, at its order.
        QVERIFY(fila > 0);
        AbmPrueba::ClicFila(f, "DG1", fila);
        QCOMPARE(Caja(f, 0), QStringLiteral("34"));
        QCOMPARE(Combo("cboGrupo")->currentText(), QStringLiteral("2 - Minerales"));
    }

    void falloEnLosValoresNoDejaElNutriente() {
        // Only the insert for food 2 fails, so the nutrient and the values of other foods may
        // already have been written when it happens. The checks at the end require all of it to be
        // undone: the nutrient and its values are saved together or not at all.
        Falla("nAlimentosComponentes", "INSERT", "NEW.IdAlimento = 2");
        Abre();
        Nuevo(QStringLiteral("Cromo"), QStringLiteral("2 - Minerales"), QStringLiteral("mcgrs."),
              QStringLiteral("S"));
        Prueba::Pulsa(f, "cmdAceptar");
        // One message, the failure itself, with no notice of success before or after it.
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, "fallo forzado");
        QVERIFY(!Dato(34, "IdComponente").isValid());
        QCOMPARE(ValorUnico("SELECT COUNT(*) FROM nAlimentosComponentes WHERE IdComponente = 34").toInt(), 0);
    }

    // Each row has one wrong entry and the rest filled in properly, so the message and the focus
    // can only come from that entry. Code 4 is in the catalogue and code 40 is free. The
    // description and the unit are given as blanks, which count as empty.
    void validacionesEnOrden_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<QString>("ver");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        QTest::newRow("código existente") << "4"
                                          << "Otro"
                                          << "1 - Macronutrientes"
                                          << "grs."
                                          << "S"
                                          << "El Codigo  4 ya existe."
                                          << "txtFields_0";
        QTest::newRow("código vacío") << ""
                                      << "Otro"
                                      << "1 - Macronutrientes"
                                      << "grs."
                                      << "S"
                                      << "Ingrese Codigo . "
                                      << "txtFields_0";
        QTest::newRow("descripción") << "40"
                                     << " "
                                     << "1 - Macronutrientes"
                                     << "grs."
                                     << "S"
                                     << "Ingrese Descripción. "
                                     << "txtFields_1";
        QTest::newRow("grupo") << "40"
                               << "Otro"
                               << ""
                               << "grs."
                               << "S"
                               << "Ingrese Grupo . "
                               << "cboGrupo";
        QTest::newRow("unidad") << "40"
                                << "Otro"
                                << "1 - Macronutrientes"
                                << "  "
                                << "S"
                                << "Ingrese Unidad. "
                                << "cboUnidad";
        QTest::newRow("mostrar") << "40"
                                 << "Otro"
                                 << "1 - Macronutrientes"
                                 << "grs."
                                 << ""
                                 << "Ingrese * Mostrar Componente. "
                                 << "cboVer";
    }
    void validacionesEnOrden() {
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QString, grupo);
        QFETCH(QString, unidad);
        QFETCH(QString, ver);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Abre();
        Nuevo(descripcion, grupo, unidad, ver);
        // Has to come after Nuevo: starting the addition puts the proposed code in this box and
        // would replace the one under test.
        Escribe(f, 0, codigo);
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QWidget* enfocado = QApplication::focusWidget();
        QVERIFY(enfocado);
        // The focus may be on the widget named or on a part inside it, such as the text box of an
        // editable list, so the parent's name is accepted too.
        QVERIFY2(enfocado->objectName() == foco || enfocado->parentWidget()->objectName() == foco,
                 qPrintable(enfocado->objectName()));
        QVERIFY(f->EstaAgregando());
        // The 33 listed nutrients and row 0: the refused save added none.
        QCOMPARE(AbmPrueba::Cuenta("nComponentes"), 34);
    }

    // Picking the group proposes its next order, even for the nutrient's own group.
    void grupoElegidoProponeElOrden() {
        Abre();
        CargaCodigo(f, "15");
        // Nutrient 15 has order 13 in its own group. Picking the same group again replaces it with
        // 23, one after the last in Minerales, just as for a new nutrient.
        QCOMPARE(Caja(f, 3), QStringLiteral("13"));
        QCOMPARE(Combo("cboGrupo")->currentText(), QStringLiteral("2 - Minerales"));
        QCOMPARE(Combo("cboUnidad")->currentText(), QStringLiteral("mlgrs."));
        QCOMPARE(Combo("cboVer")->currentText(), QStringLiteral("S"));
        Prueba::Pulsa(f, "cmdModificar");
        Elige(Combo("cboGrupo"), QStringLiteral("2 - Minerales"));
        QCOMPARE(Caja(f, 3), QStringLiteral("23"));
        Elige(Combo("cboGrupo"), QStringLiteral("3 - Vitaminas"));
        // The proposal follows the group picked last: the highest order in Vitaminas is 33, so the
        // next is 34.
        QCOMPARE(Caja(f, 3), QStringLiteral("34"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Dato(15, "IdGrupoIngesta").toInt(), 3);
        // The group's name is stored beside its key, so a change of group has to update both
        // columns.
        QCOMPARE(Dato(15, "GrupoIngesta").toString(), QStringLiteral("Vitaminas"));
        QCOMPARE(Dato(15, "Orden").toInt(), 34);
        // The system flag is written back unchanged.
        QCOMPARE(Dato(15, "Eliminar").toString(), QStringLiteral("S"));
    }

    void vaciarCortaUOrdenAlEditarLosConserva() {
        Abre();
        CargaCodigo(f, "17");
        Prueba::Pulsa(f, "cmdModificar");
        // Emptying these boxes does not erase the stored values. After the save the nutrient still
        // has Fe and order 15, so an edit cannot be used to blank them.
        Escribe(f, 2, QString());
        Escribe(f, 3, QString());
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Dato(17, "DescripcionCorta").toString(), QStringLiteral("Fe"));
        QCOMPARE(Dato(17, "Orden").toInt(), 15);
    }

    // A unit nobody has yet is saved and offered at the next drop-down; the typed text
    // survives the refill.
    void unidadNuevaSeOfreceAlDesplegar() {
        Abre();
        Nuevo(QStringLiteral("Colina"), QStringLiteral("3 - Vitaminas"), QStringLiteral("U.I."),
              QStringLiteral("N"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Dato(34, "Unidad").toString(), QStringLiteral("U.I."));
        // A second addition is started in the same window, so the unit just saved can only appear
        // if the list is read again and not kept from the opening.
        Prueba::Pulsa(f, "cmdAgregar");
        QComboBox* unidad = Combo("cboUnidad");
        // This text is no unit of the list; it stands for something half typed when the user opens
        // the drop-down.
        unidad->setEditText(QStringLiteral("mcg"));
        unidad->showPopup();
        QVERIFY(unidad->findText(QStringLiteral("U.I.")) >= 0);
        // The refill adds the new unit to those already in use and does not replace them.
        QVERIFY(unidad->findText(QStringLiteral("Kcal")) >= 0);
        QCOMPARE(unidad->currentText(), QStringLiteral("mcg"));
        unidad->hidePopup();
    }

    void mostrarSoloSeElige() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        QComboBox* ver = Combo("cboVer");
        ver->setFocus();
        // A list that is not editable normally jumps to the entry that starts with the key
        // pressed. Here the keys must change nothing, so the index stays at -1 until an entry is
        // picked.
        QTest::keyClicks(ver, "SN");
        QCOMPARE(ver->currentIndex(), -1);
        Elige(ver, QStringLiteral("N"));
        QCOMPARE(ver->currentText(), QStringLiteral("N"));
    }

    void editarConOtroCodigoEnLaCaja() {
        Abre();
        CargaCodigo(f, "8");
        // Changes the code box without loading that code, so nutrient 8 is still in the form while
        // the box says 9. Editing is refused because it would not be clear which of the two is
        // meant.
        f->findChild<QLineEdit*>("txtCodigo")->setText(QStringLiteral("9"));
        Prueba::Pulsa(f, "cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{"Los Códigos para Modificar no coinciden."});
        QVERIFY(!f->EstaModificando());
        // Empties the messages seen so far; each step below expects an exact list, and the earlier
        // ones would be counted in it.
        msg->Limpia();
        CargaCodigo(f, "0"); // the reserved row loads like any other
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Caja(f, 1), QStringLiteral("Reservado"));
        CargaCodigo(f, "");
        QCOMPARE(msg->Textos(), QStringList{"Ingrese Código"});
        msg->Limpia();
        CargaCodigo(f, "99");
        QCOMPARE(msg->Textos(), QStringList{"Código no se encuentra"});
        // An unknown code also clears both lists, so nothing of the nutrient loaded before stays
        // on screen as if it belonged to code 99.
        QCOMPARE(Combo("cboGrupo")->currentIndex(), -1);
        QCOMPARE(Combo("cboUnidad")->currentText(), QString());
    }

    void filtroEmpiezaConYCuenta() {
        Abre();
        auto* filtro = f->findChild<QLineEdit*>("txtfiltro");
        Prueba::Teclea(filtro, QStringLiteral("vitamina b"));
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("2"));
        QCOMPARE(filtro->palette().color(QPalette::Base), QColor(Qt::white));
        filtro->clear();
        // This word is found only inside descriptions, not at their start, so it gives no rows and
        // turns the box red. The filter before it had two matches and left the box white.
        Prueba::Teclea(filtro, QStringLiteral("grasos"));
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("0"));
        QCOMPARE(filtro->palette().color(QPalette::Base), QColor(Qt::red));
    }

    // As the README shows it, with every text whole: a nutrient loaded over the list.
    void captura() {
        Abre();
        // Loads a nutrient that has a short description too, so that box is also filled when the
        // texts are checked for cuts.
        CargaCodigo(f, QStringLiteral("17"));
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("componentes"));
    }
};

QTEST_MAIN(TestFrmComponentes)
#include "tst_frmcomponentes.moc"
