// The overbooking: the dialog's proposals, patient and answers, and the book's hidden
// "&Sobreturno", which opens it only on a day booked solid with places left and writes
// the accepted overbooking through the booking insert.
#include "appointments/diaturnos.h"
#include "appointments/frmturnosnuevo.h"
#include "appointments/frmturnossobre.h"
#include "appointments/pantallas.h"
#include "tests/appointments/turnos_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/permisos.h"
#include "core/shell/frmbuscarvariable.h"
#include "patients/frmpersonasrapido.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace AbmPrueba;
using namespace ModZelt;
using namespace TurnosPrueba;
using Turnos::UltimoTurno;

Q_DECLARE_METATYPE(QVector<Turnos::UltimoTurno>)

namespace {

void Sale(QWidget* w) {
    QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &salida);
}

QStringList Textos(QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

} // namespace

class TestFrmTurnosSobre : public QObject, public EscenarioDialogo {
    Q_OBJECT
    std::unique_ptr<frmTurnosSobre> d;

    frmTurnosSobre* Dialogo(const QVector<UltimoTurno>& ultimos = {{QStringLiteral("12:30"), 30}}) {
        d = std::make_unique<frmTurnosSobre>();
        d->Carga(lunes, ultimos);
        d->show();
        return d.get();
    }
    void Documento(const QString& texto) {
        d->txtnro->setText(texto);
        Sale(d->txtnro);
    }
    // The seeded professional's Monday, 09:00 to 13:00 in 30-minute slots, every slot
    // booked, with 'plazas' overbooking places; the book on that day.
    frmTurnosNuevo* DiaLleno(const QVariant& plazas = 2, int libres = 0) {
        Horario(1, 2, 2, "09:00", "13:00", 30, "1");
        Ejecuta(QStringLiteral("UPDATE nHorarios SET Sobreturnos = ? WHERE IdHorario = 1"), {plazas});
        for (int k = 0; k < 8 - libres; ++k) {
            const QByteArray hora =
                QTime(9, 0).addSecs(1800 * k).toString(QStringLiteral("HH:mm")).toLatin1();
            Turno(k + 1, 2, lunes, hora.constData(), 40);
        }
        auto* libro = LibroDe(QStringLiteral("Lic. Bruno Sosa"), lunes);
        return libro;
    }
    // Answers the next overbooking dialog with the patient, accepting; 'propuesta' gets
    // the hour it proposed.
    void Acepta(const QString& documento, QString* propuesta = nullptr) {
        Prueba::ContestaModal([propuesta, documento](QWidget* w) {
            auto* s = qobject_cast<frmTurnosSobre*>(w);
            QVERIFY(s);
            if (propuesta) *propuesta = s->lblHora->text();
            s->txtnro->setText(documento);
            Sale(s->txtnro);
            s->cmdAceptar->click();
        });
    }
    QStringList DeSobreturnos() {
        const RsPtr rs =
            AbreRecordset(QStringLiteral("SELECT IdRegistro, Hora, NroTurno, IdPadron, TipoTurno, "
                                         "ObraSocial, IdProfesional, Asistio FROM nTurnos "
                                         "WHERE TipoTurno = 'SOBRETURNO' ORDER BY Hora"));
        QStringList r;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            QStringList c;
            for (const char* n :
                 {"IdRegistro", "Hora", "NroTurno", "IdPadron", "ObraSocial", "IdProfesional", "Asistio"})
                c << rs->Texto(QString::fromLatin1(n));
            r << c.join(QLatin1Char(' '));
        }
        return r;
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        Obra(1, QStringLiteral("OSDE"));
        Paciente(40, QStringLiteral("PEREZ JUAN"), QDate(1980, 1, 1), QStringLiteral("4455-6677"), 1);
        Paciente(41, QStringLiteral("GOMEZ ANA"), QVariant(), QString(), 1);
        Ejecuta(QStringLiteral("UPDATE Padron SET IdHistoria = 77 WHERE IdPadron = 41"));
    }
    void cleanup() {
        d.reset();
        msg.reset();
        Permisos::LimpiaFlags();
        Ventanas::DescargaTodas();
    }

    void carga() {
        Dialogo();
        QCOMPARE(d->windowTitle(), QStringLiteral(" Sobreturno"));
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(d->lbldia->text(), lunes.toString(QStringLiteral("dd/MM/yy")));
        QCOMPARE(d->lblHora->text(), QStringLiteral("13:00"));
        QVERIFY(!d->Combo1->isVisibleTo(d.get()));
        QVERIFY(!d->txtHC->isVisibleTo(d.get()));
        QCOMPARE(d->cmdBuscar->toolTip(), QStringLiteral("Buscar Pacientes"));
        QCOMPARE(d->cmdPacientes->toolTip(), QStringLiteral("Nuevo Paciente"));
        QVERIFY(d->lblPersona->text().isEmpty());
        QVERIFY(!SobreturnoAceptado);
        for (const char* marco : {"Frame1", "Frame2"}) {
            const QString falla = Prueba::FallaDisposicion(d->findChild<QWidget*>(marco));
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
        const QString falla = Prueba::FallaDisposicion(d.get());
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
    }

    // One proposal per block, each from its own block's minutes; with several the list
    // shows and the one shown is the one handed back.
    void propuestas_data() {
        QTest::addColumn<QVector<UltimoTurno>>("ultimos");
        QTest::addColumn<QStringList>("propuestas");
        QTest::addColumn<bool>("lista");
        QTest::addColumn<int>("elegida");
        QTest::newRow("08:00 a 12:00 de a 20")
            << QVector<UltimoTurno>{{"11:40", 20}} << QStringList{"12:00"} << false << 0;
        QTest::newRow("10:50 y 15") << QVector<UltimoTurno>{{"10:50", 15}} << QStringList{"11:05"} << false
                                    << 0;
        QTest::newRow("10:30 y 60") << QVector<UltimoTurno>{{"10:30", 60}} << QStringList{"11:30"} << false
                                    << 0;
        QTest::newRow("medianoche") << QVector<UltimoTurno>{{"23:45", 15}} << QStringList{"00:00"} << false
                                    << 0;
        QTest::newRow("dos bloques, el primero") << QVector<UltimoTurno>{{"11:40", 20}, {"17:45", 15}}
                                                 << QStringList{"12:00", "18:00"} << true << 0;
        QTest::newRow("dos bloques, el segundo") << QVector<UltimoTurno>{{"11:40", 20}, {"17:45", 15}}
                                                 << QStringList{"12:00", "18:00"} << true << 1;
    }
    void propuestas() {
        QFETCH(QVector<UltimoTurno>, ultimos);
        QFETCH(QStringList, propuestas);
        QFETCH(bool, lista);
        QFETCH(int, elegida);
        Dialogo(ultimos);
        QCOMPARE(Textos(d->Combo1), propuestas);
        QCOMPARE(d->Combo1->isVisibleTo(d.get()), lista);
        QCOMPARE(d->lblHora->text(), propuestas.first());
        d->Combo1->setCurrentIndex(elegida);
        QCOMPARE(d->lblHora->text(), propuestas.at(elegida));
        Documento(QStringLiteral("41"));
        d->cmdAceptar->click();
        QVERIFY(msg->vistos.isEmpty());
        QVERIFY(SobreturnoAceptado);
        QCOMPARE(HoraSobreturno, propuestas.at(elegida));
        QCOMPARE(DocumentoSobreturno, QStringLiteral("00000041"));
        QCOMPARE(d->Elegida(), elegida);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        if (lista) {
            const QString falla = Prueba::FallaDisposicion(d->findChild<QWidget*>("Frame1"));
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
    }

    // The patient by his document: shown with eight digits; a number that finds nobody
    // (beyond 32 bits included) empties the surname and the patient chosen.
    void documento_data() {
        FilasDocumento();
        QTest::newRow("vacío") << "  "
                               << "  "
                               << ""
                               << "";
    }
    void documento() {
        QFETCH(QString, texto);
        QFETCH(QString, caja);
        QFETCH(QString, persona);
        QFETCH(QString, elegido);
        Dialogo();
        Documento(QStringLiteral("40"));
        QCOMPARE(d->txtnro->text(), QStringLiteral("00000040"));
        QCOMPARE(d->lblPersona->text(), QStringLiteral("PEREZ JUAN"));
        Documento(texto);
        QCOMPARE(d->txtnro->text(), caja);
        QCOMPARE(d->lblPersona->text(), persona);
        QCOMPARE(d->PacienteElegido, elegido);
        QVERIFY(msg->vistos.isEmpty());
        d->cmdAceptar->click();
        if (!persona.isEmpty()) {
            QVERIFY(SobreturnoAceptado);
            QCOMPARE(DocumentoSobreturno, elegido);
            return;
        }
        // Without a patient "&Aceptar" asks for one and the dialog stays.
        QCOMPARE(msg->Textos(), QStringList{"Ingrese Paciente."});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(!SobreturnoAceptado);
        QVERIFY(d->isVisible());
        QCOMPARE(d->Elegida(), -1);
    }

    // The hidden clinical-history box finds the patient by IdHistoria.
    void historiaClinica() {
        Dialogo();
        d->txtHC->setText(QStringLiteral("77"));
        d->txtHC_LostFocus();
        QCOMPARE(d->txtnro->text(), QStringLiteral("00000041"));
        QCOMPARE(d->txtHC->text(), QStringLiteral("00077"));
        QCOMPARE(d->lblPersona->text(), QStringLiteral("GOMEZ ANA"));
    }

    void teclas() {
        Dialogo();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        d->txtnro->setFocus();
        QTest::keyClicks(d->txtnro, QStringLiteral("4a1"));
        QCOMPARE(d->txtnro->text(), QStringLiteral("41"));
        QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
        // Enter moves on like Tab and looks the patient up.
        QTest::keyClick(d->txtnro, Qt::Key_Return);
        QTRY_VERIFY(!d->txtnro->hasFocus());
        QCOMPARE(d->lblPersona->text(), QStringLiteral("GOMEZ ANA"));
        // The proposals are only picked.
        Dialogo({{QStringLiteral("11:40"), 20}, {QStringLiteral("17:45"), 15}});
        QTest::keyClick(d->Combo1, Qt::Key_Down);
        QCOMPARE(d->Combo1->currentIndex(), 0);
    }

    // "Ingrese Hora." with no block, then before the patient is asked for.
    void sinHora() {
        Dialogo({});
        QVERIFY(d->lblHora->text().isEmpty());
        Documento(QStringLiteral("41"));
        d->cmdAceptar->click();
        QCOMPARE(msg->Textos(), QStringList{"Ingrese Hora."});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(!SobreturnoAceptado);
        QVERIFY(d->isVisible());
        // A block whose entry was never written proposes nothing either.
        msg->Limpia();
        Dialogo({{QString(), 30}});
        Documento(QStringLiteral("41"));
        d->cmdAceptar->click();
        QCOMPARE(msg->Textos(), QStringList{"Ingrese Hora."});
    }

    // Any way out but an accepted proposal answers "not accepted".
    void cancelar_data() {
        QTest::addColumn<int>("modo");
        QTest::newRow("Cancelar") << 0;
        QTest::newRow("Escape") << 1;
    }
    void cancelar() {
        QFETCH(int, modo);
        Dialogo();
        Documento(QStringLiteral("41"));
        SobreturnoAceptado = true;
        if (modo == 0)
            d->cmdCancelar->click();
        else
            QTest::keyClick(d.get(), Qt::Key_Escape);
        QVERIFY(!SobreturnoAceptado);
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QCOMPARE(d->Elegida(), -1);
    }

    void buscar() {
        Dialogo();
        Prueba::ContestaModal([](QWidget* w) {
            auto* b = qobject_cast<frmBuscarVariable*>(w);
            QVERIFY(b);
            QAbstractItemModel* m = b->DG2->model();
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->index(r, 1).data().toString() == QLatin1String("GOMEZ ANA"))
                    b->DG2->setCurrentIndex(m->index(r, 1));
            b->cmdAceptar->click();
        });
        d->cmdBuscar->click();
        QCOMPARE(d->txtnro->text(), QStringLiteral("00000041"));
        QCOMPARE(d->lblPersona->text(), QStringLiteral("GOMEZ ANA"));
        // Closed without a choice: nothing changes.
        Prueba::ContestaModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        d->cmdBuscar->click();
        QCOMPARE(CodigoElegido, QStringLiteral("0"));
        QCOMPARE(d->lblPersona->text(), QStringLiteral("GOMEZ ANA"));
        QCOMPARE(d->PacienteElegido, QStringLiteral("00000041"));
    }

    // "Nuevo Paciente": the quick add behind the patients' menu item; the new document is
    // looked up.
    void pacienteNuevo() {
        Dialogo();
        Prueba::ContestaModal([](QWidget* w) {
            auto* r = qobject_cast<frmPersonasRapido*>(w);
            QVERIFY(r);
            r->txtFields[0]->setText(QStringLiteral("0123"));
            r->cboTipo->setEditText(QStringLiteral("DNI"));
            r->txtFields[2]->setText(QStringLiteral("RUIZ ANA"));
            r->cboSexo->setCurrentIndex(r->cboSexo->findText(QStringLiteral("MUJER")));
            r->DT1->setDate(QDate(1985, 7, 1));
            r->cmdAceptar->click();
        });
        d->cmdPacientes->click();
        QCOMPARE(d->txtnro->text(), QStringLiteral("00000123"));
        QCOMPARE(d->lblPersona->text(), QStringLiteral("RUIZ ANA"));
        msg->Limpia();
        Permisos::EstableceFlagMenu(QStringLiteral("MnuPacientes"), false);
        d->cmdPacientes->click();
        QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == d.get());
        QCOMPARE(d->lblPersona->text(), QStringLiteral("RUIZ ANA"));
    }

    // ---- The book ----

    // A day booked solid: the dialog proposes the time after the block's last slot; the
    // accepted overbooking is stored through the booking insert and shown; the next one is
    // proposed a slot later, until the places are used up.
    void libroEscribeElSobreturno() {
        auto* libro = DiaLleno(2);
        QVERIFY(libro->cmdSobreturno->isHidden());
        QCOMPARE(Textos(libro->cboHora), QStringList{"13:00"});
        QString propuesta;
        Acepta(QStringLiteral("41"), &propuesta);
        libro->cmdSobreturno->click();
        QCOMPARE(propuesta, QStringLiteral("13:00"));
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(DeSobreturnos(), QStringList{"9 13:00 13 41 OSDE 2 NO"});
        QCOMPARE(Columna(QStringLiteral("nTurnos"), QStringLiteral("IdRegistro"), 9,
                         QStringLiteral("Observaciones"))
                     .toString(),
                 QStringLiteral("Profesional: Lic. Bruno Sosa. "));
        QCOMPARE(FormatoFecha(Columna(QStringLiteral("nTurnos"), QStringLiteral("IdRegistro"), 9,
                                      QStringLiteral("Fecha"))),
                 FormatoFecha(lunes));
        FlexGrid* g = libro->grdTurnos;
        const int fila = g->Rows() - 1;
        QCOMPARE(g->TextMatrix(fila, Turnos::colHora), QStringLiteral("13:00"));
        QCOMPARE(g->TextMatrix(fila, Turnos::colApellido), QStringLiteral("GOMEZ ANA"));
        QCOMPARE(g->TextMatrix(fila, Turnos::colTipo), QStringLiteral("SOBRETURNO"));
        QCOMPARE(Textos(libro->cboHora), QStringList{"13:30"});

        Acepta(QStringLiteral("40"), &propuesta);
        libro->cmdSobreturno->click();
        QCOMPARE(propuesta, QStringLiteral("13:30"));
        QCOMPARE(DeSobreturnos(), (QStringList{"9 13:00 13 41 OSDE 2 NO", "10 13:30 14 40 OSDE 2 NO"}));
        // Both places given: no dialog any more.
        libro->cmdSobreturno->click();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(DeSobreturnos().size(), 2);
        QVERIFY(msg->vistos.isEmpty());
        delete libro;
    }

    // The day laid out again forgets the moved entry; an hour a booking holds is passed over.
    void libroTrasOtraDisposicion() {
        auto* libro = DiaLleno(3);
        Acepta(QStringLiteral("41"));
        libro->cmdSobreturno->click();
        libro->MV1_DateClick(lunes);
        QCOMPARE(Textos(libro->cboHora), QStringList{"13:00"});
        QString propuesta;
        Acepta(QStringLiteral("40"), &propuesta);
        libro->cmdSobreturno->click();
        QCOMPARE(propuesta, QStringLiteral("13:30"));
        QCOMPARE(DeSobreturnos().size(), 2);
        QVERIFY(msg->vistos.isEmpty());
        delete libro;
    }

    // The dialog opens only on a day booked solid with places left, by a user who may save.
    void libroNoAbre_data() {
        QTest::addColumn<QVariant>("plazas");
        QTest::addColumn<int>("libres");
        QTest::addColumn<bool>("sinGuardar");
        QTest::newRow("un turno libre") << QVariant(2) << 1 << false;
        QTest::newRow("sin plazas") << QVariant(0) << 0 << false;
        QTest::newRow("plazas nulas") << QVariant() << 0 << false;
        QTest::newRow("sin derecho a guardar") << QVariant(2) << 0 << true;
    }
    void libroNoAbre() {
        QFETCH(QVariant, plazas);
        QFETCH(int, libres);
        QFETCH(bool, sinGuardar);
        if (sinGuardar) Derechos(QStringLiteral("frmTurnosNuevo"), 0, 1, 1, 1);
        auto* libro = DiaLleno(plazas, libres);
        QCOMPARE(libro->cmdSobreturno->isEnabled(), !sinGuardar);
        libro->cmdSobreturno->click();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(DeSobreturnos().isEmpty());
        QVERIFY(msg->vistos.isEmpty());
        delete libro;
    }

    // Cancelled, nothing is written; the next opening proposes the same hour.
    void libroCancelado() {
        auto* libro = DiaLleno(1);
        QString propuesta;
        Prueba::ContestaModal([&](QWidget* w) {
            auto* s = qobject_cast<frmTurnosSobre*>(w);
            propuesta = s->lblHora->text();
            s->cmdCancelar->click();
        });
        libro->cmdSobreturno->click();
        QCOMPARE(propuesta, QStringLiteral("13:00"));
        QVERIFY(DeSobreturnos().isEmpty());
        QCOMPARE(Textos(libro->cboHora), QStringList{"13:00"});
        delete libro;
    }

    // The hour taken meanwhile by another workstation: the clash message, the day drawn
    // again, nothing stored twice.
    void libroOcupadoPorOtraEstacion() {
        auto* libro = DiaLleno(2);
        Turnos::EstableceAntesDeInsertar(
            [this] { TurnoDeOtraEstacion(*entorno, 50, 2, lunes, "13:00", 40); });
        Acepta(QStringLiteral("41"));
        libro->cmdSobreturno->click();
        Turnos::EstableceAntesDeInsertar({});
        QCOMPARE(msg->Textos(), QStringList{"El horario de las 13:00 ya está ocupado"});
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QVERIFY(DeSobreturnos().isEmpty());
        QCOMPARE(Cuenta(QStringLiteral("nTurnos")), 9);
        delete libro;
    }

    void seAbrePorNombre() {
        Prueba::ContestaModal([](QWidget* w) {
            QVERIFY(qobject_cast<frmTurnosSobre*>(w));
            qobject_cast<QDialog*>(w)->reject();
        });
        QCOMPARE(Ventanas::AbreModal(QStringLiteral("frmTurnosSobre")), int(QDialog::Rejected));
    }

    // As the README shows it, with every text whole.
    void captura() {
        Dialogo({{QStringLiteral("12:30"), 30}, {QStringLiteral("17:40"), 20}});
        Documento(QStringLiteral("40"));
        const QStringList cortados = Prueba::TextosCortados(d.get());
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(d.get(), QStringLiteral("turnos-sobreturno"));
    }
};

QTEST_MAIN(TestFrmTurnosSobre)
#include "tst_frmturnossobre.moc"
