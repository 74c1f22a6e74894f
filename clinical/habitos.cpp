/*
 * Builds the rows of the two habits grids from their catalogues, merges a record's stored values
 * into them, and turns the grids back into table rows. Catalogo feeds Filas, Vuelca lays the
 * result of Guardadas over those rows, and after editing Plan extracts what GrabaDetalle writes.
 * The questionnaire and the food list share this code; TablasDe supplies the tables and columns in
 * which they differ. Entries are matched by numeric key, so a row's position in the grid carries
 * no meaning. The deletes and inserts of a save open no transaction here, so the caller has to
 * hold one around GrabaDetalle.
 */
#include "clinical/habitos.h"

#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"

#include <QHash>
#include <QSet>

#include <limits>
#include <optional>

using namespace ModZelt;

namespace Habitos {

namespace {

// The letter tells the statement builder how to write the value: in this namespace N goes with the
// keys and C with the texts.
ModZelt::Entrada DeEntrada(const QString& columna, const QVariant& valor, const char* letra) {
    ModZelt::Entrada e;
    e.columna = columna;
    e.valor = valor;
    e.letra = QString::fromLatin1(letra);
    return e;
}

// A key as the grid holds it, or as stored: none when it is no whole number.
std::optional<qint64> Clave(const QVariant& v) {
    // Null is sorted out before the conversion, so a missing key stays distinct from key 0, which
    // a catalogue may really hold.
    if (v.isNull()) return std::nullopt;
    return LeeEntero(NumeroPlano(v), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

std::optional<qint64> Clave(const QString& texto) {
    return LeeEntero(texto.trimmed(), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

// The keys the catalogue holds now.
QSet<qint64> ClavesDe(const QString& catalogo) {
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT IdRegistro FROM ") + catalogo);
    QSet<qint64> claves;
    claves.reserve(rs->RecordCount());
    for (int i = 0; i < rs->RecordCount(); ++i)
        if (const auto c = Clave(rs->ValorEn(i, 0))) claves.insert(*c);
    return claves;
}

// Replaces the record's rows of one list.
void GrabaLista(Tipo lista, qint64 registro, const QVector<Detalle>& plan) {
    const Tablas& t = TablasDe(lista);
    // Read afresh at each save, because the grid may have been filled before an entry was removed
    // from the catalogue.
    const QSet<qint64> vigentes = ClavesDe(t.catalogo);
    // The old rows go first and the plan is inserted after them, so a save replaces the list
    // instead of merging with it. An empty plan leaves the record without rows in this table.
    Ejecuta(QStringLiteral("DELETE FROM ") + t.detalle + QStringLiteral(" WHERE IdRegistro = ?"), {registro});
    // Index of the last entry, not a count: IdRegistro is 0 and IdTabla is 1, so one value column
    // ends at 2 (questions) and two end at 3 (foods).
    const int ultimo = 1 + static_cast<int>(t.valores.size());
    for (const Detalle& d : plan) {
        const std::optional<qint64> clave = Clave(d.id);
        if (!clave || !vigentes.contains(*clave)) continue;
        Entradas entradas{DeEntrada(QStringLiteral("IdRegistro"), registro, "N"),
                          DeEntrada(QStringLiteral("IdTabla"), *clave, "N")};
        // A plan row with fewer values than the table has columns yields empty texts here, since
        // value(i) tolerates an index past the end.
        for (int i = 0; i < t.valores.size(); ++i)
            entradas.append(DeEntrada(t.valores[i], d.valores.value(i), "C"));
        Ejecuta(ArmaInsert(t.detalle, entradas, ultimo));
    }
}

} // namespace

// Both descriptions are built on the first call and live until the program ends, so callers may
// keep the reference. In each, valores and columnas run in parallel: Dia belongs to AliDia and
// Semana to AliSemana. Vuelca and Plan pair them by index, so a column added to one list needs its
// partner at the same place in the other.
const Tablas& TablasDe(Tipo lista) {
    static const Tablas preguntas{QStringLiteral("nHabitosPre"),
                                  QStringLiteral("nHabitosRes"),
                                  {QStringLiteral("Respuesta")},
                                  {PreRespuesta},
                                  ColumnasPreguntas};
    static const Tablas alimentos{QStringLiteral("nHabitosTabla"),
                                  QStringLiteral("nHabitosDetalle"),
                                  {QStringLiteral("Dia"), QStringLiteral("Semana")},
                                  {AliDia, AliSemana},
                                  ColumnasAlimentos};
    return lista == Tipo::Preguntas ? preguntas : alimentos;
}

QVector<Elemento> Catalogo(Tipo lista) {
    // Rows of one order keep the order of their keys, alike on both engines.
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT IdRegistro, Descripcion FROM ") +
                                   TablasDe(lista).catalogo + QStringLiteral(" ORDER BY Orden, IdRegistro"));
    QVector<Elemento> r;
    r.reserve(rs->RecordCount());
    for (int i = 0; i < rs->RecordCount(); ++i) {
        const QVariant descripcion = rs->ValorEn(i, 1);
        r.append({NumeroPlano(rs->ValorEn(i, 0)), descripcion.isNull() ? QString() : descripcion.toString()});
    }
    return r;
}

QVector<Fila> Filas(Tipo lista, const QVector<Elemento>& catalogo) {
    const int columnas = TablasDe(lista).cantidadColumnas;
    // An empty catalogue gives one blank row, one entry gives two rows (the entry and the blank),
    // and two entries give just their own two.
    QVector<Fila> filas;
    filas.reserve(catalogo.size() + 1);
    for (const Elemento& e : catalogo) {
        Fila f(columnas);
        f[0] = e.id;
        f[1] = e.descripcion;
        filas.append(f);
    }
    // The grid is built with one empty row after the last entry, dropped when the grid
    // holds at least two entries.
    if (catalogo.size() < 2) filas.append(Fila(columnas));
    return filas;
}

bool EsFilaDeDatos(const Fila& fila) {
    return !fila.value(1).isEmpty();
}

QString Cargado(const QVariant& valor) {
    return QLatin1Char(' ') + (valor.isNull() ? QString() : valor.toString());
}

void Vuelca(Tipo lista, QVector<Fila>& filas, const RsPtr& guardadas) {
    const Tablas& t = TablasDe(lista);
    QHash<qint64, int> filaDe;
    // Indexes the data rows by key once, so the stored rows need no search through the grid. If
    // two grid rows carry the same key, the first one takes the stored values.
    for (int i = 0; i < filas.size(); ++i) {
        if (!EsFilaDeDatos(filas[i])) continue;
        if (const auto c = Clave(filas[i].value(0)); c && !filaDe.contains(*c)) filaDe.insert(*c, i);
    }
    const int idTabla = guardadas->IndiceCampo(QStringLiteral("IdTabla"));
    QList<int> valores;
    for (const QString& c : t.valores)
        valores.append(guardadas->IndiceCampo(c));
    for (int r = 0; r < guardadas->RecordCount(); ++r) {
        const std::optional<qint64> c = Clave(guardadas->ValorEn(r, idTabla));
        if (!c || !filaDe.contains(*c)) continue;
        Fila& f = filas[filaDe.value(*c)];
        // Cells without a stored row keep what they had, so the rows should come fresh from Filas.
        // When two stored rows name the same entry, the later one overwrites the earlier.
        for (int i = 0; i < valores.size(); ++i)
            f[t.columnas[i]] = Cargado(guardadas->ValorEn(r, valores[i]));
    }
}

QVector<Detalle> Plan(Tipo lista, const QVector<Fila>& filas) {
    const Tablas& t = TablasDe(lista);
    QVector<Detalle> plan;
    plan.reserve(filas.size());
    for (const Fila& f : filas) {
        if (!EsFilaDeDatos(f)) continue;
        Detalle d{f.value(0), {}};
        // Trimming removes the blank that Cargado puts in front: a stored "2" is shown as " 2" and
        // saved as "2" again, so repeated saves don't pile up blanks.
        for (int c : t.columnas)
            d.valores.append(f.value(c).trimmed());
        plan.append(d);
    }
    return plan;
}

// ---- The record's data ----

RsPtr Registro(qint64 paciente) {
    return AbreRecordset(QStringLiteral("SELECT * FROM nHabitos WHERE IdPadron = ? ORDER BY IdRegistro"),
                         {paciente});
}

RsPtr Guardadas(Tipo lista, qint64 registro) {
    const Tablas& t = TablasDe(lista);
    return AbreRecordset(QStringLiteral("SELECT IdTabla, ") + t.valores.join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM ") + t.detalle + QStringLiteral(" WHERE IdRegistro = ?"),
                         {registro});
}

void GrabaDetalle(qint64 registro, const QVector<Detalle>& alimentos, const QVector<Detalle>& preguntas) {
    GrabaLista(Tipo::Alimentos, registro, alimentos);
    GrabaLista(Tipo::Preguntas, registro, preguntas);
}

RsPtr Informe(Tipo lista, qint64 paciente) {
    const Tablas& t = TablasDe(lista);
    QStringList valores;
    for (const QString& c : t.valores)
        valores << t.detalle + QLatin1Char('.') + c;
    // The call to arg binds to the last literal alone, where %1 is the catalogue and %2 the detail
    // table; the value columns are already qualified with their table. The inner joins leave out a
    // record without stored rows.
    return AbreRecordset(
        QStringLiteral("SELECT Padron.Apellido, nHabitos.IdRegistro, ") + valores.join(QStringLiteral(", ")) +
            QStringLiteral(
                ", %1.Orden, %1.Descripcion FROM ((Padron INNER JOIN nHabitos ON Padron.IdPadron = "
                "nHabitos.IdPadron) INNER JOIN %2 ON nHabitos.IdRegistro = %2.IdRegistro) "
                "INNER JOIN %1 ON %2.IdTabla = %1.IdRegistro WHERE nHabitos.IdPadron = ? "
                "ORDER BY nHabitos.IdRegistro, %1.Orden, %1.IdRegistro")
                .arg(t.catalogo, t.detalle),
        {paciente});
}

} // namespace Habitos
