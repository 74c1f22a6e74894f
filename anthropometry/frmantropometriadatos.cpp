/*
 * Edits the catalogue of anthropometric data on top of the generic record form. DefinicionDatos
 * describes the table, boxes and list to the base class, and the overridden steps add what it
 * lacks: a group list and an S/N list in place of two text boxes. Those boxes stay behind the
 * lists as carriers: showing a record passes its values to the lists, and A0_CompletaCajas copies
 * the lists back into the boxes. Picking a group also proposes the next order number within it.
 */
#include "anthropometry/frmantropometriadatos.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"
#include "core/screens/escala.h"
#include "core/screens/listacodigos.h"
#include "core/screens/ubica.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace ModZelt;

namespace {

// Box indexes.
enum { kCodigo = 0, kDescripcion = 1, kGrupo = 2, kOrden = 3, kIdGrupo = 4, kActivo = 5 };

// The data whose keys the indices look up.
bool EsDatoFijo(double clave) {
    // 26 is fixed, 3 is not. Keys 1 and 2 matter twice, since saving an evaluation also copies
    // their values into the patient's Talla and Peso.
    for (int fijo : {1, 2, 26, 27, 28, 29})
        if (clave == fijo) return true;
    return false;
}

DefinicionABM DefinicionDatos() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Datos Antropométricos");
    d.ancho = 9975;
    d.alto = 7335;
    d.tabla = QStringLiteral("nAntropometriaDatos");
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = QStringLiteral(" Datos Antropométricos");
    d.nombreLista = QStringLiteral("DG1");
    d.nombreMarcoFiltro = QStringLiteral("Frame3");
    d.etiquetaFiltro = QStringLiteral(" Que el campo Descripción contenga:");
    // The boxes must stay in the order of the index constants above, because Caja, PoneCaja,
    // txtFields and lblLabels are addressed by those numbers. A box inserted in the middle shifts
    // the ones after it.
    d.cajas = {CajaABM::De("Codigo :", "IdRegistro", "N").Fila(1).Ancho(975).Filtro(FiltroTeclas::Numeros),
               CajaABM::De("Descripción:", "Descripcion", "C").Fila(1).Ancho(5775),
               CajaABM::De("", "Grupo", "C").Fila(2).Interna(),
               CajaABM::De("Orden :", "Orden", "N").Fila(2).Ancho(735),
               CajaABM::De("Grupo :", "IdGrupo", "C").Fila(2).Ancho(2175).Oculta(),
               CajaABM::De("* Mostrar Dato:", "Activo", "C").Fila(2).Ancho(615).Oculta()};
    // Only the two typed boxes are listed; the group and the shown flag live in lists and are
    // checked in V2_Requeridas.
    d.requeridas = {kCodigo, kDescripcion};
    // Hidden data are listed too, so that they can be shown again; only row 0 is left out.
    d.consultaLista =
        QStringLiteral("SELECT * FROM nAntropometriaDatos WHERE IdRegistro <> 0 ORDER BY IdGrupo, Orden asc");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdRegistro"), 705},
                  // The group column is wider than drawn, so "Pliegues cutáneos" shows whole.
                  {QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 5100},
                  {QStringLiteral("Grupo"), QStringLiteral("Grupo"), 1905},
                  {QStringLiteral("Orden"), QStringLiteral("Orden"), 645},
                  {QStringLiteral("Mostrar"), QStringLiteral("Activo"), 780}};
    d.codigosCoinciden = true;
    d.filtroCodigo = FiltroTeclas::Numeros;
    return d;
}

} // namespace

frmAntropometriaDatos::frmAntropometriaDatos(QWidget* parent) : FormularioABM(DefinicionDatos(), parent) {
    // A typed name is taken when it equals an entry; the list is read at once, so an exact
    // name is accepted before the list was ever dropped down.
    cboGrupo = new ListaCodigos(QStringLiteral("cboGrupo"), Frame1);
    // Group 0 is not offered: it is the key A0_CompletaCajas stores when no group is chosen.
    cboGrupo->Consulta(QStringLiteral("SELECT * FROM nAntropometriaGrupos WHERE Id <> 0 ORDER BY Id"),
                       QStringLiteral("Descripcion"), QStringLiteral("Id"));
    // The save checks the group itself; cancelling needs no valid group.
    cboGrupo->Exime(cmdAceptar);
    cboGrupo->Exime(cmdCancelar);
    cboVer = new QComboBox(Frame1);
    cboVer->setObjectName(QStringLiteral("cboVer"));
    cboVer->setEditable(true);
    // Text typed here is never added as a new entry, so the list keeps just S and N.
    cboVer->setInsertPolicy(QComboBox::NoInsert);
    cboVer->addItems({QStringLiteral("S"), QStringLiteral("N")});
    ReemplazaCaja(kIdGrupo, cboGrupo);
    ReemplazaCaja(kActivo, cboVer);
    lblNota =
        new QLabel(QStringLiteral("* Indica si el dato se muestra en el listado de Datos Antropométricos que "
                                  "aparecen en la pantalla Antropometría."),
                   Frame1);
    lblNota->setObjectName(QStringLiteral("lblLabels_7"));
    // Placing comes last because it positions both lists and the note, which must exist by then.
    Dispone();

    // The activated signal fires for a user's pick and not when code changes the list, so showing
    // a record does not renumber it.
    connect(cboGrupo, &QComboBox::activated, this, [this] { Protege([this] { cboGrupo_Click(); }); });
}

// The base form loads first, then the groups are read again, so groups added since the window was
// built appear.
void frmAntropometriaDatos::Form_Load() {
    FormularioABM::Form_Load();
    Protege([this] { CargaGrupos(); });
}

void frmAntropometriaDatos::Dispone() {
    // Places in twips as the screen was drawn.
    lblCodigo->setGeometry(Px(360), Px(120), Px(1095), Px(255));
    txtCodigo->setGeometry(Px(1560), Px(120), Px(975), Px(285));
    // The note takes two lines: the frame and the list below are 300 twips taller and
    // shorter than the screen was drawn.
    Frame1->setGeometry(Px(120), Px(480), Px(9735), Px(1875));
    const QColor gris(0xE0, 0xE0, 0xE0);
    // The group name's box is skipped: it is internal and has no place on the screen.
    for (int i : {kCodigo, kDescripcion, kOrden, kIdGrupo, kActivo})
        PintaFondo(lblLabels[i], gris);
    Ubica(lblLabels[kCodigo], txtFields[kCodigo], 240, 360, 1200, 975);
    Ubica(lblLabels[kDescripcion], txtFields[kDescripcion], 2520, 360, 1200, 5775);
    Ubica(lblLabels[kIdGrupo], cboGrupo, 240, 840, 1200, 2175);
    Ubica(lblLabels[kOrden], txtFields[kOrden], 3720, 840, 1200, 735);
    Ubica(lblLabels[kActivo], cboVer, 5760, 840, 1920, 615);
    lblNota->setWordWrap(true);
    LegibleDeshabilitado(lblNota);
    lblNota->setGeometry(Px(240), Px(1200), Px(9015), Px(540));
    // The places are tied together: the frame ends at 480 + 1875 = 2355 and the list starts at
    // 2460; the list ends at 5805 and the filter starts at 5880. Changing one height means moving
    // what lies below.
    Grilla->setGeometry(Px(120), Px(2460), Px(9735), Px(3345));
    MarcoFiltro->setGeometry(Px(120), Px(5880), Px(5415), Px(615));
    // The label is measured in pixels in the current font and the filter box gets the rest of the
    // frame. Ubica works in twips, hence the conversion back: a label of 1800 twips leaves about
    // 5415 - 240 - 1800 = 3375.
    const int anchoLabel4 = Label4->fontMetrics().horizontalAdvance(Label4->text()) + 6;
    Ubica(Label4, txtfiltro, 120, 240, static_cast<int>(Twips(anchoLabel4)),
          static_cast<int>(Twips(MarcoFiltro->width() - Px(120) * 2 - anchoLabel4)));
    Label1->setGeometry(Px(7320), Px(6120), Px(1800), Px(255));
    lbltotal->setGeometry(Px(9120), Px(6120), Px(735), Px(255));
    PanelBotones->setGeometry(Px(120), Px(6600), Px(9735), Px(615));
    const struct {
        QPushButton* boton;
        int x;
    } botones[] = {
        {cmdAgregar, 240}, {cmdAceptar, 1440}, {cmdCancelar, 2640}, {cmdModificar, 3840}, {cmdSalir, 8640}};
    // The x values count from the window's edge, but the panel itself starts at 120, so a button
    // listed at 240 sits at 120 inside it.
    for (const auto& b : botones)
        b.boton->setGeometry(Px(b.x - 120), Px(120), Px(1095), Px(375));
    // Data are hidden, never deleted; nothing is printed.
    cmdEliminar->hide();
    cmdImprimir->hide();
    cmdVisualiza->hide();
}

// ---- The group list ----

void frmAntropometriaDatos::CargaGrupos() {
    cboGrupo->Lee();
}

void frmAntropometriaDatos::cboGrupo_Click() {
    const QString id = cboGrupo->Clave();
    // Without a key there is no group to number within, so the order box keeps its value.
    if (id.isEmpty()) return;
    // Picking the datum's own group moves it to the end of the group too.
    PoneCaja(kOrden,
             QString::number(TraeProximoOrden(NombreTabla, QStringLiteral("IdGrupo"), id.toLongLong())));
}

// ---- The pattern's steps ----

void frmAntropometriaDatos::C1_VaciaCajas() {
    FormularioABM::C1_VaciaCajas();
    // The two lists are emptied separately from the base's boxes. The flag starts blank, not at S,
    // so the user has to choose it.
    cboGrupo->Limpia();
    cboVer->setEditText(QString());
}

void frmAntropometriaDatos::A0_CompletaCajas() {
    // The group's name is stored beside its id, which lets the list query show it from this table
    // without a join.
    PoneCaja(kGrupo, cboGrupo->currentText());
    const QString id = cboGrupo->Clave();
    PoneCaja(kIdGrupo, id.isEmpty() ? QStringLiteral("0") : id);
    PoneCaja(kActivo, cboVer->currentText());
}

bool frmAntropometriaDatos::V2_Requeridas() {
    // The base's check of the code and description comes first, so the user sees one message at a
    // time.
    if (!FormularioABM::V2_Requeridas()) return false;
    const struct {
        QComboBox* lista;
        int caja;
    } listas[] = {{cboGrupo, kIdGrupo}, {cboVer, kActivo}};
    for (const auto& l : listas) {
        // Stops at the first blank list, names it in the message and puts the cursor there.
        if (!l.lista->currentText().trimmed().isEmpty()) continue;
        Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(l.caja) + QStringLiteral(". "), Msg::vbCritical,
                QStringLiteral("Error"));
        l.lista->setFocus();
        return false;
    }
    // A typed group must name one of the list.
    return cboGrupo->Valida();
}

bool frmAntropometriaDatos::V3_Resultado() {
    // Only the code is tested: other data pass without a question. For a fixed one, any answer but
    // Yes returns false.
    if (!EsDatoFijo(ValorNumerico(Caja(kCodigo)))) return true;
    return Mensaje(QStringLiteral("Si oculta este dato puede verse afectado el cálculo de algunas fórmulas "
                                  "antropométricas. ¿Desea continuar?"),
                   Msg::vbYesNo + Msg::vbInformation) == Msg::vbYes;
}

void frmAntropometriaDatos::S3_MuestraRegistro(const RsPtr& rs) {
    // The base step must run first, because the flag is then read from the box it has filled. The
    // group gets both its id and its stored name.
    FormularioABM::S3_MuestraRegistro(rs);
    cboGrupo->Muestra(rs->Texto(QStringLiteral("IdGrupo")), rs->Texto(QStringLiteral("Grupo")));
    cboVer->setEditText(Caja(kActivo));
}
