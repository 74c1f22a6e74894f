#pragma once
#include "core/screens/dialogograficaimp.h"

// Prints the appointment statistics chart of the listings screen on the chart page: the
// practice heading, the chart's title in italic (not bold), the chart and the footer, the
// centimetres counted from the paper's corner. A title that needs a sixth line is refused
// and the page abandoned.
class frmimprimirGraf : public DialogoGraficaImp {
    Q_OBJECT
  public:
    explicit frmimprimirGraf(QWidget* parent = nullptr);

    void cmdAgregar_Click() { Imprime(); }
    void cmdSalir_Click() { reject(); }

  protected:
    Informes::PaginaGrafica::Dibujo DibujoGrafico() const override;
};
