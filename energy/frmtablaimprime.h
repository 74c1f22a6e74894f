#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Prints the composition table shown on the composition screen as it was last saved: its
// food list or its calculation detail with the nutrient totals.
class frmTablaImprime : public QDialog {
    Q_OBJECT
  public:
    // 'registro' is the screen's record box: the number of the table shown, empty for none.
    explicit frmTablaImprime(const QString& registro, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* Opt1 = nullptr;
    QRadioButton* Opt2 = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdCancelar = nullptr;

    // Builds the chosen report and previews it; the dialog stays open for another.
    void cmdImprimir_Click();
    void cmdCancelar_Click();

  private:
    QString registro_;
};
