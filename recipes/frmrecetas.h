#pragma once
#include "core/screens/formularioabm.h"
#include "energy/composicion.h"
#include "recipes/calculoreceta.h"

#include <array>

class EditorCelda;
namespace GrillasDieta {
class EntradaAlimento;
}
class FlexGrid;
class ListaCodigos;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The practice's recipes (nRecetas): a header with name, group, portions, preparation and
// times, the ingredient lines with each line's carbohydrate, protein, fat and kcal, the
// recipe's totals and totals per portion, four indices and the recipe's total of every
// shown nutrient. The figures come from recipes/calculoreceta.h, what is stored goes
// through recipes/recetas.h. The group catalogue, the line editors, the recipe lookup and
// the print dialog are opened by name.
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
    // The lines' figures, both totals rows and the indices; the nutrient totals. Each reads
    // the lines' food values once; Recalcula runs both on one read.
    void Calcula();
    void CalculaComponentes();
    void Recalcula();
    // Loads one recipe: header, group, lines, stored nutrient totals, then the lines' figures.
    void SeleccionaCodigo(qint64 numero);
    void TraeAlimento(const QString& numero);
    void MuestraGrupo(QCheckBox* caja);
    void EditaCelda();
    // Each activation after a line editor was opened: the household texts of the stored
    // lines into the lines grid.
    void Form_Activate();

    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdComentario_Click();
    void cmdEqui_Click();
    void cmdRegistros_Click();
    void XpBs2_Click();
    void Flex_Click();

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

    FlexGrid* Flex = nullptr;                          // the lines
    FlexGrid* Flex2 = nullptr;                         // per portion and whole recipe
    FlexGrid* FlexCom = nullptr;                       // the nutrient totals
    GrillasDieta::EntradaAlimento* entrada_ = nullptr; // the entry row and its controls' steps
    EditorCelda* editor = nullptr;
    QLineEdit* txt = nullptr; // the quantity editor's box
    ListaCodigos* cboGrupo = nullptr;
    QPushButton* XpBs2 = nullptr;
    QLineEdit* txtId = nullptr;
    QLineEdit* txtCantidad = nullptr;
    QLineEdit* lblDes = nullptr;
    QPushButton* cmdBuscar = nullptr;
    QPushButton* cmdAlimentos = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdComentario = nullptr;
    QPushButton* cmdEqui = nullptr;
    QPushButton* cmdRegistros = nullptr;
    QCheckBox* Ch1 = nullptr;
    QCheckBox* Ch2 = nullptr;
    QCheckBox* Ch3 = nullptr;
    std::array<QLabel*, 4> indices_{}; // lblCos, lblDen, lblAnti, lblAli
    QLabel* Image2 = nullptr;          // the delete tick
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QComboBox* cboFiltro = nullptr;

  private:
    void Arma();
    int ArmaCabecera(int anchoMarco);
    void ArmaLista(int x, int ancho, int alto);
    void ArmaBotones();
    // The food values of the lines, read at once, as the calculations take them.
    Composicion::ValoresAlimentos LeeValores() const;
    void Calcula(const Composicion::ValoresAlimentos& valores);
    void CalculaComponentes(const Composicion::ValoresAlimentos& valores);
    // Everything a recomputation shows for the given lines, computed without writing
    // anything; raises when the figures cannot be computed.
    struct Figuras {
        CalculoReceta::Resultado lineas;
        QStringList componentes;
    };
    Figuras Computa(const QVector<Composicion::Linea>& lineas,
                    const Composicion::ValoresAlimentos& valores) const;
    void Muestra(const Figuras& figuras);
    void MuestraCalculo(const CalculoReceta::Resultado& r);
    void MuestraComponentes(const QStringList& totales);
    // The nutrient grid's rows as the calculator reads them.
    QVector<Composicion::FilaNutriente> FilasComponentes() const;
    void AbreEditorLinea(const QString& menu, const QString& pantalla);
    QVector<int> anchosLineas_, anchosNutrientes_;
    // A line editor was opened: activations take up the stored household texts.
    bool releeAlActivar_ = false;
};
