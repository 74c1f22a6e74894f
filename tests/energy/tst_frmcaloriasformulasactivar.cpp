// The formula order window: its refusals in order, the saved row and the list read again.
#include "tests/energy/energia_prueba.h"

#include "core/base/mensajes.h"
#include "energy/frmcaloriasformulasactivar.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using namespace ModZelt;

// Runs the order window against the test database: picks a formula in the list, fills the order
// and the active flag, presses cmdAceptar and compares messages, stored rows and the list. The
// scenario base supplies the window f and the recorded messages msg. init opens a new window for
// each case, so the cases rely on the shipped six formulas with Orden equal to Id.
class TstFrmCaloriasFormulasActivar : public QObject,
                                      public AbmPrueba::Escenario<frmCaloriasFormulasActivar> {
    Q_OBJECT

    QTableView* Lista() { return f->findChild<QTableView*>(QStringLiteral("DG1")); }
    QLineEdit* Orden() { return f->findChild<QLineEdit*>(QStringLiteral("txtOrden")); }
    QComboBox* Activo() { return f->findChild<QComboBox*>(QStringLiteral("cboActivo")); }
    // The formulas as the list shows them, in its order.
    QStringList Filas() {
        // Joins columns 1 to 3 of a row with slashes, so that "Metodo Práctico/1/S" states name,
        // order and active flag at once. The rows keep the list's order, which lets one comparison
        // check both content and sorting.
        QStringList r;
        for (int i = 0; i < Lista()->model()->rowCount(); ++i)
            r << Lista()->model()->index(i, 1).data().toString() + QLatin1Char('/') +
                     Lista()->model()->index(i, 2).data().toString() + QLatin1Char('/') +
                     Lista()->model()->index(i, 3).data().toString();
        return r;
    }
    void ClicFila(int fila) { AbmPrueba::ClicFila(f, QStringLiteral("DG1"), fila); }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        // Set before the window opens; rechazos expects this same title on the messages.
        TituloMensajes = QStringLiteral("Consultorio");
        Abre();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    void cleanup() { CierraCaso(); }
    void cleanupTestCase() { entorno.reset(); }

    void carga() {
        QCOMPARE(f->windowTitle(), QStringLiteral(" Fórmulas para el cáculo de calorías."));
        QCOMPARE(f->size(), QSize(305, 281));
        QCOMPARE(Filas(), (QStringList{"Metodo Práctico/1/S", "Ecuación de Miffin/2/S",
                                       "Ecuación de Harris Benedict/3/S", "Ecuación de F.A.O / O.M.S/4/S",
                                       "Instituto de Medicina/5/S", "Promedio/6/S"}));
        QCOMPARE(Lista()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Fórmula"));
        QVERIFY(Lista()->isColumnHidden(0));
        // The three columns in sight.
        QVERIFY(Lista()->horizontalHeader()->length() <= Lista()->viewport()->width());
        ClicFila(2);
        // Row numbers count from 0, so a click on row 2 selects the third formula, whose code is
        // 3.
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->text(), QStringLiteral("3"));
        QCOMPARE(Orden()->text(), QStringLiteral("3"));
        QCOMPARE(Activo()->currentText(), QStringLiteral("S"));
    }

    // The checks run in this order, each stopping the save.
    void rechazos_data() {
        QTest::addColumn<int>("fila"); // -1: none chosen
        QTest::addColumn<QString>("orden");
        QTest::addColumn<int>("activo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin fila") << -1 << "4" << 0 << "Seleccione registro.";
        // The order and flag given here would be valid for another formula, which shows that the
        // average is refused for what it is and not for its values.
        QTest::newRow("el promedio, aun con todo lleno")
            << 5 << "2" << 1 << "El Promedio no se puede ocultar.";
        QTest::newRow("el promedio, con todo vacío") << 5 << "" << -1 << "El Promedio no se puede ocultar.";
        QTest::newRow("orden vacío") << 1 << "" << 0 << "Ingrese Orden.";
        // Both the order and the flag are wrong here. The order's message must come out, so its
        // check runs before the flag's, and 0 counts as no order.
        QTest::newRow("orden cero") << 1 << "0" << -1 << "Ingrese Orden.";
        QTest::newRow("activo vacío") << 1 << "7" << -1 << "Ingrese Activo.";
    }
    void rechazos() {
        QFETCH(int, fila);
        QFETCH(QString, orden);
        QFETCH(int, activo);
        QFETCH(QString, mensaje);
        if (fila >= 0) ClicFila(fila);
        Orden()->setText(orden);
        // Index -1 leaves the box without a choice, index 0 is "S" and index 1 is "N".
        Activo()->setCurrentIndex(activo);
        Prueba::Pulsa(f.data(), QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, int(Msg::vbCritical));
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
        // All six formulas start with Orden equal to Id and Activo "S". A save that slipped
        // through with this case's values would break that for one of them and bring the count
        // below 6.
        QCOMPARE(
            EnergiaPrueba::Cuenta(QStringLiteral("SELECT COUNT(*) FROM nCaloriasFormulas WHERE Orden = Id "
                                                 "AND Activo = 'S'")),
            6);
    }

    void guarda() {
        ClicFila(2);
        Orden()->setText(QStringLiteral("9"));
        Activo()->setCurrentIndex(1);
        Prueba::Pulsa(f.data(), QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(msg->Ultimo().estilo, int(Msg::vbInformation));
        QCOMPARE(EnergiaPrueba::Cuenta(QStringLiteral("SELECT Orden FROM nCaloriasFormulas WHERE Id = 3")),
                 9);
        QCOMPARE(ValorUnico(QStringLiteral("SELECT Activo FROM nCaloriasFormulas WHERE Id = 3")).toString(),
                 QStringLiteral("N"));
        // The list shows the new order; the boxes keep their values.
        QCOMPARE(Filas().last(), QStringLiteral("Ecuación de Harris Benedict/9/N"));
        QCOMPARE(Orden()->text(), QStringLiteral("9"));
        QCOMPARE(Activo()->currentText(), QStringLiteral("N"));
        // A method may share its order with another; nothing forbids it.
        ClicFila(0);
        Orden()->setText(QStringLiteral("2"));
        Prueba::Pulsa(f.data(), QStringLiteral("cmdAceptar"));
        // Formula 2 already had order 2 and formula 1 has just taken it, hence two rows.
        QCOMPARE(
            EnergiaPrueba::Cuenta(QStringLiteral("SELECT COUNT(*) FROM nCaloriasFormulas WHERE Orden = 2")),
            2);
    }

    void teclas() {
        Orden()->setFocus();
        // The letter is dropped with one message while the digits around it stay, so "1a2" leaves
        // "12".
        Prueba::Teclea(Orden(), QStringLiteral("1a2"));
        QCOMPARE(Orden()->text(), QStringLiteral("12"));
        QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
        Activo()->setCurrentIndex(-1);
        // Typing must not pick an entry: the flag can be chosen from the list but not by its
        // letter.
        Prueba::Teclea(Activo(), QStringLiteral("N"));
        QCOMPARE(Activo()->currentIndex(), -1);
    }

    // An order too large for the column is refused, not cut.
    void ordenDemasiadoGrande() {
        ClicFila(0);
        // Eleven digits, far past 2147483647, the largest signed 32-bit number. The stored order
        // must still be 1 after the refusal.
        Orden()->setText(QStringLiteral("99999999999"));
        Activo()->setCurrentIndex(0);
        Prueba::Pulsa(f.data(), QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Ultimo().estilo, int(Msg::vbCritical));
        QCOMPARE(EnergiaPrueba::Cuenta(QStringLiteral("SELECT Orden FROM nCaloriasFormulas WHERE Id = 1")),
                 1);
    }
};

QTEST_MAIN(TstFrmCaloriasFormulasActivar)
#include "tst_frmcaloriasformulasactivar.moc"
