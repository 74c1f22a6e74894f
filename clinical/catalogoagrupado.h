#pragma once
#include "core/screens/formularioabm.h"

class ListaCodigos;

// What a grouped catalogue says about its groups.
struct GruposCatalogo {
    QString consulta;      // the groups offered (key and name), in the picker's order
    QString columnaClave;  // the groups' key
    QString columnaTexto;  // their name
    QString columnaNombre; // the column of the record query that holds the row's group name
    QString columnaGrupo;  // the catalogue's column that names the group
    int cajaGrupo = -1;    // the hidden box of the group's key
    int cajaOrden = -1;    // the order box the proposal replaces
};

// A catalogue whose rows each belong to a group and stand in an order within it (the
// analyses, the pathologies). The group picker cboGrupo stands in place of the group's
// hidden box: it is read again at every drop-down, keeping the group shown; a typed name
// must be one of the list, letter case included ("Ingrese un valor de la lista"), and the
// key saved is that of the group whose name is shown. Picking a group proposes its largest
// order plus 1 (1 for a group without rows), in adding and editing alike.
class CatalogoAgrupado : public FormularioABM {
    Q_OBJECT
  public:
    CatalogoAgrupado(DefinicionABM definicion, GruposCatalogo grupos, QWidget* parent = nullptr);

  protected:
    ListaCodigos* cboGrupo = nullptr;

    void CargaGrupos();
    // A group picked from the list: the order proposal.
    void cboGrupo_Click();

    void L1_EstableceTabla() override;                 // reads the groups first
    void C2_VaciaCodigo() override;                    // the picker is emptied too
    void S3_MuestraRegistro(const RsPtr& rs) override; // the picker shows the row's group
    void A0_CompletaCajas() override;                  // the chosen group's key into its box
    bool A1_Valida() override;                         // a typed group must be listed
    bool V2_Requeridas() override;                     // a missing group: focus to the picker

  private:
    GruposCatalogo grupos_;
};
