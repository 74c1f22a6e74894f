// The food and household-measure links screen: its three grids, the selected food's links,
// the foods filter (column, begins or anywhere, literal, red box, count) and the measures
// filter, link, mark and remove in the working copy, the save that replaces every link, its
// failure, the report, the measures catalogue and the picker beside it or modal, on either
// engine.
#include "foods/frmalimentosyequivalencias.h"
#include "tests/common/disposicion.h"
#include "tests/foods/alimentos_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/reports/informes.h"
#include "core/screens/flexgrid.h"
#include "foods/frmaliyequi.h"
#include "foods/frmequivalencias.h"
#include "foods/pantallas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace AlimentosPrueba;
using namespace ModZelt;

namespace {

void Medida(int id, const QString& nombre, double cantidad, double desde, double hasta) {
    Ejecuta(
        QStringLiteral("INSERT INTO nEquivalencias (IdEquivalencia, Equivalencia, ValorReal, Desde, Hasta, "
                       "Cantidad) VALUES (?, ?, 0, ?, ?, ?)"),
        {id, nombre, desde, hasta, cantidad});
}
void Vinculo(int medida, int alimento) {
    Ejecuta(QStringLiteral("INSERT INTO nEquivalenciasyAlimentos (IdEquivalencia, IdAlimento) VALUES (?, ?)"),
            {medida, alimento});
}
// The stored links, "measure:food", in the order of the table's rows as the two columns sort.
QStringList Guardados() {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdEquivalencia, IdAlimento FROM nEquivalenciasyAlimentos "
                                     "ORDER BY IdAlimento, IdEquivalencia"));
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << rs->Texto(QStringLiteral("IdEquivalencia")) + QStringLiteral(":") +
                 rs->Texto(QStringLiteral("IdAlimento"));
    return r;
}

} // namespace

class TestFrmAlimentosyEquivalencias : public QObject, public Escenario<frmAlimentosyEquivalencias> {
    Q_OBJECT

    frmAlimentosyEquivalencias* Abre() {
        f = qobject_cast<frmAlimentosyEquivalencias*>(
            Ventanas::AbrePantalla(QStringLiteral("frmAlimentosyEquivalencias")));
        return f;
    }
    // Clicks a food's row (by its code) in the foods grid.
    void EligeAlimento(const QString& codigo) {
        for (int r = 1; r < f->FlexAli->Rows(); ++r)
            if (f->FlexAli->TextMatrix(r, 1) == codigo) {
                f->FlexAli->MuestraCelda(r, 2);
                Clic(f->FlexAli, r, 2);
                return;
            }
        QFAIL(qPrintable(QStringLiteral("sin alimento ") + codigo));
    }
    static void Clic(FlexGrid* g, int fila, int columna) {
        const QRect r = g->visualRect(g->model()->index(fila - 1, columna));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The codes of the foods grid.
    QStringList Alimentos() { return Codigos(f->FlexAli, 1); }
    static QStringList Codigos(FlexGrid* g, int columna) {
        QStringList r;
        for (int fila = 1; fila < g->Rows(); ++fila)
            r << g->TextMatrix(fila, columna);
        return r;
    }
    // The shown rows of the links grid: "measure|food|name|quantity|from|to", "*" before a marked one.
    QStringList Visibles() {
        QStringList r;
        for (int fila = 1; fila < f->FlexEqui->Rows(); ++fila)
            if (f->FlexEqui->RowHeight(fila) > 0) r << Enlace(fila);
        return r;
    }
    QString Enlace(int fila) {
        QStringList c;
        for (int col = 0; col <= 5; ++col)
            c << f->FlexEqui->TextMatrix(fila, col);
        return (f->Marcada(fila) ? QStringLiteral("*") : QString()) + c.join(QLatin1Char('|'));
    }
    // Clicks a shown link, by its position among the shown ones.
    void MarcaVisible(int n) {
        int visto = 0;
        for (int fila = 1; fila < f->FlexEqui->Rows(); ++fila)
            if (f->FlexEqui->RowHeight(fila) > 0 && visto++ == n) {
                Clic(f->FlexEqui, fila, 2);
                return;
            }
        QFAIL("sin vínculo visible");
    }
    // Makes a measure current and links it.
    void Vincula(const QString& medida) {
        for (int fila = 1; fila < f->Flex->Rows(); ++fila)
            if (f->Flex->TextMatrix(fila, 0) == medida) {
                Clic(f->Flex, fila, 2);
                Prueba::Pulsa(f, QStringLiteral("XpBs2"));
                return;
            }
        QFAIL("sin medida");
    }
    QColor Fondo(QLineEdit* caja) { return caja->palette().color(QPalette::Base); }

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasAlimentos();
    }
    void init() {
        PreparaCaso();
        Grupo(3, QStringLiteral("Lácteos"));
        Grupo(4, QStringLiteral("Panificados"));
        Grupo(5, QStringLiteral("Bebidas d'autor"));
        Alimento(7, QStringLiteral("Leche entera"), 3, 2);
        Alimento(8, QStringLiteral("Yogur"), 3, 1);
        Alimento(9, QStringLiteral("Pan francés"), 4, 1);
        Alimento(10, QStringLiteral("Té d'hierbas"), 5, 1);
        Alimento(11, QStringLiteral("Galletitas de agua con salvado, sin sal agregada, en paquete familiar"),
                 4, 2);
        Alimento(12, QStringLiteral("De un grupo borrado"), 99, 1);
        Medida(1, QStringLiteral("Taza"), 1, 200, 250);
        Medida(2, QStringLiteral("Vaso"), 1, 150, 200);
        Medida(3, QStringLiteral("Cucharada"), 1.5, 10, 15);
        Medida(4, QStringLiteral("Rebanada"), 1, 20, 30);
        Medida(5, QStringLiteral("Taza d'té"), 0.5, 100, 120);
        Vinculo(1, 7);
        Vinculo(2, 7);
        Vinculo(3, 8);
        Vinculo(4, 9);
        Vinculo(77, 9); // its measure was deleted from the catalogue
    }
    void cleanup() {
        Prueba::QuitaFalla();
        Ventanas::DescargaTodas();
        CierraCaso();
    }

    // At the load: every food, the reserved one included, by group and position, rows as
    // high as their wrapped names; every valid link read and hidden; the measures by name.
    void carga() {
        QVERIFY(Abre());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Alimentos y Equivalencias"));
        QCOMPARE(Alimentos(), (QStringList{"0", "8", "7", "9", "11", "10", "12"}));
        QCOMPARE(f->FlexAli->TextMatrix(0, 1), QStringLiteral("Código"));
        QCOMPARE(f->FlexAli->TextMatrix(0, 2), QStringLiteral("Descripción"));
        QCOMPARE(f->FlexAli->ColAlignment(1), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(f->FlexAli->RowHeight(2), 270);
        QCOMPARE(f->FlexAli->RowHeight(5), 270);
        QCOMPARE(Codigos(f->Flex, 2), (QStringList{"Cucharada", "Rebanada", "Taza", "Taza d'té", "Vaso"}));
        QCOMPARE(Codigos(f->Flex, 3), (QStringList{"1,5", "1", "1", "0,5", "1"}));
        QCOMPARE(f->FlexEqui->Rows(), 5);
        QVERIFY(Visibles().isEmpty()); // no food selected yet
        QCOMPARE(Codigos(f->FlexEqui, 0), (QStringList{"2", "1", "3", "4"}));
        QCOMPARE(f->FlexEqui->ColWidth(0), 0);
        QCOMPARE(f->FlexEqui->ColWidth(1), 0);
        QCOMPARE(f->cboFiltro->currentText(), QStringLiteral("Descripción"));
        QVERIFY(f->Option1->isChecked());
        QVERIFY(f->findChild<QLabel*>(QStringLiteral("lbltotal"))->text().isEmpty());
        QVERIFY(msg->vistos.isEmpty());
    }

    // A long name wraps: its row is as high as its lines.
    void alturaDeNombresLargos() {
        Ejecuta(QStringLiteral("UPDATE nAlimentos SET Descripcion = ? WHERE IdAlimento = 11"),
                {QStringLiteral("Galletitas de agua con salvado, sin sal agregada, en paquete familiar de "
                                "ochocientos gramos, marca a elección del paciente según disponibilidad")});
        QVERIFY(Abre());
        QCOMPARE(f->FlexAli->RowHeight(5), 540);
    }

    // Selecting a food shows exactly its links; a food without links shows none.
    void seleccion() {
        QVERIFY(Abre());
        EligeAlimento(QStringLiteral("7"));
        QCOMPARE(f->txt->text(), QStringLiteral("7"));
        QCOMPARE(Visibles(), (QStringList{"2|7|Vaso|1|150|200", "1|7|Taza|1|200|250"}));
        EligeAlimento(QStringLiteral("9")); // the link of a deleted measure is not read
        QCOMPARE(Visibles(), QStringList{"4|9|Rebanada|1|20|30"});
        EligeAlimento(QStringLiteral("10"));
        QVERIFY(Visibles().isEmpty());
        // Moving the current row with the keys selects too.
        f->FlexAli->setFocus();
        f->FlexAli->Row(2);
        QCOMPARE(f->txt->text(), QStringLiteral("8"));
        QCOMPARE(Visibles(), QStringList{"3|8|Cucharada|1,5|10|15"});
    }

    // The foods filter: the chosen column, begins or anywhere, taken literally; the box red
    // when nothing is left, the count; the grid in its filtered layout. A change of the
    // column or option acts at the next change of the text; the selected food stays.
    void filtroDeAlimentos() {
        QVERIFY(Abre());
        EligeAlimento(QStringLiteral("7"));
        auto* total = f->findChild<QLabel*>(QStringLiteral("lbltotal"));
        Prueba::Teclea(f->txtfiltro, QStringLiteral("ga"));
        QCOMPARE(Alimentos(), QStringList{"11"});
        QCOMPARE(total->text(), QStringLiteral("1"));
        QCOMPARE(f->FlexAli->ColWidth(1), 600);
        QCOMPARE(f->FlexAli->ColAlignment(1), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(f->FlexAli->RowHeight(1), 255);
        QCOMPARE(Fondo(f->txtfiltro), QColor(Qt::white));
        QCOMPARE(f->txt->text(), QStringLiteral("7"));
        QCOMPARE(Visibles().size(), 2);

        f->Option2->setChecked(true);
        QCOMPARE(Alimentos(), QStringList{"11"}); // not before the text changes
        Prueba::PulsaTecla(f->txtfiltro, Qt::Key_Backspace);
        QCOMPARE(Alimentos(), (QStringList{"8", "11", "12"})); // "g" anywhere
        f->txtfiltro->setText(QStringLiteral("d'h"));
        QCOMPARE(Alimentos(), QStringList{"10"});
        f->txtfiltro->setText(QStringLiteral("%"));
        QCOMPARE(Alimentos(), QStringList{""});
        QCOMPARE(total->text(), QStringLiteral("0"));
        QCOMPARE(Fondo(f->txtfiltro), QColor(Qt::red));

        AlimentosPrueba::Elige(f->cboFiltro, QStringLiteral("Grupo"));
        f->Option1->setChecked(true);
        f->txtfiltro->setText(QStringLiteral("pan"));
        QCOMPARE(Alimentos(), (QStringList{"9", "11"}));
        f->txtfiltro->setText(QStringLiteral("bebidas d'"));
        QCOMPARE(Alimentos(), QStringList{"10"});
        f->txtfiltro->clear();
        QCOMPARE(Alimentos(), (QStringList{"0", "8", "7", "9", "11", "10", "12"}));
        QCOMPARE(total->text(), QStringLiteral("7"));
        QCOMPARE(Fondo(f->txtfiltro), QColor(Qt::white));
        QCOMPARE(f->FlexAli->ColWidth(2), 7395); // still the filtered layout
        QVERIFY(msg->vistos.isEmpty());
    }

    // The measures filter keeps those whose name begins with the text, literally.
    void filtroDeMedidas() {
        QVERIFY(Abre());
        Prueba::Teclea(f->txtFiltroEqui, QStringLiteral("ta"));
        QCOMPARE(Codigos(f->Flex, 2), (QStringList{"Taza", "Taza d'té"}));
        f->txtFiltroEqui->setText(QStringLiteral("taza d'"));
        QCOMPARE(Codigos(f->Flex, 2), QStringList{"Taza d'té"});
        f->txtFiltroEqui->setText(QStringLiteral("aza"));
        QCOMPARE(Codigos(f->Flex, 2), QStringList{""});
        QCOMPARE(Fondo(f->txtFiltroEqui), QColor(Qt::red));
        f->txtFiltroEqui->clear();
        QCOMPARE(Codigos(f->Flex, 0).size(), 5);
        QCOMPARE(Fondo(f->txtFiltroEqui), QColor(Qt::white));
    }

    // Linking needs a selected food other than the reserved one; the same measure linked
    // twice is stored twice.
    void vincula() {
        QVERIFY(Abre());
        Vincula(QStringLiteral("5"));
        QCOMPARE(msg->Textos(), QStringList{"Seleccione Alimento"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        EligeAlimento(QStringLiteral("0"));
        msg->Limpia();
        Vincula(QStringLiteral("5"));
        QCOMPARE(msg->Textos(), QStringList{"Seleccione Alimento"});
        QCOMPARE(f->FlexEqui->Rows(), 5);

        msg->Limpia();
        EligeAlimento(QStringLiteral("10"));
        Vincula(QStringLiteral("5"));
        Vincula(QStringLiteral("5"));
        // A double click in the measures grid links too.
        Clic(f->Flex, 1, 2);
        QTest::mouseDClick(f->Flex->viewport(), Qt::LeftButton, {},
                           f->Flex->visualRect(f->Flex->model()->index(0, 2)).center());
        QCOMPARE(Visibles(), (QStringList{"5|10|Taza d'té|0,5|100|120", "5|10|Taza d'té|0,5|100|120",
                                          "3|10|Cucharada|1,5|10|15"}));
        QVERIFY(Guardados().size() == 5); // nothing saved yet
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        // The link of the deleted measure goes.
        QCOMPARE(Guardados(), (QStringList{"1:7", "2:7", "3:8", "4:9", "3:10", "5:10", "5:10"}));
        QCOMPARE(Visibles().size(), 3); // the grid is not read again
    }

    // Marks of several foods, hidden or shown, all go with one removal; removing every
    // link and saving empties the table; the grid keeps one row.
    void quita() {
        QVERIFY(Abre());
        EligeAlimento(QStringLiteral("7"));
        MarcaVisible(1);
        QCOMPARE(Visibles(), (QStringList{"2|7|Vaso|1|150|200", "*1|7|Taza|1|200|250"}));
        MarcaVisible(0);
        MarcaVisible(0); // unmarked again
        EligeAlimento(QStringLiteral("9"));
        MarcaVisible(0);
        Prueba::Pulsa(f, QStringLiteral("XpBs3"));
        QVERIFY(Visibles().isEmpty());
        EligeAlimento(QStringLiteral("7"));
        QCOMPARE(Visibles(), QStringList{"2|7|Vaso|1|150|200"});
        QCOMPARE(Codigos(f->FlexEqui, 0), (QStringList{"2", "3"}));

        MarcaVisible(0);
        EligeAlimento(QStringLiteral("8"));
        MarcaVisible(0);
        Prueba::Pulsa(f, QStringLiteral("XpBs3"));
        QCOMPARE(f->FlexEqui->Rows(), 2);
        QCOMPARE(Codigos(f->FlexEqui, 0), QStringList{""});
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(Guardados(), QStringList());
        // The empty row takes the next link.
        Vincula(QStringLiteral("2"));
        QCOMPARE(f->FlexEqui->Rows(), 2);
        QCOMPARE(Visibles(), QStringList{"2|8|Vaso|1|150|200"});
        QVERIFY(msg->Textos() == QStringList{"Operación realizada"});
    }

    // A click marks only a row holding a measure.
    void marcaSoloMedidas() {
        Ejecuta(QStringLiteral("DELETE FROM nEquivalenciasyAlimentos"));
        QVERIFY(Abre());
        EligeAlimento(QStringLiteral("7"));
        Clic(f->Flex, 1, 2);
        f->txtFiltroEqui->setText(QStringLiteral("zzz")); // the measures grid's empty row
        Prueba::Pulsa(f, QStringLiteral("XpBs2"));
        QCOMPARE(Visibles(), QStringList{"|7||||"});
        MarcaVisible(0);
        QCOMPARE(Visibles(), QStringList{"|7||||"});
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(Guardados(), QStringList()); // a row without a measure is left out
    }

    // Saved without changes, one stored link stays one.
    void guardaSinCambios() {
        Ejecuta(QStringLiteral("DELETE FROM nEquivalenciasyAlimentos"));
        Vinculo(3, 8);
        QVERIFY(Abre());
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(Guardados(), QStringList{"3:8"});
    }

    // A failed save leaves the stored links, leaves no transaction open for the next save
    // of another screen, and keeps the user's changes in the grid.
    void falloForzado() {
        QVERIFY(Abre());
        EligeAlimento(QStringLiteral("10"));
        Vincula(QStringLiteral("5"));
        Prueba::Falla(QStringLiteral("nEquivalenciasyAlimentos"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.IdAlimento = 10"));
        const QStringList antes = Guardados();
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, QStringLiteral("fallo forzado"));
        QCOMPARE(Guardados(), antes);
        QCOMPARE(Prueba::CuentaDesdeOtraConexion(
                     *entorno, QStringLiteral("SELECT COUNT(*) FROM nEquivalenciasyAlimentos")),
                 5);
        QCOMPARE(Visibles(), QStringList{"5|10|Taza d'té|0,5|100|120"});
        // Another screen's write commits alone.
        Ejecuta(QStringLiteral("UPDATE nAlimentos SET Orden = 3 WHERE IdAlimento = 8"));
        QCOMPARE(Prueba::CuentaDesdeOtraConexion(
                     *entorno, QStringLiteral("SELECT Orden FROM nAlimentos WHERE IdAlimento = 8")),
                 3);
        QCOMPARE(Prueba::CuentaDesdeOtraConexion(
                     *entorno, QStringLiteral("SELECT COUNT(*) FROM nEquivalenciasyAlimentos")),
                 5);
        Prueba::QuitaFalla();
        msg->Limpia();
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Guardados(), (QStringList{"1:7", "2:7", "3:8", "4:9", "5:10"}));
    }

    // The report lists the saved links of each food, not the unsaved changes.
    void imprime() {
        QTemporaryDir pdfs;
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        QVERIFY(Abre());
        EligeAlimento(QStringLiteral("10"));
        Vincula(QStringLiteral("4"));
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("EquivalenciasyAlimentos.rpt"),
                                                        QStringLiteral("Alimentos y Equivalencias."));
        for (const char* t :
             {"Alimentos y Equivalencias.", "Consultorio Central", "Leche entera", "Vaso", "Taza", "Yogur",
              "Cucharada", "Pan francés", "Rebanada", "Cantidad de equivalencias:"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        QVERIFY(!texto.contains(QStringLiteral("Té d'hierbas")));
        QVERIFY(texto.indexOf(QStringLiteral("Leche entera")) < texto.indexOf(QStringLiteral("Yogur")));
        QVERIFY(texto.indexOf(QStringLiteral("Vaso")) < texto.indexOf(QStringLiteral("Taza")));
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("Cantidad de equivalencias:\\s+4"))));
        QVERIFY(RsInforme == nullptr);
    }

    // "&Equivalencia" opens the picker beside the screen for the selected food, once; a
    // double click on a food opens it modally, afresh; the catalogue button opens the
    // measures modally.
    void selectorYCatalogo() {
        QVERIFY(Abre());
        Prueba::Pulsa(f, QStringLiteral("cmdEquivalencia"));
        QCOMPARE(msg->Textos(), QStringList{"Seleccione Alimento"});
        QVERIFY(!Ventanas::Busca(QStringLiteral("frmAliyEqui")));
        msg->Limpia();
        EligeAlimento(QStringLiteral("7"));
        Prueba::Pulsa(f, QStringLiteral("cmdEquivalencia"));
        auto* junto = qobject_cast<frmAliyEqui*>(Ventanas::Busca(QStringLiteral("frmAliyEqui")));
        QVERIFY(junto && junto->isVisible() && !junto->isModal());
        QCOMPARE(junto->Text4->text(), QStringLiteral(" Leche entera"));
        EligeAlimento(QStringLiteral("9"));
        Prueba::Pulsa(f, QStringLiteral("cmdEquivalencia"));
        QCOMPARE(Ventanas::Busca(QStringLiteral("frmAliyEqui")), junto);
        QCOMPARE(junto->Text4->text(), QStringLiteral(" Leche entera"));

        QString visto;
        Prueba::ContestaModal([&](QWidget* w) {
            visto = static_cast<frmAliyEqui*>(w)->Text4->text();
            w->close();
        });
        const QRect r = f->FlexAli->visualRect(f->FlexAli->model()->index(3, 2));
        QTest::mouseDClick(f->FlexAli->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(visto, QStringLiteral(" Pan francés"));
        QVERIFY(!Ventanas::Busca(QStringLiteral("frmAliyEqui")));

        Prueba::ContestaModal([&](QWidget* w) {
            visto = w->windowTitle();
            w->close();
        });
        Prueba::Pulsa(f, QStringLiteral("XpBs1"));
        QCOMPARE(visto, QStringLiteral(" Tabla de Equivalencias."));
        QVERIFY(msg->vistos.isEmpty());
    }

    // The window and its filter frame hold their elements whole; it fits a 1024 x 768
    // screen; with TAVELO_CAPTURAS a food's links are saved for the documentation.
    void disposicion() {
        const char* otros[] = {"Queso por salut",       "Queso rallado",        "Manteca",
                               "Galletitas de salvado", "Fideos secos cocidos", "Arroz blanco cocido",
                               "Avena arrollada"};
        int id = 30;
        for (const char* nombre : otros)
            Alimento(id++, QString::fromUtf8(nombre), id < 33 ? 3 : 4, id);
        Medida(6, QStringLiteral("Cucharadita"), 1, 3, 5);
        Medida(7, QStringLiteral("Plato playo"), 1, 250, 300);
        Vinculo(5, 7);
        QVERIFY(Abre());
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(Prueba::FallaDisposicion(f), QString());
        QCOMPARE(Prueba::FallaDisposicion(f->findChild<QGroupBox*>(QStringLiteral("Frame1"))), QString());
        QVERIFY(f->frameGeometry().width() <= 1024 && f->frameGeometry().height() <= 768);
        EligeAlimento(QStringLiteral("7"));
        MarcaVisible(1);
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("alimentosyequivalencias"));
    }
};

QTEST_MAIN(TestFrmAlimentosyEquivalencias)
#include "tst_frmalimentosyequivalencias.moc"
