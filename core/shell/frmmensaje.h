#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

// The central service's message of the day (MensajeServidor), shown once after a remote login.
class frmMensaje : public QDialog {
    Q_OBJECT
  public:
    explicit frmMensaje(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* ucImage1 = nullptr;
    QTextEdit* Text1 = nullptr;
    QPushButton* cmdImprimir = nullptr;

  private:
    void Form_Load();
    void cmdImprimir_Click();
};
