// The users screen: a member of the record-maintenance pattern whose every save also writes
// the user's rights from the module catalogue, on a catalogue of three modules.
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/users/usuarios_prueba.h"
#include "users/frmusuarios.h"
#include "users/pantallas.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/claves.h"
#include "core/database/conexion.h"
#include "core/shell/chequea.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace AbmPrueba;
using namespace ModZelt;
using namespace UsuariosPrueba;

namespace {
// Object name of the grid, looked up with findChild.
const QString Lista = QStringLiteral("DgUsuarios");
// Habilitados() answers in this order, so the expected lists of buttons below have to keep it too.
const QStringList Botones = {"cmdAgregar",  "cmdAceptar",   "cmdCancelar",   "cmdModificar", "cmdEliminar",
                             "cmdImprimir", "cmdVisualiza", "cmdContraseña", "cmdSalir"};

// Reads one column of a user straight from the table, past the screen. The tests take an invalid
// value as "no such user" and a null one as an empty column, so isValid() and isNull() are not
// interchangeable here.
QVariant Columna(int id, const QString& columna) {
    return AbmPrueba::Columna(QStringLiteral("nUsuarios"), QStringLiteral("IdUsuario"), id, columna);
}

using Prueba::Elige;

// The buttons that can be pressed now, as names. Comparing the whole list catches a button wrongly
// on as well as one wrongly off.
QStringList Habilitados(QWidget* f) {
    QStringList r;
    for (const QString& b : Botones)
        if (Habilitado(f, b)) r << b;
    return r;
}
} // namespace

// Drives the real form by object names, reads the result back from the database and checks the
// messages collected in msg. Each test starts from init()'s users and catalogue, opens the form
// with Abre() and acts on f. QObject has to stay the first base class, as moc requires.
class TestFrmUsuarios : public QObject, public Escenario<frmusuarios> {
    Q_OBJECT
    QComboBox* Categoria() { return f->findChild<QComboBox*>("cboCategoria"); }
    // The widget itself. Inside the class this name hides AbmPrueba::Caja, which gives a box's
    // text, so the tests write that one with its namespace.
    QWidget* Caja(int i) { return f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(i)); }
    // True only when both the box and its label show. isVisibleTo(f) asks about visibility within
    // the form and does not depend on the window being on screen.
    bool MatriculaVisible() {
        return Caja(6)->isVisibleTo(f) && f->findChild<QLabel*>("lblLabels_6")->isVisibleTo(f);
    }
    // Takes the rows from the recordset behind the grid's model, in list order, so it can also
    // read a column that the grid hides, such as IdUsuario.
    QStringList Lista_(const QString& campo) {
        auto* rs = static_cast<RecordsetModel*>(f->findChild<QTableView*>(Lista)->model())->Rs().get();
        QStringList r;
        for (int i = 0; i < rs->RecordCount(); ++i)
            r << rs->ValorEn(i, rs->IndiceCampo(campo)).toString();
        return r;
    }
    // Waits until the window is active, because the tests that follow check the keyboard focus. A
    // failed QVERIFY here leaves only this helper; the calling test goes on, already marked as
    // failed.
    void Abre() {
        Escenario::Abre();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    // Nuevo with the boxes filled in.
    void Llena(const QString& login, const QString& nombre, const QString& categoria) {
        // Pressing the button first matters: it starts the addition and proposes the code, which
        // stays as proposed. Nothing is saved here, and an empty categoria leaves the combo
        // without a choice.
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, login);
        Escribe(f, 3, nombre);
        if (!categoria.isEmpty()) Elige(Categoria(), categoria);
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    // User 1 already exists and is only renamed, so the list sorts as Administrador, Ana Pérez,
    // Luis Gómez and the next free number is 4. Ana takes the default category, which the tests
    // below see as Profesionales. No rights are written for users 2 and 3: a test that needs some
    // adds them itself.
    void init() {
        PreparaCaso();
        Catalogo();
        Usuario(2, QStringLiteral("ANA"), QStringLiteral("Ana Pérez"));
        Usuario(3, QStringLiteral("LUIS"), QStringLiteral("Luis Gómez"), QStringLiteral("Administrativos"));
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Nombre = 'Administrador' WHERE IdUsuario = 1"));
    }
    // Runs after a failed test as well, so neither a forced failure nor the remote mode reaches
    // the next one.
    void cleanup() {
        CierraCaso();
        QuitaFalla();
        CodigoEdicion = 0;
    }

    void cargaLaListaSinLaFilaCero() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Usuarios"));
        QCOMPARE(f->findChild<QGroupBox*>("Frame1")->title(), QStringLiteral("Usuarios"));
        // Sorted by full name, not by number or login.
        QCOMPARE(Lista_("Nombre"), (QStringList{"Administrador", "Ana Pérez", "Luis Gómez"}));
        QCOMPARE(Total(f), QStringLiteral("3"));
        auto* g = f->findChild<QTableView*>(Lista);
        QHeaderView* h = g->horizontalHeader();
        QStringList vistos;
        QList<int> anchos;
        // Walks the columns as they are seen: v is the place on screen and logicalIndex turns it
        // into the model's column. Hidden columns are skipped, so captions and widths are checked
        // in the order shown.
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (g->isColumnHidden(c)) continue;
            vistos << g->model()->headerData(c, Qt::Horizontal).toString();
            anchos << g->columnWidth(c);
        }
        QCOMPARE(vistos,
                 (QStringList{"Usuario", "Nombre ", "Nombre Usuario", "Nivel de Usuario", "Matrícula"}));
        QCOMPARE(anchos, (QList<int>{51, 159, 179, 178, 60}));
        QVERIFY(!Lista_("IdUsuario").contains("0"));
        QCOMPARE(f->findChild<QLabel*>("Label4")->text(), QStringLiteral(" Que el campo Nombre contenga:"));

        // The place in this list is the label's index; label 2 has no text.
        const QStringList captions = {"Código:",        "Nombre de Usuario:", "",          "Nombre:",
                                      "Observaciones:", "Nivel de Usuario:",  "Matrícula:"};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblLabels_%1").arg(i))->text(), captions[i]);
        // Box 5 is hidden but label 5 is not in the next loop: "Nivel de Usuario:" stays in view
        // and captions the category combo.
        for (int i : {2, 4, 5})
            QVERIFY(!Caja(i)->isVisibleTo(f));
        for (int i : {2, 4})
            QVERIFY(!f->findChild<QLabel*>(QStringLiteral("lblLabels_%1").arg(i))->isVisibleTo(f));
        QVERIFY(!MatriculaVisible());
        QVERIFY(Caja(3)->y() < Caja(1)->y()); // the name stands above the login name
        QCOMPARE(Categoria()->count(), 2);
        QCOMPARE(Categoria()->itemText(0), QStringLiteral("Profesionales"));
        QCOMPARE(Categoria()->itemText(1), QStringLiteral("Administrativos"));
        QVERIFY(!Habilitado(f, "Frame1"));
        // At rest cmdAceptar and cmdCancelar are the two that are off; they belong to an addition
        // or a modification under way.
        QCOMPARE(Habilitados(f), (QStringList{"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir",
                                              "cmdVisualiza", "cmdContraseña", "cmdSalir"}));
        QCOMPARE(Prueba::FallaDisposicion(f->findChild<QWidget*>("PanelBotones")), QString());
        // The remark wraps within its place.
        auto* aviso = f->findChild<QLabel*>("lblAviso");
        // The height the wrapped text needs at the label's present width must fit the label's own
        // height, or the last line would be cut.
        QVERIFY(aviso->heightForWidth(aviso->width()) <= aviso->height());
        QVERIFY(f->findChild<QWidget*>("Frame1")->rect().contains(aviso->geometry()));
        QVERIFY(msg->vistos.isEmpty());
    }

    // Each category gets its level, its registration number and its view rights.
    void alta_data() {
        // A right reads "module:flags", five flags for each module. The two categories differ in
        // one flag, the last of module 10: 11111 for a professional and 11110 for an
        // administrative user. An invalid matricula means that no number is typed.
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QVariant>("matricula");
        QTest::addColumn<QStringList>("derechos");
        QTest::newRow("profesional") << "Profesionales" << 1 << QVariant("MP 1234")
                                     << QStringList{"10:11111", "20:00011", "30:10111"};
        QTest::newRow("administrativo")
            << "Administrativos" << 2 << QVariant() << QStringList{"10:11110", "20:00011", "30:10111"};
    }
    void alta() {
        QFETCH(QString, categoria);
        QFETCH(int, nivel);
        QFETCH(QVariant, matricula);
        QFETCH(QStringList, derechos);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        // The proposed code follows the highest user, 3.
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("4"));
        QCOMPARE(f->focusWidget(), Caja(3));
        QVERIFY(!Habilitado(f, "cmdContraseña"));
        Escribe(f, 3, QStringLiteral("Marta Ruiz"));
        Escribe(f, 1, QStringLiteral("MARTA"));
        Elige(Categoria(), categoria);
        // The number's visibility answers to the choice in the combo at once, before anything is
        // saved.
        QCOMPARE(MatriculaVisible(), nivel == 1);
        if (matricula.isValid()) Escribe(f, 6, matricula.toString());
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(Columna(4, "NombreUsuario").toString(), QStringLiteral("MARTA"));
        QCOMPARE(Columna(4, "Nombre").toString(), QStringLiteral("Marta Ruiz"));
        QCOMPARE(Columna(4, "NivelUsuario").toInt(), nivel);
        QCOMPARE(Columna(4, "Categoria").toString(), categoria);
        // When no number was typed the column is expected as a string variant without text. A
        // plain QVariant() would not do, since that is what a user who does not exist gives.
        QCOMPARE(Columna(4, "Matricula"),
                 matricula.isValid() ? matricula : QVariant(QMetaType::fromType<QString>()));
        // The remarks box is hidden and the password has its own dialog, so an addition leaves
        // both columns null.
        QVERIFY(Columna(4, "Observaciones").isNull());
        QVERIFY(Columna(4, "ClaveAcceso").isNull());
        QCOMPARE(Derechos(4), derechos);
        // Saving ends the addition and empties the boxes, ready for the next one.
        QVERIFY(!f->EstaAgregando());
        QCOMPARE(AbmPrueba::Caja(f, 0), QString());
        QCOMPARE(Categoria()->currentText(), QString());
        QCOMPARE(Total(f), QStringLiteral("4"));
        // The list moves to its last row after an addition.
        auto* g = f->findChild<QTableView*>(Lista);
        // Rows count from 0, so 3 is the fourth and last user.
        QCOMPARE(g->currentIndex().row(), 3);
    }

    // The checks in order, each with its message and the box it focuses; nothing is written.
    void validaciones_data() {
        // An expected message also fixes the order of the checks: the first two rows break several
        // rules at once and only the earliest one is reported. The other four break a single rule
        // each.
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        // The code 2 is taken, "ana" is taken too, and name and category are empty; the code wins.
        QTest::newRow("código repetido antes que el usuario") << "2"
                                                              << "ana"
                                                              << ""
                                                              << ""
                                                              << "El Código 2 ya existe."
                                                              << "txtFields_0";
        // The login is compared without regard to case or outer blanks, so " ana " clashes with
        // ANA, while the message quotes it as typed. The name and the category are empty as well,
        // so the clash is looked for before the missing data.
        QTest::newRow("usuario repetido, en otra letra y con blancos")
            << "4"
            << " ana "
            << ""
            << ""
            << "El nombre de Usuario ' ana ' ya existe."
            << "txtFields_1";
        // A code of blanks counts as no code, and likewise a login of blanks in the next row.
        QTest::newRow("sin código") << " "
                                    << "EVA"
                                    << "Eva"
                                    << "Profesionales"
                                    << "Ingrese Código. "
                                    << "txtFields_0";
        QTest::newRow("sin usuario") << "4"
                                     << "  "
                                     << "Eva"
                                     << "Profesionales"
                                     << "Ingrese Nombre de Usuario. "
                                     << "txtFields_1";
        QTest::newRow("sin nombre") << "4"
                                    << "EVA"
                                    << ""
                                    << "Profesionales"
                                    << "Ingrese Nombre. "
                                    << "txtFields_3";
        QTest::newRow("sin nivel") << "4"
                                   << "EVA"
                                   << "Eva"
                                   << ""
                                   << "Ingrese Nivel de Usuario. "
                                   << "cboCategoria";
    }
    void validaciones() {
        QFETCH(QString, codigo);
        QFETCH(QString, login);
        QFETCH(QString, nombre);
        QFETCH(QString, categoria);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Abre();
        Llena(login, nombre, categoria);
        // After Llena(), because starting the addition writes the proposed code into this box and
        // would replace the row's own.
        Escribe(f, 0, codigo);
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QCOMPARE(f->focusWidget()->objectName(), foco);
        // A refused save keeps the addition open with the texts as typed, blanks included, so the
        // user can correct and press again.
        QVERIFY(f->EstaAgregando());
        QCOMPARE(AbmPrueba::Caja(f, 1), login);
        // Three users and the reserved row 0: nothing was added.
        QCOMPARE(Cuenta("nUsuarios"), 4);
        QCOMPARE(Derechos(4), QStringList());
    }

    // Only logins have to be unique. "ANA" is the login of user 2, and as a full name it is no
    // clash.
    void nombreCompletoIgualAOtroUsuarioSeAcepta() {
        Abre();
        Llena(QStringLiteral("EVA"), QStringLiteral("ANA"), QStringLiteral("Profesionales"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Columna(4, "Nombre").toString(), QStringLiteral("ANA"));
    }

    // Modifying, even only the name, resets every right to the defaults of the category,
    // adds no row for a module the user has none of, and keeps what the screen does not show.
    void modificarReponeLosDerechos() {
        // The two rights are wrong in opposite ways: module 10 grants nothing and must become
        // 11111, module 20 grants 11100 and must become 00011. So the save both gives and takes
        // away.
        Derecho(2, 10, 0, 0, 0, 0, 0);
        Derecho(2, 20, 1, 1, 1, 0, 0);
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Observaciones = 'nota' WHERE IdUsuario = 2"));
        // Module 40 joins the catalogue after user 2 got the rights above. Like module 30, for
        // which the user has no row either, it must not appear after saving.
        Ejecuta(
            QStringLiteral("INSERT INTO nUsuariosModulos (IdModulo, Nombre, MuestraGuardar, MuestraEditar, "
                           "MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) "
                           "VALUES (40, 'Después', 1, 1, 1, 1, 1, 1)"));
        Abre();
        // Row 1 counts from 0: Ana Pérez, the second by name.
        ClicFila(f, Lista, 1);
        QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("ANA"));
        QCOMPARE(Categoria()->currentText(), QStringLiteral("Profesionales"));
        QVERIFY(MatriculaVisible());
        Prueba::Pulsa(f, "cmdModificar");
        // The code is the key of the record and cannot be changed while modifying.
        QVERIFY(!Caja(0)->isEnabled());
        Escribe(f, 3, QStringLiteral("Ana P. Pérez"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Derechos(2), (QStringList{"10:11111", "20:00011"}));
        QCOMPARE(Columna(2, "Nombre").toString(), QStringLiteral("Ana P. Pérez"));
        // The remarks are not on screen, yet the save leaves the stored text alone instead of
        // blanking it.
        QCOMPARE(Columna(2, "Observaciones").toString(), QStringLiteral("nota"));
        QCOMPARE(Columna(2, "Matricula").toString(), QStringLiteral("M-2"));
        // The list stays on the modified user, now second by name.
        auto* g = f->findChild<QTableView*>(Lista);
        // Compared by the user's number, not by a fixed row, since the changed name could move the
        // user within the list.
        QCOMPARE(Lista_("IdUsuario").value(g->currentIndex().row()), QStringLiteral("2"));
    }

    // The number stays, hidden, when the category changes; the rights follow the new one.
    void pasarAAdministrativoGuardaLaMatricula() {
        Derecho(2, 10, 1, 1, 1, 1, 1);
        Abre();
        CargaCodigo(f, "2");
        Prueba::Pulsa(f, "cmdModificar");
        // Typed while the box still shows. Choosing the other category hides the box without
        // emptying it, and its text is saved all the same.
        Escribe(f, 6, QStringLiteral("MP 77"));
        Elige(Categoria(), QStringLiteral("Administrativos"));
        QVERIFY(!MatriculaVisible());
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Columna(2, "Matricula").toString(), QStringLiteral("MP 77"));
        QCOMPARE(Columna(2, "NivelUsuario").toInt(), 2);
        // The single right is rewritten from 11111 to 11110, the administrative default; modules
        // 20 and 30 get no row, because a modification adds none.
        QCOMPARE(Derechos(2), QStringList{"10:11110"});
        // Clearing the boxes leaves the number's visibility as it was.
        QVERIFY(!MatriculaVisible());
    }

    void modificarConElUsuarioDeOtro() {
        Abre();
        CargaCodigo(f, "3");
        Prueba::Pulsa(f, "cmdModificar");
        // Differs from ANA only in case, which is enough to clash with user 2.
        Escribe(f, 1, QStringLiteral("Ana"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"El nombre de Usuario 'Ana' ya existe."});
        QCOMPARE(f->focusWidget(), Caja(1));
        QVERIFY(f->EstaModificando());
        // Its own name, in other letters, is no clash.
        msg->Limpia();
        // The check leaves out the record being modified; otherwise a user could not change the
        // case of their own login. The new letters are stored as typed.
        Escribe(f, 1, QStringLiteral("luis"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Columna(3, "NombreUsuario").toString(), QStringLiteral("luis"));
    }

    // A deleted user's rights stay; a new user given the same number gets the defaults,
    // not those rights.
    void altaConElNumeroDeUnBorrado() {
        // Module 99 is not in the catalogue, so no default could rewrite its right. That makes it
        // the witness: if the addition only updated what it found, 99 would still be there at the
        // end.
        Derecho(3, 10, 1, 1, 1, 1, 1);
        Derecho(3, 99, 1, 1, 1, 1, 1);
        Abre();
        CargaCodigo(f, "3");
        Prueba::Pulsa(f, "cmdEliminar");
        // The question comes first and the deletion goes ahead on its answer; both texts are
        // collected in order.
        QCOMPARE(msg->Textos(), (QStringList{"¿Desea eliminar el Usuario LUIS?", "Operación realizada"}));
        QCOMPARE(msg->vistos[0].estilo, 36);
        QCOMPARE(msg->vistos[0].titulo, QStringLiteral("Ordavia"));
        QVERIFY(!Columna(3, "Nombre").isValid());
        // Deleting the user removes only the user's row, not the rights.
        QCOMPARE(Derechos(3), (QStringList{"10:11111", "99:11111"}));
        QCOMPARE(Total(f), QStringLiteral("2"));

        Llena(QStringLiteral("EVA"), QStringLiteral("Eva"), QStringLiteral("Administrativos"));
        // With user 3 gone the highest number is 2, so 3 is proposed again, and the old rights
        // under that number come into play.
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("3"));
        Prueba::Pulsa(f, "cmdAceptar");
        // 99 is gone and 10 has the administrative 11110 in place of the old 11111: the leftover
        // rights are cleared before the defaults are written.
        QCOMPARE(Derechos(3), (QStringList{"10:11110", "20:00011", "30:10111"}));
    }

    void eliminarRechazaUnUsuarioEnUso() {
        // One booking that names user 2 as its professional is enough to count as in use.
        Ejecuta(
            QStringLiteral("INSERT INTO nTurnos (IdRegistro, IdProfesional, IdPadron) VALUES (1, 2, 100)"));
        Abre();
        CargaCodigo(f, "2");
        Prueba::Pulsa(f, "cmdEliminar");
        // A single message: the refusal comes before the question whether to delete, which is not
        // asked.
        QCOMPARE(msg->Textos(), QStringList{"No se puede eliminar: el registro está en uso."});
        QCOMPARE(msg->Ultimo().estilo, 48);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Ordavia"));
        QVERIFY(Columna(2, "Nombre").isValid());
    }

    // A failure amid the rights leaves neither the user nor any right, and the screen as it
    // was: a second press saves.
    void falloEntreLosDerechos() {
        // 20 is the middle one of the modules 10, 20 and 30, so with the modules taken in number
        // order the failure comes partway, with writing already done that has to be undone.
        Falla(QStringLiteral("nUsuariosPermisos"), QStringLiteral("INSERT"),
              QStringLiteral("NEW.IdModulo = 20"));
        Abre();
        Llena(QStringLiteral("EVA"), QStringLiteral("Eva"), QStringLiteral("Profesionales"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, "fallo forzado");
        QVERIFY(!Columna(4, "Nombre").isValid());
        QCOMPARE(Derechos(4), QStringList());
        // A second connection sees only what was committed. The form's own would also see rows of
        // a transaction still open, so it could not prove the rollback. The count is of the whole
        // table, as this test writes no other rights.
        QCOMPARE(Prueba::CuentaDesdeOtraConexion(*entorno, "SELECT COUNT(*) FROM nUsuariosPermisos"), 0);
        QVERIFY(f->EstaAgregando());
        QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("EVA"));
        QCOMPARE(Categoria()->currentText(), QStringLiteral("Profesionales"));

        // Nothing is typed again before the second press, so it shows that the failed save left
        // boxes, category and mode usable.
        QuitaFalla();
        msg->Limpia();
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Derechos(4).size(), 3);
    }

    // The password stays as it was, keyed with the old name: it no longer logs in.
    void cambiarElUsuarioDejaLaClave() {
        // The stored value is made from the password together with the login, so the same password
        // under another login gives a different value.
        const QString guardada = ClaveGuardada(QStringLiteral("clave"), QStringLiteral("ANA"));
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET ClaveAcceso = ? WHERE IdUsuario = 2"), {guardada});
        Abre();
        CargaCodigo(f, "2");
        Prueba::Pulsa(f, "cmdModificar");
        Escribe(f, 1, QStringLiteral("ANAP"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Columna(2, "ClaveAcceso").toString(), guardada);
        // Cleared beforehand, so that a true left from an earlier login is not taken for the
        // result of this check.
        IngresoValido = false;
        Chequea(QStringLiteral("ANAP"), QStringLiteral("clave"));
        QVERIFY(!IngresoValido);
    }

    // Each apostrophe becomes one blank, in the full name as well as in the login: "Juan O'Brien"
    // is stored as "Juan O Brien".
    void apostrofoDelUsuarioSeGuardaComoBlanco() {
        Abre();
        Llena(QStringLiteral("O'Brien"), QStringLiteral("Juan O'Brien"), QStringLiteral("Profesionales"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Columna(4, "NombreUsuario").toString(), QStringLiteral("O Brien"));
        QCOMPARE(Columna(4, "Nombre").toString(), QStringLiteral("Juan O Brien"));
    }

    // An empty usuario means that the login box stays empty. 0 is refused without a message,
    // although row 0 exists; 002 is read as the number 2.
    void codigo_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("usuario");
        QTest::newRow("cero no hace nada") << "0" << QStringList() << "";
        QTest::newRow("vacío no hace nada") << "" << QStringList() << "";
        QTest::newRow("inexistente") << "99" << QStringList{"Código no se encuentra"} << "";
        QTest::newRow("existente") << "3" << QStringList() << "LUIS";
        QTest::newRow("con cero delante") << "002" << QStringList() << "ANA";
    }
    void codigo() {
        QFETCH(QString, codigo);
        QFETCH(QStringList, mensajes);
        QFETCH(QString, usuario);
        Abre();
        CargaCodigo(f, codigo);
        QCOMPARE(msg->Textos(), mensajes);
        QCOMPARE(AbmPrueba::Caja(f, 1), usuario);
        // A code that is not found is wiped from the search box, so the next one can be typed at
        // once.
        if (!mensajes.isEmpty()) QCOMPARE(f->findChild<QLineEdit*>("txtCodigo")->text(), QString());
    }

    // "002" finds user 2, as codigo() shows, but cmdModificar then asks that the search box and
    // the loaded code agree, and "002" and "2" do not. The modification does not start and the
    // focus returns to the search box.
    void editarConCeroDelanteNoCoincide() {
        Abre();
        CargaCodigo(f, "002");
        Prueba::Pulsa(f, "cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{"Los Códigos para Modificar no coinciden."});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QVERIFY(!f->EstaModificando());
        QCOMPARE(f->focusWidget()->objectName(), QStringLiteral("txtCodigo"));
        msg->Limpia();
        // With both the search box and the code box empty there is no record at hand, and each of
        // the three buttons gives the same message.
        f->findChild<QLineEdit*>("txtCodigo")->clear();
        AbmPrueba::Escribe(f, 0, QString());
        Prueba::Pulsa(f, "cmdModificar");
        Prueba::Pulsa(f, "cmdEliminar");
        Prueba::Pulsa(f, "cmdContraseña");
        QCOMPARE(msg->Textos(),
                 (QStringList{"Seleccione registro", "Seleccione registro", "Seleccione registro"}));
    }

    // The digit stays and the letter is refused as it is typed, with its message then and not on
    // leaving the box.
    void letrasEnElCodigoSeRechazan() {
        Abre();
        auto* c = f->findChild<QLineEdit*>("txtCodigo");
        c->setFocus();
        Prueba::Teclea(c, QStringLiteral("2a"));
        QCOMPARE(c->text(), QStringLiteral("2"));
        QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
    }

    // In the remote mode the screen still looks up and filters but changes nothing. The buttons
    // are checked again after filtering, because reloading the list must not switch them back on.
    void remotoSoloMuestra() {
        CodigoEdicion = 3;
        Abre();
        QCOMPARE(Habilitados(f), QStringList{"cmdSalir"});
        CargaCodigo(f, "2");
        QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("ANA"));
        // Row 2 is Luis; the boxes keep ANA from the search by code.
        ClicFila(f, Lista, 2);
        QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("ANA")); // a row loads only while "&Editar" is on
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), QStringLiteral("lu"));
        QCOMPARE(Total(f), QStringLiteral("1"));
        QCOMPARE(Habilitados(f), QStringList{"cmdSalir"});
        QVERIFY(msg->vistos.isEmpty());
    }

    void losDerechosGobiernanLosBotones() {
        // With adding and deleting denied, their buttons stay off, while cmdContraseña remains
        // available beside modifying and printing.
        Derechos(QStringLiteral("frmusuarios"), 0, 1, 0, 1);
        Abre();
        QCOMPARE(Habilitados(f),
                 (QStringList{"cmdModificar", "cmdImprimir", "cmdVisualiza", "cmdContraseña", "cmdSalir"}));
        CargaCodigo(f, "2");
        Prueba::Pulsa(f, "cmdModificar");
        QCOMPARE(Habilitados(f), (QStringList{"cmdAceptar", "cmdCancelar"}));
        // Cancelling restores the buttons that the rights allow, not the full set that an
        // unrestricted user sees at rest.
        Prueba::Pulsa(f, "cmdCancelar");
        QCOMPARE(Habilitados(f),
                 (QStringList{"cmdModificar", "cmdImprimir", "cmdVisualiza", "cmdContraseña", "cmdSalir"}));
    }

    // Keys never type a category; leaving the list with a stored text that is not in it is
    // refused and keeps the focus; saving needs one of the list.
    void laCategoriaSoloSeElige() {
        // Written straight to the table, since the screen itself offers only its two categories.
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Categoria = 'Jefe' WHERE IdUsuario = 3"));
        Abre();
        CargaCodigo(f, "3");
        QCOMPARE(Categoria()->currentText(), QStringLiteral("Jefe"));
        // The number shows for Profesionales only, so a text outside the list hides it.
        QVERIFY(!MatriculaVisible());
        Prueba::Pulsa(f, "cmdModificar");
        Categoria()->setFocus();
        Prueba::Teclea(Categoria(), QStringLiteral("Pro"));
        QCOMPARE(Categoria()->currentText(), QStringLiteral("Jefe"));
        // The list is checked when the focus leaves the combo; the reason given makes this count
        // as a move with the Tab key.
        Caja(3)->setFocus(Qt::TabFocusReason);
        QCOMPARE(msg->Textos(), QStringList{"Ingrese un valor de la lista"});
        QCOMPARE(msg->Ultimo().estilo, 64);
        // Retried while events are processed, because the focus may return to the combo only after
        // the message has been handled.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Categoria()));
        msg->Limpia();
        Prueba::Pulsa(f, "cmdAceptar");
        // Only the first message is compared here. What matters is that the text outside the list
        // counts as no level and that the stored category stays.
        QCOMPARE(msg->Textos().value(0), QStringLiteral("Ingrese Nivel de Usuario. "));
        QCOMPARE(Columna(3, "Categoria").toString(), QStringLiteral("Jefe"));
        msg->Limpia();
        Elige(Categoria(), QStringLiteral("Profesionales"));
        QVERIFY(MatriculaVisible());
        // The same move as before, now with a category from the list: no message.
        Caja(3)->setFocus(Qt::TabFocusReason);
        QVERIFY(msg->vistos.isEmpty());
    }

    void filtroYVisualizar() {
        Abre();
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), QStringLiteral("lu"));
        QCOMPARE(Lista_("Nombre"), QStringList{"Luis Gómez"});
        f->findChild<QLineEdit*>("txtfiltro")->clear();
        // Added behind the form's back. The total stays at 3 until cmdVisualiza reads the table
        // again and finds 4.
        Usuario(9, QStringLiteral("ZOE"), QStringLiteral("Zoe Díaz"));
        QCOMPARE(Total(f), QStringLiteral("3"));
        Prueba::Pulsa(f, "cmdVisualiza");
        QCOMPARE(Total(f), QStringLiteral("4"));
        QCOMPARE(Lista_("Nombre").last(), QStringLiteral("Zoe Díaz"));
        // Printing gives neither a message nor any report output here.
        Prueba::Pulsa(f, "cmdImprimir");
        QVERIFY(msg->vistos.isEmpty());
        QVERIFY(ModCrystal::SalidasPruebas().isEmpty());
    }

    // "&Contraseña" opens the dialog that fits the user; the stored value is shared only
    // while the dialog is open.
    void contrasenaAbreElDialogoQueCorresponde_data() {
        // The only difference between the rows is a stored password, and the dialog's object name
        // tells which one opened.
        QTest::addColumn<bool>("conClave");
        QTest::addColumn<QString>("dialogo");
        QTest::newRow("sin contraseña") << false << "frmusuarios_clave_nueva";
        QTest::newRow("con contraseña") << true << "frmusuarios_clave";
    }
    void contrasenaAbreElDialogoQueCorresponde() {
        QFETCH(bool, conClave);
        QFETCH(QString, dialogo);
        if (conClave)
            Ejecuta(QStringLiteral("UPDATE nUsuarios SET ClaveAcceso = ? WHERE IdUsuario = 2"),
                    {ClaveGuardada(QStringLiteral("clave"), QStringLiteral("ANA"))});
        Abre();
        CargaCodigo(f, "2");
        QString abierto;
        bool compartida = false;
        // Registered before the button is pressed, because a modal dialog keeps Pulsa() from
        // returning until it closes. The answer notes the dialog's name and the shared state while
        // it is open, then closes it.
        Prueba::ContestaModal([&](QWidget* w) {
            abierto = w->objectName();
            // The last term holds in both rows: ClaveIngresada must be filled when the user has a
            // password (false != true) and empty when there is none (true != false).
            compartida = RsGeneral && RsGeneral->Abierto() && ClaveIngresada.isEmpty() != conClave;
            w->close();
        });
        Prueba::Pulsa(f, "cmdContraseña");
        QCOMPARE(abierto, dialogo);
        QVERIFY(compartida);
        // Both shared values have to be released once the dialog closes, however it was left.
        QVERIFY(!RsGeneral);
        QVERIFY(ClaveIngresada.isEmpty());
        QVERIFY(msg->vistos.isEmpty());
    }

    // Screens open by name only after they are registered. Asking for one that is already open
    // returns the same window, not a second one; the windows are unloaded at the end so that none
    // stays open for the next test.
    void seAbrePorSuNombre() {
        RegistraPantallasUsuarios();
        QWidget* a = Ventanas::AbrePantalla("frmusuarios");
        QVERIFY(qobject_cast<frmusuarios*>(a));
        QCOMPARE(Ventanas::AbrePantalla("frmusuarios"), a);
        Ventanas::DescargaTodas();
    }

    // As the README shows it, with every text whole: a professional loaded over the list.
    void captura() {
        // Users 0 and 1 stay. The numbers freed are used again below with names fit for the
        // picture.
        Ejecuta(QStringLiteral("DELETE FROM nUsuarios WHERE IdUsuario > 1"));
        Ejecuta(QStringLiteral(
            "UPDATE nUsuarios SET Nombre = 'Administrador del consultorio' WHERE IdUsuario = 1"));
        Usuario(2, QStringLiteral("MGARCIA"), QStringLiteral("María Laura García"));
        Usuario(3, QStringLiteral("JPEREZ"), QStringLiteral("Juan Pérez"), QStringLiteral("Administrativos"));
        Usuario(4, QStringLiteral("SRUIZ"), QStringLiteral("Silvia Ruiz"));
        Usuario(5, QStringLiteral("LSOSA"), QStringLiteral("Lucía Sosa"), QStringLiteral("Administrativos"));
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Matricula = 'MP 4512' WHERE IdUsuario = 2"));
        Abre();
        CargaCodigo(f, QStringLiteral("2"));
        // Any text that does not fit its widget fails the test before the picture is taken, and
        // the message lists the ones that are cut.
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("usuarios"));
    }
};

// The test's main(), with the moc code of the class included after it.
QTEST_MAIN(TestFrmUsuarios)
#include "tst_frmusuarios.moc"
