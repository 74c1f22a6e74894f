#pragma once
#include "foods/ingestasrecomendadas.h"

#include <QString>
#include <QWidget>

class EditorCelda;
class FlexGrid;
class ListaCodigos;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The recommended daily amounts of one nutrient, one grid row per band: picked, edited in
// the grid and saved as a whole, or deleted.
class frmIDRabm : public QWidget {
    Q_OBJECT
  public:
    explicit frmIDRabm(QWidget* parent = nullptr);
    // Runs Form_Load once (showing the window the first time does it).
    void Carga();
    bool Editando() const { return editando_; }
    // The nutrient the save and the delete act on ("" before one is picked).
    QString ComponenteActual() const { return actual_; }

  protected:
    QLabel* lblComponente = nullptr;
    ListaCodigos* cboCom = nullptr; // its entries carry the IdComponente
    QPushButton* cmdComponente = nullptr;
    QGroupBox* Frame1 = nullptr;
    FlexGrid* Flex = nullptr;
    EditorCelda* Editor = nullptr; // its box is txt
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;
    QPushButton* cmdModificar = nullptr;
    QPushButton* cmdEliminar = nullptr;
    QPushButton* cmdSalir = nullptr;

    virtual void Form_Load();
    void CargaComponentes();
    void FormaGrillaValores();
    void CargaComponente();
    void ModoEdicion(bool editando);
    // The nutrient the combo names, shown in the grid; false (after its message) when the
    // combo is blank or names no entry.
    bool NutrienteNombrado();
    // The first grid row with a band whose amount is no number; 0 when there is none.
    int FilaInvalida() const;
    // The grid's rows as the save reads them.
    QVector<IngestasRecomendadas::FilaEditor> FilasGrilla() const;

    void cboCom_Click();
    void cmdComponente_Click();
    void cmdModificar_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdEliminar_Click();
    void cmdSalir_Click();

    void showEvent(QShowEvent* e) override;

  private:
    bool cargado_ = false;
    bool editando_ = false;
    QString actual_;
};
