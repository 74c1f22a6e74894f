#pragma once
#include <QString>
#include <functional>

class QKeyEvent;
class QLineEdit;

// Small helpers the catalogue screens share for key filters and printed-list filters.
namespace Filtros {

// The character code of a key as the key filters take it: 13 for Enter, the typed
// character otherwise; -1 for a key that types nothing (arrows, function keys).
int CodigoTecla(const QKeyEvent* e);

// Runs a key filter on a key typed into a line box. Returns true when the key is
// consumed: refused, or replaced by the filter's character (which is then typed here).
bool FiltraTecla(QLineEdit* caja, const QKeyEvent* e, const std::function<void(int&)>& filtro);

// LIKE patterns that match the typed text literally ('!' escapes).
QString PatronEmpieza(const QString& texto);
QString PatronContiene(const QString& texto);

} // namespace Filtros
