/*
 * Runs the reads behind the composition table screen and turns rows into plain structures. Each
 * function builds its query with bound values, opens a recordset and copies what it needs, so no
 * recordset is handed out and nothing is cached between calls. ConsultaObjetivos is the exception:
 * it returns only the SQL, and TextoObjetivo formats a row of it. LeeObjetivo uses the same
 * formatter, so a target reads the same in the list and when loaded by its number.
 */
#include "energy/tablas.h"

#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/database/recordset.h"

#include <QSet>

#include <limits>

using namespace ModZelt;

namespace Tablas {

namespace {

// A record number as it is bound: the whole number the text holds; none for any other text,
// since no record has it.
std::optional<qint64> Numero(const QString& texto) {
    return LeeEntero(texto, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

QString Fecha(const QVariant& v) {
    const QDate d = ComoFecha(v);
    // A value that is no valid date is shown as its own text instead of being lost.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
}

} // namespace

Composicion::ValoresAlimentos ValoresAlimentos(const QList<qint64>& alimentos,
                                               const QList<int>& componentes) {
    Composicion::ValoresAlimentos r;
    QVariantList ids;
    QSet<qint64> vistos;
    // Repeated foods are dropped while the first order is kept: 5, 3, 5 is asked for as 5, 3. A
    // repeated id would not add rows to the result, only marks to the query.
    for (qint64 id : alimentos)
        if (!vistos.contains(id)) {
            vistos.insert(id);
            ids.append(id);
        }
    // Without foods the list would be IN (), which standard SQL does not accept.
    if (ids.isEmpty()) return r;
    QStringList marcas(ids.size(), QStringLiteral("?"));
    QString sql = QStringLiteral("SELECT IdAlimento, IdComponente, Valor FROM nAlimentosComponentes "
                                 "WHERE IdAlimento IN (%1)")
                      .arg(marcas.join(QLatin1Char(',')));
    if (!componentes.isEmpty()) {
        sql += QStringLiteral(" AND IdComponente IN (%1)")
                   .arg(QStringList(componentes.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        // The nutrients are bound after the foods because their marks come later in the text.
        // Foods 5 and 3 with nutrient 1 give IN (?,?) and IN (?), bound as 5, 3, 1.
        for (int c : componentes)
            ids.append(c);
    }
    const RsPtr rs = AbreRecordset(sql, ids);
    // The column positions are looked up once, before a loop that may cover many foods times many
    // nutrients.
    const int cAlimento = rs->IndiceCampo(QStringLiteral("IdAlimento"));
    const int cComponente = rs->IndiceCampo(QStringLiteral("IdComponente"));
    const int cValor = rs->IndiceCampo(QStringLiteral("Valor"));
    for (int f = 0; f < rs->RecordCount(); ++f) {
        // A value row without a number (Null) holds no amount of its nutrient.
        const auto valor = Decimal4::DeValor(rs->ValorEn(f, cValor));
        if (!valor) continue;
        // The food's entry is created by its first usable value, so a food with no rows, or with
        // Null values only, has no key in the result. Callers must look a food up rather than
        // expect an empty list. The query sets no order, so the nutrients within a food come in no
        // fixed order.
        r[rs->ValorEn(f, cAlimento).toLongLong()].append({rs->ValorEn(f, cComponente).toInt(), *valor});
    }
    return r;
}

QVector<Composicion::Nutriente> Nutrientes() {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdComponente, Descripcion, Unidad, IdGrupoIngesta "
                                     "FROM nComponentes WHERE Ver = 'S' AND Activo = 'S' ORDER BY Orden"));
    QVector<Composicion::Nutriente> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({rs->Texto(QStringLiteral("IdComponente")), rs->Texto(QStringLiteral("Descripcion")),
                  rs->Texto(QStringLiteral("Unidad")), rs->Texto(QStringLiteral("IdGrupoIngesta"))});
    return r;
}

QVector<Comparacion::Ingesta> Ingestas(int edad, const QString& letraSexo,
                                       const std::optional<QString>& categoria) {
    QString sql =
        QStringLiteral("SELECT IdComponente, Valor, Categoria FROM nIngestasRecomendadas "
                       "WHERE Edad = 'A' AND EdadDesde <= ? AND EdadHasta >= ? AND (Sexo = ? OR Sexo = 'N')");
    // The age is bound twice, once for each bound. At 30, the bands 19 to 30 and 30 to 49 both
    // match, and with equal Orden the one starting at 30 comes later.
    QVariantList valores = {edad, edad, letraSexo};
    // Only an absent category leaves the filter out; a category that is present but blank still
    // filters.
    if (categoria) {
        sql += QStringLiteral(" AND Categoria = ?");
        valores.append(*categoria);
    }
    sql += QStringLiteral(" ORDER BY Orden, EdadDesde, OrdenSexo, Id");
    const RsPtr rs = AbreRecordset(sql, valores);
    QVector<Comparacion::Ingesta> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({rs->Texto(QStringLiteral("IdComponente")), rs->Texto(QStringLiteral("Valor")),
                  rs->Texto(QStringLiteral("Categoria"))});
    return r;
}

QStringList Categorias() {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT DISTINCT Categoria FROM nIngestasRecomendadas WHERE Id <> 0"));
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append(rs->Texto(QStringLiteral("Categoria")));
    return r;
}

std::optional<QString> DescripcionAlimento(qint64 idAlimento) {
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT Descripcion FROM nAlimentos WHERE IdAlimento = ?"),
                                   {idAlimento});
    // The row count decides, not the text, so a food with a blank description is still reported as
    // found.
    if (rs->RecordCount() == 0) return std::nullopt;
    rs->MoveFirst();
    return rs->Texto(QStringLiteral("Descripcion"));
}

QVector<ValorAgregado> AlimentoConValores(qint64 idAlimento) {
    const RsPtr rs = AbreRecordset(
        QStringLiteral(
            "SELECT nAlimentos.IdAlimento, nAlimentos.Descripcion, nAlimentos.Protector, "
            "nAlimentosComponentes.IdComponente, nAlimentosComponentes.Valor FROM nAlimentos INNER JOIN "
            "nAlimentosComponentes ON nAlimentos.IdAlimento = nAlimentosComponentes.IdAlimento "
            "WHERE nAlimentos.IdAlimento = ?"),
        {idAlimento});
    QVector<ValorAgregado> r;
    r.reserve(rs->RecordCount());
    // The join gives one row per value, so the food's description and protector mark repeat in
    // each element. The value stays a QVariant, and a Null one is passed on to the caller, whereas
    // ValoresAlimentos skips it.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({rs->Texto(QStringLiteral("IdAlimento")), rs->Texto(QStringLiteral("Descripcion")),
                  rs->Texto(QStringLiteral("Protector")), rs->Valor(QStringLiteral("IdComponente")).toInt(),
                  rs->Valor(QStringLiteral("Valor"))});
    return r;
}

QString ConsultaObjetivos() {
    // IdRegistro settles the order of records that share a date, the highest number first.
    return QStringLiteral("SELECT IdRegistro, Fecha, Calorias FROM nCalorias WHERE IdPadron = ? "
                          "ORDER BY Fecha DESC, IdRegistro DESC");
}

QString TextoObjetivo(const Recordset& fila) {
    // Reads the row the recordset stands on, so the caller must have moved to one, and its query
    // must select Fecha and Calorias.
    return Fecha(fila.Valor(QStringLiteral("Fecha"))) + QStringLiteral(" - ") +
           NumeroPlano(fila.Valor(QStringLiteral("Calorias")));
}

std::optional<Objetivo> LeeObjetivo(const QString& idRegistro) {
    // Text that holds no whole number ends here as none, without a query.
    const auto id = Numero(idRegistro);
    if (!id) return std::nullopt;
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT Fecha, GHidratos, GProteinas, GGrasas, Calorias FROM "
                                     "nCalorias WHERE IdRegistro = ?"),
                      {*id});
    if (rs->RecordCount() == 0) return std::nullopt;
    rs->MoveFirst();
    Objetivo r{TextoObjetivo(*rs), {}};
    // The figures are told apart only by position: carbohydrates, proteins, fats, kcal. Changing
    // this order would put them under the wrong headings for whoever reads the list.
    for (const char* c : {"GHidratos", "GProteinas", "GGrasas", "Calorias"})
        r.figuras.append(NumeroPlano(rs->Valor(QString::fromLatin1(c))));
    return r;
}

} // namespace Tablas
