#pragma once
#include <QPointer>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace Graficos {
class Grafico;
}

// The evolution chart of the patient shown in the evaluation screen: one point per
// evaluation date and value of a datum or an index, in one of twelve chart types. The
// patient is read from the evaluation screen at each drawing; closing that screen closes
// the chart.
class frmGrafica : public QWidget {
    Q_OBJECT
  public:
    explicit frmGrafica(QWidget* parent = nullptr);

    QLabel* lbl_4 = nullptr; // "Paciente:"
    QLabel* lbl_0 = nullptr; // the surname
    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr; // the chart types
    Graficos::Grafico* MSC1 = nullptr;
    QRadioButton* opt1 = nullptr;
    QRadioButton* opt2 = nullptr;
    QComboBox* cboDatos = nullptr; // the data's descriptions, and their keys in cboId
    QComboBox* cboId = nullptr;
    QComboBox* cboEva = nullptr; // the indices', and theirs in cboIdEva
    QComboBox* cboIdEva = nullptr;
    QFrame* Shape1 = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSalir = nullptr;
    QPushButton* cmdVisualiza = nullptr;
    // The working lists of the drawing: the values and the dates, point by point.
    QListWidget* List1 = nullptr;
    QListWidget* lstFecha = nullptr;
    QLineEdit* txtTitulo = nullptr; // the title of the printed page

    void cboDatos_Click();
    void cboEva_Click();
    void Combo1_Click();
    void opt1_Click();
    void opt2_Click();
    void cmdImprimir_Click();
    void cmdSalir_Click();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Dispone();
    void Form_Load();
    // Draws the evolution of the entry picked in a pair of combos.
    void Dibuja(QComboBox* nombres, QComboBox* claves, bool indice);
    void ResaltaOpcion();
    QPointer<QWidget> evaluacion_;
};
