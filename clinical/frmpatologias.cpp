/*
 * Maintains the pathology catalogue on top of the grouped-catalogue pattern. Two builders describe
 * the table, its boxes, its queries and its group picker; the constructor hands them to the base
 * and then puts an S/N combo in place of the "Activo" box. A loaded row reaches that combo through
 * S3_MuestraRegistro, and A0_CompletaCajas copies the combo back into the box before a save. The
 * Modifica box decides whether a loaded row may be edited or deleted.
 */
#include "clinical/frmpatologias.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/screens/escala.h"
#include "core/screens/listacodigos.h"
#include "core/screens/ubica.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ModZelt;

namespace {

// These values index d.cajas, d.requeridas, lblLabels and txtFields, so the order here and the
// order of the boxes in DefinicionPatologias must change together.
enum Caja { CajaId, CajaNombre, CajaActivo, CajaOrden, CajaGrupo, CajaModifica };

// The inner join supplies the group's name to the list, the record and the report. A pathology
// whose IdSubMenu has no row in nSubMenu appears in none of the three.
const char* const ConPatologiaYGrupo = "SELECT nPatologias.*, nSubMenu.NombreSubMenu FROM nPatologias "
                                       "INNER JOIN nSubMenu ON nPatologias.IdSubMenu = nSubMenu.IdSubMenu";

DefinicionABM DefinicionPatologias() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Patologías");
    d.ancho = 11700;
    d.tabla = QStringLiteral("nPatologias");
    d.campoClave = QStringLiteral("Id");
    d.tituloMarco = QStringLiteral("Patología");
    d.nombreLista = QStringLiteral("DG1");
    // The rows only reserve the lines the boxes are placed on; the last one holds the note
    // under "Mostrar".
    d.cajas = {CajaABM::De("Codigo :", "Id", "N").Interna(),
               CajaABM::De(" Descripción:", "Nombre", "C").Ancho(6000),
               CajaABM::De("* Mostrar Patología:", "Activo", "C").Fila(1).Ancho(800).Oculta(),
               CajaABM::De(" Orden :", "Orden", "C").Fila(2).Ancho(700),
               CajaABM::De(" Grupo :", "IdSubMenu", "C").Fila(2).Ancho(4200).Oculta(),
               CajaABM::De("Modifica:", "Modifica", "C").Fila(3).Interna()};
    d.requeridas = {CajaId, CajaNombre, CajaGrupo};
    // Sorted by group first, so Orden only ranks pathologies within their group; two with the same
    // Orden fall back to their Id.
    d.consultaLista = QString::fromLatin1(ConPatologiaYGrupo) +
                      QStringLiteral(" ORDER BY nPatologias.IdSubMenu, nPatologias.Orden, nPatologias.Id");
    d.consultaRegistro =
        QString::fromLatin1(ConPatologiaYGrupo) + QStringLiteral(" WHERE nPatologias.Id = ?");
    d.columnas = {{QStringLiteral("Descripción"), QStringLiteral("Nombre"), 3915},
                  {QStringLiteral("Grupo"), QStringLiteral("NombreSubMenu"), 4300},
                  {QStringLiteral("Orden"), QStringLiteral("Orden"), 615},
                  {QStringLiteral("Mostrar"), QStringLiteral("Activo"), 780}};
    d.campoFiltro = QStringLiteral("Nombre");
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar el registro %1?");
    d.codigoOculto = true;
    d.focoAlCodigo = false;
    // A background names a pathology by its number: a tick, or a text under a group's slot.
    d.usos = {{QStringLiteral("nHistoriaAnteDetalles"), QStringLiteral("IdPatologia")},
              {QStringLiteral("nHistoriaAnteDescri"), QStringLiteral("IdPatologia")}};
    // The report adds a condition the list lacks: the row with Id 0 is not printed.
    d.informe = {.consulta =
                     QString::fromLatin1(ConPatologiaYGrupo) + QStringLiteral(" WHERE nPatologias.Id <> 0"),
                 .campoFiltro = QStringLiteral("nPatologias.Nombre"),
                 .orden = QStringLiteral("nPatologias.IdSubMenu, nPatologias.Orden, nPatologias.Id"),
                 .plantilla = QStringLiteral("Patologias.rpt"),
                 .titulo = QStringLiteral("Listado de Patologias.")};
    return d;
}

// Group 0 is kept out of the picker's rows. The last two entries tie the picker to the group and
// order boxes by their index.
GruposCatalogo GruposPatologias() {
    return {.consulta = QStringLiteral("SELECT IdSubMenu, NombreSubMenu FROM nSubMenu WHERE IdSubMenu <> 0 "
                                       "ORDER BY IdSubMenu"),
            .columnaClave = QStringLiteral("IdSubMenu"),
            .columnaTexto = QStringLiteral("NombreSubMenu"),
            .columnaNombre = QStringLiteral("NombreSubMenu"),
            .columnaGrupo = QStringLiteral("IdSubMenu"),
            .cajaGrupo = CajaGrupo,
            .cajaOrden = CajaOrden};
}

} // namespace

frmPatologias::frmPatologias(QWidget* parent)
    : CatalogoAgrupado(DefinicionPatologias(), GruposPatologias(), parent) {
    cboVer = new QComboBox;
    cboVer->setObjectName(QStringLiteral("cboVer"));
    cboVer->setEditable(true);
    cboVer->addItems({QStringLiteral("S"), QStringLiteral("N")});
    // From here the combo stands where the "Activo" box was, but the box still carries the value
    // that is saved; A0_CompletaCajas does the copying.
    ReemplazaCaja(CajaActivo, cboVer);

    Label2 = new QLabel(
        QStringLiteral("* Indica si el dato se muestra en el listado de Patologías que aparecen en "
                       "la pantalla Antecedentes."),
        Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));

    // Name; group and order; "Mostrar" with its note below.
    const int m = 120, ancho = static_cast<int>(Twips(Frame1->width())) - 2 * m;
    const int etiqueta = 1950;
    Ubica(lblLabels[CajaNombre], txtFields[CajaNombre], m, 300, etiqueta, ancho - etiqueta);
    // Ubica returns the x the order box is placed from, 300 twips further on, so the order follows
    // the group picker on the same row whatever the label widths.
    const int x = Ubica(lblLabels[CajaGrupo], cboGrupo, m, 690, etiqueta, 5200);
    Ubica(lblLabels[CajaOrden], txtFields[CajaOrden], x + 300, 690, 0, 700);
    Ubica(lblLabels[CajaActivo], cboVer, m, 1080, etiqueta, 800);
    Ubica(Label2, nullptr, m, 1470, ancho, 0);
}

// ---- Steps ----

void frmPatologias::C2_VaciaCodigo() {
    CatalogoAgrupado::C2_VaciaCodigo();
    cboVer->setCurrentIndex(-1);
    // In an editable combo the text can stand without a chosen item, as after setEditText, so the
    // index and the text are both cleared.
    cboVer->setEditText(QString());
}

void frmPatologias::S3_MuestraRegistro(const RsPtr& rs) {
    CatalogoAgrupado::S3_MuestraRegistro(rs);
    cboVer->setEditText(rs->Texto(QStringLiteral("Activo")));
}

// Reads the box, not the table, so the answer concerns the record loaded last.
bool frmPatologias::FilaDelSistema() const {
    return Caja(CajaModifica) == QLatin1String("N");
}

// The base check comes first, so without a record its refusal ends the step and the system-row
// message is not shown.
bool frmPatologias::E1_HayRegistro() {
    if (!FormularioABM::E1_HayRegistro()) return false;
    if (!FilaDelSistema()) return true;
    Mensaje(QStringLiteral("Imposible editar registro"), Msg::vbCritical, TituloMensajes);
    return false;
}

bool frmPatologias::D1_HayRegistro() {
    if (!FormularioABM::D1_HayRegistro()) return false;
    if (!FilaDelSistema()) return true;
    Mensaje(QStringLiteral("Imposible eliminar registro"), Msg::vbCritical, TituloMensajes);
    return false;
}

void frmPatologias::A0_CompletaCajas() {
    CatalogoAgrupado::A0_CompletaCajas();
    const QString ver = cboVer->currentText();
    // A combo left empty is saved as "S", so a new pathology is shown unless told otherwise; typed
    // text is stored as entered.
    PoneCaja(CajaActivo, ver.isEmpty() ? QStringLiteral("S") : ver);
    // Only rows the screen may change are saved, so a system row keeps its "N".
    PoneCaja(CajaModifica, QStringLiteral("S"));
}

// The three steps share one handler: the first that throws ends the print, and its text is shown.
void frmPatologias::cmdImprimir_Click() {
    try {
        P1_AbreInforme();
        P2_Imprime();
        P3_CierraInforme();
    } catch (const std::exception& e) {
        Mensaje(DescripcionError(e), Msg::vbCritical, QStringLiteral("Error"));
    }
}
