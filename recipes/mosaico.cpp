/*
 * Holds the day texts of weekly menus in a Copia, a map from intake id to seven texts, and moves
 * them between that map and the tables nMosaico and nMosaicoDetalles. DiasGuardados fills a Copia
 * from the stored rows, Pone and Toma change it in memory, and GrabaDias writes it back. GrabaDias
 * opens no transaction and does not touch the nMosaico header, while Borra opens its own and
 * removes both header and rows. The Consulta functions return statement text for the caller to
 * run.
 */
#include "recipes/mosaico.h"

#include "core/base/error.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "recipes/recetas.h"

using namespace ModZelt;

namespace Mosaico {

namespace {

// The position is the day's index in Dias, so index 0 must stay Dia1 and index 6 Dia7.
const char* const ColumnasDias[DiasSemana] = {"Dia1", "Dia2", "Dia3", "Dia4", "Dia5", "Dia6", "Dia7"};

} // namespace

void Copia::Pone(qint64 ingesta, int dia, const QString& texto) {
    // A day out of range returns before the map is touched, so it does not create an empty entry
    // for the intake.
    if (dia < 1 || dia > DiasSemana) return;
    // operator[] adds seven null texts when the intake is new; day 3 then lands in index 2.
    dias_[ingesta][dia - 1] = texto;
}

void Copia::Toma(const Copia& otra) {
    // insert replaces the whole seven-day array, so an empty day in 'otra' also overwrites a
    // filled one here.
    for (auto i = otra.dias_.cbegin(); i != otra.dias_.cend(); ++i)
        dias_.insert(i.key(), i.value());
}

bool Copia::HayIngesta() const {
    // QMap keeps its keys sorted, so the last key is the highest and one comparison decides. The
    // empty test must come first, because lastKey needs at least one entry.
    return !dias_.isEmpty() && dias_.lastKey() > 0;
}

QString AgregaReceta(const QString& texto, const QString& receta) {
    // No line break is added: "Pan" and "Sopa" give "Pan- Sopa", so a caller that wants a new line
    // ends the text with one.
    return texto + QStringLiteral("- ") + receta;
}

Copia DiasGuardados(qint64 idRegistro) {
    Copia c;
    if (idRegistro == 0) return c;
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdIngesta, Dia1, Dia2, Dia3, Dia4, Dia5, Dia6, Dia7 "
                                     "FROM nMosaicoDetalles WHERE IdRegistro = ?"),
                      {idRegistro});
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        Dias d;
        for (int k = 0; k < DiasSemana; ++k)
            d[k] = rs->Texto(QString::fromLatin1(ColumnasDias[k]));
        // PoneDias replaces an existing entry, so if two rows carried the same intake the one read
        // last would stand.
        c.PoneDias(rs->Valor(QStringLiteral("IdIngesta")).toLongLong(), d);
    }
    return c;
}

void GrabaDias(qint64 idRegistro, const Copia& copia) {
    // Deleting first makes entries dropped from the copy disappear from the table too. If a later
    // insert fails, only the caller's transaction can bring these rows back.
    Ejecuta(QStringLiteral("DELETE FROM nMosaicoDetalles WHERE IdRegistro = ?"), {idRegistro});
    const QString sql =
        QStringLiteral("INSERT INTO nMosaicoDetalles (IdRegistro, IdIngesta, Dia1, Dia2, Dia3, "
                       "Dia4, Dia5, Dia6, Dia7) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (auto i = copia.Entradas().cbegin(); i != copia.Entradas().cend(); ++i) {
        // The table receives real intakes only; an entry with key 0 or below stays in the copy and
        // is not stored.
        if (i.key() <= 0) continue;
        QVariantList valores{idRegistro, i.key()};
        // Bound values keep the texts exactly as typed; a null text would be stored as Null.
        for (const QString& t : i.value())
            valores << (t.isNull() ? QString(QLatin1String("")) : t);
        Ejecuta(sql, valores);
    }
}

bool Existe(qint64 idRegistro) {
    return ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nMosaico WHERE IdRegistro = ?"), {idRegistro})
               .toLongLong() > 0;
}

void Borra(qint64 idRegistro) {
    Transaccion t;
    // The detail rows go before their header, so none is ever left pointing at a menu that no
    // longer exists.
    Ejecuta(QStringLiteral("DELETE FROM nMosaicoDetalles WHERE IdRegistro = ?"), {idRegistro});
    Ejecuta(QStringLiteral("DELETE FROM nMosaico WHERE IdRegistro = ?"), {idRegistro});
    t.Confirma();
}

QString ConsultaLista() {
    // Menus of one date: the one made last first.
    return QStringLiteral("SELECT * FROM nMosaico WHERE IdPadron = ? ORDER BY Fecha DESC, IdRegistro DESC");
}

QString ConsultaInforme() {
    return QStringLiteral(
        "SELECT Padron.Apellido, nMosaico.IdRegistro, nMosaicoDetalles.IdIngesta, nMosaicoDetalles.Dia1, "
        "nMosaicoDetalles.Dia2, nMosaicoDetalles.Dia3, nMosaicoDetalles.Dia4, nMosaicoDetalles.Dia5, "
        "nMosaicoDetalles.Dia6, nMosaicoDetalles.Dia7, nUsuarios.Nombre, nTablaDiariaDes.Descripcion "
        "FROM nMosaico INNER JOIN Padron ON nMosaico.IdPadron = Padron.IdPadron "
        "INNER JOIN nUsuarios ON nMosaico.IdUsuario = nUsuarios.IdUsuario "
        "INNER JOIN nMosaicoDetalles ON nMosaico.IdRegistro = nMosaicoDetalles.IdRegistro "
        "INNER JOIN nTablaDiariaDes ON nMosaicoDetalles.IdIngesta = nTablaDiariaDes.IdRegistro "
        "WHERE nMosaico.IdRegistro = ? ORDER BY nMosaico.IdRegistro, nMosaicoDetalles.IdIngesta");
}

QString ConsultaRecetas() {
    // The recipe screen's own lookup.
    return Recetas::ConsultaBusqueda();
}

QString ConsultaMosaicos() {
    // Number 0 is left out here just as DiasGuardados treats it as no menu.
    return QStringLiteral("SELECT Padron.Apellido AS Nombre, nMosaico.Fecha, nMosaico.Observaciones, "
                          "nMosaico.IdRegistro FROM nMosaico INNER JOIN Padron ON nMosaico.IdPadron = "
                          "Padron.IdPadron WHERE nMosaico.IdRegistro <> 0 ORDER BY Padron.Apellido, "
                          "nMosaico.Fecha");
}

} // namespace Mosaico
