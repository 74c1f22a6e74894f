#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Prints the patient list or the history of the patient shown in the register.
class frmPersonasImp : public QDialog {
    Q_OBJECT
  public:
    // 'codigo' is the register's code box text: the patient whose history is printed.
    explicit frmPersonasImp(const QString& codigo, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* Opt1 = nullptr;
    QRadioButton* Opt2 = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdCancelar = nullptr;

    void cmdImprimir_Click();
    void cmdCancelar_Click();

  private:
    QString codigo_;
};
