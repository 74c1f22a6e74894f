// What the record-maintenance pattern gives every member from its definition alone.
#include "core/screens/formularioabm.h"
#include "tests/common/abm_prueba.h"

#include "core/base/modzelt.h"
#include "core/screens/escala.h"
#include "core/screens/numeroscompletos.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include <limits>

using namespace AbmPrueba;
using namespace ModZelt;

namespace {

// A measure catalogue declared only by its definition.
DefinicionABM Medidas() {
    DefinicionABM d;
    d.tabla = QStringLiteral("nEquivalencias");
    d.campoClave = QStringLiteral("IdEquivalencia");
    d.nombreLista = QStringLiteral("DG1");
    // The order of the boxes gives them their numbers: txtFields_0 is the key, 1 the description,
    // 2 the value and 3 the order. Fila(1) places the last two on the second row.
    d.cajas = {CajaABM::De("Código :", "IdEquivalencia", "N").Interna(),
               CajaABM::De("Descripción:", "Equivalencia", "C").Ancho(3000),
               CajaABM::De("Valor:", "ValorReal", "N").Fila(1).Filtro(FiltroTeclas::Decimales),
               CajaABM::De("Orden:", "Desde", "N").Fila(1).Filtro(FiltroTeclas::Numeros)};
    d.consultaLista = QStringLiteral("SELECT * FROM nEquivalencias");
    // %1 takes the record's description, so deleting "vaso" asks "¿Borrar vaso?".
    d.preguntaBorrar = QStringLiteral("¿Borrar %1?");
    return d;
}

} // namespace

// Q_OBJECT matters here: without it Qt's class name for this window would be its base class's, and
// the window's name is expected to be frmMedidas.
class frmMedidas : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmMedidas(DefinicionABM d = Medidas()) : FormularioABM(std::move(d)) {}
};

// QObject must come first among the bases, as moc requires. The other base supplies what the tests
// share, such as the window f and the recorded messages msg.
class TestFormularioABM : public QObject, public Escenario<frmMedidas> {
    Q_OBJECT

  private slots:
    // Qt Test runs initTestCase once before all tests, and init and cleanup around each one, data
    // rows included.
    void initTestCase() { AbreEntorno(); }
    void init() { PreparaCaso(); }
    void cleanup() { CierraCaso(); }

    // The window is known by its class name, unless the definition names a twin.
    void nombreDeLaVentana() {
        Abre();
        QCOMPARE(f->objectName(), QStringLiteral("frmMedidas"));
        DefinicionABM gemelo = Medidas();
        gemelo.nombre = QStringLiteral("frmMedidasGemelo");
        // The second window is loaded with Carga() and never shown, so its name must be set by
        // loading alone.
        frmMedidas otro(gemelo);
        otro.Carga();
        QCOMPARE(otro.objectName(), QStringLiteral("frmMedidasGemelo"));
    }

    // An internal box takes no room: the next box of its row starts at the frame's left.
    void cajaInternaSinLugar() {
        Abre();
        // isVisibleTo asks whether the box would show if the window did, so the answer speaks of
        // the box itself and not of the window's state.
        QVERIFY(!f->findChild<QWidget*>("txtFields_0")->isVisibleTo(f));
        QVERIFY(!f->findChild<QWidget*>("lblLabels_0")->isVisibleTo(f));
        // Label 1 follows the internal box on the first row and label 2 opens the second row.
        // Equal x means the internal box pushed nothing to the right.
        QCOMPARE(f->findChild<QWidget*>("lblLabels_1")->x(), f->findChild<QWidget*>("lblLabels_2")->x());
    }

    // Buttons the screen does not show leave no gap in the bar.
    void botonesOcultosSinHueco() {
        DefinicionABM d = Medidas();
        d.botonesOcultos = {QStringLiteral("cmdEliminar"), QStringLiteral("cmdImprimir")};
        f = new frmMedidas(d);
        f->show();
        QVERIFY(!f->findChild<QWidget*>("cmdEliminar")->isVisible());
        QVERIFY(!f->findChild<QWidget*>("cmdImprimir")->isVisible());
        auto* editar = f->findChild<QWidget*>("cmdModificar");
        auto* salir = f->findChild<QWidget*>("cmdSalir");
        QVERIFY(salir->isVisible());
        // The step from Modificar to Salir must equal the step from Cancelar to Modificar. Space
        // kept for a hidden button between Modificar and Salir would make the first step longer.
        QCOMPARE(salir->x() - editar->x(), editar->x() - f->findChild<QWidget*>("cmdCancelar")->x());
    }

    // The count label by the definition's rule: at load, after a save and after a delete it
    // shows the list's count or keeps what it showed; the filter always writes it.
    void cuentaDeLaLista_data() {
        QTest::addColumn<int>("cuenta");
        QTest::addColumn<QStringList>("vistos"); // after load, save, delete, filter
        // Two rows at load, three after adding "vaso", two after deleting it, and one under the
        // filter "ta", which only "taza" contains. The cases below keep an earlier count, or an
        // empty label, until the filter writes its own.
        QTest::newRow("siempre") << int(CuentaLista::Siempre) << QStringList{"2", "3", "2", "1"};
        QTest::newRow("al cargar") << int(CuentaLista::AlCargar) << QStringList{"2", "2", "2", "1"};
        QTest::newRow("solo el filtro") << int(CuentaLista::SoloFiltro) << QStringList{"", "", "", "1"};
    }
    void cuentaDeLaLista() {
        QFETCH(int, cuenta);
        QFETCH(QStringList, vistos);
        Ejecuta(QStringLiteral("INSERT INTO nEquivalencias (IdEquivalencia, Equivalencia) VALUES "
                               "(1, 'taza'), (2, 'cucharada')"));
        DefinicionABM d = Medidas();
        // The test table carries the rule as an int, so it is turned back into the enumeration
        // here.
        d.cuenta = static_cast<CuentaLista>(cuenta);
        d.campoFiltro = QStringLiteral("Equivalencia");
        f = new frmMedidas(d);
        f->show();
        QStringList r{Total(f)};
        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, QStringLiteral("vaso"));
        Prueba::Pulsa(f, "cmdAceptar");
        r << Total(f);
        // The table held keys 1 and 2, so the record just saved is expected under key 3.
        CargaCodigo(f, QStringLiteral("3"));
        Prueba::Pulsa(f, "cmdEliminar");
        r << Total(f);
        f->findChild<QLineEdit*>(QStringLiteral("txtfiltro"))->setText(QStringLiteral("ta"));
        r << Total(f);
        QCOMPARE(r, vistos);
        // One message for the save, then the question and the confirmation of the delete.
        // Filtering adds none.
        QCOMPARE(msg->Textos(), (QStringList{"Operación realizada", "¿Borrar vaso?", "Operación realizada"}));
    }

    // Each box's key filter, as typed.
    void filtrosDeTeclas_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("caja");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<QStringList>("mensajes");
        const QString coma = QStringLiteral("es_AR"), punto = QStringLiteral("en_US");
        const QStringList refusado{QStringLiteral("El valor debe ser un número")};
        // Under es_AR the decimal sign is a comma, so a typed point becomes one; under en_US the
        // opposite happens. Neither counts as a refused key, so no message appears.
        QTest::newRow("decimales: punto en puesto de coma") << coma << 2 << "1.5"
                                                            << "1,5" << QStringList{};
        QTest::newRow("decimales: coma en puesto de punto") << punto << 2 << "1,5"
                                                            << "1.5" << QStringList{};
        QTest::newRow("decimales: letra") << coma << 2 << "2x"
                                          << "2" << refusado;
        // A box for whole numbers refuses the separator with one message and goes on accepting
        // digits, so "1,5" leaves "15".
        QTest::newRow("números: separador") << coma << 3 << "1,5"
                                            << "15" << refusado;
        QTest::newRow("sin filtro") << coma << 1 << "1a,"
                                    << "1a," << QStringList{};
    }
    void filtrosDeTeclas() {
        QFETCH(QString, locale);
        QFETCH(int, caja);
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        QFETCH(QStringList, mensajes);
        // The locale is set before the window opens, so the whole life of the window runs under
        // the case's decimal sign.
        Prueba::EstableceLocale(locale);
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtFields_%1").arg(caja));
        // The text is typed key by key into the focused box, because setText would bypass key
        // events and with them the filter.
        c->setFocus();
        Prueba::Teclea(c, tecleado);
        QCOMPARE(c->text(), queda);
        QCOMPARE(msg->Textos(), mensajes);
    }

    // A typed or pasted key is read as the number it begins with, never converted beyond
    // 64 bits: a key no row can have is no key at all.
    void claveNumerica_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("hay");
        QTest::addColumn<qlonglong>("clave");
        QTest::newRow("dígitos") << "12" << true << 12LL;
        QTest::newRow("dígitos y letras") << "12abc" << true << 12LL;
        // Blanks are skipped wherever they stand, so " 1 2" reads as 12.
        QTest::newRow("blancos en medio") << " 1 2" << true << 12LL;
        // Text with no leading number, or none at all, still gives a key, the value 0. That
        // differs from the cases marked false below, which give no key.
        QTest::newRow("sin número es 0") << "abc" << true << 0LL;
        QTest::newRow("vacío es 0") << "" << true << 0LL;
        QTest::newRow("negativo") << "-5" << true << -5LL;
        // Decimals that are all zero do not change the number, so "12.00x" is 12, while 12.5
        // cannot be a whole key and gives none.
        QTest::newRow("ceros decimales") << "12.00x" << true << 12LL;
        QTest::newRow("fracción") << "12.5" << false << 0LL;
        // The largest 64-bit value must come back exactly; a conversion through a double would
        // round it.
        QTest::newRow("máximo de 64 bits")
            << "9223372036854775807" << true << std::numeric_limits<qlonglong>::max();
        QTest::newRow("pasado 64 bits") << "12345678901234567890" << false << 0LL;
        QTest::newRow("cientos de dígitos") << QString(300, QLatin1Char('9')) << false << 0LL;
    }
    void claveNumerica() {
        QFETCH(QString, texto);
        QFETCH(bool, hay);
        QFETCH(qlonglong, clave);
        const auto r = FormularioABM::ClaveNumerica(texto);
        QCOMPARE(r.has_value(), hay);
        // The value is read only when there is one, since dereferencing an empty optional is
        // undefined.
        if (hay) QCOMPARE(*r, clave);
    }

    // A row named by another table is not deleted; a table a later subsystem adds counts
    // once the database has it, and its absence is no error.
    void borradoEnUsoConTablasPosteriores_data() {
        QTest::addColumn<bool>("vinculo");
        QTest::addColumn<bool>("llego");
        QTest::addColumn<bool>("borrado");
        QTest::newRow("nadie la nombra, la tabla posterior falta") << false << false << true;
        QTest::newRow("nombrada por una tabla que está") << true << false << false;
        QTest::newRow("nombrada por la tabla posterior que llegó") << false << true << false;
    }
    void borradoEnUsoConTablasPosteriores() {
        QFETCH(bool, vinculo);
        QFETCH(bool, llego);
        QFETCH(bool, borrado);
        Ejecuta(
            QStringLiteral("INSERT INTO nEquivalencias (IdEquivalencia, Equivalencia) VALUES (7, 'taza')"));
        if (vinculo)
            Ejecuta(QStringLiteral(
                "INSERT INTO nEquivalenciasyAlimentos (IdEquivalencia, IdAlimento) VALUES (7, 1)"));
        if (llego) {
            Ejecuta(QStringLiteral("CREATE TABLE nMedidasPosteriores (IdEquivalencia INTEGER)"));
            Ejecuta(QStringLiteral("INSERT INTO nMedidasPosteriores (IdEquivalencia) VALUES (7)"));
        }
        DefinicionABM d = Medidas();
        // The third value marks a table that may not exist yet. In the cases where
        // nMedidasPosteriores has not been created, its absence must not stop the delete or raise
        // an error.
        d.usos = {{QStringLiteral("nEquivalenciasyAlimentos"), QStringLiteral("IdEquivalencia")},
                  {QStringLiteral("nMedidasPosteriores"), QStringLiteral("IdEquivalencia"), true}};
        f = new frmMedidas(d);
        f->show();
        CargaCodigo(f, QStringLiteral("7"));
        Prueba::Pulsa(f, QStringLiteral("cmdEliminar"));
        // Dropped before the checks, because a failed QCOMPARE leaves the function at once and the
        // table would remain for the next case.
        if (llego) Ejecuta(QStringLiteral("DROP TABLE nMedidasPosteriores"));
        const QVariant queda = Columna(QStringLiteral("nEquivalencias"), QStringLiteral("IdEquivalencia"), 7,
                                       QStringLiteral("IdEquivalencia"));
        // An invalid value means that no row with key 7 was found, so the record was deleted.
        QCOMPARE(!queda.isValid(), borrado);
        if (borrado) {
            QCOMPARE(msg->vistos.value(0).estilo, Msg::vbYesNo + Msg::vbQuestion);
        } else {
            // This is the whole list of messages: a record in use is refused without first asking
            // whether to delete it.
            QCOMPARE(msg->Textos(), QStringList{"No se puede eliminar: el registro está en uso."});
            QCOMPARE(msg->Ultimo().estilo, Msg::vbExclamation);
        }
    }

    // A number of the list never shows cut: its column widens to it at the first reading
    // and again when a save brings a longer one; a text column keeps its width.
    void numerosDeLaListaCompletos() {
        Ejecuta(QStringLiteral("INSERT INTO nEquivalencias (IdEquivalencia, Equivalencia, ValorReal) VALUES "
                               "(1, 'cucharada sopera colmada', 12345.5)"));
        DefinicionABM d = Medidas();
        d.columnas = {{QStringLiteral("Descripción"), QStringLiteral("Equivalencia"), 300},
                      {QStringLiteral("Valor"), QStringLiteral("ValorReal"), 300}};
        f = new frmMedidas(d);
        f->show();
        auto* g = f->findChild<QTableView*>(QStringLiteral("DG1"));
        // The columns are found by title, so the test does not depend on their position; -1 means
        // not found.
        int texto = -1, valor = -1;
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            const QString titulo = g->model()->headerData(c, Qt::Horizontal).toString();
            if (titulo == QStringLiteral("Descripción")) texto = c;
            if (titulo == QStringLiteral("Valor")) valor = c;
        }
        QVERIFY(texto >= 0 && valor >= 0);
        // Compares the value column's width with what the cell in the given row needs to show its
        // text whole.
        const auto cabe = [&](int fila) {
            return g->columnWidth(valor) >= AnchoTextoCelda(g, g->model()->index(fila, valor));
        };
        // Widening may come only after events run, so the check is retried.
        QTRY_VERIFY(cabe(0));
        QVERIFY(g->columnWidth(valor) > Px(300));
        QCOMPARE(g->columnWidth(texto), Px(300));
        const int antes = g->columnWidth(valor);

        Prueba::Pulsa(f, "cmdAgregar");
        Escribe(f, 1, QStringLiteral("vaso"));
        // Longer than the first value, so the width that suited 12345.5 is no longer enough and
        // the column must grow again.
        Escribe(f, 2, QStringLiteral("9876543210,25"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(g->model()->rowCount(), 2);
        // Row 1 is the record just saved, after the one inserted at the start.
        QTRY_VERIFY(cabe(1));
        QVERIFY(g->columnWidth(valor) > antes);
        // The description column still has the width from its definition, although its text is
        // longer than that.
        QCOMPARE(g->columnWidth(texto), Px(300));
    }
};

QTEST_MAIN(TestFormularioABM)
#include "tst_formularioabm.moc"
