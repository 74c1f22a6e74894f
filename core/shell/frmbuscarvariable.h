#pragma once
#include "core/shell/dialogobusqueda.h"

// Code lookup: the caller sets ConsultaBusqueda, TituloBusqueda, CampoBusqueda,
// AnchoColumnasFijo (and MuestraComposicion), opens it modally and reads CodigoElegido
// ("0" = nothing chosen).
class frmBuscarVariable : public DialogoBusqueda {
    Q_OBJECT
  public:
    explicit frmBuscarVariable(QWidget* parent = nullptr);

    QLabel* lblComp = nullptr;

    void lblComp_Click();

    // Tests: a new run (the field of the previous header click is forgotten).
    static void ReiniciaOrden();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Form_Load();
    void ResaltaEnlace(bool resaltado);
};
