#pragma once
#include "core/screens/formularioabm.h"

class ListaCodigos;

// Stock comments per food group: texts a diet line may take for a food of that group.
// Row 0, the empty comment of the lines that have none, is never listed, printed or
// changed here.
class frmComentarios : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmComentarios(QWidget* parent = nullptr);

  protected:
    ListaCodigos* cboGrupo = nullptr;

    void CargaGrupos();

    void L1_EstableceTabla() override;
    void C1_VaciaCajas() override;
    void N5_Foco() override;
    void A0_CompletaCajas() override;
    bool V2_Requeridas() override;
    void S3_MuestraRegistro(const RsPtr& rs) override;
    void P1_AbreInforme() override;
};
