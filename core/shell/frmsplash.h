#pragma once
#include <QWidget>

class QLabel;
class QTimer;

// The first window of the program: the product name over a picture. Its timer refuses
// a second running copy and then holds the user in the login dialog.
class frmSplash : public QWidget {
    Q_OBJECT
  public:
    explicit frmSplash(QWidget* parent = nullptr);

    QTimer* Timer1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label3 = nullptr;

    void Timer1_Timer();

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void Form_Load();
    bool enLogin_ = false;
};
