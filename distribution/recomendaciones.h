#pragma once
#include <QString>
#include <QStringList>

// The recommendations given to a patient (nRecomendacionesDetalles): the set is replaced
// as a whole at each save.
namespace Recomendaciones {

// Replaces the patient's set with these recommendation numbers (as the checklist holds
// them), saved by the user, in one transaction. A number that is not one makes the
// database refuse the statement: the error is raised after the rollback and the set
// stays as it was.
void GrabaSeleccion(qint64 idPadron, const QStringList& ids, int idUsuario);

// The print's rows: the patient's saved set with the saving user's name, the patient's
// surname and the text, in that order; the patient is bound to '?'.
QString ConsultaInforme();

} // namespace Recomendaciones
