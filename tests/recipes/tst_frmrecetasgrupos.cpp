// The recipe groups screen: a member of the record-maintenance pattern whose printed list
// holds exactly the groups its filtered list shows, and whose groups in use stay.
#include "recipes/frmrecetasgrupos.h"
#include "recipes/pantallas.h"
#include "tests/common/disposicion.h"
#include "tests/recipes/dialogos_prueba.h"

#include "core/base/mensajes.h"
#include "core/reports/informes.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace AbmPrueba;
using namespace ModZelt;

// Drives the groups screen the way a user would and checks each result in three places: the
// messages shown, the rows in nRecetasGrupos and the list DG1. The base Escenario supplies the
// open form, the message log and the button and box helpers that the slots share. Qt Test runs
// init and cleanup around each slot and each data row, so cases start from the same six groups and
// may delete or rename them freely. Cases that need other data or a forced failure arrange it
// before AbreActiva, except where a change under an open form is the point. QObject has to be the
// first base for moc.
class TestFrmRecetasGrupos : public QObject, public Escenario<frmRecetasGrupos> {
    Q_OBJECT

    QLineEdit* Codigo() { return W<QLineEdit>("txtCodigo"); }
    QLineEdit* Caja0() { return W<QLineEdit>("txtFields_0"); }
    // Reads the table, not the screen. A deleted row would come back as an empty text here, the
    // same as a blank description, so the delete cases test that the key itself is no longer
    // valid.
    QString Descripcion(int id) { return Columna("nRecetasGrupos", "IdGrupo", id, "Descripcion").toString(); }
    // The names as the grid shows them, in its order; comparing this with Descripcion tells a
    // stale list from a failed save.
    QStringList Lista() { return ColumnaLista(f, QStringLiteral("DG1"), QStringLiteral("Descripcion")); }

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasRecetas();
    }
    void init() { PreparaCaso(); }
    // Runs even when a check has ended the test early, so the failure forced by borradoRechazado
    // cannot leak into the next case.
    void cleanup() {
        CierraCaso();
        Prueba::QuitaFalla();
    }

    // The six starting groups by name, without the reserved row 0.
    void cargaLaListaSinLaFilaCero() {
        QVERIFY(AbreActiva());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Grupos para Recetas."));
        QVERIFY(!f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(W<QLabel>("Label4")->text(), QStringLiteral(" Que el campo Descripción contenga:"));
        QCOMPARE(W<QLabel>("lblLabels_0")->text(), QStringLiteral("Codigo :"));
        QCOMPARE(W<QLabel>("lblLabels_1")->text(), QStringLiteral("Descripción:"));
        QVERIFY(W("Frame3"));
        // Name order differs from key order here: Bebidas is group 6 and Sopas group 2, so a list
        // sorted by key would fail.
        QCOMPARE(Lista(),
                 (QStringList{"Bebidas", "Entradas", "Panes", "Platos principales", "Postres", "Sopas"}));
        QCOMPARE(Total(f), QStringLiteral("6"));
        auto* g = W<QTableView>("DG1");
        QCOMPARE(g->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
        QCOMPARE(g->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descripcion"));
        QVERIFY(msg->vistos.isEmpty());
        // The texts that do not fit are joined into the failure message, so a broken layout names
        // its own labels.
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
        Prueba::Captura(f, QStringLiteral("recetasgrupos"));
    }

    // "&Nuevo" proposes the largest key plus 1 (1 for an empty table, never the reserved 0);
    // the group saved is offered in the list at once.
    void nuevoProponeYGraba_data() {
        QTest::addColumn<bool>("vacia");
        QTest::addColumn<QString>("propuesta");
        QTest::newRow("con grupos") << false << "7";
        QTest::newRow("solo la fila cero") << true << "1";
    }
    void nuevoProponeYGraba() {
        QFETCH(bool, vacia);
        QFETCH(QString, propuesta);
        // Emptied before the form opens, so the screen starts from a table holding row 0 alone:
        // largest key 0, proposal 1. With the starting groups the largest is 6, hence 7.
        if (vacia) Ejecuta(QStringLiteral("DELETE FROM nRecetasGrupos WHERE IdGrupo <> 0"));
        QVERIFY(AbreActiva());
        Pulsa("cmdAgregar");
        // Read before anything is typed, so this is the screen's own proposal; the save then uses
        // it unchanged.
        QCOMPARE(Caja(f, 0), propuesta);
        Escribe(f, 1, QStringLiteral("Ensaladas"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Descripcion(propuesta.toInt()), QStringLiteral("Ensaladas"));
        QVERIFY(Lista().contains(QStringLiteral("Ensaladas")));
        // Compared with the grid's row count instead of a fixed number, because the two data rows
        // end with different totals: 7 groups or 1.
        QCOMPARE(Total(f), QString::number(FilasLista(f, QStringLiteral("DG1"))));
        QVERIFY(!f->EstaAgregando());
    }

    // The checks of a save, each with the critical icon under "Error", the focus on its box
    // and nothing saved; the duplicate message has two blanks before the code.
    void validaciones_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("foco");
        // Code 3 belongs to "Platos principales"; the test then checks that "Otro" has not
        // overwritten it.
        QTest::newRow("código existente") << "3"
                                          << "Otro"
                                          << "El Codigo  3 ya existe." << 0;
        QTest::newRow("código vacío") << "  "
                                      << "Otro"
                                      << "Ingrese Codigo . " << 0;
        // Code 9 is free, so the blank description is the only thing left to refuse.
        QTest::newRow("descripción en blanco") << "9"
                                               << "   "
                                               << "Ingrese Descripción. " << 1;
    }
    void validaciones() {
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QString, mensaje);
        QFETCH(int, foco);
        QVERIFY(AbreActiva());
        Pulsa("cmdAgregar");
        Escribe(f, 0, codigo);
        Escribe(f, 1, descripcion);
        Pulsa("cmdAceptar");
        // Exactly one message: the save stops at the first check that fails.
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QCOMPARE(QApplication::focusWidget(), W(qPrintable(QStringLiteral("txtFields_%1").arg(foco))));
        // A refused save stays in adding mode, so the entry can be corrected and accepted again.
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Descripcion(3), QStringLiteral("Platos principales"));
        // Six listed groups plus the reserved row 0, which the list leaves out but the table count
        // includes.
        QCOMPARE(Cuenta(QStringLiteral("nRecetasGrupos")), 7);
    }

    // 05 and Enter loads group 5; "&Editar" then refuses, since box 0 shows 5. The code box
    // changed after a load: "&Eliminar" still names and deletes the group shown.
    void codigoConCeroDelante() {
        QVERIFY(AbreActiva());
        CargaCodigo(f, QStringLiteral("05"));
        QCOMPARE(Caja(f, 0), QStringLiteral("5"));
        QCOMPARE(Caja(f, 1), QStringLiteral("Panes"));
        Pulsa("cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{"Los Códigos para Modificar no coinciden."});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QVERIFY(!f->EstaModificando());

        // Emptied so that the question is entry 0 and the result entry 1 in the checks below.
        msg->Limpia();
        Codigo()->setText(QStringLiteral("2"));
        Pulsa("cmdEliminar");
        QCOMPARE(msg->vistos.value(0).texto, QStringLiteral("¿Desea eliminar el Grupo Panes ?"));
        QCOMPARE(msg->vistos.value(0).estilo, 36);
        QCOMPARE(msg->Textos().value(1), QStringLiteral("Operación realizada"));
        // Group 5, the one on display, is gone, while group 2, whose code was typed but never
        // loaded, is still there.
        QVERIFY(!Columna("nRecetasGrupos", "IdGrupo", 5, "IdGrupo").isValid());
        QCOMPARE(Descripcion(2), QStringLiteral("Sopas"));
        QCOMPARE(Total(f), QStringLiteral("5"));
    }

    // While modifying the key stays; a renamed group is the group of every recipe filed under it.
    void renombrarCambiaElGrupoDeSusRecetas() {
        DialogosPrueba::Receta(1, QStringLiteral("Flan casero"), 4);
        QVERIFY(AbreActiva());
        CargaCodigo(f, QStringLiteral("4"));
        Pulsa("cmdModificar");
        QVERIFY(f->EstaModificando());
        QVERIFY(!Caja0()->isEnabled());
        Escribe(f, 1, QStringLiteral("Postres y dulces"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // Read through the join, so it also proves that the key survived the rename: with another
        // IdGrupo the recipe would find no group.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT nRecetasGrupos.Descripcion FROM nRecetas INNER JOIN "
                                           "nRecetasGrupos ON nRecetas.IdGrupo = nRecetasGrupos.IdGrupo "
                                           "WHERE nRecetas.IdReceta = 1"))
                     .toString(),
                 QStringLiteral("Postres y dulces"));
    }

    // A group that a recipe names is not deleted (it would drop the recipe from every list);
    // once no recipe names it, it goes.
    void eliminarEnUso() {
        DialogosPrueba::Receta(1, QStringLiteral("Flan casero"), 4);
        QVERIFY(AbreActiva());
        CargaCodigo(f, QStringLiteral("4"));
        Pulsa("cmdEliminar");
        // The refusal is the only message: the use check comes before the confirmation question.
        QCOMPARE(msg->Textos(), QStringList{"No se puede eliminar: el registro está en uso."});
        QCOMPARE(msg->Ultimo().estilo, 48);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(Descripcion(4), QStringLiteral("Postres"));
        QCOMPARE(Total(f), QStringLiteral("6"));

        // Changed behind the open form, so the second delete succeeds only if the use check reads
        // the table at that moment.
        Ejecuta(QStringLiteral("UPDATE nRecetas SET IdGrupo = 3"));
        msg->Limpia();
        CargaCodigo(f, QStringLiteral("4"));
        Pulsa("cmdEliminar");
        QCOMPARE(msg->Textos(), (QStringList{"¿Desea eliminar el Grupo Postres ?", "Operación realizada"}));
        QVERIFY(!Columna("nRecetasGrupos", "IdGrupo", 4, "IdGrupo").isValid());
    }

    // A refused delete shows the database's error under "Error" and keeps the group.
    void borradoRechazado() {
        // The condition limits the forced failure to group 6, the one deleted below.
        Prueba::Falla(QStringLiteral("nRecetasGrupos"), QStringLiteral("DELETE"),
                      QStringLiteral("OLD.IdGrupo = 6"));
        QVERIFY(AbreActiva());
        CargaCodigo(f, QStringLiteral("6"));
        Pulsa("cmdEliminar");
        // The question first, then the error; no "Operación realizada" follows.
        QCOMPARE(msg->vistos.size(), 2);
        QVERIFY2(msg->Ultimo().texto.contains(QStringLiteral("fallo forzado")),
                 qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QCOMPARE(Descripcion(6), QStringLiteral("Bebidas"));
    }

    // The list and the printed list hold exactly the groups whose name begins with the filter
    // text, letter case aside; an apostrophe, "%" and "_" are ordinary characters.
    void imprimeLoQueMuestraElFiltro_data() {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("grupos");
        QTest::newRow("vacío") << QString()
                               << QStringList{"50 integral",   "50% integral",       "Bebidas",
                                              "Entradas",      "Pan casero",         "Pan_casero",
                                              "Panes",         "Platos principales", "Postres",
                                              "Postres d'Ana", "postres light",      "Sopas"};
        QTest::newRow("minúsculas") << "post" << QStringList{"Postres", "Postres d'Ana", "postres light"};
        QTest::newRow("apóstrofo") << "Postres d'" << QStringList{"Postres d'Ana"};
        // As a wildcard, "50%" would also bring "50 integral".
        QTest::newRow("por ciento") << "50%" << QStringList{"50% integral"};
        // As a wildcard, "_" would match the blank in "Pan casero" too.
        QTest::newRow("guion bajo") << "Pan_" << QStringList{"Pan_casero"};
        QTest::newRow("al principio") << "Pan" << QStringList{"Pan casero", "Pan_casero", "Panes"};
        // "Entradas" contains this text but does not begin with it; the empty result must still
        // print, with a count of 0.
        QTest::newRow("no en medio") << "ntradas" << QStringList{};
    }
    void imprimeLoQueMuestraElFiltro() {
        QFETCH(QString, filtro);
        QFETCH(QStringList, grupos);
        // First key after the starting groups; the six added take 7 to 12, giving the 12 names of
        // the unfiltered row.
        int id = 7;
        for (const char* g :
             {"Postres d'Ana", "50% integral", "50 integral", "Pan_casero", "Pan casero", "postres light"})
            DialogosPrueba::Grupo(id++, QString::fromUtf8(g));
        QTemporaryDir pdfs;
        // Set before printing, so the PDF goes to the temporary folder, which is deleted when the
        // test function ends.
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        QVERIFY(AbreActiva());
        Prueba::Teclea(W<QLineEdit>("txtfiltro"), filtro);
        QStringList lista = Lista();
        // Both sides are sorted because only the content matters here; the order is checked later,
        // between the grid and the printed text.
        lista.sort(Qt::CaseInsensitive);
        QStringList esperados = grupos;
        esperados.sort(Qt::CaseInsensitive);
        QCOMPARE(lista, esperados);
        QCOMPARE(Total(f), QString::number(grupos.size()));
        Pulsa("cmdImprimir");
        QCOMPARE(msg->Textos(), QStringList{});
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("RecetasGrupos.rpt"),
                                                        QStringLiteral("Grupos de Recetas"));
        QVERIFY2(texto.contains(QStringLiteral("Consultorio Central")), qPrintable(texto));
        const auto cuenta = QRegularExpression(QStringLiteral("Cantidad de grupos:\\s+(\\d+)")).match(texto);
        QVERIFY2(cuenta.hasMatch(), qPrintable(texto));
        QCOMPARE(cuenta.captured(1).toInt(), grupos.size());
        for (const QString& g : grupos)
            QVERIFY2(texto.contains(g), qPrintable(g + QStringLiteral(" en ") + texto));
        // In the list's order.
        int anterior = -1;
        // Each name is searched for after the start of the previous one, so a group printed out of
        // order gives -1 and fails. Names are escaped to match literally, and the blank or end
        // required after them stops a name from matching the start of a longer word.
        for (const QString& g : Lista()) {
            const int i = texto.indexOf(
                QRegularExpression(QStringLiteral("\\b%1(\\s|$)").arg(QRegularExpression::escape(g))),
                anterior + 1);
            QVERIFY2(i > anterior, qPrintable(g));
            anterior = i;
        }
        const QString falla = Prueba::FallaTextosInforme(ModCrystal::SalidasPruebas().value(0).documento);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
    }

    // Registered by name: a single instance.
    void abrePorNombre() { CompruebaAbrePorNombre<frmRecetasGrupos>(QStringLiteral("frmRecetasGrupos")); }
};

// Supplies main with the application object that the widgets need; the moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestFrmRecetasGrupos)
#include "tst_frmrecetasgrupos.moc"
