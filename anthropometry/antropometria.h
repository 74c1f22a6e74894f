#pragma once
#include "anthropometry/indices.h"
#include "core/database/recordset.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The anthropometry tables without a window: the catalogues behind the evaluation's
// grids, a patient's evaluations, their saves and deletes, and the printed evaluation.
namespace Antropometria {

// The shown data (Activo "S"), by IdGrupo, then Orden.
RsPtr DatosActivos();
// The listed indices (Activo "S"), by Orden.
RsPtr FormulasActivas();
// The indices the evolution chart offers (Activo "S"), by IdGrupo, then Orden.
RsPtr FormulasDelGrafico();
// A patient's evaluations, newest first.
RsPtr Evaluaciones(const QVariant& idPadron);
// One evaluation's header and its measured values.
RsPtr Evaluacion(const QVariant& idRegistro);
RsPtr ValoresEvaluacion(const QVariant& idRegistro);
// Whether an evaluation with that number is stored.
bool ExisteEvaluacion(const QVariant& idRegistro);

// Replaces the evaluation's data and index rows by one row per grid row, in grid order,
// and writes the height and weight of data 1 and 2 into the patient's Padron row (a
// column whose datum has no row stays as it was). Values are the grid's texts read as
// numbers (an empty index cell is 0, an empty class "0"); a data row without a datum
// (the empty row of an empty catalogue) fails on the database. Runs inside the caller's
// transaction; errors reach the caller.
void GrabaDetalles(const QVariant& idRegistro, const QVariant& idPadron, const QVector<FilaDato>& datos,
                   const QVector<FilaFormula>& formulas);

// Deletes the evaluation's index rows, data rows and header, in one transaction.
void BorraEvaluacion(const QVariant& idRegistro);

// The three queries of the printed evaluation: the header with the patient, the measured
// values with their names, the indices with theirs. The number must be a whole number.
QStringList ConsultasInforme(qint64 idRegistro);

// How one datum (or one index) of a patient moved: IdPadron, Fecha and Valor, one row per
// distinct date and value, by date, then value.
RsPtr EvolucionDato(qint64 idPadron, qint64 idDato);
RsPtr EvolucionFormula(qint64 idPadron, qint64 idFormula);

// One point of the evolution chart: the date as "dd/mm/yy", the value as stored (the
// workstation's plain form) and as a number.
struct PuntoEvolucion {
    QString fecha;
    QString valor;
    double numero = 0;
};
// The points of an evolution, in its order; rows without a value are left out. None
// gives the one point of value 0, labelled "0".
QVector<PuntoEvolucion> PuntosEvolucion(const RsPtr& evolucion);

} // namespace Antropometria
