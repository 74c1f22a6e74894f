/*
 * Builds the stored form of a password and checks typed passwords against it. Stored values come
 * in two forms: digits made by XOR with the login, and Argon2id hashes made by libsodium;
 * ClaveCorrecta picks the check by looking at the value itself. Both forms start from the
 * upper-cased password and the login without outer blanks, so a change to either step would make
 * existing values stop matching. Buffers holding the secret are wiped after use, and the hashing
 * paths initialise libsodium first.
 */
#include "core/database/claves.h"

#include "core/base/error.h"

#include <sodium.h>

#include <mutex>

namespace ModZelt {

namespace {

// Windows-1252 codes 0x80-0x9F; the five codes it leaves undefined stand for themselves,
// as the platform's conversion did.
constexpr char16_t Cp1252Alto[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The Windows-1252 code of a character; '?' for a character the code page lacks.
int Codigo(QChar c) {
    const char16_t u = c.unicode();
    // These ranges have the same code in Unicode and Windows-1252; the rest is looked up by
    // position, so the euro sign, at index 0, gives 0x80.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (Cp1252Alto[i] == u) return 0x80 + i;
    return '?';
}

// The inverse of Codigo for codes 0 to 255, the range an XOR of two codes stays within.
QChar Caracter(int codigo) {
    if (codigo >= 0x80 && codigo <= 0x9F) return QChar(Cp1252Alto[codigo - 0x80]);
    return QChar(static_cast<char16_t>(codigo));
}

// Trim of blanks only, as the login name was always trimmed.
QString SinBlancos(const QString& s) {
    int i = 0, j = s.size();
    while (i < j && s.at(i) == QLatin1Char(' '))
        ++i;
    while (j > i && s.at(j - 1) == QLatin1Char(' '))
        --j;
    return s.mid(i, j - i);
}

// Upper case one character at a time, so the length never changes. A letter whose
// capital lies outside Windows-1252 (µ, ƒ) stays as it is, as it did in that code page.
QString Mayusculas(const QString& s) {
    QString r = s;
    for (QChar& c : r) {
        const QChar m = c.toUpper();
        // A result of '?' means the capital has no code, unless it really is a question mark. A
        // character that already lacks a code may change freely. ÿ becomes Ÿ, which has code 0x9F.
        if (Codigo(m) != '?' || m == QLatin1Char('?') || Codigo(c) == '?') c = m;
    }
    return r;
}

void IniciaSodium() {
    static std::once_flag una;
    static int resultado = 0;
    // The result is kept, so after a failed start each later call throws again without another
    // try.
    std::call_once(una, [] { resultado = sodium_init(); });
    if (resultado < 0) throw ErrorTavelo(QStringLiteral("No se pudo iniciar la biblioteca de claves"));
}

// The bytes that are hashed; wiped by the caller.
QByteArray Secreto(const QString& clave, const QString& usuario) {
    return (Mayusculas(clave) + SinBlancos(usuario)).toUtf8();
}

int calculos = 0;

// A hash of 32 random bytes, made once with ClaveGuardada's parameters and then thrown away.
constexpr const char* Ficticio =
    "$argon2id$v=19$m=65536,t=2,p=1$Izsqr874AASsEcgnbE8xHw$rIfIw0+xig5o2H50QqTsKPhJzS1TJg/veif0acIlILs";

// data() detaches a shared array, so the wipe reaches the real bytes only when b is their sole
// holder.
void Borra(QByteArray& b) {
    if (!b.isEmpty()) sodium_memzero(b.data(), static_cast<size_t>(b.size()));
}

void Borra(QString& s) {
    if (!s.isEmpty()) sodium_memzero(s.data(), static_cast<size_t>(s.size()) * sizeof(QChar));
}

// Wipes the caller's secret, which cannot be used again afterwards. A malformed hash or a lack of
// memory also gives false.
bool Verifica(const QByteArray& hash, QByteArray& secreto) {
    ++calculos;
    const bool ok = crypto_pwhash_str_verify(hash.constData(), secreto.constData(),
                                             static_cast<unsigned long long>(secreto.size())) == 0;
    Borra(secreto);
    return ok;
}

} // namespace

QString Encripta(const QString& texto, const QString& clave) {
    // Tested before the key, so an empty text with an empty key gives an empty result instead of
    // an error.
    if (texto.isEmpty()) return {};
    if (clave.isEmpty())
        throw ErrorTavelo(
            QStringLiteral("Llamada a procedimiento o argumento no válido: la clave está vacía"),
            ErrorTavelo::ValorInvalido);
    QString r;
    r.reserve(texto.size());
    // "AB" with the key "k" gives 65 ^ 107 = 42 and 66 ^ 107 = 41, which PasaCodigos writes as
    // "042041".
    for (int i = 0; i < texto.size(); ++i)
        r.append(Caracter(Codigo(texto.at(i)) ^ Codigo(clave.at(i % clave.size()))));
    return r;
}

QString PasaCodigos(const QString& texto) {
    QString r;
    r.reserve(texto.size() * 3);
    for (QChar c : texto)
        r += QStringLiteral("%1").arg(Codigo(c), 3, 10, QLatin1Char('0'));
    return r;
}

QString ClaveCodificada(const QString& clave, const QString& usuario) {
    QString mezcla = Encripta(Mayusculas(clave), SinBlancos(usuario));
    QString r = PasaCodigos(mezcla);
    Borra(mezcla);
    return r;
}

// Each call draws a new salt, so the same password gives different hashes: they must be checked
// with ClaveCorrecta, not compared as text.
QString ClaveGuardada(const QString& clave, const QString& usuario) {
    IniciaSodium();
    QByteArray secreto = Secreto(clave, usuario);
    ++calculos;
    char hash[crypto_pwhash_STRBYTES];
    const int r =
        crypto_pwhash_str(hash, secreto.constData(), static_cast<unsigned long long>(secreto.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
    Borra(secreto);
    if (r != 0) throw ErrorTavelo(QStringLiteral("No hay memoria suficiente para guardar la contraseña"));
    const QString guardada = QString::fromLatin1(hash);
    sodium_memzero(hash, sizeof hash);
    return guardada;
}

// An Argon2id string starts with "$", so the two stored forms cannot be confused.
bool EsClaveAntigua(const QString& guardada) {
    if (guardada.isEmpty()) return false;
    for (QChar c : guardada)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

bool ClaveCorrecta(const QString& guardada, const QString& clave, const QString& usuario) {
    if (guardada.isEmpty()) return false;
    if (EsClaveAntigua(guardada)) {
        // A blank login would be an empty key, for which Encripta throws; here it is simply a
        // failed check.
        if (SinBlancos(usuario).isEmpty()) return false;
        QString calculada = ClaveCodificada(clave, usuario);
        const QByteArray a = calculada.toLatin1(), b = guardada.toLatin1();
        Borra(calculada);
        // sodium_memcmp compares a fixed number of bytes in constant time, so the lengths must be
        // found equal first.
        return a.size() == b.size() &&
               sodium_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
    }
    IniciaSodium();
    QByteArray secreto = Secreto(clave, usuario);
    return Verifica(guardada.toLatin1(), secreto);
}

bool ClaveFicticia(const QString& clave, const QString& usuario) {
    IniciaSodium();
    QByteArray secreto = Secreto(clave, usuario);
    Verifica(QByteArray(Ficticio), secreto);
    return false;
}

QString HashFicticio() {
    return QString::fromLatin1(Ficticio);
}

int CalculosArgon() {
    return calculos;
}

} // namespace ModZelt
