#pragma once
#include "core/screens/formularioabmpaciente.h"
#include "distribution/distribucion.h"

#include <QSet>

#include <optional>

class FlexGrid;
class ListaCodigos;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The patient's daily distributions (nTablaDiaria): the foods of one of the patient's
// composition tables, or any food of the catalogue ("Tabla Directa"), placed in the intakes
// of the day within the amounts the table holds, one line per placed amount
// (nTablaDiariaDetalles). The food grid offers the source's foods with their free amounts;
// the line grid shows one intake's lines or all of them under intake headings, with the
// macronutrient totals beside the intake's share of the table's real energy. The lines and
// their figures are worked by distribution/distribucion.h; what is stored goes through
// distribution/tabladiaria.h.
class frmTablaDiaria : public FormularioABMPaciente {
    Q_OBJECT
  public:
    explicit frmTablaDiaria(QWidget* parent = nullptr);

    // The line store: the distribution's lines as they will be saved.
    const Distribucion::Almacen& Almacen() const { return almacen_; }

    // ---- The records side ----
    void CargaIngestas();
    void CargaDistribuciones();
    void CargaTablas();
    // Writes a food into a row of the food grid and sizes the row to its name.
    void CargaAlimento(int fila, const Distribucion::Alimento& alimento);
    // Subtracts the placed amounts from the food grid (composition table only).
    void DescuentaDistribuidos();
    void FormaGrillaAlimentos();
    void FormaGrillaDistribucion();
    void FormaGrillaLineas();

    // ---- The placing side ----
    void MuestraIngesta(qint64 idIngesta);
    void MuestraTodasIngestas();
    void AgregaTituloIngesta(const QString& ingesta);
    void Calcula();

    // Events of the screen's own controls.
    void cboCal_DropDown();
    void cboCal_Click(int indice);
    void cboDis_Click(int indice);
    void Opt1_Click();
    void Opt2_Click();
    void txtFiltro_Change();
    void Flex_Click();
    void Flex_DblClick();
    void XpBs1_Click();
    void XpBs2_Click();
    void XpBs3_Click();
    void Flex1_Click();
    void cmdSube_Click();
    void cmdBaja_Click();
    void cmdEqui_Click();
    void txtCantidad_KeyPress(int& KeyAscii);
    // Each activation drops the foods' values read so far. After the line household-measure
    // editor was opened for the shown distribution, the texts it stored replace those of the
    // same stored lines (by food and intake), so a later save keeps them; lines placed since
    // are left alone.
    void Form_Activate();

  protected:
    // The pattern's steps this screen changes.
    void Form_Load() override;
    void LimpiaCajas() override;
    void SeleccionaCodigo() override;
    void M1_HabilitaMarcos(bool modo) override;
    void M3_HabilitaControles(bool modo) override;
    void N3_LimpiaCajas() override;
    bool E1_HayRegistro() override;
    void E4_BloqueaClave() override;
    void A0_CompletaCajas() override;
    bool A1_Valida() override;
    bool V2_Requeridas() override;
    // A line whose totals cannot be computed is refused, and shown when the view holds it.
    bool VN_Numeros() override;
    // Header and lines, inside the save's transaction.
    void G3_Ejecuta(const QString& sentencia) override;
    void A4_ModoNavegacion() override;
    void Q2_LimpiaCajas() override {}
    void B1_Borra() override;
    void R1_CargaFila() override;
    bool P0_HayQueImprimir() override { return true; }

    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Arma();
    void ArmaCentro(int x, int y, int ancho);
    // The source's foods into the food grid (laid out afresh), drawing suspended.
    void LlenaAlimentos(const QVector<Distribucion::Alimento>& alimentos);
    // The food of a food-grid row; none when the row holds no food.
    std::optional<Distribucion::Alimento> AlimentoFila(int fila) const;
    // A view row written from its cells, sized to its text.
    void EscribeFila(int fila, const QStringList& celdas);
    void EscribeTitulo(int fila, const QString& ingesta);
    void AjustaAlto(int fila);
    bool VistaVacia() const;
    // The view's rows as the totals read them.
    QVector<Distribucion::FilaTotal> FilasVista() const;
    // The totals of the view's rows and of the store's lines, in their order; each is kept
    // while lines are only added at its end.
    Distribucion::Totales SumaVista();
    Distribucion::Totales SumaLineas();
    // Any other change of the view or the store: the sums are worked out again when asked.
    void OlvidaSumas();
    // The line of a view row highlighted, as a click on its text does.
    void ResaltaLinea(int fila);
    // The chosen composition table's number; 0 for "Tabla Directa" or none.
    qint64 TablaElegida() const;
    bool ConTabla() const { return TablaElegida() > 0; }
    void PoneTotales(const QString& h, const QString& p, const QString& g, const QString& c);
    // The chosen intake's share of the table's real energy into lblTotal.
    void TotalIngesta();
    // Moves the current line of the single-intake view one row up (-1) or down (+1).
    void Mueve(int paso);

    // The source.
    ListaCodigos* cboCal = nullptr;
    QComboBox* cboId = nullptr;
    QComboBox* cboCalorias = nullptr;
    QLineEdit* txtCalorias = nullptr;
    // The grids.
    FlexGrid* Flex = nullptr;  // the foods offered
    FlexGrid* Flex1 = nullptr; // the lines shown
    // The intakes.
    QComboBox* cboDis = nullptr;
    QComboBox* cboIdDis = nullptr;
    QComboBox* cboPor = nullptr;
    QComboBox* cboOrden = nullptr;
    QLineEdit* txtCantidad = nullptr;
    QLineEdit* txtFiltro = nullptr;
    QRadioButton* Opt1 = nullptr;
    QRadioButton* Opt2 = nullptr;
    QPushButton* XpBs1 = nullptr;
    QPushButton* XpBs2 = nullptr;
    QPushButton* XpBs3 = nullptr;
    QPushButton* cmdSube = nullptr;
    QPushButton* cmdBaja = nullptr;
    QPushButton* cmdEqui = nullptr;
    QLabel* lblH = nullptr;
    QLabel* lblP = nullptr;
    QLabel* lblG = nullptr;
    QLabel* lblC = nullptr;
    QLabel* lblPor = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* Image2 = nullptr; // the removal mark
    // The boxes that measure how many lines a food name and a line text wrap to.
    QPlainTextEdit* Text3 = nullptr;
    QPlainTextEdit* Text4 = nullptr;

    Distribucion::Almacen almacen_;
    // The totals of the view and the checks of an add and a save: each food's values read
    // once, each line's share worked out once, until the next activation.
    Distribucion::Totalizador totales_;
    std::optional<Distribucion::Totales> sumaVista_, sumaLineas_;
    // The window's patient, kept while it stays open.
    QString paciente_;
    // The distribution the line household-measure editor was opened for.
    std::optional<qint64> editorRegistro_;
    // The numbers of the store's lines as stored: only these take the editor's texts.
    QSet<QString> guardadas_;
};
