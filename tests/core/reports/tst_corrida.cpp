// The print run on a 1024 x 768 screen: its previews cascade; in print mode without a
// printer it asks once for a PDF file and writes its reports into it, in order.
#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/platform/programa.h"
#include "core/reports/corrida.h"
#include "core/reports/informes.h"
#include "core/reports/vistaprevia.h"
#include "tests/common/pantalla.h"
#include "tests/common/pdf_prueba.h"
#include "tests/common/prueba.h"
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QtTest>

namespace {

using Prueba::Nombres;

// A report of its heading and title, one name a row, and page numbers; portrait or
// landscape.
QString Plantilla(bool horizontal) {
    return Prueba::EscribePlantilla(
        horizontal ? QStringLiteral("Apaisado.rpt") : QStringLiteral("Vertical.rpt"),
        QStringLiteral("[informe orientacion=%1]\n")
                .arg(horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical")) +
            QString::fromUtf8(Prueba::PlantillaNombres));
}

// A report whose caption is also its title, printed (or previewed with mode -1).
void Informe(const QString& titulo, int filas, bool horizontal = false, int modo = 1) {
    ModCrystal::ImprimeInforme(Nombres(filas), Plantilla(horizontal), titulo, titulo,
                               QStringLiteral("Consultorio"), modo);
}

} // namespace

class TstCorrida : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno_;
    std::unique_ptr<Prueba::GrabadorMensajes> msg_;
    std::unique_ptr<QTemporaryDir> dir_;

    QString Ruta(const QString& nombre) const { return dir_->filePath(nombre); }

  private slots:
    void initTestCase() {
        entorno_ = std::make_unique<Prueba::Entorno>();
        ModZelt::TituloMensajes = QStringLiteral("Consultorio");
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
    }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        msg_ = std::make_unique<Prueba::GrabadorMensajes>();
        ModCrystal::EstableceCarpetaPdfPruebas(QString());
        ModCrystal::EstableceSinImpresoraPruebas(true);
    }
    void cleanup() {
        Prueba::CierraVistasPrevias();
        msg_.reset();
        dir_.reset();
    }

    // Seven previews of one run (the diet folder's count) stand each below and right of the
    // last, wholly on the screen; the next run starts again at the corner.
    void cascada() {
        {
            ModCrystal::Corrida corrida;
            for (int i = 0; i < 7; ++i)
                Informe(QStringLiteral("Parte %1").arg(i), 3, i == 5, -1);
            corrida.Termina();
        }
        const QList<QWidget*> v = ModCrystal::VistasPrevias();
        QCOMPARE(v.size(), 7);
        const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(v[0]->pos(), QPoint(0, 0));
        for (int i = 0; i < v.size(); ++i) {
            QVERIFY(QTest::qWaitForWindowExposed(v[i]));
            QCOMPARE(v[i]->windowTitle(), QStringLiteral("Parte %1").arg(i));
            QVERIFY2(pantalla.contains(v[i]->frameGeometry()),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                    .arg(i)
                                    .arg(v[i]->x())
                                    .arg(v[i]->y())
                                    .arg(v[i]->frameGeometry().width())
                                    .arg(v[i]->frameGeometry().height())));
            if (i == 0) continue;
            const QPoint paso = v[i]->pos() - v[i - 1]->pos();
            QVERIFY2(paso.x() > 0 && paso.y() > 0,
                     qPrintable(QStringLiteral("%1: %2,%3").arg(i).arg(paso.x()).arg(paso.y())));
        }
        Informe(QStringLiteral("Otra vez"), 3, false, -1);
        QCOMPARE(ModCrystal::VistasPrevias().size(), 8);
        QCOMPARE(ModCrystal::VistasPrevias().last()->pos(), QPoint(0, 0));
    }

    // Print mode without a printer: one file asked for once, under the run's name or the
    // single report's caption, holding every report in order, each page on its own paper
    // and numbered within its report. Nothing else is shown.
    void unArchivo_data() {
        QTest::addColumn<QString>("nombre"); // the run's; none: each report is a run of its own
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<QList<int>>("filas");
        QTest::addColumn<QString>("papeles"); // V portrait, H landscape, by report
        QTest::addColumn<QString>("propuesto");
        QTest::newRow("un informe") << QString() << QStringList{"Carátula"} << QList<int>{2} << "V"
                                    << "Carátula.pdf";
        QTest::newRow("un informe largo")
            << QString() << QStringList{"Listado de Pacientes."} << QList<int>{90} << "H"
            << "Listado de Pacientes.pdf";
        QTest::newRow("corrida") << " Imprimir Dieta."
                                 << QStringList{"Carátula", "Selección de Alimentos.", "Menús Semanales.",
                                                "Recomendaciones."}
                                 << QList<int>{1, 90, 2, 1} << "VVHV"
                                 << "Imprimir Dieta.pdf";
        QTest::newRow("corrida sin nombre")
            << "" << QStringList{"Registro diario de Alimentos.", "Curva de Peso."} << QList<int>{1, 1}
            << "VH"
            << "Registro diario de Alimentos.pdf";
    }
    void unArchivo() {
        QFETCH(QString, nombre);
        QFETCH(QStringList, titulos);
        QFETCH(QList<int>, filas);
        QFETCH(QString, papeles);
        QFETCH(QString, propuesto);
        const QString pdf = Ruta(QStringLiteral("elegido.pdf"));
        Prueba::ElectorPdf elector(pdf);
        const auto imprime = [&] {
            for (int i = 0; i < titulos.size(); ++i)
                Informe(titulos[i], filas[i], papeles[i] == u'H');
        };
        if (nombre.isNull()) {
            imprime();
        } else {
            ModCrystal::Corrida corrida(nombre);
            imprime();
            // Nothing is written before the run ends.
            QVERIFY(!QFile::exists(pdf));
            corrida.Termina();
        }
        QCOMPARE(elector.propuestos, QStringList{propuesto});
        QVERIFY(msg_->vistos.isEmpty());
        QVERIFY(ModCrystal::VistasPrevias().isEmpty());
        QVERIFY(QFile::exists(pdf));

        // Page by page: each report's pages follow the one before, numbered 1 to n of its own.
        const QStringList paginas = Prueba::TextosPaginasPdf(pdf);
        const QStringList papel = Prueba::PapelesPdf(pdf);
        QCOMPARE(papel.size(), paginas.size());
        int pagina = 0;
        for (int k = 0; k < titulos.size(); ++k) {
            QVERIFY2(pagina < paginas.size(), qPrintable(titulos[k]));
            const QRegularExpression numero(QStringLiteral("Página 1 de (\\d+)"));
            const auto m = numero.match(paginas[pagina]);
            QVERIFY2(m.hasMatch(), qPrintable(paginas[pagina]));
            const int n = m.captured(1).toInt();
            if (filas[k] > 60) QVERIFY(n > 1);
            for (int i = 1; i <= n; ++i, ++pagina) {
                QVERIFY2(pagina < paginas.size(), qPrintable(titulos[k]));
                const QString& texto = paginas[pagina];
                QVERIFY2(texto.contains(titulos[k]), qPrintable(titulos[k] + QStringLiteral(" en ") + texto));
                QVERIFY2(texto.contains(QStringLiteral("Página %1 de %2").arg(i).arg(n)), qPrintable(texto));
                for (int otro = 0; otro < titulos.size(); ++otro)
                    if (otro != k) QVERIFY(!texto.contains(titulos[otro]));
                QCOMPARE(papel[pagina],
                         papeles[k] == u'H' ? QStringLiteral("842 x 595") : QStringLiteral("595 x 842"));
            }
        }
        QCOMPARE(pagina, paginas.size());
    }

    // A cancelled choice: nothing written, nothing said, no window, and the rest of the run
    // is not asked about again.
    void cancelada_data() {
        QTest::addColumn<bool>("enCorrida");
        QTest::newRow("un informe") << false;
        QTest::newRow("corrida") << true;
    }
    void cancelada() {
        QFETCH(bool, enCorrida);
        // Nothing may land under the proposed name in the working folder either.
        const QString antes = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_->path()));
        Prueba::ElectorPdf elector{QString()};
        if (enCorrida) {
            ModCrystal::Corrida corrida(QStringLiteral(" Anexo - Herramientas para el paciente."));
            Informe(QStringLiteral("Uno"), 2);
            QVERIFY(corrida.Cancelada());
            Informe(QStringLiteral("Dos"), 2);
            corrida.Termina();
        } else {
            Informe(QStringLiteral("Uno"), 2);
        }
        QCOMPARE(elector.propuestos.size(), 1);
        QVERIFY(msg_->vistos.isEmpty());
        QVERIFY(ModCrystal::VistasPrevias().isEmpty());
        QVERIFY(QDir(dir_->path()).isEmpty());
        QVERIFY(QDir::setCurrent(antes));
        // A new run asks again.
        Informe(QStringLiteral("Tres"), 2);
        QCOMPARE(elector.propuestos.size(), 2);
    }

    // A run that an error ends still writes the reports handed over before it; a file that
    // cannot be written is an error of the run's end.
    void fallas() {
        const QString pdf = Ruta(QStringLiteral("parcial.pdf"));
        {
            Prueba::ElectorPdf elector(pdf);
            try {
                ModCrystal::Corrida corrida(QStringLiteral("Carpeta"));
                Informe(QStringLiteral("Primero"), 2);
                ModCrystal::ImprimeInforme(Nombres(1), RutaPrograma(QStringLiteral("Informes/Falta.rpt")),
                                           QStringLiteral("Segundo"), QStringLiteral("Segundo"),
                                           QStringLiteral("Consultorio"), 1);
                QFAIL("sin error");
            } catch (const ErrorTavelo&) {
            }
        }
        QVERIFY(msg_->vistos.isEmpty());
        const QString texto = Prueba::TextoPdf(pdf);
        QVERIFY2(texto.contains(QStringLiteral("Primero")), qPrintable(texto));
        QVERIFY(!texto.contains(QStringLiteral("Segundo")));

        const QString sinCarpeta = Ruta(QStringLiteral("no/existe/informe.pdf"));
        Prueba::ElectorPdf elector(sinCarpeta);
        try {
            Informe(QStringLiteral("Uno"), 2);
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            QVERIFY2(e.Descripcion().startsWith(QStringLiteral("No se puede escribir el archivo")),
                     qPrintable(e.Descripcion()));
        }
        QVERIFY(!QFile::exists(sinCarpeta));
    }

    // The preview's "Guardar como PDF" asks through the same choice.
    void guardarDesdeLaVista_data() {
        QTest::addColumn<QString>("elegido");
        QTest::newRow("elegido") << "guardado";
        QTest::newRow("cancelado") << "";
    }
    void guardarDesdeLaVista() {
        QFETCH(QString, elegido);
        const QString ruta = elegido.isEmpty() ? QString() : Ruta(elegido);
        Prueba::ElectorPdf elector(ruta);
        Informe(QStringLiteral("Listado de Localidades."), 2, false, -1);
        auto* v = qobject_cast<VistaPrevia*>(ModCrystal::VistasPrevias().value(0));
        QVERIFY(v);
        v->findChild<QAction*>(QStringLiteral("cmdGuardarPdf"))->trigger();
        QCOMPARE(elector.propuestos, QStringList{"Listado de Localidades.pdf"});
        QVERIFY(msg_->vistos.isEmpty());
        if (ruta.isEmpty()) {
            QVERIFY(QDir(dir_->path()).isEmpty());
            return;
        }
        QVERIFY(Prueba::TextoPdf(ruta + QStringLiteral(".pdf"))
                    .contains(QStringLiteral("Listado de Localidades.")));
    }
};

int main(int argc, char** argv) {
    Prueba::Pantalla1024();
    QApplication app(argc, argv);
    TstCorrida t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_corrida.moc"
