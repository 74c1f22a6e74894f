// The anthropometric indices and their classes, without a window, on a comma and a point
// workstation: every band edge, the rounding, and the cells a pass leaves as they were.
#include "anthropometry/indices.h"
#include "core/base/error.h"
#include "tests/anthropometry/antropometria_prueba.h"
#include "tests/common/prueba.h"

#include <QLocale>
#include <QtTest>

using namespace Antropometria;
using AntropometriaPrueba::kLocales;
using AntropometriaPrueba::W;

namespace {

// Gives the mark a readable name for failure messages. The words also have to match the third
// field of the expected rows in kPasadas, which pasada compares with this text.
const char* NombreMarca(Marca m) {
    switch (m) {
    case Marca::SinCambio:
        return "sin cambio";
    case Marca::Quita:
        return "quita";
    case Marca::Verde:
        return "verde";
    case Marca::Amarilla:
        return "amarilla";
    case Marca::Naranja:
        return "naranja";
    case Marca::Roja:
        return "roja";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new mark is not handled.
    return "?";
}

// One cell to classify and what must come of it. The texts are UTF-8 and are converted when the
// case runs.
struct CasoClase {
    const char* nombre;
    const char* codigo;
    const char* sexo;
    // Passes through W before use, so the same case serves workstations with either decimal sign.
    const char* valor; // the cell's value, point form
    // An empty text means that the class is cleared. That differs from being left alone, which
    // shows as the "antes" that clases puts in the cell beforehand.
    const char* clase;
    // The row starts with SinCambio, so expecting SinCambio means that the classifier set no mark,
    // while Quita is an explicit order to remove it.
    Marca marca;
    // Filled where the classifier rewrites the cell: an overweight of -12.5 becomes "0", and so
    // does an empty one.
    const char* valorDespues; // null: unchanged
};

// The cases sit in pairs on both sides of an edge, because the edges do not all close on the same
// side. A body-mass index of 25 already belongs to the upper band, while a man's fat of 25 still
// belongs to the lower one and 25.1 crosses. For CC a larger number means a smaller frame: in a
// man 10.5 is "Pequeña" and 9.5 is "Grande". The sex has to be exactly "VARON" for the man's
// bands: "varon" with 10.5 gives "Mediana", as for a woman.
const CasoClase kClases[] = {
    {"IMC 0", "IMC", "VARON", "0", "", Marca::Quita, nullptr},
    {"IMC vacío", "IMC", "VARON", "", "", Marca::Quita, nullptr},
    {"IMC 18,4", "IMC", "VARON", "18.4", "Bajo Peso", Marca::Amarilla, nullptr},
    {"IMC 18,5", "IMC", "VARON", "18.5", "Peso Normal", Marca::Verde, nullptr},
    {"IMC 24,9", "IMC", "MUJER", "24.9", "Peso Normal", Marca::Verde, nullptr},
    {"IMC 25", "IMC", "MUJER", "25", "Sobrepeso", Marca::Naranja, nullptr},
    {"IMC 29,9", "IMC", "VARON", "29.9", "Sobrepeso", Marca::Naranja, nullptr},
    {"IMC 30", "IMC", "VARON", "30", "Obesidad 1º", Marca::Roja, nullptr},
    {"IMC 34,9", "IMC", "VARON", "34.9", "Obesidad 1º", Marca::Roja, nullptr},
    {"IMC 35", "IMC", "VARON", "35", "Obesidad 2º", Marca::Roja, nullptr},
    {"IMC 39,9", "IMC", "VARON", "39.9", "Obesidad 2º", Marca::Roja, nullptr},
    {"IMC 40", "IMC", "VARON", "40", "Obesidad Mórbida", Marca::Roja, nullptr},
    {"IMC 40,0", "IMC", "MUJER", "40.0", "Obesidad Mórbida", Marca::Roja, nullptr},

    {"CC hombre 0", "CC", "VARON", "0", "", Marca::SinCambio, nullptr},
    {"CC hombre vacío", "CC", "VARON", "", "", Marca::SinCambio, nullptr},
    {"CC hombre 10,5", "CC", "VARON", "10.5", "Pequeña", Marca::SinCambio, nullptr},
    {"CC hombre 10,4", "CC", "VARON", "10.4", "Mediana", Marca::SinCambio, nullptr},
    {"CC hombre 9,6", "CC", "VARON", "9.6", "Mediana", Marca::SinCambio, nullptr},
    {"CC hombre 9,5", "CC", "VARON", "9.5", "Grande", Marca::SinCambio, nullptr},
    {"CC mujer 11,1", "CC", "MUJER", "11.1", "Pequeña", Marca::SinCambio, nullptr},
    {"CC mujer 11", "CC", "MUJER", "11", "Mediana", Marca::SinCambio, nullptr},
    {"CC mujer 10,1", "CC", "MUJER", "10.1", "Mediana", Marca::SinCambio, nullptr},
    {"CC mujer 10", "CC", "MUJER", "10", "Grande", Marca::SinCambio, nullptr},
    {"CC varon en minúsculas es mujer", "CC", "varon", "10.5", "Mediana", Marca::SinCambio, nullptr},
    {"CC sexo vacío es mujer", "CC", "", "10.05", "Grande", Marca::SinCambio, nullptr},

    {"%PI 0", "%PI", "VARON", "0", "", Marca::Quita, nullptr},
    {"%PI 74,9", "%PI", "VARON", "74.9", "Desnutrición Severa", Marca::Amarilla, nullptr},
    {"%PI 75", "%PI", "VARON", "75", "Desnutrición Moderada", Marca::Amarilla, nullptr},
    {"%PI 84,5", "%PI", "VARON", "84.5", "Desnutrición Moderada", Marca::Amarilla, nullptr},
    {"%PI 85", "%PI", "VARON", "85", "Desnutrición Leve", Marca::Amarilla, nullptr},
    {"%PI 89,9", "%PI", "VARON", "89.9", "Desnutrición Leve", Marca::Amarilla, nullptr},
    {"%PI 90", "%PI", "VARON", "90", "Normal o Estandar", Marca::Verde, nullptr},
    {"%PI 109,9", "%PI", "VARON", "109.9", "Normal o Estandar", Marca::Verde, nullptr},
    {"%PI 110", "%PI", "VARON", "110", "Sobrepeso", Marca::Naranja, nullptr},
    {"%PI 119,9", "%PI", "VARON", "119.9", "Sobrepeso", Marca::Naranja, nullptr},
    {"%PI 120", "%PI", "VARON", "120", "Obesidad 1º", Marca::Roja, nullptr},
    {"%PI 139,9", "%PI", "VARON", "139.9", "Obesidad 1º", Marca::Roja, nullptr},
    {"%PI 140", "%PI", "VARON", "140", "Obesidad 2º", Marca::Roja, nullptr},
    {"%PI 179,9", "%PI", "VARON", "179.9", "Obesidad 2º", Marca::Roja, nullptr},
    {"%PI 180", "%PI", "VARON", "180", "Obesidad Mórbida", Marca::Roja, nullptr},

    {"%MG hombre 25", "%MG", "VARON", "25", "No presenta Obesidad", Marca::Verde, nullptr},
    {"%MG hombre 25,1", "%MG", "VARON", "25.1", "Obesidad", Marca::Roja, nullptr},
    {"%MG mujer 25,1", "%MG", "MUJER", "25.1", "No presenta Obesidad", Marca::Verde, nullptr},
    {"%MG mujer 30", "%MG", "MUJER", "30", "No presenta Obesidad", Marca::Verde, nullptr},
    {"%MG mujer 30,1", "%MG", "MUJER", "30.1", "Obesidad", Marca::Roja, nullptr},
    {"%MG vacío", "%MG", "VARON", "", "No presenta Obesidad", Marca::Verde, ""},
    {"%MG 0", "%MG", "MUJER", "0", "No presenta Obesidad", Marca::Verde, nullptr},

    {"%Sobre negativo", "%Sobre", "VARON", "-12.5", "No Presenta", Marca::Verde, "0"},
    {"%Sobre 0", "%Sobre", "VARON", "0", "No Presenta", Marca::Verde, "0"},
    {"%Sobre vacío", "%Sobre", "VARON", "", "No Presenta", Marca::Verde, "0"},
    {"%Sobre 0,1", "%Sobre", "VARON", "0.1", "Sobrepeso", Marca::Naranja, nullptr},
    {"%Sobre 20", "%Sobre", "VARON", "20", "Sobrepeso", Marca::Naranja, nullptr},
    {"%Sobre 20,1", "%Sobre", "MUJER", "20.1", "Obesidad Media", Marca::Roja, nullptr},
    {"%Sobre 29,9", "%Sobre", "MUJER", "29.9", "Obesidad Media", Marca::Roja, nullptr},
    {"%Sobre 30", "%Sobre", "MUJER", "30", "Obesidad Grave", Marca::Roja, nullptr},

    {"RCC hombre 0,96", "RCC", "VARON", "0.96", "Obesidad Androide", Marca::SinCambio, nullptr},
    {"RCC hombre 0,95", "RCC", "VARON", "0.95", "Generalizada", Marca::SinCambio, nullptr},
    {"RCC hombre 0,75", "RCC", "VARON", "0.75", "Generalizada", Marca::SinCambio, nullptr},
    {"RCC hombre 0,74", "RCC", "VARON", "0.74", "Obesidad Ginoide", Marca::SinCambio, nullptr},
    {"RCC mujer 0,86", "RCC", "MUJER", "0.86", "Obesidad Androide", Marca::SinCambio, nullptr},
    {"RCC mujer 0,85", "RCC", "MUJER", "0.85", "Generalizada", Marca::SinCambio, nullptr},
    {"RCC mujer 0,70", "RCC", "MUJER", "0.70", "Generalizada", Marca::SinCambio, nullptr},
    {"RCC mujer 0,69", "RCC", "MUJER", "0.69", "Obesidad Ginoide", Marca::SinCambio, nullptr},

    // The weight change has no classifier of its own: the row is left as it is.
    {"PCP no se clasifica", "PCP", "VARON", "10", "antes", Marca::SinCambio, nullptr},
    {"texto que no es número cuenta 0", "IMC", "VARON", "2.2.2", "", Marca::Quita, nullptr},
};

// One full pass: the data rows ("id=valor"), the patient, the formula rows in grid order
// with what their cells held before ("id=valor|clase"), and what each row shows after
// ("valor|clase|marca").
struct CasoPasada {
    const char* nombre;
    // When an id is repeated the last row counts: "2=50" followed by "2=70" calculates with 70.
    // Rows with an empty or non-numeric id, such as "=99" and "x=5", are passed over.
    QList<const char*> datos;
    // Chooses the fat formula as well as the bands, since a man's has a further 10.8 taken off. It
    // also gives the label "V" or "M".
    const char* sexo;
    // Text as typed; "treinta" counts as 0 in the fat formula instead of stopping the pass.
    const char* edad;
    // When empty, the share of ideal weight stays blank and loses its mark, while the overweight
    // row still shows 0 and "No Presenta".
    const char* ideal;
    // The old contents matter, because some rows survive a pass. With height 0 the fat row keeps
    // its 30 and is classified again, and a waist without a hip leaves "0.96|Obesidad Androide"
    // alone. A wrist of 0, in contrast, empties its row.
    QList<const char*> antes;
    // One entry per row of antes, in the same order. A third field left out stands for "sin
    // cambio", so "|" is a row with no value, no class and no mark set.
    QList<const char*> despues;
    // The index label depends on the rows too: with a height and a weight but no row for formula 1
    // it stays "0", as in "mitades al par".
    const char* etiquetas; // "sexo|talla|peso|imc" after the pass
};

// The seven formulas in id order with blank cells. Formula 1 comes before formula 4, which matters
// because the fat row needs the body-mass index of the same pass.
const QList<const char*> kSieteVacias = {"1=|", "2=|", "3=|", "4=|", "5=|", "6=|", "7=|"};

// The first case, traced: 70 / 1.75² = 22.857, shown as 22.9; 175 / 17 = 10.3; (80 - 70) / 80
// gives 12.5 %; 90 / 100 = 0.9. The fat is 1.2 x 22.9 + 0.23 x 30 - 10.8 - 5.4 = 18.18, shown as
// 18.2. It starts from the rounded index, since 22.857 would give 18.1. Rows are worked in grid
// order, so a fat row placed above the index row finds no index yet and stays empty, though it
// still gets a class.
const CasoPasada kPasadas[] = {
    {"hombre 175 cm, 70 kg",
     {"1=175", "2=70", "26=80", "27=90", "28=100", "29=17"},
     "VARON",
     "30",
     "70",
     kSieteVacias,
     {"22.9|Peso Normal|verde", "10.3|Mediana|sin cambio", "100|Normal o Estandar|verde",
      "18.2|No presenta Obesidad|verde", "0|No Presenta|verde", "12.5|Ver tabla de valores|sin cambio",
      "0.9|Generalizada|sin cambio"},
     "V|175|70|22.9"},
    // 1.2 x 22.9 + 0.23 x 30 - 5.4 = 28.98: no trailing zero after the rounding.
    {"mujer, la misma medida",
     {"1=175", "2=70", "29=17"},
     "MUJER",
     "30",
     "65",
     kSieteVacias,
     {"22.9|Peso Normal|verde", "10.3|Mediana|sin cambio", "107.7|Normal o Estandar|verde",
      "29|No presenta Obesidad|verde", "7.7|Sobrepeso|naranja", "0|Ver tabla de valores|sin cambio", "|"},
     "M|175|70|22.9"},
    {"peso habitual 80, peso 72",
     {"1=170", "2=72", "26=80"},
     "VARON",
     "40",
     "72",
     kSieteVacias,
     {"24.9|Peso Normal|verde", "|", "100|Normal o Estandar|verde", "22.9|No presenta Obesidad|verde",
      "0|No Presenta|verde", "10|Ver tabla de valores|sin cambio", "|"},
     "V|170|72|24.9"},
    // Exact decimal halves go to the even digit (10.25 -> 10.2, 10.35 -> 10.4, 0.845 -> 0.84).
    {"mitades al par",
     {"1=164", "2=60", "29=16", "27=84.5", "28=100"},
     "MUJER",
     "20",
     "",
     {"2=|", "7=|"},
     {"10.2|Mediana|sin cambio", "0.84|Generalizada|sin cambio"},
     "M|164|60|0"},
    {"mitad al par hacia arriba",
     {"1=165.6", "29=16"},
     "VARON",
     "20",
     "",
     {"2=|"},
     {"10.4|Mediana|sin cambio"},
     "V|165.6|0|0"},
    // The height squared is exact in fixed point: 170.55 x 170.55 = 29087.3025.
    {"talla con decimales",
     {"1=170.55", "2=80"},
     "VARON",
     "0",
     "",
     {"1=|"},
     {"27.5|Sobrepeso|naranja"},
     "V|170.55|80|27.5"},
    {"muñeca 0 vacía la contextura",
     {"1=175", "2=70", "29=0"},
     "VARON",
     "30",
     "",
     {"2=9.9|Grande"},
     {"||sin cambio"},
     "V|175|70|0"},
    {"cintura sin cadera deja la fila",
     {"1=175", "2=70", "27=90", "28=0"},
     "VARON",
     "30",
     "",
     {"7=0.96|Obesidad Androide"},
     {"0.96|Obesidad Androide|sin cambio"},
     "V|175|70|0"},
    // Without a height no index is computed; the fat row classifies what it held.
    {"talla 0",
     {"1=0", "2=70"},
     "VARON",
     "30",
     "70",
     {"1=22.9|Peso Normal", "4=30|Obesidad"},
     {"22.9|Peso Normal|verde", "30|Obesidad|roja"},
     "V|0|70|0"},
    {"sin peso ideal",
     {"1=175", "2=70"},
     "VARON",
     "30",
     "",
     {"3=|", "5=|"},
     {"||quita", "0|No Presenta|verde"},
     "V|175|70|0"},
    {"% Masa Grasa antes del IMC",
     {"1=175", "2=70"},
     "VARON",
     "30",
     "",
     {"4=|", "1=|"},
     {"|No presenta Obesidad|verde", "22.9|Peso Normal|verde"},
     "V|175|70|22.9"},
    {"la última fila de un dato vale",
     {"2=50", "1=175", "2=70", "=99", "x=5"},
     "VARON",
     "30",
     "",
     {"1=|"},
     {"22.9|Peso Normal|verde"},
     "V|175|70|22.9"},
    // 1.2 x 22.9 + 0.23 x 0 - 10.8 - 5.4 = 11.28.
    {"edad y peso habitual que no son números cuentan 0",
     {"1=175", "2=70", "26=7.0.5"},
     "VARON",
     "treinta",
     "",
     {"1=|", "4=|", "6=|"},
     {"22.9|Peso Normal|verde", "11.3|No presenta Obesidad|verde", "0|Ver tabla de valores|sin cambio"},
     "V|175|70|22.9"},
    {"peso que no es número cuenta 0",
     {"1=175", "2=7.0.5"},
     "VARON",
     "30",
     "",
     {"1=|", "4=|"},
     {"0||quita", "|No presenta Obesidad|verde"},
     "V|175|0|0"},
    {"filas sin número y códigos ajenos",
     {"1=175", "2=70"},
     "VARON",
     "30",
     "",
     {"=|", "8=5|x", "1=|"},
     {"|", "5|x", "22.9|Peso Normal|verde"},
     "V|175|70|22.9"},
};

} // namespace

// Tests the calculation at two levels. clases hands one cell to EvaluaResultado and checks its
// class, mark and value, while pasada runs Calculo over a whole grid, where rows depend on each
// other and on their old contents. Both repeat their table for each locale in kLocales. The
// remaining tests cover labels carried over between passes, a number too large to square, and the
// ids that map to a formula code.
class TstIndices : public QObject {
    Q_OBJECT

  private slots:
    void clases_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("caso");
        // Crosses the locales with the cases. The column holds an index into kClases, so the
        // struct need not be known to Qt's type system. Names like "%PI 75" are passed as
        // arguments and not as the format, so their percent sign is harmless.
        for (const char* l : kLocales)
            for (int i = 0; i < int(std::size(kClases)); ++i)
                QTest::addRow("%s, %s", l, kClases[i].nombre) << QString::fromLatin1(l) << i;
    }
    void clases() {
        QFETCH(QString, locale);
        QFETCH(int, caso);
        // The locale comes first, because W and the classifier both work with numbers as text in
        // the workstation's form.
        Prueba::EstableceLocale(locale);
        const CasoClase& c = kClases[caso];
        FilaFormula f{QStringLiteral("1"), W(c.valor), QStringLiteral("antes"), Marca::SinCambio};
        EvaluaResultado(f, QString::fromLatin1(c.codigo), QString::fromUtf8(c.sexo));
        QCOMPARE(f.resultado, QString::fromUtf8(c.clase));
        // Comparing the names makes a failure read "verde" against "roja" and not two numbers.
        QCOMPARE(NombreMarca(f.marca), NombreMarca(c.marca));
        // Without an expected rewrite the cell must keep its exact text, so "40.0" may not turn
        // into "40".
        QCOMPARE(f.valor, c.valorDespues ? W(c.valorDespues) : W(c.valor));
    }

    void pasada_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("caso");
        for (const char* l : kLocales)
            for (int i = 0; i < int(std::size(kPasadas)); ++i)
                QTest::addRow("%s, %s", l, kPasadas[i].nombre) << QString::fromLatin1(l) << i;
    }
    void pasada() {
        QFETCH(QString, locale);
        QFETCH(int, caso);
        // Set before the rows are built, since their values are converted by W as they are read.
        Prueba::EstableceLocale(locale);
        const CasoPasada& c = kPasadas[caso];
        QVector<FilaDato> datos;
        for (const char* d : c.datos) {
            // "1=175" splits into id and value. "=99" gives an empty id, which is how the rows
            // without a number get into the grid.
            const QStringList p = QString::fromUtf8(d).split(QLatin1Char('='));
            // The temporary byte array lives until the end of the statement, so the pointer handed
            // to W stays valid during the call.
            datos.append({p[0], W(p[1].toUtf8().constData())});
        }
        QVector<FilaFormula> formulas;
        for (const char* a : c.antes) {
            const QStringList p = QString::fromUtf8(a).split(QLatin1Char('='));
            // "1=22.9|Peso Normal" becomes id 1 with the cell 22.9 and its class, while "1=|"
            // gives two empty cells. The mark starts as SinCambio, so any other mark afterwards
            // was set by this pass.
            const QStringList celdas = p[1].split(QLatin1Char('|'));
            formulas.append({p[0], W(celdas[0].toUtf8().constData()), celdas.value(1), Marca::SinCambio});
        }
        // Labels from an earlier pass; the body-mass index stays unless this pass computes it.
        const Pasada r = Calculo(datos, {QString::fromUtf8(c.sexo), QString::fromUtf8(c.edad), W(c.ideal)},
                                 formulas, Etiquetas{});
        // Rows are neither added nor dropped, even those with unknown ids. Checking the count
        // first also keeps the index into c.despues within range.
        QCOMPARE(r.formulas.size(), c.despues.size());
        for (int i = 0; i < r.formulas.size(); ++i) {
            const QStringList e = QString::fromUtf8(c.despues[i]).split(QLatin1Char('|'));
            const FilaFormula& f = r.formulas[i];
            // The row number, counted from 1, goes into each message because a single case checks
            // several rows.
            const QString fila = QStringLiteral("fila %1").arg(i + 1);
            // Compared as text and not as a number, so the format counts as well: 28.98 rounded
            // must read "29", not "29.0".
            QVERIFY2(f.valor == W(e[0].toUtf8().constData()),
                     qPrintable(fila + QStringLiteral(": ") + f.valor));
            QVERIFY2(f.resultado == e.value(1), qPrintable(fila + QStringLiteral(": ") + f.resultado));
            // The fallback supplies the mark for expected rows that leave it out.
            QVERIFY2(NombreMarca(f.marca) == e.value(2, QStringLiteral("sin cambio")),
                     qPrintable(fila + QStringLiteral(": ") + QString::fromLatin1(NombreMarca(f.marca))));
        }
        // The sex is a letter and is compared as it is; the three figures go through W like the
        // cells.
        const QStringList et = QString::fromUtf8(c.etiquetas).split(QLatin1Char('|'));
        QCOMPARE(r.etiquetas.sexo, et[0]);
        QCOMPARE(r.etiquetas.talla, W(et[1].toUtf8().constData()));
        QCOMPARE(r.etiquetas.peso, W(et[2].toUtf8().constData()));
        QCOMPARE(r.etiquetas.imc, W(et[3].toUtf8().constData()));
    }

    // A label the pass does not write keeps the earlier pass's value.
    void etiquetasPrevias() {
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        // The labels are texts already in the workstation's form, hence the commas.
        const Etiquetas antes{QStringLiteral("V"), QStringLiteral("180"), QStringLiteral("81,5"),
                              QStringLiteral("25,2")};
        // Supplies a weight but no height, so the sex and the weight are rewritten and the other
        // two labels must survive.
        const Pasada r = Calculo({{QStringLiteral("2"), QStringLiteral("70")}},
                                 {QStringLiteral("MUJER"), {}, {}}, {{QStringLiteral("1"), {}, {}}}, antes);
        QCOMPARE(r.etiquetas.sexo, QStringLiteral("M"));
        QCOMPARE(r.etiquetas.talla, QStringLiteral("180"));
        QCOMPARE(r.etiquetas.peso, QStringLiteral("70"));
        // The 180 in the old label is not taken as a height. Had it been, 70 / 1.8² would have put
        // 21,6 here.
        QCOMPARE(r.etiquetas.imc, QStringLiteral("25,2"));
    }

    // A height whose square leaves the four-place range raises and gives nothing.
    void fueraDeRango() {
        // Twelve nines squared come close to 10 to the 24th. A plain double would carry that
        // without complaint, so the test insists on the exception and not on some tiny index.
        Prueba::EstableceLocale(QStringLiteral("es_MX"));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, Calculo({{QStringLiteral("1"), QStringLiteral("999999999999")},
                                                       {QStringLiteral("2"), QStringLiteral("70")}},
                                                      {QStringLiteral("VARON"), {}, {}},
                                                      {{QStringLiteral("1"), {}, {}}}, {}));
    }

    // Ids 1 to 7 have a code, and their neighbours 0 and 8 give an empty text. That is why a grid
    // row such as "8=5|x" passes through Calculo unchanged.
    void codigos() {
        const char* esperados[] = {"", "IMC", "CC", "%PI", "%MG", "%Sobre", "PCP", "RCC", ""};
        // The bound has to grow together with esperados, whose last entry is the first id beyond
        // the known formulas.
        for (int id = 0; id <= 8; ++id)
            QCOMPARE(CodigoFormula(id), QString::fromLatin1(esperados[id]));
    }
};

// Nothing here draws, so a core application is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TstIndices)
#include "tst_indices.moc"
