/*
 * Reads and writes the data of a daily distribution, which shares foods out among the day's
 * intakes. Fuentes offers the composition tables to start from; the chosen number goes to
 * Alimentos and Lineas, where 0 means no table. Numbers travel as plain text in the line
 * structures and are checked again only when GrabaLineas stores them. GrabaLineas expects the
 * caller to hold the transaction, while Borra opens its own. The inner joins in the reading
 * queries leave out lines whose food is no longer in the catalogue.
 */
#include "distribution/tabladiaria.h"

#include "core/base/error.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/database/recordset.h"
#include "energy/tablas.h"

using namespace ModZelt;

namespace TablaDiaria {

namespace {

// The composition tables a distribution may take: at least one line and an existing
// energy record; the real energy is the sum of the lines' kcal.
const char* const ConsultaFuentes =
    "SELECT nTablaCalorias.IdRegistro, nTablaCalorias.Fecha, nCalorias.Calorias, "
    "SUM(nTablaCaloriasDetalles.Calorias) AS CaloriasReales FROM nTablaCalorias "
    "INNER JOIN nTablaCaloriasDetalles ON nTablaCalorias.IdRegistro = nTablaCaloriasDetalles.IdRegistro "
    "INNER JOIN nCalorias ON nTablaCalorias.IdCalorias = nCalorias.IdRegistro "
    "WHERE nTablaCalorias.IdPadron = ?";
// Kept apart from the query above because FuenteGuardada puts one more condition between WHERE and
// GROUP BY. The leading blank separates it from whatever comes before.
const char* const AgrupaFuentes =
    " GROUP BY nTablaCalorias.IdRegistro, nTablaCalorias.Fecha, nCalorias.Calorias "
    "ORDER BY nTablaCalorias.Fecha DESC, nTablaCalorias.IdRegistro DESC";

// A sum of stored figures as its four-decimal value, so 0.1 + 0.2 shows 0,3.
QString Suma(const QVariant& v) {
    // A sum that gives no number counts as zero.
    return Decimal4::DeValor(v).value_or(Decimal4()).Texto();
}

Fuente FuenteDe(const Recordset& rs, const char* sufijo) {
    // A stored date that cannot be read is shown as its raw text, so the table can still be
    // chosen. The label reads like "dd/MM/yyyy - 2000 Kcal.", with the suffix left to the caller.
    const QDate fecha = ComoFecha(rs.Valor(QStringLiteral("Fecha")));
    return {
        (fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : rs.Texto(QStringLiteral("Fecha"))) +
            QStringLiteral(" - ") + NumeroPlano(rs.Valor(QStringLiteral("Calorias"))) +
            QString::fromLatin1(sufijo),
        NumeroPlano(rs.Valor(QStringLiteral("IdRegistro"))),
        Suma(rs.Valor(QStringLiteral("CaloriasReales")))};
}

QString Texto(const Recordset& rs, const char* campo) {
    return rs.Texto(QString::fromLatin1(campo));
}

// Gives the text form that the line structures hold; GrabaLineas parses it back.
QString Numero(const Recordset& rs, const char* campo) {
    return NumeroPlano(rs.Valor(QString::fromLatin1(campo)));
}

// A number of a line as it is stored; a text that is no such number stops the save.
qint64 EnteroLinea(const QString& texto, const char* que) {
    if (const auto n = Distribucion::Entero(texto)) return *n;
    // Both texts are filled in by one call of arg, so a "%2" inside the rejected text is shown as
    // it is. Thrown halfway through a save, this relies on the caller's rollback.
    throw ErrorTavelo(QStringLiteral("Valor no válido para %1: %2").arg(QString::fromLatin1(que), texto),
                      ErrorTavelo::ValorInvalido);
}

} // namespace

QVector<Fuente> Fuentes(qint64 paciente) {
    const RsPtr rs =
        AbreRecordset(QString::fromLatin1(ConsultaFuentes) + QString::fromLatin1(AgrupaFuentes), {paciente});
    QVector<Fuente> r;
    r.reserve(rs->RecordCount() + 1);
    // This fixed first entry takes the extra place reserved above. Its number 0 makes Alimentos
    // list the whole catalogue, and it is there even when the patient has no tables.
    r.append({QStringLiteral("Tabla Directa"), QStringLiteral("0"), QStringLiteral("0")});
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append(FuenteDe(*rs, " Kcal."));
    return r;
}

// The table must belong to the patient and meet the same conditions as in Fuentes, so a table that
// has lost its lines gives none. The label ends in " Cal." and not " Kcal.", so entries are to be
// matched by number, not by text.
std::optional<Fuente> FuenteGuardada(qint64 paciente, qint64 idTabla) {
    const RsPtr rs = AbreRecordset(QString::fromLatin1(ConsultaFuentes) +
                                       QStringLiteral(" AND nTablaCalorias.IdRegistro = ?") +
                                       QString::fromLatin1(AgrupaFuentes),
                                   {paciente, idTabla});
    if (rs->RecordCount() == 0) return std::nullopt;
    rs->MoveFirst();
    return FuenteDe(*rs, " Cal.");
}

QVector<Distribucion::Ingesta> Ingestas() {
    // The row numbered 0 is not offered as an intake. IdRegistro settles intakes that share the
    // same NroOrden.
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT IdRegistro, Descripcion, Porcentaje, NroOrden FROM "
                                                  "nTablaDiariaDes WHERE IdRegistro <> 0 ORDER BY NroOrden, "
                                                  "IdRegistro"));
    QVector<Distribucion::Ingesta> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({Numero(*rs, "IdRegistro"), Texto(*rs, "Descripcion"), Numero(*rs, "Porcentaje"),
                  Numero(*rs, "NroOrden")});
    return r;
}

QVector<Distribucion::Alimento> Alimentos(qint64 idTabla, const QString& filtro, bool porOrden) {
    QString sql;
    QVariantList valores;
    // Blanks alone count as no filter, but a filter with other text is passed on untrimmed.
    const bool filtra = !filtro.trimmed().isEmpty();
    if (idTabla > 0) {
        sql = QStringLiteral(
            "SELECT nTablaCaloriasDetalles.IdAlimento, nAlimentos.Descripcion, "
            "nTablaCaloriasDetalles.Cantidad, nAlimentos.Unidad FROM nTablaCaloriasDetalles "
            "INNER JOIN nAlimentos ON nTablaCaloriasDetalles.IdAlimento = nAlimentos.IdAlimento "
            "WHERE nTablaCaloriasDetalles.IdRegistro = ?");
        // Values are added in the order of their '?' in the text: first the table, then the
        // pattern.
        valores << idTabla;
        if (filtra) {
            // ESCAPE makes '!' the escape character of the pattern, through which a typed % or _
            // can be matched literally.
            sql += QStringLiteral(" AND nAlimentos.Descripcion LIKE ? ESCAPE '!'");
            valores << PatronEmpieza(filtro);
        }
        sql += QStringLiteral(" ORDER BY nTablaCaloriasDetalles.Linea");
    } else {
        // 'porOrden' acts only in this branch; the foods of a table keep the order of its lines.
        sql = QStringLiteral("SELECT IdAlimento, Descripcion, Unidad FROM nAlimentos");
        if (filtra) {
            sql += QStringLiteral(" WHERE Descripcion LIKE ? ESCAPE '!'");
            valores << PatronEmpieza(filtro);
        }
        sql +=
            porOrden ? QStringLiteral(" ORDER BY Orden, IdAlimento") : QStringLiteral(" ORDER BY IdAlimento");
    }
    const RsPtr rs = AbreRecordset(sql, valores);
    QVector<Distribucion::Alimento> r;
    r.reserve(rs->RecordCount());
    // The catalogue query has no Cantidad column, so the amount is read only when a table was
    // given and is "0" otherwise.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({Numero(*rs, "IdAlimento"), Texto(*rs, "Descripcion"),
                  idTabla > 0 ? Numero(*rs, "Cantidad") : QStringLiteral("0"), Texto(*rs, "Unidad")});
    return r;
}

QVector<Distribucion::Linea> Lineas(qint64 idRegistro, qint64 idTabla) {
    // Both foods and intakes have a Descripcion, hence the alias Ingesta. A line whose intake is
    // no longer stored is left out as well.
    QString sql = QStringLiteral(
        "SELECT nTablaDiariaDetalles.IdAlimento, nTablaDiariaDetalles.Cantidad, "
        "nTablaDiariaDetalles.Equivalencia, nTablaDiariaDetalles.IdDiaria, nTablaDiariaDetalles.Linea, "
        "nAlimentos.Descripcion, nAlimentos.Unidad, nTablaDiariaDes.Descripcion AS Ingesta, "
        "nTablaDiariaDes.NroOrden FROM nTablaDiariaDetalles "
        "INNER JOIN nAlimentos ON nTablaDiariaDetalles.IdAlimento = nAlimentos.IdAlimento "
        "INNER JOIN nTablaDiariaDes ON nTablaDiariaDetalles.IdDiaria = nTablaDiariaDes.IdRegistro "
        "WHERE nTablaDiariaDetalles.IdRegistro = ?");
    QVariantList valores{idRegistro};
    // A food the table has on two lines still gives each distribution line once.
    if (idTabla > 0) {
        // Only lines whose food is still in the composition table are returned; the others stay
        // stored but are not shown. With 'idTabla' 0 this test is not added.
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM nTablaCaloriasDetalles WHERE "
                              "nTablaCaloriasDetalles.IdRegistro = ? AND nTablaCaloriasDetalles.IdAlimento = "
                              "nTablaDiariaDetalles.IdAlimento)");
        valores << idTabla;
    }
    // Lines are grouped by the intake's number, not by its NroOrden, which is handed over in
    // 'orden' for the caller to sort by.
    sql += QStringLiteral(" ORDER BY nTablaDiariaDetalles.IdDiaria, nTablaDiariaDetalles.Linea");
    const RsPtr rs = AbreRecordset(sql, valores);
    QVector<Distribucion::Linea> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        Distribucion::Linea l;
        l.idAlimento = Numero(*rs, "IdAlimento");
        l.cantidad = Numero(*rs, "Cantidad");
        l.equivalencia = Texto(*rs, "Equivalencia");
        // Built from the amount and household text set just above, so those assignments must come
        // first.
        l.texto = Distribucion::TextoGuardado(Texto(*rs, "Descripcion"), l.cantidad, Texto(*rs, "Unidad"),
                                              l.equivalencia);
        l.idDiaria = Numero(*rs, "IdDiaria");
        l.linea = Numero(*rs, "Linea");
        l.ingesta = Texto(*rs, "Ingesta");
        l.orden = Numero(*rs, "NroOrden");
        r.append(l);
    }
    return r;
}

// Unlike Lineas, this needs neither the composition table nor the intake to exist, and it goes by
// line number alone, across intakes.
QVector<EquivalenciaGuardada> Equivalencias(qint64 idRegistro) {
    const RsPtr rs = AbreRecordset(
        QStringLiteral(
            "SELECT nTablaDiariaDetalles.Linea, nTablaDiariaDetalles.IdAlimento, "
            "nTablaDiariaDetalles.IdDiaria, nTablaDiariaDetalles.Equivalencia, nAlimentos.Descripcion, "
            "nAlimentos.Unidad FROM nTablaDiariaDetalles INNER JOIN nAlimentos ON "
            "nTablaDiariaDetalles.IdAlimento = nAlimentos.IdAlimento WHERE "
            "nTablaDiariaDetalles.IdRegistro = ? ORDER BY nTablaDiariaDetalles.Linea"),
        {idRegistro});
    QVector<EquivalenciaGuardada> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({Numero(*rs, "Linea"), Numero(*rs, "IdAlimento"), Numero(*rs, "IdDiaria"),
                  Texto(*rs, "Equivalencia"), Texto(*rs, "Descripcion"), Texto(*rs, "Unidad")});
    return r;
}

void GrabaLineas(qint64 idRegistro, const QVector<Distribucion::Linea>& lineas) {
    // The old lines are gone before the new ones are checked. A bad value below throws, and only
    // the caller's transaction brings them back.
    Ejecuta(QStringLiteral("DELETE FROM nTablaDiariaDetalles WHERE IdRegistro = ?"), {idRegistro});
    // Lines are numbered anew from 1 in list order, and the 'linea' they carry is not read.
    // Skipped lines use no number: food 5, a blank line and food 7 are stored as 1 and 2.
    int numero = 0;
    for (const Distribucion::Linea& l : lineas) {
        const auto alimento = Distribucion::Entero(l.idAlimento);
        // Comes before the other checks, so a line without a food is passed over even when its
        // amount or intake is unreadable.
        if (!alimento || *alimento <= 0) continue;
        const auto cantidad = Distribucion::Monto(l.cantidad);
        if (!cantidad)
            throw ErrorTavelo(QStringLiteral("Valor no válido para la cantidad: %1").arg(l.cantidad),
                              ErrorTavelo::ValorInvalido);
        // The household texts are bound values, stored exactly as they stand (the line
        // editor's apostrophes included); an empty one is '', not Null.
        Ejecuta(
            QStringLiteral("INSERT INTO nTablaDiariaDetalles (IdRegistro, IdAlimento, IdDiaria, Cantidad, "
                           "Equivalencia, Linea) VALUES (?, ?, ?, ?, ?, ?)"),
            {idRegistro, *alimento, EnteroLinea(l.idDiaria, "la ingesta"), cantidad->Valor(),
             l.equivalencia.isNull() ? QString(QLatin1String("")) : l.equivalencia, ++numero});
    }
}

bool Existe(qint64 idRegistro) {
    // COUNT returns a row even when nothing matches, so an unknown number gives 0 and false. The
    // header table is asked, so a distribution without lines exists too.
    return ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nTablaDiaria WHERE IdRegistro = ?"), {idRegistro})
               .toLongLong() > 0;
}

void Borra(qint64 idRegistro) {
    Transaccion t;
    // Lines go before the header they belong to. A number that is not stored deletes nothing and
    // raises no error.
    Ejecuta(QStringLiteral("DELETE FROM nTablaDiariaDetalles WHERE IdRegistro = ?"), {idRegistro});
    Ejecuta(QStringLiteral("DELETE FROM nTablaDiaria WHERE IdRegistro = ?"), {idRegistro});
    t.Confirma();
}

QString ConsultaInforme() {
    // The alias IngestaDiaria tells the intake's description from the food's. A distribution
    // without lines gives no rows, as the query starts from the lines.
    return QStringLiteral(
        "SELECT nAlimentos.Descripcion, nAlimentos.Unidad, nTablaDiariaDetalles.IdDiaria, "
        "nTablaDiariaDetalles.Cantidad, nTablaDiariaDetalles.Equivalencia, nTablaDiariaDes.Descripcion AS "
        "IngestaDiaria, nTablaDiaria.IdRegistro, nUsuarios.Nombre, Padron.Apellido FROM nTablaDiariaDetalles "
        "INNER JOIN nAlimentos ON nTablaDiariaDetalles.IdAlimento = nAlimentos.IdAlimento "
        "INNER JOIN nTablaDiaria ON nTablaDiariaDetalles.IdRegistro = nTablaDiaria.IdRegistro "
        "INNER JOIN nTablaDiariaDes ON nTablaDiariaDetalles.IdDiaria = nTablaDiariaDes.IdRegistro "
        "INNER JOIN Padron ON nTablaDiaria.IdPadron = Padron.IdPadron "
        "INNER JOIN nUsuarios ON nTablaDiaria.IdUsuario = nUsuarios.IdUsuario "
        "WHERE nTablaDiaria.IdRegistro = ? "
        "ORDER BY nTablaDiaria.IdRegistro, nTablaDiariaDetalles.IdDiaria, nTablaDiariaDetalles.Linea");
}

Composicion::ValoresAlimentos Valores(const QList<qint64>& alimentos) {
    // Only these four components are asked for; a screen needing another nutrient has to add it
    // here.
    return Tablas::ValoresAlimentos(alimentos,
                                    {Composicion::ComponenteKcal, Composicion::ComponenteProteinas,
                                     Composicion::ComponenteGrasas, Composicion::ComponenteHidratos});
}

} // namespace TablaDiaria
