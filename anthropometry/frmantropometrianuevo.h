#pragma once
#include "anthropometry/indices.h"
#include "core/screens/formularioabmpaciente.h"

class EditorCelda;
class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

// The dated anthropometric evaluations of the current patient: the measured value of every
// shown datum in the data grid, the seven indices with their classes in the formula grid,
// the ideal weights and observations. A save writes the evaluation, its data and index rows
// and the patient's height and weight in one transaction.
class frmAntropometriaNuevo : public FormularioABMPaciente {
    Q_OBJECT
  public:
    explicit frmAntropometriaNuevo(QWidget* parent = nullptr);

  protected:
    // The grids (inside Frame1, so they take input only while editing).
    FlexGrid* FlexDatos = nullptr;
    FlexGrid* FlexEva = nullptr;
    // The value editor of the data grid; its box is txt.
    EditorCelda* editor = nullptr;
    QLineEdit* txt = nullptr;
    QLabel* lblDatos = nullptr;         // the header band over the data grid
    QLabel* lblEva = nullptr;           // and over the formula grid
    QPushButton* XpBs1 = nullptr;       // "&Calcular"
    QPushButton* cmdPesoIdea = nullptr; // the ideal-weight dialog
    QPushButton* cmdGraficar = nullptr;
    // Hand-over labels for the ideal-weight dialog, never shown.
    QLabel* lblSexo = nullptr;
    QLabel* lblTalla = nullptr;
    QLabel* lblPeso = nullptr;
    QLabel* lblIMC = nullptr;
    // The markers of the formula grid, never shown: green, yellow, orange, red.
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;

    // The grids from their catalogues.
    void CargaGrillaDatos();
    void CargaGrillaFormulas();
    // The patient's evaluations into the list.
    void ListaRegistros() { CargaLista(); }
    // The indices of what is on screen.
    void Calculo();

    // The grids' rows as the indices and the save take them.
    QVector<Antropometria::FilaDato> FilasDatos() const;
    QVector<Antropometria::FilaFormula> FilasFormulas() const;

    // Events.
    void XpBs1_Click();
    void cmdPesoIdea_Click();
    void cmdGraficar_Click();
    void FlexEva_DblClick();

    // The pattern's steps this screen changes.
    void PL4_CargaCatalogos() override;
    void C1_VaciaCajas() override;
    void A0_CompletaCajas() override;
    void N5_Foco() override;
    bool E1_HayRegistro() override;
    bool V2_Requeridas() override;
    bool VN_Numeros() override;
    void G3_Ejecuta(const QString& sentencia) override;
    void B1_Borra() override;
    // "&Cancelar" leaves the boxes and grids as they are until another evaluation is shown.
    void Q2_LimpiaCajas() override {}
    void SeleccionaCodigo() override;
    void S3_MuestraRegistro(const RsPtr& rs) override;
    void P1_AbreInforme() override {}
    void P2_Imprime() override;

  private:
    void Dispone();
    void PoneMarca(int fila, Antropometria::Marca marca);
};
