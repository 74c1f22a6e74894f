#pragma once
#include "core/database/recordset.h"

#include <QWidget>

class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Which household measures of the catalogue apply to which food: every food (filtered by
// name or group), the links of the selected food and the measures of the catalogue. The
// user links a measure to the selected food, marks links and removes them; the links grid
// is the working copy of every food's links, saved all at once. It also prints the saved
// links, opens the measures catalogue and the household-measure picker for the food.
class frmAlimentosyEquivalencias : public QWidget {
    Q_OBJECT
  public:
    explicit frmAlimentosyEquivalencias(QWidget* parent = nullptr);

    void Form_Load();
    // The selected food: the code of the foods grid's current row; its links are shown.
    void FlexAli_SelChange();
    void FlexAli_DblClick();
    void txtfiltro_Change();
    void txtFiltroEqui_Change();
    // Marks or unmarks the clicked link for removal.
    void FlexEqui_Click();
    // Links the measures grid's current measure to the selected food.
    void XpBs2_Click();
    // Removes every marked link, of any food.
    void XpBs3_Click();
    void XpBs1_Click();
    void cmdAceptar_Click();
    void cmdImprimir_Click();
    void cmdEquivalencia_Click();
    void cmdSalir_Click();

    // Whether a link is marked for removal.
    bool Marcada(int fila) const;

    FlexGrid* FlexAli = nullptr;  // the foods
    FlexGrid* FlexEqui = nullptr; // the links (working copy)
    FlexGrid* Flex = nullptr;     // the measures
    QLineEdit* txt = nullptr;     // the selected food, hidden
    QPlainTextEdit* Text4 = nullptr;
    QComboBox* cboFiltro = nullptr;
    QLineEdit* txtfiltro = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* lbltotal = nullptr;
    QLineEdit* txtFiltroEqui = nullptr;
    QPushButton* XpBs1 = nullptr;
    QPushButton* XpBs2 = nullptr;
    QPushButton* XpBs3 = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdEquivalencia = nullptr;
    QPushButton* cmdSalir = nullptr;
    QLabel* Image2 = nullptr; // the removal mark

  private:
    void Arma();
    // The foods grid from the open set: at the load with wrapped row heights, after a
    // filter in its filtered layout.
    void LlenaAlimentos(bool filtrada);
    void LlenaMedidas();
    void LlenaVinculos();
    // The links of the selected food shown, all others hidden.
    void MuestraVinculos();
    // The selected food's number; 0 when none.
    qint64 AlimentoElegido() const;
    // The picker's food: the selected one.
    void EntregaAlimento() const;

    RsPtr rsAlimentos_;
    RsPtr rsMedidas_;
    bool llenando_ = false;
};
