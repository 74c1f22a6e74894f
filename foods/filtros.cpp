/*
 * Builds LIKE patterns that match typed text literally, and passes key presses through a filter
 * that may change or refuse them.
 */
#include "foods/filtros.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace Filtros {

namespace {
QString Escapa(const QString& texto) {
    QString t = texto;
    // The escape mark is doubled first; later it would also double the marks put before % and _.
    // "5%!" becomes "5!%!!".
    t.replace(QLatin1Char('!'), QStringLiteral("!!"));
    t.replace(QLatin1Char('%'), QStringLiteral("!%"));
    t.replace(QLatin1Char('_'), QStringLiteral("!_"));
    return t;
}
} // namespace

int CodigoTecla(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
    if (e->text().isEmpty()) return -1;
    return e->text().at(0).unicode();
}

bool FiltraTecla(QLineEdit* caja, const QKeyEvent* e, const std::function<void(int&)>& filtro) {
    const int original = CodigoTecla(e);
    if (original < 0) return false;
    int tecla = original;
    filtro(tecla);
    // An unchanged code leaves the key to the box. A 0 swallows it, and another code is inserted
    // in its place.
    if (tecla == original) return false;
    if (tecla != 0 && caja) caja->insert(QString(QChar(tecla)));
    return true;
}

QString PatronEmpieza(const QString& texto) {
    return Escapa(texto) + QLatin1Char('%');
}
QString PatronContiene(const QString& texto) {
    return QLatin1Char('%') + Escapa(texto) + QLatin1Char('%');
}

} // namespace Filtros
