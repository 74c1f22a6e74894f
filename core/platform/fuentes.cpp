#include "core/platform/fuentes.h"

#include <QApplication>

namespace ModZelt {

namespace {
struct Equivalencia {
    const char* windows;
    const char* liberation;
};
// Metric-compatible: each character takes the width it took on Windows.
constexpr Equivalencia Equivalencias[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};
} // namespace

QString FamiliaEquivalente(const QString& familia) {
    for (const Equivalencia& e : Equivalencias)
        if (familia.compare(QLatin1String(e.windows), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(e.liberation);
    return {};
}

QFont FuentePantallas() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    return f;
}

void AplicaFuentes() {
    for (const Equivalencia& e : Equivalencias) {
        // A workstation that has the Windows font keeps it: a family is found before its
        // substitutes.
        const QString windows = QString::fromLatin1(e.windows);
        QFont::removeSubstitutions(windows);
        QFont::insertSubstitution(windows, QString::fromLatin1(e.liberation));
    }
    QApplication::setFont(FuentePantallas());
}

} // namespace ModZelt
