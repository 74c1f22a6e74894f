#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "tests/common/prueba.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QtTest>

#include <memory>

class VentanaA : public QWidget {
    Q_OBJECT
};

namespace {
QStringList descargas;
}

class VentanaB : public QWidget {
    Q_OBJECT
  protected:
    void closeEvent(QCloseEvent* e) override {
        descargas << objectName();
        e->accept();
    }
};

class TestVentanas : public QObject {
    Q_OBJECT
  private slots:
    void instanciaUnica() {
        auto* a = Ventanas::Abre<VentanaA>();
        QCOMPARE(Ventanas::Abre<VentanaA>(), a);
        QCOMPARE(a->objectName(), QStringLiteral("VentanaA"));
        Ventanas::DescargaTodas();
        QVERIFY(Ventanas::Cargadas().isEmpty());
    }

    void descargaLaMasNuevaPrimero() {
        descargas.clear();
        for (const char* n : {"primera", "segunda", "tercera"}) {
            Ventanas::DefinePantalla(QLatin1String(n), [n] {
                auto* w = new VentanaB;
                w->setObjectName(QLatin1String(n));
                return w;
            });
            QVERIFY(Ventanas::AbrePantalla(QLatin1String(n)));
        }
        QCOMPARE(Ventanas::Cargadas().size(), 3);
        QVERIFY(!Ventanas::AbrePantalla(QStringLiteral("noDefinida")));
        Ventanas::DescargaTodas();
        QCOMPARE(descargas, (QStringList{"tercera", "segunda", "primera"}));
    }

    void ventanaCerradaSaleDelRegistro() {
        auto* a = Ventanas::Abre<VentanaA>();
        a->close(); // deletes on close
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Ventanas::Busca(QStringLiteral("VentanaA")));
    }

    // A dialog by name: readied before it shows, modal while it runs, unloaded after.
    void abreModal() {
        Ventanas::DefinePantalla(QStringLiteral("dialogo"), [] { return new QDialog; });
        Ventanas::DefinePantalla(QStringLiteral("ventana"), [] { return new VentanaA; });
        QString visto;
        bool modal = false, registrado = false;
        Prueba::ContestaModal([&](QWidget* w) {
            modal = w->isModal() && QApplication::activeModalWidget() == w;
            registrado = Ventanas::Busca(QStringLiteral("dialogo")) == w;
            static_cast<QDialog*>(w)->accept();
        });
        const int r = Ventanas::AbreModal(QStringLiteral("dialogo"), [&](QWidget* w) {
            visto = w->objectName() + (w->isVisible() ? QStringLiteral(" visible") : QString());
        });
        QCOMPARE(r, int(QDialog::Accepted));
        QCOMPARE(visto, QStringLiteral("dialogo"));
        QVERIFY(modal);
        QVERIFY(registrado);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Ventanas::Busca(QStringLiteral("dialogo")));
        // One open modeless goes first; one running modally is not opened again.
        auto* junto = new QDialog;
        junto->setObjectName(QStringLiteral("dialogo"));
        junto->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QDialog> p(junto);
        Ventanas::Registra(junto);
        junto->show();
        int otra = 0;
        Prueba::ContestaModal([&](QWidget* w) {
            registrado = Ventanas::Busca(QStringLiteral("dialogo")) == w && w != p;
            otra = Ventanas::AbreModal(QStringLiteral("dialogo"));
            static_cast<QDialog*>(w)->reject();
        });
        QCOMPARE(Ventanas::AbreModal(QStringLiteral("dialogo")), int(QDialog::Rejected));
        QVERIFY(p.isNull());
        QVERIFY(registrado);
        QCOMPARE(otra, -1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Neither an unknown name nor a screen that is no dialog opens anything.
        QCOMPARE(Ventanas::AbreModal(QStringLiteral("noDefinida")), -1);
        QCOMPARE(Ventanas::AbreModal(QStringLiteral("ventana")), -1);
        QVERIFY(Ventanas::Cargadas().isEmpty());

        // A dialog that fails while it is readied is never shown, and can be opened again.
        bool error = false;
        try {
            Ventanas::AbreModal(QStringLiteral("dialogo"),
                                [](QWidget*) { throw ErrorTavelo(QStringLiteral("x")); });
        } catch (const ErrorTavelo&) {
            error = true;
        }
        QVERIFY(error);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(Ventanas::Cargadas().isEmpty());
        Prueba::ContestaModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        QCOMPARE(Ventanas::AbreModal(QStringLiteral("dialogo")), int(QDialog::Rejected));
    }

    // A screen made by name for a look at it is a fresh one each time, never shown nor
    // registered, so the program's open windows and single instances stay as they were.
    void creaPantallaSinAbrirla() {
        Ventanas::DefinePantalla(QStringLiteral("zeta"), [] { return new VentanaA; });
        Ventanas::DefinePantalla(QStringLiteral("alfa"), [] { return new VentanaA; });
        const QStringList nombres = Ventanas::PantallasDefinidas();
        QVERIFY(nombres.contains(QStringLiteral("alfa")) && nombres.contains(QStringLiteral("zeta")));
        QVERIFY(nombres.indexOf(QStringLiteral("alfa")) < nombres.indexOf(QStringLiteral("zeta")));

        QWidget* abierta = Ventanas::AbrePantalla(QStringLiteral("alfa"));
        std::unique_ptr<QWidget> a(Ventanas::CreaPantalla(QStringLiteral("alfa")));
        std::unique_ptr<QWidget> b(Ventanas::CreaPantalla(QStringLiteral("alfa")));
        QVERIFY(a && b && a != b && a.get() != abierta);
        QVERIFY(!a->isVisible());
        QCOMPARE(Ventanas::Cargadas(), QList<QWidget*>{abierta});
        QCOMPARE(Ventanas::AbrePantalla(QStringLiteral("alfa")), abierta);
        QVERIFY(!Ventanas::CreaPantalla(QStringLiteral("noDefinida")));
        Ventanas::DescargaTodas();
    }

    void grabadorDeMensajes() {
        Prueba::GrabadorMensajes g;
        g.Responde(Msg::vbNo);
        QCOMPARE(Mensaje(QStringLiteral("¿Desea eliminar?"), 36, QStringLiteral("T")), Msg::vbNo);
        QCOMPARE(Mensaje(QStringLiteral("¿Otra?"), 36), Msg::vbYes);
        QCOMPARE(g.vistos.size(), 2);
        QCOMPARE(g.vistos[0].titulo, QStringLiteral("T"));
    }
};

QTEST_MAIN(TestVentanas)
#include "tst_ventanas.moc"
