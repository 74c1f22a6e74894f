/*
 * Moves a diet record's food lines and nutrient totals between the texts of the grids and the
 * tables that a Tablas names. Saving deletes the stored rows and inserts the grid's, carrying the
 * comments over by food because the grid rows do not hold them. GrabaLineas and GrabaTotales open
 * no transaction themselves, so between the delete and the last insert the record is incomplete;
 * Borra opens its own. The search for a line that cannot be computed touches no table: it runs the
 * caller's calculation over growing groups of lines.
 */
#include "energy/lineasdieta.h"

#include "core/base/decimal4.h"
#include "core/base/error.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/equivalencia.h"
#include "core/database/numeros.h"
#include "core/database/recordset.h"

#include <QHash>

#include <limits>

using namespace ModZelt;

namespace LineasDieta {

namespace {

const QString N = QStringLiteral("N"), D = QStringLiteral("D");

// A figure of the grid as it is stored: the number it shows; an empty cell is 0.
QVariant Cifra(const QString& texto) {
    // Spaces alone count as empty, so such a cell is stored as 0 and never reaches the parser.
    if (texto.trimmed().isEmpty()) return 0.0;
    return Decimal4::DeTexto(texto).Valor();
}

// The limits passed are those of qint32, which is what lets the result be narrowed without loss.
// The error raised for an unreadable number is not one that EsIncalculable accepts, so it is not
// taken for a failed calculation.
qint32 NumeroAlimento(const QString& texto) {
    const auto id = LeeEntero(texto, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    if (!id)
        throw ErrorTavelo(QStringLiteral("El número de alimento no es válido: ") + texto,
                          ErrorTavelo::TipoIncompatible);
    return static_cast<qint32>(*id);
}

// QString tells null from empty, and the literal here is empty but not null; any other text passes
// unchanged.
QString NoNulo(const QString& t) {
    return t.isNull() ? QStringLiteral("") : t;
}

// What a food's stored line hands on to its new lines during a save; the id stays a QVariant so
// that it can be bound as it is.
struct Comentario {
    QVariant id;
    QString otro;
};

} // namespace

void GrabaLineas(const Tablas& t, qint64 id, const QVector<LineaGrilla>& lineas) {
    // The comments go with the food: those of its first stored line, read before the
    // lines are replaced.
    QHash<qint64, Comentario> comentarios;
    const RsPtr guardadas =
        AbreRecordset(QStringLiteral("SELECT IdAlimento, IdComentario, OtroComentario FROM %1 WHERE %2 = ? "
                                     "ORDER BY Linea")
                          .arg(t.detalles, t.clave),
                      {id});
    for (guardadas->MoveFirst(); !guardadas->Eof(); guardadas->MoveNext()) {
        const qint64 alimento = guardadas->Valor(QStringLiteral("IdAlimento")).toLongLong();
        if (comentarios.contains(alimento)) continue;
        const QVariant comentario = guardadas->Valor(QStringLiteral("IdComentario"));
        comentarios.insert(alimento, {comentario.isNull() ? QVariant(0) : QVariant(comentario.toLongLong()),
                                      guardadas->Texto(QStringLiteral("OtroComentario"))});
    }
    // The loop below can still raise on an unreadable number after this delete and some inserts,
    // so the old lines come back only if the caller rolls back.
    Ejecuta(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.detalles, t.clave), {id});

    // Table and key names cannot be bound, so they are put into the text; the eleven placeholders
    // must match the order of the values given to Ejecuta below.
    const QString insercion =
        QStringLiteral(
            "INSERT INTO %1 (%2, IdAlimento, Cantidad, Hidratos, Proteinas, Grasas, Calorias, Linea, "
            "Equivalencia, IdComentario, OtroComentario) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(t.detalles, t.clave);
    int linea = 0;
    for (const LineaGrilla& l : lineas) {
        const qint32 alimento = NumeroAlimento(l.idAlimento);
        const Decimal4 cantidad = Decimal4::DeTexto(l.cantidad);
        // Trimming serves the test alone: a text that is not blank is stored with its spaces, and
        // a blank one marked equivalenciaFija stays blank instead of being looked up.
        const QString equivalencia = l.equivalencia.trimmed().isEmpty() && !l.equivalenciaFija
                                         ? TraeEquivalencia(cantidad.ADouble(), alimento)
                                         : l.equivalencia;
        const Comentario comentario = comentarios.value(alimento, {QVariant(0), QString()});
        // The texts the line editors stored exactly (apostrophes included) are bound values,
        // so saving the record again keeps them as they are; an empty one is '', not Null.
        Ejecuta(insercion,
                {id, alimento, cantidad.Valor(), Cifra(l.hidratos), Cifra(l.proteinas), Cifra(l.grasas),
                 Cifra(l.kcal), ++linea, NoNulo(equivalencia), comentario.id, NoNulo(comentario.otro)});
    }
}

void GrabaTotales(const Tablas& t, qint64 id, const QVector<TotalGrilla>& totales) {
    Ejecuta(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.totales, t.clave), {id});
    for (const TotalGrilla& total : totales) {
        // Skips a row without a nutrient wherever it stands, not just at the end.
        if (total.idComponente.trimmed().isEmpty()) continue;
        const Entradas e = {Entra(t.clave, id, N),
                            Entra(QStringLiteral("IdComponente"), total.idComponente.trimmed(), N),
                            Entra(QStringLiteral("Total"), Cifra(total.total), D)};
        // The last argument is the index of the final entry, 2 for these three, not their number.
        Ejecuta(ArmaInsert(t.totales, e, static_cast<int>(e.size()) - 1));
    }
}

QVector<LineaGuardada> Lineas(const Tablas& t, qint64 id) {
    // Both joined tables have an IdAlimento, hence the alias on the line's columns.
    const RsPtr rs = AbreRecordset(
        QStringLiteral(
            "SELECT d.IdAlimento, nAlimentos.Descripcion, d.Cantidad, nAlimentos.Protector, "
            "d.Equivalencia FROM %1 d INNER JOIN nAlimentos ON d.IdAlimento = nAlimentos.IdAlimento "
            "WHERE d.%2 = ? ORDER BY d.Linea")
            .arg(t.detalles, t.clave),
        {id});
    QVector<LineaGuardada> r;
    r.reserve(rs->RecordCount());
    // The values fill LineaGuardada by position and are all texts, so swapping two would still
    // compile and put them in the wrong fields.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({rs->Texto(QStringLiteral("IdAlimento")), rs->Texto(QStringLiteral("Descripcion")),
                  NumeroPlano(rs->Valor(QStringLiteral("Cantidad"))), rs->Texto(QStringLiteral("Protector")),
                  rs->Texto(QStringLiteral("Equivalencia"))});
    return r;
}

QVector<QPair<QString, double>> Totales(const Tablas& t, qint64 id) {
    // No order is requested, so callers must match totales by nutrient and not by position.
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT IdComponente, Total FROM %1 WHERE %2 = ?").arg(t.totales, t.clave), {id});
    QVector<QPair<QString, double>> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({rs->Texto(QStringLiteral("IdComponente")), rs->Valor(QStringLiteral("Total")).toDouble()});
    return r;
}

QVector<QPair<QString, QString>> Equivalencias(const Tablas& t, qint64 id) {
    // Without the join used in Lineas, lines whose food is gone are read too, and a food on two
    // lines gives two pairs.
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT IdAlimento, Equivalencia FROM %1 WHERE %2 = ?").arg(t.detalles, t.clave),
        {id});
    QVector<QPair<QString, QString>> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({rs->Texto(QStringLiteral("IdAlimento")), rs->Texto(QStringLiteral("Equivalencia"))});
    return r;
}

void Borra(const Tablas& t, qint64 id) {
    Transaccion tr;
    // The header goes last, after the rows that carry its key; an error raised by one of the
    // deletes leaves before Confirma is reached.
    for (const QString& tabla : {t.detalles, t.totales, t.cabecera})
        Ejecuta(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabla, t.clave), {id});
    tr.Confirma();
}

bool EsIncalculable(const ErrorTavelo& e) {
    return e.Numero() == ErrorTavelo::Desbordamiento || e.Numero() == ErrorTavelo::DivisionPorCero ||
           e.Numero() == ErrorTavelo::ValorInvalido;
}

std::optional<LineaIncalculable> PrimeraIncalculable(int cuantas, const std::function<void(int n)>& calcula) {
    if (cuantas <= 0) return std::nullopt;
    // Keeps the error of the full run beyond its catch block, for the case where no shorter group
    // fails.
    std::optional<ErrorTavelo> todas;
    try {
        calcula(cuantas);
        return std::nullopt;
    } catch (const ErrorTavelo& e) {
        if (!EsIncalculable(e)) throw;
        todas = e;
    }
    // Only when the whole set fails are the lines taken one more at a time, to find the one.
    for (int n = 1; n < cuantas; ++n) {
        // With 5 lines and the one at index 2 at fault, the full run fails, n = 1 and 2 pass and n
        // = 3 fails, giving index n - 1 = 2. This needs 'calcula' to give the same outcome for the
        // same n.
        try {
            calcula(n);
        } catch (const ErrorTavelo& e) {
            if (!EsIncalculable(e)) throw;
            return LineaIncalculable{n - 1, e};
        }
    }
    // Every shorter group passed, so the last line is the one at fault; the saved error spares
    // another run.
    return LineaIncalculable{cuantas - 1, *todas};
}

} // namespace LineasDieta
