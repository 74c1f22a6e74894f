// The settings dialog: one UPDATE of DatosEmpresa row 1 with every box, and the refresh
// of the shared state.
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/shell/frmopciones.h"
#include "tests/common/prueba.h"

#include <QComboBox>
#include <QTabWidget>
#include <QtTest>

using namespace ModZelt;

namespace {
// The column name is spliced into the text because a bound value cannot take the place of an
// identifier. toString() gives an empty string for NULL and for '' alike, so a case that must tell
// them apart queries the value itself.
QString Columna(const QString& c) {
    return ValorUnico(QStringLiteral("SELECT %1 FROM DatosEmpresa WHERE IdRegistro = 1").arg(c)).toString();
}
} // namespace

// Every case starts from an Entorno of its own with row 1 of DatosEmpresa freshly seeded, builds
// the dialog on the stack, drives it through its public boxes and slots, and then reads the table
// and the shared variables back.
class TestOpciones : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno_;

  private slots:
    void init() {
        entorno_ = std::make_unique<Prueba::Entorno>();
        // The title that guardaCadaCajaYRefresca expects on the confirmation message.
        TituloMensajes = QStringLiteral("Ordavia");
        // The boxes under test get values that differ from one another, so a box bound to the
        // wrong column shows up. VerDif starts as 'TRUE' because a save turns it to 'FALSE', which
        // makes it a sign that a save took place.
        Ejecuta(
            QStringLiteral("UPDATE DatosEmpresa SET Apellido = 'Pérez', NOMBRE = 'Ana', FAX = '4455', "
                           "PantallaPrincipal = 'Consultorio', TituloInforme = 'Lic. Pérez', VerDif = 'TRUE' "
                           "WHERE IdRegistro = 1"));
    }
    // Released here rather than by the next init(): assigning over a live entorno_ would build the
    // new Entorno before destroying the old one.
    void cleanup() { entorno_.reset(); }

    void muestraLoGuardado() {
        frmOpciones d;
        QCOMPARE(d.windowTitle(), QStringLiteral(" Opciones ..."));
        QCOMPARE(d.SSTab1->currentIndex(), 0);
        QCOMPARE(d.SSTab1->tabText(0), QStringLiteral("Datos del Usuario"));
        QCOMPARE(d.SSTab1->tabText(1), QStringLiteral("Opciones"));
        QCOMPARE(d.TextoCaja(0), QStringLiteral("1"));
        QCOMPARE(d.TextoCaja(1), QStringLiteral("Pérez"));
        QCOMPARE(d.TextoCaja(2), QStringLiteral("Ana"));
        QCOMPARE(d.TextoCaja(11), QStringLiteral("4455"));
        QCOMPARE(d.TextoCaja(14), QStringLiteral("Consultorio"));
        QCOMPARE(d.Combo1->currentText(), QStringLiteral("NO"));
        QCOMPARE(d.Combo2->currentText(), QStringLiteral("SI"));
        // The dialog is not shown, so isVisible() would be false for each of its children.
        // isVisibleTo(&d) tells whether the combo would appear if the dialog were.
        QVERIFY(!d.Combo1->isVisibleTo(&d));
        // UltimoCampo is the last valid index, not a count, hence the <=.
        for (int i = 0; i <= frmOpciones::UltimoCampo; ++i)
            QCOMPARE(d.Caja(i)->objectName(), QStringLiteral("txtFields_%1").arg(i));
    }

    void guardaCadaCajaYRefresca() {
        Prueba::GrabadorMensajes m;
        frmOpciones d;
        d.EstableceTextoCaja(11, QString());                         // emptied: stored empty
        d.EstableceTextoCaja(5, QStringLiteral("Av. O'Higgins 12")); // the apostrophe becomes a blank
        d.EstableceTextoCaja(15, QStringLiteral("Lic. Ana Pérez\nNutrición"));
        d.EstableceTextoCaja(14, QStringLiteral("Nuevo fondo"));
        d.cmdAceptar_Click();
        QCOMPARE(m.Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(m.Ultimo().estilo, int(Msg::vbInformation));
        QCOMPARE(m.Ultimo().titulo, QStringLiteral("Ordavia"));
        QCOMPARE(Columna(QStringLiteral("FAX")), QString());
        // Columna() cannot tell NULL from an empty string, so the line above would pass for both;
        // this one requires the emptied box to be stored as ''.
        QVERIFY(!ValorUnico(QStringLiteral("SELECT FAX FROM DatosEmpresa WHERE IdRegistro = 1")).isNull());
        QCOMPARE(Columna(QStringLiteral("DIRECCION")), QStringLiteral("Av. O Higgins 12"));
        QCOMPARE(Columna(QStringLiteral("TituloInforme")), QStringLiteral("Lic. Ana Pérez\nNutrición"));
        // Nothing in this case touched the combos, yet the seeded 'TRUE' is 'FALSE' after the
        // save.
        QCOMPARE(Columna(QStringLiteral("VerDif")), QStringLiteral("FALSE"));
        QCOMPARE(Columna(QStringLiteral("AgrandaFuente")), QStringLiteral("FALSE"));
        QCOMPARE(Columna(QStringLiteral("Apellido")), QStringLiteral("Pérez"));
        // The save itself refreshes the shared titles; no dialog is reopened in between.
        QCOMPARE(TituloInformes, QStringLiteral("Lic. Ana Pérez\nNutrición"));
        QCOMPARE(TituloPantallaPrincipal, QStringLiteral("Nuevo fondo"));
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM DatosEmpresa")).toInt(), 1);
    }

    // "despues" is the column after opening the dialog and accepting it untouched, "compartido"
    // the shared flag after that. Stored "false" is recognised and rewritten as "FALSE", while an
    // empty value counts as true and is written back as "TRUE".
    void agrandaFuenteGuardada_data() {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<bool>("compartido");
        QTest::newRow("FALSE") << "FALSE"
                               << "FALSE" << false;
        QTest::newRow("false, sin mirar mayusculas") << "false"
                                                     << "FALSE" << false;
        QTest::newRow("TRUE") << "TRUE"
                              << "TRUE" << true;
        QTest::newRow("vacio") << ""
                               << "TRUE" << true;
    }
    void agrandaFuenteGuardada() {
        QFETCH(QString, guardado);
        QFETCH(QString, despues);
        QFETCH(bool, compartido);
        Ejecuta(QStringLiteral("UPDATE DatosEmpresa SET AgrandaFuente = ? WHERE IdRegistro = 1"), {guardado});
        Prueba::GrabadorMensajes m;
        // Built after the UPDATE, so that it loads the value under test.
        frmOpciones d;
        d.cmdAceptar_Click();
        QCOMPARE(Columna(QStringLiteral("AgrandaFuente")), despues);
        QCOMPARE(AgrandaFuente, compartido);
    }

    // The inner block destroys the dialog before the columns are read, so a write made while
    // closing would be caught too. VerDif still being 'TRUE' rules out a save even of the boxes
    // that were not edited.
    void salirNoCambiaNada() {
        {
            frmOpciones d;
            d.EstableceTextoCaja(1, QStringLiteral("Otro"));
            d.cmdCancelar_Click();
        }
        QCOMPARE(Columna(QStringLiteral("Apellido")), QStringLiteral("Pérez"));
        QCOMPARE(Columna(QStringLiteral("VerDif")), QStringLiteral("TRUE"));
    }

    void sinFilaUnoNoGuarda() {
        // Renumbering the row leaves the table filled but without the row 1 that the dialog loads
        // and updates.
        Ejecuta(QStringLiteral("UPDATE DatosEmpresa SET IdRegistro = 2"));
        Prueba::GrabadorMensajes m;
        frmOpciones d;
        QCOMPARE(d.TextoCaja(0), QString());
        QCOMPARE(d.TextoCaja(1), QString());
        d.cmdAceptar_Click();
        QCOMPARE(m.vistos.size(), 1);
        QCOMPARE(m.Ultimo().estilo, int(Msg::vbCritical));
        QVERIFY(m.Ultimo().texto != QStringLiteral("Operación realizada"));
        // The boxes were empty when accepted, so an UPDATE that reached row 2 would have blanked
        // this surname.
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT Apellido FROM DatosEmpresa WHERE IdRegistro = 2")).toString(),
            QStringLiteral("Pérez"));
    }
};

QTEST_MAIN(TestOpciones)
#include "tst_opciones.moc"
