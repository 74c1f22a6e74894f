#pragma once
#include <QDialog>
#include <QVector>

class QFrame;
class QPushButton;

// The explanation cards of the energy methods: five frames in one place, one shown at a
// time, found by the tag that equals the method's name in nCaloriasFormulas.
class frmCaloriasFormulas : public QDialog {
    Q_OBJECT
  public:
    explicit frmCaloriasFormulas(QWidget* parent = nullptr);

    // Hides every card and shows the one whose tag is exactly the text; false (and no card
    // shown) when none is.
    bool MuestraTarjeta(const QString& formula);
    void Command1_Click();

  private:
    QVector<QFrame*> frm; // frm_0 ... frm_4
    QPushButton* Command1 = nullptr;
};
