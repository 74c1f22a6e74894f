// The recipe's figures on a comma and on a point workstation: line figures, totals and
// totals per portion, the four indices, the nutrient totals rounded at every addition, "c/n"
// lines, and the quantity texts the entry row, the editor and the save accept. Cases are
// written as a comma workstation shows them; on the point workstation every '.' and ','
// of the texts trade places.
#include "recipes/calculoreceta.h"
#include "tests/common/locales.h"
#include "tests/common/prueba.h"
#include "tests/energy/composicion_prueba.h"
#include "tests/energy/porlineas_prueba.h"

#include <QtTest>

using namespace CalculoReceta;
using ComposicionPrueba::Lineas;
using ComposicionPrueba::Opcional;
using Prueba::Forma;
using Prueba::PorLocale;

namespace {

// A value source that counts its reads, over values written as stored.
struct Fuente {
    Composicion::ValoresAlimentos valores;
    int lecturas = 0;
    FuenteValores Funcion() {
        return [this](qint64 id) {
            ++lecturas;
            return valores.value(id);
        };
    }
};

// Energy 61, protein 3.2, fat 3.3, carbohydrate 4.7 per 100 (milk, protective); bread.
const QStringList LecheYPan = {"7;1;61",  "7;4;3.2", "7;5;3.3", "7;11;4.7", "7;8;43",
                               "8;1;270", "8;4;9",   "8;5;3",   "8;11;56",  "8;8;500"};

} // namespace

class TestCalculoReceta : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { Prueba::EstableceLocale(QStringLiteral("es_AR")); }

    void calcula_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<double>("porciones");
        // Per line "hidratos;proteinas;grasas;kcal" as shown afterwards.
        QTest::addColumn<QStringList>("celdas");
        QTest::addColumn<QString>("totales");
        // "-" when the first row keeps its figures.
        QTest::addColumn<QString>("porPorcion");
        // Cociente, densidad, anticetógeno, % protectores; "-" when the label keeps its text.
        QTest::addColumn<QString>("indices");

        PorLocale("una linea de 150", [](QTestData& d) {
            d << QStringList{"7;150;SI"} << LecheYPan << 2.0 << QStringList{"7,05;4,80;4,95;91,50"}
              << "7,05;4,80;4,95;91,50"
              << "3,53;2,40;2,48;45,75"
              << "1,64;0,61;0,63;100,00";
        });
        PorLocale("150 de 12,5 de hidratos", [](QTestData& d) {
            d << QStringList{"1;150;NO"} << QStringList{"1;11;12.5"} << 1.0
              << QStringList{"18,75;0,00;0,00;0,00"} << "18,75;0,00;0,00;0,00"
              << "18,75;0,00;0,00;0,00"
              << "-;-;-;-";
        });
        PorLocale("diez de hidratos en cuatro porciones", [](QTestData& d) {
            d << QStringList{"1;100;NO"} << QStringList{"1;11;10", "1;4;20", "1;5;8", "1;1;200"} << 4.0
              << QStringList{"10,00;20,00;8,00;200,00"} << "10,00;20,00;8,00;200,00"
              << "2,50;5,00;2,00;50,00"
              << "0,50;2,00;0,70;0,00";
        });
        // HC 100, P 50, G 40: 57 / 133; Q 250 over K 500; 150 kcal of protective foods.
        PorLocale("indices de los totales", [](QTestData& d) {
            d << QStringList{"1;100;SI", "2;150;NO"}
              << QStringList{"1;11;40", "1;4;20", "1;5;16", "1;1;150",
                             "2;11;40", "2;4;20", "2;5;16", "2;1;233.3333"}
              << 5.0 << QStringList{"40,00;20,00;16,00;150,00", "60,00;30,00;24,00;350,00"}
              << "100,00;50,00;40,00;500,00"
              << "20,00;10,00;8,00;100,00"
              << "0,50;2,00;0,43;30,00";
        });
        PorLocale("lineas redondeadas antes de sumar", [](QTestData& d) {
            d << QStringList{"1;100;NO", "2;100;NO"} << QStringList{"1;11;1.004", "2;11;1.004"} << 1.0
              << QStringList{"1,00;0,00;0,00;0,00", "1,00;0,00;0,00;0,00"} << "2,00;0,00;0,00;0,00"
              << "2,00;0,00;0,00;0,00"
              << "-;-;-;-";
        });
        PorLocale("miles agrupados", [](QTestData& d) {
            d << QStringList{"1;1000;NO"} << QStringList{"1;1;123.45"} << 1.0
              << QStringList{"0,00;0,00;0,00;1.234,50"} << "0,00;0,00;0,00;1.234,50"
              << "0,00;0,00;0,00;1.234,50"
              << "0,81;1,23;-;0,00";
        });
        // A line left open and a line of 0 show zeros and count nothing; so does a negative one.
        PorLocale("c/n, cero y negativa", [](QTestData& d) {
            d << QStringList{"7;c/n;SI;9;9;9;9", "7;0;SI", "7;-5;SI", "8;100;NO"} << LecheYPan << 2.0
              << QStringList{"0,00;0,00;0,00;0,00", "0,00;0,00;0,00;0,00", "0,00;0,00;0,00;0,00",
                             "56,00;9,00;3,00;270,00"}
              << "56,00;9,00;3,00;270,00"
              << "28,00;4,50;1,50;135,00"
              << "0,37;2,70;0,11;0,00";
        });
        PorLocale("media unidad con coma", [](QTestData& d) {
            d << QStringList{"8;0,5;NO"} << LecheYPan << 1.0 << QStringList{"0,28;0,05;0,02;1,35"}
              << "0,28;0,05;0,02;1,35"
              << "0,28;0,05;0,02;1,35"
              << "0,37;2,70;0,13;0,00";
        });
        // A nutrient without a value leaves its cell; the line's texts are what it adds.
        PorLocale("alimento sin un valor", [](QTestData& d) {
            d << QStringList{"1;200;NO;;;;"} << QStringList{"1;1;50", "1;4;10"} << 1.0
              << QStringList{";20,00;;100,00"} << "0,00;20,00;0,00;100,00"
              << "0,00;20,00;0,00;100,00"
              << "2,00;0,50;0,72;0,00";
        });
        // Energy alone: the antiketogenic label keeps its text rather than divide by 0.
        PorLocale("denominador cero", [](QTestData& d) {
            d << QStringList{"1;100;NO"} << QStringList{"1;1;100"} << 1.0
              << QStringList{"0,00;0,00;0,00;100,00"} << "0,00;0,00;0,00;100,00"
              << "0,00;0,00;0,00;100,00"
              << "1,00;1,00;-;0,00";
        });
        PorLocale("sin porciones", [](QTestData& d) {
            d << QStringList{"8;100;NO"} << LecheYPan << 0.0 << QStringList{"56,00;9,00;3,00;270,00"}
              << "56,00;9,00;3,00;270,00"
              << "-"
              << "0,37;2,70;0,11;0,00";
        });
        PorLocale("solo lineas c/n", [](QTestData& d) {
            d << QStringList{"7;c/n;SI"} << LecheYPan << 2.0 << QStringList{"0,00;0,00;0,00;0,00"}
              << "0,00;0,00;0,00;0,00"
              << "0,00;0,00;0,00;0,00"
              << "-;-;-;-";
        });
        PorLocale("grilla sin lineas", [](QTestData& d) {
            d << QStringList{";;;;;;"} << LecheYPan << 2.0 << QStringList{";;;"} << "0;0;0;0"
              << "-"
              << "-;-;-;-";
        });
    }
    void calcula() {
        QFETCH(QString, locale);
        QFETCH(QStringList, lineas);
        QFETCH(QStringList, valores);
        QFETCH(double, porciones);
        QFETCH(QStringList, celdas);
        QFETCH(QString, totales);
        QFETCH(QString, porPorcion);
        QFETCH(QString, indices);
        Prueba::EstableceLocale(locale);
        Fuente fuente{ComposicionPrueba::Valores(valores)};
        const Resultado r = Calcula(Lineas(lineas, QStringLiteral("0,00")), porciones, fuente.Funcion());
        QStringList vistas;
        for (const Linea& l : r.lineas)
            vistas << QStringList{l.hidratos, l.proteinas, l.grasas, l.kcal}.join(QLatin1Char(';'));
        QCOMPARE(vistas, Forma(celdas));
        QCOMPARE(r.totales.join(QLatin1Char(';')), Forma(totales));
        QCOMPARE(r.porPorcion ? r.porPorcion->join(QLatin1Char(';')) : QStringLiteral("-"),
                 Forma(porPorcion));
        QCOMPARE(QStringList({Opcional(r.cociente), Opcional(r.densidad), Opcional(r.anticetogeno),
                              Opcional(r.protectores)})
                     .join(QLatin1Char(';')),
                 Forma(indices));
        // The values of a food are asked for once per counted line, never for the others.
        int contadas = 0;
        for (const Linea& l : Lineas(lineas, QStringLiteral("0,00")))
            if (!l.id.isEmpty() && Cantidad(l.cantidad) > 0) ++contadas;
        QCOMPARE(fuente.lecturas, contadas);
        // Computed line by line as the screen does, the same figures.
        PorLineasPrueba::Compara(PorLineasPrueba::Receta(fuente.valores, {}, porciones),
                                 Lineas(lineas, QStringLiteral("0,00")), fuente.valores, {},
                                 PorLineasPrueba::OtrasCantidades);
    }

    void calculaComponentes_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QStringList>("valores");
        // The grid's rows "id;total before".
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QStringList>("totales");

        PorLocale("leche y pan", [](QTestData& d) {
            d << QStringList{"7;150;SI", "8;0,5;NO"} << LecheYPan << QStringList{"1;9", "4;9", "8;9", "3;9"}
              << QStringList{"92,85", "4,85", "67,00", "0"};
        });
        // 0,004 twice: each addition is shown in two decimals and read back from there.
        PorLocale("redondeo en cada suma", [](QTestData& d) {
            d << QStringList{"1;100;NO", "1;100;NO"} << QStringList{"1;8;0.004"} << QStringList{"8;0"}
              << QStringList{"0,00"};
        });
        PorLocale("total agrupado leido de vuelta", [](QTestData& d) {
            d << QStringList{"1;1000;NO", "2;100;NO"} << QStringList{"1;8;123.45", "2;8;10"}
              << QStringList{"8;0"} << QStringList{"1.244,50"};
        });
        // Lines left open or at 0 add nothing; nutrients without a row are passed over; the
        // trailing empty row keeps its text.
        PorLocale("c/n, sin fila y fila vacia", [](QTestData& d) {
            d << QStringList{"7;c/n;SI", "7;0;SI", "8;10;NO"} << LecheYPan << QStringList{"1;5", "11;5", ";x"}
              << QStringList{"27,00", "5,60", "x"};
        });
        PorLocale("sin lineas", [](QTestData& d) {
            d << QStringList{";;;;;;"} << LecheYPan << QStringList{"1;92,85", "8;1"} << QStringList{"0", "0"};
        });
    }
    void calculaComponentes() {
        QFETCH(QString, locale);
        QFETCH(QStringList, lineas);
        QFETCH(QStringList, valores);
        QFETCH(QStringList, filas);
        QFETCH(QStringList, totales);
        Prueba::EstableceLocale(locale);
        QVector<Composicion::FilaNutriente> grilla;
        for (const QString& f : Forma(filas)) {
            const QStringList p = f.split(QLatin1Char(';'));
            grilla.append({p.value(0), p.value(1), QString()});
        }
        Fuente fuente{ComposicionPrueba::Valores(valores)};
        QCOMPARE(CalculaComponentes(Lineas(lineas, QStringLiteral("0,00")), grilla, fuente.Funcion()),
                 Forma(totales));
        PorLineasPrueba::Compara(PorLineasPrueba::Receta(fuente.valores, grilla, 2),
                                 Lineas(lineas, QStringLiteral("0,00")), fuente.valores, grilla,
                                 PorLineasPrueba::OtrasCantidades);
    }

    void textosDeCantidad_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("agrega");
        QTest::addColumn<QString>("linea");   // what the added line shows
        QTest::addColumn<QString>("rechazo"); // the editor's message
        QTest::addColumn<bool>("guarda");
        PorLocale("vacia", [](QTestData& d) {
            d << "" << true << "c/n"
              << "" << false;
        });
        PorLocale("cero", [](QTestData& d) {
            d << "0" << true << "c/n"
              << "" << true;
        });
        PorLocale("cero con decimales", [](QTestData& d) {
            d << "0,00" << true << "c/n"
              << "" << true;
        });
        PorLocale("media", [](QTestData& d) {
            d << "0,5" << true << "0,5"
              << "" << true;
        });
        PorLocale("entera", [](QTestData& d) {
            d << "150" << true << "150"
              << "" << true;
        });
        PorLocale("dos separadores", [](QTestData& d) {
            d << "1,2,5" << false << ""
              << "Número no válido" << false;
        });
        PorLocale("letras", [](QTestData& d) {
            d << "abc" << false << ""
              << "Número no válido" << false;
        });
        PorLocale("negativa", [](QTestData& d) {
            d << "-2" << true << "-2"
              << "Número negativo no válido" << true;
        });
        PorLocale("c/n exacto", [](QTestData& d) {
            d << "c/n" << false << ""
              << "" << true;
        });
        PorLocale("C/N en mayusculas", [](QTestData& d) {
            d << "C/N" << false << ""
              << "Número no válido" << false;
        });
    }
    void textosDeCantidad() {
        QFETCH(QString, locale);
        QFETCH(QString, texto);
        QFETCH(bool, agrega);
        QFETCH(QString, linea);
        QFETCH(QString, rechazo);
        QFETCH(bool, guarda);
        Prueba::EstableceLocale(locale);
        const QString t = Forma(texto);
        QCOMPARE(CantidadParaAgregar(t), agrega);
        if (agrega) QCOMPARE(CantidadAgregada(t), Forma(linea));
        QCOMPARE(RechazoCantidad(t), rechazo);
        QCOMPARE(CantidadGuardable(t), guarda);
    }

    // The nutrient grid keeps one empty row without nutrients; each name carries its unit.
    void filasNutrientes() {
        QCOMPARE(FilasNutrientes({}), QVector<QStringList>{QStringList(6, QString())});
        const QVector<QStringList> filas =
            FilasNutrientes({{"1", "Energía", "Kcal", "1"}, {"20", "Calcio", "mg", "2"}});
        QCOMPARE(filas, (QVector<QStringList>{{"1", "Energía (Kcal)", "0", "1", "", "0"},
                                              {"20", "Calcio (mg)", "0", "2", "", "0"}}));
    }
};

QTEST_MAIN(TestCalculoReceta)
#include "tst_calculoreceta.moc"
