#pragma once
#include <QByteArray>
#include <QString>

// Passwords.
namespace ModZelt {
// XOR of each character's Windows-1252 code with the key's, the key repeating.
// An empty key with a non-empty text raises ErrorTavelo (invalid argument).
QString Encripta(const QString& texto, const QString& clave);
// Three decimal digits per character code.
QString PasaCodigos(const QString& texto);
// The old stored form: PasaCodigos(Encripta(upper(password), trimmed login)).
QString ClaveCodificada(const QString& clave, const QString& usuario);
// The stored form: Argon2id hash of upper(password) + trimmed login.
QString ClaveGuardada(const QString& clave, const QString& usuario);
// Checks a typed password against a stored value (hash, or an old digits-only value).
bool ClaveCorrecta(const QString& guardada, const QString& clave, const QString& usuario);
// True when the stored value is the old digits-only form (to be rewritten as a hash).
bool EsClaveAntigua(const QString& guardada);
// A check of the typed password against a hash no password is known to match, at the cost
// of a real check: run for a login whose name has no stored hash to check (unknown, or no
// password), so the answer's delay does not tell which names exist. Always false.
bool ClaveFicticia(const QString& clave, const QString& usuario);
// The Argon2id hash the dummy check uses (tests compare its parameters with ClaveGuardada's).
QString HashFicticio();
// Argon2id computations run so far: checks, dummy checks and new hashes (tests and
// benchmarks).
int CalculosArgon();
} // namespace ModZelt
