#pragma once
#include <QDialog>

class ListaBusqueda;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// Code lookup: the caller sets ConsultaBusqueda, TituloBusqueda, CampoBusqueda,
// AnchoColumnasFijo (and MuestraComposicion), opens it modally and reads CodigoElegido
// ("0" = nothing chosen).
class frmBuscarVariable : public QDialog {
    Q_OBJECT
  public:
    explicit frmBuscarVariable(QWidget* parent = nullptr);

    QLabel* lbl = nullptr;
    QTableView* DG2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblLabels_1 = nullptr;
    QLineEdit* txtFields_1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* lbltotal = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;
    QLabel* lblComp = nullptr;

    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void DG2_HeadClick(int columna);
    void txtFields_Change();
    void lblComp_Click();

    // Tests: a new run (the field of the previous header click is forgotten).
    static void ReiniciaOrden();

    void done(int r) override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Form_Load();
    void ResaltaEnlace(bool resaltado);
    ListaBusqueda* lista_ = nullptr;
};
