#pragma once
#include <QString>

#include <optional>

// A number text taken apart, so every reader of numbers (doubles, whole numbers, fixed-point
// amounts) accepts exactly the same texts.
namespace ModZelt {

// Its sign and its ASCII digits before and after the decimal separator.
struct PartesNumero {
    bool negativo = false;
    QString entero;
    QString fraccion;
};

// Exactly one number as the workstation writes it (Qt's default locale): blanks around it,
// a leading sign, ASCII digits, at most one decimal separator; group separators only in
// their correct place (groups of three before the decimal separator, as the Formato* texts
// write them). Anything else (two separators, letters, other digits, exponents, an empty
// text) gives none.
std::optional<PartesNumero> SeparaNumero(const QString& texto);
// The same for the point form of SQL and of stored texts: '.' separates, no grouping.
std::optional<PartesNumero> SeparaNumeroPunto(const QString& texto);

} // namespace ModZelt
