#pragma once
#include "plates/torta.h"

#include <QImage>
#include <QWidget>

class EditorCelda;
class FlexGrid;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The pie-diagram designer: the plate slices of the catalogue in a grid, a percentage
// typed for each, the pie with its rim and its legend drawn from them, and the pie saved
// as a bitmap file in the program folder's "Imagenes", which the plate gallery imports.
// It writes no rows and keeps nothing between openings.
class frmGraficarImagen : public QWidget {
    Q_OBJECT
  public:
    explicit frmGraficarImagen(QWidget* parent = nullptr);
    // Runs Form_Load once (showing the window the first time does it).
    void Carga();

    // The drawing kept in memory (what is saved) and the legend's.
    const QImage& Imagen() const { return imagen_; }
    const QImage& ImagenLeyenda() const { return leyenda_; }

  protected:
    QFrame* Frame1 = nullptr;
    QLabel* lblCodigo = nullptr;
    QLineEdit* txtNombre = nullptr;
    QPushButton* XpBs1 = nullptr;
    QLabel* Picture1 = nullptr; // shows imagen_
    QLabel* picLabel = nullptr; // shows leyenda_
    FlexGrid* FlexCom = nullptr;
    EditorCelda* editor = nullptr;
    QLineEdit* txt = nullptr; // the editor's box
    QLabel* Label3 = nullptr;
    QLineEdit* txtTotal = nullptr;
    QPushButton* cmdGraficar = nullptr;
    QPushButton* cmdGuardar = nullptr;
    QPushButton* cmdSalir = nullptr;

    virtual void Form_Load();
    // Fills the grid with every slice of the catalogue, by Orden.
    void CargaComponentes();
    void CalculaTotal();
    // The grid's rows as the drawing reads them.
    QVector<Torta::FilaTorta> Filas() const;
    void DibujaLeyenda(const QVector<Torta::SectorTorta>& sectores);
    void DibujaTorta(const QVector<Torta::SectorTorta>& sectores);

    void XpBs1_Click();
    void cmdGraficar_Click();
    void cmdGuardar_Click();
    void cmdSalir_Click();
    void FlexCom_LostFocus();

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Dispone();

    QImage imagen_;
    QImage leyenda_;
    bool cargado_ = false;
};
