#pragma once
#include <QDialog>
#include <QVector>

class QFrame;
class QPushButton;
class QStackedWidget;

// The help window of the formulas: one card at a time, the formula of an index with the
// table of its classes, or the formula of an ideal-weight method. The cards frm_0 to frm_10
// are pages of one stack; an index's card carries the index's description as its Tag.
class frmAntroFormulas : public QDialog {
    Q_OBJECT
  public:
    explicit frmAntroFormulas(QWidget* parent = nullptr);

    // Opens the window modally with the card whose Tag is the description (none when no
    // card has it), or with the card of that index.
    static void AbreFormula(const QString& descripcion);
    static void AbreCarta(int indice);

    // Hides every card, then shows the first whose Tag equals the text exactly.
    void MuestraTag(const QString& tag);
    // Hides every card, then shows that one (none for an index out of 0 to 10).
    void MuestraCarta(int indice);
    // The card shown; -1 for none.
    int CartaVisible() const;

    QStackedWidget* cartas = nullptr;
    QVector<QFrame*> frm; // the cards by index
    QFrame* Frame1 = nullptr;
    QPushButton* Command1 = nullptr;

    void Command1_Click();

  private:
    void Ajusta();
    QWidget* vacia_ = nullptr;
};
