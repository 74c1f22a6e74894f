// The foods of the replacement groups and the verification dialog.
#include "distribution/frmreemplazosyalimentos.h"
#include "distribution/frmreemyali.h"
#include "distribution/pantallas.h"
#include "tests/distribution/reemplazos_prueba.h"

#include "core/screens/listacodigos.h"
#include "core/screens/permisos.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace ReemplazosPrueba;
using namespace ModZelt;

// Tilda ticks foods in FlexAli, EligeGrupo picks a replacement group, XpBs2 copies the ticked
// foods into FlexEqui under that group and XpBs3 takes marked rows out. Nothing is stored until
// cmdAceptar, after which Membresias reads the table back as "group:food". QObject has to stay the
// first base, as moc requires.
class TestFrmReemplazosyAlimentos : public QObject, public Escenario<frmReemplazosyAlimentos> {
    Q_OBJECT

    FlexGrid* Ali() { return f->FlexAli; }
    // Holds the memberships of all groups at once; those outside the picked group stay in it with
    // height 0. Column 1 is the food code, 2 the description and 3 the mark for removal.
    FlexGrid* Equi() { return f->FlexEqui; }
    // The FlexEqui rows shown, as "code description".
    QStringList Vistas() {
        QStringList r;
        // Row 0 is the heading. Testing the height is what leaves out the rows of other groups.
        for (int i = 1; i < Equi()->Rows(); ++i)
            if (Equi()->RowHeight(i) > 0)
                r << Equi()->TextMatrix(i, 1) + QLatin1Char(' ') + Equi()->TextMatrix(i, 2);
        return r;
    }
    // Codes are in column 2. Gives -1 when the food is not in the grid, for example when filtered
    // away, so callers must ask for a food that is listed.
    int FilaAli(const QString& codigo) {
        for (int i = 1; i < Ali()->Rows(); ++i)
            if (Ali()->TextMatrix(i, 2) == codigo) return i;
        return -1;
    }
    void EligeGrupo(int g) {
        ListaCodigos* c = f->cboReem;
        // Matches the start of texts such as "1 - Panificados". This is unambiguous with groups 1
        // and 2 alone; with a group 10 in the list, "1" would match it too.
        const int i = c->findText(QString::number(g), Qt::MatchStartsWith);
        QVERIFY(i >= 0);
        c->setCurrentIndex(i);
        // A combo box does not emit activated when its index is set from code, so the user's
        // choice is signalled by hand.
        emit c->activated(i);
    }
    // A click on the description, column 3, toggles the tick in column 1; a second click takes it
    // off.
    void Tilda(const QString& codigo) { Clic(Ali(), FilaAli(codigo), 3); }

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasDistribucion();
    }
    void init() {
        PreparaCaso();
        // Leaves the combo with just the two groups added below.
        Ejecuta(QStringLiteral("DELETE FROM nReemplazosGrupos"));
        // Two separate numberings: Grupo is the food's group in the catalogue and GrupoReemplazo
        // the replacement group. Number 1 is "Cereales" in the first and "Panificados" in the
        // second.
        Grupo(1, QStringLiteral("Cereales"));
        Grupo(2, QStringLiteral("Lácteos"));
        GrupoReemplazo(1, QStringLiteral("Panificados"));
        GrupoReemplazo(2, QStringLiteral("Quesos"));
        // The third argument is the energy that the verification dialog converts quantities with.
        AlimentoConEnergia(10, QStringLiteral("Pan"), 270, 1);
        AlimentoConEnergia(11, QStringLiteral("Galletitas d'agua"), 350, 1);
        AlimentoConEnergia(12, QStringLiteral("Queso fresco"), 300, 2);
        AlimentoConEnergia(13,
                           QStringLiteral("Queso de rallar con una descripción larga que ocupa varias "
                                          "líneas de la grilla de reemplazos"),
                           380, 2);
        // Stored with 11 before 10, while carga expects 10 first, so the order shown cannot come
        // from the order of insertion.
        Pertenece(1, 11);
        Pertenece(1, 10);
        Pertenece(2, 12);
        Pertenece(9, 12); // a group gone from the catalogue
        Pertenece(1, 77); // a food gone from the catalogue
    }
    void cleanup() {
        CierraCaso();
        QuitaFalla();
    }

    // Foods by catalogue group and order; memberships hidden until a group is picked, then
    // only that group's, in food-code order.
    void carga() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Reemplazos y Alimentos"));
        QCOMPARE(Ali()->Rows(), 1 + 5); // row 0 of the catalogue too
        QCOMPARE(Ali()->TextMatrix(1, 2), QStringLiteral("0"));
        QCOMPARE(Ali()->TextMatrix(2, 2), QStringLiteral("10"));
        QCOMPARE(f->cboFiltro->currentText(), QStringLiteral("Descripción"));
        QVERIFY(f->Option1->isChecked());
        // The total stays blank after loading although five foods are listed; a filter fills it.
        QCOMPARE(f->lbltotal->text(), QString());
        QCOMPARE(f->cboReem->count(), 2);
        QCOMPARE(f->cboReem->itemText(0), QStringLiteral("1 - Panificados"));
        QCOMPARE(f->cboReem->currentText(), QString());
        QCOMPARE(Vistas(), QStringList{});
        EligeGrupo(1);
        QCOMPARE(Vistas(), (QStringList{"10 Pan", "11 Galletitas d'agua"}));
        // Food 12 is also in group 9, but that row stays hidden, so it appears once.
        EligeGrupo(2);
        QCOMPARE(Vistas(), QStringList{"12 Queso fresco"});
        // The food row 0 takes no tick.
        Clic(Ali(), 1, 3);
        QVERIFY(!Marcada(Ali(), 1, 1));
        // The click still makes it the current food, even though it cannot be ticked.
        QCOMPARE(f->txt->text(), QStringLiteral("0"));
        QVERIFY(msg->vistos.isEmpty());
        // A long description gets a row of its wrapped lines.
        const int fila = FilaAli(QStringLiteral("13"));
        // The height is 255 for each wrapped line: three lines would give 765.
        QVERIFY(Ali()->RowHeight(fila) >= 2 * 255);
        QCOMPARE(Ali()->RowHeight(fila) % 255, 0);
    }

    // Ticked foods go to the picked group, once each; a second group takes them too.
    void agregaYGraba() {
        Abre();
        // No group is picked and no food is ticked; the missing group is what gets reported.
        Prueba::Pulsa(f, "XpBs2");
        QCOMPARE(msg->Textos(), QStringList{"Seleccione Grupo"});
        QCOMPARE(msg->Ultimo().estilo, 16);
        msg->Limpia();
        Tilda(QStringLiteral("10"));
        Tilda(QStringLiteral("13"));
        Tilda(QStringLiteral("12"));
        Tilda(QStringLiteral("12")); // ticked and unticked
        QVERIFY(Marcada(Ali(), FilaAli("10"), 1));
        QVERIFY(!Marcada(Ali(), FilaAli("12"), 1));
        EligeGrupo(1);
        Prueba::Pulsa(f, "XpBs2");
        // Food 10 was already in group 1, so ticking it adds no second row and just 13 is new.
        QCOMPARE(Vistas(), (QStringList{"10 Pan", "11 Galletitas d'agua",
                                        "13 " + Ali()->TextMatrix(FilaAli("13"), 3)}));
        EligeGrupo(2);
        Prueba::Pulsa(f, "XpBs2");
        // The ticks on 10 and 13 outlive the first transfer, so both join 12 in group 2.
        QCOMPARE(Vistas().size(), 3);
        // The ticks stay; clearing them leaves nothing to add.
        Prueba::Pulsa(f, "XpBs4");
        QVERIFY(!Marcada(Ali(), FilaAli("10"), 1));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // The save drops 1:77, whose food is gone from the catalogue, yet keeps 9:12, whose food
        // exists and whose group does not.
        QCOMPARE(Membresias(), (QStringList{"1:10", "1:11", "1:13", "2:10", "2:12", "2:13", "9:12"}));
    }

    // Marked rows leave, whatever group they lie in; removing all leaves one empty row.
    void quitaYFallo() {
        Abre();
        EligeGrupo(1);
        Clic(Equi(), 1, 1);
        QVERIFY(Marcada(Equi(), 1, 3));
        EligeGrupo(2);
        // Row numbers count the hidden rows too. Rows 1 and 2 are foods 10 and 11 of group 1, so
        // row 3 is food 12 of group 2.
        Clic(Equi(), 3, 1);
        Prueba::Pulsa(f, "XpBs3");
        // The mark on row 1 was set while group 1 was shown and survives the change of group, so
        // one press removes both rows.
        QCOMPARE(Vistas(), QStringList{});
        EligeGrupo(1);
        QCOMPARE(Vistas(), QStringList{"11 Galletitas d'agua"});
        // A failed save changes nothing stored and keeps the grids.
        Falla(QStringLiteral("nReemplazosSeleccion"), QStringLiteral("INSERT"),
              QStringLiteral("NEW.IdGrupo = 9"));
        Prueba::Pulsa(f, "cmdAceptar");
        QVERIFY2(msg->Ultimo().texto.contains("fallo forzado"), qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().estilo, 16);
        // The forced failure hits the row of group 9 alone. The other pairs could be written, so
        // an unchanged list, with 1:77 and both removed pairs still in it, shows the save is all
        // or nothing.
        QCOMPARE(Membresias(), (QStringList{"1:10", "1:11", "1:77", "2:12", "9:12"}));
        QuitaFalla();
        msg->Limpia();
        // Saving again without repeating the removals works because the grid kept them.
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Membresias(), (QStringList{"1:11", "9:12"}));
        // Every row out: the grid keeps one empty row and the table empties.
        for (int i = 1; i < Equi()->Rows(); ++i) {
            // Sets the current cell and puts the mark picture in it directly. This reaches the
            // hidden row of group 9, which the combo cannot bring into view because that group is
            // not in its list.
            Equi()->Row(i);
            Equi()->Col(3);
            Equi()->CellPicture(f->Image2->pixmap());
        }
        Prueba::Pulsa(f, "XpBs3");
        // The heading plus one empty row. The save below must not store that empty row as a
        // membership.
        QCOMPARE(Equi()->Rows(), 2);
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(Membresias(), QStringList{});
    }

    // principio selects Option1, match at the start, over Option2, match anywhere. codigos lists
    // the expected foods in grid order.
    void filtro_data() {
        QTest::addColumn<QString>("columna");
        QTest::addColumn<bool>("principio");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("descripción al principio")
            << "Descripción" << true << "que" << QStringList{"12", "13"};
        QTest::newRow("descripción en medio") << "Descripción" << false << "fresco" << QStringList{"12"};
        QTest::newRow("no al principio") << "Descripción" << true << "fresco" << QStringList{};
        QTest::newRow("apóstrofo") << "Descripción" << false << "d'a" << QStringList{"11"};
        // "Grupo" means the catalogue group, here "Lácteos", not the replacement group. The match
        // ignores case for accented letters too.
        QTest::newRow("grupo al principio") << "Grupo" << true << "LÁC" << QStringList{"12", "13"};
        QTest::newRow("grupo en medio") << "Grupo" << false << "eal" << QStringList{"10", "11"};
    }
    void filtro() {
        QFETCH(QString, columna);
        QFETCH(bool, principio);
        QFETCH(QString, texto);
        QFETCH(QStringList, codigos);
        Abre();
        // Ticked before filtering, so that the check for no ticks has something to lose, notably
        // where food 10 stays listed.
        Tilda(QStringLiteral("10"));
        f->cboFiltro->setCurrentText(columna);
        (principio ? f->Option1 : f->Option2)->setChecked(true);
        Prueba::Teclea(f->txtfiltro, texto);
        QStringList vistos;
        for (int i = 1; i < Ali()->Rows(); ++i)
            if (!Ali()->TextMatrix(i, 2).isEmpty()) vistos << Ali()->TextMatrix(i, 2);
        QCOMPARE(vistos, codigos);
        QCOMPARE(f->lbltotal->text(), QString::number(codigos.size()));
        QCOMPARE(f->txtfiltro->palette().color(QPalette::Base) == QColor(Qt::red), codigos.isEmpty());
        // With no match the grid keeps its heading and one empty row, which is why the loop above
        // skips empty codes.
        if (codigos.isEmpty()) QCOMPARE(Ali()->Rows(), 2);
        for (int i = 1; i < Ali()->Rows(); ++i)
            QVERIFY(!Marcada(Ali(), i, 1)); // the rebuilt grid holds no ticks
        // Emptying the box reads the foods again.
        f->txtfiltro->clear();
        // The count includes food 0. Unlike right after opening, an empty filter box now leaves a
        // number in the total.
        QCOMPARE(f->lbltotal->text(), QStringLiteral("5"));
    }

    // A keystroke that leaves the same foods shows the grid as building it again does: no
    // ticks, back at its top, the same texts, stripes and heights.
    void teclaQueDejaLosMismosAlimentos() {
        // Adds 60 foods, 20 to 79, enough to make the grid scroll. With 12 and 13, 62 descriptions
        // begin with "qu".
        for (int i = 20; i < 80; ++i)
            AlimentoConEnergia(i, QStringLiteral("Queso %1").arg(i), 100, 2);
        // Flattens each row below the heading into one text: code, description, height, whether
        // the tick is absent, and the background of the first four columns. Two grids can then be
        // compared in one step.
        auto grilla = [](FlexGrid* g) {
            QStringList r;
            for (int i = 1; i < g->Rows(); ++i) {
                QString fila = g->TextMatrix(i, 2) + QLatin1Char('|') + g->TextMatrix(i, 3) +
                               QLatin1Char('|') + QString::number(g->RowHeight(i)) + QLatin1Char('|') +
                               QString::number(g->Imagen(i, 1).isNull());
                for (int c = 0; c < 4; ++c)
                    fila += QLatin1Char('|') + g->Fondo(i, c).name();
                r << fila;
            }
            return r;
        };
        Abre();
        f->show();
        Prueba::Teclea(f->txtfiltro, QStringLiteral("q"));
        Clic(Ali(), 1, 3);
        QVERIFY(Marcada(Ali(), 1, 1));
        Ali()->verticalScrollBar()->setValue(Ali()->verticalScrollBar()->maximum());
        // Without this the later check for 0 would pass on a grid that never scrolled.
        QVERIFY(Ali()->verticalScrollBar()->value() > 0);
        Prueba::Teclea(f->txtfiltro, QStringLiteral("u"));
        // The reference is a second form given the whole text at once, so its grid owes nothing to
        // earlier keystrokes.
        frmReemplazosyAlimentos nuevo;
        nuevo.txtfiltro->setText(QStringLiteral("qu"));
        QCOMPARE(grilla(Ali()), grilla(nuevo.FlexAli));
        QCOMPARE(Ali()->Rows(), 1 + 62);
        QCOMPARE(Ali()->verticalScrollBar()->value(), 0);
        QCOMPARE(Ali()->Row(), 1);
        QCOMPARE(f->lbltotal->text(), QStringLiteral("62"));
    }

    // However the box came to its text (letters typed and erased, none left and back, the
    // box emptied after a description changed), every cell shows what the grid built for
    // that text shows; a tick set on the way is gone and no cell stays picked.
    void grillaComoNueva_data() {
        // Each step is the full text of the box, not a key to add.
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<bool>("cambia"); // a description made longer before the last step
        // Narrows and widens again: "queso 2" leaves the ten foods 20 to 29, "queso 25" just one,
        // and "q" brings back all 62.
        QTest::newRow("menos y más") << QStringList{"q", "que", "queso 2", "queso 25", "que", "q"} << false;
        QTest::newRow("ninguno y de vuelta") << QStringList{"g", "gx", "g", "p", "pa", "q"} << false;
        // Food 21 changes while "p" keeps it out of the grid. Emptying the box must therefore read
        // the foods again, or the old text and height would come back.
        QTest::newRow("vaciada tras un cambio") << QStringList{"queso 3", "p", ""} << true;
    }
    void grillaComoNueva() {
        QFETCH(QStringList, pasos);
        QFETCH(bool, cambia);
        for (int i = 20; i < 80; ++i)
            AlimentoConEnergia(i, QStringLiteral("Queso %1").arg(i), 100, 2);
        auto celdas = [](FlexGrid* g) {
            QStringList r;
            for (int i = 0; i < g->Rows(); ++i) {
                QString fila = QString::number(g->RowHeight(i));
                // The model leaves the heading out, so grid row i is model row i - 1. For the
                // heading this asks for row -1, an invalid index that yields alignment 0 in both
                // grids.
                for (int c = 0; c < g->Cols(); ++c)
                    fila +=
                        QLatin1Char('|') + g->TextMatrix(i, c) + QLatin1Char('/') + g->Fondo(i, c).name() +
                        QLatin1Char('/') + QString::number(g->Imagen(i, c).isNull()) + QLatin1Char('/') +
                        QString::number(int(g->model()->index(i - 1, c).data(Qt::TextAlignmentRole).toInt()));
                r << fila;
            }
            return r;
        };
        Abre();
        f->show();
        for (int i = 0; i < pasos.size(); ++i) {
            if (cambia && i == pasos.size() - 1)
                Ejecuta(QStringLiteral("UPDATE nAlimentos SET Descripcion = ? WHERE IdAlimento = 21"),
                        {QStringLiteral("Queso 21 con una descripción larga que ocupa varias líneas de la "
                                        "grilla de reemplazos")});
            // Leaves a tick behind before each change of text. The two conditions skip grids with
            // no second row or with an empty one.
            if (Ali()->Rows() > 2 && !Ali()->TextMatrix(2, 2).isEmpty()) Clic(Ali(), 2, 3);
            f->txtfiltro->setText(pasos[i]);
            // Built anew at every step, after any change to the table, so it always reflects the
            // data as stored now.
            frmReemplazosyAlimentos nuevo;
            nuevo.txtfiltro->setText(pasos[i]);
            QCOMPARE(celdas(Ali()), celdas(nuevo.FlexAli));
            QVERIFY(Ali()->selectionModel()->selectedIndexes().isEmpty());
            // Rebuilding also returns the current cell to row 1, column 1, wherever the click
            // above had put it.
            QCOMPARE(Ali()->Row(), 1);
            QCOMPARE(Ali()->Col(), 1);
        }
        if (cambia) QVERIFY(Ali()->RowHeight(FilaAli(QStringLiteral("21"))) >= 2 * 255);
    }

    // Rights apply once, at load.
    void derechos() {
        AbmPrueba::Derechos(QStringLiteral("frmReemplazosyAlimentos"), 0, 1, 1, QVariant());
        Abre();
        QVERIFY(!f->cmdAceptar->isEnabled());
        QVERIFY(!f->cmdImprimir->isEnabled());
        // Foods can still be moved between the grids when saving is not allowed.
        QVERIFY(f->XpBs2->isEnabled());
        f->close();
        // The zeros now belong to another screen name, and the reopened form has both buttons
        // enabled, so rights are looked up by the form's own name.
        AbmPrueba::Derechos(QStringLiteral("otra"), 0, 0, 0, 0);
        Abre();
        QVERIFY(f->cmdAceptar->isEnabled());
        QVERIFY(f->cmdImprimir->isEnabled());
    }

    // The verification lists the clicked food's group; the group catalogue opens ungated.
    void verificacion() {
        // Switches off the menu entry of the group catalogue; the last check finds that screen
        // open all the same.
        Permisos::EstableceFlagMenu(QStringLiteral("MnuReemplazos"), false);
        Abre();
        Prueba::Pulsa(f, "XpBs5");
        QCOMPARE(msg->Textos(), QStringList{"Seleccione Alimento"});
        msg->Limpia();
        Tilda(QStringLiteral("10"));
        // Filtering the clicked food away keeps it as the one to check.
        Prueba::Teclea(f->txtfiltro, QStringLiteral("Que"));
        QStringList filas;
        QString cabecera;
        int alto = 0;
        // Must be set before the button is pressed, because the press does not return until the
        // modal dialog closes. The results go out through captured variables and are checked
        // afterwards.
        Prueba::ContestaModal([&](QWidget* w) {
            auto* d = qobject_cast<frmReemyAli*>(w);
            if (!d) return;
            cabecera =
                d->lbl1->text() + QLatin1Char('|') + d->Text3->text() + QLatin1Char('|') + d->Text4->text();
            // Two quantities in a row, with the grid read just once after the loop: the rows for
            // 1000 must have been replaced by those for 150, not added to.
            for (const QString& cantidad : {QStringLiteral("1000"), QStringLiteral("150")}) {
                d->Text1->setText(cantidad);
                QTest::keyClick(d->Text1, Qt::Key_Return);
            }
            QVERIFY(d->isVisible()); // Enter does not close it
            for (int i = 1; i < d->Flex->Rows(); ++i)
                filas << d->Flex->TextMatrix(i, 1) + QLatin1Char(' ') + d->Flex->TextMatrix(i, 2);
            alto = d->Flex->RowHeight(1);
            // A text that is no number clears the list down to one row of height 0.
            d->Text1->setText(QStringLiteral("x"));
            QTest::keyClick(d->Text1, Qt::Key_Return);
            QCOMPARE(d->Flex->Rows(), 2);
            QCOMPARE(d->Flex->RowHeight(1), 0);
            Prueba::Pulsa(d, "cmdAceptar");
        });
        Prueba::Pulsa(f, "XpBs5");
        QCOMPARE(cabecera, QStringLiteral("10| Cereales| Pan"));
        // 150 of Pan at 270 has the energy of 150 x 270 / 350 = 115.7 of Galletitas, which the
        // list gives as 120. The food being checked and the vanished food 77 are not listed.
        QCOMPARE(filas, QStringList{"120 Galletitas d'agua"});
        QCOMPARE(alto, 255);
        // The dialog learns its food from this shared variable, which is why later tests can set
        // it and build the dialog without the main form.
        QCOMPARE(CodigoAlimento, QStringLiteral("10"));
        QVERIFY(VuelveDeDialogo);
        QVERIFY(msg->vistos.isEmpty());
        Prueba::Pulsa(f, "XpBs1");
        QVERIFY(Ventanas::Busca(QStringLiteral("frmReemplazos")));
    }

    // A wrapped description in the dialog's list: 255 twips a line.
    void verificacionFilasAltas() {
        // Gives food 12 a companion in group 2; without it the list would have nothing to show.
        Pertenece(2, 13);
        CodigoAlimento = QStringLiteral("12");
        frmReemyAli d;
        d.Text1->setText(QStringLiteral("100"));
        QTest::keyClick(d.Text1, Qt::Key_Return);
        QCOMPARE(d.Flex->Rows(), 2);
        // 100 x 300 / 380 = 78.9, listed as 80.
        QCOMPARE(d.Flex->TextMatrix(1, 1), QStringLiteral("80"));
        QVERIFY(d.Flex->RowHeight(1) >= 2 * 255);
        QCOMPARE(d.Flex->RowHeight(1) % 255, 0);
        // An unknown food lists nothing and raises nothing.
        CodigoAlimento = QStringLiteral("404");
        // Needs a new dialog, because the heading labels are already filled in when it is built.
        frmReemyAli e;
        QCOMPARE(e.lbl1->text(), QString());
        e.Text1->setText(QStringLiteral("100"));
        QTest::keyClick(e.Text1, Qt::Key_Return);
        QCOMPARE(e.Flex->RowHeight(1), 0);
        QVERIFY(msg->vistos.isEmpty());
    }

    // The print holds what is stored: groups and foods that exist, by group.
    void imprime() {
        // The folder and its PDF files vanish when the test returns, so every check on the report
        // has to happen inside this function.
        QTemporaryDir pdfs;
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        Abre();
        Prueba::Pulsa(f, "cmdImprimir");
        QCOMPARE(msg->Textos(), QStringList{});
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("ReemplazosyAlimentos.rpt"),
                                                        QStringLiteral("Alimentos y Reemplazos."));
        for (const char* t :
             {"Consultorio Central", "Alimentos y Reemplazos.", "Grupo de reemplazo:", "Panificados",
              "Quesos", "Galletitas d'agua", "Queso fresco", "Código", "Alimento"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        QVERIFY(texto.indexOf(QStringLiteral("Panificados")) < texto.indexOf(QStringLiteral("Quesos")));
        // Searches the whole text for the digits, so no other code or figure in the test data
        // should contain 77.
        QVERIFY(!texto.contains(QStringLiteral("77")));
        const auto salidas = ModCrystal::SalidasPruebas();
        QCOMPARE(Prueba::FallaTextosInforme(salidas.value(0).documento), QString());
    }

    // As the README shows it: a group picked, foods ticked and a row marked; and the dialog.
    void captura() {
        Abre();
        Tilda(QStringLiteral("12"));
        Tilda(QStringLiteral("13"));
        EligeGrupo(1);
        // Row 2 is food 11, the second of group 1, so the picture shows a marked row in the group
        // picked.
        Clic(Equi(), 2, 1);
        QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("reemplazos-alimentos"));
        // Stored after the main form was opened and pictured, so it affects the dialog alone,
        // which now lists two equivalents for Pan: foods 11 and 13.
        Pertenece(1, 13);
        CodigoAlimento = QStringLiteral("10");
        frmReemyAli d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.Text1->setText(QStringLiteral("150"));
        QTest::keyClick(d.Text1, Qt::Key_Return);
        cortados = Prueba::TextosCortados(&d);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(&d, QStringLiteral("reemplazos-verificar"));
    }
};

QTEST_MAIN(TestFrmReemplazosyAlimentos)
#include "tst_frmreemplazosyalimentos.moc"
