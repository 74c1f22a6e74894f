// The plate slice catalogue: its list, the colour chosen in the colour dialog, the shipped
// rows that refuse a delete until an edit makes them ordinary, and the save's checks.
#include "plates/frmplatoscomponentes.h"
#include "plates/pantallas.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"
#include "tests/plates/platos_prueba.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace AbmPrueba;
using namespace PlatosPrueba;
using namespace ModZelt;

namespace {

// An invalid QVariant means that no row has this id, so the tests also use Dato(id,
// "Id").isValid() to tell whether a row still exists.
QVariant Dato(int id, const char* columna) {
    return AbmPrueba::Columna(QStringLiteral("nPlatoComponentes"), QStringLiteral("Id"), id,
                              QString::fromLatin1(columna));
}

const QString kSistema = QStringLiteral("Componente de Sistema. No puede ser eliminado por el Usuario.");

} // namespace

// Each test seeds the table if it needs extra rows, opens the form with Abre, drives it by its
// object names and then compares the messages, the boxes and the table. The boxes go by index: 0
// is the code, 1 the description, 2 the colour number, 3 the order and 4 the system mark. Six
// shipped rows, codes 1 to 6, are the baseline behind the totals and the next code 7. QObject has
// to stay the first base, because moc requires it.
class TstFrmPlatosComponentes : public QObject, public Escenario<frmPlatosComponentes> {
    Q_OBJECT

    void Pulsa(const char* b) { Prueba::Pulsa(f, QString::fromLatin1(b)); }
    // The save button being enabled stands for edit mode: a save that succeeds turns it off, a
    // refused one leaves it on.
    bool Editando() { return Habilitado(f, "cmdAceptar"); }
    // The swatch is a label painted through its palette, so the Window role is what gets compared,
    // not a pixel on screen.
    QColor ColorMostrado() {
        return f->findChild<QLabel*>(QStringLiteral("lblColor"))->palette().color(QPalette::Window);
    }
    // Reads through the model, so the row is the position in the sorted list while the column is
    // the model's number, not the place where the header shows it.
    QString Lista(int fila, int columna) {
        return f->findChild<QTableView*>(QStringLiteral("DG1"))
            ->model()
            ->index(fila, columna)
            .data()
            .toString();
    }
    // Picks a colour through the colour button.
    void EligeColor(const QColor& color, QColor* inicial = nullptr) {
        // The answer must be in place before the click, since the click is what opens the dialog.
        // An invalid QColor plays the part of cancelling, and inicial receives the colour the
        // dialog was opened with.
        ContestaColor(color, inicial);
        Pulsa("XpBs2");
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        // Fixes the locale for each test, so that texts such as "1,5" are read the same way on
        // every machine.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        PreparaCaso();
    }
    void cleanup() { CierraCaso(); }

    void carga() {
        // Row 0 is reserved: the list leaves it out.
        Componente(0, QString(), QStringLiteral("0"), 0);
        // The reserved row has to be in the table before the form opens and fills its list. The
        // table then holds seven rows, yet the total below must say 6.
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Componentes para graficar Platos"));
        QCOMPARE(f->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Componente"));
        const QList<QPair<const char*, const char*>> textos{
            {"lblCodigo", "Código:"},         {"lblLabels_0", "Codigo :"},
            {"lblLabels_1", "Descripción:"},  {"lblLabels_2", "Color :"},
            {"lblLabels_3", "Orden :"},       {"Label4", " Que el campo Descripción contenga:"},
            {"Label1", "Total de Registros:"}};
        for (const auto& t : textos) {
            auto* l = f->findChild<QLabel*>(QString::fromLatin1(t.first));
            // isVisibleTo asks whether the label would show once the form does, so the check does
            // not depend on the window being mapped. The pointer is tested first, and a missing
            // label fails under its own name.
            QVERIFY2(l && l->isVisibleTo(f), t.first);
            QCOMPARE(l->text(), QString::fromUtf8(t.second));
        }
        // The colour number and the system mark are never typed.
        for (int i : {2, 4})
            QVERIFY(!f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(i))->isVisibleTo(f));
        QVERIFY(!f->findChild<QLabel*>(QStringLiteral("lblLabels_4"))->isVisibleTo(f));
        QVERIFY(f->findChild<QLabel*>(QStringLiteral("lblColor"))->isVisibleTo(f));
        QCOMPARE(ColorMostrado(), QColor(Qt::white));
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("XpBs2"))->toolTip(),
                 QStringLiteral("Seleccionar Color .."));
        // Outside an edit the colour button must not be usable, or a colour could be changed with
        // no row being edited.
        QVERIFY(!Usable(f, "XpBs2"));
        for (const char* b : {"cmdImprimir", "cmdVisualiza"})
            QVERIFY2(!f->findChild<QPushButton*>(QString::fromLatin1(b))->isVisibleTo(f), b);
        // The shipped slices by their order.
        QCOMPARE(Total(f), QStringLiteral("6"));
        QCOMPARE(Lista(0, 1), QStringLiteral("Verduras y frutas"));
        QCOMPARE(Lista(1, 1), QStringLiteral("Legumbres, cereales, papa, pan y pastas"));
        QCOMPARE(Lista(5, 1), QStringLiteral("Alimentos de consumo opcional"));
        auto* g = f->findChild<QTableView*>(QStringLiteral("DG1"));
        // These are model columns, compared below with their place on screen. Column 3 is expected
        // at visual index 2, so the order has to be moved ahead of the hidden column 2: a hidden
        // section still takes up a visual index.
        const QList<int> columnas{0, 1, 3};
        const QStringList titulos{"Código", "Descripción", "Orden"};
        const QList<int> anchos{47, 387, 93};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(g->model()->headerData(columnas[i], Qt::Horizontal).toString(), titulos[i]);
            QCOMPARE(g->columnWidth(columnas[i]), anchos[i]);
            QCOMPARE(g->horizontalHeader()->visualIndex(columnas[i]), i);
        }
        QVERIFY(g->isColumnHidden(2));
        QVERIFY(g->isColumnHidden(4));
    }

    void disposicion() {
        Abre();
        // Sizes and positions are final once the window is exposed, so nothing is measured before
        // that.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        for (QWidget* marco : {static_cast<QWidget*>(f), f->findChild<QWidget*>(QStringLiteral("Frame1")),
                               f->findChild<QWidget*>(QStringLiteral("Frame3")),
                               f->findChild<QWidget*>(QStringLiteral("PanelBotones"))}) {
            const QString falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(marco->objectName() + QStringLiteral(": ") + falla));
        }
        // The list shows the longest shipped name whole.
        auto* g = f->findChild<QTableView*>(QStringLiteral("DG1"));
        // The 8 pixels leave room for the cell's margins around the text; with the bare text width
        // the name could fit by this sum and still be cut when drawn.
        QVERIFY(g->fontMetrics().horizontalAdvance(Lista(1, 1)) + 8 <= g->columnWidth(1));
    }

    // The colour number of the dialog's colour (red + 256 × green + 65536 × blue) goes into
    // the hidden box, is painted, stored and shown again on loading.
    void colorIdaYVuelta_data() {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("numero");
        QTest::newRow("rojo") << QColor(255, 0, 0) << "255";
        QTest::newRow("verde") << QColor(0, 255, 0) << "65280";
        QTest::newRow("azul") << QColor(0, 0, 255) << "16711680";
        // Black gives the number 0, which is a real colour and must be stored as "0", unlike the
        // empty box of a row without colour.
        QTest::newRow("negro") << QColor(0, 0, 0) << "0";
        QTest::newRow("blanco") << QColor(255, 255, 255) << "16777215";
        // Three different parts catch a swapped order: 10 + 256 × 20 + 65536 × 30 = 10 + 5120 +
        // 1966080 = 1971210.
        QTest::newRow("mezcla") << QColor(10, 20, 30) << "1971210";
    }
    void colorIdaYVuelta() {
        QFETCH(QColor, color);
        QFETCH(QString, numero);
        Abre();
        Pulsa("cmdAgregar");
        // A new row is offered the code after the last shipped one, 6 + 1 = 7.
        QCOMPARE(Caja(f, 0), QStringLiteral("7"));
        Escribe(f, 1, QStringLiteral("Agua"));
        Escribe(f, 3, QStringLiteral("7"));
        EligeColor(color);
        QCOMPARE(Caja(f, 2), numero);
        QCOMPARE(ColorMostrado(), color);
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(Dato(7, "Color").toString(), numero);
        // The save resets the swatch to white, so the colour seen after loading the row again
        // comes from the stored number and is not left over from the edit.
        QCOMPARE(ColorMostrado(), QColor(Qt::white));
        CargaCodigo(f, QStringLiteral("7"));
        QCOMPARE(Caja(f, 2), numero);
        QCOMPARE(ColorMostrado(), color);
    }

    // The dialog opens on the row's colour; cancelling it keeps that colour.
    void dialogoDeColor() {
        Abre();
        CargaCodigo(f, QStringLiteral("4"));
        Pulsa("cmdModificar");
        QColor inicial;
        EligeColor(QColor(), &inicial);
        // The stored 3092435 splits back into its parts: 47 × 65536 + 47 × 256 + 211, that is blue
        // 47, green 47 and red 211.
        QCOMPARE(inicial, QColor(211, 47, 47));
        QCOMPARE(Caja(f, 2), QStringLiteral("3092435"));
        QCOMPARE(ColorMostrado(), QColor(211, 47, 47));
        Pulsa("cmdAceptar");
        QCOMPARE(Dato(4, "Color").toString(), QStringLiteral("3092435"));
        // A new row starts the dialog on white; cancelling leaves it without colour.
        Pulsa("cmdAgregar");
        // The same variable is reused and still holds the red of the first dialog, so the white
        // expected next proves that the second dialog wrote its own starting colour.
        EligeColor(QColor(), &inicial);
        QCOMPARE(inicial, QColor(Qt::white));
        // The box stays empty instead of taking white's number, which lets the save tell a colour
        // not chosen from a white one.
        QCOMPARE(Caja(f, 2), QString());
    }

    // "&Eliminar" on a shipped row refuses without asking; a new row, which never stores
    // Sistema, is deleted at once after the question.
    void eliminar_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("sistema");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("borrado");
        const QStringList borra{QStringLiteral("¿Desea eliminar el componente Agua ?"),
                                QStringLiteral("Operación realizada")};
        // The mark protects a row only as a capital "S". "N", no value and a small "s" all lead to
        // the question and the delete, as the next rows show.
        QTest::newRow("del sistema") << 9 << QVariant(QStringLiteral("S")) << QStringList{kSistema} << false;
        QTest::newRow("marca N") << 9 << QVariant(QStringLiteral("N")) << borra << true;
        QTest::newRow("sin marca") << 9 << QVariant() << borra << true;
        QTest::newRow("marca en minúscula") << 9 << QVariant(QStringLiteral("s")) << borra << true;
    }
    void eliminar() {
        QFETCH(int, id);
        QFETCH(QVariant, sistema);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, borrado);
        // Code 9 lies outside the shipped ones, so the row's mark is the one thing that changes
        // between cases. It is added before the form opens so that the list counts it.
        Componente(id, QStringLiteral("Agua"), QStringLiteral("16711680"), 9, sistema);
        Abre();
        CargaCodigo(f, QString::number(id));
        Pulsa("cmdEliminar");
        QCOMPARE(msg->Textos(), mensajes);
        // first() is safe here because the comparison above has already ended the test if no
        // message came. The refusal and the question carry different styles.
        QCOMPARE(msg->vistos.first().estilo, borrado ? 36 : 48);
        QCOMPARE(msg->vistos.first().titulo, TituloMensajes);
        QCOMPARE(Dato(id, "Id").isValid(), !borrado);
        // The seeded row makes seven; a delete must bring the total back to 6, which also shows
        // that the list is refreshed.
        QCOMPARE(Total(f), borrado ? QStringLiteral("6") : QStringLiteral("7"));
    }

    // A new row through the screen, then deleted at once.
    void altaSinMarcaSeBorra() {
        Abre();
        Pulsa("cmdAgregar");
        Escribe(f, 1, QStringLiteral("Agua"));
        EligeColor(QColor(0, 0, 255));
        Pulsa("cmdAceptar");
        QCOMPARE(Dato(7, "Descripcion").toString(), QStringLiteral("Agua"));
        // A missing row would give a null value as well, so this says something only because the
        // description above has proved that the row is there. The order box was never filled,
        // hence the null order.
        QVERIFY(Dato(7, "Sistema").isNull());
        QVERIFY(Dato(7, "Orden").isNull());
        // Drops the save's message, so that the texts compared below belong to the delete alone.
        msg->Limpia();
        CargaCodigo(f, QStringLiteral("7"));
        Pulsa("cmdEliminar");
        QCOMPARE(msg->Textos(), (QStringList{QStringLiteral("¿Desea eliminar el componente Agua ?"),
                                             QStringLiteral("Operación realizada")}));
        QVERIFY(!Dato(7, "Id").isValid());
    }

    // An edited shipped row is saved as an ordinary one, and can be deleted from then on.
    void edicionLiberaLaFila() {
        Abre();
        CargaCodigo(f, QStringLiteral("6"));
        // The hidden box carries the loaded mark. It is "S" before the edit, so the "N" read after
        // the save can come only from saving.
        QCOMPARE(Caja(f, 4), QStringLiteral("S"));
        Pulsa("cmdModificar");
        Escribe(f, 1, QStringLiteral("Golosinas"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(Dato(6, "Sistema").toString(), QStringLiteral("N"));
        QCOMPARE(Dato(6, "Descripcion").toString(), QStringLiteral("Golosinas"));
        // The edit touched the description alone, so the colour number has to come through the
        // save unchanged.
        QCOMPARE(Dato(6, "Color").toString(), QStringLiteral("11355278"));
        msg->Limpia();
        CargaCodigo(f, QStringLiteral("6"));
        Pulsa("cmdEliminar");
        QCOMPARE(msg->Textos(), (QStringList{QStringLiteral("¿Desea eliminar el componente Golosinas ?"),
                                             QStringLiteral("Operación realizada")}));
        QVERIFY(!Dato(6, "Id").isValid());
    }

    // The order: a whole number, so 2 sorts before 10; an emptied box keeps the stored one;
    // anything but a whole number is refused at the save.
    void orden_data() {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QVariant>("guardado");
        const QStringList bien{QStringLiteral("Operación realizada")};
        const QStringList mal{QStringLiteral("El valor debe ser un número")};
        QTest::newRow("diez") << "10" << bien << QVariant(10);
        // Row 3 is shipped with order 3, so this is the value expected whenever the box is emptied
        // or the save is refused.
        QTest::newRow("vacío conserva") << "" << bien << QVariant(3);
        // With the Argentine locale the comma is the decimal sign, so this is a well-formed number
        // and is refused for not being whole.
        QTest::newRow("fracción") << "1,5" << mal << QVariant(3);
        QTest::newRow("letras") << "2a" << mal << QVariant(3);
        QTest::newRow("dos números") << "1 2" << mal << QVariant(3);
    }
    void orden() {
        QFETCH(QString, orden);
        QFETCH(QStringList, mensajes);
        QFETCH(QVariant, guardado);
        Abre();
        CargaCodigo(f, QStringLiteral("3"));
        Pulsa("cmdModificar");
        Escribe(f, 3, orden);
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), mensajes);
        QCOMPARE(Dato(3, "Orden").toInt(), guardado.toInt());
        // A refused save leaves the form in edit mode with the focus on the order box, ready to be
        // corrected. The list checks further down do not apply to it, so the test ends here.
        if (mensajes != QStringList{QStringLiteral("Operación realizada")}) {
            QCOMPARE(msg->Ultimo().estilo, 16);
            QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
            QVERIFY(Editando());
            QCOMPARE(f->focusWidget(), f->findChild<QWidget*>(QStringLiteral("txtFields_3")));
            return;
        }
        QVERIFY(!Editando());
        // 10 sorts after the other shipped rows.
        if (orden == QLatin1String("10")) QCOMPARE(Lista(5, 1), QStringLiteral("Leche, yogur y quesos"));
        if (orden.isEmpty()) QCOMPARE(Lista(2, 1), QStringLiteral("Leche, yogur y quesos"));
    }

    // The save's checks in their order, with their exact texts.
    void validacion_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        const QColor rojo(255, 0, 0);
        // Each case spoils one value and keeps the other two good, so the message tells which
        // check answered. A single blank counts as empty for both the code and the description.
        QTest::newRow("código que existe") << "3"
                                           << "Agua" << rojo << "El Codigo  3 ya existe."
                                           << "txtFields_0";
        QTest::newRow("sin código") << " "
                                    << "Agua" << rojo << "Ingrese Codigo . "
                                    << "txtFields_0";
        QTest::newRow("sin descripción") << "7"
                                         << " " << rojo << "Ingrese Descripción. "
                                         << "txtFields_1";
        QTest::newRow("sin color") << "7"
                                   << "Agua" << QColor() << "Ingrese Color . "
                                   << "txtFields_1";
    }
    void validacion() {
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QColor, color);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Abre();
        // The focus is part of what is compared, so the window must be active before anything is
        // pressed or typed.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        Pulsa("cmdAgregar");
        Escribe(f, 1, descripcion);
        if (color.isValid()) EligeColor(color);
        Escribe(f, 0, codigo);
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        // The colour's box is hidden: the focus stays where it was.
        QCOMPARE(f->focusWidget() ? f->focusWidget()->objectName() : QString(), foco);
        QVERIFY(Editando());
        // Whatever the refusal, no row may have been added: the count stays at the six shipped
        // ones.
        QCOMPARE(Cuenta(QStringLiteral("nPlatoComponentes")), 6);
    }

    // "05" loads the row 5; "&Editar" then finds the codes differ.
    void codigoConCero() {
        Abre();
        CargaCodigo(f, QStringLiteral("05"));
        QCOMPARE(Caja(f, 1), QStringLiteral("Aceites, frutas secas y semillas"));
        QCOMPARE(Caja(f, 0), QStringLiteral("5"));
        QCOMPARE(ColorMostrado(), QColor(253, 216, 53));
        Pulsa("cmdModificar");
        // The row's own code is now "5" while the code asked for was "05". They are the same
        // number but different texts, and that is enough to refuse the edit.
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Los Códigos para Modificar no coinciden.")});
        QVERIFY(!Editando());
        // The loaded row is the one deleted, whatever the code box says now.
        Componente(8, QStringLiteral("Agua"), QStringLiteral("255"), 8);
        CargaCodigo(f, QStringLiteral("8"));
        // Changes the text without the loading step of CargaCodigo, so row 8 is still the loaded
        // one while the box says 2.
        f->findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->setText(QStringLiteral("2"));
        // The message about the codes is still in the list; without clearing it, first() would
        // return that one instead of the delete's question.
        msg->Limpia();
        Pulsa("cmdEliminar");
        QCOMPARE(msg->vistos.first().texto, QStringLiteral("¿Desea eliminar el componente Agua ?"));
        QVERIFY(!Dato(8, "Id").isValid());
        QVERIFY(Dato(2, "Id").isValid());
    }

    // A stored colour that is no colour number: the error, the row shown, the colour box
    // as it was.
    void colorIlegible() {
        Componente(8, QStringLiteral("Agua"), QStringLiteral("azul"), 8);
        Abre();
        // A row with a readable colour is loaded first. Starting from white, a swatch left alone
        // could not be told from one that was reset.
        CargaCodigo(f, QStringLiteral("1"));
        QCOMPARE(ColorMostrado(), QColor(67, 160, 71));
        CargaCodigo(f, QStringLiteral("8"));
        QCOMPARE(msg->Textos().size(), 1);
        // The bad value must appear in the message; the rest of its wording is left open.
        QVERIFY(msg->Ultimo().texto.contains(QStringLiteral("azul")));
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(Caja(f, 1), QStringLiteral("Agua"));
        QCOMPARE(ColorMostrado(), QColor(67, 160, 71));
        // Cancelling clears the box and paints it white.
        Pulsa("cmdModificar");
        Pulsa("cmdCancelar");
        QCOMPARE(ColorMostrado(), QColor(Qt::white));
    }

    // The main window's menu item and the designer open it by name, once.
    void abrePorNombre() {
        // The name has to be registered before AbrePantalla can find the form by it.
        RegistraPantallasPlatos();
        QWidget* w = Ventanas::AbrePantalla(QStringLiteral("frmPlatosComponentes"));
        QVERIFY(w && w->objectName() == QLatin1String("frmPlatosComponentes"));
        // The second call must hand back the same window instead of building another one.
        QCOMPARE(Ventanas::AbrePantalla(QStringLiteral("frmPlatosComponentes")), w);
        // This window was opened without Abre, so the test closes it itself.
        w->close();
    }

    // As the README shows it, with every text whole (saved when TAVELO_CAPTURAS names a
    // folder).
    void captura() {
        Abre();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // Index 1 is the row with the longest shipped name, the hardest case for texts that must
        // not be cut.
        ClicFila(f, QStringLiteral("DG1"), 1);
        QTest::qWait(100);
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("platos-componentes"));
    }
};

// Supplies main with the application object that widgets need. The class is declared in a .cpp, so
// the moc output has to be included after it.
QTEST_MAIN(TstFrmPlatosComponentes)
#include "tst_frmplatoscomponentes.moc"
