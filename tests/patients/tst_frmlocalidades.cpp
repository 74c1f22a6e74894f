// The localities screen, the defining member of the record-maintenance pattern.
#include "patients/frmlocalidades.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/prueba.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/reports/informes.h"

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace AbmPrueba;
using namespace ModZelt;

namespace {
const QString Lista = QStringLiteral("DgLocalidades");

// Writes to the table with SQL, so none of the screen's checks apply. Left out, obs is bound as a
// null, not as an empty text.
void Inserta(int id, const QString& descripcion, const QVariant& cp, const QVariant& obs = QVariant()) {
    Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal, Observaciones) "
                           "VALUES (?, ?, ?, ?)"),
            {id, descripcion, cp, obs});
}

// The delete test reads an invalid value from here as proof that the row is gone, so a missing row
// must not come back as an empty text.
QVariant Columna(int id, const QString& columna) {
    return AbmPrueba::Columna(QStringLiteral("Localidades"), QStringLiteral("IdLocalidad"), id, columna);
}

// Row 0 is counted here although the screen leaves it out: with the three rows of init the table
// holds 4 while the screen's total says 3.
int Cuenta() {
    return AbmPrueba::Cuenta(QStringLiteral("Localidades"));
}
} // namespace

// Drives the screen through its widgets, found by object name, then checks the messages gathered
// in msg, the enabled states and the table itself. The tests open the screen themselves, so rows,
// rights or the locale can be set before it loads. Qt Test runs just the private slots as tests;
// the methods above them are shared checks.
class TestFrmLocalidades : public QObject, public Escenario<frmlocalidades> {
    Q_OBJECT

    // The enabled states of browse mode and of edit mode.
    void CompruebaNavegacion() {
        // The data frame is disabled as a whole, which disables the boxes inside it; the filter
        // frame, the code box and the list are what the user works with in this mode.
        QVERIFY(!Habilitado(f, "Frame1"));
        QVERIFY(Habilitado(f, "Frame2"));
        QVERIFY(Habilitado(f, "txtCodigo"));
        QVERIFY(Habilitado(f, Lista));
        QVERIFY(!Habilitado(f, "cmdAceptar"));
        QVERIFY(!Habilitado(f, "cmdCancelar"));
        QVERIFY(Habilitado(f, "cmdSalir"));
        QVERIFY(!f->EstaAgregando());
        QVERIFY(!f->EstaModificando());
    }
    void CompruebaEdicion(bool agregando) {
        QVERIFY(Habilitado(f, "Frame1"));
        // The key box can be used only while adding. In an edit it stays locked inside an enabled
        // frame, which is why Usable is asked and not the frame's state: the key says which row
        // the save will update.
        QCOMPARE(Usable(f, "txtFields_0"), agregando);
        QVERIFY(Usable(f, "txtFields_1"));
        QVERIFY(!Habilitado(f, "Frame2"));
        QVERIFY(!Habilitado(f, "txtCodigo"));
        QVERIFY(!Habilitado(f, Lista));
        QVERIFY(Habilitado(f, "cmdAceptar"));
        QVERIFY(Habilitado(f, "cmdCancelar"));
        QVERIFY(!Habilitado(f, "cmdSalir"));
        // Pressing one of these during an edit would start a second operation over the unsaved
        // one. The button's name goes into the failure text, as the loop alone would not tell
        // which one was enabled.
        for (const char* b : {"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir", "cmdVisualiza"})
            QVERIFY2(!Habilitado(f, b), b);
        // Exactly one of the two flags is set in edit mode, so the second is expected to be the
        // opposite of the first.
        QCOMPARE(f->EstaAgregando(), agregando);
        QCOMPARE(f->EstaModificando(), !agregando);
    }
    // Caja answers "<sin caja>" for a box it does not find, so a missing or renamed box fails here
    // and does not pass as empty.
    void CajasVacias() {
        for (int i = 0; i <= 3; ++i)
            QCOMPARE(Caja(f, i), QString());
        QCOMPARE(f->findChild<QLineEdit*>("txtCodigo")->text(), QString());
    }

  private slots:
    // Runs once before the first test, whereas init and cleanup run around each test and, in the
    // tests with data, around each of its rows.
    void initTestCase() { AbreEntorno(); }
    void init() {
        // The case is prepared before the inserts, which need its database. The rows go in neither
        // by key nor by description, so a list in the right order has been sorted. The highest
        // key, 12, makes 13 the next proposal, and Alta Gracia has no remarks, which covers a null
        // in that column.
        PreparaCaso();
        Inserta(5, QStringLiteral("San Martín"), 5000, QStringLiteral("centro"));
        Inserta(12, QStringLiteral("Villa Norte"), 300, QStringLiteral("nota guardada"));
        Inserta(7, QStringLiteral("Alta Gracia"), 5186);
    }
    // Qt Test calls this after a failed test too, so a window left open by a failure does not
    // reach the next test.
    void cleanup() { CierraCaso(); }

    // Checks the screen as it opens: captions, the binding of the boxes to columns, the order of
    // the buttons, the list and the browse mode states.
    void cargaMuestraLaPantallaEnNavegacion() {
        Abre();
        QCOMPARE(f->objectName(), QStringLiteral("frmlocalidades"));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Localidades"));
        QCOMPARE(f->findChild<QGroupBox*>("Frame1")->title(), QStringLiteral("Localidad"));
        QCOMPARE(f->findChild<QLabel*>("Label4")->text(),
                 QStringLiteral("Que el campo Descripción contenga:"));
        QCOMPARE(f->findChild<QLabel*>("Label1")->text(), QStringLiteral("Total de Registros:"));
        QCOMPARE(f->findChild<QLineEdit*>("txtCodigo")->toolTip(), QStringLiteral("Ingrese el Código"));
        // The position in these three lists is the number in the control's name: box 2 is
        // lblLabels_2 and txtFields_2, bound to CodPostal with the letter N.
        const QStringList etiquetas{"Código :", "Descripción:", "Código Postal:", "Observaciones:"};
        const QStringList columnas{"IdLocalidad", "Descripcion", "CodPostal", "Observaciones"};
        // The two whole-number columns carry N and the two text columns C.
        const QStringList letras{"N", "C", "N", "C"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblLabels_%1").arg(i))->text(), etiquetas[i]);
            auto* caja = f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(i));
            QCOMPARE(caja->property("columna").toString(), columnas[i]);
            QCOMPARE(caja->property("letra").toString(), letras[i]);
        }
        // The remarks are a multi-line box while the others are single-line, which is why Caja and
        // Escribe try both classes.
        QVERIFY(qobject_cast<QPlainTextEdit*>(f->findChild<QWidget*>("txtFields_3")));
        const QStringList botones{"cmdAgregar",  "cmdAceptar",  "cmdCancelar", "cmdModificar",
                                  "cmdEliminar", "cmdImprimir", "cmdSalir"};
        const QStringList textos{"&Nuevo",    "&Aceptar",  "&Cancelar", "&Editar",
                                 "&Eliminar", "&Imprimir", "&Salir"};
        // Starts below 0 so that a first button placed at x = 0 still passes; from there on, each
        // button must lie strictly to the right of the one before.
        int x = -1;
        for (int i = 0; i < botones.size(); ++i) {
            auto* b = f->findChild<QPushButton*>(botones[i]);
            QCOMPARE(b->text(), textos[i]);
            QVERIFY(b->isVisible());
            QVERIFY2(b->x() > x, "left to right");
            x = b->x();
        }
        // The button exists but is not shown. Its enabled state is still checked by other tests,
        // so it has to be found by name.
        QVERIFY(!f->findChild<QPushButton*>("cmdVisualiza")->isVisible());

        // The list: row 0 left out, ordered by description, the four columns and widths.
        QCOMPARE(Total(f), QStringLiteral("3"));
        // Three rows against the four in the table, the first and last being enough to show the
        // order: Alta Gracia has key 7 and Villa Norte 12, so an order by key would put San
        // Martín, key 5, first.
        auto* g = f->findChild<QTableView*>(Lista);
        QCOMPARE(g->model()->rowCount(), 3);
        QCOMPARE(g->model()->index(0, 1).data().toString(), QStringLiteral("Alta Gracia"));
        QCOMPARE(g->model()->index(2, 1).data().toString(), QStringLiteral("Villa Norte"));
        const QStringList titulos{"Código", "Descripción", "Cod. Postal", "Observaciones"};
        const QList<int> anchos{46, 214, 70, 282};
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(g->model()->headerData(c, Qt::Horizontal).toString(), titulos[c]);
            QCOMPARE(g->columnWidth(c), anchos[c]);
        }
        CompruebaNavegacion();
        for (const char* b : {"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir"})
            QVERIFY(Habilitado(f, b));
        CajasVacias();
        // Opening the screen on good data must not raise a message.
        QVERIFY(msg->vistos.isEmpty());
    }

    // A disabled frame leaves its captions and the loaded row readable: browse mode shows
    // the row in a disabled data frame, edit mode disables the filter frame.
    void textosLegiblesConLosMarcosDeshabilitados() {
        Abre();
        // Row 5 has a value in all four columns. Row 7 would not do, as its empty remarks box has
        // no text to draw and the check on box 3 would fail.
        CargaCodigo(f, QStringLiteral("5"));
        QVERIFY(!Habilitado(f, "Frame1"));
        for (int i = 0; i <= 3; ++i) {
            // The index is passed as the failure text so that the label or box that came out too
            // light can be told apart.
            QVERIFY2(TextoOscuro(f->findChild<QWidget*>(QStringLiteral("lblLabels_%1").arg(i))),
                     qPrintable(QString::number(i)));
            QVERIFY2(TextoOscuro(f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(i))),
                     qPrintable(QString::number(i)));
        }
        // Adding swaps the frames: the data frame is enabled and the filter frame becomes the
        // disabled one, whose captions are then examined.
        Prueba::Pulsa(f, "cmdAgregar");
        auto* filtro = f->findChild<QGroupBox*>("Frame2");
        QVERIFY(!filtro->isEnabled());
        QVERIFY(TextoOscuro(f->findChild<QWidget*>("Label4")));
        // The frame's own caption, above its label.
        QVERIFY(TextoOscuro(filtro, QRect(0, 0, filtro->width(), f->findChild<QWidget*>("Label4")->y())));
    }

    // The proposed key is the highest one plus 1. With rows 5, 7 and 12 that is 13; with row 0
    // alone it is 1, and an empty table must give 1 as well, although it has no highest key.
    void nuevoProponeLaClave_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("propuesta");
        QTest::newRow("con filas") << "filas"
                                   << "3"
                                   << "13";
        QTest::newRow("sólo la fila 0") << "fila0"
                                        << "0"
                                        << "1";
        QTest::newRow("vacía") << "vacia"
                               << "0"
                               << "1";
    }
    void nuevoProponeLaClave() {
        QFETCH(QString, tabla);
        QFETCH(QString, total);
        QFETCH(QString, propuesta);
        // The two deletions add up: "fila0" stops after the first and keeps row 0, while "vacia"
        // goes on to the second and loses that row too.
        if (tabla != "filas") Ejecuta(QStringLiteral("DELETE FROM Localidades WHERE IdLocalidad <> 0"));
        if (tabla == "vacia") Ejecuta(QStringLiteral("DELETE FROM Localidades"));
        Abre();
        // Row 0 does not count in the total, so the table holding just that row shows 0, the same
        // as the empty one.
        QCOMPARE(Total(f), total);
        Prueba::Pulsa(f, "cmdAgregar");
        CompruebaEdicion(true);
        QCOMPARE(Caja(f, 0), propuesta);
        // The key is already filled in, so the focus goes to the description, the first box the
        // user has to complete.
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>("txtFields_1"));
    }

    // The key box is left alone, so the row is saved under the proposed 13. Afterwards the screen
    // is back in browse mode, with empty boxes and the new row already in the list.
    void aceptarGrabaUnaLocalidadNueva() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, QStringLiteral("Río Ceballos"));
        Escribe(f, 2, QStringLiteral("5111"));
        Escribe(f, 3, QStringLiteral("   ")); // an optional text of blanks is saved as it is
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Ordavia"));
        QCOMPARE(Columna(13, "Descripcion").toString(), QStringLiteral("Río Ceballos"));
        QCOMPARE(Columna(13, "CodPostal").toInt(), 5111);
        QCOMPARE(Columna(13, "Observaciones").toString(), QStringLiteral("   "));
        CompruebaNavegacion();
        CajasVacias();
        // The three rows of init and the new one; the list is read again after the save, and the
        // label and the grid must agree.
        QCOMPARE(Total(f), QStringLiteral("4"));
        QCOMPARE(FilasLista(f, Lista), 4);
    }

    // The typed 12 replaces the proposed 13 and meets the row of init. A refusal keeps the screen
    // adding with the other boxes intact, so the user need only change the code.
    void claveDuplicadaQuedaAgregando() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 0, QStringLiteral("12"));
        Escribe(f, 1, QStringLiteral("Otra"));
        Escribe(f, 2, QStringLiteral("1"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        // The expected text has two blanks before the number; the comparison is exact, so both are
        // needed.
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("El Código  12 ya existe."));
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        CompruebaEdicion(true);
        QCOMPARE(Caja(f, 1), QStringLiteral("Otra"));
        // The existing row must keep its own description: a save that updated the row on meeting a
        // duplicate would have left "Otra" here.
        QCOMPARE(Columna(12, "Descripcion").toString(), QStringLiteral("Villa Norte"));
    }

    // Another workstation saves a locality under the code this one is about to save. The
    // code the screen proposed gives way to the next free one, shown when the save is
    // reported; a code the user typed is refused as a duplicate, nothing saved.
    void codigoTomadoPorOtroPuesto_data() {
        QTest::addColumn<QString>("escrito"); // empty: the proposed code left as it was
        QTest::addColumn<int>("tomado");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<int>("guardado"); // the code saved; 0 for none
        QTest::newRow("propuesto") << "" << 13 << QStringList{"Operación realizada"} << 14;
        QTest::newRow("escrito") << "20" << 20 << QStringList{"El Código  20 ya existe."} << 0;
        // Typing the very number that was proposed counts as accepting the proposal, so the save
        // moves on to 14 where the typed 20 is refused.
        QTest::newRow("escrito igual al propuesto") << "13" << 13 << QStringList{"Operación realizada"} << 14;
    }
    void codigoTomadoPorOtroPuesto() {
        QFETCH(QString, escrito);
        QFETCH(int, tomado);
        QFETCH(QStringList, mensajes);
        QFETCH(int, guardado);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // The proposal is made before the other row goes in. Were the insert done first, the
        // screen would propose 14 and there would be no clash to test.
        QCOMPARE(Caja(f, 0), QStringLiteral("13"));
        if (!escrito.isEmpty()) Escribe(f, 0, escrito);
        Escribe(f, 1, QStringLiteral("Unquillo"));
        Escribe(f, 2, QStringLiteral("5109"));
        // Stands for the other workstation: the row appears after the screen chose its code and
        // before the save.
        Inserta(tomado, QStringLiteral("De otro puesto"), 1);
        QString mostrado;
        // The key box is read while the message is up, since the screen empties its boxes once the
        // save is over and the number would be gone.
        msg->alVer = [&](const QString&) { mostrado = Caja(f, 0); };
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), mensajes);
        // Whichever way the clash ends, the row that arrived first keeps its contents.
        QCOMPARE(Columna(tomado, "Descripcion").toString(), QStringLiteral("De otro puesto"));
        if (guardado) {
            QCOMPARE(mostrado, QString::number(guardado));
            QCOMPARE(Columna(guardado, "Descripcion").toString(), QStringLiteral("Unquillo"));
            CompruebaNavegacion();
            // Row 0, the three of init, the other workstation's and the one saved here make 6; a
            // refused save leaves 5.
            QCOMPARE(Cuenta(), 6);
        } else {
            CompruebaEdicion(true);
            // The refused code stays as it was typed and is not replaced by a free one, because
            // the user chose it.
            QCOMPARE(Caja(f, 0), escrito);
            QCOMPARE(Caja(f, 1), QStringLiteral("Unquillo"));
            QCOMPARE(Cuenta(), 5);
        }
    }

    // The last column is the number of the box that must receive the focus, which is the one the
    // message names. The key, the description and the postal code are required; the remarks are
    // not among the cases, being optional.
    void cajaRequeridaVacia_data() {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("postal");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("foco");
        QTest::newRow("sin clave") << ""
                                   << "Nueva"
                                   << "1"
                                   << "Ingrese Código . " << 0;
        // Blanks count as empty in a required box, unlike in the remarks, where
        // aceptarGrabaUnaLocalidadNueva saves them.
        QTest::newRow("clave en blanco") << "  "
                                         << "Nueva"
                                         << "1"
                                         << "Ingrese Código . " << 0;
        QTest::newRow("descripción en blanco") << "20"
                                               << "   "
                                               << "1"
                                               << "Ingrese Descripción. " << 1;
        QTest::newRow("sin código postal") << "20"
                                           << "Nueva"
                                           << ""
                                           << "Ingrese Código Postal. " << 2;
    }
    void cajaRequeridaVacia() {
        QFETCH(QString, clave);
        QFETCH(QString, descripcion);
        QFETCH(QString, postal);
        QFETCH(QString, mensaje);
        QFETCH(int, foco);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // Writing the key even when it is empty matters, as it removes the proposed 13; otherwise
        // the cases without a key would be saved.
        Escribe(f, 0, clave);
        Escribe(f, 1, descripcion);
        Escribe(f, 2, postal);
        // The count is taken just before the save and compared afterwards, so the check does not
        // depend on how many rows init puts in.
        const int antes = Cuenta();
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(foco)));
        CompruebaEdicion(true);
        // A description of three blanks comes back with its three blanks: the check must not trim
        // what the box shows.
        QCOMPARE(Caja(f, 1), descripcion);
        QCOMPARE(Cuenta(), antes);
    }

    // A key that is not a number fails already in the duplicate check: the error's text,
    // then browse mode with empty boxes.
    void claveConLetrasVuelveConCajasVacias() {
        // The postal code and the description are valid here, so the key is the only cause of the
        // error.
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 0, QStringLiteral("1x"));
        Escribe(f, 1, QStringLiteral("Nueva"));
        Escribe(f, 2, QStringLiteral("1"));
        const int antes = Cuenta();
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Ordavia"));
        // The text is that of the error raised while looking for the key, so the test asks just
        // that there is one.
        QVERIFY(!msg->Ultimo().texto.isEmpty());
        // Other refusals keep the screen adding; this one goes back to browse mode and loses what
        // was typed.
        CompruebaNavegacion();
        CajasVacias();
        QCOMPARE(Cuenta(), antes);
    }

    // A postal code with letters is refused at the save by the number check: the message,
    // the screen still adding with the typed values, nothing saved.
    void codigoPostalConLetrasConservaLoEscrito() {
        // The key is left as proposed and the description is filled in, so the required-box check
        // passes and the save gets as far as the number check.
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, QStringLiteral("Nueva"));
        Escribe(f, 2, QStringLiteral("50a0"));
        const int antes = Cuenta();
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("El valor debe ser un número"));
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Ordavia"));
        QVERIFY(!msg->Textos().contains(QStringLiteral("Operación realizada")));
        CompruebaEdicion(true);
        // The focus goes to the box that was refused, with its text still in place to be
        // corrected.
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>("txtFields_2"));
        QCOMPARE(Caja(f, 0), QStringLiteral("13"));
        QCOMPARE(Caja(f, 1), QStringLiteral("Nueva"));
        QCOMPARE(Caja(f, 2), QStringLiteral("50a0"));
        QCOMPARE(Cuenta(), antes);
    }

    // Whole-number columns (the key, the postal code) take a whole number within their
    // range: a fraction or an out-of-range value is refused at the save, as is a text that
    // is no number in the workstation's form; grouping as the program writes it reads back.
    void enterosAlGrabar_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("postal");
        QTest::addColumn<int>("refusada"); // box refused, -1 when the save goes ahead
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<qlonglong>("guardado");
        // With es_AR the comma marks decimals and the point groups thousands; with en_US it is the
        // other way round. The same text can therefore be valid in one and refused in the other.
        const QString coma = QStringLiteral("es_AR"), punto = QStringLiteral("en_US");
        // The point is a thousands separator here, so "1.500" is saved as 1500 and not as one and
        // a half.
        QTest::newRow("agrupado") << coma << "20"
                                  << "1.500" << -1 << 20LL << 1500LL;
        // The largest signed 32-bit number is accepted as a key; the case further down with
        // 2147483648, one more, is refused. Together they fix the limit exactly.
        QTest::newRow("máximo de la columna") << coma << "2147483647"
                                              << "5000" << -1 << 2147483647LL << 5000LL;
        QTest::newRow("negativo") << coma << "20"
                                  << "-3" << -1 << 20LL << -3LL;
        // A decimal part of zeros does not make a fraction: "300,00" is the whole number 300.
        QTest::newRow("ceros decimales") << coma << "20"
                                         << "300,00" << -1 << 20LL << 300LL;
        QTest::newRow("clave con fracción") << punto << "1.5"
                                            << "5000" << 0 << 0LL << 0LL;
        // In this locale the point can only group, and one digit after it is no group of three.
        // The text is refused; dropping the point would turn 1.5 into key 15.
        QTest::newRow("clave con punto en puesto de coma") << coma << "1.5"
                                                           << "5000" << 0 << 0LL << 0LL;
        QTest::newRow("clave fuera de la columna") << coma << "2147483648"
                                                   << "5000" << 0 << 0LL << 0LL;
        QTest::newRow("postal con fracción") << coma << "20"
                                             << "50,5" << 2 << 0LL << 0LL;
        // Twenty digits do not fit even in 64 bits, so this case checks that the conversion itself
        // fails cleanly and not just the comparison with the column's limit.
        QTest::newRow("postal fuera de la columna") << coma << "20"
                                                    << "12345678901234567890" << 2 << 0LL << 0LL;
        QTest::newRow("postal con dos signos") << coma << "20"
                                               << "--5" << 2 << 0LL << 0LL;
    }
    void enterosAlGrabar() {
        QFETCH(QString, locale);
        QFETCH(QString, clave);
        QFETCH(QString, postal);
        QFETCH(int, refusada);
        QFETCH(qlonglong, id);
        QFETCH(qlonglong, guardado);
        // Set before the screen opens, so that both loading and saving work under the same number
        // format.
        Prueba::EstableceLocale(locale);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 0, clave);
        Escribe(f, 1, QStringLiteral("Nueva"));
        Escribe(f, 2, postal);
        Prueba::Pulsa(f, "cmdAceptar");
        // A negative value marks the cases that are saved; 0 cannot be used for it, because it is
        // the number of the key box.
        if (refusada < 0) {
            QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
            QCOMPARE(Columna(id, "CodPostal").toLongLong(), guardado);
            QCOMPARE(Columna(id, "Descripcion").toString(), QStringLiteral("Nueva"));
            return;
        }
        QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Ordavia"));
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(refusada)));
        CompruebaEdicion(true);
        // Both boxes must hold the text as typed, not a reformatted number: "50,5" stays "50,5".
        QCOMPARE(Caja(f, 0), clave);
        QCOMPARE(Caja(f, 2), postal);
        // Row 0 and the three rows of init, nothing added.
        QCOMPARE(Cuenta(), 4);
    }

    // "Operación realizada" waits for the commit: another workstation already sees the row
    // and no transaction is open while the box waits.
    void operacionRealizadaTrasLaConfirmacion() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, QStringLiteral("Cosquín"));
        Escribe(f, 2, QStringLiteral("5166"));
        // Both variables start with values that fail the checks below, so the test cannot pass if
        // the message never appears and the function is never called.
        qlonglong vista = -1;
        bool enTransaccion = true;
        msg->alVer = [&](const QString&) {
            // A separate connection sees only committed rows. Counting through the program's own
            // connection would also find the row inside an open transaction and prove nothing.
            vista = Prueba::CuentaDesdeOtraConexion(*entorno,
                                                    QStringLiteral("SELECT COUNT(*) FROM Localidades WHERE "
                                                                   "IdLocalidad = 13"));
            enTransaccion = f->EnTransaccion();
        };
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(vista, 1);
        // A transaction left open here would last as long as the user takes to answer the box,
        // holding its locks against the other workstations.
        QVERIFY(!enTransaccion);
    }

    // A save the database refuses is rolled back and shown; the screen stays editing with
    // everything typed.
    void grabacionRechazadaSigueEditando() {
        // The row is loaded and the edit started while the table is still in place; renaming it
        // afterwards makes the save the step that fails.
        Abre();
        CargaCodigo(f, "12");
        Prueba::Pulsa(f, "cmdModificar");
        Escribe(f, 1, QStringLiteral("Villa Norte Nueva"));
        Ejecuta(QStringLiteral("ALTER TABLE Localidades RENAME TO LocalidadesAparte"));
        Prueba::Pulsa(f, "cmdAceptar");
        // The name is put back before the checks, because Columna reads Localidades and would
        // otherwise fail on its own account.
        Ejecuta(QStringLiteral("ALTER TABLE LocalidadesAparte RENAME TO Localidades"));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QVERIFY(!f->EnTransaccion());
        // False asks for edit mode, not add mode: after the rollback the screen must still know
        // that it is changing row 12.
        CompruebaEdicion(false);
        QCOMPARE(Caja(f, 1), QStringLiteral("Villa Norte Nueva"));
        QCOMPARE(Columna(12, "Descripcion").toString(), QStringLiteral("Villa Norte"));
    }

    // The typed code is read by its leading number. A whole number that exists loads its row, a
    // text that starts with no number reads as 0, and empty or blank text is refused before any
    // search.
    void enterEnElCodigo_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("descripcion");
        QTest::newRow("clave") << "12" << QStringList{} << "12"
                               << "Villa Norte";
        // The digits at the start count and the letters after them are ignored, so "12abc" loads
        // row 12.
        QTest::newRow("dígitos y letras") << "12abc" << QStringList{} << "12"
                                          << "Villa Norte";
        QTest::newRow("blancos delante") << "  5" << QStringList{} << "5"
                                         << "San Martín";
        // Row 0 can be loaded by its code although the list leaves it out; its description is
        // empty.
        QTest::newRow("fila 0") << "0" << QStringList{} << "0"
                                << "";
        QTest::newRow("sin número es 0") << "abc" << QStringList{} << "0"
                                         << "";
        QTest::newRow("no existe") << "99" << QStringList{"Código no se encuentra"} << ""
                                   << "";
        // A number too large for any key is reported as not found, the same as 99, and must not
        // end in a conversion error.
        QTest::newRow("más allá de 64 bits")
            << "12345678901234567890" << QStringList{"Código no se encuentra"} << ""
            << "";
        // The fraction is not cut off: 12.5 is searched for as it is and matches no row, where
        // rounding down would load row 12.
        QTest::newRow("con fracción") << "12.5" << QStringList{"Código no se encuentra"} << ""
                                      << "";
        QTest::newRow("vacío") << "" << QStringList{"Ingrese Código"} << ""
                               << "";
        QTest::newRow("blancos") << "   " << QStringList{"Ingrese Código"} << ""
                                 << "";
    }
    void enterEnElCodigo() {
        QFETCH(QString, codigo);
        QFETCH(QStringList, mensajes);
        QFETCH(QString, clave);
        QFETCH(QString, descripcion);
        Abre();
        CargaCodigo(f, codigo);
        QCOMPARE(msg->Textos(), mensajes);
        // In the cases without a message the list is empty and the loop checks nothing; the
        // comparison above has already made sure of that.
        for (const auto& m : msg->vistos) {
            QCOMPARE(m.estilo, 48);
            QCOMPARE(m.titulo, QStringLiteral("Ordavia"));
        }
        QCOMPARE(Caja(f, 0), clave);
        QCOMPARE(Caja(f, 1), descripcion);
        // Enter is discarded; the code box keeps the typed text unless the row was missing.
        auto* c = f->findChild<QLineEdit*>("txtCodigo");
        // After a code that was not found the box is emptied for the next attempt. With "12abc" it
        // keeps the letters too, although the row loaded is 12.
        QCOMPARE(c->text(), mensajes == QStringList{"Código no se encuentra"} ? QString() : codigo);
        CompruebaNavegacion();
    }

    // The box takes letters and signs as they come; what they mean is decided on Enter, as
    // enterEnElCodigo shows.
    void codigoSinFiltroDeTeclas() {
        Abre();
        auto* c = f->findChild<QLineEdit*>("txtCodigo");
        c->setFocus();
        Prueba::Teclea(c, QStringLiteral("1a-"));
        QCOMPARE(c->text(), QStringLiteral("1a-"));
        QVERIFY(msg->vistos.isEmpty());
    }

    void codigoSeleccionaTodoAlRecibirElFoco() {
        Abre();
        auto* c = f->findChild<QLineEdit*>("txtCodigo");
        c->setText(QStringLiteral("125"));
        // Clears any selection first, so that the one found at the end can only come from the
        // focus event.
        c->deselect();
        // The event is sent to the box by hand, so the test does not depend on the window system
        // making the window active.
        QFocusEvent foco(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(c, &foco);
        // Lets the event loop run, so that a selection queued by the focus event, and not made
        // inside it, is in place before the check.
        QTest::qWait(1);
        QCOMPARE(c->selectedText(), QStringLiteral("125"));
    }

    // An error while loading is shown; the screen stays open, in browse mode.
    void errorAlCargarSeMuestra() {
        // The table is out of reach only while the screen opens, which makes the first reading of
        // the list fail; it is back before the checks.
        Ejecuta(QStringLiteral("ALTER TABLE Localidades RENAME TO LocalidadesAparte"));
        Abre();
        Ejecuta(QStringLiteral("ALTER TABLE LocalidadesAparte RENAME TO Localidades"));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Ordavia"));
        QVERIFY(f->isVisible());
        CompruebaNavegacion();
    }

    // An emptied remarks box does not overwrite the column: the old note stays, while the
    // description typed in the same edit is saved. Blanks are different, since they count as text.
    void editarYVaciarObservacionesConservaElTexto() {
        Abre();
        CargaCodigo(f, "12");
        QCOMPARE(Caja(f, 3), QStringLiteral("nota guardada"));
        Prueba::Pulsa(f, "cmdModificar");
        CompruebaEdicion(false);
        Escribe(f, 1, QStringLiteral("Villa Norte Nueva"));
        Escribe(f, 3, QString());
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Columna(12, "Descripcion").toString(), QStringLiteral("Villa Norte Nueva"));
        QCOMPARE(Columna(12, "Observaciones").toString(), QStringLiteral("nota guardada"));
        // The postal code was not touched in the edit and must come through the save unchanged.
        QCOMPARE(Columna(12, "CodPostal").toInt(), 300);
        QCOMPARE(Cuenta(), 4);
        CompruebaNavegacion();
        CajasVacias();
    }

    void cancelarVaciaSinGuardar_data() {
        QTest::addColumn<bool>("editando");
        QTest::newRow("agregando") << false;
        QTest::newRow("editando") << true;
    }
    void cancelarVaciaSinGuardar() {
        QFETCH(bool, editando);
        Abre();
        // The filter is set before the operation starts, so the test can show that cancelling
        // touches neither its text nor the filtered list.
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), "V");
        if (editando) {
            CargaCodigo(f, "12");
            Prueba::Pulsa(f, "cmdModificar");
        } else {
            Prueba::Pulsa(f, "cmdAgregar");
        }
        // Leaves an unsaved change in both modes; without it the row would read the same whether
        // cancelling discarded or saved the boxes.
        Escribe(f, 1, QStringLiteral("Cambiada"));
        Prueba::Pulsa(f, "cmdCancelar");
        CompruebaNavegacion();
        CajasVacias();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Columna(12, "Descripcion").toString(), QStringLiteral("Villa Norte"));
        QCOMPARE(Cuenta(), 4);
        // The list and the filter stay as they were.
        QCOMPARE(f->findChild<QLineEdit*>("txtfiltro")->text(), QStringLiteral("V"));
        // Villa Norte is the one row starting with V; a list read again without the filter would
        // show 3.
        QCOMPARE(Total(f), QStringLiteral("1"));
    }

    // Editing and deleting both need a row on show. With none they give the same notice and take
    // the user to the code box, where one can be loaded.
    void sinRegistroMostrado_data() {
        QTest::addColumn<QString>("boton");
        QTest::newRow("editar") << "cmdModificar";
        QTest::newRow("eliminar") << "cmdEliminar";
    }
    void sinRegistroMostrado() {
        QFETCH(QString, boton);
        Abre();
        Prueba::Pulsa(f, boton);
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Seleccione registro"));
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Ordavia"));
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>("txtCodigo"));
        CompruebaNavegacion();
        QCOMPARE(Cuenta(), 4);
    }

    void eliminar_data() {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("sí") << int(Msg::vbYes);
        QTest::newRow("no") << int(Msg::vbNo);
    }
    void eliminar() {
        QFETCH(int, respuesta);
        Abre();
        CargaCodigo(f, "12");
        // Another key typed without Enter: the shown row is the one asked about and deleted.
        f->findChild<QLineEdit*>("txtCodigo")->setText("5");
        // The answer is set before the click, because the question is asked and answered while the
        // click is being handled.
        msg->Responde(respuesta);
        Prueba::Pulsa(f, "cmdEliminar");
        // The question is looked for as the first message, since after a yes the last one is the
        // notice that the row was deleted.
        QCOMPARE(msg->vistos.first().texto, QStringLiteral("¿Desea eliminar la Localidad Villa Norte?"));
        QCOMPARE(msg->vistos.first().estilo, 36);
        QCOMPARE(msg->vistos.first().titulo, QStringLiteral("Ordavia"));
        CompruebaNavegacion();
        if (respuesta == Msg::vbYes) {
            QCOMPARE(msg->Textos(),
                     (QStringList{"¿Desea eliminar la Localidad Villa Norte?", "Operación realizada"}));
            // The row shown, 12, is gone, and row 5, whose key was typed over without Enter, is
            // still there.
            QVERIFY(!Columna(12, "Descripcion").isValid());
            QVERIFY(Columna(5, "Descripcion").isValid());
            CajasVacias();
            QCOMPARE(Total(f), QStringLiteral("2"));
            QCOMPARE(FilasLista(f, Lista), 2);
        } else {
            QCOMPARE(msg->vistos.size(), 1);
            // After a no the row stays on show, so the user can go on to edit it or ask again.
            QCOMPARE(Caja(f, 1), QStringLiteral("Villa Norte"));
            QCOMPARE(Cuenta(), 4);
        }
    }

    // A locality that a patient or an insurer names is not deleted: those rows would lose
    // it, or meet a new locality under its number later.
    void eliminarEnUso_data() {
        QTest::addColumn<QString>("sentencia");
        // Both statements change row 0 of their table, so that row must exist; an update that
        // matched none would leave the locality unused and the deletion would go through.
        QTest::newRow("un paciente") << "UPDATE Padron SET IdLocalidad = 12 WHERE IdPadron = 0";
        QTest::newRow("una obra social") << "UPDATE ObraSocial SET IdLocalidad = 12 WHERE IdObra = 0";
    }
    void eliminarEnUso() {
        QFETCH(QString, sentencia);
        Ejecuta(sentencia);
        Abre();
        CargaCodigo(f, "12");
        Prueba::Pulsa(f, "cmdEliminar");
        // This is the only message, so the use is checked before the question: the user is not
        // asked to confirm something that would then be refused.
        QCOMPARE(msg->Textos(), QStringList{"No se puede eliminar: el registro está en uso."});
        QCOMPARE(msg->Ultimo().estilo, 48);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Ordavia"));
        QCOMPARE(Columna(12, "Descripcion").toString(), QStringLiteral("Villa Norte"));
        QCOMPARE(Caja(f, 1), QStringLiteral("Villa Norte"));
        QCOMPARE(Total(f), QStringLiteral("3"));
        CompruebaNavegacion();
    }

    // Every row of the enabled-state table, by the user's rights.
    void derechosPorModo_data() {
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QVariantList>("derechos"); // Guardar, Editar, Eliminar, Imprimir
        QTest::addColumn<QList<bool>>("navegando"); // cmdAgregar, cmdModificar, cmdEliminar, cmdImprimir
        const QList<bool> todos{true, true, true, true};
        // The permission row belongs to another screen and its zeros do not count here: a screen
        // with no row of its own has all its buttons enabled.
        QTest::newRow("sin fila") << "frmOtra" << QVariantList{0, 0, 0, 0} << todos;
        // The name of the screen is matched without regard to case or to the blanks around it.
        QTest::newRow("todo concedido") << " FRMLOCALIDADES " << QVariantList{1, 1, 1, 1} << todos;
        QTest::newRow("nada concedido")
            << "frmlocalidades" << QVariantList{0, 0, 0, 0} << QList<bool>{false, false, false, false};
        // Just the value 1 grants a right. Here 2, -1 and null switch their buttons off, although
        // the first two would count as true in an ordinary condition.
        QTest::newRow("sólo 1 concede") << "frmlocalidades" << QVariantList{2, -1, QVariant(), 1}
                                        << QList<bool>{false, false, false, true};
    }
    void derechosPorModo() {
        QFETCH(QString, origen);
        QFETCH(QVariantList, derechos);
        QFETCH(QList<bool>, navegando);
        Derechos(origen, derechos[0], derechos[1], derechos[2], derechos[3]);
        Abre();
        const QStringList botones{"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir"};
        // Used after opening, after the cancel and after the save, so the same rights are compared
        // each time the screen comes back to browse mode.
        auto compruebaNavegando = [&] {
            for (int i = 0; i < 4; ++i)
                QCOMPARE(Habilitado(f, botones[i]), navegando[i]);
            // The hidden button follows the right to print, the fourth in the list.
            QCOMPARE(Habilitado(f, "cmdVisualiza"), navegando[3]);
            CompruebaNavegacion();
        };
        compruebaNavegando();
        // Adding and editing switch the four off whatever the rights, so neither can be
        // started over the other; both return to the rights in browse mode.
        f->findChild<QPushButton*>("cmdAgregar")->setEnabled(true);
        // The button was enabled by hand just before, because a click on a disabled one does
        // nothing and edit mode could not be reached in the cases without the right.
        Prueba::Pulsa(f, "cmdAgregar");
        CompruebaEdicion(true);
        Prueba::Pulsa(f, "cmdCancelar");
        compruebaNavegando();
        // Loading a row by its code needs no right, so this works in the cases that grant nothing
        // too.
        CargaCodigo(f, "12");
        f->findChild<QPushButton*>("cmdModificar")->setEnabled(true);
        Prueba::Pulsa(f, "cmdModificar");
        CompruebaEdicion(false);
        Prueba::Pulsa(f, "cmdAgregar"); // disabled: nothing happens
        CompruebaEdicion(false);
        // Saves the row with nothing changed, which is enough to leave edit mode by the save and
        // not by the cancel.
        Prueba::Pulsa(f, "cmdAceptar");
        compruebaNavegando();
        QCOMPARE(Cuenta(), 4);
    }

    // Rights changed in the database reach the screen at its next change of mode.
    void derechosReleidosAlCambiarDeModo() {
        Derechos("frmlocalidades", 1, 1, 1, 1);
        Abre();
        QVERIFY(Habilitado(f, "cmdEliminar"));
        // The same recordset is filled again with its own columns. The values follow the order
        // Origen, Menues, Guardar, Editar, Eliminar, Imprimir, Ver, so the only right withdrawn is
        // the one to delete.
        RsPermisos->AbreDesdeDatos(RsPermisos->Campos(), {{"frmlocalidades", QString(), 1, 1, 0, 1, 1}});
        // Entering and leaving the add mode is the change of mode that makes the screen read the
        // rights again; no row is saved.
        Prueba::Pulsa(f, "cmdAgregar");
        Prueba::Pulsa(f, "cmdCancelar");
        QVERIFY(!Habilitado(f, "cmdEliminar"));
        QVERIFY(Habilitado(f, "cmdModificar"));
    }

    // A click on the list loads a row only for a user who may edit; for the others it does nothing
    // and shows no message.
    void clicEnLaLista_data() {
        QTest::addColumn<QVariant>("editar");
        QTest::addColumn<bool>("carga");
        QTest::newRow("con derecho a editar") << QVariant(1) << true;
        QTest::newRow("sin derecho a editar") << QVariant(0) << false;
    }
    void clicEnLaLista() {
        QFETCH(QVariant, editar);
        QFETCH(bool, carga);
        Derechos("frmlocalidades", 1, editar, 1, 1);
        Abre();
        // Rows count from 0, so 2 is the last of the three.
        ClicFila(f, Lista, 2); // Villa Norte, third by description
        QCOMPARE(Caja(f, 1), carga ? QStringLiteral("Villa Norte") : QString());
        // The click also writes the key into the code box, as if the user had typed it and pressed
        // Enter.
        QCOMPARE(f->findChild<QLineEdit*>("txtCodigo")->text(), carga ? QStringLiteral("12") : QString());
        if (carga) QCOMPARE(f->focusWidget(), f->findChild<QWidget*>("txtCodigo"));
        QVERIFY(msg->vistos.isEmpty());
        // Typing the key and Enter loads the row whatever the right.
        CargaCodigo(f, "7");
        QCOMPARE(Caja(f, 1), QStringLiteral("Alta Gracia"));
    }

    void filtroEmpiezaConYCuenta() {
        // Contains "san" but does not start with it, so the filter must leave it out. SANTA FE,
        // added next, has to match in spite of its capitals.
        Inserta(20, QStringLiteral("Villa San José"), 1);
        Inserta(21, QStringLiteral("SANTA FE"), 3000);
        Abre();
        auto* filtro = f->findChild<QLineEdit*>("txtfiltro");
        Prueba::Teclea(filtro, QStringLiteral("san"));
        QCOMPARE(Total(f), QStringLiteral("2"));
        QCOMPARE(FilasLista(f, Lista), 2);
        auto* g = f->findChild<QTableView*>(Lista);
        QStringList vistas;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            vistas << g->model()->index(r, 1).data().toString();
        // The order ignores case as well: by character codes the capital A of SANTA FE would come
        // before the small a of San Martín.
        QCOMPARE(vistas, (QStringList{"San Martín", "SANTA FE"}));
        QVERIFY(filtro->palette().color(QPalette::Base) != QColor(Qt::red));

        // No description starts with the text any more, whether the x follows "san" or stands
        // alone. The empty list is pointed out by the red box.
        Prueba::Teclea(filtro, QStringLiteral("x"));
        QCOMPARE(Total(f), QStringLiteral("0"));
        QCOMPARE(FilasLista(f, Lista), 0);
        QCOMPARE(filtro->palette().color(QPalette::Base), QColor(Qt::red));

        // Emptying the box reads the list again, with rows saved meanwhile.
        Inserta(22, QStringLiteral("Cosquín"), 5166);
        // The total goes to 6: three rows of init, the two added at the start and Cosquín, which
        // was saved while the filter was on.
        filtro->clear();
        QCOMPARE(Total(f), QStringLiteral("6"));
        QCOMPARE(FilasLista(f, Lista), 6);
        QCOMPARE(filtro->palette().color(QPalette::Base), QColor(Qt::white));
    }

    // After a save, a cancel or a delete the list still shows what the filter box asks for.
    void filtroYListaCoinciden_data() {
        // The expected rows are those starting with "vi" after the operation, written in
        // alphabetical order because the test sorts what it finds.
        QTest::addColumn<QString>("como");
        QTest::addColumn<QStringList>("vistas");
        QTest::newRow("alta que entra") << "alta" << QStringList{"Villa Norte", "Villa Rica"};
        QTest::newRow("cambio") << "cambio" << QStringList{"Villa Nueva"};
        // The description becomes "Norte", which no longer starts with "vi", so the edited row has
        // to leave the list at once.
        QTest::newRow("cambio que sale") << "sale" << QStringList{};
        QTest::newRow("cancelar") << "cancelar" << QStringList{"Villa Norte"};
        QTest::newRow("baja") << "baja" << QStringList{};
    }
    void filtroYListaCoinciden() {
        QFETCH(QString, como);
        QFETCH(QStringList, vistas);
        Abre();
        auto* filtro = f->findChild<QLineEdit*>("txtfiltro");
        Prueba::Teclea(filtro, QStringLiteral("vi"));
        QCOMPARE(Total(f), QStringLiteral("1"));
        if (como == "alta") {
            Prueba::Pulsa(f, "cmdAgregar");
            Escribe(f, 1, QStringLiteral("Villa Rica"));
            Escribe(f, 2, QStringLiteral("5000"));
            Prueba::Pulsa(f, "cmdAceptar");
        } else if (como == "cambio" || como == "sale") {
            CargaCodigo(f, "12");
            Prueba::Pulsa(f, "cmdModificar");
            // The two cases differ just in the new description: one still matches the filter and
            // the other does not.
            Escribe(f, 1, como == "cambio" ? QStringLiteral("Villa Nueva") : QStringLiteral("Norte"));
            Prueba::Pulsa(f, "cmdAceptar");
        } else if (como == "baja") {
            CargaCodigo(f, "12");
            // No answer is set here, so the test counts on the question being answered with a yes
            // by default; the message checked below confirms that the deletion took place.
            Prueba::Pulsa(f, "cmdEliminar");
        } else {
            Prueba::Pulsa(f, "cmdAgregar");
            Prueba::Pulsa(f, "cmdCancelar");
        }
        // Cancelling shows no message, so there is no last one to look at in that case.
        if (como != "cancelar") QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        QCOMPARE(filtro->text(), QStringLiteral("vi"));
        QCOMPARE(Total(f), QString::number(vistas.size()));
        auto* g = f->findChild<QTableView*>(Lista);
        QStringList lista;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            lista << g->model()->index(r, 1).data().toString();
        // Sorted here because this test is about which rows are listed; their order is checked in
        // the tests of loading and of the filter.
        lista.sort();
        QCOMPARE(lista, vistas);
    }

    // The printed listing takes the rows that contain the filter text anywhere, the text
    // being a value of the query and matched literally.
    void imprimirConElFiltro_data() {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("estan");
        QTest::addColumn<QStringList>("faltan");
        // The two rows with special characters are not named in this case, which asks only for
        // four ordinary ones.
        QTest::newRow("sin filtro") << ""
                                    << QStringList{"San Martín", "Villa San José", "Alta Gracia",
                                                   "Villa Norte"}
                                    << QStringList{};
        // The listing and the list on screen differ on purpose in this test: "Villa San José"
        // contains "san" and is printed, while the list shows just what starts with it.
        QTest::newRow("contiene") << "san" << QStringList{"San Martín", "Villa San José"}
                                  << QStringList{"Alta Gracia", "Villa Norte"};
        // Taken as a wildcard, % would match any description and bring San Martín and Villa Norte
        // into the listing.
        QTest::newRow("comodín literal")
            << "%" << QStringList{"100% Sur"} << QStringList{"San Martín", "Villa Norte"};
        // The apostrophe would close a quoted text if the filter were pasted into the statement;
        // passed as a value it is just one more character to look for.
        QTest::newRow("apóstrofo") << "d'E" << QStringList{"Paso d'Este"} << QStringList{"San Martín"};
    }
    void imprimirConElFiltro() {
        QFETCH(QString, filtro);
        QFETCH(QStringList, estan);
        QFETCH(QStringList, faltan);
        Inserta(20, QStringLiteral("Villa San José"), 1);
        Inserta(21, QStringLiteral("100% Sur"), 2);
        Inserta(22, QStringLiteral("Paso d'Este"), 3);
        // The folder and the PDF in it are removed when the test returns, so the file has to be
        // read before then.
        QTemporaryDir pdfs;
        // Set before the print button is pressed, as the output is written during that click.
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        Abre();
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), filtro);
        Prueba::Pulsa(f, "cmdImprimir");
        QCOMPARE(msg->Textos(), QStringList{});
        const auto salidas = ModCrystal::SalidasPruebas();
        QCOMPARE(salidas.size(), 1);
        QCOMPARE(salidas[0].titulo, QStringLiteral("Listado de Localidades."));
        QCOMPARE(QFileInfo(salidas[0].plantilla).fileName(), QStringLiteral("Localidades.rpt"));
        QVERIFY(!salidas[0].impresora);
        // The rows are checked in the text of the finished PDF, so the test covers the query, the
        // template and the drawing together.
        const QString texto = Prueba::TextoPdf(salidas[0].pdf);
        QVERIFY2(texto.contains("Listado de Localidades."), qPrintable(texto));
        QVERIFY(texto.contains("Consultorio Central"));
        for (const QString& s : estan)
            QVERIFY2(texto.contains(s), qPrintable(s + " in\n" + texto));
        for (const QString& s : faltan)
            QVERIFY2(!texto.contains(s), qPrintable(s));
        // The shared report recordset must be released once the listing is done, so that no rows
        // stay behind for the next report.
        QVERIFY(!RsInforme);
    }

    void imprimirSinPlantillaMuestraElError() {
        // The template is renamed, not deleted, so it can be put back at the end for the tests
        // that print.
        const QString plantilla = ModCrystal::RutaInforme("Localidades.rpt");
        QVERIFY(QFile::rename(plantilla, plantilla + ".guardada"));
        Abre();
        Prueba::Pulsa(f, "cmdImprimir");
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Ordavia"));
        // A failed print must not leave the screen in some other state: the user can go on
        // browsing.
        CompruebaNavegacion();
        QVERIFY(QFile::rename(plantilla + ".guardada", plantilla));
    }

    void salirDescargaYSoloEnNavegacion() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Prueba::Pulsa(f, "cmdSalir"); // disabled while adding
        // The first condition matters because f turns null when the window is destroyed, which is
        // also what the end of the test relies on.
        QVERIFY(f && f->isVisible());
        Prueba::Pulsa(f, "cmdCancelar");
        // Keeps the list's recordset alive beyond the screen, so that it can still be asked
        // whether it was closed when the screen is gone.
        const RsPtr lista = f->Lista();
        QVERIFY(lista && lista->Abierto());
        Prueba::Pulsa(f, "cmdSalir");
        QTest::qWait(0);
        // Qt holds back the deletions asked for with deleteLater until control returns to the
        // proper event loop; sending them explicitly destroys the window here and not after the
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        // The screen must close its recordset on unloading, not just drop its reference: the one
        // held here would otherwise still be open.
        QVERIFY(!lista->Abierto());
    }

    // Asking for the screen while it is open gives back the same window, so two copies cannot edit
    // the same table side by side.
    void abreUnaSolaVez() {
        auto* a = Ventanas::Abre<frmlocalidades>();
        auto* b = Ventanas::Abre<frmlocalidades>();
        QCOMPARE(a, b);
        // The window was opened without Abre, so it is handed to f, where the shared fixture keeps
        // the screen of the test.
        f = a;
    }

    // The first resize after opening only records the size; later ones scale the controls.
    void redimensionaProporcional() {
        // The previous sizes are shared variables, and a value left by another screen would give a
        // wrong scale. These absurd ones make it show: a first resize that used them would change
        // the list's width.
        AnchoFormaAnterior = 12345;
        AltoFormaAnterior = 6789;
        Abre();
        auto* g = f->findChild<QTableView*>(Lista);
        const int ancho = g->width();
        // One pixel is enough to count as the first resize; the list must keep its width while the
        // size is recorded.
        f->resize(f->width() + 1, f->height());
        QCOMPARE(g->width(), ancho);
        f->resize(f->width() * 3 / 2, f->height());
        // The window grows by half and the list must grow by more than a quarter, which leaves
        // room for rounding: a list 600 wide should reach about 900 and has to pass 750.
        QVERIFY2(g->width() > ancho * 5 / 4, qPrintable(QString::number(g->width())));
    }
};

// Supplies main with an application object, which widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestFrmLocalidades)
#include "tst_frmlocalidades.moc"
