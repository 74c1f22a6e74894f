// The line comment editor: one row per line and stock comment of its food's group, merged
// names and wrapped heights, the stored choices ticked, ticking and the free comment's
// editor, the one-comment-per-food check, the save that resets every line and writes the
// ticked ones, its right and its failures, and the composition screen's own later save, on
// either engine.
#include "tests/common/disposicion.h"
#include "tests/energy/tablas_prueba.h"
#include "tests/foods/alimentos_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/screens/editorcelda.h"
#include "core/screens/permisos.h"
#include "energy/frmtabla.h"
#include "energy/frmtablaedicionnueva.h"
#include "energy/frmtablaimprime.h"
#include "energy/pantallas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace TablasPrueba;
using namespace ModZelt;

namespace {

constexpr qlonglong Paciente = 20111222;

// A comment long enough for three lines in Arial 9 at 3700 twips.
const QString Largo =
    QStringLiteral("Consumir preferentemente descremada, fría o caliente, sola o con infusiones, repartida "
                   "a lo largo del día");

// The stored comments of a table's lines: "food:comment:free", a Null free comment as "<nulo>".
QStringList Comentarios(int tabla) {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdAlimento, IdComentario, OtroComentario FROM "
                                     "nTablaCaloriasDetalles WHERE IdRegistro = ? ORDER BY Linea"),
                      {tabla});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << QStringLiteral("%1:%2:%3")
                 .arg(rs->Texto(QStringLiteral("IdAlimento")), rs->Texto(QStringLiteral("IdComentario")),
                      rs->EsNulo(QStringLiteral("OtroComentario"))
                          ? QStringLiteral("<nulo>")
                          : rs->Texto(QStringLiteral("OtroComentario")));
    return r;
}

} // namespace

class TstFrmTablaEdicionNueva : public QObject, public AbmPrueba::Escenario<frmTablaEdicionNueva> {
    Q_OBJECT

    frmTablaEdicionNueva* Abre(int tabla) {
        CodigoElegido = QString::number(tabla);
        f = qobject_cast<frmTablaEdicionNueva*>(
            Ventanas::AbrePantalla(QStringLiteral("frmTablaEdicionNueva")));
        if (f) Prueba::EsperaVentana(f, true);
        return f;
    }
    FlexGrid* Flex() { return f->Flex; }
    void Clic(int fila, int columna) { EnergiaPrueba::ClicFila(Flex(), fila, columna); }
    // Each row: "name|comment|free|food|comment id", with "*" before a ticked one.
    QStringList Filas() {
        QStringList r;
        for (int fila = 1; fila < Flex()->Rows(); ++fila)
            r << (f->Elegida(fila) ? QStringLiteral("*") : QString()) +
                     QStringList{Flex()->TextMatrix(fila, 1), Flex()->TextMatrix(fila, 3),
                                 Flex()->TextMatrix(fila, 4), Flex()->TextMatrix(fila, 5),
                                 Flex()->TextMatrix(fila, 6)}
                         .join(QLatin1Char('|'));
        return r;
    }
    void Escribe(const QString& texto) { TablasPrueba::EscribeEnCelda(f->txt, texto); }
    // Types a free comment on a row.
    void Libre(int fila, const QString& texto) {
        Clic(fila, 4);
        Escribe(texto);
        Clic(fila, 1);
    }

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasEnergia();
    }
    void init() {
        PreparaCaso();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        AlimentosPrueba::Grupo(3, QStringLiteral("Lácteos"));
        AlimentosPrueba::Grupo(4, QStringLiteral("Panificados"));
        AlimentosPrueba::Grupo(5, QStringLiteral("Sin comentarios"));
        Alimento(7, QStringLiteral("Leche entera"), 3, "SI", {{1, 61}});
        Alimento(8, QStringLiteral("Pan francés"), 4, "NO", {{1, 270}});
        Alimento(9, QStringLiteral("Aceite"), 5, "NO", {{1, 900}});
        Alimento(40000, QStringLiteral("Yogur"), 3, "NO", {{1, 60}});
        Comentario(1, 3, QStringLiteral("Descremada"));
        Comentario(2, 3, Largo);
        Comentario(3, 4, QStringLiteral("Tostado"));
        Comentario(4, 4, QStringLiteral("Sin sal"));
        Comentario(5, 4, QString()); // an empty comment text cannot be ticked
        EnergiaPrueba::Paciente(Paciente, QStringLiteral("PEREZ"), QStringLiteral("VARON"),
                                QStringLiteral("170"), 35);
        EnergiaPrueba::Registro(3, Paciente, "2024-03-15");
        TablaGuardada(6, Paciente, QStringLiteral("2024-03-20"));
        LineaGuardada(6, 8, 50, 1, QString(), 4, QStringLiteral("poco"));
        LineaGuardada(6, 7, 200, 2, QString(), 2, QStringLiteral("tibia"));
        LineaGuardada(6, 9, 10, 3, QString(), 3, QStringLiteral("de otro grupo"));
        LineaGuardada(6, 40000, 125, 4);
        TablaGuardada(7, Paciente, QStringLiteral("2024-03-17"));
        LineaGuardada(7, 8, 60, 1, QString(), 3, QStringLiteral("otra tabla"));
        TablaGuardada(8, Paciente, QStringLiteral("2024-03-18"));
    }
    void cleanup() {
        Prueba::QuitaFalla();
        Permisos::LimpiaFlags();
        Ventanas::DescargaTodas();
        CierraCaso();
    }

    // One row per line and stock comment of its group, by food; the food without comments
    // is left out, the stored choices ticked with their free comments, a choice of another
    // group's comment not shown.
    void cargaLosComentarios() {
        QVERIFY(Abre(6));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Seleccionar Comentarios."));
        QVERIFY(!f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("6"));
        QCOMPARE(Fila(Flex(), 0), (QStringList{"", "Alimento", "", "Comentario", "Otro Comentario",
                                               "IdAlimento", "IdRegistro"}));
        for (int c : {0, 5, 6})
            QCOMPARE(Flex()->ColWidth(c), 0);
        QCOMPARE(Filas(), (QStringList{"Leche entera|Descremada||7|1",
                                       "*Leche entera|" + Largo + "|tibia|7|2", "Pan francés|Tostado||8|3",
                                       "*Pan francés|Sin sal|poco|8|4", "Pan francés|||8|5",
                                       "Yogur|Descremada||40000|1", "Yogur|" + Largo + "||40000|2"}));
        // The name stands once beside its food's rows.
        QVERIFY(Flex()->MergeCol(1));
        QCOMPARE(Flex()->rowSpan(0, 1), 2);
        QCOMPARE(Flex()->rowSpan(2, 1), 3);
        QCOMPARE(Flex()->RowHeight(1), 255);
        QCOMPARE(Flex()->RowHeight(2), 765); // three wrapped lines
        QVERIFY(f->cmdAceptar->isEnabled());
        QVERIFY(msg->vistos.isEmpty());
    }

    // Ticks toggle on rows with a comment text; the free comment's editor walks the rows.
    void tildesYComentarioLibre() {
        QVERIFY(Abre(6));
        Clic(1, 2);
        QVERIFY(f->Elegida(1));
        Clic(1, 2);
        QVERIFY(!f->Elegida(1));
        Clic(5, 2); // no comment text
        QVERIFY(!f->Elegida(5));
        QVERIFY(!f->txt->isVisible());
        Clic(6, 4);
        QVERIFY(f->txt->isVisible());
        QCOMPARE(f->editor->Fila(), 6);
        Escribe(QStringLiteral("uno"));
        Prueba::PulsaTecla(f->txt, Qt::Key_Return);
        QCOMPARE(f->editor->Fila(), 7);
        Escribe(QStringLiteral("dos"));
        Prueba::PulsaTecla(f->txt, Qt::Key_Return); // the last row: one up
        QCOMPARE(f->editor->Fila(), 6);
        QCOMPARE(f->txt->text(), QStringLiteral("uno"));
        Prueba::PulsaTecla(f->txt, Qt::Key_Up);
        QCOMPARE(f->editor->Fila(), 5);
        QCOMPARE(Flex()->TextMatrix(7, 4), QStringLiteral("dos"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // The save resets every line, then writes each ticked row's comment and free comment on
    // the lines of its food, exactly as typed; a food without comments and an unticked free
    // comment end with none. The composition screen's own save keeps them all.
    void guardaYLaTablaLosConserva() {
        QVERIFY(Abre(6));
        const QString libre = QStringLiteral("Tomar 'sin' azúcar. Después de la cena; \\ nunca antes.");
        Clic(1, 2);
        Clic(2, 2); // leche: the long comment loses its tick
        Libre(1, libre);
        Libre(3, QStringLiteral("sin tilde"));
        Clic(7, 2);
        Libre(7, QStringLiteral("Yogur's"));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QCOMPARE(Comentarios(6), (QStringList{"8:4:poco", "7:1:" + libre, "9:0:", "40000:2:Yogur's"}));
        QCOMPARE(Comentarios(7), QStringList{"8:3:otra tabla"});
        QVERIFY(f->isVisible());

        // The composition screen shows no comments; saving the table keeps every line's.
        IdPadronActual = QString::number(Paciente);
        TablasPrueba::Ingesta(9001, 3, "General", "A", 19, 50, 1, "V", 1, "2000");
        auto* tabla = qobject_cast<frmTabla*>(Ventanas::AbrePantalla(QStringLiteral("frmTabla")));
        QVERIFY(tabla);
        QVERIFY(QTest::qWaitForWindowActive(tabla));
        msg->Limpia();
        Prueba::Pulsa(tabla, QStringLiteral("cmdModificar"));
        Prueba::Pulsa(tabla, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Comentarios(6), (QStringList{"8:4:poco", "7:1:" + libre, "9:0:", "40000:2:Yogur's"}));
    }

    // At the first food with a second tick, whatever the current row, that tick and its free
    // comment go with the message and nothing is saved; the next "&Aceptar" saves.
    void unComentarioPorAlimento() {
        QVERIFY(Abre(6));
        const QStringList antes = Comentarios(6);
        Clic(3, 2);
        Libre(3, QStringLiteral("segundo"));
        Clic(7, 2);
        Clic(6, 2);
        Libre(6, QStringLiteral("otro segundo"));
        Clic(1, 1); // the current row on another food
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Seleccione un comentario por Alimento"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(Comentarios(6), antes);
        // Pan francés: the lower tick (row 4) goes, with its free comment.
        QVERIFY(f->Elegida(3) && !f->Elegida(4));
        QCOMPARE(Flex()->TextMatrix(4, 4), QString());
        QCOMPARE(Flex()->TextMatrix(3, 4), QStringLiteral("segundo"));
        msg->Limpia();
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Seleccione un comentario por Alimento"});
        QVERIFY(f->Elegida(6) && !f->Elegida(7));
        msg->Limpia();
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Comentarios(6), (QStringList{"8:3:segundo", "7:2:tibia", "9:0:", "40000:1:otro segundo"}));
    }

    // A food on two lines: both take the same comments, and reopening shows two ticks,
    // which the check reports once before the save.
    void alimentoEnDosLineas() {
        LineaGuardada(6, 7, 300, 5);
        QVERIFY(Abre(6));
        QCOMPARE(Flex()->Rows(), 10);
        QCOMPARE(Flex()->rowSpan(0, 1), 4);
        QVERIFY(f->Elegida(2) && f->Elegida(4)); // the stored comment, on both lines' rows
        Clic(1, 2);
        Clic(2, 2);
        Clic(4, 2);
        Libre(1, QStringLiteral("para las dos"));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Comentarios(6),
                 (QStringList{"8:4:poco", "7:1:para las dos", "9:0:", "40000:0:", "7:1:para las dos"}));
        f->close();
        QTRY_VERIFY(f.isNull());
        QVERIFY(Abre(6));
        QVERIFY(f->Elegida(1) && f->Elegida(3));
        QCOMPARE(Flex()->TextMatrix(3, 4), QStringLiteral("para las dos"));
        msg->Limpia();
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Seleccione un comentario por Alimento"});
        QVERIFY(!f->Elegida(3));
        msg->Limpia();
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Comentarios(6).at(1), QStringLiteral("7:1:para las dos"));
    }

    // A table without lines (or a number without a table) opens with one empty row where
    // nothing can be ticked or typed; "&Aceptar" changes nothing.
    void tablaSinLineas_data() {
        QTest::addColumn<int>("tabla");
        QTest::newRow("sin líneas") << 8;
        QTest::newRow("sin guardar") << 99;
    }
    void tablaSinLineas() {
        QFETCH(int, tabla);
        QVERIFY(Abre(tabla));
        QCOMPARE(Flex()->Rows(), 2);
        Clic(1, 2);
        QVERIFY(!f->Elegida(1));
        Clic(1, 4);
        QVERIFY(!f->txt->isVisible());
        const QStringList antes = Comentarios(6) + Comentarios(7);
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Comentarios(6) + Comentarios(7), antes);
    }

    // One window: while it is open the composition screen's button only brings it to the
    // front with the table it was opened for.
    void unaSolaVentana() {
        QVERIFY(Abre(6));
        CodigoElegido = QStringLiteral("7");
        QCOMPARE(Ventanas::AbrePantalla(QStringLiteral("frmTablaEdicionNueva")), f.data());
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("6"));
        QCOMPARE(Flex()->Rows(), 8);
    }

    // "&Aceptar" follows the Guardar right of the window's row, read at the load.
    void derechoGuardar_data() {
        QTest::addColumn<QVariant>("guardar");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("permitido") << QVariant(1) << true;
        QTest::newRow("negado") << QVariant(0) << false;
    }
    void derechoGuardar() {
        QFETCH(QVariant, guardar);
        QFETCH(bool, habilitado);
        AbmPrueba::Derechos(QStringLiteral("FRMTABLAEDICIONNUEVA"), guardar, 1, 1, 1);
        QVERIFY(Abre(6));
        QCOMPARE(f->cmdAceptar->isEnabled(), habilitado);
    }

    // A failed write rolls the reset back too; the grid keeps the choices for another try.
    void falloForzado() {
        QVERIFY(Abre(6));
        Clic(7, 2);
        Libre(7, QStringLiteral("nuevo"));
        Prueba::Falla(QStringLiteral("nTablaCaloriasDetalles"), QStringLiteral("UPDATE"),
                      QStringLiteral("NEW.IdAlimento = 40000 AND NEW.IdComentario = 2"));
        const QStringList antes = Comentarios(6);
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY2(msg->Ultimo().texto.contains(QStringLiteral("fallo forzado")),
                 qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(Comentarios(6), antes);
        QCOMPARE(Prueba::CuentaDesdeOtraConexion(
                     *entorno,
                     QStringLiteral("SELECT COUNT(*) FROM nTablaCaloriasDetalles WHERE IdComentario = 0")),
                 1);
        QVERIFY(f->Elegida(7));
        QCOMPARE(Flex()->TextMatrix(7, 4), QStringLiteral("nuevo"));
        Prueba::QuitaFalla();
        msg->Limpia();
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Comentarios(6), (QStringList{"8:4:poco", "7:2:tibia", "9:0:", "40000:2:nuevo"}));
    }

    // The printed food list shows each line's stock comment and free comment.
    void laListaImpresaLosMuestra() {
        QTemporaryDir pdfs;
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        QVERIFY(Abre(6));
        Clic(1, 2);
        Clic(2, 2);
        Libre(1, QStringLiteral("Sin 'azúcar'"));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        frmTablaImprime d(QStringLiteral("6"));
        d.cmdImprimir_Click();
        const auto salidas = ModCrystal::SalidasPruebas();
        QCOMPARE(salidas.size(), 1);
        const QString texto = Prueba::TextoPdf(salidas.first().pdf);
        for (const QString& t :
             {QStringLiteral("Leche entera"), QStringLiteral("Descremada"), QStringLiteral("Sin 'azúcar'"),
              QStringLiteral("Sin sal"), QStringLiteral("poco")})
            QVERIFY2(texto.contains(t), qPrintable(t));
        QVERIFY(!texto.contains(QStringLiteral("tibia")));
    }

    // The window's elements lie whole inside it and it fits a 1024 x 768 screen; with
    // TAVELO_CAPTURAS a table's comments are saved for the documentation.
    void disposicion() {
        AlimentosPrueba::Grupo(6, QStringLiteral("Carnes"));
        AlimentosPrueba::Grupo(7, QStringLiteral("Frutas"));
        Alimento(20, QStringLiteral("Pechuga de pollo sin piel"), 6, "SI", {{1, 120}});
        Alimento(21, QStringLiteral("Manzana roja"), 7, "SI", {{1, 52}});
        Comentario(10, 6, QStringLiteral("A la plancha, al horno o hervida, sin piel ni grasa visible"));
        Comentario(11, 6, QStringLiteral("Desgrasar antes de cocinar"));
        Comentario(12, 7, QStringLiteral("Con cáscara, bien lavada"));
        Comentario(13, 7, QStringLiteral("Asada o al horno, sin azúcar agregada"));
        Comentario(14, 7, QStringLiteral("Como postre o colación de media tarde"));
        LineaGuardada(6, 20, 150, 5, QString(), 10,
                      QStringLiteral("Porción del tamaño de la palma de la mano"));
        LineaGuardada(6, 21, 150, 6, QString(), 14);
        QVERIFY(Abre(6));
        QCOMPARE(Prueba::FallaDisposicion(f), QString());
        QVERIFY(f->frameGeometry().width() <= 1024 && f->frameGeometry().height() <= 768);
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("tablaedicionnueva"));
    }
};

QTEST_MAIN(TstFrmTablaEdicionNueva)
#include "tst_frmtablaedicionnueva.moc"
