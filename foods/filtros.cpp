#include "foods/filtros.h"

namespace Filtros {

namespace {
QString Escapa(const QString& texto) {
    QString t = texto;
    t.replace(QLatin1Char('!'), QStringLiteral("!!"));
    t.replace(QLatin1Char('%'), QStringLiteral("!%"));
    t.replace(QLatin1Char('_'), QStringLiteral("!_"));
    return t;
}
} // namespace

QString PatronEmpieza(const QString& texto) {
    return Escapa(texto) + QLatin1Char('%');
}
QString PatronContiene(const QString& texto) {
    return QLatin1Char('%') + Escapa(texto) + QLatin1Char('%');
}

} // namespace Filtros
