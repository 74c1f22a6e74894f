#pragma once
#include "core/database/recordset.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RecordsetModel;

// The order and visibility of the energy screen's formulas: one row of nCaloriasFormulas
// at a time, chosen in the list and saved at once. The average can be neither hidden nor
// moved. Opened modally by the energy screen, which reloads its grid when it closes.
class frmCaloriasFormulasActivar : public QDialog {
    Q_OBJECT
  public:
    explicit frmCaloriasFormulasActivar(QWidget* parent = nullptr);

    void Form_Load();
    void DG1_Click();
    void cmdAceptar_Click();
    void cmdSalir_Click();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void CargaLista();

    QTableView* DG1 = nullptr;
    RecordsetModel* modelo_ = nullptr;
    QLabel* lblOrden = nullptr;
    QLabel* lblActivo = nullptr;
    QLineEdit* txtOrden = nullptr;
    QComboBox* cboActivo = nullptr;
    QLineEdit* txtCodigo = nullptr; // hidden: the chosen row's Id
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdSalir = nullptr;
    RsPtr rs_;
};
