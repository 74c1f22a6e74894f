/*
 * Maintains the table of holidays through the general form FormularioABM, which is driven by the
 * definition built here: table, boxes, list columns and report. The form adds a date picker, DT1,
 * in place of the plain day box, and the two must agree: showing a record copies the box into the
 * picker, and completing the boxes copies the picker back. Saving is refused while the chosen day
 * still has bookings.
 */
#include "appointments/frmferiados.h"

#include "appointments/turnos.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/constructores.h"
#include "core/screens/ubica.h"

#include <QDateEdit>
#include <QPushButton>

using namespace ModZelt;

namespace {

// Positions in the cajas list of the definition; a box added or moved there must be matched here,
// or the required fields and the day's handling would refer to another box.
enum Caja { kCodigo = 0, kDia = 1, kDescripcion = 2, kObservaciones = 3 };

DefinicionABM DefinicionFeriados() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Feriados");
    d.ancho = 10650;
    d.tabla = QStringLiteral("Feriados");
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = QStringLiteral("Feriados");
    d.etiquetaFiltro = QStringLiteral(" Que el campo Descripción contenga:");
    d.nombreLista = QStringLiteral("DgFeriados");
    d.cajas = {CajaABM::De("Código:", "IdRegistro", "N").Interna(),
               CajaABM::De("Día:", "Dia", "F").Ancho(1500).Oculta(),
               CajaABM::De("Descripción:", "Descripcion", "C").Fila(1).Ancho(7500),
               CajaABM::De("Observaciones:", "Observaciones", "C").Fila(2).Ancho(8900).Multilinea(750)};
    d.requeridas = {kCodigo, kDia, kDescripcion};
    // Latest day first; two holidays of one day in the order they were entered.
    d.consultaLista = QStringLiteral("SELECT * FROM Feriados ORDER BY Dia DESC, IdRegistro");
    d.columnas = {{QStringLiteral("Día"), QStringLiteral("Dia"), 1020},
                  {QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 4710},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 4380}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar el Día %1?");
    d.cajaPregunta = kDia;
    d.codigoOculto = true;
    d.focoAlCodigo = false;
    d.filtroEnEdicion = true;
    // The condition 1 = 1 is always true, so further conditions can be joined to it with AND.
    d.informe = {.consulta = QStringLiteral("SELECT * FROM Feriados WHERE 1 = 1"),
                 .campoFiltro = QStringLiteral("Descripcion"),
                 .orden = QStringLiteral("Dia DESC, IdRegistro"),
                 .plantilla = QStringLiteral("Feriados.rpt"),
                 .titulo = QStringLiteral("Lista de Feriados."),
                 .coincidencia = Coincidencia::Empieza};
    return d;
}

} // namespace

frmFeriados::frmFeriados(QWidget* parent) : FormularioABM(DefinicionFeriados(), parent) {
    // The picker has to exist before it can take the day box's place.
    DT1 = SelectorFecha("DT1");
    ReemplazaCaja(kDia, DT1);
    connect(cmdVisualiza, &QPushButton::clicked, this, [this] { cmdVisualiza_Click(); });
}

void frmFeriados::cmdVisualiza_Click() {
    Protege([this] {
        L4_AbreLista();
        L5_MuestraTotal();
    });
}

void frmFeriados::C1_VaciaCajas() {
    FormularioABM::C1_VaciaCajas();
    // A date picker always holds a date and cannot be emptied like a text box, so a new record
    // starts at today.
    DT1->setDate(QDate::currentDate());
}

void frmFeriados::N5_Foco() {
    // The code box is hidden in this form, so entry starts at the day.
    DT1->setFocus();
}

void frmFeriados::A0_CompletaCajas() {
    // Capital MM means months in Qt, while mm would be minutes: 5 March 2024 is written
    // 05/03/2024.
    PoneCaja(kDia, DT1->date().toString(QStringLiteral("dd/MM/yyyy")));
}

bool frmFeriados::ValidaDatos() {
    // Bookings of every professional and kind count, past days too, at every save.
    if (!Caja(kDia).trimmed().isEmpty() && Turnos::HayTurnosDia(DT1->date())) {
        Mensaje(
            QStringLiteral("Existen turnos de profesionales asignados en esa fecha. Cancele los mismos para "
                           "poder continuar."),
            Msg::vbCritical, QStringLiteral("Error"));
        // Puts the user back on the date that has to change; returning false refuses the data
        // before the general checks run.
        DT1->setFocus();
        return false;
    }
    return FormularioABM::ValidaDatos();
}

void frmFeriados::S3_MuestraRegistro(const RsPtr& rs) {
    // The base class fills the boxes first; setting the picker earlier would read the day box
    // before this record's date is in it.
    FormularioABM::S3_MuestraRegistro(rs);
    DT1->setDate(ComoFecha(Caja(kDia)));
}
