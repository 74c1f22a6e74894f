#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The About box: the credits and the program's version.
class frmacerca : public QDialog {
    Q_OBJECT
  public:
    explicit frmacerca(QWidget* parent = nullptr);

    QPlainTextEdit* txttexto = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* Command1 = nullptr;

    void Command1_Click();

    // " 2.4.0": a blank, then major, minor and revision as plain whole numbers.
    static QString TextoVersion(int mayor, int menor, int revision);
    // The version text of the running program (its application version).
    static QString TextoVersionPrograma();

  private:
    void Form_Load();
};
