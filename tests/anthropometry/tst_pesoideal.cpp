// The ideal-weight estimate without a window, on a comma and a point workstation: the three
// methods for both sexes, their average, the corrected weight and its tie to the even
// digit, and the boxes a missing or unusable suggested index leaves empty.
#include "anthropometry/pesoideal.h"
#include "tests/anthropometry/antropometria_prueba.h"
#include "tests/common/prueba.h"

#include <QLocale>
#include <QtTest>

using namespace Antropometria;
using AntropometriaPrueba::kLocales;
using AntropometriaPrueba::W;

namespace {

struct Caso {
    const char* nombre;
    const char* sexo;
    const char* talla;
    const char* imc; // the suggested index box as typed (point form); null: not a number
    const char* peso;
    // suggested, Hamwi, practical, average, corrected
    const char* esperado[5];
};

const Caso kCasos[] = {
    {"varón 170, IMC 22, 91 kg", "V", "170", "22", "91", {"64", "69.5", "70", "67.8", "73.6"}},
    // 72.25 is rounded to a whole 72; the average and the correction follow.
    {"IMC sugerido 25", "V", "170", "25", "91", {"72", "69.5", "70", "70.5", "75.6"}},
    // 67.8 + (89.6 - 67.8) x 0.25 = 73.25: the tie goes to the even 73.2 ...
    {"corregido, empate hacia abajo", "V", "170", "22", "89.6", {"64", "69.5", "70", "67.8", "73.2"}},
    // ... and 73.15 to 73.2.
    {"corregido, empate hacia arriba", "V", "170", "22", "89.2", {"64", "69.5", "70", "67.8", "73.2"}},
    {"mujer 160", "M", "160", "0", "0", {"0", "54.6", "54", "36.2", "27.2"}},
    // 56.25 and 56.85 before rounding; H x H / 10000 is 2.6406 in four places.
    {"mujer 162,5", "M", "162.5", "21", "60", {"55", "56.8", "56.2", "56", "57"}},
    {"cualquier letra que no sea V es mujer", "v", "160", "0", "0", {"0", "54.6", "54", "36.2", "27.2"}},
    {"sin letra", "", "160", "0", "0", {"0", "54.6", "54", "36.2", "27.2"}},
    {"índice con decimales", "V", "170", "22.5", "70", {"65", "69.5", "70", "68.2", "68.6"}},
    // Without an index nothing is averaged, so nothing is handed back.
    {"índice vacío", "V", "170", "", "91", {"", "69.5", "70", "", ""}},
    {"índice que no es número", "V", "170", nullptr, "91", {"", "69.5", "70", "", ""}},
    {"índice fuera de rango", "V", "170", "900000000000000", "91", {"", "69.5", "70", "", ""}},
    // An average of 0 or below gives no corrected weight.
    {"sin talla", "V", "0", "22", "80", {"0", "-115.5", "-100", "-71.8", ""}},
};

} // namespace

class TstPesoIdeal : public QObject {
    Q_OBJECT
  private slots:
    void calcula_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("caso");
        for (const char* l : kLocales)
            for (int i = 0; i < int(std::size(kCasos)); ++i)
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 %2").arg(QLatin1String(l), QString::fromUtf8(kCasos[i].nombre))))
                    << QString::fromLatin1(l) << i;
    }
    void calcula() {
        QFETCH(QString, locale);
        QFETCH(int, caso);
        Prueba::EstableceLocale(locale);
        const Caso& c = kCasos[caso];
        const std::optional<Decimal4> imc =
            c.imc ? Decimal4::Lee(W(c.imc)) : Decimal4::Lee(QStringLiteral("2x"));
        const PesoIdeal r = CalculaPesoIdeal(QString::fromLatin1(c.sexo), Decimal4::DeTexto(W(c.talla)), imc,
                                             Decimal4::DeTexto(W(c.peso)));
        const QStringList vistos{r.sugerido, r.hanwi, r.practico, r.promedio, r.corregido};
        QStringList esperados;
        for (const char* e : c.esperado)
            esperados << W(e);
        QCOMPARE(vistos, esperados);
    }
};

QTEST_MAIN(TstPesoIdeal)
#include "tst_pesoideal.moc"
