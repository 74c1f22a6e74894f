/*
 * Describes one per-patient record screen as plain data and hands it to a shared form class, which
 * receives the table, boxes, list query, delete question and report at construction. The only
 * behaviour added here is the scroll bar of the text box.
 */
#include "patients/frmobservaciones.h"

#include <QPlainTextEdit>

namespace {

DefinicionABMPaciente DefinicionObservaciones() {
    DefinicionABMPaciente d;
    d.titulo = QStringLiteral(" Observaciones Generales");
    d.tabla = QStringLiteral("nObservaciones");
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = QStringLiteral("Observación");
    d.nombreLista = QStringLiteral("DG1");
    // Box 0 shares the first row with the date picker.
    d.cajas = {CajaABM::De("", "IdRegistro", "N").Interna(),
               CajaABM::De("Observaciones:", "Observaciones", "C").Fila(1).Ancho(8000).Multilinea(1800),
               CajaABM::De("", "Fecha", "F").Fila(1).Interna(),
               CajaABM::De("", "IdPadron", "N").Fila(1).Interna(),
               CajaABM::De("", "IdUsuario", "N").Fila(1).Interna()};
    // Box indexes, not column names: 1 is the observation text. Reordering d.cajas means changing
    // this number and the index the constructor reads from txtFields.
    d.requeridas = {1};
    // The single placeholder stands for the patient's number; the newest date comes first.
    d.consultaLista = QStringLiteral("SELECT * FROM nObservaciones WHERE IdPadron = ? ORDER BY Fecha DESC");
    d.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1300},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 3600}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar las observaciones del día %1 ?");
    d.informe.consulta = QStringLiteral(
        "SELECT nObservaciones.Fecha, nObservaciones.Observaciones, Padron.IdPadron, Padron.Apellido "
        "FROM nObservaciones INNER JOIN Padron ON nObservaciones.IdPadron = Padron.IdPadron "
        "WHERE nObservaciones.IdRegistro = ?");
    d.informe.orden = QStringLiteral("nObservaciones.Fecha");
    d.informe.plantilla = QStringLiteral("Observaciones.rpt");
    d.informe.titulo = QStringLiteral("Observaciones.");
    return d;
}

} // namespace

// The cast gives null when box 1 is missing or is not a multi-line editor, so the policy is then
// skipped.
frmObservaciones::frmObservaciones(QWidget* parent)
    : FormularioABMPaciente(DefinicionObservaciones(), parent) {
    // The observation box carries its vertical scroll bar.
    if (auto* t = qobject_cast<QPlainTextEdit*>(txtFields.value(1)))
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}
