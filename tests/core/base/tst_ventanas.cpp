#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QWindow>
#include <QtTest>
#include <memory>

class VentanaA : public QWidget {
    Q_OBJECT
};

namespace {
QStringList descargas;

// A window built from "name x y w h [frame]" entries, in the order given: a name starting
// with "fecha" is a date box, "lista" an editable list, "grilla" a list widget, "tabla" a
// grid of cells, "marco" a frame, "boton" a button, anything else a text box. A frame's controls are placed
// inside it.
QWidget* Ventana(const QStringList& controles) {
    auto* v = new QWidget;
    v->resize(600, 400);
    for (const QString& c : controles) {
        const QStringList p = c.split(QLatin1Char(' '));
        QWidget* padre = p.size() > 5 ? v->findChild<QWidget*>(p[5]) : v;
        QWidget* w = nullptr;
        if (p[0].startsWith(QLatin1String("fecha")))
            w = new QDateEdit(padre);
        else if (p[0].startsWith(QLatin1String("lista"))) {
            auto* l = new QComboBox(padre);
            l->setEditable(true);
            w = l;
        } else if (p[0].startsWith(QLatin1String("grilla")))
            w = new QListWidget(padre);
        else if (p[0].startsWith(QLatin1String("tabla")))
            w = new QTableWidget(3, 3, padre);
        else if (p[0].startsWith(QLatin1String("marco")))
            w = new QGroupBox(padre);
        else if (p[0].startsWith(QLatin1String("boton")))
            w = new QPushButton(p[0], padre);
        else
            w = new QLineEdit(padre);
        w->setObjectName(p[0]);
        w->setGeometry(p[1].toInt(), p[2].toInt(), p[3].toInt(), p[4].toInt());
    }
    return v;
}
} // namespace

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

    // Tab visits the controls as they are seen, rows from the top, each from the left,
    // whatever the order they were made in; a frame's controls go where the frame stands.
    void ordenVisual_data() {
        QTest::addColumn<QStringList>("controles");
        QTest::addColumn<QStringList>("orden");
        QTest::newRow("dos columnas")
            << QStringList{"b 200 10 100 21", "d 200 40 100 21", "a 10 10 100 21", "c 10 40 100 21"}
            << QStringList{"a", "b", "c", "d"};
        QTest::newRow("una fila de alturas distintas")
            << QStringList{"c 10 40 100 21", "lista 120 8 100 25", "a 10 10 100 21"}
            << QStringList{"a", "lista", "c"};
        QTest::newRow("un marco junto a una lista alta")
            << QStringList{"grilla 300 30 200 300", "marco 10 38 280 300", "m2 10 50 100 21 marco",
                           "m1 10 20 100 21 marco", "arriba 10 5 100 21",  "boton 10 345 80 23"}
            << QStringList{"arriba", "m1", "m2", "grilla", "boton"};
        QTest::newRow("un botón alto a la derecha")
            << QStringList{"b 10 46 100 21", "botonFoto 300 20 100 110", "a 10 20 100 21"}
            << QStringList{"a", "botonFoto", "b"};
        QTest::newRow("fechas y listas cuentan una vez")
            << QStringList{"boton 230 10 80 23", "lista 120 10 100 21", "fecha 10 10 100 21",
                           "debajo 10 40 100 21"}
            << QStringList{"fecha", "lista", "boton", "debajo"};
        QTest::newRow("una grilla deja pasar el Tab")
            << QStringList{"despues 10 120 100 21", "tabla 10 10 200 100", "antes 220 10 100 21"}
            << QStringList{"tabla", "antes", "despues"};
    }
    void ordenVisual() {
        QFETCH(QStringList, controles);
        QFETCH(QStringList, orden);
        Ventanas::AplicaReglas();
        std::unique_ptr<QWidget> v(Ventana(controles));
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.get()));
        // Round the chain: from the first back to it.
        QCOMPARE(Prueba::OrdenTab(v->findChild<QWidget*>(orden.first()), orden.size() + 1),
                 orden + QStringList{orden.first()});
    }

    // A window is moved inside the screen's available area as little as it takes, its
    // frame included; one larger than the area keeps its top left corner on it.
    void meteEnPantalla_data() {
        QTest::addColumn<QPoint>("pedido");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<QString>("queda"); // where the frame ends up
        const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("dentro") << zona.topLeft() + QPoint(30, 40) << QSize(300, 200) << "igual";
        QTest::newRow("bajo el borde inferior")
            << QPoint(zona.left() + 30, zona.bottom() - 150) << QSize(300, 200) << "abajo";
        QTest::newRow("pasado el borde derecho")
            << QPoint(zona.right() - 100, zona.top() + 40) << QSize(300, 200) << "a la derecha";
        QTest::newRow("sobre el borde superior izquierdo")
            << zona.topLeft() - QPoint(50, 20) << QSize(300, 200) << "en la esquina";
        QTest::newRow("mayor que el área")
            << zona.topLeft() + QPoint(30, 40) << zona.size() + QSize(100, 100) << "en la esquina";
    }
    void meteEnPantalla() {
        QFETCH(QPoint, pedido);
        QFETCH(QSize, tamano);
        QFETCH(QString, queda);
        Ventanas::AplicaReglas();
        const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget w;
        w.resize(tamano);
        w.move(pedido);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect marco = w.frameGeometry();
        if (queda == QLatin1String("igual")) {
            QCOMPARE(marco.topLeft(), pedido);
        } else if (queda == QLatin1String("abajo")) {
            QCOMPARE(marco.bottom(), zona.bottom());
            QCOMPARE(marco.left(), pedido.x());
        } else if (queda == QLatin1String("a la derecha")) {
            QCOMPARE(marco.right(), zona.right());
            QCOMPARE(marco.top(), pedido.y());
        } else {
            QCOMPARE(marco.topLeft(), zona.topLeft());
        }
        if (marco.width() <= zona.width()) QVERIFY(zona.contains(marco));
    }

    // Every window shows transient for the owner, unless it has a window of its own above
    // it; without an owner, for none.
    void duenio() {
        Ventanas::AplicaReglas();
        QMainWindow principal;
        Ventanas::EstableceDuenio(&principal);
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        QCOMPARE(principal.windowHandle()->transientParent(), nullptr);
        QWidget suelta;
        suelta.show();
        QVERIFY(QTest::qWaitForWindowExposed(&suelta));
        QCOMPARE(suelta.windowHandle()->transientParent(), principal.windowHandle());
        QDialog hija(&suelta);
        hija.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hija));
        QCOMPARE(hija.windowHandle()->transientParent(), suelta.windowHandle());
        {
            QWidget otra;
            Ventanas::EstableceDuenio(nullptr);
            otra.show();
            QVERIFY(QTest::qWaitForWindowExposed(&otra));
            QCOMPARE(otra.windowHandle()->transientParent(), nullptr);
        }
        // The main window gone, nothing is owned by it any more.
        {
            auto* p = new QMainWindow;
            Ventanas::EstableceDuenio(p);
            delete p;
            QCOMPARE(Ventanas::Duenio(), nullptr);
        }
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
