#pragma once
#include "foods/ingestasrecomendadas.h"

#include <QVector>
#include <QWidget>

class FlexGrid;
class ListaCodigos;
class QLabel;
class QPushButton;

// The recommended daily intakes of one nutrient group: the bands down the left, one
// column of amounts per nutrient beside them.
class frmIDR : public QWidget {
    Q_OBJECT
  public:
    explicit frmIDR(QWidget* parent = nullptr);
    // Runs Form_Load once (showing the window the first time does it).
    void Carga();

  protected:
    QLabel* lblGrupo = nullptr;
    ListaCodigos* cboGrupo = nullptr;
    QPushButton* cmdTabla = nullptr;
    FlexGrid* Flex = nullptr;
    FlexGrid* FlexCom = nullptr;
    QPushButton* cmdSalir = nullptr;
    // The bands of the band grid, row 1 first.
    QVector<IngestasRecomendadas::Banda> Bandas;

    virtual void Form_Load();
    void FormaGrillaIDR();
    void FormaGrillaBandas();
    void FormaGrillaValores(int grupo);
    void cboGrupo_Click();
    void cmdTabla_Click();
    void cmdSalir_Click();

    void showEvent(QShowEvent* e) override;

  private:
    bool cargado_ = false;
};
