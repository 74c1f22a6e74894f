#include "core/database/equivalencia.h"

#include "core/database/recordset.h"

#include <cmath>
#include <cstdlib>

namespace ModZelt {

namespace {

// n / d rounded to the nearest whole number, halves to the even one (d > 0).
long long DivideRedondeoPar(long long n, long long d) {
    long long q = n / d, r = n % d;
    if (r < 0) {
        r += d;
        --q;
    }
    if (2 * r > d || (2 * r == d && (q % 2 != 0))) ++q;
    return q;
}

QString TextoCantidad(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(static_cast<long long>(d));
    return v.toString();
}

} // namespace

QString TraeEquivalencia(double cantidad, std::int32_t idAlimento) {
    // The amount is a four-decimal fixed-point value.
    const long long diezMilesimos = std::llround(cantidad * 10000.0);
    const double monto = static_cast<double>(diezMilesimos) / 10000.0;

    RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT Cantidad, Equivalencia FROM nAlimentos WHERE IdAlimento = ? AND "
                                     "PorcionDesde <= ? AND PorcionHasta >= ?"),
                      {idAlimento, monto, monto});
    if (!rs->Eof())
        return TextoCantidad(rs->Valor(QStringLiteral("Cantidad"))) + QLatin1Char(' ') +
               rs->Texto(QStringLiteral("Equivalencia"));

    rs = AbreRecordset(
        QStringLiteral(
            "SELECT PorcionDesde, PorcionHasta, Cantidad, Equivalencia FROM nAlimentos WHERE IdAlimento = ?"),
        {idAlimento});
    if (rs->Eof()) return {};
    if (rs->EsNulo(QStringLiteral("PorcionDesde")) || rs->EsNulo(QStringLiteral("PorcionHasta"))) return {};
    const double desde = rs->Valor(QStringLiteral("PorcionDesde")).toDouble();
    const double hasta = rs->Valor(QStringLiteral("PorcionHasta")).toDouble();
    if (desde <= 0 || hasta <= 0) return {};
    // The ratio counts household measures: portions of the middle of the range times the
    // measures one portion is (a food without Cantidad counts one).
    const QVariant cant = rs->Valor(QStringLiteral("Cantidad"));
    const double medidas = (!cant.isValid() || cant.isNull()) ? 1.0 : cant.toDouble();
    const QString equivalencia = rs->Texto(QStringLiteral("Equivalencia"));

    // Integer arithmetic in ten-thousandths and hundredths, so the bands' edges are exact.
    // r = monto × medidas / ((desde + hasta) / 2), to four decimals.
    long long r4;
    const long long suma = std::llround(desde + hasta);
    const long long med = std::llround(medidas);
    if (desde + hasta == static_cast<double>(suma) && medidas == static_cast<double>(med))
        r4 = DivideRedondeoPar(diezMilesimos * med * 2, suma);
    else
        r4 = std::llround(monto * medidas * 2.0 / (desde + hasta) * 10000.0);
    // q = r to two decimals, halves to the even hundredth; the whole part comes from q.
    const long long q = DivideRedondeoPar(r4, 100);
    long long entero = q / 100;
    const long long f = q % 100;

    QString fraccion;
    if (f == 0) {
    } else if (f <= 30) {
        fraccion = QStringLiteral("1/4");
    } else if (f <= 55) {
        fraccion = QStringLiteral("1/2");
    } else if (f <= 85) {
        fraccion = QStringLiteral("3/4");
    } else {
        ++entero;
    }
    if (entero >= 1)
        return QString::number(entero) + QLatin1Char(' ') + fraccion + QLatin1Char(' ') + equivalencia;
    return fraccion + QLatin1Char(' ') + equivalencia;
}

} // namespace ModZelt
