// The health insurers screen: a member of the record-maintenance pattern with two pick
// lists feeding hidden boxes, joined list and record load, and its own titles.
#include "patients/frmobra.h"
#include "patients/pantallas.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/prueba.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/reports/informes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace AbmPrueba;
using namespace ModZelt;

namespace {
// Object name of the grid, as findChild looks it up.
const QString Lista = QStringLiteral("DgObra");

// Writes one insurer directly, past the screen. Type and locality are stored as given with no
// check that they exist, which the cases rely on to create rows with a dangling reference (type 9,
// locality 99). The telephone is derived from the code, so id 2 gets "4400-2"; the address columns
// are not named and keep the table's defaults.
void Inserta(int id, const QString& descripcion, int tipo, int localidad, const QString& obs = QString()) {
    Ejecuta(QStringLiteral(
                "INSERT INTO ObraSocial (IdObra, Descripcion, IdTipo, Telefono, IdLocalidad, Observaciones) "
                "VALUES (?, ?, ?, ?, ?, ?)"),
            {id, descripcion, tipo, QStringLiteral("4400-%1").arg(id), localidad, obs});
}

QVariant Columna(int id, const QString& columna) {
    // The qualification is needed: inside this namespace the local function hides the helper of
    // the same name, so a plain call would look only at the two-argument version and not compile.
    // Cuenta below has the same need.
    return AbmPrueba::Columna(QStringLiteral("ObraSocial"), QStringLiteral("IdObra"), id, columna);
}

int Cuenta() {
    return AbmPrueba::Cuenta(QStringLiteral("ObraSocial"));
}

using Prueba::Elige;
} // namespace

// Qt Test runs each private slot as a case, with init before and cleanup after it, once per data
// row where a _data slot exists. A case calls Abre to open the screen as f, drives it through its
// widgets, and then checks three places: the widgets, the messages recorded in msg, and the
// ObraSocial table read back with Columna and Cuenta. Rows that must be there when the screen
// opens have to be inserted before Abre.
class TestFrmObra : public QObject, public Escenario<frmobra> {
    Q_OBJECT
    QComboBox* Tipo() { return f->findChild<QComboBox*>("DCboTipo"); }
    QComboBox* Localidad() { return f->findChild<QComboBox*>("DcboLocalidad"); }
    // Reads the descriptions from the recordset behind the grid, in list order, so a comparison
    // checks the filter, the joins and the sort together. The cast is unchecked: the grid must
    // exist and already hold a RecordsetModel, so call this only after Abre.
    QStringList DescripcionesLista() {
        auto* g = f->findChild<QTableView*>(Lista);
        auto* rs = static_cast<RecordsetModel*>(g->model())->Rs().get();
        QStringList r;
        for (int i = 0; i < rs->RecordCount(); ++i)
            r << rs->ValorEn(i, rs->IndiceCampo("Descripcion")).toString();
        return r;
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    // Rebuilds the same starting data for every case, so codes and counts can be written as
    // constants: five insurers here plus row 0 make the 6 that Cuenta returns, and the next free
    // code is 6.
    void init() {
        PreparaCaso();
        Ejecuta(
            "INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES (5, 'San Martín', 5000)");
        Ejecuta(
            "INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES (12, 'Villa Norte', 300)");
        Inserta(1, QStringLiteral("OSDE"), 2, 5, QStringLiteral("prepaga grande"));
        Inserta(2, QStringLiteral("PAMI"), 1, 12);
        // Locality 99 and, in the next row, type 9 do not exist. These two insurers are in the
        // table but drop out of any query that joins the missing side.
        Inserta(3, QStringLiteral("Sin Localidad"), 1, 99);
        Inserta(4, QStringLiteral("Sin Tipo"), 9, 5);
        // Holds "Osde" in the middle and in another case, which separates a match at the beginning
        // from a match anywhere.
        Inserta(5, QStringLiteral("Mutual del Osde"), 3, 12);
    }
    void cleanup() { CierraCaso(); }

    void cargaUneTipoYLocalidad() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Obra Social"));
        QCOMPARE(f->findChild<QGroupBox*>("Frame1")->title(), QStringLiteral("Obra Social"));
        QVERIFY(f->findChild<QGroupBox*>("Frame3"));
        QVERIFY(msg->vistos.isEmpty());
        // Row 0 and the insurers whose type or locality is missing are not listed.
        QCOMPARE(DescripcionesLista(), (QStringList{"Mutual del Osde", "OSDE", "PAMI"}));
        QCOMPARE(f->findChild<QLabel*>("lbltotal")->text(), QStringLiteral("3"));
        auto* g = f->findChild<QTableView*>(Lista);
        const QStringList titulos{"Código",    "Descripción", "Tipo O.S.", "Teléfono",     "Fax",
                                  "Calle",     "Número",      "Piso",      "Depto",        "Cod. Postal",
                                  "Localidad", "E-Mail",      "Contacto",  "Observaciones"};
        QHeaderView* h = g->horizontalHeader();
        QStringList vistos;
        // Walks the columns in the order shown on screen and translates each position to its model
        // column, skipping hidden ones, so the titles are compared as the user reads them.
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (!g->isColumnHidden(c)) vistos << g->model()->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(vistos, titulos);
        // Positions 2, 10 and 9 follow the list of titles above: type, locality, postal code. They
        // agree with logicalIndex only while no hidden column stands before them on screen.
        const int tipo = h->logicalIndex(2), localidad = h->logicalIndex(10), postal = h->logicalIndex(9);
        // Row 1 is OSDE, second in alphabetical order. Its record stores only type 2 and locality
        // 5, so the names and the postal code 5000 can only come from the joined tables.
        QCOMPARE(g->model()->index(1, tipo).data().toString(), QStringLiteral("Prepaga"));
        QCOMPARE(g->model()->index(1, localidad).data().toString(), QStringLiteral("San Martín"));
        QCOMPARE(g->model()->index(1, postal).data().toInt(), 5000);
        QCOMPARE(g->columnWidth(h->logicalIndex(13)), 443);

        // The pick lists: every type, every locality with row 0; the boxes they feed hidden.
        QCOMPARE(Tipo()->count(), 4);
        QCOMPARE(Localidad()->count(), 3);
        QCOMPARE(Localidad()->itemData(0).toString(), QStringLiteral("0"));
        QCOMPARE(Tipo()->currentIndex(), -1);
        // isHidden tells whether the widget itself was hidden, whatever the state of its parents;
        // a check on visibility would also pass for a box whose window is not shown.
        QVERIFY(f->findChild<QWidget*>("txtFields_2")->isHidden());
        QVERIFY(f->findChild<QWidget*>("txtFields_9")->isHidden());
        QCOMPARE(f->findChild<QLabel*>("lblLabels_2")->text(), QStringLiteral("Tipo:"));
        QVERIFY(!Tipo()->isEnabledTo(f)); // inside the data frame: only while adding or editing
        QVERIFY(f->findChild<QPlainTextEdit*>("txtFields_12"));
    }

    void altaConTipoYLocalidad() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // The proposed code follows the highest one in use, 5.
        QCOMPARE(Caja(f, 0), QStringLiteral("6"));
        QVERIFY(Tipo()->isEnabledTo(f));
        Escribe(f, 1, QStringLiteral("IOMA"));
        Escribe(f, 5, QStringLiteral("Calle d'Este"));
        Elige(Tipo(), QStringLiteral("Mutual"));
        Elige(Localidad(), QStringLiteral("Villa Norte"));
        // Choosing a text puts its code in the hidden box: Mutual is 3, Villa Norte is 12. The
        // save is then checked against these same numbers.
        QCOMPARE(Caja(f, 2), QStringLiteral("3"));
        QCOMPARE(Caja(f, 9), QStringLiteral("12"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(msg->Ultimo().titulo, QString()); // the program's own title
        QCOMPARE(Columna(6, "IdTipo").toInt(), 3);
        QCOMPARE(Columna(6, "IdLocalidad").toInt(), 12);
        // The apostrophe typed in the street is stored as a blank.
        QCOMPARE(Columna(6, "Calle").toString(), QStringLiteral("Calle d Este"));
        // A box left empty is saved as NULL, not as an empty text. isNull would also hold for a
        // missing row, but the columns checked above prove that the row exists.
        QVERIFY(Columna(6, "Telefono").isNull());
        QCOMPARE(f->findChild<QLabel*>("lbltotal")->text(), QStringLiteral("4"));
        QCOMPARE(Tipo()->currentIndex(), -1);
        QCOMPARE(Localidad()->currentIndex(), -1);
        QVERIFY(!f->EstaAgregando());
    }

    // Each row leaves out exactly one of the two choices, so the single message expected names the
    // one that is missing. The blank at the end of each message is part of the text compared.
    void faltaElegir_data() {
        QTest::addColumn<bool>("tipo");
        QTest::addColumn<bool>("localidad");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin tipo") << false << true << "Ingrese Tipo. ";
        QTest::newRow("sin localidad") << true << false << "Ingrese Localidad. ";
    }
    void faltaElegir() {
        QFETCH(bool, tipo);
        QFETCH(bool, localidad);
        QFETCH(QString, mensaje);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, QStringLiteral("IOMA"));
        if (tipo) Elige(Tipo(), QStringLiteral("Prepaga"));
        if (localidad) Elige(Localidad(), QStringLiteral("San Martín"));
        // The focus is placed on a box unrelated to the error, so that any move made by the failed
        // check would be noticed.
        auto* contacto = f->findChild<QLineEdit*>("txtFields_11");
        contacto->setText(QStringLiteral("Ana"));
        contacto->setFocus();
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QCOMPARE(f->focusWidget(), contacto); // the box is hidden: the focus stays
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Caja(f, 1), QStringLiteral("IOMA"));
        QCOMPARE(Caja(f, 11), QStringLiteral("Ana"));
        // The choice that was made survives the refusal and the one left out stays empty:
        // currentIndex is 0 or more exactly when this row chose a type.
        QCOMPARE(Tipo()->currentIndex() >= 0, tipo);
        QCOMPARE(Cuenta(), 6);
    }

    void duplicadoConUnBlanco() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // Replaces the proposed code with PAMI's. No type or locality is chosen, yet only the
        // duplicate is reported, so that check comes before the ones on the pick lists.
        Escribe(f, 0, QStringLiteral("2"));
        Escribe(f, 1, QStringLiteral("Otra"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"El Código 2 ya existe."});
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QVERIFY(f->EstaAgregando());
    }

    void editarCambiaObservacionesTipoYLocalidad() {
        Abre();
        CargaCodigo(f, "1");
        QCOMPARE(Caja(f, 1), QStringLiteral("OSDE"));
        QCOMPARE(Tipo()->currentText(), QStringLiteral("Prepaga"));
        QCOMPARE(Localidad()->currentText(), QStringLiteral("San Martín"));
        Prueba::Pulsa(f, "cmdModificar");
        // Only the notes change in this first edit. The type must still be 2 afterwards, which
        // shows that loading the record filled the hidden boxes and saving did not blank them.
        Escribe(f, 12, QStringLiteral("nueva nota"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Columna(1, "Observaciones").toString(), QStringLiteral("nueva nota"));
        QCOMPARE(Columna(1, "IdTipo").toInt(), 2);

        // The record is loaded again before the second edit, this time to change both choices and
        // leave the description alone.
        CargaCodigo(f, "1");
        Prueba::Pulsa(f, "cmdModificar");
        Elige(Tipo(), QStringLiteral("Otra"));
        Elige(Localidad(), QStringLiteral("Villa Norte"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Columna(1, "IdTipo").toInt(), 4);
        QCOMPARE(Columna(1, "IdLocalidad").toInt(), 12);
        QCOMPARE(Columna(1, "Descripcion").toString(), QStringLiteral("OSDE"));
        QCOMPARE(msg->Textos(), (QStringList{"Operación realizada", "Operación realizada"}));
    }

    // The loaded insurer is readable in the disabled data frame: captions, boxes and the
    // pick lists' choices.
    void registroLegibleEnNavegacion() {
        Abre();
        CargaCodigo(f, "1");
        QVERIFY(!Habilitado(f, "Frame1"));
        for (int i : {0, 1, 2, 3, 9, 12})
            QVERIFY2(TextoOscuro(f->findChild<QWidget*>(QStringLiteral("lblLabels_%1").arg(i))),
                     qPrintable(QString::number(i)));
        QVERIFY(TextoOscuro(f->findChild<QWidget*>("txtFields_1")));
        QVERIFY(TextoOscuro(Tipo()));
        QVERIFY(TextoOscuro(Localidad()));
    }

    // Both codes exist in the table, but the record load joins types and localities as the list
    // does, so each is answered as not found and the boxes stay empty.
    void noSeCargaSinTipoOLocalidad_data() {
        QTest::addColumn<QString>("codigo");
        QTest::newRow("sin localidad") << "3";
        QTest::newRow("sin tipo") << "4";
    }
    void noSeCargaSinTipoOLocalidad() {
        QFETCH(QString, codigo);
        Abre();
        CargaCodigo(f, codigo);
        QCOMPARE(msg->Textos(), QStringList{"Código no se encuentra"});
        QCOMPARE(Caja(f, 1), QString());
    }

    // With no record loaded both buttons give the same text but not the same title: deleting
    // passes an empty one, modifying passes a title of its own.
    void titulosDeSeleccioneRegistro() {
        Abre();
        Prueba::Pulsa(f, "cmdEliminar");
        Prueba::Pulsa(f, "cmdModificar");
        QCOMPARE(msg->Textos(), (QStringList{"Seleccione registro", "Seleccione registro"}));
        QCOMPARE(msg->vistos[0].titulo, QString());
        QCOMPARE(msg->vistos[1].titulo, QStringLiteral("Ordavia"));
        QCOMPARE(msg->vistos[0].estilo, 64);
    }

    void eliminarPreguntaPorLaObraSocial() {
        Abre();
        CargaCodigo(f, "2");
        Prueba::Pulsa(f, "cmdEliminar");
        // Two messages in order: the question, which carries the description of the loaded record,
        // and the result once the deletion is done.
        QCOMPARE(msg->Textos(), (QStringList{"¿Desea eliminar la Obra Social PAMI?", "Operación realizada"}));
        QCOMPARE(msg->vistos[0].estilo, 36);
        QCOMPARE(msg->vistos[0].titulo, QStringLiteral("Ordavia"));
        QCOMPARE(msg->vistos[1].titulo, QStringLiteral("Ordavia"));
        // An invalid value means that no row came back, unlike a NULL column in a row that exists.
        QVERIFY(!Columna(2, "Descripcion").isValid());
        QCOMPARE(DescripcionesLista(), (QStringList{"Mutual del Osde", "OSDE"}));
    }

    // An insurer a patient names is not deleted.
    void eliminarEnUso() {
        // Makes a patient row refer to PAMI, which is what must block the deletion.
        Ejecuta("UPDATE Padron SET IdObra = 2 WHERE IdPadron = 0");
        Abre();
        CargaCodigo(f, "2");
        Prueba::Pulsa(f, "cmdEliminar");
        // This is the only message: use is detected before the user is asked to confirm.
        QCOMPARE(msg->Textos(), QStringList{"No se puede eliminar: el registro está en uso."});
        QCOMPARE(msg->Ultimo().estilo, 48);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Ordavia"));
        QCOMPARE(Columna(2, "Descripcion").toString(), QStringLiteral("PAMI"));
        QCOMPARE(Cuenta(), 6);
    }

    // A save the database refuses is rolled back and shown; the screen stays adding with
    // everything typed and chosen, so "&Aceptar" can be pressed again.
    void grabacionRechazadaConservaLoEscrito() {
        // The trigger fires only on inserts, so the insurers already stored still load and list;
        // it makes the save below fail inside the database and not in the screen's own checks.
        Ejecuta(EnMariaDBTexto());
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, QStringLiteral("IOMA"));
        Elige(Tipo(), QStringLiteral("Mutual"));
        Elige(Localidad(), QStringLiteral("Villa Norte"));
        Prueba::Pulsa(f, "cmdAceptar");
        // Dropped before the first check, because a failed QCOMPARE leaves the function at once
        // and would skip it. The second save also needs it gone.
        Ejecuta(QStringLiteral("DROP TRIGGER rechaza"));
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, "rechazado");
        QVERIFY(f->EstaAgregando());
        // No transaction may stay open after the refusal, or the retry would start inside the
        // failed one.
        QVERIFY(!f->EnTransaccion());
        QCOMPARE(Caja(f, 0), QStringLiteral("6"));
        QCOMPARE(Caja(f, 1), QStringLiteral("IOMA"));
        QCOMPARE(Tipo()->currentText(), QStringLiteral("Mutual"));
        QCOMPARE(Cuenta(), 6);
        // Nothing is typed again: the retry saves with the code, description and choices kept from
        // the first attempt.
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        QCOMPARE(Columna(6, "Descripcion").toString(), QStringLiteral("IOMA"));
        QCOMPARE(Columna(6, "IdTipo").toInt(), 3);
    }

    // In an ordinary combo box, typing "Pre" would jump to Prepaga. Here the keys must change
    // neither the choice nor the hidden type box.
    void teclasEnLasListasSeDescartan() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Tipo()->setFocus();
        Prueba::Teclea(Tipo(), QStringLiteral("Pre"));
        QCOMPARE(Tipo()->currentIndex(), -1);
        QCOMPARE(Caja(f, 2), QString());
    }

    // The pick lists are filled when the screen opens. A locality added later is not offered even
    // on starting a new record, only after the screen is built again.
    void localidadNuevaSeOfreceAlReabrir() {
        Abre();
        Ejecuta("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES (30, 'Cosquín', 5166)");
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(Localidad()->findText(QStringLiteral("Cosquín")), -1);
        // Destroys the screen, so the next Abre has to create another and read the localities
        // afresh.
        delete f.data();
        Abre();
        QVERIFY(Localidad()->findText(QStringLiteral("Cosquín")) >= 0);
    }

    // The list matches the beginning; the listing contains, and leaves out only the
    // insurers without a locality.
    void filtroEImpresion() {
        // The folder and its PDFs are removed when this object goes out of scope, so their text
        // has to be read before the function ends.
        QTemporaryDir pdfs;
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        Abre();
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), QStringLiteral("osde"));
        // "osde" finds OSDE whatever the case, but not Mutual del Osde, where it comes at the end.
        QCOMPARE(DescripcionesLista(), QStringList{"OSDE"});
        // Printed once with the filter and once without, giving salidas[0] and salidas[1] in that
        // order.
        Prueba::Pulsa(f, "cmdImprimir");
        f->findChild<QLineEdit*>("txtfiltro")->clear();
        Prueba::Pulsa(f, "cmdImprimir");
        QCOMPARE(msg->vistos.size(), 0);
        const auto salidas = ModCrystal::SalidasPruebas();
        QCOMPARE(salidas.size(), 2);
        QCOMPARE(salidas[0].titulo, QStringLiteral("Listado de Obras Sociales."));
        QCOMPARE(QFileInfo(salidas[0].plantilla).fileName(), QStringLiteral("ObraSocial.rpt"));
        const QString conFiltro = Prueba::TextoPdf(salidas[0].pdf);
        // The same "osde" brings both insurers into the listing, one more than the grid showed.
        QVERIFY2(conFiltro.contains("Mutual del Osde") && conFiltro.contains("OSDE"), qPrintable(conFiltro));
        QVERIFY(!conFiltro.contains("PAMI"));
        const QString todo = Prueba::TextoPdf(salidas[1].pdf);
        // Sin Tipo is printed although the grid leaves it out: the listing does not require an
        // existing type.
        QVERIFY2(todo.contains("Sin Tipo") && todo.contains("PAMI") && todo.contains("Villa Norte"),
                 qPrintable(todo));
        QVERIFY(!todo.contains("Sin Localidad"));
    }

    void seAbrePorSuNombre() {
        // Screens are opened by name here, so the patient screens have to be registered first.
        RegistraPantallasPacientes();
        QWidget* a = Ventanas::AbrePantalla("frmobra");
        QVERIFY(qobject_cast<frmobra*>(a));
        // Opening the same name again returns the window already open, not a second one.
        QCOMPARE(Ventanas::AbrePantalla("frmobra"), a);
        QVERIFY(Ventanas::AbrePantalla("frmlocalidades"));
        // These windows were not opened through Abre, so the case unloads them itself.
        Ventanas::DescargaTodas();
    }

  private:
    // Returns the trigger that refuses every insert into ObraSocial, in the syntax of the engine
    // in use: SIGNAL for MariaDB, RAISE for SQLite. Both raise the text "rechazado", which the
    // case looks for in the message shown.
    static QString EnMariaDBTexto() {
        return Prueba::EnMariaDB()
                   ? QStringLiteral("CREATE TRIGGER rechaza BEFORE INSERT ON ObraSocial FOR EACH ROW "
                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rechazado'")
                   : QStringLiteral("CREATE TRIGGER rechaza BEFORE INSERT ON ObraSocial "
                                    "BEGIN SELECT RAISE(ABORT, 'rechazado'); END");
    }
};

// Supplies main and the application object that widgets need. The class is declared in a .cpp with
// Q_OBJECT, so its moc file has to be included after it.
QTEST_MAIN(TestFrmObra)
#include "tst_frmobra.moc"
