// The foods screen with its nutrient value grid.
#include "foods/frmalimentos.h"
#include "foods/pantallas.h"
#include "tests/foods/alimentos_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/database/equivalencia.h"
#include "core/database/recordset.h"
#include "core/database/recordsetmodel.h"
#include "core/reports/informes.h"
#include "core/screens/flexgrid.h"
#include "core/screens/permisos.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

using namespace AlimentosPrueba;
using namespace ModZelt;

namespace {
// Reads one column of a stored food straight from the table, past the screen, so the checks see
// what was really saved. The tests take an invalid variant as proof that the food has no row, as
// with code 21 after a refused save.
QVariant Col(int id, const QString& c) {
    return Columna("nAlimentos", "IdAlimento", id, c);
}

// The stored values of a food, by nutrient.
QMap<int, double> Valores(int alimento) {
    // The map is keyed by nutrient, so two rows for the same nutrient would collapse into one, the
    // later read winning. Its size is a count of distinct nutrients, not of table rows. A food
    // without values gives an empty map.
    QMap<int, double> r;
    RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT IdComponente, Valor FROM nAlimentosComponentes WHERE IdAlimento = ?"),
        {alimento});
    for (; !rs->Eof(); rs->MoveNext())
        r.insert(rs->Valor("IdComponente").toInt(), rs->Valor("Valor").toDouble());
    return r;
}

// The active nutrients in their Orden, as text so they compare directly with the grid's column 0.
// Entry 0 belongs to grid row 1, because grid row 0 is the header.
QStringList Activos() {
    QStringList r;
    RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT IdComponente FROM nComponentes WHERE Activo = 'S' ORDER BY Orden"));
    for (; !rs->Eof(); rs->MoveNext())
        r << rs->Texto("IdComponente");
    return r;
}
} // namespace

// Drives the foods screen through its own widgets and then checks the grid, the messages recorded
// in msg and the database rows. QObject has to stay the first base, as moc requires. The helpers
// above the slots section are plain methods, so QtTest does not run them as tests. Most tests call
// Abre, load a food with CargaCodigo or start one with NuevoCompleto, press cmdAceptar and
// compare; the seeded rows come from init, which runs before each test.
class TestFrmAlimentos : public QObject, public Escenario<frmAlimentos> {
    Q_OBJECT

    void Abre() {
        // The base name has to be spelled out: this method hides the one in Escenario, and a bare
        // Abre() would call itself without end. The wait matters because later checks depend on
        // visibility and focus, which need a shown window.
        Escenario::Abre();
        Prueba::EsperaVentana(f, true);
    }
    // These helpers look the widget up by object name at each call instead of keeping a pointer,
    // since f changes when a test opens the screen again. findChild gives null for an unknown
    // name, so renaming a widget on the screen makes the tests crash here rather than fail a
    // check.
    FlexGrid* Grilla() { return f->findChild<FlexGrid*>("FlexCom"); }
    QLineEdit* Editor() { return f->findChild<QLineEdit*>("txt"); }
    QComboBox* Combo(const char* n) { return f->findChild<QComboBox*>(n); }
    QLineEdit* Codigo() { return f->findChild<QLineEdit*>("txtCodigo"); }
    QString Total() { return f->findChild<QLabel*>("lbltotal")->text(); }
    QTableView* Lista() { return f->findChild<QTableView*>("DG1"); }
    // Grid row of a nutrient.
    int Fila(int componente) {
        // Row 0 is the header, so the search starts at 1 and compares the nutrient number held as
        // text in column 0. An inactive nutrient has no row and gives -1, which callers must not
        // pass on as a row.
        for (int r = 1; r < Grilla()->Rows(); ++r)
            if (Grilla()->TextMatrix(r, 0) == QString::number(componente)) return r;
        return -1;
    }
    // Opens the editor over a nutrient's value cell.
    void Edita(int fila) {
        // Column 0 comes first so that the row changes while the current cell is outside the value
        // column, and so that reaching column 2 is a real change of cell even if the grid already
        // stood there. Setting the row while still in column 2 would walk an open editor along the
        // rows and commit its text.
        Grilla()->Col(0);
        Grilla()->Row(fila);
        Grilla()->Col(2);
        // A failing QVERIFY returns from this helper only; the test that called it goes on and may
        // report further failures that follow from this one.
        QVERIFY(Editor()->isVisible());
    }
    // A new food with every required box filled.
    void NuevoCompleto(const QString& descripcion = QStringLiteral("Manzana")) {
        // Puts the screen in its adding mode, which has to come before the boxes are filled. The
        // code is left as the screen proposes it, 21 with the seeded foods, since 20 is the
        // highest in use.
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, descripcion);
        // The pick also fills the Orden box, which is why no order is typed here. Frutas has no
        // foods in the seeded data, so the order becomes 1.
        Elige(Combo("cboGrupo"), QStringLiteral("Frutas"));
        Combo("cboUnidad")->setEditText(QStringLiteral("grs."));
        Elige(Combo("cboPro"), QStringLiteral("SI"));
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        // The permission flags outlive a screen, so a flag set by botonDeGruposSegunElPermiso
        // would otherwise reach the tests that run after it.
        Permisos::LimpiaFlags();
        // Sets the comma as decimal separator for each test. Tests that need another locale set it
        // again before Abre, so the screen is built with it.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        Grupo(1, QStringLiteral("Lácteos"));
        Grupo(2, QStringLiteral("Carnes"));
        Grupo(3, QStringLiteral("Frutas"));
        // The codes and orders are chosen for the checks below. Lácteos holds orders 1, 2 and 4,
        // so its next order is 5 and not the number of its foods plus one; Carnes holds order 1;
        // Frutas is empty. The highest code is 20, so a new food gets 21.
        Alimento(3, QStringLiteral("Queso"), 1, 2);
        Alimento(10, QStringLiteral("Leche entera"), 1, 1, "ml.", 200, 250, 1, QStringLiteral("vaso"));
        Alimento(11, QStringLiteral("Yogur"), 1, 4);
        Alimento(20, QStringLiteral("Carne vacuna"), 2, 1, "grs.", 100, 200, 1, QStringLiteral("bife"));
        Valor(10, 1, 62.5);
        Valor(10, 4, 3.1);
        Valor(10, 8, 50);
        // Nutrient 2 gets a stored value first and is made inactive afterwards. That leaves food
        // 10 with four stored values, of which the grid shows three, and lets the tests see what a
        // save does with the fourth.
        Valor(10, 2, 88);
        Ejecuta(QStringLiteral("UPDATE nComponentes SET Activo = 'N' WHERE IdComponente = 2"));
    }
    // QtTest runs this after a failed test too, so a failure forced with Falla is lifted even when
    // the test stopped before its own QuitaFalla.
    void cleanup() {
        CierraCaso();
        QuitaFalla();
    }

    void seRegistraParaLaVentanaPrincipal() {
        RegistraPantallasAlimentos();
        QWidget* w = Ventanas::AbrePantalla(QStringLiteral("frmAlimentos"));
        QVERIFY(qobject_cast<frmAlimentos*>(w));
        QCOMPARE(w->windowTitle(), QStringLiteral(" Alimentos"));
        // Asking for the same screen twice must give back the same window, not a second one.
        QCOMPARE(Ventanas::AbrePantalla(QStringLiteral("frmAlimentos")), w);
        Ventanas::DescargaTodas();
    }

    // Every food whose group exists, by group and Orden; row 0 is listed too.
    void listaPorGrupoYOrden() {
        // Group 9 does not exist, so this food must stay out of the list and of the count: 5 is
        // row 0 plus the four seeded foods. Typing its code is then answered as if the food did
        // not exist.
        Alimento(30, QStringLiteral("Sin grupo"), 9, 1);
        Abre();
        QCOMPARE(Total(), QStringLiteral("5"));
        QStringList codigos;
        for (int r = 0; r < Lista()->model()->rowCount(); ++r)
            codigos << Lista()->model()->index(r, 0).data().toString();
        QCOMPARE(codigos, (QStringList{"0", "10", "3", "11", "20"}));
        CargaCodigo(f, "30");
        QCOMPARE(msg->Textos(), QStringList{"Código no se encuentra"});
    }

    // The list reads only some columns with every food and the rest for the rows in view:
    // each cell shows what the whole row read at once showed, also after a save changes a
    // food, and past the first block of rows read.
    void listaMuestraLasColumnasComoLaFilaEntera() {
        Ejecuta(QStringLiteral(
            "UPDATE nAlimentos SET FactorCorreccion = 2.5, Protector = 'SI' WHERE IdAlimento = 3"));
        // Adds 300 foods with codes 100 to 399 to Frutas. Orden is 500 - i, so it runs against the
        // code: 399 gets 101 and is listed first in the group, 100 gets 400 and comes last. The
        // orders do not repeat, so both queries return the rows in the same sequence and can be
        // compared row by row.
        for (int i = 100; i < 400; ++i)
            Alimento(i, QStringLiteral("Fruta %1").arg(i), 3, 500 - i, i % 2 ? "grs." : "ml.", i, i + 50,
                     i % 4, QStringLiteral("unidad %1").arg(i));
        Abre();
        // The QVERIFY and QCOMPARE macros return only from this lambda. That is why the test asks
        // currentTestFailed after the first call; without it the test would go on to the save with
        // a comparison already failed.
        auto compara = [this] {
            auto* m = qobject_cast<RecordsetModel*>(Lista()->model());
            QVERIFY(m);
            // The reference reads the full rows with a fresh query at each call, so the second
            // comparison already includes the saved change.
            const RsPtr entera = AbreRecordset(
                QStringLiteral("SELECT nAlimentos.*, nAlimentosGrupos.Descripcion AS Grupo FROM "
                               "nAlimentos, nAlimentosGrupos WHERE nAlimentos.IdGrupo = "
                               "nAlimentosGrupos.IdGrupo ORDER BY nAlimentosGrupos.IdGrupo, "
                               "nAlimentos.Orden"));
            RecordsetModel completo;
            completo.EstableceRecordset(entera);
            QCOMPARE(m->rowCount(), completo.rowCount());
            for (const ColumnaListaABM& c : f->Definicion().columnas) {
                // The same field can stand at different positions in the two models, so it is
                // looked up by name in each. An index below 0 would mean that the screen lists a
                // column its model does not hold.
                const int i = m->IndiceColumna(c.campo), j = entera->IndiceCampo(c.campo);
                QVERIFY2(i >= 0 && !Lista()->isColumnHidden(i), qPrintable(c.campo));
                QCOMPARE(m->headerData(i, Qt::Horizontal).toString(), c.titulo);
                // Going through the whole model, not only the rows on view, is what forces the
                // later blocks to be read.
                for (int r = 0; r < m->rowCount(); ++r)
                    QCOMPARE(m->index(r, i).data(), completo.index(r, j).data());
            }
        };
        compara();
        if (QTest::currentTestFailed()) return;
        // A cell drawn before the save is read again after it.
        Lista()->scrollToBottom();
        QCoreApplication::processEvents();
        CargaCodigo(f, "399");
        Prueba::Pulsa(f, "cmdModificar");
        // Changes one column typed as text and one parsed as a number, so that the second
        // comparison covers both kinds after the save.
        Combo("cboUnidad")->setEditText(QStringLiteral("lts."));
        Linea(f, 4)->setText(QStringLiteral("1,5"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        QCOMPARE(Col(399, "Unidad").toString(), QStringLiteral("lts."));
        compara();
    }

    void grillaMuestraActivosEnOrden_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("energia");
        QTest::addColumn<QString>("proteinas");
        // The stored values are the same in both cases, 62.5 and 3.1. Only the separator changes
        // with the locale, and stored values are shown with three decimals.
        QTest::newRow("coma") << "es_AR"
                              << "62,500"
                              << "3,100";
        QTest::newRow("punto") << "en_US"
                               << "62.500"
                               << "3.100";
    }
    void grillaMuestraActivosEnOrden() {
        QFETCH(QString, locale);
        QFETCH(QString, energia);
        QFETCH(QString, proteinas);
        Prueba::EstableceLocale(locale);
        Abre();
        FlexGrid* g = Grilla();
        QCOMPARE(g->TextMatrix(0, 1), QStringLiteral("Compo. Nutricional"));
        QCOMPARE(g->TextMatrix(0, 2), QStringLiteral("Total"));
        // Columns 0 and 3 have no width but carry data: column 0 the nutrient number that Fila
        // searches, column 3 a mark such as the "2" of nutrient 8, whose row the Ch2 box hides in
        // grupoOcultoSeGuardaIgual.
        QCOMPARE(g->ColWidth(0), 0);
        QCOMPARE(g->ColWidth(3), 0);
        const QStringList activos = Activos();
        QVERIFY(!activos.contains("2"));
        // One row for each active nutrient plus the header. If this fails the test stops here, so
        // the index r - 1 below cannot run past the end of activos.
        QCOMPARE(g->Rows(), activos.size() + 1);
        for (int r = 1; r < g->Rows(); ++r) {
            QCOMPARE(g->TextMatrix(r, 0), activos[r - 1]);
            // With no food loaded the cells hold a plain "0", without the decimals that stored
            // values get.
            QCOMPARE(g->TextMatrix(r, 2), QStringLiteral("0"));
        }
        QCOMPARE(g->TextMatrix(1, 1), QStringLiteral("Energía (Kcal)"));
        QCOMPARE(g->TextMatrix(Fila(8), 3), QStringLiteral("2"));

        CargaCodigo(f, "10");
        QCOMPARE(Caja(f, 1), QStringLiteral("Leche entera"));
        QCOMPARE(g->TextMatrix(Fila(1), 2), energia);
        QCOMPARE(g->TextMatrix(Fila(4), 2), proteinas);
        // Nutrient 11 is active but food 10 has no value for it, so its cell must keep the plain
        // "0" rather than be left empty.
        QCOMPARE(g->TextMatrix(Fila(11), 2), QStringLiteral("0"));
        // A food shown after it keeps nothing of the previous one.
        CargaCodigo(f, "20");
        // Food 20 has no stored values at all. If loading only wrote the nutrients it found, the
        // 62,500 of food 10 would still be here.
        QCOMPARE(g->TextMatrix(Fila(1), 2), QStringLiteral("0"));
        QCOMPARE(Caja(f, 11), QStringLiteral("bife"));
        QCOMPARE(Combo("cboGrupo")->currentText(), QStringLiteral("Carnes"));
        QCOMPARE(Combo("cboUnidad")->currentText(), QStringLiteral("grs."));
        QCOMPARE(Combo("cboPro")->currentText(), QStringLiteral("NO"));
    }

    void validacionesEnElOrdenDeLaPantalla_data() {
        // The rows pin the order of the checks: code, group, order, description, unit, protective
        // flag. A row that empties two boxes expects only the message of the earlier one; for
        // example "orden" with "descripcion" must complain of the order. Swapping two checks in
        // the screen breaks one of these rows.
        QTest::addColumn<QStringList>("vacias"); // what is left empty
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        QTest::newRow("código existente") << QStringList{} << "3"
                                          << "El Codigo  3 ya existe."
                                          << "txtFields_0";
        QTest::newRow("código vacío") << QStringList{} << ""
                                      << "Ingrese Codigo . "
                                      << "txtFields_0";
        QTest::newRow("grupo") << QStringList{"grupo"} << "40"
                               << "Ingrese Grupo . "
                               << "cboGrupo";
        QTest::newRow("grupo en blanco") << QStringList{"grupo en blanco"} << "40"
                                         << "Ingrese Grupo . "
                                         << "cboGrupo";
        QTest::newRow("grupo antes que descripción") << QStringList{"descripcion", "grupo"} << "40"
                                                     << "Ingrese Grupo . "
                                                     << "cboGrupo";
        QTest::newRow("orden") << QStringList{"orden", "descripcion"} << "40"
                               << "Ingrese Orden. "
                               << "txtFields_3";
        QTest::newRow("descripción") << QStringList{"descripcion", "unidad"} << "40"
                                     << "Ingrese Descripción. "
                                     << "txtFields_1";
        QTest::newRow("unidad") << QStringList{"unidad", "protector"} << "40"
                                << "Ingrese Unidad. "
                                << "cboUnidad";
        QTest::newRow("protector") << QStringList{"protector"} << "40"
                                   << "Ingrese Alimento Protector. "
                                   << "cboPro";
    }
    void validacionesEnElOrdenDeLaPantalla() {
        QFETCH(QStringList, vacias);
        QFETCH(QString, codigo);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Abre();
        NuevoCompleto();
        // Replaces the proposed code. With "3" the code collides with Queso, with "" it is
        // missing, and with "40" it is free, so the check moves on to the other boxes.
        Escribe(f, 0, codigo);
        if (vacias.contains("grupo")) Combo("cboGrupo")->setEditText(QString());
        // Text made of blanks only has to count as empty, in the group as in the order and
        // description below.
        if (vacias.contains("grupo en blanco")) Combo("cboGrupo")->setEditText(QStringLiteral("  "));
        if (vacias.contains("orden")) Escribe(f, 3, QStringLiteral(" "));
        if (vacias.contains("descripcion")) Escribe(f, 1, QStringLiteral("  "));
        if (vacias.contains("unidad")) Combo("cboUnidad")->setEditText(QString());
        if (vacias.contains("protector")) Combo("cboPro")->setCurrentIndex(-1);
        Prueba::Pulsa(f, "cmdAceptar");
        // Comparing the whole list of messages proves that the save stops at the first missing box
        // and does not go on to report the others.
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QWidget* esperado = f->findChild<QWidget*>(foco);
        QWidget* actual = QApplication::focusWidget();
        // In an editable combo the focus may rest on the combo or on the line edit inside it, so a
        // focused child of the expected widget counts as well.
        QVERIFY2(actual == esperado || (actual && actual->parentWidget() == esperado), qPrintable(foco));
        QVERIFY(f->EstaAgregando());
        // The four seeded foods plus row 0: the refused save added nothing.
        QCOMPARE(ValorUnico("SELECT COUNT(*) FROM nAlimentos").toInt(), 5);
    }

    void factorCorreccionGuardado_data() {
        // An empty factor and a zero in either spelling are stored as 1. Other text is read with
        // the separator of the locale, so "0,85" in es_AR and "0.85" in en_US both give 0.85.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<double>("guardado");
        QTest::newRow("vacío") << "es_AR"
                               << "" << 1.0;
        QTest::newRow("cero") << "es_AR"
                              << "0" << 1.0;
        QTest::newRow("cero con decimales") << "es_AR"
                                            << "0,0" << 1.0;
        QTest::newRow("coma") << "es_AR"
                              << "0,85" << 0.85;
        QTest::newRow("punto") << "en_US"
                               << "0.85" << 0.85;
    }
    void factorCorreccionGuardado() {
        QFETCH(QString, locale);
        QFETCH(QString, factor);
        QFETCH(double, guardado);
        Prueba::EstableceLocale(locale);
        Abre();
        NuevoCompleto();
        // The next code after the highest seeded one, 20.
        QCOMPARE(Caja(f, 0), QStringLiteral("21"));
        QCOMPARE(Caja(f, 12), QStringLiteral("1"));
        Escribe(f, 4, factor);
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Col(21, "FactorCorreccion").toDouble(), guardado);
        // Loaded again, the factor reads back as the same number.
        CargaCodigo(f, "21");
        // Loading and saving without touching anything sends the factor through the box text and
        // back. A text with too few decimals, or one written with another separator than it is
        // read with, would change the stored number here. QCOMPARE allows doubles a tiny relative
        // difference.
        Prueba::Pulsa(f, "cmdModificar");
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Col(21, "FactorCorreccion").toDouble(), guardado);
    }

    // A value or a factor that is not one number in the workstation's form (pasted, so no
    // key filter saw it) is refused at the save: nothing is written, the screen stays in
    // its mode.
    void textoQueNoEsNumeroNoSeGuarda_data() {
        QTest::addColumn<QString>("donde");
        QTest::addColumn<QString>("texto");
        // These texts tempt a lenient parser: a second separator that could pass for digit
        // grouping, trailing letters that a prefix parse would drop, digits outside 0-9, an
        // exponent beyond the range of a double, and the words for infinity and NaN.
        QTest::newRow("valor con dos separadores") << "valor"
                                                   << "1,234,5";
        QTest::newRow("valor con letras") << "valor"
                                          << "12a";
        QTest::newRow("valor en dígitos arábigos") << "valor" << QString::fromUtf8("\u0663");
        QTest::newRow("valor con exponente") << "valor"
                                             << "1e309";
        QTest::newRow("valor infinito") << "valor"
                                        << "inf";
        QTest::newRow("valor NaN") << "valor"
                                   << "nan";
        QTest::newRow("factor con dos separadores") << "factor"
                                                    << "1,2,3";
        QTest::newRow("factor con letras") << "factor"
                                           << "0,5x";
    }
    void textoQueNoEsNumeroNoSeGuarda() {
        QFETCH(QString, donde);
        QFETCH(QString, texto);
        // Taken before the screen opens, so the comparison at the end also covers the value of the
        // inactive nutrient 2, which a save that went through would remove.
        const QMap<int, double> antes = Valores(10);
        const QVariant factor = Col(10, "FactorCorreccion");
        Abre();
        CargaCodigo(f, "10");
        Prueba::Pulsa(f, "cmdModificar");
        // A valid change next to the bad number. If the food row were written before the numbers
        // are checked, this description would be found in the table.
        Escribe(f, 1, QStringLiteral("Cambiada"));
        const int fila = Fila(4);
        if (donde == "valor") {
            Edita(fila);
            // setText does not pass through key presses, so the filter that refuses typed letters
            // never sees the text and the save has to catch it.
            Editor()->setText(texto);
            // Moving to another row copies the text into the cell as it is. The cell accepts
            // anything; the refusal comes only with cmdAceptar.
            Grilla()->Row(fila + 1); // committed
            QCOMPARE(Grilla()->TextMatrix(fila, 2), texto);
        } else {
            Escribe(f, 4, texto);
        }
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Atención"));
        QVERIFY(f->EstaModificando());
        QCOMPARE(Col(10, "Descripcion").toString(), QStringLiteral("Leche entera"));
        QCOMPARE(Col(10, "FactorCorreccion"), factor);
        QCOMPARE(Valores(10), antes);
        if (donde == "valor") {
            // The editor stands on the refused value.
            QCOMPARE(Grilla()->Row(), fila);
            QVERIFY(Editor()->isVisible());
            QCOMPARE(Editor()->text(), texto);
        }
    }

    // The editor of a row below the grid's view scrolls it into view first: it never stands
    // outside the grid.
    void editorALaVista() {
        Abre();
        FlexGrid* g = Grilla();
        const int ultima = g->Rows() - 1;
        g->TopRow(1);
        // Makes sure that the case is real: the last row must lie below the visible area. Item
        // rows do not count the header, so the grid's row "ultima" is item row ultima - 1.
        QVERIFY2(g->rowViewportPosition(ultima - 1) > g->viewport()->height(), "the grid shows every row");
        Edita(ultima);
        // The editor's rectangle is translated to the coordinates of the grid, the same in which
        // the geometry of the viewport is given.
        const QRect caja(Editor()->mapTo(g, QPoint(0, 0)), Editor()->size());
        QVERIFY2(g->viewport()->geometry().contains(caja), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                          .arg(caja.x())
                                                                          .arg(caja.y())
                                                                          .arg(caja.width())
                                                                          .arg(caja.height())));
        // A box squeezed to no height could still count as lying inside the viewport, so the
        // height is checked apart.
        QVERIFY(caja.height() > 0);
    }

    // After a save or a cancel the list still shows what the filter box asks for.
    void filtroYListaCoinciden_data() {
        QTest::addColumn<QString>("como");
        QTest::addColumn<int>("filas");
        // The row counts follow from the filter "Le", which matches only Leche entera at first.
        // Adding Lentejas makes 2, renaming to Leche descremada keeps 1, cancelling keeps 1, and
        // deleting the food leaves 0.
        QTest::newRow("alta") << "alta" << 2;
        QTest::newRow("cambio") << "cambio" << 1;
        QTest::newRow("cancelar") << "cancelar" << 1;
        QTest::newRow("baja") << "baja" << 0;
    }
    void filtroYListaCoinciden() {
        QFETCH(QString, como);
        QFETCH(int, filas);
        Abre();
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), QStringLiteral("Le"));
        QCOMPARE(Total(), QStringLiteral("1"));
        if (como == "alta") {
            NuevoCompleto(QStringLiteral("Lentejas"));
            Prueba::Pulsa(f, "cmdAceptar");
        } else if (como == "cambio") {
            CargaCodigo(f, "10");
            Prueba::Pulsa(f, "cmdModificar");
            Escribe(f, 1, QStringLiteral("Leche descremada"));
            Prueba::Pulsa(f, "cmdAceptar");
        } else if (como == "baja") {
            CargaCodigo(f, "10");
            Prueba::Pulsa(f, "cmdEliminar");
        } else {
            Prueba::Pulsa(f, "cmdAgregar");
            Prueba::Pulsa(f, "cmdCancelar");
        }
        // The filter text, the count label, the visible rows and the recordset are compared
        // separately, because a reload after the save could refresh some of them and forget the
        // filter in others.
        QCOMPARE(f->findChild<QLineEdit*>("txtfiltro")->text(), QStringLiteral("Le"));
        QCOMPARE(Total(), QString::number(filas));
        QCOMPARE(AbmPrueba::FilasLista(f, "DG1"), filas);
        const RsPtr rs = f->Lista();
        // After a deletion the recordset is empty and the loop does not run; the counts above
        // cover that case.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            QVERIFY2(rs->Texto("Descripcion").startsWith("Le"), qPrintable(rs->Texto("Descripcion")));
    }

    void factorConPuntoEnUnaPuestoConComa() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // The box is emptied first because a new food may bring a factor already, and the typed
        // keys would be added to it.
        Linea(f, 4)->clear();
        Prueba::Teclea(Linea(f, 4), QStringLiteral("0.5"));
        // The point key gives the locale's separator, so a numeric keypad works under es_AR. A
        // letter is refused with a message and leaves the text as it was.
        QCOMPARE(Caja(f, 4), QStringLiteral("0,5"));
        Prueba::Teclea(Linea(f, 4), QStringLiteral("x"));
        QCOMPARE(Caja(f, 4), QStringLiteral("0,5"));
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("El valor debe ser un número"));
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Atención"));
        Prueba::Teclea(Linea(f, 3), QStringLiteral("4b"));
        // The order box takes digits only: "4" stays and "b" is dropped.
        QCOMPARE(Caja(f, 3), QStringLiteral("4"));
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Ordavia"));
        // Only a pick fills the protective flag.
        Prueba::Teclea(Combo("cboPro"), QStringLiteral("S"));
        QCOMPARE(Combo("cboPro")->currentText(), QString());
    }

    void descripcionLargaCopiada() {
        Abre();
        NuevoCompleto(QStringLiteral("Pera"));
        Combo("cboUnidad")->setEditText(QString());
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Ingrese Unidad. "});
        QCOMPARE(Caja(f, 8), QStringLiteral("Pera")); // the copy stays after the refusal
        // Frutas is group 3, and box 2 shows that number once the group is picked.
        QCOMPARE(Caja(f, 2), QStringLiteral("3"));
        QCOMPARE(Caja(f, 4), QStringLiteral("1"));
        Combo("cboUnidad")->setEditText(QStringLiteral("porción chica")); // a unit typed by hand
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Col(21, "DescripcionLarga").toString(), QStringLiteral("Pera"));
        QCOMPARE(Col(21, "Unidad").toString(), QStringLiteral("porción chica"));
        QCOMPARE(Col(21, "Protector").toString(), QStringLiteral("SI"));
        QCOMPARE(Col(21, "IdGrupo").toInt(), 3);
        QCOMPARE(Col(21, "Cantidad").toInt(), 1);
    }

    void grupoElegidoProponeElOrden() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 3, QStringLiteral("9"));
        Elige(Combo("cboGrupo"), QStringLiteral("Lácteos"));
        // The highest order in Lácteos is 4, so 5 is proposed, and it replaces the 9 typed before
        // the pick.
        QCOMPARE(Caja(f, 3), QStringLiteral("5"));
        Elige(Combo("cboGrupo"), QStringLiteral("Frutas"));
        // Frutas has no foods yet, so the numbering starts at 1.
        QCOMPARE(Caja(f, 3), QStringLiteral("1"));
        Escribe(f, 3, QStringLiteral("7")); // typed after the pick: stays
        Escribe(f, 1, QStringLiteral("Banana"));
        Combo("cboUnidad")->setEditText(QStringLiteral("grs."));
        Elige(Combo("cboPro"), QStringLiteral("NO"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Col(21, "Orden").toInt(), 7);
        // Picking the food's own group again moves it to the end of the group.
        CargaCodigo(f, "3");
        Prueba::Pulsa(f, "cmdModificar");
        Elige(Combo("cboGrupo"), QStringLiteral("Lácteos"));
        // Queso has order 2 in this same group. The proposal is again the highest order plus one,
        // 4 + 1, and does not recognise that the food is already there.
        QCOMPARE(Caja(f, 3), QStringLiteral("5"));
    }

    void grupoEscritoDebeSerDeLaLista_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceptado");
        QTest::newRow("igual a una entrada") << "Carnes" << true;
        // The match is case sensitive: "carnes" is refused although "Carnes" is in the list.
        QTest::newRow("otra mayúscula") << "carnes" << false;
        QTest::newRow("no está") << "Verduras" << false;
    }
    void grupoEscritoDebeSerDeLaLista() {
        QFETCH(QString, texto);
        QFETCH(bool, aceptado);
        Abre();
        NuevoCompleto(QStringLiteral("Pollo"));
        QComboBox* c = Combo("cboGrupo");
        c->setFocus();
        // The check of the group runs on leaving the box, so the box must really hold the focus
        // first. Without this line a window that never got the focus would give a misleading
        // result.
        QVERIFY(c->hasFocus());
        c->setEditText(texto);
        Linea(f, 1)->setFocus(); // leaving the box
        // Lets the event loop run for a moment, so that work posted by the focus change, such as a
        // message or the return of the focus, is done before the checks.
        QTest::qWait(20);
        if (aceptado) {
            QCOMPARE(msg->Textos(), QStringList{});
            // The 1 comes from the pick of Frutas in NuevoCompleto. A pick of Carnes would have
            // proposed 2, since that group already has a food with order 1.
            QCOMPARE(Caja(f, 3), QStringLiteral("1")); // the order is not proposed again
            Prueba::Pulsa(f, "cmdAceptar");
            QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
            QCOMPARE(Col(21, "IdGrupo").toInt(), 2);
        } else {
            QCOMPARE(msg->Textos(), QStringList{"Ingrese un valor de la lista"});
            QCOMPARE(msg->Ultimo().estilo, 64);
            QVERIFY(c->hasFocus());
            // Nor does a save go ahead with it.
            Prueba::Pulsa(f, "cmdAceptar");
            QCOMPARE(msg->Ultimo().texto, QStringLiteral("Ingrese un valor de la lista"));
            QVERIFY(!Col(21, "IdGrupo").isValid());
        }
    }

    // Clicking "&Aceptar" from a group not in the list tells it once and saves nothing.
    void aceptarConGrupoFueraDeLaLista() {
        Abre();
        NuevoCompleto(QStringLiteral("Pollo"));
        QComboBox* c = Combo("cboGrupo");
        c->setFocus();
        c->setEditText(QStringLiteral("Aves"));
        // A real mouse click, unlike a direct press of the button, can also take the focus from
        // the combo. The group could thus be checked twice, on leaving the box and in the save,
        // and the user must still see one message.
        QTest::mouseClick(f->findChild<QPushButton*>("cmdAceptar"), Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(msg->Textos(), QStringList{"Ingrese un valor de la lista"});
        QVERIFY(f->EstaAgregando());
        QVERIFY(!Col(21, "IdGrupo").isValid());
    }

    // Groups added meanwhile appear when the list drops down; the shown group stays.
    void desplegarReleeLosGrupos() {
        Abre();
        CargaCodigo(f, "20");
        Prueba::Pulsa(f, "cmdModificar");
        // Inserted after the combo was filled, so the search just below must not find it yet. Only
        // dropping the list down reads the groups again.
        Grupo(4, QStringLiteral("Verduras"));
        QComboBox* c = Combo("cboGrupo");
        QCOMPARE(c->findText("Verduras"), -1);
        c->showPopup();
        c->hidePopup();
        QVERIFY(c->findText("Verduras") >= 0);
        QCOMPARE(c->currentText(), QStringLiteral("Carnes"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // Refilling the list must keep the link between the shown text and its group number, or
        // this save would store another group although "Carnes" is still on view.
        QCOMPARE(Col(20, "IdGrupo").toInt(), 2);
    }

    void botonDeGruposSegunElPermiso() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // The button obeys the permission of the groups menu entry: with the flag off it gives the
        // message and opens nothing, with the flag on it opens the groups screen.
        Permisos::EstableceFlagMenu(QStringLiteral("MnuGruposAlimentos"), false);
        Prueba::Pulsa(f, "cmdBuscar");
        QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
        QVERIFY(!Ventanas::Busca("frmAlimentosGrupo"));
        Permisos::EstableceFlagMenu(QStringLiteral("MnuGruposAlimentos"), true);
        Prueba::Pulsa(f, "cmdBuscar");
        QVERIFY(Ventanas::Busca("frmAlimentosGrupo"));
        Ventanas::DescargaTodas();
    }

    void editarConOtroCodigoEnLaCaja() {
        Abre();
        CargaCodigo(f, "10");
        // Changes the text without loading food 11, so the boxes still hold food 10. Editing in
        // that state could write the data of one food under the code of another.
        Codigo()->setText(QStringLiteral("11"));
        Prueba::Pulsa(f, "cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{"Los Códigos para Modificar no coinciden."});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QVERIFY(!f->EstaModificando());
        // The link for copying from another food appears only while editing, so its absence
        // confirms that the mode did not change.
        QVERIFY(!f->findChild<QLabel*>("lblComp")->isVisible());
    }

    // Modifying writes the food and its values; emptied boxes keep their columns.
    void modificarGuardaFilaYValores() {
        Abre();
        // Loaded from the list, which then stands on it.
        const QRect r = Lista()->visualRect(Lista()->model()->index(1, 0));
        QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(Caja(f, 1), QStringLiteral("Leche entera"));
        QCOMPARE(Grilla()->TextMatrix(Fila(1), 2), QStringLiteral("62,500"));
        Prueba::Pulsa(f, "cmdModificar");
        QVERIFY(f->findChild<QLabel*>("lblComp")->isVisible());
        Escribe(f, 1, QStringLiteral("Leche descremada"));
        // Box 9 holds PorcionDesde. Emptying it must not clear the column, which still reads 200
        // after the save.
        Escribe(f, 9, QString());
        Edita(Fila(1));
        Editor()->setText(QStringLiteral("35,25"));
        QTest::keyClick(Editor(), Qt::Key_Return);
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Col(10, "Descripcion").toString(), QStringLiteral("Leche descremada"));
        QCOMPARE(Col(10, "PorcionDesde").toInt(), 200);
        QCOMPARE(Col(10, "Observaciones").toString(), QStringLiteral("nota de Leche entera"));
        const QMap<int, double> v = Valores(10);
        // Before the save the food had four values, one of them for the inactive nutrient 2.
        // Afterwards it has exactly one for each nutrient in the grid, with zeros where nothing
        // was stored.
        QCOMPARE(v.size(), Activos().size()); // one row per active nutrient
        QCOMPARE(v.value(1), 35.25);
        QCOMPARE(v.value(4), 3.1);
        QVERIFY(!v.contains(2)); // the inactive nutrient's value is gone
        // The list returns to the modified food.
        QCOMPARE(f->Lista()->Texto("IdAlimento"), QStringLiteral("10"));
        QCOMPARE(Total(), QStringLiteral("5"));
    }

    // A nutrient active again shows "0" for a food saved while it was inactive, and a
    // food shown after another keeps none of the other's values.
    void valoresDeNutrientesReactivadosYDeOtroAlimento() {
        Valor(3, 4, 7.5);
        Abre();
        CargaCodigo(f, "10");
        Prueba::Pulsa(f, "cmdModificar");
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QVERIFY(!Valores(10).contains(2));
        Ejecuta(QStringLiteral("UPDATE nComponentes SET Activo = 'S' WHERE IdComponente = 2"));
        // Closes the screen so that Abre builds a new grid, this time with nutrient 2 among the
        // active ones.
        delete f.data();
        Abre();
        CargaCodigo(f, "10");
        QVERIFY(Fila(2) > 0);
        // The 88 stored by init was removed by the save made while nutrient 2 was inactive, so it
        // does not come back when the nutrient does.
        QCOMPARE(Grilla()->TextMatrix(Fila(2), 2), QStringLiteral("0"));
        QCOMPARE(Grilla()->TextMatrix(Fila(1), 2), QStringLiteral("62,500"));
        CargaCodigo(f, "3");
        QCOMPARE(Grilla()->TextMatrix(Fila(1), 2), QStringLiteral("0"));
        QCOMPARE(Grilla()->TextMatrix(Fila(4), 2), QStringLiteral("7,500"));
    }

    void nuevoGuardaCeroPorNutrienteYQuedaAlFinal() {
        Abre();
        NuevoCompleto();
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        const QMap<int, double> v = Valores(21);
        // A new food gets a row for each active nutrient even if no value was typed.
        QCOMPARE(v.size(), Activos().size());
        for (double x : v)
            QCOMPARE(x, 0.0);
        QCOMPARE(Total(), QStringLiteral("6"));
        // Posicion counts from 0, so 5 is the last of six rows. The new food comes last because
        // Frutas is the last group and this is its only food.
        QCOMPARE(f->Lista()->Posicion(), 5); // the list's last row
    }

    // A failure in the middle of the save leaves the food as it was.
    void falloAMitadDelGuardadoNoCambiaNada_data() {
        QTest::addColumn<bool>("agregando");
        QTest::newRow("modificando") << false;
        QTest::newRow("agregando") << true;
    }
    void falloAMitadDelGuardadoNoCambiaNada() {
        QFETCH(bool, agregando);
        // The insert fails only when the save reaches nutrient 11. Whatever was written before
        // that, the food row and other values included, has to be undone with it.
        Falla("nAlimentosComponentes", "INSERT", "NEW.IdComponente = 11");
        const QMap<int, double> antes = Valores(10);
        Abre();
        if (agregando) {
            NuevoCompleto();
        } else {
            CargaCodigo(f, "10");
            Prueba::Pulsa(f, "cmdModificar");
            Escribe(f, 1, QStringLiteral("Cambiada"));
            Edita(Fila(1));
            Editor()->setText(QStringLiteral("1"));
            // The Down key commits the "1" to the cell, so the failed save had a changed value to
            // write as well as a changed description.
            QTest::keyClick(Editor(), Qt::Key_Down);
        }
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, "fallo forzado");
        // These checks hold in both cases: food 10 must be untouched and food 21 must not exist,
        // whether the failed save was a change or an addition.
        QCOMPARE(Col(10, "Descripcion").toString(), QStringLiteral("Leche entera"));
        QCOMPARE(Valores(10), antes);
        QVERIFY(!Col(21, "Descripcion").isValid());
        QVERIFY(Valores(21).isEmpty());
        // A failed save: still editing, everything typed kept.
        QCOMPARE(f->EstaAgregando(), agregando);
        QCOMPARE(f->EstaModificando(), !agregando);
        QCOMPARE(Caja(f, 1), agregando ? QStringLiteral("Manzana") : QStringLiteral("Cambiada"));
    }

    void eliminarBorraFilaYValoresJuntos() {
        Abre();
        CargaCodigo(f, "10");
        // The failure is set on the food's own row. If its values were deleted outside the same
        // transaction they would be lost while the food remained.
        Falla("nAlimentos", "DELETE", "OLD.IdAlimento = 10");
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->vistos.value(0).texto, QStringLiteral("¿Desea eliminar Leche entera ?"));
        QCOMPARE(msg->vistos.size(), 2);
        QVERIFY(msg->Ultimo().texto.contains("fallo forzado"));
        // The four values are those of nutrients 1, 2, 4 and 8 stored by init.
        QCOMPARE(Valores(10).size(), 4); // the values are still there
        QuitaFalla();
        msg->Limpia();
        // The food is still loaded after the failure, so the second attempt needs no new
        // CargaCodigo.
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), (QStringList{"¿Desea eliminar Leche entera ?", "Operación realizada"}));
        QVERIFY(!Col(10, "Descripcion").isValid());
        QVERIFY(Valores(10).isEmpty());
        QCOMPARE(Total(), QStringLiteral("4"));
    }

    void celdaVaciaConfirmaCero_data() {
        QTest::addColumn<QString>("como");
        QTest::addColumn<int>("filaDespues"); // offset from the edited row
        // The offsets tell where the grid stands after the commit: the arrows move one row up or
        // down, Enter goes down like the Down key, and leaving by a click or by the focus stays on
        // the row.
        QTest::newRow("arriba") << "arriba" << -1;
        QTest::newRow("abajo") << "abajo" << 1;
        QTest::newRow("enter") << "enter" << 1;
        QTest::newRow("clic en otra celda") << "clic" << 0;
        QTest::newRow("pierde el foco") << "foco" << 0;
    }
    void celdaVaciaConfirmaCero() {
        QFETCH(QString, como);
        QFETCH(int, filaDespues);
        Abre();
        CargaCodigo(f, "10");
        const int fila = Fila(4);
        Edita(fila);
        QCOMPARE(Editor()->text(), QStringLiteral("3,100"));
        // Opening the editor selects the whole text, so that the first key typed replaces the old
        // value.
        QCOMPARE(Editor()->selectedText(), QStringLiteral("3,100"));
        Editor()->clear();
        if (como == "arriba")
            QTest::keyClick(Editor(), Qt::Key_Up);
        else if (como == "abajo")
            QTest::keyClick(Editor(), Qt::Key_Down);
        else if (como == "enter")
            QTest::keyClick(Editor(), Qt::Key_Return);
        else if (como == "clic") {
            // Stands for a click on the name column of the same row: leaving column 2 commits the
            // text and closes the editor.
            Grilla()->Col(1);
        } else {
            Codigo()->setFocus();
            QCOMPARE(Grilla()->Row(), fila);
        }
        // An emptied cell is committed as "0" and not as empty text, whichever way the editor is
        // left.
        QCOMPARE(Grilla()->TextMatrix(fila, 2), QStringLiteral("0"));
        QCOMPARE(Grilla()->Row(), fila + filaDespues);
        if (filaDespues != 0) {
            QVERIFY(Editor()->isVisible());
            // The editor that moved on must show the value of its new row and not the text left
            // over from the row before.
            QCOMPARE(Editor()->text(), Grilla()->TextMatrix(fila + filaDespues, 2));
        }
        if (como == "clic") QVERIFY(!Editor()->isVisible());
    }

    void teclasEnLosBordesDeLaGrilla() {
        Abre();
        const int ultima = Grilla()->Rows() - 1;
        Edita(ultima);
        // There is no row below the last one, so Enter goes up instead, while the Down key stays
        // where it is.
        QTest::keyClick(Editor(), Qt::Key_Return); // last row: up one
        QCOMPARE(Grilla()->Row(), ultima - 1);
        QTest::keyClick(Editor(), Qt::Key_Down);
        QTest::keyClick(Editor(), Qt::Key_Down); // stays on the last
        QCOMPARE(Grilla()->Row(), ultima);
        Edita(1);
        QTest::keyClick(Editor(), Qt::Key_Up); // stays on the first
        QCOMPARE(Grilla()->Row(), 1);
        Editor()->clear();
        Prueba::Teclea(Editor(), QStringLiteral("1.5a"));
        QCOMPARE(Editor()->text(), QStringLiteral("1,5"));
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Atención"));
        // Scrolling hides the editor without committing.
        Grilla()->verticalScrollBar()->setValue(Grilla()->verticalScrollBar()->maximum());
        QVERIFY(!Editor()->isVisible());
        // The editor held "1,5" when the scrolling hid it. The cell still reads "0", so hiding
        // drops the text, unlike moving to another cell.
        QCOMPARE(Grilla()->TextMatrix(1, 2), QStringLiteral("0"));
    }

    void grupoOcultoSeGuardaIgual() {
        Abre();
        CargaCodigo(f, "10");
        auto* min = f->findChild<QCheckBox*>("Ch2");
        QCOMPARE(min->text(), QStringLiteral("Min."));
        // The box starts ticked, so this click removes the tick and hides the rows of its group,
        // nutrient 8 among them, by giving them no height. The rows stay in the grid.
        min->click();
        QCOMPARE(Grilla()->RowHeight(Fila(8)), 0);
        QVERIFY(Grilla()->RowHeight(Fila(1)) > 0);
        Prueba::Pulsa(f, "cmdModificar");
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // The save goes through the hidden rows too. Skipping them would lose this value, since a
        // save leaves only the rows it writes.
        QCOMPARE(Valores(10).value(8), 50.0);
        // A new build shows every row while the box stays without its tick.
        Prueba::Pulsa(f, "cmdAgregar");
        QVERIFY(Grilla()->RowHeight(Fila(8)) > 0);
        QVERIFY(!min->isChecked());
        min->click();
        QVERIFY(Grilla()->RowHeight(Fila(8)) > 0);
    }

    void copiaDeOtroAlimento_data() {
        QTest::addColumn<bool>("acepta");
        QTest::newRow("elige uno") << true;
        QTest::newRow("cancela") << false;
    }
    void copiaDeOtroAlimento() {
        QFETCH(bool, acepta);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, QStringLiteral("Propio"));
        QString titulo;
        // The answer has to be set up before the click further down, because the modal dialog
        // blocks that click until it closes. The lambda runs in the meantime, while the locals it
        // captures by reference are still alive.
        Prueba::ContestaModal([&](QWidget* w) {
            auto* g = w->findChild<QTableView*>("DG2");
            titulo = w->findChild<QLabel*>("lbl") ? w->findChild<QLabel*>("lbl")->text() : QString();
            for (int r = 0; r < g->model()->rowCount(); ++r)
                if (g->model()->index(r, 0).data().toString() == "10")
                    g->setCurrentIndex(g->model()->index(r, 0));
            Prueba::Pulsa(w, acepta ? "cmdAceptar" : "cmdCancelar");
        });
        auto* enlace = f->findChild<QLabel*>("lblComp");
        QTest::mouseClick(enlace, Qt::LeftButton);
        QCOMPARE(titulo, QStringLiteral("Alimentos"));
        // Copying fills the boxes but keeps the new food's own code; taking over the 10 would
        // clash with the source food.
        QCOMPARE(Caja(f, 0), QStringLiteral("21"));
        if (!acepta) {
            QCOMPARE(Caja(f, 1), QStringLiteral("Propio"));
            QCOMPARE(Grilla()->TextMatrix(Fila(1), 2), QStringLiteral("0"));
            return;
        }
        QCOMPARE(Caja(f, 1), QStringLiteral("Leche entera"));
        // This is the source food's own order. A pick of Lácteos would have proposed 5, so copying
        // the group must not set off that proposal.
        QCOMPARE(Caja(f, 3), QStringLiteral("1"));
        QCOMPARE(Caja(f, 6), QStringLiteral("nota de Leche entera"));
        QCOMPARE(Caja(f, 11), QStringLiteral("vaso"));
        QCOMPARE(Combo("cboGrupo")->currentText(), QStringLiteral("Lácteos"));
        QCOMPARE(Combo("cboUnidad")->currentText(), QStringLiteral("ml."));
        QCOMPARE(Grilla()->TextMatrix(Fila(1), 2), QStringLiteral("62,500"));
        QVERIFY(!Col(21, "Descripcion").isValid()); // nothing saved yet
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Col(21, "Observaciones").toString(), QStringLiteral("nota de Leche entera"));
        QCOMPARE(Valores(21).value(1), 62.5);
    }

    // The household-measure text comes from the portion columns saved here.
    void equivalenciaDeUnAlimentoGuardado() {
        Abre();
        NuevoCompleto(QStringLiteral("Arroz"));
        Escribe(f, 9, QStringLiteral("100"));
        Escribe(f, 10, QStringLiteral("200"));
        Escribe(f, 11, QStringLiteral("taza"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // With a portion from 100 to 200 one taza matches the middle, 150. Then 225 is one and a
        // half times that, and 300 is twice. The two blanks in "2  taza" surround the place of the
        // fraction, which is empty for whole numbers.
        QCOMPARE(TraeEquivalencia(150, 21), QStringLiteral("1 taza"));
        QCOMPARE(TraeEquivalencia(225, 21), QStringLiteral("1 1/2 taza"));
        QCOMPARE(TraeEquivalencia(300, 21), QStringLiteral("2  taza"));
    }

    // Nothing of the data frame overlaps or greys away in browse mode, every list header
    // fits its column, and a nutrient name too long for its column shows whole under the
    // pointer.
    void disposicionLegible() {
        Abre();
        auto* marco = f->findChild<QWidget*>("Frame1");
        // Browse mode disables the whole frame, so its labels are drawn with the disabled palette.
        // That is why the loop compares that colour with the active one.
        QVERIFY(!marco->isEnabled());
        const QList<QWidget*> hijos = marco->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : hijos) {
            // isVisibleTo leaves out the widgets hidden on purpose, such as the copy link while
            // browsing, which may share their place with others.
            if (!a->isVisibleTo(f)) continue;
            if (auto* l = qobject_cast<QLabel*>(a))
                QVERIFY2(l->palette().color(QPalette::Disabled, QPalette::WindowText) ==
                             l->palette().color(QPalette::Active, QPalette::WindowText),
                         qPrintable(l->text()));
            // Only direct children of the frame are compared, since their geometries are all
            // relative to the same parent.
            for (QWidget* b : hijos)
                if (a != b && b->isVisibleTo(f))
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " / " + b->objectName()));
        }
        QHeaderView* h = Lista()->horizontalHeader();
        for (int c = 0; c < h->count(); ++c)
            if (!Lista()->isColumnHidden(c))
                QVERIFY2(Lista()->columnWidth(c) >= h->sectionSizeHint(c),
                         qPrintable(Lista()->model()->headerData(c, Qt::Horizontal).toString()));
        QVERIFY(Combo("cboFiltro")->width() >= Combo("cboFiltro")->sizeHint().width());

        FlexGrid* g = Grilla();
        const int fila = Fila(6);
        QVERIFY(fila > 0);
        // Items are counted without the header, hence fila - 1, while TextMatrix below takes the
        // grid's own row number.
        const QRect celda = g->visualItemRect(g->item(fila - 1, 1));
        // Sends the tooltip request by hand, so the test does not depend on the pointer resting
        // there for the usual delay. The event needs the point both in viewport and in screen
        // coordinates.
        QHelpEvent ayuda(QEvent::ToolTip, celda.center(), g->viewport()->mapToGlobal(celda.center()));
        QApplication::sendEvent(g->viewport(), &ayuda);
        QCOMPARE(QToolTip::text(), g->TextMatrix(fila, 1));
        // The tooltip is shared by the whole application and could otherwise stay open into the
        // next test.
        QToolTip::hideText();
    }

    void filtroYListadoSegunLaColumna() {
        QTemporaryDir pdfs;
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        Abre();
        Combo("cboFiltro")->setCurrentIndex(1); // Grupo
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), QStringLiteral("act"));
        // By default the filter matches the beginning of the text, and no group begins with "act".
        QCOMPARE(Total(), QStringLiteral("0"));
        f->findChild<QRadioButton*>("Option2")->setChecked(true);
        f->findChild<QLineEdit*>("txtfiltro")->setText(QStringLiteral("ácte"));
        // With Option2 the text may stand anywhere, so "ácte" finds Lácteos and its three foods:
        // 10, 3 and 11.
        QCOMPARE(Total(), QStringLiteral("3"));
        Prueba::Pulsa(f, "cmdImprimir");
        QCOMPARE(msg->Textos(), QStringList{});
        // The report must print the filtered list and not the whole table, so the food of Carnes
        // has to be missing from it.
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("Alimentos.rpt"),
                                                        QStringLiteral("Listado de Alimentos"));
        QVERIFY2(texto.contains("Leche entera") && texto.contains("Yogur"), qPrintable(texto));
        QVERIFY(!texto.contains("Carne vacuna"));
    }
};

// Creates the QApplication that the widgets need and runs the slots. The include after it is
// required because the Q_OBJECT class is defined in a .cpp: without it the meta-object code is not
// compiled in and the program does not link.
QTEST_MAIN(TestFrmAlimentos)
#include "tst_frmalimentos.moc"
