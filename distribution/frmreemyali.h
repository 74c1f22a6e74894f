#pragma once
#include <QDialog>

class FlexGrid;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Checks a replacement group: for the food of CodigoAlimento and an amount typed in
// Text1, Enter lists the other foods of its group in amounts of the same energy. Opened
// modally by the membership screen; hands nothing back.
class frmReemyAli : public QDialog {
    Q_OBJECT
  public:
    explicit frmReemyAli(QWidget* parent = nullptr);

    void Form_Load();
    void PreparaGrilla();
    void Text1_KeyPress(int& KeyAscii);
    void cmdAceptar_Click();

    QLabel* lbl1 = nullptr;
    QLineEdit* Text3 = nullptr; // the food's catalogue group
    QLineEdit* Text4 = nullptr; // its description
    QLineEdit* Text1 = nullptr; // the amount
    FlexGrid* Flex = nullptr;
    QPlainTextEdit* Text2 = nullptr; // measures the descriptions' wrapped lines
    QPushButton* cmdAceptar = nullptr;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Arma();
    qint64 alimento_ = -1; // none: no food has the code handed over
};
