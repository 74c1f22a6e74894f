#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

// Numbers as the workstation writes them (Qt's default locale: its decimal and group
// separators) and as the database holds them.
namespace ModZelt {

// Exactly one number: blanks around it, a leading sign, ASCII digits, at most one
// decimal separator; group separators only in their correct place (groups of three
// before the decimal separator, as the Formato* texts write them). Anything else (two
// separators, letters, other digits, exponents, infinities, NaN, an empty text, a value
// beyond a double) gives no value.
std::optional<double> LeeNumero(const QString& texto);

// A whole number in [minimo, maximo], read as LeeNumero reads; a fraction (other than
// zeros after the separator) or a value out of the range gives no value. Never converts
// through a double, so any length of digits is safe.
std::optional<qint64> LeeEntero(const QString& texto, qint64 minimo, qint64 maximo);

// A number box's text read as its column takes it (the kind the table definitions give,
// core/database/esquema.h): a whole number within range for {ENTERO} (32 bits) and {LARGO}
// (64 bits) columns, held as qlonglong; any number (LeeNumero) for the others, held as a
// double. No value when the text is not such a number.
std::optional<QVariant> LeeNumeroColumna(const QString& texto, const QString& tabla, const QString& columna);

// The workstation's plain form of a number from the database: its decimal separator, no
// grouping, no trailing zeros (2.5 is "2,5" on a comma workstation). A number stored as
// text in the plain form (-digits.digits) is shown the same way; a Null gives the empty
// text and any other value its text as it is.
QString NumeroPlano(const QVariant& valor);

} // namespace ModZelt
