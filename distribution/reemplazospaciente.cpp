/*
 * Keeps a patient's chosen replacements in memory while they are edited, and reads and writes them
 * in the database. LeeElegidos gives the stored rows to ListaTrabajo::Carga; ticks then add
 * entries made by ArmaElegido, unticks remove them, and Graba writes what Plan returns. The pair
 * of replaced food and replacement identifies an entry throughout. The 'guardado' mark separates
 * loaded entries from newly ticked ones, which matters when household texts are read again.
 */
#include "distribution/reemplazospaciente.h"

#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/database/recordset.h"

namespace ReemplazosPaciente {

using namespace ModZelt;

namespace {

// Null reads as 0, so 0 stands for "no food" in the entries; Clave turns it back on saving.
qint64 Numero(const Recordset& rs, const char* campo) {
    const QVariant v = rs.Valor(QString::fromLatin1(campo));
    return v.isNull() ? 0 : v.toLongLong();
}

Decimal4 Monto(const Recordset& rs, const char* campo) {
    // An amount that gives no number, Null included, becomes zero instead of stopping the load.
    return Decimal4::DeValor(rs.Valor(QString::fromLatin1(campo))).value_or(Decimal4());
}

QVariant Clave(qint64 n) {
    // An invalid QVariant is bound as Null, so a missing replacement is not stored as food number
    // 0.
    return n == 0 ? QVariant() : QVariant(n);
}

} // namespace

Elegido ArmaElegido(qint64 idRegistro, qint64 idAlimento, Decimal4 cantidad1, const Reemplazos::Candidato& c,
                    const FuenteEquivalencia& equivalencia) {
    Elegido e;
    e.idRegistro = idRegistro;
    e.idAlimento = idAlimento;
    e.cantidad1 = cantidad1;
    e.idAlimentoReem = c.idAlimento;
    e.cantidad2 = Decimal4(c.cantidad);
    // Without a source the text stays a null string, which Graba stores as ''. 'guardado' keeps
    // its default of false.
    e.equivalencia = equivalencia ? equivalencia(static_cast<double>(c.cantidad), c.idAlimento) : QString();
    return e;
}

// ---- The working list ----

void ListaTrabajo::Carga(QVector<Elegido> guardados) {
    // The mark is set here whatever the entries carried, so the caller need not prepare it. The
    // previous list is replaced, not extended.
    for (Elegido& e : guardados)
        e.guardado = true;
    elegidos_ = std::move(guardados);
}

// The amount takes no part: when a food stands on two lines of the table with different amounts, a
// replacement ticked on one counts as ticked on both.
bool ListaTrabajo::Tiene(qint64 idAlimento, qint64 idAlimentoReem) const {
    return std::any_of(elegidos_.cbegin(), elegidos_.cend(), [&](const Elegido& e) {
        return e.idAlimento == idAlimento && e.idAlimentoReem == idAlimentoReem;
    });
}

QVector<bool> ListaTrabajo::Marcas(qint64 idAlimento,
                                   const QVector<Reemplazos::Candidato>& candidatos) const {
    // One mark per candidate at the same index, so the result can be laid beside the list it was
    // asked for.
    QVector<bool> r;
    r.reserve(candidatos.size());
    for (const Reemplazos::Candidato& c : candidatos)
        r << Tiene(idAlimento, c.idAlimento);
    return r;
}

void ListaTrabajo::Tilda(Elegido e) {
    // Cleared even if the entry came from a stored row, so that TomaEquivalencias leaves its text
    // alone. No check is made for a pair already present; the caller can ask Tiene first.
    e.guardado = false;
    elegidos_.append(std::move(e));
}

bool ListaTrabajo::Destilda(qint64 idAlimento, qint64 idAlimentoReem) {
    for (int i = 0; i < elegidos_.size(); ++i) {
        if (elegidos_[i].idAlimento != idAlimento || elegidos_[i].idAlimentoReem != idAlimentoReem) continue;
        elegidos_.removeAt(i);
        // Returning at once matters: removeAt shifts the later entries, and the loop index would
        // skip one. A second entry of the same pair would stay.
        return true;
    }
    return false;
}

int ListaTrabajo::TomaEquivalencias(const QVector<Elegido>& guardados) {
    int cambios = 0;
    for (Elegido& e : elegidos_) {
        // A pair unticked and ticked again has a newly made text, which the older stored one must
        // not overwrite.
        if (!e.guardado) continue;
        for (const Elegido& g : guardados) {
            if (g.idAlimento != e.idAlimento || g.idAlimentoReem != e.idAlimentoReem) continue;
            // Null and empty strings compare equal in Qt, so going from one to the other is no
            // change. With three stored entries, of which one has a new text, the result is 1.
            if (e.equivalencia != g.equivalencia) {
                e.equivalencia = g.equivalencia;
                ++cambios;
            }
            // The first stored row of the pair decides, whether or not its text differed. An entry
            // with no stored row keeps its text.
            break;
        }
    }
    return cambios;
}

QVector<Elegido> ListaTrabajo::Plan() const {
    QVector<Elegido> r;
    r.reserve(elegidos_.size());
    // Only the replaced food is tested; an entry with a food but replacement 0 is kept and saved
    // with a Null replacement.
    for (const Elegido& e : elegidos_)
        if (e.idAlimento != 0) r << e;
    return r;
}

// ---- The database ----

std::optional<Cabecera> LeeCabecera(qint64 idRegistro) {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario "
                                     "FROM nReemplazos WHERE IdRegistro = ?"),
                      {idRegistro});
    if (rs->RecordCount() == 0) return std::nullopt;
    rs->MoveFirst();
    Cabecera c;
    c.idRegistro = Numero(*rs, "IdRegistro");
    c.idPadron = Numero(*rs, "IdPadron");
    c.fecha = ComoFecha(rs->Valor(QStringLiteral("Fecha")));
    c.observaciones = rs->Texto(QStringLiteral("Observaciones"));
    c.idUsuario = Numero(*rs, "IdUsuario");
    return c;
}

// The order of this query becomes the order of the working list once loaded; later ticks follow at
// its end.
QVector<Elegido> LeeElegidos(qint64 idRegistro) {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdRegistro, IdAlimento, Cantidad1, IdAlimentoReem, Cantidad2, "
                                     "Equivalencia FROM nReemplazosDetalles WHERE IdRegistro = ? "
                                     "ORDER BY IdAlimento, IdAlimentoReem"),
                      {idRegistro});
    QVector<Elegido> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        Elegido e;
        e.idRegistro = Numero(*rs, "IdRegistro");
        e.idAlimento = Numero(*rs, "IdAlimento");
        e.cantidad1 = Monto(*rs, "Cantidad1");
        e.idAlimentoReem = Numero(*rs, "IdAlimentoReem");
        e.cantidad2 = Monto(*rs, "Cantidad2");
        e.equivalencia = rs->Texto(QStringLiteral("Equivalencia"));
        e.guardado = true;
        r << e;
    }
    return r;
}

QVector<LineaTabla> LineasTabla(qint64 idTabla) {
    // The food number settles lines that share the same Linea, so the grid's order does not vary
    // between reads.
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT nTablaCaloriasDetalles.IdAlimento, nTablaCaloriasDetalles.Cantidad, "
                       "nAlimentos.Descripcion FROM nTablaCaloriasDetalles INNER JOIN nAlimentos ON "
                       "nTablaCaloriasDetalles.IdAlimento = nAlimentos.IdAlimento WHERE "
                       "nTablaCaloriasDetalles.IdRegistro = ? ORDER BY nTablaCaloriasDetalles.Linea, "
                       "nTablaCaloriasDetalles.IdAlimento"),
        {idTabla});
    QVector<LineaTabla> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({Numero(*rs, "IdAlimento"), NumeroPlano(rs->Valor(QStringLiteral("Cantidad"))),
                  rs->Texto(QStringLiteral("Descripcion"))});
    return r;
}

// No transaction is opened here. Called outside one, a failed insert would leave the old list
// deleted and the new one partly written.
void Graba(const Cabecera& cabecera, const ListaTrabajo& lista) {
    const qint64 id = cabecera.idRegistro;
    // Rows go before their header, and below the header is written before its rows, so no row
    // stands without a header in between.
    Ejecuta(QStringLiteral("DELETE FROM nReemplazosDetalles WHERE IdRegistro = ?"), {id});
    Ejecuta(QStringLiteral("DELETE FROM nReemplazos WHERE IdRegistro = ?"), {id});
    // The observation and the household texts are bound values, stored exactly as typed; an
    // empty text is '', not Null.
    Ejecuta(QStringLiteral("INSERT INTO nReemplazos (IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {id, cabecera.idPadron, FormatoFecha(cabecera.fecha),
             cabecera.observaciones.isNull() ? QStringLiteral("") : cabecera.observaciones,
             cabecera.idUsuario});
    // The rows take the header's number, not the idRegistro of each entry. With an empty plan the
    // header is still written, so LeeCabecera finds a list for which LeeElegidos returns nothing.
    for (const Elegido& e : lista.Plan())
        Ejecuta(QStringLiteral("INSERT INTO nReemplazosDetalles (IdRegistro, IdAlimento, Cantidad1, "
                               "IdAlimentoReem, Cantidad2, Equivalencia) VALUES (?, ?, ?, ?, ?, ?)"),
                {id, e.idAlimento, e.cantidad1.Valor(), Clave(e.idAlimentoReem), e.cantidad2.Valor(),
                 e.equivalencia.isNull() ? QStringLiteral("") : e.equivalencia});
}

QString ConsultaInforme() {
    // nAlimentos is joined twice, once for each food of the pair. As the joins are inner, a row
    // with a Null replacement is not printed, and a list without rows prints nothing.
    return QStringLiteral(
        "SELECT Padron.Apellido, nReemplazos.IdRegistro, nReemplazos.Observaciones, "
        "nReemplazosDetalles.Cantidad1, nReemplazosDetalles.IdAlimento, nReemplazosDetalles.Cantidad2, "
        "nReemplazosDetalles.Equivalencia, nUsuarios.Nombre, Reemplazado.Orden, Reemplazado.IdGrupo, "
        "Reemplazado.Descripcion, Reemplazado.Unidad, Reemplazo.Descripcion FROM nReemplazos "
        "INNER JOIN Padron ON nReemplazos.IdPadron = Padron.IdPadron "
        "INNER JOIN nUsuarios ON nReemplazos.IdUsuario = nUsuarios.IdUsuario "
        "INNER JOIN nReemplazosDetalles ON nReemplazos.IdRegistro = nReemplazosDetalles.IdRegistro "
        "INNER JOIN nAlimentos Reemplazado ON nReemplazosDetalles.IdAlimento = Reemplazado.IdAlimento "
        "INNER JOIN nAlimentos Reemplazo ON nReemplazosDetalles.IdAlimentoReem = Reemplazo.IdAlimento "
        "WHERE nReemplazos.IdRegistro = ? "
        "ORDER BY nReemplazos.IdRegistro, nReemplazosDetalles.IdAlimento, Reemplazado.IdGrupo, "
        "Reemplazado.Orden, Reemplazo.Descripcion");
}

} // namespace ReemplazosPaciente
