/*
 * Does the fixed-point arithmetic and its conversions in a 128-bit intermediate, rounding the
 * magnitude half to even and narrowing to int64 with a range check. Doubles are first spelled as
 * decimal digits by CifrasDe and then scaled by Escalado; texts come already split into sign and
 * digits and go through DePartes; both output paths for text end in Plano. The rounding operations
 * share CocienteRedondeado, and their results pass Ajusta before DeUnidades, which checks nothing
 * itself. A text that cannot be held gives nullopt, while arithmetic and doubles out of range
 * raise ErrorTavelo.
 */
#include "core/base/decimal4.h"

#include "core/base/error.h"
#include "core/base/partesnumero.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

using Ancho = __int128;

constexpr std::int64_t Maximo = std::numeric_limits<std::int64_t>::max();

// Fits int64 up to n = 18. A negative n silently gives 1, so callers run CompruebaDecimales before
// computing 4 - decimales or 8 - decimales.
constexpr std::int64_t Potencia10(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

void CompruebaDecimales(int decimales) {
    if (decimales < 0 || decimales > 4)
        throw ErrorTavelo(QStringLiteral("Valor no válido: %1 decimales").arg(decimales),
                          ErrorTavelo::ValorInvalido);
}

[[noreturn]] void DivisionPorCero() {
    throw ErrorTavelo(QStringLiteral("División por cero"), ErrorTavelo::DivisionPorCero);
}

// The range is symmetric: the lowest int64 is refused too, so a value that passed here can be
// negated, or given to Abs, without overflow.
std::int64_t Ajusta(Ancho v) {
    if (v > Maximo || v < -Maximo)
        throw ErrorTavelo(QStringLiteral("Desbordamiento"), ErrorTavelo::Desbordamiento);
    return static_cast<std::int64_t>(v);
}

// num / den to a whole number, an exact half to the even one.
Ancho CocienteRedondeado(Ancho num, Ancho den) {
    if (den == 0) DivisionPorCero();
    // The sign moves to the numerator, because the half test below compares with a positive
    // divisor.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Rounding works on the magnitude, so negatives mirror positives: -25 / 10 gives q = 2 with r
    // = 5, an exact half on an even q, hence -2; -35 / 10 gives q = 3, odd, hence -4.
    const bool negativo = num < 0;
    const Ancho n = negativo ? -num : num;
    Ancho q = n / den;
    const Ancho r = n % den;
    const Ancho doble = r * 2;
    if (doble > den || (doble == den && (q % 2) != 0)) ++q;
    return negativo ? -q : q;
}

// Digits of a double's decimal value: the value is digitos × 10^exponente, digitos a whole
// number of at most 'cifras' digits.
struct Cifras {
    bool negativo = false;
    Ancho digitos = 0;
    int exponente = 0;
};

// Prints the double in scientific form with 'cifras' significant digits and reads the characters
// back. With 15 digits 1234.5 prints as 1.23450000000000e+03: digitos is 123450000000000, 14 of
// them after the point, so exponente is 3 - 14 = -11.
Cifras CifrasDe(double valor, int cifras) {
    if (!std::isfinite(valor))
        throw ErrorTavelo(QStringLiteral("Valor no válido: no es un número"), ErrorTavelo::ValorInvalido);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, cifras - 1);
    const std::string_view t(buf, static_cast<std::size_t>(r.ptr - buf));
    Cifras c;
    std::size_t i = 0;
    if (t[i] == '-') {
        c.negativo = true;
        ++i;
    }
    int decimalesMantisa = 0;
    bool trasPunto = false;
    for (; i < t.size() && t[i] != 'e'; ++i) {
        if (t[i] == '.') {
            trasPunto = true;
            continue;
        }
        c.digitos = c.digitos * 10 + (t[i] - '0');
        if (trasPunto) ++decimalesMantisa;
    }
    int e = 0;
    // from_chars accepts a minus but no plus, so a '+' after the 'e' is stepped over.
    std::from_chars(t.data() + i + 1 + (t[i + 1] == '+' ? 1 : 0), t.data() + t.size(), e);
    c.exponente = e - decimalesMantisa;
    return c;
}

// The digits scaled to 10^-decimales, rounded half to even.
Ancho Escalado(const Cifras& c, int decimales) {
    const int k = c.exponente + decimales;
    Ancho v = c.digitos;
    if (k >= 0) {
        for (int i = 0; i < k; ++i) {
            v *= 10;
            // Checked at each step, so v never grows past ten times Maximo and a huge exponent
            // stops early instead of overflowing Ancho.
            if (v > Maximo) throw ErrorTavelo(QStringLiteral("Desbordamiento"), ErrorTavelo::Desbordamiento);
        }
    } else if (-k > 20) {
        v = 0; // below a half of the last place kept
    } else {
        Ancho d = 1;
        for (int i = 0; i < -k; ++i)
            d *= 10;
        v = CocienteRedondeado(v, d);
    }
    return c.negativo ? -v : v;
}

// The amount of a number taken apart; beyond four decimals it is rounded, an exact half to
// the even digit.
std::optional<Decimal4> DePartes(const std::optional<ModZelt::PartesNumero>& p) {
    if (!p) return std::nullopt;
    QString entero = p->entero;
    const QString& fraccion = p->fraccion;
    while (entero.size() > 1 && entero.startsWith(QLatin1Char('0')))
        entero.remove(0, 1);
    // Fifteen digits are the most a whole part in range can have. Leading zeros are gone by now,
    // so they don't count against a padded text; an empty whole part, as in ".5", passes and gives
    // 0.
    if (entero.size() > 15) return std::nullopt;
    Ancho v = 0;
    for (QChar ch : entero)
        v = v * 10 + (ch.unicode() - '0');
    // Appends exactly four decimals, missing ones as 0: "2.5" becomes 25000.
    for (int i = 0; i < 4; ++i)
        v = v * 10 + (i < fraccion.size() ? fraccion[i].unicode() - '0' : 0);
    if (fraccion.size() > 4) {
        // The decimals beyond the fourth against a half of the fourth's place.
        const QString resto = fraccion.mid(4);
        const QChar primera = resto[0];
        // The tail is judged as text, so its length has no limit. "0.00015" leaves "5" on v = 1,
        // odd, and becomes 2; "0.00005" leaves "5" on v = 0 and stays 0; "0.000051" is above the
        // half and becomes 1.
        const bool restoCero = resto.mid(1).count(QLatin1Char('0')) == resto.size() - 1;
        if (primera > QLatin1Char('5') || (primera == QLatin1Char('5') && !restoCero) ||
            (primera == QLatin1Char('5') && restoCero && v % 2 != 0))
            ++v;
    }
    // Tested after the rounding, which may itself have pushed v over the limit.
    if (v > Maximo) return std::nullopt;
    return Decimal4::DeUnidades(static_cast<std::int64_t>(p->negativo ? -v : v));
}

// The plain form of -digits × 10^exponente with the given decimal separator.
QString Plano(const Cifras& c, const QString& separador) {
    QString d = c.digitos == 0 ? QStringLiteral("0") : QString();
    for (Ancho v = c.digitos; v > 0; v /= 10)
        d.prepend(QChar(static_cast<char16_t>('0' + static_cast<int>(v % 10))));
    int exp = c.exponente;
    // Trailing zeros of the digits move into the exponent.
    while (d.size() > 1 && d.endsWith(QLatin1Char('0')) && exp < 0) {
        d.chop(1);
        ++exp;
    }
    QString r;
    if (c.digitos == 0) {
        r = QStringLiteral("0");
    } else if (exp >= 0) {
        r = d + QString(exp, QLatin1Char('0'));
    } else {
        const int decimales = -exp;
        // Pads so that one digit remains before the separator: 0.05 arrives as "5" with two
        // decimals, becomes "005" and is cut into "0" and "05".
        if (d.size() <= decimales) d.prepend(QString(decimales - d.size() + 1, QLatin1Char('0')));
        r = d.left(d.size() - decimales) + separador + d.right(decimales);
    }
    // Zero never shows a minus, even for a double of -0.0.
    if (c.negativo && c.digitos != 0) r.prepend(QLatin1Char('-'));
    return r;
}

QString TextoCon(std::int64_t u, const QString& separador) {
    Cifras c;
    c.negativo = u < 0;
    // Widened before negating, since the lowest int64 has no positive counterpart in 64 bits.
    c.digitos = u < 0 ? -static_cast<Ancho>(u) : static_cast<Ancho>(u);
    c.exponente = -4;
    return Plano(c, separador);
}

} // namespace

void Decimal4::Desborda() {
    throw ErrorTavelo(QStringLiteral("Desbordamiento"), ErrorTavelo::Desbordamiento);
}

std::optional<Decimal4> Decimal4::Lee(const QString& texto) {
    return DePartes(ModZelt::SeparaNumero(texto));
}

// Lee gives nullopt for a number out of range as well, so that text also raises TipoIncompatible.
Decimal4 Decimal4::DeTexto(const QString& texto) {
    if (const auto d = Lee(texto)) return *d;
    throw ErrorTavelo(QStringLiteral("No coinciden los tipos: \"%1\" no es un número").arg(texto),
                      ErrorTavelo::TipoIncompatible);
}

std::optional<Decimal4> Decimal4::LeePunto(const QString& texto) {
    return DePartes(ModZelt::SeparaNumeroPunto(texto));
}

Decimal4 Decimal4::DeDouble(double valor) {
    return RedondeaDouble(valor, 4);
}

Decimal4 Decimal4::RedondeaDouble(double valor, int decimales) {
    CompruebaDecimales(decimales);
    // Escalado answers in units of 10^-decimales, and the next line brings that back to
    // ten-thousandths. For 0.15 to one decimal, 1.5 is a half on an odd digit and gives 2, then 2
    // × 1000 = 2000 units, which is 0.2.
    const Ancho v = Escalado(CifrasDe(valor, 15), decimales);
    return DeUnidades(Ajusta(v * Potencia10(4 - decimales)));
}

std::optional<Decimal4> Decimal4::DeValor(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return std::nullopt;
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return DeDouble(valor.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return Decimal4(valor.toLongLong());
    case QMetaType::ULongLong:
        // Compared while still unsigned; cast first, a large value could turn negative and slip
        // through the range check.
        if (valor.toULongLong() > static_cast<qulonglong>(MaximoEntero)) Desborda();
        return Decimal4(static_cast<long long>(valor.toULongLong()));
    default:
        break;
    }
    const QString t = valor.toString();
    // The point form goes first, so "1.500" is 1.5 even where the point is the workstation's group
    // separator; "1,5" fails here and is left to Lee.
    if (auto d = LeePunto(t)) return d;
    return Lee(t);
}

QString Decimal4::Texto() const {
    return TextoCon(u_, QLocale().decimalPoint());
}

QString Decimal4::TextoSQL() const {
    return TextoCon(u_, QStringLiteral("."));
}

Decimal4 Decimal4::Redondea(int decimales) const {
    CompruebaDecimales(decimales);
    const std::int64_t paso = Potencia10(4 - decimales);
    // Rounds to a multiple of paso: 2.675 to two decimals is 26750 / 100, a half on the odd 267,
    // so 268 × 100 = 26800. Near the limit rounding up can leave the range, which Ajusta catches.
    return DeUnidades(Ajusta(CocienteRedondeado(u_, paso) * paso));
}

Decimal4 Decimal4::Abs() const {
    return DeUnidades(u_ < 0 ? -u_ : u_);
}

Decimal4 operator+(Decimal4 a, Decimal4 b) {
    // Widened before adding, so that an overflow reaches Ajusta as a true sum.
    return Decimal4::DeUnidades(Ajusta(static_cast<Ancho>(a.u_) + b.u_));
}

Decimal4 operator-(Decimal4 a, Decimal4 b) {
    return Decimal4::DeUnidades(Ajusta(static_cast<Ancho>(a.u_) - b.u_));
}

Decimal4 operator-(Decimal4 a) {
    return Decimal4::DeUnidades(-a.u_);
}

Decimal4 operator*(Decimal4 a, Decimal4 b) {
    return Decimal4::Producto(a, b, 4);
}

Decimal4 operator/(Decimal4 a, Decimal4 b) {
    if (b.u_ == 0) DivisionPorCero();
    return Decimal4::DeUnidades(
        Ajusta(CocienteRedondeado(static_cast<Ancho>(a.u_) * Decimal4::Escala, b.u_)));
}

Decimal4 Decimal4::Producto(Decimal4 a, Decimal4 b, int decimales) {
    CompruebaDecimales(decimales);
    // a.u × b.u is the product in 10^-8; keep 'decimales' of its decimals.
    const Ancho exacto = static_cast<Ancho>(a.u_) * b.u_;
    // Dividing the exact product once matters: 0.5 × 0.5001 = 0.25005 to one decimal is 0.3,
    // whereas going through 0.2500 first would give 0.2.
    const std::int64_t paso = Potencia10(8 - decimales);
    const Ancho r = CocienteRedondeado(exacto, paso);
    return DeUnidades(Ajusta(r * Potencia10(4 - decimales)));
}

Decimal4 Decimal4::ProductoCociente(Decimal4 a, Decimal4 b, Decimal4 c, int decimales) {
    CompruebaDecimales(decimales);
    if (c.u_ == 0) DivisionPorCero();
    // (a.u × b.u / 10^8) / (c.u / 10^4) = a.u × b.u / (c.u × 10^4), in units of 10^-decimales:
    // × 10^decimales.
    const Ancho num = static_cast<Ancho>(a.u_) * b.u_;
    // |a.u × b.u| < 2^126; scaling by 10^decimales could overflow, so scale the divisor down
    // instead when it is divisible, else check the headroom.
    Ancho den = static_cast<Ancho>(c.u_) * Escala;
    Ancho n = num;
    // For 150 × 2.6 / 100 to two decimals, n is 1500000 × 26000 = 39000000000 and den falls from
    // 10^10 to 10^8; the quotient 390 is then scaled by 100 to 39000, which is 3.9.
    for (int i = 0; i < decimales; ++i) {
        if (den % 10 == 0)
            den /= 10;
        else if (n > std::numeric_limits<Ancho>::max() / 10 || n < std::numeric_limits<Ancho>::min() / 10)
            Desborda();
        else
            n *= 10;
    }
    const Ancho r = CocienteRedondeado(n, den);
    // Bounds r to 64 bits before the last scaling, so that multiplication stays within Ancho.
    if (r > Maximo || r < -Maximo) Desborda();
    return DeUnidades(Ajusta(r * Potencia10(4 - decimales)));
}

// Works without a Decimal4, so doubles beyond its range print too. With 17 digits 0.1 + 0.2 shows
// its binary tail; with 15 it shows 0.3.
QString Decimal4::TextoDouble(double valor, int cifras) {
    if (cifras < 1 || cifras > 17)
        throw ErrorTavelo(QStringLiteral("Valor no válido: %1 cifras").arg(cifras),
                          ErrorTavelo::ValorInvalido);
    return Plano(CifrasDe(valor, cifras), QLocale().decimalPoint());
}
