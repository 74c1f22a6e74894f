#pragma once
#include <QVector>
#include <QWidget>

class ListaRegistros;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// " Anexo - Herramientas para el paciente.": the blank record forms for the current
// patient (daily food record, weight curve, daily food and glycaemia record, daily
// physical-activity record), each with the chosen professional, the patient and the
// intakes of the day, previewed or printed in a fixed order.
class frmAnexo : public QWidget {
    Q_OBJECT
  public:
    explicit frmAnexo(QWidget* parent = nullptr);

    QLineEdit* txtCodigo = nullptr; // hidden: the patient's number
    QGroupBox* Frame4 = nullptr;    // the header
    QVector<QLabel*> lblConsulta;
    QVector<QLineEdit*> txtConsulta;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblProfesional = nullptr;
    ListaRegistros* cbo = nullptr;
    QRadioButton* Opt1 = nullptr; // "Pantalla"
    QRadioButton* Opt2 = nullptr; // "Impresora"
    QGroupBox* Frame2 = nullptr;  // the forms
    QVector<QCheckBox*> Chk1;     // 0 to 3
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSalir = nullptr;

    void cmdImprimir_Click();
    void cmdSalir_Click();

    void ModoEdicion(bool modo);
    void SeleccionaDatos();
    void CargaProfesionales();

    // The statement every form receives: the intakes of the day in their order.
    static QString ConsultaIngestas();

  private:
    void Dispone();
    void Form_Load();
};
