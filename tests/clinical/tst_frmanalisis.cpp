// The laboratory analysis catalogue: a member of the record-maintenance pattern with the
// shared group picker, the order within the group, the bounds, "Mostrar", the in-use
// refusal and its listing.
#include "clinical/frmanalisis.h"
#include "clinical/frmanalisisgrupo.h"
#include "tests/clinical/clinica_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/reports/informes.h"
#include "core/screens/permisos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace ClinicaPrueba;
using namespace ModZelt;

namespace {

// Object name of the grid, for findChild and ClicFila. f->Lista(), used further down, is a member
// of the form and has nothing to do with this constant.
const QString Lista = QStringLiteral("DG1");

// Takes the stored value by the analysis's code, so a check does not depend on what the form
// shows. The result stays a QVariant so that a caller can tell Null from 0, as limites does with
// isNull().
QVariant Columna(int id, const char* columna) {
    return AbmPrueba::Columna(QStringLiteral("nAnalisisLaboratorio"), QStringLiteral("IdAnalisis"), id,
                              QString::fromLatin1(columna));
}

// Counts the table's rows, including the one the grid leaves out: a case starts with 8 here
// against 7 in the form's total.
int Analisis() {
    return AbmPrueba::Cuenta(QStringLiteral("nAnalisisLaboratorio"));
}

} // namespace

// Drives the form through its own buttons and boxes, then checks three things: the messages
// recorded in msg, the state of the form f and the rows in the table. QtTest runs the private
// slots in the order declared, with init() before and cleanup() after each case, and once per row
// where a slot has a matching _data slot. QObject has to stay the first base, because moc requires
// it.
class TestFrmAnalisis : public QObject, public AbmPrueba::EscenarioCatalogo<frmAnalisis> {
    Q_OBJECT
    QLineEdit* Linea(int i) { return f->findChild<QLineEdit*>(QStringLiteral("txtFields_%1").arg(i)); }
    // The number is the one in the box's object name: 0 is the code, 1 the name, 3 the order, 5
    // and 6 the lower and upper bounds, 8 the unit.
    QString Box(int i) { return AbmPrueba::Caja(f, i); }
    // The code travels as text, so that a case can tell "010" from "10".
    void Carga(const QString& codigo) { AbmPrueba::CargaCodigo(f, codigo); }
    // A new analysis with what the checks need.
    void Nuevo(const QString& nombre, const QString& grupo) {
        // "cmdAgregar" must come first, since it clears the boxes and the group. The group goes
        // last because picking it fills the order box; a case that wants another order writes box
        // 3 after this call, as orden() does.
        Pulsa("cmdAgregar");
        AbmPrueba::Escribe(f, 1, nombre);
        EligeGrupo(grupo);
    }
    QStringList Nombres() { return Listados(QStringLiteral("Descripcion")); }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        // Set again for each case because limites() switches to en_US, while guardaNuevo() and
        // others count on the decimal comma.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        PreparaCaso();
        // Both titles are compared later: this one as the title of a message in grupoEscrito(),
        // the next one inside the printed text in imprime().
        TituloMensajes = QStringLiteral("Consultorio");
        TituloInformes = QStringLiteral("Consultorio Nutricional Centro");
        // The expected numbers rest on these rows: codes 0 (reserved), 10, 11, 12, 20, 21, 22 and
        // 30, the last one without its group. Hence 8 rows in the table, 7 in the list and 31 as
        // the next code. A row added here shifts those values throughout the class.
        CatalogoLaboratorio();
    }
    void cleanup() {
        CierraCaso();
        // nuevoGrupo() turns this flag off. It is restored here and not at the end of that case
        // because a failed QVERIFY or QCOMPARE returns at once, whereas cleanup() still runs.
        Permisos::EstableceFlagMenu(QStringLiteral("MnuGruposLaboratorio"), true);
        // A group catalogue left open by one row of nuevoGrupo() would be found by Ventanas::Busca
        // in the next, which expects none.
        for (QWidget* w : Ventanas::Cargadas())
            w->close();
    }

    void carga() {
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Analisis de Laboratorio"));
        QCOMPARE(f->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(),
                 QStringLiteral("Analisis de Laboratorio"));
        // By the group's order, then the analysis's; the reserved row is listed, an analysis
        // without its group is not.
        QCOMPARE(Nombres(),
                 (QStringList{"", "Glucosa", "Colesterol", "Urea", "Hemoglobina", "Plaquetas", "Ferritina"}));
        // The reserved row counts in the total, the analysis without its group does not.
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("7"));
        auto* g = f->findChild<QTableView*>(Lista);
        QStringList titulos;
        for (int v = 0; v < g->horizontalHeader()->count(); ++v) {
            // Goes from the position on screen to the model's column, so the titles are compared
            // in the order the user sees them even if the columns were moved.
            const int c = g->horizontalHeader()->logicalIndex(v);
            if (!g->isColumnHidden(c)) titulos << g->model()->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(titulos, (QStringList{"Código", "Descripción", "Grupo", "Orden", "Unidad", "V. Normales",
                                       "Min.", "Max.", "Mostrar"}));
        // The picker: every group but the reserved one, by name.
        QStringList grupos;
        for (int i = 0; i < Grupo()->count(); ++i)
            grupos << Grupo()->itemText(i);
        // The picker follows the alphabet and the grid the group's own order: above, the analyses
        // of "Química" come before those of "Hemograma".
        QCOMPARE(grupos, (QStringList{"Hemograma", "Orina", "Química"}));
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("cmdBuscar"))->toolTip(),
                 QStringLiteral("Nuevo Grupo"));
        // isVisibleTo(f) tells whether the button would show with the form, so the answer does not
        // depend on the form itself being on screen.
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("cmdVisualiza"))->isVisibleTo(f));
        // The notes stay readable in the disabled frame.
        for (const char* nota : {"lblNota_1", "lblNota_2", "lblNota_3", "Label2"})
            QVERIFY2(Prueba::TextoOscuro(f->findChild<QWidget*>(QString::fromLatin1(nota))), nota);
        // The cast gives both elements the same type; without it the braced list mixes
        // frmAnalisis* and QWidget* and its type cannot be deduced.
        for (auto* marco : {static_cast<QWidget*>(f), f->findChild<QWidget*>(QStringLiteral("Frame1"))}) {
            const QString falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
    }

    // Resizing the window keeps its layout in proportion (the first resize after the load
    // only records the size).
    void redimensiona() {
        Abre();
        auto* lista = f->findChild<QWidget*>(Lista);
        auto* marco = f->findChild<QWidget*>(QStringLiteral("Frame1"));
        // One pixel is enough for that first, recording resize. The widths to compare are taken
        // after it, so they belong to the recorded size.
        f->resize(f->width() + 1, f->height());
        const int anchoLista = lista->width(), anchoMarco = marco->width();
        f->resize(f->width() * 5 / 4, f->height());
        // The window grows by 1.25 and the check asks for more than 1.2, which leaves room for
        // rounding: a list 400 wide should reach about 500 and must pass 480.
        QVERIFY(lista->width() > anchoLista * 6 / 5);
        QVERIFY(marco->width() > anchoMarco * 6 / 5);
    }

    void guardaNuevo() {
        Abre();
        Pulsa("cmdAgregar");
        QCOMPARE(Box(0), QStringLiteral("31"));
        // The code is already proposed, so typing starts at the name.
        QCOMPARE(f->focusWidget(), Linea(1));
        AbmPrueba::Escribe(f, 1, QStringLiteral("Ácido úrico"));
        EligeGrupo(QStringLiteral("Química"));
        // Picking the group filled this box: "Química" has three analyses and the next order is 4.
        QCOMPARE(Box(3), QStringLiteral("4"));
        AbmPrueba::Escribe(f, 4, QStringLiteral("3,5 a 7,2"));
        // The bounds are entered key by key because the form converts the decimal mark. Under
        // es_AR the point of "3.5" has to come out as a comma, and the comma of "7,2" is kept.
        Linea(5)->setFocus();
        Prueba::Teclea(Linea(5), QStringLiteral("3.5"));
        Linea(6)->setFocus();
        Prueba::Teclea(Linea(6), QStringLiteral("7,2"));
        AbmPrueba::Escribe(f, 8, QStringLiteral("mg/dL"));
        QCOMPARE(Box(5), QStringLiteral("3,5"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(Columna(31, "Descripcion").toString(), QStringLiteral("Ácido úrico"));
        QCOMPARE(Columna(31, "IdGrupo").toInt(), 2);
        QCOMPARE(Columna(31, "Orden").toInt(), 4);
        QCOMPARE(Columna(31, "Desde").toDouble(), 3.5);
        QCOMPARE(Columna(31, "Hasta").toDouble(), 7.2);
        // "Mostrar" left empty lists it.
        QCOMPARE(Columna(31, "Activo").toString(), QStringLiteral("S"));
        QCOMPARE(Columna(31, "Unidad").toString(), QStringLiteral("mg/dL"));
        // The list stands on its last row, the count follows.
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("8"));
        // Positions start at 0, so 7 is the last of the eight rows.
        QCOMPARE(f->Lista()->Posicion(), 7);
        QVERIFY(!f->EstaAgregando());
        QCOMPARE(Grupo()->currentText(), QString());
    }

    // The refusals at save, in their order, with their exact blanks.
    void requeridas_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        // Each row breaks one requirement and meets the others, so the message and the focus can
        // only come from that one. Here 22 is a code the catalogue already has.
        QTest::newRow("código tomado") << "22"
                                       << "Nueva"
                                       << "Química"
                                       << "El Codigo  22 ya existe."
                                       << "txtFields_0";
        // A blank counts as no code, just as the two blanks in the next row count as no name.
        QTest::newRow("sin código") << " "
                                    << "Nueva"
                                    << "Química"
                                    << "Ingrese Codigo . "
                                    << "txtFields_0";
        QTest::newRow("sin nombre") << "31"
                                    << "  "
                                    << "Química"
                                    << "Ingrese Descripción. "
                                    << "txtFields_1";
        QTest::newRow("sin grupo") << "31"
                                   << "Nueva"
                                   << ""
                                   << "Ingrese Grupo . "
                                   << "cboGrupo";
    }
    void requeridas() {
        QFETCH(QString, codigo);
        QFETCH(QString, nombre);
        QFETCH(QString, grupo);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Abre();
        NuevoConGrupo(codigo, nombre, grupo);
        Pulsa("cmdAceptar");
        // The whole list is compared, so a second message after the refusal would fail too.
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QCOMPARE(f->focusWidget()->objectName(), foco);
        // A refusal must lose nothing: the form is still adding and the table keeps its 8 rows.
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Analisis(), 8);
    }

    // After loading an analysis, "&Nuevo" clears the group with the boxes.
    void nuevoSinGrupoTrasCargar() {
        Abre();
        Carga(QStringLiteral("10"));
        QCOMPARE(Grupo()->currentText(), QStringLiteral("Química"));
        // If "Química" survived from analysis 10, the save would go through with a group nobody
        // picked, and the refusal expected below would not come.
        Pulsa("cmdAgregar");
        AbmPrueba::Escribe(f, 1, QStringLiteral("Nueva"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Ingrese Grupo . ")});
    }

    // The order proposed for the picked group: its largest order plus 1, in adding and
    // editing alike.
    void proponeOrden_data() {
        QTest::addColumn<QString>("cargar"); // an analysis to edit; empty: a new one
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("orden");
        // With no analysis in the group there is no largest order, and the proposal starts at 1.
        QTest::newRow("grupo sin análisis") << ""
                                            << ""
                                            << "Orina"
                                            << "1";
        QTest::newRow("cuenta el inactivo") << ""
                                            << ""
                                            << "Química"
                                            << "4";
        // Tells the largest order from a count: "Hemograma" has three analyses, so counting would
        // give 4, while 7 + 1 gives 8.
        QTest::newRow("mayor orden 7") << ""
                                       << "UPDATE nAnalisisLaboratorio SET Orden = 7 WHERE IdAnalisis = 21"
                                       << "Hemograma"
                                       << "8";
        // Null orders count as none: the proposal is 1, as for an empty group.
        QTest::newRow("solo análisis sin orden")
            << ""
            << "UPDATE nAnalisisLaboratorio SET Orden = NULL WHERE IdGrupo = 1"
            << "Hemograma"
            << "1";
        // Picking the group the analysis already belongs to proposes a new order as well, with the
        // analysis itself among those considered.
        QTest::newRow("su propio grupo al editar") << "20"
                                                   << ""
                                                   << "Hemograma"
                                                   << "4";
    }
    void proponeOrden() {
        QFETCH(QString, cargar);
        QFETCH(QString, antes);
        QFETCH(QString, grupo);
        QFETCH(QString, orden);
        // Runs before the form opens, so the form works with the changed orders from the start.
        if (!antes.isEmpty()) Ejecuta(antes);
        Abre();
        if (cargar.isEmpty()) {
            Pulsa("cmdAgregar");
        } else {
            Carga(cargar);
            Pulsa("cmdModificar");
            QVERIFY(f->EstaModificando());
        }
        EligeGrupo(grupo);
        QCOMPARE(Box(3), orden);
    }

    // A typed group must be a listed name, letter case included; a listed one is saved.
    void grupoEscrito_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceptado");
        QTest::newRow("nombre exacto") << "Hemograma" << true;
        QTest::newRow("otra mayúscula") << "hemograma" << false;
        QTest::newRow("ninguno") << "Serología" << false;
    }
    void grupoEscrito() {
        QFETCH(QString, texto);
        QFETCH(bool, aceptado);
        EscribeGrupo(QStringLiteral("Nueva"), texto, "txtFields_1");
        if (aceptado) {
            QVERIFY(msg->vistos.isEmpty());
            Pulsa("cmdAceptar");
            QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
            QCOMPARE(Columna(31, "IdGrupo").toInt(), 1);
            // A typed name proposes no order: the empty box saves 0.
            QCOMPARE(Columna(31, "Orden").toInt(), 0);
        } else {
            QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Ingrese un valor de la lista")});
            QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
            // This notice carries the application's message title set in init(), unlike the
            // refusals at save, whose title is "Error".
            QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
            // Keeps processing events until the focus is back on the picker or the time runs out,
            // so a focus change that arrives through the event loop is accepted.
            QTRY_COMPARE(f->focusWidget(), Grupo());
        }
    }

    // The order box: empty saves 0, anything but one whole number is refused with the
    // invalid-value message and the edit goes on with everything typed.
    void orden_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("guarda");
        QTest::addColumn<int>("orden");
        QTest::newRow("vacío") << "" << true << 0;
        QTest::newRow("blancos") << "  " << true << 0;
        QTest::newRow("número") << "12" << true << 12;
        // In the refused rows the last value is not compared.
        QTest::newRow("letras") << "ab" << false << 0;
        QTest::newRow("número y letras") << "12ab" << false << 0;
        // "1,5" is a valid number under es_AR, so it is refused for not being whole.
        QTest::newRow("fracción") << "1,5" << false << 0;
    }
    void orden() {
        QFETCH(QString, texto);
        QFETCH(bool, guarda);
        QFETCH(int, orden);
        Abre();
        Nuevo(QStringLiteral("Nueva"), QStringLiteral("Orina"));
        // Picking "Orina" has just proposed 1. Writing over it makes the empty row test an emptied
        // box and not an untouched one.
        AbmPrueba::Escribe(f, 3, texto);
        Pulsa("cmdAceptar");
        if (guarda) {
            QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
            QCOMPARE(Columna(31, "Orden").toInt(), orden);
        } else {
            QCOMPARE(msg->Textos(), QStringList{QStringLiteral("El valor debe ser un número")});
            QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
            QVERIFY(f->EstaAgregando());
            QCOMPARE(Box(1), QStringLiteral("Nueva"));
            QCOMPARE(Grupo()->currentText(), QStringLiteral("Orina"));
            QCOMPARE(Analisis(), 8);
        }
    }

    // The code box and box 0 take any key; a code that is no number fails the duplicate
    // check itself: its error, then browse mode with empty boxes.
    void codigoConLetras() {
        Abre();
        Prueba::Teclea(f->findChild<QLineEdit*>(QStringLiteral("txtCodigo")), QStringLiteral("1a"));
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->text(), QStringLiteral("1a"));
        Nuevo(QStringLiteral("Nueva"), QStringLiteral("Orina"));
        // Box 0 already holds the proposed 31; without clearing it the keys would add to that
        // code.
        Linea(0)->clear();
        Prueba::Teclea(Linea(0), QStringLiteral("3x"));
        QCOMPARE(Box(0), QStringLiteral("3x"));
        QVERIFY(msg->vistos.isEmpty());
        Pulsa("cmdAceptar");
        // Only the number of messages and their style are checked, not the wording.
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        // Unlike a wrong order, which leaves the edit open, this error ends it and what was typed
        // is gone.
        QVERIFY(!f->EstaAgregando());
        QCOMPARE(Box(1), QString());
        QCOMPARE(Analisis(), 8);
    }

    // "Mostrar" is only picked: keys change nothing, and an empty choice saves "S".
    void mostrar() {
        Abre();
        Carga(QStringLiteral("12"));
        QCOMPARE(Ver()->currentText(), QStringLiteral("N"));
        Pulsa("cmdModificar");
        Ver()->setFocus();
        // One key that is no choice and one that is a value the column stores: neither may replace
        // the "N".
        Prueba::Teclea(Ver(), QStringLiteral("xS"));
        QCOMPARE(Ver()->currentText(), QStringLiteral("N"));
        // Removes both the selection and the text, since an editable combo can hold a text apart
        // from its index. On a combo that is not editable, setEditText does nothing.
        Ver()->setCurrentIndex(-1);
        Ver()->setEditText(QString());
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(Columna(12, "Activo").toString(), QStringLiteral("S"));
    }

    // Bounds: typed in the workstation's notation, stored as numbers; an empty one is not
    // written, so it stays Null on a new row and keeps its value on an edited one.
    void limites_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("muestra");
        // Each row types the mark its locale does not use as the decimal one, and expects it
        // replaced.
        QTest::newRow("coma: punto tecleado") << "es_AR"
                                              << "1.5"
                                              << "1,5";
        QTest::newRow("punto: coma tecleada") << "en_US"
                                              << "1,5"
                                              << "1.5";
    }
    void limites() {
        QFETCH(QString, locale);
        QFETCH(QString, tecleado);
        QFETCH(QString, muestra);
        // Overrides the es_AR of init(), and does so before the form opens.
        Prueba::EstableceLocale(locale);
        Abre();
        Nuevo(QStringLiteral("TSH"), QStringLiteral("Orina"));
        Linea(6)->setFocus();
        Prueba::Teclea(Linea(6), tecleado);
        QCOMPARE(Box(6), muestra);
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        // Box 5 was never touched, so the lower bound must be Null and not 0.
        QVERIFY(Columna(31, "Desde").isNull());
        // The same 1.5 under both locales. A mark read as a thousands separator would have stored
        // 15.
        QCOMPARE(Columna(31, "Hasta").toDouble(), 1.5);
        // Shown back in the workstation's notation; emptying it while editing keeps it.
        Carga(QStringLiteral("31"));
        QCOMPARE(Box(6), muestra);
        Pulsa("cmdModificar");
        AbmPrueba::Escribe(f, 6, QString());
        Pulsa("cmdAceptar");
        QCOMPARE(Columna(31, "Hasta").toDouble(), 1.5);
    }

    // After an edit the list stands where it stood.
    void listaTrasEditar() {
        Abre();
        // Rows count from 0 and the reserved one comes first, so row 4 is "Hemoglobina", code 20.
        AbmPrueba::ClicFila(f, Lista, 4);
        QCOMPARE(Box(1), QStringLiteral("Hemoglobina"));
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>(Lista));
        Pulsa("cmdModificar");
        AbmPrueba::Escribe(f, 1, QStringLiteral("Hemoglobina total"));
        Pulsa("cmdAceptar");
        QCOMPARE(Columna(20, "Descripcion").toString(), QStringLiteral("Hemoglobina total"));
        // The new name does not move the row, because the list is sorted by order and not by name.
        QCOMPARE(f->Lista()->Posicion(), 4);
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("7"));
    }

    // The code box and box 0 are compared as texts: a code with leading zeros loads, but
    // does not edit.
    void cerosALaIzquierda() {
        Abre();
        // The load finds analysis 10, but the code box keeps "010". That text differs from the
        // "10" in box 0, so "cmdModificar" refuses.
        Carga(QStringLiteral("010"));
        QCOMPARE(Box(1), QStringLiteral("Glucosa"));
        Pulsa("cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Los Códigos para Modificar no coinciden.")});
        QVERIFY(!f->EstaModificando());
        // Loading it again as "10" makes both texts equal, and the same button now starts the
        // edit.
        Carga(QStringLiteral("10"));
        Pulsa("cmdModificar");
        QVERIFY(f->EstaModificando());
    }

    // An analysis whose group is gone can neither be listed nor loaded.
    void sinGrupo() {
        Abre();
        // Code 30 does exist in the table; what it lacks is its group, and the form answers as if
        // there were no such code.
        Carga(QStringLiteral("30"));
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Código no se encuentra")});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbExclamation);
        QCOMPARE(Box(1), QString());
    }

    // An analysis a sheet's results name stays; another goes after its question.
    void eliminar_data() {
        QTest::addColumn<bool>("enUso");
        QTest::newRow("con resultados") << true;
        QTest::newRow("sin resultados") << false;
    }
    void eliminar() {
        QFETCH(bool, enUso);
        // Writes a sheet whose results name analysis 11, the one this case tries to delete.
        if (enUso) HojaLaboratorio(1, 40, "2024-01-10", QString(), QString(), {"11:180"});
        Abre();
        Carga(QStringLiteral("11"));
        Pulsa("cmdEliminar");
        if (enUso) {
            // The refusal is the only message, so the question is not even asked.
            QCOMPARE(msg->Textos(),
                     QStringList{QStringLiteral("No se puede eliminar: el registro está en uso.")});
            QCOMPARE(Analisis(), 8);
        } else {
            // Two messages are expected here: the question first, naming the analysis, and the
            // confirmation last.
            QCOMPARE(msg->vistos.first().texto, QStringLiteral("¿Desea eliminar Colesterol?"));
            QCOMPARE(msg->vistos.first().estilo, Msg::vbYesNo + Msg::vbQuestion);
            QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
            QCOMPARE(Analisis(), 7);
            QCOMPARE(AbmPrueba::Total(f), QStringLiteral("6"));
        }
    }

    // "Nuevo Grupo" opens the group catalogue, once, unless the user may not.
    void nuevoGrupo_data() {
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("habilitado") << true;
        QTest::newRow("deshabilitado") << false;
    }
    void nuevoGrupo() {
        QFETCH(bool, habilitado);
        // Set before the form opens, so it holds both at load and when the button is pressed.
        Permisos::EstableceFlagMenu(QStringLiteral("MnuGruposLaboratorio"), habilitado);
        Abre();
        Pulsa("cmdAgregar");
        Pulsa("cmdBuscar");
        QWidget* grupos = Ventanas::Busca(QStringLiteral("frmAnalisisGrupo"));
        if (habilitado) {
            QVERIFY(grupos && grupos->isVisible());
            QVERIFY(msg->vistos.isEmpty());
            Pulsa("cmdBuscar");
            // A second press must lead to the window already open: the search returns the same
            // pointer as before.
            QCOMPARE(Ventanas::Busca(QStringLiteral("frmAnalisisGrupo")), grupos);
        } else {
            QVERIFY(!grupos);
            QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Función deshabilitada para este Usuario")});
            QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        }
    }

    // A group added meanwhile is offered at the picker's next drop-down.
    void grupoNuevoAlDesplegar() {
        Abre();
        // Inserted with the form already open, so the picker was filled without it; the -1 below
        // confirms that before the drop-down.
        Ejecuta(QStringLiteral("INSERT INTO nAnalisisLaboratorioGrupo (IdGrupo, Descripcion, Orden) VALUES "
                               "(4, 'Lípidos', 4)"));
        QCOMPARE(Grupo()->findText(QStringLiteral("Lípidos")), -1);
        // Opening the drop-down is what reads the groups again; it is closed at once because only
        // the items matter.
        Grupo()->showPopup();
        Grupo()->hidePopup();
        QVERIFY(Grupo()->findText(QStringLiteral("Lípidos")) >= 0);
    }

    // The listing: names that contain the filter, never the reserved row, by group number.
    void imprime_data() {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("orden");
        QTest::addColumn<QStringList>("faltan");
        // The names are a selection, given in the order they must appear. By number "Hemograma"
        // (1) precedes "Química" (2), the reverse of the grid.
        QTest::newRow("todos") << "" << QStringList{"Hemoglobina", "Ferritina", "Glucosa", "Urea"}
                               << QStringList{"Reservado", "Huérfano"};
        // "ina" is the end of "Hemoglobina" and "Ferritina" and appears nowhere in "Glucosa", so
        // the filter matches inside a name and not only at its start.
        QTest::newRow("contiene") << "ina" << QStringList{"Hemoglobina", "Ferritina"}
                                  << QStringList{"Glucosa", "Reservado"};
    }
    void imprime() {
        QFETCH(QString, filtro);
        QFETCH(QStringList, orden);
        QFETCH(QStringList, faltan);
        // The reserved row has an empty name, which could not be searched for in the text. With a
        // name, its absence can be checked.
        Ejecuta(
            QStringLiteral("UPDATE nAnalisisLaboratorio SET Descripcion = 'Reservado' WHERE IdAnalisis = 0"));
        QTemporaryDir pdf;
        // The folder has to be set before printing. It is removed with its contents when the case
        // ends.
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        Abre();
        f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"))->setText(filtro);
        Pulsa("cmdImprimir");
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Prueba::TextoInformeUnico(
            QStringLiteral("AnalisisLaboratorio.rpt"), QStringLiteral("Listado de Analisis de Laboratorio."));
        QVERIFY2(texto.contains(QStringLiteral("Listado de Analisis de Laboratorio.")), qPrintable(texto));
        QVERIFY(texto.contains(TituloInformes));
        int antes = -1;
        for (const QString& e : orden) {
            const int i = texto.indexOf(e);
            // Each name must first appear after the previous one. As the count starts at -1, a
            // name that is missing (indexOf gives -1) fails as well.
            QVERIFY2(i > antes, qPrintable(e + QStringLiteral(" en ") + texto));
            antes = i;
        }
        for (const QString& e : faltan)
            QVERIFY2(!texto.contains(e), qPrintable(e));
    }

    // As the README shows it, with every text whole: a shipped analysis loaded over the
    // shipped catalogue.
    void captura() {
        // Replaces the rows init() prepared with the shipped catalogue, and so needs a new login
        // before the form opens.
        entorno->Reinicia();
        entorno->Ingresa();
        Abre();
        // The capture needs a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // Code 2 belongs to the shipped catalogue; the rows of init() have no such code.
        AbmPrueba::CargaCodigo(f, QStringLiteral("2"));
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("analisis"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFrmAnalisis)
#include "tst_frmanalisis.moc"
