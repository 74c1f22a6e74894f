// The recipe line household-measure editor on either engine: the stored lines with their
// quantities ("c/n" as 0), the texts typed or taken from the picker, the activations that
// read the lines again and those that do not (the picker, its own message boxes, another
// application), the save by recipe and food and its failure.
#include "foods/pantallas.h"
#include "recipes/frmrecetasequivalencias.h"
#include "recipes/pantallas.h"
#include "tests/common/disposicion.h"
#include "tests/common/equivalencias_prueba.h"
#include "tests/energy/tablas_prueba.h"
#include "tests/recipes/dialogos_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/screens/flexgrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

using namespace ModZelt;
using DialogosPrueba::Linea;
using Prueba::Activa;

class TstFrmRecetasEquivalencias
    : public QObject,
      public DialogosPrueba::EscenarioLineas<frmRecetasEquivalencias,
                                             FormularioEquivalencias::ColEquivalencia> {
    Q_OBJECT

    void DobleClic(int fila) {
        Clic(fila, 1);
        const QRect r = Flex()->visualRect(Flex()->model()->index(fila - 1, 1));
        QTest::mouseDClick(Flex()->viewport(), Qt::LeftButton, {}, r.center());
    }
    QStringList Medidas(int receta) { return DialogosPrueba::Textos(receta, QStringLiteral("Equivalencia")); }
    Prueba::SelectorEquivalencias selectorEqui;

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasRecetas();
        RegistraPantallasAlimentos();
    }
    void init() {
        PreparaCaso();
        TablasPrueba::Alimento(7, QStringLiteral("Leche entera"), 3, "SI", {{1, 61}});
        TablasPrueba::Alimento(
            8, QStringLiteral("Harina de trigo 0000 tamizada dos veces, para repostería y masas finas"), 3,
            "NO", {{1, 350}});
        TablasPrueba::Alimento(9, QStringLiteral("Azúcar"), 3, "NO", {{1, 400}});
        TablasPrueba::Porcion(7, 100, 200, 1, QStringLiteral("taza"));
        // Recipe 1 in Linea order: flour, milk, sugar "c/n", milk again; a deleted food (44).
        Linea(1, 7, 250.5, 2);
        Linea(1, 8, 500, 1, QStringLiteral("4 tazas"));
        Linea(1, 44, 10, 5, QStringLiteral("no tocar"));
        Linea(1, 9, 0, 3, QStringLiteral("a gusto"));
        Linea(1, 7, 100, 4, QStringLiteral("media taza"));
        Linea(2, 9, 20, 1, QStringLiteral("otra receta"));
        VuelveDeEquivalencia = false;
    }
    void cleanup() {
        Prueba::QuitaFalla();
        Ventanas::DescargaTodas();
        CierraCaso();
    }

    // The stored lines and quantities as stored (a "c/n" line shows 0), the name wrapped
    // into its row's height, a Null text empty, the hint under the grid.
    void cargaLasLineas() {
        QVERIFY(Abre(1));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Editar Equivalencias."));
        QVERIFY(!f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(TablasPrueba::Fila(Flex(), 0),
                 (QStringList{"IdAlimento", "Alimento", "Cantidad", "Equivalencia"}));
        QCOMPARE(Flex()->ColWidth(0), 0);
        QCOMPARE(Flex()->ColWidth(1), 4005);
        QCOMPARE(Flex()->ColWidth(2), 795);
        QCOMPARE(Flex()->ColWidth(3), 2595);
        QCOMPARE(Columna(0), (QStringList{"8", "7", "9", "7"}));
        QCOMPARE(Columna(2), (QStringList{"500", "250,5", "0", "100"}));
        QCOMPARE(Columna(3), (QStringList{"4 tazas", "", "a gusto", "media taza"}));
        QCOMPARE(Flex()->RowHeight(1), 510);
        QCOMPARE(Flex()->RowHeight(2), 255);
        QCOMPARE(Flex()->rowSpan(1, 1), 1); // no merging
        QCOMPARE(
            f->Label1->text(),
            QStringLiteral("Hacer doble click sobre la descripción del alimento para ver su equivalencia"));
        QVERIFY(f->cmdAceptar->isEnabled());
        CompruebaYCaptura(QStringLiteral("1 vaso"), QStringLiteral("recetasequivalencias"));
    }

    // Typed texts are stored exactly by recipe and food (both milk rows take the later line's
    // text; the "c/n" line like any other); the text still in the box when "&Aceptar" is
    // pressed counts; after the commit the editor stays where it was.
    void guardaLoEscrito() {
        QVERIFY(Abre(1));
        Clic(2);
        Escribe(QStringLiteral("1 vaso d'agua  "));
        Prueba::PulsaTecla(f->txt, Qt::Key_Return);
        Escribe(QString());
        Prueba::PulsaTecla(f->txt, Qt::Key_Down);
        Escribe(QStringLiteral("'2' tazas \\ chicas"));
        qlonglong vistos = -1;
        msg->alVer = [&](const QString&) {
            vistos = Prueba::CuentaDesdeOtraConexion(
                *entorno,
                QStringLiteral(
                    "SELECT COUNT(*) FROM nRecetasDetalles WHERE Equivalencia = '1 vaso d''agua  '"));
        };
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QCOMPARE(vistos, 0); // milk ends with the later line's text
        QCOMPARE(Medidas(1), (QStringList{"8:4 tazas", "7:'2' tazas \\ chicas", "9:", "7:'2' tazas \\ chicas",
                                          "44:no tocar"}));
        QCOMPARE(Medidas(2), QStringList{"9:otra receta"});
        QVERIFY(f->txt->isVisible());
        QCOMPARE(f->editor->Fila(), 4);
        QCOMPARE(Columna(3), (QStringList{"4 tazas", "1 vaso d'agua  ", "", "'2' tazas \\ chicas"}));
    }

    // A recipe without stored lines: one empty line; a double click there opens nothing,
    // "&Aceptar" writes nothing and answers "Operación realizada".
    void sinLineas() {
        QVERIFY(Abre(3));
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(TablasPrueba::Fila(Flex(), 1), QStringList(4, QString()));
        bool abierto = false;
        Prueba::ContestaModal(
            [&](QWidget* w) {
                abierto = true;
                w->close();
            },
            200);
        DobleClic(1);
        QTest::qWait(300);
        QVERIFY(!abierto);
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Medidas(1).size(), 5);
        QCOMPARE(Medidas(1).value(0), QStringLiteral("8:4 tazas"));
    }

    // A double click hands the line's food to the picker; its text goes into that line only
    // (saved by "&Aceptar"), unsaved texts stay; "&Salir" after an earlier pick, or an
    // accept without a text, leaves the line as it was.
    void textoDelSelector() {
        QVERIFY(Abre(1));
        Clic(1);
        Escribe(QStringLiteral("sin guardar"));
        selectorEqui.Contesta(QStringLiteral("150"));
        DobleClic(2);
        QCOMPARE(selectorEqui.visto, QStringLiteral("7"));
        QCOMPARE(CodigoAlimento, QStringLiteral("7"));
        QVERIFY(Activa(f));
        QVERIFY(!VuelveDeEquivalencia);
        QCOMPARE(Columna(3), (QStringList{"sin guardar", "1 taza", "a gusto", "media taza"}));

        selectorEqui.Contesta(QStringLiteral("200"), false);
        DobleClic(4);
        QVERIFY(Activa(f));
        QCOMPARE(Columna(3).value(3), QStringLiteral("media taza"));
        selectorEqui.Contesta(QString());
        DobleClic(4);
        QVERIFY(Activa(f));
        QCOMPARE(Columna(3).value(3), QStringLiteral("media taza"));
        QCOMPARE(Medidas(1).value(1), QStringLiteral("7:<nulo>")); // nothing stored yet
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(Medidas(1),
                 (QStringList{"8:sin guardar", "7:media taza", "9:a gusto", "7:media taza", "44:no tocar"}));
    }

    // Each activation coming from another window of the program reads the lines again
    // (unsaved and picked texts dropped, the recipe now in CodigoElegido); coming back from
    // the picker, from one of its message boxes or from another application reads nothing;
    // a "0" handed over keeps the recipe.
    void activaciones() {
        QVERIFY(Abre(1));
        selectorEqui.Contesta(QStringLiteral("150"));
        DobleClic(2);
        QVERIFY(Activa(f));
        QCOMPARE(Columna(3).value(1), QStringLiteral("1 taza"));

        // One of its own message boxes.
        auto* caja = new QMessageBox(QMessageBox::Information, TituloMensajes, QStringLiteral("aviso"),
                                     QMessageBox::Ok, f);
        caja->setAttribute(Qt::WA_DeleteOnClose);
        caja->show();
        QVERIFY(Activa(caja));
        caja->close();
        QVERIFY(Activa(f));
        QCOMPARE(Columna(3).value(1), QStringLiteral("1 taza"));

        // Another application takes the focus and gives it back.
        QVERIFY(Prueba::OtraAplicacionYVuelve(f));
        QCOMPARE(Columna(3).value(1), QStringLiteral("1 taza"));

        // The recipe editor, and back: the picked text is gone.
        Prueba::OtraVentana editor(QStringLiteral("frmRecetas"));
        QVERIFY(editor.VaYVuelve(f));
        QCOMPARE(Columna(3), (QStringList{"4 tazas", "", "a gusto", "media taza"}));

        // Another recipe chosen there; then a lookup that chose nothing.
        editor.CompruebaReapertura(f, QStringLiteral("2"), {QStringLiteral("otra receta")});
        QVERIFY(msg->vistos.isEmpty());
    }

    // Scrolling hides the editor; moving to another cell afterwards still writes its text.
    void desplazamiento() { CompruebaDesplazamiento(); }

    // A failed save rolls back every text already written, shows the error and keeps the
    // grid, so it can be saved again.
    void falloForzado() { CompruebaFalloForzado(QStringLiteral("Equivalencia")); }
};

QTEST_MAIN(TstFrmRecetasEquivalencias)
#include "tst_frmrecetasequivalencias.moc"
