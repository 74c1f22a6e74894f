/*
 * Loads one patient's ticks and free texts from three tables into memory, lets clicks and typing
 * change only that copy, and writes it back in one go. Lee comes first, since it builds the slots
 * that texts are matched to; AbreGrupo then sets the group that Marca stamps on new ticks and the
 * slot that TextoAbierto and GuardaTexto use. Graba deletes the stored details and texts and
 * inserts the copy, so whatever the state lacks disappears from the database.
 */
#include "clinical/antecedentes.h"

#include "clinical/historia.h"

#include "core/database/clavenueva.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"

using namespace ModZelt;

namespace {

// An absent or NULL field gives no number instead of the 0 that toLongLong would return, so a
// missing value stays distinct from a stored 0.
std::optional<qint64> Numero(const RsPtr& rs, const char* campo) {
    const QVariant v = rs->Valor(QString::fromLatin1(campo));
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toLongLong();
}

// Without a value the entry gets neither column nor value but still takes its place, so the lists
// built in Graba keep a fixed length.
Entrada EntradaNumero(const char* columna, std::optional<qint64> valor) {
    Entrada e;
    e.letra = QStringLiteral("N");
    if (valor) {
        e.columna = QString::fromLatin1(columna);
        e.valor = QString::number(*valor);
    }
    return e;
}

} // namespace

void EstadoAntecedentes::Lee(qint64 paciente) {
    cabecera_ = 0;
    seleccion_.clear();
    ranuras_.clear();
    grupo_.reset();
    ranura_.reset();

    const QVariant cabecera = ValorUnico(
        QStringLiteral("SELECT IdRegistro FROM nHistoriaAntecedentes WHERE IdPadron = ?"), {paciente});
    if (cabecera.isValid() && !cabecera.isNull()) cabecera_ = cabecera.toLongLong();

    // With no header this looks for IdRegistro 0.
    const RsPtr pares =
        AbreRecordset(QStringLiteral("SELECT IdPatologia, IdSubMenu FROM nHistoriaAnteDetalles "
                                     "WHERE IdRegistro = ?"),
                      {cabecera_});
    for (pares->MoveFirst(); !pares->Eof(); pares->MoveNext())
        seleccion_.append({Numero(pares, "IdPatologia"), Numero(pares, "IdSubMenu")});

    const RsPtr ranuras = AbreRecordset(QStringLiteral("SELECT Id, IdSubMenu FROM nPatologias WHERE ") +
                                        HistoriaClinica::EsRanura() + QStringLiteral(" ORDER BY Id"));
    for (ranuras->MoveFirst(); !ranuras->Eof(); ranuras->MoveNext())
        ranuras_.append({Numero(ranuras, "Id"), Numero(ranuras, "IdSubMenu"), QString()});

    // A text whose slot row is gone has no slot: it is not shown, and the next save drops it.
    const RsPtr textos = AbreRecordset(
        QStringLiteral("SELECT IdPatologia, Descripcion FROM nHistoriaAnteDescri WHERE IdPadron = ?"),
        {paciente});
    for (textos->MoveFirst(); !textos->Eof(); textos->MoveNext()) {
        const std::optional<qint64> numero = Numero(textos, "IdPatologia");
        // The check on numero matters because two empty optionals compare equal: a text without a
        // number would otherwise land in a slot without one.
        for (Ranura& r : ranuras_)
            if (numero && r.numero == numero) r.texto = textos->Texto(QStringLiteral("Descripcion"));
    }
}

void EstadoAntecedentes::AbreGrupo(qint64 grupo, std::optional<qint64> ranura) {
    grupo_ = grupo;
    if (ranura) ranura_ = ranura;
}

bool EstadoAntecedentes::Marcada(qint64 patologia) const {
    for (const Par& p : seleccion_)
        if (p.patologia == patologia) return true;
    return false;
}

// Duplicates are not checked: ticking 12 twice stores two pairs, and after one Desmarca
// Marcada(12) is still true.
void EstadoAntecedentes::Marca(qint64 patologia) {
    seleccion_.append({patologia, grupo_});
}

void EstadoAntecedentes::Desmarca(qint64 patologia) {
    for (int i = 0; i < seleccion_.size(); ++i)
        if (seleccion_[i].patologia == patologia) {
            seleccion_.remove(i);
            // Leaving at once keeps later pairs of the same pathology and avoids going on with
            // indexes that the removal has shifted.
            return;
        }
}

bool EstadoAntecedentes::GrupoMarcado(qint64 grupo) const {
    for (const Par& p : seleccion_)
        if (p.patologia && *p.patologia > 0 && p.grupo == grupo) return true;
    return false;
}

QString EstadoAntecedentes::TextoAbierto() const {
    if (!ranura_) return {};
    for (const Ranura& r : ranuras_)
        if (r.numero == ranura_) return r.texto;
    return {};
}

void EstadoAntecedentes::GuardaTexto(const QString& texto) {
    if (!ranura_) return;
    for (Ranura& r : ranuras_)
        if (r.numero == ranura_) {
            r.texto = texto;
            return;
        }
}

void EstadoAntecedentes::Graba(qint64 paciente, int usuario, const QDate& hoy) const {
    // All or nothing: a failure half-way would leave the patient with his ticks deleted.
    Transaccion t;
    const QString fecha = FormatoFecha(hoy);
    const QString existe = QStringLiteral("SELECT COUNT(*) FROM nHistoriaAntecedentes WHERE IdPadron = ?");
    // The count is inside the lambda, so each run of it looks for a header again before taking a
    // new number.
    ReintentaClaveNueva([&](int) {
        if (ValorUnico(existe, {paciente}).toLongLong() == 0)
            Ejecuta(
                QStringLiteral("INSERT INTO nHistoriaAntecedentes (IdRegistro, IdPadron, Fecha, IdUsuario) "
                               "VALUES (?, ?, ?, ?)"),
                {TraeProximoId(QStringLiteral("nHistoriaAntecedentes"), QStringLiteral("IdRegistro")),
                 paciente, fecha, usuario});
    });
    // IdUsuario is not touched here, so the header keeps the user who created it.
    Ejecuta(QStringLiteral("UPDATE nHistoriaAntecedentes SET Fecha = ? WHERE IdPadron = ?"),
            {fecha, paciente});
    // The number is read from the table because cabecera_ is still 0 on a first save, and this
    // const method does not update it.
    const qint64 cabecera =
        ValorUnico(QStringLiteral(
                       "SELECT IdRegistro FROM nHistoriaAntecedentes WHERE IdPadron = ? ORDER BY IdRegistro"),
                   {paciente})
            .toLongLong();

    Ejecuta(QStringLiteral("DELETE FROM nHistoriaAnteDetalles WHERE IdRegistro = ?"), {cabecera});
    for (const Par& p : seleccion_) {
        if (!p.patologia) continue;
        const Entradas e{EntradaNumero("IdRegistro", cabecera), EntradaNumero("IdPatologia", p.patologia),
                         EntradaNumero("IdSubMenu", p.grupo)};
        Ejecuta(ArmaInsert(QStringLiteral("nHistoriaAnteDetalles"), e, 2));
    }

    // Texts hang from the patient, not from the header number as the details do.
    Ejecuta(QStringLiteral("DELETE FROM nHistoriaAnteDescri WHERE IdPadron = ?"), {paciente});
    for (const Ranura& r : ranuras_) {
        Entrada texto;
        texto.columna = QStringLiteral("Descripcion");
        texto.valor = r.texto;
        texto.letra = QStringLiteral("C");
        const Entradas e{EntradaNumero("IdPadron", paciente), EntradaNumero("IdPatologia", r.numero), texto,
                         EntradaNumero("IdSubMenu", r.grupo)};
        Ejecuta(ArmaInsert(QStringLiteral("nHistoriaAnteDescri"), e, 3));
    }
    t.Confirma();
}
