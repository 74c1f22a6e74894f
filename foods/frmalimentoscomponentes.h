#pragma once
#include <QDialog>

#include <memory>

class CabeceraAlimento;

class FlexGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The nutrient values of one food, read only: its code, group and name over one row per
// active nutrient with its amount in 100 units, and a check box per nutrient group that
// shows or hides that group's rows. Opened modally with the food's code in CodigoAlimento
// (by the food lookup's link and the daily distribution); nothing is handed back.
class frmAlimentosComponentes : public QDialog {
    Q_OBJECT
  public:
    explicit frmAlimentosComponentes(QWidget* parent = nullptr);
    ~frmAlimentosComponentes() override;

    void Form_Load();
    // Shows or hides the rows of the check box's group (its tag), leaving the others.
    void MuestraGrupoIngesta(QCheckBox* caja);
    void cmdAceptar_Click();

    QLabel* lbl1 = nullptr;
    QLineEdit* Text1 = nullptr; // the food's name
    QLineEdit* Text2 = nullptr; // its group
    FlexGrid* FlexCom = nullptr;
    QCheckBox* Ch1 = nullptr;
    QCheckBox* Ch2 = nullptr;
    QCheckBox* Ch3 = nullptr;
    QPushButton* cmdAceptar = nullptr;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void Arma();
    std::unique_ptr<CabeceraAlimento> cabecera_;
    void FormaGrilla();
    int anchoTotal_ = 800; // twips of the values' column
};
