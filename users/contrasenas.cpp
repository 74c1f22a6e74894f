/*
 * Decides whether the typed passwords may be saved, and writes the accepted one to the user's row.
 * Both checks end in the same two tests of the new pair, after a first step of their own: the
 * stored password for a change, an empty new box for a first password. They return the first
 * refusal found, or nothing, and write no data. Saving does not repeat the checks, so callers run
 * them first.
 */
#include "users/contrasenas.h"

#include "core/database/claves.h"
#include "core/database/conexion.h"

using namespace ModZelt;

namespace Contrasenas {

namespace {

// The boxes are compared without their leading and trailing blanks (and only blanks).
QString SinBlancos(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s.at(i) == QLatin1Char(' '))
        ++i;
    while (j > i && s.at(j - 1) == QLatin1Char(' '))
        --j;
    // For a text of blanks only, i has reached j and the result is empty, which is how the callers
    // detect it.
    return s.mid(i, j - i);
}

std::optional<Rechazo> RevisaNuevas(const QString& clave, const QString& confirma) {
    if (SinBlancos(confirma).isEmpty()) return Rechazo{TextoVacia(), Caja::Confirma};
    if (SinBlancos(clave) != SinBlancos(confirma)) return Rechazo{TextoNoCoinciden(), Caja::Confirma};
    return std::nullopt;
}

} // namespace

QString TextoAnteriorIncorrecta() {
    return QStringLiteral("La contraseña anterior es incorrecta");
}
QString TextoVacia() {
    return QStringLiteral("La clave no puede ser un texto vacio");
}
QString TextoNoCoinciden() {
    return QStringLiteral("Las contraseñas escritas no coinciden, verifique nuevamente");
}
QString TextoPregunta() {
    return QStringLiteral("¿Desea guardar la nueva contraseña?");
}
QString TextoGuardada() {
    return QStringLiteral("Contraseña guardada con exito");
}

std::optional<Rechazo> RevisaCambio(const QString& guardada, const QString& anterior, const QString& clave,
                                    const QString& confirma, const QString& usuario) {
    // The old scrambling is the one that refuses an empty login name; the check keeps that.
    ClaveCodificada(anterior, usuario);
    if (!ClaveCorrecta(guardada, anterior, usuario))
        return Rechazo{TextoAnteriorIncorrecta(), Caja::Anterior};
    return RevisaNuevas(clave, confirma);
}

std::optional<Rechazo> RevisaPrimera(const QString& clave, const QString& confirma) {
    if (SinBlancos(clave).isEmpty()) return Rechazo{TextoVacia(), Caja::Clave};
    return RevisaNuevas(clave, confirma);
}

QString GuardaClave(qint64 idUsuario, const QString& confirma, const QString& usuario) {
    // Computed before the UPDATE: an empty login name raises here, while the row is still
    // untouched.
    const QString codificada = ClaveCodificada(confirma, usuario);
    Ejecuta(QStringLiteral("UPDATE nUsuarios SET ClaveAcceso = ? WHERE IdUsuario = ?"),
            {ClaveGuardada(confirma, usuario), idUsuario});
    return codificada;
}

} // namespace Contrasenas
