/*
 * Describes the reminders' maintenance screen to FormularioABM and adds the date handling that the
 * base form does not have. The definition gives the table, boxes, list and texts, while DT1 stands
 * in for the date box. The day travels both ways through that box: A0_CompletaCajas() writes the
 * picked day into it as text, and S3_MuestraRegistro() reads it back into DT1. The list can be
 * narrowed to one day by DT2 or opened again in full by cmdVisualiza_Click().
 */
#include "appointments/frmturnosrecordatorio.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/constructores.h"
#include "core/database/recordsetmodel.h"
#include "core/screens/listas.h"
#include "core/screens/ubica.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace ModZelt;

namespace {

// Positions in d.cajas, also used by d.requeridas, ReemplazaCaja(), PoneCaja() and Caja().
// Reordering the boxes means changing these values too.
enum Caja { kCodigo = 0, kDescripcion = 1, kFecha = 2 };

DefinicionABM DefinicionRecordatorios() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Recordatorios");
    d.tabla = QStringLiteral("nRecordatorio");
    d.campoClave = QStringLiteral("Id");
    d.tituloMarco = QStringLiteral("Recordatorio");
    d.etiquetaFiltro = QStringLiteral(" Que el campo Descripción contenga:");
    d.nombreLista = QStringLiteral("DgLocalidades");
    d.cajas = {CajaABM::De("Código :", "Id", "N").Ancho(900),
               CajaABM::De("Descripción:", "Descripcion", "C").Fila(1).Ancho(8250),
               CajaABM::De("Fecha:", "Fecha", "F").Fila(2).Ancho(1500).Oculta()};
    // The date is required although its box is hidden; A0_CompletaCajas() is what fills it.
    d.requeridas = {kCodigo, kDescripcion, kFecha};
    // The latest days first; the reserved row 0 is never listed.
    d.consultaLista = QStringLiteral("SELECT * FROM nRecordatorio WHERE Id <> 0 ORDER BY Fecha DESC");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("Id"), 720},
                  {QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1125},
                  {QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 7260}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar el Recordatorio %1?");
    d.cajaPregunta = kDescripcion;
    d.filtroEnEdicion = true;
    d.botonesOcultos = {QStringLiteral("cmdImprimir")};
    return d;
}

} // namespace

frmTurnosRecordatorio::frmTurnosRecordatorio(QWidget* parent)
    : FormularioABM(DefinicionRecordatorios(), parent) {
    DT1 = SelectorFecha("DT1");
    ReemplazaCaja(kFecha, DT1);
    DT2 = SelectorFecha("DT2", MarcoFiltro);
    DT2->hide();
    connect(DT2, &QDateEdit::dateChanged, this, [this] { DT2_Change(); });
    connect(cmdVisualiza, &QPushButton::clicked, this, [this] { cmdVisualiza_Click(); });
}

// The base empties the boxes first, then the pickers take today's date. If that changes DT2's day,
// its dateChanged signal runs DT2_Change() and filters an open list.
void frmTurnosRecordatorio::C1_VaciaCajas() {
    FormularioABM::C1_VaciaCajas();
    DT1->setDate(QDate::currentDate());
    DT2->setDate(QDate::currentDate());
}

// No rights apply: the buttons follow the mode alone.
void frmTurnosRecordatorio::M2_AplicaPermisos(bool modo) {
    for (QPushButton* b : {cmdAgregar, cmdModificar, cmdEliminar, cmdImprimir, cmdVisualiza})
        b->setEnabled(!modo);
}

// The hidden box holds the day as text, so 5 March 2024 is stored there as "05/03/2024".
void frmTurnosRecordatorio::A0_CompletaCajas() {
    PoneCaja(kFecha, DT1->date().toString(QStringLiteral("dd/MM/yyyy")));
}

// The base has to run first, because it puts the record's date in the box that is read here. A
// text that gives no valid date leaves DT1 on the day it had.
void frmTurnosRecordatorio::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABM::S3_MuestraRegistro(rs);
    const QDate dia = ComoFecha(Caja(kFecha));
    if (dia.isValid()) DT1->setDate(dia);
}

// Only the reminders of the picked day.
void frmTurnosRecordatorio::DT2_Change() {
    Protege([this] {
        if (!RsLista || !RsLista->Abierto()) return;
        RsLista->Filtra(QStringLiteral("Fecha"), FormatoFecha(DT2->date()));
        L5_MuestraTotal();
    });
}

// Closes the old recordset and detaches it from the model before opening the new one, so the model
// never shows closed rows. The new query has no day filter and goes from the oldest day to the
// latest, with the higher Id first within a day.
void frmTurnosRecordatorio::cmdVisualiza_Click() {
    Protege([this] {
        if (RsLista) RsLista->Cierra();
        ModeloLista->EstableceRecordset(nullptr);
        RsLista = AbreRecordset(
            QStringLiteral("SELECT * FROM nRecordatorio WHERE Id <> 0 ORDER BY Fecha, Id desc"));
        ModeloLista->EstableceRecordset(RsLista);
        AplicaColumnas();
        L5_MuestraTotal();
    });
}
