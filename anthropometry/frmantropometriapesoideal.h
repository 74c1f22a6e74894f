#pragma once
#include "core/base/decimal4.h"

#include <QDialog>
#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;

// The ideal-weight dialog of the evaluation screen: the practical method, the Hamwi formula
// and the weight of a suggested body-mass index, their average and the corrected ideal
// weight. It starts from the evaluation screen's hand-over labels; only "&Aceptar" hands
// the average and the corrected weight back (PesoIdealPromedio, PesoIdealCorregido).
class frmAntropometriaPesoIdeal : public QDialog {
    Q_OBJECT
  public:
    explicit frmAntropometriaPesoIdeal(QWidget* parent = nullptr);

    // Boxes: 0 the suggested index's weight, 1 Hamwi, 2 practical, 3 average, 4 corrected.
    QVector<QLineEdit*> txtFields;
    QLineEdit* txtIMC = nullptr;
    QVector<QPushButton*> cmdF; // the "Ver formula" buttons 0, 1, 2 and 4 (3 is null)
    QPushButton* cmdCalcular = nullptr;
    QPushButton* cmdAceptar = nullptr;

    void CalculaPesoIdeal();
    void cmdCalcular_Click();
    void cmdF_Click(int indice);
    void cmdAceptar_Click();

  private:
    void Form_Load();
    void Dispone();

    // The inputs, read once at load.
    QString sexo_;
    Decimal4 talla_, peso_;
};
