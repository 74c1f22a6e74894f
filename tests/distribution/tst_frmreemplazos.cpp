// The replacement-group and recommendation catalogues: one screen built twice.
#include "distribution/frmrecomendaciones.h"
#include "distribution/frmreemplazos.h"
#include "tests/distribution/reemplazos_prueba.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using namespace ReemplazosPrueba;
using namespace ModZelt;
using AbmPrueba::Cuenta;

namespace {

// Holds what differs between the two screens, so that one test body serves both. The table and key
// names are plain ASCII and go into SQL through fromLatin1, while the texts carry accents and must
// be compared through fromUtf8.
struct Catalogo {
    const char* tabla;
    // Key column of tabla. A column name cannot be bound as a parameter, so the tests splice it
    // into the statements with arg.
    const char* clave;
    const char* titulo;
    const char* marco;
    const char* pregunta;   // the delete question for "Uno"
    const char* referencia; // a row that names row 3
};

const Catalogo Grupos{"nReemplazosGrupos",
                      "IdGrupo",
                      " Grupos de Reemplazos",
                      "Grupo de reemplazo",
                      "¿Desea eliminar el Grupo Uno ?",
                      "INSERT INTO nReemplazosSeleccion (IdGrupo, IdAlimento) VALUES (3, 5)"};
const Catalogo Recomendaciones{"nRecomendaciones",
                               "IdRegistro",
                               " Recomendaciones",
                               "Reomendaciones",
                               "¿Desea eliminar la Recomendación Uno ?",
                               "INSERT INTO nRecomendacionesDetalles (IdRegistro, IdPadron, IdUsuario) "
                               "VALUES (3, 20, 1)"};

} // namespace

// Each test takes a "grupos" flag. Prepara turns it into c and fills that catalogue's table, then
// Abre builds the matching form, so rows a test wants in the list must be stored between the two
// calls. The checks read the form through object names, the table through Descripcion or Columna,
// and the message boxes through msg.
class TestFrmReemplazos : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;
    std::unique_ptr<Prueba::GrabadorMensajes> msg;
    // The form deletes itself on closing, and QPointer then turns null, so cleanup may delete it
    // whether or not a test closed it.
    QPointer<FormularioABM> f;
    // A copy, replaced by Prepara. It keeps its last value from one test to the next, since QtTest
    // runs them all on one object.
    Catalogo c = Grupos;

    void Prepara(bool grupos) {
        // Must come first: the statements below and the Descripcion helper take their table and
        // key from c.
        c = grupos ? Grupos : Recomendaciones;
        // Drops the rows the environment brings, so the counts in the tests start from exactly
        // three.
        Ejecuta(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(c.tabla)));
        // The codes go in out of order and do not match the names: "Uno" is row 3, "Dos" row 1 and
        // "Tres" row 2. A test that confuses a position with a code therefore fails. The highest
        // code is 3, which nuevo relies on.
        for (auto [id, d] : {std::pair{3, "Uno"}, std::pair{1, "Dos"}, std::pair{2, "Tres"}})
            Ejecuta(QStringLiteral("INSERT INTO %1 (%2, Descripcion) VALUES (?, ?)")
                        .arg(QString::fromLatin1(c.tabla), QString::fromLatin1(c.clave)),
                    {id, QString::fromUtf8(d)});
    }
    void Abre(bool grupos) {
        // The cast gives both branches of the conditional one common type, as the two form classes
        // are otherwise unrelated pointers to the compiler.
        f = grupos ? static_cast<FormularioABM*>(new frmReemplazos) : new frmRecomendaciones;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        // Waits for the window to be on screen: in a hidden window isVisible is false for every
        // child, and the check on the print button would prove nothing.
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    // Gives an empty text both for a missing row and for an empty description. To prove that a row
    // is gone, use Columna and isValid, as editarYEliminar does.
    QString Descripcion(int id) {
        return Columna(QString::fromLatin1(c.tabla), QString::fromLatin1(c.clave), id, "Descripcion")
            .toString();
    }
    QTableView* Lista() { return f->findChild<QTableView*>("DG1"); }
    QString Total() { return f->findChild<QLabel*>("lbltotal")->text(); }

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    // Runs before each data row, not just each test, so nothing one screen stores reaches the
    // other. The recorder is created last and holds only messages raised after the login.
    void init() {
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        entorno->Reinicia();
        entorno->Ingresa();
        msg = std::make_unique<Prueba::GrabadorMensajes>();
    }
    // Also runs when a test stops at a failed check. The form and the other windows go before the
    // recorder, so a message raised while they close still finds it, and a failure forced by
    // borradoFallido is lifted here.
    void cleanup() {
        delete f.data();
        Ventanas::DescargaTodas();
        msg.reset();
        QuitaFalla();
    }

    // Shared rows for the tests that vary by screen alone. QtTest looks for a slot named after the
    // test plus "_data", so each of those tests has a one-line forwarder to this one.
    void pantalla_data() {
        QTest::addColumn<bool>("grupos");
        QTest::newRow("grupos") << true;
        QTest::newRow("recomendaciones") << false;
    }

    // The list leaves row 0 out, has no print, and counts only once the filter is used.
    void carga_data() { pantalla_data(); }
    void carga() {
        QFETCH(bool, grupos);
        Prepara(grupos);
        // Makes four stored rows, so the count of 3 below shows that the list skips one. It must
        // precede Abre, which loads the list.
        Ejecuta(QStringLiteral("INSERT INTO %1 (%2, Descripcion) VALUES (0, 'Reservada')")
                    .arg(QString::fromLatin1(c.tabla), QString::fromLatin1(c.clave)));
        Abre(grupos);
        QCOMPARE(f->windowTitle(), QString::fromUtf8(c.titulo));
        QCOMPARE(f->findChild<QGroupBox*>("Frame1")->title(), QString::fromUtf8(c.marco));
        QCOMPARE(f->findChild<QLabel*>("Label4")->text(),
                 QStringLiteral(" Que el campo Descripción contenga:"));
        QVERIFY(f->findChild<QGroupBox*>("Frame3"));
        QCOMPARE(Lista()->model()->rowCount(), 3);
        QCOMPARE(Lista()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
        QCOMPARE(Lista()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descripcion"));
        QVERIFY(!f->findChild<QWidget*>("cmdImprimir")->isVisible());
        QCOMPARE(Total(), QString());
        // Masked because alignment also returns the vertical flag, which would make a plain
        // comparison fail.
        QCOMPARE(f->findChild<QLineEdit*>("txtFields_1")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // Row 0 loads when its code is typed, though the list never shows it.
        CargaCodigo(f, "0");
        QCOMPARE(Caja(f, 1), QStringLiteral("Reservada"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // The proposed code is the highest one plus one: rows 1 to 3 give 4. An empty table gives 1,
    // and so does a table holding just row 0.
    void nuevo_data() {
        QTest::addColumn<bool>("grupos");
        QTest::addColumn<QString>("filas");
        QTest::addColumn<QString>("propuesta");
        for (bool g : {true, false}) {
            const char* n = g ? "grupos" : "recomendaciones";
            QTest::addRow("%s, con filas", n) << g << "todas"
                                              << "4";
            QTest::addRow("%s, vacía", n) << g << "ninguna"
                                          << "1";
            QTest::addRow("%s, sólo la 0", n) << g << "cero"
                                              << "1";
        }
    }
    void nuevo() {
        QFETCH(bool, grupos);
        QFETCH(QString, filas);
        QFETCH(QString, propuesta);
        Prepara(grupos);
        // Both "ninguna" and "cero" empty the table here; "cero" then gets its single row back
        // below.
        if (filas != QLatin1String("todas"))
            Ejecuta(QStringLiteral("DELETE FROM ") + QString::fromLatin1(c.tabla));
        if (filas == QLatin1String("cero"))
            Ejecuta(QStringLiteral("INSERT INTO %1 (%2, Descripcion) VALUES (0, '')")
                        .arg(QString::fromLatin1(c.tabla), QString::fromLatin1(c.clave)));
        Abre(grupos);
        Prueba::Pulsa(f, "cmdAgregar");
        // The code is proposed as soon as Add is pressed, before anything is typed.
        QCOMPARE(Caja(f, 0), propuesta);
        Escribe(f, 1, QStringLiteral("Frutas d'estación"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // Looking the row up by the proposed code shows it was saved under that code. The
        // apostrophe typed has become a space in the stored text.
        QCOMPARE(Descripcion(propuesta.toInt()), QStringLiteral("Frutas d estación"));
    }

    // Each row breaks one rule and leaves the others satisfied. foco is the number in the name of
    // the txtFields box that must take the focus.
    void validaciones_data() {
        QTest::addColumn<bool>("grupos");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("foco");
        for (bool g : {true, false}) {
            const char* n = g ? "grupos" : "recomendaciones";
            QTest::addRow("%s, existente", n) << g << "3"
                                              << "Otro"
                                              << "El Codigo  3 ya existe." << 0;
            QTest::addRow("%s, sin código", n) << g << ""
                                               << "Otro"
                                               << "Ingrese Codigo . " << 0;
            // Code 9 is free, so the description alone is at fault; two blanks count as no
            // description.
            QTest::addRow("%s, sin descripción", n) << g << "9"
                                                    << "  "
                                                    << "Ingrese Descripción. " << 1;
        }
    }
    void validaciones() {
        QFETCH(bool, grupos);
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QString, mensaje);
        QFETCH(int, foco);
        Prepara(grupos);
        Abre(grupos);
        // focusWidget returns null unless a window of the application is active, so the focus
        // check further down needs this wait.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        Prueba::Pulsa(f, "cmdAgregar");
        // Overwrites the code the form has just proposed; the empty text of "sin código" clears
        // it.
        Escribe(f, 0, codigo);
        Escribe(f, 1, descripcion);
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QCOMPARE(QApplication::focusWidget(),
                 f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(foco)));
        // A rejected record leaves the form in add mode, with nothing added to the three rows.
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Cuenta(QString::fromLatin1(c.tabla)), 3);
    }

    // Editing needs the code box to name the row shown; deleting takes the row shown and
    // leaves the rows that name it.
    void editarYEliminar_data() { pantalla_data(); }
    void editarYEliminar() {
        QFETCH(bool, grupos);
        Prepara(grupos);
        Ejecuta(QString::fromLatin1(c.referencia));
        Abre(grupos);
        CargaCodigo(f, "3");
        // Changes the box without loading row 1, so the screen still shows row 3 while the box
        // says 1. Modify must refuse that mismatch, and Delete below must still take row 3, which
        // its question names as "Uno".
        f->findChild<QLineEdit*>("txtCodigo")->setText(QStringLiteral("1"));
        Prueba::Pulsa(f, "cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{"Los Códigos para Modificar no coinciden."});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QVERIFY(!f->EstaModificando());
        msg->Limpia();
        Prueba::Pulsa(f, "cmdEliminar");
        // value(0) gives an empty entry when no message came, so the comparison fails with a
        // readable text instead of an assertion.
        QCOMPARE(msg->vistos.value(0).texto, QString::fromUtf8(c.pregunta));
        QCOMPARE(msg->vistos.value(0).estilo, 36);
        QCOMPARE(msg->Textos().value(1), QStringLiteral("Operación realizada"));
        QVERIFY(
            !Columna(QString::fromLatin1(c.tabla), QString::fromLatin1(c.clave), 3, "Descripcion").isValid());
        QCOMPARE(Lista()->model()->rowCount(), 2);
        QCOMPARE(Cuenta(grupos ? "nReemplazosSeleccion" : "nRecomendacionesDetalles"), 1);
        // Editing changes only the description.
        msg->Limpia();
        // Loading by code makes the box and the row shown agree again, which Modify requires.
        CargaCodigo(f, "2");
        Prueba::Pulsa(f, "cmdModificar");
        QVERIFY(f->EstaModificando());
        Escribe(f, 1, QStringLiteral("Cambiada"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Descripcion(2), QStringLiteral("Cambiada"));
    }

    void borradoFallido_data() { pantalla_data(); }
    void borradoFallido() {
        QFETCH(bool, grupos);
        Prepara(grupos);
        // The condition holds for every row, so any DELETE on the table fails. It must follow
        // Prepara, which itself deletes from that table.
        Falla(QString::fromLatin1(c.tabla), QStringLiteral("DELETE"), QStringLiteral("1 = 1"));
        Abre(grupos);
        CargaCodigo(f, "3");
        Prueba::Pulsa(f, "cmdEliminar");
        // The confirmation question comes first, so the error is looked for in the last message.
        QVERIFY2(msg->Ultimo().texto.contains("fallo forzado"), qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QCOMPARE(Descripcion(3), QStringLiteral("Uno"));
    }

    // Begins with, letter case aside, an apostrophe as a character; no match turns red.
    void filtro_data() {
        // The rows filtered are "Uno", "D'Uno" and "Tres". "t" finds "Tres"; "no" lies inside two
        // of them but starts none, giving 0; "d'" finds "D'Uno".
        QTest::addColumn<bool>("grupos");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("filas");
        for (bool g : {true, false}) {
            const char* n = g ? "grupos" : "recomendaciones";
            QTest::addRow("%s, comienzo", n) << g << "t" << 1;
            QTest::addRow("%s, no en el medio", n) << g << "no" << 0;
            QTest::addRow("%s, apóstrofo", n) << g << "d'" << 1;
        }
    }
    void filtro() {
        QFETCH(bool, grupos);
        QFETCH(QString, texto);
        QFETCH(int, filas);
        Prepara(grupos);
        Ejecuta(QStringLiteral("UPDATE %1 SET Descripcion = ? WHERE %2 = 1")
                    .arg(QString::fromLatin1(c.tabla), QString::fromLatin1(c.clave)),
                {QStringLiteral("D'Uno")});
        Abre(grupos);
        auto* caja = f->findChild<QLineEdit*>("txtfiltro");
        Prueba::Teclea(caja, texto);
        QCOMPARE(Lista()->model()->rowCount(), filas);
        QCOMPARE(Total(), QString::number(filas));
        // Compares two booleans, so it also fails if the box is red while rows are listed.
        QCOMPARE(caja->palette().color(QPalette::Base) == QColor(Qt::red), filas == 0);
    }

    // As the README shows them, with every text whole, over the shipped rows.
    void captura_data() { pantalla_data(); }
    void captura() {
        QFETCH(bool, grupos);
        // Prepara is not called, so the picture shows the environment's own rows. c may still
        // describe the other screen, which does no harm because nothing here reads it.
        entorno->Reinicia();
        entorno->Ingresa();
        Abre(grupos);
        AbmPrueba::ClicFila(f, "DG1", 1);
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, grupos ? QStringLiteral("reemplazos-grupos") : QStringLiteral("recomendaciones"));
    }
};

QTEST_MAIN(TestFrmReemplazos)
#include "tst_frmreemplazos.moc"
