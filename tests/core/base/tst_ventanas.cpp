#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "tests/common/prueba.h"
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QtTest>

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

    // A modal showing returns once the window is closed and drops it; an open modeless one
    // of the same name goes first; the window stands over the one that was active.
    void muestraModal() {
        auto* junto = new QWidget;
        junto->setObjectName(QStringLiteral("selector"));
        QPointer<QWidget> p(junto);
        junto->setAttribute(Qt::WA_DeleteOnClose);
        Ventanas::Registra(junto);
        junto->show();
        QWidget principal;
        principal.show();
        principal.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&principal));

        QPointer<QDialog> dialogo = new QDialog;
        dialogo->setObjectName(QStringLiteral("selector"));
        bool registrado = false, modal = false;
        QWidget* padre = nullptr;
        Prueba::ContestaModal([&](QWidget* w) {
            registrado = Ventanas::Busca(QStringLiteral("selector")) == w;
            modal = w == dialogo;
            padre = w->parentWidget();
            w->close();
        });
        Ventanas::MuestraModal(dialogo);
        QVERIFY(registrado && modal);
        QCOMPARE(padre, &principal);
        QVERIFY(dialogo.isNull());
        QVERIFY(p.isNull());

        // A plain window waits in a loop of its own; a dialog hidden by accept() goes too.
        QPointer<QWidget> ventana = new QWidget;
        Prueba::ContestaModal([](QWidget* w) { w->close(); });
        Ventanas::MuestraModal(ventana);
        QVERIFY(ventana.isNull());
        dialogo = new QDialog;
        Prueba::ContestaModal([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        Ventanas::MuestraModal(dialogo);
        QVERIFY(dialogo.isNull());
        QVERIFY(!Ventanas::MuestraPantallaModal(QStringLiteral("noDefinida")));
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
