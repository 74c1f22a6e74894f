// The daily distribution screen on either engine: how it opens, its modes and rights, the
// source list, placing foods in the intakes with every refusal, the two views, marks,
// removals and moves, the food filter and the composition viewer, the save with its
// numbering and its failures, the edit of stored distributions only, loads of sources that
// no longer qualify, the delete, the print and the gate of the household-measure editor.
#include "tests/common/disposicion.h"
#include "tests/common/equivalencias_prueba.h"
#include "tests/common/locales.h"
#include "tests/distribution/distribucion_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/formularioequivalencias.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/shell/dibujos.h"
#include "distribution/frmtabladiaria.h"
#include "distribution/pantallas.h"
#include "distribution/tabladiaria.h"
#include "foods/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

using namespace ModZelt;
using namespace DistribucionPrueba;

namespace {

const QString FuenteTabla = QStringLiteral("16/03/2024 - 2000 Kcal.");

} // namespace

class TstFrmTablaDiaria : public QObject, public AbmPrueba::Escenario<frmTablaDiaria> {
    Q_OBJECT

    frmTablaDiaria* Abre(const QString& paciente = QString::number(Paciente)) {
        IdPadronActual = paciente;
        Escenario::Abre();
        Prueba::EsperaVentana(f, true);
        return f;
    }
    template <class T = QWidget> T* W(const char* nombre) {
        return f->findChild<T*>(QString::fromLatin1(nombre));
    }
    FlexGrid* Flex() { return W<FlexGrid>("Flex"); }
    FlexGrid* Flex1() { return W<FlexGrid>("Flex1"); }
    QComboBox* Cbo(const char* nombre) { return W<QComboBox>(nombre); }
    QString Texto(const char* nombre) {
        if (auto* l = W<QLabel>(nombre)) return l->text();
        return W<QLineEdit>(nombre)->text();
    }
    void Pulsa(const char* b) { Prueba::Pulsa(f, QString::fromLatin1(b)); }
    void Clic(FlexGrid* g, int fila, int columna) {
        g->MuestraCelda(fila, columna);
        const QRect r = g->visualRect(g->model()->index(fila - 1, columna));
        QVERIFY2(r.isValid(), qPrintable(QStringLiteral("celda %1,%2").arg(fila).arg(columna)));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Drops the source list down and picks an entry.
    void EligeFuente(const QString& texto) {
        auto* c = Cbo("cboCal");
        c->showPopup();
        c->hidePopup();
        AlimentosPrueba::Elige(c, texto);
    }
    void EligeIngesta(const QString& nombre) { AlimentosPrueba::Elige(Cbo("cboDis"), nombre); }
    // Picks the food of a row of the food grid, types the amount and presses Enter.
    void Agrega(int filaAlimento, const QString& cantidad) {
        Clic(Flex(), filaAlimento, 2);
        W<QLineEdit>("txtCantidad")->setText(cantidad);
        Prueba::PulsaTecla(W<QLineEdit>("txtCantidad"), Qt::Key_Return);
    }
    // The food grid, "food|name|free".
    QStringList Alimentos() {
        QStringList r;
        for (int i = 1; i < Flex()->Rows(); ++i)
            r << QStringList{Flex()->TextMatrix(i, 1), Flex()->TextMatrix(i, 2), Flex()->TextMatrix(i, 3)}
                     .join(QLatin1Char('|'));
        return r;
    }
    QStringList Libres() {
        QStringList r;
        for (int i = 1; i < Flex()->Rows(); ++i)
            r << Flex()->TextMatrix(i, 3);
        return r;
    }
    // The view: "[intake]" for a heading (merged across its cells), "food|amount|line" for a
    // line, "" for the empty row.
    QStringList Vista() {
        QStringList r;
        for (int i = 1; i < Flex1()->Rows(); ++i) {
            if (Flex1()->TextMatrix(i, 0).isEmpty() && !Flex1()->TextMatrix(i, 1).isEmpty()) {
                r << QStringLiteral("[%1]%2").arg(Flex1()->TextMatrix(i, 1),
                                                  Flex1()->columnSpan(i - 1, 1) == 5 ? QString()
                                                                                     : QStringLiteral("?"));
                continue;
            }
            r << (Flex1()->TextMatrix(i, 0).isEmpty()
                      ? QString()
                      : QStringList{Flex1()->TextMatrix(i, 0), Flex1()->TextMatrix(i, 3),
                                    Flex1()->TextMatrix(i, 5)}
                            .join(QLatin1Char('|')));
        }
        return r;
    }
    QString TextoLinea(int fila) { return Flex1()->TextMatrix(fila, 1); }
    // The store: "food|amount|intake|line".
    QStringList Almacen() {
        QStringList r;
        for (const Distribucion::Linea& l : f->Almacen().Lineas())
            r << QStringList{l.idAlimento, l.cantidad, l.idDiaria, l.linea}.join(QLatin1Char('|'));
        return r;
    }
    QStringList Totales() { return {Texto("lblH"), Texto("lblP"), Texto("lblG"), Texto("lblC")}; }
    // The totals of the view's rows worked out afresh, every value read from the catalogue (or
    // taken from the given source).
    QStringList Recalculadas(const Distribucion::FuenteValores& fuente = TablaDiaria::Valores) {
        QVector<Distribucion::FilaTotal> filas;
        for (int i = 1; i < Flex1()->Rows(); ++i)
            filas.append({Flex1()->TextMatrix(i, 0), Flex1()->TextMatrix(i, 3)});
        const Distribucion::Totales t = Distribucion::Calcula(filas, fuente);
        return {t.hidratos.Texto(), t.proteinas.Texto(), t.grasas.Texto(), t.kcal.Texto()};
    }
    // One change of the lines as a user makes it: "nueva:tabla" or "nueva:directa" (a new
    // distribution of that source), "editar", "ingesta:<name>", "agrega:<food row>;<amount>"
    // (the amount as a comma workstation writes it), "quita:<view rows>" (marked, then
    // removed), "sube:<view row>", "baja:<view row>", "todas".
    void Cambia(const QString& paso) {
        const QString orden = paso.section(QLatin1Char(':'), 0, 0), dato = paso.section(QLatin1Char(':'), 1);
        if (orden == QLatin1String("nueva")) {
            Pulsa("cmdAgregar");
            EligeFuente(dato == QLatin1String("tabla") ? FuenteTabla : QStringLiteral("Tabla Directa"));
        } else if (orden == QLatin1String("editar")) {
            Pulsa("cmdModificar");
        } else if (orden == QLatin1String("ingesta")) {
            EligeIngesta(dato);
        } else if (orden == QLatin1String("agrega")) {
            Agrega(dato.section(QLatin1Char(';'), 0, 0).toInt(),
                   Prueba::Forma(dato.section(QLatin1Char(';'), 1)));
        } else if (orden == QLatin1String("quita")) {
            for (const QString& fila : dato.split(QLatin1Char(',')))
                Clic(Flex1(), fila.toInt(), 2);
            Pulsa("XpBs3");
        } else if (orden == QLatin1String("sube") || orden == QLatin1String("baja")) {
            Clic(Flex1(), dato.toInt(), 1);
            Pulsa(orden == QLatin1String("sube") ? "cmdSube" : "cmdBaja");
        } else if (orden == QLatin1String("todas")) {
            Pulsa("Opt2");
        } else {
            QFAIL(qPrintable(paso));
        }
    }
    bool Marcada(int fila) { return !Flex1()->Imagen(fila, 2).isNull(); }
    // A message as "text|style|title".
    QStringList Mensajes() {
        QStringList r;
        for (const Prueba::MensajeVisto& m : msg->vistos)
            r << QStringLiteral("%1|%2|%3").arg(m.texto).arg(m.estilo).arg(m.titulo);
        return r;
    }
    QString Con(const char* texto, int estilo, const QString& titulo) {
        return QStringLiteral("%1|%2|%3").arg(QString::fromUtf8(texto)).arg(estilo).arg(titulo);
    }
    // A new distribution of table 10 with milk 200 and bread 150 at breakfast and apple 0,5
    // at lunch, not yet saved.
    void Coloca() {
        Pulsa("cmdAgregar");
        EligeFuente(FuenteTabla);
        EligeIngesta(QStringLiteral("Desayuno"));
        Agrega(1, QStringLiteral("200"));
        Agrega(2, QStringLiteral("150"));
        EligeIngesta(QStringLiteral("Almuerzo"));
        Agrega(3, QStringLiteral("0,5"));
    }
    // A stored distribution (1, table 10, 01/04/2024) with four lines: milk at lunch (line 2),
    // bread and milk at breakfast (lines 3 and 5), apple at dinner (line 7).
    void Guardada() {
        DistribucionGuardada(1, Paciente, QStringLiteral("2024-04-01"), 10, QStringLiteral("Plan guardado"));
        LineaDiaria(1, 7, 3, 200, 2, QStringLiteral("1 taza"));
        LineaDiaria(1, 8, 1, 50, 3, QStringLiteral("1 rebanada"));
        LineaDiaria(1, 7, 1, 100, 5);
        LineaDiaria(1, 9, 5, 150, 7);
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        DistribucionPrueba::Alimentos();
        TablaDelPaciente();
    }
    void cleanup() {
        Prueba::QuitaFalla();
        Permisos::LimpiaFlags();
        Ventanas::DescargaTodas();
        CierraCaso();
    }

    // ---- Opening ----

    // The launcher opens it by name; a patient without distributions gets "Tabla Directa"
    // with the whole catalogue, the reserved food included, and no lines.
    void abreSinDistribuciones() {
        RegistraPantallasDistribucion();
        IdPadronActual = QString::number(Paciente);
        f = qobject_cast<frmTablaDiaria*>(Ventanas::AbrePantalla(QStringLiteral("frmTablaDiaria")));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral(" Distribución Diaria de Alimentos."));
        QCOMPARE(Texto("txtConsulta_3"), QStringLiteral("PEREZ"));
        QCOMPARE(Texto("txtConsulta_8"), QStringLiteral("35"));
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 0);
        QCOMPARE(Cbo("cboCal")->currentText(), QStringLiteral("Tabla Directa"));
        QCOMPARE(Cbo("cboId")->currentText(), QStringLiteral("0"));
        QCOMPARE(Texto("txtCalorias"), QStringLiteral("0"));
        QCOMPARE(Alimentos(), (QStringList{"0||0", "7|Leche entera|0", "8|Pan francés|0", "9|Manzana|0",
                                           "11|Leche d'avena 1%|0"}));
        QCOMPARE(TablasPrueba::Fila(Flex(), 0),
                 (QStringList{"IdAlimento", "", "Alimento", "Cant.", "Unidad"}));
        QCOMPARE(TablasPrueba::Fila(Flex1(), 0),
                 (QStringList{"IdAlimento", "Alimento", "", "Cant.", "IdDiaria", "Linea", "Descri", "Orden",
                              "Equivalencia"}));
        for (int c : {0, 1, 4})
            QCOMPARE(Flex()->ColWidth(c), 0);
        for (int c : {0, 4, 5, 6, 7, 8})
            QCOMPARE(Flex1()->ColWidth(c), 0);
        QCOMPARE(Flex1()->columnWidth(1), Px(4300));
        QCOMPARE(Vista(), QStringList{QString()});
        QVERIFY(W<QRadioButton>("Opt2")->isChecked());
        QCOMPARE(Cbo("cboDis")->currentText(), QString());
        QCOMPARE(Cbo("cboDis")->count(), 6);
        QCOMPARE(Totales(), QStringList(4, QStringLiteral("0")));
        QVERIFY(msg->vistos.isEmpty());
        Pulsa("cmdEliminar");
        Pulsa("cmdEqui");
        QCOMPARE(Mensajes(), QStringList(2, Con("Seleccione registro", 64, TituloMensajes)));
    }

    // Without a current patient the screen opens empty: no header, list or foods.
    void abreSinPaciente() {
        Abre(QStringLiteral("0"));
        QCOMPARE(Texto("txtConsulta_3"), QString());
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 0);
        QCOMPARE(Alimentos(), QStringList{"||"});
        QVERIFY(msg->vistos.isEmpty());
    }

    // A patient number with no register row: the header says so and nothing loads.
    void pacienteInexistente() {
        Abre(QStringLiteral("55555555"));
        QCOMPARE(Mensajes(), QStringList{Con("Código no se encuentra", 48, TituloMensajes)});
        QCOMPARE(Texto("txtConsulta_3"), QString());
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 0);
    }

    // The newest distribution loads: its boxes, its source with its real energy, the free
    // amount of every table food and every line under its intake's heading with the day's
    // totals; picking another one in the list loads it.
    void cargaLaMasReciente() {
        DistribucionGuardada(2, Paciente, QStringLiteral("2024-01-10"), 0, QStringLiteral("Directa"));
        LineaDiaria(2, 11, 6, 30, 1);
        Guardada();
        Abre();
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 2);
        QCOMPARE(Texto("Text1"), QStringLiteral("1"));
        QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("Plan guardado"));
        QCOMPARE(W<QDateEdit>("DT1")->date(), QDate(2024, 4, 1));
        QCOMPARE(Cbo("cboCal")->currentText(), QStringLiteral("16/03/2024 - 2000 Cal."));
        QCOMPARE(Cbo("cboId")->currentText(), QStringLiteral("10"));
        QCOMPARE(Texto("txtCalorias"), QStringLiteral("800"));
        // Milk: 500 less 200 and 100 in two intakes.
        QCOMPARE(Alimentos(), (QStringList{"7|Leche entera|200", "8|Pan francés|100", "9|Manzana|50"}));
        QCOMPARE(Vista(), (QStringList{"[Desayuno]", "8|50|3", "7|100|5", "[Almuerzo]", "7|200|2", "[Cena]",
                                       "9|150|7"}));
        QCOMPARE(TextoLinea(2), QStringLiteral("Pan francés  (50 grs.)  1 rebanada"));
        QCOMPARE(TextoLinea(3), QStringLiteral("Leche entera  (100 ml.)  "));
        QCOMPARE(Flex1()->rowHeight(0), Px(280));
        // 50 g bread, 300 ml milk, 150 g apple.
        QCOMPARE(Totales(), (QStringList{"62,8", "14,1", "11,4", "396"}));
        QCOMPARE(Texto("lblPor"), QStringLiteral("0"));
        QCOMPARE(Texto("lblTotal"), QStringLiteral("800"));
        QVERIFY(W<QRadioButton>("Opt2")->isChecked());
        // The heading: bold white on its colour.
        Flex1()->Row(1);
        Flex1()->Col(1);
        QVERIFY(Flex1()->CellFontBold());
        QCOMPARE(Flex1()->CellForeColor(), QColor(Qt::white));
        QCOMPARE(Flex1()->CellBackColor(), Dibujos::ColorVB(0xA68753));
        AbmPrueba::ClicFila(f, QStringLiteral("DG1"), 1);
        QCOMPARE(Texto("Text1"), QStringLiteral("2"));
        QCOMPARE(Cbo("cboCal")->currentText(), QStringLiteral("Tabla Directa"));
        QCOMPARE(Texto("txtCalorias"), QStringLiteral("0"));
        QCOMPARE(Libres(), QStringList(5, QStringLiteral("0")));
        QCOMPARE(Vista(), (QStringList{"[Colación]", "11|30|1"}));
        QCOMPARE(Texto("lblTotal"), QStringLiteral("0"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // A distribution without lines shows an empty view with zero totals, also right after
    // one with lines.
    void sinLineasTrasOtra() {
        Guardada();
        DistribucionGuardada(3, Paciente, QStringLiteral("2023-01-01"), 10);
        Abre();
        QCOMPARE(Vista().size(), 7);
        AbmPrueba::ClicFila(f, QStringLiteral("DG1"), 1);
        QCOMPARE(Vista(), QStringList{QString()});
        QCOMPARE(Totales(), QStringList(4, QStringLiteral("0")));
        QCOMPARE(Libres(), (QStringList{"500", "150", "200"}));
    }

    // ---- Modes and rights ----

    void modos() {
        Guardada();
        Abre();
        auto usables = [this](const QStringList& nombres) {
            QStringList r;
            for (const QString& n : nombres)
                if (AbmPrueba::Usable(f, n)) r << n;
            return r;
        };
        const QStringList todos = {"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir", "cmdEqui",
                                   "cmdSalir",   "DG1",          "cmdAceptar",  "cmdCancelar", "DT1",
                                   "cboCal",     "txtFields_1",  "XpBs1",       "XpBs3",       "cmdSube",
                                   "cmdBaja",    "cboDis",       "Opt1",        "txtFiltro",   "txtCantidad"};
        const QStringList siempre = {"cboDis", "Opt1", "txtFiltro", "txtCantidad"};
        QCOMPARE(usables(todos), (QStringList{"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir",
                                              "cmdEqui", "cmdSalir", "DG1"} +
                                  siempre));
        Pulsa("cmdModificar");
        // An edit keeps the source.
        QCOMPARE(usables(todos), (QStringList{"cmdAceptar", "cmdCancelar", "DT1", "txtFields_1", "XpBs1",
                                              "XpBs3", "cmdSube", "cmdBaja"} +
                                  siempre));
        Pulsa("cmdCancelar");
        Pulsa("cmdAgregar");
        QVERIFY(AbmPrueba::Usable(f, QStringLiteral("cboCal")));
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("2"));
        QCOMPARE(W<QDateEdit>("DT1")->date(), QDate::currentDate());
        QCOMPARE(Cbo("cboCal")->currentText(), QString());
        QCOMPARE(Alimentos(), QStringList{"||"});
        QCOMPARE(Vista(), QStringList{QString()});
        QCOMPARE(Texto("txtCantidad"), QStringLiteral("0"));
        QVERIFY(msg->vistos.isEmpty());
    }

    void derechos_data() {
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QVariantList>("derechos"); // Guardar, Editar, Eliminar, Imprimir
        QTest::addColumn<QStringList>("habilitados");
        QTest::newRow("todos") << "frmTablaDiaria" << QVariantList{1, 1, 1, 1}
                               << QStringList{"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir"};
        QTest::newRow("solo ver e imprimir")
            << "frmTablaDiaria" << QVariantList{0, 0, 0, 1} << QStringList{"cmdImprimir"};
        QTest::newRow("nulos no valen") << "FRMTABLADIARIA " << QVariantList{1, QVariant(), 1, QVariant()}
                                        << QStringList{"cmdAgregar", "cmdEliminar"};
        QTest::newRow("fila de otra pantalla")
            << "frmTabla" << QVariantList{0, 0, 0, 0}
            << QStringList{"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir"};
    }
    void derechos() {
        QFETCH(QString, origen);
        QFETCH(QVariantList, derechos);
        QFETCH(QStringList, habilitados);
        AbmPrueba::Derechos(origen, derechos[0], derechos[1], derechos[2], derechos[3]);
        Abre();
        QStringList r;
        for (const char* b : {"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir"})
            if (AbmPrueba::Habilitado(f, QString::fromLatin1(b))) r << QString::fromLatin1(b);
        QCOMPARE(r, habilitados);
        // Rights changed meanwhile reach the screen at its next change of mode.
        if (!habilitados.contains(QStringLiteral("cmdAgregar"))) return;
        AbmPrueba::Derechos(QStringLiteral("frmTablaDiaria"), 1, 1, 0, 0);
        Pulsa("cmdAgregar");
        QVERIFY(!AbmPrueba::Habilitado(f, QStringLiteral("cmdAgregar")));
        Pulsa("cmdCancelar");
        QVERIFY(AbmPrueba::Habilitado(f, QStringLiteral("cmdModificar")));
        QVERIFY(!AbmPrueba::Habilitado(f, QStringLiteral("cmdEliminar")));
    }

    // A user without the edit right never loads a saved distribution from the list.
    void sinDerechoDeEditarNoCarga() {
        Guardada();
        AbmPrueba::Derechos(QStringLiteral("frmTablaDiaria"), 1, 0, 1, 1);
        Abre();
        QCOMPARE(Texto("Text1"), QString());
        QCOMPARE(Cbo("cboCal")->currentText(), QStringLiteral("Tabla Directa"));
        QCOMPARE(Vista(), QStringList{QString()});
        AbmPrueba::ClicFila(f, QStringLiteral("DG1"), 0);
        QCOMPARE(Texto("Text1"), QString());
        QCOMPARE(AbmPrueba::Caja(f, 0), QString());
    }

    // ---- Placing foods ----

    // A new distribution: the table's foods with their full amounts, the intake's share of
    // its real energy, lines placed within the free amounts, both views and their totals,
    // then the save, confirmed only once committed, and the saved distribution shown.
    void nuevaDistribucion() {
        TablasPrueba::Porcion(7, 200, 250, 1, QStringLiteral("taza"));
        Abre();
        Pulsa("cmdAgregar");
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("1"));
        EligeFuente(FuenteTabla);
        QCOMPARE(Cbo("cboId")->currentText(), QStringLiteral("10"));
        QCOMPARE(Texto("txtCalorias"), QStringLiteral("800"));
        QCOMPARE(Alimentos(), (QStringList{"7|Leche entera|500", "8|Pan francés|150", "9|Manzana|200"}));
        EligeIngesta(QStringLiteral("Desayuno"));
        QVERIFY(W<QRadioButton>("Opt1")->isChecked());
        QCOMPARE(Texto("lblPor"), QStringLiteral("20"));
        QCOMPARE(Texto("lblTotal"), QStringLiteral("160,00"));
        Agrega(1, QStringLiteral("200"));
        QCOMPARE(Vista(), QStringList{"7|200|1"});
        QCOMPARE(TextoLinea(1), QStringLiteral("Leche entera: (200 ml.) 1 taza"));
        QCOMPARE(Libres(), (QStringList{"300", "150", "200"}));
        QCOMPARE(Totales(), (QStringList{"9,4", "6,4", "6,6", "122"}));
        // All that is left of a food, as typed.
        Agrega(2, QStringLiteral("150,0"));
        QCOMPARE(TextoLinea(2), QStringLiteral("Pan francés: (150,0 grs.) "));
        QCOMPARE(Libres(), (QStringList{"300", "0", "200"}));
        QCOMPARE(Texto("txtCantidad"), QStringLiteral("150,0"));
        EligeIngesta(QStringLiteral("Almuerzo"));
        QCOMPARE(Vista(), QStringList{QString()});
        QCOMPARE(Totales(), QStringList(4, QStringLiteral("0")));
        QCOMPARE(Texto("lblTotal"), QStringLiteral("240,00"));
        Agrega(3, QStringLiteral("0,5"));
        QCOMPARE(Vista(), QStringList{"9|0,5|3"});
        QCOMPARE(Totales(), (QStringList{"0,07", "0", "0", "0,26"}));
        Pulsa("Opt2");
        QCOMPARE(Cbo("cboDis")->currentText(), QString());
        QCOMPARE(Texto("lblPor"), QStringLiteral("0"));
        QCOMPARE(Texto("lblTotal"), QStringLiteral("800"));
        QCOMPARE(Vista(), (QStringList{"[Desayuno]", "7|200|1", "8|150,0|2", "[Almuerzo]", "9|0,5|3"}));
        QCOMPARE(Totales(), (QStringList{"93,47", "19,9", "11,1", "527,26"}));
        AbmPrueba::Escribe(f, 1, QStringLiteral("Plan de prueba"));
        W<QDateEdit>("DT1")->setDate(QDate(2024, 4, 2));
        int comprometidas = -1;
        msg->alVer = [&](const QString& texto) {
            if (texto == QStringLiteral("Operación realizada"))
                comprometidas = int(Prueba::CuentaDesdeOtraConexion(
                    *entorno,
                    QStringLiteral("SELECT COUNT(*) FROM nTablaDiariaDetalles WHERE IdRegistro = 1")));
        };
        Pulsa("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{Con("Operación realizada", 64, TituloMensajes)});
        QCOMPARE(comprometidas, 3);
        QCOMPARE(Guardado(1), (QStringList{"1", "Plan de prueba", "2024-04-02", QString::number(Paciente),
                                           "10", "1", "7|1|200|1 taza|1", "8|1|150||2", "9|3|0.5||3"}));
        // Shown as stored.
        QVERIFY(!f->EstaAgregando());
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 1);
        QCOMPARE(Texto("Text1"), QStringLiteral("1"));
        QCOMPARE(Vista(), (QStringList{"[Desayuno]", "7|200|1", "8|150|2", "[Almuerzo]", "9|0,5|3"}));
        QCOMPARE(TextoLinea(2), QStringLiteral("Leche entera  (200 ml.)  1 taza"));
        QCOMPARE(Libres(), (QStringList{"300", "0", "199,5"}));
    }

    // The add's refusals, in their order, each with the critical icon under TituloMensajes,
    // the focus to the intake list and nothing placed.
    void rechazos_data() {
        QTest::addColumn<QString>("fuente");
        QTest::addColumn<QString>("ingesta");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("vacia") << FuenteTabla << "Cena"
                               << ""
                               << ""
                               << "Ingrese Cantidad";
        QTest::newRow("cero") << FuenteTabla << ""
                              << ""
                              << "0"
                              << "Ingrese Cantidad";
        QTest::newRow("dos separadores") << "Tabla Directa"
                                         << "Cena"
                                         << ""
                                         << "1,2,3"
                                         << "Ingrese Cantidad";
        QTest::newRow("superior") << FuenteTabla << ""
                                  << ""
                                  << "500,01"
                                  << "Cantidad superior";
        QTest::newRow("sin filas con tabla") << FuenteTabla << "Cena"
                                             << "zzz"
                                             << "1"
                                             << "Cantidad superior";
        QTest::newRow("sin ingesta") << FuenteTabla << ""
                                     << ""
                                     << "100"
                                     << "Ingrese momento del dia";
        QTest::newRow("sin filas directa") << "Tabla Directa"
                                           << "Cena"
                                           << "zzz"
                                           << "1"
                                           << "Seleccione un alimento";
    }
    void rechazos() {
        QFETCH(QString, fuente);
        QFETCH(QString, ingesta);
        QFETCH(QString, filtro);
        QFETCH(QString, cantidad);
        QFETCH(QString, mensaje);
        Abre();
        Pulsa("cmdAgregar");
        EligeFuente(fuente);
        if (!ingesta.isEmpty()) EligeIngesta(ingesta);
        W<QLineEdit>("txtFiltro")->setText(filtro);
        if (filtro.isEmpty()) Clic(Flex(), 2, 2);
        const QStringList libres = Libres();
        W<QLineEdit>("txtCantidad")->setText(cantidad);
        W<QLineEdit>("txtFiltro")->setFocus();
        Pulsa("XpBs1");
        QCOMPARE(Mensajes(), QStringList{Con(qPrintable(mensaje), 16, TituloMensajes)});
        QCOMPARE(f->focusWidget(), Cbo("cboDis"));
        QVERIFY(f->Almacen().Vacio());
        QCOMPARE(Vista(), QStringList{QString()});
        QCOMPARE(Libres(), libres);
        QCOMPARE(Totales(), QStringList(4, QStringLiteral("0")));
    }

    // Right after "Ver todas las ingestas" no intake is chosen: the add is refused until one is.
    void agregarTrasVerTodas() {
        Abre();
        Pulsa("cmdAgregar");
        EligeFuente(FuenteTabla);
        EligeIngesta(QStringLiteral("Cena"));
        Pulsa("Opt2");
        Agrega(1, QStringLiteral("10"));
        QCOMPARE(msg->Textos(), QStringList{"Ingrese momento del dia"});
        // The single-intake view stays empty while no intake is chosen.
        Pulsa("Opt1");
        QCOMPARE(Cbo("cboIdDis")->currentText(), QStringLiteral("0"));
        QCOMPARE(Vista(), QStringList{QString()});
        QVERIFY(f->Almacen().Vacio());
    }

    // The amount box takes digits and the workstation's separator only; Enter adds only in
    // edit mode.
    void cajaDeCantidad() {
        Abre();
        auto* caja = W<QLineEdit>("txtCantidad");
        caja->clear();
        Prueba::Teclea(caja, QStringLiteral("1.5"));
        QCOMPARE(caja->text(), QStringLiteral("1,5"));
        Prueba::Teclea(caja, QStringLiteral("x"));
        QCOMPARE(caja->text(), QStringLiteral("1,5"));
        QCOMPARE(Mensajes(), QStringList{Con("El valor debe ser un número", 16, QStringLiteral("Atención"))});
        msg->Limpia();
        EligeIngesta(QStringLiteral("Cena"));
        Clic(Flex(), 2, 2);
        caja->setText(QStringLiteral("5"));
        Prueba::PulsaTecla(caja, Qt::Key_Return);
        QVERIFY(f->Almacen().Vacio());
        QVERIFY(msg->vistos.isEmpty());
        // The intake and source lists take no typing.
        Prueba::Teclea(Cbo("cboDis"), QStringLiteral("M"));
        QCOMPARE(Cbo("cboDis")->currentText(), QStringLiteral("Cena"));
        Pulsa("cmdAgregar");
        Prueba::Teclea(Cbo("cboCal"), QStringLiteral("Tab"));
        QCOMPARE(Cbo("cboCal")->currentText(), QString());
    }

    // "Tabla Directa": any positive amount, the free column stays 0 and the intake's share
    // is 0 for every intake.
    void tablaDirecta() {
        Abre();
        Pulsa("cmdAgregar");
        EligeFuente(QStringLiteral("Tabla Directa"));
        QCOMPARE(Texto("txtCalorias"), QStringLiteral("0"));
        EligeIngesta(QStringLiteral("Almuerzo"));
        QCOMPARE(Texto("lblTotal"), QStringLiteral("0"));
        Agrega(3, QStringLiteral("12345,5"));
        QCOMPARE(TextoLinea(1), QStringLiteral("Pan francés: (12345,5 grs.) "));
        QCOMPARE(Libres(), QStringList(5, QStringLiteral("0")));
        QVERIFY(msg->vistos.isEmpty());
    }

    // An amount whose totals overflow (a valid number of 15 figures) never reaches the stored
    // distribution: placed, it adds nothing and the totals stay; stored so before, the save
    // refuses the distribution and shows the line, which once removed lets it be saved.
    void cantidadQueDesborda_data() {
        QTest::addColumn<bool>("guardada");
        QTest::newRow("al colocarla") << false;
        QTest::newRow("guardada antes") << true;
    }
    void cantidadQueDesborda() {
        QFETCH(bool, guardada);
        const QString grande = QStringLiteral("100000000000000");
        if (!guardada) {
            Abre();
            Pulsa("cmdAgregar");
            EligeFuente(QStringLiteral("Tabla Directa"));
            EligeIngesta(QStringLiteral("Almuerzo"));
            Agrega(2, QStringLiteral("100"));
            const QStringList vista = Vista(), almacen = Almacen(), totales = Totales();
            msg->Limpia();
            Agrega(3, grande);
            QCOMPARE(Mensajes(), QStringList{Con("Desbordamiento", Msg::vbCritical, TituloMensajes)});
            QCOMPARE(Vista(), vista);
            QCOMPARE(Almacen(), almacen);
            QCOMPARE(Totales(), totales);
            msg->Limpia();
            Pulsa("cmdAceptar");
            QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
            QCOMPARE(LineasGuardadas(1).size(), 1);
            return;
        }
        DistribucionGuardada(1, Paciente, QStringLiteral("2024-04-01"), 0, QStringLiteral("Plan guardado"));
        LineaDiaria(1, 8, 1, 1e14, 1);
        LineaDiaria(1, 7, 1, 200, 2);
        const QStringList antes = Guardado(1);
        Abre();
        QCOMPARE(Vista(), (QStringList{"[Desayuno]", "8|" + grande + "|1", "7|200|2"}));
        QCOMPARE(msg->Textos(), QStringList{"Desbordamiento"});
        Pulsa("cmdModificar");
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{Con("Desbordamiento", Msg::vbCritical, TituloMensajes)});
        QCOMPARE(Guardado(1), antes);
        QVERIFY(W<QPushButton>("cmdAceptar")->isEnabled());
        QCOMPARE(Flex1()->Row(), 2);
        // Without it the distribution is saved.
        Clic(Flex1(), 2, 2);
        Pulsa("XpBs3");
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(LineasGuardadas(1).size(), 1);
    }

    // Choosing another source while adding drops the lines placed so far and their totals.
    void otraFuenteVaciaLasLineas() {
        Abre();
        Pulsa("cmdAgregar");
        EligeFuente(FuenteTabla);
        EligeIngesta(QStringLiteral("Desayuno"));
        Agrega(1, QStringLiteral("100"));
        QCOMPARE(Texto("lblC"), QStringLiteral("61"));
        EligeFuente(QStringLiteral("Tabla Directa"));
        QVERIFY(f->Almacen().Vacio());
        QCOMPARE(Vista(), QStringList{QString()});
        QCOMPARE(Totales(), QStringList(4, QStringLiteral("0")));
        QCOMPARE(Texto("lblTotal"), QStringLiteral("0"));
        QCOMPARE(Alimentos().size(), 5);
    }

    // ---- Marks, removals and moves ----

    // Three marked lines go from view and store and give their amounts back; headings take
    // no mark and stay until the view is rebuilt; the only line removed leaves an empty row.
    void marcaYQuita() {
        Guardada();
        Abre();
        Pulsa("cmdModificar");
        // In the all-intakes view: a heading takes no mark.
        Clic(Flex1(), 1, 2);
        QVERIFY(!Marcada(1));
        for (int fila : {2, 3, 5})
            Clic(Flex1(), fila, 2);
        Clic(Flex1(), 7, 2);
        Clic(Flex1(), 7, 2);
        QVERIFY(Marcada(2) && Marcada(3) && Marcada(5) && !Marcada(7));
        Pulsa("XpBs3");
        QCOMPARE(Vista(), (QStringList{"[Desayuno]", "[Almuerzo]", "[Cena]", "9|150|7"}));
        QCOMPARE(Almacen(), QStringList{"9|150|5|7"});
        QCOMPARE(Libres(), (QStringList{"500", "150", "50"}));
        QCOMPARE(Totales(), (QStringList{"20,7", "0", "0", "78"}));
        Pulsa("Opt2");
        QCOMPARE(Vista(), (QStringList{"[Cena]", "9|150|7"}));
        // The last line.
        Clic(Flex1(), 2, 2);
        Pulsa("XpBs3");
        QCOMPARE(Vista(), (QStringList{"[Cena]"}));
        Pulsa("Opt2");
        QCOMPARE(Vista(), QStringList{QString()});
        QVERIFY(f->Almacen().Vacio());
        QCOMPARE(Totales(), QStringList(4, QStringLiteral("0")));
        EligeIngesta(QStringLiteral("Cena"));
        Agrega(3, QStringLiteral("20"));
        Clic(Flex1(), 1, 2);
        Pulsa("XpBs3");
        QCOMPARE(Vista(), QStringList{QString()});
        QCOMPARE(Flex1()->Rows(), 2);
        QCOMPARE(Totales(), QStringList(4, QStringLiteral("0")));
        // An emptied store numbers from 1 again.
        Agrega(3, QStringLiteral("20"));
        QCOMPARE(Almacen(), QStringList{"9|20|5|1"});
    }

    // Store order A, B (breakfast), C (lunch), D (breakfast): moving B down in the breakfast
    // view gives A, D, B; the highlight follows; marks stay on their rows; C stays.
    void mueve() {
        Abre();
        Pulsa("cmdAgregar");
        EligeFuente(QStringLiteral("Tabla Directa"));
        EligeIngesta(QStringLiteral("Desayuno"));
        Agrega(2, QStringLiteral("1"));
        Agrega(3, QStringLiteral("2"));
        EligeIngesta(QStringLiteral("Almuerzo"));
        Agrega(4, QStringLiteral("3"));
        EligeIngesta(QStringLiteral("Desayuno"));
        Agrega(5, QStringLiteral("4"));
        QCOMPARE(Vista(), (QStringList{"7|1|1", "8|2|2", "11|4|4"}));
        Clic(Flex1(), 1, 2); // a mark on the first row
        Clic(Flex1(), 2, 1);
        QCOMPARE(Flex1()->Fondo(2, 1), Dibujos::ColorVB(0xFF8080));
        Pulsa("cmdBaja");
        QCOMPARE(Vista(), (QStringList{"7|1|1", "11|4|4", "8|2|2"}));
        QCOMPARE(Flex1()->Row(), 3);
        QCOMPARE(Flex1()->Fondo(3, 1), Dibujos::ColorVB(0xFF8080));
        QCOMPARE(Flex1()->Fondo(2, 1), ColorFondoVentana());
        QVERIFY(Marcada(1) && !Marcada(3));
        // The last row does not go down; up twice reaches the first row and stops there.
        Pulsa("cmdBaja");
        QCOMPARE(Vista(), (QStringList{"7|1|1", "11|4|4", "8|2|2"}));
        Pulsa("cmdSube");
        Pulsa("cmdSube");
        Pulsa("cmdSube");
        QCOMPARE(Vista(), (QStringList{"8|2|2", "7|1|1", "11|4|4"}));
        QVERIFY(Marcada(1));
        QCOMPARE(Almacen(), (QStringList{"8|2|1|2", "7|1|1|1", "9|3|3|3", "11|4|1|4"}));
        Pulsa("cmdBaja");
        Pulsa("Opt2");
        QCOMPARE(Vista(), (QStringList{"[Desayuno]", "7|1|1", "8|2|2", "11|4|4", "[Almuerzo]", "9|3|3"}));
        // The all-intakes view moves nothing.
        Clic(Flex1(), 2, 1);
        Pulsa("cmdBaja");
        QCOMPARE(Vista(), (QStringList{"[Desayuno]", "7|1|1", "8|2|2", "11|4|4", "[Almuerzo]", "9|3|3"}));
        // The save numbers the lines in store order, intake by intake.
        Pulsa("cmdAceptar");
        QCOMPARE(LineasGuardadas(1), (QStringList{"7|1|1||1", "8|1|2||2", "11|1|4||3", "9|3|3||4"}));
    }

    // ---- Filter and composition ----

    void filtro() {
        Guardada();
        Abre();
        W<QLineEdit>("txtFiltro")->setText(QStringLiteral("le"));
        // The table's lines only, with their free amounts.
        QCOMPARE(Alimentos(), QStringList{"7|Leche entera|200"});
        W<QLineEdit>("txtFiltro")->setText(QStringLiteral("  "));
        QCOMPARE(Alimentos().size(), 3);
        AbmPrueba::ClicFila(f, QStringLiteral("DG1"), 0);
        Pulsa("cmdAgregar");
        EligeFuente(QStringLiteral("Tabla Directa"));
        W<QLineEdit>("txtFiltro")->setText(QStringLiteral("leche d'"));
        QCOMPARE(Alimentos(), QStringList{"11|Leche d'avena 1%|0"});
        W<QLineEdit>("txtFiltro")->setText(QStringLiteral("le"));
        // By their place in the group.
        QCOMPARE(Alimentos(), (QStringList{"11|Leche d'avena 1%|0", "7|Leche entera|0"}));
        W<QLineEdit>("txtFiltro")->setText(QStringLiteral("_eche"));
        QCOMPARE(Alimentos(), QStringList{"||"});
        QVERIFY(msg->vistos.isEmpty());
    }

    // A double click on a food shows its composition, modally; a row without a food shows
    // nothing. A click puts the food's free amount into the amount box.
    void composicion() {
        RegistraPantallasAlimentos();
        Guardada();
        Abre();
        Clic(Flex(), 2, 2);
        QCOMPARE(Texto("txtCantidad"), QStringLiteral("100"));
        QString vista;
        Prueba::ContestaModal([&vista](QWidget* w) {
            vista = w->objectName();
            w->close();
        });
        const QRect r = Flex()->visualRect(Flex()->model()->index(1, 2));
        QTest::mouseDClick(Flex()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(vista, QStringLiteral("frmAlimentosComponentes"));
        QCOMPARE(CodigoAlimento, QStringLiteral("8"));
        QVERIFY(VuelveDeDialogo);
        W<QLineEdit>("txtFiltro")->setText(QStringLiteral("zzz"));
        CodigoAlimento.clear();
        Pulsa("XpBs2");
        QCOMPARE(CodigoAlimento, QString());
        QVERIFY(msg->vistos.isEmpty());
    }

    // ---- Totals from memory ----

    // After every change, made one by one, the totals shown are those of the view's rows
    // worked out afresh from the catalogue, to the last digit: the worked example, a stored
    // distribution edited, and 160 lines of "Tabla Directa" over four intakes with their
    // removals, moves and views.
    void totalesLineaPorLinea_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("guardada");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<int>("lineas"); // in the store at the end
        Prueba::PorLocale("ejemplo de la tabla", [](QTestData& d) {
            d << false << QStringList{"nueva:tabla",     "ingesta:Desayuno",
                                      "agrega:1;200",    "agrega:2;150,0",
                                      "agrega:1;400",    "ingesta:Almuerzo",
                                      "agrega:3;0,5",    "agrega:1;12,75",
                                      "todas",           "ingesta:Desayuno",
                                      "sube:2",          "quita:1",
                                      "agrega:1;100,05", "todas",
                                      "quita:2,5"}
              << QStringList{"Cantidad superior"} << 2;
        });
        Prueba::PorLocale("otra tras la guardada", [](QTestData& d) {
            d << true << QStringList{"ingesta:Desayuno", "nueva:tabla", "agrega:1;100", "agrega:2;20"}
              << QStringList{} << 2;
        });
        Prueba::PorLocale("distribucion guardada", [](QTestData& d) {
            d << true << QStringList{"editar",  "ingesta:Desayuno", "agrega:1;50",      "baja:1",
                                     "quita:3", "ingesta:Cena",     "agrega:3;20",      "agrega:3;0,125",
                                     "todas",   "quita:1,3",        "ingesta:Almuerzo", "agrega:2;7,5"}
              << QStringList{} << 6;
        });
        QStringList muchas{"nueva:directa"};
        const char* const ingestas[] = {"Desayuno", "Almuerzo", "Merienda", "Cena"};
        for (int k = 0; k < 160; ++k) {
            if (k % 40 == 0) muchas << QStringLiteral("ingesta:") + QString::fromUtf8(ingestas[k / 40]);
            muchas << QStringLiteral("agrega:%1;%2,%3")
                          .arg(2 + k % 4)
                          .arg(k % 97 + 1)
                          .arg(k * 37 % 100, 2, 10, QLatin1Char('0'));
        }
        muchas << "quita:1,7,40"
               << "sube:5"
               << "baja:9"
               << "todas"
               << "quita:2,100,150"
               << "ingesta:Desayuno"
               << "agrega:5;0,05"
               << "todas";
        Prueba::PorLocale("160 lineas",
                          [muchas](QTestData& d) { d << false << muchas << QStringList{} << 155; });
    }
    void totalesLineaPorLinea() {
        QFETCH(QString, locale);
        QFETCH(bool, guardada);
        QFETCH(QStringList, pasos);
        QFETCH(QStringList, mensajes);
        QFETCH(int, lineas);
        Prueba::EstableceLocale(locale);
        if (guardada) Guardada();
        Abre();
        QCOMPARE(Totales(), Recalculadas());
        for (const QString& paso : pasos) {
            Cambia(paso);
            const QStringList mostradas = Totales(), recalculadas = Recalculadas();
            QVERIFY2(mostradas == recalculadas, qPrintable(QStringLiteral("%1: %2 en vez de %3")
                                                               .arg(paso, mostradas.join(QLatin1Char(' ')),
                                                                    recalculadas.join(QLatin1Char(' ')))));
        }
        QCOMPARE(msg->Textos(), mensajes);
        QCOMPARE(f->Almacen().Cantidad(), lineas);
    }

    // A change of the lines reads no food's values again: a catalogue changed behind the
    // screen (by another workstation) shows only in a food placed since, until an activation
    // drops what was read and the next totals read every food again.
    void valoresLeidosUnaVez() {
        Abre();
        for (const char* paso : {"nueva:directa", "ingesta:Desayuno", "agrega:2;200", "agrega:3;50"})
            Cambia(QString::fromLatin1(paso));
        const Composicion::ValoresAlimentos antes = TablaDiaria::Valores({7, 8, 9, 11});
        Ejecuta(QStringLiteral(
            "UPDATE nAlimentosComponentes SET Valor = Valor * 2 WHERE IdAlimento IN (7, 8, 9)"));
        const auto leidos = [&antes](const QList<qint64>&) { return antes; };
        // Milk again, a line removed, another intake and back.
        Agrega(2, QStringLiteral("100"));
        QCOMPARE(Totales(), Recalculadas(leidos));
        QVERIFY(Totales() != Recalculadas());
        Clic(Flex1(), 1, 2);
        Pulsa("XpBs3");
        QCOMPARE(Totales(), Recalculadas(leidos));
        EligeIngesta(QStringLiteral("Almuerzo"));
        EligeIngesta(QStringLiteral("Desayuno"));
        QCOMPARE(Vista(), (QStringList{"8|50|2", "7|100|3"}));
        QCOMPARE(Totales(), Recalculadas(leidos));
        QVERIFY(Totales() != Recalculadas());
        // The apple, new to the screen, is read as it stands now.
        Agrega(4, QStringLiteral("150"));
        QCOMPARE(Totales(), Recalculadas([&antes](const QList<qint64>&) {
                     Composicion::ValoresAlimentos r = antes;
                     r[9] = TablaDiaria::Valores({9}).value(9);
                     return r;
                 }));
        // Back from another window of the program every food is read again.
        Prueba::OtraVentana otra;
        QVERIFY(otra.VaYVuelve(f));
        Pulsa("Opt2");
        QCOMPARE(Vista(), (QStringList{"[Desayuno]", "8|50|2", "7|100|3", "9|150|4"}));
        QCOMPARE(Totales(), Recalculadas());
        QVERIFY(Totales() != Recalculadas(leidos));
        QVERIFY(msg->vistos.isEmpty());
    }

    // ---- Saving ----

    // A failure in the middle of the save leaves what is stored as it was and the screen in
    // edit mode with header, source and lines as entered.
    void fallaALaMitad_data() {
        QTest::addColumn<bool>("nueva");
        QTest::newRow("nueva") << true;
        QTest::newRow("editada") << false;
    }
    void fallaALaMitad() {
        QFETCH(bool, nueva);
        Guardada();
        Abre();
        if (nueva) {
            Coloca();
        } else {
            Pulsa("cmdModificar");
            EligeIngesta(QStringLiteral("Almuerzo"));
            Agrega(3, QStringLiteral("10"));
            Pulsa("Opt2");
        }
        AbmPrueba::Escribe(f, 1, QStringLiteral("Cambiada"));
        const QStringList vista = Vista(), almacen = Almacen(), libres = Libres();
        const QStringList antes = Guardado(1);
        const int registro = nueva ? 2 : 1;
        Prueba::Falla(QStringLiteral("nTablaDiariaDetalles"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.IdAlimento = 9"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY2(msg->Ultimo().texto.contains(QLatin1String("fallo forzado")),
                 qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(Guardado(1), antes);
        QCOMPARE(Guardado(2), QStringList());
        QVERIFY(AbmPrueba::Habilitado(f, QStringLiteral("cmdAceptar")));
        QCOMPARE(nueva, f->EstaAgregando());
        QCOMPARE(AbmPrueba::Caja(f, 0), QString::number(registro));
        QCOMPARE(AbmPrueba::Caja(f, 1), QStringLiteral("Cambiada"));
        QCOMPARE(Cbo("cboCal")->currentText(),
                 nueva ? FuenteTabla : QStringLiteral("16/03/2024 - 2000 Cal."));
        QCOMPARE(Vista(), vista);
        QCOMPARE(Almacen(), almacen);
        QCOMPARE(Libres(), libres);
        // Saved again once the database takes it.
        Prueba::QuitaFalla();
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(LineasGuardadas(registro).size(), almacen.size());
    }

    // "&Editar" and its save act only on a stored distribution.
    void editaSoloGuardada() {
        Abre();
        Pulsa("cmdAgregar");
        Pulsa("cmdCancelar");
        QCOMPARE(AbmPrueba::Caja(f, 0), QStringLiteral("1"));
        Pulsa("cmdModificar");
        QCOMPARE(Mensajes(), QStringList{Con("Seleccione registro", 64, TituloMensajes)});
        QVERIFY(!f->EstaModificando());
        // Removed by another workstation while it was being edited.
        delete f.data();
        Guardada();
        Abre();
        Pulsa("cmdModificar");
        Ejecuta(QStringLiteral("DELETE FROM nTablaDiaria WHERE IdRegistro = 1"));
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{Con("Seleccione registro", 64, TituloMensajes)});
        QVERIFY(f->EstaModificando());
        QCOMPARE(LineasGuardadas(1).size(), 4);
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nTablaDiaria")), 0);
    }

    // A saved distribution edited: lines renumbered 1 to n in intake order; an emptied
    // remark keeps the stored one; a line whose food left the table is not loaded, so the
    // save drops it.
    void editaYRenumera() {
        Guardada();
        LineaDiaria(1, 11, 3, 5, 9); // not in the table
        Abre();
        QCOMPARE(Vista().size(), 7);
        Pulsa("cmdModificar");
        AbmPrueba::Escribe(f, 1, QString());
        W<QDateEdit>("DT1")->setDate(QDate(2024, 5, 6));
        Clic(Flex1(), 3, 2);
        Pulsa("XpBs3");
        EligeIngesta(QStringLiteral("Desayuno"));
        Agrega(1, QStringLiteral("10"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Guardado(1),
                 (QStringList{"1", "Plan guardado", "2024-05-06", QString::number(Paciente), "10", "1",
                              "8|1|50|1 rebanada|1", "7|3|200|1 taza|2", "9|5|150||3", "7|1|10||4"}));
    }

    // A distribution saved with a date before another one's: the newest shows afterwards.
    void grabaAnteriorMuestraLaMasNueva() {
        Guardada();
        Abre();
        Pulsa("cmdAgregar");
        EligeFuente(QStringLiteral("Tabla Directa"));
        W<QDateEdit>("DT1")->setDate(QDate(2023, 1, 1));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Guardado(2).value(2), QStringLiteral("2023-01-01"));
        QCOMPARE(Texto("Text1"), QStringLiteral("1"));
        QCOMPARE(Vista().size(), 7);
    }

    // A save without a source is refused; a distribution without lines can be saved.
    void sinFuente() {
        Abre();
        Pulsa("cmdAgregar");
        Pulsa("cmdAceptar");
        QCOMPARE(Mensajes(),
                 QStringList{Con("Ingrese Distribución de Alimentos. ", 16, QStringLiteral("Error"))});
        QVERIFY(f->EstaAgregando());
        msg->Limpia();
        EligeFuente(QStringLiteral("Tabla Directa"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Guardado(1).mid(3), (QStringList{QString::number(Paciente), "0", "1"}));
    }

    // ---- Sources that no longer qualify ----

    // The stored table number stays; the source shows empty with "0" kcal and no foods, never
    // the source of the distribution shown before; lines of a table that still exists load.
    void fuenteQueYaNoCalifica() {
        Guardada();
        // Table 12 lost its energy record; table 13 was deleted with its lines.
        TablasPrueba::TablaGuardada(12, Paciente, QStringLiteral("2024-02-01"), 99);
        TablasPrueba::LineaGuardada(12, 8, 300, 1);
        DistribucionGuardada(2, Paciente, QStringLiteral("2024-03-01"), 12);
        LineaDiaria(2, 8, 1, 40, 1);
        DistribucionGuardada(3, Paciente, QStringLiteral("2024-02-01"), 13);
        LineaDiaria(3, 8, 1, 40, 1);
        Abre();
        QCOMPARE(Texto("txtCalorias"), QStringLiteral("800"));
        AbmPrueba::ClicFila(f, QStringLiteral("DG1"), 1);
        QCOMPARE(Cbo("cboCal")->currentText(), QString());
        QCOMPARE(Cbo("cboId")->currentText(), QStringLiteral("12"));
        QCOMPARE(Texto("txtCalorias"), QStringLiteral("0"));
        QCOMPARE(Texto("lblTotal"), QStringLiteral("0"));
        QCOMPARE(Alimentos(), QStringList{"||"});
        QCOMPARE(Vista(), (QStringList{"[Desayuno]", "8|40|1"}));
        // An edit keeps its table and its lines.
        Pulsa("cmdModificar");
        AbmPrueba::Escribe(f, 1, QStringLiteral("Sigue"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Guardado(2).mid(1),
                 (QStringList{"Sigue", "2024-03-01", QString::number(Paciente), "12", "1", "8|1|40||1"}));
        AbmPrueba::ClicFila(f, QStringLiteral("DG1"), 2);
        QCOMPARE(Cbo("cboId")->currentText(), QStringLiteral("13"));
        QCOMPARE(Cbo("cboCal")->currentText(), QString());
        QCOMPARE(Vista(), QStringList{QString()});
    }

    // ---- Delete ----

    void elimina() {
        Guardada();
        DistribucionGuardada(2, Paciente, QStringLiteral("2024-01-10"), 0);
        LineaDiaria(2, 11, 6, 30, 1);
        Abre();
        msg->Responde(Msg::vbNo);
        Pulsa("cmdEliminar");
        QCOMPARE(Mensajes(), QStringList{Con("¿Desea eliminar la distribución del día 01/04/2024 ?", 36,
                                             TituloMensajes)});
        QCOMPARE(LineasGuardadas(1).size(), 4);
        msg->Limpia();
        Pulsa("cmdEliminar");
        QCOMPARE(msg->Textos(), (QStringList{"¿Desea eliminar la distribución del día 01/04/2024 ?",
                                             "Operación realizada"}));
        QCOMPARE(Guardado(1), QStringList());
        QCOMPARE(LineasGuardadas(2).size(), 1);
        // The other one shows.
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 1);
        QCOMPARE(Texto("Text1"), QStringLiteral("2"));
        QCOMPARE(Vista(), (QStringList{"[Colación]", "11|30|1"}));
    }

    // ---- Print ----

    // The stored distribution prints with the nine columns' values, its title and heading;
    // changes not saved do not print; before any load the report is empty.
    void imprime() {
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Nombre = 'Dra. Gómez' WHERE IdUsuario = 1"));
        Guardada();
        Abre();
        const QString carpeta = entorno->Carpeta() + QStringLiteral("/pdf");
        QDir().mkpath(carpeta);
        ModCrystal::EstableceCarpetaPdfPruebas(carpeta);
        Pulsa("cmdModificar");
        Clic(Flex1(), 2, 2);
        Pulsa("XpBs3");
        Pulsa("cmdCancelar");
        Pulsa("cmdImprimir");
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("DistribucionDiaria.rpt"),
                                                        QStringLiteral("Distribución diaria de Alimentos."));
        for (const char* t : {"Consultorio Central", "Distribución diaria de Alimentos.", "PEREZ",
                              "Dra. Gómez", "Desayuno", "Almuerzo", "Cena", "Pan francés", "1 rebanada",
                              "Leche entera", "1 taza", "Manzana", "ml.", "grs.", "200", "150"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        for (int ingesta : {1, 3, 5})
            QVERIFY(QRegularExpression(QStringLiteral("Nº\\s+%1\\b").arg(ingesta)).match(texto).hasMatch());
        // By intake number: breakfast, lunch, dinner, each with its lines.
        QVERIFY(texto.indexOf(QStringLiteral("Desayuno")) < texto.indexOf(QStringLiteral("Pan francés")));
        QVERIFY(texto.indexOf(QStringLiteral("Almuerzo")) < texto.indexOf(QStringLiteral("1 taza")));
        QVERIFY(texto.indexOf(QStringLiteral("1 taza")) < texto.indexOf(QStringLiteral("Cena")));
        // The changes left by "&Cancelar" go when the distribution is picked again.
        QCOMPARE(Vista().size(), 6);
        AbmPrueba::ClicFila(f, QStringLiteral("DG1"), 0);
        QCOMPARE(Vista().size(), 7);
        QVERIFY(msg->vistos.isEmpty());
    }

    void imprimeSinCargar() {
        Abre(QStringLiteral("0"));
        const QString carpeta = entorno->Carpeta() + QStringLiteral("/pdf");
        QDir().mkpath(carpeta);
        ModCrystal::EstableceCarpetaPdfPruebas(carpeta);
        Pulsa("cmdImprimir");
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("DistribucionDiaria.rpt"),
                                                        QStringLiteral("Distribución diaria de Alimentos."));
        QVERIFY(texto.contains(QStringLiteral("Distribución diaria de Alimentos.")));
        QVERIFY(!texto.contains(QStringLiteral("Paciente:")));
        QVERIFY(msg->vistos.isEmpty());
    }

    // ---- The household-measure editor ----

    // Behind its gate the editor opens with the distribution's number; what it stores shows
    // here at the next activation and a later save keeps it.
    void equivalencias() {
        Guardada();
        const auto abierto = std::make_shared<bool>(false);
        Ventanas::DefinePantalla(QStringLiteral("frmTablaDiariaEqui"), [abierto] {
            *abierto = true;
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmTablaDiariaEqui"));
            return w;
        });
        Abre();
        Permisos::EstableceFlagMenu(QStringLiteral("MnuTablaDiariaEqui"), false);
        VuelveDeDialogo = false;
        Pulsa("cmdEqui");
        QCOMPARE(Mensajes(), QStringList{Con("Función deshabilitada para este Usuario", 16, TituloMensajes)});
        QVERIFY(!*abierto);
        QVERIFY(VuelveDeDialogo);
        msg->Limpia();
        Permisos::EstableceFlagMenu(QStringLiteral("MnuTablaDiariaEqui"), true);
        Pulsa("cmdEqui");
        QVERIFY(*abierto);
        QCOMPARE(CodigoElegido, QStringLiteral("1"));
        QVERIFY(msg->vistos.isEmpty());
        // The editor stores new texts; coming back from it shows them.
        Ejecuta(QStringLiteral("UPDATE nTablaDiariaDetalles SET Equivalencia = ? WHERE IdRegistro = 1 AND "
                               "IdAlimento = 7 AND IdDiaria = 1"),
                {QStringLiteral("½ vaso d'agua")});
        QWidget* editor = Ventanas::Busca(QStringLiteral("frmTablaDiariaEqui"));
        QVERIFY(editor);
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(TextoLinea(3), QStringLiteral("Leche entera  (100 ml.)  ½ vaso d'agua"));
        Pulsa("cmdModificar");
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(LineasGuardadas(1).value(1), QStringLiteral("7|1|100|½ vaso d'agua|2"));
    }

    // With the real editor: every activation after it was opened takes up the texts it
    // stored, by food and intake, into the stored lines only (a line placed since under a
    // removed line's number keeps its own); the parent's later save keeps them.
    void equivalenciasDelEditor() {
        RegistraPantallasDistribucion();
        Guardada();
        LineaDiaria(1, 9, 5, 10, 6);
        Abre();
        Permisos::EstableceFlagMenu(QStringLiteral("MnuTablaDiariaEqui"), true);
        Pulsa("cmdEqui");
        auto* editor =
            qobject_cast<FormularioEquivalencias*>(Ventanas::Busca(QStringLiteral("frmTablaDiariaEqui")));
        QVERIFY(editor);
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QCOMPARE(editor->Flex->Rows(), 6);
        // The parent removes stored line 7 and places the same food in the same intake: the new
        // line takes number 7 again.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        Pulsa("cmdModificar");
        Clic(Flex1(), 8, 2);
        Pulsa("XpBs3");
        EligeIngesta(QStringLiteral("Cena"));
        Agrega(3, QStringLiteral("20"));
        QVERIFY(Almacen().contains(QStringLiteral("9|20|5|7")));
        auto texto = [this](const QString& linea) {
            const Distribucion::Linea* l = f->Almacen().Busca(linea);
            return l ? l->equivalencia : QStringLiteral("<sin línea>");
        };
        const QString propio = texto(QStringLiteral("7"));
        QVERIFY(propio != QStringLiteral("1 manzana chica"));
        const struct {
            QList<int> filas;
            QString texto;
            QStringList esperado; // lines 2, 5, 6 and 7 of the store
        } pasos[] = {
            {{2, 5}, QStringLiteral("½ vaso d'agua"), {"1 taza", "½ vaso d'agua", "½ vaso d'agua", propio}},
            {{1, 4, 5},
             QStringLiteral("1 manzana chica"),
             {"1 manzana chica", "½ vaso d'agua", "1 manzana chica", propio}}};
        for (const auto& paso : pasos) {
            editor->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(editor));
            for (int fila : paso.filas) {
                Clic(editor->Flex, fila, 3);
                editor->txt->setText(paso.texto);
            }
            Prueba::Pulsa(editor, QStringLiteral("cmdAceptar"));
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
            QCOMPARE((QStringList{texto("2"), texto("5"), texto("6"), texto("7")}), paso.esperado);
        }
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QStringList guardadas;
        for (const QString& l : LineasGuardadas(1))
            guardadas << l.section(QLatin1Char('|'), 0, 3);
        guardadas.sort();
        QStringList esperadas{"7|1|100|½ vaso d'agua", "7|3|200|1 manzana chica", "8|1|50|1 rebanada",
                              "9|5|10|1 manzana chica", "9|5|20|" + (propio.isNull() ? QString() : propio)};
        esperadas.sort();
        QCOMPARE(guardadas, esperadas);
    }

    // ---- Layout ----

    // Within a 1024 x 768 screen; every caption and button text whole, nothing over
    // another; every amount whole in its column.
    void disposicion() {
        Guardada();
        LineaDiaria(1, 8, 1, 12345.75, 9);
        Abre();
        QVERIFY(f->width() <= 1024 && f->height() <= 768 - 40);
        for (QWidget* marco : {static_cast<QWidget*>(f), W("Frame1"), W("Frame4"), W("PanelBotones")}) {
            const QString falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(marco->objectName() + QStringLiteral(": ") + falla));
        }
        for (FlexGrid* g : {Flex(), Flex1()}) {
            QCOMPARE(g->horizontalScrollBar()->maximum(), 0);
            for (int fila = 1; fila < g->Rows(); ++fila) {
                const QString t = g->TextMatrix(fila, 3);
                QVERIFY2(g->fontMetrics().horizontalAdvance(t) + 6 <= g->columnWidth(3), qPrintable(t));
            }
        }
        QCOMPARE(Flex()->TextMatrix(2, 3), QStringLiteral("-12245,75"));
    }

    // ---- Screenshots ----

    // Both views with every text whole (saved for the documentation when TAVELO_CAPTURAS
    // names a folder).
    void capturas() {
        QTemporaryDir carpeta;
        Ejecuta(QStringLiteral("UPDATE Padron SET Apellido = 'PEREZ JUAN' WHERE IdPadron = ?"), {Paciente});
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Nombre = 'Lic. Ana Gómez' WHERE IdUsuario = 1"));
        DistribucionGuardada(2, Paciente, QStringLiteral("2024-03-20"), 10, QStringLiteral("Primera semana"));
        Guardada();
        // A long name wraps in both grids.
        AlimentosPrueba::Alimento(
            12, QStringLiteral("Yogur descremado bebible con frutas, cereales y semillas de chía"), 3, 4,
            QStringLiteral("ml."));
        AlimentosPrueba::Valor(12, 1, 45);
        TablasPrueba::LineaGuardada(10, 12, 200, 4, QString(), 0, QString(), {0, 0, 0, 90});
        LineaDiaria(1, 12, 4, 200, 8, QStringLiteral("1 vaso"));
        Abre();
        CAPTURA_ENTERA(f, QStringLiteral("distribucion-todas"));
        ModCrystal::EstableceCarpetaPdfPruebas(carpeta.path());
        Pulsa("cmdImprimir");
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 1);
        Pulsa("cmdModificar");
        EligeIngesta(QStringLiteral("Desayuno"));
        Clic(Flex1(), 2, 1);
        Clic(Flex1(), 1, 2);
        Clic(Flex(), 1, 2);
        CAPTURA_ENTERA(f, QStringLiteral("distribucion-ingesta"));
        QVERIFY(msg->vistos.isEmpty());
    }
};

QTEST_MAIN(TstFrmTablaDiaria)
#include "tst_frmtabladiaria.moc"
