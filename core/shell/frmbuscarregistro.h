#pragma once
#include <QDialog>

class ListaBusqueda;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// Record lookup: as the code lookup, returning IdRegistro in RegistroElegido ("0" =
// nothing chosen).
class frmBuscarRegistro : public QDialog {
    Q_OBJECT
  public:
    explicit frmBuscarRegistro(QWidget* parent = nullptr);

    QLabel* lbl = nullptr;
    QTableView* DG2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblLabels_1 = nullptr;
    QLineEdit* txtFields_1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* lbltotal = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void DG2_HeadClick(int columna);
    void txtFields_Change();

    static void ReiniciaOrden();

    void done(int r) override;

  private:
    void Form_Load();
    ListaBusqueda* lista_ = nullptr;
};
