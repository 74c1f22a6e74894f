/*
 * Converts numbers between the text a user types and the values the database holds. The readers
 * build on SeparaNumero, which splits a text into sign, whole digits and fraction;
 * LeeNumeroColumna picks between them by the column's declared type. NumeroPlano goes the other
 * way, from a stored value to text.
 */
#include "core/database/numeros.h"

#include "core/base/partesnumero.h"
#include "core/database/constructores.h"
#include "core/database/esquema.h"

#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace ModZelt {

std::optional<double> LeeNumero(const QString& texto) {
    const auto p = SeparaNumero(texto);
    if (!p) return std::nullopt;
    // The parts are ASCII digits only, so the locale-free reader takes them as they are.
    const std::string plano = (p->entero.isEmpty() ? QStringLiteral("0") : p->entero).toStdString() + '.' +
                              (p->fraccion.isEmpty() ? QStringLiteral("0") : p->fraccion).toStdString();
    double d = 0;
    const auto r = std::from_chars(plano.data(), plano.data() + plano.size(), d, std::chars_format::fixed);
    // The whole text must be consumed and the result finite; a value too large for a double ends
    // here.
    if (r.ec != std::errc() || r.ptr != plano.data() + plano.size() || !std::isfinite(d)) return std::nullopt;
    if (d == 0) return 0.0; // no negative zero
    return p->negativo ? -d : d;
}

std::optional<qint64> LeeEntero(const QString& texto, qint64 minimo, qint64 maximo) {
    const auto p = SeparaNumero(texto);
    // A text without whole digits is refused here, while LeeNumero reads the missing part as 0.
    if (!p || p->entero.isEmpty()) return std::nullopt;
    for (QChar c : p->fraccion)
        if (c != QLatin1Char('0')) return std::nullopt;
    // The magnitude, stopped before it leaves 64 bits.
    constexpr quint64 tope = quint64(std::numeric_limits<qint64>::max()) + 1;
    quint64 m = 0;
    for (QChar c : p->entero) {
        const quint64 d = c.unicode() - '0';
        // Checks before multiplying. With m = 922337203685477580 a next digit 8 reaches tope
        // exactly and passes; a 9 is refused.
        if (m > (tope - d) / 10) return std::nullopt;
        m = m * 10 + d;
    }
    qint64 v = 0;
    // tope is one past the largest qint64, so it is valid only as a negative, and is given as
    // min() because its positive form cannot be negated.
    if (p->negativo)
        v = m == tope ? std::numeric_limits<qint64>::min() : -qint64(m);
    else if (m == tope)
        return std::nullopt;
    else
        v = qint64(m);
    if (v < minimo || v > maximo) return std::nullopt;
    return v;
}

std::optional<QVariant> LeeNumeroColumna(const QString& texto, const QString& tabla, const QString& columna) {
    std::optional<qint64> entero;
    switch (Esquema::TipoColumna(tabla, columna)) {
    case Esquema::TipoDato::Entero:
        entero = LeeEntero(texto, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        break;
    case Esquema::TipoDato::Largo:
        entero = LeeEntero(texto, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
        break;
    // Also takes text columns and those the definitions do not know.
    default:
        if (const auto d = LeeNumero(texto)) return QVariant(*d);
        return std::nullopt;
    }
    if (!entero) return std::nullopt;
    return QVariant::fromValue<qlonglong>(*entero);
}

QString NumeroPlano(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return {};
    QLocale l;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
        const double d = valor.toDouble();
        // The comparison turns a negative zero into 0, so no "-0" is shown.
        return l.toString(d == 0 ? 0.0 : d, 'f', QLocale::FloatingPointShortest);
    }
    if (valor.typeId() == QMetaType::ULongLong || valor.typeId() == QMetaType::UInt)
        return l.toString(valor.toULongLong());
    if (EsNumero(valor)) return l.toString(valor.toLongLong());
    // Exact decimals (MariaDB's DECIMAL) arrive as text; they keep every digit.
    const QString t = valor.toString();
    static const QRegularExpression plano(QStringLiteral("^(-?)([0-9]+)(?:\\.([0-9]*))?$"));
    const auto m = plano.match(t);
    if (!m.hasMatch()) return t;
    QString fraccion = m.captured(3);
    while (fraccion.endsWith(QLatin1Char('0')))
        fraccion.chop(1);
    QString entero = m.captured(2);
    // Judged after trimming: "-0.00" loses its fraction and its sign and gives "0", while "-0.50"
    // keeps the sign.
    const bool cero = fraccion.isEmpty() && entero.count(QLatin1Char('0')) == entero.size();
    QString r = (cero ? QString() : m.captured(1)) + entero;
    if (!fraccion.isEmpty()) r += l.decimalPoint() + fraccion;
    return r;
}

} // namespace ModZelt
