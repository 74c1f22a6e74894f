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
} // namespace ModZelt
