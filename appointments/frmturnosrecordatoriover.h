#pragma once
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The reminder viewer: the whole text of the reminder the book's list hands over in
// TextoRecordatorio, read-only. Opened modally; it changes nothing.
class frmTurnosRecordatorioVer : public QDialog {
    Q_OBJECT
  public:
    explicit frmTurnosRecordatorioVer(QWidget* parent = nullptr);

    void Form_Load();
    void cmdAceptar_Click();

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdAceptar = nullptr;
};
