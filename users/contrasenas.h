#pragma once
#include <QString>
#include <optional>

// The steps of the two password dialogs, without their windows: which box a refusal
// sends the user back to, with which text, and the save.
namespace Contrasenas {

enum class Caja { Anterior, Clave, Confirma };

// A refused "&Aceptar": the message (critical icon, title "Error") and the box that takes
// the focus.
struct Rechazo {
    QString mensaje;
    Caja caja;
    bool operator==(const Rechazo&) const = default;
};

QString TextoAnteriorIncorrecta();
QString TextoVacia();
QString TextoNoCoinciden();
QString TextoPregunta();
QString TextoGuardada();

// The change dialog's checks in order: the old password against the stored value (a hash,
// or an old digits-only value), an empty confirmation, the two new boxes compared trimmed.
// Raises ErrorTavelo when the login name is empty (the scrambling refuses it).
std::optional<Rechazo> RevisaCambio(const QString& guardada, const QString& anterior, const QString& clave,
                                    const QString& confirma, const QString& usuario);
// The first-password dialog's checks in order: each box empty, then the two compared trimmed.
std::optional<Rechazo> RevisaPrimera(const QString& clave, const QString& confirma);

// Stores the confirmation as typed as the user's password (its Argon2id form keyed with the
// trimmed login name) and returns the old scrambled form of it, which the first-password
// dialog puts in its confirmation box. Raises ErrorTavelo for an empty login name or a
// database error; nothing is stored then.
QString GuardaClave(qint64 idUsuario, const QString& confirma, const QString& usuario);

} // namespace Contrasenas
