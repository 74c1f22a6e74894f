// The two password dialogs: their steps and exact messages, what they store, and the login
// that follows (the password in any letter case, the login name as it was typed).
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/users/usuarios_prueba.h"
#include "users/frmusuarios.h"
#include "users/frmusuarios_clave.h"
#include "users/frmusuarios_clave_nueva.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/claves.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/shell/chequea.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace ModZelt;
using namespace UsuariosPrueba;

namespace {
// The value comes back as a QVariant so that a test can tell a column still NULL, with no password
// stored yet, from one that holds text.
QVariant Guardada() {
    return ValorUnico(QStringLiteral("SELECT ClaveAcceso FROM nUsuarios WHERE IdUsuario = 2"));
}

// Writes the column directly, past both dialogs, so a test can start from either stored form: the
// text from ClaveGuardada or the digits from ClaveCodificada.
void PoneClave(const QVariant& valor) {
    Ejecuta(QStringLiteral("UPDATE nUsuarios SET ClaveAcceso = ? WHERE IdUsuario = 2"), {valor});
}

// The login check of the local mode, as the login dialog runs it.
bool Ingresa(const QString& usuario, const QString& clave) {
    // The outcome is read from the global IngresoValido, which is copied and then lowered so that
    // one accepted login cannot make the next call in the same test look accepted. If the check
    // throws, the exception passes straight through and the lowering is not reached;
    // sinNivelNoIngresa depends on that.
    Chequea(usuario, clave);
    const bool ok = IngresoValido;
    IngresoValido = false;
    return ok;
}

QLineEdit* Caja(QWidget* d, const char* nombre) {
    return d->findChild<QLineEdit*>(QString::fromLatin1(nombre));
}

// The change dialog (with the old password) or the first-password one, for user 2.
std::unique_ptr<QDialog> Dialogo(bool cambio) {
    // Both classes come back as a plain QDialog, so the table-driven tests find the boxes and
    // buttons by object name. Its callers, ventanas and capturas, only cancel, which is why they
    // need no recordset from CompartePara.
    if (cambio) return std::make_unique<frmusuarios_clave>("2", "Ana");
    return std::make_unique<frmusuarios_clave_nueva>("2", "Ana");
}

// What the users screen hands over when it opens the change dialog.
void CompartePara(int id) {
    // RsGeneral is a global that outlives the function. It has to be filled before Aceptar is
    // pressed in the change dialog, and cleanup closes it again.
    RsGeneral = AbreRecordset(
        QStringLiteral("SELECT IdUsuario, ClaveAcceso FROM nUsuarios WHERE IdUsuario = ?"), {id});
    RsGeneral->MoveFirst();
}
} // namespace

// Each test starts with user 2, login name "Ana", and no stored password. The usual path is to
// fill the boxes, press cmdAceptar, and then compare three things: the messages recorded in msg,
// the column read by Guardada, and what Ingresa answers for the old and new passwords. Checking
// the login as well as the column matters, because a changed value alone would not prove that the
// user can still get in.
class TestFrmUsuariosClave : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;
    // Built anew for each test, so neither recorded messages nor a queued answer carries over to
    // the next one.
    std::unique_ptr<Prueba::GrabadorMensajes> msg;

  private slots:
    void initTestCase() {
        entorno = std::make_unique<Prueba::Entorno>();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }
    void init() {
        // The reset comes before the inserts, which would otherwise be lost or meet rows of the
        // previous test. The user is created without a password: the first-password tests rely on
        // finding NULL when a save is refused.
        entorno->Reinicia();
        entorno->Ingresa();
        Catalogo();
        Usuario(2, QStringLiteral("Ana"), QStringLiteral("Ana Pérez"));
        msg = std::make_unique<Prueba::GrabadorMensajes>();
    }
    void cleanup() {
        msg.reset();
        // Many tests never set the shared recordset, hence the null check. It is closed here,
        // before the next init resets the database under it.
        if (RsGeneral) RsGeneral->Cierra();
        RsGeneral.reset();
    }

    // Boxes and labels are paired by index, and the boxes are listed from top to bottom; ventanas
    // relies on both orders.
    void ventanas_data() {
        QTest::addColumn<bool>("cambio");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("cajas");
        QTest::addColumn<QStringList>("etiquetas");
        QTest::newRow("cambio") << true << "Anular Contraseña"
                                << QStringList{"txtanterior", "txtclave", "txtconfirma"}
                                << QStringList{
                                       "Contraseña anterior:", "Contraseña nueva:", "Confirma contraseña:"};
        QTest::newRow("primera") << false << "Nueva Contraseña" << QStringList{"txtclave", "txtconfirma"}
                                 << QStringList{"Contraseña de acceso:", "Confirma contraseña:"};
    }
    void ventanas() {
        QFETCH(bool, cambio);
        QFETCH(QString, titulo);
        QFETCH(QStringList, cajas);
        QFETCH(QStringList, etiquetas);
        const std::unique_ptr<QDialog> d = Dialogo(cambio);
        d->show();
        QCOMPARE(d->windowTitle(), titulo);
        QVERIFY(d->isModal());
        QCOMPARE(d->findChild<QPushButton*>("cmdAceptar")->text(), QStringLiteral("&Aceptar"));
        QCOMPARE(d->findChild<QPushButton*>("cmdCancelar")->text(), QStringLiteral("&Cancelar"));
        QWidget* anterior = nullptr;
        // Each box is compared with the one before it; the first has no predecessor, so the
        // position check starts at the second.
        for (int i = 0; i < cajas.size(); ++i) {
            QLineEdit* c = d->findChild<QLineEdit*>(cajas[i]);
            QVERIFY2(c, qPrintable(cajas[i]));
            QCOMPARE(c->echoMode(), QLineEdit::Password);
            QVERIFY(c->font().bold());
            QCOMPARE(c->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
            if (anterior) QVERIFY(anterior->y() < c->y()); // the tab order runs down the column
            anterior = c;
            // A label counts only when its text and its vertical position both match the box. The
            // flag starts again for each box, so a right text beside the wrong box still fails.
            bool conEtiqueta = false;
            for (QLabel* l : d->findChildren<QLabel*>())
                conEtiqueta |= l->text() == etiquetas[i] && l->y() == c->y();
            QVERIFY2(conEtiqueta, qPrintable(etiquetas[i]));
        }
        // The helper returns a description of the first problem it finds, so an empty string is
        // the passing result.
        QCOMPARE(Prueba::FallaDisposicion(d.get()), QString());
        // Entering a box selects its text.
        QLineEdit* c = d->findChild<QLineEdit*>(cajas.last());
        c->setText(QStringLiteral("abc"));
        // Keyboard focus is only given inside an active window. Without this wait setFocus could
        // go unanswered and the selection would never appear.
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        c->setFocus();
        QTRY_COMPARE(c->selectedText(), QStringLiteral("abc"));
        // Cancelling with text typed must close the dialog without asking anything.
        Prueba::Pulsa(d.get(), "cmdCancelar");
        QVERIFY(!d->isVisible());
        QVERIFY(msg->vistos.isEmpty());
    }

    // The change dialog's steps: the first refusal stops, with its box; Yes saves.
    void cambio_data() {
        // An empty foco marks the rows that get as far as the question; in the others it names the
        // box that must hold the focus after the refusal. A respuesta of 0 means that no answer is
        // queued, since those rows stop before anything is asked.
        QTest::addColumn<QString>("anterior");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("confirma");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("foco");
        const QString pregunta = QStringLiteral("¿Desea guardar la nueva contraseña?");
        const QString guardada = QStringLiteral("Contraseña guardada con exito");
        QTest::newRow("anterior mal")
            << "otra"
            << "n1"
            << "n1" << 0 << QStringList{"La contraseña anterior es incorrecta"} << "txtanterior";
        // A single blank in the confirmation counts as empty, so the check looks at the text
        // without its blanks.
        QTest::newRow("sin confirmación")
            << "vieja"
            << "n1"
            << " " << 0 << QStringList{"La clave no puede ser un texto vacio"} << "txtconfirma";
        // An empty new password is not reported as empty: only the confirmation is tested for that
        // here, so "" against "n1" falls through to the comparison and gives the mismatch message.
        QTest::newRow("sin la nueva")
            << "vieja"
            << ""
            << "n1" << 0 << QStringList{"Las contraseñas escritas no coinciden, verifique nuevamente"}
            << "txtconfirma";
        QTest::newRow("distintas")
            << "vieja"
            << "n1"
            << "n2" << 0 << QStringList{"Las contraseñas escritas no coinciden, verifique nuevamente"}
            << "txtconfirma";
        QTest::newRow("no se guarda") << "vieja"
                                      << "n1"
                                      << "n1" << int(Msg::vbNo) << QStringList{pregunta} << "";
        // The old password was stored from "vieja" and is typed as "VIEJA": its letter case must
        // not matter.
        QTest::newRow("se guarda") << "VIEJA"
                                   << "n1"
                                   << "n1" << int(Msg::vbYes) << QStringList{pregunta, guardada} << "";
    }
    void cambio() {
        QFETCH(QString, anterior);
        QFETCH(QString, clave);
        QFETCH(QString, confirma);
        QFETCH(int, respuesta);
        QFETCH(QStringList, mensajes);
        QFETCH(QString, foco);
        // The exact stored text is kept, because the test later decides whether a save took place
        // by comparing the column with it.
        const QString vieja = ClaveGuardada(QStringLiteral("vieja"), QStringLiteral("Ana"));
        PoneClave(vieja);
        CompartePara(2);
        frmusuarios_clave d("2", "Ana");
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.txtanterior->setText(anterior);
        d.txtclave->setText(clave);
        d.txtconfirma->setText(confirma);
        // Queued before the press, since the question is answered while cmdAceptar is being
        // handled.
        if (respuesta) msg->Responde(respuesta);
        Prueba::Pulsa(&d, "cmdAceptar");
        QCOMPARE(msg->Textos(), mensajes);
        if (!foco.isEmpty()) {
            QCOMPARE(msg->Ultimo().estilo, 16);
            QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
            QCOMPARE(QApplication::focusWidget()->objectName(), foco);
        } else {
            // The question is read as the first message, not the last: after a Yes the success
            // message follows it.
            QCOMPARE(msg->vistos[0].estilo, 36);
            QCOMPARE(msg->vistos[0].titulo, QStringLiteral("Ordavia"));
        }
        const bool guarda = respuesta == Msg::vbYes;
        // One comparison covers both outcomes. Only the row answered with Yes may change the
        // column; in the other five it must still equal the old value.
        QCOMPARE(Guardada().toString() != vieja, guarda);
        QVERIFY(d.isVisible()); // a save does not close it
        // Here the confirmation box keeps the typed text after a save, unlike the first-password
        // dialog, where primera finds it replaced.
        QCOMPARE(d.txtconfirma->text(), confirma);
        if (guarda) {
            QCOMPARE(msg->Ultimo().estilo, 64);
            // The new password was typed as "n1" and is accepted as "N1", while the old one must
            // be refused: it has been replaced, not added to.
            QVERIFY(Ingresa(QStringLiteral("Ana"), QStringLiteral("N1")));
            QVERIFY(!Ingresa(QStringLiteral("Ana"), QStringLiteral("vieja")));
        }
    }

    // An old digits-only password is checked that way and replaced by the new hash.
    void cambioDesdeUnaClaveDeDigitos() {
        // The same word and login name as in the other tests, but stored in the digits form, so
        // the dialog has to recognise which form it is reading before it compares.
        PoneClave(ClaveCodificada(QStringLiteral("vieja"), QStringLiteral("Ana")));
        CompartePara(2);
        frmusuarios_clave d("2", "Ana");
        d.txtanterior->setText(QStringLiteral("Vieja"));
        d.txtclave->setText(QStringLiteral("nueva"));
        d.txtconfirma->setText(QStringLiteral("nueva"));
        Prueba::Pulsa(&d, "cmdAceptar");
        QCOMPARE(msg->Textos().last(), QStringLiteral("Contraseña guardada con exito"));
        // The prefix tells the two forms apart: after the change nothing of the digits form may
        // remain, even though the old password was checked against it.
        QVERIFY(Guardada().toString().startsWith(QLatin1String("$argon2id$")));
        QVERIFY(Ingresa(QStringLiteral("Ana"), QStringLiteral("NUEVA")));
    }

    // The login name is the key as it was: another name no longer matches.
    void otroNombreDeUsuarioNoCoincide() {
        PoneClave(ClaveGuardada(QStringLiteral("vieja"), QStringLiteral("Ana")));
        CompartePara(2);
        // The old password is right, but the stored text was made with "Ana" and the dialog is
        // given "Ana2". The login name takes part in the result, so renaming a user makes the
        // stored password unusable.
        frmusuarios_clave d("2", "Ana2");
        d.txtanterior->setText(QStringLiteral("vieja"));
        d.txtclave->setText(QStringLiteral("x"));
        d.txtconfirma->setText(QStringLiteral("x"));
        Prueba::Pulsa(&d, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"La contraseña anterior es incorrecta"});
        // The letter case that is forgiven in the password is not forgiven in the name: "ANA"
        // fails with the correct password.
        QVERIFY(!Ingresa(QStringLiteral("ANA"), QStringLiteral("vieja")));
    }

    void primera_data() {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("confirma");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("foco");
        const QString vacia = QStringLiteral("La clave no puede ser un texto vacio");
        // This dialog tests the password box for emptiness too, and first, so the focus goes to
        // txtclave; the change dialog has no such check in its table.
        QTest::newRow("sin clave") << " "
                                   << "x" << QStringList{vacia} << "txtclave";
        QTest::newRow("sin confirmación") << "x"
                                          << "" << QStringList{vacia} << "txtconfirma";
        QTest::newRow("distintas")
            << "x"
            << "y" << QStringList{"Las contraseñas escritas no coinciden, verifique nuevamente"}
            << "txtconfirma";
        // The two boxes differ only in a trailing blank and are taken as equal. The row makes
        // visible which of the two texts is stored, as the logins at the end of primera show.
        QTest::newRow("se guarda") << "clave"
                                   << "clave "
                                   << QStringList{"¿Desea guardar la nueva contraseña?",
                                                  "Contraseña guardada con exito"}
                                   << "";
    }
    void primera() {
        QFETCH(QString, clave);
        QFETCH(QString, confirma);
        QFETCH(QStringList, mensajes);
        QFETCH(QString, foco);
        frmusuarios_clave_nueva d("2", "Ana");
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.txtclave->setText(clave);
        d.txtconfirma->setText(confirma);
        Prueba::Pulsa(&d, "cmdAceptar");
        QCOMPARE(msg->Textos(), mensajes);
        // A refused row ends here with the column still NULL; only the saving row goes on to the
        // second press.
        if (!foco.isEmpty()) {
            QCOMPARE(QApplication::focusWidget()->objectName(), foco);
            QVERIFY(Guardada().isNull());
            return;
        }
        // The confirmation now holds the scrambled text, three digits per character: a
        // second press finds the two boxes different.
        QCOMPARE(d.txtconfirma->text(), ClaveCodificada(confirma, QStringLiteral("Ana")));
        // For "clave " with its blank that is 6 characters and 18 digits, so the blank was
        // scrambled along with the letters.
        QCOMPARE(d.txtconfirma->text().size(), 3 * confirma.size());
        const QVariant primera = Guardada();
        // Without clearing the list, the comparison below would also see the question and the
        // success message of the first press.
        msg->Limpia();
        Prueba::Pulsa(&d, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Las contraseñas escritas no coinciden, verifique nuevamente"});
        // The second press compares "clave" with the 18 digits and must stop there; going on would
        // store a password nobody typed.
        QCOMPARE(Guardada(), primera);
        // Blanks count at login, though the boxes were compared without them.
        QVERIFY(Ingresa(QStringLiteral("Ana"), QStringLiteral("CLAVE ")));
        QVERIFY(!Ingresa(QStringLiteral("Ana"), QStringLiteral("clave")));
        QVERIFY(!Ingresa(QStringLiteral("ANA"), QStringLiteral("clave "))); // the name as it was typed
    }

    // An apostrophe would end a quoted text early in an SQL statement put together by hand. The
    // password has to survive both the save and the login check.
    void apostrofoEnLaClave() {
        frmusuarios_clave_nueva d("2", "Ana");
        d.txtclave->setText(QStringLiteral("d'Artagnan"));
        d.txtconfirma->setText(QStringLiteral("d'Artagnan"));
        Prueba::Pulsa(&d, "cmdAceptar");
        QVERIFY(Ingresa(QStringLiteral("Ana"), QStringLiteral("D'ARTAGNAN")));
    }

    // A user without a login name: the scrambling refuses, nothing is stored.
    void sinNombreDeUsuario() {
        // A name made only of blanks counts as no name at all.
        frmusuarios_clave_nueva d("2", "  ");
        d.txtclave->setText(QStringLiteral("x"));
        d.txtconfirma->setText(QStringLiteral("x"));
        Prueba::Pulsa(&d, "cmdAceptar");
        // The question comes first and the error second: the refusal happens after the user has
        // agreed to save, so it must still leave the column untouched.
        QCOMPARE(msg->vistos.size(), 2);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QVERIFY(Guardada().isNull());
        // The box is rewritten only when the scrambling succeeds, so here the typed text is still
        // in it.
        QCOMPARE(d.txtconfirma->text(), QStringLiteral("x"));
    }

    // The login refuses a user without a category, whatever the password.
    void sinNivelNoIngresa_data() {
        QTest::addColumn<QVariant>("categoria");
        QTest::addColumn<bool>("ingresa");
        // A null of string type is bound as SQL NULL, which keeps this row apart from the empty
        // string in the next one.
        QTest::newRow("nula") << QVariant(QMetaType::fromType<QString>()) << false;
        QTest::newRow("vacía") << QVariant("") << false;
        QTest::newRow("blancos") << QVariant("  ") << false;
        QTest::newRow("administrativo") << QVariant("Administrativos") << true;
    }
    void sinNivelNoIngresa() {
        QFETCH(QVariant, categoria);
        QFETCH(bool, ingresa);
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Categoria = ?, ClaveAcceso = ? WHERE IdUsuario = 2"),
                {categoria, ClaveGuardada(QStringLiteral("clave"), QStringLiteral("Ana"))});
        // As the login dialog finds them, before any check.
        IdUsuarioActual = 0;
        IngresoValido = false;
        try {
            QCOMPARE(Ingresa(QStringLiteral("Ana"), QStringLiteral("clave")), ingresa);
            // Not redundant: in a refused row a plain false from Ingresa would satisfy the
            // comparison above. This line then fails the test, because the refusal has to arrive
            // as an exception with its own text.
            QVERIFY(ingresa);
            QCOMPARE(IdUsuarioActual, std::int16_t(2));
        } catch (const ErrorTavelo& e) {
            // Guards the other direction: the row with a real category must not end in the
            // exception.
            QVERIFY(!ingresa);
            QCOMPARE(e.Descripcion(), QStringLiteral("El usuario no tiene Nivel de Usuario."));
            QVERIFY(!IngresoValido);
            QCOMPARE(IdUsuarioActual, std::int16_t(0));
        }
    }

    // From the users screen to the login: a first password, then a change.
    void desdeLaPantallaDeUsuarios() {
        frmusuarios f;
        f.show();
        AbmPrueba::CargaCodigo(&f, "2");
        // The handler has to be registered before the button is pressed. It picks the boxes by the
        // name of the dialog that opens, fills them in order, accepts, and closes the dialog
        // itself, because a save leaves it open.
        auto escribe = [](QStringList textos) {
            Prueba::ContestaModal([textos](QWidget* w) {
                const QStringList cajas = w->objectName() == QLatin1String("frmusuarios_clave")
                                              ? QStringList{"txtanterior", "txtclave", "txtconfirma"}
                                              : QStringList{"txtclave", "txtconfirma"};
                // value(i) gives an empty string when the list is too short. If the wrong dialog
                // opened, two texts for three boxes would leave the confirmation empty and the
                // save would be refused, instead of reading past the end.
                for (int i = 0; i < cajas.size(); ++i)
                    w->findChild<QLineEdit*>(cajas[i])->setText(textos.value(i));
                Prueba::Pulsa(w, "cmdAceptar");
                w->close();
            });
        };
        escribe({"primera", "primera"});
        Prueba::Pulsa(&f, "cmdContraseña");
        QVERIFY(Ingresa(QStringLiteral("Ana"), QStringLiteral("Primera")));
        // Now that a password is stored, the same button must open the change dialog, so three
        // texts are given, the old one in another letter case.
        escribe({"PRIMERA", "segunda", "segunda"});
        Prueba::Pulsa(&f, "cmdContraseña");
        // The questions are in the same list, so only the success messages are counted: one for
        // each save.
        QCOMPARE(msg->Textos().count(QStringLiteral("Contraseña guardada con exito")), 2);
        QVERIFY(Ingresa(QStringLiteral("Ana"), QStringLiteral("SEGUNDA")));
        QVERIFY(!Ingresa(QStringLiteral("Ana"), QStringLiteral("primera")));
        // Once the dialog is gone, the shared recordset must be released or at least closed, and
        // no password may be left in the global ClaveIngresada.
        QVERIFY(!RsGeneral || !RsGeneral->Abierto());
        QVERIFY(ClaveIngresada.isEmpty());
    }

    // As the README shows them, with every text whole: both dialogs with passwords typed.
    void capturas_data() {
        QTest::addColumn<bool>("cambio");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("cambio") << true << "clave";
        QTest::newRow("primera") << false << "clave-nueva";
    }
    void capturas() {
        QFETCH(bool, cambio);
        QFETCH(QString, nombre);
        const std::unique_ptr<QDialog> d = Dialogo(cambio);
        d->show();
        // The window must really be on screen before its texts are measured and its picture is
        // taken.
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        for (QLineEdit* c : d->findChildren<QLineEdit*>())
            c->setText(c->objectName() == QLatin1String("txtanterior") ? QStringLiteral("ana")
                                                                       : QStringLiteral("nueva1"));
        const QStringList cortados = Prueba::TextosCortados(d.get());
        // The cut texts are joined into the failure message, so a failing run names each one.
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(d.get(), nombre);
        Prueba::Pulsa(d.get(), "cmdCancelar");
    }
};

// The .moc file is included after this line because the Q_OBJECT class is defined in a source
// file, not in a header.
QTEST_MAIN(TestFrmUsuariosClave)
#include "tst_frmusuarios_clave.moc"
