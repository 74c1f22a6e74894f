/*
 * Prepares the laboratory sheet's grid, grades its values against their reference limits and
 * reads, writes and deletes sheets with their results. AnalisisListados supplies the active
 * analyses, which Filas lays out under group headings; Clasifica grades a value, and
 * TextoAnormales gathers the rows marked in the grid into one text. To save a sheet, the caller
 * runs the statement from SentenciaHoja and then GrabaResultados, preferably inside one
 * transaction, since neither opens its own. BorraHoja does open one. Headings are ordinary rows,
 * recognised by EsCabecera because their description and value cells hold the same text.
 */
#include "clinical/laboratorio.h"

#include "core/base/error.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"

#include <algorithm>

using namespace ModZelt;

namespace Laboratorio {

namespace {

// Bound values per DELETE, well below what either engine takes.
constexpr int PorSentencia = 500;

Entrada DeEntrada(const char* columna, const QVariant& valor, const char* letra) {
    Entrada e;
    e.columna = QString::fromLatin1(columna);
    e.valor = valor;
    e.letra = QString::fromLatin1(letra);
    return e;
}

} // namespace

std::optional<Decimal4> LeeValor(const QString& texto) {
    // Blank text counts as zero, which Clasifica takes as no value or no limit; none is kept for
    // text that can't be read as a number.
    if (texto.trimmed().isEmpty()) return Decimal4();
    const std::optional<double> v = LeeNumero(texto);
    if (!v) return std::nullopt;
    try {
        // Four decimals make the equality tests in Clasifica dependable: 12.34564 and a limit of
        // 12.3456 compare as equal, which raw doubles would not.
        return Decimal4::RedondeaDouble(*v, 4);
    } catch (const ErrorTavelo&) {
        // Beyond the comparison's magnitude.
        return std::nullopt;
    }
}

// With limits 70 and 110, a value of 70 or 110 is Limite, 69.9 is Fuera and 90 is Ninguna. A value
// of zero or less means nothing was entered and gets no mark, and neither does any value when both
// limits are zero or less.
Marca Clasifica(Decimal4 valor, Decimal4 desde, Decimal4 hasta) {
    if (valor <= 0) return Marca::Ninguna;
    if (desde <= 0 && hasta <= 0) return Marca::Ninguna;
    if (valor == desde || valor == hasta) return Marca::Limite;
    if (valor < desde || valor > hasta) return Marca::Fuera;
    return Marca::Ninguna;
}

Marca Clasifica(const QString& valor, const QString& desde, const QString& hasta) {
    const std::optional<Decimal4> v = LeeValor(valor);
    if (!v) return Marca::Ninguna;
    // A limit that can't be read counts as zero instead of stopping the grading; an unreadable
    // value has already left without a mark.
    return Clasifica(*v, LeeValor(desde).value_or(Decimal4()), LeeValor(hasta).value_or(Decimal4()));
}

QStringList FilaGrupo(const QString& grupo) {
    QStringList fila(Columnas);
    for (int c = ColDescripcion; c <= ColVacia; ++c)
        fila[c] = grupo;
    return fila;
}

QVector<QStringList> Filas(const QVector<Analisis>& analisis) {
    QVector<QStringList> filas;
    // Only a guess at the headings, one for every four analyses: 8 analyses reserve 11 rows. The
    // list still grows if there are more groups.
    filas.reserve(analisis.size() + analisis.size() / 4 + 1);
    QString ultimo;
    for (const Analisis& a : analisis) {
        // A heading is added whenever the group's name changes, so the analyses have to arrive
        // group by group: A, A, B gives five rows. The isEmpty test covers a first group with an
        // empty name, which would equal the initial ultimo and get no heading.
        if (filas.isEmpty() || a.grupo != ultimo) {
            filas.append(FilaGrupo(a.grupo));
            ultimo = a.grupo;
        }
        QStringList fila(Columnas);
        fila[ColId] = a.id;
        fila[ColDescripcion] = a.descripcion;
        // A new sheet starts at zero, which Clasifica leaves unmarked.
        fila[ColValor] = QStringLiteral("0");
        fila[ColUnidad] = a.unidad;
        fila[ColReferencia] = a.referencia;
        fila[ColDesde] = a.desde;
        fila[ColHasta] = a.hasta;
        fila[ColGrupo] = a.grupo;
        filas.append(fila);
    }
    return filas;
}

bool EsCabecera(const QString& descripcion, const QString& valor) {
    return descripcion == valor;
}

// Rows are counted with the grid's own header as row 0, so the first group's heading is row 1.
// Take headings at 1 and 4 and analyses at 2, 3 and 5, with filas = 6: down from 3 skips to 5, up
// from 5 skips to 3, and up from 2 stays at 2. Enter moves down, but on the last row it turns into
// up, so from 5 it goes to 3. Just one heading is skipped, which relies on two never standing
// together.
int Mueve(int fila, Tecla tecla, int filas, const std::function<bool(int)>& cabecera) {
    const int ultima = filas - 1;
    if (tecla == Tecla::Enter) tecla = fila < ultima ? Tecla::Abajo : Tecla::Arriba;
    if (tecla == Tecla::Abajo) {
        if (fila >= ultima) return fila;
        if (!cabecera(fila + 1)) return fila + 1;
        return fila + 1 < ultima ? fila + 2 : fila;
    }
    if (fila <= 1) return fila;
    --fila;
    // Row 1 heads the first group: back down to its first analysis.
    if (cabecera(fila)) fila = fila > 2 ? fila - 1 : fila + 1;
    return fila;
}

QString TextoAnormales(const QVector<QStringList>& filas) {
    QString texto;
    for (const QStringList& f : filas) {
        // The length is tested first because the cells are then read by index; a shorter row is
        // passed over.
        if (f.size() < Columnas || EsCabecera(f[ColDescripcion], f[ColValor])) continue;
        if (f[ColMarcado] != QLatin1String("S")) continue;
        // A marked row adds, for example, "Glucosa: 126 mg/dl - "; the separator also stays after
        // the last one.
        texto += f[ColDescripcion] + QStringLiteral(": ") + f[ColValor] + QLatin1Char(' ') + f[ColUnidad] +
                 QStringLiteral(" - ");
    }
    return texto;
}

// ---- The sheet's data ----

QVector<Analisis> AnalisisListados() {
    // Both tables have a Descripcion, so the group's is renamed Grupo to be found by name below.
    // An analysis whose group row doesn't exist drops out through the inner join.
    const RsPtr rs = AbreRecordset(QStringLiteral(
        "SELECT a.IdAnalisis, a.Descripcion, a.Unidad, a.ValorReferencia, a.Desde, a.Hasta, "
        "g.Descripcion AS Grupo FROM nAnalisisLaboratorio a INNER JOIN nAnalisisLaboratorioGrupo g "
        "ON a.IdGrupo = g.IdGrupo WHERE a.Activo = 'S' ORDER BY g.Orden, a.Orden, a.IdAnalisis"));
    QVector<Analisis> r;
    r.reserve(rs->RecordCount());
    const int id = rs->IndiceCampo(QStringLiteral("IdAnalisis")),
              descripcion = rs->IndiceCampo(QStringLiteral("Descripcion")),
              unidad = rs->IndiceCampo(QStringLiteral("Unidad")),
              referencia = rs->IndiceCampo(QStringLiteral("ValorReferencia")),
              desde = rs->IndiceCampo(QStringLiteral("Desde")),
              hasta = rs->IndiceCampo(QStringLiteral("Hasta")),
              grupo = rs->IndiceCampo(QStringLiteral("Grupo"));
    auto texto = [&rs](int fila, int columna) {
        const QVariant v = rs->ValorEn(fila, columna);
        return v.isNull() ? QString() : v.toString();
    };
    // The values fill Analisis by position, so their order here has to follow the order of its
    // fields.
    for (int i = 0; i < rs->RecordCount(); ++i)
        r.append({NumeroPlano(rs->ValorEn(i, id)), texto(i, descripcion), texto(i, unidad),
                  texto(i, referencia), NumeroPlano(rs->ValorEn(i, desde)),
                  NumeroPlano(rs->ValorEn(i, hasta)), texto(i, grupo)});
    return r;
}

QString SentenciaHoja(const Hoja& hoja, bool alta) {
    // One list serves both statements, so a new sheet and a changed one write the same columns.
    // The numbers passed with it are last indexes, not counts: 7 for these eight entries and 0 for
    // the single key of the update.
    const Entradas entradas{DeEntrada("IdRegistro", hoja.id, "N"),
                            DeEntrada("IdProfesional", hoja.profesional, "N"),
                            DeEntrada("IdUsuario", hoja.usuario, "N"),
                            DeEntrada("Fecha", hoja.fecha, "F"),
                            DeEntrada("Descripcion", hoja.observaciones, "C"),
                            DeEntrada("IdPadron", hoja.paciente, "C"),
                            DeEntrada("Tabla", QStringLiteral("nLabo"), "C"),
                            DeEntrada("ValoresAnormales", hoja.anormales, "C")};
    const QString tabla = QStringLiteral("nHistoriaLaboratorio");
    if (alta) return ArmaInsert(tabla, entradas, 7);
    return ArmaUpdate(tabla, entradas, {DeEntrada("IdRegistro", hoja.id, "N")}, 7, 0);
}

void GrabaResultados(const Hoja& hoja) {
    // All texts are converted before the first DELETE, so an unreadable one throws while the
    // stored results are still untouched. The numbers are kept at the same index as their result
    // for the inserts below.
    QVector<double> valores;
    valores.reserve(hoja.resultados.size());
    for (const auto& [analisis, texto] : hoja.resultados) {
        const std::optional<double> v = LeeNumero(texto);
        if (!v)
            throw ErrorTavelo(QStringLiteral("El valor debe ser un número: \"%1\"").arg(texto),
                              ErrorTavelo::ValorInvalido);
        valores.append(*v);
    }
    // Deletes only the analyses present in this sheet's list, in blocks: 1200 results take 500,
    // 500 and 200. Stored results of other analyses, such as one since made inactive, stay as they
    // are. With an empty list neither loop runs.
    for (int desde = 0; desde < hoja.resultados.size(); desde += PorSentencia) {
        const int n = std::min<int>(PorSentencia, hoja.resultados.size() - desde);
        // The sheet's id must be bound first, since its placeholder comes before the IN list.
        QVariantList ligados{hoja.id};
        QStringList marcas;
        for (int i = desde; i < desde + n; ++i) {
            ligados << hoja.resultados[i].first;
            marcas << QStringLiteral("?");
        }
        Ejecuta(QStringLiteral(
                    "DELETE FROM nHistoriaLaboratorioDetalle WHERE IdRegistro = ? AND IdAnalisis IN (") +
                    marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                ligados);
    }
    for (int i = 0; i < hoja.resultados.size(); ++i)
        Ejecuta(ArmaInsert(QStringLiteral("nHistoriaLaboratorioDetalle"),
                           {DeEntrada("IdRegistro", hoja.id, "N"),
                            DeEntrada("IdAnalisis", hoja.resultados[i].first, "N"),
                            DeEntrada("Valor", valores[i], "D")},
                           2));
}

RsPtr LeeHoja(qint64 id) {
    return AbreRecordset(QStringLiteral("SELECT * FROM nHistoriaLaboratorio WHERE IdRegistro = ?"), {id});
}

RsPtr LeeResultados(qint64 id) {
    return AbreRecordset(
        QStringLiteral("SELECT IdAnalisis, Valor FROM nHistoriaLaboratorioDetalle WHERE IdRegistro = ?"),
        {id});
}

void BorraHoja(qint64 id) {
    // Results and sheet are deleted under one transaction, confirmed only after both statements
    // have run, so a failure in the second doesn't leave a sheet stripped of its results.
    Transaccion t;
    Ejecuta(QStringLiteral("DELETE FROM nHistoriaLaboratorioDetalle WHERE IdRegistro = ?"), {id});
    Ejecuta(QStringLiteral("DELETE FROM nHistoriaLaboratorio WHERE IdRegistro = ?"), {id});
    t.Confirma();
}

QString ConsultaHojas() {
    // The caller binds the patient to the placeholder. Sheets whose user no longer exists don't
    // come back, because the match on IdUsuario acts as an inner join.
    return QStringLiteral(
        "SELECT nHistoriaLaboratorio.*, nUsuarios.Nombre AS Profesional FROM nHistoriaLaboratorio, nUsuarios "
        "WHERE nHistoriaLaboratorio.IdPadron = ? AND nHistoriaLaboratorio.IdUsuario = nUsuarios.IdUsuario "
        "ORDER BY nHistoriaLaboratorio.Fecha DESC, nHistoriaLaboratorio.IdRegistro DESC");
}

} // namespace Laboratorio
