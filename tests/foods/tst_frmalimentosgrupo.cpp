// The food groups screen: a member of the record-maintenance pattern.
#include "foods/frmalimentosgrupo.h"
#include "tests/foods/alimentos_prueba.h"

#include "core/base/mensajes.h"
#include "core/reports/informes.h"

#include <QFileInfo>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace AlimentosPrueba;
using namespace ModZelt;

// QObject has to come first among the bases, as moc requires. The scenario base brings the screen
// under test, the message recorder and the helpers for opening, typing and loading; the members
// here add shortcuts to this screen's own widgets and table.
class TestFrmAlimentosGrupo : public QObject, public Escenario<frmAlimentosGrupo> {
    Q_OBJECT

    void Abre() {
        // Qualified because this method hides the one in the base; a bare Abre() would call itself
        // without end.
        Escenario::Abre();
        // validaciones reads the focused widget, which is null while no window of the program has
        // the keyboard focus.
        Prueba::EsperaVentana(f, true);
    }
    // The box that looks a group up by code, distinct from numbered box 0, which holds the code of
    // the record being edited.
    QLineEdit* Codigo() { return f->findChild<QLineEdit*>("txtCodigo"); }
    QString Total() { return f->findChild<QLabel*>("lbltotal")->text(); }
    int Filas() { return f->findChild<QTableView*>("DG1")->model()->rowCount(); }
    // Reads the stored row, not the screen, so a check on it proves what was saved. For a missing
    // group it gives an empty string.
    QString Descripcion(int id) {
        return Columna("nAlimentosGrupos", "IdGrupo", id, "Descripcion").toString();
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        // Inserted as 3, 1, 2 so that Carnes in the first row of the list shows that it is sorted.
        // Codes and names sort alike here.
        Grupo(3, QStringLiteral("Lácteos"));
        Grupo(1, QStringLiteral("Carnes"));
        Grupo(2, QStringLiteral("Cereales y derivados"));
    }
    void cleanup() {
        CierraCaso();
        // Lifts the failure set by borradoRechazadoSeInformaConError even if that case stopped
        // halfway; otherwise later deletes of group 3 would fail too.
        QuitaFalla();
    }

    void cargaLaListaSinLaFilaCero() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Grupos de Alimentos."));
        QCOMPARE(f->findChild<QLabel*>("Label4")->text(),
                 QStringLiteral(" Que el campo Descripción contenga:"));
        QCOMPARE(f->findChild<QLabel*>("lblLabels_0")->text(), QStringLiteral("Codigo :"));
        // The table has a fourth row, with code 0, which neither the list nor the total includes.
        QCOMPARE(Total(), QStringLiteral("3"));
        auto* g = f->findChild<QTableView*>("DG1");
        QCOMPARE(g->model()->index(0, 1).data().toString(), QStringLiteral("Carnes"));
        QCOMPARE(g->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
        QCOMPARE(g->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descripcion"));
        QVERIFY(msg->vistos.isEmpty());
    }

    void nuevoProponeYGraba_data() {
        QTest::addColumn<bool>("vacia");
        QTest::addColumn<QString>("propuesta");
        // With codes up to 3 stored, the next one offered is 4; with no rows at all, numbering
        // starts at 1.
        QTest::newRow("con grupos") << false << "4";
        QTest::newRow("tabla vacía") << true << "1";
    }
    void nuevoProponeYGraba() {
        QFETCH(bool, vacia);
        QFETCH(QString, propuesta);
        // Removes the row with code 0 as well, so the screen has no code whatever to count from.
        if (vacia) Ejecuta(QStringLiteral("DELETE FROM nAlimentosGrupos"));
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(Caja(f, 0), propuesta);
        Escribe(f, 1, QStringLiteral("Frutas d'estación"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // The apostrophe is stored as a blank.
        QCOMPARE(Descripcion(propuesta.toInt()), QStringLiteral("Frutas d estación"));
        // The two data rows end with different totals, so the label is compared with the grid's
        // own row count, which also shows that the list was refreshed after saving.
        QCOMPARE(Total(), QString::number(Filas()));
    }

    void validaciones_data() {
        // foco is the number of the txtFields_ box that must receive the focus, the one with the
        // wrong entry. The odd spacing in the messages is part of the text compared.
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("foco");
        QTest::newRow("código existente") << "3"
                                          << "Otro"
                                          << "El Codigo  3 ya existe." << 0;
        QTest::newRow("código vacío") << ""
                                      << "Otro"
                                      << "Ingrese Codigo . " << 0;
        // Code 9 is free, so only the description can be refused; blanks alone count as empty.
        QTest::newRow("descripción en blanco") << "9"
                                               << "   "
                                               << "Ingrese Descripción. " << 1;
    }
    void validaciones() {
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QString, mensaje);
        QFETCH(int, foco);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // Replaces the code that cmdAgregar proposed.
        Escribe(f, 0, codigo);
        Escribe(f, 1, descripcion);
        Prueba::Pulsa(f, "cmdAceptar");
        // Exactly one message: checking stops at the first wrong entry, and no success message
        // follows it.
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().texto, mensaje);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QCOMPARE(QApplication::focusWidget(),
                 f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(foco)));
        // Still adding, everything typed kept, nothing saved.
        QVERIFY(f->EstaAgregando());
        // For the blank description this compares three spaces, so the refusal must not trim what
        // was typed.
        QCOMPARE(Caja(f, 1), descripcion);
        QCOMPARE(Descripcion(3), QStringLiteral("Lácteos"));
        // The three groups from init plus the row with code 0: nothing was inserted.
        QCOMPARE(ValorUnico("SELECT COUNT(*) FROM nAlimentosGrupos").toInt(), 4);
    }

    // Only digits and control keys reach the code box and box 0.
    void codigoSoloDigitos() {
        Abre();
        // Typed key by key, because setText would not send the key events that the filter acts on.
        // The letter is refused with one message and the digits on either side stay, giving 12.
        Prueba::Teclea(Codigo(), QStringLiteral("1a2"));
        QCOMPARE(Codigo()->text(), QStringLiteral("12"));
        QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
        Prueba::Pulsa(f, "cmdAgregar");
        // cmdAgregar has already put the proposed code 4 here; without clearing it the result
        // would be 47.
        Linea(f, 0)->clear();
        Prueba::Teclea(Linea(f, 0), QStringLiteral("x7"));
        QCOMPARE(Caja(f, 0), QStringLiteral("7"));
        // The recorder was not emptied, so this is the earlier message plus one for the x.
        QCOMPARE(msg->vistos.size(), 2);
    }

    void editarConOtroCodigoEnLaCaja() {
        Abre();
        CargaCodigo(f, "3");
        QCOMPARE(Caja(f, 1), QStringLiteral("Lácteos"));
        // Group 3 remains loaded while the box says 1, so the two disagree about which record is
        // meant.
        Codigo()->setText(QStringLiteral("1")); // typed without Enter
        Prueba::Pulsa(f, "cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{"Los Códigos para Modificar no coinciden."});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QVERIFY(!f->EstaModificando());
        // Deleting asks about, and deletes, the group shown.
        msg->Limpia();
        Prueba::Pulsa(f, "cmdEliminar");
        // The question comes first among the messages. value(0) gives an empty record if nothing
        // was shown, so the check fails cleanly instead of stopping the program.
        QCOMPARE(msg->vistos.value(0).texto, QStringLiteral("¿Desea eliminar el Grupo Lácteos ?"));
        QCOMPARE(msg->vistos.value(0).estilo, 36);
        // Group 3 is gone and group 1 remains: the delete went by the loaded record, not by the
        // code in the box.
        QVERIFY(!Columna("nAlimentosGrupos", "IdGrupo", 3, "IdGrupo").isValid());
        QVERIFY(Columna("nAlimentosGrupos", "IdGrupo", 1, "IdGrupo").isValid());
        QCOMPARE(Total(), QStringLiteral("2"));
    }

    void modificarCambiaSoloLaDescripcion() {
        Abre();
        CargaCodigo(f, "2");
        Prueba::Pulsa(f, "cmdModificar");
        // The code identifies the row being updated, so it is locked while editing.
        QVERIFY(!Linea(f, 0)->isEnabled());
        Escribe(f, 1, QStringLiteral("Cereales"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Descripcion(2), QStringLiteral("Cereales"));
    }

    void borradoRechazadoSeInformaConError() {
        // The failure applies to group 3 alone and is in place before the screen tries to delete.
        Falla("nAlimentosGrupos", "DELETE", "OLD.IdGrupo = 3");
        Abre();
        CargaCodigo(f, "3");
        Prueba::Pulsa(f, "cmdEliminar");
        // The confirmation question and then the error.
        QCOMPARE(msg->vistos.size(), 2);
        Prueba::MuestraFalla(*msg, "fallo forzado", QStringLiteral("Error"));
        QCOMPARE(Descripcion(3), QStringLiteral("Lácteos"));
        // The screen must go on showing the group, since it still exists.
        QCOMPARE(Caja(f, 1), QStringLiteral("Lácteos"));
    }

    // A group that a food or a stock comment names is not deleted.
    void eliminarEnUso_data() {
        // Each statement makes one row refer to group 3, from a different table, so both uses are
        // checked separately.
        QTest::addColumn<QString>("sentencia");
        QTest::newRow("un alimento") << "INSERT INTO nAlimentos (IdAlimento, Descripcion, IdGrupo) "
                                        "VALUES (7, 'Yogur', 3)";
        QTest::newRow("un comentario") << "INSERT INTO nComentarios (IdRegistro, IdGrupo, Comentario) "
                                          "VALUES (7, 3, 'descremado')";
    }
    void eliminarEnUso() {
        QFETCH(QString, sentencia);
        Ejecuta(sentencia);
        Abre();
        CargaCodigo(f, "3");
        Prueba::Pulsa(f, "cmdEliminar");
        // The refusal is the only message, so use is checked before any confirmation is asked.
        QCOMPARE(msg->Textos(), QStringList{"No se puede eliminar: el registro está en uso."});
        QCOMPARE(msg->Ultimo().estilo, 48);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Ordavia"));
        QCOMPARE(Descripcion(3), QStringLiteral("Lácteos"));
        QCOMPARE(Total(), QStringLiteral("3"));
    }

    // The printed list holds exactly the groups the filtered list shows.
    void imprimeLoQueMuestraElFiltro() {
        // Typing "car" must keep Carnes and Carnes rojas, which begin with it, and drop Otras
        // carnes, where it comes later: a total of 2.
        Grupo(4, QStringLiteral("Carnes rojas"));
        Grupo(5, QStringLiteral("Otras carnes"));
        // The folder is deleted along with this object, so it has to live until the report's text
        // has been read below.
        QTemporaryDir pdfs;
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        Abre();
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), QStringLiteral("car"));
        QCOMPARE(Total(), QStringLiteral("2"));
        Prueba::Pulsa(f, "cmdImprimir");
        // Printing succeeds without a message; any error would appear here before the report is
        // looked for.
        QCOMPARE(msg->Textos(), QStringList{});
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("AlimentosGrupos.rpt"),
                                                        QStringLiteral("Grupos de Alimentos"));
        QVERIFY2(texto.contains("Carnes rojas") && texto.contains("Consultorio Central"), qPrintable(texto));
        // This group contains the typed text but is not in the filtered list, so finding it would
        // mean the report ran its own, wider search.
        QVERIFY(!texto.contains("Otras carnes"));
        QVERIFY(!texto.contains("Lácteos"));
    }
};

QTEST_MAIN(TestFrmAlimentosGrupo)
#include "tst_frmalimentosgrupo.moc"
