// The absences screen: the professional and motive lists, the period from two pickers,
// the refusal of a period that holds a booking of the professional, the list and its
// filter, the print, and what the appointment book shows for an absence saved here.
#include "appointments/frmturnosnuevo.h"
#include "appointments/frmvacaciones.h"
#include "appointments/pantallas.h"
#include "tests/appointments/turnos_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/recordsetmodel.h"
#include "core/reports/informes.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/numeroscompletos.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace AbmPrueba;
using namespace ModZelt;
using namespace TurnosPrueba;

namespace {

const QString Lista = QStringLiteral("DgVacaciones");

void Inserta(int id, int profesional, const QString& motivo, const QDate& desde, const QDate& hasta,
             const QString& obs = QString()) {
    Ejecuta(QStringLiteral("INSERT INTO Vacaciones (IdRegistro, IdProfesional, Motivo, Desde, Hasta, "
                           "Observaciones) VALUES (?, ?, ?, ?, ?, ?)"),
            {id, profesional, motivo, FormatoFecha(desde), FormatoFecha(hasta),
             obs.isEmpty() ? QVariant() : QVariant(obs)});
}

// The stored periods, by key: "key professional motive dd/mm/yyyy-dd/mm/yyyy".
QStringList Periodos() {
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM Vacaciones ORDER BY IdRegistro"));
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << QStringLiteral("%1 %2 %3 %4-%5")
                 .arg(rs->Texto("IdRegistro"), rs->Texto("IdProfesional"), rs->Texto("Motivo"),
                      ComoFecha(rs->Valor("Desde")).toString("dd/MM/yyyy"),
                      ComoFecha(rs->Valor("Hasta")).toString("dd/MM/yyyy"));
    return r;
}

// The list's rows as shown, top down: "name from".
QStringList Filas(QWidget* f) {
    auto* g = f->findChild<QTableView*>(Lista);
    const RsPtr rs = static_cast<RecordsetModel*>(g->model())->Rs();
    QStringList r;
    for (int i = 0; i < rs->RecordCount(); ++i)
        r << rs->ValorEn(i, rs->IndiceCampo("Nombre")).toString() + QStringLiteral(" ") +
                 ComoFecha(rs->ValorEn(i, rs->IndiceCampo("Desde"))).toString("dd/MM");
    return r;
}

} // namespace

class TestFrmVacaciones : public QObject, public Escenario<frmVacaciones> {
    Q_OBJECT
    const QDate dia{2031, 7, 14}; // a Monday

    ListaCodigos* Profesional() { return f->findChild<ListaCodigos*>("cboprof"); }
    ListaCodigos* Motivo() { return f->findChild<ListaCodigos*>("cbomotivo"); }
    QComboBox* Claves() { return f->findChild<QComboBox*>("cbonroprof"); }
    QDateEdit* Desde() { return f->findChild<QDateEdit*>("dtdesde"); }
    QDateEdit* Hasta() { return f->findChild<QDateEdit*>("dthasta"); }
    QString Foco() { return f->focusWidget() ? f->focusWidget()->objectName() : QString(); }

    static void Elige(QComboBox* c, const QString& texto) { Prueba::Elige(c, texto); }
    // "&Nuevo" and a period entered.
    void Nuevo(const QString& profesional, const QString& motivo, const QDate& desde, const QDate& hasta) {
        Prueba::Pulsa(f, "cmdAgregar");
        if (!profesional.isEmpty()) Elige(Profesional(), profesional);
        if (!motivo.isEmpty()) Elige(Motivo(), motivo);
        Desde()->setDate(desde);
        Hasta()->setDate(hasta);
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Categoria = 'Administrativos' WHERE IdUsuario = 1"));
        ReservadoProfesional();
        Usuario(4, "zeta", QStringLiteral("Dra. Zulema Ortiz"));
        Usuario(2, "alfa", QStringLiteral("Lic. Bruno Sosa"));
        Usuario(5, "delta", QStringLiteral("D'Angelo Marta"));
        Usuario(3, "beta", QStringLiteral("Mesa de Entradas"), QStringLiteral("Administrativos"));
        Paciente(40, QStringLiteral("PEREZ JUAN"));
    }
    void cleanup() {
        CierraCaso();
        Permisos::LimpiaFlags();
    }

    void carga() {
        Inserta(1, 4, QStringLiteral("Vacaciones"), QDate(2031, 1, 5), QDate(2031, 1, 20));
        Inserta(2, 2, QStringLiteral("Licencia"), QDate(2031, 2, 1), QDate(2031, 2, 3));
        Inserta(3, 4, QStringLiteral("Ausencia Prevista"), QDate(2031, 3, 9), QDate(2031, 3, 9));
        Inserta(4, 9, QStringLiteral("Licencia"), QDate(2031, 4, 1), QDate(2031, 4, 2)); // no such user
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Vacaciones y Ausencias Previstas (Profesionales)"));
        QCOMPARE(f->findChild<QGroupBox*>("Frame1")->title(),
                 QStringLiteral("Asignar Vacaciones y Ausencias"));
        QCOMPARE(f->findChild<QLabel*>("Label4")->text(),
                 QStringLiteral(" Que el campo Profesional contenga:"));
        QCOMPARE(f->findChild<QLabel*>("lblLabels_6")->text(), QStringLiteral("Período:"));
        for (const char* oculto : {"txtCodigo", "txtFields_0", "txtFields_1", "txtFields_2", "txtFields_3",
                                   "txtFields_4", "cbonroprof", "cmdVisualiza"})
            QVERIFY2(f->findChild<QWidget*>(oculto)->isHidden(), oculto);
        // Every professional by login name, the reserved user kept; the keys in step.
        QStringList nombres, claves;
        for (int i = 0; i < Profesional()->count(); ++i) {
            nombres << Profesional()->itemText(i);
            claves << Claves()->itemText(i);
        }
        QCOMPARE(nombres,
                 (QStringList{"Reservado", "Lic. Bruno Sosa", "D'Angelo Marta", "Dra. Zulema Ortiz"}));
        QCOMPARE(claves, (QStringList{"0", "2", "5", "4"}));
        QCOMPARE(Profesional()->currentText(), QString());
        QStringList motivos;
        for (int i = 0; i < Motivo()->count(); ++i)
            motivos << Motivo()->itemText(i);
        QCOMPARE(motivos, (QStringList{"Vacaciones", "Ausencia Prevista", "Licencia"}));
        QCOMPARE(Desde()->date(), QDate::currentDate());
        QCOMPARE(Hasta()->date(), QDate::currentDate());
        // By professional, each one's newest first; a period of a user who is gone is left out.
        QCOMPARE(Filas(f), (QStringList{"Dra. Zulema Ortiz 09/03", "Dra. Zulema Ortiz 05/01",
                                        "Lic. Bruno Sosa 01/02"}));
        QCOMPARE(Total(f), QStringLiteral("3"));
        auto* g = f->findChild<QTableView*>(Lista);
        QHeaderView* h = g->horizontalHeader();
        QStringList titulos;
        QList<int> anchos;
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (g->isColumnHidden(c)) continue;
            titulos << g->model()->headerData(c, Qt::Horizontal).toString();
            anchos << g->columnWidth(c);
        }
        QCOMPARE(titulos, (QStringList{"Profesional", "Desde", "Hasta", "Motivo", "Observaciones"}));
        // The designed widths, but a day shows whole even where its column was drawn narrower.
        QCOMPARE(anchos[0], 190);
        QCOMPARE(anchos[3], 130);
        QCOMPARE(anchos[4], 229);
        for (const char* campo : {"Desde", "Hasta"}) {
            const RsPtr rs = static_cast<RecordsetModel*>(g->model())->Rs();
            const QModelIndex celda = g->model()->index(0, rs->IndiceCampo(campo));
            QCOMPARE(celda.data().toString().size(), 10);
            QVERIFY2(AnchoTextoCelda(g, celda) <= g->columnWidth(celda.column()), campo);
        }
        QVERIFY(anchos[1] >= 64);
        for (const char* marco : {"Frame1", "Frame2", ""}) {
            QWidget* w = *marco ? f->findChild<QWidget*>(QString::fromLatin1(marco)) : f.data();
            const QString falla = Prueba::FallaDisposicion(w);
            QVERIFY2(falla.isEmpty(), qPrintable(QString::fromLatin1(marco) + QStringLiteral(": ") + falla));
        }
        QVERIFY(msg->vistos.isEmpty());
    }

    void alta() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(Caja(f, 0), QStringLiteral("1"));
        QCOMPARE(Foco(), QStringLiteral("cboprof"));
        Elige(Profesional(), QStringLiteral("Lic. Bruno Sosa"));
        QCOMPARE(Claves()->currentText(), QStringLiteral("2"));
        Elige(Motivo(), QStringLiteral("Ausencia Prevista"));
        Desde()->setDate(dia);
        Hasta()->setDate(dia.addDays(4));
        Escribe(f, 5, QStringLiteral("Congreso d'Invierno"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Periodos(), QStringList{"1 2 Ausencia Prevista 14/07/2031-18/07/2031"});
        QCOMPARE(Columna("Vacaciones", "IdRegistro", 1, "Observaciones").toString(),
                 QStringLiteral("Congreso d Invierno"));
        QCOMPARE(Total(f), QStringLiteral("1"));
        QVERIFY(!f->EstaAgregando());
        QCOMPARE(Profesional()->currentText(), QString());
        QCOMPARE(Claves()->currentText(), QString());
        QCOMPARE(Motivo()->currentText(), QString());
        QCOMPARE(Desde()->date(), QDate::currentDate());
    }

    // The professional's own bookings of any kind refuse the period from its first day to
    // its last; another professional's do not, nor a period that ends before it starts.
    void turnosDelPeriodo_data() {
        QTest::addColumn<QString>("profesional");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<bool>("rechazado");
        QTest::newRow("en el primer día") << "Lic. Bruno Sosa" << 0 << 3 << true;
        QTest::newRow("en el último día") << "Lic. Bruno Sosa" << -4 << 0 << true;
        QTest::newRow("sobreturno entre los extremos") << "Lic. Bruno Sosa" << 1 << 12 << true;
        QTest::newRow("turno pasado") << "Lic. Bruno Sosa" << -400 << -300 << true;
        QTest::newRow("entre turnos") << "Lic. Bruno Sosa" << 1 << 9 << false;
        QTest::newRow("turnos de otro profesional") << "Dra. Zulema Ortiz" << -1 << 12 << false;
        QTest::newRow("desde después de hasta") << "Lic. Bruno Sosa" << 12 << -2 << false;
    }
    void turnosDelPeriodo() {
        QFETCH(QString, profesional);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(bool, rechazado);
        Turno(1, 2, dia, "08:00", 40);
        Turno(2, 2, dia.addDays(10), "12:00", 40, "NO", "SOBRETURNO");
        Turno(3, 2, dia.addDays(-350), "09:00", 40, "SI");
        QVERIFY(AbreActiva());
        Nuevo(profesional, QStringLiteral("Licencia"), dia.addDays(desde), dia.addDays(hasta));
        Escribe(f, 5, QStringLiteral("Por estudio"));
        Prueba::Pulsa(f, "cmdAceptar");
        if (!rechazado) {
            QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
            QCOMPARE(Cuenta("Vacaciones"), 1);
            return;
        }
        QCOMPARE(
            msg->Textos(),
            QStringList{"Existen turnos asignados en esa fecha. Cancele los mismos para poder continuar."});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QTRY_COMPARE(Foco(), QStringLiteral("dtdesde"));
        QCOMPARE(Cuenta("Vacaciones"), 0);
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Profesional()->currentText(), profesional);
        QCOMPARE(Motivo()->currentText(), QStringLiteral("Licencia"));
        QCOMPARE(Caja(f, 5), QStringLiteral("Por estudio"));
    }

    // A change runs the booking test again over its period; an emptied observations box
    // leaves the stored text.
    void modificacion_data() {
        QTest::addColumn<bool>("turno");
        QTest::addColumn<QString>("observaciones");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("guardadas");
        QTest::newRow("turno dado después")
            << true << "Nota"
            << "Existen turnos asignados en esa fecha. Cancele los mismos para poder continuar."
            << "Viaje";
        QTest::newRow("observaciones vaciadas") << false << ""
                                                << "Operación realizada"
                                                << "Viaje";
        QTest::newRow("observaciones nuevas") << false << "Viaje largo"
                                              << "Operación realizada"
                                              << "Viaje largo";
    }
    void modificacion() {
        QFETCH(bool, turno);
        QFETCH(QString, observaciones);
        QFETCH(QString, mensaje);
        QFETCH(QString, guardadas);
        Inserta(1, 2, QStringLiteral("Vacaciones"), dia, dia.addDays(6), QStringLiteral("Viaje"));
        if (turno) Turno(1, 2, dia.addDays(6), "10:00", 40);
        Abre();
        ClicFila(f, Lista, 0);
        QCOMPARE(Profesional()->currentText(), QStringLiteral("Lic. Bruno Sosa"));
        QCOMPARE(Claves()->currentText(), QStringLiteral("2"));
        QCOMPARE(Motivo()->currentText(), QStringLiteral("Vacaciones"));
        QCOMPARE(Desde()->date(), dia);
        QCOMPARE(Hasta()->date(), dia.addDays(6));
        QCOMPARE(Caja(f, 5), QStringLiteral("Viaje"));
        Prueba::Pulsa(f, "cmdModificar");
        Escribe(f, 5, observaciones);
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(Columna("Vacaciones", "IdRegistro", 1, "Observaciones").toString(), guardadas);
        QCOMPARE(Periodos(), QStringList{"1 2 Vacaciones 14/07/2031-20/07/2031"});
        QCOMPARE(f->EstaModificando(), turno);
    }

    void superpuestos() {
        Inserta(1, 2, QStringLiteral("Vacaciones"), dia, dia.addDays(10));
        Abre();
        Nuevo(QStringLiteral("Lic. Bruno Sosa"), QStringLiteral("Licencia"), dia.addDays(5), dia.addDays(20));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Periodos(),
                 (QStringList{"1 2 Vacaciones 14/07/2031-24/07/2031", "2 2 Licencia 19/07/2031-03/08/2031"}));
    }

    // The missing entries, each with its focus; a drop-down of the professional list empties
    // the choice, so opening it and closing it without a pick leaves none.
    void faltantes_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("foco");
        QTest::newRow("sin profesional") << "profesional"
                                         << "Ingrese Profesional. "
                                         << "cboprof";
        QTest::newRow("lista desplegada sin elegir") << "desplegada"
                                                     << "Ingrese Profesional. "
                                                     << "cboprof";
        QTest::newRow("sin motivo") << "motivo"
                                    << "Ingrese Motivo. "
                                    << "cbomotivo";
    }
    void faltantes() {
        QFETCH(QString, caso);
        QFETCH(QString, texto);
        QFETCH(QString, foco);
        QVERIFY(AbreActiva());
        Nuevo(caso == "profesional" ? QString() : QStringLiteral("Lic. Bruno Sosa"),
              caso == "motivo" ? QString() : QStringLiteral("Vacaciones"), dia, dia);
        if (caso == "desplegada") {
            Profesional()->showPopup();
            Profesional()->hidePopup();
            QCOMPARE(Profesional()->currentText(), QString());
            QCOMPARE(Claves()->currentText(), QString());
        }
        Hasta()->setFocus();
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{texto});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QTRY_COMPARE(Foco(), foco);
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Cuenta("Vacaciones"), 0);
    }

    // Another workstation took the proposed number meanwhile: the save takes the next.
    void numeroTomadoPorOtroPuesto() {
        Abre();
        Nuevo(QStringLiteral("Lic. Bruno Sosa"), QStringLiteral("Vacaciones"), dia, dia);
        Inserta(1, 4, QStringLiteral("Licencia"), dia.addDays(50), dia.addDays(51));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Periodos(),
                 (QStringList{"1 4 Licencia 02/09/2031-03/09/2031", "2 2 Vacaciones 14/07/2031-14/07/2031"}));
        QVERIFY(!f->EstaAgregando());
    }

    // What may be typed into the two lists: a name of the list, nothing into the motive.
    void escritos_data() {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QStringList>("mensajes");
        QTest::newRow("nombre de la lista") << "cboprof"
                                            << "Lic. Bruno Sosa"
                                            << "Lic. Bruno Sosa"
                                            << "2" << QStringList{};
        QTest::newRow("nombre desconocido") << "cboprof"
                                            << "Lic. Nadie"
                                            << "Lic. Nadie"
                                            << "" << QStringList{"Ingrese un valor de la lista"};
        QTest::newRow("motivo escrito") << "cbomotivo"
                                        << "Licencia"
                                        << ""
                                        << "" << QStringList{};
    }
    void escritos() {
        QFETCH(QString, lista);
        QFETCH(QString, texto);
        QFETCH(QString, queda);
        QFETCH(QString, clave);
        QFETCH(QStringList, mensajes);
        QVERIFY(AbreActiva());
        Prueba::Pulsa(f, "cmdAgregar");
        auto* c = f->findChild<ListaCodigos*>(lista);
        c->setFocus();
        Prueba::Teclea(c->lineEdit(), texto);
        f->findChild<QWidget*>("txtFields_5")->setFocus(Qt::TabFocusReason);
        QCOMPARE(c->currentText(), queda);
        QCOMPARE(msg->Textos(), mensajes);
        if (lista == "cboprof") QCOMPARE(Claves()->currentText(), clave);
        if (!mensajes.isEmpty()) {
            QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
            QCOMPARE(msg->Ultimo().titulo, QString()); // the program's own
            QTRY_COMPARE(Foco(), lista);
        }
    }

    void eliminar() {
        Inserta(1, 2, QStringLiteral("Vacaciones"), dia, dia.addDays(6));
        Inserta(2, 4, QStringLiteral("Licencia"), dia, dia.addDays(1));
        Abre();
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        msg->Limpia();
        ClicFila(f, Lista, 1); // Lic. Bruno Sosa
        msg->Responde(Msg::vbNo);
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(),
                 QStringList{"¿Desea eliminar el Registro correspondiente a Lic. Bruno Sosa?"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbYesNo + Msg::vbQuestion);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(Cuenta("Vacaciones"), 2);
        msg->Limpia();
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos().last(), QStringLiteral("Operación realizada"));
        QCOMPARE(Periodos(), QStringList{"2 4 Licencia 14/07/2031-15/07/2031"});
        QCOMPARE(Total(f), QStringLiteral("1"));
        QCOMPARE(Profesional()->currentText(), QString());
    }

    // Begins-with on the professional's name, literally and letter case aside.
    void filtro_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("quedan");
        QTest::newRow("comienza") << "dra" << QStringList{"Dra. Zulema Ortiz 14/07"};
        QTest::newRow("no en el medio") << "Zulema" << QStringList{};
        QTest::newRow("apóstrofo") << "D'A" << QStringList{"D'Angelo Marta 21/07"};
        QTest::newRow("D") << "D" << QStringList{"D'Angelo Marta 21/07", "Dra. Zulema Ortiz 14/07"};
    }
    void filtro() {
        QFETCH(QString, texto);
        QFETCH(QStringList, quedan);
        Inserta(1, 2, QStringLiteral("Vacaciones"), dia, dia.addDays(6));
        Inserta(2, 4, QStringLiteral("Licencia"), dia, dia.addDays(1));
        Inserta(3, 5, QStringLiteral("Licencia"), dia.addDays(7), dia.addDays(8));
        Abre();
        auto* caja = f->findChild<QLineEdit*>("txtfiltro");
        Prueba::Teclea(caja, texto);
        QCOMPARE(Filas(f), quedan);
        QCOMPARE(Total(f), QString::number(quedan.size()));
        QCOMPARE(caja->palette().color(QPalette::Base),
                 quedan.isEmpty() ? QColor(Qt::red) : QColor(Qt::white));
    }

    // The print: the periods of the professionals whose name begins with the filter's text,
    // a bound value matched literally, newest first.
    void imprimir_data() {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("estan");
        QTest::addColumn<QStringList>("faltan");
        QTest::newRow("sin filtro") << ""
                                    << QStringList{"Lic. Bruno Sosa", "Dra. Zulema Ortiz", "D'Angelo Marta"}
                                    << QStringList{};
        QTest::newRow("comienza") << "Lic" << QStringList{"Lic. Bruno Sosa"}
                                  << QStringList{"Zulema", "D'Angelo"};
        QTest::newRow("apóstrofo") << "D'A" << QStringList{"D'Angelo Marta"}
                                   << QStringList{"Zulema", "Bruno"};
    }
    void imprimir() {
        QFETCH(QString, filtro);
        QFETCH(QStringList, estan);
        QFETCH(QStringList, faltan);
        Inserta(1, 2, QStringLiteral("Vacaciones"), dia, dia.addDays(6), QStringLiteral("Viaje al sur"));
        Inserta(2, 4, QStringLiteral("Licencia"), dia.addDays(30), dia.addDays(31));
        Inserta(3, 5, QStringLiteral("Ausencia Prevista"), dia.addDays(-30), dia.addDays(-30));
        QTemporaryDir pdfs;
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        Abre();
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), filtro);
        Prueba::Pulsa(f, "cmdImprimir");
        QCOMPARE(msg->Textos(), QStringList{});
        const QString texto =
            Prueba::TextoInformeUnico("Vacaciones.rpt", "Vacaciones y Ausencias previstas.");
        for (const char* s : {"Vacaciones y Ausencias previstas.", "Consultorio Central", "Profesional",
                              "Desde", "Hasta", "Motivo", "Observaciones"})
            QVERIFY2(texto.contains(QString::fromUtf8(s)), qPrintable(texto));
        for (const QString& s : estan)
            QVERIFY2(texto.contains(s), qPrintable(s + " en\n" + texto));
        for (const QString& s : faltan)
            QVERIFY2(!texto.contains(s), qPrintable(s));
        if (filtro.isEmpty()) {
            QVERIFY(texto.contains("14/07/2031") && texto.contains("20/07/2031"));
            QVERIFY(texto.contains("Viaje al sur"));
            QVERIFY(texto.indexOf("Zulema") < texto.indexOf("Bruno"));
            QVERIFY(texto.indexOf("Bruno") < texto.indexOf("D'Angelo"));
        }
        QVERIFY(!RsInforme);
    }

    // "&Visualizar" (never shown) lists by the first day only, newest first.
    void visualizar() {
        Inserta(1, 2, QStringLiteral("Vacaciones"), dia, dia.addDays(6));
        Inserta(2, 4, QStringLiteral("Licencia"), dia.addDays(-3), dia);
        Inserta(3, 4, QStringLiteral("Licencia"), dia.addDays(3), dia.addDays(4));
        Abre();
        QCOMPARE(Filas(f), (QStringList{"Dra. Zulema Ortiz 17/07", "Dra. Zulema Ortiz 11/07",
                                        "Lic. Bruno Sosa 14/07"}));
        f->findChild<QPushButton*>("cmdVisualiza")->click();
        QCOMPARE(Filas(f), (QStringList{"Dra. Zulema Ortiz 17/07", "Lic. Bruno Sosa 14/07",
                                        "Dra. Zulema Ortiz 11/07"}));
        QCOMPARE(Total(f), QStringLiteral("3"));
    }

    // An absence saved here refuses its days in the book with the book's message; one whose
    // first day lies after its last holds no day.
    void libroMuestra_data() {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QStringList>("mensajes");
        QTest::newRow("día dentro") << -2 << 3 << QStringList{"El Profesional no atiende. Motivo: Licencia "};
        QTest::newRow("último día") << -7 << 0 << QStringList{"El Profesional no atiende. Motivo: Licencia "};
        QTest::newRow("desde después de hasta") << 3 << -3 << QStringList{};
    }
    void libroMuestra() {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QStringList, mensajes);
        const QDate lunes = Proximo(Qt::Monday);
        Horario(1, 2, 2, "08:00", "10:00", 30);
        Abre();
        Nuevo(QStringLiteral("Lic. Bruno Sosa"), QStringLiteral("Licencia"), lunes.addDays(desde),
              lunes.addDays(hasta));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});

        auto* libro = LibroDe(QStringLiteral("Lic. Bruno Sosa"), lunes, msg.get());
        QCOMPARE(msg->Textos(), mensajes);
        QCOMPARE(libro->grdTurnos->Rows(), mensajes.isEmpty() ? 5 : 2);
        delete libro;
    }

    void seAbrePorNombre() {
        RegistraPantallasTurnos();
        CompruebaAbrePorNombre<frmVacaciones>(QStringLiteral("frmVacaciones"));
    }

    void captura() {
        Inserta(1, 2, QStringLiteral("Vacaciones"), QDate(2031, 1, 6), QDate(2031, 1, 31),
                QStringLiteral("Vacaciones de verano"));
        Inserta(2, 2, QStringLiteral("Licencia"), QDate(2031, 6, 2), QDate(2031, 6, 6));
        Inserta(3, 4, QStringLiteral("Ausencia Prevista"), QDate(2031, 3, 18), QDate(2031, 3, 21),
                QStringLiteral("Congreso de Nutrición"));
        Inserta(4, 5, QStringLiteral("Vacaciones"), QDate(2031, 7, 14), QDate(2031, 7, 25));
        Abre();
        ClicFila(f, Lista, 3);
        CAPTURA_ENTERA(f, QStringLiteral("vacaciones"));
    }
};

QTEST_MAIN(TestFrmVacaciones)
#include "tst_frmvacaciones.moc"
