#include "patients/frmobservaciones.h"

#include <QPlainTextEdit>

namespace {

DefinicionABMPaciente DefinicionObservaciones() {
    DefinicionABMPaciente d;
    d.nombre = QStringLiteral("frmObservaciones");
    d.titulo = QStringLiteral(" Observaciones Generales");
    d.ancho = 9975;
    d.tabla = QStringLiteral("nObservaciones");
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = QStringLiteral("Observación");
    d.nombreLista = QStringLiteral("DG1");
    // Box 0 shares the first row with the date picker; the hidden ones take no room.
    d.cajas = {CajaABM::De("", "IdRegistro", "N", 0), CajaABM::De("Observaciones:", "Observaciones", "C", 1),
               CajaABM::De("", "Fecha", "F", 1), CajaABM::De("", "IdPadron", "N", 1),
               CajaABM::De("", "IdUsuario", "N", 1)};
    d.cajas[0].oculta = d.cajas[2].oculta = d.cajas[3].oculta = d.cajas[4].oculta = true;
    d.cajas[1].multilinea = true;
    d.cajas[1].ancho = 8000;
    d.cajas[1].alto = 1800;
    d.requeridas = {1};
    d.consultaLista = QStringLiteral("SELECT * FROM nObservaciones WHERE IdPadron = ? ORDER BY Fecha DESC");
    d.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1300},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 3600}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar las observaciones del día ");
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

frmObservaciones::frmObservaciones(QWidget* parent)
    : FormularioABMPaciente(DefinicionObservaciones(), parent) {
    // The observation box carries its vertical scroll bar.
    if (auto* t = qobject_cast<QPlainTextEdit*>(txtFields.value(1)))
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}
