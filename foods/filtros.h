#pragma once
#include <QString>

// LIKE patterns of the catalogue screens' printed listings, matching the typed text
// literally ('!' escapes).
namespace Filtros {

QString PatronEmpieza(const QString& texto);
QString PatronContiene(const QString& texto);

} // namespace Filtros
