// The arithmetic of a plate diagram: the running total and its colour, which rows become
// slices, their shares and angles, the rim's shade and where the legend entries lie.
#include "plates/torta.h"
#include "tests/common/prueba.h"

#include "core/base/error.h"

#include <QtTest>

using namespace Torta;

namespace {

// Builds slices from dot-decimal texts, whatever the locale in force. LeePunto's result is
// dereferenced unchecked, so each text must be a readable number. Colour 0 and the name "x" are
// fillers, as the tests of shares and angles look at neither.
QVector<SectorTorta> DePorcentajes(const QStringList& porcentajes) {
    QVector<SectorTorta> r;
    for (const QString& p : porcentajes)
        r.append({*Decimal4::LeePunto(p), 0, QStringLiteral("x")});
    return r;
}

// Writes the shares with TextoSQL, whose decimal point matches the "16.6667" style of the expected
// lists; Texto() would give a comma under es_AR.
QStringList Textos(const QVector<SectorTorta>& sectores) {
    QStringList r;
    for (const SectorTorta& s : sectores)
        r << s.Porcentaje.TextoSQL();
    return r;
}

} // namespace

class TstTorta : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls this before each test function and again before each data row, so the es_MX
    // that one row of total() sets does not leak into the rows after it.
    void init() { Prueba::EstableceLocale(QStringLiteral("es_AR")); }

    void total_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("porcentajes");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QColor>("color");
        const QColor negro(0, 0, 0), verde(0, 0x80, 0), rojo(0xFF, 0, 0);
        // 33,3333 + 33,3333 + 33,3334 is exactly 100 in four-decimal arithmetic, so the text is
        // "100" and the colour green. A sum that drifted in the last decimal would turn it red.
        QTest::newRow("tercios que cierran")
            << "es_AR" << QStringList{"33,3333", "33,3333", "33,3334"} << "100" << verde;
        QTest::newRow("todo en cero") << "es_AR" << QStringList{"0", "0", "0"} << "0" << negro;
        QTest::newRow("sin filas") << "es_AR" << QStringList{} << "0" << negro;
        QTest::newRow("pasado de 100") << "es_AR" << QStringList{"50", "50,5"} << "100,5" << rojo;
        QTest::newRow("falta para 100") << "es_AR" << QStringList{"99"} << "99" << rojo;
        // 0,4 + 0,5 + 99,1 = 100. TomaParte refuses the first two as slices, yet they still count
        // here: the total covers the rows typed, not the slices drawn.
        QTest::newRow("los chicos suman aunque no se dibujen")
            << "es_AR" << QStringList{"0,4", "0,5", "99,1"} << "100" << verde;
        // The three unreadable entries add 0 without an error and do not stop the sum, which
        // leaves 60.
        QTest::newRow("vacío y no número cuentan 0")
            << "es_AR" << QStringList{"", "1,2,3", "abc", "60"} << "60" << rojo;
        QTest::newRow("estación de punto") << "es_MX" << QStringList{"12.5", "87.5"} << "100" << verde;
        QTest::newRow("punto en estación de coma es otro número")
            << "es_AR" << QStringList{"12.5", "87,5"} << "87,5" << rojo;
        QTest::newRow("decimales sin ceros de más")
            << "es_AR" << QStringList{"10,25", "0,25"} << "10,5" << rojo;
    }
    void total() {
        QFETCH(QString, locale);
        QFETCH(QStringList, porcentajes);
        QFETCH(QString, texto);
        QFETCH(QColor, color);
        Prueba::EstableceLocale(locale);
        QCOMPARE(Total(porcentajes).Texto(), texto);
        // ColorTotal gets the text rather than the number. Since that text has just been compared
        // with Total's own, the two checks together cover the path from typed rows to colour.
        QCOMPARE(ColorTotal(texto), color);
    }

    // The colour follows the text exactly: "100,0" is not "100".
    void colorDelTexto_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QColor>("color");
        QTest::newRow("0") << "0" << QColor(0, 0, 0);
        QTest::newRow("100") << "100" << QColor(0, 0x80, 0);
        QTest::newRow("100,0") << "100,0" << QColor(0xFF, 0, 0);
        // An empty text is red, while an empty list of rows is black, because Total turns no rows
        // into "0" first.
        QTest::newRow("vacío") << "" << QColor(0xFF, 0, 0);
        QTest::newRow("-0") << "-0" << QColor(0xFF, 0, 0);
    }
    void colorDelTexto() {
        QFETCH(QString, texto);
        QFETCH(QColor, color);
        QCOMPARE(ColorTotal(texto), color);
    }

    // A row becomes a slice when it is named and its percentage, rounded to a whole number
    // with halves to even, is above 0.
    void tomaParte_data() {
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("porcentaje");
        QTest::addColumn<bool>("toma");
        QTest::newRow("0,4") << "Carnes"
                             << "0,4" << false;
        // This row tells halves-to-even from halves-up: 0,5 goes to the even 0 and is refused,
        // where rounding up would give 1 and a slice. The 1,5 row gives 2 under either rule.
        QTest::newRow("0,5 redondea a 0") << "Carnes"
                                          << "0,5" << false;
        // One ten-thousandth above the half is enough to round to 1, so the fourth decimal must
        // survive until the rounding.
        QTest::newRow("0,5001") << "Carnes"
                                << "0,5001" << true;
        QTest::newRow("0,51") << "Carnes"
                              << "0,51" << true;
        QTest::newRow("0,6") << "Carnes"
                             << "0,6" << true;
        QTest::newRow("1,5 redondea a 2") << "Carnes"
                                          << "1,5" << true;
        QTest::newRow("cero") << "Carnes"
                              << "0" << false;
        QTest::newRow("vacío") << "Carnes"
                               << "" << false;
        // An unreadable percentage just makes no slice. An unreadable colour is treated
        // differently: in Sectores it throws.
        QTest::newRow("no es número") << "Carnes"
                                      << "1,2,3" << false;
        QTest::newRow("negativo") << "Carnes"
                                  << "-20" << false;
        QTest::newRow("sin descripción") << ""
                                         << "50" << false;
    }
    void tomaParte() {
        QFETCH(QString, descripcion);
        QFETCH(QString, porcentaje);
        QFETCH(bool, toma);
        QCOMPARE(TomaParte(descripcion, porcentaje), toma);
    }

    // The list keeps grid order and the typed value, and reads each colour number.
    void sectores() {
        // Only the first and last rows qualify; the second has 0 and the third no name. The second
        // also carries the colour "x", which would throw if it were read, so rows must be filtered
        // before their colours are parsed.
        const QVector<FilaTorta> filas{
            {QStringLiteral("Verduras"), QStringLiteral("50"), QStringLiteral("65280")},
            {QStringLiteral("Cero"), QStringLiteral("0"), QStringLiteral("x")},
            {QString(), QStringLiteral("30"), QStringLiteral("255")},
            {QStringLiteral("Carnes"), QStringLiteral("12,5"), QStringLiteral("255")}};
        const QVector<SectorTorta> s = Sectores(filas);
        QCOMPARE(s.size(), 2);
        QCOMPARE(s[0].Descripcion, QStringLiteral("Verduras"));
        QCOMPARE(s[0].Porcentaje, Decimal4(50));
        QCOMPARE(s[0].Color, 65280u);
        QCOMPARE(s[1].Descripcion, QStringLiteral("Carnes"));
        // The whole-number rounding only decides whether a row is taken. The slice keeps 12,5, not
        // 12.
        QCOMPARE(s[1].Porcentaje.Texto(), QStringLiteral("12,5"));
        QCOMPARE(s[1].Color, 255u);
        // A slice whose colour is no colour number stops the drawing with a clear error.
        try {
            Sectores({{QStringLiteral("Lácteos"), QStringLiteral("10"), QStringLiteral("azul")}});
            // Reached only if Sectores did not throw; the macro records the failure and returns
            // from the test.
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            QCOMPARE(e.Numero(), ErrorTavelo::TipoIncompatible);
            QVERIFY(e.Descripcion().contains(QStringLiteral("azul")));
        }
    }

    // Shares of 100 and the angles of each slice, counter-clockwise from 3 o'clock; the
    // pie closes where it began whatever the rounding of the shares.
    void sharesYAngulos_data() {
        QTest::addColumn<QStringList>("porcentajes");
        QTest::addColumn<QStringList>("partes");
        QTest::addColumn<QList<double>>("limites"); // in turns: start of each, end of the last
        QTest::addColumn<QList<int>>("dieciseisavos");
        QTest::newRow("mitad y cuartos") << QStringList{"50", "25", "25"} << QStringList{"50", "25", "25"}
                                         << QList<double>{0, 0.5, 0.75, 1} << QList<int>{0, 2880, 4320, 5760};
        // Shares are relative to the sum of the list, not to 100: 20 of 40 is 50.
        QTest::newRow("dos de 20 son dos mitades") << QStringList{"20", "20"} << QStringList{"50", "50"}
                                                   << QList<double>{0, 0.5, 1} << QList<int>{0, 2880, 5760};
        // 10 of 60 rounds up to 16.6667. The sixth slice starts at 5 × 16.6667 = 83.3335, or
        // 0.833335 of a turn, and ends at exactly 1 instead of 1.000002.
        QTest::newRow("seis iguales suman 100,0002")
            << QStringList{"10", "10", "10", "10", "10", "10"}
            << QStringList{"16.6667", "16.6667", "16.6667", "16.6667", "16.6667", "16.6667"}
            << QList<double>{0, 0.166667, 0.333334, 0.500001, 0.666668, 0.833335, 1}
            << QList<int>{0, 960, 1920, 2880, 3840, 4800, 5760};
        // The opposite case: the shares fall short, so the last slice is stretched from 0.999999
        // to 1. The second start is 0.333333 × 5760 = 1919.998, which must round to 1920;
        // truncating would give 1919.
        QTest::newRow("tres tercios suman 99,9999")
            << QStringList{"1", "1", "1"} << QStringList{"33.3333", "33.3333", "33.3333"}
            << QList<double>{0, 0.333333, 0.666666, 1} << QList<int>{0, 1920, 3840, 5760};
        QTest::newRow("una sola es la vuelta entera")
            << QStringList{"0.6"} << QStringList{"100"} << QList<double>{0, 1} << QList<int>{0, 5760};
        // 1 of 160000 is 0.000625, kept as 0.0006. The second slice then starts at 0.000006 × 5760
        // = 0.03 sixteenths, which rounds to 0, so the first slice has an angle but spans no whole
        // sixteenth.
        QTest::newRow("cuatro decimales, la mitad al par")
            << QStringList{"1", "159999"} << QStringList{"0.0006", "99.9994"} << QList<double>{0, 0.000006, 1}
            << QList<int>{0, 0, 5760};
    }
    void sharesYAngulos() {
        QFETCH(QStringList, porcentajes);
        QFETCH(QStringList, partes);
        QFETCH(QList<double>, limites);
        QFETCH(QList<int>, dieciseisavos);
        QVector<SectorTorta> s = DePorcentajes(porcentajes);
        // Normaliza replaces the percentages in place with shares of 100, so it has to run before
        // Angulos.
        QVERIFY(Normaliza(s));
        QCOMPARE(Textos(s), partes);
        const QVector<Angulo> a = Angulos(s);
        QCOMPARE(a.size(), s.size());
        // The expected lists hold one entry more than there are slices. The loop compares the
        // starts, and the closing entry is covered by the two checks after it.
        for (int i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].inicio, kVuelta * limites[i]);
            if (i > 0) QCOMPARE(a[i].inicio, a[i - 1].fin); // no gap, no overlap
            QCOMPARE(Dieciseisavos(a[i].inicio), dieciseisavos[i]);
        }
        QCOMPARE(a.last().fin, kVuelta);
        // A full turn is 360 × 16 = 5760, in the sixteenths of a degree that QPainter takes for
        // pies.
        QCOMPARE(Dieciseisavos(a.last().fin), 5760);
    }

    // With no slices there is no sum to divide by, so Normaliza answers false; Angulos accepts the
    // empty list and returns no angles.
    void listaVaciaNoSeNormaliza() {
        QVector<SectorTorta> s;
        QVERIFY(!Normaliza(s));
        QVERIFY(Angulos(s).isEmpty());
    }

    // Each channel loses 30 (0x1E) and stops at 0: 0xFF becomes 0xE1, and 0x405060 becomes
    // 0x223242.
    void oscurece_data() {
        QTest::addColumn<quint32>("color");
        QTest::addColumn<quint32>("oscuro");
        QTest::newRow("blanco") << 0xFFFFFFu << 0xE1E1E1u;
        QTest::newRow("rojo puro") << 0x0000FFu << 0x0000E1u;
        QTest::newRow("cada canal") << 0x405060u << 0x223242u;
        QTest::newRow("negro") << 0u << 0u;
        QTest::newRow("canales bajo 30 dan negro") << 0x1D1D1Du << 0u;
        QTest::newRow("30 justo da 0") << 0x1E1E1Eu << 0u;
        QTest::newRow("31 da 1") << 0x1F1F1Fu << 0x010101u;
        // The channels are handled apart: 0x10 stops at 0 without borrowing from its neighbours,
        // while 0x80 gives 0x62 and 0xF0 gives 0xD2.
        QTest::newRow("solo uno bajo 30") << 0x1080F0u << 0x0062D2u;
        QTest::newRow("el byte alto no se usa") << 0xFF123456u << 0x001638u;
    }
    void oscurece() {
        QFETCH(quint32, color);
        QFETCH(quint32, oscuro);
        QCOMPARE(OscureceColor(color), oscuro);
    }

    // The colour number round trip: red in the lowest byte.
    void numeroDeColor_data() {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("texto");
        QTest::newRow("rojo") << QColor(255, 0, 0) << "255";
        QTest::newRow("verde") << QColor(0, 255, 0) << "65280";
        QTest::newRow("azul") << QColor(0, 0, 255) << "16711680";
        QTest::newRow("negro") << QColor(0, 0, 0) << "0";
        QTest::newRow("blanco") << QColor(255, 255, 255) << "16777215";
        // 10 + 20 × 256 + 30 × 65536 = 1971210; three different channels would expose a swapped
        // order.
        QTest::newRow("mezcla") << QColor(10, 20, 30) << "1971210";
    }
    void numeroDeColor() {
        QFETCH(QColor, color);
        QFETCH(QString, texto);
        QCOMPARE(TextoColor(color), texto);
        const auto n = LeeColor(texto);
        QVERIFY(n);
        // Blue needs no mask, because LeeColor refuses numbers above 24 bits.
        QCOMPARE(QColor(*n & 0xFF, (*n >> 8) & 0xFF, *n >> 16), color);
    }

    void noEsColor_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("vacío") << "";
        QTest::newRow("letras") << "rojo";
        QTest::newRow("negativo") << "-1";
        // 16777216 is 2^24, one more than white, the largest colour accepted.
        QTest::newRow("más de 24 bits") << "16777216";
        QTest::newRow("fracción") << "255,5";
    }
    void noEsColor() {
        QFETCH(QString, texto);
        QVERIFY(!LeeColor(texto));
    }

    // The pie in the 313 × 289 area and the layers of its rim.
    void geometria() {
        QCOMPARE(Radio(313, 289), 124.5);
        // Swapping the sides gives the same radius, so the pie fits either orientation.
        QCOMPARE(Radio(289, 313), 124.5);
        // The deepest layer comes first, so that painting in list order leaves the higher layers
        // on top.
        QCOMPARE(Capas(), (QVector<int>{17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6}));
        const QRectF cara = Elipse(124.5, kCapaSuperior);
        QCOMPARE(cara.center(), QPointF(129.5, 129.5));
        QCOMPARE(cara.width(), 249.0);
        QCOMPARE(cara.height(), 2 * 0.8 * 124.5);
        // Layer 17 keeps the face's x and lies 12 pixels lower, so depth only moves the ellipse
        // down.
        QCOMPARE(Elipse(124.5, 17).center(), QPointF(129.5, 141.5));
    }

    // Legend entries every 24 pixels; eleven fit wholly in the 289-pixel height.
    void leyenda_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<QRect>("caja");
        QTest::addColumn<QPoint>("texto");
        QTest::addColumn<bool>("entera");
        QTest::newRow("primera") << 0 << QRect(2, 24, 16, 16) << QPoint(24, 26) << true;
        QTest::newRow("segunda") << 1 << QRect(2, 48, 16, 16) << QPoint(24, 50) << true;
        QTest::newRow("undécima") << 10 << QRect(2, 264, 16, 16) << QPoint(24, 266) << true;
        // Entry i starts at y = 24 + 24 × i. The eleventh ends at 264 + 16 = 280, inside 289; the
        // twelfth starts at 288 and would need 304.
        QTest::newRow("duodécima") << 11 << QRect(2, 288, 16, 16) << QPoint(24, 290) << false;
    }
    void leyenda() {
        QFETCH(int, i);
        QFETCH(QRect, caja);
        QFETCH(QPoint, texto);
        QFETCH(bool, entera);
        QCOMPARE(CajaLeyenda(i), caja);
        QCOMPARE(TextoLeyenda(i), texto);
        QCOMPARE(QRect(0, 0, 89, 289).contains(CajaLeyenda(i)), entera);
    }
};

// A QCoreApplication is enough here, since the tests use only value types such as QColor and
// QRectF. A test with widgets or pixmaps would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TstTorta)
#include "tst_torta.moc"
