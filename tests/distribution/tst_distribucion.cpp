// The lines of a daily distribution without a window, on a comma and on a point
// workstation: free amounts, line numbers, line texts, the add's tests, moves, removals,
// both views, the macronutrient totals (afresh and from memory) and an intake's share of the
// energy. Cases are
// written as a comma workstation shows them; on the point workstation every '.' and ','
// of the texts trade places.
#include "core/base/error.h"
#include "distribution/distribucion.h"
#include "tests/common/locales.h"
#include "tests/common/prueba.h"
#include "tests/energy/composicion_prueba.h"

#include <QtTest>

using namespace Distribucion;
using ComposicionPrueba::Valores;
using Prueba::Forma;
using Prueba::PorLocale;

namespace {

// "food;amount[;intake;order;name]" per line, in store order.
QVector<Linea> Lineas(const QStringList& especificacion) {
    QVector<Linea> r;
    for (const QString& e : especificacion) {
        const QStringList p = Forma(e).split(QLatin1Char(';'));
        Linea l;
        l.idAlimento = p.value(0);
        l.cantidad = p.value(1);
        l.idDiaria = p.value(2);
        l.orden = p.value(3);
        l.ingesta = p.value(4);
        l.texto = l.ingesta + QLatin1Char(' ') + l.idAlimento;
        r.append(l);
    }
    return r;
}

// A line of intake X (order 1) or Y (order 2) named by a letter, its food the letter's code.
Linea De(char nombre, char ingesta) {
    Linea l;
    l.idAlimento = QString::number(nombre);
    l.texto = QString(QLatin1Char(nombre));
    l.cantidad = QStringLiteral("10");
    l.idDiaria = ingesta == 'X' ? QStringLiteral("3") : QStringLiteral("1");
    l.orden = ingesta == 'X' ? QStringLiteral("1") : QStringLiteral("2");
    l.ingesta = QString(QLatin1Char(ingesta));
    return l;
}

QString Textos(const QVector<Linea>& lineas) {
    QString r;
    for (const Linea& l : lineas)
        r += l.texto;
    return r;
}

// A view as letters: a heading in brackets, then its lines' texts.
QString Vista(const QVector<FilaVista>& filas) {
    QString r;
    for (const FilaVista& f : filas)
        r += f.titulo ? QStringLiteral("[") + f.linea.ingesta + QStringLiteral("]") : f.linea.texto;
    return r;
}

} // namespace

class TestDistribucion : public QObject {
    Q_OBJECT
  private slots:
    void init() { Prueba::EstableceLocale(QStringLiteral("es_AR")); }

    // ---- Free amounts ----

    void libres_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QString>("libre");
        PorLocale("sin lineas", [](QTestData& d) { d << "150" << QStringList{} << "150"; });
        PorLocale("todas las ingestas del alimento", [](QTestData& d) {
            d << "150" << QStringList{"7;50;1", "8;20;1", "7;30,5;3"} << "69,5";
        });
        PorLocale("agotado", [](QTestData& d) { d << "12,5" << QStringList{"7;12,5"} << "0"; });
        PorLocale("negativo queda", [](QTestData& d) { d << "100" << QStringList{"7;120"} << "-20"; });
        PorLocale("cuatro decimales",
                  [](QTestData& d) { d << "1,2345" << QStringList{"7;0,0001"} << "1,2344"; });
        PorLocale("otro alimento no cuenta", [](QTestData& d) { d << "10" << QStringList{"70;5"} << "10"; });
    }
    void libres() {
        QFETCH(QString, locale);
        QFETCH(QString, cantidad);
        QFETCH(QStringList, lineas);
        QFETCH(QString, libre);
        Prueba::EstableceLocale(locale);
        QCOMPARE(Libre({QStringLiteral("7"), QStringLiteral("Leche"), Forma(cantidad), QStringLiteral("ml.")},
                       Lineas(lineas)),
                 Forma(libre));
    }

    // A food on two table lines: each row loses everything placed of it; rows without a
    // food keep their amount; giving back and taking off work on the same texts.
    void descuentaDistribuidos() {
        for (const char* l : Prueba::LocalesNumeros) {
            Prueba::EstableceLocale(QString::fromLatin1(l));
            QVector<Alimento> filas = {{"7", "Leche", "200", "ml."},
                                       {"8", "Pan", Forma("50,5"), "grs."},
                                       {"7", "Leche", "100", "ml."},
                                       {"", "", "3", ""}};
            DescuentaDistribuidos(filas, Lineas({"7;50", "7;25,25", "8;0,5"}));
            QStringList libres;
            for (const Alimento& a : filas)
                libres << a.cantidad;
            QCOMPARE(libres, (QStringList{Forma("124,75"), "50", Forma("24,75"), "3"}));
            QCOMPARE(Suma(Forma("24,75"), Forma("25,25")), QStringLiteral("50"));
            QCOMPARE(Resta(QStringLiteral("50"), Forma("50,5")), Forma("-0,5"));
        }
    }

    // ---- Line numbers ----

    void numerosDeLinea() {
        Almacen a;
        QCOMPARE(a.ProximaLinea(), 1);
        QCOMPARE(a.Agrega(De('A', 'X')), 1);
        QCOMPARE(a.Agrega(De('B', 'X')), 2);
        QCOMPARE(a.Lineas().at(1).linea, QStringLiteral("2"));
        // Loaded 1, 2 and 3; removing 1 and adding gives 4, never a number in use.
        QVector<Linea> cargadas = {De('A', 'X'), De('B', 'X'), De('C', 'Y')};
        for (int i = 0; i < 3; ++i)
            cargadas[i].linea = QString::number(i + 1);
        a.Carga(cargadas);
        QVERIFY(a.Quita(QStringLiteral("1")));
        QVERIFY(!a.Quita(QStringLiteral("1")));
        QCOMPARE(a.Agrega(De('D', 'X')), 4);
        QCOMPARE(Textos(a.Lineas()), QStringLiteral("BCD"));
        // Removing the highest number lets the next line take it again.
        QVERIFY(a.Quita(QStringLiteral("4")));
        QCOMPARE(a.ProximaLinea(), 4);
        a.Limpia();
        QVERIFY(a.Vacio());
        QCOMPARE(a.ProximaLinea(), 1);
    }

    // Stored numbers are kept; a missing, unreadable or repeated one gets a free number.
    void cargaConNumerosUnicos_data() {
        QTest::addColumn<QStringList>("guardados");
        QTest::addColumn<QStringList>("numeros");
        QTest::newRow("como estan") << QStringList{"5", "2", "9"} << QStringList{"5", "2", "9"};
        QTest::newRow("repetido") << QStringList{"2", "2", "1"} << QStringList{"2", "3", "1"};
        QTest::newRow("vacio y cero") << QStringList{"", "0", "4"} << QStringList{"5", "6", "4"};
        QTest::newRow("no numero") << QStringList{"x", "1"} << QStringList{"2", "1"};
    }
    void cargaConNumerosUnicos() {
        QFETCH(QStringList, guardados);
        QFETCH(QStringList, numeros);
        QVector<Linea> lineas;
        for (const QString& n : guardados) {
            Linea l = De('A', 'X');
            l.linea = n;
            lineas.append(l);
        }
        Almacen a;
        a.Carga(lineas);
        QStringList r;
        for (const Linea& l : a.Lineas())
            r << l.linea;
        QCOMPARE(r, numeros);
    }

    // ---- Line texts ----

    void textos_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("libre");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<bool>("conTabla");
        QTest::addColumn<QString>("equivalencia");
        QTest::addColumn<QString>("almacen");
        QTest::addColumn<QString>("vista");
        PorLocale("todo lo libre como se tecleo", [](QTestData& d) {
            d << "12,5"
              << "12,50" << true << "1 taza"
              << "Leche: (12,50 ml)  1 taza"
              << "Leche: (12,50 ml) 1 taza";
        });
        PorLocale("menos que lo libre en forma plana", [](QTestData& d) {
            d << "12,5"
              << "07" << true << ""
              << "Leche: (7 ml)  "
              << "Leche: (7 ml) ";
        });
        PorLocale("tabla directa en forma plana", [](QTestData& d) {
            d << "0"
              << "12,50" << false << "1/2 vaso"
              << "Leche: (12,5 ml)  1/2 vaso"
              << "Leche: (12,5 ml) 1/2 vaso";
        });
        PorLocale("menos de uno", [](QTestData& d) {
            d << "0"
              << "0,5" << false << ""
              << "Leche: (0,5 ml)  "
              << "Leche: (0,5 ml) ";
        });
    }
    void textos() {
        QFETCH(QString, locale);
        QFETCH(QString, libre);
        QFETCH(QString, cantidad);
        QFETCH(bool, conTabla);
        QFETCH(QString, equivalencia);
        QFETCH(QString, almacen);
        QFETCH(QString, vista);
        Prueba::EstableceLocale(locale);
        const Alimento leche{"7", "Leche", Forma(libre), "ml"};
        const Ingesta ingesta{"3", "Almuerzo", "30", "3"};
        const LineaNueva n = ArmaLinea(leche, Forma(cantidad), ingesta, equivalencia, conTabla);
        QCOMPARE(n.linea.texto, Forma(almacen));
        QCOMPARE(n.textoVista, Forma(vista));
        QCOMPARE(n.linea.Celdas(), (QStringList{"7", Forma(almacen), "", Forma(cantidad), "3", "", "Almuerzo",
                                                "3", equivalencia}));
    }

    void textoGuardado() {
        QCOMPARE(TextoGuardado("Leche", "150", "ml.", "1 taza"), QStringLiteral("Leche  (150 ml.)  1 taza"));
        QCOMPARE(TextoGuardado("Leche", "2,5", "", QString()), QStringLiteral("Leche  (2,5 )  "));
    }

    // ---- The add's tests ----

    void agregado_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<bool>("conTabla");
        QTest::addColumn<QString>("alimento"); // "id;free"; empty: no food row
        QTest::addColumn<QString>("ingesta");
        QTest::addColumn<int>("rechazo");
        const int ninguno = int(Rechazo::Ninguno), cantidad = int(Rechazo::Cantidad),
                  superior = int(Rechazo::Superior), ingesta = int(Rechazo::Ingesta),
                  alimento = int(Rechazo::Alimento);
        PorLocale("vacia", [=](QTestData& d) {
            d << "" << true << "7;10"
              << "Cena" << cantidad;
        });
        PorLocale("cero", [=](QTestData& d) {
            d << "0" << false << "7;0"
              << "Cena" << cantidad;
        });
        PorLocale("negativa", [=](QTestData& d) {
            d << "-2" << false << "7;0"
              << "Cena" << cantidad;
        });
        PorLocale("dos separadores", [=](QTestData& d) {
            d << "1,2,3" << false << "7;0"
              << "Cena" << cantidad;
        });
        PorLocale("letras", [=](QTestData& d) {
            d << "12a" << false << "7;0"
              << "" << cantidad;
        });
        PorLocale("menos de uno", [=](QTestData& d) {
            d << "0,5" << true << "7;10"
              << "Cena" << ninguno;
        });
        PorLocale("igual a lo libre", [=](QTestData& d) {
            d << "12,5" << true << "7;12,5"
              << "Cena" << ninguno;
        });
        PorLocale("superior en decimales", [=](QTestData& d) {
            d << "12,7" << true << "7;12,5"
              << "" << superior;
        });
        PorLocale("sin filas con tabla", [=](QTestData& d) {
            d << "1" << true << ""
              << "Cena" << superior;
        });
        PorLocale("directa sin limite", [=](QTestData& d) {
            d << "9999" << false << "7;0"
              << "Cena" << ninguno;
        });
        PorLocale("sin ingesta", [=](QTestData& d) {
            d << "5" << false << "7;0"
              << "  " << ingesta;
        });
        PorLocale("directa sin filas", [=](QTestData& d) {
            d << "5" << false << ""
              << "Cena" << alimento;
        });
        PorLocale("alimento reservado", [=](QTestData& d) {
            d << "5" << false << "0;0"
              << "Cena" << alimento;
        });
    }
    void agregado() {
        QFETCH(QString, locale);
        QFETCH(QString, cantidad);
        QFETCH(bool, conTabla);
        QFETCH(QString, alimento);
        QFETCH(QString, ingesta);
        QFETCH(int, rechazo);
        Prueba::EstableceLocale(locale);
        std::optional<Alimento> fila;
        if (!alimento.isEmpty()) {
            const QStringList p = Forma(alimento).split(QLatin1Char(';'));
            fila = Alimento{p[0], QStringLiteral("Leche"), p[1], QStringLiteral("ml.")};
        }
        QCOMPARE(int(PruebaAgregado(Forma(cantidad), conTabla, fila, ingesta)), rechazo);
    }

    void mensajes() {
        QCOMPARE(MensajeRechazo(Rechazo::Cantidad), QStringLiteral("Ingrese Cantidad"));
        QCOMPARE(MensajeRechazo(Rechazo::Superior), QStringLiteral("Cantidad superior"));
        QCOMPARE(MensajeRechazo(Rechazo::Ingesta), QStringLiteral("Ingrese momento del dia"));
        QCOMPARE(MensajeRechazo(Rechazo::Ninguno), QString());
    }

    // ---- Moves, removals and views ----

    // Intake X lines A and B, intake Y line C, intake X line D, X before Y in the day. In the
    // view of X (A, B, D) moving B down gives A, D, B and leaves C where it was; the
    // all-intakes view then lists A, D, B under X's heading and C under Y's.
    void movimientos() {
        Almacen a;
        for (const Linea& l : {De('A', 'X'), De('B', 'X'), De('C', 'Y'), De('D', 'X')})
            a.Agrega(l);
        QCOMPARE(Vista(VistaIngesta(a, 3)), QStringLiteral("ABD"));
        QVERIFY(a.Intercambia(QStringLiteral("2"), QStringLiteral("4")));
        QCOMPARE(Textos(a.Lineas()), QStringLiteral("ADCB"));
        QCOMPARE(Vista(VistaIngesta(a, 3)), QStringLiteral("ADB"));
        QCOMPARE(Vista(VistaIngesta(a, 1)), QStringLiteral("C"));
        QCOMPARE(a.Lineas().at(3).linea, QStringLiteral("2"));
        QVERIFY(!a.Intercambia(QStringLiteral("2"), QStringLiteral("9")));
        QCOMPARE(Vista(VistaTodas(a)), QStringLiteral("[X]ADB[Y]C"));
        // The store stays sorted, so a save numbers the lines intake by intake.
        QCOMPARE(Textos(a.Lineas()), QStringLiteral("ADBC"));
    }

    // A heading wherever the intake name changes; a heading holds its name in columns 1 to
    // 5 and nothing else; lines of one place keep their order; an empty store shows nothing.
    void vistaTodas() {
        Almacen a;
        QVERIFY(VistaTodas(a).isEmpty());
        Linea sinOrden = De('E', 'Y');
        sinOrden.orden.clear();
        sinOrden.ingesta = QStringLiteral("Z");
        for (const Linea& l : {De('C', 'Y'), De('A', 'X'), sinOrden, De('D', 'Y'), De('B', 'X')})
            a.Agrega(l);
        const QVector<FilaVista> v = VistaTodas(a);
        QCOMPARE(Vista(v), QStringLiteral("[Z]E[X]AB[Y]CD"));
        QCOMPARE(v.at(0).Celdas(), (QStringList{"", "Z", "Z", "Z", "Z", "Z", "", "", ""}));
        QCOMPARE(v.at(1).Celdas().at(clLinea), QStringLiteral("3"));
        // An intake read as a number: no line for an intake that has none.
        QVERIFY(VistaIngesta(a, 7).isEmpty());
        QCOMPARE(Vista(VistaIngesta(a, 1)), QStringLiteral("ECD"));
    }

    // Three removals leave the others in order; the amounts they give back add up.
    void quitas() {
        Almacen a;
        for (const Linea& l : {De('A', 'X'), De('B', 'X'), De('C', 'Y'), De('D', 'X')})
            a.Agrega(l);
        QString devuelto = QStringLiteral("0");
        for (const char* n : {"1", "3", "4"}) {
            devuelto = Suma(devuelto, a.Busca(QString::fromLatin1(n))->cantidad);
            QVERIFY(a.Quita(QString::fromLatin1(n)));
        }
        QCOMPARE(Textos(a.Lineas()), QStringLiteral("B"));
        QCOMPARE(devuelto, QStringLiteral("30"));
        QCOMPARE(Vista(VistaTodas(a)), QStringLiteral("[X]B"));
    }

    // ---- Totals ----

    void totales_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("filas"); // "food;amount"
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QStringList>("totales"); // carbohydrate, protein, fat, kcal
        PorLocale("50 por 0,25 da 0,12", [](QTestData& d) {
            d << QStringList{"7;50"} << QStringList{"7;4;0.25"} << QStringList{"0", "0,12", "0", "0"};
        });
        PorLocale("mitades al par", [](QTestData& d) {
            d << QStringList{"7;1", "8;3"} << QStringList{"7;5;0.5", "8;5;0.5"}
              << QStringList{"0", "0", "0,02", "0"};
        });
        PorLocale("una sola vuelta de la centesima", [](QTestData& d) {
            // 1,495 × 1 / 100 = 0,01495: 0,01, not 0,0150 and then 0,02.
            d << QStringList{"7;1,495"} << QStringList{"7;11;1"} << QStringList{"0,01", "0", "0", "0"};
        });
        PorLocale("cuatro nutrientes y suma de lineas", [](QTestData& d) {
            d << QStringList{"7;200", "8;50", "7;100"}
              << QStringList{"7;1;61", "7;4;3.2", "7;5;3.3", "7;11;4.7", "7;8;43", "8;1;270", "8;11;56"}
              << QStringList{"42,1", "9,6", "9,9", "318"};
        });
        PorLocale("titulos, vacias, reservado y sin valores no suman", [](QTestData& d) {
            d << QStringList{";Almuerzo", ";", "0;100", "9;100", "7;10"} << QStringList{"0;1;100", "7;1;10"}
              << QStringList{"0", "0", "0", "1"};
        });
    }
    void totales() {
        QFETCH(QString, locale);
        QFETCH(QStringList, filas);
        QFETCH(QStringList, valores);
        QFETCH(QStringList, totales);
        Prueba::EstableceLocale(locale);
        QVector<FilaTotal> f;
        for (const QString& e : filas) {
            const QStringList p = Forma(e).split(QLatin1Char(';'));
            f.append({p.value(0), p.value(1)});
        }
        int llamadas = 0;
        QList<qint64> pedidos;
        const Totales t = Calcula(f, [&](const QList<qint64>& alimentos) {
            ++llamadas;
            pedidos = alimentos;
            return Valores(valores);
        });
        QCOMPARE((QStringList{t.hidratos.Texto(), t.proteinas.Texto(), t.grasas.Texto(), t.kcal.Texto()}),
                 (QStringList{Forma(totales[0]), Forma(totales[1]), Forma(totales[2]), Forma(totales[3])}));
        // The values of every row's food come in one read; rows without a food ask nothing.
        QCOMPARE(llamadas, 1);
        QVERIFY(!pedidos.contains(0));
    }

    void sinFilasNoLee() {
        int llamadas = 0;
        const Totales t = Calcula({{QString(), QString()}}, [&](const QList<qint64>&) {
            ++llamadas;
            return Composicion::ValoresAlimentos();
        });
        QCOMPARE(llamadas, 0);
        QVERIFY(t.kcal.EsCero());
    }

    // Totals worked from memory, step by step, against the full computation of each step's
    // rows with every value read afresh: the same figures to the last digit (or the same
    // error), each food's values read only the first time a row of it is totalled, and all
    // of them again after Olvida. A step is "food;amount" rows joined by '|'; "*" before it
    // drops what was kept first; "+" adds one row to the rows before, its share added to the
    // totals before (as an add does).
    void totalizador_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QStringList>("pedidos"); // the foods read at each step
        const QStringList valores{"7;1;61", "7;4;3.2", "7;5;3.3", "7;11;4.7", "7;8;43",   "8;1;270",
                                  "8;4;9",  "8;5;0.5", "8;11;56", "11;1;40",  "11;4;0.25"};
        PorLocale("lineas una a una", [=](QTestData& d) {
            d << valores << QStringList{"7;200", "+8;50", "+7;100,5", "+11;50", "+8;3", "+8;1"}
              << QStringList{"7", "8", "", "11", "", ""};
        });
        PorLocale("quitar, mover y cambiar una cantidad", [=](QTestData& d) {
            d << valores
              << QStringList{"7;200|8;50|11;12,5", "8;50|11;12,5", "11;12,5|8;50", "11;12,5|8;51,25",
                             "11;12,5|8;51,25|7;0,5"}
              << QStringList{"7,8,11", "", "", "", ""};
        });
        PorLocale("titulos, vacias, reservado y sin valores", [=](QTestData& d) {
            d << valores << QStringList{";Almuerzo|;|0;100|9;100", "+9;50", "+7;10", "*;Almuerzo|9;100|7;10"}
              << QStringList{"9", "", "7", "9,7"};
        });
        PorLocale("olvida y lee de nuevo", [=](QTestData& d) {
            d << valores << QStringList{"7;200|8;50", "*7;200|8;50", "+8;50"}
              << QStringList{"7,8", "7,8", ""};
        });
        PorLocale("desborde en su lugar", [=](QTestData& d) {
            d << valores
              << QStringList{"7;200", "+8;100000000000000", "7;200|8;100000000000000", "7;200", "+8;1"}
              << QStringList{"7", "8", "", "", ""};
        });
    }
    void totalizador() {
        QFETCH(QString, locale);
        QFETCH(QStringList, valores);
        QFETCH(QStringList, pasos);
        QFETCH(QStringList, pedidos);
        Prueba::EstableceLocale(locale);
        const Composicion::ValoresAlimentos catalogo = Valores(valores);
        // The foods asked, in the order asked.
        QStringList leidos;
        Totalizador memoria([&](const QList<qint64>& alimentos) {
            Composicion::ValoresAlimentos r;
            for (qint64 a : alimentos) {
                leidos << QString::number(a);
                if (catalogo.contains(a)) r.insert(a, catalogo.value(a));
            }
            return r;
        });
        const auto texto = [](const std::function<Totales()>& calcula) {
            try {
                const Totales t = calcula();
                return QStringList{t.hidratos.Texto(), t.proteinas.Texto(), t.grasas.Texto(), t.kcal.Texto()}
                    .join(QLatin1Char('|'));
            } catch (const ErrorTavelo& e) {
                return e.Descripcion();
            }
        };
        QVector<FilaTotal> filas;
        std::optional<Totales> antes;
        for (int i = 0; i < pasos.size(); ++i) {
            QString paso = Forma(pasos[i]);
            const bool olvida = paso.startsWith(QLatin1Char('*')), suma = paso.startsWith(QLatin1Char('+'));
            if (olvida || suma) paso.remove(0, 1);
            if (olvida) memoria.Olvida();
            if (!suma) filas.clear();
            for (const QString& e : paso.split(QLatin1Char('|'))) {
                const QStringList p = e.split(QLatin1Char(';'));
                filas.append({p.value(0), p.value(1)});
            }
            leidos.clear();
            const QString esperado =
                texto([&] { return Calcula(filas, [&](const QList<qint64>&) { return catalogo; }); });
            const QString obtenido = texto([&] {
                if (!suma || !antes) return memoria.Calcula(filas);
                Totales t = *antes;
                Suma(t, memoria.AporteDe(filas.last()));
                return t;
            });
            QCOMPARE(obtenido, esperado);
            QCOMPARE(leidos.join(QLatin1Char(',')), pedidos.value(i));
            antes.reset();
            if (!obtenido.contains(QLatin1String("Desbordamiento"))) antes = memoria.Calcula(filas);
        }
    }

    void totalIngesta_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("porcentaje");
        QTest::addColumn<QString>("calorias");
        QTest::addColumn<QString>("total");
        PorLocale("25 de 800", [](QTestData& d) {
            d << "25"
              << "800"
              << "200,00";
        });
        PorLocale("mitad al par", [](QTestData& d) {
            d << "12,5"
              << "1"
              << "0,12";
        });
        PorLocale("sin miles", [](QTestData& d) {
            d << "100"
              << "2345,6"
              << "2345,60";
        });
        PorLocale("dos decimales", [](QTestData& d) {
            d << "33,3"
              << "1234,5"
              << "411,09";
        });
        PorLocale("tabla directa", [](QTestData& d) {
            d << "25"
              << "0"
              << "0";
        });
        PorLocale("sin porcentaje", [](QTestData& d) {
            d << "0"
              << "800"
              << "0";
        });
        PorLocale("vacios", [](QTestData& d) {
            d << ""
              << ""
              << "0";
        });
    }
    void totalIngesta() {
        QFETCH(QString, locale);
        QFETCH(QString, porcentaje);
        QFETCH(QString, calorias);
        QFETCH(QString, total);
        Prueba::EstableceLocale(locale);
        QCOMPARE(TotalIngesta(Forma(porcentaje), Forma(calorias)), Forma(total));
    }
};

QTEST_GUILESS_MAIN(TestDistribucion)
#include "tst_distribucion.moc"
