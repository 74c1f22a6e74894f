#pragma once
#include <QDialog>

class ListaBusqueda;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// Recipe lookup: the caller sets ConsultaBusqueda (columns Nombre, Grupo, Codigo),
// TituloBusqueda, CampoBusqueda and AnchoColumnasFijo, opens it modally and reads
// CodigoElegido and NombreElegido ("0" and "" = nothing chosen). The filter searches the
// column chosen in cboFiltro.
class frmRecetasBuscar : public QDialog {
    Q_OBJECT
  public:
    explicit frmRecetasBuscar(QWidget* parent = nullptr);

    QLabel* lbl = nullptr;
    QTableView* DG2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblLabels_0 = nullptr;
    QLabel* lblLabels_1 = nullptr; // receives CampoBusqueda, never shown
    QComboBox* cboFiltro = nullptr;
    QLineEdit* txtfiltro = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lbltotal = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    void Form_Load();
    void txtfiltro_Change();
    void DG2_HeadClick(int columna);
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    void done(int r) override;

    // The result column a choice of cboFiltro searches.
    static QString CampoFiltro(int indice);
    // Tests: a new run (the field of the previous header click is forgotten).
    static void ReiniciaOrden();

  private:
    ListaBusqueda* lista_ = nullptr;
};
