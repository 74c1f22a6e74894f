// The line editors' window filling its grid from a result set: which result column shows
// in which grid column, values as stored (numbers in the workstation's plain form, a Null
// empty, a text that looks like a number untouched) on a comma and a point workstation,
// each row as high as the text of one column, the header rows left alone, an empty set.
#include "core/database/recordset.h"
#include "core/screens/flexgrid.h"
#include "core/screens/formulariolineas.h"
#include "tests/common/locales.h"
#include "tests/common/prueba.h"

#include <QLocale>
#include <QtTest>

namespace {

class Ventana : public FormularioLineas {
  public:
    explicit Ventana(int fijas)
        : FormularioLineas({QStringLiteral("frmPruebaLineas"), QStringLiteral("Prueba")}, {}) {
        Flex->Cols(5);
        Flex->Rows(fijas + 1);
        Flex->FixedRows(fijas);
        Flex->RowHeight(fijas, 300);
    }
    using FormularioLineas::LlenaLineas;
};

// Three lines: a whole number, a text, a fraction, a text that may be Null or span lines,
// and a code kept as text (numbers as text are shown as stored).
RsPtr Lineas(bool vacias) {
    auto rs = std::make_shared<Recordset>();
    QVector<QVector<QVariant>> filas;
    if (!vacias)
        filas = {{7, QStringLiteral("Leche"), 200.0, QStringLiteral("1 taza"), QStringLiteral("007")},
                 {8, QStringLiteral("Pan de salvado\ncon semillas"), 2.5, QVariant(), QStringLiteral("1.5")},
                 {40000, QStringLiteral("Yogur"), 1234567.25,
                  QStringLiteral("1 pote\nal desayuno\ny a la cena"), QVariant()}};
    rs->AbreDesdeDatos({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Cantidad"),
                        QStringLiteral("Nota"), QStringLiteral("Clave")},
                       filas);
    return rs;
}

} // namespace

class TestFormularioLineas : public QObject {
    Q_OBJECT

  private slots:
    void llenaLineas_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("columnas");
        QTest::addColumn<int>("columnaAlto");
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("fijas");
        QTest::addColumn<bool>("vacias");
        // The body rows, cells joined by '|', '#' standing for the workstation's decimal sign.
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QList<int>>("altos");
        const QStringList todas{"Codigo", "Nombre", "Cantidad", "Nota", "Clave"};
        const QStringList enOrden{"7|Leche|200|1 taza|007", "8|Pan de salvado\ncon semillas|2#5||1.5",
                                  "40000|Yogur|1234567#25|1 pote\nal desayuno\ny a la cena|"};
        Prueba::PorLocale("en orden, alto por el nombre", [&](QTestData& d) {
            d << todas << 1 << 240 << 1 << false << enOrden << QList<int>{240, 480, 240};
        });
        Prueba::PorLocale("alto por otra columna", [&](QTestData& d) {
            d << todas << 3 << 255 << 1 << false << enOrden << QList<int>{255, 255, 765};
        });
        // Columns named out of order, gaps shown as nothing, more names than grid columns.
        Prueba::PorLocale("huecos y sobrantes", [&](QTestData& d) {
            d << QStringList{"Clave", "", "Cantidad", "", "Nombre", "Nota"} << 4 << 240 << 1 << false
              << QStringList{"007||200||Leche", "1.5||2#5||Pan de salvado\ncon semillas",
                             "||1234567#25||Yogur"}
              << QList<int>{240, 480, 240};
        });
        Prueba::PorLocale("dos filas fijas", [&](QTestData& d) {
            d << todas << 1 << 240 << 2 << false << enOrden << QList<int>{240, 480, 240};
        });
        // An empty set leaves the grid's one empty row as it was.
        Prueba::PorLocale("sin líneas", [&](QTestData& d) {
            d << todas << 1 << 240 << 1 << true << QStringList{"||||"} << QList<int>{300};
        });
    }
    void llenaLineas() {
        QFETCH(QString, locale);
        QFETCH(QStringList, columnas);
        QFETCH(int, columnaAlto);
        QFETCH(int, twips);
        QFETCH(int, fijas);
        QFETCH(bool, vacias);
        QFETCH(QStringList, filas);
        QFETCH(QList<int>, altos);
        Prueba::EstableceLocale(locale);
        Ventana v(fijas);
        v.Flex->TextMatrix(0, 0, QStringLiteral("IdAlimento"));
        v.LlenaLineas(Lineas(vacias), columnas, columnaAlto, twips);
        QCOMPARE(v.Flex->FixedRows(), fijas);
        QCOMPARE(v.Flex->Rows(), fijas + filas.size());
        QCOMPARE(v.Flex->TextMatrix(0, 0), QStringLiteral("IdAlimento"));
        QStringList vistas;
        QList<int> alturas;
        for (int r = fijas; r < v.Flex->Rows(); ++r) {
            QStringList c;
            for (int col = 0; col < v.Flex->Cols(); ++col)
                c << v.Flex->TextMatrix(r, col);
            vistas << c.join(QLatin1Char('|'));
            alturas << v.Flex->RowHeight(r);
        }
        QCOMPARE(vistas, filas.replaceInStrings(QStringLiteral("#"), QLocale().decimalPoint()));
        QCOMPARE(alturas, altos);
    }
};

QTEST_MAIN(TestFormularioLineas)
#include "tst_formulariolineas.moc"
