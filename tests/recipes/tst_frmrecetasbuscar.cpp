// The recipe lookup on either engine: the list the openers hand over, the filter on the
// chosen column (from the start or anywhere, letter case aside, the text taken literally),
// the red box, the header sort within a run and across openings, and both results.
#include "recipes/frmrecetasbuscar.h"
#include "recipes/pantallas.h"
#include "tests/common/disposicion.h"
#include "tests/recipes/dialogos_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/database/recordsetmodel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace ModZelt;

namespace {

// The names the list shows, top down.
QStringList Nombres(frmRecetasBuscar* d) {
    QStringList r;
    auto* m = d->DG2->model();
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, 0).data().toString();
    return r;
}

bool Rojo(frmRecetasBuscar* d) {
    return d->txtfiltro->palette().color(QPalette::Base) == QColor(0xFF, 0, 0);
}

} // namespace

class TstFrmRecetasBuscar : public QObject, public AbmPrueba::Escenario<frmRecetasBuscar> {
    Q_OBJECT

    // Opens the lookup as its openers do and runs 'pasos' on it.
    static bool Busca(const std::function<void(frmRecetasBuscar*)>& pasos) {
        return DialogosPrueba::CorreModal<frmRecetasBuscar>(QStringLiteral("frmRecetasBuscar"), pasos);
    }
    static void Filtra(frmRecetasBuscar* d, const QString& texto) {
        d->txtfiltro->clear();
        Prueba::Teclea(d->txtfiltro, texto);
    }
    static void Cabecera(frmRecetasBuscar* d, int columna) {
        emit d->DG2->horizontalHeader()->sectionClicked(columna);
    }

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasRecetas();
    }
    void init() {
        PreparaCaso();
        frmRecetasBuscar::ReiniciaOrden();
        DialogosPrueba::EntradasBusqueda();
        using DialogosPrueba::Receta;
        Receta(1, QStringLiteral("Flan casero"), 4);
        Receta(2, QStringLiteral("Sopa de calabaza"), 2);
        Receta(3, QStringLiteral("Tarta de jamón y queso"), 3);
        Receta(4, QStringLiteral("Ensalada d'Ana"), 1);
        Receta(5, QStringLiteral("Budín 50% integral"), 5);
        Receta(6, QStringLiteral("Budín 50 integral"), 5);
        Receta(7, QStringLiteral("Pan_casero"), 5);
        Receta(8, QStringLiteral("Pan casero"), 5);
        Receta(9, QStringLiteral("SOPA CREMA"), 2);
        Receta(10, QStringLiteral("Huérfana"), 99); // its group row is gone
    }
    void cleanup() { CierraCaso(); }

    // The opening: the title, the recipes whose group exists, the first row current, the
    // fixed widths with the code hidden and the name at the left.
    void apertura() {
        QVERIFY(Busca([&](frmRecetasBuscar* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral(" Buscar Recetas ..."));
            QCOMPARE(d->lbl->text(), QStringLiteral("Recetas"));
            QCOMPARE(d->lblLabels_1->text(), QStringLiteral("Nombre"));
            QVERIFY(!d->lblLabels_1->isVisible());
            QCOMPARE(d->lblLabels_0->text(), QStringLiteral(" Según campo:"));
            QCOMPARE(Prueba::TextosLista(d->cboFiltro), (QStringList{"Nombre", "Grupo"}));
            QCOMPARE(d->cboFiltro->currentText(), QStringLiteral("Nombre"));
            QVERIFY(d->Option1->isChecked());
            QCOMPARE(d->lbltotal->text(), QStringLiteral("9"));
            QVERIFY(!Nombres(d).contains(QStringLiteral("Huérfana")));
            QCOMPARE(d->DG2->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Grupo"));
            QCOMPARE(d->DG2->columnWidth(0), 180);
            QCOMPARE(d->DG2->columnWidth(1), 133);
            QVERIFY(d->DG2->isColumnHidden(2));
            QVERIFY(!d->DG2->itemDelegateForColumn(0));
            QCOMPARE(d->DG2->currentIndex().row(), 0);
            const QStringList cortados = Prueba::TextosCortados(d);
            QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
            Prueba::Captura(d, QStringLiteral("recetasbuscar"));
        }));
        QVERIFY(msg->vistos.isEmpty());
    }

    // What each filter keeps: the chosen column, from the start or anywhere, letter case
    // aside, the text as typed with its blanks, an apostrophe, "%" and "_" literally.
    void filtra_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<bool>("enCualquierParte");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("recetas");
        QTest::newRow("al principio")
            << 0 << false << "sopa" << QStringList{"SOPA CREMA", "Sopa de calabaza"};
        QTest::newRow("no en medio") << 0 << false << "casero" << QStringList{};
        QTest::newRow("en cualquier parte")
            << 0 << true << "CASERO" << QStringList{"Flan casero", "Pan casero", "Pan_casero"};
        QTest::newRow("blanco delante") << 0 << true << " casero" << QStringList{"Flan casero", "Pan casero"};
        QTest::newRow("apóstrofo") << 0 << true << "d'a" << QStringList{"Ensalada d'Ana"};
        QTest::newRow("por ciento") << 0 << true << "50%" << QStringList{"Budín 50% integral"};
        QTest::newRow("guion bajo") << 0 << false << "Pan_" << QStringList{"Pan_casero"};
        QTest::newRow("comodín de Access") << 0 << true << "*" << QStringList{};
        QTest::newRow("grupo al principio")
            << 1 << false << "pan"
            << QStringList{"Budín 50 integral", "Budín 50% integral", "Pan casero", "Pan_casero"};
        QTest::newRow("grupo en cualquier parte")
            << 1 << true << "tr" << QStringList{"Ensalada d'Ana", "Flan casero"};
    }
    void filtra() {
        QFETCH(int, campo);
        QFETCH(bool, enCualquierParte);
        QFETCH(QString, texto);
        QFETCH(QStringList, recetas);
        QVERIFY(Busca([&](frmRecetasBuscar* d) {
            d->cboFiltro->setCurrentIndex(campo);
            (enCualquierParte ? d->Option2 : d->Option1)->setChecked(true);
            Prueba::Teclea(d->txtfiltro, texto);
            QStringList vistas = Nombres(d);
            vistas.sort(Qt::CaseInsensitive);
            QCOMPARE(vistas, recetas);
            QCOMPARE(d->lbltotal->text(), QString::number(recetas.size()));
            QCOMPARE(Rojo(d), recetas.isEmpty());
            d->cmdAceptar->click();
        }));
        if (recetas.isEmpty()) {
            QCOMPARE(CodigoElegido, QStringLiteral("0"));
            QCOMPARE(NombreElegido, QString());
        } else {
            QVERIFY(recetas.contains(NombreElegido));
        }
        QVERIFY(msg->vistos.isEmpty());
    }

    // Another column or mode takes effect at the next change of the text; clearing the text
    // reads the list again (a recipe saved meanwhile is listed) and the box turns white.
    void cambiosDeFiltro() {
        QVERIFY(Busca([&](frmRecetasBuscar* d) {
            Prueba::Teclea(d->txtfiltro, QStringLiteral("Post"));
            QCOMPARE(Nombres(d), QStringList{});
            QVERIFY(Rojo(d));
            d->cboFiltro->setCurrentIndex(1);
            QCOMPARE(Nombres(d), QStringList{});
            Prueba::Teclea(d->txtfiltro, QStringLiteral("r"));
            QCOMPARE(Nombres(d), QStringList{"Flan casero"});
            QVERIFY(!Rojo(d));
            DialogosPrueba::Receta(11, QStringLiteral("Arroz con leche"), 4);
            Filtra(d, QStringLiteral("   "));
            QCOMPARE(d->lbltotal->text(), QStringLiteral("10"));
            QCOMPARE(Nombres(d).value(0), QStringLiteral("Arroz con leche"));
            QVERIFY(!Rojo(d));
            QVERIFY(d->DG2->isColumnHidden(2));
            QCOMPARE(d->DG2->columnWidth(0), 180);
        }));
    }

    // Header clicks: a new field ascending, the same one again descending, then ascending;
    // the field last sorted carries over to the next opening, the direction does not.
    void ordenPorCabecera() {
        Ejecuta(QStringLiteral("DELETE FROM nRecetas"));
        DialogosPrueba::Receta(1, QStringLiteral("Crema"), 2); // Sopas
        DialogosPrueba::Receta(2, QStringLiteral("arroz"), 4); // Postres
        DialogosPrueba::Receta(3, QStringLiteral("Budín"), 1); // Entradas
        const QStringList ascendente{"arroz", "Budín", "Crema"};
        const QStringList descendente{"Crema", "Budín", "arroz"};
        QVERIFY(Busca([&](frmRecetasBuscar* d) {
            QCOMPARE(Nombres(d), ascendente);
            Cabecera(d, 0);
            QCOMPARE(Nombres(d), ascendente);
            Cabecera(d, 0);
            QCOMPARE(Nombres(d), descendente);
            Cabecera(d, 0);
            QCOMPARE(Nombres(d), ascendente);
            Cabecera(d, 1);
            QCOMPARE(Nombres(d), (QStringList{"Budín", "arroz", "Crema"}));
            QCOMPARE(d->DG2->currentIndex().row(), 0);
        }));
        QVERIFY(Busca([&](frmRecetasBuscar* d) {
            QCOMPARE(Nombres(d), ascendente); // the query's order
            Cabecera(d, 1);
            QCOMPARE(Nombres(d), (QStringList{"Crema", "arroz", "Budín"}));
            Cabecera(d, 0);
            QCOMPARE(Nombres(d), ascendente);
        }));
    }

    // The results: the current row's code and name; a double click chooses its row; every
    // way out without a choice leaves "0" and "", an earlier choice forgotten.
    void resultados() {
        QVERIFY(Busca([&](frmRecetasBuscar* d) {
            Filtra(d, QStringLiteral("Sopa d"));
            d->cmdAceptar->click();
        }));
        QCOMPARE(CodigoElegido, QStringLiteral("2"));
        QCOMPARE(NombreElegido, QStringLiteral("Sopa de calabaza"));

        QVERIFY(Busca([&](frmRecetasBuscar* d) { d->cmdCancelar->click(); }));
        QCOMPARE(CodigoElegido, QStringLiteral("0"));
        QCOMPARE(NombreElegido, QString());

        QVERIFY(Busca([&](frmRecetasBuscar* d) {
            Filtra(d, QStringLiteral("Tarta"));
            d->cmdAceptar->click();
        }));
        QCOMPARE(CodigoElegido, QStringLiteral("3"));
        QVERIFY(Busca([&](frmRecetasBuscar* d) { d->close(); }));
        QCOMPARE(CodigoElegido, QStringLiteral("0"));
        QCOMPARE(NombreElegido, QString());

        QString segunda;
        QVERIFY(Busca([&](frmRecetasBuscar* d) {
            Filtra(d, QStringLiteral("Pan"));
            segunda = Nombres(d).value(1);
            const QRect r = d->DG2->visualRect(d->DG2->model()->index(1, 0));
            QTest::mouseClick(d->DG2->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(d->DG2->viewport(), Qt::LeftButton, {}, r.center());
        }));
        QCOMPARE(NombreElegido, segunda);
        QCOMPARE(CodigoElegido,
                 segunda == QLatin1String("Pan_casero") ? QStringLiteral("7") : QStringLiteral("8"));
    }

    // No recipe at all: an empty list, "0" counted, and "&Aceptar" chooses nothing.
    void sinRecetas() {
        Ejecuta(QStringLiteral("DELETE FROM nRecetas"));
        MuestraComposicion = true;
        QVERIFY(Busca([&](frmRecetasBuscar* d) {
            QCOMPARE(d->lbltotal->text(), QStringLiteral("0"));
            d->cmdAceptar->click();
        }));
        QCOMPARE(CodigoElegido, QStringLiteral("0"));
        QCOMPARE(NombreElegido, QString());
        QVERIFY(!MuestraComposicion);
    }

    // A query that cannot be opened shows the database's error; leaving returns "0" and "".
    void consultaFallida() {
        CodigoElegido = QStringLiteral("5");
        NombreElegido = QStringLiteral("Budín");
        ConsultaBusqueda = QStringLiteral("SELECT Nombre FROM nRecetasInexistente");
        QVERIFY(Busca([&](frmRecetasBuscar* d) { d->cmdAceptar->click(); }));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(CodigoElegido, QStringLiteral("0"));
        QCOMPARE(NombreElegido, QString());
    }
};

QTEST_MAIN(TstFrmRecetasBuscar)
#include "tst_frmrecetasbuscar.moc"
