/*
 * Adds a group picker to the base catalogue form. The picker stands where the group's box was, but
 * the box still carries the key: showing a record fills the box and then the picker, and
 * A0_CompletaCajas writes the picker's key back into the box.
 */
#include "clinical/catalogoagrupado.h"

#include "clinical/historia.h"

#include "core/base/mensajes.h"
#include "core/screens/listacodigos.h"

#include <QPushButton>

CatalogoAgrupado::CatalogoAgrupado(DefinicionABM definicion, GruposCatalogo grupos, QWidget* parent)
    : FormularioABM(std::move(definicion), parent), grupos_(std::move(grupos)) {
    cboGrupo = new ListaCodigos(QStringLiteral("cboGrupo"), nullptr);
    cboGrupo->Consulta(grupos_.consulta, grupos_.columnaTexto, grupos_.columnaClave);
    // The save checks the group itself; leaving to cancel checks nothing.
    cboGrupo->Exime(cmdAceptar);
    cboGrupo->Exime(cmdCancelar);
    ReemplazaCaja(grupos_.cajaGrupo, cboGrupo);
    connect(cboGrupo, &QComboBox::activated, this, [this] { cboGrupo_Click(); });
}

void CatalogoAgrupado::CargaGrupos() {
    cboGrupo->Lee();
}

void CatalogoAgrupado::cboGrupo_Click() {
    Protege([this] {
        const QString id = cboGrupo->Clave();
        // With no key there is no group to number in, so the order box keeps its text.
        if (id.isEmpty()) return;
        PoneCaja(grupos_.cajaOrden,
                 HistoriaClinica::ProximoOrden(Definicion().tabla, grupos_.columnaGrupo, id.toLongLong()));
    });
}

void CatalogoAgrupado::L1_EstableceTabla() {
    CargaGrupos();
    FormularioABM::L1_EstableceTabla();
}

void CatalogoAgrupado::C2_VaciaCodigo() {
    FormularioABM::C2_VaciaCodigo();
    cboGrupo->Limpia();
}

void CatalogoAgrupado::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABM::S3_MuestraRegistro(rs);
    // Runs after the base step, because the key is read from the box that step fills.
    cboGrupo->Muestra(Caja(grupos_.cajaGrupo), rs->Texto(grupos_.columnaNombre));
}

void CatalogoAgrupado::A0_CompletaCajas() {
    PoneCaja(grupos_.cajaGrupo, cboGrupo->Clave());
}

bool CatalogoAgrupado::A1_Valida() {
    // An unlisted group ends the check here; the base validation is then not run.
    return cboGrupo->Valida() && FormularioABM::A1_Valida();
}

bool CatalogoAgrupado::V2_Requeridas() {
    if (FormularioABM::V2_Requeridas()) return true;
    // The group's box stands hidden behind its picker.
    for (int i : Definicion().requeridas) {
        // Only the first empty required box decides: if the description is empty too and comes
        // earlier, the loop stops there and the picker gets no focus.
        if (!Caja(i).trimmed().isEmpty()) continue;
        if (i == grupos_.cajaGrupo) cboGrupo->setFocus();
        break;
    }
    return false;
}
