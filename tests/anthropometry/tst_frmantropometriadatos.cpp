// The catalogue of measurable data: its list, the group pick list with its order proposal,
// the checks and messages of the save and the question before a fixed datum is saved.
#include "anthropometry/frmantropometriadatos.h"
#include "tests/anthropometry/antropometria_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"

#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/screens/listacodigos.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace AbmPrueba;
using namespace AntropometriaPrueba;
using namespace ModZelt;

namespace {

// Reads one column of the datum with that key. Tests compare the result with an empty QVariant to
// show that no row was written. The call inside is qualified because AntropometriaPrueba has a
// Columna too, which reads a FlexGrid.
QVariant Dato(int id, const char* columna) {
    return AbmPrueba::Columna(QStringLiteral("nAntropometriaDatos"), QStringLiteral("IdRegistro"), id,
                              QString::fromLatin1(columna));
}

} // namespace

// Each test opens the form on a newly prepared case, drives it through its widgets, and checks the
// messages gathered in msg and the stored rows. The expected numbers rest on the prepared data:
// nine data besides the reserved row, with 29 as the highest key. QObject must be the first base,
// as moc requires.
class TstFrmAntropometriaDatos : public QObject, public EscenarioCatalogo<frmAntropometriaDatos> {
    Q_OBJECT

    ListaCodigos* Grupo() { return f->findChild<ListaCodigos*>(QStringLiteral("cboGrupo")); }
    // The save button is enabled only during an edit, so its state stands for the edit mode.
    bool Editando() { return Habilitado(f, "cmdAceptar"); }
    // A new datum with its boxes filled, ready to save.
    void Completa(const QString& descripcion, const QString& grupo, const QString& ver) {
        Escribe(f, 1, descripcion);
        // Picking a group also makes the form propose an order in box 3, so a test that wants
        // another order must write it after this call. An empty grupo leaves the list untouched.
        if (!grupo.isEmpty()) EligeGrupo(grupo);
        Ver()->setEditText(ver);
    }
    // Reads through the model, so columna counts the query's columns, the hidden IdGrupo included:
    // 4 is Orden although the user sees it fourth.
    QString Lista(int fila, int columna) {
        return f->findChild<QTableView*>(QStringLiteral("DG1"))
            ->model()
            ->index(fila, columna)
            .data()
            .toString();
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        // The locale goes first, so that the case is prepared and the form opened under it.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        PreparaCaso();
    }
    void cleanup() { CierraCaso(); }

    // Checks the form as it opens, before any action: captions, visible controls, rows, columns
    // and lists.
    void carga() {
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Datos Antropométricos"));
        QCOMPARE(f->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(),
                 QStringLiteral(" Datos Antropométricos"));
        const QList<QPair<const char*, const char*>> textos{
            {"lblCodigo", "Código:"},
            {"lblLabels_0", "Codigo :"},
            {"lblLabels_1", "Descripción:"},
            {"lblLabels_3", "Orden :"},
            {"lblLabels_4", "Grupo :"},
            {"lblLabels_5", "* Mostrar Dato:"},
            {"lblLabels_7",
             "* Indica si el dato se muestra en el listado de Datos Antropométricos que aparecen "
             "en la pantalla Antropometría."},
            {"Label4", " Que el campo Descripción contenga:"},
            {"Label1", "Total de Registros:"}};
        for (const auto& t : textos) {
            auto* l = f->findChild<QLabel*>(QString::fromLatin1(t.first));
            // The pointer is tested before it is used, and a failure shows the label's name.
            // isVisibleTo asks whether the label would show along with the form, so the window
            // need not be on screen.
            QVERIFY2(l && l->isVisibleTo(f), t.first);
            QCOMPARE(l->text(), QString::fromUtf8(t.second));
        }
        for (int i : {2, 4, 5})
            QVERIFY(!f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(i))->isVisibleTo(f));
        // The data are hidden, never deleted, and nothing is printed.
        for (const char* b : {"cmdEliminar", "cmdImprimir", "cmdVisualiza"})
            QVERIFY2(!f->findChild<QPushButton*>(QString::fromLatin1(b))->isVisibleTo(f), b);
        // Starting at -1 lets the first button stand at 0; each next one must lie further right,
        // which proves the left-to-right order of the names.
        int x = -1;
        for (const char* b : {"cmdAgregar", "cmdAceptar", "cmdCancelar", "cmdModificar", "cmdSalir"}) {
            auto* boton = f->findChild<QPushButton*>(QString::fromLatin1(b));
            QVERIFY2(boton->isVisibleTo(f) && boton->x() > x, b);
            x = boton->x();
        }
        // Row 0 left out, by group and order; the five columns.
        QCOMPARE(Total(f), QStringLiteral("9"));
        // Rows 0, 3, 6 and 8 sample the order across the groups. Row 6, for example, is datum 3,
        // the one with order 4 in Circunferencias.
        QCOMPARE(Lista(0, 1), QStringLiteral("Talla (cm)"));
        QCOMPARE(Lista(3, 1), QStringLiteral("Circunferencia Cintura (cm)"));
        QCOMPARE(Lista(6, 1), QStringLiteral("Circ. Media del Brazo (cm)"));
        QCOMPARE(Lista(8, 1), QStringLiteral("Pliegue Subescapular (mm)"));
        auto* g = f->findChild<QTableView*>(QStringLiteral("DG1"));
        // Columns of the query: IdRegistro, Descripcion, Grupo, IdGrupo, Orden, Activo.
        const QList<int> columnas{0, 1, 2, 4, 5};
        const QStringList titulos{"Código", "Descripción", "Grupo", "Orden", "Mostrar"};
        const QList<int> anchos{47, 340, 127, 43, 52};
        // i is the place on screen and columnas[i] the column of the query. visualIndex counts
        // hidden sections too, so Orden, column 4, can stand at 3 only if the hidden IdGrupo has
        // been moved behind the visible columns.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(g->model()->headerData(columnas[i], Qt::Horizontal).toString(), titulos[i]);
            QCOMPARE(g->columnWidth(columnas[i]), anchos[i]);
            QCOMPARE(g->horizontalHeader()->visualIndex(columnas[i]), i);
        }
        // Every group name needs 8 pixels to spare in its column: at a width of 127 a text may
        // take up to 119.
        for (int fila = 0; fila < 9; ++fila)
            QVERIFY(g->fontMetrics().horizontalAdvance(Lista(fila, 2)) + 8 <= g->columnWidth(2));
        QVERIFY(Prueba::TextoOscuro(f->findChild<QWidget*>(QStringLiteral("lblLabels_7"))));
        QVERIFY(g->isColumnHidden(3));
        // A datum that is not shown in the evaluations still appears in this catalogue.
        QCOMPARE(Lista(6, 5), QStringLiteral("N"));
        // The groups are listed by Id, without the reserved row; the flag offers S and N.
        QCOMPARE(Grupo()->count(), 3);
        QCOMPARE(Grupo()->itemText(0), QStringLiteral("Medidas"));
        QCOMPARE(Grupo()->itemText(2), QStringLiteral("Pliegues cutáneos"));
        QCOMPARE(Ver()->count(), 2);
        QCOMPARE(Ver()->itemText(0), QStringLiteral("S"));
        QCOMPARE(Ver()->itemText(1), QStringLiteral("N"));
        // Nothing can be typed until an edit begins.
        QVERIFY(!Habilitado(f, "Frame1"));
    }

    void disposicion() {
        Abre();
        // Positions and sizes are final only once the window is exposed, so nothing is measured
        // earlier.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        for (QWidget* marco : {static_cast<QWidget*>(f), f->findChild<QWidget*>(QStringLiteral("Frame1")),
                               f->findChild<QWidget*>(QStringLiteral("Frame3")),
                               f->findChild<QWidget*>(QStringLiteral("PanelBotones"))}) {
            // An empty text means no fault. The frame's name is put before the fault, since four
            // containers go through the same check.
            const QString falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(marco->objectName() + QStringLiteral(": ") + falla));
        }
    }

    // A new datum: the next key, the order proposed by its group, the row written.
    void alta() {
        Abre();
        Pulsa("cmdAgregar");
        // The highest key of the prepared data is 29, so the form proposes 30.
        QCOMPARE(Caja(f, 0), QStringLiteral("30"));
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>(QStringLiteral("txtFields_1")));
        Completa(QStringLiteral("Pliegue Bicipital (mm)"), QStringLiteral("Pliegues cutáneos"),
                 QStringLiteral("S"));
        // The group already holds two data, so the new one is proposed at the end, as 3.
        QCOMPARE(Caja(f, 3), QStringLiteral("3"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(msg->Ultimo().estilo, 64);
        // The group is stored both as a name and as IdGrupo, and the two have to match.
        QCOMPARE(
            Filas(QStringLiteral("SELECT Descripcion, Grupo, IdGrupo, Orden, Activo FROM nAntropometriaDatos "
                                 "WHERE IdRegistro = 30")),
            QStringList{QStringLiteral("Pliegue Bicipital (mm)|Pliegues cutáneos|3|3|S")});
        // A completed save leaves the edit mode, counts the new row (9 becomes 10) and empties the
        // boxes and lists.
        QVERIFY(!Editando());
        QCOMPARE(Total(f), QStringLiteral("10"));
        QCOMPARE(Caja(f, 1), QString());
        QCOMPARE(Grupo()->currentText(), QString());
        QCOMPARE(Ver()->currentText(), QString());
    }

    // The order proposal: a group without data proposes 1; picking a datum's own group
    // while modifying moves it to the end of the group.
    void propuestaDeOrden() {
        // Group 4 has no data yet, which makes it the case where the proposal starts at 1.
        Ejecuta(QStringLiteral("INSERT INTO nAntropometriaGrupos (Id, Descripcion) VALUES (4, 'Otros')"));
        Abre();
        CargaCodigo(f, QStringLiteral("27"));
        QCOMPARE(Grupo()->currentText(), QStringLiteral("Circunferencias"));
        Pulsa("cmdModificar");
        QVERIFY(Editando());
        Grupo()->Lee(); // the list drops down: read again
        EligeGrupo(QStringLiteral("Circunferencias"));
        // Datum 3 holds order 4, the last of the group. Datum 27 gets 5 although it already
        // belongs there, because its own place is not kept.
        QCOMPARE(Caja(f, 3), QStringLiteral("5"));
        EligeGrupo(QStringLiteral("Otros"));
        QCOMPARE(Caja(f, 3), QStringLiteral("1"));
        Pulsa("cmdAceptar");
        // Datum 27 is a fixed one, so the question comes up although its flag was not touched. No
        // answer is set here, and the save goes on with the default one.
        const QStringList vistos{
            QStringLiteral("Si oculta este dato puede verse afectado el cálculo de algunas "
                           "fórmulas antropométricas. ¿Desea continuar?"),
            QStringLiteral("Operación realizada")};
        QCOMPARE(msg->Textos(), vistos);
        QCOMPARE(Filas(QStringLiteral(
                     "SELECT Grupo, IdGrupo, Orden FROM nAntropometriaDatos WHERE IdRegistro = 27")),
                 QStringList{QStringLiteral("Otros|4|1")});
    }

    // A name typed rather than picked: an exact one takes its entry's Id, any other is
    // refused on leaving the list and at the save.
    void grupoEscrito_data() {
        // grupoEscrito runs once for each row. The id is read only for an accepted text, so the
        // refused rows leave it empty.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("acepta");
        QTest::addColumn<QString>("id");
        QTest::newRow("igual a una entrada") << "Circunferencias" << true << "2";
        // This row and the next differ from a real entry only in case or by a trailing blank,
        // which shows that the comparison is exact.
        QTest::newRow("otras mayúsculas") << "circunferencias" << false << "";
        QTest::newRow("con un blanco más") << "Medidas " << false << "";
        QTest::newRow("ninguna") << "Perímetros" << false << "";
    }
    void grupoEscrito() {
        QFETCH(QString, texto);
        QFETCH(bool, acepta);
        QFETCH(QString, id);
        // The test neither opens the form nor presses Agregar, since EscribeGrupo brings it to a
        // new datum. Leaving the list for cboVer already produces the first message.
        EscribeGrupo(QStringLiteral("Nuevo dato"), texto, "cboVer");
        QCOMPARE(msg->Textos(),
                 acepta ? QStringList{} : QStringList{QStringLiteral("Ingrese un valor de la lista")});
        // Cleared so that the message of the save is not counted together with the one from
        // leaving the list.
        msg->Limpia();
        Ver()->setEditText(QStringLiteral("S"));
        Pulsa("cmdAceptar");
        if (!acepta) {
            QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Ingrese un valor de la lista")});
            QCOMPARE(msg->Ultimo().estilo, 64);
            QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
            // A refused save keeps the edit open and writes no row under key 30.
            QVERIFY(Editando());
            QCOMPARE(Dato(30, "IdRegistro"), QVariant());
            return;
        }
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(Dato(30, "IdGrupo").toString(), id);
        QCOMPARE(Dato(30, "Grupo").toString(), texto);
    }

    // With only the reserved group the list is empty and no datum can be saved.
    void sinGrupos() {
        // Deleted before the form opens, because opening it fills the list.
        Ejecuta(QStringLiteral("DELETE FROM nAntropometriaGrupos WHERE Id <> 0"));
        Abre();
        QCOMPARE(Grupo()->count(), 0);
        Pulsa("cmdAgregar");
        // The empty group skips the pick, as there is no entry to choose. The name is typed below
        // instead: valid in the other tests, it no longer matches anything.
        Completa(QStringLiteral("Nuevo"), QString(), QStringLiteral("S"));
        Grupo()->setEditText(QStringLiteral("Medidas"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Ingrese un valor de la lista")});
        QCOMPARE(Dato(30, "IdRegistro"), QVariant());
    }

    // The save's checks in their order, with their exact texts and focus.
    void validacion_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("ver");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("estilo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("foco");
        // Each case breaks one rule and keeps the other values valid, so the message can come from
        // that check alone. An empty orden keeps the order proposed by the group. foco names the
        // control that must receive the focus.
        const struct {
            const char *caso, *codigo, *descripcion, *grupo, *ver, *orden, *mensaje;
            int estilo;
            const char *titulo, *foco;
        } casos[] = {
            {"código que existe", "5", "Otro", "Medidas", "S", "", "El Codigo  5 ya existe.", 16, "Error",
             "txtFields_0"},
            {"sin código", "", "Otro", "Medidas", "S", "", "Ingrese Codigo . ", 16, "Error", "txtFields_0"},
            {"código en blanco", "  ", "Otro", "Medidas", "S", "", "Ingrese Codigo . ", 16, "Error",
             "txtFields_0"},
            {"sin descripción", "30", " ", "Medidas", "S", "", "Ingrese Descripción. ", 16, "Error",
             "txtFields_1"},
            {"sin grupo", "30", "Otro", "", "S", "", "Ingrese Grupo . ", 16, "Error", "cboGrupo"},
            {"sin bandera", "30", "Otro", "Medidas", "", "", "Ingrese * Mostrar Dato. ", 16, "Error",
             "cboVer"},
            {"orden con letras", "30", "Otro", "Medidas", "S", "2a", "El valor debe ser un número", 16,
             "Ordavia", "txtFields_3"},
        };
        // The texts hold accented letters in UTF-8, so each is converted explicitly before it
        // becomes a QString column.
        for (const auto& c : casos)
            QTest::newRow(c.caso) << QString::fromUtf8(c.codigo) << QString::fromUtf8(c.descripcion)
                                  << QString::fromUtf8(c.grupo) << QString::fromUtf8(c.ver)
                                  << QString::fromUtf8(c.orden) << QString::fromUtf8(c.mensaje) << c.estilo
                                  << QString::fromUtf8(c.titulo) << QString::fromUtf8(c.foco);
    }
    void validacion() {
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QString, grupo);
        QFETCH(QString, ver);
        QFETCH(QString, orden);
        QFETCH(QString, mensaje);
        QFETCH(int, estilo);
        QFETCH(QString, titulo);
        QFETCH(QString, foco);
        Abre();
        // Counted before the edit, so that the last check can show that the refused save added no
        // row.
        const int antes = Cuenta(QStringLiteral("nAntropometriaDatos"));
        Pulsa("cmdAgregar");
        Completa(descripcion, grupo, ver);
        // Written over the proposed key 30; for "código que existe" it becomes 5, a key already in
        // the table.
        Escribe(f, 0, codigo);
        // Comes after the group was picked, since the pick would replace the typed order with its
        // proposal.
        if (!orden.isEmpty()) Escribe(f, 3, orden);
        Pulsa("cmdAceptar");
        // Comparing the whole list also proves that the save stops at the first failed check and
        // shows a single message.
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, estilo);
        QCOMPARE(msg->Ultimo().titulo, titulo);
        QVERIFY(f->focusWidget());
        // A focused widget with no object name of its own is identified by its parent's, so that
        // foco can name the control the user sees.
        QCOMPARE(f->focusWidget()->objectName().isEmpty() ? f->focusWidget()->parentWidget()->objectName()
                                                          : f->focusWidget()->objectName(),
                 foco);
        QVERIFY(Editando());
        // What was typed survives the refusal, so the user has only the wrong value to correct.
        QCOMPARE(Caja(f, 1), descripcion);
        QCOMPARE(Grupo()->currentText(), grupo);
        QCOMPARE(Cuenta(QStringLiteral("nAntropometriaDatos")), antes);
    }

    // Every save of a fixed datum asks first, whatever its flag; No keeps the edit.
    void datoFijo_data() {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("ver");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("pregunta");
        // These six are the fixed data. Each is tried with the flag N and the answer No, so none
        // of them may change.
        for (int fijo : {1, 2, 26, 27, 28, 29})
            QTest::addRow("%d, No", fijo) << fijo << "N" << int(Msg::vbNo) << true;
        // The rows for datum 2 use the flag S, to show that the question does not depend on hiding
        // the datum.
        QTest::newRow("peso mostrado, No") << 2 << "S" << int(Msg::vbNo) << true;
        QTest::newRow("peso mostrado, Sí") << 2 << "S" << int(Msg::vbYes) << true;
        QTest::newRow("cintura oculta, Sí") << 27 << "N" << int(Msg::vbYes) << true;
        // Datum 4 is not fixed, so no question is expected. Its vbYes only tells the test that the
        // save has to succeed.
        QTest::newRow("un dato no fijo") << 4 << "S" << int(Msg::vbYes) << false;
    }
    void datoFijo() {
        QFETCH(int, codigo);
        QFETCH(QString, ver);
        QFETCH(int, respuesta);
        QFETCH(bool, pregunta);
        Abre();
        CargaCodigo(f, QString::number(codigo));
        Pulsa("cmdModificar");
        Escribe(f, 1, QStringLiteral("Cambiado"));
        Ver()->setEditText(ver);
        // The answer is set before the save is pressed, because the question comes up while that
        // click is being handled.
        msg->Responde(respuesta);
        Pulsa("cmdAceptar");
        const QString texto =
            QStringLiteral("Si oculta este dato puede verse afectado el cálculo de algunas fórmulas "
                           "antropométricas. ¿Desea continuar?");
        if (pregunta) {
            // The question is looked up as the first message, since after a Yes the save adds its
            // own message behind it.
            QCOMPARE(msg->vistos.first().texto, texto);
            QCOMPARE(msg->vistos.first().estilo, 68);
            QCOMPARE(msg->vistos.first().titulo, QString());
        } else {
            QVERIFY(!msg->Textos().contains(texto));
        }
        // The one expectation behind the checks that follow: a save closes the edit and changes
        // the row, a No does neither.
        const bool graba = respuesta == Msg::vbYes;
        QCOMPARE(Editando(), !graba);
        // Both sides are truth values: with No, the stored name must differ from "Cambiado", so
        // false has to equal false.
        QCOMPARE(Dato(codigo, "Descripcion").toString() == QLatin1String("Cambiado"), graba);
        if (graba) {
            QCOMPARE(Dato(codigo, "Activo").toString(), ver);
        } else {
            // After a No, the changed name and flag are still on the form.
            QCOMPARE(Caja(f, 1), QStringLiteral("Cambiado"));
            QCOMPARE(Ver()->currentText(), ver);
        }
    }

    // A hidden datum stays in this list with "N", and leaves the evaluation's data.
    void ocultarUnDato() {
        Abre();
        // Neither 5 nor 4 is a fixed datum, so both saves go through without a question.
        CargaCodigo(f, QStringLiteral("5"));
        Pulsa("cmdModificar");
        Ver()->setEditText(QStringLiteral("N"));
        Pulsa("cmdAceptar");
        CargaCodigo(f, QStringLiteral("4"));
        Pulsa("cmdModificar");
        Ver()->setEditText(QStringLiteral("S"));
        Pulsa("cmdAceptar");
        // This is the evaluation's view: 3 is missing because it was hidden from the start, and 5
        // because it has just been hidden. Datum 4 comes last, in the group with the highest Id.
        QCOMPARE(Filas(QStringLiteral("SELECT IdRegistro FROM nAntropometriaDatos WHERE Activo = 'S' "
                                      "ORDER BY IdGrupo, Orden")),
                 (QStringList{"1", "2", "26", "27", "28", "29", "4"}));
        // The catalogue still lists the hidden datum in its old place, the last row.
        QCOMPARE(Lista(8, 0), QStringLiteral("5"));
        QCOMPARE(Lista(8, 5), QStringLiteral("N"));
    }

    void modificar() {
        Abre();
        // Pressed with no datum loaded, so the form asks for one instead of opening an edit.
        Pulsa("cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Seleccione registro")});
        CargaCodigo(f, QStringLiteral("3"));
        QCOMPARE(Caja(f, 1), QStringLiteral("Circ. Media del Brazo (cm)"));
        QCOMPARE(Grupo()->currentText(), QStringLiteral("Circunferencias"));
        // The list gives the Id of the selected group, not only its name.
        QCOMPARE(Grupo()->Clave(), QStringLiteral("2"));
        QCOMPARE(Ver()->currentText(), QStringLiteral("N"));
        msg->Limpia();
        // "03" and "3" are the same number, so the refusal shows that the typed code is compared
        // as text with the loaded one.
        f->findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->setText(QStringLiteral("03"));
        Pulsa("cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Los Códigos para Modificar no coinciden.")});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QVERIFY(!Editando());
        f->findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->setText(QStringLiteral("3"));
        msg->Limpia();
        Pulsa("cmdModificar");
        QVERIFY(Editando());
        // The key is locked while modifying, so an edit cannot move the datum to another one.
        QVERIFY(!Habilitado(f, "txtFields_0"));
        Escribe(f, 1, QStringLiteral("Circunferencia Braquial (cm)"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        // Only the name was changed; the group, the order 4 and the flag N must come back as they
        // were.
        QCOMPARE(
            Filas(QStringLiteral("SELECT Descripcion, Grupo, IdGrupo, Orden, Activo FROM nAntropometriaDatos "
                                 "WHERE IdRegistro = 3")),
            QStringList{QStringLiteral("Circunferencia Braquial (cm)|Circunferencias|2|4|N")});
    }

    // The filter keeps the data whose name begins with the text; none turns it red.
    void filtro_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("rojo");
        QTest::newRow("P") << "P"
                           << "4" << false;
        // Two data are found although their names begin with a capital, so the filter ignores
        // case.
        QTest::newRow("pliegue") << "pliegue"
                                 << "2" << false;
        QTest::newRow("contiene no basta") << "Cadera"
                                           << "0" << true;
        // An empty filter brings back all nine data and does not count as a failed search.
        QTest::newRow("vacío") << ""
                               << "9" << false;
    }
    void filtro() {
        QFETCH(QString, texto);
        QFETCH(QString, total);
        QFETCH(bool, rojo);
        Abre();
        auto* caja = f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"));
        // QLineEdit signals a change only when the text differs. Without this first text, the
        // empty case would set "" over "" and the filter would never run.
        caja->setText(QStringLiteral("x"));
        caja->setText(texto);
        QCOMPARE(Total(f), total);
        // Compares two truth values, so the box must be red when nothing is found and must not be
        // red otherwise.
        QCOMPARE(caja->palette().color(QPalette::Base) == QColor(255, 0, 0), rojo);
    }

    // A list click loads a row only while "&Editar" is enabled.
    void clicEnLaLista() {
        Abre();
        // Rows count from 0, so row 1 is the second datum, with code 2.
        ClicFila(f, QStringLiteral("DG1"), 1);
        QCOMPARE(Caja(f, 0), QStringLiteral("2"));
        Pulsa("cmdAgregar");
        ClicFila(f, QStringLiteral("DG1"), 2);
        // The click during the new datum is ignored: the box keeps the proposed key 30.
        QCOMPARE(Caja(f, 0), QStringLiteral("30"));
        Pulsa("cmdCancelar");
        Derechos(QStringLiteral("frmAntropometriaDatos"), 1, 0, 1, 1);
        // Entering and leaving an edit makes the form go through its modes again, so that the
        // buttons follow the rights just changed.
        Pulsa("cmdAgregar");
        Pulsa("cmdCancelar");
        QVERIFY(!Habilitado(f, "cmdModificar"));
        ClicFila(f, QStringLiteral("DG1"), 3);
        // Without the right to modify, a click loads nothing and the code box stays empty.
        QCOMPARE(Caja(f, 0), QString());
    }

    // As the README shows it, with every text whole (saved when TAVELO_CAPTURAS names a
    // folder).
    void captura() {
        Abre();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        CargaCodigo(f, QStringLiteral("27"));
        // Runs the event loop for a moment, so that pending painting is done before the picture is
        // taken.
        QTest::qWait(100);
        // Checked ahead of the capture, so a cut text fails the test before any picture is made;
        // the failure names the texts.
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("antropometria-datos"));
    }
};

// The class declares Q_OBJECT inside a .cpp, so moc's output has to be included here, after the
// class it describes.
QTEST_MAIN(TstFrmAntropometriaDatos)
#include "tst_frmantropometriadatos.moc"
