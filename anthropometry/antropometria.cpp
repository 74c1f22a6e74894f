/*
 * Reads and writes the patient evaluations in the anthropometry tables, and turns stored values
 * into chart points. Each evaluation is one header row in nAntropometria, with its data rows and
 * index rows tied to it by IdRegistro. Readers return a recordset and keep no state here, so the
 * database is the only thing the functions share. A save rewrites both sets of detail rows and
 * then copies height and weight to the patient, relying on the transaction its caller has open,
 * while a delete opens its own. For the chart, an evolution query is run first and its recordset
 * is then handed to PuntosEvolucion.
 */
#include "anthropometry/antropometria.h"

#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"

using namespace ModZelt;

namespace Antropometria {

namespace {

// A patient's values of a datum or an index. Grouping orders nothing on either engine, so
// the order is stated.
RsPtr Evolucion(const QString& tabla, const QString& columna, qint64 idPadron, qint64 id) {
    // The table and column names are spliced into the text because placeholders can only stand for
    // values; both ids are bound. With nAntropometriaDetallesDatos and IdDatos the filter reads
    // nAntropometriaDetallesDatos.IdDatos = ?. Two evaluations on the same date with the same
    // value fold into one row.
    return AbreRecordset(
        QStringLiteral("SELECT nAntropometria.IdPadron, nAntropometria.Fecha, %1.Valor FROM nAntropometria "
                       "INNER JOIN %1 ON nAntropometria.IdRegistro = %1.IdRegistro "
                       "WHERE nAntropometria.IdPadron = ? AND %1.%2 = ? "
                       "GROUP BY nAntropometria.Fecha, nAntropometria.IdPadron, %1.Valor "
                       "ORDER BY nAntropometria.Fecha, %1.Valor")
            .arg(tabla, columna),
        {idPadron, id});
}

// A grid's text as its row stores it: the number it reads as.
QVariant Numero(const QString& texto) {
    return LeeValor(texto).Valor();
}

} // namespace

// IdRegistro comes last in the sort so that rows sharing a group and an Orden still come out in a
// fixed order.
RsPtr DatosActivos() {
    return AbreRecordset(QStringLiteral(
        "SELECT * FROM nAntropometriaDatos WHERE Activo = 'S' ORDER BY IdGrupo, Orden, IdRegistro"));
}

RsPtr FormulasActivas() {
    return AbreRecordset(
        QStringLiteral("SELECT * FROM nAntropometriaFormulas WHERE Activo = 'S' ORDER BY Orden, IdRegistro"));
}

RsPtr FormulasDelGrafico() {
    return AbreRecordset(QStringLiteral(
        "SELECT * FROM nAntropometriaFormulas WHERE Activo = 'S' ORDER BY IdGrupo, Orden, IdRegistro"));
}

// Two evaluations on the same date are told apart by IdRegistro, the higher number first.
RsPtr Evaluaciones(const QVariant& idPadron) {
    return AbreRecordset(
        QStringLiteral(
            "SELECT * FROM nAntropometria WHERE IdPadron = ? ORDER BY Fecha DESC, IdRegistro DESC"),
        {idPadron});
}

RsPtr Evaluacion(const QVariant& idRegistro) {
    return AbreRecordset(QStringLiteral("SELECT * FROM nAntropometria WHERE IdRegistro = ?"), {idRegistro});
}

// The query states no order, so match the rows to the grid by IdDatos and not by position.
RsPtr ValoresEvaluacion(const QVariant& idRegistro) {
    return AbreRecordset(
        QStringLiteral("SELECT IdDatos, Valor FROM nAntropometriaDetallesDatos WHERE IdRegistro = ?"),
        {idRegistro});
}

// COUNT gives a row even when nothing matches, so an unknown number reads as 0 and the answer is
// false.
bool ExisteEvaluacion(const QVariant& idRegistro) {
    return ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nAntropometria WHERE IdRegistro = ?"),
                      {idRegistro})
               .toLongLong() > 0;
}

void GrabaDetalles(const QVariant& idRegistro, const QVariant& idPadron, const QVector<FilaDato>& datos,
                   const QVector<FilaFormula>& formulas) {
    // The old rows go before the new ones are inserted, so a datum dropped from the grid leaves no
    // row behind.
    Ejecuta(QStringLiteral("DELETE FROM nAntropometriaDetallesDatos WHERE IdRegistro = ?"), {idRegistro});
    // An unset optional means no row for that datum was seen, which differs from a row with an
    // empty cell: the latter still sets it, and its column is then updated.
    std::optional<QString> talla, peso;
    for (const FilaDato& d : datos) {
        // An empty cell gives no entry, so the database refuses a row without its datum.
        Entradas e;
        e << Entra("IdRegistro", idRegistro, "N");
        if (!d.id.isEmpty()) e << Entra("IdDatos", d.id, "N");
        // For an empty cell the column is left out of the insert, so the row is stored with the
        // column's default.
        if (!d.valor.isEmpty()) e << Entra("Valor", Numero(d.valor), "D");
        // The last argument is the index of the last entry, not the count: three entries give 2, a
        // lone IdRegistro gives 0.
        Ejecuta(ArmaInsert(QStringLiteral("nAntropometriaDetallesDatos"), e, static_cast<int>(e.size()) - 1));
        // Compared as text, so " 1 " matches but "01" does not. If a datum is repeated, its last
        // row wins.
        if (d.id.trimmed() == QLatin1String("1")) talla = LeeValor(d.valor).TextoSQL();
        if (d.id.trimmed() == QLatin1String("2")) peso = LeeValor(d.valor).TextoSQL();
    }

    Ejecuta(QStringLiteral("DELETE FROM nAntropometriaDetallesFormulas WHERE IdRegistro = ?"), {idRegistro});
    for (const FilaFormula& f : formulas) {
        Entradas e;
        e << Entra("IdRegistro", idRegistro, "N");
        if (!f.id.isEmpty()) e << Entra("IdFormula", f.id, "N");
        // Unlike a data row, an index row states both Valor and Resultado even when the cells are
        // empty.
        e << Entra("Valor", f.valor.isEmpty() ? QVariant(0) : Numero(f.valor), "D");
        e << Entra("Resultado", f.resultado.isEmpty() ? QStringLiteral("0") : f.resultado, "D");
        Ejecuta(
            ArmaInsert(QStringLiteral("nAntropometriaDetallesFormulas"), e, static_cast<int>(e.size()) - 1));
    }

    // The patient keeps the height and weight of the evaluation saved last.
    QStringList columnas;
    QVariantList valores;
    if (talla) {
        columnas << QStringLiteral("Talla = ?");
        valores << *talla;
    }
    if (peso) {
        columnas << QStringLiteral("Peso = ?");
        valores << *peso;
    }
    // With neither height nor weight the SET list would be empty and the statement invalid, so the
    // patient's row is left alone.
    if (columnas.isEmpty()) return;
    // Placeholders are filled by position, so the id must be added last. With both values the text
    // is SET Talla = ?, Peso = ? WHERE IdPadron = ? and the list holds height, weight, id.
    valores << idPadron;
    Ejecuta(QStringLiteral("UPDATE Padron SET ") + columnas.join(QStringLiteral(", ")) +
                QStringLiteral(" WHERE IdPadron = ?"),
            valores);
}

void BorraEvaluacion(const QVariant& idRegistro) {
    Transaccion t;
    // Details go before the header they point to, and Confirma is reached only after the third
    // delete.
    Ejecuta(QStringLiteral("DELETE FROM nAntropometriaDetallesFormulas WHERE IdRegistro = ?"), {idRegistro});
    Ejecuta(QStringLiteral("DELETE FROM nAntropometriaDetallesDatos WHERE IdRegistro = ?"), {idRegistro});
    Ejecuta(QStringLiteral("DELETE FROM nAntropometria WHERE IdRegistro = ?"), {idRegistro});
    t.Confirma();
}

// The queries go out as plain text with no bound values, so the number is written into them;
// taking a qint64 means only digits, perhaps with a sign, can get in. The inner joins drop a
// detail whose catalogue row is gone, but a datum hidden since with Activo "N" is still printed.
QStringList ConsultasInforme(qint64 idRegistro) {
    const QString id = QString::number(idRegistro);
    return {
        QStringLiteral(
            "SELECT nAntropometria.IdRegistro, nAntropometria.IdPadron, nAntropometria.Fecha, "
            "nAntropometria.Observaciones, Padron.Apellido, Padron.Fecha_Nacimiento, Padron.Sexo "
            "FROM nAntropometria INNER JOIN Padron ON nAntropometria.IdPadron = Padron.IdPadron "
            "WHERE nAntropometria.IdRegistro = %1 ORDER BY nAntropometria.IdPadron, nAntropometria.Fecha")
            .arg(id),
        QStringLiteral(
            "SELECT nAntropometriaDatos.Descripcion, nAntropometriaDetallesDatos.IdRegistro, "
            "nAntropometriaDetallesDatos.Valor FROM nAntropometriaDetallesDatos INNER JOIN "
            "nAntropometriaDatos ON nAntropometriaDatos.IdRegistro = nAntropometriaDetallesDatos.IdDatos "
            "WHERE nAntropometriaDetallesDatos.IdRegistro = %1 "
            "ORDER BY nAntropometriaDatos.IdGrupo, nAntropometriaDatos.Orden")
            .arg(id),
        QStringLiteral(
            "SELECT nAntropometriaFormulas.Descripcion, nAntropometriaDetallesFormulas.IdRegistro, "
            "nAntropometriaDetallesFormulas.Valor FROM nAntropometriaDetallesFormulas INNER JOIN "
            "nAntropometriaFormulas ON nAntropometriaFormulas.IdRegistro = "
            "nAntropometriaDetallesFormulas.IdFormula WHERE nAntropometriaDetallesFormulas.IdRegistro = %1 "
            "ORDER BY nAntropometriaFormulas.Descripcion, nAntropometriaDetallesFormulas.Valor")
            .arg(id)};
}

// The table and the column must go together: IdDatos exists for the data rows, IdFormula for the
// index rows.
RsPtr EvolucionDato(qint64 idPadron, qint64 idDato) {
    return Evolucion(QStringLiteral("nAntropometriaDetallesDatos"), QStringLiteral("IdDatos"), idPadron,
                     idDato);
}

RsPtr EvolucionFormula(qint64 idPadron, qint64 idFormula) {
    return Evolucion(QStringLiteral("nAntropometriaDetallesFormulas"), QStringLiteral("IdFormula"), idPadron,
                     idFormula);
}

// Walks the recordset from its first row wherever its cursor stood, and leaves it at the end.
QVector<PuntoEvolucion> PuntosEvolucion(const RsPtr& evolucion) {
    QVector<PuntoEvolucion> puntos;
    for (evolucion->MoveFirst(); !evolucion->Eof(); evolucion->MoveNext()) {
        const QVariant valor = evolucion->Valor(QStringLiteral("Valor"));
        const std::optional<Decimal4> numero = Decimal4::DeValor(valor);
        if (!numero) continue;
        // A reading of 5 March 2024 is labelled "05/03/24". The text and the number come from the
        // same value, so label and height agree.
        puntos.append(
            {ComoFecha(evolucion->Valor(QStringLiteral("Fecha"))).toString(QStringLiteral("dd/MM/yy")),
             NumeroPlano(valor), numero->ADouble()});
    }
    // A real date label has the form dd/MM/yy, so a fecha of "0" marks this filler point.
    if (puntos.isEmpty()) puntos.append({QStringLiteral("0"), QStringLiteral("0"), 0});
    return puntos;
}

} // namespace Antropometria
