// The household-measure catalogue: a modal member of the record-maintenance pattern whose
// code is never shown.
#include "foods/frmequivalencias.h"
#include "tests/foods/alimentos_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/reports/informes.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace AlimentosPrueba;
using namespace ModZelt;

namespace {
// Adds a measure behind the screen's back, as another user or an earlier session would. The last
// three values are optional on the screen, so they are taken as variants.
void Medida(int id, const QString& nombre, double real, const QVariant& desde, const QVariant& hasta,
            const QVariant& cantidad) {
    Ejecuta(
        QStringLiteral("INSERT INTO nEquivalencias (IdEquivalencia, Equivalencia, ValorReal, Desde, Hasta, "
                       "Cantidad) VALUES (?, ?, ?, ?, ?, ?)"),
        {id, nombre, real, desde, hasta, cantidad});
}
// Reads one stored column by key. The result is not valid when the row does not exist, which the
// delete tests use to tell whether a measure is still there.
QVariant Col(int id, const QString& c) {
    return Columna("nEquivalencias", "IdEquivalencia", id, c);
}
} // namespace

// Tests the household-measure screen in its full cycle: it opens modally, adds, edits, deletes,
// filters and prints. Most tests open the form, act through its buttons and boxes, and then
// compare the messages in msg with the rows in nEquivalencias. Much of the work is about numbers,
// which the user reads and types in the workstation's form while the table holds plain numbers.
// Box 2 is the real value, 3 and 4 are the limits Desde and Hasta, and 5 is the quantity. The
// table starts empty, so the first code proposed is 1.
class TestFrmEquivalencias : public QObject, public Escenario<frmEquivalencias> {
    Q_OBJECT
    QString Total() { return f->findChild<QLabel*>("lbltotal")->text(); }
    QTableView* Lista() { return f->findChild<QTableView*>("DG1"); }
    // Clicks in the column at the left edge as shown, which need not be the model's column 0. The
    // click goes to the viewport, since that is the widget inside a table view that receives the
    // mouse and the one visualRect measures in.
    void ClicFila(int fila) {
        const QRect r =
            Lista()->visualRect(Lista()->model()->index(fila, Lista()->horizontalHeader()->logicalIndex(0)));
        QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, r.center());
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        // Fixes the decimal comma for each test. numerosAlGrabar changes the locale, and without
        // this line its last choice would stay for the tests that follow.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }
    void cleanup() { CierraCaso(); }

    // Opened modally; the caller goes on when it is closed.
    void seAbreModalYNoMuestraElCodigo() {
        QString titulo;
        // Starts as true so that the test fails if the window never opens and the function below
        // never runs.
        bool codigoVisible = true;
        // Must be set up before Muestra, which does not return while the window is open. The
        // function runs in the meantime and has to press cmdSalir, or the test would wait there.
        Prueba::ContestaModal([&](QWidget* w) {
            titulo = w->windowTitle();
            codigoVisible = w->findChild<QLineEdit*>("txtCodigo")->isVisible() ||
                            w->findChild<QWidget*>("txtFields_0")->isVisible() ||
                            w->findChild<QLabel*>("lblCodigo")->isVisible() ||
                            w->findChild<QLabel*>("lblLabels_0")->isVisible();
            Prueba::Pulsa(w, "cmdSalir");
        });
        frmEquivalencias::Muestra();
        QCOMPARE(titulo, QStringLiteral(" Tabla de Equivalencias."));
        QVERIFY(!codigoVisible);
        // A closed window may still be waiting for its deferred deletion. Delivering those events
        // now makes the search below see the final state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Ventanas::Busca("frmEquivalencias"));
    }

    void nuevoSinOpcionalesGuardaCeros() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(Caja(f, 0), QStringLiteral("1"));
        Escribe(f, 1, QStringLiteral("taza"));
        // Only the description and the real value are filled in. The other three boxes stay empty,
        // and the save must go through and read back as 0 for each.
        Escribe(f, 2, QStringLiteral("250"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Col(1, "Equivalencia").toString(), QStringLiteral("taza"));
        for (const char* c : {"Desde", "Hasta", "Cantidad"})
            QCOMPARE(Col(1, c).toDouble(), 0.0);
        QCOMPARE(Total(), QStringLiteral("1"));
        QCOMPARE(Lista()->model()->rowCount(), 1);
    }

    // Each row leaves out one of the two required entries and fills in the other. A single blank
    // does not count as a description.
    void requeridas_data() {
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("real");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("descripción") << " "
                                     << "5"
                                     << "Ingrese Descripción. ";
        QTest::newRow("valor real") << "cucharada"
                                    << ""
                                    << "Ingrese Valor Real. ";
    }
    void requeridas() {
        QFETCH(QString, descripcion);
        QFETCH(QString, real);
        QFETCH(QString, mensaje);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, descripcion);
        Escribe(f, 2, real);
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QVERIFY(f->EstaAgregando());
    }

    // Another workstation took the proposed code meanwhile: the save takes the next one.
    void codigoTomadoMientrasTanto() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // Takes code 1 after the screen has proposed it and before the save, so the order of these
        // steps is the case itself. Put before cmdAgregar, the proposal would already be 2.
        Medida(1, QStringLiteral("vaso"), 200, 1, 2, 1);
        Escribe(f, 1, QStringLiteral("taza"));
        Escribe(f, 2, QStringLiteral("250"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QVERIFY(!f->EstaAgregando());
        // Both rows are read: the measure stored first keeps code 1 unchanged, and the new one
        // goes to 2 without the user being asked.
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT Equivalencia FROM nEquivalencias WHERE IdEquivalencia = 1"))
                .toString(),
            QStringLiteral("vaso"));
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT Equivalencia FROM nEquivalencias WHERE IdEquivalencia = 2"))
                .toString(),
            QStringLiteral("taza"));
    }

    void modificarConOpcionalVacioLoConserva() {
        Medida(4, QStringLiteral("cucharada"), 15, 10, 20, 1.5);
        Abre();
        ClicFila(0);
        QCOMPARE(Caja(f, 1), QStringLiteral("cucharada"));
        // The stored 1.5 is shown with the comma of the locale set in init.
        QCOMPARE(Caja(f, 5), QStringLiteral("1,5"));
        Prueba::Pulsa(f, "cmdModificar");
        QVERIFY(f->EstaModificando());
        // Empties Desde, which is optional. The save keeps the stored 10 instead of writing 0,
        // unlike an addition, where an empty box gives 0.
        Escribe(f, 3, QString());
        Escribe(f, 2, QStringLiteral("16"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Col(4, "Desde").toDouble(), 10.0);
        QCOMPARE(Col(4, "ValorReal").toDouble(), 16.0);
        QCOMPARE(Col(4, "Cantidad").toDouble(), 1.5); // the decimal survives the comma box
    }

    // A number box takes one number in the workstation's form, typed or pasted; anything
    // else is refused at the save with nothing stored. What is taken is stored as a number.
    void numerosAlGrabar_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<double>("guardado");
        const QString coma = QStringLiteral("es_AR"), punto = QStringLiteral("en_US");
        QTest::newRow("coma") << coma << 2 << "2,5" << true << 2.5;
        QTest::newRow("agrupado como lo escribe el programa") << coma << 2 << "1.234,50" << true << 1234.5;
        QTest::newRow("punto") << punto << 2 << "2.5" << true << 2.5;
        QTest::newRow("punto en puesto de coma") << coma << 2 << "2.5" << false << 0.0;
        QTest::newRow("dos separadores") << coma << 2 << "1,234,5" << false << 0.0;
        QTest::newRow("letras") << coma << 3 << "12a" << false << 0.0;
        // These are the digits 1 and 2 in another script. They count as digits in Unicode, yet the
        // box does not take them.
        QTest::newRow("arábigo-índicos") << coma << 3 << QString::fromUtf8("\u0661\u0662") << false << 0.0;
        // Beyond the largest value a double can hold, so it must not reach the table as an
        // infinity.
        QTest::newRow("exponente") << coma << 4 << "1e309" << false << 0.0;
        QTest::newRow("infinito") << coma << 4 << "inf" << false << 0.0;
        QTest::newRow("nan") << coma << 4 << "NaN" << false << 0.0;
        QTest::newRow("decimal: coma") << coma << 5 << "0,75" << true << 0.75;
        QTest::newRow("decimal: dos separadores") << coma << 5 << "1,2,3" << false << 0.0;
        QTest::newRow("decimal: letras") << punto << 5 << "x1" << false << 0.0;
    }
    void numerosAlGrabar() {
        QFETCH(QString, locale);
        QFETCH(int, caja);
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(double, guardado);
        // Set before the form is opened, so the form works with this row's decimal sign from the
        // start.
        Prueba::EstableceLocale(locale);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, QStringLiteral("taza"));
        // Fills the required real value first. Rows that test another box then fail or pass only
        // for that box; rows that test box 2 replace this text.
        Escribe(f, 2, QStringLiteral("250"));
        Escribe(f, caja, texto); // as a paste leaves it: no key filter sees it
        Prueba::Pulsa(f, "cmdAceptar");
        // Asks the box itself which column it feeds, so the check follows the form's own link
        // between boxes and columns. A column name cannot be bound as a parameter, so it is put
        // into the statement further down.
        const QString columna =
            f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(caja))->property("columna").toString();
        if (valido) {
            QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
            // Stored as a number: the engine finds it by numeric equality.
            QCOMPARE(
                ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nEquivalencias WHERE %1 = ?").arg(columna),
                           {guardado})
                    .toInt(),
                1);
            // Accepted rows end here; what follows is about refused ones only.
            return;
        }
        QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
        QCOMPARE(msg->Ultimo().estilo, 16);
        // The decimal box (D) answers under the key filter's title of decimals.
        QCOMPARE(msg->Ultimo().titulo, caja == 5 ? QStringLiteral("Atención") : QStringLiteral("Ordavia"));
        // Asks the form and not the application, so the answer does not depend on which window is
        // active.
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(caja)));
        QVERIFY(f->EstaAgregando());
        // The refused text stays in the box as it was, so the user can correct it, and the form is
        // still adding.
        QCOMPARE(Caja(f, caja), texto);
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nEquivalencias")).toInt(), 0);
    }

    // Stored numbers show in the workstation's plain form, and saving them again keeps them.
    void numerosGuardadosSeMuestranYConservan() {
        Medida(4, QStringLiteral("cucharada"), 2.5, 1234.75, 20, 0.5);
        Abre();
        ClicFila(0);
        QCOMPARE(Caja(f, 2), QStringLiteral("2,5"));
        // No separator of thousands is written, so 1234.75 shows as 1234,75, although 1.234,75 is
        // also taken when typed.
        QCOMPARE(Caja(f, 3), QStringLiteral("1234,75"));
        QCOMPARE(Caja(f, 4), QStringLiteral("20"));
        QCOMPARE(Caja(f, 5), QStringLiteral("0,5"));
        Prueba::Pulsa(f, "cmdModificar");
        // Saves without touching a box, so each number goes from the table to text and back. A
        // comma misread on the way would change the stored value.
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Col(4, "ValorReal").toDouble(), 2.5);
        QCOMPARE(Col(4, "Desde").toDouble(), 1234.75);
        QCOMPARE(Col(4, "Cantidad").toDouble(), 0.5);
    }

    // Both buttons need a loaded record and give the same answer without one. The whole list of
    // messages is compared, so a second notice would fail the test.
    void sinRegistroSeleccioneUnaVez_data() {
        QTest::addColumn<QString>("boton");
        QTest::newRow("editar") << "cmdModificar";
        QTest::newRow("eliminar") << "cmdEliminar";
    }
    void sinRegistroSeleccioneUnaVez() {
        QFETCH(QString, boton);
        Abre();
        Prueba::Pulsa(f, boton);
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QVERIFY(!f->EstaModificando());
    }

    void eliminarPreguntaConBlanco() {
        Medida(2, QStringLiteral("plato"), 300, 1, 2, 1);
        Medida(3, QStringLiteral("vaso"), 200, 3, 4, 1);
        Abre();
        ClicFila(0);
        // Refuses the question once. The second press has no answer set, so the default one lets
        // the delete go on.
        msg->Responde(Msg::vbNo);
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{"¿Desea eliminar plato ?"});
        // After the refusal the measure is still stored and still loaded, which is why the button
        // can be pressed again without another click in the list.
        QVERIFY(Col(2, "Equivalencia").isValid());
        Prueba::Pulsa(f, "cmdEliminar");
        QVERIFY(!Col(2, "Equivalencia").isValid());
        QCOMPARE(Total(), QStringLiteral("1"));
        QCOMPARE(Lista()->model()->rowCount(), 1);
    }

    // The filter stays usable while editing; the list matches the start, the print any part.
    void filtroListaYListado() {
        Medida(1, QStringLiteral("taza grande"), 300, 1, 2, 1);
        Medida(2, QStringLiteral("media taza"), 125, 3, 4, 1);
        QTemporaryDir pdfs;
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // Frame2 holds the filter, and it must stay enabled while a measure is being added. The
        // addition is then cancelled so that the filter is tried in browse mode.
        QVERIFY(f->findChild<QWidget*>("Frame2")->isEnabled());
        Prueba::Pulsa(f, "cmdCancelar");
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), QStringLiteral("taza"));
        // Only taza grande starts with the filter text; media taza has it further on and is left
        // out of the list.
        QCOMPARE(Total(), QStringLiteral("1"));
        Prueba::Pulsa(f, "cmdImprimir");
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("Equivalencias.rpt"),
                                                        QStringLiteral("Listado de Equivalencias."));
        // The same filter text gives two measures on paper and one on screen, because the report
        // also takes names that have it in the middle. On failure the whole text of the report is
        // shown.
        QVERIFY2(texto.contains("taza grande") && texto.contains("media taza"), qPrintable(texto));
    }
};

QTEST_MAIN(TestFrmEquivalencias)
#include "tst_frmequivalencias.moc"
