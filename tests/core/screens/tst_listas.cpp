/*
 * Exercises the key filters, the move of focus on Enter, the selecting of a box's text, the
 * painting of grid rows and the narrowing of a recordset by a typed text. Keys reach the filters
 * either as a plain int or through a real line edit that passes each key code by reference and
 * obeys what comes back. One database environment serves the whole run, so the tests that count
 * rows empty it themselves before adding theirs. Title and locale are global, and are set again
 * before every test because some tests change the locale.
 */
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/database/recordsetmodel.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "tests/common/prueba.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using namespace ModZelt;

namespace {
// A box whose key-press handler runs a filter, as the screens wire them.
class Caja : public QLineEdit {
  public:
    // Takes the key code by reference: 0 on return swallows the key, another code replaces it, the
    // same code lets it through. Left empty, the box is a plain QLineEdit.
    std::function<void(int&)> filtro;
    using QLineEdit::QLineEdit;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        // A key without text, such as an arrow, gives 0 and goes straight to QLineEdit without
        // being filtered.
        int tecla = e->text().isEmpty() ? 0 : e->text().at(0).unicode();
        // Both Enter keys reach the filter as 13, whatever text their event carries.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) tecla = 13;
        if (tecla != 0 && filtro) {
            const int antes = tecla;
            filtro(tecla);
            // QLineEdit does not see a swallowed key, so a swallowed Enter emits no returnPressed;
            // pasaCampo relies on this.
            if (tecla == 0) return; // swallowed
            if (tecla != antes) {
                // QLineEdit inserts the event's text, so a replaced key needs a new event: a typed
                // '.' turned into ',' keeps its key and modifiers but carries "," as text.
                QKeyEvent otra(e->type(), e->key(), e->modifiers(), QString(QChar(tecla)));
                QLineEdit::keyPressEvent(&otra);
                return;
            }
        }
        QLineEdit::keyPressEvent(e);
    }
};
} // namespace

class TestListas : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

    // The description is a QVariant so that a null one can be stored too.
    static void Alimento(int id, const QVariant& descripcion) {
        Ejecuta(QStringLiteral("INSERT INTO nAlimentos (IdAlimento, Descripcion) VALUES (?, ?)"),
                {id, descripcion});
    }

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void cleanupTestCase() { entorno.reset(); }
    void init() {
        TituloMensajes = QStringLiteral("Consultorio");
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }

    // An expected 0 means the key is refused. Control codes up to 31 and 127 pass both filters,
    // while the blank, 32, is already refused.
    void filtros_data() {
        QTest::addColumn<bool>("decimales");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("resultado");
        QTest::newRow("dígito") << false << "es_AR" << int('7') << int('7');
        QTest::newRow("cero") << false << "es_AR" << int('0') << int('0');
        QTest::newRow("retroceso") << false << "es_AR" << 8 << 8;
        QTest::newRow("enter") << false << "es_AR" << 13 << 13;
        QTest::newRow("escape") << false << "es_AR" << 27 << 27;
        QTest::newRow("31") << false << "es_AR" << 31 << 31;
        QTest::newRow("suprimir") << false << "es_AR" << 127 << 127;
        QTest::newRow("menos") << false << "es_AR" << int('-') << 0;
        QTest::newRow("punto") << false << "es_AR" << int('.') << 0;
        QTest::newRow("coma") << false << "es_AR" << int(',') << 0;
        QTest::newRow("blanco") << false << "es_AR" << int(' ') << 0;
        QTest::newRow("letra") << false << "es_AR" << int('a') << 0;
        QTest::newRow("eñe") << false << "es_AR" << 0xF1 << 0;
        QTest::newRow("dec dígito") << true << "es_AR" << int('9') << int('9');
        // Either separator is accepted and becomes the one of the locale: a comma in es_AR, a
        // point in en_US and es_MX.
        QTest::newRow("dec punto en coma") << true << "es_AR" << int('.') << int(',');
        QTest::newRow("dec coma en coma") << true << "es_AR" << int(',') << int(',');
        QTest::newRow("dec coma en punto") << true << "en_US" << int(',') << int('.');
        QTest::newRow("dec punto en punto") << true << "es_MX" << int('.') << int('.');
        QTest::newRow("dec menos") << true << "es_AR" << int('-') << 0;
        QTest::newRow("dec letra") << true << "en_US" << int('e') << 0;
        QTest::newRow("dec retroceso") << true << "es_AR" << 8 << 8;
    }
    void filtros() {
        QFETCH(bool, decimales);
        QFETCH(QString, locale);
        QFETCH(int, tecla);
        QFETCH(int, resultado);
        Prueba::EstableceLocale(locale);
        Prueba::GrabadorMensajes grabador;
        int t = tecla;
        // Both filters rewrite t in place; there is no return value to check.
        decimales ? SoloDecimales(t) : SoloNumeros(t);
        QCOMPARE(t, resultado);
        // Each refusal gives exactly one message. SoloNumeros shows it under the global title that
        // init sets, SoloDecimales under its own.
        if (resultado == 0) {
            QCOMPARE(grabador.vistos.size(), 1);
            QCOMPARE(grabador.Ultimo().texto, QStringLiteral("El valor debe ser un número"));
            QCOMPARE(grabador.Ultimo().estilo, int(Msg::vbCritical));
            QCOMPARE(grabador.Ultimo().titulo,
                     decimales ? QStringLiteral("Atención") : QStringLiteral("Consultorio"));
        } else {
            QVERIFY(grabador.vistos.isEmpty());
        }
    }

    // In a real box: refused keys leave the text as it was; backspace still deletes; a
    // second separator is taken (the filter judges the key, not the text).
    void filtrosEnCaja() {
        Prueba::GrabadorMensajes grabador;
        Caja caja;
        caja.filtro = [](int& t) { SoloDecimales(t); };
        caja.show();
        // Traced: '.' turns into ',', the typed ',' stays, '-' and 'x' are refused with one
        // message each. That leaves "12,5,3" and two messages.
        Prueba::Teclea(&caja, QStringLiteral("12.5,3-x"));
        QCOMPARE(caja.text(), QStringLiteral("12,5,3"));
        QCOMPARE(grabador.vistos.size(), 2);
        QTest::keyClick(&caja, Qt::Key_Backspace);
        QCOMPARE(caja.text(), QStringLiteral("12,5,"));
        Caja numeros;
        numeros.filtro = [](int& t) { SoloNumeros(t); };
        numeros.show();
        Prueba::Teclea(&numeros, QStringLiteral("4-2"));
        QCOMPARE(numeros.text(), QStringLiteral("42"));
    }

    void pasaCampo() {
        QWidget ventana;
        auto* lay = new QVBoxLayout(&ventana);
        auto* a = new Caja(&ventana);
        auto* b = new Caja(&ventana);
        auto* c = new Caja(&ventana);
        auto* d = new Caja(&ventana);
        for (Caja* x : {a, b, c, d}) {
            lay->addWidget(x);
            x->filtro = [](int& t) { PasaCampo(t); };
        }
        // c sits between b and d in the focus chain, so Enter on b has to skip it and land on d.
        c->setEnabled(false);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        // focusWidget() is null while the application has no active window, so the focus checks
        // below need this wait.
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        a->setFocus();
        QSignalSpy enterA(a, &QLineEdit::returnPressed);
        QTest::keyClick(a, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), b);
        // PasaCampo has to set the 13 to 0; with any other value left in it, Caja would hand the
        // Enter on and a would emit returnPressed.
        QCOMPARE(enterA.count(), 0);
        // A disabled box is passed over.
        QTest::keyClick(b, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), d);
        // Other keys pass and the focus stays.
        int tecla = 'a';
        PasaCampo(tecla);
        QCOMPARE(tecla, int('a'));
        QCOMPARE(QApplication::focusWidget(), d);
    }

    void seleccionaTexto() {
        QLineEdit caja(QStringLiteral("Villa Ñandú"));
        // A cursor in the middle shows that the selection starts at 0 and not at the cursor.
        caja.setCursorPosition(3);
        SeleccionaTexto(&caja);
        QCOMPARE(caja.selectionStart(), 0);
        QCOMPARE(caja.selectedText(), QStringLiteral("Villa Ñandú"));
        SeleccionaTexto(nullptr); // nothing to select, nothing raised
    }

    void pintaFila() {
        FlexGrid g;
        g.Cols(5);
        g.Rows(7);
        const QColor fondo = ColorFondoVentana();
        QCOMPARE(ColorFranja, QColor(228, 228, 231));
        g.Row(4);
        g.Col(2);
        // The first argument is a number whose parity picks the colour, not the row to paint: that
        // is the grid's current row. The second is the first column painted, so column 0 keeps the
        // background here.
        PintaFila(4, 1, &g);
        QCOMPARE(g.Fondo(4, 0), fondo);
        for (int c = 1; c < 5; ++c)
            QCOMPARE(g.Fondo(4, c), ColorFranja);
        // The current cell does not move.
        QCOMPARE(g.Row(), 4);
        QCOMPARE(g.Col(), 2);
        // The current row is still 4. The odd number 5 gives it the plain background, from column
        // 0 on, which wipes the stripe painted before.
        PintaFila(5, 0, &g);
        for (int c = 0; c < 5; ++c)
            QCOMPARE(g.Fondo(4, c), fondo);
        g.Row(5);
        // Number 2 with row 5 current: the stripe lands on row 5, from column 3.
        PintaFila(2, 3, &g);
        QCOMPARE(g.Fondo(5, 2), fondo);
        QCOMPARE(g.Fondo(5, 3), ColorFranja);
    }

    void pintaFilaTurno_data() {
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("columnas");
        QTest::newRow("cerrado 0") << 0 << 13;
        QTest::newRow("cerrado 2") << 2 << 13;
        QTest::newRow("abierto") << 1 << 13;
        // With 5 columns the painted range has to stop at column 4 instead of 10.
        QTest::newRow("grilla angosta") << 0 << 5;
    }
    void pintaFilaTurno() {
        QFETCH(int, estado);
        QFETCH(int, columnas);
        FlexGrid g;
        g.Cols(columnas);
        g.Rows(6);
        // A colour the painter does not use, so that any cell it leaves alone can be told apart.
        const QColor marca(1, 2, 3);
        for (int c = 0; c < columnas; ++c)
            g.EstableceFondo(3, c, marca);
        PintaFilaTurno(estado, &g, 3);
        QCOMPARE(g.Row(), 3);
        // Only state 1 gets the window background; 0 and 2 both turn grey.
        const QColor esperado = estado == 1 ? ColorFondoVentana() : QColor(224, 224, 224);
        // Of 13 columns, 1 to 10 are painted and 0, 11 and 12 keep the mark.
        for (int c = 0; c < columnas; ++c)
            QCOMPARE(g.Fondo(3, c), (c >= 1 && c <= 10) ? esperado : marca);
        QCOMPARE(g.Fondo(2, 1), ColorFondoVentana());
    }

    // Mode 0 matches the start of the text, modes 1 and 2 match it anywhere. Case is ignored, also
    // for Ñ.
    void filtraGrilla_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("empieza") << "pan" << 0 << QStringList{"Panceta", "pan*"};
        QTest::newRow("contiene") << "pan" << 1
                                  << QStringList{"Panceta", "Empanada", "pan*", "Empanada de ñandú"};
        QTest::newRow("mayúsculas y acento") << "ÑAN" << 2 << QStringList{"Ñandú", "Empanada de ñandú"};
        QTest::newRow("nada") << "xyz" << 0 << QStringList{};
        // The quote must reach the comparison as a plain character and not end a string literal.
        QTest::newRow("apóstrofo") << "d'e" << 0 << QStringList{"D'Este"};
        // Wildcard characters count as themselves: "pan*" finds the entry with the asterisk and
        // not Panceta, and the "p%" and "[a" below find nothing.
        QTest::newRow("asterisco") << "pan*" << 0 << QStringList{"pan*"};
        QTest::newRow("comodín") << "p%" << 1 << QStringList{};
        QTest::newRow("corchete") << "[a" << 1 << QStringList{};
    }
    void filtraGrilla() {
        QFETCH(QString, texto);
        QFETCH(int, modo);
        QFETCH(QStringList, filas);
        entorno->Reinicia();
        int id = 1;
        for (const char* d : {"Panceta", "Empanada", "pan*", "D'Este", "Ñandú", "Empanada de ñandú"})
            Alimento(id++, QString::fromUtf8(d));
        // A seventh row with a null description: no typed text matches it, but it counts once the
        // box is empty.
        Alimento(id++, QVariant(QMetaType::fromType<QString>()));
        RsPtr rs = AbreRecordset(
            QStringLiteral("SELECT IdAlimento, Descripcion FROM nAlimentos WHERE IdAlimento > 0 "
                           "ORDER BY IdAlimento"));
        RecordsetModel modelo;
        modelo.EstableceRecordset(rs);
        QLineEdit caja;
        QLabel total;
        caja.setText(texto);
        FiltraGrilla(rs, &caja, QStringLiteral("Descripcion"), &total, modo);
        QStringList vistas;
        // The filter acts on the shared recordset itself, so walking it gives just the rows left,
        // and the model attached earlier must report the same number.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            vistas << rs->Texto(QStringLiteral("Descripcion"));
        QCOMPARE(vistas, filas);
        QCOMPARE(total.text(), QString::number(filas.size()));
        QCOMPARE(modelo.rowCount(), filas.size());
        QCOMPARE(caja.palette().color(QPalette::Base),
                 filas.isEmpty() ? QColor(255, 0, 0) : QColor(255, 255, 255));

        // Emptying the box reads the rows again: one saved meanwhile shows.
        Alimento(50, QStringLiteral("Nuevo"));
        caja.clear();
        FiltraGrilla(rs, &caja, QStringLiteral("Descripcion"), &total, modo);
        // Six names, the null row and the new one make 8.
        QCOMPARE(total.text(), QStringLiteral("8"));
        QCOMPARE(modelo.rowCount(), 8);
        QCOMPARE(caja.palette().color(QPalette::Base), QColor(255, 255, 255));
    }

    void filtraGrillaVaciaOCerrada() {
        entorno->Reinicia();
        RsPtr rs = AbreRecordset(
            QStringLiteral("SELECT IdAlimento, Descripcion FROM nAlimentos WHERE IdAlimento > 0"));
        QLineEdit caja;
        QLabel total(QStringLiteral("sin tocar"));
        FiltraGrilla(rs, &caja, QStringLiteral("Descripcion"), &total, 0);
        QCOMPARE(total.text(), QStringLiteral("0"));
        // No rows at all paints the box red even when nothing is typed.
        QCOMPARE(caja.palette().color(QPalette::Base), QColor(255, 0, 0));

        const QPalette antes = caja.palette();
        total.setText(QStringLiteral("sin tocar"));
        // A closed recordset and a null one must both return before the label or the colour is
        // touched, although the box now holds a text.
        rs->Cierra();
        caja.setText(QStringLiteral("x"));
        FiltraGrilla(rs, &caja, QStringLiteral("Descripcion"), &total, 0);
        FiltraGrilla(nullptr, &caja, QStringLiteral("Descripcion"), &total, 0);
        QCOMPARE(total.text(), QStringLiteral("sin tocar"));
        QCOMPARE(caja.palette().color(QPalette::Base), antes.color(QPalette::Base));
    }
};

QTEST_MAIN(TestListas)
#include "tst_listas.moc"
