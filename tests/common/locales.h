#pragma once
// Cases of number texts run once on a comma and once on a point workstation: the cases are
// written as the comma workstation shows them and turned into the current one's form.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTest>

namespace Prueba {

// The two workstations of the number cases.
inline const char* const LocalesNumeros[] = {"es_AR", "en_US"};

// A text of the cases as the current workstation writes it: on a point workstation every
// '.' and ',' trade places.
inline QString Forma(QString t) {
    if (QLocale().decimalPoint() == QLatin1String(",")) return t;
    for (QChar& c : t)
        if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
        else if (c == QLatin1Char(','))
            c = QLatin1Char('.');
    return t;
}

inline QStringList Forma(const QStringList& l) {
    QStringList r;
    for (const QString& t : l)
        r.append(Forma(t));
    return r;
}

// Each case once per workstation, the workstation first among its data and in its tag.
template <class F> void PorLocale(const char* caso, F&& agrega) {
    for (const char* l : LocalesNumeros)
        agrega(QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(caso), QLatin1String(l))))
               << QString::fromLatin1(l));
}

} // namespace Prueba
