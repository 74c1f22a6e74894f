#pragma once
#include <QWidget>

class FlexGrid;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The recommendations of one patient: every row of the catalogue in a checklist, ticked
// where the patient has it; the ticked set is saved whole and printed. The patient comes
// from IdPadronActual at load and stays while the window is open.
class frmRecomendacionesSel : public QWidget {
    Q_OBJECT
  public:
    explicit frmRecomendacionesSel(QWidget* parent = nullptr);

    void Form_Load();
    void SeleccionaDatos();
    void PreparaGrillaRecomendaciones();
    void CargaRecomendaciones();
    void ModoEdicion();

    void Flex_Click();
    void cmdAdd_Click();
    void XpBs2_Click();
    void cmdAgregar_Click();
    void cmdImprimir_Click();
    void XpBs3_Click();
    void cmdSalir_Click();

    // The numbers of the ticked rows, in grid order.
    QStringList Marcadas();

    QLineEdit* txtCodigo = nullptr; // the patient, hidden
    QLineEdit* txtApellido = nullptr;
    QLineEdit* txtDocumento = nullptr;
    QLineEdit* txtSexo = nullptr;
    QLineEdit* txtEdad = nullptr;
    FlexGrid* Flex = nullptr;
    QPlainTextEdit* txt = nullptr; // measures the descriptions' wrapped lines
    QLabel* Image1 = nullptr;      // the tick
    QPushButton* cmdAdd = nullptr;
    QPushButton* XpBs2 = nullptr;
    QPushButton* cmdAgregar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* XpBs3 = nullptr;
    QPushButton* cmdSalir = nullptr;

  private:
    void Arma();
    void Marca(int fila, bool marcada);
};
