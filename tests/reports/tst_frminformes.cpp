// The listings window on either engine: its tabs and lists, the print right, each listing
// printed through its template and read back, the missing filter, the appointment chart
// (checks, day and month rows, the twelve types) and the chart page printed on a PDF
// printer in both orientations.
#include "reports/frminformes.h"
#include "reports/pantallas.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/pdf_prueba.h"
#include "tests/common/prueba.h"
#include "tests/reports/informes_prueba.h"

#include "appointments/listaprofesionales.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/reports/informes.h"
#include "core/reports/paginagrafica.h"
#include "core/screens/grafico.h"
#include "core/screens/listacodigos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

using namespace AbmPrueba;
using namespace InformesPrueba;
using namespace ModZelt;

namespace {} // namespace

// Runs the listings window against a small database that is rebuilt for each test, then compares
// messages, printed texts and chart rows with values worked out from that data. Each test opens
// the window through the inherited fixture, sets filters on its widgets, presses a button and
// reads the outcome from msg, from ModCrystal's recorded outputs or from a PDF on disk. Whatever
// the window reads at load, such as lists, rights and edition mode, has to be in place before it
// is opened. The printer hook and CodigoEdicion are shared state, so init and cleanup both reset
// them.
class TstFrmInformes : public QObject, public EscenarioImpresion<frminformes> {
    Q_OBJECT
    int n_ = 0;

    // Goes through the fixture's Abre, which leaves the window in f, and then registers it with
    // Ventanas. Tests that need keyboard focus call AbreActiva instead and register the window
    // themselves.
    frminformes* AbreListados() {
        Abre();
        Ventanas::Registra(f);
        return f;
    }
    static void Elige(QComboBox* c, const QString& texto) { Prueba::Elige(c, texto); }
    // Ticks the date filter and sets both limits. Of the six bookings made in init, numbers 1 to 4
    // fall in this range; the first is on the 1st itself, so the lower limit counts as inside.
    void Marzo() {
        f->ChkProf[0]->setChecked(true);
        f->DT1->setDate(QDate(2018, 3, 1));
        f->DT2->setDate(QDate(2018, 3, 31));
    }
    // The chart's rows as "first label|second label|value".
    QStringList Puntos() {
        // Three bookings on 1 March give "01/03/18|Can: 3|3". The value comes last so that grafica
        // can cut it out by its position.
        QStringList r;
        for (const Graficos::Fila& fila : f->MSC1->Filas())
            r << QStringLiteral("%1|%2|%3").arg(fila.nivel1, fila.nivel2).arg(fila.valor);
        return r;
    }
    // The one listing printed: its text, after checking its template and caption.
    QString Listado(const QString& plantilla, const QString& titulo) {
        // Serves only while exactly one listing has been recorded, so a test that prints twice has
        // to empty the recorded outputs in between.
        return Prueba::TextoInformeUnico(plantilla, titulo);
    }
    // Whether every text of the last listing fits its place; empty when all is well.
    static QString FallaTextos() {
        // With nothing printed it returns a text rather than an empty string, so a check for "no
        // failure" cannot pass just because there was no listing.
        const auto salidas = ModCrystal::SalidasPruebas();
        return salidas.isEmpty() ? QStringLiteral("sin informe")
                                 : Prueba::FallaTextosInforme(salidas.last().documento);
    }

    // Prints the chart page with the orientation chosen in the dialog; the PDF's path, or
    // empty when the dialog stayed open (it is then cancelled).
    QString ImprimePagina(bool horizontal, QStringList* mensajes = nullptr) {
        // The counter goes up before its use, so each call writes to a new file and n_ keeps the
        // number of the latest one. The test sextaLinea relies on that to look for the file
        // afterwards.
        const QString pdf = carpetaPdf.filePath(QStringLiteral("pagina%1.pdf").arg(++n_));
        // The hook stays installed after this method returns, so it holds the path by value. The
        // margins are not zero, which lets paginaGrafica show that they do not shift the page's
        // contents.
        Informes::EstableceImpresoraPruebas([pdf](QPrinter& p) {
            p.setOutputFileName(pdf);
            p.setPageMargins(QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter);
        });
        // Filled in by the answer below while the dialog is open. That answer has to be set up
        // before cmdImpGrafica_Click, since the call comes back only once the dialog has closed.
        bool cerrado = false;
        Prueba::ContestaModal([&](QWidget* d) {
            QCOMPARE(d->objectName(), QStringLiteral("frmimprimirGraf"));
            // Only landscape is clicked; portrait relies on being the dialog's own first choice.
            if (horizontal)
                QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("Option1")), Qt::LeftButton);
            Prueba::Pulsa(d, QStringLiteral("cmdAgregar"));
            // The dialog hides itself when the page was printed. If it is still visible the
            // printing was refused, and it must be closed by its exit button or the click below
            // would not return.
            cerrado = !d->isVisible();
            if (!cerrado) Prueba::Pulsa(d, QStringLiteral("cmdSalir"));
        });
        f->cmdImpGrafica_Click();
        // Copied after the dialog has gone, so the list holds what was shown both while printing
        // and while closing.
        if (mensajes) *mensajes = msg->Textos();
        return cerrado ? pdf : QString();
    }

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasInformes();
    }
    void init() {
        // QtTest calls init before each test function and again before each data row, so a test
        // may change names, rights or bookings without affecting the next one.
        PreparaCaso();
        // Set before any window opens, because the professionals' list depends on it; listas
        // changes it to 3 for its remote row.
        CodigoEdicion = 0;
        Profesional(2, "paz", QStringLiteral("Dra. Laura Paz"));
        Profesional(3, "ruiz", QStringLiteral("Lic. Ana Ruiz"));
        // An administrative user, there to be left out: listas expects the professionals' list
        // without this name.
        Profesional(4, "sec", QStringLiteral("Marta Secretaria"), 2, QStringLiteral("Administrativos"));
        // Provides the user with key 0, which listas expects as "Reservado" in the remote mode
        // only.
        ReservadoProfesional();
        Obra(1, QStringLiteral("OSDE"));
        Obra(2, QStringLiteral("Swiss Medical"));
        Localidad(1, QStringLiteral("Córdoba"));
        Localidad(2, QStringLiteral("Alta Gracia"));
        // Both surnames begin with G, so the filter "G" finds the two patients, while their sex,
        // blood group, marital status, insurer and locality all differ. The two closing numbers
        // are the keys of the insurer and the locality added above.
        Paciente(20111222, QStringLiteral("GARCÍA ANA"),
                 {QStringLiteral("MUJER"), QStringLiteral("A +"), QStringLiteral("Casado /a"), 1, 1});
        Paciente(30222333, QStringLiteral("GÓMEZ LUIS"),
                 {QStringLiteral("VARON"), QStringLiteral("0 -"), QStringLiteral("Soltero /a"), 2, 2});
        // The counts expected further down come from these rows. On 1 March there are three
        // bookings, two for professional 2 and one for professional 3; on 12 March there is one;
        // April and May have one each.
        Turno(1, 2, QDate(2018, 3, 1), "09:00", 20111222, QStringLiteral("OSDE"), QStringLiteral("SI"));
        Turno(2, 2, QDate(2018, 3, 1), "09:30", 30222333, QStringLiteral("Swiss Medical"),
              QStringLiteral("NO"));
        Turno(3, 3, QDate(2018, 3, 1), "10:00", 30222333, QStringLiteral("OSDE"), QStringLiteral("SI"));
        Turno(4, 2, QDate(2018, 3, 12), "11:00", 20111222, QStringLiteral("OSDE"), QStringLiteral("SI"));
        // The null answer matters: this is the only booking in April, and the monthly chart
        // expects that month to show 0.
        Turno(5, 3, QDate(2018, 4, 3), "08:00", 20111222, QStringLiteral("OSDE"),
              QVariant()); // no answer yet
        Turno(6, 2, QDate(2018, 5, 30), "08:00", 30222333, QStringLiteral("OSDE"), QStringLiteral("NO"));
        // The two rows are crossed on purpose for the order checks: the Monday row is in room 2
        // and the Wednesday row in room 1. Grouping by day therefore puts this row first, and
        // grouping by room puts the other one first.
        Horario(1, 2, 2, QStringLiteral("Lunes"), "09:00", "12:00", QStringLiteral("Consultorio 2"));
        Horario(2, 3, 4, QStringLiteral("Miércoles"), "14:00", "18:00", QStringLiteral("Consultorio 1"));
        Informes::EstableceImpresoraPruebas({});
    }
    void cleanup() {
        // Also runs after a failed test, so neither a hook pointing at an old PDF nor the remote
        // mode reaches the next test.
        Informes::EstableceImpresoraPruebas({});
        CodigoEdicion = 0;
        CierraCaso();
    }

    // The window as it opens: its tabs, captions and first choices, every element inside
    // its frame, the whole window on a 1024 x 768 screen.
    void disposicion() {
        AbreListados();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral("Listados"));
        // In Qt the height of a window leaves out its frame and title bar, so 740 keeps 28 of the
        // 768 pixels for them.
        QVERIFY(f->width() <= 1024 && f->height() <= 740);
        QCOMPARE(f->TS1->count(), 3);
        QCOMPARE(f->TS1->tabText(0), QStringLiteral("Turnos"));
        QCOMPARE(f->TS1->tabText(1), QStringLiteral("Pacientes"));
        QCOMPARE(f->TS1->tabText(2), QStringLiteral("Varios"));
        QCOMPARE(f->TS1->currentIndex(), 0);
        QCOMPARE(f->ChkProf[0]->text(), QStringLiteral("Turnos reservados desde fecha:"));
        QCOMPARE(f->ChkProf[1]->text(), QStringLiteral("Segun Profesional:"));
        QCOMPARE(f->ChkProf[3]->text(), QStringLiteral("Según Obra Social:"));
        QCOMPARE(f->Label1->text(), QStringLiteral("hasta:"));
        QCOMPARE(f->DT1->date(), QDate::currentDate());
        QCOMPARE(f->DT2->date(), QDate::currentDate());
        QVERIFY(f->optDet->isChecked());
        QVERIFY(f->optReservados->isChecked());
        QVERIFY(f->optdia->isChecked());
        // The combo's text and the chart's type code are separate values, and they have to agree
        // before the user has chosen anything.
        QCOMPARE(f->Combo1->currentText(), QStringLiteral("BARRAS 2D"));
        QCOMPARE(f->MSC1->Tipo(), 1);
        QVERIFY(f->opt[0]->isChecked());
        QCOMPARE(f->opt[0]->text(), QStringLiteral("Horarios agrupados por consultorio."));
        QCOMPARE(f->opt[6]->text(), QStringLiteral("Horarios de Profesionales agrupados por día."));
        QCOMPARE(f->Ch1[2]->text(), QStringLiteral("Grupo Sanguimeo:"));
        QCOMPARE(f->Ch1[7]->text(), QStringLiteral("Apellido y Nombre:"));
        // No filter may be on at the start. The tests that tick a single box, and the ones
        // expecting the missing filter message, count on it.
        for (QCheckBox* c : f->findChildren<QCheckBox*>())
            QVERIFY2(!c->isChecked(), qPrintable(c->objectName()));
        QCOMPARE(f->cmdGraficar->text(), QStringLiteral("&Graficar"));
        QCOMPARE(f->cmdImpGrafica->text(), QStringLiteral("&Imprimir Gráfica"));
        QCOMPARE(f->cmdImprimir->text(), QStringLiteral("&Imprimir Listado"));
        QCOMPARE(f->cmdSalir->text(), QStringLiteral("&Salir"));
        // These two widgets work behind the scenes: one holds the professionals' keys in step with
        // the visible list, the other receives the chart's title when the page is printed.
        QVERIFY(!f->cbonroProf->isVisible());
        QVERIFY(!f->txtTitulo->isVisible());
        QVERIFY(f->TituloGrafico.isEmpty());
        // A tab widget shows only its current page, so each tab is brought to the front before its
        // elements are measured. The search for group boxes goes through all levels, which covers
        // nested frames too. An empty text means that everything fits.
        for (int t = 0; t < 3; ++t) {
            f->TS1->setCurrentIndex(t);
            QWidget* pagina = f->TS1->currentWidget();
            QString falla = Prueba::FallaDisposicion(pagina);
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
            for (QGroupBox* marco : pagina->findChildren<QGroupBox*>()) {
                falla = Prueba::FallaDisposicion(marco);
                QVERIFY2(falla.isEmpty(), qPrintable(marco->objectName() + QStringLiteral(": ") + falla));
            }
        }
        const QString falla = Prueba::FallaDisposicion(f);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
    }

    // The chart buttons show only on the tab "Turnos".
    void pestanas() {
        AbreListados();
        QVERIFY(f->cmdGraficar->isVisible());
        QVERIFY(f->cmdImpGrafica->isVisible());
        for (int t : {1, 2}) {
            f->TS1->setCurrentIndex(t);
            QVERIFY(!f->cmdGraficar->isVisible());
            QVERIFY(!f->cmdImpGrafica->isVisible());
            QVERIFY(f->cmdImprimir->isVisible());
        }
        // Going back must bring the buttons out again, so hiding them is not a one-way step.
        f->TS1->setCurrentIndex(0);
        QVERIFY(f->cmdGraficar->isVisible());
        QVERIFY(f->cmdImpGrafica->isVisible());
    }

    // The lists read at load: professionals by login name with their keys in the hidden
    // twin (the reserved user only in the remote mode), every insurer, the localities but 0.
    void listas_data() {
        QTest::addColumn<bool>("remoto");
        QTest::newRow("local") << false;
        QTest::newRow("remoto") << true;
    }
    void listas() {
        QFETCH(bool, remoto);
        // Must come before the window opens, since the lists are filled at load and not read again
        // here.
        CodigoEdicion = remoto ? 3 : 0;
        AbreListados();
        // The order is that of the login names, "paz" before "ruiz", and not that of the displayed
        // names. Both lists are built side by side because a name and its key share the same
        // position.
        QStringList nombres{"Dra. Laura Paz", "Lic. Ana Ruiz"}, claves{"2", "3"};
        // ADMINISTRADOR, the logged-in professional (user 1), sorts first by login name.
        const QString admin =
            ValorUnico(QStringLiteral("SELECT Nombre FROM nUsuarios WHERE IdUsuario = 1")).toString();
        nombres.prepend(admin);
        claves.prepend(QStringLiteral("1"));
        // Put in front after the administrator, so it ends up first: the keys read 0, 1, 2, 3 in
        // the remote mode and 1, 2, 3 in the local one.
        if (remoto) {
            // Its login name is empty.
            nombres.prepend(QStringLiteral("Reservado"));
            claves.prepend(QStringLiteral("0"));
        }
        QCOMPARE(Prueba::TextosLista(f->cboprof), nombres);
        QCOMPARE(Prueba::TextosLista(f->cbonroProf), claves);
        // Nothing is chosen at first, so ticking the professional filter alone is not enough;
        // graficaControles depends on this.
        QCOMPARE(f->cboprof->currentIndex(), -1);
        // Choosing a name has to move the hidden list to the same position, which is how the
        // window gets from a name to its key.
        Elige(f->cboprof, QStringLiteral("Lic. Ana Ruiz"));
        QCOMPARE(f->cbonroProf->currentText(), QStringLiteral("3"));
        // The insurers begin with an empty entry and the localities do not. The localities come
        // out by name: Alta Gracia, key 2, stands before Córdoba, key 1.
        QCOMPARE(Prueba::TextosLista(f->cboObra), (QStringList{"", "OSDE", "Swiss Medical"}));
        QCOMPARE(Prueba::TextosLista(f->cboObra2), (QStringList{"", "OSDE", "Swiss Medical"}));
        QCOMPARE(Prueba::TextosLista(f->cboLocalidad), (QStringList{"Alta Gracia", "Córdoba"}));
        QCOMPARE(Prueba::TextosLista(f->cboGSan),
                 (QStringList{"A +", "B +", "AB +", "0 +", "A -", "B -", "AB -", "0 -"}));
        QCOMPARE(Prueba::TextosLista(f->cbosexo), (QStringList{"VARON", "MUJER"}));
        QCOMPARE(Prueba::TextosLista(f->cboECivil), (QStringList{"Soltero /a", "Casado /a", "Divorciado /a",
                                                                 "Viudo /a", "Pareja Estable", "Otras ..."}));
    }

    // A typed professional or insurer that is in no list is refused on leaving it.
    void valorFueraDeLista() {
        // The check runs when the field loses the focus, and focus events need an active window;
        // simply showing it would not do.
        QVERIFY(AbreActiva());
        Ventanas::Registra(f);
        // The elements of a braced list must share one type, so cboprof is cast to the
        // ListaCodigos pointer that cboObra already is.
        for (ListaCodigos* lista : {static_cast<ListaCodigos*>(f->cboprof), f->cboObra}) {
            msg->Limpia();
            lista->setFocus();
            QTRY_VERIFY(lista->hasFocus());
            lista->setEditText(QStringLiteral("Nadie"));
            f->DT1->setFocus();
            // The message is expected as soon as the focus moves, without waiting. The return of
            // the focus to the list may take a turn of the event loop, so that check below is
            // retried.
            QCOMPARE(msg->vistos.size(), 1);
            QCOMPARE(msg->Ultimo().texto, QStringLiteral("Ingrese un valor de la lista"));
            QCOMPARE(msg->Ultimo().estilo, 64);
            QVERIFY(msg->Ultimo().titulo.isEmpty());
            QTRY_VERIFY(lista->hasFocus());
            // Emptied before the next round, because the focus then leaves this list again and
            // "Nadie" would be refused a second time. An empty text raises no message.
            lista->setEditText(QString());
        }
    }

    // The print right decides the three buttons once, at load.
    void derechos_data() { FilasDerechoImprimir(QStringLiteral("frminformes")); }
    void derechos() {
        QFETCH(QString, origen);
        QFETCH(QVariant, imprimir);
        QFETCH(bool, habilitado);
        // Stored before the window opens, as the rights are read at load. The exit button is
        // checked apart because it stays usable whatever the print right says.
        Derechos(origen, 1, 1, 1, imprimir);
        AbreListados();
        for (QPushButton* b : {f->cmdGraficar, f->cmdImprimir, f->cmdImpGrafica})
            QCOMPARE(b->isEnabled(), habilitado);
        QVERIFY(f->cmdSalir->isEnabled());
        // Not applied again while the window stays open.
        Derechos(QStringLiteral("frminformes"), 1, 1, 1, habilitado ? 0 : 1);
        // The stored right is now the opposite of the one used at load. Changing tabs and
        // returning updates which buttons are visible, and this must not change whether they are
        // enabled.
        f->TS1->setCurrentIndex(1);
        f->TS1->setCurrentIndex(0);
        QCOMPARE(f->cmdImprimir->isEnabled(), habilitado);
    }

    // Each listing through its template, with its title, its columns read back from the PDF.
    void listadoTurnos() {
        AbreListados();
        Marzo();
        // With professional 2 in March the listing should hold bookings 1, 2 and 4. Booking 3
        // belongs to Lic. Ana Ruiz, so her name must be absent below.
        f->ChkProf[1]->setChecked(true);
        Elige(f->cboprof, QStringLiteral("Dra. Laura Paz"));
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('\n'))));
        // The title is put together from the active filters, each part closed by a full stop; the
        // totalled listing further down has the date part alone.
        const QString titulo = QStringLiteral("Listado de Turnos reservados desde fecha: 01/03/2018 hasta "
                                              "31/03/2018. Profesional: Dra. Laura Paz.");
        const QString texto = Listado(QStringLiteral("InfoTurnos.rpt"), titulo);
        for (const char* t : {"Consultorio Central", "Dra. Laura Paz", "01/03/2018", "09:00", "09:30",
                              "20111222", "GARCÍA ANA", "GÓMEZ LUIS", "Swiss Medical", "12/03/2018", "11:00",
                              "SI", "NO", "Turnos del profesional:", "Total de turnos:"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)),
                     qPrintable(QString::fromUtf8(t) + QStringLiteral(" en ") + texto));
        QVERIFY(!texto.contains(QStringLiteral("Lic. Ana Ruiz")));
        QVERIFY2(FallaTextos().isEmpty(), qPrintable(FallaTextos()));
        // The loop above has shown that each hour is present, so none of these positions is -1 and
        // the comparison really tests the order, by day and then by hour.
        QVERIFY(texto.indexOf(QStringLiteral("09:00")) < texto.indexOf(QStringLiteral("09:30")));
        QVERIFY(texto.indexOf(QStringLiteral("09:30")) < texto.indexOf(QStringLiteral("11:00")));
        // The record set behind the listing has to be released once it has printed; faltaPlantilla
        // covers the case where it stays open.
        QVERIFY(!RsInforme);

        // Totalled: one line per professional and day.
        ModCrystal::LimpiaSalidasPruebas();
        // The professional stays chosen in the combo while the box is cleared. Only the box
        // counts, so the title loses the name and Lic. Ana Ruiz comes back.
        f->ChkProf[1]->setChecked(false);
        f->optTot->setChecked(true);
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        const QString total =
            Listado(QStringLiteral("InfoTurnosTotal.rpt"),
                    QStringLiteral("Listado de Turnos reservados desde fecha: 01/03/2018 hasta "
                                   "31/03/2018."));
        // The blanks allow for the column's padding, and the line end fixes the whole number. On 1
        // March Dra. Laura Paz has bookings 1 and 2, hence 2; on the 12th she has one; with
        // booking 3 of the other professional the total is 4.
        QVERIFY2(total.contains(QRegularExpression(QStringLiteral("01/03/2018 +2\n"))), qPrintable(total));
        QVERIFY(total.contains(QRegularExpression(QStringLiteral("12/03/2018 +1\n"))));
        QVERIFY(total.contains(QStringLiteral("Lic. Ana Ruiz")));
        QVERIFY(total.contains(QRegularExpression(QStringLiteral("Total de turnos: +4\n"))));
        QVERIFY(!total.contains(QStringLiteral("GARCÍA")));
        QVERIFY2(FallaTextos().isEmpty(), qPrintable(FallaTextos()));
    }

    void listadoPacientes() {
        AbreListados();
        f->TS1->setCurrentIndex(1);
        f->Ch1[7]->setChecked(true);
        // A surname is searched by its beginning: the typed "G" appears as "G*" in the title and
        // finds both patients.
        Prueba::Teclea(f->Text1, QStringLiteral("G"));
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Listado(QStringLiteral("InfoPadron.rpt"),
                                      QStringLiteral("Listado de Personas según Apellido: G* ."));
        // The laid-out texts, blanks as they are (the PDF's text run together close glyphs).
        const QString dispuesto = ModCrystal::SalidasPruebas().value(0).documento.Texto();
        // Either form of each text is accepted, so "GARCÍA ANA" may also be read back from the PDF
        // as "GARCÍAANA".
        for (const char* t :
             {"20111222", "DNI", "GARCÍA ANA", "351-4000000", "Casado /a", "MUJER", "A +", "OSDE", "Córdoba",
              "GÓMEZ LUIS", "Swiss Medical", "Alta Gracia", "Cantidad de personas:"})
            QVERIFY2(texto.contains(QString::fromUtf8(t).remove(QLatin1Char(' '))) ||
                         texto.contains(QString::fromUtf8(t)),
                     qPrintable(QString::fromUtf8(t) + QStringLiteral(" en ") + texto));
        // Checks the blood group as a complete text of its own, with its blank, which the loose
        // comparison above cannot tell.
        QVERIFY(dispuesto.contains(QStringLiteral("\nA +\n")));
        QVERIFY(texto.indexOf(QStringLiteral("GARCÍA")) < texto.indexOf(QStringLiteral("GÓMEZ")));
        QVERIFY2(FallaTextos().isEmpty(), qPrintable(FallaTextos()));
        // A typed value that no list holds is used as typed.
        ModCrystal::LimpiaSalidasPruebas();
        f->Ch1[6]->setChecked(true);
        // Lower case on purpose: the filter still finds "Alta Gracia", while the title repeats
        // what was typed. Both filters apply together, so García, who begins with G but lives in
        // Córdoba, drops out.
        f->cboLocalidad->setEditText(QStringLiteral("alta gracia"));
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        const QString otro =
            Listado(QStringLiteral("InfoPadron.rpt"),
                    QStringLiteral("Listado de Personas según Localidad: alta gracia. Apellido: G* ."));
        QVERIFY(otro.contains(QStringLiteral("GÓMEZ LUIS")));
        QVERIFY(!otro.contains(QStringLiteral("GARCÍA ANA")));
    }

    void listadoHorarios_data() {
        QTest::addColumn<bool>("porDia");
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("primero");
        QTest::newRow("por consultorio") << false << "InfoConsultorio.rpt"
                                         << "Horarios agrupados por Consultorio."
                                         << "Consultorio 1";
        QTest::newRow("por día") << true << "InfoHorariosDia.rpt"
                                 << "Horarios de Profesionales agrupados por día."
                                 << "Lunes";
    }
    void listadoHorarios() {
        QFETCH(bool, porDia);
        QFETCH(QString, plantilla);
        QFETCH(QString, titulo);
        QFETCH(QString, primero);
        AbreListados();
        f->TS1->setCurrentIndex(2);
        // Option 0 groups by room and is already chosen when the window opens; option 6 groups by
        // day.
        f->opt[porDia ? 6 : 0]->setChecked(true);
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Listado(plantilla, titulo);
        // Both templates print the same details, so one list of texts serves for the two rows;
        // what sets them apart is the order checked below.
        for (const char* t : {"Dra. Laura Paz", "Lic. Ana Ruiz", "Lunes", "Miércoles", "Consultorio 1",
                              "Consultorio 2", "09:00", "12:00", "14:00", "18:00", "30", "Semanal"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)),
                     qPrintable(QString::fromUtf8(t) + QStringLiteral(" en ") + texto));
        // The heading of the second group: Miércoles has to follow Lunes, and Consultorio 2 has to
        // follow Consultorio 1, although the room 2 row was stored first.
        const QString otro =
            primero == QLatin1String("Lunes") ? QStringLiteral("Miércoles") : QStringLiteral("Consultorio 2");
        QVERIFY(texto.indexOf(primero) < texto.indexOf(otro));
        QVERIFY2(FallaTextos().isEmpty(), qPrintable(FallaTextos()));
    }

    // Without a filter nothing prints; the insurer alone is no filter.
    void sinFiltro_data() {
        QTest::addColumn<int>("pestana");
        QTest::addColumn<int>("tilde");
        // A value of -1 ticks no box; otherwise it is the index in ChkProf, where 3 is the
        // insurer.
        QTest::newRow("turnos, nada") << 0 << -1;
        QTest::newRow("turnos, solo obra social") << 0 << 3;
        QTest::newRow("pacientes, nada") << 1 << -1;
    }
    void sinFiltro() {
        QFETCH(int, pestana);
        QFETCH(int, tilde);
        AbreListados();
        f->TS1->setCurrentIndex(pestana);
        if (tilde >= 0) f->ChkProf[tilde]->setChecked(true);
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Seleccione filtro."));
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        // The message alone would not prove that the listing was stopped, so the recorded outputs
        // are checked as well.
        QVERIFY(ModCrystal::SalidasPruebas().isEmpty());
    }

    // A template missing from Informes: the engine's error, and the screen goes on.
    void faltaPlantilla() {
        AbreListados();
        // The third tab opens with an option already chosen, so this listing prints without any
        // filter and the template is all that can fail.
        f->TS1->setCurrentIndex(2);
        const QString ruta = ModCrystal::RutaInforme(QStringLiteral("InfoConsultorio.rpt"));
        QVERIFY(QFile::rename(ruta, ruta + QStringLiteral(".aparte")));
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        // Put back straight after the click and before the checks: a failed check leaves the
        // function at once, and the template would then be missing for the tests that follow.
        QVERIFY(QFile::rename(ruta + QStringLiteral(".aparte"), ruta));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QVERIFY(ModCrystal::SalidasPruebas().isEmpty());
        // The set opened for it stays until the next listing replaces it.
        QVERIFY(RsInforme);
        // The same window prints again now that the template is back, which also shows that the
        // set left open does not block the next listing.
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 1);
        QVERIFY(!RsInforme);
    }

    // The chart's checks, each stopping the drawing with its message.
    void graficaControles_data() {
        QTest::addColumn<bool>("fechas");
        QTest::addColumn<bool>("profesional");
        QTest::addColumn<bool>("obra");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        // The rows fix the order of the checks. Here all three data are missing and only the dates
        // are reported; in the next row the professional is reported before the insurer; the last
        // one leaves the insurer alone.
        QTest::newRow("sin fechas") << false << true << true
                                    << "La Fecha es un dato necesario para ver la gráfica." << QString();
        QTest::newRow("sin profesional") << true << true << true << "Ingrese Profesional."
                                         << "cboprof";
        QTest::newRow("sin obra social") << true << false << true << "Ingrese Obra Social."
                                         << "cboObra";
    }
    void graficaControles() {
        QFETCH(bool, fechas);
        QFETCH(bool, profesional);
        QFETCH(bool, obra);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        QVERIFY(AbreActiva());
        Ventanas::Registra(f);
        f->ChkProf[0]->setChecked(fechas);
        f->ChkProf[1]->setChecked(profesional);
        f->ChkProf[3]->setChecked(obra);
        // The focus starts on the button, so finding it on a list afterwards shows that the check
        // moved it there.
        f->cmdGraficar->setFocus();
        Prueba::Pulsa(f, QStringLiteral("cmdGraficar"));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().texto, mensaje);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        if (!foco.isEmpty()) QTRY_COMPARE(QApplication::focusWidget()->objectName(), foco);
        // A stopped drawing must leave nothing behind: neither a title, which the chart page would
        // print, nor any rows.
        QVERIFY(f->TituloGrafico.isEmpty());
        QVERIFY(Puntos().isEmpty());
    }

    // The counts per day or month, of every booking or the attended or missed ones.
    void grafica_data() {
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<QString>("mostrar");
        QTest::addColumn<bool>("porMes");
        QTest::addColumn<QString>("profesional");
        QTest::addColumn<QString>("obra");
        QTest::addColumn<QString>("titulo");
        // By day, only days with bookings get a row. By month, each month of the range gets one,
        // even with 0, and a limit in mid-month still brings in the whole month's row, as with 15
        // February.
        QTest::addColumn<QStringList>("puntos");
        const QDate m1(2018, 3, 1), m31(2018, 3, 31);
        QTest::newRow("reservados por día") << m1 << m31 << "optReservados" << false << QString() << QString()
                                            << "Turnos reservados desde: 01/03/2018 hasta 31/03/2018."
                                            << QStringList{"01/03/18|Can: 3|3", "12/03/18|Can: 1|1"};
        // Professional 2 has bookings 1, 2 and 4 in March. Number 2 was answered "NO", which
        // leaves one on the 1st and one on the 12th.
        QTest::newRow("atendidos de un profesional")
            << m1 << m31 << "optAtendidos" << false << "Dra. Laura Paz" << QString()
            << "Pacientes Atendidos desde: 01/03/2018 hasta 31/03/2018. Profesional: Dra. Laura Paz."
            << QStringList{"01/03/18|Can: 1|1", "12/03/18|Can: 1|1"};
        // Only booking 2 is both "NO" and Swiss Medical; booking 6 is also "NO" but belongs to
        // OSDE and falls in May.
        QTest::newRow("no atendidos de una obra social")
            << m1 << m31 << "OptNoAten" << false << QString() << "Swiss Medical"
            << "Pacientes No Atendidos desde: 01/03/2018 hasta 31/03/2018. Obra Social: Swiss Medical."
            << QStringList{"01/03/18|Can: 1|1"};
        // A range without bookings still gives one row, labelled 0 with the value 0, so the chart
        // is not left empty.
        QTest::newRow("sin turnos por día")
            << QDate(2019, 1, 1) << QDate(2019, 1, 31) << "optReservados" << false << QString() << QString()
            << "Turnos reservados desde: 01/01/2019 hasta 31/01/2019." << QStringList{"0|Can: 0|0"};
        // A booking without an answer counts as no booking.
        QTest::newRow("por mes") << QDate(2018, 2, 15) << QDate(2018, 5, 30) << "optReservados" << true
                                 << QString() << QString()
                                 << "Turnos reservados desde: 15/02/2018 hasta 30/05/2018."
                                 << QStringList{"feb 18|Can: 0|0", "mar 18|Can: 4|4", "abr 18|Can: 0|0",
                                                "may 18|Can: 1|1"};
    }
    void grafica() {
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(QString, mostrar);
        QFETCH(bool, porMes);
        QFETCH(QString, profesional);
        QFETCH(QString, obra);
        QFETCH(QString, titulo);
        QFETCH(QStringList, puntos);
        AbreListados();
        f->ChkProf[0]->setChecked(true);
        f->DT1->setDate(desde);
        f->DT2->setDate(hasta);
        // The data rows carry the object names of the radio buttons, so renaming one in the window
        // means changing it here as well.
        f->findChild<QRadioButton*>(mostrar)->setChecked(true);
        (porMes ? f->optMes : f->optdia)->setChecked(true);
        if (!profesional.isEmpty()) {
            f->ChkProf[1]->setChecked(true);
            Elige(f->cboprof, profesional);
        }
        if (!obra.isEmpty()) {
            f->ChkProf[3]->setChecked(true);
            Elige(f->cboObra, obra);
        }
        Prueba::Pulsa(f, QStringLiteral("cmdGraficar"));
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('\n'))));
        QCOMPARE(f->TituloGrafico, titulo);
        QCOMPARE(Puntos(), puntos);
        QStringList cuentas;
        // The third part of each row is its value: "01/03/18|Can: 3|3" gives "3". List1 has to
        // show these same counts in the same order.
        for (const QString& p : puntos)
            cuentas << p.section(QLatin1Char('|'), 2);
        QCOMPARE(Prueba::Elementos(f->List1), cuentas);
        QCOMPARE(Prueba::Elementos(f->lstFecha).size(), puntos.size());
        // The list writes the year in full, as in "feb 2018", while the chart's label for that
        // month is "feb 18".
        if (porMes)
            QCOMPARE(Prueba::Elementos(f->lstFecha).first(),
                     QLocale().monthName(desde.month(), QLocale::ShortFormat) + QStringLiteral(" 2018"));
    }

    // A month range that ends in an earlier month changes the title and keeps the rows.
    void rangoInvertido() {
        AbreListados();
        Marzo();
        Prueba::Pulsa(f, QStringLiteral("cmdGraficar"));
        const QStringList antes = Puntos();
        QCOMPARE(antes.size(), 2);
        f->optMes->setChecked(true);
        // From May back to April there is no month to walk through, so no new rows are produced.
        f->DT1->setDate(QDate(2018, 5, 1));
        f->DT2->setDate(QDate(2018, 4, 30));
        Prueba::Pulsa(f, QStringLiteral("cmdGraficar"));
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Puntos(), antes);
        QCOMPARE(f->TituloGrafico, QStringLiteral("Turnos reservados desde: 01/05/2018 hasta 30/04/2018."));
        // The list of counts is emptied although the chart keeps its two rows from March, so after
        // such a range the two no longer match.
        QVERIFY(Prueba::Elementos(f->List1).isEmpty());
    }

    // Every chart type draws the rows; a change of type keeps them; typed keys pick nothing.
    void doceTipos() {
        AbreListados();
        Marzo();
        Prueba::Pulsa(f, QStringLiteral("cmdGraficar"));
        const QStringList puntos = Puntos();
        for (int i = 0; i < f->Combo1->count(); ++i) {
            f->Combo1->setCurrentIndex(i);
            // Qt sends activated only when the user makes the choice, not on setCurrentIndex, so
            // the signal is sent by hand to make the window react.
            emit f->Combo1->activated(i);
            // The position in the combo and the chart's type code are different numbers, joined by
            // CodigoEnPosicion. The grab below makes the chart really paint itself in that type.
            QCOMPARE(f->MSC1->Tipo(), Graficos::CodigoEnPosicion(i));
            QVERIFY(!f->MSC1->chart()->series().isEmpty());
            QVERIFY(!f->MSC1->grab().isNull());
            QCOMPARE(Puntos(), puntos);
        }
        const int antes = f->Combo1->currentIndex();
        // A combo box normally jumps to the entry that begins with the typed letters, which would
        // change the selection without drawing the chart in that type.
        QTest::keyClicks(f->Combo1, QStringLiteral("BLC"));
        QCOMPARE(f->Combo1->currentIndex(), antes);
        QVERIFY(msg->vistos.isEmpty());
    }

    // The chart page: heading, rule, title lines, chart and footer at their places from the
    // paper's corner (the printer's margins do not move them), italic and never bold.
    void paginaGrafica_data() {
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("vertical") << false;
        QTest::newRow("horizontal") << true;
    }
    void paginaGrafica() {
        QFETCH(bool, horizontal);
        // Changed before the window opens, since the list of professionals is read at load. The
        // longer name is what takes the title beyond one portrait line.
        Ejecuta(QStringLiteral(
            "UPDATE nUsuarios SET Nombre = 'Dra. Laura Paz de Fernández Olmedo' WHERE IdUsuario = 2"));
        AbreListados();
        Marzo();
        f->ChkProf[1]->setChecked(true);
        Elige(f->cboprof, QStringLiteral("Dra. Laura Paz de Fernández Olmedo"));
        Prueba::Pulsa(f, QStringLiteral("cmdGraficar"));
        // 102 characters: two portrait lines (90), one landscape (115).
        QCOMPARE(f->TituloGrafico.size(), 102);
        const QString pdf = ImprimePagina(horizontal);
        QVERIFY2(!pdf.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('\n'))));
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->txtTitulo->text(), f->TituloGrafico);

        const QList<Prueba::Palabra> palabras = Prueba::PalabrasPdf(pdf);
        const double tol = 0.12;
        // Compares the upper left corner of a word's box with the expected point; the size of the
        // word plays no part.
        auto en = [&](const QString& texto, double x, double y) {
            const QRectF c = Prueba::CajaPalabra(palabras, texto);
            return std::abs(c.left() - x) < tol && std::abs(c.top() - y) < tol;
        };
        QVERIFY2(en(QStringLiteral("Consultorio"), 2.0, 1.5), "encabezado");
        QVERIFY2(en(QStringLiteral("Turnos"), 2.0, 3.0), "título");
        // Portrait breaks at the last blank within 90 characters: the second line starts a word.
        const QRectF olmedo = Prueba::CajaPalabra(palabras, QStringLiteral("Olmedo."));
        QVERIFY2(std::abs(olmedo.top() - (horizontal ? 3.0 : 3.5)) < tol, "líneas del título");
        // "Turnos reservados desde: 01/03/2018 hasta 31/03/2018. Profesional: Dra. Laura Paz de "
        // takes 85 characters. Adding "Fernández" would reach 94, over the 90 allowed, so that
        // word opens the second line, 0.5 lower than the first.
        if (!horizontal) QVERIFY2(en(QStringLiteral("Fernández"), 2.0, 3.5), "segunda línea");
        // Only the first word of the long date is looked for, because the PDF's words are boxed
        // one by one. The date follows the default locale, as does the expected text.
        const QString fecha = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
        const double yPie = horizontal ? 20.0 : 29.0;
        QVERIFY2(en(fecha.section(QLatin1Char(' '), 0, 0), 2.0, yPie), "fecha");
        QVERIFY2(en(QStringLiteral("Página"), horizontal ? 27.0 : 18.0, yPie), "página");
        const QString texto = Prueba::TextoPdf(pdf);
        QVERIFY(texto.contains(QStringLiteral("Página 1")));
        // The chart's labels, drawn as texts inside its box.
        QVERIFY(texto.contains(QStringLiteral("01/03/18")));
        // Dra. Laura Paz has bookings 1 and 2 on that day, so the label counts two.
        QVERIFY(texto.contains(QStringLiteral("Can: 2")));
        // The expected box comes from the same function that the page code offers for each
        // orientation, so this follows any change made there.
        const QRectF etiqueta = Prueba::CajaPalabra(palabras, QStringLiteral("01/03/18"));
        const QRectF caja =
            Informes::PaginaGrafica::CajaGrafico(horizontal ? Informes::PaginaGrafica::Orientacion::Horizontal
                                                            : Informes::PaginaGrafica::Orientacion::Vertical);
        QVERIFY2(caja.contains(etiqueta), "etiqueta en el recuadro");
        // The italic name is not contained in the bold italic one, so the two checks do not answer
        // for each other.
        const QString fuentes = Prueba::FuentesPdf(pdf);
        QVERIFY2(fuentes.contains(QStringLiteral("LiberationSans-Italic")), qPrintable(fuentes));
        QVERIFY(!fuentes.contains(QStringLiteral("LiberationSans-BoldItalic")));
        // The rule is a drawn line and not text, so it is measured on the rendered page. It lies
        // between the heading at 1.5 and the title at 3.0, and its right end depends on the
        // orientation.
        const QLineF regla = Prueba::ReglaPdf(Prueba::ImagenPdf(pdf));
        QVERIFY2(
            std::abs(regla.y1() - 2.0) < tol && std::abs(regla.x1() - 2.0) < tol &&
                std::abs(regla.x2() - (horizontal ? 28.5 : 20.0)) < tol,
            qPrintable(QStringLiteral("regla %1,%2 a %3").arg(regla.x1()).arg(regla.y1()).arg(regla.x2())));
    }

    // Before any chart the page has no title line; the dialog closes after printing.
    void paginaSinGrafica() {
        AbreListados();
        const QString pdf = ImprimePagina(false);
        QVERIFY(!pdf.isEmpty());
        const QStringList lineas = Prueba::TextoPdf(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lineas.first().contains(QStringLiteral("Consultorio Central")));
        // The date and the page number share the footer's height, but reading the PDF back may
        // give them as one line or as two, so the last two lines are both accepted.
        QVERIFY(lineas.last().contains(QStringLiteral("Página 1")) ||
                lineas.at(lineas.size() - 2).contains(QStringLiteral("Página 1")));
        QVERIFY(!Prueba::TextoPdf(pdf).contains(QStringLiteral("Turnos reservados")));
    }

    // A title that needs a sixth line is refused: the page is abandoned, the dialog stays.
    void sextaLinea() {
        // Names of 250 characters without blanks: the title needs more than five lines.
        const QString equis = QString(QLatin1Char('X')).repeated(250),
                      y = QString(QLatin1Char('Y')).repeated(250);
        // With both names the title comes to about 583 characters. Five lines hold at most 5 x 90
        // = 450 in portrait and 5 x 115 = 575 in landscape, so shorter names could fit in
        // landscape and the second round would fail.
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Nombre = ? WHERE IdUsuario = 2"), {equis});
        Ejecuta(QStringLiteral("UPDATE ObraSocial SET Descripcion = ? WHERE IdObra = 2"), {y});
        AbreListados();
        Marzo();
        f->ChkProf[1]->setChecked(true);
        Elige(f->cboprof, equis);
        f->ChkProf[3]->setChecked(true);
        Elige(f->cboObra, y);
        Prueba::Pulsa(f, QStringLiteral("cmdGraficar"));
        // Drawing the chart accepts a title of any of these lengths; the limit applies only when
        // the page is printed.
        QVERIFY(msg->vistos.isEmpty());
        for (bool horizontal : {false, true}) {
            msg->Limpia();
            QStringList mensajes;
            // An empty path means that the dialog was still open after the print button, and the
            // helper then cancelled it.
            QVERIFY(ImprimePagina(horizontal, &mensajes).isEmpty());
            QCOMPARE(mensajes, QStringList{QStringLiteral("El subíndice está fuera del intervalo")});
            QCOMPARE(msg->Ultimo().estilo, 16);
            // n_ still holds the number used by the call above, so this names that very file:
            // abandoning the page must leave no PDF.
            QVERIFY(!QFile::exists(carpetaPdf.filePath(QStringLiteral("pagina%1.pdf").arg(n_))));
        }
    }

    // On another tab the button opens no dialog, even when its action runs.
    void otraPestana() {
        AbreListados();
        f->TS1->setCurrentIndex(1);
        bool abierto = false;
        Prueba::ContestaModal(
            [&](QWidget* d) {
                abierto = true;
                Prueba::Pulsa(d, QStringLiteral("cmdSalir"));
            },
            300);
        // The button is hidden on this tab, so its action is called directly to show that the
        // action checks the tab by itself.
        f->cmdImpGrafica_Click();
        // Waits beyond the 300 given to the answer above before judging, so a dialog that opened
        // late would still be noticed.
        QTest::qWait(350);
        QVERIFY(!abierto);
        QVERIFY(msg->vistos.isEmpty());
    }

    // This is the same name under which the print right is stored in derechos, so the two have to
    // change together.
    void seAbrePorNombre() { CompruebaAbrePorNombre<frminformes>(QStringLiteral("frminformes")); }

    // The three tabs (the first with a chart), every text whole; for the documentation,
    // when TAVELO_CAPTURAS names a folder, they, the chart page and a listing's first page.
    void capturas() {
        const QString carpeta = qEnvironmentVariable("TAVELO_CAPTURAS");
        // Forty bookings, nine days apart, run from 1 January to 18 December 2018 and alternate
        // between professionals 2 and 3. Each third one is a "NO". Their numbers start at 100 to
        // keep clear of the six made in init.
        for (int i = 0; i < 40; ++i)
            Turno(100 + i, 2 + i % 2, QDate(2018, 1, 1).addDays(i * 9), "08:00", 20111222,
                  QStringLiteral("OSDE"), i % 3 ? QStringLiteral("SI") : QStringLiteral("NO"));
        AbreListados();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->ChkProf[0]->setChecked(true);
        f->DT1->setDate(QDate(2018, 1, 1));
        f->DT2->setDate(QDate(2018, 12, 31));
        f->optMes->setChecked(true);
        Prueba::Pulsa(f, QStringLiteral("cmdGraficar"));
        CAPTURA_ENTERA(f, QStringLiteral("listados-turnos"));
        f->TS1->setCurrentIndex(1);
        f->Ch1[3]->setChecked(true);
        // Position 1 is "MUJER" in the fixed order that listas checks.
        f->cbosexo->setCurrentIndex(1);
        CAPTURA_ENTERA(f, QStringLiteral("listados-pacientes"));
        f->TS1->setCurrentIndex(2);
        CAPTURA_ENTERA(f, QStringLiteral("listados-varios"));
        // The chart page can be printed only from the first tab; from another one the button's
        // action does nothing and the path would come back empty.
        f->TS1->setCurrentIndex(0);
        const QString pdf = ImprimePagina(true);
        QVERIFY(!pdf.isEmpty());
        // The page is printed and checked on each run; the folder decides only whether its image
        // is kept.
        if (!carpeta.isEmpty())
            QVERIFY(Prueba::ImagenPdf(pdf).save(carpeta + QStringLiteral("/captura-listados-pagina.png")));
        // The listing covers January to March only, which leaves ten of the forty added bookings
        // and the four from init.
        f->DT2->setDate(QDate(2018, 3, 31));
        Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 1);
        // Leaves only after the listing has been printed and counted, so a run without the folder
        // still tests it.
        if (carpeta.isEmpty()) return;
        QVERIFY(Prueba::ImagenInforme(ModCrystal::SalidasPruebas()[0].documento)
                    .save(carpeta + QStringLiteral("/informe-InfoTurnos.png")));
    }
};

// Supplies main, with an application object for the widgets, and runs the private slots as tests.
// The moc output is included below because the Q_OBJECT class is defined in this source and not in
// a header.
QTEST_MAIN(TstFrmInformes)
#include "tst_frminformes.moc"
