#pragma once
#include "core/screens/formularioabmpaciente.h"

// General observations of the current patient: dated free texts in nObservaciones.
class frmObservaciones : public FormularioABMPaciente {
    Q_OBJECT
  public:
    explicit frmObservaciones(QWidget* parent = nullptr);

  protected:
    // The list loader of this screen.
    void CargaObservaciones() { CargaLista(); }
};
