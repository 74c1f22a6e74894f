#pragma once
#include <QDialog>

#include <memory>

class CabeceraAlimento;

class QLabel;
class QLineEdit;
class QPushButton;

// The household-measure picker: one food (CodigoAlimento, read when it loads) and the
// household-measure text of a quantity of it, computed by TraeEquivalencia when Enter is
// pressed in the quantity box. "&Aceptar" hands the shown text back in EquivalenciaElegida
// (emptied at the load), "&Salir" and the close box nothing. The line editors show it
// modally by its name "frmAliyEqui"; the food links screen also opens it beside itself
// (Abre).
class frmAliyEqui : public QDialog {
    Q_OBJECT
  public:
    explicit frmAliyEqui(QWidget* parent = nullptr);
    ~frmAliyEqui() override;

    // Loads it afresh and shows it modally (by its name, which foods/pantallas defines);
    // returns when it is closed.
    static void Muestra();
    // Opens it modeless as a single instance: an open one only comes to the front,
    // still showing the food it was opened for.
    static frmAliyEqui* Abre();

    void Form_Load();
    // Key filter of the quantity box; Enter computes the text.
    void Text1_KeyPress(int& KeyAscii);
    void cmdAceptar_Click();
    void cmdSalir_Click();

    QLabel* lbl1 = nullptr;     // the food's code
    QLineEdit* Text3 = nullptr; // its group
    QLineEdit* Text4 = nullptr; // its name
    QLineEdit* Text1 = nullptr; // the quantity
    QLineEdit* txt = nullptr;   // the household-measure text
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdSalir = nullptr;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Escape closes as "&Salir" does (a dialog would only hide).
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Arma();
    std::unique_ptr<CabeceraAlimento> cabecera_;
};
