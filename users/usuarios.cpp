/*
 * Creates users, writes their default rights from the module catalogue, and answers whether a
 * login name is taken or a user is still referred to. AgregaUsuario runs the whole path: it checks
 * its input, opens a transaction, tests the name, takes a number, inserts the user and has
 * GrabaDerechos write a row per module, confirming last. GrabaDerechos opens no transaction
 * itself, so its callers must hold one. Catalogue values stay as read until DerechosPorDefecto
 * converts them, so a bad one raises while rights are being written.
 */
#include "users/usuarios.h"

#include "core/base/error.h"
#include "core/database/clavenueva.h"
#include "core/database/claves.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"

#include <cmath>

using namespace ModZelt;

namespace Usuarios {

namespace {

// A catalogue value copied into a rights row: a whole number, as the statement needs it.
qint64 Entero(const QVariant& v) {
    if (!v.isValid() || v.isNull()) throw ErrorTavelo(QStringLiteral("Uso no válido de Null"), 94);
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    // Nothing is rounded here, unlike in PermisosGrilla::Byte: 1.5 raises, while "1.0" gives 1.
    // The size limit keeps the result within 32 bits, so the cast below cannot overflow.
    if (!ok || !std::isfinite(d) || d != std::floor(d) || std::abs(d) > 2147483647.0)
        throw ErrorTavelo(QStringLiteral("No coinciden los tipos"), ErrorTavelo::TipoIncompatible);
    return static_cast<qint64>(d);
}

} // namespace

QString Profesionales() {
    return QStringLiteral("Profesionales");
}
QString Administrativos() {
    return QStringLiteral("Administrativos");
}
QStringList Categorias() {
    return {Profesionales(), Administrativos()};
}

QString NivelDeCategoria(const QString& categoria) {
    return categoria == Profesionales() ? QStringLiteral("1") : QStringLiteral("2");
}

bool MuestraMatricula(const QString& categoria) {
    return categoria == Profesionales();
}

Derechos DerechosPorDefecto(const Modulo& m, const QString& categoria) {
    Derechos d;
    d.idModulo = Entero(m.idModulo);
    d.guardar = Entero(m.muestraGuardar);
    d.editar = Entero(m.muestraEditar);
    d.eliminar = Entero(m.muestraEliminar);
    d.imprimir = Entero(m.muestraImprimir);
    // A professional's Ver never reads CategoriaAdmin, so a missing one only stops the
    // save of another user.
    d.ver = categoria == Profesionales() ? 1 : Entero(m.categoriaAdmin);
    return d;
}

QVector<Modulo> LeeCatalogo() {
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM nUsuariosModulos ORDER BY IdModulo"));
    QVector<Modulo> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({rs->Valor(QStringLiteral("IdModulo")), rs->Valor(QStringLiteral("MuestraGuardar")),
                  rs->Valor(QStringLiteral("MuestraEditar")), rs->Valor(QStringLiteral("MuestraEliminar")),
                  rs->Valor(QStringLiteral("MuestraImprimir")), rs->Valor(QStringLiteral("CategoriaAdmin"))});
    rs->Cierra();
    return r;
}

void GrabaDerechos(qint64 idUsuario, const QString& categoria, bool agregando) {
    // The whole catalogue is in memory and its recordset closed before the first row is written.
    const QVector<Modulo> catalogo = LeeCatalogo();
    if (agregando) Ejecuta(QStringLiteral("DELETE FROM nUsuariosPermisos WHERE IdUsuario = ?"), {idUsuario});
    const QString alta =
        QStringLiteral("INSERT INTO nUsuariosPermisos (IdUsuario, IdModulo, Guardar, Editar, "
                       "Eliminar, Imprimir, Ver) VALUES (?, ?, ?, ?, ?, ?, ?)");
    // The keys come last here but first in the INSERT, so the two value lists below differ in
    // order and each must match its own statement.
    const QString cambio =
        QStringLiteral("UPDATE nUsuariosPermisos SET Guardar = ?, Editar = ?, Eliminar = ?, "
                       "Imprimir = ?, Ver = ? WHERE IdUsuario = ? AND IdModulo = ?");
    for (const Modulo& m : catalogo) {
        // Converted module by module: if the third module holds a Null default, the first two are
        // already written and only the caller's transaction can undo them.
        const Derechos d = DerechosPorDefecto(m, categoria);
        if (agregando)
            Ejecuta(alta, {idUsuario, d.idModulo, d.guardar, d.editar, d.eliminar, d.imprimir, d.ver});
        else
            Ejecuta(cambio, {d.guardar, d.editar, d.eliminar, d.imprimir, d.ver, idUsuario, d.idModulo});
    }
}

qint64 AgregaUsuario(const QString& nombre, const QString& clave, const QString& categoria,
                     const QString& nombreCompleto) {
    const QString guardado = nombre.trimmed();
    if (guardado.isEmpty() || clave.trimmed().isEmpty())
        throw ErrorTavelo(QStringLiteral("El usuario y la contraseña no pueden ser textos vacíos."),
                          ErrorTavelo::ValorInvalido);
    // NivelDeCategoria and DerechosPorDefecto accept any text and would treat a misspelt category
    // as a non-professional, so it has to be refused before they are called.
    if (!Categorias().contains(categoria))
        throw ErrorTavelo(
            QStringLiteral("La categoría debe ser %1.").arg(Categorias().join(QStringLiteral(" o "))),
            ErrorTavelo::ValorInvalido);
    // Opened before the name test, so that the test, the user's row and the rights belong to one
    // transaction.
    Transaccion t;
    if (NombreUsuarioExiste(guardado))
        throw ErrorTavelo(QStringLiteral("Ya existe el usuario %1.").arg(guardado),
                          ErrorTavelo::ValorInvalido);
    // The stored form is built with the trimmed name, the same text that goes into NombreUsuario.
    // The password itself is passed on with any surrounding blanks.
    const QString guardada = ClaveGuardada(clave, guardado);
    const QString completo = nombreCompleto.trimmed();
    qint64 id = 0;
    // The number is taken inside the lambda, so a repeated run asks for a new one and writes the
    // user and the rights under it. Being captured by reference, id holds the last run's number
    // for the return.
    ReintentaClaveNueva([&](int) {
        id = TraeProximoId(QStringLiteral("nUsuarios"), QStringLiteral("IdUsuario"));
        Ejecuta(QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Categoria, NivelUsuario, "
                               "ClaveAcceso, Nombre) VALUES (?, ?, ?, ?, ?, ?)"),
                {id, guardado, categoria, NivelDeCategoria(categoria).toInt(), guardada,
                 completo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(completo)});
        GrabaDerechos(id, categoria, true);
    });
    t.Confirma();
    return id;
}

// An excepto of 0 is bound as -1, so the condition leaves out nobody numbered 0 or above; an
// excepto of 7 lets user 7 keep their own name.
bool NombreUsuarioExiste(const QString& nombre, qint64 excepto) {
    QString guardado = nombre.trimmed();
    guardado.replace(QLatin1Char('\''), QLatin1Char(' '));
    // MariaDB's equality ignores trailing blanks, SQLite's does not, and a function's result
    // loses SQLite's NOCASE: trimmed and in capitals on both.
    const QVariant n =
        ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nUsuarios WHERE UPPER(TRIM(NombreUsuario)) = "
                                  "UPPER(?) AND IdUsuario <> ?"),
                   {guardado, excepto == 0 ? QVariant(-1) : QVariant(excepto)});
    return n.toLongLong() > 0;
}

const QVector<Referencia>& ReferenciasUsuario() {
    // Built once, on the first call, so the returned reference stays valid afterwards. A table
    // with two columns that name a user has an entry for each. The rights table is not listed: a
    // user's own rights do not count as use.
    static const QVector<Referencia> r = {
        {QStringLiteral("nTurnos"), QStringLiteral("IdProfesional")},
        {QStringLiteral("nTurnos"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nHorarios"), QStringLiteral("IdProfesional")},
        {QStringLiteral("Vacaciones"), QStringLiteral("IdProfesional")},
        {QStringLiteral("nObservaciones"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nCalorias"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nTablaCalorias"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nTablaDiaria"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nReemplazos"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nRecomendacionesDetalles"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nMosaico"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nRecetas"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nPlatos"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nAntropometria"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nHabitos"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nHistoria"), QStringLiteral("IdProfesional")},
        {QStringLiteral("nHistoria"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nHistoriaAntecedentes"), QStringLiteral("IdUsuario")},
        {QStringLiteral("nHistoriaLaboratorio"), QStringLiteral("IdProfesional")},
        {QStringLiteral("nHistoriaLaboratorio"), QStringLiteral("IdUsuario")},
    };
    return r;
}

bool UsuarioEnUso(qint64 idUsuario) {
    for (const Referencia& ref : ReferenciasUsuario()) {
        // Table and column names cannot be bound as parameters, so they are put into the text from
        // the fixed list; the user's number is bound.
        const QString sql =
            SqlLimite(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(ref.tabla, ref.columna), 1);
        // One row is enough to decide, so the search ends at the first entry that finds one. The
        // row's value is a constant 1, so a Null elsewhere in the record cannot hide it.
        if (ValorUnico(sql, {idUsuario}).isValid()) return true;
    }
    return false;
}

} // namespace Usuarios
