// The energy-requirement records screen: the grid's calculation and its messages, the split
// and its calculators, the pickers, the formula order, and the records saved, loaded and
// deleted on either engine.
#include "tests/common/disposicion.h"
#include "tests/energy/energia_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/database/constructores.h"
#include "core/screens/enlaces.h"
#include "energy/frmcalorias.h"
#include "energy/pantallas.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace EnergiaPrueba;
using namespace ModZelt;

// Each case opens the real screen on a prepared database, drives it by object name and then checks
// the boxes, the recorded messages and the stored rows. The data made in init() is the baseline:
// patient 40 is a man of 170 cm and 30 years, so with 70 kg the results match the ones worked out
// in the equations' own tests. QObject must stay the first base class, as moc requires.
class TstFrmCalorias : public QObject, public AbmPrueba::Escenario<frmCalorias> {
    Q_OBJECT

    frmCalorias* Abre() {
        // This Abre hides the inherited one and calls it. A window that is not exposed in time
        // only logs a warning; the case goes on and fails at its own checks if that matters.
        Escenario::Abre();
        if (!QTest::qWaitForWindowExposed(f)) qWarning("ventana no expuesta");
        return f;
    }
    void Pulsa(const char* b) { Prueba::Pulsa(f, QString::fromLatin1(b)); }
    // The save button is enabled only while a record is being added or modified, so its state
    // stands for the screen's mode.
    bool Editando() { return f->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->isEnabled(); }
    // The boxes are known by number: 0 is the record, 4 the total kcal, 5 to 7 the percentages of
    // carbohydrates, proteins and fats, 8 to 10 their kcal, 11 to 13 their grams. 14 is the
    // weight, 15 and 23 the activity and injury factors, 17 the remarks, 29 and 24 the grams per
    // kilo of carbohydrates and proteins.
    QLineEdit* Txt(int i) { return f->findChild<QLineEdit*>(QStringLiteral("txtFields_%1").arg(i)); }
    // The labels share the numbers of the boxes they stand beside; 5, 6 and 7 are also links that
    // open a calculator or fill in the rest.
    QLabel* Etiqueta(int i) { return f->findChild<QLabel*>(QStringLiteral("lblLabels_%1").arg(i)); }
    QTableView* ListaRegistros() { return f->findChild<QTableView*>(QStringLiteral("DG1")); }
    // A new record with the worked example's inputs: 70 kg, "Peso Normal" twice.
    void NuevoConDatos() {
        // Adding comes first because it puts the screen in editing mode and proposes the record
        // number. The factor boxes stay empty on purpose: the calculation turns them into 1.
        Pulsa("cmdAgregar");
        Escribe(f, 14, QStringLiteral("70"));
        Lista(f, "cboMP")->setCurrentIndex(1);
        Lista(f, "cboIM")->setCurrentIndex(0);
    }
    // Types the total and the three percentages and presses the split button. Each share is total
    // × percentage / 100, and the grams divide by 4 for carbohydrates and proteins and by 9 for
    // fats: 2000 at 55 % is 1100 kcal and 275 g.
    void Reparte(const char* total, const char* hc, const char* pro, const char* gr) {
        Escribe(f, 4, QString::fromUtf8(total));
        Escribe(f, 5, QString::fromUtf8(hc));
        Escribe(f, 6, QString::fromUtf8(pro));
        Escribe(f, 7, QString::fromUtf8(gr));
        Pulsa("XpBs2");
    }
    // A placeholder cannot stand for a column name, so the name is put into the statement and must
    // be a literal from the case itself; the record number is bound.
    QVariant Columna(int id, const char* columna) {
        return ValorUnico(
            QStringLiteral("SELECT %1 FROM nCalorias WHERE IdRegistro = ?").arg(QLatin1String(columna)),
            {id});
    }
    // Qt reports a focus widget only in the active window, so cases that check the focus call this
    // first. The QVERIFY leaves only this helper: the case is marked as failed but continues.
    void Activa() {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }

  private slots:
    // The environment is opened once for the whole run, while init() and cleanup() run around
    // every case and every data row.
    void initTestCase() { AbreEntorno(); }
    void cleanupTestCase() { entorno.reset(); }
    void init() {
        // Comma is the default for the cases below; one that needs the point sets its locale again
        // before it opens the screen.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        PreparaCaso();
        TituloMensajes = QStringLiteral("Consultorio");
        // Saved records must carry this user number; guarda and modifica look for it.
        IdUsuarioActual = 3;
        Paciente(40, QStringLiteral("PEREZ JUAN"), QStringLiteral("VARON"), QStringLiteral("170"), 30);
        Paciente(50, QStringLiteral("LOPEZ EVA"), QStringLiteral("MUJER"), QStringLiteral("160"), 45);
        // The screen takes its patient from this global when it opens, so a case for another
        // patient has to change it before Abre.
        IdPadronActual = QStringLiteral("40");
    }
    void cleanup() {
        // Cleanup also runs after a failed case, so an injected failure is removed here even when
        // the case stopped before doing it itself.
        Prueba::QuitaFalla();
        CierraCaso();
    }

    // Three records, of which one belongs to patient 50, so the list must show two. The one of May
    // is shown because of its date.
    void abre() {
        Registro(1, 40, "2024-03-01", QStringLiteral("marzo"));
        Registro(2, 40, "2024-05-01", QStringLiteral("mayo"));
        Registro(3, 50, "2024-06-01", QStringLiteral("de otra"));
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Determinación de las necesidades Nutricionales."));
        QCOMPARE(ListaRegistros()->model()->rowCount(), 2);
        // The newest record, its stored numbers in the workstation's plain form.
        QCOMPARE(Caja(f, 17), QStringLiteral("mayo"));
        // The date box shows day first, while the record was stored from an ISO text.
        QCOMPARE(Caja(f, 16), QStringLiteral("01/05/2024"));
        QCOMPARE(Caja(f, 13), QStringLiteral("66,7"));
        QCOMPARE(Caja(f, 4), QStringLiteral("2000"));
        QCOMPARE(Lista(f, "cboMP")->currentIndex(), 1);
        QCOMPARE(Lista(f, "cboIM")->currentIndex(), 0);
        // The grid is computed again from the stored inputs, not taken from the record, and
        // its values go into the formula boxes.
        QCOMPARE(Resultado(f, 2), (QStringList{"1617,5", "1617,5"}));
        QCOMPARE(Caja(f, 2), QStringLiteral("1617,5"));
        QCOMPARE(Caja(f, 19), QStringLiteral("1.839,12"));
        QVERIFY(msg->vistos.isEmpty());
        // Loading a record does not start editing: the save button and the input frame stay
        // disabled until a button asks for it.
        QVERIFY(!Editando());
        QVERIFY(!f->findChild<QGroupBox*>(QStringLiteral("Frame1"))->isEnabled());
    }

    void disposicion() {
        Abre();
        // Keeps the whole window usable on a small screen.
        QVERIFY(f->width() <= 1024 && f->height() <= 740);
        for (const char* marco : {"Frame1", "Frame4", "PanelBotones"}) {
            auto* w = f->findChild<QWidget*>(QString::fromLatin1(marco));
            // Every caption whole, nothing outside its frame, nothing over another.
            const QString falla = [&] {
                // Only direct, visible children are compared, because a widget nested inside
                // another one always overlaps its parent. isVisibleTo ignores whether the outer
                // window itself is shown.
                QList<QWidget*> visibles;
                for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                    if (c->isVisibleTo(w) && !c->isWindow()) visibles << c;
                for (QWidget* c : visibles) {
                    if (auto* l = qobject_cast<QLabel*>(c); l && !l->text().isEmpty()) {
                        // The width is measured with the bold font for links, even if they are not
                        // lit at the moment, so that lighting one cannot cut its text.
                        QFont fuente = l->font();
                        fuente.setBold(qobject_cast<EtiquetaEnlace*>(l) !=
                                       nullptr); // a lit link must still fit
                        if (QFontMetrics(fuente).horizontalAdvance(l->text()) > l->contentsRect().width())
                            return QStringLiteral("cortado: ") + l->text();
                    }
                    // The mnemonic's "&" is not drawn and so is not measured; the 8 pixels leave
                    // room for the button's border.
                    if (auto* b = qobject_cast<QPushButton*>(c); b && !b->text().isEmpty())
                        if (b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 8 >
                            b->width())
                            return QStringLiteral("cortado: ") + b->text();
                    if (!w->rect().contains(c->geometry()))
                        return QStringLiteral("fuera: ") + c->objectName();
                    // Two widgets overlap when their rectangles share any area; touching edges
                    // give an empty intersection and pass.
                    for (QWidget* o : visibles)
                        if (o != c && !(o->geometry() & c->geometry()).isEmpty())
                            return QStringLiteral("encima: ") + c->objectName() + QStringLiteral(" / ") +
                                   o->objectName();
                }
                // An empty text means that nothing was found. Otherwise the lambda stops at the
                // first problem and names the widget for the failure message.
                return QString();
            }();
            QVERIFY2(falla.isEmpty(), qPrintable(QString::fromLatin1(marco) + QStringLiteral(": ") + falla));
        }
        // The grid shows its three visible columns whole.
        FlexGrid* g = Grilla(f);
        // A header longer than the viewport would bring a horizontal scroll bar and hide part of a
        // column.
        QVERIFY(g->horizontalHeader()->length() <= g->viewport()->width());
    }

    void calculo() {
        Abre();
        NuevoConDatos();
        Pulsa("XpBs1");
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Resultado(f, 1), (QStringList{"1750", "1750"}));
        QCOMPARE(Resultado(f, 2), (QStringList{"1617,5", "1617,5"}));
        QCOMPARE(Resultado(f, 3), (QStringList{"1671", "1671"}));
        QCOMPARE(Resultado(f, 4), (QStringList{"1750", "1750"}));
        QCOMPARE(Resultado(f, 5), (QStringList{"2407,1", "2407,1"}));
        // The average is the only grouped text in the grid; code that reads it back has to accept
        // the thousands separator, as the save does.
        QCOMPARE(Resultado(f, 6), (QStringList{"1.839,12", "1.839,12"}));
        // Empty factors became 1.
        QCOMPARE(Caja(f, 15), QStringLiteral("1"));
        QCOMPARE(Caja(f, 23), QStringLiteral("1"));
        // The grid keeps its results while the inputs change, until the next calculation.
        Escribe(f, 14, QStringLiteral("80"));
        QCOMPARE(Resultado(f, 1), (QStringList{"1750", "1750"}));
        Escribe(f, 15, QStringLiteral("1,5"));
        Pulsa("XpBs1");
        // Weight 80 and factor 1.5 now take effect together: 80 × 25 = 2000 at rest and 2000 × 1.5
        // = 3000 in total.
        QCOMPARE(Resultado(f, 1), (QStringList{"2000", "3000"}));
    }

    // The "factores" column shows where in the sequence the factors are filled in: after the
    // weight check, which leaves them empty, and before the checks of the two lists, which already
    // find 1.
    void calculoMensajes_data() {
        QTest::addColumn<QString>("peso");
        QTest::addColumn<int>("practico");
        QTest::addColumn<int>("instituto");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("estilo");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("factores"); // what the factor boxes hold after it
        // Each row leaves the later inputs missing too: the first missing one is reported.
        QTest::newRow("sin peso") << "" << -1 << -1 << "Ingrese Peso" << int(Msg::vbExclamation)
                                  << "txtFields_14"
                                  << "";
        QTest::newRow("sin método práctico")
            << "70" << -1 << -1 << "Ingrese valor para Método Práctico" << int(Msg::vbExclamation) << "cboMP"
            << "1";
        QTest::newRow("sin clase de peso")
            << "70" << 1 << -1 << "Ingrese valor para la fórmula" << int(Msg::vbExclamation) << "cboIM"
            << "1";
        // Text that is no number passes the check for a missing weight and fails only when it is
        // read, so it brings the critical message of the conversion error and no box is expected
        // to take the focus.
        QTest::newRow("peso ilegible")
            << "7,0,5" << 1 << 0 << "No coinciden los tipos: \"7,0,5\" no es un número"
            << int(Msg::vbCritical) << ""
            << "1";
    }
    void calculoMensajes() {
        QFETCH(QString, peso);
        QFETCH(int, practico);
        QFETCH(int, instituto);
        QFETCH(QString, mensaje);
        QFETCH(int, estilo);
        QFETCH(QString, foco);
        QFETCH(QString, factores);
        Abre();
        Activa();
        Pulsa("cmdAgregar");
        Escribe(f, 14, peso);
        Lista(f, "cboMP")->setCurrentIndex(practico);
        Lista(f, "cboIM")->setCurrentIndex(instituto);
        // The focus is parked on the button first, so that finding it on a box afterwards proves
        // that the check moved it there.
        f->findChild<QWidget*>(QStringLiteral("XpBs1"))->setFocus();
        Pulsa("XpBs1");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, estilo);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
        if (!foco.isEmpty()) QCOMPARE(QApplication::focusWidget()->objectName(), foco);
        QCOMPARE(Caja(f, 15), factores);
        QCOMPARE(Caja(f, 23), factores);
        // No cell changed.
        for (int id = 1; id <= 6; ++id)
            QCOMPARE(Resultado(f, id), (QStringList{"", ""}));
    }

    // A header age or height of "0" makes "&Calcular" read the patient again first.
    void releeCabecera() {
        Paciente(60, QStringLiteral("SIN DATOS"), QStringLiteral("VARON"), QStringLiteral("0"), -1);
        IdPadronActual = QStringLiteral("60");
        Abre();
        // The patient has no usable birth date or height, which the header shows as "0".
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txtConsulta_8"))->text(), QStringLiteral("0"));
        // The patient is corrected in the database behind the open screen. The ten extra days put
        // the last birthday safely in the past, so the age is 30 on whatever day the test runs.
        Ejecuta(QStringLiteral("UPDATE Padron SET Talla = '170', Fecha_Nacimiento = ? WHERE IdPadron = 60"),
                {QDate::currentDate().addYears(-30).addDays(-10).toString(Qt::ISODate)});
        NuevoConDatos();
        Pulsa("XpBs1");
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txtConsulta_8"))->text(), QStringLiteral("30"));
        // The result can be right only if the new height was read too: 6.25 × 170 is part of the
        // 1617.5.
        QCOMPARE(Resultado(f, 2), (QStringList{"1617,5", "1617,5"}));
    }

    void reparto_data() {
        QTest::addColumn<QStringList>("entrada");
        QTest::addColumn<QStringList>("cajas"); // boxes 5 to 13
        QTest::addColumn<bool>("aviso");
        QTest::newRow("suma cien") << QStringList{"2000", "55", "15", "30"}
                                   << QStringList{"55", "15", "30", "1100", "300", "600", "275", "75", "66,7"}
                                   << false;
        // The percentages add up to 95, which shows the notice but does not stop the split. 925
        // kcal / 4 = 231.25 g goes to the even 231.2, and 462.5 / 9 gives 51.4.
        QTest::newRow("suma 95") << QStringList{"1850", "50", "20", "25"}
                                 << QStringList{"50",    "20",    "25",   "925", "370",
                                                "462,5", "231,2", "92,5", "51,4"}
                                 << true;
        // An empty percentage counts as 0 and is written back as "0". The other two shares are
        // still computed, and the sum of 45 brings up the notice.
        QTest::newRow("vacío") << QStringList{"2000", "", "15", "30"}
                               << QStringList{"0", "15", "30", "0", "300", "600", "0", "75", "66,7"} << true;
    }
    void reparto() {
        QFETCH(QStringList, entrada);
        QFETCH(QStringList, cajas);
        QFETCH(bool, aviso);
        Abre();
        Pulsa("cmdAgregar");
        Reparte(qPrintable(entrada[0]), qPrintable(entrada[1]), qPrintable(entrada[2]),
                qPrintable(entrada[3]));
        // A sum other than 100 is told by the label alone, never by a message box, so the screen
        // stays free for a correction.
        QVERIFY(msg->vistos.isEmpty());
        QStringList vistas;
        for (int i = 5; i <= 13; ++i)
            vistas << Caja(f, i);
        QCOMPARE(vistas, cajas);
        // isVisibleTo asks about the label itself, whatever the state of the window around it.
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblCaloria"))->isVisibleTo(f), aviso);
    }

    void repartoMensajes() {
        Abre();
        Activa();
        Pulsa("cmdAgregar");
        // A missing total is the one input the split insists on. It stops before anything is
        // written, so the kcal box checked below is still empty.
        Reparte("", "55", "15", "30");
        QCOMPARE(msg->Textos(), QStringList{"Ingrese Calorias."});
        QCOMPARE(msg->Ultimo().estilo, int(Msg::vbExclamation));
        QCOMPARE(QApplication::focusWidget(), Txt(4));
        QCOMPARE(Caja(f, 8), QString());
        // A box that is no number stops it before any box changes.
        msg->Limpia();
        // Box 5 is the bad one, and box 8 depends on it; both the empty box 8 and the unchanged
        // box 6 show that the values are read before the first result is written.
        Reparte("2000", "5x5", "15", "30");
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, int(Msg::vbCritical));
        QCOMPARE(Caja(f, 8), QString());
        QCOMPARE(Caja(f, 6), QStringLiteral("15"));
    }

    // Enter in a percentage box runs the split; "." types the workstation's separator.
    void repartoConEnter() {
        Abre();
        Activa();
        Pulsa("cmdAgregar");
        Escribe(f, 4, QStringLiteral("2000"));
        Escribe(f, 5, QStringLiteral("55"));
        // 55 + 14 + 30.5 is 99.5, so the notice must appear even for a difference of half a point.
        Escribe(f, 6, QStringLiteral("14"));
        Txt(7)->setFocus();
        Prueba::Teclea(Txt(7), QStringLiteral("30.5"));
        QCOMPARE(Caja(f, 7), QStringLiteral("30,5"));
        QTest::keyClick(Txt(7), Qt::Key_Return);
        // 2000 × 30.5 / 100 = 610, which also shows that the typed separator was read as a decimal
        // one.
        QCOMPARE(Caja(f, 10), QStringLiteral("610"));
        QVERIFY(f->findChild<QLabel*>(QStringLiteral("lblCaloria"))->isVisibleTo(f));
        // Letters are refused with their message.
        Prueba::Teclea(Txt(14), QStringLiteral("7a"));
        // The refused letter is dropped and the digit before it stays.
        QCOMPARE(Caja(f, 14), QStringLiteral("7"));
        QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
    }

    // The links check the weight before the total, so with both missing the message is about the
    // weight. Fats need both as well, although their percentage is only the rest to 100.
    void enlaces_data() {
        QTest::addColumn<int>("enlace");
        QTest::addColumn<QString>("peso");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("foco");
        QTest::newRow("grasas sin peso ni total") << 7 << ""
                                                  << ""
                                                  << "Ingrese Peso." << 14;
        QTest::newRow("hidratos sin peso ni total") << 5 << ""
                                                    << ""
                                                    << "Ingrese Peso." << 14;
        QTest::newRow("proteínas sin total") << 6 << "70"
                                             << ""
                                             << "Ingrese Calorias." << 4;
        // A total that cannot be read is treated as a missing one: the same message and the same
        // focus, not a conversion error.
        QTest::newRow("grasas, total ilegible") << 7 << "70"
                                                << "2.000,5,1"
                                                << "Ingrese Calorias." << 4;
    }
    void enlaces() {
        QFETCH(int, enlace);
        QFETCH(QString, peso);
        QFETCH(QString, total);
        QFETCH(QString, mensaje);
        QFETCH(int, foco);
        Abre();
        Activa();
        Pulsa("cmdAgregar");
        Escribe(f, 14, peso);
        Escribe(f, 4, total);
        QTest::mouseClick(Etiqueta(enlace), Qt::LeftButton);
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, int(Msg::vbExclamation));
        QCOMPARE(QApplication::focusWidget(), Txt(foco));
    }

    void enlaceGrasas() {
        Abre();
        Pulsa("cmdAgregar");
        Escribe(f, 14, QStringLiteral("70"));
        Escribe(f, 4, QStringLiteral("2000"));
        Escribe(f, 5, QStringLiteral("55,5"));
        Escribe(f, 6, QStringLiteral("15"));
        QTest::mouseClick(Etiqueta(7), Qt::LeftButton);
        // The fats link opens no calculator; it fills in what is left: 100 - 55.5 - 15 = 29.5.
        QCOMPARE(Caja(f, 7), QStringLiteral("29,5"));
        QVERIFY(msg->vistos.isEmpty());
        // The links work only while a record is added or modified.
        Pulsa("cmdCancelar");
        // Cancelling ends the editing, which disables the link; isEnabledTo also takes a disabled
        // parent into account.
        QVERIFY(!Etiqueta(7)->isEnabledTo(f));
    }

    // The calculators: "&Aceptar" hands the percentage and grams per kg back at the next
    // activation; "&Cancelar" and the close box hand nothing back.
    void calculadoras_data() {
        QTest::addColumn<int>("enlace");
        QTest::addColumn<QString>("gramos");
        QTest::addColumn<QString>("salida");     // cmdAceptar, cmdCancelar or close
        QTest::addColumn<QStringList>("vistos"); // percentage, kcal, total grams in the calculator
        QTest::addColumn<QString>("porcentaje"); // box 5 or 6 after
        QTest::addColumn<QString>("gramosCaja"); // box 29 or 24 after
        // 4 g per kilo × 70 kg = 280 g, × 4 kcal = 1120 kcal, and 1120 of 2000 is 56 %.
        QTest::newRow("hidratos, aceptar") << 5 << "4"
                                           << "cmdAceptar" << QStringList{"56", "1120", "280"} << "56"
                                           << "4";
        // 1.2 × 70 = 84 g and 336 kcal, which is 16.8 % of 2000; the calculator shows the
        // percentage as a whole number, 17.
        QTest::newRow("proteínas, aceptar") << 6 << "1,2"
                                            << "cmdAceptar" << QStringList{"17", "336", "84"} << "17"
                                            << "1,2";
        // The calculator computes the same values as in the accepted case, but the boxes keep the
        // 50 and the 3 that were there before.
        QTest::newRow("hidratos, cancelar") << 5 << "4"
                                            << "cmdCancelar" << QStringList{"56", "1120", "280"} << "50"
                                            << "3";
        QTest::newRow("proteínas, cierre") << 6 << "1,2"
                                           << "close" << QStringList{"17", "336", "84"} << "20"
                                           << "3";
    }
    void calculadoras() {
        QFETCH(int, enlace);
        QFETCH(QString, gramos);
        QFETCH(QString, salida);
        QFETCH(QStringList, vistos);
        QFETCH(QString, porcentaje);
        QFETCH(QString, gramosCaja);
        Abre();
        Pulsa("cmdAgregar");
        Escribe(f, 14, QStringLiteral("70"));
        // The split runs before the calculator opens, so the kcal boxes hold known values, 1000
        // and 400, that a later change would betray.
        Reparte("2000", "50", "20", "30");
        Escribe(f, 29, QStringLiteral("3"));
        Escribe(f, 24, QStringLiteral("3"));
        QStringList enCalculadora;
        QString inicial;
        // The answer has to be registered before the click that opens the calculator. It writes
        // into locals of this function, so the wait after the click must see the dialog gone
        // before they are read.
        Prueba::ContestaModal([&](QWidget* w) {
            auto* g = w->findChild<QLineEdit*>(enlace == 5 ? QStringLiteral("txtGrHidratos")
                                                           : QStringLiteral("txtGrProteinas"));
            inicial = g->text();
            g->setText(gramos);
            Prueba::Pulsa(w, QStringLiteral("cmdCalcular"));
            for (const char* n : {"txtPorcentaje", "txtCalorias", "txtGrTotales"})
                enCalculadora << w->findChild<QLineEdit*>(QString::fromLatin1(n))->text();
            if (salida == QLatin1String("close"))
                w->close();
            else
                Prueba::Pulsa(w, salida);
        });
        QTest::mouseClick(Etiqueta(enlace), Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The calculator starts from the grams per kilo already on the screen, not from an empty
        // box.
        QCOMPARE(inicial, QStringLiteral("3"));
        QCOMPARE(enCalculadora, vistos);
        QCOMPARE(Caja(f, enlace), porcentaje);
        QCOMPARE(Caja(f, enlace == 5 ? 29 : 24), gramosCaja);
        // The kcal and grams change only at the next split.
        QCOMPARE(Caja(f, enlace + 3), enlace == 5 ? QStringLiteral("1000") : QStringLiteral("400"));
        // The hand-back flags are globals. They must be down after every way out, or the next
        // activation would take over an old percentage.
        QVERIFY(!VuelveDeDialogo && !VuelveDeHidratos && !VuelveDeProteinas);
    }

    // The hand-back runs when the window becomes active coming from another window of the
    // program; coming back from a message box or from another program takes nothing.
    void activacion_data() {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<bool>("toma");
        QTest::newRow("otra ventana del programa") << "ventana" << true;
        QTest::newRow("un cuadro de mensaje") << "mensaje" << false;
        QTest::newRow("otro programa") << "ninguna" << false;
    }
    void activacion() {
        QFETCH(QString, desde);
        QFETCH(bool, toma);
        Abre();
        Activa();
        Pulsa("cmdAgregar");
        // The flags and values are set here directly, as an accepted calculator would leave them,
        // so that only the kind of activation decides.
        VuelveDeDialogo = VuelveDeHidratos = true;
        PorcentajeElegido = QStringLiteral("33");
        GramosPorKiloElegido = QStringLiteral("2,5");
        std::unique_ptr<QWidget> otra;
        if (desde == QLatin1String("ventana")) {
            // A plain top-level widget is enough to count as another window of the program.
            otra = std::make_unique<QWidget>();
        } else if (desde == QLatin1String("mensaje")) {
            auto* m =
                new QMessageBox(QMessageBox::Information, QStringLiteral("Consultorio"), QStringLiteral("x"));
            otra.reset(m);
        }
        if (otra) {
            otra->show();
            otra->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(otra.get()));
            // Hidden before the screen is activated again, so that the activation comes straight
            // from this window.
            otra->hide();
        } else {
            // Stands in for a switch to another program: no window of this application is active
            // any more.
            QApplication::setActiveWindow(nullptr);
            QTRY_VERIFY(!f->isActiveWindow());
        }
        Activa();
        // Where nothing is taken the new record's boxes stay empty.
        QCOMPARE(Caja(f, 5), toma ? QStringLiteral("33") : QString());
        QCOMPARE(Caja(f, 29), toma ? QStringLiteral("2,5") : QString());
        // The flags go down only when the values are taken; after a message box they stay up, so
        // the hand-back still waits for the right activation.
        QCOMPARE(VuelveDeDialogo, !toma);
        QCOMPARE(VuelveDeHidratos, !toma);
    }

    // Each row names the button, the link clicked in its picker and the box that receives the
    // factor: 15 for activity, 23 for injury.
    void factores_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("enlace"); // empty: closed without a click
        QTest::addColumn<int>("caja");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        // A link replaces whatever the box held, whether it was empty or already had a factor.
        QTest::newRow("leve, mujer") << "cmdFA"
                                     << "lblFA_3" << 15 << ""
                                     << "1,5";
        QTest::newRow("intensa, hombre") << "cmdFA"
                                         << "lblFA_6" << 15 << "1,45"
                                         << "2,1";
        QTest::newRow("sepsis") << "cmdFI"
                                << "lblFI_4" << 23 << ""
                                << "1,3";
        QTest::newRow("quemados, 50 %") << "cmdFI"
                                        << "lblFI_9" << 23 << ""
                                        << "2";
        QTest::newRow("actividad sin elegir") << "cmdFA"
                                              << "" << 15 << "1,45"
                                              << "1,45";
        // Leaving the picker without a choice keeps an empty box empty; only the calculation puts
        // the 1 there.
        QTest::newRow("injuria sin elegir, vacía") << "cmdFI"
                                                   << "" << 23 << ""
                                                   << "";
    }
    void factores() {
        QFETCH(QString, boton);
        QFETCH(QString, enlace);
        QFETCH(int, caja);
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        Abre();
        Pulsa("cmdAgregar");
        Escribe(f, caja, antes);
        // One click on a link both chooses the factor and closes the picker; without a link the
        // picker is closed with its own button.
        Prueba::ContestaModal([&](QWidget* w) {
            if (enlace.isEmpty())
                Prueba::Pulsa(w, QStringLiteral("cmdAceptar"));
            else
                QTest::mouseClick(w->findChild<QWidget*>(enlace), Qt::LeftButton);
        });
        Pulsa(qPrintable(boton));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Caja(f, caja), despues);
    }

    // The order window's effect: a hidden method leaves the grid and the average, a method
    // placed below the average still counts, and the save finds every result by its Id.
    void ordenDeFormulas() {
        // Both changes are made in the table before the screen opens, as the order window would
        // have left them. Order 9 sends the practical method behind the average.
        Ejecuta(QStringLiteral("UPDATE nCaloriasFormulas SET Activo = 'N' WHERE Id = 3"));
        Ejecuta(QStringLiteral("UPDATE nCaloriasFormulas SET Orden = 9 WHERE Id = 1"));
        Abre();
        Prueba::ContestaModal([](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("frmCaloriasFormulasActivar"));
            Prueba::Pulsa(w, QStringLiteral("cmdSalir"));
        });
        Pulsa("cmdFormulas");
        QTRY_VERIFY(!QApplication::activeModalWidget());
        FlexGrid* g = Grilla(f);
        // Column 0 of the grid holds the method's Id, which is how a row is found after the order
        // has changed.
        QCOMPARE(g->TextMatrix(g->Rows() - 1, 0), QStringLiteral("1"));
        // A hidden method keeps its row with a height of 0, so its result can still be read from
        // the grid and saved.
        QCOMPARE(g->RowHeight(FilaFormula(f, 3)), 0);
        QVERIFY(g->RowHeight(FilaFormula(f, 2)) > 0);
        NuevoConDatos();
        Pulsa("XpBs1");
        // Harris hidden but computed; (1750 + 1617.5 + 1750 + 2407.1) / 4.
        QCOMPARE(Resultado(f, 3), (QStringList{"1671", "1671"}));
        QCOMPARE(Resultado(f, 6), (QStringList{"1.881,15", "1.881,15"}));
        // The save refuses empty split boxes, so the split has to be done even though this case is
        // about the formulas.
        Reparte("2000", "55", "15", "30");
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        const int id = ValorUnico(QStringLiteral("SELECT MAX(IdRegistro) FROM nCalorias")).toInt();
        // The practical method now sits in the last row, and its value must still land in its own
        // column; so must Harris, whose row cannot be seen.
        QCOMPARE(Columna(id, "MetodoPractico").toDouble(), 1750.0);
        QCOMPARE(Columna(id, "EcuHarris").toDouble(), 1671.0);
        QCOMPARE(Columna(id, "GastoMeta").toDouble(), 1881.15);
    }

    void tarjetas() {
        Abre();
        Pulsa("cmdAgregar");
        QString visible;
        Prueba::ContestaModal([&](QWidget* w) {
            // Looks for the card that is shown in the window; for the method with Id 2 it must be
            // the one numbered 1.
            for (int i = 0; i < 5; ++i)
                if (w->findChild<QWidget*>(QStringLiteral("frm_%1").arg(i))->isVisibleTo(w))
                    visible = QStringLiteral("frm_%1").arg(i);
            Prueba::Pulsa(w, QStringLiteral("Command1"));
        });
        ClicFila(Grilla(f), FilaFormula(f, 2));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(visible, QStringLiteral("frm_1"));
        // The average has no card: no window opens.
        bool abierta = false;
        // This answer should never run. If a window opened by mistake, it would be closed here so
        // that the test does not hang on it.
        Prueba::ContestaModal(
            [&](QWidget* w) {
                abierta = true;
                w->close();
            },
            300);
        ClicFila(Grilla(f), FilaFormula(f, 6));
        // Waits longer than the 300 given above, so that a window which opens late is still
        // noticed.
        QTest::qWait(400);
        QVERIFY(!abierta);
    }

    void guarda() {
        Abre();
        NuevoConDatos();
        // The first record in an empty table gets number 1, and the checks below rely on it.
        QCOMPARE(Caja(f, 0), QStringLiteral("1"));
        Pulsa("XpBs1");
        Reparte("2000", "55", "15", "30");
        Escribe(f, 17, QStringLiteral("control d'Alembert"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QVERIFY(!Editando());
        // Pairs each column with the number expected in it. The average was shown as "1.839,12",
        // so its entry also proves that the grouped text was turned back into a number; the grams
        // per kilo were left empty and are stored as 0.
        const struct {
            const char* columna;
            double valor;
        } numeros[] = {
            {"MetodoPractico", 1750},
            {"EcuMiffin", 1617.5},
            {"EcuHarris", 1671},
            {"EcuFAO", 1750},
            {"InstitutoMedicina", 2407.1},
            {"GastoMeta", 1839.12},
            {"GastoMetaTotal", 1839.12},
            {"Calorias", 2000},
            {"Hidratos", 55},
            {"Proteinas", 15},
            {"Grasas", 30},
            {"KHidratos", 1100},
            {"KProteinas", 300},
            {"KGrasas", 600},
            {"GHidratos", 275},
            {"GProteinas", 75},
            {"GGrasas", 66.7},
            {"PesoIdeal", 70},
            {"FactorAct", 1},
            {"FactorInj", 1},
            {"MetodoFormula", 1},
            {"MetodoInstituto", 0},
            {"GrPRo", 0},
            {"GrHC", 0},
            {"Por", 0},
            {"IdUsuario", 3},
            {"IdPadron", 40},
        };
        for (const auto& n : numeros) {
            const QVariant v = Columna(1, n.columna);
            // Stored as numbers, and they come back as numbers.
            QVERIFY2(EsNumero(v), n.columna);
            QCOMPARE(v.toDouble(), n.valor);
        }
        QCOMPARE(ComoFecha(Columna(1, "Fecha")), QDate::currentDate());
        // An apostrophe in the remarks is replaced by a space before it is stored.
        QCOMPARE(Columna(1, "Observaciones").toString(), QStringLiteral("control d Alembert"));
        QCOMPARE(Columna(1, "Tabla").toString(), QStringLiteral("nCalo"));
        // The list is read again and the record shown.
        QCOMPARE(ListaRegistros()->model()->rowCount(), 1);
        QCOMPARE(Caja(f, 13), QStringLiteral("66,7"));
        QCOMPARE(Caja(f, 19), QStringLiteral("1.839,12"));
    }

    // A point workstation stores the same numbers (the average's grouped text included).
    void guardaEnPunto() {
        // Has to come after init(), which sets the comma, and before Abre, because the screen
        // writes its numbers with the workstation's separator.
        Prueba::EstableceLocale(QStringLiteral("en_US"));
        Abre();
        NuevoConDatos();
        Pulsa("XpBs1");
        QCOMPARE(Resultado(f, 6), (QStringList{"1,839.12", "1,839.12"}));
        Reparte("1850", "50", "20", "25");
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Columna(1, "GastoMeta").toDouble(), 1839.12);
        // 1850 × 50 % / 4 = 231.25, a half that goes to the even 231.2 on this workstation as
        // well.
        QCOMPARE(Columna(1, "GHidratos").toDouble(), 231.2);
        QCOMPARE(Caja(f, 11), QStringLiteral("231.2"));
    }

    // The rows follow the order in which the save checks the boxes. A required box must be filled
    // and different from zero, and "0,0" counts as zero.
    void validaCampos_data() {
        QTest::addColumn<int>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin total") << 4 << ""
                                   << "Ingrese Valor calórico total. ";
        QTest::newRow("hidratos cero") << 5 << "0"
                                       << "Ingrese Hid. Carbono. ";
        QTest::newRow("proteínas vacías") << 6 << ""
                                          << "Ingrese Proteínas. ";
        QTest::newRow("grasas cero con decimales") << 7 << "0,0"
                                                   << "Ingrese Grasas. ";
        QTest::newRow("sin peso") << 14 << ""
                                  << "Ingrese Peso. ";
        QTest::newRow("sin factor de actividad") << 15 << ""
                                                 << "Ingrese Factor Actividad. ";
        // Then every number box must hold one number.
        QTest::newRow("peso que no es un número") << 14 << "7o"
                                                  << "El valor debe ser un número";
        // The injury factor is not among the boxes that must be filled, but a text in it has to be
        // a number.
        QTest::newRow("factor de injuria que no es un número") << 23 << "1,2,5"
                                                               << "El valor debe ser un número";
    }
    void validaCampos() {
        QFETCH(int, caja);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        Abre();
        Activa();
        NuevoConDatos();
        // The boxes checked before the failing one hold good values, the later ones are
        // empty: the first failure in the order is the one reported.
        const QList<QPair<int, QString>> buenos{{4, "2000"}, {5, "55"},  {6, "15"},
                                                {7, "30"},   {14, "70"}, {15, "1"}};
        // The number check comes after all the required ones. For its rows every box must
        // therefore be filled, or a missing value would be reported first.
        const bool numero = !mensaje.startsWith(QLatin1String("Ingrese"));
        bool despues = false;
        for (const auto& [i, bueno] : buenos) {
            // From the failing box on, the required boxes are emptied. If the save checked them in
            // another order, the message would name another box.
            if (i == caja) despues = true;
            Escribe(f, i, despues && !numero ? QString() : bueno);
        }
        Escribe(f, caja, texto);
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, int(Msg::vbCritical));
        // The two kinds of check also differ in the title of their message.
        QCOMPARE(msg->Ultimo().titulo, mensaje.startsWith(QLatin1String("Ingrese"))
                                           ? QStringLiteral("Error")
                                           : QStringLiteral("Atención"));
        QCOMPARE(QApplication::focusWidget(), Txt(caja));
        // A refused save keeps the screen in editing mode and writes no record.
        QVERIFY(Editando());
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nCalorias")), 0);
    }

    void modifica() {
        Registro(4, 40, "2024-05-01", QStringLiteral("mayo"));
        Abre();
        Activa();
        Pulsa("cmdModificar");
        QCOMPARE(QApplication::focusWidget(), Txt(14));
        // The record number is the key of the row being changed, so it cannot be edited.
        QVERIFY(!Txt(0)->isEnabled());
        // A weight changed without "&Calcular" is stored with the results the grid shows.
        Escribe(f, 14, QStringLiteral("80"));
        f->findChild<QDateEdit*>(QStringLiteral("DT1"))->setDate(QDate(2024, 6, 2));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Columna(4, "PesoIdeal").toDouble(), 80.0);
        // With 80 kg Mifflin would give 1717.5; the stored 1617.5 shows that the save does not
        // compute again.
        QCOMPARE(Columna(4, "EcuMiffin").toDouble(), 1617.5);
        QCOMPARE(Columna(4, "IdUsuario").toInt(), 3);
        QCOMPARE(ComoFecha(Columna(4, "Fecha")), QDate(2024, 6, 2));
        // The change updates the existing row instead of adding a second one.
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nCalorias")), 1);
    }

    // After the save the newest record is shown, which is not the new one when it is older.
    void guardaAnterior() {
        Registro(1, 40, "2030-01-01", QStringLiteral("futuro"));
        Abre();
        NuevoConDatos();
        f->findChild<QDateEdit*>(QStringLiteral("DT1"))->setDate(QDate(2020, 1, 1));
        // No calculation is run in this case, so nothing turns the empty factor into 1, and the
        // save refuses a record without it.
        Escribe(f, 15, QStringLiteral("1"));
        Escribe(f, 17, QStringLiteral("nuevo"));
        Reparte("2000", "55", "15", "30");
        Pulsa("cmdAceptar");
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nCalorias")), 2);
        QCOMPARE(Caja(f, 17), QStringLiteral("futuro"));
    }

    // A record saved without a goal loads with the calculation's message and no error.
    void cargaSinMetodo() {
        // The last argument is the goal; -1 is what a list without a choice stores.
        Registro(1, 40, "2024-05-01", QStringLiteral("sin objetivo"), -1);
        Abre();
        QCOMPARE(msg->Textos(), QStringList{"Ingrese valor para Método Práctico"});
        QCOMPARE(Caja(f, 17), QStringLiteral("sin objetivo"));
        QCOMPARE(Lista(f, "cboMP")->currentIndex(), -1);
        // The missing goal stops only the calculation: the stored values are still put into their
        // boxes.
        QCOMPARE(Caja(f, 4), QStringLiteral("2000"));
    }

    // A failure inside the save writes nothing and leaves the screen editing what was typed.
    void falloAlGuardar() {
        Abre();
        NuevoConDatos();
        Pulsa("XpBs1");
        Reparte("2000", "55", "15", "30");
        // Makes the insert fail for patient 40 only, so that the error comes from the database in
        // the middle of the save and not from one of the checks before it.
        Prueba::Falla(QStringLiteral("nCalorias"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.IdPadron = 40"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, int(Msg::vbCritical));
        QVERIFY(!msg->Textos().contains(QStringLiteral("Operación realizada")));
        // The transaction must have ended with the failure. Left open, it would hold the
        // connection and disturb the second save below.
        QVERIFY(!f->EnTransaccion());
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nCalorias")), 0);
        QVERIFY(Editando());
        QCOMPARE(Caja(f, 4), QStringLiteral("2000"));
        QCOMPARE(Caja(f, 14), QStringLiteral("70"));
        QCOMPARE(Caja(f, 13), QStringLiteral("66,7"));
        QCOMPARE(Lista(f, "cboMP")->currentIndex(), 1);
        QCOMPARE(Resultado(f, 2), (QStringList{"1617,5", "1617,5"}));
        // The record keeps a free number, so the same save goes through.
        QCOMPARE(Caja(f, 0), QStringLiteral("1"));
        Prueba::QuitaFalla();
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Columna(1, "IdPadron").toInt(), 40);
    }

    // Another workstation took the proposed number meanwhile: the record is saved under the
    // next one at once.
    void numeroTomadoPorOtroPuesto() {
        Abre();
        NuevoConDatos();
        Pulsa("XpBs1");
        Reparte("2000", "55", "15", "30");
        QCOMPARE(Caja(f, 0), QStringLiteral("1"));
        // Stored behind the open screen, which still shows 1 as its own number.
        Registro(1, 50, "2024-01-01", QStringLiteral("de otra estación"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // The other patient's record must not be overwritten; the new one is moved to number 2
        // without asking.
        QCOMPARE(Columna(1, "IdPadron").toInt(), 50);
        QCOMPARE(Columna(2, "IdPadron").toInt(), 40);
        QCOMPARE(Columna(2, "Calorias").toDouble(), 2000.0);
        QVERIFY(!Editando());
    }

    void borra() {
        Registro(4, 40, "2024-03-01", QStringLiteral("marzo"));
        Registro(5, 40, "2024-05-01", QStringLiteral("mayo"));
        Abre();
        // The answer is queued before the button is pressed, since the question is asked during
        // the click.
        msg->Responde(Msg::vbNo);
        Pulsa("cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{"¿Desea eliminar los cálculos del 01/05/2024 ?"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbYesNo + Msg::vbQuestion);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Atención"));
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nCalorias")), 2);
        msg->Limpia();
        // No answer is queued this time, and the default one lets the delete go through.
        Pulsa("cmdEliminar");
        QCOMPARE(msg->Textos(),
                 (QStringList{"¿Desea eliminar los cálculos del 01/05/2024 ?", "Operación realizada"}));
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nCalorias WHERE IdRegistro = 5")), 0);
        // The newest remaining record is shown.
        QCOMPARE(Caja(f, 17), QStringLiteral("marzo"));
    }

    // A new record's number is above every record and every composition table's target,
    // so a deleted record's number never passes to a new one while a table names it.
    void numeroNuevo_data() {
        QTest::addColumn<QList<int>>("registros");
        QTest::addColumn<int>("objetivo"); // IdCalorias of a composition table; 0: none
        QTest::addColumn<int>("propuesto");
        QTest::newRow("vacío") << QList<int>{} << 0 << 1;
        // The larger of the two maxima counts: records up to 9 and a target of 3 give 10, while a
        // record 4 and a target of 7 give 8.
        QTest::newRow("tras el mayor registro") << QList<int>{2, 9} << 3 << 10;
        QTest::newRow("tras el registro borrado que una tabla nombra") << QList<int>{4} << 7 << 8;
    }
    void numeroNuevo() {
        QFETCH(QList<int>, registros);
        QFETCH(int, objetivo);
        QFETCH(int, propuesto);
        for (int r : registros)
            Registro(r, 40, "2024-01-01");
        // With 0 no composition table is stored, so the number depends on the records alone.
        if (objetivo > 0)
            Ejecuta(QStringLiteral(
                        "INSERT INTO nTablaCalorias (IdRegistro, IdPadron, IdCalorias) VALUES (1, 40, ?)"),
                    {objetivo});
        Abre();
        Pulsa("cmdAgregar");
        QCOMPARE(Caja(f, 0), QString::number(propuesto));
    }

    // The delete leaves a composition table's target as it was.
    void borraObjetivoDeUnaTabla() {
        Registro(7, 40, "2024-05-01");
        Ejecuta(QStringLiteral(
            "INSERT INTO nTablaCalorias (IdRegistro, IdPadron, IdCalorias) VALUES (1, 40, 7)"));
        Abre();
        Pulsa("cmdEliminar");
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nCalorias")), 0);
        // Here the statement returns the target itself, not a count: 7 is the number of the
        // deleted record.
        QCOMPARE(Cuenta(QStringLiteral("SELECT IdCalorias FROM nTablaCalorias WHERE IdRegistro = 1")), 7);
        Pulsa("cmdAgregar");
        // With no record left, only the composition table's 7 keeps the proposal from starting
        // again at 1.
        QCOMPARE(Caja(f, 0), QStringLiteral("8"));
    }

    void sinRegistros() {
        // Patient 50 has no records, and the change must be made before the screen opens.
        IdPadronActual = QStringLiteral("50");
        Abre();
        QCOMPARE(ListaRegistros()->model()->rowCount(), 0);
        // All three buttons work on the selected record, so without one each gives the same notice
        // and does nothing else.
        for (const char* b : {"cmdModificar", "cmdEliminar", "cmdImprimir"}) {
            msg->Limpia();
            Pulsa(b);
            QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
            QCOMPARE(msg->Ultimo().estilo, int(Msg::vbInformation));
        }
    }

    void imprimeNada() {
        Registro(1, 40, "2024-05-01");
        Abre();
        Pulsa("cmdImprimir");
        // With a record selected the print button must not ask for one, and it shows no other
        // message either.
        QVERIFY(msg->vistos.isEmpty());
    }

    void modos() {
        Abre();
        QVERIFY(Prueba::Hijo<QPushButton>(f, QStringLiteral("cmdFormulas"))->isEnabled());
        QVERIFY(!Prueba::Hijo<QPushButton>(f, QStringLiteral("cmdVisualiza"))->isVisibleTo(f));
        Pulsa("cmdAgregar");
        QCOMPARE(QApplication::focusWidget(), f->findChild<QWidget*>(QStringLiteral("DT1")));
        // During editing every button that would leave the record or change another one is
        // disabled.
        for (const char* b :
             {"cmdFormulas", "cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir", "cmdSalir"})
            QVERIFY2(!Prueba::Hijo<QPushButton>(f, QString::fromLatin1(b))->isEnabled(), b);
        // Cancel clears the boxes and the grid, and keeps the lists' choice.
        Lista(f, "cboMP")->setCurrentIndex(2);
        Escribe(f, 14, QStringLiteral("70"));
        Lista(f, "cboIM")->setCurrentIndex(0);
        Pulsa("XpBs1");
        Pulsa("cmdCancelar");
        QCOMPARE(Caja(f, 14), QString());
        QCOMPARE(Resultado(f, 1), (QStringList{"", ""}));
        QCOMPARE(Lista(f, "cboMP")->currentIndex(), 2);
        QVERIFY(Prueba::Hijo<QPushButton>(f, QStringLiteral("cmdFormulas"))->isEnabled());
    }

    // The lists take no typed text.
    void listasSinTexto() {
        Abre();
        Pulsa("cmdAgregar");
        for (const char* n : {"cboMP", "cboIM"}) {
            QComboBox* c = Lista(f, n);
            // Starts without a choice, because a plain combo box would jump to an entry that
            // begins with the typed letters.
            c->setCurrentIndex(-1);
            c->setFocus();
            Prueba::Teclea(c, QStringLiteral("Peso"));
            QCOMPARE(c->currentIndex(), -1);
        }
    }

    void lanzador() {
        // A screen can be opened by its name only after it has been registered.
        RegistraPantallasEnergia();
        QWidget* w = Ventanas::AbrePantalla(QStringLiteral("frmCalorias"));
        QVERIFY(qobject_cast<frmCalorias*>(w));
        // This case does not go through Abre, so the pointer is set by hand; the check above has
        // already proved the type.
        f = static_cast<frmCalorias*>(w);
        // A second opening brings the same window to the front.
        QCOMPARE(Ventanas::AbrePantalla(QStringLiteral("frmCalorias")), w);
    }

    // As the README shows them, with every text whole: the screen with a computed grid
    // and split, a factor picker and a calculator (saved when TAVELO_CAPTURAS names a folder).
    void capturas() {
        Registro(1, 40, "2024-03-01", QStringLiteral("Primera consulta"));
        Abre();
        Pulsa("cmdModificar");
        Escribe(f, 15, QStringLiteral("1,3"));
        Pulsa("XpBs1");
        Reparte("1850", "50", "20", "25");
        Escribe(f, 17, QStringLiteral("Plan de descenso moderado"));
        // Cut texts are collected from all three windows and checked at the end, so that every
        // picture is taken even when one text does not fit.
        QStringList cortados = Prueba::TextosCortados(f);
        Prueba::Captura(f, QStringLiteral("calorias"));
        Prueba::ContestaModal([&](QWidget* w) {
            // Lights a link as the pointer would, so that the check for cut texts also covers its
            // lit state.
            w->findChild<EtiquetaEnlace*>(QStringLiteral("lblFA_2"))->Enciende();
            cortados << Prueba::TextosCortados(w);
            Prueba::Captura(w, QStringLiteral("calorias-actividad"));
            Prueba::Pulsa(w, QStringLiteral("cmdAceptar"));
        });
        Pulsa("cmdFA");
        QTRY_VERIFY(!QApplication::activeModalWidget());
        Prueba::ContestaModal([&](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("txtGrProteinas"))->setText(QStringLiteral("1,2"));
            Prueba::Pulsa(w, QStringLiteral("cmdCalcular"));
            cortados << Prueba::TextosCortados(w);
            Prueba::Captura(w, QStringLiteral("calorias-proteinas"));
            // Cancelled so that the calculator's percentage does not reach the screen.
            Prueba::Pulsa(w, QStringLiteral("cmdCancelar"));
        });
        QTest::mouseClick(Etiqueta(6), Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
    }

    // The window keeps its patient: "&Fórmulas" reloads it, not the register's current one.
    void guardaSuPaciente() {
        Abre();
        // Changes the register's patient while the screen is open, as choosing someone else
        // elsewhere in the program would.
        IdPadronActual = QStringLiteral("50");
        Prueba::ContestaModal([](QWidget* w) { Prueba::Pulsa(w, QStringLiteral("cmdSalir")); });
        Pulsa("cmdFormulas");
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txtConsulta_3"))->text(),
                 QStringLiteral("PEREZ JUAN"));
    }
};

// Unlike the tests of the equations, these need widgets, so the run is built on a QApplication.
QTEST_MAIN(TstFrmCalorias)
#include "tst_frmcalorias.moc"
