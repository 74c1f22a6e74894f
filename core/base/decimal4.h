#pragma once
#include <QString>
#include <QVariant>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

// A fixed-point amount with four decimals (quantities, nutrient values, factors, energy),
// held exactly as a whole number of ten-thousandths, so 1.85 is 1.85 and not the nearest
// binary double. Wherever a result needs more decimals than it keeps, or a rounding to n
// decimals is asked for, an exact half goes to the even digit (1001.25 to one decimal is
// 1001.2, 1001.75 is 1001.8). The Formato* texts of the builders keep their own rule
// (halves away from zero).
//
// Texts: Lee reads the workstation's form (its decimal separator; its group separator only
// in threes, as the Formato* texts write it); Texto writes the plain form (the decimal
// separator, no grouping, no trailing zeros: 2.5 is "2,5" on a comma workstation). The
// point form (LeePunto, TextoSQL) is the database's.
//
// Range: about ±922,337,203,685,477.5807; a result outside it raises ErrorTavelo
// (Desbordamiento), a division by zero raises ErrorTavelo (DivisionPorCero).
class Decimal4 {
  public:
    static constexpr std::int64_t Escala = 10000;

    constexpr Decimal4() = default;
    // A whole number (implicit, so 22 * peso or total == 0 read naturally).
    template <std::integral T> constexpr Decimal4(T entero) : u_(DeEntero(static_cast<long long>(entero))) {}
    // A double must say how it is rounded: DeDouble or RedondeaDouble.
    Decimal4(double) = delete;
    Decimal4(float) = delete;

    // From the held whole number of ten-thousandths (12345 is 1.2345).
    static constexpr Decimal4 DeUnidades(std::int64_t diezmilesimas) {
        Decimal4 d;
        d.u_ = diezmilesimas;
        return d;
    }
    constexpr std::int64_t Unidades() const { return u_; }

    // The workstation's form: blanks around, an optional sign, digits (grouped in threes or
    // not at all), the decimal separator and decimals; beyond four decimals the value is
    // rounded. Nothing else: no exponent, no currency, no second separator. nullopt when
    // the text is no such number (the empty text included).
    static std::optional<Decimal4> Lee(const QString& texto);
    // As Lee; a text that is no number raises ErrorTavelo (TipoIncompatible).
    static Decimal4 DeTexto(const QString& texto);
    // As Lee for the point form (SQL and stored texts): '.' separates, no grouping.
    static std::optional<Decimal4> LeePunto(const QString& texto);
    // A double by its decimal value (its 15 significant digits, so 0.1 + 0.2 is 0.3),
    // brought to four decimals.
    static Decimal4 DeDouble(double valor);
    // A double's decimal value (15 significant digits) rounded once to 0 to 4 decimals,
    // so 0.15 gives 0.2 although the binary double lies below 0.15.
    static Decimal4 RedondeaDouble(double valor, int decimales);
    // A value read from the database: a number as DeDouble (whole numbers exactly), a
    // text in the point form or else the workstation's; nullopt for Null, an empty text or
    // a text that is no number.
    static std::optional<Decimal4> DeValor(const QVariant& valor);

    // The plain form with the workstation's decimal separator ("1757,7", "1758", "-0,5").
    QString Texto() const;
    // The plain form with a point ("1757.7"), for SQL.
    QString TextoSQL() const;
    double ADouble() const { return static_cast<double>(u_) / Escala; }
    // As a bound value: a double, which holds every four-decimal value below 10^11 so that
    // it reads back as the same amount.
    QVariant Valor() const { return ADouble(); }

    // Rounded to 0 to 4 decimals, an exact half to the even digit.
    Decimal4 Redondea(int decimales) const;
    // The whole part, towards zero.
    std::int64_t Entero() const { return u_ / Escala; }
    Decimal4 Abs() const;
    constexpr bool EsCero() const { return u_ == 0; }

    friend Decimal4 operator+(Decimal4 a, Decimal4 b);
    friend Decimal4 operator-(Decimal4 a, Decimal4 b);
    friend Decimal4 operator-(Decimal4 a);
    // The exact product or quotient, brought to four decimals.
    friend Decimal4 operator*(Decimal4 a, Decimal4 b);
    friend Decimal4 operator/(Decimal4 a, Decimal4 b);
    Decimal4& operator+=(Decimal4 b) { return *this = *this + b; }
    Decimal4& operator-=(Decimal4 b) { return *this = *this - b; }
    Decimal4& operator*=(Decimal4 b) { return *this = *this * b; }
    Decimal4& operator/=(Decimal4 b) { return *this = *this / b; }
    friend constexpr bool operator==(Decimal4 a, Decimal4 b) = default;
    friend constexpr std::strong_ordering operator<=>(Decimal4 a, Decimal4 b) = default;

    // a × b rounded once to 0 to 4 decimals (no rounding to four decimals first).
    static Decimal4 Producto(Decimal4 a, Decimal4 b, int decimales);
    // a × b / c rounded once to 0 to 4 decimals: quantity × value / 100 and the like.
    static Decimal4 ProductoCociente(Decimal4 a, Decimal4 b, Decimal4 c, int decimales = 4);

    // The plain form of a double with up to 'cifras' significant digits (1 to 17) and the
    // workstation's decimal separator: no grouping, no exponent, no trailing zeros.
    static QString TextoDouble(double valor, int cifras = 15);

  private:
    static constexpr std::int64_t DeEntero(long long entero) {
        if (entero > MaximoEntero || entero < -MaximoEntero) Desborda();
        return static_cast<std::int64_t>(entero) * Escala;
    }
    [[noreturn]] static void Desborda();
    static constexpr long long MaximoEntero = 922337203685477LL;

    std::int64_t u_ = 0;
};
