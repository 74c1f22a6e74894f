// Stock comments per food group: a member of the record-maintenance pattern whose group
// is picked by name, and whose row 0 is never listed, printed or changed.
#include "core/base/mensajes.h"
#include "core/reports/informes.h"
#include "core/screens/listacodigos.h"
#include "foods/frmcomentarios.h"
#include "tests/common/disposicion.h"
#include "tests/foods/alimentos_prueba.h"
#include "tests/foods/nutrientes_prueba.h"

#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace AlimentosPrueba;
using namespace ModZelt;

// Drives the food-group comments screen as a user would, through its buttons, boxes and lists,
// then checks the messages shown, the rows stored and the text printed. Each test starts from rows
// that init writes straight into the tables, and opens the form itself, so that it can first
// change rows, rights or forced failures. After opening, f is the form under test and msg holds
// the messages it showed, which the checks read in order. Keys matter throughout: the list goes by
// group key, so list row 0 is comment 2 and list row 1 is comment 1.
class TestFrmComentarios : public QObject, public Escenario<frmComentarios> {
    Q_OBJECT

    void Abre() {
        // The qualified name is needed: a plain Abre() here would call this same method again
        // without end.
        Escenario::Abre();
        Prueba::EsperaVentana(f, true);
    }
    QTableView* Lista() { return f->findChild<QTableView*>("DG1"); }
    // Finds the column by its heading, so a test does not depend on the column's position. A
    // heading that is not there leaves c at columnCount(), outside the model, and the texts come
    // back empty: the comparison then fails instead of reading another column.
    QStringList Columna(const QString& campo) {
        auto* m = Lista()->model();
        int c = 0;
        while (c < m->columnCount() && m->headerData(c, Qt::Horizontal).toString() != campo)
            ++c;
        QStringList r;
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->index(i, c).data().toString();
        return r;
    }
    // Writes straight to the table, past the screen's checks. That is what lets init store a
    // comment whose group does not exist.
    void Comentario(int id, int grupo, const QString& texto) {
        Ejecuta(QStringLiteral("INSERT INTO nComentarios (IdRegistro, IdGrupo, Comentario) VALUES (?, ?, ?)"),
                {id, grupo, texto});
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    // Runs before each test and each data row, so the keys below can be counted on. With row 0 the
    // table holds five rows and the next free key is 5; the counts and new keys expected in the
    // tests come from this.
    void init() {
        PreparaCaso();
        Grupo(1, QStringLiteral("Lácteos"));
        Grupo(2, QStringLiteral("Carnes"));
        Grupo(3, QStringLiteral("Cereales"));
        Comentario(1, 2, QStringLiteral("Sin grasa visible"));
        Comentario(2, 1, QStringLiteral("Descremados"));
        Comentario(3, 2, QStringLiteral("A la plancha"));
        // No group 9 is created above, so this comment has no group name to show. It is counted in
        // the table but not in the list.
        Comentario(4, 9, QStringLiteral("De un grupo borrado"));
    }
    // Qt Test calls this even after a failed check, so a failure forced with Falla in one test
    // does not reach the next one.
    void cleanup() {
        CierraCaso();
        QuitaFalla();
    }

    // Row 0, and a comment whose group is gone, are not listed; the list goes by group key.
    void listaSinLaFilaCero() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Comentarios"));
        QCOMPARE(f->findChild<QGroupBox*>("Frame1")->title(), QStringLiteral("Comentarios"));
        QCOMPARE(f->findChild<QLabel*>("Label4")->text(), QStringLiteral(" Que el campo Grupo contenga:"));
        // Of the five rows, row 0 and comment 4 drop out, which leaves 3.
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("3"));
        // Lácteos has key 1 and Carnes key 2. By name the order would be the reverse, so this
        // tells order by key from order by name. Cereales has no comment and gives no row.
        QCOMPARE(Columna("Grupo"), (QStringList{"Lácteos", "Carnes", "Carnes"}));
        QStringList titulos;
        // The model carries more columns than the user sees, so the hidden ones are skipped before
        // the headings are counted.
        for (int c = 0; c < Lista()->model()->columnCount(); ++c)
            if (!Lista()->isColumnHidden(c))
                titulos << Lista()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos.size(), 2);
        QVERIFY(titulos.contains("Grupo") && titulos.contains("Comentario"));
        // The key is never typed: neither key box is shown.
        QVERIFY(f->findChild<QWidget*>("txtCodigo")->isHidden());
        QVERIFY(f->findChild<QWidget*>("txtFields_0")->isHidden());
        QVERIFY(f->findChild<QWidget*>("lblLabels_0")->isHidden());
        QVERIFY(f->findChild<QWidget*>("cmdVisualiza")->isHidden());
        QVERIFY(msg->vistos.isEmpty());
    }

    ListaCodigos* Combo() { return f->findChild<ListaCodigos*>("cboGrupo"); }
    // Reads the stored row by its key, so the checks see what reached the table and not what the
    // boxes still show.
    QVariant Dato(int id, const char* columna) {
        return AbmPrueba::Columna("nComentarios", "IdRegistro", id, columna);
    }

    // The first comment of a table holding only row 0 takes key 1; apostrophes become
    // blanks, line breaks stay, and the group picked by name is stored by its key.
    void nuevoConElGrupoElegido() {
        Ejecuta(QStringLiteral("DELETE FROM nComentarios WHERE IdRegistro <> 0"));
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(Caja(f, 0), QStringLiteral("1"));
        // Adding starts at the group list, since the key is proposed by the screen and its box is
        // hidden.
        QCOMPARE(QApplication::focusWidget(), Combo());
        Elige(Combo(), QStringLiteral("Cereales"));
        // One text covers both rules: the apostrophe in d'harina has to come back as a blank,
        // while the \n has to come back as it was.
        Escribe(f, 1, QStringLiteral("Preferir los d'harina integral\nSin azúcar agregado"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Dato(1, "IdGrupo").toInt(), 3);
        QCOMPARE(Dato(1, "Comentario").toString(),
                 QStringLiteral("Preferir los d harina integral\nSin azúcar agregado"));
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("1"));
        // A successful save ends the add mode and empties the group list, so the next comment does
        // not start with the group of this one.
        QVERIFY(!f->EstaAgregando());
        QCOMPARE(Combo()->currentText(), QString());
    }

    // The first row leaves both entries blank and expects one message, which fixes that the
    // comment is checked before the group. Two blanks count as empty in either entry. In the last
    // row, Carne is only the beginning of the entry Carnes, so it is not a value of the list.
    void validacionesEnOrden_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        QTest::newRow("todo vacío: primero el comentario") << "  "
                                                           << ""
                                                           << "Ingrese Descripción. "
                                                           << "txtFields_1";
        QTest::newRow("sin grupo") << "Asados"
                                   << "  "
                                   << "Ingrese Grupo . "
                                   << "cboGrupo";
        QTest::newRow("grupo que no está") << "Asados"
                                           << "Carne"
                                           << "Ingrese un valor de la lista"
                                           << "cboGrupo";
    }
    void validacionesEnOrden() {
        QFETCH(QString, texto);
        QFETCH(QString, grupo);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, texto);
        // Sets the text as if typed, without picking an entry. Elige could not be used here, as
        // two of the rows hold a group that the list does not offer.
        Combo()->setEditText(grupo);
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        // The focus may arrive only after pending events are handled, so the comparison is retried
        // for a while. The inner test covers the moments when no widget has the focus.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                     foco);
        QVERIFY(f->EstaAgregando());
        // Row 0 and the four comments of init: the refused save added nothing. The form also stays
        // in add mode, so the entry can be corrected.
        QCOMPARE(AbmPrueba::Cuenta("nComentarios"), 5);
    }

    // A group name typed is taken only when it equals an entry exactly.
    void grupoEscrito_data() {
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<bool>("aceptado");
        QTest::newRow("igual a una entrada") << "Carnes" << true;
        QTest::newRow("otra mayúscula") << "carnes" << false;
        QTest::newRow("parcial") << "Car" << false;
        QTest::newRow("blanco de más") << "Carnes " << false;
    }
    void grupoEscrito() {
        QFETCH(QString, escrito);
        QFETCH(bool, aceptado);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // The typed name is checked when the focus leaves the list, before any save. The list must
        // therefore hold the focus first, or moving to the comment box would not count as leaving
        // it.
        Combo()->setFocus();
        Combo()->setEditText(escrito);
        f->findChild<QWidget*>("txtFields_1")->setFocus();
        if (!aceptado) {
            QCOMPARE(msg->Textos(), QStringList{"Ingrese un valor de la lista"});
            QCOMPARE(msg->Ultimo().estilo, 64);
            // The refused name sends the user back to the list. The retry is needed because the
            // focus is moved again after the change of focus that set off the check.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Combo()));
            return;
        }
        QVERIFY(msg->vistos.isEmpty());
        Escribe(f, 1, QStringLiteral("A la parrilla"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // The highest key of init is 4, so the new comment has key 5. Carnes was typed, not
        // picked, and still has to be stored as key 2.
        QCOMPARE(Dato(5, "IdGrupo").toInt(), 2);
    }

    // A loaded comment whose list is left untouched keeps its group.
    void editarConservaElGrupo() {
        Abre();
        // List row 0 is comment 2, the only one of group 1. Just the text is rewritten below, so
        // the group key saved has to come from the load itself.
        AbmPrueba::ClicFila(f, "DG1", 0);
        QCOMPARE(Combo()->currentText(), QStringLiteral("Lácteos"));
        Prueba::Pulsa(f, "cmdModificar");
        Escribe(f, 1, QStringLiteral("Descremados o parcialmente descremados"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Dato(2, "IdGrupo").toInt(), 1);
        QCOMPARE(Dato(2, "Comentario").toString(), QStringLiteral("Descremados o parcialmente descremados"));
    }

    // A group added elsewhere is offered at the next drop-down; the text shown stays.
    void grupoNuevoAlDesplegar() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        Combo()->setEditText(QStringLiteral("Fru"));
        // The group is added after the form has opened and filled its list, so only a refill at
        // the drop-down can bring it in.
        Grupo(4, QStringLiteral("Frutas"));
        Combo()->showPopup();
        QVERIFY(Combo()->findText(QStringLiteral("Frutas")) >= 0);
        // Fru is the beginning of the new entry Frutas. The refill must neither complete it nor
        // clear it, or the user would lose what was being typed.
        QCOMPARE(Combo()->currentText(), QStringLiteral("Fru"));
        Combo()->hidePopup();
    }

    // Only the first letters of a group's name match, whatever the label says.
    void filtroEmpiezaConElGrupo() {
        Abre();
        auto* filtro = f->findChild<QLineEdit*>("txtfiltro");
        Prueba::Teclea(filtro, QStringLiteral("car"));
        // Both Carnes comments match, although the filter was typed in lower case.
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("2"));
        filtro->clear();
        // These letters are inside Lácteos but not at its start, so a filter that looked for any
        // part of the name would find one row here and not 0. The red background marks a filter
        // without results.
        Prueba::Teclea(filtro, QStringLiteral("ctEos"));
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("0"));
        QCOMPARE(filtro->palette().color(QPalette::Base), QColor(Qt::red));
        filtro->clear();
        // Emptying the box is enough to bring back the three rows; no key has to be pressed.
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("3"));
    }

    // The printed catalogue holds every comment but row 0, by group, with the heading.
    void imprimeSinLaFilaCero() {
        Ejecuta(QStringLiteral("UPDATE nComentarios SET Comentario = 'RESERVADO' WHERE IdRegistro = 0"));
        // Gives row 0 a group that exists. Without this it could be missing from the print merely
        // for lack of a group, and the test would not show that it is left out by its key.
        Ejecuta(QStringLiteral("UPDATE nComentarios SET IdGrupo = 1 WHERE IdRegistro = 0"));
        // The folder is removed when this object goes out of scope, so it has to last until the
        // report's text has been read below.
        QTemporaryDir pdfs;
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        Abre();
        // The filter of the list does not narrow the printed catalogue.
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), QStringLiteral("Lác"));
        Prueba::Pulsa(f, "cmdImprimir");
        QCOMPARE(msg->Textos(), QStringList{});
        const QString texto =
            Prueba::TextoInformeUnico(QStringLiteral("Comentarios.rpt"), QStringLiteral("Comentarios."));
        // The texts to find are the report title, the heading and each listed comment with its
        // group. When one is missing, the failure message names it.
        for (const char* t : {"Comentarios.", "Consultorio Central", "Lácteos", "Descremados", "Carnes",
                              "Sin grasa visible", "A la plancha"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        QVERIFY(!texto.contains("RESERVADO"));
        QVERIFY(!texto.contains("De un grupo borrado"));
        // Group 1 is printed before group 2, as in the list; by name, Carnes would come first.
        QVERIFY(texto.indexOf("Lácteos") < texto.indexOf("Carnes"));
        // The record set shared with the report must be let go once the print is done, so nothing
        // is left in it for the next report.
        QVERIFY(ModZelt::RsInforme == nullptr);
    }

    // Without a PDF folder the report opens in a preview window under its caption.
    void imprimeEnVistaPrevia() {
        Abre();
        Prueba::Pulsa(f, "cmdImprimir");
        QCOMPARE(msg->Textos(), QStringList{});
        const QList<QWidget*> vistas = ModCrystal::VistasPrevias();
        QCOMPARE(vistas.size(), 1);
        QCOMPARE(vistas.first()->windowTitle(), QStringLiteral("Comentarios."));
        // The preview is a window of its own that the print leaves open, so it is deleted here to
        // keep it out of later tests.
        for (QWidget* w : vistas)
            delete w;
    }

    void eliminarPreguntaPorElTexto() {
        Abre();
        AbmPrueba::ClicFila(f, "DG1", 1);
        QCOMPARE(Caja(f, 1), QStringLiteral("Sin grasa visible"));
        Prueba::Pulsa(f, "cmdEliminar");
        // value() gives an empty message when there are fewer than expected, so a missing question
        // fails the comparison instead of reading past the end of the list. No answer is set here,
        // and the delete goes on with the default one.
        QCOMPARE(msg->vistos.value(0).texto, QStringLiteral("¿Desea eliminar Sin grasa visible ?"));
        QCOMPARE(msg->vistos.value(0).estilo, 36);
        QCOMPARE(msg->vistos.value(1).texto, QStringLiteral("Operación realizada"));
        // The key column of an existing row always has a value, so an invalid result means the row
        // is gone.
        QVERIFY(!AbmPrueba::Columna("nComentarios", "IdRegistro", 1, "IdRegistro").isValid());
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("2"));
        QCOMPARE(Caja(f, 1), QString());
    }

    // A comment that composition or recipe lines name is not deleted.
    void eliminarComentarioEnUso_data() {
        QTest::addColumn<QString>("tabla");
        QTest::newRow("líneas de una tabla") << "nTablaCaloriasDetalles";
        QTest::newRow("líneas de una receta") << "nRecetasDetalles";
    }
    void eliminarComentarioEnUso() {
        QFETCH(QString, tabla);
        // The row that names comment 2 is in place before the delete is tried, held by a local
        // object so that it lasts through the whole test.
        NutrientesPrueba::FilaQueNombra uso(tabla, QStringLiteral("IdComentario"), 2);
        Abre();
        AbmPrueba::ClicFila(f, "DG1", 0);
        QCOMPARE(Caja(f, 0), QStringLiteral("2"));
        Prueba::Pulsa(f, "cmdEliminar");
        // This is the only message, so the refusal comes in place of the question and the user is
        // not asked about a delete that cannot be done.
        QCOMPARE(msg->Textos(), QStringList{"No se puede eliminar: el registro está en uso."});
        QCOMPARE(msg->Ultimo().estilo, 48);
        QVERIFY(AbmPrueba::Columna("nComentarios", "IdRegistro", 2, "IdRegistro").isValid());
    }

    void eliminarSinComentarioCargado() {
        Abre();
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(AbmPrueba::Cuenta("nComentarios"), 5);
    }

    void borradoRechazadoSeInformaConError() {
        // The condition limits the forced failure to comment 2, which is the one in list row 0.
        Falla("nComentarios", "DELETE", "OLD.IdRegistro = 2");
        Abre();
        AbmPrueba::ClicFila(f, "DG1", 0);
        Prueba::Pulsa(f, "cmdEliminar");
        // First the question, then the failure; no message of success may follow.
        QCOMPARE(msg->vistos.size(), 2);
        Prueba::MuestraFalla(*msg, "fallo forzado", QStringLiteral("Error"));
    }

    // While adding or editing the list takes no click and the filter stays usable.
    void listaDeshabilitadaAlEditar() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // The proposed key is one above the highest stored, 4. Comment 4 counts for this even
        // though the list leaves it out.
        QCOMPARE(Caja(f, 0), QStringLiteral("5"));
        QVERIFY(!AbmPrueba::Usable(f, "DG1"));
        QVERIFY(AbmPrueba::Usable(f, "txtfiltro"));
        Prueba::Pulsa(f, "cmdCancelar");
        // Browse mode without the Editar right (read at the next change of mode): a click
        // loads nothing.
        AbmPrueba::Derechos(QStringLiteral("frmComentarios"), 1, 0, 1, 1);
        // Adding and cancelling changes the mode twice, which is what makes the form read the
        // right just withdrawn.
        Prueba::Pulsa(f, "cmdAgregar");
        Prueba::Pulsa(f, "cmdCancelar");
        // Confirms that the change of rights took effect before the click; otherwise an empty box
        // could have another cause.
        QVERIFY(!AbmPrueba::Habilitado(f, "cmdModificar"));
        AbmPrueba::ClicFila(f, "DG1", 0);
        QCOMPARE(Caja(f, 0), QString());
    }

    // As the README shows it, with every text whole: a comment picked in the list.
    void captura() {
        Ejecuta(QStringLiteral(
            "UPDATE nAlimentosGrupos SET Descripcion = 'Cereales y derivados' WHERE IdGrupo = 3"));
        Ejecuta(QStringLiteral(
            "UPDATE nComentarios SET Comentario = 'Sin grasa visible, a la plancha o al horno' "
            "WHERE IdRegistro = 1"));
        // Comment 3 moves to the third group, so each listed comment now has a group of its own,
        // and list row 1 is still comment 1 with its long text.
        Ejecuta(
            QStringLiteral("UPDATE nComentarios SET IdGrupo = 3, Comentario = 'Preferir integrales' WHERE "
                           "IdRegistro = 3"));
        Abre();
        AbmPrueba::ClicFila(f, "DG1", 1);
        const QStringList cortados = Prueba::TextosCortados(f);
        // Checked before the picture is taken: a failed check leaves the test, so no picture with
        // cut texts is saved.
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("comentarios"));
    }
};

// Supplies main() with the application object that widgets need. The .moc file has to be included
// after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestFrmComentarios)
#include "tst_frmcomentarios.moc"
