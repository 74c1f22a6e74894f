#pragma once
#include "core/screens/formularioabmpaciente.h"

#include <QVector>

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// A patient's plate records: a dated entry with an observation and, for each of the four
// meals of the day, one picture of the shared gallery and one comment. The gallery part
// (preview, navigator, import, the designer, delete, give a picture to the meal or take
// it away, the enlarged view) lies in the meal area, usable while adding or editing. A
// save writes the record, its pictures and its four comments in one transaction.
class frmGraficarPlato : public FormularioABMPaciente {
    Q_OBJECT
  public:
    explicit frmGraficarPlato(QWidget* parent = nullptr);

    // The gallery's numbers as the navigator walks them (null until first opened).
    RsPtr Galeria() const { return RsGaleria; }

  protected:
    // The pattern's data frame holds the date and the observation and is named Frame2
    // here; Frame1 is the meal area.
    QGroupBox* MarcoIngestas = nullptr; // "Frame1"
    QLabel* lblPlato = nullptr;
    QComboBox* cboDis = nullptr; // the meals' names
    QComboBox* cboId = nullptr;  // their Id, hidden, at the same positions
    QLabel* Picture1 = nullptr;  // the chosen meal's picture
    QLabel* lblComentarios = nullptr;
    QVector<QPlainTextEdit*> txtObs; // txtObs_1 ... txtObs_4 at indexes 1 to 4 (0 unused)
    // Meal table: per meal, column 1 its Id, column 2 its picture number (blank or "0": none).
    FlexGrid* FlexAux = nullptr;
    QGroupBox* Frame3 = nullptr;
    QPushButton* cmdIMGAsignar = nullptr;
    QPushButton* cmdIMGEliminar = nullptr;
    QLabel* Image1 = nullptr; // red ball: the meal has no picture
    QLabel* Image2 = nullptr; // green ball: it has one

    // The gallery.
    QLabel* lbl_9 = nullptr;    // "Seleccione Imagen"
    QLabel* Picture2 = nullptr; // the current gallery picture
    QVector<QPushButton*> cmdReg;
    QPushButton* cmdIMGSeleccionar = nullptr;
    QPushButton* cmdIMGNueva = nullptr;
    QPushButton* cmdIMGBorrar = nullptr;
    QLineEdit* txtId = nullptr; // number of the picture in the preview, "0" for none
    RsPtr RsGaleria;

    // The screen's procedures.
    void CargaIngestas();
    void FormaGrillaIngestas();
    void MuestraAsignacion();
    // The meal table's row of the chosen meal; 0 when no meal is chosen.
    int FilaIngesta() const;
    // A meal is chosen; otherwise "Ingrese Plato." and the focus to the meal list.
    bool HayIngesta();
    void AbreGaleria();
    // Imports the file; false when nothing was stored.
    bool ImportaImagen(const QString& ruta);
    // The file the open-file dialog returns; empty when cancelled.
    virtual QString EligeArchivo();

    // Events.
    void cboDis_Click();
    void cmdReg_Click(int Index);
    void cmdIMGSeleccionar_Click();
    void cmdIMGNueva_Click();
    void cmdIMGBorrar_Click();
    void cmdIMGAsignar_Click();
    void cmdIMGEliminar_Click();
    void Picture2_Click();

    // The pattern's steps this screen changes.
    void Form_Load() override;
    void M1_HabilitaMarcos(bool modo) override;
    void C1_VaciaCajas() override;
    void N5_Foco() override;
    void E4_BloqueaClave() override;
    bool D2_Confirma() override;
    // The record's pictures, header and comments in one transaction of their own.
    void B1_Borra() override;
    void G3_Ejecuta(const QString& sentencia) override;
    void S3_MuestraRegistro(const RsPtr& rs) override;
    // The record last loaded is printed, whatever the boxes show (none: an empty report).
    bool P0_HayQueImprimir() override { return true; }
    void U1_LiberaLista() override;

    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Dispone();
};
