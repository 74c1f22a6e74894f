#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;

// The enlarged view of the gallery's current picture: a window without caption holding
// one white picture box. Each activation draws again the picture whose number the plate
// screen's txtId holds (white when there is none). A click or Esc closes it.
class frmGraficarPlatoMuestra : public QDialog {
    Q_OBJECT
  public:
    // 'txtId' is the plate screen's box of the shown picture's number.
    explicit frmGraficarPlatoMuestra(const QLineEdit* txtId, QWidget* parent = nullptr);

  protected:
    QLabel* Picture1 = nullptr;

    void Form_Activate();

    void showEvent(QShowEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    const QLineEdit* txtId_;
};
