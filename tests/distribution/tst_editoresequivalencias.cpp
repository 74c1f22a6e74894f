// The two line household-measure editors of the subsystem, the daily distribution's and the
// replacement list's, on either engine and table by table: their grids, the rows each writes
// and by which key, the key walk at the grid's edges, the save with its failure, the picker
// (a stand-in screen of the same name) and the reloads at activation.
#include "tests/common/abm_prueba.h"
#include "tests/common/equivalencias_prueba.h"
#include "tests/distribution/distribucion_prueba.h"
#include "tests/distribution/reemplazos_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/screens/editorcelda.h"
#include "core/screens/flexgrid.h"
#include "distribution/frmreemeditaequi.h"
#include "distribution/frmtabladiariaequi.h"
#include "distribution/pantallas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace ModZelt;

namespace {

// A member by name: its class's screen, the record with three lines and the one with one.
FormularioEquivalencias* Nuevo(const QString& miembro) {
    if (miembro == QLatin1String("frmTablaDiariaEqui")) return new frmTablaDiariaEqui;
    return new frmReemEditaEqui;
}

// The stored texts of the member's table, in the grid's order, a Null as <nulo>.
QStringList Guardadas(const QString& miembro, int registro) {
    const bool diaria = miembro == QLatin1String("frmTablaDiariaEqui");
    const RsPtr rs = AbreRecordset(
        diaria ? QStringLiteral("SELECT Equivalencia FROM nTablaDiariaDetalles WHERE IdRegistro = ? ORDER BY "
                                "IdAlimento, Linea")
               : QStringLiteral("SELECT Equivalencia FROM nReemplazosDetalles WHERE IdRegistro = ? ORDER BY "
                                "IdAlimento, IdAlimentoReem"),
        {registro});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << (rs->EsNulo(QStringLiteral("Equivalencia")) ? QStringLiteral("<nulo>")
                                                         : rs->Texto(QStringLiteral("Equivalencia")));
    return r;
}

void Miembros() {
    QTest::addColumn<QString>("miembro");
}

} // namespace

class TstEditoresEquivalencias : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;
    std::unique_ptr<Prueba::GrabadorMensajes> msg;
    QPointer<FormularioEquivalencias> f;
    // Another window of the program, to take the activation and give it back.
    std::unique_ptr<Prueba::OtraVentana> otra;
    Prueba::SelectorEquivalencias selectorEqui;

    FormularioEquivalencias* Abre(const QString& miembro, const QString& registro) {
        CodigoElegido = registro;
        f = Nuevo(miembro);
        return Prueba::MuestraActiva(f) ? f.data() : nullptr;
    }
    void Clic(int fila, int columna) { ReemplazosPrueba::Clic(f->Flex, fila, columna); }
    void DobleClic(int fila) {
        Clic(fila, 1);
        ReemplazosPrueba::Clic(f->Flex, fila, 1, true);
    }
    QStringList Textos() {
        QStringList r;
        for (int fila = 1; fila < f->Flex->Rows(); ++fila)
            r << f->Flex->TextMatrix(fila, 3);
        return r;
    }
    QString Miembro() { return QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0); }

  private slots:
    void initTestCase() {
        entorno = std::make_unique<Prueba::Entorno>();
        RegistraPantallasDistribucion();
        selectorEqui.Sustituye();
    }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        msg = std::make_unique<Prueba::GrabadorMensajes>();
        DistribucionPrueba::Alimentos();
        AlimentosPrueba::Alimento(12,
                                  QStringLiteral("Yogur descremado bebible con frutas, cereales y semillas"),
                                  3, 4, QStringLiteral("ml."));
        // Distribution 1: milk at two intakes, bread, a yogurt whose name wraps; 2: one line.
        using DistribucionPrueba::LineaDiaria;
        LineaDiaria(1, 7, 1, 200, 1, QStringLiteral("1 taza"));
        LineaDiaria(1, 7, 2, 100.5, 2);
        LineaDiaria(1, 8, 3, 50, 3, QStringLiteral("1 rebanada"));
        LineaDiaria(1, 12, 4, 150, 4, QStringLiteral("1 vaso"));
        LineaDiaria(2, 8, 1, 30, 1, QStringLiteral("otra"));
        // List 10: the milk by the oat drink, the bread by the apple and by the yogurt; 11: one row.
        for (const auto& [registro, alimento, cantidad1, reemplazo, cantidad2, texto] :
             {std::tuple{10, 7, 500.0, 11, 760.0, QVariant(QStringLiteral("3 vasos"))},
              std::tuple{10, 8, 150.0, 9, 520.0, QVariant(QStringLiteral("2 manzanas"))},
              std::tuple{10, 8, 150.0, 12, 1000.0, QVariant()},
              std::tuple{11, 8, 150.0, 9, 520.0, QVariant(QStringLiteral("otra"))}})
            Ejecuta(QStringLiteral("INSERT INTO nReemplazosDetalles (IdRegistro, IdAlimento, Cantidad1, "
                                   "IdAlimentoReem, Cantidad2, Equivalencia) VALUES (?, ?, ?, ?, ?, ?)"),
                    {registro, alimento, cantidad1, reemplazo, cantidad2, texto});
        selectorEqui.Limpia();
        otra = std::make_unique<Prueba::OtraVentana>();
        VuelveDeEquivalencia = false;
    }
    void cleanup() {
        if (f) delete f.data();
        otra.reset();
        msg.reset();
        Ventanas::DescargaTodas();
        Prueba::QuitaFalla();
    }

    // Each member's window and grid: its name and background, its five columns as the
    // differences set them, the amounts in the workstation's form, 240 twips a wrapped line.
    void carga_data() {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QColor>("fondo");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("frmTablaDiariaEqui")
            << "1" << QColor(0xE0, 0xE0, 0xE0)
            << QStringList{"7|Leche entera|200|1 taza|1", "7|Leche entera|100,5||2",
                           "8|Pan francés|50|1 rebanada|3",
                           "12|Yogur descremado bebible con frutas, cereales y "
                           "semillas|150|1 vaso|4"};
        QTest::newRow("frmReemEditaEqui")
            << "10" << QColor()
            << QStringList{"11|Leche d'avena 1%|760|3 vasos|7", "9|Manzana|520|2 manzanas|8",
                           "12|Yogur descremado bebible con frutas, cereales y "
                           "semillas|1000||8"};
    }
    void carga() {
        QFETCH(QString, registro);
        QFETCH(QColor, fondo);
        QFETCH(QStringList, filas);
        const QString miembro = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(Abre(miembro, registro));
        QCOMPARE(f->objectName(), miembro);
        QCOMPARE(f->windowTitle(), QStringLiteral(" Editar Equivalencias"));
        QVERIFY(!(f->windowFlags() & Qt::WindowMaximizeButtonHint));
        if (fondo.isValid())
            QCOMPARE(f->palette().color(QPalette::Window), fondo);
        else
            QVERIFY(!f->autoFillBackground());
        QCOMPARE(
            f->Label1->text(),
            QStringLiteral("Hacer doble click sobre la descripción del alimento para ver su equivalencia"));
        QCOMPARE(f->txtCodigo->text(), registro);
        QCOMPARE(f->Flex->Cols(), 5);
        QCOMPARE(f->Flex->TextMatrix(0, 3), QStringLiteral("Equivalencia"));
        for (int c : {0, 4})
            QCOMPARE(f->Flex->ColWidth(c), 0);
        QStringList vistas;
        for (int r = 1; r < f->Flex->Rows(); ++r) {
            QStringList c;
            for (int col = 0; col < 5; ++col)
                c << f->Flex->TextMatrix(r, col);
            vistas << c.join(QLatin1Char('|'));
        }
        QCOMPARE(vistas, filas);
        QCOMPARE(f->Flex->RowHeight(1), 240);
        QCOMPARE(f->Flex->RowHeight(filas.size()) % 240, 0);
        QVERIFY(f->Flex->RowHeight(filas.size()) > 240);
        QVERIFY(msg->vistos.isEmpty());
    }

    // "&Aceptar" writes each row by its member's key, texts exactly as typed: the
    // distribution's editor stores an emptied text, the list's leaves it; other records keep
    // theirs; the message comes after the commit and the box is hidden.
    void guarda_data() {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<int>("otro");
        QTest::addColumn<QStringList>("guardadas");
        QTest::newRow("frmTablaDiariaEqui")
            << "1" << 2 << QStringList{"", "½ taza d'agua", "1 rebanada", "1 vaso \"grande\""};
        QTest::newRow("frmReemEditaEqui")
            << "10" << 11 << QStringList{"3 vasos", "½ taza d'agua", "1 vaso \"grande\""};
    }
    void guarda() {
        QFETCH(QString, registro);
        QFETCH(int, otro);
        QFETCH(QStringList, guardadas);
        const QString miembro = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(Abre(miembro, registro));
        const int ultima = f->Flex->Rows() - 1;
        Clic(1, 3);
        Prueba::PasosEditor(f->txt,
                            {QStringLiteral("="), QStringLiteral("D"), QStringLiteral("=½ taza d'agua")});
        Clic(ultima, 3);
        f->txt->setText(QStringLiteral("1 vaso \"grande\""));
        qlonglong conTexto = -1;
        msg->alVer = [&](const QString&) {
            conTexto = Prueba::CuentaDesdeOtraConexion(
                *entorno, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Equivalencia = '1 vaso \"grande\"'")
                              .arg(miembro == QLatin1String("frmTablaDiariaEqui") ? "nTablaDiariaDetalles"
                                                                                  : "nReemplazosDetalles"));
        };
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(conTexto, 1);
        QCOMPARE(Guardadas(miembro, registro.toInt()), guardadas);
        QCOMPARE(Guardadas(miembro, otro), QStringList{"otra"});
        QVERIFY(!f->txt->isVisible());
        // The grid stays as typed, not read again.
        QCOMPARE(Textos().first(), QString());
    }

    // A failed save stores nothing of it, shows the error and keeps the typed texts; once
    // the fault is gone the same grid saves.
    void falla_data() {
        Miembros();
        QTest::newRow("frmTablaDiariaEqui") << "frmTablaDiariaEqui";
        QTest::newRow("frmReemEditaEqui") << "frmReemEditaEqui";
    }
    void falla() {
        QFETCH(QString, miembro);
        const bool diaria = miembro == QLatin1String("frmTablaDiariaEqui");
        QVERIFY(Abre(miembro, diaria ? QStringLiteral("1") : QStringLiteral("10")));
        const QStringList antes = Guardadas(miembro, diaria ? 1 : 10);
        Clic(1, 3);
        f->txt->setText(QStringLiteral("nuevo 1"));
        Clic(2, 3);
        f->txt->setText(QStringLiteral("nuevo 2"));
        Prueba::Falla(diaria ? QStringLiteral("nTablaDiariaDetalles") : QStringLiteral("nReemplazosDetalles"),
                      QStringLiteral("UPDATE"), QStringLiteral("NEW.Equivalencia = 'nuevo 2'"));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QVERIFY(msg->Ultimo().texto.contains(QStringLiteral("fallo forzado")));
        QCOMPARE(Guardadas(miembro, diaria ? 1 : 10), antes);
        QCOMPARE(Textos().mid(0, 2), (QStringList{"nuevo 1", "nuevo 2"}));
        Prueba::QuitaFalla();
        msg->Limpia();
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Guardadas(miembro, diaria ? 1 : 10).mid(0, 2), (QStringList{"nuevo 1", "nuevo 2"}));
    }

    // The box's keys at the grid's edges, for both members: the text goes into its cell and
    // the box moves (or stays) as the rules say.
    void teclas_data() {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("destino");
        for (const char* m : {"frmTablaDiariaEqui", "frmReemEditaEqui"}) {
            const bool diaria = QByteArray(m) == "frmTablaDiariaEqui";
            const QString varias = diaria ? QStringLiteral("1") : QStringLiteral("10");
            const QString una = diaria ? QStringLiteral("2") : QStringLiteral("11");
            const int ultima = diaria ? 4 : 3;
            QTest::addRow("%s arriba en la primera", m) << varias << 1 << int(Qt::Key_Up) << 1;
            QTest::addRow("%s arriba en medio", m) << varias << 2 << int(Qt::Key_Up) << 1;
            QTest::addRow("%s abajo en la última", m) << varias << ultima << int(Qt::Key_Down) << ultima;
            QTest::addRow("%s enter en medio", m) << varias << 2 << int(Qt::Key_Return) << 3;
            QTest::addRow("%s enter en la última sube", m)
                << varias << ultima << int(Qt::Key_Return) << ultima - 1;
            QTest::addRow("%s enter en la única", m) << una << 1 << int(Qt::Key_Return) << 1;
            QTest::addRow("%s abajo en la única", m) << una << 1 << int(Qt::Key_Down) << 1;
        }
    }
    void teclas() {
        QFETCH(QString, registro);
        QFETCH(int, fila);
        QFETCH(int, tecla);
        QFETCH(int, destino);
        QVERIFY(Abre(Miembro(), registro));
        Clic(fila, 3);
        QCOMPARE(f->editor->Fila(), fila);
        f->txt->setText(QStringLiteral("escrito"));
        Prueba::PulsaTecla(f->txt, tecla);
        QCOMPARE(f->Flex->TextMatrix(fila, 3), QStringLiteral("escrito"));
        QCOMPARE(f->editor->Fila(), destino);
        QCOMPARE(f->Flex->Row(), destino);
        QVERIFY(f->txt->isVisible());
        QCOMPARE(f->txt->text(), f->Flex->TextMatrix(destino, 3));
    }

    // A record without lines: one empty row, no box, no picker; "&Aceptar" writes nothing
    // and still confirms. "0" in CodigoElegido at an activation leaves the grid alone.
    void sinLineas_data() {
        Miembros();
        QTest::newRow("frmTablaDiariaEqui") << "frmTablaDiariaEqui";
        QTest::newRow("frmReemEditaEqui") << "frmReemEditaEqui";
    }
    void sinLineas() {
        QFETCH(QString, miembro);
        QVERIFY(Abre(miembro, QStringLiteral("99")));
        QCOMPARE(f->Flex->Rows(), 2);
        QCOMPARE(f->Flex->TextMatrix(1, 1), QString());
        Clic(1, 3);
        QVERIFY(!f->txt->isVisible());
        DobleClic(1);
        QVERIFY(selectorEqui.pedidos.isEmpty());
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        delete f.data();
        const bool diaria = miembro == QLatin1String("frmTablaDiariaEqui");
        QVERIFY(Abre(miembro, diaria ? QStringLiteral("1") : QStringLiteral("10")));
        Clic(1, 3);
        f->txt->setText(QStringLiteral("sin guardar"));
        Clic(2, 3);
        CodigoElegido = QStringLiteral("0");
        QVERIFY(otra->VaYVuelve(f));
        QCOMPARE(Textos().first(), QStringLiteral("sin guardar"));
    }

    // The picker gets the member's food of the row with an emptied result; an accepted text
    // goes to the row, nothing accepted leaves it (even after an earlier accepted one); the
    // return from the picker keeps typed texts, another window of the program reloads them.
    void selector_data() {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QStringList>("alimentos");
        QTest::newRow("frmTablaDiariaEqui") << "1" << QStringList{"7", "8", "8"};
        QTest::newRow("frmReemEditaEqui") << "10" << QStringList{"11", "12", "12"};
    }
    void selector() {
        QFETCH(QString, registro);
        QFETCH(QStringList, alimentos);
        const QString miembro = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(Abre(miembro, registro));
        const int fila = 3;
        Clic(2, 3);
        f->txt->setText(QStringLiteral("escrito a mano"));
        EquivalenciaElegida = QStringLiteral("de antes");
        selectorEqui.respuesta = QStringLiteral("2 tazas");
        DobleClic(1);
        QCOMPARE(Textos().mid(0, 2), (QStringList{"2 tazas", "escrito a mano"}));
        selectorEqui.respuesta = QStringLiteral("1 pieza");
        DobleClic(fila);
        QCOMPARE(f->Flex->TextMatrix(fila, 3), QStringLiteral("1 pieza"));
        selectorEqui.respuesta.clear();
        DobleClic(fila);
        QCOMPARE(f->Flex->TextMatrix(fila, 3), QStringLiteral("1 pieza"));
        QCOMPARE(selectorEqui.pedidos, alimentos);
        QCOMPARE(selectorEqui.elegidasAlAbrir, (QStringList{"", "", ""}));
        QVERIFY(msg->vistos.isEmpty());
        // The activation that follows the picker keeps the texts (the off-screen platform
        // gives none back by itself, so it comes here); the next one reads the stored texts.
        QVERIFY(VuelveDeEquivalencia);
        QVERIFY(otra->VaYVuelve(f));
        QVERIFY(!VuelveDeEquivalencia);
        QCOMPARE(Textos().mid(0, 3), (QStringList{"2 tazas", "escrito a mano", "1 pieza"}));
        QVERIFY(otra->VaYVuelve(f));
        QCOMPARE(Textos(),
                 Guardadas(miembro, registro.toInt()).replaceInStrings(QStringLiteral("<nulo>"), QString()));
    }

    // "&Salir" closes at once, unsaved texts and all.
    void salir() {
        QVERIFY(Abre(QStringLiteral("frmReemEditaEqui"), QStringLiteral("10")));
        Clic(1, 3);
        f->txt->setText(QStringLiteral("sin guardar"));
        Prueba::Pulsa(f, QStringLiteral("cmdSalir"));
        QTRY_VERIFY(!f);
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Guardadas(QStringLiteral("frmReemEditaEqui"), 10).first(), QStringLiteral("3 vasos"));
    }

    void seAbrenPorNombre() {
        AbmPrueba::CompruebaAbrePorNombre<frmTablaDiariaEqui>(QStringLiteral("frmTablaDiariaEqui"));
        AbmPrueba::CompruebaAbrePorNombre<frmReemEditaEqui>(QStringLiteral("frmReemEditaEqui"));
    }
};

QTEST_MAIN(TstEditoresEquivalencias)
#include "tst_editoresequivalencias.moc"
