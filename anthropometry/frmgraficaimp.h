#pragma once
#include "core/screens/dialogograficaimp.h"

// Prints the evolution chart on the chart page: the practice heading, the chart's title
// in bold ("Paciente: " and the surname), the chart and the footer, positions from the
// printer's printable area. A title of more than five lines prints its first five.
class frmGraficaImp : public DialogoGraficaImp {
    Q_OBJECT
  public:
    explicit frmGraficaImp(QWidget* parent = nullptr);

    void cmdImprimir_Click() { Imprime(); }
    void cmdCancelar_Click() { reject(); }
};
