// The pathology catalogue: a member of the record-maintenance pattern with a hidden code,
// a group picker with its order proposal, system rows and the in-use delete refusal.
#include "clinical/frmpatologias.h"
#include "tests/clinical/clinica_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"

#include "core/base/mensajes.h"
#include "core/reports/informes.h"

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

// The object name of the grid, used both to find it with findChild and to click its rows.
const QString Lista = QStringLiteral("DG1");

// Reads one field of one row by Id, so a case can check what was stored and not only what the
// screen shows. An invalid QVariant means that the row is gone, which eliminar relies on.
QVariant Columna(int id, const char* columna) {
    return AbmPrueba::Columna(QStringLiteral("nPatologias"), QStringLiteral("Id"), id,
                              QString::fromLatin1(columna));
}

} // namespace

// QObject has to stay the first base, because moc requires it. The cases drive the form through f
// and read the messages it raised through msg.
class TestFrmPatologias : public QObject, public AbmPrueba::EscenarioCatalogo<frmPatologias> {
    Q_OBJECT
    QString Box(int i) { return AbmPrueba::Caja(f, i); }
    bool Activo(const char* nombre) { return AbmPrueba::Habilitado(f, QString::fromLatin1(nombre)); }
    // The row of the list that holds a pathology, clicked.
    void ClicPatologia(const QString& nombre) {
        // The match is exact, letter case included, and takes the first hit. "Descripción" is
        // listed twice, so this helper can only reach the upper one; filaDelSistema clicks by row
        // number instead.
        const int i = Nombres().indexOf(nombre);
        // On failure this returns from the helper only. The calling case is marked failed but runs
        // on, so later errors in the log may just follow from this one.
        QVERIFY2(i >= 0, qPrintable(nombre));
        AbmPrueba::ClicFila(f, Lista, i);
    }
    // The names in the order the list shows them at that moment, filter applied, so an index in
    // the result is also a row to click.
    QStringList Nombres() { return Listados(QStringLiteral("Nombre")); }

  private slots:
    // Qt Test runs this once, but runs init and cleanup around every case and every data row, so
    // no row sees what another one saved.
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        // Messages that carry the application's title are compared with this text. The
        // required-field refusals use "Error" instead, so the two kinds can be told apart.
        TituloMensajes = QStringLiteral("Consultorio");
        Catalogo();
    }
    void cleanup() { CierraCaso(); }

    void carga() {
        Abre();
        // Opening the form must raise no message at all.
        QVERIFY(msg->vistos.isEmpty());
        // The leading blank is part of the expected title.
        QCOMPARE(f->windowTitle(), QStringLiteral(" Patologías"));
        QCOMPARE(f->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Patología"));
        // The code is never shown.
        for (const char* oculto : {"txtCodigo", "lblCodigo", "txtFields_0", "lblLabels_0", "txtFields_5"})
            QVERIFY2(!f->findChild<QWidget*>(QString::fromLatin1(oculto))->isVisibleTo(f), oculto);
        // isVisibleTo asks whether the widget would show if the form did, so the check doesn't
        // depend on the window being on screen.
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("cmdVisualiza"))->isVisibleTo(f));
        // By group number, then order; the reserved row is listed.
        QCOMPARE(Nombres(), (QStringList{"", "Descripción", "Beta", "Gamma", "Alfa", "Delta", "Descripción",
                                         "Épsilon", "descripción", "Zeta"}));
        // The total counts the reserved row with the empty name too: ten names above, ten here.
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("10"));
        auto* g = f->findChild<QTableView*>(Lista);
        QStringList titulos;
        // Walks the columns by their position on screen and maps each to its model column, so the
        // titles compare in the order the user sees, with hidden columns left out.
        for (int v = 0; v < g->horizontalHeader()->count(); ++v) {
            const int c = g->horizontalHeader()->logicalIndex(v);
            if (!g->isColumnHidden(c)) titulos << g->model()->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(titulos, (QStringList{"Descripción", "Grupo", "Orden", "Mostrar"}));
        // Every group but the reserved one, by number.
        QStringList grupos;
        for (int i = 0; i < Grupo()->count(); ++i)
            grupos << Grupo()->itemText(i);
        QCOMPARE(grupos, (QStringList{"Grupo A", "Grupo B", "Grupo C"}));
        QCOMPARE(
            f->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
            QStringLiteral("* Indica si el dato se muestra en el listado de Patologías que aparecen en la "
                           "pantalla Antecedentes."));
        // The cast gives both entries of the braced list one type, which the loop needs to deduce
        // it. The frame is checked apart from the form, and an empty text means no layout fault.
        for (auto* marco : {static_cast<QWidget*>(f), f->findChild<QWidget*>(QStringLiteral("Frame1"))}) {
            const QString falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
    }

    // The filter keeps the names that begin with the typed text.
    void filtro() {
        Abre();
        f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"))->setText(QStringLiteral("de"));
        // Typing "de" in lower case also finds "Descripción" and "Delta", so case is ignored. The
        // names keep the order of the full list, and the reserved row drops out.
        QCOMPARE(Nombres(), (QStringList{"Descripción", "Delta", "Descripción", "descripción"}));
    }

    void guardaNueva() {
        Abre();
        Pulsa("cmdAgregar");
        // The proposed code is one above 31, which is Zeta's.
        QCOMPARE(Box(0), QStringLiteral("32"));
        AbmPrueba::Escribe(f, 1, QStringLiteral("Hígado graso"));
        EligeGrupo(QStringLiteral("Grupo B"));
        // Grupo B's largest order is 2, so choosing it proposes 2 + 1 = 3.
        QCOMPARE(Box(3), QStringLiteral("3"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(Columna(32, "Nombre").toString(), QStringLiteral("Hígado graso"));
        // The row stores the group's number, not its name: 2 for Grupo B.
        QCOMPARE(Columna(32, "IdSubMenu").toInt(), 2);
        QCOMPARE(Columna(32, "Orden").toInt(), 3);
        // "Mostrar" left empty is "S"; every save marks the row as the user's.
        QCOMPARE(Columna(32, "Activo").toString(), QStringLiteral("S"));
        QCOMPARE(Columna(32, "Modifica").toString(), QStringLiteral("S"));
        // The list was reloaded after the save, from 10 rows to 11.
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("11"));
        QVERIFY(!f->EstaAgregando());
        QCOMPARE(Grupo()->currentText(), QString());
    }

    // The refusals at save, in their order, with their exact blanks.
    void requeridas_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("mensaje");
        // The widget that must hold the focus after the refusal. Empty means that the focus is not
        // checked, as in the two rows about the code, whose box is hidden.
        QTest::addColumn<QString>("foco");
        QTest::newRow("código tomado") << "31"
                                       << "Nueva"
                                       << "Grupo A"
                                       << "El Codigo  31 ya existe."
                                       << "";
        QTest::newRow("sin código") << ""
                                    << "Nueva"
                                    << "Grupo A"
                                    << "Ingrese Codigo . "
                                    << "";
        // Two blanks count as no name.
        QTest::newRow("sin nombre") << "32"
                                    << "  "
                                    << "Grupo A"
                                    << "Ingrese  Descripción. "
                                    << "txtFields_1";
        QTest::newRow("sin grupo") << "32"
                                   << "Nueva"
                                   << ""
                                   << "Ingrese  Grupo . "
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
        // Comparing the whole list also proves that a save stops at its first refusal and shows
        // one message.
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        // focusWidget on the form gives the child that last took the focus inside it, so this
        // works even when the window is not the active one.
        if (!foco.isEmpty()) QCOMPARE(f->focusWidget()->objectName(), foco);
        // A refusal leaves the form in add mode with the save button enabled, so the user can
        // correct the entry and try again.
        QVERIFY(f->EstaAgregando() && Activo("cmdAceptar"));
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nPatologias")), 10);
    }

    // Choosing a group proposes its largest order plus 1, in add and modify mode alike.
    void proponeOrden_data() {
        QTest::addColumn<bool>("modificando");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("orden");
        // A proposal of 4 means that the largest order in Grupo A is 3, with the inactive row
        // counted as well.
        QTest::newRow("alta, cuenta la inactiva") << false << "Grupo A"
                                                  << "4";
        // Zeta holds order 1 in Grupo C, so the proposal is 1 + 1 = 2.
        QTest::newRow("alta, un solo orden") << false << "Grupo C"
                                             << "2";
        QTest::newRow("cambio a otro grupo") << true << "Grupo B"
                                             << "3";
    }
    void proponeOrden() {
        QFETCH(bool, modificando);
        QFETCH(QString, grupo);
        QFETCH(QString, orden);
        Abre();
        if (modificando) {
            // The row has to be loaded by a click before the modify button can work on it.
            ClicPatologia(QStringLiteral("Zeta"));
            Pulsa("cmdModificar");
            QVERIFY(f->EstaModificando());
        } else {
            Pulsa("cmdAgregar");
        }
        EligeGrupo(grupo);
        QCOMPARE(Box(3), orden);
    }

    // A typed group must be a listed name, letter case included.
    void grupoEscrito_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceptado");
        QTest::newRow("nombre exacto") << "Grupo B" << true;
        QTest::newRow("otra mayúscula") << "grupo b" << false;
        // The typed text is not trimmed: one trailing blank is enough for a refusal.
        QTest::newRow("blanco de más") << "Grupo B " << false;
        QTest::newRow("ninguno") << "Grupo Z" << false;
    }
    void grupoEscrito() {
        QFETCH(QString, texto);
        QFETCH(bool, aceptado);
        // Leaving the combo for the name box.
        EscribeGrupo(QStringLiteral("Nueva"), texto, "txtFields_1");
        if (aceptado) {
            QVERIFY(msg->vistos.isEmpty());
            // A typed name chooses the group without proposing an order.
            QCOMPARE(Box(3), QString());
            Pulsa("cmdAceptar");
            QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
            QCOMPARE(Columna(32, "IdSubMenu").toInt(), 2);
        } else {
            QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Ingrese un valor de la lista")});
            QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
            QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
            // The focus may only return to the combo once pending events have run, so the
            // comparison is retried until it holds or times out.
            QTRY_COMPARE(f->focusWidget(), Grupo());
        }
    }

    // System rows load and show, but are neither edited nor deleted.
    void filaDelSistema_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("editar") << "cmdModificar"
                                << "Imposible editar registro";
        QTest::newRow("eliminar") << "cmdEliminar"
                                  << "Imposible eliminar registro";
    }
    void filaDelSistema() {
        QFETCH(QString, boton);
        QFETCH(QString, mensaje);
        Abre();
        // Row 1 comes right after the reserved row, which sorts first.
        AbmPrueba::ClicFila(f, Lista, 1);
        QCOMPARE(Box(1), QStringLiteral("Descripción"));
        QCOMPARE(Grupo()->currentText(), QStringLiteral("Grupo A"));
        QCOMPARE(Ver()->currentText(), QStringLiteral("N"));
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid during the call.
        Pulsa(boton.toLatin1().constData());
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
        QVERIFY(!f->EstaModificando());
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nPatologias")), 10);
    }

    // A pathology a background names stays; one nobody names goes after the question.
    void eliminar_data() {
        // Each entry joins a pathology's code to its value with a colon. Alfa is code 11, so
        // "11:1" names it and "12:1" names another pathology.
        QTest::addColumn<QString>("pares");
        QTest::addColumn<QString>("textos");
        QTest::addColumn<bool>("enUso");
        QTest::newRow("marcada") << "11:1"
                                 << "" << true;
        QTest::newRow("texto bajo ella") << ""
                                         << "11:de la ranura" << true;
        QTest::newRow("sin usar") << "12:1"
                                  << "" << false;
    }
    void eliminar() {
        QFETCH(QString, pares);
        QFETCH(QString, textos);
        QFETCH(bool, enUso);
        Paciente(40, QStringLiteral("GOMEZ ANA"));
        // An empty column must become an empty list; a list holding one empty string would be an
        // entry of its own.
        Antecedentes(40, 7, pares.isEmpty() ? QStringList() : QStringList{pares},
                     textos.isEmpty() ? QStringList() : QStringList{textos});
        Abre();
        ClicPatologia(QStringLiteral("Alfa"));
        Pulsa("cmdEliminar");
        if (enUso) {
            // The only message is the refusal, so the use check comes before the question.
            QCOMPARE(msg->Textos(),
                     QStringList{QStringLiteral("No se puede eliminar: el registro está en uso.")});
            QCOMPARE(msg->Ultimo().estilo, Msg::vbExclamation);
            QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nPatologias")), 10);
        } else {
            QCOMPARE(msg->vistos.first().texto, QStringLiteral("¿Desea eliminar el registro Alfa?"));
            QCOMPARE(msg->vistos.first().estilo, Msg::vbYesNo + Msg::vbQuestion);
            QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
            // With the row deleted there is nothing to read, hence the invalid value.
            QVERIFY(!Columna(11, "Id").isValid());
            QCOMPARE(AbmPrueba::Total(f), QStringLiteral("9"));
            // The patients' rows are left as they are.
            QCOMPARE(ParesGuardados(40), QStringList{"12:1"});
        }
    }

    // Editing keeps the row in its own group, whatever was chosen for an earlier row.
    void modificaConservaGrupo() {
        // Clears the mark first, so the "S" checked at the end can only come from the save.
        Ejecuta(QStringLiteral("UPDATE nPatologias SET Modifica = NULL WHERE Id = 31"));
        Abre();
        Pulsa("cmdAgregar");
        EligeGrupo(QStringLiteral("Grupo A"));
        // The cancelled add leaves Grupo A as the last group chosen. If that choice survived, Zeta
        // would be saved under group 1 instead of 3.
        Pulsa("cmdCancelar");
        ClicPatologia(QStringLiteral("Zeta"));
        QCOMPARE(Grupo()->currentText(), QStringLiteral("Grupo C"));
        Pulsa("cmdModificar");
        AbmPrueba::Escribe(f, 1, QStringLiteral("Zeta bis"));
        // The combo takes free text, and what is typed is stored as it stands: "X" is kept though
        // it is neither "S" nor "N".
        Ver()->setEditText(QStringLiteral("X"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(Columna(31, "Nombre").toString(), QStringLiteral("Zeta bis"));
        QCOMPARE(Columna(31, "IdSubMenu").toInt(), 3);
        // No group was chosen during the edit, so no order was proposed and the old one stays.
        QCOMPARE(Columna(31, "Orden").toInt(), 1);
        QCOMPARE(Columna(31, "Activo").toString(), QStringLiteral("X"));
        QCOMPARE(Columna(31, "Modifica").toString(), QStringLiteral("S"));
    }

    // The order goes as typed: the database refuses what is no whole number, and the
    // screen stays in its edit with everything entered.
    void ordenNoNumerico() {
        Abre();
        Pulsa("cmdAgregar");
        AbmPrueba::Escribe(f, 1, QStringLiteral("Nueva"));
        EligeGrupo(QStringLiteral("Grupo A"));
        // Typed after the group, because choosing a group writes its proposal into this box and
        // would replace the text.
        AbmPrueba::Escribe(f, 3, QStringLiteral("2,5"));
        Pulsa("cmdAceptar");
        // Only the number of messages, the style and the title are checked, since the wording
        // depends on the database.
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nPatologias")), 10);
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Box(1), QStringLiteral("Nueva"));
        QCOMPARE(Grupo()->currentText(), QStringLiteral("Grupo A"));
    }

    // Without the right to edit, no row can be loaded (the code is hidden).
    void sinDerechoAEditar() {
        // The rights are set before the form opens. The zero takes away the right to edit and
        // leaves the others, so the delete button still responds.
        AbmPrueba::Derechos(QStringLiteral("frmPatologias"), 1, 0, 1, 1);
        Abre();
        QVERIFY(!Activo("cmdModificar"));
        ClicPatologia(QStringLiteral("Alfa"));
        QCOMPARE(Box(1), QString());
        // Deleting works on the loaded row. The click loaded none, so the form asks for a record
        // instead of deleting Alfa.
        Pulsa("cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Seleccione registro")});
    }

    // The listing takes the names that contain the filter, never the reserved row.
    void imprime_data() {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("estan");
        QTest::addColumn<QStringList>("faltan");
        // "Grupo C" is expected as well, because the listing prints the group names.
        QTest::newRow("todas") << "" << QStringList{"Beta", "Épsilon", "Zeta", "Grupo C"} << QStringList();
        // "eta" sits inside "Beta" and "Zeta" and begins neither, so this row tells the listing's
        // filter from the one on screen, which matches beginnings.
        QTest::newRow("contiene") << "eta" << QStringList{"Beta", "Zeta"} << QStringList{"Alfa", "Gamma"};
        // A percent sign is searched for as a character, not as a wildcard. No name holds one, and
        // the listing still comes out with its heading.
        QTest::newRow("comodín literal") << "%" << QStringList() << QStringList{"Beta", "Alfa"};
    }
    void imprime() {
        QFETCH(QString, filtro);
        QFETCH(QStringList, estan);
        QFETCH(QStringList, faltan);
        // The reserved row's name is empty, and every text contains the empty string. A visible
        // name makes its absence something that can be checked.
        Ejecuta(QStringLiteral("UPDATE nPatologias SET Nombre = 'Reservada' WHERE Id = 0"));
        faltan << QStringLiteral("Reservada");
        QTemporaryDir pdf;
        // Has to be set before printing, so the PDF lands in a folder that is removed when the
        // case ends.
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        Abre();
        f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"))->setText(filtro);
        Pulsa("cmdImprimir");
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("Patologias.rpt"),
                                                        QStringLiteral("Listado de Patologias."));
        QVERIFY2(texto.contains(QStringLiteral("Listado de Patologias.")), qPrintable(texto));
        QVERIFY(texto.contains(TituloInformes));
        for (const QString& e : estan)
            QVERIFY2(texto.contains(e), qPrintable(e + QStringLiteral(" en ") + texto));
        for (const QString& e : faltan)
            QVERIFY2(!texto.contains(e), qPrintable(e));
    }

    // As the README shows it, with every text whole: the shipped catalogue.
    void captura() {
        // init has already loaded the test rows, so the environment is reset and entered again to
        // show the shipped catalogue.
        entorno->Reinicia();
        entorno->Ingresa();
        Abre();
        // The window must really be on screen before its texts are measured and the picture is
        // taken.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("patologias"));
    }
};

// Supplies main with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestFrmPatologias)
#include "tst_frmpatologias.moc"
