#pragma once
#include "core/screens/formularioabmpaciente.h"

class EtiquetaEnlace;
class FlexGrid;
class GrupoEnlaces;
class QComboBox;
class QLabel;
class QPushButton;

// The patient's energy-requirement records (nCalorias): the formula grid with its five
// methods and their average, the activity and injury factors, the chosen total and its
// macronutrient split, kept as dated records. The target of the diet composition tables.
class frmCalorias : public FormularioABMPaciente {
    Q_OBJECT
  public:
    explicit frmCalorias(QWidget* parent = nullptr);

    // The grid's rows from the formula catalogue, without results.
    void CargaFormulas();
    // Fills the grid from the boxes and the header, or shows why it cannot. 'desdeBoton':
    // started by "&Calcular", so a message moves the focus to the box it names.
    void Calculo(bool desdeBoton = false);
    // The window's patient: its header, its records, its grid and its newest record.
    void CargaPaciente();
    void CargaHistorial() { CargaLista(); }
    // The checks before a save, in order; false after the first message.
    bool ValidaCampos();

    // Events of the screen's own controls.
    void XpBs1_Click();
    void XpBs2_Click();
    void Flex_Click();
    void cmdFA_Click();
    void cmdFI_Click();
    void cmdFormulas_Click();
    void lblLabels_Click(int indice);
    void Form_Activate();

  protected:
    void LimpiaCajas() override;
    void SeleccionaCodigo() override;
    void A0_CompletaCajas() override;
    bool A1_Valida() override;
    bool P0_HayQueImprimir() override;
    void txtFields_KeyPress(int Index, int& KeyAscii) override;
    void M3_HabilitaControles(bool modo) override;
    QString NC_ProximaClave() override;
    void E4_BloqueaClave() override;
    void Form_Load() override;

    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Arma();
    // The split: boxes 8 to 13 from boxes 4 to 7.
    void Reparte();
    // The grid's results into the formula boxes, by formula Id.
    void ResultadosACajas();

    FlexGrid* Flex = nullptr;
    QComboBox* cboMP = nullptr;
    QComboBox* cboIM = nullptr;
    QPushButton* XpBs1 = nullptr;
    QPushButton* XpBs2 = nullptr;
    QPushButton* cmdFA = nullptr;
    QPushButton* cmdFI = nullptr;
    QPushButton* cmdFormulas = nullptr;
    QLabel* lblCaloria = nullptr;
    QLabel* lblMP = nullptr;
    QLabel* lblIM = nullptr;
    GrupoEnlaces* enlaces_ = nullptr;
    QString paciente_; // the window's patient, kept while it stays open
    bool inactivoPorMensaje_ = false;
    bool inactivoPorOtraAplicacion_ = false;
};
