#pragma once
#include <QString>
#include <QVariant>

// A record shown on one workstation may be deleted by another before it is saved or
// deleted here. A save or delete that writes under the record's row first makes sure,
// inside its own transaction, that the row is still stored.
namespace ModZelt {

// Whether the row of 'tabla' whose 'campo' equals 'clave' is stored (a Null key names
// none). Inside a transaction the row then stays as read until the transaction ends: MariaDB
// locks it, and SQLite lets no other connection commit once a transaction has read.
bool FilaGuardada(const QString& tabla, const QString& campo, const QVariant& clave);

// The same check for a save or delete inside its transaction: when the row is gone it
// raises "Seleccione registro" (ErrorTavelo::ValorInvalido), so nothing more is written and
// the transaction rolls back.
void ExigeFila(const QString& tabla, const QString& campo, const QVariant& clave);

} // namespace ModZelt
