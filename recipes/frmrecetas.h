#pragma once
#include "core/screens/formularioabm.h"

class GrillaDieta;
class ListaCodigos;
class QComboBox;
class QPushButton;
class QRadioButton;

// The practice's recipes (nRecetas): a header with name, group, portions, preparation and
// times, the ingredient lines with each line's carbohydrate, protein, fat and kcal, the
// recipe's totals and totals per portion, four indices and the recipe's total of every
// shown nutrient. The grids, their figures and the entry row are the diet grid's
// (energy/grilladieta.h) with the recipe's rules (recipes/calculoreceta.h) and its
// portions; what is stored goes through recipes/recetas.h. The group catalogue, the line editors, the recipe
// lookup and the print dialog are opened by name.
class frmRecetas : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmRecetas(QWidget* parent = nullptr);

    // The group list read again; the list of recipes read again, unfiltered, with its count.
    void CargaGrupos();
    void CargaRecetas();
    // The grids laid out afresh: lines and nutrients (the shown nutrients at "0"), totals at "0".
    void FormaGrillas();
    void FormaGrillaTotales();
    // Loads one recipe: header, group, lines, stored nutrient totals, then the lines' figures.
    void SeleccionaCodigo(qint64 numero);
    // Each activation: the foods' values read again when next needed and, after a line
    // editor was opened, the household texts of the stored lines into the lines grid.
    void Form_Activate();

    void cmdAdd_Click();
    void cmdComentario_Click();
    void cmdEqui_Click();
    void cmdRegistros_Click();
    void XpBs2_Click();

  protected:
    void L3_LimpiaCajas() override;
    void LimpiaCajas() override;
    void SeleccionaCodigo() override;
    void M1_HabilitaMarcos(bool modo) override;
    void M3_HabilitaControles(bool modo) override;
    void N5_Foco() override;
    void A0_CompletaCajas() override;
    // Checks 2 to 6 of the save: number, name, group, portions, a first line.
    bool V2_Requeridas() override;
    // The number boxes, then every line's quantity ("c/n" or one number), then the lines'
    // figures can be computed.
    bool VN_Numeros() override;
    // Header, lines and nutrient totals, inside the save's transaction.
    void G3_Ejecuta(const QString& sentencia) override;
    void A3_RefrescaLista() override;
    void D4_RefrescaLista() override;
    void B1_Borra() override;
    void R1_CargaFila() override;
    void F1_Filtra() override;
    void cmdImprimir_Click() override;

    // The entry row, the three grids (the totals per portion and of the whole recipe), the
    // quantity editor, the indices and the line editors' buttons.
    GrillaDieta* grilla = nullptr;
    ListaCodigos* cboGrupo = nullptr;
    QPushButton* XpBs2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QComboBox* cboFiltro = nullptr;

  private:
    void Arma();
    int ArmaCabecera(int anchoMarco);
    void ArmaLista(int x, int ancho, int alto);
    QVector<int> anchosLineas_, anchosNutrientes_;
    // A line editor was opened: activations take up the stored household texts.
    bool releeAlActivar_ = false;
};
