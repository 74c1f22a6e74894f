#pragma once
#include "core/screens/formularioabm.h"

// The catalogue of the system's household measures. Modal: Muestra() opens it and
// returns when it closes.
class frmEquivalencias : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmEquivalencias(QWidget* parent = nullptr);

    // Opens the single instance modally and waits until it is closed.
    static void Muestra();

  protected:
    void L6_ReiniciaTamano() override;
};
