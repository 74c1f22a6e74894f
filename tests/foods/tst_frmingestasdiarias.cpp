// The intakes of the day: a member of the record-maintenance pattern with four boxes.
#include "foods/frmingestasdiarias.h"
#include "tests/common/disposicion.h"
#include "tests/foods/alimentos_prueba.h"
#include "tests/foods/nutrientes_prueba.h"

#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QtTest>

using namespace AlimentosPrueba;
using namespace ModZelt;

// Drives the daily intakes form through its own controls and then compares three things: the
// messages collected in msg, what the form shows, and the rows of nTablaDiariaDes. Each slot opens
// the form itself, since init() only prepares the case and some slots must first empty the table,
// add a row or arm a failure. The expected values lean on the shipped rows: intakes 1 to 6, which
// the list shows, and a row with key 0, which it leaves out. That is why the form's total reads 6
// while the table counts 7.
class TestFrmIngestasDiarias : public QObject, public Escenario<frmIngestasDiarias> {
    Q_OBJECT

    void Abre() {
        // The qualifier is needed: this method hides the base one, so a plain Abre() would call
        // itself without end.
        Escenario::Abre();
        // Several slots compare QApplication::focusWidget(), which is null unless a window of the
        // application is active, so this comes before anything is pressed or typed.
        Prueba::EsperaVentana(f, true);
    }
    // The key box used for loading, distinct from box 0 of the record, which holds the code of the
    // intake shown.
    QLineEdit* Codigo() { return f->findChild<QLineEdit*>("txtCodigo"); }
    QString Total() { return AbmPrueba::Total(f); }
    // Reads the table rather than the form, so a save is checked by what was really stored. The
    // delete tests ask for IdRegistro and take an invalid value to mean that the row is gone.
    QVariant Dato(int id, const char* columna) {
        return Columna("nTablaDiariaDes", "IdRegistro", id, columna);
    }
    // Takes the names from the list's model, so the order and the filter are checked along with
    // the texts. Index 1 counts model columns, hidden ones included.
    QStringList Nombres() {
        auto* g = f->findChild<QTableView*>("DG1");
        QStringList r;
        for (int i = 0; i < g->model()->rowCount(); ++i)
            r << g->model()->index(i, 1).data().toString();
        return r;
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    // Qt Test runs this before each slot and again before each data row, so a row that empties the
    // table does not decide what the next one finds.
    void init() { PreparaCaso(); }
    // Runs even when a failed QCOMPARE has left the slot early, so a failure armed with Falla() is
    // lifted here and cannot reach the next case.
    void cleanup() {
        CierraCaso();
        QuitaFalla();
    }

    void abreConLasIngestasEnSuOrden() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Ingestas Diarias"));
        QCOMPARE(f->findChild<QGroupBox*>("Frame1")->title(), QStringLiteral("Ingesta"));
        QCOMPARE(f->findChild<QLabel*>("Label4")->text(),
                 QStringLiteral(" Que el campo Descripción contenga:"));
        QCOMPARE(Total(), QStringLiteral("6"));
        QCOMPARE(Nombres(),
                 (QStringList{"Desayuno", "Media mañana", "Almuerzo", "Merienda", "Cena", "Colación"}));
        auto* g = f->findChild<QTableView*>("DG1");
        QStringList titulos;
        // Hidden columns are skipped, so only the headings a user sees are compared, in model
        // order.
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c)) titulos << g->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos, (QStringList{"Código", "Descripcion", "Orden", "% Kcal"}));
        // Neither printed nor previewed from here.
        QVERIFY(f->findChild<QWidget*>("cmdImprimir")->isHidden());
        // isHidden() is true only for a widget hidden explicitly; !isVisible() would also pass if
        // just the parent were not on screen.
        QVERIFY(f->findChild<QWidget*>("cmdVisualiza")->isHidden());
        QVERIFY(msg->vistos.isEmpty());
    }

    // The shipped shares add up to the whole day.
    void ingestasEntregadas() {
        // The sum takes in row 0 as well, so a share given to that row would break the total.
        QCOMPARE(ValorUnico("SELECT SUM(Porcentaje) FROM nTablaDiariaDes").toDouble(), 100.0);
        QCOMPARE(Dato(2, "Descripcion").toString(), QStringLiteral("Media mañana"));
        QCOMPARE(Dato(6, "NroOrden").toInt(), 6);
    }

    void nuevoProponeYGraba_data() {
        QTest::addColumn<bool>("vacia");
        QTest::addColumn<QString>("propuesta");
        // With keys up to 6 the next code is 7. The DELETE of the other case removes row 0 too,
        // and the proposal starts at 1.
        QTest::newRow("con ingestas") << false << "7";
        QTest::newRow("tabla vacía") << true << "1";
    }
    void nuevoProponeYGraba() {
        QFETCH(bool, vacia);
        QFETCH(QString, propuesta);
        if (vacia) Ejecuta(QStringLiteral("DELETE FROM nTablaDiariaDes"));
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(Caja(f, 0), propuesta);
        QCOMPARE(QApplication::focusWidget(), f->findChild<QWidget*>("txtFields_1"));
        // The apostrophe is there on purpose: it is stored as a blank, so "d'la" comes back as "d
        // la".
        Escribe(f, 1, QStringLiteral("Pre-entreno d'la tarde"));
        Escribe(f, 2, QStringLiteral("4"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        const int id = propuesta.toInt();
        QCOMPARE(Dato(id, "Descripcion").toString(), QStringLiteral("Pre-entreno d la tarde"));
        // Two intakes may share a position; a share left empty takes the column's 0.
        QCOMPARE(Dato(id, "NroOrden").toInt(), 4);
        QVERIFY(!Dato(id, "Porcentaje").isNull());
        QCOMPARE(Dato(id, "Porcentaje").toDouble(), 0.0);
        QVERIFY(!f->EstaAgregando());
        QVERIFY(Nombres().contains(QStringLiteral("Pre-entreno d la tarde")));
    }

    void validaciones_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("mensaje");
        // Number of the txtFields_ box that must have the focus after the refusal.
        QTest::addColumn<int>("foco");
        QTest::newRow("código existente") << "3"
                                          << "Otra"
                                          << "2"
                                          << "El Codigo  3 ya existe." << 0;
        QTest::newRow("código vacío") << ""
                                      << "Otra"
                                      << "2"
                                      << "Ingrese Codigo . " << 0;
        QTest::newRow("descripción en blanco") << "9"
                                               << "  "
                                               << "2"
                                               << "Ingrese Descripción. " << 1;
        QTest::newRow("orden vacío") << "9"
                                     << "Otra"
                                     << ""
                                     << "Ingrese Orden. " << 2;
        // Zero is refused like an empty order, with the same message and focus.
        QTest::newRow("orden cero") << "9"
                                    << "Otra"
                                    << "0"
                                    << "Ingrese Orden. " << 2;
        QTest::newRow("todo vacío: primero la descripción") << "9"
                                                            << ""
                                                            << ""
                                                            << "Ingrese Descripción. " << 1;
    }
    void validaciones() {
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QString, orden);
        QFETCH(QString, mensaje);
        QFETCH(int, foco);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // Replaces the code proposed by cmdAgregar, so that each row can bring a taken, free or
        // empty one.
        Escribe(f, 0, codigo);
        Escribe(f, 1, descripcion);
        Escribe(f, 2, orden);
        Escribe(f, 3, QStringLiteral("25"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QCOMPARE(QApplication::focusWidget(),
                 f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(foco)));
        QVERIFY(f->EstaAgregando());
        // Still the six intakes and row 0: the refused one was not written.
        QCOMPARE(AbmPrueba::Cuenta("nTablaDiariaDes"), 7);
    }

    void editarConservaLoVaciado() {
        Abre();
        CargaCodigo(f, "3");
        QCOMPARE(Caja(f, 1), QStringLiteral("Almuerzo"));
        QCOMPARE(Caja(f, 3), QStringLiteral("30"));
        Prueba::Pulsa(f, "cmdModificar");
        QVERIFY(!Linea(f, 0)->isEnabled());
        Escribe(f, 1, QStringLiteral("Almuerzo liviano"));
        // Emptying the share of a stored intake leaves the old 30 in place, unlike a new intake,
        // where an empty share is saved as 0.
        Escribe(f, 3, QString());
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Dato(3, "Descripcion").toString(), QStringLiteral("Almuerzo liviano"));
        QCOMPARE(Dato(3, "Porcentaje").toDouble(), 30.0);
    }

    // A key typed without Enter after loading: editing is refused, deleting acts on the
    // intake shown and named in the question.
    void otroCodigoEscritoSinEnter() {
        Abre();
        CargaCodigo(f, "3");
        // setText() sends no Enter, so the form goes on showing intake 3 while the key box says 5.
        Codigo()->setText(QStringLiteral("5"));
        Prueba::Pulsa(f, "cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{"Los Códigos para Modificar no coinciden."});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(QApplication::focusWidget(), Codigo());
        QVERIFY(!f->EstaModificando());
        // Emptied so that the question is message 0 and its outcome message 1. The answer is set
        // before the press because the question comes up during it.
        msg->Limpia();
        msg->Responde(Msg::vbYes);
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->vistos.value(0).texto, QStringLiteral("¿Desea eliminar la Ingesta Almuerzo ?"));
        QCOMPARE(msg->vistos.value(0).estilo, 36);
        QCOMPARE(msg->vistos.value(1).texto, QStringLiteral("Operación realizada"));
        QVERIFY(!Dato(3, "IdRegistro").isValid());
        QVERIFY(Dato(5, "IdRegistro").isValid());
        QCOMPARE(Total(), QStringLiteral("5"));
        QCOMPARE(Caja(f, 1), QString());
    }

    // An intake that distribution lines or weekly-menu rows name is not deleted.
    void eliminarIngestaEnUso_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("columna");
        QTest::newRow("líneas de distribución") << "nTablaDiariaDetalles"
                                                << "IdDiaria";
        QTest::newRow("menú semanal") << "nMosaicoDetalles"
                                      << "IdIngesta";
    }
    void eliminarIngestaEnUso() {
        QFETCH(QString, tabla);
        QFETCH(QString, columna);
        NutrientesPrueba::FilaQueNombra uso(tabla, columna, 5);
        Abre();
        CargaCodigo(f, "5");
        Prueba::Pulsa(f, "cmdEliminar");
        // The whole list is compared, so this also proves that no question was asked before the
        // refusal.
        QCOMPARE(msg->Textos(), QStringList{"No se puede eliminar: el registro está en uso."});
        QCOMPARE(msg->Ultimo().estilo, 48);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(Dato(5, "IdRegistro").isValid());
        // Another intake, named by no row, goes.
        CargaCodigo(f, "6");
        msg->Limpia();
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->vistos.value(1).texto, QStringLiteral("Operación realizada"));
        QVERIFY(!Dato(6, "IdRegistro").isValid());
    }

    void eliminarSinRegistroOContestandoNo() {
        Abre();
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
        QCOMPARE(QApplication::focusWidget(), Codigo());
        CargaCodigo(f, "2");
        msg->Limpia();
        msg->Responde(Msg::vbNo);
        Prueba::Pulsa(f, "cmdEliminar");
        // Only the question was shown; a delete carried out would have added a second message.
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(AbmPrueba::Cuenta("nTablaDiariaDes"), 7);
    }

    void borradoQueFallaDejaTodoComoEstaba() {
        // The condition limits the failure to intake 4. The two messages expected below are the
        // question and then the error.
        Falla("nTablaDiariaDes", "DELETE", "OLD.IdRegistro = 4");
        Abre();
        CargaCodigo(f, "4");
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->vistos.size(), 2);
        Prueba::MuestraFalla(*msg, "fallo forzado", TituloMensajes);
        QCOMPARE(Caja(f, 1), QStringLiteral("Merienda"));
        QCOMPARE(Total(), QStringLiteral("6"));
    }

    // Key 0 is a real row and loads without complaint, while 77 matches none and empties both the
    // record and the key box.
    void codigoCeroCargaLaFilaReservada() {
        Abre();
        CargaCodigo(f, "0");
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Caja(f, 0), QStringLiteral("0"));
        CargaCodigo(f, "77");
        QCOMPARE(msg->Textos(), QStringList{"Código no se encuentra"});
        QCOMPARE(msg->Ultimo().estilo, 48);
        QCOMPARE(Caja(f, 0), QString());
        QCOMPARE(Codigo()->text(), QString());
    }

    void soloDigitosEnElCodigo() {
        Abre();
        Prueba::Teclea(Codigo(), QStringLiteral("2x"));
        QCOMPARE(Codigo()->text(), QStringLiteral("2"));
        QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
        Prueba::Pulsa(f, "cmdAgregar");
        // Without this the typed 8 would land after the proposed 7.
        Linea(f, 0)->clear();
        Prueba::Teclea(Linea(f, 0), QStringLiteral("a8"));
        QCOMPARE(Caja(f, 0), QStringLiteral("8"));
        // The other boxes take any key.
        Linea(f, 1)->clear();
        Prueba::Teclea(Linea(f, 1), QStringLiteral("Té 5"));
        QCOMPARE(Caja(f, 1), QStringLiteral("Té 5"));
        // One message for the "x" and one for the "a"; the letters typed in box 1 added none.
        QCOMPARE(msg->vistos.size(), 2);
    }

    void filtroEmpiezaConYCuenta() {
        Abre();
        auto* filtro = f->findChild<QLineEdit*>("txtfiltro");
        Prueba::Teclea(filtro, QStringLiteral("me"));
        QCOMPARE(Total(), QStringLiteral("2"));
        QCOMPARE(Nombres(), (QStringList{"Media mañana", "Merienda"}));
        filtro->clear();
        // "Media mañana" holds this word but does not begin with it, so nothing is listed and the
        // box turns red.
        Prueba::Teclea(filtro, QStringLiteral("mañana"));
        QCOMPARE(Total(), QStringLiteral("0"));
        QCOMPARE(filtro->palette().color(QPalette::Base), QColor(Qt::red));
        filtro->clear();
        QCOMPARE(Total(), QStringLiteral("6"));
        QCOMPARE(filtro->palette().color(QPalette::Base), QColor(Qt::white));
        // The filter frame is off while editing.
        Prueba::Pulsa(f, "cmdAgregar");
        QVERIFY(!AbmPrueba::Usable(f, "txtfiltro"));
    }

    // As the README shows it, with every text whole: an intake loaded over the list.
    void captura() {
        Abre();
        CargaCodigo(f, QStringLiteral("3"));
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("ingestas-diarias"));
    }
};

// The widgets need the QApplication that this macro creates. The moc file follows because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestFrmIngestasDiarias)
#include "tst_frmingestasdiarias.moc"
