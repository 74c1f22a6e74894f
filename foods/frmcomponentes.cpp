/*
 * Describes the nutrient record screen to FormularioABM and swaps three of its text boxes for pick
 * lists: group, unit and shown flag. The replaced boxes still carry the values, so box and list
 * must be kept in step. S3_MuestraRegistro copies box to list when a record is shown,
 * A0_CompletaCajas copies list to box, and C1_VaciaCajas empties both. Picking a group also
 * proposes the order number, and saving a new nutrient adds its zero values.
 */
#include "foods/frmcomponentes.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/screens/escala.h"
#include "core/screens/listacodigos.h"
#include "core/screens/ubica.h"
#include "foods/componentes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace ModZelt;

namespace {

// Positions in d.cajas below, used with Caja(), PoneCaja() and ReemplazaCaja(). An entry added or
// moved there must be added or moved here too, or values go to the wrong box.
enum Caja { kCodigo = 0, kDescripcion, kCorta, kOrden, kGrupo, kUnidad, kVer, kNombreGrupo, kEliminar };

DefinicionABM DefinicionComponentes() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Componentes");
    d.ancho = 10200;
    d.alto = 7200;
    d.tabla = QStringLiteral("nComponentes");
    d.campoClave = QStringLiteral("IdComponente");
    d.tituloMarco = QStringLiteral("Componente");
    d.nombreLista = QStringLiteral("DG1");
    // Listed in the order of the enum. The three boxes marked Oculta are the ones the constructor
    // replaces with pick lists.
    d.cajas = {CajaABM::De("Codigo :", "IdComponente", "N")
                   .Ancho(1000)
                   .Azul()
                   .Negrita()
                   .Filtro(FiltroTeclas::Numeros),
               CajaABM::De("Descripción:", "Descripcion", "C").Fila(1).Ancho(5000),
               CajaABM::De("Desc. Corta:", "DescripcionCorta", "C").Fila(2).Ancho(2000),
               CajaABM::De("Orden :", "Orden", "N").Fila(2).Ancho(700),
               CajaABM::De("Grupo :", "IdGrupoIngesta", "N").Fila(3).Ancho(2400).Oculta(),
               CajaABM::De("Unidad:", "Unidad", "C").Fila(3).Ancho(1300).Oculta(),
               CajaABM::De("* Mostrar Componente:", "Ver", "C").Fila(3).Ancho(700).Oculta(),
               CajaABM::De("", "GrupoIngesta", "C").Fila(3).Interna(),
               CajaABM::De("", "Eliminar", "C").Fila(3).Interna()};
    d.filtroCodigo = FiltroTeclas::Numeros;
    d.codigosCoinciden = true;
    // The three pick lists are not named here: V2_Requeridas tests them itself.
    d.requeridas = {kCodigo, kDescripcion};
    d.consultaLista = QStringLiteral("SELECT * FROM nComponentes WHERE IdComponente <> 0 ORDER BY Orden");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdComponente"), 705},
                  {QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 3315},
                  {QStringLiteral("Desc. Corta "), QStringLiteral("DescripcionCorta"), 1395},
                  {QStringLiteral("Grupo"), QStringLiteral("GrupoIngesta"), 1605},
                  {QStringLiteral("Orden"), QStringLiteral("Orden"), 645},
                  {QStringLiteral("Unidad"), QStringLiteral("Unidad"), 705},
                  {QStringLiteral("Mostrar"), QStringLiteral("Ver"), 780}};
    d.etiquetaFiltro = QStringLiteral(" Que el campo Descripción contenga:");
    // Nutrients are neither deleted nor printed here.
    d.botonesOcultos = {QStringLiteral("cmdEliminar"), QStringLiteral("cmdImprimir")};
    return d;
}

} // namespace

frmComponentes::frmComponentes(QWidget* parent) : FormularioABM(DefinicionComponentes(), parent) {

    cboGrupo = new ListaCodigos(QStringLiteral("cboGrupo"), nullptr);
    cboGrupo->setEditable(false);
    cboGrupo->Entradas(Componentes::ItemsGrupo());
    cboGrupo->Lee();
    ReemplazaCaja(kGrupo, cboGrupo);
    // A unit no nutrient has yet may be typed; the list is read again at each drop-down.
    cboUnidad = new ListaCodigos(QStringLiteral("cboUnidad"), nullptr);
    cboUnidad->Consulta(QStringLiteral("SELECT DISTINCT Unidad FROM nComponentes"), QStringLiteral("Unidad"));
    cboUnidad->ValidaAlSalir(false);
    ReemplazaCaja(kUnidad, cboUnidad);
    // The shown flag is only picked: a typed character never chooses it.
    cboVer = new ListaCodigos(QStringLiteral("cboVer"), nullptr);
    cboVer->setEditable(false);
    cboVer->SoloElegir(true);
    cboVer->Entradas({QStringLiteral("S"), QStringLiteral("N")});
    cboVer->Lee();
    ReemplazaCaja(kVer, cboVer);
    // Qt emits activated for the user's own pick and not when code sets the index, so showing a
    // record keeps its stored order number.
    connect(cboGrupo, &QComboBox::activated, this, [this] { Protege([this] { cboGrupo_Click(); }); });

    // The note under the pick lists; the frame grows to hold it and the list moves down.
    lblNota = new QLabel(
        QStringLiteral(
            "* Indica si el componente se muestra en la pantalla donde se hace la selección de Alimentos"),
        Frame1);
    lblNota->setObjectName(QStringLiteral("lblNota"));
    const int alto = lblNota->sizeHint().height() + 4;
    // The note starts 6 pixels above the old bottom edge and, once the frame has grown by alto,
    // ends 6 above the new one; that is why it is placed before the resize. With alto at 20 the
    // list starts 20 lower and is 20 shorter, so its bottom edge stays put.
    lblNota->setGeometry(8, Frame1->height() - 6, Frame1->width() - 16, alto);
    Frame1->resize(Frame1->width(), Frame1->height() + alto);
    Grilla->setGeometry(Grilla->x(), Grilla->y() + alto, Grilla->width(), Grilla->height() - alto);
    LegibleDeshabilitado(lblNota);
}

// Overwrites the order box with the number ProximoOrden gives for the group, for a new nutrient
// and an existing one alike.
void frmComponentes::cboGrupo_Click() {
    PoneCaja(kOrden, Componentes::ProximoOrden(Componentes::NumeroGrupo(cboGrupo->currentText())));
}

void frmComponentes::C1_VaciaCajas() {
    FormularioABM::C1_VaciaCajas();
    for (ListaCodigos* l : {cboGrupo, cboUnidad, cboVer})
        l->Limpia();
}

// The pick lists feed their hidden boxes before the checks.
void frmComponentes::A0_CompletaCajas() {
    const int grupo = Componentes::NumeroGrupo(cboGrupo->currentText());
    PoneCaja(kGrupo, QString::number(grupo));
    const QString nombre = Componentes::NombreGrupo(grupo);
    // A number with no name leaves the name box as it was, while the group box has already taken
    // the number.
    if (!nombre.isEmpty()) PoneCaja(kNombreGrupo, nombre);
    PoneCaja(kUnidad, cboUnidad->currentText());
    PoneCaja(kVer, cboVer->currentText());
}

// Tests the lists after the base's own checks and stops at the first empty one, so the focus lands
// on the list the message names.
bool frmComponentes::V2_Requeridas() {
    if (!FormularioABM::V2_Requeridas()) return false;
    const struct {
        int caja;
        ListaCodigos* lista;
    } listas[] = {{kGrupo, cboGrupo}, {kUnidad, cboUnidad}, {kVer, cboVer}};
    for (const auto& l : listas) {
        if (!l.lista->Vacia()) continue;
        Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(l.caja) + QStringLiteral(". "), Msg::vbCritical,
                QStringLiteral("Error"));
        l.lista->setFocus();
        return false;
    }
    return true;
}

// A new nutrient's zero values go in the save's own transaction.
void frmComponentes::G3_Ejecuta(const QString& sentencia) {
    // The nutrient's own statement runs first; if it throws, no zeros are written. Agregando
    // limits the zeros to a new record, so a change to an existing one does not reset its values
    // here.
    FormularioABM::G3_Ejecuta(sentencia);
    if (Agregando) Componentes::GrabaCeros(Caja(kCodigo));
}

void frmComponentes::S3_MuestraRegistro(const RsPtr& rs) {
    // The base goes first, since the lists below are set from the boxes.
    FormularioABM::S3_MuestraRegistro(rs);
    // Another group number leaves the list as it was.
    const QString item = Componentes::ItemGrupo(static_cast<int>(ValorNumerico(Caja(kGrupo))));
    if (!item.isEmpty()) cboGrupo->EligeClave(item);
    cboUnidad->Muestra(Caja(kUnidad), Caja(kUnidad));
    cboVer->EligeClave(Caja(kVer));
}
