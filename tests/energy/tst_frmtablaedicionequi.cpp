// The composition table's household-measure editor: its lines by food with wrapped row
// heights, the in-cell editor's keys, the texts taken from the picker, the activations that
// reload and those that do not, the save by table and food with the texts exact, its right
// and its failures, on either engine.
#include "tests/common/disposicion.h"
#include "tests/common/equivalencias_prueba.h"
#include "tests/energy/tablas_prueba.h"
#include "tests/foods/alimentos_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/screens/editorcelda.h"
#include "core/screens/permisos.h"
#include "energy/frmtabla.h"
#include "energy/frmtablaedicionequi.h"
#include "energy/pantallas.h"
#include "foods/pantallas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace TablasPrueba;
using namespace ModZelt;
using Prueba::Activa;

namespace {

constexpr qlonglong Paciente = 20111222;

// The stored household texts of a table, by line: "food:text", a Null as "<nulo>".
QStringList Textos(int tabla) {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdAlimento, Equivalencia FROM nTablaCaloriasDetalles WHERE "
                                     "IdRegistro = ? ORDER BY Linea"),
                      {tabla});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << rs->Texto(QStringLiteral("IdAlimento")) + QStringLiteral(":") +
                 (rs->EsNulo(QStringLiteral("Equivalencia")) ? QStringLiteral("<nulo>")
                                                             : rs->Texto(QStringLiteral("Equivalencia")));
    return r;
}

} // namespace

class TstFrmTablaEdicionEqui : public QObject, public AbmPrueba::Escenario<frmTablaEdicionEqui> {
    Q_OBJECT

    // Opens the editor by name for a table, as the composition screen does, and waits for its
    // first activation, which reads the lines.
    frmTablaEdicionEqui* Abre(int tabla) {
        CodigoElegido = QString::number(tabla);
        f = qobject_cast<frmTablaEdicionEqui*>(Ventanas::AbrePantalla(QStringLiteral("frmTablaEdicionEqui")));
        if (f) Activa(f);
        return f;
    }
    // The window system gives the activation back to the editor once the picker is gone.
    void VuelveAlEditor() { QVERIFY(Activa(f)); }
    FlexGrid* Flex() { return f->Flex; }
    QStringList Columna(int c) { return TablasPrueba::Columna(Flex(), c); }
    void Clic(int fila, int columna) { EnergiaPrueba::ClicFila(Flex(), fila, columna); }
    void DobleClic(int fila, int columna = 1) {
        Clic(fila, columna);
        const QRect r = Flex()->visualRect(Flex()->model()->index(fila - 1, columna));
        QTest::mouseDClick(Flex()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Types into the open in-cell editor, replacing its text.
    void Escribe(const QString& texto) { TablasPrueba::EscribeEnCelda(f->txt, texto); }
    Prueba::SelectorEquivalencias selectorEqui;

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasEnergia();
        RegistraPantallasAlimentos();
    }
    void init() {
        PreparaCaso();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        AlimentosPrueba::Grupo(3, QStringLiteral("Lácteos"));
        Alimento(7, QStringLiteral("Leche entera"), 3, "SI", {{1, 61}});
        Alimento(8, QStringLiteral("Pan francés"), 3, "NO", {{1, 270}});
        Alimento(9, QStringLiteral("Queso de pasta dura rallado, estacionado al menos doce meses en cámara"),
                 3, "NO", {{1, 390}});
        Alimento(40000, QStringLiteral("Yogur de código largo"), 3, "NO", {{1, 60}});
        Porcion(7, 100, 200, 1, QStringLiteral("taza"));
        Porcion(40000, 100, 200, 1, QStringLiteral("pote"));
        EnergiaPrueba::Paciente(Paciente, QStringLiteral("PEREZ"), QStringLiteral("VARON"),
                                QStringLiteral("170"), 35);
        TablaGuardada(6, Paciente, QStringLiteral("2024-03-20"));
        LineaGuardada(6, 8, 50, 1, QStringLiteral("2 rebanadas"));
        LineaGuardada(6, 7, 2.5, 2);
        LineaGuardada(6, 9, 30, 3, QStringLiteral("3 cucharadas"));
        LineaGuardada(6, 40000, 125, 4, QStringLiteral("1 pote"));
        TablaGuardada(7, Paciente, QStringLiteral("2024-03-17"));
        LineaGuardada(7, 8, 60, 1, QStringLiteral("otra tabla"));
        TablaGuardada(8, Paciente, QStringLiteral("2024-03-18"));
        VuelveDeEquivalencia = false;
    }
    void cleanup() {
        Prueba::QuitaFalla();
        Permisos::LimpiaFlags();
        Ventanas::DescargaTodas();
        CierraCaso();
    }

    // The first activation reads the table's lines by food: the name wraps into its row's
    // height, the quantity as stored, a Null text as empty.
    void cargaLasLineasPorAlimento() {
        QVERIFY(Abre(6));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Editar Equivalencias"));
        QVERIFY(!f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("6"));
        QVERIFY(!f->txtCodigo->isVisible());
        QCOMPARE(Fila(Flex(), 0), (QStringList{"IdAlimento", "Alimento", "Cantidad", "Equivalencia"}));
        QCOMPARE(Flex()->ColWidth(0), 0);
        // Widths in whole pixels of 15 twips.
        QCOMPARE(Flex()->ColWidth(1), 4005);
        QCOMPARE(Flex()->ColWidth(2), 795);
        QCOMPARE(Flex()->ColWidth(3), 2595);
        QCOMPARE(Flex()->Rows(), 5);
        QCOMPARE(Fila(Flex(), 1), (QStringList{"7", "Leche entera", "2,5", ""}));
        QCOMPARE(Fila(Flex(), 2), (QStringList{"8", "Pan francés", "50", "2 rebanadas"}));
        QCOMPARE(Fila(Flex(), 3, 0, 0), QStringList{"9"});
        QCOMPARE(Fila(Flex(), 4), (QStringList{"40000", "Yogur de código largo", "125", "1 pote"}));
        QCOMPARE(Flex()->RowHeight(1), 255);
        QCOMPARE(Flex()->RowHeight(3), 510); // two lines in Arial 9 at 3950 twips
        QCOMPARE(
            f->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
            QStringLiteral("Hacer doble click sobre la descripción del alimento para ver su equivalencia"));
        QVERIFY(f->cmdAceptar->isEnabled());
        QVERIFY(msg->vistos.isEmpty());
    }

    // Typed texts are stored exactly, apostrophes and blanks included; an emptied one is
    // stored empty. Up, Down and Enter walk the rows, Enter on the last one moves up.
    void guardaLosTextosExactos() {
        QVERIFY(Abre(6));
        Clic(1, 3);
        QVERIFY(f->txt->isVisible());
        QCOMPARE(f->editor->Fila(), 1);
        Escribe(QStringLiteral("1 vaso d'agua  "));
        Prueba::PulsaTecla(f->txt, Qt::Key_Return);
        QCOMPARE(f->editor->Fila(), 2);
        QCOMPARE(f->txt->text(), QStringLiteral("2 rebanadas"));
        Escribe(QString());
        Prueba::PulsaTecla(f->txt, Qt::Key_Down);
        QCOMPARE(f->editor->Fila(), 3);
        Prueba::PulsaTecla(f->txt, Qt::Key_Down);
        QCOMPARE(f->editor->Fila(), 4);
        Escribe(QStringLiteral("'1' pote \\ grande"));
        Prueba::PulsaTecla(f->txt, Qt::Key_Return); // the last row: one up
        QCOMPARE(f->editor->Fila(), 3);
        Prueba::PulsaTecla(f->txt, Qt::Key_Up);
        Prueba::PulsaTecla(f->txt, Qt::Key_Up);
        Prueba::PulsaTecla(f->txt, Qt::Key_Up);
        QCOMPARE(f->editor->Fila(), 1);
        Escribe(QStringLiteral("1 vaso d'agua  ")); // still in the box when "&Aceptar" is pressed
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(Textos(6),
                 (QStringList{"8:", "7:1 vaso d'agua  ", "9:3 cucharadas", "40000:'1' pote \\ grande"}));
        QCOMPARE(Textos(7), QStringList{"8:otra tabla"});
        QVERIFY(f->isVisible());
        QCOMPARE(Columna(3), (QStringList{"1 vaso d'agua  ", "", "3 cucharadas", "'1' pote \\ grande"}));
    }

    // Lines are addressed by table and food: two lines of one food end with the later row's text.
    void dosLineasDeUnAlimento() {
        LineaGuardada(6, 7, 300, 5, QStringLiteral("2 tazas"));
        QVERIFY(Abre(6));
        QCOMPARE(Columna(0), (QStringList{"7", "7", "8", "9", "40000"}));
        QCOMPARE(Columna(3), (QStringList{"", "2 tazas", "2 rebanadas", "3 cucharadas", "1 pote"}));
        Clic(1, 3);
        Escribe(QStringLiteral("primera"));
        Prueba::PulsaTecla(f->txt, Qt::Key_Return);
        Escribe(QStringLiteral("segunda"));
        Prueba::PulsaTecla(f->txt, Qt::Key_Return);
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(Textos(6),
                 (QStringList{"8:2 rebanadas", "7:segunda", "9:3 cucharadas", "40000:1 pote", "7:segunda"}));
        QCOMPARE(Columna(3).at(0), QStringLiteral("primera")); // the grid is not read again
    }

    // A table without lines: one empty row where no editor opens; "&Aceptar" writes nothing
    // and answers "Operación realizada". A double click there opens the picker for food 0,
    // which shows nothing and hands back nothing.
    void tablaSinLineas() {
        QVERIFY(Abre(8));
        QCOMPARE(Flex()->Rows(), 2);
        QCOMPARE(Fila(Flex(), 1), QStringList(4, QString()));
        Clic(1, 3);
        QVERIFY(!f->txt->isVisible());
        selectorEqui.Contesta(QStringLiteral("150"));
        DobleClic(1, 3);
        QCOMPARE(selectorEqui.visto, QString()); // the reserved food 0 is no food to show
        QCOMPARE(Fila(Flex(), 1), QStringList(4, QString()));
        VuelveAlEditor();
        const QStringList antes = Textos(6) + Textos(7);
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Textos(6) + Textos(7), antes);
        QCOMPARE(Textos(8), QStringList());
    }

    // A double click takes the text from the picker for that row's food; the activation that
    // follows the picker keeps every unsaved change; a picker left with "&Salir" (after an
    // earlier accept) leaves its row as it was.
    void textoDelSelector() {
        QVERIFY(Abre(6));
        Clic(2, 3);
        Escribe(QStringLiteral("sin guardar"));
        selectorEqui.Contesta(QStringLiteral("150"));
        DobleClic(1);
        QCOMPARE(selectorEqui.visto, QStringLiteral("7"));
        QVERIFY(VuelveDeEquivalencia);
        VuelveAlEditor();
        QVERIFY(!VuelveDeEquivalencia);
        QCOMPARE(Columna(3), (QStringList{"1 taza", "sin guardar", "3 cucharadas", "1 pote"}));

        // A code above 16 bits is a food like any other.
        selectorEqui.Contesta(QStringLiteral("300"));
        DobleClic(4);
        QCOMPARE(selectorEqui.visto, QStringLiteral("40000"));
        VuelveAlEditor();
        QCOMPARE(Columna(3).at(3), QStringLiteral("2  pote"));

        selectorEqui.Contesta(QStringLiteral("300"), false);
        DobleClic(3, 2);
        QCOMPARE(selectorEqui.visto, QStringLiteral("9"));
        VuelveAlEditor();
        QCOMPARE(Columna(3), (QStringList{"1 taza", "sin guardar", "3 cucharadas", "2  pote"}));
        // Nothing is stored before "&Aceptar".
        QCOMPARE(Textos(6), (QStringList{"8:2 rebanadas", "7:<nulo>", "9:3 cucharadas", "40000:1 pote"}));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(Textos(6), (QStringList{"8:sin guardar", "7:1 taza", "9:3 cucharadas", "40000:2  pote"}));
        QVERIFY(msg->Textos() == QStringList{"Operación realizada"});
    }

    // Becoming active from another window of the program reads the lines again (typed texts
    // dropped, the table CodigoElegido names now); coming back from another application, or
    // from the picker, reads nothing.
    void activaciones() {
        QVERIFY(Abre(6));
        Clic(1, 3);
        Escribe(QStringLiteral("escrito"));
        Prueba::PulsaTecla(f->txt, Qt::Key_Return);
        QCOMPARE(Columna(3).at(0), QStringLiteral("escrito"));

        // Another application takes the focus and gives it back.
        QVERIFY(Prueba::OtraAplicacionYVuelve(f));
        QCOMPARE(Columna(3).at(0), QStringLiteral("escrito"));

        VuelveDeEquivalencia = true; // as the picker leaves it
        Prueba::OtraVentana otra;
        QVERIFY(otra.VaYVuelve(f));
        QVERIFY(!VuelveDeEquivalencia);
        QCOMPARE(Columna(3).at(0), QStringLiteral("escrito"));

        Ejecuta(QStringLiteral(
            "UPDATE nTablaCaloriasDetalles SET Equivalencia = 'guardado' WHERE IdAlimento = 9"));
        QVERIFY(otra.VaYVuelve(f));
        QCOMPARE(Columna(3), (QStringList{"", "2 rebanadas", "guardado", "1 pote"}));
        QVERIFY(!f->txt->isVisible());

        // Opened again from another window for another table, it switches to it; a "0"
        // handed over then keeps the table.
        otra.CompruebaReapertura(f, QStringLiteral("7"), {QStringLiteral("otra tabla")});
        QVERIFY(msg->vistos.isEmpty());
    }

    // "&Aceptar" follows the Guardar right of the window's row, read at the load.
    void derechoGuardar_data() {
        QTest::addColumn<QVariant>("guardar");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("permitido") << QVariant(1) << true;
        QTest::newRow("negado") << QVariant(0) << false;
        QTest::newRow("nulo") << QVariant() << false;
    }
    void derechoGuardar() {
        QFETCH(QVariant, guardar);
        QFETCH(bool, habilitado);
        AbmPrueba::Derechos(QStringLiteral(" frmtablaedicionequi "), guardar, 1, 1, 1);
        QVERIFY(Abre(6));
        QCOMPARE(f->cmdAceptar->isEnabled(), habilitado);
        QCOMPARE(Flex()->Rows(), 5);
    }

    // A failed save rolls back every text already written, shows the error and keeps the
    // grid, so the save can be repeated.
    void falloForzado() {
        QVERIFY(Abre(6));
        Clic(1, 3);
        Escribe(QStringLiteral("nuevo 7"));
        Prueba::PulsaTecla(f->txt, Qt::Key_Down);
        Escribe(QStringLiteral("nuevo 8"));
        Prueba::PulsaTecla(f->txt, Qt::Key_Down);
        Prueba::Falla(QStringLiteral("nTablaCaloriasDetalles"), QStringLiteral("UPDATE"),
                      QStringLiteral("NEW.IdAlimento = 9"));
        const QStringList antes = Textos(6);
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY2(msg->Ultimo().texto.contains(QStringLiteral("fallo forzado")),
                 qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(Textos(6), antes);
        QCOMPARE(
            Prueba::CuentaDesdeOtraConexion(
                *entorno,
                QStringLiteral("SELECT COUNT(*) FROM nTablaCaloriasDetalles WHERE Equivalencia = 'nuevo 7'")),
            0);
        QCOMPARE(Columna(3).mid(0, 2), (QStringList{"nuevo 7", "nuevo 8"}));
        Prueba::QuitaFalla();
        msg->Limpia();
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Textos(6), (QStringList{"8:nuevo 8", "7:nuevo 7", "9:3 cucharadas", "40000:1 pote"}));
    }

    // The composition screen opens it for the table it shows, behind its gate, and shows the
    // saved texts at its next activation.
    void desdeLaTabla() {
        IdPadronActual = QString::number(Paciente);
        auto* tabla = qobject_cast<frmTabla*>(Ventanas::AbrePantalla(QStringLiteral("frmTabla")));
        QVERIFY(tabla);
        QVERIFY(Activa(tabla));
        Permisos::EstableceFlagMenu(QStringLiteral("MnuTablaEdicionEqui"), false);
        Prueba::Pulsa(tabla, QStringLiteral("cmdEqui"));
        QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
        QVERIFY(!Ventanas::Busca(QStringLiteral("frmTablaEdicionEqui")));
        Permisos::EstableceFlagMenu(QStringLiteral("MnuTablaEdicionEqui"), true);
        msg->Limpia();
        Prueba::Pulsa(tabla, QStringLiteral("cmdEqui"));
        f = qobject_cast<frmTablaEdicionEqui*>(Ventanas::Busca(QStringLiteral("frmTablaEdicionEqui")));
        QVERIFY(f);
        QVERIFY(Activa(f));
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("6"));
        QCOMPARE(Columna(1),
                 (QStringList{"Leche entera", "Pan francés",
                              "Queso de pasta dura rallado, estacionado al menos doce meses en cámara",
                              "Yogur de código largo"}));
        Clic(2, 3);
        Escribe(QStringLiteral("1 flauta"));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QVERIFY(Activa(tabla));
        auto* lineas = tabla->findChild<FlexGrid*>(QStringLiteral("Flex"));
        QCOMPARE(TablasPrueba::Columna(lineas, 9), (QStringList{"1 flauta", "", "3 cucharadas", "1 pote"}));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
    }

    // The window's elements lie whole inside it and it fits a 1024 x 768 screen; with
    // TAVELO_CAPTURAS a filled editor is saved for the documentation.
    void disposicion() {
        const struct {
            int id;
            const char* nombre;
            double cantidad;
            const char* texto;
        } lineas[] = {
            {20, "Leche parcialmente descremada", 500, "2 tazas"},
            {21, "Queso por salut", 30, "1 porción chica"},
            {22, "Pan francés", 120, "2 rebanadas"},
            {23, "Pechuga de pollo sin piel, a la plancha o al horno con hierbas", 150, "1 presa mediana"},
            {24, "Arroz blanco cocido", 200, "1 taza"},
            {25, "Zanahoria cruda rallada", 100, ""},
            {26, "Manzana roja", 150, "1 unidad mediana"},
            {27, "Aceite de girasol", 20, "2 cucharadas soperas"}};
        TablaGuardada(30, Paciente, QStringLiteral("2024-03-25"));
        int linea = 0;
        for (const auto& l : lineas) {
            Alimento(l.id, QString::fromUtf8(l.nombre), 3, "NO", {{1, 50}});
            LineaGuardada(30, l.id, l.cantidad, ++linea, QString::fromUtf8(l.texto));
        }
        QVERIFY(Abre(30));
        QCOMPARE(Prueba::FallaDisposicion(f), QString());
        QVERIFY(f->frameGeometry().width() <= 1024 && f->frameGeometry().height() <= 768);
        QCOMPARE(Flex()->RowHeight(4), 510);
        Clic(6, 3);
        Escribe(QStringLiteral("1 zanahoria chica"));
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("tablaedicionequi"));
    }
};

QTEST_MAIN(TstFrmTablaEdicionEqui)
#include "tst_frmtablaedicionequi.moc"
