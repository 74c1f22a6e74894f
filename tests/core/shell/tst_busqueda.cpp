// The lookup dialogs: sort sequence, filter, widths, the centred column and the "0" results.
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/screens/escala.h"
#include "core/shell/frmbuscarregistro.h"
#include "core/shell/frmbuscarvariable.h"
#include "core/shell/listabusqueda.h"
#include "tests/common/prueba.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

using namespace ModZelt;

namespace {
// Drives the two lookup dialogs, and the list they are built around, against a small database
// filled again before each test. What a dialog shows comes from globals set before it is built:
// query, title, filter field and width flag. Its answer comes back in the globals CodigoElegido or
// RegistroElegido. Most tests never show the dialog: they call its click methods or emit the
// grid's signals, then read the grid's model, the total label and the box's colour. The last tests
// run one query in two dialogs, read in parts and read whole, and require the same rows from both.
void Localidad(int id, const QString& nombre) {
    Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES (?, ?, ?)"),
            {id, nombre, 1000 + id});
}

// Reads the display text through the model, in the model's current row sequence, so sorting and
// filtering show in the result.
QStringList Columna(QTableView* g, int c) {
    QStringList r;
    for (int i = 0; i < g->model()->rowCount(); ++i)
        r << g->model()->index(i, c).data().toString();
    return r;
}

// Must run before the dialog is built. CampoBusqueda holds the alias Nombre, as the heading shows
// it, not the table's own Descripcion. Code 0 is kept out of the rows because "0" is also the
// answer for no choice.
void EntradasVariable() {
    ConsultaBusqueda = QStringLiteral("SELECT IdLocalidad AS Codigo, Descripcion AS Nombre FROM Localidades "
                                      "WHERE IdLocalidad <> 0 ORDER BY Descripcion");
    TituloBusqueda = QStringLiteral("Personas");
    CampoBusqueda = QStringLiteral("Nombre");
    AnchoColumnasFijo = true;
}

// IdRegistro comes last in the SELECT: the dialog hides that column, yet its value is the one that
// ends in RegistroElegido.
void EntradasRegistro() {
    ConsultaBusqueda = QStringLiteral("SELECT Nombre, Fecha, Observaciones, IdRegistro FROM PruebaBusqueda "
                                      "ORDER BY Nombre, Fecha");
    TituloBusqueda = QStringLiteral("Tablas realizadas");
    CampoBusqueda = QStringLiteral("Nombre");
    AnchoColumnasFijo = true;
}

// Notes the horizontal alignment each column's cells are drawn with.
class AlineacionVista : public QProxyStyle {
  public:
    // Mutable because drawControl is const. Each painted cell overwrites its column's entry, so a
    // column that was never painted has no key at all.
    mutable QMap<int, Qt::Alignment> columnas;
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        if (e == CE_ItemViewItem)
            if (const auto* v = qstyleoption_cast<const QStyleOptionViewItem*>(o))
                columnas[v->index.column()] = v->displayAlignment & Qt::AlignHorizontal_Mask;
        // The base style still does the drawing; this class only listens.
        QProxyStyle::drawControl(e, o, p, w);
    }
};

// A hidden column counts as 0 here, which is how the tests see the concealed key column.
QList<int> Anchos(QTableView* g) {
    QList<int> r;
    for (int i = 0; i < g->model()->columnCount(); ++i)
        r << g->columnWidth(i);
    return r;
}
} // namespace

// QtTest calls init and cleanup around every test function, and around each data row too, so the
// eight rows of filtro each start from fresh tables and globals.
class TestBusqueda : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno_;

  private slots:
    void init() {
        entorno_ = std::make_unique<Prueba::Entorno>();
        TituloMensajes = QStringLiteral("Ordavia");
        // The codes deliberately disagree with the names' sequence. By name, ignoring case, the
        // list is abasto 2, Aldea Sur 5, Bahía Blanca 1, Cabana 4, D'Angelo 3, so a wrong sort or
        // a wrong row shows up in the code returned.
        Localidad(1, QStringLiteral("Bahía Blanca"));
        Localidad(2, QStringLiteral("abasto"));
        Localidad(3, QStringLiteral("D'Angelo"));
        Localidad(4, QStringLiteral("Cabana"));
        Localidad(5, QStringLiteral("Aldea Sur"));
        // The remembered sort is static and outlives each dialog; without this reset a click in
        // one test would change the direction of the first click in the next.
        frmBuscarVariable::ReiniciaOrden();
        frmBuscarRegistro::ReiniciaOrden();
        // A marker that no dialog returns: a test that still finds "inicial" knows the variable
        // was not written.
        CodigoElegido = RegistroElegido = QStringLiteral("inicial");
        Ejecuta(
            QStringLiteral("CREATE TABLE PruebaBusqueda (IdRegistro INTEGER, Nombre VARCHAR(50), Fecha DATE, "
                           "Observaciones VARCHAR(100))"));
        // Sorted by name and date the rows come as 9, 7, 12. The two Gómez differ only by date and
        // text, and one of them has a NULL Observaciones.
        Ejecuta(QStringLiteral("INSERT INTO PruebaBusqueda VALUES (7, 'Gómez', '2024-03-01', 'primera'), "
                               "(9, 'Acosta', '2024-01-15', 'control'), (12, 'Gómez', '2024-05-20', NULL)"));
    }
    void cleanup() {
        // The table goes while the environment still exists; the reset has to stay last.
        Ejecuta(QStringLiteral("DROP TABLE PruebaBusqueda"));
        entorno_.reset();
    }

    void ordenPorEncabezadoYEntreAperturas() {
        EntradasVariable();
        {
            frmBuscarVariable d;
            auto* h = d.DG2->horizontalHeader();
            QCOMPARE(Columna(d.DG2, 1).first(), QStringLiteral("abasto"));
            // The query already sorts by name, but that does not count as a click: the first one
            // still gives ascending.
            emit h->sectionClicked(1); // Nombre ascending
            QCOMPARE(Columna(d.DG2, 1).first(), QStringLiteral("abasto"));
            emit h->sectionClicked(1); // descending
            QCOMPARE(Columna(d.DG2, 1).first(), QStringLiteral("D'Angelo"));
            emit h->sectionClicked(1); // ascending
            QCOMPARE(Columna(d.DG2, 1).first(), QStringLiteral("abasto"));
            emit h->sectionClicked(0); // Codigo ascending
            QCOMPARE(Columna(d.DG2, 0), (QStringList{"1", "2", "3", "4", "5"}));
            // Changing field starts again at ascending, whatever direction Nombre had before.
            emit h->sectionClicked(1); // a new field: ascending
            QCOMPARE(Columna(d.DG2, 1).first(), QStringLiteral("abasto"));
            d.cmdCancelar_Click();
        }
        {
            // The last clicked field survives the closing: a first click on it descends.
            frmBuscarVariable d;
            // The dialog before ended on Nombre ascending, so this click turns it round and
            // D'Angelo comes first.
            emit d.DG2->horizontalHeader()->sectionClicked(1);
            QCOMPARE(Columna(d.DG2, 1).first(), QStringLiteral("D'Angelo"));
            d.cmdCancelar_Click();
        }
        {
            frmBuscarVariable d;
            // The remembered field is now Nombre descending. Codigo is a different field, so it
            // starts ascending with code 1.
            emit d.DG2->horizontalHeader()->sectionClicked(0);
            QCOMPARE(Columna(d.DG2, 0).first(), QStringLiteral("1"));
            d.cmdCancelar_Click();
        }
    }

    void filtro_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("cualquierParte");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("al principio, sin mayusculas") << "ab" << false << QStringList{"abasto"};
        QTest::newRow("al principio, mayusculas") << "AB" << false << QStringList{"abasto"};
        // Cabana matches only here, since its "ab" is in the middle; abasto matches under both
        // options.
        QTest::newRow("en cualquier parte") << "ab" << true << QStringList{"abasto", "Cabana"};
        QTest::newRow("apostrofo literal") << "d'a" << false << QStringList{"D'Angelo"};
        // No name contains a percent sign. If it acted as a wildcard, all five rows would be
        // listed.
        QTest::newRow("comodin literal") << "%" << true << QStringList{};
        // The blank is not trimmed: " sur" finds the gap inside Aldea Sur, while " a" at the start
        // finds nothing, as no name begins with a blank.
        QTest::newRow("blanco delante es parte del patron") << " sur" << true << QStringList{"Aldea Sur"};
        QTest::newRow("blanco delante al principio") << " a" << false << QStringList{};
        QTest::newRow("acento") << "bahía" << false << QStringList{"Bahía Blanca"};
    }
    void filtro() {
        QFETCH(QString, texto);
        QFETCH(bool, cualquierParte);
        QFETCH(QStringList, filas);
        EntradasVariable();
        Prueba::GrabadorMensajes m;
        frmBuscarVariable d;
        QVERIFY(d.Option1->isChecked());
        // The option is set before the text because switching it does not filter by itself; only a
        // change of text does.
        if (cualquierParte) d.Option2->setChecked(true);
        d.txtFields_1->setText(texto);
        QCOMPARE(Columna(d.DG2, 1), filas);
        QCOMPARE(d.lbltotal->text(), QString::number(filas.size()));
        // The box turns red when nothing matches and is white otherwise.
        QCOMPARE(d.txtFields_1->palette().color(QPalette::Base),
                 filas.isEmpty() ? QColor(Qt::red) : QColor(Qt::white));
        // An empty result, an apostrophe or a percent sign must not raise any message.
        QVERIFY(m.vistos.isEmpty());
        // The widths stay through a filter.
        QCOMPARE(d.DG2->columnWidth(0), Px(850));
        d.cmdAceptar_Click();
        // No row was picked by hand, so accepting returns the first one listed. For "ab" in any
        // part that is abasto, code 2; with no rows the answer is "0".
        QCOMPARE(CodigoElegido, filas.isEmpty()
                                    ? QStringLiteral("0")
                                    : ValorUnico(QStringLiteral("SELECT IdLocalidad FROM Localidades WHERE "
                                                                "Descripcion = ?"),
                                                 {filas.first()})
                                          .toString());
    }

    void cambiarLaOpcionNoFiltraHastaElTexto() {
        EntradasVariable();
        frmBuscarVariable d;
        d.txtFields_1->setText(QStringLiteral("ab"));
        QCOMPARE(d.lbltotal->text(), QStringLiteral("1"));
        d.Option2->setChecked(true);
        QCOMPARE(d.lbltotal->text(), QStringLiteral("1"));
        // Setting the same text again emits no change in QLineEdit, so the test passes through
        // "aba" to make "ab" a real change. The new option then counts, and Cabana joins abasto.
        d.txtFields_1->setText(QStringLiteral("aba"));
        d.txtFields_1->setText(QStringLiteral("ab"));
        QCOMPARE(d.lbltotal->text(), QStringLiteral("2"));
        d.cmdCancelar_Click();
    }

    void vaciarElFiltroReleeLaBase() {
        EntradasRegistro();
        frmBuscarRegistro d;
        QCOMPARE(d.windowTitle(), QStringLiteral(" Buscar registros ..."));
        QCOMPARE(d.lbl->text(), QStringLiteral("Tablas realizadas"));
        QCOMPARE(d.lblLabels_1->text(), QStringLiteral("Nombre"));
        // The three visible widths add up to 7335 before scaling, and the key column is hidden at
        // 0.
        QCOMPARE(Anchos(d.DG2), (QList<int>{Px(2700), Px(1000), Px(3635), 0}));
        QVERIFY(d.DG2->isColumnHidden(3));
        QCOMPARE(d.lbltotal->text(), QStringLiteral("3"));
        // The date 2024-01-15 is shown as day/month/year, and the first row is Acosta's.
        QCOMPARE(Columna(d.DG2, 1).first(), QStringLiteral("15/01/2024"));
        // Saved behind the open dialog's back. The filter "g" lists only the two Gómez; the new
        // row shows itself once the box is emptied.
        Ejecuta(QStringLiteral("INSERT INTO PruebaBusqueda VALUES (20, 'Zapata', '2024-06-01', '')"));
        d.txtFields_1->setText(QStringLiteral("g"));
        QCOMPARE(d.lbltotal->text(), QStringLiteral("2"));
        d.txtFields_1->setText(QStringLiteral("   ")); // blanks alone: as empty
        // Three rows from the start plus Zapata: the count of 4 proves the list was read again and
        // not restored from what was loaded at opening.
        QCOMPARE(d.lbltotal->text(), QStringLiteral("4"));
        // After the reread the first column gains 400 and the third loses 400, so the total is
        // still 7335.
        QCOMPARE(Anchos(d.DG2), (QList<int>{Px(3100), Px(1000), Px(3235), 0}));
        QCOMPARE(d.txtFields_1->palette().color(QPalette::Base), QColor(Qt::white));
        d.cmdAceptar_Click();
        QCOMPARE(RegistroElegido, QStringLiteral("9"));     // the first row, Acosta
        QCOMPARE(CodigoElegido, QStringLiteral("inicial")); // never written by this dialog
    }

    // With no rows, accepting still writes its result: "0" replaces the marker from init.
    void aceptarSinFilasDaCero() {
        EntradasRegistro();
        frmBuscarRegistro d;
        d.txtFields_1->setText(QStringLiteral("xyz"));
        QCOMPARE(d.lbltotal->text(), QStringLiteral("0"));
        d.cmdAceptar_Click();
        QCOMPARE(RegistroElegido, QStringLiteral("0"));
    }

    void cerrarPorLaVentanaDaCero() {
        EntradasVariable();
        {
            frmBuscarVariable d;
            d.cmdAceptar_Click();
            // Leaves "2" in CodigoElegido, so the "0" found at the end can only come from the
            // closing.
            QCOMPARE(CodigoElegido, QStringLiteral("2")); // abasto, first by name
        }
        // Set before the dialog is built, since the link's visibility depends on it. Closing the
        // dialog turns it off again, as checked below.
        MuestraComposicion = true;
        // Has to be arranged before exec, which does not return until the window is closed.
        Prueba::ContestaModal([](QWidget* w) {
            QVERIFY(w->findChild<QLabel*>(QStringLiteral("lblComp"))->isVisible());
            w->close();
        });
        frmBuscarVariable d;
        d.exec();
        QCOMPARE(CodigoElegido, QStringLiteral("0"));
        QVERIFY(!MuestraComposicion);
        QCOMPARE(RegistroElegido, QStringLiteral("inicial"));
    }

    void dobleClicAcepta() {
        EntradasVariable();
        frmBuscarVariable d;
        // The dialog is not shown here, so isVisible would be false in any case; isVisibleTo is
        // the check that tells whether the link itself is hidden.
        QVERIFY(!d.lblComp->isVisible() && !d.lblComp->isVisibleTo(&d));
        // Row 2 counting from 0: abasto, Aldea Sur, then Bahía Blanca.
        const QModelIndex i = d.DG2->model()->index(2, 1);
        d.DG2->setCurrentIndex(i);
        emit d.DG2->doubleClicked(i);
        QCOMPARE(CodigoElegido, QStringLiteral("1")); // the third by name: Bahía Blanca
    }

    void enlaceDeComposicion() {
        EntradasVariable();
        int abiertas = 0;
        // Replaces the real screen with an empty dialog and counts how many times it is asked for.
        Ventanas::DefinePantalla(QStringLiteral("frmAlimentosComponentes"), [&] {
            ++abiertas;
            return new QDialog;
        });
        MuestraComposicion = true;
        frmBuscarVariable d;
        QVERIFY(d.lblComp->isVisibleTo(&d));
        d.txtFields_1->setText(QStringLiteral("c"));
        QCOMPARE(d.lbltotal->text(), QStringLiteral("1"));
        // The link opens its screen modally, so the answer that closes it must be ready before the
        // click.
        Prueba::ContestaModal([](QWidget* w) { w->close(); });
        d.lblComp_Click();
        QCOMPARE(abiertas, 1);
        QCOMPARE(CodigoAlimento, QStringLiteral("4")); // Cabana
        // The lookup is as it was: filter, list and current row.
        QCOMPARE(d.txtFields_1->text(), QStringLiteral("c"));
        QCOMPARE(Columna(d.DG2, 1), QStringList{QStringLiteral("Cabana")});
        // With nothing listed there is no food to show.
        d.txtFields_1->setText(QStringLiteral("zz"));
        // Emptied so that a stale "4" from the first click cannot be taken for a new result.
        CodigoAlimento.clear();
        d.lblComp_Click();
        QCOMPARE(abiertas, 1);
        QVERIFY(CodigoAlimento.isEmpty());
        d.cmdAceptar_Click();
        QVERIFY(!MuestraComposicion);
    }

    // The values of the column named at the opening are centred and no other's; a negative
    // column centres none.
    void columnaCentrada_data() {
        QTest::addColumn<int>("columna");
        QTest::newRow("ninguna") << -1;
        QTest::newRow("otra negativa") << -3;
        QTest::newRow("la primera") << 0;
        QTest::newRow("la última") << 2;
    }
    void columnaCentrada() {
        QFETCH(int, columna);
        QWidget ventana;
        auto* grilla = new QTableView(&ventana);
        auto* estilo = new AlineacionVista;
        // setStyle does not take ownership, so the window is made the owner and the style goes
        // with it.
        estilo->setParent(&ventana);
        grilla->setStyle(estilo);
        grilla->resize(600, 200);
        // The list is tested directly on bare widgets, without a dialog; all of them belong to the
        // window.
        ListaBusqueda lista(grilla, new QLineEdit(&ventana), new QRadioButton(&ventana), new QLabel(&ventana),
                            &ventana);
        lista.Abre(QStringLiteral("SELECT IdLocalidad AS Codigo, Descripcion AS Nombre, CodPostal FROM "
                                  "Localidades WHERE IdLocalidad <> 0 ORDER BY Descripcion"),
                   {1500, 3000, 1500}, columna);
        ventana.resize(700, 300);
        ventana.show();
        // Alignment is noted only while painting, so the window must really be on screen before
        // the repaint.
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        grilla->viewport()->repaint();
        // Makes sure all three columns were painted. A missing key would read as "not centred" and
        // let the loop below pass without having looked.
        QCOMPARE(estilo->columnas.keys(), (QList<int>{0, 1, 2}));
        for (int c = 0; c < 3; ++c)
            QVERIFY2((estilo->columnas.value(c) == Qt::AlignHCenter) == (c == columna),
                     qPrintable(QStringLiteral("columna %1").arg(c)));
    }

    void anchosLibresSinAnchoFijo() {
        EntradasVariable();
        AnchoColumnasFijo = false;
        frmBuscarVariable d;
        // A free width could match a fixed one by chance, so only both matching at once counts as
        // a failure.
        QVERIFY(d.DG2->columnWidth(0) != Px(850) || d.DG2->columnWidth(1) != Px(3850));
        // Switched before the second dialog is built, because the flag counts at opening.
        AnchoColumnasFijo = true;
        frmBuscarVariable e;
        QCOMPARE(Anchos(e.DG2), (QList<int>{Px(850), Px(3850)}));
        QCOMPARE(e.lbltotal->text(), QStringLiteral("5"));
    }

    // A list registered to be read in parts shows what the same query read whole shows, step
    // by step: letters typed and erased in both options, a sort, a row far down accepted,
    // the box emptied after another workstation saved.
    void listaEnPartesComoLaEntera() {
        const QStringList nombres{"San Martín",  "santa rosa", "Ñorquincó",  "ñandú", "Río Cuarto",
                                  "rio Tercero", "SAN JUSTO",  "Sáenz Peña", "Salta", "Zárate"};
        // As 7 and 600 share no factor, i * 7 % 600 takes each value from 0 to 599 once: i = 1
        // gives code 17, i = 100 gives 110. The codes are unique but scattered. Names repeat every
        // 130 rows, so there are many ties.
        for (int i = 0; i < 600; ++i)
            Localidad(10 + i * 7 % 600, nombres[i % nombres.size()] + QStringLiteral(" %1").arg(i % 13));
        // The sequence goes on to IdLocalidad because names repeat; without it tied rows could
        // come in a different sequence in each dialog. The pair ties the heading Nombre to the
        // real column Descripcion.
        const ConsultaPorPartes partes{QStringLiteral("IdLocalidad AS Codigo, Descripcion AS Nombre"),
                                       QStringLiteral("Localidades"),
                                       QStringLiteral("IdLocalidad <> 0"),
                                       QStringLiteral("Descripcion, IdLocalidad"),
                                       {{QStringLiteral("Nombre"), QStringLiteral("Descripcion")}},
                                       QStringLiteral("IdLocalidad = 0")};
        EntradasVariable();
        ConsultaBusqueda = RegistraPorPartes(partes);
        frmBuscarVariable enPartes;
        // The trailing blank means nothing to SQL but makes the text differ from the one partes
        // gives.
        ConsultaBusqueda = partes.Texto() + QLatin1Char(' '); // the same query, read whole
        frmBuscarVariable entera;
        QVERIFY(enPartes.DG2->model()->rowCount() > 0);
        // Compares total, both columns row by row, and the box's colour; paso names the step in
        // the failure message.
        auto igual = [&](const char* paso) {
            QVERIFY2(enPartes.lbltotal->text() == entera.lbltotal->text(), paso);
            QVERIFY2(Columna(enPartes.DG2, 0) == Columna(entera.DG2, 0), paso);
            QVERIFY2(Columna(enPartes.DG2, 1) == Columna(entera.DG2, 1), paso);
            QVERIFY2(enPartes.txtFields_1->palette().color(QPalette::Base) ==
                         entera.txtFields_1->palette().color(QPalette::Base),
                     paso);
        };
        igual("abierta");
        for (const bool cualquierParte : {true, false}) {
            for (frmBuscarVariable* d : {&enPartes, &entera})
                (cualquierParte ? d->Option2 : d->Option1)->setChecked(true);
            // Covers upper and lower case, ñ, accented and plain i, a trailing blank, digits and a
            // text without matches. The final empty text brings the full list back before the
            // other option starts.
            for (const QString& t :
                 {QStringLiteral("s"), QStringLiteral("SA"), QStringLiteral("san "), QStringLiteral("san j"),
                  QStringLiteral("ñ"), QStringLiteral("Ñ"), QStringLiteral("rí"), QStringLiteral("ri"),
                  QStringLiteral("1"), QStringLiteral("zz"), QString()}) {
                for (frmBuscarVariable* d : {&enPartes, &entera})
                    d->txtFields_1->setText(t);
                igual(qPrintable(t));
            }
        }
        // Typed key by key into the box left empty above, so the list also passes through "s" on
        // its way to "sá".
        for (frmBuscarVariable* d : {&enPartes, &entera})
            Prueba::Teclea(d->txtFields_1, QStringLiteral("sá"));
        igual("tecleado");
        for (frmBuscarVariable* d : {&enPartes, &entera}) {
            d->txtFields_1->clear();
            // Row 444 of 605, the 600 added here and the five from init: far from the start of the
            // list.
            d->DG2->setCurrentIndex(d->DG2->model()->index(444, 1));
        }
        enPartes.cmdAceptar_Click();
        // Both dialogs write the same global, so the first answer is kept before the second one
        // overwrites it.
        const QString elegido = CodigoElegido;
        entera.cmdAceptar_Click();
        QCOMPARE(elegido, CodigoElegido);
        // Rules out the case where both agree only because neither found a row.
        QVERIFY(elegido != QLatin1String("0"));
    }

    void listaEnPartesOrdenadaYReleida() {
        for (int i = 0; i < 300; ++i)
            Localidad(10 + i, QStringLiteral("Villa %1").arg(i % 37));
        const ConsultaPorPartes partes{QStringLiteral("IdLocalidad AS Codigo, Descripcion AS Nombre"),
                                       QStringLiteral("Localidades"),
                                       QStringLiteral("IdLocalidad <> 0"),
                                       QStringLiteral("Descripcion, IdLocalidad"),
                                       {{QStringLiteral("Nombre"), QStringLiteral("Descripcion")}}};
        EntradasVariable();
        ConsultaBusqueda = RegistraPorPartes(partes);
        frmBuscarVariable enPartes;
        ConsultaBusqueda = partes.Texto() + QLatin1Char(' ');
        frmBuscarVariable entera;
        for (frmBuscarVariable* d : {&enPartes, &entera}) {
            d->txtFields_1->setText(QStringLiteral("villa 1"));
            // The sort memory is shared by both dialogs: without the reset, the second one's click
            // would be a repeat and descend.
            frmBuscarVariable::ReiniciaOrden();                 // each dialog's first click: ascending
            emit d->DG2->horizontalHeader()->sectionClicked(0); // by code
        }
        QCOMPARE(Columna(enPartes.DG2, 0), Columna(entera.DG2, 0));
        QCOMPARE(enPartes.lbltotal->text(), entera.lbltotal->text());
        {
            // The inner block lets the connection object die before removeDatabase, which Qt
            // requires to drop a connection without complaint.
            QSqlDatabase otra = Prueba::AbreOtraConexion(*entorno_, QStringLiteral("otra"));
            QVERIFY(otra.isOpen());
            QVERIFY(QSqlQuery(otra).exec(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, "
                                                        "CodPostal) VALUES (9000, 'Villa 1 Nueva', 1)")));
            otra.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("otra"));
        for (frmBuscarVariable* d : {&enPartes, &entera})
            d->txtFields_1->setText(QStringLiteral(" "));
        // Five from init, 300 Villas and the one saved through the other connection; the blank
        // alone counts as an empty box and forces the reread.
        QCOMPARE(enPartes.lbltotal->text(), QStringLiteral("306"));
        QCOMPARE(Columna(enPartes.DG2, 0), Columna(entera.DG2, 0));
        QCOMPARE(Columna(enPartes.DG2, 0).first(), QStringLiteral("1")); // the sort by code stays
    }

    void consultaErradaSeMuestraYNoTermina() {
        ConsultaBusqueda = QStringLiteral("SELECT Codigo FROM TablaQueNoExiste");
        Prueba::GrabadorMensajes m;
        frmBuscarVariable d;
        // The failure is reported once, while the dialog is being built, and building still
        // completes.
        QCOMPARE(m.vistos.size(), 1);
        QCOMPARE(m.Ultimo().estilo, int(Msg::vbCritical));
        d.cmdAceptar_Click();
        // The dialog stays usable with an empty list, so accepting gives "0" as with any list
        // without rows.
        QCOMPARE(CodigoElegido, QStringLiteral("0"));
    }
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestBusqueda)
#include "tst_busqueda.moc"
