// The recipe line comment editor on either engine: the stored lines with equal food cells
// merged and wrapped heights, the in-cell editor's keys and scroll, the save by recipe and
// food with the texts exact and committed before its message, its failure, and the recipe
// kept while the window stays open.
#include "recipes/frmrecetascomentarios.h"
#include "recipes/pantallas.h"
#include "tests/common/disposicion.h"
#include "tests/energy/tablas_prueba.h"
#include "tests/recipes/dialogos_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/screens/flexgrid.h"

#include <QLineEdit>
#include <QtTest>

using namespace ModZelt;
using DialogosPrueba::Linea;
using DialogosPrueba::Textos;

class TstFrmRecetasComentarios
    : public QObject,
      public DialogosPrueba::EscenarioLineas<frmRecetasComentarios, frmRecetasComentarios::ColComentario> {
    Q_OBJECT

    QStringList Comentarios(int receta) { return Textos(receta, QStringLiteral("OtroComentario")); }

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasRecetas();
    }
    void init() {
        PreparaCaso();
        DialogosPrueba::Alimento(7, QStringLiteral("Leche entera"), QStringLiteral("ml."));
        DialogosPrueba::Alimento(
            8, QStringLiteral("Harina de trigo 0000 tamizada dos veces, para repostería fina"));
        DialogosPrueba::Alimento(9, QStringLiteral("Azúcar"));
        DialogosPrueba::Alimento(10, QStringLiteral("Huevo"), QStringLiteral("unid."));
        // Recipe 1: stored out of order; milk on two lines side by side; a food deleted from
        // the catalogue (44).
        Linea(1, 7, 250, 2);
        Linea(1, 8, 500, 1, QVariant(), QStringLiteral("tamizada"));
        Linea(1, 44, 10, 5, QVariant(), QStringLiteral("no tocar"));
        Linea(1, 9, 0, 4);
        Linea(1, 7, 100, 3, QVariant(), QStringLiteral("tibia"));
        Linea(2, 10, 2, 1, QVariant(), QStringLiteral("otra receta"));
        Linea(4, 7, 100, 1);
        Linea(4, 9, 20, 2);
        Linea(4, 10, 1, 3);
        Linea(5, 44, 3, 1, QVariant(), QStringLiteral("sin alimento"));
    }
    void cleanup() {
        Prueba::QuitaFalla();
        CierraCaso();
    }

    // The stored lines in Linea order, without the deleted food: the name wraps into its
    // row's height, a Null comment shows empty, neighbouring cells of one food merge.
    void cargaLasLineas() {
        QVERIFY(Abre(1));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Comentarios para Alimentos"));
        QVERIFY(!f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("1"));
        QVERIFY(!f->txtCodigo->isVisible() && !f->Text4->isVisible() && !f->txt->isVisible());
        QCOMPARE(TablasPrueba::Fila(Flex(), 0), (QStringList{"", "Alimento", "Comentario", "IdAlimento"}));
        QCOMPARE(Flex()->ColWidth(0), 0);
        QCOMPARE(Flex()->ColWidth(1), 3645); // whole pixels of 15 twips
        QCOMPARE(Flex()->ColWidth(2), 3750);
        QCOMPARE(Flex()->ColWidth(3), 0);
        QCOMPARE(Columna(3), (QStringList{"8", "7", "7", "9"}));
        QCOMPARE(Columna(2), (QStringList{"tamizada", "", "tibia", ""}));
        QCOMPARE(Columna(1).value(3), QStringLiteral("Azúcar"));
        QCOMPARE(Flex()->RowHeight(1), 510); // two lines in Arial 9 at 3600 twips
        QCOMPARE(Flex()->RowHeight(2), 255);
        QCOMPARE(Flex()->MergeCells(), FlexGrid::flexMergeFree);
        QCOMPARE(Flex()->rowSpan(1, 1), 2); // the milk's two lines
        QCOMPARE(Flex()->rowSpan(0, 1), 1);
        CompruebaYCaptura(QStringLiteral("sin grumos"), QStringLiteral("recetascomentarios"));
    }

    // What was typed is stored exactly, apostrophes included, by recipe and food: both milk
    // rows take the later line's comment; an untouched Null is stored empty; the deleted
    // food's row and the other recipe stay. The text still in the box when "&Aceptar" is
    // pressed counts; the message comes after the commit.
    void guardaLoEscrito() {
        QVERIFY(Abre(1));
        Clic(1);
        QVERIFY(f->txt->isVisible());
        QCOMPARE(f->txt->selectedText(), QStringLiteral("tamizada"));
        Escribe(QStringLiteral("sin grumos, d'Ana  "));
        Prueba::PulsaTecla(f->txt, Qt::Key_Return);
        QCOMPARE(f->editor->Fila(), 2);
        Escribe(QStringLiteral("fría"));
        Prueba::PulsaTecla(f->txt, Qt::Key_Down);
        Escribe(QStringLiteral("'tibia' \\ dulce"));
        Prueba::PulsaTecla(f->txt, Qt::Key_Return);
        QCOMPARE(f->editor->Fila(), 4);
        Escribe(QStringLiteral("a gusto"));
        qlonglong vistos = -1;
        msg->alVer = [&](const QString&) {
            vistos = Prueba::CuentaDesdeOtraConexion(
                *entorno,
                QStringLiteral("SELECT COUNT(*) FROM nRecetasDetalles WHERE OtroComentario = 'a gusto'"));
        };
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(vistos, 1);
        QCOMPARE(Comentarios(1), (QStringList{"8:sin grumos, d'Ana  ", "7:'tibia' \\ dulce",
                                              "7:'tibia' \\ dulce", "9:a gusto", "44:no tocar"}));
        QCOMPARE(Comentarios(2), QStringList{"10:otra receta"});
        // The window stays with the grid as it was, the editor hidden.
        QVERIFY(f->isVisible());
        QVERIFY(!f->txt->isVisible());
        QCOMPARE(Columna(2), (QStringList{"sin grumos, d'Ana  ", "fría", "'tibia' \\ dulce", "a gusto"}));

        msg->alVer = {};
        Ejecuta(QStringLiteral("UPDATE nRecetasDetalles SET OtroComentario = NULL WHERE IdReceta = 4"));
        f->close();
        QTRY_VERIFY(!f);
        QVERIFY(Abre(4));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(Comentarios(4), (QStringList{"7:", "9:", "10:"}));
    }

    // Up, Down and Enter write the text and walk the rows: Up on the first stays, Enter on
    // the last of three moves up, Enter in a one-line grid stays.
    void teclas_data() {
        QTest::addColumn<int>("receta");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("hasta");
        QTest::newRow("arriba en la primera") << 4 << 1 << int(Qt::Key_Up) << 1;
        QTest::newRow("arriba") << 4 << 3 << int(Qt::Key_Up) << 2;
        QTest::newRow("abajo en la última") << 4 << 3 << int(Qt::Key_Down) << 3;
        QTest::newRow("enter") << 4 << 1 << int(Qt::Key_Return) << 2;
        QTest::newRow("enter en la última de tres") << 4 << 3 << int(Qt::Key_Return) << 2;
        QTest::newRow("enter con una sola") << 2 << 1 << int(Qt::Key_Return) << 1;
    }
    void teclas() {
        QFETCH(int, receta);
        QFETCH(int, desde);
        QFETCH(int, tecla);
        QFETCH(int, hasta);
        QVERIFY(Abre(receta));
        Clic(desde);
        Escribe(QStringLiteral("escrito"));
        Prueba::PulsaTecla(f->txt, tecla);
        QCOMPARE(Flex()->TextMatrix(desde, 2), QStringLiteral("escrito"));
        QCOMPARE(f->editor->Fila(), hasta);
        QCOMPARE(f->editor->Columna(), 2);
        QVERIFY(f->txt->isVisible());
        QCOMPARE(f->txt->text(), Flex()->TextMatrix(hasta, 2));
    }

    // A recipe without stored lines, or whose only food is gone: one empty line where no
    // editor opens; "&Aceptar" writes nothing and still answers "Operación realizada".
    void sinLineas_data() {
        QTest::addColumn<int>("receta");
        QTest::newRow("sin líneas") << 3;
        QTest::newRow("alimento borrado") << 5;
    }
    void sinLineas() {
        QFETCH(int, receta);
        QVERIFY(Abre(receta));
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(TablasPrueba::Fila(Flex(), 1), QStringList(4, QString()));
        Clic(1);
        QVERIFY(!f->txt->isVisible());
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Comentarios(5), QStringList{"44:sin alimento"});
    }

    // Scrolling hides the editor; moving to another cell afterwards still writes its text.
    void desplazamiento() { CompruebaDesplazamiento(); }

    // While the window is open it keeps its recipe; closed and opened again, it loads the
    // one handed over then.
    void recetaFija() {
        QVERIFY(Abre(1));
        QWidget* primera = f;
        CodigoElegido = QStringLiteral("2");
        QCOMPARE(Ventanas::AbrePantalla(QStringLiteral("frmRecetasComentarios")), primera);
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("1"));
        QCOMPARE(Columna(3), (QStringList{"8", "7", "7", "9"}));
        f->cmdSalir->click();
        QTRY_VERIFY(!f);
        QVERIFY(Abre(2));
        QCOMPARE(Columna(2), QStringList{"otra receta"});
        // "0" handed over (nothing chosen) loads nothing.
        f->close();
        QTRY_VERIFY(!f);
        QVERIFY(Abre(0));
        QCOMPARE(f->txtCodigo->text(), QString());
        QCOMPARE(Flex()->Rows(), 2);
    }

    // A failed save rolls back the rows already written, shows the database's error and keeps
    // what was typed, so it can be saved again.
    void falloForzado() { CompruebaFalloForzado(QStringLiteral("OtroComentario")); }
};

QTEST_MAIN(TstFrmRecetasComentarios)
#include "tst_frmrecetascomentarios.moc"
