// The household-measure picker: the food it shows, the text of a quantity computed on Enter
// only, its key filter, what it hands back on "&Aceptar", "&Salir", Escape and the close box,
// and its two openings (modal afresh, modeless as one window).
#include "foods/frmaliyequi.h"
#include "tests/common/disposicion.h"
#include "tests/foods/alimentos_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "foods/pantallas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace AlimentosPrueba;
using namespace ModZelt;

class TestFrmAliyEqui : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;
    std::unique_ptr<Prueba::GrabadorMensajes> msg;

    static frmAliyEqui* Abre(const QString& codigo) {
        CodigoAlimento = codigo;
        auto* f = new frmAliyEqui();
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        return f;
    }
    // Types the quantity and, when asked, presses Enter in its box.
    static void Cantidad(frmAliyEqui* f, const QString& cantidad, bool enter = true) {
        Prueba::Teclea(f->Text1, cantidad);
        if (enter) Prueba::PulsaTecla(f->Text1, Qt::Key_Return);
    }

  private slots:
    void initTestCase() {
        entorno = std::make_unique<Prueba::Entorno>();
        RegistraPantallasAlimentos();
    }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        msg = std::make_unique<Prueba::GrabadorMensajes>();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        Grupo(3, QStringLiteral("Lácteos"));
        // A cup is a portion of 100 to 200 ml; two spoons a portion of 10 to 20 g.
        Alimento(7, QStringLiteral("Leche entera"), 3, 1, "ml.", 100, 200, 1, QStringLiteral("taza"));
        Alimento(8, QStringLiteral("Azúcar"), 3, 2, "grs.", 10, 20, 2, QStringLiteral("cucharadas"));
        Alimento(9, QStringLiteral("Sin porción"), 3, 3, "grs.", 0, 150, 1, QStringLiteral("unidad"));
        Alimento(40000, QStringLiteral("Queso de código largo"), 3, 4, "grs.", 30, 50, 1,
                 QStringLiteral("porción"));
        Alimento(10, QStringLiteral("Sin valores"), 44, 5, "grs.", 100, 200, 1, QStringLiteral("plato"));
        for (int a : {7, 8, 9, 40000})
            Valor(a, 1, 50);
    }
    void cleanup() {
        msg.reset();
        Ventanas::DescargaTodas();
    }

    // The window as the editors show it: a fixed tool window, and the food's code, group and name.
    void muestraElAlimento() {
        QPointer<frmAliyEqui> f = Abre(QStringLiteral("7"));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Verificar Equivalencias"));
        QVERIFY(f->windowFlags().testFlag(Qt::Tool));
        QVERIFY(!f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!f->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(f->minimumSize(), f->maximumSize());
        QCOMPARE(f->lbl1->text(), QStringLiteral("7"));
        QCOMPARE(f->Text3->text(), QStringLiteral(" Lácteos"));
        QCOMPARE(f->Text4->text(), QStringLiteral(" Leche entera"));
        QVERIFY(f->Text1->text().isEmpty());
        QVERIFY(f->txt->text().isEmpty());
        QVERIFY(f->txt->isReadOnly() && f->Text3->isReadOnly() && f->Text4->isReadOnly());
        QVERIFY(msg->vistos.isEmpty());
        f->close();
    }

    // Foods the composition query does not return: without active values (or without a group
    // row) it still shows who it is; a number without a food leaves the boxes empty and hands
    // back nothing.
    void alimentosQueLaConsultaNoDevuelve_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("cajas");
        QTest::newRow("sin valores ni grupo") << "10" << QStringList{"10", " ", " Sin valores"};
        QTest::newRow("inexistente") << "12345" << QStringList{"", "", ""};
        QTest::newRow("reservado") << "0" << QStringList{"", "", ""};
        QTest::newRow("vacío") << "" << QStringList{"", "", ""};
        QTest::newRow("no numérico") << "abc" << QStringList{"", "", ""};
    }
    void alimentosQueLaConsultaNoDevuelve() {
        QFETCH(QString, codigo);
        QFETCH(QStringList, cajas);
        EquivalenciaElegida = QStringLiteral("anterior");
        frmAliyEqui* f = Abre(codigo);
        QCOMPARE((QStringList{f->lbl1->text(), f->Text3->text(), f->Text4->text()}), cajas);
        QVERIFY(EquivalenciaElegida.isEmpty());
        Cantidad(f, QStringLiteral("150"));
        if (codigo == QLatin1String("10"))
            QCOMPARE(f->txt->text(), QStringLiteral("1 plato"));
        else
            QVERIFY(f->txt->text().isEmpty());
        const QString mostrado = f->txt->text();
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(EquivalenciaElegida, mostrado);
        if (codigo != QLatin1String("10")) QVERIFY(EquivalenciaElegida.isEmpty());
        QVERIFY(msg->vistos.isEmpty());
    }

    // The text of a quantity, exactly as TraeEquivalencia gives it: the food's own measure
    // inside the portion range, whole mid-range portions and a quarter outside it (a doubled
    // or leading blank kept), nothing without a usable range.
    void textoDeUnaCantidad_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("texto");
        QTest::newRow("dentro del rango") << "7"
                                          << "150"
                                          << "1 taza";
        QTest::newRow("borde inferior") << "7"
                                        << "100"
                                        << "1 taza";
        QTest::newRow("borde superior") << "7"
                                        << "200"
                                        << "1 taza";
        QTest::newRow("dos medidas por porción") << "8"
                                                 << "15"
                                                 << "2 cucharadas";
        QTest::newRow("un cuarto") << "7"
                                   << "40"
                                   << "1/4 taza";
        QTest::newRow("dos justas") << "7"
                                    << "300"
                                    << "2  taza";
        QTest::newRow("dos y media") << "7"
                                     << "380"
                                     << "2 1/2 taza";
        QTest::newRow("uno y tres cuartos") << "7"
                                            << "270"
                                            << "1 3/4 taza";
        QTest::newRow("casi dos") << "7"
                                  << "290"
                                  << "2  taza";
        QTest::newRow("seis y tres cuartos") << "7"
                                             << "1000"
                                             << "6 3/4 taza";
        QTest::newRow("cero") << "7"
                              << "0"
                              << " taza";
        QTest::newRow("doble medida fuera") << "8"
                                            << "45"
                                            << "6  cucharadas";
        QTest::newRow("límite no positivo") << "9"
                                            << "300"
                                            << "";
        QTest::newRow("límite cero, dentro del rango") << "9"
                                                       << "100"
                                                       << "1 unidad";
        QTest::newRow("código de 32 bits") << "40000"
                                           << "40"
                                           << "1 porción";
        QTest::newRow("código de 32 bits fuera") << "40000"
                                                 << "120"
                                                 << "3  porción";
    }
    void textoDeUnaCantidad() {
        QFETCH(QString, codigo);
        QFETCH(QString, cantidad);
        QFETCH(QString, texto);
        frmAliyEqui* f = Abre(codigo);
        Cantidad(f, cantidad);
        QCOMPARE(f->txt->text(), texto);
        QCOMPARE(f->Text1->text(), cantidad);
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(EquivalenciaElegida, texto);
    }

    // Only Enter computes: a quantity changed afterwards hands back the earlier text; Enter
    // on an empty box or on a quantity too large for the amount empties it.
    void soloEnterCalcula() {
        frmAliyEqui* f = Abre(QStringLiteral("7"));
        Cantidad(f, QStringLiteral("150"));
        Cantidad(f, QStringLiteral("0"), false); // 1500, no Enter
        QCOMPARE(f->Text1->text(), QStringLiteral("1500"));
        QCOMPARE(f->txt->text(), QStringLiteral("1 taza"));
        Prueba::PulsaTecla(f->Text1, Qt::Key_Return);
        QCOMPARE(f->txt->text(), QStringLiteral("10  taza"));
        f->Text1->clear();
        Prueba::PulsaTecla(f->Text1, Qt::Key_Return);
        QVERIFY(f->txt->text().isEmpty());
        Cantidad(f, QStringLiteral("270"));
        QCOMPARE(f->txt->text(), QStringLiteral("1 3/4 taza"));
        f->Text1->setText(QString(30, QLatin1Char('9')));
        Prueba::PulsaTecla(f->Text1, Qt::Key_Return);
        QVERIFY(f->txt->text().isEmpty());
        QVERIFY(f->isVisible()); // Enter is no button's
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QVERIFY(EquivalenciaElegida.isEmpty());
        QVERIFY(msg->vistos.isEmpty());

        // "&Aceptar" without any Enter hands back the empty text.
        f = Abre(QStringLiteral("7"));
        Cantidad(f, QStringLiteral("150"), false);
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QVERIFY(EquivalenciaElegida.isEmpty());
    }

    // Digits and control keys pass; any other printable key is dropped with the message.
    void filtroDeTeclas() {
        frmAliyEqui* f = Abre(QStringLiteral("7"));
        Prueba::Teclea(f->Text1, QStringLiteral("1a5"));
        QCOMPARE(f->Text1->text(), QStringLiteral("15"));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("El valor debe ser un número"));
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        for (const QString& t :
             {QStringLiteral("."), QStringLiteral(","), QStringLiteral("-"), QStringLiteral(" ")})
            Prueba::Teclea(f->Text1, t);
        QCOMPARE(f->Text1->text(), QStringLiteral("15"));
        QCOMPARE(msg->vistos.size(), 5);
        Prueba::PulsaTecla(f->Text1, Qt::Key_Backspace);
        Prueba::Teclea(f->Text1, QStringLiteral("00"));
        QCOMPARE(f->Text1->text(), QStringLiteral("100"));
        QCOMPARE(msg->vistos.size(), 5);
        f->close();
    }

    // Leaving by "&Salir", Escape or the close box hands back nothing, even after an earlier
    // accept: each opening starts with the empty text.
    void salirNoDevuelveNada_data() {
        QTest::addColumn<int>("como");
        QTest::newRow("Salir") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("cierre") << 2;
    }
    void salirNoDevuelveNada() {
        QFETCH(int, como);
        frmAliyEqui* f = Abre(QStringLiteral("7"));
        Cantidad(f, QStringLiteral("150"));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(EquivalenciaElegida, QStringLiteral("1 taza"));
        QPointer<frmAliyEqui> g = Abre(QStringLiteral("8"));
        QVERIFY(EquivalenciaElegida.isEmpty());
        Cantidad(g, QStringLiteral("15"));
        if (como == 0)
            Prueba::Pulsa(g, QStringLiteral("cmdSalir"));
        else if (como == 1)
            QTest::keyClick(g, Qt::Key_Escape);
        else
            g->close();
        QTRY_VERIFY(g.isNull()); // unloaded
        QVERIFY(EquivalenciaElegida.isEmpty());
    }

    // Shown modally it is a fresh window each time and returns once closed; beside the links
    // screen it is one window that keeps its food while it stays open, and a modal showing
    // replaces it.
    void aperturas() {
        CodigoAlimento = QStringLiteral("7");
        QString visto;
        Prueba::ContestaModal([&](QWidget* w) {
            auto* p = qobject_cast<frmAliyEqui*>(w);
            QVERIFY(p);
            visto = p->Text4->text();
            Cantidad(p, QStringLiteral("150"));
            p->cmdAceptar->click();
        });
        frmAliyEqui::Muestra();
        QCOMPARE(visto, QStringLiteral(" Leche entera"));
        QCOMPARE(EquivalenciaElegida, QStringLiteral("1 taza"));
        QVERIFY(!Ventanas::Busca(QStringLiteral("frmAliyEqui")));

        // By name, as the line editors open it.
        CodigoAlimento = QStringLiteral("8");
        Prueba::ContestaModal([&](QWidget* w) {
            visto = static_cast<frmAliyEqui*>(w)->Text4->text();
            w->close();
        });
        QCOMPARE(Ventanas::AbreModal(QStringLiteral("frmAliyEqui")), int(QDialog::Rejected));
        QCOMPARE(visto, QStringLiteral(" Azúcar"));
        QVERIFY(EquivalenciaElegida.isEmpty());

        CodigoAlimento = QStringLiteral("7");
        QPointer<frmAliyEqui> junto = frmAliyEqui::Abre();
        QVERIFY(junto && junto->isVisible() && !junto->isModal());
        CodigoAlimento = QStringLiteral("8");
        QCOMPARE(frmAliyEqui::Abre(), junto.data());
        QCOMPARE(junto->Text4->text(), QStringLiteral(" Leche entera"));
        Prueba::ContestaModal([&](QWidget* w) {
            visto = static_cast<frmAliyEqui*>(w)->Text4->text();
            w->close();
        });
        frmAliyEqui::Muestra();
        QCOMPARE(visto, QStringLiteral(" Azúcar"));
        QVERIFY(junto.isNull());
        QVERIFY(msg->vistos.isEmpty());
    }

    // Every caption and box lies whole inside the window, a long name and a long text
    // included; with TAVELO_CAPTURAS the window is saved for the documentation.
    void disposicion() {
        Grupo(6, QStringLiteral("Lácteos y derivados descremados"));
        Alimento(11, QStringLiteral("Leche parcialmente descremada en polvo"), 6, 1, "grs.", 20, 30, 2,
                 QStringLiteral("cucharadas soperas"));
        Valor(11, 1, 360);
        frmAliyEqui* f = Abre(QStringLiteral("11"));
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(Prueba::FallaDisposicion(f), QString());
        Cantidad(f, QStringLiteral("85"));
        QCOMPARE(f->txt->text(), QStringLiteral("6 3/4 cucharadas soperas"));
        for (QLineEdit* caja : {f->Text3, f->Text4, f->txt})
            QCOMPARE(Prueba::CajaCompleta(caja), QString());
        QVERIFY(f->width() < 1024 && f->height() < 768);
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("aliyequi"));
        f->close();
    }
};

QTEST_MAIN(TestFrmAliyEqui)
#include "tst_frmaliyequi.moc"
