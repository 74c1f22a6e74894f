// The recommended-intake editor: one nutrient's amounts per band, saved as a whole with
// fresh keys, or deleted.
#include "core/base/mensajes.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "foods/frmidrabm.h"
#include "tests/foods/alimentos_prueba.h"

#include <QPushButton>
#include <QtTest>

using namespace AlimentosPrueba;
using namespace ModZelt;

class TestFrmIDRabm : public QObject, public Escenario<frmIDRabm> {
    Q_OBJECT

    void Abre() {
        Escenario::Abre();
        QTest::qWaitForWindowActive(f);
    }
    FlexGrid* Flex() { return f->findChild<FlexGrid*>("Flex"); }
    QComboBox* Com() { return f->findChild<QComboBox*>("cboCom"); }
    QStringList Columna(int c) {
        QStringList r;
        for (int fila = 1; fila < Flex()->Rows(); ++fila)
            r << Flex()->TextMatrix(fila, c);
        return r;
    }
    // Keys and amounts of a nutrient's rows, in key order.
    QStringList Guardadas(int componente) {
        const RsPtr rs = AbreRecordset(
            QStringLiteral("SELECT Id, Valor FROM nIngestasRecomendadas WHERE IdComponente = ? ORDER BY Id"),
            {componente});
        QStringList r;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            r << rs->Texto("Id") + QLatin1Char('=') + rs->Texto("Valor");
        return r;
    }
    int MayorId() { return ValorUnico("SELECT MAX(Id) FROM nIngestasRecomendadas").toInt(); }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() { PreparaCaso(); }
    void cleanup() {
        CierraCaso();
        QuitaFalla();
        Permisos::LimpiaFlags();
    }

    void abreSinNutrienteElegido() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Ingestas Diarias Recomendadas"));
        QCOMPARE(Com()->count(), 33);
        const int agua = Com()->findText(QStringLiteral("Agua (grs.)"));
        QVERIFY(agua >= 0);
        QCOMPARE(f->findChild<QComboBox*>("cboId")->itemText(agua), QStringLiteral("2"));
        QCOMPARE(Com()->findText(QStringLiteral("Reservado ()")), -1);
        QCOMPARE(Com()->currentText(), QString());
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Flex()->TextMatrix(0, 4), QStringLiteral("Valor"));
        for (int c : {0, 5, 6, 7, 8, 9})
            QCOMPARE(Flex()->ColWidth(c), 0);
        QVERIFY(!f->Editando());
        QVERIFY(!AbmPrueba::Habilitado(f, "cmdAceptar"));
        QVERIFY(!AbmPrueba::Habilitado(f, "cmdCancelar"));
        QVERIFY(AbmPrueba::Habilitado(f, "cmdSalir"));
        QVERIFY(!AbmPrueba::Usable(f, "Flex"));
        QVERIFY(msg->vistos.isEmpty());
    }

    void nutrienteConFilasMuestraLasSuyas() {
        Abre();
        Elige(Com(), QStringLiteral("Hierro (mlgrs.)"));
        QCOMPARE(f->ComponenteActual(), QStringLiteral("17"));
        QCOMPARE(Flex()->Rows(), 21);
        QCOMPARE(Flex()->TextMatrix(1, 1), QStringLiteral("Embarazo"));
        QCOMPARE(Flex()->TextMatrix(1, 2), QStringLiteral("14 - 18"));
        QCOMPARE(Flex()->TextMatrix(1, 3), QStringLiteral("MUJER"));
        QCOMPARE(Flex()->TextMatrix(1, 4), QStringLiteral("27"));
        QCOMPARE(Flex()->TextMatrix(7, 3), QStringLiteral("-"));
        QVERIFY(Flex()->TextMatrix(1, 0).toInt() > 0);
        QCOMPARE(Flex()->rowSpan(0, 1), 3);
        QCOMPARE(Flex()->Fondo(2, 3), ColorFranja);
        QCOMPARE(Flex()->Fondo(2, 1), Flex()->Fondo(1, 1));
        // Amounts in the workstation's plain form.
        Elige(Com(), QStringLiteral("Cobre (mlgrs.)"));
        QCOMPARE(Flex()->TextMatrix(7, 4), QStringLiteral("0,34"));
    }

    // A nutrient without rows is offered every band with "0"; its first save creates
    // them, with keys above all others, in band order.
    void nutrienteSinFilasYSuPrimerGuardado() {
        Abre();
        const int mayor = MayorId();
        Elige(Com(), QStringLiteral("Energía (Kcal)"));
        QCOMPARE(Flex()->Rows(), 21);
        QCOMPARE(Columna(0), QStringList(20, "0"));
        QCOMPARE(Columna(4), QStringList(20, "0"));
        QCOMPARE(Flex()->TextMatrix(20, 1), QStringLiteral("Población general"));
        Prueba::Pulsa(f, "cmdModificar");
        QVERIFY(f->Editando());
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QVERIFY(f->Editando());
        const QStringList filas = Guardadas(1);
        QCOMPARE(filas.size(), 20);
        QCOMPARE(filas.first(), QStringLiteral("%1=0").arg(mayor + 1));
        QCOMPARE(filas.last(), QStringLiteral("%1=0").arg(mayor + 20));
        QCOMPARE(ValorUnico("SELECT Sexo FROM nIngestasRecomendadas WHERE Id = ?", {mayor + 9}).toString(),
                 QStringLiteral("V"));
        QCOMPARE(
            ValorUnico("SELECT Categoria FROM nIngestasRecomendadas WHERE Id = ?", {mayor + 1}).toString(),
            QStringLiteral("Embarazo"));
        Prueba::Pulsa(f, "cmdCancelar");
        QVERIFY(!f->Editando());
        QVERIFY(AbmPrueba::Habilitado(f, "cmdSalir"));
    }

    // Saved twice unchanged: the same amounts under keys given again above every other.
    void guardarDosVecesDaClavesNuevas() {
        Abre();
        Elige(Com(), QStringLiteral("Proteínas (grs.)"));
        const QStringList antes = Guardadas(4);
        Prueba::Pulsa(f, "cmdModificar");
        Prueba::Pulsa(f, "cmdAceptar");
        Prueba::Pulsa(f, "cmdAceptar");
        const QStringList despues = Guardadas(4);
        QCOMPARE(despues.size(), 20);
        QVERIFY(despues != antes);
        QCOMPARE(despues.last().section('=', 0, 0).toInt(), MayorId());
        for (int i = 0; i < 20; ++i)
            QCOMPARE(despues[i].section('=', 1), antes[i].section('=', 1));
    }

    void falloAlGuardarConservaLasFilas() {
        Abre();
        Elige(Com(), QStringLiteral("Zinc (mlgrs.)"));
        const QStringList antes = Guardadas(19);
        Falla("nIngestasRecomendadas", "INSERT", "NEW.Sexo = 'N'");
        Prueba::Pulsa(f, "cmdModificar");
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY2(msg->Ultimo().texto.contains("fallo forzado"), qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(Guardadas(19), antes);
        QVERIFY(f->Editando());
    }

    // With no band in the whole table the editor shows one empty row and saves nothing.
    void sinBandasNoGuardaNada() {
        Ejecuta(QStringLiteral("DELETE FROM nIngestasRecomendadas"));
        Abre();
        Elige(Com(), QStringLiteral("Calcio (mlgrs.)"));
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Flex()->TextMatrix(1, 1), QString());
        Prueba::Pulsa(f, "cmdModificar");
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(AbmPrueba::Cuenta("nIngestasRecomendadas"), 0);
    }

    void eliminarPreguntaPorElNutrienteMostrado() {
        Abre();
        Elige(Com(), QStringLiteral("Yodo (mcgrs.)"));
        msg->Responde(Msg::vbNo);
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{"¿Desea eliminar los valores de Yodo (mcgrs.) ?"});
        QCOMPARE(msg->Ultimo().estilo, 36);
        QCOMPARE(Guardadas(22).size(), 20);
        msg->Limpia();
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->vistos.size(), 1); // no confirmation follows
        QVERIFY(Guardadas(22).isEmpty());
        QCOMPARE(Guardadas(21).size(), 20);
        // The grid now offers every band with "0"; saving it recreates them.
        QCOMPARE(Columna(4), QStringList(20, "0"));
        Prueba::Pulsa(f, "cmdModificar");
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Guardadas(22).size(), 20);
    }

    void sinNutrienteEscrito_data() {
        QTest::addColumn<QString>("boton");
        QTest::newRow("editar") << "cmdModificar";
        QTest::newRow("eliminar") << "cmdEliminar";
    }
    void sinNutrienteEscrito() {
        QFETCH(QString, boton);
        Abre();
        Com()->setEditText(QStringLiteral("   "));
        Prueba::Pulsa(f, boton);
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(QApplication::focusWidget(), Com());
        QVERIFY(!f->Editando());
    }

    void botonesSegunLosDerechos_data() {
        QTest::addColumn<QVariant>("editar");
        QTest::addColumn<QVariant>("eliminar");
        QTest::addColumn<bool>("conFila");
        QTest::newRow("sin fila") << QVariant(0) << QVariant(0) << false;
        QTest::newRow("todos") << QVariant(1) << QVariant(1) << true;
        QTest::newRow("sin editar") << QVariant(0) << QVariant(1) << true;
        QTest::newRow("eliminar nulo") << QVariant(1) << QVariant() << true;
    }
    void botonesSegunLosDerechos() {
        QFETCH(QVariant, editar);
        QFETCH(QVariant, eliminar);
        QFETCH(bool, conFila);
        if (conFila) AbmPrueba::Derechos(QStringLiteral("frmIDRabm"), 1, editar, eliminar, 1);
        Abre();
        const bool puedeEditar = !conFila || editar.toInt() == 1;
        const bool puedeEliminar = !conFila || (!eliminar.isNull() && eliminar.toInt() == 1);
        QCOMPARE(AbmPrueba::Habilitado(f, "cmdModificar"), puedeEditar);
        QCOMPARE(AbmPrueba::Habilitado(f, "cmdEliminar"), puedeEliminar);
        if (!puedeEditar) return;
        Elige(Com(), QStringLiteral("Zinc (mlgrs.)"));
        Prueba::Pulsa(f, "cmdModificar");
        QVERIFY(!AbmPrueba::Habilitado(f, "cmdModificar"));
        QVERIFY(!AbmPrueba::Habilitado(f, "cmdEliminar"));
        QVERIFY(!AbmPrueba::Habilitado(f, "cmdSalir"));
        QVERIFY(AbmPrueba::Usable(f, "Flex"));
        Prueba::Pulsa(f, "cmdCancelar");
        QCOMPARE(AbmPrueba::Habilitado(f, "cmdEliminar"), puedeEliminar);
    }

    void catalogoDeNutrientesSegunElPermiso() {
        Permisos::EstableceFlagMenu(QStringLiteral("MnuComponentes"), false);
        Abre();
        QCOMPARE(f->findChild<QPushButton*>("cmdComponente")->toolTip(), QStringLiteral("Ver Componentes"));
        Prueba::Pulsa(f, "cmdComponente");
        QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
        QCOMPARE(msg->Ultimo().estilo, 16);
    }

    // Picking another nutrient while editing shows it and keeps the mode.
    void elegirOtroAlEditar() {
        Abre();
        Elige(Com(), QStringLiteral("Zinc (mlgrs.)"));
        Prueba::Pulsa(f, "cmdModificar");
        Elige(Com(), QStringLiteral("Selenio (mcgrs.)"));
        QVERIFY(f->Editando());
        QCOMPARE(f->ComponenteActual(), QStringLiteral("21"));
        QCOMPARE(Flex()->TextMatrix(20, 4), QStringLiteral("55"));
    }
};

QTEST_MAIN(TestFrmIDRabm)
#include "tst_frmidrabm.moc"
