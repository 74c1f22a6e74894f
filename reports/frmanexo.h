#pragma once
#include "reports/impresionpaciente.h"

class QCheckBox;

// " Anexo - Herramientas para el paciente.": the blank record forms for the current
// patient (daily food record, weight curve, daily food and glycaemia record, daily
// physical-activity record), each with the chosen professional, the patient and the
// intakes of the day, previewed or printed in a fixed order.
class frmAnexo : public ImpresionPaciente {
    Q_OBJECT
  public:
    explicit frmAnexo(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr; // the professional and the output choice
    QGroupBox* Frame2 = nullptr; // the forms
    QVector<QCheckBox*> Chk1;    // 0 to 3

    void cmdImprimir_Click() override;

    // The statement every form receives: the intakes of the day in their order.
    static QString ConsultaIngestas();

  private:
    void Dispone();
    void Form_Load();
};
