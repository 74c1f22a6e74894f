// The diet grid computed line by line: a running nutrient total read back as its
// two-decimal text, a 160-line table and recipe entered and changed line by line against
// the whole computation, on a comma and on a point workstation; the foods' values read once
// per food and read again after Olvida; and on both screens, a quantity changed in the grid
// reading no values while an activation takes up what the catalogue holds.
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/screens/flexgrid.h"
#include "energy/calculolineas.h"
#include "energy/frmtabla.h"
#include "recipes/frmrecetas.h"
#include "tests/common/locales.h"
#include "tests/common/prueba.h"
#include "tests/energy/composicion_prueba.h"
#include "tests/energy/energia_prueba.h"
#include "tests/energy/porlineas_prueba.h"
#include "tests/energy/tablas_prueba.h"

#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include <memory>

using namespace Composicion;
using Prueba::Forma;
using Prueba::PorLocale;

namespace {

constexpr int Lineas160 = 160;
constexpr int Nutrientes = 40;

// 160 lines over 60 foods (some repeated), their quantities with and without decimals, a
// third of them protective; the recipe's also with lines left open or at 0.
QVector<Linea> LineasLargas(bool receta) {
    QVector<Linea> r;
    for (int i = 0; i < Lineas160; ++i) {
        Linea l;
        l.id = QString::number(1 + (i * 37) % 60);
        l.cantidad = Forma(
            QStringLiteral("%1,%2").arg(5 + (i * 53) % 400).arg((i * 7) % 100, 2, 10, QLatin1Char('0')));
        if (i % 11 == 0) l.cantidad = QString::number(10 + i);
        if (receta && i % 17 == 3) l.cantidad = CalculoReceta::SinCantidad;
        if (receta && i % 23 == 5) l.cantidad = QStringLiteral("0");
        l.protector = i % 3 == 0 ? QStringLiteral("SI") : QStringLiteral("NO");
        const QString cero = receta ? Forma(QStringLiteral("0,00")) : QStringLiteral("0");
        l.hidratos = l.proteinas = l.grasas = l.kcal = cero;
        r.append(l);
    }
    return r;
}

// Each food a value of every nutrient, with four decimals, so that the rounding after each
// addition matters; food 13 has none.
ValoresAlimentos ValoresLargos() {
    ValoresAlimentos r;
    for (int a = 1; a <= 60; ++a) {
        if (a == 13) continue;
        for (int n = 1; n <= Nutrientes; ++n)
            r[a].append({n, Decimal4::DeUnidades((a * 7919LL + n * 104729LL) % 9999991)});
    }
    return r;
}

// Every nutrient's row, one of them twice, and the trailing empty row.
QVector<FilaNutriente> FilasLargas() {
    QVector<FilaNutriente> r;
    for (int n = 1; n <= Nutrientes; ++n)
        r.append({QString::number(n), QStringLiteral("0"), Forma(QStringLiteral("100,0"))});
    r.append({QStringLiteral("11"), QStringLiteral("0"), QString()});
    r.append({QString(), QString(), QString()});
    return r;
}

} // namespace

class TstGrillaDieta : public QObject {
    Q_OBJECT

    std::unique_ptr<Prueba::Entorno> entorno;
    std::unique_ptr<Prueba::GrabadorMensajes> msg;

  private slots:
    void cleanup() { Prueba::EstableceLocale(QStringLiteral("es_AR")); }

    // A running total is the amount its two-decimal text reads back as: halves away from
    // zero, grouped thousands, and past 10^11 what the text itself says.
    void redondeaTotal_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("suma"); // in the point form
        for (const char* suma : {"0",
                                 "0.0049",
                                 "0.005",
                                 "0.0051",
                                 "-0.005",
                                 "-0.0049",
                                 "1.2349",
                                 "1.235",
                                 "1.245",
                                 "2.675",
                                 "-2.675",
                                 "1.005",
                                 "999.995",
                                 "1234.5678",
                                 "-1234.5650",
                                 "99999999999.9949",
                                 "99999999999.995",
                                 "-99999999999.995",
                                 "100000000000.005",
                                 "123456789012.3456",
                                 "-987654321098.7650",
                                 "922337203685477.5807"})
            PorLocale(suma, [suma](QTestData& d) { d << QString::fromLatin1(suma); });
    }
    void redondeaTotal() {
        QFETCH(QString, locale);
        QFETCH(QString, suma);
        Prueba::EstableceLocale(locale);
        const Decimal4 x = *Decimal4::LeePunto(suma);
        QCOMPARE(CalculoLineas::RedondeaTotal(x).Unidades(),
                 Cifra(ModZelt::FormatoDosDecimales(x.ADouble())).Unidades());
    }

    // A table and a recipe of 160 lines against 40 nutrients, entered one by one and then
    // changed in place, as the whole computation gives them.
    void lineaPorLinea160_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("receta");
        PorLocale("tabla", [](QTestData& d) { d << false; });
        PorLocale("receta", [](QTestData& d) { d << true; });
    }
    void lineaPorLinea160() {
        QFETCH(QString, locale);
        QFETCH(bool, receta);
        Prueba::EstableceLocale(locale);
        const ValoresAlimentos valores = ValoresLargos();
        const QVector<FilaNutriente> filas = FilasLargas();
        const PorLineasPrueba::Tipo tipo =
            receta ? PorLineasPrueba::Receta(valores, filas, 6) : PorLineasPrueba::Tabla(valores, filas);
        PorLineasPrueba::Compara(tipo, LineasLargas(receta), valores, filas, PorLineasPrueba::OtrasCantidades,
                                 13);
    }

    // A quantity changed reads nothing; after Olvida the lines' foods are read again, in one
    // read, and their new values count.
    void olvidaLeeDeNuevo_data() {
        QTest::addColumn<bool>("receta");
        QTest::newRow("tabla") << false;
        QTest::newRow("receta") << true;
    }
    void olvidaLeeDeNuevo() {
        QFETCH(bool, receta);
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        ValoresAlimentos valores = ComposicionPrueba::Valores({"7;1;61", "7;11;4.7", "8;1;270"});
        QList<QList<qint64>> lecturas;
        CalculoLineas c(receta ? CalculoReceta::Reglas() : CalculoLineas::DeTabla(),
                        [&](const QList<qint64>& ids) {
                            lecturas.append(ids);
                            ValoresAlimentos r;
                            for (qint64 id : ids)
                                r.insert(id, valores.value(id));
                            return r;
                        });
        const QVector<FilaNutriente> filas = {{QStringLiteral("1"), QStringLiteral("0"), QString()}};
        QVector<Linea> lineas = ComposicionPrueba::Lineas({"7;100;SI", "8;100;NO"}, QStringLiteral("0"));
        c.Calcula(lineas.mid(0, 1));
        c.Calcula(lineas);
        QCOMPARE(lecturas, (QList<QList<qint64>>{{7}, {8}}));
        lineas[0].cantidad = QStringLiteral("200");
        QCOMPARE(c.Calcula(lineas).lineas.value(0).kcal, QStringLiteral("122,00"));
        QCOMPARE(c.CalculaComponentes(lineas, filas), QStringList{"392,00"});
        QCOMPARE(lecturas.size(), 2);

        valores = ComposicionPrueba::Valores({"7;1;70", "8;1;270"});
        c.Olvida();
        QCOMPARE(c.CalculaComponentes(lineas, filas), QStringList{"410,00"});
        QCOMPARE(c.Calcula(lineas).lineas.value(0).kcal, QStringLiteral("140,00"));
        QCOMPARE(lecturas.size(), 3);
        QCOMPARE(lecturas.last(), (QList<qint64>{7, 8}));
    }

    // On both screens: a value changed in the catalogue does not reach a quantity changed
    // in the grid (nothing is read), and does once the window is active again.
    void activacionLeeElCatalogo_data() {
        QTest::addColumn<bool>("receta");
        QTest::newRow("tabla") << false;
        QTest::newRow("receta") << true;
    }
    void activacionLeeElCatalogo() {
        QFETCH(bool, receta);
        if (!entorno) entorno = std::make_unique<Prueba::Entorno>();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        entorno->Reinicia();
        entorno->Ingresa();
        msg = std::make_unique<Prueba::GrabadorMensajes>();
        EnergiaPrueba::Paciente(40, QStringLiteral("PEREZ"), QStringLiteral("VARON"), QStringLiteral("170"),
                                35);
        EnergiaPrueba::Registro(3, 40, "2024-03-15");
        TablasPrueba::Alimento(7, QStringLiteral("Leche entera"), 3, QStringLiteral("SI"),
                               {{1, 61}, {11, 4.7}});
        ModZelt::IdPadronActual = QStringLiteral("40");
        std::unique_ptr<QWidget> f(receta ? static_cast<QWidget*>(new frmRecetas) : new frmTabla);
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        auto* Flex = f->findChild<FlexGrid*>(QStringLiteral("Flex"));
        auto* FlexCom = f->findChild<FlexGrid*>(QStringLiteral("FlexCom"));
        auto* editor = f->findChild<QLineEdit*>(QStringLiteral("txt"));
        const auto kcal = [&] {
            return QStringList{Flex->TextMatrix(1, clKcal),
                               FlexCom->TextMatrix(TablasPrueba::FilaNutriente(FlexCom, 1), cnTotal)};
        };
        const auto cambia = [&](const QString& cantidad) {
            EnergiaPrueba::ClicFila(Flex, 1, clCantidad);
            Prueba::PasosEditor(editor, {QStringLiteral("=") + cantidad, QStringLiteral("E")});
        };
        Prueba::Pulsa(f.get(), QStringLiteral("cmdAgregar"));
        TablasPrueba::Agrega(f.get(), QStringLiteral("7"), QStringLiteral("100"));
        QCOMPARE(kcal(), (QStringList{"61,00", "61,00"}));

        ModZelt::Ejecuta(QStringLiteral(
            "UPDATE nAlimentosComponentes SET Valor = 70 WHERE IdAlimento = 7 AND IdComponente = 1"));
        cambia(QStringLiteral("200"));
        QCOMPARE(kcal(), (QStringList{"122,00", "122,00"}));

        QWidget otra;
        otra.show();
        otra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otra));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        cambia(QStringLiteral("100"));
        QCOMPARE(kcal(), (QStringList{"70,00", "70,00"}));
        QVERIFY(msg->vistos.isEmpty());
    }
};

QTEST_MAIN(TstGrillaDieta)
#include "tst_grilladieta.moc"
