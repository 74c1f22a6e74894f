/*
 * Builds the screen that maintains the rows of Vacaciones on top of FormularioABM.
 * DefinicionVacaciones describes the table, boxes, list and report, and the constructor then puts
 * two lists and two date pickers in the place of four text boxes. The boxes still carry the
 * record: S3_MuestraRegistro copies them into the controls, and A0_CompletaCajas copies the
 * controls back. ValidaDatos tests the boxes, so they must have been completed from the controls
 * before it runs. The professional is shown by name, but his key, held in the hidden twin
 * cbonroprof, is what reaches the box.
 */
#include "appointments/frmvacaciones.h"

#include "appointments/listaprofesionales.h"
#include "appointments/turnos.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/constructores.h"
#include "core/database/recordsetmodel.h"
#include "core/screens/escala.h"
#include "core/screens/numeroscompletos.h"
#include "core/screens/ubica.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace ModZelt;

namespace {

// These values are positions in d.cajas and also index lblLabels and txtFields, so a box added,
// removed or moved there has to be matched here.
enum Caja { kCodigo = 0, kProfesional = 1, kMotivo = 2, kDesde = 3, kHasta = 4, kObservaciones = 5 };

// Ends in an open ORDER BY: whoever uses it must append the sort fields. The opening list and
// cmdVisualiza_Click share it and differ only in that ending.
const QString kLista = QStringLiteral("SELECT nUsuarios.Nombre, Vacaciones.* FROM nUsuarios, Vacaciones "
                                      "WHERE nUsuarios.IdUsuario = Vacaciones.IdProfesional ORDER BY ");

DefinicionABM DefinicionVacaciones() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Vacaciones y Ausencias Previstas (Profesionales)");
    d.ancho = 10650;
    d.alto = 7200;
    d.tabla = QStringLiteral("Vacaciones");
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = QStringLiteral("Asignar Vacaciones y Ausencias");
    d.etiquetaFiltro = QStringLiteral(" Que el campo Profesional contenga:");
    d.nombreLista = QStringLiteral("DgVacaciones");
    // The constructor places them: captions in one column, the period's two pickers on one row.
    d.cajas = {CajaABM::De("Código:", "IdRegistro", "N").Interna(),
               CajaABM::De("Profesional:", "IdProfesional", "N").Ancho(3600).Oculta(),
               CajaABM::De("Motivo:", "Motivo", "C").Fila(1).Ancho(2400).Oculta(),
               CajaABM::De("Desde:", "Desde", "F").Fila(2).Ancho(1500).Oculta(),
               CajaABM::De("Hasta:", "Hasta", "F").Fila(2).Ancho(1500).Oculta(),
               CajaABM::De("Observaciones:", "Observaciones", "C").Fila(3).Ancho(8600).Multilinea(750)};
    // Groups the list by professional with his latest period first; IdRegistro settles the order
    // of periods that start on the same day.
    d.consultaLista = kLista + QStringLiteral("nUsuarios.Nombre, Desde DESC, Vacaciones.IdRegistro");
    // The placeholder takes the record's IdRegistro. The join brings Nombre along with the row,
    // because S3_MuestraRegistro reads it to show the professional.
    d.consultaRegistro = QStringLiteral("SELECT nUsuarios.Nombre, Vacaciones.* FROM Vacaciones, nUsuarios "
                                        "WHERE Vacaciones.IdRegistro = ? AND nUsuarios.IdUsuario = "
                                        "Vacaciones.IdProfesional");
    d.columnas = {{QStringLiteral("Profesional"), QStringLiteral("Nombre"), 2850},
                  {QStringLiteral("Desde"), QStringLiteral("Desde"), 960},
                  {QStringLiteral("Hasta"), QStringLiteral("Hasta"), 915},
                  {QStringLiteral("Motivo"), QStringLiteral("Motivo"), 1950},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 3435}};
    d.campoFiltro = QStringLiteral("Nombre");
    d.codigoOculto = true;
    d.focoAlCodigo = false;
    // WHERE 1 = 1 holds for every row, so it restricts nothing by itself and leaves a clause that
    // a name condition can extend. The sort order is given apart in orden, not inside the query.
    d.informe = {
        .consulta = QStringLiteral(
            "SELECT Vacaciones.IdProfesional, Vacaciones.Motivo, Vacaciones.Desde, Vacaciones.Hasta, "
            "Vacaciones.Observaciones, nUsuarios.Nombre FROM Vacaciones INNER JOIN nUsuarios ON "
            "Vacaciones.IdProfesional = nUsuarios.IdUsuario WHERE 1 = 1"),
        .campoFiltro = QStringLiteral("nUsuarios.Nombre"),
        .orden = QStringLiteral("Vacaciones.Desde DESC, Vacaciones.IdRegistro"),
        .plantilla = QStringLiteral("Vacaciones.rpt"),
        .titulo = QStringLiteral("Vacaciones y Ausencias previstas."),
        .coincidencia = Coincidencia::Empieza};
    return d;
}

} // namespace

frmVacaciones::frmVacaciones(QWidget* parent) : FormularioABM(DefinicionVacaciones(), parent) {
    // The list brings its own hidden twin; cbonroprof only points at it. Names are shown and
    // IdUsuario is the key, so both boxes describe the same entry.
    cboprof = new ListaProfesionales(QStringLiteral("cboprof"), QStringLiteral("cbonroprof"), this);
    cbonroprof = cboprof->Claves();
    cboprof->Consulta(Turnos::ConsultaTodosProfesionales(), QStringLiteral("Nombre"),
                      QStringLiteral("IdUsuario"));
    cboprof->ReleeAlDesplegar(false); // CargaProfesionales does it, and the choice goes
    cboprof->TituloMensaje(QString());
    ReemplazaCaja(kProfesional, cboprof);
    cbomotivo = new ListaCodigos(QStringLiteral("cbomotivo"), nullptr);
    // The motives are fixed texts, so they are read once here and not again when the list drops
    // down.
    cbomotivo->Entradas(
        {QStringLiteral("Vacaciones"), QStringLiteral("Ausencia Prevista"), QStringLiteral("Licencia")});
    cbomotivo->SoloElegir(true);
    cbomotivo->ReleeAlDesplegar(false);
    cbomotivo->TituloMensaje(QString());
    cbomotivo->Lee();
    ReemplazaCaja(kMotivo, cbomotivo);
    dtdesde = SelectorFecha("dtdesde");
    dthasta = SelectorFecha("dthasta");
    ReemplazaCaja(kDesde, dtdesde);
    ReemplazaCaja(kHasta, dthasta);

    // Captions in one column: the professional, the motive, the period ("Período:" then
    // "Desde:" and "Hasta:" with their pickers), the observations.
    auto* periodo = new QLabel(QStringLiteral("Período:"), Frame1);
    periodo->setObjectName(QStringLiteral("lblLabels_6"));
    // The caption column is as wide as the widest of these four texts plus 6 pixels: a widest text
    // of 90 gives 96. "Desde:" and "Hasta:" are left out because they stand inside the period's
    // row, not in the column.
    int anchoEtiqueta = 0;
    for (QLabel* l : {lblLabels[kProfesional], lblLabels[kMotivo], periodo, lblLabels[kObservaciones]})
        anchoEtiqueta = std::max(anchoEtiqueta, fontMetrics().horizontalAdvance(l->text()) + 6);
    const int x = static_cast<int>(Twips(8)), etiqueta = static_cast<int>(Twips(anchoEtiqueta));
    // Tops of the rows, 27 pixels apart: rows 0 to 3 start at 20, 47, 74 and 101 before the
    // conversion to twips.
    auto fila = [](int i) { return static_cast<int>(Twips(20 + 27 * i)); };
    Ubica(lblLabels[kProfesional], cboprof, x, fila(0), etiqueta, Definicion().cajas[kProfesional].ancho);
    Ubica(lblLabels[kMotivo], cbomotivo, x, fila(1), etiqueta, Definicion().cajas[kMotivo].ancho);
    // The period's row is chained: the position each call returns is where the next pair starts,
    // with 240 twips more between the two pickers. These calls therefore have to stay in this
    // order.
    const int tras = Ubica(periodo, nullptr, x, fila(2), etiqueta, 0);
    const int despues =
        Ubica(lblLabels[kDesde], dtdesde, tras, fila(2), 0, Definicion().cajas[kDesde].ancho) + 240;
    Ubica(lblLabels[kHasta], dthasta, despues, fila(2), 0, Definicion().cajas[kHasta].ancho);
    Ubica(lblLabels[kObservaciones], txtFields[kObservaciones], x, fila(3), etiqueta,
          Definicion().cajas[kObservaciones].ancho, Definicion().cajas[kObservaciones].alto);

    // The reading at drop-down happens here because the list's own was switched off above; with
    // both, the query would run twice.
    connect(cboprof, &ListaCodigos::Desplegando, this, [this] { Protege([this] { CargaProfesionales(); }); });
    connect(cmdVisualiza, &QPushButton::clicked, this, [this] { cmdVisualiza_Click(); });
}

// Reads the names afresh and then drops the choice, in that order, so that nothing picked before
// the reading remains selected. The hidden key follows through the list's signals and needs no
// clearing of its own.
void frmVacaciones::CargaProfesionales() {
    cboprof->Lee();
    cboprof->Limpia();
}

// Reopens the whole list in date order. The model lets go of the old recordset before that one is
// closed, so the grid never draws from a closed recordset; columns and widths are applied once the
// new one is in place.
void frmVacaciones::cmdVisualiza_Click() {
    Protege([this] {
        ModeloLista->EstableceRecordset(nullptr);
        if (RsLista) RsLista->Cierra();
        // Newest first, no longer grouped by professional.
        RsLista = AbreRecordset(kLista + QStringLiteral("Desde DESC, Vacaciones.IdRegistro"));
        ModeloLista->EstableceRecordset(RsLista);
        AplicaColumnas();
        EnsanchaFechas();
        L5_MuestraTotal();
    });
}

// The widening needs the recordset that the base opens, so it can't come first.
void frmVacaciones::L4_AbreLista() {
    FormularioABM::L4_AbreLista();
    EnsanchaFechas();
}

void frmVacaciones::EnsanchaFechas() {
    // The designed widths cut a day in the workstation's font.
    if (!RsLista) return;
    // The column is looked up by field name in the recordset, since its fields (Nombre, then all
    // of Vacaciones) don't follow the order of d.columnas. The sample text has the shape of a day
    // as dd/MM/yyyy.
    for (const char* campo : {"Desde", "Hasta"})
        AnchoMinimoColumna(Grilla, RsLista->IndiceCampo(QString::fromLatin1(campo)),
                           QStringLiteral("00/00/0000"));
}

// CargaProfesionales ends by clearing the choice, so running it after the base would wipe a
// professional already on show.
void frmVacaciones::L1_EstableceTabla() {
    CargaProfesionales();
    FormularioABM::L1_EstableceTabla();
}

// A date picker can't be left empty, so a blank record proposes today as both ends, a period of
// one day. The two lists do start empty, which makes ValidaDatos ask for them.
void frmVacaciones::C1_VaciaCajas() {
    FormularioABM::C1_VaciaCajas();
    dtdesde->setDate(QDate::currentDate());
    dthasta->setDate(QDate::currentDate());
    cboprof->Limpia();
    cbomotivo->Limpia();
}

// The code box is hidden in this screen, so entry starts at the professional.
void frmVacaciones::N5_Foco() {
    cboprof->setFocus();
}

// The professional's box receives the key from the twin, not the visible name. Dates go in as day,
// month, year: 5 March 2024 becomes "05/03/2024", the text that S3_MuestraRegistro turns back into
// a date.
void frmVacaciones::A0_CompletaCajas() {
    PoneCaja(kProfesional, cbonroprof->currentText());
    PoneCaja(kMotivo, cbomotivo->currentText());
    PoneCaja(kDesde, dtdesde->date().toString(QStringLiteral("dd/MM/yyyy")));
    PoneCaja(kHasta, dthasta->date().toString(QStringLiteral("dd/MM/yyyy")));
}

// Checks run in a fixed order and the first failure ends them: bookings in the period, duplicate
// key, required boxes, numbers. The booking check is skipped while no professional is chosen, and
// the required boxes then report that.
bool frmVacaciones::ValidaDatos() {
    // Only the professional's own bookings count, of every kind, both end days included.
    if (!Caja(kProfesional).trimmed().isEmpty() &&
        Turnos::HayTurnosPeriodo(cbonroprof->currentText().trimmed().toLongLong(), dtdesde->date(),
                                 dthasta->date())) {
        Mensaje(
            QStringLiteral("Existen turnos asignados en esa fecha. Cancele los mismos para poder continuar."),
            Msg::vbCritical, QStringLiteral("Error"));
        dtdesde->setFocus();
        return false;
    }
    if (!V1_ClaveDuplicada()) return false;
    // The code has no control to focus because its box is hidden. The two dates are not listed, as
    // their pickers always hold a day.
    const struct {
        int caja;
        QWidget* foco;
    } requeridas[] = {{kCodigo, nullptr}, {kProfesional, cboprof}, {kMotivo, cbomotivo}};
    for (const auto& r : requeridas) {
        if (!Caja(r.caja).trimmed().isEmpty()) continue;
        Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(r.caja) + QStringLiteral(". "), Msg::vbCritical,
                QStringLiteral("Error"));
        if (r.foco) r.foco->setFocus();
        return false;
    }
    return VN_Numeros();
}

bool frmVacaciones::D2_Confirma() {
    return Mensaje(QStringLiteral("¿Desea eliminar el Registro correspondiente a ") + cboprof->currentText() +
                       QStringLiteral("?"),
                   Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) == Msg::vbYes;
}

// The base has to run first, since it fills the boxes that the motive and dates are read from. The
// professional comes straight from the recordset, because his box holds only the key and the list
// needs the name too.
void frmVacaciones::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABM::S3_MuestraRegistro(rs);
    cbomotivo->Muestra(Caja(kMotivo), Caja(kMotivo));
    dtdesde->setDate(ComoFecha(Caja(kDesde)));
    dthasta->setDate(ComoFecha(Caja(kHasta)));
    cboprof->Muestra(rs->Texto(QStringLiteral("IdProfesional")).trimmed(),
                     rs->Texto(QStringLiteral("Nombre")).trimmed());
}
