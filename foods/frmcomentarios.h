#pragma once
#include "core/screens/formularioabm.h"

// Stock comments per food group: texts a diet line may take for a food of that group.
// Row 0, the empty comment of the lines that have none, is never listed, printed or
// changed here.
class frmComentarios : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmComentarios(QWidget* parent = nullptr);

  protected:
    void N5_Foco() override;
    void P1_AbreInforme() override;
};
