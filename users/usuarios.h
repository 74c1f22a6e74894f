#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

// The users' rules that need no window: the category, the default rights every save of a
// user writes from the module catalogue, and the records that keep a user from being deleted.
namespace Usuarios {

// The two categories of the category list, in its order.
QString Profesionales();
QString Administrativos();
QStringList Categorias();

// NivelUsuario as the save writes it: "1" for exactly "Profesionales", "2" for anything else.
QString NivelDeCategoria(const QString& categoria);
// Whether the registration number is offered: only for exactly "Profesionales".
bool MuestraMatricula(const QString& categoria);

// One catalogue module as its rights are read: the stored values, Null kept as Null.
struct Modulo {
    QVariant idModulo;
    QVariant muestraGuardar, muestraEditar, muestraEliminar, muestraImprimir;
    QVariant categoriaAdmin;
};

// The rights one user gets on one module.
struct Derechos {
    qint64 idModulo = 0;
    qint64 guardar = 0, editar = 0, eliminar = 0, imprimir = 0, ver = 0;
    bool operator==(const Derechos&) const = default;
};

// Guardar, Editar, Eliminar and Imprimir are the module's defaults; Ver is 1 for exactly
// "Profesionales", else the module's CategoriaAdmin. A value the rights need that is
// missing raises ErrorTavelo ("Uso no válido de Null"), one that is not a whole number
// raises a type mismatch: the save stops there.
Derechos DerechosPorDefecto(const Modulo& modulo, const QString& categoria);

// The catalogue nUsuariosModulos, in its key's order.
QVector<Modulo> LeeCatalogo();

// Writes the user's rights from the catalogue, inside the caller's transaction. Adding:
// first removes the rows a deleted user left under the same number (they would refuse the
// new rows and hand their rights on), then one row per module. Modifying: updates the rows
// that exist and adds none.
void GrabaDerechos(qint64 idUsuario, const QString& categoria, bool agregando);

// A user whose login is made outside the users screen (the remote mode's set-up tool), on
// the shared connection and in one transaction: the next number, the trimmed name, the
// category and its level, the password's stored form, the full name (empty leaves it
// unset) and the category's default rights. Returns the number. Raises ErrorTavelo for an
// empty name or password, a category that is none of the two, or a name another user has.
qint64 AgregaUsuario(const QString& nombre, const QString& clave, const QString& categoria,
                     const QString& nombreCompleto = QString());

// Whether another user than 'excepto' (0: none excepted) has the login name, compared
// as the database compares text, after trimming and with apostrophes as the builders
// store them (blanks).
bool NombreUsuarioExiste(const QString& nombre, qint64 excepto = 0);

// A column of another table that names a user by IdUsuario.
struct Referencia {
    QString tabla;
    QString columna;
};
// Bookings, schedule blocks, absences and the saved records of every subsystem.
const QVector<Referencia>& ReferenciasUsuario();
// True when any of those rows names the user.
bool UsuarioEnUso(qint64 idUsuario);

} // namespace Usuarios
