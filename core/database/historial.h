#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace ModZelt {

// The dated per-patient tables that make a patient's history, in the query's order.
const QStringList& TablasHistorial();
// The history query of one patient: Fecha, Tabla, IdRegistro, Observaciones of every dated
// record, newest first.
QString ArmaHistorial(qint64 idPadron);
// The caption of a table code ("nObse" ...); empty for any other text (compared exactly).
QString TraeNombreTabla(const QString& tabla);

} // namespace ModZelt
