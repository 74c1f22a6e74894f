#pragma once
#include <QSqlDatabase>

#include <functional>

// New rows numbered MAX(key) + 1 while other workstations number theirs the same way.
namespace ModZelt {

// How many times a new row takes its number before a refused key reaches the user.
inline constexpr int IntentosClaveNueva = 10;

// Writes a new row whose number 'intento' takes (TraeProximoId or the like) together with
// the rows that hang on it. 'intento' runs in a transaction of its own, or in a savepoint
// of the one open on the connection (the shared one by default). When the database refuses
// a row as a duplicate key (another workstation took the number since it was read), what
// the attempt wrote is rolled back and 'intento' runs again, told its attempt (0, 1 ...),
// so it takes the number again; after 'intentos' refused attempts the last refusal goes to
// the caller. Any other error goes to the caller at once, the attempt rolled back.
void ReintentaClaveNueva(const std::function<void(int intento)>& intento, int intentos = IntentosClaveNueva);
void ReintentaClaveNueva(const QSqlDatabase& db, const std::function<void(int intento)>& intento,
                         int intentos = IntentosClaveNueva);

} // namespace ModZelt
