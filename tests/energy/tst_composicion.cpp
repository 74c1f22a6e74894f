// The composition table's figures on a comma and on a point workstation: line nutrients,
// totals, indices, nutrient totals and their marks, the intake column and the layouts.
// Cases are written as a comma workstation shows them; on the point workstation every '.'
// and ',' of the texts trade places.
#include "energy/comparacion.h"
#include "energy/composicion.h"
#include "tests/common/locales.h"
#include "tests/common/prueba.h"
#include "tests/energy/composicion_prueba.h"
#include "tests/energy/porlineas_prueba.h"

#include <QtTest>

using namespace Composicion;
using Comparacion::Marca;
using ComposicionPrueba::Lineas;
using ComposicionPrueba::Opcional;
using ComposicionPrueba::Valores;
using Prueba::Forma;
using Prueba::PorLocale;

// Each test pairs a data function, which lists cases as compact texts split by ';', with a body
// that sets the locale, turns the texts into the structures of Composicion or Comparacion and
// compares the results as displayed strings. Forma gives a text its shape for the current locale,
// so the locale has to be set before any call to it.
class TestComposicion : public QObject {
    Q_OBJECT
  private slots:
    // Lines are "food;quantity;protector", optionally followed by the four cells already shown.
    // Values are "food;nutrient;amount per 100", with a point as the decimal sign. Nutrient 11
    // feeds the carbohydrate cell, 4 protein, 5 fat and 1 kcal. The totals start with the quantity
    // and then follow the order of the cells.
    void calcula_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QStringList>("valores");
        // Per line "hidratos;proteinas;grasas;kcal" as shown afterwards.
        QTest::addColumn<QStringList>("celdas");
        QTest::addColumn<QStringList>("totales");
        // Cociente, densidad, anticetógeno, % protectores; "-" when left as shown.
        QTest::addColumn<QStringList>("indices");

        const QStringList unaLinea = {"7;100;NO"};
        // Each line's 1,004 is rounded to 1,00 before adding, so the total is 2,00; adding the raw
        // values would give 2,008 and show 2,01. The lambda fills the columns after the locale.
        PorLocale("lineas redondeadas antes de sumar", [](QTestData& d) {
            d << QStringList{"1;100;NO", "2;100;NO"} << QStringList{"1;11;1.004", "2;11;1.004"}
              << QStringList{"1,00;;;", "1,00;;;"} << QStringList{"200", "2,00", "0,00", "0,00", "0,00"}
              << QStringList{"-", "-", "-", "-"};
        });
        // The quantity total shows just the decimals it has, 152,5, while the kcal total has two,
        // 152,50. With no carbohydrate, protein or fat the anticetógeno has a zero denominator and
        // is left as shown.
        PorLocale("cantidad total en forma plana", [](QTestData& d) {
            d << QStringList{"1;150;NO", "2;2,5;NO"} << QStringList{"1;1;100", "2;1;100"}
              << QStringList{";;;150,00", ";;;2,50"} << QStringList{"152,5", "0,00", "0,00", "0,00", "152,50"}
              << QStringList{"1,00", "1,00", "-", "0,00"};
        });
        // 823 × 150 / 100 = 1.234,50, so a total with a thousands separator must still be read
        // back as a number for the indices. Cociente is quantity over kcal, 150 / 1234,5 = 0,12,
        // and densidad is the inverse, 8,23.
        PorLocale("totales con miles", [](QTestData& d) {
            d << QStringList{"1;150;SI"} << QStringList{"1;1;823", "1;11;40", "1;4;10", "1;5;30"}
              << QStringList{"60,00;15,00;45,00;1.234,50"}
              << QStringList{"150", "60,00", "15,00", "45,00", "1.234,50"}
              // (0,9 × 45 + 0,42 × 15) / (60 + 0,1 × 45 + 0,58 × 15) = 46,8 / 73,2
              << QStringList{"0,12", "8,23", "0,64", "100,00"};
        });
        // Cociente is 300 / 500 = 0,60 and densidad 500 / 300 = 1,67. The 400 kcal of the
        // protective line come from 200 × 200 / 100.
        PorLocale("indices", [](QTestData& d) {
            d << QStringList{"1;200;SI", "2;100;NO"}
              << QStringList{"1;11;25", "1;4;10", "1;5;5", "1;1;200", "2;1;100"}
              << QStringList{"50,00;20,00;10,00;400,00", ";;;100,00"}
              << QStringList{"300", "50,00", "20,00", "10,00", "500,00"}
              // 17,4 / 62,6; 400 / 500 of protective foods
              << QStringList{"0,60", "1,67", "0,28", "80,00"};
        });
        // Each line has 100 kcal, and the lower-case, empty and trailing-blank flags don't count,
        // so 100 of 500 gives 20 %. The flag must not be trimmed or compared without regard to
        // case.
        PorLocale("solo SI exacto es protector", [](QTestData& d) {
            d << QStringList{"1;100;SI", "1;100;si", "1;100;", "1;100;NO", "1;100;SI "}
              << QStringList{"1;1;100"}
              << QStringList{";;;100,00", ";;;100,00", ";;;100,00", ";;;100,00", ";;;100,00"}
              << QStringList{"500", "0,00", "0,00", "0,00", "500,00"}
              << QStringList{"1,00", "1,00", "-", "20,00"};
        });
        // The tie 0,49995 goes to the even neighbour, 0,5000. Without that intermediate rounding,
        // 0,49995 / 100 = 0,0049995 would show 0,00.
        PorLocale("producto a cuatro decimales a la par", [](QTestData& d) {
            // 0,9999 × 0,5 = 0,49995 is 0,5000 at four decimals, then 0,005 shows 0,01.
            d << QStringList{"1;0,9999;NO"} << QStringList{"1;11;0.5"} << QStringList{"0,01;;;"}
              << QStringList{"0,9999", "0,01", "0,00", "0,00", "0,00"} << QStringList{"-", "-", "-", "-"};
        });
        // With 0 kcal all four indices are left alone, even the anticetógeno, whose own
        // denominator, 10 + 0,58 × 5 = 12,9, is not zero.
        PorLocale("sin energia los indices quedan", [unaLinea](QTestData& d) {
            d << unaLinea << QStringList{"7;11;10", "7;4;5"} << QStringList{"10,00;5,00;;"}
              << QStringList{"100", "10,00", "5,00", "0,00", "0,00"} << QStringList{"-", "-", "-", "-"};
        });
        // The counterpart of the case above: there is energy, so 100 / 50 = 2,00 and 50 / 100 =
        // 0,50 are computed, and just the index with the zero denominator is skipped. Nutrients
        // the food lacks leave their cells empty yet total 0,00.
        PorLocale("denominador cero deja el anticetogeno", [unaLinea](QTestData& d) {
            d << unaLinea << QStringList{"7;1;50"} << QStringList{";;;50,00"}
              << QStringList{"100", "0,00", "0,00", "0,00", "50,00"}
              << QStringList{"2,00", "0,50", "-", "0,00"};
        });
        // A quantity of 0 is a valid number: the line shows 0,00 and not a blank, and adds
        // nothing, so every index depends on the second line alone.
        PorLocale("cantidad cero cuenta cero", [](QTestData& d) {
            d << QStringList{"7;0;NO", "8;50;NO"} << QStringList{"7;1;300", "8;1;100"}
              << QStringList{";;;0,00", ";;;50,00"} << QStringList{"50", "0,00", "0,00", "0,00", "50,00"}
              << QStringList{"1,00", "1,00", "-", "0,00"};
        });
        // The kept "x" in the last kcal cell stays on screen but adds 0 to the total. With the
        // kcal total at 0, the indices are left too.
        PorLocale("celdas vacias o ilegibles valen cero", [](QTestData& d) {
            // A food that lacked a value for the kcal keeps its cell as it was; a quantity
            // that is no number counts 0.
            d << QStringList{"7;100;NO;;;;", "8;1,2,3;NO", "9;abc;NO;;;;x"}
              << QStringList{"7;11;10", "8;11;10", "8;1;10", "9;11;10"}
              << QStringList{"10,00;;;", "0,00;;;0,00", "0,00;;;x"}
              << QStringList{"100", "10,00", "0,00", "0,00", "0,00"} << QStringList{"-", "-", "-", "-"};
        });
        // A row without a food number is skipped whole: its 9,99 stays in the cell but not in the
        // total. The totals then read a bare "0", unlike the "0,00" that appears once a line has
        // been added.
        PorLocale("fila vacia no cuenta", [](QTestData& d) {
            d << QStringList{";;;9,99;;;"} << QStringList{"7;11;10"} << QStringList{"9,99;;;"}
              << QStringList{"0", "0", "0", "0", "0"} << QStringList{"-", "-", "-", "-"};
        });
        // Two lines of the same food are computed apart, each from its own quantity: 3,3 × 100 /
        // 100 = 3,30 and 3,3 × 50 / 100 = 1,65, together 4,95.
        PorLocale("alimento repetido", [](QTestData& d) {
            d << QStringList{"7;100;NO", "7;50;NO"} << QStringList{"7;4;3.3"}
              << QStringList{";3,30;;", ";1,65;;"} << QStringList{"150", "0,00", "4,95", "0,00", "0,00"}
              << QStringList{"-", "-", "-", "-"};
        });
        // Food 7 has a value just for nutrient 2, which feeds none of the four cells, and food 8
        // is on no line. The cells keep 1, 2, 3 and 4, and they still count in totals and indices:
        // 100 / 4 = 25,00, and (0,9 × 3 + 0,42 × 2) / (1 + 0,1 × 3 + 0,58 × 2) = 3,54 / 2,46 =
        // 1,44.
        PorLocale("alimento sin valores y otros nutrientes", [](QTestData& d) {
            d << QStringList{"7;100;NO;1;2;3;4"} << QStringList{"7;2;50", "8;11;1"} << QStringList{"1;2;3;4"}
              << QStringList{"100", "1,00", "2,00", "3,00", "4,00"}
              << QStringList{"25,00", "0,04", "1,44", "0,00"};
        });
    }
    void calcula() {
        QFETCH(QString, locale);
        QFETCH(QStringList, lineas);
        QFETCH(QStringList, valores);
        QFETCH(QStringList, celdas);
        QFETCH(QStringList, totales);
        QFETCH(QStringList, indices);
        Prueba::EstableceLocale(locale);
        const Resultado r = Calcula(Lineas(lineas), Valores(valores));
        // Gathers the cells of each line in the order of the "celdas" column, so a mismatch shows
        // the whole line at once.
        QStringList vistas;
        for (const Linea& l : r.lineas)
            vistas << QStringList{l.hidratos, l.proteinas, l.grasas, l.kcal}.join(QLatin1Char(';'));
        QCOMPARE(vistas, Forma(celdas));
        QCOMPARE(r.totales, Forma(totales));
        // The indices are optional: a missing one means the screen keeps what it shows, and it
        // appears here as "-".
        const QStringList vistos = {Opcional(r.cociente), Opcional(r.densidad), Opcional(r.anticetogeno),
                                    Opcional(r.protectores)};
        QCOMPARE(vistos, Forma(indices));
        // Computed line by line as the screen does, the same figures.
        PorLineasPrueba::Compara(PorLineasPrueba::Tabla(Valores(valores), {}), Lineas(lineas),
                                 Valores(valores), {}, PorLineasPrueba::OtrasCantidades);
    }

    // Covers the nutrient grid, where each row adds up one nutrient over all the lines and is
    // marked against its intake. Lines and values are written as in calcula_data.
    void calculaComponentes_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QStringList>("valores");
        // Per grid row "id;total;intake" before the recomputation.
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QStringList>("totales");
        // V green, N orange, - none.
        QTest::addColumn<QString>("marcas");

        // Rounding once at the end would give 0,015 and show 0,02, so the order of adding and
        // rounding matters. The mark is N because 0,03 is below the minimum of 25,0.
        PorLocale("redondeo tras cada suma", [](QTestData& d) {
            // Three contributions of 0,005 go through 0,01 and 0,02 to 0,03.
            d << QStringList{"7;1;NO", "7;1;NO", "7;1;NO"} << QStringList{"7;3;0.5"}
              << QStringList{"3;0;25,0"} << QStringList{"0,03"} << "N";
        });
        // Without the step at four decimals the contribution would show 0,00. The intake is 0,0,
        // which a minimum nutrient meets.
        PorLocale("aporte a cuatro decimales", [](QTestData& d) {
            // 0,01 × 49,9995 / 100 = 0,00499995 is 0,0050 at four decimals: 0,01.
            d << QStringList{"7;49,9995;NO"} << QStringList{"7;3;0.01"} << QStringList{"3;0;0,0"}
              << QStringList{"0,01"} << "V";
        });
        // The old total of 9 is replaced in every row. Nutrient 4 adds 15 + 5 = 20,00 and meets
        // its 20,0; nutrient 5 reaches 30,00, under its maximum of 35,0; nutrient 14 has 0,40 over
        // a maximum of 0,0 and fails. Nutrient 99 has no row and is ignored, and 33 has no value
        // and totals 0,00.
        PorLocale("totales con miles y marcas", [](QTestData& d) {
            d << QStringList{"7;150;NO", "8;100;NO"}
              << QStringList{"7;1;823", "7;4;10", "7;5;20", "8;4;5", "8;99;1000", "8;14;0.4"}
              << QStringList{"1;9;2.000,0", "4;9;20,0", "5;9;35,0", "14;9;0,0", "33;9;90"}
              << QStringList{"1.234,50", "20,00", "30,00", "0,40", "0,00"} << "NVVNN";
        });
        // The grid's trailing row has no nutrient, so it gets neither a total nor a mark; the
        // empty food line likewise adds nothing.
        PorLocale("la fila vacia queda", [](QTestData& d) {
            d << QStringList{"7;100;NO", ";;"} << QStringList{"7;4;2"} << QStringList{"4;0;2,0", ";;"}
              << QStringList{"2,00", ""} << "V-";
        });
        // Old totals such as 12,34 must fall to 0,00 when the last line goes. Zero against zero
        // passes for nutrient 4, a minimum, and fails for 5, a maximum, which has to be strictly
        // below.
        PorLocale("sin lineas todo cero", [](QTestData& d) {
            d << QStringList{";;"} << QStringList{} << QStringList{"4;12,34;0,0", "5;1,00;0,0", "8;3;1.500,0"}
              << QStringList{"0,00", "0,00", "0,00"} << "VNV";
        });
        // The unreadable line adds 0 and does not stop the sum: the second gives 10 × 10 / 100 =
        // 1,00.
        PorLocale("cantidad ilegible aporta cero", [](QTestData& d) {
            d << QStringList{"7;x;NO", "7;10;NO"} << QStringList{"7;4;10"} << QStringList{"4;0;0,0"}
              << QStringList{"1,00"} << "V";
        });
    }
    void calculaComponentes() {
        QFETCH(QString, locale);
        QFETCH(QStringList, lineas);
        QFETCH(QStringList, valores);
        QFETCH(QStringList, filas);
        QFETCH(QStringList, totales);
        QFETCH(QString, marcas);
        Prueba::EstableceLocale(locale);
        QVector<FilaNutriente> f;
        // Total and intake pass through Forma because the calculation reads them as the grid shows
        // them. value() gives an empty text for a missing field, so a short entry is harmless.
        for (const QString& e : filas) {
            const QStringList p = Forma(e).split(QLatin1Char(';'));
            f.append({p.value(0), p.value(1), p.value(2)});
        }
        const ResultadoComponentes r = CalculaComponentes(Lineas(lineas), f, Valores(valores));
        QCOMPARE(r.totales, Forma(totales));
        QString vistas;
        // Writes one letter per row, so the whole column of marks is compared as a single word in
        // row order.
        for (Marca m : r.marcas)
            vistas += m == Marca::Cumple     ? QLatin1Char('V')
                      : m == Marca::NoCumple ? QLatin1Char('N')
                                             : QLatin1Char('-');
        QCOMPARE(vistas, marcas);
        // Repeats the line-by-line comparison of calcula, here with the nutrient rows taking part.
        PorLineasPrueba::Compara(PorLineasPrueba::Tabla(Valores(valores), f), Lineas(lineas),
                                 Valores(valores), f, PorLineasPrueba::OtrasCantidades);
    }

    // The add takes one number above 0; the grid's editor refuses what is no number or
    // negative when it is left.
    void cantidades_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("agrega");
        QTest::addColumn<QString>("rechazo");
        // The two answers are independent. Zero, an empty text and blanks are not added, yet the
        // editor lets them pass without a message. "0,00004" is above 0 but becomes 0 at four
        // decimals, so it is not added either. "-0" is not negative, so it gets no message.
        const struct {
            const char* caso;
            const char* texto;
            bool agrega;
            const char* rechazo;
        } casos[] = {
            {"menor que uno", "0,5", true, ""},
            {"entero", "150", true, ""},
            {"con miles", "1.234,5", true, ""},
            {"cero", "0", false, ""},
            {"cero con decimales", "0,00", false, ""},
            {"debajo de cuatro decimales", "0,00004", false, ""},
            {"vacia", "", false, ""},
            {"blancos", "  ", false, ""},
            {"letras", "abc", false, "Número no válido"},
            {"dos separadores", "1,2,3", false, "Número no válido"},
            {"numero y letras", "5g", false, "Número no válido"},
            {"negativo", "-2", false, "Número negativo no válido"},
            {"menos cero", "-0", false, ""},
        };
        // Crosses every case with every locale and puts both in the row name, which keeps the
        // names distinct and tells which workstation failed.
        for (const auto& c : casos)
            for (const char* l : Prueba::LocalesNumeros)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(c.caso), QLatin1String(l))))
                    << QString::fromLatin1(l) << QString::fromLatin1(c.texto) << c.agrega
                    << QString::fromUtf8(c.rechazo);
    }
    void cantidades() {
        QFETCH(QString, locale);
        QFETCH(QString, texto);
        QFETCH(bool, agrega);
        QFETCH(QString, rechazo);
        Prueba::EstableceLocale(locale);
        QCOMPARE(CantidadParaAgregar(Forma(texto)), agrega);
        // The expected message is compared as written, without Forma: it holds no figures to
        // adapt.
        QCOMPARE(RechazoCantidad(Forma(texto)), rechazo);
    }

    // Nutrients 5, 6, 7, 8, 9 and 14 are maxima and comply when the total is strictly below the
    // intake; the other numbers used here are minima and comply when it is equal or above. So
    // 56,00 against 56,0 passes for nutrient 4, while 35,00 against 35,0 fails for 5.
    void marcaIDR_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("ingesta");
        QTest::addColumn<int>("marca");
        // The marks travel as int, a type the test columns take without registering the enum.
        const int V = int(Marca::Cumple), N = int(Marca::NoCumple);
        const struct {
            const char* caso;
            const char* id;
            const char* total;
            const char* ingesta;
            int marca;
        } casos[] = {
            {"minimo igual cumple", "4", "56,00", "56,0", V},
            {"minimo debajo no cumple", "4", "55,99", "56,0", N},
            {"maximo igual no cumple", "5", "35,00", "35,0", N},
            {"maximo debajo cumple", "5", "34,99", "35,0", V},
            {"limites maximos", "6", "1,00", "2,0", V},
            {"limite 7", "7", "300,00", "300", N},
            {"limite 8", "8", "2.300,01", "2.300,0", N},
            {"limite 9", "9", "0,00", "0,5", V},
            {"limite 14", "14", "0,00", "0,0", N},
            {"13 es minimo", "13", "0,00", "0,0", V},
            {"sin ingesta el minimo cumple", "33", "0,00", "0,0", V},
            {"con miles", "1", "2.000,00", "2.000,0", V},
            {"forma de la categoria", "15", "999,99", "1000", N},
            {"decimales de la categoria", "5", "0,80", "0,9", V},
            {"ingesta ilegible vale cero", "4", "0,00", "n/d", V},
            {"fila sin nutriente", "", "0,00", "0,0", int(Marca::Ninguna)},
        };
        // Total and intake may differ in shape, as in "999,99" against "1000", because they are
        // compared as numbers and not as texts.
        for (const auto& c : casos)
            for (const char* l : Prueba::LocalesNumeros)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(c.caso), QLatin1String(l))))
                    << QString::fromLatin1(l) << QString::fromLatin1(c.id) << QString::fromUtf8(c.total)
                    << QString::fromUtf8(c.ingesta) << c.marca;
    }
    void marcaIDR() {
        QFETCH(QString, locale);
        QFETCH(QString, id);
        QFETCH(QString, total);
        QFETCH(QString, ingesta);
        QFETCH(int, marca);
        Prueba::EstableceLocale(locale);
        QCOMPARE(int(Comparacion::MarcaIDR(id, Forma(total), Forma(ingesta))), marca);
    }

    // The key has two parts. Just the exact text "VARON" gives V, so "Varon", "VARON " and no
    // patient at all give M. The age is read with its blanks trimmed, " 70 " being 70, and an
    // empty or unreadable one is 0.
    void claveDelPaciente_data() {
        QTest::addColumn<QString>("sexo");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("edad");
        QTest::addColumn<int>("numero");
        QTest::newRow("varon") << "VARON"
                               << "V"
                               << "19" << 19;
        QTest::newRow("mujer") << "MUJER"
                               << "M"
                               << "0" << 0;
        QTest::newRow("sin paciente") << ""
                                      << "M"
                                      << "" << 0;
        QTest::newRow("solo VARON exacto") << "Varon"
                                           << "M"
                                           << " 70 " << 70;
        QTest::newRow("con blanco") << "VARON "
                                    << "M"
                                    << "x" << 0;
    }
    // No locale is set, as neither the letter nor the whole-number age depends on separators.
    void claveDelPaciente() {
        QFETCH(QString, sexo);
        QFETCH(QString, letra);
        QFETCH(QString, edad);
        QFETCH(int, numero);
        QCOMPARE(Comparacion::LetraSexo(sexo), letra);
        QCOMPARE(Comparacion::EdadClave(edad), numero);
    }

    // Two columns are built from the same rows: the default one, with thousands and one decimal,
    // and the one of a chosen category, in plain form. Neither filters the rows by category; that
    // has to be done before they are passed in.
    void columnaDeIngestas_data() {
        QTest::addColumn<QString>("locale");
        // "id;valor;categoria" in the order read.
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QStringList>("porDefecto");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QStringList>("deCategoria");
        // Grid rows: nutrients 1, 4 and 33 and the trailing empty row.
        PorLocale("la ultima fila gana", [](QTestData& d) {
            // Nutrient 4 is read twice, and 56 replaces 46 because it comes later, so the reading
            // order decides. Nutrient 33 has no row and gets a zero.
            d << QStringList{"4;46;Embarazo", "1;2000;General", "4;56;General"}
              << QStringList{"2.000,0", "56,0", "0,0", ""} << "General" << QStringList{"2000", "56", "0", ""};
        });
        // The stored 1234.56 becomes 1.234,6 by default and 1234,56 by category; 0.95 becomes 1,0
        // and 0,95. The category returned is that of the last row read, Lactancia.
        PorLocale("decimales guardados con punto", [](QTestData& d) {
            d << QStringList{"33;0.95;General", "1;1234.56;Lactancia"}
              << QStringList{"1.234,6", "0,0", "1,0", ""} << "Lactancia"
              << QStringList{"1234,56", "0", "0,95", ""};
        });
        // With nothing read, the rows with a nutrient still get zeros, the row without one stays
        // empty and the category is empty.
        PorLocale("sin filas", [](QTestData& d) {
            d << QStringList{} << QStringList{"0,0", "0,0", "0,0", ""} << ""
              << QStringList{"0", "0", "0", ""};
        });
        // Nutrient 2 is not in the grid, so its 3000 goes nowhere, but its row still supplies the
        // category.
        PorLocale("nutriente que la grilla no lista", [](QTestData& d) {
            d << QStringList{"2;3000;General"} << QStringList{"0,0", "0,0", "0,0", ""} << "General"
              << QStringList{"0", "0", "0", ""};
        });
    }
    void columnaDeIngestas() {
        QFETCH(QString, locale);
        QFETCH(QStringList, filas);
        QFETCH(QStringList, porDefecto);
        QFETCH(QString, categoria);
        QFETCH(QStringList, deCategoria);
        Prueba::EstableceLocale(locale);
        QVector<Comparacion::Ingesta> ingestas;
        // These fields are split without Forma: they stand for stored values, whose decimal sign
        // is a point whatever the locale.
        for (const QString& e : filas) {
            const QStringList p = e.split(QLatin1Char(';'));
            ingestas.append({p.at(0), p.at(1), p.at(2)});
        }
        const QStringList ids = {"1", "4", "33", ""};
        const auto r = Comparacion::IngestasPorDefecto(ids, ingestas);
        QCOMPARE(r.columna, Forma(porDefecto));
        QCOMPARE(r.categoria, categoria);
        QCOMPARE(Comparacion::IngestasDeCategoria(ids, ingestas), Forma(deCategoria));
    }

    // The nutrient grid keeps a trailing empty row with fewer than two nutrients.
    void filasDeNutrientes_data() {
        // The grid never has fewer than two nutrient rows filled without the blank one: 0
        // nutrients give 1 row, 1 gives 2, 2 give 2 and 3 give 3. By category the name drops its
        // unit and the intake starts as "0" and not "0,0".
        QTest::addColumn<int>("nutrientes");
        QTest::addColumn<bool>("porCategoria");
        QTest::addColumn<QStringList>("primera");
        QTest::addColumn<int>("filas");
        const QStringList vacia(6, QString());
        QTest::newRow("ninguno") << 0 << false << vacia << 1;
        QTest::newRow("uno") << 1 << false << QStringList{"4", "Proteínas (grs.)", "0", "1", "", "0,0"} << 2;
        QTest::newRow("dos") << 2 << false << QStringList{"4", "Proteínas (grs.)", "0", "1", "", "0,0"} << 2;
        QTest::newRow("uno por categoria")
            << 1 << true << QStringList{"4", "Proteínas", "0", "1", "", "0"} << 2;
        QTest::newRow("tres por categoria")
            << 3 << true << QStringList{"4", "Proteínas", "0", "1", "", "0"} << 3;
    }
    void filasDeNutrientes() {
        QFETCH(int, nutrientes);
        QFETCH(bool, porCategoria);
        QFETCH(QStringList, primera);
        QFETCH(int, filas);
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        const QVector<Nutriente> todos = {{"4", "Proteínas", "grs.", "1"},
                                          {"8", "Sodio", "mlgrs.", "2"},
                                          {"33", "Vitamina C", "mlgrs.", "3"}};
        const auto r = FilasNutrientes(todos.mid(0, nutrientes), porCategoria);
        // Compares the size first: a failed QCOMPARE leaves the function, so first() and last()
        // are not reached on an empty result.
        QCOMPARE(r.size(), filas);
        QCOMPARE(r.first(), primera);
        if (nutrientes < 2) QCOMPARE(r.last(), QStringList(6, QString()));
    }
};

// Nothing here opens a window, so the test runs with a plain core application and needs no
// display.
QTEST_GUILESS_MAIN(TestComposicion)
#include "tst_composicion.moc"
