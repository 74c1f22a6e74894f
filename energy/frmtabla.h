#pragma once
#include "core/screens/formularioabmpaciente.h"
#include "energy/composicion.h"
#include "energy/tablacalorias.h"

class EditorCelda;
namespace GrillasDieta {
class EntradaAlimento;
}
class FlexGrid;
class ListaCodigos;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The patient's diet composition tables (nTablaCalorias): foods and quantities in the lines
// grid, their totals against an energy record as target, four dietary indices, and the
// total of every shown nutrient beside the recommended intake of the patient's band with
// its mark. The figures come from the windowless calculator (energy/composicion.h); this
// screen hands it the cells and writes back what it returns. A table is saved with its
// lines and nutrient totals, loaded, deleted, started from another patient's table and
// printed; what is stored goes through energy/tablacalorias.h.
class frmTabla : public FormularioABMPaciente {
    Q_OBJECT
  public:
    explicit frmTabla(QWidget* parent = nullptr);

    // The grids laid out afresh: the lines and nutrient grids with the default band lookup
    // (intake column and category), and the totals grid at zero.
    void FormaGrillas();
    void FormaGrillaTotales();
    // The lines' nutrients, the totals row and the indices; the nutrient totals and their
    // marks. Each reads the table's food values once; Recalcula runs both on one read.
    void Calcula();
    void CalculaComponentes();
    void Recalcula();
    // The mark of one nutrient row from its total and intake.
    void MarcaIDR(int fila);
    // The food's name into lblDes when a food has that number; otherwise it stays.
    void TraeAlimento(const QString& numero);
    // Shows or hides the rows of the check box's nutrient group.
    void MuestraGrupo(QCheckBox* caja);
    // Opens the quantity editor over the lines grid's current cell.
    void EditaCelda();
    // The category list read again, the text it shows kept.
    void LlenaCategorias();
    // The table of Text2 (another patient's) copied into the grids: its lines and household
    // texts, and its stored totals with one decimal and their marks.
    void SeleccionaRegistro();
    // Each activation while VuelveDeDialogo is set: the household texts of the stored
    // lines into the lines grid.
    void Form_Activate();

    // Events of the screen's own controls.
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdComentario_Click();
    void cmdEqui_Click();
    void cmdRegistros_Click();
    void XpBs1_Click();
    void Flex_Click();
    void FlexCom_DblClick();
    void cboCal_Click();
    void cboCal_DropDown();
    void cboCategoria_Click();

  protected:
    // The pattern's steps this screen changes.
    void Form_Load() override;
    void LimpiaCajas() override;
    void C2_VaciaCodigo() override {}
    void M1_HabilitaMarcos(bool modo) override;
    void M3_HabilitaControles(bool modo) override;
    void N5_Foco() override;
    void E4_BloqueaClave() override;
    void A0_CompletaCajas() override;
    void R1_CargaFila() override;
    void cmdImprimir_Click() override;
    QString NC_ProximaClave() override;
    // The save's three checks: the target, the category, a food on the first line.
    bool V2_Requeridas() override;
    // Every line's quantity is one number in the workstation's form, and the lines'
    // figures can be computed.
    bool VN_Numeros() override;
    // Header, lines and totals, inside the save's transaction.
    void G3_Ejecuta(const QString& sentencia) override;
    // The loaded table: target, lines, stored totals, then the lines' figures.
    void S3_MuestraRegistro(const RsPtr& rs) override;
    void B1_Borra() override;

    // The lines grid's rows as the calculator reads them.
    QVector<Composicion::Linea> Lineas() const;
    // The food values of the lines, read at once.
    Composicion::ValoresAlimentos LeeValores() const;
    void Calcula(const Composicion::ValoresAlimentos& valores);
    void CalculaComponentes(const Composicion::ValoresAlimentos& valores);
    // Everything a recomputation shows for the given lines, computed without writing
    // anything; raises when the figures cannot be computed.
    struct Figuras {
        Composicion::Resultado lineas;
        Composicion::ResultadoComponentes componentes;
    };
    Figuras Computa(const QVector<Composicion::Linea>& lineas,
                    const Composicion::ValoresAlimentos& valores) const;
    void Muestra(const Figuras& figuras);
    void MuestraCalculo(const Composicion::Resultado& r);
    void MuestraComponentes(const Composicion::ResultadoComponentes& r);
    // The nutrient grid's rows as the calculator reads them.
    QVector<Composicion::FilaNutriente> FilasComponentes() const;
    // The nutrient grid's rows from the catalogue, for a layout or a chosen category.
    void ListaNutrientes(bool porCategoria);
    // Stored lines into the lines grid, their figure cells showing 'cifra' until computed;
    // the grid keeps its empty row when there are none.
    void MuestraLineas(const QVector<TablaCalorias::LineaGuardada>& lineas, const QString& cifra);
    // Stored totals into the nutrient grid in the given form, each row with its mark.
    void MuestraTotales(const QVector<QPair<QString, double>>& totales, QString (*formato)(double));
    // Opens a screen defined by name, modeless, after its menu gate.
    void AbreConPermiso(const QString& menu, const QString& pantalla);
    void AbreEditorLinea(const QString& menu, const QString& pantalla);

    FlexGrid* Flex = nullptr;                          // the lines
    FlexGrid* Flex2 = nullptr;                         // the totals and the target
    FlexGrid* FlexCom = nullptr;                       // the nutrient totals and the intakes
    GrillasDieta::EntradaAlimento* entrada_ = nullptr; // the entry row and its controls' steps
    EditorCelda* editor = nullptr;
    QLineEdit* txt = nullptr; // the quantity editor's box
    ListaCodigos* cboCal = nullptr;
    ListaCodigos* cboCategoria = nullptr;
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
    QPushButton* XpBs1 = nullptr;
    QCheckBox* Ch1 = nullptr;
    QCheckBox* Ch2 = nullptr;
    QCheckBox* Ch3 = nullptr;
    QLabel* lblCos = nullptr;
    QLabel* lblDen = nullptr;
    QLabel* lblAnti = nullptr;
    QLabel* lblAli = nullptr;
    QLabel* Image1 = nullptr; // the green mark
    QLabel* Image2 = nullptr; // the red cross
    QLabel* Image3 = nullptr; // the orange mark
    QLineEdit* Text2 = nullptr;

  private:
    void Arma();
    void CalculaAnchos();
    // The grids and the group check boxes; returns the y of the row under them.
    int ArmaGrillas(int y, int anchoLineas, int xNutrientes);
    void ArmaIndices(int y);
    void ArmaBotones();
    // Column widths in twips, as the layouts give them and widened for the window's font.
    QVector<int> anchosLineas_, anchosNutrientes_, anchosCategoria_;
    // The window's patient, kept while it stays open.
    QString paciente_;
};
