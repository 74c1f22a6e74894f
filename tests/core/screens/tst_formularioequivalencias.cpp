// The line household-measure editors' base with a member unlike the composition table's:
// five columns with a second key that may be Null, 240-twip lines, no picker for a row
// without a food, the in-cell editor kept after a save, and what scrolling does to the
// in-cell editor as the member states it. The picker is a stand-in screen of the same name.
#include "core/screens/formularioequivalencias.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/screens/editorcelda.h"
#include "core/screens/flexgrid.h"
#include "tests/common/equivalencias_prueba.h"
#include "tests/common/prueba.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QtTest>

using namespace ModZelt;

namespace {

DefinicionEquivalencias DefinicionPrueba() {
    DefinicionEquivalencias d;
    d.nombre = QStringLiteral("frmPruebaEqui");
    d.fondo = QColor(0xE0, 0xE0, 0xE0);
    d.formato = QStringLiteral("IdAlimento|<Alimento|^Cantidad|^Equivalencia|IdDiaria");
    d.anchos = {0, 4000, 800, 2600, 0};
    d.alineaciones = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter};
    d.consulta =
        QStringLiteral("SELECT L.IdAlimento, nAlimentos.Descripcion, L.Cantidad, L.Equivalencia, L.IdDiaria "
                       "FROM nPruebaLineas L "
                       "INNER JOIN nAlimentos ON L.IdAlimento = nAlimentos.IdAlimento WHERE L.IdRegistro = ? "
                       "ORDER BY L.IdAlimento, L.IdDiaria");
    d.columnas = {QStringLiteral("IdAlimento"), QStringLiteral("Descripcion"), QStringLiteral("Cantidad"),
                  QStringLiteral("Equivalencia"), QStringLiteral("IdDiaria")};
    d.altoLinea = 240;
    d.tabla = QStringLiteral("nPruebaLineas");
    d.claves = {{QStringLiteral("IdAlimento"), 0}, {QStringLiteral("IdDiaria"), 4}};
    d.columnaGraba = 3; // rows with a text are written
    d.ocultaAlGrabar = false;
    return d;
}

// The member; scrolling as 'desplazamiento' says, or as the definition has it unless told.
class Miembro : public FormularioEquivalencias {
  public:
    Miembro() : FormularioEquivalencias(DefinicionPrueba()) {}
    explicit Miembro(EditorCelda::Desplazamiento desplazamiento)
        : FormularioEquivalencias(ConDesplazamiento(desplazamiento)) {}

  private:
    static DefinicionEquivalencias ConDesplazamiento(EditorCelda::Desplazamiento d) {
        DefinicionEquivalencias r = DefinicionPrueba();
        r.desplazamiento = d;
        return r;
    }
};

QStringList Guardadas() {
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT IdAlimento, IdDiaria, Equivalencia FROM "
                                                  "nPruebaLineas ORDER BY IdRegistro, IdAlimento, IdDiaria"));
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << QStringList{rs->Texto(QStringLiteral("IdAlimento")), rs->Texto(QStringLiteral("IdDiaria")),
                         rs->EsNulo(QStringLiteral("Equivalencia"))
                             ? QStringLiteral("<nulo>")
                             : rs->Texto(QStringLiteral("Equivalencia"))}
                 .join(QLatin1Char(':'));
    return r;
}

} // namespace

class TestFormularioEquivalencias : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;
    std::unique_ptr<Prueba::GrabadorMensajes> msg;
    QPointer<Miembro> f;
    Prueba::SelectorEquivalencias selectorEqui;

    Miembro* Abre(int registro, Miembro* miembro = nullptr) {
        CodigoElegido = QString::number(registro);
        f = miembro ? miembro : new Miembro;
        return Prueba::MuestraActiva(f) ? f.data() : nullptr;
    }
    void Clic(int fila, int columna) {
        const QRect r = f->Flex->visualRect(f->Flex->model()->index(fila - 1, columna));
        QTest::mouseClick(f->Flex->viewport(), Qt::LeftButton, {}, r.center());
    }
    void DobleClic(int fila) {
        Clic(fila, 1);
        const QRect r = f->Flex->visualRect(f->Flex->model()->index(fila - 1, 1));
        QTest::mouseDClick(f->Flex->viewport(), Qt::LeftButton, {}, r.center());
    }

  private slots:
    void initTestCase() {
        entorno = std::make_unique<Prueba::Entorno>();
        Prueba::Directo(
            QStringLiteral("CREATE TABLE nPruebaLineas (IdRegistro INTEGER, IdAlimento INTEGER, "
                           "Cantidad DOUBLE PRECISION, Equivalencia VARCHAR(255), IdDiaria INTEGER)"));
    }
    void cleanupTestCase() { Prueba::Directo(QStringLiteral("DROP TABLE nPruebaLineas")); }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        msg = std::make_unique<Prueba::GrabadorMensajes>();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        Ejecuta(QStringLiteral("DELETE FROM nPruebaLineas"));
        Ejecuta(QStringLiteral("INSERT INTO nAlimentos (IdAlimento, Descripcion, IdGrupo, Orden) VALUES "
                               "(7, 'Leche', 1, 1), (8, ?, 1, 2)"),
                {QStringLiteral("Pan de salvado con semillas de lino, girasol y sésamo, en rebanadas finas y "
                                "tostadas")});
        // Milk at two intakes and once without one; bread once; a line of another record.
        for (const auto& [registro, alimento, cantidad, texto, diaria] :
             {std::tuple{5, 7, 200.0, QVariant(QStringLiteral("1 taza")), QVariant(1)},
              std::tuple{5, 7, 100.5, QVariant(), QVariant(2)},
              std::tuple{5, 7, 50.0, QVariant(), QVariant()},
              std::tuple{5, 8, 30.0, QVariant(QStringLiteral("1 rebanada")), QVariant(3)},
              std::tuple{6, 7, 10.0, QVariant(QStringLiteral("otra")), QVariant(1)}})
            Ejecuta(
                QStringLiteral("INSERT INTO nPruebaLineas (IdRegistro, IdAlimento, Cantidad, Equivalencia, "
                               "IdDiaria) VALUES (?, ?, ?, ?, ?)"),
                {registro, alimento, cantidad, texto, diaria});
        selectorEqui.Limpia();
        VuelveDeEquivalencia = false;
    }
    void cleanup() {
        if (f) delete f.data();
        msg.reset();
        Ventanas::DescargaTodas();
    }

    // The member's grid: its five columns, Null cells empty, heights of 240 twips a line.
    void cargaSegunElMiembro() {
        QVERIFY(Abre(5));
        QCOMPARE(f->objectName(), QStringLiteral("frmPruebaEqui"));
        QCOMPARE(f->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(f->Flex->Cols(), 5);
        QStringList filas;
        for (int r = 1; r < f->Flex->Rows(); ++r) {
            QStringList c;
            for (int col = 0; col < 5; ++col)
                c << f->Flex->TextMatrix(r, col);
            filas << c.join(QLatin1Char('|'));
        }
        // Null sorts first on both engines.
        QCOMPARE(filas,
                 (QStringList{"7|Leche|50||", "7|Leche|200|1 taza|1", "7|Leche|100,5||2",
                              "8|Pan de salvado con semillas de lino, girasol y sésamo, en rebanadas finas y "
                              "tostadas|30|1 rebanada|3"}));
        QCOMPARE(f->Flex->RowHeight(1), 240);
        QCOMPARE(f->Flex->RowHeight(4), 480);
    }

    // Each row writes the lines of its own keys, a Null key matching Null; rows without a
    // text are not written; the editor box stays where it was.
    void guardaPorSusClaves() {
        QVERIFY(Abre(5));
        Clic(1, 3);
        f->txt->setText(QStringLiteral("sin comida"));
        Prueba::PulsaTecla(f->txt, Qt::Key_Down);
        f->txt->setText(QStringLiteral("desayuno"));
        Prueba::PulsaTecla(f->txt, Qt::Key_Down);
        QCOMPARE(f->editor->Fila(), 3);
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Guardadas(),
                 (QStringList{"7::sin comida", "7:1:desayuno", "7:2:<nulo>", "8:3:1 rebanada", "7:1:otra"}));
        QVERIFY(f->txt->isVisible());
        QCOMPARE(f->editor->Fila(), 3);
    }

    // A row without a food opens no picker; a row with one hands its food over and takes the
    // accepted text; an empty answer leaves the row. A program without the picker opens
    // nothing.
    void selector() {
        QVERIFY(Abre(5));
        DobleClic(2);
        QCOMPARE(f->Flex->TextMatrix(2, 3), QStringLiteral("1 taza"));
        delete f.data();

        selectorEqui.Sustituye();
        QVERIFY(Abre(99));
        QCOMPARE(f->Flex->Rows(), 2);
        DobleClic(1);
        QVERIFY(selectorEqui.pedidos.isEmpty());
        delete f.data();
        VuelveDeEquivalencia = false;

        QVERIFY(Abre(5));
        EquivalenciaElegida = QStringLiteral("de antes");
        selectorEqui.respuesta = QStringLiteral("2 tazas");
        DobleClic(2);
        QCOMPARE(selectorEqui.pedidos, QStringList{"7"});
        QVERIFY(VuelveDeEquivalencia);
        QCOMPARE(f->Flex->TextMatrix(2, 3), QStringLiteral("2 tazas"));
        selectorEqui.respuesta.clear();
        DobleClic(4);
        QCOMPARE(selectorEqui.pedidos, (QStringList{"7", "8"}));
        // The picker finds no result of an earlier opening.
        QCOMPARE(selectorEqui.elegidasAlAbrir, (QStringList{"", ""}));
        QCOMPARE(f->Flex->TextMatrix(4, 3), QStringLiteral("1 rebanada"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // What scrolling the grid does to the open in-cell editor is the member's: the box
    // always hides; its text goes into its cell at once (Confirma), once the cell is left
    // (OcultaYConserva), or never (Oculta, a definition's default).
    void desplazamiento_data() {
        QTest::addColumn<int>("desplazamiento"); // -1: the definition's default
        QTest::addColumn<QString>("alDesplazar");
        QTest::addColumn<QString>("alSalir");
        using D = EditorCelda::Desplazamiento;
        QTest::newRow("por omisión") << -1 << "1 taza"
                                     << "1 taza";
        QTest::newRow("oculta") << int(D::Oculta) << "1 taza"
                                << "1 taza";
        QTest::newRow("oculta y conserva") << int(D::OcultaYConserva) << "1 taza"
                                           << "escrito";
        QTest::newRow("confirma") << int(D::Confirma) << "escrito"
                                  << "escrito";
    }
    void desplazamiento() {
        QFETCH(int, desplazamiento);
        QFETCH(QString, alDesplazar);
        QFETCH(QString, alSalir);
        for (int i = 0; i < 40; ++i)
            Ejecuta(QStringLiteral("INSERT INTO nPruebaLineas (IdRegistro, IdAlimento, Cantidad, IdDiaria) "
                                   "VALUES (5, 8, ?, ?)"),
                    {i + 1, 10 + i});
        QVERIFY(Abre(5, desplazamiento < 0 ? new Miembro
                                           : new Miembro(EditorCelda::Desplazamiento(desplazamiento))));
        QCOMPARE(f->Flex->Rows(), 45);
        Clic(2, 3);
        QVERIFY(f->txt->isVisible());
        f->txt->setText(QStringLiteral("escrito"));
        auto* barra = f->Flex->verticalScrollBar();
        barra->setValue(barra->maximum());
        QTRY_VERIFY(!f->txt->isVisible());
        QCOMPARE(f->Flex->TextMatrix(2, 3), alDesplazar);
        Clic(44, 3);
        QCOMPARE(f->editor->Fila(), 44);
        QCOMPARE(f->Flex->TextMatrix(2, 3), alSalir);
        QVERIFY(msg->vistos.isEmpty());
    }
};

QTEST_MAIN(TestFormularioEquivalencias)
#include "tst_formularioequivalencias.moc"
