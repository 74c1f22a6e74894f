// The recipe report choice on either engine: the recipe shown in the recipe editor printed
// as stored, with or without its lines' contributions, by Linea, the rows the joins leave
// out, no recipe shown, two previews from one dialog, and both templates read back.
#include "recipes/frmrecetaimprime.h"
#include "recipes/pantallas.h"
#include "tests/common/disposicion.h"
#include "tests/recipes/dialogos_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/reports/informes.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace ModZelt;
using DialogosPrueba::Linea;

namespace {

// The recipe editor as this dialog sees it: its number and name boxes.
class EditorRecetas : public QWidget {
  public:
    EditorRecetas() {
        setObjectName(QStringLiteral("frmRecetas"));
        for (int i = 0; i < 2; ++i) {
            cajas[i] = new QLineEdit(this);
            cajas[i]->setObjectName(QStringLiteral("txtFields_%1").arg(i));
        }
    }
    QLineEdit* cajas[2];
};

} // namespace

class TstFrmRecetaImprime : public QObject, public AbmPrueba::Escenario<frmRecetaImprime> {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> pdf;
    QPointer<EditorRecetas> editor;

    // The editor showing a recipe (empty boxes: none).
    void Muestra(const QString& codigo, const QString& nombre) {
        editor->cajas[0]->setText(codigo);
        editor->cajas[1]->setText(nombre);
    }
    // Runs the dialog modally by name, as the editor's print button does, with the options
    // to print one after the other.
    void Imprime(const QList<bool>& conAportes) {
        QVERIFY(DialogosPrueba::CorreModal<frmRecetaImprime>(
            QStringLiteral("frmRecetaImprime"), [&](frmRecetaImprime* d) {
                QVERIFY(d->Opt1->isChecked());
                for (bool con : conAportes) {
                    (con ? d->Opt1 : d->Opt2)->setChecked(true);
                    d->cmdImprimir->click();
                    QVERIFY(d->isVisible()); // it stays open for another preview
                }
                d->cmdCancelar->click();
            }));
    }

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasRecetas();
    }
    void init() {
        PreparaCaso();
        pdf = std::make_unique<QTemporaryDir>();
        ModCrystal::EstableceCarpetaPdfPruebas(pdf->path());
        ModCrystal::LimpiaSalidasPruebas();
        TituloInformes = QStringLiteral("Consultorio Dra. Paz");
        editor = new EditorRecetas;
        Ventanas::Registra(editor);
        DialogosPrueba::Alimento(7, QStringLiteral("Leche entera"), QStringLiteral("ml."));
        DialogosPrueba::Alimento(8, QStringLiteral("Harina de trigo 0000"));
        DialogosPrueba::Alimento(9, QStringLiteral("Azúcar"));
        DialogosPrueba::Receta(1, QStringLiteral("Flan casero"), 4,
                               QStringLiteral("Batir los huevos con el azúcar y hornear a baño María."));
        // Stored out of order; printed by Linea. A deleted food (44) is left out.
        Linea(1, 9, 120, 3, QStringLiteral("1/2 taza"), QVariant(), {119.76, 0, 0, 479.04});
        Linea(1, 7, 500.5, 1, QStringLiteral("2 tazas"), QStringLiteral("tibia, d'Ana"),
              {24.52, 16.02, 16.52, 305.31});
        Linea(1, 8, 30, 2, QVariant(), QVariant(), {22.77, 3.3, 0.3, 109.5});
        Linea(1, 44, 10, 4, QStringLiteral("no sale"));
        DialogosPrueba::Receta(2, QStringLiteral("Receta sin líneas"), 4);
        DialogosPrueba::Receta(3, QStringLiteral("Huérfana"), 99);
        Linea(3, 7, 100, 1);
    }
    void cleanup() { CierraCaso(); }

    void disposicion() {
        frmRecetaImprime d;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral(" Imprimir Receta"));
        QCOMPARE(d.Label1->text(), QStringLiteral(" Tipo de Informe:"));
        QCOMPARE(d.Opt1->text(), QStringLiteral("Receta con aportes nutricionales"));
        QCOMPARE(d.Opt2->text(), QStringLiteral("Receta sin aportes nutricionales"));
        QCOMPARE(d.cmdImprimir->text(), QStringLiteral("&Aceptar"));
        QCOMPARE(d.cmdCancelar->text(), QStringLiteral("&Cancelar"));
        QVERIFY(d.Opt1->isChecked());
        for (QWidget* marco : {static_cast<QWidget*>(&d), static_cast<QWidget*>(d.Frame1)}) {
            const QString falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
        const QStringList cortados = Prueba::TextosCortados(&d);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
        Prueba::Captura(&d, QStringLiteral("recetaimprime"));
    }

    // The query hands every column over, the recipe's and the line's numbers apart, one row
    // per line whose food exists, by Linea.
    void consulta() {
        const RsPtr rs = AbreRecordset(frmRecetaImprime::Consulta(), {1});
        QCOMPARE(rs->RecordCount(), 3);
        for (const char* c : {"IdReceta",      "Descripcion",   "IdGrupo",      "Porciones",
                              "Pais",          "IdUsuario",     "Preparacion",  "TiempoElaboracion",
                              "TiempoCoccion", "IdRecetaLinea", "IdAlimento",   "Cantidad",
                              "Hidratos",      "Proteinas",     "Grasas",       "Calorias",
                              "Linea",         "Equivalencia",  "IdComentario", "OtroComentario",
                              "RecetaGrupo",   "Alimento",      "Unidad"})
            QVERIFY2(rs->IndiceCampo(QString::fromLatin1(c)) >= 0, c);
        QStringList lineas;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            lineas << rs->Texto(QStringLiteral("Linea")) + QStringLiteral(":") +
                          rs->Texto(QStringLiteral("Alimento"));
        QCOMPARE(lineas, (QStringList{"1:Leche entera", "2:Harina de trigo 0000", "3:Azúcar"}));
        rs->MoveFirst();
        QCOMPARE(rs->Texto(QStringLiteral("RecetaGrupo")), QStringLiteral("Postres"));
        QCOMPARE(rs->Texto(QStringLiteral("Descripcion")), QStringLiteral("Flan casero"));
        QCOMPARE(rs->Texto(QStringLiteral("Unidad")), QStringLiteral("ml."));
        QCOMPARE(rs->Texto(QStringLiteral("IdRecetaLinea")), QStringLiteral("1"));
        // A recipe whose group row is gone gives no row.
        QCOMPARE(AbreRecordset(frmRecetaImprime::Consulta(), {3})->RecordCount(), 0);
    }

    // Each template rendered from the fixture recipe and read back: the heading, the name as
    // the title, the lines in order with their texts; the contributions and totals only in
    // the one that has them. One dialog, two previews.
    void dosInformes() {
        Muestra(QStringLiteral("1"), QStringLiteral("Flan casero"));
        Imprime({false, true});
        QVERIFY(msg->vistos.isEmpty());
        const auto salidas = ModCrystal::SalidasPruebas();
        QCOMPARE(salidas.size(), 2);
        QVERIFY(salidas[0].plantilla.endsWith(QStringLiteral("/Informes/RecetasSinAportes.rpt")));
        QVERIFY(salidas[1].plantilla.endsWith(QStringLiteral("/Informes/Recetas.rpt")));
        QVERIFY(!RsInforme);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(salidas[i].titulo, QStringLiteral("Recetas."));
            QVERIFY(!salidas[i].impresora);
            const QString texto = Prueba::TextoPdf(salidas[i].pdf);
            for (const char* t : {"Consultorio Dra. Paz", "Flan casero", "Postres", "Leche entera", "500,5",
                                  "ml.", "2 tazas", "tibia, d'Ana", "Harina de trigo 0000", "Azúcar",
                                  "1/2 taza", "20 minutos", "1 hora", "baño María"})
                QVERIFY2(texto.contains(QString::fromUtf8(t)),
                         qPrintable(QString::fromUtf8(t) + QStringLiteral(" en ") + texto));
            QVERIFY(texto.indexOf(QStringLiteral("Leche entera")) < texto.indexOf(QStringLiteral("Harina")));
            QVERIFY(texto.indexOf(QStringLiteral("Harina")) < texto.indexOf(QStringLiteral("Azúcar")));
            QVERIFY(!texto.contains(QStringLiteral("no sale")));
            const bool aportes = i == 1;
            for (const char* t : {"479,04", "305,31", "167,05", "893,85", "Kcal"})
                QVERIFY2(texto.contains(QString::fromUtf8(t)) == aportes, t);
            const QString falla = Prueba::FallaTextosInforme(salidas[i].documento);
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
        // The README's pictures of both, when TAVELO_CAPTURAS names a folder.
        const QString carpeta = qEnvironmentVariable("TAVELO_CAPTURAS");
        if (!carpeta.isEmpty())
            for (const auto& s : salidas)
                QVERIFY(Prueba::ImagenInforme(s.documento)
                            .save(QDir(carpeta).filePath(
                                QStringLiteral("informe-%1.png").arg(QFileInfo(s.plantilla).baseName()))));
    }

    // Nothing to list: a recipe without lines prints an empty report titled with its name;
    // no recipe shown (or the editor closed) prints an empty report with an empty title.
    void sinLineas_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("cerrado");
        QTest::newRow("receta sin líneas") << "2"
                                           << "Receta sin líneas" << false;
        QTest::newRow("sin receta") << ""
                                    << "" << false;
        QTest::newRow("editor cerrado") << ""
                                        << "" << true;
    }
    void sinLineas() {
        QFETCH(QString, codigo);
        QFETCH(QString, nombre);
        QFETCH(bool, cerrado);
        Muestra(codigo, nombre);
        if (cerrado) delete editor.data();
        Imprime({true});
        QVERIFY(msg->vistos.isEmpty());
        const auto salidas = ModCrystal::SalidasPruebas();
        QCOMPARE(salidas.size(), 1);
        const QString texto = Prueba::TextoPdf(salidas[0].pdf);
        QVERIFY2(texto.contains(QStringLiteral("Consultorio Dra. Paz")), qPrintable(texto));
        QCOMPARE(texto.contains(QStringLiteral("Receta sin líneas")), !nombre.isEmpty());
        QVERIFY(!texto.contains(QStringLiteral("Leche")));
    }

    // A template that cannot be opened shows its error; the dialog stays open.
    void plantillaFaltante() {
        QVERIFY(QFile::remove(ModCrystal::RutaInforme(QStringLiteral("RecetasSinAportes.rpt"))));
        Muestra(QStringLiteral("1"), QStringLiteral("Flan casero"));
        Imprime({false, true});
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 1);
        QVERIFY(!RsInforme);
    }
};

QTEST_MAIN(TstFrmRecetaImprime)
#include "tst_frmrecetaimprime.moc"
