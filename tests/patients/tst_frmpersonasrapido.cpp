// Quick add of a patient: the proposals, the checks, the result in CodigoElegido.
#include "tests/patients/registro_prueba.h"

#include "core/database/constructores.h"
#include "core/screens/listacodigos.h"
#include "patients/frmpersonasrapido.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QPushButton>
#include <QtTest>

using namespace RegistroPrueba;
using namespace ModZelt;

namespace {
// Exercises the quick-add dialog from its opening proposals to the row it writes in Padron. Most
// cases fill it with Completa, change one thing, call cmdAceptar_Click, and then compare the
// message boxes, the shared CodigoElegido and the stored row, read here column by column. Cases
// that check CodigoElegido after a refusal, a failure or a cancel first set it to 99, so that an
// untouched value can be told from one the dialog wrote.
QString Columna(qlonglong id, const QString& columna) {
    // A placeholder can stand for a value but not for a column name, so the name is joined into
    // the text; callers pass literals. A NULL comes back as an empty string.
    return ValorUnico(QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM Padron WHERE IdPadron = ?"),
                      {id})
        .toString();
}
} // namespace

// The dialog is built on the stack by each case; the fixture gives the database and the
// login.
class TestFrmPersonasRapido : public QObject, public AbmPrueba::Escenario<frmPersonasRapido> {
    Q_OBJECT

    // Fills every required entry.
    static void Completa(frmPersonasRapido& d, const QString& documento) {
        // Locality and insurer are left alone, so a case that does not set them also shows what is
        // stored when they are not chosen.
        d.txtFields[0]->setText(documento);
        d.cboTipo->setEditText(QStringLiteral("DNI"));
        d.txtFields[2]->setText(QStringLiteral("RUIZ ANA"));
        // findText gives -1 when the entry is absent, which would leave the box without a
        // selection and make the save stop at the sex check.
        d.cboSexo->setCurrentIndex(d.cboSexo->findText(QStringLiteral("MUJER")));
        d.DT1->setDate(QDate(1985, 7, 1));
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        TituloMensajes = QStringLiteral("Consultorio");
        Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES "
                               "(5, 'San Isidro', 1642)"));
        // The insurer that propuestas counts and that valida mistypes as 'osde'.
        Ejecuta(QStringLiteral("INSERT INTO ObraSocial (IdObra, Descripcion, IdTipo, IdLocalidad) VALUES "
                               "(7, 'OSDE', 1, 5)"));
    }
    void cleanup() { CierraCaso(); }

    // Captions whole and nothing overlapping, in the dialog and on its button panel.
    void disposicion() {
        frmPersonasRapido d;
        d.show();
        for (QWidget* marco : {static_cast<QWidget*>(&d), d.findChild<QWidget*>(QStringLiteral("Frame1"))}) {
            const QString falla = FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
    }

    // Tab and Enter go down the dialog in the order it reads.
    void ordenDeTabulacion() {
        frmPersonasRapido d;
        d.show();
        // These are object names, as OrdenTab reports them. The size of the list also sets how
        // many stops are collected, so a new field has to be added here in its place.
        const QStringList esperado{"txtFields_0", "cboTipo",     "txtFields_2", "DT1",
                                   "cboSexo",     "txtFields_4", "txtFields_7", "DcboLocalidad",
                                   "DcObra",      "cmdAceptar",  "cmdCancelar"};
        QCOMPARE(OrdenTab(d.txtFields[0], esperado.size()), esperado);
    }

    void propuestas() {
        {
            // The inner scope ends this dialog before patient 40 is added. The second dialog is
            // then built on the changed register and makes a fresh proposal.
            frmPersonasRapido d;
            QCOMPARE(d.txtFields[0]->text(), QStringLiteral("1"));
            QCOMPARE(d.DT1->date(), QDate::currentDate());
            QCOMPARE(d.cboTipo->count(), 6);
            QCOMPARE(d.DcboLocalidad->count(), 1); // row 0 left out
            QCOMPARE(d.DcObra->count(), 2);        // row 0 listed
        }
        Paciente(40, QStringLiteral("PEREZ JUAN"));
        frmPersonasRapido d;
        // The proposal is one above the highest number, not the lowest free one: with 40 stored, 1
        // to 39 are unused and the box still says 41.
        QCOMPARE(d.txtFields[0]->text(), QStringLiteral("41"));
        QVERIFY(msg->vistos.isEmpty());
    }

    void guarda() {
        // When the dialog opens the highest history number is 4, so a number fixed at that moment
        // would be 5. The later row with 7 makes the expected result 8.
        Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, IdHistoria) VALUES (40, 'X', 4)"));
        frmPersonasRapido d;
        // The leading zero separates two results: the row is stored under the number 123, while
        // CodigoElegido keeps the text as typed, 0123.
        Completa(d, QStringLiteral("0123"));
        d.DcboLocalidad->setEditText(QStringLiteral("San Isidro"));
        // A history number taken after the dialog opened is not reused.
        Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, IdHistoria) VALUES (50, 'Y', 7)"));
        CodigoElegido = QStringLiteral("99");
        // Stays at -1 if no box appears, so a missing message cannot pass for a count.
        qlonglong visto = -1;
        // Runs while the box is up and asks through a second connection. A count of 1 therefore
        // means the row was committed before the user was told of it. The lambda refers to the
        // local visto, so it must not run after this case returns.
        msg->alVer = [&](const QString&) {
            visto = CuentaDesdeOtraConexion(
                *entorno, QStringLiteral("SELECT COUNT(*) FROM Padron WHERE IdPadron = 123"));
        };
        d.cmdAceptar_Click();
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(visto, 1);
        QCOMPARE(CodigoElegido, QStringLiteral("0123"));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(Columna(123, QStringLiteral("IdHistoria")), QStringLiteral("8"));
        // The locality was typed and never picked from the list; its exact text was enough to find
        // entry 5.
        QCOMPARE(Columna(123, QStringLiteral("IdLocalidad")), QStringLiteral("5"));
        // No insurer was chosen, which is stored as 0 and not as NULL.
        QCOMPARE(Columna(123, QStringLiteral("IdObra")), QStringLiteral("0"));
        QCOMPARE(Columna(123, QStringLiteral("IdCategoria")), QStringLiteral("1"));
        QCOMPARE(Columna(123, QStringLiteral("IdEstado")), QStringLiteral("1"));
        QCOMPARE(Columna(123, QStringLiteral("Sexo")), QStringLiteral("MUJER"));
        QCOMPARE(FormatoFecha(
                     ValorUnico(QStringLiteral("SELECT Fecha_Nacimiento FROM Padron WHERE IdPadron = 123"))),
                 QStringLiteral("1985-07-01"));
    }

    // The proposed number left in the box and taken by another workstation meanwhile: the
    // patient gets the next free one, and hands that one back.
    void numeroPropuestoTomadoPorOtroPuesto() {
        Paciente(40, QStringLiteral("PEREZ JUAN"));
        frmPersonasRapido d;
        // Writes the same 41 the dialog proposed, so the box still holds the proposal. A number
        // that is not the proposal gets no replacement: see the 'duplicado' row of valida, where
        // 40 is refused.
        Completa(d, QStringLiteral("41"));
        // Inserted between the opening and the save, as another workstation would do.
        Paciente(41, QStringLiteral("DE OTRO PUESTO"));
        d.cmdAceptar_Click();
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(CodigoElegido, QStringLiteral("42"));
        QCOMPARE(Columna(41, QStringLiteral("Apellido")), QStringLiteral("DE OTRO PUESTO"));
        QCOMPARE(Columna(42, QStringLiteral("Apellido")), QStringLiteral("RUIZ ANA"));
    }

    // A picked locality whose text is then erased is none; a typed exact text is its entry.
    void localidadBorrada() {
        frmPersonasRapido d;
        Completa(d, QStringLiteral("77"));
        // Entry 0 of the box is San Isidro, since row 0 of the table is not listed.
        d.DcboLocalidad->setCurrentIndex(0);
        // Qt emits activated for a choice by the user, not for setCurrentIndex, so the signal is
        // sent by hand to make this count as a real pick.
        emit d.DcboLocalidad->activated(0);
        d.DcboLocalidad->setEditText(QString());
        d.cmdAceptar_Click();
        QCOMPARE(CodigoElegido, QStringLiteral("77"));
        // The erased text wins over the earlier pick: 0 is stored, not 5.
        QCOMPARE(Columna(77, QStringLiteral("IdLocalidad")), QStringLiteral("0"));
    }

    void valida_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("texto");
        QTest::newRow("duplicado") << 0 << "El Nº de Documento 40 ya existe.";
        // The double blank and the punctuation belong to the expected message; the texts are
        // compared whole.
        QTest::newRow("documento") << 1 << "Ingrese  Nº Documento:. ";
        QTest::newRow("tipo") << 2 << "Ingrese  Tipo Doc.. ";
        // With name and sex both missing, one box appears and it names the first in the checking
        // order.
        QTest::newRow("nombre y sexo: sólo el nombre") << 3 << "Ingrese  Apellido y Nombre:. ";
        QTest::newRow("sexo") << 4 << "Ingrese  Sexo. ";
        QTest::newRow("lista") << 5 << "Ingrese un valor de la lista";
        QTest::newRow("nacimiento futuro") << 6 << "Fecha de Nacimiento no válida.";
    }
    void valida() {
        QFETCH(int, caso);
        QFETCH(QString, texto);
        Paciente(40, QStringLiteral("PEREZ JUAN"));
        frmPersonasRapido d;
        // 555 is free, so apart from the entry changed in the switch the dialog would save.
        Completa(d, QStringLiteral("555"));
        switch (caso) {
        case 0:
            d.txtFields[0]->setText(QStringLiteral("40"));
            break;
        case 1:
            // A blank counts as no document number.
            d.txtFields[0]->setText(QStringLiteral(" "));
            break;
        case 2:
            d.cboTipo->setEditText(QString());
            break;
        case 3:
            d.txtFields[2]->clear();
            d.cboSexo->setCurrentIndex(-1);
            break;
        case 4:
            d.cboSexo->setCurrentIndex(-1);
            break;
        case 5:
            // Differs from the listed OSDE in case alone. Entries must match exactly, so this is
            // refused and not corrected.
            d.DcObra->setEditText(QStringLiteral("osde"));
            break;
        case 6:
            // The first day that is refused, counted from the current date.
            d.DT1->setDate(QDate::currentDate().addDays(1));
            break;
        }
        CodigoElegido = QStringLiteral("99");
        d.cmdAceptar_Click();
        QCOMPARE(msg->Textos(), QStringList{texto});
        QCOMPARE(msg->Ultimo().estilo, caso == 5 ? 64 : caso == 6 ? 48 : 16);
        QCOMPARE(CodigoElegido, QStringLiteral("99"));
        // The row that Padron starts with plus patient 40, so nothing was added.
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM Padron")), 2);
    }

    // A save that fails keeps the dialog open, Padron as it was and the result unset.
    void falla() {
        frmPersonasRapido d;
        // Passes the check for required entries, but is not a number, so it fails later than the
        // cases in valida.
        Completa(d, QStringLiteral("12a"));
        CodigoElegido = QStringLiteral("99");
        d.cmdAceptar_Click();
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
        QCOMPARE(CodigoElegido, QStringLiteral("99"));
        // 0 is the result of a dialog that has not been accepted; guarda expects Accepted after a
        // save.
        QCOMPARE(d.result(), 0);
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM Padron")), 1);
        // The same dialog then saves with a corrected number, so the failure left nothing behind
        // that blocks a second try.
        d.txtFields[0]->setText(QStringLiteral("12"));
        d.cmdAceptar_Click();
        QCOMPARE(CodigoElegido, QStringLiteral("12"));
    }

    void salidaSinGuardar_data() {
        QTest::addColumn<bool>("cierre");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("botón de cierre") << true;
    }
    void salidaSinGuardar() {
        QFETCH(bool, cierre);
        // Must differ from 0, or the check below would pass even if the dialog never reset the
        // value.
        CodigoElegido = QStringLiteral("99");
        frmPersonasRapido d;
        // The answer is arranged beforehand because exec does not return until the dialog closes.
        Prueba::ContestaModal([cierre](QWidget* w) {
            if (cierre)
                w->close();
            else
                Prueba::Pulsa(w, QStringLiteral("cmdCancelar"));
        });
        d.exec();
        QCOMPARE(CodigoElegido, QStringLiteral("0"));
        QVERIFY(msg->vistos.isEmpty());
    }

    void listaAlSalir() {
        frmPersonasRapido d;
        d.cboTipo->setEditText(QStringLiteral("dni"));
        // The event is sent straight to the box, so the check on leaving it runs without showing
        // the window or moving the real focus.
        QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(d.cboTipo, &salida);
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Ingrese un valor de la lista")});
        // This box has no title, unlike the one in falla, which carries TituloMensajes.
        QCOMPARE(msg->Ultimo().titulo, QString());
    }
};

QTEST_MAIN(TestFrmPersonasRapido)
#include "tst_frmpersonasrapido.moc"
