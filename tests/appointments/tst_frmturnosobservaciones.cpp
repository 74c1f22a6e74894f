// The booking detail: the row it loads, the insurer by its exact name, the refusals, what
// the save stores (trimmed, apostrophes as typed, a birth date only when there is one) and
// hands back to the book's row, a patient that is gone, and a failure that leaves the
// booking, the patient and the row as they were.
#include "appointments/diaturnos.h"
#include "appointments/frmturnosnuevo.h"
#include "appointments/frmturnosobservaciones.h"
#include "appointments/pantallas.h"
#include "tests/appointments/turnos_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/constructores.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "patients/frmpersonas.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace AbmPrueba;
using namespace ModZelt;
using namespace TurnosPrueba;
using Fila = frmTurnosObservaciones::Fila;

namespace {

// A booked row of the book's grid, as the day's layout writes it.
Fila FilaDe(const QString& doc, const QString& apellido, const QString& telefono, const QString& obra,
            const QString& nota, int idTurno) {
    Fila f;
    f[Turnos::colHora] = QStringLiteral("10:00");
    f[Turnos::colDocumento] = doc;
    f[Turnos::colApellido] = apellido;
    f[Turnos::colTelefono] = telefono;
    f[Turnos::colObraSocial] = obra;
    f[Turnos::colAsistio] = QStringLiteral("NO");
    f[Turnos::colTipo] = QStringLiteral("TURNONORMAL");
    f[Turnos::colEdad] = QStringLiteral("44");
    f[Turnos::colObservaciones] = nota;
    f[Turnos::colIdTurno] = QString::number(idTurno);
    return f;
}

QVariant DeTurno(int id, const char* columna) {
    return Columna(QStringLiteral("nTurnos"), QStringLiteral("IdRegistro"), id, QString::fromLatin1(columna));
}
QVariant DePaciente(qlonglong id, const char* columna) {
    return Columna(QStringLiteral("Padron"), QStringLiteral("IdPadron"), id, QString::fromLatin1(columna));
}

// The stored state of the booking and the patient the cases change.
// Every cell of a grid row.
QStringList Celdas(FlexGrid* g, int f) {
    QStringList r;
    for (int c = 0; c < Turnos::ColumnasTurno; ++c)
        r << g->TextMatrix(f, c);
    return r;
}

QStringList Guardado(int turno, qlonglong paciente) {
    const QVariant nacimiento = DePaciente(paciente, "Fecha_Nacimiento");
    return {DeTurno(turno, "Observaciones1").toString(), DeTurno(turno, "ObraSocial").toString(),
            DePaciente(paciente, "Telefono").toString(), DePaciente(paciente, "IdObra").toString(),
            nacimiento.isNull() ? QStringLiteral("<nula>") : ComoFecha(nacimiento).toString(Qt::ISODate)};
}

// The book's day grid with the booking's row current; its row number.
int EligeTurno(FlexGrid* g, int idTurno) {
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, Turnos::colIdTurno) == QString::number(idTurno)) {
            g->Row(r);
            return r;
        }
    return -1;
}

} // namespace

class TestFrmTurnosObservaciones : public QObject, public EscenarioDialogo {
    Q_OBJECT

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        Horario(1, 2, 2, "08:00", "12:00", 30, "1");
        Obra(1, QStringLiteral("OSDE"));
        Obra(2, QStringLiteral("Swiss Medical"));
        Obra(3, QStringLiteral("OSDE"));
        Obra(4, QStringLiteral("D'Angelo Salud"));
        Paciente(40, QStringLiteral("PEREZ JUAN"), QDate(1980, 1, 1), QStringLiteral("4455-6677"), 1);
        Paciente(41, QStringLiteral("GOMEZ ANA"), QVariant(), QStringLiteral("15-1234"), 2);
        Turno(7, 2, lunes, "10:00", 40, "NO", "TURNONORMAL", QStringLiteral("vieja"), QStringLiteral("OSDE"));
        Turno(8, 2, lunes, "10:30", 41, "NO", "TURNONORMAL", QString(), QStringLiteral("Swiss Medical"));
        Turno(9, 2, lunes, "11:00", 99, "NO", "TURNONORMAL", QStringLiteral("vieja"), QStringLiteral("OSDE"));
    }
    void cleanup() {
        msg.reset();
        Prueba::QuitaFalla();
        Ventanas::DescargaTodas();
    }

    // The row as it loads: the heading, the boxes, the insurer list with every row (the
    // reserved one among them) and the last of two equal names chosen.
    void carga() {
        frmTurnosObservaciones d;
        d.Carga(FilaDe("40", "PEREZ JUAN", "4455-6677", "OSDE", "vieja", 7));
        QCOMPARE(d.windowTitle(), QStringLiteral(" Editar datos."));
        QCOMPARE(d.lblPaciente_2->text(), QStringLiteral(" 40 - PEREZ JUAN"));
        QCOMPARE(d.txtDoc->text(), QStringLiteral("40"));
        QVERIFY(d.txtDoc->isReadOnly());
        QCOMPARE(d.txtTelefono->text(), QStringLiteral("4455-6677"));
        QCOMPARE(d.txtObservaciones->text(), QStringLiteral("vieja"));
        QStringList obras;
        for (int i = 0; i < d.cboObra->count(); ++i)
            obras << d.cboObra->itemText(i) + QLatin1Char('=') + d.cboObra->itemData(i).toString();
        QCOMPARE(obras, (QStringList{"=0", "D'Angelo Salud=4", "OSDE=1", "OSDE=3", "Swiss Medical=2"}));
        QCOMPARE(d.cboObra->currentText(), QStringLiteral("OSDE"));
        QCOMPARE(d.cboObra->Clave(), QStringLiteral("3"));
        QCOMPARE(d.DT1->date(), QDate(1980, 1, 1));
        d.show();
        for (const char* marco : {"Frame1"}) {
            const QString falla = Prueba::FallaDisposicion(d.findChild<QWidget*>(marco));
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
        const QString falla = Prueba::FallaDisposicion(&d);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
        QVERIFY(msg->vistos.isEmpty());
    }

    // What "&Aceptar" stores and hands back, or refuses; a refusal keeps the dialog open
    // with what was typed and stores nothing.
    void guardar_data() {
        QTest::addColumn<int>("turno");
        QTest::addColumn<QString>("doc");
        QTest::addColumn<QString>("obraFila");
        QTest::addColumn<QString>("obra");     // typed; empty keeps what loaded
        QTest::addColumn<QString>("telefono"); // typed
        QTest::addColumn<QString>("nota");     // typed
        QTest::addColumn<QDate>("nacimiento"); // picked; invalid leaves the picker
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QStringList>("guardado"); // booking note, insurer, phone, IdObra, birth
        QTest::addColumn<QString>("edad");
        const QStringList sinCambios{"vieja", "OSDE", "4455-6677", "1", "1980-01-01"};
        const QString edad40 = QString::number(CalculaEdad(QDate(1980, 1, 1)));
        QTest::newRow("el último de dos nombres iguales")
            << 7 << "40"
            << "OSDE"
            << ""
            << "4455-6677"
            << "vieja" << QDate() << "" << QStringList{"vieja", "OSDE", "4455-6677", "3", "1980-01-01"}
            << edad40;
        QTest::newRow("nombre escrito igual")
            << 7 << "40"
            << "OSDE"
            << "Swiss Medical"
            << "4455-6677"
            << "vieja" << QDate() << ""
            << QStringList{"vieja", "Swiss Medical", "4455-6677", "2", "1980-01-01"} << edad40;
        QTest::newRow("nombre en otro caso")
            << 7 << "40"
            << "OSDE"
            << "swiss medical"
            << "4455-6677"
            << "vieja" << QDate() << "Ingrese un valor de la lista" << sinCambios << "";
        QTest::newRow("obra social borrada")
            << 7 << "40"
            << "Ya no existe"
            << ""
            << "4455-6677"
            << "vieja" << QDate() << "Ingrese Obra Social" << sinCambios << "";
        QTest::newRow("obra social en blanco")
            << 7 << "40"
            << "OSDE"
            << "   "
            << "4455-6677"
            << "vieja" << QDate() << "Ingrese Obra Social" << sinCambios << "";
        QTest::newRow("textos recortados")
            << 7 << "40"
            << "OSDE"
            << ""
            << "  15-555  "
            << "  llega tarde  " << QDate() << ""
            << QStringList{"llega tarde", "OSDE", "15-555", "3", "1980-01-01"} << edad40;
        QTest::newRow("apóstrofos") << 7 << "40"
                                    << "OSDE"
                                    << "D'Angelo Salud"
                                    << "4'5"
                                    << "O'Brien's" << QDate() << ""
                                    << QStringList{"O'Brien's", "D'Angelo Salud", "4'5", "4", "1980-01-01"}
                                    << edad40;
        QTest::newRow("fecha de nacimiento cambiada")
            << 7 << "40"
            << "OSDE"
            << ""
            << "4455-6677"
            << "vieja" << QDate(1990, 6, 15) << ""
            << QStringList{"vieja", "OSDE", "4455-6677", "3", "1990-06-15"}
            << QString::number(CalculaEdad(QDate(1990, 6, 15)));
        // A patient without a birth date keeps none: the age column shows 0.
        QTest::newRow("sin fecha de nacimiento")
            << 8 << "41"
            << "Swiss Medical"
            << ""
            << "15-1234"
            << "" << QDate() << "" << QStringList{"", "Swiss Medical", "15-1234", "2", "<nula>"} << "0";
        QTest::newRow("fecha puesta a quien no tenía")
            << 8 << "41"
            << "Swiss Medical"
            << ""
            << "15-1234"
            << "" << QDate(2001, 2, 3) << "" << QStringList{"", "Swiss Medical", "15-1234", "2", "2001-02-03"}
            << QString::number(CalculaEdad(QDate(2001, 2, 3)));
    }
    void guardar() {
        QFETCH(int, turno);
        QFETCH(QString, doc);
        QFETCH(QString, obraFila);
        QFETCH(QString, obra);
        QFETCH(QString, telefono);
        QFETCH(QString, nota);
        QFETCH(QDate, nacimiento);
        QFETCH(QString, mensaje);
        QFETCH(QStringList, guardado);
        QFETCH(QString, edad);
        const qlonglong paciente = doc.toLongLong();
        const QStringList antes = Guardado(turno, paciente);
        const Fila fila = FilaDe(doc, QStringLiteral("X"), DePaciente(paciente, "Telefono").toString(),
                                 obraFila, DeTurno(turno, "Observaciones1").toString(), turno);
        frmTurnosObservaciones d;
        d.Carga(fila);
        d.show();
        if (!obra.isEmpty()) d.cboObra->setEditText(obra);
        d.txtTelefono->setText(telefono);
        d.txtObservaciones->setText(nota);
        if (nacimiento.isValid()) d.DT1->setDate(nacimiento);
        d.cmdAceptar->click();
        QCOMPARE(msg->Textos(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        QCOMPARE(Guardado(turno, paciente), mensaje.isEmpty() ? guardado : antes);
        if (!mensaje.isEmpty()) {
            QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
            QCOMPARE(msg->Ultimo().estilo,
                     mensaje == QLatin1String("Ingrese Obra Social") ? Msg::vbCritical : Msg::vbInformation);
            QVERIFY(!d.Grabado());
            QVERIFY(d.isVisible());
            QCOMPARE(d.txtObservaciones->text(), nota);
            return;
        }
        QVERIFY(d.Grabado());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The row shows the texts as typed; the document never changes.
        Fila esperada = fila;
        esperada[Turnos::colTelefono] = telefono;
        esperada[Turnos::colObraSocial] = obra.isEmpty() ? obraFila : obra;
        esperada[Turnos::colObservaciones] = nota;
        esperada[Turnos::colEdad] = edad;
        QCOMPARE(d.FilaGrabada(), esperada);
        QCOMPARE(DeTurno(turno, "IdPadron").toLongLong(), paciente);
    }

    // A patient row that is gone: the picker stays empty, the booking is saved and no
    // patient row is written.
    void pacienteBorrado() {
        const int pacientes = Cuenta(QStringLiteral("Padron"));
        frmTurnosObservaciones d;
        d.Carga(FilaDe("99", "NADIE", "", "OSDE", "vieja", 9));
        QVERIFY(frmPersonas::FechaVacia(d.DT1));
        d.txtObservaciones->setText(QStringLiteral("nueva"));
        d.cmdAceptar->click();
        QVERIFY(msg->vistos.isEmpty());
        QVERIFY(d.Grabado());
        QCOMPARE(DeTurno(9, "Observaciones1").toString(), QStringLiteral("nueva"));
        QCOMPARE(Cuenta(QStringLiteral("Padron")), pacientes);
        QVERIFY(!DePaciente(99, "IdPadron").isValid());
        QCOMPARE(d.FilaGrabada()[Turnos::colEdad], QStringLiteral("0"));
    }

    // Dropping the list down reads the insurers again and keeps what is shown.
    void desplegar() {
        frmTurnosObservaciones d;
        d.Carga(FilaDe("40", "PEREZ JUAN", "", "Swiss Medical", "", 7));
        d.show();
        Obra(5, QStringLiteral("Galeno"));
        d.cboObra->showPopup();
        d.cboObra->hidePopup();
        QVERIFY(d.cboObra->findText(QStringLiteral("Galeno")) >= 0);
        QCOMPARE(d.cboObra->currentText(), QStringLiteral("Swiss Medical"));
        QCOMPARE(d.cboObra->Clave(), QStringLiteral("2"));
    }

    // ---- Through the book ----

    // A double click opens the dialog on the row; the save writes the row's phone,
    // insurer, age and note back and the day is not laid out again.
    void libroEscribeLaFila() {
        auto* libro = LibroDe(QStringLiteral("Lic. Bruno Sosa"), lunes);
        FlexGrid* g = libro->grdTurnos;
        const int f = EligeTurno(g, 7);
        QVERIFY(f > 0);
        QStringList otras;
        for (int r = 1; r < g->Rows(); ++r)
            if (r != f)
                otras << g->TextMatrix(r, Turnos::colApellido) + g->TextMatrix(r, Turnos::colObservaciones);
        // Stored meanwhile: the layout would show it, the row keeps what the dialog gives.
        Ejecuta(QStringLiteral("UPDATE Padron SET Apellido = 'CAMBIADO' WHERE IdPadron = 40"));
        QString cabecera;
        Prueba::ContestaModal([&](QWidget* w) {
            auto* d = qobject_cast<frmTurnosObservaciones*>(w);
            QVERIFY(d);
            cabecera = d->lblPaciente_2->text();
            d->txtTelefono->setText(QStringLiteral(" 15-999 "));
            d->cboObra->setEditText(QStringLiteral("Swiss Medical"));
            d->txtObservaciones->setText(QStringLiteral("trae análisis "));
            d->cmdAceptar->click();
        });
        libro->grdTurnos_DblClick();
        QCOMPARE(cabecera, QStringLiteral(" 40 - PEREZ JUAN"));
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(g->TextMatrix(f, Turnos::colTelefono), QStringLiteral(" 15-999 "));
        QCOMPARE(g->TextMatrix(f, Turnos::colObraSocial), QStringLiteral("Swiss Medical"));
        QCOMPARE(g->TextMatrix(f, Turnos::colObservaciones), QStringLiteral("trae análisis "));
        QCOMPARE(g->TextMatrix(f, Turnos::colEdad), QString::number(CalculaEdad(QDate(1980, 1, 1))));
        QCOMPARE(g->TextMatrix(f, Turnos::colApellido), QStringLiteral("PEREZ JUAN"));
        QCOMPARE(g->TextMatrix(f, Turnos::colDocumento), QStringLiteral("40"));
        QStringList despues;
        for (int r = 1; r < g->Rows(); ++r)
            if (r != f)
                despues << g->TextMatrix(r, Turnos::colApellido) + g->TextMatrix(r, Turnos::colObservaciones);
        QCOMPARE(despues, otras);
        QCOMPARE(Guardado(7, 40),
                 (QStringList{"trae análisis", "Swiss Medical", "15-999", "2", "1980-01-01"}));
        QVERIFY(!QApplication::activeModalWidget());
        delete libro;
    }

    // The second update fails: both rows, the book's row and the dialog stay as they were;
    // a second try after the fault is gone saves both.
    void fallaDelPaciente() {
        auto* libro = LibroDe(QStringLiteral("Lic. Bruno Sosa"), lunes);
        FlexGrid* g = libro->grdTurnos;
        const int f = EligeTurno(g, 7);
        QVERIFY(f > 0);
        QStringList fila = Celdas(g, f);
        const QStringList antes = Guardado(7, 40);
        Prueba::Falla(QStringLiteral("Padron"), QStringLiteral("UPDATE"), QStringLiteral("1 = 1"));
        QStringList vistos;
        bool abierto = false;
        Prueba::ContestaModal([&](QWidget* w) {
            auto* d = qobject_cast<frmTurnosObservaciones*>(w);
            QVERIFY(d);
            d->txtTelefono->setText(QStringLiteral("15-999"));
            d->txtObservaciones->setText(QStringLiteral("nueva"));
            d->cmdAceptar->click();
            vistos = msg->Textos();
            abierto = d->isVisible() && !d->Grabado();
            QCOMPARE(d->txtObservaciones->text(), QStringLiteral("nueva"));
            QCOMPARE(Guardado(7, 40), antes);
            Prueba::QuitaFalla();
            msg->Limpia();
            d->cmdAceptar->click();
        });
        libro->grdTurnos_DblClick();
        QCOMPARE(vistos.size(), 1);
        QVERIFY2(vistos.first().contains(QStringLiteral("fallo forzado")), qPrintable(vistos.first()));
        QVERIFY(abierto);
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Guardado(7, 40), (QStringList{"nueva", "OSDE", "15-999", "3", "1980-01-01"}));
        QCOMPARE(g->TextMatrix(f, Turnos::colObservaciones), QStringLiteral("nueva"));

        // Failed and then cancelled: nothing of it anywhere.
        Prueba::Falla(QStringLiteral("Padron"), QStringLiteral("UPDATE"), QStringLiteral("1 = 1"));
        const QStringList guardado = Guardado(7, 40);
        fila = Celdas(g, f);
        Prueba::ContestaModal([&](QWidget* w) {
            auto* d = qobject_cast<frmTurnosObservaciones*>(w);
            d->txtObservaciones->setText(QStringLiteral("otra"));
            d->cmdAceptar->click();
            d->cmdCancelar->click();
        });
        libro->grdTurnos_DblClick();
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(Guardado(7, 40), guardado);
        QCOMPARE(Celdas(g, f), fila);
        delete libro;
    }

    // An error while the dialog loads is the book's to show, and no dialog opens.
    void errorAlCargar() {
        auto* libro = LibroDe(QStringLiteral("Lic. Bruno Sosa"), lunes);
        QVERIFY(EligeTurno(libro->grdTurnos, 7) > 0);
        Ejecuta(QStringLiteral("ALTER TABLE ObraSocial RENAME TO ObraSocialAparte"));
        libro->grdTurnos_DblClick();
        Ejecuta(QStringLiteral("ALTER TABLE ObraSocialAparte RENAME TO ObraSocial"));
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY(msg->Ultimo().texto.contains(QStringLiteral("ObraSocial")));
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!Ventanas::Busca(QStringLiteral("frmTurnosObservaciones")));
        // It opens again once the table is back.
        bool visto = false;
        Prueba::ContestaModal([&](QWidget* w) {
            visto = qobject_cast<frmTurnosObservaciones*>(w) != nullptr;
            qobject_cast<QDialog*>(w)->reject();
        });
        libro->grdTurnos_DblClick();
        QVERIFY(visto);
        delete libro;
    }

    // As the README shows it, with every text whole.
    void captura() {
        frmTurnosObservaciones d;
        d.Carga(FilaDe("40", "PEREZ JUAN", "4455-6677", "Swiss Medical", "Trae los análisis de sangre", 7));
        d.show();
        const QStringList cortados = Prueba::TextosCortados(&d);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(&d, QStringLiteral("turnos-detalle"));
    }
};

QTEST_MAIN(TestFrmTurnosObservaciones)
#include "tst_frmturnosobservaciones.moc"
