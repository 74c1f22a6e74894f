#pragma once
#include "core/screens/formularioabmpaciente.h"
#include "energy/tablacalorias.h"

class GrillaDieta;
class ListaCodigos;
class QLineEdit;
class QPushButton;

// The patient's diet composition tables (nTablaCalorias): foods and quantities in the lines
// grid, their totals against an energy record as target, four dietary indices, and the
// total of every shown nutrient beside the recommended intake of the patient's band with
// its mark. The grids, their figures and the entry row are the diet grid's
// (energy/grilladieta.h); this screen adds the target, the category and its intakes. A
// table is saved with its lines and nutrient totals, loaded, deleted, started from another
// patient's table and printed; what is stored goes through energy/tablacalorias.h.
class frmTabla : public FormularioABMPaciente {
    Q_OBJECT
  public:
    explicit frmTabla(QWidget* parent = nullptr);

    // The grids laid out afresh: the lines and nutrient grids with the default band lookup
    // (intake column and category), and the totals grid at zero.
    void FormaGrillas();
    void FormaGrillaTotales();
    // The category list read again, the text it shows kept.
    void LlenaCategorias();
    // The table of Text2 (another patient's) copied into the grids: its lines and household
    // texts, and its stored totals with one decimal and their marks.
    void SeleccionaRegistro();
    // Each activation: the foods' values read again when next needed and, while
    // VuelveDeDialogo is set, the household texts of the stored lines into the lines grid.
    void Form_Activate();

    // Events of the screen's own controls.
    void cmdAdd_Click();
    void cmdComentario_Click();
    void cmdEqui_Click();
    void cmdRegistros_Click();
    void XpBs1_Click();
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

    // The nutrient grid's rows from the catalogue, for a layout or a chosen category.
    void ListaNutrientes(bool porCategoria);
    // Opens a screen defined by name, modeless, after its menu gate.
    void AbreConPermiso(const QString& menu, const QString& pantalla);

    // The entry row, the three grids, the quantity editor, the indices and the line
    // editors' buttons.
    GrillaDieta* grilla = nullptr;
    ListaCodigos* cboCal = nullptr;
    ListaCodigos* cboCategoria = nullptr;
    QPushButton* XpBs1 = nullptr;
    QLineEdit* Text2 = nullptr;

  private:
    void Arma();
    void CalculaAnchos();
    // Column widths in twips, as the layouts give them and widened for the window's font.
    QVector<int> anchosLineas_, anchosNutrientes_, anchosCategoria_;
    // The window's patient, kept while it stays open.
    QString paciente_;
};
