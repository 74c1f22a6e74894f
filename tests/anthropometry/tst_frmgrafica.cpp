// The evolution chart over a fixture of evaluations: its points, labels and order, the
// lists it offers, the chart type kept across picks, the link to the evaluation screen
// beneath it, its rights, and the printed chart page.
#include "anthropometry/frmantropometrianuevo.h"
#include "anthropometry/frmgrafica.h"
#include "anthropometry/pantallas.h"
#include "tests/anthropometry/antropometria_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/prueba.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/reports/paginagrafica.h"
#include "core/screens/grafico.h"
#include "core/screens/permisos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace AbmPrueba;
using namespace AntropometriaPrueba;
using namespace ModZelt;

namespace {

// The evaluations, the index rows and IdPadronActual all point to this number, so the chart under
// test is this patient's. Patient 40 exists to show that another person's values stay out.
const qlonglong kPaciente = 30111222;

// Stores a finished index value and its class straight in the table, so these cases do not depend
// on the calculation. formula is the id that cboIdEva lists, and clase is UTF-8 text.
void Indice(int evaluacion, int formula, double valor, const char* clase) {
    Ejecuta(
        QStringLiteral("INSERT INTO nAntropometriaDetallesFormulas (IdRegistro, IdFormula, Valor, Resultado) "
                       "VALUES (?, ?, ?, ?)"),
        {evaluacion, formula, valor, QString::fromUtf8(clase)});
}

} // namespace

// init stores the same evaluations before each test and each data row. AbreGrafica then opens the
// evaluation screen and presses its chart button, and the test picks entries through Elige and
// reads the result back through Puntos. g is a QPointer because the chart can be destroyed
// together with the evaluation screen, and cleanup relies on it turning null. The messages shown
// are collected in msg, so an empty msg->vistos means that the action raised none.
class TstFrmGrafica : public QObject, public Escenario<frmAntropometriaNuevo> {
    Q_OBJECT
    QPointer<frmGrafica> g;
    // Shared by both rows of imprime; the folder and its PDFs go when the test object is
    // destroyed.
    QTemporaryDir dir_;

    // The evaluation screen of the patient and the chart opened from it.
    frmGrafica* AbreGrafica() {
        // The evaluation screen has to be open and registered before the button is pressed. The
        // click returns nothing, so the chart is looked up by name in the same registry
        // afterwards.
        Abre();
        Ventanas::Registra(f);
        Prueba::Pulsa(f, QStringLiteral("cmdGraficar"));
        // The cast gives null when no such window is registered or when it has another class;
        // carga and cierraConLaEvaluacion check for that before they go on.
        g = qobject_cast<frmGrafica*>(Ventanas::Busca(QStringLiteral("frmGrafica")));
        return g;
    }
    // The chart's rows as "first label|second label|value".
    QStringList Puntos() {
        QStringList r;
        // The first arg call fills both labels and the second fills the number. A plain %3 ignores
        // the locale, so the value has a point where the label has a comma: "01/05/24|Valor:
        // 70,5|70.5".
        for (const Graficos::Fila& fila : g->MSC1->Filas())
            r << QStringLiteral("%1|%2|%3").arg(fila.nivel1, fila.nivel2).arg(fila.valor);
        return r;
    }
    // Qt emits activated only for a pick made by the user, not for setCurrentIndex, so the signal
    // is sent by hand. A text that is not in the list gives -1, which clears the selection.
    void Elige(QComboBox* c, const QString& texto) {
        c->setCurrentIndex(c->findText(texto));
        emit c->activated(c->currentIndex());
    }

  private slots:
    // Runs once for the whole class; what has to be fresh for each case belongs in init.
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasAntropometria();
    }
    void init() {
        // The expected labels, such as "Valor: 70,5", depend on this comma locale, so it is set
        // before any screen opens.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        PreparaCaso();
        Permisos::LimpiaFlags();
        Paciente(kPaciente, QStringLiteral("GÓMEZ RAÚL"), QStringLiteral("VARON"), QDate(1985, 6, 1));
        Paciente(40, QStringLiteral("LÓPEZ ANA"), QStringLiteral("MUJER"), QVariant());
        // Stored out of date order; two on 1 May with one weight twice and another once.
        Evaluacion(1, kPaciente, "2024-03-01", 70, QStringLiteral("marzo"), {"1=175", "2=80", "29=17"});
        // Evaluations 1, 2 and 3 hold a height and all five hold a weight, so the two data give
        // different numbers of points.
        Evaluacion(2, kPaciente, "2024-05-01", 70, QStringLiteral("mayo"), {"1=175", "2=70.5"});
        Evaluacion(3, kPaciente, "2024-01-15", 70, QStringLiteral("enero"), {"1=175", "2=82"});
        // Same day and same weight as evaluation 2, so both must end up as one point.
        Evaluacion(4, kPaciente, "2024-05-01", 70, QStringLiteral("mayo bis"), {"2=70.5"});
        // Has the highest id of the three of 1 May but the lowest weight, so its point comes first
        // only if equal dates are ordered by value.
        Evaluacion(5, kPaciente, "2024-05-01", 70, QStringLiteral("mayo ter"), {"2=69"});
        // Dated between two of the charted evaluations: a query that ignored the patient would
        // show it in the middle of the line.
        Evaluacion(6, 40, "2024-02-01", 55, QStringLiteral("de otra"), {"1=160", "2=50"});
        // An index row has no date of its own and takes that of its evaluation: index 1 gets
        // points in January and March, index 3 gets one in May.
        Indice(1, 1, 26.1, "Sobrepeso");
        Indice(3, 1, 26.8, "Sobrepeso");
        Indice(2, 3, 100.7, "Normal o Estandar");
        // Index 1 again, but for patient 40, so 19.5 must not appear among the IMC points.
        Indice(6, 1, 19.5, "Peso Normal");
        // The current patient, kept as text. It is set before the screen opens, and carga checks
        // that the chart names this patient.
        IdPadronActual = QString::number(kPaciente);
        // Removes the printer hook, so that the PDF path set by imprime does not reach another
        // case; imprimeFalla needs it unset.
        Informes::EstableceImpresoraPruebas({});
    }
    void cleanup() {
        // The chart goes before CierraCaso runs. If the evaluation screen already took it along, g
        // is null and nothing is deleted twice.
        if (g) delete g.data();
        Informes::EstableceImpresoraPruebas({});
        CierraCaso();
    }

    // Opened from the evaluation screen: the patient, the lists, the first datum drawn as
    // a line.
    void carga() {
        QVERIFY(AbreGrafica());
        QVERIFY(msg->vistos.isEmpty());
        QVERIFY(g->isVisible());
        // Not modal, so the evaluation screen can still be used while the chart is open.
        QVERIFY(!g->isModal());
        QCOMPARE(g->windowTitle(), QStringLiteral(" Gráficas"));
        QCOMPARE(g->lbl_0->text(), QStringLiteral(" GÓMEZ RAÚL"));
        QCOMPARE(g->lbl_4->text(), QStringLiteral("Paciente:"));
        QCOMPARE(g->Combo1->currentText(), QStringLiteral("LINEA 2D"));
        // Tipo gives a chart type code, not the position in Combo1; doceTipos ties the two
        // together through CodigoEnPosicion.
        QCOMPARE(g->MSC1->Tipo(), 3);
        QCOMPARE(Prueba::TextosLista(g->cboDatos),
                 (QStringList{"Talla (cm)", "Peso (kg)", "Peso Habitual (kg)", "Circunferencia Cintura (cm)",
                              "Circunferencia Cadera (cm)", "Circunferencia Muñeca (cm)"}));
        // Runs parallel to cboDatos: the same position means the same datum, so the last entry of
        // both is the wrist, id 29.
        QCOMPARE(Prueba::TextosLista(g->cboId), (QStringList{"1", "2", "26", "27", "28", "29"}));
        QCOMPARE(Prueba::TextosLista(g->cboEva).size(), 7);
        // No index is chosen while the chart shows a datum.
        QCOMPARE(g->cboEva->currentIndex(), -1);
        QVERIFY(g->opt1->isChecked());
        QVERIFY(g->opt1->font().bold());
        QVERIFY(!g->opt2->font().bold());
        QVERIFY(g->cboDatos->isVisible());
        QVERIFY(!g->cboEva->isVisible());
        QVERIFY(!g->cmdVisualiza->isVisible());
        QCOMPARE(g->cboDatos->currentText(), QStringLiteral("Talla (cm)"));
        // The points follow the dates and not the ids: evaluations 3, 1 and 2. Evaluations 4 and 5
        // hold no height and add nothing.
        QCOMPARE(Puntos(), (QStringList{"15/01/24|Valor: 175|175", "01/03/24|Valor: 175|175",
                                        "01/05/24|Valor: 175|175"}));
        QCOMPARE(g->txtTitulo->text(), QStringLiteral("Paciente: GÓMEZ RAÚL"));
    }

    // One point per date and value of the patient, by date then value; none gives one 0.
    void puntos_data() {
        QTest::addColumn<QString>("dato");
        QTest::addColumn<QStringList>("puntos");
        // Five stored weights give four points: 82 from evaluation 3, 80 from 1, 69 from 5, and
        // 70.5 once for 2 and 4 together.
        QTest::newRow("peso: repetido y dos del mismo día")
            << "Peso (kg)"
            << QStringList{"15/01/24|Valor: 82|82", "01/03/24|Valor: 80|80", "01/05/24|Valor: 69|69",
                           "01/05/24|Valor: 70,5|70.5"};
        QTest::newRow("muñeca, una evaluación")
            << "Circunferencia Muñeca (cm)" << QStringList{"01/03/24|Valor: 17|17"};
        // No evaluation holds a waist, so the chart gets a single placeholder point instead of
        // being left without data.
        QTest::newRow("cintura, sin valores") << "Circunferencia Cintura (cm)" << QStringList{"0|Valor: 0|0"};
    }
    void puntos() {
        QFETCH(QString, dato);
        QFETCH(QStringList, puntos);
        AbreGrafica();
        Elige(g->cboDatos, dato);
        QCOMPARE(Puntos(), puntos);
        // The id list has to move with the visible list, or the two would name different data.
        QCOMPARE(g->cboId->currentIndex(), g->cboDatos->currentIndex());
        QStringList fechas, valores;
        // Derives the side lists' texts from the expected points. "Valor: " is seven characters
        // long, so mid(7) turns "Valor: 70,5" into "70,5".
        for (const QString& p : puntos) {
            fechas << p.section(QLatin1Char('|'), 0, 0);
            valores << p.section(QLatin1Char('|'), 1, 1).mid(7);
        }
        // The side lists show the same rows in the same order as the chart, the placeholder
        // included.
        QCOMPARE(Prueba::Elementos(g->lstFecha), fechas);
        QCOMPARE(Prueba::Elementos(g->List1), valores);
        QVERIFY(msg->vistos.isEmpty());
    }

    // The indices: opt2 draws the first at once, opt1 the first datum again.
    void datosEIndices() {
        AbreGrafica();
        // Leaves the first datum, so that finding "Talla (cm)" again at the end proves a reset and
        // not a selection that never moved.
        Elige(g->cboDatos, QStringLiteral("Peso (kg)"));
        QTest::mouseClick(g->opt2, Qt::LeftButton);
        QVERIFY(g->opt2->isChecked());
        QVERIFY(g->cboEva->isVisible());
        QVERIFY(!g->cboDatos->isVisible());
        QCOMPARE(g->cboDatos->currentIndex(), -1);
        QCOMPARE(g->cboEva->currentText(), QStringLiteral("IMC"));
        QVERIFY(g->opt2->font().bold());
        QVERIFY(!g->opt1->font().bold());
        // Evaluation 3 comes before evaluation 1 by date, and patient 40's value is absent.
        QCOMPARE(Puntos(), (QStringList{"15/01/24|Valor: 26,8|26.8", "01/03/24|Valor: 26,1|26.1"}));
        Elige(g->cboEva, QStringLiteral("% Peso Ideal"));
        QCOMPARE(Puntos(), QStringList{"01/05/24|Valor: 100,7|100.7"});
        Elige(g->cboEva, QStringLiteral("% Sobrepeso"));
        // An index without values gets the same placeholder as a datum without values.
        QCOMPARE(Puntos(), QStringList{"0|Valor: 0|0"});

        QTest::mouseClick(g->opt1, Qt::LeftButton);
        QCOMPARE(g->cboDatos->currentText(), QStringLiteral("Talla (cm)"));
        QCOMPARE(g->cboEva->currentIndex(), -1);
        QVERIFY(!g->cboEva->isVisible());
        QCOMPARE(Puntos().size(), 3);
        QVERIFY(msg->vistos.isEmpty());
    }

    // The type picked stays for every datum or index drawn afterwards.
    void tipoSeConserva() {
        AbreGrafica();
        Elige(g->Combo1, QStringLiteral("CIRCULAR 2D"));
        QCOMPARE(g->MSC1->Tipo(), 14);
        Elige(g->cboDatos, QStringLiteral("Peso (kg)"));
        QCOMPARE(g->MSC1->Tipo(), 14);
        // Changing the type affects the drawing only; the four weight points are kept.
        QCOMPARE(Puntos().size(), 4);
        QTest::mouseClick(g->opt2, Qt::LeftButton);
        QCOMPARE(g->MSC1->Tipo(), 14);
        QCOMPARE(g->Combo1->currentText(), QStringLiteral("CIRCULAR 2D"));
    }

    // Every entry of the type list draws the weight without a fault.
    void doceTipos() {
        AbreGrafica();
        Elige(g->cboDatos, QStringLiteral("Peso (kg)"));
        // Goes by position, so a type added to the list is tested without a change here.
        for (int i = 0; i < g->Combo1->count(); ++i) {
            g->Combo1->setCurrentIndex(i);
            emit g->Combo1->activated(i);
            QCOMPARE(g->MSC1->Tipo(), Graficos::CodigoEnPosicion(i));
            // A type that built no series would leave the chart blank without any message.
            QVERIFY(!g->MSC1->chart()->series().isEmpty());
            // Grabbing the window makes it paint, so the painting of each type is exercised too.
            QVERIFY(!g->grab().isNull());
        }
        QCOMPARE(Puntos().size(), 4);
        QVERIFY(msg->vistos.isEmpty());
    }

    // A datum hidden in the catalogue is not offered, though the patient has values of it.
    void datoOculto() {
        // Both entries are hidden before the chart opens, since the test looks at the lists as
        // they are filled on opening.
        Ejecuta(QStringLiteral("UPDATE nAntropometriaDatos SET Activo = 'N' WHERE IdRegistro = 29"));
        Ejecuta(QStringLiteral("UPDATE nAntropometriaFormulas SET Activo = 'N' WHERE IdRegistro = 1"));
        AbreGrafica();
        QVERIFY(!Prueba::TextosLista(g->cboDatos).contains(QStringLiteral("Circunferencia Muñeca (cm)")));
        QVERIFY(!Prueba::TextosLista(g->cboId).contains(QStringLiteral("29")));
        QCOMPARE(Prueba::TextosLista(g->cboDatos).size(), 5);
        QTest::mouseClick(g->opt2, Qt::LeftButton);
        // With index 1 hidden, opt2 falls to the first one left, and the id list agrees.
        QCOMPARE(g->cboEva->currentText(), QStringLiteral("Contextura Corporal"));
        QCOMPARE(g->cboIdEva->currentText(), QStringLiteral("2"));
    }

    // Typed characters pick nothing: entries come from the lists only.
    void teclasTragadas() {
        AbreGrafica();
        // By default a QComboBox jumps to the entry that starts with the typed letters; "P" alone
        // would reach "Peso (kg)".
        for (QComboBox* c : {g->Combo1, g->cboDatos}) {
            const int antes = c->currentIndex();
            QTest::keyClicks(c, QStringLiteral("CPB"));
            QCOMPARE(c->currentIndex(), antes);
        }
        QCOMPARE(g->MSC1->Tipo(), 3);
        QCOMPARE(Puntos().size(), 3);
    }

    // The chart belongs to the evaluation screen: closing that screen closes it.
    void cierraConLaEvaluacion() {
        AbreGrafica();
        QVERIFY(g);
        f->close();
        // deleteLater takes effect through the event loop, which the test does not return to here,
        // so pending deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Destroyed or merely hidden both count as closed; the null test comes first so that a
        // destroyed chart is not touched.
        QTRY_VERIFY(!g || !g->isVisible());
    }

    // "&Imprimir" follows the print right of frmGrafica; without a row it stays enabled.
    void derechos_data() { FilasDerechoImprimir(QStringLiteral("frmGrafica")); }
    void derechos() {
        QFETCH(QString, origen);
        QFETCH(QVariant, imprimir);
        QFETCH(bool, habilitado);
        // The other three rights stay granted, so a difference in the buttons can come only from
        // the print right.
        Derechos(origen, 1, 1, 1, imprimir);
        AbreGrafica();
        QCOMPARE(g->cmdImprimir->isEnabled(), habilitado);
        // This button obeys the same right even though carga finds it hidden on opening.
        QCOMPARE(g->cmdVisualiza->isEnabled(), habilitado);
    }

    // The print dialog: its layout, the page printed in the orientation chosen, and the
    // dialog closed after printing.
    void imprime_data() {
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("vertical") << false;
        QTest::newRow("horizontal") << true;
    }
    void imprime() {
        QFETCH(bool, horizontal);
        QVERIFY(dir_.isValid());
        // One name per orientation, so one row cannot pass on the page left by the other.
        const QString pdf = dir_.filePath(horizontal ? QStringLiteral("h.pdf") : QStringLiteral("v.pdf"));
        // Sends the job to a file instead of a device; it has to be in place before the dialog
        // prints.
        Informes::EstableceImpresoraPruebas([pdf](QPrinter& p) { p.setOutputFileName(pdf); });
        AbreGrafica();
        Elige(g->cboDatos, QStringLiteral("Peso (kg)"));
        bool cerrado = false;
        // The answer is prepared before the click, because the click does not return until the
        // modal dialog closes. A check that fails in here leaves only the lambda, and cerrado then
        // stays false.
        Prueba::ContestaModal([&](QWidget* d) {
            QCOMPARE(d->objectName(), QStringLiteral("frmGraficaImp"));
            QCOMPARE(d->windowTitle(), QStringLiteral(" Imprimir Gráfica"));
            QCOMPARE(d->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                     QStringLiteral(" Orientación de papel:"));
            auto* vertical = d->findChild<QRadioButton*>(QStringLiteral("Opt1"));
            QVERIFY(vertical->isChecked());
            QCOMPARE(d->findChild<QPushButton*>(QStringLiteral("cmdImprimir"))->text(),
                     QStringLiteral("&Aceptar"));
            QCOMPARE(d->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->text(),
                     QStringLiteral("&Cancelar"));
            if (horizontal)
                QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("Option1")), Qt::LeftButton);
            // This is the dialog's own button, captioned "&Aceptar"; it shares its object name
            // with the one on the chart.
            Prueba::Pulsa(d, QStringLiteral("cmdImprimir"));
            cerrado = !d->isVisible();
        });
        Prueba::Pulsa(g, QStringLiteral("cmdImprimir"));
        QVERIFY(cerrado);
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Prueba::TextoPdf(pdf);
        QVERIFY2(texto.contains(QStringLiteral("Consultorio Central")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Paciente: GÓMEZ RAÚL")));
        QVERIFY(texto.contains(QStringLiteral("Página 1")));
        // The chart's labels are on the page, drawn as texts.
        QVERIFY(texto.contains(QStringLiteral("15/01/24")));
        // Needs the pdfinfo tool. Without it the output is empty and the size check fails. A4 is
        // 595 x 842 points, and the two numbers swap when the page is horizontal.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(30000);
        const QString datos = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(datos.contains(horizontal ? QStringLiteral("842 x 595 pts (A4)")
                                           : QStringLiteral("595 x 842 pts (A4)")),
                 qPrintable(datos));
    }

    // A print that fails shows why and leaves the dialog open for another try.
    void imprimeFalla() {
        // With a default printer the job would succeed and come out on real paper, so the case is
        // skipped there.
        if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("hay una impresora predeterminada");
        AbreGrafica();
        bool abierto = false;
        Prueba::ContestaModal([&](QWidget* d) {
            Prueba::Pulsa(d, QStringLiteral("cmdImprimir"));
            abierto = d->isVisible();
            // The dialog is still open after the failure and has to be cancelled, or the click
            // that opened it would not return.
            Prueba::Pulsa(d, QStringLiteral("cmdCancelar"));
        });
        Prueba::Pulsa(g, QStringLiteral("cmdImprimir"));
        QVERIFY(abierto);
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY(msg->Ultimo().texto.startsWith(QStringLiteral("No hay una impresora predeterminada")));
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
    }

    // A database error while drawing is shown; the screen stays usable.
    void errorAlDibujar() {
        // Opened while the table is still there, so the failure belongs to drawing the index and
        // not to opening.
        AbreGrafica();
        Directo(QStringLiteral("ALTER TABLE nAntropometriaDetallesFormulas RENAME TO nAntroFormulasAparte"));
        QTest::mouseClick(g->opt2, Qt::LeftButton);
        // The table gets its name back before the first check: a failed check leaves the function
        // at once, and later cases would find no table.
        Directo(QStringLiteral("ALTER TABLE nAntroFormulasAparte RENAME TO nAntropometriaDetallesFormulas"));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QVERIFY(g->isVisible());
        // Picking the index again with the table back must draw its two points, with no need to
        // reopen the screen.
        Elige(g->cboEva, QStringLiteral("IMC"));
        QCOMPARE(Puntos().size(), 2);
    }
};

// Widgets need the full QApplication that this macro creates.
QTEST_MAIN(TstFrmGrafica)
#include "tst_frmgrafica.moc"
