// The ideal-weight dialog and the formula help, opened from the evaluation screen: the
// dialog's inputs from the screen's hand-over labels, what it hands back (only on
// "&Aceptar", and only into empty boxes), its recomputation, and the help card each index
// row and each "Ver formula" button opens.
#include "anthropometry/frmantroformulas.h"
#include "anthropometry/frmantropometrianuevo.h"
#include "anthropometry/frmantropometriapesoideal.h"
#include "anthropometry/pantallas.h"
#include "tests/anthropometry/antropometria_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/prueba.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/screens/flexgrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace AbmPrueba;
using namespace AntropometriaPrueba;
using namespace ModZelt;

namespace {

const qlonglong kPaciente = 20333444;

// What a dialog showed, read while it was open.
struct Visto {
    QStringList cajas; // txtFields 0 to 4
    QString imc;
    int carta = -2; // the help card, when one was opened
};

QStringList Cajas(QWidget* d) {
    QStringList r;
    for (int i = 0; i < 5; ++i)
        r << d->findChild<QLineEdit*>(QStringLiteral("txtFields_%1").arg(i))->text();
    return r;
}

} // namespace

class TstFrmAntropometriaPesoIdeal : public QObject, public Escenario<frmAntropometriaNuevo> {
    Q_OBJECT

    FlexGrid* Datos() { return f->findChild<FlexGrid*>(QStringLiteral("FlexDatos")); }
    FlexGrid* Eva() { return f->findChild<FlexGrid*>(QStringLiteral("FlexEva")); }
    void Valor(int id, const QString& texto) {
        for (int r = 1; r < Datos()->Rows(); ++r)
            if (Datos()->TextMatrix(r, 0) == QString::number(id)) Datos()->TextMatrix(r, 2, texto);
    }
    // The evaluation screen open on the patient, its indices computed from 170 cm and
    // 63.6 kg (an index of 22), then the weight typed as 91 kg.
    void AbreEvaluacion() {
        Abre();
        Ventanas::Registra(f);
        Prueba::Pulsa(f, QStringLiteral("cmdAgregar"));
        Valor(1, QStringLiteral("170"));
        Valor(2, QStringLiteral("63,6"));
        Prueba::Pulsa(f, QStringLiteral("XpBs1"));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblIMC"))->text(), QStringLiteral("22"));
        Valor(2, QStringLiteral("91"));
    }
    // Opens the dialog from the screen's button; 'accion' runs on it while it is open.
    Visto PesoIdeal(const std::function<void(QDialog*)>& accion) {
        Visto v;
        Prueba::ContestaModal([&](QWidget* w) {
            auto* d = qobject_cast<QDialog*>(w);
            v.imc = d->findChild<QLineEdit*>(QStringLiteral("txtIMC"))->text();
            accion(d);
            if (d->isVisible()) v.cajas = Cajas(d);
            if (d->isVisible()) d->close();
        });
        Prueba::Pulsa(f, QStringLiteral("cmdPesoIdea"));
        return v;
    }
    // The card of the help window that a click opens.
    static int Carta(const std::function<void()>& clic) {
        int carta = -2;
        Prueba::ContestaModal([&](QWidget* w) {
            auto* ayuda = qobject_cast<frmAntroFormulas*>(w);
            if (ayuda) {
                QCOMPARE(ayuda->windowTitle(), QStringLiteral(" Fórmulas"));
                carta = ayuda->CartaVisible();
                // Only the card shown is visible.
                for (int i = 0; i < ayuda->frm.size(); ++i)
                    if (i != carta && ayuda->frm[i]->isVisible()) carta = -3;
            }
            Prueba::Pulsa(w, QStringLiteral("Command1"));
        });
        clic();
        return carta;
    }

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasAntropometria();
    }
    void init() {
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        PreparaCaso();
        Paciente(kPaciente, QStringLiteral("ROMERO LUIS"), QStringLiteral("VARON"), QDate(1980, 4, 2));
        IdPadronActual = QString::number(kPaciente);
    }
    void cleanup() { CierraCaso(); }

    // The worked example: "&Aceptar" hands the average and the corrected weight to the
    // screen's empty boxes.
    void acepta() {
        AbreEvaluacion();
        const Visto v = PesoIdeal([](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral(" Cálculo de Peso Ideal"));
            QCOMPARE(Cajas(d), (QStringList{"64", "69,5", "70", "67,8", "73,6"}));
            Prueba::Pulsa(d, QStringLiteral("cmdAceptar"));
        });
        QCOMPARE(v.imc, QStringLiteral("22"));
        QCOMPARE(Caja(f, 3), QStringLiteral("67,8"));
        QCOMPARE(Caja(f, 4), QStringLiteral("73,6"));
        QCOMPARE(PesoIdealPromedio, QStringLiteral("67,8"));
        QVERIFY(VuelveDeDialogo);
    }

    // A box that already holds a value keeps it; the other takes the dialog's.
    void cajasConValor_data() {
        QTest::addColumn<QString>("pesoIdeal");
        QTest::addColumn<QString>("corregido");
        QTest::addColumn<QString>("quedaIdeal");
        QTest::addColumn<QString>("quedaCorregido");
        QTest::newRow("ideal escrito") << "66"
                                       << ""
                                       << "66"
                                       << "73,6";
        QTest::newRow("corregido escrito") << ""
                                           << "70"
                                           << "67,8"
                                           << "70";
        QTest::newRow("ambos escritos") << "66"
                                        << "70"
                                        << "66"
                                        << "70";
    }
    void cajasConValor() {
        QFETCH(QString, pesoIdeal);
        QFETCH(QString, corregido);
        QFETCH(QString, quedaIdeal);
        QFETCH(QString, quedaCorregido);
        AbreEvaluacion();
        Escribe(f, 3, pesoIdeal);
        Escribe(f, 4, corregido);
        PesoIdeal([](QDialog* d) { Prueba::Pulsa(d, QStringLiteral("cmdAceptar")); });
        QCOMPARE(Caja(f, 3), quedaIdeal);
        QCOMPARE(Caja(f, 4), quedaCorregido);
    }

    // Closed with its close box, even after an earlier accept, it hands back nothing.
    void cierreSinAceptar() {
        AbreEvaluacion();
        PesoIdeal([](QDialog* d) { Prueba::Pulsa(d, QStringLiteral("cmdAceptar")); });
        Escribe(f, 3, QString());
        Escribe(f, 4, QString());
        const Visto v = PesoIdeal([](QDialog* d) { d->close(); });
        QVERIFY(v.cajas.isEmpty());
        QCOMPARE(PesoIdealPromedio, QString());
        QCOMPARE(PesoIdealCorregido, QString());
        QCOMPARE(Caja(f, 3), QString());
        QCOMPARE(Caja(f, 4), QString());
    }

    // "Calcular" with another index: only the index's weight, the average and the
    // correction change; an index that is no number hands back nothing.
    void calcular_data() {
        QTest::addColumn<QString>("imc");
        QTest::addColumn<QStringList>("cajas");
        QTest::newRow("25") << "25" << QStringList{"72", "69,5", "70", "70,5", "75,6"};
        QTest::newRow("0") << "0" << QStringList{"0", "69,5", "70", "46,5", "57,6"};
        QTest::newRow("vacío") << "" << QStringList{"", "69,5", "70", "", ""};
        QTest::newRow("no es número") << "2x" << QStringList{"", "69,5", "70", "", ""};
        QTest::newRow("dos separadores") << "2,2,5" << QStringList{"", "69,5", "70", "", ""};
    }
    void calcular() {
        QFETCH(QString, imc);
        QFETCH(QStringList, cajas);
        AbreEvaluacion();
        const Visto v = PesoIdeal([&](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("txtIMC"))->setText(imc);
            Prueba::Pulsa(d, QStringLiteral("cmdCalcular"));
            QCOMPARE(Cajas(d), cajas);
            Prueba::Pulsa(d, QStringLiteral("cmdAceptar"));
        });
        QCOMPARE(Caja(f, 3), cajas[3]);
        QCOMPARE(Caja(f, 4), cajas[4]);
    }

    // Before any computation the index is 0 and counts as 0 in the average.
    void sinIndice() {
        Abre();
        Ventanas::Registra(f);
        Prueba::Pulsa(f, QStringLiteral("cmdAgregar"));
        Valor(1, QStringLiteral("160"));
        const Visto v = PesoIdeal([](QDialog*) {});
        QCOMPARE(v.imc, QStringLiteral("0"));
        // A man of 160 cm: 60 and 47.7 + 10 x 2.72 / 2.5 = 58.58; weight 0.
        QCOMPARE(v.cajas, (QStringList{"0", "58,6", "60", "39,5", "29,6"}));
    }

    // The dialog's boxes: the results locked, the index editable, the buttons' tips.
    void disposicion() {
        AbreEvaluacion();
        PesoIdeal([](QDialog* d) {
            for (int i = 0; i < 5; ++i)
                QVERIFY(d->findChild<QLineEdit*>(QStringLiteral("txtFields_%1").arg(i))->isReadOnly());
            auto* imc = d->findChild<QLineEdit*>(QStringLiteral("txtIMC"));
            QVERIFY(!imc->isReadOnly());
            QCOMPARE(imc->toolTip(), QStringLiteral("Ingrese IMC sugerido"));
            for (int i : {0, 1, 2, 4})
                QCOMPARE(d->findChild<QPushButton*>(QStringLiteral("cmdF_%1").arg(i))->toolTip(),
                         QStringLiteral("Ver formula"));
            QCOMPARE(d->findChild<QPushButton*>(QStringLiteral("cmdCalcular"))->toolTip(),
                     QStringLiteral("Calcular"));
            QStringList captions;
            for (const char* n : {"lblLabels_2", "lblLabels_1", "lblLabels_0", "lblLabels_3", "lblLabels_4"})
                captions << d->findChild<QLabel*>(QString::fromLatin1(n))->text();
            QCOMPARE(captions, (QStringList{"Método Práctico:", "Formula de Hanwi:", "Segun I.M.C sugerido",
                                            "Promedio Peso Ideal:", "Peso ideal corregido"}));
            QVERIFY(!(d->windowFlags() & Qt::WindowMaximizeButtonHint));
            QVERIFY(!(d->windowFlags() & Qt::WindowMinimizeButtonHint));
        });
    }

    // Each "Ver formula" button opens its method's card.
    void verFormula_data() {
        QTest::addColumn<int>("boton");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("0") << 0 << "Según IMC sugerido";
        QTest::newRow("1") << 1 << "Fórmula de Hanwi:";
        QTest::newRow("2") << 2 << "Metodo Práctico:";
        QTest::newRow("4") << 4 << "Peso Ideal Corregido";
    }
    void verFormula() {
        QFETCH(int, boton);
        QFETCH(QString, titulo);
        AbreEvaluacion();
        int carta = -2;
        QString primera;
        PesoIdeal([&](QDialog* d) {
            carta = Carta([&] { Prueba::Pulsa(d, QStringLiteral("cmdF_%1").arg(boton)); });
            // The dialog is still open after the card is closed.
            QVERIFY(d->isVisible());
        });
        QCOMPARE(carta, boton);
        frmAntroFormulas ayuda;
        ayuda.MuestraCarta(boton);
        primera = ayuda.frm[boton]->findChildren<QLabel*>().value(0)->text();
        QCOMPARE(primera, titulo);
    }

    // A double click on each index row of the formula grid opens the card of that index.
    void cartaDeCadaIndice_data() {
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<int>("carta");
        QTest::newRow("IMC") << 1 << "IMC" << 8;
        QTest::newRow("Contextura") << 2 << "Contextura Corporal" << 9;
        QTest::newRow("% Peso Ideal") << 3 << "% Peso Ideal" << 5;
        QTest::newRow("% Masa Grasa") << 4 << "% Masa Grasa" << 6;
        QTest::newRow("% Sobrepeso") << 5 << "% Sobrepeso" << 7;
        QTest::newRow("PCP") << 6 << "% Cambio de Peso (PCP)" << 3;
        QTest::newRow("Cintura / Cadera") << 7 << "Indice Cintura / Cadera" << 10;
    }
    void cartaDeCadaIndice() {
        QFETCH(int, fila);
        QFETCH(QString, descripcion);
        QFETCH(int, carta);
        Abre();
        Prueba::Pulsa(f, QStringLiteral("cmdAgregar"));
        QCOMPARE(Eva()->TextMatrix(fila, 1), descripcion);
        const QRect r = Eva()->visualRect(Eva()->model()->index(fila - 1, 1));
        QCOMPARE(Carta([&] { QTest::mouseDClick(Eva()->viewport(), Qt::LeftButton, {}, r.center()); }),
                 carta);
        QVERIFY(VuelveDeDialogo);
    }

    // A description no card has (changed in the database) opens the window without a card;
    // while browsing the double click opens nothing.
    void sinCarta() {
        Abre();
        Prueba::Pulsa(f, QStringLiteral("cmdAgregar"));
        Eva()->TextMatrix(1, 1, QStringLiteral("IMC "));
        const QRect r = Eva()->visualRect(Eva()->model()->index(0, 1));
        QCOMPARE(Carta([&] { QTest::mouseDClick(Eva()->viewport(), Qt::LeftButton, {}, r.center()); }), -1);
        Prueba::Pulsa(f, QStringLiteral("cmdCancelar"));
        bool abierta = false;
        Prueba::ContestaModal(
            [&](QWidget* w) {
                abierta = true;
                w->close();
            },
            300);
        Eva()->DblClick();
        QTest::qWait(400);
        QVERIFY(!abierta);
    }

    // The cards' texts as the window shows them, the ones the Part quotes checked whole.
    void textosDeCartas_data() {
        QTest::addColumn<int>("carta");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("IMC") << 8 << QStringList{"IMC:",        "Peso",        "Talla [mts] x Talla [mts]",
                                                 " < 18.5 ",    "Bajo Peso",   "18.5 a 24.9 ",
                                                 "Peso Normal", "25 a 29.9",   "Sobrepeso",
                                                 "30 a 34.9",   "Obesidad 1º", "35 a 39.9",
                                                 "Obesidad 2º", ">= 40",       "Obesidad Mórbida"};
        QTest::newRow("Sobrepeso") << 7 << QStringList{"% Sobrepeso", "( Peso - Peso Ideal ) ",
                                                       "Peso Ideal",  "x 100",
                                                       "<= 0",        "No Presenta",
                                                       "0 a 20",      "Sobrepeso",
                                                       "20 a 29",     "Obesidad Media",
                                                       ">= 30",       "Obesidad Grave"};
        QTest::newRow("Hanwi") << 1
                               << QStringList{"Fórmula de Hanwi:", "Varón",
                                              "47.7 + ( Talla  - 150) * 2.72 / 2.5", "Mujer",
                                              "45.5 + ( Talla  - 150) * 2.27 / 2.5"};
        QTest::newRow("Práctico") << 2
                                  << QStringList{"Metodo Práctico:", "Varón", "(Talla) - 100", "Mujer",
                                                 "(Talla - 100 ) - 10%"};
    }
    void textosDeCartas() {
        QFETCH(int, carta);
        QFETCH(QStringList, textos);
        frmAntroFormulas ayuda;
        QStringList vistos;
        for (QLabel* l : ayuda.frm[carta]->findChildren<QLabel*>())
            vistos << l->text();
        QCOMPARE(vistos, textos);
        QCOMPARE(ayuda.frm[carta]->property("Tag").toString().isEmpty(), carta <= 4);
    }
};

QTEST_MAIN(TstFrmAntropometriaPesoIdeal)
#include "tst_frmantropometriapesoideal.moc"
