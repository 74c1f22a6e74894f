#include "core/base/partesnumero.h"

#include <QLocale>

namespace ModZelt {

namespace {

bool EsDigito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Digits from 'i' on; returns how many.
qsizetype Digitos(const QString& t, qsizetype i) {
    qsizetype n = 0;
    while (i + n < t.size() && EsDigito(t.at(i + n)))
        ++n;
    return n;
}

// 'l' is the locale whose grouping is accepted, or null for none.
std::optional<PartesNumero> Separa(const QString& texto, const QString& decimal, const QLocale* l) {
    const QString grupo = l ? l->groupSeparator() : QString();
    const QString t = texto.trimmed();
    PartesNumero p;
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        p.negativo = t.at(i) == QLatin1Char('-');
        ++i;
    }
    // The whole part: plain digits, or 1-3 digits followed by groups of three.
    const qsizetype inicio = i;
    qsizetype n = Digitos(t, i);
    p.entero = t.mid(i, n);
    i += n;
    if (!grupo.isEmpty() && grupo != decimal && t.mid(i, grupo.size()) == grupo) {
        const qsizetype primero = n;
        if (n < 1 || n > 4) return std::nullopt;
        while (t.mid(i, grupo.size()) == grupo) {
            i += grupo.size();
            n = Digitos(t, i);
            if (n != 3) return std::nullopt;
            p.entero += t.mid(i, 3);
            i += 3;
        }
        // A first group of four only as the locale itself writes it (Qt gives es_ES
        // "1234.567" for 1234567).
        if (primero == 4 && l->toString(p.entero.toLongLong()) != t.mid(inicio, i - inicio))
            return std::nullopt;
    }
    if (!decimal.isEmpty() && t.mid(i, decimal.size()) == decimal) {
        i += decimal.size();
        n = Digitos(t, i);
        p.fraccion = t.mid(i, n);
        i += n;
    }
    if (i != t.size() || (p.entero.isEmpty() && p.fraccion.isEmpty())) return std::nullopt;
    return p;
}

} // namespace

std::optional<PartesNumero> SeparaNumero(const QString& texto) {
    const QLocale l;
    return Separa(texto, l.decimalPoint(), &l);
}

std::optional<PartesNumero> SeparaNumeroPunto(const QString& texto) {
    return Separa(texto, QStringLiteral("."), nullptr);
}

} // namespace ModZelt
